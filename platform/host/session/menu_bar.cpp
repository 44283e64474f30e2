/*
 * Keeps the menu bar as one flat list of items and a separate list of actions, joined by action
 * id. An action has to be registered before a push button can name it, and a menu before anything
 * can be put in it. AddMenu and AddPushButton only fill in an item; Insert then checks it, has
 * Resolve fetch its texts, and places it among its siblings. Reset empties both lists and puts
 * back the host's own top menus.
 */
#include "host/session/menu_bar.h"

#include <algorithm>

#include "host/model/status.h"
#include "win32/file_system.h"

namespace host {

namespace {
const char* const kHostMenus[] = {"File", "Edit", "View", "Insert", "Analysis", "Info",
                                  "Applications", "Tools", "Windows", "Help"};
}

// The path is held by reference, so Resolve uses the caller's string as it stands at each call,
// and that string must outlive the menu bar.
MenuBar::MenuBar(MessageArea& messages, const std::string& text_path) : messages_(messages), text_path_(text_path) {
  Reset();
}

void MenuBar::Reset() {
  items_.clear();
  actions_.clear();
  // Ids start over, so an id handed out before a reset may later belong to another action.
  next_action_id_ = 1;
  for (const char* name : kHostMenus) {
    MenuItem item;
    item.is_menu = true;
    item.host_own = true;
    // The host's own menus carry their names as labels and never go through Resolve.
    item.name = item.label_key = item.label = name;
    items_.push_back(item);
  }
}

int MenuBar::Resolve(MenuItem* item) {
  const MessageFile* file = messages_.File(text_path_, item->message_file);
  if (!file) return kMsgNotFound;
  const MessageEntry* label = file->Find(item->label_key);
  if (!label) return kMsgNotFound;
  item->label = label->Shown();
  // Only push buttons need a help line; a menu is accepted with its label alone.
  if (!item->is_menu) {
    const MessageEntry* help = file->Find(item->help_key);
    if (!help) return kMsgNotFound;
    item->help = help->Shown();
  }
  return kOk;
}

// Every check runs before items_ is touched, so a refused item leaves the menu bar as it was.
int MenuBar::Insert(MenuItem item, const std::string& neighbour, bool add_after) {
  if (item.name.empty() || item.label_key.empty()) return kBadInputs;
  if (!item.parent.empty()) {
    const MenuItem* parent = nullptr;
    for (const auto& existing : items_)
      if (existing.is_menu && existing.name == item.parent) parent = &existing;
    if (!parent) return kNotFound;
  }
  // A name has to be unique only under its own parent.
  if (FindItem(item.parent, item.name)) return kFound;
  if (int status = Resolve(&item); status != kOk) return status;

  // Children of one parent stand in items_ in menu order; a new item goes beside its
  // neighbour, or first or last among its siblings.
  std::vector<size_t> siblings;
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].parent == item.parent) siblings.push_back(i);
  // The end of the list serves when the parent has no children yet: with only the ten host menus,
  // the first child of "File" goes to index 10.
  size_t position = items_.size();
  if (!neighbour.empty()) {
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](size_t i) { return items_[i].name == neighbour; });
    if (it == siblings.end()) return kNotFound;
    // Positions are indexes into the whole list: before "Help" at index 9 gives 9, after it gives
    // 10.
    position = add_after ? *it + 1 : *it;
  } else if (!add_after && !siblings.empty()) {
    position = siblings.front();
  } else if (!siblings.empty()) {
    position = siblings.back() + 1;
  }
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(position), std::move(item));
  return kOk;
}

int MenuBar::AddMenu(const std::string& parent, const std::string& name, const std::string& label_key,
                     const std::string& neighbour, bool add_after, const std::string& message_file) {
  MenuItem item;
  item.is_menu = true;
  item.parent = parent;
  item.name = name;
  item.label_key = label_key;
  item.message_file = message_file;
  return Insert(std::move(item), neighbour, add_after);
}

int MenuBar::AddAction(const std::string& name, std::function<int()> run, int priority, std::function<int()> access,
                       bool non_active_window, bool accessory_window, int* id) {
  if (name.empty() || !run || !id) return kBadInputs;
  if (FindActionByName(name)) return kFound;
  MenuAction action;
  // Ids count from 1, so the default action_id of 0 matches no action.
  action.id = next_action_id_++;
  action.name = name;
  action.run = std::move(run);
  action.access = std::move(access);
  action.priority = priority;
  action.non_active_window = non_active_window;
  action.accessory_window = accessory_window;
  actions_.push_back(std::move(action));
  *id = actions_.back().id;
  return kOk;
}

int MenuBar::AddPushButton(const std::string& parent, const std::string& name, const std::string& label_key,
                           const std::string& help_key, const std::string& neighbour, bool add_after, int action_id,
                           const std::string& message_file) {
  if (!FindAction(action_id)) return kBadInputs;
  if (parent.empty()) return kBadInputs;  // push buttons stand in a menu
  MenuItem item;
  item.parent = parent;
  item.name = name;
  item.label_key = label_key;
  item.help_key = help_key;
  item.message_file = message_file;
  item.action_id = action_id;
  return Insert(std::move(item), neighbour, add_after);
}

int MenuBar::SetIcon(int action_id, const std::string& icon_path) {
  MenuAction* action = FindAction(action_id);
  if (!action || icon_path.empty()) return kBadInputs;
  // Checked before the icon is set, so a missing file leaves an earlier icon in place.
  if (!win32::FileExists(icon_path)) return kNotFound;
  action->icon = icon_path;
  return kOk;
}

// The pointers lead into items_; adding an item or a reset can invalidate them.
std::vector<const MenuItem*> MenuBar::Children(const std::string& parent) const {
  std::vector<const MenuItem*> children;
  for (const auto& item : items_)
    if (item.parent == parent) children.push_back(&item);
  return children;
}

const MenuItem* MenuBar::FindItem(const std::string& parent, const std::string& name) const {
  for (const auto& item : items_)
    if (item.parent == parent && item.name == name) return &item;
  return nullptr;
}

// The pointer leads into actions_ and may dangle after the next AddAction or Reset.
MenuAction* MenuBar::FindAction(int id) {
  for (auto& action : actions_)
    if (action.id == id) return &action;
  return nullptr;
}

MenuAction* MenuBar::FindActionByName(const std::string& name) {
  for (auto& action : actions_)
    if (action.name == name) return &action;
  return nullptr;
}

// An action's own name wins over a button's; among buttons of the same name, the first in items_
// decides.
MenuAction* MenuBar::FindCommand(const std::string& action_or_button) {
  if (MenuAction* action = FindActionByName(action_or_button)) return action;
  for (const auto& item : items_)
    if (!item.is_menu && item.name == action_or_button) return FindAction(item.action_id);
  return nullptr;
}

}  // namespace host
