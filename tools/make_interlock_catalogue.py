#!/usr/bin/env python3
"""Write the interlock size files of the installation folder.

Usage: make_interlock_catalogue.py [INSTALL_FOLDER]
The default folder is install/ next to this tools/ folder.

Python 3 standard library only. Writes, below the installation folder,
component_info/tapered_block/<type folder>/<supplier>/<size>.txt: one interlock size, as
50-byte records without line ends. Record k starts at byte 50k; its first 20 bytes hold the
value, left-aligned and blank-padded, the other 30 a short English note for whoever reads
the file. A type's file holds every record its type reads (11, 18, 14, 13, 9 and 12 records
for the six types); a record the type skips holds "-".

The suppliers differ as real catalogues do: LKM's blocks are a little taller and take
longer screws, HASCO names its sizes by order number ("Z08_16" shows as "Z08/16" in the
order number the model carries). The values cross every threshold the placement knows:
Taper_Block widths below and at 28, Side_Lock widths below and at 55, Oilless_Side_Lock
pad widths 6, 7 and 9, a Top_Lock with its chamfer and one without.

The template models of component_model/tapered_block/ (make_mold_templates.py) take the
outline of their bodies from the first size of each type here (TEMPLATE_SIZES).
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
from catalogue_io import clean, write_bytes, written  # noqa: E402

RECORD_BYTES = 50
VALUE_BYTES = 20

# The notes of each type's records (what the placement makes of them).
NOTES = {
    "Tapered_Lock": ["name piece", "width", "length", "height", "tongue width", "tongue height", "screw diameter",
                     "screw length", "screw pitch", "screw offset", "pocket depth"],
    "Taper_Block": ["width", "length", "moving height", "fixed height", "taper width", "-", "taper height",
                    "screw diameter", "screw length 1", "screw length 2", "pocket depth", "screw offset",
                    "counterbore", "counterbore depth", "head seat", "taper angle", "taper depth", "key width"],
    "Side_Lock": ["width", "length", "fixed height", "moving height", "fixed tongue", "fixed width", "pocket depth",
                  "screw pitch", "screw offset", "screw diameter", "screw length", "counterbore", "counterbore depth",
                  "head seat"],
    "Top_Lock": ["width", "length", "fixed height", "moving height", "moving tongue", "fixed tongue",
                 "chamfer switch", "pocket depth", "screw pitch", "screw offset", "screw diameter",
                 "screw length 1", "screw length 2"],
    "Taper_Pin_TypeA": ["diameter", "pin length", "taper length", "moving collar", "taper angle", "screw diameter",
                        "-", "moving reach", "fixed seat"],
    "Oilless_Side_Lock": ["width", "length", "moving height", "fixed height", "fixed width", "tongue height",
                          "pad width", "screw pitch", "screw offset", "counterbore", "screw diameter",
                          "screw length"],
}

# type folder -> supplier -> size -> the records, in order.
SIZES = {
    "Tapered_Lock": {
        "LKM": {
            "TL50x75": ["TL", "50", "75", "30", "20", "12", "8", "30", "45", "12", "25"],
            "TL75x100": ["TL", "75", "100", "40", "30", "16", "10", "40", "60", "16", "35"],
        },
        "HASCO": {
            "Z091_50": ["Z091-", "50", "70", "28", "18", "10", "8", "25", "40", "12", "22"],
            "Z091_80": ["Z091-", "80", "110", "38", "28", "14", "10", "35", "64", "16", "32"],
        },
    },
    "Taper_Block": {
        "LKM": {
            "TB20": ["20", "50", "25", "25", "10", "-", "6", "6", "20", "20", "12", "10", "10", "6", "3", "5", "8",
                     "8"],
            "TB28": ["28", "60", "30", "30", "14", "-", "8", "8", "25", "25", "16", "12", "13", "8", "4", "5", "10",
                     "10"],
        },
        "HASCO": {
            "Z08_20": ["20", "48", "22", "24", "10", "-", "6", "6", "16", "20", "10", "10", "10", "6", "3", "5", "8",
                       "8"],
            "Z08_38": ["38", "76", "32", "34", "18", "-", "10", "10", "30", "35", "18", "14", "16", "10", "5", "5",
                       "12", "14"],
        },
    },
    "Side_Lock": {
        "LKM": {
            "SL50": ["50", "75", "30", "30", "12", "20", "22", "25", "12", "8", "25", "13", "8", "4"],
            "SL55": ["55", "80", "32", "32", "14", "22", "24", "28", "14", "8", "30", "13", "8", "4"],
        },
        "HASCO": {
            "Z07_54": ["54", "76", "30", "28", "12", "22", "22", "26", "12", "8", "25", "13", "8", "4"],
            "Z07_75": ["75", "100", "38", "36", "16", "28", "28", "36", "16", "10", "35", "16", "10", "5"],
        },
    },
    "Top_Lock": {
        "LKM": {
            "TPL38": ["38", "60", "28", "32", "14", "12", "Chamfer", "20", "22", "10", "8", "25", "30"],
            "TPL50": ["50", "75", "32", "36", "18", "16", "None", "24", "30", "12", "10", "30", "35"],
        },
        "HASCO": {
            "Z06_38": ["38", "58", "26", "30", "14", "12", "Chamfer", "18", "22", "10", "8", "20", "25"],
        },
    },
    "Taper_Pin_TypeA": {
        "LKM": {
            "TP16": ["16", "20", "12", "8", "5", "8", "-", "9", "12"],
            "TP20": ["20", "24", "14", "10", "5", "10", "-", "11", "15"],
        },
        "HASCO": {
            "Z083_16": ["16", "18", "11", "8", "4", "8", "-", "8", "10"],
            "Z083_20": ["20", "22", "13", "10", "4", "10", "-", "10", "14"],
        },
    },
    "Oilless_Side_Lock": {
        "LKM": {
            "OSL75": ["75", "100", "30", "28", "40", "15", "6", "50", "12", "11", "8", "25"],
            "OSL100": ["100", "125", "36", "34", "50", "18", "9", "70", "15", "11", "10", "30"],
        },
        "HASCO": {
            "Z17_75_30": ["75", "100", "30", "30", "36", "15", "7", "50", "12", "11", "8", "25"],
            "Z17_100_40": ["100", "125", "40", "40", "48", "18", "9", "70", "15", "14", "10", "30"],
        },
    },
}

# The size whose values the templates of the type carry.
TEMPLATE_SIZES = {folder: ("LKM", next(iter(SIZES[folder]["LKM"]))) for folder in SIZES}


def records(folder, supplier, size):
    return SIZES[folder][supplier][size]


def size_file(folder, values):
    notes = NOTES[folder]
    assert len(values) == len(notes), folder
    data = b""
    for value, note in zip(values, notes):
        v, n = value.encode("ascii"), note.encode("ascii")
        assert len(v) <= VALUE_BYTES and len(n) < RECORD_BYTES - VALUE_BYTES, (folder, value, note)
        data += v.ljust(VALUE_BYTES, b" ") + n.ljust(RECORD_BYTES - VALUE_BYTES, b" ")
    return data


def main():
    install = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "install")
    folder = os.path.join(install, "component_info", "tapered_block")
    for type_folder, suppliers in SIZES.items():
        for supplier, sizes in suppliers.items():
            for size, values in sizes.items():
                write_bytes(os.path.join(folder, type_folder, supplier, size + ".txt"), size_file(type_folder, values))
    clean(folder)
    print("wrote %d files" % len(written))


if __name__ == "__main__":
    main()
