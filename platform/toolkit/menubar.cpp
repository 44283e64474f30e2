/*
 * Checks the pointers a call must have, narrows the message file's name and passes the request to
 * the session's menu bar, whose status goes back to the caller. Actions come first: the id that
 * ProCmdActionAdd gives out is what push buttons and icons are attached to.
 */
#include "toolkit/menubar.h"

#include <memory>

#include "toolkit/handles.h"

namespace {

host::MenuBar& Bar() { return host::TheSession().menu_bar(); }
// A neighbour may be null, and a std::string must not be built from a null pointer.
std::string Text(const char* text) { return text ? text : ""; }

}  // namespace

ProError ProMenubarMenuAdd(const char* menu_name, const char* label_key, const char* neighbour,
                           ProBoolean add_after, const wchar_t* message_file) {
  if (!menu_name || !label_key || !message_file) return PRO_TK_BAD_INPUTS;
  return Bar().AddMenu("", menu_name, label_key, Text(neighbour), add_after != PRO_B_FALSE,
                       toolkit::Narrow(message_file));
}

ProError ProMenubarmenuMenuAdd(const char* parent_menu, const char* menu_name, const char* label_key,
                               const char* neighbour, ProBoolean add_after, const wchar_t* message_file) {
  // A submenu needs a parent, so an empty parent name is refused like a null one.
  if (!parent_menu || !*parent_menu || !menu_name || !label_key || !message_file) return PRO_TK_BAD_INPUTS;
  return Bar().AddMenu(parent_menu, menu_name, label_key, Text(neighbour), add_after != PRO_B_FALSE,
                       toolkit::Narrow(message_file));
}

ProError ProCmdActionAdd(const char* action_name, uiCmdCmdActFn action, uiCmdPriority priority,
                         uiCmdAccessFn access, ProBoolean non_active_window, ProBoolean accessory_window,
                         uiCmdCmdId* command_id) {
  if (!action_name || !action || !command_id) return PRO_TK_BAD_INPUTS;
  // The command learns its own id, which the host hands back to it when it runs.
  auto id = std::make_shared<int>(0);
  std::function<int()> access_fn;
  // The access function is optional; without one the std::function stays empty. When called, it
  // gets mode 0.
  if (access) access_fn = [access]() { return static_cast<int>(access(0)); };
  // The lambda shares ownership of the id, so the number outlives this call for as long as the
  // action is kept. Capturing the int by value would freeze it at 0, because AddAction fills it in
  // through id.get() only afterwards.
  int status = Bar().AddAction(
      action_name, [action, id]() { return action(*id, nullptr, nullptr); }, priority, access_fn,
      non_active_window != PRO_B_FALSE, accessory_window != PRO_B_FALSE, id.get());
  // A failed add leaves the caller's id untouched.
  if (status == PRO_TK_NO_ERROR) *command_id = *id;
  return status;
}

ProError ProMenubarmenuPushbuttonAdd(const char* parent_menu, const char* button_name, const char* label_key,
                                     const char* help_key, const char* neighbour, ProBoolean add_after,
                                     uiCmdCmdId command_id, const wchar_t* message_file) {
  if (!parent_menu || !button_name || !label_key || !help_key || !message_file) return PRO_TK_BAD_INPUTS;
  return Bar().AddPushButton(parent_menu, button_name, label_key, help_key, Text(neighbour),
                             add_after != PRO_B_FALSE, command_id, toolkit::Narrow(message_file));
}

ProError ProCmdIconSet(uiCmdCmdId command_id, const char* icon_file) {
  if (!icon_file) return PRO_TK_BAD_INPUTS;
  return Bar().SetIcon(command_id, icon_file);
}
