// Dialog templates of bill of materials, drawings and tool box.
#include "mfc/mfc.h"

namespace {

const mfc::TemplateRegistrar kTemplates(R"(
DIALOG 2230 "   材料清单" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "关闭" 183 139 50 14
END

DIALOG 2231 "   材料清单参数" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "确定" 129 139 50 14
  2    PUSHBUTTON    "取消" 183 139 50 14
END

DIALOG 2227 "   零件BOM参数设置" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "应用" 129 139 50 14
  2    PUSHBUTTON    "关闭" 183 139 50 14
END

DIALOG 2078 "   编辑数据文件" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "关闭" 183 139 50 14
END

DIALOG 2301 "   创建工程图" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "确定" 129 139 50 14
  2    PUSHBUTTON    "取消" 183 139 50 14
END

DIALOG 2302 "   零件分类" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "确定" 129 139 50 14
  2    PUSHBUTTON    "关闭" 183 139 50 14
END

DIALOG 2320 "   面组复制" 0 0 240 160
FONT 9 "宋体"
BEGIN
  1    DEFPUSHBUTTON "确定" 129 139 50 14
  2    PUSHBUTTON    "关闭" 183 139 50 14
END
)", __FILE__);

}  // namespace
