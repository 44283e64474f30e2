#!/usr/bin/env python3
"""Draw the bitmaps the add-in compiles into its module and write them as BMP files.

Usage: make_bitmaps.py [OUTPUT_FOLDER]
The default folder is addin/resources/bitmaps/ next to this tools/ folder.

Python 3 standard library only. A file's name starts with its resource id
("2002_caption_logo.bmp" is bitmap 2002): the add-in's build embeds every such file
and registers it under that id. The small pictures are pixel art drawn from the rows
below, one character per pixel; the ejector previews, the anti-rotation pictures and the
plate dialogs' previews (clamp plates, space blocks, ejector plates, cavity pocket) are drawn
on a canvas (plates, pins, dimension lines and a 3 x 5 pixel font). A picture of 16 colours is written with 4 bits per pixel and
the 16-colour VGA palette, the others with 24 bits. Every file written is read back
through an independent decoder and compared pixel by pixel, so a broken file is never
left behind unnoticed.
"""

import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_icons import Canvas as IconCanvas  # noqa: E402

# The 16-colour palette (index: red, green, blue).
VGA = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

# The caption logo: a mold base seen from the side (clamp plates, A and B plates with the
# parting line between them, support plate, ejector housing) with the sprue and locating
# ring in yellow, on the caption's navy.
LOGO_COLOURS = {".": 4, "w": 15, "c": 14, "r": 9, "b": 12, "s": 7, "g": 8, "y": 11}
LOGO = [
    "....................",
    ".......yyyyyy.......",
    ".wwwwwwwwyywwwwwwww.",
    ".wwwwwwwwyywwwwwwww.",
    ".ccccccccyycccccccc.",
    ".ccccccccyycccccccc.",
    ".ccccccccyycccccccc.",
    ".rrrrrrrrrrrrrrrrrr.",
    ".bbbbbbbbbbbbbbbbbb.",
    ".bbbbbbbbbbbbbbbbbb.",
    ".bbbbbbbbbbbbbbbbbb.",
    ".ssssssssssssssssss.",
    ".gg..............gg.",
    ".gg..ssssssssss..gg.",
    ".gg..ssssssssss..gg.",
    ".gg..............gg.",
    ".wwwwwwwwwwwwwwwwww.",
    "....................",
]

FACE = (240, 240, 240)  # the button face the pictures sit on

# OK: a green tick.
OK_COLOURS = {".": FACE, "G": (0, 150, 40)}
OK = [
    ".................",
    "..............GG.",
    ".............GGG.",
    "............GGG..",
    "...........GGG...",
    "..GG......GGG....",
    "..GGG....GGG.....",
    "...GGG..GGG......",
    "....GGGGGG.......",
    ".....GGGG........",
    "......GG.........",
    ".................",
    ".................",
]


def cancel_rows():
    """Cancel: a red cross, two pixels thick, 16 x 14."""
    rows = [["."] * 16 for _ in range(14)]
    for i in range(12):
        y = 1 + i
        for x in (2 + i, 3 + i, 13 - i, 12 - i):
            rows[y][x] = "R"
    return ["".join(row) for row in rows]


CANCEL_COLOURS = {".": FACE, "R": (210, 30, 30)}

# ---------------------------------------------------------------------------
# The ejector pictures: drawn on a canvas of palette indices (16 colours) rather than
# written out pixel by pixel.
# ---------------------------------------------------------------------------

WHITE, BLACK, GREY, DARK, RED, BLUE, GREEN, YELLOW = 15, 0, 7, 8, 9, 12, 2, 11


class Canvas(IconCanvas):
    """The icons' canvas, with the labels and dimension lines of the previews."""

    def __init__(self, width, height, background=WHITE):
        super().__init__(width, height, background)

    def fill(self, x0, y0, x1, y1, c):
        self.rect(x0, y0, x1, y1, c)

    def label(self, x, y, s, c=BLUE):
        """Text in the icons' 3 x 5 font, its top left corner at x, y."""
        self.text(s, x + (4 * len(s) - 1) // 2, y + 2, c)

    def vdim(self, x, y0, y1, label, c=BLUE):
        """A vertical dimension line with arrow heads and its label to the right."""
        self.line(x, y0, x, y1, c)
        for y, d in ((y0, 1), (y1, -1)):
            self.line(x - 2, y + 2 * d, x, y, c)
            self.line(x + 2, y + 2 * d, x, y, c)
        self.label(x + 3, (y0 + y1) // 2 - 2, label, c)

    def hdim(self, x0, x1, y, label, c=BLUE):
        self.line(x0, y, x1, y, c)
        for x, d in ((x0, 1), (x1, -1)):
            self.line(x + 2 * d, y - 2, x, y, c)
            self.line(x + 2 * d, y + 2, x, y, c)
        self.label((x0 + x1) // 2 - 2 * len(label), y - 7, label, c)

    def circle(self, cx, cy, r, c):
        for a in range(360):
            self.set(int(round(cx + r * math.cos(math.radians(a)))), int(round(cy + r * math.sin(math.radians(a)))), c)

    def rows(self):
        return self.px


PREVIEW_W, PREVIEW_H = 161, 245
# The plates of the section, top down: the core insert in the B plate, the space under it,
# the ejector retainer plate and the ejector plate.
TOP_Y, PLATE_BOTTOM, ERP_TOP, EP_TOP, EP_BOTTOM = 28, 96, 168, 186, 214


def plates(cv, hole_x0, hole_x1):
    """The plates with the pin's hole through them (columns hole_x0..hole_x1 left open)."""
    for y0, y1, c in ((TOP_Y, PLATE_BOTTOM, GREY), (ERP_TOP, EP_TOP - 1, DARK), (EP_TOP, EP_BOTTOM, GREY)):
        cv.fill(6, y0, hole_x0 - 1, y1, c)
        cv.fill(hole_x1 + 1, y0, 154, y1, c)
    cv.line(6, TOP_Y, 154, TOP_Y, BLACK)
    cv.label(8, TOP_Y - 8, "T", BLACK)


def preview(kind, redefine):
    cv = Canvas(PREVIEW_W, PREVIEW_H)
    cx = 80
    if kind == "sleeve":
        plates(cv, cx - 8, cx + 8)
        cv.fill(cx - 6, TOP_Y + 4, cx + 6, ERP_TOP + 4, YELLOW)      # the sleeve
        cv.fill(cx - 11, ERP_TOP + 4, cx + 11, ERP_TOP + 10, YELLOW)  # its head
        cv.fill(cx - 3, TOP_Y + 4, cx + 3, EP_BOTTOM + 20, RED)      # the core pin inside
        cv.fill(cx - 8, EP_BOTTOM + 20, cx + 8, EP_BOTTOM + 25, RED)
        cv.vdim(120, TOP_Y + 4, ERP_TOP + 10, "L")
        cv.vdim(140, ERP_TOP + 10, EP_BOTTOM + 25, "L1" if redefine else "L2")
        cv.hdim(cx - 3, cx + 3, TOP_Y - 12, "d1")
    else:
        head = 11 if kind != "shoulder" else 12
        plates(cv, cx - 7, cx + 7)
        if kind == "shoulder":
            cv.fill(cx - 2, TOP_Y + 4, cx + 2, TOP_Y + 50, RED)          # the small diameter
            cv.fill(cx - 5, TOP_Y + 50, cx + 5, ERP_TOP + 4, RED)        # the shank
            cv.vdim(30, TOP_Y + 50, ERP_TOP + 4, "l")
            cv.vdim(140, PLATE_BOTTOM, ERP_TOP, "S")
        elif kind == "flat":
            cv.fill(cx - 6, TOP_Y + 4, cx + 6, TOP_Y + 50, RED)          # the blade
            cv.fill(cx - 4, TOP_Y + 50, cx + 4, ERP_TOP + 4, RED)
            cv.vdim(30, TOP_Y + 50, ERP_TOP + 4, "l")
            cv.vdim(140, PLATE_BOTTOM, ERP_TOP, "S")
            cv.circle(34, 222, 14, BLUE)                                 # the blade's section
            cv.fill(26, 219, 42, 225, RED)
            cv.label(52, 212, "a")
            cv.label(52, 226, "b")
        else:
            cv.fill(cx - 4, TOP_Y + 4, cx + 4, ERP_TOP + 4, RED)
        cv.fill(cx - head, ERP_TOP + 4, cx + head, ERP_TOP + 10, RED)     # the head
        cv.vdim(120, TOP_Y + 4, ERP_TOP + 10, "L")
    cv.label(cx - 24, PLATE_BOTTOM - 14, "+AD")
    cv.label(cx + 12, ERP_TOP - 10, "+BD")
    cv.label(cx - 28, ERP_TOP + 12, "+CD")
    cv.fill(cx - 1, TOP_Y + 3, cx + 1, TOP_Y + 5, GREEN)  # the locating point
    if not redefine:
        cv.label(6, 232, "T1 T2" if kind != "sleeve" else "T1 T2 L2", BLACK)
    return cv.rows()


def anti_rotation(flats):
    """A pin head seen from above: no flat, one flat or two flats."""
    cv = Canvas(40, 30, GREY)
    cv.fill(8, 3, 31, 26, GREY)
    for y in range(30):
        for x in range(40):
            if (x - 19.5) ** 2 + (y - 14.5) ** 2 <= 11.5 ** 2:
                cv.set(x, y, RED)
    if flats >= 1:
        cv.fill(28, 0, 39, 29, GREY)
        cv.line(28, 4, 28, 25, BLACK)
    if flats == 2:
        cv.fill(0, 0, 11, 29, GREY)
        cv.line(11, 4, 11, 25, BLACK)
    return cv.rows()


# ---------------------------------------------------------------------------
# The plate dialogs' pictures: plan views of a plate with the dimensions the dialog edits,
# the datum corner at the bottom right.
# ---------------------------------------------------------------------------


def frame(cv, x0, y0, x1, y1, c, dash=0):
    """A rectangle's outline; dashed with dashes of that length when dash is given."""
    for x in range(x0, x1 + 1):
        for y in (y0, y1):
            if not dash or (x - x0) // dash % 2 == 0:
                cv.set(x, y, c)
    for y in range(y0, y1 + 1):
        for x in (x0, x1):
            if not dash or (y - y0) // dash % 2 == 0:
                cv.set(x, y, c)


def datum(cv, x, y):
    """The datum mark at a plate's bottom right corner, "Datum" beside it."""
    cv.fill(x - 2, y - 2, x + 2, y + 2, RED)
    cv.label(x - 22, y + 4, "Datum", RED)


def clamp_plate(top):
    """A clamp plate in plan view: the plate reaching past the mold base by f1 (right), f2
    (left), f3 (top) and f4 (bottom), the mold base's outline (dashed on the top plate, whose
    inner outline shows through); beside it the plate in section with its edge thickness T."""
    cv = Canvas(200, 150)
    x0, y0, x1, y1 = 14, 22, 134, 122          # the plate
    cv.fill(x0, y0, x1, y1, GREY)
    frame(cv, x0, y0, x1, y1, BLACK)
    frame(cv, x0 + 20, y0 + 14, x1 - 20, y1 - 14, BLACK, 3 if top else 0)
    cv.hdim(x1 - 20, x1, y0 + 40, "f1")
    cv.hdim(x0, x0 + 20, y0 + 40, "f2")
    cv.vdim(x0 + 50, y0, y0 + 14, "f3")
    cv.vdim(x0 + 50, y1 - 14, y1, "f4")
    datum(cv, x1, y1)
    sx0, sx1 = 160, 184                        # the section: the plate and its clamping edge
    cv.fill(sx0, y0, sx1, y1, GREY)
    cv.fill(sx0, y0 + 14, sx1 - 12, y1 - 14, WHITE)
    frame(cv, sx0, y0, sx1, y1, BLACK)
    cv.hdim(sx1 - 12, sx1, y0 - 8, "T")
    return cv.rows()


def space_blocks(lengthwise):
    """The two space blocks in plan view, of width W, running along Y (lengthwise) or X,
    offset by f1 and f2 at their outer faces and f3 and f4 at their inner ones."""
    cv = Canvas(200, 140)
    x0, y0, x1, y1 = 20, 14, 170, 114          # the mold base
    frame(cv, x0, y0, x1, y1, DARK)
    if lengthwise:
        left, right = (x0 + 16, y0, x0 + 46, y1), (x1 - 46, y0, x1 - 16, y1)
        for b in (left, right):
            cv.fill(*b, GREY)
            frame(cv, *b, BLACK)
        cv.hdim(right[2], x1, y0 + 30, "f1")
        cv.hdim(x0, left[0], y0 + 30, "f2")
        cv.hdim(right[0] - 14, right[0], y0 + 60, "f3")
        cv.hdim(left[2], left[2] + 14, y0 + 60, "f4")
        cv.hdim(right[0], right[2], y1 - 12, "W")
    else:
        upper, lower = (x0, y0 + 12, x1, y0 + 36), (x0, y1 - 36, x1, y1 - 12)
        for b in (upper, lower):
            cv.fill(*b, GREY)
            frame(cv, *b, BLACK)
        cv.vdim(x0 + 20, lower[3], y1, "f1")
        cv.vdim(x0 + 50, y0, upper[1], "f2")
        cv.vdim(x0 + 80, lower[1] - 12, lower[1], "f3")
        cv.vdim(x0 + 110, upper[3], upper[3] + 12, "f4")
        cv.vdim(x1 - 20, lower[1], lower[3], "W")
    datum(cv, x1, y1)
    return cv.rows()


def ejector_plates(lengthwise):
    """The ejector plates between the space blocks in plan view: the nominal outline between
    the blocks and, inside it, the plates' outline set in by f1 to f4."""
    cv = Canvas(200, 140)
    x0, y0, x1, y1 = 20, 14, 170, 114          # the mold base
    frame(cv, x0, y0, x1, y1, DARK)
    if lengthwise:
        for b in ((x0, y0, x0 + 28, y1), (x1 - 28, y0, x1, y1)):
            cv.fill(*b, GREY)
        nominal = (x0 + 32, y0 + 6, x1 - 32, y1 - 6)
        plate = (nominal[0] + 12, nominal[1] + 10, nominal[2] - 16, nominal[3] - 12)
    else:
        for b in ((x0, y0, x1, y0 + 22), (x0, y1 - 22, x1, y1)):
            cv.fill(*b, GREY)
        nominal = (x0 + 8, y0 + 26, x1 - 8, y1 - 26)
        plate = (nominal[0] + 16, nominal[1] + 8, nominal[2] - 12, nominal[3] - 10)
    frame(cv, *nominal, BLACK, 3)
    cv.fill(*plate, YELLOW)
    frame(cv, *plate, BLACK)
    (nx0, ny0, nx1, ny1), (px0, py0, px1, py1) = nominal, plate
    right, left, top, bottom = (px1, nx1), (nx0, px0), (ny0, py0), (py1, ny1)
    if lengthwise:
        names = {"f1": right, "f2": left, "f3": top, "f4": bottom}
    else:
        names = {"f1": bottom, "f2": top, "f3": right, "f4": left}
    for name, (a, b) in names.items():
        if (a, b) in (right, left):
            cv.hdim(a, b, (py0 + py1) // 2, name)
        else:
            cv.vdim((px0 + px1) // 2 + (10 if (a, b) == top else -10), a, b, name)
    datum(cv, x1, y1)
    return cv.rows()


def cavity_pocket(stripper):
    """The pockets of the A and B plates: a section with the workpiece and the depths TA and
    TB (TB through the stripper plate when there is one), and a plan view with X1 and Y1 on
    the datum side, X2 and Y2 on the other, and the clearances dX and dY there."""
    cv = Canvas(220, 200)
    x0, x1 = 10, 100                          # the section
    a_top, parting = 20, 60
    b_bottom = 110
    cv.fill(x0, a_top, x1, parting - 1, GREY)
    frame(cv, x0, a_top, x1, parting - 1, BLACK)
    if stripper:
        cv.fill(x0, parting, x1, parting + 14, DARK)
        frame(cv, x0, parting, x1, parting + 14, BLACK)
        cv.label(x0 + 2, parting + 5, "S", WHITE)
    b_top = parting + (15 if stripper else 0)
    cv.fill(x0, b_top, x1, b_bottom, GREY)
    frame(cv, x0, b_top, x1, b_bottom, BLACK)
    pocket_a, pocket_b = parting - 24, parting + (40 if stripper else 28)
    cv.fill(x0 + 25, pocket_a, x1 - 25, pocket_b, YELLOW)   # the workpiece in both pockets
    frame(cv, x0 + 25, pocket_a, x1 - 25, pocket_b, BLACK)
    cv.vdim(x1 + 8, pocket_a, parting, "TA")
    cv.vdim(x1 + 8, parting, pocket_b, "TB")
    px0, py0, px1, py1 = 120, 120, 210, 190   # the plan view of a pocket
    frame(cv, px0, py0, px1, py1, BLACK)
    cx, cy = 170, 160                         # the mold's centre
    cv.line(px0 - 4, cy, px1 + 4, cy, RED)
    cv.line(cx, py0 - 4, cx, py1 + 4, RED)
    cv.hdim(cx, px1, cy + 20, "X1")
    cv.hdim(px0, cx, cy + 20, "X2")
    cv.vdim(cx + 26, cy, py1, "Y1")
    cv.vdim(cx - 34, py0, cy, "Y2")
    for x, y in ((px0, py0), (px1, py0), (px0, py1), (px1, py1)):
        cv.fill(x - 2, y - 2, x + 2, y + 2, BLUE)  # the corner reliefs
    cv.label(px0 - 2, py0 - 14, "dX dY", BLUE)
    datum(cv, px1, py1)
    return cv.rows()


IDENTITY = {i: i for i in range(16)}

# file name -> (rows, colours, bits per pixel)
BITMAPS = [
    ("2002_caption_logo.bmp", LOGO, LOGO_COLOURS, 4),
    ("2324_ok.bmp", OK, OK_COLOURS, 24),
    ("2326_cancel.bmp", cancel_rows(), CANCEL_COLOURS, 24),
    ("2189_flat_pin.bmp", preview("flat", False), IDENTITY, 4),
    ("2190_flat_pin_redefine.bmp", preview("flat", True), IDENTITY, 4),
    ("2191_round_pin.bmp", preview("round", False), IDENTITY, 4),
    ("2192_round_pin_redefine.bmp", preview("round", True), IDENTITY, 4),
    ("2193_sleeve.bmp", preview("sleeve", False), IDENTITY, 4),
    ("2194_sleeve_redefine.bmp", preview("sleeve", True), IDENTITY, 4),
    ("2195_shoulder_pin.bmp", preview("shoulder", False), IDENTITY, 4),
    ("2196_shoulder_pin_redefine.bmp", preview("shoulder", True), IDENTITY, 4),
    ("2197_no_anti_rotation.bmp", anti_rotation(0), IDENTITY, 4),
    ("2198_anti_rotation_one_flat.bmp", anti_rotation(1), IDENTITY, 4),
    ("2199_anti_rotation_two_flats.bmp", anti_rotation(2), IDENTITY, 4),
    ("2081_top_clamp_plate.bmp", clamp_plate(True), IDENTITY, 4),
    ("2083_bottom_clamp_plate.bmp", clamp_plate(False), IDENTITY, 4),
    ("2089_space_blocks_lengthwise.bmp", space_blocks(True), IDENTITY, 4),
    ("2090_space_blocks_crosswise.bmp", space_blocks(False), IDENTITY, 4),
    ("2092_ejector_plates_lengthwise.bmp", ejector_plates(True), IDENTITY, 4),
    ("2093_ejector_plates_crosswise.bmp", ejector_plates(False), IDENTITY, 4),
    ("2161_cavity_pocket.bmp", cavity_pocket(False), IDENTITY, 4),
    ("2162_cavity_pocket_stripper_plate.bmp", cavity_pocket(True), IDENTITY, 4),
]

EXPECTED_SIZES = {"2002_caption_logo.bmp": (20, 18), "2324_ok.bmp": (17, 13), "2326_cancel.bmp": (16, 14)}
EXPECTED_SIZES.update({name: (PREVIEW_W, PREVIEW_H) for name, *_ in BITMAPS if name[:4] in
                       ("2189", "2190", "2191", "2192", "2193", "2194", "2195", "2196")})
EXPECTED_SIZES.update({name: (40, 30) for name, *_ in BITMAPS if name[:4] in ("2197", "2198", "2199")})
EXPECTED_SIZES.update({name: (200, 150) for name, *_ in BITMAPS if name[:4] in ("2081", "2083")})
EXPECTED_SIZES.update({name: (200, 140) for name, *_ in BITMAPS if name[:4] in ("2089", "2090", "2092", "2093")})
EXPECTED_SIZES.update({name: (220, 200) for name, *_ in BITMAPS if name[:4] in ("2161", "2162")})


def pixels_of(rows, colours, bits):
    """Rows of palette indices (4 bits) or (r, g, b) tuples (24 bits)."""
    width = len(rows[0])
    out = []
    for row in rows:
        if len(row) != width:
            raise ValueError("rows of unequal width")
        out.append([colours[ch] for ch in row])
    if bits == 4:
        for row in out:
            for value in row:
                if not 0 <= value < 16:
                    raise ValueError("a 16-colour picture needs palette indices")
    return out


def encode_bmp(pixels, bits):
    height, width = len(pixels), len(pixels[0])
    stride = ((width * bits + 31) // 32) * 4
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in VGA) if bits == 4 else b""
    data = bytearray()
    for row in reversed(pixels):  # bottom row first
        line = bytearray()
        if bits == 4:
            for x in range(0, width, 2):
                high = row[x]
                low = row[x + 1] if x + 1 < width else 0
                line.append((high << 4) | low)
        else:
            for (r, g, b) in row:
                line += bytes((b, g, r))
        line += b"\0" * (stride - len(line))
        data += line
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(data), 3780, 3780,
                       16 if bits == 4 else 0, 0)
    return header + info + palette + bytes(data)


def decode_bmp(data):
    """An independent reader for what encode_bmp writes: rows of (r, g, b), top first."""
    magic, _, _, _, offset = struct.unpack_from("<2sIHHI", data, 0)
    if magic != b"BM":
        raise ValueError("not a BMP")
    size, width, height, planes, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
    if size != 40 or planes != 1 or compression != 0 or bits not in (4, 24):
        raise ValueError("unexpected BMP header")
    colours = []
    if bits == 4:
        for i in range(16):
            b, g, r, _ = struct.unpack_from("<BBBB", data, 14 + 40 + 4 * i)
            colours.append((r, g, b))
    stride = ((width * bits + 31) // 32) * 4
    rows = []
    for y in range(abs(height)):
        start = offset + stride * (abs(height) - 1 - y if height > 0 else y)
        row = []
        for x in range(width):
            if bits == 4:
                byte = data[start + x // 2]
                row.append(colours[(byte >> 4) if x % 2 == 0 else (byte & 15)])
            else:
                b, g, r = data[start + 3 * x:start + 3 * x + 3]
                row.append((r, g, b))
        rows.append(row)
    return width, abs(height), bits, rows


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "addin", "resources", "bitmaps")
    os.makedirs(folder, exist_ok=True)
    for name, rows, colours, bits in BITMAPS:
        pixels = pixels_of(rows, colours, bits)
        data = encode_bmp(pixels, bits)
        path = os.path.join(folder, name)
        with open(path, "wb") as out:
            out.write(data)
        with open(path, "rb") as back:
            width, height, read_bits, read_rows = decode_bmp(back.read())
        expected = [[VGA[v] if bits == 4 else v for v in row] for row in pixels]
        if (width, height) != EXPECTED_SIZES[name] or read_bits != bits or read_rows != expected:
            sys.exit("make_bitmaps: %s did not read back as written" % path)
        print("wrote %s (%d x %d, %d bits)" % (path, width, height, bits))


if __name__ == "__main__":
    main()
