// Dialog templates of ejection and lifters.
#include "mfc/mfc.h"

namespace {

const mfc::TemplateRegistrar kTemplates(R"(
DIALOG 2188 "   顶针定义" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "应用" 129 139 50 14
  2    PUSHBUTTON    "关闭" 183 139 50 14
END

DIALOG 2200 "   顶针重定义" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "应用" 129 139 50 14
  2    PUSHBUTTON    "关闭" 183 139 50 14
END

DIALOG 2283 "   A型斜顶定义" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "确定" 129 139 50 14
  2    PUSHBUTTON    "关闭" 183 139 50 14
END

DIALOG 2290 "   B型斜顶定义" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "确定" 129 139 50 14
  2    PUSHBUTTON    "关闭" 183 139 50 14
END

DIALOG 2293 "   VectorForm_SS Lifter" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "确定" 129 139 50 14
  2    PUSHBUTTON    "取消" 183 139 50 14
END

DIALOG 2292 "   VectorForm_JS Lifter" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "确定" 129 139 50 14
  2    PUSHBUTTON    "取消" 183 139 50 14
END

DIALOG 2295 "   VectorForm_US Lifter" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "确定" 129 139 50 14
  2    PUSHBUTTON    "取消" 183 139 50 14
END
)", __FILE__);

}  // namespace
