"""The Model class, which builds a template model in the host's model format
(platform/host/files/MODEL_FORMAT.md) and gives its JSON document, and the helpers every family
builds its parts and assemblies with: parameters, datums, dimensions that drive a datum, a
part of one body, a component placed by its constraints.
"""

import os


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
        self.meanings = {}  # symbol -> what the dimension is, for the dimensions the commands name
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

    def name_symbols(self, meanings):
        """What the dimensions the commands write or read are, (symbol, meaning) pairs, in the
        words of the add-in's tables of the template's symbols (make_mold_templates.py writes
        them to template_symbols.json, which the add-in's tests compare with its tables)."""
        for symbol, meaning in meanings:
            assert any(d["symbol"] == symbol for d in self.dimensions), "%s has no %s" % (self.name, symbol)
            self.meanings[symbol] = meaning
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


def figure(v):
    """A number as a relation writes it."""
    return "%g" % v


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


def driven_part(name, description, lo, hi, dims, body="BODY"):
    """A part of one body standing on its axis A_1, its dimensions driving its outline:
    (symbol, value, what it drives or None)."""
    m = simple_part(name, description, lo, hi, axes=["A_1"], body=body)
    m.dims([(sym, v, body, None, drives) if drives else (sym, v, body) for sym, v, drives in dims])
    return m


def steel(m):
    """A part of steel: its density in kilograms per cubic millimetre, so that the host's mass
    properties give kilograms."""
    m.mass = {"density": 7.85e-06}
    return m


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
