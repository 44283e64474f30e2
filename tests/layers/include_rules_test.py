#!/usr/bin/env python3
"""The include rules of docs/ARCHITECTURE.md ("Layers and folders"), read from every #include of
addin/, platform/ and moldcheck/:

- the platform never includes the add-in, nor anything outside platform/, and inside it each
  folder includes only the folders it builds on (PLATFORM);
- the add-in reaches the platform only through toolkit/, mfc/ and win32/;
- the add-in's subsystems stand in an order, each including only those before it (SUBSYSTEMS);
- addin/moldbase/ stands on three floors: dialog/ on top, accessories/ and builder/ side by side
  (neither includes the other), record/ at the ground (MOLDBASE_FLOORS);
- nothing in addin/ includes moldcheck/.

An include is found as the compiler finds it: beside the including file first, then under the
include folders of the targets (addin/, platform/, the tree's root). One that finds no file of
the tree (a system or library header) is none of these rules' business.

Usage: include_rules_test.py [TREE]
         every broken rule, a line each ("file:line: includes ...: rule"); exit status 1 if any
       include_rules_test.py --fixture FOLDER
         the check run on FOLDER/tree must fail, naming exactly the lines of FOLDER/expected.txt
"""

import os
import re
import sys

# The platform's folders and those each may include (docs/ARCHITECTURE.md): the toolkit works
# on the host, the host builds on the modeller, the file layer and the scripted designer, the
# headless UI on the file layer and the designer, never on the host.
PLATFORM = {
    "win32": set(),
    "designer": set(),
    "solid": set(),
    "host": {"solid", "win32", "designer"},
    "toolkit": {"host", "solid", "win32", "designer"},
    "mfc": {"win32", "designer"},
}
# What of the platform the add-in may include.
ADDIN_REACH = {"toolkit", "mfc", "win32"}
# The add-in's subsystems and those each may include: the shared services (and the dialog
# templates) serve every subsystem; the mold base comes next; ejection, then sliders, then
# components; cooling, bills of materials and the user library use no other subsystem but the
# mold base; the framework, last, opens every command's dialog.
GROUND = {"common", "placement", "resources"}
SUBSYSTEMS = {
    "common": set(),
    "resources": set(),
    "placement": {"common"},
    "moldbase": GROUND,
    "ejection": GROUND | {"moldbase"},
    "slider": GROUND | {"moldbase", "ejection"},
    "components": GROUND | {"moldbase", "ejection", "slider"},
    "cooling": GROUND | {"moldbase"},
    "bom": GROUND | {"moldbase"},
    "userlib": GROUND | {"moldbase"},
    "framework": GROUND | {"moldbase", "ejection", "slider", "components", "cooling", "bom", "userlib"},
}
# The floors of addin/moldbase/ and those each may include.
MOLDBASE_FLOORS = {
    "record": set(),
    "accessories": {"record"},
    "builder": {"record"},
    "dialog": {"record", "accessories", "builder"},
}

INCLUDE = re.compile(r'\s*#\s*include\s*["<]([^">]+)[">]')
SOURCE = (".h", ".hpp", ".cpp", ".inc")


def resolve(tree, including, name):
    """The tree-relative path the include finds, or None for a header from outside the tree."""
    for base in (os.path.dirname(including), "addin", "platform", ""):
        candidate = os.path.normpath(os.path.join(base, name))
        if not candidate.startswith("..") and os.path.isfile(os.path.join(tree, candidate)):
            return candidate.replace(os.sep, "/")
    return None


def allowed(table, folder, target, what):
    """Why folder may not include target by the table, or None when it may."""
    if folder not in table:
        return "%s/ is none of the folders the rules know (%s): add it to the rules" % (
            folder, ", ".join(sorted(table)))
    if target == folder or target in table[folder]:
        return None
    if not table[folder]:
        return "%s/ includes none of the other folders of %s" % (folder, what)
    return "%s/ may include only %s of %s" % (folder, ", ".join(sorted(table[folder])), what)


def broken(source, target):
    """Why the file source may not include the file target (tree-relative paths), or None."""
    s, t = source.split("/"), target.split("/")
    if s[0] == "platform":
        if t[0] != "platform":
            return "the platform never includes the add-in or anything outside platform/"
        return allowed(PLATFORM, s[1], t[1], "the platform")
    if s[0] != "addin":
        return None
    if t[0] == "moldcheck":
        return "nothing in addin/ includes moldcheck/"
    if t[0] == "platform":
        if t[1] not in ADDIN_REACH:
            return "the add-in reaches the platform only through toolkit/, mfc/ and win32/"
        return None
    if t[0] != "addin":
        return "the add-in includes only itself and the platform"
    if len(s) < 3 or len(t) < 3:
        return "addin/ holds its files in its subsystems' folders"
    why = allowed(SUBSYSTEMS, s[1], t[1], "the add-in's subsystems")
    if why or s[1] != "moldbase" or t[1] != "moldbase":
        return why
    if len(s) < 4 or len(t) < 4:
        return "addin/moldbase/ holds its files on its floors"
    return allowed(MOLDBASE_FLOORS, s[2], t[2], "moldbase/'s floors")


def findings(tree):
    found = []
    for top in ("addin", "platform", "moldcheck"):
        for folder, dirs, files in os.walk(os.path.join(tree, top)):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE):
                    continue
                path = os.path.relpath(os.path.join(folder, name), tree).replace(os.sep, "/")
                with open(os.path.join(tree, path), encoding="utf-8", errors="replace") as text:
                    for number, line in enumerate(text, 1):
                        match = INCLUDE.match(line)
                        target = match and resolve(tree, path, match.group(1))
                        why = target and broken(path, target)
                        if why:
                            found.append("%s:%d: includes %s: %s" % (path, number, match.group(1), why))
    return found


def check_fixture(folder):
    """The check must fail on the fixture's tree and name exactly its expected lines."""
    found = findings(os.path.join(folder, "tree"))
    with open(os.path.join(folder, "expected.txt"), encoding="utf-8") as text:
        expected = [line.strip() for line in text if line.strip() and not line.startswith("#")]
    places = [line.split(": ", 1)[0] for line in found]
    for line in found:
        print(line)
    if not found or sorted(places) != sorted(expected):
        print("the check named %s; the fixture's broken rules are at %s" % (places, expected))
        return 1
    print("the check fails on each of the fixture's %d broken rules, and on nothing else" % len(found))
    return 0


def main(argv):
    if len(argv) == 3 and argv[1] == "--fixture":
        return check_fixture(argv[2])
    tree = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    found = findings(tree)
    for line in found:
        print(line)
    if not found:
        print("the includes keep the rules of docs/ARCHITECTURE.md's layers and folders")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
