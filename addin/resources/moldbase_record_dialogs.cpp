// Dialog templates of the mold-base record: the save and load dialogs of the mold-base
// data file and the save dialog of an injection machine's data file.
#include "mfc/mfc.h"

namespace {

// Registers three file dialogs through one static object whose constructor receives the whole text
// and the source path. Two of them, 2165 and 2005, work on directories and model names, while 2164
// is a plain form of numbers. The layouts hold no behaviour: the code behind each dialog finds its
// controls by id, so an id changed here has to change there as well. 2165 and 2005 also stand in
// moldbase_dialogs.cpp with the same controls and coordinates, and an edit to one copy does not
// reach the other.
const mfc::TemplateRegistrar kTemplates(R"(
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
)", __FILE__);

}  // namespace
