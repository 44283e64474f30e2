// The ejector catalogue: support lengths, ordering lengths of both dialogs, order numbers,
// the anti-rotation code, the readers of a size's data and order-code template (and what a
// failed read leaves), the paths built only from names the catalogue lists, and a walk of
// the shipped catalogue.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "addin/ejection/ejection_fixture.h"
#include "common/catalogue_text.h"
#include "common/series.h"
#include "ejection/ejector_catalogue.h"
#include "win32/file_system.h"

namespace ejector_catalogue_test {

namespace {

using ejection_testing::EjectionTest;
using ejection_testing::Values;

// Each row runs one call of SupportLength. The length bounds are inclusive: for HASCO shoulder
// pins 80 still gives 35 and 81 gives 50. The HASCO rows pass a scale of 0 and still get a length,
// so the factor counts only for other makers' shoulder pins.
TEST(EjectorSupportLength, FollowsTheMakersRules) {
  struct Case {
    const char* type;
    const char* supplier;
    double length;
    double scale;
    const char* expected;  // nullptr: the kind has no support length
  };
  // The factor a shoulder size ending in 4 has, so a length of 100 gives a support of 25. With 1.0
  // / 3 the 33.33 is rounded to 33, and an infinite factor gives an empty text while the call
  // still returns true.
  const double quarter = 0.25;
  const Case cases[] = {
      // HASCO shoulder pins: 35 up to 80, 50 up to 125, 75 above; the base name decides.
      {kShoulderEJP, "HASCO", 80, 0, "35"},
      {kShoulderEJP, "HASCO", 81, 0, "50"},
      {kShoulderEJP, "HASCO_A", 125, 0, "50"},
      {kShoulderEJP, "HASCO_A", 126, 0, "75"},
      {kShoulderEJP, "HASCO", 0, 0, "35"},
      // HASCO flat pins by the bounds 63 ... 315, 200 above.
      {kFlatEJP, "HASCO", 63, 0, "30"},
      {kFlatEJP, "HASCO", 64, 0, "40"},
      {kFlatEJP, "HASCO", 100, 0, "50"},
      {kFlatEJP, "HASCO_A", 250, 0, "125"},
      {kFlatEJP, "HASCO", 315, 0, "160"},
      {kFlatEJP, "HASCO", 316, 0, "200"},
      // Other makers: the shoulder factor, or half the length; "Hasco" is another maker.
      {kShoulderEJP, "LKM", 100, quarter, "25"},
      {kShoulderEJP, "Hasco", 100, quarter, "25"},
      {kShoulderEJP, "LKM", 100, 1.0 / 3, "33"},
      {kShoulderEJP, "LKM", 100, HUGE_VAL, ""},
      {kFlatEJP, "LKM", 120, 0, "60"},
      {kFlatEJP, "Hasco", 125, 0, "62"},  // 62.5 rounds to even
      {kRoundEJP, "HASCO", 100, 0, nullptr},
      {kSleeve, "LKM", 100, 0, nullptr},
  };
  for (const auto& c : cases) {
    // A marker to tell an output left alone from one that was emptied: kinds without a support
    // length must return false and not touch the text.
    CString text = "unchanged";
    const bool has = SupportLength(c.type, c.supplier, c.length, c.scale, &text);
    EXPECT_EQ(has, c.expected != nullptr) << c.type << " " << c.supplier << " " << c.length;
    EXPECT_EQ(text, c.expected ? c.expected : "unchanged") << c.type << " " << c.supplier << " " << c.length;
  }
}

// The factor is 1 divided by the last character read as a digit: 1/4 for "2.5x4", 1/3 for "1.5x3".
// A last character of 0, a letter or an empty size gives a value that is not finite, so callers
// have to expect one.
TEST(EjectorSupportLength, TheShoulderFactorComesFromTheLastCharacterOfTheSize) {
  EXPECT_DOUBLE_EQ(ShoulderScaleOf("2.5x4"), 0.25);
  EXPECT_DOUBLE_EQ(ShoulderScaleOf("1.5x3"), 1.0 / 3);
  EXPECT_FALSE(std::isfinite(ShoulderScaleOf("2x0")));
  EXPECT_FALSE(std::isfinite(ShoulderScaleOf("2xA")));
  EXPECT_FALSE(std::isfinite(ShoulderScaleOf("")));
  EXPECT_EQ(ClearanceText(41), "顶出避空长度S=41 mm");
  // Rounded to the nearest whole millimetre, not cut off: -3.6 becomes -4, where dropping the
  // fraction would give -3.
  EXPECT_EQ(ClearanceText(-3.6), "顶出避空长度S=-4 mm");
}

// The base name ends at the first underscore, so "LKM_2020_B" is LKM. The HASCO test compares that
// whole base name with its case, which is why "HASCOX" and "Hasco" both fail and take the rules of
// the other makers.
TEST(EjectorCatalogueNames, BaseNameAndKinds) {
  EXPECT_EQ(SupplierBaseName("HASCO_A"), "HASCO");
  EXPECT_EQ(SupplierBaseName("HASCO"), "HASCO");
  EXPECT_EQ(SupplierBaseName("LKM_2020_B"), "LKM");
  EXPECT_TRUE(IsHascoSupplier("HASCO_A"));
  EXPECT_FALSE(IsHascoSupplier("Hasco"));
  EXPECT_FALSE(IsHascoSupplier("HASCOX"));
  EXPECT_EQ(SizeFolderName("2.5"), "2_5");
  EXPECT_EQ(SizeFolderName("1.5x2.5"), "1_5x2_5");
  // The flat kind is spelled "FaltEJP" here and in the catalogue's folder names, and "FlatEJP" is
  // refused. Changing the spelling in one place only would make the flat pins' folders
  // unreachable.
  for (const char* type : {"RoundEJP", "ShoulderEJP", "FaltEJP", "Sleeve"}) EXPECT_TRUE(IsEjectorType(type));
  EXPECT_FALSE(IsEjectorType("FlatEJP"));
  EXPECT_FALSE(IsEjectorType(""));
}

// The order code is a template whose Chinese words are replaced by the values of the size. Each
// kind has its own set of words, every occurrence is replaced (the first row has the outer
// diameter twice), and an unknown kind returns the line as it stands.
TEST(EjectorOrderNumber, EachKindReplacesItsWords) {
  OrderNumberValues v;
  v.outer = "4";
  v.total = "125";
  v.small = "2.5";
  v.support = "30";
  v.width = "6";
  v.thickness = "1.5";
  struct Case {
    const char* type;
    const char* line;
    const char* expected;
  };
  const Case cases[] = {
      {kRoundEJP, "Z40/外径x总长 (外径)", "Z40/4x125 (4)"},
      {kRoundEJP, "Z40/外径x总长-小径", "Z40/4x125-小径"},  // a word the kind does not use stays
      {kShoulderEJP, "Z41/小径x外径x总长/托长", "Z41/2.5x4x125/30"},
      {kFlatEJP, "EJF 外径-宽x厚-总长-托长", "EJF 4-6x1.5-125-30"},
      {kSleeve, "Z43/外径x小径x总长", "Z43/4x2.5x125"},
      {"Other", "Z40/外径x总长", "Z40/外径x总长"},
  };
  for (const auto& c : cases) EXPECT_EQ(ComposeOrderNumber(c.line, c.type, v), c.expected) << c.type;
  // A core pin is ordered as a round pin, so its own diameter, the sleeve's small one, goes where
  // a round pin has its outer diameter. An empty length just leaves its place empty.
  EXPECT_EQ(ComposeCorePinOrderNumber("Z40/外径x总长", "2.5", "200"), "Z40/2.5x200");
  EXPECT_EQ(ComposeCorePinOrderNumber("Z40/外径x总长", "2.5", ""), "Z40/2.5x");
}

TEST(EjectorAntiRotation, CodesAndThresholds) {
  double code = -1;
  EXPECT_TRUE(AntiRotationCode("NO", &code));
  EXPECT_EQ(code, 0.0);
  EXPECT_TRUE(AntiRotationCode("Type1", &code));
  EXPECT_EQ(code, 0.1);
  EXPECT_TRUE(AntiRotationCode("Type2", &code));
  EXPECT_EQ(code, 0.2);
  // Reset so that the refused "type1", wrong only in its case, can be seen to leave the caller's
  // value alone.
  code = -1;
  EXPECT_FALSE(AntiRotationCode("type1", &code));
  EXPECT_EQ(code, -1);
  struct Case {
    double value;
    const char* choice;
  };
  // The way back from a number to a choice switches halfway between the codes 0, 0.1 and 0.2. A
  // value exactly on a bound belongs to the lower choice: 0.05 is still NO and 0.15 still Type1.
  // Negative values count as NO.
  const Case cases[] = {{0, "NO"}, {0.05, "NO"}, {0.0501, "Type1"}, {0.1, "Type1"}, {0.15, "Type1"},
                        {0.1501, "Type2"}, {0.2, "Type2"}, {-1, "NO"}};
  for (const auto& c : cases) EXPECT_EQ(AntiRotationOf(c.value), c.choice) << c.value;
}

// ---------------------------------------------------------------------------------------
// A small catalogue of the test's own.

class EjectorCatalogue : public EjectionTest {
 protected:
  // The base class must run first: its ShippedRoot saves the previous root folder and then sets
  // the shipped one, which would undo UseOwnInstallation if the order were turned round. The
  // previous root comes back in TearDown whichever folder was in use.
  void SetUp() override {
    EjectionTest::SetUp();
    UseOwnInstallation();
    const std::string round = "component_info/ejector_pins/HASCO/RoundEJP/";
    // The trailing blanks and the second line are there to be dropped by the reader, which keeps
    // only the trimmed first line.
    File(round + "order_code.txt", "Z40/外径x总长  \r\nsecond line\r\n");
    // One value per line, known only by its position; text after the value, such as "outer", is
    // ignored. The last five lines fill m_strLL, m_strAD, m_strBD, m_strCD and m_strCatValue5.
    File(round + "2_5/EjectorData.txt", "2.5  outer\r\n5  head\r\n2\r\n0.2\r\n12\r\n1\r\n1.5\r\n0.8\r\n1\r\n");
    File(round + "2_5/LengthSeries.txt", "# 100\r\n# 125\r\n# 150\r\n");
    // This size has data but no length series, which the ordering length test needs for its case
    // without a series.
    File(round + "3/EjectorData.txt", "3\r\n6\r\n3\r\n0.2\r\n12\r\n1\r\n1\r\n1\r\n1\r\n");
    File(round + "4/LengthSeries.txt", "# 100\r\n");  // a size without its data file
    const std::string sleeve = "component_info/ejector_pins/HASCO/Sleeve/";
    File(sleeve + "order_code.txt", "Z43/外径x小径x总长\r\n");
    File(sleeve + "5x2_5/EjectorData.txt", "5\r\n2.5\r\n10\r\n3\r\n3\r\n20\r\n0.5\r\n1\r\n1\r\n1\r\n");
    // Its second line asks for a core pin of 9, a size with no folder among the round pins above,
    // so the core pin lookup has to fail.
    File(sleeve + "6x9/EjectorData.txt", "6\r\n9\r\n12\r\n5\r\n9.5\r\n20\r\n0.5\r\n1\r\n1\r\n1\r\n");
    File("component_info/ejector_pins/LKM/FaltEJP/6x1_5/EjectorData.txt",
         "6\r\n6\r\n1.5\r\n11\r\n5\r\n0.4\r\n15\r\n1\r\n2\r\n1\r\n");
    File("component_info/ejector_pins/HASCO/ShoulderEJP/order_code.txt", "\r\n");
    values_.m_strSupplier = "HASCO";
  }
  Values values_;
};

TEST_F(EjectorCatalogue, OrderingLengthsOfBothDialogs) {
  const CString series = EjectorLengthSeriesFile("HASCO", kRoundEJP, "2.5");
  ASSERT_FALSE(series.IsEmpty());
  struct Case {
    double required;
    const char* define;
    const char* redefine;
  };
  // The definition takes the first length above, the redefinition the largest not above.
  const Case cases[] = {{112, "125", "100"}, {125, "150", "125"}, {150, "150", "150"}, {99, "100", "100"},
                        {170, "170", "170"},  {170.5, "170", "170"}, {151.6, "152", "152"}};
  for (const auto& c : cases) {
    EXPECT_EQ(DefineOrderingLength(series, c.required), c.define) << c.required;
    CString max;
    EXPECT_EQ(RedefineOrderingLength(series, c.required, &max), c.redefine) << c.required;
    // The longest length of the series is reported whatever length was required.
    EXPECT_EQ(max, "150");
  }
  // Without a series the definition has no length; the redefinition takes the required one.
  const CString none = EjectorLengthSeriesFile("HASCO", kRoundEJP, "3");
  EXPECT_EQ(DefineOrderingLength(none, 112), "");
  // Filled beforehand to show that a missing series empties the maximum instead of leaving an old
  // one.
  CString max = "x";
  EXPECT_EQ(RedefineOrderingLength(none, 112, &max), "112");
  EXPECT_EQ(max, "");
}

TEST_F(EjectorCatalogue, ASizeIsReadFromItsFolderWithUnderscores) {
  values_.m_strEjectorType = kRoundEJP;
  // Supplier and kind have to be set before this call, because it is given only the size and finds
  // the folder from all three.
  values_.ReadSizeData("2.5");
  EXPECT_TRUE(values_.m_bCatalogueRead);
  EXPECT_EQ(values_.m_strCatValue1, "2.5");
  EXPECT_EQ(values_.m_strCatValue2, "5");
  EXPECT_EQ(values_.m_strCatValue3, "2");
  EXPECT_EQ(values_.m_strCatValue4, "0.2");
  EXPECT_EQ(values_.m_strLL, "12");
  EXPECT_EQ(values_.m_strAD, "1");
  EXPECT_EQ(values_.m_strBD, "1.5");
  EXPECT_EQ(values_.m_strCD, "0.8");
  EXPECT_EQ(values_.m_strCatValue5, "1");
  values_.ReadOrderCodeTemplate(kRoundEJP);
  EXPECT_TRUE(values_.m_bOrderCodeRead);
  EXPECT_EQ(values_.m_strOrderCodeTemplate, "Z40/外径x总长");  // first line, trailing blanks gone
}

// A size whose data file is missing leaves nothing of the previous size behind, and an
// order-code template that cannot be read leaves no template of another kind.
TEST_F(EjectorCatalogue, AFailedReadEmptiesWhatItWouldHaveFilled) {
  values_.m_strEjectorType = kRoundEJP;
  // A good read comes first so that there are old values which the failing reads below must clear.
  values_.ReadSizeData("2.5");
  values_.ReadOrderCodeTemplate(kRoundEJP);
  values_.m_strA = "keep";
  values_.ReadSizeData("4");
  EXPECT_FALSE(values_.m_bCatalogueRead);
  for (const CString* v : {&values_.m_strCatValue1, &values_.m_strCatValue2, &values_.m_strCatValue5,
                           &values_.m_strLL, &values_.m_strAD, &values_.m_strBD, &values_.m_strCD})
    EXPECT_EQ(*v, "");
  EXPECT_EQ(values_.m_strA, "keep");  // not a value of round pins
  values_.ReadSizeData("no such size");
  EXPECT_FALSE(values_.m_bCatalogueRead);

  values_.ReadOrderCodeTemplate(kShoulderEJP);  // an empty first line
  EXPECT_FALSE(values_.m_bOrderCodeRead);
  EXPECT_EQ(values_.m_strOrderCodeTemplate, "");
  // Reads a good template again; otherwise the text would already be empty and the failed flat
  // read would prove nothing.
  values_.ReadOrderCodeTemplate(kRoundEJP);
  values_.ReadOrderCodeTemplate(kFlatEJP);  // no such file
  EXPECT_FALSE(values_.m_bOrderCodeRead);
  EXPECT_EQ(values_.m_strOrderCodeTemplate, "");
}

TEST_F(EjectorCatalogue, ASleeveNamesItsCorePinAmongTheRoundPins) {
  values_.m_strEjectorType = kSleeve;
  values_.ReadSizeData("5x2.5");
  EXPECT_TRUE(values_.m_bCatalogueRead);
  EXPECT_EQ(values_.m_strCatValue1, "5");
  EXPECT_EQ(values_.m_strCatValue6, "2.5");
  EXPECT_EQ(values_.m_strCatValue2, "10");
  EXPECT_EQ(values_.m_strCatValue4, "3");
  EXPECT_EQ(values_.m_strLL, "20");
  EXPECT_EQ(values_.m_strCatValue5, "1");
  // Looks up the round pin whose size is in m_strCatValue6, here 2.5, so ReadSizeData has to come
  // first. The values expected below are those of the round pin's 2_5 folder, not of the sleeve's
  // own file.
  values_.ReadCorePinData();
  EXPECT_TRUE(values_.m_bPinCatalogueRead);
  EXPECT_EQ(values_.m_strPinCatValue2, "5");
  EXPECT_EQ(values_.m_strPinCatValue3, "2");
  EXPECT_EQ(values_.m_strPinCatValue4, "0.2");
  // A core pin size the round pins do not list leaves no core pin values.
  values_.ReadSizeData("6x9");
  values_.ReadCorePinData();
  EXPECT_FALSE(values_.m_bPinCatalogueRead);
  EXPECT_EQ(values_.m_strPinCatValue2, "");
  EXPECT_EQ(values_.m_strPinCatValue4, "");
}

TEST_F(EjectorCatalogue, AFlatPinFillsItsWidthAndThickness) {
  values_.m_strSupplier = "LKM";
  values_.m_strEjectorType = kFlatEJP;
  values_.ReadSizeData("6x1.5");
  EXPECT_TRUE(values_.m_bCatalogueRead);
  EXPECT_EQ(values_.m_strCatValue1, "6");
  EXPECT_EQ(values_.m_strA, "6");
  EXPECT_EQ(values_.m_strB, "1.5");
  EXPECT_EQ(values_.m_strCatValue2, "11");
  EXPECT_EQ(values_.m_strCatValue4, "0.4");
  EXPECT_EQ(values_.m_strLL, "15");
  EXPECT_EQ(values_.m_strCD, "1");
}

// Suppliers, kinds and sizes come from an editable combo box and from model parameters:
// only names the catalogue lists make a path.
TEST_F(EjectorCatalogue, PathsAreBuiltOnlyFromListedNames) {
  // This file really exists where "..\..\secret" leads from the supplier's folder, and
  // "..\..\..\secret" from the kind's. The empty paths below therefore come from the check of the
  // names, not from a file that is missing.
  File("component_info/secret/EjectorData.txt", "9\r\n");
  EXPECT_TRUE(IsEjectorSupplier("HASCO"));
  EXPECT_FALSE(IsEjectorSupplier("ABC"));
  EXPECT_FALSE(IsEjectorSupplier(".."));
  EXPECT_FALSE(IsEjectorSupplier(""));
  EXPECT_FALSE(IsEjectorSupplier("HASCO\\RoundEJP"));
  EXPECT_EQ(EjectorTypeFolder("HASCO", "..\\..\\secret"), "");
  // This would resolve to the real HASCO folder and is still refused: the name itself must be
  // listed, not the place it leads to.
  EXPECT_EQ(EjectorTypeFolder("..\\ejector_pins\\HASCO", kRoundEJP), "");
  EXPECT_EQ(EjectorDataFile("HASCO", kRoundEJP, "..\\..\\..\\secret"), "");
  EXPECT_EQ(EjectorDataFile("HASCO", kRoundEJP, ".."), "");
  EXPECT_EQ(EjectorDataFile("HASCO", kRoundEJP, "2.5"),
            AddInRootFolder + "component_info\\ejector_pins\\HASCO\\RoundEJP\\2_5\\EjectorData.txt");
  EXPECT_TRUE(IsEjectorSize("HASCO", kRoundEJP, "2.5"));
  EXPECT_FALSE(IsEjectorSize("HASCO", kRoundEJP, "7"));
  EXPECT_EQ(EjectorOrderCodeFile("HASCO", "Other"), "");
  values_.m_strSupplier = "..\\..\\secret";
  values_.m_strEjectorType = kRoundEJP;
  values_.ReadSizeData("2.5");
  EXPECT_FALSE(values_.m_bCatalogueRead);
}

// ---------------------------------------------------------------------------------------
// The shipped catalogue.

std::vector<std::string> Folders(const CString& folder) {
  std::vector<std::string> names;
  // Plain files are skipped, since order_code.txt lies beside the size folders and would otherwise
  // be taken for a size.
  for (const auto& e : win32::ListFolder(folder.str(), "*"))
    if (e.is_directory) names.push_back(e.name);
  return names;
}

// Stays on the installation folder that EjectionTest sets, so these tests read the real catalogue
// data.
class ShippedEjectorCatalogue : public EjectionTest {};

TEST_F(ShippedEjectorCatalogue, EverySizeReadsAndEverySleeveFindsItsCorePin) {
  const auto suppliers = Folders(EjectorCatalogueFolder());
  // The comparison is exact and in order, so a supplier added to the shipped catalogue has to be
  // added here as well.
  EXPECT_EQ(suppliers, (std::vector<std::string>{"HASCO", "HASCO_A", "LKM"}));
  struct Kind {
    const char* type;
    std::vector<const char*> words;  // placeholder words its order code uses
  };
  const Kind kinds[] = {{kRoundEJP, {"外径", "总长"}},
                        {kShoulderEJP, {"外径", "总长", "小径", "托长"}},
                        {kFlatEJP, {"宽", "厚", "总长", "托长"}},
                        {kSleeve, {"外径", "总长", "小径"}}};
  bool has_2_5 = false;
  for (const auto& supplier : suppliers) {
    for (const auto& kind : kinds) {
      SCOPED_TRACE(supplier + " " + kind.type);
      Values v;
      v.m_strSupplier = supplier.c_str();
      v.m_strEjectorType = kind.type;
      v.ReadOrderCodeTemplate(kind.type);
      // Stops the whole walk, not just this kind, when a template cannot be read.
      ASSERT_TRUE(v.m_bOrderCodeRead);
      for (const char* word : kind.words) EXPECT_NE(v.m_strOrderCodeTemplate.Find(word), -1) << word;
      const auto sizes = Folders(EjectorTypeFolder(supplier.c_str(), kind.type));
      EXPECT_GE(sizes.size(), 2u);
      for (const auto& size : sizes) {
        CString shown(size);
        // Turns a folder name back into the size as it is shown, "1_5x2_5" into "1.5x2.5", because
        // the readers take the form with points.
        shown.Replace('_', '.');
        has_2_5 = has_2_5 || size == "2_5";
        v.ReadSizeData(shown);
        EXPECT_TRUE(v.m_bCatalogueRead) << size;
        EXPECT_GT(std::atof(v.m_strCatValue1), 0.0) << size;
        // The definition's lookup gives an empty text only without a series, so this proves that
        // every size has one.
        EXPECT_FALSE(DefineOrderingLength(EjectorLengthSeriesFile(supplier.c_str(), kind.type, shown), 100).IsEmpty())
            << size;
        // Made a std::string so that the characters are compared; comparing two char pointers
        // would compare addresses.
        if (kind.type == std::string(kSleeve)) {
          v.ReadCorePinData();
          EXPECT_TRUE(v.m_bPinCatalogueRead) << size << " core pin " << v.m_strCatValue6.str();
          EXPECT_LT(std::atof(v.m_strCatValue6), std::atof(v.m_strCatValue1)) << size;
        }
        if (kind.type == std::string(kShoulderEJP)) {
          EXPECT_LT(std::atof(v.m_strCatValue6), std::atof(v.m_strCatValue1)) << size;
          EXPECT_TRUE(std::isfinite(ShoulderScaleOf(shown))) << size;  // every shipped size has a factor
        }
      }
    }
  }
  // Makes sure the walk met at least one size with a fraction, so that the change between
  // underscore and point was really used.
  EXPECT_TRUE(has_2_5);
}

}  // namespace

}  // namespace ejector_catalogue_test
