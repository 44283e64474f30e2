// Running a dialog of the add-in with the scripted designer, and looking into it while it is
// open: a "probe" step runs a test's function on the dialog at that point of the script.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "mfc/designer.h"
#include "mfc/mfc.h"
#include "support/session_fixture.h"

namespace dialog_test {

// The fixture on any session fixture (Base: testing_support::SessionTest or one derived from it).
template <class Base>
class DialogTestOn : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    mfc::SetDialogVerb("probe", [this](HWND dialog, const host::Step& step, std::string*) {
      probes_.at(static_cast<size_t>(std::stoi(step.Arg(0))))(dialog);
      ++probes_run_;
      return true;
    });
  }
  void TearDown() override {
    mfc::SetDialogVerb("probe", nullptr);
    EXPECT_FALSE(host::TheScript().Failed()) << host::TheScript().Error();
    Base::TearDown();
  }

  void Step(const std::string& verb, std::vector<std::string> args = {}) {
    this->Designer(host::StepKind::Dialog, verb, std::move(args));
  }
  // The designer's steps on a control of the open dialog.
  void Set(int id, const std::string& text) { Step("set", {std::to_string(id), text}); }
  void Click(int id) { Step("click", {std::to_string(id)}); }
  void Check(int id, bool on = true) { Step("check", {std::to_string(id), on ? "on" : "off"}); }
  void Select(int id, const std::string& item) { Step("select", {std::to_string(id), item}); }
  // Looks into the dialog when the script comes to this point.
  void Probe(std::function<void(HWND dialog)> look) {
    probes_.push_back(std::move(look));
    Step("probe", {std::to_string(probes_.size() - 1)});
  }
  // Keeps a look for a "probe N" step pushed later (by a probe that learns where to click);
  // its number N.
  size_t AddProbe(std::function<void(HWND dialog)> look) {
    probes_.push_back(std::move(look));
    return probes_.size() - 1;
  }
  int ProbesRun() const { return probes_run_; }

  // A control of the dialog, also one inside a page or another control.
  static HWND Control(HWND dialog, int id) {
    std::vector<HWND> queue{dialog};
    for (size_t i = 0; i < queue.size(); ++i)
      for (HWND c = ::GetWindow(queue[i], GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
        if (::GetDlgCtrlID(c) == id) return c;
        queue.push_back(c);
      }
    return nullptr;
  }
  static std::string Text(HWND dialog, int id) {
    CString text;
    if (CWnd* control = CWnd::FromHandle(Control(dialog, id))) control->GetWindowText(text);
    return text.str();
  }
  static bool Visible(HWND dialog, int id) { return ::IsWindowVisible(Control(dialog, id)) != FALSE; }
  static bool Checked(HWND dialog, int id) {
    return ::SendMessage(Control(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }
  static std::vector<std::string> ListItems(HWND dialog, int id) {
    std::vector<std::string> items;
    HWND list = Control(dialog, id);
    const int count = static_cast<int>(::SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      CString text;
      static_cast<CListBox*>(CWnd::FromHandle(list))->GetText(i, text);
      items.push_back(text.str());
    }
    return items;
  }

  // Queues one pick written as a session script writes it ("point PNT0 12/5").
  void Pick(const std::string& words) {
    std::vector<std::string> args;
    size_t start = 0;
    while (true) {
      size_t blank = words.find(' ', start);
      args.push_back(words.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
      if (blank == std::string::npos) break;
      start = blank + 1;
    }
    this->Designer(host::StepKind::Pick, "pick", args);
  }
  void Answer(const char* answer = "ok") { this->Designer(host::StepKind::Answer, answer); }
  // Carries out the queued steps on the open dialogs, as the command-line host does between
  // commands. Picks and answers are taken by whoever asks for them on the way.
  void Work() {
    while (auto step = host::TheScript().TakeIf(host::StepKind::Dialog)) mfc::PerformDialogStep(*step);
    mfc::PumpMessages();
  }
  static std::vector<std::string> ComboItems(HWND dialog, int id) {
    std::vector<std::string> items;
    auto* combo = static_cast<CComboBox*>(CWnd::FromHandle(Control(dialog, id)));
    for (int i = 0; i < combo->GetCount(); ++i) {
      CString text;
      combo->GetLBText(i, text);
      items.push_back(text.str());
    }
    return items;
  }
  std::vector<std::string> Messages() { return this->session().messages().Texts(); }
  bool HasMessage(const std::string& text) {
    for (const auto& m : Messages())
      if (m == text) return true;
    return false;
  }
  // The texts of the message boxes shown (without their captions and buttons).
  std::vector<std::string> Boxes() {
    std::vector<std::string> texts;
    for (const auto& entry : MessageBoxes()) {
      const size_t end = entry.rfind("\" [");
      const size_t start = end == std::string::npos ? end : entry.rfind('"', end - 1);
      texts.push_back(start == std::string::npos ? entry : entry.substr(start + 1, end - start - 1));
    }
    return texts;
  }

  std::vector<std::string> MessageBoxes() { return this->session().journal().TextsOf(host::JournalKind::MessageBox); }
  std::vector<std::string> DialogEvents() { return this->session().journal().TextsOf(host::JournalKind::Dialog); }
  static bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

 private:
  std::vector<std::function<void(HWND)>> probes_;
  int probes_run_ = 0;
};

class DialogTest : public DialogTestOn<testing_support::SessionTest> {};

}  // namespace dialog_test
