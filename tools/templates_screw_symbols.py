"""The meanings of the screw templates' dimension symbols the screw placements write, by template
file, in the words of the add-in's table of them (addin/placement/screw_symbols.h); write_models
names them on each model of that file, and the add-in's tests hold the two alike."""


SCREW_SYMBOLS = {
    "screw.prt": [
        ("d0", "head height"),
        ("d2", "diameter"),
        ("d3", "length"),
        ("d4", "head diameter"),
        ("d5", "socket size"),
        ("d6", "nominal diameter"),
        ("d17", "socket depth"),
    ],
    "flat_screw.prt": [
        ("d0", "diameter"),
        ("d1", "length"),
        ("d2", "head height"),
        ("d3", "nominal diameter"),
        ("d4", "head diameter"),
        ("d5", "socket size"),
        ("d9", "socket depth"),
    ],
}
