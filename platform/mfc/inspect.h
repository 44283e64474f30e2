// What a dialog holds, written out as text: the command-line host's `controls` and `list`
// steps print it, and the scripted designer's errors name from it what does exist. Reading
// sends the controls no input and changes nothing: a tree that fills itself when an item
// is expanded shows what it holds now.
#pragma once

#include <string>
#include <vector>

#include "mfc/handles.h"

namespace mfc {

// The kind of a control as the listing names it: "edit", "push button", "default button",
// "check box", "radio button", "group box", "label", "picture", "list box", "combo box",
// "drop-down list", "list view", "tree view", "tab control", "page" (a dialog inside the
// dialog), else the window class.
std::string ControlKind(HWND control);

// "dialog 2332 "项目定义"": the dialog's id and caption.
std::string DescribeDialog(HWND dialog);

// The control with this id, as the designer's steps find it: a child of the dialog, else
// one inside its pages (the visible one first); null when there is none.
HWND FindDialogControl(HWND dialog, int id);

// The dialog's controls, one line each in tab order: id, kind, text, and its state where it
// is not the usual one (disabled, hidden, read-only, checked, default); below a list box,
// combo box, list view, tree view or tab control its items (a list view's first column), one
// line each with #N; a page (a dialog inside it) with its controls below it, indented.
std::vector<std::string> DescribeControls(HWND dialog);

// Every item of a list box, combo box, tree view or tab control, and every row of a list
// view with all its columns (after a line of the column titles), one line each. False with
// the reason for a control of another kind.
bool DescribeItems(HWND control, std::vector<std::string>* lines, std::string* error);

namespace detail {

// The text of item `index` of a list box (or of a combo box's list); "" when there is none.
std::string ListItemText(HWND control, bool combo, int index);

// The texts the designer names items of the control by: a list box's or combo box's items,
// a list view's first column, the tabs of a tab control, the children of `parent` in a
// tree view (its top items for null).
std::vector<std::string> ItemNames(HWND control, void* parent = nullptr);

// What to add to "has no item X": the items there are when they are few, else the nearest
// ones, and where to see them all (`listing`, a step of the host).
std::string ItemsHint(const std::string& wanted, const std::vector<std::string>& items, const std::string& listing);

// What to add to "has no control N": the controls there are when they are few, else the
// ones with the nearest ids.
std::string ControlsHint(HWND dialog, int wanted);

}  // namespace detail
}  // namespace mfc
