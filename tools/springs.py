"""The die springs of the catalogue: the load series of each supplier (after JIS B 5012's load
classes), the outer diameters and free lengths, and the two springs the mold templates carry
(RETURN_SPRING, DIE_SPRING). make_component_catalogue.py writes them into the spring tree of the
installation folder; the mold-base catalogue and the template generator size the springs' bores
and guide rods by them, so that catalogue and models cannot disagree."""

from catalogue_io import num


# JIS B 5012 (die springs), its table of load classes: the largest deflection a spring of a
# class may take, as a fraction of its free length (extra light, yellow, 50 %; light, blue,
# 40 %; medium, red, 32 %; heavy, green, 24 %). Compressed further, a spring takes a set.
JIS_B5012_MAX_DEFLECTION = {"extra light": 0.50, "light": 0.40, "medium": 0.32, "heavy": 0.24}


def load_series(load_class, rated_30, rated_50, rated_100, load_factor):
    """A load series of a supplier: the rated ratios for a life of 30, 50 and 100 ten-thousand
    strokes (each at most its class's limit), the limit ratio of its JIS B 5012 load class, and
    the load factor (the load at 40 % compression is the factor times the outer diameter
    squared, in N)."""
    limit = JIS_B5012_MAX_DEFLECTION[load_class]
    assert max(rated_30, rated_50, rated_100) <= limit, (load_class, rated_30)
    return (rated_30, rated_50, rated_100, limit, load_factor)


# supplier -> load series -> (rated ratio for 30, 50 and 100 ten-thousand strokes, limit
# ratio, load factor). MISUMI's SWL, SWM and SWH are the light, medium and heavy classes;
# DME's LD, MD and HD take the limits of the same classes.
SPRING_SERIES = {
    "MISUMI": {
        "SWL": load_series("light", 0.40, 0.375, 0.35, 0.9),
        "SWM": load_series("medium", 0.32, 0.30, 0.28, 1.6),
        "SWH": load_series("heavy", 0.24, 0.22, 0.20, 2.6),
    },
    "DME": {
        "LD": load_series("light", 0.375, 0.35, 0.325, 1.0),
        "MD": load_series("medium", 0.30, 0.275, 0.25, 1.75),
        "HD": load_series("heavy", 0.225, 0.20, 0.1875, 2.8),
    },
}

# The outer diameters of each supplier: (outer, inner, wire height). MISUMI's are metric, each
# with a bore of half of it, up to 60 x 30, whose bore takes a return pin of 25 (the largest
# of the return-pin lists, and the return-spring dialog's pin without an injector model) with
# the guide rod's millimetre of clearance; DME's are the inch-derived ones.
SPRING_DIAMETERS = {
    "MISUMI": [(6, 3, 1.2), (8, 4, 1.6), (10, 5, 2), (12, 6, 2.4), (16, 8, 3), (20, 10, 3.5), (25, 12.5, 4),
               (30, 15, 4), (35, 17.5, 5), (40, 20, 5.5), (50, 25, 6.5), (60, 30, 8)],
    "DME": [(6.5, 3.2, 1.3), (9.5, 4.8, 1.8), (12.5, 6.3, 2.3), (16, 8, 3), (19, 9.5, 3.4), (25, 12.5, 4.2),
            (32, 16, 5), (38, 19, 5.6), (50, 25, 6.8)],
}

SPRING_LENGTHS = [15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 90, 100, 125, 150, 175, 200, 250, 300]

# The return springs of the mold templates: this spring of the catalogue, with this preload
# and life. Its bore of 12.5 clears the return pins of the narrow mold bases (10 and 12 across),
# which the catalogue places with room for it beside the space blocks; round a thicker pin the
# templates leave it out until the return-spring command gives the pins a spring that clears
# them. Its free length and preload are ones the return-spring dialog accepts as they stand:
# the preload and the templates' ejection stroke (EJ_STROKE 20) together, 23, stay within the
# limit compression of the light series (0.40 of 60, 24), so that the designer who opens the
# dialog and presses OK is not refused; and it is the shortest that does, so that its bore in
# the plate over the space blocks stays shallow (the guide rod stops the plates at the stroke).
RETURN_SPRING = {"supplier": "MISUMI", "series": "SWL", "diameter": 25, "length": 60, "preload": 3,
                 "life": "30万次"}
# The die spring template (component_model\spring\spring.prt) is this spring of the catalogue.
DIE_SPRING = {"supplier": "MISUMI", "series": "SWL", "diameter": 20, "length": 50, "preload": 10,
              "life": "50万次"}


def folder_name(value):
    """An outer diameter as its folder is named: "_" for the decimal point."""
    return num(value).replace(".", "_")


def spring_lengths(outer):
    return [length for length in SPRING_LENGTHS if 1.5 * outer <= length <= 10 * outer]


def spring_pitch(outer, wire):
    return round(wire * 1.6 + outer * 0.05, 1)


def spring_data(supplier, series, outer):
    """The six values of SpringData.txt of an outer diameter."""
    for o, inner, wire in SPRING_DIAMETERS[supplier]:
        if o == outer:
            factor = SPRING_SERIES[supplier][series][4]
            return [outer, inner, spring_pitch(outer, wire), wire, hole_diameter(outer), round(factor * outer * outer)]
    raise KeyError((supplier, series, outer))


def hole_diameter(outer):
    return outer + (1 if outer < 20 else 2)
