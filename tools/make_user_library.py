#!/usr/bin/python3
"""Write the user component library of the installation folder: its groups, and in each
the components, each a model, a thumbnail bitmap and a library data file of one name.

Usage: make_user_library.py [INSTALL_FOLDER]
The default folder is install/ next to this tools/ folder.

Needs Debian's python3-pil (scripts/install-deps.sh installs it), hence Debian's own
interpreter, for the thumbnails. Writes, below the installation folder:
  component_model/Library/Pins/               the shoulder pin "pin" (instances A10 and A12,
                                              an outer diameter per instance, an editable
                                              length, a cutting quilt)
  component_model/Library/Pins/Long.series/   a sub-group whose folder name holds a "." (the
                                              browser shows it as "Long"): "pin_long"
  component_model/Library/Sets/               the assembly "guide_set" (a round bush and a pin
                                              whose ORD_NUMBER asks for the instance's order
                                              number, each with a cutting quilt)
  component_model/Library/Ejectors/           13 ejector pins, three groups of six thumbnails

The models are JSON documents of the host's model format, built with the helpers of
templates_model.py and written by make_mold_templates.py's writer. The library data files
are written in GBK with CR LF line ends, as the add-in writes them: they are exchanged
between installations whose readers match their Chinese words. Their dimension values are
filled in, as a designer does by hand after the definer wrote them. The library folder is
written anew: files these tables no longer name are removed.
"""

import os
import sys

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
from templates_model import Model, assembly, part  # noqa: E402
from make_mold_templates import write_models  # noqa: E402
from catalogue_io import clean, write_bytes, written  # noqa: E402

NEG_Z = (0, 0, -1)
ORDER_MARK = "Define_by_Tarnis"

# ---------------------------------------------------------------------------
# Library data files.
# ---------------------------------------------------------------------------

SURFACE, AXIS = "面", "基准轴"


def data_file(references, dimensions, editable, instances, defaults, quilts):
    """The six sections. references: (symbol, name, type, comp kind, asm kind, prompt);
    dimensions, editable: (symbol, name, prompt); instances: (name, model, order, values,
    defaults); defaults: the values of a component without instances; quilts: (symbol,
    feature name)."""
    lines = ["Tarnis_Asm_Reference_Data_Start",
             "! RefSymbol RefName ConstraintType CompSelType AsmSelType SelPrompting"]
    lines += ["# " + " ".join(r) for r in references]
    lines.append("Tarnis_Asm_Reference_Data_End")
    for marker, rows in (("Dimemsion", dimensions), ("CanEdit_Dimemsion", editable)):
        lines += ["Tarnis_Lib_%s_Data_Start" % marker, "! DimSymbol DimName DimPrompting"]
        lines += ["# " + " ".join(r) for r in rows]
        lines.append("Tarnis_Lib_%s_Data_End" % marker)
    lines += ["Tarnis_Lib_Instance_Data_Start",
              " ".join(["! InstanceName ModelName OrderNumber"] + [d[1] for d in dimensions])]
    lines += ["# " + " ".join([name, model, order] + list(values)) for name, model, order, values, _ in instances]
    lines.append("Tarnis_Lib_Instance_Data_End")
    lines.append("Tarnis_Lib_CanEdit_Instance_Data_Start")
    if editable:
        names = " ".join(d[1] for d in editable)
        if instances:
            lines.append("! InstanceName " + names)
            lines += ["# " + " ".join([i[0]] + list(i[4])) for i in instances]
        else:
            lines += ["! " + names, "# " + " ".join(defaults)]
    lines.append("Tarnis_Lib_CanEdit_Instance_Data_End")
    lines += ["Tarnis_Lib_CutQuilt_Data_Start", "! CutQuiltSymbol CutQuiltFeatureName "]
    lines += ["# " + " ".join(q) for q in quilts]
    lines.append("Tarnis_Lib_CutQuilt_Data_End")
    return "".join(line + "\r\n" for line in lines).encode("gbk")


MATE_BOTTOM = ("1_1_4_0", "BOTTOM", "PRO_ASM_MATE", SURFACE, SURFACE, "请选择面")
ALIGN_AXIS = ("1_2_1_0", "A_1", "PRO_ASM_ALIGN", AXIS, AXIS, "请选择基准轴")

# ---------------------------------------------------------------------------
# Models. A library part stands on its plane BOTTOM (z = 0, facing down, so that mating it
# with a plate's upper face puts the part on the plate) around its axis A_1 (the z axis);
# its body reaches `depth` into what it stands on.
# ---------------------------------------------------------------------------


def library_part(name, description, radius, depth, height, dims, quilt=False, order=""):
    m = part(name, description)
    m.param("ORD_NUMBER", order)
    m.plane("BOTTOM", (0, 0, 0), NEG_Z)
    m.axis("A_1")
    # The body's faces have no names of their own: the designer names the ones a placement
    # needs.
    m.box = {"min": [-radius, -radius, -depth], "max": [radius, radius, height]}
    m.feature("protrusion", "BODY", items=[
        {"type": "surface", "surface": "cylinder", "origin": [0, 0, 0], "direction": [0, 0, 1], "diameter": 2 * radius},
        {"type": "surface", "surface": "plane", "origin": [0, 0, height], "direction": [0, 0, 1]}])
    if quilt:
        m.feature("datum_quilt", "CUT_QUILT", items=[{"type": "quilt", "name": "CUT_QUILT"}])
    # A length drives the body's end it names ("-z" its depth, "+z" its height), so that a
    # typed length shows in the placed part.
    m.dims([(row[0], row[1], "BODY", row[2]) + tuple(row[3:]) for row in dims])
    return m


def pins():
    """The shoulder pin of the data file example, placed by its bottom and its axis."""
    pin = library_part("pin", "LibPin", 8, 40, 5, [("d3", 10, "diameter"), ("d7", 40, None, "-z")], quilt=True)
    dat = data_file([MATE_BOTTOM, ALIGN_AXIS], [("0", "d3", "外径")], [("0", "d7", "_")],
                    [("A10", "pin_a10", "A10-STD", ["10"], ["40"]), ("A12", "pin_a12", "A12-STD", ["12"], ["45"])],
                    [], [("0", "CUT_QUILT")])
    return [(pin, dat, (90, 90, 110))]


def long_pins():
    pin = library_part("pin_long", "LibPin", 6, 80, 5, [("d0", 8, "diameter"), ("d1", 80, None, "-z")])
    dat = data_file([MATE_BOTTOM, ALIGN_AXIS], [], [("0", "d1", "长度"), ("0", "d0", "直径")], [], ["80", "8"], [])
    return [(pin, dat, (70, 110, 70))]


def guide_set():
    """An assembly of a bush (component 100) and a pin (101) about the set's axis A_1; both
    members ask for the instance's order number. Both are round: the bush (d1 across, d2
    long from its BOTTOM into what it stands on) with a bore of the pin's diameter (d3), the
    pin (d1 across) 10 into the bush's bore and d2 out of it; each cuts its own outline from
    the plates it stands in, the bush's seat and the pin's hole."""
    bush = library_part("g_bush", "LibBush", 15, 30, 0, [("d1", 25, "diameter"), ("d2", 30, None, "-z"),
                                                          ("d3", 16, "diameter")], quilt=True, order=ORDER_MARK)
    bush.find("BODY")["solid"] = {"kind": "cylinder", "base": [0, 0, "-d2"], "axis": [0, 0, 1], "diameter": "d1",
                                  "length": "d2"}
    bush.feature("hole", "BORE")["solid"] = {"kind": "hole", "at": [[0, 0, 0]], "direction": [0, 0, -1],
                                             "diameter": "d3"}
    pin = library_part("g_pin", "LibPin", 10, 10, 60, [("d1", 16, "diameter"), ("d2", 60, None, "+z")], quilt=True,
                       order=ORDER_MARK)
    pin.find("BODY")["solid"] = {"kind": "cylinder", "base": [0, 0, -10], "axis": [0, 0, 1], "diameter": "d1",
                                 "length": "d2 + 10"}
    m = assembly("guide_set", "LibSet")
    m.param("ORD_NUMBER", "")
    m.axis("A_1")
    m.component(100, "g_bush.prt")
    m.component(101, "g_pin.prt")
    dat = data_file(
        [("0_1_4_1_100", "BOTTOM", "PRO_ASM_MATE", SURFACE, SURFACE, "请选择面"),
         ("0_2_1_0", "A_1", "PRO_ASM_ALIGN", AXIS, AXIS, "请选择基准轴")],
        [("1_100", "d1", "衬套外径"), ("1_101", "d1", "导柱直径"), ("1_100", "d2", "衬套长度"),
         ("1_100", "d3", "衬套内径")],
        [("1_101", "d2", "导柱长度")],
        # The pins' length out of the bush: short enough to leave a floor of 5 under their holes
        # in the B plates of the catalogue's bases (60 and thicker); S20's 70 ran 10 through a B
        # plate of 60 and left 1 mm under its hole in one of 70.
        [("S16", "guide_set_16", "GS-16", ["25", "16", "30", "16"], ["50"]),
         ("S20", "guide_set_20", "GS-20", ["30", "20", "35", "20"], ["55"])],
        [], [("1_100", "CUT_QUILT"), ("1_101", "CUT_QUILT")])
    return m, [bush, pin], dat


EJECTOR_DIAMETERS = [2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 25]


def ejectors():
    result = []
    for d in EJECTOR_DIAMETERS:
        name = "ejpin_d%02d" % d
        pin = library_part(name, "LibEjector", d / 2.0 + 2, 150, 4, [("d0", d, "diameter"), ("d1", 150, None, "-z")])
        dat = data_file([MATE_BOTTOM, ALIGN_AXIS], [], [("0", "d1", "长度")], [], ["150"], [])
        result.append((pin, dat, (60 + 6 * d, 80, 160 - 3 * d)))
    return result


# ---------------------------------------------------------------------------
# Thumbnails: a side view of the component on a light ground, its body in the given colour.
# ---------------------------------------------------------------------------

THUMB_SIZE = (64, 60)
GROUND = (236, 233, 216)


def thumbnail(colour, head, body, bushed=False):
    image = Image.new("RGB", THUMB_SIZE, GROUND)
    draw = ImageDraw.Draw(image)
    cx = THUMB_SIZE[0] // 2
    draw.rectangle([cx - head, 6, cx + head, 14], fill=colour, outline=(0, 0, 0))
    draw.rectangle([cx - body, 14, cx + body, 54], fill=colour, outline=(0, 0, 0))
    if bushed:
        draw.rectangle([cx - body - 6, 24, cx + body + 6, 54], outline=(0, 0, 0))
    draw.line([cx, 2, cx, 58], fill=(200, 0, 0))
    return image


def write_thumbnail(path, image):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    image.save(path, "BMP")
    written.add(os.path.normpath(path))
    again = Image.open(path).convert("RGB")
    if list(again.getdata()) != list(image.getdata()):
        raise RuntimeError("%s does not read back as drawn" % path)


def write_component(folder, model, dat, image, members=()):
    write_models(folder, [model] + list(members))
    write_bytes(os.path.join(folder, model.name + ".dat"), dat)
    write_thumbnail(os.path.join(folder, model.name + ".bmp"), image)


def main():
    install = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "install")
    library = os.path.join(install, "component_model", "Library")

    for pin, dat, colour in pins():
        write_component(os.path.join(library, "Pins"), pin, dat, thumbnail(colour, 14, 6))
    for pin, dat, colour in long_pins():
        write_component(os.path.join(library, "Pins", "Long.series"), pin, dat, thumbnail(colour, 10, 4))
    set_model, members, dat = guide_set()
    write_component(os.path.join(library, "Sets"), set_model, dat, thumbnail((120, 140, 200), 16, 6, bushed=True),
                    members)
    for i, (pin, dat, colour) in enumerate(ejectors()):
        width = 1 + i * 8 // len(EJECTOR_DIAMETERS)
        write_component(os.path.join(library, "Ejectors"), pin, dat, thumbnail(colour, width + 4, width))

    clean(library)
    print("wrote %d files" % len(written))


if __name__ == "__main__":
    main()
