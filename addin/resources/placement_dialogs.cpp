// Dialog templates of the tool commands that work on the designer's picks.
#include "mfc/mfc.h"

namespace {

const mfc::TemplateRegistrar kTemplates(R"(
DIALOG 2329 "   螺丝孔直径" 0 0 150 150
FONT 10 "宋体"
BEGIN
  -1   LTEXT         "螺丝孔直径:" 10 10 50 8
  3026 LISTBOX       ""            10 22 60 118 WS_VSCROLL
  -1   LTEXT         "已选直径:"   80 22 50 8
  2398 EDITTEXT      ""            80 34 60 12 ES_READONLY ES_AUTOHSCROLL
  1    DEFPUSHBUTTON "确定"        80 106 60 14
  2    PUSHBUTTON    "取消"        80 126 60 14
END
)", __FILE__);

}  // namespace
