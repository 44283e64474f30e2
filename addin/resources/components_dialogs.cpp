// Dialog templates of the standard mold components.
#include "mfc/mfc.h"

namespace {

// Registers thirteen layouts for standard mold parts, from locating ring to gear, as one text
// passed to a registrar during static initialization. Most of the dialogs follow one pattern:
// trees or lists to pick a series from, edit boxes for the chosen or adjusted dimensions, captions
// with ids for results, and an empty frame beside them. The text holds only layout and starting
// entries; filling the lists, carrying a choice into its edit box and computing results are left
// to the code that opens each dialog. That code finds controls by number, so the ids here are its
// interface.
const mfc::TemplateRegistrar kTemplates(R"TEMPLATES(
DIALOG 2167 "   定位圈定义" 0 0 331 190
FONT 10 "宋体"
BEGIN
  -1   LTEXT           "标准 / 客户"  7 7 84 8
  2391 TREEVIEW        ""             7 17 84 60 TVS_SHOWSELALWAYS
  2392 EDITTEXT        ""             7 79 84 12 ES_AUTOHSCROLL ES_READONLY
  -1   LTEXT           "规格 / 类型"  7 96 84 8
  2393 TREEVIEW        ""             7 106 84 60 TVS_SHOWSELALWAYS
  2394 EDITTEXT        ""             7 168 84 12 ES_AUTOHSCROLL ES_READONLY
  -1   GROUPBOX        "设计参数"     98 7 138 126
  -1   LTEXT           "Dia"          104 22 18 8
  2398 EDITTEXT        ""             124 20 38 12 ES_AUTOHSCROLL
  -1   LTEXT           "T"            168 22 20 8
  2399 EDITTEXT        ""             190 20 40 12 ES_AUTOHSCROLL
  -1   LTEXT           "d1"           104 38 18 8
  2400 EDITTEXT        ""             124 36 38 12 ES_AUTOHSCROLL
  -1   LTEXT           "T1"           168 38 20 8
  2402 EDITTEXT        ""             190 36 40 12 ES_AUTOHSCROLL
  -1   LTEXT           "d2"           104 54 18 8
  2401 EDITTEXT        ""             124 52 38 12 ES_AUTOHSCROLL
  -1   LTEXT           "E"            168 54 20 8
  2403 EDITTEXT        ""             190 52 40 12 ES_AUTOHSCROLL
  -1   LTEXT           "D"            104 70 18 8
  2404 EDITTEXT        ""             124 68 38 12 ES_AUTOHSCROLL
  -1   LTEXT           "φP"           168 70 20 8
  2405 EDITTEXT        ""             190 68 40 12 ES_AUTOHSCROLL
  -1   LTEXT           "n"            104 86 18 8
  2406 COMBOBOX        ""             124 84 38 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT           "xM"           168 86 20 8
  2407 COMBOBOX        ""             190 84 40 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT           "C"            104 102 18 8
  2408 EDITTEXT        ""             124 100 38 12 ES_AUTOHSCROLL
  -1   LTEXT           "喇叭孔"       164 102 26 8
  2409 COMBOBOX        ""             190 100 40 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  2397 LTEXT           ""             106 115 124 15 SS_BLACKFRAME
  2396 PUSHBUTTON      "保存数据"     98 139 60 14
  2395 LTEXT           ""             242 7 82 176 SS_BLACKFRAME
  1    DEFPUSHBUTTON   "确定"         150 169 40 14
  2    PUSHBUTTON      "取消"         196 169 40 14
  ITEM 2406 "2"
  ITEM 2406 "3"
  ITEM 2406 "4"
  ITEM 2406 "6"
  ITEM 2407 "6"
  ITEM 2407 "8"
  ITEM 2407 "10"
  ITEM 2409 "YES"
  ITEM 2409 "NO"
END

DIALOG 2177 "   浇口套定义" 0 0 353 201
FONT 10 "宋体"
BEGIN
  2410 LISTVIEW        ""             7 7 104 62 LVS_ICON LVS_SHOWSELALWAYS LVS_SINGLESEL
  -1   LTEXT           "供应商"       7 74 50 8
  2411 TREEVIEW        ""             7 84 50 62 TVS_SHOWSELALWAYS
  2338 EDITTEXT        ""             7 148 50 12 ES_AUTOHSCROLL ES_READONLY
  -1   LTEXT           "类型"         7 163 50 8
  2416 EDITTEXT        ""             7 173 50 12 ES_AUTOHSCROLL ES_READONLY
  -1   LTEXT           "直径"         61 74 50 8
  2413 TREEVIEW        ""             61 84 50 62 TVS_SHOWSELALWAYS
  2414 EDITTEXT        ""             61 148 50 12 ES_AUTOHSCROLL
  -1   GROUPBOX        "设计参数"     117 7 134 170
  -1   LTEXT           "φd"           123 22 20 8
  2398 EDITTEXT        ""             145 20 36 12 ES_AUTOHSCROLL
  -1   LTEXT           "φD"           187 22 20 8
  2418 EDITTEXT        ""             209 20 36 12 ES_AUTOHSCROLL
  -1   LTEXT           "L"            123 38 20 8
  2419 EDITTEXT        ""             145 36 36 12 ES_AUTOHSCROLL
  -1   LTEXT           "H"            187 38 20 8
  2427 EDITTEXT        ""             209 36 36 12 ES_AUTOHSCROLL
  -1   LTEXT           "SR"           123 54 20 8
  2420 EDITTEXT        ""             145 52 36 12 ES_AUTOHSCROLL
  -1   LTEXT           "T"            187 54 20 8
  2399 EDITTEXT        ""             209 52 36 12 ES_AUTOHSCROLL
  -1   LTEXT           "A°"           123 70 20 8
  2421 EDITTEXT        ""             145 68 36 12 ES_AUTOHSCROLL
  -1   LTEXT           "φd1"          187 70 20 8
  2429 EDITTEXT        ""             209 68 36 12 ES_AUTOHSCROLL
  -1   LTEXT           "E"            123 86 20 8
  2403 EDITTEXT        ""             145 84 36 12 ES_AUTOHSCROLL
  -1   LTEXT           "β°"           187 86 20 8
  2430 EDITTEXT        ""             209 84 36 12 ES_AUTOHSCROLL
  -1   LTEXT           "φF"           123 102 20 8
  2432 EDITTEXT        ""             145 100 36 12 ES_AUTOHSCROLL
  -1   LTEXT           "R"            187 102 20 8
  2426 EDITTEXT        ""             209 100 36 12 ES_AUTOHSCROLL
  2531 LTEXT           "φD1"          123 118 20 8
  2423 EDITTEXT        ""             145 116 36 12 ES_AUTOHSCROLL
  3019 LTEXT           "H1"           187 118 20 8
  2431 EDITTEXT        ""             209 116 36 12 ES_AUTOHSCROLL
  3020 LTEXT           "n"            123 134 20 8
  2406 COMBOBOX        ""             145 132 36 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  3021 LTEXT           "xM"           187 134 20 8
  2407 COMBOBOX        ""             209 132 36 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  2890 LTEXT           "φP"           123 150 20 8
  2424 EDITTEXT        ""             145 148 36 12 ES_AUTOHSCROLL
  3022 LTEXT           "止转销"       179 150 29 8
  2434 COMBOBOX        ""             209 148 36 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  2415 LTEXT           ""             257 7 89 170 SS_BLACKFRAME
  1    DEFPUSHBUTTON   "确定"         145 181 40 14 BS_BITMAP
  2    PUSHBUTTON      "取消"         205 181 40 14 BS_BITMAP
  ITEM 2406 "2"
  ITEM 2406 "4"
  ITEM 2407 "5"
  ITEM 2407 "6"
  ITEM 2407 "8"
  ITEM 2434 "NO"
  ITEM 2434 "YES"
END

DIALOG 2223 "   复位弹簧参数" 0 0 319 145
FONT 10 "宋体"
BEGIN
  -1   CTEXT           "供货商"       7 7 40 8
  2572 TREEVIEW        ""             7 17 40 62 TVS_SHOWSELALWAYS
  2338 EDITTEXT        ""             7 81 40 12 ES_AUTOHSCROLL ES_READONLY
  -1   CTEXT           "负荷系列"     51 7 40 8
  2574 TREEVIEW        ""             51 17 40 62 TVS_SHOWSELALWAYS
  2575 EDITTEXT        ""             51 81 40 12 ES_AUTOHSCROLL ES_READONLY
  -1   CTEXT           "外径系列"     95 7 40 8
  2458 TREEVIEW        ""             95 17 40 62 TVS_SHOWSELALWAYS
  2398 EDITTEXT        ""             95 81 40 12 ES_AUTOHSCROLL ES_READONLY
  -1   CTEXT           "长度系列"     139 7 40 8
  2539 LISTBOX         ""             139 17 40 62 LBS_SORT WS_VSCROLL
  2540 EDITTEXT        ""             139 81 40 12 ES_AUTOHSCROLL ES_READONLY
  -1   CTEXT           "限位柱直径"   183 7 40 8
  2580 TREEVIEW        ""             183 17 40 62 TVS_SHOWSELALWAYS
  2581 EDITTEXT        ""             183 81 40 12 ES_AUTOHSCROLL ES_READONLY
  -1   LTEXT           "预压长度"     228 7 40 8
  2582 EDITTEXT        ""             272 5 40 12 ES_AUTOHSCROLL
  -1   LTEXT           "预期寿命"     228 22 40 8
  2583 COMBOBOX        ""             272 20 40 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT           "顶出行程"     228 37 40 8
  2584 EDITTEXT        ""             272 35 40 12 ES_AUTOHSCROLL
  2104 LTEXT           "最大顶出行程" 228 53 86 8
  2585 LTEXT           "回针直径"     228 64 86 8
  2586 LTEXT           "压缩率"       228 75 86 8
  2587 LTEXT           "额定压缩率"   228 86 86 8
  2588 LTEXT           "最大压缩长度" 228 97 86 8
  2589 LTEXT           "密集长度"     228 108 86 8
  2590 LTEXT           "弹簧推力:   (N)" 228 119 86 8
  2591 AUTOCHECKBOX    "定义回针上的弹簧" 7 98 90 10
  2592 AUTOCHECKBOX    "定义导杆上的弹簧" 7 110 90 10
  -1   LTEXT           "孔径"         100 101 18 8
  3048 EDITTEXT        ""             120 99 30 12 ES_AUTOHSCROLL
  1    DEFPUSHBUTTON   "确定"         7 126 40 14
  2    PUSHBUTTON      "取消"         183 126 40 14
  ITEM 2583 "30万次"
  ITEM 2583 "50万次"
  ITEM 2583 "100万次"
END

DIALOG 2299 "   HASCO碰锁机构" 0 0 309 145
STYLE DS_MODALFRAME WS_POPUP WS_CAPTION WS_SYSMENU WS_MINIMIZEBOX WS_MAXIMIZEBOX
FONT 10 "宋体"
BEGIN
  -1   LTEXT           "型号"         7 7 40 8
  2893 TREEVIEW        ""             7 17 56 98 TVS_SHOWSELALWAYS
  2041 EDITTEXT        ""             7 117 56 12 ES_AUTOHSCROLL ES_READONLY
  -1   LTEXT           "S"            70 17 12 8
  2682 EDITTEXT        ""             84 15 38 12 ES_AUTOHSCROLL
  -1   LTEXT           "L1"           70 35 12 8
  2881 EDITTEXT        ""             84 33 38 12 ES_AUTOHSCROLL
  -1   LTEXT           "L2"           70 53 12 8
  2951 EDITTEXT        ""             84 51 38 12 ES_AUTOHSCROLL
  2952 LTEXT           "行程最小值："  70 72 84 8
  2953 LTEXT           "行程最大值："  70 84 84 8
  2954 LTEXT           "L1最大值"     70 96 84 8
  2955 LTEXT           "L2最大值"     70 108 84 8
  2590 LTEXT           "F"            70 120 84 8
  2436 LTEXT           ""             158 7 149 131 SS_BLACKFRAME
  1    DEFPUSHBUTTON   "确定"         7 131 28 12
  2    PUSHBUTTON      "取消"         38 131 28 12
END

DIALOG 2182 "   水口钩针定义" 0 0 279 225
STYLE DS_MODALFRAME WS_POPUP WS_CAPTION WS_SYSMENU WS_MINIMIZEBOX
FONT 10 "宋体"
BEGIN
  -1   CTEXT           "头部标准"     7 7 48 8
  2438 COMBOBOX        ""             7 17 48 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   CTEXT           "钩针直径"     7 34 48 8
  3024 LISTBOX         ""             7 44 48 52 LBS_SORT WS_VSCROLL
  2437 EDITTEXT        ""             7 98 48 12 ES_AUTOHSCROLL ES_READONLY
  2439 AUTOCHECKBOX    "无头螺丝"     7 114 48 10
  2440 TREEVIEW        ""             7 126 48 50 TVS_SHOWSELALWAYS
  2441 EDITTEXT        ""             7 178 48 12 ES_AUTOHSCROLL
  2442 AUTOCHECKBOX    "原身模板"     7 194 48 10
  -1   LTEXT           "扣胶形式"     60 7 34 8
  2716 COMBOBOX        ""             96 5 40 40 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT           "H"            60 24 14 8
  2427 EDITTEXT        ""             76 22 24 12 ES_AUTOHSCROLL
  -1   LTEXT           "SR"           104 24 14 8
  2420 EDITTEXT        ""             118 22 24 12 ES_AUTOHSCROLL
  -1   LTEXT           "d1"           60 40 14 8
  2429 EDITTEXT        ""             76 38 24 12 ES_AUTOHSCROLL
  -1   LTEXT           "α°"           104 40 14 8
  2450 EDITTEXT        ""             118 38 24 12 ES_AUTOHSCROLL
  -1   LTEXT           "d2"           60 56 14 8
  2401 EDITTEXT        ""             76 54 24 12 ES_AUTOHSCROLL
  -1   LTEXT           "d3"           104 56 14 8
  2446 EDITTEXT        ""             118 54 24 12 ES_AUTOHSCROLL
  -1   LTEXT           "d4"           60 72 14 8
  2452 EDITTEXT        ""             76 70 24 12 ES_AUTOHSCROLL
  -1   LTEXT           "d5"           104 72 14 8
  2447 EDITTEXT        ""             118 70 24 12 ES_AUTOHSCROLL
  -1   LTEXT           "d6"           60 88 14 8
  2453 EDITTEXT        ""             76 86 24 12 ES_AUTOHSCROLL
  3046 LTEXT           "R1"           104 88 14 8
  2448 EDITTEXT        ""             118 86 24 12 ES_AUTOHSCROLL
  3025 LTEXT           "t"            60 104 14 8
  2399 EDITTEXT        ""             76 102 24 12 ES_AUTOHSCROLL
  3047 LTEXT           "β°"           104 104 14 8
  3045 EDITTEXT        ""             118 102 24 12 ES_AUTOHSCROLL
  -1   LTEXT           "D"            60 120 14 8
  2454 LTEXT           "Dia"          76 120 66 8
  2455 PUSHBUTTON      "选安装参考"   60 140 82 16
  2436 LTEXT           ""             146 7 126 186 SS_BLACKFRAME
  1    DEFPUSHBUTTON   "确定"         146 202 60 16 BS_BITMAP
  2    PUSHBUTTON      "取消"         212 202 60 16 BS_BITMAP
  ITEM 2716 "形式1"
  ITEM 2716 "形式2"
END

DIALOG 2303 "   定位锁定义" 0 0 225 212
FONT 9 "宋体"
BEGIN
  2966 LISTVIEW        ""                 7 7 211 60 LVS_ICON LVS_ALIGNLEFT LVS_SINGLESEL LVS_SHOWSELALWAYS WS_BORDER
  -1   LTEXT           "类型"             7 68 48 13
  2967 EDITTEXT        ""                 7 83 48 14 ES_AUTOHSCROLL ES_READONLY
  -1   LTEXT           "供应商"           7 99 48 13
  2411 TREEVIEW        ""                 7 114 48 40 TVS_SHOWSELALWAYS
  -1   LTEXT           "边距"             7 156 48 13
  2975 EDITTEXT        ""                 7 171 48 14 ES_AUTOHSCROLL
  -1   LTEXT           "规格"             61 68 48 13
  2563 TREEVIEW        ""                 61 83 48 46 TVS_SHOWSELALWAYS
  2605 EDITTEXT        ""                 61 133 48 14 ES_AUTOHSCROLL ES_READONLY
  -1   LTEXT           "与模具中心的距离" 60 148 48 21
  2976 EDITTEXT        ""                 61 171 48 14 ES_AUTOHSCROLL
  -1   LTEXT           "安装位置"         115 71 31 8
  3057 LTEXT           ""                 127 82 77 111 SS_BLACKFRAME
  2968 AUTOCHECKBOX    ""                 207 122 11 23
  2970 AUTOCHECKBOX    ""                 157 70 19 10
  2971 AUTOCHECKBOX    ""                 115 124 12 20
  2972 AUTOCHECKBOX    ""                 157 195 23 10
  1    DEFPUSHBUTTON   "应用"             7 191 48 14
  2    PUSHBUTTON      "关闭"             74 191 35 14
END

DIALOG 2314 "   定位柱螺丝" 0 0 249 138
STYLE DS_MODALFRAME WS_POPUP WS_CAPTION WS_SYSMENU WS_VISIBLE
FONT 9 "宋体"
BEGIN
  3056 LTEXT           ""                 7 7 81 124 SS_BLACKFRAME
  -1   LTEXT           "Dp1"              93 10 13 8
  2979 EDITTEXT        ""                 108 7 40 14 ES_AUTOHSCROLL
  -1   LTEXT           "Dp2"              93 31 13 8
  2980 EDITTEXT        ""                 108 28 40 14 ES_AUTOHSCROLL
  2542 LTEXT           "L1"               93 49 54 8
  2544 LTEXT           "L2"               93 64 53 8
  2981 LTEXT           "螺丝直径"         93 79 54 8
  -1   GROUPBOX        "螺丝长度"         153 7 89 106
  -1   LTEXT           "定模侧"           156 18 38 14
  2982 LISTBOX         ""                 156 36 38 57 LBS_NOTIFY WS_VSCROLL
  -1   LTEXT           "动模侧"           200 18 38 14
  2238 LISTBOX         ""                 200 36 38 57 LBS_NOTIFY WS_VSCROLL
  2984 EDITTEXT        ""                 156 96 38 14 ES_AUTOHSCROLL
  2985 EDITTEXT        ""                 200 96 38 14 ES_AUTOHSCROLL
  1    DEFPUSHBUTTON   "确定"             93 117 50 14 BS_BITMAP
  2    PUSHBUTTON      "取消"             204 117 38 14 BS_BITMAP
END

DIALOG 2218 "   镶件挤紧块定义" 0 0 327 193
STYLE DS_MODALFRAME WS_POPUP WS_CAPTION WS_SYSMENU WS_MINIMIZEBOX WS_MAXIMIZEBOX WS_VISIBLE
FONT 10 "宋体"
BEGIN
  1    DEFPUSHBUTTON   "确定"         240 172 40 14 BS_BITMAP
  2    PUSHBUTTON      "取消"         287 172 33 14 BS_BITMAP
  -1   CTEXT           "截面系列"     7 7 38 14
  2553 TREEVIEW        ""             7 24 38 52 WS_HSCROLL
  2554 EDITTEXT        ""             7 80 38 14 ES_AUTOHSCROLL ES_READONLY
  -1   CTEXT           "长度系列"     7 97 38 14
  2555 TREEVIEW        ""             7 115 38 52 WS_HSCROLL
  2540 EDITTEXT        ""             7 172 38 14 ES_AUTOHSCROLL
  -1   CTEXT           "坐标值"       49 7 53 14
  2557 LISTVIEW        ""             49 24 53 88 LVS_REPORT LVS_SHOWSELALWAYS
  3011 LTEXT           "X坐标"        49 118 20 8
  2558 EDITTEXT        ""             71 115 31 14 ES_AUTOHSCROLL
  -1   CTEXT           "安装高度"     49 135 53 14
  2559 EDITTEXT        ""             49 153 53 14 ES_AUTOHSCROLL
  3004 AUTOCHECKBOX    "弹簧垫圈"     49 172 53 14
  3062 LTEXT           ""             106 7 214 161 SS_BLACKFRAME
  2963 PUSHBUTTON      "Add"          106 172 33 14 BS_BITMAP
  3089 PUSHBUTTON      "Reduce"       147 172 33 14 BS_BITMAP
END

DIALOG 2219 "   尼龙锁模器定义" 0 80 131 62
STYLE DS_MODALFRAME WS_POPUP WS_CAPTION WS_SYSMENU WS_VISIBLE
FONT 10 "宋体"
BEGIN
  -1   LTEXT           "直径"         10 12 24 8
  2560 COMBOBOX        ""             38 10 84 80 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  1    DEFPUSHBUTTON   "确定"         18 38 44 16 BS_BITMAP
  2    PUSHBUTTON      "取消"         70 38 44 16 BS_BITMAP
END

DIALOG 2222 "   支撑柱定义" 0 80 115 129
STYLE DS_MODALFRAME WS_POPUP WS_CAPTION WS_SYSMENU WS_VISIBLE
FONT 10 "宋体"
BEGIN
  -1   CTEXT           "直径"         7 7 48 8
  2537 LISTBOX         ""             7 17 48 80 LBS_SORT WS_VSCROLL
  2398 EDITTEXT        ""             7 100 48 12 ES_AUTOHSCROLL ES_READONLY
  -1   CTEXT           "孔径"         62 7 46 8
  2570 EDITTEXT        ""             62 17 46 12 ES_AUTOHSCROLL
  -1   CTEXT           "螺丝安装深度" 62 35 46 8
  2541 EDITTEXT        ""             62 45 46 12 ES_AUTOHSCROLL
  1    DEFPUSHBUTTON   "应用"         62 82 46 14
  2    PUSHBUTTON      "关闭"         62 100 46 14
END

DIALOG 2225 "   弹簧定义" 0 0 277 137
FONT 10 "宋体"
BEGIN
  -1   CTEXT           "供货商"       7 7 40 8
  2593 TREEVIEW        ""             7 17 40 62 TVS_SHOWSELALWAYS
  2594 EDITTEXT        ""             7 81 40 12 ES_AUTOHSCROLL ES_READONLY
  -1   CTEXT           "负荷系列"     51 7 40 8
  2595 TREEVIEW        ""             51 17 40 62 TVS_SHOWSELALWAYS
  2596 EDITTEXT        ""             51 81 40 12 ES_AUTOHSCROLL ES_READONLY
  -1   CTEXT           "外径系列"     95 7 40 8
  2597 TREEVIEW        ""             95 17 40 62 TVS_SHOWSELALWAYS
  2598 EDITTEXT        ""             95 81 40 12 ES_AUTOHSCROLL ES_READONLY
  -1   CTEXT           "长度系列"     139 7 40 8
  2539 LISTBOX         ""             139 17 40 62 LBS_SORT WS_VSCROLL
  2540 EDITTEXT        ""             139 81 40 12 ES_AUTOHSCROLL ES_READONLY
  -1   LTEXT           "预压长度"     185 7 40 8
  2582 EDITTEXT        ""             229 5 40 12 ES_AUTOHSCROLL
  -1   LTEXT           "预期寿命"     185 22 40 8
  2583 COMBOBOX        ""             229 20 40 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  2586 LTEXT           "压缩率"       185 38 86 8
  2587 LTEXT           "额定压缩率"   185 49 86 8
  2588 LTEXT           "最大压缩长度" 185 60 86 8
  2589 LTEXT           "密集长度"     185 71 86 8
  2590 LTEXT           "弹簧推力:   (N)" 185 82 86 8
  -1   LTEXT           "安装:"        7 101 22 8
  3042 AUTOCHECKBOX    "轴线+面"      31 100 42 10
  3043 AUTOCHECKBOX    "点+面"        77 100 36 10
  -1   LTEXT           "孔径"         119 101 18 8
  3048 EDITTEXT        ""             139 99 40 12 ES_AUTOHSCROLL
  1    DEFPUSHBUTTON   "确定"         185 116 40 14 BS_BITMAP
  2    PUSHBUTTON      "取消"         229 116 40 14 BS_BITMAP
  ITEM 2583 "30万次"
  ITEM 2583 "50万次"
  ITEM 2583 "100万次"
END

DIALOG 2296 "   油缸定义" 0 0 257 154
STYLE DS_MODALFRAME WS_POPUP WS_CAPTION WS_SYSMENU WS_VISIBLE
FONT 10 "宋体"
BEGIN
  -1   CTEXT           "供货商"       7 7 50 8
  2411 TREEVIEW        ""             7 17 50 70 TVS_SHOWSELALWAYS
  2338 EDITTEXT        ""             7 89 50 12 ES_AUTOHSCROLL ES_READONLY
  -1   CTEXT           "类型"         61 7 50 8
  2893 TREEVIEW        ""             61 17 50 70 TVS_SHOWSELALWAYS
  2041 EDITTEXT        ""             61 89 50 12 ES_AUTOHSCROLL ES_READONLY
  -1   CTEXT           "油缸直径"     115 7 50 8
  2458 TREEVIEW        ""             115 17 50 70 TVS_SHOWSELALWAYS
  2398 EDITTEXT        ""             115 89 50 12 ES_AUTOHSCROLL ES_READONLY
  -1   LTEXT           "油 缸 行 程"  170 17 40 8
  2682 EDITTEXT        ""             212 15 38 12 ES_AUTOHSCROLL
  -1   LTEXT           "缸杆伸出长度" 170 35 40 8
  2931 EDITTEXT        ""             212 33 38 12 ES_AUTOHSCROLL
  -1   LTEXT           "缸杆连接方式" 170 53 40 8
  2932 COMBOBOX        ""             212 51 38 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  2936 LTEXT           "缸杆缩回的伸出长度" 170 72 84 8
  -1   GROUPBOX        "力学计算"     7 104 243 30
  -1   LTEXT           "油缸压力:"    12 118 36 8
  2933 EDITTEXT        ""             50 116 30 12 ES_AUTOHSCROLL
  -1   LTEXT           "MPa"          82 118 16 8
  2934 LTEXT           "油缸推力："   102 118 72 8
  2935 LTEXT           "油缸拉力:"    176 118 72 8
  1    DEFPUSHBUTTON   "确定"         7 137 40 14
  2    PUSHBUTTON      "取消"         210 137 40 14
  ITEM 2932 "外螺纹连接"
  ITEM 2932 "内螺纹连接"
  ITEM 2932 "凹槽连接"
END

DIALOG 2298 "   圆柱直齿轮定义" 0 0 232 146
STYLE DS_MODALFRAME WS_POPUP WS_CAPTION WS_SYSMENU WS_VISIBLE
FONT 10 "宋体"
BEGIN
  -1   LTEXT           "齿轮类型"     7 9 40 8
  3205 COMBOBOX        ""             50 7 60 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   CTEXT           "模数"         7 26 50 8
  2937 LISTBOX         ""             7 36 50 84 WS_VSCROLL
  2938 EDITTEXT        ""             7 124 50 12 ES_AUTOHSCROLL ES_READONLY
  -1   LTEXT           "齿数"         64 28 52 8
  2939 EDITTEXT        ""             118 26 40 12 ES_AUTOHSCROLL
  -1   LTEXT           "齿宽"         64 44 52 8
  2940 EDITTEXT        ""             118 42 40 12 ES_AUTOHSCROLL
  -1   LTEXT           "齿顶高系数"   64 60 52 8
  2941 EDITTEXT        ""             118 58 40 12 ES_AUTOHSCROLL
  -1   LTEXT           "变位系数"     64 76 52 8
  2942 EDITTEXT        ""             118 74 40 12 ES_AUTOHSCROLL
  -1   LTEXT           "压力角"       64 92 52 8
  2943 EDITTEXT        ""             118 90 40 12 ES_AUTOHSCROLL
  -1   LTEXT           "孔径"         64 108 52 8
  2570 EDITTEXT        ""             118 106 40 12 ES_AUTOHSCROLL
  -1   LTEXT           "齿底间隙系数" 64 124 52 8
  2945 EDITTEXT        ""             118 122 40 12 ES_AUTOHSCROLL
  2946 LTEXT           "分度圆直径"   164 28 64 8
  2947 LTEXT           "外圆直径"     164 42 64 8
  3206 LTEXT           "啮合齿轮齿数" 164 58 64 8
  3207 EDITTEXT        ""             164 68 40 12 ES_AUTOHSCROLL
  1    DEFPUSHBUTTON   "确定"         164 104 40 14
  2    PUSHBUTTON      "取消"         164 122 40 14
  ITEM 3205 "伞齿轮"
  ITEM 3205 "直齿轮"
END
)TEMPLATES", __FILE__);

}  // namespace
