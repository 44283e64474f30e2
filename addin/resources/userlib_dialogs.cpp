// Dialog templates of the user component library.
#include "mfc/mfc.h"

namespace {

// Hands the whole raw string to a static registrar, so the templates are registered during static
// initialisation, before any dialog can be opened by number. Two templates, 2335 and 2346, are
// captioned popups that hold a tab control with OK (1) and Cancel (2); the others are borderless
// child pages for those tabs. Control numbers need to be unique only within one template: list
// 3105 is in both 2357 and 2348. ITEM lines fill the combo boxes by control number, and CBS_SORT
// reorders them, so code should match entries by text, not by position. The // lines and doubled
// backslashes inside the string reach the registrar unchanged.
const mfc::TemplateRegistrar kTemplates(R"tpl(
// The user library: three pages on the tab control; OK places the chosen component, "切口"
// cuts the assembly's parts with its quilts.
DIALOG 2335 "   自定义元件" 0 0 240 282
STYLE WS_POPUP WS_CAPTION WS_SYSMENU DS_MODALFRAME
FONT 11 "宋体"
BEGIN
  3063 TABCONTROL    ""      7 7 226 250
  3009 AUTOCHECKBOX  "切口"  7 261 40 10
  1    DEFPUSHBUTTON "确定"  150 261 45 14 BS_BITMAP
  2    PUSHBUTTON    "取消"  199 261 34 14 BS_BITMAP
END

// The browser page: the library's folders, six thumbnails of the chosen folder (black
// frames that let a click through to the page), and the hidden list of the folder's bitmaps.
DIALOG 2336 0 0 224 238
STYLE WS_CHILD DS_CONTROL
FONT 11 "宋体"
BEGIN
  3064 TREEVIEW      ""        7 7 80 224 TVS_HASBUTTONS TVS_HASLINES TVS_LINESATROOT TVS_SHOWSELALWAYS
  3070 PUSHBUTTON    "下一组"  98 7 48 14
  3071 PUSHBUTTON    "上一组"  161 7 48 14
  3065 Static        ""        90 27 61 59 SS_BLACKFRAME
  3066 Static        ""        156 27 61 59 SS_BLACKFRAME
  3067 Static        ""        90 99 61 59 SS_BLACKFRAME
  3068 Static        ""        156 99 61 59 SS_BLACKFRAME
  3101 Static        ""        90 172 61 59 SS_BLACKFRAME
  3102 Static        ""        156 172 61 59 SS_BLACKFRAME
  3069 LISTBOX       ""        100 220 40 12 LBS_SORT
END

// The instance page: instances, assembly references and the preview.
DIALOG 2337 0 0 226 238
STYLE WS_CHILD DS_CONTROL
FONT 11 "宋体"
BEGIN
  3091 LISTVIEW      ""        7 7 211 58 LVS_REPORT LVS_SINGLESEL LVS_SHOWSELALWAYS
  3092 LISTVIEW      ""        7 69 211 41 LVS_REPORT
  3093 Static        ""        7 114 211 117 SS_BLACKFRAME
END

// The dimension page: the editable dimensions (values edited in place) and the preview.
DIALOG 2357 0 0 225 238
STYLE WS_CHILD DS_CONTROL
FONT 11 "宋体"
BEGIN
  3105 LISTVIEW      ""        7 7 210 103 LVS_REPORT
  3108 Static        ""        7 114 210 115 SS_BLACKFRAME
END

// The component definer: five pages on the tab control; OK writes the library data file.
DIALOG 2346 "   自定义元件编辑器" 0 0 312 183
STYLE WS_POPUP WS_CAPTION WS_SYSMENU DS_MODALFRAME
FONT 11 "宋体"
BEGIN
  3072 TABCONTROL    ""      7 7 298 150
  1    DEFPUSHBUTTON "确定"  200 163 48 14 BS_BITMAP
  2    PUSHBUTTON    "取消"  257 163 48 14 BS_BITMAP
END

// The assembly reference page.
DIALOG 2347 0 0 298 138
STYLE WS_CHILD DS_CONTROL
FONT 11 "宋体"
BEGIN
  3075 LISTVIEW      ""                5 5 288 70 LVS_REPORT LVS_SHOWSELALWAYS
  -1   LTEXT         "约束类型"        5 82 36 8
  3073 COMBOBOX      ""                42 80 70 80 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  -1   LTEXT         "组件参照类型"    118 82 50 8
  3074 COMBOBOX      ""                170 80 60 80 CBS_DROPDOWN CBS_SORT WS_VSCROLL
  3076 PUSHBUTTON    "AddRef"          240 79 22 14 BS_BITMAP
  3077 PUSHBUTTON    "ReduceRef"       266 79 22 14 BS_BITMAP
  -1   LTEXT         "选择提示"        5 102 36 8
  3080 EDITTEXT      ""                42 100 188 12 ES_AUTOHSCROLL
  -1   LTEXT         "名称"            5 120 36 8
  3079 EDITTEXT      ""                42 118 100 12 ES_AUTOHSCROLL
  3078 PUSHBUTTON    "设置参照面名称"  150 117 80 14
  ITEM 3073 "匹配"
  ITEM 3073 "匹配偏移"
  ITEM 3073 "对齐"
  ITEM 3073 "对齐偏移"
  ITEM 3073 "坐标系"
  ITEM 3073 "线上点"
  ITEM 3073 "面上点"
  ITEM 3073 "定向"
  ITEM 3074 "基准点"
  ITEM 3074 "基准轴"
  ITEM 3074 "面"
  ITEM 3074 "坐标系"
END

// The dimension page.
DIALOG 2348 0 0 298 138
STYLE WS_CHILD DS_CONTROL
FONT 11 "宋体"
BEGIN
  3081 LISTVIEW      ""                    5 5 288 55 LVS_REPORT LVS_SHOWSELALWAYS
  -1   LTEXT         "操作者可编辑的尺寸:" 5 63 80 8
  3105 LISTVIEW      ""                    5 72 288 40 LVS_REPORT LVS_SHOWSELALWAYS
  -1   LTEXT         "尺寸提示"            5 119 34 8
  3085 EDITTEXT      ""                    40 117 70 12 ES_AUTOHSCROLL
  3106 AUTOCHECKBOX  "尺寸可编辑"          115 118 52 10
  3084 PUSHBUTTON    "选择元件显示尺寸"    170 116 74 14
  3082 PUSHBUTTON    "Button1"             250 116 20 14 BS_BITMAP
  3083 PUSHBUTTON    "Button2"             273 116 20 14 BS_BITMAP
END

// The instance page of the definer.
DIALOG 2353 0 0 298 138
STYLE WS_CHILD DS_CONTROL
FONT 11 "宋体"
BEGIN
  3086 LISTVIEW      ""          5 5 288 88 LVS_REPORT LVS_SHOWSELALWAYS
  -1   LTEXT         "实例名称"  5 101 34 8
  3087 EDITTEXT      ""          40 99 55 12 ES_AUTOHSCROLL
  -1   LTEXT         "模型名称"  100 101 34 8
  3088 EDITTEXT      ""          135 99 55 12 ES_AUTOHSCROLL
  -1   LTEXT         "订单编号"  195 101 34 8
  3090 EDITTEXT      ""          230 99 63 12 ES_AUTOHSCROLL
  2963 PUSHBUTTON    "Button1"   250 117 20 14 BS_BITMAP
  3089 PUSHBUTTON    "Button2"   273 117 20 14 BS_BITMAP
END

// The cut-quilt page.
DIALOG 2354 0 0 298 138
STYLE WS_CHILD DS_CONTROL
FONT 11 "宋体"
BEGIN
  3097 LISTVIEW      ""             5 5 288 106 LVS_REPORT LVS_SHOWSELALWAYS
  3098 PUSHBUTTON    "AddQuil"      250 117 20 14 BS_BITMAP
  3099 PUSHBUTTON    "ReduceQuilt"  273 117 20 14 BS_BITMAP
END

// The operating guide.
DIALOG 2355 0 0 298 138
STYLE WS_CHILD DS_CONTROL
FONT 11 "宋体"
BEGIN
  -1 LTEXT "1. 在Tarnis\\component_model\\Library目录建立文件夹并设定为当前文件夹，将3D" 5 4 290 8
  -1 LTEXT "文件备份到当前文件夹，把预先做好的与3D文件同名的bmp文件也复制到当前文件夹。" 5 13 290 8
  -1 LTEXT "2. 选择约束类型和组件参照类型，然后在选择提示编辑框里输入供调用元件选择装配" 5 22 290 8
  -1 LTEXT "参照时显示给操作者的信息，接着按+按钮添加元件的装配参照信息，该装配参照必须" 5 31 290 8
  -1 LTEXT "有名称，若无名称，在名称编辑框中输入名称，再按设置参照面名称按钮进行设置。" 5 40 290 8
  -1 LTEXT "3. 按选择元件显示按钮显示出可选的尺寸，若元件为组件，则选择需要添加可变尺寸" 5 49 290 8
  -1 LTEXT "的零件或组件，在尺寸提示编辑框里填上尺寸的注解(如外径等)，在尺寸可编辑复选框" 5 58 290 8
  -1 LTEXT "做出选择(即是否允许操作者修改该尺寸),然后按+按钮选择尺寸。" 5 67 290 8
  -1 LTEXT "4. 在相应的编辑框里输入相应的数据，按+按钮添加实例信息，若元件是组件，打开" 5 76 290 8
  -1 LTEXT "需要设定订单编号信息的零件，将参数ORD_NUMBER的值设为Define_by_Tarnis 。订单" 5 85 290 8
  -1 LTEXT "编号里不可带有空格。" 5 94 290 8
  -1 LTEXT "5. 把元件里形成一个剪切面组的多个特征中的第一个特征设置好名称(如CUT_QUILT)" 5 103 290 8
  -1 LTEXT "后，按+按钮选择该特征可设置元件的剪切面组(可设置多个剪切面组)。" 5 112 290 8
  -1 LTEXT "6. 打开系统自动生成的dat文件并填上相应的尺寸值，项目间可加空格使上下行对齐。" 5 121 290 8
END
)tpl", __FILE__);

}  // namespace
