#!/usr/bin/env python3
"""Write the slider catalogue of the installation folder: the defaults of a new type A slider,
one saved slider design, and the size files of the slider's accessories.

Usage: make_slider_catalogue.py [INSTALL_FOLDER]
The default folder is install/ next to this tools/ folder.

Python 3 standard library only. Writes, below the installation folder:
  component_info/slider/slider_a.txt                 the 121 values of a new slider
  component_info/slider/UserDFSlider/示例/SLA_10060.txt  a saved design (the example session
                                                     saves this very design again)
  component_info/slider/angular_pin_holder/<d>/Type_A.txt ... Type_D.txt
                                                     the holders of each angular pin diameter
                                                     d (10, 12, 16, 20, 25, 30, 40)
  component_info/slider/guide_rail/<W><H>/<L>.txt    the guide rails of each section (width
                                                     and height, 1510 ... 3025) and length
  component_info/slider/locking_block/Type_A ... Type_J/<W>.txt
                                                     the locking blocks of each type by width
  component_info/slider/wear_plate/W<W>L<L>.txt      the wear plates (W40L120.txt ...)
  component_info/slider/adjustment_plate/<W>x<L>.txt the adjustment plates
  component_info/slider/CenterRail/<W>x<L>.txt       the center rails
  component_info/balance_plt/<W>x<L>.txt             the balance plates of the core side

Every file is a per-line value file: value N on line N, two blanks, an English description,
CR LF (UTF-8; the Chinese words of the slider file are its clearance and pin types). Every
value is non-empty and holds no blank, so that a reader taking the first word of a line
gets it whole. Screw sizes are sizes component_info/screw/ScrewData.txt has columns for, and
their lengths entries of the size's length series. The values differ from size to size as a
standard part maker's would: holders, rails and blocks grow with the pin, the section and
the width, and their screws with them.

The accessory placers' files (wear plates, adjustment plates, center rails, balance plates)
give their screw as the placers read it: a diameter the screw data have (5 and 6 for wear
and adjustment plates, 6 to 10 for center rails and balance plates) and its length, the
entry of the diameter's length series (component_info/screw/, flat_screw/ for flat screws)
that the placers would propose for the plate's thickness. Line 7 of a wear or adjustment
plate's file is "NO" for cap screws and "YES" for flat ones.

The folders component_info/slider/ and component_info/balance_plt/ are written anew: files
the tables no longer name are removed.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from catalogue_io import clean, write_lines, written  # noqa: E402
from screws import SCREW_LENGTHS  # noqa: E402

# The slider parameter file: (field, description) of lines 1 to 121, as the add-in writes it.
FIELDS = [
    ("SL_L", "Length of the Slider"), ("SL_W", "Width of the Slider"), ("SL_H1", "Heigh 1 of the Slider"),
    ("SL_H2", "Heigh 2 of the Slider"), ("STROKE", "Stroke of the Slider"),
    ("QTY_AGP", "Quantity of the Angular Pins"), ("DIA_AGP", "Diameter of the Angular Pins"),
    ("AGP_ANGLE", "Angle of the Angular Pins"), ("SL_TAPER_LOC", "Location of the Taper surface"),
    ("AGP_LOC", "Location of the Angular Pins"), ("SL_FLAT_H", "Heigh of the flat surface"),
    ("SL_SAP_H", "Heigh Location of the SAP"), ("AGP1_LOC", "Location of the No1 Angular Pin"),
    ("AGP_DIST", "Dist between the Angular Pins"), ("SL_BOTTOM_ANG", "Angle of the Botton surface"),
    ("SL_SIDE_ANG", "Angle of the Side surfaces"), ("GUIDERAIL_L", "Whether Add  the Left Guide Rail"),
    ("GUIDERAIL_R", "Whether Add  the Right Guide Rail"), ("LOCKING_BLOCK", "Whether Add  the Locking Block"),
    ("AGP_HOLDER", "Whether Add  AGP Holder"), ("AGPIN_TYPE", "Type of the Angular Pins"),
    ("AGPIN_H", "Heigh of the Angular Pins"), ("AGPH_TYPE", "AGP Holder  type 1"), ("AGPH_TYP", "AGP Holder  type 2"),
    ("AGPH_L", "Length of the AGP Holder"), ("AGPH_W", "Width of the AGP Holder"),
    ("AGPH_H1", "Heigh 1 of the AGP Holder"), ("AGPH_H", "Heigh of the AGP Holder"),
    ("AGPH_E", "Location of the AGP in the Holder"), ("AGPH_F", "Location of the Locking Surface in Holder"),
    ("AGPH_N", "Quantity of Screw in the Holder"), ("AGPH_M", "Size of Screw in the Holder"),
    ("AGPH_A1", "Location of Screw Hole 1 in X Dir"), ("AGPH_B1", "Location of Screw Hole 1 in Y Dir"),
    ("AGPH_A2", "Location of Screw Hole 2 in X Dir"), ("AGPH_B2", "Location of Screw Hole 2 in Y Dir"),
    ("AGPH_A3", "Location of Screw Hole 3 in X Dir"), ("AGPH_B3", "Location of Screw Hole 3 in Y Dir"),
    ("AGPH_A4", "Location of Screw Hole 4 in X Dir"), ("AGPH_B4", "Location of Screw Hole 4 in Y Dir"),
    ("AGPH_C1", "Size of the Chamfer 1 in the Holder"), ("AGPH_C2", "Size of the Chamfer 2 in the Holder"),
    ("AGPH_C3", "Size of the Chamfer 3 in the Holder"), ("AGPH_C4", "Size of the Chamfer 4 in the Holder"),
    ("AGPH_ANG1", "Size of the Angle 1 in the Holder"), ("AGPH_ANG2", "Size of the Angle 2 in the Holder"),
    ("LB_TYPE", "Type of the Locking Block"), ("LB_L", "Length of the Locking Block"),
    ("LB_W", "Width of the Locking Block"), ("LB_W1", "Width 1 of the Locking Block"),
    ("LB_H", "Heigh of the Locking Block"), ("LB_H1", "Heigh 1 of the Locking Block"),
    ("LB_H2", "Heigh 2 of the Locking Block"), ("LB_ANGLE", "Angle 1 of the Locking Block"),
    ("LB_ANGLE1", "Angle 2 of the Locking Block"), ("LB_F", "Dimension F of the Locking Block"),
    ("LB_M", "Size of the Locking Block Screw"), ("LB_N", "Quantity of the Locking Block Screw"),
    ("LB_B", "Location of the Locking Block Screw in X Dir"), ("LB_A", "Location of the Locking Block Screw in Y Dir"),
    ("LB_C1", "Size of the Chamfer 1 in Locking Block"), ("LB_C2", "Size of the Chamfer 2 in Locking Block"),
    ("LB_C3", "Size of the Chamfer 3 in Locking Block"), ("LB_C4", "Size of the Chamfer 4 in Locking Block"),
] + [(f.replace("@", side), d.replace("@", name)) for side, name in (("L", "Left"), ("R", "Right")) for f, d in [
    ("GR@_W", "Width of the @ Guide Rail"), ("GR@_H", "Heigh of the @ Guide Rail"),
    ("GR@_L", "Length of the @ Guide Rail"), ("GR@_K", "Guiding Width of the @ Guide Rail"),
    ("GR@BIKONGQ", "Clearance Type in front of the @ Guide Rail"),
    ("GR@BIKONGH", "Clearance Type in back of the @ Guide Rail"),
    ("GR@_DOWELPIN" if side == "L" else "GR@DOWELPIN", "Whether Add Dowel Pin in @ Guide Rail"),
    ("GR@_D", "Diameter of Dowel Pin in @ Guide Rail"), ("GR@_E1", "Location of Dowel Pin 1 in X Dir"),
    ("GR@_F1", "Location of Dowel Pin 1 in Y Dir"), ("GR@_E2", "Location of Dowel Pin 2 in X Dir"),
    ("GR@_F2", "Location of Dowel Pin 2 in Y Dir"), ("GR@_L2", "Length of Dowel Pin in @ Guide Rail"),
    ("GR@_M", "Diameter of Screw in @ Guide Rail"), ("SCREWL_GR@", "Length of Screw in @ Guide Rail"),
    ("GR@_N", "Quantity of Screw in @ Guide Rail"), ("GR@_A1", "Location of Screw 1 in X Dir"),
    ("GR@_B1", "Location of Screw 1 in Y Dir"), ("GR@_A2", "Location of Screw 2 in X Dir"),
    ("GR@_B2", "Location of Screw 2 in Y Dir"), ("GR@_A3", "Location of Screw 3 in X Dir"),
    ("GR@_B3", "Location of Screw 3 in Y Dir"), ("GR@_R1", "Size of R1 in @ Guide Rail"),
    ("GR@_R2", "Size of R2 in @ Guide Rail"), ("GR@_DRW", "Add drawing of the @ Guide Rail"),
    ("GR@_TYPE", "Type of the @ Guide Rail"), ("GR@_H1", "Dimension H1 of the @ Guide Rail")]] + [
    ("GR_H", "Heigh1 of the Right and Left Guide Rail"), ("LB_J", "Dimension J of the Locking Block"),
    ("LB_K", "Dimension K of the Locking Block"),
]
assert len(FIELDS) == 121

PIN_DIAMETERS = [10, 12, 16, 20, 25, 30, 40]
HOLDER_TYPES = "ABCD"
# Rail sections (width, height) and the lengths each is made in.
RAIL_SECTIONS = [((15, 10), [60, 80, 100]), ((20, 12), [80, 100, 125, 150]), ((25, 15), [100, 125, 150, 200]),
                 ((30, 20), [125, 150, 200, 250]), ((30, 25), [150, 200, 250])]
BLOCK_TYPES = ["Type_" + t for t in "ABCDEFGHIJ"]
BLOCK_WIDTHS = {"Type_A": [30, 40, 50, 60], "Type_B": [30, 40, 50, 60], "Type_C": [40, 50, 60],
                "Type_D": [30, 40, 50], "Type_E": [40, 50, 60, 80], "Type_F": [40, 50, 60],
                "Type_G": [50, 60, 80], "Type_H": [30, 40, 50], "Type_I": [40, 50, 60], "Type_J": [50, 60, 80]}
# The standard lengths of cap screws by size (component_info/screw/<M>ScrewLSeries.txt):
# SCREW_LENGTHS of screws.py.


def g(v):
    """A value as the catalogue writes it: whole numbers without a point."""
    v = round(float(v), 2)
    return str(int(v)) if v.is_integer() else ("%g" % v)


def screw_length(size, needed):
    """The longest standard length of the size not above the length needed."""
    lengths = [n for n in SCREW_LENGTHS[size] if n <= needed]
    return lengths[-1] if lengths else SCREW_LENGTHS[size][0]


def values_file(path, rows):
    for v, _ in rows:
        assert v != "" and " " not in str(v), (path, v)
    write_lines(path, ["%s  %s" % (v if isinstance(v, str) else g(v), text.lstrip(" ")) for v, text in rows])


# ---------------------------------------------------------------------------
# The angular pin holders: four types per pin diameter. Types A and C have a locking
# surface, B and D none; A and B are held by two screws, C and D by four.
# ---------------------------------------------------------------------------

def holder(d, kind):
    four = kind in "CD"
    lock = kind in "AC"
    m = 6 if d <= 12 else 8 if d <= 20 else 10 if d <= 30 else 12
    w = 2 * d + 12 + (4 if four else 0)
    l = round(2.5 * d + 20 + (10 if lock else 0))
    h = round(1.5 * d + 8)
    return {"type": kind, "d": d, "lock": "YES" if lock else "NO", "L": l, "W": w, "H": h, "E": round(l * 0.5),
            "F": round(l * 0.75) if lock else 0, "a1": m + 2, "b1": round(w / 2 - m), "b3": round(w / 2 - m) if four
            else 0, "n": 4 if four else 2, "M": m, "C1": 1 if d < 25 else 1.5, "H1": round(h / 3) if lock else 0}


def holder_rows(v):
    return [(v["type"], "  Angular pin holder type"), (v["d"], "  Diameter of the angular pin"),
            (v["lock"], "  Whether Add Locking surface"), (v["L"], "  Length of the AGP holder"),
            (v["W"], "  Width of the AGP holder"), (v["H"], "  Height of the AGP holder"),
            (v["E"], "  Location of the angular pin hole"), (v["F"], "  Location of the locking surface"),
            (v["a1"], "  Location X of the screw hole"), (v["b1"], "  Location Y of the screw hole"),
            (v["b3"], "  Location Y of the second screw hole"), (v["n"], "  Quantity of the screw"),
            (v["M"], "  Diameter of the screw"), (v["C1"], "  Size of the Chamfer"),
            (v["H1"], "  Height of the locking section")]


# ---------------------------------------------------------------------------
# The guide rails: by section and length. Short rails take two screws, longer ones three;
# the screws and dowel pins grow with the section.
# ---------------------------------------------------------------------------

# The step under a rail's lip, where the slider's wing runs, K wide from its inner face (the
# wing's width): the screws and dowel pins stand in the rail's solid part beyond it, in its
# middle across, their heads' counterbores (the head and 1) clear of the step; a third screw
# stands at b3 across, which the slider's values give (DEFAULT_OTHERS: 14.5, clear of the step
# and inside the rail on every section made that long). A screw's head sits in a counterbore
# its height and 1 deep, and the screw reaches twice its size into the plate under the rail:
# the longest standard length up to the rail's height, less the counterbore, and twice the
# size; a dowel pin reaches through the rail and one and a half of its diameter into the plate.
RAIL_STEP = {(15, 10): 3, (20, 12): 6, (25, 15): 8, (30, 20): 6, (30, 25): 6}
SCREW_HEADS = {6: 10, 8: 13, 10: 16}  # ISO 4762 head diameters
DOWEL_LENGTHS = [6, 8, 10, 12, 16, 20, 24, 30, 40, 50, 60]  # ISO 8734 lengths


def dowel_length(needed):
    return [n for n in DOWEL_LENGTHS if n <= needed][-1]


def rail(w, h, length):
    m = 6 if w <= 20 else 8 if w <= 25 else 10
    d = 6 if w <= 20 else 8 if w <= 25 else 10
    k = RAIL_STEP[(w, h)]
    across = k + (w - k) / 2
    assert k + (SCREW_HEADS[m] + 1) / 2 <= across <= w - (SCREW_HEADS[m] + 1) / 2, (w, h)
    return {"W": w, "H": h, "L": length, "n": 2 if length <= 100 else 3, "M": m,
            "L1": screw_length(m, h - (m + 1) + 2 * m), "a1": 15 if length <= 100 else 20, "b1": g(across),
            "f1": g(across), "d": d, "L2": dowel_length(h + 1.5 * d), "R1": 3 if w <= 20 else 5,
            "R2": 2 if w <= 20 else 3, "K": k, "type": "H" if h < 20 else "T", "H1": round(h / 2)}


def rail_rows(v):
    return [(v["W"], "  Width of the Guide Rail"), (v["H"], "  Thickness of the Guide Rail"),
            (v["L"], "  Length of the Guide Rail"), (v["n"], "  Number of the Screw"),
            (v["M"], "  Diamater of the Screw"), (v["L1"], "  the Length of the Screw"),
            (v["a1"], "  location X of the Screw and Dowel Pin"), (v["b1"], "  the location Y of the Screw"),
            (v["f1"], "  the location Y of the Dowel Pin"), (v["d"], "  Diamater of the Dowel Pin"),
            (v["L2"], "  the Length of the Dowel Pin"), (v["R1"], "  Dimension R1"), (v["R2"], "  Dimension R2"),
            (v["K"], "  Dimension K"), (v["type"], "  Type of the Guide Rail"), (v["H1"], "  Dimension H1")]


# ---------------------------------------------------------------------------
# The locking blocks: by type and width. Types D, E, F and I are wedges that stand on the
# slider (their engaged height runs from the block's height), the others heel blocks.
# ---------------------------------------------------------------------------

def block(kind, w):
    wedge = kind in ("Type_D", "Type_E", "Type_F", "Type_I")
    m = 6 if w <= 30 else 8 if w <= 50 else 10
    h = round(w * 0.75)
    return {"type": kind, "W": w, "W1": round(w * 0.5), "H1": round(w * 1.1), "H2": round(w * 0.25) if wedge
            else round(w * 0.3), "a": round(w * 0.3), "b": round(w * 0.25), "E": h, "M": m, "F": round(w * 0.2),
            "J": round(w * 0.2), "K": round(w * 0.15)}


def block_rows(v):
    return [(v["type"], "  Type of the LockingBlock"), (v["W"], "  Width of the Wear Plate"),
            (v["W1"], "  Dimension W1"), (v["H1"], "  Dimension H1"), (v["H2"], "  Dimension H2"),
            (v["a"], "  Dimension a"), (v["b"], "  Dimension b"), (v["E"], "  Dimension E"),
            (v["M"], "  Diameter of the screw"), (v["F"], "  Diameter F"), (v["J"], "  Diameter J"),
            (v["K"], "  Diameter K")]


# ---------------------------------------------------------------------------
# Slider designs.
# ---------------------------------------------------------------------------

# A design is the values a designer ends with in the slider dialog: the defaults file's, a
# holder, a locking block and rails chosen from the catalogue (each accessory dialog taking
# from its file what it takes and keeping the rest), and the body's values typed.

def choose_holder(v, d, kind):
    """The holder dialog's choice of a size: type, locking switch and the sizes of
    the file; a1 for a1 to a4, b1 for b1 and b2, b3 for b3 and b4, C1 for the four chamfers."""
    hv = holder(d, kind)
    v.update({"AGPH_TYPE": hv["type"], "AGPH_TYP": hv["lock"], "AGPH_L": hv["L"], "AGPH_W": hv["W"],
              "AGPH_H": hv["H"], "AGPH_E": hv["E"], "AGPH_F": hv["F"], "AGPH_N": hv["n"], "AGPH_M": hv["M"],
              "AGPH_H1": hv["H1"]})
    for k in range(1, 5):
        v["AGPH_A%d" % k] = hv["a1"]
        v["AGPH_B%d" % k] = hv["b1"] if k <= 2 else hv["b3"]
        v["AGPH_C%d" % k] = hv["C1"]


def choose_block(v, kind, width):
    """The locking block dialog's choice of a type and a width."""
    bv = block(kind, width)
    v.update({"LB_TYPE": str(BLOCK_TYPES.index(kind) + 1), "LB_W": bv["W"], "LB_W1": bv["W1"], "LB_H": bv["E"],
              "LB_H1": bv["H1"], "LB_H2": bv["H2"], "LB_F": bv["F"], "LB_M": bv["M"], "LB_B": bv["b"],
              "LB_A": bv["a"], "LB_J": bv["J"], "LB_K": bv["K"]})


def choose_rail(v, side, section, length):
    """The rail dialog's choice of a section and a length for one side: a1 for the screws'
    and dowel pins' X, b1 for the first two screws' Y, f1 for both dowel pins' Y."""
    rv = rail(section[0], section[1], length)
    g = "GR" + side
    v.update({g + "_W": rv["W"], g + "_H": rv["H"], g + "_L": rv["L"], g + "_N": rv["n"], g + "_M": rv["M"],
              "SCREWL_" + g: rv["L1"], g + "_D": rv["d"], g + "_L2": rv["L2"], g + "_R1": rv["R1"],
              g + "_R2": rv["R2"], g + "_K": rv["K"], g + "_TYPE": rv["type"], g + "_H1": rv["H1"]})
    for name in ("_A1", "_A2", "_A3", "_E1", "_E2"):
        v[g + name] = rv["a1"]
    v[g + "_B1"] = v[g + "_B2"] = rv["b1"]
    v[g + "_F1"] = v[g + "_F2"] = rv["f1"]


# The values no catalogue file holds, as the defaults file gives them.
DEFAULT_OTHERS = {"AGPH_ANG1": 10, "AGPH_ANG2": 10, "LB_L": 60, "LB_ANGLE": 15, "LB_ANGLE1": 15, "LB_N": 2,
                  "LB_C1": 1, "LB_C2": 1, "LB_C3": 1, "LB_C4": 1}
for _side in "LR":
    DEFAULT_OTHERS.update({"GR%sBIKONGQ" % _side: "尖角", "GR%sBIKONGH" % _side: "R位", "GR%s_B3" % _side: 14.5,
                           "GR%s_DRW" % _side: "NO", ("GRL_DOWELPIN" if _side == "L" else "GRRDOWELPIN"): "YES"})


def design(body, pin_dia, holder_type, block_type, block_width, section, rail_length):
    v = dict(DEFAULT_OTHERS, **body)
    v["DIA_AGP"] = pin_dia
    choose_holder(v, pin_dia, holder_type)
    choose_block(v, block_type, block_width)
    for side in "LR":
        choose_rail(v, side, section, rail_length)
    return v


def design_rows(v):
    return [(v[f] if isinstance(v[f], str) else g(v[f]), d) for f, d in FIELDS]


# The defaults of a new slider: 80 x 100, two pins of 16 in a holder of type A, a locking
# block of type A and 40 wide, rails of section 2012 and 100 long on both sides. Each pin has
# a holder of its own, 44 wide across the slider and centred on it: the pins stand 25 either
# side of the middle, 50 apart, so that the holders stand 6 apart and 3 in from the body's
# sides.
DEFAULT_BODY = {"SL_L": 80, "SL_W": 100, "SL_H1": 40, "SL_H2": 30, "STROKE": 15, "QTY_AGP": "2", "AGP_ANGLE": 15,
                "SL_TAPER_LOC": 25, "AGP_LOC": 30, "SL_FLAT_H": 10, "SL_SAP_H": 5, "AGP1_LOC": 25, "AGP_DIST": 50,
                "SL_BOTTOM_ANG": 90, "SL_SIDE_ANG": 3, "GUIDERAIL_L": "YES", "GUIDERAIL_R": "YES",
                "LOCKING_BLOCK": "YES", "AGP_HOLDER": "YES", "AGPIN_TYPE": "带托(Z)", "AGPIN_H": 40, "GR_H": 5}
# The saved design of the example session (examples/slider.tarnis), which saves it again as
# the designer makes it there: a longer slider of 100 x 60 with a stroke of 20, one straight
# pin of 20 in a holder of type C, a locking block of type B and 50 wide, rails of section
# 2515 and 125 long.
EXAMPLE_BODY = dict(DEFAULT_BODY, SL_L=100, SL_W=60, STROKE=20, QTY_AGP="1", AGP_ANGLE=18, AGP_LOC=35, AGP1_LOC=0,
                    AGPIN_TYPE="直身", AGPIN_H=45, GR_H=6)
DESIGNS = [("slider_a.txt", design(DEFAULT_BODY, 16, "A", "Type_A", 40, (20, 12), 100)),
           (os.path.join("UserDFSlider", "示例", "SLA_10060.txt"),
            design(EXAMPLE_BODY, 20, "C", "Type_B", 50, (25, 15), 125))]


# ---------------------------------------------------------------------------
# The slider accessory placers' size files.
# ---------------------------------------------------------------------------

def read_series(install, flat, diameter):
    """The standard lengths of the diameter's series in the installation folder."""
    folder = os.path.join(install, "component_info", "screw", *(["flat_screw"] if flat else []))
    with open(os.path.join(folder, "%dScrewLSeries.txt" % diameter), encoding="utf-8") as f:
        return [float(line.split()[1]) for line in f if line.startswith("#")]


def engagement(d):
    return 1.0 if d <= 6.5 else 0.8 if d <= 8.5 else 0.6


def proposed_length(install, flat, d, t):
    """The length the placers propose: the largest entry of the series not above the length
    required through a plate of thickness t (the first one when all are above it)."""
    required = t + (engagement(d) + 1) * d - 1 if flat else t + engagement(d) * d
    series = read_series(install, flat, d)
    fitting = [v for v in series if v <= required]
    return fitting[-1] if fitting else series[0]


# Wear plates by width and length: thin ones (6) on countersunk screws of 5, the others on
# cap screws of 6; two screws up to a length of 80, four beyond where the width takes two
# rows of heads (plate_rows).
WEAR_PLATES = [(20, 60), (20, 80), (25, 80), (25, 100), (30, 100), (30, 120), (40, 120), (40, 150), (50, 150),
               (50, 200)]
# Adjustment plates: thicker, on cap screws (countersunk ones on the narrowest).
ADJUSTMENT_PLATES = [(30, 60), (30, 80), (40, 80), (40, 100), (50, 100), (50, 120)]
# Center rails by width and length; the four common sizes are stock parts.
CENTER_RAILS = [(16, 80), (16, 100), (20, 100), (20, 120), (25, 120), (25, 150), (30, 150), (30, 200)]
STOCK_RAILS = {(16, 80), (20, 100), (25, 120), (30, 150)}
# Balance plates by width and length.
BALANCE_PLATES = [(25, 50), (30, 60), (40, 80), (50, 100), (60, 120)]


def head_recess(install, flat, d):
    """The diameter of a screw's head recess in the plate: line 8 of the screw data, a cap
    screw's counterbore or a flat screw's countersink, in the column of the diameter."""
    folder = os.path.join(install, "component_info", "screw", *(["flat_screw"] if flat else []))
    with open(os.path.join(folder, "flatscrew_Data.txt" if flat else "ScrewData.txt"), encoding="utf-8") as f:
        lines = [line.split() for line in f]
    return float(lines[7][lines[0].index(g(d))])


def plate_rows(install, w, l, t, flat, d):
    """Two screws across a diagonal up to a length of 80, four beyond: two rows across the
    width, a in from either side, where the plate is wide enough for the two rows' head
    recesses to stand 2 apart and 1.5 in from the sides; a narrower plate keeps two."""
    recess = head_recess(install, flat, d)
    a = min(8 if w <= 25 else 10, math.floor((w - recess - 2) / 2))
    n = 4 if l > 80 and a >= recess / 2 + 1.5 else 2
    if n == 2:
        a = 8 if w <= 25 else 10
    return [(w, "  Width of the Plate"), (l, "  Length of the Plate"), (t, "  Thickness of the Plate"),
            (n, "  Quantity of the Screw (x 10 of the model's d0)"),
            (a, "  Location a of the Screw Holes"),
            (12 if l <= 80 else 15, "  Location b of the Screw Holes"),
            ("YES" if flat else "NO", "  Flat head screws (NO: cap screws)"), (d, "  Diameter of the Screw"),
            (proposed_length(install, flat, d, t), "  Length of the Screw")]


def wear_plate_rows(install, w, l):
    t = 6 if w <= 25 else 8 if w <= 40 else 10
    return plate_rows(install, w, l, t, t == 6, 5 if t == 6 else 6)


def adjustment_plate_rows(install, w, l):
    t = 10 if w <= 40 else 12
    flat = w == 30 and l == 60
    return plate_rows(install, w, l, t, flat, 5 if w == 30 else 6)


def center_rail_rows(install, w, l):
    h = {16: 10, 20: 12, 25: 15, 30: 20}[w]
    d = {16: 6, 20: 8, 25: 8, 30: 10}[w]
    pitch = (l - 30) / 2
    return [(w, "  Width of the Center Rail"), (l, "  Length of the Center Rail"), (h, "  Height of the Center Rail"),
            (round(h / 3), "  Height of the Step"), (15, "  Location of the first Screw Hole"),
            (g(w / 2), "  Location of the Screw Holes across"), (d, "  Diameter of the Screw"),
            (proposed_length(install, False, d, h), "  Length of the Screw"), (15, "  Location of Screw Hole 1"),
            (g(15 + pitch), "  Location of Screw Hole 2"), (l - 15, "  Location of Screw Hole 3"),
            (3 if w <= 20 else 5, "  Radius of the Relief Corners"), (4 if w <= 20 else 6, "  Size of the Lug Corners"),
            ("YES" if (w, l) in STOCK_RAILS else "NO", "  Stock part (YES: STORE V, no drawing)")]


def balance_plate_rows(install, w, l):
    t = {25: 15, 30: 20, 40: 20, 50: 25, 60: 30}[w]
    d = {25: 6, 30: 6, 40: 8, 50: 8, 60: 10}[w]
    return [(w, "  Width of the Balance Plate"), (l, "  Length of the Balance Plate"),
            (t, "  Thickness of the Balance Plate"), (l // 2, "  Pitch of the Screw Holes"),
            (g(w / 2), "  Location of the Screw Holes"), (0.5, "  Clearance of the Pocket"),
            (t - 5, "  Depth of the Pocket"), (d, "  Diameter of the Screw"),
            (proposed_length(install, False, d, t), "  Length of the Screw")]


def main():
    install = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(HERE), "install")
    folder = os.path.join(install, "component_info", "slider")
    for w, l in WEAR_PLATES:
        values_file(os.path.join(folder, "wear_plate", "W%dL%d.txt" % (w, l)), wear_plate_rows(install, w, l))
    for w, l in ADJUSTMENT_PLATES:
        values_file(os.path.join(folder, "adjustment_plate", "%dx%d.txt" % (w, l)), adjustment_plate_rows(install, w, l))
    for w, l in CENTER_RAILS:
        values_file(os.path.join(folder, "CenterRail", "%dx%d.txt" % (w, l)), center_rail_rows(install, w, l))
    balance = os.path.join(install, "component_info", "balance_plt")
    for w, l in BALANCE_PLATES:
        values_file(os.path.join(balance, "%dx%d.txt" % (w, l)), balance_plate_rows(install, w, l))
    clean(balance)
    for name, values in DESIGNS:
        values_file(os.path.join(folder, name), design_rows(values))
    for d in PIN_DIAMETERS:
        for kind in HOLDER_TYPES:
            values_file(os.path.join(folder, "angular_pin_holder", str(d), "Type_%s.txt" % kind),
                        holder_rows(holder(d, kind)))
    for (w, h), lengths in RAIL_SECTIONS:
        for length in lengths:
            values_file(os.path.join(folder, "guide_rail", "%d%d" % (w, h), "%d.txt" % length),
                        rail_rows(rail(w, h, length)))
    for kind in BLOCK_TYPES:
        for w in BLOCK_WIDTHS[kind]:
            values_file(os.path.join(folder, "locking_block", kind, "%d.txt" % w), block_rows(block(kind, w)))
    clean(folder)
    print("wrote %d files" % len(written))


if __name__ == "__main__":
    main()
