#!/usr/bin/python3
"""Draw the bitmaps the add-in compiles into its module and write them as BMP files.

Usage: make_bitmaps.py [OUTPUT_FOLDER]
The default folder is addin/resources/bitmaps/ next to this tools/ folder.

Needs Debian's python3-pil (scripts/install-deps.sh installs it), hence Debian's own
interpreter. A file's name starts with its resource id ("2002_caption_logo.bmp" is
bitmap 2002): the add-in's build embeds every such file and registers it under that id.
The small pictures are pixel art drawn from the rows below, one character per pixel; the
ejector previews and anti-rotation pictures are drawn with PIL on the icons' canvas
(plates, pins, dimension lines and a 3 x 5 pixel font). A picture of the 16-colour VGA
palette is written as a palette bitmap (PIL writes 8 bits per pixel with the 16 colours),
the others with 24 bits. Every file written is opened again and compared pixel by pixel,
so a broken file is never left behind unnoticed.
"""

import math
import os
import sys

from PIL import Image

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


IDENTITY = {i: i for i in range(16)}

# file name -> (rows, colours, bits per pixel)
BITMAPS = [
    ("2002_caption_logo.bmp", LOGO, LOGO_COLOURS, 8),
    ("2324_ok.bmp", OK, OK_COLOURS, 24),
    ("2326_cancel.bmp", cancel_rows(), CANCEL_COLOURS, 24),
    ("2189_flat_pin.bmp", preview("flat", False), IDENTITY, 8),
    ("2190_flat_pin_redefine.bmp", preview("flat", True), IDENTITY, 8),
    ("2191_round_pin.bmp", preview("round", False), IDENTITY, 8),
    ("2192_round_pin_redefine.bmp", preview("round", True), IDENTITY, 8),
    ("2193_sleeve.bmp", preview("sleeve", False), IDENTITY, 8),
    ("2194_sleeve_redefine.bmp", preview("sleeve", True), IDENTITY, 8),
    ("2195_shoulder_pin.bmp", preview("shoulder", False), IDENTITY, 8),
    ("2196_shoulder_pin_redefine.bmp", preview("shoulder", True), IDENTITY, 8),
    ("2197_no_anti_rotation.bmp", anti_rotation(0), IDENTITY, 8),
    ("2198_anti_rotation_one_flat.bmp", anti_rotation(1), IDENTITY, 8),
    ("2199_anti_rotation_two_flats.bmp", anti_rotation(2), IDENTITY, 8),
]

EXPECTED_SIZES = {"2002_caption_logo.bmp": (20, 18), "2324_ok.bmp": (17, 13), "2326_cancel.bmp": (16, 14)}
EXPECTED_SIZES.update({name: (PREVIEW_W, PREVIEW_H) for name, *_ in BITMAPS if name[:4] in
                       ("2189", "2190", "2191", "2192", "2193", "2194", "2195", "2196")})
EXPECTED_SIZES.update({name: (40, 30) for name, *_ in BITMAPS if name[:4] in ("2197", "2198", "2199")})


def image_of(rows, colours, bits):
    """A palette image of VGA indices (bits 8) or an RGB image (bits 24) of the rows."""
    width, height = len(rows[0]), len(rows)
    if any(len(row) != width for row in rows):
        raise ValueError("rows of unequal width")
    values = [colours[ch] for row in rows for ch in row]
    if bits == 8:
        if not all(isinstance(v, int) and 0 <= v < len(VGA) for v in values):
            raise ValueError("a 16-colour picture needs palette indices")
        image = Image.new("P", (width, height))
        image.putpalette([c for rgb in VGA for c in rgb])
    else:
        image = Image.new("RGB", (width, height))
    image.putdata(values)
    return image


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "addin", "resources", "bitmaps")
    os.makedirs(folder, exist_ok=True)
    for name, rows, colours, bits in BITMAPS:
        image = image_of(rows, colours, bits)
        path = os.path.join(folder, name)
        image.save(path, "BMP")
        expected = list(image.convert("RGB").getdata())
        with Image.open(path) as back:
            read_bits = {"P": 8, "RGB": 24}.get(back.mode)
            if back.size != EXPECTED_SIZES[name] or read_bits != bits or list(back.convert("RGB").getdata()) != expected:
                sys.exit("make_bitmaps: %s did not read back as written" % path)
        print("wrote %s (%d x %d, %d bits)" % (path, image.width, image.height, bits))


if __name__ == "__main__":
    main()
