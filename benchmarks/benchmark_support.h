// What the benchmark programs share: a working folder for the run, a fresh session on the
// shipped installation folder, and a main that prints each figure against its target.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/project_settings.h"
#include "host/session.h"

namespace benchmark_support {

// A temporary folder, the same for the whole run; RunBenchmarks removes it at the end.
inline std::string WorkFolder() {
  static const std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnis-bench-XXXXXX").string();
    return std::string(mkdtemp(pattern.data()) ? pattern : "/tmp");
  }();
  return folder;
}

// A fresh host session on the shipped installation folder with fresh project settings and
// the part prefix given.
inline void FreshSession(const char* prefix) {
  host::Session& session = host::TheSession();
  session.Reset();
  session.set_text_path(TARNIS_INSTALL_DIR);
  session.set_working_dir(WorkFolder());
  AddInRootFolder = CString(TARNIS_INSTALL_DIR) + "\\";
  ResetProjectSettings();
  ProjectSettings.PartPrefix = prefix;
}

// Runs the program's benchmarks with the reporter (which prints the targets) and removes
// the working folder.
inline int RunBenchmarks(int argc, char** argv, benchmark::BenchmarkReporter* reporter) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks(reporter);
  benchmark::Shutdown();
  std::filesystem::remove_all(WorkFolder());
  return 0;
}

}  // namespace benchmark_support
