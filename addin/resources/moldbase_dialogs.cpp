// Dialog templates of the mold-base definition, and of the save and load dialogs of the
// mold-base data file that it opens.
#include "mfc/mfc.h"

namespace {

// Gives the text of three dialogs to the template registry when the module's static objects are
// built. Constructing kTemplates is its whole use, since nothing here refers to it by name
// afterwards. The unnamed namespace gives the name internal linkage, so the other dialog files can
// each have a kTemplates of their own without a link clash. If this source were moved into a
// static library, the linker could leave the object file out, because no outside symbol points to
// it, and the registration would not run.
const mfc::TemplateRegistrar kTemplates(R"(
// The mold-base definition: gate type, suppliers and size in the top row, the type list
// below them, the preview area (the hidden frame 3062), the weights, and the buttons of the
// plate and accessory dialogs. The size combos take a typed size when they lose the focus.
DIALOG 2003 "   模架定义" 0 0 513 373
STYLE DS_MODALFRAME WS_POPUP WS_CAPTION WS_SYSMENU WS_MINIMIZEBOX WS_MAXIMIZEBOX
EXSTYLE WS_EX_CLIENTEDGE
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "确定"          369 350 59 16 BS_BITMAP
  2    PUSHBUTTON    "取消"          455 350 50 16 BS_BITMAP
  -1   CTEXT         "水口型式"      7 7 41 14 SS_CENTERIMAGE WS_EX_DLGMODALFRAME
  -1   CTEXT         "模板"          110 7 41 14 SS_CENTERIMAGE WS_EX_DLGMODALFRAME
  -1   CTEXT         "导向件"        213 7 41 14 SS_CENTERIMAGE WS_EX_DLGMODALFRAME
  -1   CTEXT         "模板大小"      320 7 41 14 SS_CENTERIMAGE WS_EX_DLGMODALFRAME
  -1   LTEXT         "mm x"          418 9 17 8
  -1   LTEXT         "mm"            490 9 14 8
  2012 COMBOBOX      ""              53 7 52 64 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  2013 COMBOBOX      ""              156 7 52 62 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  2014 COMBOBOX      ""              259 7 52 63 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  2015 COMBOBOX      ""              366 7 48 97 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  2016 COMBOBOX      ""              437 7 48 102 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  2017 LISTVIEW      ""              7 25 497 74 LVS_ICON LVS_SHOWSELALWAYS LVS_AUTOARRANGE LVS_ALIGNLEFT
  -1   GROUPBOX      "模板及配件参数" 7 296 498 53
  2018 LTEXT         "模架总重"      7 281 74 8
  2019 LTEXT         "定模重量"      86 281 76 8
  2020 LTEXT         "动模重量"      167 281 76 8
  2021 LTEXT         "模架重心"      248 281 76 8
  2022 LTEXT         "定模重心"      329 281 76 8
  2023 LTEXT         "动模重心"      414 281 90 8
  2024 PUSHBUTTON    "模板参数列表"  14 304 59 16
  2025 PUSHBUTTON    "导柱/导套"     85 305 59 14
  2026 PUSHBUTTON    "中托边"        156 305 59 14
  2027 PUSHBUTTON    "回针"          227 305 59 14
  2028 PUSHBUTTON    "定模螺丝"      298 305 59 14
  2029 PUSHBUTTON    "动模螺丝"      369 305 59 14
  2030 PUSHBUTTON    "针板螺丝"      440 305 59 14
  2031 PUSHBUTTON    "方铁螺丝"      14 324 59 16
  2032 PUSHBUTTON    "大拉杆"        85 324 59 16
  2033 PUSHBUTTON    "山打螺丝"      156 324 59 16
  2034 PUSHBUTTON    "型腔切口"      227 324 59 16
  2035 PUSHBUTTON    "注塑机"        298 324 59 16
  2036 PUSHBUTTON    "保存模架"      369 324 59 16
  2037 PUSHBUTTON    "载入模架"      440 324 59 16
  3062 LTEXT         ""              7 104 498 172 SS_BLACKFRAME
  ITEM 2012 "大水口"
  ITEM 2012 "细水口"
  ITEM 2012 "简化型细水口"
  ITEM 2012 "热流道"
END

DIALOG 2165 "   保存模架参数" 0 0 250 200
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "选择目录"     7 7 60 8
  2386 TREEVIEW      ""             7 18 130 150 TVS_HASBUTTONS TVS_HASLINES TVS_LINESATROOT TVS_SHOWSELALWAYS
  2387 EDITTEXT      ""             7 174 130 12 ES_READONLY ES_AUTOHSCROLL
  2389 EDITTEXT      ""             145 18 98 12 ES_AUTOHSCROLL
  2388 PUSHBUTTON    "新建目录"     145 34 98 14
  -1   LTEXT         "模架型号"     145 62 60 8
  2390 EDITTEXT      ""             145 73 98 12 ES_AUTOHSCROLL
  1    DEFPUSHBUTTON "确定"         145 168 46 18 BS_BITMAP
  2    PUSHBUTTON    "取消"         197 168 46 18 BS_BITMAP
END

DIALOG 2005 "   载入模架参数" 0 0 280 222
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "选择目录"     7 7 60 8
  2038 TREEVIEW      ""             7 18 130 150 TVS_HASBUTTONS TVS_HASLINES TVS_LINESATROOT
  2040 EDITTEXT      ""             7 174 130 12 ES_READONLY ES_AUTOHSCROLL
  -1   LTEXT         "选择型号"     143 7 60 8
  2039 TREEVIEW      ""             143 18 130 150 TVS_HASBUTTONS TVS_HASLINES
  2041 EDITTEXT      ""             143 174 130 12 ES_READONLY ES_AUTOHSCROLL
  1    DEFPUSHBUTTON "确定"         143 196 60 18 BS_BITMAP
  2    PUSHBUTTON    "取消"         213 196 60 18 BS_BITMAP
END
)", __FILE__);

}  // namespace
