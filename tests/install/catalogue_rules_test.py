#!/usr/bin/env python3
"""The catalogue data of the installation folder keeps the rules a maker's data sheet keeps:
a counterbore is wider than the head it takes, a clearance hole wider than its thread, a flat
ejector pin's shank holds its blade's diagonal, a sprue bushing's screws stand in its flange
clear of its nozzle's seat,
a die spring's compression limit is at most its load class's and some spring's bore clears
every return pin offered, a puller bolt is the ISO 7379 screw of its thread and an eyebolt the
DIN 580 one, as high as its collar and its eye, and every size a list offers, or a mold base
keeps from its component parameter file, has its files.

Each family of parts is one table test: it reads every row of the family in install/ and
expects no finding, then reads the fixture folder beside this file (catalogue_rules/), whose
rows break each rule once, and expects exactly those rows to be named. A finding names the
file, the row (a screw column "M10", a bolt or pin file) and the rule.

Usage: catalogue_rules_test.py  (exit status 0 when every test passes)
"""

import math
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
INSTALL = os.path.join(os.path.dirname(os.path.dirname(HERE)), "install")
FIXTURE = os.path.join(HERE, "catalogue_rules")

INFO = "component_info"
MOLDBASE = os.path.join("moldbase", "moldbase_info")

# JIS B 5012 (die springs), its table of load classes: the largest deflection of a class, as a
# fraction of the free length.
JIS_B5012_MAX_DEFLECTION = {"extra light": 0.50, "light": 0.40, "medium": 0.32, "heavy": 0.24}
# The load class of each supplier's load series.
LOAD_CLASSES = {("MISUMI", "SWF"): "extra light", ("MISUMI", "SWL"): "light", ("MISUMI", "SWM"): "medium",
                ("MISUMI", "SWH"): "heavy", ("DME", "LD"): "light", ("DME", "MD"): "medium", ("DME", "HD"): "heavy"}
# ISO 7379 hexagon socket head shoulder screws, its table of dimensions by thread: the head's
# diameter dk and height k, the thread's length l2 and the socket s.
ISO_7379_BY_THREAD = {8: (16, 7, 13, 5), 10: (18, 9, 16, 6), 12: (24, 11, 18, 8), 16: (30, 14, 22, 10),
                      20: (36, 16, 27, 12)}
# DIN 580 collar eyebolts, its table of dimensions by thread (M24 to M36 from DIN 582's rings):
# the eye's bore d2, the collar's diameter d4 and height k, the height h over the bearing face,
# the ring's section e, the thread's length l (None: not in the table) and the eye's outer
# diameter d3.
DIN_580_BY_THREAD = {12: (30, 30, 12, 53, 10, 20.5, 54), 16: (35, 35, 14, 62, 12, 27, 63),
                     20: (40, 40, 16, 71, 14, 30, 72), 24: (50, 50, 20, 90, None, None, 90),
                     30: (65, 60, 24, 109, None, None, 108), 36: (75, 70, 28, 128, None, None, 126)}
# The return pin the return-spring dialog shows without an injector model; its spring's guide
# rod is the spring's bore less 1 mm, the clearance a spring's bore keeps round its pin.
DIALOG_RETURN_PIN = 25
SPRING_BORE_CLEARANCE = 1
# The pin catalogues of a guide supplier's folders: the diameter list, the files of a diameter
# (diameter + ending), and the line of the component parameter file that names the diameter
# a mold base of any plate supplier keeps when it takes this supplier's guide components.
PIN_FOLDERS = [
    ("导柱导套", "Dia_GuidePinSeries.txt", ["GuidePinBushData.txt", "GPLengthSeries.txt"], 1),
    ("回针", "Dia_RPSeries.txt", ["ReturnPin.txt"], 5),
    ("中托边中托司", "Dia_EGPSeries.txt", ["EGPBushData.txt", "EGPLengthSeries.txt"], 9),
    ("大拉杆", "Dia_SPinSeries.txt", ["SPinBushData.txt", "SPLengthSeries.txt", "SPBushTLengthSeries.txt"], 32),
]


# ---------------------------------------------------------------------------
# Reading.
# ---------------------------------------------------------------------------


def lines_of(path):
    with open(path, encoding="utf-8") as f:
        return [line.split() for line in f.read().splitlines()]


def values(path):
    """A catalogue file of one value a line: field 1 of each line."""
    return [fields[0] if fields else "" for fields in lines_of(path)]


def numbers(path):
    return [float(v) for v in values(path)]


def series(path):
    """A series file: the values of its "# value" lines."""
    return [fields[1] for fields in lines_of(path) if len(fields) > 1 and fields[0] == "#"]


def columns(path):
    """A screw data file: one column per size, the sizes on line 1; size -> the column's
    numbers, line n at index n - 1."""
    rows = lines_of(path)
    return {size: [float(row[k]) for row in rows] for k, size in enumerate(rows[0])}


def files_below(root, *parts):
    """The files below a folder, relative to root, sorted."""
    found = []
    for base, _, names in os.walk(os.path.join(root, *parts)):
        found += [os.path.relpath(os.path.join(base, n), root) for n in names]
    return sorted(found)


def rel(root, path):
    return os.path.relpath(path, root).replace(os.sep, "/")


class Findings:
    def __init__(self, root):
        self.root = root
        self.found = []

    def check(self, ok, path, row, rule):
        if not ok:
            self.found.append((rel(self.root, path) if os.path.isabs(path) else path.replace(os.sep, "/"), row, rule))


# ---------------------------------------------------------------------------
# The families' rules.
# ---------------------------------------------------------------------------


def screws(root):
    """Cap screws (ScrewData.txt: 3 thread, 5 head, 6 socket depth, 7 clearance hole, 8
    counterbore, 9 head height), countersunk screws (flatscrew_Data.txt: 3 thread, 4 head, 7
    clearance hole, 8 countersink) and spring washers (springwasher_Data.txt: 2 thread, 3
    bore). A tapped hole is named by its thread, "M10"."""
    f = Findings(root)
    folder = os.path.join(root, INFO, "screw")
    cap = os.path.join(folder, "ScrewData.txt")
    for size, c in columns(cap).items():
        f.check(c[7] > c[4], cap, "M" + size, "counterbore wider than the head")
        f.check(c[6] > c[2], cap, "M" + size, "clearance hole wider than the thread")
        f.check(c[5] < c[8], cap, "M" + size, "socket shallower than the head")
    flat = os.path.join(folder, "flat_screw", "flatscrew_Data.txt")
    for size, c in columns(flat).items():
        f.check(c[7] > c[3], flat, "M" + size, "countersink wider than the head")
        f.check(c[6] > c[2], flat, "M" + size, "clearance hole wider than the thread")
    washers = os.path.join(folder, "spring_washer", "springwasher_Data.txt")
    for size, c in columns(washers).items():
        f.check(c[2] > c[1], washers, "M" + size, "washer bore wider than the thread")
    return f.found


def puller_bolts(root):
    """Shoulder (puller) bolts: 1 shoulder, 2 head height, 3 head diameter, 4 bolt hole, 5
    thread length, 6 thread, 7 socket, 9 socket depth; bolt B: 10 shoulder, 12 head diameter,
    13 the head's seat in the top clamp plate, 15 thread (bolt A's threaded hole in the runner
    stripper plate too), 16 the shoulder's seat in the runner stripper plate. Each supplier's
    bolt is the ISO 7379 screw of its thread."""
    f = Findings(root)
    for name in files_below(root, INFO, "shoulder_bolt"):
        path = os.path.join(root, name)
        v = numbers(path)
        row = os.path.basename(name)
        f.check(v[2] > v[0] and v[11] > v[9], path, row, "head wider than the shoulder")
        f.check(v[12] > v[11] and v[15] > v[9], path, row, "seats wider than bolt B's head and shoulder")
        f.check(v[3] > v[0], path, row, "bolt hole wider than the shoulder")
        f.check(v[14] == v[5] and v[14] < v[9], path, row, "bolt B's thread the bolt's, inside its shoulder")
        f.check(v[8] < v[1], path, row, "socket shallower than the head")
        iso = ISO_7379_BY_THREAD.get(v[5])
        f.check(iso == (v[2], v[1], v[4], v[6]), path, row, "head, thread and socket as ISO 7379")
    return f.found


def flat_ejector_pins(root):
    """Flat ejector pins: 1 shank, 2 blade width a, 3 blade thickness b, 4 head diameter."""
    f = Findings(root)
    for name in files_below(root, INFO, "ejector_pins"):
        parts = name.split(os.sep)
        if parts[-3] != "FaltEJP" or parts[-1] != "EjectorData.txt":
            continue
        path = os.path.join(root, name)
        v = numbers(path)
        row = parts[-2]
        f.check(v[0] >= math.hypot(v[1], v[2]), path, row, "shank holds the blade's diagonal")
        f.check(v[3] > v[0], path, row, "head wider than the shank")
    return f.found


NOZZLE_SEAT_RADIUS = math.sqrt(5 * (2 * 12 - 5))
SEAT_WALL = 1.5


def sprue_bushings(root):
    """Sprue bushings: 4 shank d, 5 head D, 7 stepped head D1, 8 its height H1, 9 pitch
    circle P, 10 screw count, 11 screw size M. The bushing carries its screws whatever its
    type: their heads in their counterbores (the cap screw's of the screw data, wider than the
    head) stand inside the flange (D1 where the head is stepped, else D) with a rim left round
    them, their threads outside the shank, and the counterbores leave steel (SEAT_WALL) to the
    nozzle's spherical seat, which the rows leave as the bushing model has it (SR 12, 5 deep:
    NOZZLE_SEAT_RADIUS across the head's face)."""
    f = Findings(root)
    seats = {size: c[7] for size, c in columns(os.path.join(root, INFO, "screw", "ScrewData.txt")).items()}
    for name in files_below(root, INFO, "sprue_bushing"):
        path = os.path.join(root, name)
        v = values(path)
        d, big, d1, h1, p, count, m = (float(x) for x in v[3:5] + v[6:11])
        row = "/".join(name.split(os.sep)[-2:])
        flange = max(big, d1) if h1 > 0 else big
        size = v[10]
        f.check(size in seats, path, row, "screw size in the screw data")
        if count > 0 and size in seats:
            f.check(p / 2 + seats[size] / 2 < flange / 2, path, row, "screw heads within the flange")
            f.check(p / 2 - m / 2 >= d / 2, path, row, "screw threads outside the shank")
            f.check(p / 2 - seats[size] / 2 - NOZZLE_SEAT_RADIUS >= SEAT_WALL, path, row,
                    "screw counterbores clear of the nozzle's seat")
    return f.found


def springs(root):
    """Die springs: each load series' limit compression ratio (line 4 of Compress_Ratio.txt)
    at most its JIS B 5012 load class's, its rated ratios (lines 1 to 3, for 300000, 500000
    and 1000000 strokes) at most the limit and not rising with the life; each spring's bore
    (line 2 of SpringData.txt) inside its outer diameter (line 1), and its hole (line 5)
    round it; and for every return pin a supplier's list offers (and the dialog's pin without
    an injector model) a spring whose bore clears it by the guide rod's millimetre."""
    f = Findings(root)
    bores = []
    for name in files_below(root, INFO, "spring"):
        path = os.path.join(root, name)
        parts = name.split(os.sep)
        if parts[-1] == "Compress_Ratio.txt":
            supplier, load_series = parts[-3], parts[-2]
            r30, r50, r100, limit = numbers(path)[:4]
            row = supplier + " " + load_series
            load_class = LOAD_CLASSES.get((supplier, load_series))
            f.check(load_class is not None, path, row, "load series of a known load class")
            if load_class is not None:
                f.check(limit <= JIS_B5012_MAX_DEFLECTION[load_class], path, row, "limit within its load class's")
            f.check(max(r30, r50, r100) <= limit and r30 >= r50 >= r100, path, row, "rated ratios within the limit")
        elif parts[-1] == "SpringData.txt":
            outer, inner, _, _, hole = numbers(path)[:5]
            row = "/".join(parts[-4:-1])
            f.check(inner < outer < hole, path, row, "bore inside the spring and the spring inside its hole")
            bores.append(inner)
    pins = {DIALOG_RETURN_PIN}
    for supplier in series(os.path.join(root, MOLDBASE, "moldbase_supplier.txt")):
        pins |= {float(d) for d in series(os.path.join(root, MOLDBASE, supplier, "回针", "Dia_RPSeries.txt"))}
    for pin in sorted(pins):
        f.check(any(bore >= pin + SPRING_BORE_CLEARANCE for bore in bores), os.path.join(INFO, "spring"),
                "return pin %g" % pin, "a spring's bore above the pin")
    return f.found


def eyebolts(root):
    """Eyebolts: 1 thread, 2 collar diameter, 3 eye bore, 4 thread length, 5 collar height, 6
    ring section, 7 the eye's outer diameter, 8 the overall height over the bearing face: DIN
    580's where its table gives them. Every diameter of the
    diameter list, which the plate dialogs offer, and of the component parameter files' A and
    B plates (line 27), whose eyebolt parts the build sizes, has its data file."""
    f = Findings(root)
    folder = os.path.join(root, INFO, "eyebolt")
    listed = set(series(os.path.join(folder, "eyeblotDiaSeries.txt")))
    for name in files_below(root, MOLDBASE):
        if name.endswith("ComponentParam.txt"):
            listed.add(values(os.path.join(root, name))[26])
    for d in sorted(listed, key=float):
        f.check(os.path.exists(os.path.join(folder, "eyeblot%sData.txt" % d)), os.path.join(folder,
                "eyeblot%sData.txt" % d), "M" + d, "a data file for every eyebolt diameter")
    for name in files_below(root, INFO, "eyebolt"):
        if not name.endswith("Data.txt"):
            continue
        path = os.path.join(root, name)
        v = numbers(path)
        row = "M%g" % v[0]
        din = DIN_580_BY_THREAD.get(v[0])
        f.check(din is not None and (v[2], v[1], v[4], v[7]) == din[:4] and din[4] in (None, v[5]) and
                din[5] in (None, v[3]), path, row, "as DIN 580")
        f.check(din is not None and v[6] == din[6], path, row, "the eye's outer diameter DIN 580's d3")
    return f.found


def space_blocks(root):
    """Space blocks: the height a plate thickness file gives a size (line 8, a field for each
    standard length of the width) is one the supplier makes, a step of its list of space block
    heights for the width."""
    f = Findings(root)
    for name in files_below(root, MOLDBASE):
        if not name.endswith("PlateDefaultTSeries.txt"):
            continue
        path = os.path.join(root, name)
        rows = lines_of(path)
        if len(rows) < 8:
            continue
        steps = series(path.replace("PlateDefaultTSeries.txt", "SBTSeries.txt"))
        lengths = [v for v in rows[0] if v.replace(".", "", 1).isdigit()]
        for length, height in zip(lengths, rows[7]):
            f.check(height in steps, path, length, "space blocks of a height the supplier makes")
    return f.found


def pin_files(root):
    """Guide pins, return pins, ejector guide pins and support pins: every diameter a
    supplier's list offers has its files, and so has, in every supplier's folders, every
    diameter of every component parameter file (the guide supplier's folders serve a mold base
    of any plate supplier)."""
    f = Findings(root)
    suppliers = series(os.path.join(root, MOLDBASE, "moldbase_supplier.txt"))
    kept = {}  # pin folder -> the diameters the component parameter files name
    for name in files_below(root, MOLDBASE):
        if name.endswith("ComponentParam.txt"):
            v = values(os.path.join(root, name))
            for folder, _, _, line in PIN_FOLDERS:
                kept.setdefault(folder, set()).add(v[line - 1])
    for supplier in suppliers:
        for folder, listing, endings, _ in PIN_FOLDERS:
            base = os.path.join(root, MOLDBASE, supplier, folder)
            offered = series(os.path.join(base, listing))
            for d, why in [(d, "a file for every diameter the list offers") for d in offered] + \
                          [(d, "a file for every diameter a mold base keeps") for d in sorted(kept.get(folder, ()))]:
                for ending in endings:
                    path = os.path.join(base, d + ending)
                    f.check(os.path.exists(path), path, d, why)
    return f.found


# ---------------------------------------------------------------------------
# The tests.
# ---------------------------------------------------------------------------

B = "component_info/"
M = "moldbase/moldbase_info/"


class CatalogueRules(unittest.TestCase):
    def family(self, rules, expected):
        self.assertEqual(rules(INSTALL), [], "install/ breaks a rule")
        found = sorted(rules(FIXTURE))
        self.assertEqual(found, sorted(expected), "the fixture's bad rows, each once")

    def test_screws(self):
        self.family(screws, [
            (B + "screw/ScrewData.txt", "M10", "counterbore wider than the head"),
            (B + "screw/ScrewData.txt", "M12", "clearance hole wider than the thread"),
            (B + "screw/ScrewData.txt", "M16", "socket shallower than the head"),
            (B + "screw/flat_screw/flatscrew_Data.txt", "M8", "countersink wider than the head"),
            (B + "screw/flat_screw/flatscrew_Data.txt", "M10", "clearance hole wider than the thread"),
            (B + "screw/spring_washer/springwasher_Data.txt", "M10", "washer bore wider than the thread"),
        ])

    def test_puller_bolts(self):
        self.family(puller_bolts, [
            (B + "shoulder_bolt/LKM/10.txt", "10.txt", "head wider than the shoulder"),
            (B + "shoulder_bolt/LKM/12.txt", "12.txt", "seats wider than bolt B's head and shoulder"),
            (B + "shoulder_bolt/LKM/16.txt", "16.txt", "bolt hole wider than the shoulder"),
            (B + "shoulder_bolt/LKM/20.txt", "20.txt", "bolt B's thread the bolt's, inside its shoulder"),
            (B + "shoulder_bolt/LKM/25.txt", "25.txt", "socket shallower than the head"),
            (B + "shoulder_bolt/HASCO/10.txt", "10.txt", "head, thread and socket as ISO 7379"),
        ])

    def test_flat_ejector_pins(self):
        self.family(flat_ejector_pins, [
            (B + "ejector_pins/HASCO/FaltEJP/4x1/EjectorData.txt", "4x1", "shank holds the blade's diagonal"),
            (B + "ejector_pins/HASCO/FaltEJP/8x2/EjectorData.txt", "8x2", "head wider than the shank"),
        ])

    def test_sprue_bushings(self):
        self.family(sprue_bushings, [
            (B + "sprue_bushing/HASCO/A型/12.txt", "A型/12.txt", "screw heads within the flange"),
            (B + "sprue_bushing/HASCO/A型/12.txt", "A型/12.txt", "screw counterbores clear of the nozzle's seat"),
            (B + "sprue_bushing/LKM/B型/12.txt", "B型/12.txt", "screw counterbores clear of the nozzle's seat"),
            (B + "sprue_bushing/LKM/C型/12.txt", "C型/12.txt", "screw threads outside the shank"),
            (B + "sprue_bushing/LKM/C型/12.txt", "C型/12.txt", "screw counterbores clear of the nozzle's seat"),
            (B + "sprue_bushing/LKM/C型/16.txt", "C型/16.txt", "screw size in the screw data"),
        ])

    def test_springs(self):
        self.family(springs, [
            (B + "spring/MISUMI/SWH/Compress_Ratio.txt", "MISUMI SWH", "limit within its load class's"),
            (B + "spring/MISUMI/SWL/Compress_Ratio.txt", "MISUMI SWL", "rated ratios within the limit"),
            (B + "spring/MISUMI/SWX/Compress_Ratio.txt", "MISUMI SWX", "load series of a known load class"),
            (B + "spring/MISUMI/SWL/12/SpringData.txt", "MISUMI/SWL/12",
             "bore inside the spring and the spring inside its hole"),
            (B + "spring", "return pin 25", "a spring's bore above the pin"),
        ])

    def test_eyebolts(self):
        self.family(eyebolts, [
            (B + "eyebolt/eyeblot16Data.txt", "M16", "a data file for every eyebolt diameter"),
            (B + "eyebolt/eyeblot20Data.txt", "M20", "a data file for every eyebolt diameter"),
            (B + "eyebolt/eyeblot24Data.txt", "M24", "as DIN 580"),
            (B + "eyebolt/eyeblot30Data.txt", "M30", "the eye's outer diameter DIN 580's d3"),
        ])

    def test_space_blocks(self):
        self.family(space_blocks, [
            (M + "HASCO/模板参数/300PlateDefaultTSeries.txt", "450", "space blocks of a height the supplier makes"),
        ])

    def test_pin_files(self):
        self.family(pin_files, [
            (M + "HASCO/回针/15ReturnPin.txt", "15", "a file for every diameter a mold base keeps"),
            (M + "LKM/中托边中托司/24EGPBushData.txt", "24", "a file for every diameter the list offers"),
            (M + "LKM/中托边中托司/24EGPLengthSeries.txt", "24", "a file for every diameter the list offers"),
        ])


if __name__ == "__main__":
    sys.exit(0 if unittest.main(exit=False, verbosity=2).result.wasSuccessful() else 1)
