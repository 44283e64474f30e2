#!/usr/bin/env python3
"""Write the mold-base catalogue of the installation folder.

Usage: make_moldbase_catalogue.py [INSTALL_FOLDER]
The default folder is install/ next to this tools/ folder.

Python 3 standard library only. Writes, below the installation folder:
  moldbase/moldbase_info/            the catalogue of the suppliers HASCO and LKM: for each
                                     of the four gate types the width and length series and
                                     the component parameter file of every standard size; guide
                                     pins and bushes, return pins, ejector guide pins, support
                                     pins with their diameter and length series; the plate
                                     thickness files; the centre sleeves (HASCO only, the one
                                     centre-sleeve catalogue); the plate material lists; the
                                     supplier lists moldbase_supplier.txt (every supplier) and
                                     moldbase_supplier1.txt (those whose guide components the
                                     pin-point types take: LKM);
                                     moldbase_info.txt, the default mold base of a new project
  moldbase/注塑机/                    injection machines of two suppliers (4000-byte files)
  moldbase/UserDFMoldBase/示例/       two saved mold bases: the default (LKM_CI2530) and the same
                                     as a hot runner with its guide pins (LKM_HCI2530)
  component_info/shoulder_bolt/      shoulder (puller) bolts of two suppliers
  component_info/eyebolt/            the eyebolt diameters (eyeblotDiaSeries.txt) and the sizes of
                                     each ("eyeblot" + the bare diameter + "Data.txt", the
                                     system's own spelling), read by the mold-base build
  component_info/support_pillar/     the support pillars, one file per diameter

The template models that carry the record as parameters (moldbase.asm, injector_machine.prt)
are written by make_mold_templates.py, which reads the record's field table from here.

The names and descriptions of the 335 record fields are read from the add-in's own table,
addin/moldbase/record/moldbase_fields.h, so that they are written in one place only.
The generated folders are written anew: files the tables no longer name are removed.
Text files are UTF-8 with CR LF line ends, as the system writes them.
"""

import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
from catalogue_io import clean, num, write_bytes, write_lines, write_series, write_values, written  # noqa: E402
# The cap screws' stocked lengths, as component_info\screw lists them (make_screw_catalogue.py).
from screws import SCREW_LENGTHS  # noqa: E402
import springs  # noqa: E402
# Where the templates tap the safety strap's screw into the A and B plates' ends.
from templates_plates import STRAP_SCREW, strap_x  # noqa: E402
FIELDS_HEADER = os.path.join(ROOT, "addin", "moldbase", "record", "moldbase_fields.h")

GATE_TYPES = ["大水口", "细水口", "简化型细水口", "热流道"]


class Supplier:
    """One supplier's catalogue: the gate types it offers, its standard sizes, the components
    and plates of each standard width, and its own series of pins, bushes and plates.

    sizes[width]: the diameters of the components of the standard width: guide pin gp,
    return pin rp, ejector guide pin egp, plate screws scr, space-block screws sbs,
    ejector-plate screws eps, support pin sp, eyebolts eye1-eye3, pry slot pry_w x pry_d.
    plates[width]: the default plate thicknesses (PLATE_COLUMNS); a long mold base (length
    at least long_base above the width) takes space blocks 10 mm higher.
    The edge distances of the components are not tabled: component_layout works them out
    from the component sizes, so that no counterbore breaks through a plate edge or into
    another (the catalogue walk of the tests checks what the dialog makes of them).
    """

    def __init__(self, name, pin_point_guides, lengths, sizes, plates, guide_pins, return_pins, egps, support_pins,
                 bush_head_extra, guide_wall, gy_extra, plate_series, block_series, long_base):
        self.name = name
        # Whether the definition dialog offers the supplier's guide components for the
        # pin-point gates (its type list has no pin-point type with HASCO guide components).
        # Its plates serve every gate type either way.
        self.pin_point_guides = pin_point_guides
        self.lengths = lengths
        self.widths = sorted(lengths)
        self.sizes = sizes
        self.plates = plates
        self.guide_pins = guide_pins      # diameter: (bush wall, head thickness)
        self.return_pins = return_pins    # diameter: (head thickness, screw, tapped depth)
        self.egps = egps                  # diameter: (bush wall, head thickness)
        self.support_pins = support_pins  # diameter: (bush wall, head thickness)
        self.bush_head_extra = bush_head_extra  # bush head diameter = bush outer diameter + this
        self.guide_wall = guide_wall      # material between a guide bush head and the plate edge
        self.gy_extra = gy_extra          # the guide pins' Y edge distance exceeds the X one by this
        self.plate_series = plate_series  # A and B plate thicknesses
        self.block_series = block_series  # space block heights
        self.long_base = long_base


SIZE_COLUMNS = "gp rp egp scr sbs eps sp eye1 eye2 eye3 pry_w pry_d".split()
PLATE_COLUMNS = "erp ep bp tp tp_pp rsp sb sbw sbc str sp clamp".split()


def table(columns, rows):
    return {width: dict(zip(columns, values)) for width, values in rows.items()}


# LKM: sizes in fine steps up to 450 x 600, metric pins of 12 to 35, plates in 5 mm steps;
# its guide components serve every gate type.
LKM = Supplier(
    "LKM", True,
    lengths={150: [150, 180, 200, 230, 250, 270, 300], 180: [180, 200, 230, 250, 270, 300, 350],
             200: [200, 230, 250, 270, 300, 350, 400], 230: [230, 250, 270, 300, 350, 400],
             250: [250, 270, 300, 350, 400, 450], 270: [270, 300, 350, 400, 450],
             300: [300, 350, 400, 450, 500], 350: [350, 400, 450, 500, 550],
             400: [400, 450, 500, 550, 600], 450: [450, 500, 550, 600]},
    sizes=table(SIZE_COLUMNS, {
        150: (12, 10, 12, 8, 8, 6, 12, 12, 10, 8, 12, 4),
        180: (16, 12, 16, 8, 8, 6, 16, 12, 12, 8, 12, 4),
        200: (16, 12, 16, 10, 10, 8, 20, 16, 12, 10, 15, 5),
        230: (20, 15, 20, 10, 10, 8, 25, 16, 16, 10, 15, 5),
        250: (20, 15, 20, 12, 12, 8, 25, 16, 16, 10, 15, 5),
        270: (25, 15, 20, 12, 12, 8, 30, 20, 16, 12, 18, 6),
        300: (25, 20, 25, 12, 12, 10, 30, 20, 20, 12, 18, 6),
        350: (30, 20, 25, 14, 14, 10, 35, 20, 20, 12, 20, 6),
        400: (30, 20, 25, 16, 16, 10, 35, 24, 20, 16, 20, 8),
        450: (35, 20, 25, 16, 16, 12, 35, 24, 24, 16, 25, 8),
    }),
    plates=table(PLATE_COLUMNS, {
        150: (12, 15, 20, 20, 25, 70, 50, 29, 2, 20, 25, 25),
        180: (13, 15, 20, 20, 25, 70, 60, 34, 2, 20, 25, 25),
        200: (15, 20, 25, 25, 30, 70, 70, 38, 2, 25, 30, 25),
        230: (15, 20, 25, 25, 30, 75, 70, 45, 2, 25, 30, 25),
        250: (15, 20, 25, 25, 30, 75, 80, 47, 2, 25, 30, 25),
        270: (15, 20, 25, 25, 30, 80, 80, 53, 2, 25, 30, 25),
        300: (20, 25, 30, 30, 35, 80, 90, 58, 2, 30, 35, 30),
        350: (20, 25, 30, 30, 35, 90, 100, 63, 2, 30, 40, 30),
        400: (25, 30, 35, 35, 40, 90, 110, 73, 2, 35, 45, 35),
        450: (25, 30, 35, 35, 40, 100, 120, 83, 2, 35, 50, 35),
    }),
    guide_pins={12: (4, 5), 16: (4.5, 6), 20: (5, 6), 25: (5, 8), 30: (6, 8), 35: (6.5, 10)},
    return_pins={10: (5, 5, 12), 12: (5, 6, 15), 15: (6, 8, 18), 20: (8, 10, 22), 25: (10, 12, 25)},
    egps={12: (3, 5), 16: (4, 6), 20: (4, 6), 25: (5, 8), 30: (5, 10)},
    support_pins={12: (4, 6), 16: (5, 8), 20: (5, 8), 25: (6, 10), 30: (6, 10), 35: (7, 12)},
    bush_head_extra=5, guide_wall=4, gy_extra=1,
    plate_series=[20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 80, 90, 100, 110, 120, 130, 140, 150],
    block_series=[50, 60, 70, 80, 90, 100, 110, 120, 130],
    long_base=100)

# HASCO: coarser sizes, its own pin series (12 to 30), plates of HASCO's thickness steps
# (17, 22, 27, 36, 46 ...), wider bush heads and edge walls. Its plates serve every gate
# type; the pin-point types take LKM's guide components with them (the type list offers no
# pin-point type with HASCO's), yet the catalogue holds HASCO's pin-point component data as
# well, so that the record follows the size when the gate type changes with HASCO guides.
# HASCO's centre sleeves, as wide as the guide bushes, stand in the space blocks on the guide
# pins' axes: the 150-wide size takes the 12 pin, whose bush (19) and sleeve keep SLEEVE_WALL
# to the inner side of either plate supplier's blocks (29) while its bush head keeps WALL to
# the plates' edge; the 14 pin's sleeve (22) cannot do both there.
HASCO = Supplier(
    "HASCO", False,
    lengths={150: [150, 200, 250, 300], 200: [200, 250, 300, 350, 400], 250: [250, 300, 350, 400, 450],
             300: [300, 350, 400, 450, 500], 350: [350, 400, 450, 500, 550], 400: [400, 450, 500, 550, 600]},
    sizes=table(SIZE_COLUMNS, {
        150: (12, 10, 12, 8, 8, 6, 12, 12, 10, 8, 12, 4),
        200: (18, 12, 16, 10, 10, 8, 20, 16, 12, 10, 14, 5),
        250: (18, 12, 16, 12, 10, 8, 20, 16, 16, 10, 14, 5),
        300: (24, 16, 20, 12, 12, 10, 25, 20, 16, 12, 18, 6),
        350: (24, 16, 20, 16, 12, 10, 25, 20, 20, 12, 18, 6),
        400: (30, 20, 24, 16, 16, 10, 30, 24, 20, 16, 22, 8),
    }),
    plates=table(PLATE_COLUMNS, {
        150: (12, 17, 22, 22, 27, 76, 46, 29, 3, 17, 27, 23),
        200: (12, 17, 22, 22, 27, 76, 56, 38, 3, 22, 27, 23),
        250: (17, 22, 27, 27, 36, 76, 66, 47, 3, 22, 36, 28),
        300: (17, 22, 27, 27, 36, 96, 76, 56, 3, 27, 36, 28),
        350: (22, 27, 36, 36, 46, 96, 76, 66, 3, 27, 46, 33),
        400: (22, 27, 36, 36, 46, 96, 96, 76, 3, 36, 46, 33),
    }),
    guide_pins={12: (3.5, 5), 14: (4, 6), 18: (5, 6), 24: (6, 8), 30: (7, 10)},
    return_pins={10: (5, 5, 12), 12: (5, 6, 15), 16: (6, 8, 18), 20: (8, 10, 22), 25: (10, 12, 25)},
    egps={12: (3, 5), 16: (4, 6), 20: (4, 6), 24: (5, 8), 30: (6, 10)},
    support_pins={12: (4, 6), 16: (5, 8), 20: (5, 8), 25: (6, 10), 30: (6, 10)},
    bush_head_extra=6, guide_wall=5, gy_extra=0,
    plate_series=[17, 22, 27, 36, 46, 56, 66, 76, 96, 116, 136, 156],
    block_series=[46, 56, 66, 76, 96, 116],
    long_base=150)

SUPPLIERS = [HASCO, LKM]
HOT_RUNNER_GUIDE_PIN = 16  # the hot-runner guide pins' diameter of the default mold base
SHOULDER_BOLT_DIAMETERS = [10, 12, 16, 20, 25]
SHOULDER_BOLT_SUPPLIERS = ["HASCO", "LKM"]

# The screws as the screw table gives them: the counterbores of ISO 4762 heads (JIS B 1176,
# its table of counterbores for hexagon socket head cap screws, class-2 holes, M3 to M24; M30's
# 48 is the catalogue's own) and the clearance holes (ISO 273, its table of clearance holes,
# medium series).
SCREW_COUNTERBORE = {3: 6.5, 4: 8, 5: 9.5, 6: 11, 8: 14, 10: 17.5, 12: 20, 14: 23, 16: 26, 20: 32, 24: 39, 30: 48}
SCREW_CLEARANCE = {3: 3.4, 4: 4.5, 5: 5.5, 6: 6.6, 8: 9, 10: 11, 12: 13.5, 14: 15.5, 16: 17.5, 20: 22, 24: 26,
                   30: 33}
WALL = 3  # material between a counterbore and a plate edge or another counterbore, at the least
SLEEVE_WALL = 2  # material between a centre sleeve's hole and the space block's inner side, at the least
GAP = 2
STRAP_WALL = 2  # steel between the core screws' threads and the safety strap's screw's tapped hole
SEAT_WALL = 0.25  # material between a guide bush's seat and a screw's thread beside it, at the least


def f0(v):
    """'%0.0f' as the system formats positions (round half to even, like printf)."""
    return "%.0f" % v


# ---------------------------------------------------------------------------
# The record's field table, from the add-in's header.
# ---------------------------------------------------------------------------


def record_fields():
    rows = []
    with open(FIELDS_HEADER, encoding="utf-8") as f:
        for line in f:
            m = re.match(r'\s*X\((\d+), (\w+), "([^"]*)"\)', line)
            if m:
                rows.append((int(m.group(1)), m.group(2), m.group(3)))
    assert [r[0] for r in rows] == list(range(1, 336)), "the field table must list lines 1 to 335"
    return rows


# ---------------------------------------------------------------------------
# Component parameter files.
# ---------------------------------------------------------------------------


def up(v):
    """A distance rounded up to a whole millimetre."""
    return int(math.ceil(v - 1e-9))


def half_up(v):
    return int(math.floor(v + 0.5))


def plate_data(supplier, width, length):
    p = dict(supplier.plates[width])
    if length - width >= supplier.long_base:
        # A long mold base takes higher space blocks: the next height the supplier makes.
        p["sb"] = min(t for t in supplier.block_series if t > p["sb"])
    return p


def pin_catalogue(supplier, kind, column, extra=()):
    """The pins of a kind ("guide_pins", "return_pins", "egps", "support_pins") whose files a
    supplier's folder of that kind holds, diameter: their values: its own series, and the
    diameters of the other suppliers' standard sizes (their size tables' column, and extra),
    which a mold base of another plate supplier keeps when it takes this supplier's guide
    components (the return pins, ejector guide pins and support pins come from the guide
    supplier's folders too); those sized as the other supplier's pins. The diameter lists
    name the own series alone, so that every size a list offers has its files."""
    pins = {}
    for other in SUPPLIERS:
        if other is not supplier:
            served = {s[column] for s in other.sizes.values()} | set(extra)
            table = getattr(other, kind)
            pins.update({d: table[d] for d in served if d in table})
    pins.update(getattr(supplier, kind))
    return pins


def guide_pin_catalogue(supplier):
    """The guide pins, diameter: (bush wall, head thickness), the hot-runner guide pins'
    with them."""
    return pin_catalogue(supplier, "guide_pins", "gp", {HOT_RUNNER_GUIDE_PIN})


def guide_bush_head(supplier, d):
    return d + 2 * guide_pin_catalogue(supplier)[d][0] + supplier.bush_head_extra


def center_sleeve_radius(supplier, d):
    """The radius of the core side's centre sleeve on a guide pin of diameter d of a guide
    supplier, and of its hole in the space block: as wide as the guide bush (the pin and twice
    the bush's wall of the supplier's file), at most 54 across, as the mold-base build sizes it."""
    return min(d + 2 * guide_pin_catalogue(supplier)[d][0], 54) / 2


def support_bush_head(supplier, d):
    return d + 2 * pin_catalogue(supplier, "support_pins", "sp")[d][0] + 5


def egp_bush_head(supplier, d):
    return d + 2 * pin_catalogue(supplier, "egps", "egp")[d][0] + 5


def screw_rows(count, first, radius):
    """The Y of the further screw rows (lines 23 and 24, 25 and 26) and the count the rows
    leave room for: 4 screws stand at +-first; 8 add two rows evenly between; 12 four."""
    while count > 4:
        spacing = 2 * first / (count / 2 - 1)
        if spacing >= 2 * radius + GAP:
            break
        count -= 4
    if count == 8:
        return count, half_up(first / 3), half_up(first / 5)
    return count, half_up(0.6 * first), half_up(0.2 * first)


def component_layout(supplier, gate, width, length):
    """The values of the component parameter file of a standard size: the component sizes of
    the width and the edge distances that keep every counterbore WALL from the plate edges and
    GAP from its neighbours (vertical space block layout: X along the width)."""
    s = dict(supplier.sizes[width])
    p = plate_data(supplier, width, length)
    if gate == "简化型细水口":
        # Without guide pins the support pins guide the plates: one size stronger, where the
        # space block leaves room for the stronger pin's collar.
        stronger = next((d for d in sorted(supplier.support_pins) if d > s["sp"]), s["sp"])
        if support_pin_fits(supplier, stronger, p["sbw"]):
            s["sp"] = stronger
    if gate == "热流道":
        # The hot-runner plate makes the cavity half heavier: one screw size stronger.
        s["scr"] = next(d for d in sorted(SCREW_COUNTERBORE) if d > s["scr"])
    v = dict(s)
    # Guide pins near the corners; for the pin-point gates the support pins take the corners
    # and the guide pins move inward along the length.
    gb = guide_bush_head(supplier, s["gp"]) / 2 + 0.5
    v["gx"] = up(gb + supplier.guide_wall)
    if supplier is HASCO:
        # HASCO's centre sleeves (as wide as the guide bush) stand on the guide pins' axes in
        # the space blocks, of either plate supplier: on the narrowest blocks the pins stand in
        # as far as the bush heads' wall allows, so that the sleeve's hole keeps SLEEVE_WALL
        # to the block's inner side (assert_guides_clear_the_edges_and_blocks holds both).
        block = min(plate_data(plates, width, length)["sbw"] for plates in SUPPLIERS if width in plates.plates)
        v["gx"] = max(up(gb + WALL), min(v["gx"], int(block - center_sleeve_radius(supplier, s["gp"]) - SLEEVE_WALL)))
    v["gy"] = v["gx"] + supplier.gy_extra
    sp = support_bush_head(supplier, s["sp"]) / 2 + 0.5
    v["spx"] = v["spy"] = up(sp + WALL)
    dx = abs(v["gx"] - v["spx"])
    v["gy_pp"] = v["spy"] + up(math.sqrt(max(0.0, (sp + gb + GAP) ** 2 - dx ** 2))) + 1
    # Plate screws in the middle of the space blocks; the cavity screws clear the guide
    # bushes (the fourth of which sits 2 mm nearer the centre).
    cb = SCREW_COUNTERBORE[s["scr"]] / 2
    v["sx"] = half_up(p["sbw"] / 2)
    dx = abs(v["gx"] - v["sx"])
    v["sy"] = v["gy"] + 2 + up(math.sqrt(max(0.0, (cb + gb + GAP) ** 2 - dx ** 2))) + 1
    if gate in ("细水口", "简化型细水口"):
        # A pin-point gate has no cavity screws; its core screws, whose threads reach into the
        # B plate, stand past the support pins' bushes in the corners (the fourth 2 mm further
        # in) and past the guide pins further in, whose bushes or heads stand in the B plate.
        tapped = SCREW_CLEARANCE[s["scr"]] / 2
        dx = abs(v["spx"] - v["sx"])
        v["sy"] = v["spy"] + 2 + up(math.sqrt(max(0.0, (tapped + sp + GAP) ** 2 - dx ** 2)))
        if gate == "细水口":
            outer = s["gp"] / 2 + guide_pin_catalogue(supplier)[s["gp"]][0]
            dx = abs(v["gx"] - v["sx"])
            v["sy"] = max(v["sy"], v["gy_pp"] + 2 + up(math.sqrt(max(0.0, (tapped + outer + GAP) ** 2 - dx ** 2))))
            # The bushes' heads sit in seats of the B plate's lower face (the head and half a
            # millimetre across), where the screws' threads (their size) enter: the fourth,
            # 2 mm nearer the middle, keeps SEAT_WALL to them.
            seat = (guide_bush_head(supplier, s["gp"]) + 0.5) / 2 + s["scr"] / 2 + SEAT_WALL
            v["sy"] = max(v["sy"], v["gy_pp"] + 2 + up(math.sqrt(max(0.0, seat ** 2 - dx ** 2))))
    # Space-block screws at the ends of the blocks, in the screws' column; HASCO's centre
    # sleeves stand in the blocks' ends on the guide pins' axes (the pin-point gates' further
    # in): there the space-block screws stand past the sleeves and the core screws past them.
    # The pin-point gates' support pins stand in the blocks' ends: there the space-block
    # screws stand past the pins, and the core screws past them.
    v["sbx"] = v["sx"]
    sb_cb = SCREW_COUNTERBORE[s["sbs"]] / 2
    v["sby"] = up(sb_cb + WALL)
    if supplier is HASCO and gate not in ("细水口", "简化型细水口"):
        sleeve = center_sleeve_radius(supplier, s["gp"])
        dx = abs(v["gx"] - v["sbx"])
        v["sby"] = max(v["sby"], v["gy"] + up(math.sqrt(max(0.0, (sleeve + sb_cb + GAP) ** 2 - dx ** 2))))
        v["sy"] = max(v["sy"], v["sby"] + up(sb_cb + cb + GAP))
    if gate in ("细水口", "简化型细水口"):
        v["sby"] = space_block_screws_past_support_pins(gate, v)
        v["sy"] = max(v["sy"], v["sby"] + up(sb_cb + cb + GAP))
    count = 4 if length <= 230 else 8 if length <= 350 else 12
    if gate == "热流道":
        count = min(12, count + 4)  # the hot-runner plate is held by more screws
    # The core screws take half the count a side, their rows 3 and 5 from the same lines as
    # the cavity screws' middle rows, whichever way the space blocks run: along the length
    # the first row stands length / 2 - sy from the centre, across the width width / 2 - sy.
    # The rows are spaced over the nearer of the two, with the count that leaves room for the
    # counterbores there (half a millimetre more round each: the dialog rounds its rows to
    # whole millimetres).
    if gate not in ("细水口", "简化型细水口"):
        core_screws_clear_of_the_strap(v, width)
    first = min(width, length) / 2 - v["sy"]
    count = screw_rows(count, first, cb + 0.5)[0]
    v["cv_count"], v["cv_row3"], v["cv_row5"] = screw_rows(count, first, cb)
    screw_rows_clear_of_the_eyebolts(v, first, length)
    # The ejector plates: return pins at the corners, the screws in the same column further
    # in, the ejector guide pins in the next column.
    rp = (s["rp"] + 5) / 2 + 0.5
    ep = SCREW_COUNTERBORE[s["eps"]] / 2
    egp = egp_bush_head(supplier, s["egp"]) / 2 + 0.5
    v["rx"] = v["ry"] = up(rp + WALL)
    v["ey"] = up(egp + WALL)
    if gate in ("细水口", "简化型细水口"):
        # Across the width the return pins and ejector guide pins stand their Y edge distance
        # from the sides, beside the guide pins, which the support pins push in from the ends:
        # there they stand inside the guide pins' column.
        v["ry"] = max(v["ry"], up(v["gx"] + gb + rp + GAP))
        v["ey"] = max(v["ey"], up(v["gx"] + gb + egp + GAP))
    # The templates' spring round the return pins stands where its bore clears the pin: there
    # it stands clear of the space block beside the pin (the narrower clearance of either plate
    # supplier's blocks) and inside the plates' outline, by a millimetre; and from 180 wide on
    # its bore, in the plate over the space blocks, keeps SPRING_BORE_WALL to the plates' ends
    # (the narrowest bases' ejector plates leave their own parts no room for the return pins
    # further in: there the templates leave the spring out).
    outer, inner = return_spring_diameters()
    if inner >= s["rp"] + SPRING_PIN_CLEARANCE:
        reach = outer / 2 + 1
        clearance = min(plate_data(other, width, length)["sbc"] for other in SUPPLIERS if width in other.plates)
        v["rx"] = max(v["rx"], up(reach - clearance))
        v["ry"] = max(v["ry"], up(reach))
        if width >= 180:
            v["ry"] = max(v["ry"], up(return_spring_bore() / 2 + SPRING_BORE_WALL))
    v["epx"] = max(v["rx"], up(ep + WALL))
    v["epy"] = v["ry"] + up(rp + ep + GAP)
    v["ex"] = up(max(v["rx"] + rp, v["epx"] + ep) + egp + GAP)
    inner = width / 2 - p["sbw"] - p["sbc"]
    v["egp_count"] = 4 if inner - v["ex"] >= egp + GAP / 2 else 2
    # The ejector plates' further rows keep their places when the space blocks are turned
    # across the width (lines 25 and 26 are read along the length alone): they are spaced over
    # the nearer of the two first rows, which leaves them inside the plates either way.
    count = 4 if length <= 270 else 8 if length <= 450 else 12
    v["ep_count"], v["ep_row5"], v["ep_row9"] = screw_rows(count, min(width, length) / 2 - v["epy"], ep)
    ejector_screw_rows_clear_of_the_eyebolts(v, min(width, length) / 2 - v["epy"])
    if gate in ("细水口", "简化型细水口"):
        # The support pins reach through the plate over the space blocks into a block: the pin,
        # its collar and the hole the build cuts for them stand in the block.
        assert support_pin_fits(supplier, s["sp"], p["sbw"]), (supplier.name, gate, width)
    v["bax"], v["bay"], v["bbx"], v["bby"] = puller_bolt_places(supplier, gate, v, p, width, length)
    assert_eyebolts_clear_the_ring(supplier, v, width, length)
    return v


def core_screws_clear_of_the_strap(v, width):
    """With the space blocks across the width the core screws' first row stands width / 2 - sy
    from the middle of the B plate's ends, its column the blocks' half width in from them, where
    the safety strap's screw is tapped into the -y end (a sixth of the width from the middle, on
    the narrowest bases 21.5) past the column: where the row's threads would come within
    STRAP_WALL of the strap's tapped hole across the width, the rows move in past it (the
    cavity screws' with them: the same lines), so far as the first row along the length keeps
    WALL to the side faces' eyebolts in the middle of the length; where that leaves no room
    (the narrowest bases), they stay. (The pin-point gates' core screws stand past the support
    pins, by which the designer places the puller bolts: their rows are left where they are.)"""
    strap = strap_x(width)
    near = v["scr"] / 2 + STRAP_SCREW["diameter"] / 2 + STRAP_WALL
    if abs(width / 2 - v["sy"] - strap) >= near:
        return
    sy = up(width / 2 - strap + near)
    eyebolts = max(v["eye2"] / 2 + SCREW_COUNTERBORE[v["scr"]] / 2, v["eye1"] / 2 + SCREW_CLEARANCE[v["scr"]] / 2)
    if width / 2 - sy >= eyebolts + WALL:
        v["sy"] = sy


def screw_rows_clear_of_the_eyebolts(v, first, length):
    """The eyebolts' tapped holes reach in from the plates' sides in the middle of the length,
    past the screws' column where the screws stand near the side: the clamping plates' (on the
    straight types as wide as the others), which the cavity and core screws' counterbores and
    holes pass through, and the A and B plates', where the screws' threads are cut. There the
    screws keep WALL to them: the column's middle rows (lines 23 and 24, spaced over the
    nearer first row, screw_rows) stand clear of the eyebolts' holes by it, or the size takes
    four screws fewer.
    On the bases 490 long and longer the A and B plates take two eyebolts more, tapped in from
    their ends in the middle of the width; with the space blocks across the width the core
    screws turn with them, their rows across the middle of the width and their column the
    blocks' half width from the ends, inside the eyebolts' reach: there the nearest row keeps
    WALL to the B plate's end eyebolts' holes, or the size takes four screws fewer."""
    counterbore = SCREW_COUNTERBORE[v["scr"]] / 2
    need = 0
    for eye, radius in ((v["eye2"], counterbore), (v["eye1"], SCREW_CLEARANCE[v["scr"]] / 2)):
        if v["sx"] - radius < eyebolt_reach(eye) + WALL:
            need = max(need, eye / 2 + radius + WALL)
    while need and v["cv_count"] > 4 and min([v["cv_row3"], v["cv_row5"]][:(v["cv_count"] - 4) // 4]) < need:
        v["cv_count"], v["cv_row3"], v["cv_row5"] = screw_rows(v["cv_count"] - 4, first, counterbore)
    across = v["eye1"] / 2 + SCREW_CLEARANCE[v["scr"]] / 2 + WALL if length >= FOUR_EYEBOLTS_FROM else 0
    while across and v["cv_count"] > 4 and min([v["cv_row3"], v["cv_row5"]][:(v["cv_count"] - 4) // 4]) < across:
        v["cv_count"], v["cv_row3"], v["cv_row5"] = screw_rows(v["cv_count"] - 4, first, counterbore)
    # A record whose gate type changes keeps its count of screws and takes this file's rows (the
    # definition dialog reads lines 23 and 24 then, not line 12): the rows the size's own count
    # leaves unused keep the wall too, as near the middle as that leaves them (where the catalogue
    # placed them before it kept the wall, beside the puller bolts of the pin-point gates), where
    # the row further out leaves them room.
    least = up(max(need, across))
    step = up(2 * counterbore + GAP)
    if least and v["cv_count"] <= 4 and least + step <= first:
        v["cv_row3"] = least
    if least and v["cv_count"] <= 8 and v["cv_row5"] < least and least + step <= v["cv_row3"]:
        v["cv_row5"] = least


def ejector_screw_rows_clear_of_the_eyebolts(v, first):
    """The ejector plates' eyebolts' tapped holes reach in from their sides in the middle of the
    length, past the ejector plates' screws' column where the screws stand near the side: there
    the screws' further rows (lines 25 and 26, spaced over the nearer first row) keep WALL to
    them; where they would stand in the eyebolts' holes the size takes four screws fewer."""
    counterbore = SCREW_COUNTERBORE[v["eps"]] / 2
    if v["epx"] - counterbore >= eyebolt_reach(v["eye3"]) + WALL:
        return
    need = v["eye3"] / 2 + counterbore + WALL
    while v["ep_count"] > 4:
        if min([v["ep_row5"], v["ep_row9"]][:(v["ep_count"] - 4) // 4]) >= need:
            return
        v["ep_count"], v["ep_row5"], v["ep_row9"] = screw_rows(v["ep_count"] - 4, first, counterbore)


def assert_guides_clear_the_edges_and_blocks():
    """Every size of either guide supplier, with the space blocks of either plate supplier:
    the guide bushes' head counterbores (the head and a millimetre) keep WALL to the plates'
    sides and ends, and HASCO's centre sleeves' holes SLEEVE_WALL to the blocks' inner side,
    the blocks along the length (the sleeve the X edge distance from the side) or turned
    across the width (the Y edge distance from the end); and the sleeve, as long as the build
    picks it on a closed support plate (its diameter's reach past the bottom clamp plate and the
    blocks' height), ends in the support plate, short of the guide pin over it. The pin-point
    gates take LKM's guide components, whose bases have no centre sleeves."""
    for guides in SUPPLIERS:
        for gate in GATE_TYPES:
            pin_point = gate in ("细水口", "简化型细水口")
            for width in guides.widths:
                for length in guides.lengths[width]:
                    v = component_layout(guides, gate, width, length)
                    place = (guides.name, gate, width, length)
                    edge = min(v["gx"], v["gy_pp"] if pin_point else v["gy"])
                    head = guide_bush_head(guides, v["gp"]) / 2 + 0.5
                    assert edge - head >= WALL, "%s %s %d x %d: the guide bush head's counterbore keeps %g " \
                        "to the plate's edge" % (place + (edge - head,))
                    if guides is not HASCO or pin_point:
                        continue
                    for plates in SUPPLIERS:
                        if width not in plates.plates:
                            continue
                        p = plate_data(plates, width, length)
                        sleeve = 2 * center_sleeve_radius(guides, v["gp"])
                        wall = p["sbw"] - max(v["gx"], v["gy"]) - sleeve / 2
                        assert wall >= SLEEVE_WALL, "%s %s %d x %d on %s's space blocks (%g): the centre " \
                            "sleeve's hole keeps %g to the block's inner side" % (place + (plates.name, p["sbw"], wall))
                        below = p["bp"] + p["sb"]
                        picked = series_pick(center_sleeve_lengths(), sleeve_factor(sleeve) * sleeve + below)
                        assert 0 < picked - below <= p["sp"], "%s %s %d x %d on %s's plates: the centre sleeve " \
                            "(%g, %g long) reaches %g into the support plate of %g" % (
                                place + (plates.name, sleeve, picked, picked - below, p["sp"]))


# The bore a spring keeps round its pin (on the diameter).
SPRING_PIN_CLEARANCE = 0.5


# The steel a toolmaker keeps round a spring's bore: to the plates' ends and to the holes beside
# it (the mold check's least wall).
SPRING_BORE_WALL = 5


def return_spring_bore():
    """The bore of the templates' return spring in the plate over the space blocks: the hole
    diameter of its catalogue (its outer diameter with clearance)."""
    spring = springs.RETURN_SPRING
    return springs.hole_diameter(spring["diameter"])


def return_spring_diameters():
    """The outer and inner diameter of the templates' return spring, the spring of the
    component catalogue that the template generator gives them."""
    spring = springs.RETURN_SPRING
    return springs.spring_data(spring["supplier"], spring["series"], spring["diameter"])[:2]


def space_block_screws_past_support_pins(gate, v):
    """The Y edge distance of the space-block screws of a pin-point gate: along the block, past
    the support pins in the same block. A pin reaches down into the block as far as its stroke
    takes it (to the block's foot on a narrow base at the default stroke, and on to the bottom
    clamp plate on a longer one), its collar at its end on the pin-point gate: the screw's hole
    in the block stands clear of the pin's hole and its collar, and the screw's counterbore in
    the bottom clamp plate clear of the pin's hole. Both layouts: across the width the screws' X
    and Y edge distances change places against the pins'; the fourth pin stands 2 mm further in.
    (The pin-point types take LKM's guide components, so no HASCO centre sleeve stands in the
    blocks' ends.)"""
    d, s = v["sp"], v["sbs"]
    screw_cb = SCREW_COUNTERBORE[s] / 2
    pin_hole = (d + 5) / 2
    around = max(pin_hole, (d + 10) / 2) if gate == "细水口" else pin_hole
    keep = [(v["spx"], v["spy"] + dy, max(around + SCREW_CLEARANCE[s] / 2, pin_hole + screw_cb) + GAP)
            for dy in (0, 2)]
    sby = v["sby"]
    while any(min(math.hypot(v["sbx"] - x, sby - y), math.hypot(sby - x, v["sbx"] - y)) < r for x, y, r in keep):
        sby += 1
    return sby


def support_pin_fits(supplier, d, block_width):
    """Whether a support pin of diameter d at its edge distance stands in the space block with
    its collar (d + 10 across), in either layout: across the width the blocks run along the
    ends, where the fourth pin stands 2 mm further in."""
    edge = up(support_bush_head(supplier, d) / 2 + 0.5 + WALL)
    return edge + 2 + (d + 10) / 2 <= block_width


# The puller bolts are placed for the default bolt of 12 mm, the counterbore of its head in the
# runner stripper plate (or the top clamp plate) clear of its neighbours.
PULLER_BOLT_CLEARANCE = (18 + 2) / 2
# The hole of the default bolt's shank in the core side's plates.
PULLER_BOLT_HOLE = (12 + 1) / 2
# The default bolt's widest hole in the A and B plates: its head's seat in the A plate, and the
# hole as wide as the head in the core side's plates (the 18 head and a millimetre).
PULLER_BOLT_HEAD_HOLE = (18 + 1) / 2
# The steel a toolmaker keeps between the cavity pocket and a hole beside it.
POCKET_WALL = 5
# The cavity pocket the saved sample base offers, its half width and half length (160 x 200),
# for its own size (250 x 300), where the puller bolts of a pin-point base of that size are
# placed beside it.
OFFERED_POCKET = (80, 100)
# Where the core's template offers the parting locks' points (in the quarter where x and y are
# positive; templates_core.PARTING_LOCK_POINTS mirrors it), and the lock's hole, 16 across,
# in the A and B plates: on the examples' base (250 x 300) at the ends, 6 mm of steel outside
# the pocket the dialog offers, clear of the return pins and ejector guide pins of either
# gate's layout, the puller bolts beside the pocket and the core screws and guide pins, which
# leave the sides no room.
PARTING_LOCK_AT = [(48, 114)]
PARTING_LOCK_HOLE = 16 / 2


def pocket_holes(supplier, v, p, width, length):
    """The round holes of the catalogue's parts that cross a pin-point base's A and B plates
    beside the cavity pocket, in the quarter where x and y are positive (x across the width),
    each (x, y, radius),
    in the layout the dialog offers (the space blocks along the length): the support pins' and
    guide pins' bushes (the fourth 2 mm further in), the return pins' holes and the plate
    screws' holes, the rows the count of the size takes."""
    half_w, half_l = width / 2, length / 2
    bush = (v["gp"] + 2 * guide_pin_catalogue(supplier)[v["gp"]][0]) / 2
    holes = [(half_w - v["gx"], half_l - v["gy_pp"] - dy, bush) for dy in (0, 2)]
    sp = (v["sp"] + 2 * pin_catalogue(supplier, "support_pins", "sp")[v["sp"]][0]) / 2
    holes += [(half_w - v["spx"], half_l - v["spy"] - dy, sp) for dy in (0, 2)]
    inner = half_w - p["sbw"] - p["sbc"]
    holes.append((inner - v["rx"], half_l - v["ry"], v["rp"] / 2 + 0.5))
    rows = [half_l - v["sy"], v["cv_row3"], v["cv_row5"]][:v["cv_count"] // 4]
    holes += [(half_w - v["sx"], y, SCREW_CLEARANCE[v["scr"]] / 2) for y in rows]
    return holes


def wall_to_pocket(x, y, r, pocket):
    """How much steel a hole (x, y, r) keeps to the pocket (half width, half length): negative
    where it crosses the pocket's side or stands in it."""
    px, py = pocket
    if x + r <= px and y + r <= py:
        return -r  # in the pocket
    return math.hypot(max(x - px, 0), max(y - py, 0)) - r


# The length from which the A and B plates take four eyebolts, two tapped in from their ends
# besides the two in their sides (the definition dialog's count for the length).
FOUR_EYEBOLTS_FROM = 490


def eyebolt_reach(d):
    """How deep the templates cut an eyebolt's tapped hole into a plate's side: its thread and
    the tap's run-out."""
    return (1.7 if d <= 16 else 1.5) * d + d / 2


def eyebolt_room(v, width):
    """How far from the middle the pocket's side may stand across the width: the eyebolts'
    tapped holes reach in from the A and B plates' sides in the middle of the length, which
    every pocket spans."""
    return width / 2 - eyebolt_reach(v["eye1"]) - POCKET_WALL


# The steel a clamping plate's eyebolt hole keeps to the locating ring's recess in its face.
EYEBOLT_RING_WALL = 2
# The locating ring the mold templates carry in the top clamp plate's face, sunk into its
# recess: the eyebolt holes keep their wall to it on every base of the catalogue.
LOCATING_RING = {"diameter": 100, "bore": 36, "thickness": 15, "sunk": 5}


def assert_eyebolts_clear_the_ring(supplier, v, width, length):
    """The top clamp plate's eyebolt holes (the clamping plates' size) reach in from its sides
    in the middle of its thickness, under the face where the templates' locating ring sinks
    into its recess: the hole keeps EYEBOLT_RING_WALL to the recess, beside it or under it, on
    the straight types, whose clamp plate is as wide as the plates, and on every thickness
    either plate supplier gives it."""
    ring = LOCATING_RING
    d = v["eye2"]
    thinnest = min(min(plate_data(plates, width, length)[t] for t in ("tp", "tp_pp"))
                   for plates in SUPPLIERS if width in plates.plates)
    beside = min(width, length) / 2 - eyebolt_reach(d) - ring["diameter"] / 2
    under = thinnest / 2 - d / 2 - ring["sunk"]
    assert max(beside, under) >= EYEBOLT_RING_WALL, \
        "the top clamp plate's eyebolt holes reach the locating ring's recess: %s %d x %d" % (
            supplier.name, width, length)


def holes_beside_the_pocket(guides, plates, gate, width, length, crosswise):
    """The round holes a base's catalogue parts cut in its A and B plates within the pocket's
    depth, in the quarter where x and y are positive (x across the width), each (x, y, radius):
    the guide bushes' seats (none on the simplified pin-point gate, the fourth 2 mm further in
    with LKM's guides), the support pins' bushes' seats (the pin-point gates), the cavity
    screws' tapped holes in the A plate, the return pins' holes through the B plate (turned with
    the ejector plates across the width) and the eyebolts' tapped holes in the plates' sides
    (and ends where a plate takes four, on the bases 490 and longer). The core screws' and the
    ejector guide pins' holes, blind from the B plate's lower face, stand under the pocket's
    floor. The guide supplier's component file places the parts, the plate supplier's blocks
    bound the ejector plates."""
    v = component_layout(guides, gate, width, length)
    p = plate_data(plates, width, length)
    half_w, half_l = width / 2, length / 2
    pin_point = gate in ("细水口", "简化型细水口")
    nearer = 0 if guides is HASCO else 2
    holes = []
    if gate != "简化型细水口":
        seat = (guide_bush_head(guides, v["gp"]) + 0.5) / 2
        gy = v["gy_pp"] if pin_point else v["gy"]
        holes += [(half_w - v["gx"], half_l - gy - dy, seat) for dy in (0, nearer)]
    if pin_point:
        seat = (support_bush_head(guides, v["sp"]) + 0.5) / 2
        holes += [(half_w - v["spx"], half_l - v["spy"] - dy, seat) for dy in (0, nearer)]

    def turned(x, y):
        return (y, x) if crosswise else (x, y)

    if not pin_point:
        rows = [half_l - v["sy"], v["cv_row3"], v["cv_row5"]][:max(1, v["cv_count"] // 4)]
        holes += [(half_w - v["sx"], y, SCREW_CLEARANCE[v["scr"]] / 2) for y in rows]
    across = (half_l if crosswise else half_w) - p["sbw"] - p["sbc"]
    along = half_w if crosswise else half_l
    holes.append(turned(across - v["rx"], along - v["ry"]) + (v["rp"] / 2 + 0.5,))
    # The eyebolts' holes as circles along their axes, a millimetre apart at the most, from the
    # side to where the hole's flat end stands its reach in.
    r = v["eye1"] / 2
    reach = eyebolt_reach(v["eye1"]) - r
    steps = int(math.ceil(reach))
    holes += [(half_w - reach * k / steps, 0, r) for k in range(steps + 1)]
    if length >= FOUR_EYEBOLTS_FROM:
        holes += [(0, half_l - reach * k / steps, r) for k in range(steps + 1)]
    return holes


def catalogue_bases():
    """Every base of the catalogue as the definition dialog offers it: (plate supplier, guide
    supplier, gate type, width, length), the guide suppliers whose parts the gate type takes."""
    for plates in SUPPLIERS:
        for gate in GATE_TYPES:
            for guides in SUPPLIERS:
                if gate in ("细水口", "简化型细水口") and not guides.pin_point_guides:
                    continue
                for width in plates.widths:
                    for length in plates.lengths[width]:
                        if width in guides.sizes:
                            yield plates, guides, gate, width, length


def new_project_pocket():
    """The cavity pocket a new project's mold base opens with (moldbase_info.txt), its half
    width and half length: the definition dialog keeps the pocket when another size, supplier or
    gate type is picked, so that this pocket stands on every base of the catalogue. The largest
    square, in whole millimetres, that keeps POCKET_WALL to the plates' sides and ends and to
    every hole beside it (holes_beside_the_pocket; none of them is one the pocket's floor may
    stand over) on every base, in both layouts of the space blocks: the smallest pin-point
    bases' return pins, pushed in past the guide pins, bound it."""
    holes, smallest = set(), 1e9
    for plates, guides, gate, width, length in catalogue_bases():
        smallest = min(smallest, width / 2 - POCKET_WALL, length / 2 - POCKET_WALL)
        for crosswise in (False, True):
            holes.update(holes_beside_the_pocket(guides, plates, gate, width, length, crosswise))
    half = 1
    while half + 1 <= smallest and all(wall_to_pocket(x, y, r, (half + 1, half + 1)) >= POCKET_WALL
                                       for x, y, r in holes):
        half += 1
    return half, half


def cavity_pocket(supplier, v, p, width, length):
    """The cavity pocket the puller bolts keep their wall to: the one the dialog offers where it
    keeps POCKET_WALL to the holes of the catalogue's parts and the eyebolts' on this size,
    otherwise the largest (by its area, whole millimetres) that keeps it."""
    holes = pocket_holes(supplier, v, p, width, length)

    def fits(pocket):
        return (pocket[0] <= eyebolt_room(v, width) and pocket[1] <= length / 2 - POCKET_WALL and
                all(wall_to_pocket(x, y, r, pocket) >= POCKET_WALL for x, y, r in holes))

    if fits(OFFERED_POCKET):
        return OFFERED_POCKET
    # A pocket that fits still fits made narrower or shorter (a hole's wall to it only grows),
    # so the longest pocket that fits at a half width is no longer than at the one before it:
    # the search walks down that staircase instead of trying every length at every width.
    best = (0, 0)
    py = int(math.ceil(length / 2))
    for px in range(1, int(eyebolt_room(v, width)) + 1):
        while py and not fits((px, py)):
            py -= 1
        if py and px * py > best[0] * best[1]:
            best = (px, py)
    return best


def eyebolt_holes_in_plan(v, half_w):
    """The tapped eyebolt holes the puller bolts pass, in the middle of the length of the
    plates' sides (the A and B plates' and the clamping plates'), as puller_bolt_places takes
    what a bolt keeps clear of: circles along each hole's axis, from the side as deep as the
    templates cut it, at most a millimetre apart, each as wide as keeps WALL of steel between
    the hole and the bolt's widest hole (its head's seat, PULLER_BOLT_CLEARANCE), whatever the
    height of either in the plate."""
    circles = []
    for eye in sorted({v["eye1"], v["eye2"]}):
        reach = eyebolt_reach(eye)
        steps = int(math.ceil(reach))
        circles += [(half_w - reach * k / steps, 0, eye / 2 + WALL - GAP) for k in range(steps + 1)]
    return circles


def puller_bolt_places(supplier, gate, v, p, width, length):
    """The edge distances (X, Y) of the puller bolts A and, beside them, B (used when the two
    stand apart): near the support pins' column, as near the ends as they stand clear of the
    support pins' and guide pins' bushes, the cavity and core screws, the return pins and the
    ejector guide pins that pass the plates they do, the parting locks' holes, and of each
    other. Bolt A, whose holes cross the A and B plates beside the cavity pocket, stands outside
    the pocket (cavity_pocket) by POCKET_WALL where the base leaves it room (not on the bases
    150 wide and on some square ones, where the support pins, guide pins, return pins, core
    screws and the eyebolts' holes stand round the pocket: there it takes the place nearest the
    ends clear of the holes, and the designer who keeps that pocket moves it). The definition
    dialog keeps the bolts' places through a change of size: the places of the size the new
    project's base has are its record's."""
    half_w, half_l = width / 2, length / 2
    pin_point = gate in ("细水口", "简化型细水口")
    inner = width / 2 - p["sbw"] - p["sbc"]
    cb = SCREW_COUNTERBORE[v["scr"]] / 2
    # Every row the file names, whatever its count: a record that keeps more screws (a gate
    # type changed, the count kept) takes the further rows from the same lines.
    rows = [half_l - v["sy"], v["cv_row3"], v["cv_row5"]]
    pins = [(half_w - v["spx"], half_l - v["spy"], support_bush_head(supplier, v["sp"]) / 2),
            (half_w - v["gx"], half_l - v["gy_pp"], guide_bush_head(supplier, v["gp"]) / 2),
            (half_w - v["gx"], half_l - v["gy_pp"] + 2, guide_bush_head(supplier, v["gp"]) / 2),
            (inner - v["rx"], half_l - v["ry"], (v["rp"] + 5) / 2),
            (inner - v["ex"], half_l - v["ey"], egp_bush_head(supplier, v["egp"]) / 2)]
    pins += eyebolt_holes_in_plan(v, half_w)
    obstacles = pins + [(half_w - v["sx"], y, cb) for y in rows]
    # Bolt A crosses the A and B plates, where a pin-point gate has no cavity screws: its
    # holes there, as wide as its head (PULLER_BOLT_HEAD_HOLE), keep clear of the core screws'
    # holes in the B plate and of the parting locks' holes.
    hole = PULLER_BOLT_HEAD_HOLE - PULLER_BOLT_CLEARANCE
    beside_a = [(half_w - v["sx"], y, SCREW_CLEARANCE[v["scr"]] / 2 + hole) for y in rows]
    beside_a += [(x, y, PARTING_LOCK_HOLE + hole) for x, y in PARTING_LOCK_AT]
    # Bolt A hangs on into the core side's plates, where the return pins and ejector guide
    # pins stand in either layout (across the width turned with the ejector plates, between
    # the blocks along the ends), beside either plate supplier's blocks: there the pins' holes
    # (half a millimetre round them) keep clear of the bolt's shank, which has no head there.
    # A record whose gate type is changed keeps its return pins and ejector guide pins where
    # the other gates' layout places them (the examples' sample base is a large gate's).
    blocks = [plate_data(s, width, length) for s in SUPPLIERS if width in s.plates]
    layouts = [v, component_layout(supplier, "大水口", width, length)] if pin_point else [v]
    core_side = []
    for b in blocks:
        for layout in layouts:
            for across, along, d in (("rx", "ry", v["rp"]), ("ex", "ey", v["egp"])):
                r = d / 2 + 0.5 + PULLER_BOLT_HOLE - PULLER_BOLT_CLEARANCE
                core_side += [(half_w - layout[along], half_l - b["sbw"] - b["sbc"] - layout[across], r)]
    kept = []
    for layout in layouts[1:]:
        kept += [(inner - layout["rx"], half_l - layout["ry"], (v["rp"] + 5) / 2),
                      (inner - layout["ex"], half_l - layout["ey"], egp_bush_head(supplier, v["egp"]) / 2)]
    pocket = cavity_pocket(supplier, v, p, width, length) if pin_point else None

    def clear(x, y, taken, beside_pocket):
        if beside_pocket and wall_to_pocket(x, y, PULLER_BOLT_HEAD_HOLE, pocket) < POCKET_WALL:
            return False
        for ox, oy, r in taken:
            # every obstacle stands in each quadrant: the bolt's nearest is the one on its side,
            # and the bolt's own copies across the axes
            if math.hypot(x - ox, y - oy) < r + PULLER_BOLT_CLEARANCE + GAP:
                return False
        return x >= PULLER_BOLT_CLEARANCE + GAP and y >= PULLER_BOLT_CLEARANCE + GAP

    def place(taken, beside_pocket=False):
        for step in range(0, int(half_w)):
            for ey in range(v["spy"], int(half_l)):
                for ex in (v["spx"] + step, v["spx"] - step) if step else (v["spx"],):
                    if ex < PULLER_BOLT_CLEARANCE + WALL:
                        continue
                    if clear(half_w - ex, half_l - ey, taken, beside_pocket):
                        return ex, ey
        return None

    a = place(pins + beside_a + core_side + kept, beside_pocket=True) if pin_point else None
    if a is None and pin_point:
        a = place(pins + beside_a + core_side + kept)
    if a is None:
        a = place(obstacles + core_side)
    assert a is not None, "no room for the puller bolts of %s %d x %d" % (supplier.name, width, length)
    b = place(obstacles + [(half_w - a[0], half_l - a[1], PULLER_BOLT_CLEARANCE)])
    assert b is not None, "no room for the puller bolts of %s %d x %d" % (supplier.name, width, length)
    return a + b


def component_param_lines(supplier, gate, width, length):
    """The 34 lines of a component parameter file, each value and its meaning. The rows of
    the screw patterns (lines 23 to 26) are Y positions in the vertical layout."""
    v = component_layout(supplier, gate, width, length)
    return [
        (v["gp"], "guide pin diameter"),
        (v["gx"], "guide pin X edge distance"),
        (v["gy"], "guide pin Y edge distance"),
        (v["gy_pp"], "guide pin Y edge distance, pin-point gates"),
        (v["rp"], "return pin diameter"),
        (v["rx"], "return pin X edge distance, from the ejector plate edge"),
        (v["ry"], "return pin Y edge distance"),
        (v["egp_count"], "number of ejector guide pins"),
        (v["egp"], "ejector guide pin diameter"),
        (v["ex"], "ejector guide pin X edge distance, from the ejector plate edge"),
        (v["ey"], "ejector guide pin Y edge distance"),
        (v["cv_count"], "number of cavity plate screws"),
        (v["scr"], "core and cavity plate screw diameter"),
        (v["sx"], "core and cavity plate screw X edge distance"),
        (v["sy"], "core and cavity plate screw Y edge distance"),
        (v["sbs"], "space block screw diameter"),
        (v["sbx"], "space block screw X edge distance"),
        (v["sby"], "space block screw Y edge distance"),
        (v["ep_count"], "number of ejector plate screws"),
        (v["eps"], "ejector plate screw diameter"),
        (v["epx"], "ejector plate screw X edge distance, inside the space block"),
        (v["epy"], "ejector plate screw Y edge distance"),
        (v["cv_row3"], "Y of cavity plate screws 5-8 and core plate screw row 3"),
        (v["cv_row5"], "Y of cavity plate screws 9-12 and core plate screw row 5"),
        (v["ep_row5"], "Y of ejector plate screws 5-8"),
        (v["ep_row9"], "Y of ejector plate screws 9-12"),
        (v["eye1"], "eyebolt diameter, A and B plates"),
        (v["eye2"], "eyebolt diameter, clamping plates"),
        (v["eye3"], "eyebolt diameter, ejector plates"),
        (v["pry_w"], "pry slot width"),
        (v["pry_d"], "pry slot depth"),
        (v["sp"], "support pin diameter, pin-point gates"),
        (v["spx"], "support pin X edge distance"),
        (v["spy"], "support pin Y edge distance"),
    ]


# ---------------------------------------------------------------------------
# Component catalogues.
# ---------------------------------------------------------------------------


def lengths_between(candidates, low, high):
    return [v for v in candidates if low <= v <= high]


STANDARD_LENGTHS = [20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 90, 100, 110, 120, 130, 140, 150,
                    160, 170, 180, 200, 220, 250, 280, 300, 350, 400]


def guide_pin_lengths(supplier, d):
    """A guide pin's lengths: LKM's whole pin, from twice its diameter, up to 12.5 times it:
    the thickest stacks a pin serves (a stripper plate and a support plate under the B plate,
    on the 150-wide bases' 12 mm pins) take a pin of 150 to reach through the A plate's bush,
    and the build takes the longest of the list when nothing reaches. HASCO's above the step
    fixed in the plate (its length is the guiding part's alone: as short as an A plate's depth
    less the bush's lead), from the shortest standard length up to 10 times the diameter."""
    if supplier is HASCO:
        return lengths_between(STANDARD_LENGTHS, 20, 10 * d)
    return lengths_between(STANDARD_LENGTHS, 2 * d, 12.5 * d)


def guide_pin_files(supplier, folder, d):
    wall, head_t = guide_pin_catalogue(supplier)[d]
    head_d = d + 5
    gb = guide_bush_head(supplier, d) / 2 + 0.5
    gx = up(gb + supplier.guide_wall)
    write_values(os.path.join(folder, "%dGuidePinBushData.txt" % d), [
        (d, "guide pin diameter"),
        (head_t, "guide pin head thickness"),
        (head_d, "guide pin head diameter"),
        (round(0.6 * d), "oil groove pitch of the pin"),
        (1.5 if d <= 20 else 2, "lead-in chamfer of the pin"),
        (round(0.8 * d), "fitted length under the pin head"),
        (head_t, "guide bush head thickness"),
        (wall, "guide bush wall thickness"),
        (guide_bush_head(supplier, d), "guide bush head diameter"),
        (1 if d <= 16 else 1.5, "oil groove depth"),
        (round(0.8 * d), "fitted length under the bush head"),
        (gx, "default X edge distance"),
        (gx + supplier.gy_extra, "default Y edge distance, large gate and hot runner"),
        (gx + supplier.gy_extra + up(2 * gb), "default Y edge distance, pin-point gates"),
    ])
    write_series(os.path.join(folder, "%dGPLengthSeries.txt" % d), guide_pin_lengths(supplier, d))
    write_series(os.path.join(folder, "%dGBushTLengthSeries.txt" % d),
                 lengths_between(STANDARD_LENGTHS, max(20, d), 120))
    write_series(os.path.join(folder, "%dGBushHLengthSeries.txt" % d),
                 lengths_between(STANDARD_LENGTHS, round(1.2 * d), 4 * d))


def step_length_series(folder, d):
    """The step lengths (S2) of a HASCO guide pin or ejector guide pin of a diameter: the
    standard lengths and HASCO's plate thicknesses, so that a pin fixed in a HASCO plate has
    its step as long as the plate (its head in the seat of the plate's far face)."""
    steps = sorted(set(STANDARD_LENGTHS) | set(HASCO.plate_series))
    write_series(os.path.join(folder, "%dGPinS2LengthSeries.txt" % d), lengths_between(steps, 17, 120))


def return_pin_file(supplier, folder, d):
    head_t, screw, depth = pin_catalogue(supplier, "return_pins", "rp")[d]
    write_values(os.path.join(folder, "%dReturnPin.txt" % d), [
        (d, "return pin diameter"),
        (head_t, "return pin head thickness"),
        (d + 5, "return pin head diameter"),
        (screw, "diameter of the screw that holds the pin"),
        (depth, "depth of the tapped hole in the pin"),
        (1, "chamfer of the pin end"),
        (0.5, "chamfer of the head"),
    ])


# An ejector guide bush sits with its head in a counterbore of the ejector plate's upper face,
# held there by the retainer plate, and runs through both plates: its length above the head
# and below the head's upper face, each short of the thinnest plate it serves.
EGP_BUSH_BORE = {12: (10, 15), 16: (10, 15), 20: (12, 20), 24: (16, 20), 25: (16, 20), 30: (16, 20)}


def egp_files(supplier, folder, d):
    wall, head_t = pin_catalogue(supplier, "egps", "egp")[d]
    write_values(os.path.join(folder, "%dEGPBushData.txt" % d), [
        (d, "ejector guide pin diameter"),
        (head_t, "ejector guide pin head thickness"),
        (d + 5, "ejector guide pin head diameter"),
        (round(0.6 * d), "oil groove pitch of the pin"),
        (head_t, "ejector guide bush head thickness"),
        (wall, "ejector guide bush wall thickness"),
        (egp_bush_head(supplier, d), "ejector guide bush head diameter"),
        (1, "chamfer of the bush"),
        (EGP_BUSH_BORE[d][0], "ejector guide bush length above its head, in the ejector retainer plate"),
        (EGP_BUSH_BORE[d][1], "ejector guide bush length from its head's upper face down through the ejector plate"),
        (1.5, "lead-in chamfer of the pin"),
        (round(0.8 * d), "fitted length under the pin head"),
        (1, "oil groove depth"),
        (2, "relief under the head"),
    ])
    write_series(os.path.join(folder, "%dEGPLengthSeries.txt" % d), lengths_between(STANDARD_LENGTHS, 60, 250))


def support_pin_files(supplier, folder, d):
    wall, head_t = pin_catalogue(supplier, "support_pins", "sp")[d]
    edge = up(support_bush_head(supplier, d) / 2 + 0.5 + WALL)
    write_values(os.path.join(folder, "%dSPinBushData.txt" % d), [
        (d, "support pin diameter"),
        (head_t, "support pin head thickness"),
        (d + 6, "support pin head diameter"),
        (round(0.6 * d), "oil groove pitch of the pin"),
        (head_t - 2, "support pin bush head thickness"),
        (wall, "support pin bush wall thickness"),
        (support_bush_head(supplier, d), "support pin bush head diameter"),
        (d + 2 * wall, "stripper plate bush outer diameter"),
        (edge, "default X edge distance"),
        (edge, "default Y edge distance"),
        ({12: 8, 16: 10, 20: 12, 25: 16, 30: 20, 35: 24}[d], "collar screw diameter"),
        (d + 10, "length of the pin's end, in the collar"),
        (round(0.6 * d), "thread length at the pin end"),
        (round(0.5 * d), "thread diameter at the pin end"),
        (d + 1, "collar outer diameter (its hole in the core plates 4 wider)"),
        (10, "collar thickness"),
        (d, "collar inner diameter"),
        (5, "collar allowance in the core plate stack"),
    ])
    write_series(os.path.join(folder, "%dSPLengthSeries.txt" % d), lengths_between(STANDARD_LENGTHS, 100, 400))
    write_series(os.path.join(folder, "%dSPBushTLengthSeries.txt" % d),
                 lengths_between(STANDARD_LENGTHS, 20, 120))


def center_sleeve_diameters():
    """The outer diameters of the guide bushes of every supplier (a sleeve fits over the
    bush), and 54, the largest sleeve, whose file serves every larger one."""
    return sorted({int(f0(2 * center_sleeve_radius(supplier, d)))
                   for supplier in SUPPLIERS for d in supplier.guide_pins} | {54})


def sleeve_factor(d):
    """How far a centre sleeve of diameter d reaches past the clamp plate it stands on, in
    diameters, as the mold-base build sizes it."""
    return 1.5 if d <= 20 else 1.2 if d <= 26 else 1.0 if d <= 30 else 0.75


def center_sleeve_lengths():
    """A centre sleeve's lengths: long enough for the core side's sleeve that runs from the
    bottom clamp plate past the highest space blocks into a support plate."""
    return lengths_between(STANDARD_LENGTHS, 20, 250)


def center_sleeve_files(folder, d):
    write_values(os.path.join(folder, "%dCenterSleeveData.txt" % d), [
        (d, "centre sleeve diameter"),
        (d - 12, "inner diameter of the sleeve"),
        (d + 8, "flange diameter"),
        (5 if d <= 30 else 6, "flange thickness"),
    ])
    write_series(os.path.join(folder, "%dCenterSleeveLengthSeries.txt" % d), center_sleeve_lengths())


def plate_files(supplier, folder, width):
    lengths = supplier.lengths[width]
    columns = [plate_data(supplier, width, length) for length in lengths]

    def row(key):
        return " ".join(num(c[key]) for c in columns)

    lines = [
        " ".join(num(v) for v in lengths) + "  standard lengths of the width",
        row("erp") + "  ejector retainer plate",
        row("ep") + "  ejector plate",
        row("bp") + "  bottom clamp plate",
        row("tp") + "  top clamp plate, large gate and hot runner",
        row("tp_pp") + "  top clamp plate, pin-point gates",
        row("rsp") + "  runner stripper plate, hot runner",
        row("sb") + "  space block thickness",
        row("sbw") + "  space block width",
        row("sbc") + "  space block clearance",
        row("str") + "  stripper plate",
        row("sp") + "  support plate",
        row("clamp") + "  clamp width",
    ]
    write_lines(os.path.join(folder, "%dPlateDefaultTSeries.txt" % width), lines)
    write_series(os.path.join(folder, "%dABPlateTSeries.txt" % width),
                 [t for t in supplier.plate_series if t <= max(60, width // 2)])
    write_series(os.path.join(folder, "%dSBTSeries.txt" % width), supplier.block_series)


# Eyebolts (lifting eyes screwed into the plates): the eleven sizes of each thread, in the
# order the mold-base build writes them into the eyebolt part (its fifth dimension is the
# part's own). Every eyebolt diameter of the component parameter files has a file.
EYEBOLT_ROWS = ["thread diameter", "collar diameter", "eye inner diameter", "thread length", "collar height",
                "eye section", "eye outer diameter", "overall height", "thread run-out",
                "chamfer of the collar", "thread pitch"]
# DIN 580 collar eyebolts, its table of dimensions by thread (M12 to M20; M24 to M36 from the
# rings of DIN 582, which are DIN 580's): thread d, its coarse pitch P, eye bore d2, eye outer
# diameter d3, collar diameter d4, ring section e, height h over the collar's bearing face,
# collar height k, thread length l. None: a value the table leaves out, where the catalogue
# keeps its own (EYEBOLT_SECTION_AND_LENGTH).
DIN_580 = {  # d: (P, d2, d3, d4, e, h, k, l)
    12: (1.75, 30, 54, 30, 10, 53, 12, 20.5),
    16: (2, 35, 63, 35, 12, 62, 14, 27),
    20: (2.5, 40, 72, 40, 14, 71, 16, 30),
    24: (3, 50, 90, 50, None, 90, 20, None),
    30: (3.5, 65, 108, 60, None, 109, 24, None),
    36: (4, 75, 126, 70, None, 128, 28, None),
}
# The catalogue's own values where DIN 580's table gives none: the ring section e and the
# thread length l of the larger sizes; the thread's run-out and the collar's chamfer.
EYEBOLT_SECTION_AND_LENGTH = {24: (18, 36), 30: (22, 45), 36: (26, 54)}
EYEBOLT_RUN_OUT_AND_CHAMFER = {12: (8, 2), 16: (10, 2.5), 20: (12, 3), 24: (14, 3), 30: (17, 4), 36: (20, 4)}


def eyebolt_sizes(d):
    """The eleven values of an eyebolt's data file: DIN 580's where its table has them."""
    pitch, bore, outer, collar, e, h, k, length = DIN_580[d]
    if e is None or length is None:
        e, length = EYEBOLT_SECTION_AND_LENGTH[d]
    run_out, chamfer = EYEBOLT_RUN_OUT_AND_CHAMFER[d]
    return (d, collar, bore, length, k, e, outer, h, run_out, chamfer, pitch)


EYEBOLTS = {d: eyebolt_sizes(d) for d in DIN_580}


def eyebolt_files(folder):
    plate_eyebolts = {v["eye1"] for s_ in SUPPLIERS for v in s_.sizes.values()}
    assert plate_eyebolts <= set(EYEBOLTS), "eyebolts without a data file: %s" % (plate_eyebolts - set(EYEBOLTS))
    write_series(os.path.join(folder, "eyeblotDiaSeries.txt"), sorted(EYEBOLTS))
    for d, sizes in sorted(EYEBOLTS.items()):
        write_values(os.path.join(folder, "eyeblot%dData.txt" % d), zip(sizes, EYEBOLT_ROWS))


# Support pillars, by diameter: the hole diameter, the screw that holds the pillar, and the
# pillar's counterbore depth and chamfer.
SUPPORT_PILLARS = {25: (26, 8, 10, 1), 30: (31, 10, 12, 1), 35: (36, 10, 12, 1.5), 40: (41, 12, 14, 1.5),
                   50: (51, 12, 14, 2), 60: (61, 16, 18, 2)}


def support_pillar_files(folder):
    for d, (hole, screw, a, b) in sorted(SUPPORT_PILLARS.items()):
        write_values(os.path.join(folder, "%d.txt" % d), [
            (d, "pillar diameter"), (hole, "hole diameter"), (screw, "screw diameter"),
            (a, "counterbore depth of the screw"), (b, "chamfer of the pillar")])


# ISO 7379 hexagon socket head shoulder screws, its table of dimensions by shoulder diameter
# d1: the thread d2, the head's diameter dk and height k, the thread's length l2 and the
# socket s.
ISO_7379 = {  # d1: (d2, dk, k, l2, s)
    10: (8, 16, 7, 13, 5),
    12: (10, 18, 9, 16, 6),
    16: (12, 24, 11, 18, 8),
    20: (16, 30, 14, 22, 10),
    24: (20, 36, 16, 27, 12),
}
# Both suppliers' puller bolts are the ISO 7379 shoulder screw; the mold bases' shoulder of
# 25 is the ISO screw of its thread, M20 (d1 24), with the wider shoulder.
SHOULDER_BOLT_ISO_ROW = {10: 10, 12: 12, 16: 16, 20: 20, 25: 24}


def shoulder_bolt_file(folder, d):
    """One size of the puller bolts: lines 1 to 9 bolt A, the ISO 7379 screw's head, thread and
    socket and the holes the mold base makes for it; lines 10 to 17 bolt B, the same screw
    screwed into the runner stripper plate with its head in the top clamp plate's seat, and
    that seat and the plate's threaded hole. The build reads bolt B's shoulder from line 10
    (the top clamp plate's hole one wider), its head's height from line 11 (its shoulder the
    top clamp plate less the head and 1), its head from line 12, the seat of the head from
    line 13, its thread from line 15 (the runner stripper plate's threaded hole too, and bolt
    A's there), its thread's length from line 17 (the threaded hole 5 deeper where the plate
    is thick enough) and the seat of a shoulder the configuration lengthens into the runner
    stripper plate from line 16."""
    thread, head_d, head_t, thread_length, socket = ISO_7379[SHOULDER_BOLT_ISO_ROW[d]]
    write_values(os.path.join(folder, "%d.txt" % d), [
        (d, "shoulder diameter"),
        (head_t, "head height"),
        (head_d, "head diameter"),
        (d + 1, "diameter of the bolt hole"),
        (thread_length, "thread length"),
        (thread, "thread diameter"),
        (socket, "hexagon socket size"),
        (head_t + 5, "length of the sleeve under the head"),
        (round(0.5 * head_t), "socket depth"),
        (d, "shoulder diameter of bolt B"),
        (head_t, "head height of bolt B"),
        (head_d, "head diameter of bolt B"),
        (head_d + 2, "seat of bolt B's head in the top clamp plate"),
        (socket, "hexagon socket size of bolt B"),
        (thread, "thread diameter of bolt B, threaded hole in the runner stripper plate"),
        (d + 1, "seat of bolt B's shoulder in the runner stripper plate"),
        (thread_length, "thread length of bolt B"),
    ])


# ---------------------------------------------------------------------------
# Injection machines.
# ---------------------------------------------------------------------------

MACHINE_LABELS = ["InjectorMachine type", "Clamp Tonnage (kN)", "Toggle Stroke", "Space Between Tie Bars H",
                  "Space Between Tie Bars V", "Max. Mold Height", "Min. Mold Height", "Ejector Stroke",
                  "the Group Number of the Ejector", "Diameter of the Ejector Hole in Center",
                  "Width of the Injector Machine Plate", "Height of the Injector Machine Plate",
                  "Diameter of the Location Ring Hole"]
for _g in range(2, 11):
    MACHINE_LABELS += ["Diameter of the No.%d Group Enjector Hole" % _g,
                       "Dist of No.%d Group Enjector Hole Horizontal Dir" % _g,
                       "Dist of No.%d Group Enjector Hole Vertical Dir" % _g]

# clamp kN, opening stroke, tie bars H x V, max and min mold height, ejector stroke, ejector
# groups, centre ejector hole, platen W x H, locating ring hole
MACHINES = {
    "海天": {
        "MA900": (900, 320, 360, 360, 380, 150, 100, 5, 30, 530, 530, 100),
        "MA1200": (1200, 370, 410, 410, 430, 150, 120, 5, 30, 590, 590, 125),
        "MA1600": (1600, 420, 470, 470, 500, 180, 140, 5, 30, 680, 680, 125),
        "MA2000": (2000, 490, 530, 530, 550, 200, 140, 9, 40, 750, 750, 125),
    },
    "震雄": {
        "JM88": (880, 310, 355, 355, 360, 130, 85, 5, 30, 520, 520, 100),
        "JM128": (1280, 360, 410, 410, 420, 150, 110, 5, 30, 600, 600, 100),
        "JM168": (1680, 420, 460, 460, 480, 170, 130, 5, 35, 670, 670, 125),
        "JM238": (2380, 500, 560, 560, 560, 200, 150, 9, 40, 790, 790, 125),
    },
}
# Horizontal and vertical distance of the ejector hole groups 2 to 10 from the centre.
GROUP_LAYOUT = [(100, 0), (0, 100), (100, 100), (200, 0), (0, 200), (200, 100), (100, 200), (200, 200), (300, 0)]


def machine_bytes(machine_type, values):
    slots = [machine_type] + [num(v) for v in values]
    groups = values[7]
    for g in range(2, 11):
        if g <= groups:
            h, v = GROUP_LAYOUT[g - 2]
            slots += ["25", num(h), num(v)]
        else:
            slots += ["", "", ""]
    data = bytearray(4000)
    for i, (label, value) in enumerate(zip(MACHINE_LABELS, slots)):
        lb, vb = label.encode("utf-8"), value.encode("utf-8")
        assert len(lb) <= 50 and len(vb) <= 20
        data[100 * i:100 * i + len(lb)] = lb
        data[100 * i + 50:100 * i + 50 + len(vb)] = vb
    data[3999] = 0x20
    return bytes(data)


# ---------------------------------------------------------------------------
# The default mold base of a new project.
# ---------------------------------------------------------------------------


def series_pick(values, required):
    """PickSeriesValue: the largest entry not above the requirement, the first when all are above."""
    below = [v for v in values if v <= required]
    return below[-1] if below else values[0]


def screw_length(d, plates):
    """A screw's length as the definition dialog computes it: through `plates` (millimetres of
    plates it passes) and into its tapped hole as deep as its thread engagement (the diameter
    up to M14, three quarters of it above), the series' pick; a requirement above the series'
    longest entry rounded down to a multiple of 5 (a screw of non-standard length)."""
    series = SCREW_LENGTHS[d]
    need = (1.0 if d <= 14 else 0.75) * d + plates
    return num(series_pick(series, need)) if need <= series[-1] else f0(math.floor(need / 5) * 5)


def new_project_record(fields):
    """The mold base a new project's definition dialog opens with (moldbase_info.txt): the
    saved sample base, with the pocket every base of the catalogue leaves room for."""
    r = default_record(fields)
    px, py = new_project_pocket()
    # And as deep in the B plate as leaves POCKET_WALL of floor on every base: the dialog keeps
    # the B plate's thickness (60) through a change of supplier, and HASCO's bases with a
    # stripper plate sink the B plate's pocket by that plate's thickness too (36 at the most).
    deepest = float(r["THICKNESS_B"]) - max(p["str"] for p in HASCO.plates.values()) - POCKET_WALL
    depth = min(float(r["POCKETDPB"]), deepest)
    for name, value in (("POCKETX1", px), ("POCKETX2", px), ("POCKETY1", py), ("POCKETY2", py), ("POCKETDPB", depth)):
        r[name] = num(value)
    return r


def default_record(fields):
    """LKM, large gate, 250 x 300, type CI (no support plate, no stripper plate), vertical
    space block layout, with the positions and lengths the definition dialog computes for
    that size from the catalogue: the saved sample base."""
    W, L = 250, 300
    p = plate_data(LKM, W, L)
    line = {n: v for n, (v, _) in enumerate(component_param_lines(LKM, "大水口", W, L), 1)}
    r = {name: "" for _, name, _ in fields}

    def put(name, value):
        assert name in r, name
        r[name] = value if isinstance(value, str) else num(value)

    for name, value in [("MBTYPE", "大水口"), ("MBSUPPLIER", "LKM"), ("GPSUPPLIER", "LKM"), ("MBWIDTH", W),
                        ("MBLENGTH", L), ("MBW", W), ("MBL", L), ("MOLDBASETYPE", "CI"),
                        ("THICKNESS_A", 50), ("THICKNESS_B", 60), ("THICKNESS_SB", p["sb"]),
                        ("WIDTH_SB", p["sbw"]), ("CLEARANCE_SB", p["sbc"]), ("EJPLATE", "YES"),
                        ("SPACEBLOCK", "YES"), ("OFFSETSB1", 0), ("OFFSETSB2", 0),
                        ("THICKNESS_ERP", p["erp"]), ("THICKNESS_EP", p["ep"]), ("THICKNESS_TP", p["tp"]),
                        ("THICKNESS_BP", p["bp"]), ("RSP_OPEN", "NO"), ("THICKNESS_RSP", p["tp"]),
                        ("CLAMPW_X1", p["clamp"]), ("CLAMPW_X2", p["clamp"]), ("CLAMPW_Y1", 0), ("CLAMPW_Y2", 0),
                        ("CLAMPT_CV", p["tp"]), ("CLAMPT_CR", p["bp"]), ("CLEARANCE", 0),
                        ("SUPPORT_PLT", "NO"), ("THICKNESS_SP", p["sp"]), ("OPEN_SP", "NO"),
                        ("STR_PLT", "NO"), ("THICKNESS_STR", p["str"]), ("STOP_PIN", "YES"),
                        ("THICKNESS_STOPPIN", 5), ("SBLAYOUT", "纵向"), ("OFFSETEP_X1", 0), ("OFFSETEP_X2", 0),
                        ("OFFSETEP_Y1", 0), ("OFFSETEP_Y2", 0), ("CLEARANCE_EP", 0), ("CLEARANCE_TYPE", "0")]:
        put(name, value)

    # Guide pins (lines 1-3 of the component parameter file; LKM: the fourth pin 2 mm in).
    put("DIA_GPIN", line[1])
    put("GPINLOCATION", "Core_Side")
    put("GBUSHTYPE", "Shoulder")
    gpx, gpy = W / 2 - line[2], L / 2 - line[3]
    put("GPX", f0(gpx))
    for i in range(1, 5):
        put("GPX%d" % i, f0(gpx))
        put("GPY%d" % i, f0(gpy if i < 4 else gpy - 2))
    d = line[1]
    put("GPIN_S2", num(series_pick(lengths_between(STANDARD_LENGTHS, 20, 120), 60)))
    put("GPINLENGTH", num(series_pick(guide_pin_lengths(LKM, d), 50 + 60 - 5)))
    put("GBUSHLENGTH", num(series_pick(lengths_between(STANDARD_LENGTHS, max(20, d), 120), 50)))

    # Return pins (vertical layout: X from the width).
    a, b = W / 2 - p["sbw"] - p["sbc"], L / 2
    put("DIA_RP", line[5])
    put("QTY_RP", 4)
    put("RP_T", 0)
    put("DIA_RP2", line[5])
    for i in range(1, 7):
        put("RPX%d" % i, f0(a - line[6]))
        put("RPY%d" % i, f0(b - line[7]) if i <= 4 else "0")

    # Ejector guide pins.
    put("EGP", "YES")
    put("EGPSUPPLIER", "LKM")
    put("DIA_EGP", line[9])
    put("QTY_EGP", line[8])
    for i in range(1, 7):
        put("EGPX%d" % i, f0(a - line[10]))
        put("EGPY%d" % i, f0(b - line[11]) if i <= 4 else "0")
    put("EGP_S2", num(series_pick(lengths_between(STANDARD_LENGTHS, 20, 120), p["bp"])))
    n = p["sb"] + p["bp"] + line[9]
    put("EGPLENGTH", num(series_pick(lengths_between(STANDARD_LENGTHS, 60, 250), n)))

    # Core and cavity plate screws.
    put("DIA_CRSCREW", line[13])
    put("DIA_CVSCREW", line[13])
    qty = line[12]
    put("QTY_CVSCREW", qty)
    put("QTY_CRSCREW", qty // 2)
    put("QTY_CRSCREWL", qty // 2)
    put("QTY_CRSCREWR", qty // 2)
    crx, cry = W / 2 - line[14], L / 2 - line[15]
    put("CRSCREWX", f0(crx))
    put("CRSCREWY", f0(cry))
    put("CVSCREWX", f0(crx))
    put("CVSCREWY", f0(cry))
    rows = {1: f0(cry), 2: "-" + f0(cry), 3: num(line[23]), 4: "-" + num(line[23]), 5: num(line[24]),
            6: "-" + num(line[24])}
    for side in "LR":
        for i in range(1, 11):
            put("CRSCREW%sX%d" % (side, i), f0(crx))
            put("CRSCREW%sY%d" % (side, i), rows.get(i, "0"))
    cv_rows = {1: f0(cry), 2: f0(cry), 3: "-" + f0(cry), 4: "-" + f0(cry), 5: num(line[23]), 6: num(line[23]),
               7: "-" + num(line[23]), 8: "-" + num(line[23]), 9: num(line[24]), 10: num(line[24]),
               11: "-" + num(line[24]), 12: "-" + num(line[24])}
    for i in range(1, 21):
        plus = i in (1, 4) or (i >= 5 and i % 2 == 1)
        put("CVSCREWX%d" % i, f0(crx) if plus else "-" + f0(crx))
        put("CVSCREWY%d" % i, cv_rows.get(i, "0"))
    put("LENGTH_CRSCREW", screw_length(line[13], p["bp"] + p["sb"]))
    put("LENGTH_CVSCREW", screw_length(line[13], p["tp"]))

    # Space block screws.
    put("DIA_SBSCREW", line[16])
    sbx, sby = W / 2 - line[17], L / 2 - line[18]
    put("SBSCREWX", f0(sbx))
    put("SBSCREWY", f0(sby))
    for i in range(1, 5):
        put("SBSCREWX%d" % i, f0(sbx) if i in (1, 4) else "-" + f0(sbx))
        put("SBSCREWY%d" % i, f0(sby) if i <= 2 else "-" + f0(sby))
    put("LENGTH_SBSCREW", num(series_pick(SCREW_LENGTHS[line[16]], p["bp"] + 0.75 * line[16])))

    # Ejector plate screws.
    put("DIA_EPSCREW", line[20])
    put("QTY_EPSCREW", line[19])
    epx, epy = W / 2 - line[21] - p["sbw"] - p["sbc"], L / 2 - line[22]
    put("EPSCREWX", f0(epx))
    put("EPSCREWY", f0(epy))
    ep_rows = {1: f0(epy), 2: f0(epy), 3: "-" + f0(epy), 4: "-" + f0(epy), 5: num(line[25]), 6: num(line[25]),
               7: "-" + num(line[25]), 8: "-" + num(line[25]), 9: num(line[26]), 10: num(line[26]),
               11: "-" + num(line[26]), 12: "-" + num(line[26])}
    for i in range(1, 21):
        plus = i in (1, 4) or (i >= 5 and i % 2 == 1)
        put("EPSCREWX%d" % i, f0(epx) if plus else "-" + f0(epx))
        put("EPSCREWY%d" % i, ep_rows.get(i, "0"))
    e = p["ep"] + line[20] / 2
    if p["erp"] < e - line[20] - 1:
        e = p["erp"] + p["ep"] - line[20]
    put("LENGTH_EPSCREW", num(series_pick(SCREW_LENGTHS[line[20]], e)))

    # Eyebolts and pry slot.
    for name, n_ in [("DIA_EYEBOLT1", 27), ("DIA_EYEBOLTA", 27), ("DIA_EYEBOLTB", 27), ("DIA_EYEBOLT2", 28),
                     ("DIA_EYEBOLT3", 29), ("W_PRY_SLOT", 30), ("DEPTH_PRY_SLOT", 31)]:
        put(name, line[n_])

    # Support pins: not used by a large gate, kept at the catalogue's values for the size.
    put("DIA_SUPPORTPIN", line[32])
    spx, spy = W / 2 - line[33], L / 2 - line[34]
    put("SPINX", f0(spx))
    for i in range(1, 5):
        put("SPINX%d" % i, f0(spx))
        put("SPINY%d" % i, f0(spy if i < 4 else spy - 2))
    put("LENGTH_SPIN", 200)
    put("SPINBUSH_OFFSET", 0)
    put("SPINBUSH_LENGTH", num(series_pick(lengths_between(STANDARD_LENGTHS, 20, 120), 50)))
    put("SPINBUSH_LENGTH1", num(series_pick(lengths_between(STANDARD_LENGTHS, 20, 120), 60)))
    # The A plate's stroke is the one bolt A's length below gives (the shoulder bolts' dialog
    # works the length out as the A plate less the bolt hole's depth plus the stroke: 50 - 20 +
    # 60 = 90), so that a pin-point base built from this record opens its A plate by the stroke
    # the record names.
    for name, value in [("STROKE_A", 60), ("STROKE_RSP", 10), ("SPHOLEDP", 20), ("SP_L", 10)]:
        put(name, value)

    # Return pin screws (screw of the return pin's catalogue, through the stripper plate).
    rps = LKM.return_pins[line[5]][1]
    put("LENGTH_RPSCREW", num(series_pick(SCREW_LENGTHS[rps], p["str"] + 0.75 * rps)))
    put("LENGTH_RPSCREW2", r["LENGTH_RPSCREW"])

    # Shoulder bolts (pin-point gates only), where the pin-point gate's component file of the
    # size places them; bolt A hangs from the A plate's outer face with its end in the B plate
    # (the 12 mm bolt's head of 9 and its length of 90 under the A plate of 50 reach 49 into
    # the B plate of 60); bolt B as long as the top clamp plate less its head's counterbore
    # (the head's height) and 1.
    bolt_head = ISO_7379[SHOULDER_BOLT_ISO_ROW[12]][2]
    put("SHDBOLTTYPE", "独立式")
    put("SHDBOLTSUPPLIER", "LKM")
    put("DIA_SHDBOLT", 12)
    put("LENGTH_SHDBOLTA", 90)
    put("LENGTH_SHDBOLTB", "%.1f" % (p["tp"] - bolt_head - 1))
    # The puller bolts where a designer places them on this size of the pin-point gate (the
    # component parameter file names no place for them).
    bolts = component_layout(LKM, "细水口", W, L)
    for kind, x, y in (("A", "bax", "bay"), ("B", "bbx", "bby")):
        for i in range(1, 5):
            put("SHDBOLT%sX%d" % (kind, i), f0(W / 2 - bolts[x]))
            put("SHDBOLT%sY%d" % (kind, i), f0(L / 2 - bolts[y]))

    # Centre sleeves: the guide bush's outer diameter (the core side at most 54).
    u = line[1] + 2 * LKM.guide_pins[line[1]][0]
    put("DIA_CENTERSLEEVE1", f0(min(u, 54)))
    put("DIA_CENTERSLEEVE2", f0(u))

    sleeve_series = center_sleeve_lengths()
    put("LENGTH_CENTERSLEEVE1", num(series_pick(sleeve_series, sleeve_factor(min(u, 54)) * min(u, 54) + p["bp"])))
    put("LENGTH_CENTERSLEEVE2", num(series_pick(sleeve_series, sleeve_factor(u) * u + p["tp"])))

    # Cavity pocket, injection machine, further values.
    for name, value in [("POCKETX1", 80), ("POCKETX2", 80), ("POCKETY1", 100), ("POCKETY2", 100),
                        ("PKCLEARANCEX", 0), ("PKCLEARANCEY", 0), ("POCKETA", "YES"), ("POCKETDPA", 30),
                        ("POCKETB", "YES"), ("POCKETDPB", 30), ("MBOFFSET_X", 0), ("MBOFFSET_Y", 0),
                        ("INJECTORMSUPPLIER", "海天"), ("INJECTORMTYPE", "MA1600"), ("INJECTORMLOC", "Vertical"),
                        ("CLEARANCE_RP", 0.5), ("SHORT_RP", 0)]:
        put(name, value)
    # Derived heights as the build computes them (no clearance, support plate or added plate).
    h_sb = 60
    put("H_SB", "%.1f" % h_sb)
    put("H_EP", "%.1f" % (60 + p["sb"] - 5 - p["ep"]))
    put("H_BP", "%.1f" % (60 + p["sb"] + p["bp"]))
    for name, value in [("CAV_ADDITION_PLT1", "NO"), ("CAV_ADDPLT1_THICK", 20), ("CAV_ADDITION_PLT2", "NO"),
                        ("CAV_ADDPLT2_THICK", 20), ("CORE_ADDITION_PLT1", "NO"), ("CORE_ADDPLT1_THICK", 20)]:
        put(name, value)

    # Hot-runner guide pins: not used by a large gate.
    put("HRGP", "NO")
    put("DIA_HRGPIN", HOT_RUNNER_GUIDE_PIN)
    put("HRGPINLOCATION", "Top_Plate")
    put("HRGBUSHTYPE", "Shoulder")
    put("HRGPINLENGTH", 80)
    put("HRGBUSHLENGTH", 25)
    put("HRGPIN_S2", 0)
    for i in range(1, 5):
        put("HRGPX%d" % i, f0(gpx))
        put("HRGPY%d" % i, f0(gpy))

    missing = [name for name, value in r.items() if value == ""]
    assert not missing, "the default mold base leaves fields empty: %s" % missing
    return r


def hot_runner_record(fields):
    """The default mold base as a hot runner of type HCI: the spacer plate in the runner
    stripper plate's place, the hot-runner plate under the top clamp plate, and four
    hot-runner guide pins inside the guide pins."""
    r = default_record(fields)
    p = plate_data(LKM, 250, 300)
    hot_runner_plate = 30
    # The guide pins hang from the top clamp plate's face through the hot-runner plate and the
    # spacer plate into their bushes in the A plate, through the bushes' whole length.
    bush = 20
    guide_pin = p["tp"] + hot_runner_plate + p["rsp"] + bush
    for name, value in [("MBTYPE", "热流道"), ("MOLDBASETYPE", "HCI"), ("THICKNESS_RSP", p["rsp"]),
                        ("CAV_ADDITION_PLT2", "YES"), ("CAV_ADDPLT2_THICK", hot_runner_plate), ("HRGP", "YES"),
                        ("HRGPINLENGTH", guide_pin), ("HRGBUSHLENGTH", bush)]:
        r[name] = value if isinstance(value, str) else num(value)
    for i in range(1, 5):
        r["HRGPX%d" % i] = f0(float(r["GPX%d" % i]) - 30)
        r["HRGPY%d" % i] = f0(float(r["GPY%d" % i]) - 40)
    # The cavity pocket keeps 5 mm of steel to the hot-runner guide bushes' holes (25 across at
    # x +-73, y +-87 and, the fourth, y -85) in the A plate: 160 x 134 instead of the dialog's
    # 160 x 200, which would open into them.
    for name in ("POCKETY1", "POCKETY2"):
        r[name] = num(67)
    # The cavity screws pass from the top clamp plate through the hot-runner plate and the
    # spacer plate (clearance holes in both) into the A plate's tapped holes.
    r["LENGTH_CVSCREW"] = screw_length(int(r["DIA_CVSCREW"]), p["tp"] + p["rsp"] + hot_runner_plate)
    return r


def data_file_lines(fields, record):
    return ["%s%s%s" % (record[name], " " if n in (167, 312) else "  ", desc) for n, name, desc in fields]


# ---------------------------------------------------------------------------


def main():
    install = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "install")
    fields = record_fields()
    assert_guides_clear_the_edges_and_blocks()
    info = os.path.join(install, "moldbase", "moldbase_info")

    for supplier in SUPPLIERS:
        base = os.path.join(info, supplier.name)
        for gate in GATE_TYPES:
            folder = os.path.join(base, gate)
            write_series(os.path.join(folder, "WidthSeries.txt"), supplier.widths)
            for w in supplier.widths:
                write_series(os.path.join(folder, "%dLSeries.txt" % w), supplier.lengths[w])
                for length in supplier.lengths[w]:
                    write_values(os.path.join(folder, "模架配件参数", "%d%dComponentParam.txt" % (w, length)),
                                 component_param_lines(supplier, gate, w, length))
        gp = os.path.join(base, "导柱导套")
        write_series(os.path.join(gp, "Dia_GuidePinSeries.txt"), sorted(supplier.guide_pins))
        for d in sorted(guide_pin_catalogue(supplier)):
            guide_pin_files(supplier, gp, d)
        if supplier is HASCO:  # the step lengths are HASCO's, whatever the supplier
            for d in sorted({d for s_ in SUPPLIERS for d in list(s_.guide_pins) + list(s_.egps)}):
                step_length_series(gp, d)
        rp = os.path.join(base, "回针")
        write_series(os.path.join(rp, "Dia_RPSeries.txt"), sorted(supplier.return_pins))
        for d in sorted(pin_catalogue(supplier, "return_pins", "rp")):
            return_pin_file(supplier, rp, d)
        egp = os.path.join(base, "中托边中托司")
        write_series(os.path.join(egp, "Dia_EGPSeries.txt"), sorted(supplier.egps))
        for d in sorted(pin_catalogue(supplier, "egps", "egp")):
            egp_files(supplier, egp, d)
        sp = os.path.join(base, "大拉杆")
        write_series(os.path.join(sp, "Dia_SPinSeries.txt"), sorted(supplier.support_pins))
        for d in sorted(pin_catalogue(supplier, "support_pins", "sp")):
            support_pin_files(supplier, sp, d)
        for w in supplier.widths:
            plate_files(supplier, os.path.join(base, "模板参数"), w)
        if supplier is HASCO:
            for d in center_sleeve_diameters():
                center_sleeve_files(os.path.join(base, "定位套"), d)

    # The supplier lists of the definition dialog: every supplier, and those whose guide
    # components the pin-point gates take.
    write_series(os.path.join(info, "moldbase_supplier.txt"), [s_.name for s_ in SUPPLIERS])
    write_series(os.path.join(info, "moldbase_supplier1.txt"),
                 [s_.name for s_ in SUPPLIERS if s_.pin_point_guides])

    write_series(os.path.join(info, "MoldPlateMaterial.txt"), ["S50C", "S55C", "P20", "718H", "2738", "NAK80"])
    write_series(os.path.join(info, "ABPlateMaterial.txt"), ["S50C", "P20", "718H", "2738", "NAK80", "S136"])

    record = default_record(fields)
    write_lines(os.path.join(info, "moldbase_info.txt"), data_file_lines(fields, new_project_record(fields)))

    saved = os.path.join(install, "moldbase", "UserDFMoldBase")
    write_lines(os.path.join(saved, "示例", "LKM_CI2530.txt"), data_file_lines(fields, record))
    write_lines(os.path.join(saved, "示例", "LKM_HCI2530.txt"), data_file_lines(fields, hot_runner_record(fields)))

    machines = os.path.join(install, "moldbase", "注塑机")
    for supplier, types in MACHINES.items():
        for machine_type, values in types.items():
            write_bytes(os.path.join(machines, supplier, machine_type + ".txt"), machine_bytes(machine_type, values))

    bolts = os.path.join(install, "component_info", "shoulder_bolt")
    for supplier in SHOULDER_BOLT_SUPPLIERS:
        for d in SHOULDER_BOLT_DIAMETERS:
            shoulder_bolt_file(os.path.join(bolts, supplier), d)

    eyebolts = os.path.join(install, "component_info", "eyebolt")
    eyebolt_files(eyebolts)
    pillars = os.path.join(install, "component_info", "support_pillar")
    support_pillar_files(pillars)

    for folder in (info, saved, machines, bolts, eyebolts, pillars):
        clean(folder)
    print("wrote %d files" % len(written))


if __name__ == "__main__":
    main()
