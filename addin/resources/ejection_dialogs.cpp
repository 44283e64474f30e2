// Dialog templates of ejection and lifters.
#include "mfc/mfc.h"

namespace {

// Registers the ejector pin and lifter dialogs as one text when this object is constructed.
// Dialogs 2188 and 2200 share ids for the size tree, the l, a and b fields, the three
// rotation-lock radios and the preview frame, so code addressing those ids fits both. The other
// dimensions differ: AD is 2470 in 2188 but 2486 in 2200, and edit 2398 is read-only only in 2200.
// WS_GROUP on a radio starts a set, and WS_GROUP on the label after it ends the set; without that
// label style, the pin types 2460 to 2463 and the locks 2478 to 2480 would lose their clear
// boundary.
const mfc::TemplateRegistrar kTemplates(R"(
DIALOG 2188 "   顶针定义" 0 0 350 214
STYLE DS_MODALFRAME WS_POPUP WS_CAPTION WS_SYSMENU WS_VISIBLE
FONT 9 "宋体"
BEGIN
  -1   LTEXT         "供应商/单位"  7 7 60 8
  2456 COMBOBOX      ""             7 17 90 100 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  2460 AUTORADIOBUTTON "园顶针"      7 35 44 10 WS_GROUP WS_TABSTOP
  2461 AUTORADIOBUTTON "有托顶针"    52 35 46 10
  2462 AUTORADIOBUTTON "扁顶针"      7 47 44 10
  2463 AUTORADIOBUTTON "司筒"        52 47 46 10
  -1   LTEXT         "规格"         7 62 40 8 WS_GROUP
  2458 TREEVIEW      ""             7 72 90 96 TVS_HASLINES TVS_SHOWSELALWAYS
  2398 EDITTEXT      ""             7 172 90 12 ES_AUTOHSCROLL
  -1   GROUPBOX      "设计参数"     104 7 124 104
  -1   LTEXT         "L1"           110 21 16 8
  2466 EDITTEXT      ""             128 19 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "LL"           110 35 16 8
  2467 EDITTEXT      ""             128 33 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "T1"           110 49 16 8
  2468 EDITTEXT      ""             128 47 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "T2"           110 63 16 8
  2469 EDITTEXT      ""             128 61 34 12 ES_AUTOHSCROLL
  2282 LTEXT         "l"            110 77 16 8
  2473 EDITTEXT      ""             128 75 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "AD"           168 21 16 8
  2470 EDITTEXT      ""             186 19 36 12 ES_AUTOHSCROLL
  -1   LTEXT         "BD"           168 35 16 8
  2471 EDITTEXT      ""             186 33 36 12 ES_AUTOHSCROLL
  -1   LTEXT         "CD"           168 49 16 8
  2472 EDITTEXT      ""             186 47 36 12 ES_AUTOHSCROLL
  2475 LTEXT         "a"            168 63 16 8
  2474 EDITTEXT      ""             186 61 36 12 ES_AUTOHSCROLL
  2476 LTEXT         "b"            168 77 16 8
  2477 EDITTEXT      ""             186 75 36 12 ES_AUTOHSCROLL
  2464 LTEXT         "避空长度S"    110 96 112 8
  3130 LTEXT         ""             108 116 30 20 SS_BITMAP
  3131 LTEXT         ""             148 116 30 20 SS_BITMAP
  3132 LTEXT         ""             188 116 30 20 SS_BITMAP
  2478 AUTORADIOBUTTON "无止转"      106 139 40 10 WS_GROUP WS_TABSTOP
  2479 AUTORADIOBUTTON "止转1"       148 139 38 10
  2480 AUTORADIOBUTTON "止转2"       188 139 38 10
  3124 LTEXT         "止转角度"     106 156 36 8 WS_GROUP
  2481 EDITTEXT      ""             146 154 30 12 ES_AUTOHSCROLL
  -1   LTEXT         "订购号"       104 172 28 8
  3090 EDITTEXT      ""             134 170 94 12 ES_AUTOHSCROLL
  3122 LTEXT         "内针订购号"   104 187 44 8
  3123 EDITTEXT      ""             150 185 78 12 ES_AUTOHSCROLL
  2457 LTEXT         ""             234 7 108 151 SS_BLACKFRAME
  3126 AUTOCHECKBOX  "相同模型"     234 162 60 10
  2965 PUSHBUTTON    "选顶针定位点" 234 175 108 14
  1    DEFPUSHBUTTON "应用"         234 193 52 14
  2    PUSHBUTTON    "关闭"         290 193 52 14
  3127 LISTBOX       ""             7 188 28 20 NOT LBS_NOTIFY
  3120 LISTBOX       ""             37 188 28 20 NOT LBS_NOTIFY
  3204 LISTBOX       ""             67 188 28 20 NOT LBS_NOTIFY
END

DIALOG 2200 "   顶针重定义" 0 0 281 169
STYLE DS_MODALFRAME WS_POPUP WS_CAPTION WS_SYSMENU WS_VISIBLE
FONT 10 "宋体"
BEGIN
  -1   LTEXT         "规格"         7 7 40 8
  2458 TREEVIEW      ""             7 17 70 118 TVS_HASLINES TVS_SHOWSELALWAYS
  2398 EDITTEXT      ""             7 139 70 12 ES_AUTOHSCROLL ES_READONLY
  -1   GROUPBOX      "设计参数"     82 7 90 94
  -1   LTEXT         "L"            88 20 14 8
  2484 EDITTEXT      ""             102 18 26 12 ES_AUTOHSCROLL
  -1   LTEXT         "T"            88 34 14 8
  2399 EDITTEXT      ""             102 32 26 12 ES_AUTOHSCROLL
  -1   LTEXT         "AD"           88 48 14 8
  2486 EDITTEXT      ""             102 46 26 12 ES_AUTOHSCROLL
  -1   LTEXT         "BD"           88 62 14 8
  2487 EDITTEXT      ""             102 60 26 12 ES_AUTOHSCROLL
  -1   LTEXT         "CD"           88 76 14 8
  2488 EDITTEXT      ""             102 74 26 12 ES_AUTOHSCROLL
  2282 LTEXT         "l"            132 20 12 8
  2473 EDITTEXT      ""             144 18 24 12 ES_AUTOHSCROLL
  2475 LTEXT         "a"            132 34 12 8
  2474 EDITTEXT      ""             144 32 24 12 ES_AUTOHSCROLL
  2476 LTEXT         "b"            132 48 12 8
  2477 EDITTEXT      ""             144 46 24 12 ES_AUTOHSCROLL
  2497 LTEXT         "避空长度S"    88 89 82 8
  3130 LTEXT         ""             84 104 26 18 SS_BITMAP
  3131 LTEXT         ""             114 104 26 18 SS_BITMAP
  3132 LTEXT         ""             144 104 26 18 SS_BITMAP
  2478 AUTORADIOBUTTON ""           84 124 10 10 WS_GROUP WS_TABSTOP
  2479 AUTORADIOBUTTON ""           114 124 10 10
  2480 AUTORADIOBUTTON ""           144 124 10 10
  -1   LTEXT         "止转角度"     84 141 36 8 WS_GROUP
  2481 EDITTEXT      ""             122 139 30 12 ES_AUTOHSCROLL
  2457 LTEXT         ""             178 7 96 136 SS_BLACKFRAME
  1    DEFPUSHBUTTON "确定"         178 148 46 14
  2    PUSHBUTTON    "取消"         228 148 46 14
END

DIALOG 2283 "   A型斜顶定义" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "确定" 129 139 50 14
  2    PUSHBUTTON    "关闭" 183 139 50 14
END

DIALOG 2290 "   B型斜顶定义" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "确定" 129 139 50 14
  2    PUSHBUTTON    "关闭" 183 139 50 14
END

DIALOG 2293 "   VectorForm_SS Lifter" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "确定" 129 139 50 14
  2    PUSHBUTTON    "取消" 183 139 50 14
END

DIALOG 2292 "   VectorForm_JS Lifter" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "确定" 129 139 50 14
  2    PUSHBUTTON    "取消" 183 139 50 14
END

DIALOG 2295 "   VectorForm_US Lifter" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "确定" 129 139 50 14
  2    PUSHBUTTON    "取消" 183 139 50 14
END
)", __FILE__);

}  // namespace
