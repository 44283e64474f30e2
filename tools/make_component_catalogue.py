#!/usr/bin/env python3
"""Write the catalogues of the standard mold components of the installation folder: the
die springs with their compression ratios, the limit pins, the latch lock, the locating
rings, the hydraulic cylinders, the nylon parting locks and the gear modules.

Usage: make_component_catalogue.py [INSTALL_FOLDER]
The default folder is install/ next to this tools/ folder.

Python 3 standard library only. Writes, below the installation folder, component_info/:
  spring/<supplier>/<load series>/Compress_Ratio.txt
                                   the rated compression ratios for 30, 50 and 100 ten
                                   thousand strokes and the limit ratio (fractions)
  spring/<supplier>/<load series>/<outer diameter>/SpringData.txt, LengthSeries.txt
                                   one outer diameter ("12_5" for 12.5): the spring's
                                   outer and inner diameter, pitch, wire height, hole
                                   diameter and its load at 40 % compression; its free
                                   lengths
  limited_pin/<diameter>.txt       a limit pin: its diameter and four values of its model
  latch_locking/Z171_<n>.txt       the latch lock of size n (35 lines, line 35 the size)
  locating_ring/<series>/<Dia>x<T>(Type_<type>[Y]).txt
                                   a locating ring (16 lines; "Y" when it has a horn hole)
  cylinder/<supplier>/HOB-FA/<bore>.txt
                                   a hydraulic cylinder (28 lines, line 1 the bore)
  parting_lock/PL_DiaSeries.txt, <diameter>PLData.txt
                                   the nylon parting locks: the diameters, and 10 values of
                                   each
  Gear/ModulusSeries.txt           the gear modules
  sprue_bushing/<supplier>/<A型|B型|C型>/<d>.txt
                                   a sprue bushing of a type and shank diameter d (12 lines:
                                   type letter, ten times the template's d0, the
                                   anti-rotation pin flag "0" for a pin, φd, φD, H, φD1, H1,
                                   φP, the number and size of the screws, the fillet R)
  wedge/<section>/<length>.txt     an insert wedge (21 lines)
  lock_pin/<head standard>/<d>.txt a runner lock pin (13 lines; lines 8 and 9 its set screw)
  set_screw/m<d>x<length>.txt      a set screw (5 lines)

The return spring models of the mold templates (make_mold_templates.py) carry the supplier,
load series, diameter and length of one spring of this catalogue (RETURN_SPRING of springs.py), the
latch lock template the dimensions of one latch size, the cylinder template those of one
bore: the template generator reads them from the tables here, so that catalogue and models
cannot disagree. The die springs of the spring dialog read the same spring tree.

The suppliers differ as real catalogues do: MISUMI's springs follow the metric outer
diameters with three load series, DME's the inch-derived ones (6.5, 9.5, 12.5 ...) with
lower rated ratios for a long life; the HASCO locating rings are thinner than the LKM ones.
Text files are UTF-8 with CR LF line ends. The catalogue folders are written anew: files the
tables no longer name are removed.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
from catalogue_io import clean, num, write_lines, write_series, write_values, written  # noqa: E402
from springs import SPRING_DIAMETERS, SPRING_SERIES, folder_name, spring_data, spring_lengths  # noqa: E402
from make_slider_catalogue import head_recess  # noqa: E402

# ---------------------------------------------------------------------------
# Limit pins (the die springs are in springs.py).
# ---------------------------------------------------------------------------

LIMIT_PINS = {  # diameter: (thread length, thread size, chamfer, relief diameter)
    12: (8, 6, 3, 5),
    16: (10, 8, 4, 6),
    20: (12, 10, 5, 8),
    25: (15, 12, 6, 10),
    30: (18, 16, 8, 13),
}


def spring_files(info):
    for supplier, series_table in SPRING_SERIES.items():
        for series, (r30, r50, r100, limit, _) in series_table.items():
            base = os.path.join(info, "spring", supplier, series)
            write_values(os.path.join(base, "Compress_Ratio.txt"), [
                (r30, "rated compression ratio for a life of 300000 strokes"),
                (r50, "rated compression ratio for a life of 500000 strokes"),
                (r100, "rated compression ratio for a life of 1000000 strokes"),
                (limit, "limit compression ratio")])
            for outer, _, _ in SPRING_DIAMETERS[supplier]:
                folder = os.path.join(base, folder_name(outer))
                values = spring_data(supplier, series, outer)
                write_values(os.path.join(folder, "SpringData.txt"), zip(values, [
                    "outer diameter", "inner diameter", "pitch", "wire height", "hole diameter",
                    "load at 40% compression (N)"]))
                write_series(os.path.join(folder, "LengthSeries.txt"), spring_lengths(outer))


def limit_pin_files(info):
    for d, (thread_length, thread, chamfer, relief) in sorted(LIMIT_PINS.items()):
        write_values(os.path.join(info, "limited_pin", "%d.txt" % d), [
            (d, "limit pin diameter"), (thread_length, "length of the thread"), (thread, "thread size"),
            (chamfer, "height of the head chamfer"), (relief, "diameter of the thread relief")])


# ---------------------------------------------------------------------------
# The latch lock Z171: sizes 1 to 3, 35 lines each (line 20 is not used).
# ---------------------------------------------------------------------------

LATCH_LINES = [
    ("block dimension", [12, 16, 20]),
    ("latch bar width", [12, 16, 20]),
    ("latch bar height", [20, 25, 30]),
    ("housing depth", [30, 38, 46]),
    ("cover thickness", [8, 10, 12]),
    ("dowel pin diameter", [4, 6, 8]),
    ("length of the first dowel pin", [16, 24, 30]),
    ("screw size", [5, 6, 8]),
    ("length of the first screw", [12, 16, 20]),
    ("latch bar head length", [40, 50, 60]),
    ("slot width", [14, 18, 22]),
    ("hook length", [10, 12, 16]),
    ("largest L1 (mm)", [120, 160, 200]),
    ("screw counterbore depth", [6, 8, 10]),
    ("screw hole offset", [5, 6, 8]),
    ("housing width", [46, 60, 76]),
    ("housing length", [90, 110, 135]),
    ("screw hole spacing", [30, 38, 48]),
    ("dowel hole offset", [12, 15, 18]),
    ("not used", [0, 0, 0]),
    ("cover screw offset", [8, 10, 12]),
    ("cover screw spacing", [35, 45, 55]),
    ("cover window length", [18, 24, 30]),
    ("housing chamfer", [3, 4, 5]),
    ("second bar hook depth", [9, 11, 14]),
    ("second bar head length", [28, 34, 42]),
    ("second bar head width", [12, 16, 20]),
    ("largest L2 (mm)", [150, 200, 250]),
    ("second bar slot width", [8, 10, 12]),
    ("second bar screw diameter", [5, 6, 8]),
    ("second bar ramp length", [6, 8, 10]),
    ("smallest stroke (mm)", [10, 15, 20]),
    ("largest stroke (mm)", [60, 80, 100]),
    ("latching force F (N)", [800, 1500, 2500]),
    ("size number", [1, 2, 3]),
]

# The latch lock template carries the catalogue values of this size, its default stroke and lengths.
LATCH_TEMPLATE = {"size": 2, "stroke": 40}


def latch_values(size):
    """The 35 values of the latch lock file of a size (1 to 3)."""
    return [values[size - 1] for _, values in LATCH_LINES]


def latch_files(info):
    for size in (1, 2, 3):
        write_values(os.path.join(info, "latch_locking", "Z171_%d.txt" % size),
                     [(values[size - 1], text) for text, values in LATCH_LINES])


# ---------------------------------------------------------------------------
# Locating rings: series -> [16 values]; the file name follows from Dia, T, the type and
# the horn hole.
# ---------------------------------------------------------------------------

RING_DESCRIPTIONS = [
    "Type of the Locating Ring(A,B,C,D)", "Locating Ring Type 1", "Locating Ring Type 2", "Locating Ring Type 3",
    "Diamater of the Locating Ring", "Inner Diamater of the Locating Ring", "Thickness of the Locating Ring",
    "Dimension T1", "Dimension P", "Outer Diamater", "Inner Locating Diamater", "Dimension E", "Chamfer",
    "Quantity of the screw", "Diamater of the Screw", "Whether Add the Sharp Y Hole",
]


def ring(kind, dia, bore, t, t1, p, outer, inner, e, c, n, m, horn):
    """The 16 values of a ring: its type letter, the three switches (horn hole; inner step for
    type C; outer spigot for type D), then Dia ... xM and the horn-hole text."""
    return [kind, 1 if horn else 0, 1 if kind == "C" else 0, 1 if kind == "D" else 0,
            dia, bore, t, t1, p, outer, inner, e, c, n, m, "YES" if horn else "NO"]


LOCATING_RINGS = {
    "LKM": [
        ring("A", 100, 36, 15, 5, 85, 60, 36, 10, 1, 2, 6, False),
        ring("A", 100, 36, 15, 5, 85, 60, 36, 10, 1, 2, 6, True),
        ring("A", 120, 36, 15, 5, 100, 70, 36, 10, 1, 2, 8, False),
        ring("C", 100, 36, 20, 6, 85, 60, 50, 10, 1, 2, 6, False),
        ring("C", 120, 40, 20, 6, 100, 70, 60, 12, 1, 3, 8, False),
        ring("D", 120, 40, 20, 10, 100, 90, 40, 12, 1.5, 4, 8, True),
    ],
    "HASCO": [
        ring("B", 100, 35, 8, 4, 80, 60, 35, 8, 0.5, 4, 6, False),
        ring("B", 120, 35, 8, 4, 96, 70, 35, 8, 0.5, 4, 6, True),
        ring("C", 100, 35, 12, 4, 80, 60, 50, 8, 0.5, 4, 6, False),
        ring("D", 120, 40, 12, 8, 96, 90, 40, 10, 1, 6, 8, False),
    ],
}


def ring_file_name(values):
    horn = values[15] != "NO"
    return "%sx%s(Type_%s%s).txt" % (num(values[4]), num(values[6]), values[0], "Y" if horn else "")


def ring_files(info):
    for series, rings in LOCATING_RINGS.items():
        for values in rings:
            write_lines(os.path.join(info, "locating_ring", series, ring_file_name(values)),
                        ["%s  %s" % (num(v), text) for v, text in zip(values, RING_DESCRIPTIONS)])


# ---------------------------------------------------------------------------
# Hydraulic cylinders: the HOB-FA type of the supplier "国产油缸", by bore.
# ---------------------------------------------------------------------------

CYLINDER_SUPPLIER = "国产油缸"
CYLINDER_TYPE = "HOB-FA"
# bore: rod diameter, rod extension when the rod is fully retracted.
CYLINDER_BORES = {40: (22, 20), 50: (28, 22), 63: (35, 25), 80: (45, 30), 100: (56, 35)}
CYLINDER_TEMPLATE_BORE = 63

CYLINDER_LINES = [
    "bore diameter", "rod diameter", "rod thread diameter", "flange width", "rod thread length",
    "tube outer diameter", "rod extension when fully retracted", "head cover length", "rod cover length",
    "flange thickness", "port size", "port offset from the head", "port offset from the rod end",
    "tie rod spacing", "tie rod diameter", "flange bolt hole diameter", "flange bolt spacing",
    "cushion length", "wrench flat width", "head thickness", "rod bush length", "seal groove width",
    "bolt counterbore diameter", "bolt counterbore depth", "rod end chamfer", "guide ring width",
    "piston length", "mounting screw size",
]


def cylinder_values(bore):
    """The 28 values of a cylinder file of the catalogue."""
    rod, retracted = CYLINDER_BORES[bore]
    r = lambda v: round(v * 2) / 2  # noqa: E731  half millimetres
    values = [
        bore, rod, r(rod * 0.7), r(bore * 1.9), r(rod * 0.8), r(bore * 1.25), retracted, r(bore * 0.7 + 10),
        r(bore * 0.8 + 12), r(bore * 0.3 + 6), 3 if bore < 63 else 4, r(bore * 0.25 + 8), r(bore * 0.3 + 8),
        r(bore * 1.1 + 10), r(bore * 0.15 + 4), r(bore * 0.15 + 5), r(bore * 1.5 + 10), r(bore * 0.25),
        r(rod * 0.8), r(bore * 0.3 + 5), r(rod * 0.9), r(bore * 0.08 + 2), r(bore * 0.2 + 6), r(bore * 0.12 + 3),
        1 if rod < 30 else 1.5, r(bore * 0.1 + 3), r(bore * 0.5 + 10), 8 if bore <= 50 else 10 if bore <= 80 else 12,
    ]
    return values


def cylinder_files(info):
    for bore in sorted(CYLINDER_BORES):
        write_values(os.path.join(info, "cylinder", CYLINDER_SUPPLIER, CYLINDER_TYPE, "%d.txt" % bore),
                     zip(cylinder_values(bore), CYLINDER_LINES))


# ---------------------------------------------------------------------------
# Nylon parting locks and gear modules.
# ---------------------------------------------------------------------------

# diameter: the 10 values of its data file.
PARTING_LOCKS = {
    10: [10, 22, 2.5, 16, 4, 6, 5, 4, 1.5, 18],
    13: [13, 26, 3, 19, 5, 8, 5, 4.5, 1.5, 22],
    16: [16, 30, 3, 22, 6, 10, 6, 5, 2, 25],
    20: [20, 36, 3.5, 28, 7, 12, 8, 6, 2, 30],
    25: [25, 42, 4, 34, 8, 16, 10, 8, 2.5, 36],
}
PARTING_LOCK_LINES = ["lock diameter", "lock length", "entry chamfer", "head diameter", "head thickness",
                      "screw diameter", "screw head height", "lock ring width", "lock ring depth",
                      "hole depth in the cavity plate"]

GEAR_MODULES = [0.5, 0.8, 1, 1.25, 1.5, 2, 2.5, 3, 4, 5, 6]


def parting_lock_files(info):
    folder = os.path.join(info, "parting_lock")
    write_series(os.path.join(folder, "PL_DiaSeries.txt"), sorted(PARTING_LOCKS))
    for d, values in sorted(PARTING_LOCKS.items()):
        write_values(os.path.join(folder, "%dPLData.txt" % d), zip(values, PARTING_LOCK_LINES))


def gear_files(info):
    write_series(os.path.join(info, "Gear", "ModulusSeries.txt"), GEAR_MODULES)


# ---------------------------------------------------------------------------
# Sprue bushings: supplier -> type letter -> rows (φd, φD, H, φD1, H1, φP, n, M, R, ten
# times d0, anti-rotation pin). Type A is held by screws on a pitch circle through its head;
# types B (a stepped head) and C (a plain head) by the locating ring over the head and an
# anti-rotation pin, with no screws of their own (n 0), as the bushing dialog shows them (no
# screws for B and C); HASCO's heads are lower and its C type has no pin. The values a type
# does not show stay those of a plain head (φD1 = φD, H1 = H) and of the smallest screws,
# since the bushing takes every value whatever its type and its screw part is sized by xM and
# H.
# The nozzle's spherical seat (SR 12, 5 deep: the bushing model's, which the rows leave as
# they are) opens NOZZLE_SEAT_RADIUS across the head's face, and a screw's counterbore (the
# JIS B 1176 counterbore of an ISO 4762 head, 1.5 M + 2 across, as the bushing model cuts
# it) must keep SPRUE_SCREW_WALL of steel to that seat and to the rim of the head (or of a
# flange) it is cut in: a head of 35 with M5 on a pitch circle of 22, as the rows had, cut its
# counterbores 3.5 mm into the seat. So a type A head is as wide as its screws' circle needs:
# at least 2 x (9.75 + 2 + 1.5 M + 2 + 2) (46 for M5). Each screw's thread keeps 1 mm of
# steel round the bushing's shank. Where the screws stand in a flange over the head (the
# template's bushing), their holes keep clear of the head below it and their tapped holes a
# wall to its seat in the plate. Under each screw's head stands at least half its size of
# steel.
# ---------------------------------------------------------------------------

SPRUE_BUSHING_LINES = ["type (A, B, C)", "ten times the bushing model's d0", "anti-rotation pin (0: with a pin)",
                       "shank diameter d", "head diameter D", "head height H", "stepped head diameter D1",
                       "stepped head height H1", "screw pitch circle P", "number of screws n", "screw size M",
                       "fillet radius R"]

SPRUE_BUSHINGS = {
    "LKM": {
        "A": [(12, 48, 10, 48, 10, 34, 2, 5, 1, 5, False), (16, 50, 12, 50, 12, 36, 2, 5, 1, 5, False),
              (20, 50, 15, 50, 15, 36, 4, 6, 1.5, 6, False), (25, 60, 20, 60, 20, 42, 4, 8, 1.5, 8, False)],
        "B": [(12, 30, 10, 40, 8, 24, 0, 5, 1, 5, True), (16, 35, 12, 45, 10, 28, 0, 5, 1, 5, True),
              (20, 40, 15, 50, 10, 32, 0, 6, 1.5, 6, True)],
        "C": [(12, 32, 15, 32, 15, 20, 0, 5, 1, 5, True), (16, 35, 20, 35, 20, 23, 0, 5, 1, 5, True),
              (20, 42, 20, 42, 20, 28, 0, 6, 1.5, 6, True)],
    },
    "HASCO": {
        "A": [(12, 50, 8, 50, 8, 36, 2, 5, 0.8, 4, False), (18, 52, 10, 52, 10, 38, 4, 6, 1, 5, False),
              (24, 56, 12, 56, 12, 38, 4, 8, 1, 6, False)],
        "B": [(12, 32, 8, 42, 6, 26, 0, 5, 0.8, 4, True), (18, 40, 10, 52, 8, 32, 0, 6, 1, 5, True)],
        "C": [(12, 32, 12, 32, 12, 20, 0, 5, 0.8, 4, False), (18, 40, 16, 40, 16, 26, 0, 6, 1, 5, False)],
    },
}

# The nozzle's seat of the bushing model (SR, its depth T) and its radius at the head's face.
NOZZLE_SEAT = {"radius": 12, "depth": 5}
NOZZLE_SEAT_RADIUS = math.sqrt(NOZZLE_SEAT["depth"] * (2 * NOZZLE_SEAT["radius"] - NOZZLE_SEAT["depth"]))
SPRUE_SCREW_WALL = 1.5


def sprue_screw_faults(d, head, head_height, d1, h1, pitch, n, m, seat=NOZZLE_SEAT_RADIUS):
    """What keeps a sprue bushing's n screws M on the pitch circle `pitch` from standing sound
    in its head (or its flange D1 x H1 at the top): an empty list when nothing does. The
    counterbore as the bushing model cuts it, M deep."""
    if n <= 0:
        return []
    r, cb, hole = pitch / 2, 1.5 * m + 2, (m + 0.6) / 2
    flange = d1 > head and h1 >= m
    rim, depth = (d1, h1) if flange else (head, head_height)
    faults = []
    if r - cb / 2 - seat < SPRUE_SCREW_WALL:
        faults.append("the counterbores keep %.2f to the nozzle's seat (%.2f across the face)"
                      % (r - cb / 2 - seat, 2 * seat))
    if rim / 2 - r - cb / 2 < SPRUE_SCREW_WALL:
        faults.append("the counterbores keep %.2f to the rim of %g" % (rim / 2 - r - cb / 2, rim))
    if depth < 1.5 * m:
        faults.append("%g of steel leaves less than %g under counterbores %g deep" % (depth, m / 2, m))
    if r - m / 2 < d / 2 + 1:
        faults.append("the threads keep %.2f to the shank of %g" % (r - m / 2 - d / 2, d))
    if flange and not (r + hole <= head / 2 - SPRUE_SCREW_WALL or r - m / 2 >= head / 2 + SPRUE_SCREW_WALL):
        faults.append("the holes through the flange meet the head of %g below it" % head)
    return faults


def sprue_bushing_lines(kind, row):
    d, big, h, d1, h1, p, n, m, r, tenth, pin = row
    faults = sprue_screw_faults(d, big, h, d1, h1, p, n, m)
    assert not faults, "sprue bushing %s %s: %s" % (kind, row, "; ".join(faults))
    return [kind, tenth, 0 if pin else 1, d, big, h, d1, h1, p, n, m, r]


def sprue_bushing_files(info):
    for supplier, types in SPRUE_BUSHINGS.items():
        for kind, rows in types.items():
            for row in rows:
                write_values(os.path.join(info, "sprue_bushing", supplier, kind + "型", "%s.txt" % num(row[0])),
                             zip(sprue_bushing_lines(kind, row), SPRUE_BUSHING_LINES))


# ---------------------------------------------------------------------------
# Insert wedges and runner lock pins.
# ---------------------------------------------------------------------------

# Wedge sections ("<width>x<height>" of the block's cross section) and their lengths. Each
# length file holds 21 values, one a line; the screw size (line 6) is a column of the screw
# and spring-washer data, and the counterbore (line 12) is the screw data's for that size.
# Stock sections (line 21 "YES") are the two smaller ones; the largest is made to order and
# has a plain end (line 4 other than "YES").
WEDGE_LINES = ["width across the pocket edge", "height", "length", "end chamfered (YES / NO)", "chamfer",
               "screw size", "screw length", "screw hole depth", "screw hole pitch", "screw hole offset",
               "counterbore depth", "counterbore diameter", "spare", "taper (tenths of a degree)",
               "slot width", "slot depth", "relief width", "relief depth", "step width", "step height",
               "stock part (YES / NO)"]
WEDGE_SECTIONS = {  # section: (width, height, chamfer, screw, stock, lengths)
    "16x20": (16, 20, 1, 6, True, [30, 40, 50]),
    "20x25": (20, 25, 1.5, 8, True, [40, 50, 60, 80]),
    "25x32": (25, 32, 2, 10, False, [50, 60, 80, 100]),
}


def wedge_values(width, height, chamfer, screw, stock, length, counterbore):
    screw_length = {6: 20, 8: 25, 10: 30}[screw] if length < 60 else {6: 25, 8: 30, 10: 35}[screw]
    return [width, height, length, "YES" if stock else "NO", chamfer, screw, screw_length, height - 5,
            length / 2, width / 2, screw * 0.6, counterbore, 0, 30 if stock else 50, width / 4,
            height / 5, 2, 1, width / 2, height / 2, "YES" if stock else "NO"]


def wedge_files(info):
    for section, (width, height, chamfer, screw, stock, lengths) in WEDGE_SECTIONS.items():
        counterbore = head_recess(os.path.dirname(info), False, screw)
        for length in lengths:
            values = wedge_values(width, height, chamfer, screw, stock, length, counterbore)
            write_values(os.path.join(info, "wedge", section, "%d.txt" % length), zip(values, WEDGE_LINES))


# Runner lock pins by head standard and diameter: 13 lines, line 1 the diameter; lines 8
# and 9 name the set screw that holds the pin ("m" + 8 + "x" + 9), a file of set_screw/.
LOCK_PIN_LINES = ["pin diameter", "head diameter", "head thickness", "d5 undercut length", "d6 undercut offset",
                  "d3 undercut diameter", "d4 undercut depth", "set screw diameter", "set screw length",
                  "runner stripper plate hole", "R1 tip radius", "beta tip angle", "d7 tip diameter"]
LOCK_PINS = {
    "正钢": {6: [6, 10, 4, 8, 3, 4.5, 2, 12, 10, 7, 1.5, 10, 4],
             8: [8, 13, 5, 10, 4, 6, 2.5, 16, 14, 9, 2, 10, 5.5],
             10: [10, 15, 5, 12, 5, 7.5, 3, 16, 16, 11, 2.5, 12, 7]},
    "HASCO": {6: [6, 12, 5, 8, 3, 4.5, 2, 12, 12, 7, 1.5, 8, 4],
              8: [8, 14, 5, 10, 4, 6, 2.5, 16, 16, 9, 2, 8, 5.5],
              10: [10, 16, 6, 12, 5, 7.5, 3, 20, 16, 11, 2.5, 8, 7]},
}
# Set screws (headless, hexagon socket): diameter, tapping drill (DIN 336, its table of
# tapping drills for ISO coarse threads), length, socket size (ISO 4026, its table of
# dimensions), socket depth.
SET_SCREW_LINES = ["thread diameter", "tapping drill diameter", "length", "socket size", "socket depth"]
SET_SCREWS = {"m12x10": [12, 10.2, 10, 6, 5], "m12x12": [12, 10.2, 12, 6, 5], "m16x14": [16, 14, 14, 8, 6],
              "m16x16": [16, 14, 16, 8, 6], "m20x16": [20, 17.5, 16, 10, 8]}


def lock_pin_files(info):
    for standard, pins in LOCK_PINS.items():
        for d, values in pins.items():
            write_values(os.path.join(info, "lock_pin", standard, "%d.txt" % d), zip(values, LOCK_PIN_LINES))
    for name, values in SET_SCREWS.items():
        write_values(os.path.join(info, "set_screw", name + ".txt"), zip(values, SET_SCREW_LINES))


def main():
    install = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "install")
    info = os.path.join(install, "component_info")
    spring_files(info)
    limit_pin_files(info)
    latch_files(info)
    ring_files(info)
    cylinder_files(info)
    parting_lock_files(info)
    gear_files(info)
    sprue_bushing_files(info)
    wedge_files(info)
    lock_pin_files(info)
    for folder in ("spring", "limited_pin", "latch_locking", "locating_ring", "cylinder", "parting_lock", "Gear",
                   "sprue_bushing", "wedge", "lock_pin", "set_screw"):
        clean(os.path.join(info, folder))
    print("wrote %d files" % len(written))


if __name__ == "__main__":
    main()
