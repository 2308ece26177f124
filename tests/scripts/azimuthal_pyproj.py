"""The azimuthal map against pyproj's azimuthal equidistant projection on
the program's sphere (a circle of 40 000 km): the pixel of each place on
each adapter within one pixel, the plane within a metre, and the inverse
(the cursor's pick) within a millionth of a degree."""
import math
import random
import subprocess
import sys

from pyproj import Proj

RADIUS_M = 40000e3 / (2 * math.pi)
CENTRES = [(60, 25), (-34, 151), (89.5, 0), (0, 0)]
PLACES = [
    (60.17, 24.94), (35.68, 139.69), (-33.87, 151.21), (40.71, -74.01), (51.51, -0.13),
    (-22.91, -43.17), (-34.60, -58.38), (55.76, 37.62), (28.61, 77.21), (1.35, 103.82),
    (-1.29, 36.82), (30.04, 31.24), (64.15, -21.94), (61.22, -149.90), (21.31, -157.86),
    (-41.29, 174.78), (-77.85, 166.67), (78.22, 15.65), (-54.80, -68.30), (19.43, -99.13),
    (33.93, 18.42), (-33.92, 18.42), (71.29, -156.79), (-8.52, 179.20), (65.0, -179.9),
    (65.0, 179.9), (-89.0, 45.0), (89.9, -120.0), (0.0, 180.0), (12.5, -69.97),
]
# The five picks of the cursor's acceptance and a few more.
PLANE_POINTS = [(5000, 0), (0, -7000), (-3000, 0), (0, 12000), (3000, 3000),
                (19999, 0), (-12000, -15000), (0.5, -0.25)]


def main(table):
    random.seed(27)
    lines = ["D"]
    for clat, clon in CENTRES:
        places = list(PLACES)
        # Near the antipode, on either side of it.
        places.append((-clat + 0.05, clon + 179.95 if clon <= 0 else clon - 179.95))
        places.append((-clat - 0.02 if clat > -89 else -clat + 0.02, clon + 180 - 0.3 if clon <= 0 else clon - 180 + 0.3))
        for lat, lon in places:
            lines.append(f"F {clat} {clon} {lat} {lon}")
        points = PLANE_POINTS + [(random.uniform(-14000, 14000), random.uniform(-14000, 14000)) for _ in range(10)]
        for east, north in points:
            lines.append(f"I {clat} {clon} {east} {north}")
    out = subprocess.run([table], input="\n".join(lines) + "\n", capture_output=True, text=True, check=True).stdout
    discs = None
    checked = failures = 0
    for line in out.splitlines():
        f = line.split()
        if f[0] == "D":
            v = list(map(float, f[1:]))
            discs = [v[0:4], v[4:8], v[8:12]]
            # Round on a 4:3 monitor: a pixel down is 480/height pixels across.
            for (cx, cy, rx, ry), height in zip(discs, (480, 350, 200)):
                if abs(rx / ry - 480 / height) > 1e-6:
                    failures += 1
                    print(f"FAIL: disc {rx}x{ry} on a screen {height} high is not round")
            continue
        clat, clon = float(f[1]), float(f[2])
        proj = Proj(f"+proj=aeqd +R={RADIUS_M} +lat_0={clat} +lon_0={clon} +units=m")
        if f[0] == "F":
            lat, lon = float(f[3]), float(f[4])
            x, y = proj(lon, lat)
            east, north = float(f[11]), float(f[12])
            if not math.isfinite(x):
                # The antipode itself has no bearing; the map puts it on the rim.
                checked += 1
                if abs(math.hypot(east, north) - 20000) > 0.001:
                    failures += 1
                    print(f"FAIL: centre {clat} {clon}: the antipode {lat} {lon} is not on the rim")
                continue
            if math.hypot(east - x / 1000, north - y / 1000) > 0.001:
                failures += 1
                print(f"FAIL: centre {clat} {clon}, place {lat} {lon}: plane {east:.3f} {north:.3f}, "
                      f"pyproj {x / 1000:.3f} {y / 1000:.3f}")
            for i, (cx, cy, rx, ry) in enumerate(discs):
                px, py = int(f[5 + 2 * i]), int(f[6 + 2 * i])
                ex = cx + x / 1000 / 20000 * rx
                ey = cy - y / 1000 / 20000 * ry
                checked += 1
                if abs(px - ex) > 1 or abs(py - ey) > 1:
                    failures += 1
                    print(f"FAIL: adapter {i}, centre {clat} {clon}, place {lat} {lon}: pixel {px} {py}, "
                          f"pyproj {ex:.2f} {ey:.2f}")
        else:
            east, north = float(f[3]), float(f[4])
            lat, lon = float(f[5]), float(f[6])
            elon, elat = proj(east * 1000, north * 1000, inverse=True)
            dlon = (lon - elon + 540) % 360 - 180
            checked += 1
            if abs(lat - elat) > 1e-6 or (abs(elat) < 89.999 and abs(dlon) > 1e-6):
                failures += 1
                print(f"FAIL: centre {clat} {clon}, plane {east} {north}: {lat:.7f} {lon:.7f}, "
                      f"pyproj {elat:.7f} {elon:.7f}")
    print(f"{checked} pixels and picks checked against pyproj, {failures} off")
    return 1 if failures or checked < 300 else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
