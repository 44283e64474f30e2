// The example sessions of examples/ as scripts: which of them build or place no geometry, and
// the steps of one, for the tests that judge how the examples end and what they leave.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "script_parser.h"

namespace testing_support {

// The examples that build and place nothing: what they show instead.
inline const std::map<std::string, std::string>& WithoutGeometry() {
  static const std::map<std::string, std::string> examples = {
      {"first_session", "the menu and the project settings"},
      {"project_and_help", "the project, about and help dialogs"},
      {"moldbase_define", "the definition dialog, cancelled"},
      {"pin_screw_dialogs", "the pin and screw sub-dialogs, the definition dialog cancelled"},
      {"plate_dialogs", "the plate sub-dialogs, the definition dialog cancelled"},
      {"mold_templates", "the shipped templates opened"},
  };
  return examples;
}

// The bytes of a file (empty when there is none).
inline std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The steps of a session script; a script that does not parse fails the test.
inline std::vector<host::Step> StepsOf(const std::filesystem::path& file) {
  std::vector<host::Step> steps;
  std::string error;
  EXPECT_TRUE(tarnis_host::ParseScript(FileBytes(file), &steps, &error)) << file << ": " << error;
  return steps;
}

}  // namespace testing_support
