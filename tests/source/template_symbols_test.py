#!/usr/bin/env python3
"""Every template symbol the add-in and the mold check write or read is named once, in the table
of its template's subsystem (common/template_symbol.h; the headers named *_symbols.h): outside
those tables no code names a symbol by itself. The check reads the sources of addin/ and
moldcheck/ with their comments blanked and names the file and line of each
  - string literal that is a symbol as the templates number them ("d12", "d012", L"d3", "p37");
  - symbol made from a number ("d" + std::to_string(n), a "d%d" format);
  - plate table row written to a bare number (t.Set(13, ...), t.SetIf(c, 199, ...), t.Run(25, ...)),
    in the files that write the plates' tables (those that include plate_rows_builder.h).
A dialog's caption that reads like a symbol (the field beside it is named so on the dialog) is
no symbol: the few there are stand in CAPTIONS, with the file that shows them. The dialog
templates of addin/resources/ are captions throughout and are not read.

The folders that hold the tables are those docs/ARCHITECTURE.md names where it says where the
symbols are named (its bullet "A template's dimension symbols ..."), neither more nor fewer.

Usage: template_symbols_test.py [--fixture] [FOLDER_OR_FILE ...]
  without paths: the project's addin/ and moldcheck/, and the architecture's list of the tables;
  --fixture: the check's own cases (tests/source/template_symbols/), where every line marked
  "expect named" must be found and no other one.
Exit status 0 when nothing is found; else each finding with its file and line.
"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FOLDERS = ["addin", "moldcheck"]
FIXTURE = os.path.join(ROOT, "tests", "source", "template_symbols")
SUFFIXES = (".cpp", ".h")
SKIPPED_FOLDERS = {os.path.join("addin", "resources")}
# The tables: a subsystem's header of its templates' symbols, and the type they are made of.
TABLE = re.compile(r"(^|/)([a-z_]+_symbols\.h|template_symbol\.h)$")
# Captions of dialogs that read like symbols, by the file that shows them.
CAPTIONS = {
    "addin/ejection/ejector_pin_dialog.cpp": {"d1"},  # the sleeve's core pin field
    "addin/ejection/ejector_redefine_dialog.cpp": {"d1"},  # the same on the redefinition dialog
    "addin/components/runner_lock_pin_dialog.cpp": {"d7"},  # the tip's size beside its picture
}

SYMBOL = re.compile(r"[dp][0-9]+")
STRING = re.compile(r'(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"')
RAW_STRING = re.compile(r'(?:u8|u|U|L)?R"([^(\s]*)\(')
MADE = re.compile(r'"d"\s*\+|"d%|L"d%')
BARE_ROW = re.compile(r"\.(?:Set|Run)\(\s*[0-9]|\.SetIf\([^,()]*(?:\([^()]*\))?[^,()]*,\s*[0-9]")


def blank_comments(text):
    """The text with its comments turned into spaces (newlines kept); strings stay as they are."""
    out = list(text)
    i, n = 0, len(text)
    while i < n:
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out[i:j] = " " * (j - i)
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out[i:j] = [c if c == "\n" else " " for c in text[i:j]]
            i = j
        elif RAW_STRING.match(text, i) and (i == 0 or not re.match(r"\w", text[i - 1])):
            delimiter = RAW_STRING.match(text, i).group(1)
            j = text.find(")" + delimiter + '"', i)
            i = n if j < 0 else j + len(delimiter) + 2
        elif text[i] == '"':
            m = STRING.match(text, i)
            i = m.end() if m else i + 1
        elif text[i] == "'" and not (i > 0 and text[i - 1].isalnum()):
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
        else:
            i += 1
    return "".join(out)


def findings_of(path, shown):
    """(line, what) of each symbol named outside the tables in one source file."""
    if TABLE.search(shown):
        return []
    with open(path, encoding="utf-8") as f:
        text = f.read()
    captions = CAPTIONS.get(shown, set())
    plates = "plate_rows_builder.h" in text
    found = []
    for number, line in enumerate(blank_comments(text).split("\n"), 1):
        for m in STRING.finditer(line):
            if line[max(0, m.start() - 1)].isalnum() and m.group(0)[0] == '"':
                continue  # the tail of a prefixed literal, read with its prefix
            if SYMBOL.fullmatch(m.group(1)) and m.group(1) not in captions:
                found.append((number, "the symbol %s named outside its table" % m.group(0)))
        if MADE.search(line):
            found.append((number, "a symbol made from a number"))
        if plates and BARE_ROW.search(line):
            found.append((number, "a plate row written to a bare number"))
    return found


def sources(paths):
    for path in paths:
        if os.path.isfile(path):
            yield path
            continue
        for folder, folders, files in os.walk(path):
            folders[:] = sorted(d for d in folders
                                if os.path.relpath(os.path.join(folder, d), ROOT) not in SKIPPED_FOLDERS)
            for name in sorted(files):
                if name.endswith(SUFFIXES):
                    yield os.path.join(folder, name)


def shown_path(path, base):
    return os.path.relpath(path, base).replace(os.sep, "/")


def check(paths, base):
    found = []
    for path in sources(paths):
        shown = shown_path(path, base)
        found += [(shown, line, what) for line, what in findings_of(path, shown)]
    return found


def check_fixture():
    """Every line of the fixture marked "expect named" is found, and no other one."""
    found = {(shown, line) for shown, line, _ in check([FIXTURE], FIXTURE)}
    expected = set()
    for path in sources([FIXTURE]):
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                if "expect named" in line:
                    expected.add((shown_path(path, FIXTURE), number))
    ok = True
    for shown, line in sorted(expected - found):
        print("%s:%d: the check did not find the symbol named here" % (shown, line))
        ok = False
    for shown, line in sorted(found - expected):
        print("%s:%d: the check found a symbol where none is named" % (shown, line))
        ok = False
    if not expected:
        print("the fixture marks no line")
        ok = False
    return ok


def tables_unlike_the_architecture():
    """Where the tables' folders under addin/ and those docs/ARCHITECTURE.md names differ."""
    with open(os.path.join(ROOT, "docs", "ARCHITECTURE.md"), encoding="utf-8") as f:
        text = f.read()
    start = text.find("- A template's dimension symbols")
    if start < 0:
        return ["docs/ARCHITECTURE.md says nowhere where the template symbols are named"]
    end = text.find("\n- ", start + 1)
    bullet = text[start:end if end >= 0 else len(text)]
    named = set(re.findall(r"`([a-z_]+(?:/[a-z_]+)*)/`", bullet))
    held = set()
    for path in sources([os.path.join(ROOT, "addin")]):
        shown = shown_path(path, os.path.join(ROOT, "addin"))
        if TABLE.search(shown) and not shown.startswith("common/"):
            held.add(os.path.dirname(shown))
    return (["addin/%s/ holds a symbol table the architecture does not name" % f for f in sorted(held - named)] +
            ["the architecture names addin/%s/ for a symbol table it does not hold" % f for f in sorted(named - held)])


def main(argv):
    if argv[1:2] == ["--fixture"]:
        ok = check_fixture()
        print("the fixture's symbols are found" if ok else "the check misses the fixture's cases")
        return 0 if ok else 1
    paths = argv[1:] or [os.path.join(ROOT, folder) for folder in FOLDERS]
    found = check(paths, ROOT)
    for shown, line, what in found:
        print("%s:%d: %s" % (shown, line, what))
    unlike = [] if argv[1:] else tables_unlike_the_architecture()
    for line in unlike:
        print(line)
    if unlike:
        return 1
    if found:
        print("%d symbols named outside the tables of their templates (name them in the subsystem's "
              "*_symbols.h)" % len(found))
        return 1
    print("every template symbol is named in its table")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
