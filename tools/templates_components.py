"""The standard components' templates of component_model/: the screws and the spring washer
of the screw placements, the cooling catalogue's waterline fittings, the latch lock, the
cylinder, the gears, the support pillar, the parting lock, the die spring, the insert
wedge, the runner lock pin and the interlocks.
"""

import math
import os

import catalogue_io
import make_cooling_catalogue as cooling
import make_component_catalogue as components
import make_interlock_catalogue as interlocks
import springs
from templates_model import NEG_Z, ORIGIN, X, Y, Z, assembly, constrained, drive, part, vec
from templates_plate_models import PLATE_HOLE_IDS


# ---------------------------------------------------------------------------
# component_model\screw\: the screws and the spring washer the screw placements prepare.
# ---------------------------------------------------------------------------

# Each screw part: its dimensions in the host's visiting order, the one order both screw
# placements rely on. The common screws set them by symbol, the insert screws (and the
# interlocks and wedges) by position among the dimensions no relation drives: so d0 stands
# at position 0, d1 at 1, d2 to d6 at 2 to 6 and d17 at 11, with d11 to d16 driven by
# relations (left out of the positions). Values are those of an M10 x 30 socket head screw.
# The part's origin is the bearing face of the head, its shank running down -z; the length
# drives the bottom of the outline, the head height its top.
# A screw's frame is at the outer end of its head (DTM1), its shank running down -z: the
# head height puts the face under the head (HEAD_BOTTOM), the length the tip below it, the
# head diameter the width of the outline about the axis.
UNDER_HEAD = {"datum": "HEAD_BOTTOM", "along": "-z"}
FROM_HEAD = {"face": "-z", "along": "-z", "from": "HEAD_BOTTOM"}
CAP_SCREW_DIMS = [
    ("d0", 10, "head height", UNDER_HEAD), ("d1", 1, "thread run-out"),
    ("d2", 10, "nominal diameter", None, "diameter"),
    ("d3", 30, "length", FROM_HEAD), ("d4", 16, "head diameter", "xy", "diameter"), ("d5", 8, "socket size"),
    ("d6", 10, "thread diameter", None, "diameter"), ("d7", 0.5, "head chamfer"), ("d8", 0.4, "fillet under the head"),
    ("d9", 26, "thread length"), ("d10", 118, "point angle", None, "angular"),
]
CAP_SCREW_RELATIONS = [("d%d" % n, 0) for n in range(11, 17)]
CAP_SCREW_LAST = [("d17", 5, "socket depth")]
# The countersunk screw, set by symbol: d0 diameter, d1 length, d2 head height, d3 thread
# diameter, d4 head diameter, d5 socket size, d9 socket depth.
FLAT_SCREW_DIMS = [
    ("d0", 10, "nominal diameter", None, "diameter"), ("d1", 30, "length", FROM_HEAD),
    ("d2", 6.2, "head height", UNDER_HEAD),
    ("d3", 10, "thread diameter", None, "diameter"), ("d4", 22.4, "head diameter", "xy", "diameter"),
    ("d5", 6, "socket size"), ("d6", 90, "head angle", None, "angular"), ("d7", 0.5, "chamfer"),
    ("d8", 26, "thread length"), ("d9", 3.6, "socket depth"),
]
# The spring washer, set by position: 0 kept, 1 the screw diameter, 2 inner diameter, 3 outer
# diameter, 4 thickness, 5 section width.
SPRING_WASHER_DIMS = [
    ("d0", 0.5, "gap"), ("d1", 10, "screw diameter", None, "diameter"), ("d2", 10.2, "inner diameter", None, "diameter"),
    ("d3", 16.0, "outer diameter", "xy", "diameter"), ("d4", 2.5, "thickness", "-z"), ("d5", 2.9, "section width"),
]


def screw_thread(diameter, tip="end"):
    """The thread a screw's outline carries (MODEL_FORMAT.md, a stepped solid's "thread"): its
    shank, the step at the `tip` end ("end": the last step, "base": the first), threaded at the
    nominal `diameter` (ISO 261's coarse pitch). A quilt that closes off the screw at its own
    size cuts it as a tapped hole where it stands in a plate: the thread as deep as the screw
    goes in, drilled at the ISO 2306 tap drill two pitches past it."""
    return {"diameter": diameter, "tip": tip}


def screw_model(name, description, rows, relations=(), last=(), params=()):
    """A screw, its frame at the head's outer end (DTM1, flush with the face it goes in from
    when it is not sunk), or the spring washer, its frame at the face it lies on (its top,
    under the screw's head), its thickness below."""
    m = part(name, description)
    for p in params:
        m.param(p, "")
    m.axis("A_1", ORIGIN, NEG_Z)
    m.plane("DTM1", ORIGIN, Z)
    lengths = {r[0]: r[1] for r in rows}
    washer = name == "spring_washer"
    cap = rows is CAP_SCREW_DIMS
    length = lengths.get("d3" if cap else "d1", 0)
    head = lengths.get("d0" if cap else "d2", 0)
    diameter = lengths["d3"] if washer else lengths["d4"]
    if not washer:
        m.plane("HEAD_BOTTOM", (0, 0, -head), Z)
    body = "WASHER" if washer else "SCREW"
    m.solid(body, (-diameter / 2, -diameter / 2, -lengths["d4"] if washer else -head - length),
            (diameter / 2, diameter / 2, 0))
    if cap:
        # Its real outline: the head (d4 across, d0 high) down from its frame, then the shank
        # (d2) for its length d3, so that it stands in a counterbored hole without clash.
        m.find(body)["solid"] = {"kind": "stepped", "base": [0, 0, 0], "axis": [0, 0, -1],
                                 "steps": [["d4", "d0"], ["d2", "d3"]], "thread": screw_thread("d2")}
    for row in rows:
        symbol, value = row[0], row[1]
        drives = row[3] if len(row) > 3 else None
        kind = row[4] if len(row) > 4 else None
        m.dims([(symbol, value, body, kind) + ((drives,) if drives else ())])
    for symbol, value in relations:
        m.dimensions.append({"symbol": symbol, "value": float(value), "feature": body, "reldriven": True})
    for row in last:
        m.dims([(row[0], row[1], body)])
    if washer:
        # The face of the screw's head that bears on it: HEAD_TOP, as high over the washer's top
        # as the head of a cap screw of its size (d1) is (the catalogue's cap screws have heads
        # as high as their size), so that a group that sinks a screw and its washer stands the
        # washer on this plane at the head's outer end, under the head. After the dimensions
        # the commands set by position.
        m.plane("HEAD_TOP", (0, 0, lengths["d1"]), Z)
        m.dimensions.append({"symbol": "d6", "value": float(lengths["d1"]), "feature": body, "reldriven": True,
                             "drives": {"datum": "HEAD_TOP", "along": "+z"}})
        m.relations.append("d6 = d1")
        # A ring: its outer diameter d3, its thickness d4 down from the face it lies on, the
        # screw's bore d2 through it.
        m.find(body)["solid"] = {"kind": "cylinder", "base": [0, 0, 0], "axis": [0, 0, -1], "diameter": "d3",
                                 "length": "d4"}
        m.feature("hole", "BORE")["solid"] = {"kind": "hole", "at": [[0, 0, 0]], "direction": [0, 0, -1],
                                              "diameter": "d2"}
    else:
        # Its real outline: the head, then the shank down to its tip.
        steps = [["d4", "d0"], ["d2", "d3"]] if cap else [["d4", "d2"], ["d0", "d1"]]
        m.find(body)["solid"] = {"kind": "stepped", "base": [0, 0, 0], "axis": [0, 0, -1], "steps": steps,
                                 "thread": screw_thread("d2" if cap else "d0")}
    return m


def screw_models():
    return [
        screw_model("screw", "Screw", CAP_SCREW_DIMS, CAP_SCREW_RELATIONS, CAP_SCREW_LAST, ["ORD_NUMBER"]),
        screw_model("flat_screw", "Flat_Screw", FLAT_SCREW_DIMS, params=["ORD_NUMBER"]),
        screw_model("spring_washer", "Spring_Washer", SPRING_WASHER_DIMS),
        set_screw_part(),
    ]


# ---------------------------------------------------------------------------
# component_model\Cooling_comp\: the waterline fittings of the cooling catalogue, where the
# waterline placement looks for them: a nipple under its supplier, standard and connection
# thread as the dialog shows them ("G1.4"), a plug under its supplier and standard, one
# O-ring per supplier that the placement sizes for each fitting size. Each fitting has the
# datum point PLACEMENT_POINT, which the placement aligns with the point the waterline's
# group leaves on the end face, and the plane PLACEMENT_PLANE, oriented as the end face;
# its origin is that point, its body standing out of the face along +z with the thread
# below it.
# ---------------------------------------------------------------------------


def fitting(name, description, radius, out, into, dims=(), solid=None):
    """A waterline fitting on its PLACEMENT_POINT and PLACEMENT_PLANE, the face it is screwed
    into, out of the part along +z: round, `solid` its outline from the dimensions the
    cooling command writes."""
    m = part(name, description)
    m.param("SUPPLIER", "")
    m.feature("datum_point", "PLACEMENT_POINT", items=[{"type": "point", "name": "PLACEMENT_POINT",
                                                         "origin": vec(ORIGIN)}])
    m.plane("PLACEMENT_PLANE", ORIGIN, Z)
    m.axis("A_1")
    m.solid("BODY", (-radius, -radius, -into), (radius, radius, out))
    m.dims([(symbol, value, "BODY") for symbol, value in dims])
    if solid:
        m.find("BODY")["solid"] = solid
    return m


def cooling_models():
    """(folder below Cooling_comp, model) of every fitting."""
    models = []
    for supplier, standard, _, shown, _, model, lines in cooling.nipples():
        outer, depth = lines[2], lines[4]
        nipple = fitting("_nipple_" + model.lower(), "Nipple", outer / 2 + 2, 35, depth,
                         [("d0", outer), ("d1", depth), ("d2", 35)],
                         # its thread (d0 across) d1 into the seat, its body 4 wider out of it
                         {"kind": "stepped", "base": [0, 0, "-d1"], "axis": [0, 0, 1],
                          "steps": [["d0", "d1"], ["d0 + 4", "d2"]]})
        # A fitting is ordered by its thread ("G1/4"): one template a thread, none resized.
        nipple.param("ORD_NUMBER", shown.replace(".", "/"))
        models.append((os.path.join("Nipple", supplier, standard, shown), nipple))
    for supplier, standard, thread, model, lines in cooling.plugs():
        outer, depth = lines[2], lines[4]
        plug = fitting("_plug_" + model.lower(), "Plug", outer / 2, 0, depth, [("d0", outer), ("d1", depth)],
                       {"kind": "cylinder", "base": [0, 0, "-d1"], "axis": [0, 0, 1], "diameter": "d0", "length": "d1"})
        plug.param("ORD_NUMBER", "G" + thread.replace("~", "/"))
        models.append((os.path.join("Plug", supplier, standard), plug))
    for supplier in cooling.SUPPLIERS:
        # d2 the cord diameter and d3 the inner diameter, set for each size.
        # Seated in its groove (three quarters of the cord deep) and pressed flush with the face
        # by the part it seals against: a ring of the cord (d2) round the inner diameter (d3).
        ring = fitting("_o_ring", "O_Ring", 9, 0, 2, [("d0", 14), ("d1", 0.2), ("d2", 2), ("d3", 10)],
                       {"kind": "cylinder", "base": [0, 0, "-0.75 * d2"], "axis": [0, 0, 1], "diameter": "d3 + 2 * d2",
                        "length": "0.75 * d2"})
        ring.feature("hole", "RING_BORE")["solid"] = {"kind": "hole", "at": [[0, 0, 0]], "direction": [0, 0, -1],
                                                       "diameter": "d3"}
        models.append((os.path.join("O_Ring", supplier), ring))
    return models


# ---------------------------------------------------------------------------
# component_model\: the templates of the standard components. The latch lock, the cylinder
# and the gears are copied and saved as new models of the project; the support pillar and
# the parting lock are brought by their UDF templates ("pillar", "partinglock") under these
# names. Their values are those of one entry of the component catalogue
# (make_component_catalogue.py), so that a template is what the catalogue says of it.
# ---------------------------------------------------------------------------

# The latch lock's parts: template name, description, dimension rows (symbol, catalogue line or
# a value) and the size constants of the template's size, as the latch build sets them.
def latch_rows(table, size):
    line = lambda n: table[n - 1]  # noqa: E731
    screw = line(8)
    wide = screw >= 8
    k = size - 1
    return {
        "latch_housing": [("d0", line(17)), ("d1", line(16)), ("d2", line(4) - line(5)), ("d4", line(11) + 0.5),
                          ("d5", line(2) + 0.5), ("d6", line(29) + 0.5), ("d10", line(6)),
                          ("d11", screw + (1.0 if wide else 0.5)), ("d12", line(23)), ("d13", line(19)),
                          ("d14", line(18)), ("d15", line(21)), ("d16", line(22)), ("d17", line(24)),
                          ("d18", line(14)), ("d19", screw + (6.0 if wide else 5.0)), ("d20", screw + 1.0),
                          ("d21", line(15)), ("d22", [8, 12, 15][k]), ("d23", [25, 30, 35][k]),
                          ("d24", [20, 25, 28][k]), ("d25", [11, 20, 25][k])],
        "latch01": [("d0", line(10)), ("d1", line(11)), ("d2", line(12)), ("d3", line(12) * 0.5),
                    ("d5", line(13)), ("d6", line(2)), ("d11", line(3)), ("d12", [11, 13, 15][k]),
                    ("d13", line(6)), ("d14", [4.5, 6.5, 6.5][k]), ("d15", [6, 9, 9][k]), ("d16", [8, 11, 11][k]),
                    ("d17", [4.5, 7, 7][k])],
        "latch02": [("Stroke", components.LATCH_TEMPLATE["stroke"]), ("d1", line(27)), ("d2", line(26)),
                    ("d3", line(25)), ("d4", line(29)), ("d7", [3, 4, 5][k]), ("d8", [7, 10, 15][k]),
                    ("d9", line(28)), ("d10", line(2)), ("d11", [2, 3, 5.5][k]), ("d14", line(31)),
                    ("d16", [5, 8, 10][k]), ("CHAMFER", line(30)), ("DIA_SCREW", line(30)),
                    ("DIKONG", [3.3, 6.7, 8.5][k]), ("DP_HOLE", [3, 5, 7][k]), ("DP_SCREW", [2, 3, 4][k]),
                    ("d25", line(3)), ("d26", line(6)), ("d27", [11, 13, 15][k]), ("d28", [4.5, 6.5, 6.5][k]),
                    ("d29", [6, 9, 9][k]), ("d30", [8, 11, 11][k]), ("d31", [4.5, 7, 7][k])],
        "housing_cover": [("d0", line(17)), ("d1", line(16)), ("d2", line(5)), ("d3", line(6)),
                          ("d4", screw + (1.0 if wide else 0.5)), ("d5", line(21)), ("d6", line(22)),
                          ("d7", line(23)), ("d8", line(19)), ("d9", line(18))],
        "slide_latch": [("d%d" % n, v[k]) for n, v in [(0, [14.5, 16.5, 19.5]), (1, [18, 22, 25]), (2, [8, 12, 15]),
                                                       (3, [11, 20, 25]), (4, [6.5, 9, 12.5]),
                                                       (5, [16.5, 21, 26]), (7, [4, 6, 7]), (8, [6.5, 13, 16.5])]],
        "latch_block": [("d0", line(10)), ("d1", line(3)), ("d2", line(1)), ("d4", line(6)), ("d5", [11, 13, 15][k]),
                        ("d6", [4.5, 6.5, 6.5][k]), ("d7", [6, 9, 9][k])],
        # dimensions by position: the dowel pins d0-d7, the screws d0-d15
        "dowelpin_d1": [line(6), line(7), 1, [2.5, 3.3, 4.2][k], [7, 9, 12][k], 0.5, [6, 7, 9][k], [3, 4, 5][k]],
        "dowelpin_d2": [line(6), [20, 30, 40][k], 1, [2.5, 3.3, 4.2][k], [7, 9, 12][k], 0.5, [6, 7, 9][k],
                        [3, 4, 5][k]],
        "screw_latch1": [screw + 1, 0.5, screw, line(9), [8.5, 10, 13][k], screw, [4.2, 5, 6.8][k], 1, 0.5, 30, 1,
                         [4, 4, 6][k], 0.5, 1, [3, 3, 4][k], [2, 2, 3][k]],
        "screw_latch2": [[4, 6, 6][k] + 1, 0.5, [4, 6, 6][k], [16, 25, 35][k], [7, 10, 10][k], [4, 6, 6][k],
                         [3.3, 5, 5][k], 1, 0.5, 30, 1, [3, 4, 4][k], 0.5, 1, 3, 2],
    }


# The latch lock as it stands on a mold's side face. The latch's frame: ASM_RIGHT (x = 0) is
# the face it is screwed onto, x running out of the mold; ASM_FRONT (z = 0) the parting plane,
# z towards the cavity side; ASM_TOP (y = 0) across the face through the latch's middle. Every
# part's outline is its dimensions' (those the latch build sets from the catalogue's file), and the
# assembly's relations lay the parts out from them, so that they stand clear of each other at
# every size of the catalogue:
#   - the housing, its top LATCH_HOUSING_TOP under the parting plane, d2 deep out of the mold,
#     d1 wide across and d0 long down, the slide latch's pocket (d22 deep, d24 across, d23 long)
#     in the middle of its outer face; the cover on it, as large, d2 thick; the slide latch in
#     the pocket, d2 deep, d1 across and d0 long;
#   - the two latch bars beside the housing, their middles half the housing's width, half the
#     wider of a bar's width and height, and LATCH_BAR_GAP from the latch's middle, each hanging
#     from LATCH_BAR_TOP above the parting plane (within the cavity plate, under a top clamp
#     plate's clamp edges) down by its length (L1 latch01 d5, L2 latch02 d9), its height (d11,
#     d25) out of the mold and its width (d6, d10) across;
#   - a block on each bar's outer face, LATCH_BLOCK_TOP under the parting plane, d2 out, d1
#     across and d0 long;
#   - in each bar's head, a dowel pin (LATCH_DOWEL_Z above the parting plane) half its length in
#     the bar and half in the plate, and a screw (LATCH_SCREW_Z) whose head sits in the bar, 1.5
#     times its size into the plate where the bar is high enough for that, else 1 under the
#     bar's outer face; the fasteners along their own z, turned to point out of the mold. The
#     bars take the fasteners' holes by an assembly cut.
LATCH_HOUSING_TOP, LATCH_BAR_TOP, LATCH_BLOCK_TOP = 5, 45, 10
LATCH_BAR_GAP, LATCH_DOWEL_Z, LATCH_SCREW_Z = 2, 33, 18
LATCH_PARTS = [  # file name, description, rows key, component id
    ("latch_housing", "Latch_Housing", "latch_housing", 100),
    ("latch01", "Latch_Bar", "latch01", 101),
    ("latch02", "Latch_Bar", "latch02", 102),
    ("housing_cover", "Housing_Cover", "housing_cover", 103),
    ("slide_latch", "Slide_Latch", "slide_latch", 104),
    ("latch_block01", "Latch_Block", "latch_block", 105),
    ("latch_block02", "Latch_Block", "latch_block", 106),
    ("dowelpin_d1", "Dowel_Pin", "dowelpin_d1", 107),
    ("dowelpin_d2", "Dowel_Pin", "dowelpin_d2", 108),
    ("screw_latch1", "Screw", "screw_latch1", 109),
    ("screw_latch2", "Screw", "screw_latch2", 110),
]
# What each part's dimensions drive in its own frame: its outline's faces and centred sizes.
LATCH_DRIVES = {
    "latch_housing": {"d0": "-z", "d1": "y", "d2": "+x"}, "housing_cover": {"d0": "-z", "d1": "y", "d2": "+x"},
    "slide_latch": {"d0": "z", "d1": "y", "d2": "-x"}, "latch01": {"d5": "-z", "d6": "y", "d11": "+x"},
    "latch02": {"d9": "-z", "d10": "y", "d25": "+x"}, "latch_block": {"d0": "z", "d1": "y", "d2": "+x"},
    "dowelpin": {"d0": "xy", "d1": "-z"}, "screw": {"d0": "+z", "d3": "-z", "d4": "xy"},
}
# A fastener's axes in the latch: its z out of the mold, its x along the latch's z.
LATCH_FASTENER_AXES = {"x": [0, 0, 1], "y": [0, -1, 0], "z": [1, 0, 0]}


def latch_part(name, description, key, values):
    m = part(name, description)
    if name == "latch_housing":
        m.param("ORD_NUMBER", "Z171/%d" % components.LATCH_TEMPLATE["size"])
    kind = "dowelpin" if name.startswith("dowelpin") else "screw" if name.startswith("screw") else key
    drives = LATCH_DRIVES[kind]
    rows = [v if isinstance(v, tuple) else ("d%d" % n, v) for n, v in enumerate(values)]
    value = dict(rows)

    def num_of(symbol):
        return float(value[symbol])

    # The outline as the dimensions make it, for the template's size.
    if kind == "latch_housing" or kind == "housing_cover":
        lo, hi = (0, -num_of("d1") / 2, -num_of("d0")), (num_of("d2"), num_of("d1") / 2, 0)
    elif kind == "slide_latch":
        lo, hi = (-num_of("d2"), -num_of("d1") / 2, -num_of("d0") / 2), (0, num_of("d1") / 2, num_of("d0") / 2)
    elif kind == "latch01":
        lo, hi = (0, -num_of("d6") / 2, -num_of("d5")), (num_of("d11"), num_of("d6") / 2, 0)
    elif kind == "latch02":
        lo, hi = (0, -num_of("d10") / 2, -num_of("d9")), (num_of("d25"), num_of("d10") / 2, 0)
    elif kind == "latch_block":
        lo, hi = (0, -num_of("d1") / 2, -num_of("d0") / 2), (num_of("d2"), num_of("d1") / 2, num_of("d0") / 2)
    elif kind == "dowelpin":
        lo, hi = (-num_of("d0") / 2, -num_of("d0") / 2, -num_of("d1")), (num_of("d0") / 2, num_of("d0") / 2, 0)
    else:
        lo, hi = (-num_of("d4") / 2, -num_of("d4") / 2, -num_of("d3")), (num_of("d4") / 2, num_of("d4") / 2,
                                                                           num_of("d0"))
    body = m.solid("BODY", lo, hi)
    if kind == "dowelpin":
        body["solid"] = {"kind": "cylinder", "base": [0, 0, "-d1"], "diameter": "d0", "length": "d1"}
    elif kind == "screw":
        body["solid"] = {"kind": "stepped", "base": [0, 0, "-d3"], "axis": [0, 0, 1],
                         "steps": [["d2", "d3"], ["d4", "d0"]]}
    else:
        body["solid"] = {"kind": "block"}
    if kind == "latch_housing":  # the slide latch's pocket under the cover
        m.feature("cut", "SLIDE_POCKET")["solid"] = {
            "kind": "pocket", "origin": ["d2", 0, "-d0 / 2"], "z": [-1, 0, 0], "x": [0, 1, 0], "width": "d24",
            "length": "d23", "depth": "d22"}
    m.dims([(symbol, v, "BODY") + ((None, drives[symbol]) if symbol in drives else ()) for symbol, v in rows])
    return m


def latch_models():
    size = components.LATCH_TEMPLATE["size"]
    table = components.latch_values(size)
    rows = latch_rows(table, size)
    models = [latch_part(name, description, key, rows[key]) for name, description, key, _ in LATCH_PARTS]
    a = assembly("z171", "Latch_Locking")
    a.param("LATCH_L1", catalogue_io.num(table[12])).param("LATCH_L2", catalogue_io.num(table[27]))
    a.param("STROKE", catalogue_io.num(components.LATCH_TEMPLATE["stroke"]))
    a.param("TYPE", "Z171_%d" % size)
    a.plane("STROKE_PLANE", (0, 0, components.LATCH_TEMPLATE["stroke"]), Y)
    a.dims([("d0", components.LATCH_TEMPLATE["stroke"], "STROKE_PLANE")])
    for name, _, _, fid in LATCH_PARTS:
        c = a.component(fid, name + ".prt")["component"]
        if name.startswith(("dowelpin", "screw")):
            c["placement"] = dict({"origin": [0, 0, 0]}, **LATCH_FASTENER_AXES)
    # The bars take the fasteners' holes, where the fasteners stand.
    a.feature("cut", "FASTENER_HOLES")["intersect"] = {"parts": [101, 102], "descriptions": ["Screw", "Dowel_Pin"]}
    # The layout's offsets, each an assembly dimension a relation sets from the parts' sizes.
    half = "d1:100 / 2"
    layout = {
        "d10": "-%d" % LATCH_HOUSING_TOP,                                   # housing's and cover's top
        "d11": "d2:100",                                                    # the cover and the slide latch out
        "d12": "-%d - d0:100 / 2" % LATCH_HOUSING_TOP,                      # the slide latch's middle
        "d13": "%s + max(d6:101, d11:101) / 2 + %d" % (half, LATCH_BAR_GAP),   # bar 1's middle across
        "d14": "-(%s + max(d10:102, d25:102) / 2 + %d)" % (half, LATCH_BAR_GAP),  # bar 2's
        "d15": "%d" % LATCH_BAR_TOP,                                        # the bars' upper ends
        "d16": "d11:101", "d17": "d25:102",                                 # the blocks on the bars
        "d18": "-%d - d0:105 / 2" % LATCH_BLOCK_TOP, "d19": "-%d - d0:106 / 2" % LATCH_BLOCK_TOP,
        "d20": "d1:107 / 2", "d21": "d1:108 / 2",                           # the dowel pins half in
        "d22": "min(d3:109 - 1.5 * d2:109, d11:101 - d0:109 - 1)",         # the screws' bearing faces
        "d23": "min(d3:110 - 1.5 * d2:110, d25:102 - d0:110 - 1)",
        "d24": "%d" % LATCH_DOWEL_Z, "d25": "%d" % LATCH_SCREW_Z,
    }
    for symbol in layout:
        a.dimensions.append({"symbol": symbol, "value": 0.0, "feature": "STROKE_PLANE", "reldriven": True})
    a.relations += ["%s = %s" % (symbol, expression) for symbol, expression in layout.items()]
    flat = [("align", "ASM_RIGHT", "RIGHT", None), ("align", "ASM_TOP", "FRONT", None)]
    places = {
        100: flat + [("align_offset", "ASM_FRONT", "TOP", "d10")],
        103: [("align_offset", "ASM_RIGHT", "RIGHT", "d11"), ("align", "ASM_TOP", "FRONT", None),
              ("align_offset", "ASM_FRONT", "TOP", "d10")],
        104: [("align_offset", "ASM_RIGHT", "RIGHT", "d11"), ("align", "ASM_TOP", "FRONT", None),
              ("align_offset", "ASM_FRONT", "TOP", "d12")],
        101: [("align", "ASM_RIGHT", "RIGHT", None), ("align_offset", "ASM_TOP", "FRONT", "d13"),
              ("align_offset", "ASM_FRONT", "TOP", "d15")],
        102: [("align", "ASM_RIGHT", "RIGHT", None), ("align_offset", "ASM_TOP", "FRONT", "d14"),
              ("align_offset", "ASM_FRONT", "TOP", "d15")],
        105: [("align_offset", "ASM_RIGHT", "RIGHT", "d16"), ("align_offset", "ASM_TOP", "FRONT", "d13"),
              ("align_offset", "ASM_FRONT", "TOP", "d18")],
        106: [("align_offset", "ASM_RIGHT", "RIGHT", "d17"), ("align_offset", "ASM_TOP", "FRONT", "d14"),
              ("align_offset", "ASM_FRONT", "TOP", "d19")],
        # A fastener's TOP faces out of the mold, its RIGHT up the latch, its FRONT against
        # the latch's y.
        107: [("align_offset", "ASM_RIGHT", "TOP", "d20"), ("align_offset", "ASM_FRONT", "RIGHT", "d24"),
              ("mate_offset", "ASM_TOP", "FRONT", "d13")],
        108: [("align_offset", "ASM_RIGHT", "TOP", "d21"), ("align_offset", "ASM_FRONT", "RIGHT", "d24"),
              ("mate_offset", "ASM_TOP", "FRONT", "d14")],
        109: [("align_offset", "ASM_RIGHT", "TOP", "d22"), ("align_offset", "ASM_FRONT", "RIGHT", "d25"),
              ("mate_offset", "ASM_TOP", "FRONT", "d13")],
        110: [("align_offset", "ASM_RIGHT", "TOP", "d23"), ("align_offset", "ASM_FRONT", "RIGHT", "d25"),
              ("mate_offset", "ASM_TOP", "FRONT", "d14")],
    }
    for fid, constraints in places.items():
        constrained(a, fid, constraints)
    return [a] + models


# The cylinder's dimensions by position: a line of the catalogue file ("line", n), a dialog default, or the
# template's own value.
CYLINDER_POSITIONS = {2: 8, 3: 15, 4: 14, 5: 9, 6: 3, 8: 18, 10: 5, 12: 2, 13: 7, 15: 10, 17: 19, 18: 6, 20: 11,
                      21: 12, 22: 13, 23: 16, 24: 4, 26: 16, 27: 17, 28: 20, 29: 21, 31: 23, 32: 25, 35: 24,
                      36: 22, 38: 26, 39: 27, 40: 28}
CYLINDER_OWN = {1: 5, 7: 2, 11: 3, 16: 1.5, 19: 0.5, 30: 2, 33: 1, 34: 0.5, 37: 3}
CYLINDER_STROKE, CYLINDER_EXTENSION = 60, 70


def cylinder_model():
    bore = components.CYLINDER_TEMPLATE_BORE
    table = components.cylinder_values(bore)
    line = lambda n: table[n - 1]  # noqa: E731
    values = []
    for position in range(41):
        if position == 0:
            values.append(0.0)  # external thread
        elif position == 9:
            values.append(CYLINDER_STROKE)
        elif position == 14:
            values.append(CYLINDER_EXTENSION - line(7))
        elif position == 25:
            values.append(line(16) + 6.0)
        elif position in CYLINDER_POSITIONS:
            values.append(line(CYLINDER_POSITIONS[position]))
        else:
            values.append(CYLINDER_OWN[position])
    m = part("cylinder", "Hydro_Cylinder")
    m.param("TYPE", components.CYLINDER_TYPE).param("SUPPLIER", components.CYLINDER_SUPPLIER)
    m.param("DIAMETER", str(bore)).param("DIAMETER_ROD", catalogue_io.num(line(2)))
    m.param("STROKE", str(CYLINDER_STROKE)).param("CONNECTION_TYPE", "0")
    m.param("EXTENDLENGTH", str(CYLINDER_EXTENSION))
    m.axis("A_1")
    tube = line(6) / 2
    m.solid("CYLINDER", (-tube, -tube, -(line(8) + line(9) + CYLINDER_STROKE)), (tube, tube, CYLINDER_EXTENSION))
    m.dims([("d%d" % n, v, "CYLINDER") for n, v in enumerate(values)])
    return m


GEAR_PARAMS = [("M", 2.0, "real"), ("Z", 20, "integer"), ("ALPHA", 20.0, "real"), ("B", 20.0, "real"),
               ("HAX", 1.0, "real"), ("CX", 0.25, "real"), ("X", 0.0, "real"), ("DIA", 10.0, "real")]


def gear_models():
    spur = part("cylinder_gear", "Cylinder_Gear")
    bevel = part("conic_gear", "Conic_Gear")
    bevel.param("Z_ASM", 30, "integer")
    for m in (spur, bevel):
        for name, value, kind in GEAR_PARAMS:
            m.param(name, value, kind)
        m.axis("A_1")
    spur.solid("GEAR", (-22, -22, 0), (22, 22, 20))
    bevel.solid("GEAR", (-22, -22, 0), (22, 22, 16))
    # The bevel gear's teeth run along its pitch cone, whose angle d the mating gear's teeth
    # Z_ASM set (tan d = Z / Z_ASM, the shafts at right angles): its large end stands on TOP,
    # where the teeth have the spur gear's profile of its module, and every line of a tooth
    # runs towards the cone's apex on the axis, B along the cone's side from the large end to
    # the small end (at most nine tenths of the cone's length from the large end to the apex,
    # past which there is no cone). Its height along the axis is that length times cos d and
    # the small end is the large end scaled by what is left of the cone's length.
    mating = "max(Z_ASM, 1)"
    cone = "(M * sqrt(%s * %s + Z * Z) / 2)" % (mating, mating)
    face = "min(B, 0.9 * %s)" % cone
    bevel_height = "%s * %s / sqrt(%s * %s + Z * Z)" % (face, mating, mating, mating)
    gear_outline(spur, "B")
    gear_outline(bevel, bevel_height, "1 - %s / %s" % (face, cone))
    return [spur, bevel]


# The host turns a polygon's points round at most 1000 times, the whole polygon at most 4000
# points: four points a tooth.
GEAR_MOST_TEETH = 1000


def gear_outline(m, height, top_scale=None):
    """A gear's toothed outline from its parameters: Z teeth of module M (at most
    GEAR_MOST_TEETH drawn; more are drawn as that many round the same circles), each a
    trapezoid from the root circle to the tip circle whose flanks lean by the pressure angle
    ALPHA through the pitch circle, where the tooth is half the pitch thick (widened by the
    profile shift X); the addendum HAX and the clearance CX set the tip and root circles. The
    polygon holds the points of the first tooth, which the host turns round the axis once for
    every tooth. It stands on its TOP and rises `height` along its axis A_1 (narrowing to
    `top_scale` of itself at the top, when given), with the bore DIA through it. Relations
    work out the drawn teeth (d0), the tip and root radii (d1, d2) and the tooth's half angles
    there (d3, d4, degrees), so that each point is short."""
    degrees = "57.29577951308232"
    half = "(180 / d0)"
    thickness = "M * (0.7853981633974483 + X * tan(ALPHA))"  # half the tooth at the pitch circle

    def half_angle(radius):
        return "%s * (%s - (%s - M * Z / 2) * tan(ALPHA)) / %s" % (degrees, thickness, radius, radius)
    values = {name: value for name, value, _ in GEAR_PARAMS}
    module, teeth, alpha, shift = values["M"], values["Z"], math.radians(values["ALPHA"]), values["X"]
    drawn = min(max(round(teeth), 3), GEAR_MOST_TEETH)
    tip = module * (teeth / 2 + values["HAX"] + shift)
    root = max(module * (teeth / 2 - values["HAX"] - values["CX"] + shift), tip / 5)

    def worked(radius):
        tooth = module * (math.pi / 4 + shift * math.tan(alpha))
        return math.degrees((tooth - (radius - module * teeth / 2) * math.tan(alpha)) / radius)
    half_pitch = 180 / drawn
    tip_angle = min(max(worked(tip), half_pitch / 10), half_pitch * 0.8)
    root_angle = min(max(worked(root), tip_angle), half_pitch * 0.9)
    m.dims([("d%d" % n, round(v, 9), "GEAR") for n, v in enumerate([drawn, tip, root, tip_angle, root_angle])])
    for d in m.dimensions:
        d["reldriven"] = True
    m.relations += [
        "d0 = min(max(round(Z), 3), %d)" % GEAR_MOST_TEETH,
        "d1 = M * (Z / 2 + HAX + X)",
        "d2 = max(M * (Z / 2 - HAX - CX + X), d1 / 5)",
        "d3 = min(max(%s, %s / 10), %s * 0.8)" % (half_angle("d1"), half, half),
        "d4 = min(max(%s, d3), %s * 0.9)" % (half_angle("d2"), half)]
    points = [["%s * cos(%s)" % (radius, angle), "%s * sin(%s)" % (radius, angle)]
              for radius, angle in (("d2", "0 - d4"), ("d1", "0 - d3"), ("d1", "d3"), ("d2", "d4"))]
    m.find("GEAR")["solid"] = {"kind": "extrusion", "origin": ORIGIN, "profile": "polygon", "points": points,
                               "turns": "d0", "height": height}
    if top_scale:
        m.find("GEAR")["solid"]["top_scale"] = top_scale
    m.feature("hole", "BORE")["solid"] = {"kind": "hole", "when": "DIA > 0", "at": [[0, 0, height]],
                                          "direction": [0, 0, -1], "diameter": "DIA"}


def support_pillar():
    """The support pillar: a round pillar d0 across, its foot at the origin, standing up +z;
    dimension 1 (the space block's thickness) drives its top. Its screw comes up from the
    bottom clamp plate into the threaded hole of its foot: the screw's size d8 across, twice as
    deep (at least the catalogue's d7), which the screw's standard length never passes."""
    m = part("sp_pillar", "Support_Pillar")
    m.axis("A_1")
    m.solid("PILLAR", (-15, -15, 0), (15, 15, 90))
    m.find("PILLAR")["solid"] = {"kind": "cylinder", "base": [0, 0, 0], "axis": [0, 0, 1], "diameter": "d0",
                                 "length": "d1"}
    m.dims([("d%d" % n, v, "PILLAR") for n, v in enumerate([30, 90, 1, 10, 0.5, 1, 0, 12, 10])])
    m.dimensions[1]["drives"] = "+z"
    m.feature("hole", "SCREW_THREAD")["solid"] = {"kind": "hole", "at": [[0, 0, 0]], "direction": [0, 0, 1],
                                                  "diameter": "d8", "thread_diameter": "d8", "through": False,
                                                  "depth": "max(d7, 2 * d8)"}
    return m


def parting_lock():
    """The nylon parting lock: its axis A_1 along z, its frame on the parting plane, where it
    is placed: half its length (d2) in the plate it is screwed into, half in the other plate's
    hole, so that it holds the plates together across the parting line; its diameter d0."""
    values = components.PARTING_LOCKS[16]
    by_position = {0: values[0], 2: values[1], 3: values[2], 5: values[3], 6: values[4], 10: values[5],
                   11: values[6], 12: values[7], 20: 16, 21: values[8]}
    drives = {0: (None, "xy"), 2: (None, "z")}
    m = part("parting_lock", "Parting_Lock")
    m.axis("A_1")
    m.solid("LOCK", (-8, -8, -15), (8, 8, 15))
    m.find("LOCK")["solid"] = {"kind": "cylinder", "base": [0, 0, "-d2 / 2"], "diameter": "d0", "length": "d2"}
    m.dims([("d%d" % n, by_position.get(n, 1), "LOCK") + drives.get(n, ()) for n in range(22)])
    return m


# ---------------------------------------------------------------------------
# component_model\wedge\ and component_model\lock_pin\: the insert wedge and the runner lock
# pin, sized by position among the dimensions no relation drives (d0 at position 0 ...).
# The wedge part has 40 of them; its values are those of the 20 x 25 section, 50 long, of
# the component catalogue. The wedge assemblies hold the part and the cap screw (and the
# spring washer) by the names they carry while the wedge pockets are placed, "wedge",
# "screw" and "spring_washer". The lock pin has nine, the set screw six.
# ---------------------------------------------------------------------------

WEDGE_DIMS = [0, 3, 0, 50, 20, 25, 0, 0, 25, 10, 14, 4.8, 8, 0, 20, 1.5, 1.5] + [1] * 4 + [0.5] + [1] * 3 + \
    [5, 2, 10, 12.5, 1, 1, 2, 1, 5, 2, 10, 12.5, 1, 1, 2]


def wedge_part():
    m = part("wedge", "Wedge")
    m.param("STORE", " ")
    m.param("DRW", "2")
    m.param("ORD_NUMBER", "")
    # Its frame on its face toward the parting plane (FACE): its length (d3) along y centred
    # on the frame, its width (d4) out along +x, its height (d5) on along +z, into the plate.
    # The screw goes in at the face on SCREW_AXIS, d9 across the width, through a counterbored
    # hole as deep as the written head (and washer) height d12; the counterbore as drilled,
    # d40, is the written one (d10, the screw data's) or, with a spring washer under the head,
    # wide enough for the washer: the wedge assembly keeps it so. The shank's clearance is in
    # proportion to the written counterbore.
    m.plane("FACE", ORIGIN, Z)
    m.axis("SCREW_AXIS", (10, 0, 0), Z)
    m.solid("WEDGE", (0, -25, 0), (20, 25, 25))
    m.feature("hole", "SCREW_HOLE")["solid"] = {
        "kind": "hole", "at": [["d9", 0, 0]], "direction": [0, 0, 1], "diameter": "d10 * 0.65",
        "form": "counterbored", "counterbore_diameter": "d40", "counterbore_depth": "d12"}
    assert len(WEDGE_DIMS) == 40
    drives = {3: "y", 4: "+x", 5: "+z", 9: drive("SCREW_AXIS", "+x")}
    m.dims([("d%d" % n, v, "WEDGE") + ((None, drives[n]) if n in drives else ()) for n, v in enumerate(WEDGE_DIMS)])
    m.dims([("d40", WEDGE_DIMS[10], "WEDGE", "diameter")])  # after the written ones: no position moves
    # Its seat: the wedge stands the installation height under the parting face its pocket is
    # milled from (and the plate's own face stands off the parting plane by the plates'
    # clearance), so the pocket its placement cuts in the plate takes the wedge on out of its
    # face, as far as the wedge is high: it is put in, and its screw driven, from that face.
    m.feature("datum_quilt", "SEAT", items=[{"type": "quilt", "name": "SEAT"}])["solid"] = {
        "kind": "space", "bodies": [{"kind": "block", "min": [0, "-d3 / 2", "-d5"], "max": ["d4", "d3 / 2", "d5"]}]}
    return m


def wedge_assembly(washer):
    m = assembly("wedge_w" if washer else "wedge", "Wedge_Assembly")
    m.plane("front", ORIGIN, Y)
    m.plane("side", ORIGIN, X)
    m.component(41, "wedge.prt")
    # The screw goes in at the wedge's face on its screw axis, its head sunk in the wedge's
    # counterbore (flush with the face), and runs on through the wedge into the plate behind
    # it; the spring washer lies under its head. Both follow the wedge's and the screw's sizes.
    turned = {"x": [1, 0, 0], "y": [0, -1, 0], "z": [0, 0, -1]}
    # The wedge's counterbore: the written one, or round the washer (its outer diameter d3)
    # with half a millimetre to spare.
    m.relations.append("d40:41 = max(d10:41, d3:43 + 0.5)" if washer else "d40:41 = d10:41")
    screw = m.feature("component", "SCREW", 42,
                      component={"model": "screw.prt", "placement": dict({"origin": vec((10, 0, 0))}, **turned)})
    screw["component"]["constraints"] = [{"type": "mate", "asm_ref": "41:FACE", "comp_ref": "DTM1"},
                                         {"type": "align", "asm_ref": "41:SCREW_AXIS", "comp_ref": "A_1"}]
    if washer:
        w = m.feature("component", "SPRING_WASHER", 43,
                      component={"model": "spring_washer.prt",
                                 "placement": dict({"origin": vec((10, 0, 8))}, **turned)})
        w["component"]["constraints"] = [{"type": "align", "asm_ref": "42:HEAD_BOTTOM", "comp_ref": "DTM1"},
                                         {"type": "align", "asm_ref": "41:SCREW_AXIS", "comp_ref": "A_1"}]
    return m


def lock_pin_part():
    m = part("rlp", "Runner_Lock_Pin")
    m.param("ORD_NUMBER", "")
    # Placed with its z axis down the mold, its frame on its head's top, sunk into the top
    # clamp plate from the mold's top face (under the set screw, which stands on the head):
    # the head (d2 across, d3 high), then the shank (d1 across), d4 long in all, down through
    # the runner stripper plate to the runner.
    m.axis("A_1", ORIGIN, Z)
    m.solid("PIN", (-6.5, -6.5, 0), (6.5, 6.5, 46))["solid"] = {
        "kind": "stepped", "base": [0, 0, 0], "axis": [0, 0, 1], "steps": [["d2", "d3"], ["d1", "d4 - d3"]]}
    drives = {2: "xy", 4: "+z"}
    m.dims([("d%d" % n, v, "PIN") + ((None, drives[n]) if n in drives else ())
            for n, v in enumerate([0.5, 8, 13, 5, 46, 10, 4, 6, 2.5])])
    return m


def set_screw_part():
    m = part("setscrew", "Set_Screw")
    # Placed as the lock pin is, its z axis down the mold: its frame on the pin's head, the
    # screw (d1 across, d2 long) rising from there into the top clamp plate.
    m.axis("A_1", ORIGIN, NEG_Z)
    m.solid("SCREW", (-8, -8, -14), (8, 8, 0))["solid"] = {
        "kind": "cylinder", "base": [0, 0, 0], "axis": [0, 0, -1], "diameter": "d1", "length": "d2"}
    drives = {1: "xy", 2: "-z"}
    m.dims([("d%d" % n, v, "SCREW") + ((None, drives[n]) if n in drives else ())
            for n, v in enumerate([0.5, 16, 14, 8, 14, 6])])
    return m


# ---------------------------------------------------------------------------
# component_model\tapered_block\: the interlocks. Each type folder holds the halves (or the
# one lock part), the assembly and, for the types with two screws, screw1.prt; the first
# screw is component_model\screw\screw.prt. The interlock command sets dimensions by
# position among the dimensions no relation drives, so each model holds d0, d1 ... in that
# order, as many as the command sets (the highest position + 1). The assembly takes its
# members by the names the command gives them while it places ("screw", "screw1", the
# halves' own names) and carries CUT_QUILT, the pocket both plates are cut with. Origins lie
# on the parting plane, the fixed half above it (+z), the moving half below.
# ---------------------------------------------------------------------------

# type folder: (assembly, [(part, dimension count, "fixed"|"moving"|"both")], assembly
# dimension count, second screw)
INTERLOCK_TEMPLATES = {
    "Tapered_Lock": ("tapered_lock", [("tapered_lock", 13, "both")], 8, False),
    "Taper_Block": ("taper_block", [("taper_block_m", 22, "moving"), ("taper_block_f", 20, "fixed")], 1, True),
    "Side_Lock": ("side_lock", [("pl_m", 14, "moving"), ("pl_f", 13, "fixed")], 1, False),
    "Top_Lock": ("top_lock", [("top_lock_m", 24, "moving"), ("top_lock_f", 24, "fixed")], 1, True),
    "Taper_Pin_TypeA": ("taper_pin_type_a", [("taper_pin_m", 14, "moving"), ("taper_pin_f", 11, "fixed")], 12,
                        True),
    "Oilless_Side_Lock": ("oilless_side_lock", [("oilless_side_lock_m", 16, "moving"),
                                                ("oilless_side_lock_f", 12, "fixed")], 15, False),
}
# Parameters of the halves that the command sets (the moving half's, or the fixed half's).
INTERLOCK_PARAMS = ["ORD_NUMBER", "SUPPLIER", "BUY"]


def interlock_models(folder):
    supplier, size = interlocks.TEMPLATE_SIZES[folder]
    values = interlocks.records(folder, supplier, size)
    width = float(values[1] if folder == "Tapered_Lock" else values[0])
    length = width * 1.5
    height = 25.0
    asm_name, parts, asm_count, second_screw = INTERLOCK_TEMPLATES[folder]
    models = []
    for name, count, side in parts:
        m = part(name, "Interlock")
        for p in INTERLOCK_PARAMS:
            m.param(p, "")
        lo = {"fixed": 0, "moving": -height, "both": -height}[side]
        hi = {"fixed": height, "moving": 0, "both": height}[side]
        m.solid("BODY", (-width / 2, -length / 2, lo), (width / 2, length / 2, hi))
        m.dims([("d%d" % n, 5 + n, "BODY") for n in range(count)])
        models.append(m)
    if second_screw:
        screw1 = screw_model("screw", "Screw", CAP_SCREW_DIMS, CAP_SCREW_RELATIONS, CAP_SCREW_LAST, ["ORD_NUMBER"])
        screw1.name = "screw1"
        models.append(screw1)
    a = assembly(asm_name, "Interlock")
    a.param("ROUND_CORNER", "YES")
    a.plane("TOP", ORIGIN, Z)
    halves = [name + ".prt" for name, _, _ in parts]
    # The pocket the plates are cut with: the halves' outlines a millimetre clear, and the
    # screws' own, so that each screw's thread stands in a hole of its size in its plate.
    lock_ids = list(range(100, 100 + len(halves)))
    screw_ids = [100 + len(halves)] + ([101 + len(halves)] if second_screw else [])
    a.feature("datum_quilt", "CUT_QUILT", items=[{"type": "quilt", "name": "CUT_QUILT", "box": {
        "min": vec((-width / 2 - 1, -length / 2 - 1, -height - 1)),
        "max": vec((width / 2 + 1, length / 2 + 1, height + 1))},
        "outline": {"components": lock_ids + screw_ids, "clearance": 1, "tight": screw_ids}}])
    a.csys("INTERLOCK_CSYS")
    for fid, member in enumerate(halves, 100):
        a.component(fid, member)
    # The screws hold the halves to their plates and stay on their side of the parting plane,
    # their heads at the halves' parting faces: the first one down into the B plate, the
    # second one (turned over) up into the A plate, each off the lock's middle.
    fid = 100 + len(halves)
    a.component(fid, "screw.prt", (0, -length / 4 if second_screw else 0, 0))
    if second_screw:
        a.feature("component", "SCREW1", fid + 1, component={
            "model": "screw1.prt", "placement": {"origin": vec((0, length / 4, 0)), "x": [1, 0, 0],
                                                  "y": [0, -1, 0], "z": [0, 0, -1]}})
    # The halves take their screws' holes where the screws stand.
    a.feature("cut", "SCREW_HOLES")["intersect"] = {"parts": lock_ids, "descriptions": ["Screw"]}
    a.dims([("d%d" % n, 5 + n, "INTERLOCK_CSYS") for n in range(asm_count)])
    a.box = {"min": vec((-width / 2, -length / 2, -height)), "max": vec((width / 2, length / 2, height))}
    return [a] + models


LIFE_LINES = {"30万次": 0, "50万次": 1, "100万次": 2}


def catalogue_spring(name, description, spring):
    """A spring of the spring catalogue: its ten parameters and its six dimensions."""
    supplier, series, outer, length = spring["supplier"], spring["series"], spring["diameter"], spring["length"]
    outer, inner, pitch, wire, hole, load = springs.spring_data(supplier, series, outer)
    ratios = springs.SPRING_SERIES[supplier][series]
    rated, limit = ratios[LIFE_LINES[spring["life"]]], ratios[3]
    preload = spring["preload"]
    m = part(name, description)
    values = {"SUPPLIER": supplier, "LOADSERIES": series, "DIAMETER": catalogue_io.num(outer),
              "LENGTH": catalogue_io.num(length), "PITCH": catalogue_io.num(pitch), "LIFETIME": spring["life"],
              "FORCE": "%.0f N" % (load * preload / (0.4 * length)), "COMRATIO": catalogue_io.num(rated),
              "MAXRATIO": catalogue_io.num(limit),
              "ORD_NUMBER": series + springs.folder_name(outer) + "x" + catalogue_io.num(length)}
    for p in ["SUPPLIER", "LOADSERIES", "DIAMETER", "LENGTH", "PITCH", "LIFETIME", "FORCE", "COMRATIO", "MAXRATIO",
              "ORD_NUMBER"]:
        m.param(p, values[p])
    m.axis("A_1")
    # As installed: its origin at its upper end, compressed by the preload (d6 = d0 - d1), the
    # outer diameter centred.
    m.solid("SPRING", (-outer / 2, -outer / 2, -(length - preload)), (outer / 2, outer / 2, 0))
    m.dims([("d%d" % n, v, "SPRING") + ((None, "xy") if n == 2 else ())
            for n, v in enumerate([length, preload, outer, wire, (outer - inner) / 2, hole])])
    m.dims([("d6", length - preload, "SPRING", None, "-z")])
    m.relations.append("d6 = d0 - d1")
    # A tube of its outer diameter and section, as long as it stands compressed.
    m.find("SPRING")["solid"] = {"kind": "cylinder", "base": [0, 0, 0], "axis": [0, 0, -1], "diameter": "d2",
                                 "length": "d6"}
    m.feature("hole", "SPRING_BORE", fid=PLATE_HOLE_IDS)["solid"] = {
        "kind": "hole", "at": [[0, 0, 0]], "direction": [0, 0, -1], "diameter": "d2 - 2 * d4"}
    return m
