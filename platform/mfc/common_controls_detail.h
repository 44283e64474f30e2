// What the common controls (list view, tree view, tab control) share, and the scripted
// designer's verbs on them. Internal to the headless UI.
#pragma once

#include <string>
#include <vector>

#include "mfc/common_controls.h"
#include "mfc/geometry.h"

class CWnd;

namespace mfc::detail {

// The width of a text in the controls' fixed layout: 6 pixels per byte of the original
// code page (GBK), so 12 for a Chinese character.
int TextWidth(const std::string& text);

// The control's style (0 for a window that is not there), and its mark to be painted again.
DWORD StyleOf(HWND control);
void Invalidate(HWND control);

// An item's text as a list view or a tree view takes it in: a text callback
// (LPSTR_TEXTCALLBACK), which the controls here do not support, is recorded as a fault of
// the control ("list view", "tree view") and taken as "".
std::string ItemTextIn(LPCSTR text, const char* control);

// The whole text of a list view item's column (0: the item's own) and of a tree view item,
// however long, read through the control's messages (so a subclass sees them); "" for an
// item that is not there.
std::string ListViewItemText(HWND list, int index, int column);
std::string TreeViewItemText(HWND tree, HTREEITEM item);

// Sends WM_NOTIFY from a child control to its parent, with the header's hwndFrom, idFrom
// and code filled in; the parent's answer. 0 when the control is not a child window.
LRESULT SendNotify(HWND control, UINT code, NMHDR* header);

// The image size of a list that is still there; 0 by 0 otherwise, so a control that shows
// a destroyed list shows no pictures.
CSize ImageListSize(HIMAGELIST list);

void RegisterListViewClass();
void RegisterTreeViewClass();
void RegisterTabControlClass();
LRESULT ListViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT TreeViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT TabControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
CWnd* NewListCtrlWrapper();
CWnd* NewTreeCtrlWrapper();
CWnd* NewTabCtrlWrapper();

// Expands or collapses a tree item as a click on its button does: TVN_ITEMEXPANDING and
// TVN_ITEMEXPANDED every time, not only the first time as TVM_EXPAND does. False when the
// item is not there, has no children or a handler refused.
bool ExpandTreeItemAsDesigner(HWND tree, HTREEITEM item, UINT code);

// A mouse click (or double click) of the designer at a point of a control's client area:
// the pointer moves there, then WM_LBUTTONDOWN and WM_LBUTTONUP (then WM_LBUTTONDBLCLK and
// WM_LBUTTONUP), through the control's procedure (or the window holding the capture, as
// SendMouse has it), so that a subclass sees them first.
void ClickAt(HWND control, POINT point, bool double_click);

// Reading the controls as the designer sees them (the items' texts are read by
// ListViewItemText and TreeViewItemText): a list view's columns and their titles ("" past
// the last), and the children of a tree item (the top items for null) as the tree holds
// them now.
int ListViewColumnCount(HWND list);
std::string ListViewColumnTitle(HWND list, int column);
std::vector<HTREEITEM> TreeChildren(HWND tree, HTREEITEM parent);

// The designer's verbs on the common controls; designer.cpp dispatches to them. Each one
// returns "" when it was carried out, else the reason it was not (nothing else happened
// then). name names the control in those reasons, as "list view 3115 of dialog 2334".
//   list view: the item whose first column has the text, or #n
//   tab control: the tab with the text, or #n
//   tree view: a path of item texts from a root item, joined by "/" (each step may also
//     be #n, the n-th child); an item whose text holds "/" matches that many steps
std::string DesignerSelectInListView(HWND list, const std::string& item, bool double_click, const std::string& name);
std::string DesignerSelectTab(HWND tab, const std::string& item, const std::string& name);
std::string DesignerSelectInTree(HWND tree, const std::string& path, bool double_click, const std::string& name);
std::string DesignerExpandInTree(HWND tree, const std::string& path, const std::string& name);
// row: as an item of DesignerSelectInListView; column: its header text, #n or n.
std::string DesignerClickListViewCell(HWND list, const std::string& row, const std::string& column,
                                      const std::string& name);

}  // namespace mfc::detail
