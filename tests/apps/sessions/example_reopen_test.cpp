// Every example session that builds or places geometry leaves its project saved at its end (the
// examples' run saves what each session changed when it ends, as a designer does), and that
// project reopens in a new host and checks as the session left it: its mold check and its clash
// check print what they printed at the session's end. The sessions are not run again: their
// working folders are the examples' run's (TARNIS_EXAMPLE_RUNS), each reopened in a copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "apps/example_scripts.h"
#include "support/temp_dir.h"

namespace example_reopen_test {

namespace {

// A check's lines as the session printed them last: its header (`check-mold:` or
// `clashes of NAME (...)`), then its own lines (indented), the journal's lines between them
// left out.
std::string LastCheck(const std::string& output, const std::string& header) {
  const size_t at = output.rfind("\n" + header);
  if (at == std::string::npos) return "";
  std::istringstream lines(output.substr(at + 1));
  std::string line, text;
  std::getline(lines, line);
  text = line + "\n";
  while (std::getline(lines, line) && (line.rfind("  ", 0) == 0 || line.rfind("[", 0) == 0))
    if (line[0] == ' ') text += line + "\n";
  return text;
}

// The assembly a `clashes` step printed last ("SLD.ASM" of "clashes of SLD.ASM (107 parts").
std::string ClashedAssembly(const std::string& output) {
  const std::string header = "\nclashes of ";
  const size_t at = output.rfind(header);
  if (at == std::string::npos) return "";
  const size_t from = at + header.size();
  return output.substr(from, output.find(' ', from) - from);
}

std::string Quoted(const std::string& word) { return "'" + word + "'"; }

struct Reopened {
  std::string name;
  std::string wanted;  // the checks as the session left them
  std::string found;   // and as the reopened project gives them
  std::string output;
};

}  // namespace

TEST(ExampleReopen, EveryExampleProjectSavedAtItsEndReopensAndChecksAsItDid) {
  const char* runs = std::getenv("TARNIS_EXAMPLE_RUNS");
  if (!runs || !*runs) GTEST_SKIP() << "needs the examples' run (ctest runs it first: TARNIS_EXAMPLE_RUNS)";
  const std::filesystem::path examples = std::filesystem::path(TARNIS_SOURCE_DIR) / "examples";
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(examples))
    if (entry.path().extension() == ".tarnis" && !testing_support::WithoutGeometry().count(entry.path().stem().string()))
      names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  ASSERT_FALSE(names.empty());

  // Each project reopened by a host of its own, a few at once.
  testing_support::TempDir work;
  auto reopen = [&](const std::string& name) {
    Reopened r{name, "", "", ""};
    const std::filesystem::path run = std::filesystem::path(runs) / name;
    const std::string printed = testing_support::FileBytes(run.string() + ".output");
    const std::string assembly = ClashedAssembly(printed);
    if (assembly.empty()) {
      r.output = "the session printed no clash check:\n" + printed;
      return r;
    }
    r.wanted = LastCheck(printed, "check-mold") + LastCheck(printed, "clashes of " + assembly + " (");
    // The checks' own words, as the session's last check-mold and clashes had them.
    auto last_words = [&](const char* verb) {
      std::string words;
      for (const host::Step& step : testing_support::StepsOf(examples / (name + ".tarnis")))
        if (step.verb == verb) {
          words.clear();
          for (const std::string& arg : step.args) words += " " + arg;
        }
      return words.empty() || words == " references" ? " " + assembly + words : words;
    };
    const std::filesystem::path folder = std::filesystem::path(work.path()) / name;
    std::filesystem::copy(run, folder, std::filesystem::copy_options::recursive);
    const std::filesystem::path script = std::filesystem::path(work.path()) / (name + ".tarnis");
    std::string file = assembly;
    std::transform(file.begin(), file.end(), file.begin(), [](unsigned char c) { return std::tolower(c); });
    std::ofstream(script) << "start\nopen " << file << "\ncheck-mold" << last_words("check-mold") << "\nclashes"
                          << last_words("clashes") << "\n";
    const std::filesystem::path out = std::filesystem::path(work.path()) / (name + ".out");
    const std::string command = Quoted(TARNIS_HOST_PATH) + " --install " + Quoted(TARNIS_INSTALL_DIR) + " --work " +
                                Quoted(folder.string()) + " " + Quoted(script.string()) + " >" +
                                Quoted(out.string()) + " 2>&1";
    const int status = std::system(command.c_str());
    r.output = testing_support::FileBytes(out);
    if (status != 0) r.output = "the host ended with status " + std::to_string(status) + ":\n" + r.output;
    else r.found = LastCheck(r.output, "check-mold") + LastCheck(r.output, "clashes of " + assembly + " (");
    return r;
  };
  const char* jobs_text = std::getenv("JOBS");
  const size_t jobs = std::max(1, std::min(4, jobs_text ? std::atoi(jobs_text) : 2));
  std::vector<Reopened> results;
  for (size_t first = 0; first < names.size(); first += jobs) {
    std::vector<std::future<Reopened>> running;
    for (size_t i = first; i < names.size() && i < first + jobs; ++i)
      running.push_back(std::async(std::launch::async, reopen, names[i]));
    for (auto& r : running) results.push_back(r.get());
  }
  for (const Reopened& r : results) {
    EXPECT_FALSE(r.wanted.empty()) << r.name << ": " << r.output;
    EXPECT_EQ(r.found, r.wanted) << "examples/" << r.name << ".tarnis, reopened:\n" << r.output;
  }
}

}  // namespace example_reopen_test
