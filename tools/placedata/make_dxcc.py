#!/usr/bin/env python3
"""Makes the CSV of QRAC.DTA (prefixes with positions) and CALLAND.DTA
(countries with zones) from the DXCC list cty.dat, ranking alias prefixes
by the calls of MASTER.SCP that they decide.

  make_dxcc.py CTY.DAT MASTER.SCP CITIES.TSV OUTFOLDER

856 records: every entity's primary prefix at the entity's position (the
only record with the plain country name), then the call areas of large
countries at the area's centre city, then other alias prefixes, most
used first. Call-area and alias names start with their prefix
("W6 / United States of America"), so the country-name search lists each
country once. cty.dat longitudes are west-positive; ours east-positive."""
import re
import sys

from placedata_common import find_city, fold_cp437, load_cities, number, write_csv

RECORDS = 856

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

TOKEN = re.compile(r"^(=?)([A-Z0-9/]+)(.*)$")


def parse_cty(path):
    """Entities in file order, each with its aliases and their overrides."""
    entities = []
    text = open(path, encoding="latin-1").read()
    for block in text.split(";"):
        block = block.strip()
        if not block:
            continue
        header, _, rest = block.partition("\n")
        f = [x.strip() for x in header.split(":")]
        primary = f[7]
        entity = {"name": f[0], "cq": int(f[1]), "itu": int(f[2]),
                  "lat": float(f[4]), "lon": -float(f[5]),
                  "primary": primary.lstrip("*"), "wae": primary.startswith("*"), "aliases": []}
        for token in rest.replace("\n", "").split(","):
            token = token.strip()
            m = TOKEN.match(token)
            if not m:
                continue
            full, call, mods = m.groups()
            alias = {"call": call, "full": full == "=", "cq": entity["cq"], "itu": entity["itu"],
                     "pos": None}
            cq = re.search(r"\((\d+)\)", mods)
            itu = re.search(r"\[(\d+)\]", mods)
            pos = re.search(r"<([-\d.]+)/([-\d.]+)>", mods)
            if cq:
                alias["cq"] = int(cq.group(1))
            if itu:
                alias["itu"] = int(itu.group(1))
            if pos:
                alias["pos"] = (float(pos.group(1)), -float(pos.group(2)))
            entity["aliases"].append(alias)
        entities.append(entity)
    return entities


def build_resolver(entities):
    exact, prefixes = {}, {}
    for e in entities:
        for a in e["aliases"]:
            (exact if a["full"] else prefixes).setdefault(a["call"], (e, a))
    longest = max(len(p) for p in prefixes)

    def resolve(call):
        if call in exact:
            return None  # decided by a full call, not by a prefix
        for n in range(min(len(call), longest), 0, -1):
            hit = prefixes.get(call[:n])
            if hit:
                return hit
        return None
    return resolve, prefixes


def main():
    cty, master, cities_tsv, out = sys.argv[1:5]
    entities = parse_cty(cty)
    resolve, prefixes = build_resolver(entities)
    cities = load_cities(cities_tsv)
    by_primary = {e["primary"]: e for e in entities}

    qrac, calland, names = [], [], set()

    def add(name, country, lat, lon, itu, cq):
        # cty.dat writes a few primary prefixes with a lower-case part
        # (3D2/c); typed prefixes are upper-cased, so the files hold capitals.
        name = name.upper()
        assert name not in names and len(name) <= 13, name
        assert len(country) <= 35 and (country[0].isupper() or country[0].isdigit()), country
        assert 1 <= itu <= 90 and 1 <= cq <= 40, (name, itu, cq)
        names.add(name)
        qrac.append([name, number(lat), number(lon)])
        calland.append([name, country, str(itu), str(cq), ""])

    def label(prefix, entity):
        return (prefix + " / " + fold_cp437(entity["name"]))[:35]

    for e in entities:
        add(e["primary"], fold_cp437(e["name"]), e["lat"], e["lon"], e["itu"], e["cq"])
    # What the name search can be given for a country: its name up to the
    # first blank (blanks are removed from the typed key), at most 13.
    keys = [fold_cp437(e["name"]).split(" ")[0][:13] for e in entities]

    def clutters(label_text):
        return any(label_text.startswith(k) for k in keys)

    area_pos = {}
    for prefix, primary, city, country, admin in CALL_AREAS:
        e = by_primary[primary]
        hit = resolve(prefix)
        assert hit and hit[0] is e, (prefix, hit and hit[0]["name"])
        assert not clutters(label(prefix, e)), prefix
        c = find_city(cities, city, country, admin)
        add(prefix, label(prefix, e), c["lat"], c["lon"], hit[1]["itu"], hit[1]["cq"])
        area_pos[(primary, prefix[-1])] = (c["lat"], c["lon"])

    counts = {}
    for line in open(master, encoding="latin-1"):
        call = line.strip().upper()
        if not call or call.startswith("#"):
            continue
        hit = resolve(call)
        if hit:
            counts[hit[1]["call"]] = counts.get(hit[1]["call"], 0) + 1
    # An alias whose name a country's search key would list is left out.
    ranked = sorted((p for p in prefixes if p not in names and len(p) <= 13
                     and not clutters(label(p, prefixes[p][0]))),
                    key=lambda p: (-counts.get(p, 0), len(p), p))
    for p in ranked[:RECORDS - len(qrac)]:
        e, a = prefixes[p]
        digits = [ch for ch in p[1:] if ch.isdigit()]
        if a["pos"]:
            lat, lon = a["pos"]
        elif digits and (e["primary"], digits[0]) in area_pos:
            lat, lon = area_pos[(e["primary"], digits[0])]
        else:
            lat, lon = e["lat"], e["lon"]
        add(p, label(p, e), lat, lon, a["itu"], a["cq"])
    assert len(qrac) == RECORDS, len(qrac)

    write_csv(out + "/QRAC.csv", ["name", "lat", "lon"], qrac)
    write_csv(out + "/CALLAND.csv", ["prefix", "country", "itu", "cq", "qso"], calland)
    print("QRAC/CALLAND: %d entities, %d call areas, %d aliases"
          % (len(entities), len(CALL_AREAS), RECORDS - len(entities) - len(CALL_AREAS)))


if __name__ == "__main__":
    main()
