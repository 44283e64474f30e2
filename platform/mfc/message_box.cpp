/*
 * Shows no window: a message box call becomes a journal entry and a button code, with the press
 * taken from the script. The three global functions differ only in how they pass the caption and
 * all end in ShowMessageBox. That derives the button list from the type, starts from the default
 * button, lets an Answer step override it, then writes the entry and returns the matching ID code.
 */
#include "mfc/message_box.h"

#include <vector>

#include "designer/designer.h"
#include "mfc/dialog_window.h"
#include "win32/encoding.h"

namespace mfc {
namespace {

struct Button {
  const char* name;  // as journalled
  const char* verb;  // as the script answers
  int result;
};

const Button kOk{"OK", "ok", IDOK}, kCancel{"Cancel", "cancel", IDCANCEL}, kAbort{"Abort", "abort", IDABORT},
    kRetry{"Retry", "retry", IDRETRY}, kIgnore{"Ignore", "ignore", IDIGNORE}, kYes{"Yes", "yes", IDYES},
    kNo{"No", "no", IDNO};

// The order is the order the buttons are journalled and counted for the default button. A type
// without a case of its own, MB_OK included, gets a single OK.
std::vector<Button> ButtonsOf(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {kOk, kCancel};
    case MB_ABORTRETRYIGNORE: return {kAbort, kRetry, kIgnore};
    case MB_YESNOCANCEL: return {kYes, kNo, kCancel};
    case MB_YESNO: return {kYes, kNo};
    case MB_RETRYCANCEL: return {kRetry, kCancel};
    default: return {kOk};
  }
}

}  // namespace

int ShowMessageBox(const std::string& text, const char* caption, UINT type) {
  const std::vector<Button> buttons = ButtonsOf(type);
  // The default button is stored from bit 8 up: MB_DEFBUTTON2 is 0x100, which gives index 1. An
  // index past the last button, such as 2 on a Yes/No box, falls back to the first.
  size_t chosen = (type & MB_DEFMASK) >> 8;
  if (chosen >= buttons.size()) chosen = 0;
  host::Script& script = host::TheScript();
  // The step is taken from the script here, so one Answer serves one box.
  if (auto step = script.TakeIf(host::StepKind::Answer)) {
    bool offered = false;
    for (size_t i = 0; i < buttons.size(); ++i)
      if (win32::EqualsNoCase(step->verb, buttons[i].verb)) {
        chosen = i;
        offered = true;
      }
    if (!offered) {
      std::string names;
      for (const auto& b : buttons) names += std::string(names.empty() ? "" : ", ") + b.verb;
      script.Fail(*step, "the message box " + detail::Quoted(text) + " has no button \"" + step->verb +
                             "\" (it offers " + names + ")");
      chosen = (type & MB_DEFMASK) >> 8;
      if (chosen >= buttons.size()) chosen = 0;
    }
  }
  std::string entry;
  if (caption && *caption) entry = detail::Quoted(caption) + ": ";
  entry += detail::Quoted(text) + " [";
  for (size_t i = 0; i < buttons.size(); ++i) entry += std::string(i ? " " : "") + buttons[i].name;
  entry += "] -> ";
  entry += buttons[chosen].name;
  host::TheJournal().Add(host::JournalKind::MessageBox, entry);
  return buttons[chosen].result;
}

}  // namespace mfc

// The null caption leaves the journal entry without a prefix.
int AfxMessageBox(LPCTSTR text, UINT type, UINT) { return mfc::ShowMessageBox(text ? text : "", nullptr, type); }

int MessageBoxA(HWND, LPCTSTR text, LPCTSTR caption, UINT type) {
  return mfc::ShowMessageBox(text ? text : "", caption, type);
}

int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type) { return MessageBoxA(owner, text, caption, type); }
