"""The meanings of the dimension symbols the locating ring and sprue bushing dialogs read and
write, by template file, in the words of the add-in's table of them (addin/components/sprue_symbols.h);
write_models names them on each model of that file, and the add-in's tests hold the two alike."""


SPRUE_SYMBOLS = {
    "locating_ring.prt": [
        ("d0", "horn switch"),
        ("d1", "second switch"),
        ("d2", "third switch"),
        ("d5", "diameter"),
        ("d6", "bore"),
        ("d7", "thickness"),
        ("d8", "T1"),
        ("d10", "horn depth"),
        ("d12", "chamfer"),
        ("d16", "outer diameter"),
        ("d20", "inner diameter"),
        ("d26", "pitch radius"),
        ("d28", "screw size"),
        ("p37", "screw count"),
    ],
    "screw_loc.prt": [
        ("d1", "size"),
        ("d3", "length"),
    ],
    "sprue_bush.prt": [
        ("d0", "type code"),
        ("d1", "no anti-rotation pin"),
        ("d3", "β"),
        ("d4", "φd"),
        ("d5", "φD"),
        ("d6", "L"),
        ("d7", "H"),
        ("d8", "T"),
        ("d9", "SR"),
        ("d10", "E"),
        ("d12", "φd1"),
        ("d13", "A / 2"),
        ("d16", "φD1"),
        ("d17", "H1"),
        ("d23", "φP / 2"),
        ("d25", "screw size M"),
        ("p34", "screw count n"),
        ("d47", "F"),
        ("d53", "R"),
    ],
    "screw_sprue.prt": [
        ("d1", "size"),
    ],
}
