#!/usr/bin/env python3
"""Write the cooling catalogue of the installation folder: the suppliers of waterline
fittings, their nipples, plugs and O-rings by standard and size, and the diameters of
plain blind holes.

Usage: make_cooling_catalogue.py [INSTALL_FOLDER]
The default folder is install/ next to this tools/ folder.

Python 3 standard library only. Writes, below the installation folder,
component_info/Cooling/:
  Cooling_supplier.txt                        the suppliers, "# name" per line (HASCO first)
  Nipple/<supplier>/<standard>/<thread>/<bore>.txt
                                              a nipple: its connection thread folder ("G1_4"
                                              for G1/4, shown as G1.4) and its bore
  Plug/<supplier>/<standard>/<thread>.txt     a plug, by its pipe thread ("1~4.txt" for 1/4,
                                              shown as 1/4)
  O_Ring/<supplier>/<standard>/<cord>/<inner>.txt
                                              an O-ring: its cord diameter folder ("2_5" for
                                              2.5) and its inner diameter
  WaterLine/<diameter>.txt                    the blind hole diameters 6 to 12 (only the
                                              names are read)

A fitting file holds 8 lines; the dialog reads the first blank-separated field of
each, the rest of a line says what it is (SPEC_LINES). The fitting models these files name
(line 1) are written by make_mold_templates.py into component_model/Cooling_comp/ from the
tables below, so that catalogue and models cannot disagree. The suppliers differ as real
catalogues do: HASCO's nipples come in two standards with larger counterbores, DME's one
standard with deeper threads; the O-ring cords are metric at HASCO and inch-based at DME.
Text files are UTF-8 with CR LF line ends. The catalogue folder is written anew: files the
tables no longer name are removed.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
from catalogue_io import clean, num, write_lines, written  # noqa: E402

SUPPLIERS = ["HASCO", "DME"]

# What the 8 lines of a fitting file hold, by kind. Lines 3 and 6 are values of the
# fitting that the waterline templates take without the dialog showing them.
SPEC_LINES = {
    "thread": ["fitting model", "waterline diameter", "thread outer diameter", "tap drill diameter",
               "thread depth", "thread pitch", "counterbore diameter", "counterbore depth"],
    "o_ring": ["fitting model", "waterline diameter", "O-ring inner diameter", "groove outer diameter",
               "groove depth", "O-ring cord diameter", "groove inner diameter", "not used"],
}

# Pipe threads: (folder or file name, thread outer diameter, tap drill, thread depth, pitch).
THREADS = {
    "1/8": ("G1_8", "1~8", 9.728, 8.8, 8, 0.907),
    "1/4": ("G1_4", "1~4", 13.157, 11.8, 11, 1.337),
    "3/8": ("G3_8", "3~8", 16.662, 15.25, 12, 1.337),
}
THREAD_CODE = {"1/8": "G18", "1/4": "G14", "3/8": "G38"}

# Nipples: supplier -> standard -> thread -> [(bore, waterline diameter)]; the supplier's
# counterbore (diameter over the thread's, depth) and its extra thread depth.
NIPPLES = {
    "HASCO": {"Z81": {"1/8": [(5, 5), (6, 6)], "1/4": [(8, 8), (9, 9)], "3/8": [(10, 10), (12, 12)]},
              "Z85": {"1/4": [(9, 9)], "3/8": [(13, 12)]}},
    "DME": {"JN": {"1/8": [(6, 6)], "1/4": [(9, 9), (11, 10)], "3/8": [(13, 12)]}},
}
COUNTERBORE = {"HASCO": (7, 2), "DME": (5, 3)}
EXTRA_DEPTH = {"HASCO": 0, "DME": 2}

# Plugs: supplier -> standard -> threads.
PLUGS = {"HASCO": {"Z941": ["1/8", "1/4", "3/8"]}, "DME": {"PT": ["1/8", "1/4"]}}
PLUG_WATERLINE = {"1/8": 6, "1/4": 8, "3/8": 10}

# O-rings: supplier -> standard -> cord diameter -> inner diameters.
O_RINGS = {
    "HASCO": {"Z98": {1.5: [8, 10], 2: [12, 14], 2.5: [16, 20]}},
    "DME": {"OR": {1.78: [9, 12], 2.62: [15, 18]}},
}


def folder_name(value):
    """A number as a folder or file name: its "." written "_" (2.5 -> 2_5)."""
    return num(value).replace(".", "_")


def nipple_model(standard, bore, thread):
    return "%s_%s_%s" % (standard, bore, THREAD_CODE[thread])


def plug_model(standard, thread):
    return "%s_%s" % (standard, THREAD_CODE[thread])


def o_ring_model(inner, cord):
    return "OR%sX%s" % (folder_name(inner), folder_name(cord))


def thread_lines(supplier, model, waterline, thread):
    _, _, outer, drill, depth, pitch = THREADS[thread]
    extra, (over, cb_depth) = EXTRA_DEPTH[supplier], COUNTERBORE[supplier]
    return [model, waterline, outer, drill, depth + extra, pitch, round(outer + over), cb_depth]


def o_ring_lines(inner, cord):
    """The groove of a static seal: 75 % of the cord deep, the cord plus a quarter wide."""
    depth = round(cord * 0.75, 2)
    outer = round(inner + 2 * cord * 1.25, 2)
    return [o_ring_model(inner, cord), max(inner - 2, 4), inner, outer, depth, cord, inner, 0]


def nipples():
    """(supplier, standard, thread folder, thread shown, bore, model, lines) of every nipple."""
    for supplier, standards in NIPPLES.items():
        for standard, threads in standards.items():
            for thread, sizes in threads.items():
                folder = THREADS[thread][0]
                for bore, waterline in sizes:
                    model = nipple_model(standard, bore, thread)
                    yield (supplier, standard, folder, folder.replace("_", "."), bore, model,
                           thread_lines(supplier, model, waterline, thread))


def plugs():
    """(supplier, standard, file name, model, lines) of every plug."""
    for supplier, standards in PLUGS.items():
        for standard, threads in standards.items():
            for thread in threads:
                model = plug_model(standard, thread)
                yield supplier, standard, THREADS[thread][1], model, thread_lines(supplier, model,
                                                                                  PLUG_WATERLINE[thread], thread)


def o_rings():
    """(supplier, standard, cord folder, inner, lines) of every O-ring."""
    for supplier, standards in O_RINGS.items():
        for standard, cords in standards.items():
            for cord, inners in cords.items():
                for inner in inners:
                    yield supplier, standard, folder_name(cord), inner, o_ring_lines(inner, cord)


def fitting_file(path, kind, values):
    write_lines(path, ["%s  %s" % (v if isinstance(v, str) else num(v), what)
                       for v, what in zip(values, SPEC_LINES[kind])])


def main():
    install = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "install")
    folder = os.path.join(install, "component_info", "Cooling")
    write_lines(os.path.join(folder, "Cooling_supplier.txt"), ["# " + s for s in SUPPLIERS])
    for supplier, standard, thread_folder, _, bore, _, lines in nipples():
        fitting_file(os.path.join(folder, "Nipple", supplier, standard, thread_folder, "%s.txt" % bore), "thread", lines)
    for supplier, standard, name, _, lines in plugs():
        fitting_file(os.path.join(folder, "Plug", supplier, standard, name + ".txt"), "thread", lines)
    for supplier, standard, cord_folder, inner, lines in o_rings():
        fitting_file(os.path.join(folder, "O_Ring", supplier, standard, cord_folder, "%s.txt" % num(inner)), "o_ring", lines)
    for diameter in range(6, 13):
        write_lines(os.path.join(folder, "WaterLine", "%d.txt" % diameter), ["%d  blind hole diameter" % diameter])
    clean(folder)
    print("wrote %d files" % len(written))


if __name__ == "__main__":
    main()
