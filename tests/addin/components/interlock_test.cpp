// Interlocks: the size file read through the fixed-width record reader, the dimensions and
// parameters each type's models receive across their thresholds and suppliers, the names,
// the taper pin screw warnings, and whole placements in the template top assembly: the
// opening's refusals, Apply's checks, two types placed with their pockets and under their
// project names, the taper pin's screw dialog, and the refusals that leave nothing behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "addin/components/components_fixture.h"
#include "common/messages.h"
#include "components/interlock_models.h"
#include "components/interlock_placement.h"
#include "components/interlock_size.h"
#include "components/interlock_values.h"
#include "components/tapered_lock_dialog.h"
#include "components/taper_pin_screw_dialog.h"
#include "placement/udf_placers.h"
#include "support/temp_dir.h"

namespace interlock_test {
namespace {

// A size file of records, each value padded with blanks to 20 bytes and followed by a
// 30-byte note.
std::string SizeBytes(const std::vector<std::string>& values) {
  std::string bytes;
  for (const std::string& v : values) {
    // Longer values are cut to 20 bytes, so record k starts at byte 50 * k whatever the values
    // are. The tests below rely on this to patch or shorten a file: record 4 starts at byte 200.
    std::string value = v.substr(0, 20);
    value.resize(20, ' ');
    bytes += value + std::string(30, '#');
  }
  return bytes;
}

// Passes the bytes through the same reader and parser as a size file. When the parse is refused,
// the returned size is as it was constructed, so a test that cares about the outcome must pass
// read.
InterlockSize Parsed(int type, const std::string& bytes, InterlockSizeRead* read = nullptr) {
  FixedWidthRecords file(kInterlockRecordBytes);
  file.Take(bytes);
  InterlockSize size;
  InterlockSizeRead r = ParseInterlockSize(file, type, &size);
  if (read) *read = r;
  return size;
}

// The default fill is a number and not "Chamfer", so a test can overwrite the one record it is
// about and leave the rest harmless.
std::vector<std::string> Records(int count, const std::string& fill = "10") {
  return std::vector<std::string>(count, fill);
}

TEST(InterlockSizeFile, RecordsAreTheirFirstTwentyBytesWithoutTrailingBlanks) {
  std::vector<std::string> values = Records(13);
  values[0] = "12345678901234567890";  // exactly 20: taken whole
  values[1] = " 38";                   // a leading blank stays
  values[2] = "42   ";
  values[6] = "Chamfer";
  InterlockSizeRead read;
  std::string bytes = SizeBytes(values);
  // Byte 203 is the fourth of record 4, which holds "10" and then blanks. The value ends at the
  // NUL as "10 " and then loses its trailing blank, so "10" is still expected.
  bytes.replace(50 * 4 + 3, 1, std::string(1, '\0'));  // a NUL ends the value
  const InterlockSize size = Parsed(kTopLock, bytes, &read);
  EXPECT_EQ(read, InterlockSizeRead::Read);
  EXPECT_EQ(size.Record(0), "12345678901234567890");
  EXPECT_EQ(size.Record(1), " 38");
  EXPECT_EQ(size.Record(2), "42");
  EXPECT_EQ(size.Record(4), "10");
  EXPECT_TRUE(size.chamfer);
  EXPECT_EQ(size.Record(6), "");  // a switch, not a value
  // The leading blank stays in the text but does not stop the conversion to a number.
  EXPECT_EQ(size.Value(1), 38.0);
}

// The first two cases give the same bytes, since SizeBytes pads both to 20. The others show that
// case, a leading blank and a longer word each leave the switch off. An empty text becomes a
// record of blanks.
TEST(InterlockSizeFile, OnlyChamferExactlySetsTheSwitch) {
  const struct {
    const char* text;
    bool chamfer;
  } cases[] = {{"Chamfer", true}, {"Chamfer    ", true}, {"chamfer", false}, {" Chamfer", false},
               {"CHAMFER", false}, {"Chamfered", false}, {"", false}};
  for (const auto& c : cases) {
    std::vector<std::string> values = Records(13);
    values[6] = c.text;
    EXPECT_EQ(Parsed(kTopLock, SizeBytes(values)).chamfer, c.chamfer) << "'" << c.text << "'";
  }
}

TEST(InterlockSizeFile, AShortFileIsRefusedForTheMissingRecord) {
  // The number of records each type needs, indexed by the type's value, so the order must follow
  // the type constants. The taper block needs 18 because its tables reach record 17, and the top
  // lock needs 13.
  const int counts[kInterlockTypeCount] = {11, 18, 14, 13, 9, 12};
  for (int type = 0; type < kInterlockTypeCount; ++type) {
    SCOPED_TRACE(type);
    InterlockSizeRead read;
    Parsed(type, SizeBytes(Records(counts[type])), &read);
    EXPECT_EQ(read, InterlockSizeRead::Read);
    // The last record's value cut short: nothing is read.
    std::string bytes = SizeBytes(Records(counts[type]));
    // Leaves the last record 19 of its 20 value bytes. For the taper pin's 9 records that is 50 *
    // 8 + 19 = 419 bytes, one too few.
    bytes.resize(50 * (counts[type] - 1) + 19);
    InterlockSize size;
    // A mark in the output: the parser must find the last record before it writes the size, or a
    // refused file would leave a mix of old and new values.
    size.records[0] = "kept";
    FixedWidthRecords file(kInterlockRecordBytes);
    file.Take(bytes);
    EXPECT_EQ(ParseInterlockSize(file, type, &size), InterlockSizeRead::Short);
    EXPECT_EQ(size.records[0], "kept");
  }
  // The last record needs its value, not its note.
  InterlockSizeRead read;
  std::string bytes = SizeBytes(Records(9));
  // 420 bytes: eight whole records and the 20 value bytes of the ninth, without its note.
  bytes.resize(50 * 8 + 20);
  Parsed(kTaperPin, bytes, &read);
  EXPECT_EQ(read, InterlockSizeRead::Read);
}

// Supplier and size become parts of a path, so a name holding a separator in either direction, or
// a type outside the table, gives an empty path. Reading such a size is reported as Missing, like
// a file that is not there.
TEST(InterlockSizeFile, ASupplierOrSizeThatIsNoSinglePathComponentIsNotRead) {
  EXPECT_EQ(InterlockSizeFile(kTaperPin, "..\\LKM", "TP16"), "");
  EXPECT_EQ(InterlockSizeFile(kTaperPin, "LKM", "..\\..\\x"), "");
  EXPECT_EQ(InterlockSizeFile(7, "LKM", "TP16"), "");
  InterlockSize size;
  EXPECT_EQ(ReadInterlockSizeFile(kTaperPin, "LKM", "../TP16", &size), InterlockSizeRead::Missing);
}

// ---------------------------------------------------------------------------------------
// The model tables.

double At(const ModelRows& rows, int position) {
  // Rows are searched by position, not by index, because a table skips the positions it does not
  // set. An absent position fails the test but does not end it, so the -1 only lets the remaining
  // checks go on.
  for (const auto& [p, v] : rows.dims)
    if (p == position) return v;
  ADD_FAILURE() << "no position " << position;
  return -1;
}
// Asks whether a position is set without failing the test, for the dimensions that depend on the
// supplier.
bool Has(const ModelRows& rows, int position) {
  for (const auto& row : rows.dims)
    if (row.first == position) return true;
  return false;
}
CString Param(const ModelRows& rows, const char* name) {
  for (const auto& [n, v] : rows.params)
    if (CString(n) == name) return v;
  return "<none>";
}

InterlockInput Input(int type, const char* supplier, const char* size = "S") {
  InterlockInput in;
  in.type = type;
  in.supplier = supplier;
  in.size = size;
  in.diameter = "8";
  // The array counts from 0 while the comments here count from s1, so s3 is 13 and s5 to s7 are 9,
  // 14 and 8.
  const char* screw[7] = {"8", "6", "13", "6", "9", "14", "8"};
  for (int i = 0; i < 7; ++i) in.screws.values[i] = screw[i];
  return in;
}
// Fills the records directly, without the file parser. The chamfer switch is therefore not derived
// from record 6, and a test that needs it sets it by hand.
InterlockSize SizeOf(std::vector<std::string> values) {
  InterlockSize size;
  for (size_t k = 0; k < values.size(); ++k) size.records[k] = values[k].c_str();
  return size;
}

TEST(InterlockTables, ThresholdsGoBothWays) {
  struct Case {
    const char* what;
    int type;
    int record;
    const char* value;
    const char* model;  // "moving", "fixed", "assembly"
    int position;
    double expected;
  };
  // A value equal to the threshold belongs to the upper range: 28, 55, 7 and 9 all take the second
  // figure. For the side lock the position changes as well as the value: the moving half uses 12
  // below 55 and 13 from there on, the fixed half 12 and 6.
  const Case cases[] = {
      {"taper block below 28", kTaperBlock, 0, "27.9", "fixed", 19, 0.35},
      {"taper block at 28", kTaperBlock, 0, "28", "fixed", 19, 0.5},
      {"side lock at 54", kSideLock, 0, "54", "moving", 12, 0.5},
      {"side lock at 55", kSideLock, 0, "55", "moving", 13, 1.0},
      {"side lock at 55, fixed", kSideLock, 0, "55", "fixed", 6, 1.0},
      {"side lock at 54, fixed", kSideLock, 0, "54", "fixed", 12, 0.5},
      {"oilless below 7", kOillessSideLock, 6, "6.9", "assembly", 12, 2.0},
      {"oilless at 7", kOillessSideLock, 6, "7", "assembly", 12, 2.5},
      {"oilless below 9", kOillessSideLock, 6, "8.9", "assembly", 12, 2.5},
      {"oilless at 9", kOillessSideLock, 6, "9", "assembly", 12, 3.5},
      {"oilless pad less one", kOillessSideLock, 6, "9", "assembly", 14, 8.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // 18 records cover the type that needs the most, the taper block, so one set serves every
    // case, and the one record under test is then replaced.
    std::vector<std::string> values(18, "10");
    values[c.record] = c.value;
    const InterlockTables t = InterlockModelTables(SizeOf(values), Input(c.type, "LKM"));
    const ModelRows& rows = std::string(c.model) == "moving" ? t.moving : std::string(c.model) == "fixed" ? t.fixed
                                                                                                       : t.assembly;
    EXPECT_DOUBLE_EQ(At(rows, c.position), c.expected);
  }
}

TEST(InterlockTables, EachTypeTakesItsRecordsAndScrewValues) {
  std::vector<std::string> values;
  // Record k holds 100 + k, so an expected value tells which record it came from: 109 is r9. The
  // screw values stay below 100 and cannot be mistaken for records.
  for (int k = 0; k < 18; ++k) values.push_back(std::to_string(100 + k));
  const InterlockSize size = SizeOf(values);
  // Tapered lock: one part, s5-s7 (9, 14, 8) at 7-9.
  InterlockTables t = InterlockModelTables(size, Input(kTaperedLock, "LKM"));
  // Comparing the whole table also catches a position that is set but should not be, which a
  // lookup by At would miss.
  EXPECT_EQ(t.moving.dims, (PositionRows{{0, 101}, {1, 104}, {2, 103}, {3, 105}, {4, 102}, {6, 109}, {7, 9},
                                         {8, 14}, {9, 8}, {12, 108}}));
  EXPECT_EQ(t.assembly.dims, (PositionRows{{1, 110}, {7, 110}}));
  // One more than the highest position, 12, and not the number of rows: 5, 10 and 11 are not set,
  // which leaves ten rows.
  EXPECT_EQ(t.moving.Positions(), 13);
  // Taper block: the derived halves and the assembly's tenth.
  t = InterlockModelTables(size, Input(kTaperBlock, "HASCO", "Z08_20"));
  // These records give (101 - 117) * 0.5 = -8 here and (101 - 104) * 0.5 = -1.5 for the fixed
  // half. A negative half is passed on as it is, not clamped to zero.
  EXPECT_DOUBLE_EQ(At(t.moving, 12), (101 - 117) * 0.5);
  EXPECT_DOUBLE_EQ(At(t.fixed, 14), (101 - 104) * 0.5);
  EXPECT_DOUBLE_EQ(At(t.fixed, 3), 117);
  EXPECT_DOUBLE_EQ(At(t.assembly, 0), 11.0);
  EXPECT_EQ(Param(t.moving, "ORD_NUMBER"), "Z08_20");  // only the taper pin and oilless lock slash
  EXPECT_EQ(Param(t.moving, "SUPPLIER"), "HASCO");
  // Top lock: the chamfer switch and r7 + 1.
  InterlockSize chamfered = size;
  chamfered.chamfer = true;
  t = InterlockModelTables(chamfered, Input(kTopLock, "LKM"));
  EXPECT_DOUBLE_EQ(At(t.moving, 0), 0.1);
  EXPECT_DOUBLE_EQ(At(t.fixed, 21), 108);
  EXPECT_DOUBLE_EQ(At(t.fixed, 9), 54);
  // Without the switch the row is still there, holding 0, since At would fail on a missing
  // position. A model that was chamfered before therefore gets its chamfer set back.
  EXPECT_DOUBLE_EQ(At(InterlockModelTables(size, Input(kTopLock, "LKM")).fixed, 0), 0.0);
  // Taper pin: the distances less the depths, D at 11 and 13.
  InterlockInput pin = Input(kTaperPin, "LKM");
  // Four different figures keep the two sides apart: position 4 is 60 - 2 = 58 for the moving side
  // and 5 is 50 - 5 = 45 for the fixed side, while 7 and 11 take the full distances 60 and 50.
  pin.fixed_distance = 50;
  pin.moving_distance = 60;
  pin.fixed_depth = 5;
  pin.moving_depth = 2;
  t = InterlockModelTables(size, pin);
  EXPECT_EQ(t.assembly.dims, (PositionRows{{4, 58}, {5, 45}, {7, 60}, {8, 9}, {9, 14}, {11, 50}}));
  EXPECT_DOUBLE_EQ(At(t.moving, 6), 110);
  EXPECT_DOUBLE_EQ(At(t.moving, 13), 8);
  EXPECT_DOUBLE_EQ(At(t.fixed, 4), 8);  // s1
}

TEST(InterlockTables, SuppliersChooseOrderNumbersAndOptionalDimensions) {
  std::vector<std::string> values(18, "10");
  // Records 2 and 3 differ so that the fixed half's order number shows its sources: "Z17/30/40" is
  // Z17, r2 and r3.
  values[2] = "30";
  values[3] = "40";
  values[4] = "36";
  const InterlockSize size = SizeOf(values);
  struct Case {
    int type;
    const char* supplier;
    const char* moving_order;
    const char* fixed_order;  // "<none>": not set
    // Looked at for the oilless lock alone. In the taper pin rows it is false without being
    // checked.
    bool catalogue_positions;
    const char* round_corner;
  };
  const Case cases[] = {
      {kTaperPin, "HASCO", "Z083/16/20", "<none>", false, "<none>"},
      {kTaperPin, "LKM", "Z083_16_20", "<none>", false, "<none>"},
      {kOillessSideLock, "HASCO", "Z083/16/20", "Z17/30/40", true, "<none>"},
      {kOillessSideLock, "LKM", "Z083/16/20", "<none>", true, "<none>"},
      {kOillessSideLock, "DME", "Z083/16/20", "<none>", false, "NO"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + c.supplier);
    // The size is given as it stands in a file name, with underscores. The oilless lock turns them
    // into slashes for all three suppliers tried here, the taper pin for HASCO but not for LKM.
    const InterlockTables t = InterlockModelTables(size, Input(c.type, c.supplier, "Z083_16_20"));
    EXPECT_EQ(Param(t.moving, "ORD_NUMBER"), c.moving_order);
    EXPECT_EQ(Param(t.fixed, "ORD_NUMBER"), c.fixed_order);
    EXPECT_EQ(Param(t.assembly, "ROUND_CORNER"), c.round_corner);
    if (c.type == kOillessSideLock) {
      EXPECT_EQ(Has(t.moving, 15), c.catalogue_positions);
      EXPECT_EQ(Has(t.fixed, 11), c.catalogue_positions);
      EXPECT_EQ(Has(t.assembly, 1), c.catalogue_positions);
      EXPECT_DOUBLE_EQ(At(t.assembly, 0), 0.1);  // r2 30 < r4 36
      EXPECT_EQ(Param(t.fixed, "BUY"), std::string(c.supplier) == "HASCO" ? "02" : "<none>");
    }
  }
}

TEST(InterlockTables, ScrewsTakeTheirDataAndLength) {
  const InterlockInput in = Input(kTaperBlock, "LKM");
  const ModelRows rows = InterlockScrewRows(in.screws, "8", "25");
  // Position 3 takes the length and 4 takes s3, 13. The order number is put together from the same
  // diameter and length texts.
  EXPECT_EQ(rows.dims, (PositionRows{{0, 8}, {2, 8}, {3, 25}, {4, 13}, {5, 6}, {6, 8}, {11, 6}}));
  EXPECT_EQ(Param(rows, "ORD_NUMBER"), "M8x25");
}

TEST(InterlockNamesTest, NamesOfEachTypeAndTheirRefusals) {
  const InterlockSize lock = SizeOf({"TL", "50", "75"});
  InterlockNames n = MakeInterlockNames("PIL", kTaperedLock, lock, "TL50x75", "8", "30", "");
  EXPECT_EQ(n.base, "PIL_TL50x75");
  EXPECT_EQ(n.screw, "PIL_Screw_M8x30");
  // An empty second length means there is no second screw, so its name stays empty, and the check
  // accepts that for this type.
  EXPECT_EQ(n.screw2, "");
  CString bad;
  EXPECT_TRUE(CheckInterlockNames(kTaperedLock, n, &bad));

  n = MakeInterlockNames("PIL", kTopLock, lock, "TPL38", "8", "25", "30");
  EXPECT_EQ(n.moving, "PIL_TPL38m");
  EXPECT_EQ(n.fixed, "PIL_TPL38f");
  EXPECT_EQ(n.screw2, "PIL_Screw_M8x30");
  // Two screws of one length: the second is told apart.
  n = MakeInterlockNames("PIL", kTaperBlock, lock, "TB20", "6", "20", "20");
  // Both screws have diameter 6 and length 20, so without the suffix they would ask for one and
  // the same model name.
  EXPECT_EQ(n.screw, "PIL_Screw_M6x20");
  EXPECT_EQ(n.screw2, "PIL_Screw_M6x20_2");

  // The expected text is the first name the check rejects, reported without the m or f of the
  // halves. A decimal point in a length spoils the screw's name. A slash, characters outside ASCII
  // or too great a length spoil the base name, which is 33 characters long in the last case.
  const struct {
    const char* diameter;
    const char* length;
    const char* size;
    const char* refused;
  } refusals[] = {
      {"8", "25.5", "TB20", "PIL_Screw_M8x25.5"},
      {"8", "25", "TB/20", "PIL_TB/20"},
      {"8", "25", "规格20", "PIL_规格20"},
      {"8", "25", "TB20_LONG_NAME_FOR_THE_HOST_X", "PIL_TB20_LONG_NAME_FOR_THE_HOST_X"},
  };
  for (const auto& r : refusals) {
    n = MakeInterlockNames("PIL", kTaperBlock, lock, r.size, r.diameter, r.length, r.length);
    EXPECT_FALSE(CheckInterlockNames(kTaperBlock, n, &bad)) << r.refused;
    EXPECT_EQ(bad, r.refused);
  }
}

// The depth counts as extra length, and the sum must lie between the base length 40 and 40 + 9 =
// 49, both ends included. So 35 + 5 = 40 passes, 34 + 5 = 39 is too short and 45 + 5 = 50 too
// long. A depth that is no number counts as 0.
TEST(TaperPinScrews, WarningsAtTheirBoundaries) {
  const struct {
    const char* length;
    const char* depth;
    const char* warning;
  } cases[] = {
      {"30", "0", kScrewTooShortMessage}, {"39.9", "0", kScrewTooShortMessage}, {"40", "0", nullptr},
      {"49", "0", nullptr},               {"49.1", "0", kScrewTooLongMessage},  {"50", "0", kScrewTooLongMessage},
      {"35", "5", nullptr},               {"34", "5", kScrewTooShortMessage},   {"45", "5", kScrewTooLongMessage},
      {"40", "abc", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.length) + " " + c.depth);
    const char* warning = TaperPinScrewWarning(c.length, "40.0", "9.0", c.depth);
    // Null means no warning. Both sides turn it into an empty text first, because a std::string
    // must not be built from a null pointer.
    EXPECT_EQ(warning ? std::string(warning) : "", c.warning ? std::string(c.warning) : "");
  }
}

TEST(TaperPinScrews, BaseLengthsFromThePlatesThePinAndTheHead) {
  InterlockScrewData screws;
  screws.values[6] = "8";  // the head height
  const InterlockSize pin = SizeOf({"16", "20", "12", "8", "5", "8", "-", "9", "12"});
  // Each length is the plate less the head height, record 1 and 1: 50 - 8 - 20 - 1 = 21 and 60 - 8
  // - 20 - 1 = 31. They come back as texts with one decimal, the form the screw dialog shows and
  // the warning takes.
  const TaperPinLengths l = ComputeTaperPinLengths(pin, screws, 50, 60);
  EXPECT_EQ(l.fixed_length, "21.0");
  EXPECT_EQ(l.moving_length, "31.0");
  EXPECT_EQ(l.fixed_reach, "7.0");
}

// ---------------------------------------------------------------------------------------
// Whole placements.

enum : int {
  kTypeList = 2966, kTypeName = 2967, kSupplierTree = 2411, kSizeTree = 2563, kSizeEdit = 2605,
  kEdgeEdit = 2975, kCenterEdit = 2976, kBoxA = 2968, kBoxB = 2970, kBoxC = 2971, kBoxD = 2972,
  // These four belong to the taper pin's screw dialog, the others to the interlock window. The
  // bare 1 and 2 clicked below are Windows' IDOK and IDCANCEL.
  kFixedList = 2982, kMovingList = 2238, kDp1 = 2979, kL1 = 2542,
};

class Interlocks : public components_testing::ComponentsTest {
 protected:
  // InterlockValues is shared by the whole program, and some tests change its screw diameter,
  // lengths or flags. A new record here keeps those changes out of the next test.
  void SetUp() override {
    ComponentsTest::SetUp();
    InterlockValues = InterlockValuesRecord();
  }
  void CloseWindows() override { CloseModeless(dialog_); }
  bool Open() { return OpenModeless(dialog_); }
  // The order matters: a new type or supplier clears the size, and the size tree is filled from
  // the supplier chosen.
  void Choose(const char* type, const char* supplier, const char* size) {
    Select(kTypeList, type);
    Select(kSupplierTree, supplier);
    Select(kSizeTree, size);
  }
  // Work carries out the steps given so far, so checks on the session, the boxes or the window
  // come after it. Tests that must answer the screw dialog click 1 themselves and add its steps
  // before Work.
  void Apply() {
    Click(1);
    Work();
  }
  // The pointers lead into the model's own group list, so use them before the next placement adds
  // to it. The model must not be null.
  static std::vector<const host::UdfGroup*> Groups(const host::Model* model, const std::string& name) {
    std::vector<const host::UdfGroup*> found;
    for (const auto& g : model->groups())
      if (g.name == name) found.push_back(&g);
    return found;
  }
  host::Model* Host() { return Model("mold_comp", host::ModelType::Assembly); }
  // No model of the session carries a name the templates know their members by.
  void ExpectNoPlacementNames() {
    // A placement brings the template's members into the session under these names and must rename
    // or erase them before it ends. One left behind blocks the next placement, as
    // RefusalsLeaveNothingBehind shows with screw1.
    for (const char* name : {"screw", "screw1", "tapered_lock", "taper_block_m", "taper_block_f", "pl_m", "pl_f",
                             "top_lock_m", "top_lock_f", "taper_pin_m", "taper_pin_f", "oilless_side_lock_m",
                             "oilless_side_lock_f"})
      EXPECT_EQ(Model(name), nullptr) << name;
    for (const char* name : {"tapered_lock", "taper_block", "side_lock", "top_lock", "taper_pin_type_a",
                             "oilless_side_lock"})
      EXPECT_EQ(Model(name, host::ModelType::Assembly), nullptr) << name;
  }
  std::unique_ptr<CDlgTaperedLock> dialog_;
};

TEST_F(Interlocks, AnOpeningThatRefusesLeavesNoWindow) {
  const struct {
    const char* model;
    const char* prefix;
    const char* message;
    bool box;
  } cases[] = {
      {"", "PIL", "没找到当前模型", false},
      {"a_plate.prt", "PIL", "当前模型不是装配图", false},
      {"core.asm", "PIL", kInterlockNotTopAssemblyMessage, true},
      {"aaa.asm", "", "没能找到零件或组件的前缀名", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    // Empties the session, so the model opened for one case is not still the current one in the
    // next. The first case depends on there being no current model.
    session().Reset();
    ProjectSettings.PartPrefix = c.prefix;
    if (*c.model) OpenTemplate(c.model);
    EXPECT_FALSE(Open());
    ExpectLastSaid(c.message, c.box);
  }
}

TEST_F(Interlocks, TheTypeListTheTreesAndThePositions) {
  OpenTemplate("aaa.asm");
  // Leftovers of an earlier use, set so that the resets made by opening the window can be seen.
  InterlockPlacement.Position = "c";
  InterlockValues.TaperPinScrewsChosen = true;
  ASSERT_TRUE(Open());
  // This is the stored default and not a choice made in the window: no box is ticked, and Apply
  // below still asks for a position.
  EXPECT_EQ(InterlockPlacement.Position, "a");
  EXPECT_FALSE(InterlockValues.TaperPinScrewsChosen);
  Probe([](HWND d) {
    auto* list = static_cast<CListCtrl*>(CWnd::FromHandle(Control(d, kTypeList)));
    ASSERT_EQ(list->GetItemCount(), 6);
    EXPECT_EQ(list->GetItemText(5, 0), "自润边锁");
    EXPECT_EQ(list->GetImageList(LVSIL_NORMAL)->GetImageCount(), 6);
    int cx = 0, cy = 0;
    ImageList_GetIconSize(list->GetImageList(LVSIL_NORMAL)->GetSafeHandle(), &cx, &cy);
    EXPECT_EQ(cx, 48);
  });
  Select(kTypeList, "边锁");
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kTypeName), "边锁");
    EXPECT_EQ(Text(d, kEdgeEdit), "0");
    EXPECT_EQ(TreeItems(d, kSupplierTree), (std::vector<std::string>{"HASCO", "LKM"}));
  });
  Select(kSupplierTree, "LKM");
  Select(kSizeTree, "SL55");
  Probe([](HWND d) {
    EXPECT_EQ(TreeItems(d, kSizeTree), (std::vector<std::string>{"SL50", "SL55"}));
    EXPECT_EQ(Text(d, kSizeEdit), "SL55");
  });
  // Apply without a position, then with one: the boxes show exactly one.
  Set(kCenterEdit, "100");
  // The edge distance already reads "0" for this type, which counts as entered, so the position is
  // the one thing missing.
  Apply();
  EXPECT_EQ(Boxes().back(), kChooseInterlockPositionMessage);
  // Ticking B must untick D, and a second click on B must leave it ticked, as with radio buttons.
  Click(kBoxD);
  Click(kBoxB);
  Click(kBoxB);
  Probe([](HWND d) {
    EXPECT_EQ(IsDlgButtonChecked(d, kBoxB), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(d, kBoxD), BST_UNCHECKED);
  });
  // Another type clears the size: Apply asks for one.
  Select(kTypeList, "枕头锁");
  Set(kEdgeEdit, "20");
  Set(kCenterEdit, "100");
  Apply();
  EXPECT_EQ(Boxes().back(), kChooseInterlockSizeMessage);
  // Neither the new type nor the refused Apply drops the position: the window keeps index 1 and
  // the shared record its letter, b.
  EXPECT_EQ(InterlockPlacement.Position, "b");
  EXPECT_EQ(dialog_->m_nPosition, 1);
  // Distances missing come first.
  Set(kEdgeEdit, "");
  Apply();
  EXPECT_EQ(Boxes().back(), kEnterInterlockDistanceMessage);
  // Checks inside a probe count for nothing if the probe does not run, so their number is checked
  // as well.
  EXPECT_EQ(ProbesRun(), 4);
  EXPECT_TRUE(Groups(Host(), "TAPERLOCK_B").empty());
}

TEST_F(Interlocks, ATopLockAndASideLockArePlacedWithTheirPockets) {
  OpenTemplate("aaa.asm");
  ASSERT_TRUE(Open());
  Choose("顶锁", "LKM", "TPL38");
  Set(kCenterEdit, "80");
  Click(kBoxA);
  Apply();
  ASSERT_EQ(Groups(Host(), "TAPERLOCK_A").size(), 1u);
  EXPECT_TRUE(Groups(Host(), "TAPERLOCK_A")[0]->dissolved);
  EXPECT_EQ(Groups(Model("a_plate"), "CUT_QUILT").size(), 1u);
  EXPECT_EQ(Groups(Model("b_plate"), "CUT_QUILT").size(), 1u);
  host::Model* moving = Model("PIL_TPL38m");
  host::Model* fixed = Model("PIL_TPL38f");
  ASSERT_NE(moving, nullptr);
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(Dim(moving, "d0"), 0.1);  // chamfered
  EXPECT_EQ(Dim(moving, "d21"), 21);  // r7 + 1
  EXPECT_EQ(Dim(fixed, "d3"), 28);
  EXPECT_EQ(Dim(moving, "d10"), 9);   // s5 of M8: the clearance hole
  EXPECT_EQ(Param(moving, "ORD_NUMBER"), "TPL38");
  EXPECT_EQ(Param(moving, "SUPPLIER"), "LKM");
  ASSERT_NE(Model("PIL_TPL38", host::ModelType::Assembly), nullptr);
  EXPECT_EQ(Dim(Model("PIL_Screw_M8x25"), "d3"), 25);
  EXPECT_EQ(Dim(Model("PIL_Screw_M8x30"), "d3"), 30);
  EXPECT_EQ(Param(Model("PIL_Screw_M8x30"), "ORD_NUMBER"), "M8x30");
  ExpectNoPlacementNames();
  // A successful placement clears the window's choice, so clicking Apply twice does not place a
  // second lock on top of the first. The shared record keeps its letter, and after a refusal the
  // window keeps its index too.
  EXPECT_EQ(dialog_->m_nPosition, -1);
  EXPECT_EQ(InterlockPlacement.Position, "a");
  Probe([](HWND d) { EXPECT_EQ(IsDlgButtonChecked(d, kBoxA), BST_UNCHECKED); });
  // Apply again at once wants a position.
  Apply();
  EXPECT_EQ(Boxes().back(), kChooseInterlockPositionMessage);

  // A side lock at position c, then the same size at d reuses its models unchanged.
  Choose("边锁", "HASCO", "Z07_54");
  Set(kCenterEdit, "60");
  Click(kBoxC);
  Apply();
  host::Model* pl = Model("PIL_Z07_54m");
  ASSERT_NE(pl, nullptr);
  EXPECT_EQ(Dim(pl, "d12"), 0.5);  // r0 54 < 55
  EXPECT_EQ(Param(pl, "ORD_NUMBER"), "Z07_54");
  // A mark on the model already made: if the second placement wrote the dimensions again, 99 would
  // be overwritten.
  testing_support::SetDimensionValue(pl, pl->dimensions()[0].symbol, 99);
  // Type, size and distance last beyond a placement, so the position is all that has to be chosen
  // again.
  Click(kBoxD);
  Apply();
  EXPECT_EQ(Groups(Host(), "TAPERLOCK_C").size(), 1u);
  EXPECT_EQ(Groups(Host(), "TAPERLOCK_D").size(), 1u);
  EXPECT_EQ(pl->dimensions()[0].value, 99);
  // One pocket from the top lock at a, and one from each of the side locks at c and d.
  EXPECT_EQ(Groups(Model("a_plate"), "CUT_QUILT").size(), 3u);
  ExpectNoPlacementNames();
  EXPECT_EQ(ProbesRun(), 1);
}

TEST_F(Interlocks, TheTaperPinAsksForItsScrewsOnce) {
  OpenTemplate("aaa.asm");
  ASSERT_TRUE(Open());
  Choose("定位柱", "HASCO", "Z083_16");
  Set(kEdgeEdit, "20");
  Set(kCenterEdit, "90");
  Click(kBoxA);
  // The screw dialog: cancelled first, nothing made.
  Click(1);
  // There is no Work before this probe: Apply opens the screw dialog, and the probe and the
  // cancelling click after it are meant for that dialog, not for the interlock window.
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kL1), "23.0 mm");  // the A plate 50, less the head 8, the pin's record 1 18 and 1
  });
  Click(2);
  Work();
  EXPECT_TRUE(Groups(Host(), "TAPERLOCK_A").empty());
  // Cancelling leaves the flag off, so the next Apply opens the dialog again.
  EXPECT_FALSE(InterlockValues.TaperPinScrewsChosen);
  ExpectNoPlacementNames();
  // Then accepted: OK wants both lengths; the depth moves L1; a short screw warns.
  Click(1);
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, kDp1), "0");
    EXPECT_EQ(Text(d, 2544), "33.0 mm");  // the B plate's 60 less the same
    EXPECT_EQ(Text(d, 2981), "螺丝直径: M8");
    auto* list = static_cast<CListBox*>(CWnd::FromHandle(Control(d, kFixedList)));
    EXPECT_EQ(list->GetCount(), 18);  // the stocked M8 lengths, 12 to 120
    EXPECT_EQ(list->GetCurSel(), LB_ERR);
  });
  Select(kFixedList, "16");
  Click(1);
  Set(kDp1, "5");
  Probe([](HWND d) { EXPECT_EQ(Text(d, kL1), "18.0 mm"); });
  Select(kMovingList, "30");
  Click(1);
  Work();
  // The warnings do not stop the dialog: 16 is shorter than the 23.0 shown at first, yet the screw
  // is used. The box in the middle is different: OK refuses to close while the moving side has no
  // length.
  EXPECT_EQ(Boxes(), (std::vector<std::string>{kScrewTooShortMessage, kChooseScrewLengthMessage, kScrewTooShortMessage}));
  EXPECT_TRUE(InterlockValues.TaperPinScrewsChosen);
  EXPECT_EQ(InterlockValues.TaperPinFixedSideDepth, "5");
  ASSERT_EQ(Groups(Host(), "TAPERLOCK_A").size(), 1u);
  host::Model* moving = Model("PIL_Z083_16m");
  ASSERT_NE(moving, nullptr);
  EXPECT_EQ(Param(moving, "ORD_NUMBER"), "Z083/16");
  host::Model* assembly = Model("PIL_Z083_16", host::ModelType::Assembly);
  ASSERT_NE(assembly, nullptr);
  EXPECT_EQ(Dim(assembly, "d5"), 45);  // the fixed-side distance 50 less Dp1
  ASSERT_NE(Model("PIL_Screw_M8x16"), nullptr);
  ASSERT_NE(Model("PIL_Screw_M8x30"), nullptr);
  ExpectNoPlacementNames();
  // A second taper pin does not ask again.
  const size_t boxes = Boxes().size();
  // The flag set by the accepted dialog holds until the window is opened anew, which clears it.
  Click(kBoxC);
  Apply();
  EXPECT_EQ(Groups(Host(), "TAPERLOCK_C").size(), 1u);
  EXPECT_EQ(Boxes().size(), boxes);
}

TEST_F(Interlocks, RefusalsLeaveNothingBehind) {
  OpenTemplate("aaa.asm");
  ASSERT_TRUE(Open());
  Choose("导位辅助器", "LKM", "TB20");
  Set(kEdgeEdit, "20");
  Set(kCenterEdit, "90");
  Click(kBoxB);
  // Finishes the choices in the window before the tests below write to the shared values directly.
  Work();
  // A screw diameter the screw data lacks.
  InterlockValues.InterlockScrewDiameter = "7";
  Apply();
  EXPECT_EQ(Boxes().back(), kImproperArgumentMessage);
  EXPECT_TRUE(Groups(Host(), "TAPERLOCK_B").empty());
  EXPECT_EQ(Model("PIL_Screw_M7x20"), nullptr);
  ExpectNoPlacementNames();
  // A second screw without a length.
  InterlockValues.InterlockScrewDiameter = "6";
  InterlockValues.InterlockScrewLength2 = "";
  Apply();
  // Two refused placements, one box each: a refusal must not be followed by further messages.
  EXPECT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes().back(), kImproperArgumentMessage);
  EXPECT_TRUE(Groups(Host(), "TAPERLOCK_B").empty());
  // Put back, so that the stray model is the one remaining cause for the next refusal.
  InterlockValues.InterlockScrewLength2 = "20";
  // A model left under a placement name.
  host::Model* stray = nullptr;
  session().RetrieveModel(testing_support::InstallDir() + "/component_model/tapered_block/Taper_Block/screw1.prt",
                          host::ModelType::Part, &stray);
  ASSERT_NE(stray, nullptr);
  Apply();
  EXPECT_EQ(Boxes().back(), std::string(kPlacementNameMessage) + "screw1");
  EXPECT_TRUE(Groups(Host(), "TAPERLOCK_B").empty());
  EXPECT_EQ(Model("PIL_Screw_M6x20"), nullptr);
  // The pointer is dead from here on. Type, size, distances and position have outlasted the three
  // refusals, so Apply alone is enough below.
  session().EraseModel(stray);
  // Then it is placed, both screws of one length under two names.
  Apply();
  ASSERT_EQ(Groups(Host(), "TAPERLOCK_B").size(), 1u);
  EXPECT_NE(Model("PIL_Screw_M6x20"), nullptr);
  EXPECT_NE(Model("PIL_Screw_M6x20_2"), nullptr);
  EXPECT_EQ(Dim(Model("PIL_TB20f"), "d19"), 0.35);  // r0 20 < 28
  ExpectNoPlacementNames();
}

// An installation of the test's own with the top locks only: what it lacks or holds wrong
// stops a placement half way, and nothing of it stays behind.
class OwnInterlockInstallation : public Interlocks {
 protected:
  void SetUp() override {
    Interlocks::SetUp();
    namespace fs = std::filesystem;
    // Copied rather than used in place, because the tests delete and rewrite files. The folders
    // are those a top lock needs: screw data, size files, screw and lock models, and the placement
    // features.
    const std::string from = testing_support::InstallDir();
    for (const char* folder : {"component_info/screw", "component_info/tapered_block/Top_Lock", "component_model/screw",
                               "component_model/tapered_block/Top_Lock", "udf"}) {
      fs::create_directories(own_.Path(folder));
      fs::copy(from + "/" + folder, own_.Path(folder), fs::copy_options::recursive);
    }
    // Set before the window opens, so that its trees and the later placement read the copy.
    AddInRootFolder = ejection_testing::RootOf(own_.path());
    OpenTemplate("aaa.asm");
    ASSERT_TRUE(Open());
    Choose("顶锁", "LKM", "TPL38");
    Set(kCenterEdit, "80");
    Click(kBoxA);
    // Everything but Apply is done here, so a test can spoil one file and then apply.
    Work();
  }
  void ExpectNothingMade() {
    ExpectNoPlacementNames();
    for (const char* name : {"PIL_Screw_M8x25", "PIL_Screw_M8x30", "PIL_TPL38m", "PIL_TPL38f"})
      EXPECT_EQ(Model(name), nullptr) << name;
    EXPECT_EQ(Model("PIL_TPL38", host::ModelType::Assembly), nullptr);
    EXPECT_TRUE(Groups(Host(), "TAPERLOCK_A").empty());
    EXPECT_EQ(dialog_->m_nPosition, 0);  // the position stays for another try
  }
  // GoogleTest builds a new fixture object for each test, so a file spoiled in one test is whole
  // again in the next.
  testing_support::TempDir own_;
};

TEST_F(OwnInterlockInstallation, AMissingTemplateStopsThePlacementAndErasesTheCopies) {
  // Removes the assembly alone. The screw and the two halves can still be copied, so there may be
  // models to clear away when the placement stops.
  std::filesystem::remove(own_.Path("component_model/tapered_block/Top_Lock/top_lock.asm"));
  Apply();
  EXPECT_EQ(Messages().back(), kNoModelFileMessage);
  ExpectNothingMade();
}

TEST_F(OwnInterlockInstallation, ATemplateWithTooFewDimensionsIsRefused) {
  // A readable part with two dimensions, d0 and d1, while the rows of the fixed half go up to
  // position 21. The refusal must come from the missing positions, not from a file that cannot be
  // read.
  own_.WriteFile("component_model/tapered_block/Top_Lock/top_lock_f.prt", R"({"format": "tarnis-model 1",
  "name": "top_lock_f", "type": "part",
  "features": [{"id": 9, "type": "protrusion", "name": "BODY"}],
  "dimensions": [{"id": 10, "symbol": "d0", "value": 1, "feature": 9}, {"id": 11, "symbol": "d1", "value": 1, "feature": 9}],
  "box": {"min": [-1, -1, 0], "max": [1, 1, 1]}})");
  Apply();
  EXPECT_EQ(Boxes().back(), kImproperArgumentMessage);
  ExpectNothingMade();
}

TEST_F(OwnInterlockInstallation, AnInterlockWithoutCutQuiltIsPlacedWithoutPocketAndSaysSo) {
  const std::string file = "component_model/tapered_block/Top_Lock/top_lock.asm";
  std::string text = own_.ReadFile(file);
  // Both names are nine characters long, so the rest of the text does not move, and the search can
  // go on from the same place because the new name no longer matches.
  for (size_t at = text.find("CUT_QUILT"); at != std::string::npos; at = text.find("CUT_QUILT", at))
    text.replace(at, 9, "OLD_QUILT");
  own_.WriteFile(file, text);
  Apply();
  // A missing pocket is reported but does not undo the placement: the group and the renamed
  // assembly stay, and the plate is left uncut.
  EXPECT_EQ(Messages().back(), kNoPocketMessage);
  EXPECT_EQ(Groups(Host(), "TAPERLOCK_A").size(), 1u);
  EXPECT_TRUE(Groups(Model("a_plate"), "CUT_QUILT").empty());
  EXPECT_NE(Model("PIL_TPL38", host::ModelType::Assembly), nullptr);
  ExpectNoPlacementNames();
}

TEST_F(OwnInterlockInstallation, AShortSizeFileKeepsTheSizeShownAndItsValues) {
  own_.WriteFile("component_info/tapered_block/Top_Lock/LKM/TPL99.txt", SizeBytes(Records(12)));
  // The tree lists the new file once the supplier is chosen again.
  Select(kSupplierTree, "HASCO");
  Select(kSupplierTree, "LKM");
  // The change of supplier has cleared the size, so a good one is chosen first to give the refused
  // file something to leave in place.
  Select(kSizeTree, "TPL38");
  Select(kSizeTree, "TPL99");
  Work();
  EXPECT_EQ(Boxes().back(), kImproperArgumentMessage);
  // The name and the records must stay a pair. Showing TPL99 with the values of TPL38 would place
  // a lock under the wrong name.
  EXPECT_EQ(dialog_->m_strSize, "TPL38");
  EXPECT_EQ(dialog_->m_size.Record(0), "38");
  EXPECT_TRUE(dialog_->m_size.chamfer);
  // A supplier change clears the size.
  Select(kSupplierTree, "HASCO");
  Work();
  EXPECT_EQ(dialog_->m_strSize, "");
}

}  // namespace
}  // namespace interlock_test
