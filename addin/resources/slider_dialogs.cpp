// Dialog templates of slider design.
#include "mfc/mfc.h"

namespace {

// Registers the slider dialogs in one step: the static object passes a single text to its
// constructor during static initialisation, and each DIALOG to END block in it is one window. The
// main form is 2237, which has buttons for part parameters and for saving and loading; the other
// blocks lay out part forms, file dialogs and plate placement. Within a block the control lines
// come first and the ITEM lines after them, tied to a combo box by its id. Each combo box here
// gets its entries this way, whereas the trees and list views start without entries and depend on
// the dialog code.
const mfc::TemplateRegistrar kTemplates(R"TEMPLATES(
DIALOG 2221 "   平衡板定义" 0 0 169 148
STYLE DS_MODALFRAME WS_POPUP WS_CAPTION WS_SYSMENU
FONT 10 "宋体"
BEGIN
  -1   LTEXT         "规格"           7 7 40 8
  2563 TREEVIEW      ""               7 17 52 96 TVS_SHOWSELALWAYS
  2564 EDITTEXT      ""               7 116 52 12 ES_AUTOHSCROLL ES_READONLY
  -1   LTEXT         "坐标值"         62 7 40 8
  2565 LISTVIEW      ""               62 17 100 96 LVS_REPORT LVS_SHOWSELALWAYS
  2561 AUTORADIOBUTTON "横向"         64 117 40 10 WS_GROUP WS_TABSTOP
  2562 AUTORADIOBUTTON "纵向"         108 117 40 10
  2963 PUSHBUTTON    "Add"            7 130 36 14
  2964 PUSHBUTTON    "Remove"         46 130 36 14
  1    DEFPUSHBUTTON "确定"           86 130 36 14
  2    PUSHBUTTON    "取消"           126 130 36 14
END

DIALOG 2237 "   普通滑块(行位)定义" 0 0 365 217
STYLE DS_MODALFRAME WS_POPUP WS_CAPTION WS_SYSMENU WS_MINIMIZEBOX WS_MAXIMIZEBOX
FONT 10 "宋体"
BEGIN
  2667 LTEXT         ""               7 7 124 203 SS_SUNKEN
  -1   CTEXT         "基本设计参数"   135 7 97 14 WS_BORDER
  3041 LISTVIEW      ""               135 24 97 145 LVS_REPORT LVS_SINGLESEL
  -1   LTEXT         "行程"           135 176 16 8
  2682 EDITTEXT      ""               152 173 30 14 ES_AUTOHSCROLL
  -1   LTEXT         "编号"           185 176 16 8
  2683 EDITTEXT      ""               202 173 30 14 ES_AUTOHSCROLL
  3008 AUTOCHECKBOX  "装配"           135 196 37 14
  3009 AUTOCHECKBOX  "切口"           195 196 37 14
  -1   GROUPBOX      "配件设计参数"   239 7 119 149
  -1   LTEXT         "左压条"         243 20 23 8
  2685 COMBOBOX      ""               267 18 33 56 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  2689 PUSHBUTTON    "左压条参数"     305 17 50 14
  -1   LTEXT         "右压条"         243 37 23 8
  2686 COMBOBOX      ""               267 35 33 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  2690 PUSHBUTTON    "右压条参数"     305 34 50 14
  -1   LTEXT         " 锁块  (铲机)"  241 49 24 18
  2687 COMBOBOX      ""               267 52 33 43 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  2691 PUSHBUTTON    "锁块数据"       305 51 50 14
  -1   LTEXT         "斜边座"         243 71 23 8
  2688 COMBOBOX      ""               267 69 33 45 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  2692 PUSHBUTTON    "斜边座数据"     305 68 50 14
  -1   LTEXT         "斜边数量"       243 88 31 8
  2693 COMBOBOX      ""               275 86 47 50 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "斜边类型"       243 105 31 8
  2694 COMBOBOX      ""               275 103 47 76 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "斜边直径φd"     243 122 42 8
  2673 COMBOBOX      ""               286 120 36 73 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "斜边安装高F"    243 140 42 8
  2695 EDITTEXT      ""               286 137 36 14 ES_AUTOHSCROLL
  3201 PUSHBUTTON    "从现有模型中获取数据" 239 161 119 14
  2700 PUSHBUTTON    "保存滑块参数"   239 177 58 14
  2701 PUSHBUTTON    "载入滑块参数"   304 177 54 14
  1    DEFPUSHBUTTON "确定"           239 196 59 14
  2    PUSHBUTTON    "取消"           320 196 38 14
  ITEM 2685 "YES"
  ITEM 2685 "NO"
  ITEM 2686 "YES"
  ITEM 2686 "NO"
  ITEM 2687 "YES"
  ITEM 2687 "NO"
  ITEM 2688 "YES"
  ITEM 2688 "NO"
  ITEM 2693 "0"
  ITEM 2693 "1"
  ITEM 2693 "2"
  ITEM 2694 "直身"
  ITEM 2694 "直身带丝"
  ITEM 2694 "带托(H)"
  ITEM 2694 "带托(Z)"
  ITEM 2673 "10"
  ITEM 2673 "12"
  ITEM 2673 "16"
  ITEM 2673 "20"
  ITEM 2673 "25"
  ITEM 2673 "30"
  ITEM 2673 "40"
END

DIALOG 2245 "   载入滑块参数" 0 0 147 166
FONT 10 "宋体"
BEGIN
  -1   LTEXT         "选择目录"       7 7 60 8
  2702 TREEVIEW      ""               7 17 65 120 TVS_HASLINES TVS_HASBUTTONS TVS_LINESATROOT TVS_SHOWSELALWAYS
  2703 EDITTEXT      ""               7 140 65 12 ES_AUTOHSCROLL ES_READONLY
  -1   LTEXT         "选择型号"       76 7 60 8
  2704 TREEVIEW      ""               76 17 64 120 TVS_HASLINES TVS_HASBUTTONS TVS_LINESATROOT TVS_SHOWSELALWAYS
  2705 EDITTEXT      ""               76 140 64 12 ES_AUTOHSCROLL ES_READONLY
  1    DEFPUSHBUTTON "确定"           36 152 50 14
  2    PUSHBUTTON    "取消"           90 152 50 14
END

DIALOG 2246 "   保存滑块参数" 0 0 201 127
FONT 10 "宋体"
BEGIN
  -1   LTEXT         "选择目录"       7 7 60 8
  2702 TREEVIEW      ""               7 17 100 86 TVS_HASLINES TVS_HASBUTTONS TVS_LINESATROOT TVS_SHOWSELALWAYS
  2703 EDITTEXT      ""               7 106 100 12 ES_AUTOHSCROLL ES_READONLY
  2707 PUSHBUTTON    "新建目录"       114 17 80 14
  2708 EDITTEXT      ""               114 35 80 12 ES_AUTOHSCROLL
  -1   LTEXT         "滑块型号"       114 56 60 8
  2705 EDITTEXT      ""               114 66 80 12 ES_AUTOHSCROLL
  1    DEFPUSHBUTTON "确定"           114 106 38 14
  2    PUSHBUTTON    "取消"           156 106 38 14
END

DIALOG 2247 "" 0 0 357 217
FONT 10 "宋体"
BEGIN
  2436 LTEXT         ""               7 7 110 128 SS_BLACKFRAME
  -1   LTEXT         "截面系列"       7 138 50 8
  2553 TREEVIEW      ""               7 148 53 44 TVS_SHOWSELALWAYS
  2554 EDITTEXT      ""               7 196 53 12 ES_AUTOHSCROLL ES_READONLY
  -1   LTEXT         "长度系列"       64 138 50 8
  2711 TREEVIEW      ""               64 148 53 44 TVS_SHOWSELALWAYS
  2712 EDITTEXT      ""               64 196 53 12 ES_AUTOHSCROLL ES_READONLY
  -1   GROUPBOX      "设计参数"       122 7 228 180
  -1   LTEXT         "W"              126 22 28 8
  2713 EDITTEXT      ""               159 20 37 12 ES_AUTOHSCROLL
  -1   LTEXT         "H"              126 40 28 8
  2714 EDITTEXT      ""               159 38 37 12 ES_AUTOHSCROLL
  -1   LTEXT         "L"              126 58 28 8
  2715 EDITTEXT      ""               159 56 37 12 ES_AUTOHSCROLL
  -1   LTEXT         "类型"           126 76 28 8
  2716 COMBOBOX      ""               159 74 37 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "前端避空"       126 94 32 8
  2717 COMBOBOX      ""               159 92 37 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "后端避空"       126 112 32 8
  2718 COMBOBOX      ""               159 110 37 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "R1"             126 130 28 8
  2719 EDITTEXT      ""               159 128 37 12 ES_AUTOHSCROLL
  -1   LTEXT         "R2"             126 148 28 8
  2720 EDITTEXT      ""               159 146 37 12 ES_AUTOHSCROLL
  -1   LTEXT         "K"              126 166 28 8
  2721 EDITTEXT      ""               159 164 37 12 ES_AUTOHSCROLL
  -1   LTEXT         "n"              200 22 28 8
  2722 COMBOBOX      ""               230 20 40 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "M"              200 40 28 8
  2723 COMBOBOX      ""               230 38 40 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "L1"             200 58 28 8
  2724 COMBOBOX      ""               230 56 40 80 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "a1"             200 76 28 8
  2725 EDITTEXT      ""               230 74 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "a2"             200 94 28 8
  2729 EDITTEXT      ""               230 92 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "a3"             200 112 28 8
  2727 EDITTEXT      ""               230 110 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "b1"             200 130 28 8
  2726 EDITTEXT      ""               230 128 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "b2"             200 148 28 8
  2730 EDITTEXT      ""               230 146 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "b3"             200 166 28 8
  2731 EDITTEXT      ""               230 164 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "销钉"           274 22 28 8
  2732 COMBOBOX      ""               304 20 40 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "d"              274 40 28 8
  2733 COMBOBOX      ""               304 38 40 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "L2"             274 58 28 8
  2734 COMBOBOX      ""               304 56 40 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "e1"             274 76 28 8
  2735 EDITTEXT      ""               304 74 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "e2"             274 94 28 8
  2736 EDITTEXT      ""               304 92 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "f1"             274 112 28 8
  2737 EDITTEXT      ""               304 110 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "f2"             274 130 28 8
  2738 EDITTEXT      ""               304 128 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "出图"           274 148 28 8
  2739 COMBOBOX      ""               304 146 40 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "H1"             274 166 28 8
  2740 EDITTEXT      ""               304 164 40 12 ES_AUTOHSCROLL
  2741 PUSHBUTTON    "保存当前规格"   122 195 70 14
  1    DEFPUSHBUTTON "确定"           232 195 55 14
  2    PUSHBUTTON    "取消"           295 195 55 14
  ITEM 2716 "直身"
  ITEM 2716 "T脚"
  ITEM 2717 "尖角"
  ITEM 2717 "R位"
  ITEM 2717 "凸耳"
  ITEM 2718 "尖角"
  ITEM 2718 "R位"
  ITEM 2718 "凸耳"
  ITEM 2722 "2"
  ITEM 2722 "3"
  ITEM 2723 "6"
  ITEM 2723 "8"
  ITEM 2723 "10"
  ITEM 2723 "12"
  ITEM 2724 "20"
  ITEM 2724 "25"
  ITEM 2724 "30"
  ITEM 2724 "35"
  ITEM 2724 "40"
  ITEM 2724 "45"
  ITEM 2732 "YES"
  ITEM 2732 "NO"
  ITEM 2733 "6"
  ITEM 2733 "8"
  ITEM 2733 "10"
  ITEM 2734 "30"
  ITEM 2734 "40"
  ITEM 2734 "45"
  ITEM 2739 "YES"
  ITEM 2739 "NO"
END

DIALOG 2253 "   锁块设计参数" 0 0 381 199
FONT 10 "宋体"
BEGIN
  2742 LISTVIEW      ""               7 7 80 185 LVS_ICON LVS_SHOWSELALWAYS LVS_SINGLESEL
  2436 LTEXT         ""               92 7 130 120 SS_BLACKFRAME
  -1   LTEXT         "宽度系列"       92 131 60 8
  2743 TREEVIEW      ""               92 141 60 51 TVS_SHOWSELALWAYS
  2744 EDITTEXT      ""               156 141 66 12 ES_AUTOHSCROLL ES_READONLY
  -1   LTEXT         "类型"           156 158 60 8
  2041 EDITTEXT      ""               156 168 66 12 ES_AUTOHSCROLL ES_READONLY
  -1   GROUPBOX      "设计参数"       227 7 147 160
  -1   LTEXT         "L"              231 22 18 8
  2746 EDITTEXT      ""               251 20 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "W"              231 36 18 8
  2747 EDITTEXT      ""               251 34 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "H1"             231 50 18 8
  2748 EDITTEXT      ""               251 48 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "H2"             231 64 18 8
  2749 EDITTEXT      ""               251 62 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "a"              231 78 18 8
  2750 EDITTEXT      ""               251 76 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "b"              231 92 18 8
  2751 EDITTEXT      ""               251 90 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "W1"             231 106 18 8
  2752 EDITTEXT      ""               251 104 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "E"              231 120 18 8
  2753 EDITTEXT      ""               251 118 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "n"              231 134 18 8
  2754 EDITTEXT      ""               251 132 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "M"              231 148 18 8
  2755 COMBOBOX      ""               251 146 40 80 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "α°"             297 22 18 8
  2756 EDITTEXT      ""               317 20 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "β°"             297 36 18 8
  2757 EDITTEXT      ""               317 34 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "F"              297 50 18 8
  2758 EDITTEXT      ""               317 48 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "J"              297 64 18 8
  2759 EDITTEXT      ""               317 62 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "K"              297 78 18 8
  2760 EDITTEXT      ""               317 76 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "C1"             297 92 18 8
  2761 EDITTEXT      ""               317 90 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "C2"             297 106 18 8
  2762 EDITTEXT      ""               317 104 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "C3"             297 120 18 8
  2763 EDITTEXT      ""               317 118 40 12 ES_AUTOHSCROLL
  -1   LTEXT         "C4"             297 134 18 8
  2764 EDITTEXT      ""               317 132 40 12 ES_AUTOHSCROLL
  2355 PUSHBUTTON    "保存当前规格"   227 176 56 14
  1    DEFPUSHBUTTON "确定"           288 176 42 14
  2    PUSHBUTTON    "取消"           334 176 40 14
  ITEM 2755 "5"
  ITEM 2755 "6"
  ITEM 2755 "8"
  ITEM 2755 "10"
  ITEM 2755 "12"
  ITEM 2755 "16"
END

DIALOG 2265 "   斜边安装座设计参数" 0 0 290 193
FONT 10 "宋体"
BEGIN
  2436 LTEXT         ""               7 7 90 158 SS_BLACKFRAME
  -1   LTEXT         "类型"           102 7 60 8
  2766 TREEVIEW      ""               102 17 60 136 TVS_SHOWSELALWAYS
  2041 EDITTEXT      ""               102 157 60 12 ES_AUTOHSCROLL ES_READONLY
  -1   GROUPBOX      "设计参数"       167 7 116 160
  -1   LTEXT         "L"              171 22 14 8
  2767 EDITTEXT      ""               187 20 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "W"              171 35 14 8
  2768 EDITTEXT      ""               187 33 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "H"              171 48 14 8
  2771 EDITTEXT      ""               187 46 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "H1"             171 61 14 8
  2769 EDITTEXT      ""               187 59 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "E"              171 74 14 8
  2770 EDITTEXT      ""               187 72 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "F"              171 87 14 8
  2772 EDITTEXT      ""               187 85 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "n"              171 100 14 8
  2773 COMBOBOX      ""               187 98 34 50 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "M"              171 113 14 8
  2774 COMBOBOX      ""               187 111 34 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "β°"             171 126 14 8
  2783 EDITTEXT      ""               187 124 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "γ°"             171 139 14 8
  2784 EDITTEXT      ""               187 137 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "C1"             171 152 14 8
  2785 EDITTEXT      ""               187 150 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "a1"             227 22 14 8
  2775 EDITTEXT      ""               243 20 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "a2"             227 35 14 8
  2776 EDITTEXT      ""               243 33 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "a3"             227 48 14 8
  2777 EDITTEXT      ""               243 46 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "a4"             227 61 14 8
  2778 EDITTEXT      ""               243 59 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "b1"             227 74 14 8
  2779 EDITTEXT      ""               243 72 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "b2"             227 87 14 8
  2780 EDITTEXT      ""               243 85 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "b3"             227 100 14 8
  2781 EDITTEXT      ""               243 98 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "b4"             227 113 14 8
  2782 EDITTEXT      ""               243 111 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "C2"             227 126 14 8
  2786 EDITTEXT      ""               243 124 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "C3"             227 139 14 8
  2787 EDITTEXT      ""               243 137 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "C4"             227 152 14 8
  2788 EDITTEXT      ""               243 150 34 12 ES_AUTOHSCROLL
  2355 PUSHBUTTON    "保存当前规格"   7 172 90 14
  1    DEFPUSHBUTTON "确定"           167 172 55 14
  2    PUSHBUTTON    "取消"           228 172 55 14
  ITEM 2773 "2"
  ITEM 2773 "4"
  ITEM 2774 "6"
  ITEM 2774 "8"
  ITEM 2774 "10"
  ITEM 2774 "12"
END

DIALOG 2275 "   添加耐磨板" 0 0 297 196
STYLE DS_MODALFRAME WS_POPUP WS_CAPTION WS_SYSMENU
FONT 10 "宋体"
BEGIN
  -1   LTEXT         "规格(宽x长)"    7 7 60 8
  2800 TREEVIEW      ""               7 17 80 92 TVS_SHOWSELALWAYS
  2801 EDITTEXT      ""               7 112 80 12 ES_AUTOHSCROLL ES_READONLY
  -1   LTEXT         "W"              7 130 9 8
  2791 EDITTEXT      ""               17 128 26 12 ES_AUTOHSCROLL
  -1   LTEXT         "L"              47 130 9 8
  2419 EDITTEXT      ""               57 128 30 12 ES_AUTOHSCROLL
  -1   LTEXT         "R1"             7 148 10 8
  2793 COMBOBOX      ""               17 146 26 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "R2"             47 148 10 8
  2794 COMBOBOX      ""               57 146 30 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "安装"           7 163 18 8
  -1   LTEXT         "方向"           7 172 18 8
  2795 COMBOBOX      ""               27 166 60 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "安装位置"       93 7 40 8
  2805 LISTVIEW      ""               93 17 110 72 LVS_REPORT LVS_SHOWSELALWAYS
  -1   LTEXT         "厚度"           93 95 18 8
  2399 EDITTEXT      ""               113 93 30 12 ES_AUTOHSCROLL
  -1   LTEXT         "螺丝直径"       148 95 34 8
  3032 COMBOBOX      ""               183 93 20 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  3027 AUTORADIOBUTTON "杯头螺丝"     93 111 50 10 WS_GROUP WS_TABSTOP
  3028 AUTORADIOBUTTON "平头螺丝"     148 111 50 10
  -1   GROUPBOX      "角位避空方式"   93 126 110 44
  -1   LTEXT         "角位1"          96 140 22 8
  2796 COMBOBOX      ""               119 138 29 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "角位2"          150 140 22 8
  2797 COMBOBOX      ""               173 138 29 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "角位3"          96 155 22 8
  2798 COMBOBOX      ""               119 153 29 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "角位4"          150 155 22 8
  2799 COMBOBOX      ""               173 153 29 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  3053 LTEXT         ""               209 7 81 163 SS_BLACKFRAME
  2963 PUSHBUTTON    "Add"            93 176 46 14
  2964 PUSHBUTTON    "Remove"         143 176 46 14
  1    DEFPUSHBUTTON "OK"             194 176 46 14
  2    PUSHBUTTON    "取消"           244 176 46 14
  ITEM 2793 "5"
  ITEM 2793 "6"
  ITEM 2793 "7"
  ITEM 2793 "8"
  ITEM 2793 "10"
  ITEM 2793 "13"
  ITEM 2794 "5"
  ITEM 2794 "6"
  ITEM 2794 "7"
  ITEM 2794 "8"
  ITEM 2794 "10"
  ITEM 2794 "13"
  ITEM 2795 "纵向"
  ITEM 2795 "横向"
  ITEM 3032 "5"
  ITEM 3032 "6"
  ITEM 2796 "尖角"
  ITEM 2796 "R位"
  ITEM 2796 "凸耳"
  ITEM 2797 "尖角"
  ITEM 2797 "R位"
  ITEM 2797 "凸耳"
  ITEM 2798 "尖角"
  ITEM 2798 "R位"
  ITEM 2798 "凸耳"
  ITEM 2799 "尖角"
  ITEM 2799 "R位"
  ITEM 2799 "凸耳"
END

DIALOG 2277 "   耐磨板重定义" 0 0 300 182
STYLE DS_MODALFRAME WS_POPUP WS_CAPTION WS_SYSMENU
FONT 10 "宋体"
BEGIN
  -1   LTEXT         "规格(宽x长)"    7 7 60 8
  2812 TREEVIEW      ""               7 17 80 158 TVS_SHOWSELALWAYS
  -1   LTEXT         "W"              93 9 9 8
  2791 EDITTEXT      ""               104 7 32 12 ES_AUTOHSCROLL
  -1   LTEXT         "L"              142 9 9 8
  2419 EDITTEXT      ""               153 7 32 12 ES_AUTOHSCROLL
  -1   LTEXT         "安装"           93 23 18 8
  -1   LTEXT         "方向"           93 32 18 8
  2795 COMBOBOX      ""               113 26 72 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "R1"             93 48 10 8
  2793 COMBOBOX      ""               104 46 32 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "R2"             142 48 10 8
  2794 COMBOBOX      ""               153 46 32 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   GROUPBOX      "角位避空方式"   93 62 107 44
  -1   LTEXT         "角位1"          96 76 22 8
  2796 COMBOBOX      ""               119 74 29 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "角位2"          149 76 22 8
  2797 COMBOBOX      ""               171 74 28 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "角位3"          96 91 22 8
  2798 COMBOBOX      ""               119 89 29 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "角位4"          149 91 22 8
  2799 COMBOBOX      ""               171 89 28 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   GROUPBOX      "静态"           93 110 107 65
  -1   LTEXT         "a1"             98 123 10 8
  2821 EDITTEXT      ""               110 121 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "b1"             150 123 10 8
  2825 EDITTEXT      ""               162 121 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "a2"             98 136 10 8
  2822 EDITTEXT      ""               110 134 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "b2"             150 136 10 8
  2826 EDITTEXT      ""               162 134 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "a3"             98 149 10 8
  2823 EDITTEXT      ""               110 147 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "b3"             150 149 10 8
  2827 EDITTEXT      ""               162 147 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "a4"             98 162 10 8
  2824 EDITTEXT      ""               110 160 34 12 ES_AUTOHSCROLL
  -1   LTEXT         "b4"             150 162 10 8
  2828 EDITTEXT      ""               162 160 34 12 ES_AUTOHSCROLL
  2333 LTEXT         ""               206 7 88 148 SS_BLACKFRAME
  1    DEFPUSHBUTTON "确定"           206 161 42 14
  2    PUSHBUTTON    "取消"           252 161 42 14
  ITEM 2795 "纵向"
  ITEM 2795 "横向"
  ITEM 2793 "5"
  ITEM 2793 "6"
  ITEM 2793 "7"
  ITEM 2793 "8"
  ITEM 2793 "10"
  ITEM 2793 "13"
  ITEM 2794 "5"
  ITEM 2794 "6"
  ITEM 2794 "7"
  ITEM 2794 "8"
  ITEM 2794 "10"
  ITEM 2794 "13"
  ITEM 2796 "尖角"
  ITEM 2796 "R位"
  ITEM 2796 "凸耳"
  ITEM 2797 "尖角"
  ITEM 2797 "R位"
  ITEM 2797 "凸耳"
  ITEM 2798 "尖角"
  ITEM 2798 "R位"
  ITEM 2798 "凸耳"
  ITEM 2799 "尖角"
  ITEM 2799 "R位"
  ITEM 2799 "凸耳"
END

DIALOG 2279 "   添加调整板" 0 0 320 170
STYLE DS_MODALFRAME WS_POPUP WS_CAPTION WS_SYSMENU
FONT 10 "宋体"
BEGIN
  -1   LTEXT         "规格(宽x长)"    7 7 60 8
  2830 TREEVIEW      ""               7 17 80 128 TVS_SHOWSELALWAYS WS_HSCROLL
  2801 EDITTEXT      ""               7 149 80 12 ES_AUTOHSCROLL ES_READONLY
  -1   LTEXT         "安装位置"       93 7 40 8
  2834 LISTVIEW      ""               93 17 115 126 LVS_REPORT LVS_SHOWSELALWAYS
  2963 PUSHBUTTON    "Add"            93 148 40 14
  2964 PUSHBUTTON    "Remove"         137 148 40 14
  -1   LTEXT         "W"              214 9 9 8
  2791 EDITTEXT      ""               226 7 30 12 ES_AUTOHSCROLL
  -1   LTEXT         "L"              262 9 9 8
  2419 EDITTEXT      ""               274 7 30 12 ES_AUTOHSCROLL
  -1   LTEXT         "厚度"           214 25 18 8
  3036 EDITTEXT      ""               240 23 30 12 ES_AUTOHSCROLL
  -1   LTEXT         "螺丝直径"       214 41 36 8
  3032 COMBOBOX      ""               252 39 30 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  3027 AUTORADIOBUTTON "杯头螺丝"     214 55 50 10 WS_GROUP WS_TABSTOP
  3028 AUTORADIOBUTTON "平头螺丝"     266 55 50 10
  -1   LTEXT         "安装方向"       214 72 36 8
  2795 COMBOBOX      ""               252 70 52 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "角位避空方式"   214 88 52 8
  2832 COMBOBOX      ""               268 86 36 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "R"              214 104 9 8
  2833 COMBOBOX      ""               226 102 30 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "调整板在行位侧" 214 120 56 8
  3040 COMBOBOX      ""               272 118 32 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  1    DEFPUSHBUTTON "确定"           214 148 44 14
  2    PUSHBUTTON    "取消"           262 148 44 14
  ITEM 2795 "纵向"
  ITEM 2795 "横向"
  ITEM 2832 "尖角"
  ITEM 2832 "R位"
  ITEM 2833 "5"
  ITEM 2833 "6"
  ITEM 2833 "7"
  ITEM 2833 "8"
  ITEM 2833 "10"
  ITEM 2833 "13"
  ITEM 3032 "5"
  ITEM 3032 "6"
  ITEM 3040 "YES"
  ITEM 3040 "NO"
END

DIALOG 2281 "   中心导轨" 0 0 167 158
STYLE DS_MODALFRAME WS_POPUP WS_CAPTION WS_SYSMENU
FONT 10 "宋体"
BEGIN
  -1   LTEXT         "规格(宽x长)"    7 7 52 8
  2837 TREEVIEW      ""               7 17 52 116 TVS_SHOWSELALWAYS
  2838 EDITTEXT      ""               7 137 52 12 ES_AUTOHSCROLL ES_READONLY
  -1   LTEXT         "安装位置"       62 7 40 8
  2839 LISTVIEW      ""               62 17 100 80 LVS_REPORT LVS_SHOWSELALWAYS
  -1   LTEXT         "前端角位避空方式" 62 103 68 8
  2796 COMBOBOX      ""               130 101 32 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "后端角位避空方式" 62 119 68 8
  2797 COMBOBOX      ""               130 117 32 60 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  1    DEFPUSHBUTTON "确定"           62 137 48 14
  2    PUSHBUTTON    "取消"           114 137 48 14
  ITEM 2796 "尖角"
  ITEM 2796 "R位"
  ITEM 2796 "凸耳"
  ITEM 2797 "尖角"
  ITEM 2797 "R位"
  ITEM 2797 "凸耳"
END
)TEMPLATES", __FILE__);

}  // namespace
