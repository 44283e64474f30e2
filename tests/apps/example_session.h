// Running an example session of examples/ in the command-line host, with the built module on
// the shipped installation folder, in a working folder of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runner.h"
#include "support/designer_pockets.h"
#include "support/temp_dir.h"

namespace testing_support {

// A slider of the defaults (80 long, 100 wide, 40 high; its front at x -105, its back's top
// edge at -25) placed in the mold of project t1, then two wear plates and a center rail under
// it in its own window, that window left open.
inline const char* const kSliderWithWearPlatesAndACenterRail =
    "open t1.asm\nrun NewSlider\ncheck 3008\ncheck 3009\nclick 1\npick csys SLIDER_CSYS\n"
    "open t1_slider_01.asm\n"
    "run AddWearPlt\npick surface SLIDER_BOTTOM_FACE at -65 -20 -40\npick surface SLIDER_BOTTOM_FACE at -65 20 -40\n"
    "pick cancel\nselect 2800 W20L60\nclick 1\n"
    "run CenterRail\npick surface SLIDER_BOTTOM_FACE at -65 0 -40\npick cancel\nselect 2837 16x80\nclick 1\n";

// Runs a session script; what the host printed, and its exit status.
inline std::string RunSession(const std::string& script, const TempDir& work, int* status) {
  std::ostringstream out;
  tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work.path()};
  *status = tarnis_host::SessionRunner(options, out).Run(script);
  return out.str();
}

// Runs examples/NAME.tarnis; what the host printed. A script error fails the test.
// Where the examples have run already (TARNIS_EXAMPLE_RUNS names the folder of that run, as
// tests/apps/examples_change_no_tracked_file.sh leaves it), that session's output is read and
// its working folder copied into `work`, as if it had run here.
inline std::string RunExampleSession(const std::string& name, const TempDir& work) {
  const char* runs = std::getenv("TARNIS_EXAMPLE_RUNS");
  if (runs && *runs) {
    const std::string run = std::string(runs) + "/" + name;
    std::ifstream result(run + ".result");
    int status = 1;
    if (result >> status) {
      std::ifstream printed(run + ".output");
      std::stringstream output;
      output << printed.rdbuf();
      std::filesystem::copy(run, work.path(),
                            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
      EXPECT_EQ(status, 0) << output.str();
      return output.str();
    }
    ADD_FAILURE() << "the examples' run left no result for " << name << " in " << runs;
  }
  std::ifstream in(std::string(TARNIS_SOURCE_DIR) + "/examples/" + name + ".tarnis");
  std::stringstream script;
  script << in.rdbuf();
  int status = 0;
  const std::string output = RunSession(script.str(), work, &status);
  EXPECT_EQ(status, 0) << output;
  return output;
}

// The start of a session on a base of the catalogue: the sample mold base (示例/LKM_CI2530)
// built as project t1 with its top assembly open, rebuilt in MoldBase Define to WIDTH x
// LENGTH (and to GATE, a gate type the dialog lists, and SUPPLIER's plates) when they are
// given, with the cavity pocket and puller bolts a designer types for that base
// (designer_pockets.h), after the designer's own STEPS in the open dialog.
inline std::string SampleBase(const std::string& width = "", const std::string& length = "",
                              const std::string& gate = "", const std::string& supplier = "",
                              const std::string& steps = "") {
  std::string script =
      "start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\nmoldbase-build 示例/LKM_CI2530.txt\nopen t1.asm\n";
  if (width.empty()) return script;
  const DesignedBase* designed = DesignedBaseFor(supplier, gate, width, length);
  if (!designed) ADD_FAILURE() << "designer_pockets.h has no pocket for " << supplier << " " << gate << " " << width
                               << " x " << length;
  return script + "run MoldBaseDF\n" + (supplier.empty() ? std::string() : "select 2013 " + supplier + "\n") +
         (gate.empty() ? std::string() : "select 2012 " + gate + "\n") + "select 2015 " + width + "\nselect 2016 " +
         length + "\n" + (designed ? DesignerSteps(*designed) : std::string()) + steps + "click IDOK\n";
}

// The pairs a `clashes TOP` step printed (TOP as the step prints it, "EJD.ASM"), one line
// each, leaving out the pairs that name any of `others` (parts whose clashes the test does
// not judge); empty when the step printed "no clashes". The step must have run.
inline std::vector<std::string> ClashPairs(const std::string& output, const std::string& top,
                                           const std::vector<std::string>& others = {}) {
  std::vector<std::string> pairs;
  const size_t at = output.find("\nclashes of " + top + " (");
  EXPECT_NE(at, std::string::npos) << "no clashes of " << top << " in\n" << output;
  if (at == std::string::npos) return pairs;
  std::istringstream lines(output.substr(output.find('\n', at + 1) + 1));
  for (std::string line; std::getline(lines, line) && line.rfind("  ", 0) == 0;) {
    if (line == "  no clashes") break;
    bool other = false;
    for (const std::string& name : others) other = other || line.find(name) != std::string::npos;
    if (!other) pairs.push_back(line);
  }
  return pairs;
}

// The pairs of ClashPairs that name `part`, as one text (empty when there are none).
inline std::string ClashesNaming(const std::vector<std::string>& pairs, const std::string& part) {
  std::string found;
  for (const std::string& line : pairs)
    if (line.find(part) != std::string::npos) found += line + "\n";
  return found;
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
