#!/usr/bin/env python3
"""Write the ejector catalogue of the installation folder: for each supplier the standard
sizes of round, shoulder and flat ejector pins and of ejector sleeves.

Usage: make_ejector_catalogue.py [INSTALL_FOLDER]
The default folder is install/ next to this tools/ folder.

Python 3 standard library only. Writes, below the installation folder,
component_info/ejector_pins/<supplier>/<type>/:
  order_code.txt              line 1: the supplier's order number of the type, with the
                              placeholder words 外径 (outer diameter), 总长 (total length),
                              小径 (small diameter; a sleeve's core pin size), 托长 (support
                              length), 宽 (width) and 厚 (thickness) where the values go;
                              line 2 says what the words stand for
  <size>/EjectorData.txt      one value per line, two blanks and what it is (the line
                              layout of each type is in LINES below)
  <size>/LengthSeries.txt     the standard total lengths of the size, "# value" per line

The type folders are "RoundEJP", "ShoulderEJP", "FaltEJP" (spelt so) and "Sleeve". A size
folder is the size as the tree shows it with every "." written "_" ("2_5" shows as 2.5).
A sleeve's line 2 names its core pin, a size of the same supplier's "RoundEJP". The
suppliers differ as real catalogues do: HASCO's heads, clearances, order numbers and R10
length series; LKM's heads, wider shank clearances and lengths in steps of 25 or 50;
"HASCO_A", a second HASCO catalogue (its base name "HASCO" takes HASCO's support-length
rules) with fewer sizes and through-hardened pins. Text files are UTF-8 with CR LF line
ends. The catalogue folder is written anew: files the tables no longer name are removed.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
from catalogue_io import clean, num, write_lines, write_series, written  # noqa: E402

# What each line of a type's data file holds, in order.
# AD is the clearance of the hole the ejector's top part runs in above the ejector plates, BD
# that of the hole its shank (or shoulder) passes the retainer plate by, CD that of its head's
# counterbore, for every kind: the ejector command writes them into the templates that way.
LINES = {
    "RoundEJP": ["outer diameter", "head diameter", "head thickness", "head radius", "LL fitted length",
                 "AD clearance of the pin hole (on the diameter)", "BD clearance of the retainer plate hole",
                 "CD clearance of the head counterbore", "head code (1 plain, 2 through-hardened)"],
    "ShoulderEJP": ["small diameter", "outer diameter", "head diameter", "head thickness", "head radius",
                    "LL fitted length", "AD clearance of the pin hole (on the diameter)",
                    "BD clearance of the shank hole", "CD clearance of the head counterbore"],
    "Sleeve": ["outer diameter", "core pin size", "head diameter", "head thickness", "bore relief diameter",
               "LL fitted length", "AD clearance of the sleeve hole (on the diameter)",
               "BD clearance of the sleeve shank", "CD clearance of the head counterbore",
               "head code (1 plain, 2 through-hardened)"],
    "FaltEJP": ["outer diameter", "width a", "thickness b", "head diameter", "head thickness", "head radius",
                "LL fitted length", "AD clearance of the blade hole (on the width)",
                "BD clearance of the shank hole", "CD clearance of the head counterbore"],
}

PLACEHOLDERS = "外径 outer diameter, 总长 total length, 小径 small diameter or core pin size, " \
               "托长 support length, 宽 width, 厚 thickness"

# Round pins: outer diameter -> head diameter, head thickness.
HASCO_ROUND_HEADS = {2: (4, 2), 2.5: (5, 2), 3: (6, 3), 4: (8, 3), 5: (10, 3), 6: (12, 5), 8: (14, 5),
                     10: (16, 5), 12: (18, 7), 16: (22, 7)}
LKM_ROUND_HEADS = {2: (4, 2), 2.5: (5, 2), 3: (6, 3), 4: (8, 4), 5: (10, 4), 6: (11, 5), 8: (13, 5),
                   10: (15, 6), 12: (17, 6)}

# Length series of the two makers.
R10 = [80, 100, 125, 160, 200, 250, 315, 400, 500]


def hasco_lengths(low, high):
    return [v for v in R10 if low <= v <= high]


def steps(low, high, step):
    return list(range(low, high + 1, step))


def head_radius(d):
    return 0.2 if d <= 3 else 0.4 if d <= 8 else 0.6


def fitted_length(d):
    return 12 if d <= 3 else 16 if d <= 6 else 20


def size_folder(text):
    return text.replace(".", "_")


class Supplier:
    def __init__(self, name):
        self.name = name
        self.types = {}  # type -> (order code, {size folder: (data rows, lengths)})

    def add(self, type_, order_code, sizes):
        self.types[type_] = (order_code, sizes)
        return self


def round_sizes(heads, diameters, clearances, code, lengths):
    sizes = {}
    for d in diameters:
        head, k = heads[d]
        ad, bd, cd = clearances
        sizes[size_folder(num(float(d)))] = ([d, head, k, head_radius(d), fitted_length(d), ad, bd, cd, code],
                                             lengths(d))
    return sizes


def shoulder_sizes(rows, clearances, lengths):
    """rows: (small diameter, outer diameter, head diameter, head thickness); the folder is
    small x outer."""
    sizes = {}
    for small, outer, head, k in rows:
        ad, bd, cd = clearances
        name = "%sx%s" % (size_folder(num(float(small))), size_folder(num(float(outer))))
        sizes[name] = ([small, outer, head, k, 0.3, 10, ad, bd, cd], lengths)
    return sizes


def flat_shank(heads, a, b):
    """A flat pin is ground from a round pin of the supplier: its shank is the smallest round
    pin (of the supplier's head table) that holds the blade's diagonal, sqrt(a^2 + b^2), and
    its head that pin's head. A shank only as wide as the blade (4 for a blade of 4 x 1, whose
    diagonal is 4.12) could not hold it, and the holes sized from the shank would bind."""
    diagonal = math.hypot(a, b)
    outer = min(d for d in heads if d >= diagonal)
    return outer, heads[outer]


def flat_sizes(heads, rows, clearances, lengths):
    """rows: (width, thickness); the folder is width x thickness."""
    sizes = {}
    for a, b in rows:
        outer, (head, k) = flat_shank(heads, a, b)
        ad, bd, cd = clearances
        name = "%sx%s" % (size_folder(num(float(a))), size_folder(num(float(b))))
        sizes[name] = ([outer, a, b, head, k, 0.4, 15, ad, bd, cd], lengths)
    return sizes


def sleeve_sizes(rows, clearances, code, lengths):
    """rows: (outer diameter, core pin size, head diameter, head thickness); the folder is
    outer diameter x core pin size."""
    sizes = {}
    for outer, core, head, k in rows:
        ad, bd, cd = clearances
        name = "%sx%s" % (size_folder(num(float(outer))), size_folder(num(float(core))))
        sizes[name] = ([outer, num(float(core)), head, k, core + 0.5, 20, ad, bd, cd, code], lengths)
    return sizes


HASCO_SLEEVES = [(4, 2, 8, 3), (5, 2.5, 10, 3), (6, 3, 12, 5), (8, 4, 14, 5), (10, 5, 16, 5), (12, 6, 18, 7)]
LKM_SLEEVES = [(4, 2, 8, 4), (5, 2.5, 10, 4), (6, 3, 11, 5), (8, 4, 13, 5), (10, 5, 15, 6), (12, 6, 17, 6)]


def hasco_round_lengths(d):
    return hasco_lengths(80, 250) if d <= 3 else hasco_lengths(100, 400) if d <= 6 else hasco_lengths(125, 500)


def lkm_round_lengths(d):
    return steps(100, 250, 25) if d <= 3 else steps(100, 400, 25) if d <= 6 else steps(150, 500, 50)


SUPPLIERS = [
    Supplier("HASCO")
    .add("RoundEJP", "Z40/外径x总长",
         round_sizes(HASCO_ROUND_HEADS, [2, 2.5, 3, 4, 5, 6, 8, 10, 12, 16], (1, 1, 1), 1, hasco_round_lengths))
    .add("ShoulderEJP", "Z41/小径x外径x总长/托长",
         shoulder_sizes([(1.5, 3, 6, 3), (2, 4, 8, 3), (2.5, 4, 8, 3), (3, 5, 10, 3)], (0.5, 1, 1),
                        hasco_lengths(80, 200)))
    .add("FaltEJP", "Z45/宽x厚x总长-托长",
         flat_sizes(HASCO_ROUND_HEADS, [(4, 1), (6, 1.5), (8, 2), (10, 2.5)], (0.5, 1, 1), hasco_lengths(100, 250)))
    .add("Sleeve", "Z43/外径x小径x总长", sleeve_sizes(HASCO_SLEEVES, (0.5, 1, 1), 1, hasco_lengths(80, 250))),
    Supplier("HASCO_A")
    .add("RoundEJP", "Z40A/外径x总长",
         round_sizes(HASCO_ROUND_HEADS, [2.5, 3, 4, 5, 6, 8], (1, 1, 1), 2, hasco_round_lengths))
    .add("ShoulderEJP", "Z41A/小径x外径x总长/托长",
         shoulder_sizes([(2, 4, 8, 3), (3, 5, 10, 3)], (0.5, 1, 1), hasco_lengths(80, 200)))
    .add("FaltEJP", "Z45A/宽x厚x总长-托长",
         flat_sizes(HASCO_ROUND_HEADS, [(6, 1.5), (8, 2)], (0.5, 1, 1), hasco_lengths(100, 250)))
    .add("Sleeve", "Z43A/外径x小径x总长", sleeve_sizes(HASCO_SLEEVES[1:5], (0.5, 1, 1), 2, hasco_lengths(80, 250))),
    Supplier("LKM")
    .add("RoundEJP", "EJP 外径-总长",
         round_sizes(LKM_ROUND_HEADS, [2, 2.5, 3, 4, 5, 6, 8, 10, 12], (1, 2, 1), 1, lkm_round_lengths))
    .add("ShoulderEJP", "EJS 小径x外径-总长-托长",
         shoulder_sizes([(1.5, 3, 6, 3), (2, 3, 6, 3), (2.5, 4, 8, 4), (3, 4, 8, 4)], (1, 2, 1), steps(100, 200, 25)))
    .add("FaltEJP", "EJF 外径-宽x厚-总长-托长",
         flat_sizes(LKM_ROUND_HEADS, [(3, 1), (5, 1.5), (6, 2), (8, 2)], (1, 2, 1), steps(100, 250, 50)))
    .add("Sleeve", "ESL 外径x小径-总长", sleeve_sizes(LKM_SLEEVES, (1, 2, 1), 1, steps(100, 250, 25))),
]


def check(supplier):
    """A sleeve's core pin is a round pin of the supplier; sizes hold no "."."""
    rounds = supplier.types["RoundEJP"][1]
    for name, (rows, _) in supplier.types["Sleeve"][1].items():
        assert size_folder(str(rows[1])) in rounds, "%s sleeve %s: no core pin %s" % (supplier.name, name, rows[1])
    for type_, (_, sizes) in supplier.types.items():
        for name, (rows, lengths) in sizes.items():
            assert "." not in name and len(rows) == len(LINES[type_]), (supplier.name, type_, name)
            assert lengths == sorted(lengths) and lengths, (supplier.name, type_, name)


def main():
    install = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "install")
    folder = os.path.join(install, "component_info", "ejector_pins")
    for supplier in SUPPLIERS:
        check(supplier)
        for type_, (order_code, sizes) in supplier.types.items():
            base = os.path.join(folder, supplier.name, type_)
            write_lines(os.path.join(base, "order_code.txt"), [order_code, PLACEHOLDERS])
            for name, (rows, lengths) in sizes.items():
                write_lines(os.path.join(base, name, "EjectorData.txt"),
                            ["%s  %s" % (num(v) if not isinstance(v, str) else v, text)
                             for v, text in zip(rows, LINES[type_])])
                write_series(os.path.join(base, name, "LengthSeries.txt"), lengths)
    clean(folder)
    print("wrote %d files" % len(written))


if __name__ == "__main__":
    main()
