// Dialog templates of the project, about and help dialogs.
#include "mfc/mfc.h"

namespace {

// Registers the project, about and instruction dialogs as one text when this object is
// constructed. Templates 5 and 2334 are WS_CHILD pages without a caption string, sized for tab
// control 3052: both are 236 wide like the control, and their height of 165 leaves 15 of its 180
// units for the tab strip. Keep these sizes in step when changing any of the three. The comment
// lines between the templates lie inside the raw literal, so they reach the registrar as part of
// the text, and a closing parenthesis directly followed by a quote would end the literal early.
const mfc::TemplateRegistrar kTemplates(R"(
// The project definition: a tab control with the project page (5) and the parameter
// settings page (2334); its OK and Cancel buttons show bitmaps 2324 and 2326.
DIALOG 2332 "   项目定义" 0 0 250 215
FONT 11 "宋体"
BEGIN
  3052 TABCONTROL    ""      7 7 236 180
  1    DEFPUSHBUTTON "确定"  131 193 50 14 BS_BITMAP
  2    PUSHBUTTON    "取消"  186 193 50 14 BS_BITMAP
END

// The project page.
DIALOG 5 0 0 236 165
STYLE WS_CHILD DS_CONTROL
FONT 11 "宋体"
BEGIN
  -1   LTEXT           "项目名称"       10 10 52 8
  2000 EDITTEXT        ""               65 8 120 12 ES_AUTOHSCROLL
  -1   LTEXT           "模型前缀"       10 28 52 8
  2001 EDITTEXT        ""               65 26 120 12 ES_AUTOHSCROLL
  -1   LTEXT           "设计者"         10 46 52 8
  2002 EDITTEXT        ""               65 44 120 12 ES_AUTOHSCROLL
  -1   LTEXT           "模具类型/客户"  10 64 54 8
  2011 EDITTEXT        ""               65 62 120 12 ES_AUTOHSCROLL ES_READONLY
  3010 LISTBOX         ""               65 78 120 50 LBS_SORT WS_VSCROLL
  3111 AUTOCHECKBOX    "加载分模模板"   10 136 70 10
  3114 LTEXT           "型腔数:"        84 137 28 8
  3112 AUTORADIOBUTTON "1x1 or 1+1"     114 136 68 10 WS_GROUP WS_TABSTOP
  3113 AUTORADIOBUTTON "1xn"            186 136 36 10
END

// The parameter settings page: the parameters of "text\Parameter.txt" as a table.
DIALOG 2334 0 0 236 165
STYLE WS_CHILD DS_CONTROL
FONT 12 "宋体"
BEGIN
  3115 LISTVIEW   ""      5 5 226 130 LVS_REPORT
  3116 PUSHBUTTON "设置"  181 141 50 14
END

// The about box.
DIALOG 2233 "" 0 0 300 160
STYLE WS_POPUP WS_CAPTION WS_SYSMENU WS_MINIMIZEBOX WS_MAXIMIZEBOX DS_MODALFRAME
FONT 12 "宋体"
BEGIN
  -1   GROUPBOX      "软件信息"  10 6 280 100
  3165 LTEXT         ""          22 24 256 10
  3166 LTEXT         ""          22 42 256 10
  3167 LTEXT         ""          22 60 256 10
  -1   LTEXT         "本软件受著作权保护，未经许可不得复制或传播。"  22 80 256 10
  1    DEFPUSHBUTTON "关闭"      240 140 50 14
END

// The operating instructions.
DIALOG 2235 "   操作规程" 0 0 320 230
STYLE WS_POPUP WS_CAPTION WS_SYSMENU WS_MINIMIZEBOX WS_MAXIMIZEBOX DS_MODALFRAME
FONT 11 "宋体"
BEGIN
  2640 EDITTEXT      ""        7 7 306 195 ES_MULTILINE ES_AUTOHSCROLL ES_AUTOVSCROLL WS_HSCROLL WS_VSCROLL
  1    DEFPUSHBUTTON "关  闭"  263 209 50 14
END
)", __FILE__);

}  // namespace
