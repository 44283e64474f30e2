// Dialog templates of the mold base's plate and accessory dialogs (moldbase/accessories):
// the ten plate dialogs, the plate list, the cavity pocket and the injection machine. The
// plate dialogs share the ids of their material and thickness lists and edits (2050 to 2053)
// and of the preview frame (2072); OK and Cancel show pictures instead of their texts.
#include "mfc/mfc.h"

namespace {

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
)TEMPLATES", __FILE__);

}  // namespace
