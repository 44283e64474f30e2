/*
 * Shows texts in the host's message area and wraps the host's window calls. The activate, refresh
 * and repaint calls share one lookup of the window to act on, and OpenInOwnWindow moves a model
 * into a new window.
 */
#include "common/messages.h"

#include "common/wide_text.h"

const char* const kNoModelFileMessage = "没找到相关的3D文件";
const char* const kImproperArgumentMessage = "遇到不适当的参数。";

ProError ShowMessage(const char* text) {
  wchar_t line[kMessageAreaChars + 1];
  ToWideBuffer(text ? text : "", line, kMessageAreaChars + 1);
  return ProMessageDisplay(L"msg.txt", "USER %0s", line);
}

ProError ShowMessageStr(const CString& text) { return ShowMessage(text); }

namespace {
int CurrentWindowOrBase() {
  int window = 0;
  // Resetting to 0 after a failed query falls back to the base window, whatever the call left in
  // the variable.
  if (ProWindowCurrentGet(&window) != PRO_TK_NO_ERROR) window = 0;
  return window;
}
}  // namespace

ProError ActivateCurrentWindow() { return ProWindowActivate(CurrentWindowOrBase()); }

ProError RefreshCurrentWindow() { return ProWindowRefresh(CurrentWindowOrBase()); }

ProError RepaintCurrentWindow() { return ProWindowRepaint(CurrentWindowOrBase()); }

ProError OpenInOwnWindow(ProMdl model, ProType type) {
  ProName name;
  int window = -1;
  if (ProError status = ProMdlNameGet(model, name); status != PRO_TK_NO_ERROR) return status;
  if (ProError status = ProObjectwindowCreate(name, type, &window); status != PRO_TK_NO_ERROR) return status;
  ProMdlDisplay(model);
  ProWindowCurrentSet(window);
  return ProWindowActivate(window);
}
