#!/usr/bin/env python3
"""The generated part of the installation folder is what its generators write: runs every
text, model and picture generator of tools/ on a copy of install/ and compares the copy with
install/, file by file and byte for byte. A generated file edited by hand, a generator
changed without its output, or a file a generator no longer writes (and so removes) fails
the check with the paths that differ. The files no generator writes are those kept by hand,
which docs/SETUP.md lists ("The generated files"): a file kept by hand that the list lacks, or
a listed file that a generator writes, fails it too.

Usage: generated_files_test.py  (exit status 0 when install/ is as generated)
"""

import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
INSTALL = os.path.join(ROOT, "install")
SETUP = os.path.join(ROOT, "docs", "SETUP.md")
# The line of docs/SETUP.md after which a fenced block lists the files of install/ kept by hand.
HAND_KEPT_HEADING = "The files of `install/` kept by hand"

# Debian's own interpreter, which has python3-pil, for the generators that draw pictures.
DEBIAN_PYTHON = "/usr/bin/python3"

# The generators, the folder each is given (relative to the installation folder) and the
# interpreter that runs it. The catalogue comes before the templates (they share the
# record's field table, not files).
GENERATORS = [
    ("make_screw_catalogue.py", "", sys.executable),
    ("make_moldbase_catalogue.py", "", sys.executable),
    ("make_mold_templates.py", "", sys.executable),
    ("make_ejector_catalogue.py", "", sys.executable),
    ("make_lifter_catalogue.py", "", sys.executable),
    ("make_slider_catalogue.py", "", sys.executable),
    ("make_cooling_catalogue.py", "", sys.executable),
    ("make_component_catalogue.py", "", sys.executable),
    ("make_interlock_catalogue.py", "", sys.executable),
    ("make_bom_catalogue.py", "", sys.executable),
    ("make_udf_templates.py", os.path.join("udf", "udf_for_system"), sys.executable),
    ("make_icons.py", os.path.join("text", "resource"), DEBIAN_PYTHON),
    ("make_user_library.py", "", DEBIAN_PYTHON),
]


def files(folder):
    found = set()
    for base, _, names in os.walk(folder):
        for name in names:
            found.add(os.path.relpath(os.path.join(base, name), folder))
    return found


def listed_hand_kept():
    """The paths docs/SETUP.md lists as kept by hand, relative to install/."""
    lines = open(SETUP, encoding="utf-8").read().split("\n")
    start = next(i for i, line in enumerate(lines) if HAND_KEPT_HEADING in line)
    opening = next(i for i in range(start, len(lines)) if lines[i].startswith("```"))
    closing = next(i for i in range(opening + 1, len(lines)) if lines[i].startswith("```"))
    return {line.strip() for line in lines[opening + 1:closing] if line.strip()}


def main():
    with tempfile.TemporaryDirectory() as temp:
        copy = os.path.join(temp, "install")
        shutil.copytree(INSTALL, copy)
        # Every file of the copy dated at the epoch: what the generators write is dated now, and
        # what keeps the date is kept by hand.
        for path in files(copy):
            os.utime(os.path.join(copy, path), ns=(0, 0))
        for tool, folder, python in GENERATORS:
            run = subprocess.run([python, os.path.join(ROOT, "tools", tool), os.path.join(copy, folder)],
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            if run.returncode != 0:
                print("%s failed:\n%s" % (tool, run.stdout))
                return 1
        shipped, generated = files(INSTALL), files(copy)
        problems = ["not written by any generator any more: " + p for p in sorted(shipped - generated)]
        problems += ["written by a generator but not in install/: " + p for p in sorted(generated - shipped)]
        problems += ["differs from what its generator writes: " + p for p in sorted(shipped & generated)
                     if not filecmp.cmp(os.path.join(INSTALL, p), os.path.join(copy, p), shallow=False)]
        hand_kept = {p for p in shipped & generated if os.stat(os.path.join(copy, p)).st_mtime_ns == 0}
        listed = listed_hand_kept()
        problems += ["written by no generator, and not listed as kept by hand in docs/SETUP.md: " + p
                     for p in sorted(hand_kept - listed)]
        problems += ["listed as kept by hand in docs/SETUP.md, but a generator writes it or it is gone: " + p
                     for p in sorted(listed - hand_kept)]
    for p in problems:
        print(p)
    if problems:
        print("%d files of install/ differ from their generators' output or from the list of those kept by hand;"
              " run the generator and commit, or mend the list" % len(problems))
        return 1
    print("install/ is as its generators write it")
    return 0


if __name__ == "__main__":
    sys.exit(main())
