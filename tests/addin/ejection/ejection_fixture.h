// Fixtures of the ejector tests: a fresh simulated session with the project settings and the
// add-in's root folder saved and restored, the root either the shipped installation folder
// or a small catalogue of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/project_settings.h"
#include "ejection/ejector_catalogue.h"
#include "support/session_fixture.h"
#include "support/temp_dir.h"

namespace ejection_testing {

// A system path of a folder ("\" separators, a trailing "\").
inline CString RootOf(const std::string& folder) {
  CString root(folder + "/");
  root.Replace('/', '\\');
  return root;
}

// The add-in's root folder and the project settings while a test runs: the shipped
// installation folder and fresh settings, the previous ones back when the test ends.
class ShippedRoot {
 public:
  ShippedRoot() : root_(AddInRootFolder), settings_(ProjectSettings) {
    ResetProjectSettings();
    AddInRootFolder = RootOf(testing_support::InstallDir());
  }
  ~ShippedRoot() {
    AddInRootFolder = root_;
    ProjectSettings = settings_;
  }
  ShippedRoot(const ShippedRoot&) = delete;
  ShippedRoot& operator=(const ShippedRoot&) = delete;

 private:
  CString root_;
  ProjectSettingsRecord settings_;
};

class EjectionTest : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    root_ = std::make_unique<ShippedRoot>();
  }
  void TearDown() override {
    root_.reset();
    SessionTest::TearDown();
  }
  // Reads an installation folder of the test's own instead of the shipped one.
  void UseOwnInstallation() { AddInRootFolder = RootOf(own_.path()); }
  // A file of the test's own installation folder, by its "/"-separated relative path.
  void File(const std::string& relative, const std::string& bytes) const { own_.WriteFile(relative, bytes); }
  const testing_support::TempDir& own() const { return own_; }

 private:
  testing_support::TempDir own_;
  std::unique_ptr<ShippedRoot> root_;
};

// The working values as a dialog holds them, with the fitted length in a member of its own.
class Values : public EjectorCatalogueValues {
 public:
  CString m_strLL;

 protected:
  CString& FittedLength() override { return m_strLL; }
};

}  // namespace ejection_testing
