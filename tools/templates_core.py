"""The core half: the core plate assembly, the core-side standard parts' assembly, the
ejector space (where the support pillars and the limit pin stand, worked out by relations
on every base), core_else, the parts of the ejector space (stop pins, limit pin, return
springs), the core assembly and the lifter host.
"""

import make_moldbase_catalogue as catalogue
import screws
import springs
from templates_model import (ORIGIN, X, Y, Z, assembly, constrained, drive, driven_part, figure, guarded_relations,
                             numbered, parameter, set_stored, vec)
from templates_plates import (CORE_PLATES, CORE_PLATE_IDS, EGP_PINS, HALF_L, L, PLATE, QUADRANTS, RP_DIAMETER, RP_XY,
                              SB_WIDTH, STOP_PIN, STRAP_DRILL, STRAP_SCREW, W, axis_family, core_stack, eyebolt_depth,
                              eyebolt_on_plate, has_support_plate, puller_a_head, screw_family, strap_screw_height,
                              strap_x)


# ---------------------------------------------------------------------------
# The core half.
# ---------------------------------------------------------------------------


# The core component assembly's BTOP follows the B plate's upper face (its d14, the depth
# below the parting plane), in both assemblies that hold the two: the mold base (which every
# build regenerates) and the core.
B_PLATE_TOP_RELATION = "d141:48 = d14:46:64"


def core_plate_asm(customer):
    """The core side's plates, each at the assembly's default place (its own rows put it in
    the stack). d7, the space blocks' layout (0 lengthwise, 90 across, as the build writes
    it), turns the space blocks and the ejector plates a quarter about the mold's axis: the
    components the stored ids name, so that a plate the build adds again turns too."""
    m = assembly("core_plate", "Core_Plate", params=[parameter(n, "0") for n in CORE_PLATE_IDS])
    for name, fid, stored in CORE_PLATES:
        if name == "support_plate" and not has_support_plate(customer):
            continue
        f = m.component(fid, name + ".prt")
        f["component"]["constraints"] = [{"type": "default"}]
        if stored:
            set_stored(m, stored, fid)
    m.csys("LAYOUT_CSYS")
    # The axis points down into the moving half, so that 90 turns the plates a quarter
    # clockwise seen from the fixed half: the right space block comes to the
    # front, as the shoulder bolts' holes move on by one in the crosswise layout.
    m.axis("MOLD_AXIS", direction=(0, 0, -1))
    m.dims([("d7", 0, "LAYOUT_CSYS", "angular",
             {"turn": ["LAYOUT_CSYS"], "stored_components": ["SBR_ID", "SBL_ID", "ERP_ID", "EP_ID"],
              "about": "MOLD_AXIS"})])
    return m


def core_comp_asm(customer):
    """The core-side standard parts' assembly: datum planes ADTM1 to ADTM10, an axis per
    position of each family, the stored ids and counts on feature 7, and the datum
    dimensions d0 to d140 that the build sets from the record, each driving the coordinate of
    its datum. The layout's angle d10 and d11 are the template's own and drive nothing: the
    positions are those of the lengthwise layout, the rows measured from the plane HALF_SPAN
    at half the layout's span (d12)."""
    kinds = (numbered("GPIN", 4, suffix="_ID") + numbered("RPIN", 6, suffix="_ID")
             + numbered("EGPIN", 6, suffix="_ID") + ["EGP_COUNT"] + numbered("EGBUSH", 6, suffix="_ID")
             + numbered("CRSCREWR", 10, suffix="_ID") + ["CRSCREWR_COUNT"]
             + numbered("CRSCREWL", 10, suffix="_ID") + ["CRSCREWL_COUNT"]
             + numbered("SCREWEP", 20, suffix="_ID") + ["SCREWEP_COUNT"]
             + [n for k in ("SCREWSB", "CENTER_SL", "SPBUSH", "GPSTRBUSH") for n in numbered(k, 4, suffix="_ID")]
             + numbered("RPSCREW", 6, suffix="_ID"))
    m = assembly("core_comp", "Core_Comp", params=[parameter(n, "0") for n in kinds])
    z = core_stack(customer)
    b = PLATE["b_plate"][3]
    d2 = -z["space_block_r"]
    d3 = d2 + PLATE["space_block_r"][3]
    # The planes' depths below the parting plane (d0-d6, d8, d9); ADTM8 (d7, the opened
    # support plate) below the B plate's lower face ADTM2.
    depths = [25, b, d2, d3, d3 - STOP_PIN - PLATE["ep"][3], d3 - STOP_PIN, d3 + PLATE["bottom_plate"][3], 0, 0, 0]
    # BTOP, the B plate's upper face, at the depth core.asm's relation reads from the B plate
    # (d141); the guides' plane ADTM10 lies d9 below it: the pins' shoulder on the B plate's
    # face (d9 0), or a bush's face the bush's length above the B plate's back.
    m.plane("BTOP", ORIGIN, Z)
    first = [("d141", 0, "BTOP", None, drive("BTOP", "-z"))]
    rows = []
    for n, depth in enumerate(depths, 1):
        plane = "ADTM%d" % n
        if n == 8:
            m.plane(plane, (0, 0, -b - depth), Z)
            rows.append(("d7", depth, plane, None, drive(plane, "-z", start="ADTM2")))
        elif n == 10:
            # The guides' plane lies d142 below BTOP, which a relation sets: d9, or, where the
            # support plate opens (d7 not 0: the guide pins are fixed in the support plate and
            # the B plate slides on them), the B plate's lower face ADTM2, on which the pins'
            # mount stands down into the support plate.
            m.plane(plane, (0, 0, -depth), Z)
            rows.append(("d9", depth, plane))
            m.relations.append("d142 = if(d7 > 0, d1 - d141, d9)")
            last = [("d142", depth, plane, None, drive(plane, "-z", start="BTOP"))]
        else:
            m.plane(plane, (0, 0, -depth), Z)
            rows.append(("d%d" % (n - 1), depth, plane, None, drive(plane, "-z")))
    m.csys("LAYOUT_CSYS")
    m.axis("MOLD_AXIS", direction=(0, 0, -1))
    m.plane("HALF_SPAN", (0, L / 2, 0), Y)
    rows += [("d11", 0, "LAYOUT_CSYS"), ("d12", L / 2, "HALF_SPAN", None, drive("HALF_SPAN", "+y"))]
    rows += axis_family(m, "GP_", 4, 13, (100, 125))
    rows += axis_family(m, "SP_", 4, 21, (90, 110))
    rows += axis_family(m, "RP_", 6, 29, (60, 120))
    # The record's ejector guide pins run 1, 3, 2, 4 in the table: copy n stands on axis n at
    # the place of the record's pin EGP_PINS[n - 1], so that two pins stand across the corners.
    rows += axis_family(m, "EGP_", 6, 41, (40, 100), pins=EGP_PINS)
    # Core screws: right row 1, left 1, left 2, right 2, then right k and left k; the right
    # row on the +X side, the left row on the -X side, each Y measured from HALF_SPAN.
    pairs = [("SCREWR_", 1), ("SCREWL_", 1), ("SCREWL_", 2), ("SCREWR_", 2)]
    pairs += [(side, k) for k in range(3, 11) for side in ("SCREWR_", "SCREWL_")]
    for side in ("SCREWR_", "SCREWL_"):
        for k in range(1, 11):
            m.axis("%s%d" % (side, k), ((85 if side == "SCREWR_" else -85), L / 2 - 25 - 25 * (k - 1), 0))
    for s, (side, k) in zip(range(53, 93, 2), pairs):
        name = "%s%d" % (side, k)
        rows += [("d%d" % s, 85, name, None, drive(name, "+x" if side == "SCREWR_" else "-x")),
                 ("d%d" % (s + 1), 25 + 25 * (k - 1), name, None, drive(name, "-y", start="HALF_SPAN"))]
    rows += screw_family(m, "EPSCREW_", 20, 93, 50, L / 2, "HALF_SPAN", pitch=20)
    rows += axis_family(m, "SBSCREW_", 4, 133, ((W - SB_WIDTH) / 2, 130))
    # d10, the layout (0 lengthwise, 90 across), turns what stands between the space blocks
    # with them, as core_plate.asm turns the blocks: the positions of the return pins, the
    # ejector guide pins and the core, space-block and ejector-plate screws are those of the
    # plan seen with the blocks left and right. Guide and support pins keep the mold's plan.
    turned = (["LAYOUT_CSYS", "HALF_SPAN"] + numbered("RP_", 6) + numbered("EGP_", 6)
              + numbered("SCREWR_", 10) + numbered("SCREWL_", 10) + numbered("EPSCREW_", 20)
              + numbered("SBSCREW_", 4))
    rows.append(("d10", 0, "LAYOUT_CSYS", "angular", {"turn": turned, "about": "MOLD_AXIS"}))
    # BTOP's depth first: the planes measured from it take it where it stands.
    m.dims(first + sorted(rows, key=lambda r: int(r[0][1:])) + last)
    return m


# The ejector space's own parts find their places on every base by relations of the
# templates, on the values the build writes: the support pillars' points (in the four quarters)
# and the limit pin (its guide rod and spring across the middle from it) stand at the first of
# these pairs of places where both are clear of the return pins (with the stop pin under each
# and the spring round it), the ejector guide bushes, the ejector plates' screws, the plates'
# edges and each other, with EJECTOR_SPACE_GAP between. A place is a fraction of return pin
# 1's distance from the middle across (towards the space blocks) and one of half the span the
# ejector plates run along; the pillars' place is for pillars of 30, else of 25. Core_else takes
# its places so (the top assembly's relations, from the core components' datums, the injector
# model and the stored counts), and the ejector retainer plate the same from its own rows, for
# the hole of the limit pin's screw: the two work the places out alike from the same values.
# The pairs are the fewest that give every base of the catalogue its places in both layouts
# (the pin-point bases 150 wide have room for pillars of 25 only); the nearer the middle of the
# space the earlier, though the first two keep the limit pin a fifth of the half span out and
# the pillars further, off the middle where the ejectors and the lifters stand.
EJECTOR_SPACE_PAIRS = [
    (15.5, (0.5, 0.6), (0.45, 0.2)), (15.5, (0.4, 0.45), (0.45, 0.2)),
    (15.5, (0.4, 0.45), (0.45, 0.1)), (15.5, (0.3, 0.25), (0.3, 0.8)), (15.5, (0.55, 0.4), (0.45, 0.1)),
    (15.5, (0.65, 0.2), (0.45, 0.85)), (15.5, (0.55, 0.8), (0.45, 0.1)), (15.5, (0.4, 0.4), (0.85, 0.1)),
    (15.5, (0.55, 0.5), (0.45, 0.2)), (15.5, (0.55, 0.45), (0.45, 0.1)), (15.5, (0.3, 0.75), (0.35, 0.1)),
    (15.5, (0.55, 0.8), (0.65, 0.1)), (15.5, (0.55, 0.8), (0.3, 0.1)), (13.0, (0.55, 0.2), (0.5, 0.8)),
    (13.0, (0.5, 0.4), (0.45, 0.0)), (13.0, (0.55, 0.8), (0.45, 0.05))]
EJECTOR_SPACE_GAP = 2
PILLAR_ROOM = {15.5: 30, 13.0: 25}  # the pillars' diameter by the radius of their holes
STOP_PIN_RADIUS = 10  # the stop pin under a return pin, 20 across
# The limit pin (16 across) reaches no further than the guide rod's spring across the middle
# from it: both stand for the templates' return spring's radius.
LIMIT_PIN_REACH = springs.RETURN_SPRING["diameter"] / 2
# The templates' return spring stands as long as its free length less its preload.
RETURN_SPRING_INSTALLED = springs.RETURN_SPRING["length"] - springs.RETURN_SPRING["preload"]
# The steel a return spring's bore leaves under the B plate's upper face where nothing else
# stands over it: as a toolmaker keeps over a blind bore that takes a spring's push. Under the
# cavity pocket in plan the bore keeps a wall under the pocket's floor instead, and beside the
# safety strap's screw a wall under its hole (core_asm). Where the spring's length leaves less,
# the templates leave the spring out.
SPRING_BORE_STEEL = 15
# The templates' ejection stroke (core_else's EJ_STROKE until the return-spring command writes
# another); the guide rod hangs to it over the retainer plate.
EJECTION_STROKE = 20
GUIDE_ROD_LENGTH = RETURN_SPRING_INSTALLED - EJECTION_STROKE
# The guide rod's threaded end, up from its top into the tapped hole of the plate its spring's
# bore is in (ISO 261 M6, the coarse thread the rod of 11.5 carries with a shoulder to bear on).
GUIDE_ROD_THREAD = {"size": 6, "length": 10}
GUIDE_ROD = springs.spring_data(springs.RETURN_SPRING["supplier"], springs.RETURN_SPRING["series"],
                                springs.RETURN_SPRING["diameter"])[1] - 1


def ejector_space_radii():
    """For each return pin diameter of the catalogue's sizes: its head's radius, and the
    largest ejector guide bush head's and ejector plate screw counterbore's radius of the sizes
    that have that return pin (the relations know the return pin only)."""
    radii = {}
    for supplier in catalogue.SUPPLIERS:
        for sizes in supplier.sizes.values():
            rp, egp, eps = sizes["rp"], sizes["egp"], sizes["eps"]
            heads = [catalogue.egp_bush_head(other, egp) for other in catalogue.SUPPLIERS if egp in other.egps]
            head, bush, cb = radii.get(rp, (0, 0, 0))
            radii[rp] = (max(head, (rp + 5) / 2 + 0.5), max([bush] + [h / 2 + 0.5 for h in heads]),
                         max(cb, catalogue.SCREW_COUNTERBORE[eps] / 2))
    return radii


def by_return_pin(rp, column):
    """A radius of ejector_space_radii as the relation language's choice by the return pin."""
    rows = sorted(ejector_space_radii().items())
    text = figure(rows[-1][1][column])
    for diameter, values in reversed(rows[:-1]):
        text = "if(%s <= %s, %s, %s)" % (rp, figure(diameter), figure(values[column]), text)
    return text


def _away(x, y, ox, oy, reach):
    dx, dy = "(%s - abs(%s))" % (x, ox), "(%s - abs(%s))" % (y, oy)
    return "sqrt(%s * %s + %s * %s) >= %s" % (dx, dx, dy, dy, reach)


def clear_in_the_ejector_space(src, x, y, r):
    """Whether a round part of radius `r` at (x, y) in the first quarter (both not negative)
    stands clear, by EJECTOR_SPACE_GAP, of the return pins with their stop pins and springs,
    the ejector guide bushes' heads, the ejector plates' screws and the plates' edges, as
    ejector_space_relations' parameters (EJS_...) give them: the relation language's test."""
    g = figure(EJECTOR_SPACE_GAP)
    terms = ["%s + %s + %s <= EJS_RPX + EJS_HEAD + 3" % (x, r, g), "%s + %s + %s <= EJS_HLS" % (y, r, g)]
    for n, (ox, oy) in enumerate(src["rp_xy"], 1):
        term = _away(x, y, ox, oy, "EJS_RP_R + %s + %s" % (r, g))
        terms.append(term if n <= 4 else "(EJS_RPS < %d | %s)" % (n, term))
    for n, (ox, oy) in enumerate(src["egp_xy"], 1):
        terms.append("(EJS_EGPS < %d | %s)" % (n, _away(x, y, ox, oy, "EJS_EGP_R + %s + %s" % (r, g))))
    for n, (ox, oy) in enumerate(src["eps_xy"], 1):
        terms.append("(EJS_EPSS < %d | %s)" % (n, _away(x, y, ox, oy, "EJS_EPS_R + %s + %s" % (r, g))))
    return " & ".join(terms)


def ejector_space_relations(src, targets):
    """The relations that set the pillars' and the limit pin's places, and the parameters they
    work them out in (named EJS_..., the model's own real parameters, whose names come back
    too). `src`: the relation language's names of what the places are
    judged by: "rpx" return pin 1's distance across, "hls" the half span, "rp" the return pins'
    diameter, "rps" their number, "rp_xy" the six return pins, "egps" the ejector guide pins'
    number (0 without them), "egp_xy" the six in the order of their copies, "epss" the ejector
    plates' screws' number and "eps_xy" the twenty (X signed, Y from the half span). `targets`:
    the names set, (pillar X, pillar Y, limit pin X, limit pin Y[, the pillars' diameter]), None
    for one not set."""
    g = figure(EJECTOR_SPACE_GAP)
    names = {"RPX": src["rpx"], "HLS": src["hls"], "RPD": src["rp"], "RPS": src["rps"], "EGPS": src["egps"],
             "EPSS": src["epss"]}
    relations = ["EJS_%s = %s" % (name, value) for name, value in names.items()]
    spring = springs.spring_data(springs.RETURN_SPRING["supplier"], springs.RETURN_SPRING["series"],
                                 springs.RETURN_SPRING["diameter"])
    relations += [
        "EJS_HEAD = " + by_return_pin("EJS_RPD", 0),
        # A return pin takes its stop pin below and, where the templates' spring clears it, the
        # spring round it.
        "EJS_RP_R = max(%s, EJS_HEAD, if(EJS_RPD + %s <= %s, %s, 0))" % (
            figure(STOP_PIN_RADIUS), figure(catalogue.SPRING_PIN_CLEARANCE), figure(spring[1]), figure(spring[0] / 2)),
        "EJS_EGP_R = " + by_return_pin("EJS_RPD", 1),
        "EJS_EPS_R = " + by_return_pin("EJS_RPD", 2)]

    def clear(x, y, r):
        return clear_in_the_ejector_space(src, x, y, figure(r))

    # Each place's coordinates once, as parameters.
    places = []
    for _, p, l in EJECTOR_SPACE_PAIRS:
        places += [f for f in (p, l) if f not in places]
    for n, (fx, fy) in enumerate(places, 1):
        relations += ["EJS_X%d = %s * EJS_RPX" % (n, figure(fx)), "EJS_Y%d = %s * EJS_HLS" % (n, figure(fy))]

    def place(fractions):
        n = places.index(fractions) + 1
        return "EJS_X%d" % n, "EJS_Y%d" % n

    pillars, limits = [], []
    for r, p, l in EJECTOR_SPACE_PAIRS:
        if (r, p) not in pillars:
            pillars.append((r, p))
        if l not in limits:
            limits.append(l)
    for n, (r, p) in enumerate(pillars, 1):
        x, y = place(p)
        relations.append("EJS_P%d = if(%s >= %s & %s >= %s & %s, 1, 0)" % (
            n, x, figure(r + EJECTOR_SPACE_GAP / 2), y, figure(r + EJECTOR_SPACE_GAP / 2), clear(x, y, r)))
    for n, l in enumerate(limits, 1):
        x, y = place(l)
        relations.append("EJS_L%d = if(%s >= %s & %s, 1, 0)" % (
            n, x, figure(LIMIT_PIN_REACH + EJECTOR_SPACE_GAP / 2), clear(x, y, LIMIT_PIN_REACH)))
    pairs = []
    for r, p, l in EJECTOR_SPACE_PAIRS:
        (px, py), (lx, ly) = place(p), place(l)
        pairs.append(("EJS_P%d == 1 & EJS_L%d == 1 & sqrt((%s - %s) * (%s - %s) + (%s - %s) * (%s - %s)) >= %s" % (
            pillars.index((r, p)) + 1, limits.index(l) + 1, px, lx, px, lx, py, ly, py, ly,
            figure(r + LIMIT_PIN_REACH + EJECTOR_SPACE_GAP)), p, l))
    for target, which, axis in zip(targets, (1, 1, 2, 2), (0, 1, 0, 1)):
        if target is None:
            continue
        # Without a pair the first one's places stand (the check names what they meet).
        text = place(pairs[0][which])[axis]
        for condition, p, l in reversed(pairs):
            text = "if(%s, %s, %s)" % (condition, place((p, l)[which - 1])[axis], text)
        relations.append("%s = %s" % (target, text))
    if len(targets) > 4 and targets[4]:
        # The pillars the points leave room for: 30 across, or 25 (0 where no pair has room).
        text = "0"
        for (condition, _, _), (r, _, _) in reversed(list(zip(pairs, EJECTOR_SPACE_PAIRS))):
            text = "if(%s, %s, %s)" % (condition, figure(PILLAR_ROOM[r]), text)
        relations.append("%s = %s" % (targets[4], text))
    return relations, [r.split(" = ")[0] for r in relations if r.startswith("EJS_")]


# The places on the template's own base, where the relations find the first pair clear.
PILLAR_AT = (EJECTOR_SPACE_PAIRS[0][1][0] * RP_XY[0], EJECTOR_SPACE_PAIRS[0][1][1] * HALF_L)
LIMIT_PIN_AT = (EJECTOR_SPACE_PAIRS[0][2][0] * RP_XY[0], EJECTOR_SPACE_PAIRS[0][2][1] * HALF_L)

# The places the spring on the guide rod may take, in this order, on every base: out from under
# the cavity pocket, where the core, its ejectors and lifters stand, in the rows of the return
# pins at the plates' ends (a fraction of return pin 1's distance across, and the side of the
# row): between the two pins of a row, or halfway out to either. The core's relations give it
# the first that keeps its bore clear of the pocket, the plates' sides, the return pins' bores,
# the puller bolts, the eyebolts' holes and the pry slots, and its spring clear of the
# pillars, the limit pin, the ejector guide bushes and the ejector plates' screws; where none
# does, the mold leaves it out.
ROD_PLACES = [(0.0, 1), (0.0, -1), (0.5, 1), (-0.5, 1), (0.5, -1), (-0.5, -1)]
# The first on the template's own base.
ROD_AT = (ROD_PLACES[0][0] * RP_XY[0], ROD_PLACES[0][1] * RP_XY[1])


def spring_bore_values(customer):
    """The return springs' bores as the plates over the space blocks carry them on the
    template's own base (the core's relations keep them in step with the springs): the
    templates' spring on the return pins (where its bore clears them) and on the guide rod,
    each standing on the retainer plate under its preload."""
    spring = springs.RETURN_SPRING
    _, inner, _, _, hole, _ = springs.spring_data(spring["supplier"], spring["series"], spring["diameter"])
    z = core_stack(customer)
    top = float(z["erp"] + RETURN_SPRING_INSTALLED)
    fits = top >= z["space_block_r"] and -top >= SPRING_BORE_STEEL
    clears = inner >= RP_DIAMETER + catalogue.SPRING_PIN_CLEARANCE
    return {"RP_SPRING_BORE": float(hole) if clears and fits else 0.0, "RP_SPRING_TOP": top,
            "ROD_SPRING_BORE": float(hole) if fits else 0.0, "ROD_SPRING_TOP": top, "ROD_X": float(ROD_AT[0]),
            "ROD_Y": float(ROD_AT[1])}


# The designer's points of core_else.asm: (name, where).
# The parting locks' points: where the catalogue keeps the puller bolts clear of them, in three
# quarters (catalogue.PARTING_LOCK_AT).
PARTING_LOCK_POINTS = [("PLP%d" % n, (sx * x, sy * y, 0)) for (x, y) in catalogue.PARTING_LOCK_AT
                       for n, (sx, sy) in enumerate([(1, 1), (-1, 1), (-1, -1)], 1)]
# The support pillars' points, on the bottom clamp plate between the space blocks, in the
# four quarters (SPP1 on the side of return pin 1) at PILLAR_X across and PILLAR_Y along,
# core_else's parameters, which the top assembly's relations set (EJECTOR_SPACE_PAIRS).
PILLAR_POINTS = [("SPP%d" % n, (sx * PILLAR_AT[0], sy * PILLAR_AT[1])) for n, (sx, sy) in enumerate(QUADRANTS, 1)]


def rod_spring_size():
    """The spring on the guide rod (component 104) takes the size of its rod (105, d0 across)
    until the return-spring command or the designer writes the spring (default relations): the
    smallest spring of the templates' series whose bore takes the rod with the millimetre the
    command leaves (the command sizes the rod by the springs it writes, round the return pins
    alone where the designer leaves the guide rod's out), its sizes, order number and the mark
    of the templates' own spring as the spring catalogue gives them."""
    spring = springs.RETURN_SPRING
    supplier, series = spring["supplier"], spring["series"]
    rows = sorted((springs.spring_data(supplier, series, outer) for outer, _, _ in springs.SPRING_DIAMETERS[supplier]),
                  key=lambda row: row[1])

    def chosen(value):
        text = value(rows[-1])
        for row in reversed(rows[:-1]):
            text = "if(d0:105 + 1 <= %s, %s, %s)" % (figure(row[1]), value(row), text)
        return text

    def quoted(value):
        return lambda row: '"%s"' % value(row)

    size = chosen(quoted(lambda row: series + springs.folder_name(row[0])))
    return ["DEFAULT d2:104 = " + chosen(lambda row: figure(row[0])),
            "DEFAULT d3:104 = " + chosen(lambda row: figure(row[3])),
            "DEFAULT d4:104 = " + chosen(lambda row: figure((row[0] - row[1]) / 2)),
            "DEFAULT d5:104 = " + chosen(lambda row: figure(row[4])),
            "DEFAULT DIAMETER:104 = " + chosen(quoted(lambda row: springs.num(row[0]))),
            "DEFAULT PITCH:104 = " + chosen(quoted(lambda row: springs.num(row[2]))),
            'DEFAULT ORD_NUMBER:104 = %s + "x" + str(d0:104)' % size,
            'DEFAULT TEMPLATE_SPRING:104 = %s + "x%s/%s"' % (size, springs.num(spring["length"]),
                                                          springs.num(spring["preload"]))]


def core_else_asm(customer, spare):
    """The core's pillar, parting-lock and return-spring host: the switches the build keeps
    in step with the record, the ejection stroke, and the planes top and front. The
    template (a mold with space blocks) holds the stop pins, the limit pin and the return
    springs; the spare variant, for a mold without space blocks, holds none of them."""
    m = assembly("core_else", "Core_Else")
    yes = "NO" if spare else "YES"
    m.param("STOP_PIN", yes).param("SPACE_BLOCK", yes).param("EJPLT", yes)
    m.param("T_StopPin", "0" if spare else str(STOP_PIN))
    m.param("EJ_STROKE", 0.0 if spare else float(EJECTION_STROKE), "real")
    # Where the limit pin (the guide rod across the middle from it) and the support pillars'
    # points stand in the first quarter, the pillars they leave room for, and the return pins'
    # diameter: the top assembly's relations set them on every base (the spare variant carries
    # them unused).
    m.param("LIMIT_PIN_X", float(LIMIT_PIN_AT[0]), "real").param("LIMIT_PIN_Y", float(LIMIT_PIN_AT[1]), "real")
    m.param("PILLAR_X", float(PILLAR_AT[0]), "real").param("PILLAR_Y", float(PILLAR_AT[1]), "real")
    # The pillars the points leave room for beside the limit pin: 30 across, or 25.
    m.param("PILLAR_ROOM", float(PILLAR_ROOM[EJECTOR_SPACE_PAIRS[0][0]]), "real")
    m.param("RP_DIA", float(RP_DIAMETER), "real").param("RP_QTY", 4.0, "real")
    # How far under the parting plane the springs' bores may reach up, and whether the return
    # pins and the guide rod leave the bores of their springs room beside the guide pins' seats
    # and the puller bolts (1) or not (0): the core's relations set them on every base.
    m.param("SPRING_CEILING", float(SPRING_BORE_STEEL), "real").param("RP_CEILING", float(SPRING_BORE_STEEL), "real")
    m.param("RP_ROOM", 1.0, "real").param("ROD_ROOM", 1.0, "real")
    # Where the spring on the guide rod stands (ROD_PLACES): the core's relations set it.
    m.param("ROD_AT_X", float(ROD_AT[0]), "real").param("ROD_AT_Y", float(ROD_AT[1]), "real")
    # The springs' hole diameters and upper ends the plates' bores were last cut for (a bore of
    # 0 where the spring was left out), and the hole diameters their room was judged for: the
    # core's relations copy them with the bores, so that the mold check tells a spring the
    # return-spring dialog changed from the bores the top assembly's regeneration gives it.
    bores = spring_bore_values(customer)
    m.param("RP_BORED_HOLE", bores["RP_SPRING_BORE"], "real").param("RP_BORED_TOP", bores["RP_SPRING_TOP"], "real")
    m.param("ROD_BORED_HOLE", bores["ROD_SPRING_BORE"], "real")
    m.param("ROD_BORED_TOP", bores["ROD_SPRING_TOP"], "real")
    hole = float(springs.hole_diameter(springs.RETURN_SPRING["diameter"]))
    m.param("RP_ROOM_HOLE", hole, "real").param("ROD_ROOM_HOLE", hole, "real")
    # Whether the spring on the return pins stands: while its bore clears the return pins (its
    # own relation; the return-spring command sizes the spring). Whether the spring on the
    # guide rod stands, and the rod with it: while its bore leaves room (its own relation).
    # Whether the limit pin stands: while the ejector space leaves it room over the stroke (its
    # own relation). The spare variant has none of them: the core's relations, which read the
    # switches to bore the plates, find them there too (without them the top assembly's
    # regeneration was refused, and the sprue system's relations never ran: its screws stood on
    # one another where the template has them).
    m.param("RP_SPRING", yes).param("ROD_SPRING", yes).param("LIMIT_PIN", yes)
    if not spare:
        m.param("LIMIT_PIN_HOLD", float(LIMIT_PIN_HOLD), "real")
    m.plane("top", ORIGIN, Z)
    m.plane("front", ORIGIN, Y)
    # The points a designer gives the parting locks, at the parting plane near the mold's
    # ends (every mold may have them), and the support pillars, on the bottom clamp plate
    # between the space blocks (a mold with space blocks only).
    m.feature("datum_point", "PL_PNTS", items=[{"type": "point", "name": name, "origin": vec(at)}
                                               for name, at in PARTING_LOCK_POINTS])
    if not spare:
        z = core_stack(customer)
        m.feature("datum_point", "PILLAR_PNTS",
                  items=[{"type": "point", "name": name, "origin": vec((x, y, z["bottom_plate"]))}
                         for name, (x, y) in PILLAR_POINTS])
        ejector_parts(m, z, turned_points=[name for name, _ in PILLAR_POINTS])
        # The pillars' points follow return pin 1's axis (d22 across, d23 along), and turn with
        # the ejector plates in the layout across (d30).
        rows = []
        for n, (name, (x, y)) in enumerate(PILLAR_POINTS):
            rows += [("d%d" % (40 + 2 * n), abs(x), "PILLAR_PNTS", None, drive(name, "+x" if x > 0 else "-x")),
                     ("d%d" % (41 + 2 * n), abs(y), "PILLAR_PNTS", None, drive(name, "+y" if y > 0 else "-y"))]
            m.relations += ["d%d = PILLAR_X" % (40 + 2 * n), "d%d = PILLAR_Y" % (41 + 2 * n)]
        m.dims(rows)
    else:
        # No ejector parts, but the datums the top assembly's relations set.
        ejector_parts(m, core_stack(customer), parts=False)
    return m


# Where the ejector side's parts of core_else stand in plan: the stop pin under return pin 1
# and the spring on the return pins round it; the limit pin (its screw below it) at
# LIMIT_PIN_X across and LIMIT_PIN_Y along, core_else's parameters, and the spring on the
# guide rod with its rod across the middle from it, on the limit pin's side along, so that the
# template's lifter (on the other side) keeps clear of it (EJECTOR_SPACE_PAIRS).
# The template's limit pin: the length the return-spring command writes (its d1) is worked out
# of the ejector space and the stroke; the pin stands as long as that (its d10, core_else's
# relation), whatever the command last wrote, so that it follows the stack and the stroke.
LIMIT_PIN_LENGTH = 12
LIMIT_PIN_DIAMETER = 16
LIMIT_PIN_HOLD = 8  # how far the screw may reach into the pin (core_else's parameter)
# The limit pin's screw, an ISO 4762 cap screw of the thread the catalogue gives the pin
# (component_info/limited_pin/16.txt: M8): its size, its head's height and diameter; the
# retainer plate holds it in a counterbored hole from its lower face (a clearance hole of
# LIMIT_SCREW_HOLE, ISO 273 medium), the pin in its hole, a little deeper than the screw's
# hold. Its length is the longest stocked one (screws.py) that reaches no further than the hold.
LIMIT_SCREW = {"size": 8, "head": 8, "head_diameter": 13}
LIMIT_SCREW_HOLE = 9


def stocked_length(reach):
    """A relation's expression for the longest stocked length of the limit pin's screw not
    above `reach` (an expression), the shortest where none is."""
    lengths = screws.screw_lengths(LIMIT_SCREW["size"])
    expression = str(lengths[0])
    for n in lengths[1:]:
        expression = "if(%s >= %d, %d, %s)" % (reach, n, n, expression)
    return expression


def limit_pin():
    """The limit pin: round, d0 across and d10 long up from its foot on the retainer plate (the
    length it stands in the mold, which core_else's relation sets; d1 is the length the
    return-spring command writes), with the threaded hole of its screw up from the foot: the
    thread d4, the size the return-spring command writes from the catalogue, drilled at its
    tap drill."""
    m = driven_part("limited_pin", "Limit_Pin", (-8, -8, 0), (8, 8, LIMIT_PIN_LENGTH),
                    [("d%d" % n, v, {0: "xy", 10: "+z"}.get(n)) for n, v in
                     enumerate([LIMIT_PIN_DIAMETER, LIMIT_PIN_LENGTH, 5, 10, 8, 4, 1, 0.5, 2, 6, LIMIT_PIN_LENGTH])])
    m.find("BODY")["solid"] = {"kind": "cylinder", "base": [0, 0, 0], "diameter": "d0", "length": "d10"}
    m.feature("hole", "SCREW_THREAD")["solid"] = {
        "kind": "hole", "at": [[0, 0, 0]], "direction": [0, 0, 1], "diameter": "d4", "thread_diameter": "d4",
        "through": False, "depth": LIMIT_PIN_HOLD + 1}
    return m


def limit_pin_screw():
    """The limit pin's screw, round: its frame on the bearing face under the head, the head d1
    up, the shank d0 across and d2 down."""
    size, head = LIMIT_SCREW["size"], LIMIT_SCREW["head"]
    m = driven_part("screw_limpin", "Screw", (-size / 2, -size / 2, -20), (size / 2, size / 2, head),
                    [("d0", size, "xy"), ("d1", head, "+z"), ("d2", 20, "-z")], body="SCREW")
    m.find("SCREW")["solid"] = {"kind": "stepped", "base": [0, 0, "d1"], "axis": [0, 0, -1],
                                "steps": [[LIMIT_SCREW["head_diameter"], "d1"], ["d0", "d2"]]}
    return m


# The components of core_else under and round the return pins 1 to 4, as a mold base of the
# catalogue carries them: the stop pins, and the springs on the return pins.
STOP_PINS = (100, 106, 107, 108)
RP_SPRINGS = (103, 109, 110, 111)


def ejector_parts(m, z, parts=True, turned_points=()):
    """A stop pin on the bottom clamp plate under each of the four return pins, the limit pin
    on the ejector retainer plate with its screw up through that plate, the return springs on
    the retainer plate, spring_rt1 coaxial with each return pin and spring_rt2 round its guide
    rod. The planes they stand on follow
    the stack and the return pins' axes: the top assembly's relations set their dimensions from
    the injector model's stack and the core components' axes (top_asm). The springs stand on the
    retainer plate as long as their free length less their preload, up into their bores in the
    plate over the space blocks (OVER_BOTTOM, its lower face; the core's relations give the
    plates the bores); the guide rod hangs from its spring's upper end to the stroke over the retainer
    plate, a stop. The limit pin stands as long as the space less the ejection stroke (EJ_STROKE), and no
    shorter than its screw's hold: its d10, which a relation
    sets, while the return-spring command writes its d1 by position. Its screw, its head in the
    retainer plate, holds it by LIMIT_PIN_HOLD."""
    erp_top, bp_top = z["erp"], z["bottom_plate"]
    over = z["space_block_r"]
    m.plane("side", ORIGIN, X)
    m.plane("ERP_TOP", (0, 0, erp_top), Z)
    m.plane("BP_TOP", (0, 0, bp_top), Z)
    m.plane("OVER_BOTTOM", (0, 0, over), Z)
    m.plane("RP1_X", (RP_XY[0], 0, 0), X)
    m.plane("RP1_Y", (0, RP_XY[1], 0), Y)
    m.plane("RP3_X", (-RP_XY[0], 0, 0), X)
    m.plane("RP3_Y", (0, -RP_XY[1], 0), Y)
    # Return pins 2 and 4, in the other two quarters.
    m.plane("RP2_X", (-RP_XY[0], 0, 0), X)
    m.plane("RP2_Y", (0, RP_XY[1], 0), Y)
    m.plane("RP4_X", (RP_XY[0], 0, 0), X)
    m.plane("RP4_Y", (0, -RP_XY[1], 0), Y)
    for fid, name in [(100, "stop_pin"), (101, "limited_pin"), (102, "screw_limpin"), (103, "spring_rt1"),
                      (104, "spring_rt2"), (105, "spring_gp")] + [(fid, "stop_pin") for fid in STOP_PINS[1:]] + \
            [(fid, "spring_rt1") for fid in RP_SPRINGS[1:]] if parts else []:
        m.component(fid, name + ".prt")
    erp = PLATE["erp"][3]
    installed = RETURN_SPRING_INSTALLED
    m.dims([("d20", -erp_top, "ERP_TOP", None, drive("ERP_TOP", "-z")),
            ("d21", -bp_top, "BP_TOP", None, drive("BP_TOP", "-z")),
            ("d22", RP_XY[0], "RP1_X", None, drive("RP1_X", "+x")),
            ("d23", RP_XY[1], "RP1_Y", None, drive("RP1_Y", "+y")),
            ("d24", RP_XY[0], "RP3_X", None, drive("RP3_X", "-x")),
            ("d25", RP_XY[1], "RP3_Y", None, drive("RP3_Y", "-y")),
            ("d26", erp, "ERP_TOP"),                 # the retainer plate's thickness
            ("d27", installed, "ERP_TOP"),           # the springs' tops over the plate
            ("d28", installed, "ERP_TOP"),
            ("d29", -(erp - 4), "ERP_TOP"),          # the limit pin's screw head in the plate
            ("d50", RP_XY[0], "RP2_X", None, drive("RP2_X", "-x")),
            ("d51", RP_XY[1], "RP2_Y", None, drive("RP2_Y", "+y")),
            ("d52", RP_XY[0], "RP4_X", None, drive("RP4_X", "+x")),
            ("d53", RP_XY[1], "RP4_Y", None, drive("RP4_Y", "-y"))])
    # The layout across turns the return pins with the ejector plates (core_comp's d10): the
    # springs and the guide rod turn with them, and so does the limit pin, and its screw with it
    # (constrained to the pin, it is not turned again), which stand in the retainer plate's hole.
    m.axis("MOLD_AXIS", direction=(0, 0, -1))
    # The stop pin turns too, under its return pin, and so do the datums given (the pillars'
    # points).
    m.dims([("d30", 0, "ERP_TOP", "angular") + (({"components": [100, 101, 103, 104, 105] + list(STOP_PINS[1:]) +
                                                                list(RP_SPRINGS[1:]), "about": "MOLD_AXIS",
                                                  **({"turn": list(turned_points)} if turned_points else {})},)
                                                if parts else ())])
    m.dims([("d31", -over, "OVER_BOTTOM", None, drive("OVER_BOTTOM", "-z"))])
    if not parts:
        return
    space = "(d20 - d31)"
    # The ejection stroke follows the ejector space until the return-spring command or the
    # designer writes it (a default relation): the template's stroke, no longer than the space
    # the plates have to travel.
    m.relations.append("DEFAULT EJ_STROKE = min(%s, %s)" % (figure(EJECTION_STROKE), space))
    m.relations += rod_spring_size()

    # A spring's length as it stands, its free length less its preload (the spring's own d6,
    # which its relation sets when the spring regenerates, after these).
    def standing(spring):
        return "(d0:%d - d1:%d)" % (spring, spring)

    # The guide rod hangs from the floor of its spring's bore through the spring, down to the
    # ejection stroke over the retainer plate: the plates stop against its foot after the
    # stroke, so that the springs are never compressed further than the preload and the stroke
    # together (which the return-spring dialog holds within the spring's limit), where no limit
    # pin stands as much as where one does. Where the space is no longer than the stroke its
    # foot is at the plate's lower face and the plates travel the space.
    # The limit pin's screw and the pin are sized while the designer leaves them standing (a
    # deleted one is no longer there to size).
    m.relations += ["d27 = %s" % standing(103), "d28 = %s" % standing(104),
                    "d1:105 = %s - min(max(EJ_STROKE, 0), %s)" % (standing(104), space)]
    m.relations += guarded_relations("d1:102", ["d29 = -(d26 - d1:102)",
                                                "d2:102 = %s" % stocked_length("d26 - d1:102 + LIMIT_PIN_HOLD")])
    # The limit pin stands as long as the space less the ejection stroke, the length the
    # return-spring command writes (its d1), and at least as long as its screw's hold. Where the
    # space leaves less than that over the stroke, no limit pin stands: the retainer plate stops
    # against the plate over the space blocks, after the stroke where the space is no shorter
    # (a pin as long as its screw's hold would stop the plates short of it).
    m.relations += guarded_relations("d10:101", ["d10:101 = max(%s - EJ_STROKE, LIMIT_PIN_HOLD + 1)" % space])
    m.relations.append('LIMIT_PIN = if(%s - EJ_STROKE >= LIMIT_PIN_HOLD + 1, "YES", "NO")' % space)
    # A spring stands where it reaches the plate over the space blocks and its bore there stays
    # under its ceiling (SPRING_CEILING on the guide rod, RP_CEILING on the return pins); the
    # spring on the guide rod while one of its places leaves its bore room (ROD_ROOM), the
    # spring on the return pins while its bore clears them and the guide pins' seats and the
    # plate's ends leave it room (RP_ROOM).
    def fits(spring, ceiling):
        return "%s >= %s & d20 - %s >= %s" % (standing(spring), space, standing(spring), ceiling)
    m.relations.append('ROD_SPRING = if(ROD_ROOM > 0 & %s, "YES", "NO")' % fits(104, "SPRING_CEILING"))
    # The springs on the return pins want a stop besides: the limit pin or the guide rod, or a
    # space that the spring takes whole within its limit (its MAXRATIO of its free length).
    stopped = 'LIMIT_PIN == "YES" | ROD_SPRING == "YES" | d1:103 + %s <= num(MAXRATIO:103, 0) * d0:103' % space
    m.relations.append('RP_SPRING = if(d2:103 - 2 * d4:103 >= RP_DIA + %s & RP_ROOM > 0 & %s & (%s), "YES", '
                       '"NO")' % (figure(catalogue.SPRING_PIN_CLEARANCE), fits(103, "RP_CEILING"), stopped))
    # The ejector side's parts stand only where the mold has space blocks and ejector plates
    # (SPACE_BLOCK and EJPLT, which the mold-base build writes): without them they stood in the
    # support and bottom clamp plates. The stop pins only where the record has them (STOP_PIN).
    ejector_side = 'SPACE_BLOCK != "NO" & EJPLT != "NO"'
    # A stop pin under each return pin, and the spring on the return pins round each of them
    # while its bore clears them.
    for n, (stop, spring) in enumerate(zip(STOP_PINS, RP_SPRINGS), 1):
        constrained(m, stop, [("align", "BP_TOP", "TOP", None), ("align", "RP%d_X" % n, "RIGHT", None),
                              ("align", "RP%d_Y" % n, "FRONT", None)])
        constrained(m, spring, [("align_offset", "ERP_TOP", "TOP", "d27"), ("align", "RP%d_X" % n, "RIGHT", None),
                                ("align", "RP%d_Y" % n, "FRONT", None)])
        m.find(stop)["component"]["when"] = '%s & STOP_PIN != "NO"' % ejector_side
        m.find(spring)["component"]["when"] = 'RP_SPRING != "NO" & %s' % ejector_side
    # The limit pin d35 across and d33 along from the middle (LIMIT_PIN_AT_RP of return pin 1's
    # place).
    m.dims([("d33", LIMIT_PIN_AT[1], "front"), ("d35", LIMIT_PIN_AT[0], "side")])
    m.relations += ["d33 = LIMIT_PIN_Y", "d35 = LIMIT_PIN_X"]
    constrained(m, 101, [("align", "ERP_TOP", "TOP", None), ("align_offset", "side", "RIGHT", "d35"),
                         ("align_offset", "front", "FRONT", "d33")])
    m.find(101)["component"]["when"] = 'LIMIT_PIN != "NO" & %s' % ejector_side
    # The screw head down, its TOP mated with the plate's upper face (where the limit pin's foot
    # stands) and its FRONT turned round, on the limit pin's axis: constrained to the pin it holds,
    # so that it goes with the pin, as a parametric host takes a part constrained to one that
    # goes (and it stands wherever the pin's place and the layout's turn put the pin).
    constrained(m, 102, [("mate_offset", "101:TOP", "TOP", "d29"), ("align", "101:RIGHT", "RIGHT", None),
                         ("mate", "101:FRONT", "FRONT", None)])
    m.find(102)["component"]["when"] = 'LIMIT_PIN != "NO" & %s' % ejector_side
    # The spring on the guide rod and the rod stand on an axis of their own, d34 from RP3_X
    # towards the middle across and d32 from RP3_Y along: at ROD_AT_X, ROD_AT_Y (ROD_PLACES).
    m.dims([("d32", RP_XY[1] + ROD_AT[1], "RP3_Y"), ("d34", RP_XY[0] + ROD_AT[0], "RP3_X")])
    m.relations += ["d32 = d25 + ROD_AT_Y", "d34 = d24 + ROD_AT_X"]
    for fid in (104, 105):
        constrained(m, fid, [("align_offset", "ERP_TOP", "TOP", "d28"), ("align_offset", "RP3_X", "RIGHT", "d34"),
                             ("align_offset", "RP3_Y", "FRONT", "d32")])
        m.find(fid)["component"]["when"] = 'ROD_SPRING != "NO" & %s' % ejector_side



# The core's datum-point features for ejectors: (feature name, [(point name, (x, y, z))]).
EJECTOR_POINTS = [
    ("EJ_PNT1", [("PNT1", (40, 60, 0)), ("PNT2", (-40, 60, -2)), ("PNT3", (-40, -60, 0)), ("PNT4", (40, -60, -5))]),
    ("EJ_PNT2", [("PNT5", (0, 40, -3)), ("PNT6", (0, -40, -3))]),
    ("EJ_PNT3", [("PNT7", (60, 0, -4)), ("PNT8", (-60, 0, -4))]),
    ("EJ_PNT4", [("PNT9", (20, 0, 0)), ("PNT10", (-20, 0, 0))]),
]


def core_asm(customer):
    m = assembly("core", "CORE")
    m.param("SUPPLIER_EJP", "").param("TYPE_EJP", "")
    z = core_stack(customer)
    # TOP: the parting plane; ADTM1: the ejector plate's upper face (where an ejector's head
    # sits); ADTM2: the bottom clamp plate's lower face.
    m.plane("TOP", ORIGIN, Z)
    m.plane("FRONT", ORIGIN, Y)
    m.plane("SIDE", ORIGIN, X)
    m.plane("ADTM1", (0, 0, z["ep"]), Z)
    m.plane("ADTM2", (0, 0, z["bottom_plate"] - PLATE["bottom_plate"][3]), Z)
    # Their depths below the parting plane follow the stack: the top assembly's relations
    # set them from the injector model's stack (H_EP, H_BP).
    m.dims([("d101", -z["ep"], "ADTM1", None, drive("ADTM1", "-z")),
            ("d102", -(z["bottom_plate"] - PLATE["bottom_plate"][3]), "ADTM2", None, drive("ADTM2", "-z"))])
    # The locating points of ejectors on the core's molding face, in the B plate's pocket:
    # one datum-point feature per group of ejectors (a pick of one point places an ejector
    # at every point of its feature). Z is the height above TOP.
    for feature, points in EJECTOR_POINTS:
        m.feature("datum_point", feature, items=[{"type": "point", "name": name, "origin": vec(at)}
                                                 for name, at in points])
    m.component(46, "core_plate.asm")
    m.component(48, "core_comp.asm")
    m.relations.append(B_PLATE_TOP_RELATION)
    m.component(49, "core_screw.asm")
    m.component(50, "core_else.asm")
    # The places of the ejector space's own parts of core_else, from the core components'
    # datums (the return pins, the ejector guide pins and the ejector plates' screws), their
    # stored counts and the return pins' diameter and number on core_else.
    comp = lambda symbol: "%s:48" % symbol  # noqa: E731
    src = {
        "rpx": "abs(%s)" % comp("d29"), "hls": comp("d12"), "rp": "RP_DIA:50", "rps": "RP_QTY:50",
        "rp_xy": [(comp("d%d" % (29 + 2 * i)), comp("d%d" % (30 + 2 * i))) for i in range(6)],
        "egps": "if(num(%s, 0) >= 1, num(%s, 0), 0)" % (comp("EGPIN1_ID"), comp("EGP_COUNT")),
        "egp_xy": [(comp("d%d" % (41 + 2 * i)), comp("d%d" % (42 + 2 * i))) for i in range(6)],
        "epss": "num(%s, 0)" % comp("SCREWEP_COUNT"),
        "eps_xy": [(comp("d%d" % (91 + 2 * n)), "(%s - %s)" % (comp("d12"), comp("d%d" % (92 + 2 * n))))
                   for n in range(1, 21)]}
    relations, names = ejector_space_relations(
        src, ("PILLAR_X:50", "PILLAR_Y:50", "LIMIT_PIN_X:50", "LIMIT_PIN_Y:50", "PILLAR_ROOM:50"))
    for name in names:
        m.param(name, 0.0, "real")
    m.relations += relations
    # The stripper plate's holes of the return pins' screws while the screws stand in it (a
    # base without space blocks has no ejector plates, return pins or screws): the plate the
    # core plates' stored id names, which the build adds under an id of its own.
    stripper = "RP_SCREWS:46:STRIPPER_PLT_ID"
    m.relations += guarded_relations(stripper, ['%s = if(num(%s, 0) >= 1, "YES", "NO")' % (stripper, comp("RPSCREW1_ID"))])
    # The retainer plate cuts the limit pin's screw hole while core_else's limit pin stands with
    # its screw: a screw the designer deleted takes its hole along.
    limit = "LIMIT_PIN:46:ERP_ID"
    m.relations += guarded_relations(limit, ['IF exists("LIMIT_PIN:50") & exists("d0:50:102")',
                                             "%s = LIMIT_PIN:50" % limit, "ELSE", '%s = "NO"' % limit, "ENDIF"])
    # Where the springs find room, which core_else's relations judge them by: under the B
    # plate's upper face (its depth under the parting plane; a stripper plate may lie over it), and
    # whether the bore of the spring on the return pins keeps the catalogue's wall between two
    # counterbores (WALL) to the guide pins' seats in the B plate's lower face (return pin 1,
    # turned with the layout, against the nearest of the four guide pins) and, below, to the
    # plate's ends.
    b = lambda symbol: "%s:46:64" % symbol  # noqa: E731
    rp_x = "(%s * cos(%s) + %s * sin(%s))" % (b("d43"), b("d39"), b("d44"), b("d39"))
    rp_y = "(%s * cos(%s) - %s * sin(%s))" % (b("d44"), b("d39"), b("d43"), b("d39"))
    seat = "if(%s != 0, max(%s, %s + 6.5), %s)" % (b("d6"), b("d36"), b("d26"), b("d36"))
    gaps = ["sqrt((%s - %s%s) * (%s - %s%s) + (%s - %s%s) * (%s - %s%s))" % (
        rp_x, "-" if sx < 0 else "", b("d%d" % (27 + 2 * n)), rp_x, "-" if sx < 0 else "", b("d%d" % (27 + 2 * n)),
        rp_y, "-" if sy < 0 else "", b("d%d" % (28 + 2 * n)), rp_y, "-" if sy < 0 else "", b("d%d" % (28 + 2 * n)))
        for n, (sx, sy) in enumerate(QUADRANTS)]
    nearest = gaps[0]
    for gap in gaps[1:]:
        nearest = "min(%s, %s)" % (nearest, gap)
    # Where the springs' bores stand in the B plate's frame: turned with the layout (d39) like
    # the plate's bores of them.
    def turned_xy(x, y):
        return ("(%s * cos(%s) + %s * sin(%s))" % (x, b("d39"), y, b("d39")),
                "(%s * cos(%s) - %s * sin(%s))" % (y, b("d39"), x, b("d39")))

    wall, rp_hole, rod_hole = figure(catalogue.SPRING_BORE_WALL), "d5:50:103 / 2", "d5:50:104 / 2"

    def under_the_pocket(x, y, r, margin):
        """Whether a bore of radius r at (x, y) comes within `margin` of the B plate's pocket in
        plan."""
        return ("(%s == 0 & %s + %s + %s > -(%s + %s) & %s - %s - %s < %s + %s & %s + %s + %s > -(%s + %s)"
                " & %s - %s - %s < %s + %s)") % (
            b("d9"), x, r, margin, b("d263"), b("d264"), x, r, margin, b("d262"), b("d264"),
            y, r, margin, b("d266"), b("d267"), y, r, margin, b("d265"), b("d267"))

    # The safety strap's screw, drilled into the B plate's -y end; its height under the parting
    # plane.
    strap_x_at, strap_r = strap_x(b("d16")), figure(STRAP_SCREW["hole"] / 2)
    strap_depth = strap_screw_height("b_plate", ":46:64")

    def ceiling(x, y, r):
        """How far under the parting plane the top of a bore of radius r at (x, y) may reach:
        SPRING_BORE_STEEL under the B plate's upper face, a wall under the pocket's floor where
        it stands under the pocket in plan, a wall under the strap's screw where it stands beside
        it."""
        near_strap = "abs(%s - %s) < %s + %s + %s & %s - %s - %s < -%s / 2 + %s" % (
            x, strap_x_at, r, strap_r, wall, y, r, wall, b("d13"), figure(STRAP_DRILL))
        return "max(%s + %s, if(%s, %s + %s + %s, 0), if(%s, %s + %s + %s, 0))" % (
            b("d14"), figure(SPRING_BORE_STEEL), under_the_pocket(x, y, r, wall), b("d14"), b("d261"), wall,
            near_strap, strap_depth, strap_r, wall)

    # The springs on the return pins: the deepest ceiling of the four.
    rp_ceiling = None
    for sx, sy in QUADRANTS:
        at = ("%s%s" % ("-" if sx < 0 else "", rp_x), "%s%s" % ("-" if sy < 0 else "", rp_y))
        c = ceiling(at[0], at[1], rp_hole)
        rp_ceiling = c if rp_ceiling is None else "max(%s, %s)" % (rp_ceiling, c)

    def rod_room(x, y):
        """Whether the bore of the spring on the guide rod at (x, y) of the ejector plates' plan
        keeps out from under the pocket (beside it, the ceiling keeps it under the pocket's
        floor) and the wall to the plate's sides and ends, to the puller bolts A that reach the B
        plate (as wide as their heads), to the eyebolts' tapped holes in the middle of each side
        face (the B plate's, in its ends only where it takes more than two; the support plate's
        match), to the pry slots in the middle of the plates' ends and to the return pins'
        bores, and its spring clear of the return pins, the ejector guide bushes, the ejector
        plates' screws, the pillars and the limit pin."""
        tx, ty = turned_xy(x, y)
        terms = ["abs(%s) + %s + %s <= %s / 2" % (at, rod_hole, wall, b(size)) for at, size in ((tx, "d16"),
                                                                                              (ty, "d13"))]
        terms.append("!" + under_the_pocket(tx, ty, rod_hole, "0"))
        for n, (sx, sy) in enumerate(QUADRANTS):
            first = 238 + 6 * n
            bx, by = ("-" if sx < 0 else "") + b("d%d" % first), ("-" if sy < 0 else "") + b("d%d" % (first + 1))
            terms.append(("(%s <= %s + 0.01 | sqrt((%s - %s) * (%s - %s) + (%s - %s) * (%s - %s)) - %s / 2 - %s"
                          " >= %s)") % (
                b("d%d" % (first + 3)), b("d14"), tx, bx, tx, bx, ty, by, ty, by,
                puller_a_head(b("d%d" % (first + 2))), rod_hole, figure(catalogue.WALL)))
        eyebolt = "num(EYEBOLT_DIA:46:64, 12)"
        for across, along, size, first in ((tx, ty, "d16", 1), (ty, tx, "d13", 3)):
            terms.append("(round(%s * 10) < %d | abs(%s) >= %s / 2 + %s + %s | abs(%s) + %s + %s <= %s / 2 - (%s))" % (
                b("d11"), first, along, eyebolt, rod_hole, figure(catalogue.WALL), across, rod_hole,
                figure(catalogue.WALL), b(size), eyebolt_depth(eyebolt)))
        # The pry slots in the middle of the plates' ends (the B plate's width of them; the
        # support plate's are of the same row).
        slot = b("d269")
        terms.append("(abs(%s) >= %s / 2 + %s + %s | abs(%s) + %s + %s <= %s / 2 - %s / 2)" % (
            tx, slot, rod_hole, figure(catalogue.WALL), ty, rod_hole, figure(catalogue.WALL), b("d13"), slot))
        ax, ay, spring, g = "abs(%s)" % x, "abs(%s)" % y, "d2:50:104 / 2", figure(EJECTOR_SPACE_GAP)
        terms.append(_away(ax, ay, "EJS_RPX", "abs(%s)" % comp("d30"), "%s + %s + %s" % (rp_hole, rod_hole, wall)))
        terms.append(clear_in_the_ejector_space(src, ax, ay, spring))
        terms.append(_away(ax, ay, "PILLAR_X:50", "PILLAR_Y:50", "PILLAR_ROOM:50 / 2 + %s + %s" % (spring, g)))
        terms.append("sqrt((%s - LIMIT_PIN_X:50) * (%s - LIMIT_PIN_X:50) + (%s - LIMIT_PIN_Y:50)"
                     " * (%s - LIMIT_PIN_Y:50)) >= %s + %s + %s" % (
                         x, x, y, y, figure(LIMIT_PIN_DIAMETER / 2), spring, g))
        return " & ".join(terms)

    # The places of ROD_PLACES, the room at each, and the first with room (the first where none
    # has).
    for n, (fx, side) in enumerate(ROD_PLACES, 1):
        m.param("ROD_PX%d" % n, 0.0, "real").param("ROD_PY%d" % n, 0.0, "real").param("ROD_OK%d" % n, 0.0, "real")
        m.relations += ["ROD_PX%d = %s * EJS_RPX" % (n, figure(fx)),
                        "ROD_PY%d = %s * abs(%s)" % (n, figure(side), comp("d30")),
                        "ROD_OK%d = if(%s, 1, 0)" % (n, rod_room("ROD_PX%d" % n, "ROD_PY%d" % n))]
    rod_at = ["ROD_PX1", "ROD_PY1"]
    for n in range(len(ROD_PLACES), 0, -1):
        rod_at = ["if(ROD_OK%d > 0, ROD_P%s%d, %s)" % (n, axis, n, rod_at[i]) for i, axis in enumerate("XY")]
    rod_x, rod_y = turned_xy("ROD_AT_X:50", "ROD_AT_Y:50")
    room = " | ".join("ROD_OK%d > 0" % n for n in range(1, len(ROD_PLACES) + 1))
    m.relations += ["ROD_AT_X:50 = " + rod_at[0], "ROD_AT_Y:50 = " + rod_at[1],
                    "ROD_ROOM:50 = if(%s, 1, 0)" % room,
                    "SPRING_CEILING:50 = " + ceiling(rod_x, rod_y, rod_hole),
                    "RP_CEILING:50 = " + rp_ceiling,
                    "RP_ROOM:50 = if(%s - %s / 2 - d5:50:103 / 2 >= %s & %s, 1, 0)" % (
                        nearest, seat, figure(catalogue.WALL),
                        " & ".join("abs(%s) + %s + %s <= %s / 2" % (at, rp_hole, wall, b(size))
                                   for at, size in ((rp_x, "d16"), (rp_y, "d13"))))]
    # The plates over the space blocks bore the return springs as they stand: the springs on
    # the return pins (while they stand) and the spring on the guide rod, up from the retainer
    # plate's upper face by their length, at ROD_AT_X, ROD_AT_Y; core_else keeps what they were
    # bored and judged for.
    for plate in ("46:64", "46:SUPPORT_PLT_ID", "46:CORE_ADDPLT1_ID"):
        values = ['RP_SPRING_BORE:%s = if(RP_SPRING:50 == "NO", 0, d5:50:103)' % plate,
                  'ROD_SPRING_BORE:%s = if(ROD_SPRING:50 == "NO", 0, d5:50:104)' % plate,
                  "RP_SPRING_TOP:%s = d0:50:103 - d1:50:103 - d20:50" % plate,
                  "ROD_SPRING_TOP:%s = d0:50:104 - d1:50:104 - d20:50" % plate,
                  "ROD_X:%s = ROD_AT_X:50" % plate, "ROD_Y:%s = ROD_AT_Y:50" % plate]
        m.relations += values if plate == "46:64" else guarded_relations("RP_SPRING_BORE:" + plate, values)
    m.relations += ['RP_BORED_HOLE:50 = if(RP_SPRING:50 == "NO", 0, d5:50:103)',
                    'ROD_BORED_HOLE:50 = if(ROD_SPRING:50 == "NO", 0, d5:50:104)',
                    "RP_BORED_TOP:50 = d0:50:103 - d1:50:103 - d20:50",
                    "ROD_BORED_TOP:50 = d0:50:104 - d1:50:104 - d20:50",
                    "RP_ROOM_HOLE:50 = d5:50:103", "ROD_ROOM_HOLE:50 = d5:50:104"]
    # The support plate's guide pins' holes while a pin or its centre sleeve reaches it: a pin
    # fixed on the core side (core_comp's guide 1 sized as a pin, its d0 0) stands from the
    # guides' plane ADTM10 (d142 below the B plate's upper face BTOP, d141) down by its fixing
    # length d8; where that end is no lower than the B plate's lower face ADTM2 (d1) and no
    # centre sleeve stands on its axis (HASCO's, in the support plate) the pin ends in the B
    # plate. A bush there (the pins on the cavity side) keeps the holes, for the pins' ends.
    support, pin = "GP_REACH:46:SUPPORT_PLT_ID", ":48:GPIN1_ID"
    m.relations += ['IF exists("%s") & exists("d8%s")' % (support, pin),
                    '%s = if(num(%s, 0) < 1 & d0%s == 0 & %s + %s + d8%s <= %s, "NO", "YES")' % (
                        support, comp("CENTER_SL1_ID"), pin, comp("d141"), comp("d142"), pin, comp("d1")),
                    "ENDIF"]
    m.component(54, "lifter.asm")
    m.component(100, "core_insert.asm")
    m.component(101, "core_cool_curve.prt")
    if customer != "QMV":
        m.component(102, "eyeblot_cr.prt", (W / 2, 0, -PLATE["b_plate"][3] / 2))
        eyebolt_on_plate(m, 102, "46/64", "46:64", "d16", "d15", "d273", "top", 1, "SIDE")
    return m


def lifter_asm(customer):
    m = assembly("lifter", "Lifter_Host")
    # ADTM2: the ejector plate's upper face, where the lifters' feet stand (up through the
    # retainer plate), the face the heights the lifter commands write are measured from; its
    # depth (d101) follows the stack through the top assembly's relations.
    ep = core_stack(customer)["ep"]
    m.plane("ADTM2", (0, 0, ep), Z)
    m.dims([("d101", -ep, "ADTM2", None, drive("ADTM2", "-z"))])
    m.component(100, "lifter_insert.asm")
    m.component(101, "lifter_quilt.prt")
    return m
