// Dialog templates of the mold base's plate and accessory dialogs (moldbase/accessories):
// the ten plate dialogs, the plate list, the cavity pocket and the injection machine with the
// save dialog of its data file. The plate dialogs share the ids of their material and
// thickness lists and edits (2050 to 2053) and of the preview frame (2072); OK and Cancel
// show pictures instead of their texts.
// Then the pin and screw dialogs: guide pins and their hot-runner pins, ejector guide pins,
// return pins, the four screw dialogs, support pins and shoulder bolts, with the dialogs
// they open.
#include "mfc/mfc.h"

namespace {

// Registers two texts of mold base dialogs, this one before kPinAndScrewTemplates, since objects
// in one file are constructed in order of definition. ITEM lines after END name a combo box and
// one entry for it. A shared id can carry different choices: 2060 offers 0.5 and 1.0 in 2085 and
// 2095, but 0 and 4 in 2091. In 2164, hole group n from 3 to 10 uses 2359+n for the diameter,
// 2367+n for H and 2375+n for V, so group 3 has 2362, 2370 and 2378; group 2 has 2359 to 2361. The
// TEMPLATES delimiter is needed because the kN label contains a parenthesis followed by a quote.
const mfc::TemplateRegistrar kTemplates(R"TEMPLATES(
DIALOG 2084 "   A板参数" 0 0 232 186
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "材料"               7 7 60 8
  2050 LISTBOX       ""                   7 17 70 68 WS_VSCROLL
  2051 EDITTEXT      ""                   7 88 70 12 ES_AUTOHSCROLL
  -1   LTEXT         "厚度"               85 7 60 8
  2052 LISTBOX       ""                   85 17 60 68 WS_VSCROLL
  2053 EDITTEXT      ""                   85 88 60 12 ES_AUTOHSCROLL
  -1   LTEXT         "吊模孔直径"         153 7 70 8
  2054 COMBOBOX      ""                   153 17 72 80 CBS_DROPDOWN WS_VSCROLL
  -1   LTEXT         "吊模孔数量"         153 37 70 8
  2056 COMBOBOX      ""                   153 47 72 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  2057 AUTOCHECKBOX  "吊模孔厚度方向居中" 7 108 150 10
  2058 AUTOCHECKBOX  "在A板底添加模板"    7 124 100 10
  -1   LTEXT         "板厚"               113 125 20 8
  2059 EDITTEXT      ""                   135 123 50 12 ES_AUTOHSCROLL
  1    DEFPUSHBUTTON "确定"               112 164 50 16 BS_BITMAP
  2    PUSHBUTTON    "取消"               172 164 50 16 BS_BITMAP
  ITEM 2056 "2"
  ITEM 2056 "4"
END

DIALOG 2085 "   B板参数" 0 0 232 206
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "材料"               7 7 60 8
  2050 LISTBOX       ""                   7 17 70 68 WS_VSCROLL
  2051 EDITTEXT      ""                   7 88 70 12 ES_AUTOHSCROLL
  -1   LTEXT         "厚度"               85 7 60 8
  2052 LISTBOX       ""                   85 17 60 68 WS_VSCROLL
  2053 EDITTEXT      ""                   85 88 60 12 ES_AUTOHSCROLL
  -1   LTEXT         "吊模孔直径"         153 7 70 8
  2054 COMBOBOX      ""                   153 17 72 80 CBS_DROPDOWN WS_VSCROLL
  -1   LTEXT         "吊模孔数量"         153 37 70 8
  2056 COMBOBOX      ""                   153 47 72 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  2062 LTEXT         "AB板间隙"           153 67 70 8
  2060 COMBOBOX      ""                   153 77 72 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  2061 COMBOBOX      ""                   153 95 72 60 CBS_DROPDOWNLIST CBS_SORT WS_VSCROLL
  2065 AUTOCHECKBOX  "吊模孔厚度方向居中" 7 108 150 10
  2058 AUTOCHECKBOX  "在B板底添加模板"    7 124 100 10
  -1   LTEXT         "板厚"               113 125 20 8
  2059 EDITTEXT      ""                   135 123 50 12 ES_AUTOHSCROLL
  1    DEFPUSHBUTTON "确定"               112 184 50 16 BS_BITMAP
  2    PUSHBUTTON    "取消"               172 184 50 16 BS_BITMAP
  ITEM 2056 "2"
  ITEM 2056 "4"
  ITEM 2060 "0.5"
  ITEM 2060 "1.0"
  ITEM 2061 "间隙平分"
  ITEM 2061 "间隙在B板"
END

// The clamp plates: the lists, T and the four edge widths, the copy box, the preview.
DIALOG 2080 "   面板参数" 0 0 320 190
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "材料"               7 7 60 8
  2050 LISTBOX       ""                   7 17 70 68 WS_VSCROLL
  2051 EDITTEXT      ""                   7 88 70 12 ES_AUTOHSCROLL
  -1   LTEXT         "厚度"               85 7 60 8
  2052 LISTBOX       ""                   85 17 60 68 WS_VSCROLL
  2053 EDITTEXT      ""                   85 88 60 12 ES_AUTOHSCROLL
  -1   LTEXT         "码模边厚度T"        7 110 60 8
  2066 EDITTEXT      ""                   70 108 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "码模边宽度f1"       7 126 60 8
  2067 EDITTEXT      ""                   70 124 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "码模边宽度f2"       115 126 60 8
  2068 EDITTEXT      ""                   170 124 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "码模边宽度f3"       7 142 60 8
  2069 EDITTEXT      ""                   70 140 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "码模边宽度f4"       115 142 60 8
  2070 EDITTEXT      ""                   170 140 40 12 ES_AUTOHSCROLL
  2071 AUTOCHECKBOX  "更新底板码模边厚度" 115 110 100 10
  2072 LTEXT         ""                   153 7 160 96 SS_BLACKFRAME
  1    DEFPUSHBUTTON "确定"               200 168 50 16 BS_BITMAP
  2    PUSHBUTTON    "取消"               260 168 50 16 BS_BITMAP
END

DIALOG 2082 "   底板参数" 0 0 320 190
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "材料"               7 7 60 8
  2050 LISTBOX       ""                   7 17 70 68 WS_VSCROLL
  2051 EDITTEXT      ""                   7 88 70 12 ES_AUTOHSCROLL
  -1   LTEXT         "厚度"               85 7 60 8
  2052 LISTBOX       ""                   85 17 60 68 WS_VSCROLL
  2053 EDITTEXT      ""                   85 88 60 12 ES_AUTOHSCROLL
  -1   LTEXT         "码模边厚度T"        7 110 60 8
  2066 EDITTEXT      ""                   70 108 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "码模边宽度f1"       7 126 60 8
  2067 EDITTEXT      ""                   70 124 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "码模边宽度f2"       115 126 60 8
  2068 EDITTEXT      ""                   170 124 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "码模边宽度f3"       7 142 60 8
  2069 EDITTEXT      ""                   70 140 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "码模边宽度f4"       115 142 60 8
  2070 EDITTEXT      ""                   170 140 40 12 ES_AUTOHSCROLL
  2071 AUTOCHECKBOX  "更新面板码模边厚度" 115 110 100 10
  2072 LTEXT         ""                   153 7 160 96 SS_BLACKFRAME
  1    DEFPUSHBUTTON "确定"               200 168 50 16 BS_BITMAP
  2    PUSHBUTTON    "取消"               260 168 50 16 BS_BITMAP
END

DIALOG 2086 "   水口板/热流道板" 0 0 160 150
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "材料"               7 7 60 8
  2050 LISTBOX       ""                   7 17 70 68 WS_VSCROLL
  2051 EDITTEXT      ""                   7 88 70 12 ES_AUTOHSCROLL
  -1   LTEXT         "厚度"               85 7 60 8
  2052 LISTBOX       ""                   85 17 66 68 WS_VSCROLL
  2053 EDITTEXT      ""                   85 88 66 12 ES_AUTOHSCROLL
  2058 AUTOCHECKBOX  "在板底添加模板"     7 108 80 10
  -1   LTEXT         "板厚"               90 109 20 8
  2059 EDITTEXT      ""                   111 107 40 12 ES_AUTOHSCROLL
  1    DEFPUSHBUTTON "确定"               40 128 50 16 BS_BITMAP
  2    PUSHBUTTON    "取消"               100 128 50 16 BS_BITMAP
END

// The space blocks: lists, width and offsets, the two radio pairs, the stroke, the preview.
DIALOG 2088 "   方铁参数" 0 0 330 196
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "材料"               7 7 60 8
  2050 LISTBOX       ""                   7 17 70 68 WS_VSCROLL
  2051 EDITTEXT      ""                   7 88 70 12 ES_AUTOHSCROLL
  -1   LTEXT         "板厚"               85 7 60 8
  2052 LISTBOX       ""                   85 17 60 68 WS_VSCROLL
  2053 EDITTEXT      ""                   85 88 60 12 ES_AUTOHSCROLL
  -1   LTEXT         "宽度W"              7 108 40 8
  2073 EDITTEXT      ""                   50 106 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "偏移值f1"           7 124 40 8
  2074 EDITTEXT      ""                   50 122 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "偏移值f2"           97 124 40 8
  2075 EDITTEXT      ""                   140 122 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "偏移值f3"           7 140 40 8
  2076 EDITTEXT      ""                   50 138 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "偏移值f4"           97 140 40 8
  2077 EDITTEXT      ""                   140 138 40 12 ES_AUTOHSCROLL
  2100 AUTORADIOBUTTON "有方铁"           190 108 50 10 WS_GROUP
  2101 AUTORADIOBUTTON "无方铁"           245 108 50 10
  2102 AUTORADIOBUTTON "纵向放置"         190 124 50 10 WS_GROUP
  2103 AUTORADIOBUTTON "横向放置"         245 124 50 10
  2104 LTEXT         "最大顶出距离："     190 140 130 8
  2072 LTEXT         ""                   153 7 170 96 SS_BLACKFRAME
  1    DEFPUSHBUTTON "确定"               210 174 50 16 BS_BITMAP
  2    PUSHBUTTON    "取消"               270 174 50 16 BS_BITMAP
END

// The ejector plates: lists, offsets, the radios, the clearance or the stop pins, the preview.
DIALOG 2091 "   顶针面板参数" 0 0 320 190
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "材料"               7 7 60 8
  2050 LISTBOX       ""                   7 17 70 68 WS_VSCROLL
  2051 EDITTEXT      ""                   7 88 70 12 ES_AUTOHSCROLL
  -1   LTEXT         "厚度"               85 7 60 8
  2052 LISTBOX       ""                   85 17 60 68 WS_VSCROLL
  2053 EDITTEXT      ""                   85 88 60 12 ES_AUTOHSCROLL
  2105 AUTORADIOBUTTON "有针板"           7 108 50 10 WS_GROUP
  2106 AUTORADIOBUTTON "无针板"           62 108 50 10
  -1   LTEXT         "偏距f1"             7 124 30 8
  2074 EDITTEXT      ""                   40 122 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "偏距f2"             87 124 30 8
  2075 EDITTEXT      ""                   120 122 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "偏距f3"             7 140 30 8
  2076 EDITTEXT      ""                   40 138 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "偏距f4"             87 140 30 8
  2077 EDITTEXT      ""                   120 138 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "针板间隙"           170 124 40 8
  2060 COMBOBOX      ""                   212 122 40 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  2072 LTEXT         ""                   153 7 160 96 SS_BLACKFRAME
  1    DEFPUSHBUTTON "确定"               200 168 50 16 BS_BITMAP
  2    PUSHBUTTON    "取消"               260 168 50 16 BS_BITMAP
  ITEM 2060 "0"
  ITEM 2060 "4"
END

DIALOG 2094 "   顶针底板参数" 0 0 320 190
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "材料"               7 7 60 8
  2050 LISTBOX       ""                   7 17 70 68 WS_VSCROLL
  2051 EDITTEXT      ""                   7 88 70 12 ES_AUTOHSCROLL
  -1   LTEXT         "厚度"               85 7 60 8
  2052 LISTBOX       ""                   85 17 60 68 WS_VSCROLL
  2053 EDITTEXT      ""                   85 88 60 12 ES_AUTOHSCROLL
  2105 AUTORADIOBUTTON "有针板"           7 108 50 10 WS_GROUP
  2106 AUTORADIOBUTTON "无针板"           62 108 50 10
  -1   LTEXT         "偏距f1"             7 124 30 8
  2074 EDITTEXT      ""                   40 122 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "偏距f2"             87 124 30 8
  2075 EDITTEXT      ""                   120 122 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "偏距f3"             7 140 30 8
  2076 EDITTEXT      ""                   40 138 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "偏距f4"             87 140 30 8
  2077 EDITTEXT      ""                   120 138 40 12 ES_AUTOHSCROLL
  2107 AUTORADIOBUTTON "有垃圾钉"         170 108 50 10 WS_GROUP
  2108 AUTORADIOBUTTON "无垃圾钉"         225 108 50 10
  -1   LTEXT         "垃圾钉厚度"         170 124 45 8
  2109 EDITTEXT      ""                   218 122 40 12 ES_AUTOHSCROLL
  2072 LTEXT         ""                   153 7 160 96 SS_BLACKFRAME
  1    DEFPUSHBUTTON "确定"               200 168 50 16 BS_BITMAP
  2    PUSHBUTTON    "取消"               260 168 50 16 BS_BITMAP
END

DIALOG 2095 "   推板参数" 0 0 160 176
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "材料"               7 7 60 8
  2050 LISTBOX       ""                   7 17 70 68 WS_VSCROLL
  2051 EDITTEXT      ""                   7 88 70 12 ES_AUTOHSCROLL
  -1   LTEXT         "厚度"               85 7 60 8
  2052 LISTBOX       ""                   85 17 66 68 WS_VSCROLL
  2053 EDITTEXT      ""                   85 88 66 12 ES_AUTOHSCROLL
  -1   LTEXT         "与A板间隙"          7 108 60 8
  2060 COMBOBOX      ""                   7 118 70 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "间隙类型"           85 108 60 8
  2061 COMBOBOX      ""                   85 118 66 60 CBS_DROPDOWNLIST CBS_SORT WS_VSCROLL
  1    DEFPUSHBUTTON "确定"               40 154 50 16 BS_BITMAP
  2    PUSHBUTTON    "取消"               100 154 50 16 BS_BITMAP
  ITEM 2060 "0.5"
  ITEM 2060 "1.0"
  ITEM 2061 "间隙在推板"
  ITEM 2061 "间隙平分"
END

DIALOG 2096 "   支撑板参数" 0 0 160 130
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "材料"               7 7 60 8
  2050 LISTBOX       ""                   7 17 70 68 WS_VSCROLL
  2051 EDITTEXT      ""                   7 88 70 12 ES_AUTOHSCROLL
  -1   LTEXT         "厚度"               85 7 60 8
  2052 LISTBOX       ""                   85 17 66 68 WS_VSCROLL
  2053 EDITTEXT      ""                   85 88 66 12 ES_AUTOHSCROLL
  1    DEFPUSHBUTTON "确定"               40 108 50 16 BS_BITMAP
  2    PUSHBUTTON    "取消"               100 108 50 16 BS_BITMAP
END

// The plate list: the table, the pry slots, the two switches of a new project.
DIALOG 2087 "   模板参数列表" 0 0 240 200
FONT 9 "宋体"
BEGIN
  3100 LISTVIEW      ""                   7 7 226 120 LVS_REPORT LVS_SINGLESEL LVS_SHOWSELALWAYS
  -1   GROUPBOX      "撬模槽:"            7 132 130 32
  -1   LTEXT         "宽度"               14 146 18 8
  3101 EDITTEXT      ""                   34 144 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "深度"               74 146 18 8
  3102 EDITTEXT      ""                   94 144 34 12 ES_AUTOHSCROLL
  3103 AUTOCHECKBOX  "模板图纸"           150 136 60 10
  3104 AUTOCHECKBOX  "隔热板"             150 150 60 10
  1    DEFPUSHBUTTON "确定"               120 178 50 16 BS_BITMAP
  2    PUSHBUTTON    "取消"               180 178 50 16 BS_BITMAP
END

// The cavity pocket: sizes, clearances and depths, the pocket boxes with their corner relief
// rows and radii, what remains under each pocket, the preview.
DIALOG 2160 "   型腔切口参数" 0 0 340 214
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "X1"                 7 9 14 8
  3120 EDITTEXT      ""                   22 7 36 12 ES_AUTOHSCROLL
  -1   LTEXT         "X2"                 66 9 14 8
  3121 EDITTEXT      ""                   81 7 36 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y1"                 7 25 14 8
  3122 EDITTEXT      ""                   22 23 36 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y2"                 66 25 14 8
  3123 EDITTEXT      ""                   81 23 36 12 ES_AUTOHSCROLL
  -1   LTEXT         "δX"                 7 41 14 8
  3124 EDITTEXT      ""                   22 39 36 12 ES_AUTOHSCROLL
  -1   LTEXT         "δY"                 66 41 14 8
  3125 EDITTEXT      ""                   81 39 36 12 ES_AUTOHSCROLL
  -1   LTEXT         "TA"                 7 57 14 8
  3126 EDITTEXT      ""                   22 55 36 12 ES_AUTOHSCROLL
  -1   LTEXT         "TB"                 66 57 14 8
  3127 EDITTEXT      ""                   81 55 36 12 ES_AUTOHSCROLL
  3139 LTEXT         "A板框底厚度"        7 75 120 8
  3140 LTEXT         "B板框底厚度"        7 87 120 8
  3128 AUTOCHECKBOX  "A板切口"            7 104 50 10
  -1   LTEXT         "避空半径"           62 105 36 8
  3134 COMBOBOX      ""                   100 103 40 80 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  3130 AUTORADIOBUTTON "无避空角"         7 118 45 10 WS_GROUP
  3131 AUTORADIOBUTTON "凸耳避空"         55 118 45 10
  3132 AUTORADIOBUTTON "R避空"            103 118 40 10
  3129 AUTOCHECKBOX  "B板切口"            7 138 50 10 WS_GROUP
  -1   LTEXT         "避空半径"           62 139 36 8
  3135 COMBOBOX      ""                   100 137 40 80 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  3136 AUTORADIOBUTTON "无避空角"         7 152 45 10 WS_GROUP
  3137 AUTORADIOBUTTON "凸耳避空"         55 152 45 10
  3138 AUTORADIOBUTTON "R避空"            103 152 40 10
  3141 LTEXT         ""                   150 7 183 170 SS_BLACKFRAME
  1    DEFPUSHBUTTON "确定"               220 192 50 16 BS_BITMAP
  2    PUSHBUTTON    "取消"               280 192 50 16 BS_BITMAP
  ITEM 3134 "5"
  ITEM 3134 "6"
  ITEM 3134 "7"
  ITEM 3134 "8"
  ITEM 3134 "10"
  ITEM 3134 "12"
  ITEM 3134 "13"
  ITEM 3134 "15"
  ITEM 3134 "16.5"
  ITEM 3134 "20"
  ITEM 3134 "25"
  ITEM 3135 "5"
  ITEM 3135 "6"
  ITEM 3135 "7"
  ITEM 3135 "8"
  ITEM 3135 "10"
  ITEM 3135 "12"
  ITEM 3135 "13"
  ITEM 3135 "15"
  ITEM 3135 "16.5"
  ITEM 3135 "20"
  ITEM 3135 "25"
END

// The injection machine: the maker and machine trees, the grid of values, the mounting radios,
// the regeneration box and the save button.
DIALOG 2163 "   注塑机参数" 0 0 330 250
FONT 9 "宋体"
BEGIN
  2336 TREEVIEW      ""                   7 7 155 90 TVS_HASLINES TVS_LINESATROOT TVS_SHOWSELALWAYS
  2337 TREEVIEW      ""                   168 7 155 90 TVS_HASLINES TVS_LINESATROOT TVS_SHOWSELALWAYS
  -1   LTEXT         "供货商"             7 107 45 8
  2338 EDITTEXT      ""                   55 105 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "机器型号"           112 107 45 8
  2339 EDITTEXT      ""                   160 105 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "夹紧力(kN)"         217 107 45 8
  2340 EDITTEXT      ""                   265 105 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "最大开模距离"       7 125 48 8
  2341 EDITTEXT      ""                   55 123 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "拉杆内距X"          112 125 45 8
  2342 EDITTEXT      ""                   160 123 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "拉杆内距Y"          217 125 45 8
  2343 EDITTEXT      ""                   265 123 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "最大模厚"           7 143 45 8
  2344 EDITTEXT      ""                   55 141 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "最小模厚"           112 143 45 8
  2345 EDITTEXT      ""                   160 141 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "顶出行程"           217 143 45 8
  2346 EDITTEXT      ""                   265 141 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "顶出杆组数"         7 161 45 8
  2347 EDITTEXT      ""                   55 159 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "顶出孔直径"         112 161 45 8
  2348 EDITTEXT      ""                   160 159 50 12 ES_AUTOHSCROLL
  2351 AUTORADIOBUTTON "模具横向安装"     217 160 90 10 WS_GROUP
  2352 AUTORADIOBUTTON "模具纵向安装"     217 178 90 10
  -1   LTEXT         "模具X向偏距"        7 179 48 8
  2349 EDITTEXT      ""                   55 177 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "模具Y向偏距"        112 179 48 8
  2350 EDITTEXT      ""                   160 177 50 12 ES_AUTOHSCROLL
  1    DEFPUSHBUTTON "确定"               7 226 50 16 BS_BITMAP
  2    PUSHBUTTON    "取消"               67 226 50 16 BS_BITMAP
  2353 AUTOCHECKBOX  "再生模型"           140 229 60 10 WS_GROUP
  2355 PUSHBUTTON    "保存数据"           255 226 60 16
END

DIALOG 2164 "   保存注塑机数据" 0 0 292 216
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "模板宽度"     7 11 36 8
  2356 EDITTEXT      ""             47 9 48 12 ES_AUTOHSCROLL
  -1   LTEXT         "模板高度"     102 11 36 8
  2357 EDITTEXT      ""             142 9 48 12 ES_AUTOHSCROLL
  -1   LTEXT         "定位孔径"     197 11 36 8
  2358 EDITTEXT      ""             237 9 48 12 ES_AUTOHSCROLL
  -1   LTEXT         "第二组顶出孔" 7 32 52 8
  -1   LTEXT         "直径"         64 32 18 8
  2359 EDITTEXT      ""             84 30 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "H"            144 32 8 8
  2360 EDITTEXT      ""             154 30 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "V"            214 32 8 8
  2361 EDITTEXT      ""             224 30 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "第三组顶出孔" 7 49 52 8
  -1   LTEXT         "直径"         64 49 18 8
  2362 EDITTEXT      ""             84 47 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "H"            144 49 8 8
  2370 EDITTEXT      ""             154 47 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "V"            214 49 8 8
  2378 EDITTEXT      ""             224 47 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "第四组顶出孔" 7 66 52 8
  -1   LTEXT         "直径"         64 66 18 8
  2363 EDITTEXT      ""             84 64 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "H"            144 66 8 8
  2371 EDITTEXT      ""             154 64 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "V"            214 66 8 8
  2379 EDITTEXT      ""             224 64 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "第五组顶出孔" 7 83 52 8
  -1   LTEXT         "直径"         64 83 18 8
  2364 EDITTEXT      ""             84 81 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "H"            144 83 8 8
  2372 EDITTEXT      ""             154 81 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "V"            214 83 8 8
  2380 EDITTEXT      ""             224 81 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "第六组顶出孔" 7 100 52 8
  -1   LTEXT         "直径"         64 100 18 8
  2365 EDITTEXT      ""             84 98 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "H"            144 100 8 8
  2373 EDITTEXT      ""             154 98 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "V"            214 100 8 8
  2381 EDITTEXT      ""             224 98 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "第七组顶出孔" 7 117 52 8
  -1   LTEXT         "直径"         64 117 18 8
  2366 EDITTEXT      ""             84 115 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "H"            144 117 8 8
  2374 EDITTEXT      ""             154 115 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "V"            214 117 8 8
  2382 EDITTEXT      ""             224 115 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "第八组顶出孔" 7 134 52 8
  -1   LTEXT         "直径"         64 134 18 8
  2367 EDITTEXT      ""             84 132 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "H"            144 134 8 8
  2375 EDITTEXT      ""             154 132 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "V"            214 134 8 8
  2383 EDITTEXT      ""             224 132 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "第九组顶出孔" 7 151 52 8
  -1   LTEXT         "直径"         64 151 18 8
  2368 EDITTEXT      ""             84 149 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "H"            144 151 8 8
  2376 EDITTEXT      ""             154 149 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "V"            214 151 8 8
  2384 EDITTEXT      ""             224 149 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "第十组顶出孔" 7 168 52 8
  -1   LTEXT         "直径"         64 168 18 8
  2369 EDITTEXT      ""             84 166 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "H"            144 168 8 8
  2377 EDITTEXT      ""             154 166 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "V"            214 168 8 8
  2385 EDITTEXT      ""             224 166 50 12 ES_AUTOHSCROLL
  1    DEFPUSHBUTTON "确定"         150 191 60 18 BS_BITMAP
  2    PUSHBUTTON    "取消"         224 191 60 18 BS_BITMAP
END
)TEMPLATES", __FILE__);

// Position edits for points 1 to 4 have consecutive ids, the four X before the four Y, so Y is X
// plus 4: in 2098, X3 is 3212 and Y3 is 3216. The B labels in 2156 are their edits plus 8, as 3476
// for edit 3468. The dialogs for points 5 and 6, 2127 and 2135, instead alternate X and Y, as
// 3280, 3281, 3282, 3283. Dialogs 2140 and 2141 have identical ids, and 2142 and 2138 differ only
// by length edit 3343 in 2138. The captions of 2127 and 2135 end in a parenthesis and quote, which
// an undelimited raw literal would take as its end.
const mfc::TemplateRegistrar kPinAndScrewTemplates(R"TEMPLATES(
// The guide pins and bushes: the three lists with their edits, the side and bush radios, S
// (HASCO only), the positions, the plate thicknesses and L1, the hot-runner guide pins, the
// preview.
DIALOG 2098 "   导柱导套参数" 0 0 380 236
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "直径"               7 7 40 8
  3200 LISTBOX       ""                   7 17 40 60 WS_VSCROLL
  3201 EDITTEXT      ""                   7 80 40 12 ES_AUTOHSCROLL ES_READONLY
  -1   LTEXT         "导柱长度L"          52 7 50 8
  3202 LISTBOX       ""                   52 17 50 60 WS_VSCROLL
  3203 EDITTEXT      ""                   52 80 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "导套长度l"          107 7 50 8
  3204 LISTBOX       ""                   107 17 50 60 WS_VSCROLL
  3205 EDITTEXT      ""                   107 80 50 12 ES_AUTOHSCROLL
  3206 AUTORADIOBUTTON "导柱在定模"       7 98 55 10 WS_GROUP
  3207 AUTORADIOBUTTON "导柱在动模"       65 98 55 10
  3208 AUTORADIOBUTTON "有托导套"         7 112 55 10 WS_GROUP
  3209 AUTORADIOBUTTON "直身导套"         65 112 55 10
  3218 LTEXT         "S"                  125 99 8 8
  3219 EDITTEXT      ""                   135 97 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "X1"               7 130 12 8
  3210 EDITTEXT      ""                   20 128 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y1"               66 130 12 8
  3214 EDITTEXT      ""                   79 128 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "X2"               7 146 12 8
  3211 EDITTEXT      ""                   20 144 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y2"               66 146 12 8
  3215 EDITTEXT      ""                   79 144 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "X3"               7 162 12 8
  3212 EDITTEXT      ""                   20 160 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y3"               66 162 12 8
  3216 EDITTEXT      ""                   79 160 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "X4"               7 178 12 8
  3213 EDITTEXT      ""                   20 176 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y4"               66 178 12 8
  3217 EDITTEXT      ""                   79 176 40 12 ES_AUTOHSCROLL
  3220 AUTOCHECKBOX  "坐标值同时改变"     7 194 90 10 WS_GROUP
  3221 LTEXT         "A板厚度:"           125 130 60 8
  3222 LTEXT         "B板厚度:"           125 142 60 8
  3223 LTEXT         "L1:"                125 154 60 8
  3224 AUTOCHECKBOX  "热流道安装导柱"     125 170 74 10
  3225 PUSHBUTTON    "导柱参数"           125 184 55 14
  3226 LTEXT         ""                   202 7 171 198 SS_BLACKFRAME
  1    DEFPUSHBUTTON "确定"               260 214 50 16 BS_BITMAP
  2    PUSHBUTTON    "取消"               320 214 50 16 BS_BITMAP
END

// The hot-runner guide pins: the three lists with editable edits, the mounting plate and bush
// type groups, the positions, the reach into the A plate.
DIALOG 2097 "   热流道安装导柱" 0 0 300 210
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "直径"               7 7 40 8
  3230 LISTBOX       ""                   7 17 40 60 WS_VSCROLL
  3231 EDITTEXT      ""                   7 80 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "导柱长度"           52 7 50 8
  3232 LISTBOX       ""                   52 17 50 60 WS_VSCROLL
  3233 EDITTEXT      ""                   52 80 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "导套长度"           107 7 50 8
  3234 LISTBOX       ""                   107 17 50 60 WS_VSCROLL
  3235 EDITTEXT      ""                   107 80 50 12 ES_AUTOHSCROLL
  -1   GROUPBOX      "导柱安装位置"       165 7 128 36
  3236 AUTORADIOBUTTON "在面板顶"         171 21 55 10 WS_GROUP
  3237 AUTORADIOBUTTON "在热流道板顶"     228 21 62 10
  -1   GROUPBOX      "导套类型"           165 47 128 36 WS_GROUP
  3238 AUTORADIOBUTTON "有托导套"         171 61 55 10 WS_GROUP
  3239 AUTORADIOBUTTON "直身导套"         228 61 55 10
  -1   LTEXT         "X1"               7 102 12 8
  3240 EDITTEXT      ""                   20 100 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y1"               66 102 12 8
  3244 EDITTEXT      ""                   79 100 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "X2"               7 118 12 8
  3241 EDITTEXT      ""                   20 116 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y2"               66 118 12 8
  3245 EDITTEXT      ""                   79 116 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "X3"               7 134 12 8
  3242 EDITTEXT      ""                   20 132 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y3"               66 134 12 8
  3246 EDITTEXT      ""                   79 132 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "X4"               7 150 12 8
  3243 EDITTEXT      ""                   20 148 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y4"               66 150 12 8
  3247 EDITTEXT      ""                   79 148 40 12 ES_AUTOHSCROLL
  3248 AUTOCHECKBOX  "坐标值同时改变"     7 166 90 10 WS_GROUP
  -1   LTEXT         "导柱伸入A板长度:"   165 102 70 8
  3249 LTEXT         ""                   237 102 55 8
  1    DEFPUSHBUTTON "确定"               180 188 50 16 BS_BITMAP
  2    PUSHBUTTON    "取消"               240 188 50 16 BS_BITMAP
END

// The ejector guide pins: supplier, diameter and length lists, with or without, the quantity,
// the positions, L1, the preview.
DIALOG 2114 "   中托边参数" 0 0 390 236
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "供应商"             7 7 40 8
  3250 LISTBOX       ""                   7 17 40 30 WS_VSCROLL
  3251 EDITTEXT      ""                   7 50 40 12 ES_AUTOHSCROLL ES_READONLY
  -1   LTEXT         "直径"               52 7 40 8
  3252 LISTBOX       ""                   52 17 40 60 WS_VSCROLL
  3253 EDITTEXT      ""                   52 80 40 12 ES_AUTOHSCROLL ES_READONLY
  -1   LTEXT         "长度"               97 7 50 8
  3254 LISTBOX       ""                   97 17 50 60 WS_VSCROLL
  3255 EDITTEXT      ""                   97 80 50 12 ES_AUTOHSCROLL
  3256 AUTORADIOBUTTON "有中托边"         155 17 45 10 WS_GROUP
  3257 AUTORADIOBUTTON "无中托边"         155 29 45 10
  -1   LTEXT         "数量"               155 45 30 8
  3258 AUTORADIOBUTTON "2支"              155 55 30 10 WS_GROUP
  3259 AUTORADIOBUTTON "4支"              155 67 30 10
  3260 AUTORADIOBUTTON "6支"              155 79 30 10
  -1   LTEXT         "X1"               7 102 12 8
  3261 EDITTEXT      ""                   20 100 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y1"               66 102 12 8
  3265 EDITTEXT      ""                   79 100 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "X2"               7 118 12 8
  3262 EDITTEXT      ""                   20 116 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y2"               66 118 12 8
  3266 EDITTEXT      ""                   79 116 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "X3"               7 134 12 8
  3263 EDITTEXT      ""                   20 132 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y3"               66 134 12 8
  3267 EDITTEXT      ""                   79 132 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "X4"               7 150 12 8
  3264 EDITTEXT      ""                   20 148 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y4"               66 150 12 8
  3268 EDITTEXT      ""                   79 148 40 12 ES_AUTOHSCROLL
  3269 AUTOCHECKBOX  "相关坐标值同时改变" 7 166 100 10 WS_GROUP
  3270 LTEXT         "配合长度L1:"        7 182 100 8
  3271 LTEXT         ""                   200 7 183 198 SS_BLACKFRAME
  1    DEFPUSHBUTTON "确定"               270 214 50 16 BS_BITMAP
  2    PUSHBUTTON    "取消"               330 214 50 16 BS_BITMAP
END

DIALOG 2127 "   中托边位置(5-6支)" 0 0 270 150
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "X5"                 7 9 12 8
  3280 EDITTEXT      ""                   20 7 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y5"                 7 25 12 8
  3281 EDITTEXT      ""                   20 23 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "X6"                 7 41 12 8
  3282 EDITTEXT      ""                   20 39 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y6"                 7 57 12 8
  3283 EDITTEXT      ""                   20 55 40 12 ES_AUTOHSCROLL
  3284 LTEXT         ""                   80 7 183 112 SS_BLACKFRAME
  1    DEFPUSHBUTTON "确定"               150 128 50 16 BS_BITMAP
  2    PUSHBUTTON    "取消"               210 128 50 16 BS_BITMAP
END

// The return pins: diameter, quantity, δ, T and E, the positions, the preview.
DIALOG 2130 "   回针参数" 0 0 360 220
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "直径"               7 7 40 8
  3300 LISTBOX       ""                   7 17 40 60 WS_VSCROLL
  3301 EDITTEXT      ""                   7 80 40 12 ES_AUTOHSCROLL ES_READONLY
  -1   LTEXT         "数量"               55 7 30 8
  3302 AUTORADIOBUTTON "4支"              55 17 30 10 WS_GROUP
  3303 AUTORADIOBUTTON "6支"              55 29 30 10
  -1   LTEXT         "δ"                  55 47 10 8
  3312 EDITTEXT      ""                   68 45 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "T"                  55 63 10 8
  3313 EDITTEXT      ""                   68 61 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "E"                  55 79 10 8
  3314 EDITTEXT      ""                   68 77 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "X1"               7 102 12 8
  3304 EDITTEXT      ""                   20 100 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y1"               66 102 12 8
  3308 EDITTEXT      ""                   79 100 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "X2"               7 118 12 8
  3305 EDITTEXT      ""                   20 116 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y2"               66 118 12 8
  3309 EDITTEXT      ""                   79 116 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "X3"               7 134 12 8
  3306 EDITTEXT      ""                   20 132 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y3"               66 134 12 8
  3310 EDITTEXT      ""                   79 132 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "X4"               7 150 12 8
  3307 EDITTEXT      ""                   20 148 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y4"               66 150 12 8
  3311 EDITTEXT      ""                   79 148 40 12 ES_AUTOHSCROLL
  3315 AUTOCHECKBOX  "相关坐标值同时改变" 7 166 100 10 WS_GROUP
  3316 LTEXT         ""                   170 7 183 182 SS_BLACKFRAME
  1    DEFPUSHBUTTON "确定"               240 198 50 16 BS_BITMAP
  2    PUSHBUTTON    "取消"               300 198 50 16 BS_BITMAP
END

DIALOG 2135 "   回针参数 (5-6支)" 0 0 300 150
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "直径"               7 7 40 8
  3320 LISTBOX       ""                   7 17 40 60 WS_VSCROLL
  3321 EDITTEXT      ""                   7 80 40 12 ES_AUTOHSCROLL ES_READONLY
  -1   LTEXT         "X5"                 55 9 12 8
  3322 EDITTEXT      ""                   68 7 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y5"                 55 25 12 8
  3323 EDITTEXT      ""                   68 23 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "X6"                 55 41 12 8
  3324 EDITTEXT      ""                   68 39 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y6"                 55 57 12 8
  3325 EDITTEXT      ""                   68 55 40 12 ES_AUTOHSCROLL
  3326 LTEXT         ""                   115 7 178 112 SS_BLACKFRAME
  1    DEFPUSHBUTTON "确定"               180 128 50 16 BS_BITMAP
  2    PUSHBUTTON    "取消"               240 128 50 16 BS_BITMAP
END

// The ejector-plate and cavity-side screws: diameter, quantity, X and Y, the position table
// and its two hidden working lists (the cavity side's length beside them).
DIALOG 2142 "   针板螺丝参数" 0 0 300 200
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "直径"               7 7 40 8
  3340 LISTBOX       ""                   7 17 40 60 WS_VSCROLL
  3341 EDITTEXT      ""                   7 80 40 12 ES_AUTOHSCROLL ES_READONLY
  -1   LTEXT         "数量"               7 98 40 8
  3342 EDITTEXT      ""                   7 108 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "横向坐标"           7 124 40 8
  3344 EDITTEXT      ""                   7 134 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "纵向坐标"           7 150 40 8
  3345 EDITTEXT      ""                   7 160 40 12 ES_AUTOHSCROLL
  3346 LISTVIEW      ""                   55 7 185 165 LVS_REPORT LVS_SINGLESEL LVS_SHOWSELALWAYS
  3347 LISTBOX       ""                   245 7 40 40 WS_VSCROLL
  3348 LISTBOX       ""                   245 50 40 40 WS_VSCROLL
  1    DEFPUSHBUTTON "确定"               180 178 50 16 BS_BITMAP
  2    PUSHBUTTON    "取消"               240 178 50 16 BS_BITMAP
END

DIALOG 2138 "   定模螺丝参数" 0 0 300 200
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "直径"               7 7 40 8
  3340 LISTBOX       ""                   7 17 40 60 WS_VSCROLL
  3341 EDITTEXT      ""                   7 80 40 12 ES_AUTOHSCROLL ES_READONLY
  -1   LTEXT         "数量"               7 98 40 8
  3342 EDITTEXT      ""                   7 108 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "横向坐标"           7 124 40 8
  3344 EDITTEXT      ""                   7 134 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "纵向坐标"           7 150 40 8
  3345 EDITTEXT      ""                   7 160 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "螺丝长度"           245 98 40 8
  3343 EDITTEXT      ""                   245 108 40 12 ES_AUTOHSCROLL
  3346 LISTVIEW      ""                   55 7 185 165 LVS_REPORT LVS_SINGLESEL LVS_SHOWSELALWAYS
  3347 LISTBOX       ""                   245 7 40 40 WS_VSCROLL
  3348 LISTBOX       ""                   245 50 40 40 WS_VSCROLL
  1    DEFPUSHBUTTON "确定"               180 178 50 16 BS_BITMAP
  2    PUSHBUTTON    "取消"               240 178 50 16 BS_BITMAP
END

// The core-side screws: diameter, the number on each side, X, Y, the length and the two
// owner-drawn detail buttons; the detail dialogs: a side's quantity and position table.
DIALOG 2139 "   动模螺丝参数" 0 0 230 150
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "直径"               7 7 40 8
  3360 LISTBOX       ""                   7 17 40 60 WS_VSCROLL
  3361 EDITTEXT      ""                   7 80 40 12 ES_AUTOHSCROLL ES_READONLY
  -1   LTEXT         "单边数量"           60 9 40 8
  3362 EDITTEXT      ""                   105 7 45 12 ES_AUTOHSCROLL
  -1   LTEXT         "横向坐标"           60 25 40 8
  3363 EDITTEXT      ""                   105 23 45 12 ES_AUTOHSCROLL
  -1   LTEXT         "纵向坐标"           60 41 40 8
  3364 EDITTEXT      ""                   105 39 45 12 ES_AUTOHSCROLL
  -1   LTEXT         "螺丝长度"           60 57 40 8
  3365 EDITTEXT      ""                   105 55 45 12 ES_AUTOHSCROLL
  3366 PUSHBUTTON    "左侧详图"           160 7 60 16
  3367 PUSHBUTTON    "右侧详图"           160 27 60 16
  1    DEFPUSHBUTTON "确定"               110 128 50 16 BS_BITMAP
  2    PUSHBUTTON    "取消"               170 128 50 16 BS_BITMAP
END

DIALOG 2140 "   动模螺丝_左侧" 0 0 250 190
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "数量"               7 9 30 8
  3370 EDITTEXT      ""                   40 7 40 12 ES_AUTOHSCROLL
  3371 LISTVIEW      ""                   7 25 190 140 LVS_REPORT LVS_SINGLESEL LVS_SHOWSELALWAYS
  3372 LISTBOX       ""                   202 25 40 40 WS_VSCROLL
  3373 LISTBOX       ""                   202 70 40 40 WS_VSCROLL
  1    DEFPUSHBUTTON "确定"               130 168 50 16 BS_BITMAP
  2    PUSHBUTTON    "取消"               190 168 50 16 BS_BITMAP
END

DIALOG 2141 "   动模螺丝_右侧" 0 0 250 190
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "数量"               7 9 30 8
  3370 EDITTEXT      ""                   40 7 40 12 ES_AUTOHSCROLL
  3371 LISTVIEW      ""                   7 25 190 140 LVS_REPORT LVS_SINGLESEL LVS_SHOWSELALWAYS
  3372 LISTBOX       ""                   202 25 40 40 WS_VSCROLL
  3373 LISTBOX       ""                   202 70 40 40 WS_VSCROLL
  1    DEFPUSHBUTTON "确定"               130 168 50 16 BS_BITMAP
  2    PUSHBUTTON    "取消"               190 168 50 16 BS_BITMAP
END

// The space-block screws: the fixed diameter list and the four positions.
DIALOG 2143 "   方铁螺丝" 0 0 200 130
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "直径"               7 7 40 8
  3380 LISTBOX       ""                   7 17 40 60 WS_VSCROLL
  3381 EDITTEXT      ""                   7 80 40 12 ES_AUTOHSCROLL ES_READONLY
  -1   LTEXT         "X1"               55 11 12 8
  3382 EDITTEXT      ""                   68 9 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y1"               114 11 12 8
  3386 EDITTEXT      ""                   127 9 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "X2"               55 27 12 8
  3383 EDITTEXT      ""                   68 25 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y2"               114 27 12 8
  3387 EDITTEXT      ""                   127 25 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "X3"               55 43 12 8
  3384 EDITTEXT      ""                   68 41 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y3"               114 43 12 8
  3388 EDITTEXT      ""                   127 41 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "X4"               55 59 12 8
  3385 EDITTEXT      ""                   68 57 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y4"               114 59 12 8
  3389 EDITTEXT      ""                   127 57 40 12 ES_AUTOHSCROLL
  1    DEFPUSHBUTTON "确定"               80 108 50 16 BS_BITMAP
  2    PUSHBUTTON    "取消"               140 108 50 16 BS_BITMAP
END

// The support pins: diameter and length lists, strokes, E (pin-point gate) or l (simplified),
// F, the positions, the bolt length, the sag, the preview.
DIALOG 2144 "   大拉杆参数" 0 0 400 250
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "直径"               7 7 40 8
  3400 LISTBOX       ""                   7 17 40 60 WS_VSCROLL
  3401 EDITTEXT      ""                   7 80 40 12 ES_AUTOHSCROLL ES_READONLY
  -1   LTEXT         "长度"               52 7 50 8
  3402 LISTBOX       ""                   52 17 50 60 WS_VSCROLL
  3403 EDITTEXT      ""                   52 80 50 12 ES_AUTOHSCROLL
  -1   LTEXT         "S1"                 110 19 12 8
  3412 EDITTEXT      ""                   125 17 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "S2"                 110 35 12 8
  3413 EDITTEXT      ""                   125 33 40 12 ES_AUTOHSCROLL
  3414 LTEXT         "E"                  110 51 12 8
  3415 EDITTEXT      ""                   125 49 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "F"                  110 67 12 8
  3416 EDITTEXT      ""                   125 65 40 12 ES_AUTOHSCROLL
  3417 LTEXT         "l"                  110 83 12 8
  3418 EDITTEXT      ""                   125 81 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "X1"               7 102 12 8
  3404 EDITTEXT      ""                   20 100 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y1"               66 102 12 8
  3408 EDITTEXT      ""                   79 100 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "X2"               7 118 12 8
  3405 EDITTEXT      ""                   20 116 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y2"               66 118 12 8
  3409 EDITTEXT      ""                   79 116 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "X3"               7 134 12 8
  3406 EDITTEXT      ""                   20 132 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y3"               66 134 12 8
  3410 EDITTEXT      ""                   79 132 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "X4"               7 150 12 8
  3407 EDITTEXT      ""                   20 148 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y4"               66 150 12 8
  3411 EDITTEXT      ""                   79 148 40 12 ES_AUTOHSCROLL
  3419 AUTOCHECKBOX  "相关坐标值同时改变" 7 166 100 10 WS_GROUP
  -1   LTEXT         "小拉杆长度："       7 182 55 8
  3420 LTEXT         ""                   64 182 60 8
  -1   LTEXT         "大拉杆前端变形量:"  7 196 75 8
  3421 LTEXT         "变形量："           84 196 60 8
  3422 LTEXT         ""                   210 7 183 210 SS_BLACKFRAME
  1    DEFPUSHBUTTON "确定"               280 228 50 16 BS_BITMAP
  2    PUSHBUTTON    "取消"               340 228 50 16 BS_BITMAP
END

// The shoulder bolts: diameter list, supplier and type drop-downs, S1, S2, F, the position
// button, the support pin's length, the bolt's length, the sag, the preview.
DIALOG 2149 "   山打螺丝参数" 0 0 380 220
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "直径"               7 7 45 8
  3430 LISTBOX       ""                   7 17 45 70 WS_VSCROLL
  3431 EDITTEXT      ""                   7 90 45 12 ES_AUTOHSCROLL ES_READONLY
  -1   LTEXT         "供应商"             60 7 40 8
  3432 COMBOBOX      ""                   60 17 60 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "型式"               60 35 40 8
  3433 COMBOBOX      ""                   60 45 60 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "S1"                 60 67 12 8
  3434 EDITTEXT      ""                   75 65 45 12 ES_AUTOHSCROLL
  -1   LTEXT         "S2"                 60 83 12 8
  3435 EDITTEXT      ""                   75 81 45 12 ES_AUTOHSCROLL
  -1   LTEXT         "F"                  60 99 12 8
  3436 EDITTEXT      ""                   75 97 45 12 ES_AUTOHSCROLL
  3437 PUSHBUTTON    "山打螺丝坐标值"     7 116 113 14
  -1   LTEXT         "大拉杆长度:"        7 138 55 8
  3438 LTEXT         ""                   65 138 55 8
  -1   LTEXT         "山打螺丝长度:"      7 152 55 8
  3439 LTEXT         ""                   65 152 55 8
  -1   LTEXT         "大拉杆前端变形量：" 7 166 75 8
  3440 LTEXT         "变形量："           84 166 45 8
  3441 LTEXT         ""                   130 7 243 182 SS_BLACKFRAME
  1    DEFPUSHBUTTON "确定"               260 198 50 16 BS_BITMAP
  2    PUSHBUTTON    "取消"               320 198 50 16 BS_BITMAP
  ITEM 3433 "同轴式"
  ITEM 3433 "独立式"
END

DIALOG 2154 "   山打螺丝位置参数" 0 0 270 170
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "X1"               7 9 12 8
  3450 EDITTEXT      ""                   20 7 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y1"               66 9 12 8
  3454 EDITTEXT      ""                   79 7 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "X2"               7 25 12 8
  3451 EDITTEXT      ""                   20 23 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y2"               66 25 12 8
  3455 EDITTEXT      ""                   79 23 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "X3"               7 41 12 8
  3452 EDITTEXT      ""                   20 39 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y3"               66 41 12 8
  3456 EDITTEXT      ""                   79 39 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "X4"               7 57 12 8
  3453 EDITTEXT      ""                   20 55 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "Y4"               66 57 12 8
  3457 EDITTEXT      ""                   79 55 40 12 ES_AUTOHSCROLL
  3458 AUTOCHECKBOX  "相关坐标值同时改变" 7 75 100 10 WS_GROUP
  3459 LTEXT         ""                   120 7 143 130 SS_BLACKFRAME
  1    DEFPUSHBUTTON "确定"               150 148 50 16 BS_BITMAP
  2    PUSHBUTTON    "取消"               210 148 50 16 BS_BITMAP
END

DIALOG 2156 "   山打螺丝位置参数" 0 0 330 190
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "AX1"              7 9 14 8
  3460 EDITTEXT      ""                   22 7 36 12 ES_AUTOHSCROLL
  -1   LTEXT         "AY1"              62 9 14 8
  3464 EDITTEXT      ""                   77 7 36 12 ES_AUTOHSCROLL
  -1   LTEXT         "AX2"              7 25 14 8
  3461 EDITTEXT      ""                   22 23 36 12 ES_AUTOHSCROLL
  -1   LTEXT         "AY2"              62 25 14 8
  3465 EDITTEXT      ""                   77 23 36 12 ES_AUTOHSCROLL
  -1   LTEXT         "AX3"              7 41 14 8
  3462 EDITTEXT      ""                   22 39 36 12 ES_AUTOHSCROLL
  -1   LTEXT         "AY3"              62 41 14 8
  3466 EDITTEXT      ""                   77 39 36 12 ES_AUTOHSCROLL
  -1   LTEXT         "AX4"              7 57 14 8
  3463 EDITTEXT      ""                   22 55 36 12 ES_AUTOHSCROLL
  -1   LTEXT         "AY4"              62 57 14 8
  3467 EDITTEXT      ""                   77 55 36 12 ES_AUTOHSCROLL
  3476 LTEXT         "BX1"              7 81 14 8
  3468 EDITTEXT      ""                   22 79 36 12 ES_AUTOHSCROLL
  3480 LTEXT         "BY1"              62 81 14 8
  3472 EDITTEXT      ""                   77 79 36 12 ES_AUTOHSCROLL
  3477 LTEXT         "BX2"              7 97 14 8
  3469 EDITTEXT      ""                   22 95 36 12 ES_AUTOHSCROLL
  3481 LTEXT         "BY2"              62 97 14 8
  3473 EDITTEXT      ""                   77 95 36 12 ES_AUTOHSCROLL
  3478 LTEXT         "BX3"              7 113 14 8
  3470 EDITTEXT      ""                   22 111 36 12 ES_AUTOHSCROLL
  3482 LTEXT         "BY3"              62 113 14 8
  3474 EDITTEXT      ""                   77 111 36 12 ES_AUTOHSCROLL
  3479 LTEXT         "BX4"              7 129 14 8
  3471 EDITTEXT      ""                   22 127 36 12 ES_AUTOHSCROLL
  3483 LTEXT         "BY4"              62 129 14 8
  3475 EDITTEXT      ""                   77 127 36 12 ES_AUTOHSCROLL
  3484 AUTOCHECKBOX  "相关坐标值同时改变" 7 146 100 10 WS_GROUP
  3485 LTEXT         ""                   120 7 203 150 SS_BLACKFRAME
  1    DEFPUSHBUTTON "确定"               210 168 50 16 BS_BITMAP
  2    PUSHBUTTON    "取消"               270 168 50 16 BS_BITMAP
END
)TEMPLATES", __FILE__);

}  // namespace
