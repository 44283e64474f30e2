// Dialog templates of the project, about and help dialogs.
#include "mfc/mfc.h"

namespace {

const mfc::TemplateRegistrar kTemplates(R"(
DIALOG 2332 "   项目定义" 0 0 240 160
FONT 11 "宋体"
BEGIN
  1    DEFPUSHBUTTON "确定" 129 139 50 14
  2    PUSHBUTTON    "取消" 183 139 50 14
END

DIALOG 2233 "" 0 0 240 160
FONT 12 "宋体"
BEGIN
  1    DEFPUSHBUTTON "关闭" 183 139 50 14
END

DIALOG 2235 "   操作规程" 0 0 240 160
FONT 11 "宋体"
BEGIN
  1    DEFPUSHBUTTON "关  闭" 183 139 50 14
END
)", __FILE__);

}  // namespace
