#!/usr/bin/env python3
"""Makes the CSV of QRAU.DTA: the call-sign groups of the CIS regions, each
with the position of its region, from the call-area table AreaOK1RR.tbl,
cross-checked against the Russian oblast list of the log-signing tool.

  make_qrau.py AREAOK1RR.TBL CONFIG.XML OUTFOLDER

A record is named by its call group in capitals, the district digit after
the two-letter prefix and then the letters of the region (UA3DH is UA3D and
UA3H; UA1C-G is UA1C to UA1G), so a typed UA3 lists the district's groups.
Where the digit does not tell the region, # stands for any digit (UR#A)."""
import re
import sys
import xml.etree.ElementTree as ET

from placedata_common import number, write_csv

RECORDS = 251
# DXCC numbers of the CIS countries that the file covers.
CIS = {"54": "RU", "15": "RU", "126": "RU", "288": "UA", "27": "BY", "130": "KZ",
       "292": "UZ", "135": "KG", "262": "TJ", "179": "MD", "75": "GE", "18": "AZ"}
NOT_A_REGION = re.compile(r"Club|Special|Veteran|Guest|Polar|Emergency|YL Operator|Formula|"
                          r"Islands|2nd Class|3rd Class|4th Class|CEPT|anniversary", re.I)
# The one digit that names a Russian district that several digits share.
DISTRICT = {"235": "3", "35": "3", "67": "6", "89": "9"}


def expand(piece):
    """Letters of a pattern piece: 'N', '[C-G]', '[ABDF-JLM]'."""
    if not piece.startswith("["):
        return piece
    body, letters, i = piece[1:-1], [], 0
    while i < len(body):
        if i + 2 < len(body) and body[i + 1] == "-":
            letters += [chr(c) for c in range(ord(body[i]), ord(body[i + 2]) + 1)]
            i += 3
        else:
            letters.append(body[i])
            i += 1
    return "".join(sorted(set(letters)))


def compact(letters):
    """ABCDEFGHJ -> A-HJ: runs of three or more letters as a range."""
    out, i = "", 0
    while i < len(letters):
        j = i
        while j + 1 < len(letters) and ord(letters[j + 1]) == ord(letters[j]) + 1:
            j += 1
        out += letters[i] + "-" + letters[j] if j - i >= 2 else letters[i:j + 1]
        i = j + 1
    return out


def coordinate(text):
    value = float(re.match(r"[\d.]+", text).group(0))
    return -value if text.rstrip("E").endswith(("S", "W")) else value


def russian_group(patterns):
    """District digit and region letters, from the U[A-I]... pattern."""
    for p in patterns:
        m = re.fullmatch(r"U(?:\[A-I\]|A)?(\d|\[\d+\])(\[[A-Z-]+\]|[A-Z])", p)
        if m:
            digits = m.group(1).strip("[]")
            return DISTRICT.get(digits, digits), expand(m.group(2))
    return None


def other_group(patterns):
    """The first pattern in its own form: UR#A, UN#A, EX#M, 4L#Q-S, EU1, ER1."""
    p = patterns[0]
    m = re.fullmatch(r"(?:U\[R-TXY\]|([A-Z0-9]{2}))(#|\d)(\[[A-Z-]+\]|[A-Z])?", p)
    if not m:
        return None
    prefix = m.group(1) or "UR"
    return prefix + m.group(2) + (compact(expand(m.group(3))) if m.group(3) else "")


# Positions checked by hand: the table puts these regions far from their
# centres (Kagul in Hungary, Osh and Andijan 400 km west).
CORRECTIONS = {"ER5": (45.90, 28.19), "EX#N": (40.53, 72.80), "UK#F": (40.78, 72.34),
               "UK#D": (40.49, 68.78), "UN#Y": (49.63, 63.50)}


def main():
    table, config, out = sys.argv[1:4]
    records, russian, russian_codes = [], {}, set()
    seen = set()
    for line in open(table, encoding="latin-1"):
        f = line.rstrip("\n").split("|")
        if len(f) < 11:
            continue
        dates, _, dxcc = f[10].rpartition("=")
        if dxcc not in CIS or (dates and not dates.endswith("-")):
            continue  # another country, or a region that no longer exists
        name = f[1].strip()
        country = CIS[dxcc]
        if NOT_A_REGION.search(name) or ("," not in name and country not in ("BY", "GE")):
            continue
        patterns = f[0].split()
        lat, lon = coordinate(f[4]), coordinate(f[5])
        code = re.search(r"\(([A-Z]{2})\)", name)
        if country == "RU":
            group = russian_group(patterns) if code else None
            if not group:
                continue
            # A region listed on several lines (older ones, extra letters)
            # is one region; Crimea shares its code with Krasnodar.
            key = (code.group(1), "Crimea" in name)
            russian_codes.add(code.group(1))
            if key not in russian:
                russian[key] = {"digit": group[0], "letters": set(), "lat": lat, "lon": lon,
                                "region": name, "order": len(records)}
                records.append(key)
            if russian[key]["digit"] == group[0]:
                russian[key]["letters"] |= set(group[1])
            continue
        group = other_group(patterns)
        if not group or (country, group) in seen:
            continue
        seen.add((country, group))
        records.append([group, lat, lon, name])

    # Overlapping letter ranges: a letter that two regions of a district
    # claim stays with the first.
    claimed = {}
    for i, r in enumerate(records):
        if not isinstance(r, tuple):
            continue
        region = russian[r]
        mine = claimed.setdefault(region["digit"], set())
        overlap = region["letters"] & mine
        if overlap:
            print("QRAU: %s gives up %s" % (region["region"], "".join(sorted(overlap))))
        region["letters"] -= overlap
        mine |= region["letters"]
        records[i] = ["UA" + region["digit"] + compact("".join(sorted(region["letters"]))),
                      region["lat"], region["lon"], region["region"]]

    unique, names = [], set()
    for r in records:
        if r[0] in names or len(r[0]) > 13 or r[0].startswith("UA") and len(r[0]) == 3:
            print("QRAU: dropped %s (%s)" % (r[0], r[3]))
            continue
        names.add(r[0])
        r[1], r[2] = CORRECTIONS.get(r[0], (r[1], r[2]))
        unique.append([r[0], number(r[1]), number(r[2]), r[3]])
    assert len(unique) <= RECORDS, len(unique)

    oblasts = set()
    for field in ET.parse(config).getroot().iter("field"):
        if field.get("Id") != "RU_OBLAST":
            continue
        for enums in field.iter("enums"):
            for e in enums.iter("enum"):
                if "[DELETED]" not in (e.text or ""):
                    oblasts.add(e.get("value"))
    print("QRAU: %d groups; Russian regions without an oblast of the list: %s; "
          "oblasts without a group: %s"
          % (len(unique), " ".join(sorted(russian_codes - oblasts)) or "none",
             " ".join(sorted(oblasts - russian_codes)) or "none"))
    # The program reads 251 records; the rest are empty.
    padding = [["", "0", "0"]] * (RECORDS - len(unique))
    write_csv(out + "/QRAU.csv", ["name", "lat", "lon"], [r[:3] for r in unique] + padding)
    write_csv(out + "/QRAU_regions.csv", ["name", "lat", "lon", "region"], unique)


if __name__ == "__main__":
    main()
