"""The ejector parts of component_model/ejector_pins/ (round, shouldered and flat pins, the
sleeve and its core pin, with the space each cuts) and the lifters of
component_model/lifter/ (types A and B, the VectorForm sets).
"""

from templates_model import ORIGIN, X, Y, Z, Model, assembly, constrained, drive, num, part, surface, vec
from templates_components import screw_thread


# ---------------------------------------------------------------------------
# component_model\ejector_pins\: the ejector parts.
# ---------------------------------------------------------------------------

EJECTOR_PARAMS = ["SUPPLIER", "SUPPLIER_STD", "SPECIFICATION", "ORD_NUMBER", "CLEARANCE_EP"]
CORE_PIN_PARAMS = ["SUPPLIER", "SUPPLIER_STD", "SPECIFICATION", "ORD_NUMBER", "EX_LENGTH"]

# Each ejector part: its role, parameters, whether it carries a cutting quilt, its outline
# (radius, length) and its dimensions (symbol, meaning, value[, kind]), the length driving the
# bottom of the outline. The part's origin is the top of the pin, where it meets its locating
# point; the pin runs down its -z axis. Values are those of a plain size; the definition sets
# them (the meanings are those of the add-in's table, ejection/ejector_symbols.h: AD, BD and CD
# the catalogue's diametral clearances of the pin's hole, its shank's and its head's, LL the
# fitted length, l the support length, T1, T2 and T3 the dialog's).
EJECTOR_PARTS = [
    ("ejpin", "ejpin", EJECTOR_PARAMS, True, 5, 150, "d4",
     [("d0", "anti-rotation code", 0), ("d1", "head code", 0.1), ("d3", "diameter", 5, "diameter"),
      ("d4", "length", 150), ("d5", "head height", 3), ("d6", "head diameter", 10), ("d8", "head radius", 0.4),
      ("d9", "shank clearance", 0.5), ("d10", "head clearance", 0.5), ("d12", "anti-rotation angle", 90, "angular"),
      ("d15", "T1", 0), ("d16", "T2", 0), ("d17", "retainer reach", 40), ("d19", "hole clearance", 0.5),
      ("d20", "fitted length", 15)]),
    ("ejpshd", "ShoulderEJP", EJECTOR_PARAMS, True, 4, 150, "d4",
     [("d0", "head code", 0), ("d1", "anti-rotation code", 0), ("d3", "diameter", 2, "diameter"),
      ("d4", "length", 150), ("d5", "shoulder diameter", 4, "diameter"), ("d6", "support length", 40),
      ("d7", "head height", 3), ("d8", "head diameter", 8), ("d12", "head radius", 0.3), ("d14", "shoulder hole", 5),
      ("d15", "anti-rotation angle", 90, "angular"), ("d19", "head clearance", 0.5), ("d20", "T1", 0),
      ("d21", "T2", 0), ("d22", "retainer reach", 40), ("d24", "hole clearance", 0.25), ("d25", "fitted length", 10)]),
    ("flat_ejp", "FlatEJP", EJECTOR_PARAMS, True, 6, 150, "d2",
     [("d1", "shank diameter", 6, "diameter"), ("d2", "length", 150), ("d3", "head height", 5),
      ("d4", "head diameter", 12), ("d5", "head radius", 0.4), ("d6", "anti-rotation angle", 90, "angular"),
      ("d9", "blade thickness", 1.5), ("d10", "support length", 75), ("d13", "blade width", 6),
      ("d18", "shank clearance", 0.5), ("d19", "head clearance", 0.5), ("d20", "T1", 0), ("d21", "T2", 0),
      ("d22", "retainer reach", 40), ("d24", "hole clearance", 0.25), ("d25", "fitted length", 15)]),
    ("ejsl", "Sleeve", EJECTOR_PARAMS + ["SLPIN_NAME"], False, 5, 150, "d5",
     [("d1", "head code", 0.1), ("d3", "diameter", 5, "diameter"), ("d4", "bore diameter", 2.5, "diameter"),
      ("d5", "length", 150), ("d6", "head height", 3), ("d7", "head diameter", 10), ("d10", "bore relief", 3),
      ("d12", "shank hole", 6), ("d13", "anti-rotation angle", 90, "angular"), ("d17", "head clearance", 0.5),
      ("d18", "T1", 0), ("d19", "T2", 0), ("d20", "retainer reach", 40), ("d22", "hole clearance", 0.25),
      ("d23", "extension reach", 28), ("d24", "fitted length", 20)]),
    ("pinsl", "Sleeve_Core_Pin", CORE_PIN_PARAMS, False, 2.5, 200, "d4",
     [("d0", "anti-rotation code", 0), ("d3", "diameter", 2.5, "diameter"), ("d4", "length", 200),
      ("d5", "head height", 2), ("d6", "head diameter", 5), ("d8", "head radius", 0.2), ("d9", "shank clearance", 0.5),
      ("d10", "head clearance", 0.5), ("d12", "anti-rotation angle", 90, "angular"), ("d15", "T3", 0),
      ("d16", "plate reach", 55)]),
]


def unprefixed_part(name, description):
    """A part the system names without giving it PARTPREFIX (ejector and lifter parts): its
    default planes and its default coordinate system, feature 7, without parameters."""
    m = Model(name, "part", description)
    m.plane("RIGHT", ORIGIN, X, fid=1)
    m.plane("TOP", ORIGIN, Z, fid=3)
    m.plane("FRONT", ORIGIN, Y, fid=5)
    m.csys("PRT_CSYS_DEF", fid=7)
    return m


# The real outlines of the ejector pins, their cut quilts closing off these solids. The round
# pin: its head (d6 across, d5 high) at the foot of its length d4 below its top, its shank
# (d3) up to the top. The shouldered pin: its head (d8 across, d7 high), its shoulder (d5)
# and its small diameter (d3), d6 long at the top. The blade ejector: its head (d4 across, d3
# high), its round shank (d1) and its blade, d13 by d9 across and d10 long at the top. The
# sleeve: its head (d7 across, d6 high) and its tube (d3), d5 long, bored d4 for its core pin;
# the core pin: its head (d6 across, d5 high) at the foot of its length d4, its shank d3.
EJECTOR_SOLIDS = {
    "ejpin": {"kind": "stepped", "base": [0, 0, "-d4"], "axis": [0, 0, 1], "steps": [["d6", "d5"], ["d3", "d4 - d5"]]},
    "ejpshd": {"kind": "stepped", "base": [0, 0, "-d4"], "axis": [0, 0, 1],
               "steps": [["d8", "d7"], ["d5", "d4 - d7 - d6"], ["d3", "d6"]]},
    "flat_ejp": {"kind": "stepped", "base": [0, 0, "-d2"], "axis": [0, 0, 1],
                 "steps": [["d4", "d3"], ["d1", "d2 - d3 - d10"]]},
    "ejsl": {"kind": "stepped", "base": [0, 0, "-d5"], "axis": [0, 0, 1], "steps": [["d7", "d6"], ["d3", "d5 - d6"]]},
    "pinsl": {"kind": "stepped", "base": [0, 0, "-d4"], "axis": [0, 0, 1], "steps": [["d6", "d5"], ["d3", "d4 - d5"]]},
}
EJECTOR_BORES = {
    "ejsl": {"kind": "hole", "at": [[0, 0, 0]], "direction": [0, 0, -1], "diameter": "d4"},
}
EJECTOR_BLADES = {
    "flat_ejp": {"kind": "extrusion", "origin": [0, 0, "-d10"], "z": [0, 0, 1], "x": [1, 0, 0],
                 "profile": "rectangle", "width": "d13", "length": "d9", "height": "d10"},
}


# The space each ejector's cut takes in the steel it passes, the catalogue's clearances round
# the part (the ejector command halves the diametral clearances AD, BD and CD into the
# dimensions named below, or adds BD to the outer diameter): zones one above the other from
# the foot of the part, each up to a height over the foot (none past the top) and as wide as
# the clearance makes it there. The round pin: its head's counterbore (the head d6 and CD,
# d10), the retainer plate's hole (the shank d3 and BD, d9) up to 5 over the retainer plate
# (d17 is its thickness and 5), the pin's hole (AD, d19) up to the fitted length LL (d20) under
# the top, where the hole is the pin's own size (its bore H7, ISO 286, which the drawings give).
# The shouldered pin: its head's counterbore (d8 and CD, d19), its shoulder's hole (d14, the
# shoulder d5 and BD) up to the small diameter, whose hole (d3 and AD, d24) reaches up to its
# fitted length LL (d25). The blade ejector: its head's counterbore (d4 and CD, d19), its
# shank's hole (d1 and BD, d18) up to the blade, whose slot (the blade d13 x d9 and AD, d24, on both sides) reaches up to its
# fitted length LL (d25). The sleeve: its head's counterbore (d7 and CD, d17), its shank's
# hole through the retainer plate (d12, the sleeve's d3 and BD) up to 5 over it (d20), its
# hole (AD, d22) up to its fitted length LL (d24). Its core pin: the head's counterbore in the
# bottom clamp plate (d6 and the sleeve's CD, d10), its hole through the ejector plate (d3 and
# the sleeve's BD, d9) up to 5 over the retainer plate's foot (d16), then its own size in the
# sleeve. The pins carry the space on their cutting quilt, the sleeve and its core pin on a
# quilt of their own that the sleeve's cutting quilt takes for their outline.
EJECTOR_ZONES = {
    "ejpin": ("d4", [("d5", "d6 + 2 * d10"), ("d17", "d3 + 2 * d9"), ("d4 - d20", "d3 + 2 * d19"), ("d4", "d3")]),
    "ejpshd": ("d4", [("d7", "d8 + 2 * d19"), ("d4 - d6", "d14"), ("d4 - d25", "d3 + 2 * d24"), ("d4", "d3")]),
    "flat_ejp": ("d2", [("d3", "d4 + 2 * d19"), ("d2 - d10", "d1 + 2 * d18"),
                        ("d2 - d25", ("d13 + 2 * d24", "d9 + 2 * d24")), ("d2", ("d13", "d9"))]),
    "ejsl": ("d5", [("d6", "d7 + 2 * d17"), ("d20", "d12"), ("d5 - d24", "d3 + 2 * d22"), ("d5", "d3")]),
    "pinsl": ("d4", [("d5", "d6 + 2 * d10"), ("d16", "d3 + 2 * d9"), ("d4", "d3")]),
}


def ejector_space(name):
    """The description of an ejector's space (EJECTOR_ZONES): a cylinder (or, for a pair of
    widths, a rectangle's extrusion) for each zone, from the height the zone below ends at
    to its own; each height kept between the one below it and the part's length, a zone left
    out where nothing is left of it."""
    length, zones = EJECTOR_ZONES[name]
    bodies, below = [], "0"
    for upto, width in zones:
        height = "min(max(%s, %s), %s)" % (below, upto, length) if upto != length else length
        body = {"when": "%s - %s > 0.01" % (height, below)}
        if isinstance(width, tuple):
            body.update({"kind": "extrusion", "origin": [0, 0, "%s - %s" % (below, length)], "profile": "rectangle",
                         "width": width[0], "length": width[1], "height": "%s - %s" % (height, below)})
        else:
            body.update({"kind": "cylinder", "base": [0, 0, "%s - %s" % (below, length)], "axis": [0, 0, 1],
                         "diameter": width, "length": "%s - %s" % (height, below)})
            if upto == length:
                # The fitted length, at the part's own size: the bore it locates in.
                body["fit"] = "H7"
        bodies.append(body)
        below = height
    return {"kind": "space", "bodies": bodies}


def ejector_part(name, description, params, quilt, radius, length, length_symbol, rows):
    """An ejector part. The system creates these without the part prefix, so the part has no
    PARTPREFIX; its default coordinate system is feature 7 all the same."""
    m = unprefixed_part(name, description)
    for p in params:
        m.param(p, "")
    m.axis("A_1")
    m.solid("BODY", (-radius, -radius, -length), (radius, radius, 0))
    if name in EJECTOR_SOLIDS:
        m.find("BODY")["solid"] = EJECTOR_SOLIDS[name]
    space = "CUT_QUILT" if quilt else "CLEARANCE_QUILT"
    m.feature("datum_quilt", space, items=[{"type": "quilt", "name": space}])["solid"] = ejector_space(name)
    if name in EJECTOR_BLADES:
        m.feature("protrusion", "BLADE")["solid"] = EJECTOR_BLADES[name]
    if name in EJECTOR_BORES:
        m.feature("hole", "BORE")["solid"] = EJECTOR_BORES[name]
    m.dims([(r[0], r[2], "BODY", r[3] if len(r) > 3 else None) + (("-z",) if r[0] == length_symbol else ())
            for r in rows])
    m.name_symbols([(r[0], r[1]) for r in rows])
    return m


def ejector_models():
    return [ejector_part(*p) for p in EJECTOR_PARTS]


# ---------------------------------------------------------------------------
# component_model\lifter\: the angled lifters of types A and B and the VectorForm sets.
# ---------------------------------------------------------------------------

# A lifter stands on the ejector plate: its assembly's TOP is the plate's upper face (the
# placement aligns it with ADTM2 of the core's lifter host), its foot up through the retainer
# plate, the lifter running up along its +z axis to the molding face, about 100 above. The side and front planes
# (type A ADTM3 and ADTM4, type B ADTM5 and ADTM6) take the designer's picks on the
# forming quilt; CUT_QUILT1 cuts the lifter's way through the B plate and the support
# plate, CUT_QUILT2 through the ejector plates. Each closes off the solids of the members that
# cross those plates where they stand (the body inclined as the lifter's angle turns it), the
# first with a running clearance round the body (and round a type A lifter's guide blocks,
# where they sit up in the plate over the space blocks) and the guide-block screw's tapped hole
# of its own size, the second at their own size round the T-block or slide block, its screw
# and the body where it rises through the retainer plate over a foot lower than that plate.
LIFTER_HEIGHT = 100
LIFTER_CLEARANCE = 0.5
# (quilt, its members by feature id, clearance, the members taken at their own size): the body
# and the guide-block screw, the body's foot (T-block or slide block), its screw and the body.
LIFTER_QUILTS = [("CUT_QUILT1", [100, 105], LIFTER_CLEARANCE, [105]), ("CUT_QUILT2", [101, 104, 100], 0, [])]
# The guide-block screw's size: the screw template's d0, which no lifter command writes.
GUIDE_SCREW_M = 6


def lifter_part(name, description, lo, hi, rows, params=()):
    """A lifter part: default planes and coordinate system (no PARTPREFIX: the system names
    lifter parts but gives them no prefix parameter), its body and its dimension rows in
    the order the host visits them: (symbol, value[, kind[, drives]])."""
    m = unprefixed_part(name, description)
    for p in params:
        m.param(*p)
    m.solid("BODY", lo, hi)
    m.dims([(r[0], r[1], "BODY") + tuple(r[2:]) for r in rows])
    return m


def lifter_assembly(name, description, side, front, components, rows, params, quilts=LIFTER_QUILTS):
    m = assembly(name, description)
    for p in params:
        m.param(*p)
    m.plane("TOP", ORIGIN, Z)
    m.plane(side, ORIGIN, X)
    m.plane(front, ORIGIN, Y)
    for quilt, members, clearance, tight in quilts:
        outline = {"components": members}
        if clearance:
            outline["clearance"] = clearance
        if tight:
            outline["tight"] = tight
        m.feature("datum_quilt", quilt, items=[{"type": "quilt", "name": quilt, "outline": outline}])
    m.csys("LIFTER_CSYS")
    for fid, model, at in components:
        m.component(fid, model, at)
    m.dims([(r[0], r[1], "LIFTER_CSYS") + tuple(r[2:]) for r in rows])
    m.box = {"min": [-30, -25, -40], "max": [30, 25, LIFTER_HEIGHT]}
    return m


LIFTER_PARAMS = [("LIFTER_INDEX", "0"), ("INTEGER_GB", "NO"), ("EJECTOR_STROKE", "20")]

# The meanings of the symbols the lifter dialogs name (the add-in's table,
# ejection/lifter_symbols.h), those both types share: the assemblies' heights from the ejector
# plate's upper face (H_EP - H_SB to the space blocks' top, then H_SB less the B plate's pocket
# depth to the pocket floor) and the bodies' incline, section and length.
LIFTER_ASSEMBLY_SYMBOLS = [("d0", "space blocks' top"), ("d1", "pocket floor")]
LIFTER_BODY_SYMBOLS = [("d0", "incline"), ("d1", "B"), ("d2", "T")]


def screw_head(size):
    """The head's diameter of a socket-head screw of the size M (a quantity of the relation
    language or a number)."""
    return "1.5 * %s + 1" % size if isinstance(size, str) else 1.5 * size + 1


def screw_outline(m, size, length):
    """A lifter's screw in the screw templates' frame: the bearing face under the head at the
    origin, the head up by the size M (d0, which also sizes the shank across), the shank down
    by its length LL (a string parameter); round, its head wider than its shank, so that it
    stands in a counterbored hole."""
    m.dims([("d30", size, "BODY", None, "+z"), ("d31", length, "BODY", None, "-z")])
    m.relations += ["d30 = d0", "d31 = num(LL, %s)" % num(length)]
    m.find("BODY")["solid"] = {"kind": "stepped", "base": [0, 0, "d30"], "axis": [0, 0, -1],
                               "steps": [[screw_head("d0"), "d30"], ["d0", "d31"]], "thread": screw_thread("d0")}
    return m


def guide_blocks():
    """The two guide blocks and the guide-block screw, the same in both folders. A guide block's
    frame is at its upper face, on the side of the body it guides: it hangs down by H1, reaches
    out from the body by W1 (the first block towards +y, the second towards -y) and runs along
    the slide by L1, centred. The screw holds the first block up against the plate over the
    space blocks from the middle of its underside: the block has its counterbored hole, the
    head sunk flush."""
    gb1 = lifter_part("Lifter_GB_1", "Lifter_Guide_Block", (-20, 0, -25), (20, 30, 0),
                      [("d0", 0.1), ("d1", 25, None, "-z"), ("d2", 40, None, "x"), ("d3", 30, None, "+y"),
                       ("d5", 5, "angular"), ("d6", 16), ("d8", 12), ("d13", 10), ("d14", 5), ("d15", 5), ("d16", 8)])
    gb1.feature("hole", "SCREW_HOLE")["solid"] = {
        "kind": "hole", "at": [[0, "d3 / 2", "-d1"]], "direction": [0, 0, 1], "diameter": GUIDE_SCREW_M,
        "form": "counterbored", "counterbore_diameter": screw_head(GUIDE_SCREW_M),
        "counterbore_depth": GUIDE_SCREW_M}
    gb2 = lifter_part("Lifter_GB_2", "Lifter_Guide_Block", (-20, -30, -25), (20, 0, 0),
                      [("d0", 25, None, "-z"), ("d2", 5, "angular"), ("d3", 30, None, "-y"), ("d12", 8), ("d13", 10),
                       ("d30", 40, None, "x")])
    screw = screw_outline(lifter_part("Screw_GB", "Screw", (-3, -3, -28), (3, 3, 6),
                                      [("d0", GUIDE_SCREW_M, None, "xy")], params=[("LL", "28")]), GUIDE_SCREW_M, 28)
    gb1.name_symbols([("d0", "split"), ("d1", "H1"), ("d2", "L1"), ("d3", "W1"), ("d5", "incline"), ("d6", "T"),
                      ("d8", "B"), ("d13", "C2"), ("d14", "C3"), ("d15", "C4"), ("d16", "C1")])
    gb2.name_symbols([("d0", "H1"), ("d2", "incline"), ("d3", "W1"), ("d12", "C1"), ("d13", "C2")])
    return [gb1, gb2, screw]


def lifter_a_models():
    """The type A lifter, in its frame on the ejector plate's upper face (TOP), ADTM3 on the
    forming insert's side face and ADTM4 through its front edge. The T-block stands on the
    plate, up through the retainer plate (the second cutting quilt takes it out of that plate);
    its screw enters from under the ejector plate, its head sunk into the plate's lower face (d4
    under TOP: the plate's thickness less M less 1), its shank up into the T-block. The
    T-block has a slot along the slide across its top, as wide as the body is thick and E - delta
    (d8) deep, or shallower where the screw's threaded hole reaches higher (the screw stands on
    the lifter's axis, under the body): 1 mm of steel over the thread; where the thread reaches
    past that, half a millimetre deeper than the body's foot dips, or less where the foot would
    then come down onto the screw's end (0.1 clear of it), and at least as deep as the foot
    dips. The body's foot stands in it, so deep that its lowest edge, inclined by
    alpha about BODY_AXIS towards the mold's centre, meets the slot's floor; the body reaches
    the B plate's pocket floor. The guide blocks hang from the lower face of the plate over the space
    blocks, one on each side of the body where the body passes it, their underside no lower than
    the T-block's top: where the ejector space is lower than the T-block and a guide block
    together, they sit up in that plate by the difference, in a pocket the first cutting quilt
    takes round them. The guide-block screw goes up through the first block into that plate.
    The written values give those heights: d0 H_EP - H_SB (from the ejector plate's upper face
    to the space blocks' top), d1 H_SB - the pocket's depth, d4 and the screw's size M the
    ejector plate's thickness; the relations turn them into the offsets and lengths that place
    the members."""
    body = lifter_part("lifter_a", "Lifter_Body", (-6, -8, 0), (6, 8, 45.67),
                       [("d0", 5, "angular"), ("d1", 12, None, "x"), ("d2", 16, None, "y"), ("d3", 90, "angular"),
                        ("d10", 5), ("d11", 5.5), ("d12", 20), ("d30", 45.67, None, "+z")])
    tblock = lifter_part("Lifter_T_Block", "Lifter_T_Block", (-30, -15, 0), (30, 15, 25),
                         [("d0", 30, None, "y"), ("d1", 60, None, "x"), ("d2", 25, None, "+z"), ("d4", 90, "angular"),
                          ("d5", 12), ("d6", 5), ("d7", 5), ("d8", 17), ("d18", 10), ("d19", 8), ("d20", 8),
                          ("d21", 37), ("d24", 32), ("d25", 8), ("d40", 16), ("d41", 1.02)])
    # The body's slot along the slide: d40 wide (the body's thickness) and d41 deep, which the
    # lifter's relations keep.
    tblock.feature("cut", "BODY_SLOT")["solid"] = {
        "kind": "pocket", "origin": [0, 0, "d2"], "z": [0, 0, -1], "x": [1, 0, 0], "width": "d1 + 2",
        "length": "d40", "depth": "d41"}
    # The T-block screw's threaded hole, up from the T-block's lower face on the lifter's axis,
    # as the lifter command sizes it from the screw's length past the ejector plate: one hole
    # threaded M (d20) d24 deep, drilled at its tap drill d21 deep (the thread is no material
    # to the screw of its size: it stands in it without a clash).
    tblock.feature("hole", "SCREW_HOLE")["solid"] = {
        "kind": "hole", "at": [[0, 0, 0]], "direction": [0, 0, 1], "diameter": "d20", "through": False,
        "depth": "d21", "thread_diameter": "d20", "thread_depth": "d24"}
    screw = screw_outline(lifter_part("Screw_TB", "Screw", (-4, -4, -30), (4, 4, 8), [("d0", 8, None, "xy")],
                                      params=[("LL", "30")]), 8, 30)
    asm = lifter_assembly("lifter_a", "lifter_a", "ADTM3", "ADTM4",
                          [(100, "lifter_a.prt", ORIGIN), (101, "Lifter_T_Block.prt", ORIGIN),
                           (102, "Lifter_GB_1.prt", ORIGIN), (103, "Lifter_GB_2.prt", ORIGIN),
                           (104, "Screw_TB.prt", ORIGIN), (105, "Screw_GB.prt", ORIGIN)],
                          [("d0", 55), ("d1", 30), ("d3", 15), ("d4", 11)], LIFTER_PARAMS,
                          [("CUT_QUILT1", [100, 102, 103, 105], LIFTER_CLEARANCE, [105])] + LIFTER_QUILTS[1:])
    # The body turns about an axis square to the slide through the middle of its foot's lower
    # face, in the T-block's slot.
    asm.axis("BODY_AXIS", (0, 0, 24.5), (0, -1, 0))
    asm.dims([("d20", 24.5, "LIFTER_CSYS", None, drive("BODY_AXIS", "+z")),
              ("d21", 5, "LIFTER_CSYS", "angular", {"components": [100], "about": "BODY_AXIS"}),
              ("d22", 40, "LIFTER_CSYS"), ("d23", -1.14, "LIFTER_CSYS"), ("d24", 8, "LIFTER_CSYS"),
              ("d25", -8, "LIFTER_CSYS"), ("d26", -6, "LIFTER_CSYS"), ("d27", 31, "LIFTER_CSYS"),
              ("d28", 23, "LIFTER_CSYS"), ("d29", 50, "LIFTER_CSYS")])
    asm.relations += [
        # The body's seat: the T-block's slot floor, raised by as much as the foot's lower edge
        # dips there as the body inclines.
        "d20 = d2:101 - d41:101 + d1:100 / 2 * sin(d0:100)",
        "d21 = d0:100",                                   # the body's incline
        "d22 = d0",                                       # the plate over the space blocks
        "d29 = max(d22, d2:101 + d1:102)",                # the guide blocks' top, clear of the T-block
        "d23 = -(d29 - d1:102 / 2 - d20) * tan(d0:100)",  # the body's axis half-way up the guide blocks
        "d24 = d2:100 / 2",                               # the guide blocks on each side of the body
        "d25 = -d2:100 / 2",
        "d26 = -d4",                                      # the T-block screw's bearing face
        "d27 = d29 - d1:102 + d0:105",                    # the guide-block screw's, its head sunk flush
        "d28 = d2:100 / 2 + d3:102 / 2",
        "d40:101 = d2:100",                               # the T-block's slot as wide as the body
        # The slot: 1 mm of steel over the screw's thread; where the thread reaches higher, half
        # a millimetre deeper than the foot dips, but no deeper than leaves the foot 0.1 over the
        # screw's end (its bearing face d4 under TOP, its length d31) where the foot passes over
        # the screw's edge, and never shallower than the foot dips.
        "d41:101 = max(min(d8:101, d2:101 - d24:101 - 1), min(%s + 0.5, max(d2:101 - (d31:104 - d4) - 0.1 + "
        "max(d1:100 - d0:104, 0) / 2 * sin(d0:100), %s)))" % (("d1:100 / 2 * sin(d0:100)",) * 2),
        "d30:100 = (d0 + d1 - d20) / cos(d0:100)",        # up to the pocket's floor
        "d30:103 = d2:102",                               # the second guide block as long as the first
    ]
    sides = [("align", "ADTM3", "RIGHT", None), ("align", "ADTM4", "FRONT", None)]
    asm.find(101)["component"]["constraints"] = [{"type": "default"}]
    constrained(asm, 100, [("align_offset", "TOP", "TOP", "d20")] + sides)
    for fid, y in [(102, "d24"), (103, "d25")]:
        constrained(asm, fid, [("align_offset", "TOP", "TOP", "d29"), ("align_offset", "ADTM3", "RIGHT", "d23"),
                               ("align_offset", "ADTM4", "FRONT", y)])
    # The screws stand head down: their TOP mated with the lifter's, their FRONT turned round.
    constrained(asm, 104, [("mate_offset", "TOP", "TOP", "d26"), ("align", "ADTM3", "RIGHT", None),
                           ("mate", "ADTM4", "FRONT", None)])
    constrained(asm, 105, [("mate_offset", "TOP", "TOP", "d27"), ("align_offset", "ADTM3", "RIGHT", "d23"),
                           ("mate_offset", "ADTM4", "FRONT", "d28")])
    body.name_symbols(LIFTER_BODY_SYMBOLS + [("d3", "β"), ("d10", "t1"), ("d11", "t2"), ("d12", "E"),
                                             ("d30", "length")])
    tblock.name_symbols([("d0", "W"), ("d1", "L"), ("d2", "H"), ("d4", "body angle"), ("d5", "B"), ("d6", "t2 offset"),
                         ("d7", "t1"), ("d8", "slot depth"), ("d18", "a"), ("d19", "c3"), ("d20", "screw size"),
                         ("d21", "drill depth"), ("d24", "thread depth"), ("d25", "thread size")])
    screw.name_symbols([("d0", "screw size")])
    asm.name_symbols(LIFTER_ASSEMBLY_SYMBOLS + [("d3", "K"), ("d4", "screw seat")])
    return [asm, body, tblock, screw] + guide_blocks()


def lifter_b_models():
    """The type B lifter, in its frame on the ejector plate's upper face (TOP), ADTM5 on the
    forming insert's side face and ADTM6 through its front edge. The slide block stands on the
    plate, up through the retainer plate (the second cutting quilt takes it out of that plate),
    L (d0) along the slide, W (d2) across and H (d1) high; the body, T (d2) thick along the
    slide and B (d1) across, inclined by alpha about BODY_AXIS (square to the slide
    through the middle of its foot), stands J (d9 of the block) deep in the block's slot along
    its own axis, the foot's lower corner on the slide's +x side G (d8) in from the block's
    +x end. The slide-block screw comes up along the body's axis from the block's underside,
    its head in the block's counterbore, X (d14) of it under the foot, and on into the body's
    threaded hole. The guide blocks hang from the lower face of the plate over the space
    blocks on each side of the body, their underside no lower than the slide block's top (they
    sit up in that plate where the ejector space is lower than the two together, in a pocket the
    first cutting quilt takes round them); the guide-block screw goes up through the first
    block into that plate. The written values give the heights: d0 H_EP - H_SB, d1 H_SB - the
    pocket's depth."""
    body = lifter_part("lifter_b", "Lifter_Body", (-8, -6, 0), (8, 6, LIFTER_HEIGHT),
                       [("d0", 5, "angular"), ("d1", 12, None, "y"), ("d2", 16, None, "x"), ("d6", 8), ("d7", 24),
                        ("d9", 20), ("d10", 8), ("d30", LIFTER_HEIGHT, None, "+z")])
    # The slide-block screw's threaded hole, up from the foot on the body's axis: threaded M
    # (d10) d9 deep, drilled at its tap drill.
    body.feature("hole", "SCREW_THREAD")["solid"] = {
        "kind": "hole", "at": [[0, 0, 0]], "direction": [0, 0, 1], "diameter": "d10", "thread_diameter": "d10",
        "through": False, "depth": "d9"}
    slide = lifter_part("lifter_sl_block", "Lifter_Slide_Block", (-50, -7, 0), (50, 7, 30),
                        [("d0", 100, None, "x"), ("d1", 30, None, "+z"), ("d2", 14, None, "y"), ("d3", 10), ("d4", 12),
                         ("d6", 5, "angular"), ("d7", 16), ("d8", 10), ("d9", 12), ("d12", 9), ("d13", 14),
                         ("d14", 7)])
    # The body's foot in the block, in the block's frame (its middle on the plate): the foot's
    # middle, J along the body's axis under where the axis leaves the block's top; the axis
    # leans towards -x going up.
    foot_x, foot_z = "(d0 / 2 - d8 - d7 / 2 * cos(d6))", "(d1 - d9 * cos(d6))"
    up = ["-sin(d6)", 0, "cos(d6)"]
    reach = "(d9 + d7 * sin(d6) + 1)"  # from the foot past the block's top
    slide.feature("cut", "BODY_SLOT")["solid"] = {
        "kind": "pocket", "origin": ["%s - %s * sin(d6)" % (foot_x, reach), 0, "%s + %s * cos(d6)" % (foot_z, reach)],
        "z": ["sin(d6)", 0, "-cos(d6)"], "x": ["cos(d6)", 0, "sin(d6)"], "width": "d7", "length": "d2 + 2",
        "depth": reach}
    # The screw's hole along the body's axis from the block's underside: c7 (d12) across, its
    # head in a counterbore c8 (d13) across, up to its bearing face X under the foot.
    slide.feature("hole", "SCREW_HOLE")["solid"] = {
        "kind": "hole", "at": [["%s + %s * tan(d6)" % (foot_x, foot_z), 0, 0]], "direction": up, "diameter": "d12",
        "form": "counterbored", "counterbore_diameter": "d13", "counterbore_depth": "%s / cos(d6) - d14" % foot_z}
    # The screw: its frame on the bearing face under its head, the head (c5, d4, across; c9,
    # d0, high) down, the shank (M, d2) up by its length S (d3).
    screw = lifter_part("Screw_SLB", "Screw", (-6.5, -6.5, -8), (6.5, 6.5, 25),
                        [("d0", 8, None, "-z"), ("d2", 8), ("d3", 25, None, "+z"), ("d4", 13, None, "xy"), ("d5", 6),
                         ("d6", 8), ("d17", 4)],
                        params=[("ORD_NUMBER", "M8x25")])
    screw.find("BODY")["solid"] = {"kind": "stepped", "base": [0, 0, "-d0"], "axis": [0, 0, 1],
                                   "steps": [["d4", "d0"], ["d2", "d3"]]}
    asm = lifter_assembly("lifter_b", "lifter_b", "ADTM5", "ADTM6",
                          [(100, "lifter_b.prt", ORIGIN), (101, "lifter_sl_block.prt", ORIGIN),
                           (102, "Lifter_GB_1.prt", ORIGIN), (103, "Lifter_GB_2.prt", ORIGIN),
                           (104, "Screw_SLB.prt", ORIGIN), (105, "Screw_GB.prt", ORIGIN)],
                          [("d0", 55), ("d1", 71), ("d2", 15)], LIFTER_PARAMS + [("STROKE", "1.7")],
                          [("CUT_QUILT1", [100, 102, 103, 105], LIFTER_CLEARANCE, [105])] + LIFTER_QUILTS[1:])
    asm.axis("BODY_AXIS", (0, 0, 18), (0, -1, 0))
    asm.dims([("d20", 18, "LIFTER_CSYS", None, drive("BODY_AXIS", "+z")),
              ("d21", 5, "LIFTER_CSYS", "angular", {"components": [100, 104], "about": "BODY_AXIS"}),
              ("d22", 40, "LIFTER_CSYS"), ("d23", -2, "LIFTER_CSYS"), ("d24", 6, "LIFTER_CSYS"),
              ("d25", -6, "LIFTER_CSYS"), ("d26", 11, "LIFTER_CSYS"), ("d27", 31, "LIFTER_CSYS"),
              ("d28", 21, "LIFTER_CSYS"), ("d29", 55, "LIFTER_CSYS"), ("d31", 32, "LIFTER_CSYS")])
    asm.relations += [
        "d20 = d1:101 - d9:101 * cos(d6:101)",            # the foot's middle over the plate
        "d21 = d0:100",                                   # the body's incline
        "d31 = -(d0:101 / 2 - d8:101 - d7:101 / 2 * cos(d6:101))",  # the block's middle, the foot at 0
        "d26 = d20 - d14:101",                            # the slide-block screw's bearing face
        "d22 = d0",                                       # the plate over the space blocks
        "d29 = max(d22, d1:101 + d1:102)",                # the guide blocks' top, clear of the slide block
        "d23 = -(d29 - d1:102 / 2 - d20) * tan(d0:100)",  # the body's axis half-way up the guide blocks
        "d24 = d1:100 / 2",                               # the guide blocks on each side of the body
        "d25 = -d1:100 / 2",
        "d27 = d29 - d1:102 + d0:105",                    # the guide-block screw's, its head sunk flush
        "d28 = d1:100 / 2 + d3:102 / 2",
        "d30:100 = (d0 + d1 - d20) / cos(d0:100)",        # up to the pocket's floor
        "d30:103 = d2:102",                               # the second guide block as long as the first
    ]
    sides = [("align", "ADTM5", "RIGHT", None), ("align", "ADTM6", "FRONT", None)]
    constrained(asm, 100, [("align_offset", "TOP", "TOP", "d20")] + sides)
    constrained(asm, 101, [("align", "TOP", "TOP", None), ("align_offset", "ADTM5", "RIGHT", "d31"),
                           ("align", "ADTM6", "FRONT", None)])
    constrained(asm, 104, [("align_offset", "TOP", "TOP", "d26")] + sides)
    for fid, y in [(102, "d24"), (103, "d25")]:
        constrained(asm, fid, [("align_offset", "TOP", "TOP", "d29"), ("align_offset", "ADTM5", "RIGHT", "d23"),
                               ("align_offset", "ADTM6", "FRONT", y)])
    constrained(asm, 105, [("mate_offset", "TOP", "TOP", "d27"), ("align_offset", "ADTM5", "RIGHT", "d23"),
                           ("mate_offset", "ADTM6", "FRONT", "d28")])
    body.name_symbols(LIFTER_BODY_SYMBOLS + [("d6", "c3"), ("d7", "drill depth"), ("d9", "thread depth"),
                                             ("d10", "screw size"), ("d30", "length")])
    slide.name_symbols([("d0", "L"), ("d1", "H"), ("d2", "W"), ("d3", "F"), ("d4", "E"), ("d6", "incline"), ("d7", "T"),
                        ("d8", "G"), ("d9", "J"), ("d12", "screw hole"), ("d13", "counterbore"), ("d14", "X")])
    screw.name_symbols([("d0", "head height"), ("d2", "screw size"), ("d3", "length"), ("d4", "head diameter"),
                        ("d5", "c4"), ("d6", "c3"), ("d17", "c6")])
    asm.name_symbols(LIFTER_ASSEMBLY_SYMBOLS + [("d2", "K")])
    return [asm, body, slide, screw] + guide_blocks()


# The VectorForm sets. Their dialogs address dimensions by position: each model holds its
# values as d0, d1 ... in that visiting order, at least as many as the dialogs set.
VF_DEFAULT_SIZE = {"JS": "JS1525", "SS": "SS1525", "US": "US1525"}


def vf_part(name, description, values, params=(), height=30):
    rows = [("d%d" % i, v) + (("angular",) if isinstance(v, tuple) else ()) for i, v in enumerate(values)]
    rows = [(r[0], r[1][0] if isinstance(r[1], tuple) else r[1]) + r[2:] for r in rows]
    return lifter_part(name, description, (-10, -10, 0), (10, 10, height), rows, params)


VF_SHARED = {
    "vf_guide_bush": ("VF_Guide_Bush", [16, 22, 18, 6, 2, 12, 1, 10], [("ORD_NUMBER", "")]),
    "vf_guide_rod": ("VF_Guide_Rod", [16, 180, 60, (5,), 30], ()),
    "vf_holder_bushing": ("VF_Holder_Bushing", [40, 30, 10, 8, 5, 6, 8, 2, 1, 5, 5, 1, 20, 16, 1, 4, 2, 3, 6, 4, 3], ()),
    "vf_pin01": ("VF_Pin", [4, 12], ()),
    "vf_pin02": ("VF_Pin", [3, 7.5], ()),
    "vf_pin03": ("VF_Pin", [6, 3], ()),
    "screw_vf01": ("Screw", [5, 0, 6, 16, 10, 5, 6, 0, 0, 0, 0, 3, 0, 0, 3, 4], [("ORD_NUMBER", "M6x16")]),
    "screw_vf02": ("Screw", [4, 0, 5, 12, 8.5, 4, 5, 0, 0, 0, 0, 2.5, 0, 0, 2.5, 3], [("ORD_NUMBER", "M5x12")]),
}


def vf_models():
    models = [vf_part(n, d, v, p) for n, (d, v, p) in VF_SHARED.items()]
    guide_plate = [30, 60, 20, 8, 10, 6, 12, 5, 5, 20, 40, 1, 1, 1, 4]
    # JS.
    models += [vf_part("Lifter_VF_jS", "Lifter_Body", [(5,), 12, 16, 10, 8, 6, 71], height=LIFTER_HEIGHT),
               vf_part("joint_slide_base", "VF_Slide_Base", [40, 30, 12, 10, 8, 5, 8, 6, 4, 3, 1, 1, 10, 20, 6]),
               vf_part("vfjs_guide_plate", "VF_Guide_Plate", guide_plate),
               vf_part("vf_pin04", "VF_Pin", [8, 40])]
    # SS.
    models += [vf_part("Lifter_VF_SS", "Lifter_Body", [(5,), 12, 16, 0, 0, 5, 34, 0, 28, 8, 71],
                       height=LIFTER_HEIGHT),
               vf_part("vf_slide_base", "VF_Slide_Base", [40, 30, 12, 10, 8, 5, 8, 6, 4, 3, 1, 1, 1, 1, 14, 9]),
               vf_part("vfss_guide_plate", "VF_Guide_Plate", guide_plate),
               vf_part("Screw_VF03", "Screw", [8, 0, 8, 25, 13, 6, 8, 0, 0, 0, 0, 4], [("ORD_NUMBER", "M8x25")])]
    # US.
    models += [vf_part("vfus_pin", "Lifter_Pin", [10, 80, 14, 8, 60, 0, 52, 8, 0, 6, 8], height=LIFTER_HEIGHT),
               vf_part("universal_slide_base", "VF_Slide_Base", [40, 30, 12, 10, 8, 5, 8, 6, 4, 3, 1, 1, 10, 20, 6]),
               vf_part("vfus_guide_plate", "VF_Guide_Plate", guide_plate),
               vf_part("vf_pin05", "VF_Pin", [8, 4.5]),
               vf_part("screw_vf04", "Screw", [8, 0, 8, 25, 13, 6, 8, 0, 0, 0, 0, 4], [("ORD_NUMBER", "M8x25")]),
               vf_part("vfus_jiont_housing", "VF_Joint_Housing", [30, 20, 16, 12, 1, 8, 1, 12, 1, 1, 14, 6, 10, 12, 6])]

    def vf_assembly(series, members, values):
        m = assembly("lifter_vf_" + series.lower(), "VectorForm_" + series)
        for p, v in [("LIFTER_INDEX", "0"), ("EJECTOR_STROKE", "20"), ("TYPE", VF_DEFAULT_SIZE[series]),
                     ("STROKE", "1.7")]:
            m.param(p, v)
        m.plane("TOP", ORIGIN, Z)
        m.csys("LIFTER_CSYS")
        for fid, model in enumerate(members, 100):
            m.component(fid, model + ".prt")
        m.dims([("d%d" % i, v[0] if isinstance(v, tuple) else v, "LIFTER_CSYS") + (("angular",) if isinstance(v, tuple) else ())
                for i, v in enumerate(values)])
        m.box = {"min": [-40, -30, -60], "max": [40, 30, LIFTER_HEIGHT]}
        return m

    common = ["vf_guide_bush", "vf_guide_rod", "vf_holder_bushing"]
    models += [
        vf_assembly("JS", ["Lifter_VF_jS", "joint_slide_base"] + common
                    + ["vfjs_guide_plate", "vf_pin01", "vf_pin02", "vf_pin03", "vf_pin04", "screw_vf01", "screw_vf02"],
                    [20, (5,), (90,), 60, 60, 40, 10, 0, 0, 12, 0, 25]),
        vf_assembly("SS", ["Lifter_VF_SS", "vf_slide_base"] + common
                    + ["vfss_guide_plate", "vf_pin01", "vf_pin02", "vf_pin03", "Screw_VF03", "screw_vf01", "screw_vf02"],
                    [20, (5,), (90,), 60, 60, 40, 10, 10, 12, 20, 12, 0, 0, 0, 0, 0, 25]),
        vf_assembly("US", ["vfus_pin", "universal_slide_base"] + common
                    + ["vfus_guide_plate", "vf_pin01", "vf_pin02", "vf_pin03", "vf_pin05", "screw_vf04", "screw_vf01",
                       "screw_vf02", "vfus_jiont_housing"],
                    [20, (5,), (90,), 60, 60, 40, 10, 0, 0, 12, 0, 25]),
    ]
    return models


def lifter_quilt():
    """The lifter insert's forming quilt in the core's lifter host: the designer picks its
    right side face and the straight edge of its front face to place a lifter (the lifter's
    side plane on that face, its front plane through that edge)."""
    m = part("lifter_quilt", "Cut_Quilt")
    m.feature("datum_quilt", "CUT_QUILT", items=[{"type": "quilt", "name": "CUT_QUILT"}])
    m.feature("datum_quilt", "LIFTER_FORMING", items=[
        {"type": "quilt", "name": "LIFTER_FORMING"},
        surface("LIFTER_RIGHT_FACE", (LIFTER_AT[0], LIFTER_AT[1], -5), X),
        {"type": "edge", "name": "LIFTER_FRONT_EDGE", "origin": vec((LIFTER_AT[0], LIFTER_AT[1], -10)),
         "direction": vec((LIFTER_AT[0], LIFTER_AT[1], 0))}])
    return m


# Where the lifter insert's forming quilt stands in the core (X, Y): in the B plate's pocket.
LIFTER_AT = (30, -20)
