#!/usr/bin/python3
"""Draw the bitmaps the add-in compiles into its module and write them as BMP files.

Usage: make_bitmaps.py [OUTPUT_FOLDER]
The default folder is addin/resources/bitmaps/ next to this tools/ folder.

Needs Debian's python3-pil (scripts/install-deps.sh installs it), hence Debian's own
interpreter. A file's name starts with its resource id ("2002_caption_logo.bmp" is
bitmap 2002): the add-in's build embeds every such file and registers it under that id.
The small pictures are pixel art drawn from the rows below, one character per pixel; the
ejector and lifter previews, the anti-rotation pictures, the plate dialogs' previews
(clamp plates, space blocks, ejector plates, cavity pocket), the screw previews, the latch
lock and locating ring pictures, the runner lock pin pictures and the 65 waterline previews are drawn with PIL on the
icons' canvas (plates, pins, holes, dimension lines and a 3 x 5 pixel font). A picture of the 16-colour VGA palette is written
as a palette bitmap (PIL writes 8 bits per pixel with the 16 colours), the others with 24
bits. Every file written is opened again and compared pixel by pixel, so a broken file is
never left behind unnoticed.
"""

import math
import os
import sys

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_icons import FONT, Canvas as IconCanvas  # noqa: E402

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


# ---------------------------------------------------------------------------
# The waterline previews: a section through the part, the end face (the mounting face) a
# red line at the bottom, the channel running up from it into the part and ending in a
# drill point, the seat of the kind (the counterbore and the bottom hole with the fitting in
# them; the O-ring's groove), the step towards the far end, the references of the placement
# in red and the dimensions in green, named as the dialog's list names them ("d" for
# φd, "B" for β).
# ---------------------------------------------------------------------------

# Letters the waterline and screw pictures add to the 3 x 5 font.
FONT.update({
    "p": ("000", "110", "101", "110", "100"),
    "0": ("111", "101", "101", "101", "111"),
})

WL_W, WL_H = 194, 248
FACE_Y = 206            # the end face
FAR_Y = 56              # where the channel ends (its drill point above)
CX = 80                 # the channel's axis
PART = (14, 24, 170, FACE_Y)
MAGENTA = 13

# Kind, options -> the bitmaps of modes 0 to 4.
WATERLINE_PREVIEWS = {
    ("nipple", "counterbore", False): [2364, 2368, 2372, 2360, 2412],
    ("nipple", "counterbore", True): [2366, 2370, 2374, 2362, 2414],
    ("nipple", "plain", False): [2363, 2367, 2371, 2359, 2411],
    ("nipple", "plain", True): [2365, 2369, 2373, 2361, 2413],
    ("plug", "counterbore", False): [2389, 2393, 2397, 2385, 2419],
    ("plug", "counterbore", True): [2391, 2395, 2399, 2387, 2421],
    ("plug", "plain", False): [2388, 2392, 2396, 2384, 2418],
    ("plug", "plain", True): [2390, 2394, 2398, 2386, 2420],
    ("o_ring", "groove_only", False): [2378, 2381, 2408, 2375, 2415],
    ("o_ring", "hole", False): [2379, 2382, 2409, 2376, 2416],
    ("o_ring", "hole", True): [2380, 2383, 2410, 2377, 2417],
    ("blind", "plain", False): [2402, 2404, 2406, 2400, 2422],
    ("blind", "plain", True): [2403, 2405, 2407, 2401, 2423],
}
MODE_NAMES = ["curve", "end_point", "point", "axis", "ref_face"]


def waterline_preview(kind, option, step, mode):
    cv = Canvas(WL_W, WL_H)
    x0, y0, x1, y1 = PART
    cv.fill(x0, y0, x1, y1, GREY)
    half = 5                                     # the channel: φd
    top = FAR_Y
    groove_only = option == "groove_only"
    dims = []                                    # drawn last, over the holes and fittings
    if not groove_only:
        body_top = top + 40 if step else top
        if step:                                 # the step φd2 towards the far end
            cv.fill(CX - 3, top, CX + 3, body_top, WHITE)
            dims += [("v", CX + 22, top, body_top, "L2"), ("h", CX - 3, CX + 3, top + 24, "d2")]
        cv.fill(CX - half, body_top, CX + half, FACE_Y, WHITE)
        w = 3 if step else half
        cv.polygon([(CX - w, top + 0.5), (CX + w + 1, top + 0.5), (CX + 0.5, top - 8)], WHITE)
        dims += [("l", CX + 8, top - 10, "B"), ("h", CX - half, CX + half, FACE_Y - 70, "d")]
    if kind in ("nipple", "plug"):
        cv.fill(CX - 9, FACE_Y - 34, CX + 9, FACE_Y, WHITE)          # the bottom hole φd1 by L1
        dims += [("v", CX - 26, FACE_Y - 34, FACE_Y, "L1"), ("h", CX - 9, CX + 9, FACE_Y - 46, "d1")]
        if option == "counterbore":                                # the counterbore φD by Dp
            cv.fill(CX - 16, FACE_Y - 8, CX + 16, FACE_Y, WHITE)
            dims += [("v", CX + 30, FACE_Y - 8, FACE_Y, "Dp"), ("h", CX - 16, CX + 16, FACE_Y - 14, "D")]
        if kind == "nipple":                                       # the nipple in its seat
            cv.fill(CX - 8, FACE_Y - 30, CX + 8, FACE_Y - 2, YELLOW)
            cv.fill(CX - 12, FACE_Y - 2, CX + 12, FACE_Y + 6, YELLOW)
            cv.fill(CX - 5, FACE_Y + 6, CX + 5, WL_H - 8, YELLOW)
        else:                                                      # the plug
            cv.fill(CX - 8, FACE_Y - 30, CX + 8, FACE_Y - 4, YELLOW)
    elif kind == "o_ring":                                         # the groove φD, φD1 by Dp
        for side in (-1, 1):
            xa, xb = sorted((CX + side * 10, CX + side * 22))
            cv.fill(xa, FACE_Y - 8, xb, FACE_Y, WHITE)
            cv.circle(CX + side * 16, FACE_Y - 4, 3, BLACK)
        dims += [("v", CX + 32, FACE_Y - 8, FACE_Y, "Dp"), ("h", CX - 22, CX + 22, FACE_Y + 16, "D"),
                 ("h", CX - 10, CX + 10, FACE_Y - 22, "D1")]
    cv.line(x0 - 8, FACE_Y, x1 + 8, FACE_Y, RED)                  # the end face
    cv.line(x0 - 8, FACE_Y + 1, x1 + 8, FACE_Y + 1, RED)
    # The references of the mode.
    end = top - 16
    if mode in ("curve", "end_point"):
        if mode == "curve":
            cv.line(CX, 4, CX, end, RED)
        cv.fill(CX - 1, end - 1, CX + 1, end + 1, RED)
        dims.append(("v", CX - 40, end, top, "K"))
    elif mode == "point":
        cv.fill(CX - 2, FACE_Y - 2, CX + 2, FACE_Y + 2, MAGENTA)
        dims.append(("v", x1 - 8, top, FACE_Y, "L"))
    elif mode == "axis":
        for y in range(4, WL_H - 4, 8):
            cv.line(CX, y, CX, y + 4, RED)
        dims.append(("v", x1 - 8, top, FACE_Y, "L"))
    else:  # the reference face at the side, the axis or end point, a side view with b
        cv.line(x0, y0, x0, FACE_Y, RED)
        cv.line(x0 + 1, y0, x0 + 1, FACE_Y, RED)
        cv.fill(CX - 1, end - 1, CX + 1, end + 1, RED)
        dims += [("h", x0 + 2, CX, 34, "a"), ("v", CX - 40, end, top, "K")]
        cv.fill(176, 150, 190, FACE_Y, GREY)                       # the side view
        cv.line(183, 150, 183, FACE_Y, RED)
        cv.line(186, 150, 186, FACE_Y, BLUE)
        dims.append(("l", 178, 140, "b"))
    for d in dims:
        if d[0] == "v":
            cv.vdim(d[1], d[2], d[3], d[4], GREEN)
        elif d[0] == "h":
            cv.hdim(d[1], d[2], d[3], d[4], GREEN)
        else:
            cv.label(d[1], d[2], d[3], GREEN)
    return cv.rows()


def waterline_previews():
    out = []
    for (kind, option, step), ids in WATERLINE_PREVIEWS.items():
        for mode, bitmap_id in zip(MODE_NAMES, ids):
            name = "%d_wl_%s_%s%s_%s.bmp" % (bitmap_id, kind, option, "_step" if step else "", mode)
            out.append((name, waterline_preview(kind, option, step, mode), IDENTITY, 8))
    return out


# ---------------------------------------------------------------------------
# The screw previews: two plates, the screw through the upper one into the lower one, l1
# from the mounting face to the insert's bottom face and l2 below it, and the head's depth.
# ---------------------------------------------------------------------------

SCREW_W, SCREW_H = 150, 153
MOUNT_Y, INSERT_Y = 40, 96


def screw_preview(head):
    cv = Canvas(SCREW_W, SCREW_H)
    cv.fill(8, MOUNT_Y, 120, INSERT_Y - 1, GREY)                 # the mounting part
    cv.fill(8, INSERT_Y, 120, 146, DARK)                         # the insert
    cx = 60
    sunk = head in ("counterbore", "flat")
    seat = MOUNT_Y + (12 if sunk else 0)
    cv.fill(cx - 5, seat, cx + 5, INSERT_Y + 34, RED)            # the shank
    if head == "flat":
        cv.polygon([(cx - 12, seat - 8), (cx + 13, seat - 8), (cx + 6, seat + 1), (cx - 5, seat + 1)], RED)
        cv.fill(cx - 12, MOUNT_Y, cx + 12, seat - 8, WHITE)
    else:
        if sunk:
            cv.fill(cx - 12, MOUNT_Y, cx + 12, seat - 1, WHITE)
        cv.fill(cx - 10, seat - 10, cx + 10, seat - 1, RED)      # the head
    cv.line(0, MOUNT_Y, 149, MOUNT_Y, BLUE)
    cv.line(0, INSERT_Y, 149, INSERT_Y, BLUE)
    if sunk:
        cv.vdim(24, MOUNT_Y, seat - (8 if head == "flat" else 10), "D", GREEN)
    cv.vdim(132, MOUNT_Y, INSERT_Y, "l1", GREEN)
    cv.vdim(132, INSERT_Y, INSERT_Y + 34, "l2", GREEN)
    return cv.rows()


# ---------------------------------------------------------------------------
# The lifter pictures: an angled lifter between the plates, its guide blocks and the
# block it slides on, with the letters of the dialog's entries where they apply.
# ---------------------------------------------------------------------------

ALPHA, BETA, DELTA, PHI, DEG = "\u03b1", "\u03b2", "\u03b4", "\u03c6", "\u00b0"


def slanted_body(cv, x_bottom, y_bottom, y_top, lean, half, c):
    """A body leaning by `lean` pixels over its height, `half` wide on each side."""
    cv.polygon([(x_bottom - half, y_bottom), (x_bottom + half, y_bottom), (x_bottom + lean + half, y_top),
                (x_bottom + lean - half, y_top)], c)


def plate_band(cv, x0, x1, y0, y1, name, c=GREY):
    cv.fill(x0, y0, x1, y1, c)
    cv.line(x0, y0, x1, y0, BLACK)
    cv.label(x1 - 4 * len(name) - 2, y0 + 3, name, BLACK)


def guide_block_view(cv, x, y, labels):
    """A guide block seen from the end: its chamfers C1 to C4 and its width W1."""
    cv.fill(x, y, x + 40, y + 24, GREY)
    for (cx, cy) in ((x, y), (x + 40, y), (x, y + 24), (x + 40, y + 24)):
        cv.line(cx + (4 if cx == x else -4), cy, cx, cy + (4 if cy == y else -4), BLACK)
    for k, (lx, ly) in enumerate(((x - 10, y - 8), (x + 44, y - 8), (x - 10, y + 26), (x + 44, y + 26))):
        cv.label(lx, ly, labels[k])
    cv.hdim(x, x + 40, y + 40, "W1")


def lifter_preview(kind):
    w, h = 203, 314
    cv = Canvas(w, h)
    # The molding face at the top, the B plate, the space and the ejector plates.
    plate_band(cv, 4, 198, 20, 60, "", GREY)
    cv.line(4, 20, 198, 20, BLACK)
    plate_band(cv, 4, 198, 150, 164, "", DARK)
    plate_band(cv, 4, 198, 165, 182, "", GREY)
    # The body from the ejector retainer plate up through the B plate, leaning by alpha.
    slanted_body(cv, 70, 150, 20, 34, 6, RED)
    cv.label(96, 8, "T")
    cv.label(58, 62, ALPHA + DEG)
    # The guide blocks under the B plate (L1 over both, H1, K from their underside).
    cv.fill(44, 62, 66, 78, YELLOW)
    cv.fill(84, 62, 106, 78, YELLOW)
    cv.hdim(44, 106, 88, "L1")
    cv.vdim(112, 62, 78, "H1")
    cv.vdim(130, 78, 150, "K")
    if kind == "A":
        # The T-block on the ejector retainer plate, at beta to the ejection, with its screw.
        cv.fill(50, 134, 110, 149, BLUE)
        cv.fill(76, 140, 82, 160, GREEN)                       # the screw
        cv.label(120, 130, BETA + DEG)
        cv.hdim(50, 110, 126, "L")
        cv.vdim(40, 134, 149, "H")
        cv.label(86, 160, "M")
        cv.label(12, 140, "a")
        cv.label(14, 100, "t1 t2")
        # The side view of the body in the T-block's slot: B, E and delta.
        cv.fill(150, 210, 190, 230, BLUE)
        cv.fill(164, 196, 176, 210, RED)
        cv.hdim(164, 176, 190, "B")
        cv.vdim(196, 196, 230, "E")
        cv.label(140, 236, DELTA)
        cv.label(140, 246, "W")
    else:
        # The slide block with the screw along the body: G, J, the clearances (P) and (Q).
        cv.fill(30, 132, 150, 149, BLUE)
        slanted_body(cv, 72, 149, 132, 4, 3, GREEN)
        cv.hdim(30, 150, 126, "L")
        cv.vdim(22, 132, 149, "H")
        cv.label(40, 112, "G")
        cv.label(100, 112, "J")
        cv.label(86, 160, "M")
        cv.label(10, 190, "(P)")
        cv.label(156, 190, "(Q)")
        # The side view of the slide block: B, F, E and W.
        cv.fill(140, 210, 190, 232, BLUE)
        cv.fill(158, 196, 172, 210, RED)
        cv.hdim(158, 172, 190, "B")
        cv.hdim(140, 190, 242, "W")
        cv.vdim(196, 210, 232, "E")
        cv.label(128, 214, "F")
    guide_block_view(cv, 24, 230, ["C1", "C2", "C3", "C4"])
    return cv.rows()


def vectorform_preview(series):
    """The VectorForm set between the plates ERP, EP and BP: the lifter at alpha in its
    slide base (beta to the ejection), the guide bush and the guide plate, with E, F, K."""
    w, h = 235, 298
    cv = Canvas(w, h)
    plate_band(cv, 4, 230, 20, 80, "", GREY)
    cv.line(4, 20, 230, 20, BLACK)
    plate_band(cv, 4, 230, 190, 206, "ERP", DARK)
    plate_band(cv, 4, 230, 207, 226, "EP", GREY)
    plate_band(cv, 4, 230, 262, 290, "BP", DARK)
    half = 8 if series != "US" else 5
    slanted_body(cv, 96, 190, 20, 40, half, RED)
    cv.fill(82, 96, 130, 108, YELLOW)                     # the guide plate
    cv.fill(70, 176, 130, 189, BLUE)                      # the slide base
    cv.fill(88, 206, 104, 262, GREEN)                     # the guide rod and bush
    cv.label(60, 120, ALPHA + DEG)
    cv.label(140, 170, BETA + DEG)
    cv.vdim(160, 20, 96, "K")
    cv.hdim(70, 130, 240, "E")
    if series == "US":
        cv.hdim(128, 144, 12, PHI + "d")
        cv.vdim(200, 20, 176, "L")
    else:
        cv.hdim(130, 146, 12, "T")
        cv.label(150, 40, "W")
        cv.vdim(190, 108, 176, "F")
    if series == "SS":
        cv.label(40, 150, "G")
        cv.label(40, 164, "J")
        cv.label(140, 184, "M")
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


def latch_picture():
    """The latch lock on the mold's side: the A plate above the parting line, the B plate
    below it; the first latch bar (L1) hangs from the A plate, the housing on the B plate
    holds the second bar (L2) and the slide latch; the stroke S the plates open by before
    the latch lets go, and the latching force F."""
    cv = Canvas(250, 180)
    cv.fill(10, 14, 120, 84, GREY)            # the A plate
    cv.fill(10, 86, 120, 166, GREY)           # the B plate
    cv.line(10, 85, 120, 85, BLACK)
    cv.label(40, 40, "A")
    cv.label(40, 120, "B")
    cv.fill(121, 92, 160, 150, YELLOW)        # the housing on the B plate's side
    frame(cv, 121, 92, 160, 150, BLACK)
    cv.fill(132, 24, 142, 124, RED)           # the first latch bar, from the A plate
    cv.fill(121, 20, 131, 34, BLUE)           # its block
    cv.fill(146, 100, 156, 172, GREEN)        # the second latch bar, in the housing
    cv.fill(136, 118, 150, 126, BLUE)         # the slide latch
    cv.vdim(176, 24, 124, "L1")
    cv.vdim(200, 100, 172, "L2")
    cv.vdim(222, 85, 118, "S")
    cv.line(100, 122, 134, 122, RED)          # the force on the slide latch
    cv.line(130, 119, 134, 122, RED)
    cv.line(130, 125, 134, 122, RED)
    cv.label(104, 112, "F", RED)
    return cv.rows()


def locating_ring_picture(kind, horn):
    """A locating ring of a type (A/B flat, C with an inner step d2, D with an outer spigot
    D), with or without its 90-degree horn hole of depth E: the section above, with T, T1
    and the chamfer C, the plan view below with Dia, the screw circle P and n clearance holes
    for screws M, and the bore d1."""
    cv = Canvas(179, 276)
    cx, top, bottom = 89, 40, 70
    left, right = 14, 164
    cv.fill(left, top, right, bottom, GREY)
    bore = 18
    cv.fill(cx - bore, top, cx + bore, bottom, WHITE)
    if horn:                                   # the conical entry of the bore
        for y in range(top, top + 12):
            cv.fill(cx - bore - (top + 12 - y), y, cx + bore + (top + 12 - y), y, WHITE)
        cv.vdim(cx + 40, top, top + 12, "E")
    if kind == "C":                            # an inner locating step under the ring
        cv.fill(cx - 34, bottom, cx - bore, bottom + 10, GREY)
        cv.fill(cx + bore, bottom, cx + 34, bottom + 10, GREY)
        cv.hdim(cx - 34, cx + 34, bottom + 16, "φd2")
    if kind == "D":                            # an outer spigot into the clamp plate
        cv.fill(cx - 50, bottom, cx + 50, bottom + 12, GREY)
        cv.fill(cx - bore, bottom, cx + bore, bottom + 12, WHITE)
        cv.hdim(cx - 50, cx + 50, bottom + 18, "φD")
    frame(cv, left, top, right, bottom, BLACK)
    cv.line(left, top + 3, left + 3, top, WHITE)
    cv.label(left - 2, top - 12, "C")
    cv.vdim(8, top, bottom, "T")
    cv.vdim(right + 4, top + 10, bottom, "T1")
    for x in (cx - 60, cx + 60):               # the screws' counterbores
        cv.fill(x - 5, top + 10, x + 5, bottom, WHITE)
    cv.hdim(left, right, 24, "φDIA")
    cv.hdim(cx - bore, cx + bore, 100 if kind in "CD" else 86, "φd1")
    # The plan view.
    py = 196
    cv.circle(cx, py, 72, BLACK)
    cv.circle(cx, py, 60, BLUE)
    cv.circle(cx, py, 18, BLACK)
    if horn:
        cv.circle(cx, py, 24, BLACK)
    for dx, dy in ((60, 0), (-60, 0)):
        cv.circle(cx + dx, py + dy, 5, BLACK)
    cv.label(cx - 14, py - 40, "φP", BLUE)
    cv.label(cx - 18, py + 30, "M", BLACK)
    return cv.rows()


def sprue_bushing_picture(kind):
    """A sprue bushing of a type seated in the top clamping plate, in section: the recess φF
    and the depth E above it, the head φD by H (type B a stepped head φD1 by H1 under it,
    type A two screws on the circle φP, types B and C the anti-rotation pin), the shank φd
    by L with the sprue φd1 tapering by A°, the nozzle seat SR with T and β°, the fillet R."""
    cv = Canvas(170, 250)
    cx, plate_top, plate_bottom = 85, 40, 120
    head_top = plate_top + 10
    head = 24 if kind == "B" else 30
    band(cv, 6, 164, plate_top, plate_bottom, "")
    cv.fill(cx - 22, plate_top, cx + 22, head_top, WHITE)            # the recess φF
    cv.hdim(cx - 22, cx + 22, plate_top - 12, "φF")
    cv.vdim(14, plate_top, head_top, "E")
    cv.fill(cx - 30, head_top, cx + 30, head_top + head, DARK)        # the head φD by H
    cv.hdim(cx - 30, cx + 30, 22, "φD")
    cv.vdim(148, head_top, head_top + head, "H")
    bottom_of_head = head_top + head
    if kind == "B":                                                   # the stepped head φD1 by H1
        cv.fill(cx - 40, bottom_of_head, cx + 40, bottom_of_head + 12, DARK)
        cv.vdim(154, bottom_of_head, bottom_of_head + 12, "H1")
        cv.hdim(cx - 40, cx + 40, 136, "φD1")
        bottom_of_head += 12
    shank_bottom = 216
    cv.fill(cx - 14, bottom_of_head, cx + 14, shank_bottom, DARK)     # the shank φd by L
    cv.hdim(cx - 14, cx + 14, 232, "φd")
    cv.vdim(28, head_top, shank_bottom, "L")
    for y in range(head_top + 8, shank_bottom):                       # the sprue, opening by A°
        half = 2 + (y - head_top) // 30
        cv.fill(cx - half, y, cx + half, y, WHITE)
    cv.label(cx + 8, 190, "A°", RED)
    cv.hdim(cx - 6, cx + 6, 244, "φd1")
    cv.circle(cx, head_top - 8, 16, RED)                              # the nozzle seat SR
    cv.fill(cx - 20, head_top - 30, cx + 20, head_top - 1, WHITE)
    cv.label(cx + 18, head_top - 2, "SR", RED)
    cv.label(cx - 34, head_top + 2, "T", BLUE)
    cv.label(cx + 32, head_top + 12, "β°", BLUE)
    cv.label(cx + 16, bottom_of_head + 2, "R", BLUE)
    if kind == "A":                                                   # two screws on φP
        for x in (cx - 24, cx + 24):
            cv.fill(x - 3, head_top + 4, x + 3, head_top + head + 24, BLUE)
        cv.hdim(cx - 24, cx + 24, 100, "φP")
        cv.label(cx + 30, 110, "M", BLUE)
    else:                                                             # the anti-rotation pin
        cv.fill(cx + 20, bottom_of_head - 6, cx + 24, bottom_of_head + 10, RED)
    frame(cv, cx - 30, head_top, cx + 30, head_top + head, BLACK)
    return cv.rows()


def horn_sketch(conical):
    """The two bore shapes, straight and conical, side by side; the one in force red."""
    cv = Canvas(162, 31)
    for x0, cone, active in ((20, False, not conical), (100, True, conical)):
        c = RED if active else BLACK
        cv.fill(x0, 4, x0 + 40, 26, GREY)
        cv.fill(x0 + 14, 4, x0 + 26, 26, WHITE)
        if cone:
            for y in range(4, 12):
                cv.fill(x0 + 14 - (12 - y), y, x0 + 26 + (12 - y), y, WHITE)
        frame(cv, x0, 4, x0 + 40, 26, c)
    return cv.rows()


# ---------------------------------------------------------------------------
# The pin and screw dialogs' pictures: a section through the plates with the pin and the
# dimensions the dialog edits, beside a plan view with the pins' distances from the centre
# lines (pin 1 top right, 2 top left, 3 bottom left, 4 bottom right) and the datum corner.
# ---------------------------------------------------------------------------

PIN_W, PIN_H = 240, 260

# Glyphs the previews need beyond the icons' font.
FONT.setdefault("5", ("111", "100", "110", "001", "110"))
FONT.setdefault("6", ("011", "100", "110", "101", "010"))
FONT.setdefault("0", ("010", "101", "101", "101", "010"))
FONT.setdefault("O", ("111", "101", "101", "101", "111"))


def band(cv, x0, x1, y0, y1, name, c=GREY):
    """A plate in section, its name at its right end."""
    cv.fill(x0, y0, x1, y1, c)
    frame(cv, x0, y0, x1, y1, BLACK)
    if name:
        cv.label(x1 - 4 * len(name) - 1, y0 + 2, name, BLACK)


def pin_plan(cv, box, pins, turned=False, blocks=True, names=("1", "2", "3", "4"), dims=None):
    """The plan: the plate, the space blocks (left and right, or above and below when turned),
    the centre lines, the pins (offsets from the centre, pin 1 top right), their distances."""
    x0, y0, x1, y1 = box
    cv.fill(x0, y0, x1, y1, WHITE)
    frame(cv, x0, y0, x1, y1, BLACK)
    if blocks:
        if turned:
            cv.fill(x0 + 1, y0 + 1, x1 - 1, y0 + 12, GREY)
            cv.fill(x0 + 1, y1 - 12, x1 - 1, y1 - 1, GREY)
        else:
            cv.fill(x0 + 1, y0 + 1, x0 + 12, y1 - 1, GREY)
            cv.fill(x1 - 12, y0 + 1, x1 - 1, y1 - 1, GREY)
    cx, cy = (x0 + x1) // 2, (y0 + y1) // 2
    for x in range(x0 - 3, x1 + 4, 4):
        cv.set(x, cy, RED)
    for y in range(y0 - 3, y1 + 4, 4):
        cv.set(cx, y, RED)
    for (dx, dy), name in zip(pins, names):
        cv.circle(cx + dx, cy + dy, 4, BLUE)
        cv.fill(cx + dx - 1, cy + dy - 1, cx + dx + 1, cy + dy + 1, BLUE)
        cv.label(cx + dx + (6 if dx >= 0 else -10), cy + dy + (-9 if dy < 0 else 4), name, BLACK)
    (dx1, dy1), first = pins[0], names[0]
    x_name, y_name = dims or ("X" + first, "Y" + first)
    cv.hdim(cx, cx + dx1, cy + dy1 - 10 if dy1 >= 0 else cy + dy1 + 12, x_name)
    cv.vdim(cx + dx1 + 12 if dx1 >= 0 else cx + dx1 - 18, cy, cy + dy1, y_name)
    datum(cv, x1, y1)


def corner_pins(hx, hy):
    return [(hx, -hy), (-hx, -hy), (-hx, hy), (hx, hy)]


def guide_pin(hasco, core, shouldered, stripper, opened):
    """The guide pin, its bush and the plates it passes; L, L1, l and for HASCO S."""
    cv = Canvas(PIN_W, PIN_H)
    x0, x1, cx = 6, 112, 52
    y = 30
    a = (y, y + 50)
    y = a[1] + 1
    s = None
    if stripper:
        s = (y, y + 16)
        y = s[1] + 1
    b = (y, y + 56)
    y = b[1] + 1
    sp = None
    if opened:
        sp = (y + 8, y + 48)                      # the support plate opened from the B plate
    band(cv, x0, x1, a[0], a[1], "A")
    if s:
        band(cv, x0, x1, s[0], s[1], "S", DARK)
    band(cv, x0, x1, b[0], b[1], "B")
    if sp:
        band(cv, x0, x1, sp[0], sp[1], "SP")
    half, head = 6, 11
    if core:
        hold = sp if sp else b                    # the plate the pin stands in
        bottom = hold[1]
        top = a[0] + 12
        bush = (a[0] + 2, a[1])                   # the bush in the A plate, head up
    else:
        hold = a
        bottom = b[1] - 12
        top = a[0]
        bush = (b[0], b[1] - 2)                   # the bush in the B plate, head down
    # The bush, then the pin over it.
    cv.fill(cx - half - 4, bush[0], cx + half + 4, bush[1], YELLOW)
    if shouldered:
        hy = bush[0] if core else bush[1] - 5
        cv.fill(cx - half - 8, hy, cx + half + 8, hy + 5, YELLOW)
    if core:
        cv.fill(cx - half, top, cx + half, bottom, RED)
        foot = bottom - 7
        if hasco:
            cv.fill(cx - half - 3, foot - 16, cx + half + 3, bottom, RED)   # the stepped foot
            cv.vdim(cx - 22, foot - 16, bottom, "S")
        cv.fill(cx - head, foot, cx + head, bottom, RED)
        cv.vdim(x1 + 6, top, bottom, "L")
        cv.vdim(x1 + 22, top, (s[0] if s else b[0]) - 1, "L1")
    else:
        cv.fill(cx - half, top, cx + half, bottom, RED)
        if hasco:
            cv.fill(cx - half - 3, top, cx + half + 3, top + 16, RED)
            cv.vdim(cx - 22, top, top + 16, "S")
        cv.fill(cx - head, top, cx + head, top + 7, RED)
        cv.vdim(x1 + 6, top, bottom, "L")
        cv.vdim(x1 + 22, a[1] + 1, bottom, "L1")
    cv.vdim(x0 + 8, bush[0], bush[1], "l")
    if hasco:
        cv.label(x0, 8, "HASCO", BLACK)
    pin_plan(cv, (146, 150, 226, 240), corner_pins(26, 34), blocks=False)
    return cv.rows()


def egp_pin(cv, hasco, x0, x1):
    """An ejector guide pin standing in the bottom clamp plate through the ejector plates and
    the space block into the support side: L and L1."""
    cx = (x0 + x1) // 2
    band(cv, x0, x1, 30, 60, "B")
    cv.fill(x0, 61, x0 + 14, 190, GREY)           # the space block at the side
    frame(cv, x0, 61, x0 + 14, 190, BLACK)
    band(cv, x0 + 15, x1, 140, 156, "ERP", DARK)
    band(cv, x0 + 15, x1, 157, 176, "EP")
    band(cv, x0, x1, 191, 220, "BP")
    cv.fill(cx - 9, 140, cx + 9, 176, YELLOW)     # the bush in the ejector plates
    top = 96
    cv.fill(cx - 5, top, cx + 5, 220, RED)
    if hasco:
        cv.fill(cx - 8, 200, cx + 8, 220, RED)    # the stepped foot
        cv.vdim(x0 + 6, 200, 220, "S")
    else:
        cv.fill(cx - 9, 214, cx + 9, 220, RED)
    cv.vdim(x1 + 6, top, 220, "L")
    cv.vdim(x1 + 20, top, 60, "L1")


def egp_preview(count, lengthwise, hasco):
    cv = Canvas(PIN_W, PIN_H)
    egp_pin(cv, hasco, 6, 84)
    pins = corner_pins(26, 36) if lengthwise else corner_pins(36, 24)
    names = ["1", "2", "3", "4"]
    if count == 2:
        pins, names = [pins[0], pins[2]], ["1", "3"]
    if count == 6:
        pins = pins + ([(12, -12), (-12, 12)] if lengthwise else [(12, -10), (-12, 10)])
        names = names + ["5", "6"]
    pin_plan(cv, (128, 100, 232, 240), pins, turned=not lengthwise, names=names)
    if hasco:
        cv.label(128, 8, "HASCO", BLACK)
    return cv.rows()


def pins56_preview(lengthwise, x_name="X", y_name="Y"):
    """Pins 5 and 6 beside the centre: 5 right of the vertical and above the horizontal line,
    6 left and below; X5, Y5, X6, Y6."""
    cv = Canvas(PIN_W, 180)
    box = (40, 20, 200, 160)
    pin_plan(cv, box, [(30, -24), (-30, 24)], turned=not lengthwise, names=["5", "6"])
    cx, cy = 120, 90
    cv.hdim(cx - 30, cx, cy + 34, x_name + "6")
    cv.vdim(cx - 48, cy, cy + 24, y_name + "6")
    return cv.rows()


def return_pin_preview(stripper, lengthwise):
    """A return pin through the ejector retainer plate up to the parting line (into the
    stripper plate, screwed there, when there is one): the hole clearance, T under the
    shoulder, E the short length of a plain pin."""
    cv = Canvas(PIN_W, PIN_H)
    x0, x1, cx = 6, 100, 50
    if stripper:
        band(cv, x0, x1, 30, 50, "S", DARK)
        band(cv, x0, x1, 51, 100, "B")
        top = 32
        cv.fill(cx - 2, 30, cx + 2, 44, GREEN)    # the screw from the stripper plate
    else:
        band(cv, x0, x1, 40, 100, "B")
        top = 48
        cv.vdim(cx + 14, 40, top, "E")
    band(cv, x0, x1, 150, 166, "ERP", DARK)
    band(cv, x0, x1, 167, 186, "EP")
    cv.fill(cx - 8, top, cx + 8, 100, WHITE)      # the clearance hole
    cv.fill(cx - 5, top, cx + 5, 160, RED)
    cv.fill(cx - 10, 160, cx + 10, 166, RED)      # the shoulder
    cv.hdim(cx + 5, cx + 8, 110, DELTA)
    cv.vdim(x1 + 6, 166, 168, "T")
    pin_plan(cv, (128, 100, 232, 240), corner_pins(30, 38) if lengthwise else corner_pins(38, 28),
             turned=not lengthwise)
    return cv.rows()


def pin_point_section(cv, simplified, coaxial, with_pin):
    """The pin-point gate mold base in section: the top clamp plate, the runner stripper plate
    (S2 below it), the A plate (S1 below it), the B plate; the support pin from the top clamp
    plate down (E its bush offset, or l its protecting length), the shoulder bolts A and B (F
    the puller-bolt hole depth)."""
    x0, x1 = 6, 124
    band(cv, x0, x1, 24, 44, "TP")
    band(cv, x0, x1, 54, 66, "RSP", DARK)
    band(cv, x0, x1, 96, 136, "A")
    band(cv, x0, x1, 150, 200, "B")
    cv.vdim(x1 + 4, 44, 54, "S2")
    cv.vdim(x1 + 4, 136, 150, "S1")
    if with_pin:
        px = 26
        cv.fill(px - 4, 24, px + 4, 186, RED)     # the support pin
        cv.fill(px - 7, 24, px + 7, 30, RED)
        if simplified:
            cv.vdim(px + 12, 150, 166, "l")
        else:
            cv.fill(px - 7, 96, px + 7, 108, YELLOW)  # the bush, offset into the A plate
            cv.vdim(px + 12, 96, 108, "E")
    bx = 84
    cv.fill(bx - 3, 30, bx + 3, 120, BLUE)        # shoulder bolt A from the top clamp plate
    cv.fill(bx - 6, 24, bx + 6, 30, BLUE)
    cv.vdim(bx + 10, 120, 136, "F")
    ox = bx if coaxial else 106
    cv.fill(ox - 2, 66, ox + 2, 100, GREEN)       # shoulder bolt B into the runner stripper plate
    cv.fill(ox - 5, 62, ox + 5, 66, GREEN)


def support_pin_preview(simplified, coaxial):
    cv = Canvas(PIN_W, PIN_H)
    pin_point_section(cv, simplified, coaxial, True)
    pin_plan(cv, (146, 170, 224, 250), corner_pins(24, 28), blocks=False)
    return cv.rows()


def shoulder_bolt_preview(simplified, coaxial):
    cv = Canvas(PIN_W, PIN_H)
    pin_point_section(cv, simplified, coaxial, False)
    pin_plan(cv, (146, 170, 224, 250), corner_pins(24, 28), blocks=False,
             names=("1", "2", "3", "4") if coaxial else ("A", "A", "A", "A"),
             dims=None if coaxial else ("AX", "AY"))
    if not coaxial:
        for dx, dy in corner_pins(14, 20):
            cv.circle(185 + dx, 210 + dy, 2, GREEN)
    return cv.rows()


def bolt_positions_preview(coaxial):
    """The shoulder bolts in plan: X1 to X4 and Y1 to Y4 for A and B alike, or AX, AY for the
    bolts A and BX, BY for the bolts B beside them."""
    cv = Canvas(PIN_W, 200)
    box = (30, 20, 210, 180)
    if coaxial:
        pin_plan(cv, box, corner_pins(60, 50), blocks=False)
    else:
        pin_plan(cv, box, corner_pins(60, 50), blocks=False, names=("A", "A", "A", "A"), dims=("AX", "AY"))
        cx, cy = 120, 100
        for dx, dy in corner_pins(40, 64):
            cv.circle(cx + dx, cy + dy, 3, GREEN)
        cv.hdim(cx, cx + 40, cy - 70, "BX")
        cv.vdim(cx + 48, cy, cy + 64, "BY")
    return cv.rows()


# ---------------------------------------------------------------------------
# The slider pictures: the slider dialog's preview (a side view above a front view, with
# or without the locking block and the angular pin holder), the guide rail sections, the
# ten locking block types and the four angular pin holder types, lettered with the letters
# of their dialogs' entries.
# ---------------------------------------------------------------------------

GAMMA, S_DEG = "\u03b3", "\u00b0"


def dashed(cv, x0, x1, y, c, dash=6):
    for x in range(x0, x1 + 1):
        if (x - x0) // dash % 2 == 0:
            cv.set(x, y, c)


def thick_line(cv, x0, y0, x1, y1, half, c):
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy) or 1.0
    nx, ny = -dy / length * half, dx / length * half
    cv.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], c)


def slider_preview(holder, block):
    """The slider dialog's preview, 208 x 322: the side view with the parting line PL, the
    body, two angular pins leaning by alpha, the holder on the pins (right) and the locking
    block behind the taper (left); below it the front view with the rails at both sides."""
    cv = Canvas(208, 322)
    # Side view.
    pl = 128
    cv.label(4, pl - 10, "PL", BLACK)
    dashed(cv, 16, 204, pl, BLACK)
    cv.polygon([(60, pl), (172, pl), (172, 78), (92, 78), (76, 96), (60, 96)], GREY)   # body with its taper
    cv.line(60, pl, 60, 96, BLACK)
    cv.line(172, pl, 172, 78, BLACK)
    for x in (104, 134):                                                                # the angular pins
        thick_line(cv, x, pl + 2, x + 34, 18, 3, RED)
    if holder:
        cv.fill(118, 14, 196, 40, YELLOW)
        cv.line(118, 40, 196, 40, BLACK)
    if block:
        cv.polygon([(20, 40), (74, 40), (74, 78), (60, 96), (20, 96)], BLUE)
    cv.hdim(60, 172, pl + 12, "L")
    cv.vdim(178, 78, pl, "H1")
    cv.vdim(196, 96, pl, "H2")
    cv.hdim(60, 92, 70, "A")
    cv.hdim(60, 104, pl + 24, "B")
    cv.hdim(104, 134, pl + 36, "Q")
    cv.label(86, 104, "P")
    cv.label(150, 46, ALPHA + S_DEG)
    cv.label(22, 104, "K")
    cv.label(22, 116, "E")
    cv.label(150, 58, PHI + "d")
    cv.label(100, 4, "F")
    cv.hdim(4, 40, 150, "S")
    # Front view.
    top, bottom = 196, 262
    cv.fill(52, top, 156, bottom, GREY)                                                 # the body
    cv.polygon([(52, top), (44, bottom), (52, bottom)], GREY)
    cv.polygon([(156, top), (164, bottom), (156, bottom)], GREY)
    for x0, x1 in ((22, 48), (160, 186)):                                              # the rails
        cv.fill(x0, bottom - 20, x1, bottom, DARK)
    cv.circle(88, top + 14, 5, RED)
    cv.circle(120, top + 14, 5, RED)
    dashed(cv, 16, 204, bottom + 2, BLACK)
    cv.hdim(52, 156, bottom + 14, "W")
    cv.vdim(196, bottom - 20, bottom, "h")
    cv.label(30, top + 10, GAMMA + S_DEG)
    cv.label(90, bottom + 26, BETA + S_DEG)
    return cv.rows()


def rail_preview(left, t_foot):
    """A guide rail in section and from above, 165 x 208: width W, height H (with the foot
    H1 of a T-foot rail), the guiding width K, the screws (a, b), the dowel pins (e, f) and
    the clearance radii; the left rail is the right one mirrored."""
    w, h = 165, 208
    cv = Canvas(w, h)
    x0, x1, y0, y1 = 40, 120, 20, 70
    cv.fill(x0, y0, x1, y1, GREY)
    if t_foot:
        cv.fill(x0 - 16 if not left else x0, y1 - 14, x1 if not left else x1 + 16, y1, GREY)
        cv.vdim(150, y1 - 14, y1, "H1")
    guide = x1 - 26 if not left else x0 + 26
    cv.fill(min(guide, x1 if not left else x0), y0, max(guide, x1 if not left else x0), y0 + 14, WHITE)
    cv.hdim(x0, x1, y1 + 10, "W")
    cv.vdim(8 if not left else 150, y0, y1, "H")
    cv.hdim(min(guide, x1 if not left else x0), max(guide, x1 if not left else x0), y0 - 8, "K")
    # From above: the rail with two screws and two dowel pins.
    p0, p1, q0, q1 = 20, 150, 110, 150
    cv.fill(p0, q0, p1, q1, GREY)
    for x in (36, 134):
        cv.circle(x, 130, 5, BLUE)
        cv.circle(x + (10 if x < 80 else -10), 140, 3, GREEN)
    cv.hdim(p0, 36, 160, "a1")
    cv.vdim(8, q0, 130, "b1")
    cv.hdim(p0, 46, 174, "e1")
    cv.vdim(158, 140, q1, "f1")
    cv.hdim(p0, p1, 190, "L")
    cv.label(60, 120, "R1")
    cv.label(96, 120, "R2")
    cv.label(4, 196, "L" if left else "R", BLACK)
    return cv.rows()


# The locking block types: the outline of each in its side view (x to the right, y down,
# within 150 x 110), and the letters each shows.
LOCK_BLOCKS = {
    "A": [(20, 10), (110, 10), (110, 100), (60, 100), (40, 60), (20, 60)],
    "B": [(20, 10), (120, 10), (120, 100), (70, 100), (50, 55), (50, 40), (20, 40)],
    "C": [(20, 10), (110, 10), (110, 100), (80, 100), (60, 70), (40, 70), (40, 50), (20, 50)],
    "D": [(30, 10), (100, 10), (100, 60), (80, 100), (30, 100)],
    "E": [(20, 10), (110, 10), (110, 50), (70, 100), (20, 100)],
    "F": [(20, 30), (120, 10), (120, 100), (20, 100)],
    "G": [(20, 10), (120, 10), (120, 100), (90, 100), (60, 60), (20, 60)],
    "H": [(20, 10), (100, 10), (120, 40), (120, 100), (60, 100), (40, 60), (20, 60)],
    "I": [(30, 10), (110, 10), (110, 50), (90, 100), (50, 100), (30, 60)],
    "J": [(20, 10), (120, 10), (120, 100), (90, 100), (70, 60), (50, 60), (50, 40), (20, 40)],
}


def lock_block_preview(kind):
    """A locking block type in its side view, 190 x 175, with its letters."""
    cv = Canvas(190, 175)
    pts = [(x + 20, y + 20) for x, y in LOCK_BLOCKS[kind]]
    cv.polygon(pts, BLUE)
    for i in range(len(pts)):
        a, b = pts[i], pts[(i + 1) % len(pts)]
        cv.line(int(a[0]), int(a[1]), int(b[0]), int(b[1]), BLACK)
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    cv.hdim(min(xs), max(xs), max(ys) + 10, "W")
    cv.vdim(max(xs) + 8, min(ys), max(ys), "H1")
    cv.vdim(min(xs) - 14, min(ys), (min(ys) + max(ys)) // 2, "H2")
    cv.label(max(xs) - 30, max(ys) - 20, ALPHA + S_DEG, WHITE)
    cv.label(min(xs) + 4, min(ys) + 4, BETA + S_DEG, WHITE)
    cv.circle(max(xs) - 20, min(ys) + 20, 4, YELLOW)  # a screw
    cv.label(max(xs) - 40, min(ys) + 28, "a b", WHITE)
    cv.label(4, 150, "W1 E F J K", BLACK)
    cv.label(160, 4, kind, BLACK)
    return cv.rows()


def holder_preview(kind):
    """An angular pin holder type from above and from the side, 135 x 240: L, W, H, the pin
    hole E at the pin angle, the screw holes (two or four), the locking surface F and H1 of
    the types that have it (A and C)."""
    cv = Canvas(135, 240)
    four = kind in "CD"
    lock = kind in "AC"
    # From above.
    cv.fill(20, 20, 115, 90, YELLOW)
    cv.circle(60, 55, 9, RED)
    holes = [(32, 32), (103, 32)] + ([(32, 78), (103, 78)] if four else [])
    for x, y in holes:
        cv.circle(x, y, 4, BLUE)
    cv.hdim(20, 115, 10, "L")
    cv.vdim(122, 20, 90, "W")
    cv.label(52, 92, "E")
    cv.label(26, 40, "a1")
    cv.label(90, 40, "b1")
    if four:
        cv.label(90, 64, "b3")
    # From the side.
    top, bottom = 130, 190
    if lock:
        cv.polygon([(20, top), (115, top), (115, bottom), (40, bottom), (20, bottom - 20)], YELLOW)
        cv.vdim(8, bottom - 20, bottom, "H1")
        cv.label(24, bottom + 4, "F")
    else:
        cv.fill(20, top, 115, bottom, YELLOW)
    thick_line(cv, 56, bottom + 20, 76, top - 20, 3, RED)
    cv.vdim(122, top, bottom, "H")
    cv.label(84, top - 16, BETA + S_DEG)
    cv.label(96, bottom + 6, GAMMA + S_DEG)
    cv.label(4, 224, "C1 C2 C3 C4", BLACK)
    cv.label(120, 224, kind, BLACK)
    return cv.rows()


# The user library's pictures: the plus and minus of the definer's list buttons, the blank
# that clears the browser's thumbnail frames, and the four pictures of its folder tree.
PLUS_COLOURS = {".": FACE, "G": (0, 150, 40)}
PLUS = [
    "................",
    "................",
    "......GGGG......",
    "......GGGG......",
    "......GGGG......",
    "......GGGG......",
    "..GGGGGGGGGGGG..",
    "..GGGGGGGGGGGG..",
    "..GGGGGGGGGGGG..",
    "..GGGGGGGGGGGG..",
    "......GGGG......",
    "......GGGG......",
    "......GGGG......",
    "......GGGG......",
    "................",
    "................",
]
MINUS_COLOURS = {".": FACE, "R": (210, 30, 30)}
MINUS = ["." * 16] * 6 + ["..RRRRRRRRRRRR.."] * 4 + ["." * 16] * 6
BLANK_COLOURS = {".": (236, 233, 216)}
BLANK = ["." * 26] * 22


# ---------------------------------------------------------------------------
# The runner lock pin pictures: the pin in section through the top clamp plate, the runner
# stripper plate and the gate plate (with or without an insert under it), held by a set
# screw or by its head alone, every size the dialog edits labelled, and the two undercut
# forms of its tip beside it (d7 and beta of form 1, R1 of form 2).
# ---------------------------------------------------------------------------

LOCK_PIN_W, LOCK_PIN_H = 271, 288


def lock_pin_preview(set_screw, gate_in_plate):
    cv = Canvas(LOCK_PIN_W, LOCK_PIN_H)
    x0, x1, px = 8, 170, 80
    band(cv, x0, x1, 20, 70, "TP")
    band(cv, x0, x1, 76, 104, "RSP", DARK)
    band(cv, x0, x1, 110, 200, "A")
    if not gate_in_plate:
        cv.fill(px - 40, 160, px + 40, 200, YELLOW)   # the insert in the gate plate
        cv.label(px + 22, 190, "INS")
        cv.fill(px - 14, 110, px + 14, 160, WHITE)    # the sprue hole down to the insert
        frame(cv, px - 14, 110, px + 14, 160, BLACK)
        cv.hdim(px + 14, px + 20, 130, "t")
    top = 20
    if set_screw:
        cv.fill(px - 10, top + 4, px + 10, top + 16, GREEN)   # the set screw over the head
        cv.vdim(px + 30, top, top + 4, "H")
        head = top + 16
    else:
        cv.vdim(px + 30, top, top + 4, "H")
        head = top + 4
    cv.fill(px - 12, head, px + 12, head + 8, RED)     # the pin's head
    cv.fill(px - 5, head + 8, px + 5, 96, RED)         # the shank down to its undercut
    cv.fill(px - 3, 96, px + 3, 104, RED)              # the undercut
    cv.vdim(px - 24, 96, 104, "d5")
    cv.hdim(px - 3, px + 3, 92, "d3")
    cv.vdim(px + 18, 100, 104, "d6")
    cv.hdim(px - 5, px + 5, 80, "d4")
    gate = 200 if gate_in_plate else 160
    cv.line(px - 6, 104, px - 2, gate - 6, BLUE)       # the cone of the gate
    cv.line(px + 6, 104, px + 2, gate - 6, BLUE)
    cv.circle(px, gate - 8, 3, BLUE)
    cv.label(px - 30, gate - 40, "α°")
    cv.label(px + 8, gate - 14, "SR")
    cv.hdim(px - 2, px + 2, gate - 2, "d1")
    cv.vdim(px + 40, gate - 10, gate, "d2")
    # The two undercut forms beside the section.
    for k, (name, tip) in enumerate((("1", "d7"), ("2", "R1"))):
        fx, fy = 200 + 36 * k, 60
        cv.fill(fx - 5, fy, fx + 5, fy + 60, RED)
        cv.fill(fx - 3, fy + 60, fx + 3, fy + 80, RED)
        if k == 0:
            cv.line(fx - 3, fy + 80, fx, fy + 86, RED)
            cv.line(fx + 3, fy + 80, fx, fy + 86, RED)
            cv.label(fx - 6, fy + 90, "β°")
        else:
            cv.circle(fx, fy + 80, 3, RED)
        cv.label(fx - 4, fy + 100, tip)
        cv.label(fx - 2, fy - 10, name)
    return cv.rows()


def wear_plate_preview(redefine):
    """A wear plate from above, 160 x 230: W across and L along, its four corners numbered 1
    (top right) to 4 (bottom right) anticlockwise, four screw holes with their offsets a and b,
    an R relief at corner 2 (R1) and a lug relief at corner 3 (R2), and the mounting
    direction. The redefinition's picture numbers the offsets of each hole (a1/b1 top right,
    a2/b2 bottom right, a3/b3 top left, a4/b4 bottom left)."""
    cv = Canvas(160, 230)
    x0, y0, x1, y1 = 36, 36, 124, 190
    cv.fill(x0, y0, x1, y1, YELLOW)
    # Corner 2 (top left): an R relief, a quarter circle cut in; corner 3 (bottom left): a lug.
    r = 10
    for y in range(y0, y0 + r):
        for x in range(x0, x0 + r):
            if math.hypot(x - (x0 + r), y - (y0 + r)) > r:
                cv.set(x, y, WHITE)
    cv.line(x0 + r, y0, x1, y0, BLACK)
    cv.line(x1, y0, x1, y1, BLACK)
    cv.line(x0, y1, x1, y1, BLACK)
    cv.line(x0, y0 + r, x0, y1, BLACK)
    for a in range(180, 271, 3):
        cv.set(int(round(x0 + r + r * math.cos(math.radians(a)))), int(round(y0 + r + r * math.sin(math.radians(a)))),
               RED)
    cv.circle(x0, y1, 6, RED)
    for (x, y), n in zip([(x1, y0), (x0, y0), (x0, y1), (x1, y1)], "1234"):
        cv.label(x + (4 if x == x1 else -9), y + (-8 if y == y0 else 3), n, BLACK)
    holes = {"1": (x1 - 18, y0 + 22), "2": (x1 - 18, y1 - 22), "3": (x0 + 18, y0 + 22), "4": (x0 + 18, y1 - 22)}
    for x, y in holes.values():
        cv.circle(x, y, 6, BLUE)
        cv.circle(x, y, 3, BLUE)
    sub = (lambda n: n) if redefine else (lambda n: "")
    cv.hdim(x1 - 18, x1, y0 + 36, "a" + sub("1"))
    cv.vdim(x1 - 30, y0, y0 + 22, "b" + sub("1"))
    if redefine:
        cv.hdim(x1 - 18, x1, y1 - 36, "a2")
        cv.vdim(x1 - 30, y1 - 22, y1, "b2")
        cv.hdim(x0, x0 + 18, y0 + 36, "a3")
        cv.vdim(x0 + 24, y0, y0 + 22, "b3")
        cv.hdim(x0, x0 + 18, y1 - 36, "a4")
        cv.vdim(x0 + 24, y1 - 22, y1, "b4")
    cv.hdim(x0, x1, 20, "W")
    cv.vdim(140, y0, y1, "L")
    cv.label(x0 + 12, y0 + 6, "R1", RED)
    cv.label(x0 + 8, y1 - 14, "R2", RED)
    # The mounting direction: lengthwise along L.
    cv.line(80, 205, 80, 222, BLACK)
    cv.line(76, 209, 80, 205, BLACK)
    cv.line(84, 209, 80, 205, BLACK)
    cv.label(88, 210, "L", BLACK)
    return cv.rows()


IDENTITY = {i: i for i in range(16)}

# file name -> (rows, colours, bits per pixel)
def interlock_plate_preview():
    """The tapered-lock dialog's picture: a mold plate seen from above with its two centre
    lines and the four mounting positions a to d round it, 154 x 222."""
    cv = Canvas(154, 222)
    cv.fill(14, 14, 139, 207, GREY)
    frame(cv, 14, 14, 139, 207, BLACK)
    for y in range(14, 208):
        if y // 6 % 2 == 0:
            cv.set(77, y, RED)
    for x in range(14, 140):
        if x // 6 % 2 == 0:
            cv.set(x, 110, RED)
    for x0, y0, x1, y1, letter, lx, ly in [(130, 98, 139, 122, "A", 143, 104), (65, 14, 89, 23, "B", 74, 2),
                                           (14, 98, 23, 122, "C", 4, 104), (65, 198, 89, 207, "D", 74, 210)]:
        cv.fill(x0, y0, x1, y1, BLUE)
        cv.label(lx, ly, letter, BLACK)
    return cv.rows()


def taper_pin_screw_preview():
    """The taper pin screw dialog's picture: the pin between the A plate (fixed side, above)
    and the B plate (moving side, below), each screw's head sunk by Dp1 or Dp2 below the
    outer face, L1 and L2 from each head's seat to the pin; 162 x 248."""
    cv = Canvas(162, 248)
    plate_band(cv, 10, 150, 10, 118, "A")
    plate_band(cv, 10, 150, 122, 238, "B")
    cv.fill(66, 84, 94, 156, YELLOW)  # the pin across the parting line
    frame(cv, 66, 84, 94, 156, BLACK)
    cv.fill(72, 24, 88, 34, BLUE)  # the fixed-side screw head, sunk below the face
    cv.fill(76, 34, 84, 84, BLUE)
    cv.fill(72, 216, 88, 226, BLUE)  # the moving-side screw head
    cv.fill(76, 156, 84, 216, BLUE)
    cv.vdim(100, 10, 24, "DP1")
    cv.vdim(100, 34, 84, "L1")
    cv.vdim(100, 156, 216, "L2")
    cv.vdim(100, 226, 238, "DP2")
    return cv.rows()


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
    ("2216_screw_counterbore.bmp", screw_preview("counterbore"), IDENTITY, 8),
    ("2330_screw_flat_head.bmp", screw_preview("flat"), IDENTITY, 8),
    ("2356_screw_on_face.bmp", screw_preview("on_face"), IDENTITY, 8),
    ("2284_lifter_a.bmp", lifter_preview("A"), IDENTITY, 8),
    ("2285_lifter_b.bmp", lifter_preview("B"), IDENTITY, 8),
    ("2286_vectorform_js.bmp", vectorform_preview("JS"), IDENTITY, 8),
    ("2287_vectorform_ss.bmp", vectorform_preview("SS"), IDENTITY, 8),
    ("2288_vectorform_us.bmp", vectorform_preview("US"), IDENTITY, 8),
    ("2081_top_clamp_plate.bmp", clamp_plate(True), IDENTITY, 8),
    ("2083_bottom_clamp_plate.bmp", clamp_plate(False), IDENTITY, 8),
    ("2089_space_blocks_lengthwise.bmp", space_blocks(True), IDENTITY, 8),
    ("2090_space_blocks_crosswise.bmp", space_blocks(False), IDENTITY, 8),
    ("2092_ejector_plates_lengthwise.bmp", ejector_plates(True), IDENTITY, 8),
    ("2093_ejector_plates_crosswise.bmp", ejector_plates(False), IDENTITY, 8),
    ("2161_cavity_pocket.bmp", cavity_pocket(False), IDENTITY, 8),
    ("2162_cavity_pocket_stripper_plate.bmp", cavity_pocket(True), IDENTITY, 8),
    ("2300_latch_lock.bmp", latch_picture(), IDENTITY, 8),
    ("2168_locating_ring_flat.bmp", locating_ring_picture("A", False), IDENTITY, 8),
    ("2169_locating_ring_flat_horn.bmp", locating_ring_picture("A", True), IDENTITY, 8),
    ("2170_locating_ring_step.bmp", locating_ring_picture("C", False), IDENTITY, 8),
    ("2171_locating_ring_step_horn.bmp", locating_ring_picture("C", True), IDENTITY, 8),
    ("2172_locating_ring_spigot.bmp", locating_ring_picture("D", False), IDENTITY, 8),
    ("2173_locating_ring_spigot_horn.bmp", locating_ring_picture("D", True), IDENTITY, 8),
    ("2174_bore_straight.bmp", horn_sketch(False), IDENTITY, 8),
    ("2178_sprue_bushing_a.bmp", sprue_bushing_picture("A"), IDENTITY, 8),
    ("2179_sprue_bushing_b.bmp", sprue_bushing_picture("B"), IDENTITY, 8),
    ("2180_sprue_bushing_c.bmp", sprue_bushing_picture("C"), IDENTITY, 8),
    ("2175_bore_conical.bmp", horn_sketch(True), IDENTITY, 8),
    ("2238_slider_holder_block.bmp", slider_preview(True, True), IDENTITY, 8),
    ("2239_slider.bmp", slider_preview(False, False), IDENTITY, 8),
    ("2240_slider_block.bmp", slider_preview(False, True), IDENTITY, 8),
    ("2242_slider_holder.bmp", slider_preview(True, False), IDENTITY, 8),
    ("2248_rail_left.bmp", rail_preview(True, False), IDENTITY, 8),
    ("2249_rail_left_t_foot.bmp", rail_preview(True, True), IDENTITY, 8),
    ("2250_rail_right.bmp", rail_preview(False, False), IDENTITY, 8),
    ("2251_rail_right_t_foot.bmp", rail_preview(False, True), IDENTITY, 8),
    ("2099_guide_pin_hasco_core.bmp", guide_pin(True, True, True, False, False), IDENTITY, 8),
    ("2100_guide_pin_hasco_core_stripper.bmp", guide_pin(True, True, True, True, False), IDENTITY, 8),
    ("2101_guide_pin_hasco_core_opened.bmp", guide_pin(True, True, True, False, True), IDENTITY, 8),
    ("2102_guide_pin_hasco_core_stripper_opened.bmp", guide_pin(True, True, True, True, True), IDENTITY, 8),
    ("2103_guide_pin_hasco_cavity.bmp", guide_pin(True, False, True, False, False), IDENTITY, 8),
    ("2104_guide_pin_core_shouldered.bmp", guide_pin(False, True, True, False, False), IDENTITY, 8),
    ("2105_guide_pin_core_straight.bmp", guide_pin(False, True, False, False, False), IDENTITY, 8),
    ("2106_guide_pin_core_shouldered_stripper.bmp", guide_pin(False, True, True, True, False), IDENTITY, 8),
    ("2107_guide_pin_core_straight_stripper.bmp", guide_pin(False, True, False, True, False), IDENTITY, 8),
    ("2108_guide_pin_core_shouldered_opened.bmp", guide_pin(False, True, True, False, True), IDENTITY, 8),
    ("2109_guide_pin_core_straight_opened.bmp", guide_pin(False, True, False, False, True), IDENTITY, 8),
    ("2110_guide_pin_core_shouldered_stripper_opened.bmp", guide_pin(False, True, True, True, True), IDENTITY, 8),
    ("2111_guide_pin_core_straight_stripper_opened.bmp", guide_pin(False, True, False, True, True), IDENTITY, 8),
    ("2112_guide_pin_cavity_shouldered.bmp", guide_pin(False, False, True, False, False), IDENTITY, 8),
    ("2113_guide_pin_cavity_straight.bmp", guide_pin(False, False, False, False, False), IDENTITY, 8),
    ("2115_egp_2_lengthwise_hasco.bmp", egp_preview(2, True, True), IDENTITY, 8),
    ("2116_egp_2_lengthwise_plain.bmp", egp_preview(2, True, False), IDENTITY, 8),
    ("2117_egp_2_crosswise_hasco.bmp", egp_preview(2, False, True), IDENTITY, 8),
    ("2118_egp_2_crosswise_plain.bmp", egp_preview(2, False, False), IDENTITY, 8),
    ("2119_egp_4_lengthwise_hasco.bmp", egp_preview(4, True, True), IDENTITY, 8),
    ("2120_egp_4_lengthwise_plain.bmp", egp_preview(4, True, False), IDENTITY, 8),
    ("2121_egp_4_crosswise_hasco.bmp", egp_preview(4, False, True), IDENTITY, 8),
    ("2122_egp_4_crosswise_plain.bmp", egp_preview(4, False, False), IDENTITY, 8),
    ("2123_egp_6_lengthwise_hasco.bmp", egp_preview(6, True, True), IDENTITY, 8),
    ("2124_egp_6_lengthwise_plain.bmp", egp_preview(6, True, False), IDENTITY, 8),
    ("2125_egp_6_crosswise_hasco.bmp", egp_preview(6, False, True), IDENTITY, 8),
    ("2126_egp_6_crosswise_plain.bmp", egp_preview(6, False, False), IDENTITY, 8),
    ("2128_egp_5_6_lengthwise.bmp", pins56_preview(True), IDENTITY, 8),
    ("2129_egp_5_6_crosswise.bmp", pins56_preview(False), IDENTITY, 8),
    ("2131_return_pin_stripper_lengthwise.bmp", return_pin_preview(True, True), IDENTITY, 8),
    ("2132_return_pin_stripper_crosswise.bmp", return_pin_preview(True, False), IDENTITY, 8),
    ("2133_return_pin_plain_lengthwise.bmp", return_pin_preview(False, True), IDENTITY, 8),
    ("2134_return_pin_plain_crosswise.bmp", return_pin_preview(False, False), IDENTITY, 8),
    ("2136_return_pin_5_6_lengthwise.bmp", pins56_preview(True), IDENTITY, 8),
    ("2137_return_pin_5_6_crosswise.bmp", pins56_preview(False), IDENTITY, 8),
    ("2145_support_pin_pin_point_coaxial.bmp", support_pin_preview(False, True), IDENTITY, 8),
    ("2146_support_pin_pin_point_independent.bmp", support_pin_preview(False, False), IDENTITY, 8),
    ("2147_support_pin_simplified_coaxial.bmp", support_pin_preview(True, True), IDENTITY, 8),
    ("2148_support_pin_simplified_independent.bmp", support_pin_preview(True, False), IDENTITY, 8),
    ("2150_shoulder_bolt_pin_point_coaxial.bmp", shoulder_bolt_preview(False, True), IDENTITY, 8),
    ("2151_shoulder_bolt_pin_point_independent.bmp", shoulder_bolt_preview(False, False), IDENTITY, 8),
    ("2152_shoulder_bolt_simplified_coaxial.bmp", shoulder_bolt_preview(True, True), IDENTITY, 8),
    ("2153_shoulder_bolt_simplified_independent.bmp", shoulder_bolt_preview(True, False), IDENTITY, 8),
    ("2155_shoulder_bolt_positions_coaxial.bmp", bolt_positions_preview(True), IDENTITY, 8),
    ("2157_shoulder_bolt_positions_independent.bmp", bolt_positions_preview(False), IDENTITY, 8),
] + waterline_previews() + [("%d_lock_block_%s.bmp" % (2254 + i, kind.lower()), lock_block_preview(kind), IDENTITY, 8)
     for i, kind in enumerate("ABCDEFGHIJ")] + [
    ("%d_agp_holder_%s.bmp" % (2266 + i, kind.lower()), holder_preview(kind), IDENTITY, 8) for i, kind in enumerate("ABCD")] + [
    ("2183_lock_pin_set_screw.bmp", lock_pin_preview(True, False), IDENTITY, 8),
    ("2184_lock_pin.bmp", lock_pin_preview(False, False), IDENTITY, 8),
    ("2185_lock_pin_set_screw_gate_in_plate.bmp", lock_pin_preview(True, True), IDENTITY, 8),
    ("2186_lock_pin_gate_in_plate.bmp", lock_pin_preview(False, True), IDENTITY, 8),
    ("2272_wear_plate.bmp", wear_plate_preview(False), IDENTITY, 8),
    ("2273_wear_plate_redefine.bmp", wear_plate_preview(True), IDENTITY, 8),
    ("2345_blank.bmp", BLANK, BLANK_COLOURS, 24),
    ("2350_plus.bmp", PLUS, PLUS_COLOURS, 24),
    ("2352_minus.bmp", MINUS, MINUS_COLOURS, 24),
    ("2312_interlock_plate.bmp", interlock_plate_preview(), IDENTITY, 8),
    ("2315_taper_pin_screws.bmp", taper_pin_screw_preview(), IDENTITY, 8)]

EXPECTED_SIZES = {"2002_caption_logo.bmp": (20, 18), "2324_ok.bmp": (17, 13), "2326_cancel.bmp": (16, 14)}
EXPECTED_SIZES.update({name: (PREVIEW_W, PREVIEW_H) for name, *_ in BITMAPS if name[:4] in
                       ("2189", "2190", "2191", "2192", "2193", "2194", "2195", "2196")})
EXPECTED_SIZES.update({name: (203, 314) for name, *_ in BITMAPS if name[:4] in ("2284", "2285")})
EXPECTED_SIZES.update({name: (235, 298) for name, *_ in BITMAPS if name[:4] in ("2286", "2287", "2288")})
EXPECTED_SIZES.update({name: (40, 30) for name, *_ in BITMAPS if name[:4] in ("2197", "2198", "2199")})
EXPECTED_SIZES.update({name: (200, 150) for name, *_ in BITMAPS if name[:4] in ("2081", "2083")})
EXPECTED_SIZES.update({name: (200, 140) for name, *_ in BITMAPS if name[:4] in ("2089", "2090", "2092", "2093")})
EXPECTED_SIZES.update({name: (220, 200) for name, *_ in BITMAPS if name[:4] in ("2161", "2162")})
EXPECTED_SIZES.update({name: (SCREW_W, SCREW_H) for name, *_ in BITMAPS if name[:4] in ("2216", "2330", "2356")})
EXPECTED_SIZES.update({name: (WL_W, WL_H) for name, *_ in BITMAPS if "_wl_" in name})
EXPECTED_SIZES.update({name: (208, 322) for name, *_ in BITMAPS if name[:4] in ("2238", "2239", "2240", "2242")})
EXPECTED_SIZES.update({name: (165, 208) for name, *_ in BITMAPS if name[:4] in ("2248", "2249", "2250", "2251")})
EXPECTED_SIZES.update({name: (190, 175) for name, *_ in BITMAPS if 2254 <= int(name[:4]) <= 2263})
EXPECTED_SIZES.update({name: (135, 240) for name, *_ in BITMAPS if 2266 <= int(name[:4]) <= 2269})
EXPECTED_SIZES.update({"2272_wear_plate.bmp": (160, 230), "2273_wear_plate_redefine.bmp": (160, 230)})
EXPECTED_SIZES.update({name: (PIN_W, PIN_H) for name, *_ in BITMAPS if 2099 <= int(name[:4]) <= 2153 and
                       int(name[:4]) not in (2128, 2129, 2136, 2137)})
EXPECTED_SIZES.update({name: (PIN_W, 180) for name, *_ in BITMAPS if name[:4] in ("2128", "2129", "2136", "2137")})
EXPECTED_SIZES.update({name: (PIN_W, 200) for name, *_ in BITMAPS if name[:4] in ("2155", "2157")})
EXPECTED_SIZES.update({name: (LOCK_PIN_W, LOCK_PIN_H) for name, *_ in BITMAPS if 2183 <= int(name[:4]) <= 2186})
EXPECTED_SIZES.update({"2345_blank.bmp": (26, 22), "2350_plus.bmp": (16, 16), "2352_minus.bmp": (16, 16)})
EXPECTED_SIZES.update({"2300_latch_lock.bmp": (250, 180), "2174_bore_straight.bmp": (162, 31),
                       "2175_bore_conical.bmp": (162, 31)})
EXPECTED_SIZES.update({"2312_interlock_plate.bmp": (154, 222), "2315_taper_pin_screws.bmp": (162, 248)})
EXPECTED_SIZES.update({name: (179, 276) for name, *_ in BITMAPS if "_locating_ring_" in name})
EXPECTED_SIZES.update({name: (170, 250) for name, *_ in BITMAPS if "_sprue_bushing_" in name})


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
