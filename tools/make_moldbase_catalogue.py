#!/usr/bin/env python3
"""Write the mold-base catalogue of the installation folder.

Usage: make_moldbase_catalogue.py [INSTALL_FOLDER]
The default folder is install/ next to this tools/ folder.

Python 3 standard library only. Writes, below the installation folder:
  moldbase/moldbase_info/            the catalogue of the suppliers HASCO and LKM: for each
                                     gate type the width and length series and the component
                                     parameter file of every standard size; guide pins and
                                     bushes, return pins, ejector guide pins, support pins
                                     with their diameter and length series; the plate
                                     thickness files; the centre sleeves (HASCO only, the one
                                     centre-sleeve catalogue); the plate material lists;
                                     moldbase_info.txt, the default mold base of a new project
  moldbase/注塑机/                    injection machines of two suppliers (4000-byte files)
  moldbase/UserDFMoldBase/示例/       one saved mold base, so that the folder exists
  component_info/shoulder_bolt/      shoulder (puller) bolts of two suppliers

The template models that carry the record as parameters (moldbase.asm, injector_machine.prt)
are written by make_mold_templates.py, which reads the record's field table from here.

The names and descriptions of the 335 record fields are read from the add-in's own table,
addin/moldbase/record/moldbase_fields.h, so that they are written in one place only.
The generated folders are written anew: files the tables no longer name are removed.
Text files are UTF-8 with CR LF line ends, as the system writes them.
"""

import math
import os
import re
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
FIELDS_HEADER = os.path.join(ROOT, "addin", "moldbase", "record", "moldbase_fields.h")

SUPPLIERS = ["HASCO", "LKM"]
GATE_TYPES = ["大水口", "细水口", "简化型细水口", "热流道"]
PIN_POINT = ("细水口", "简化型细水口")

# Standard widths, and the standard lengths of each width (shared by every gate type of a
# supplier, since the plate thickness file has one column per length of the width).
LENGTHS = {
    150: [150, 180, 200, 230, 250, 270, 300],
    180: [180, 200, 230, 250, 270, 300, 350],
    200: [200, 230, 250, 270, 300, 350, 400],
    230: [230, 250, 270, 300, 350, 400],
    250: [250, 270, 300, 350, 400, 450],
    270: [270, 300, 350, 400, 450],
    300: [300, 350, 400, 450, 500],
}
WIDTHS = sorted(LENGTHS)

# Size-dependent component data of one standard width: diameters and edge distances (the
# distance of a component's axis from the plate's edge), in mm.
#   gp gx gy gy_pp: guide pin diameter, X and Y edge distance, Y for pin-point gates
#   rp rx ry:       return pin diameter, X edge distance (from the ejector plate's edge), Y
#   egp ex ey:      ejector guide pin diameter and edge distances
#   scr sx sy:      core and cavity plate screws
#   sbs sbx sby:    space block screws
#   eps epx epy:    ejector plate screws (X measured inside the space block)
#   eye1 eye2 eye3: eyebolts of the A and B plates, the clamp plates, the ejector plates
#   pry_w pry_d:    pry slot
#   sp spx spy:     support pin (pin-point gates)
COLUMNS = ("gp gx gy gy_pp rp rx ry egp ex ey scr sx sy sbs sbx sby eps epx epy "
           "eye1 eye2 eye3 pry_w pry_d sp spx spy").split()
SIZE_TABLE = {
    150: (12, 14, 13, 53, 10, 10, 20, 12, 26, 45, 8, 14, 35, 8, 14, 14, 6, 8, 65, 12, 12, 8, 12, 4, 16, 15, 15),
    180: (16, 17, 16, 60, 12, 10, 22, 16, 25, 50, 8, 15, 38, 8, 15, 15, 6, 8, 70, 12, 12, 8, 12, 4, 20, 18, 18),
    200: (16, 18, 17, 65, 12, 11, 24, 16, 28, 55, 10, 17, 40, 10, 17, 17, 8, 9, 75, 16, 12, 10, 15, 5, 20, 19, 19),
    230: (20, 21, 20, 72, 15, 12, 26, 20, 30, 60, 10, 19, 45, 10, 18, 18, 8, 9, 80, 16, 16, 10, 15, 5, 25, 22, 22),
    250: (20, 22, 21, 75, 15, 12, 28, 20, 32, 62, 12, 20, 48, 12, 20, 20, 8, 10, 85, 16, 16, 10, 15, 5, 25, 23, 23),
    270: (25, 25, 24, 82, 15, 13, 30, 20, 34, 65, 12, 22, 50, 12, 21, 21, 8, 10, 90, 20, 16, 12, 18, 6, 30, 26, 26),
    300: (25, 27, 26, 88, 20, 14, 32, 25, 36, 70, 12, 24, 55, 12, 22, 22, 10, 10, 95, 20, 20, 12, 18, 6, 30, 28, 28),
}

# Default plate thicknesses of a standard width (before the length's additions):
# ejector retainer plate, ejector plate, bottom clamp plate, top clamp plate (large gate and
# hot runner; other gates), runner stripper plate, space block height, width and clearance,
# stripper plate, support plate, clamp width.
PLATE_COLUMNS = "erp ep bp tp tp_pp rsp sb sbw sbc str sp clamp".split()
PLATE_TABLE = {
    150: (12, 15, 20, 20, 20, 20, 50, 28, 2, 20, 25, 25),
    180: (13, 15, 20, 20, 20, 20, 60, 33, 2, 20, 25, 25),
    200: (15, 20, 25, 25, 25, 25, 70, 38, 2, 25, 30, 25),
    230: (15, 20, 25, 25, 25, 25, 70, 43, 2, 25, 30, 25),
    250: (15, 20, 25, 25, 25, 25, 80, 47, 2, 25, 30, 25),
    270: (15, 20, 25, 25, 25, 25, 80, 53, 2, 25, 30, 25),
    300: (20, 25, 30, 30, 30, 30, 90, 58, 2, 30, 35, 30),
}

GUIDE_PIN_DIAMETERS = [12, 16, 20, 25, 30, 35]
RETURN_PIN_DIAMETERS = [10, 12, 15, 20]
EGP_DIAMETERS = [12, 16, 20, 25]
SUPPORT_PIN_DIAMETERS = [16, 20, 25, 30, 35]
SHOULDER_BOLT_DIAMETERS = [10, 12, 16, 20, 25]
SHOULDER_BOLT_SUPPLIERS = ["HASCO", "LKM"]

# Guide bush wall thickness by pin diameter: the bush's outer diameter, and with it the
# centre sleeve, is the pin diameter plus twice the wall.
BUSH_WALL = {12: 4, 16: 4.5, 20: 5, 25: 5, 30: 6, 35: 6.5}
# Return pin screw (the screw that holds a return pin) by return pin diameter.
RETURN_PIN_SCREW = {10: 5, 12: 6, 15: 8, 20: 10}


def num(v):
    """A number as the catalogue writes it: no decimals when it is whole."""
    if isinstance(v, float) and v.is_integer():
        v = int(v)
    return str(v)


def f0(v):
    """'%0.0f' as the system formats positions (round half to even, like printf)."""
    return "%.0f" % v


# ---------------------------------------------------------------------------
# Writing.
# ---------------------------------------------------------------------------

written = set()


def write_bytes(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    written.add(os.path.normpath(path))


def write_lines(path, lines):
    write_bytes(path, "".join(line + "\r\n" for line in lines).encode("utf-8"))


def write_series(path, values):
    write_lines(path, ["# " + num(v) for v in values])


def write_values(path, rows):
    """A catalogue file of one value per line, each followed by two blanks and its meaning."""
    write_lines(path, ["%s  %s" % (num(v), text) for v, text in rows])


def clean(folder):
    """Removes the files of a generated folder that this run did not write."""
    for base, dirs, files in os.walk(folder, topdown=False):
        for name in files:
            path = os.path.normpath(os.path.join(base, name))
            if path not in written:
                os.remove(path)
        if not os.listdir(base):
            os.rmdir(base)


# ---------------------------------------------------------------------------
# The record's field table, from the add-in's header.
# ---------------------------------------------------------------------------


def record_fields():
    rows = []
    with open(FIELDS_HEADER, encoding="utf-8") as f:
        for line in f:
            m = re.match(r'\s*X\((\d+), (\w+), "([^"]*)"\)', line)
            if m:
                rows.append((int(m.group(1)), m.group(2), m.group(3)))
    assert [r[0] for r in rows] == list(range(1, 336)), "the field table must list lines 1 to 335"
    return rows


# ---------------------------------------------------------------------------
# Component parameter files.
# ---------------------------------------------------------------------------


def size_data(width):
    return dict(zip(COLUMNS, SIZE_TABLE[width]))


def cavity_screw_count(length):
    return 4 if length <= 230 else (8 if length <= 350 else 12)


def ejector_screw_count(length):
    return 4 if length <= 270 else 8


def plate_data(width, length):
    p = dict(zip(PLATE_COLUMNS, PLATE_TABLE[width]))
    if length - width >= 100:  # a long mold base takes higher space blocks
        p["sb"] += 10
    return p


def component_param_lines(width, length):
    """The 34 lines of a component parameter file, each value and its meaning. The rows of
    the screw patterns (lines 23 to 26) are Y positions in the vertical layout."""
    s = size_data(width)
    cvy = length / 2 - s["sy"]                       # Y of cavity screws 1-4
    epy = length / 2 - s["epy"]                      # Y of ejector plate screws 1-4
    step = round((length / 2 - epy - 30) * 3 / 7)    # spacing of the further ejector screw rows
    return [
        (s["gp"], "guide pin diameter"),
        (s["gx"], "guide pin X edge distance"),
        (s["gy"], "guide pin Y edge distance"),
        (s["gy_pp"], "guide pin Y edge distance, pin-point gates"),
        (s["rp"], "return pin diameter"),
        (s["rx"], "return pin X edge distance, from the ejector plate edge"),
        (s["ry"], "return pin Y edge distance"),
        (2 if width <= 180 else 4, "number of ejector guide pins"),
        (s["egp"], "ejector guide pin diameter"),
        (s["ex"], "ejector guide pin X edge distance, from the ejector plate edge"),
        (s["ey"], "ejector guide pin Y edge distance"),
        (cavity_screw_count(length), "number of cavity plate screws"),
        (s["scr"], "core and cavity plate screw diameter"),
        (s["sx"], "core and cavity plate screw X edge distance"),
        (s["sy"], "core and cavity plate screw Y edge distance"),
        (s["sbs"], "space block screw diameter"),
        (s["sbx"], "space block screw X edge distance"),
        (s["sby"], "space block screw Y edge distance"),
        (ejector_screw_count(length), "number of ejector plate screws"),
        (s["eps"], "ejector plate screw diameter"),
        (s["epx"], "ejector plate screw X edge distance, inside the space block"),
        (s["epy"], "ejector plate screw Y edge distance"),
        (round(0.6 * cvy), "Y of cavity plate screws 5-8 and core plate screw row 3"),
        (round(0.2 * cvy), "Y of cavity plate screws 9-12 and core plate screw row 5"),
        (round(epy + step), "Y of ejector plate screws 5-8"),
        (round(epy + 2 * step), "Y of ejector plate screws 9-12"),
        (s["eye1"], "eyebolt diameter, A and B plates"),
        (s["eye2"], "eyebolt diameter, clamping plates"),
        (s["eye3"], "eyebolt diameter, ejector plates"),
        (s["pry_w"], "pry slot width"),
        (s["pry_d"], "pry slot depth"),
        (s["sp"], "support pin diameter, pin-point gates"),
        (s["spx"], "support pin X edge distance"),
        (s["spy"], "support pin Y edge distance"),
    ]


# ---------------------------------------------------------------------------
# Component catalogues.
# ---------------------------------------------------------------------------


def lengths_between(candidates, low, high):
    return [v for v in candidates if low <= v <= high]


STANDARD_LENGTHS = [20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 90, 100, 110, 120, 130, 140, 150,
                    160, 170, 180, 200, 220, 250, 280, 300, 350, 400]


def guide_pin_lengths(d):
    return lengths_between(STANDARD_LENGTHS, 2 * d, 10 * d)


def guide_pin_files(folder, d):
    wall = BUSH_WALL[d]
    head_t = {12: 5, 16: 6, 20: 6, 25: 8, 30: 8, 35: 10}[d]
    head_d = d + 5
    bush_od = d + 2 * wall
    edge = {12: (14, 13, 53), 16: (17, 16, 60), 20: (21, 20, 72), 25: (25, 24, 82), 30: (28, 27, 88),
            35: (32, 31, 95)}[d]
    write_values(os.path.join(folder, "%dGuidePinBushData.txt" % d), [
        (d, "guide pin diameter"),
        (head_t, "guide pin head thickness"),
        (head_d, "guide pin head diameter"),
        (round(0.6 * d), "oil groove pitch of the pin"),
        (1.5 if d <= 20 else 2, "lead-in chamfer of the pin"),
        (round(0.8 * d), "fitted length under the pin head"),
        (head_t, "guide bush head thickness"),
        (wall, "guide bush wall thickness"),
        (bush_od + 5, "guide bush head diameter"),
        (1 if d <= 16 else 1.5, "oil groove depth"),
        (round(0.8 * d), "fitted length under the bush head"),
        (edge[0], "default X edge distance"),
        (edge[1], "default Y edge distance, large gate and hot runner"),
        (edge[2], "default Y edge distance, pin-point gates"),
    ])
    write_series(os.path.join(folder, "%dGPLengthSeries.txt" % d), guide_pin_lengths(d))
    write_series(os.path.join(folder, "%dGBushTLengthSeries.txt" % d),
                 lengths_between(STANDARD_LENGTHS, max(20, d), 120))
    write_series(os.path.join(folder, "%dGBushHLengthSeries.txt" % d),
                 lengths_between(STANDARD_LENGTHS, round(1.2 * d), 4 * d))


def step_length_series(folder, d):
    """The step lengths (S2) of a HASCO guide pin or ejector guide pin of a diameter."""
    write_series(os.path.join(folder, "%dGPinS2LengthSeries.txt" % d), lengths_between(STANDARD_LENGTHS, 20, 120))


def return_pin_file(folder, d):
    write_values(os.path.join(folder, "%dReturnPin.txt" % d), [
        (d, "return pin diameter"),
        ({10: 5, 12: 5, 15: 6, 20: 8}[d], "return pin head thickness"),
        (d + 5, "return pin head diameter"),
        (RETURN_PIN_SCREW[d], "diameter of the screw that holds the pin"),
        ({10: 12, 12: 15, 15: 18, 20: 22}[d], "depth of the tapped hole in the pin"),
        (1, "chamfer of the pin end"),
        (0.5, "chamfer of the head"),
    ])


def egp_files(folder, d):
    wall = {12: 3, 16: 4, 20: 4, 25: 5}[d]
    head_t = {12: 5, 16: 6, 20: 6, 25: 8}[d]
    write_values(os.path.join(folder, "%dEGPBushData.txt" % d), [
        (d, "ejector guide pin diameter"),
        (head_t, "ejector guide pin head thickness"),
        (d + 5, "ejector guide pin head diameter"),
        (round(0.6 * d), "oil groove pitch of the pin"),
        (head_t, "ejector guide bush head thickness"),
        (wall, "ejector guide bush wall thickness"),
        (d + 2 * wall + 5, "ejector guide bush head diameter"),
        (1, "chamfer of the bush"),
        (d + 2 * wall, "ejector guide bush outer diameter"),
        (round(1.5 * d), "ejector guide bush length"),
        (1.5, "lead-in chamfer of the pin"),
        (round(0.8 * d), "fitted length under the pin head"),
        (1, "oil groove depth"),
        (2, "relief under the head"),
    ])
    write_series(os.path.join(folder, "%dEGPLengthSeries.txt" % d), lengths_between(STANDARD_LENGTHS, 60, 250))


def support_pin_files(folder, d):
    wall = {16: 5, 20: 5, 25: 6, 30: 6, 35: 7}[d]
    head_t = {16: 8, 20: 8, 25: 10, 30: 10, 35: 12}[d]
    write_values(os.path.join(folder, "%dSPinBushData.txt" % d), [
        (d, "support pin diameter"),
        (head_t, "support pin head thickness"),
        (d + 6, "support pin head diameter"),
        (round(0.6 * d), "oil groove pitch of the pin"),
        (head_t - 2, "support pin bush head thickness"),
        (wall, "support pin bush wall thickness"),
        (d + 2 * wall + 5, "support pin bush head diameter"),
        (d + 2 * wall, "stripper plate bush outer diameter"),
        ({16: 15, 20: 18, 25: 22, 30: 26, 35: 30}[d], "default X edge distance"),
        ({16: 15, 20: 18, 25: 22, 30: 26, 35: 30}[d], "default Y edge distance"),
        ({16: 10, 20: 12, 25: 16, 30: 20, 35: 24}[d], "collar screw diameter"),
        (d + 10, "collar outer diameter"),
        (round(0.6 * d), "thread length at the pin end"),
        (round(0.5 * d), "thread diameter at the pin end"),
        (d + 1, "collar hole diameter in the B plate"),
        (10, "collar thickness"),
        (d, "collar inner diameter"),
        (5, "collar allowance in the core plate stack"),
    ])
    write_series(os.path.join(folder, "%dSPLengthSeries.txt" % d), lengths_between(STANDARD_LENGTHS, 100, 400))
    write_series(os.path.join(folder, "%dSPBushTLengthSeries.txt" % d),
                 lengths_between(STANDARD_LENGTHS, 20, 120))


def center_sleeve_diameters():
    """The outer diameters of the guide bushes (a sleeve fits over the bush), and 54, the
    largest sleeve, whose file serves every larger one."""
    return sorted({int(f0(min(d + 2 * BUSH_WALL[d], 54))) for d in GUIDE_PIN_DIAMETERS} | {54})


def center_sleeve_files(folder, d):
    write_values(os.path.join(folder, "%dCenterSleeveData.txt" % d), [
        (d, "centre sleeve diameter"),
        (d - 12, "inner diameter of the sleeve"),
        (d + 8, "flange diameter"),
        (5 if d <= 30 else 6, "flange thickness"),
    ])
    write_series(os.path.join(folder, "%dCenterSleeveLengthSeries.txt" % d),
                 lengths_between(STANDARD_LENGTHS, 20, 160))


def plate_files(folder, width):
    lengths = LENGTHS[width]
    columns = [plate_data(width, length) for length in lengths]

    def row(key):
        return " ".join(num(c[key]) for c in columns)

    lines = [
        " ".join(num(v) for v in lengths) + "  standard lengths of the width",
        row("erp") + "  ejector retainer plate",
        row("ep") + "  ejector plate",
        row("bp") + "  bottom clamp plate",
        row("tp") + "  top clamp plate, large gate and hot runner",
        row("tp_pp") + "  top clamp plate, pin-point gates",
        row("rsp") + "  runner stripper plate, hot runner",
        row("sb") + "  space block thickness",
        row("sbw") + "  space block width",
        row("sbc") + "  space block clearance",
        row("str") + "  stripper plate",
        row("sp") + "  support plate",
        row("clamp") + "  clamp width",
    ]
    write_lines(os.path.join(folder, "%dPlateDefaultTSeries.txt" % width), lines)
    write_series(os.path.join(folder, "%dABPlateTSeries.txt" % width),
                 lengths_between(STANDARD_LENGTHS, 20, min(150, width // 2)))
    write_series(os.path.join(folder, "%dSBTSeries.txt" % width), [50, 60, 70, 80, 90, 100, 110, 120, 130])


def shoulder_bolt_file(folder, d):
    thread = {10: 8, 12: 10, 16: 12, 20: 16, 25: 20}[d]
    head_d = {10: 16, 12: 18, 16: 24, 20: 30, 25: 36}[d]
    head_t = {10: 10, 12: 12, 16: 16, 20: 20, 25: 24}[d]
    write_values(os.path.join(folder, "%d.txt" % d), [
        (d, "shoulder diameter"),
        (head_t, "head height"),
        (head_d, "head diameter"),
        (d + 1, "diameter of the bolt hole"),
        (round(1.5 * thread), "thread length"),
        (thread, "thread diameter"),
        ({10: 5, 12: 6, 16: 8, 20: 10, 25: 14}[d], "hexagon socket size"),
        (head_t + 5, "length of the sleeve under the head"),
        (round(0.5 * head_t), "socket depth"),
        (head_d + 1, "diameter of the head counterbore"),
        (head_t, "depth of the head counterbore in the top clamp plate"),
        (head_d - 2, "sleeve outer diameter"),
        (head_t + 2, "hole depth in the top clamp plate"),
        (2, "stop washer thickness"),
        (thread + 1, "clearance hole of the thread"),
        (head_d + 2, "counterbore of the stripper plate"),
        (head_t + 3, "counterbore depth of the stripper plate"),
    ])


# ---------------------------------------------------------------------------
# Injection machines.
# ---------------------------------------------------------------------------

MACHINE_LABELS = ["InjectorMachine type", "Clamp Tonnage (kN)", "Toggle Stroke", "Space Between Tie Bars H",
                  "Space Between Tie Bars V", "Max. Mold Height", "Min. Mold Height", "Ejector Stroke",
                  "the Group Number of the Ejector", "Diameter of the Ejector Hole in Center",
                  "Width of the Injector Machine Plate", "Height of the Injector Machine Plate",
                  "Diameter of the Location Ring Hole"]
for _g in range(2, 11):
    MACHINE_LABELS += ["Diameter of the No.%d Group Enjector Hole" % _g,
                       "Dist of No.%d Group Enjector Hole Horizontal Dir" % _g,
                       "Dist of No.%d Group Enjector Hole Vertical Dir" % _g]

# clamp kN, opening stroke, tie bars H x V, max and min mold height, ejector stroke, ejector
# groups, centre ejector hole, platen W x H, locating ring hole
MACHINES = {
    "海天": {
        "MA900": (900, 320, 360, 360, 380, 150, 100, 5, 30, 530, 530, 100),
        "MA1200": (1200, 370, 410, 410, 430, 150, 120, 5, 30, 590, 590, 125),
        "MA1600": (1600, 420, 470, 470, 500, 180, 140, 5, 30, 680, 680, 125),
        "MA2000": (2000, 490, 530, 530, 550, 200, 140, 9, 40, 750, 750, 125),
    },
    "震雄": {
        "JM88": (880, 310, 355, 355, 360, 130, 85, 5, 30, 520, 520, 100),
        "JM128": (1280, 360, 410, 410, 420, 150, 110, 5, 30, 600, 600, 100),
        "JM168": (1680, 420, 460, 460, 480, 170, 130, 5, 35, 670, 670, 125),
        "JM238": (2380, 500, 560, 560, 560, 200, 150, 9, 40, 790, 790, 125),
    },
}
# Horizontal and vertical distance of the ejector hole groups 2 to 10 from the centre.
GROUP_LAYOUT = [(100, 0), (0, 100), (100, 100), (200, 0), (0, 200), (200, 100), (100, 200), (200, 200), (300, 0)]


def machine_bytes(machine_type, values):
    slots = [machine_type] + [num(v) for v in values]
    groups = values[7]
    for g in range(2, 11):
        if g <= groups:
            h, v = GROUP_LAYOUT[g - 2]
            slots += ["25", num(h), num(v)]
        else:
            slots += ["", "", ""]
    data = bytearray(4000)
    for i, (label, value) in enumerate(zip(MACHINE_LABELS, slots)):
        lb, vb = label.encode("utf-8"), value.encode("utf-8")
        assert len(lb) <= 50 and len(vb) <= 20
        data[100 * i:100 * i + len(lb)] = lb
        data[100 * i + 50:100 * i + 50 + len(vb)] = vb
    data[3999] = 0x20
    return bytes(data)


# ---------------------------------------------------------------------------
# The default mold base of a new project.
# ---------------------------------------------------------------------------


def series_pick(values, required):
    """PickSeriesValue: the largest entry not above the requirement, the first when all are above."""
    below = [v for v in values if v <= required]
    return below[-1] if below else values[0]


def default_record(fields):
    """LKM, large gate, 250 x 300, type CI (no support plate, no stripper plate), vertical
    space block layout, with the positions and lengths the definition dialog computes for
    that size from the catalogue."""
    W, L = 250, 300
    p = plate_data(W, L)
    line = {n: v for n, (v, _) in enumerate(component_param_lines(W, L), 1)}
    r = {name: "" for _, name, _ in fields}

    def put(name, value):
        assert name in r, name
        r[name] = value if isinstance(value, str) else num(value)

    for name, value in [("MBTYPE", "大水口"), ("MBSUPPLIER", "LKM"), ("GPSUPPLIER", "LKM"), ("MBWIDTH", W),
                        ("MBLENGTH", L), ("MBW", W), ("MBL", L), ("MOLDBASETYPE", "CI"),
                        ("THICKNESS_A", 50), ("THICKNESS_B", 60), ("THICKNESS_SB", p["sb"]),
                        ("WIDTH_SB", p["sbw"]), ("CLEARANCE_SB", p["sbc"]), ("EJPLATE", "YES"),
                        ("SPACEBLOCK", "YES"), ("OFFSETSB1", 0), ("OFFSETSB2", 0),
                        ("THICKNESS_ERP", p["erp"]), ("THICKNESS_EP", p["ep"]), ("THICKNESS_TP", p["tp"]),
                        ("THICKNESS_BP", p["bp"]), ("RSP_OPEN", "NO"), ("THICKNESS_RSP", p["rsp"]),
                        ("CLAMPW_X1", p["clamp"]), ("CLAMPW_X2", p["clamp"]), ("CLAMPW_Y1", 0), ("CLAMPW_Y2", 0),
                        ("CLAMPT_CV", p["tp"]), ("CLAMPT_CR", p["bp"]), ("CLEARANCE", 0),
                        ("SUPPORT_PLT", "NO"), ("THICKNESS_SP", p["sp"]), ("OPEN_SP", "NO"),
                        ("STR_PLT", "NO"), ("THICKNESS_STR", p["str"]), ("STOP_PIN", "YES"),
                        ("THICKNESS_STOPPIN", 5), ("SBLAYOUT", "纵向"), ("OFFSETEP_X1", 0), ("OFFSETEP_X2", 0),
                        ("OFFSETEP_Y1", 0), ("OFFSETEP_Y2", 0), ("CLEARANCE_EP", 0), ("CLEARANCE_TYPE", "0")]:
        put(name, value)

    # Guide pins (lines 1-3 of the component parameter file; LKM: the fourth pin 2 mm in).
    put("DIA_GPIN", line[1])
    put("GPINLOCATION", "Core_Side")
    put("GBUSHTYPE", "Shoulder")
    gpx, gpy = W / 2 - line[2], L / 2 - line[3]
    put("GPX", f0(gpx))
    for i in range(1, 5):
        put("GPX%d" % i, f0(gpx))
        put("GPY%d" % i, f0(gpy if i < 4 else gpy - 2))
    d = line[1]
    put("GPIN_S2", num(series_pick(lengths_between(STANDARD_LENGTHS, 20, 120), 60)))
    put("GPINLENGTH", num(series_pick(guide_pin_lengths(d), 50 + 60 - 5)))
    put("GBUSHLENGTH", num(series_pick(lengths_between(STANDARD_LENGTHS, max(20, d), 120), 50)))

    # Return pins (vertical layout: X from the width).
    a, b = W / 2 - p["sbw"] - p["sbc"], L / 2
    put("DIA_RP", line[5])
    put("QTY_RP", 4)
    put("RP_T", 0)
    put("DIA_RP2", line[5])
    for i in range(1, 7):
        put("RPX%d" % i, f0(a - line[6]))
        put("RPY%d" % i, f0(b - line[7]) if i <= 4 else "0")

    # Ejector guide pins.
    put("EGP", "YES")
    put("EGPSUPPLIER", "LKM")
    put("DIA_EGP", line[9])
    put("QTY_EGP", line[8])
    for i in range(1, 7):
        put("EGPX%d" % i, f0(a - line[10]))
        put("EGPY%d" % i, f0(b - line[11]) if i <= 4 else "0")
    put("EGP_S2", num(series_pick(lengths_between(STANDARD_LENGTHS, 20, 120), p["bp"])))
    n = p["sb"] + p["bp"] + line[9]
    put("EGPLENGTH", num(series_pick(lengths_between(STANDARD_LENGTHS, 60, 250), n)))

    # Core and cavity plate screws.
    put("DIA_CRSCREW", line[13])
    put("DIA_CVSCREW", line[13])
    qty = line[12]
    put("QTY_CVSCREW", qty)
    put("QTY_CRSCREW", qty // 2)
    put("QTY_CRSCREWL", qty // 2)
    put("QTY_CRSCREWR", qty // 2)
    crx, cry = W / 2 - line[14], L / 2 - line[15]
    put("CRSCREWX", f0(crx))
    put("CRSCREWY", f0(cry))
    put("CVSCREWX", f0(crx))
    put("CVSCREWY", f0(cry))
    rows = {1: f0(cry), 2: "-" + f0(cry), 3: num(line[23]), 4: "-" + num(line[23]), 5: num(line[24]),
            6: "-" + num(line[24])}
    for side in "LR":
        for i in range(1, 11):
            put("CRSCREW%sX%d" % (side, i), f0(crx))
            put("CRSCREW%sY%d" % (side, i), rows.get(i, "0"))
    cv_rows = {1: f0(cry), 2: f0(cry), 3: "-" + f0(cry), 4: "-" + f0(cry), 5: num(line[23]), 6: num(line[23]),
               7: "-" + num(line[23]), 8: "-" + num(line[23]), 9: num(line[24]), 10: num(line[24]),
               11: "-" + num(line[24]), 12: "-" + num(line[24])}
    for i in range(1, 21):
        plus = i in (1, 4) or (i >= 5 and i % 2 == 1)
        put("CVSCREWX%d" % i, f0(crx) if plus else "-" + f0(crx))
        put("CVSCREWY%d" % i, cv_rows.get(i, "0"))
    k = 1.0 if line[13] <= 14 else 0.75
    core_need = k * line[13] + p["bp"] + p["sb"]
    core_series = SCREW_LENGTHS[line[13]]
    put("LENGTH_CRSCREW", num(series_pick(core_series, core_need)) if core_need <= core_series[-1]
        else f0(math.floor(core_need / 5) * 5))
    put("LENGTH_CVSCREW", num(series_pick(core_series, k * line[13] + p["tp"])))

    # Space block screws.
    put("DIA_SBSCREW", line[16])
    sbx, sby = W / 2 - line[17], L / 2 - line[18]
    put("SBSCREWX", f0(sbx))
    put("SBSCREWY", f0(sby))
    for i in range(1, 5):
        put("SBSCREWX%d" % i, f0(sbx) if i in (1, 4) else "-" + f0(sbx))
        put("SBSCREWY%d" % i, f0(sby) if i <= 2 else "-" + f0(sby))
    put("LENGTH_SBSCREW", num(series_pick(SCREW_LENGTHS[line[16]], p["bp"] + 0.75 * line[16])))

    # Ejector plate screws.
    put("DIA_EPSCREW", line[20])
    put("QTY_EPSCREW", line[19])
    epx, epy = W / 2 - line[21] - p["sbw"] - p["sbc"], L / 2 - line[22]
    put("EPSCREWX", f0(epx))
    put("EPSCREWY", f0(epy))
    ep_rows = {1: f0(epy), 2: f0(epy), 3: "-" + f0(epy), 4: "-" + f0(epy), 5: num(line[25]), 6: num(line[25]),
               7: "-" + num(line[25]), 8: "-" + num(line[25]), 9: num(line[26]), 10: num(line[26]),
               11: "-" + num(line[26]), 12: "-" + num(line[26])}
    for i in range(1, 21):
        plus = i in (1, 4) or (i >= 5 and i % 2 == 1)
        put("EPSCREWX%d" % i, f0(epx) if plus else "-" + f0(epx))
        put("EPSCREWY%d" % i, ep_rows.get(i, "0"))
    e = p["ep"] + line[20] / 2
    if p["erp"] < e - line[20] - 1:
        e = p["erp"] + p["ep"] - line[20]
    put("LENGTH_EPSCREW", num(series_pick(SCREW_LENGTHS[line[20]], e)))

    # Eyebolts and pry slot.
    for name, n_ in [("DIA_EYEBOLT1", 27), ("DIA_EYEBOLTA", 27), ("DIA_EYEBOLTB", 27), ("DIA_EYEBOLT2", 28),
                     ("DIA_EYEBOLT3", 29), ("W_PRY_SLOT", 30), ("DEPTH_PRY_SLOT", 31)]:
        put(name, line[n_])

    # Support pins: not used by a large gate, kept at the catalogue's values for the size.
    put("DIA_SUPPORTPIN", line[32])
    spx, spy = W / 2 - line[33], L / 2 - line[34]
    put("SPINX", f0(spx))
    for i in range(1, 5):
        put("SPINX%d" % i, f0(spx))
        put("SPINY%d" % i, f0(spy if i < 4 else spy - 2))
    put("LENGTH_SPIN", 200)
    put("SPINBUSH_OFFSET", 0)
    put("SPINBUSH_LENGTH", num(series_pick(lengths_between(STANDARD_LENGTHS, 20, 120), 50)))
    put("SPINBUSH_LENGTH1", num(series_pick(lengths_between(STANDARD_LENGTHS, 20, 120), 60)))
    for name, value in [("STROKE_A", 100), ("STROKE_RSP", 10), ("SPHOLEDP", 20), ("SP_L", 10)]:
        put(name, value)

    # Return pin screws (screw of the return pin's catalogue, through the stripper plate).
    rps = RETURN_PIN_SCREW[line[5]]
    put("LENGTH_RPSCREW", num(series_pick(SCREW_LENGTHS[rps], p["str"] + 0.75 * rps)))
    put("LENGTH_RPSCREW2", r["LENGTH_RPSCREW"])

    # Shoulder bolts (pin-point gates only).
    put("SHDBOLTTYPE", "独立式")
    put("SHDBOLTSUPPLIER", "LKM")
    put("DIA_SHDBOLT", 12)
    put("LENGTH_SHDBOLTA", 100)
    put("LENGTH_SHDBOLTB", "%.1f" % (p["tp"] - 12 - 1))
    for kind in "AB":
        for i in range(1, 5):
            put("SHDBOLT%sX%d" % (kind, i), "0")
            put("SHDBOLT%sY%d" % (kind, i), "0")

    # Centre sleeves: the guide bush's outer diameter (the core side at most 54).
    u = line[1] + 2 * BUSH_WALL[line[1]]
    put("DIA_CENTERSLEEVE1", f0(min(u, 54)))
    put("DIA_CENTERSLEEVE2", f0(u))

    def sleeve_factor(dd):
        return 1.5 if dd <= 20 else 1.2 if dd <= 26 else 1.0 if dd <= 30 else 0.75

    sleeve_series = lengths_between(STANDARD_LENGTHS, 20, 160)
    put("LENGTH_CENTERSLEEVE1", num(series_pick(sleeve_series, sleeve_factor(min(u, 54)) * min(u, 54) + p["bp"])))
    put("LENGTH_CENTERSLEEVE2", num(series_pick(sleeve_series, sleeve_factor(u) * u + p["tp"])))

    # Cavity pocket, injection machine, further values.
    for name, value in [("POCKETX1", 80), ("POCKETX2", 80), ("POCKETY1", 100), ("POCKETY2", 100),
                        ("PKCLEARANCEX", 0), ("PKCLEARANCEY", 0), ("POCKETA", "YES"), ("POCKETDPA", 30),
                        ("POCKETB", "YES"), ("POCKETDPB", 30), ("MBOFFSET_X", 0), ("MBOFFSET_Y", 0),
                        ("INJECTORMSUPPLIER", "海天"), ("INJECTORMTYPE", "MA1600"), ("INJECTORMLOC", "Vertical"),
                        ("CLEARANCE_RP", 0.5), ("SHORT_RP", 0)]:
        put(name, value)
    # Derived heights as the build computes them (no clearance, support plate or added plate).
    h_sb = 60
    put("H_SB", "%.1f" % h_sb)
    put("H_EP", "%.1f" % (60 + p["sb"] - 5 - p["ep"]))
    put("H_BP", "%.1f" % (60 + p["sb"] + p["bp"]))
    for name, value in [("CAV_ADDITION_PLT1", "NO"), ("CAV_ADDPLT1_THICK", 20), ("CAV_ADDITION_PLT2", "NO"),
                        ("CAV_ADDPLT2_THICK", 20), ("CORE_ADDITION_PLT1", "NO"), ("CORE_ADDPLT1_THICK", 20)]:
        put(name, value)

    # Hot-runner guide pins: not used by a large gate.
    put("HRGP", "NO")
    put("DIA_HRGPIN", 16)
    put("HRGPINLOCATION", "Top_Plate")
    put("HRGBUSHTYPE", "Shoulder")
    put("HRGPINLENGTH", 80)
    put("HRGBUSHLENGTH", 25)
    put("HRGPIN_S2", 0)
    for i in range(1, 5):
        put("HRGPX%d" % i, f0(gpx))
        put("HRGPY%d" % i, f0(gpy))

    missing = [name for name, value in r.items() if value == ""]
    assert not missing, "the default mold base leaves fields empty: %s" % missing
    return r


def data_file_lines(fields, record):
    return ["%s%s%s" % (record[name], " " if n in (167, 312) else "  ", desc) for n, name, desc in fields]


# The screw length series of the installation folder (component_info\screw), as far as the
# default mold base needs them.
SCREW_LENGTHS = {}


def read_screw_lengths(install):
    folder = os.path.join(install, "component_info", "screw")
    for name in os.listdir(folder):
        m = re.match(r"(\d+)ScrewLSeries\.txt$", name)
        if m:
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                SCREW_LENGTHS[int(m.group(1))] = [float(x.split()[1]) for x in f if x.startswith("#")]
    for d, values in SCREW_LENGTHS.items():
        SCREW_LENGTHS[d] = [int(v) if v.is_integer() else v for v in values]


# ---------------------------------------------------------------------------


def main():
    install = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "install")
    fields = record_fields()
    read_screw_lengths(install)
    info = os.path.join(install, "moldbase", "moldbase_info")

    for supplier in SUPPLIERS:
        base = os.path.join(info, supplier)
        for gate in GATE_TYPES:
            folder = os.path.join(base, gate)
            write_series(os.path.join(folder, "WidthSeries.txt"), WIDTHS)
            for w in WIDTHS:
                write_series(os.path.join(folder, "%dLSeries.txt" % w), LENGTHS[w])
                for length in LENGTHS[w]:
                    write_values(os.path.join(folder, "模架配件参数", "%d%dComponentParam.txt" % (w, length)),
                                 component_param_lines(w, length))
        gp = os.path.join(base, "导柱导套")
        write_series(os.path.join(gp, "Dia_GuidePinSeries.txt"), GUIDE_PIN_DIAMETERS)
        for d in GUIDE_PIN_DIAMETERS:
            guide_pin_files(gp, d)
        if supplier == "HASCO":  # the step lengths are HASCO's, whatever the supplier
            for d in sorted(set(GUIDE_PIN_DIAMETERS) | set(EGP_DIAMETERS)):
                step_length_series(gp, d)
        rp = os.path.join(base, "回针")
        write_series(os.path.join(rp, "Dia_RPSeries.txt"), RETURN_PIN_DIAMETERS)
        for d in RETURN_PIN_DIAMETERS:
            return_pin_file(rp, d)
        egp = os.path.join(base, "中托边中托司")
        write_series(os.path.join(egp, "Dia_EGPSeries.txt"), EGP_DIAMETERS)
        for d in EGP_DIAMETERS:
            egp_files(egp, d)
        sp = os.path.join(base, "大拉杆")
        write_series(os.path.join(sp, "Dia_SPinSeries.txt"), SUPPORT_PIN_DIAMETERS)
        for d in SUPPORT_PIN_DIAMETERS:
            support_pin_files(sp, d)
        for w in WIDTHS:
            plate_files(os.path.join(base, "模板参数"), w)
        if supplier == "HASCO":
            for d in center_sleeve_diameters():
                center_sleeve_files(os.path.join(base, "定位套"), d)

    write_series(os.path.join(info, "MoldPlateMaterial.txt"), ["S50C", "S55C", "P20", "718H", "2738", "NAK80"])
    write_series(os.path.join(info, "ABPlateMaterial.txt"), ["S50C", "P20", "718H", "2738", "NAK80", "S136"])

    record = default_record(fields)
    write_lines(os.path.join(info, "moldbase_info.txt"), data_file_lines(fields, record))

    saved = os.path.join(install, "moldbase", "UserDFMoldBase")
    write_lines(os.path.join(saved, "示例", "LKM_CI2530.txt"), data_file_lines(fields, record))

    machines = os.path.join(install, "moldbase", "注塑机")
    for supplier, types in MACHINES.items():
        for machine_type, values in types.items():
            write_bytes(os.path.join(machines, supplier, machine_type + ".txt"), machine_bytes(machine_type, values))

    bolts = os.path.join(install, "component_info", "shoulder_bolt")
    for supplier in SHOULDER_BOLT_SUPPLIERS:
        for d in SHOULDER_BOLT_DIAMETERS:
            shoulder_bolt_file(os.path.join(bolts, supplier), d)

    for folder in (info, saved, machines, bolts):
        clean(folder)
    print("wrote %d files" % len(written))


if __name__ == "__main__":
    main()
