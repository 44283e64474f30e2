// The Win32 functions of dialog items: look-up, texts and numbers, buttons, tab order.
#include <algorithm>
#include <string>
#include <vector>

#include "mfc/dialog_template.h"
#include "mfc/window_api.h"
#include "mfc/window_classes.h"
#include "mfc/window_manager.h"

using mfc::detail::Find;
using mfc::detail::Window;

// ---- dialog items ----

HWND GetDlgItem(HWND dialog, int id) {
  // Searches direct children only, in their stored order, so with duplicate ids the first one wins
  // and a control inside a nested page is not found.
  Window* w = Find(dialog);
  if (!w) return nullptr;
  for (HWND child : w->children)
    if (Window* c = Find(child); c && c->id == id) return child;
  return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
  Window* w = Find(hwnd);
  // A top-level window answers 0, as does an unknown handle.
  return w && w->IsChild() ? w->id : 0;
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND item = GetDlgItem(dialog, id);
  return item ? SendMessage(item, message, wParam, lParam) : 0;
}
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendDlgItemMessageA(dialog, id, message, wParam, lParam);
}

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
  HWND item = GetDlgItem(dialog, id);
  return item ? SetWindowTextA(item, text) : FALSE;
}
BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text) { return SetDlgItemTextA(dialog, id, text); }

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int maxCount) {
  HWND item = GetDlgItem(dialog, id);
  if (!item) {
    // Leaves the caller an empty string rather than stale buffer contents when the control does
    // not exist.
    if (buffer && maxCount > 0) buffer[0] = '\0';
    return 0;
  }
  return static_cast<UINT>(GetWindowTextA(item, buffer, maxCount));
}
UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int maxCount) {
  return GetDlgItemTextA(dialog, id, buffer, maxCount);
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
  // The same bits read two ways: 0xFFFFFFFF is written as "-1" when signed and as "4294967295"
  // when unsigned.
  const std::string text =
      isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(static_cast<unsigned>(value));
  return SetDlgItemTextA(dialog, id, text.c_str());
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
  // Starts as FALSE so that every early return reports failure; this flag is the only way to tell
  // a failed read from a control that holds 0.
  if (translated) *translated = FALSE;
  HWND item = GetDlgItem(dialog, id);
  if (!item) return 0;
  // One extra character leaves room for the terminator; the resize then cuts the string to what
  // was really copied.
  std::string text(static_cast<size_t>(GetWindowTextLengthA(item)) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(item, text.data(), static_cast<int>(text.size()))));
  size_t b = text.find_first_not_of(' '), e = text.find_last_not_of(' ');
  if (b == std::string::npos) return 0;
  text = text.substr(b, e - b + 1);
  bool negative = false;
  size_t i = 0;
  // A sign is accepted only in signed mode: unsigned "-5" fails at the digit test. A sign with
  // nothing after it fails too.
  if (isSigned && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    i = 1;
  }
  if (i >= text.size()) return 0;
  long long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    value = value * 10 + (text[i] - '0');
    // Stopping at 32 bits inside the loop keeps a long run of digits from overflowing the
    // accumulator.
    if (value > 0xFFFFFFFFLL) return 0;
  }
  if (negative) value = -value;
  // Signed values must fit an int: "-2147483648" passes, "2147483648" does not. A negative result
  // is returned as its unsigned bit pattern, so -5 comes back as 0xFFFFFFFB.
  if (isSigned && (value > 0x7FFFFFFFLL || value < -0x80000000LL)) return 0;
  if (translated) *translated = TRUE;
  return static_cast<UINT>(value);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND item = GetDlgItem(dialog, id);
  if (!item) return FALSE;
  SendMessage(item, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  HWND item = GetDlgItem(dialog, id);
  return item ? static_cast<UINT>(SendMessage(item, BM_GETCHECK, 0, 0)) : 0;
}

BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
  Window* w = Find(dialog);
  if (!w) return FALSE;
  // Works on a copy, since a control's handler may create or destroy siblings while the messages
  // go out.
  const std::vector<HWND> children = w->children;
  for (HWND child : children) {
    const int id = GetDlgCtrlID(child);
    // A checkId outside the range clears the whole range.
    if (id >= firstId && id <= lastId) SendMessage(child, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  return TRUE;
}

namespace {
bool IsTabStop(HWND hwnd) {
  // Hidden and disabled controls are passed over even when they have WS_TABSTOP.
  Window* w = Find(hwnd);
  return w && (w->style & WS_TABSTOP) && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED);
}
}  // namespace

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  Window* w = Find(dialog);
  if (!w || w->children.empty()) return nullptr;
  std::vector<HWND> order = w->children;
  // Reversing the order lets one forward search serve both directions.
  if (previous) std::reverse(order.begin(), order.end());
  auto start = std::find(order.begin(), order.end(), control);
  const size_t n = order.size();
  // The search begins just after the control and wraps, so the control itself is tried last: with
  // three children and the control at index 2, the order is 0, 1, 2. A null control, or one that
  // is not a direct child, starts it at the first entry.
  const size_t first = start == order.end() ? 0 : static_cast<size_t>(start - order.begin()) + 1;
  for (size_t k = 0; k < n; ++k) {
    HWND candidate = order[(first + k) % n];
    if (IsTabStop(candidate)) return candidate;
  }
  return nullptr;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  Window* w = Find(dialog);
  if (!w) return nullptr;
  const auto& kids = w->children;
  auto it = std::find(kids.begin(), kids.end(), control);
  if (it == kids.end()) return nullptr;
  // The group: from the control with WS_GROUP at or before this one, up to the next one.
  size_t begin = static_cast<size_t>(it - kids.begin());
  while (begin > 0 && !(Find(kids[begin])->style & WS_GROUP)) --begin;
  // Starts one past the control, so its own WS_GROUP does not close the group. The range is
  // half-open, and without a WS_GROUP at either end it runs to the end of the child list.
  size_t end = static_cast<size_t>(it - kids.begin()) + 1;
  while (end < kids.size() && !(Find(kids[end])->style & WS_GROUP)) ++end;
  const size_t size = end - begin, at = static_cast<size_t>(it - kids.begin()) - begin;
  for (size_t k = 1; k <= size; ++k) {
    // Adding size before subtracting keeps the unsigned value from going below zero: in a group of
    // three, previous from position 0 gives (0 + 3 - 1) % 3 = 2.
    const size_t index = previous ? (at + size - k) % size : (at + k) % size;
    HWND candidate = kids[begin + index];
    Window* c = Find(candidate);
    if ((c->style & WS_VISIBLE) && !(c->style & WS_DISABLED)) return candidate;
  }
  // Reached when no member is visible and enabled, the control itself included.
  return control;
}

BOOL MapDialogRect(HWND, LPRECT rect) {
  if (!rect) return FALSE;
  using mfc::detail::MulDiv;
  // Converts in place, with the same base units for whatever dialog is passed. Horizontal dialog
  // units are quarters of the base width and vertical ones eighths of the base height, so a left
  // of 4 becomes kDialogBaseUnitX and a top of 8 becomes kDialogBaseUnitY.
  rect->left = MulDiv(rect->left, mfc::kDialogBaseUnitX, 4);
  rect->right = MulDiv(rect->right, mfc::kDialogBaseUnitX, 4);
  rect->top = MulDiv(rect->top, mfc::kDialogBaseUnitY, 8);
  rect->bottom = MulDiv(rect->bottom, mfc::kDialogBaseUnitY, 8);
  return TRUE;
}
