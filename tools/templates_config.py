"""The two configuration files of the installation folder's text/: the configured model names
(model_name_config.txt) and the add-in's options (Tarnis_config.txt).
"""



# ---------------------------------------------------------------------------
# The two configuration files.
# ---------------------------------------------------------------------------

# Line N: the configured model name of entry N, two blanks, what it is.
MODEL_NAMES = [
    ("a_plate", "A plate"),
    ("top_plate", "Top clamp plate"),
    ("runner_str_plate", "Runner stripper plate"),
    ("hr_spacer_plate", "Runner stripper plate of a hot-runner mold"),
    ("b_plate", "B plate"),
    ("support_plate", "Support plate"),
    ("stripper_plate", "Stripper plate"),
    ("erp", "Ejector retainer plate"),
    ("ep", "Ejector plate"),
    ("space_block_l", "Left space block"),
    ("space_block_r", "Right space block"),
    ("bottom_plate", "Bottom clamp plate"),
    ("cushion_plate", "Cushion plate"),
    ("hot_runner_plate", "Hot-runner plate"),
    ("pallet_plate", "Pallet plate"),
    ("slider", "Slider body"),
    ("lockblock", "Locking block"),
    ("agp_pin", "Angular pin"),
    ("agp_holder", "Angular pin holder"),
    ("guiderail", "Guide rail"),
    ("center_rail", "Center rail"),
    ("wear_plate", "Wear plate"),
    ("sap", "Adjustment plate"),
    ("wedge", "Wedge"),
    ("balance_plate", "Balance plate"),
    ("Lifter", "Lifter"),
    ("lifter_gb", "Lifter guide block"),
    ("lifter_tb", "Lifter T-block"),
    ("lifter_slb", "Lifter slide block"),
]

# Line N: a label without blanks, one blank, the value.
OPTIONS = [
    ("MOLD_NO_SIGN", "YES"),
    ("PLATE_NO_SIGN", "YES"),
    ("DATUM_SIGN", "YES"),
    ("PRY_SLOT", "YES"),
    ("PLATE_CHAMFER", "YES"),
    ("PLATE_CONFIG_DIM", "20"),
    ("PULLER_BOLT_A_EXTENDED", "NO"),
    ("PULLER_BOLT_A_EXTENSION", "3"),
    ("PULLER_BOLT_B_EXTENDED", "NO"),
    ("PULLER_BOLT_B_EXTENSION", "3"),
    ("RESERVED", "NO"),
    ("PLATE_DRAWINGS", "NO"),
    ("MOLDBASE_DRAWING", "YES"),
    ("ASSEMBLY_DRAWING", "YES"),
]
