// The slider design's 121 values: the field table, the slider parameter file (the shipped
// defaults byte for byte, the round trip, short, long and missing files, the refusals of
// values that would not read back) and the accessory values on the slider assembly's
// features 1 and 3, with real and string parameters.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/parameters.h"
#include "common/project_settings.h"
#include "host/session/session.h"
#include "slider/slider_params.h"
#include "slider/slider_record.h"
#include "support/session_fixture.h"
#include "support/temp_dir.h"
#include "win32/file_system.h"

namespace slider_record_test {

namespace {

std::string InstallFile(const std::string& relative) {
  std::string bytes;
  EXPECT_TRUE(win32::ReadFileBytes(testing_support::InstallDir() + "/" + relative, bytes)) << relative;
  return bytes;
}

CString Sys(const std::string& path) {
  CString s(path);
  s.Replace('/', '\\');
  return s;
}

// A design whose every value is "v<line>", the Chinese words where the file holds words.
void Fill(SliderDialogValues* d, SliderAccessoryValues* a) {
  for (int line = 1; line <= kSliderFieldCount; ++line) {
    CString value;
    value.Format("v%d", line);
    SliderFieldAt(line, *d, *a) = value;
  }
  d->AGPIN_TYPE = "带托(H)";
  a->GRRBIKONGQ = "凸耳";
}

TEST(SliderRecord, TheTableHoldsEachFieldOnceInTheFilesOrder) {
  std::set<std::string> names;
  int dialog = 0;
  for (int line = 1; line <= kSliderFieldCount; ++line) {
    const SliderFieldRow& row = SliderFieldRowAt(line);
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    EXPECT_NE(row.dialog == nullptr, row.accessory == nullptr) << row.name;
    dialog += row.dialog ? 1 : 0;
    EXPECT_EQ(SliderFieldLine(row.name), line);
  }
  EXPECT_EQ(dialog, 23);
  const struct {
    int line;
    const char* name;
    bool dialog;
  } kRows[] = {{1, "SL_L", true},          {7, "DIA_AGP", true},       {21, "AGPIN_TYPE", true},
               {22, "AGPIN_H", true},      {23, "AGPH_TYPE", false},   {47, "LB_TYPE", false},
               {69, "GRLBIKONGQ", false},  {71, "GRL_DOWELPIN", false}, {98, "GRRDOWELPIN", false},
               {118, "GRR_H1", false},     {119, "GR_H", true},        {120, "LB_J", false},
               {121, "LB_K", false}};
  for (const auto& r : kRows) {
    EXPECT_STREQ(SliderFieldRowAt(r.line).name, r.name);
    EXPECT_EQ(SliderFieldRowAt(r.line).dialog != nullptr, r.dialog) << r.name;
  }
  EXPECT_STREQ(SliderFieldRowAt(17).description, "Whether Add  the Left Guide Rail");
  EXPECT_STREQ(SliderFieldRowAt(24).description, "AGP Holder  type 2");
  EXPECT_EQ(SliderFieldLine("SL_INDEX"), 0);
}

// The defaults file, read and written again, is the file as shipped, byte for byte; every
// value is one word, and line 7 names a holder folder of the catalogue.
TEST(SliderRecord, TheShippedFilesReadAndWriteBackByteForByte) {
  for (const char* file : {"component_info/slider/slider_a.txt", "component_info/slider/UserDFSlider/示例/SLA_10060.txt"}) {
    SCOPED_TRACE(file);
    SliderDialogValues d;
    SliderAccessoryValues a;
    ASSERT_TRUE(ReadSliderParamFile(Sys(testing_support::InstallDir() + "/" + file), &d, &a));
    EXPECT_TRUE(SliderParamFileProblem(d, a).IsEmpty());
    EXPECT_EQ(FormatSliderParamFile(d, a).str(), InstallFile(file));
    EXPECT_TRUE(win32::DirectoryExists(testing_support::InstallDir() + "/component_info/slider/angular_pin_holder/" +
                                d.DIA_AGP.str()));
  }
}

TEST(SliderRecord, AWrittenDesignReadsBackTheSameAndReplacesAnOldFile) {
  testing_support::TempDir dir;
  dir.WriteFile("s.txt", std::string(5000, 'x'));
  SliderDialogValues d, back;
  SliderAccessoryValues a, back_a;
  Fill(&d, &a);
  CString problem;
  ASSERT_TRUE(WriteSliderParamFile(Sys(dir.Path("s.txt")), d, a, &problem)) << problem.str();
  const std::string bytes = dir.ReadFile("s.txt");
  EXPECT_EQ(bytes.substr(0, 26), "v1  Length of the Slider\r\n");
  EXPECT_NE(bytes.find("\r\n带托(H)  Type of the Angular Pins\r\n"), std::string::npos);
  EXPECT_EQ(bytes.substr(bytes.size() - 40), "v121  Dimension K of the Locking Block\r\n");
  ASSERT_TRUE(ReadSliderParamFile(Sys(dir.Path("s.txt")), &back, &back_a));
  for (int line = 1; line <= kSliderFieldCount; ++line)
    EXPECT_EQ(SliderFieldAt(line, back, back_a), SliderFieldAt(line, d, a)) << line;
}

TEST(SliderRecord, ShortLongBareAndMissingFiles) {
  testing_support::TempDir dir;
  std::string shorter, longer, bare;
  for (int line = 1; line <= 130; ++line) {
    const std::string value = "n" + std::to_string(line);
    if (line <= 10) shorter += value + "  description\r\n";
    if (line <= 121) bare += value + "\n";
    longer += value + "  x\r\n";
  }
  dir.WriteFile("short.txt", shorter);
  dir.WriteFile("long.txt", longer);
  dir.WriteFile("bare.txt", bare);
  SliderDialogValues d;
  SliderAccessoryValues a;
  Fill(&d, &a);
  ASSERT_TRUE(ReadSliderParamFile(Sys(dir.Path("short.txt")), &d, &a));
  EXPECT_EQ(d.SL_L, "n1");
  EXPECT_EQ(d.AGP_LOC, "n10");
  EXPECT_TRUE(d.SL_FLAT_H.IsEmpty());  // the lines the file lacks are emptied
  EXPECT_TRUE(a.LB_K.IsEmpty());
  ASSERT_TRUE(ReadSliderParamFile(Sys(dir.Path("long.txt")), &d, &a));
  EXPECT_EQ(a.LB_K, "n121");
  ASSERT_TRUE(ReadSliderParamFile(Sys(dir.Path("bare.txt")), &d, &a));
  EXPECT_EQ(d.GR_H, "n119");
  // A missing or empty file changes nothing.
  dir.WriteFile("empty.txt", "");
  for (const char* name : {"none.txt", "empty.txt"}) {
    EXPECT_FALSE(ReadSliderParamFile(Sys(dir.Path(name)), &d, &a));
    EXPECT_EQ(d.GR_H, "n119");
  }
}

// A value that would read back as another (an empty one as the description's first word,
// one with a blank cut at it, one with "^" or a line end split, a first one beginning with
// a byte-order mark that the reader drops) refuses the whole file, naming the first such
// field, and the old file stays.
TEST(SliderRecord, AValueThatWouldNotReadBackRefusesTheWrite) {
  testing_support::TempDir dir;
  dir.WriteFile("s.txt", "old");
  const struct {
    int line;
    const char* value;
    const char* named;
  } kCases[] = {{1, "", "第 1 行 SL_L"},           {5, "1 5", "第 5 行 STROKE"},   {69, "R位^", "第 69 行 GRLBIKONGQ"},
                {121, "8\r\n", "第 121 行 LB_K"},   {60, "\t12", "第 60 行 LB_A"},
                {1, "\xEF\xBB\xBF" "80", "第 1 行 SL_L 的值以字节顺序标记"}};
  for (const auto& c : kCases) {
    SliderDialogValues d;
    SliderAccessoryValues a;
    Fill(&d, &a);
    SliderFieldAt(c.line, d, a) = c.value;
    CString problem;
    EXPECT_FALSE(WriteSliderParamFile(Sys(dir.Path("s.txt")), d, a, &problem)) << c.line;
    EXPECT_NE(problem.str().find(c.named), std::string::npos) << problem.str();
    EXPECT_EQ(dir.ReadFile("s.txt"), "old");
  }
  // A folder that does not exist: nothing written, and said so.
  SliderDialogValues d;
  SliderAccessoryValues a;
  Fill(&d, &a);
  CString problem;
  EXPECT_FALSE(WriteSliderParamFile(Sys(dir.Path("none/s.txt")), d, a, &problem));
  EXPECT_NE(problem.str().find("不能写入"), std::string::npos);
  EXPECT_FALSE(dir.Exists("none"));
}

// ---------------------------------------------------------------------------------------
// The accessory values on the slider assembly.

// A slider assembly of the test's own: on feature 1 the fasteners as real parameters and on
// feature 3 a few accessory parameters of each type; feature 5 of a second model has none.
class SliderParams : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    WriteModel("sl.asm", R"({"format": "tarnis-model 1", "type": "assembly", "name": "sl", "features": [
      {"id": 1, "type": "datum_plane", "name": "TOP", "parameters": [
        {"name": "SCREWL_GRR", "type": "real", "value": 0}, {"name": "DOWELPINL_GRR", "type": "real", "value": 0},
        {"name": "SCREWL_GRL", "type": "string", "value": ""}, {"name": "DOWELPINL_GRL", "type": "string", "value": "45"}]},
      {"id": 3, "type": "datum_plane", "name": "SIDE", "parameters": [
        {"name": "AGPH_L", "type": "real", "value": 0}, {"name": "AGPH_N", "type": "integer", "value": 0},
        {"name": "GRRBIKONGQ", "type": "string", "value": ""}, {"name": "GRRDOWELPIN", "type": "boolean", "value": false},
        {"name": "GRL_DOWELPIN", "type": "string", "value": ""}, {"name": "GRL_L2", "type": "string", "value": "30"},
        {"name": "LB_TYPE", "type": "string", "value": ""}]}]})");
    WriteModel("bare.asm", R"({"format": "tarnis-model 1", "type": "assembly", "name": "bare", "features": [
      {"id": 1, "type": "datum_plane", "name": "TOP"}, {"id": 3, "type": "datum_plane", "name": "SIDE"}]})");
    WriteModel("none.asm", R"({"format": "tarnis-model 1", "type": "assembly", "name": "none", "features": [
      {"id": 5, "type": "datum_plane", "name": "FRONT"}]})");
    for (auto [name, out] : {std::pair{L"sl.asm", &slider_}, {L"bare.asm", &bare_}, {L"none.asm", &none_}})
      ASSERT_EQ(ProMdlRetrieve(name, PRO_MDL_ASSEMBLY, out), PRO_TK_NO_ERROR);
  }
  std::string Param(int feature, const std::string& name) {
    const host::Parameter* p = session().FindModel("SL", host::ModelType::Assembly)->FindFeature(feature)->FindParameter(name);
    return p ? p->value.text : "<none>";
  }
  ProMdl slider_ = nullptr, bare_ = nullptr, none_ = nullptr;
};

TEST_F(SliderParams, TheTablesNameEveryAccessoryValueButTheGuidingWidths) {
  std::set<int> lines;
  for (const auto& row : SliderAccessoryParamRows()) {
    EXPECT_TRUE(lines.insert(SliderFieldLine(row.parameter)).second) << row.parameter;
    SliderAccessoryValues a;
    a.*row.field = "x";
    SliderDialogValues d;
    EXPECT_EQ(SliderFieldAt(SliderFieldLine(row.parameter), d, a), "x") << row.parameter;
  }
  EXPECT_EQ(SliderAccessoryParamRows().size(), 94u);
  EXPECT_EQ(lines.count(68) + lines.count(95), 0u);  // GRL_K and GRR_K
  const char* fasteners[] = {"SCREWL_GRR", "DOWELPINL_GRR", "SCREWL_GRL", "DOWELPINL_GRL"};
  ASSERT_EQ(RailFastenerParamRows().size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_STREQ(RailFastenerParamRows()[i].parameter, fasteners[i]);
  EXPECT_TRUE(RailFastenerParamRows()[1].field == &SliderAccessoryValues::GRR_L2);
}

TEST_F(SliderParams, WrittenAndReadBackByTheParametersTypes) {
  SliderAccessoryValues a;
  a.AGPH_L = "25";
  a.AGPH_N = "4";
  a.GRRBIKONGQ = "凸耳";
  a.GRRDOWELPIN = "YES";
  a.GRL_DOWELPIN = "NO";
  a.LB_TYPE = "3";
  a.SCREWL_GRR = "20";
  a.GRR_L2 = "30";
  a.SCREWL_GRL = "25";
  a.GRL_L2 = "40";
  a.GRL_K = "7";
  a.GRR_K = "9";
  EXPECT_EQ(SetRailFastenerParams(slider_, a), 0);
  EXPECT_EQ(SetSliderAccessoryParams(slider_, a), 0);
  EXPECT_EQ(Param(3, "GRRBIKONGQ"), "凸耳");
  EXPECT_EQ(Param(1, "DOWELPINL_GRL"), "40");  // the fasteners' set is written after... and kept
  SliderAccessoryValues back;
  back.GRL_K = "k";
  back.GRR_K = "K";
  back.AGPH_W = "keep";
  EXPECT_EQ(GetSliderAccessoryParams(slider_, &back), 0);
  EXPECT_EQ(GetRailFastenerParams(slider_, &back), 0);
  EXPECT_EQ(back.AGPH_L, "25.00");  // a real
  EXPECT_EQ(back.AGPH_N, "4");      // an integer
  EXPECT_EQ(back.GRRBIKONGQ, "凸耳");
  EXPECT_EQ(back.GRRDOWELPIN, "YES");  // a yes/no
  EXPECT_EQ(back.GRL_DOWELPIN, "NO");
  EXPECT_EQ(back.LB_TYPE, "3");
  EXPECT_TRUE(back.AGPH_W.IsEmpty());  // a parameter the feature lacks empties its field
  EXPECT_EQ(back.SCREWL_GRR, "20.00");
  EXPECT_EQ(back.GRR_L2, "30.00");  // from DOWELPINL_GRR, read last
  EXPECT_EQ(back.GRL_L2, "40");
  EXPECT_EQ(back.GRL_K, "k");  // neither set carries the guiding widths
  EXPECT_EQ(back.GRR_K, "K");
}

TEST_F(SliderParams, TheFastenersReadLastAndMissingOwnersOrSymbolsRefused) {
  SliderAccessoryValues back;
  // GRL_L2 "30" on feature 3 against DOWELPINL_GRL "45" on feature 1: the fasteners win.
  GetSliderAccessoryParams(slider_, &back);
  EXPECT_EQ(back.GRL_L2, "30");
  GetRailFastenerParams(slider_, &back);
  EXPECT_EQ(back.GRL_L2, "45");
  // Features without the parameters empty every field of the sets; without the features
  // nothing changes.
  SliderAccessoryValues keep;
  keep.AGPH_L = "1";
  keep.SCREWL_GRR = "2";
  GetSliderAccessoryParams(none_, &keep);
  GetRailFastenerParams(none_, &keep);
  EXPECT_EQ(keep.AGPH_L, "1");
  EXPECT_EQ(keep.SCREWL_GRR, "2");
  GetSliderAccessoryParams(bare_, &keep);
  GetRailFastenerParams(bare_, &keep);
  EXPECT_TRUE(keep.AGPH_L.IsEmpty());
  EXPECT_TRUE(keep.SCREWL_GRR.IsEmpty());
  // A forbidden symbol refuses that one parameter with its message box; the rest is written.
  SliderAccessoryValues a;
  a.AGPH_L = "12";
  a.GRRBIKONGQ = "R(位)";
  a.LB_TYPE = "5";
  SetSliderAccessoryParams(slider_, a);
  EXPECT_EQ(Param(3, "GRRBIKONGQ"), "");
  EXPECT_EQ(Param(3, "LB_TYPE"), "5");
  const auto boxes = session().journal().TextsOf(host::JournalKind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find(kForbiddenSymbolMessage), std::string::npos);
}

}  // namespace

}  // namespace slider_record_test
