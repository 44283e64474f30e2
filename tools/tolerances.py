"""The tolerances the drawings give, read from the published tables of ../shared/standards/
(beside the repository): ISO 286's H7 hole tolerance for the bores that locate a part, by
nominal size (its IT7 grade over a lower deviation of 0), and ISO 2768-1's general tolerances
of class m for every other length, the sheets' general-tolerance note."""

import csv
import os

STANDARDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "shared", "standards")


def rows(name):
    """The rows of a table of the standards, its comment lines (#) left out."""
    with open(os.path.join(STANDARDS, name), encoding="utf-8") as f:
        return list(csv.DictReader(line for line in f if not line.startswith("#")))


def number(text):
    v = float(text)
    return int(v) if v.is_integer() else v


def iso286_fits():
    """The sheets' tolerance classes: H7 (ISO 286-1, +IT7 / 0, micrometres) by range of sizes."""
    return [{"class": "H7", "sizes": [{"over": number(r["over"]), "to": number(r["to"]), "lower": 0,
                                       "upper": number(r["IT7_um"])} for r in rows("iso286_h7.csv")]}]


def iso2768_note():
    """The general-tolerance note: ISO 2768-1 class m, the deviation of each range of sizes."""
    ranges = "，".join("%s~%s ±%s" % (r["over"], r["to"], r["deviation_mm"]) for r in rows("iso2768_m.csv")
                       if float(r["over"]) < 1000)
    return ["未注线性尺寸公差按 ISO 2768-m：" + ranges,
            "配合孔公差带按 ISO 286（孔表中注出，如 H7）"]
