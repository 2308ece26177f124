#!/usr/bin/env python3
"""Makes the two tables that `dta cty` carries besides its rules, from
inputs that a user's cty.dat does not have:

  make_cty_tables.py CTY.DAT MASTER.SCP CITIES.TSV OUTFOLDER

cty_call_areas.csv: the call areas of large countries with the position
of the area's capital or largest city (GeoNames);
cty_prefix_calls.csv: how many calls of MASTER.SCP each prefix of cty.dat
decides (the longest prefix that starts a call; a whole call listed with
"=" is decided by that entry and counts for no prefix). `dta cty` ranks
the alias prefixes by it, so the most used ones are kept."""
import re
import sys

from placedata_common import find_city, load_cities, number, write_csv

# Call areas with a position of their own: prefix, primary prefix of the
# entity, centre city (GeoNames name, country code, optional region code).
CALL_AREAS = [
    ("W1", "K", "Boston", "US", "MA"), ("W2", "K", "New York City", "US", "NY"),
    ("W3", "K", "Philadelphia", "US", "PA"), ("W4", "K", "Atlanta", "US", "GA"),
    ("W5", "K", "Dallas", "US", "TX"), ("W6", "K", "Los Angeles", "US", "CA"),
    ("W7", "K", "Salt Lake City", "US", "UT"), ("W8", "K", "Columbus", "US", "OH"),
    ("W9", "K", "Chicago", "US", "IL"), ("W0", "K", "Kansas City", "US", "MO"),
    ("VE1", "VE", "Halifax", "CA", None), ("VE2", "VE", "Montréal", "CA", None),
    ("VE3", "VE", "Toronto", "CA", None), ("VE4", "VE", "Winnipeg", "CA", None),
    ("VE5", "VE", "Regina", "CA", None), ("VE6", "VE", "Edmonton", "CA", None),
    ("VE7", "VE", "Vancouver", "CA", None), ("VE8", "VE", "Yellowknife", "CA", None),
    ("VE9", "VE", "Fredericton", "CA", None), ("VO1", "VE", "St. John's", "CA", None),
    ("VO2", "VE", "Happy Valley-Goose Bay", "CA", None), ("VY0", "VE", "Iqaluit", "CA", None),
    ("VY1", "VE", "Whitehorse", "CA", None), ("VY2", "VE", "Charlottetown", "CA", None),
    ("VK1", "VK", "Canberra", "AU", None), ("VK2", "VK", "Sydney", "AU", None),
    ("VK3", "VK", "Melbourne", "AU", None), ("VK4", "VK", "Brisbane", "AU", None),
    ("VK5", "VK", "Adelaide", "AU", None), ("VK6", "VK", "Perth", "AU", None),
    ("VK7", "VK", "Hobart", "AU", None), ("VK8", "VK", "Darwin", "AU", None),
    ("UA1", "UA", "Saint Petersburg", "RU", None), ("UA3", "UA", "Moscow", "RU", None),
    ("UA4", "UA", "Kazan", "RU", None), ("UA6", "UA", "Rostov-na-Donu", "RU", None),
    ("UA8", "UA9", "Novosibirsk", "RU", None),
    ("UA0", "UA9", "Khabarovsk", "RU", None),
    ("JA1", "JA", "Tokyo", "JP", None), ("JA2", "JA", "Nagoya", "JP", None),
    ("JA3", "JA", "Osaka", "JP", None), ("JA4", "JA", "Hiroshima", "JP", None),
    ("JA5", "JA", "Matsuyama", "JP", None), ("JA6", "JA", "Fukuoka", "JP", None),
    ("JA7", "JA", "Sendai", "JP", None), ("JA8", "JA", "Sapporo", "JP", None),
    ("JA9", "JA", "Kanazawa", "JP", None), ("JA0", "JA", "Niigata", "JP", None),
    ("PY1", "PY", "Rio de Janeiro", "BR", None), ("PY2", "PY", "São Paulo", "BR", None),
    ("PY3", "PY", "Porto Alegre", "BR", None), ("PY4", "PY", "Belo Horizonte", "BR", None),
    ("PY5", "PY", "Curitiba", "BR", None), ("PY6", "PY", "Salvador", "BR", None),
    ("PY7", "PY", "Recife", "BR", None), ("PY8", "PY", "Belém", "BR", None),
    ("PY9", "PY", "Cuiabá", "BR", None),
    ("BY1", "BY", "Beijing", "CN", None), ("BY2", "BY", "Harbin", "CN", None),
    ("BY3", "BY", "Tianjin", "CN", None), ("BY4", "BY", "Shanghai", "CN", None),
    ("BY5", "BY", "Hangzhou", "CN", None), ("BY6", "BY", "Wuhan", "CN", None),
    ("BY7", "BY", "Guangzhou", "CN", None), ("BY8", "BY", "Chengdu", "CN", None),
    ("BY9", "BY", "Xi’an", "CN", None), ("BY0", "BY", "Ürümqi", "CN", None),
    ("XE1", "XE", "Mexico City", "MX", None), ("XE2", "XE", "Monterrey", "MX", None),
    ("XE3", "XE", "Mérida", "MX", None),
    ("ZL1", "ZL", "Auckland", "NZ", None), ("ZL2", "ZL", "Wellington", "NZ", None),
    ("ZL3", "ZL", "Christchurch", "NZ", None), ("ZL4", "ZL", "Dunedin", "NZ", None),
    ("ZS1", "ZS", "Cape Town", "ZA", None), ("ZS2", "ZS", "Port Elizabeth", "ZA", None),
    ("ZS4", "ZS", "Bloemfontein", "ZA", None), ("ZS5", "ZS", "Durban", "ZA", None),
    ("ZS6", "ZS", "Johannesburg", "ZA", None),
    ("CE1", "CE", "Antofagasta", "CL", None), ("CE2", "CE", "Valparaíso", "CL", None),
    ("CE3", "CE", "Santiago", "CL", None), ("CE5", "CE", "Concepción", "CL", None),
    ("CE7", "CE", "Puerto Montt", "CL", None), ("CE8", "CE", "Punta Arenas", "CL", None),
    ("YB0", "YB", "Jakarta", "ID", None), ("YB3", "YB", "Surabaya", "ID", None),
    ("YB5", "YB", "Medan", "ID", None), ("YB8", "YB", "Makassar", "ID", None),
    ("YB9", "YB", "Denpasar", "ID", None),
]

TOKEN = re.compile(r"^(=?)([A-Z0-9/]+)")


def prefix_tokens(path):
    """(call, whole call?) of every alias, in file order."""
    text = open(path, encoding="latin-1").read()
    for block in text.split(";"):
        _, _, rest = block.strip().partition("\n")
        for token in rest.replace("\n", ",").split(","):
            m = TOKEN.match(token.strip())
            if m:
                yield m.group(2), m.group(1) == "="


def main():
    cty, master, cities_tsv, out = sys.argv[1:5]
    exact, prefixes = set(), set()
    for call, whole in prefix_tokens(cty):
        (exact if whole else prefixes).add(call)
    longest = max(len(p) for p in prefixes)
    counts = {}
    for line in open(master, encoding="latin-1"):
        call = line.strip().upper()
        if not call or call.startswith("#") or call in exact:
            continue
        for n in range(min(len(call), longest), 0, -1):
            if call[:n] in prefixes:
                counts[call[:n]] = counts.get(call[:n], 0) + 1
                break
    write_csv(out + "/cty_prefix_calls.csv", ["prefix", "calls"],
              [[p, str(n)] for p, n in sorted(counts.items(), key=lambda item: (-item[1], item[0]))])

    cities = load_cities(cities_tsv)
    rows = []
    for prefix, primary, city, country, admin in CALL_AREAS:
        c = find_city(cities, city, country, admin)
        rows.append([prefix, primary, city, number(c["lat"]), number(c["lon"])])
    write_csv(out + "/cty_call_areas.csv", ["prefix", "entity", "city", "lat", "lon"], rows)
    print("cty tables: %d call areas, %d prefixes in use" % (len(rows), len(counts)))


if __name__ == "__main__":
    main()
