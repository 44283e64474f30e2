// Dialog templates of slider design.
#include "mfc/mfc.h"

namespace {

const mfc::TemplateRegistrar kTemplates(R"(
DIALOG 2221 "   平衡板定义" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "确定" 129 139 50 14
  2    PUSHBUTTON    "关闭" 183 139 50 14
END

DIALOG 2237 "   普通滑块(行位)定义" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "确定" 129 139 50 14
  2    PUSHBUTTON    "关闭" 183 139 50 14
END

DIALOG 2275 "   添加耐磨板" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "确定" 129 139 50 14
  2    PUSHBUTTON    "关闭" 183 139 50 14
END

DIALOG 2277 "   耐磨板重定义" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "确定" 129 139 50 14
  2    PUSHBUTTON    "关闭" 183 139 50 14
END

DIALOG 2279 "   添加调整板" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "确定" 129 139 50 14
  2    PUSHBUTTON    "关闭" 183 139 50 14
END

DIALOG 2281 "   中心导轨" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "确定" 129 139 50 14
  2    PUSHBUTTON    "关闭" 183 139 50 14
END
)", __FILE__);

}  // namespace
