#!/usr/bin/env python3
"""Random key scripts for scripts/soak.sh: soak_keys.py SEED COUNT FOLDER DATA.
Writes FOLDER/N.keys and FOLDER/N.env (the run's settings) for N = 1..COUNT,
weighted towards the keys the dialogs ask for. Some runs get a damaged copy
of one file of DATA in FOLDER/N.files/."""
import os
import random
import sys

DATA_FILES = ["QTH.DTA", "QRAC.DTA", "QRAX.DTA", "QRAU.DTA", "CALLAND.DTA", "ANTACTRL.DTA", "KARPISTE.DTA"]


def damage(rng, data):
    """The bytes of a file as a broken disk or a careless edit may leave them."""
    kind = rng.choice(["cut", "flip", "noise", "empty", "huge_reals"])
    data = bytearray(data)
    if kind == "cut":
        return bytes(data[:rng.randint(0, len(data))])
    if kind == "empty":
        return b""
    if kind == "noise":
        return bytes(rng.getrandbits(8) for _ in range(rng.randint(1, 2 * len(data) + 8)))
    if kind == "flip":
        for _ in range(rng.randint(1, 64)):
            if data:
                data[rng.randrange(len(data))] = rng.getrandbits(8)
        return bytes(data)
    # Real48 exponents at the top of their range: reals near 1.7e38.
    for _ in range(rng.randint(1, 32)):
        if data:
            data[rng.randrange(len(data))] = 0xFF
    return bytes(data)

LETTERS = list("KECMXULSAD")
DIGITS = list("0123456789")
NAMED = ["{Enter}"] * 14 + ["{Bs}"] * 2 + ["{F%d}" % i for i in range(1, 11)] + \
        ["{Up}", "{Down}", "{Left}", "{Right}"] * 2
OTHER = list("kecmxulsad.,-+ ") + ["{Esc}", "{wait 1000}", "{wait 31000}"]


def key(rng):
    r = rng.random()
    if r < 0.45:
        return rng.choice(LETTERS)
    if r < 0.70:
        return rng.choice(DIGITS)
    if r < 0.92:
        return rng.choice(NAMED)
    return rng.choice(OTHER)


# Pieces of real sessions, so that random keys reach the later dialogs too.
PALLOKE_START = ["xxxEKKP20LEx2{Enter}E", "xxxEKKP20LEx2{Enter}K", "xxxKK1{Enter}x0{Enter}E",
                 "xxxEEDK60{Enter}25{Enter}x-3{Enter}E", "xxxEEDK", "xxxEEAK"]
PALLOKE_PIECES = ["EK1993{Enter}6{Enter}21{Enter}", "EMLKFN20XR", "ECEW6{Enter}K1{Enter}", "ECKJapan{Enter}K1{Enter}",
                  "EMXboston{Enter}K7{Enter}", "EMUUA3{Enter}K1{Enter}", "K{F3}{Right}{Down}{F4}", "KEMLED60{Enter}1000{Enter}", "EMLED", "EMLEA", "EE",
                  "EE1993{Enter}6{Enter}21{Enter}10{Enter}0{Enter}1{Enter}15{Enter}", "abc", "{F10}", "K", "E"]
LINKAARI_START = ["xqk60 25{Enter}", "x k60 25{Enter}", "xqe"]
LINKAARI_PIECES = ["10{Enter}45{Enter}40{Enter}50{Enter} ", "x k", "l", "s", "l70{Enter}50{Enter} ", "s20{Enter} ", "s300{Enter} ", " x"]


def number(rng):
    """A typed number, often far out of range."""
    text = rng.choice(["", "-", "+"]) + "".join(rng.choice(DIGITS) for _ in range(rng.randint(1, 8)))
    if rng.random() < 0.3:
        text += rng.choice([".", ","]) + "".join(rng.choice(DIGITS) for _ in range(rng.randint(0, 4)))
    if rng.random() < 0.3:
        text += "e" + rng.choice(["", "-"]) + str(rng.randint(0, 40))
    return text + "{Enter}"


def script(rng, program):
    if rng.random() < 0.2:  # keys alone from the first screen
        return "".join(key(rng) for _ in range(rng.randint(20, 400)))
    start, pieces = (PALLOKE_START, PALLOKE_PIECES) if program == "palloke" else (LINKAARI_START, LINKAARI_PIECES)
    parts = [rng.choice(start)]
    for _ in range(rng.randint(3, 30)):
        r = rng.random()
        if r < 0.45:
            parts.append(rng.choice(pieces))
        elif r < 0.6:
            parts.append(number(rng))
        else:
            parts.append("".join(key(rng) for _ in range(rng.randint(1, 12))))
    return "".join(parts)


def main():
    seed, count, folder, data_folder = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3], sys.argv[4]
    rng = random.Random(seed)
    for n in range(1, count + 1):
        program = "linkaari" if n % 3 == 0 else "palloke"
        keys = script(rng, program)
        year = rng.choice([1980, 1993, 1999, 2000, 2024, 2026, 2037, 2099])
        clock = "%04d-%02d-%02dT%02d:%02d:%02d" % (year, rng.randint(1, 12), rng.randint(1, 28),
                                                  rng.randint(0, 23), rng.randint(0, 59), rng.randint(0, 59))
        settings = {
            "PROGRAM": program,
            "OPTION": rng.choice(["", "", "R", "?", "x"]),
            "PC_CLOCK": clock,
            "PC_ADAPTER": rng.choice(["vga", "vga", "ega", "cga", "none"]),
            "PC_LPT1": rng.choice(["", "sim", "sim:notready", "sim:manual", "sim:speed=0",
                                   "sim:noarrive", "sim:start=0"]),
        }
        if program == "palloke" and rng.random() < 0.3:
            name = rng.choice(DATA_FILES)
            with open(os.path.join(data_folder, name), "rb") as f:
                original = f.read()
            os.makedirs("%s/%d.files" % (folder, n), exist_ok=True)
            with open("%s/%d.files/%s" % (folder, n, name), "wb") as f:
                f.write(damage(rng, original))
        with open("%s/%d.keys" % (folder, n), "w", encoding="utf-8") as f:
            f.write(keys)
        with open("%s/%d.env" % (folder, n), "w", encoding="utf-8") as f:
            for name, value in settings.items():
                f.write("%s=%s\n" % (name, value))


main()
