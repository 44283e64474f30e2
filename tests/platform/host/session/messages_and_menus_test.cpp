/*
 * Exercises the host's message files, its menu bar and its scripted number prompt, mostly through
 * toolkit calls. Parsing and argument filling are checked on plain host objects. The rest runs on
 * a session fixture: a toolkit call is made, then the session's messages, journal, menu bar or
 * script is read to see what the call left there. That state builds up within a test, so the order
 * of calls is part of what is checked.
 */
#include <gtest/gtest.h>

#include "host/model/status.h"
#include "support/session_fixture.h"
#include "toolkit/toolkit.h"

namespace messages_and_menus_test {

namespace {

TEST(MessageFile, ReadsEntriesOfFourLines) {
  host::MessageFile file;
  std::string error;
  // An entry is key, text, translation and a closing "#". The blank third line of LAST also means
  // no translation, and the text may end without the last "#". One that stops before the third
  // line, as "A\ntext\n" below, is refused.
  ASSERT_TRUE(file.Parse("# comment\n\nKEY1\nText one\n译文\n#\nUSER %0s\n%0s\n#\n#\nLAST\nlast text\n\n", &error))
      << error;
  ASSERT_EQ(file.Entries().size(), 3u);
  EXPECT_EQ(file.Find("KEY1")->Shown(), "译文");
  EXPECT_EQ(file.Find("USER %0s")->Shown(), "%0s");  // "#" stands for no translation
  EXPECT_EQ(file.Find("LAST")->Shown(), "last text");
  EXPECT_EQ(file.Find("key1"), nullptr);  // keys are exact

  // Both entries are well formed by themselves, so the repeated key is the only reason to refuse.
  EXPECT_FALSE(file.Parse("A\ntext\n\n#\nA\nagain\n\n#\n", &error));
  EXPECT_NE(error.find("twice"), std::string::npos);
  EXPECT_FALSE(file.Parse("A\ntext\n\nnot a hash line\n", &error));
  EXPECT_FALSE(file.Parse("A\ntext\n", &error));
}

TEST(MessageFile, FillsArgumentPlaces) {
  using K = host::MessageArg::Kind;
  std::vector<host::MessageArg> args(3);
  args[0].kind = K::Text;
  args[0].text = "模架";
  args[1].kind = K::Integer;
  args[1].integer = 42;
  args[2].kind = K::Real;
  args[2].real = 2.5;
  struct Case {
    const char* format;
    bool ok;
    const char* expected;
  };
  // The digit picks the argument by position and the letter must suit its kind: "%1d of %0s" takes
  // 42 first, then the text. "%2f" prints six decimals, and "%%" is one percent sign. Refused are
  // an index past the three arguments (3), an integer asked of a text (%0d), an unknown letter (q)
  // and a place without an index.
  const Case cases[] = {
      {"%0s", true, "模架"},         {"%1d of %0s", true, "42 of 模架"}, {"100%% %2f", true, "100% 2.500000"},
      {"%3s", false, ""},            {"%0d", false, ""},                 {"%0q", false, ""},
      {"plain", true, "plain"},      {"%s", false, ""},
  };
  for (const auto& c : cases) {
    std::string out;
    EXPECT_EQ(host::FormatMessageText(c.format, args, &out), c.ok) << c.format;
    if (c.ok) {
      EXPECT_EQ(out, c.expected) << c.format;
    }
  }
}

class HostMessagesAndMenus : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // The toolkit calls name only "menu.txt"; the host looks for it in the "text" folder under the
    // session's text path, so the file has to be written there.
    text_.WriteFile("text/menu.txt",
                    "Top\nTop\n顶\n#\nSub\nSub\n子\n#\nBtn\nButton\n按钮\n#\nHelp\nHelp line\n帮助\n#\n"
                    "USER %0s\n%0s\n#\n#\n");
    text_.WriteFile("text/resource/b.gif", "GIF89a");
    session().set_text_path(text_.path());
  }
  testing_support::TempDir text_;
};

TEST_F(HostMessagesAndMenus, MessagesShowThroughTheirFiles) {
  const wchar_t* text = L"已成功清除项目信息";
  // The entry has no translation, so its text "%0s" is shown and the argument stands alone. Had
  // the key been used, "USER " would come before it.
  EXPECT_EQ(ProMessageDisplay(L"menu.txt", "USER %0s", text), PRO_TK_NO_ERROR);
  EXPECT_EQ(session().messages().Last(), "已成功清除项目信息");
  EXPECT_EQ(session().journal().TextsOf(host::JournalKind::Message).back(), "已成功清除项目信息");
}

// A message whose entry is not there (the file is missing or lacks the key) shows its key,
// filled with the caller's words, instead of nothing; the answer says that the entry was
// not found, and a missing message file of the installation is noted once.
TEST_F(HostMessagesAndMenus, AMessageWithoutItsEntryShowsItsKey) {
  const wchar_t* text = L"没找到相关的3D文件";
  EXPECT_EQ(ProMessageDisplay(L"menu.txt", "NO SUCH KEY"), PRO_TK_MSG_NOT_FOUND);
  EXPECT_EQ(ProMessageDisplay(L"none.txt", "USER %0s", text), PRO_TK_MSG_NOT_FOUND);
  EXPECT_EQ(ProMessageDisplay(L"none.txt", "USER %0s", text), PRO_TK_MSG_NOT_FOUND);
  EXPECT_EQ(ProMessageDisplay(L"none.txt", "BROKEN %"), PRO_TK_MSG_NOT_FOUND);
  // The note on none.txt comes just before the first message that needed the file and isn't
  // repeated for the next two. "BROKEN %" can't be filled, so it's shown as it stands.
  EXPECT_EQ(session().messages().Texts(),
            (std::vector<std::string>{"NO SUCH KEY", "the installation file text/none.txt is missing",
                                      "USER 没找到相关的3D文件", "USER 没找到相关的3D文件", "BROKEN %"}));
}

int Noop(uiCmdCmdId, uiCmdValue*, void*) { return 0; }
// Gives an answer that can be recognised when the access function is read back from Act1 at the
// end of the menu test.
uiCmdAccessState Never(uiCmdAccessMode) { return ACCESS_UNAVAILABLE; }

TEST_F(HostMessagesAndMenus, MenusKeepRegistrationOrderAndRefuseWhatTheHostRefuses) {
  const wchar_t* file = L"menu.txt";
  // Parents come first: Top before Sub, Sub before its buttons, and each action before the button
  // that takes its id.
  ASSERT_EQ(ProMenubarMenuAdd("Top", "Top", "Windows", PRO_B_TRUE, file), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProMenubarmenuMenuAdd("Top", "Sub", "Sub", nullptr, PRO_B_TRUE, file), PRO_TK_NO_ERROR);
  uiCmdCmdId first = 0, second = 0;
  ASSERT_EQ(ProCmdActionAdd("Act1", Noop, 0, Never, PRO_B_TRUE, PRO_B_TRUE, &first), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProCmdActionAdd("Act2", Noop, 0, nullptr, PRO_B_TRUE, PRO_B_TRUE, &second), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProMenubarmenuPushbuttonAdd("Sub", "B1", "Btn", "Help", nullptr, PRO_B_TRUE, first, file), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProMenubarmenuPushbuttonAdd("Sub", "B2", "Btn", "Help", nullptr, PRO_B_TRUE, second, file),
            PRO_TK_NO_ERROR);

  host::MenuBar& bar = session().menu_bar();
  std::vector<std::string> top_names;
  for (const auto* item : bar.Children("")) top_names.push_back(item->name);
  // Right after the host's "Windows" menu.
  EXPECT_EQ(top_names, (std::vector<std::string>{"File", "Edit", "View", "Insert", "Analysis", "Info",
                                                 "Applications", "Tools", "Windows", "Top", "Help"}));
  auto sub = bar.Children("Sub");
  ASSERT_EQ(sub.size(), 2u);
  EXPECT_EQ(sub[0]->name, "B1");
  EXPECT_EQ(sub[0]->label, "按钮");
  EXPECT_EQ(sub[0]->help, "帮助");
  // A command is found by its button's name as well as by its action's name.
  EXPECT_EQ(bar.FindCommand("B2"), bar.FindCommand("Act2"));

  // Refusals, each with the toolkit's code, and nothing added.
  size_t items = bar.Items().size();
  EXPECT_EQ(ProMenubarMenuAdd("Top", "Top", nullptr, PRO_B_TRUE, file), PRO_TK_E_FOUND);
  EXPECT_EQ(ProMenubarmenuMenuAdd("Nowhere", "X", "Sub", nullptr, PRO_B_TRUE, file), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(ProMenubarmenuMenuAdd("Top", "X", "NoKey", nullptr, PRO_B_TRUE, file), PRO_TK_MSG_NOT_FOUND);
  EXPECT_EQ(ProMenubarMenuAdd("Y", "Top", "NoSuchMenu", PRO_B_TRUE, file), PRO_TK_E_NOT_FOUND);
  // Act1's id is used again below, so the refused call must not leave another value in first.
  EXPECT_EQ(ProCmdActionAdd("Act1", Noop, 0, nullptr, PRO_B_TRUE, PRO_B_TRUE, &first), PRO_TK_E_FOUND);
  EXPECT_EQ(ProMenubarmenuPushbuttonAdd("Sub", "B3", "Btn", "Help", nullptr, PRO_B_TRUE, 999, file), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(ProMenubarmenuPushbuttonAdd("Sub", "B1", "Btn", "Help", nullptr, PRO_B_TRUE, first, file), PRO_TK_E_FOUND);
  EXPECT_EQ(bar.Items().size(), items);

  std::string icon = text_.Path("text/resource/b.gif");
  EXPECT_EQ(ProCmdIconSet(first, icon.c_str()), PRO_TK_NO_ERROR);
  // No file has this name, so the call is refused and the second action keeps an empty icon.
  EXPECT_EQ(ProCmdIconSet(second, (icon + "x").c_str()), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(bar.FindAction(first)->icon, icon);
  EXPECT_TRUE(bar.FindAction(second)->icon.empty());
  EXPECT_EQ(bar.FindAction(first)->access(), ACCESS_UNAVAILABLE);
}

class ScriptedNumbers : public testing_support::SessionTest {};

TEST_F(ScriptedNumbers, NumbersComeFromTheScriptAndAnEmptyScriptQuits) {
  double value = 0;
  double range[2] = {1, 10};
  Designer(host::StepKind::Number, "number", {"12"});  // out of range: asked again
  Designer(host::StepKind::Number, "number", {"7.5"});
  // One call uses up both steps: 12 lies outside 1 to 10, so the prompt goes on to 7.5. The script
  // is then empty for the next call.
  EXPECT_EQ(ProMessageDoubleRead(range, &value), PRO_TK_NO_ERROR);
  EXPECT_DOUBLE_EQ(value, 7.5);
  EXPECT_EQ(ProMessageDoubleRead(nullptr, &value), PRO_TK_MSG_USER_QUIT);
  Designer(host::StepKind::Number, "quit");
  EXPECT_EQ(ProMessageDoubleRead(nullptr, &value), PRO_TK_MSG_USER_QUIT);
  // A step of another kind is not a number: the prompt quits and leaves it in place.
  Designer(host::StepKind::Dialog, "click", {"1"});
  EXPECT_EQ(ProMessageDoubleRead(nullptr, &value), PRO_TK_MSG_USER_QUIT);
  EXPECT_EQ(session().script().Size(), 1u);
  // The dialog step left in place would otherwise stand ahead of the "abc" step.
  session().script().Clear();
  Designer(host::StepKind::Number, "number", {"abc"});
  EXPECT_EQ(ProMessageDoubleRead(nullptr, &value), PRO_TK_MSG_USER_QUIT);
  // The return code is the same as for a plain quit; only the script's failed state tells bad text
  // apart.
  EXPECT_TRUE(session().script().Failed());
}

// "nan" would pass every range check (all its comparisons are false) and "inf" is no size:
// neither is a number a designer types, so both are script errors as "abc" is.
TEST_F(ScriptedNumbers, NotANumberAndInfinityAreScriptErrors) {
  // "1e999" is spelled as a number but is too large for a double, so it counts as infinity.
  for (const char* text : {"nan", "inf", "-infinity", "1e999"}) {
    session().script().Clear();
    // An error left from the round before would make the Failed check pass by itself.
    session().script().ClearError();
    // Starting from 3, a value inside the range, shows that a refused text leaves the caller's
    // variable untouched.
    double value = 3;
    double range[2] = {1, 10};
    Designer(host::StepKind::Number, "number", {text});
    EXPECT_EQ(ProMessageDoubleRead(range, &value), PRO_TK_MSG_USER_QUIT) << text;
    EXPECT_DOUBLE_EQ(value, 3) << text;
    EXPECT_TRUE(session().script().Failed()) << text;
    EXPECT_EQ(session().script().Error(), std::string("\"") + text + "\" is not a number");
  }
}

}  // namespace

}  // namespace messages_and_menus_test
