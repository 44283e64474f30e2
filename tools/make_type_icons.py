#!/usr/bin/python3
"""Draw the 60 mold-base type pictures of the definition dialog's type list, the ten
locking block types of the slider's locking block dialog and the four pictures of the user
library browser's folder tree, and write them as icon files.

Usage: make_type_icons.py [OUTPUT_FOLDER]
The default folder is addin/resources/icons/ next to this tools/ folder.

Python 3 standard library only. A file's name starts with its resource id
("2058_AI.ico" is icon 2058): the add-in's build embeds every such file and registers it
under that id. Each icon is one 64 x 64 picture of 24 bits with a transparency mask: the
side view of the type's plate stack, top clamp plate at the top, bottom clamp plate at the
bottom, so that the pictures of a family tell its types apart:

  - the top clamp plate, missing in the large-gate types AH to DH; the clamp plates stand
    out at both sides for the types with clamp edges (a last letter I), and are flush with
    the mold plates for the others (T, H);
  - the runner stripper plate of the pin-point gates (with a gap under it when it opens
    from the A plate: first letter E or G), the hot-runner plate of the hot runner (orange);
  - the A plate, the parting line, the stripper plate (B, D, F types), the B plate, the
    support plate (A, B, E, F types), the space blocks with the ejector plates between
    them, and the bottom clamp plate;
  - a guide pin standing in the A plate, or in the B plate when the pins sit on the core
    side (E and F types); the pin-point gates show the long support pin at the other side.

The locking block icons are 48 x 48: each type's side view, blue with a dark outline. The
tree pictures are 16 x 16 pixel art.

Every file written is read back through an independent decoder and compared pixel by
pixel, so a broken file is never left behind unnoticed.
"""

import os
import struct
import sys

SIZE = 64

# Colours of the pictures.
CLAMP = (250, 250, 250)
PLATE = (0, 200, 220)
B_PLATE = (60, 110, 240)
RUNNER = (200, 200, 200)
HOT = (240, 150, 40)
STRIPPER = (160, 220, 120)
SUPPORT = (170, 170, 190)
BLOCK = (128, 128, 128)
EJECTOR = (200, 200, 120)
PARTING = (230, 30, 30)
PIN = (255, 0, 255)
SUPPORT_PIN = (30, 140, 60)
OUTLINE = (20, 20, 40)
BACKGROUND = None  # transparent

# Family, type code, icon resource id, in the order of the type list's images (0 to 59).
LARGE = ["AI", "BI", "CI", "DI", "AT", "BT", "CT", "DT", "EI", "FI", "ET", "FT", "AH", "BH", "CH", "DH"]
PIN_POINT = ["DAI", "DBI", "DCI", "DDI", "DAH", "DBH", "DCH", "DDH", "EAI", "EBI", "ECI", "EDI", "EAH", "EBH",
             "ECH", "EDH", "DEI", "DFI", "DEH", "DFH", "EEI", "EFI", "EEH", "EFH"]
SIMPLIFIED = ["FAI", "FCI", "FAH", "FCH", "GAI", "GCI", "GAH", "GCH"]
HOT_RUNNER = ["HAI", "HBI", "HCI", "HDI", "HAH", "HBH", "HCH", "HDH", "HEI", "HFI", "HEH", "HFH"]
ICON_IDS = [2058, 2060, 2062, 2064, 2059, 2061, 2063, 2065, 2066, 2068, 2067, 2069,
            2316, 2317, 2318, 2319, 2035, 2037, 2039, 2041, 2034, 2036, 2038, 2040,
            2047, 2049, 2051, 2053, 2046, 2048, 2050, 2052, 2043, 2045, 2042, 2044,
            2055, 2057, 2054, 2056, 2071, 2073, 2070, 2072, 2075, 2077, 2074, 2076,
            2010, 2012, 2014, 2016, 2009, 2011, 2013, 2015, 2019, 2021, 5, 2020]


def types():
    rows = [("large", c) for c in LARGE] + [("pin", c) for c in PIN_POINT] + \
           [("simplified", c) for c in SIMPLIFIED] + [("hot", c) for c in HOT_RUNNER]
    assert len(rows) == 60 == len(ICON_IDS) and len(set(ICON_IDS)) == 60
    return [(family, code, icon) for (family, code), icon in zip(rows, ICON_IDS)]


def stack_of(family, code):
    """The options a type's picture shows, from its code (the letter scheme of the table)."""
    core = code[-2] if family != "large" else code[0]  # the plate letter
    last = code[-1]
    support = core in "ABEF"
    stripper = core in "BDF"
    core_side = core in "EF"
    return {
        "top": not (family == "large" and last == "H"),
        "edges": last == "I",
        "runner": family in ("pin", "simplified"),
        "runner_open": family in ("pin", "simplified") and code[0] in "EG",
        "hot": family == "hot",
        "stripper": stripper and family != "simplified",
        "support": support,
        "core_side": core_side,
        "support_pin": family in ("pin", "simplified"),
        "guide_pin": family != "simplified",
    }


def draw(family, code):
    """Rows of (r, g, b) or None (transparent), top first."""
    s = stack_of(family, code)
    px = [[BACKGROUND] * SIZE for _ in range(SIZE)]

    def box(left, top, right, bottom, colour):
        """A filled rectangle with an outline; right and bottom are inclusive."""
        for y in range(max(0, top), min(SIZE, bottom + 1)):
            for x in range(max(0, left), min(SIZE, right + 1)):
                edge = y in (top, bottom) or x in (left, right)
                px[y][x] = OUTLINE if edge else colour

    def line(x, top, bottom, colour, width=2):
        for y in range(max(0, top), min(SIZE, bottom + 1)):
            for dx in range(width):
                if 0 <= x + dx < SIZE:
                    px[y][x + dx] = colour

    plate_left, plate_right = 8, 55
    clamp_left, clamp_right = (3, 60) if s["edges"] else (plate_left, plate_right)
    # Plate thicknesses in pixels, top down; each plate is drawn below the previous one.
    y = 2
    spans = {}

    def plate(name, height, colour, left=plate_left, right=plate_right, gap=0):
        nonlocal y
        spans[name] = (y, y + height - 1)
        box(left, y, right, y + height - 1, colour)
        y += height + gap

    if s["top"]:
        plate("top", 5, CLAMP, clamp_left, clamp_right)
    if s["runner"]:
        plate("runner", 4, RUNNER, gap=2 if s["runner_open"] else 0)
    if s["hot"]:
        plate("hot", 6, HOT)
    plate("a", 9, PLATE)
    parting = y
    y += 1
    if s["stripper"]:
        plate("stripper", 4, STRIPPER)
    plate("b", 10, B_PLATE)
    if s["support"]:
        plate("support", 5, SUPPORT)
    # Space blocks and the ejector plates between them.
    block_top = y
    block_height = SIZE - 7 - block_top
    box(plate_left, block_top, plate_left + 8, block_top + block_height - 1, BLOCK)
    box(plate_right - 8, block_top, plate_right, block_top + block_height - 1, BLOCK)
    ejector_bottom = block_top + block_height - 2
    box(plate_left + 11, ejector_bottom - 4, plate_right - 11, ejector_bottom, EJECTOR)
    box(plate_left + 11, ejector_bottom - 8, plate_right - 11, ejector_bottom - 4, EJECTOR)
    y = block_top + block_height
    plate("bottom", 5, CLAMP, clamp_left, clamp_right)
    for x in range(plate_left - 2, plate_right + 3):
        if 0 <= x < SIZE and 0 <= parting < SIZE:
            px[parting][x] = PARTING
    # Guide pin: fixed in the B plate (core side) or in the A plate, crossing the parting line.
    if s["guide_pin"]:
        a_top, _ = spans["a"]
        _, b_bottom = spans["b"]
        pin_x = plate_left + 4
        if s["core_side"]:
            line(pin_x, a_top + 2, b_bottom, PIN)
        else:
            line(pin_x, a_top, parting + 7, PIN)
    # Support pin of the pin-point gates: from the top down into the B plate.
    if s["support_pin"]:
        first = spans["top"][0] if s["top"] else spans["runner"][0]
        line(plate_right - 5, first, spans["b"][1], SUPPORT_PIN)
    return px


# The user library browser's folder tree (16 x 16, "." transparent): the library (four books
# on a shelf), a book, a closed folder, an open folder.
TREE_COLOURS = {"k": (0, 0, 0), "b": (40, 80, 200), "r": (200, 40, 40), "g": (30, 150, 60),
                "y": (240, 200, 60), "o": (200, 150, 30), "w": (255, 255, 255), "s": (140, 100, 60)}
LIBRARY = [
    "................",
    "................",
    "..kkk...........",
    "..kbk.kkk.......",
    "..kbk.krk.kkk...",
    "..kbk.krk.kgk...",
    "..kwk.kwk.kgk.kk",
    "..kbk.krk.kwk.ky",
    "..kbk.krk.kgk.ky",
    "..kbk.krk.kgk.kw",
    "..kbk.krk.kgk.ky",
    "..kbk.krk.kgk.ky",
    "..kkk.kkk.kkk.kk",
    ".ssssssssssssss.",
    ".ssssssssssssss.",
    "................",
]
BOOK = [
    "................",
    "...kkkkkkkkk....",
    "...kbbbbbbbk....",
    "...kbwwwwwbk....",
    "...kbbbbbbbk....",
    "...kbbbbbbbk....",
    "...kbbbbbbbk....",
    "...kbbbbbbbk....",
    "...kbbbbbbbk....",
    "...kbbbbbbbk....",
    "...kbbbbbbbk....",
    "...kbbbbbbbk....",
    "...kwwwwwwwwk...",
    "...kkkkkkkkkk...",
    "................",
    "................",
]
FOLDER = [
    "................",
    "................",
    "................",
    ".kkkkk..........",
    "kyyyyyk.........",
    "kyyyyyykkkkkkkk.",
    "kyyyyyyyyyyyyyk.",
    "kyyyyyyyyyyyyyk.",
    "kyyyyyyyyyyyyyk.",
    "kyyyyyyyyyyyyyk.",
    "kyyyyyyyyyyyyyk.",
    "kyyyyyyyyyyyyyk.",
    "kyyyyyyyyyyyyyk.",
    "kkkkkkkkkkkkkkk.",
    "................",
    "................",
]
OPEN_FOLDER = [
    "................",
    "................",
    "................",
    ".kkkkk..........",
    "kooooook........",
    "kooooooookkkkkk.",
    "koookkkkkkkkkkkk",
    "kookyyyyyyyyyyyk",
    "kookyyyyyyyyyyk.",
    "kokyyyyyyyyyyyk.",
    "kokyyyyyyyyyyk..",
    "kkyyyyyyyyyyyk..",
    "kkyyyyyyyyyyk...",
    "kkkkkkkkkkkkk...",
    "................",
    "................",
]

TREE_ICONS = [(2340, "library", LIBRARY), (2341, "book", BOOK), (2343, "folder", FOLDER),
              (2344, "open_folder", OPEN_FOLDER)]


def tree_rows(art):
    return [[None if ch == "." else TREE_COLOURS[ch] for ch in row] for row in art]


def encode_ico(rows):
    """One square image of 24 bits (64 x 64, the locking blocks' 48 x 48 or the tree pictures'
    16 x 16) with its AND mask (bit 1: transparent)."""
    size = len(rows)
    xor = bytearray()
    mask = bytearray()
    for row in reversed(rows):  # bottom row first
        for pixel in row:
            r, g, b = pixel if pixel is not None else (0, 0, 0)
            xor += bytes((b, g, r))
        bits = 0
        line = bytearray()
        for x, pixel in enumerate(row):
            bits = (bits << 1) | (1 if pixel is None else 0)
            if x % 8 == 7:
                line.append(bits)
                bits = 0
        line += b"\0" * ((-len(line)) % 4)
        mask += line
    info = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 24, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = info + bytes(xor) + bytes(mask)
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", size, size, 0, 0, 1, 24, len(image), 22)
    return directory + image


def decode_ico(data):
    """An independent reader for what encode_ico writes: rows of (r, g, b) or None."""
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if reserved != 0 or kind != 1 or count != 1:
        raise ValueError("not a one-image ICO")
    width, height, _, _, _, bits, size, offset = struct.unpack_from("<BBBBHHII", data, 6)
    header, w, h2, planes, bpp = struct.unpack_from("<IiiHH", data, offset)
    if width != height or (bits, header, w, h2, planes, bpp) != (24, 40, width, 2 * width, 1, 24):
        raise ValueError("unexpected ICO header")
    side = width
    stride = ((side + 31) // 32) * 4
    pixels_at = offset + 40
    mask_at = pixels_at + side * side * 3
    rows = []
    for y in range(side):
        source = side - 1 - y
        row = []
        for x in range(side):
            b, g, r = data[pixels_at + (source * side + x) * 3:pixels_at + (source * side + x) * 3 + 3]
            transparent = (data[mask_at + source * stride + x // 8] >> (7 - x % 8)) & 1
            row.append(None if transparent else (r, g, b))
        rows.append(row)
    return rows


# The locking block types A to J of the slider's locking block dialog: each type's side
# view (the outline of make_bitmaps.py's previews) on 48 x 48, blue with a dark outline.
LOCK_BLOCK_SIZE = 48
LOCK_BLOCK_ICONS = [(2023, "A"), (2024, "B"), (2025, "C"), (2030, "D"), (2027, "E"), (2028, "F"), (2029, "G"),
                    (2031, "H"), (2032, "I"), (2033, "J")]
LOCK_BLOCK = (40, 90, 220)


def draw_lock_block(kind):
    from make_bitmaps import LOCK_BLOCKS
    return polygon_icon([[(x * 40 / 130 + 2, y * 40 / 110 + 4) for x, y in LOCK_BLOCKS[kind]]])


def outlined(px):
    """The pixels of a square icon with every filled pixel at its shape's edge drawn as outline."""
    size = len(px)
    for y in range(size):
        for x in range(size):
            if px[y][x] is not None and any(
                    not (0 <= x + dx < size and 0 <= y + dy < size) or
                    px[y + dy][x + dx] is None for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                px[y][x] = OUTLINE
    return px


def polygon_icon(polygons):
    """A 48 x 48 icon of filled polygons with an outline, the rest transparent."""
    px = [[None] * LOCK_BLOCK_SIZE for _ in range(LOCK_BLOCK_SIZE)]

    def inside(pts, x, y):
        hit = False
        j = len(pts) - 1
        for i in range(len(pts)):
            (xi, yi), (xj, yj) = pts[i], pts[j]
            if (yi > y) != (yj > y) and x < xi + (y - yi) * (xj - xi) / (yj - yi):
                hit = not hit
            j = i
        return hit

    for y in range(LOCK_BLOCK_SIZE):
        for x in range(LOCK_BLOCK_SIZE):
            if any(inside(pts, x + 0.5, y + 0.5) for pts in polygons):
                px[y][x] = LOCK_BLOCK
    return outlined(px)


# The interlock types in the tapered-lock dialog's type list: each pair of halves in side
# view, the fixed half above, the moving half below, a gap between them.
INTERLOCK_ICONS = [
    (2304, "tapered_lock", [[(6, 10), (42, 10), (42, 20), (30, 20), (26, 28), (22, 28), (18, 20), (6, 20)],
                            [(6, 30), (42, 30), (42, 40), (6, 40)]]),
    (2305, "taper_block", [[(8, 6), (40, 6), (40, 22), (30, 22), (26, 14), (22, 14), (18, 22), (8, 22)],
                           [(8, 26), (18, 26), (22, 18), (26, 18), (30, 26), (40, 26), (40, 42), (8, 42)]]),
    (2307, "side_lock", [[(10, 6), (38, 6), (38, 24), (30, 24), (30, 16), (10, 16)],
                         [(10, 20), (26, 20), (26, 28), (38, 28), (38, 42), (10, 42)]]),
    (2308, "top_lock", [[(6, 8), (42, 8), (42, 16), (32, 16), (28, 24), (20, 24), (16, 16), (6, 16)],
                        [(6, 26), (18, 26), (20, 20), (28, 20), (30, 26), (42, 26), (42, 36), (6, 36)]]),
    (2309, "taper_pin", [[(18, 4), (30, 4), (30, 16), (27, 26), (21, 26), (18, 16)],
                         [(10, 30), (38, 30), (38, 44), (10, 44)]]),
    (2311, "oilless_side_lock", [[(8, 6), (40, 6), (40, 20), (8, 20)], [(14, 22), (34, 22), (34, 26), (14, 26)],
                                 [(8, 28), (40, 28), (40, 42), (8, 42)]]),
]
# The sprue bushing's types, 48 x 48: the bushing's outline seen from the side, its head on
# top (A wide with two screw holes, B with a stepped head, C a plain head), the sprue white.
SPRUE_BUSHING_ICONS = [(2006, "A"), (2007, "B"), (2008, "C")]
SPRUE_BUSHING = (200, 120, 40)


def draw_sprue_bushing(kind):
    size = LOCK_BLOCK_SIZE
    px = [[None] * size for _ in range(size)]

    def box(x0, y0, x1, y1, c):
        for y in range(y0, y1):
            for x in range(x0, x1):
                px[y][x] = c

    box(6 if kind == "A" else 12, 4, 42 if kind == "A" else 36, 14, SPRUE_BUSHING)
    if kind == "B":
        box(8, 14, 40, 20, SPRUE_BUSHING)
    box(17, 14 if kind != "B" else 20, 31, 46, SPRUE_BUSHING)
    if kind == "A":
        for x in (10, 36):
            box(x, 4, x + 3, 14, None)
    for y in range(4, 46):
        half = 1 + (y - 4) // 14
        for x in range(24 - half, 24 + half):
            px[y][x] = None
    return outlined(px)


def write_icon(folder, name, rows):
    """Writes the icon and reads it back through the independent decoder."""
    path = os.path.join(folder, name)
    with open(path, "wb") as out:
        out.write(encode_ico(rows))
    with open(path, "rb") as back:
        if decode_ico(back.read()) != rows:
            sys.exit("make_type_icons: %s did not read back as written" % path)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "addin", "resources", "icons")
    os.makedirs(folder, exist_ok=True)
    icons = [("%d_%s.ico" % (icon, code), draw(family, code)) for family, code, icon in types()]
    icons += [("%d_lock_block_%s.ico" % (icon, kind.lower()), draw_lock_block(kind)) for icon, kind in LOCK_BLOCK_ICONS]
    icons += [("%d_%s.ico" % (icon, kind), tree_rows(art)) for icon, kind, art in TREE_ICONS]
    icons += [("%d_%s.ico" % (icon, kind), polygon_icon(shapes)) for icon, kind, shapes in INTERLOCK_ICONS]
    icons += [("%d_sprue_bushing_%s.ico" % (icon, kind.lower()), draw_sprue_bushing(kind))
              for icon, kind in SPRUE_BUSHING_ICONS]
    wanted = set()
    for name, rows in icons:
        wanted.add(name)
        write_icon(folder, name, rows)
    for name in os.listdir(folder):
        if name not in wanted:
            os.remove(os.path.join(folder, name))
    print("wrote %d icons into %s" % (len(wanted), folder))


if __name__ == "__main__":
    main()
