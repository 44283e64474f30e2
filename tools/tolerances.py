"""The tolerances the drawings give: ISO 286-1's H7 hole tolerance for the bores that locate a
part, by nominal size (its IT7 grade over a lower deviation of 0), and ISO 2768-1's general
tolerances of class m for every other length, the sheets' general-tolerance note. The tables are
the standards' own values, kept here so that the generators need nothing beside the repository."""

# ISO 286-1, the standard tolerance grade IT7 in micrometres by nominal size range (over, up to
# and including), mm: the H7 hole's upper deviation, its lower one 0.
ISO286_IT7_UM = [(0, 3, 10), (3, 6, 12), (6, 10, 15), (10, 18, 18), (18, 30, 21), (30, 50, 25), (50, 80, 30),
                 (80, 120, 35), (120, 180, 40), (180, 250, 46), (250, 315, 52), (315, 400, 57), (400, 500, 63)]

# ISO 2768-1 table 1, class m: the permissible deviation (plus or minus, mm) by nominal size range
# (over, up to and including), mm, as the note prints them.
ISO2768_M = [("0.5", "3", "0.1"), ("3", "6", "0.1"), ("6", "30", "0.2"), ("30", "120", "0.3"),
             ("120", "400", "0.5"), ("400", "1000", "0.8"), ("1000", "2000", "1.2"), ("2000", "4000", "2.0")]


def iso286_fits():
    """The sheets' tolerance classes: H7 (ISO 286-1, +IT7 / 0, micrometres) by range of sizes."""
    return [{"class": "H7", "sizes": [{"over": over, "to": to, "lower": 0, "upper": it7}
                                      for over, to, it7 in ISO286_IT7_UM]}]


def iso2768_note():
    """The general-tolerance note: ISO 2768-1 class m, the deviation of each range of sizes."""
    ranges = "，".join("%s~%s ±%s" % (over, to, deviation) for over, to, deviation in ISO2768_M
                       if float(over) < 1000)
    return ["未注线性尺寸公差按 ISO 2768-m：" + ranges,
            "配合孔公差带按 ISO 286（孔表中注出，如 H7）"]
