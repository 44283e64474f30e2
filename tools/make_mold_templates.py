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
  template_symbols.json          the meaning of each dimension symbol the add-in's commands name,
                                 by template (no command reads it; the add-in's tests compare
                                 its tables of the templates' symbols with it)
  text/model_name_config.txt     the 29 configured model names
  text/Tarnis_config.txt         the 14 add-in options

What sits where, and why, is written down in MOLD_TEMPLATES.md beside this script. Models
are JSON documents of the host's model format (platform/host/files/MODEL_FORMAT.md); each model
is described once, in the module of its family, by a function that builds it from tables
(its datums, parameters, components and dimension rows), so that a dimension the build
sets is one more row of the model's table. Feature, item and dimension ids share one id
space per model: ids that are not fixed are given from 9 upwards, and in an assembly
never from 40 to 99, the range of the component ids that the commands address; a
component that no command addresses by its id is placed at 100 and up.

The models are built by family, in the modules beside this script (each imports only from those
listed before it):
  templates_model.py           the Model class, its JSON writer and the helpers every family uses
  templates_config.py          the configured model names and the add-in's options
  templates_plates.py          the template mold base: its size, plate stack and the families' places
  templates_cavity.py          the cavity half and the sprue system
  templates_core.py            the core half and the ejector space
  templates_plate_tables.py    the dimension rows the build writes on each plate
  templates_plate_symbols.py   the meanings of the plates' symbols the build writes
  templates_plate_models.py    the plate models with their pockets and holes
  templates_components.py      screws, cooling fittings, latch, cylinder, gears, wedge, lock pin, interlocks
  templates_slider.py          the type A slider and the slider accessories
  templates_ejector.py         the ejector parts and the lifters
  templates_drawings.py        the drawing templates and the project drawings' sheets (tolerances.py: their
                               fits and general tolerances, the standards' values)
  templates_top.py             the top assembly, a customer folder's models, the parting templates
  templates_standard_parts.py  the spare models: variants, added plates, standard parts
  templates_standard_symbols.py the meanings of the standard parts' symbols the build writes
  templates_moldbase_symbols.py the same of the mold base's assemblies, the workpiece and the machine model
  templates_sprue_symbols.py   the same of the locating ring, its screw and the sprue bushing
  templates_latch_symbols.py   the same of the latch lock
  templates_screw_symbols.py   the same of the cap and flat head screws
  templates_component_symbols.py the same of the springs, limit pin, pillar and wedge the check reads
  templates_examples.py        the example sessions' models

The folders listed above are written anew: files the tables no longer name are removed.
Text files are UTF-8 with CR LF line ends, as the system writes them.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
from catalogue_io import clean, write_bytes, write_lines, written  # noqa: E402
# The record's field table is the catalogue's.
from make_moldbase_catalogue import record_fields  # noqa: E402
import make_component_catalogue as components  # noqa: E402
import springs  # noqa: E402
import template_bom_params  # noqa: E402
from templates_config import MODEL_NAMES, OPTIONS  # noqa: E402
from templates_components import INTERLOCK_TEMPLATES, catalogue_spring, cooling_models, cylinder_model  # noqa: E402
from templates_components import gear_models, interlock_models, latch_models, lock_pin_part, parting_lock  # noqa: E402
from templates_components import screw_models, support_pillar, wedge_assembly, wedge_part  # noqa: E402
from templates_slider import accessory_folders, name_slider_symbols, slider_models  # noqa: E402
from templates_ejector import ejector_models, lifter_a_models, lifter_b_models, vf_models  # noqa: E402
from templates_drawings import drawing_templates  # noqa: E402
from templates_top import customer_models, parting_models  # noqa: E402
from templates_standard_parts import DIMENSION_ROWS, STANDARD_GEOMETRY, STANDARD_RADIUS, spare_models  # noqa: E402
from templates_standard_parts import standard_geometry  # noqa: E402
from templates_standard_symbols import STANDARD_SYMBOLS  # noqa: E402
from templates_moldbase_symbols import MOLDBASE_SYMBOLS  # noqa: E402
from templates_sprue_symbols import SPRUE_SYMBOLS  # noqa: E402
from templates_latch_symbols import LATCH_SYMBOLS  # noqa: E402
from templates_screw_symbols import SCREW_SYMBOLS  # noqa: E402
from templates_component_symbols import COMPONENT_SYMBOLS  # noqa: E402
from udf_symbols import UDF_SYMBOLS  # noqa: E402
from templates_examples import PLATE_DIALOGS_PREFIX, example_gate_insert, example_injector_machine  # noqa: E402
from templates_examples import example_inserts, example_split  # noqa: E402

CUSTOMERS = ["common", "QMV", "export"]

# The meanings of the symbols the commands name, by template file, that write_models gives the
# models of that file (the plates and the ejector and slider parts name theirs as they are made).
NAMED_BY_FILE = dict(STANDARD_SYMBOLS, **MOLDBASE_SYMBOLS, **SPRUE_SYMBOLS, **LATCH_SYMBOLS, **SCREW_SYMBOLS,
                     **COMPONENT_SYMBOLS)

# The models' named dimensions as write_models wrote them: (folder, file name, meanings).
named_symbols = []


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
        m.name_symbols(NAMED_BY_FILE.get(m.file_name, []))
        if m.meanings:
            named_symbols.append((folder, m.file_name, m.meanings))
        template_bom_params.apply(m, folder)  # names, material, density, BUY and size of a part
        document = m.document()
        write_bytes(os.path.join(folder, m.file_name),
                    (json.dumps(document, ensure_ascii=False, indent=2) + "\n").encode("utf-8"))


def write_template_symbols(install):
    """template_symbols.json: for each template whose dimensions the add-in's commands name (the
    UDF templates' variable dimensions among them), the meaning of each such symbol, by the
    template's path below the installation folder. No
    command reads it: the add-in's tests compare its tables of the templates' symbols
    (ejection/ejector_symbols.h ...) with it, so that a symbol named there is the template's
    dimension of that meaning."""
    templates = {}
    for folder, file_name, meanings in named_symbols:
        path = os.path.relpath(os.path.join(folder, file_name), install).replace(os.sep, "/")
        templates[path] = meanings
    # The UDF templates' variable dimensions, which make_udf_templates.py writes.
    for file_name, meanings in UDF_SYMBOLS.items():
        templates["udf/udf_for_system/" + file_name] = dict(meanings)
    document = {"about": "the meaning of each dimension symbol the add-in's commands name, by template",
                "templates": dict(sorted(templates.items()))}
    write_bytes(os.path.join(install, "template_symbols.json"),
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
    write_models(slider, name_slider_symbols(slider_models()))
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
        write_models(folder, name_slider_symbols(models))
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

    write_template_symbols(install)

    text = os.path.join(install, "text")
    write_lines(os.path.join(text, "model_name_config.txt"), ["%s  %s" % row for row in MODEL_NAMES])
    write_lines(os.path.join(text, "Tarnis_config.txt"), ["%s %s" % row for row in OPTIONS])

    for folder in owned:
        clean(folder)
    print("wrote %d files" % len(written))


if __name__ == "__main__":
    main()
