#!/usr/bin/env python3
"""Write the VectorForm lifter catalogue of the installation folder: one data file per size
of the JS, SS and US series of DME's VectorForm lifters.

Usage: make_lifter_catalogue.py [INSTALL_FOLDER]
The default folder is install/ next to this tools/ folder.

Python 3 standard library only. Writes, below the installation folder:
  component_info/lifter/DME_VectorForm/VectorForm_<series>/<size>/VectorFormData.txt

A data file is fixed-width text without line ends, in records of 50 bytes: record k begins
at byte 50k; its first 20 bytes hold the value, padded with blanks, and the other 30 a short
English label of what the value is (no reader takes them). Record 0 names the series and the
size. Every file holds whole records up to the last slot its dialog reads: 49 slots for JS,
48 for SS, 60 for US (the SS layout is the JS one without JS slot 11). Size folders are named without "_" and "." (the dialogs' size tree
shows a folder name with "_" as "." and drops what follows a "."). Each series has sizes whose
spacer-block range (the slots its dialog compares with the mold base's spacer-block
thickness) holds 90, the dialogs' default thickness, and one that does not; the screw slots
name screw sizes that component_info/screw/ScrewData.txt has columns for.

The folder component_info/lifter/DME_VectorForm/ is written anew: files no size names any
more are removed.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from catalogue_io import clean, write_bytes, written  # noqa: E402

RECORD = 50
VALUE = 20

# The sizes of each series: folder name, scale of the set's parts, spacer-block range.
SIZES = {
    "JS": [("JS1020", 1.0, (60, 100)), ("JS1525", 1.5, (80, 120)), ("JS2030", 2.0, (100, 150))],
    "SS": [("SS1020", 1.0, (60, 100)), ("SS1525", 1.5, (80, 120)), ("SS2030", 2.0, (100, 150)),
           ("SS2535", 2.5, (110, 160))],
    "US": [("US1020", 1.0, (60, 100)), ("US1525", 1.5, (80, 120)), ("US2030", 2.0, (100, 150))],
}

# Screw sizes (and lengths) of the two fixing screws by scale, and the US set's joint screw.
SCREWS = {1.0: (("5", "12"), ("4", "10"), ("6", "20")), 1.5: (("6", "16"), ("5", "12"), ("8", "25")),
          2.0: (("8", "20"), ("6", "16"), ("10", "30")), 2.5: (("8", "25"), ("6", "20"), ("10", "35"))}


def g(v):
    """A value as the catalogue writes it: whole numbers without a point."""
    v = round(float(v), 2)
    return str(int(v)) if v.is_integer() else ("%g" % v)


def js_slots(scale, sb_range):
    """The JS and US slots 1 to 49, keyed by slot: (value, label)."""
    s = scale
    screw1, screw2, _ = SCREWS[scale]
    slots = {
        1: (10 + 4 * s, "guide bush / rod D"),
        2: (3 * s, "slide base 9"), 3: (4 * s, "slide base 8"), 4: (8 * s, "slide base 4"),
        5: (24 + 8 * s, "slide base length"), 6: (20 + 6 * s, "slide base width"),
        7: (10 + 4 * s, "slide base slot"), 8: (10 * s, "slide base height"), 9: (2, "spare"),
        10: (4 * s, "slide base shoulder"), 11: (6 + 2 * s, "pin 4 D"), 12: (4 + 2 * s, "pin 3 D"),
        13: (5 * s, "slide base 7"),
        14: (sb_range[0], "spacer block min"), 15: (sb_range[1], "spacer block max"),
        16: (20 + 8 * s, "guide rod length"),
        17: (8 * s, "guide plate 6"), 18: (30 + 10 * s, "guide plate length"),
        19: (40 + 12 * s, "guide plate width"), 20: (8 + 2 * s, "guide plate height"),
        21: (12 + 4 * s, "guide rod 1"), 22: (6 + 2 * s, "guide plate 2"), 23: (3 + s, "pin 1 D"),
        24: (5 * s, "guide plate 3"), 25: (4 * s, "guide plate 5"), 26: (3 * s, "guide plate 7"),
        27: (3 * s, "guide plate 8"),
        28: (screw1[0], "screw 1 size"), 29: (screw1[1], "screw 1 length"),
        30: (20 + 10 * s, "guide plate 10"), 31: (12 + 6 * s, "guide plate 9"),
        32: (6 + 2 * s, "pin 2 length"), 33: (24 + 8 * s, "holder bushing 1"),
        34: (30 + 10 * s, "holder bushing 0"), 35: (6 + 2 * s, "holder bushing 2"),
        36: (4 + 2 * s, "holder bushing 12"), 37: (2 + s, "pin 2 D"), 38: (4 * s, "holder bushing 17"),
        39: (4 + s, "holder bushing 4"), 40: (5 * s, "holder bushing 5"), 41: (6 * s, "holder bushing 6"),
        42: (2 * s, "holder bushing 18"), 43: (3 * s, "holder bushing 19"), 44: (s, "holder bushing 20"),
        45: (screw2[0], "screw 2 size"), 46: (screw2[1], "screw 2 length"),
        47: (14 + 6 * s, "guide bush 1"), 48: (12 + 4 * s, "guide bush 2"), 49: (4 * s, "guide bush 3"),
    }
    return slots


def ss_slots(scale, sb_range):
    """The SS slots 1 to 48: the JS layout without slot 11 (the JS set's fourth pin and the
    lifter body's pin hole, which the SS set has not): SS slot k is JS slot k up to 10 and
    JS slot k + 1 from 11 on."""
    js = js_slots(scale, sb_range)
    slots = {k: js[k] if k <= 10 else js[k + 1] for k in range(1, 49)}
    slots[3] = (6 * scale + 8, "slide base 8 / F limit")
    return slots


def us_slots(scale, sb_range):
    """The US slots 1 to 60: the JS layout, then the lifter pin, the joint housing and the
    joint screw."""
    s = scale
    slots = js_slots(scale, sb_range)
    _, _, joint = SCREWS[scale]
    slots.update({
        50: (6 + 4 * s, "lifter pin D"), 51: (8 + 4 * s, "lifter pin 2"), 52: (16 + 6 * s, "joint housing 1"),
        53: (12 + 4 * s, "joint housing 2"), 54: (10 + 4 * s, "joint housing 3"),
        55: (joint[0], "joint screw size"), 56: (joint[1], "joint screw length"),
        57: (20 + 8 * s, "joint housing 0"), 58: (8 + 4 * s, "joint housing 10"),
        59: (4 + 2 * s, "joint housing 11"), 60: (3 + s, "lifter pin 9"),
    })
    return slots


SERIES = {"JS": (js_slots, 49), "SS": (ss_slots, 48), "US": (us_slots, 60)}


def field(text, width):
    data = text.encode("ascii")
    assert len(data) <= width, text
    return data + b" " * (width - len(data))


def data_file(series, size, slots, last):
    out = field("DME VectorForm %s %s" % (series, size), RECORD)
    for k in range(1, last + 1):
        value, label = slots[k]
        out += field(g(value) if not isinstance(value, str) else value, VALUE) + field(label, RECORD - VALUE)
    assert len(out) == RECORD * (last + 1)
    return out


def main():
    install = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(HERE), "install")
    base = os.path.join(install, "component_info", "lifter", "DME_VectorForm")
    for series, sizes in SIZES.items():
        make, last = SERIES[series]
        for size, scale, sb_range in sizes:
            assert "_" not in size and "." not in size
            slots = make(scale, sb_range)
            write_bytes(os.path.join(base, "VectorForm_" + series, size, "VectorFormData.txt"),
                        data_file(series, size, slots, last))
    clean(base)
    print("wrote %d files" % len(written))


if __name__ == "__main__":
    main()
