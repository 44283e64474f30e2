// Dialog templates as data: the text format of RESOURCE_FORMAT.md, its parser, and the
// registry that CDialog looks templates up in by IDD.
//
// The add-in registers its templates at static-initialisation time, from its own sources:
//
//   static const mfc::TemplateRegistrar kProjectDialog(R"(
//   DIALOG 2332 "   项目定义" 0 0 240 160
//   BEGIN
//     -1   LTEXT      "项目名称:" 7 9 40 8
//     2000 EDITTEXT   ""          50 7 120 12 ES_AUTOHSCROLL
//     1    DEFPUSHBUTTON "确定"   60 140 50 14
//   END
//   )", __FILE__);
//
// Parse errors and duplicate dialog ids are kept in TemplateErrors(), which a test asserts
// empty; a registrar removes its templates again when it is destroyed (the module that
// holds it is unloaded).
#pragma once

#include <string>
#include <vector>

#include "win32/types.h"

namespace mfc {

// Dialog units to pixels: x * 6 / 4 and y * 13 / 8, rounded (the base units of an 8-point
// dialog font, fixed whatever font the template names).
constexpr int kDialogBaseUnitX = 6;
constexpr int kDialogBaseUnitY = 13;

struct ControlTemplate {
  int id = -1;
  std::string kind;        // as written: LTEXT, EDITTEXT ... or a window class name
  std::string class_name;  // the window class it creates
  std::string text;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  DWORD style = 0;
  DWORD ex_style = 0;
  int line = 0;
};

// An initial item of a list or combo box (ITEM lines), added when the dialog initialises.
struct ControlItem {
  int id = 0;
  std::string text;
  int line = 0;
};

struct DialogTemplate {
  int id = 0;
  std::string caption;
  std::string font_face = "MS Shell Dlg";
  int font_size = 8;
  DWORD style = 0;
  DWORD ex_style = 0;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units; cx, cy: the client area
  std::vector<ControlTemplate> controls;
  std::vector<ControlItem> items;
  std::string source;  // where the text came from (a file name), for messages
  int line = 0;
};

// Parses every DIALOG of the text. Errors ("source:line: message") are appended to
// errors; a dialog with an error is left out of the result.
std::vector<DialogTemplate> ParseDialogTemplates(const std::string& text, const std::string& source,
                                                 std::vector<std::string>* errors);

// The registry. Registering parses the text; errors and duplicate ids go to
// TemplateErrors() (the first template of an id stays). Returns the ids registered.
std::vector<int> RegisterDialogTemplates(const std::string& text, const std::string& source);
void UnregisterDialogTemplate(int id);
const DialogTemplate* FindDialogTemplate(int id);
const std::vector<std::string>& TemplateErrors();
void ClearTemplateErrors();

class TemplateRegistrar {
 public:
  explicit TemplateRegistrar(const char* text, const char* source = "");
  ~TemplateRegistrar();
  TemplateRegistrar(const TemplateRegistrar&) = delete;
  TemplateRegistrar& operator=(const TemplateRegistrar&) = delete;

 private:
  std::vector<int> ids_;
};

// A style word of the format. type_mask non-zero marks a word that selects the control's
// type within that mask (BS_AUTOCHECKBOX, CBS_DROPDOWNLIST, SS_RIGHT ...): it replaces the
// type the kind gave instead of adding bits to it.
struct StyleName {
  DWORD value = 0;
  bool extended = false;
  DWORD type_mask = 0;
};
const StyleName* FindStyleName(const std::string& name);

}  // namespace mfc
