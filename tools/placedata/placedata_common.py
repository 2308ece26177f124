"""Helpers shared by the place data converters: CSV output in the form
that `dta make` reads, folding names to code page 437, city look-up."""
import csv
import math
import unicodedata

# Characters that code page 437 has above ASCII (the letters the files use).
CP437_LETTERS = set("ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜáíóúñÑ")


def fold_cp437(text):
    """Keeps ASCII and the CP437 letters; other accents are dropped."""
    out = []
    for ch in text:
        if ord(ch) < 128 or ch in CP437_LETTERS:
            out.append(ch)
            continue
        base = unicodedata.normalize("NFKD", ch)
        base = "".join(c for c in base if ord(c) < 128 and not unicodedata.combining(c))
        out.append({"ʹ": "", "ʼ": "", "’": "'", "‘": "'", "ß": "ss", "ł": "l", "Ł": "L",
                    "đ": "d", "ø": "o", "Ø": "O", "ı": "i"}.get(ch, base))
    return "".join(out)


def write_csv(path, header, rows):
    with open(path, "w", newline="", encoding="utf-8") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(header)
        for row in rows:
            w.writerow(row)


def number(value):
    """A short decimal text for a coordinate (four decimals are 11 m)."""
    text = "%.4f" % value
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def distance_km(lat1, lon1, lat2, lon2):
    p1, p2 = math.radians(lat1), math.radians(lat2)
    dl = math.radians(lon2 - lon1)
    c = math.sin(p1) * math.sin(p2) + math.cos(p1) * math.cos(p2) * math.cos(dl)
    return 6371.0 * math.acos(max(-1.0, min(1.0, c)))


def load_cities(path):
    cities = []
    with open(path, encoding="utf-8") as f:
        next(f)
        for line in f:
            cid, name, country, admin, feature, population, lat, lon = line.rstrip("\n").split("\t")
            cities.append({"id": cid, "name": name, "country": country, "admin": admin,
                           "feature": feature, "population": int(population or 0),
                           "lat": float(lat), "lon": float(lon)})
    return cities


def find_city(cities, name, country, admin=None):
    hits = [c for c in cities if c["country"] == country and c["name"] == name
            and (admin is None or c["admin"] == admin)]
    if not hits:
        raise SystemExit("city not found: %s (%s %s)" % (name, country, admin or ""))
    return max(hits, key=lambda c: c["population"])
