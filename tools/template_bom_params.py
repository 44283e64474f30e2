"""What a template library writes on each of its part templates for the bill of materials:
the part's name in Chinese and English (PART_NAME, NAME_EN), its material (MATERIAL) and the
material's density (the host's mass properties then give kilograms), its supplier (SUPPLIER)
where a supplier's catalogue gives the part, and BUY "no" for what is no part of the mold to
make or buy (the workpiece, the injection machine, the product's reference model, quilts,
curves, stand-ins), so that the bill of materials leaves it out; the other parts carry BUY
empty (the designer sets "mb" where the mold base is bought whole). The standard parts whose
size no command writes work it out by a default relation from their dimensions (ORD_NUMBER,
"D x L", "M6x40"), so that it follows every size a build gives them until the designer types
one.

One table per family of templates below; `apply` is the hook the model generators call on
every model they write (make_mold_templates.py's write_models, which make_user_library.py
uses too). A part whose role (its DESCRIPTION) no table names stops the generator: a new
template gets its row here. MOLD_TEMPLATES.md ("Bill of materials") says what the tables hold.

Python 3 standard library only.
"""

import os
import re

# (the part name shown and stored as PART_NAME, its English name with "_" for blanks)
PART_NAMES = [
    ("A板", "A_Plate"), ("B板", "B_Plate"), ("面板", "Top_Clamp_Plate"), ("底板", "Bottom_Clamp_Plate"),
    ("方铁", "Space_Block"), ("推板", "Ejector_Plate"), ("导柱", "Guide_Pin"), ("导套", "Guide_Bush"),
    ("隔热板", "Insulating_Plate"), ("吊环", "Eyebolt"),
    ("型腔", "Cavity_Insert"), ("型芯", "Core_Insert"), ("前模镶件", "Cavity_Sub_Insert"),
    ("后模镶件", "Core_Sub_Insert"), ("滑块", "Slider"), ("滑块镶件", "Slider_Insert"), ("斜顶", "Lifter"),
    ("斜顶镶件", "Lifter_Insert"), ("压块", "Wear_Plate"), ("锁紧块", "Locking_Block"), ("斜导柱", "Angular_Pin"),
    ("定位环", "Locating_Ring"), ("浇口套", "Sprue_Bushing"), ("顶针", "Ejector_Pin"), ("司筒", "Ejector_Sleeve"),
    ("扁顶针", "Flat_Ejector_Pin"), ("拉料杆", "Sprue_Puller"), ("锥度锁", "Taper_Lock"), ("弹簧", "Spring"),
    ("撑头", "Support_Pillar"), ("水嘴", "Water_Nipple"), ("堵头", "Plug"), ("螺丝", "Screw"),
]

# ---------------------------------------------------------------------------
# Materials and their densities in kilograms per cubic millimetre.
# ---------------------------------------------------------------------------

STEEL = 7.85e-06  # carbon, tool and bearing steels alike, as the bill of materials weighs steel
DENSITY = {
    # Mold steels of the plates and inserts, and the steels of the standard parts.
    "P20": STEEL, "718H": STEEL, "2738": STEEL, "NAK80": STEEL, "S136": STEEL, "S50C": STEEL, "S55C": STEEL,
    "45#": STEEL, "SKD61": STEEL, "SKD11": STEEL, "H13": STEEL, "SUJ2": STEEL, "SCM435": STEEL, "65Mn": STEEL,
    "50CrV": STEEL, "C15": STEEL, "20CrMnTi": STEEL, "40Cr": STEEL, "钢": STEEL,
    # Copper alloys: brass of the water nipples and plugs, the high-tensile brass (CuZn25Al5)
    # of the oilless wear parts.
    "黄铜": 8.5e-06, "高力黄铜": 8.0e-06,
    # Polyamide of the parting locks, the nitrile rubber of the O-rings, the glass-fibre
    # laminate of the insulating plate.
    "尼龙": 1.14e-06, "丁腈橡胶": 1.25e-06, "玻纤板": 1.9e-06,
}

# The heat treatment a part of each material has as it is made or delivered, which the drawings'
# title block and parts list show (a designer types another in the model's parameters):
# - the pre-hardened mold steels of the plates and inserts, as their makers deliver them: P20
#   (1.2311 of ISO 4957) at 28-32 HRC, 718H (1.2738) at 33-37, NAK80 at 37-43, 2738 (1.2738
#   of ISO 4957) as 718H;
# - the bearing steel of the guide pins, bushes and return pins hardened to 60 +-2 HRC
#   (ISO 8017 guide pillars, ISO 8018 guide bushes);
# - the hot-work steel of the ejector pins and sleeves (1.2344, SKD61) hardened and nitrided
#   (ISO 8694, ISO 8405: the surface 950 HV at least), that of the lifters and the sprue
#   bushing hardened and nitrided as well;
# - the cold-work steel of the wear parts (1.2379, SKD11) hardened to 58-62 HRC;
# - the socket head cap screws of property class 12.9 (ISO 4762, ISO 898-1: quenched and
#   tempered, 39-44 HRC); the spring steel of the springs (ISO 10243) hardened.
HEAT_TREATMENT = {
    "P20": "预硬 HRC28-32", "718H": "预硬 HRC33-37", "2738": "预硬 HRC33-37", "NAK80": "预硬 HRC37-43",
    "SUJ2": "淬火 HRC58-62", "SKD61": "淬火+氮化", "H13": "淬火+氮化", "SKD11": "淬火 HRC58-62",
    "SCM435": "调质 HRC39-44", "50CrV": "淬火回火",
}

# The supplier of the bought parts that no supplier's catalogue of the library names: the
# standard parts' maker of the sample mold base (LKM), who sells the mold base's guides,
# return pins and screws, springs and dowels with it; the parts list of a mold's drawing shows
# it for every bought part until the designer types another. (The ejectors' is the catalogue's
# the ejector command picks from, which it writes.)
STANDARD_SUPPLIER = "LKM"

# The grade of the inserts' steel until the designer names another: pre-hardened 1.2738 (718H),
# machined as delivered.
INSERT_STEEL = "718H"

# ---------------------------------------------------------------------------
# The families: each row a role (DESCRIPTION) or a template's own name, with
# (PART_NAME, MATERIAL, SUPPLIER); the English name comes from PART_NAMES (the BOM pick list)
# or ENGLISH below. A name of None leaves the part unnamed; BUY "no" is REFERENCE's.
# ---------------------------------------------------------------------------

# The mold base's plates (their MATERIAL is the customer's, written with the plate).
PLATES = {
    "a_plate": "A板", "b_plate": "B板", "top_plate": "面板", "bottom_plate": "底板", "space_block_l": "方铁",
    "space_block_r": "方铁", "erp": "面针板", "ep": "底针板", "support_plate": "托板", "stripper_plate": "推板",
    "runner_str_plate": "水口板", "cushion_plate": "垫板", "hot_runner_plt1": "热流道板", "pallet_plate": "垫块板",
}

# The standard parts of the mold base and the parts the templates of the mold bring.
STANDARD_PARTS = {
    "Guide_Pin": ("导柱", "SUJ2", STANDARD_SUPPLIER), "Guide_Bush": ("导套", "SUJ2", STANDARD_SUPPLIER), "Return_Pin": ("回针", "SUJ2", STANDARD_SUPPLIER),
    "Support_Pin": ("水口边", "SUJ2", STANDARD_SUPPLIER), "Support_Pin_Bushing": ("水口边导套", "SUJ2", STANDARD_SUPPLIER),
    "Support_Pin_Collar": ("水口边介子", "S50C", STANDARD_SUPPLIER), "Puller_Bolt": ("拉杆", "SCM435", STANDARD_SUPPLIER),
    "Centre_Sleeve": ("定位套", "SUJ2", STANDARD_SUPPLIER), "Ejector_Guide_Pin": ("中托边", "SUJ2", STANDARD_SUPPLIER),
    "Ejector_Guide_Bush": ("中托司", "SUJ2", STANDARD_SUPPLIER), "Screw": ("螺丝", "SCM435", STANDARD_SUPPLIER),
    "Locating_Ring": ("定位环", "S50C", STANDARD_SUPPLIER), "Sprue_Bush": ("浇口套", "SKD61", STANDARD_SUPPLIER),
    "Insulated_Plate": ("隔热板", "玻纤板", STANDARD_SUPPLIER), "Eyebolt": ("吊环", "C15", STANDARD_SUPPLIER), "Stop_Pin": ("垃圾钉", "S50C", STANDARD_SUPPLIER),
    "Limit_Pin": ("限位钉", "S50C", STANDARD_SUPPLIER), "Return_Spring": ("弹簧", "50CrV", STANDARD_SUPPLIER),
    "Spring_Guide_Pin": ("弹簧导杆", "S50C", STANDARD_SUPPLIER), "Safety_Strap": ("锁模片", "45#", STANDARD_SUPPLIER),
    "Dowel_Pin": ("定位销", "SUJ2", STANDARD_SUPPLIER),
}

# The inserts of a mold, its parting pieces and the example inserts: steel, INSERT_STEEL until
# the designer names its grade.
INSERTS = {
    "Cavity_Insert": ("型腔", INSERT_STEEL, ""), "Core_Insert": ("型芯", INSERT_STEEL, ""),
    "Slider_Insert": ("滑块镶件", INSERT_STEEL, ""), "Lifter_Insert": ("斜顶镶件", INSERT_STEEL, ""),
    "pl_cav_insert": ("型腔", INSERT_STEEL, ""), "pl_core_insert": ("型芯", INSERT_STEEL, ""),
    "pl_slider": ("滑块镶件", INSERT_STEEL, ""), "pl_lifter": ("斜顶镶件", INSERT_STEEL, ""),
}

# The slider and its accessories, the lifters, the ejectors.
SLIDER_LIFTER_EJECTOR = {
    "Slider_Body": ("滑块", "P20", ""), "Lock_Block": ("锁紧块", "S50C", ""), "AGP_Pin": ("斜导柱", "SUJ2", STANDARD_SUPPLIER),
    "AGP_Holder": ("斜导柱固定块", "S50C", ""), "Guide_Rail": ("压条", "S50C", ""),
    "Wear Plate": ("耐磨块", "SKD11", ""), "SAP": ("调整块", "S50C", ""), "Center_Rail": ("中间导轨", "S50C", ""),
    "Balance_Plate": ("平衡块", "S50C", ""),
    "Lifter_Body": ("斜顶", "SKD61", ""), "Lifter_Guide_Block": ("斜顶导向块", "SKD11", ""),
    "Lifter_T_Block": ("斜顶座", "S50C", ""), "Lifter_Slide_Block": ("斜顶滑座", "S50C", ""),
    "Lifter_Pin": ("斜顶销", "SKD61", "DME"), "VF_Slide_Base": ("斜顶滑座", "", "DME"),
    "VF_Guide_Bush": ("斜顶导套", "", "DME"), "VF_Guide_Rod": ("斜顶导杆", "", "DME"),
    "VF_Holder_Bushing": ("斜顶衬套", "", "DME"), "VF_Pin": ("斜顶销", "", "DME"),
    "VF_Guide_Plate": ("斜顶导板", "", "DME"), "VF_Joint_Housing": ("斜顶万向座", "", "DME"),
    "ejpin": ("顶针", "SKD61", ""), "ShoulderEJP": ("有托顶针", "SKD61", ""), "FlatEJP": ("扁顶针", "SKD61", ""),
    "Sleeve": ("司筒", "SKD61", ""), "Sleeve_Core_Pin": ("司筒针", "SKD61", ""),
}

# The standard components, the screws of the commands, the waterline fittings and the user
# library's samples.
COMPONENTS = {
    "Latch_Housing": ("开闭器座", "", "HASCO"), "Latch_Bar": ("开闭器拉条", "", "HASCO"),
    "Latch_Block": ("开闭器块", "", "HASCO"), "Housing_Cover": ("开闭器盖", "", "HASCO"),
    "Slide_Latch": ("开闭器滑块", "", "HASCO"),
    "Hydro_Cylinder": ("油缸", "", STANDARD_SUPPLIER), "Cylinder_Gear": ("齿轮", "40Cr", ""), "Conic_Gear": ("锥齿轮", "40Cr", ""),
    "Support_Pillar": ("撑头", "S50C", STANDARD_SUPPLIER), "Parting_Lock": ("尼龙扣", "尼龙", STANDARD_SUPPLIER), "Wedge": ("楔紧块", "S50C", ""),
    "Runner_Lock_Pin": ("拉料杆", "SKD61", STANDARD_SUPPLIER), "Interlock": ("锥度锁", "SKD11", STANDARD_SUPPLIER),
    "Spring": ("弹簧", "50CrV", STANDARD_SUPPLIER), "Flat_Screw": ("沉头螺丝", "SCM435", STANDARD_SUPPLIER), "Set_Screw": ("无头螺丝", "SCM435", STANDARD_SUPPLIER),
    "Spring_Washer": ("弹簧垫圈", "65Mn", STANDARD_SUPPLIER),
    "Nipple": ("水嘴", "黄铜", None), "Plug": ("堵头", "黄铜", None), "O_Ring": ("密封圈", "丁腈橡胶", None),
    "LibEjector": ("顶针", "SKD61", STANDARD_SUPPLIER), "LibPin": ("台阶销", "SUJ2", STANDARD_SUPPLIER), "LibBush": ("导套", "SUJ2", STANDARD_SUPPLIER),
}
# The halves of the oilless side lock: the wear half is of the oilless bronze.
OILLESS = {"oilless_side_lock_f": ("锥度锁", "高力黄铜", STANDARD_SUPPLIER)}

# What is no part of the mold to make or buy: BUY "no".
REFERENCE = {
    "InjectorMachine": "注塑机", "Workpiece": "毛坯", "Reference_Model": "产品", "Parting_Line": "分型线",
    "Cooling_Curve": "冷却水路", "Cut_Quilt": "切除面组", "SAP_Seat": "调整块座",
}

# English names of the Chinese names the pick list does not give ("_" for a blank, as there).
ENGLISH = {
    "面针板": "Ejector_Retainer_Plate", "底针板": "Ejector_Plate", "托板": "Support_Plate",
    "推板": "Stripper_Plate", "水口板": "Runner_Stripper_Plate", "垫板": "Cushion_Plate",
    "热流道板": "Hot_Runner_Plate", "垫块板": "Pallet_Plate", "回针": "Return_Pin", "水口边": "Support_Pin",
    "水口边导套": "Support_Pin_Bushing", "水口边介子": "Support_Pin_Collar", "拉杆": "Puller_Bolt",
    "定位套": "Centre_Sleeve", "中托边": "Ejector_Guide_Pin", "中托司": "Ejector_Guide_Bush",
    "垃圾钉": "Stop_Pin", "限位钉": "Limit_Pin", "弹簧导杆": "Spring_Guide_Rod", "锁模片": "Safety_Strap",
    "定位销": "Dowel_Pin", "斜导柱固定块": "Angular_Pin_Holder", "压条": "Guide_Rail", "耐磨块": "Wear_Plate",
    "调整块": "Adjustment_Plate", "中间导轨": "Center_Rail", "平衡块": "Balance_Plate",
    "斜顶导向块": "Lifter_Guide_Block", "斜顶座": "Lifter_T_Block", "斜顶滑座": "Lifter_Slide_Block",
    "斜顶销": "Lifter_Pin", "斜顶导套": "Lifter_Guide_Bush", "斜顶导杆": "Lifter_Guide_Rod",
    "斜顶衬套": "Lifter_Holder_Bushing", "斜顶导板": "Lifter_Guide_Plate", "斜顶万向座": "Lifter_Joint_Housing",
    "有托顶针": "Shoulder_Ejector_Pin", "司筒针": "Ejector_Sleeve_Core_Pin", "开闭器座": "Latch_Housing",
    "开闭器拉条": "Latch_Bar", "开闭器块": "Latch_Block", "开闭器盖": "Latch_Cover", "开闭器滑块": "Slide_Latch",
    "油缸": "Hydraulic_Cylinder", "齿轮": "Spur_Gear", "锥齿轮": "Bevel_Gear", "尼龙扣": "Parting_Lock",
    "楔紧块": "Wedge", "沉头螺丝": "Countersunk_Screw", "无头螺丝": "Set_Screw", "弹簧垫圈": "Spring_Washer",
    "密封圈": "O-Ring", "台阶销": "Shoulder_Pin", "注塑机": "Injection_Machine", "毛坯": "Workpiece",
    "产品": "Product", "分型线": "Parting_Line", "冷却水路": "Cooling_Line", "切除面组": "Cut_Quilt",
    "调整块座": "Adjustment_Plate_Seat",
}

# ---------------------------------------------------------------------------
# Sizes by relation: a template's name and how its ORD_NUMBER reads from its dimensions, as
# (prefix, [expressions]) joined by "x" ("M" and [d2, d3] give "M6x40"), or a choice
# {"if": condition, "then": size, "else": size}. Only templates whose size no command writes:
# the parts the commands size write their own ORD_NUMBER.
# ---------------------------------------------------------------------------

# The mold base's guide pins and bushes: one template serves both roles, its d0 says which.
GUIDES = ("guide_pin01", "guide_pin02", "guide_bush01", "guide_bush02")
GUIDE_NAME = {"if": "d0 == 0", "then": "导柱", "else": "导套"}
GUIDE_SIZE = {"if": "d0 == 0", "then": ("", ["d13", "d8 + d14"]), "else": ("", ["d13", "d8"])}
CAP_SCREW = ("M", ["d2", "d3"])
SIZES = {
    **{name: GUIDE_SIZE for name in GUIDES},
    "guide_pin_hr": ("", ["d7", "d8"]), "guide_bush_hr": ("", ["d2", "d4"]),
    "gp_str_bushing": ("", ["d1", "d2"]), "gp_str_bushing02": ("", ["d1", "d2"]),
    "return_pin1": ("", ["d3", "d4"]), "return_pin2": ("", ["d3", "d4"]),
    "support_pin": ("", ["d3", "d4"]), "sp_bushing": ("", ["d2", "d3"]), "sp_str_bushing": ("", ["d1", "d2"]),
    "sp_bushing1": ("", ["d2", "d3"]), "sp_bushing1_02": ("", ["d2", "d3"]),
    "pullerbolt_a": ("", ["d2", "d3"]), "pullerbolt_b": ("", ["d1", "d2"]),
    "center_sleeve1": ("", ["d1", "d2"]), "center_sleeve2": ("", ["d1", "d2"]),
    "egp": ("", ["d9", "d7 + d10"]), "egp_bush": ("", ["d1", "d3 + d4"]),
    "screw_cv": CAP_SCREW, "screw_sb": CAP_SCREW, "screw_ep": CAP_SCREW, "screw_rp": CAP_SCREW,
    "screw_rp1": CAP_SCREW, "screw_cr": CAP_SCREW,
    "screw_loc": ("M", ["d1", "d3"]), "screw_sprue": ("M", ["d1", "d2"]),
    "screw_smp": ("M", ["d3", "d2"]),
    "locating_ring": ("", ["d5", "d7"]), "sprue_bush": ("", ["d4", "d6"]), "stop_pin": ("", ["d0", "d1"]),
    "limited_pin": ("", ["d0", "d10"]), "spring_gp": ("", ["d0", "d1"]), "dowel_pin5x12": ("", ["d0", "d1"]),
    "screw_limpin": ("M", ["d0", "d2"]), "dowelpin_grl": ("", ["d0", "d1"]), "dowelpin_grr": ("", ["d0", "d1"]),
    # A spring washer (DIN 127 B) by the screw it is for: "M10".
    "spring_washer": ("M", ["d1"]),
    "eyeblot_cv": ("M", ["d0"]), "eyeblot_cr": ("M", ["d0"]),
    "sp_pillar": ("", ["d0", "d1"]), "parting_lock": ("", ["d0", "d2"]),
    # The slider and its members, as their drawings give them: blocks along the slide x across
    # it x high, the angular pin across x its whole length (d4 above its TOP, 25 below).
    "slider_typ_a": ("", ["d3", "d2", "d4"]), "lockblock": ("", ["d3", "d4", "d5"]),
    "guiderail_l": ("", ["d3", "d2", "d4"]), "guiderail_r": ("", ["d3", "d2", "d4"]),
    "agp_pin": ("", ["Dia", "d4 + 25"]), "agp_holder": ("", ["d3", "d2", "d4"]),
    # The plates and straps the mold's templates bring: width x length x thickness (the strap
    # across the parting line, its thickness the template's own).
    "insulated_plt": ("", ["d2", "d4", "d0"]), "safety_strap": ("", ["d0", "d1", "10"]),
    # The O-ring by its inner diameter and cord, as the cooling command sizes it.
    "_o_ring": ("", ["d3", "d2"]),
    # The slider's accessories and the balance plate: length x width x thickness.
    "sap": ("", ["d4", "d3", "d1"]), "wear_plate": ("", ["d4", "d3", "d1"]), "center_rail": ("", ["d3", "d0", "d1"]),
    "balance_plate": ("", ["d0", "d1", "d2"]),
    # The lifters' bodies (across x through x long) and their blocks (length x width x height).
    "lifter_a": ("", ["d2", "d1", "d30"]), "lifter_b": ("", ["d2", "d1", "d30"]),
    "lifter_gb_1": ("", ["d2", "d3", "d1"]), "lifter_gb_2": ("", ["d30", "d3", "d0"]),
    "lifter_sl_block": ("", ["d0", "d2", "d1"]), "lifter_t_block": ("", ["d1", "d0", "d2"]),
    # The latch lock's cover and dowel pins, and its bars, blocks and slide latch: long x across x
    # high (out of the mold's side face), as the latch's outline stands on them.
    "housing_cover": ("", ["d0", "d1", "d2"]), "dowelpin_d1": ("", ["d0", "d1"]), "dowelpin_d2": ("", ["d0", "d1"]),
    "latch01": ("", ["d5", "d6", "d11"]), "latch02": ("", ["d9", "d10", "d25"]),
    "latch_block01": ("", ["d0", "d1", "d2"]), "latch_block02": ("", ["d0", "d1", "d2"]),
    "slide_latch": ("", ["d0", "d1", "d2"]),
    # The support pin's collar by the pin it takes (its bore) and its thickness.
    "sp_collar": ("", ["d2", "d5"]),
    # The gears by their module and number of teeth.
    "cylinder_gear": ("M", ["M", "Z"]), "conic_gear": ("M", ["M", "Z"]),
    # The VectorForm lifters' own parts that their dialogs size without an order number (the
    # guide bush carries the set's size, the screws theirs): the pins and the guide rod across x
    # long, the bodies across x through x long, the blocks and plates long x wide x high.
    "vf_pin01": ("", ["d0", "d1"]), "vf_pin02": ("", ["d0", "d1"]), "vf_pin03": ("", ["d0", "d1"]),
    "vf_pin04": ("", ["d0", "d1"]), "vf_pin05": ("", ["d0", "d1"]), "vf_guide_rod": ("", ["d0", "d1"]),
    "vfus_pin": ("", ["d0", "d1"]),
    "lifter_vf_js": ("", ["d1", "d2", "d6"]), "lifter_vf_ss": ("", ["d1", "d2", "d10"]),
    "vf_holder_bushing": ("", ["d0", "d1", "d2"]), "joint_slide_base": ("", ["d0", "d1", "d2"]),
    "vf_slide_base": ("", ["d0", "d1", "d2"]), "universal_slide_base": ("", ["d0", "d1", "d2"]),
    "vfjs_guide_plate": ("", ["d0", "d1", "d2"]), "vfss_guide_plate": ("", ["d0", "d1", "d2"]),
    "vfus_guide_plate": ("", ["d0", "d1", "d2"]), "vfus_jiont_housing": ("", ["d0", "d1", "d2"]),
}
# The plates: width x length x thickness, from the rows that size their bodies.
PLATE_SIZES = {
    "a_plate": ["d14", "d11", "d13"], "runner_str_plate": ["d14", "d11", "d13"],
    "cushion_plate": ["d14", "d11", "d13"], "hot_runner_plt1": ["d14", "d11", "d13"],
    "top_plate": ["d14 + d15", "d16 + d11", "d13"], "b_plate": ["d16", "d13", "d15"],
    "support_plate": ["d16", "d13", "d15"], "pallet_plate": ["d16", "d13", "d15"],
    "stripper_plate": ["d16", "d13", "d15"], "erp": ["d14 + d15", "d16 + d11", "d13"],
    "ep": ["d14 + d15", "d16 + d11", "d13"], "bottom_plate": ["d14 + d15", "d16 + d11", "d13"],
    "space_block_r": ["d13 - d14", "d15 + d10", "d12"], "space_block_l": ["d13 - d14", "d15 + d10", "d12"],
}
SIZES.update({name: ("", rows) for name, rows in PLATE_SIZES.items()})

FAMILIES = [STANDARD_PARTS, INSERTS, SLIDER_LIFTER_EJECTOR, COMPONENTS]
ROLES_PER_NAME = [OILLESS]


def english(chinese):
    """The English name of a Chinese part name, with blanks, as the BOM dialogs store it."""
    listed = dict(PART_NAMES)
    name = listed.get(chinese) or ENGLISH.get(chinese)
    assert name, "no English name for %s: add it to ENGLISH in template_bom_params.py" % chinese
    return name.replace("_", " ")


def pick_list_names():
    """The part names the templates use that the BOM pick list does not list yet, each once,
    in the order the tables give them (but the reference bodies', which are no parts to list):
    make_bom_catalogue.py appends them to its list."""
    listed = {cn for cn, _ in PART_NAMES}
    names = list(PLATES.values())
    for table in FAMILIES + ROLES_PER_NAME:
        names += [row[0] for row in table.values()]
    out = []
    for cn in names:
        if cn and cn not in listed and cn not in out:
            out.append(cn)
    return [(cn, ENGLISH[cn]) for cn in out]


def size_text(rule):
    """A size's relation expression."""
    if isinstance(rule, dict):
        return "if(%s, %s, %s)" % (rule["if"], size_text(rule["then"]), size_text(rule["else"]))
    prefix, parts = rule
    text = ' + "x" + '.join("str(%s)" % p for p in parts)
    return ('"%s" + ' % prefix if prefix else "") + text


def worked(expression, values):
    """An expression of the model's dimensions worked out with the template's values."""
    return eval(expression, {"__builtins__": {}}, dict(values))  # noqa: S307 (our own tables)


def short(number):
    """A number as the host's str() writes it: three decimals at most, no trailing zeros."""
    text = "%.3f" % (0.0 if abs(number) < 0.0005 else number)
    return text.rstrip("0").rstrip(".")


def size_value(rule, values):
    if isinstance(rule, dict):
        return size_value(rule["then"] if worked(rule["if"], values) else rule["else"], values)
    prefix, parts = rule
    return prefix + "x".join(short(worked(p, values)) for p in parts)


def heat_treatment_text():
    """The relation expression of a part's heat treatment from its MATERIAL (HEAT_TREATMENT)."""
    text = '""'
    for material, treatment in reversed(list(HEAT_TREATMENT.items())):
        text = 'if(MATERIAL == "%s", "%s", %s)' % (material, treatment, text)
    return text


def choice_text(rule):
    return 'if(%s, "%s", "%s")' % (rule["if"], rule["then"], rule["else"])


def description_of(m):
    return next((p["value"] for p in m.parameters if p["name"] == "DESCRIPTION"), None)


def role_of(m):
    """The family row of a part: (PART_NAME or a choice, MATERIAL, SUPPLIER, BUY)."""
    name = m.name.lower()
    description = description_of(m)
    for table in ROLES_PER_NAME:
        if name in table:
            return table[name] + ("",)
    if name in PLATES:
        return PLATES[name], None, "", ""
    if description in REFERENCE:
        return REFERENCE[description], "", "", "no"
    if name in INSERTS:
        return INSERTS[name] + ("",)
    for table in FAMILIES:
        if description in table:
            row = table[description]
            if name in GUIDES:
                return (GUIDE_NAME,) + row[1:] + ("",)
            return row + ("",)
    raise AssertionError("%s (%s) has no row in template_bom_params.py: give its family its name, material and "
                         "supplier" % (m.name, description))


def folder_supplier(folder):
    """The supplier a catalogue folder names: the waterline fittings stand in
    Cooling_comp/<kind>/<supplier>/..."""
    parts = os.path.normpath(folder).split(os.sep)
    if "Cooling_comp" in parts:
        at = parts.index("Cooling_comp")
        if len(parts) > at + 2:
            return parts[at + 2]
    return ""


def apply(m, folder):
    """Writes the bill of materials' values on a part template `m` written into `folder`:
    those its template already carries keep their values where they have one."""
    if m.type != "part":
        return
    part_name, material, supplier, buy = role_of(m)
    if supplier is None:
        supplier = folder_supplier(folder)
    have = {p["name"]: p for p in m.parameters}
    values = {d["symbol"]: d["value"] for d in m.dimensions}
    # A size may read the part's numbers that are parameters (a gear's module and teeth).
    for p in m.parameters:
        if p["type"] in ("real", "integer"):
            values.setdefault(p["name"], p["value"])

    def put(name, value):
        if name not in have:
            m.param(name, value)
            have[name] = m.parameters[-1]
        elif have[name]["type"] == "string" and not have[name]["value"]:
            have[name]["value"] = value

    if isinstance(part_name, dict):
        put("PART_NAME", part_name["then"] if worked(part_name["if"], values) else part_name["else"])
        put("NAME_EN", english(have["PART_NAME"]["value"]))
        in_english = {"if": part_name["if"], "then": english(part_name["then"]), "else": english(part_name["else"])}
        m.relations += ["DEFAULT PART_NAME = " + choice_text(part_name), "DEFAULT NAME_EN = " + choice_text(in_english)]
    else:
        put("PART_NAME", part_name)
        put("NAME_EN", english(part_name))
    if material is not None:
        put("MATERIAL", material)
    material = have["MATERIAL"]["value"] if "MATERIAL" in have else ""
    if buy != "no":
        put("HEAT_TREATMENT", HEAT_TREATMENT.get(material, ""))
        if "MATERIAL" in have:
            # A default: the heat treatment follows the material the build or the designer
            # writes until the designer types one.
            m.relations.append("DEFAULT HEAT_TREATMENT = " + heat_treatment_text())
    put("SUPPLIER", supplier)
    put("BUY", buy)
    if m.name.lower() in SIZES:
        rule = SIZES[m.name.lower()]
        text = size_text(rule)
        used = set(re.findall(r"\bd\d+\b", text))
        assert used <= set(values), "%s: its size reads %s, which it does not have" % (m.name, used - set(values))
        put("ORD_NUMBER", "")
        have["ORD_NUMBER"]["value"] = size_value(rule, values)
        # A default: the size follows the part until the designer types one (in the BOM list).
        m.relations.append("DEFAULT ORD_NUMBER = " + text)
    elif (m.name.lower() in INSERTS or description_of(m) in INSERTS) and not m.dimensions and m.box:
        # An insert of a fixed outline (an example's, no dimension to drive it): ordered as the
        # block it is cut from, its outline's extents.
        lo, hi = m.box["min"], m.box["max"]
        put("ORD_NUMBER", "x".join(short(hi[k] - lo[k]) for k in range(3)))
    if m.mass is None and buy != "no":
        assert not material or material in DENSITY, "%s: no density for its material %s" % (m.name, material)
        m.mass = {"density": DENSITY.get(material, STEEL)}
