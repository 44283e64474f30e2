"""The plate models: each plate's body sized and placed by the rows the build writes, its
pocket and pocket faces, and its solid's holes (guides, screws, pins, puller bolts, the
sprue system's seats, eyebolt and strap screw holes), every size and place an expression
of the plate's rows.
"""

import json
import re

from templates_model import NEG_Z, X, Y, Z, num, part, surface, vec
from templates_config import MODEL_NAMES, OPTIONS
from templates_plates import (EGP_PINS, MATERIALS, PLATE, PLATE_GEOMETRY, QUADRANTS, SEEN_FROM_PARTING, STRAP_DRILL,
                             STRAP_PLATES, STRAP_SCREW, STRAP_THREAD, eyebolt_depth, eyebolt_thread, puller_a_head,
                             strap_screw_height, strap_x)
from templates_cavity import (LOCATING_RING, RING_SCREW, RING_SCREWS_MOST, SPRUE_BUSH, SPRUE_SCREW, SPRUE_SCREWS_MOST,
                              ring_screw_at, sprue_screw_at)
from templates_core import GUIDE_ROD_THREAD, LIMIT_SCREW, LIMIT_SCREW_HOLE, ejector_space_relations, spring_bore_values
from templates_plate_tables import core_screw_order, d, plate_dimensions
from templates_plate_symbols import plate_symbols


# ---------------------------------------------------------------------------
# The plates' solids: the body is the plate's outline (its rows size and place it); holes
# and the pocket are cut by features whose every size and position is an expression of the
# rows the build writes (MODEL_FORMAT.md, "Solids"), so that a built plate has the holes
# of its record. Faces are the outline's: a cavity-side plate runs from its place d12 up by
# its thickness, a core-side plate from its place down (PLATE_GEOMETRY). Positions follow
# the template's directions: a corner family's copies 1 to 4 in the quadrants +X+Y, -X+Y,
# -X-Y, +X-Y (5 and 6 on the X axis, on the sides of 1 and 3); a screw row's X is its
# signed dimension and its Y the distance from the half length (or span) row towards -Y.
# A tapped hole is cut at the screw's nominal diameter, as deep as the build's thread and
# drill rows: the thread is no material, so that a screw stands in it without a clash.
# ---------------------------------------------------------------------------

PIN_POINT = "d0 > 0.15 & d0 < 0.35"  # the gate code of the pin-point gates (large 0.1, hot runner 0.4)
# A hot runner with HASCO's guides, whose centre sleeves stand on the guide pins' axes in the
# plates over the A plate (the gate code d0, the flag of guides other than HASCO's d2).
HR_CENTRE_SLEEVES = "d0 > 0.35 & d2 == 0"
# And in a plate under the hot-runner plate, only as far down as the sleeves reach.
SLEEVES_REACH = HR_CENTRE_SLEEVES + ' & SLEEVE_REACH != "NO"'
SIMPLIFIED_PIN_POINT = "d0 > 0.25 & d0 < 0.35"  # the simplified pin-point gate's


def plate_faces(name):
    """The expressions of a plate's outer (+z) and lower (-z) faces."""
    side, place, thickness = PLATE_GEOMETRY[name][:3]
    if side == "up":
        return "%s + %s" % (place, thickness), place
    return "-%s" % place, "-%s - %s" % (place, thickness)


def corners(symbols, z, count=4, pins=None):
    """The points of a corner family: copy n at symbols[n - 1] (its X; its Y the next), in
    the corner of position n; with `pins` (the record's position of each copy), symbols are
    by position and copy n stands at position pins[n - 1]."""
    signs = QUADRANTS + [(1, 1), (-1, -1)]
    order = pins or list(range(1, len(symbols) + 1))
    points = []
    for n in order[:count]:
        s = symbols[n - 1]
        sx, sy = signs[n - 1]
        x, y = d(s), d(s + 1)
        points.append([x if sx > 0 else "-" + x, y if sy > 0 else "-" + y, z])
    return points


def turned(points, angle):
    """Points of a family that turns with the layout of the ejector side (return pins, ejector
    guide pins, the core, space-block and ejector-plate screws): turned by the plate's layout
    angle row (0 lengthwise, 90 across) a quarter clockwise seen from the fixed half, as the
    core side's standard parts turn."""
    return [["(%s) * cos(%s) + (%s) * sin(%s)" % (x, angle, y, angle),
             "(%s) * cos(%s) - (%s) * sin(%s)" % (y, angle, x, angle), z] for x, y, z in points]


# The screws whose X the build writes negated (cavity and ejector-plate screws 2, 3, 6, 8 ...
# 20): their dimensions point to -X.
MIRRORED_SCREWS = {2, 3} | set(range(6, 21, 2))


def screw_rows_at(pairs, half, z, mirrored=()):
    """The points of a screw row: (X symbol, Y symbol) pairs, Y from the half row; the X of
    the screws numbered in `mirrored` (from 1) towards -X."""
    return [["-" + d(x) if n in mirrored else d(x), "%s - %s" % (d(half), d(y)), z]
            for n, (x, y) in enumerate(pairs, 1)]


LEFT_ROW = set(range(1, 11))  # the left core-screw row stands on the -X side


def hole(name, at, diameter, direction, count=None, when=None, tapped=False, **keys):
    """A hole feature's solid description. A tapped hole carries its thread: the diameter the
    rows write is the thread's nominal size, and the host cuts the solid at its tap drill
    (ISO 2306) to the hole's depth, past the thread's of a blind one."""
    desc = {"kind": "hole", "at": at, "direction": list(direction), "diameter": diameter}
    if tapped:
        desc["thread_diameter"] = diameter
        if keys.get("through") is False and "thread_depth" not in keys:
            # A blind tapped hole is drilled past its thread, as a tap needs: the thread as deep
            # as the screw's engagement, the drill a pitch or so (0.15 of the size) further.
            keys = dict(keys, thread_depth=keys["depth"], depth="%s + 0.15 * %s" % (keys["depth"], diameter))
    if count is not None:
        desc["count"] = count
    if when is not None:
        desc["when"] = when
    desc.update(keys)
    return name, desc


def count_of(flag, first=0, most=None):
    """The count a flag row holds (count / 10), less `first`, at most `most`."""
    n = "round(%s * 10)" % d(flag)
    if first:
        n = "%s - %d" % (n, first)
    return "min(%s, %d)" % (n, most) if most else n


# The return springs reach up from the ejector retainer plate into the plate over the space
# blocks (and on through it into the plate above, where they are longer than it), each in a
# bore of its hole diameter as far as its upper end: the springs on the return pins round
# them, the spring on the guide rod on the rod's axis (ROD_X, ROD_Y).
# The core's relations copy the springs' upper ends (in the mold's frame), their bores and the
# rod's place onto the plates as they stand; a bore of 0 (a spring left out) cuts nothing.
def spring_bores(rp_symbols, angle, top, bottom, thickness, count, has_space_blocks):
    """A core plate's bores of the return springs, from its lower face up to each spring's
    upper end, no deeper than the plate, and the guide rod's tapped hole over its spring's."""
    def bore(name, at, spring, **keys):
        reach = "%s_TOP - (%s)" % (spring, bottom)
        return hole(name, turned(at, angle), spring + "_BORE", (0, 0, 1),
                    when="%s & %s_BORE > 0 & %s > 0.01" % (has_space_blocks, spring, reach), through=False,
                    depth="min(%s, %s)" % (reach, thickness), **keys)
    # The guide rod hangs from the floor of its spring's bore by its threaded end, screwed into
    # a tapped hole up from that floor, drilled 2 past the thread. Where the floor is thinner
    # than the thread is long (the spring's upper end a few millimetres under the plate's upper
    # face, or at it), the thread runs on into the plate over it, which holds it: each plate the
    # thread reaches cuts the share of the hole that lies in it, up from the floor or from its
    # own lower face (the drill's run-out alone breaks through the floor's plate and leaves the
    # plate over it whole).
    start = "max(ROD_SPRING_TOP, %s)" % bottom
    thread_end = "min(ROD_SPRING_TOP + %g, %s)" % (GUIDE_ROD_THREAD["length"], top)
    end = "min(ROD_SPRING_TOP + %g, %s)" % (GUIDE_ROD_THREAD["length"] + 2, top)
    rod_thread = hole("ROD_THREAD", turned([["ROD_X", "ROD_Y", start]], angle), GUIDE_ROD_THREAD["size"],
                      (0, 0, 1), when="%s & ROD_SPRING_BORE > 0 & %s - %s > 0.01" % (has_space_blocks, thread_end,
                                                                                    start),
                      through=False, depth="%s - %s" % (end, start), tapped=True,
                      thread_depth="%s - %s" % (thread_end, start))
    return [bore("RP_SPRING_BORES", corners(rp_symbols, bottom), "RP_SPRING", count=count),
            bore("ROD_SPRING_BORE", [["ROD_X", "ROD_Y", bottom]], "ROD_SPRING"), rod_thread]


def core_screw_pairs(first, packed_first, step, first_y=1):
    """The core screws' (X, Y) symbol pairs per row (right, left), in each row's order."""
    rows = {"R": [], "L": []}
    for i, (side, k) in enumerate(core_screw_order()):
        if i == 0:
            x, y = first, first + first_y
        else:
            x = packed_first + step * (i - 1)
            y = x + 2
        rows[side].append((k, x, y))
    return [[(x, y) for _, x, y in sorted(rows[side])] for side in ("R", "L")]


def pocket_corners(width, length):
    """The pocket's corners as the build's corner treatment left them (the guards POCKET_R and
    POCKET_LUG, each with the corner value it was placed with): rounded by that radius (at most
    half the pocket's width and length), else relieved by round reliefs of that diameter,
    else sharp."""
    radius = "num(POCKET_R_SIZE, 0)"
    relief = "num(POCKET_LUG_SIZE, 0)"
    return {"corner_radius": 'if(POCKET_R == "YES", min(%s, (%s) / 2, (%s) / 2), 0)' % (radius, width, length),
            "relief_diameter": 'if(POCKET_R != "YES" & POCKET_LUG == "YES", min(%s, %s, %s), 0)' % (
                relief, width, length)}


# Puller bolt A is a shoulder bolt that limits the A plate's stroke: its thread is screwed into
# the plate over the A plate (the runner stripper plate), its shoulder's end on that plate's
# lower face; the A plate (and a cushion plate on it) slides on the shoulder, and the head
# under it stands the stroke below the floor of its seat in the A plate's lower face, on
# which it stops the plate once the plate has opened by its stroke. Closed, the head hangs in
# the core side's plates. Its head's counterbore: puller_a_head (templates_plates).
# The thread of a puller bolt A from a row of its shank's clearance (the shank + 1), as
# ISO 7379 gives it for the shoulders of the catalogue: 10 M8, 12 M10, 16 M12, 20 M16, 25 M20.
def puller_a_thread(clearance):
    return "if({0} < 14, {0} - 3, if({0} < 18, 12, 0.8 * ({0} - 1)))".format(clearance)


# The support pins' bushes' seats: the record's depth (the flange and the bush's offset), or
# down to the flange where the bush ends short of the face (SP_SEAT_NEED).
SP_SEAT_DEPTH = "max(d170, num(SP_SEAT_NEED, 0))"


def a_plate_solid(top, bottom):
    down = (0, 0, -1)
    screws = [(41, 42)] + [(46 + 6 * i, 48 + 6 * i) for i in range(19)]
    return [
        # The guide bushes stand with their flanges at the parting face; the simplified
        # pin-point gate has none (its support pins guide the plates).
        hole("GP_HOLES", corners([25, 27, 29, 31], bottom), "d24", (0, 0, 1), when="!(%s)" % SIMPLIFIED_PIN_POINT,
             form="counterbored", counterbore_diameter="d34", counterbore_depth="d33", fit="H7"),
        # The cavity screws hold the top clamp plate to it: none on a pin-point gate's base, where
        # the plates part between them, nor where no top clamp plate lies on it (d6).
        hole("CV_SCREW_HOLES", screw_rows_at(screws, 37, top, MIRRORED_SCREWS), "d45", down, count=count_of(2),
             when="!(%s) & d6 == 0" % PIN_POINT, through=False, depth="d38 + d39", tapped=True),
        # The support pins' bushes (or the hot-runner guide pins'), their flanges' seats on the
        # outer face; the simplified gate's bushes stand turned over, their flanges on the
        # parting face.
        hole("SP_HOLES", corners([162, 164, 166, 168], top), "d161", down, when=PIN_POINT + " | d013", fit="H7"),
        hole("SP_SEATS", corners([162, 164, 166, 168], top), "d171", down,
             when="(d0 > 0.15 & d0 < 0.25 | d013) & d171 > d161", through=False, depth=SP_SEAT_DEPTH),
        hole("SP_SEATS_TURNED", corners([162, 164, 166, 168], bottom), "d171", (0, 0, 1),
             when="d0 > 0.25 & d0 < 0.35 & d171 > d161", through=False, depth=SP_SEAT_DEPTH),
        # The puller bolts A's shoulders run through it (the plate slides on them), their heads'
        # seats in its lower face as deep as the record's depth of the bolt hole (d185): the
        # head stops the plate on the seat's floor at the end of its stroke.
        hole("PULLER_HOLES", corners([176, 178, 180, 182], bottom), "d175", (0, 0, 1),
             when=PIN_POINT + " & d012 == 0",
             form="counterbored", counterbore_diameter=puller_a_head("d175"), counterbore_depth="d185"),
        ("POCKET", {"kind": "pocket", "when": "d3 == 0", "fit": "H7",
                    "origin": ["(d188 - d189) / 2", "(d191 - d192) / 2", bottom], "z": [0, 0, 1],
                    "width": "d188 + d189 + 2 * d190", "length": "d191 + d192 + 2 * d193", "depth": "d187",
                    **pocket_corners("d188 + d189 + 2 * d190", "d191 + d192 + 2 * d193")}),
    ] + pry_slots(bottom, 1, "d194", "d195", "d11 / 2", ("d3 == 0", "d191 + d193", "d192 + d193")) + [
        # The sprue bushing: its bore, or its seats where no top clamp plate lies over the plate;
        # none under a pin-point gate's runner stripper plate, where the bushing ends, nor on a
        # hot runner's base (code 0.4), whose bushing ends in the hot-runner plate over it.
        sprue_bore(top, when="d6 == 0 & !(%s) & d0 < 0.35" % PIN_POINT),
        # There, a bushing longer than the plates over this one reaches into it: bored as far.
        hole("SPRUE_BORE_PAST", [[0, 0, top]], "num(SPRUE_BUSH_D)", down,
             when="(%s | d0 > 0.35) & num(SPRUE_PAST, 0) > 0.01" % PIN_POINT, through=False,
             depth="min(num(SPRUE_PAST, 0), d13)")] + sprue_seats(top, when=SPRUE_SEAT_WHEN["a_plate"])


def b_plate_solid(top, bottom):
    up, down = (0, 0, 1), (0, 0, -1)
    right, left = core_screw_pairs(92, 97, 6)
    egp_by_pin = [60, 70, 65, 75, 80, 85]  # the record's pins' X symbols
    # The guide pins' or bushes' holes and their heads' seats from the lower face. Where the
    # support plate opens (or a plate is added under it, d6 set), the guide pins are fixed below
    # and their bushings stand up into this plate with their flanges in the seats: a seat as
    # wide as the flange (the bush's outer diameter and the head's rim) at the least. The
    # simplified pin-point gate has no guide pins (its support pins guide the plates), and its
    # core screws stand where the guide pins' holes would break into their threads: none.
    seat = "if(d6 != 0, max(d36, d26 + 6.5), d36)"
    guided = "!(%s)" % SIMPLIFIED_PIN_POINT
    return [
        hole("GP_HOLES", corners([27, 29, 31, 33], bottom), "d26", up, when=guided, fit="H7"),
        hole("GP_SEATS", corners([27, 29, 31, 33], bottom), seat, up, when="%s & %s > d26" % (guided, seat),
             through=False, depth="d35"),
        # The return pins and ejector guide pins stand on the ejector plates, which a base
        # without space blocks (d2) does not have.
        hole("RP_HOLES", turned(corners([43, 45, 47, 49], top), "d39"), "d42", down, count=count_of(3, most=4),
             when="d2 == 0"),
        hole("RP56_HOLES", turned(corners([43, 45, 47, 49, 53, 55], top, 6)[4:], "d39"), "d52", down,
             count=count_of(3, first=4), when="d2 == 0"),
        hole("EGP_HOLES", turned(corners(egp_by_pin, bottom, 6, EGP_PINS), "d39"), "d62", up, count=count_of(5),
             when="d4 == 0 & d2 == 0", through=False, depth="d57", fit="H7"),
        # The core screws end in the plate under this one where it opens from it or a plate is
        # added under it (d6): their threads are that plate's, and none is cut here.
        hole("CR_SCREW_HOLES_R", turned(screw_rows_at(right, 89, bottom), "d39"), "d96", up, count=count_of(7),
             when="d6 == 0", through=False, depth="d58 + d90", tapped=True),
        hole("CR_SCREW_HOLES_L", turned(screw_rows_at(left, 89, bottom, LEFT_ROW), "d39"), "d96", up,
             count=count_of(8), when="d6 == 0", through=False, depth="d58 + d90", tapped=True),
        hole("SP_HOLES", corners([212, 218, 224, 230], top), "d214", down, when=PIN_POINT, through=False,
             depth="d215"),
    ] + reaching_holes(top, "d14", [238, 244, 250, 256], "PULLER_HOLES",
                       # the simplified gate hangs its puller bolts A whether the plate opens or not
                       "(%s) & (d12 == 0 | d0 > 0.25) | d10 != 0" % PIN_POINT, size=puller_a_head,
                       past=PULLER_A_PAST) + [
        ("POCKET", {"kind": "pocket", "when": "d9 == 0", "fit": "H7",
                    "origin": ["(d262 - d263) / 2", "(d265 - d266) / 2", top], "z": [0, 0, -1],
                    "width": "d262 + d263 + 2 * d264", "length": "d265 + d266 + 2 * d267", "depth": "d261",
                    **pocket_corners("d262 + d263 + 2 * d264", "d265 + d266 + 2 * d267")}),
    ] + pry_slots(top, -1, "d268", "d269", "d13 / 2", ("d9 == 0", "d265 + d267", "d266 + d267")) + [
        # The simplified gate's support-pin bushings stand up into the plate from its lower face
        # (their holes are the support pins' above): their flanges' seats.
        hole("SP_BUSH_SEATS", corners([212, 218, 224, 230], bottom), "d236", up,
             when="%s & d236 > d214" % SIMPLIFIED_PIN_POINT, through=False, depth="d235")] + \
        spring_bores([43, 45, 47, 49], "d39", top, bottom, "d15", count_of(3, most=4), "d2 == 0")


def top_plate_solid(top, bottom):
    down = (0, 0, -1)
    screws = [(27, 28), (33, 34)] + [(22 + 5 * i, 24 + 5 * i) for i in range(3, 21)]
    return [
        hole("CV_SCREW_HOLES", screw_rows_at(screws, 25, top, MIRRORED_SCREWS), "d30", down, count=count_of(1),
             when="!(%s)" % PIN_POINT, form="counterbored", counterbore_diameter="d31", counterbore_depth="d29"),
        hole("SP_HOLES", corners([129, 131, 133, 135], top), "d128", down, when=PIN_POINT + " | d6 != 0",
             form="counterbored", counterbore_diameter="d138", counterbore_depth="d137"),
        # HASCO's centre sleeves of a hot runner. The guide pins guide the A and B plates and
        # stop in the A plate's bushes: none reaches a plate over the A plate.
        hole("GP_HOLES", corners([154, 156, 158, 160], bottom), "d153", (0, 0, 1), when=HR_CENTRE_SLEEVES, fit="H7"),
    ] + clamp_edges("d3", "-z", "d13", "d163", "d164", "d165", ("d14", "d15", "d16", "d11")) + sprue_seats(top) + [
        # The puller bolts B, screwed into the runner stripper plate under it, stand up through
        # the plate with their shoulders, which it slides on, and their heads in seats from its
        # upper face (d151 across) whose floor stands d150 over its lower face: the shoulder's
        # length less the runner stripper plate's stroke, so that the heads stop that plate.
        hole("PULLER_B_HOLES", quadrant_points((141, 143, 145, 147), bottom), "d140", (0, 0, 1),
             when=PIN_POINT + " & d5 != 0"),
        hole("PULLER_B_SEATS", quadrant_points((141, 143, 145, 147), top), "d151", down,
             when=PIN_POINT + " & d5 != 0 & d151 > d140 & d150 < d13", through=False,
             depth="min(d13, d13 - d150)"),
        # The simplified gate's puller bolts A where no runner stripper plate lies under it:
        # screwed into it, tapped through at their thread from its lower face.
        hole("PULLER_A_HOLES", [[("" if sx > 0 else "-") + "PullerA_X%d" % (n + 1),
                                 ("" if sy > 0 else "-") + "PullerA_Y%d" % (n + 1), bottom]
                                for n, (sx, sy) in enumerate(QUADRANTS)],
             puller_a_thread("PullerA_Hole"), (0, 0, 1), when=SIMPLIFIED_PIN_POINT + " & d5 == 0", tapped=True)]


def sprue_seats(face, when=None):
    """The seats of the sprue system at the mold's axis on a plate's outer face (its thickness
    d13): the sprue bushing's head seat over its bore through the plate, the locating ring's
    recess and the tapped holes of the screws, sized by the plate's SPRUE_ parameters."""
    down = (0, 0, -1)
    def both(condition):
        return condition if when is None else "(%s) & %s" % (when, condition)
    # The tapped holes (cut at the thread's nominal diameter) as deep as the screws reach
    # below the face and 2 more, no deeper than the plate: the ring's, as many as it holds on
    # its pitch circle, under their heads flush with its top (T - T1 - M over the face, as the
    # sprue system stands them); the bushing's on its pitch circle, their heads down in the
    # bushing's head by their size. The bushing's head sits SPRUE_BUSH_SINK under the face
    # (under the ring where the head is wider than the ring's bore), its seat and its screws
    # that much deeper.
    ring_screws = "num(SPRUE_RING_SCREWS)"
    ring_reach = "num(SPRUE_RING_SCREW_L) + num(SPRUE_RING_SCREW) + num(SPRUE_RING_T1) - num(SPRUE_RING_T)"
    sprue_screws = "num(SPRUE_SCREWS)"
    sprue_reach = "num(SPRUE_SCREW_L) + num(SPRUE_SCREW) + %s" % SPRUE_SINK
    return [hole("SPRUE_SEAT", [[0, 0, face]], "num(SPRUE_BUSH_D)", down, when=when, form="counterbored",
                 counterbore_diameter="num(SPRUE_BUSH_HEAD)",
                 counterbore_depth="min(%s + num(SPRUE_BUSH_H), d13)" % SPRUE_SINK, fit="H7"),
            hole("RING_SEAT", [[0, 0, face]], "num(SPRUE_RING_DIA)", down, when=both("num(SPRUE_RING_T1) > 0"),
                 through=False, depth="min(num(SPRUE_RING_T1), d13)", fit="H7"),
            hole("RING_SCREW_HOLE", [[ring_screw_at(k, "num(SPRUE_RING_PITCH_R)", ring_screws, "cos"),
                                      ring_screw_at(k, "num(SPRUE_RING_PITCH_R)", ring_screws, "sin"), face]
                                     for k in range(RING_SCREWS_MOST)],
                 "num(SPRUE_RING_SCREW)", down, count="min(round(%s), %d)" % (ring_screws, RING_SCREWS_MOST),
                 when=both("%s > 0" % ring_reach), through=False, depth="min(%s + 2, d13)" % ring_reach, tapped=True,
                 thread_depth="min(%s, d13)" % ring_reach),
            hole("SPRUE_SCREW_HOLE", sprue_screw_points(face), "num(SPRUE_SCREW)", down,
                 count="min(round(%s), %d)" % (sprue_screws, SPRUE_SCREWS_MOST),
                 when=both("%s > 0 & (%s + num(SPRUE_BUSH_H) < d13 | num(SPRUE_SCREW_PITCH_R) + num(SPRUE_SCREW) / 2 > "
                           "num(SPRUE_BUSH_HEAD) / 2)" % (sprue_reach, SPRUE_SINK)),
                 through=False, depth="min(%s + 2, d13)" % sprue_reach, tapped=True,
                 thread_depth="min(%s, d13)" % sprue_reach)]


def sprue_screw_points(face):
    """Where the sprue bushing's screws enter a plate's face, by its SPRUE_ parameters."""
    return [[sprue_screw_at(k, "num(SPRUE_SCREW_PITCH_R)", "num(SPRUE_SCREWS)", "cos"),
             sprue_screw_at(k, "num(SPRUE_SCREW_PITCH_R)", "num(SPRUE_SCREWS)", "sin"), face]
            for k in range(SPRUE_SCREWS_MOST)]


def sprue_head_seats(face, when=None):
    """The seats of a sprue bushing's head wider than its plain one, with their own ids
    (SPRUE_SEAT_IDS) apart from the plate's other holes: the flange of a stepped head (D1 x
    H1 at the top), and room for the bushing's screws' heads where they stand out of the
    head's seat (a pitch circle wider than the head less the heads) and the ring's recess does
    not already give it."""
    def both(condition):
        return condition if when is None else "(%s) & %s" % (when, condition)
    m = "num(SPRUE_SCREW)"
    reach = "num(SPRUE_SCREW_PITCH_R) + 0.75 * %s + 1" % m  # a head's room, out from the axis
    head_seat = "if(num(SPRUE_BUSH_D1) > num(SPRUE_BUSH_HEAD) & num(SPRUE_BUSH_H1) >= %s, " \
                "num(SPRUE_BUSH_D1), num(SPRUE_BUSH_HEAD))" % m
    sink = SPRUE_SINK
    return [hole("SPRUE_FLANGE_SEAT", [[0, 0, face]], "num(SPRUE_BUSH_D1)", (0, 0, -1),
                 when=both("num(SPRUE_BUSH_D1) > num(SPRUE_BUSH_HEAD) & num(SPRUE_BUSH_H1) > 0 & "
                           "!(num(SPRUE_RING_T1) >= %s + num(SPRUE_BUSH_H1) & "
                           "num(SPRUE_BUSH_D1) <= num(SPRUE_RING_DIA))" % sink),
                 through=False,
                 depth="min(%s + min(num(SPRUE_BUSH_H1), num(SPRUE_BUSH_H)), d13)" % sink),
            hole("SPRUE_SCREW_HEAD_SEAT", sprue_screw_points(face), "1.5 * %s + 2" % m, (0, 0, -1),
                 count="min(round(num(SPRUE_SCREWS)), %d)" % SPRUE_SCREWS_MOST,
                 when=both("%s > 0 & %s > %s / 2 & !(num(SPRUE_RING_T1) >= %s + %s & %s <= num(SPRUE_RING_DIA) / 2)"
                           % (m, reach, head_seat, sink, m, reach)),
                 through=False, depth="min(%s + %s, d13)" % (sink, m))]


def sprue_screw_holes_below(face):
    """The tapped holes of the sprue bushing's screws in the A plate of a large gate's base
    under its top clamp plate, where the screws reach past that plate (a tall head, sunk under
    the ring, leaves them no room in it: the two plates are screwed together for good): as
    deep as they reach into it (SPRUE_SCREW_PAST, which the cavity's relations work out) and 2
    more."""
    past = "num(SPRUE_SCREW_PAST, 0)"
    return hole("SPRUE_SCREW_HOLE_BELOW", sprue_screw_points(face), "num(SPRUE_SCREW)", (0, 0, -1),
                count="min(round(num(SPRUE_SCREWS)), %d)" % SPRUE_SCREWS_MOST,
                when="d6 == 0 & d0 < 0.15 & %s > 0" % past, through=False, depth="min(%s + 2, d13)" % past,
                tapped=True, thread_depth="min(%s, d13)" % past)


# The plates the sprue system may stand on (the A plate where no top clamp plate lies over
# it, SPRUE_SEAT_WHEN), and their seats' parameters, copies of the sprue system's values
# (the template's here): the bushing's shank d (d4), head D (d5) and H (d7), stepped head D1
# (d16) and H1 (d17), its screws' count (p34) and pitch radius (d23); the ring's diameter
# (d5), thickness T (d7) and the depth T1 it sinks (d8), its screws' count (p37) and pitch
# radius (d26); the ring screw's size (d1) and length (d3), the bushing screw's size (d1) and
# length (d2); how deep the bushing's head sits under the face (the sprue system's d31, 0 or the
# ring's T1). The plates the bushing passes through below them carry its shank's diameter
# (SPRUE_BUSH_D) for its bore: the template bushing's, until the cavity's relations copy the
# bushing's onto the plates the build adds (ADDED_CAVITY_PLATE_IDS).
SPRUE_SEAT_PLATES = ("a_plate", "top_plate")
SPRUE_SINK = "num(SPRUE_BUSH_SINK, 0)"

SPRUE_BORE_PLATES = ("runner_str_plate", "cushion_plate", "hot_runner_plt1")

SPRUE_SEAT_WHEN = {"a_plate": "d6 != 0 & !(%s)" % PIN_POINT, "top_plate": None}


def sprue_seat_params():
    r, s, b = LOCATING_RING, RING_SCREW, SPRUE_BUSH
    return [(name, "%g" % value) for name, value in [
        ("SPRUE_BUSH_D", b["shank"]), ("SPRUE_BUSH_HEAD", b["head"]), ("SPRUE_BUSH_H", b["head_height"]),
        ("SPRUE_BUSH_D1", b["head"]), ("SPRUE_BUSH_H1", b["head_height"]),
        ("SPRUE_RING_DIA", r["diameter"]), ("SPRUE_RING_T", r["thickness"]), ("SPRUE_RING_T1", r["sunk"]),
        ("SPRUE_RING_SCREWS", 2), ("SPRUE_RING_PITCH_R", s["at"][0]), ("SPRUE_RING_SCREW", s["size"]),
        ("SPRUE_RING_SCREW_L", s["length"]), ("SPRUE_SCREW", SPRUE_SCREW["size"]),
        ("SPRUE_SCREW_L", SPRUE_SCREW["length"]), ("SPRUE_SCREWS", SPRUE_SCREW["count"]),
        ("SPRUE_SCREW_PITCH_R", SPRUE_SCREW["pitch_r"]), ("SPRUE_BUSH_SINK", 0), ("SPRUE_SCREW_PAST", 0)]]


def sprue_bore(face, when=None):
    """The sprue bushing's bore through a plate below its head, as wide as its shank."""
    return hole("SPRUE_BORE", [[0, 0, face]], "num(SPRUE_BUSH_D)", (0, 0, -1), when=when)


def clamp_edges(flag, face, thickness, clamp, width, length, overhangs):
    """A clamp plate's overhangs beyond the plates (its faces +x, -x, +y, -y at `overhangs`
    from the centre, the plates `width` x `length`) thinned to the clamp thickness from the
    face towards the plates, each while the flag row is 0 and the overhang is there."""
    edges = []
    for side, at, size in zip(("+x", "-x", "+y", "-y"), overhangs, (width, width, length, length)):
        reach = "%s - %s / 2" % (at, size)
        edges.append(("CLAMP_EDGE_%s" % side[1].upper() + ("P" if side[0] == "+" else "N"),
                      {"kind": "clamp_edge", "when": "%s == 0 & %s > 0.01 & %s - %s > 0.01" % (
                          flag, reach, thickness, clamp),
                       "side": side, "face": face, "width": reach, "depth": "%s - %s" % (thickness, clamp)}))
    return edges


def erp_solid(top, bottom):
    up = (0, 0, 1)
    screws = [(66 + 6 * i, 68 + 6 * i) for i in range(20)]
    return [
        hole("RP_HOLES", corners([29, 31, 33, 35], bottom), "d28", up, count=count_of(0, most=4),
             form="counterbored", counterbore_diameter="d38", counterbore_depth="d37"),
        hole("RP56_HOLES", corners([29, 31, 33, 35, 41, 43], bottom, 6)[4:], "d40", up, count=count_of(0, first=4),
             form="counterbored", counterbore_diameter="d46", counterbore_depth="d45"),
        hole("EGP_HOLES", corners([49, 54, 51, 56, 59, 61], bottom, 6, EGP_PINS), "d48", up, count=count_of(2),
             when="d1 == 0", fit="H7"),
        hole("EP_SCREW_HOLES", screw_rows_at(screws, 63, bottom, MIRRORED_SCREWS), "d71", up, count=count_of(3), through=False,
             depth="d65", tapped=True),
        puller_holes(bottom, "d6"),
        # The limit pin's screw, head up from the lower face (the core's ejector parts).
        # It stands under the limit pin, where the plate's relations place it (LimitPin_X,
        # LimitPin_Y, as core_else's limit pin).
        hole("LIMIT_PIN_SCREW_HOLE", [["LimitPin_X", "LimitPin_Y", bottom]],
             LIMIT_SCREW_HOLE, up, when='LIMIT_PIN != "NO"',
             form="counterbored", counterbore_diameter=LIMIT_SCREW["head_diameter"] + 1,
             counterbore_depth=LIMIT_SCREW["head"]),
    ]


def puller_holes(bottom, flag):
    """The ejector plates' holes for the puller bolts A that reach them (their flag row set),
    as wide as the bolts' heads."""
    return hole("PULLER_HOLES", [["%sPullerHole_X%d" % ("" if sx > 0 else "-", n + 1),
                                  "%sPullerHole_Y%d" % ("" if sy > 0 else "-", n + 1), bottom]
                                 for n, (sx, sy) in enumerate(QUADRANTS)],
                puller_a_head("Dia_PullerHole"), (0, 0, 1), when="%s != 0" % flag)


def ep_solid(top, bottom):
    up = (0, 0, 1)
    screws = [(48, 50)] + [(54 + 5 * i, 56 + 5 * i) for i in range(19)]
    return [
        # The ejector guide bushes' heads in counterbores of the upper face, under the retainer plate.
        hole("EGP_HOLES", corners([29, 34, 31, 36, 42, 44], top, 6, EGP_PINS), "d28", (0, 0, -1), count=count_of(1),
             when="d0 == 0", form="counterbored", counterbore_diameter="d39", counterbore_depth="d38", fit="H7"),
        hole("EP_SCREW_HOLES", screw_rows_at(screws, 47, bottom, MIRRORED_SCREWS), "d51", up, count=count_of(2),
             form="counterbored", counterbore_diameter="d52", counterbore_depth="d53"),
        puller_holes(bottom, "d5"),
    ]


def bottom_plate_solid(top, bottom):
    up = (0, 0, 1)
    order = core_screw_order()
    symbols = [(49, 50), (55, 56)] + [(59 + 5 * (i - 2), 61 + 5 * (i - 2)) for i in range(2, len(order))]
    rows = {"R": [], "L": []}
    for (side, k), pair in zip(order, symbols):
        rows[side].append((k, pair))
    right, left = ([pair for _, pair in sorted(rows[side])] for side in ("R", "L"))
    egp = turned(corners([29, 34, 31, 36, 39, 41], bottom, 6, EGP_PINS), "d25")
    return [
        # A HASCO pin's hole is as wide as its step and takes its head without a seat. The
        # ejector guide pins, the space-block screws and HASCO's centre sleeves stand only
        # where the base has space blocks (d0).
        hole("EGP_HOLES", egp, "d28", up, count=count_of(2), when="d1 == 0 & d0 == 0", fit="H7"),
        hole("EGP_SEATS", egp, "d44", up, count=count_of(2), when="d1 == 0 & d0 == 0 & d44 > d28", through=False,
             depth="d43"),
        hole("CR_SCREW_HOLES_R", turned(screw_rows_at(right, 47, bottom), "d25"), "d52", up, count=count_of(3),
             form="counterbored", counterbore_diameter="d53", counterbore_depth="d51"),
        hole("CR_SCREW_HOLES_L", turned(screw_rows_at(left, 47, bottom, LEFT_ROW), "d25"), "d52", up,
             count=count_of(4), form="counterbored", counterbore_diameter="d53", counterbore_depth="d51"),
        hole("SB_SCREW_HOLES", turned(corners([150, 156, 161, 166], bottom), "d25"), "d153", up, when="d0 == 0",
             form="counterbored", counterbore_diameter="d154", counterbore_depth="d152"),
        # HASCO's centre sleeves on the guide pins' axes.
        hole("CENTER_SLEEVE_HOLES", corners([196, 198, 200, 202], top), "d195", (0, 0, -1), when="d7 == 0 & d0 == 0"),
    ] + reaching_holes(top, "d12", [171, 177, 183, 189], "SP_HOLES", pin_point_at("d5"),
                      past=support_pin_past("d5")) \
      + clamp_edges("d8", "+z", "d13", "d205", "d206", "d207", ("d14", "d15", "d16", "d11"))


def sb_points(symbols, right, z):
    """The two space-block screws of a block, their X and Y rows from `symbols`: the right
    block's screws 1 and 4 at +X+Y and +X-Y, the left block's 2 and 3 at -X+Y and -X-Y."""
    (x1, x2), sx = symbols, "" if right else "-"
    return [[sx + d(x1), d(x1 + 1), z], [sx + d(x2), "-" + d(x2 + 1), z]]


def space_block_solid(right):
    """A space block: the core screws' clearance holes through it (its row's count), the
    space-block screws' holes from its foot (their drilled depth)."""
    def solid(top, bottom):
        up = (0, 0, 1)
        first, half, diameter = (27, 24, 26) if right else (22, 19, 21)
        shift = 0 if right else -5
        screws = [(first + 3 * k, first + 3 * k + 1) for k in range(10)]
        sb = (57, 65) if right else (52, 60)
        return [
            hole("CR_SCREW_HOLES", screw_rows_at(screws, half, bottom, () if right else LEFT_ROW), d(diameter),
                 up, count=count_of(1)),
            # Space-block screws 1 and 4 (right: +X+Y, +X-Y) or 2 and 3 (left: -X+Y, -X-Y).
            hole("SB_SCREW_HOLES", sb_points(sb, right, bottom), d(sb[0] + 6), up, through=False,
                 depth=d(sb[0] + 3), tapped=True),
            # HASCO's centre sleeves on the guide pins' axes of the block's side.
            hole("CENTER_SLEEVE_HOLES", sb_points((98 + shift, 100 + shift), right, bottom), d(97 + shift), up,
                 when="d4 == 0"),
        ] + sb_reaching_holes(right, top, shift, 73, "SP_HOLES", pin_point_at("d0"), past=support_pin_past("d0")) \
          + sb_reaching_holes(right, top, shift, 85, "PULLER_HOLES", pin_point_at("d0") + " & d5 == 0",
                              size=puller_a_head, past=PULLER_A_PAST)
    return solid


def sb_reaching_holes(right, top, shift, first, name, when, size=None, past=0):
    """The two holes of a family in a space block whose rows run X, Y, diameter, depth below
    the parting plane from `first` and from `first` + 6 (the block's copies, as sb_points
    places them), cut from its top as far as the depth reaches (`size` and `past` as
    reaching_holes')."""
    holes = []
    for n, point in enumerate(sb_points((first + shift, first + 6 + shift), right, top)):
        base = first + 6 * n + shift
        diameter, depth = d(base + 2), d(base + 3)
        diameter = size(diameter) if size else diameter
        holes.append(hole("%s_%d" % (name, n + 1), [point], diameter, (0, 0, -1),
                          when="%s & %s > d11 + 0.01" % (when, reach_past(depth, past)), through=False,
                          depth="%s - d11" % depth))
    return holes


# The build cuts a puller bolt A's holes in the core side's plates 5 mm past the bolt's end,
# and deeper still where that depth falls less than 10 short of a plate's face (down to the
# face): the bolt ends 5 or more above the depth its rows give, and a plate whose top that
# depth passes by 5 or less holds no part of it.
PULLER_A_PAST_ITS_END = 5
# The build's depth counts the whole bolt below the A plate, the part of it a cushion plate
# on the A plate takes too: there the bolt ends that plate's thickness higher still. The
# plates the bolt may reach keep how far past its end their depth row runs (PULLER_PAST),
# which the mold base's relations keep in step with the cushion plate
# (puller_past_relations).
PULLER_A_PAST = "num(PULLER_PAST, %g)" % PULLER_A_PAST_ITS_END
# The core side's plates with puller bolt A's holes, by their paths in the mold base's core
# plates: the B plate, and the support plate, the plate under the B plate and the space
# blocks by the ids the build stores for them.
PULLER_A_PLATES = ("b_plate", "support_plate", "pallet_plate", "space_block_r", "space_block_l")
PULLER_A_PLATE_PATHS = ("46:64", "46:SUPPORT_PLT_ID", "46:CORE_ADDPLT1_ID", "46:SBR_ID", "46:SBL_ID")
# And a support pin's the same way; on the pin-point gate (not the simplified one) the build
# counts the pin longer by the collar's allowance in the core plate stack (line 18 of the
# support pins' files, 5 for every size), so that its holes' depth runs that much further past
# the pin's end: the plates under the end would otherwise cut a hole the pin (and its collar)
# does not reach.
SUPPORT_PIN_PAST_ITS_END = 5
SUPPORT_PIN_COLLAR_ALLOWANCE = 5


def support_pin_past(gate):
    """How far the build cuts the support pins' holes past their end, by the plate's gate code
    symbol: the pin-point gate's (0.2) with the collar's allowance."""
    return "%g + if(%s > 0.15 & %s < 0.25, %g, 0)" % (SUPPORT_PIN_PAST_ITS_END, gate, gate,
                                                     SUPPORT_PIN_COLLAR_ALLOWANCE)


def reach_past(depth, past):
    """The depth a part reaches below the parting plane, from its hole's depth row that the
    build cuts `past` (a number, or an expression) deeper than the part."""
    if not past:
        return depth
    return "%s - %s" % (depth, "%g" % past if isinstance(past, (int, float)) else "(%s)" % past)


def puller_past_relations(cushion=":41:CAV_ADDPLT1_ID"):
    """The mold base's relations that keep each plate's PULLER_PAST: the build's 5, and the
    thickness (d13) of the cushion plate while the build has added one."""
    relations = []
    for path in PULLER_A_PLATE_PATHS:
        past = "PULLER_PAST:" + path
        relations += ['IF exists("%s")' % past,
                      'IF exists("d13%s")' % cushion, "%s = %g + d13%s" % (past, PULLER_A_PAST_ITS_END, cushion),
                      "ELSE", "%s = %g" % (past, PULLER_A_PAST_ITS_END), "ENDIF",
                      "ENDIF"]
    return relations


def pin_point_at(symbol):
    """The pin-point gates' code in another row than d0."""
    return "%s > 0.15 & %s < 0.35" % (symbol, symbol)


def reaching_holes(top, place, firsts, name, when=None, size=None, past=0):
    """The holes of a family whose rows give each copy's X, Y, diameter and depth below the
    parting plane (support pins, puller bolts: copy n at firsts[n - 1] .. + 3, in the quadrants
    of the template's directions): cut down from the plate's upper face, `place` below the
    parting plane, as far as the depth reaches, in the plates the part reaches (the depth less
    `past`, which the build cuts past the part's end); `size` makes the hole's diameter from
    the diameter row (the puller bolts A's heads pass in theirs)."""
    holes = []
    for n, first in enumerate(firsts):
        sx, sy = QUADRANTS[n]
        x, y, diameter, depth = d(first), d(first + 1), d(first + 2), d(first + 3)
        diameter = size(diameter) if size else diameter
        reach = "%s > %s + 0.01" % (reach_past(depth, past), place)
        holes.append(hole("%s_%d" % (name, n + 1), [[x if sx > 0 else "-" + x, y if sy > 0 else "-" + y, top]],
                          diameter, (0, 0, -1), when="(%s) & %s" % (when, reach) if when else reach,
                          through=False, depth="%s - %s" % (depth, place)))
    return holes


def pry_slots(face, inward, depth, width, half_y, pocket=None):
    """The pry slots: a notch `width` long, half as far into the plate and `depth` deep at the
    middle of each edge along x of the face where the plate parts from its neighbour, for a
    bar to part them (clear of the guides near the corners). With `pocket` (the condition of
    the plate's pocket in that face, how far it reaches towards +y and towards -y), a slot
    stands only where the pocket leaves steel at the end: on a narrow base whose pocket runs
    out of the end there is nothing to pry against."""
    def when(side):
        when = "%s > 0 & %s > 0" % (depth, width)
        if pocket:
            cut, reach = pocket[0], pocket[1 if side == "YP" else 2]
            when += " & (!(%s) | %s + %s / 2 <= %s)" % (cut, reach, width, half_y)
        return when
    return [("PRY_SLOT_%s" % side, {
        "kind": "pocket", "when": when(side),
        "origin": [0, "%s%s" % ("" if side == "YP" else "-", half_y), face],
        "z": [0, 0, inward], "width": width, "length": width, "depth": depth})
        for side in ("YP", "YN")]


def support_plate_solid(pallet):
    """The support plate (or the pallet plate, without the ejector guide pins and the guide
    pins' seats): the guide pins' holes (their heads' seats when it is opened), the return
    pins', the ejector guide pins' as far as they reach, the core screws' (clearance, or
    tapped when it is opened), the support pins' and puller bolts' of the pin-point gates."""
    return lambda top, bottom: support_or_pallet_solid(top, bottom, pallet)


def support_or_pallet_solid(top, bottom, pallet):
    up, down = (0, 0, 1), (0, 0, -1)
    right, left = core_screw_pairs(89, 95, 6, first_y=2)
    screw_depth = "d56 + if(d7 == 0, d88, 0)"
    # No guide pins on the simplified pin-point gate (its support pins guide the plates), and
    # none in the support plate where the guide pins end in the B plate (GP_REACH).
    guides = "!(%s)" % SIMPLIFIED_PIN_POINT
    if not pallet:
        guides += ' & GP_REACH != "NO"'
    holes = [hole("GP_HOLES", corners([27, 29, 31, 33], bottom), "d26", up, when=guides, fit="H7")]
    if not pallet:
        holes += [
            hole("GP_SEATS", corners([27, 29, 31, 33], bottom), "d36", up,
                 when='d7 == 0 & d36 > d26 & GP_REACH != "NO"', through=False, depth="d35"),
            hole("EGP_HOLES", turned(corners([58, 68, 63, 73, 78, 83], bottom, 6, EGP_PINS), "d37"), "d60", up,
                 count=count_of(6), when="d5 == 0 & d3 == 0", through=False, depth="d55", fit="H7")]
    # The return pins and ejector guide pins stand on the ejector plates, which a base without
    # space blocks (d3) does not have.
    return holes + [
        hole("RP_HOLES", turned(corners([41, 43, 45, 47], top), "d37"), "d40", down, count=count_of(4, most=4),
             when="d3 == 0"),
        hole("RP56_HOLES", turned(corners([41, 43, 45, 47, 51, 53], top, 6)[4:], "d37"), "d50", down,
             count=count_of(4, first=4), when="d3 == 0"),
        hole("CR_SCREW_HOLES_R", turned(screw_rows_at(right, 87, bottom), "d37"), "d92", up, count=count_of(8),
             through=False, depth=screw_depth, tapped=True),
        hole("CR_SCREW_HOLES_L", turned(screw_rows_at(left, 87, bottom, LEFT_ROW), "d37"), "d92", up,
             count=count_of(9), through=False, depth=screw_depth, tapped=True),
    ] + reaching_holes(top, "d14", [210, 216, 222, 228], "SP_HOLES", PIN_POINT, past=support_pin_past("d0")) \
      + reaching_holes(top, "d14", [234, 240, 246, 252], "PULLER_HOLES", PIN_POINT, size=puller_a_head,
                       past=PULLER_A_PAST) \
      + pry_slots(top, -1, "d257", "d258", "d13 / 2") \
      + spring_bores([41, 43, 45, 47], "d37", top, bottom, "d15", count_of(4, most=4), "d3 == 0")


def stripper_plate_solid(top, bottom):
    """The stripper plate: its guide bushings', the support pins', the return pins' screws
    (counterbored from its upper face) and the puller bolts' holes."""
    down = (0, 0, -1)
    rp_screws = [[x, y, top] for x, y in (("d48", "d49"), ("-d54", "d55"), ("-d59", "-d60"), ("d64", "-d65"))]
    return [
        hole("GP_HOLES", corners([29, 31, 33, 35], top), "d28", down, fit="H7"),
        hole("SP_HOLES", corners([39, 41, 43, 45], top), "d38", down, when=PIN_POINT),
        hole("RP_SCREW_HOLES", turned(rp_screws, "d25"), "d51", down, form="counterbored", counterbore_diameter="d52",
             counterbore_depth="d50", when='RP_SCREWS != "NO"'),
        hole("PULLER_HOLES", corners([70, 72, 74, 76], top), puller_a_head("d69"), down,
             when="d2 == 0 & " + PIN_POINT),
    ] + pry_slots(top, -1, "d78", "d79", "d13 / 2")


def cavity_screw_rows(first, half, z):
    """The cavity screws' points of a plate whose table runs X, Y by threes from `first`,
    each Y from the half-length row."""
    return screw_rows_at([(first + 3 * i, first + 3 * i + 1) for i in range(20)], half, z, MIRRORED_SCREWS)


def quadrant_points(firsts, z):
    """The points of a family whose rows give each copy's distances from the axes (copy n's X
    at firsts[n - 1], its Y the next), in the quadrants of the template's directions."""
    return [[d(x) if sx > 0 else "-" + d(x), d(x + 1) if sy > 0 else "-" + d(x + 1), z]
            for x, (sx, sy) in zip(firsts, QUADRANTS)]


def runner_str_plate_solid(top, bottom):
    """The runner stripper plate (or the hot runner's spacer plate, made from it): the cavity
    screws' clearance holes, the guide pins' (or centre sleeves'), the support pins' (or the
    hot-runner guide pins', with their heads' seats where they stand in it), and the puller
    bolts': A's heads' seats from its upper face, B's threads."""
    down, up = (0, 0, -1), (0, 0, 1)
    return [
        # The cavity screws pass it on a hot runner's base; a pin-point gate's has none.
        hole("CV_SCREW_HOLES", cavity_screw_rows(25, 22, top), "d24", down, count=count_of(1),
             when="!(%s)" % PIN_POINT),
        # HASCO's centre sleeves of a hot runner, where they reach it; the guide pins stop in
        # the A plate's bushes under it.
        hole("GP_HOLES", corners([96, 98, 100, 102], top), "d95", down, when=SLEEVES_REACH, fit="H7"),
        hole("SP_HOLES", corners([86, 88, 90, 92], top), "d85", down, when=PIN_POINT + " | d7 != 0"),
        hole("HRGP_SEATS", corners([86, 88, 90, 92], top), "d216", down, when="d8 != 0 & d216 > d85",
             through=False, depth="d215"),
        # The puller bolts A are screwed into it from its lower face: tapped through at their
        # thread (d111, the catalogue's thread of both bolts); bolts B from its upper face.
        hole("PULLER_A_HOLES", quadrant_points((107, 113, 119, 125), bottom), "d111", up, when=PIN_POINT,
             tapped=True),
        hole("PULLER_B_HOLES", quadrant_points((133, 139, 145, 151), top), "d137", down,
             when=PIN_POINT, through=False, depth="d130", tapped=True),
    ] + pry_slots(bottom, 1, "d156", "d157", "d11 / 2") + [sprue_bore(top)] + [
        # Bolt B lengthened by the configuration stands in by its extension with its shoulder.
        hole("PULLER_B_SEATS", quadrant_points((133, 139, 145, 151), top), "d135", down,
             when=PIN_POINT + " & d6 != 0 & d213 > 0", through=False, depth="d213"),
        # Bolt A given the configuration's offset (d5 set) stands in by it (d211) with its
        # shoulder (d212).
        hole("PULLER_A_SEATS", quadrant_points((107, 113, 119, 125), bottom), "d212 + 1", up,
             when=PIN_POINT + " & d5 != 0 & d211 > 0", through=False, depth="d211")]


def added_cavity_plate_solid(hot):
    """A plate added on the cavity side (the cushion plate, the hot-runner plate): the cavity
    screws' clearance holes, the support pins' or hot-runner guide pins' (with their heads'
    seats in the hot-runner plate), the guide pins' or, in the cushion plate of a pin-point
    gate, the puller bolts A's with their heads' seats."""
    def solid(top, bottom):
        down = (0, 0, -1)
        holes = [
            hole("CV_SCREW_HOLES", cavity_screw_rows(26, 23, top), "d25", down, count=count_of(1),
                 when=None if hot else "!(%s)" % PIN_POINT),
            # HASCO's centre sleeves of a hot runner; the guide pins stop in the A plate's bushes
            # under it.
            hole("GP_HOLES", corners([97, 99, 101, 103], top), "d96", down,
                 when="d2 == 0" if hot else SLEEVES_REACH, fit="H7"),
        ]
        if hot:
            holes += [hole("HRGP_HOLES", corners([87, 89, 91, 93], top), "d86", down, when="d4 != 0"),
                      hole("HRGP_SEATS", corners([87, 89, 91, 93], top), "d161", down, when="d5 != 0 & d161 > d86",
                           through=False, depth="d160")]
        else:
            holes.append(hole("SP_HOLES", corners([87, 89, 91, 93], top), "d86", down, when=PIN_POINT + " | d4 != 0"))
        holes += pry_slots(bottom, 1, "d105", "d106", "d11 / 2")
        if not hot:
            # The pin-point gates' puller bolts A pass it in their shoulders' clearance: it slides
            # on them with the A plate. The sprue bushing passes it on a large gate's base; on a
            # pin-point gate's it ends at the runner over it, and on a hot runner's in the
            # hot-runner plate: bored as far as a longer bushing reaches.
            holes += [sprue_bore(top, when="d0 < 0.15"),
                      hole("SPRUE_BORE_PAST", [[0, 0, top]], "num(SPRUE_BUSH_D)", down,
                           when="(%s | d0 > 0.35) & num(SPRUE_PAST, 0) > 0.01" % PIN_POINT, through=False,
                           depth="min(num(SPRUE_PAST, 0), d13)"),
                      hole("PULLER_HOLES", corners([97, 99, 101, 103], top), "d96", down, when=PIN_POINT)]
        else:
            # The sprue bushing passes through the hot-runner plate on its way to the A plate.
            holes.append(sprue_bore(top))
        return holes
    return solid


PLATE_HOLE_IDS = 9000
PLATE_SOLIDS = {
    "support_plate": support_plate_solid(False),
    "pallet_plate": support_plate_solid(True),
    "stripper_plate": stripper_plate_solid,
    "runner_str_plate": runner_str_plate_solid,
    "cushion_plate": added_cavity_plate_solid(False),
    "hot_runner_plt1": added_cavity_plate_solid(True),
    "space_block_r": space_block_solid(True),
    "space_block_l": space_block_solid(False),
    "a_plate": a_plate_solid,
    "b_plate": b_plate_solid,
    "top_plate": top_plate_solid,
    "erp": erp_solid,
    "ep": ep_solid,
    "bottom_plate": bottom_plate_solid,
}


# The eyebolt holes: a tapped hole in the middle of each of two opposite side faces (+x and
# -x, where the eyebolt part stands), and of the two others too where the plate takes four
# eyebolts. Per plate: the thread's nominal diameter (the A and B plates' from the eyebolt
# size the build writes on the plate, EYEBOLT_DIA; the others' from their row of the size /
# 100), their count (a row of count / 10; else two) and the rows that set each hole's height
# from the parting face (else half the plate's thickness). The hole is cut at the nominal
# diameter (the thread is no material) as deep as an eyebolt's thread, 1.7 D up to M16 and
# 1.5 D above, and half a diameter more for the tap's run-out.
EYEBOLT_SIZES = {
    "a_plate": ("num(EYEBOLT_DIA, 12)", "d5", [199, 203, 207, 211]),
    "b_plate": ("num(EYEBOLT_DIA, 12)", "d11", [273, 277, 281, 285]),
    "top_plate": ("d4 * 100", None, None),
    "runner_str_plate": ("d3 * 100", None, None),
    "cushion_plate": ("d3 * 100", None, None),
    "hot_runner_plt1": ("d3 * 100", None, None),
    "support_plate": ("d12 * 100", None, None),
    "pallet_plate": ("d12 * 100", None, None),
    "stripper_plate": ("d1 * 100", None, None),
    "erp": ("d4 * 100", None, None),
    "ep": ("d3 * 100", None, None),
    "bottom_plate": ("d9 * 100", None, None),
}
# The clamp plates' edge flags, clamp thickness rows and the face their flange keeps.
CLAMP_FLANGES = {"top_plate": ("d3", "d163", "+z"), "bottom_plate": ("d8", "d205", "-z")}
EYEBOLT_HOLE_IDS = PLATE_HOLE_IDS + 900  # apart from the plates' other holes, so that they move no id
EYEBOLT_WALL = 2  # the steel over and under an eyebolt's tapped hole in the middle of a plate
# The plates a designer adds to the stack in a thickness of his own (a catalogue's plate keeps
# the steel round its eyebolt).
ADDED_PLATES = ("cushion_plate", "hot_runner_plt1", "pallet_plate")
# The plates the core screws pass through take their eyebolts in the middle of their ends
# instead of their sides where the first core screw (its Y from the middle of the length, its
# largest hole) stands nearer the middle than the eyebolt's hole and its 3 mm of steel (the mold
# check's least) would leave it: on the narrowest pin-point bases (150 x 150) the core screws'
# rows stand 11 either side of the middle (past the support pins and guide pins in the corners),
# and a side's eyebolt between them would keep 0.5 to the clearance holes through the support
# plate and none to the bottom clamp plate's counterbores. The middle of each end, in the
# ejector plates' column, is clear there; two eyebolts across either middle lift a square plate
# alike. (With the space blocks across the width the core screws turn with them to the middle
# of the width, and the sides' middles are the clear ones.) Per plate: its layout angle row,
# the first core screw's Y and hole, the depth of the pry slots in the middle of its ends'
# upper edges, which an end's eyebolt stands 3 mm under, and the ejector guide pins' holes
# (below).
# With the space blocks across the width the ejector guide pins turn with the ejector plates:
# on the narrow square bases (150 to 230) they stand inside the blocks near the middle of the
# length (5 to 24 from it), where the support plate's blind holes of theirs came within 0.6 to
# 2 mm of a side's eyebolt hole or met it, and the bottom clamp plate's holes and seats of
# theirs on the types whose pins reach it. There these plates take their eyebolts in the middle
# of their ends, while the core screws, turned to the ends, leave that middle clear (their first
# row as far from it as a side's eyebolt needs); moved, the pins would take the ejector plates'
# screws' or the support pillars' room. Per plate: the rows of the pins' distances from the
# middle of the length across (each position's X), their widest hole, and whether it has them.
EYEBOLTS_IN_THE_ENDS = {"support_plate": ("d37", "d87 - d91", "d92", "d257",
                                          (("d58", "d63", "d68", "d73"), "d60", "d5 == 0 & d3 == 0")),
                        "bottom_plate": ("d25", "d47 - d50", "d53", None,
                                         (("d29", "d31", "d34", "d36"), "max(d28, d44)", "d1 == 0 & d0 == 0"))}
EYEBOLT_STEEL = 3


def eyebolt_holes(name, top, bottom):
    """The eyebolt holes of a plate (EYEBOLT_SIZES): one feature for each side face."""
    diameter, count, heights = EYEBOLT_SIZES[name]
    side, _, thickness, across, along = PLATE_GEOMETRY[name]
    parting = bottom if side == "up" else top
    faces = []
    for (kind, a, *b) in (across, along):
        faces.append(("%s / 2" % a, "-%s / 2" % a) if kind == "size" else (a, "-" + b[0]))
    n = "round(%s * 10)" % count if count else "2"
    ends, slot = None, None
    if name in EYEBOLTS_IN_THE_ENDS:
        angle, screw_y, screw_hole, slot, pins = EYEBOLTS_IN_THE_ENDS[name]
        reach = "(%s / 2 + %s / 2 + %g)" % (diameter, screw_hole, EYEBOLT_STEEL)
        screws_near = "%s < %s & %s > -%s" % (screw_y, reach, screw_y, reach)
        ends = "%s == 0 & %s" % (angle, screws_near)
        if pins:
            xs, pin_hole, present = pins
            pin_reach = "(%s / 2 + %s / 2 + %g)" % (diameter, pin_hole, EYEBOLT_STEEL)
            ends = "(%s) | (%s != 0 & !(%s) & %s & min(%s) < %s)" % (
                ends, angle, screws_near, present, ", ".join(xs), pin_reach)
    holes = []
    for k, (axis, sign, tag) in enumerate([(0, 1, "XP"), (0, -1, "XN"), (1, 1, "YP"), (1, -1, "YN")]):
        if heights:
            h = d(heights[k])
            # Its row, while the hole stays inside the plate; else the middle.
            h = "if(%s > %s / 2 + 2 & %s < %s - %s / 2 - 2, %s, %s / 2)" % (
                h, diameter, h, thickness, diameter, h, thickness)
        elif slot and k >= 2:
            h = "max(%s / 2, %s + %s / 2 + %g)" % (thickness, slot, diameter, EYEBOLT_STEEL)
        else:
            h = "%s / 2" % thickness
        z = "%s + %s" % (parting, h) if side == "up" else "%s - %s" % (parting, h)
        if name in CLAMP_FLANGES:
            # A clamp plate thinned at its edges: the middle of the flange left there.
            flag, clamp, face = CLAMP_FLANGES[name]
            z = "%s %s if(%s == 0 & %s - %s > 0.01, %s, %s) / 2" % (
                top if face == "+z" else bottom, "-" if face == "+z" else "+", flag, thickness, clamp, clamp,
                thickness)
        at = ["0", "0", z]
        at[axis] = faces[axis][0 if sign > 0 else 1]
        direction = [0, 0, 0]
        direction[axis] = -sign
        first = 1 if k < 2 else 3
        when = "%s >= %d & %s > 0" % (n, first, diameter)
        if ends and k < 2:
            when += " & !(%s)" % ends  # the sides' eyebolts, but on the shortest plates
        elif ends:
            when = "(%s >= %d | %s) & %s > 0" % (n, first, ends, diameter)  # the ends' there
        if name in ADDED_PLATES:
            # A plate added to the stack, thinner than its row's eyebolt and the steel round it,
            # takes no eyebolt: the mold is lifted by the others.
            when += " & %s >= %s + 2 * %g" % (thickness, diameter, EYEBOLT_WALL)
        holes.append(hole("EYEBOLT_HOLES" if k == 0 else "EYEBOLT_HOLES_" + tag, [at], diameter, direction,
                          when=when, through=False, depth=eyebolt_depth(diameter), tapped=True,
                          thread_depth=eyebolt_thread(diameter)))
    return holes


STRAP_HOLE_IDS = EYEBOLT_HOLE_IDS + 50
SIDE_FACE_IDS = STRAP_HOLE_IDS + 10  # the A and B plates' named side faces
# The sprue bushing's wider seats, below the plates' highest id, so that the ids the host
# gives later features (a datum made in the plate) stay as they were.
SPRUE_SEAT_IDS = EYEBOLT_HOLE_IDS + 40


def strap_screw_holes(name):
    (kind, width), (_, length) = PLATE_GEOMETRY[name][3:5]
    z = strap_screw_height(name)
    at = [[strap_x(width), "-%s / 2" % length, z if STRAP_PLATES[name]["side"] > 0 else "-(%s)" % z]]
    d_ = STRAP_SCREW["diameter"]
    return [hole("STRAP_SCREW_HOLE", at, d_, (0, 1, 0), through=False, depth=STRAP_DRILL, tapped=True,
                 thread_depth=STRAP_THREAD)]


def plate_solid(m, name):
    """The plate's body from its outline, then the holes and pocket of its rows."""
    m.find("PLATE")["solid"] = {"kind": "block"}
    if name not in PLATE_SOLIDS:
        return
    top, bottom = plate_faces(name)
    rows = {r["symbol"] for r in m.dimensions}
    if name == "support_plate" and "d26" not in rows:
        return  # the customer's own support plate under the core pocket: its block only
    # Fixed ids above the template's own, so that adding a hole moves no other id.
    for n, (feature, desc) in enumerate(PLATE_SOLIDS[name](top, bottom)):
        used = set(re.findall(r"\bd[0-9]+\b", json.dumps(desc)))
        assert used <= rows | {"d013"}, "%s: %s reads %s, which the plate does not have" % (
            name, feature, sorted(used - rows))
        if feature == "POCKET":
            m.find("POCKET")["solid"] = desc
        else:
            kind = "hole" if desc["kind"] == "hole" else "cut"
            m.feature(kind, feature, fid=PLATE_HOLE_IDS + n)["solid"] = desc
    if name in STRAP_PLATES:
        for n, (feature, desc) in enumerate(strap_screw_holes(name)):
            m.feature("hole", feature, fid=STRAP_HOLE_IDS + n)["solid"] = desc
    if name in EYEBOLT_SIZES:
        for n, (feature, desc) in enumerate(eyebolt_holes(name, top, bottom)):
            used = set(re.findall(r"\bd[0-9]+\b", json.dumps(desc)))
            assert used <= rows, "%s: %s reads %s, which the plate does not have" % (name, feature, sorted(used - rows))
            if feature == "EYEBOLT_HOLES" and name in ("a_plate", "b_plate"):
                m.find(feature)["solid"] = desc
            else:
                m.feature("hole", feature, fid=EYEBOLT_HOLE_IDS + n)["solid"] = desc
    if name in SPRUE_SEAT_PLATES:
        seats = sprue_head_seats(top, SPRUE_SEAT_WHEN[name])
        if name == "a_plate":
            seats.append(sprue_screw_holes_below(top))
        for n, (feature, desc) in enumerate(seats):
            m.feature("hole", feature, fid=SPRUE_SEAT_IDS + n)["solid"] = desc


def plate_drives(name):
    """The drive of each geometry row of a plate (symbol -> what it drives)."""
    side, place, thickness, across, along = PLATE_GEOMETRY[name]
    drives = {}
    if side == "up":
        drives[place] = {"face": "-z", "along": "+z"}
        drives[thickness] = {"face": "+z", "along": "+z", "from": "-z"}
    else:
        drives[place] = {"face": "+z", "along": "-z"}
        drives[thickness] = {"face": "-z", "along": "-z", "from": "+z"}
    for axis, (kind, a, *b) in (("x", across), ("y", along)):
        if kind == "size":
            drives[a] = axis
        elif kind == "faces":
            drives[a], drives[b[0]] = "+" + axis, "-" + axis
        elif kind == "span":
            drives[a], drives[b[0]] = {"face": "-" + axis, "along": "+" + axis}, "+" + axis
        else:  # span_neg
            drives[a], drives[b[0]] = "-" + axis, {"face": "+" + axis, "along": "-" + axis}
    return drives


def plate_box(name, rows):
    """The body a plate's rows give it: (lo, hi)."""
    value = {d(symbol): v for symbol, v in rows}
    side, place, thickness, across, along = PLATE_GEOMETRY[name]
    if side == "up":
        z = (value[place], value[place] + value[thickness])
    else:
        z = (-value[place] - value[thickness], -value[place])
    extents = []
    for kind, a, *b in (across, along):
        if kind == "size":
            extents.append((-value[a] / 2, value[a] / 2))
        elif kind == "faces":
            extents.append((-value[b[0]], value[a]))
        elif kind == "span":
            extents.append((value[a], value[b[0]]))
        else:
            extents.append((-value[a], -value[b[0]]))
    return (extents[0][0], extents[1][0], z[0]), (extents[0][1], extents[1][1], z[1])


def erp_ejector_space(m):
    """The place of the limit pin's screw hole in the ejector retainer plate (LimitPin_X,
    LimitPin_Y): the limit pin's place of core_else, worked out alike from the plate's own
    rows (its return pins, ejector guide pins and screws)."""
    relations, names = ejector_space_relations({
        "rpx": "abs(d29)", "hls": "d63", "rp": "(d28 - 1)", "rps": "round(d0 * 10)",
        "rp_xy": [("d%d" % x, "d%d" % y) for x, y in [(29, 30), (31, 32), (33, 34), (35, 36), (41, 42), (43, 44)]],
        "egps": "if(d1 < 0.05, round(d2 * 10), 0)",
        # in the order of their copies (EGP_PINS): pins 1, 3, 2, 4, 5, 6
        "egp_xy": [("d%d" % x, "d%d" % y) for x, y in [(49, 50), (51, 52), (54, 55), (56, 57), (59, 60), (61, 62)]],
        "epss": "round(d3 * 10)",
        "eps_xy": [("d%d" % (66 + 6 * i), "(d63 - d%d)" % (68 + 6 * i)) for i in range(20)]},
        (None, None, "LimitPin_X", "LimitPin_Y"))
    for name in names:
        m.param(name, 0.0, "real")
    m.relations += relations


def pocket_faces(m, first):
    """The pocket's side faces stand where its sizes put them, as the faces of a cut follow
    the cut in a parametric modeller: each face's place is a dimension of its own, after the
    rows callers address, that a relation sets from the sizes the build writes (the rows
    first to first + 5: the halves right and left of the middle and the clearance across,
    then those up and down and the clearance along; the pocket's solid is cut by them)."""
    right, left, across, up, down, along = ["d%d" % (first + k) for k in range(6)]
    faces = [("POCKET_RIGHT_SUR", "+x", "%s + %s" % (right, across), 80.0),
             ("POCKET_LEFT_SUR", "-x", "%s + %s" % (left, across), 80.0),
             ("POCKET_UP_SUR", "+y", "%s + %s" % (up, along), 100.0),
             ("POCKET_BELOW_SUR", "-y", "%s + %s" % (down, along), 100.0)]
    for k, (face, way, size, value) in enumerate(faces):
        symbol = "d%d" % (901 + k)
        m.dims([(symbol, value, "POCKET", None, {"datum": face, "along": way})])
        m.relations.append("%s = %s" % (symbol, size))


def pocket(m, z, side):
    """The insert pocket of the A or B plate, opening on the parting face at z, with the
    named surfaces and edges that the pocket corner treatment picks."""
    depth = 30
    hx, hy = 80, 100
    bottom = z + depth if side == "A" else z - depth
    face = "-z" if side == "A" else "+z"  # the parting face the pocket opens on
    items = [surface("POCKET_BOTTOM_SUR", (0, 0, bottom), Z if side == "B" else NEG_Z),
             surface("POCKET_BELOW_SUR", (0, -hy, z), Y, on=face),
             surface("POCKET_RIGHT_SUR", (hx, 0, z), (-1, 0, 0), on=face),
             surface("POCKET_UP_SUR", (0, hy, z), (0, -1, 0), on=face),
             surface("POCKET_LEFT_SUR", (-hx, 0, z), X, on=face)]
    corners = [(hx, hy), (-hx, hy), (-hx, -hy), (hx, -hy)]
    for n, (cx, cy) in enumerate(corners, 1):
        items.append({"type": "edge", "name": "POCKET_EDGE%d" % n, "origin": vec((cx, cy, z)),
                      "direction": vec((cx, cy, bottom))})
    m.feature("cut", "POCKET", items=items)


def plate_model(name, customer):
    """A plate: its planes, its parameters (the plate parameters the build writes, MATERIAL,
    and on the A and B plates EYEBOLT_DIA and the pocket corners' guards POCKET_R and
    POCKET_LUG), its body and the dimension rows of its table (PLATE_DIMENSIONS), those of
    its place and size driving its body (PLATE_GEOMETRY)."""
    _, entry, top, t, _, _, sx, sy = PLATE[name]
    description = MODEL_NAMES[entry - 1][1]
    rows = plate_dimensions(name, customer)
    lo, hi = plate_box(name, [(r[0], r[1]) for r in rows])
    if name in SEEN_FROM_PARTING:
        # The A plate and the top clamp plate are seen from the parting plane, as the commands
        # that reach through them measure them: the plane named first is the face towards the
        # parting plane, BOTTOM the outer face above it. The sprue, the interlock screws and the
        # insert screws enter the A plate by its BOTTOM; a runner lock pin hangs from the top
        # clamp plate's BOTTOM, the mold's top face, by the depth its set screw or head is sunk.
        inner = SEEN_FROM_PARTING[name]
        m = part(name, description, top="BOTTOM", top_at=hi[2], top_on="+z")
        m.feature("datum_plane", inner, items=[surface(inner, (0, 0, lo[2]), NEG_Z, on="-z")])
    else:
        m = part(name, description, top=top, top_at=hi[2], top_on="+z")
        m.feature("datum_plane", "BOTTOM", items=[surface("BOTTOM", (0, 0, lo[2]), NEG_Z, on="-z")])
    ab = name in ("a_plate", "b_plate")
    material = MATERIALS[customer][0 if ab else 1]
    for p in ["MOLD_NO", "MODELED_BY", "PLATE_NO"]:
        m.param(p, "")
    if ab:
        m.param("EYEBOLT_DIA", "M12")
    for label, value in OPTIONS[:5]:
        m.param(label, value)
    m.param("MATERIAL", material)
    if ab:
        m.param("POCKET_R", "NO")
        m.param("POCKET_R_SIZE", "0")
    if name == "a_plate":
        # The parting face, where the parting lock's hole starts.
        m.feature("datum_plane", "top_plane", items=[surface("top_plane", (0, 0, lo[2]), NEG_Z, on="-z")])
    m.solid("PLATE", lo, hi)
    if name == "b_plate":
        # The parting face around the pocket, where the balance plates are picked.
        m.find("PLATE")["items"] = [surface("PARTING_FACE", (0, 0, hi[2]), Z, on="+z")]
    if ab:
        # The side faces at +x and -x, where the eyebolts stand and a waterline is drilled
        # from, its nipple screwed into the face (ids of their own, apart from the others).
        middle = (lo[2] + hi[2]) / 2
        m.find("PLATE").setdefault("items", []).extend(
            dict(surface(face, (x, 0, middle), normal, on=on), id=fid) for face, x, normal, on, fid in
            [("SIDE_FACE_R", hi[0], X, "+x", SIDE_FACE_IDS), ("SIDE_FACE_L", lo[0], (-1, 0, 0), "-x", SIDE_FACE_IDS + 1)])
    if ab:
        m.param("POCKET_LUG", "NO")
        m.param("POCKET_LUG_SIZE", "0")
    if name in SPRUE_SEAT_PLATES:
        # What the sprue system on its face asks of its seats (the template bushing's, ring's
        # and screws'), which the cavity's relations keep in step with the sprue system.
        for p, value in sprue_seat_params():
            m.param(p, value)
    elif name in SPRUE_BORE_PLATES:
        m.param("SPRUE_BUSH_D", "%g" % SPRUE_BUSH["shank"])  # the bushing's shank, for its bore
    if name == "cushion_plate":
        # How far the sprue bushing reaches into it on a pin-point gate's base, where its bore
        # is not cut through (the cavity's relations work it out, as the A plate's).
        m.param("SPRUE_PAST", 0.0, "real")
    if name in ("cushion_plate", "runner_str_plate"):
        # Whether HASCO's centre sleeves of a hot runner reach it from the top clamp plate
        # (the cavity's relations keep it in step with the sleeves as they stand).
        m.param("SLEEVE_REACH", "YES")
    if name == "stripper_plate":
        # Whether the return pins' screws stand in it (the core's relations keep it in step).
        m.param("RP_SCREWS", "YES")
    if name == "a_plate":
        # How deep the support pins' bushes' flanges stand from the face their seats are cut in
        # (the cavity's relations work it out from the bushes as they stand): a bush of the
        # guide supplier's lengths in a plate of another supplier's thickness ends short of
        # the face, and its seat reaches down to the flange.
        m.param("SP_SEAT_NEED", 0.0, "real")
        # How far the sprue bushing reaches into it from its upper face where the plate has no
        # bore through for it (the cavity's relations work it out from the bushing as it stands).
        m.param("SPRUE_PAST", 0.0, "real")
    if name == "support_plate":
        # Whether the guide pins or their centre sleeves reach it (the core's relations keep it
        # in step).
        m.param("GP_REACH", "YES")
    if name in PULLER_A_PLATES:
        # How far past puller bolt A's end its holes' depth row runs (the mold base's relations
        # keep it in step with the cushion plate).
        m.param("PULLER_PAST", float(PULLER_A_PAST_ITS_END), "real")
    if name in ("b_plate", "support_plate", "pallet_plate"):
        for p, value in spring_bore_values(customer).items():
            m.param(p, value, "real")
    if name == "erp":
        # Whether the limit pin stands on it, with its screw in the plate (the core's relations
        # keep it in step with core_else's LIMIT_PIN).
        m.param("LIMIT_PIN", "YES")
    if ab:
        pocket(m, lo[2] if name == "a_plate" else hi[2], "A" if name == "a_plate" else "B")
        m.feature("hole", "EYEBOLT_HOLES")
    drives = plate_drives(name)
    if ab:
        # The pocket's bottom, its depth from the parting face.
        drives[d(187) if name == "a_plate" else d(261)] = (
            {"datum": "POCKET_BOTTOM_SUR", "along": "+z", "from": "-z"} if name == "a_plate"
            else {"datum": "POCKET_BOTTOM_SUR", "along": "-z", "from": "+z"})
    m.dims([tuple(row) + (drives[row[0]],) if row[0] in drives else row for row in rows])
    m.name_symbols(plate_symbols(name, customer))
    if name == "erp":
        erp_ejector_space(m)
    if ab:
        pocket_faces(m, 188 if name == "a_plate" else 262)
    plate_solid(m, name)
    return m
