#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/catalogue_text.h"
#include "common/project_settings.h"
#include "common/screw_data.h"
#include "common/series.h"
#include "support/session_fixture.h"
#include "support/temp_dir.h"

namespace screw_data_test {

namespace {

std::vector<std::string> Texts(const CStringArray& list) {
  std::vector<std::string> texts;
  for (INT_PTR i = 0; i < list.GetSize(); ++i) texts.push_back(list[i].str());
  return texts;
}

// A small installation folder of its own: a cap screw table with the sizes M4 M5 M6 M8, one
// value per size on each line ("2a" is line 2 of column a ...).
class ScrewRows : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_root_ = AddInRootFolder;
    AddInRootFolder = CString(install_.path() + "\\");
    Series("# M4\r\n# M5\r\n# M6\r\n# M8\r\n");
    std::string table = "M4 M5 M6 M8\r\n";
    for (int line = 2; line <= 11; ++line) {
      for (char column : std::string("abcd")) table += std::to_string(line) + column + (column == 'd' ? "" : " ");
      table += "\r\n";
    }
    Data(table);
  }
  void TearDown() override { AddInRootFolder = saved_root_; }
  void Series(const std::string& bytes) { install_.WriteFile("component_info/screw/Screw_DiaSeries.txt", bytes); }
  void Data(const std::string& bytes) { install_.WriteFile("component_info/screw/ScrewData.txt", bytes); }
  static std::vector<std::string> Column(char c, int last = 11) {
    std::vector<std::string> values;
    for (int line = 2; line <= last; ++line) values.push_back(std::to_string(line) + c);
    return values;
  }

  testing_support::TempDir install_;
  CString saved_root_;
};

TEST_F(ScrewRows, FindsTheSizesColumnByExactText) {
  struct Case {
    const char* size;
    int status;
    char column;  // 0: nothing appended
  } cases[] = {
      {"M4", 0, 'a'}, {"M6", 0, 'c'}, {"M8", 0, 'd'},
      {"m6", PRO_TK_E_NOT_FOUND, 0},   // letter case counts
      {"M6 ", PRO_TK_E_NOT_FOUND, 0},  // the size text is not trimmed
      {"M10", PRO_TK_E_NOT_FOUND, 0},  {"", PRO_TK_E_NOT_FOUND, 0},
  };
  for (const Case& c : cases) {
    CStringArray values;
    EXPECT_EQ(ReadScrewDataRow(c.size, values), c.status) << c.size;
    EXPECT_EQ(Texts(values), c.column ? Column(c.column) : std::vector<std::string>()) << c.size;
  }
}

TEST_F(ScrewRows, ExaminesOnlyAsManyColumnsAsTheSeriesHasEntries) {
  Series("# M4\r\n# M5\r\n# M6\r\n");
  CStringArray values;
  EXPECT_EQ(ReadScrewDataRow("M8", values), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(values.GetSize(), 0);
  // More entries than line 1 has sizes: the last size is not found again past its column.
  Series("# 1\r\n# 2\r\n# 3\r\n# 4\r\n# 5\r\n# 6\r\n");
  EXPECT_EQ(ReadScrewDataRow("M8", values), 0);
  EXPECT_EQ(Texts(values), Column('d'));
}

TEST_F(ScrewRows, TheLaterOfTwoEqualColumnsWins) {
  Data("M4 M5 M4\r\n2a 2b 2c\r\n3a 3b 3c\r\n4a 4b 4c\r\n5a 5b 5c\r\n6a 6b 6c\r\n"
       "7a 7b 7c\r\n8a 8b 8c\r\n9a 9b 9c\r\n10a 10b 10c\r\n11a 11b 11c\r\n");
  CStringArray values;
  EXPECT_EQ(ReadScrewDataRow("M4", values), 0);
  EXPECT_EQ(Texts(values), Column('c'));
}

TEST_F(ScrewRows, AppendsAfterWhatTheListHolds) {
  CStringArray values;
  values.Add("x");
  values.Add("y");
  EXPECT_EQ(ReadScrewDataRow("M5", values), 0);
  ASSERT_EQ(values.GetSize(), 12);
  EXPECT_EQ(values[0], "x");
  EXPECT_EQ(values[2], "2b");
  EXPECT_EQ(values[11], "11b");
}

TEST_F(ScrewRows, RefusesAnIncompleteColumnInsteadOfGivingEmptyValues) {
  struct Case {
    const char* why;
    std::string data;
  } cases[] = {
      {"only 9 lines", "M4 M5\r\n2a 2b\r\n3a 3b\r\n4a 4b\r\n5a 5b\r\n6a 6b\r\n7a 7b\r\n8a 8b\r\n9a 9b\r\n"},
      {"a line shorter than the column", "M4 M5\r\n2a 2b\r\n3a 3b\r\n4a\r\n5a 5b\r\n6a 6b\r\n7a 7b\r\n8a 8b\r\n"
                                         "9a 9b\r\n10a 10b\r\n11a 11b\r\n"},
      {"an empty line", "M4 M5\r\n2a 2b\r\n\r\n4a 4b\r\n5a 5b\r\n6a 6b\r\n7a 7b\r\n8a 8b\r\n9a 9b\r\n10a 10b\r\n"
                        "11a 11b\r\n"},
      // A number that is no size would size the screw's holes so (the host refuses such a
      // dimension, and the placement would blame the template).
      {"a size beyond reach", "M4 M5\r\n2a 2b\r\n3a 3b\r\n4a 4b\r\n5a 1e308\r\n6a 6b\r\n7a 7b\r\n8a 8b\r\n"
                              "9a 9b\r\n10a 10b\r\n11a 11b\r\n"},
      {"a negative size", "M4 M5\r\n2a 2b\r\n3a -8\r\n4a 4b\r\n5a 5b\r\n6a 6b\r\n7a 7b\r\n8a 8b\r\n"
                          "9a 9b\r\n10a 10b\r\n11a 11b\r\n"},
      {"a size of 0", "M4 M5\r\n2a 2b\r\n3a 3b\r\n4a 4b\r\n5a 5b\r\n6a 6b\r\n7a 0\r\n8a 8b\r\n"
                      "9a 9b\r\n10a 10b\r\n11a 11b\r\n"},
  };
  for (const Case& c : cases) {
    Data(c.data);
    CStringArray values;
    values.Add("kept");
    EXPECT_EQ(ReadScrewDataRow("M5", values), PRO_TK_INVALID_FILE) << c.why;
    EXPECT_EQ(Texts(values), std::vector<std::string>{"kept"}) << c.why;
  }
  // Column M4 of the short-line table is complete up to line 11.
  Data(cases[1].data);
  CStringArray values;
  EXPECT_EQ(ReadScrewDataRow("M4", values), 0);
  EXPECT_EQ(Texts(values), Column('a'));
}

// A caller that reads up to line 9 takes a column that stops there; one that reads further
// does not. Lines outside 2 to 11 are refused without reading.
TEST_F(ScrewRows, AColumnNeedsOnlyTheLinesTheCallerReads) {
  Data("M4 M5\r\n2a 2b\r\n3a 3b\r\n4a 4b\r\n5a 5b\r\n6a 6b\r\n7a 7b\r\n8a 8b\r\n9a 9b\r\n");
  CStringArray values;
  EXPECT_EQ(ReadScrewDataRow("M5", values, 9), 0);
  EXPECT_EQ(Texts(values), Column('b', 9));
  CStringArray more;
  EXPECT_EQ(ReadScrewDataRow("M5", more, 10), PRO_TK_INVALID_FILE);
  EXPECT_EQ(ReadScrewDataRow("M5", more), PRO_TK_INVALID_FILE);
  for (int line : {1, 12}) EXPECT_EQ(ReadScrewDataRow("M5", more, line), PRO_TK_BAD_INPUTS) << line;
  EXPECT_EQ(more.GetSize(), 0);
}

// Why a size's values cannot be read: a table that is empty, garbled (its first line names
// none of the series' sizes), cut short or holding a number that is no size says so with its
// file, instead of seeming to lack that one size; a size the table lacks is named as before.
TEST_F(ScrewRows, TheMessageSaysWhatIsWrongWithTheTable) {
  const std::string data = install_.path() + "\\component_info\\screw\\ScrewData.txt";
  const std::string series = install_.path() + "\\component_info\\screw\\Screw_DiaSeries.txt";
  const struct {
    const char* series;
    const char* data;
    std::string message;
  } cases[] = {
      {"# M4\r\n# M5\r\n", "", "螺丝数据文件不存在或为空：" + data},
      {"", "M4 M5\r\n2a 2b\r\n", "螺丝直径系列文件不存在或为空：" + series},
      {"# M4\r\n# M5\r\n", "\x01\xFE garbage\r\n2a 2b\r\n", "螺丝数据文件已损坏（第 1 行没有直径系列中的任何直径）：" + data},
      {"# M4\r\n# M5\r\n", "M4 M5\r\n2a 2b\r\n", "螺丝数据文件中直径 M5 的一列不完整，或有不是尺寸的数值（0、负数或过大）：" + data},
      {"# M4\r\n# M5\r\n", "M4 M5\r\n2a -1e308\r\n3a 3b\r\n4a 4b\r\n5a 5b\r\n6a 6b\r\n7a 7b\r\n8a 8b\r\n9a 9b\r\n"
                            "10a 10b\r\n11a 11b\r\n",
       "螺丝数据文件中直径 M5 的一列不完整，或有不是尺寸的数值（0、负数或过大）：" + data},
      {"# M4\r\n# M5\r\n", "M4\r\n2a\r\n", "螺丝数据中没有直径 M5 的数据"},
  };
  for (const auto& c : cases) {
    Series(c.series);
    Data(c.data);
    EXPECT_EQ(NoScrewDataMessage("M5").str(), c.message);
  }
}

TEST_F(ScrewRows, MissingOrEmptyFilesGiveNothing) {
  CStringArray values;
  Series("");
  EXPECT_EQ(ReadScrewDataRow("M6", values), PRO_TK_E_NOT_FOUND);
  Series("# M4\r\n# M5\r\n# M6\r\n# M8\r\n");
  Data("");
  EXPECT_EQ(ReadScrewDataRow("M6", values), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(ReadFlatScrewDataRow("M6", values), PRO_TK_E_NOT_FOUND);  // no flat-head files here
  EXPECT_EQ(values.GetSize(), 0);
}

TEST_F(ScrewRows, WashersTakeFiveValuesOnTheCapScrewsColumns) {
  install_.WriteFile("component_info/screw/spring_washer/springwasher_Data.txt",
                     "M4 M5 M6 M8\r\n2a 2b 2c 2d\r\n3a 3b 3c 3d\r\n4a 4b 4c 4d\r\n5a 5b 5c 5d\r\n6a 6b 6c 6d\r\n");
  CStringArray values;
  EXPECT_EQ(ReadSpringWasherDataRow("M6", values), 0);
  EXPECT_EQ(Texts(values), Column('c', 6));
}

TEST_F(ScrewRows, FlatScrewsHaveTheirOwnSeriesAndTable) {
  install_.WriteFile("component_info/screw/flat_screw/Screw_DiaSeries.txt", "# M5\r\n# M6\r\n");
  std::string table = "M5 M6 M8\r\n";
  for (int line = 2; line <= 11; ++line) table += std::to_string(line) + "p " + std::to_string(line) + "q 0\r\n";
  install_.WriteFile("component_info/screw/flat_screw/flatscrew_Data.txt", table);
  CStringArray values;
  EXPECT_EQ(ReadFlatScrewDataRow("M6", values), 0);
  EXPECT_EQ(Texts(values), Column('q'));
  CStringArray none;
  EXPECT_EQ(ReadFlatScrewDataRow("M8", none), PRO_TK_E_NOT_FOUND);  // past the flat series
}

// The screw catalogue that ships in install/: every size of each diameter series has a
// complete, plausible column and a length series of its own.
class ShippedScrewCatalogue : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    saved_root_ = AddInRootFolder;
    AddInRootFolder = CString(testing_support::InstallDir() + "\\");
  }
  void TearDown() override {
    AddInRootFolder = saved_root_;
    SessionTest::TearDown();
  }
  std::vector<CString> Entries(const char* series) {
    CString text = ReadFileAll(AddInRootFolder + series);
    std::vector<CString> entries;
    for (int i = 1; i <= CountSubString(text, "#"); ++i) entries.push_back(GetItem(text, i, 2));
    return entries;
  }
  void ExpectAscendingLengths(const CString& path, double diameter) {
    std::vector<double> lengths;
    CString text = ReadFileAll(path);
    for (int i = 1; i <= CountSubString(text, "#"); ++i) lengths.push_back(std::atof(GetItem(text, i, 2)));
    ASSERT_GE(lengths.size(), 3u) << path.str();
    for (size_t i = 1; i < lengths.size(); ++i) EXPECT_LT(lengths[i - 1], lengths[i]) << path.str();
    EXPECT_GE(lengths.front(), diameter) << path.str();
    EXPECT_EQ(GetSeriesMax(path), GetItem(text, static_cast<int>(lengths.size()), 2));
  }
  static double At(const CStringArray& values, int line) { return std::atof(values[line - 2]); }
  CString saved_root_;
};

TEST_F(ShippedScrewCatalogue, CapScrewsAndWashers) {
  std::vector<CString> sizes = Entries(kScrewDiameterSeries);
  ASSERT_GE(sizes.size(), 10u);
  double previous = 0;
  for (const CString& size : sizes) {
    SCOPED_TRACE(size.str());
    double d = std::atof(size);
    EXPECT_GT(d, previous);  // ascending
    previous = d;
    CStringArray screw;
    ASSERT_EQ(ReadScrewDataRow(size, screw), 0);
    ASSERT_EQ(screw.GetSize(), 10);
    EXPECT_EQ(At(screw, 3), d);                 // the shank's size
    EXPECT_GT(At(screw, 5), d);                 // head diameter
    EXPECT_GT(At(screw, 7), d);                 // clearance hole
    EXPECT_GT(At(screw, 8), At(screw, 5));      // counterbore takes the head
    EXPECT_GT(At(screw, 9), 0);                 // head height
    EXPECT_GT(At(screw, 10), 0);
    EXPECT_GT(At(screw, 11), 0);
    // The spring washers are DIN 7980's, for the sizes its table gives: each lies in the
    // counterbore of its screw; a size it leaves out has no washer.
    CStringArray washer;
    const bool din_7980 = d == 3 || d == 4 || d == 5 || d == 6 || d == 8 || d == 10 || d == 12 || d == 16;
    ASSERT_EQ(ReadSpringWasherDataRow(size, washer) == 0, din_7980);
    if (din_7980) {
      ASSERT_EQ(washer.GetSize(), 5);
      EXPECT_GT(At(washer, 3), d);                // inner diameter
      EXPECT_GT(At(washer, 4), At(washer, 3));    // outer diameter
      EXPECT_LT(At(washer, 4), At(screw, 8));     // in the counterbore
      EXPECT_GT(At(washer, 5), 0);                // thickness
    }
    ExpectAscendingLengths(AddInRootFolder + "component_info\\screw\\" + size + "ScrewLSeries.txt", d);
  }
  for (const CString& size : Entries("component_info\\screw\\ABPltScrew_DiaSeries.txt")) {
    CStringArray screw;
    EXPECT_EQ(ReadScrewDataRow(size, screw), 0) << size.str();
    ExpectAscendingLengths(AddInRootFolder + "component_info\\screw\\" + size + "ScrewLSeries.txt", std::atof(size));
  }
}

TEST_F(ShippedScrewCatalogue, FlatHeadScrews) {
  std::vector<CString> sizes = Entries(kFlatScrewDiameterSeries);
  ASSERT_GE(sizes.size(), 6u);
  for (const CString& size : sizes) {
    SCOPED_TRACE(size.str());
    double d = std::atof(size);
    CStringArray screw;
    ASSERT_EQ(ReadFlatScrewDataRow(size, screw), 0);
    ASSERT_EQ(screw.GetSize(), 10);
    EXPECT_EQ(At(screw, 3), d);
    EXPECT_GT(At(screw, 4), d);                // head diameter
    EXPECT_GT(At(screw, 7), d);                // clearance hole
    EXPECT_GT(At(screw, 8), At(screw, 4));     // countersink takes the head
    EXPECT_GT(At(screw, 9), 0);
    ExpectAscendingLengths(AddInRootFolder + "component_info\\screw\\flat_screw\\" + size + "ScrewLSeries.txt", d);
  }
}

TEST_F(ShippedScrewCatalogue, LengthPicksForAPlateScrew) {
  // A screw of diameter 10 through a 36 mm plate needs 36 + 0.75 x 10 = 43.5: 40 down, 45 up.
  CString path = AddInRootFolder + "component_info\\Screw\\10ScrewLSeries.txt";  // "Screw" as some readers spell it
  EXPECT_EQ(PickSeriesValue(path, 43.5), "40");
  EXPECT_EQ(PickSeriesValueOrRequired(path, 43.5), "45");
  EXPECT_EQ(GetSeriesMax(path), "150");  // the longest M10 that suppliers stock
}

}  // namespace

}  // namespace screw_data_test
