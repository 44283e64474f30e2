// Dialog templates of cooling and screws.
#include "mfc/mfc.h"

namespace {

// Passes three dialog templates as one text to the registrar when this object is constructed; each
// holds just a default button, id 1, and a closing button, id 2.
const mfc::TemplateRegistrar kTemplates(R"(
DIALOG 2201 "   水线定义" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "应用" 129 139 50 14
  2    PUSHBUTTON    "关闭" 183 139 50 14
END

DIALOG 2215 "" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "应用" 129 139 50 14
  2    PUSHBUTTON    "关闭" 183 139 50 14
END

DIALOG 2217 "   螺钉定义" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "确定" 129 139 50 14
  2    PUSHBUTTON    "关闭" 183 139 50 14
END
)", __FILE__);

}  // namespace
