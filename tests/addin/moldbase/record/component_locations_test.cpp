#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "moldbase/record/component_locations.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase_fixture.h"
#include "toolkit/types.h"
#include "win32/file_system.h"

namespace component_locations_test {

namespace {

using moldbase_testing::RecordTest;

class Locations : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    DiscardComponentLocations();
  }
  std::string FileText() {
    std::string bytes;
    EXPECT_TRUE(win32::ReadFileBytes(ComponentLocationFilePath().str(), bytes));
    return bytes;
  }
  static std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", start)) {
      lines.push_back(bytes.substr(start, at - start));
      start = at + 2;
    }
    EXPECT_EQ(start, bytes.size());
    return lines;
  }
  // Every position field of a section set to a text of its own.
  static void Mark(int section, const char* tag) {
    for (int i = 0; i < ComponentLocationCount(section); ++i)
      MoldBaseRecord.Field(ComponentLocationField(section, i)) = CString(tag) + std::to_string(i).c_str();
  }
  static bool Marked(int section, const char* tag) {
    for (int i = 0; i < ComponentLocationCount(section); ++i)
      if (MoldBaseRecord.Field(ComponentLocationField(section, i)) != CString(tag) + std::to_string(i).c_str())
        return false;
    return true;
  }
};

TEST_F(Locations, TheSectionsCoverThe160PositionFieldsOnce) {
  std::set<int> fields;
  const int counts[] = {8, 8, 12, 12, 40, 40, 40};
  for (int section = 1; section <= 7; ++section) {
    EXPECT_EQ(ComponentLocationCount(section), counts[section - 1]);
    for (int i = 0; i < ComponentLocationCount(section); ++i) {
      const int line = ComponentLocationField(section, i);
      ASSERT_NE(line, 0) << section << " " << i;
      EXPECT_TRUE(fields.insert(line).second);
      // X before Y; the label is the field's name in the file's own letter case.
      std::string name = MoldBaseField(line).name, label = ComponentLocationLabel(section, i);
      for (char& c : label) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      EXPECT_EQ(label, name);
    }
  }
  EXPECT_EQ(fields.size(), 160u);
  EXPECT_EQ(ComponentLocationField(0, 0), 0);
  EXPECT_EQ(ComponentLocationField(5, 40), 0);
}

TEST_F(Locations, WritesThe168LinesOfTheFormat) {
  FillDistinct(MoldBaseRecord);
  MoldBaseRecord.GPY1.Empty();
  ASSERT_EQ(WriteComponentLocations(), PRO_TK_NO_ERROR);
  const std::vector<std::string> lines = Lines(FileText());
  ASSERT_EQ(lines.size(), 168u);
  EXPECT_EQ(lines[0], "Component Location");
  const std::pair<int, const char*> headers[] = {{2, "GuidePinLocation"},       {11, "SupportPinLocation"},
                                                 {20, "ReturnPinLocation"},     {33, "EjectorGuidePinLocation"},
                                                 {46, "EPScrewLocation"},       {87, "CoreSideScrewLocation"},
                                                 {128, "CavSideScrewLocation"}};
  for (const auto& h : headers) EXPECT_EQ(lines[h.first - 1], h.second);
  EXPECT_EQ(lines[2], "v46  GPX1");
  EXPECT_EQ(lines[3], "  GPY1");
  EXPECT_EQ(lines[11], "v242  SPinX1");
  EXPECT_EQ(lines[46], "v197  EPScrewX1");
  EXPECT_EQ(lines[107], "v115  CrScrewRX1");
  EXPECT_EQ(lines[167], "v179  CvScrewY20");
  // Its own file, not one of the installation folder that another session could share.
  EXPECT_EQ(ComponentLocationFilePath().Find(AddInRootFolder), -1);
  EXPECT_NE(ComponentLocationFilePath().Find("CompLocData_"), -1);
}

// The handshake around a sub-dialog: accepted, its own section stays and every other
// position comes back; cancelled, every position comes back.
TEST_F(Locations, ReadBackRestoresAllButTheSkippedSection) {
  for (int section = 1; section <= 7; ++section) Mark(section, "a");
  MoldBaseRecord.GPX1 = "12 5";  // a blank inside survives
  ASSERT_EQ(WriteComponentLocations(), PRO_TK_NO_ERROR);
  MoldBaseRecord.GPX1 = "a0";

  for (int skip = 0; skip <= 8; ++skip) {
    for (int section = 1; section <= 7; ++section) Mark(section, "b");
    const CString before = MoldBaseRecord.MBTYPE = "untouched";
    ASSERT_EQ(ReadComponentLocations(skip), PRO_TK_NO_ERROR);
    for (int section = 1; section <= 7; ++section) {
      if (section == skip) {
        EXPECT_TRUE(Marked(section, "b")) << skip;
      } else if (section == 1) {
        EXPECT_EQ(MoldBaseRecord.GPX1, "12 5");
        EXPECT_EQ(MoldBaseRecord.GPY4, "a7");
      } else {
        EXPECT_TRUE(Marked(section, "a")) << skip << " " << section;
      }
    }
    EXPECT_EQ(MoldBaseRecord.MBTYPE, before);
  }
}

TEST_F(Locations, EmptyValuesAndShortFilesReadAsEmpty) {
  MoldBaseRecord.Clear();
  ASSERT_EQ(WriteComponentLocations(), PRO_TK_NO_ERROR);
  Mark(3, "x");
  ASSERT_EQ(ReadComponentLocations(0), PRO_TK_NO_ERROR);
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(MoldBaseRecord.Field(ComponentLocationField(3, i)).IsEmpty());

  // A file cut after the return pins: the later positions become empty.
  FillDistinct(MoldBaseRecord);
  ASSERT_EQ(WriteComponentLocations(), PRO_TK_NO_ERROR);
  std::string text = FileText();
  ASSERT_TRUE(win32::WriteFileBytes(ComponentLocationFilePath().str(), text.substr(0, text.find("EjectorGuide"))));
  Mark(4, "x");
  ASSERT_EQ(ReadComponentLocations(0), PRO_TK_NO_ERROR);
  EXPECT_EQ(MoldBaseRecord.RPY6, "v69");
  EXPECT_EQ(MoldBaseRecord.EGPX1, "");
  EXPECT_EQ(MoldBaseRecord.CVSCREWY20, "");
}

// Stale positions never come back: not after a discard (even when a file of that name is
// there), not after a write that failed.
TEST_F(Locations, NoSnapshotMeansNoChange) {
  Mark(1, "a");
  EXPECT_EQ(ReadComponentLocations(0), PRO_TK_E_NOT_FOUND);
  ASSERT_EQ(WriteComponentLocations(), PRO_TK_NO_ERROR);
  DiscardComponentLocations();
  EXPECT_FALSE(win32::FileExists(ComponentLocationFilePath().str()));

  Mark(1, "left-over");
  ASSERT_EQ(WriteComponentLocations(), PRO_TK_NO_ERROR);
  const std::string leftOver = FileText();
  DiscardComponentLocations();
  ASSERT_TRUE(win32::WriteFileBytes(ComponentLocationFilePath().str(), leftOver));  // as a crash would leave it
  Mark(1, "now");
  EXPECT_EQ(ReadComponentLocations(0), PRO_TK_E_NOT_FOUND);
  EXPECT_TRUE(Marked(1, "now"));

  ASSERT_EQ(WriteComponentLocations(), PRO_TK_NO_ERROR);
  MoldBaseRecord.GPX2 = "1^2";  // cannot be written: the older snapshot is dropped
  EXPECT_EQ(WriteComponentLocations(), PRO_TK_BAD_INPUTS);
  Mark(1, "later");
  EXPECT_EQ(ReadComponentLocations(0), PRO_TK_E_NOT_FOUND);
  EXPECT_TRUE(Marked(1, "later"));
}

// The definition dialog's button handler as subsystem 4 runs it, with the accepted flag.
TEST_F(Locations, AcceptedAndCancelledSubDialogs) {
  for (bool accepted : {true, false}) {
    for (int section = 1; section <= 7; ++section) Mark(section, "a");
    StartMoldBaseDialogState();
    ASSERT_EQ(WriteComponentLocations(), PRO_TK_NO_ERROR);
    Mark(3, "new");  // the return-pin dialog changes its own positions
    Mark(1, "new");  // and, by the way, the guide pins
    *AcceptedFlagOfSection(3) = accepted;
    ASSERT_EQ(ReadComponentLocations(*AcceptedFlagOfSection(3) ? 3 : 0), PRO_TK_NO_ERROR);
    EXPECT_EQ(Marked(3, "new"), accepted);
    EXPECT_EQ(Marked(3, "a"), !accepted);
    EXPECT_TRUE(Marked(1, "a"));
  }
}

}  // namespace

}  // namespace component_locations_test
