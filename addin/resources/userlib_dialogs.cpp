// Dialog templates of the user component library.
#include "mfc/mfc.h"

namespace {

const mfc::TemplateRegistrar kTemplates(R"(
DIALOG 2335 "   自定义元件" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "确定" 129 139 50 14
  2    PUSHBUTTON    "关闭" 183 139 50 14
END

DIALOG 2346 "   自定义元件编辑器" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "确定" 129 139 50 14
  2    PUSHBUTTON    "关闭" 183 139 50 14
END
)", __FILE__);

}  // namespace
