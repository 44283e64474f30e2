#!/usr/bin/python3
"""Draw the bitmaps the add-in compiles into its module and write them as BMP files.

Usage: make_bitmaps.py [OUTPUT_FOLDER]
The default folder is addin/resources/bitmaps/ next to this tools/ folder.

Needs Debian's python3-pil (scripts/install-deps.sh installs it), hence Debian's own
interpreter. A file's name starts with its resource id ("2002_caption_logo.bmp" is
bitmap 2002): the add-in's build embeds every such file and registers it under that id.
Each picture is pixel art drawn from the rows below, one character per pixel; a picture
of the 16-colour VGA palette is written as a palette bitmap (PIL writes 8 bits per
pixel with the 16 colours), the others with 24 bits. Every file written is opened again
and compared pixel by pixel, so a broken file is never left behind unnoticed.
"""

import os
import sys

from PIL import Image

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

# file name -> (rows, colours, bits per pixel)
BITMAPS = [
    ("2002_caption_logo.bmp", LOGO, LOGO_COLOURS, 8),
    ("2324_ok.bmp", OK, OK_COLOURS, 24),
    ("2326_cancel.bmp", cancel_rows(), CANCEL_COLOURS, 24),
]

EXPECTED_SIZES = {"2002_caption_logo.bmp": (20, 18), "2324_ok.bmp": (17, 13), "2326_cancel.bmp": (16, 14)}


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
