// Running an example session of examples/ in the command-line host, with the built module on
// the shipped installation folder, in a working folder of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "runner.h"
#include "support/temp_dir.h"

namespace testing_support {

// Runs a session script; what the host printed, and its exit status.
inline std::string RunSession(const std::string& script, const TempDir& work, int* status) {
  std::ostringstream out;
  tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work.path()};
  *status = tarnis_host::SessionRunner(options, out).Run(script);
  return out.str();
}

// Runs examples/NAME.tarnis; what the host printed. A script error fails the test.
inline std::string RunExampleSession(const std::string& name, const TempDir& work) {
  std::ifstream in(std::string(TARNIS_SOURCE_DIR) + "/examples/" + name + ".tarnis");
  std::stringstream script;
  script << in.rdbuf();
  int status = 0;
  const std::string output = RunSession(script.str(), work, &status);
  EXPECT_EQ(status, 0) << output;
  return output;
}

// A session of the command-line host on a script of the test's own, in a working folder of
// its own; what it printed is kept.
class HostRun : public ::testing::Test {
 protected:
  int Run(const std::string& script) {
    tarnis_host::RunnerOptions options = options_;
    options.work_dir = work_.path();
    tarnis_host::SessionRunner runner(options, out_);
    return runner.Run(script);
  }
  std::string Output() const { return out_.str(); }
  bool Printed(const std::string& text) const { return Output().find(text) != std::string::npos; }

  TempDir work_;
  std::ostringstream out_;
  tarnis_host::RunnerOptions options_{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, ""};
};

}  // namespace testing_support
