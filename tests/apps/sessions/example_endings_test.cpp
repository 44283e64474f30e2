// Every example session that builds or places geometry ends with its top assembly
// regenerated, then the mold check and the clash check of it, each followed by its expectation
// (docs/SCRIPT_FORMAT.md, "How an example ends"): running the examples then fails on a finding
// no example shows on purpose, and on one that only a regeneration shows. The sessions
// themselves run in examples_change_no_tracked_file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "apps/example_scripts.h"
#include "script_parser.h"

namespace example_endings_test {

using testing_support::StepsOf;
using testing_support::WithoutGeometry;

std::string Assembly(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".asm") == 0) name.resize(name.size() - 4);
  return name;
}

bool Is(const host::Step& step, const std::string& verb, const std::vector<std::string>& args) {
  if (step.verb != verb || step.args.size() < args.size()) return false;
  return std::equal(args.begin(), args.end(), step.args.begin());
}

// "" when the steps end as an example that builds geometry must; else what is wrong.
std::string JudgeEnding(const std::vector<host::Step>& steps) {
  size_t at = steps.size();
  // The expectation, the declarations before it (back to its check), the check; twice.
  auto take = [&](const char* check, const std::vector<std::string>& expectation, std::string* assembly) {
    if (at == 0 || !Is(steps[at - 1], "expect", expectation) || steps[at - 1].args.size() != expectation.size())
      return std::string("does not end with \"expect ") + (expectation.size() == 1 ? "consistent" : "no clashes") + "\"";
    --at;
    while (at > 0 && Is(steps[at - 1], "expect", {"finding"})) --at;
    if (at == 0 || steps[at - 1].verb != check)
      return std::string("has no \"") + check + "\" step before its \"expect\"";
    *assembly = Assembly(steps[--at].Arg(0));
    return std::string();
  };
  std::string clashed, checked;
  std::string wrong = take("clashes", {"no", "clashes"}, &clashed);
  if (wrong.empty()) wrong = take("check-mold", {"consistent"}, &checked);
  if (wrong.empty() && checked != clashed)
    wrong = "checks the mold " + checked + " and the clashes of " + clashed + ", not of one top assembly";
  if (!wrong.empty()) return wrong;
  // The assembly regenerated before its checks, as a designer does before judging a mold: a
  // check of a model the session left unregenerated judges what the next regeneration moves.
  // Steps that only look or save may stand between.
  static const char* const kLooks[] = {"clashes", "components", "tree", "models", "dimensions", "points",
                                       "picture", "messages", "record", "save", "drawing", "export-step"};
  while (at > 0 && std::any_of(std::begin(kLooks), std::end(kLooks),
                               [&](const char* look) { return steps[at - 1].verb == look; }))
    --at;
  if (at == 0 || steps[at - 1].verb != "regenerate" || Assembly(steps[at - 1].Arg(0)) != checked)
    return "does not regenerate " + (checked.empty() ? std::string("the current assembly") : checked) +
           " before its checks";
  return "";
}

TEST(ExampleEndings, EveryExampleThatBuildsEndsWithTheMoldCheckAndTheClashCheck) {
  const std::filesystem::path folder = std::filesystem::path(TARNIS_SOURCE_DIR) / "examples";
  size_t judged = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".tarnis") continue;
    const std::string name = entry.path().stem().string();
    const std::vector<host::Step> steps = StepsOf(entry.path());
    if (WithoutGeometry().count(name)) {
      for (const host::Step& step : steps)
        EXPECT_NE(step.verb, "moldbase-build") << name << " builds a mold base: it ends with the checks";
      continue;
    }
    ++judged;
    EXPECT_EQ(JudgeEnding(steps), "") << "examples/" << name << ".tarnis";
  }
  EXPECT_GT(judged, 0u);
  for (const auto& [name, what] : WithoutGeometry())
    EXPECT_TRUE(std::filesystem::exists(folder / (name + ".tarnis"))) << name << " (" << what << ") is gone";
}

// The rule itself, on endings written for it.
TEST(ExampleEndings, TheRuleTakesDeclaredFindingsAndRefusesAnEndingWithoutItsChecks) {
  auto steps = [](const std::string& text) {
    std::vector<host::Step> parsed;
    std::string error;
    EXPECT_TRUE(tarnis_host::ParseScript(text, &parsed, &error)) << error;
    return parsed;
  };
  const std::pair<const char*, const char*> cases[] = {
      {"start\nregenerate t1\ncheck-mold t1\nexpect consistent\nclashes t1.asm\nexpect no clashes\n", ""},
      {"regenerate T1.ASM\nclashes t1_slider_01\nsave\ncheck-mold t1\nexpect consistent\nclashes t1\n"
       "expect no clashes\n",
       ""},
      {"regenerate\ncheck-mold\nexpect consistent\nclashes\nexpect no clashes\n", ""},
      {"start\ncheck-mold t1\nexpect consistent\nclashes t1.asm\nexpect no clashes\n",
       "does not regenerate t1 before its checks"},
      {"regenerate t1_slider_01\ncheck-mold t1\nexpect consistent\nclashes t1\nexpect no clashes\n",
       "does not regenerate t1 before its checks"},
      {"regenerate t1\nrun NewSlider\ncheck-mold t1\nexpect consistent\nclashes t1\nexpect no clashes\n",
       "does not regenerate t1 before its checks"},
      {"regenerate t1\ncheck-mold t1\nexpect finding \"A\" because \"shown\"\nexpect consistent\nclashes T1\n"
       "expect finding \"B\" because \"shown\"\nexpect finding \"C\" because \"too\"\nexpect no clashes\n",
       ""},
      {"check-mold t1\nexpect consistent\nclashes t1\n", "does not end with \"expect no clashes\""},
      {"check-mold t1\nclashes t1\nexpect no clashes\n", "does not end with \"expect consistent\""},
      {"clashes t1\nexpect no clashes\n", "does not end with \"expect consistent\""},
      {"expect consistent\nclashes t1\nexpect no clashes\n", "has no \"check-mold\" step before its \"expect\""},
      {"check-mold t1\nexpect consistent\nclashes t1_slider_01.asm\nexpect no clashes\n",
       "checks the mold t1 and the clashes of t1_slider_01, not of one top assembly"},
      {"check-mold t1\nexpect consistent\nclashes t1\nexpect no clashes\nsave t1\n",
       "does not end with \"expect no clashes\""},
  };
  for (const auto& [text, wrong] : cases) EXPECT_EQ(JudgeEnding(steps(text)), wrong) << text;
}

}  // namespace example_endings_test
