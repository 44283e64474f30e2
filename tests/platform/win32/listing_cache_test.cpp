// Folder listings are kept between look-ups, and stay right: whatever this process makes,
// renames or removes through the file layer is seen at the next look-up, however soon, and
// what another program changes in a folder is seen once the folder shows it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"
#include "win32/file_system.h"

namespace listing_cache_test {

using testing_support::TempDir;

class ListingCache : public testing::Test {
 protected:
  std::string Sys(const std::string& relative) const { return dir_.path() + "\\" + relative; }
  std::string Os(const std::string& relative) const { return dir_.Path(relative); }
  std::vector<std::string> Names(const std::string& relative) const {
    std::vector<std::string> names;
    for (const win32::FolderEntry& entry : win32::ListFolder(Sys(relative))) names.push_back(entry.name);
    return names;
  }
  // Long enough for a folder's listing to be kept (a folder changed in the last moments is read
  // at every look-up).
  static void Settle() { std::this_thread::sleep_for(std::chrono::milliseconds(120)); }
  TempDir dir_;
};

TEST_F(ListingCache, WhatTheFileLayerChangesIsSeenAtOnce) {
  dir_.WriteFile("Screw/ScrewData.txt", "M8");
  Settle();
  ASSERT_EQ(win32::ToOsPath(Sys("screw\\screwdata.txt")), Os("Screw/ScrewData.txt"));  // the listing kept
  struct Step {
    const char* what;
    std::function<bool()> change;
    const char* asked;
    const char* resolves_to;  // as written when nothing matches
    std::vector<std::string> listed;
  };
  const Step steps[] = {
      {"a file written", [&] { return win32::WriteFileBytes(Sys("Screw\\Pins.TXT"), "P"); }, "screw\\pins.txt",
       "Screw/Pins.TXT", {"Pins.TXT", "ScrewData.txt"}},
      {"a file moved", [&] { return win32::MoveFilePath(Sys("screw\\pins.txt"), Sys("screw\\Bolts.txt")); },
       "screw\\PINS.txt", "Screw/PINS.txt", {"Bolts.txt", "ScrewData.txt"}},
      {"a file copied", [&] { return win32::CopyFilePath(Sys("screw\\bolts.txt"), Sys("Screw\\Nuts.txt"), true); },
       "SCREW\\nuts.TXT", "Screw/Nuts.txt", {"Bolts.txt", "Nuts.txt", "ScrewData.txt"}},
      {"a file removed", [&] { return win32::DeleteFilePath(Sys("screw\\screwdata.txt")); }, "screw\\SCREWDATA.TXT",
       "Screw/SCREWDATA.TXT", {"Bolts.txt", "Nuts.txt"}},
      {"a folder made", [&] { return win32::CreateFolder(Sys("Screw\\Sub")); }, "screw\\SUB", "Screw/Sub",
       {"Bolts.txt", "Nuts.txt", "Sub"}},
      {"a folder removed", [&] { return win32::RemoveFolder(Sys("screw\\sub")); }, "screw\\SUB", "Screw/SUB",
       {"Bolts.txt", "Nuts.txt"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    ASSERT_TRUE(step.change());
    EXPECT_EQ(win32::ToOsPath(Sys(step.asked)), Os(step.resolves_to));
    EXPECT_EQ(Names("screw"), step.listed);
    Settle();
  }
}

TEST_F(ListingCache, WhatAnotherProgramChangesIsSeenOnceTheFolderShowsIt) {
  dir_.WriteFile("Data/a.txt", "a");
  Settle();
  EXPECT_EQ(Names("data"), std::vector<std::string>{"a.txt"});  // the listing kept
  // Made and removed behind the file layer's back, as another program does.
  dir_.WriteFile("Data/B.txt", "b");
  EXPECT_EQ(win32::ToOsPath(Sys("data\\b.TXT")), Os("Data/B.txt"));
  EXPECT_EQ(Names("data"), (std::vector<std::string>{"a.txt", "B.txt"}));
  Settle();
  ASSERT_EQ(win32::ToOsPath(Sys("data\\b.TXT")), Os("Data/B.txt"));
  std::filesystem::remove(Os("Data/B.txt"));
  EXPECT_EQ(win32::ToOsPath(Sys("data\\b.TXT")), Os("Data/b.TXT"));
  EXPECT_EQ(Names("data"), std::vector<std::string>{"a.txt"});
}

}  // namespace listing_cache_test
