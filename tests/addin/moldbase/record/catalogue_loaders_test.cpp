/*
 * Checks how the component catalogue's text files end up in the global ComponentCatalogueData, and
 * which status a caller gets when they do not. The fixture writes a small catalogue for each test;
 * a test then passes diameters as arguments or sets them in MoldBaseRecord, calls a loader and
 * compares the group it fills. Several cases load a good file first, so that a later failing call
 * can be seen to leave the earlier values in place. The last tests run the loaders together, where
 * one file's content selects the next lookup, and check the path builders on their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "moldbase/record/catalogue_paths.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase_fixture.h"
#include "toolkit/types.h"

namespace catalogue_loaders_test {

namespace {

using moldbase_testing::Lines;
using moldbase_testing::RecordTest;
using moldbase_testing::Series;

// A small catalogue: values "<group><line>" so that a value tells its file and line.
std::vector<std::string> Numbered(const std::string& group, int count) {
  std::vector<std::string> values;
  for (int line = 1; line <= count; ++line) values.push_back(group + std::to_string(line));
  return values;
}

class Loaders : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    const std::string hasco = "moldbase/moldbase_info/HASCO/";
    File(hasco + "导柱导套/20GuidePinBushData.txt", Lines(Numbered("gp", 14)));
    File(hasco + "导柱导套/16GuidePinBushData.txt", Lines(Numbered("hr", 14)));
    File(hasco + "回针/15ReturnPin.txt", Lines(Numbered("rp", 7)));
    File(hasco + "回针/12ReturnPin.txt", Lines(Numbered("rq", 7)));
    File(hasco + "中托边中托司/20EGPBushData.txt", Lines(Numbered("egp", 14)));
    File(hasco + "大拉杆/25SPinBushData.txt", Lines(Numbered("sp", 18)));
    // Five lines against the 18 of the file for 25, so loading this one second shows what becomes
    // of fields 6 to 18.
    File(hasco + "大拉杆/30SPinBushData.txt", Lines(Numbered("short", 5)));
    File(hasco + "定位套/30CenterSleeveData.txt", Lines(Numbered("cs30_", 4)));
    File(hasco + "定位套/54CenterSleeveData.txt", Lines(Numbered("cs54_", 4)));
    std::vector<std::string> bolt = Numbered("sb", 17);
    bolt[0] = "12.5";
    File("component_info/shoulder_bolt/LKM/12.txt", Lines(bolt));
    // A file a traversal would reach: it must never be read.
    File("moldbase/evilGuidePinBushData.txt", Lines(Numbered("evil", 14)));
    // The sizes stand in the order of the table's columns below: 8 goes with the a values, 10 with
    // b and 12 with c.
    File("component_info/screw/Screw_DiaSeries.txt", Series({"8", "10", "12"}));
    std::string table = "8 10 12\r\n";
    for (int line = 2; line <= 11; ++line)
      table += "a" + std::to_string(line) + " b" + std::to_string(line) + " c" + std::to_string(line) + "\r\n";
    File("component_info/screw/ScrewData.txt", table);
  }
  // Returns a reference to the global, so a test can plant a value as well as read what a loader
  // stored.
  ComponentCatalogueDataType& D() { return ComponentCatalogueData; }
};

TEST_F(Loaders, FileLoadersTakeField1OfTheirLines) {
  ASSERT_EQ(LoadGuidePinBushData("HASCO", "20"), PRO_TK_NO_ERROR);
  EXPECT_EQ(D().GPDATA_2, "gp2");
  EXPECT_EQ(D().GPDATA_8, "gp8");
  EXPECT_EQ(D().GPDATA_11, "gp11");
  ASSERT_EQ(LoadHotRunnerGuidePinData("HASCO", "16"), PRO_TK_NO_ERROR);
  EXPECT_EQ(D().HRGPDATA_2, "hr2");
  EXPECT_EQ(D().HRGPDATA_11, "hr11");
  EXPECT_EQ(D().GPDATA_2, "gp2");  // the groups are apart
  ASSERT_EQ(LoadReturnPinData("HASCO", "15"), PRO_TK_NO_ERROR);
  ASSERT_EQ(LoadAdditionalReturnPinData("HASCO", "12"), PRO_TK_NO_ERROR);
  EXPECT_EQ(D().RPDATA_4, "rp4");
  EXPECT_EQ(D().RPDATA_7, "rp7");
  EXPECT_EQ(D().RP2DATA_4, "rq4");
  ASSERT_EQ(LoadEgpBushData("HASCO", "20"), PRO_TK_NO_ERROR);
  EXPECT_EQ(D().EGPDATA_2, "egp2");
  EXPECT_EQ(D().EGPDATA_14, "egp14");
  ASSERT_EQ(LoadSupportPinBushData("HASCO", "25"), PRO_TK_NO_ERROR);
  EXPECT_EQ(D().SPINDATA_8, "sp8");
  EXPECT_EQ(D().SPINDATA_11, "sp11");  // lines 9 and 10 are not part of the group
  EXPECT_EQ(D().SPINDATA_18, "sp18");
}

TEST_F(Loaders, AShortFileEmptiesTheValuesOfItsMissingLines) {
  // The full file goes first: without it, fields 6 to 18 could be empty simply because nothing had
  // filled them.
  ASSERT_EQ(LoadSupportPinBushData("HASCO", "25"), PRO_TK_NO_ERROR);
  ASSERT_EQ(LoadSupportPinBushData("HASCO", "30"), PRO_TK_NO_ERROR);
  EXPECT_EQ(D().SPINDATA_5, "short5");
  EXPECT_EQ(D().SPINDATA_6, "");
  EXPECT_EQ(D().SPINDATA_18, "");
}

// A diameter or supplier the catalogue does not have leaves the group as it was; a value
// that would lead out of the catalogue never reaches the file system.
TEST_F(Loaders, AnythingTheCatalogueDoesNotListLeavesTheGroupAlone) {
  ASSERT_EQ(LoadGuidePinBushData("HASCO", "20"), PRO_TK_NO_ERROR);
  struct Case {
    const char* supplier;
    const char* diameter;
    int status;
  } cases[] = {
      {"HASCO", "25", PRO_TK_E_NOT_FOUND},
      {"HASCO", "20.00", PRO_TK_E_NOT_FOUND},
      {"HASCO", "", PRO_TK_E_NOT_FOUND},
      {"DME", "20", PRO_TK_BAD_INPUTS},
      {"", "20", PRO_TK_BAD_INPUTS},
      {"..", "20", PRO_TK_BAD_INPUTS},
      {"HASCO\\..", "20", PRO_TK_BAD_INPUTS},
      {"HASCO", "..\\..\\..\\evil", PRO_TK_BAD_INPUTS},
      {"HASCO", "../../../evil", PRO_TK_BAD_INPUTS},
  };
  // NOT_FOUND answers a listed supplier without a file for that diameter, and the match is by
  // text, so "20.00" does not find 20. BAD_INPUTS answers an unlisted supplier or a diameter with
  // path parts. From the guide pin folder, three steps up plus "evil" would name
  // moldbase/evilGuidePinBushData.txt, which exists, so a lookup that followed it would change
  // GPDATA_2 to "evil2".
  for (const Case& c : cases) {
    EXPECT_EQ(LoadGuidePinBushData(c.supplier, c.diameter), c.status) << c.supplier << " " << c.diameter;
    EXPECT_EQ(D().GPDATA_2, "gp2");
    EXPECT_EQ(D().GPDATA_11, "gp11");
  }
  // Here the supplier carries the path: two steps up from component_info/shoulder_bolt and into
  // moldbase would reach the same planted file.
  EXPECT_EQ(LoadShoulderBoltData("..\\..\\moldbase", "evilGuidePinBushData"), PRO_TK_BAD_INPUTS);
  EXPECT_TRUE(D().SHDBOLTDATA_2.IsEmpty());
}

TEST_F(Loaders, TheShoulderBoltLoaderSetsTheBoltDiameter) {
  MoldBaseRecord.DIA_SHDBOLT = "12";
  ASSERT_EQ(LoadShoulderBoltData("LKM", MoldBaseRecord.DIA_SHDBOLT), PRO_TK_NO_ERROR);
  EXPECT_EQ(MoldBaseRecord.DIA_SHDBOLT, "12.5");
  EXPECT_EQ(D().SHDBOLTDATA_2, "sb2");
  EXPECT_EQ(D().SHDBOLTDATA_17, "sb17");
  // Set to the size about to fail, so the check below shows that a failed load does not write the
  // diameter back.
  MoldBaseRecord.DIA_SHDBOLT = "16";
  EXPECT_EQ(LoadShoulderBoltData("LKM", "16"), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(LoadShoulderBoltData("HASCO", "12"), PRO_TK_BAD_INPUTS);  // no such supplier folder
  EXPECT_EQ(MoldBaseRecord.DIA_SHDBOLT, "16");
  EXPECT_EQ(D().SHDBOLTDATA_2, "sb2");
}

// A sleeve above 54 reads the file of 54 and derives its line 2 from its own diameter; each
// side is decided by its own diameter.
TEST_F(Loaders, CentreSleevesAbove54AreDerivedFromThe54File) {
  MoldBaseRecord.DIA_CENTERSLEEVE1 = "54";
  MoldBaseRecord.DIA_CENTERSLEEVE2 = "60";
  ASSERT_EQ(LoadCenterSleeveCoreData(), PRO_TK_NO_ERROR);
  ASSERT_EQ(LoadCenterSleeveCavityData(), PRO_TK_NO_ERROR);
  EXPECT_EQ(D().CENTERSLEEVE1DATA_2, "cs54_2");
  EXPECT_EQ(D().CENTERSLEEVE1DATA_3, "cs54_3");
  EXPECT_EQ(D().CENTERSLEEVE2DATA_2, "48");
  EXPECT_EQ(D().CENTERSLEEVE2DATA_3, "cs54_3");
  EXPECT_EQ(D().CENTERSLEEVE2DATA_4, "cs54_4");

  MoldBaseRecord.DIA_CENTERSLEEVE1 = "30";
  // The fraction does not reach the result: 60.4 gives 48 just as 60 does.
  MoldBaseRecord.DIA_CENTERSLEEVE2 = "60.4";
  ASSERT_EQ(LoadCenterSleeveCoreData(), PRO_TK_NO_ERROR);
  ASSERT_EQ(LoadCenterSleeveCavityData(), PRO_TK_NO_ERROR);
  EXPECT_EQ(D().CENTERSLEEVE1DATA_2, "cs30_2");
  EXPECT_EQ(D().CENTERSLEEVE2DATA_2, "48");

  MoldBaseRecord.DIA_CENTERSLEEVE1 = "26";  // no file: the values stay
  EXPECT_EQ(LoadCenterSleeveCoreData(), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(D().CENTERSLEEVE1DATA_2, "cs30_2");
}

TEST_F(Loaders, ScrewLoadersCopyTheirColumnFromLine3) {
  ASSERT_EQ(LoadCoreScrewData("10"), PRO_TK_NO_ERROR);
  EXPECT_EQ(D().CRSCREWDATA_3, "b3");
  EXPECT_EQ(D().CRSCREWDATA_11, "b11");
  // Neighbouring calls use different sizes, so a loader that took another's column or wrote to
  // another's group would show up in the letters below.
  ASSERT_EQ(LoadCavityScrewData("8"), PRO_TK_NO_ERROR);
  ASSERT_EQ(LoadSpaceBlockScrewData("12"), PRO_TK_NO_ERROR);
  ASSERT_EQ(LoadEjectorPlateScrewData("8"), PRO_TK_NO_ERROR);
  ASSERT_EQ(LoadReturnPinScrewData("12"), PRO_TK_NO_ERROR);
  ASSERT_EQ(LoadAdditionalReturnPinScrewData("10"), PRO_TK_NO_ERROR);
  EXPECT_EQ(D().CVSCREWDATA_5, "a5");
  EXPECT_EQ(D().SBSCREWDATA_9, "c9");
  EXPECT_EQ(D().EPSCREWDATA_10, "a10");
  EXPECT_EQ(D().RPSCREWDATA_3, "c3");
  EXPECT_EQ(D().RPSCREWDATA_9, "c9");
  EXPECT_EQ(D().RPSCREW2DATA_9, "b9");

  // A size the table does not hold: the values stay, and the caller learns why.
  EXPECT_EQ(LoadCoreScrewData("16"), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(LoadCoreScrewData(""), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(D().CRSCREWDATA_3, "b3");
}

// A table whose columns stop after line 9: the return-pin screws, which read lines 3 to 9,
// load from it; the plate screws, which read to line 11, keep their values.
TEST_F(Loaders, ReturnPinScrewsNeedTheTableOnlyToLine9) {
  std::string table = "8 10 12\r\n";
  for (int line = 2; line <= 9; ++line)
    table += "a" + std::to_string(line) + " b" + std::to_string(line) + " c" + std::to_string(line) + "\r\n";
  File("component_info/screw/ScrewData.txt", table);
  EXPECT_EQ(LoadReturnPinScrewData("10"), PRO_TK_NO_ERROR);
  EXPECT_EQ(LoadAdditionalReturnPinScrewData("8"), PRO_TK_NO_ERROR);
  EXPECT_EQ(D().RPSCREWDATA_3, "b3");
  EXPECT_EQ(D().RPSCREWDATA_9, "b9");
  EXPECT_EQ(D().RPSCREW2DATA_9, "a9");
  D().CRSCREWDATA_3 = "kept";
  EXPECT_EQ(LoadCoreScrewData("10"), PRO_TK_INVALID_FILE);
  EXPECT_EQ(D().CRSCREWDATA_3, "kept");
}

// Every loader runs, in order: the return-pin screws take the screw diameter of the return
// pin file just read.
TEST_F(Loaders, LoadingEverythingRunsEveryLoaderInOrder) {
  File("moldbase/moldbase_info/HASCO/回针/20ReturnPin.txt", Lines({"20", "h", "d", "10", "5", "6", "7"}));
  MoldBaseRecord.DIA_GPIN = "20";
  MoldBaseRecord.DIA_RP = "20";
  MoldBaseRecord.DIA_RP2 = "12";
  MoldBaseRecord.EGPSUPPLIER = "HASCO";
  MoldBaseRecord.DIA_EGP = "20";
  MoldBaseRecord.DIA_CRSCREW = "8";
  MoldBaseRecord.DIA_CVSCREW = "12";
  MoldBaseRecord.DIA_SBSCREW = "8";
  MoldBaseRecord.DIA_EPSCREW = "10";
  MoldBaseRecord.DIA_SUPPORTPIN = "25";
  MoldBaseRecord.SHDBOLTSUPPLIER = "LKM";
  MoldBaseRecord.DIA_SHDBOLT = "12";
  MoldBaseRecord.DIA_CENTERSLEEVE1 = "30";
  MoldBaseRecord.DIA_CENTERSLEEVE2 = "60";
  MoldBaseRecord.DIA_HRGPIN = "16";
  // The additional return pins' screw (line 4 of 12ReturnPin.txt, "rq4") is not in the table.
  EXPECT_EQ(LoadComponentCatalogueData("HASCO"), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(D().RPDATA_4, "10");
  EXPECT_EQ(D().RPSCREWDATA_3, "b3");
  EXPECT_EQ(D().RP2DATA_4, "rq4");
  EXPECT_EQ(D().GPDATA_2, "gp2");
  EXPECT_EQ(D().HRGPDATA_2, "hr2");
  EXPECT_EQ(D().CVSCREWDATA_3, "c3");
  EXPECT_EQ(D().EPSCREWDATA_3, "b3");
  EXPECT_EQ(D().SPINDATA_2, "sp2");
  EXPECT_EQ(D().SHDBOLTDATA_2, "sb2");
  EXPECT_EQ(D().CENTERSLEEVE1DATA_2, "cs30_2");
  EXPECT_EQ(D().CENTERSLEEVE2DATA_2, "48");
}

// An empty path is the builders' refusal, given for a folder, gate type or size that is not a
// plain catalogue piece.
TEST_F(Loaders, CataloguePathsAreBuiltOnlyFromListedPieces) {
  EXPECT_EQ(SupplierCatalogueFile("HASCO", kGuidePinFolder, "20", "GPLengthSeries.txt"),
            SystemPath("moldbase/moldbase_info/HASCO/导柱导套/20GPLengthSeries.txt"));
  EXPECT_EQ(SupplierCatalogueFile("hasco", kGuidePinFolder, "20", "X.txt").IsEmpty(), false);  // as Windows finds it
  EXPECT_TRUE(SupplierCatalogueFile("HASCO", "..", "20", "X.txt").IsEmpty());
  EXPECT_TRUE(SupplierCatalogueFile("HASCO", kGuidePinFolder, "a\\b", "X.txt").IsEmpty());
  // The two sizes are joined without a separator, so 150 and 150 make the file name prefix 150150.
  EXPECT_EQ(ComponentParamFilePath("HASCO", "大水口", "150", "150"),
            SystemPath("moldbase/moldbase_info/HASCO/大水口/模架配件参数/150150ComponentParam.txt"));
  EXPECT_TRUE(ComponentParamFilePath("HASCO", "..\\..", "150", "150").IsEmpty());
  EXPECT_TRUE(ComponentParamFilePath("HASCO", "大水口", "..\\", "150").IsEmpty());
  // The key names the file to read, not the sleeve's size: 60 falls back to 54, while 54 and below
  // stand for themselves.
  EXPECT_EQ(CenterSleeveKey("60"), "54");
  EXPECT_EQ(CenterSleeveKey("54"), "54");
  EXPECT_EQ(CenterSleeveKey("30"), "30");
  EXPECT_EQ(ScrewLengthSeriesPath("10"), SystemPath("component_info/screw/10ScrewLSeries.txt"));
  EXPECT_TRUE(ScrewLengthSeriesPath("..\\..\\x").IsEmpty());
}

}  // namespace

}  // namespace catalogue_loaders_test
