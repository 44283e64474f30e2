// The designer sees short texts in the host's message area, and gets the host's window
// back after a dialog or a pick.
#pragma once

#include "mfc/mfc.h"
#include "toolkit/toolkit.h"

// The host's buffer for a message-area text holds this many characters; a longer text is
// cut there rather than written past it.
constexpr int kMessageAreaChars = 41;

// Texts several commands show.
extern const char* const kNoModelFileMessage;       // "没找到相关的3D文件": a model or template is missing
extern const char* const kImproperArgumentMessage;  // "遇到不适当的参数。": a catalogue value does not fit

ProError ShowMessage(const char* text);
ProError ShowMessageStr(const CString& text);
ProError ActivateCurrentWindow();
ProError RefreshCurrentWindow();
// Repaints the current window (the base window when none is current).
ProError RepaintCurrentWindow();
// Opens the model (a part or an assembly, as `type` says) in a window of its own, shows it
// there and makes that window the current and active one. The host's status of the first
// step that failed (the model then stays in the window it was in).
ProError OpenInOwnWindow(ProMdl model, ProType type);
