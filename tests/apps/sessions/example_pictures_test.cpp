// The dialogs' pictures kept beside the examples (examples/SESSION/FILE.svg, made by the
// scripts' `svg FILE` steps and copied there by scripts/run-example.sh --refresh) are what the
// dialogs draw now: each is compared with the picture the examples' run drew (the run that
// tests/apps/examples_change_no_tracked_file.sh leaves), so that a changed dialog shows as a
// difference here, to be looked at and the pictures refreshed, and not in a review of many
// files. The pictures of models and drawings are left out: a drawing carries the day it was
// drawn, and their geometry is judged by the sessions' own tests.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/example_scripts.h"

namespace example_pictures_test {

namespace {

// The lines where two pictures differ, as `diff -u` shows them (its first lines).
std::string Difference(const std::filesystem::path& kept, const std::filesystem::path& drawn) {
  const std::string command = "diff -u '" + kept.string() + "' '" + drawn.string() + "' 2>&1 | head -n 40";
  std::string shown;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) shown.append(buffer, n);
    pclose(pipe);
  }
  return shown;
}

// Every dialog picture an example keeps is the one its dialog draws in the examples' run, byte
// for byte, and every dialog picture a session draws is kept.
TEST(ExamplePictures, TheKeptDialogPicturesAreWhatTheDialogsDrawNow) {
  const char* runs = std::getenv("TARNIS_EXAMPLE_RUNS");
  if (!runs || !*runs) GTEST_SKIP() << "no run of the examples to compare with (TARNIS_EXAMPLE_RUNS)";
  const std::filesystem::path examples = std::filesystem::path(TARNIS_SOURCE_DIR) / "examples";
  size_t compared = 0;
  for (const auto& entry : std::filesystem::directory_iterator(examples)) {
    if (entry.path().extension() != ".tarnis") continue;
    const std::string name = entry.path().stem().string();
    for (const host::Step& step : testing_support::StepsOf(entry.path())) {
      if (step.verb != "svg") continue;
      const std::string file = step.Arg(0);
      SCOPED_TRACE(name + ": " + file);
      const std::filesystem::path kept = examples / name / file;
      const std::filesystem::path drawn = std::filesystem::path(runs) / name / file;
      ASSERT_TRUE(std::filesystem::exists(drawn)) << "the examples' run drew no " << drawn;
      if (!std::filesystem::exists(kept)) {
        ADD_FAILURE() << "examples/" << name << "/" << file
                      << " is not kept: scripts/run-example.sh --refresh " << name << " keeps it";
        continue;
      }
      EXPECT_TRUE(testing_support::FileBytes(kept) == testing_support::FileBytes(drawn))
          << "the dialog draws another picture than examples/" << name << "/" << file
          << " (scripts/run-example.sh --refresh " << name << " keeps the new one once it is right):\n"
          << Difference(kept, drawn);
      ++compared;
    }
  }
  EXPECT_GT(compared, 10u);
}

}  // namespace

}  // namespace example_pictures_test
