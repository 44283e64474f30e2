// A fresh headless UI for each test: empty script and journal, no windows, no faults.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/designer.h"
#include "mfc/mfc.h"

namespace mfc_test {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override {
    EXPECT_TRUE(mfc::UiFaults().empty()) << mfc::UiFaults().front();
    Reset();
  }

  static void Reset() {
    mfc::ResetUi();
    host::TheScript().Clear();
    host::TheScript().ClearError();
    host::TheJournal().Clear();
    mfc::ClearUiFaults();
  }

  static void Step(const std::string& verb, std::vector<std::string> args = {}) {
    host::TheScript().Push(host::StepKind::Dialog, verb, std::move(args));
  }
  static void Answer(const std::string& verb) { host::TheScript().Push(host::StepKind::Answer, verb); }

  static std::vector<std::string> Journal(host::JournalKind kind) { return host::TheJournal().TextsOf(kind); }
  static std::vector<std::string> DialogJournal() { return Journal(host::JournalKind::Dialog); }
  static std::vector<std::string> MessageBoxes() { return Journal(host::JournalKind::MessageBox); }

  // Performs one dialog step now (on the target dialog); true when it was carried out.
  static bool Do(const std::string& verb, std::vector<std::string> args = {}) {
    host::Step step;
    step.kind = host::StepKind::Dialog;
    step.verb = verb;
    step.args = std::move(args);
    return mfc::PerformDialogStep(step);
  }

  static std::string ScriptError() { return host::TheScript().Error(); }
};

}  // namespace mfc_test
