#!/usr/bin/env python3
"""Makes the CSV of QRAX.DTA: 251 target places in the USA, Canada and the
CIS from GeoNames, spread over each country: the national capital and the
capitals of the states, provinces and oblasts first, then the largest
cities that keep a minimum distance (75 km) from the places already taken.

  make_qrax.py CITIES.TSV REGIONS.TSV OUTFOLDER

Names are folded to code page 437 and shortened to 13 characters; the
search of the program needs their first letter in capitals."""
import sys

from placedata_common import distance_km, fold_cp437, load_cities, number, write_csv

RECORDS = 251
# Places per country, in the order of the file.
QUOTAS = [("US", 70), ("CA", 25), ("RU", 85), ("UA", 20), ("KZ", 14), ("BY", 6), ("UZ", 9),
          ("GE", 3), ("AZ", 3), ("AM", 2), ("MD", 3), ("KG", 4), ("TJ", 3), ("TM", 4)]
# Checked by hand: names that shorten badly, and places that are not towns
# one would aim at (a housing tract listed as a populated place).
NAMES = {"Salt Lake City": "Salt Lake C.", "Jefferson City": "Jefferson C.",
         "Sault Ste. Marie": "S.Ste. Marie", "Happy Valley-Goose Bay": "Goose Bay",
         "Saint Petersburg": "St.Petersburg", "Blagoveshchensk": "Blagoveshch.",
         "Khanty-Mansiysk": "Khanty-Mans.", "Ust-Kamenogorsk": "Oskemen",
         "Washington, D.C.": "Washington", "Oklahoma City": "Oklahoma City",
         "Carson City": "Carson City", "Petropavlovsk-Kamchatsky": "Petropavl.-K.",
         "London": "London Ont.", "Greater Sudbury": "Sudbury", "Nur-Sultan": "Astana"}
SKIP = {"Hawaiian Paradise Park", "Okanagan"}
# Remote places taken right after the capitals, so that the far north and
# Alaska have targets too.
REMOTE = {"US": ["Anchorage", "Fairbanks"], "CA": ["Inuvik"],
          "RU": ["Norilsk", "Vorkuta"]}
CAPITAL_SPACING_KM = 30
CITY_SPACING_KM = 75

WORDS = [("Saint ", "St. "), ("Sainte-", "Ste-"), ("Saint-", "St-"), ("Fort ", "Ft. "),
         ("Mount ", "Mt. "), ("North ", "N. "), ("South ", "S. "), ("East ", "E. "),
         ("West ", "W. "), ("Port ", "Pt. "), ("New York City", "New York"),
         ("Petropavlovsk-Kamchatsky", "Petropavlovsk"), ("Rostov-na-Donu", "Rostov"),
         ("Yuzhno-Sakhalinsk", "Yuzhno-Sakh."), ("Nizhniy Novgorod", "N. Novgorod"),
         ("Nizhny Novgorod", "N. Novgorod"), ("Krasnoyarsk", "Krasnoyarsk"),
         ("Komsomolsk-on-Amur", "Komsomolsk"), ("Velikiy Novgorod", "V. Novgorod"),
         ("Naberezhnyye Chelny", "Nab. Chelny"), ("City", ""), (" Town", "")]


def short_name(name):
    if name in NAMES:
        return NAMES[name]
    text = fold_cp437(name)
    for long, short in WORDS:
        if len(text) > 13:
            text = text.replace(long, short).strip()
    if len(text) > 13 and " " in text[:13]:
        text = text[:13].rsplit(" ", 1)[0]  # whole words where they fit
    text = text[:13].rstrip(" -.")
    return text[0].upper() + text[1:]


def main():
    cities_tsv, regions_tsv, out = sys.argv[1:4]
    cities = load_cities(cities_tsv)
    regions = {}
    for line in open(regions_tsv, encoding="utf-8"):
        code, _, name = line.rstrip("\n").partition("\t")
        regions[code] = name
    rows, names = [], set()
    for country, quota in QUOTAS:
        mine = [c for c in cities if c["country"] == country and c["population"] > 0
                and c["feature"].startswith("PPL") and c["name"] not in SKIP]
        taken = []

        def far_enough(c, spacing):
            return all(distance_km(c["lat"], c["lon"], t["lat"], t["lon"]) >= spacing for t in taken)

        def take(c):
            name = short_name(c["name"])
            if name in names:
                name = (name[:10] + " " + country)[:13]
            names.add(name)
            c["short"] = name
            taken.append(c)

        capitals = [c for c in mine if c["feature"] == "PPLC"]
        seats = {}
        for c in mine:
            if c["feature"] == "PPLA":
                best = seats.get(c["admin"])
                if best is None or c["population"] > best["population"]:
                    seats[c["admin"]] = c
        capitals += sorted(seats.values(), key=lambda c: -c["population"])
        for c in capitals:
            if len(taken) < quota and far_enough(c, CAPITAL_SPACING_KM):
                take(c)
        for name in REMOTE.get(country, []):
            c = max((c for c in mine if c["name"] == name), key=lambda c: c["population"])
            if len(taken) < quota and c not in taken:
                take(c)
        others = sorted((c for c in mine if c not in taken), key=lambda c: -c["population"])
        for c in others:
            if len(taken) < quota and far_enough(c, CITY_SPACING_KM):
                take(c)
        covered = {c["admin"] for c in taken}
        missing = sorted(regions.get(country + "." + a, a) for a in seats if a not in covered)
        if len(missing) > 8:
            missing = ["%d of %d" % (len(missing), len(seats))]
        print("QRAX %s: %d places%s" % (country, len(taken),
              "; regions without a place: " + ", ".join(missing) if missing else ""))
        for c in taken:
            rows.append([c["short"], number(c["lat"]), number(c["lon"]), c["name"],
                         regions.get(country + "." + c["admin"], c["admin"]), country])
    assert len(rows) == RECORDS, len(rows)
    write_csv(out + "/QRAX.csv", ["name", "lat", "lon"], [r[:3] for r in rows])
    write_csv(out + "/QRAX_places.csv", ["name", "lat", "lon", "geonames", "region", "country"], rows)


if __name__ == "__main__":
    main()
