"""The top assembly and the models around it: the mold and mold-base assemblies, the injector
model, the workpiece, the eyebolts, springs and straps, the hosts later commands place into,
the drawings, every model of a customer folder (mold_model/<customer>/), and the parting
templates of mold_1/ and mold_2/.
"""

import make_moldbase_catalogue as catalogue
import springs
from templates_model import (NEG_Z, ORIGIN, X, Y, Z, Model, assembly, constrained, drive, driven_part, figure, num,
                             guarded_relations, parameter, part, simple_part, steel, string_params, vec)
from templates_plates import (CAVITY_PLATE_IDS, CAVITY_PLATES, CORE_PLATE_IDS, CORE_PLATES, L, PLATE, PLATES,
                             RP_DIAMETER, STOP_PIN, STRAP_SCREW, W, cavity_stack, core_stack, strap_screw_height,
                             strap_x)
from templates_cavity import (INSULATING_PLATE_T, LOCATING_RING, SPRUE_SCREW, cavity_asm, cavity_comp_asm,
                              cavity_plate_asm, locating_ring, ring_screw, screw_part, sprue_bush, sprue_sys_asm)
from templates_core import (B_PLATE_TOP_RELATION, GUIDE_ROD, GUIDE_ROD_LENGTH, GUIDE_ROD_THREAD, core_asm, core_comp_asm,
                            core_else_asm, core_plate_asm, lifter_asm, limit_pin, limit_pin_screw)
from templates_plate_models import plate_model, puller_past_relations
from templates_components import catalogue_spring
from templates_ejector import lifter_quilt
from templates_drawings import project_drawing_sheet


# ---------------------------------------------------------------------------
# The top assembly and the models around it.
# ---------------------------------------------------------------------------


def top_asm():
    m = assembly("aaa", "Top_Assembly")
    # What the title block of a drawing of the whole mold names it.
    m.param("PART_NAME", "模具总装")
    # The project's name and designer, for the title blocks of the drawings that show the top
    # assembly: the injector model carries them (every build writes them there).
    m.param("PROJECT", "")
    m.param("DESIGNER", "")
    m.relations += ["PROJECT = PROJECT:102", "DESIGNER = DESIGNER:102"]
    m.component(46, "cavity.asm")
    m.component(47, "core.asm")
    m.component(48, "slider.asm")
    m.component(49, "mold_comp.asm")
    m.component(100, "reference_part.asm")
    # The safety strap on the mold's -y end, a sixth of the width from its middle towards +x
    # (d110, from the mold components' half width), where the plates have its screws'
    # threaded holes (strap_screw_holes): clear of the eyebolts and latches on the side faces
    # and of the fittings the waterlines leave there; turned to face -y.
    m.component(101, "safety_strap.asm")["component"]["placement"] = {
        "origin": vec((strap_x(W), -L / 2, 0)), "x": [0, -1, 0], "y": [1, 0, 0], "z": [0, 0, 1]}
    m.dims([("d110", strap_x(W), "ASM_RIGHT")])
    m.relations.append("d110 = %s" % strap_x("(2 * d0:49)"))
    constrained(m, 101, [("align", "49:ADTM4", "MOUNT", None), ("align", "49:TOP", "TOP", None),
                         ("align_offset", "49:FRONT", "FRONT", "d110")])
    # Its screws at the heights of the A and B plates' threaded holes, read from the plates.
    m.relations += ["d10:101 = %s" % strap_screw_height("a_plate", ":46:41:50"),
                    "d11:101 = -(%s)" % strap_screw_height("b_plate", ":47:46:64")]
    # The machine's fixed platen against the mold's clamping face, its middle on the mold's axis.
    m.component(102, "injector_machine.prt", (0, 0, cavity_stack()["top_plate"] + INSULATING_PLATE_T))
    constrained(m, 102, [("mate", "46:CLAMP_FACE", "PLATEN_FACE", None), ("align", "46:side", "RIGHT", None),
                         ("align", "46:front", "TOP", None)])
    m.component(103, "workpiece.prt")
    # The datums later commands measure the core side from follow the stack the build writes
    # on the injector model: the ejector plate's upper face, the mold's bottom face and the
    # ejector retainer plate's upper face; until a build has written it, the template's stack.
    z = core_stack("common")
    ep, bottom, erp = -z["ep"], -(z["bottom_plate"] - PLATE["bottom_plate"][3]), -z["erp"]
    m.relations += [
        "d101:47 = num(H_EP:102, %s)" % num(ep),
        "d102:47 = num(H_BP:102, %s)" % num(bottom),
        "d101:47:54 = num(H_EP:102, %s)" % num(ep),
        # core_else's ejector side: the retainer plate's upper face and thickness, the bottom
        # clamp plate's upper face, the lower face of the plate over the space blocks, and the
        # axes of the return pins (core_comp's d29 to d36).
        "d20:47:50 = num(H_EP:102, %s) - num(CLEARANCE_EP:102, 0) - num(THICKNESS_ERP:102, %s)" % (
            num(ep), num(ep - erp)),
        "d26:47:50 = num(THICKNESS_ERP:102, %s)" % num(ep - erp),
        "d21:47:50 = num(H_BP:102, %s) - num(THICKNESS_BP:102, %s)" % (num(bottom), num(PLATE["bottom_plate"][3])),
        "d31:47:50 = num(H_SB:102, %s)" % num(-z["space_block_r"]),
        "d22:47:50 = d29:47:48", "d23:47:50 = d30:47:48", "d24:47:50 = d33:47:48", "d25:47:50 = d34:47:48",
        "d50:47:50 = d31:47:48", "d51:47:50 = d32:47:48", "d52:47:50 = d35:47:48", "d53:47:50 = d36:47:48",
        "d30:47:50 = d10:47:48",
        # The return pins' diameter and number, which the core's relations place the ejector
        # space's own parts by.
        "RP_DIA:47:50 = num(DIA_RP:102, %s)" % figure(RP_DIAMETER), "RP_QTY:47:50 = num(QTY_RP:102, 4)",
    ]
    # The gate type the build writes on the injector model, for the cavity's sprue bushing.
    m.relations.append("GATE_TYPE:46 = MBTYPE:102")
    return m


def mold_comp_asm():
    """The interlock, screw and fitting host of the top assembly: TOP (the parting plane),
    ADTM1 to ADTM4 at the mold base's edges (d0 to d3, half the width and half the length,
    driving them), their normals out of the mold, and the centre planes an interlock is
    measured from along its edge: SIDE (square to y) for the edges ADTM1 and ADTM2 across
    the width, FRONT (square to x) for ADTM3 and ADTM4 across the length."""
    m = assembly("mold_comp", "Mold_Comp")
    m.plane("TOP", ORIGIN, Z)
    m.plane("SIDE", ORIGIN, Y)
    m.plane("FRONT", ORIGIN, X)
    edges = [("ADTM1", (W / 2, 0, 0), X, "d0", "+x"), ("ADTM2", (-W / 2, 0, 0), (-1, 0, 0), "d1", "-x"),
             ("ADTM3", (0, L / 2, 0), Y, "d2", "+y"), ("ADTM4", (0, -L / 2, 0), (0, -1, 0), "d3", "-y")]
    for name, at, normal, _, _ in edges:
        m.plane(name, at, normal)
    m.dims([(symbol, W / 2 if symbol in ("d0", "d1") else L / 2, name, None, drive(name, along))
            for name, _, _, symbol, along in edges])
    return m


def moldbase_asm(customer, fields):
    """The mold-base assembly: the record's parameter set on features 1, 3 and 5 (fields
    1-114, 115-236, 237-335), the project settings on 7, the offset on the machine (d0, d1),
    and the plate and component sub-assemblies, whose datums follow its regeneration."""
    run1 = [name for n, name, _ in fields if n <= 114]
    run2 = [name for n, name, _ in fields if 115 <= n <= 236]
    run3 = [name for n, name, _ in fields if n >= 237]
    m = Model("moldbase", "assembly", "MoldBase")
    m.param("PART_NAME", "模架")  # what the title block of its drawing names it
    for fid, name, normal, run in [(1, "ASM_RIGHT", X, run1), (3, "ASM_TOP", Y, run2), (5, "ASM_FRONT", Z, run3)]:
        m.plane(name, ORIGIN, normal, fid=fid)["parameters"] = string_params(run)
    m.csys("ASM_DEF_CSYS", fid=7,
           params=string_params(["PROJECT", "PARTPREFIX", "DESIGNER", "CUSTOMER"], {"CUSTOMER": customer}))
    # The mold base's offset on the injection machine (d0, d1 from MBOFFSET_X, MBOFFSET_Y).
    m.csys("MOLDBASE_CSYS")
    m.component(41, "cavity_plate.asm")
    m.component(42, "cavity_comp.asm")
    m.component(46, "core_plate.asm")
    m.component(48, "core_comp.asm")
    m.relations.append(B_PLATE_TOP_RELATION)
    # Puller bolt A's holes in the core side's plates follow the cushion plate on the cavity side.
    m.relations += puller_past_relations()
    m.relations += plate_supplier_relations()
    m.dims([("d0", 0, "MOLDBASE_CSYS"), ("d1", 0, "MOLDBASE_CSYS")])
    return m


def plate_supplier_relations():
    """Every plate of the mold base is bought from the record's plate supplier (MBSUPPLIER) until
    the designer names another in the bill of materials: a default relation for each plate, the
    template's by its component id, a plate the build adds by the id its side's assembly stores,
    each while the plate is there."""
    relations = []
    for side, plates, stored_ids in ((41, CAVITY_PLATES, CAVITY_PLATE_IDS), (46, CORE_PLATES, CORE_PLATE_IDS)):
        ids = [str(fid) for _, fid, stored in plates if not stored] + list(stored_ids)
        for plate in ids:
            target = "SUPPLIER:%d:%s" % (side, plate)
            relations += guarded_relations(target, ["DEFAULT %s = MBSUPPLIER" % target])
    return relations


# The symbols the injection machine dialog sets on the machine model, and their values for
# a machine of 1600 kN.
PLATEN_T = 60  # the injection machine's fixed platen, as thick as the template draws it
MACHINE_DIMENSIONS = [("d0", 0.5), ("d1", 0.0), ("d2", 25.0), ("d3", 0.0), ("d4", 680.0), ("d5", 680.0),
                      ("d10", 500.0), ("d11", 15.0), ("d12", 470.0), ("d13", 470.0), ("d16", 125.0),
                      ("d18", 30.0)]
for _g, _base in zip(range(2, 11), range(20, 56, 4)):
    MACHINE_DIMENSIONS += [("d%d" % _base, 25.0), ("d%d" % (_base + 1), 100.0), ("d%d" % (_base + 2), 100.0)]

# The injector model's parameters: the stack (feature 7, with PARTPREFIX) and the layout
# (feature 1).
INJECTOR_STACK = ["EJPLATE", "SPACEBLOCK", "SUPPORT_PLT", "THICKNESS_SB", "THICKNESS_ERP", "H_SB", "H_EP", "H_BP",
                  "THICKNESS_EP", "THICKNESS_BP", "POCKETDPB", "RP_DIA", "CLEARANCE_EP", "CUSTOMER"]
INJECTOR_LAYOUT = (["MBTYPE", "MBWIDTH", "MBLENGTH", "SBLAYOUT", "PROJECT", "DESIGNER", "DIA_GPIN"]
                   + ["GP%s%d" % (a, i) for i in range(1, 5) for a in "XY"]
                   + ["DIA_RP"] + ["RP%s%d" % (a, i) for i in range(1, 5) for a in "XY"]
                   + ["QTY_RP", "DIA_RP2", "RPX5", "RPY5", "RPX6", "RPY6", "DIA_SUPPORTPIN"]
                   + ["SPIN%s%d" % (a, i) for i in range(1, 5) for a in "XY"]
                   + ["POCKETX1", "POCKETX2", "POCKETY1", "POCKETY2"])
assert len(INJECTOR_STACK) == 14 and len(INJECTOR_LAYOUT) == 43


def injector_machine():
    m = Model("injector_machine", "part", "InjectorMachine")
    # It carries the machine's values and stands for its platen: no steel of the mold.
    m.param("REFERENCE_BODY", "YES")
    m.plane("RIGHT", ORIGIN, X, fid=1)["parameters"] = string_params(INJECTOR_LAYOUT)
    m.plane("TOP", ORIGIN, Y, fid=3)
    m.plane("FRONT", ORIGIN, Z, fid=5)
    m.csys("PRT_CSYS_DEF", fid=7, params=string_params(INJECTOR_STACK + ["PARTPREFIX"]))
    # The fixed platen the mold is clamped against: its face (PLATEN_FACE, toward the mold) at
    # the origin, PLATEN_T thick away from the mold (+z), the machine's platen width (d4) and
    # height (d5) across, and the hole of the locating ring (d16) through its middle.
    m.feature("protrusion", "PLATEN", fid=9)
    m.box = {"min": [-340, -340, 0], "max": [340, 340, PLATEN_T]}
    m.find("PLATEN")["solid"] = {"kind": "block"}
    m.feature("hole", "RING_HOLE")["solid"] = {"kind": "hole", "at": [[0, 0, PLATEN_T]], "direction": [0, 0, -1],
                                               "diameter": "d16"}
    m.plane("PLATEN_FACE", ORIGIN, NEG_Z)
    drives = {"d4": "x", "d5": "y"}
    for n, (symbol, value) in enumerate(MACHINE_DIMENSIONS):
        m.dimensions.append(dict({"id": 20 + n, "symbol": symbol, "value": value, "feature": 9},
                                 **({"drives": drives[symbol]} if symbol in drives else {})))
    return m


def workpiece():
    """The block the inserts are split from, standing where they stand, in the pockets of the A
    and B plates: d0 to d5 from the pocket's Y1, X1, X2, its depths in the B and the A plate,
    and Y2, which the build writes and which drive its faces (as the plates' pockets take
    them: X1 and Y1 on the +x and +y side, the A plate's depth up from the parting plane)."""
    m = part("workpiece", "Workpiece")
    # The stock the inserts are split from, where the inserts stand: no steel of the mold.
    m.param("REFERENCE_BODY", "YES")
    m.solid("WORKPIECE", (-80, -100, -30), (80, 100, 30))
    m.dims([("d0", 100, "WORKPIECE", None, "+y"), ("d1", 80, "WORKPIECE", None, "+x"),
            ("d2", 80, "WORKPIECE", None, "-x"), ("d3", 30, "WORKPIECE", None, "-z"),
            ("d4", 30, "WORKPIECE", None, "+z"), ("d5", 100, "WORKPIECE", None, "-y")])
    return m


def eyebolt(name):
    """An eyebolt: the commands set its first 12 dimensions by position from the eyebolt
    catalogue (the fifth is the template's own)."""
    m = part(name, "Eyebolt")
    m.axis("A_1", ORIGIN, X)
    # Its frame at the collar's seat on the plate's side face, the axis along x out of the
    # plate: the thread (d0 across, d3 long) into the plate, the collar (d1, d5 high) on the
    # face, and the eye, a ring of DIN 580's outer diameter (d7) about its bore (d2), as thick as
    # its section (d6), its top at the overall height (d8) over the seat but no lower than
    # standing on the seat (the larger sizes' rings reach down round the collar to it), its
    # bore square to the axis. The eye lies flat, along the side face: the A and B plates'
    # eyebolts stand one over the other near the parting plane, and upright eyes of the larger
    # sizes would meet across it.
    # The catalogue's M12, its fifth dimension (the part's own, which the build leaves) 0; its
    # box from the thread's end to the eye's top, as wide as the collar and the eye.
    sizes = list(catalogue.EYEBOLTS[12])
    thread, collar, section, outer, height = sizes[3], sizes[1] / 2, sizes[5], sizes[6], sizes[7]
    m.solid("EYEBOLT", (-thread, -max(collar, outer / 2), -max(collar, section / 2)),
            (max(height, outer), max(collar, outer / 2), max(collar, section / 2)))
    m.dims([("d%d" % n, v, "EYEBOLT") for n, v in enumerate(sizes[:4] + [0] + sizes[4:])])
    m.find("EYEBOLT")["solid"] = {"kind": "stepped", "base": ["-d3", 0, 0], "axis": [1, 0, 0],
                                  "steps": [["d0", "d3"], ["d1", "d5"]]}
    eye = "if(d8 - d7 / 2 > d7 / 2, d8 - d7 / 2, d7 / 2)"
    m.feature("protrusion", "EYE")["solid"] = {"kind": "extrusion", "origin": [eye, 0, "-d6 / 2"], "z": [0, 0, 1],
                                               "x": [1, 0, 0], "profile": "circle", "diameter": "d7",
                                               "height": "d6"}
    m.feature("hole", "EYE_BORE")["solid"] = {"kind": "hole", "at": [[eye, 0, "-d6 / 2"]], "direction": [0, 0, 1],
                                              "diameter": "d2"}
    return m


def rod(m):
    """A round rod down from its origin: d0 across, d1 long, and its threaded end up from the
    origin, d2 across and d3 long."""
    m.find("BODY")["solid"] = {"kind": "stepped", "base": [0, 0, "d3"], "axis": [0, 0, -1],
                               "steps": [["d2", "d3"], ["d0", "d1"]]}
    return m


def return_spring(name):
    """A return spring: SUPPLIER ... ORD_NUMBER, and the free length, preload, outer
    diameter, wire, section and hole diameter as dimensions 0 to 5. It is the spring
    RETURN_SPRING of the component catalogue, so that the return-spring dialog finds its
    supplier, load series and diameter in the spring tree."""
    # Installed on the retainer plate under its preload, it reaches up into its bore in the
    # plate over the space blocks (the return-spring command writes d0 to d5).
    m = catalogue_spring(name, "Return_Spring", springs.RETURN_SPRING)
    # The spring as shipped, its order number and preload, which no command writes, and no force:
    # the force a return spring pushes with follows from the preload and the stroke the
    # return-spring command writes with it (and the spring on the guide rod takes its size from
    # the rod until then). The mold check tells the templates' own spring, which core_else
    # leaves out where it has no room, from one the designer gave, even of the same size.
    order = next(p["value"] for p in m.parameters if p["name"] == "ORD_NUMBER")
    m.param("TEMPLATE_SPRING", "%s/%s" % (order, num(springs.RETURN_SPRING["preload"])))
    next(p for p in m.parameters if p["name"] == "FORCE")["value"] = ""
    return m


def insulated_plate():
    """The insulating plate, as wide as the top clamp plate, d0 thick up from its TOP plane,
    which lies on the mold's top face (FRONT and RIGHT its centre planes); the locating ring
    stands in its middle, in a hole of the ring's diameter d1 (the cavity's relations keep it
    the ring's). Its width d2 and length d4, centred, are the plates' (the cavity's relations
    keep them the A plate's, a plate every base has), so that it stays within the mold's
    outline on every size, between the top clamp plate's clamp edges where it has them."""
    m = simple_part("insulated_plt", "Insulated_Plate", (-W / 2, -L / 2, 0), (W / 2, L / 2, INSULATING_PLATE_T),
                    [("d0", INSULATING_PLATE_T), ("d1", LOCATING_RING["diameter"]), ("d2", W, "x"), ("d4", L, "y")], body="PLATE")
    m.feature("hole", "RING_HOLE")["solid"] = {"kind": "hole", "at": [[0, 0, "d0"]], "direction": [0, 0, -1],
                                               "diameter": "d1"}
    return m


def curve_part(name):
    m = part(name, "Cooling_Curve")
    m.feature("datum_curve", "COOLING_CURVE", items=[{"type": "curve", "name": "COOLING_CURVE"}])
    return m


def quilt_part(name):
    m = part(name, "Cut_Quilt")
    m.feature("datum_quilt", "CUT_QUILT", items=[{"type": "quilt", "name": "CUT_QUILT"}])
    return m


def host_asm(name, description, components=()):
    """An assembly that later commands place their components into."""
    m = assembly(name, description)
    for fid, model in components:
        m.component(fid, model)
    return m


def slider_host_asm():
    """The top assembly's slider host (component 48): the sliders are placed on its
    coordinate system SLIDER_CSYS, on the parting plane at the insert's back side (y 20),
    the slide running outwards along the mold's Y, the slider's Z the mold's Z: its body in
    the B plate below, its locking block and pins in the A plate above."""
    m = host_asm("slider", "Slider", [(100, "slider_insert.asm"), (101, "slider_quilt.prt"),
                                      (102, "slider_cool_curve.prt")])
    m.feature("csys", "SLIDER_CSYS", items=[{"type": "csys", "name": "SLIDER_CSYS", "origin": [0, 20, 0],
                                             "x": [0, 1, 0], "y": [-1, 0, 0]}])
    return m


def insert_asm(name, description):
    """An insert assembly: the insert classification assembles parts on its feature 7."""
    return assembly(name, description)


def reference_part_asm():
    """The reference part assembly: the insert classification assembles parts on the
    coordinate system of its feature 1."""
    m = Model("reference_part", "assembly", "REFERENCE_PART")
    m.csys("REF_CSYS", fid=1)
    m.plane("ASM_TOP", ORIGIN, Y, fid=3)
    m.plane("ASM_FRONT", ORIGIN, Z, fid=5)
    m.csys("ASM_DEF_CSYS", fid=7, params=[parameter("PARTPREFIX", "")])
    m.plane("ASM_RIGHT", ORIGIN, X)
    return m


def safety_strap_asm():
    """The safety strap, its frame where its inner face meets the parting plane (MOUNT, the
    inner face; TOP, the parting plane; FRONT, the middle of its width), which the top
    assembly aligns with the mold's edge ADTM1, its parting plane and its centre plane: the
    strap on the mold's side, one screw through it into the A plate and one into the B plate,
    each with its head on the strap's outer face, d10 above and d11 below the parting plane
    (the top assembly's relations put them at the plates' threaded holes); the strap reaches
    as far past each screw as the screws stand apart from the parting plane by default."""
    m = assembly("safety_strap", "Safety_Strap")
    m.param("TYPE", "1").param("H_TP", "0")
    m.plane("MOUNT", ORIGIN, X)
    m.plane("TOP", ORIGIN, Z)
    m.plane("FRONT", ORIGIN, Y)
    m.component(100, "safety_strap.prt")
    height = STRAP_SCREW["height"]
    for fid, z, symbol in ((101, height, "d10"), (102, -height, "d11")):
        m.feature("component", "SCREW_SMP", fid, component={
            "model": "screw_smp.prt", "placement": {"origin": vec((STRAP_SCREW["strap"], 0, z)), "x": [0, 1, 0],
                                                    "y": [0, 0, 1], "z": [1, 0, 0]}})
        # The screw's TOP (under its head) on the strap's outer face, its FRONT (along its
        # axis) at its height, its RIGHT on the strap's middle.
        constrained(m, fid, [("align_offset", "MOUNT", "TOP", STRAP_SCREW["strap"]),
                             ("align_offset", "TOP", "FRONT", symbol), ("align", "FRONT", "RIGHT", None)])
    m.dims([("d10", height, "TOP"), ("d11", -height, "TOP")])
    m.relations += ["d2:100 = d10", "d3:100 = d11", "d0:100 = 2 * max(d10, -d11) + %s" % num(2 * (50 - height))]
    return m


def safety_strap_part():
    """The strap lies on the mold's side across the parting line: its inner face at x 0, its
    length (d0) along Z and its width (d1) along Y centred on its frame, a clearance hole for
    each of its screws, d2 above and d3 below its frame."""
    height = STRAP_SCREW["height"]
    m = simple_part("safety_strap", "Safety_Strap", (0, -40, -50), (STRAP_SCREW["strap"], 40, 50),
                    [("d0", 100, "z"), ("d1", 80, "y"), ("d2", height), ("d3", -height)], body="STRAP")
    m.feature("hole", "SCREW_HOLES")["solid"] = {
        "kind": "hole", "at": [[STRAP_SCREW["strap"], 0, "d2"], [STRAP_SCREW["strap"], 0, "d3"]],
        "direction": [-1, 0, 0], "diameter": STRAP_SCREW["hole"]}
    return m


def strap_screw():
    """The strap's socket head screw: its frame under the head, the head (d0 across, d1 high)
    up, the shank (d3 across, d2 long) down."""
    k = STRAP_SCREW
    m = simple_part("screw_smp", "Screw", (-k["head"] / 2, -k["head"] / 2, -k["length"]),
                    (k["head"] / 2, k["head"] / 2, k["head_height"]),
                    [("d0", k["head"]), ("d1", k["head_height"]), ("d2", k["length"]), ("d3", k["diameter"])],
                    axes=["A_1"], body="SCREW")
    m.find("SCREW")["solid"] = {"kind": "stepped", "base": [0, 0, "d1"], "axis": [0, 0, -1],
                                "steps": [["d0", "d1"], ["d3", "d2"]]}
    return m


def drawing(name, shows):
    """A drawing of the model file `shows`: retrieving it brings the model, saving it saves
    the model too. The project's drawings carry their sheets with views and tables."""
    m = Model(name, "drawing", None)
    m.shows = [shows]
    m.sheet = project_drawing_sheet(name)
    return m


def drawing_format(name):
    """A drawing format: the build backs it up into the working folder of a new project."""
    return Model(name, "format", None)


def top_drawing_asm():
    m = assembly("aaa_drw", "Drawing_Assembly")
    m.param("PART_NAME", "模具总装")
    m.component(100, "aaa.asm")
    return m


def customer_models(customer, fields):
    """Every model of mold_model\\<customer>\\."""
    models = [
        top_asm(), top_drawing_asm(), moldbase_asm(customer, fields), mold_comp_asm(),
        cavity_asm(customer), cavity_plate_asm(), cavity_comp_asm(), sprue_sys_asm(),
        host_asm("cav_screw", "Cavity_Screw"),
        insert_asm("cavity_insert", "CAVITY_INSERT"),
        core_asm(customer), core_plate_asm(customer), core_comp_asm(customer), core_else_asm(customer, spare=False),
        host_asm("core_screw", "Core_Screw"), lifter_asm(customer), insert_asm("core_insert", "CORE_INSERT"),
        insert_asm("lifter_insert", "LIFTER_INSERT"),
        slider_host_asm(),
        insert_asm("slider_insert", "SLIDER_INSERT"),
        reference_part_asm(), safety_strap_asm(),
    ]
    models += [steel(plate_model(p[0], customer)) for p in PLATES if p[4] == "customer"]
    models += [
        injector_machine(), workpiece(),
        screw_part("screw_cr", "Screw", 6, 60),
        locating_ring(), sprue_bush(),
        ring_screw("screw_loc", "d3", [("d0", 8.5), ("d1", 6), ("d2", 10), ("d3", 20)]),
        # The bushing's screw is as long as the bushing command writes it (LL).
        ring_screw("screw_sprue", "d2", [("d0", 8.5), ("d1", 6), ("d2", SPRUE_SCREW["length"])],
                   params=[("LL", str(SPRUE_SCREW["length"]))],
                   relations=["d2 = num(LL, %d)" % SPRUE_SCREW["length"]]),
        curve_part("cav_cool_curve"), curve_part("core_cool_curve"), curve_part("slider_cool_curve"),
        insulated_plate(),
        driven_part("stop_pin", "Stop_Pin", (-10, -10, 0), (10, 10, STOP_PIN),
                    [("d0", 20, "xy"), ("d1", STOP_PIN, "+z")]),
        limit_pin(), limit_pin_screw(),
        return_spring("spring_rt1"), return_spring("spring_rt2"),
        # The guide rod inside the return spring, 1 mm less than its bore (as the return-spring
        # command sizes it), hanging from the spring's upper end to the ejection stroke over the
        # retainer plate (core_else's relation keeps it so).
        # Its threaded end holds it in the plate its spring's bore is in.
        rod(driven_part("spring_gp", "Spring_Guide_Pin", (-GUIDE_ROD / 2, -GUIDE_ROD / 2, -GUIDE_ROD_LENGTH),
                        (GUIDE_ROD / 2, GUIDE_ROD / 2, GUIDE_ROD_THREAD["length"]),
                        [("d0", GUIDE_ROD, "xy"), ("d1", GUIDE_ROD_LENGTH, "-z"), ("d2", GUIDE_ROD_THREAD["size"], None),
                         ("d3", GUIDE_ROD_THREAD["length"], "+z")])),
        # The strap lies on the mold's side across the parting line: its inner face at x 0, its
        # length (d0) along Z and its width (d1) along Y centred on its frame.
        safety_strap_part(),
        strap_screw(),
        quilt_part("slider_quilt"), lifter_quilt(),
    ]
    # The assembly drawing shows the drawing assembly (which holds the top assembly): saving
    # the drawing saves both. The bills of materials list the top assembly.
    models += [drawing("aaa", "aaa_drw.asm")] + [drawing(n, "aaa.asm") for n in ["bom1", "bom2"]]
    models += [drawing("moldbase", "moldbase.asm"), drawing_format("bom"), drawing_format("moldbase")]
    models += [drawing(p[0], p[0] + ".prt") for p in PLATES if p[5]]
    if customer != "QMV":  # a QMV mold has no catalogue eyebolts: the build leaves them alone
        models += [eyebolt("eyeblot_cv"), eyebolt("eyeblot_cr")]
    if customer == "common":
        models.append(simple_part("dowel_pin5x12", "Dowel_Pin", (-2.5, -2.5, 0), (2.5, 2.5, 12),
                                  [("d0", 5), ("d1", 12)], axes=["A_1"], body="PIN"))
    return models


# ---------------------------------------------------------------------------
# mold_1\, mold_2\: the parting templates.
# ---------------------------------------------------------------------------


def parting_models(layout):
    """The parting template 0_mold.asm of a single-cavity ("1x1") or multi-cavity ("1xn")
    mold: the reference models, the parting surface with its parting line, the parting
    pieces of the inserts, sliders and lifters, and the reference part assembly."""
    m = assembly("0_mold", "Mold_Layout")
    m.param("LAYOUT", layout)
    if layout == "1x1":
        refs = [(100, "0_mold_ref.prt", (0, 0, 0)), (101, "0_mold_ref_1.prt", (0, 60, 0))]
    else:
        refs = [(100, "0_mold_ref.prt", (0, 40, 0)), (101, "0_mold_ref.prt", (0, -40, 0)),
                (102, "0_mold_ref_1.prt", (0, 0, 0))]
    for fid, model, at in refs:
        m.component(fid, model, at)
    for fid, model in enumerate(["parting_surface.asm", "pl_cav_insert.prt", "pl_core_insert.prt", "pl_slider.prt",
                                 "pl_lifter.prt", "reference_part.asm"], 110):
        m.component(fid, model)
    surface_asm = assembly("parting_surface", "Parting_Surface")
    surface_asm.feature("datum_quilt", "PARTING_SURFACE", items=[{"type": "quilt", "name": "PARTING_SURFACE"}])
    surface_asm.component(100, "parting_line.prt")
    parting_line = part("parting_line", "Parting_Line")
    parting_line.feature("datum_curve", "PARTING_LINE", items=[{"type": "curve", "name": "PARTING_LINE"}])
    models = [m, surface_asm, parting_line, reference_part_asm()]
    models += [simple_part(n, "Reference_Model", (-30, -20, -10), (30, 20, 10)) for n in ("0_mold_ref", "0_mold_ref_1")]
    models += [simple_part(n, "Parting_Piece", (-40, -50, -30), (40, 50, 30))
               for n in ("pl_cav_insert", "pl_core_insert", "pl_slider", "pl_lifter")]
    return models
