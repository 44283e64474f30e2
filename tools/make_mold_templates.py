#!/usr/bin/env python3
"""Write the template models of the installation folder: every model that the mold-base
build copies into a project, the variants and standard parts it adds, the parting
templates, the slider component templates, and the two configuration files that name the
plate models and the add-in's options.

Usage: make_mold_templates.py [INSTALL_FOLDER]
The default folder is install/ next to this tools/ folder.

Python 3 standard library only. Writes, below the installation folder:
  mold_model/<customer>/         the project templates of each customer folder ("common",
                                 "QMV", "export"): the top assembly aaa.asm and its tree,
                                 moldbase.asm (features 1, 3, 5 and 7 carry the mold-base
                                 record and the project settings), the plates, the injector
                                 model, the workpiece, the drawings the build renames
                                 (each naming the model it shows) and the drawing formats
  mold_model/common/dowel_pin5x12.prt  the sprue bushing's anti-rotation pin (every customer)
  moldbase/spare_model/          the variants and added plates (core_else.asm without space
                                 blocks, reference_part.asm, cushion, hot-runner and pallet
                                 plates) and the standard part templates
  mold_1/, mold_2/               the parting templates 0_mold.asm (single cavity, 1 x n)
  component_model/slider_type_A/ the type A slider templates
  component_model/ejector_pins/  the ejector parts: round, shoulder and flat pins, the sleeve
                                 and its core pin
  examples/ejector_pins/         the injector model of the ejector example's project "EJD"
  component_model/screw/         the screw, countersunk screw and spring washer templates of the
                                 screw placements, and the runner lock pin's set screw
  component_model/wedge/         the insert wedge part and its assemblies wedge.asm, wedge_w.asm
  component_model/lock_pin/      the runner lock pin rlp.prt
  component_model/slider/        the slider accessories: sap/ (the adjustment plate with cap
                                 screws, the wear plate with flat screws), CenterRail/
  component_model/balance_plt/   the balance plate, its assembly and its screw
  component_model/Cooling_comp/  the waterline fittings of the cooling catalogue
                                 (make_cooling_catalogue.py's tables)
  component_model/tapered_block/ the interlocks: each type's halves, assembly (with
                                 CUT_QUILT) and second screw (make_interlock_catalogue.py)
  component_model/spring/        the die spring (spring.prt), one spring of the spring catalogue
  examples/screws_and_cooling/   the cavity inserts of the screws and cooling example
  examples/standard_components_b/ the cavity insert with gate points of the wedge and runner lock
                                 pin example
  Template/                      the drawing templates a3.drw.1, a3.drw.2, a4.drw.1, a4.drw.2
                                 and a2.drw (sheets of A3 420 x 297, A4 297 x 210, A2 594 x 420
                                 with their title blocks)
  examples/bom_and_toolbox/      the split of the bill-of-materials and tool box example's mold:
                                 a manufacturing model, its assembly, inserts and quilts
  text/model_name_config.txt     the 29 configured model names
  text/Tarnis_config.txt         the 14 add-in options

What sits where, and why, is written down in MOLD_TEMPLATES.md beside this script. Models
are JSON documents of the host's model format (platform/host/MODEL_FORMAT.md); each model
is described once below by a function that builds it from tables (its datums, parameters,
components and dimension rows), so that a dimension the build sets is one more row of the
model's table. Feature, item and dimension ids share one id space per model: ids that
are not fixed are given from 9 upwards, and in an assembly never from 40 to 99, the range
of the component ids that the commands address; a component that no command addresses by
its id is placed at 100 and up.

The folders listed above are written anew: files the tables no longer name are removed.
Text files are UTF-8 with CR LF line ends, as the system writes them.
"""

import json
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import catalogue_io  # noqa: E402
from catalogue_io import clean, write_bytes, write_lines, written  # noqa: E402
# The record's field table is the catalogue's.
from make_moldbase_catalogue import record_fields  # noqa: E402
import make_moldbase_catalogue as catalogue  # noqa: E402
import make_cooling_catalogue as cooling  # noqa: E402
import make_component_catalogue as components  # noqa: E402
import make_interlock_catalogue as interlocks  # noqa: E402
import springs  # noqa: E402
import template_bom_params  # noqa: E402

CUSTOMERS = ["common", "QMV", "export"]

# ---------------------------------------------------------------------------
# The two configuration files.
# ---------------------------------------------------------------------------

# Line N: the configured model name of entry N, two blanks, what it is.
MODEL_NAMES = [
    ("a_plate", "A plate"),
    ("top_plate", "Top clamp plate"),
    ("runner_str_plate", "Runner stripper plate"),
    ("hr_spacer_plate", "Runner stripper plate of a hot-runner mold"),
    ("b_plate", "B plate"),
    ("support_plate", "Support plate"),
    ("stripper_plate", "Stripper plate"),
    ("erp", "Ejector retainer plate"),
    ("ep", "Ejector plate"),
    ("space_block_l", "Left space block"),
    ("space_block_r", "Right space block"),
    ("bottom_plate", "Bottom clamp plate"),
    ("cushion_plate", "Cushion plate"),
    ("hot_runner_plate", "Hot-runner plate"),
    ("pallet_plate", "Pallet plate"),
    ("slider", "Slider body"),
    ("lockblock", "Locking block"),
    ("agp_pin", "Angular pin"),
    ("agp_holder", "Angular pin holder"),
    ("guiderail", "Guide rail"),
    ("center_rail", "Center rail"),
    ("wear_plate", "Wear plate"),
    ("sap", "Adjustment plate"),
    ("wedge", "Wedge"),
    ("balance_plate", "Balance plate"),
    ("Lifter", "Lifter"),
    ("lifter_gb", "Lifter guide block"),
    ("lifter_tb", "Lifter T-block"),
    ("lifter_slb", "Lifter slide block"),
]

# Line N: a label without blanks, one blank, the value.
OPTIONS = [
    ("MOLD_NO_SIGN", "YES"),
    ("PLATE_NO_SIGN", "YES"),
    ("DATUM_SIGN", "YES"),
    ("PRY_SLOT", "YES"),
    ("PLATE_CHAMFER", "YES"),
    ("PLATE_CONFIG_DIM", "20"),
    ("PULLER_BOLT_A_EXTENDED", "NO"),
    ("PULLER_BOLT_A_EXTENSION", "3"),
    ("PULLER_BOLT_B_EXTENDED", "NO"),
    ("PULLER_BOLT_B_EXTENSION", "3"),
    ("RESERVED", "NO"),
    ("PLATE_DRAWINGS", "NO"),
    ("MOLDBASE_DRAWING", "YES"),
    ("ASSEMBLY_DRAWING", "YES"),
]

# ---------------------------------------------------------------------------
# Models.
# ---------------------------------------------------------------------------

X, Y, Z = (1, 0, 0), (0, 1, 0), (0, 0, 1)
NEG_Z = (0, 0, -1)
ORIGIN = (0, 0, 0)


def num(v):
    """A coordinate as the files write it: whole numbers without a decimal point."""
    v = float(v)
    return int(v) if v.is_integer() else v


def vec(v):
    return [num(c) for c in v]


class Model:
    """One template model. Features keep the order they are added in; a feature, item or
    dimension without a fixed id gets one when the document is built."""

    def __init__(self, name, type_, description=None):
        self.name = name
        self.type = type_
        self.parameters = []
        self.features = []
        self.dimensions = []
        self.box = None
        self.shows = []  # a drawing: the models it shows; a manufacturing model: its assembly
        self.sheet = None  # a drawing: its sheet
        self.mass = None  # a solid: {"density", "mass"}
        self.version = None  # a file kept under a versioned name ("a3.drw.2")
        self.relations = []  # "TARGET = EXPRESSION" texts, evaluated at each regeneration
        if description is not None:
            self.param("DESCRIPTION", description)

    @property
    def file_name(self):
        name = self.name.lower() + {"part": ".prt", "assembly": ".asm", "drawing": ".drw", "format": ".frm",
                                    "manufacturing": ".mfg"}[self.type]
        return name if self.version is None else "%s.%d" % (name, self.version)

    def param(self, name, value, type_="string"):
        """A parameter of the model itself; a string unless said otherwise."""
        self.parameters.append(parameter(name, value, type_))
        return self

    def feature(self, type_, name=None, fid=None, items=(), params=(), component=None):
        f = {"id": fid, "type": type_}
        if fid is not None and len(items) == 1 and "id" not in items[0]:
            items = [dict({"id": fid + 1}, **items[0])]  # a fixed feature's item follows its id
        if name is not None:
            f["name"] = name
        if params:
            f["parameters"] = list(params)
        if items:
            f["items"] = list(items)
        if component is not None:
            f["component"] = component
        self.features.append(f)
        return f

    def find(self, name_or_id):
        for f in self.features:
            if f["id"] == name_or_id or f.get("name") == name_or_id:
                return f
        raise KeyError("%s has no feature %s" % (self.name, name_or_id))

    def plane(self, name, origin=ORIGIN, normal=Z, fid=None):
        return self.feature("datum_plane", name, fid, [surface(name, origin, normal)])

    def axis(self, name, origin=ORIGIN, direction=Z, fid=None):
        return self.feature("datum_axis", name, fid, [{"type": "axis", "name": name, "origin": vec(origin),
                                                       "direction": vec(direction)}])

    def csys(self, name, origin=ORIGIN, fid=None, params=()):
        return self.feature("csys", name, fid, [{"type": "csys", "name": name, "origin": vec(origin),
                                                 "x": [1, 0, 0], "y": [0, 1, 0]}], params)

    def component(self, fid, model, origin=ORIGIN):
        """A component placed by its position alone (identity axes), named after its model."""
        c = {"model": model}
        if tuple(origin) != ORIGIN:
            c["placement"] = {"origin": vec(origin), "x": [1, 0, 0], "y": [0, 1, 0], "z": [0, 0, 1]}
        return self.feature("component", os.path.splitext(model)[0].upper(), fid, component=c)

    def dims(self, rows):
        """Dimension rows: (symbol, value, owning feature name or id[, kind[, drives]]); a
        dimension that drives a face of the solid's box ("-z") or a coordinate of a datum
        (drive(...)) moves it on regeneration."""
        for row in rows:
            symbol, value, owner = row[:3]
            d = {"symbol": symbol, "value": float(value), "feature": owner}
            if len(row) > 3 and row[3]:
                d["kind"] = row[3]
            if len(row) > 4:
                d["drives"] = row[4]
            self.dimensions.append(d)
        return self

    def solid(self, name, lo, hi):
        """The body: a protrusion and the model's box."""
        self.box = {"min": vec(lo), "max": vec(hi)}
        return self.feature("protrusion", name)

    def document(self):
        used = {f["id"] for f in self.features if f["id"] is not None}
        used |= {i["id"] for f in self.features for i in f.get("items", []) if "id" in i}
        held = set(range(40, 100)) if self.type == "assembly" else set()
        counter = [9]

        def next_id():
            while counter[0] in used or counter[0] in held:
                counter[0] += 1
            used.add(counter[0])
            return counter[0]

        features = []
        for f in self.features:
            f = dict(f)
            if f["id"] is None:
                f["id"] = next_id()
            if "items" in f:
                f["items"] = [dict(i, id=i["id"]) if "id" in i else dict({"id": next_id()}, **i) for i in f["items"]]
            features.append(f)
        by_name = {f.get("name"): f["id"] for f in features}
        ids = {f["id"] for f in features}
        dims = []
        for d in self.dimensions:
            owner = d["feature"] if d["feature"] in ids else by_name[d["feature"]]
            row = {"id": d["id"] if "id" in d else next_id(), "symbol": d["symbol"], "value": d["value"],
                   "feature": owner}
            if "kind" in d:
                row["kind"] = d["kind"]
            if "drives" in d:
                row["drives"] = d["drives"]
            if d.get("reldriven"):
                row["reldriven"] = True
            dims.append(row)
        doc = {"format": "tarnis-model 1", "name": self.name, "type": self.type}
        if self.parameters:
            doc["parameters"] = self.parameters
        if features:
            doc["features"] = [order_feature(f) for f in features]
        if dims:
            doc["dimensions"] = dims
        if self.relations:
            doc["relations"] = list(self.relations)
        if self.box:
            doc["box"] = self.box
        if self.shows:
            doc["models"] = list(self.shows)
        if self.sheet:
            doc["sheet"] = self.sheet
        if self.mass:
            doc["mass"] = self.mass
        check_drives(self, doc)
        return doc


def drive(datum, along, base=0, start=None):
    """What a dimension drives: the coordinate of the axis or datum plane `datum` along
    `along` ("+x" ... "-z"), at base, plus the coordinate of the datum `start` when given,
    plus the dimension's value."""
    d = {"datum": datum, "along": along}
    if base:
        d["base"] = num(base)
    if start:
        d["from"] = start
    return d


def check_drives(m, doc):
    """Every face and datum a dimension drives stands where its dimension puts it (the host's
    regeneration, MODEL_FORMAT.md, worked out here in the dimensions' order), so that a
    regeneration of the untouched template moves nothing."""
    origins = {}
    for f in doc.get("features", []):
        for i in f.get("items", []):
            if i["type"] in ("axis", "csys", "surface", "point") and "name" in i:
                origins.setdefault(i["name"].upper(), list(i.get("origin", [0, 0, 0])))
    box = {k: list(v) for k, v in doc["box"].items()} if "box" in doc else None

    def face(name):
        return box["max" if name[0] == "+" else "min"]["xyz".index(name[1])]

    def start_of(target, axis):
        if "from" not in target:
            return 0
        return face(target["from"]) if target["from"][0] in "+-" else origins[target["from"].upper()][axis]

    for d in doc.get("dimensions", []):
        target = d.get("drives")
        value = -d["value"] if d.get("flipped") else d["value"]
        if target is None or (isinstance(target, dict) and "about" in target):
            continue
        if isinstance(target, str) and target[0] not in "+-":  # a centred size
            for axis in ("xyz".index(c) for c in target):
                assert box["min"][axis] == -d["value"] / 2 and box["max"][axis] == d["value"] / 2, \
                    "%s: %s drives %s" % (m.name, d["symbol"], target)
            continue
        if isinstance(target, str):
            target = {"face": target, "along": target}
        axis = "xyz".index(target["along"][1])
        sign = 1 if target["along"][0] == "+" else -1
        at = target.get("base", 0) + start_of(target, axis) + sign * value
        held = face(target["face"]) if "face" in target else origins[target["datum"].upper()][axis]
        assert abs(held - at) < 1e-9, "%s: %s drives %s to %s, the template holds %s" % (
            m.name, d["symbol"], target.get("face", target.get("datum")), at, held)


def order_feature(f):
    keys = ["id", "type", "name", "status", "parameters", "items", "component", "solid", "intersect"]
    return {k: f[k] for k in keys if k in f}


def parameter(name, value, type_="string"):
    return {"name": name, "type": type_, "value": value}


def string_params(names, values=None):
    values = values or {}
    return [parameter(n, values.get(n, "")) for n in names]


def surface(name, origin, normal, kind="plane", on=None):
    """A surface item; `on` names the face of the part's outline it lies on ("+z"), which a
    regeneration keeps it on."""
    s = {"type": "surface", "name": name, "surface": kind, "origin": vec(origin), "direction": vec(normal)}
    if on:
        s["on"] = on
    return s


def assembly(name, description, params=()):
    """An assembly with its three default planes (features 1, 3, 5: normals X, Y, Z) and its
    default coordinate system, feature 7, which carries PARTPREFIX and the stored ids."""
    m = Model(name, "assembly", description)
    for fid, plane_name, normal in zip((1, 3, 5), ("ASM_RIGHT", "ASM_TOP", "ASM_FRONT"), (X, Y, Z)):
        m.plane(plane_name, ORIGIN, normal, fid=fid)
    m.csys("ASM_DEF_CSYS", fid=7, params=[parameter("PARTPREFIX", "")] + list(params))
    return m


def part(name, description, top="TOP", top_at=0, top_on=None):
    """A part with its default planes (1 RIGHT, 3 the upper plane square to Z, named `top`,
    at the height top_at and on the face top_on of its outline when given, 5 FRONT) and its
    default coordinate system, feature 7, with PARTPREFIX."""
    m = Model(name, "part", description)
    m.plane("RIGHT", ORIGIN, X, fid=1)
    m.feature("datum_plane", top, 3, [surface(top, (0, 0, top_at), Z, on=top_on)])
    m.plane("FRONT", ORIGIN, Y, fid=5)
    m.csys("PRT_CSYS_DEF", fid=7, params=[parameter("PARTPREFIX", "")])
    return m


def numbered(prefix, count, first=1, suffix=""):
    return ["%s%d%s" % (prefix, n, suffix) for n in range(first, first + count)]


# ---------------------------------------------------------------------------
# The template mold: a 250 x 300 large-gate mold base of type CI (the default mold base of
# the catalogue), its plate stack along Z with the parting plane at Z = 0, the cavity side
# above it. Every plate model stands in the mold's frame: its body is sized and put in its
# place by the rows the build writes on it (PLATE_GEOMETRY), so that a plate the build adds
# at its sub-assembly's origin lands in the stack.
# ---------------------------------------------------------------------------

W, L = 250, 300
CLAMP = 25           # the clamp plates reach this far beyond the plates on each side (X)
SB_WIDTH = 47        # space block width
EJ_CLEARANCE = 2     # between the ejector plates and the space blocks
STOP_PIN = 5

# Plates: model name, entry of model_name_config.txt, upper plane's name, thickness, folder
# ("customer" or "spare"), drawing template, X and Y size.
PLATES = [
    ("a_plate", 1, "TOP", 50, "customer", True, W, L),
    ("top_plate", 2, "TOP_SURFACE", 25, "customer", True, W + 2 * CLAMP, L),
    ("runner_str_plate", 3, "TOP_SURFACE", 25, "customer", True, W, L),
    ("cushion_plate", 13, "TOP", 20, "spare", False, W, L),
    ("hot_runner_plt1", 14, "TOP", 30, "spare", False, W, L),
    ("b_plate", 5, "top", 60, "customer", True, W, L),
    ("erp", 8, "TOP", 15, "customer", True, W - 2 * (SB_WIDTH + EJ_CLEARANCE), L),
    ("ep", 9, "TOP", 20, "customer", True, W - 2 * (SB_WIDTH + EJ_CLEARANCE), L),
    ("bottom_plate", 12, "TOP_SURFACE", 25, "customer", True, W + 2 * CLAMP, L),
    ("support_plate", 6, "TOP", 30, "customer", True, W, L),
    ("stripper_plate", 7, "TOP", 25, "customer", True, W, L),
    ("space_block_r", 11, "TOP", 80, "customer", True, SB_WIDTH, L),
    ("space_block_l", 10, "TOP", 80, "customer", True, SB_WIDTH, L),
    ("pallet_plate", 15, "TOP", 20, "spare", False, W, L),
]
PLATE = {p[0]: p for p in PLATES}
# The plates whose BOTTOM is their upper face, with the name of their lower face.
SEEN_FROM_PARTING = {"a_plate": "TOP", "top_plate": "TOP_SURFACE"}

# Plate materials of each customer: the A and B plates, every other plate.
MATERIALS = {"common": ("P20", "S50C"), "QMV": ("718H", "S55C"), "export": ("2738", "S50C")}

# Fixed component ids: the plates each template pre-places in its plate sub-assembly, with
# the stored id that records them; "0" for an optional plate that is not there.
CAVITY_PLATES = [("a_plate", 50, None), ("top_plate", 51, "TOP_PLT_ID")]
CAVITY_PLATE_IDS = ["TOP_PLT_ID", "RSP_ID", "CAV_ADDPLT1_ID", "CAV_ADDPLT2_ID"]
CORE_PLATES = [("b_plate", 64, None), ("erp", 65, "ERP_ID"), ("ep", 66, "EP_ID"),
               ("space_block_r", 67, "SBR_ID"), ("space_block_l", 68, "SBL_ID"),
               ("support_plate", 69, "SUPPORT_PLT_ID"), ("bottom_plate", 71, None)]
CORE_PLATE_IDS = ["ERP_ID", "EP_ID", "SBR_ID", "SBL_ID", "SUPPORT_PLT_ID", "STRIPPER_PLT_ID", "CORE_ADDPLT1_ID"]


def has_support_plate(customer):
    """A "QMV" mold always has its support plate (the build keeps it), so its template
    carries one: a plate of its own, under the core pocket in the B plate, not one between
    the B plate and the space blocks."""
    return customer == "QMV"


def core_stack(customer):
    """Z of the upper faces of the core side's plates."""
    t = {p[0]: p[3] for p in PLATES}
    z = {"b_plate": 0}
    sb_top = -t["b_plate"]
    z["space_block_r"] = z["space_block_l"] = sb_top
    z["bottom_plate"] = sb_top - t["space_block_r"]
    z["ep"] = z["bottom_plate"] + STOP_PIN + t["ep"]
    z["erp"] = z["ep"] + t["erp"]
    return z


def cavity_stack():
    t = {p[0]: p[3] for p in PLATES}
    return {"a_plate": t["a_plate"], "top_plate": t["a_plate"] + t["top_plate"]}


# How each plate's rows size and place its body in the mold's frame:
#   ("up", height, thickness): a cavity-side plate from `height` above the parting plane,
#       `thickness` up from there;
#   ("down", depth, thickness): a core-side plate from `depth` below the parting plane,
#       `thickness` down from there;
# then across X and along Y: ("size", s) centred, s wide; ("faces", p, n) from -n to +p (the
# clamp and ejector plates reach out by their own widths on each side); ("span", a, b) from a
# to b and ("span_neg", a, b) from -a to -b (the space blocks, right and left of the centre).
PLATE_GEOMETRY = {
    "a_plate": ("up", "d12", "d13", ("size", "d14"), ("size", "d11")),
    "top_plate": ("up", "d12", "d13", ("faces", "d14", "d15"), ("faces", "d16", "d11")),
    "runner_str_plate": ("up", "d12", "d13", ("size", "d14"), ("size", "d11")),
    "cushion_plate": ("up", "d12", "d13", ("size", "d14"), ("size", "d11")),
    "hot_runner_plt1": ("up", "d12", "d13", ("size", "d14"), ("size", "d11")),
    "b_plate": ("down", "d14", "d15", ("size", "d16"), ("size", "d13")),
    "support_plate": ("down", "d14", "d15", ("size", "d16"), ("size", "d13")),
    "pallet_plate": ("down", "d14", "d15", ("size", "d16"), ("size", "d13")),
    "stripper_plate": ("down", "d14", "d15", ("size", "d16"), ("size", "d13")),
    "erp": ("down", "d12", "d13", ("faces", "d14", "d15"), ("faces", "d16", "d11")),
    "ep": ("down", "d12", "d13", ("faces", "d14", "d15"), ("faces", "d16", "d11")),
    "bottom_plate": ("down", "d12", "d13", ("faces", "d14", "d15"), ("faces", "d16", "d11")),
    "space_block_r": ("down", "d11", "d12", ("span", "d14", "d13"), ("faces", "d15", "d10")),
    "space_block_l": ("down", "d11", "d12", ("span_neg", "d13", "d14"), ("faces", "d15", "d10")),
}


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
    if name == "erp":
        erp_ejector_space(m)
    if ab:
        pocket_faces(m, 188 if name == "a_plate" else 262)
    plate_solid(m, name)
    return m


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


def hole(name, at, diameter, direction, count=None, when=None, **keys):
    """A hole feature's solid description."""
    desc = {"kind": "hole", "at": at, "direction": list(direction), "diameter": diameter}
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
# the core side's plates. The head's counterbore, from a row of the shank's clearance (the
# shank + 1): the catalogue's head counterbore, the head + 1 (17, 19, 25, 31 for the shanks
# of 10, 12, 16, 20; 38.5 for the head of 36 on 25).
def puller_a_head(clearance):
    return "max(%s + 6, 1.5 * (%s - 1) + 1)" % (clearance, clearance)


# The thread of a puller bolt A from a row of its shank's clearance (the shank + 1), as
# ISO 7379 gives it for the shoulders of the catalogue: 10 M8, 12 M10, 16 M12, 20 M16, 25 M20.
def puller_a_thread(clearance):
    return "if({0} < 14, {0} - 3, if({0} < 18, 12, 0.8 * ({0} - 1)))".format(clearance)


# The top clamp plate knows bolt A's places and shank only from the A plate (the cavity plate
# assembly's relations copy them): where no runner stripper plate lies under it, on the
# simplified gate's bases, the bolts are screwed into it.
PULLER_A_IN_TOP_PLATE = [("PullerA_X%d" % (n // 2 + 1) if n % 2 == 0 else "PullerA_Y%d" % (n // 2 + 1), 176 + n)
                         for n in range(8)] + [("PullerA_Hole", 175)]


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
             form="counterbored", counterbore_diameter="d34", counterbore_depth="d33"),
        # The cavity screws hold the top clamp plate to it: none on a pin-point gate's base, where
        # the plates part between them, nor where no top clamp plate lies on it (d6).
        hole("CV_SCREW_HOLES", screw_rows_at(screws, 37, top, MIRRORED_SCREWS), "d45", down, count=count_of(2),
             when="!(%s) & d6 == 0" % PIN_POINT, through=False, depth="d38 + d39"),
        # The support pins' bushes (or the hot-runner guide pins'), their flanges' seats on the
        # outer face; the simplified gate's bushes stand turned over, their flanges on the
        # parting face.
        hole("SP_HOLES", corners([162, 164, 166, 168], top), "d161", down, when=PIN_POINT + " | d013"),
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
        ("POCKET", {"kind": "pocket", "when": "d3 == 0",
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
        hole("GP_HOLES", corners([27, 29, 31, 33], bottom), "d26", up, when=guided),
        hole("GP_SEATS", corners([27, 29, 31, 33], bottom), seat, up, when="%s & %s > d26" % (guided, seat),
             through=False, depth="d35"),
        # The return pins and ejector guide pins stand on the ejector plates, which a base
        # without space blocks (d2) does not have.
        hole("RP_HOLES", turned(corners([43, 45, 47, 49], top), "d39"), "d42", down, count=count_of(3, most=4),
             when="d2 == 0"),
        hole("RP56_HOLES", turned(corners([43, 45, 47, 49, 53, 55], top, 6)[4:], "d39"), "d52", down,
             count=count_of(3, first=4), when="d2 == 0"),
        hole("EGP_HOLES", turned(corners(egp_by_pin, bottom, 6, EGP_PINS), "d39"), "d62", up, count=count_of(5),
             when="d4 == 0 & d2 == 0", through=False, depth="d57"),
        # The core screws end in the plate under this one where it opens from it or a plate is
        # added under it (d6): their threads are that plate's, and none is cut here.
        hole("CR_SCREW_HOLES_R", turned(screw_rows_at(right, 89, bottom), "d39"), "d96", up, count=count_of(7),
             when="d6 == 0", through=False, depth="d58 + d90"),
        hole("CR_SCREW_HOLES_L", turned(screw_rows_at(left, 89, bottom, LEFT_ROW), "d39"), "d96", up,
             count=count_of(8), when="d6 == 0", through=False, depth="d58 + d90"),
        hole("SP_HOLES", corners([212, 218, 224, 230], top), "d214", down, when=PIN_POINT, through=False,
             depth="d215"),
    ] + reaching_holes(top, "d14", [238, 244, 250, 256], "PULLER_HOLES",
                       # the simplified gate hangs its puller bolts A whether the plate opens or not
                       "(%s) & (d12 == 0 | d0 > 0.25) | d10 != 0" % PIN_POINT, size=puller_a_head,
                       past=PULLER_A_PAST_ITS_END) + [
        ("POCKET", {"kind": "pocket", "when": "d9 == 0",
                    "origin": ["(d262 - d263) / 2", "(d265 - d266) / 2", top], "z": [0, 0, -1],
                    "width": "d262 + d263 + 2 * d264", "length": "d265 + d266 + 2 * d267", "depth": "d261",
                    **pocket_corners("d262 + d263 + 2 * d264", "d265 + d266 + 2 * d267")}),
    ] + pry_slots(top, -1, "d268", "d269", "d13 / 2", ("d9 == 0", "d265 + d267", "d266 + d267")) + [
        # The simplified gate's support-pin bushings stand up into the plate from its lower face
        # (their holes are the support pins' above): their flanges' seats.
        hole("SP_BUSH_SEATS", corners([212, 218, 224, 230], bottom), "d236", up,
             when="%s & d236 > d214" % SIMPLIFIED_PIN_POINT, through=False, depth="d235")]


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
        hole("GP_HOLES", corners([154, 156, 158, 160], bottom), "d153", (0, 0, 1), when=HR_CENTRE_SLEEVES),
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
             puller_a_thread("PullerA_Hole"), (0, 0, 1), when=SIMPLIFIED_PIN_POINT + " & d5 == 0")]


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
                 counterbore_depth="min(%s + num(SPRUE_BUSH_H), d13)" % SPRUE_SINK),
            hole("RING_SEAT", [[0, 0, face]], "num(SPRUE_RING_DIA)", down, when=both("num(SPRUE_RING_T1) > 0"),
                 through=False, depth="min(num(SPRUE_RING_T1), d13)"),
            hole("RING_SCREW_HOLE", [[ring_screw_at(k, "num(SPRUE_RING_PITCH_R)", ring_screws, "cos"),
                                      ring_screw_at(k, "num(SPRUE_RING_PITCH_R)", ring_screws, "sin"), face]
                                     for k in range(RING_SCREWS_MOST)],
                 "num(SPRUE_RING_SCREW)", down, count="min(round(%s), %d)" % (ring_screws, RING_SCREWS_MOST),
                 when=both("%s > 0" % ring_reach), through=False, depth="min(%s + 2, d13)" % ring_reach),
            hole("SPRUE_SCREW_HOLE", sprue_screw_points(face), "num(SPRUE_SCREW)", down,
                 count="min(round(%s), %d)" % (sprue_screws, SPRUE_SCREWS_MOST),
                 when=both("%s > 0 & (%s + num(SPRUE_BUSH_H) < d13 | num(SPRUE_SCREW_PITCH_R) + num(SPRUE_SCREW) / 2 > "
                           "num(SPRUE_BUSH_HEAD) / 2)" % (sprue_reach, SPRUE_SINK)),
                 through=False, depth="min(%s + 2, d13)" % sprue_reach)]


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
                when="d6 == 0 & d0 < 0.15 & %s > 0" % past, through=False, depth="min(%s + 2, d13)" % past)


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
SPRUE_BORE_PLATES = ("runner_str_plate", "cushion_plate", "hot_runner_plt1")
# The stored ids of the plates the build adds to the cavity plates: the runner stripper plate
# (or the hot runner's spacer plate), the cushion plate and the hot-runner plate.
ADDED_CAVITY_PLATE_IDS = ("RSP_ID", "CAV_ADDPLT1_ID", "CAV_ADDPLT2_ID")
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
             when="d1 == 0"),
        hole("EP_SCREW_HOLES", screw_rows_at(screws, 63, bottom, MIRRORED_SCREWS), "d71", up, count=count_of(3), through=False,
             depth="d65"),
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
             when="d0 == 0", form="counterbored", counterbore_diameter="d39", counterbore_depth="d38"),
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
        hole("EGP_HOLES", egp, "d28", up, count=count_of(2), when="d1 == 0 & d0 == 0"),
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
    ] + reaching_holes(top, "d12", [171, 177, 183, 189], "SP_HOLES", pin_point_at("d5")) \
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
                 depth=d(sb[0] + 3)),
            # HASCO's centre sleeves on the guide pins' axes of the block's side.
            hole("CENTER_SLEEVE_HOLES", sb_points((98 + shift, 100 + shift), right, bottom), d(97 + shift), up,
                 when="d4 == 0"),
        ] + sb_reaching_holes(right, top, shift, 73, "SP_HOLES", pin_point_at("d0"), past=SUPPORT_PIN_PAST_ITS_END) \
          + sb_reaching_holes(right, top, shift, 85, "PULLER_HOLES", pin_point_at("d0") + " & d5 == 0",
                              size=puller_a_head, past=PULLER_A_PAST_ITS_END)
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
# And a support pin's the same way.
SUPPORT_PIN_PAST_ITS_END = 5


def reach_past(depth, past):
    """The depth a part reaches below the parting plane, from its hole's depth row that the
    build cuts `past` deeper than the part."""
    return "%s - %g" % (depth, past) if past else depth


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
    holes = [hole("GP_HOLES", corners([27, 29, 31, 33], bottom), "d26", up, when=guides)]
    if not pallet:
        holes += [
            hole("GP_SEATS", corners([27, 29, 31, 33], bottom), "d36", up,
                 when='d7 == 0 & d36 > d26 & GP_REACH != "NO"', through=False, depth="d35"),
            hole("EGP_HOLES", turned(corners([58, 68, 63, 73, 78, 83], bottom, 6, EGP_PINS), "d37"), "d60", up,
                 count=count_of(6), when="d5 == 0 & d3 == 0", through=False, depth="d55")]
    # The return pins and ejector guide pins stand on the ejector plates, which a base without
    # space blocks (d3) does not have.
    return holes + [
        hole("RP_HOLES", turned(corners([41, 43, 45, 47], top), "d37"), "d40", down, count=count_of(4, most=4),
             when="d3 == 0"),
        hole("RP56_HOLES", turned(corners([41, 43, 45, 47, 51, 53], top, 6)[4:], "d37"), "d50", down,
             count=count_of(4, first=4), when="d3 == 0"),
        hole("CR_SCREW_HOLES_R", turned(screw_rows_at(right, 87, bottom), "d37"), "d92", up, count=count_of(8),
             through=False, depth=screw_depth),
        hole("CR_SCREW_HOLES_L", turned(screw_rows_at(left, 87, bottom, LEFT_ROW), "d37"), "d92", up,
             count=count_of(9), through=False, depth=screw_depth),
    ] + reaching_holes(top, "d14", [210, 216, 222, 228], "SP_HOLES", PIN_POINT, past=SUPPORT_PIN_PAST_ITS_END) \
      + reaching_holes(top, "d14", [234, 240, 246, 252], "PULLER_HOLES", PIN_POINT, size=puller_a_head,
                       past=PULLER_A_PAST_ITS_END) \
      + pry_slots(top, -1, "d257", "d258", "d13 / 2")


def stripper_plate_solid(top, bottom):
    """The stripper plate: its guide bushings', the support pins', the return pins' screws
    (counterbored from its upper face) and the puller bolts' holes."""
    down = (0, 0, -1)
    rp_screws = [[x, y, top] for x, y in (("d48", "d49"), ("-d54", "d55"), ("-d59", "-d60"), ("d64", "-d65"))]
    return [
        hole("GP_HOLES", corners([29, 31, 33, 35], top), "d28", down),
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
        hole("GP_HOLES", corners([96, 98, 100, 102], top), "d95", down, when=SLEEVES_REACH),
        hole("SP_HOLES", corners([86, 88, 90, 92], top), "d85", down, when=PIN_POINT + " | d7 != 0"),
        hole("HRGP_SEATS", corners([86, 88, 90, 92], top), "d216", down, when="d8 != 0 & d216 > d85",
             through=False, depth="d215"),
        # The puller bolts A are screwed into it from its lower face: tapped through at their
        # thread (d111, the catalogue's thread of both bolts); bolts B from its upper face.
        hole("PULLER_A_HOLES", quadrant_points((107, 113, 119, 125), bottom), "d111", up, when=PIN_POINT),
        hole("PULLER_B_HOLES", quadrant_points((133, 139, 145, 151), top), "d137", down,
             when=PIN_POINT, through=False, depth="d130"),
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
                 when="d2 == 0" if hot else SLEEVES_REACH),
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


def eyebolt_depth(diameter):
    return "if(%s <= 16, 1.7 * %s, 1.5 * %s) + %s / 2" % ((diameter,) * 4)


def eyebolt_holes(name, top, bottom):
    """The eyebolt holes of a plate (EYEBOLT_SIZES): one feature for each side face."""
    diameter, count, heights = EYEBOLT_SIZES[name]
    side, _, thickness, across, along = PLATE_GEOMETRY[name]
    parting = bottom if side == "up" else top
    faces = []
    for (kind, a, *b) in (across, along):
        faces.append(("%s / 2" % a, "-%s / 2" % a) if kind == "size" else (a, "-" + b[0]))
    n = "round(%s * 10)" % count if count else "2"
    holes = []
    for k, (axis, sign, tag) in enumerate([(0, 1, "XP"), (0, -1, "XN"), (1, 1, "YP"), (1, -1, "YN")]):
        if heights:
            h = d(heights[k])
            # Its row, while the hole stays inside the plate; else the middle.
            h = "if(%s > %s / 2 + 2 & %s < %s - %s / 2 - 2, %s, %s / 2)" % (
                h, diameter, h, thickness, diameter, h, thickness)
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
        if name in ADDED_PLATES:
            # A plate added to the stack, thinner than its row's eyebolt and the steel round it,
            # takes no eyebolt: the mold is lifted by the others.
            when += " & %s >= %s + 2 * %g" % (thickness, diameter, EYEBOLT_WALL)
        holes.append(hole("EYEBOLT_HOLES" if k == 0 else "EYEBOLT_HOLES_" + tag, [at], diameter, direction,
                          when=when, through=False, depth=eyebolt_depth(diameter)))
    return holes


# The safety strap's screws (STRAP_SCREW) go into the A and B plates' -y end face, a sixth of
# the plate's width from its middle towards +x: the strap clears the eyebolts and the latches
# on the side faces, the pry slot in the middle of the end, and the screws the return pins and
# guides near the corners: a threaded hole each, drilled at the tap drill past the thread, the
# thread cut at the screw's size (the thread is no material, so that the screw stands in it
# without a clash).
STRAP_SCREW = {"diameter": 5, "head": 8.5, "head_height": 5, "length": 20, "height": 25, "strap": 10,
               "hole": 5.5}


def strap_x(width):
    """How far the strap's screws stand from the middle of the end towards +x for a plate
    `width` wide: a sixth of it. On the narrowest bases (150 wide) the return pins' bores (11
    across) stand 32 or 33 from the middle, where a sixth would put the thread in them, and the
    ejector guide pins' holes (12 across) 10 or 11: the screws stand between, at 21.5, with
    2.5 mm of steel or more to the bores and 2 to the ejector guide pins' holes (blind from
    below; most do not reach the screws)."""
    return "if(%s < 160, 21.5, %s / 6)" % (width, width)


STRAP_THREAD = STRAP_SCREW["length"] - STRAP_SCREW["strap"] + 2
# The tap drill runs three millimetres (nearly four pitches of M5) past the thread: one more would
# end it on the side of the core screws' holes, 23 from the end of the plates 250
# wide (their screws at x 40, the strap's at 41.7), a wall of no thickness.
STRAP_DRILL = STRAP_THREAD + 3
# Each plate's rows the holes' height reads: its place and thickness, its length along y, and
# its pocket (whether it is cut, its depth, how far it reaches towards -y); the sign of the
# plate's side of the parting plane.
STRAP_PLATES = {
    "a_plate": {"place": "d12", "thickness": "d13", "length": "d11", "pocket": "d3 == 0", "depth": "d187",
                "reach": "d192 + d193", "side": 1},
    "b_plate": {"place": "d14", "thickness": "d15", "length": "d13", "pocket": "d9 == 0", "depth": "d261",
                "reach": "d266 + d267", "side": -1},
}
STRAP_HOLE_IDS = EYEBOLT_HOLE_IDS + 50
SIDE_FACE_IDS = STRAP_HOLE_IDS + 10  # the A and B plates' named side faces
# The sprue bushing's wider seats, below the plates' highest id, so that the ids the host
# gives later features (a datum made in the plate) stay as they were.
SPRUE_SEAT_IDS = EYEBOLT_HOLE_IDS + 40


def strap_screw_height(name, path=""):
    """How far the strap's screw in plate `name` stands from the parting plane (above it for
    the A plate, below for the B plate), in the plate's rows (each read through `path`, so
    that the top assembly reads them from the plate below it): STRAP_SCREW's height, or half
    the plate where it is thinner, in the steel of the end beside the pocket; where the pocket
    runs so near the end (on the narrow bases) that the drilled hole would break into it, in
    the middle of the steel behind the pocket's floor."""
    rows = {k: re.sub(r"\b(d[0-9]+)\b", r"\1" + path, v) if isinstance(v, str) else v
            for k, v in STRAP_PLATES[name].items()}
    return ("%(place)s + if(%(pocket)s & %(length)s / 2 - (%(reach)s) < %(room)s & %(depth)s < %(thickness)s, "
            "(%(depth)s + %(thickness)s) / 2, min(%(height)s, %(thickness)s / 2))") % dict(
                rows, room=num(STRAP_DRILL + 2), height=num(STRAP_SCREW["height"]))


def strap_screw_holes(name):
    (kind, width), (_, length) = PLATE_GEOMETRY[name][3:5]
    z = strap_screw_height(name)
    at = [[strap_x(width), "-%s / 2" % length, z if STRAP_PLATES[name]["side"] > 0 else "-(%s)" % z]]
    d_ = STRAP_SCREW["diameter"]
    return [hole("STRAP_SCREW_DRILL", at, d_, (0, 1, 0), through=False, depth=STRAP_DRILL, thread_diameter=d_,
                 thread_depth=STRAP_THREAD),
            hole("STRAP_SCREW_THREAD", at, d_, (0, 1, 0), through=False, depth=STRAP_THREAD)]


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


# ---------------------------------------------------------------------------
# The plates' dimension tables: every symbol the build's table of a plate sets, with the
# value it has in the default mold base the templates are made for (LKM, large gate,
# 250 x 300, type CI: guide pins of 20, return pins of 15, ejector guide pins of 20,
# support pins of 25, screws of 12 on the plates and of 8 on the ejector plates). Positions
# are the sizes of the template's directions: a mirrored screw's X and a Y measured from a
# centre line are given as the formulas give them for that mold base, so that the record's
# positions land on their side. Flags (0 or 0.1) and counts (/ 10) as the default mold base
# has them; the owning feature of an eyebolt row is "EYEBOLT_HOLES", of every other row
# "PLATE". The pocket's rows belong to the plate too: the pry slots and the safety strap's
# threaded holes read them, and a plate whose pocket was taken away keeps them.
# ---------------------------------------------------------------------------

CONFIG6 = 20  # line 6 of the add-in configuration file
HALF_L = L / 2
GP_XY = [103, 127, 103, 127, 103, 127, 103, 125]
SPIN_XY = [100, 125, 100, 125, 100, 125, 100, 123]
SHDBOLT_XY = [70, 130] * 4
RP_XY = [62, 136] * 4
RP_DIAMETER = 15  # the return pins of the default mold base
RP56 = [62, 0, 62, 0]
EGP_XY = [32, 130]
# The cavity screws' and core screws' Y from the record (-94 ... 0), measured from the half
# length; the ejector-plate screws' likewise.
CV_Y = [HALF_L - y for y in [94, 94, -94, -94, 31, 31, -31, -31, 19, 19, -19, -19] + [0] * 8]
CR_Y = [HALF_L - y for y in [94, -94, 31, -31, 19, -19, 0, 0, 0, 0]]
EP_Y = [HALF_L - y for y in [116, 116, -116, -116, 39, 39, -39, -39, 23, 23, -23, -23] + [0] * 8]
# Lines of the screw data table for the screws of 12 and of 8: 3 size, 7 clearance hole,
# 8 counterbore, 9 head height, 10 and 11 the tapped hole's run.
SCREW12 = {3: 12, 7: 13.5, 8: 20, 9: 12, 10: 3.5, 11: 6}
SCREW8 = {3: 8, 7: 9, 8: 14, 9: 8, 10: 2.5, 11: 4}
GB = 30  # the guide bush's outer diameter (20 + 2 x 5)
ANGLES = {("b_plate", "d39"), ("bottom_plate", "d25"), ("support_plate", "d37"), ("pallet_plate", "d37"),
          ("stripper_plate", "d25")}


def d(n):
    return n if isinstance(n, str) else "d%d" % n


def run(first, values):
    return [(d(first + i), v) for i, v in enumerate(values)]


def cavity_screw_pairs(first_x):
    rows = []
    for i in range(20):
        rows += [(d(first_x + 3 * i), 101), (d(first_x + 3 * i + 1), CV_Y[i])]
    return rows


def core_screw_order():
    order = [("R", 0), ("L", 0), ("L", 1), ("R", 1)]
    for k in range(2, 10):
        order += [("R", k), ("L", k)]
    return order


def a_plate_rows():
    rows = [(0, 0.1), (1, 0), (2, 0.8), (3, 0), (5, 0.2), (6, 0), (11, L), (12, 0), ("d012", 0), ("d013", 0),
            (13, 50), (14, W), (16, CONFIG6)]
    rows += run(25, GP_XY) + [(35, 50), (36, GB), (33, 6), (34, 35.5), (24, GB), (37, HALF_L), (38, 25.5),
                              (39, SCREW12[11])]
    for i in range(20):
        x = 41 if i == 0 else 46 + 6 * (i - 1)
        gap = 0 if i == 0 else 1
        rows += [(x, 101), (x + 1 + gap, CV_Y[i]), (x + 2 + gap, 12), (x + 4 + gap, 12)]
    rows += [(161, 37)] + run(162, SPIN_XY) + [(170, 8), (171, 42.5), (172, 8), (173, 42.5), (175, 13)]
    rows += run(176, SHDBOLT_XY) + [(185, 20), (186, 13), (187, 30)]
    rows += run(188, [80, 80, 0, 100, 100, 0]) + [(194, 5), (195, 15)]
    rows += [(n, 25) for n in (199, 200, 203, 204, 207, 208, 211, 212)]
    return rows


def top_plate_rows():
    rows = [(0, 0.1), (1, 0.8), (2, 0.1), (3, 0), (4, 0.16), (5, 0.1), (6, 0), (11, HALF_L), (12, 50), (13, 25),
            (14, W / 2 + CLAMP), (15, W / 2 + CLAMP), (16, HALF_L), (18, CONFIG6), (25, HALF_L)]
    rows += [(27, 101), (28, CV_Y[0]), (29, 12), (30, 13.5), (31, 20), (33, 101), (34, CV_Y[1]), (35, 13.5),
             (36, 20)]
    for i in range(3, 21):
        rows += [(22 + 5 * i, 101), (24 + 5 * i, CV_Y[i - 1]), (25 + 5 * i, 13.5), (26 + 5 * i, 20)]
    rows += [(128, 25)] + run(129, SPIN_XY) + [(137, 10), (138, 31.5), (140, 20)] + run(141, [60, 130] * 4)
    rows += [(150, 2), (151, 14), (153, GB)] + run(154, GP_XY)
    rows += [(163, 25), (164, W), (165, L), (166, CONFIG6), (167, 0), (168, 0)]
    rows += list(zip([name for name, _ in PULLER_A_IN_TOP_PLATE], SHDBOLT_XY + [13]))
    return rows


def runner_str_plate_rows():
    rows = [(0, 0.2), (1, 0.8), (2, 0.1), (3, 0.16), (4, 0.1), (5, 0), (6, 0), (7, 0), (8, 0), (11, L),
            (12, 50), (13, 25), (14, W), (22, HALF_L), (15, CONFIG6), (24, 13.5)]
    rows += cavity_screw_pairs(25) + [(85, 37)] + run(86, SPIN_XY) + [(215, 22), (216, 25.5), (95, GB)]
    rows += run(96, GP_XY) + [(104, 25), (109, 20), (111, 11)]
    for n, x in enumerate((107, 113, 119, 125)):
        rows += run(x, SHDBOLT_XY[2 * n:2 * n + 2])
    rows += [(130, 25), (135, 20), (137, 11)]
    for x in (133, 139, 145, 151):
        rows += run(x, [60, 130])
    rows += [(156, 5), (157, 15), (211, 3), (212, 12), (213, 3), (214, 19)]
    return rows


def added_cavity_plate_rows(name):
    hot = name == "hot_runner_plt1"
    rows = [] if hot else [(0, 0.1)]
    rows += [(1, 0.8), (2, 0.1), (3, 0.16), (4, 0)] + ([(5, 0)] if hot else [])
    rows += [(11, L), (12, 50), (13, PLATE[name][3]), (14, W), (23, HALF_L), (16, CONFIG6), (25, 13.5)]
    rows += cavity_screw_pairs(26) + [(86, 16 if hot else 37)] + run(87, GP_XY if hot else SPIN_XY)
    if hot:
        rows += [(160, 6), (161, 25.5)]
    rows += [(96, GB)] + run(97, GP_XY) + [(105, 5), (106, 15)]
    return rows


def b_plate_rows():
    rows = [(0, 0.1), (1, 0), (2, 0), (3, 0.4), (4, 0), (5, 0.4), (6, 0), (7, 0.4), (8, 0.4), (9, 0), (10, 0),
            (11, 0.2), (12, 0.1), (13, L), (14, 0), (15, 60), (16, W), (18, CONFIG6)]
    rows += run(27, GP_XY) + [(37, 50), (38, GB), (35, 6), (36, 35.5), (26, GB), (39, 0)]
    rows += [(42, 16)] + run(43, RP_XY) + [(52, 16)] + run(53, RP56) + [(57, 20)]
    rows += [(n, 20) for n in (62, 67, 72, 77, 82, 87)]
    for x in (60, 70, 65, 75):
        rows += run(x, EGP_XY)
    rows += run(80, [32, 0]) + run(85, [32, 0]) + [(58, 21), (89, HALF_L), (90, SCREW12[11])]
    for i, (side, k) in enumerate(core_screw_order()):
        x = 92 if i == 0 else 97 + 6 * (i - 1)
        gap = 0 if i == 0 else 1
        rows += [(x, 101), (x + 1 + gap, CR_Y[k]), (x + 2 + gap, 12), (x + 4 + gap, 12)]
    for n in range(4):
        rows += run(212 + 6 * n, SPIN_XY[2 * n:2 * n + 2] + [37, 60])
    rows += [(235, 8), (236, 42.5)]
    for n in range(4):
        rows += run(238 + 6 * n, SHDBOLT_XY[2 * n:2 * n + 2] + [13, 65])
    rows += [(261, 30)] + run(262, [80, 80, 0, 100, 100, 0]) + [(268, 5), (269, 15)]
    rows += [(n, 30) for n in (273, 274, 277, 278, 281, 282, 285, 286)]
    return rows


def ejector_layout_rows():
    inner = W / 2 - SB_WIDTH - EJ_CLEARANCE
    rows = [(11, HALF_L), (14, inner), (15, inner), (16, HALF_L), (18, 5), (19, 1)]
    rows += [("Dp_PullerHole", 65), ("Dia_PullerHole", 13)]
    for n in range(4):
        rows += [("PullerHole_X%d" % (n + 1), SHDBOLT_XY[2 * n]), ("PullerHole_Y%d" % (n + 1), SHDBOLT_XY[2 * n + 1])]
    return rows


def erp_rows():
    rows = [(0, 0.4), (1, 0), (2, 0.4), (3, 0.8), (4, 0.1), (5, 0), (6, 0), (12, 100), (13, 15)]
    rows += ejector_layout_rows()
    rows += [(28, 16)] + run(29, RP_XY) + [(37, 6), (38, 20.5), (40, 16)] + run(41, RP56) + [(45, 6), (46, 20.5)]
    rows += [(48, 28), ("LimitPin_X", LIMIT_PIN_AT[0]), ("LimitPin_Y", LIMIT_PIN_AT[1])]
    for x in (49, 54, 51, 56):
        rows += run(x, EGP_XY)
    rows += run(59, [32, 0, 32, 0]) + [(63, HALF_L), (64, 15), (65, 15)]
    for i in range(20):
        b = 66 + 6 * i
        rows += [(b, 62), (b + 2, EP_Y[i]), (b + 3, 8), (b + 5, 8)]
    return rows


def ep_rows():
    rows = [(0, 0), (1, 0.4), (2, 0.8), (3, 0.1), (4, 0), (5, 0), (12, 115), (13, 20)]
    rows += ejector_layout_rows() + [(28, 28)]
    for x in (29, 34, 31, 36):
        rows += run(x, EGP_XY)
    rows += run(42, [32, 0, 32, 0]) + [(38, 6), (39, 33.5), (47, HALF_L), (48, 62), (50, EP_Y[0])]
    rows += run(51, [SCREW8[7], SCREW8[8], SCREW8[9]])
    for i in range(1, 20):
        b = 54 + 5 * (i - 1)
        rows += [(b, 62), (b + 2, EP_Y[i]), (b + 3, SCREW8[7]), (b + 4, SCREW8[8])]
    return rows


def bottom_plate_rows():
    rows = [(0, 0), (1, 0), (2, 0.4), (3, 0.4), (4, 0.4), (5, 0.1), (6, 0.06), (7, 0.1), (8, 0), (9, 0.16),
            (11, HALF_L), (12, 140), (13, 25), (14, W / 2 + CLAMP), (15, W / 2 + CLAMP), (16, HALF_L),
            (18, CONFIG6), (25, 0), (28, 20)]
    for x in (29, 34, 31, 36):
        rows += run(x, EGP_XY)
    rows += run(39, [32, 0, 32, 0]) + [(43, 6), (44, 25.5), (47, HALF_L), (195, 30)] + run(196, GP_XY)
    rows += [(205, 25), (206, W), (207, L), (208, CONFIG6), (209, 0), (210, 0)]
    order = core_screw_order()
    rows += [(49, 101), (50, CR_Y[0])] + run(51, [12, 13.5, 20]) + [(55, 101), (56, CR_Y[0])] + run(57, [13.5, 20])
    for i in range(2, 20):
        b = 59 + 5 * (i - 2)
        rows += [(b, 101), (b + 2, CR_Y[order[i][1]]), (b + 3, 13.5), (b + 4, 20)]
    rows += run(150, [101, 137, 12, 13.5, 20]) + run(156, [101, 137]) + run(161, [101, 137]) + run(166, [101, 137])
    rows += [(n, 13.5) for n in (158, 163, 168)] + [(n, 20) for n in (159, 164, 169)]
    for n in range(4):
        rows += run(171 + 6 * n, SPIN_XY[2 * n:2 * n + 2] + [30, 60])
    return rows


def support_rows(pallet, customer):
    rows = [(0, 0.1), (1, 0.1), (7, 0), (56, 21 if pallet else 30), (2, 0), (3, 0), (4, 0.4)]
    rows += [] if pallet else [(5, 0), (6, 0.4)]
    rows += [(8, 0.4), (9, 0.4), (10, 0.06), (11, 0.065), (12, 0.16)]
    if customer == "QMV" and not pallet:  # the customer's own support plate: the pocket's size
        return rows + [(13, 200), (14, 30), (15, 30), (16, 160)]
    rows += [(13, L), (14, 60), (15, PLATE["pallet_plate" if pallet else "support_plate"][3]), (16, W),
             (18, CONFIG6), (26, 20)] + run(27, GP_XY)
    rows += [] if pallet else [(35, 6), (36, 25.5)]
    rows += [(37, 0), (40, 16)] + run(41, RP_XY) + [(50, 16)] + run(51, RP56) + [(55, 20)]
    if not pallet:
        rows += [(n, 20) for n in (60, 65, 70, 75, 80, 85)]
        for x in (58, 68, 63, 73):
            rows += run(x, EGP_XY)
        rows += run(78, [32, 0]) + run(83, [32, 0])
    rows += [(87, HALF_L), (88, SCREW12[11])]
    for i, (side, k) in enumerate(core_screw_order()):
        b = 89 + 6 * i
        rows += [(b, 101), (b + 2, CR_Y[k]), (b + 3, 12 if pallet else 13.5), (b + 5, 12)]
    for n in range(4):
        rows += run(210 + 6 * n, SPIN_XY[2 * n:2 * n + 2] + [30, 60])
        rows += run(234 + 6 * n, SHDBOLT_XY[2 * n:2 * n + 2] + [13, 65])
    return rows + [(257, 5), (258, 15)]


def stripper_plate_rows():
    rows = [(0, 0.1), (1, 0.16), (2, 0), (13, L), (14, 0), (15, 25), (16, W), (18, CONFIG6), (25, 0), (28, GB)]
    rows += run(29, GP_XY) + [(38, 30)] + run(39, SPIN_XY) + run(48, RP_XY[:2]) + [(50, 8)]
    rows += [(n, 9) for n in (51, 56, 61, 66)] + [(n, 14) for n in (52, 57, 62, 67)]
    rows += run(54, RP_XY[2:4]) + run(59, RP_XY[4:6]) + run(64, RP_XY[6:8]) + [(69, 13)] + run(70, SHDBOLT_XY)
    return rows + [(78, 5), (79, 15)]


def space_block_rows(right):
    s = 0 if right else -5
    across = W / 2
    rows = [(0, 0.1), (1, 0.4), (2, 0.06), (3, 0.065), (4, 0.1), (5, 0.1), (11, 60), (12, 80), (10, HALF_L),
            (13, across), (14, across - SB_WIDTH), (15, HALF_L)]
    if right:
        rows += [(17, CONFIG6), (18, 1)]
    rows += [(24 if right else 19, HALF_L), (26 if right else 21, 13.5)]
    for k in range(10):
        x = (27 if right else 22) + 3 * k
        rows += [(x, 101), (x + 1, CR_Y[k])]
    for x in ((57, 65) if right else (52, 60)):
        rows += run(x, [101, 137, 12, 19.5]) + [(x + 5, 15.5), (x + 6, 12)]
    rows += run(73 + s, [100, 125, 30, 60]) + run(79 + s, [100, 123, 30, 60])
    rows += run(85 + s, [70, 130, 13, 65]) + run(91 + s, [70, 130, 13, 65])
    rows += [(97 + s, GB)] + run(98 + s, [103, 127, 103, 125]) + [(103 + s, 30)] + run(104 + s, [5, 15, 5, 15])
    return rows


PLATE_DIMENSIONS = {
    "a_plate": a_plate_rows,
    "top_plate": top_plate_rows,
    "runner_str_plate": runner_str_plate_rows,
    "cushion_plate": lambda: added_cavity_plate_rows("cushion_plate"),
    "hot_runner_plt1": lambda: added_cavity_plate_rows("hot_runner_plt1"),
    "b_plate": b_plate_rows,
    "erp": erp_rows,
    "ep": ep_rows,
    "bottom_plate": bottom_plate_rows,
    "stripper_plate": stripper_plate_rows,
    "space_block_r": lambda: space_block_rows(True),
    "space_block_l": lambda: space_block_rows(False),
}
EYEBOLT_ROWS = {"a_plate": {5, 199, 200, 203, 204, 207, 208, 211, 212},
                "b_plate": {11, 273, 274, 277, 278, 281, 282, 285, 286}}


def plate_dimensions(name, customer):
    """The dimension rows of a plate's template for a customer: (symbol, value, owning
    feature[, kind])."""
    if name in ("support_plate", "pallet_plate"):
        table = support_rows(name == "pallet_plate", customer)
    else:
        table = PLATE_DIMENSIONS[name]()
    rows = []
    for symbol, value in table:
        symbol = d(symbol)
        number = int(symbol[1:]) if re.fullmatch(r"d(0|[1-9][0-9]*)", symbol) else None  # not "d012"
        owner = "PLATE"
        if number in EYEBOLT_ROWS.get(name, ()):
            owner = "EYEBOLT_HOLES"
        rows.append((symbol, value, owner, "angular" if (name, symbol) in ANGLES else None))
    return rows


# ---------------------------------------------------------------------------
# The cavity half.
# ---------------------------------------------------------------------------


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


def guarded_relations(name, relations):
    """Relations that apply while the model holds `name` (a parameter of an optional
    component, down its path): an assembly without that component expects them left out."""
    return ['IF exists("%s")' % name] + list(relations) + ["ENDIF"]


def set_stored(m, name, value):
    for p in m.find(7)["parameters"]:
        if p["name"] == name:
            p["value"] = str(value)
            return
    raise KeyError(name)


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


QUADRANTS = [(1, 1), (-1, 1), (-1, -1), (1, -1)]
# The record's ejector guide pin each copy stands at: two pins take the opposite corners 1 and
# 3, four all corners, six the two on the X axis as well.
EGP_PINS = [1, 3, 2, 4, 5, 6]
# The X sign of screw n's dimension keeps the record's sign for these n, and is turned for
# the others.
X_KEPT = {1, 4} | set(range(5, 21, 2))


def along(sign, axis):
    return ("+" if sign > 0 else "-") + axis


def axis_family(m, prefix, count, first_symbol, xy, order=None, pins=None):
    """Axes prefix + n at the corners (position n = 1 to 4 in the quadrants +X+Y, -X+Y, -X-Y,
    +X-Y; n = 5 on the side of 1, n = 6 on the side of 3, on the X axis), with their X and Y
    dimensions from d<first_symbol> on, in the order of `order` (the copy numbers, default 1
    to count). Axis n stands at position n, or at pins[n - 1] when `pins` is given. Each
    dimension is the distance from the centre, pointing to the axis's corner: a negative
    value puts the axis on the other side."""
    rows = []
    positions = {}
    signs = {}
    for n in range(1, count + 1):
        place = pins[n - 1] if pins else n
        if place <= 4:
            signs[n] = QUADRANTS[place - 1]
            positions[n] = (signs[n][0] * xy[0], signs[n][1] * xy[1])
        else:
            signs[n] = (1, 1) if place % 2 else (-1, -1)
            positions[n] = (signs[n][0] * xy[0], 0)
        m.axis("%s%d" % (prefix, n), positions[n] + (0,))
    s = first_symbol
    for n in order or range(1, count + 1):
        x, y = positions[n]
        name = "%s%d" % (prefix, n)
        rows += [("d%d" % s, abs(x), name, None, drive(name, along(signs[n][0], "x"))),
                 ("d%d" % (s + 1), abs(y), name, None, drive(name, along(signs[n][1], "y")))]
        s += 2
    return rows


def screw_family(m, prefix, count, first_symbol, x, half, edge, kept=X_KEPT, pitch=25):
    """Axes prefix + n in two rows at X = +-x, Y stepping down from the half length; each
    has a signed X dimension and a Y dimension measured from the plane `edge` at the half
    length."""
    rows = []
    for n in range(1, count + 1):
        sign = 1 if n in kept else -1
        y = half - 25 - pitch * ((n - 1) // 2)
        name = "%s%d" % (prefix, n)
        m.axis(name, (sign * x, y, 0))
        s = first_symbol + 2 * (n - 1)
        rows += [("d%d" % s, x, name, None, drive(name, along(sign, "x"))),
                 ("d%d" % (s + 1), half - y, name, None, drive(name, "-y", start=edge))]
    return rows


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
# none (count 0), their part sized as the sprue bushing command sizes it for the head (LL,
# 0.65 M + H - 1: 13), their place on a pitch circle of 24 (the first 12 off the sprue at +y)
# as the hidden values of a bushing that has none: a bushing the command gives screws takes
# its own.
RING_SCREW = {"at": (42.5, 0), "size": 6, "length": 20}
SPRUE_SCREW = {"at": (0, 12), "size": 6, "length": 13, "pitch_r": 12, "count": 0}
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
GUIDE_ROD = springs.spring_data(springs.RETURN_SPRING["supplier"], springs.RETURN_SPRING["series"],
                                springs.RETURN_SPRING["diameter"])[1] - 1


def figure(v):
    """A number as a relation writes it."""
    return "%g" % v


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

    def away(x, y, ox, oy, reach):
        dx, dy = "(%s - abs(%s))" % (x, ox), "(%s - abs(%s))" % (y, oy)
        return "sqrt(%s * %s + %s * %s) >= %s" % (dx, dx, dy, dy, reach)

    def clear(x, y, r):
        terms = ["%s + %s + %s <= EJS_RPX + EJS_HEAD + 3" % (x, figure(r), g), "%s + %s + %s <= EJS_HLS" % (y, figure(r), g)]
        for n, (ox, oy) in enumerate(src["rp_xy"], 1):
            term = away(x, y, ox, oy, "EJS_RP_R + %s + %s" % (figure(r), g))
            terms.append(term if n <= 4 else "(EJS_RPS < %d | %s)" % (n, term))
        for n, (ox, oy) in enumerate(src["egp_xy"], 1):
            terms.append("(EJS_EGPS < %d | %s)" % (n, away(x, y, ox, oy, "EJS_EGP_R + %s + %s" % (figure(r), g))))
        for n, (ox, oy) in enumerate(src["eps_xy"], 1):
            terms.append("(EJS_EPSS < %d | %s)" % (n, away(x, y, ox, oy, "EJS_EPS_R + %s + %s" % (figure(r), g))))
        return " & ".join(terms)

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


# The designer's points of core_else.asm: (name, where).
# The parting locks' points: where the catalogue keeps the puller bolts clear of them, in three
# quarters (catalogue.PARTING_LOCK_AT).
PARTING_LOCK_POINTS = [("PLP%d" % n, (sx * x, sy * y, 0)) for (x, y) in catalogue.PARTING_LOCK_AT
                       for n, (sx, sy) in enumerate([(1, 1), (-1, 1), (-1, -1)], 1)]
# The support pillars' points, on the bottom clamp plate between the space blocks, in the
# four quarters (SPP1 on the side of return pin 1) at PILLAR_X across and PILLAR_Y along,
# core_else's parameters, which the top assembly's relations set (EJECTOR_SPACE_PAIRS).
PILLAR_POINTS = [("SPP%d" % n, (sx * PILLAR_AT[0], sy * PILLAR_AT[1])) for n, (sx, sy) in enumerate(QUADRANTS, 1)]


def core_else_asm(customer, spare):
    """The core's pillar, parting-lock and return-spring host: the switches the build keeps
    in step with the record, the ejection stroke, and the planes top and front. The
    template (a mold with space blocks) holds the stop pins, the limit pin and the return
    springs; the spare variant, for a mold without space blocks, holds none of them."""
    m = assembly("core_else", "Core_Else")
    yes = "NO" if spare else "YES"
    m.param("STOP_PIN", yes).param("SPACE_BLOCK", yes).param("EJPLT", yes)
    m.param("T_StopPin", "0" if spare else str(STOP_PIN))
    m.param("EJ_STROKE", 0.0 if spare else 20.0, "real")
    # Where the limit pin (the guide rod across the middle from it) and the support pillars'
    # points stand in the first quarter, the pillars they leave room for, and the return pins'
    # diameter: the top assembly's relations set them on every base (the spare variant carries
    # them unused).
    m.param("LIMIT_PIN_X", float(LIMIT_PIN_AT[0]), "real").param("LIMIT_PIN_Y", float(LIMIT_PIN_AT[1]), "real")
    m.param("PILLAR_X", float(PILLAR_AT[0]), "real").param("PILLAR_Y", float(PILLAR_AT[1]), "real")
    # The pillars the points leave room for beside the limit pin: 30 across, or 25.
    m.param("PILLAR_ROOM", float(PILLAR_ROOM[EJECTOR_SPACE_PAIRS[0][0]]), "real")
    m.param("RP_DIA", float(RP_DIAMETER), "real").param("RP_QTY", 4.0, "real")
    if not spare:
        m.param("LIMIT_PIN_HOLD", float(LIMIT_PIN_HOLD), "real")
        # Whether the spring on the return pins stands: while its bore clears the return pins
        # (its own relation; the return-spring command sizes the spring).
        m.param("RP_SPRING", "YES")
        # Whether the limit pin stands: while the ejector space leaves it room over the stroke
        # (its own relation).
        m.param("LIMIT_PIN", "YES")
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
LIMIT_PIN_HOLD = 8  # how far the screw reaches into the pin (core_else's parameter)
# The limit pin's screw: its size, its head's height and diameter; the retainer plate holds it
# in a counterbored hole from its lower face (a clearance hole of LIMIT_SCREW_HOLE), the pin in
# its threaded hole, a little deeper than the screw's hold.
LIMIT_SCREW = {"size": 7, "head": 4, "head_diameter": 11}
LIMIT_SCREW_HOLE = 8


def limit_pin():
    """The limit pin: round, d0 across and d10 long up from its foot on the retainer plate (the
    length it stands in the mold, which core_else's relation sets; d1 is the length the
    return-spring command writes), with the threaded hole of its screw up from the foot."""
    m = driven_part("limited_pin", "Limit_Pin", (-8, -8, 0), (8, 8, LIMIT_PIN_LENGTH),
                    [("d%d" % n, v, {0: "xy", 10: "+z"}.get(n)) for n, v in
                     enumerate([16, LIMIT_PIN_LENGTH, 5, 10, 8, 4, 1, 0.5, 2, 6, LIMIT_PIN_LENGTH])])
    m.find("BODY")["solid"] = {"kind": "cylinder", "base": [0, 0, 0], "diameter": "d0", "length": "d10"}
    m.feature("hole", "SCREW_THREAD")["solid"] = {
        "kind": "hole", "at": [[0, 0, 0]], "direction": [0, 0, 1], "diameter": LIMIT_SCREW["size"],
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
    the injector model's stack and the core components' axes (top_asm). The springs act between
    the retainer plate and the plate over the space blocks (OVER_BOTTOM, its lower face): they
    stand compressed into that space. The limit pin stands as long as the space less the
    ejection stroke (EJ_STROKE), and no shorter than its screw's hold: its d10, which a relation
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
    space = erp_top - over
    m.dims([("d20", -erp_top, "ERP_TOP", None, drive("ERP_TOP", "-z")),
            ("d21", -bp_top, "BP_TOP", None, drive("BP_TOP", "-z")),
            ("d22", RP_XY[0], "RP1_X", None, drive("RP1_X", "+x")),
            ("d23", RP_XY[1], "RP1_Y", None, drive("RP1_Y", "+y")),
            ("d24", RP_XY[0], "RP3_X", None, drive("RP3_X", "-x")),
            ("d25", RP_XY[1], "RP3_Y", None, drive("RP3_Y", "-y")),
            ("d26", erp, "ERP_TOP"),                 # the retainer plate's thickness
            ("d27", space, "ERP_TOP"),               # the springs' tops over the plate
            ("d28", space, "ERP_TOP"),
            ("d29", -(erp - 4), "ERP_TOP"),          # the limit pin's screw head in the plate
            ("d50", RP_XY[0], "RP2_X", None, drive("RP2_X", "-x")),
            ("d51", RP_XY[1], "RP2_Y", None, drive("RP2_Y", "+y")),
            ("d52", RP_XY[0], "RP4_X", None, drive("RP4_X", "+x")),
            ("d53", RP_XY[1], "RP4_Y", None, drive("RP4_Y", "-y"))])
    # The layout across turns the return pins with the ejector plates (core_comp's d10): the
    # springs and the guide rod turn with them, and so do the limit pin and its screw, which
    # stand in the retainer plate's hole.
    m.axis("MOLD_AXIS", direction=(0, 0, -1))
    # The stop pin turns too, under its return pin, and so do the datums given (the pillars'
    # points).
    m.dims([("d30", 0, "ERP_TOP", "angular") + (({"components": [100, 101, 102, 103, 104, 105] + list(STOP_PINS[1:]) +
                                                                list(RP_SPRINGS[1:]), "about": "MOLD_AXIS",
                                                  **({"turn": list(turned_points)} if turned_points else {})},)
                                                if parts else ())])
    m.dims([("d31", -over, "OVER_BOTTOM", None, drive("OVER_BOTTOM", "-z"))])
    if not parts:
        return
    space = "(d20 - d31)"
    # The guide rod hangs from the plate over the space blocks through its spring down to the
    # retainer plate's upper face: no further, as neither ejector plate has a hole for it.
    m.relations += ["d27 = " + space, "d28 = " + space, "d6:103 = " + space, "d6:104 = " + space,
                    "d1:105 = " + space,
                    "d29 = -(d26 - d1:102)", "d2:102 = d26 - d1:102 + LIMIT_PIN_HOLD"]
    # The limit pin stands as long as the space less the ejection stroke, the length the
    # return-spring command writes (its d1), and at least as long as its screw's hold. Where the
    # space leaves less than that over the stroke, no limit pin stands: the retainer plate stops
    # against the plate over the space blocks, after the stroke where the space is no shorter
    # (a pin as long as its screw's hold would stop the plates short of it).
    m.relations.append("d10:101 = max(%s - EJ_STROKE, LIMIT_PIN_HOLD + 1)" % space)
    m.relations.append('LIMIT_PIN = if(%s - EJ_STROKE >= LIMIT_PIN_HOLD + 1, "YES", "NO")' % space)
    # The spring on the return pins stands while its bore clears them.
    m.relations.append('RP_SPRING = if(d2:103 - 2 * d4:103 >= RP_DIA + %s, "YES", "NO")' % figure(
        catalogue.SPRING_PIN_CLEARANCE))
    # A stop pin under each return pin, and the spring on the return pins round each of them
    # while its bore clears them.
    for n, (stop, spring) in enumerate(zip(STOP_PINS, RP_SPRINGS), 1):
        constrained(m, stop, [("align", "BP_TOP", "TOP", None), ("align", "RP%d_X" % n, "RIGHT", None),
                              ("align", "RP%d_Y" % n, "FRONT", None)])
        constrained(m, spring, [("align_offset", "ERP_TOP", "TOP", "d27"), ("align", "RP%d_X" % n, "RIGHT", None),
                                ("align", "RP%d_Y" % n, "FRONT", None)])
        m.find(spring)["component"]["when"] = 'RP_SPRING != "NO"'
    # The limit pin d35 across and d33 along from the middle (LIMIT_PIN_AT_RP of return pin 1's
    # place).
    m.dims([("d33", LIMIT_PIN_AT[1], "front"), ("d35", LIMIT_PIN_AT[0], "side")])
    m.relations += ["d33 = LIMIT_PIN_Y", "d35 = LIMIT_PIN_X"]
    constrained(m, 101, [("align", "ERP_TOP", "TOP", None), ("align_offset", "side", "RIGHT", "d35"),
                         ("align_offset", "front", "FRONT", "d33")])
    m.find(101)["component"]["when"] = 'LIMIT_PIN != "NO"'
    # The screw head down, its TOP mated with the plate's upper face and its FRONT turned round.
    constrained(m, 102, [("mate_offset", "ERP_TOP", "TOP", "d29"), ("align_offset", "side", "RIGHT", "d35"),
                         ("mate_offset", "front", "FRONT", "d33")])
    m.find(102)["component"]["when"] = 'LIMIT_PIN != "NO"'
    # The spring on the guide rod and the rod stand on an axis of their own, d34
    # from RP3_X towards the middle across and d32 from RP3_Y along, where no return pin stands
    # on any base.
    m.dims([("d32", RP_XY[1] + LIMIT_PIN_AT[1], "RP3_Y"), ("d34", RP_XY[0] - LIMIT_PIN_AT[0], "RP3_X")])
    m.relations += ["d32 = d25 + LIMIT_PIN_Y", "d34 = d24 - LIMIT_PIN_X"]
    for fid in (104, 105):
        constrained(m, fid, [("align_offset", "ERP_TOP", "TOP", "d28"), ("align_offset", "RP3_X", "RIGHT", "d34"),
                             ("align_offset", "RP3_Y", "FRONT", "d32")])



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
    relations, names = ejector_space_relations({
        "rpx": "abs(%s)" % comp("d29"), "hls": comp("d12"), "rp": "RP_DIA:50", "rps": "RP_QTY:50",
        "rp_xy": [(comp("d%d" % (29 + 2 * i)), comp("d%d" % (30 + 2 * i))) for i in range(6)],
        "egps": "if(num(%s, 0) >= 1, num(%s, 0), 0)" % (comp("EGPIN1_ID"), comp("EGP_COUNT")),
        "egp_xy": [(comp("d%d" % (41 + 2 * i)), comp("d%d" % (42 + 2 * i))) for i in range(6)],
        "epss": "num(%s, 0)" % comp("SCREWEP_COUNT"),
        "eps_xy": [(comp("d%d" % (91 + 2 * n)), "(%s - %s)" % (comp("d12"), comp("d%d" % (92 + 2 * n))))
                   for n in range(1, 21)]},
        ("PILLAR_X:50", "PILLAR_Y:50", "LIMIT_PIN_X:50", "LIMIT_PIN_Y:50", "PILLAR_ROOM:50"))
    for name in names:
        m.param(name, 0.0, "real")
    m.relations += relations
    # The stripper plate's holes of the return pins' screws while the screws stand in it (a
    # base without space blocks has no ejector plates, return pins or screws): the plate the
    # core plates' stored id names, which the build adds under an id of its own.
    stripper = "RP_SCREWS:46:STRIPPER_PLT_ID"
    m.relations += guarded_relations(stripper, ['%s = if(num(%s, 0) >= 1, "YES", "NO")' % (stripper, comp("RPSCREW1_ID"))])
    # The retainer plate cuts the limit pin's screw hole while core_else's limit pin stands.
    limit = "LIMIT_PIN:46:ERP_ID"
    m.relations += guarded_relations(limit, ['IF exists("LIMIT_PIN:50")', "%s = LIMIT_PIN:50" % limit,
                                             "ELSE", '%s = "NO"' % limit, "ENDIF"])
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


def eyebolt_on_plate(m, fid, path, rel_path, width, thickness, height, parting, normal, owner):
    """Stands the eyebolt component fid of the half's assembly m in the first eyebolt hole of
    its plate (the plate at `path`, `rel_path` in relations): its seat on the plate's +x side
    face, its thread in the hole, at the hole's height from the parting face (the plate's row
    `height` while the hole stays inside the plate, else the middle of its `thickness`), so
    that it follows the plate's width, thickness and eyebolt size on every base. The plate's
    parting plane `parting` faces the parting line (its normal along z by `normal`); the
    depth of the hole's axis below or above it is the offset of the eyebolt's TOP. The two
    offsets are dimensions of m, owned by its plane `owner`."""
    diameter = "num(EYEBOLT_DIA:%s, 12)" % rel_path
    h, t = "%s:%s" % (height, rel_path), "%s:%s" % (thickness, rel_path)
    m.dims([("d110", W / 2, owner), ("d111", -PLATE["b_plate"][3] / 2 if normal > 0 else
                                        -cavity_stack()["a_plate"] / 2, owner)])
    m.relations += ["d110 = %s:%s / 2" % (width, rel_path),
                    "d111 = -if(%s > %s / 2 + 2 & %s < %s - %s / 2 - 2, %s, %s / 2)" % (
                        h, diameter, h, t, diameter, h, t)]
    constrained(m, fid, [("align_offset", path + ":RIGHT", "RIGHT", "d110"),
                         ("align", path + ":FRONT", "FRONT", None),
                         ("align_offset" if normal > 0 else "mate_offset", path + ":" + parting, "TOP", "d111")])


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


# ---------------------------------------------------------------------------
# The top assembly and the models around it.
# ---------------------------------------------------------------------------


def top_asm():
    m = assembly("aaa", "Top_Assembly")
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
        "origin": vec((W / 6, -L / 2, 0)), "x": [0, -1, 0], "y": [1, 0, 0], "z": [0, 0, 1]}
    m.dims([("d110", W / 6, "ASM_RIGHT")])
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
    m.dims([("d0", 0, "MOLDBASE_CSYS"), ("d1", 0, "MOLDBASE_CSYS")])
    return m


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
    """A round rod down from its origin: d0 across, d1 long."""
    m.find("BODY")["solid"] = {"kind": "cylinder", "base": [0, 0, 0], "axis": [0, 0, -1], "diameter": "d0",
                               "length": "d1"}
    return m


def return_spring(name):
    """A return spring: SUPPLIER ... ORD_NUMBER, and the free length, preload, outer
    diameter, wire, section and hole diameter as dimensions 0 to 5. It is the spring
    RETURN_SPRING of the component catalogue, so that the return-spring dialog finds its
    supplier, load series and diameter in the spring tree."""
    m = catalogue_spring(name, "Return_Spring", springs.RETURN_SPRING)
    # Installed between two plates, it stands as long as the space between them: core_else's
    # relations set its height d6 (the return-spring command writes d0 to d5).
    m.relations.remove("d6 = d0 - d1")
    return m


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


def simple_part(name, description, lo=(-10, -10, -10), hi=(10, 10, 10), dims=(), axes=(), body="BODY", params=()):
    """A part of one body: its parameters, axes and dimensions (owned by the body)."""
    m = part(name, description)
    for p in params:
        m.param(*p)
    for a in axes:
        m.axis(a)
    m.solid(body, lo, hi)
    m.dims([(row[0], row[1], body) + ((None, row[2]) if len(row) > 2 else ()) for row in dims])
    return m


INSULATING_PLATE_T = 6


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


def driven_part(name, description, lo, hi, dims, body="BODY"):
    """A part of one body standing on its axis A_1, its dimensions driving its outline:
    (symbol, value, what it drives or None)."""
    m = simple_part(name, description, lo, hi, axes=["A_1"], body=body)
    m.dims([(sym, v, body, None, drives) if drives else (sym, v, body) for sym, v, drives in dims])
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


def steel(m):
    """A part of steel: its density in kilograms per cubic millimetre, so that the host's mass
    properties give kilograms."""
    m.mass = {"density": 7.85e-06}
    return m


def drawing_format(name):
    """A drawing format: the build backs it up into the working folder of a new project."""
    return Model(name, "format", None)


def top_drawing_asm():
    m = assembly("aaa_drw", "Drawing_Assembly")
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
        # command sizes it).
        rod(driven_part("spring_gp", "Spring_Guide_Pin", (-GUIDE_ROD / 2, -GUIDE_ROD / 2, -60),
                        (GUIDE_ROD / 2, GUIDE_ROD / 2, 0), [("d0", GUIDE_ROD, "xy"), ("d1", 60, "-z")])),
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
# moldbase\spare_model\: variants, added plates and standard parts.
# ---------------------------------------------------------------------------

# Standard part templates: model, description, part axis, part plane (besides TOP), radius,
# length. The axis and plane are the ones the build aligns with the component assembly's.
STANDARD_PARTS = [
    ("guide_bush01", "Guide_Bush", "A_2", None, 15, 50),
    ("guide_bush02", "Guide_Bush", "A_2", None, 15, 50),
    ("screw_cv", "Screw", "A_1", "DTM1", 6, 40),
    ("support_pin", "Support_Pin", "A_2", None, 12.5, 200),
    ("sp_collar", "Support_Pin_Collar", "A_2", None, 20, 10),
    ("sp_bushing", "Support_Pin_Bushing", "A_2", None, 17, 50),
    ("sp_str_bushing", "Support_Pin_Bushing", "A_2", None, 17, 25),
    ("pullerbolt_a", "Puller_Bolt", "A_2", "END_SURFACE", 8, 100),
    ("pullerbolt_b", "Puller_Bolt", "A_2", "END_SURFACE", 9, 45),
    ("center_sleeve2", "Centre_Sleeve", "A_2", None, 15, 40),
    ("guide_pin_hr", "Guide_Pin", "A_2", None, 8, 80),
    ("guide_bush_hr", "Guide_Bush", "A_2", None, 12, 25),
    ("guide_pin01", "Guide_Pin", "A_2", None, 10, 105),
    ("guide_pin02", "Guide_Pin", "A_2", None, 10, 105),
    ("return_pin1", "Return_Pin", "A_2", None, 7.5, 130),
    ("return_pin2", "Return_Pin", "A_2", None, 7.5, 130),
    ("egp", "Ejector_Guide_Pin", "A_2", None, 10, 130),
    ("egp_bush", "Ejector_Guide_Bush", "A_2", "DTM1", 14, 35),
    ("screw_sb", "Screw", "A_1", "DTM1", 6, 100),
    ("screw_ep", "Screw", "A_1", "DTM1", 4, 25),
    ("screw_rp", "Screw", "A_1", "DTM1", 3, 20),
    ("screw_rp1", "Screw", "A_1", "DTM1", 3, 20),
    ("sp_bushing1", "Support_Pin_Bushing", "A_2", None, 17, 60),
    ("sp_bushing1_02", "Support_Pin_Bushing", "A_2", None, 17, 60),
    ("gp_str_bushing", "Guide_Bush", "A_2", None, 15, 25),
    ("gp_str_bushing02", "Guide_Bush", "A_2", None, 15, 25),
    ("center_sleeve1", "Centre_Sleeve", "A_2", None, 15, 40),
]


# How a standard part's outline runs from the plane it is placed by (its TOP, or DTM1 for a
# screw, at z = 0), in its own frame; the build aligns or mates that plane with a plane of its
# component assembly, so that the outline runs into the plates the part belongs to:
#   ("up", length): from the plane up by the length (return pins from the ejector plate's
#       upper face to the parting face, collars and bushings from their plane into their plate);
#   ("down", length): from the plane down (support pins from the top clamp plate's face);
#   ("screw", head, shank): a socket head screw sunk by its head's height: the head from the
#       plane (the face of the plate that holds it) up by its height, the shank on from there;
#   ("stepped", step, rest): a pin whose step (in the plate that holds it) runs up from the
#       plane and the rest beyond the step's end (ejector guide pins from the mold's bottom);
#   ("guide", mount, shank): the guide pins and bushes, one scheme for both roles: the mount
#       (the pin's step, or the bush) down from the plane, the pin's shank up from it; a relation
#       gives the shank 0 when the part is a bush (its d0 is not 0).
STANDARD_GEOMETRY = {
    "guide_bush01": ("guide", "d8", "d14"), "guide_bush02": ("guide", "d8", "d14"),
    "guide_pin01": ("guide", "d8", "d14"), "guide_pin02": ("guide", "d8", "d14"),
    "screw_cv": ("screw", "d0", "d3"), "screw_sb": ("screw", "d0", "d3"), "screw_ep": ("screw", "d0", "d3"),
    "screw_rp": ("screw", "d0", "d3"), "screw_rp1": ("screw", "d0", "d3"), "screw_cr": ("screw", "d0", "d3"),
    "support_pin": ("down", "d4"), "sp_collar": ("up", "d5"),
    "sp_str_bushing": ("up", "d2"), "pullerbolt_a": ("stop", "d26", "d3", "d5"), "pullerbolt_b": ("puller_b", "d4", "d2", "d8", "d9"),
    "center_sleeve1": ("up", "d2"), "center_sleeve2": ("up", "d2"), "guide_pin_hr": ("down", "d8"),
    "guide_bush_hr": ("down", "d4"), "return_pin1": ("up", "d4"), "return_pin2": ("up", "d4"),
    "egp": ("stepped", "d7", "d10"), "egp_bush": ("span", "d3", "d4"), "sp_bushing1": ("up", "d3"),
    "sp_bushing1_02": ("up", "d3"),
    "sp_bushing": ("flip", "d3", "d1"),
    "gp_str_bushing": ("up", "d2"), "gp_str_bushing02": ("up", "d2"),
}
# The symbol of the guides' shank as a relation gives it (the build writes d14 in both roles).
GUIDE_SHANK = "d90"


# The symbols of the faces that relations set from the rows the build writes.
RELATION_FACES = ("d90", "d91")
# The parts whose footprint is their diameter row, and the symbol a relation gives it across y.
# (A support pin's head, wider than its shank, stands in the cavity side's outer plate.)
SIZED_ACROSS = {"center_sleeve1": "d1", "center_sleeve2": "d1", "support_pin": "d3", "sp_collar": "d3",
                "sp_bushing": "d6", "sp_str_bushing": "d1 + 2 * d3", "sp_bushing1": "d6",
                "sp_bushing1_02": "d6"}
ACROSS_Y = "d92"
ACROSS_X = "d93"  # the width across x where it is worked out from several rows
ACROSS_WIDTHS = {"d1 + 2 * d3": lambda v: v["d1"] + 2 * v["d3"]}


def standard_geometry(m, name, r, rows, body="BODY"):
    """The outline of a standard part, its solid feature named `body`, the drives of its rows
    (symbol -> drive) and the rows its relations drive, after the build's rows: (symbol,
    value, drive). `rows` gives the template's values."""
    value = dict(rows)
    kind, a, *rest = STANDARD_GEOMETRY[name]
    drives = {}
    driven = []
    if kind == "up":
        lo, hi = 0, value[a]
        drives[a] = "+z"
    elif kind == "down":
        lo, hi = -value[a], 0
        drives[a] = "-z"
    elif kind == "span":
        # Through two plates from a face between them: d3 above the plane, d4 below.
        lo, hi = -value[rest[0]], value[a]
        drives[a] = "+z"
        drives[rest[0]] = "-z"
    elif kind == "screw":
        m.plane("HEAD", (0, 0, value[a]), Z)
        lo, hi = 0, value[a] + value[rest[0]]
        drives[a] = drive("HEAD", "+z")
        drives[rest[0]] = {"face": "+z", "along": "+z", "from": "HEAD"}
    elif kind == "stop":
        # A shoulder bolt from its plane, the shoulder's end: the thread (a) up into the plate
        # it is screwed into, the shoulder (rest[0]) down, and the head (rest[1]) under it.
        m.plane("HEAD", (0, 0, -value[rest[0]]), Z)
        lo, hi = -(value[rest[0]] + value[rest[1]]), value[a]
        drives[a] = "+z"
        drives[rest[0]] = drive("HEAD", "-z")
        drives[rest[1]] = {"face": "-z", "along": "-z", "from": "HEAD"}
    elif kind == "puller_b":
        # As "stop" (the thread a, the shoulder rest[0], the head rest[1]), the thread's length
        # a relation's (d90): a, where it is no longer than rest[2] (the independent bolts, a
        # the thread, shortened by a configured extension, of rest[2]); the coaxial bolts' a runs
        # through the runner stripper plate past it, on bolt A's axis, where bolt A is screwed
        # in from below: their thread stands in the plate as long as the head is high.
        thread = RELATION_FACES[0]
        m.plane("HEAD", (0, 0, -value[rest[0]]), Z)
        hi = value[a] if value[a] <= value[rest[2]] else value[rest[1]]
        lo = -(value[rest[0]] + value[rest[1]])
        drives[rest[0]] = drive("HEAD", "-z")
        drives[rest[1]] = {"face": "-z", "along": "-z", "from": "HEAD"}
        m.relations.append("%s = if(%s > %s, %s, %s)" % (thread, a, rest[2], rest[1], a))
        driven.append((thread, hi, "+z"))
    elif kind == "stepped":
        m.plane("STEP", (0, 0, value[a]), Z)
        lo, hi = 0, value[a] + value[rest[0]]
        drives[a] = drive("STEP", "+z")
        drives[rest[0]] = {"face": "+z", "along": "+z", "from": "STEP"}
    elif kind == "flip":
        # Up from its plane, or down from it when the angle (rest[0]) turns it over.
        up, down = RELATION_FACES
        flipped = value[rest[0]] == 180
        lo, hi = (-value[a], 0) if flipped else (0, value[a])
        m.relations += ["%s = if(%s == 180, 0, %s)" % (up, rest[0], a), "%s = if(%s == 180, %s, 0)" % (down, rest[0], a)]
        driven += [(up, hi, "+z"), (down, -lo, "-z")]
    else:  # guide
        shank = value[rest[0]] if value["d0"] == 0 else 0
        lo, hi = -value[a], shank
        drives[a] = "-z"
        m.relations.append("%s = if(d0 == 0, %s, 0)" % (GUIDE_SHANK, rest[0]))
        driven.append((GUIDE_SHANK, hi, "+z"))
    if name in SIZED_ACROSS:
        # The footprint follows the diameter row (across x, and by a relation across y), or
        # the width its rows give (by relations across both).
        across = SIZED_ACROSS[name]
        if across in value:
            width = value[across]
            drives[across] = "x"
        else:
            width = ACROSS_WIDTHS[across](value)
            m.relations.append("%s = %s" % (ACROSS_X, across))
            driven.append((ACROSS_X, width, "x"))
            across = ACROSS_X
        r = width / 2
        m.relations.append("%s = %s" % (ACROSS_Y, across))
        driven.append((ACROSS_Y, width, "y"))
    m.solid(body, (-r, -r, lo), (r, r, hi))
    standard_solid(m, name, body)
    return drives, driven


# The real outline of the standard parts, beside their boxes (which the mold check judges
# them by): heads, flanges, shanks and bores as stepped cylinders along the part's axis from
# the plane it is placed by, every size a row the build writes (its tables say which):
#   guide pins (d0 0): the head (d11 across, d10 high) at the mount's far end d8 below the
#       plane, the mount (d6) up to the plane, the shank (d13) on by d90;
#   guide bushes (d0 not 0): the flange (d11, d10 thick) down from the plane, the body (d6)
#       on to d8, the bore (d13) through;
#   screws: the head (d4 across) from the plane up by its height d0, the shank (d2) on by d3;
#   return pins: the head (d6, d5 high) from the plane up, the shank (d3) on to d4;
#   support pins: the head (d6, d5 high) from the plane down, the shank (d3) on to d4;
#   ejector guide pins: the head (d14, d13 high) from the plane up, the step (d6) on to d7,
#       the shank (d9) on by d10;
#   ejector guide bushes: the head (d6, d5 thick) down from the plane, the body (d1 + 2 d2
#       across) from the foot d4 below the plane up to d3 above it, the bore (d1) through.
# The other parts are the blocks of their outlines.
#   support pins' ends (d13 across) as long as d9, where their collars hold them;
#   support-pin collars: a washer, the body (d4) up from the plane by its thickness d5, the
#       bore (d1, the bolt's) through;
#   support-pin bushes in the A plate: the body (d2 + 2 d4) from the plane, the flange (d6,
#       d5 thick) at its far end, the bore (d2) through, turned over (down from the plane)
#       while d1 is 180; in the runner stripper plate and the stripper plate's guide pins'
#       bushings: the body (d1 + 2 d3) up by d2, the bore (d1);
#   support-plate bushings: the flange (d6, d5 thick) down from the plane, the body
#       (d2 + 2 d4) on to d3, the bore (d2);
#   puller bolts A: the thread (d17, d26 long) up from the plane (the shoulder's end), the
#       shoulder (d2) down by d3, the head (d4, d5 high) under it;
#       B: the head (d7, d8 high) over the shoulder (d1) that runs d2 from the plane, the thread
#       (d3) on from the plane by d4 (by d8 on the coaxial bolts, whose d4 runs past the plate
#       onto bolt A's thread: the kind "puller_b") (mated with the runner stripper plate's upper
#       face: the thread in that plate, the shoulder up through the top clamp plate, which
#       slides on it, and the head in that plate's seat, which it stops at the end of the
#       plate's stroke);
#       d9 and d10 are the thread's length before a configured extension and the seat of the
#       shoulder so lengthened, d17 the head's socket, none of them outline;
#   centre sleeves: the body (d1) up by d2, the bore (d3);
#   hot-runner guide pins: the head (d4, d5 high) down from the plane, the shank (d7) on to
#       d8; their bushes: the flange (d6, d7 thick) down from the plane (a shouldered bush, d0
#       0), the body (d2 + 2 d3) on to d4, the bore (d2);
#   return pins: a tapped hole (d12, d11 deep) in the end the stripper plate's screw holds.
STANDARD_SOLID_KIND = {
    "guide": "guide", "screw": "screw", "stepped": "egp",
}
STANDARD_SOLID_PARTS = {"return_pin1": "return_pin", "return_pin2": "return_pin", "support_pin": "support_pin",
                        "egp_bush": "egp_bush", "sp_collar": "sleeve", "sp_bushing": "sp_bushing",
                        "sp_str_bushing": "str_bushing", "gp_str_bushing": "str_bushing",
                        "gp_str_bushing02": "str_bushing",
                        "sp_bushing1": "sp_bushing1", "sp_bushing1_02": "sp_bushing1", "pullerbolt_a": "puller_a", "pullerbolt_b": "puller_b",
                        "center_sleeve1": "centre_sleeve", "center_sleeve2": "centre_sleeve",
                        "guide_pin_hr": "hr_pin", "guide_bush_hr": "hr_bush"}


def bore(diameter, at=0):
    """A bush's or sleeve's bore through it, entering at `at` on its axis, going down."""
    return ("BORE", "hole", {"kind": "hole", "at": [[0, 0, at]], "direction": [0, 0, -1], "diameter": diameter})


def standard_solid(m, name, body):
    kind = STANDARD_SOLID_PARTS.get(name) or STANDARD_SOLID_KIND.get(STANDARD_GEOMETRY[name][0])
    up, down = [0, 0, 1], [0, 0, -1]
    extra = []
    if kind == "guide":
        solid = {"kind": "stepped", "when": "d0 == 0", "base": [0, 0, "-d8"], "axis": up,
                 "steps": [["d11", "d10"], ["d6", "d8 - d10"]]}
        extra = [("SHANK", "protrusion", {"kind": "cylinder", "when": "d0 == 0 & d90 > 0", "base": [0, 0, 0],
                                          "axis": up, "diameter": "d13", "length": "d90"}),
                 ("BUSH", "protrusion", {"kind": "stepped", "when": "d0 != 0", "base": [0, 0, 0], "axis": down,
                                         "steps": [["d11", "d10"], ["d6", "d8 - d10"]]}),
                 ("BORE", "hole", {"kind": "hole", "when": "d0 != 0", "at": [[0, 0, 0]], "direction": down,
                                   "diameter": "d13"})]
    elif kind == "screw":
        solid = {"kind": "stepped", "base": [0, 0, 0], "axis": up, "steps": [["d4", "d0"], ["d2", "d3"]]}
    elif kind == "return_pin":
        solid = {"kind": "stepped", "base": [0, 0, 0], "axis": up, "steps": [["d6", "d5"], ["d3", "d4 - d5"]]}
        extra = [("SCREW_HOLE", "hole", {"kind": "hole", "at": [[0, 0, "d4"]], "direction": down, "diameter": "d12",
                                         "through": False, "depth": "d11"})]
    elif kind == "support_pin":
        solid = {"kind": "stepped", "base": [0, 0, 0], "axis": down,
                 "steps": [["d6", "d5"], ["d3", "d4 - d5 - d9"], ["d13", "d9"]]}
    elif kind == "sleeve":
        solid = {"kind": "cylinder", "base": [0, 0, 0], "axis": up, "diameter": "d4", "length": "d5"}
        extra = [bore("d1", "d5")]
    elif kind == "centre_sleeve":
        solid = {"kind": "cylinder", "base": [0, 0, 0], "axis": up, "diameter": "d1", "length": "d2"}
        extra = [bore("d3", "d2")]
    elif kind == "str_bushing":
        solid = {"kind": "cylinder", "base": [0, 0, 0], "axis": up, "diameter": "d1 + 2 * d3", "length": "d2"}
        extra = [bore("d1", "d2")]
    elif kind == "sp_bushing":
        # Up from the plane, or down from it when turned over: the flange at the far end.
        side = "if(d1 == 180, -1, 1)"
        solid = {"kind": "stepped", "base": [0, 0, 0], "axis": [0, 0, side],
                 "steps": [["d2 + 2 * d4", "d3 - d5"], ["d6", "d5"]]}
        extra = [("BORE", "hole", {"kind": "hole", "at": [[0, 0, "%s * d3" % side]], "direction": [0, 0, "-" + side],
                                   "diameter": "d2"})]
    elif kind == "sp_bushing1":
        # Up from the B plate's lower face into the plate, its flange at that face.
        solid = {"kind": "stepped", "base": [0, 0, 0], "axis": up, "steps": [["d6", "d5"], ["d2 + 2 * d4", "d3 - d5"]]}
        extra = [bore("d2", "d3")]
    elif kind == "puller_a":
        solid = {"kind": "stepped", "base": [0, 0, "-d3 - d5"], "axis": up,
                 "steps": [["d4", "d5"], ["d2", "d3"], ["d17", "d26"]]}
    elif kind == "puller_b":
        solid = {"kind": "stepped", "base": [0, 0, "-d2 - d8"], "axis": up,
                 "steps": [["d7", "d8"], ["d1", "d2"], ["d3", RELATION_FACES[0]]]}
    elif kind == "hr_pin":
        solid = {"kind": "stepped", "base": [0, 0, 0], "axis": down, "steps": [["d4", "d5"], ["d7", "d8 - d5"]]}
    elif kind == "hr_bush":
        solid = {"kind": "stepped", "base": [0, 0, 0], "axis": down,
                 "steps": [["if(d0 == 0, d6, d2 + 2 * d3)", "d7"], ["d2 + 2 * d3", "d4 - d7"]]}
        extra = [bore("d2")]
    elif kind == "egp_bush":
        # Its head (d6 across, d5 thick) under the plane, in the counterbore of the ejector
        # plate's upper face where the retainer plate holds it; its body (the bore d1 and the
        # wall d2) from the foot of its length below the plane (d4) on to d3 above the plane,
        # its bore through.
        solid = {"kind": "stepped", "base": [0, 0, "-d4"], "axis": up,
                 "steps": [["d1 + 2 * d2", "d4 - d5"], ["d6", "d5"], ["d1 + 2 * d2", "d3"]]}
        extra = [bore("d1", "d3")]
    elif kind == "egp":
        solid = {"kind": "stepped", "base": [0, 0, 0], "axis": up,
                 "steps": [["d14", "d13"], ["d6", "d7 - d13"], ["d9", "d10"]]}
    else:
        solid = {"kind": "block"}
    m.find(body)["solid"] = solid
    for n, (feature, type_, desc) in enumerate(extra):
        m.feature(type_, feature, fid=PLATE_HOLE_IDS + n)["solid"] = desc


def standard_part(name, description, axis_name, plane, r, length):
    m = part(name, description)
    m.axis(axis_name)
    if plane:
        m.plane(plane, ORIGIN, Z)
    return m


STANDARD_RADIUS = {s[0]: s[4] for s in STANDARD_PARTS}


def spare_models():
    models = [core_else_asm("common", spare=True), reference_part_asm()]
    # The plates added to a stack are steel as the others are: the BOM weighs them in kilograms.
    models += [steel(plate_model(p[0], "common")) for p in PLATES if p[4] == "spare"]
    models += [standard_part(*s) for s in STANDARD_PARTS]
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
                                "steps": [["d2", "d3"], ["d4", "d0"]]}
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
    def prefix_csys(m, name, params=()):
        m.csys(name, fid=7, params=[parameter("PARTPREFIX", "")] + list(params))

    def cut_quilt(m, name="CUT_QUILT", **outline):
        m.feature("datum_quilt", name, items=[dict({"type": "quilt", "name": name}, **outline)])

    def reldriven(m, symbol, value, feature, drives=None, kind=None):
        d = {"symbol": symbol, "value": float(value), "feature": feature, "reldriven": True}
        if drives:
            d["drives"] = drives
        if kind:
            d["kind"] = kind
        m.dimensions.append(d)

    L, W, H1, H2, B, K = SLIDER_L, SLIDER_W, SLIDER_H1, SLIDER_H2, SLIDER_TAPER, SLIDER_FLAT
    A = SLIDER_PIN_ANGLE + 2
    tan_a = math.tan(math.radians(A))
    front = -B - L                                  # the body's front
    back = -B + max(H1 - K, 0) * tan_a              # its back at the bottom
    wing_back = -B + min(H2, max(H1 - K, 0)) * tan_a  # where the wings end along the slide
    normal = (round(math.cos(math.radians(A)), 12), 0, round(math.sin(math.radians(A)), 12))
    pin1 = (front + SLIDER_PIN_X, -SLIDER_PIN_Y0, 0)
    pin2 = (pin1[0], pin1[1] + SLIDER_PIN_DIST, 0)
    lean = turned_about_y(SLIDER_PIN_ANGLE)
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
    models = [body, slider]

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
    models += [block, block_asm, screw_by_position("screw_lb")]

    # The guide rails: each assembly (FRONT, TOP and SIDE of the right rail, SIDE, TOP and
    # FRONT of the left one, the datums it is assembled by) holds its rail, the rail's screw
    # and its dowel pin.
    # The right rail (-y) is set by its FRONT on the body's right side, its TOP on the
    # slider's TOP and its SIDE on the slider's front; the left one by SIDE, TOP and FRONT.
    # Each runs along the slide from the front, outside the body, W wide, H high below its
    # TOP, L long.
    for side, planes in [("r", [("FRONT", ORIGIN, (0, -1, 0)), ("TOP", ORIGIN, Z), ("SIDE", ORIGIN, (-1, 0, 0))]),
                         ("l", [("SIDE", ORIGIN, Y), ("TOP", ORIGIN, Z), ("FRONT", ORIGIN, (-1, 0, 0))])]:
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
        dowel.find("BODY")["solid"] = {"kind": "cylinder", "base": [0, 0, "-d1"], "axis": [0, 0, 1], "diameter": "d0",
                                       "length": "d1"}
        models += [rail, rail_asm, screw_by_position("screw_gr" + side, 12), dowel]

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
    models += [pin, holder, holder_asm, screw_by_position("screw_agph", 12), screw_by_position("screw_agph1", 12)]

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
# the wear plate redefinition reads, by symbol: d0 the spec's line 4 / 10, d1 the thickness,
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


# The center rail, set by position: 0 W, 1 and 2 the height and the step (spec lines 3, 4),
# 3 L, 4 and 7 the back corner's code and radius, 5 and 6 the front corner's, 9 to 12 and 15
# the screw holes (spec lines 6, 9, 10, 11, 5), 17 and 18 the relief radius (line 12), 19 and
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
# pitch and offset (spec lines 1 to 5), 5 the counterbore diameter, 6 the clearance hole,
# 7 the counterbore depth (screw data values 7, 6 and 8), 8 the template's chamfer, 9 and 10
# spec lines 6 and 7 (the pocket's clearance and depth). It stands on the core's parting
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


# ---------------------------------------------------------------------------
# component_model\ejector_pins\: the ejector parts.
# ---------------------------------------------------------------------------

EJECTOR_PARAMS = ["SUPPLIER", "SUPPLIER_STD", "SPECIFICATION", "ORD_NUMBER", "CLEARANCE_EP"]
CORE_PIN_PARAMS = ["SUPPLIER", "SUPPLIER_STD", "SPECIFICATION", "ORD_NUMBER", "EX_LENGTH"]

# Each ejector part: its role, parameters, whether it carries a cutting quilt, its outline
# (radius, length) and its dimensions, the length driving the bottom of the outline. The
# part's origin is the top of the pin, where it meets its locating point; the pin runs down
# its -z axis. Values are those of a plain size; the definition sets them.
EJECTOR_PARTS = [
    ("ejpin", "ejpin", EJECTOR_PARAMS, True, 5, 150, "d4",
     [("d0", 0), ("d1", 0.1), ("d3", 5, "diameter"), ("d4", 150), ("d5", 3), ("d6", 10), ("d8", 0.4), ("d9", 0.5),
      ("d10", 0.5), ("d12", 90, "angular"), ("d15", 0), ("d16", 0), ("d17", 40), ("d19", 0.5), ("d20", 15)]),
    ("ejpshd", "ShoulderEJP", EJECTOR_PARAMS, True, 4, 150, "d4",
     [("d0", 0), ("d1", 0), ("d3", 2, "diameter"), ("d4", 150), ("d5", 4, "diameter"), ("d6", 40), ("d7", 3),
      ("d8", 8), ("d12", 0.3), ("d14", 5), ("d15", 90, "angular"), ("d19", 0.5), ("d20", 0), ("d21", 0), ("d22", 40),
      ("d24", 0.25), ("d25", 10)]),
    ("flat_ejp", "FlatEJP", EJECTOR_PARAMS, True, 6, 150, "d2",
     [("d1", 6, "diameter"), ("d2", 150), ("d3", 5), ("d4", 12), ("d5", 0.4), ("d6", 90, "angular"), ("d9", 1.5),
      ("d10", 75), ("d13", 6), ("d18", 0.5), ("d19", 0.5), ("d20", 0), ("d21", 0), ("d22", 40), ("d24", 0.25),
      ("d25", 15)]),
    ("ejsl", "Sleeve", EJECTOR_PARAMS + ["SLPIN_NAME"], False, 5, 150, "d5",
     [("d1", 0.1), ("d3", 5, "diameter"), ("d4", 2.5, "diameter"), ("d5", 150), ("d6", 3), ("d7", 10), ("d10", 3),
      ("d12", 6), ("d13", 90, "angular"), ("d17", 0.5), ("d18", 0), ("d19", 0), ("d20", 40), ("d22", 0.25),
      ("d23", 28), ("d24", 20)]),
    ("pinsl", "Sleeve_Core_Pin", CORE_PIN_PARAMS, False, 2.5, 200, "d4",
     [("d0", 0), ("d3", 2.5, "diameter"), ("d4", 200), ("d5", 2), ("d6", 5), ("d8", 0.2), ("d9", 0.5), ("d10", 0.5),
      ("d12", 90, "angular"), ("d15", 0), ("d16", 55)]),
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
# the top, where the hole is the pin's own size. The shouldered pin: its head's counterbore
# (d8 and CD, d19), its shoulder's hole (d14, the shoulder d5 and BD) up to the small
# diameter, whose hole (d3 and AD, d24) reaches up to its fitted length LL (d25). The blade
# ejector: its head's counterbore (d4 and CD, d19), its shank's hole (d1 and BD, d18) up to
# the blade, whose slot (the blade d13 x d9 and AD, d24, on both sides) reaches up to its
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
    m.dims([(r[0], r[1], "BODY", r[2] if len(r) > 2 else None) + (("-z",) if r[0] == length_symbol else ())
            for r in rows])
    return m


def ejector_models():
    return [ejector_part(*p) for p in EJECTOR_PARTS]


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
    ("d3", 18.1, "outer diameter", "xy", "diameter"), ("d4", 2.2, "thickness", "-z"), ("d5", 3.5, "section width"),
]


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
                                 "steps": [["d4", "d0"], ["d2", "d3"]]}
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
        m.find(body)["solid"] = {"kind": "stepped", "base": [0, 0, 0], "axis": [0, 0, -1], "steps": steps}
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
# O-ring per supplier that the placement sizes for each specification. Each fitting has the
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

    asm = insert_asm("cavity_insert", "CAVITY_INSERT")
    asm.component(100, "cv_insert.prt")
    asm.component(101, "cv_sub_insert.prt")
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
# Template\: the drawing templates. A template is a drawing with a sheet and no models: its
# size, the format it carries and the title block's cells, each showing a parameter of the
# model a drawing made from it shows (the BOM values among them). The host keeps templates
# under versioned file names and a drawing is made from the highest version; a2 has one
# file without a version.
# ---------------------------------------------------------------------------

SHEET_SIZES = {"A2": (594, 420), "A3": (420, 297), "A4": (297, 210)}
# The title blocks: a cell's label and what it shows, a parameter of the drawing or of the
# model it shows (its own, else its features': "PROJECT|MOLD_NO" the first of them that has a
# value), "&model" the model's name, "&scale" the sheet's scale. The project's name and
# designer stand on the mold base and the top assembly (a relation takes them from the
# injector model), a part's on the part once its BOM values are written; the mold's number
# is the project's part prefix, which every model carries.
TITLE_BLOCK = [("零件名称", "PART_NAME"), ("材料", "MATERIAL"), ("模具编号", "MOLD_NO"), ("设计", "MODELED_BY")]
# The second title block fills every cell a shop reads but the checker's: a part's name,
# size and material from its BOM values, an assembly's name from the project and its size from
# its parts' outline ("&extent"), the designer from the project, the day ("&date") and the
# sheet ("&sheet").
TITLE_BLOCK_2 = [("零件名称", "PART_NAME|PROJECT"), ("规格", "ORD_NUMBER|&extent"), ("材料", "MATERIAL"),
                 ("热处理", "COMMENT"), ("项目名称", "PROJECT|MOLD_NO"), ("模号", "PARTPREFIX"), ("图号", "&model"),
                 ("比例", "&scale"), ("设计", "DESIGNER|MODELED_BY"), ("日期", "&date"), ("审核", None),
                 ("张次", "&sheet")]
TITLE_BLOCK_HEIGHT = 45  # the title block's rows (7 mm each) and the gap over them


def sheet_views(width, height, section=None, iso_height=0.6, balloons=()):
    """The four views of a sheet, laid out as a first-angle drawing above the title block: the
    front view, the view from the right on its left, the top view below the front view, each
    a third of the width, and an isometric view in the top-right corner drawn at the largest
    scale its own area takes (the projections share the sheet's scale); each area leaves room
    under it for the view's name. `section` cuts the front view ("y" through the middle) and
    the view from the right ("x"); the views named in `balloons` carry the item numbers of the
    sheet's parts table."""
    x0, y0 = 15, 15
    uw, uh = width - 30, height - 30 - TITLE_BLOCK_HEIGHT

    def view(name, projection, x, y, w, h, cut=None, fit=False):
        v = {"name": name, "projection": projection, "x": round(x0 + x * uw, 1), "y": round(y0 + y * uh, 1),
             "width": round(w * uw, 1), "height": round(h * uh, 1)}
        if fit:
            v["fit"] = True
        if cut:
            v["section"] = {"axis": cut, "offset": 0}
        if name in balloons:
            v["balloons"] = True
        return v

    return [view("RIGHT" if not section else "SECTION B-B", "right", 0, 0, 0.3, 0.44, section and "x"),
            view("FRONT" if not section else "SECTION A-A", "front", 0.33, 0, 0.3, 0.44, section and "y"),
            view("TOP", "top", 0.33, 0.52, 0.3, 0.44),
            view("ISO", "iso", 0.66, 0, 0.34, iso_height, fit=True)]


def sheet(size, format_, cells, views=(), table=None):
    width, height = SHEET_SIZES[size]
    title = [{"label": label, "parameter": p} if p else {"label": label} for label, p in cells]
    s = {"size": size, "width": width, "height": height, "format": format_, "title_block": title}
    if views:
        s["views"] = list(views)
    if table:
        s["table"] = table
    return s


# The project's bills of materials: one row per part of the top assembly, its BOM parameters
# and the host's mass.
BOM_COLUMNS = [("序号", "index", None, 12), ("零件名称", "parameter", "PART_NAME", 40),
               ("英文名称", "parameter", "NAME_EN", 40), ("规格", "parameter", "ORD_NUMBER", 45),
               ("材料", "parameter", "MATERIAL", 25), ("热处理", "parameter", "COMMENT", 25),
               ("数量", "quantity", None, 12), ("质量(kg)", "mass", None, 22), ("模型", "model", None, 50)]
ERP_COLUMNS = [("序号", "index", None, 12), ("ERP编号", "parameter", "ERP_NO", 35),
               ("零件名称", "parameter", "PART_NAME", 40), ("规格", "parameter", "ORD_NUMBER", 45),
               ("材料", "parameter", "MATERIAL", 25), ("供应商", "parameter", "SUPPLIER", 30),
               ("库存", "parameter", "STORE", 20), ("数量", "quantity", None, 12), ("质量(kg)", "mass", None, 22)]


# The parts list of an assembly drawing, over its title block and as wide: the item numbers
# its views carry.
PARTS_LIST_COLUMNS = [("序号", "index", None, 12), ("零件名称", "parameter", "PART_NAME", 40),
                      ("规格", "parameter", "ORD_NUMBER", 45), ("材料", "parameter", "MATERIAL", 28),
                      ("数量", "quantity", None, 15), ("质量(kg)", "mass", None, 40)]


def bom_table(columns, x=15, y=15, row_height=6, upward=False):
    cols = []
    for title, kind, parameter, width in columns:
        c = {"title": title, "kind": kind, "width": width}
        if parameter:
            c["parameter"] = parameter
        cols.append(c)
    table = {"x": x, "y": y, "row_height": row_height, "columns": cols}
    if upward:
        table["upward"] = True
    return table


def parts_list(size):
    """The parts list of an assembly drawing on a sheet of `size`: up from the title block's top
    edge at its left one (TITLE_BLOCK_2's six rows of 7 mm), 180 mm wide as the block is."""
    width, height = SHEET_SIZES[size]
    return bom_table(PARTS_LIST_COLUMNS, x=width - 10 - 180, y=height - 10 - 42, row_height=5, upward=True)


def project_drawing_sheet(name):
    """The sheet of a project drawing: the mold base's assembly drawing with its sections, the
    two bills of materials with their tables, each plate's drawing with its views; none for
    the other drawings."""
    if name == "moldbase":
        # The assembly drawing: its parts list over the title block, the isometric view shorter
        # above it; the item numbers on the section through the middle, and on the top view for
        # the parts the section does not cut.
        return sheet("A2", "A2_TITLE_2", TITLE_BLOCK_2,
                     sheet_views(*SHEET_SIZES["A2"], section=True, iso_height=0.45, balloons=("SECTION A-A", "TOP")),
                     parts_list("A2"))
    if name == "bom1":
        iso = {"name": "ISO", "projection": "iso", "x": 300, "y": 15, "width": 280, "height": 200, "fit": True,
               "hidden_edges": False, "balloons": True}
        return sheet("A2", "A2_BOM", TITLE_BLOCK_2, [iso], bom_table(BOM_COLUMNS))
    if name == "bom2":
        return sheet("A2", "A2_BOM_ERP", TITLE_BLOCK_2, (), bom_table(ERP_COLUMNS))
    if any(name == p[0] for p in PLATES if p[5]):
        return sheet("A3", "A3_TITLE_2", TITLE_BLOCK_2, sheet_views(*SHEET_SIZES["A3"], section=True))
    return None


def drawing_template(size, version, cells):
    m = Model(size.lower(), "drawing", None)
    m.version = version
    width, height = SHEET_SIZES[size]
    m.sheet = sheet(size, "%s_TITLE%s" % (size, "" if version is None else "_%d" % version), cells,
                    sheet_views(width, height))
    return m


def drawing_templates():
    return [drawing_template("A3", 1, TITLE_BLOCK), drawing_template("A3", 2, TITLE_BLOCK_2),
            drawing_template("A4", 1, TITLE_BLOCK), drawing_template("A4", 2, TITLE_BLOCK_2),
            drawing_template("A2", None, TITLE_BLOCK_2)]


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
                               "steps": [[screw_head("d0"), "d30"], ["d0", "d31"]]}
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
    return [gb1, gb2, screw]


def constrained(m, fid, constraints):
    """Places component fid by its constraints: (type, assembly plane, the part's plane,
    offset: a dimension's symbol, a number or None)."""
    def offset(value):
        if value is None:
            return {}
        return {"offset_dimension": value} if isinstance(value, str) else {"offset": float(value)}
    m.find(fid)["component"]["constraints"] = [
        dict({"type": kind, "asm_ref": asm_ref, "comp_ref": comp_ref}, **offset(value))
        for kind, asm_ref, comp_ref, value in constraints]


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
    # as the lifter command sizes it from the screw's length past the ejector plate: drilled
    # (the tap drill of M, d20) d21 deep, the thread cut at M d24 deep (the thread is no
    # material, so that the screw stands in it without a clash).
    for name, keys in (("SCREW_DRILL", {"depth": "d21", "thread_diameter": "d20", "thread_depth": "d24"}),
                       ("SCREW_THREAD", {"depth": "d24"})):
        tblock.feature("hole", name)["solid"] = dict(
            {"kind": "hole", "at": [[0, 0, 0]], "direction": [0, 0, 1], "diameter": "d20", "through": False}, **keys)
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
    # The slide-block screw's threaded hole, up from the foot on the body's axis: M (d10)
    # across (the thread is no material), d9 deep.
    body.feature("hole", "SCREW_THREAD")["solid"] = {
        "kind": "hole", "at": [[0, 0, 0]], "direction": [0, 0, 1], "diameter": "d10", "through": False, "depth": "d9"}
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


# ---------------------------------------------------------------------------
# Dimension rows of the commands' tables.
# ---------------------------------------------------------------------------

# Further dimension rows by model file, written after the rows its function gives, in
# every folder that holds the model: (symbol, value, owning feature's name or id[, kind]).
# A command whose tables set a template's dimensions by symbol adds its rows here; the
# owning feature of a plate is "PLATE", of a standard part "BODY", of a screw "SCREW".
DIMENSION_ROWS = {}


def part_rows(owner, values, length=None):
    """The rows of a standard part: (symbol, value) pairs owned by its body (what they drive
    is STANDARD_GEOMETRY's)."""
    return [(sym, v, owner) for sym, v in values]


# The guide pins and bushes share one scheme (their dimensions switch with the guide pin's
# side); the screws another.
GUIDE = [("d1", 0), ("d14", 95), ("d28", 2), ("d13", 20), ("d15", 8), ("d16", 28), ("d0", 0), ("d6", 20),
         ("d7", 5), ("d8", 50), ("d10", 6), ("d11", 30), ("d19", 1), ("d20", 0), ("d2", 0)]


def screw_rows(owner, size, length):
    return part_rows(owner, [("d0", size), ("d2", size), ("d3", length), ("d4", 1.5 * size),
                             ("d5", 0.8 * size), ("d6", size), ("d17", 0.6 * size)], "d3")


STANDARD_PART_ROWS = {
    "guide_bush01.prt": part_rows("BODY", GUIDE),
    "guide_bush02.prt": part_rows("BODY", GUIDE),
    "guide_pin01.prt": part_rows("BODY", [(sym, 105 if sym == "d14" else v) for sym, v in GUIDE], "d14"),
    "guide_pin02.prt": part_rows("BODY", [(sym, 105 if sym == "d14" else v) for sym, v in GUIDE], "d14"),
    "screw_cv.prt": screw_rows("BODY", 6, 40),
    "screw_sb.prt": screw_rows("BODY", 6, 100),
    "screw_ep.prt": screw_rows("BODY", 4, 25),
    "screw_rp.prt": screw_rows("BODY", 3, 20),
    "screw_rp1.prt": screw_rows("BODY", 3, 20),
    "screw_cr.prt": screw_rows("SCREW", 6, 60),
    "support_pin.prt": part_rows("BODY", [("d0", 0.2), ("d1", 0.25), ("d3", 25), ("d4", 200), ("d5", 8), ("d6", 35),
                                          ("d7", 30), ("d9", 30), ("d10", 6), ("d12", 40), ("d13", 10)], "d4"),
    # The collar's thickness is d5 (d2 its bore, the pin's diameter).
    "sp_collar.prt": part_rows("BODY", [("d1", 10), ("d2", 16), ("d3", 26), ("d4", 17), ("d5", 10)], "d5"),
    "sp_bushing.prt": part_rows("BODY", [("d1", 0), ("d2", 25), ("d3", 50), ("d4", 4), ("d5", 35), ("d6", 30)],
                                "d3"),
    "sp_str_bushing.prt": part_rows("BODY", [("d1", 25), ("d2", 25), ("d3", 4), ("d4", 45)], "d2"),
    # The thread (d26) up from the shoulder's end, the shoulder (d3) down from it and the head
    # (d5) measured from the shoulder's foot.
    "pullerbolt_a.prt": part_rows("BODY", [("d0", 0), ("d2", 12), ("d5", 9), ("d3", 100), ("d4", 18), ("d7", 11),
                                           ("d8", 12), ("d11", 20), ("d13", 6), ("d14", 7), ("d16", 4),
                                           ("d17", 10), ("d26", 16)], "d3"),
    # The 12 mm bolt B under a top clamp plate of 30: its thread (d4) from the shoulder's end,
    # the shoulder (d2) the other way and the head (d8) on it.
    "pullerbolt_b.prt": part_rows("BODY", [("d3", 10), ("d4", 16), ("d10", 13), ("d9", 16), ("d1", 12), ("d2", 20),
                                           ("d7", 18), ("d8", 9), ("d17", 6)], "d2"),
    "center_sleeve1.prt": part_rows("BODY", [("d1", 30), ("d2", 40), ("d3", 38), ("d4", 6), ("d7", 10)], "d2"),
    "center_sleeve2.prt": part_rows("BODY", [("d1", 30), ("d2", 40), ("d3", 38), ("d4", 6), ("d7", 10)], "d2"),
    "guide_pin_hr.prt": part_rows("BODY", [("d0", 0), ("d2", 16), ("d8", 80), ("d3", 30), ("d4", 5), ("d5", 22),
                                           ("d7", 16), ("d9", 1), ("d11", 26)], "d8"),
    "guide_bush_hr.prt": part_rows("BODY", [("d0", 0), ("d2", 16), ("d3", 4), ("d4", 25), ("d6", 26), ("d7", 5),
                                            ("d8", 2)], "d4"),
    "return_pin1.prt": part_rows("BODY", [("d3", 15), ("d4", 130), ("d5", 1), ("d6", 20), ("d8", 10), ("d9", 2),
                                          ("d11", 6), ("d12", 8)], "d4"),
    "return_pin2.prt": part_rows("BODY", [("d3", 15), ("d4", 130), ("d5", 1), ("d6", 20), ("d8", 10), ("d9", 2),
                                          ("d11", 6), ("d12", 8)], "d4"),
    "egp.prt": part_rows("BODY", [("d0", 0), ("d6", 20), ("d7", 25), ("d10", 130), ("d9", 20), ("d11", 6),
                                  ("d13", 6), ("d14", 25), ("d16", 2), ("d17", 1), ("d19", 30), ("d20", 10)], "d10"),
    "egp_bush.prt": part_rows("BODY", [("d1", 20), ("d2", 4), ("d3", 35), ("d4", 28), ("d5", 6), ("d6", 30),
                                       ("d7", 5), ("d8", 0)], "d3"),
    "sp_bushing1.prt": part_rows("BODY", [("d2", 25), ("d3", 60), ("d4", 4), ("d5", 35), ("d6", 30), ("d7", 10)],
                                 "d3"),
    "sp_bushing1_02.prt": part_rows("BODY", [("d2", 25), ("d3", 60), ("d4", 4), ("d5", 35), ("d6", 30), ("d7", 10)],
                                    "d3"),
    "gp_str_bushing.prt": part_rows("BODY", [("d1", 20), ("d2", 25), ("d3", 4), ("d4", 2)], "d2"),
    "gp_str_bushing02.prt": part_rows("BODY", [("d1", 20), ("d2", 25), ("d3", 4), ("d4", 2)], "d2"),
}
DIMENSION_ROWS.update(STANDARD_PART_ROWS)

# ---------------------------------------------------------------------------
# Writing.
# ---------------------------------------------------------------------------


# ---------------------------------------------------------------------------
# component_model\: the templates of the standard components. The latch lock, the cylinder
# and the gears are copied and saved as new models of the project; the support pillar and
# the parting lock are brought by their UDF templates ("pillar", "partinglock") under these
# names. Their values are those of one entry of the component catalogue
# (make_component_catalogue.py), so that a template is what the catalogue says of it.
# ---------------------------------------------------------------------------

# The latch lock's parts: template name, description, dimension rows (symbol, spec line or
# a value) and the size constants of the template's size, as the latch build sets them.
def latch_rows(spec, size):
    line = lambda n: spec[n - 1]  # noqa: E731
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
# part's outline is its dimensions' (those the latch build sets from the spec), and the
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
    spec = components.latch_spec(size)
    rows = latch_rows(spec, size)
    models = [latch_part(name, description, key, rows[key]) for name, description, key, _ in LATCH_PARTS]
    a = assembly("z171", "Latch_Locking")
    a.param("LATCH_L1", catalogue_io.num(spec[12])).param("LATCH_L2", catalogue_io.num(spec[27]))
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


# The cylinder's dimensions by position: a spec line ("line", n), a dialog default, or the
# template's own value.
CYLINDER_POSITIONS = {2: 8, 3: 15, 4: 14, 5: 9, 6: 3, 8: 18, 10: 5, 12: 2, 13: 7, 15: 10, 17: 19, 18: 6, 20: 11,
                      21: 12, 22: 13, 23: 16, 24: 4, 26: 16, 27: 17, 28: 20, 29: 21, 31: 23, 32: 25, 35: 24,
                      36: 22, 38: 26, 39: 27, 40: 28}
CYLINDER_OWN = {1: 5, 7: 2, 11: 3, 16: 1.5, 19: 0.5, 30: 2, 33: 1, 34: 0.5, 37: 3}
CYLINDER_STROKE, CYLINDER_EXTENSION = 60, 70


def cylinder_model():
    bore = components.CYLINDER_TEMPLATE_BORE
    spec = components.cylinder_spec(bore)
    line = lambda n: spec[n - 1]  # noqa: E731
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
                                                  "diameter": "d8", "through": False,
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


def write_models(folder, models):
    names = [m.file_name for m in models]
    assert len(set(names)) == len(names), "a model appears twice in %s" % folder
    for m in models:
        rows = DIMENSION_ROWS.get(m.file_name, [])
        if m.type == "part" and m.name in STANDARD_GEOMETRY:
            values = [(row[0], row[1]) for row in rows]
            drives, driven = standard_geometry(m, m.name, STANDARD_RADIUS.get(m.name, 6), values, rows[0][2])
            rows = [tuple(row) + ((None, drives[row[0]]) if len(row) == 3 else (drives[row[0]],))
                    if row[0] in drives else row for row in rows]
            # The faces relations set come after every row the build writes.
            rows += [(symbol, value, rows[0][2], None, d) for symbol, value, d in driven]
        m.dims(rows)
        template_bom_params.apply(m, folder)  # names, material, density, BUY and size of a part
        document = m.document()
        write_bytes(os.path.join(folder, m.file_name),
                    (json.dumps(document, ensure_ascii=False, indent=2) + "\n").encode("utf-8"))


def main():
    install = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "install")
    fields = record_fields()
    owned = []

    for customer in CUSTOMERS:
        folder = os.path.join(install, "mold_model", customer)
        write_models(folder, customer_models(customer, fields))
    owned.append(os.path.join(install, "mold_model"))

    spare = os.path.join(install, "moldbase", "spare_model")
    write_models(spare, spare_models())
    owned.append(spare)

    for folder, layout in [("mold_1", "1x1"), ("mold_2", "1xn")]:
        write_models(os.path.join(install, folder), parting_models(layout))
        owned.append(os.path.join(install, folder))

    slider = os.path.join(install, "component_model", "slider_type_A")
    write_models(slider, slider_models())
    owned.append(slider)

    ejectors = os.path.join(install, "component_model", "ejector_pins")
    write_models(ejectors, ejector_models())
    owned.append(ejectors)

    for folder, models in [("lifter_type_A", lifter_a_models()), ("lifter_type_B", lifter_b_models()),
                           ("VectorForm", vf_models())]:
        path = os.path.join(install, "component_model", "lifter", folder)
        write_models(path, models)
        owned.append(path)

    example = os.path.join(install, "examples", "ejector_pins")
    write_models(example, [example_injector_machine()])
    owned.append(example)
    example = os.path.join(install, "examples", "plate_dialogs")
    write_models(example, [example_injector_machine(PLATE_DIALOGS_PREFIX)])
    owned.append(example)

    screws = os.path.join(install, "component_model", "screw")
    write_models(screws, screw_models())
    owned.append(screws)

    for parts, models in accessory_folders():
        folder = os.path.join(install, "component_model", *parts)
        write_models(folder, models)
        owned.append(folder)

    cooling_comp = os.path.join(install, "component_model", "Cooling_comp")
    for folder, model in cooling_models():
        write_models(os.path.join(cooling_comp, folder), [model])
    owned.append(cooling_comp)

    component_model = os.path.join(install, "component_model")
    for folder, models in [("latch_locking", latch_models()),
                           (os.path.join("cylinder", components.CYLINDER_SUPPLIER, components.CYLINDER_TYPE),
                            [cylinder_model()]),
                           ("Gear", gear_models()), ("support_pillar", [support_pillar()]),
                           ("parting_lock", [parting_lock()]),
                           ("spring", [catalogue_spring("spring", "Spring", springs.DIE_SPRING)]),
                           ("wedge", [wedge_part(), wedge_assembly(False), wedge_assembly(True)]),
                           ("lock_pin", [lock_pin_part()])]:
        write_models(os.path.join(component_model, folder), models)
    for folder in ("latch_locking", "cylinder", "Gear", "support_pillar", "parting_lock", "spring", "wedge",
                   "lock_pin"):
        owned.append(os.path.join(component_model, folder))

    tapered_block = os.path.join(component_model, "tapered_block")
    for folder in INTERLOCK_TEMPLATES:
        write_models(os.path.join(tapered_block, folder), interlock_models(folder))
    owned.append(tapered_block)

    inserts = os.path.join(install, "examples", "screws_and_cooling")
    write_models(inserts, example_inserts())
    owned.append(inserts)

    gate_insert = os.path.join(install, "examples", "standard_components_b")
    write_models(gate_insert, example_gate_insert())
    owned.append(gate_insert)

    templates = os.path.join(install, "Template")
    write_models(templates, drawing_templates())
    owned.append(templates)

    split = os.path.join(install, "examples", "bom_and_toolbox")
    write_models(split, example_split())
    owned.append(split)

    text = os.path.join(install, "text")
    write_lines(os.path.join(text, "model_name_config.txt"), ["%s  %s" % row for row in MODEL_NAMES])
    write_lines(os.path.join(text, "Tarnis_config.txt"), ["%s %s" % row for row in OPTIONS])

    for folder in owned:
        clean(folder)
    print("wrote %d files" % len(written))


if __name__ == "__main__":
    main()
