// Message boxes answered by the script, by the default button, or refused.
#include <string>
#include <vector>

#include "platform/mfc/mfc_fixture.h"

namespace message_box_test {

namespace {

// Shows message boxes through AfxMessageBox, ::MessageBox and CWnd::MessageBox and checks the
// button returned against the line left in the journal. The parameterised suite runs one row per
// box: an answer, if given, goes into the shared script first, and the script must end empty and
// without an error. The plain fixture covers what a row cannot express: a refused answer, a step
// the box must not take, and captions.
struct BoxCase {
  const char* name;
  UINT type;
  const char* answer;  // null: no answer in the script
  int result;
  const char* journal;
};

class MessageBoxAnswers : public mfc_test::UiTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MessageBoxAnswers, AreJournalledAndReturned) {
  const BoxCase& c = GetParam();
  // The box returns at once instead of waiting for input, so its answer has to be queued before
  // the call.
  if (c.answer) Answer(c.answer);
  EXPECT_EQ(AfxMessageBox("删除这个零件吗？", c.type), c.result);
  EXPECT_EQ(MessageBoxes(), std::vector<std::string>{c.journal});
  EXPECT_TRUE(host::TheScript().Empty());
  EXPECT_FALSE(host::TheScript().Failed());
}

// Answers match button names whatever their case: "no" picks No and "Cancel" picks Cancel.
// MB_DEFBUTTON3 on a two-button box points past the last button, so default_beyond_buttons expects
// the first one, IDOK.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageBoxAnswers,
    ::testing::Values(
        BoxCase{"ok_default", MB_OK, nullptr, IDOK, "\"删除这个零件吗？\" [OK] -> OK"},
        BoxCase{"yes_no_default", MB_YESNO | MB_ICONQUESTION, nullptr, IDYES, "\"删除这个零件吗？\" [Yes No] -> Yes"},
        BoxCase{"default_button_2", MB_YESNO | MB_DEFBUTTON2, nullptr, IDNO, "\"删除这个零件吗？\" [Yes No] -> No"},
        BoxCase{"default_button_3", MB_YESNOCANCEL | MB_DEFBUTTON3, nullptr, IDCANCEL,
                "\"删除这个零件吗？\" [Yes No Cancel] -> Cancel"},
        BoxCase{"default_beyond_buttons", MB_OKCANCEL | MB_DEFBUTTON3, nullptr, IDOK,
                "\"删除这个零件吗？\" [OK Cancel] -> OK"},
        BoxCase{"scripted_no", MB_YESNO, "no", IDNO, "\"删除这个零件吗？\" [Yes No] -> No"},
        BoxCase{"scripted_cancel", MB_OKCANCEL, "Cancel", IDCANCEL, "\"删除这个零件吗？\" [OK Cancel] -> Cancel"},
        BoxCase{"scripted_retry", MB_ABORTRETRYIGNORE, "retry", IDRETRY,
                "\"删除这个零件吗？\" [Abort Retry Ignore] -> Retry"},
        BoxCase{"scripted_retry_cancel", MB_RETRYCANCEL, "cancel", IDCANCEL,
                "\"删除这个零件吗？\" [Retry Cancel] -> Cancel"}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

class MessageBoxTest : public mfc_test::UiTest {};

TEST_F(MessageBoxTest, AnAnswerTheBoxDoesNotOfferFailsTheScriptAndTheDefaultAnswers) {
  Answer("yes");
  Answer("ok");  // dropped with the rest of the script
  // The box offers no Yes, so the button marked by MB_DEFBUTTON2, the second of OK and Cancel, is
  // returned.
  EXPECT_EQ(AfxMessageBox("已保存。", MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
  EXPECT_EQ(ScriptError(), "the message box \"已保存。\" has no button \"yes\" (it offers ok, cancel)");
  EXPECT_TRUE(host::TheScript().Empty());
  EXPECT_EQ(MessageBoxes(), std::vector<std::string>{"\"已保存。\" [OK Cancel] -> Cancel"});
}

TEST_F(MessageBoxTest, AStepOfAnotherKindIsLeftForItsOwner) {
  // This pushes a Dialog step, not an Answer: the box falls back to its first button and the step
  // stays queued.
  Step("click", {"1"});
  EXPECT_EQ(AfxMessageBox("继续？", MB_YESNO), IDYES);
  EXPECT_EQ(host::TheScript().Size(), 1u);
}

TEST_F(MessageBoxTest, CaptionsAndLineEndsAreJournalled) {
  Answer("no");
  EXPECT_EQ(::MessageBox(nullptr, "第一行\n第二行", "提示", MB_YESNO), IDNO);
  // No window is attached and no caption or type is passed, so the journal line has no caption
  // prefix and offers OK alone.
  CWnd none;
  EXPECT_EQ(none.MessageBox("无标题"), IDOK);
  EXPECT_EQ(MessageBoxes(), (std::vector<std::string>{"\"提示\": \"第一行\\n第二行\" [Yes No] -> No",
                                                       "\"无标题\" [OK] -> OK"}));
}

}  // namespace

}  // namespace message_box_test
