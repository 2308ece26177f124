"""Holds the program's sunrise, solar noon and sunset against PyEphem.

PyEphem is set to the program's sun: no refraction (pressure 0), the
centre of the sun on a geometric horizon (horizon 0, use_center). The
program's times must lie within three minutes of it where the sun rises
and sets, and its polar days and nights must be PyEphem's too.
Usage: sun_events_ephemeris.py PATH_TO_sun_event_table
"""
import datetime
import subprocess
import sys

import ephem

TOLERANCE_MINUTES = 3.0

PLACES = [
    (60.17, 24.94),    # Helsinki
    (0.0, 0.0),
    (35.0, 139.7),     # Tokyo
    (21.3, -157.9),    # Honolulu
    (-33.87, 151.21),  # Sydney
    (40.71, -74.01),   # New York
    (64.13, -21.9),    # Reykjavik
    (-33.92, 18.42),   # Cape Town
    (-0.18, -78.47),   # Quito
    (61.2, -149.9),    # Anchorage
    (-54.8, -68.3),    # Ushuaia
    (1.29, 103.85),    # Singapore
]
YEARS = [1993, 2000, 2013, 2026, 2040]
DAYS = [(m, d) for m in range(1, 13) for d in (1, 21)] + [(2, 29), (12, 31)]
POLAR = [  # place, date, whether the sun stays up
    ((70.0, 25.0), (1993, 6, 21), True),
    ((70.0, 25.0), (1993, 12, 21), False),
    ((78.2, 15.6), (2026, 5, 15), True),
    ((-75.0, 0.0), (2026, 6, 21), False),
    ((-75.0, 0.0), (2026, 12, 21), True),
]


def is_date(year, month, day):
    try:
        datetime.date(year, month, day)
        return True
    except ValueError:
        return False


def run_program(program, cases):
    text = "".join("%r %r %d %d %d\n" % case for case in cases)
    result = subprocess.run([program], input=text, capture_output=True, text=True, check=True)
    return result.stdout.splitlines()


def observer(lat, lon):
    place = ephem.Observer()
    place.lat = str(lat)
    place.lon = str(lon)
    place.elevation = 0
    place.pressure = 0
    place.horizon = "0"
    return place


def event_time(fields):
    year, month, day, hhmm = (int(f) for f in fields)
    return datetime.datetime(year, month, day, hhmm // 100, hhmm % 100)


def minutes_apart(ours, theirs):
    return abs((ours - theirs).total_seconds()) / 60.0


def main():
    program = sys.argv[1]
    cases = [(lat, lon, y, m, d) for (lat, lon) in PLACES for y in YEARS for (m, d) in DAYS if is_date(y, m, d)]
    failures = []
    worst = 0.0
    compared = 0
    sun = ephem.Sun()
    for line in run_program(program, cases):
        fields = line.split()
        lat, lon = float(fields[0]), float(fields[1])
        label = " ".join(fields[:5])
        if fields[5] != "E":
            failures.append("%s: the program finds no sunrise and sunset (%s)" % (label, " ".join(fields[5:])))
            continue
        rise, noon, sett = event_time(fields[6:10]), event_time(fields[10:14]), event_time(fields[14:18])
        place = observer(lat, lon)
        start = ephem.Date(noon)
        theirs = {
            "sunrise": place.previous_rising(sun, start=start, use_center=True).datetime(),
            "noon": place.next_transit(sun, start=ephem.Date(noon - datetime.timedelta(hours=6))).datetime(),
            "sunset": place.next_setting(sun, start=start, use_center=True).datetime(),
        }
        for name, ours in (("sunrise", rise), ("noon", noon), ("sunset", sett)):
            apart = minutes_apart(ours, theirs[name])
            worst = max(worst, apart)
            compared += 1
            if apart > TOLERANCE_MINUTES:
                failures.append("%s %s: ours %s, PyEphem %s (%.1f min)"
                                % (label, name, ours.strftime("%Y-%m-%d %H:%M"),
                                   theirs[name].strftime("%Y-%m-%d %H:%M:%S"), apart))
    polar_cases = [(lat, lon, y, m, d) for ((lat, lon), (y, m, d), _) in POLAR]
    for line, (_, _, above) in zip(run_program(program, polar_cases), POLAR):
        fields = line.split()
        label = " ".join(fields[:5])
        lat, lon, y, m, d = float(fields[0]), float(fields[1]), int(fields[2]), int(fields[3]), int(fields[4])
        place = observer(lat, lon)
        place.date = ephem.Date(datetime.datetime(y, m, d, 12))
        sun.compute(place)
        theirs_above = sun.alt > 0
        if fields[5:] != ["P", "above" if above else "below"] or theirs_above != above:
            failures.append("%s: polar case, ours %s, PyEphem altitude at noon %s"
                            % (label, " ".join(fields[5:]), sun.alt))
    print("%d event times compared, worst %.2f minutes apart" % (compared, worst))
    for failure in failures:
        print("FAIL " + failure)
    return 1 if failures or compared == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
