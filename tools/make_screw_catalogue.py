#!/usr/bin/env python3
"""Writes the length series of socket head cap screws in the installation folder:

  component_info/screw/<size>ScrewLSeries.txt   the stocked lengths of each size (screws.py)

The screw dialogs and the mold-base build pick a screw's length from these; the mold-base
catalogue's generator reads them too (it runs after this one).

Usage: make_screw_catalogue.py [INSTALL_FOLDER]   (default: install/ beside tools/)
Python 3 standard library only.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from catalogue_io import write_series  # noqa: E402
from screws import SCREW_LENGTHS  # noqa: E402


def main():
    install = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(HERE), "install")
    folder = os.path.join(install, "component_info", "screw")
    for size, lengths in sorted(SCREW_LENGTHS.items()):
        write_series(os.path.join(folder, "%dScrewLSeries.txt" % size), lengths)


if __name__ == "__main__":
    main()
