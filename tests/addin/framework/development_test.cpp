// The development entry: the add-in's own steps and those that code linked with it registers
// (the mold check's check-mold), each verb once; an unknown verb and words a step cannot take
// are told apart by the entry's answer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/development.h"

namespace development_test {

namespace {

struct Answer {
  int code = 0;
  std::vector<std::string> lines;
  std::string error;
};

Answer Step(const char* verb, const std::vector<const char*>& words) {
  Answer answer;
  char error[256] = "";
  answer.code = tarnis_development_step(
      verb, static_cast<int>(words.size()), words.data(),
      [](void* context, const char* line) { static_cast<Answer*>(context)->lines.push_back(line); }, &answer,
      error, sizeof error);
  answer.error = error;
  return answer;
}

bool Echo(const std::vector<std::string>& words, const std::function<void(const std::string&)>& print,
          std::string* error) {
  if (words.empty()) {
    *error = "echo takes words";
    return false;
  }
  for (const std::string& word : words) print(word);
  return true;
}

TEST(DevelopmentEntry, TheMoldCheckRegistersCheckMold) {
  const Answer answer = Step("check-mold", {});
  EXPECT_EQ(answer.code, 2);
  EXPECT_EQ(answer.error.rfind("check-mold takes the assembly to check", 0), 0u) << answer.error;
}

TEST(DevelopmentEntry, AVerbIsRegisteredOnce) {
  EXPECT_FALSE(RegisterDevelopmentStep("record", &Echo));      // the add-in's own
  EXPECT_FALSE(RegisterDevelopmentStep("check-mold", &Echo));  // the mold check's
  EXPECT_FALSE(RegisterDevelopmentStep("", &Echo));
  EXPECT_FALSE(RegisterDevelopmentStep("echo-words", nullptr));
  ASSERT_TRUE(RegisterDevelopmentStep("echo-words", &Echo));
  EXPECT_FALSE(RegisterDevelopmentStep("echo-words", &Echo));
  const Answer echoed = Step("echo-words", {"a", "b"});
  EXPECT_EQ(echoed.code, 0);
  EXPECT_EQ(echoed.lines, (std::vector<std::string>{"a", "b"}));
  const Answer refused = Step("echo-words", {});
  EXPECT_EQ(refused.code, 2);
  EXPECT_EQ(refused.error, "echo takes words");
  const Answer unknown = Step("no-such-step", {});
  EXPECT_EQ(unknown.code, 1);
  EXPECT_EQ(unknown.error, "the add-in has no development step \"no-such-step\"");
}

}  // namespace

}  // namespace development_test
