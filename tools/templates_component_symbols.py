"""The meanings of the dimension symbols the mold check reads of the return springs, their guide rod,
the limit pin, the support pillar and the wedge, by template file, in the words of the add-in's table of
them (addin/components/component_symbols.h); write_models names them on each model of that file, and
the add-in's tests hold the two alike."""


COMPONENT_SYMBOLS = {
    "spring_rt1.prt": [
        ("d0", "free length"),
        ("d1", "preload"),
        ("d2", "outer diameter"),
        ("d3", "wire height"),
        ("d4", "wire width"),
        ("d5", "hole diameter"),
    ],
    "spring_rt2.prt": [
        ("d0", "free length"),
        ("d1", "preload"),
        ("d2", "outer diameter"),
        ("d3", "wire height"),
        ("d4", "wire width"),
        ("d5", "hole diameter"),
    ],
    "spring_gp.prt": [
        ("d3", "thread length"),
    ],
    "limited_pin.prt": [
        ("d10", "length"),
    ],
    "sp_pillar.prt": [
        ("d1", "length"),
        ("d7", "threaded hole depth"),
        ("d8", "thread size"),
    ],
    "wedge.prt": [
        ("d3", "length"),
    ],
}
