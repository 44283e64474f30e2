"""The lengths socket head cap screws are stocked in: the nominal lengths of ISO 4762 (and
DIN 912, which it replaced), each size from its shortest length to the longest that suppliers
of mold screws stock. A catalogue that lists a screw's length lists one of these, so that a
command that picks a length from the catalogue picks a screw that can be bought.

Python 3 standard library only.
"""

# The nominal lengths of the standard, in millimetres.
NOMINAL_LENGTHS = [5, 6, 8, 10, 12, 16, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 80, 90, 100, 110, 120, 130, 140,
                   150, 160, 180, 200]

# Each size (the thread's nominal diameter) from its shortest to its longest stocked length.
LENGTH_RANGES = {3: (5, 30), 4: (6, 40), 5: (8, 50), 6: (10, 60), 8: (12, 120), 10: (16, 150), 12: (20, 200),
                 14: (25, 200), 16: (25, 200), 20: (30, 200), 24: (40, 200), 30: (45, 200)}


def screw_lengths(size):
    """The stocked lengths of a cap screw of the size, shortest first."""
    shortest, longest = LENGTH_RANGES[size]
    return [n for n in NOMINAL_LENGTHS if shortest <= n <= longest]


SCREW_LENGTHS = {size: screw_lengths(size) for size in LENGTH_RANGES}


def stocked(size, length):
    """Whether a cap screw of the size and length is one the standard lists and suppliers stock."""
    return size in SCREW_LENGTHS and length in SCREW_LENGTHS[size]
