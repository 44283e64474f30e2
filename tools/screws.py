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


# The spring washers under socket head cap screws: DIN 7980, the spring washer made for cap
# screws in counterbores (narrower than DIN 127's, so that it lies on the counterbore's floor
# of the screw data's size). Each size: inner diameter (d1 min, the bore DIN 127's washers
# have too), outer diameter (d2 max), thickness. Sizes the standard's table here does not give (M14, M20, M24, M30) are left out,
# not guessed: a screw of such a size takes no spring washer.
SPRING_WASHERS = {3: (3.1, 5.6, 1.0), 4: (4.1, 7.0, 1.2), 5: (5.1, 8.8, 1.6), 6: (6.1, 9.9, 1.6),
                  8: (8.2, 12.7, 2.0), 10: (10.2, 16.0, 2.5), 12: (12.2, 18.0, 2.5), 16: (16.2, 24.4, 3.5)}
