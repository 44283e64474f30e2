"""The sliders: the type A slider of component_model/slider_type_A/ with every member its
build retrieves, and the templates of the slider accessory placers (the wear and
adjustment plates, the center rail, the balance plate).
"""

import math
import re

from templates_model import (NEG_Z, ORIGIN, X, Y, Z, Model, constrained, drive, num, parameter, simple_part,
                             string_params, surface, vec)
from templates_plate_models import PLATE_HOLE_IDS
from templates_components import CAP_SCREW_DIMS, CAP_SCREW_LAST, CAP_SCREW_RELATIONS, screw_model, screw_thread


# ---------------------------------------------------------------------------
# component_model\slider_type_A\: the type A slider.
# ---------------------------------------------------------------------------


# The accessory values the slider assembly carries (feature 3, in the order the add-in
# transfers them) and the rail fasteners (feature 1); the stored member ids (feature 7).
SLIDER_ACCESSORY_PARAMS = (
    "AGPH_L AGPH_W AGPH_H AGPH_H1 AGPH_E AGPH_F AGPH_N AGPH_M AGPH_A1 AGPH_B1 AGPH_A2 AGPH_B2 AGPH_A3 AGPH_B3 "
    "AGPH_A4 AGPH_B4 AGPH_C1 AGPH_C2 AGPH_C3 AGPH_C4 AGPH_ANG1 AGPH_ANG2 AGPH_TYP AGPH_TYPE LB_TYPE LB_L LB_W LB_H1 "
    "LB_H2 LB_ANGLE LB_F LB_W1 LB_ANGLE1 LB_A LB_B LB_H LB_N LB_M LB_J LB_K LB_C1 LB_C2 LB_C3 LB_C4 GRR_W GRR_L "
    "GRR_H GRRBIKONGQ GRRBIKONGH GRR_A1 GRR_B1 GRR_A2 GRR_B2 GRR_A3 GRR_B3 GRR_M GRR_N GRR_D GRR_E1 GRR_F1 GRR_E2 "
    "GRR_F2 GRRDOWELPIN GRR_R1 GRR_R2 GRR_DRW GRR_TYPE GRR_H1 GRR_L2 GRL_W GRL_L GRL_H GRLBIKONGQ GRLBIKONGH GRL_A1 "
    "GRL_B1 GRL_A2 GRL_B2 GRL_A3 GRL_B3 GRL_N GRL_M GRL_D GRL_E1 GRL_F1 GRL_E2 GRL_F2 GRL_DOWELPIN GRL_R1 GRL_R2 "
    "GRL_DRW GRL_TYPE GRL_H1 GRL_L2").split()
SLIDER_FASTENER_PARAMS = ["SCREWL_GRR", "DOWELPINL_GRR", "SCREWL_GRL", "DOWELPINL_GRL"]
SLIDER_ID_PARAMS = ["AGPIN1_ID", "AGPIN2_ID", "AGPHOLDER1_ID", "AGPHOLDER2_ID", "GRR_ID", "GRL_ID", "LOCKBLOCK_ID",
                    "AGPQUILTA1_ID", "AGPQUILTA2_ID", "AGPQUILTB1_ID", "AGPQUILTB2_ID"]
# The members the template slider carries, at their fixed component ids: both rails, the
# angular pins of slots 1 and 2 and the locking block (the holder comes with a build).
SLIDER_MEMBERS = [(101, "guiderail_r.asm", ORIGIN, "GRR_ID"), (102, "guiderail_l.asm", ORIGIN, "GRL_ID"),
                  (103, "agp_pin.prt", ORIGIN, "AGPIN1_ID"), (104, "agp_pin.prt", ORIGIN, "AGPIN2_ID"),
                  (144, "lockblock.asm", ORIGIN, "LOCKBLOCK_ID")]


def screw_by_position(name, count=20):
    """A screw whose dimensions the slider build sets by position: d0 ... d(count-1) in that
    order (2 the size, 3 the length, the others the screw data's head and socket sizes),
    and its order code ORD_NUMBER."""
    m = simple_part(name, "Screw", (-6.5, -6.5, -25), (6.5, 6.5, 8), axes=["A_1"], body="SCREW",
                    params=[("ORD_NUMBER", "M8x25")])
    values = [8, 0, 8, 25, 13, 6, 8, 0, 0, 0, 0, 5, 0, 0, 1.25, 9, 0, 0, 1.5, 2]
    # Its outline follows the sizes the build writes (the tip d3 below DTM1, the head's end d0
    # above it, the head d4 across), so that where it reaches is known from it.
    outline = {0: "+z", 3: "-z", 4: "xy"}
    m.dims([("d%d" % n, values[n] if n < len(values) else 0, "SCREW") + ((None, outline[n]) if n in outline else ())
            for n in range(count)])
    # Round: its shank (d2 across, d3 long) below DTM1, where its head (d4 across, d0 high)
    # bears, the head above.
    m.find("SCREW")["solid"] = {"kind": "stepped", "base": [0, 0, "-d3"], "axis": [0, 0, 1],
                                "steps": [["d2", "d3"], ["d4", "d0"]], "thread": screw_thread("d2", "base")}
    m.plane("DTM1", ORIGIN, Z)
    # Its middle planes, by which an assembly sets it in its hole.
    m.plane("RIGHT", ORIGIN, X)
    m.plane("FRONT", ORIGIN, Y)
    return m


def constraint(type_, asm_ref, comp_ref, offset=None, asm_side=None, comp_side=None):
    """A constraint of a template's component as the host writes it (MODEL_FORMAT.md)."""
    c = {"type": type_, "asm_ref": asm_ref, "comp_ref": comp_ref}
    if offset is not None:
        c["offset"] = num(offset)
    if asm_side is not None:
        c["asm_side"] = asm_side
    if comp_side is not None:
        c["comp_side"] = comp_side
    return c


def placed(model, fid, origin, constraints, x=(1, 0, 0), y=(0, 1, 0), z=(0, 0, 1)):
    """Component `fid` of `model` held by its constraints, standing where they place it."""
    c = model.find(fid)["component"]
    c["placement"] = {"origin": vec(origin), "x": vec(x), "y": vec(y), "z": vec(z)}
    c["constraints"] = constraints
    return c


# The type A slider stands in its own frame: the slide running outwards along +x, its top at
# the parting plane z = 0 and the body below it, in the core side; its width centred on
# y = 0. Its back is inclined by its taper A (the locking angle, the pins' angle and 2: the
# body's d14), going outwards as it goes down as the locking block's heel does, from its top
# edge, which stands B (the taper's location, d11) behind the frame's origin (x = -B), down to
# the flat K (d12) at the bottom of the back; the body's front stands L (d3, its length along
# its top) in front of the top edge. The adjustment plate placer's coordinate along the taper,
# (x + B) / sin A - C (C the slider's d8, 0), is then the distance down the back from its top
# edge for any size of slider. Below its flange (TOP, H2 under its top) the body has a wing on
# each side as wide as that side's rail is guiding (d7 right, d9 left), which runs in the
# rail's step. Values are those of the defaults file (component_info\slider\slider_a.txt): L
# 80, W 60, H1 40, H2 30, the taper at 25, the pins 20 from the right side, 20 apart, 30 from
# the front, at 15 (the back at 17).
SLIDER_L, SLIDER_W, SLIDER_H1, SLIDER_H2, SLIDER_TAPER, SLIDER_FLAT = 80, 60, 40, 30, 25, 10
SLIDER_PIN_X, SLIDER_PIN_Y0, SLIDER_PIN_DIST, SLIDER_PIN_ANGLE = 30, 20, 20, 15
SLIDER_RAIL_MOUNT, SLIDER_WING = 5, 5


def turned_about_y(angle):
    """The axes of a component turned by `angle` degrees about -y (a pin leaning outwards as it
    goes down): its x, y and z in the slider's frame."""
    a = math.radians(angle)
    return ((round(math.cos(a), 12), 0, round(math.sin(a), 12)), (0, 1, 0),
            (round(-math.sin(a), 12), 0, round(math.cos(a), 12)))


def prefix_csys(m, name, params=()):
    """The coordinate system a member is placed by (feature 7), with its PARTPREFIX and `params`."""
    m.csys(name, fid=7, params=[parameter("PARTPREFIX", "")] + list(params))


def cut_quilt(m, name="CUT_QUILT", **outline):
    """A datum quilt of one quilt item, outlined as `outline` says."""
    m.feature("datum_quilt", name, items=[dict({"type": "quilt", "name": name}, **outline)])


def reldriven(m, symbol, value, feature, drives=None, kind=None):
    """A dimension of `feature` that a relation sets."""
    d = {"symbol": symbol, "value": float(value), "feature": feature, "reldriven": True}
    if drives:
        d["drives"] = drives
    if kind:
        d["kind"] = kind
    m.dimensions.append(d)


class SliderShape:
    """The type A slider's sizes (L, W, H1, H2, the taper B, the flat K and the back's angle A,
    the pins' angle and 2) and the places worked out from them: the body's front and its back at
    the bottom, the inclined back's normal, the pins' points on the top and their lean."""

    def __init__(self):
        L, W, H1, H2, B, K = SLIDER_L, SLIDER_W, SLIDER_H1, SLIDER_H2, SLIDER_TAPER, SLIDER_FLAT
        A = SLIDER_PIN_ANGLE + 2
        tan_a = math.tan(math.radians(A))
        front = -B - L                                  # the body's front
        back = -B + max(H1 - K, 0) * tan_a              # its back at the bottom
        normal = (round(math.cos(math.radians(A)), 12), 0, round(math.sin(math.radians(A)), 12))
        pin1 = (front + SLIDER_PIN_X, -SLIDER_PIN_Y0, 0)
        pin2 = (pin1[0], pin1[1] + SLIDER_PIN_DIST, 0)
        lean = turned_about_y(SLIDER_PIN_ANGLE)
        self.L, self.W, self.H1, self.H2, self.B, self.K, self.A = L, W, H1, H2, B, K, A
        self.front, self.back, self.normal, self.pin1, self.pin2, self.lean = front, back, normal, pin1, pin2, lean


def slider_body(shape):
    """The slider's body (slider_typ_a.prt): its datums, its section with the inclined back and the
    wings, the angular pins' holes, the faces the accessory placers pick and the symbols the build sets."""
    L, W, H1, H2, B, K, A, front, back, normal, pin1, pin2, lean = (shape.L, shape.W, shape.H1, shape.H2, shape.B,
                                                                    shape.K, shape.A, shape.front, shape.back,
                                                                    shape.normal, shape.pin1, shape.pin2, shape.lean)
    body = Model("slider_typ_a", "part", "Slider_Body")
    for fid, item in zip((1, 3, 5), [surface("TOP_SURFACE", ORIGIN, Z),
                                     surface("RIGHT_SIDE_SURFACE", (front, -W / 2, 0), (0, -1, 0), on="-y"),
                                     surface("LEFT_SIDE_SURFACE", (front, W / 2, 0), (0, 1, 0), on="+y")]):
        body.feature("datum_plane", item["name"], fid, [item])
    prefix_csys(body, "CS0")
    body.plane("DTM2", ORIGIN, Z)
    body.feature("datum_plane", "BOTTOM", items=[surface("BOTTOM", (front, 0, -H1), NEG_Z, on="-z")])
    # pnt2: the back's top edge in the middle, where the adjustment plates' coordinate along
    # the taper starts.
    body.feature("datum_point", "PNT", items=[
        {"type": "point", "name": "PNT3", "origin": vec(pin1)},
        {"type": "point", "name": "PNT4", "origin": vec(pin2)},
        {"type": "point", "name": "pnt2", "origin": [-B, 0, 0]}])
    # The pins' axes, leaning outwards as they go down by the template's angle; the back's
    # top edge, which the back is turned about.
    body.axis("A_2", pin1, lean[2])
    body.axis("A_3", pin2, lean[2])
    body.axis("TAPER_EDGE", (-B, 0, 0), (0, -1, 0))
    # The body: its section along the slide, the back inclined by the taper down to the flat,
    # across the width; the wings under the flange on both sides, as far back as the back
    # stands at the flange's height.
    taper = "max(d4 - d12, 0)"
    body.solid("SLIDER_BODY", (front, -W / 2, -H1), (back, W / 2, 0))["solid"] = {
        "kind": "extrusion", "origin": [0, "d2 / 2", 0], "x": [1, 0, 0], "z": [0, -1, 0], "profile": "polygon",
        "points": [["-d11 - d3", 0], ["-d11", 0], ["-d11 + %s * tan(d14)" % taper, "-(%s)" % taper],
                   ["-d11 + %s * tan(d14)" % taper, "-d4"], ["-d11 - d3", "-d4"]], "height": "d2"}
    for name, side, width, top in [("RIGHT_WING", -1, "d7", "d57"), ("LEFT_WING", 1, "d9", "d58")]:
        inner, outer = "%sd2 / 2" % ("-" if side < 0 else ""), "%sd2 / 2 %s %s" % ("-" if side < 0 else "",
                                                                                   "-" if side < 0 else "+", width)
        lo_y, hi_y = (outer, inner) if side < 0 else (inner, outer)
        wing_x = "-d11 + min(%s, %s) * tan(d14)" % (top, taper)
        body.feature("protrusion", name)["solid"] = {
            "kind": "block", "min": ["-d11 - d3", lo_y, "-d4"], "max": [wing_x, hi_y, "-" + top],
            "when": "(%s > 0.01) & (d4 - %s > 0.01) & (%s > -d11 - d3 + 0.01)" % (width, top, wing_x)}
    # The angular pins' holes (d28 across, the pin's diameter and its running clearance) down
    # the pins' lean through their points on the top, as many as there are pins: each drilled
    # from 10 up the pin's axis, so that it takes the whole slant where the pin meets the top.
    body.feature("hole", "AGP_HOLES", fid=PLATE_HOLE_IDS)["solid"] = {
        "kind": "hole", "at": [["d21 - d11 - d3 - 10 * sin(d26)", "-d20", "10 * cos(d26)"],
                               ["d21 - d11 - d3 - 10 * sin(d26)", "d22 - d20", "10 * cos(d26)"]], "count": "p23",
        "direction": ["sin(d26)", 0, "-cos(d26)"], "diameter": "d28"}
    # The faces the accessory placers' picks land on: the bottom (wear plates, center rails),
    # the inclined back (adjustment plates) and the top.
    back_face = surface("SLIDER_BACK_FACE", (-B, 0, 0), normal)
    back_face["rest"] = {"origin": [-B, 0, 0], "direction": [1, 0, 0], "x": [1, 0, 0], "y": [0, 1, 0]}
    body.find("SLIDER_BODY")["items"] = [surface("SLIDER_BOTTOM_FACE", ((front + back) / 2, 0, -H1), NEG_Z, on="-z"),
                                         back_face, surface("SLIDER_TOP_FACE", ((front - B) / 2, 0, 0), Z)]
    # Positions 0 to 13 are d0 to d12 and d14 (the adjustment plate placer reads 11, the
    # taper's location B, and 13, the taper's angle A, which the build writes as the locking
    # angle); d15 is the recess of an adjustment plate on the slider's side (0 none, 0.5 cut);
    # d46 and d47 make the pins' second quilt. W and H1 drive the body's outline; d11 puts the
    # back's top edge and pnt2, d14 turns the back; the pins' points stand at d20 from the right
    # side, d22 apart and d21 behind the front.
    body.dims([("d0", 0.2, "SLIDER_BODY"), ("d1", 2, "SLIDER_BODY"), ("d2", W, "SLIDER_BODY", None, "y"),
               ("d3", L, "SLIDER_BODY"), ("d4", H1, "SLIDER_BODY", None, "-z"),
               ("d5", H2, "SLIDER_BODY"),
               ("d6", 90, "SLIDER_BODY", "angular"), ("d7", SLIDER_WING, "SLIDER_BODY"), ("d8", 17, "SLIDER_BODY"),
               ("d9", SLIDER_WING, "SLIDER_BODY"), ("d10", 17, "SLIDER_BODY"),
               ("d11", B, "SLIDER_BODY", None, drive("pnt2", "-x")),
               ("d12", K, "SLIDER_BODY"),
               ("d14", A, "SLIDER_BODY", "angular", {"turn": ["SLIDER_BACK_FACE"], "about": "TAPER_EDGE"}),
               ("d15", 0, "SLIDER_BODY"), ("d18", 3, "SLIDER_BODY", "angular")])
    # The outline's front and back, the back's top edge, and the taper's angle for a reader of
    # d13, follow the sizes the build writes.
    reldriven(body, "d13", A, "SLIDER_BODY", kind="angular")
    reldriven(body, "d53", B + L, "SLIDER_BODY", "-x")
    reldriven(body, "d54", -back, "SLIDER_BODY", {"face": "+x", "along": "-x"})
    reldriven(body, "d55", B, "SLIDER_BODY", drive("TAPER_EDGE", "-x"))
    reldriven(body, "d56", B, "SLIDER_BODY", drive("SLIDER_BACK_FACE", "-x"))
    # The wings' tops under the parting plane, which the slider sets from its rails.
    reldriven(body, "d57", H2 - SLIDER_RAIL_MOUNT + 10, "SLIDER_BODY")
    reldriven(body, "d58", H2 - SLIDER_RAIL_MOUNT + 10, "SLIDER_BODY")
    body.relations += ["d13 = d14", "d53 = d11 + d3", "d54 = d11 - %s * tan(d14)" % taper, "d55 = d11", "d56 = d11"]
    body.dims([("d20", SLIDER_PIN_Y0, "SLIDER_BODY", None, drive("PNT3", "-y")),
               ("d21", SLIDER_PIN_X, "SLIDER_BODY", None, {"datum": "PNT3", "along": "+x", "from": "-x"}),
               ("d22", SLIDER_PIN_DIST, "SLIDER_BODY", None, drive("PNT4", "+y", start="PNT3")),
               ("p23", 2, "PNT"), ("d26", SLIDER_PIN_ANGLE, "SLIDER_BODY", "angular"),
               ("d28", 17, "SLIDER_BODY", "diameter"),
               ("d42", 15, "SLIDER_BODY"), ("d45", 16, "SLIDER_BODY", "diameter"), ("d46", 20, "SLIDER_BODY"),
               ("d47", 30, "SLIDER_BODY")])
    # The second pin's point and both pins' axes follow the first pin's place.
    for symbol, datum, along, start, value in [("d48", "PNT4", "+x", "-x", SLIDER_PIN_X),
                                               ("d49", "A_2", "+x", "-x", SLIDER_PIN_X),
                                               ("d50", "A_2", "+y", "PNT3", 0),
                                               ("d51", "A_3", "+x", "-x", SLIDER_PIN_X),
                                               ("d52", "A_3", "+y", "PNT4", 0)]:
        body.dimensions.append({"symbol": symbol, "value": float(value), "feature": "SLIDER_BODY",
                                "drives": drive(datum, along, start=start), "reldriven": symbol != "d50" and
                                symbol != "d52"})
    body.relations += ["d48 = d21", "d49 = d21", "d51 = d21"]
    body.box = {"min": [front, -W / 2, -H1], "max": [back, W / 2, 0]}
    return body


def slider_assembly(shape):
    """The slider assembly: its values and member ids, its datums, its seat's cut quilt and its
    members placed, the body's wings following the rails."""
    L, W, H1, H2, B, A, front, back, normal, pin1, pin2, lean = (shape.L, shape.W, shape.H1, shape.H2, shape.B, shape.A,
                                                                 shape.front, shape.back, shape.normal, shape.pin1,
                                                                 shape.pin2, shape.lean)
    slider = Model("slider_typ_a", "assembly", "Slider_TypeA")
    for name, value, type_ in [("SL_INDEX", "0", "string"), ("QTY_AGP", "2", "string"), ("DIA_AGP", "16", "string"),
                               ("LOCKING_BLOCK", "YES", "string"), ("AGP_HOLDER", "YES", "string"),
                               ("GUIDERAIL_R", "YES", "string"), ("GUIDERAIL_L", "YES", "string"),
                               ("GR_H", float(SLIDER_RAIL_MOUNT), "real")]:
        slider.param(name, value, type_)
    # TOP is the slider's flange (H2 below its top), which the rails are set on; SIDE its
    # middle across; FRONT its front face.
    planes = [("TOP", (front, 0, -H2), Z, [parameter(n, 0.0, "real") for n in SLIDER_FASTENER_PARAMS]),
              ("SIDE", (front, 0, 0), Y, string_params(SLIDER_ACCESSORY_PARAMS, {"GRR_H": "20", "GRL_H": "20"})),
              ("FRONT", (front, 0, 0), (-1, 0, 0), [])]
    for fid, (name, origin, normal_, params) in zip((1, 3, 5), planes):
        f = slider.plane(name, origin, normal_, fid=fid)
        if params:
            f["parameters"] = params
    ids = {param: fid for fid, _, _, param in SLIDER_MEMBERS}
    # The coordinate system the slider is placed by stands at its front, in the middle of its
    # top.
    slider.csys("ASM_DEF_CSYS", (front, 0, 0), fid=7,
                params=[parameter("PARTPREFIX", "")] + [parameter(n, ids.get(n, 0), "integer")
                                                        for n in SLIDER_ID_PARAMS])
    # BOTTOM the body's bottom, ADTM2 the frame's x = 0 (the wear plates' and center rails'
    # x), ADTM3 across the back's top edge (the locking block's inner face), ADTM4 across the
    # middle and ADTMSAP the inclined back (the adjustment plates' references); AGP_PIVOT the
    # line the pins lean about, where they cross the parting plane; SAP_PIVOT the back's top
    # edge, about which ADTMSAP is inclined by the taper and turned round by d13.
    sap_rest = {"origin": [-B, 0, 0], "direction": [1, 0, 0], "x": [1, 0, 0], "y": [0, 1, 0]}
    for name, origin, normal_ in [("BOTTOM", (front, 0, -H1), NEG_Z), ("ADTM2", ORIGIN, X), ("ADTM3", (-B, 0, 0), X),
                                  ("ADTM4", (front, 0, 0), Y), ("ADTMSAP", (-B, 0, 0), normal)]:
        f = slider.plane(name, origin, normal_)
        if name == "ADTMSAP":
            f["items"][0]["rest"] = sap_rest
    slider.axis("AGP_PIVOT", (pin1[0], 0, 0), (0, -1, 0))
    slider.axis("SAP_PIVOT", (-B, 0, 0), (0, -1, 0))
    # The slider's seat: its quilt closes off every member as it stands (the body and its rails
    # in the B plate, the locking block, the angular pins and their holders in the A plate),
    # and the way the body travels outwards (+x) over its stroke, so that it can slide out;
    # the adjustment plates the placers fasten to its back later and the wear plates and
    # center rails screwed under it go with it, so their grooves in the B plate run on by the
    # stroke.
    cut_quilt(slider, outline={"components": "all",
                               "travel": {"components": [48], "groups": ["SAP_H", "SAP_V", "CENTER_RAIL"],
                                          "descriptions": ["Wear Plate"],
                                          "along": [1, 0, 0],
                                          "dimension": "STROKE"}})
    slider.component(48, "slider_typ_a.prt")["component"]["constraints"] = [{"type": "default"}]
    for fid, model, at, _ in SLIDER_MEMBERS:
        slider.component(fid, model, at)
    # The wear plates the placer assembles under the body hold it by screws going up into it:
    # the body takes their threaded holes (the screws' own outline) as an assembly cut, which
    # follows the plates at every regeneration.
    slider.feature("cut", "WEAR_PLATE_SCREW_HOLES")["intersect"] = {"parts": [48], "descriptions": ["Wear Plate"]}
    mount = SLIDER_RAIL_MOUNT
    placed(slider, 101, (front, -W / 2, -H2 + mount), [
        constraint("align", "48:RIGHT_SIDE_SURFACE", "FRONT", asm_side=1, comp_side=1),
        dict(constraint("align_offset", "TOP", "TOP", mount, 1, 1), offset_dimension="d49"),
        constraint("align_offset", "FRONT", "SIDE", 0, 1, 1)])
    placed(slider, 102, (front, W / 2, -H2 + mount), [
        constraint("align", "48:LEFT_SIDE_SURFACE", "SIDE", asm_side=1, comp_side=1),
        dict(constraint("align_offset", "TOP", "TOP", mount, 1, 1), offset_dimension="d49"),
        constraint("align_offset", "FRONT", "FRONT", 0, 1, 1)])
    for fid, point, at in [(103, "PNT3", pin1), (104, "PNT4", pin2)]:
        placed(slider, fid, at, [constraint("align", "48:DTM2", "TOP", asm_side=1, comp_side=1),
                                 constraint("point_on_line", "48:" + point, "A_1"),
                                 constraint("orient", "SIDE", "FRONT", 0, 1, -1)], *lean)
    # The locking block behind the back, its inner face on ADTM3 (the back's top edge), its
    # heel down the back's taper; its block part (41) holds the recess of adjustment plates on
    # its side (d8).
    placed(slider, 144, (-B, 0, 0), [
        constraint("align_offset", "48:TOP_SURFACE", "TOP", 0, 1, 1),
        constraint("align_offset", "SIDE", "SIDE", 0, 1, 1),
        constraint("point_on_surface", "ADTM3", "APNT0", asm_side=0, comp_side=0)])
    # Positions 0 to 11 are d0 to d11 (the adjustment plate placer reads 8, C, 0: the plates'
    # coordinate counts from the back's top edge); d11 is the adjustment plate's height E,
    # STROKE the slider's stroke, d13 the side the adjustment plate stands on (0 the slider's,
    # 180 the locking block's), d32 the wear plates' switch (0.5 once a wear plate was placed).
    # The datums that follow the body come after them, set by relations from the body's sizes,
    # and so do the pins' lean, which turns them about AGP_PIVOT by the body's pin angle, and
    # ADTMSAP's incline (and its turn round), about SAP_PIVOT.
    slider.dims([("d%d" % n, v, "ADTM4") for n, v in enumerate([20, 10, 30, 40, 60, 80, 5, 5, 0, 2, 3])] +
                [("d11", 5, "ADTMSAP"), ("STROKE", 15, "CUT_QUILT"), ("d13", 0, "ADTMSAP", "angular"),
                 ("d32", 0, "CUT_QUILT")])
    for symbol, value, feature, kind, drives in [
            ("d40", H1, "BOTTOM", None, drive("BOTTOM", "-z")), ("d41", H2, "TOP", None, drive("TOP", "-z")),
            ("d42", B, "ADTM3", None, drive("ADTM3", "-x")), ("d43", B, "ADTMSAP", None, drive("ADTMSAP", "-x")),
            ("d44", -pin1[0], "AGP_PIVOT", None, drive("AGP_PIVOT", "-x")),
            ("d46", B, "SAP_PIVOT", None, drive("SAP_PIVOT", "-x")),
            ("d47", B + L, "FRONT", None, drive("FRONT", "-x")),
            ("d48", B + L, "ASM_DEF_CSYS", None, drive("ASM_DEF_CSYS", "-x")),
            ("d49", mount, "TOP", None, None),
            ("d45", SLIDER_PIN_ANGLE, "AGP_PIVOT", "angular", {"turn": [], "about": "AGP_PIVOT",
                                                              "stored_components": ["AGPIN1_ID", "AGPIN2_ID"]}),
            ("d50", A, "ADTMSAP", "angular", {"turn": ["ADTMSAP"], "about": "SAP_PIVOT"})]:
        reldriven(slider, symbol, value, feature, drives, kind)
    slider.relations += ["d40 = d4:48", "d41 = d5:48", "d42 = d11:48", "d43 = d11:48",
                         "d44 = d11:48 + d3:48 - d21:48", "d45 = d26:48", "d46 = d11:48", "d47 = d11:48 + d3:48",
                         "d48 = d11:48 + d3:48", "d49 = GR_H", "d50 = d14:48 + d13"]
    # The body's wings: each up to the top of its rail's step, half the rail's height above the
    # rail's lower face (the rail standing GR_H above the flange, as high as the slider's
    # values say), so that the wing runs in the step.
    slider.relations += ["d57:48 = max(d5:48 - GR_H + num(GRR_H, 0) / 2, 0.5)",
                         "d58:48 = max(d5:48 - GR_H + num(GRL_H, 0) / 2, 0.5)"]
    slider.box = {"min": [front, -W / 2, -H1], "max": [back, W / 2, 0]}
    return slider


def lock_block_models():
    """The locking block's part and assembly, and its screw."""
    # The locking block: the assembly (TOP, SIDE and the point APNT0 it is assembled by, its
    # switch TYP), the block and its screw.
    block = Model("lockblock", "part", "Lock_Block")
    prefix_csys(block, "CS0")
    # It stands behind the slider's back, outwards from its inner face (x = 0, where the
    # assembly's point APNT0 meets the slider's ADTM3), W along the slide and L across; of its
    # height H1, H2 reaches down past the parting plane behind the slider and the rest stands
    # up into the A plate.
    block.solid("LOCK_BLOCK", (0, -30, -10), (40, 30, 35))
    # Its section across the slide: the inner face up from the parting plane into the A plate,
    # and below it the heel's face inclined by the locking angle d7 (the pins' angle and 2),
    # going outwards as it goes down, that the slider's back rides on as the mold closes; never
    # more than half the block's width in.
    heel = "min(d6 * tan(d7), d4 / 2)"
    block.find("LOCK_BLOCK")["solid"] = {
        "kind": "extrusion", "origin": [0, "d3 / 2", 0], "z": [0, -1, 0], "x": [1, 0, 0], "profile": "polygon",
        "points": [[0, "d5 - d6"], [0, 0], [heel, "-d6"], ["d4", "-d6"], ["d4", "d5 - d6"]], "height": "d3"}
    # The heel's face, which the slider's back rides on and the adjustment plates on the
    # block's side stand in: turned by the locking angle d7 about the inner face's lower edge.
    heel_face = surface("HEEL_FACE", ORIGIN, (-round(math.cos(math.radians(17)), 12), 0,
                                              -round(math.sin(math.radians(17)), 12)))
    heel_face["rest"] = {"origin": [0, 0, 0], "direction": [-1, 0, 0], "x": [1, 0, 0], "y": [0, 1, 0]}
    block.find("LOCK_BLOCK")["items"] = [heel_face]
    block.axis("HEEL_EDGE", ORIGIN, (0, -1, 0))
    block.dims([(s, v, "LOCK_BLOCK", k) + ((drv,) if drv else ()) for s, v, k, drv in [
        ("d0", 0.1, "", None), ("d3", 60, "", "y"), ("d4", 40, "", "+x"), ("d5", 45, "", None), ("d6", 10, "", "-z"),
        ("d7", 17, "angular", {"turn": ["HEEL_FACE"], "about": "HEEL_EDGE"}), ("d8", 0, "", None),
        ("d11", 15, "angular", None), ("d12", 15, "angular", None), ("d14", 12, "", None),
        ("d15", 10, "", None), ("d16", 30, "", None), ("d17", 36, "", None), ("d26", 20, "", None),
        ("d27", 15, "angular", None), ("d29", 10, "", None), ("d32", 8, "", None), ("d33", 75, "angular", None),
        ("d34", 8, "", None), ("d39", 8, "", None), ("d42", 21, "", None), ("d47", 8, "", None)] +
        [("d%d" % n, 1, "", None) for n in (57, 58, 59, 60, 61, 62, 63, 64, 68, 69, 71, 72, 74, 75, 76, 77)]])
    block.dims([("p18", 2, "LOCK_BLOCK")])
    block.dimensions.append({"symbol": "d90", "value": 35.0, "feature": "LOCK_BLOCK", "drives": "+z", "reldriven": True})
    block.relations.append("d90 = d5 - d6")
    # Its screws go up from its lower face through it into the A plate, 2 M deep there, each
    # head in a counterbore d91 deep (the block assembly keeps it so for the screw's length):
    # p18 of them in a row across, the first d14 in from its end, d17 apart (one screw stands in
    # the middle), all d15 in from its back.
    block.dims([("d91", 31, "LOCK_BLOCK")])
    LOCK_BLOCK_SCREWS = 4
    screw_y = ["if(p18 > 1.5, d14 - d3 / 2 + %d * d17, 0)" % k for k in range(LOCK_BLOCK_SCREWS)]
    block.feature("hole", "SCREW_HOLE")["solid"] = {
        "kind": "hole", "at": [["d4 - d15", y, "-d6"] for y in screw_y], "count": "round(p18)", "direction": [0, 0, 1],
        "diameter": "d39 + 1", "form": "counterbored", "counterbore_diameter": "1.5 * d39 + 2",
        "counterbore_depth": "d91"}
    block_asm = Model("lockblock", "assembly", "Lock_Block")
    block_asm.param("TYP", "YES")
    for fid, (datum, origin, normal) in zip((1, 3, 5), [("TOP", ORIGIN, Z), ("SIDE", ORIGIN, Y),
                                                        ("APNT0", ORIGIN, None)]):
        if normal is None:
            block_asm.feature("datum_point", datum, fid, [{"type": "point", "name": datum, "origin": vec(origin)}])
        else:
            block_asm.plane(datum, origin, normal, fid=fid)
    prefix_csys(block_asm, "ASM_DEF_CSYS")
    block_asm.plane("RIGHT", ORIGIN, X)
    cut_quilt(block_asm)
    block_asm.component(41, "lockblock.prt")["component"]["constraints"] = [{"type": "default"}]
    # Its screws, head down: each bearing face d60 up from the parting plane, so that the tip
    # stands 2 M above the block's top; as many as the block has holes.
    block_asm.dimensions.append({"symbol": "d60", "value": 21.0, "feature": "CUT_QUILT", "reldriven": True})
    block_asm.relations += ["d60 = d5:41 - d6:41 - d3:21 + 2 * d2:21", "d91:41 = d5:41 - d3:21 + 2 * d2:21"]
    for k in range(LOCK_BLOCK_SCREWS):
        fid = 21 + k
        f = block_asm.component(fid, "screw_lb.prt")
        if k:
            f["component"]["when"] = "p18:41 > %g" % (k + 0.5)
            if k >= 2:  # the template's block has two screws
                f["status"] = "program_suppressed"
        at_x, at_y = "d%d" % (62 + 2 * k), "d%d" % (63 + 2 * k)
        for symbol in (at_x, at_y):
            block_asm.dimensions.append({"symbol": symbol, "value": 0.0, "feature": "CUT_QUILT", "reldriven": True})
        block_asm.relations += ["%s = d4:41 - d15:41" % at_x,
                                "%s = %s" % (at_y, re.sub(r"\b(d\d+|p18)\b", r"\1:41", screw_y[k]))]
        constrained(block_asm, fid, [("mate_offset", "TOP", "DTM1", "d60"), ("align_offset", "RIGHT", "RIGHT", at_x),
                                     ("mate_offset", "SIDE", "FRONT", at_y)])
    block_asm.box = {"min": [0, -30, -10], "max": [40, 30, 35]}
    return [block, block_asm, screw_by_position("screw_lb")]


# The guide rails: each assembly (FRONT, TOP and SIDE of the right rail, SIDE, TOP and
# FRONT of the left one, the datums it is assembled by) holds its rail, the rail's screw
# and its dowel pin.
# The right rail (-y) is set by its FRONT on the body's right side, its TOP on the
# slider's TOP and its SIDE on the slider's front; the left one by SIDE, TOP and FRONT.
# Each runs along the slide from the front, outside the body, W wide, H high below its
# TOP, L long.
GUIDE_RAIL_SIDES = [("r", [("FRONT", ORIGIN, (0, -1, 0)), ("TOP", ORIGIN, Z), ("SIDE", ORIGIN, (-1, 0, 0))]),
                    ("l", [("SIDE", ORIGIN, Y), ("TOP", ORIGIN, Z), ("FRONT", ORIGIN, (-1, 0, 0))])]


def guide_rail_models(side, planes):
    """A guide rail of `side` ("r" or "l"): its part, its assembly (assembled by `planes`), its
    screw and its dowel pin."""
    sign = -1 if side == "r" else 1
    lo, hi = (0, -20, -20), (100, 0, 0)
    if side == "l":
        lo, hi = (0, 0, -20), (100, 20, 0)
    rail = Model("guiderail_" + side, "part", "Guide_Rail")
    prefix_csys(rail, "CS0")
    for name, value in [("DIA_SCREW", "8"), ("DRW", "no"), ("TYPE", "H"), ("H1", "0"), ("K", str(SLIDER_WING))]:
        rail.param(name, value)
    rail.solid("GUIDE_RAIL", lo, hi)
    # An L across the slide, along it from the front: the step K wide (at most the rail's
    # width less 1) under the lip, in from the inner face up from the rail's lower face by
    # half its height, is where the slider's wing runs.
    step, half = "min(max(num(K, 0), 0), d2 - 1)", "d4 / 2"
    rail.find("GUIDE_RAIL")["solid"] = {
        "kind": "extrusion", "origin": ["d3", 0, 0] if side == "r" else ORIGIN, "z": [sign, 0, 0],
        "x": [0, sign, 0], "profile": "polygon",
        "points": [[0, 0], ["d2", 0], ["d2", "-d4"], [step, "-d4"], [step, "%s - d4" % half], [0, "%s - d4" % half]],
        "height": "d3"}
    width = "-y" if side == "r" else "+y"
    rail.dims([(s, v, "GUIDE_RAIL", None) + ((drv,) if drv else ()) for s, v, drv in [
        ("d0", 0.2, None), ("d1", 0.2, None), ("d2", 20, width), ("d3", 100, "+x"), ("d4", 20, "-z"),
        ("d5", 90, None), ("d6", 0, None), ("d7", 0, None), ("d8", 1, None), ("d9", 1, None),
        ("d13", 12.5 if side == "r" else 15, None), ("d14", 12.5 if side == "r" else 15, None),
        ("d15", 15 if side == "r" else 12.5, None), ("d16", 15 if side == "r" else 12.5, None),
        ("d21", 12.5, None), ("d22", 15, None),
        ("d26", 6, None), ("d27", 12.5 if side == "r" else 15, None), ("d28", 15 if side == "r" else 12.5, None),
        ("d31", 12.5 if side == "r" else 15, None), ("d32", 15 if side == "r" else 12.5, None),
        ("d36", 3, None), ("d37", 3, None), ("d39", 2, None), ("d42", 2, None)]])
    # Its screws down through it, each head sunk 1 in a counterbore of its top (d45 across
    # the hole, d46 the counterbore, d47 its depth: the rail assembly keeps them the
    # screw's), and its dowel pins (d26 across) through it into the plate below. Along the
    # rail from its front: screw 1 a1 from the front, screw 2 a2 from the back, screw 3 (a
    # third, d0 0.3) in the middle, moved along by as much as a3 differs from a1 (the
    # catalogue gives a1, a2 and a3 alike, and keeps the middle clear of the dowel pins);
    # dowel pin 1 e1 on from screw 1 towards the middle, dowel pin 2 e2 on from screw 2;
    # across, each b or f out from the rail's inner face (the one against the body), which
    # the catalogue keeps clear of the step. The left rail takes X and Y on each other's
    # symbols.
    if side == "r":
        x1, y1, x2, y2, e1, f1, e2, f2 = "d15", "d13", "d16", "d14", "d28", "d27", "d32", "d31"
    else:
        x1, y1, x2, y2, e1, f1, e2, f2 = "d13", "d15", "d14", "d16", "d27", "d28", "d31", "d32"
    screws = [(x1, y1), ("d3 - " + x2, y2), ("d3 / 2 + d22 - %s" % x1, "d21")]
    dowels = [("%s + %s" % (x1, e1), f1), ("d3 - %s - %s" % (x2, e2), f2)]
    rail.dims([("d45", 9, "GUIDE_RAIL"), ("d46", 14, "GUIDE_RAIL"), ("d47", 9, "GUIDE_RAIL")])
    rail.feature("hole", "SCREW_HOLE")["solid"] = {
        "kind": "hole", "at": [[x, "%d * %s" % (sign, y), 0] for x, y in screws], "count": "round(d0 * 10)",
        "direction": [0, 0, -1], "diameter": "d45", "form": "counterbored", "counterbore_diameter": "d46",
        "counterbore_depth": "d47"}
    rail.feature("hole", "DOWEL_HOLE")["solid"] = {
        "kind": "hole", "at": [[x, "%d * %s" % (sign, y), 0] for x, y in dowels], "count": "if(d1 > 0.1, 2, 0)",
        "direction": [0, 0, -1], "diameter": "d26"}
    rail_asm = Model("guiderail_" + side, "assembly", "Guide_Rail")
    for fid, (datum, origin, normal) in zip((1, 3, 5), planes):
        rail_asm.plane(datum, origin, normal, fid=fid)
    prefix_csys(rail_asm, "ASM_DEF_CSYS")
    cut_quilt(rail_asm)
    # The screw model in each screw hole (the third only for three screws), the dowel pin
    # model in each dowel hole while the rail has dowel pins.
    members = [(20, "guiderail_%s.prt" % side, None), (21, "screw_gr%s.prt" % side, None),
               (22, "dowelpin_gr%s.prt" % side, "d1:20 > 0.1"), (23, "screw_gr%s.prt" % side, None),
               (24, "screw_gr%s.prt" % side, "d0:20 > 0.25"), (25, "dowelpin_gr%s.prt" % side, "d1:20 > 0.1")]
    for fid, model, when in members:
        f = rail_asm.component(fid, model)
        if fid == 20:
            f["component"]["constraints"] = [{"type": "default"}]
        if when:
            f["component"]["when"] = when
            if fid == 24:  # the template's rail has two screws
                f["status"] = "program_suppressed"
    rail_asm.dimensions.append({"symbol": "d60", "value": -9.0, "feature": "CUT_QUILT", "reldriven": True})
    rail_asm.relations += ["d60 = -(d0:21 + 1)", "d45:20 = d2:21 + 1", "d46:20 = d4:21 + 1", "d47:20 = d0:21 + 1"]
    # The planes square to x and y: the right rail's SIDE (-x) and FRONT (-y), the left
    # one's FRONT (-x) and SIDE (+y); an offset counts along the assembly plane's normal.
    along_plane, across_plane = ("SIDE", "FRONT") if side == "r" else ("FRONT", "SIDE")
    for n, (fid, (x, y), top) in enumerate([(21, screws[0], "DTM1"), (23, screws[1], "DTM1"),
                                             (24, screws[2], "DTM1"), (22, dowels[0], "TOP"),
                                             (25, dowels[1], "TOP")]):
        at_x, at_y = "d%d" % (64 + 2 * n), "d%d" % (65 + 2 * n)
        for symbol in (at_x, at_y):
            rail_asm.dimensions.append({"symbol": symbol, "value": 0.0, "feature": "CUT_QUILT", "reldriven": True})
        rail_asm.relations += ["%s = -(%s)" % (at_x, re.sub(r"(d\d+)", r"\1:20", x)),
                               "%s = %s" % (at_y, re.sub(r"(d\d+)", r"\1:20", y))]
        constrained(rail_asm, fid, [("align_offset", "TOP", top, "d60" if top == "DTM1" else 0),
                                    ("mate_offset", along_plane, "RIGHT", at_x),
                                    ("mate_offset" if side == "r" else "align_offset", across_plane, "FRONT", at_y)])
    rail_asm.box = {"min": vec(lo), "max": vec(hi)}
    dowel = simple_part("dowelpin_gr" + side, "Dowel_Pin", (-3, -3, -30), (3, 3, 0), [("d0", 6), ("d1", 30)],
                        axes=["A_1"])
    # Its bore in the rail and the plate under it is H7 (ISO 286): the seat's quilt, which closes
    # the dowel off at its own size, cuts the plate's with it.
    dowel.find("BODY")["solid"] = {"kind": "cylinder", "base": [0, 0, "-d1"], "axis": [0, 0, 1], "diameter": "d0",
                                   "length": "d1", "fit": "H7"}
    return [rail, rail_asm, screw_by_position("screw_gr" + side, 12), dowel]


def angular_pin():
    """The angular pin (agp_pin.prt)."""
    # The angular pin (TOP, the axis A_1 and FRONT it is assembled by; its diameter "Dia";
    # the cut quilts of the holder's seat and of its way through the mold).
    # The pin runs along its z axis, A_1, from where it crosses the slider's DTM2 (its TOP):
    # its height d4 up into the A plate, 25 down into the slider; the slider turns it to its
    # angle.
    pin = Model("agp_pin", "part", "AGP_Pin")
    pin.plane("TOP", ORIGIN, Z, fid=1)
    pin.axis("A_1", ORIGIN, Z, fid=3)
    pin.plane("FRONT", ORIGIN, (0, -1, 0), fid=5)
    prefix_csys(pin, "CS0")
    pin.param("SHOULDER", True, "boolean")
    pin.param("SCREW_HOLE", False, "boolean")
    # Round: Dia across, 25 below its TOP and d4 above.
    pin.solid("PIN", (-8, -8, -25), (8, 8, 40))["solid"] = {"kind": "cylinder", "base": [0, 0, -25], "axis": [0, 0, 1],
                                                            "diameter": "Dia", "length": "d4 + 25"}
    cut_quilt(pin, "CUT_QUILT1")
    cut_quilt(pin, "CUT_QUILT2")
    pin.dims([("d0", 0.1, "PIN"), ("d2", 15, "PIN", "angular"), ("d4", 40, "PIN", None, "+z"), ("d7", 14.5, "PIN"),
              ("Dia", 16, "PIN", "diameter", "xy")])

    return pin


def angular_pin_holder_models():
    """The angular pin holder's part and assembly, and its two screws."""
    # The angular pin holder: the assembly (TOP, the point APNT0 and FRONT it is assembled
    # by) with the holder and its two screws; the holder stands on the parting plane about
    # the pin, in the A plate.
    holder = Model("agp_holder", "part", "AGP_Holder")
    prefix_csys(holder, "CS0")
    for name, value in [("AGP_TYPE", "Z"), ("LOCK", "YES"), ("TYPE", "A")]:
        holder.param(name, value)
    holder.solid("AGP_HOLDER", (-25, -20, 0), (25, 20, 30))
    # Its outline: d3 along the slide by d2 across, d4 high, its four upright corners chamfered
    # by C1 to C4 (d21 to d24, at -x-y, +x-y, +x+y, -x+y; none larger than half a side).
    corners = [("-", "-", "d21"), ("+", "-", "d22"), ("+", "+", "d23"), ("-", "+", "d24")]
    outline = []
    for k, (sx, sy, c) in enumerate(corners):
        c = "min(max(%s, 0), d3 / 2, d2 / 2)" % c
        x, y = "%sd3 / 2" % ("-" if sx == "-" else ""), "%sd2 / 2" % ("-" if sy == "-" else "")
        x_in = "%s %s %s" % (x, "+" if sx == "-" else "-", c)
        y_in = "%s %s %s" % (y, "+" if sy == "-" else "-", c)
        # Counter-clockwise: the corner's point on the side coming in, then on the side going out.
        outline += [[x, y_in], [x_in, y]] if k % 2 == 0 else [[x_in, y], [x, y_in]]
    holder.find("AGP_HOLDER")["solid"] = {"kind": "extrusion", "origin": ORIGIN, "profile": "polygon",
                                          "points": outline, "height": "d4"}
    # The pin's bore (d12, the pin's diameter: the holder grips it) up the pin's lean d10
    # through the middle of the bottom face, drilled from 10 below it along the pin.
    holder.feature("hole", "AGP_BORE", fid=PLATE_HOLE_IDS)["solid"] = {
        "kind": "hole", "at": [["10 * sin(d10)", 0, "-10 * cos(d10)"]], "direction": ["-sin(d10)", 0, "cos(d10)"],
        "diameter": "d12"}
    holder.dims([(s, v, "AGP_HOLDER", k) + ((drv,) if drv else ()) for s, v, k, drv in [
        ("d1", 0.2, "", None), ("d2", 40, "", "y"), ("d3", 50, "", "x"), ("d4", 30, "", "+z"), ("d5", 10, "", None),
        ("d6", 10, "angular", None), ("d7", 10, "angular", None), ("d9", 25, "", None), ("d10", 15, "angular", None),
        ("d12", 16, "diameter", None), ("d15", 17, "angular", None), ("d16", 20, "", None)] +
        [(s, v, "", None) for s, v in [
            ("d17", 0), ("d18", 0), ("d19", 0), ("d20", 0), ("d21", 1), ("d22", 1), ("d23", 1), ("d24", 1), ("d28", 8),
            ("d30", 8), ("d31", 8), ("d32", 8), ("d33", 8), ("d41", 8), ("d42", 8), ("d43", 8), ("d44", 8), ("d50", 1),
            ("d51", 1), ("d52", 1), ("d53", 1)]]])
    # Its screws go up from the parting face through the holder into the plate it sits in, their
    # heads sunk in counterbores of its lower face: d1 tenths the count, hole k d30/d32/d43/d41
    # from the end and d31/d33/d44/d42 from the middle across; the first two across a diagonal,
    # the third and fourth (four screws) across the other one. M d28.
    holes = [("d3 / 2 - d30", "-d31"), ("d32 - d3 / 2", "d33"), ("d3 / 2 - d43", "d44"), ("d41 - d3 / 2", "-d42")]
    holder.feature("hole", "SCREW_HOLES")["solid"] = {
        "kind": "hole", "at": [[x, y, 0] for x, y in holes],
        "count": "round(d1 * 10)", "direction": [0, 0, 1], "diameter": "d28 + 1", "form": "counterbored",
        "counterbore_diameter": "1.5 * d28 + 2", "counterbore_depth": "d28 + 2"}
    holder_asm = Model("agp_holder", "assembly", "AGP_Holder")
    holder_asm.plane("TOP", ORIGIN, Z, fid=1)
    holder_asm.feature("datum_point", "APNT0", 3, [{"type": "point", "name": "APNT0", "origin": [0, 0, 0]}])
    holder_asm.plane("FRONT", ORIGIN, (0, -1, 0), fid=5)
    prefix_csys(holder_asm, "ASM_DEF_CSYS")
    holder_asm.plane("RIGHT", ORIGIN, X)
    cut_quilt(holder_asm)
    # The first two holes take the first screw model, the third and fourth the second one (its
    # length reaches through the locking section), there only while the holder has four.
    for fid, model in [(20, "agp_holder.prt"), (21, "screw_agph.prt"), (22, "screw_agph.prt"),
                       (23, "screw_agph1.prt"), (24, "screw_agph1.prt")]:
        f = holder_asm.component(fid, model)
        if fid == 20:
            f["component"]["constraints"] = [{"type": "default"}]
        if fid > 22:
            f["component"]["when"] = "d1:20 > 0.25"
            f["status"] = "program_suppressed"  # the template's holder has two screws
    # Each screw in its hole, head down, its head's bearing face 1 under the counterbore's
    # floor (its head M high, the counterbore M + 2 deep).
    for n, (x, y) in enumerate(holes):
        fid = 21 + n
        along = re.sub(r"(d\d+)", r"\1:20", x)
        across = re.sub(r"(d\d+)", r"\1:20", y)
        down, side, front = ("d%d" % (60 + 3 * n + k) for k in range(3))
        for symbol in (down, side, front):
            holder_asm.dimensions.append({"symbol": symbol, "value": 0.0, "feature": "CUT_QUILT", "reldriven": True})
        holder_asm.relations += ["%s = d0:%d + 1" % (down, fid), "%s = %s" % (side, along),
                                 "%s = -(%s)" % (front, across)]
        constrained(holder_asm, fid, [("mate_offset", "TOP", "DTM1", down), ("align_offset", "RIGHT", "RIGHT", side),
                                      ("align_offset", "FRONT", "FRONT", front)])
    holder_asm.box = {"min": [-25, -20, 0], "max": [25, 20, 30]}
    return [holder, holder_asm, screw_by_position("screw_agph", 12), screw_by_position("screw_agph1", 12)]


def slider_models():
    """The type A slider: the slider assembly (its body at component 48, its rails, two
    angular pins and its locking block (144) as the template's members, the accessory values
    on features 1 and 3, the member ids and PARTPREFIX on 7, STROKE and the adjustment plate
    height d11 among its dimensions) and every member the build retrieves: the locking block,
    the guide rails with their screws and dowel pins, the angular pin and its holder with two
    screws, each with the datums it is assembled by, the symbols and positions the build sets
    and its cut quilts; and the wear plate. The slider's frame is the one above: its BOTTOM
    square to z, ADTM2 (the frame's x = 0) to x and SIDE to y, so that the accessory placers'
    picked x and y stand along the slide and across it."""
    shape = SliderShape()
    models = [slider_body(shape), slider_assembly(shape)]
    models += lock_block_models()
    for side, planes in GUIDE_RAIL_SIDES:
        models += guide_rail_models(side, planes)
    models += [angular_pin()] + angular_pin_holder_models()
    # The wear plate of the wear plate placer with cap screws, and the adjustment plate with
    # flat screws.
    models += [accessory_plate("wear_plate", "Wear Plate"), wear_plate_assembly("screw.prt"),
               accessory_plate("sap", "SAP", flat=True), sap_assembly("flat_screw.prt")]
    return models


# ---------------------------------------------------------------------------
# component_model\slider\ and component_model\balance_plt\: the templates of the slider
# accessory placers.
# ---------------------------------------------------------------------------

# The plates of the slider (wear plates, adjustment plates): every symbol the placers set and
# the wear plate redefinition reads, by symbol: d0 the catalogue file's line 4 / 10, d1 the thickness,
# d2 the direction (90 lengthwise, 0 crosswise), d3 W, d4 L, d5-d8 the corner codes (0 sharp,
# 0.1 radius relief, 0.2 lug), d9-d12 the corner radii, d14-d35 the screw holes (their offsets
# a: d17, d22, d27, d33; b: d16, d23, d28, d32; the counterbore depth d14 and diameter d15,
# the clearance hole d19; a countersunk hole's angle d20, d25, d30, d35), d37 R1, d42 R2. The
# plate hangs below its top face (TOP of its assembly, the side it is assembled by) by its
# thickness d1, its length d4 along x (lengthwise: along the slide) and its width d3 across,
# both centred.
ACCESSORY_PLATE_DIMS = [
    ("d0", 1.5), ("d1", 5, None, "-z"), ("d2", 90, "angular"), ("d3", 40, None, "y"), ("d4", 60, None, "x"), ("d5", 0), ("d6", 0), ("d7", 0), ("d8", 0),
    ("d9", 1), ("d10", 1), ("d11", 1), ("d12", 1), ("d14", 6), ("d15", 11), ("d16", 10), ("d17", 8), ("d19", 6.6),
    ("d20", 90, "angular"), ("d22", 8), ("d23", 10), ("d25", 90, "angular"), ("d27", 8), ("d28", 10),
    ("d30", 90, "angular"), ("d32", 10), ("d33", 8), ("d35", 90, "angular"), ("d37", 6), ("d42", 6),
]


# A plate's screw holes, each at its own offsets: a (d17, d22, d27, d33) in from the side
# across the width, b (d16, d23, d28, d32) in from the end along the length, as the wear
# plate redefinition's picture numbers them: 1 at +x +y, 2 at -x +y, 3 at +x -y, 4 at -x -y.
# Listed 1, 4, 2, 3: two screws (d0 0.2) take the first two, across a diagonal, four screws
# all four.
SAP_HOLES = [["d4 / 2 - d16", "d3 / 2 - d17", 0], ["d32 - d4 / 2", "d33 - d3 / 2", 0],
             ["d23 - d4 / 2", "d3 / 2 - d22", 0], ["d4 / 2 - d28", "d27 - d3 / 2", 0]]


def accessory_plate(name, description, flat=False):
    m = Model(name, "part", description)
    m.csys("CS0", fid=7, params=[parameter("PARTPREFIX", "")])
    m.solid("PLATE", (-30, -20, -5), (30, 20, 0))
    m.dims([(r[0], r[1], "PLATE") + r[2:] for r in ACCESSORY_PLATE_DIMS])
    if name in ("sap", "wear_plate"):
        m.find("PLATE")["solid"] = {"kind": "block"}
        # Through its thickness from its outer face (a wear plate's lower face, its screws going
        # up into the slider), counterbored: for cap screws d19 through,
        # d15 by d14 deep; for flat ones d15 through, the countersink's d20 as deep as a 90
        # degree countersink of that size reaches and 0.5 more (the head's outline is a
        # cylinder).
        holes = {"kind": "hole", "at": SAP_HOLES, "count": "round(d0 * 10)", "direction": [0, 0, -1],
                 "form": "counterbored"}
        holes.update({"diameter": "d15", "counterbore_diameter": "d20", "counterbore_depth": "(d20 - d15) / 2 + 0.5"}
                     if flat else {"diameter": "d19", "counterbore_diameter": "d15", "counterbore_depth": "d14"})
        if name == "wear_plate":
            holes.update({"at": [[x, y, "-d1"] for x, y, _ in SAP_HOLES], "direction": [0, 0, 1]})
        m.feature("hole", "SCREW_HOLES")["solid"] = holes
    return m


def plate_assembly(name, description, plate):
    """A plate assembly: TOP (its upper face, up), SIDE (square to its length, at its middle)
    and FRONT (square to its width, facing -y), the datums the wear plate is assembled by:
    mated with the slider's BOTTOM, aligned with ADTM2 at the picked x and mated with SIDE at
    the picked y; its cut quilt; the plate the placer prepared, by the name it carries while
    it places."""
    m = Model(name, "assembly", description)
    for fid, (datum, origin, normal) in zip((1, 3, 5), [("TOP", ORIGIN, Z), ("SIDE", ORIGIN, X),
                                                        ("FRONT", ORIGIN, (0, -1, 0))]):
        m.plane(datum, origin, normal, fid=fid)
    m.csys("ASM_DEF_CSYS", fid=7, params=[parameter("PARTPREFIX", "")])
    m.feature("datum_quilt", "CUT_QUILT", items=[{"type": "quilt", "name": "CUT_QUILT"}])
    m.component(20, plate)["component"]["constraints"] = [{"type": "default"}]
    m.box = {"min": [-30, -20, -5], "max": [30, 20, 0]}
    return m


def wear_plate_assembly(screw):
    """The wear plate assembly: the plate hangs from the slider's bottom into the slider's
    seat, its screws going from its free lower face, the one that runs on the B plate, up
    through it into the slider body. Its direction (the plate's d2: 90 lengthwise, its length
    along the slide; 0 crosswise) turns the plate and its screws about the assembly's axis."""
    m = sap_assembly(screw, "wear_plate", "Wear Plate", under=True)
    m.axis("PLATE_AXIS")
    m.dimensions.append({"symbol": "d50", "value": 0.0, "feature": "PLATE_AXIS", "kind": "angular",
                         "reldriven": True,
                         "drives": {"turn": [], "components": [20] + list(SAP_SCREW_IDS), "about": "PLATE_AXIS"}})
    m.relations.append("d50 = if(d2:20 > 1, 0, 90)")
    return m


# The screws of a plate assembly, one in each hole of SAP_HOLES, in its order. The third and
# fourth stand while the plate has four holes.
SAP_SCREW_IDS = (21, 22, 23, 24)


def sap_assembly(screw, name="sap", description="SAP", under=False):
    """The adjustment plate assembly: the plate under its outer face (TOP) and a screw in each
    of its holes (two or four, as the plate's d0 says), from the plate into the part behind
    it; a cap screw's head sunk by the counterbore's depth less its height, a flat screw's
    flush. Relations keep the screws in the holes of the plate's size. `under`: the plate is
    held by its other face (TOP), its screws coming up from its lower face into the part
    above it."""
    m = plate_assembly(name, description, name + ".prt")
    sink = "0" if screw.startswith("flat") else "d14:20 - d0:{fid}"
    if under:
        sink = "d1:20 - (%s)" % sink
    # FRONT faces -y, so a mate's offset along it goes the other way.
    for n, (fid, (along, across, _)) in enumerate(zip(SAP_SCREW_IDS, SAP_HOLES)):
        f = m.component(fid, screw)
        if n >= 2:
            f["component"]["when"] = "round(d0:20 * 10) > 2.5"
        down, side, front = ("d%d" % (60 + 3 * n + k) for k in range(3))
        for symbol in (down, side, front):
            m.dimensions.append({"symbol": symbol, "value": 0.0, "feature": "CUT_QUILT", "reldriven": True})
        m.relations += ["%s = -(%s)" % (down, sink.format(fid=fid)),
                        "%s = %s" % (side, re.sub(r"\b(d\d+)\b", r"\1:20", along)),
                        "%s = -(%s)" % (front, re.sub(r"\b(d\d+)\b", r"\1:20", across))]
        constrained(m, fid, [("mate_offset" if under else "align_offset", "TOP", "DTM1", down),
                             ("align_offset", "SIDE", "RIGHT", side),
                             ("align_offset" if under else "mate_offset", "FRONT", "FRONT", front)])
    return m


# The center rail, set by position: 0 W, 1 and 2 the height and the step (the file's lines 3, 4),
# 3 L, 4 and 7 the back corner's code and radius, 5 and 6 the front corner's, 9 to 12 and 15
# the screw holes (the file's lines 6, 9, 10, 11, 5), 17 and 18 the relief radius (line 12), 19 and
# 21 the lug (line 13); 8, 13, 14, 16 and 20 are the template's own. The rail runs back along
# -x from its origin, its top under the slider's bottom, W centred across y, its height down.
# Its screws hold it to the slider: three, d10, d11 and d12 from its front end and d9 from its
# right side, each from its free lower face up through a counterbored hole (d45 across, the
# counterbore d46 by d47: the rail assembly keeps them its screw's) into the slider body.
CENTER_RAIL_DIMS = [20, 10, 3, 100, 0, 0, 1, 1, 0.5, 15, 30, 70, 8, 1, 1, 6, 90, 5, 5, 4, 0.5, 4]
CENTER_RAIL_SCREWS = ((21, "d10"), (22, "d11"), (23, "d12"))


def center_rail_models():
    rail = Model("center_rail", "part", "Center_Rail")
    rail.csys("CS0", fid=7, params=[parameter("PARTPREFIX", "")])
    rail.param("STORE", " ").param("DRW", "2")
    rail.solid("RAIL", (-100, -10, -10), (0, 10, 0))
    drives = {0: "y", 1: "-z", 3: "-x"}
    rail.dims([("d%d" % n, v, "RAIL", "angular" if n == 16 else None) + ((drives[n],) if n in drives else ())
               for n, v in enumerate(CENTER_RAIL_DIMS)])
    rail.find("RAIL")["solid"] = {"kind": "block"}
    rail.dims([("d45", 6.6, "RAIL"), ("d46", 11, "RAIL"), ("d47", 7, "RAIL")])
    rail.feature("hole", "SCREW_HOLES")["solid"] = {
        "kind": "hole", "at": [["-" + at, "d9 - d0 / 2", "-d1"] for _, at in CENTER_RAIL_SCREWS],
        "direction": [0, 0, 1], "diameter": "d45", "form": "counterbored", "counterbore_diameter": "d46",
        "counterbore_depth": "d47"}
    asm = Model("center_rail", "assembly", "Center_Rail")
    for fid, (datum, origin, normal) in zip((1, 3, 5), [("TOP", ORIGIN, Z), ("SIDE", ORIGIN, Y), ("FRONT", ORIGIN, X)]):
        asm.plane(datum, origin, normal, fid=fid)
    asm.csys("ASM_DEF_CSYS", fid=7, params=[parameter("PARTPREFIX", "")])
    asm.feature("datum_quilt", "CUT_QUILT", items=[{"type": "quilt", "name": "CUT_QUILT"}])
    asm.component(20, "center_rail.prt")["component"]["constraints"] = [{"type": "default"}]
    # The rail's screws, head down, each head's outer end 1 above the rail's lower face (the
    # counterbore its head and 1 deep), their shanks up into the slider.
    asm.relations += ["d45:20 = d2:21 + 0.6", "d46:20 = d4:21 + 1", "d47:20 = d0:21 + 1"]
    for n, (fid, along) in enumerate(CENTER_RAIL_SCREWS):
        asm.component(fid, "screw.prt")
        down, side, across = ("d%d" % (60 + 3 * n + k) for k in range(3))
        for symbol in (down, side, across):
            asm.dimensions.append({"symbol": symbol, "value": 0.0, "feature": "CUT_QUILT", "reldriven": True})
        asm.relations += ["%s = 1 - d1:20" % down, "%s = -%s:20" % (side, along), "%s = d9:20 - d0:20 / 2" % across]
        constrained(asm, fid, [("mate_offset", "TOP", "DTM1", down), ("align_offset", "FRONT", "RIGHT", side),
                               ("mate_offset", "SIDE", "FRONT", across)])
    asm.box = {"min": [-100, -10, -10], "max": [0, 10, 0]}
    return [rail, asm]


# The balance plate, set by position: 0 W, 1 L, 2 the thickness, 3 and 4 the screw holes'
# pitch and offset (the file's lines 1 to 5), 5 the counterbore diameter, 6 the clearance hole,
# 7 the counterbore depth (screw data values 7, 6 and 8), 8 the template's chamfer, 9 and 10
# the file's lines 6 and 7 (the pocket's clearance and depth). It stands on the core's parting
# plane, sunk into the B plate.
BALANCE_PLATE_DIMS = [30, 60, 20, 30, 10, 11, 6.6, 6, 1, 0.5, 10]
BALANCE_SCREW_AT = (0, 15, 0)  # where the plate's screw stands, its head's top on the plate's top


def balance_plate_models():
    plate = Model("balance_plate", "part", "Balance_Plate")
    plate.csys("CS0", fid=7, params=[parameter("PARTPREFIX", "")])
    # Its top is the face it is placed on (the parting face round the core insert), no higher:
    # its width (d0) and length (d1) centred, its thickness (d2) down into its pocket.
    plate.solid("PLATE", (-15, -30, -20), (15, 30, 0))
    drives = {0: "x", 1: "y", 2: "-z"}
    plate.dims([("d%d" % n, v, "PLATE") + ((None, drives[n]) if n in drives else ())
                for n, v in enumerate(BALANCE_PLATE_DIMS)])
    # The hole of its screw (the assembly's, BALANCE_SCREW_AT), down from its top: the clearance
    # hole d6 through, the head in a counterbore d5 by d7.
    plate.find("PLATE")["solid"] = {"kind": "block"}
    plate.feature("hole", "SCREW_HOLE")["solid"] = {
        "kind": "hole", "at": [list(BALANCE_SCREW_AT)], "direction": [0, 0, -1], "diameter": "d6",
        "form": "counterbored", "counterbore_diameter": "d5", "counterbore_depth": "d7"}
    asm = Model("balance_plate", "assembly", "Balance_Plate")
    for fid, (datum, origin, normal) in zip((1, 3, 5), [("TOP", ORIGIN, Z), ("FRONT", ORIGIN, Y), ("SIDE", ORIGIN, X)]):
        asm.plane(datum, origin, normal, fid=fid)
    asm.csys("ASM_DEF_CSYS", fid=7, params=[parameter("PARTPREFIX", "")])
    asm.component(20, "balance_plate.prt")["component"]["constraints"] = [{"type": "default"}]
    asm.component(21, "screw_balance.prt", BALANCE_SCREW_AT)
    asm.box = {"min": [-15, -30, -20], "max": [15, 30, 0]}
    # The balance plate's screw is the slider accessories' cap screw under another name:
    # sized by position, it gives the same screw (dimensions and ORD_NUMBER) as screw.prt.
    screw = screw_model("screw_balance", "Screw", CAP_SCREW_DIMS, CAP_SCREW_RELATIONS, CAP_SCREW_LAST, ["ORD_NUMBER"])
    return [plate, asm, screw]


def accessory_folders():
    """The folders of the accessory templates and their models. The placers take the
    adjustment plate with cap screws and the wear plate with flat screws from
    component_model\\slider\\sap\\ (the other two variants stand in slider_type_A)."""
    return [(("slider", "sap"), [accessory_plate("sap", "SAP"), sap_assembly("screw.prt"),
                                 accessory_plate("wear_plate", "Wear Plate", flat=True),
                                 wear_plate_assembly("flat_screw.prt")]),
            (("slider", "CenterRail"), center_rail_models()),
            (("balance_plt",), balance_plate_models())]


# The meanings of the symbols the slider build, the slider dialog and the accessory placers
# name (the add-in's table, slider/slider_symbols.h), by the model's file name; the wear and
# adjustment plates share theirs in both folders. name_slider_symbols gives them to the models
# once they are built.
ACCESSORY_PLATE_SYMBOLS = (
    [("d0", "screw count"), ("d1", "thickness"), ("d2", "direction"), ("d3", "width"), ("d4", "length")] +
    [("d%d" % (5 + i), "corner %d code" % (i + 1)) for i in range(4)] +
    [("d%d" % (9 + i), "corner %d radius" % (i + 1)) for i in range(4)] +
    [("d14", "counterbore depth"), ("d15", "seat"), ("d16", "hole 1 b"), ("d17", "hole 1 a"), ("d19", "cap screw hole"),
     ("d20", "countersink 1"), ("d22", "hole 2 a"), ("d23", "hole 2 b"), ("d25", "countersink 2"), ("d27", "hole 3 a"),
     ("d28", "hole 3 b"), ("d30", "countersink 3"), ("d32", "hole 4 b"), ("d33", "hole 4 a"), ("d35", "countersink 4"),
     ("d37", "R1"), ("d42", "R2")])
# The guide rails' symbols but for screws 1 and 2 and the dowel pins, whose x (along the rail)
# and y (out from its inner face) the left rail takes on each other's symbols.
GUIDE_RAIL_SYMBOLS = [("d0", "screw count"), ("d1", "dowel pins"), ("d2", "width"), ("d3", "length"), ("d4", "height"),
                      ("d5", "bottom angle"), ("d6", "front clearance"), ("d7", "back clearance"),
                      ("d8", "front radius"), ("d9", "back radius"), ("d21", "screw 3 y"), ("d22", "screw 3 x"),
                      ("d26", "dowel diameter"), ("d36", "R1"), ("d37", "R1"), ("d39", "R2"), ("d42", "R2")]
SLIDER_SYMBOLS = {
    "slider_typ_a.asm": [("d11", "adjustment plate height"), ("STROKE", "stroke"), ("d13", "adjustment plate side"),
                         ("d32", "wear plates")],
    "slider_typ_a.prt": [("d0", "pin count"), ("d2", "width"), ("d3", "length"), ("d4", "height"),
                         ("d5", "flange height"), ("d6", "bottom angle"), ("d7", "right wing"), ("d8", "right wing top"),
                         ("d9", "left wing"), ("d10", "left wing top"), ("d11", "taper location"),
                         ("d12", "flat height"), ("d14", "taper angle"), ("d15", "adjustment plate recess"),
                         ("d18", "side angle"), ("d20", "first pin"), ("d21", "pin location"), ("d22", "pin distance"),
                         ("p23", "pin points"), ("d26", "pin angle"), ("d28", "pin hole"), ("d42", "stroke"),
                         ("d45", "pin diameter"), ("d46", "second quilt low"), ("d47", "second quilt high")],
    "agp_pin.prt": [("d0", "shoulder"), ("d2", "angle"), ("d4", "height"), ("d7", "stroke"), ("Dia", "diameter")],
    "lockblock.prt": [("d0", "type"), ("d3", "length"), ("d4", "width"), ("d5", "H1"), ("d6", "H2"),
                      ("d7", "locking angle"), ("d8", "adjustment plate recess"), ("d11", "angle"), ("d12", "angle 1"),
                      ("d14", "A"), ("d15", "B"), ("d16", "H"), ("d17", "screw spacing"), ("p18", "screw count"),
                      ("d26", "W1 step"), ("d27", "angle 1 back"), ("d29", "F step"), ("d32", "J"),
                      ("d33", "angle complement"), ("d34", "K"), ("d39", "screw size"), ("d42", "screw depth"),
                      ("d47", "thread size")] +
                     [("d%d" % n, "C%d" % c) for n, c in [(57, 1), (58, 2), (59, 3), (60, 4), (61, 1), (62, 2), (63, 3),
                                                          (64, 4), (68, 3), (69, 4), (71, 3), (72, 4), (74, 1), (75, 2),
                                                          (76, 1), (77, 2)]],
    "agp_holder.prt": [("d1", "screw count"), ("d2", "width"), ("d3", "length"), ("d4", "height"), ("d5", "H1"),
                       ("d6", "angle 1"), ("d7", "angle 2"), ("d9", "E"), ("d10", "pin angle"), ("d12", "pin diameter"),
                       ("d15", "locking angle"), ("d16", "F")] +
                      [("d%d" % (17 + i), "C%d large" % (i + 1)) for i in range(4)] +
                      [("d%d" % (21 + i), "C%d" % (i + 1)) for i in range(4)] +
                      [("d28", "screw size"), ("d30", "A1"), ("d31", "B1"), ("d32", "A2"), ("d33", "B2"), ("d41", "A4"),
                       ("d42", "B4"), ("d43", "A3"), ("d44", "B3")] +
                      [("d%d" % (50 + i), "C%d" % (i + 1)) for i in range(4)],
    "guiderail_r.prt": GUIDE_RAIL_SYMBOLS + [("d13", "screw 1 y"), ("d14", "screw 2 y"), ("d15", "screw 1 x"),
                                             ("d16", "screw 2 x"), ("d27", "dowel 1 y"), ("d28", "dowel 1 x"),
                                             ("d31", "dowel 2 y"), ("d32", "dowel 2 x")],
    "guiderail_l.prt": GUIDE_RAIL_SYMBOLS + [("d13", "screw 1 x"), ("d14", "screw 2 x"), ("d15", "screw 1 y"),
                                             ("d16", "screw 2 y"), ("d27", "dowel 1 x"), ("d28", "dowel 1 y"),
                                             ("d31", "dowel 2 x"), ("d32", "dowel 2 y")],
    "wear_plate.prt": ACCESSORY_PLATE_SYMBOLS,
    "sap.prt": ACCESSORY_PLATE_SYMBOLS,
    "balance_plate.prt": [("d2", "thickness")],
}


def name_slider_symbols(models):
    for m in models:
        if m.file_name in SLIDER_SYMBOLS:
            m.name_symbols(SLIDER_SYMBOLS[m.file_name])
    return models
