"""The template mold base: a 250 x 300 large-gate mold base of type CI, its plate stack along Z
with the parting plane at Z = 0, the plates' sizes and places (PLATE_GEOMETRY), the sizes of
the default mold base that several families read, where the standard parts' families stand
(the corner families and the screw rows), and the eyebolt a half's assembly stands on a
plate.
"""

import re

from templates_model import constrained, drive, num


# ---------------------------------------------------------------------------
# The template mold: a 250 x 300 large-gate mold base of type CI (the default mold base of
# the catalogue), its plate stack along Z with the parting plane at Z = 0, the cavity side
# above it. Every plate model stands in the mold's frame: its body is sized and put in its
# place by the rows the build writes on it (PLATE_GEOMETRY), so that a plate the build adds
# at its sub-assembly's origin lands in the stack.
# ---------------------------------------------------------------------------

W, L = 250, 300
CLAMP = 25           # the clamp plates reach this far beyond the plates on each side (X)
SB_WIDTH = 47        # space block width
EJ_CLEARANCE = 2     # between the ejector plates and the space blocks
STOP_PIN = 5

# Plates: model name, entry of model_name_config.txt, upper plane's name, thickness, folder
# ("customer" or "spare"), drawing template, X and Y size.
PLATES = [
    ("a_plate", 1, "TOP", 50, "customer", True, W, L),
    ("top_plate", 2, "TOP_SURFACE", 25, "customer", True, W + 2 * CLAMP, L),
    ("runner_str_plate", 3, "TOP_SURFACE", 25, "customer", True, W, L),
    ("cushion_plate", 13, "TOP", 20, "spare", False, W, L),
    ("hot_runner_plt1", 14, "TOP", 30, "spare", False, W, L),
    ("b_plate", 5, "top", 60, "customer", True, W, L),
    ("erp", 8, "TOP", 15, "customer", True, W - 2 * (SB_WIDTH + EJ_CLEARANCE), L),
    ("ep", 9, "TOP", 20, "customer", True, W - 2 * (SB_WIDTH + EJ_CLEARANCE), L),
    ("bottom_plate", 12, "TOP_SURFACE", 25, "customer", True, W + 2 * CLAMP, L),
    ("support_plate", 6, "TOP", 30, "customer", True, W, L),
    ("stripper_plate", 7, "TOP", 25, "customer", True, W, L),
    ("space_block_r", 11, "TOP", 80, "customer", True, SB_WIDTH, L),
    ("space_block_l", 10, "TOP", 80, "customer", True, SB_WIDTH, L),
    ("pallet_plate", 15, "TOP", 20, "spare", False, W, L),
]
PLATE = {p[0]: p for p in PLATES}
# The plates whose BOTTOM is their upper face, with the name of their lower face.
SEEN_FROM_PARTING = {"a_plate": "TOP", "top_plate": "TOP_SURFACE"}

# Plate materials of each customer: the A and B plates, every other plate.
MATERIALS = {"common": ("P20", "S50C"), "QMV": ("718H", "S55C"), "export": ("2738", "S50C")}

# Fixed component ids: the plates each template pre-places in its plate sub-assembly, with
# the stored id that records them; "0" for an optional plate that is not there.
CAVITY_PLATES = [("a_plate", 50, None), ("top_plate", 51, "TOP_PLT_ID")]
CAVITY_PLATE_IDS = ["TOP_PLT_ID", "RSP_ID", "CAV_ADDPLT1_ID", "CAV_ADDPLT2_ID"]
CORE_PLATES = [("b_plate", 64, None), ("erp", 65, "ERP_ID"), ("ep", 66, "EP_ID"),
               ("space_block_r", 67, "SBR_ID"), ("space_block_l", 68, "SBL_ID"),
               ("support_plate", 69, "SUPPORT_PLT_ID"), ("bottom_plate", 71, None)]
CORE_PLATE_IDS = ["ERP_ID", "EP_ID", "SBR_ID", "SBL_ID", "SUPPORT_PLT_ID", "STRIPPER_PLT_ID", "CORE_ADDPLT1_ID"]


def has_support_plate(customer):
    """A "QMV" mold always has its support plate (the build keeps it), so its template
    carries one: a plate of its own, under the core pocket in the B plate, not one between
    the B plate and the space blocks."""
    return customer == "QMV"


def core_stack(customer):
    """Z of the upper faces of the core side's plates."""
    t = {p[0]: p[3] for p in PLATES}
    z = {"b_plate": 0}
    sb_top = -t["b_plate"]
    z["space_block_r"] = z["space_block_l"] = sb_top
    z["bottom_plate"] = sb_top - t["space_block_r"]
    z["ep"] = z["bottom_plate"] + STOP_PIN + t["ep"]
    z["erp"] = z["ep"] + t["erp"]
    return z


def cavity_stack():
    t = {p[0]: p[3] for p in PLATES}
    return {"a_plate": t["a_plate"], "top_plate": t["a_plate"] + t["top_plate"]}


# How each plate's rows size and place its body in the mold's frame:
#   ("up", height, thickness): a cavity-side plate from `height` above the parting plane,
#       `thickness` up from there;
#   ("down", depth, thickness): a core-side plate from `depth` below the parting plane,
#       `thickness` down from there;
# then across X and along Y: ("size", s) centred, s wide; ("faces", p, n) from -n to +p (the
# clamp and ejector plates reach out by their own widths on each side); ("span", a, b) from a
# to b and ("span_neg", a, b) from -a to -b (the space blocks, right and left of the centre).
PLATE_GEOMETRY = {
    "a_plate": ("up", "d12", "d13", ("size", "d14"), ("size", "d11")),
    "top_plate": ("up", "d12", "d13", ("faces", "d14", "d15"), ("faces", "d16", "d11")),
    "runner_str_plate": ("up", "d12", "d13", ("size", "d14"), ("size", "d11")),
    "cushion_plate": ("up", "d12", "d13", ("size", "d14"), ("size", "d11")),
    "hot_runner_plt1": ("up", "d12", "d13", ("size", "d14"), ("size", "d11")),
    "b_plate": ("down", "d14", "d15", ("size", "d16"), ("size", "d13")),
    "support_plate": ("down", "d14", "d15", ("size", "d16"), ("size", "d13")),
    "pallet_plate": ("down", "d14", "d15", ("size", "d16"), ("size", "d13")),
    "stripper_plate": ("down", "d14", "d15", ("size", "d16"), ("size", "d13")),
    "erp": ("down", "d12", "d13", ("faces", "d14", "d15"), ("faces", "d16", "d11")),
    "ep": ("down", "d12", "d13", ("faces", "d14", "d15"), ("faces", "d16", "d11")),
    "bottom_plate": ("down", "d12", "d13", ("faces", "d14", "d15"), ("faces", "d16", "d11")),
    "space_block_r": ("down", "d11", "d12", ("span", "d14", "d13"), ("faces", "d15", "d10")),
    "space_block_l": ("down", "d11", "d12", ("span_neg", "d13", "d14"), ("faces", "d15", "d10")),
}

HALF_L = L / 2

RP_XY = [62, 136] * 4
RP_DIAMETER = 15  # the return pins of the default mold base

QUADRANTS = [(1, 1), (-1, 1), (-1, -1), (1, -1)]
# The record's ejector guide pin each copy stands at: two pins take the opposite corners 1 and
# 3, four all corners, six the two on the X axis as well.
EGP_PINS = [1, 3, 2, 4, 5, 6]
# The X sign of screw n's dimension keeps the record's sign for these n, and is turned for
# the others.
X_KEPT = {1, 4} | set(range(5, 21, 2))


def along(sign, axis):
    return ("+" if sign > 0 else "-") + axis


def axis_family(m, prefix, count, first_symbol, xy, order=None, pins=None):
    """Axes prefix + n at the corners (position n = 1 to 4 in the quadrants +X+Y, -X+Y, -X-Y,
    +X-Y; n = 5 on the side of 1, n = 6 on the side of 3, on the X axis), with their X and Y
    dimensions from d<first_symbol> on, in the order of `order` (the copy numbers, default 1
    to count). Axis n stands at position n, or at pins[n - 1] when `pins` is given. Each
    dimension is the distance from the centre, pointing to the axis's corner: a negative
    value puts the axis on the other side."""
    rows = []
    positions = {}
    signs = {}
    for n in range(1, count + 1):
        place = pins[n - 1] if pins else n
        if place <= 4:
            signs[n] = QUADRANTS[place - 1]
            positions[n] = (signs[n][0] * xy[0], signs[n][1] * xy[1])
        else:
            signs[n] = (1, 1) if place % 2 else (-1, -1)
            positions[n] = (signs[n][0] * xy[0], 0)
        m.axis("%s%d" % (prefix, n), positions[n] + (0,))
    s = first_symbol
    for n in order or range(1, count + 1):
        x, y = positions[n]
        name = "%s%d" % (prefix, n)
        rows += [("d%d" % s, abs(x), name, None, drive(name, along(signs[n][0], "x"))),
                 ("d%d" % (s + 1), abs(y), name, None, drive(name, along(signs[n][1], "y")))]
        s += 2
    return rows


def screw_family(m, prefix, count, first_symbol, x, half, edge, kept=X_KEPT, pitch=25):
    """Axes prefix + n in two rows at X = +-x, Y stepping down from the half length; each
    has a signed X dimension and a Y dimension measured from the plane `edge` at the half
    length."""
    rows = []
    for n in range(1, count + 1):
        sign = 1 if n in kept else -1
        y = half - 25 - pitch * ((n - 1) // 2)
        name = "%s%d" % (prefix, n)
        m.axis(name, (sign * x, y, 0))
        s = first_symbol + 2 * (n - 1)
        rows += [("d%d" % s, x, name, None, drive(name, along(sign, "x"))),
                 ("d%d" % (s + 1), half - y, name, None, drive(name, "-y", start=edge))]
    return rows


def eyebolt_on_plate(m, fid, path, rel_path, width, thickness, height, parting, normal, owner):
    """Stands the eyebolt component fid of the half's assembly m in the first eyebolt hole of
    its plate (the plate at `path`, `rel_path` in relations): its seat on the plate's +x side
    face, its thread in the hole, at the hole's height from the parting face (the plate's row
    `height` while the hole stays inside the plate, else the middle of its `thickness`), so
    that it follows the plate's width, thickness and eyebolt size on every base. The plate's
    parting plane `parting` faces the parting line (its normal along z by `normal`); the
    depth of the hole's axis below or above it is the offset of the eyebolt's TOP. The two
    offsets are dimensions of m, owned by its plane `owner`."""
    diameter = "num(EYEBOLT_DIA:%s, 12)" % rel_path
    h, t = "%s:%s" % (height, rel_path), "%s:%s" % (thickness, rel_path)
    m.dims([("d110", W / 2, owner), ("d111", -PLATE["b_plate"][3] / 2 if normal > 0 else
                                        -cavity_stack()["a_plate"] / 2, owner)])
    m.relations += ["d110 = %s:%s / 2" % (width, rel_path),
                    "d111 = -if(%s > %s / 2 + 2 & %s < %s - %s / 2 - 2, %s, %s / 2)" % (
                        h, diameter, h, t, diameter, h, t)]
    constrained(m, fid, [("align_offset", path + ":RIGHT", "RIGHT", "d110"),
                         ("align", path + ":FRONT", "FRONT", None),
                         ("align_offset" if normal > 0 else "mate_offset", path + ":" + parting, "TOP", "d111")])


# The head's counterbore of a puller bolt A, from a row of the shank's clearance (the shank + 1):
# the catalogue's head counterbore, the head + 1 (17, 19, 25, 31 for the shanks of 10, 12, 16,
# 20; 38.5 for the head of 36 on 25); the plates' holes and the core's room for the guide rod's
# spring read it alike.
def puller_a_head(clearance):
    return "max(%s + 6, 1.5 * (%s - 1) + 1)" % (clearance, clearance)


# How deep an eyebolt's tapped hole of a diameter runs into a plate's side face, and its thread:
# as deep as the eyebolt's shank reaches at the least (DIN 580's thread length: 20.5 of M12, 27
# of M16, 30 of M20), the drill on past it.
def eyebolt_thread(diameter):
    return "if(%s <= 16, 1.75 * %s, 1.5 * %s)" % ((diameter,) * 3)


def eyebolt_depth(diameter):
    return "if(%s <= 16, 1.7 * %s, 1.5 * %s) + %s / 2" % ((diameter,) * 4)


# The safety strap's screws (STRAP_SCREW) go into the A and B plates' -y end face, a sixth of
# the plate's width from its middle towards +x: the strap clears the eyebolts and the latches
# on the side faces, the pry slot in the middle of the end, and the screws the return pins and
# guides near the corners: a threaded hole each, drilled at the tap drill past the thread, the
# thread cut at the screw's size (the thread is no material, so that the screw stands in it
# without a clash).
STRAP_SCREW = {"diameter": 5, "head": 8.5, "head_height": 5, "length": 20, "height": 25, "strap": 10,
               "hole": 5.5}


def strap_x(width):
    """How far the strap's screws stand from the middle of the end towards +x for a plate
    `width` wide: a sixth of it. On the narrowest bases (150 wide) the return pins' bores (11
    across) stand 32 or 33 from the middle, where a sixth would put the thread in them, and the
    ejector guide pins' holes (12 across) 10 or 11: the screws stand between, at 21.5, with
    2.5 mm of steel or more to the bores and 2 to the ejector guide pins' holes (blind from
    below; most do not reach the screws). A number's place is a number (the catalogue keeps the
    core screws clear of it), a row's an expression."""
    if isinstance(width, (int, float)):
        return 21.5 if width < 160 else width / 6
    return "if(%s < 160, 21.5, %s / 6)" % (width, width)


STRAP_THREAD = STRAP_SCREW["length"] - STRAP_SCREW["strap"] + 2
# The tap drill runs three millimetres (nearly four pitches of M5) past the thread: one more would
# end it on the side of the core screws' holes, 23 from the end of the plates 250
# wide (their screws at x 40, the strap's at 41.7), a wall of no thickness.
STRAP_DRILL = STRAP_THREAD + 3
# Each plate's rows the holes' height reads: its place and thickness, its length along y, and
# its pocket (whether it is cut, its depth, how far it reaches towards -y); the sign of the
# plate's side of the parting plane.
STRAP_PLATES = {
    "a_plate": {"place": "d12", "thickness": "d13", "length": "d11", "pocket": "d3 == 0", "depth": "d187",
                "reach": "d192 + d193", "side": 1},
    "b_plate": {"place": "d14", "thickness": "d15", "length": "d13", "pocket": "d9 == 0", "depth": "d261",
                "reach": "d266 + d267", "side": -1},
}


def strap_screw_height(name, path=""):
    """How far the strap's screw in plate `name` stands from the parting plane (above it for
    the A plate, below for the B plate), in the plate's rows (each read through `path`, so
    that the top assembly reads them from the plate below it): STRAP_SCREW's height, or half
    the plate where it is thinner, in the steel of the end beside the pocket; where the pocket
    runs so near the end (on the narrow bases) that the drilled hole would break into it, in
    the middle of the steel behind the pocket's floor."""
    rows = {k: re.sub(r"\b(d[0-9]+)\b", r"\1" + path, v) if isinstance(v, str) else v
            for k, v in STRAP_PLATES[name].items()}
    return ("%(place)s + if(%(pocket)s & %(length)s / 2 - (%(reach)s) < %(room)s & %(depth)s < %(thickness)s, "
            "(%(depth)s + %(thickness)s) / 2, min(%(height)s, %(thickness)s / 2))") % dict(
                rows, room=num(STRAP_DRILL + 2), height=num(STRAP_SCREW["height"]))
