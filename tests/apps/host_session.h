// A session of the command-line host in a working folder of its own, for tests of whole
// session scripts: what it printed and what it left in the folder.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "runner.h"
#include "support/temp_dir.h"

class HostSession : public ::testing::Test {
 protected:
  int Run(const std::string& script) {
    tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work_.path()};
    tarnis_host::SessionRunner runner(options, out_);
    return runner.Run(script);
  }
  bool Printed(const std::string& text) const { return out_.str().find(text) != std::string::npos; }

  testing_support::TempDir work_;
  std::ostringstream out_;
};
