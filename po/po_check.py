#!/usr/bin/env python3
"""Checks of the catalogs in po/.

  po_check.py same OLD.pot NEW.pot   the same entries (a stale .pot fails)
  po_check.py complete LANG.po .pot  every entry of the .pot translated, none beyond it
  po_check.py fits LANG.po           each translation fits the screen (below)
  po_check.py unwrapped LANG.po SOURCE...  no Finnish text left outside Tr() (a
                                     literal with a word that only the Finnish
                                     texts have)
  po_check.py screens LANG.po DUMP... no Finnish word (one of the Finnish texts'
                                     words that no translation has) and nothing in
                                     column 80 on the screens of the dumps

Fitting the screen: a translation takes at most the cells of its Finnish
text, or the number a translator comment gives ("at most 38 cells"), on
every line, and exactly as many where the comment says "exactly 12 cells";
it must be writable in CP437, the character set of the screen.
A question's letters (a context and a text of capital letters) translate to
as many different capital letters. The messages of the tools (tools/)
go to a terminal in UTF-8 and have no fixed place: they are not measured.
"""
import re
import sys

ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "a": "\a", "r": "\r"}


def unquote(text):
    body = text.strip()[1:-1]
    return re.sub(r'\\(.)', lambda m: ESCAPES.get(m.group(1), m.group(1)), body)


def read_po(path):
    """Entries as dicts: context, id, text, comments, references, flags, obsolete."""
    entries = []
    entry = None
    field = None

    def finish():
        if entry is not None and "id" in entry:
            entries.append(entry)

    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            obsolete = line.startswith("#~")
            if obsolete:
                line = line[2:].lstrip()
            if not line.strip():
                continue
            starts_entry = line.startswith(("#", "msgctxt ", "msgid "))
            if entry is None or (starts_entry and "text" in entry):
                finish()
                entry = {"context": None, "comments": [], "references": [], "flags": [],
                         "obsolete": obsolete}
                field = None
            if line.startswith("#."):
                entry["comments"].append(line[2:].strip())
            elif line.startswith("#:"):
                entry["references"] += line[2:].split()
            elif line.startswith("#,"):
                entry["flags"] += [flag.strip() for flag in line[2:].split(",")]
            elif line.startswith("#"):
                pass
            elif line.startswith("msgctxt "):
                field = "context"
                entry["context"] = unquote(line[8:])
            elif line.startswith("msgid "):
                field = "id"
                entry["id"] = unquote(line[6:])
            elif line.startswith("msgstr "):
                field = "text"
                entry["text"] = unquote(line[7:])
            elif line.startswith('"') and field:
                entry[field] = (entry[field] or "") + unquote(line)
            else:
                raise SystemExit(f"{path}: cannot read the line {raw!r}")
    finish()
    return [e for e in entries if e["id"] != ""]  # the header


def key(entry):
    return (entry["context"], entry["id"])


def describe(entry):
    where = " ".join(entry["references"]) or "?"
    context = f" (context {entry['context']!r})" if entry["context"] is not None else ""
    return f"{entry['id']!r}{context} [{where}]"


def same(old_path, new_path):
    def summary(path):
        return [(key(e), tuple(e["comments"]), tuple(sorted(set(e["references"]))))
                for e in read_po(path) if not e["obsolete"]]
    old, new = summary(old_path), summary(new_path)
    if old == new:
        return 0
    old_set, new_set = set(old), set(new)
    for item in new:
        if item not in old_set:
            print(f"not in {old_path}: {item[0][1]!r} {item[1] or ''} {' '.join(item[2])}")
    for item in old:
        if item not in new_set:
            print(f"no longer in the sources: {item[0][1]!r} {item[1] or ''} {' '.join(item[2])}")
    if old_set == new_set:
        print("the same entries in another order")
    print("po/palloke.pot is stale: run `cmake --build build --target pot` and translate the new texts in po/*.po")
    return 1


def complete(po_path, pot_path):
    translations = {key(e): e for e in read_po(po_path) if not e["obsolete"]}
    failures = 0
    for entry in read_po(pot_path):
        found = translations.pop(key(entry), None)
        if found is None:
            print(f"{po_path}: missing {describe(entry)}")
            failures += 1
        elif not found.get("text") or "fuzzy" in found["flags"]:
            print(f"{po_path}: not translated {describe(entry)}")
            failures += 1
    for entry in translations.values():
        print(f"{po_path}: no longer in the sources {describe(entry)}")
        failures += 1
    return 1 if failures else 0


WIDTH = re.compile(r"at most (\d+) cells")
EXACT = re.compile(r"exactly (\d+) cells")
LETTERS = re.compile(r"[A-Z\x8e\x8f\x99]+")


def cells(text):
    """Cells of each line of a text on the screen (one CP437 byte each)."""
    return [len(line.encode("cp437")) for line in text.split("\n")]


def fits(po_path):
    failures = []
    for entry in read_po(po_path):
        if entry["obsolete"] or not entry.get("text"):
            continue
        if all(r.startswith("tools/") for r in entry["references"]):
            continue  # a tool's message: UTF-8 on a terminal, no fixed place
        finnish, english = entry["id"], entry["text"]
        try:
            # The catalog's Finnish is read as CP850 from the sources' CP437
            # bytes; both code pages must give the same characters.
            if finnish.encode("cp437").decode("cp850") != finnish:
                failures.append(f"the Finnish text has characters CP850 reads otherwise: {describe(entry)}")
            if any(0x2500 <= ord(c) <= 0x25FF for c in finnish):
                failures.append(f"the Finnish text looks like UTF-8 bytes (write CP437 escapes): {describe(entry)}")
            english_cells = cells(english)
        except UnicodeEncodeError as error:
            failures.append(f"not writable in CP437 ({error.reason}): {describe(entry)} -> {english!r}")
            continue
        widths = [int(m.group(1)) for c in entry["comments"] for m in [WIDTH.search(c)] if m]
        exact = [int(m.group(1)) for c in entry["comments"] for m in [EXACT.search(c)] if m]
        limits = [widths[0]] * len(english_cells) if widths else cells(finnish)
        if exact and english_cells != [exact[0]]:
            failures.append(f"must be exactly {exact[0]} cells, not {english_cells}: {describe(entry)} -> {english!r}")
        if len(english_cells) != len(limits):
            failures.append(f"{len(english_cells)} lines for {len(limits)}: {describe(entry)}")
        elif any(have > room for have, room in zip(english_cells, limits)):
            failures.append(f"too wide ({english_cells} cells, room {limits}): {describe(entry)} -> {english!r}")
        if entry["context"] is not None and LETTERS.fullmatch(finnish):
            if not LETTERS.fullmatch(english) or len(english) != len(finnish) or len(set(english)) != len(english):
                failures.append(f"a question's letters must be {len(finnish)} different capitals: "
                                f"{describe(entry)} -> {english!r}")
    for failure in failures:
        print(f"{po_path}: {failure}")
    return 1 if failures else 0


WORD = re.compile(r"[^\W\d_]{3,}")


def screens(po_path, *dumps):
    finnish = finnish_words(po_path)
    failures = []
    for dump in dumps:
        with open(dump, encoding="utf-8") as f:
            rows = [next(f).rstrip("\n") for _ in range(25)]
        for number, row in enumerate(rows, 1):
            left = sorted({w for w in WORD.findall(row) if w.lower() in finnish})
            if left:
                failures.append(f"{dump}:{number}: Finnish {', '.join(left)}: {row.rstrip()}")
            if len(row) >= 80 and row[79] != " ":
                failures.append(f"{dump}:{number}: text in column 80: {row.rstrip()}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"')
WRAPPED = re.compile(r'\b(?:Tr|TrNoop|TrContext)\($|\bTrContext\("(?:[^"\\\n]|\\.)*",\s*$')


def finnish_words(po_path):
    entries = [e for e in read_po(po_path) if not e["obsolete"]]
    translated = {w.lower() for e in entries for w in WORD.findall(e.get("text") or "")}
    return {w.lower() for e in entries for w in WORD.findall(e["id"])} - translated


def unwrapped(po_path, *sources):
    """Literals outside the catalog that hold a word only the Finnish texts
    have. Letter tables (capitals only), paths and terminal help (with line
    ends) are not screen texts."""
    finnish = finnish_words(po_path)
    failures = []
    for source in sources:
        with open(source, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                stripped = line.strip()
                if stripped.startswith(("//", "#include", "*")):
                    continue
                for m in LITERAL.finditer(line):
                    if WRAPPED.search(line[:m.start()].rstrip()) or "//" in line[:m.start()]:
                        continue
                    body = re.sub(r"\\x([0-9a-fA-F]{2})", lambda h: bytes([int(h.group(1), 16)]).decode("cp437"),
                                  m.group(0)[1:-1])
                    if re.fullmatch(r"[A-Z]*", body) or body.startswith("/") or "\\n" in body:
                        continue
                    left = sorted({w.lower() for w in WORD.findall(body)} & finnish)
                    if left:
                        failures.append(f"{source}:{number}: Finnish outside Tr() ({', '.join(left)}): {stripped}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


def main(argv):
    commands = {"same": (same, 2), "complete": (complete, 2), "fits": (fits, 1), "screens": (screens, None),
                "unwrapped": (unwrapped, None)}
    if len(argv) < 2 or argv[1] not in commands or (
            commands[argv[1]][1] is not None and len(argv) - 2 != commands[argv[1]][1]):
        print(__doc__)
        return 2
    command, _ = commands[argv[1]]
    return command(*argv[2:])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
