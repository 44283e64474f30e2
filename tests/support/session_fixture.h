// A fresh simulated session for each test: no models, an empty journal and script, the
// working folder a temporary folder, the text path the project's install/ folder (or a
// folder the test chooses).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/session/session.h"
#include "support/temp_dir.h"

namespace testing_support {

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  host::Session& session() { return host::TheSession(); }
  const TempDir& work() const { return work_; }
  // Writes a model file into the working folder (or a folder below it).
  void WriteModel(const std::string& relative_path, const std::string& json) const;
  // Queues designer steps as a test would type them: kind, verb, arguments.
  void Designer(host::StepKind kind, const std::string& verb, std::vector<std::string> args = {});

 private:
  TempDir work_;
};

// The project's installation folder.
std::string InstallDir();

// A model parameter's text or number written as a designer's edit writes it: through the
// model's writer, the parameter's type kept, a default relation's value marked written (as a
// write through the toolkit marks it). A parameter the model lacks fails the test.
void SetParameterText(host::Model* model, const std::string& name, const std::string& text);
void SetParameterReal(host::Model* model, const std::string& name, double real);
// The same of a parameter of one of the model's features (a plate assembly's ids on its feature).
void SetFeatureParameterText(host::Model* model, int feature_id, const std::string& name, const std::string& text);
// A dimension's value (of the symbol, without regard to case) written as a designer's edit
// writes it: through the model's writer, its side kept. A dimension the model lacks fails the
// test.
void SetDimensionValue(host::Model* model, const std::string& symbol, double value);

}  // namespace testing_support
