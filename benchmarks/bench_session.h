// What the benchmark programs share: a working folder of their own for the run, a fresh host
// session on the shipped installation folder with a new project, and the report of each
// run's time against its target.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/project_settings.h"
#include "host/session.h"

namespace bench {

// A folder made for the run, in the temporary folder, or on a memory file system (/dev/shm)
// where there is one and `inMemory` is asked (so that the disk's syncs of each saved file
// are not what is measured). The caller removes it at the end.
inline std::string MakeWorkFolder(bool inMemory) {
  namespace fs = std::filesystem;
  const fs::path base = inMemory && fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  std::string pattern = (base / "tarnis-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
}

// A fresh session on the shipped installation folder with the working folder emptied, and a
// new project of that prefix.
inline void NewProjectSession(const std::string& workFolder, const char* prefix) {
  host::Session& session = host::TheSession();
  session.Reset();
  session.set_text_path(TARNIS_INSTALL_DIR);
  session.set_working_dir(workFolder);
  for (const auto& entry : std::filesystem::directory_iterator(workFolder)) std::filesystem::remove_all(entry.path());
  AddInRootFolder = CString(TARNIS_INSTALL_DIR) + "\\";
  ResetProjectSettings();
  ProjectSettings.IsNewProject = true;
  ProjectSettings.PartPrefix = prefix;
}

// The console report, then each run's mean wall time (the run's unit: milliseconds) against
// the target its name gives: "  NAME: 1.234 ms per command, target 20 ms: met".
class TargetReporter : public benchmark::ConsoleReporter {
 public:
  TargetReporter(std::string per, std::function<double(const std::string& name)> target)
      : per_(std::move(per)), target_(std::move(target)) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const double ms = run.GetAdjustedRealTime();
      const double target = target_(run.benchmark_name());
      std::printf("  %s: %.3f ms per %s, target %.0f ms: %s\n", run.benchmark_name().c_str(), ms, per_.c_str(),
                  target, ms <= target ? "met" : "MISSED");
    }
  }

 private:
  std::string per_;
  std::function<double(const std::string&)> target_;
};

}  // namespace bench
