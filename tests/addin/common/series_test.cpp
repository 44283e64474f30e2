/*
 * Checks how series files, text files whose entries follow "# ", are read for picks and copied
 * into list and combo boxes. The first fixture writes small files into a temporary folder and
 * hands their paths to the pick functions, which answer entry text rather than numbers. The second
 * needs live windows, so it builds on the session fixture and refills boxes that already hold
 * items. Both go through real files, so line ends, missing blanks and absent files take part in
 * the results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/series.h"
#include "mfc/mfc.h"
#include "support/session_fixture.h"
#include "support/temp_dir.h"

namespace series_test {

namespace {

using testing_support::TempDir;

class Series : public ::testing::Test {
 protected:
  // Writes a series file and answers its path as the system writes paths.
  CString File(const std::string& name, const std::string& bytes) {
    folder_.WriteFile(name, bytes);
    return CString(folder_.path() + "\\" + name);
  }
  CString Missing() { return CString(folder_.path() + "\\missing.txt"); }
  TempDir folder_;
};

TEST_F(Series, PicksTheLargestEntryNotAboveTheRequiredValue) {
  CString path = File("LSeries.txt", "# 10\r\n# 20\r\n# 30\r\n");
  struct Case {
    double required;
    const char* down;
    const char* up;
  } cases[] = {
      {5, "10", "10"},   {10, "10", "20"},  {15, "10", "20"}, {20, "20", "30"}, {25, "20", "30"},
      {30, "30", "30"},  {45, "30", "45"},  {45.6, "30", "46"}, {-3, "10", "10"}, {29.999, "20", "30"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PickSeriesValue(path, c.required), c.down) << c.required;
    EXPECT_EQ(PickSeriesValueOrRequired(path, c.required), c.up) << c.required;
  }
  EXPECT_EQ(GetSeriesMax(path), "30");
}

TEST_F(Series, ASingleEntryIsEveryPickUpToItself) {
  CString path = File("one.txt", "# 16\r\n");
  for (double required : {-1.0, 0.0, 16.0, 99.0}) EXPECT_EQ(PickSeriesValue(path, required), "16") << required;
  EXPECT_EQ(PickSeriesValueOrRequired(path, 3), "16");
  EXPECT_EQ(PickSeriesValueOrRequired(path, 16), "16");
  EXPECT_EQ(PickSeriesValueOrRequired(path, 16.4), "16");  // above 16, formatted "%0.0f"
  // No entry is above 17.5, so the value itself is rounded to a whole number and the answer is a
  // size the file does not hold.
  EXPECT_EQ(PickSeriesValueOrRequired(path, 17.5), "18");
  EXPECT_EQ(GetSeriesMax(path), "16");
}

TEST_F(Series, AnswersTheEntryTextAsTheFileWritesIt) {
  CString path = File("thick.txt", "# 12.5 first\r\n# 15.0\r\n# 22\n");  // further fields are ignored
  EXPECT_EQ(PickSeriesValue(path, 14), "12.5");
  EXPECT_EQ(PickSeriesValue(path, 15), "15.0");
  // An entry equal to the required value is passed over, so 12.5 moves on to "15.0", with its
  // decimal kept from the file.
  EXPECT_EQ(PickSeriesValueOrRequired(path, 12.5), "15.0");
  EXPECT_EQ(GetSeriesMax(path), "22");
}

// With no entries the upward pick answers an empty text too; it does not fall back to the
// formatted required value "10". Callers can therefore tell an unusable file from a value above
// the series.
TEST_F(Series, AMissingOrEmptyFileHasNoEntries) {
  CString empty = File("empty.txt", "");
  for (const CString& path : {Missing(), empty}) {
    EXPECT_EQ(PickSeriesValue(path, 10), "");
    EXPECT_EQ(PickSeriesValueOrRequired(path, 10), "");
    EXPECT_EQ(GetSeriesMax(path), "");
  }
}

TEST_F(Series, AFileWithoutHashHasNoEntriesToPick) {
  CString path = File("plain.txt", "10 20\r\n30 40\r\n");
  EXPECT_EQ(PickSeriesValue(path, 15), "");
  EXPECT_EQ(PickSeriesValueOrRequired(path, 15), "");
  EXPECT_EQ(GetSeriesMax(path), "20");  // field 2 of line 1
}

TEST_F(Series, AnEntryWithoutItsBlankReadsAsZero) {
  CString path = File("tight.txt", "#10\r\n# 20\r\n");
  EXPECT_EQ(PickSeriesValue(path, 5), "#10");  // '#10' is field 1 and field 2, atof 0 is not above 5
  EXPECT_EQ(PickSeriesValueOrRequired(path, 5), "20");
}

// The fillers work on real list and combo boxes: sorted ones, holding old items.
class SeriesControls : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // The parent must exist first because both boxes are created as its children. ASSERT stops the
    // set-up here, so no test runs on boxes without a window.
    ASSERT_TRUE(parent_.CreateEx(0, "Static", "", WS_POPUP, CRect(0, 0, 200, 200), nullptr, 0));
    ASSERT_TRUE(list_.Create(WS_CHILD | LBS_SORT, CRect(0, 0, 80, 120), &parent_, 100));
    ASSERT_TRUE(combo_.Create(WS_CHILD | CBS_DROPDOWNLIST | CBS_SORT, CRect(0, 0, 80, 120), &parent_, 101));
    for (const char* old : {"old 1", "old 2"}) {
      list_.AddString(old);
      combo_.AddString(old);
    }
  }
  void TearDown() override {
    list_.DestroyWindow();
    combo_.DestroyWindow();
    parent_.DestroyWindow();
    SessionTest::TearDown();
  }
  std::vector<std::string> ListItems() {
    std::vector<std::string> items;
    for (int i = 0; i < list_.GetCount(); ++i) {
      CString text;
      list_.GetText(i, text);
      items.push_back(text.str());
    }
    return items;
  }
  std::vector<std::string> ComboItems() {
    std::vector<std::string> items;
    for (int i = 0; i < combo_.GetCount(); ++i) {
      CString text;
      combo_.GetLBText(i, text);
      items.push_back(text.str());
    }
    return items;
  }
  CString File(const std::string& name, const std::string& bytes) {
    work().WriteFile(name, bytes);
    return CString(work().path() + "\\" + name);
  }

  CWnd parent_;
  CListBox list_;
  CComboBox combo_;
};

// AddString on these sorted boxes would give 10, 20, 250, 30 by text order, so the expected file
// order shows that the fillers bypass the sorting. The exact comparison also fails if "old 1" or
// "old 2" survives.
TEST_F(SeriesControls, FillInFileOrderEvenWhenSorted) {
  CString path = File("WidthSeries.txt", "# 30\r\n# 10\r\n# 20\r\n# 250\r\n");
  FillListWithSeries(&list_, path);
  FillComboWithSeries(&combo_, path);
  const std::vector<std::string> expected{"30", "10", "20", "250"};
  EXPECT_EQ(ListItems(), expected);
  EXPECT_EQ(ComboItems(), expected);
  EXPECT_EQ(list_.GetCurSel(), LB_ERR);  // nothing is selected
  EXPECT_EQ(combo_.GetCurSel(), CB_ERR);
}

// The old items must go even when there is nothing to read, so a box never keeps showing the
// entries of an earlier series.
TEST_F(SeriesControls, AMissingFileLeavesTheControlsEmpty) {
  CString missing(work().path() + "\\missing.txt");
  FillListWithSeries(&list_, missing);
  FillComboWithSeries(&combo_, missing);
  EXPECT_TRUE(ListItems().empty());
  EXPECT_TRUE(ComboItems().empty());
  FillListWithSeries(nullptr, missing);  // no control: nothing to do
  FillComboWithSeries(nullptr, missing);
}

}  // namespace

}  // namespace series_test
