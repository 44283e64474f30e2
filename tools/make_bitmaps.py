#!/usr/bin/env python3
"""Draw the bitmaps the add-in compiles into its module and write them as BMP files.

Usage: make_bitmaps.py [OUTPUT_FOLDER]
The default folder is addin/resources/bitmaps/ next to this tools/ folder.

Python 3 standard library only. A file's name starts with its resource id
("2002_caption_logo.bmp" is bitmap 2002): the add-in's build embeds every such file
and registers it under that id. Each picture is pixel art drawn from the rows below,
one character per pixel; a picture of 16 colours is written with 4 bits per pixel and
the 16-colour VGA palette, the others with 24 bits. Every file written is read back
through an independent decoder and compared pixel by pixel, so a broken file is never
left behind unnoticed.
"""

import os
import struct
import sys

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
    ("2002_caption_logo.bmp", LOGO, LOGO_COLOURS, 4),
    ("2324_ok.bmp", OK, OK_COLOURS, 24),
    ("2326_cancel.bmp", cancel_rows(), CANCEL_COLOURS, 24),
]

EXPECTED_SIZES = {"2002_caption_logo.bmp": (20, 18), "2324_ok.bmp": (17, 13), "2326_cancel.bmp": (16, 14)}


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
