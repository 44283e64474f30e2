"""moldbase/spare_model/: the variants, the added plates and the standard part templates, with
the geometry of each standard part and the dimension rows the build's tables set on them.
"""

from templates_model import ORIGIN, Z, drive, part, steel
from templates_plates import PLATES
from templates_core import core_else_asm
from templates_plate_models import PLATE_HOLE_IDS, plate_model
from templates_top import reference_part_asm


# ---------------------------------------------------------------------------
# moldbase\spare_model\: variants, added plates and standard parts.
# ---------------------------------------------------------------------------

# Standard part templates: model, description, part axis, part plane (besides TOP), radius,
# length. The axis and plane are the ones the build aligns with the component assembly's.
STANDARD_PARTS = [
    ("guide_bush01", "Guide_Bush", "A_2", None, 15, 50),
    ("guide_bush02", "Guide_Bush", "A_2", None, 15, 50),
    ("screw_cv", "Screw", "A_1", "DTM1", 6, 40),
    ("support_pin", "Support_Pin", "A_2", None, 12.5, 200),
    ("sp_collar", "Support_Pin_Collar", "A_2", None, 20, 10),
    ("sp_bushing", "Support_Pin_Bushing", "A_2", None, 17, 50),
    ("sp_str_bushing", "Support_Pin_Bushing", "A_2", None, 17, 25),
    ("pullerbolt_a", "Puller_Bolt", "A_2", "END_SURFACE", 8, 100),
    ("pullerbolt_b", "Puller_Bolt", "A_2", "END_SURFACE", 9, 45),
    ("center_sleeve2", "Centre_Sleeve", "A_2", None, 15, 40),
    ("guide_pin_hr", "Guide_Pin", "A_2", None, 8, 80),
    ("guide_bush_hr", "Guide_Bush", "A_2", None, 12, 25),
    ("guide_pin01", "Guide_Pin", "A_2", None, 10, 105),
    ("guide_pin02", "Guide_Pin", "A_2", None, 10, 105),
    ("return_pin1", "Return_Pin", "A_2", None, 7.5, 130),
    ("return_pin2", "Return_Pin", "A_2", None, 7.5, 130),
    ("egp", "Ejector_Guide_Pin", "A_2", None, 10, 130),
    ("egp_bush", "Ejector_Guide_Bush", "A_2", "DTM1", 14, 35),
    ("screw_sb", "Screw", "A_1", "DTM1", 6, 100),
    ("screw_ep", "Screw", "A_1", "DTM1", 4, 25),
    ("screw_rp", "Screw", "A_1", "DTM1", 3, 20),
    ("screw_rp1", "Screw", "A_1", "DTM1", 3, 20),
    ("sp_bushing1", "Support_Pin_Bushing", "A_2", None, 17, 60),
    ("sp_bushing1_02", "Support_Pin_Bushing", "A_2", None, 17, 60),
    ("gp_str_bushing", "Guide_Bush", "A_2", None, 15, 25),
    ("gp_str_bushing02", "Guide_Bush", "A_2", None, 15, 25),
    ("center_sleeve1", "Centre_Sleeve", "A_2", None, 15, 40),
]


# How a standard part's outline runs from the plane it is placed by (its TOP, or DTM1 for a
# screw, at z = 0), in its own frame; the build aligns or mates that plane with a plane of its
# component assembly, so that the outline runs into the plates the part belongs to:
#   ("up", length): from the plane up by the length (return pins from the ejector plate's
#       upper face to the parting face, collars and bushings from their plane into their plate);
#   ("down", length): from the plane down (support pins from the top clamp plate's face);
#   ("screw", head, shank): a socket head screw sunk by its head's height: the head from the
#       plane (the face of the plate that holds it) up by its height, the shank on from there;
#   ("stepped", step, rest): a pin whose step (in the plate that holds it) runs up from the
#       plane and the rest beyond the step's end (ejector guide pins from the mold's bottom);
#   ("guide", mount, shank): the guide pins and bushes, one scheme for both roles: the mount
#       (the pin's step, or the bush) down from the plane, the pin's shank up from it; a relation
#       gives the shank 0 when the part is a bush (its d0 is not 0).
STANDARD_GEOMETRY = {
    "guide_bush01": ("guide", "d8", "d14"), "guide_bush02": ("guide", "d8", "d14"),
    "guide_pin01": ("guide", "d8", "d14"), "guide_pin02": ("guide", "d8", "d14"),
    "screw_cv": ("screw", "d0", "d3"), "screw_sb": ("screw", "d0", "d3"), "screw_ep": ("screw", "d0", "d3"),
    "screw_rp": ("screw", "d0", "d3"), "screw_rp1": ("screw", "d0", "d3"), "screw_cr": ("screw", "d0", "d3"),
    "support_pin": ("down", "d4"), "sp_collar": ("up", "d5"),
    "sp_str_bushing": ("up", "d2"), "pullerbolt_a": ("stop", "d26", "d3", "d5"), "pullerbolt_b": ("puller_b", "d4", "d2", "d8", "d9"),
    "center_sleeve1": ("up", "d2"), "center_sleeve2": ("up", "d2"), "guide_pin_hr": ("down", "d8"),
    "guide_bush_hr": ("down", "d4"), "return_pin1": ("up", "d4"), "return_pin2": ("up", "d4"),
    "egp": ("stepped", "d7", "d10"), "egp_bush": ("span", "d3", "d4"), "sp_bushing1": ("up", "d3"),
    "sp_bushing1_02": ("up", "d3"),
    "sp_bushing": ("flip", "d3", "d1"),
    "gp_str_bushing": ("up", "d2"), "gp_str_bushing02": ("up", "d2"),
}
# The symbol of the guides' shank as a relation gives it (the build writes d14 in both roles).
GUIDE_SHANK = "d90"


# The symbols of the faces that relations set from the rows the build writes.
RELATION_FACES = ("d90", "d91")
# The parts whose footprint is their diameter row, and the symbol a relation gives it across y.
# (A support pin's head, wider than its shank, stands in the cavity side's outer plate.)
SIZED_ACROSS = {"center_sleeve1": "d1", "center_sleeve2": "d1", "support_pin": "d3", "sp_collar": "d3",
                "sp_bushing": "d6", "sp_str_bushing": "d1 + 2 * d3", "sp_bushing1": "d6",
                "sp_bushing1_02": "d6"}
ACROSS_Y = "d92"
ACROSS_X = "d93"  # the width across x where it is worked out from several rows
ACROSS_WIDTHS = {"d1 + 2 * d3": lambda v: v["d1"] + 2 * v["d3"]}


def standard_geometry(m, name, r, rows, body="BODY"):
    """The outline of a standard part, its solid feature named `body`, the drives of its rows
    (symbol -> drive) and the rows its relations drive, after the build's rows: (symbol,
    value, drive). `rows` gives the template's values."""
    value = dict(rows)
    kind, a, *rest = STANDARD_GEOMETRY[name]
    drives = {}
    driven = []
    if kind == "up":
        lo, hi = 0, value[a]
        drives[a] = "+z"
    elif kind == "down":
        lo, hi = -value[a], 0
        drives[a] = "-z"
    elif kind == "span":
        # Through two plates from a face between them: d3 above the plane, d4 below.
        lo, hi = -value[rest[0]], value[a]
        drives[a] = "+z"
        drives[rest[0]] = "-z"
    elif kind == "screw":
        m.plane("HEAD", (0, 0, value[a]), Z)
        lo, hi = 0, value[a] + value[rest[0]]
        drives[a] = drive("HEAD", "+z")
        drives[rest[0]] = {"face": "+z", "along": "+z", "from": "HEAD"}
    elif kind == "stop":
        # A shoulder bolt from its plane, the shoulder's end: the thread (a) up into the plate
        # it is screwed into, the shoulder (rest[0]) down, and the head (rest[1]) under it.
        m.plane("HEAD", (0, 0, -value[rest[0]]), Z)
        lo, hi = -(value[rest[0]] + value[rest[1]]), value[a]
        drives[a] = "+z"
        drives[rest[0]] = drive("HEAD", "-z")
        drives[rest[1]] = {"face": "-z", "along": "-z", "from": "HEAD"}
    elif kind == "puller_b":
        # As "stop" (the thread a, the shoulder rest[0], the head rest[1]), the thread's length
        # a relation's (d90): a, where it is no longer than rest[2] (the independent bolts, a
        # the thread, shortened by a configured extension, of rest[2]); the coaxial bolts' a runs
        # through the runner stripper plate past it, on bolt A's axis, where bolt A is screwed
        # in from below: their thread stands in the plate as long as the head is high.
        thread = RELATION_FACES[0]
        m.plane("HEAD", (0, 0, -value[rest[0]]), Z)
        hi = value[a] if value[a] <= value[rest[2]] else value[rest[1]]
        lo = -(value[rest[0]] + value[rest[1]])
        drives[rest[0]] = drive("HEAD", "-z")
        drives[rest[1]] = {"face": "-z", "along": "-z", "from": "HEAD"}
        m.relations.append("%s = if(%s > %s, %s, %s)" % (thread, a, rest[2], rest[1], a))
        driven.append((thread, hi, "+z"))
    elif kind == "stepped":
        m.plane("STEP", (0, 0, value[a]), Z)
        lo, hi = 0, value[a] + value[rest[0]]
        drives[a] = drive("STEP", "+z")
        drives[rest[0]] = {"face": "+z", "along": "+z", "from": "STEP"}
    elif kind == "flip":
        # Up from its plane, or down from it when the angle (rest[0]) turns it over.
        up, down = RELATION_FACES
        flipped = value[rest[0]] == 180
        lo, hi = (-value[a], 0) if flipped else (0, value[a])
        m.relations += ["%s = if(%s == 180, 0, %s)" % (up, rest[0], a), "%s = if(%s == 180, %s, 0)" % (down, rest[0], a)]
        driven += [(up, hi, "+z"), (down, -lo, "-z")]
    else:  # guide
        shank = value[rest[0]] if value["d0"] == 0 else 0
        lo, hi = -value[a], shank
        drives[a] = "-z"
        m.relations.append("%s = if(d0 == 0, %s, 0)" % (GUIDE_SHANK, rest[0]))
        driven.append((GUIDE_SHANK, hi, "+z"))
    if name in SIZED_ACROSS:
        # The footprint follows the diameter row (across x, and by a relation across y), or
        # the width its rows give (by relations across both).
        across = SIZED_ACROSS[name]
        if across in value:
            width = value[across]
            drives[across] = "x"
        else:
            width = ACROSS_WIDTHS[across](value)
            m.relations.append("%s = %s" % (ACROSS_X, across))
            driven.append((ACROSS_X, width, "x"))
            across = ACROSS_X
        r = width / 2
        m.relations.append("%s = %s" % (ACROSS_Y, across))
        driven.append((ACROSS_Y, width, "y"))
    m.solid(body, (-r, -r, lo), (r, r, hi))
    standard_solid(m, name, body)
    return drives, driven


# The real outline of the standard parts, beside their boxes (which the mold check judges
# them by): heads, flanges, shanks and bores as stepped cylinders along the part's axis from
# the plane it is placed by, every size a row the build writes (its tables say which):
#   guide pins (d0 0): the head (d11 across, d10 high) at the mount's far end d8 below the
#       plane, the mount (d6) up to the plane, the shank (d13) on by d90;
#   guide bushes (d0 not 0): the flange (d11, d10 thick) down from the plane, the body (d6)
#       on to d8, the bore (d13) through;
#   screws: the head (d4 across) from the plane up by its height d0, the shank (d2) on by d3;
#   return pins: the head (d6, d5 high) from the plane up, the shank (d3) on to d4;
#   support pins: the head (d6, d5 high) from the plane down, the shank (d3) on to d4;
#   ejector guide pins: the head (d14, d13 high) from the plane up, the step (d6) on to d7,
#       the shank (d9) on by d10;
#   ejector guide bushes: the head (d6, d5 thick) down from the plane, the body (d1 + 2 d2
#       across) from the foot d4 below the plane up to d3 above it, the bore (d1) through.
# The other parts are the blocks of their outlines.
#   support pins' ends (d13 across) as long as d9, where their collars hold them;
#   support-pin collars: a washer, the body (d4) up from the plane by its thickness d5, the
#       bore (d1, the bolt's) through;
#   support-pin bushes in the A plate: the body (d2 + 2 d4) from the plane, the flange (d6,
#       d5 thick) at its far end, the bore (d2) through, turned over (down from the plane)
#       while d1 is 180; in the runner stripper plate and the stripper plate's guide pins'
#       bushings: the body (d1 + 2 d3) up by d2, the bore (d1);
#   support-plate bushings: the flange (d6, d5 thick) down from the plane, the body
#       (d2 + 2 d4) on to d3, the bore (d2);
#   puller bolts A: the thread (d17, d26 long) up from the plane (the shoulder's end), the
#       shoulder (d2) down by d3, the head (d4, d5 high) under it;
#       B: the head (d7, d8 high) over the shoulder (d1) that runs d2 from the plane, the thread
#       (d3) on from the plane by d4 (by d8 on the coaxial bolts, whose d4 runs past the plate
#       onto bolt A's thread: the kind "puller_b") (mated with the runner stripper plate's upper
#       face: the thread in that plate, the shoulder up through the top clamp plate, which
#       slides on it, and the head in that plate's seat, which it stops at the end of the
#       plate's stroke);
#       d9 and d10 are the thread's length before a configured extension and the seat of the
#       shoulder so lengthened, d17 the head's socket, none of them outline;
#   centre sleeves: the body (d1) up by d2, the bore (d3);
#   hot-runner guide pins: the head (d4, d5 high) down from the plane, the shank (d7) on to
#       d8; their bushes: the flange (d6, d7 thick) down from the plane (a shouldered bush, d0
#       0), the body (d2 + 2 d3) on to d4, the bore (d2);
#   return pins: a tapped hole (d12, d11 deep) in the end the stripper plate's screw holds.
STANDARD_SOLID_KIND = {
    "guide": "guide", "screw": "screw", "stepped": "egp",
}
STANDARD_SOLID_PARTS = {"return_pin1": "return_pin", "return_pin2": "return_pin", "support_pin": "support_pin",
                        "egp_bush": "egp_bush", "sp_collar": "sleeve", "sp_bushing": "sp_bushing",
                        "sp_str_bushing": "str_bushing", "gp_str_bushing": "str_bushing",
                        "gp_str_bushing02": "str_bushing",
                        "sp_bushing1": "sp_bushing1", "sp_bushing1_02": "sp_bushing1", "pullerbolt_a": "puller_a", "pullerbolt_b": "puller_b",
                        "center_sleeve1": "centre_sleeve", "center_sleeve2": "centre_sleeve",
                        "guide_pin_hr": "hr_pin", "guide_bush_hr": "hr_bush"}


def bore(diameter, at=0):
    """A bush's or sleeve's bore through it, entering at `at` on its axis, going down."""
    return ("BORE", "hole", {"kind": "hole", "at": [[0, 0, at]], "direction": [0, 0, -1], "diameter": diameter})


def standard_solid(m, name, body):
    kind = STANDARD_SOLID_PARTS.get(name) or STANDARD_SOLID_KIND.get(STANDARD_GEOMETRY[name][0])
    up, down = [0, 0, 1], [0, 0, -1]
    extra = []
    if kind == "guide":
        solid = {"kind": "stepped", "when": "d0 == 0", "base": [0, 0, "-d8"], "axis": up,
                 "steps": [["d11", "d10"], ["d6", "d8 - d10"]]}
        extra = [("SHANK", "protrusion", {"kind": "cylinder", "when": "d0 == 0 & d90 > 0", "base": [0, 0, 0],
                                          "axis": up, "diameter": "d13", "length": "d90"}),
                 ("BUSH", "protrusion", {"kind": "stepped", "when": "d0 != 0", "base": [0, 0, 0], "axis": down,
                                         "steps": [["d11", "d10"], ["d6", "d8 - d10"]]}),
                 ("BORE", "hole", {"kind": "hole", "when": "d0 != 0", "at": [[0, 0, 0]], "direction": down,
                                   "diameter": "d13"})]
    elif kind == "screw":
        solid = {"kind": "stepped", "base": [0, 0, 0], "axis": up, "steps": [["d4", "d0"], ["d2", "d3"]]}
    elif kind == "return_pin":
        solid = {"kind": "stepped", "base": [0, 0, 0], "axis": up, "steps": [["d6", "d5"], ["d3", "d4 - d5"]]}
        extra = [("SCREW_HOLE", "hole", {"kind": "hole", "at": [[0, 0, "d4"]], "direction": down, "diameter": "d12",
                                         "thread_diameter": "d12", "through": False, "depth": "d11"})]
    elif kind == "support_pin":
        solid = {"kind": "stepped", "base": [0, 0, 0], "axis": down,
                 "steps": [["d6", "d5"], ["d3", "d4 - d5 - d9"], ["d13", "d9"]]}
    elif kind == "sleeve":
        solid = {"kind": "cylinder", "base": [0, 0, 0], "axis": up, "diameter": "d4", "length": "d5"}
        extra = [bore("d1", "d5")]
    elif kind == "centre_sleeve":
        solid = {"kind": "cylinder", "base": [0, 0, 0], "axis": up, "diameter": "d1", "length": "d2"}
        extra = [bore("d3", "d2")]
    elif kind == "str_bushing":
        solid = {"kind": "cylinder", "base": [0, 0, 0], "axis": up, "diameter": "d1 + 2 * d3", "length": "d2"}
        extra = [bore("d1", "d2")]
    elif kind == "sp_bushing":
        # Up from the plane, or down from it when turned over: the flange at the far end.
        side = "if(d1 == 180, -1, 1)"
        solid = {"kind": "stepped", "base": [0, 0, 0], "axis": [0, 0, side],
                 "steps": [["d2 + 2 * d4", "d3 - d5"], ["d6", "d5"]]}
        extra = [("BORE", "hole", {"kind": "hole", "at": [[0, 0, "%s * d3" % side]], "direction": [0, 0, "-" + side],
                                   "diameter": "d2"})]
    elif kind == "sp_bushing1":
        # Up from the B plate's lower face into the plate, its flange at that face.
        solid = {"kind": "stepped", "base": [0, 0, 0], "axis": up, "steps": [["d6", "d5"], ["d2 + 2 * d4", "d3 - d5"]]}
        extra = [bore("d2", "d3")]
    elif kind == "puller_a":
        solid = {"kind": "stepped", "base": [0, 0, "-d3 - d5"], "axis": up,
                 "steps": [["d4", "d5"], ["d2", "d3"], ["d17", "d26"]]}
    elif kind == "puller_b":
        solid = {"kind": "stepped", "base": [0, 0, "-d2 - d8"], "axis": up,
                 "steps": [["d7", "d8"], ["d1", "d2"], ["d3", RELATION_FACES[0]]]}
    elif kind == "hr_pin":
        solid = {"kind": "stepped", "base": [0, 0, 0], "axis": down, "steps": [["d4", "d5"], ["d7", "d8 - d5"]]}
    elif kind == "hr_bush":
        solid = {"kind": "stepped", "base": [0, 0, 0], "axis": down,
                 "steps": [["if(d0 == 0, d6, d2 + 2 * d3)", "d7"], ["d2 + 2 * d3", "d4 - d7"]]}
        extra = [bore("d2")]
    elif kind == "egp_bush":
        # Its head (d6 across, d5 thick) under the plane, in the counterbore of the ejector
        # plate's upper face where the retainer plate holds it; its body (the bore d1 and the
        # wall d2) from the foot of its length below the plane (d4) on to d3 above the plane,
        # its bore through.
        solid = {"kind": "stepped", "base": [0, 0, "-d4"], "axis": up,
                 "steps": [["d1 + 2 * d2", "d4 - d5"], ["d6", "d5"], ["d1 + 2 * d2", "d3"]]}
        extra = [bore("d1", "d3")]
    elif kind == "egp":
        solid = {"kind": "stepped", "base": [0, 0, 0], "axis": up,
                 "steps": [["d14", "d13"], ["d6", "d7 - d13"], ["d9", "d10"]]}
    else:
        solid = {"kind": "block"}
    m.find(body)["solid"] = solid
    for n, (feature, type_, desc) in enumerate(extra):
        m.feature(type_, feature, fid=PLATE_HOLE_IDS + n)["solid"] = desc


def standard_part(name, description, axis_name, plane, r, length):
    m = part(name, description)
    m.axis(axis_name)
    if plane:
        m.plane(plane, ORIGIN, Z)
    return m


STANDARD_RADIUS = {s[0]: s[4] for s in STANDARD_PARTS}


def spare_models():
    models = [core_else_asm("common", spare=True), reference_part_asm()]
    # The plates added to a stack are steel as the others are: the BOM weighs them in kilograms.
    models += [steel(plate_model(p[0], "common")) for p in PLATES if p[4] == "spare"]
    models += [standard_part(*s) for s in STANDARD_PARTS]
    return models


# ---------------------------------------------------------------------------
# Dimension rows of the commands' tables.
# ---------------------------------------------------------------------------

# Further dimension rows by model file, written after the rows its function gives, in
# every folder that holds the model: (symbol, value, owning feature's name or id[, kind]).
# A command whose tables set a template's dimensions by symbol adds its rows here; the
# owning feature of a plate is "PLATE", of a standard part "BODY", of a screw "SCREW".
DIMENSION_ROWS = {}


def part_rows(owner, values, length=None):
    """The rows of a standard part: (symbol, value) pairs owned by its body (what they drive
    is STANDARD_GEOMETRY's)."""
    return [(sym, v, owner) for sym, v in values]


# The guide pins and bushes share one scheme (their dimensions switch with the guide pin's
# side); the screws another.
GUIDE = [("d1", 0), ("d14", 95), ("d28", 2), ("d13", 20), ("d15", 8), ("d16", 28), ("d0", 0), ("d6", 20),
         ("d7", 5), ("d8", 50), ("d10", 6), ("d11", 30), ("d19", 1), ("d20", 0), ("d2", 0)]


def screw_rows(owner, size, length):
    return part_rows(owner, [("d0", size), ("d2", size), ("d3", length), ("d4", 1.5 * size),
                             ("d5", 0.8 * size), ("d6", size), ("d17", 0.6 * size)], "d3")


STANDARD_PART_ROWS = {
    "guide_bush01.prt": part_rows("BODY", GUIDE),
    "guide_bush02.prt": part_rows("BODY", GUIDE),
    "guide_pin01.prt": part_rows("BODY", [(sym, 105 if sym == "d14" else v) for sym, v in GUIDE], "d14"),
    "guide_pin02.prt": part_rows("BODY", [(sym, 105 if sym == "d14" else v) for sym, v in GUIDE], "d14"),
    "screw_cv.prt": screw_rows("BODY", 6, 40),
    "screw_sb.prt": screw_rows("BODY", 6, 100),
    "screw_ep.prt": screw_rows("BODY", 4, 25),
    "screw_rp.prt": screw_rows("BODY", 3, 20),
    "screw_rp1.prt": screw_rows("BODY", 3, 20),
    "screw_cr.prt": screw_rows("SCREW", 6, 60),
    "support_pin.prt": part_rows("BODY", [("d0", 0.2), ("d1", 0.25), ("d3", 25), ("d4", 200), ("d5", 8), ("d6", 35),
                                          ("d7", 30), ("d9", 30), ("d10", 6), ("d12", 40), ("d13", 10)], "d4"),
    # The collar's thickness is d5 (d2 its bore, the pin's diameter).
    "sp_collar.prt": part_rows("BODY", [("d1", 10), ("d2", 16), ("d3", 26), ("d4", 17), ("d5", 10)], "d5"),
    "sp_bushing.prt": part_rows("BODY", [("d1", 0), ("d2", 25), ("d3", 50), ("d4", 4), ("d5", 35), ("d6", 30)],
                                "d3"),
    "sp_str_bushing.prt": part_rows("BODY", [("d1", 25), ("d2", 25), ("d3", 4), ("d4", 45)], "d2"),
    # The thread (d26) up from the shoulder's end, the shoulder (d3) down from it and the head
    # (d5) measured from the shoulder's foot.
    "pullerbolt_a.prt": part_rows("BODY", [("d0", 0), ("d2", 12), ("d5", 9), ("d3", 100), ("d4", 18), ("d7", 11),
                                           ("d8", 12), ("d11", 20), ("d13", 6), ("d14", 7), ("d16", 4),
                                           ("d17", 10), ("d26", 16)], "d3"),
    # The 12 mm bolt B under a top clamp plate of 30: its thread (d4) from the shoulder's end,
    # the shoulder (d2) the other way and the head (d8) on it.
    "pullerbolt_b.prt": part_rows("BODY", [("d3", 10), ("d4", 16), ("d10", 13), ("d9", 16), ("d1", 12), ("d2", 20),
                                           ("d7", 18), ("d8", 9), ("d17", 6)], "d2"),
    "center_sleeve1.prt": part_rows("BODY", [("d1", 30), ("d2", 40), ("d3", 38), ("d4", 6), ("d7", 10)], "d2"),
    "center_sleeve2.prt": part_rows("BODY", [("d1", 30), ("d2", 40), ("d3", 38), ("d4", 6), ("d7", 10)], "d2"),
    "guide_pin_hr.prt": part_rows("BODY", [("d0", 0), ("d2", 16), ("d8", 80), ("d3", 30), ("d4", 5), ("d5", 22),
                                           ("d7", 16), ("d9", 1), ("d11", 26)], "d8"),
    "guide_bush_hr.prt": part_rows("BODY", [("d0", 0), ("d2", 16), ("d3", 4), ("d4", 25), ("d6", 26), ("d7", 5),
                                            ("d8", 2)], "d4"),
    "return_pin1.prt": part_rows("BODY", [("d3", 15), ("d4", 130), ("d5", 1), ("d6", 20), ("d8", 10), ("d9", 2),
                                          ("d11", 6), ("d12", 8)], "d4"),
    "return_pin2.prt": part_rows("BODY", [("d3", 15), ("d4", 130), ("d5", 1), ("d6", 20), ("d8", 10), ("d9", 2),
                                          ("d11", 6), ("d12", 8)], "d4"),
    "egp.prt": part_rows("BODY", [("d0", 0), ("d6", 20), ("d7", 25), ("d10", 130), ("d9", 20), ("d11", 6),
                                  ("d13", 6), ("d14", 25), ("d16", 2), ("d17", 1), ("d19", 30), ("d20", 10)], "d10"),
    "egp_bush.prt": part_rows("BODY", [("d1", 20), ("d2", 4), ("d3", 35), ("d4", 28), ("d5", 6), ("d6", 30),
                                       ("d7", 5), ("d8", 0)], "d3"),
    "sp_bushing1.prt": part_rows("BODY", [("d2", 25), ("d3", 60), ("d4", 4), ("d5", 35), ("d6", 30), ("d7", 10)],
                                 "d3"),
    "sp_bushing1_02.prt": part_rows("BODY", [("d2", 25), ("d3", 60), ("d4", 4), ("d5", 35), ("d6", 30), ("d7", 10)],
                                    "d3"),
    "gp_str_bushing.prt": part_rows("BODY", [("d1", 20), ("d2", 25), ("d3", 4), ("d4", 2)], "d2"),
    "gp_str_bushing02.prt": part_rows("BODY", [("d1", 20), ("d2", 25), ("d3", 4), ("d4", 2)], "d2"),
}
DIMENSION_ROWS.update(STANDARD_PART_ROWS)
