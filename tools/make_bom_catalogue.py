#!/usr/bin/env python3
"""Write the bill-of-materials pick lists, the insert keyword file and the sample data record
file of the installation folder.

Usage: make_bom_catalogue.py [INSTALL_FOLDER]
The default folder is install/ next to this tools/ folder.

Python 3 standard library only. Writes, below the installation folder:
  component_info/BOM_Setup/PartName_Ch_En.txt  the part names: "# <Chinese name> <English name>",
                                               "_" standing for a blank in the English name
  component_info/BOM_Setup/erp_code.txt        the ERP codes: "# <kind of part> <code>"
  component_info/BOM_Setup/Supplier.txt        "# <supplier>"
  component_info/BOM_Setup/Material.txt        "# <material>" (steels of the mold plates and inserts)
  component_info/BOM_Setup/Comment.txt         "# <comment>" (the usual notes of a mold part list)
  text/KeyWord.txt                             the insert keywords, one per line as field 1: the
                                               cavity, core, slider and lifter inserts
  examples/data_records/ejector_pins.txt      a data record file of 50-byte records (bytes 0-20
                                               the data, 21-48 the comment, 49 a blank; no line
                                               ends): the sample the example session edits

A pick list line has no blank inside a field: the dialogs split lines at blanks. Text files are
UTF-8 with CR LF line ends; the record file is UTF-8 without line ends, each field filled with
blanks, so that every record is 50 bytes. The BOM_Setup and data_records folders are written
anew: files the tables no longer name are removed.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
from catalogue_io import clean, write_bytes, write_lines, written  # noqa: E402
# The part names of the list are the templates' (they carry them as PART_NAME).
from template_bom_params import PART_NAMES, pick_list_names  # noqa: E402

# (the kind of part shown in the ERP list, its ERP code)
ERP_CODES = [
    ("模仁", "12-0034"), ("模架", "11-0001"), ("滑块", "12-0051"), ("斜顶", "12-0062"), ("顶针", "15-0110"),
    ("司筒", "15-0120"), ("弹簧", "16-0201"), ("螺丝", "17-0008"), ("水嘴", "18-0301"), ("定位环", "14-0005"),
    ("浇口套", "14-0012"), ("热流道", "19-0001"),
]

SUPPLIERS = ["HASCO", "LKM", "DME", "FUTABA", "MISUMI", "自制"]
MATERIALS = ["P20", "718H", "NAK80", "S136", "2738", "S50C", "S55C", "SKD61", "SKD11", "H13", "45#", "铍铜"]
COMMENTS = ["淬火", "氮化", "调质", "外购", "镜面抛光", "蚀纹", "镀铬", "线割", "放电加工", "标准件"]

# The insert keywords (field 1) and what each is for.
KEYWORDS = [("cav", "cavity insert parts"), ("core", "core insert parts"), ("slider", "slider insert parts"),
            ("lifter", "lifter insert parts")]

# The sample data record file: ejector pin lengths of one diameter (data) and what they are.
RECORD_BYTES = 50
DATA_BYTES = 21
COMMENT_BYTES = 28
RECORDS = [
    ("100", "顶针长度 D6"), ("125", "顶针长度 D6"), ("150", "顶针长度 D6"), ("200", "顶针长度 D6"),
    ("25.5", "司筒行程"), ("HASCO Z40/6x150", "HASCO standard pin"),
]


def record(data, comment):
    """One 50-byte record: the data and the comment, each filled with blanks, and the end blank."""
    data_bytes, comment_bytes = data.encode("utf-8"), comment.encode("utf-8")
    assert len(data_bytes) <= DATA_BYTES and len(comment_bytes) <= COMMENT_BYTES, (data, comment)
    out = data_bytes.ljust(DATA_BYTES, b" ") + comment_bytes.ljust(COMMENT_BYTES, b" ") + b" "
    assert len(out) == RECORD_BYTES
    return out


def main():
    install = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "install")
    bom = os.path.join(install, "component_info", "BOM_Setup")
    for name, english in PART_NAMES + ERP_CODES:
        assert " " not in name and " " not in english, name
    # The part names the templates carry follow the list's own, so that a template's name is one
    # the dialog offers.
    names = PART_NAMES + pick_list_names()
    for name, english in names:
        assert " " not in name and " " not in english, name
    write_lines(os.path.join(bom, "PartName_Ch_En.txt"), ["# %s %s" % row for row in names])
    write_lines(os.path.join(bom, "erp_code.txt"), ["# %s %s" % row for row in ERP_CODES])
    write_lines(os.path.join(bom, "Supplier.txt"), ["# " + s for s in SUPPLIERS])
    write_lines(os.path.join(bom, "Material.txt"), ["# " + m for m in MATERIALS])
    write_lines(os.path.join(bom, "Comment.txt"), ["# " + c for c in COMMENTS])
    clean(bom)

    write_lines(os.path.join(install, "text", "KeyWord.txt"), ["%s  %s" % row for row in KEYWORDS])

    records = os.path.join(install, "examples", "data_records")
    write_bytes(os.path.join(records, "ejector_pins.txt"), b"".join(record(d, c) for d, c in RECORDS))
    clean(records)
    print("wrote %d files" % len(written))


if __name__ == "__main__":
    main()
