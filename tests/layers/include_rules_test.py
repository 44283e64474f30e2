#!/usr/bin/env python3
"""The include rules of docs/ARCHITECTURE.md ("Layers and folders"), read from every #include of
addin/, platform/ and moldcheck/:

- the platform never includes the add-in, nor anything outside platform/, and inside it each
  folder includes only the folders it builds on (PLATFORM);
- platform/host/ stands on floors, each including only the floors below it (HOST_FLOORS), and no
  two of its files include each other (a.cpp or a.h including b.h while b.cpp or b.h includes
  a.h: a file and its header count as one);
- the add-in reaches the platform only through toolkit/, mfc/ and win32/;
- the add-in's subsystems stand in an order, each including only those before it (SUBSYSTEMS);
- addin/moldbase/ stands on three floors: dialog/ on top, accessories/ and builder/ side by side
  (neither includes the other), record/ at the ground (MOLDBASE_FLOORS); the other subsystems
  include only its record, the framework besides a few headers (MOLDBASE_REACH,
  FRAMEWORK_MOLDBASE_REACH);
- nothing in addin/ includes moldcheck/;
- the mold check includes of the add-in and the platform only what MOLDCHECK_REACH names.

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
    "toolkit": {"host", "win32", "designer"},
    "mfc": {"win32", "designer"},
}
# The floors of platform/host/ and those each may include: the model at the ground, then the
# relations, the solids, the model files (whose reader checks and keeps the solids'
# descriptions), drawings and regeneration side by side (neither includes the other), the
# session on top.
HOST_FLOORS = {
    "model": set(),
    "relations": {"model"},
    "solids": {"model", "relations"},
    "files": {"model", "relations", "solids"},
    "drawings": {"model", "relations", "solids", "files"},
    "regeneration": {"model", "relations", "solids", "files"},
    "session": {"model", "relations", "solids", "files", "drawings", "regeneration"},
}
# What of the add-in and the platform the mold check may include, besides itself: folders (a
# path ending in "/") and single headers.
MOLDCHECK_REACH = (
    "addin/common/",
    "addin/placement/",
    "addin/moldbase/record/",
    "addin/moldbase/builder/moldbase_build.h",
    "addin/moldbase/builder/build_values.h",
    "addin/moldbase/builder/plate_pattern.h",
    "addin/moldbase/builder/standard_part_pattern.h",
    "addin/moldbase/builder/standard_part_tables.h",
    "addin/ejection/ejector_symbols.h",
    "addin/ejection/lifter_symbols.h",
    "addin/slider/slider_symbols.h",
    "addin/moldbase/builder/standard_part_symbols.h",
    "addin/placement/screw_symbols.h",
    "addin/components/sprue_symbols.h",
    "addin/components/component_symbols.h",
    "addin/framework/development.h",
    "platform/toolkit/",
    "platform/mfc/cstring.h",
    "platform/host/solids/clashes.h",
    "platform/host/solids/part_holes.h",
    "platform/host/solids/solid_search.h",
    "platform/host/solids/hole_description.h",
    "platform/solid/shape.h",
)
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
# What of the mold base the other subsystems may include: its record, and the framework besides
# the definition dialog, the build's development step and the build's name limits.
MOLDBASE_REACH = ("addin/moldbase/record/",)
FRAMEWORK_MOLDBASE_REACH = MOLDBASE_REACH + (
    "addin/moldbase/dialog/moldbase_dialog.h",
    "addin/moldbase/builder/build_step.h",
    "addin/moldbase/builder/build_names.h",
)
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


def on_floors(s, t, floors):
    """Why a file of a folder on floors (platform/host/, addin/moldbase/) may not include another
    of it (their paths split, s and t) by the table of its floors, or None."""
    if len(s) < 4 or len(t) < 4:
        return "%s/%s/ holds its files on its floors" % (s[0], s[1])
    return allowed(floors, s[2], t[2], "%s/'s floors" % s[1])


def reaches(target, reach):
    """Whether target is one of reach's folders (a path ending in "/") or headers."""
    return any(target.startswith(r) if r.endswith("/") else target == r for r in reach)


def broken(source, target):
    """Why the file source may not include the file target (tree-relative paths), or None."""
    s, t = source.split("/"), target.split("/")
    if s[0] == "platform":
        if t[0] != "platform":
            return "the platform never includes the add-in or anything outside platform/"
        why = allowed(PLATFORM, s[1], t[1], "the platform")
        if why or s[1] != "host" or t[1] != "host":
            return why
        return on_floors(s, t, HOST_FLOORS)
    if s[0] == "moldcheck":
        if t[0] == "moldcheck" or reaches(target, MOLDCHECK_REACH):
            return None
        return ("the mold check includes of the add-in and the platform only the headers "
                "docs/ARCHITECTURE.md names")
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
    if why or t[1] != "moldbase":
        return why
    if s[1] != "moldbase":
        if reaches(target, FRAMEWORK_MOLDBASE_REACH if s[1] == "framework" else MOLDBASE_REACH):
            return None
        if s[1] == "framework":
            return ("framework/ includes of the mold base only its record, the definition dialog, "
                    "the build's development step and the build's name limits")
        return "the other subsystems include of the mold base only its record"
    return on_floors(s, t, MOLDBASE_FLOORS)


def unit(path):
    """A file and its header are one: the path without its extension."""
    return os.path.splitext(path)[0]


def pairs(includes):
    """The includes of platform/host/ that make two of its files include each other, each with
    why: `includes` holds (file, line, name as written, file found) for every include read."""
    host = [i for i in includes if i[0].startswith("platform/host/") and i[3].startswith("platform/host/")]
    between = {(unit(source), unit(target)) for source, _, _, target in host if unit(source) != unit(target)}
    return ["%s:%d: includes %s: no two files of platform/host/ include each other (%s includes %s)" % (
        source, number, name, os.path.basename(unit(target)), os.path.basename(unit(source)))
            for source, number, name, target in host
            if unit(source) != unit(target) and (unit(target), unit(source)) in between]


def findings(tree):
    found = []
    includes = []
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
                        if target:
                            includes.append((path, number, match.group(1), target))
                        why = target and broken(path, target)
                        if why:
                            found.append("%s:%d: includes %s: %s" % (path, number, match.group(1), why))
    return found + pairs(includes)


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
