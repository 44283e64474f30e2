// The library data file: the golden files written byte for byte (in GBK), read back field
// by field, both searches of the reference marker, files cut short or edited by hand, the
// texts the file cannot hold, and the reference symbols and path texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/catalogue_text.h"
#include "support/temp_dir.h"
#include "userlib/library_data_file.h"
#include "win32/encoding.h"
#include "win32/file_system.h"

namespace library_data_file_test {

namespace {

std::string Golden(const std::string& name) {
  std::string bytes;
  EXPECT_TRUE(win32::ReadFileBytes(std::string(TARNIS_SOURCE_DIR) + "/tests/addin/userlib/golden/" + name, bytes))
      << name;
  return bytes;
}

// The example component: a pin with a mated bottom, an outer diameter per instance, an
// editable length, instances A10 and A12 and one cutting quilt.
LibraryDataFile ExamplePin() {
  LibraryDataFile f;
  f.references = {{"1_1_4_0", "BOTTOM", "PRO_ASM_MATE", "面", "面", "请选择面"}};
  f.dimensions = {{"0", "d3", "外径"}};
  f.editable_dimensions = {{"0", "d7", "_"}};
  f.instances = {{"A10", "pin_a10", "A10-STD", {}, {}}, {"A12", "pin_a12", "A12-STD", {}, {}}};
  f.cut_quilts = {{"0", "CUT_QUILT"}};
  return f;
}

LibraryDataFile AxisWithoutInstances() {
  LibraryDataFile f;
  f.references = {{"0_2_1_2_12_5", "A_1", "PRO_ASM_ALIGN", "基准轴", "基准轴", "请选择基准轴"}};
  f.editable_dimensions = {{"1_12", "d1", "长度"}, {"1_12", "d2", "_"}};
  return f;
}

LibraryDataFile BlockWithoutDimensions() {
  LibraryDataFile f;
  f.references = {{"1_4_7_0", "CS0", "PRO_ASM_CSYS", "坐标系", "坐标系", "请选择坐标系"},
                  {"1_3_3_0", "PNT0", "PRO_ASM_PNT_ON_SRF", "基准点", "面", "请选择面"}};
  f.instances = {{"S1", "block_s1", "BLK-S1", {}, {}}, {"S2", "block_s2", "-", {}, {}}};
  f.cut_quilts = {{"2_12_5", "CUT_A"}, {"0", "CUT_B"}};
  return f;
}

TEST(LibraryDataFile, TheWriterWritesTheGoldenFilesByteForByteInGbk) {
  testing_support::TempDir dir;
  const struct {
    const char* golden;
    LibraryDataFile file;
  } cases[] = {{"example.dat", ExamplePin()},
               {"no_instances.dat", AxisWithoutInstances()},
               {"instances_without_dimensions.dat", BlockWithoutDimensions()}};
  for (const auto& c : cases) {
    CString problem = "unset";
    const std::string path = dir.Path(c.golden);
    ASSERT_TRUE(WriteLibraryDataFile(CString(path), c.file, &problem)) << c.golden << ": " << problem;
    EXPECT_EQ(problem, "");
    EXPECT_EQ(dir.ReadFile(c.golden), Golden(c.golden)) << c.golden;
    // The UTF-8 text is the same file before its conversion.
    EXPECT_EQ(win32::Utf8ToGbk(FormatLibraryDataFile(c.file).str()), Golden(c.golden)) << c.golden;
  }
  // Every line of the example ends with CR LF, the cut-quilt header with a blank before it.
  const std::string text = FormatLibraryDataFile(ExamplePin()).str();
  EXPECT_NE(text.find("! CutQuiltSymbol CutQuiltFeatureName \r\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST(LibraryDataFile, TheExampleReadsFieldByFieldWithEitherReferenceMarker) {
  const CString text = ReadFileAll(CString(std::string(TARNIS_SOURCE_DIR) + "/tests/addin/userlib/golden/example.dat"));
  ASSERT_FALSE(text.IsEmpty());
  for (ReferenceMarker marker : {ReferenceMarker::kAlone, ReferenceMarker::kWithSeparator}) {
    const LibraryDataFile f = ParseLibraryDataFile(text, marker);
    ASSERT_EQ(f.references.size(), 1u);
    const LibraryReference& r = f.references[0];
    EXPECT_EQ(r.symbol, "1_1_4_0");
    EXPECT_EQ(r.name, "BOTTOM");
    EXPECT_EQ(r.constraint_type, "PRO_ASM_MATE");
    EXPECT_EQ(r.comp_kind, "面");  // read back from GBK
    EXPECT_EQ(r.asm_kind, "面");
    EXPECT_EQ(r.prompt, "请选择面");
    ASSERT_EQ(f.dimensions.size(), 1u);
    EXPECT_EQ(f.dimensions[0].symbol, "0");
    EXPECT_EQ(f.dimensions[0].name, "d3");
    EXPECT_EQ(f.dimensions[0].prompt, "外径");
    ASSERT_EQ(f.editable_dimensions.size(), 1u);
    EXPECT_EQ(f.editable_dimensions[0].name, "d7");
    EXPECT_EQ(f.editable_dimensions[0].prompt, "_");
    ASSERT_EQ(f.instances.size(), 2u);
    EXPECT_EQ(f.instances[1].name, "A12");
    EXPECT_EQ(f.instances[1].model_name, "pin_a12");
    EXPECT_EQ(f.instances[1].order_number, "A12-STD");
    EXPECT_EQ(f.instances[1].values, std::vector<CString>{"-"});
    EXPECT_EQ(f.instances[1].defaults, std::vector<CString>{"-"});
    EXPECT_TRUE(f.defaults.empty());
    ASSERT_EQ(f.cut_quilts.size(), 1u);
    EXPECT_EQ(f.cut_quilts[0].symbol, "0");
    EXPECT_EQ(f.cut_quilts[0].feature_name, "CUT_QUILT");
  }
  // The header of section 4 names the instance dimensions from field 5 on.
  const LibrarySection instances(text, "Tarnis_Lib_Instance_Data_Start", "Tarnis_Lib_Instance_Data_End");
  EXPECT_EQ(instances.HeaderField(5), "d3");
  const LibrarySection with_separator(text, kLibraryReferenceStart, kLibraryReferenceEnd, true);
  EXPECT_EQ(with_separator.HeaderField(2), "RefSymbol");
  EXPECT_EQ(with_separator.Field(0, 2), "1_1_4_0");
}

// Written by the definer (in GBK) and read from disk, a file gives the same content: also a
// file whose GBK bytes happen to make valid UTF-8 ("准位" is D7 BC CE BB), which a reading
// that tried UTF-8 first took for other characters.
TEST(LibraryDataFile, WrittenThenReadGivesTheSameContent) {
  LibraryDataFile filled = ExamplePin();
  filled.instances[0].values = {"10"};
  filled.instances[0].defaults = {"35.5"};
  filled.instances[1].values = {"12"};
  filled.instances[1].defaults = {"40"};
  LibraryDataFile no_instances = AxisWithoutInstances();
  no_instances.defaults = {"100", "-"};
  LibraryDataFile utf8_alike;
  utf8_alike.editable_dimensions = {{"0", "d7", "准位"}};
  utf8_alike.defaults = {"5"};
  ASSERT_TRUE(win32::IsValidUtf8(win32::Utf8ToGbk(FormatLibraryDataFile(utf8_alike).str())));
  testing_support::TempDir dir;
  for (const LibraryDataFile& original : {filled, no_instances, BlockWithoutDimensions(), utf8_alike}) {
    const CString path(dir.Path("component.dat"));
    CString problem;
    ASSERT_TRUE(WriteLibraryDataFile(path, original, &problem)) << problem.str();
    for (ReferenceMarker marker : {ReferenceMarker::kAlone, ReferenceMarker::kWithSeparator}) {
      LibraryDataFile back;
      ASSERT_TRUE(ReadLibraryDataFile(path, &back, marker));
      EXPECT_EQ(FormatLibraryDataFile(back), FormatLibraryDataFile(original));
    }
  }
}

// A file saved as UTF-8 by an editor reads as UTF-8 when it starts with a byte-order mark or
// is not GBK; any other file is the GBK the definer writes.
TEST(LibraryDataFile, AFileIsGbkUnlessItIsPlainlyUtf8) {
  const std::string rows = "Tarnis_Lib_Dimemsion_Data_Start\r\n! h\r\n# 0 d3 准位\r\nTarnis_Lib_Dimemsion_Data_End\r\n";
  const std::string not_gbk = "Tarnis_Lib_Dimemsion_Data_Start\r\n! h\r\n# 0 d3 外径面\r\nTarnis_Lib_Dimemsion_Data_End\r\n";
  ASSERT_FALSE(win32::IsValidGbk(not_gbk));
  const std::pair<std::string, std::string> files[] = {
      {win32::Utf8ToGbk(rows), "准位"},   // GBK, its bytes UTF-8 too
      {"\xEF\xBB\xBF" + rows, "准位"},   // UTF-8 with its mark
      {not_gbk, "外径面"},               // UTF-8 that GBK cannot read
      {win32::Utf8ToGbk(not_gbk), "外径面"},
  };
  testing_support::TempDir dir;
  for (const auto& [bytes, prompt] : files) {
    dir.WriteFile("c.dat", bytes);
    LibraryDataFile file;
    ASSERT_TRUE(ReadLibraryDataFile(CString(dir.Path("c.dat")), &file));
    ASSERT_EQ(file.dimensions.size(), 1u);
    EXPECT_EQ(file.dimensions[0].prompt, prompt);
  }
}

TEST(LibraryDataFile, HandEditedAndDamagedFilesReadAsTheirTextSays) {
  // Blanks added to align the rows change nothing; a missing end marker lets the section
  // run on, so every later "#" counts as one more of its rows.
  const CString aligned(
      "Tarnis_Asm_Reference_Data_Start^! h^#   1_1_4_0   BOTTOM  PRO_ASM_MATE 面 面 请选择面^"
      "Tarnis_Asm_Reference_Data_End^Tarnis_Lib_Dimemsion_Data_Start^! h^# 0 d3 外径^"
      "Tarnis_Lib_Dimemsion_Data_End^Tarnis_Lib_Instance_Data_Start^! InstanceName ModelName OrderNumber d3^"
      "#  A10   pin_a10  A10-STD    10.5^Tarnis_Lib_Instance_Data_End^");
  LibraryDataFile f = ParseLibraryDataFile(aligned);
  ASSERT_EQ(f.instances.size(), 1u);
  EXPECT_EQ(f.instances[0].values, std::vector<CString>{"10.5"});
  EXPECT_EQ(f.references[0].name, "BOTTOM");

  const CString no_end("Tarnis_Asm_Reference_Data_Start^! h^# 1_1_4_0 BOTTOM PRO_ASM_MATE 面 面 p^"
                       "Tarnis_Lib_Dimemsion_Data_Start^! h^# 0 d3 x^Tarnis_Lib_Dimemsion_Data_End^");
  for (ReferenceMarker marker : {ReferenceMarker::kAlone, ReferenceMarker::kWithSeparator}) {
    f = ParseLibraryDataFile(no_end, marker);
    EXPECT_EQ(f.references.size(), 2u);
    EXPECT_EQ(f.dimensions.size(), 1u);
  }
  // A component without editable dimensions: section 5 holds its markers only, and the
  // instances get no defaults.
  f = ParseLibraryDataFile(ReadFileAll(
      CString(std::string(TARNIS_SOURCE_DIR) + "/tests/addin/userlib/golden/instances_without_dimensions.dat")));
  ASSERT_EQ(f.instances.size(), 2u);
  EXPECT_TRUE(f.instances[0].values.empty());
  EXPECT_TRUE(f.instances[0].defaults.empty());
  EXPECT_EQ(f.instances[1].order_number, "-");
  EXPECT_EQ(f.references[1].asm_kind, "面");
  // No markers at all: nothing.
  f = ParseLibraryDataFile("just text^# with a row^");
  EXPECT_TRUE(f.references.empty() && f.instances.empty() && f.cut_quilts.empty());
  // A "#" inside a prompt adds a phantom row, as every reader of the file counts rows.
  f = ParseLibraryDataFile("Tarnis_Asm_Reference_Data_Start^! h^# 1_1_4_0 B PRO_ASM_MATE 面 面 第#1^"
                           "Tarnis_Asm_Reference_Data_End^");
  EXPECT_EQ(f.references.size(), 2u);
}

TEST(LibraryDataFile, TextsTheFileCannotHoldAreRefusedWithAReason) {
  EXPECT_EQ(LibraryFieldProblem("请选择面"), "");
  EXPECT_EQ(LibraryFieldProblem("A10-STD"), "");
  for (const char* bad : {"", "two words", "a#b", "a^b", "line\r\nend", "tab\there", "emoji😀", "\xff\xfe",
                          "Tarnis_Lib_Instance_Data_End"})
    EXPECT_NE(LibraryFieldProblem(bad), "") << bad;

  testing_support::TempDir dir;
  const std::string path = dir.Path("pin.dat");
  LibraryDataFile f = ExamplePin();
  f.instances[0].order_number = "A10 STD";
  CString problem;
  EXPECT_FALSE(WriteLibraryDataFile(CString(path), f, &problem));
  EXPECT_NE(problem.Find("OrderNumber"), -1) << problem;
  EXPECT_FALSE(dir.Exists("pin.dat"));

  f = ExamplePin();
  f.cut_quilts[0].symbol = "10_1_2_3_4_5_6_7_8_9_10";
  EXPECT_FALSE(WriteLibraryDataFile(CString(path), f, &problem));
  f = ExamplePin();
  f.references[0].symbol = FormatLibraryRefSymbol({true, 1, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}});
  EXPECT_FALSE(WriteLibraryDataFile(CString(path), f, &problem));
  f = ExamplePin();
  f.instances[0].values = {"1", "2"};  // one dimension only
  EXPECT_FALSE(WriteLibraryDataFile(CString(path), f, &problem));
  EXPECT_FALSE(dir.Exists("pin.dat"));

  // A folder that is not there: nothing is written, and the reason says so.
  EXPECT_FALSE(WriteLibraryDataFile(CString(dir.Path("missing/pin.dat")), ExamplePin(), &problem));
  EXPECT_NE(problem, "");
}

TEST(LibraryDataFile, ReferenceSymbolsAndPathTexts) {
  struct Case {
    LibraryRefSymbol symbol;
    const char* text;
  };
  const Case cases[] = {
      {{false, 1, 4, {}}, "1_1_4_0"},              // a surface of the part itself, mated
      {{true, 2, 1, {12, 5}}, "0_2_1_2_12_5"},     // an axis two levels down, aligned
      {{true, 3, 3, {}}, "0_3_3_0"},               // a point of the assembly itself, on a surface
      {{false, 2, 6, {}}, "1_2_6_0"},              // an axis of the part, point on line
      {{true, 4, 7, {40}}, "0_4_7_1_40"},          // a coordinate system one level down
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatLibraryRefSymbol(c.symbol), c.text);
    LibraryRefSymbol back;
    ASSERT_TRUE(ParseLibraryRefSymbol(c.text, &back)) << c.text;
    EXPECT_EQ(back.assembly, c.symbol.assembly) << c.text;
    EXPECT_EQ(back.kind, c.symbol.kind) << c.text;
    EXPECT_EQ(back.constraint, c.symbol.constraint) << c.text;
    EXPECT_EQ(back.path, c.symbol.path) << c.text;
  }
  LibraryRefSymbol s;
  EXPECT_FALSE(ParseLibraryRefSymbol("0_2_1", &s));  // an assembly's symbol without its path
  EXPECT_FALSE(ParseLibraryRefSymbol("x_1_4_0", &s));
  EXPECT_FALSE(ParseLibraryRefSymbol("", &s));

  std::vector<int> ids;
  EXPECT_TRUE(ParseLibraryPath("0", &ids));
  EXPECT_TRUE(ids.empty());
  EXPECT_TRUE(ParseLibraryPath("3_40_7", &ids));  // fewer ids than counted: the last repeats
  EXPECT_EQ(ids, (std::vector<int>{40, 7, 7}));
  EXPECT_FALSE(ParseLibraryPath("26_1", &ids));
  EXPECT_EQ(FormatLibraryPath({46, 41, 50}), "3_46_41_50");
  EXPECT_EQ(LibraryKindOfWord("基准点"), 3);
  EXPECT_EQ(LibraryFilterOfWord("坐标系"), std::string("csys"));
  EXPECT_EQ(LibraryFilterOfWord("平面"), nullptr);
}

}  // namespace

}  // namespace library_data_file_test
