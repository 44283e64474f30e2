#!/usr/bin/python3
"""Draw the 16 x 16 menu icons of the Tarnis menu and write them as GIF89a files.

Usage: make_icons.py [OUTPUT_FOLDER]
The default folder is install/text/resource/ next to this tools/ folder.

Needs Debian's python3-pil (scripts/install-deps.sh installs it), hence Debian's own
interpreter. Each icon is a small pictogram or a coloured shape with one to three
letters, drawn with PIL on a 16 x 16 palette image of eight colours (index 0
transparent) and written by PIL's GIF writer; every file written is opened again and
its pixels and palette compared, so a broken file is never left behind unnoticed.

Families share a picture and differ by a corner mark: a green plus for "new",
a pencil for "redefine/edit", a red cross for "delete/purge", a lens for "search".
"""

import math
import os
import sys

from PIL import Image, ImageDraw

SIZE = 16

# ---------------------------------------------------------------------------
# The icon table: file name -> (picture, fill colour, letters, corner mark).
# The picture is a shape drawer below; the letters (A-Z, 0-9, "?") are drawn
# in a 3 x 5 font; the mark is one of None, "plus", "pen", "cross", "lens".
# Every file name the menu refers to must be in this table, and no two rows may
# produce the same picture (checked at run time).
# ---------------------------------------------------------------------------
ICONS = [
    # project
    ("project_new.gif",            "folder",    "#E8B030", "",    "plus"),
    ("project_edit.gif",           "folder",    "#E8B030", "",    "pen"),
    ("project_change.gif",         "folder",    "#E8B030", "",    "cross"),
    # mold base
    ("moldbase_define.gif",        "plates",    "#4A78B0", "",    None),
    # sprue system
    ("locating_ring.gif",          "ring",      "#E07020", "",    None),
    ("sprue_bushing.gif",          "bushing",   "#E07020", "",    None),
    ("locking_pin.gif",            "pin",       "#C05818", "",    None),
    # ejector system
    ("ejector_pin_define.gif",     "pins",      "#8050B0", "",    "plus"),
    ("ejector_pin_redefine.gif",   "pins",      "#8050B0", "",    "pen"),
    # cooling
    ("cooling_define.gif",         "drop",      "#2080E0", "",    None),
    # screws: insert screws teal, common screws grey
    ("cav_screw_define.gif",       "screw",     "#209090", "",    "plus"),
    ("screw_define.gif",           "screw",     "#808890", "",    "plus"),
    ("cav_screw_delete.gif",       "screw",     "#209090", "",    "cross"),
    ("screw_delete.gif",           "screw",     "#808890", "",    "cross"),
    # mold components
    ("tapered_lock_define.gif",    "taper",     "#30A050", "",    None),
    ("wedge_x.gif",                "wedge_h",   "#A06830", "H",   None),
    ("wedge_y.gif",                "wedge_v",   "#A06830", "V",   None),
    ("parting_lock_define.gif",    "split",     "#30A050", "PL",  None),
    ("balance_plt.gif",            "rsquare",   "#6A8A40", "BP",  None),
    # pillars
    ("pillar.gif",                 "column",    "#B08858", "",    "plus"),
    ("pillar_delete.gif",          "column",    "#B08858", "",    "cross"),
    # springs
    ("return_spring.gif",          "spring",    "#D03030", "",    None),
    ("spring.gif",                 "spring",    "#30A030", "",    "plus"),
    ("spring_redefine.gif",        "spring",    "#30A030", "",    "pen"),
    # tool box
    ("insert_classify.gif",        "rsquare",   "#B040A0", "IC",  None),
    ("quilt_copy.gif",             "quilt",     "#20B0C0", "",    "plus"),
    ("cut_by_quilt.gif",           "quilt",     "#20B0C0", "",    "cross"),
    ("erase_corner.gif",           "corner",    "#C09020", "",    None),
    ("datum_symbol.gif",           "triangle",  "#707070", "A",   None),
    ("screw_hole.gif",             "hole",      "#505860", "",    None),
    ("surface_replace.gif",        "quilt",     "#E06080", "",    "pen"),
    # bill of materials
    ("bom.gif",                    "page",      "#F0F0F0", "",    None),
    ("bom_search.gif",             "page",      "#F0F0F0", "",    "lens"),
    ("bom_edit.gif",               "page",      "#F0F0F0", "",    "pen"),
    # tools and help
    ("library_define.gif",         "hexagon",   "#7040C0", "L",   "pen"),
    ("help_userguide.gif",         "circle",    "#3060D0", "?",   None),
    # sliders
    ("slide.gif",                  "slider",    "#909030", "",    None),
    ("wear_plate.gif",             "rsquare",   "#5A9A8A", "WP",  "plus"),
    ("wear_plate_redefine.gif",    "rsquare",   "#5A9A8A", "WP",  "pen"),
    ("sap.gif",                    "rsquare",   "#3A7AA0", "SAP", None),
    ("center_rail.gif",            "rails",     "#909030", "",    None),
    # lifters
    ("lifter_a.gif",               "lifter",    "#D07010", "A",   None),
    ("lifter_b.gif",               "lifter",    "#D07010", "B",   None),
    ("vectorform_ss.gif",          "lifter",    "#4090C0", "SS",  None),
    ("vectorform_js.gif",          "lifter",    "#40A070", "JS",  None),
    ("vectorform_us.gif",          "lifter",    "#A04090", "US",  None),
    # user library
    ("library_component.gif",      "hexagon",   "#7040C0", "L",   None),
    # hydro cylinders
    ("hydro_cylinder.gif",         "cylinder",  "#3070B0", "",    "plus"),
    ("hydro_cylinder_redf.gif",    "cylinder",  "#3070B0", "",    "pen"),
    # gears
    ("gear.gif",                   "gear",      "#708090", "",    None),
    ("gear_redefine.gif",          "gear",      "#708090", "",    "pen"),
    # latch
    ("latch_lock.gif",             "lock",      "#D0A020", "",    None),
    # drawing
    ("new_drawing.gif",            "drawing",   "#F0F0F0", "",    "plus"),
]

# Palette slots shared by every icon.
T, OUTLINE, FILL, INK, MARK_A, MARK_B, SHADE, WHITE = range(8)

MARK_COLOURS = {
    None: ("#000000", "#000000"),
    "plus": ("#10A010", "#FFFFFF"),
    "pen": ("#F0C020", "#303030"),
    "cross": ("#E01010", "#FFFFFF"),
    "lens": ("#303030", "#A0D0FF"),
}

# 3 x 5 font: five rows of three bits each.
FONT = {
    "A": ("010", "101", "111", "101", "101"),
    "B": ("110", "101", "110", "101", "110"),
    "C": ("011", "100", "100", "100", "011"),
    "H": ("101", "101", "111", "101", "101"),
    "I": ("111", "010", "010", "010", "111"),
    "J": ("001", "001", "001", "101", "010"),
    "L": ("100", "100", "100", "100", "111"),
    "P": ("110", "101", "110", "100", "100"),
    "S": ("011", "100", "010", "001", "110"),
    "U": ("101", "101", "101", "101", "111"),
    "V": ("101", "101", "101", "101", "010"),
    "W": ("101", "101", "101", "111", "101"),
    "?": ("110", "001", "010", "000", "010"),
    # Dimension letters of the ejector pictures (make_bitmaps.py).
    "D": ("110", "101", "101", "101", "110"),
    "T": ("111", "010", "010", "010", "010"),
    "a": ("000", "011", "101", "101", "011"),
    "b": ("100", "110", "101", "101", "110"),
    "d": ("001", "011", "101", "101", "011"),
    "l": ("010", "010", "010", "010", "011"),
    "1": ("010", "110", "010", "010", "111"),
    "2": ("110", "001", "010", "100", "111"),
    "+": ("000", "010", "111", "010", "000"),
    # Dimension letters of the plate dialogs' pictures.
    "f": ("011", "100", "110", "100", "100"),
    "m": ("000", "110", "111", "101", "101"),
    "u": ("000", "101", "101", "101", "011"),
    "X": ("101", "101", "010", "101", "101"),
    "Y": ("101", "101", "010", "010", "010"),
    " ": ("000", "000", "000", "000", "000"),
    # The lifter pictures' letters (make_bitmaps.py).
    "E": ("111", "100", "110", "100", "111"),
    "F": ("111", "100", "110", "100", "100"),
    "G": ("011", "100", "101", "101", "011"),
    "K": ("101", "101", "110", "101", "101"),
    "M": ("101", "111", "111", "101", "101"),
    "N": ("110", "101", "101", "101", "101"),
    "Q": ("010", "101", "101", "110", "011"),
    "R": ("110", "101", "110", "101", "101"),
    "t": ("010", "111", "010", "010", "001"),
    "3": ("110", "001", "010", "001", "110"),
    "4": ("101", "101", "111", "001", "001"),
    "(": ("001", "010", "010", "010", "001"),
    ")": ("100", "010", "010", "010", "100"),
    "\u03b1": ("000", "011", "110", "110", "011"),  # alpha
    "\u03b2": ("010", "101", "110", "101", "110"),  # beta
    "\u03b4": ("011", "100", "010", "101", "010"),  # delta
    "\u03c6": ("010", "111", "101", "111", "010"),  # phi
    "\u00b0": ("010", "101", "010", "000", "000"),  # degree
    # The slider pictures' letters (make_bitmaps.py).
    "\u03b3": ("101", "101", "010", "010", "010"),  # gamma
    "e": ("010", "101", "111", "100", "011"),
    "h": ("100", "100", "110", "101", "101"),
    "n": ("000", "110", "101", "101", "101"),
    "0": ("010", "101", "101", "101", "010"),
    # The runner lock pin pictures' digits.
    "5": ("111", "100", "110", "001", "110"),
    "6": ("011", "100", "110", "101", "010"),
    "7": ("111", "001", "010", "010", "010"),
}


def hex_rgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def darker(rgb, factor=0.55):
    return tuple(int(c * factor) for c in rgb)


def lighter(rgb, factor=0.5):
    return tuple(int(c + (255 - c) * factor) for c in rgb)


def luminance(rgb):
    r, g, b = rgb
    return 0.299 * r + 0.587 * g + 0.114 * b


class Canvas:
    """An image of palette slots, drawn with PIL's ImageDraw; the icons are SIZE x SIZE on
    the transparent slot, and the bitmap tool (make_bitmaps.py) draws its larger pictures
    on the same canvas."""

    def __init__(self, width=SIZE, height=SIZE, background=T):
        self.width, self.height, self.background = width, height, background
        self.image = Image.new("P", (width, height), background)
        self.draw = ImageDraw.Draw(self.image)

    def set(self, x, y, c):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.image.putpixel((x, y), c)

    def get(self, x, y):
        if 0 <= x < self.width and 0 <= y < self.height:
            return self.image.getpixel((x, y))
        return self.background

    def rows(self):
        """The palette slots, row by row from the top."""
        data = list(self.image.getdata())
        return [data[y * self.width:(y + 1) * self.width] for y in range(self.height)]

    def rect(self, x0, y0, x1, y1, c):
        self.draw.rectangle((x0, y0, x1, y1), fill=c)

    def hline(self, x0, x1, y, c):
        self.rect(x0, y, x1, y, c)

    def vline(self, x, y0, y1, c):
        self.rect(x, y0, x, y1, c)

    def line(self, x0, y0, x1, y1, c):
        self.draw.line((x0, y0, x1, y1), fill=c)

    def disc(self, cx, cy, r, c):
        """A filled circle of radius r about (cx, cy); pixel (x, y) is centred on x, y."""
        self.draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=c)

    def polygon(self, pts, c):
        """Points in pixel-edge co-ordinates (pixel x spans x to x + 1)."""
        self.draw.polygon([(x - 0.5, y - 0.5) for x, y in pts], fill=c)

    def outline(self):
        """Turn every filled pixel that touches the transparent outside into outline."""
        edge = [(x, y) for y in range(self.height) for x in range(self.width)
                if self.get(x, y) == FILL
                and any(self.get(nx, ny) == T for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)))]
        for x, y in edge:
            self.set(x, y, OUTLINE)

    def text(self, letters, cx, cy, c):
        width = 4 * len(letters) - 1
        x0 = cx - width // 2
        y0 = cy - 2
        for k, ch in enumerate(letters):
            for ry, row in enumerate(FONT[ch]):
                for rx, bit in enumerate(row):
                    if bit == "1":
                        self.set(x0 + 4 * k + rx, y0 + ry, c)


# ---------------------------------------------------------------------------
# Pictures. Each drawer fills with FILL, may add SHADE/WHITE/INK details, and
# returns the centre at which letters go. Outlines are added afterwards.
# ---------------------------------------------------------------------------

def draw_folder(cv):
    cv.rect(1, 3, 6, 4, FILL)
    cv.rect(1, 4, 14, 13, FILL)
    return (8, 9)


def draw_plates(cv):
    for y0 in (1, 6, 11):
        cv.rect(1, y0, 14, y0 + 3, FILL)
    cv.vline(4, 5, 5, SHADE)
    cv.vline(11, 5, 5, SHADE)
    cv.vline(4, 10, 10, SHADE)
    cv.vline(11, 10, 10, SHADE)
    return (8, 8)


def draw_ring(cv):
    cv.disc(7.5, 7.5, 7.2, FILL)
    cv.disc(7.5, 7.5, 3.2, T)
    return (8, 8)


def draw_bushing(cv):
    cv.rect(2, 1, 13, 4, FILL)      # head
    cv.rect(5, 5, 10, 14, FILL)     # shank
    cv.rect(7, 1, 8, 14, WHITE)     # sprue hole
    return (8, 8)


def draw_pin(cv):
    cv.rect(4, 1, 11, 3, FILL)      # head
    cv.rect(6, 4, 9, 12, FILL)      # shank
    cv.rect(6, 13, 9, 14, SHADE)    # Z-shaped lock groove
    cv.set(8, 12, SHADE)
    return (8, 8)


def draw_pins(cv):
    for x0 in (1, 6, 11):
        cv.rect(x0, 12, x0 + 3, 14, FILL)   # heads
        cv.rect(x0 + 1, 1, x0 + 2, 11, FILL)
    return (8, 8)


def draw_drop(cv):
    cv.polygon([(7.5, 0.5), (2.5, 8.5), (12.5, 8.5)], FILL)
    cv.disc(7.5, 9.5, 5.2, FILL)
    cv.rect(5, 9, 6, 11, WHITE)
    return (8, 9)


def draw_screw(cv):
    cv.rect(3, 1, 12, 4, FILL)          # cap head
    cv.rect(6, 2, 9, 3, SHADE)          # hexagon socket
    cv.rect(6, 5, 9, 14, FILL)          # shank
    for y in (6, 8, 10, 12):
        cv.hline(6, 9, y, SHADE)        # thread
    return (8, 8)


def draw_taper(cv):
    cv.polygon([(1, 14), (4, 2), (12, 2), (15, 14)], FILL)
    cv.polygon([(5, 14), (6.5, 7), (9.5, 7), (11, 14)], T)
    return (8, 5)


def draw_wedge_h(cv):
    cv.polygon([(1, 2), (15, 14), (1, 14)], FILL)
    return (5, 10)


def draw_wedge_v(cv):
    cv.polygon([(2, 1), (14, 15), (14, 1)], FILL)
    return (11, 6)


def draw_split(cv):
    cv.rect(1, 1, 14, 14, FILL)
    cv.rect(1, 7, 14, 8, SHADE)
    cv.polygon([(5, 6.5), (8, 3.5), (11, 6.5)], SHADE)
    return (8, 12)


def draw_rsquare(cv):
    cv.rect(1, 2, 14, 13, FILL)
    cv.rect(2, 1, 13, 14, FILL)
    return (8, 8)


def draw_column(cv):
    cv.rect(2, 1, 13, 2, FILL)
    cv.rect(4, 3, 11, 12, FILL)
    cv.rect(2, 13, 13, 14, FILL)
    cv.vline(6, 3, 12, SHADE)
    cv.vline(9, 3, 12, WHITE)
    return (8, 8)


def draw_spring(cv):
    cv.hline(3, 12, 1, FILL)
    cv.hline(3, 12, 14, FILL)
    pts = [(3, 2), (12, 4), (3, 6), (12, 8), (3, 10), (12, 12), (3, 13)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        cv.line(x0, y0, x1, y1, FILL)
        cv.line(x0 + 1, y0, x1 + 1, y1, FILL)
    return (8, 8)


def draw_quilt(cv):
    # A curved sheet: two wavy edges joined at the sides.
    top = [4, 3, 2, 2, 3, 4, 5, 6, 6, 5, 4, 3, 3, 4]
    for i, x in enumerate(range(1, 15)):
        cv.vline(x, top[i], top[i] + 6, FILL)
        cv.set(x, top[i] + 2, WHITE)
    return (8, 8)


def draw_corner(cv):
    # A pocket with one relieved corner.
    cv.rect(1, 1, 14, 14, FILL)
    cv.rect(4, 4, 14, 14, T)
    cv.disc(4, 4, 2.3, T)
    return (8, 8)


def draw_triangle(cv):
    cv.polygon([(7.5, 0.5), (15.2, 14.5), (-0.2, 14.5)], FILL)
    return (8, 10)


def draw_hole(cv):
    cv.rect(1, 1, 14, 14, FILL)
    cv.disc(7.5, 7.5, 5.0, SHADE)
    cv.disc(7.5, 7.5, 3.0, WHITE)
    cv.disc(7.5, 7.5, 1.5, SHADE)
    return (8, 8)


def draw_page(cv):
    cv.polygon([(2, 0), (10.5, 0), (14, 3.5), (14, 16), (2, 16)], FILL)
    cv.polygon([(10.5, 0.5), (13.5, 3.5), (10.5, 3.5)], SHADE)
    for y in (5, 8, 11):
        cv.hline(4, 11, y, INK)
    return (8, 8)


def draw_drawing(cv):
    cv.polygon([(2, 0), (10.5, 0), (14, 3.5), (14, 16), (2, 16)], FILL)
    cv.polygon([(10.5, 0.5), (13.5, 3.5), (10.5, 3.5)], SHADE)
    cv.rect(4, 5, 10, 10, INK)       # a view
    cv.rect(5, 6, 9, 9, FILL)
    cv.hline(4, 11, 13, INK)         # title block
    return (8, 8)


def draw_hexagon(cv):
    cv.polygon([(4, 1), (11.5, 1), (15, 8), (11.5, 15), (4, 15), (0.5, 8)], FILL)
    return (8, 8)


def draw_circle(cv):
    cv.disc(7.5, 7.5, 7.4, FILL)
    return (8, 8)


def draw_slider(cv):
    cv.rect(0, 12, 15, 14, SHADE)                           # rail
    cv.polygon([(2, 12), (2, 3), (9, 3), (14, 8), (14, 12)], FILL)   # slide with angled face
    cv.rect(4, 5, 7, 6, WHITE)
    return (8, 8)


def draw_rails(cv):
    cv.rect(1, 1, 4, 14, FILL)
    cv.rect(11, 1, 14, 14, FILL)
    cv.rect(6, 3, 9, 12, SHADE)                             # centre rail
    return (8, 8)


def draw_lifter(cv):
    cv.polygon([(0, 15), (5, 1), (16, 1), (11, 15)], FILL)
    return (8, 8)


def draw_cylinder(cv):
    cv.rect(1, 4, 10, 11, FILL)        # barrel
    cv.rect(11, 7, 15, 8, SHADE)       # rod
    cv.rect(2, 2, 3, 3, SHADE)         # port
    cv.rect(7, 2, 8, 3, SHADE)
    return (6, 8)


def draw_gear(cv):
    cv.disc(7.5, 7.5, 5.2, FILL)
    for k in range(8):
        a = k * math.pi / 4
        cx, cy = 7.5 + 6.2 * math.cos(a), 7.5 + 6.2 * math.sin(a)
        cv.disc(cx, cy, 1.4, FILL)
    cv.disc(7.5, 7.5, 2.0, T)
    return (8, 8)


def draw_lock(cv):
    cv.disc(7.5, 5.5, 4.6, SHADE)
    cv.disc(7.5, 5.5, 2.6, T)
    cv.rect(2, 7, 13, 14, FILL)
    cv.rect(7, 9, 8, 12, INK)
    return (8, 11)


SHAPES = {name[5:]: fn for name, fn in globals().items() if name.startswith("draw_")}


def draw_mark(cv, mark):
    """Corner marks in the lower right 6 x 6 square, drawn over the picture."""
    if mark is None:
        return
    if mark == "plus":
        cv.rect(10, 10, 15, 15, MARK_B)
        cv.rect(12, 10, 13, 15, MARK_A)
        cv.rect(10, 12, 15, 13, MARK_A)
    elif mark == "cross":
        cv.rect(10, 10, 15, 15, MARK_B)
        for i in range(6):
            cv.set(10 + i, 10 + i, MARK_A)
            cv.set(15 - i, 10 + i, MARK_A)
        for i in range(5):
            cv.set(11 + i, 10 + i, MARK_A)
            cv.set(14 - i, 10 + i, MARK_A)
    elif mark == "pen":
        for i in range(5):
            cv.set(10 + i, 15 - i, MARK_A)
            cv.set(11 + i, 15 - i, MARK_A)
        cv.set(15, 10, MARK_B)
        cv.set(9, 15, MARK_B)
        cv.set(10, 15, MARK_B)
    elif mark == "lens":
        cv.disc(11.5, 11.0, 3.3, MARK_A)
        cv.disc(11.5, 11.0, 2.0, MARK_B)
        cv.line(13, 13, 15, 15, MARK_A)
        cv.line(14, 13, 15, 14, MARK_A)
    else:
        raise ValueError("unknown mark " + str(mark))


def render(shape, colour, letters, mark):
    fill = hex_rgb(colour)
    cv = Canvas()
    cx, cy = SHAPES[shape](cv)
    cv.outline()
    ink = (255, 255, 255) if luminance(fill) < 150 else (32, 32, 32)
    if letters:
        if mark is not None:
            cx, cy = cx - 1, cy - 2      # keep the letters clear of the corner mark
        cv.text(letters, cx, cy, INK)
    draw_mark(cv, mark)
    mark_a, mark_b = MARK_COLOURS[mark]
    palette = [
        (255, 0, 255),          # transparent
        darker(fill),           # outline
        fill,
        ink,
        hex_rgb(mark_a),
        hex_rgb(mark_b),
        darker(fill, 0.75) if luminance(fill) > 200 else lighter(fill, 0.45),
        (255, 255, 255),
    ]
    return cv.image, palette


def write_gif(path, image, palette):
    image.putpalette([v for rgb in palette for v in rgb])
    # optimize=False keeps the palette as given: index 0 stays the transparent slot.
    image.save(path, "GIF", transparency=T, optimize=False)


def read_gif(path):
    with Image.open(path) as image:
        image.load()
        raw = image.getpalette()[:3 * 8]
        palette = [tuple(raw[i:i + 3]) for i in range(0, len(raw), 3)]
        return image.size, list(image.getdata()), palette, image.info.get("transparency")


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = argv[1] if len(argv) > 1 else os.path.join(here, "..", "install", "text", "resource")
    os.makedirs(out_dir, exist_ok=True)

    names = [row[0] for row in ICONS]
    if len(set(names)) != len(names):
        sys.exit("make_icons: a file name appears twice in the icon table")

    seen = {}
    for name, shape, colour, letters, mark in ICONS:
        image, palette = render(shape, colour, letters, mark)
        pixels = list(image.getdata())
        key = (tuple(pixels), tuple(palette))
        if key in seen:
            sys.exit("make_icons: %s draws the same picture as %s" % (name, seen[key]))
        seen[key] = name
        path = os.path.join(out_dir, name)
        write_gif(path, image, palette)
        if read_gif(path) != ((SIZE, SIZE), pixels, palette, T):
            sys.exit("make_icons: %s does not read back as written" % name)
    print("make_icons: wrote and verified %d icons in %s" % (len(ICONS), os.path.normpath(out_dir)))


if __name__ == "__main__":
    main(sys.argv)
