// Dialog templates of bill of materials, drawings and tool box.
#include "mfc/mfc.h"

namespace {

// Gathers seven dialog layouts in one raw string and hands them to a single registrar object
// together with the source path. The object is a namespace-scope constant, so its constructor runs
// during static initialization, with no call from other code. Its name has internal linkage, so if
// this code goes into a static library, the linker takes the object file in only when something
// else pulls it in. Each template is a header with id, caption, position and size, then a font,
// the controls between BEGIN and END, and optional ITEM lines that give combo boxes their entries.
const mfc::TemplateRegistrar kTemplates(R"(
DIALOG 2230 "   材料清单" 0 0 505 231
FONT 12 "宋体"
BEGIN
  2623 LISTVIEW      ""     7 7 491 196 LVS_REPORT LVS_SHOWSELALWAYS
  1    DEFPUSHBUTTON "关闭" 227 210 50 14
END

DIALOG 2231 "   材料清单参数" 0 0 253 156
FONT 10 "宋体"
BEGIN
  -1   LTEXT         "编辑中模型的名称" 7 9 70 8
  2622 LTEXT         "modelname"      80 9 166 8
  -1   LTEXT         "零件名称"         7 26 34 8
  2603 COMBOBOX      ""               44 24 80 100 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "英文名称"         130 26 34 8
  2604 EDITTEXT      ""               166 24 80 12 ES_AUTOHSCROLL
  -1   LTEXT         "规格大小"         7 44 34 8
  2605 EDITTEXT      ""               44 42 130 12 ES_AUTOHSCROLL
  2606 PUSHBUTTON    "自动测大小"       180 41 66 14
  -1   LTEXT         "供应商"          7 62 34 8
  2287 COMBOBOX      ""               44 60 80 100 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "材料"            130 62 34 8
  2610 COMBOBOX      ""               166 60 80 100 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "采 购"           7 80 34 8
  2611 COMBOBOX      ""               44 78 40 80 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "仓存"            90 80 18 8
  2612 COMBOBOX      ""               110 78 30 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "出图"            150 80 18 8
  2613 COMBOBOX      ""               170 78 36 80 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "备注"            7 98 34 8
  2609 COMBOBOX      ""               44 96 80 100 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "ERP编码"         130 98 34 8
  2614 COMBOBOX      ""               166 96 40 100 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  2615 EDITTEXT      ""               208 96 38 12 ES_AUTOHSCROLL
  2617 PUSHBUTTON    "粗料单边加余量:"   7 113 80 14
  2618 EDITTEXT      ""               89 114 22 12 ES_AUTOHSCROLL
  -1   LTEXT         "mm"             112 116 14 8
  2619 PUSHBUTTON    "热处理单边加余量:" 127 113 88 14
  2620 EDITTEXT      ""               217 114 22 12 ES_AUTOHSCROLL
  -1   LTEXT         "mm"             240 116 13 8
  -1   LTEXT         "零件重量:"       7 139 36 8
  2616 LTEXT         "weight"         44 139 80 8
  1    DEFPUSHBUTTON "确定"            140 136 50 14
  2    PUSHBUTTON    "取消"            196 136 50 14
  ITEM 2611 "01"
  ITEM 2611 "02"
  ITEM 2611 "03"
  ITEM 2611 "no"
  ITEM 2611 "mb"
  ITEM 2612 "V"
  ITEM 2613 "1"
  ITEM 2613 "2"
  ITEM 2613 "3"
  ITEM 2613 "no"
  ITEM 2613 "φ"
END

DIALOG 2227 "   零件BOM参数设置" 0 0 245 158
FONT 10 "宋体"
BEGIN
  -1   LTEXT         "编辑中的模型名称" 7 9 70 8
  2622 LTEXT         "模型名称:"        78 9 98 8
  2621 PUSHBUTTON    "选择零件"         178 6 60 14
  -1   LTEXT         "零件名称"         7 26 34 8
  2603 COMBOBOX      ""               44 24 76 100 CBS_DROPDOWN WS_VSCROLL
  -1   LTEXT         "英文名称"         126 26 34 8
  2604 EDITTEXT      ""               162 24 76 12 ES_AUTOHSCROLL
  -1   LTEXT         "规格大小"         7 44 34 8
  2605 EDITTEXT      ""               44 42 76 12 ES_AUTOHSCROLL
  2606 PUSHBUTTON    "自动测大小"       124 41 54 14
  2607 COMBOBOX      ""               180 42 58 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "供应商"          7 62 34 8
  2287 COMBOBOX      ""               44 60 76 100 CBS_DROPDOWN WS_VSCROLL
  -1   LTEXT         "材料"            126 62 34 8
  2610 COMBOBOX      ""               162 60 76 100 CBS_DROPDOWN WS_VSCROLL
  -1   LTEXT         "采 购"           7 80 34 8
  2611 COMBOBOX      ""               44 78 40 80 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "仓存"            90 80 18 8
  2612 COMBOBOX      ""               110 78 30 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "出图"            146 80 18 8
  2613 COMBOBOX      ""               166 78 36 80 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "备注"            7 98 34 8
  2609 COMBOBOX      ""               44 96 76 100 CBS_DROPDOWN WS_VSCROLL
  -1   LTEXT         "ERP编码"         126 98 34 8
  2614 COMBOBOX      ""               162 96 36 100 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  2615 EDITTEXT      ""               200 96 38 12 ES_AUTOHSCROLL
  2617 PUSHBUTTON    "粗料单边加余量:"   7 113 80 14
  2618 EDITTEXT      ""               89 114 20 12 ES_AUTOHSCROLL
  -1   LTEXT         "mm"             110 116 13 8
  2619 PUSHBUTTON    "热处理单边加余量:" 124 113 84 14
  2620 EDITTEXT      ""               210 114 20 12 ES_AUTOHSCROLL
  -1   LTEXT         "mm"             231 116 13 8
  -1   LTEXT         "零件重量:"       7 140 36 8
  2616 LTEXT         ""               44 140 80 8
  1    DEFPUSHBUTTON "应用"            132 137 50 14
  2    PUSHBUTTON    "关闭"            188 137 50 14
  ITEM 2603 "前模镶件"
  ITEM 2603 "后模镶件"
  ITEM 2607 "默认坐标系"
  ITEM 2607 "自选坐标系"
  ITEM 2611 "01"
  ITEM 2611 "02"
  ITEM 2611 "03"
  ITEM 2611 "no"
  ITEM 2611 "mb"
  ITEM 2612 "V"
  ITEM 2613 "1"
  ITEM 2613 "2"
  ITEM 2613 "3"
  ITEM 2613 "no"
  ITEM 2613 "φ"
END

DIALOG 2078 "   编辑数据文件" 0 0 309 270
FONT 10 "宋体"
BEGIN
  -1   LTEXT         "文件路径"        7 9 34 8
  2042 EDITTEXT      ""              44 7 200 12 ES_AUTOHSCROLL
  2043 PUSHBUTTON    "打开"           250 6 52 14
  2049 LISTVIEW      ""              7 26 295 190 LVS_REPORT LVS_SINGLESEL LVS_SHOWSELALWAYS
  -1   LTEXT         "序号"           7 226 20 8
  2045 EDITTEXT      ""              30 224 36 12 ES_NUMBER ES_AUTOHSCROLL
  -1   LTEXT         "数据"           74 226 20 8
  2046 EDITTEXT      ""              96 224 80 12 ES_AUTOHSCROLL
  -1   LTEXT         "注释"           184 226 20 8
  2047 EDITTEXT      ""              206 224 96 12 ES_AUTOHSCROLL
  2048 DEFPUSHBUTTON "添加/修改数据"     176 246 70 14
  1    PUSHBUTTON    "关闭"           252 246 50 14
END

DIALOG 2301 "   创建工程图" 0 0 121 118
FONT 10 "宋体"
BEGIN
  -1   LTEXT         "选择图幅"        7 7 40 8
  3002 LISTBOX       ""              7 18 60 92 LBS_SORT WS_VSCROLL
  3003 EDITTEXT      ""              72 18 42 12 ES_READONLY ES_AUTOHSCROLL
  1    DEFPUSHBUTTON "确定"           72 74 42 14
  2    PUSHBUTTON    "取消"           72 94 42 14
END

DIALOG 2302 "   零件分类" 0 0 177 183
FONT 10 "宋体"
BEGIN
  2958 LISTBOX         ""             7 7 104 130 LBS_SORT WS_VSCROLL
  -1   LTEXT           "-->"          112 30 12 8
  2959 AUTORADIOBUTTON "定模镶件"       125 10 50 10 WS_GROUP WS_TABSTOP
  2960 AUTORADIOBUTTON "动模镶件"       125 24 50 10
  2961 AUTORADIOBUTTON "滑块镶件"       125 38 50 10
  2962 AUTORADIOBUTTON "斜顶镶件"       125 52 50 10
  3117 AUTORADIOBUTTON "参考零件"       125 66 50 10
  3118 AUTORADIOBUTTON "缺省装配"       125 88 50 10 WS_GROUP WS_TABSTOP
  3119 AUTORADIOBUTTON "坐标系装配"     125 102 50 10
  2986 AUTOCHECKBOX    "按关键词添加"   7 142 66 10 WS_GROUP
  2987 EDITTEXT        ""             76 140 94 12 ES_AUTOHSCROLL
  2963 PUSHBUTTON      "添加"          7 160 40 14
  2964 PUSHBUTTON      "移除"          51 160 40 14
  3120 LISTBOX         ""             125 118 40 14 NOT WS_VISIBLE
  1    DEFPUSHBUTTON   "确定"          98 160 36 14
  2    PUSHBUTTON      "取消"          136 160 36 14
END

DIALOG 2320 "   面组复制" 0 80 165 134
FONT 10 "宋体"
BEGIN
  2990 LISTBOX       ""                     7 7 86 84 LBS_SORT WS_VSCROLL
  2991 AUTOCHECKBOX  "按关键词添加"          97 7 66 10
  -1   LTEXT         "关键词"                97 22 30 8
  2987 EDITTEXT      ""                     97 32 61 12 ES_AUTOHSCROLL
  2992 PUSHBUTTON    "添加"                  97 50 29 14
  2964 PUSHBUTTON    "移除"                  129 50 29 14
  2621 PUSHBUTTON    "选择需要复制面组的零件" 7 94 151 14
  1    DEFPUSHBUTTON "确定"                  54 114 50 14
  2    PUSHBUTTON    "取消"                  108 114 50 14
END
)", __FILE__);

}  // namespace
