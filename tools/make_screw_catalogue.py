#!/usr/bin/env python3
"""Writes the length series of socket head cap screws and the spring washers' data in the
installation folder:

  component_info/screw/<size>ScrewLSeries.txt   the stocked lengths of each size (screws.py)
  component_info/screw/spring_washer/springwasher_Data.txt
                                                the spring washers under the screws' heads, a
                                                column a size: size, screw diameter, inner
                                                diameter, outer diameter, thickness, section
                                                width (screws.py, DIN 7980)

The screw dialogs and the mold-base build pick a screw's length from these; the mold-base
catalogue's generator reads them too (it runs after this one).

Usage: make_screw_catalogue.py [INSTALL_FOLDER]   (default: install/ beside tools/)
Python 3 standard library only.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from catalogue_io import num, write_lines, write_series  # noqa: E402
from screws import SCREW_LENGTHS, SPRING_WASHERS  # noqa: E402


def main():
    install = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(HERE), "install")
    folder = os.path.join(install, "component_info", "screw")
    for size, lengths in sorted(SCREW_LENGTHS.items()):
        write_series(os.path.join(folder, "%dScrewLSeries.txt" % size), lengths)
    # The section width is what the outer and inner diameters leave on each side.
    sizes = sorted(SPRING_WASHERS)
    rows = [sizes, sizes,
            [SPRING_WASHERS[size][0] for size in sizes], [SPRING_WASHERS[size][1] for size in sizes],
            [SPRING_WASHERS[size][2] for size in sizes],
            [round((SPRING_WASHERS[size][1] - SPRING_WASHERS[size][0]) / 2, 2) for size in sizes]]
    write_lines(os.path.join(folder, "spring_washer", "springwasher_Data.txt"),
                [" ".join(num(v) for v in row) for row in rows])


if __name__ == "__main__":
    main()
