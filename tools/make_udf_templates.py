#!/usr/bin/env python3
"""Write the templates of the system UDF library as files of the host's UDF format.

Usage: make_udf_templates.py [OUTPUT_FOLDER]
The default folder is install/udf/udf_for_system/ next to this tools/ folder.

Python 3 standard library only. The layout of a template is written down in
platform/host/regeneration/UDF_FORMAT.md. Each template carries the reference prompts and the
variable dimension symbols that its placer hands over, character for character
(the misspelt prompts "location_piont", "locating point" and "cutquilt" included),
and the features the group creates: first a datum that locates the group, then the
feature that does the work, whose id the id placers report (the ejector sleeve's
is its fourth). The ejector templates bring the part prepared from the ejector's
template model as a component (by the model's name), standing at the locating point; the
screw bodies bring the screw and spring washer parts the screw placement prepared in
session, the wedge pockets the wedge assembly and the lock pin groups the pin and its set
screw that their placements prepared. Families (wedge pockets, balance plates, adjustment
plates, screw bodies, datum symbols, taper locks a to d, the 42 waterlines) are written from
one description each.

The groups that take material away say what they take: a waterline's channel, step, seat and
O-ring groove and a screw's counterbored, clearance, countersunk and threaded holes by the
`profile` of their hole wall (a closed profile turned about the wall's axis from the face the
hole enters by, worked out from the placement's values), the pockets of the wedges, balance
plates and centre rails by a quilt that closes off the outline of the assembly they bring.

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


# The length of a through cut: past the far face of any plate it enters, as the group's
# quilt cuts only the part the group is placed in.
THROUGH = 5000.0


def drilled(feature_, profile):
    """A hole or cut whose cylindrical wall (its first item) closes off the space it takes
    away: the profile's (radius, distance) points turned about the wall's axis from the point
    where its `at` meets its plane, into the material behind that plane. Each number may be an
    expression of the template's variable dimensions."""
    feature_["items"][0]["profile"] = profile
    return feature_


def threaded(feature_, **thread):
    """A hole whose cylindrical wall (its first item) is one tapped hole carrying its thread:
    the thread's nominal `diameter`, its `depth`, the drill's `drill_depth` (a drill point of
    `tip_angle`), with `form` "pipe" an ISO 228-1 pipe thread, with `drill` a drill diameter of
    the data's (else the host takes the thread's tap drill), with `spot_diameter` and
    `spot_depth` a spot face before it. Each number may be an expression of the template's
    variable dimensions."""
    feature_["items"][0]["thread"] = thread
    return feature_


def drill_point(diameter, half_angle, at):
    """The distance to the tip of a drill point of that diameter beyond `at`, its flanks at
    half_angle to the axis (59 degrees for a drill of 118)."""
    return "%s + %s / 2 / tan(%s)" % (at, diameter, half_angle)


def point_feature(name, at):
    return feature("datum_point", name, items=[item("point", name, at=at)])


def template(name, references, dimensions, features, relations=()):
    t = {
        "format": "tarnis-udf 1",
        "name": name,
        "references": references,
        "dimensions": dimensions,
        "features": features,
    }
    if relations:
        t["relations"] = list(relations)
    return t


# ---------------------------------------------------------------------------
# The table: every template the placers name.
# ---------------------------------------------------------------------------

TEMPLATES = []


def add(t):
    TEMPLATES.append(t)


# Wedge pockets: one description, eight names. Each group brings the wedge assembly the wedge
# placement prepared in session ("wedge.asm", or "wedge_w.asm" with spring washers: the "w"
# variants) as its 2nd feature, then its pocket. The mounting face is the face the wedge's
# own face (the one its screw goes in at) lies under: a parting face. The wedge stands d0
# (the installation height) in from it, its height on into the material behind the face (its
# z axis against the face's normal), d1 (the fixed coordinate, the pocket's edge) and d2 (the
# row's coordinate) from the mold's centre planes, d2 along x in the "_x" variants and along y
# in the "_y" ones. The wedge runs along its own y axis with its width out along its +x, as it
# stands along a pocket edge at a fixed x; along an edge at a fixed y (the "_x" variants) it
# is turned a quarter, its width out along +y, away from the insert (the other way round on
# the core side, where its z axis points down). The pocket closes off the solids of the wedge
# assembly: the wedge's slot as the wedge is, and on beyond it the screw's tapped hole of its
# own size (the washer and the head lie in the wedge).
for variant in ("cv_x", "cv_y", "cr_x", "cr_y", "wcv_x", "wcv_y", "wcr_x", "wcr_y"):
    along_x = variant.endswith("_x")
    cavity = "cv" in variant
    add(template(
        "wedge_" + variant,
        [ref("surface_top", "surface"), ref("surface_front", "surface"), ref("surface_side", "surface")],
        [dim("d0", 40.0), dim("d1", 30.0), dim("d2", 20.0)],
        [point_feature("WEDGE_PNT", ["surface_top", "surface_front", "surface_side"]),
         feature("component", "WEDGE", model=("wedge_w" if variant.startswith("w") else "wedge") + ".asm",
                 at=["surface_top", "surface_front", "surface_side"], along="surface_top", reverse=True,
                 offsets=dict({"surface_top": "-d0"}, **({"surface_side": "d2", "surface_front": "d1"} if along_x
                                                         else {"surface_front": "d2", "surface_side": "d1"})),
                 **({"turn": 90 if cavity else -90} if along_x else {})),
         feature("cut", "WEDGE_POCKET", ["d0", "d1", "d2"],
                 [item("surface", "WEDGE_POCKET_BOTTOM", surface="plane", at="surface_top", along="surface_top"),
                  item("quilt", "WEDGE_POCKET_QUILT", solids=["WEDGE"])])]))

# Parting locks. The lock's hole in the cavity plate from its parting face: d5 the lock's
# diameter, d7 deep (d6 its entry chamfer, which takes no material the lock needs). In the core
# plate: one tapped hole, the lock's hole d5 wide and d8 deep before the thread of its screw
# (nominal size d7), drilled at its tap drill d11 deeper.
add(template(
    "pl_str_hole",
    [ref("location_piont", "point"), ref("bottom_surface", "surface")],
    [dim("d5", 12.0, "diameter"), dim("d6", 3.0), dim("d7", 20.0)],
    [axis_feature("PL_AXIS", "location_piont", "bottom_surface"),
     drilled(hole("PL_STR_HOLE", ["d5", "d6", "d7"], "location_piont", "bottom_surface", "d5"),
             [[0, 0], ["d5 / 2", 0], ["d5 / 2", "d7"], [0, "d7"]])]))
add(template(
    "pl_screw_hole",
    [ref("location_piont", "point"), ref("bottom_surface", "surface")],
    [dim("d5", 12.0, "diameter"), dim("d6", 3.5), dim("d7", 6.0), dim("d8", 19.0), dim("d9", 5.0),
     dim("d11", 17.0), dim("d12", 20.0)],
    [axis_feature("PL_AXIS", "location_piont", "bottom_surface"),
     threaded(hole("PL_SCREW_HOLE", ["d5", "d6", "d7"], "location_piont", "bottom_surface"),
              diameter="d7", drill_depth="d8 + d11", spot_diameter="d5", spot_depth="d8"),
     feature("hole", "PL_SCREW_THREAD", ["d8", "d9", "d11", "d12"])]))
# The parting lock itself brings the part the placement prepared in session
# ("parting_lock"), standing at the point square to the top plane.
add(template(
    "partinglock",
    [ref("top_plane", "surface"), ref("front_plane", "surface"), ref("location_piont", "point")],
    [],
    [axis_feature("PL_LOCK_AXIS", "location_piont", "top_plane"),
     feature("component", "PARTING_LOCK", model="parting_lock.prt", at="location_piont", along="top_plane"),
     feature("cut", "PARTING_LOCK_POCKET",
             items=[item("surface", "PARTING_LOCK_POCKET", surface="cylinder", at="location_piont",
                         along="top_plane")])]))

# Balance plates and adjustment plates. A balance plate UDF brings the plate assembly the
# balance plate placer prepared in session ("balance_plate.asm") as its 2nd feature, standing
# on "top" at d0 from "side" and d1 from "front" (the picked point's x and y), and cuts its
# pocket: the plate's own solid and its screw's, so that the screw's thread stands in a hole
# of its own size below the pocket's floor. An adjustment plate UDF brings the plate assembly the adjustment plate placer
# prepared in session ("sap.asm": the plate and its screws) onto "bottom" (the slider's back,
# inclined by its taper, or the locking block's face against it when the slider has turned
# that plane round to face itself), its outer face on it, its screws going in along the plane's
# normal turned round, d1 across from "loc_plane", slid down the incline from "loc_point" (the
# back's top edge) by d0 and half the plate's extent along the incline, so that its middle
# stands at the place along the taper the placer worked out; the plate's length runs up the
# back in the "v" variant and across it in the "h" one. Its pocket closes off the plate's
# solid, and each screw's (a hole of its own size for its thread), in the part the plate is
# fastened to (the intersected part).
for variant in ("h", "v"):
    add(template(
        "balanceplt_" + variant,
        [ref("front", "surface"), ref("side", "surface"), ref("top", "surface")],
        [dim("d0", 20.0), dim("d1", 20.0)],
        [point_feature("BALANCE_PNT", ["top", "front", "side"]),
         feature("component", "BALANCE_PLATE", model="balance_plate.asm", at=["top", "front", "side"],
                 offsets={"side": "d0", "front": "d1"}),
         feature("cut", "BALANCE_PLATE_POCKET", ["d0", "d1"],
                 [item("quilt", "BALANCE_PLATE_QUILT", solids=["BALANCE_PLATE"])])]))
    add(template(
        "sap_" + variant,
        [ref("bottom", "surface"), ref("loc_plane", "surface"), ref("loc_point", "point")],
        [dim("d0", 0.0), dim("d1", 0.0)],
        [point_feature("SAP_PNT", "loc_point"),
         feature("component", "SAP", model="sap.asm", at=["loc_point", "loc_plane"], along="bottom",
                 offsets={"loc_plane": "d1"},
                 slide={"by": "d0", "across": "loc_plane", "plus": "d4:20 / 2" if variant == "v" else "d3:20 / 2"},
                 **({"turn": 90} if variant == "v" else {})),
         feature("datum_quilt", "SAP_POCKET_QUILT", items=[item("quilt", "SAP_CUT", solids=["SAP"])]),
         feature("cut", "SAP_POCKET", ["d0", "d1"])]))

# Support pillars. The pillar group locates its foot on the top surface, then its axis (the
# group's second feature, which the placement names after the point), then brings the pillar
# part and its screw that the placement prepared in session ("sp_pillar", "screw"): the
# pillar standing on the top surface, the screw entering from the bottom surface, sunk by d0.
# The screw keeps the standard length its name and size give it (no stretch): a rebuild to a
# thinner or a thicker bottom clamp plate changes how far it reaches into the pillar, which the
# mold check judges.
# A clearance hole's group likewise locates, then its axis, then the hole, d2 wide through the
# ejector plate it is placed in from that plate's lower face.
add(template(
    "pillar",
    [ref("top_surface", "surface"), ref("location_point", "point"), ref("bottom_surface", "surface")],
    [dim("d0", 0.0)],
    [point_feature("PILLAR_PNT", ["location_point", "top_surface"]),
     axis_feature("P_{location_point}", "location_point", "top_surface"),
     feature("component", "SP_PILLAR", model="sp_pillar.prt", at=["location_point", "top_surface"],
             along="top_surface"),
     feature("component", "PILLAR_SCREW", ["d0"], model="screw.prt", at=["location_point", "bottom_surface"],
             along="bottom_surface", offsets={"bottom_surface": "-d0"})]))
add(template(
    "pillar_hole",
    [ref("location_point", "point"), ref("surface", "surface")],
    [dim("d2", 40.0, "diameter")],
    [point_feature("PILLAR_HOLE_PNT", ["location_point", "surface"]),
     axis_feature("P_{location_point}", "location_point", "surface"),
     drilled(hole("PILLAR_HOLE", ["d2"], "location_point", "surface", "d2", "P_{location_point}"),
             [[0, 0], ["d2 / 2", 0], ["d2 / 2", THROUGH], [0, THROUGH]])]))

# The center rail: the rail assembly the center rail placer prepared in session
# ("center_rail.asm") as the group's 2nd feature, which the placer reads back as the placed
# rail, under the slider's bottom at d0 from "front" (measured against its normal: the placer
# hands over minus the rail's back end) and d1 from "side"; then its pocket, which closes off
# the solids of the rail and of each of its screws, so that the slider body (the intersected
# part) takes the screws' own outline where they go up into it: a hole of their size.
add(template(
    "center_rail",
    [ref("front", "surface"), ref("side", "surface"), ref("bottom", "surface")],
    [dim("d0", 0.0), dim("d1", 0.0)],
    [point_feature("CENTER_RAIL_PNT", ["bottom", "front", "side"]),
     feature("component", "CENTER_RAIL", model="center_rail.asm", at=["bottom", "front", "side"],
             offsets={"front": "-d0", "side": "d1"}),
     feature("cut", "CENTER_RAIL_POCKET", ["d0", "d1"], [item("quilt", "CENTER_RAIL_QUILT", solids=["CENTER_RAIL"])])]))

# Ejector pins and sleeves. Each brings the part the system has just prepared from its
# template, found in session by the template's name, as its 2nd feature: the pin stands at
# the locating point, its axis square to the bottom surface (its head on it), and its
# cutting quilt comes with it. A sleeve brings the sleeve and its core pin, and as its 4th
# feature the quilt that cuts their way, closing off the solids of both as they stand: the
# sleeve's through the plates it passes, its core pin's on down through the ejector plates.
EJP_REFS = [ref("Bottom_surface", "surface"), ref("orient_surface", "surface"), ref("Location_Point", "point")]


# Each part's length (its model's symbol) keeps its difference to the distance from the point
# down to the plate its head stands on, so that it follows a later rebuild of the mold base.
def reaching(symbol, to):
    return {"stretch": {"dimension": symbol, "from": "Location_Point", "to": to}}


def ejector_pin(name, model, length):
    add(template(
        name, EJP_REFS, [dim("d1", 0.0)],
        [axis_feature("EJP_AXIS", "Location_Point", "Bottom_surface") | {"dimensions": ["d1"]},
         feature("component", model.split(".")[0].upper(), model=model, at="Location_Point", along="Bottom_surface",
                 **reaching(length, "Bottom_surface"))]))


ejector_pin("ejp", "ejpin.prt", "d4")
ejector_pin("ejp_shd", "ejpshd.prt", "d4")
ejector_pin("ejp_flat", "flat_ejp.prt", "d2")
add(template(
    "ejsleeve", EJP_REFS + [ref("Bottom1_surface", "surface")],
    [dim("d2", 0.0), dim("d3", 0.0)],
    [axis_feature("EJSLEEVE_AXIS", "Location_Point", "Bottom_surface") | {"dimensions": ["d2"]},
     feature("component", "EJSL", model="ejsl.prt", at="Location_Point", along="Bottom_surface",
             **reaching("d5", "Bottom_surface")),
     feature("component", "PINSL", ["d3"], model="pinsl.prt", at="Location_Point", along="Bottom_surface",
             **reaching("d4", "Bottom1_surface")),
     feature("datum_quilt", "EJSLEEVE_CUT_QUILT", items=[item("quilt", "EJSLEEVE_CUT_QUILT", solids=["EJSL", "PINSL"])])]))
add(template(
    "asmquiltcut", [ref("cut_quilt", "quilt")], [],
    [feature("datum_quilt", "CUT_QUILT_COPY", items=[item("quilt", "CUT_QUILT_COPY")]),
     feature("cut", "ASM_QUILT_CUT")]))

# Screw holes and screws. The screw placements name the group's second feature, a datum axis
# through the screw's point, and its axis after the point ("S_" + point + path), and put it
# on a layer: the screw deletion finds the screw by that axis and deletes its group. The
# first feature is the point on the face the screw goes through. The screw bodies bring the
# screw part (and the spring washer) that the screw placement prepared in session under its
# placement name, standing on the mounting face at the point, its shank into the face.
def screw_group(prefix, face, work):
    return [point_feature(prefix + "_PNT", ["location_point", face]),
            axis_feature(prefix + "_AXIS", "location_point", face)] + work


# Each hole takes its space away from the part the group is placed in, from the face the screw
# enters by: a clearance hole of d2 through the part, under a counterbore (d3 wide, d4 deep)
# or a countersink of 90 degrees (d3 wide at the face); the threaded hole one hole carrying its
# thread, the nominal size d3 the screw data gives, d6 deep, drilled at its tap drill down to
# the drill depth d4 (at least the thread's) with its drill point.
def screw_hole(prefix, dims, profile):
    return drilled(hole(prefix + "_HOLE", dims, "location_point", "surface", "d2"), profile)


add(template(
    "shd_hole", [ref("location_point", "point"), ref("surface", "surface")],
    [dim("d2", 11.0), dim("d3", 17.5), dim("d4", 11.0)],
    screw_group("SHD", "surface",
                [screw_hole("SHD", ["d2", "d3", "d4"],
                            [[0, 0], ["d3 / 2", 0], ["d3 / 2", "d4"], ["d2 / 2", "d4"], ["d2 / 2", THROUGH],
                             [0, THROUGH]])])))
add(template(
    "str_hole", [ref("location_point", "point"), ref("surface", "surface")],
    [dim("d2", 11.0)],
    screw_group("STR", "surface",
                [screw_hole("STR", ["d2"], [[0, 0], ["d2 / 2", 0], ["d2 / 2", THROUGH], [0, THROUGH]])])))
add(template(
    "flatscrew_hole",
    [ref("location_point", "point"), ref("surface", "surface"), ref("bottom_surface", "surface")],
    [dim("d2", 11.0), dim("d3", 23.0)],
    screw_group("FLATSCREW", "surface",
                [screw_hole("FLATSCREW", ["d2", "d3"],
                            [[0, 0], ["d3 / 2", 0], ["d2 / 2", "max(d3 - d2, 0) / 2"], ["d2 / 2", THROUGH],
                             [0, THROUGH]])])))
THREAD_HOLE = threaded(hole("THREAD_HOLE", ["d2", "d3", "d4"], "location_point", "surface"),
                       diameter="d3", depth="d6", drill_depth="max(d4, d6)", tip_angle=118)
add(template(
    "thread_hole", [ref("location_point", "point"), ref("surface", "surface")],
    [dim("d2", 10.0), dim("d3", 10.0), dim("d4", 28.0), dim("d6", 22.0), dim("d7", 10.0)],
    screw_group("THREAD", "surface",
                [THREAD_HOLE,
                 feature("cut", "THREAD_COSMETIC", ["d6", "d7"])])))
# A screw's frame is its head's outer end. In a counterbore (or a countersink) the head sinks
# below the face by d0, the depth; a screw on the face ("_f") stands with the face under its
# head on it, lifted by d0, the spring washer's thickness, when a washer lies under it. The
# washer's frame is its top, where the head bears on it: under a sunk screw it stands on its
# plane HEAD_TOP, a head's height over its top, so that it lies under the head on the
# counterbore's floor.
for body, model, washer, sunk in (("screw", "screw.prt", False, True), ("screw_f", "screw.prt", False, False),
                                  ("screw_washer", "screw.prt", True, True),
                                  ("screw_f_washer", "screw.prt", True, False),
                                  ("flat_screw", "flat_screw.prt", False, True)):
    offsets = {"surface": "-d0" if sunk else "d0"}
    parts = [feature("component", "SCREW", ["d0"], model=model, at=["location_point", "surface"], along="surface",
                     offsets=offsets, **({} if sunk else {"seat": "HEAD_BOTTOM"}))]
    if washer:
        parts.append(feature("component", "SPRING_WASHER", model="spring_washer.prt", at=["location_point", "surface"],
                             along="surface", offsets=offsets, **({"seat": "HEAD_TOP"} if sunk else {})))
    add(template(body, [ref("surface", "surface"), ref("location_point", "point")], [dim("d0", 0.0)],
                 screw_group("SCREW", "surface", parts)))
# Add Screw Hole: the tapped hole of a screw that stands in the part, from the part's face it
# enters by (where the screw's axis meets it) past the screw's end face (REACH: how far that
# face lies in): the thread of the screw data's nominal size d4 on d7 past the end, drilled at
# its tap drill d5 past it (d3 the screw's measured or chosen diameter).
add(template(
    "screw_hole",
    [ref("screw_axis", "axis"), ref("start_surface", "surface"), ref("end_surface", "surface")],
    [dim("d3", 6.8), dim("d4", 20.0), dim("d5", 16.0), dim("d7", 8.0), dim("d8", 6.8)],
    [point_feature("SCREW_HOLE_PNT", "screw_axis"),
     threaded(feature("hole", "SCREW_HOLE", ["d3", "d4", "d5"],
                      [item("surface", "SCREW_HOLE", surface="cylinder", at=["screw_axis", "start_surface"],
                            along="end_surface")]),
              diameter="d4", depth="REACH + d7", drill_depth="REACH + max(d5, d7)"),
     feature("hole", "SCREW_HOLE_THREAD", ["d7", "d8"])]))

# Runner lock pins, gates and the sprue. The lock pin's holes go in from the face the plate's
# BOTTOM names: the top clamp plate's is the mold's top face, the runner stripper plate's its
# lower face. In the top clamp plate: the pin's head in a bore d4 wide and d5 deep (the room
# over the head and the head's thickness), or, with a set screw, the bore threaded at the
# screw's nominal diameter d8 (the head passes through it and the screw stands in it) d5
# deep, drilled at its tap drill; then a knock-out hole d3 (at most d8) on through the plate. In the runner stripper plate the pin's
# way through, d4 wide (d3 the pin, d5 its tip).
RLP_REFS = [ref("location_point", "point"), ref("bottom_surface", "surface"), ref("top_surface", "surface")]


def rlp_hole(name, dims, at, bore):
    knock_out = "min(d3, %s) / 2" % bore
    return drilled(hole(name, dims, at, "bottom_surface"),
                   [[0, 0], ["%s / 2" % bore, 0], ["%s / 2" % bore, "d5"], [knock_out, "d5"], [knock_out, THROUGH],
                    [0, THROUGH]])


def rlp_screw_hole(name, dims, at):
    """The set screw's tapped bore d5 deep, and on from its floor the knock-out hole (at most the
    screw's size) through the plate."""
    made = threaded(hole(name, dims, at, "bottom_surface"), diameter="d8", drill_depth="d5")
    knock_out = "min(d3, d8) / 2"
    made["items"].append(item("surface", name + "_KNOCK_OUT", surface="cylinder", at=at, along="bottom_surface",
                              reverse=True, profile=[[0, "d5"], [knock_out, "d5"], [knock_out, THROUGH],
                                                     [0, THROUGH]]))
    return made


def rsp_hole(name, dims, at):
    return drilled(hole(name, dims, at, "bottom_surface"),
                   [[0, 0], ["max(d3, d4) / 2", 0], ["max(d3, d4) / 2", THROUGH], [0, THROUGH]])


add(template(
    "rlp_hole", RLP_REFS, [dim("d3", 9.0), dim("d4", 14.0), dim("d5", 25.0)],
    [axis_feature("RLP_AXIS", "location_point", "bottom_surface"),
     rlp_hole("RLP_HOLE", ["d3", "d4", "d5"], "location_point", "d4")]))
add(template(
    "rlp_screwhole", RLP_REFS, [dim("d3", 9.0), dim("d4", 10.0), dim("d5", 30.0), dim("d7", 28.0), dim("d8", 8.0)],
    [axis_feature("RLP_AXIS", "location_point", "bottom_surface"),
     rlp_screw_hole("RLP_SCREW_HOLE", ["d3", "d4", "d5"], "location_point"),
     feature("hole", "RLP_SET_SCREW_THREAD", ["d7", "d8"])]))
add(template(
    "rlp_hole_rsp", RLP_REFS, [dim("d3", 9.0), dim("d4", 14.0), dim("d5", 25.0)],
    [axis_feature("RLP_AXIS", "location_point", "bottom_surface"),
     rsp_hole("RLP_HOLE_RSP", ["d3", "d4", "d5"], "location_point")]))
add(template(
    "rlp_hole1_rsp",
    [ref("locating point", "point"), ref("bottom_surface", "surface"), ref("top_surface", "surface")],
    [dim("d3", 8.0), dim("d4", 12.0), dim("d5", 3.0), dim("d6", 80.0, "angular")],
    [axis_feature("RLP_AXIS", "locating point", "bottom_surface"),
     rsp_hole("RLP_HOLE1_RSP", ["d3", "d4", "d5"], "locating point"),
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
# The lock pin groups bring the pin part the lock pin placement prepared in session ("rlp.prt"),
# and the set screw ("setscrew.prt") where the set holds one, as components standing where the
# pin's axis meets the top clamp plate's BOTTOM (the mold's top face) sunk d0 below it, their z
# axis down the mold: the pin hangs from there with its head in the plate's bore, and the set
# screw rises from the head, holding it down in the screw's bore.
LOCKPIN_REFS = [ref("bottom_surface", "surface"), ref("location_point", "point"), ref("front", "surface")]


def lockpin_part(name, model, dims=("d0",)):
    return feature("component", name, list(dims), model=model, at=["location_point", "bottom_surface"],
                   along="bottom_surface", reverse=True, offsets={"bottom_surface": "-d0"})


add(template(
    "lockpin", LOCKPIN_REFS, [dim("d0", 40.0)],
    [axis_feature("LOCK_PIN_AXIS", "location_point", "bottom_surface"),
     lockpin_part("RLP", "rlp.prt")]))
add(template(
    "rlp_setscrew", LOCKPIN_REFS, [dim("d0", 45.0)],
    [axis_feature("SET_SCREW_AXIS", "location_point", "bottom_surface"),
     lockpin_part("RLP", "rlp.prt"),
     lockpin_part("SETSCREW", "setscrew.prt", dims=())]))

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
# assembly that the tapered-lock command prepared in session as "tapered_lock", on the
# parting plane ("top"), d4 inside the mold's edge ("front", whose normal points out of the
# mold) and d5 off the centre plane square to that edge ("side").
LOCK_OFFSETS = {"front": "-d4", "side": "d5"}
for letter in "abcd":
    add(template(
        "taperlock_" + letter,
        [ref("front", "surface"), ref("side", "surface"), ref("top", "surface")],
        [dim("d4", 20.0), dim("d5", 100.0)],
        [feature("csys", "TAPERLOCK_CSYS", ["d4", "d5"],
                 [item("csys", "TAPERLOCK_CSYS", at=["top", "front", "side"], offsets=LOCK_OFFSETS)]),
         feature("component", "TAPERED_LOCK", model="tapered_lock.asm", at=["top", "front", "side"],
                 offsets=LOCK_OFFSETS)]))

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
# Die springs. The group brings the spring part the spring command prepared in session
# ("spring.prt"), standing where the axis or the point meets the picked face, its axis square
# to the face and its body (as long as it stands under its preload, from its upper end) going
# into the part behind the face; d0 sinks it below the face (0: its upper end flush with the
# face, where the part that closes on that face holds it at its preload). Its pocket takes the
# spring's own hole diameter and reaches the spring's lower end: it reads the spring's hole
# diameter d5 and its length under preload d6 where the spring stands.
def spring_group(locating, work):
    spring = feature("component", "SPRING", ["d0"], model="spring.prt", at=[locating, "surface"], along="surface",
                     offsets={"surface": "-d0"})
    pocket = drilled(feature("hole", "SPRING_HOLE", items=[
        item("surface", "SPRING_HOLE", surface="cylinder", at=[locating, "surface"], along="surface", reverse=True)]),
                     [[0, 0], ["SPRING_d5 / 2", 0], ["SPRING_d5 / 2", "d0 + SPRING_d6"], [0, "d0 + SPRING_d6"]])
    pocket["items"][0]["reads"] = "SPRING"
    return work + [spring, pocket]


add(template(
    "spring_axis_sur", [ref("locating_axis", "axis"), ref("surface", "surface")], [dim("d0", 0.0)],
    spring_group("locating_axis", [point_feature("SPRING_PNT", ["locating_axis", "surface"])])))
add(template(
    "spring_pnt", [ref("locating_point", "point"), ref("surface", "surface")], [dim("d0", 0.0)],
    spring_group("locating_point", [axis_feature("SPRING_AXIS", "locating_point", "surface")])))
add(template(
    "csys_copy", [ref("CSYS", "csys")], [],
    [point_feature("CSYS_COPY_PNT", "CSYS"),
     feature("csys", "CSYS_COPY", items=[item("csys", "CSYS_COPY", frame="CSYS")])]))

# Pocket corners of the mold-base plates. Each brings the relation that gives the plate's
# pocket its corners' size (the plate templates' POCKET_LUG_SIZE and POCKET_R_SIZE, which the
# pocket's solid reads): the relief's depth, the round's radius.
add(template(
    "pocket_del_corner",
    [ref("bottom_surface", "surface"), ref("below_surface", "surface"), ref("right_surface", "surface"),
     ref("up_surface", "surface"), ref("left_surface", "surface")],
    [dim("d5", 10.0), dim("d6", 0.5)],
    [point_feature("POCKET_CORNER_PNT", ["bottom_surface", "below_surface", "left_surface"]),
     feature("cut", "POCKET_CORNER_RELIEF", ["d5", "d6"])],
    relations=["POCKET_LUG_SIZE = d5"]))
add(template(
    "pocket_radius",
    [ref("pocket_edge1", "edge"), ref("pocket_edge2", "edge"), ref("pocket_edge3", "edge"), ref("pocket_edge4", "edge")],
    [dim("d4", 5.0, "radius")],
    [feature("round", "POCKET_ROUND", ["d4"])],
    relations=["POCKET_R_SIZE = d4"]))
add(template(
    "erase_corner",
    [ref("bottom_surface", "surface"), ref("horizontal_surface", "surface"), ref("right_up_point", "point"),
     ref("left_down_point", "point")],
    [dim("d2", 5.0), dim("d3", 1.0)],
    [point_feature("ERASE_CORNER_PNT", "right_up_point"),
     feature("cut", "ERASE_CORNER", ["d2", "d3"])]))


# ---------------------------------------------------------------------------
# Waterlines: seven hole families times six ways of placing them, one template each. The
# group's first feature is the channel's axis, the second the hole that does the work (its
# id is what the placer reports), then the seat, step or groove, and last, for the families
# a fitting follows, the datum point on the end face where the fitting sits.
# ---------------------------------------------------------------------------

# The references of each variant: (prompt, kind); the location's prompt; the end face's.
WL_VARIANTS = {
    "curve": ([("Curve", "curve"), ("Surface", "surface")], "Curve", "Surface"),
    "end_point": ([("curve_end", "point"), ("Surface", "surface")], "curve_end", "Surface"),
    "point": ([("location_point", "point"), ("Surface", "surface")], "location_point", "Surface"),
    "axis": ([("location_axis", "axis"), ("Surface", "surface")], "location_axis", "Surface"),
    "ref_axis": ([("ref_surface", "surface"), ("bottom_surface", "surface"), ("axis", "axis")], "axis",
                 "bottom_surface"),
    "ref_end_point": ([("ref_surface", "surface"), ("bottom_surface", "surface"), ("curve_end", "point")],
                      "curve_end", "bottom_surface"),
}
VARIANT_ORDER = ["curve", "end_point", "point", "axis", "ref_axis", "ref_end_point"]

# What each value of a family's array is, in array order: (name, kind, default, feature).
# The features: HOLE the channel, SEAT the fitting's threaded seat, STEP the step hole,
# GROOVE the O-ring groove. A reference variant adds the edge distance a and the offset b,
# which locate the channel.
WL_VALUES = {
    "phi_d": ("diameter", 8.0, "HOLE"), "length": ("linear", 50.0, "HOLE"), "beta": ("angular", 59.0, "HOLE"),
    "phi_d1": ("linear", 11.5, "SEAT"), "l1": ("linear", 15.0, "SEAT"), "dp": ("linear", 2.0, "SEAT"),
    "phi_big_d": ("linear", 20.0, "SEAT"), "t6": ("linear", 1.337, "SEAT"), "t3": ("linear", 13.2, "SEAT"),
    "phi_d2": ("linear", 5.0, "STEP"), "l2": ("linear", 28.0, "STEP"),
    "groove_d": ("linear", 18.0, "GROOVE"), "groove_dp": ("linear", 1.5, "GROOVE"),
    "groove_d1": ("linear", 12.0, "GROOVE"),
    "a": ("linear", 18.0, "HOLE"), "b": ("linear", 0.0, "HOLE"),
}
WL_ARRAYS = {
    "blind": ["phi_d", "length", "beta"],
    "blind_step": ["phi_d", "length", "phi_d2", "l2", "beta"],
    "thread": ["phi_d", "length", "phi_d1", "l1", "dp", "phi_big_d", "t6", "t3", "beta"],
    "thread_step": ["phi_d", "length", "phi_d1", "l1", "dp", "phi_big_d", "phi_d2", "l2", "t6", "t3", "beta"],
    "ring": ["groove_d", "groove_dp", "groove_d1", "phi_d", "length", "beta"],
    "ring_step": ["groove_d", "groove_dp", "groove_d1", "phi_d", "length", "phi_d2", "l2", "beta"],
    # Groove only: the groove; with a reference face a and b place it as they place the others.
    "groove": ["groove_d", "groove_dp", "groove_d1"],
}
# The template names and the symbols of each family: curve, end point/point/axis, reference
# variants.
WL_FAMILIES = {
    "blind": (["waterline", "wl_end_pnt", "waterline_p", "waterline_a", "waterline_s", "waterline_sce"],
              "d3 d4 d5", "d2 d3 d4", "d4 d5 d6 d2 d3"),
    "blind_step": (["waterline_st", "wl_st_endpnt", "wl_st_p", "wl_st_a", "waterline_st_s", "waterline_st_sce"],
                   "d3 d4 d5 d6 d7", "d2 d3 d4 d5 d6", "d4 d6 d5 d7 d8 d2 d3"),
    "thread": (["wl_thread", "wl_thread_endpnt", "wl_thread_p", "wl_thread_a", "wl_thread_sur", "wl_thread_sce"],
               "d3 d4 d6 d7 d8 d9 d11 d12 d5", "d2 d3 d5 d6 d7 d8 d10 d11 d4",
               "d4 d5 d7 d8 d9 d10 d12 d13 d6 d2 d3"),
    "thread_step": (["wl_st_thread", "wl_st_thread_e", "wl_thread_st_p", "wl_thread_st_a", "wl_thread_st_s",
                     "wl_thread_st_sce"],
                    "d3 d4 d9 d10 d11 d12 d5 d6 d14 d15 d7", "d2 d3 d8 d9 d10 d11 d4 d5 d13 d14 d6",
                    "d4 d6 d10 d11 d12 d13 d5 d7 d15 d16 d8 d2 d3"),
    "ring": (["wl_ring", "wl_ring_endpnt", "wl_ring_p", "wl_ring_a", "wl_ring_sur", "wl_ring_sce"],
             "d3 d5 d4 d6 d7 d8", "d2 d4 d3 d5 d6 d7", "d4 d6 d5 d7 d8 d9 d2 d3"),
    "ring_step": (["wl_st_ring", "wl_ring_st_e", "wl_ring_st_p", "wl_ring_st_a", "wl_ring_st_s", "wl_ring_st_sce"],
                  "d3 d5 d4 d6 d7 d8 d9 d10", "d2 d4 d3 d5 d6 d7 d8 d9", "d4 d6 d5 d7 d9 d8 d10 d11 d2 d3"),
    "groove": (["wl_oring", "wl_oring_e", "wl_oring_p", "wl_oring_a", "wl_oring_sur", "wl_oring_sce"],
               "d3 d5 d4", "d2 d4 d3", "d4 d6 d5 d2 d3"),
}
FEATURE_NAMES = {"HOLE": "WATERLINE", "SEAT": "WL_SEAT", "STEP": "WL_STEP", "GROOVE": "WL_O_RING_GROOVE"}


def waterline_profiles(v):
    """What each feature of a waterline drills, from the end face into the part, by the
    symbols that hold its values: the channel phi_d for its length (to the far end of the
    curve it runs along when the length is left 0) with a drill point whose flanks stand at
    beta to the axis (59 for a drill of 118); the step phi_d2 for l2 beyond the channel's end with its own drill point; the
    O-ring's groove between groove_d1 and groove_d, groove_dp deep. The fitting's seat is a
    tapped hole (waterline_seat)."""
    profiles = {}
    if "length" in v:
        # A channel left at length 0 along a curve runs to the curve's far end.
        v = dict(v, length="if(%s > 0, %s, REACH)" % (v["length"], v["length"]))
    if "phi_d" in v:
        d, length, beta = v["phi_d"], v["length"], v["beta"]
        profiles["HOLE"] = [[0, 0], [d + " / 2", 0], [d + " / 2", length], [0, drill_point(d, beta, length)]]
    if "phi_d2" in v:
        d2, l2 = v["phi_d2"], v["l2"]
        end = "%s + %s" % (v["length"], l2)
        profiles["STEP"] = [[0, v["length"]], [d2 + " / 2", v["length"]], [d2 + " / 2", end],
                            [0, drill_point(d2, v["beta"], end)]]
    if "groove_d" in v:
        outer, depth, inner = v["groove_d"], v["groove_dp"], v["groove_d1"]
        profiles["GROOVE"] = [[inner + " / 2", 0], [outer + " / 2", 0], [outer + " / 2", depth],
                              [inner + " / 2", depth]]
    return profiles


def waterline_seat(v):
    """The fitting's seat: a spot face phi_big_d dp deep, then the ISO 228-1 pipe thread of the
    fitting (its major diameter t3, its pitch t6: the cooling data's lines 3 and 6) as deep as
    the hole, drilled at the data's tap drill phi_d1 down to l1."""
    return {"diameter": v["t3"], "form": "pipe", "pitch": v["t6"], "drill": v["phi_d1"],
            "drill_depth": "max(%s, %s)" % (v["l1"], v["dp"]), "spot_diameter": v["phi_big_d"], "spot_depth": v["dp"]}


def waterline(family, variant_index):
    variant = VARIANT_ORDER[variant_index]
    names, curve, plain, reference = WL_FAMILIES[family]
    refs, location, face = WL_VARIANTS[variant]
    symbols = (curve if variant == "curve" else reference if variant.startswith("ref") else plain).split()
    values = WL_ARRAYS[family] + (["a", "b"] if variant.startswith("ref") else [])
    assert len(symbols) == len(values), (family, variant)
    # The channel runs along a curve or axis, else square into the end face.
    along = location if variant in ("curve", "axis", "ref_axis") else face
    at = [location, face]
    owned = {}
    dimensions = []
    for symbol, value in zip(symbols, values):
        kind, default, owner = WL_VALUES[value]
        if family == "groove" and owner == "HOLE":
            owner = "GROOVE"  # groove only: a and b place the groove
        dimensions.append(dim(symbol, default, kind))
        owned.setdefault(owner, []).append(symbol)
    hole_symbol = symbols[values.index("phi_d")] if "phi_d" in values else None
    features = [feature("datum_axis", "WL_AXIS", items=[item("axis", "WL_AXIS", at=at, along=along, reverse=True)])]
    profiles = waterline_profiles(dict(zip(values, symbols)))
    for owner in ("HOLE", "GROOVE", "SEAT", "STEP"):
        if owner not in owned:
            continue
        surface = item("surface", FEATURE_NAMES[owner], surface="cylinder", at=at, along=along, reverse=True)
        if owner == "HOLE" and hole_symbol:
            surface["diameter"] = hole_symbol
        if owner in profiles:
            surface["profile"] = profiles[owner]
        if owner == "SEAT":
            surface["thread"] = waterline_seat(dict(zip(values, symbols)))
        features.append(feature("cut" if owner != "HOLE" else "hole", FEATURE_NAMES[owner], owned[owner], [surface]))
    if not family.startswith("blind"):
        features.append(point_feature("WL_FITTING_PNT", at))
    return template(names[variant_index], [ref(p, k) for p, k in refs], dimensions, features)


for _family in WL_FAMILIES:
    for _index in range(len(VARIANT_ORDER)):
        add(waterline(_family, _index))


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
