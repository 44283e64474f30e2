// Message boxes. Each one is journalled (host::JournalKind::MessageBox) as
//   "text" [OK Cancel] -> OK                (AfxMessageBox, or no caption given)
//   "caption": "text" [Yes No] -> No        (MessageBox with a caption)
// and answered by the scripted designer: an Answer step at the front of the queue ("ok",
// "cancel", "yes", "no", "abort", "retry", "ignore") presses that button; an answer the box
// does not offer is a script failure. Without an answer the default button is pressed
// (MB_DEFBUTTON1/2/3 among the box's buttons).
#pragma once

#include <string>

#include "mfc/handles.h"

int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
int MessageBoxA(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type);
int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type);

namespace mfc {
// caption null: none given.
int ShowMessageBox(const std::string& text, const char* caption, UINT type);
}  // namespace mfc
