"""The plates' dimension tables: every symbol the build's table of a plate sets, with the value
it has in the default mold base the templates are made for, by plate.
"""

import re

from templates_plates import CLAMP, EJ_CLEARANCE, HALF_L, L, PLATE, RP_XY, SB_WIDTH, W
from templates_cavity import PULLER_A_IN_TOP_PLATE
from templates_core import LIMIT_PIN_AT


# ---------------------------------------------------------------------------
# The plates' dimension tables: every symbol the build's table of a plate sets, with the
# value it has in the default mold base the templates are made for (LKM, large gate,
# 250 x 300, type CI: guide pins of 20, return pins of 15, ejector guide pins of 20,
# support pins of 25, screws of 12 on the plates and of 8 on the ejector plates). Positions
# are the sizes of the template's directions: a mirrored screw's X and a Y measured from a
# centre line are given as the formulas give them for that mold base, so that the record's
# positions land on their side. Flags (0 or 0.1) and counts (/ 10) as the default mold base
# has them; the owning feature of an eyebolt row is "EYEBOLT_HOLES", of every other row
# "PLATE". The pocket's rows belong to the plate too: the pry slots and the safety strap's
# threaded holes read them, and a plate whose pocket was taken away keeps them.
# ---------------------------------------------------------------------------

CONFIG6 = 20  # line 6 of the add-in configuration file

GP_XY = [103, 127, 103, 127, 103, 127, 103, 125]
SPIN_XY = [100, 125, 100, 125, 100, 125, 100, 123]
SHDBOLT_XY = [70, 130] * 4

RP56 = [62, 0, 62, 0]
EGP_XY = [32, 130]
# The cavity screws' and core screws' Y from the record (-94 ... 0), measured from the half
# length; the ejector-plate screws' likewise.
CV_Y = [HALF_L - y for y in [94, 94, -94, -94, 31, 31, -31, -31, 19, 19, -19, -19] + [0] * 8]
CR_Y = [HALF_L - y for y in [94, -94, 31, -31, 19, -19, 0, 0, 0, 0]]
EP_Y = [HALF_L - y for y in [116, 116, -116, -116, 39, 39, -39, -39, 23, 23, -23, -23] + [0] * 8]
# Lines of the screw data table for the screws of 12 and of 8: 3 size, 7 clearance hole,
# 8 counterbore, 9 head height, 10 and 11 the tapped hole's run.
SCREW12 = {3: 12, 7: 13.5, 8: 20, 9: 12, 10: 3.5, 11: 6}
SCREW8 = {3: 8, 7: 9, 8: 14, 9: 8, 10: 2.5, 11: 4}
GB = 30  # the guide bush's outer diameter (20 + 2 x 5)
ANGLES = {("b_plate", "d39"), ("bottom_plate", "d25"), ("support_plate", "d37"), ("pallet_plate", "d37"),
          ("stripper_plate", "d25")}


def d(n):
    return n if isinstance(n, str) else "d%d" % n


def run(first, values):
    return [(d(first + i), v) for i, v in enumerate(values)]


def cavity_screw_pairs(first_x):
    rows = []
    for i in range(20):
        rows += [(d(first_x + 3 * i), 101), (d(first_x + 3 * i + 1), CV_Y[i])]
    return rows


def core_screw_order():
    order = [("R", 0), ("L", 0), ("L", 1), ("R", 1)]
    for k in range(2, 10):
        order += [("R", k), ("L", k)]
    return order


def a_plate_rows():
    rows = [(0, 0.1), (1, 0), (2, 0.8), (3, 0), (5, 0.2), (6, 0), (11, L), (12, 0), ("d012", 0), ("d013", 0),
            (13, 50), (14, W), (16, CONFIG6)]
    rows += run(25, GP_XY) + [(35, 50), (36, GB), (33, 6), (34, 35.5), (24, GB), (37, HALF_L), (38, 25.5),
                              (39, SCREW12[11])]
    for i in range(20):
        x = 41 if i == 0 else 46 + 6 * (i - 1)
        gap = 0 if i == 0 else 1
        rows += [(x, 101), (x + 1 + gap, CV_Y[i]), (x + 2 + gap, 12), (x + 4 + gap, 12)]
    rows += [(161, 37)] + run(162, SPIN_XY) + [(170, 8), (171, 42.5), (172, 8), (173, 42.5), (175, 13)]
    rows += run(176, SHDBOLT_XY) + [(185, 20), (186, 13), (187, 30)]
    rows += run(188, [80, 80, 0, 100, 100, 0]) + [(194, 5), (195, 15)]
    rows += [(n, 25) for n in (199, 200, 203, 204, 207, 208, 211, 212)]
    return rows


def top_plate_rows():
    rows = [(0, 0.1), (1, 0.8), (2, 0.1), (3, 0), (4, 0.16), (5, 0.1), (6, 0), (11, HALF_L), (12, 50), (13, 25),
            (14, W / 2 + CLAMP), (15, W / 2 + CLAMP), (16, HALF_L), (18, CONFIG6), (25, HALF_L)]
    rows += [(27, 101), (28, CV_Y[0]), (29, 12), (30, 13.5), (31, 20), (33, 101), (34, CV_Y[1]), (35, 13.5),
             (36, 20)]
    for i in range(3, 21):
        rows += [(22 + 5 * i, 101), (24 + 5 * i, CV_Y[i - 1]), (25 + 5 * i, 13.5), (26 + 5 * i, 20)]
    rows += [(128, 25)] + run(129, SPIN_XY) + [(137, 10), (138, 31.5), (140, 20)] + run(141, [60, 130] * 4)
    rows += [(150, 2), (151, 14), (153, GB)] + run(154, GP_XY)
    rows += [(163, 25), (164, W), (165, L), (166, CONFIG6), (167, 0), (168, 0)]
    rows += list(zip([name for name, _ in PULLER_A_IN_TOP_PLATE], SHDBOLT_XY + [13]))
    return rows


def runner_str_plate_rows():
    rows = [(0, 0.2), (1, 0.8), (2, 0.1), (3, 0.16), (4, 0.1), (5, 0), (6, 0), (7, 0), (8, 0), (11, L),
            (12, 50), (13, 25), (14, W), (22, HALF_L), (15, CONFIG6), (24, 13.5)]
    rows += cavity_screw_pairs(25) + [(85, 37)] + run(86, SPIN_XY) + [(215, 22), (216, 25.5), (95, GB)]
    rows += run(96, GP_XY) + [(104, 25), (109, 20), (111, 11)]
    for n, x in enumerate((107, 113, 119, 125)):
        rows += run(x, SHDBOLT_XY[2 * n:2 * n + 2])
    rows += [(130, 25), (135, 20), (137, 11)]
    for x in (133, 139, 145, 151):
        rows += run(x, [60, 130])
    rows += [(156, 5), (157, 15), (211, 3), (212, 12), (213, 3), (214, 19)]
    return rows


def added_cavity_plate_rows(name):
    hot = name == "hot_runner_plt1"
    rows = [] if hot else [(0, 0.1)]
    rows += [(1, 0.8), (2, 0.1), (3, 0.16), (4, 0)] + ([(5, 0)] if hot else [])
    rows += [(11, L), (12, 50), (13, PLATE[name][3]), (14, W), (23, HALF_L), (16, CONFIG6), (25, 13.5)]
    rows += cavity_screw_pairs(26) + [(86, 16 if hot else 37)] + run(87, GP_XY if hot else SPIN_XY)
    if hot:
        rows += [(160, 6), (161, 25.5)]
    rows += [(96, GB)] + run(97, GP_XY) + [(105, 5), (106, 15)]
    return rows


def b_plate_rows():
    rows = [(0, 0.1), (1, 0), (2, 0), (3, 0.4), (4, 0), (5, 0.4), (6, 0), (7, 0.4), (8, 0.4), (9, 0), (10, 0),
            (11, 0.2), (12, 0.1), (13, L), (14, 0), (15, 60), (16, W), (18, CONFIG6)]
    rows += run(27, GP_XY) + [(37, 50), (38, GB), (35, 6), (36, 35.5), (26, GB), (39, 0)]
    rows += [(42, 16)] + run(43, RP_XY) + [(52, 16)] + run(53, RP56) + [(57, 20)]
    rows += [(n, 20) for n in (62, 67, 72, 77, 82, 87)]
    for x in (60, 70, 65, 75):
        rows += run(x, EGP_XY)
    rows += run(80, [32, 0]) + run(85, [32, 0]) + [(58, 21), (89, HALF_L), (90, SCREW12[11])]
    for i, (side, k) in enumerate(core_screw_order()):
        x = 92 if i == 0 else 97 + 6 * (i - 1)
        gap = 0 if i == 0 else 1
        rows += [(x, 101), (x + 1 + gap, CR_Y[k]), (x + 2 + gap, 12), (x + 4 + gap, 12)]
    for n in range(4):
        rows += run(212 + 6 * n, SPIN_XY[2 * n:2 * n + 2] + [37, 60])
    rows += [(235, 8), (236, 42.5)]
    for n in range(4):
        rows += run(238 + 6 * n, SHDBOLT_XY[2 * n:2 * n + 2] + [13, 65])
    rows += [(261, 30)] + run(262, [80, 80, 0, 100, 100, 0]) + [(268, 5), (269, 15)]
    rows += [(n, 30) for n in (273, 274, 277, 278, 281, 282, 285, 286)]
    return rows


def ejector_layout_rows():
    inner = W / 2 - SB_WIDTH - EJ_CLEARANCE
    rows = [(11, HALF_L), (14, inner), (15, inner), (16, HALF_L), (18, 5), (19, 1)]
    rows += [("Dp_PullerHole", 65), ("Dia_PullerHole", 13)]
    for n in range(4):
        rows += [("PullerHole_X%d" % (n + 1), SHDBOLT_XY[2 * n]), ("PullerHole_Y%d" % (n + 1), SHDBOLT_XY[2 * n + 1])]
    return rows


def erp_rows():
    rows = [(0, 0.4), (1, 0), (2, 0.4), (3, 0.8), (4, 0.1), (5, 0), (6, 0), (12, 100), (13, 15)]
    rows += ejector_layout_rows()
    rows += [(28, 16)] + run(29, RP_XY) + [(37, 6), (38, 20.5), (40, 16)] + run(41, RP56) + [(45, 6), (46, 20.5)]
    rows += [(48, 28), ("LimitPin_X", LIMIT_PIN_AT[0]), ("LimitPin_Y", LIMIT_PIN_AT[1])]
    for x in (49, 54, 51, 56):
        rows += run(x, EGP_XY)
    rows += run(59, [32, 0, 32, 0]) + [(63, HALF_L), (64, 15), (65, 15)]
    for i in range(20):
        b = 66 + 6 * i
        rows += [(b, 62), (b + 2, EP_Y[i]), (b + 3, 8), (b + 5, 8)]
    return rows


def ep_rows():
    rows = [(0, 0), (1, 0.4), (2, 0.8), (3, 0.1), (4, 0), (5, 0), (12, 115), (13, 20)]
    rows += ejector_layout_rows() + [(28, 28)]
    for x in (29, 34, 31, 36):
        rows += run(x, EGP_XY)
    rows += run(42, [32, 0, 32, 0]) + [(38, 6), (39, 33.5), (47, HALF_L), (48, 62), (50, EP_Y[0])]
    rows += run(51, [SCREW8[7], SCREW8[8], SCREW8[9]])
    for i in range(1, 20):
        b = 54 + 5 * (i - 1)
        rows += [(b, 62), (b + 2, EP_Y[i]), (b + 3, SCREW8[7]), (b + 4, SCREW8[8])]
    return rows


def bottom_plate_rows():
    rows = [(0, 0), (1, 0), (2, 0.4), (3, 0.4), (4, 0.4), (5, 0.1), (6, 0.06), (7, 0.1), (8, 0), (9, 0.16),
            (11, HALF_L), (12, 140), (13, 25), (14, W / 2 + CLAMP), (15, W / 2 + CLAMP), (16, HALF_L),
            (18, CONFIG6), (25, 0), (28, 20)]
    for x in (29, 34, 31, 36):
        rows += run(x, EGP_XY)
    rows += run(39, [32, 0, 32, 0]) + [(43, 6), (44, 25.5), (47, HALF_L), (195, 30)] + run(196, GP_XY)
    rows += [(205, 25), (206, W), (207, L), (208, CONFIG6), (209, 0), (210, 0)]
    order = core_screw_order()
    rows += [(49, 101), (50, CR_Y[0])] + run(51, [12, 13.5, 20]) + [(55, 101), (56, CR_Y[0])] + run(57, [13.5, 20])
    for i in range(2, 20):
        b = 59 + 5 * (i - 2)
        rows += [(b, 101), (b + 2, CR_Y[order[i][1]]), (b + 3, 13.5), (b + 4, 20)]
    rows += run(150, [101, 137, 12, 13.5, 20]) + run(156, [101, 137]) + run(161, [101, 137]) + run(166, [101, 137])
    rows += [(n, 13.5) for n in (158, 163, 168)] + [(n, 20) for n in (159, 164, 169)]
    for n in range(4):
        rows += run(171 + 6 * n, SPIN_XY[2 * n:2 * n + 2] + [30, 60])
    return rows


def support_rows(pallet, customer):
    rows = [(0, 0.1), (1, 0.1), (7, 0), (56, 21 if pallet else 30), (2, 0), (3, 0), (4, 0.4)]
    rows += [] if pallet else [(5, 0), (6, 0.4)]
    rows += [(8, 0.4), (9, 0.4), (10, 0.06), (11, 0.065), (12, 0.16)]
    if customer == "QMV" and not pallet:  # the customer's own support plate: the pocket's size
        return rows + [(13, 200), (14, 30), (15, 30), (16, 160)]
    rows += [(13, L), (14, 60), (15, PLATE["pallet_plate" if pallet else "support_plate"][3]), (16, W),
             (18, CONFIG6), (26, 20)] + run(27, GP_XY)
    rows += [] if pallet else [(35, 6), (36, 25.5)]
    rows += [(37, 0), (40, 16)] + run(41, RP_XY) + [(50, 16)] + run(51, RP56) + [(55, 20)]
    if not pallet:
        rows += [(n, 20) for n in (60, 65, 70, 75, 80, 85)]
        for x in (58, 68, 63, 73):
            rows += run(x, EGP_XY)
        rows += run(78, [32, 0]) + run(83, [32, 0])
    rows += [(87, HALF_L), (88, SCREW12[11])]
    for i, (side, k) in enumerate(core_screw_order()):
        b = 89 + 6 * i
        rows += [(b, 101), (b + 2, CR_Y[k]), (b + 3, 12 if pallet else 13.5), (b + 5, 12)]
    for n in range(4):
        rows += run(210 + 6 * n, SPIN_XY[2 * n:2 * n + 2] + [30, 60])
        rows += run(234 + 6 * n, SHDBOLT_XY[2 * n:2 * n + 2] + [13, 65])
    return rows + [(257, 5), (258, 15)]


def stripper_plate_rows():
    rows = [(0, 0.1), (1, 0.16), (2, 0), (13, L), (14, 0), (15, 25), (16, W), (18, CONFIG6), (25, 0), (28, GB)]
    rows += run(29, GP_XY) + [(38, 30)] + run(39, SPIN_XY) + run(48, RP_XY[:2]) + [(50, 8)]
    rows += [(n, 9) for n in (51, 56, 61, 66)] + [(n, 14) for n in (52, 57, 62, 67)]
    rows += run(54, RP_XY[2:4]) + run(59, RP_XY[4:6]) + run(64, RP_XY[6:8]) + [(69, 13)] + run(70, SHDBOLT_XY)
    return rows + [(78, 5), (79, 15)]


def space_block_rows(right):
    s = 0 if right else -5
    across = W / 2
    rows = [(0, 0.1), (1, 0.4), (2, 0.06), (3, 0.065), (4, 0.1), (5, 0.1), (11, 60), (12, 80), (10, HALF_L),
            (13, across), (14, across - SB_WIDTH), (15, HALF_L)]
    if right:
        rows += [(17, CONFIG6), (18, 1)]
    rows += [(24 if right else 19, HALF_L), (26 if right else 21, 13.5)]
    for k in range(10):
        x = (27 if right else 22) + 3 * k
        rows += [(x, 101), (x + 1, CR_Y[k])]
    for x in ((57, 65) if right else (52, 60)):
        rows += run(x, [101, 137, 12, 19.5]) + [(x + 5, 15.5), (x + 6, 12)]
    rows += run(73 + s, [100, 125, 30, 60]) + run(79 + s, [100, 123, 30, 60])
    rows += run(85 + s, [70, 130, 13, 65]) + run(91 + s, [70, 130, 13, 65])
    rows += [(97 + s, GB)] + run(98 + s, [103, 127, 103, 125]) + [(103 + s, 30)] + run(104 + s, [5, 15, 5, 15])
    return rows


PLATE_DIMENSIONS = {
    "a_plate": a_plate_rows,
    "top_plate": top_plate_rows,
    "runner_str_plate": runner_str_plate_rows,
    "cushion_plate": lambda: added_cavity_plate_rows("cushion_plate"),
    "hot_runner_plt1": lambda: added_cavity_plate_rows("hot_runner_plt1"),
    "b_plate": b_plate_rows,
    "erp": erp_rows,
    "ep": ep_rows,
    "bottom_plate": bottom_plate_rows,
    "stripper_plate": stripper_plate_rows,
    "space_block_r": lambda: space_block_rows(True),
    "space_block_l": lambda: space_block_rows(False),
}
EYEBOLT_ROWS = {"a_plate": {5, 199, 200, 203, 204, 207, 208, 211, 212},
                "b_plate": {11, 273, 274, 277, 278, 281, 282, 285, 286}}


def plate_dimensions(name, customer):
    """The dimension rows of a plate's template for a customer: (symbol, value, owning
    feature[, kind])."""
    if name in ("support_plate", "pallet_plate"):
        table = support_rows(name == "pallet_plate", customer)
    else:
        table = PLATE_DIMENSIONS[name]()
    rows = []
    for symbol, value in table:
        symbol = d(symbol)
        number = int(symbol[1:]) if re.fullmatch(r"d(0|[1-9][0-9]*)", symbol) else None  # not "d012"
        owner = "PLATE"
        if number in EYEBOLT_ROWS.get(name, ()):
            owner = "EYEBOLT_HOLES"
        rows.append((symbol, value, owner, "angular" if (name, symbol) in ANGLES else None))
    return rows
