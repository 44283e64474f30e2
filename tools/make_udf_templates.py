#!/usr/bin/env python3
"""Write the templates of the system UDF library as files of the host's UDF format.

Usage: make_udf_templates.py [OUTPUT_FOLDER]
The default folder is install/udf/udf_for_system/ next to this tools/ folder.

Python 3 standard library only. The layout of a template is written down in
platform/host/UDF_FORMAT.md. Each template carries the reference prompts and the
variable dimension symbols that its placer hands over, character for character
(the misspelt prompts "location_piont", "locating point" and "cutquilt" included),
and the features the group creates: first a datum that locates the group, then the
feature that does the work, whose id the id placers report (the ejector sleeve's
is its fourth). The ejector templates bring the part prepared from the ejector's
template model as a component (by the model's name), standing at the locating point. Families (wedge pockets, balance plates, adjustment plates, screw
bodies, datum symbols, taper locks a to d) are written from one description each.

The script writes every file anew and removes .udf files of the folder that the
table no longer names, so the folder always equals the table.
"""

import json
import os
import sys

# ---------------------------------------------------------------------------
# Pieces.
# ---------------------------------------------------------------------------


def ref(prompt, *kinds):
    return {"prompt": prompt, "kind": kinds[0] if len(kinds) == 1 else list(kinds)}


def dim(symbol, value, kind="linear"):
    d = {"symbol": symbol, "value": value}
    if kind != "linear":
        d["kind"] = kind
    return d


def item(type_, name=None, **rule):
    i = {"type": type_}
    if name:
        i["name"] = name
    i.update(rule)
    return i


def feature(type_, name, dims=(), items=(), **extra):
    f = {"type": type_, "name": name}
    if dims:
        f["dimensions"] = list(dims)
    if items:
        f["items"] = list(items)
    f.update(extra)
    return f


def axis_feature(name, at, along, item_name=None):
    """A datum axis through a point, square to a plane."""
    return feature("datum_axis", name, items=[item("axis", item_name or name, at=at, along=along)])


def hole(name, dims, at, along, diameter=None, surface_name=None):
    """A hole at a point, with its cylindrical surface."""
    cyl = item("surface", surface_name or name, surface="cylinder", at=at, along=along, reverse=True)
    if diameter:
        cyl["diameter"] = diameter
    return feature("hole", name, dims, [cyl])


def point_feature(name, at):
    return feature("datum_point", name, items=[item("point", name, at=at)])


def template(name, references, dimensions, features):
    return {
        "format": "tarnis-udf 1",
        "name": name,
        "references": references,
        "dimensions": dimensions,
        "features": features,
    }


# ---------------------------------------------------------------------------
# The table: every template the placers name.
# ---------------------------------------------------------------------------

TEMPLATES = []


def add(t):
    TEMPLATES.append(t)


# Wedge pockets: one description, eight names.
for variant in ("cv_x", "cv_y", "cr_x", "cr_y", "wcv_x", "wcv_y", "wcr_x", "wcr_y"):
    add(template(
        "wedge_" + variant,
        [ref("surface_top", "surface"), ref("surface_front", "surface"), ref("surface_side", "surface")],
        [dim("d0", 40.0), dim("d1", 30.0), dim("d2", 20.0)],
        [point_feature("WEDGE_PNT", ["surface_top", "surface_front", "surface_side"]),
         feature("cut", "WEDGE_POCKET", ["d0", "d1", "d2"],
                 [item("surface", "WEDGE_POCKET_BOTTOM", surface="plane", at="surface_top", along="surface_top")])]))

# Parting locks.
add(template(
    "pl_str_hole",
    [ref("location_piont", "point"), ref("bottom_surface", "surface")],
    [dim("d5", 12.0, "diameter"), dim("d6", 3.0), dim("d7", 20.0)],
    [axis_feature("PL_AXIS", "location_piont", "bottom_surface"),
     hole("PL_STR_HOLE", ["d5", "d6", "d7"], "location_piont", "bottom_surface", "d5")]))
add(template(
    "pl_screw_hole",
    [ref("location_piont", "point"), ref("bottom_surface", "surface")],
    [dim("d5", 12.0, "diameter"), dim("d6", 3.5), dim("d7", 6.0), dim("d8", 19.0), dim("d9", 5.0),
     dim("d11", 17.0), dim("d12", 20.0)],
    [axis_feature("PL_AXIS", "location_piont", "bottom_surface"),
     hole("PL_SCREW_HOLE", ["d5", "d6", "d7"], "location_piont", "bottom_surface", "d5"),
     feature("hole", "PL_SCREW_THREAD", ["d8", "d9", "d11", "d12"])]))
add(template(
    "partinglock",
    [ref("top_plane", "surface"), ref("front_plane", "surface"), ref("location_piont", "point")],
    [],
    [axis_feature("PL_LOCK_AXIS", "location_piont", "top_plane"),
     feature("cut", "PARTING_LOCK_POCKET",
             items=[item("surface", "PARTING_LOCK_POCKET", surface="cylinder", at="location_piont",
                         along="top_plane")])]))

# Balance plates and adjustment plates.
for variant in ("h", "v"):
    add(template(
        "balanceplt_" + variant,
        [ref("front", "surface"), ref("side", "surface"), ref("top", "surface")],
        [dim("d0", 20.0), dim("d1", 20.0)],
        [point_feature("BALANCE_PNT", ["top", "front", "side"]),
         feature("cut", "BALANCE_PLATE_POCKET", ["d0", "d1"])]))
    add(template(
        "sap_" + variant,
        [ref("bottom", "surface"), ref("loc_plane", "surface"), ref("loc_point", "point")],
        [dim("d0", 0.0), dim("d1", 0.0)],
        [point_feature("SAP_PNT", "loc_point"),
         feature("cut", "SAP_POCKET", ["d0", "d1"])]))

# Support pillars: the items at the pillar's point are named "P_" and the point's name,
# so that the pillars can be found and deleted by their points later.
add(template(
    "pillar",
    [ref("top_surface", "surface"), ref("location_point", "point"), ref("bottom_surface", "surface")],
    [dim("d0", 30.0)],
    [axis_feature("P_{location_point}", "location_point", "top_surface"),
     feature("protrusion", "PILLAR_BODY",
             items=[item("surface", "P_{location_point}", surface="cylinder", at="location_point",
                         along="top_surface")]),
     feature("hole", "PILLAR_SCREW_HOLE", ["d0"])]))
add(template(
    "pillar_hole",
    [ref("location_point", "point"), ref("surface", "surface")],
    [dim("d2", 40.0, "diameter")],
    [axis_feature("P_{location_point}", "location_point", "surface"),
     hole("PILLAR_HOLE", ["d2"], "location_point", "surface", "d2", "P_{location_point}")]))

add(template(
    "center_rail",
    [ref("front", "surface"), ref("side", "surface"), ref("bottom", "surface")],
    [dim("d0", 0.0), dim("d1", 0.0)],
    [point_feature("CENTER_RAIL_PNT", ["bottom", "front", "side"]),
     feature("cut", "CENTER_RAIL_POCKET", ["d0", "d1"])]))

# Ejector pins and sleeves. Each brings the part the system has just prepared from its
# template, found in session by the template's name, as its 2nd feature: the pin stands at
# the locating point, its axis square to the bottom surface (its head on it), and its
# cutting quilt comes with it. A sleeve brings the sleeve and its core pin, and as its 4th
# feature the quilt that cuts the sleeve's way, closing off the sleeve's outline.
EJP_REFS = [ref("Bottom_surface", "surface"), ref("orient_surface", "surface"), ref("Location_Point", "point")]


def ejector_pin(name, model):
    add(template(
        name, EJP_REFS, [dim("d1", 0.0)],
        [axis_feature("EJP_AXIS", "Location_Point", "Bottom_surface") | {"dimensions": ["d1"]},
         feature("component", model.split(".")[0].upper(), model=model, at="Location_Point", along="Bottom_surface")]))


ejector_pin("ejp", "ejpin.prt")
ejector_pin("ejp_shd", "ejpshd.prt")
ejector_pin("ejp_flat", "flat_ejp.prt")
add(template(
    "ejsleeve", EJP_REFS + [ref("Bottom1_surface", "surface")],
    [dim("d2", 0.0), dim("d3", 0.0)],
    [axis_feature("EJSLEEVE_AXIS", "Location_Point", "Bottom_surface") | {"dimensions": ["d2"]},
     feature("component", "EJSL", model="ejsl.prt", at="Location_Point", along="Bottom_surface"),
     feature("component", "PINSL", ["d3"], model="pinsl.prt", at="Location_Point", along="Bottom_surface"),
     feature("datum_quilt", "EJSLEEVE_CUT_QUILT", items=[item("quilt", "EJSLEEVE_CUT_QUILT", outline="EJSL")])]))
add(template(
    "asmquiltcut", [ref("cut_quilt", "quilt")], [],
    [feature("datum_quilt", "CUT_QUILT_COPY", items=[item("quilt", "CUT_QUILT_COPY")]),
     feature("cut", "ASM_QUILT_CUT")]))

# Screw holes and screws.
add(template(
    "shd_hole", [ref("location_point", "point"), ref("surface", "surface")],
    [dim("d2", 11.0), dim("d3", 6.5), dim("d4", 30.0)],
    [axis_feature("SHD_{location_point}", "location_point", "surface"),
     hole("SHD_HOLE", ["d2", "d3", "d4"], "location_point", "surface", None, "SHD_{location_point}")]))
add(template(
    "str_hole", [ref("location_point", "point"), ref("surface", "surface")],
    [dim("d2", 7.0)],
    [axis_feature("STR_AXIS", "location_point", "surface"),
     hole("STR_HOLE", ["d2"], "location_point", "surface")]))
add(template(
    "flatscrew_hole",
    [ref("location_point", "point"), ref("surface", "surface"), ref("bottom_surface", "surface")],
    [dim("d2", 12.0), dim("d3", 20.0)],
    [axis_feature("FLATSCREW_AXIS", "location_point", "surface"),
     hole("FLATSCREW_HOLE", ["d2", "d3"], "location_point", "surface")]))
add(template(
    "thread_hole", [ref("location_point", "point"), ref("surface", "surface")],
    [dim("d2", 6.8), dim("d3", 20.0), dim("d4", 16.0), dim("d6", 8.0), dim("d7", 20.0)],
    [axis_feature("THREAD_AXIS", "location_point", "surface"),
     hole("THREAD_HOLE", ["d2", "d3", "d4"], "location_point", "surface"),
     feature("cut", "THREAD_COSMETIC", ["d6", "d7"])]))
for body in ("screw", "screw_f", "screw_washer", "screw_f_washer", "flat_screw"):
    features = [axis_feature("SCREW_AXIS", "location_point", "surface"),
                feature("protrusion", "SCREW_BODY", ["d0"],
                        [item("surface", "SCREW_BODY", surface="cylinder", at="location_point", along="surface")])]
    if body.endswith("washer"):
        features.append(feature("protrusion", "SCREW_WASHER"))
    add(template(body, [ref("surface", "surface"), ref("location_point", "point")], [dim("d0", 20.0)], features))
add(template(
    "screw_hole",
    [ref("screw_axis", "axis"), ref("start_surface", "surface"), ref("end_surface", "surface")],
    [dim("d3", 6.8), dim("d4", 20.0), dim("d5", 16.0), dim("d7", 8.0), dim("d8", 6.8)],
    [point_feature("SCREW_HOLE_PNT", "screw_axis"),
     feature("hole", "SCREW_HOLE", ["d3", "d4", "d5"],
             [item("surface", "SCREW_HOLE", surface="cylinder", at="screw_axis", along="screw_axis",
                   diameter="d3")]),
     feature("hole", "SCREW_HOLE_THREAD", ["d7", "d8"])]))

# Runner lock pins, gates and the sprue.
RLP_REFS = [ref("location_point", "point"), ref("bottom_surface", "surface"), ref("top_surface", "surface")]
add(template(
    "rlp_hole", RLP_REFS, [dim("d3", 9.0), dim("d4", 14.0), dim("d5", 25.0)],
    [axis_feature("RLP_AXIS", "location_point", "bottom_surface"),
     hole("RLP_HOLE", ["d3", "d4", "d5"], "location_point", "bottom_surface")]))
add(template(
    "rlp_screwhole", RLP_REFS, [dim("d3", 9.0), dim("d4", 10.0), dim("d5", 30.0), dim("d7", 28.0), dim("d8", 8.0)],
    [axis_feature("RLP_AXIS", "location_point", "bottom_surface"),
     hole("RLP_SCREW_HOLE", ["d3", "d4", "d5"], "location_point", "bottom_surface"),
     feature("hole", "RLP_SET_SCREW_THREAD", ["d7", "d8"])]))
add(template(
    "rlp_hole_rsp", RLP_REFS, [dim("d3", 9.0), dim("d4", 14.0), dim("d5", 25.0)],
    [axis_feature("RLP_AXIS", "location_point", "bottom_surface"),
     hole("RLP_HOLE_RSP", ["d3", "d4", "d5"], "location_point", "bottom_surface")]))
add(template(
    "rlp_hole1_rsp",
    [ref("locating point", "point"), ref("bottom_surface", "surface"), ref("top_surface", "surface")],
    [dim("d3", 8.0), dim("d4", 12.0), dim("d5", 3.0), dim("d6", 80.0, "angular")],
    [axis_feature("RLP_AXIS", "locating point", "bottom_surface"),
     hole("RLP_HOLE1_RSP", ["d3", "d4", "d5"], "locating point", "bottom_surface"),
     feature("cut", "RLP_UNDERCUT", ["d6"])]))
add(template(
    "point_gate", [ref("location_point", "point"), ref("bottom_surface", "surface")],
    [dim("d3", 1.5), dim("d4", 4.0), dim("d5", 20.0), dim("d6", 2.0)],
    [axis_feature("GATE_AXIS", "location_point", "bottom_surface"),
     hole("POINT_GATE", ["d3", "d4", "d5", "d6"], "location_point", "bottom_surface")]))
add(template(
    "sprue_hole", [ref("location_point", "point"), ref("bottom_surface", "surface")],
    [dim("d3", 12.0), dim("d4", 20.0), dim("d5", 30.0)],
    [axis_feature("SPRUE_AXIS", "location_point", "bottom_surface"),
     hole("SPRUE_HOLE", ["d3", "d4", "d5"], "location_point", "bottom_surface")]))
LOCKPIN_REFS = [ref("bottom_surface", "surface"), ref("location_point", "point"), ref("front", "surface")]
add(template(
    "lockpin", LOCKPIN_REFS, [dim("d0", 40.0)],
    [axis_feature("LOCK_PIN_AXIS", "location_point", "bottom_surface"),
     feature("protrusion", "LOCK_PIN", ["d0"])]))
add(template(
    "rlp_setscrew", LOCKPIN_REFS, [dim("d0", 45.0)],
    [axis_feature("SET_SCREW_AXIS", "location_point", "bottom_surface"),
     feature("protrusion", "RLP_SET_SCREW", ["d0"])]))

# Quilts.
add(template(
    "cut_quilt", [ref("cutquilt", "quilt")], [],
    [feature("datum_quilt", "CUT_QUILT_COPY", items=[item("quilt", "CUT_QUILT_COPY")]),
     feature("cut", "QUILT_CUT")]))
add(template(
    "quilt_copy", [ref("quilt", "quilt")], [],
    [feature("datum_quilt", "QUILT_COPY", items=[item("quilt", "QUILT_COPY")])]))
add(template(
    "surface_copy_merge", [ref("surface_merge", "quilt", "surface"), ref("surface_original", "quilt", "surface")], [],
    [feature("datum_quilt", "SURFACE_COPY", items=[item("quilt", "SURFACE_COPY")]),
     feature("datum_quilt", "SURFACE_MERGE", items=[item("quilt", "SURFACE_MERGE")])]))

# Taper locks: the interlock assembly comes in as the group's second feature, from the
# assembly that the tapered-lock command prepared in session as "tapered_lock".
for letter in "abcd":
    add(template(
        "taperlock_" + letter,
        [ref("front", "surface"), ref("side", "surface"), ref("top", "surface")],
        [dim("d4", 20.0), dim("d5", 100.0)],
        [feature("csys", "TAPERLOCK_CSYS", ["d4", "d5"],
                 [item("csys", "TAPERLOCK_CSYS", at=["top", "front", "side"])]),
         feature("component", "TAPERED_LOCK", model="tapered_lock.asm", at=["top", "front", "side"])]))

# Datum symbols of the inserts.
for side in ("cv", "cr"):
    add(template(
        "datumsymbol_" + side,
        [ref("请选择镶件的底面", "surface"), ref("请选择长度方向的基准面", "surface"),
         ref("请选择基准角的另一面", "surface")],
        [],
        [point_feature("DATUM_CORNER", ["请选择镶件的底面", "请选择长度方向的基准面", "请选择基准角的另一面"]),
         feature("datum_curve", "DATUM_SYMBOL")]))

add(template(
    "replace", [ref("replace_surface", "surface"), ref("surface", "surface", "quilt")], [],
    [feature("protrusion", "REPLACE_SURFACE")]))
add(template(
    "spring_axis_sur", [ref("locating_axis", "axis"), ref("surface", "surface")], [dim("d0", 30.0)],
    [point_feature("SPRING_PNT", "locating_axis"),
     feature("hole", "SPRING_HOLE", ["d0"],
             [item("surface", "SPRING_HOLE", surface="cylinder", at="locating_axis", along="locating_axis")])]))
add(template(
    "spring_pnt", [ref("locating_point", "point"), ref("surface", "surface")], [dim("d0", 30.0)],
    [axis_feature("SPRING_AXIS", "locating_point", "surface"),
     hole("SPRING_HOLE", ["d0"], "locating_point", "surface")]))
add(template(
    "csys_copy", [ref("CSYS", "csys")], [],
    [point_feature("CSYS_COPY_PNT", "CSYS"),
     feature("csys", "CSYS_COPY", items=[item("csys", "CSYS_COPY", frame="CSYS")])]))

# Pocket corners of the mold-base plates.
add(template(
    "pocket_del_corner",
    [ref("bottom_surface", "surface"), ref("below_surface", "surface"), ref("right_surface", "surface"),
     ref("up_surface", "surface"), ref("left_surface", "surface")],
    [dim("d5", 10.0), dim("d6", 0.5)],
    [point_feature("POCKET_CORNER_PNT", ["bottom_surface", "below_surface", "left_surface"]),
     feature("cut", "POCKET_CORNER_RELIEF", ["d5", "d6"])]))
add(template(
    "pocket_radius",
    [ref("pocket_edge1", "edge"), ref("pocket_edge2", "edge"), ref("pocket_edge3", "edge"), ref("pocket_edge4", "edge")],
    [dim("d4", 5.0, "radius")],
    [feature("round", "POCKET_ROUND", ["d4"])]))
add(template(
    "erase_corner",
    [ref("bottom_surface", "surface"), ref("horizontal_surface", "surface"), ref("right_up_point", "point"),
     ref("left_down_point", "point")],
    [dim("d2", 5.0), dim("d3", 1.0)],
    [point_feature("ERASE_CORNER_PNT", "right_up_point"),
     feature("cut", "ERASE_CORNER", ["d2", "d3"])]))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "install", "udf", "udf_for_system")
    os.makedirs(folder, exist_ok=True)
    names = [t["name"] for t in TEMPLATES]
    if len(set(names)) != len(names):
        sys.exit("a template name appears twice")
    for t in TEMPLATES:
        path = os.path.join(folder, t["name"] + ".udf")
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(json.dumps(t, ensure_ascii=False, indent=2) + "\n")
    for leaf in os.listdir(folder):
        if leaf.endswith(".udf") and leaf[:-4] not in names:
            os.remove(os.path.join(folder, leaf))
    print("%d templates in %s" % (len(TEMPLATES), os.path.normpath(folder)))


if __name__ == "__main__":
    main()
