"""The models of the example sessions under examples/: the injector models of the ejector and
plate dialog examples, the cavity inserts of the screws and cooling and the wedge and runner
lock pin examples, and the split of the bill-of-materials example's mold.
"""

from templates_model import NEG_Z, ORIGIN, X, Y, Z, Model, assembly, constrained, part, string_params, surface, vec
from templates_plates import PLATE, core_stack
from templates_cavity import SPRUE_BUSH
from templates_top import INJECTOR_STACK, injector_machine, insert_asm


# ---------------------------------------------------------------------------
# examples\screws_and_cooling\: the inserts of the example session of screws and cooling.
# The cavity insert assembly, loaded before the mold-base build (or before the template mold)
# so that the mold takes it in place of the template's empty one: the cavity insert filling the
# sample record's pocket of the A plate (x -80..80, y -100..100, z 0..30 in the cavity's frame,
# the parting face at z 0, its bottom face INSERT_BOTTOM at z 30 on the pocket's bottom, its
# end faces against the pocket's walls), with the points of its insert screws, two straight
# waterline curves (the channels the insert would have drilled from its right end face) and a
# bent one, a datum point and an axis for waterlines, and the end faces of the channels; and a
# sub-insert in the insert's parting face, held by three common screws from the insert's bottom
# face (its bottom face SUB_BOTTOM at z 12). The example drills its nipples' waterlines through
# the A plate from the plate's side face, over the insert.
# ---------------------------------------------------------------------------


def example_inserts():
    insert = part("cv_insert", "Cavity_Insert")
    faces = [("INSERT_BOTTOM", (0, 0, 30), Z), ("PARTING_FACE", ORIGIN, NEG_Z), ("END_FACE_R", (80, 0, 15), X),
             ("END_FACE_L", (-80, 0, 15), (-1, 0, 0)), ("END_FACE_F", (0, -100, 15), (0, -1, 0)),
             ("END_FACE_B", (0, 100, 15), Y)]
    insert.solid("BODY", (-80, -100, 0), (80, 100, 30))
    insert.find("BODY")["items"] = [surface(n, o, d) for n, o, d in faces] + [
        {"type": "surface", "name": "CORE_ROUND", "surface": "cylinder", "origin": [0, 0, 0], "direction": [0, 0, 1],
         "diameter": 20},
        {"type": "edge", "name": "EDGE_R", "origin": [80, -100, 30], "direction": [80, 100, 30]}]
    insert.feature("datum_point", "INSERT_SCREW_PNTS", items=[
        {"type": "point", "name": "SP%d" % (i + 1), "origin": vec(p)}
        for i, p in enumerate([(60, 80, 30), (-60, 80, 30), (-60, -80, 30), (60, -80, 30)])])
    insert.feature("datum_curve", "COOLING_LINES", items=[
        {"type": "curve", "name": "WL1", "curve": "line", "origin": [80, 60, 15], "direction": [-60, 60, 15]},
        {"type": "curve", "name": "WL2", "curve": "line", "origin": [80, -60, 15], "direction": [-60, -60, 15]},
        {"type": "curve", "name": "WL_BENT", "curve": "arc", "origin": [0, 100, 15], "direction": [-80, 20, 15]}])
    insert.feature("datum_point", "WL_PNTS", items=[{"type": "point", "name": "WP1", "origin": [0, -100, 15]}])
    insert.axis("WL_AXIS1", (0, 70, 22), X)

    # The sprue bushing's bore through the insert on the mold's axis, as wide as the shank of
    # the bushing it holds (SPRUE_BUSH_D, which the sprue system's seats write as they write
    # the plates'; the template's bushing's until then), and the sub-insert's pocket in its
    # parting face.
    insert.param("SPRUE_BUSH_D", "%g" % SPRUE_BUSH["shank"])
    insert.feature("hole", "SPRUE_BORE")["solid"] = {"kind": "hole", "at": [[0, 0, 30]], "direction": [0, 0, -1],
                                                     "diameter": "num(SPRUE_BUSH_D)"}
    insert.feature("cut", "SUB_INSERT_POCKET")["solid"] = {"kind": "pocket", "origin": [40, 0, 0], "z": [0, 0, 1],
                                                           "x": [1, 0, 0], "width": 40, "length": 40, "depth": 12}

    sub = part("cv_sub_insert", "Cavity_Insert")
    sub.solid("BODY", (20, -20, 0), (60, 20, 12))
    sub.find("BODY")["items"] = [surface("SUB_BOTTOM", (40, 0, 12), Z), surface("SUB_FACE", (40, 0, 0), NEG_Z)]
    sub.feature("datum_point", "SUB_SCREW_PNTS", items=[
        {"type": "point", "name": "SS%d" % (i + 1), "origin": vec(p)}
        for i, p in enumerate([(28, -12, 30), (52, -12, 30), (40, 12, 30)])])

    # The sub-insert sits in the insert's pocket, placed on the insert (its frame the insert's):
    # it goes with the insert, as a part constrained to one that goes.
    asm = insert_asm("cavity_insert", "CAVITY_INSERT")
    asm.component(100, "cv_insert.prt")
    asm.component(101, "cv_sub_insert.prt")
    constrained(asm, 101, [("csys", "100:PRT_CSYS_DEF", "PRT_CSYS_DEF", None)])
    return [asm, insert, sub]


# The cavity insert of the wedge and runner lock pin example (examples/
# standard_components_b.tarnis): loaded before the build, it takes the template's empty
# cavity insert's place. Its bottom face INSERT_BOTTOM (toward the A plate's outer face, 30
# above the parting face) carries the gate points G1 and G2 of GATE_PNTS; the wedges stand
# under its parting face PARTING_FACE. It is 140 across (X) and 200 along (Y): the pocket the
# example gives it on the pin-point base stays clear of the puller bolts A, which stand at
# X 81 (12 across) on that base.
def example_gate_insert():
    insert = part("gate_insert", "Cavity_Insert")
    insert.solid("BODY", (-70, -100, 0), (70, 100, 30))
    insert.find("BODY")["items"] = [surface("INSERT_BOTTOM", (0, 0, 30), Z), surface("PARTING_FACE", ORIGIN, NEG_Z)]
    insert.feature("datum_point", "GATE_PNTS", items=[
        {"type": "point", "name": "G%d" % (i + 1), "origin": vec(p)} for i, p in enumerate([(0, 30, 30), (0, -30, 30)])])
    asm = insert_asm("cavity_insert", "CAVITY_INSERT")
    asm.component(100, "gate_insert.prt")
    return [asm, insert]


# ---------------------------------------------------------------------------
# examples\bom_and_toolbox\: the split of the example mold "demo" (its prefix): the
# manufacturing model demo_split.mfg made on demo_split.asm, which holds the inserts the
# parting gave (cavity insert and sub-insert, core insert, slider and lifter heads, named with
# the prefix and their kind so that the insert keywords find them), the parting quilts it owns
# itself (PARTING_SURF_1, PARTING_SURF_2 and SHUTOFF_SURF) and a coordinate system SPLIT_CSYS
# for the placement by coordinate system, at the mold's centre on the parting plane (the
# split's frame is the mold's, so that an insert placed by it lands in its pocket). The core
# insert owns a quilt of its own (CORE_SURF) and the pocket the lifter head stands in; the
# cavity insert a coordinate system TURNED_CSYS turned 90 degrees about z, the pocket the
# sub-insert stands in and the bore of the sample's sprue bushing, and a mass from its
# material (the others leave it to the host's default density).
# ---------------------------------------------------------------------------


def example_split():
    asm = assembly("demo_split", "Mold_Split")
    asm.csys("SPLIT_CSYS", (0, 0, 0))
    for name in ("PARTING_SURF_1", "PARTING_SURF_2", "SHUTOFF_SURF"):
        asm.feature("datum_quilt", name, items=[{"type": "quilt", "name": name}])
    parts = [("demo_cav_insert", "Cavity_Insert", (-80, -100, 0), (80, 100, 30)),
             ("demo_cav_sub", "Cavity_Insert", (20, -20, 0), (60, 20, 12)),
             ("demo_core_insert", "Core_Insert", (-80, -100, -30), (80, 100, 0)),
             ("demo_slider_head", "Slider_Insert", (80, -20, -10), (110, 20, 20)),
             ("demo_lifter_head", "Lifter_Insert", (20, -30, -25), (35, -15, 0))]
    models = [asm]
    for fid, (name, description, lo, hi) in enumerate(parts, 100):
        asm.component(fid, name + ".prt")
        m = part(name, description)
        m.solid("BODY", lo, hi)
        models.append(m)
    cavity, core = models[1], models[3]
    cavity.feature("csys", "TURNED_CSYS", items=[{"type": "csys", "name": "TURNED_CSYS", "origin": [0, 0, 0],
                                                  "x": [0, 1, 0], "y": [-1, 0, 0]}])
    cavity.mass = {"density": 7.85e-06}
    core.feature("datum_quilt", "CORE_SURF", items=[{"type": "quilt", "name": "CORE_SURF"}])

    def pocket(m, name, lo, hi, from_top):
        """A pocket round the box of the insert standing in it, from the insert's face."""
        m.feature("cut", name)["solid"] = {
            "kind": "pocket", "origin": [(lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2, hi[2] if from_top else lo[2]],
            "z": [0, 0, -1 if from_top else 1], "width": hi[0] - lo[0], "length": hi[1] - lo[1],
            "depth": hi[2] - lo[2]}
    pocket(cavity, "SUB_POCKET", parts[1][2], parts[1][3], False)
    pocket(core, "LIFTER_POCKET", parts[4][2], parts[4][3], True)
    cavity.feature("hole", "SPRUE_BORE")["solid"] = {"kind": "hole", "at": [[0, 0, 30]], "direction": [0, 0, -1],
                                                      "diameter": SPRUE_BUSH["shank"]}
    mfg = Model("demo_split", "manufacturing", None)
    mfg.shows = ["demo_split.asm"]
    return [mfg] + models


# The injector model of the example project "EJD" that examples/ejector_pins.tarnis builds its
# ejectors in: the template mold's core (folder "common") with the stack values a build of
# the template's mold base leaves on it (H_EP, the height of TOP over ADTM1, where the
# ejectors' heads sit; H_BP, over the bottom clamp plate's lower face). The example project
# "PLD" of examples/plate_dialogs.tarnis has the same model under its own prefix: the
# injection machine dialog sets its dimensions and regenerates it.
EXAMPLE_PREFIX = "EJD"
PLATE_DIALOGS_PREFIX = "PLD"


def example_injector_machine(prefix=EXAMPLE_PREFIX):
    z = core_stack("common")
    bottom = z["bottom_plate"] - PLATE["bottom_plate"][3]
    values = {"EJPLATE": "YES", "SPACEBLOCK": "YES", "SUPPORT_PLT": "NO", "THICKNESS_SB": str(PLATE["space_block_r"][3]),
              "THICKNESS_ERP": str(PLATE["erp"][3]), "H_SB": str(-z["bottom_plate"]), "H_EP": str(-z["ep"]),
              "H_BP": str(-bottom), "THICKNESS_EP": str(PLATE["ep"][3]), "THICKNESS_BP": str(PLATE["bottom_plate"][3]),
              "POCKETDPB": "30", "RP_DIA": "15", "CLEARANCE_EP": "1", "CUSTOMER": "common",
              "PARTPREFIX": prefix}
    m = injector_machine()
    m.name = prefix.lower() + "_injector_machine"
    m.find(7)["parameters"] = string_params(INJECTOR_STACK + ["PARTPREFIX"], values)
    return m
