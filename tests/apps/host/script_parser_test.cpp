// The command-line host's reading of a session script: each line a step with its words and
// line number, a bad line refused with its number and the nearest steps, a line longer than
// any step needs refused at once, a byte-order mark and old line ends read as they look.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "designer/script.h"
#include "script_parser.h"

namespace script_parser_test {

namespace {

TEST(ScriptParser, ReadsStepsAndRefusesBadLinesWithTheirNumber) {
  std::vector<host::Step> steps;
  std::string error;
  ASSERT_TRUE(tarnis_host::ParseScript("# comment\n\nstart\nset 2000 \"Mold \\\"7\\\"\"\nanswer yes\n"
                                       "number 12.5\nnumber quit\nfile cancel\n",
                                       &steps, &error))
      << error;
  ASSERT_EQ(steps.size(), 6u);
  EXPECT_EQ(steps[0].kind, host::StepKind::Command);
  EXPECT_EQ(steps[0].line, 3);
  EXPECT_EQ(steps[1].kind, host::StepKind::Dialog);
  EXPECT_EQ(steps[1].args, (std::vector<std::string>{"2000", "Mold \"7\""}));
  EXPECT_EQ(steps[2].kind, host::StepKind::Answer);
  EXPECT_EQ(steps[2].verb, "yes");
  EXPECT_EQ(steps[3].verb, "number");
  EXPECT_EQ(steps[3].Arg(0), "12.5");
  EXPECT_EQ(steps[4].verb, "quit");
  EXPECT_EQ(steps[5].verb, "cancel");

  const std::pair<const char*, const char*> bad[] = {
      {"start\nfly away\n", "line 2: unknown step \"fly\"; the steps are listed in docs/SCRIPT_FORMAT.md"},
      // A step misspelt, or cut short, is met with the nearest steps.
      {"slect 2012 x\n", "line 1: unknown step \"slect\"; did you mean \"select\"?"},
      {"Click 1\n", "line 1: unknown step \"Click\"; did you mean \"click\"?"},
      {"datum-pont m p 0 0 0\n", "line 1: unknown step \"datum-pont\"; did you mean \"datum-point\"?"},
      {"dblclik 1 x\n", "line 1: unknown step \"dblclik\"; did you mean \"dblclick\"?"},
      {"tre\n", "line 1: unknown step \"tre\"; did you mean \"tree\"?"},
      {"click\n", "line 1: \"click\" takes 1 word(s): click ID"},
      {"start\nset 2000 \"open\n", "line 2: a quoted word is not closed"},
      {"open\n", "line 1: \"open\" takes 1 to 2 word(s): open PATH [part|assembly|drawing]"},
      // Words a newcomer types for a step of another name are met with that step first.
      {"edit 1001 250\n", "line 1: unknown step \"edit\"; did you mean \"set\"?"},
      {"type 2000 x\n", "line 1: unknown step \"type\"; did you mean \"set\"?"},
      {"Press 1\n", "line 1: unknown step \"Press\"; did you mean \"click\"?"},
      // A line that is not UTF-8, or longer than any step needs, is refused before it is read.
      {"start\nset 2000 \"ab\xFF\"\n", "line 2: not UTF-8 text (a session script is UTF-8: byte 0xFF at column 13)"},
      {"set 2000 \xE6\x88\n", "line 1: not UTF-8 text (a session script is UTF-8: byte 0xE6 at column 10)"},
  };
  for (const auto& [text, expected] : bad) {
    EXPECT_FALSE(tarnis_host::ParseScript(text, &steps, &error)) << text;
    EXPECT_EQ(error, expected);
  }
}

// A line of 10 MB (a file pasted into a script) is refused by its length at once, and a
// long unknown word is near no step without a search that would compare it letter by
// letter with every step.
TEST(ScriptParser, ALineLongerThanAnyStepNeedsIsRefusedAtOnce) {
  std::vector<host::Step> steps;
  std::string error;
  const std::string huge = "start\n" + std::string(10 * 1024 * 1024, 'x') + "\n";
  EXPECT_FALSE(tarnis_host::ParseScript(huge, &steps, &error));
  EXPECT_EQ(error, "line 2: longer than 4096 bytes (10485760)");
  const std::string longest = std::string(tarnis_host::kMaxScriptLineBytes, 'y');
  EXPECT_FALSE(tarnis_host::ParseScript(longest + "\n", &steps, &error));
  EXPECT_EQ(error, "line 1: unknown step \"" + longest + "\"; the steps are listed in docs/SCRIPT_FORMAT.md");
  EXPECT_TRUE(host::NearestWords(std::string(1000000, 'a'), {"a", "aa", std::string(1000000, 'a') + "b"}).empty());
}

// A script saved with a byte-order mark, or with old Mac line ends, reads as it looks.
TEST(ScriptParser, SkipsAByteOrderMarkAndEndsLinesAtABareCarriageReturn) {
  const char* scripts[] = {"\xEF\xBB\xBFstart\nmenu\r\n\r\nclick 1\n", "start\rmenu\r\rclick 1",
                           "\xEF\xBB\xBFstart\r\nmenu\n\rclick 1\r"};
  for (const char* text : scripts) {
    std::vector<host::Step> steps;
    std::string error;
    ASSERT_TRUE(tarnis_host::ParseScript(text, &steps, &error)) << error;
    ASSERT_EQ(steps.size(), 3u) << text;
    EXPECT_EQ(steps[0].verb, "start");
    EXPECT_EQ(steps[0].line, 1);
    EXPECT_EQ(steps[1].verb, "menu");
    EXPECT_EQ(steps[2].verb, "click");
    EXPECT_EQ(steps[2].line, 4) << text;
  }
  // A mark anywhere else is a character of the line like any other.
  std::vector<host::Step> steps;
  std::string error;
  EXPECT_FALSE(tarnis_host::ParseScript("start\n\xEF\xBB\xBFmenu\n", &steps, &error));
  EXPECT_EQ(error, "line 2: unknown step \"\xEF\xBB\xBFmenu\"; did you mean \"menu\"?");
}
}  // namespace

}  // namespace script_parser_test
