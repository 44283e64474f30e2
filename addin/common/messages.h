// The designer sees short texts in the host's message area, and gets the host's window
// back after a dialog or a pick.
#pragma once

#include "mfc/mfc.h"
#include "toolkit/toolkit.h"

// The host's buffer for a message-area text holds this many characters; a longer text is
// cut there rather than written past it.
constexpr int kMessageAreaChars = 41;

ProError ShowMessage(const char* text);
ProError ShowMessageStr(const CString& text);
ProError ActivateCurrentWindow();
ProError RefreshCurrentWindow();
