// Dialog templates of the mold-base definition.
#include "mfc/mfc.h"

namespace {

const mfc::TemplateRegistrar kTemplates(R"(
DIALOG 2003 "   模架定义" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "确定" 129 139 50 14
  2    PUSHBUTTON    "取消" 183 139 50 14
END
)", __FILE__);

}  // namespace
