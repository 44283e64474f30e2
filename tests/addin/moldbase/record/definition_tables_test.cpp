// The configuration files of the definition dialog and its table of mold-base types.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "moldbase/record/moldbase_config.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_types.h"
#include "moldbase_fixture.h"

namespace definition_tables_test {

namespace {

using moldbase_testing::RecordTest;

using ConfigFiles = RecordTest;

// Every plate is found by what it is; the file's lines are the plates in the file's order.
TEST_F(ConfigFiles, ModelNamesAreAddressedByPlateKind) {
  EXPECT_FALSE(ReadModelNameTable());  // no file: the dialog refuses to open
  std::string text;
  // Each line is a name, a separator and a description, and only the name should reach the table.
  // The file has 29 lines, while the table below checks the first 15.
  for (int line = 1; line <= 29; ++line) text += "name" + std::to_string(line) + "  description " + std::to_string(line) + "\r\n";
  File("text/model_name_config.txt", text);
  ASSERT_TRUE(ReadModelNameTable());
  const std::pair<PlateKind, const char*> kinds[] = {
      {PlateKind::APlate, "name1"},          {PlateKind::TopClampPlate, "name2"},
      {PlateKind::RunnerStripperPlate, "name3"}, {PlateKind::HotRunnerStripperPlate, "name4"},
      {PlateKind::BPlate, "name5"},          {PlateKind::SupportPlate, "name6"},
      {PlateKind::StripperPlate, "name7"},   {PlateKind::EjectorRetainerPlate, "name8"},
      {PlateKind::EjectorPlate, "name9"},    {PlateKind::LeftSpaceBlock, "name10"},
      {PlateKind::RightSpaceBlock, "name11"}, {PlateKind::BottomClampPlate, "name12"},
      {PlateKind::CushionPlate, "name13"},   {PlateKind::HotRunnerPlate, "name14"},
      {PlateKind::PalletPlate, "name15"}};
  for (const auto& [kind, name] : kinds) EXPECT_EQ(ModelNameTable.Name(kind), name) << name;
  EXPECT_EQ(ModelNameTable.RunnerStripperPlate("热流道"), "name4");
  EXPECT_EQ(ModelNameTable.RunnerStripperPlate("细水口"), "name3");
  EXPECT_EQ(ModelNameTable.PlateModel("T1", PlateKind::BPlate), "T1_name5.prt");

  // A short file: the plates of the missing lines have no name; an empty file changes nothing.
  File("text/model_name_config.txt", "a_plate\r\ntop\r\n");
  ASSERT_TRUE(ReadModelNameTable());
  EXPECT_EQ(ModelNameTable.Name(PlateKind::TopClampPlate), "top");
  // The previous read had set this name to "name5", so the empty text shows that a successful read
  // replaces the whole table, including plates the new file has no line for.
  EXPECT_EQ(ModelNameTable.Name(PlateKind::BPlate), "");
  File("text/model_name_config.txt", "");
  EXPECT_FALSE(ReadModelNameTable());
  EXPECT_EQ(ModelNameTable.Name(PlateKind::APlate), "a_plate");
}

// Builds a file in which line n reads "LABELn value", so that the value is field 2: {"YES", "20"}
// becomes "LABEL1 YES" and "LABEL2 20", each ended by CR LF.
std::string Config(const std::vector<std::string>& values) {
  std::string text;
  int line = 1;
  for (const std::string& value : values) text += "LABEL" + std::to_string(line++) + " " + value + "\r\n";
  return text;
}

struct ConfigCase {
  const char* name;
  std::vector<std::string> values;  // field 2 of lines 1 to n
  const char* moldNoSign;
  const char* plateConfigDim;
  const char* boltAExtended;
  const char* boltBExtension;
  bool plateDrawings, moldBaseDrawing, assemblyDrawing;
};

// Switches are upper-cased (an abbreviation is no "YES"); numbers are kept as written; a
// file of ten lines leaves the drawing switches off.
TEST_F(ConfigFiles, OptionsOfTheAddinConfiguration) {
  const ConfigCase cases[] = {
      {"shipped", {"YES", "YES", "YES", "YES", "YES", "20", "NO", "3", "NO", "3", "NO", "NO", "YES", "YES"},
       "YES", "20", "NO", "3", false, true, true},
      {"letter case", {"yes", "Yes", "no", "x", "y", "25.5", "yes", "4", "Yes", "6", "-", "yEs", "Y", "yes"},
       "YES", "25.5", "YES", "6", true, false, true},
      {"ten lines", {"NO", "NO", "NO", "NO", "NO", "20", "NO", "3", "YES", "8"}, "NO", "20", "NO", "8", false, false,
       false},
  };
  // The options are globals that carry over from one case to the next, so the order matters: "ten
  // lines" follows a case with two drawing switches on, and its false values show that the read
  // turns them off.
  for (const ConfigCase& c : cases) {
    SCOPED_TRACE(c.name);
    File("text/Tarnis_config.txt", Config(c.values));
    ASSERT_TRUE(ReadConfigOptions());
    EXPECT_EQ(ConfigOptions.MoldNoSign, c.moldNoSign);
    EXPECT_EQ(ConfigOptions.PlateConfigDim, c.plateConfigDim);
    EXPECT_EQ(ConfigOptions.PullerBoltAExtended, c.boltAExtended);
    EXPECT_EQ(ConfigOptions.PullerBoltBExtension, c.boltBExtension);
    // This switch is kept in the dialog state, not with the other two in ConfigOptions, yet the
    // same read sets it.
    EXPECT_EQ(MoldBaseDialogState.PlateDrawings, c.plateDrawings);
    EXPECT_EQ(ConfigOptions.MoldBaseDrawing, c.moldBaseDrawing);
    EXPECT_EQ(ConfigOptions.AssemblyDrawing, c.assemblyDrawing);
  }
  // A line of one word gives that word for field 2, as GetItem does.
  File("text/Tarnis_config.txt", "ONLYWORD\r\n");
  ASSERT_TRUE(ReadConfigOptions());
  EXPECT_EQ(ConfigOptions.MoldNoSign, "ONLYWORD");
  EXPECT_EQ(ConfigOptions.PlateNoSign, "");
  // The last case had read "3" here. A file that is read but lacks the line empties the option,
  // whereas a failed read, tested below, keeps it.
  EXPECT_EQ(ConfigOptions.PullerBoltAExtension, "");

  // The file gone: options 1-6 empty, the drawing switches off, the puller bolts as read before.
  File("text/Tarnis_config.txt", Config({"YES", "YES", "YES", "YES", "YES", "20", "YES", "5", "NO", "7", "NO",
                                         "YES", "YES", "YES"}));
  // Loads values that differ from empty and off first, so that the checks after the failed read
  // can tell a cleared option from a kept one.
  ASSERT_TRUE(ReadConfigOptions());
  File("text/Tarnis_config.txt", "");
  EXPECT_FALSE(ReadConfigOptions());
  EXPECT_EQ(ConfigOptions.MoldNoSign, "");
  EXPECT_EQ(ConfigOptions.PlateConfigDim, "");
  EXPECT_FALSE(MoldBaseDialogState.PlateDrawings);
  EXPECT_FALSE(ConfigOptions.MoldBaseDrawing);
  EXPECT_EQ(ConfigOptions.PullerBoltAExtended, "YES");
  EXPECT_EQ(ConfigOptions.PullerBoltAExtension, "5");
  EXPECT_EQ(ConfigOptions.PullerBoltBExtension, "7");
}

// ---- the type table ----

struct ShownCase {
  const char* gate;
  const char* supplier;
  size_t count;
  const char* first;
  const char* last;
};

// With the large gate type the supplier cuts the list from 16 rows to its first 12; both lists
// start at AI. The pin-point lists become empty, and the hot runner list stays the same. Both
// texts must match exactly: a trailing blank in the gate type gives no rows.
TEST(MoldBaseTypes, TheListShowsTheGateTypesFamilyForTheGuideSupplier) {
  const ShownCase cases[] = {
      {"大水口", "HASCO", 12, "AI型", "FT型"},        {"大水口", "LKM", 16, "AI型", "DH型"},
      {"细水口", "HASCO", 0, "", ""},                {"细水口", "LKM", 24, "DAI型", "EFH型"},
      {"简化型细水口", "HASCO", 0, "", ""},          {"简化型细水口", "LKM", 8, "FAI型", "GCH型"},
      {"热流道", "HASCO", 12, "HAI型", "HFH型"},      {"热流道", "LKM", 12, "HAI型", "HFH型"},
      {"", "LKM", 0, "", ""},                        {"大水口 ", "LKM", 0, "", ""},
      {"细水口", "hasco", 24, "DAI型", "EFH型"},      // only "HASCO" itself counts
  };
  for (const ShownCase& c : cases) {
    const std::vector<const MoldBaseTypeRow*> rows = MoldBaseTypesShown(c.gate, c.supplier);
    SCOPED_TRACE(std::string(c.gate) + " " + c.supplier);
    ASSERT_EQ(rows.size(), c.count);
    // front() and back() are undefined on an empty vector, so the empty cases end here and their
    // first and last texts go unused.
    if (c.count == 0) continue;
    EXPECT_EQ(rows.front()->Label(), c.first);
    EXPECT_EQ(rows.back()->Label(), c.last);
    for (size_t i = 1; i < rows.size(); ++i) {  // data and pictures grow by one per position
      EXPECT_EQ(rows[i]->key, rows[0]->key + static_cast<int>(i));
      EXPECT_EQ(rows[i]->image, rows[0]->image + static_cast<int>(i));
    }
  }
}

// Every row's options follow the letter scheme of its code, and the icons are those of the
// pictures' order.
TEST(MoldBaseTypes, EveryRowsOptionsFollowTheLettersOfItsCode) {
  // Indexed by table position, which is also the picture number. The icon numbers follow no single
  // formula (entry 58 is 5), so each one is listed.
  const int icons[60] = {2058, 2060, 2062, 2064, 2059, 2061, 2063, 2065, 2066, 2068, 2067, 2069,
                         2316, 2317, 2318, 2319, 2035, 2037, 2039, 2041, 2034, 2036, 2038, 2040,
                         2047, 2049, 2051, 2053, 2046, 2048, 2050, 2052, 2043, 2045, 2042, 2044,
                         2055, 2057, 2054, 2056, 2071, 2073, 2070, 2072, 2075, 2077, 2074, 2076,
                         2010, 2012, 2014, 2016, 2009, 2011, 2013, 2015, 2019, 2021, 5,    2020};
  const std::vector<MoldBaseTypeRow>& table = MoldBaseTypeTable();
  // Must stop the test on failure, because a longer table would read past the end of icons.
  ASSERT_EQ(table.size(), 60u);
  std::set<std::string> codes;
  for (size_t i = 0; i < table.size(); ++i) {
    const MoldBaseTypeRow& row = table[i];
    const std::string code = row.code;
    SCOPED_TRACE(code);
    codes.insert(code);
    EXPECT_EQ(row.image, static_cast<int>(i));
    EXPECT_EQ(row.icon, icons[i]);
    const bool large = row.family == GateFamily::LargeGate;
    const bool hot = row.family == GateFamily::HotRunner;
    // The plate letter comes first in a large-gate code and next to last in the others: A in "AI",
    // A in "DAI", F in "HFH". "FT" therefore expects a support plate that opens, a stripper plate
    // and clearance "0".
    const char plate = large ? code[0] : code[code.size() - 2];
    const char last = code.back();
    const bool stripper = plate == 'B' || plate == 'D' || plate == 'F';
    EXPECT_STREQ(row.supportPlate, plate == 'A' || plate == 'B' || plate == 'E' || plate == 'F' ? "YES" : "NO");
    EXPECT_STREQ(row.stripperPlate, stripper ? "YES" : "NO");
    EXPECT_STREQ(row.clearance, stripper ? "0" : "1");
    EXPECT_STREQ(row.openSupportPlate, plate == 'E' || plate == 'F' ? "YES" : "NO");
    EXPECT_EQ(row.coreSidePins, plate == 'E' || plate == 'F');
    EXPECT_EQ(row.clampEdges, last == 'I');
    const bool pinPoint = !large && !hot;
    // The family test is needed because E is also a plate letter: "EI" is a large-gate code
    // without an opening runner plate, while "ECI" is a pin-point code with one.
    EXPECT_STREQ(row.runnerPlateOpen, pinPoint && (code[0] == 'E' || code[0] == 'G') ? "YES" : "NO");
    EXPECT_EQ(row.topClampPlate, !(large && last == 'H'));
    // This function gets only the code, so it must tell "AH", which has no top clamp plate, from
    // "HAH", which has one.
    EXPECT_EQ(HasTopClampPlate(row.code), !(large && last == 'H'));
    EXPECT_EQ(row.Label(), code + "型");
  }
  // The set drops duplicates, so 60 entries mean that no code occurs twice.
  EXPECT_EQ(codes.size(), 60u);
}

TEST(MoldBaseTypes, AKeyIsFoundForTheDialogsGateType) {
  // Key 105 belongs to both a large-gate and a hot runner row, and the gate type decides between
  // them. Keys 113 and 212 are found even when the gate type is that of another family.
  EXPECT_STREQ(FindMoldBaseType(105, "大水口")->code, "AT");
  EXPECT_STREQ(FindMoldBaseType(105, "热流道")->code, "HAH");
  EXPECT_STREQ(FindMoldBaseType(105, "")->code, "HAH");  // any text but "大水口"
  EXPECT_STREQ(FindMoldBaseType(113, "热流道")->code, "AH");
  EXPECT_STREQ(FindMoldBaseType(211, "细水口")->code, "ECI");
  EXPECT_STREQ(FindMoldBaseType(212, "大水口")->code, "EDI");
  // An unknown key gives a null pointer, which a caller has to test before reading the row.
  EXPECT_EQ(FindMoldBaseType(117, "大水口"), nullptr);
  EXPECT_EQ(FindMoldBaseType(0, "大水口"), nullptr);
}

}  // namespace

}  // namespace definition_tables_test
