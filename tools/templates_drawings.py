"""The drawing templates of Template/ (sheets, formats, views and title blocks) and the sheets
of the project's drawings with their bills of materials.
"""

from templates_model import Model
from templates_plates import PLATES
from tolerances import iso286_fits, iso2768_note


# ---------------------------------------------------------------------------
# Template\: the drawing templates. A template is a drawing with a sheet and no models: its
# size, the format it carries and the title block's cells, each showing a parameter of the
# model a drawing made from it shows (the BOM values among them). The host keeps templates
# under versioned file names and a drawing is made from the highest version; a2 has one
# file without a version.
# ---------------------------------------------------------------------------

SHEET_SIZES = {"A2": (594, 420), "A3": (420, 297), "A4": (297, 210)}
# The title blocks: a cell's label and what it shows, a parameter of the drawing or of the
# model it shows (its own, else its features': "PROJECT|MOLD_NO" the first of them that has a
# value), "&model" the model's name, "&scale" the sheet's scale. The project's name and
# designer stand on the mold base and the top assembly (a relation takes them from the
# injector model), a part's on the part once its BOM values are written; the mold's number
# is the project's part prefix, which every model carries.
TITLE_BLOCK = [("零件名称", "PART_NAME"), ("材料", "MATERIAL"), ("模具编号", "MOLD_NO"), ("设计", "MODELED_BY")]
# The second title block fills every cell a shop reads but the checker's: a part's name,
# size and material from its BOM values, an assembly's name from the project and its size from
# its parts' outline ("&extent"), the designer from the project, the day ("&date") and the
# sheet ("&sheet").
TITLE_BLOCK_2 = [("零件名称", "PART_NAME|PROJECT"), ("规格", "ORD_NUMBER|&extent"), ("材料", "MATERIAL"),
                 ("热处理", "COMMENT|HEAT_TREATMENT"), ("项目名称", "PROJECT|MOLD_NO"), ("模号", "PARTPREFIX"),
                 ("图号", "&model"),
                 ("比例", "&scale"), ("设计", "DESIGNER|MODELED_BY"), ("日期", "&date"), ("审核", None),
                 ("张次", "&sheet")]
TITLE_BLOCK_HEIGHT = 45  # the title block's rows (7 mm each) and the gap over them


def sheet_views(width, height, section=None, iso_height=0.6, balloons=(), through_holes=False):
    """The four views of a sheet, laid out as a first-angle drawing above the title block: the
    front view, the view from the right on its left, the top view below the front view, each
    a third of the width, and an isometric view in the top-right corner drawn at the largest
    scale its own area takes (the projections share the sheet's scale); each area leaves room
    under it for the view's name. The sheets the host arranges (`arrange`) take these areas as
    names only. `section` cuts the front view ("y" through the middle) and the view from the
    right ("x"), `through_holes` through the most kinds of a part's holes instead; the views
    named in `balloons` carry the item numbers of the sheet's parts table."""
    x0, y0 = 15, 15
    uw, uh = width - 30, height - 30 - TITLE_BLOCK_HEIGHT

    def view(name, projection, x, y, w, h, cut=None, fit=False):
        v = {"name": name, "projection": projection, "x": round(x0 + x * uw, 1), "y": round(y0 + y * uh, 1),
             "width": round(w * uw, 1), "height": round(h * uh, 1)}
        if fit:
            v["fit"] = True
        if cut:
            v["section"] = {"axis": cut, "offset": 0}
            if through_holes:
                v["section"]["through_holes"] = True
        if name in balloons:
            v["balloons"] = True
        return v

    return [view("RIGHT" if not section else "SECTION B-B", "right", 0, 0, 0.3, 0.44, section and "x"),
            view("FRONT" if not section else "SECTION A-A", "front", 0.33, 0, 0.3, 0.44, section and "y"),
            view("TOP", "top", 0.33, 0.52, 0.3, 0.44),
            view("ISO", "iso", 0.66, 0, 0.34, iso_height, fit=True)]


def sheet(size, format_, cells, views=(), table=None, arranged=False):
    """A sheet; `arranged`: the host lays its views out to fill it (first-angle, round the title
    block and tables) and puts the shown model's overall dimensions on them, a part's hole
    tags and its hole table too. Every sheet carries the general-tolerance note over its title
    block and the tolerance class its fitted bores are given by (ISO 2768-m, ISO 286's H7)."""
    width, height = SHEET_SIZES[size]
    title = [{"label": label, "parameter": p} if p else {"label": label} for label, p in cells]
    s = {"size": size, "width": width, "height": height, "format": format_, "title_block": title}
    if views:
        s["views"] = list(views)
    if table:
        s["table"] = table
    if arranged:
        s["arrange"] = True
        s["dimensions"] = True
    s["notes"] = iso2768_note()
    s["fits"] = iso286_fits()
    return s


# The project's bills of materials: one row per part of the top assembly, its BOM parameters
# and the host's mass; a column of "A|B" shows the first of them that has a value (the heat
# treatment the designer writes in the BOM dialogs' remark, else the part's template's).
BOM_COLUMNS = [("序号", "index", None, 12), ("零件名称", "parameter", "PART_NAME", 40),
               ("英文名称", "parameter", "NAME_EN", 40), ("规格", "parameter", "ORD_NUMBER", 45),
               ("材料", "parameter", "MATERIAL", 25), ("热处理", "parameter", "COMMENT|HEAT_TREATMENT", 25),
               ("供应商", "parameter", "SUPPLIER", 25), ("数量", "quantity", None, 12), ("质量(kg)", "mass", None, 22),
               ("模型", "model", None, 50)]
ERP_COLUMNS = [("序号", "index", None, 12), ("ERP编号", "parameter", "ERP_NO", 35),
               ("零件名称", "parameter", "PART_NAME", 40), ("规格", "parameter", "ORD_NUMBER", 45),
               ("材料", "parameter", "MATERIAL", 25), ("供应商", "parameter", "SUPPLIER", 30),
               ("库存", "parameter", "STORE", 20), ("数量", "quantity", None, 12), ("质量(kg)", "mass", None, 22)]


# The parts list of an assembly drawing, over its title block and as wide: the item numbers
# its views carry, and the supplier of each bought part.
PARTS_LIST_COLUMNS = [("序号", "index", None, 10), ("零件名称", "parameter", "PART_NAME", 32),
                      ("规格", "parameter", "ORD_NUMBER", 34), ("材料", "parameter", "MATERIAL", 20),
                      ("热处理", "parameter", "COMMENT|HEAT_TREATMENT", 26), ("供应商", "parameter", "SUPPLIER", 20),
                      ("数量", "quantity", None, 10), ("质量(kg)", "mass", None, 28)]


def bom_table(columns, x=15, y=15, row_height=6, upward=False):
    cols = []
    for title, kind, parameter, width in columns:
        c = {"title": title, "kind": kind, "width": width}
        if parameter:
            c["parameter"] = parameter
        cols.append(c)
    table = {"x": x, "y": y, "row_height": row_height, "columns": cols}
    if upward:
        table["upward"] = True
    return table


def parts_list(size):
    """The parts list of an assembly drawing on a sheet of `size`: up from the title block's top
    edge at its left one (TITLE_BLOCK_2's six rows of 7 mm), 180 mm wide as the block is."""
    width, height = SHEET_SIZES[size]
    return bom_table(PARTS_LIST_COLUMNS, x=width - 10 - 180, y=height - 10 - 42, row_height=5, upward=True)


def project_drawing_sheet(name):
    """The sheet of a project drawing: the mold base's assembly drawing with its sections, the
    two bills of materials with their tables, each plate's drawing with its views; none for
    the other drawings."""
    if name in ("moldbase", "aaa"):
        # The assembly drawings of the mold base and of the whole mold (the one the build
        # copies for the project's drawing assembly): the parts list over the title block, the
        # isometric view above it; the item numbers on each section, for the parts it cuts,
        # and on the top view for the parts no section numbered.
        return sheet("A2", "A2_TITLE_2", TITLE_BLOCK_2,
                     sheet_views(*SHEET_SIZES["A2"], section=True, iso_height=0.45,
                                 balloons=("SECTION A-A", "SECTION B-B", "TOP")),
                     parts_list("A2"), arranged=True)
    if name == "bom1":
        iso = {"name": "ISO", "projection": "iso", "x": 300, "y": 15, "width": 280, "height": 200, "fit": True,
               "hidden_edges": False, "balloons": True}
        return sheet("A2", "A2_BOM", TITLE_BLOCK_2, [iso], bom_table(BOM_COLUMNS))
    if name == "bom2":
        return sheet("A2", "A2_BOM_ERP", TITLE_BLOCK_2, (), bom_table(ERP_COLUMNS))
    if any(name == p[0] for p in PLATES if p[5]):
        return sheet("A3", "A3_TITLE_2", TITLE_BLOCK_2,
                     sheet_views(*SHEET_SIZES["A3"], section=True, through_holes=True), arranged=True)
    return None


def drawing_template(size, version, cells):
    m = Model(size.lower(), "drawing", None)
    m.version = version
    width, height = SHEET_SIZES[size]
    m.sheet = sheet(size, "%s_TITLE%s" % (size, "" if version is None else "_%d" % version), cells,
                    sheet_views(width, height, section=True, through_holes=True), arranged=True)
    return m


def drawing_templates():
    return [drawing_template("A3", 1, TITLE_BLOCK), drawing_template("A3", 2, TITLE_BLOCK_2),
            drawing_template("A4", 1, TITLE_BLOCK), drawing_template("A4", 2, TITLE_BLOCK_2),
            drawing_template("A2", None, TITLE_BLOCK_2)]
