// The host's menu bar as far as an add-in extends it: menus and submenus, push buttons,
// the command actions behind them with their access functions, and command icons. Items
// keep their registration order; labels and help lines are resolved through the item's
// message file when the item is added, and an item whose key the file lacks is refused.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/session/message_area.h"

namespace host {

// Access states an access function answers.
enum class AccessState { Remove = 0, Unavailable = 1, Invisible = 2, Available = 3 };

struct MenuAction {
  int id = 0;
  std::string name;
  std::function<int()> run;
  std::function<int()> access;  // returns an AccessState value
  int priority = 0;
  bool non_active_window = false;
  bool accessory_window = false;
  std::string icon;  // system path of the icon file, once set
};

struct MenuItem {
  bool is_menu = false;
  bool host_own = false;        // one of the host's own top menus
  std::string name;
  std::string parent;           // "" for a top menu
  std::string label_key;
  std::string help_key;
  std::string label;            // resolved through the message file
  std::string help;
  std::string message_file;
  int action_id = 0;            // push buttons only
};

class MenuBar {
 public:
  // Labels and help lines are read from the message files of the installation folder
  // (`text_path`, as the host reports it) through the message area that reads them.
  MenuBar(MessageArea& messages, const std::string& text_path);
  void Reset();  // the host's own menus only

  // Each returns a host status: kFound for a name in use, kNotFound for an unknown parent
  // or neighbour, kMsgNotFound for a key the message file lacks, kBadInputs for bad text.
  int AddMenu(const std::string& parent, const std::string& name, const std::string& label_key,
              const std::string& neighbour, bool add_after, const std::string& message_file);
  int AddAction(const std::string& name, std::function<int()> run, int priority, std::function<int()> access,
                bool non_active_window, bool accessory_window, int* id);
  int AddPushButton(const std::string& parent, const std::string& name, const std::string& label_key,
                    const std::string& help_key, const std::string& neighbour, bool add_after, int action_id,
                    const std::string& message_file);
  int SetIcon(int action_id, const std::string& icon_path);

  const std::vector<MenuItem>& Items() const { return items_; }  // in menu order
  std::vector<const MenuItem*> Children(const std::string& parent) const;
  const MenuItem* FindItem(const std::string& parent, const std::string& name) const;
  MenuAction* FindAction(int id);
  MenuAction* FindActionByName(const std::string& name);
  // A command as a designer or a script names it: its action name, or the name of the
  // push button that runs it.
  MenuAction* FindCommand(const std::string& action_or_button);
  const std::vector<MenuAction>& Actions() const { return actions_; }

 private:
  int Insert(MenuItem item, const std::string& neighbour, bool add_after);
  int Resolve(MenuItem* item);

  MessageArea& messages_;
  const std::string& text_path_;
  std::vector<MenuItem> items_;
  std::vector<MenuAction> actions_;
  int next_action_id_ = 1;
};

}  // namespace host
