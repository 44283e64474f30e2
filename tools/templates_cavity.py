"""The cavity half: the cavity plate assembly, the cavity-side standard parts' assembly, the
sprue system (the sprue bushing, the locating ring and their screws, at the sizes the
plates' seats take) and the cavity assembly with its relations.
"""

import math

import make_moldbase_catalogue as catalogue
import make_component_catalogue as components
from templates_model import (ORIGIN, X, Y, Z, assembly, constrained, drive, guarded_relations, num, numbered,
                             parameter, part, set_stored)
from templates_plates import (CAVITY_PLATES, CAVITY_PLATE_IDS, L, W, axis_family, cavity_stack, eyebolt_on_plate,
                              screw_family)


# ---------------------------------------------------------------------------
# The cavity half.
# ---------------------------------------------------------------------------

# The top clamp plate knows bolt A's places and shank only from the A plate (the cavity plate
# assembly's relations copy them): where no runner stripper plate lies under it, on the
# simplified gate's bases, the bolts are screwed into it.
PULLER_A_IN_TOP_PLATE = [("PullerA_X%d" % (n // 2 + 1) if n % 2 == 0 else "PullerA_Y%d" % (n // 2 + 1), 176 + n)
                         for n in range(8)] + [("PullerA_Hole", 175)]


def cavity_plate_asm():
    """The cavity side's plates. Every plate stands in the mold's frame and is placed at the
    assembly's default place, as the build adds an optional plate: its own rows put it in the
    stack."""
    m = assembly("cavity_plate", "Cavity_Plate",
                 params=[parameter(n, "0") for n in CAVITY_PLATE_IDS])
    for name, fid, stored in CAVITY_PLATES:
        f = m.component(fid, name + ".prt")
        f["component"]["constraints"] = [{"type": "default"}]
        if stored:
            set_stored(m, stored, fid)
    m.csys("MOLD_CSYS")
    # Puller bolt A's places and hole, copied into the top clamp plate while the mold has one:
    # the plate its stored id names, the template's or one the build added again under an id
    # of its own.
    m.relations += guarded_relations("PullerA_Hole:TOP_PLT_ID",
                                     ["%s:TOP_PLT_ID = d%d:50" % (name, symbol)
                                      for name, symbol in PULLER_A_IN_TOP_PLATE])
    # d3: the cavity stack's height / 1000; d5, d6: the mold base's offset on the machine.
    m.dims([("d3", 0.075, "MOLD_CSYS"), ("d5", 0, "MOLD_CSYS"), ("d6", 0, "MOLD_CSYS")])
    m.relations += hot_runner_plate_seat()
    return m


def hot_runner_plate_seat():
    """The hot-runner plate stands on the plate under it, whatever its own d12 says: on the
    hot runner's spacer plate, else on the cushion plate, else on the A plate (each plate's
    d12 its lower face above the parting plane, d13 its thickness). The build writes its d12
    without a cushion plate's thickness; the relation stands it on whichever plates the build
    added, in their order up the stack."""
    target = "d12:CAV_ADDPLT2_ID"

    def on(plate):
        return "%s = d12:%s + d13:%s" % (target, plate, plate)

    return ['IF exists("%s")' % target,
            'IF exists("d12:RSP_ID")', on("RSP_ID"),
            "ELSE", 'IF exists("d12:CAV_ADDPLT1_ID")', on("CAV_ADDPLT1_ID"),
            "ELSE", on("50"), "ENDIF",
            "ENDIF",
            "ENDIF"]


def cavity_comp_asm():
    """The cavity-side standard parts' assembly: datum planes ADTM1 to ADTM7, an axis per
    position of each family, the stored ids and counts on feature 7, and the datum
    dimensions d0 to d87 that the build sets from the record, each driving the coordinate of
    its datum (a regeneration moves the datums, and the copies placed on them follow)."""
    kinds = (numbered("GBUSH", 4, suffix="_ID") + numbered("SCREW", 20, suffix="_ID") + ["SCREW_COUNT"]
             + [n for k in ("SPIN", "SPBUSH", "SP_STRBUSH", "SPCOLLAR", "PULLERA", "PULLERB", "CENTER_SL",
                            "HRGPIN", "HRGBUSH") for n in numbered(k, 4, suffix="_ID")])
    m = assembly("cavity_comp", "Cavity_Comp", params=[parameter(n, "0") for n in kinds])
    # d0-d4 and d7 place the planes ADTM1-ADTM6 at their heights above the parting plane, d6
    # ADTM7 below the top clamp plate's face ADTM4 (the support pins' length); d5 the plane
    # HALF_LENGTH at half the length, which the screw rows are measured from.
    heights = [("ADTM1", "d0", 50), ("ADTM2", "d1", 50), ("ADTM3", "d2", 50), ("ADTM4", "d3", 75),
               ("ADTM5", "d4", 0), ("ADTM6", "d7", 0)]
    # The guide bushes' plane ADTM5 is measured from the A plate's lower face A_FACE (d88,
    # which the cavity's relation keeps at the A plate's height d12 above the parting plane):
    # where the cavity side takes a share of the clearance, the plate stands that far up, and
    # the bushes' flanges with it, flush with its parting face. d88 comes first, so that
    # ADTM5 is measured from where it puts A_FACE.
    first = [("d88", 0, "A_FACE", None, drive("A_FACE", "+z"))]
    rows = []
    for plane, symbol, h in heights:
        m.plane(plane, (0, 0, h), Z)
        rows.append((symbol, h, plane, None, drive(plane, "+z", start="A_FACE" if plane == "ADTM5" else None)))
    spin = 200
    m.plane("ADTM7", (0, 0, 75 - spin), Z)
    rows.append(("d6", spin, "ADTM7", None, drive("ADTM7", "-z", start="ADTM4")))
    m.plane("HALF_LENGTH", (0, L / 2, 0), Y)
    rows.append(("d5", L / 2, "HALF_LENGTH", None, drive("HALF_LENGTH", "+y")))
    rows += axis_family(m, "GP_", 4, 8, (100, 125))
    rows += axis_family(m, "SP_", 4, 16, (90, 110))
    rows += screw_family(m, "SCREW_", 20, 24, 105, L / 2, "HALF_LENGTH")
    rows += axis_family(m, "PULLER_A", 4, 64, (70, 130))
    rows += axis_family(m, "PULLER_B", 4, 72, (60, 130))
    rows += axis_family(m, "HRGP_", 4, 80, (100, 125))
    # Its ids lie among those no component of this template takes, so that the build's
    # components keep the ids they had before the plane was added.
    m.plane("A_FACE", ORIGIN, Z, fid=97)["items"][0]["id"] = 98
    m.dims(first + sorted(rows, key=lambda r: int(r[0][1:])))
    m.dimensions[0]["id"] = 99
    return m


def sprue_sys_asm():
    """The sprue system, its frame on the top clamp plate's face at the mold's axis (MOUNT,
    which the cavity aligns with that face, so that the system follows the plate wherever the
    stack puts it): the locating ring on the face, the sprue bushing's head flush with it,
    their screws. Where the bushing's head (or its flange) is wider than the ring's bore, the
    head sits under the ring, as deep as the ring sinks (d31, 0 otherwise), the ring holding it
    down; the bushing keeps the length L its command writes, counted from where its head
    sits."""
    m = assembly("sprue_sys", "Sprue_System")
    m.plane("front", ORIGIN, Y)
    m.plane("side", ORIGIN, X)
    m.plane("MOUNT", ORIGIN, Z)
    # The ring's screws through the ring into the plate, the bushing's screw through the
    # bushing's head into the plate beside the sprue: each frame under the screw's head, the
    # head sunk in its counterbore flush with the ring's top or the bushing's head.
    for fid, name, at in [(100, "locating_ring", ORIGIN), (101, "screw_loc", RING_SCREW["frame"]),
                          (102, "sprue_bush", ORIGIN), (103, "screw_sprue", SPRUE_SCREW["frame"])]:
        m.component(fid, name + ".prt", at)
    # The ring carries its screws: as many as its count (p37), each on its pitch circle (d26)
    # where the ring's own hole is, its head flush with the ring's top (T - T1 over the face,
    # d7 - d8) less the screw's head (d1, its size); the first is component 101, the others
    # 104 on, there while the count asks for them.
    r = RING_SCREW
    dims = [("d9", r["frame"][2], "MOUNT")]
    m.relations.append("d9 = d7:100 - d8:100 - d1:101")
    for k in range(RING_SCREWS_MOST):
        fid = 101 if k == 0 else 103 + k
        if k:
            m.component(fid, "screw_loc.prt", (r["at"][0] * math.cos(math.pi * k), 0, r["frame"][2]))
            m.find(fid)["component"]["when"] = "round(p37:100) > %d" % k
        x, y = "d%d" % (10 + 2 * k), "d%d" % (11 + 2 * k)
        dims += [(x, round(r["at"][0] * math.cos(math.pi * k), 6), "MOUNT"), (y, 0.0, "MOUNT")]
        m.relations += ["%s = %s" % (x, ring_screw_at(k, "d26:100", "p37:100", "cos")),
                        "%s = %s" % (y, ring_screw_at(k, "d26:100", "p37:100", "sin"))]
        constrained(m, fid, [("align_offset", "MOUNT", "TOP", "d9"), ("align_offset", "side", "RIGHT", x),
                             ("align_offset", "front", "FRONT", y)])
    # The bushing carries its screws the same way: as many as its count (p34), on its pitch
    # circle (d23 out) from +y where its own holes are, each head sunk by its size (the
    # screw's d1) in the bushing's head; the first is component 103, the others 109 on.
    s = SPRUE_SCREW
    dims.append(("d22", s["frame"][2], "MOUNT"))
    m.relations.append("d22 = -d31 - d1:103")
    for k in range(SPRUE_SCREWS_MOST):
        fid = 103 if k == 0 else 108 + k
        turn = math.radians(90 + 360 * k / max(s["count"], 2))  # where a pair would stand
        at = (round(s["pitch_r"] * math.cos(turn), 6), round(s["pitch_r"] * math.sin(turn), 6))
        if k:
            m.component(fid, "screw_sprue.prt", at + (s["frame"][2],))
        # A bushing with no screws (held by the ring alone, as the catalogue's types B and C
        # are) leaves even the first out.
        m.find(fid)["component"]["when"] = "round(p34:102) > %d" % k
        x, y = "d%d" % (23 + 2 * k), "d%d" % (24 + 2 * k)
        dims += [(x, at[0], "MOUNT"), (y, at[1], "MOUNT")]
        m.relations += ["%s = %s" % (x, sprue_screw_at(k, "d23:102", "p34:102", "cos")),
                        "%s = %s" % (y, sprue_screw_at(k, "d23:102", "p34:102", "sin"))]
        constrained(m, fid, [("align_offset", "MOUNT", "TOP", "d22"), ("align_offset", "side", "RIGHT", x),
                             ("align_offset", "front", "FRONT", y)])
    dims += [("d31", 0.0, "MOUNT"), ("d32", 0.0, "MOUNT")]
    # The head sinks under the ring as deep as the ring sinks (its T1, d8) where the head (its
    # D, d5), or the flange of a stepped head (D1 d16, H1 d17 above 0), is wider than the ring's
    # bore (d6), so that the ring holds it down; it stands flush with the face otherwise.
    m.relations += ["d31 = if(d8:100 > 0 & max(d5:102, if(d17:102 > 0, d16:102, 0)) > d6:100, d8:100, 0)",
                    "d32 = -d31"]
    constrained(m, 102, [("align_offset", "MOUNT", "TOP", "d32"), ("align_offset", "side", "RIGHT", 0),
                         ("align_offset", "front", "FRONT", 0)])
    m.dims(dims)
    return m


# The sprue bushing's and locating ring's sizes as their templates have them: the bushing's
# head D x H over its shank d; the ring's diameter, its bore, its thickness T and the depth T1
# it sinks into the plate's face, centred on the bushing's head. The plates under them take
# the project's sizes from their SPRUE_ parameters (these values until a command writes them).
# The template's bushing is a plain head held down by the locating ring, with no screws of its
# own (type C, as the catalogue's types B and C are): the nozzle's seat (SR 12, 5 deep) opens
# 19.5 across the head's face, and no head narrow enough for the room round the sprue keeps a
# wall both to that seat and to its rim round a screw's counterbore (9.75 + 9.5 for M5 + two
# walls > 17.5 on a head of 35; a flange wide enough to set the screws out beside the head,
# 56 and more, takes the room of the runner lock pins 30 off the sprue). Its head of 42 is
# wider than the bore of every ring of the catalogue (35 to 40), so that the ring bears on it
# and holds it, sunk as deep as the ring sinks: 5 under the template's ring, where, 55 long
# (L), it ends where a bushing flush with the face and 60 long did, at the runner of the
# pin-point bases.
SPRUE_BUSH = {"head": 42, "head_height": 10, "shank": 16, "length": 55}
LOCATING_RING = catalogue.LOCATING_RING
assert SPRUE_BUSH["head"] > max(r[5] for rows in components.LOCATING_RINGS.values() for r in rows)
# Their screws (M6, socket heads as high as the thread's size): where each stands across the
# face, the length under its head, its frame (under its head) in the sprue system and how far
# it reaches below the plate's face. The ring's on its pitch circle, 20 long. The bushing's:
# none (count 0), their part 12 long, the stocked M6 length under the 13 the sprue bushing
# command writes for the head (LL, 0.65 M + H - 1), their place on a pitch circle of 24 (the
# first 12 off the sprue at +y) as the hidden values of a bushing that has none: a bushing the
# command gives screws takes its own.
RING_SCREW = {"at": (42.5, 0), "size": 6, "length": 20}
SPRUE_SCREW = {"at": (0, 12), "size": 6, "length": 12, "pitch_r": 12, "count": 0}  # a stocked M6 length
RING_SCREW["frame"] = RING_SCREW["at"] + (LOCATING_RING["thickness"] - LOCATING_RING["sunk"] - RING_SCREW["size"],)
SPRUE_SCREW["frame"] = SPRUE_SCREW["at"] + (-SPRUE_SCREW["size"],)
for _screw in (RING_SCREW, SPRUE_SCREW):
    _screw["reach"] = _screw["length"] - _screw["frame"][2]


# The most screws a locating ring holds (the catalogue's rings hold 2, 3, 4 or 6), and where
# the k-th of them stands on the ring's pitch circle: k turns of 360 / count degrees from +x.
# A sprue bushing holds 2 or 4, the first at +y.
RING_SCREWS_MOST = 6
SPRUE_SCREWS_MOST = 4


def ring_screw_at(k, radius, count, trig, start=0):
    """The x (cos) or y (sin) of the k-th ring screw, a quantity of the pitch radius and the
    screw count; the first stands `start` degrees from +x."""
    turn = "%d * 360 / max(round(%s), 1)" % (k, count)
    return "%s * %s(%s)" % (radius, trig, turn if not start else "%g + %s" % (start, turn))


def sprue_screw_at(k, radius, count, trig):
    """The x (cos) or y (sin) of the k-th sprue bushing screw, the first at +y."""
    return ring_screw_at(k, radius, count, trig, start=90)


def ring_screw(name, length, rows, params=(), relations=()):
    """The locating ring's or the sprue bushing's screw: its frame on the face under its
    head, the head (1.5 M + 1 across) up by M (d1), the shank (d1) down by its length (the
    symbol `length`), a round socket head screw."""
    screw = RING_SCREW if name == "screw_loc" else SPRUE_SCREW
    m, r = part(name, "Screw"), (1.5 * screw["size"] + 1) / 2
    for p in params:
        m.param(*p)
    m.relations += list(relations)
    m.axis("A_1")
    m.solid("SCREW", (-r, -r, -screw["length"]), (r, r, screw["size"]))
    m.find("SCREW")["solid"] = {"kind": "stepped", "base": [0, 0, "d1"], "axis": [0, 0, -1],
                                "steps": [["1.5 * d1 + 1", "d1"], ["d1", length]]}
    drives = {"d1": "+z", length: "-z"}
    m.dims([(sym, v, "SCREW") + ((None, drives[sym]) if sym in drives else ()) for sym, v in rows])
    return m


def locating_ring():
    """The locating ring: a ring of its diameter (d5) and bore (d6), T (d7) thick, sunk T1
    (d8) into the face its frame stands on."""
    r = LOCATING_RING
    m = part("locating_ring", "Locating_Ring")
    m.param("TYPE", "A").param("STANDARD", "LKM")
    half = r["diameter"] / 2
    m.solid("RING", (-half, -half, -r["sunk"]), (half, half, r["thickness"] - r["sunk"]))
    m.find("RING")["solid"] = {"kind": "cylinder", "base": [0, 0, "-d8"], "axis": [0, 0, 1], "diameter": "d5",
                               "length": "d7"}
    m.feature("hole", "RING_BORE")["solid"] = {"kind": "hole", "at": [[0, 0, "d7 - d8"]], "direction": [0, 0, -1],
                                               "diameter": "d6"}
    # Its screws' counterbored holes, p37 of them evenly round the pitch circle (d26 out) from
    # +x, from its top: the screw (d28) through, its head sunk flush.
    m.feature("hole", "SCREW_HOLES")["solid"] = {
        "kind": "hole", "at": [[ring_screw_at(k, "d26", "p37", "cos"), ring_screw_at(k, "d26", "p37", "sin"), "d7 - d8"]
                               for k in range(RING_SCREWS_MOST)],
        "count": "min(round(p37), %d)" % RING_SCREWS_MOST, "direction": [0, 0, -1], "diameter": "d28 + 0.6",
        "form": "counterbored", "counterbore_diameter": "1.5 * d28 + 2", "counterbore_depth": "d28"}
    # Its outline follows its size as its solid does: the diameter across x and y, the sunk
    # part below its frame, the top its thickness above the sunk face.
    m.dims([("d0", 0.0, "RING"), ("d1", 0.0, "RING"), ("d2", 0.0, "RING"), ("d5", r["diameter"], "RING", None, "xy"),
            ("d6", r["bore"], "RING"), ("d8", r["sunk"], "RING", None, "-z"),
            ("d7", r["thickness"], "RING", None, {"face": "+z", "along": "+z", "from": "-z"}), ("d10", 10, "RING"),
            ("d12", 1, "RING"), ("d16", 60, "RING"), ("d20", 36, "RING"), ("d26", 42.5, "SCREW_HOLES"),
            ("d28", 6, "SCREW_HOLES"), ("p37", 2, "SCREW_HOLES")])
    return m


def sprue_profile():
    """The sprue bushing's sprue as a profile turned about its axis, [radius, along z] from the
    head's face (z 0) down: the seat's sphere of radius d9 whose lowest point lies d8 under the
    face, met at the seat's bottom by the channel of the orifice d12, which widens by d13
    degrees a side to its end a millimetre below the bushing's (d6)."""
    def seat(k):  # the sphere's radius at a quarter k of the seat's depth from its bottom
        return "sqrt(max(d8 * %g * (2 * d9 - d8 * %g), 0))" % (k / 4, k / 4)
    orifice = "d12 / 2"
    return [[0, 1], [seat(4), 1], [seat(4), 0], ["max(%s, %s)" % (seat(3), orifice), "-d8 / 4"],
            ["max(%s, %s)" % (seat(2), orifice), "-d8 / 2"], ["max(%s, %s)" % (seat(1), orifice), "-3 * d8 / 4"],
            [orifice, "-d8"], ["%s + (d6 + 1 - d8) * tan(d13)" % orifice, "-d6 - 1"], [0, "-d6 - 1"]]


def sprue_bush():
    m = part("sprue_bush", "Sprue_Bush")
    m.param("TYPE", "C").param("STANDARD", "LKM")
    m.axis("A_1")
    # Its frame at the head's face, flush with the top clamp plate's face; L (d6) its length
    # down from there: the head D (d5) H (d7) high, then the shank d (d4). A stepped head (type
    # B: D1 wider than D) is a flange D1 (d16) H1 (d17) high at the top of the head. Its
    # outline (box) is as wide as the head and as long as L.
    b = SPRUE_BUSH
    m.solid("BUSH", (-b["head"] / 2, -b["head"] / 2, -b["length"]), (b["head"] / 2, b["head"] / 2, 0))
    m.find("BUSH")["solid"] = {"kind": "stepped", "base": [0, 0, 0], "axis": [0, 0, -1],
                               "steps": [["d5", "d7"], ["d4", "d6 - d7"]]}
    m.feature("protrusion", "FLANGE")["solid"] = {
        "kind": "cylinder", "when": "d16 > d5 & d17 > 0", "base": [0, 0, 0], "axis": [0, 0, -1], "diameter": "d16",
        "length": "min(d17, d7)"}
    # The sprue along its axis: the nozzle's spherical seat of radius SR (d9) sunk T (d8) into
    # the head's face, then the channel from the orifice d1 (d12) at the seat's bottom widening
    # by the taper's half angle (d13, half of A) down through the bushing's end, so that a
    # bushing of another row of the catalogue has its own sprue. The seat is drawn through
    # points of its sphere (the solids have no sphere).
    m.feature("cut", "SPRUE")["solid"] = {"kind": "quilt_cut", "profile": sprue_profile()}
    # Its screws' counterbored holes through its head, p34 of them on the pitch circle (d23
    # out) from +y, d25 the screw. The counterbore clears the screw's head by a millimetre
    # (1.5 d + 2) where the rim it is cut in leaves it half a millimetre of wall; nearer the
    # rim it keeps that wall, down to the head's own size (1.5 d + 1): a counterbore that
    # reached the rim would leave a wall of no thickness there. The rim is the stepped head's
    # flange where it is wider and as high as the counterbore is deep.
    rim = "if(d16 > d5 & d17 >= d25, d16, d5) / 2"
    m.feature("hole", "SCREW_HOLES")["solid"] = {
        "kind": "hole", "at": [[sprue_screw_at(k, "d23", "p34", "cos"), sprue_screw_at(k, "d23", "p34", "sin"), 0]
                               for k in range(SPRUE_SCREWS_MOST)],
        "count": "min(round(p34), %d)" % SPRUE_SCREWS_MOST, "direction": [0, 0, -1], "diameter": "d25 + 0.6",
        "form": "counterbored",
        "counterbore_diameter": "max(1.5 * d25 + 1, min(1.5 * d25 + 2, 2 * (%s - d23) - 1))" % rim,
        "counterbore_depth": "d25"}
    m.dims([("d0", 0.5, "BUSH"), ("d1", 0.1, "BUSH"), ("d3", 2, "BUSH"), ("d4", b["shank"], "BUSH"),
            ("d5", b["head"], "BUSH", None, "xy"), ("d6", b["length"], "BUSH", None, "-z"),
            ("d7", b["head_height"], "BUSH"),
            ("d8", components.NOZZLE_SEAT["depth"], "BUSH"), ("d9", components.NOZZLE_SEAT["radius"], "BUSH"),
            ("d10", 8, "BUSH"), ("d12", 3.5, "BUSH"), ("d13", 1.5, "BUSH"),
            ("d16", b["head"], "BUSH"), ("d17", b["head_height"], "BUSH"),
            ("d23", SPRUE_SCREW["pitch_r"], "SCREW_HOLES"), ("d25", SPRUE_SCREW["size"], "SCREW_HOLES"),
            ("p34", SPRUE_SCREW["count"], "SCREW_HOLES"), ("d47", 4, "BUSH"), ("d53", 1, "BUSH")])
    return m


def screw_part(name, description, size, length):
    """A socket head screw: its axis A_1 and DTM1, the head's outer end, where it sits flush
    with the face of the plate that holds it (its outline: STANDARD_GEOMETRY)."""
    m = part(name, description)
    m.axis("A_1")
    m.plane("DTM1", ORIGIN, Z)
    return m


# Whether the project has its insulating plate: the cavity's INSULATED_PLT.
INSULATED = 'INSULATED_PLT == "YES"'

# What the cavity's relations copy into each seat parameter from the sprue system (component
# 43 of the cavity: the ring 100, its screw 101, the bushing 102, the bushing's screw 103);
# SPRUE_SCREW_PAST, how far the bushing's screws reach past the top clamp plate (its d13).
SPRUE_SEAT_VALUES = [
    ("SPRUE_BUSH_D", "d4:43:102"), ("SPRUE_BUSH_HEAD", "d5:43:102"), ("SPRUE_BUSH_H", "d7:43:102"),
    ("SPRUE_BUSH_D1", "d16:43:102"), ("SPRUE_BUSH_H1", "d17:43:102"), ("SPRUE_SCREWS", "p34:43:102"),
    ("SPRUE_SCREW_PITCH_R", "d23:43:102"), ("SPRUE_RING_DIA", "d5:43:100"), ("SPRUE_RING_T", "d7:43:100"),
    ("SPRUE_RING_T1", "d8:43:100"), ("SPRUE_RING_SCREWS", "p37:43:100"), ("SPRUE_RING_PITCH_R", "d26:43:100"),
    ("SPRUE_RING_SCREW", "d1:43:101"), ("SPRUE_RING_SCREW_L", "d3:43:101"), ("SPRUE_SCREW", "d1:43:103"),
    ("SPRUE_SCREW_L", "d2:43:103"), ("SPRUE_BUSH_SINK", "d31:43"),
    ("SPRUE_SCREW_PAST", "max(d31:43 + d1:43:103 + d2:43:103 - d13:41:TOP_PLT_ID, 0)")]

# The stored ids of the plates the build adds to the cavity plates: the runner stripper plate
# (or the hot runner's spacer plate), the cushion plate and the hot-runner plate.
ADDED_CAVITY_PLATE_IDS = ("RSP_ID", "CAV_ADDPLT1_ID", "CAV_ADDPLT2_ID")

INSULATING_PLATE_T = 6


def sprue_bush_length():
    """The sprue bushing's length (its d6, L down from the mold's top face less the head's sink
    under the ring, d31 of the sprue system) follows the stack until the sprue bushing's command
    or the designer writes it (default relations): on a pin-point gate's base it ends at the
    runner, the runner stripper plate's lower face (the top clamp plate's where the base has
    none); on the other bases it keeps the template's length, no further than the parting
    plane."""
    bush, top = "d6:43:102", "d0 - d31:43"
    pin_point = " | ".join('GATE_TYPE == "%s"' % gate for gate in catalogue.GATE_TYPES[1:3])
    return ["IF " + pin_point,
            'IF exists("d12:41:RSP_ID")', "DEFAULT %s = %s - d12:41:RSP_ID" % (bush, top),
            "ELSE", "DEFAULT %s = %s - d12:41:TOP_PLT_ID" % (bush, top), "ENDIF",
            "ELSE", "DEFAULT %s = min(%s, %s)" % (bush, num(SPRUE_BUSH["length"]), top), "ENDIF"]


def cavity_asm(customer):
    m = assembly("cavity", "CAVITY")
    m.param("INSULATED_PLT", "NO")
    m.plane("front", ORIGIN, Y)
    m.plane("side", ORIGIN, X)
    m.component(41, "cavity_plate.asm")
    m.component(42, "cavity_comp.asm")
    top = cavity_stack()["top_plate"]
    # The mold's top face: the cavity stack's height, which the build writes on the plates'
    # assembly (its d3, in metres). The sprue system stands on it whichever plate is the
    # highest, and stays on it when the build removes the top clamp plate and adds it again.
    m.plane("MOLD_TOP", (0, 0, top), Z)
    m.dims([("d0", top, "MOLD_TOP", None, drive("MOLD_TOP", "+z"))])
    m.relations += ["d0 = d3:41 * 1000"]
    # The gate type, which the top assembly's relation copies from the injector model, where
    # the build writes it (empty until then: the template's large gate).
    m.param("GATE_TYPE", "")
    def on_mold_top(mount, front, side):
        return [{"type": "align", "asm_ref": "MOLD_TOP", "comp_ref": mount},
                {"type": "align", "asm_ref": "front", "comp_ref": front},
                {"type": "align", "asm_ref": "side", "comp_ref": side}]
    m.component(43, "sprue_sys.asm", (0, 0, top))["component"]["constraints"] = on_mold_top("MOUNT", "front", "side")
    m.component(44, "cav_screw.asm")
    m.component(100, "cavity_insert.asm")
    m.component(101, "cav_cool_curve.prt")
    # The insulating plate lies on the mold's top face, like the sprue system, so that it
    # follows the top clamp plate when a rebuild moves it.
    m.relations.append("d1:102 = d5:43:100")
    # Its width and length follow the A plate's (component 50 of the cavity plates).
    m.relations += ["d2:102 = d14:41:50", "d4:102 = d11:41:50"]
    m.relations += sprue_bush_length()
    # The plates under the sprue system cut its seats by their SPRUE_ parameters, copies of the
    # sprue system's sizes: the A plate (its seats where no top clamp plate lies over it, the
    # bushing's screws' tapped holes where they reach past the top clamp plate) and the top
    # clamp plate, the one its stored id names (the template's, or one the build added again
    # under an id of its own). A base without a top clamp plate (type CH) expects the relations
    # about it left out: they apply while it is there, with what the A plate works out from it.
    top_plate = "TOP_PLT_ID"
    seats = ["%s:41:%s = %s" % (name, plate, value)
             for plate in ("50", top_plate) for name, value in SPRUE_SEAT_VALUES]
    # SPRUE_SCREW_PAST of the A plate reads the top clamp plate's thickness: it waits for the
    # plate as the top clamp plate's own values do.
    m.relations += [r for r in seats if ":41:" + top_plate not in r]
    m.relations += guarded_relations("SPRUE_BUSH_D:41:" + top_plate, [r for r in seats if ":41:" + top_plate in r])
    # The plates the build adds to the cavity plates carry the bushing's shank for their bore
    # (SPRUE_BORE_PLATES), reached through the ids the build stores for them, while such a
    # plate stands there.
    for stored in ADDED_CAVITY_PLATE_IDS:
        m.relations += guarded_relations("SPRUE_BUSH_D:41:" + stored, ["SPRUE_BUSH_D:41:%s = d4:43:102" % stored])
    # How far the sprue bushing reaches into the A plate: from its head, where the sprue system
    # sinks it under the mold's top face (d31), down by its length (d6), against the A plate's
    # upper face (its lower face d12 and its thickness d13).
    bush_end = "(d0 - d31:43 - d6:43:102)"
    m.relations.append("SPRUE_PAST:41:50 = max(d12:41:50 + d13:41:50 - %s, 0)" % bush_end)
    # And into the cushion plate on it, while the build has added one.
    cushion = ":41:CAV_ADDPLT1_ID"
    m.relations += guarded_relations("SPRUE_PAST" + cushion, ["SPRUE_PAST%s = max(d12%s + d13%s - %s, 0)" % (
        cushion, cushion, cushion, bush_end)])
    # HASCO's centre sleeves of a hot runner hang from the top clamp plate's lower face (the
    # cavity components' ADTM4, d3) by their length: the spacer plate (the runner stripper
    # plate's place) and a cushion plate keep their holes only where the first sleeve ends
    # below their upper face (their lower face d12 and thickness d13).
    sleeve = ":42:CENTER_SL1_ID"
    for plate in (":41:RSP_ID", cushion):
        reach = "SLEEVE_REACH" + plate
        m.relations += ['IF exists("%s") & exists("d2%s")' % (reach, sleeve),
                        '%s = if(d3:42 - d2%s < d12%s + d13%s - 0.01, "YES", "NO")' % (
                            reach, sleeve, plate, plate),
                        "ENDIF"]
    # The guide bushes stand on the A plate's lower face, wherever the clearance puts the plate.
    m.relations.append("d88:42 = d12:41:50")
    # The support pins' bushes (all four of one length) stand on the cavity components' plane
    # ADTM1 (d0): up from it with their flanges at the top, or hung from it turned over
    # (their d1 180, the simplified gate's) with their flanges at the A plate's lower face.
    # How deep a flange's far side stands from that face of the A plate (its d12 and d13) is
    # what the plate's seat must reach; 0 where the mold has no such bushes.
    bush = ":42:SPBUSH1_ID"
    m.relations += [
        'IF exists("d3%s")' % bush,
        "SP_SEAT_NEED:41:50 = if(d1%s == 180, d0:42 - d3%s + d5%s - d12:41:50, "
        "d12:41:50 + d13:41:50 - d0:42 - d3%s + d5%s)" % (bush, bush, bush, bush, bush),
        "ELSE", "SP_SEAT_NEED:41:50 = 0", "ENDIF"]
    insulating = m.component(102, "insulated_plt.prt", (0, 0, top))["component"]
    insulating["constraints"] = on_mold_top("TOP", "FRONT", "RIGHT")
    # It stands while the project asks for it (INSULATED_PLT, which the build of a new
    # project writes from the plate list's "隔热板").
    insulating["when"] = INSULATED
    # The face the mold is clamped by against the machine's platen: the insulating plate's
    # upper face, its thickness over the mold's top face; the mold's top face without it.
    m.plane("CLAMP_FACE", (0, 0, top + INSULATING_PLATE_T), Z)
    m.dims([("d120", top + INSULATING_PLATE_T, "CLAMP_FACE", None, drive("CLAMP_FACE", "+z"))])
    m.relations.append("d120 = d0 + if(%s, d0:102, 0)" % INSULATED)
    if customer != "QMV":
        m.component(103, "eyeblot_cv.prt", (W / 2, 0, cavity_stack()["a_plate"] / 2))
        eyebolt_on_plate(m, 103, "41/50", "41:50", "d14", "d13", "d199", "TOP", -1, "side")
    return m
