// Walks the shipped installation folder: the catalogue must hold every file that its own
// series, component parameter files and default mold base lead to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/catalogue_text.h"
#include "common/screw_data.h"
#include "common/series.h"
#include "moldbase/record/catalogue_paths.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/injection_machine.h"
#include "moldbase/record/moldbase_data_file.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/moldbase_types.h"
#include "moldbase/record/standard_lengths.h"
#include "moldbase_fixture.h"
#include "toolkit/types.h"
#include "win32/file_system.h"

namespace shipped_catalogue_test {

namespace {

using moldbase_testing::RecordTest;

// These texts are passed on as path parts as well as gate types, so they must match the
// catalogue's folder names exactly.
const char* const kGateTypes[] = {"大水口", "细水口", "简化型细水口", "热流道"};

std::vector<std::string> SeriesEntries(const CString& path) {
  std::vector<std::string> entries;
  CString text = ReadFileAll(path);
  // The number of "#" marks stands for the number of lines, and item 2 of a line is its value: "#
  // 250" gives "250". A text without marks gives an empty list, so callers that need entries have
  // to check for them.
  for (int i = 1; i <= CountSubString(text, "#"); ++i) entries.push_back(GetItem(text, i, 2).str());
  return entries;
}

bool IsNumber(const CString& text) {
  // Empty text needs its own test, since strtod would stop at the terminator at once and the text
  // would pass as a number.
  if (text.IsEmpty()) return false;
  char* end = nullptr;
  std::strtod(text, &end);
  // The conversion must use up the whole text: "12.5" passes, while "12 mm" stops at the blank and
  // fails.
  return *end == '\0';
}

class ShippedCatalogue : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    // This has to follow the base set-up, which points the root at a temporary folder.
    UseShippedInstallation();
  }
  std::vector<std::string> Suppliers() {
    std::vector<std::string> names;
    // Only folders count as suppliers; the list files that lie beside them are passed over.
    for (const win32::FolderEntry& e : win32::ListFolder((AddInRootFolder + kMoldBaseCatalogueFolder).str(), "*"))
      if (e.is_directory) names.push_back(e.name);
    return names;
  }
  // A series that exists and holds entries.
  void ExpectSeries(const CString& path) {
    EXPECT_FALSE(path.IsEmpty());
    // A series without entries has no maximum, so an empty result fails here. The path is checked
    // separately above to tell a missing path from a missing series.
    EXPECT_FALSE(GetSeriesMax(path).IsEmpty()) << path.str();
  }
  void ExpectScrew(const std::string& diameter) {
    CStringArray column;
    // A usable screw needs both its row in the screw data and a length series of its own diameter.
    EXPECT_EQ(ReadScrewDataRow(diameter.c_str(), column), PRO_TK_NO_ERROR) << "M" << diameter;
    ExpectSeries(ScrewLengthSeriesPath(diameter.c_str()));
  }
};

// The supplier lists of the definition dialog: every supplier folder, and for the pin-point
// gates the guide suppliers the type list offers pin-point types with. Every supplier's plates
// serve every gate type, so that a plate supplier leaves no gate type without sizes.
TEST_F(ShippedCatalogue, TheSupplierListsNameTheSuppliersOfTheirGateTypes) {
  const std::vector<std::string> suppliers = Suppliers();
  // The comparison includes the order, so the list file has to name the suppliers in the order in
  // which the folder listing gives them.
  EXPECT_EQ(SeriesEntries(AddInRootFolder + kMoldBaseCatalogueFolder + "moldbase_supplier.txt"), suppliers);
  const std::vector<std::string> pinPoint =
      SeriesEntries(AddInRootFolder + kMoldBaseCatalogueFolder + "moldbase_supplier1.txt");
  EXPECT_FALSE(pinPoint.empty());
  for (const std::string& supplier : suppliers) {
    const bool listed = std::find(pinPoint.begin(), pinPoint.end(), supplier) != pinPoint.end();
    for (const char* gate : kGateTypes) {
      // Sizes are required for every pair of supplier and gate type, whether or not the supplier
      // is on the pin-point list.
      EXPECT_FALSE(SeriesEntries(WidthSeriesPath(supplier.c_str(), gate)).empty()) << supplier << gate;
      if (IsPinPointGate(gate)) {
        // The equality works both ways: a listed supplier must have types to show, and one that is
        // not listed must have none.
        EXPECT_EQ(!MoldBaseTypesShown(gate, supplier.c_str()).empty(), listed) << supplier << gate;
      }
    }
  }
}

TEST_F(ShippedCatalogue, EverySizeOfEverySeriesHasItsComponentParameterFile) {
  const std::vector<std::string> suppliers = Suppliers();
  // Without these two the walk below could pass on a catalogue that has lost them, because it
  // visits only the folders it finds.
  for (const char* required : {"HASCO", "LKM"})
    EXPECT_NE(std::find(suppliers.begin(), suppliers.end(), required), suppliers.end()) << required;
  for (const std::string& supplier : suppliers) {
    for (const char* gate : kGateTypes) {
      const std::vector<std::string> widths = SeriesEntries(WidthSeriesPath(supplier.c_str(), gate));
      // An empty list must stop the test here, as the next line takes its first entry.
      ASSERT_FALSE(widths.empty()) << supplier << " " << gate;
      EXPECT_EQ(widths.front(), "150");
      for (const std::string& w : widths) {
        const std::vector<std::string> lengths = SeriesEntries(LengthSeriesPath(supplier.c_str(), gate, w.c_str()));
        // This also guards the call of back() further down, which needs at least one length.
        ASSERT_FALSE(lengths.empty()) << supplier << " " << gate << " " << w;
        for (const std::string& l : lengths) {
          const CString text = ReadFileAll(ComponentParamFilePath(supplier.c_str(), gate, w.c_str(), l.c_str()));
          // Each of the 34 values ends its line with one "^", so the count has to be right before
          // the lines are read by number.
          ASSERT_EQ(CountSubString(text, "^"), 34) << supplier << " " << gate << " " << w << "x" << l;
          for (int line = 1; line <= 34; ++line)
            EXPECT_TRUE(IsNumber(GetItem(text, line, 1))) << supplier << " " << gate << " " << w << "x" << l << " " << line;
        }
        // The plate thickness file has one column per length of the width.
        const CString plates = ReadFileAll(SupplierCatalogueFile(supplier.c_str(), kPlateParamFolder, w.c_str(),
                                                                 "PlateDefaultTSeries.txt"));
        // Thirteen lines are the least the checks below read; a longer file is accepted.
        ASSERT_GE(CountSubString(plates, "^"), 13) << supplier << " " << w;
        for (int line = 1; line <= 13; ++line)
          for (size_t k = 1; k <= lengths.size(); ++k)
            EXPECT_TRUE(IsNumber(GetItem(plates, line, static_cast<int>(k)))) << supplier << " " << w << " " << line;
        EXPECT_EQ(GetItem(plates, 1, static_cast<int>(lengths.size())).str(), lengths.back());
        ExpectSeries(SupplierCatalogueFile(supplier.c_str(), kPlateParamFolder, w.c_str(), "ABPlateTSeries.txt"));
        ExpectSeries(SupplierCatalogueFile(supplier.c_str(), kPlateParamFolder, w.c_str(), "SBTSeries.txt"));
      }
    }
  }
}

// Every diameter a component parameter file names has its data and length files, with the
// screws its catalogues lead to; the loaders read each of them.
TEST_F(ShippedCatalogue, EveryDiameterTheFilesNameHasItsDataFiles) {
  for (const std::string& s : Suppliers()) {
    const CString supplier = s.c_str();
    // Sets keep each diameter once, however many sizes name it, so its files are loaded a single
    // time per supplier.
    std::set<std::string> gp, rp, egp, screws, sp;
    for (const char* gate : kGateTypes)
      for (const std::string& w : SeriesEntries(WidthSeriesPath(supplier, gate)))
        for (const std::string& l : SeriesEntries(LengthSeriesPath(supplier, gate, w.c_str()))) {
          const CString text = ReadFileAll(ComponentParamFilePath(supplier, gate, w.c_str(), l.c_str()));
          // The line number tells what a diameter is for: 1 guide pin, 5 return pin, 9 EGP, 13, 16
          // and 20 screws, 32 support pin.
          gp.insert(GetItem(text, 1, 1).str());
          rp.insert(GetItem(text, 5, 1).str());
          egp.insert(GetItem(text, 9, 1).str());
          for (int line : {13, 16, 20}) screws.insert(GetItem(text, line, 1).str());
          sp.insert(GetItem(text, 32, 1).str());
        }
    const std::vector<std::string> gpSeries = SeriesEntries(SupplierCatalogueFile(supplier, kGuidePinFolder, "", "Dia_GuidePinSeries.txt"));
    for (const std::string& d : gp) {
      // Having data files is not enough: the diameter must also be an entry of the supplier's own
      // guide pin series.
      EXPECT_NE(std::find(gpSeries.begin(), gpSeries.end(), d), gpSeries.end()) << s << " guide pin " << d;
      // The load has to succeed before going on, because GPDATA_8 below would otherwise still
      // belong to the diameter loaded before.
      ASSERT_EQ(LoadGuidePinBushData(supplier, d.c_str()), PRO_TK_NO_ERROR) << s << " guide pin " << d;
      for (const char* series : {"GPLengthSeries.txt", "GBushTLengthSeries.txt", "GBushHLengthSeries.txt"})
        ExpectSeries(SupplierCatalogueFile(supplier, kGuidePinFolder, d.c_str(), series));
      // This series is looked up under one fixed supplier, whichever supplier the loop is at.
      ExpectSeries(SupplierCatalogueFile("HASCO", kGuidePinFolder, d.c_str(), "GPinS2LengthSeries.txt"));
      // The centre sleeves fit over the guide bush.
      CString outer;
      // A pin of 20 with a GPDATA_8 of 5 would give 20 + 2 * 5 = 30. The format drops the decimals
      // because the text becomes part of a file path.
      outer.Format("%0.0f", std::atof(d.c_str()) + 2 * std::atof(ComponentCatalogueData.GPDATA_8));
      // The loader takes no argument and works from the record, so the diameter has to be stored
      // there first.
      MoldBaseRecord.DIA_CENTERSLEEVE1 = MoldBaseRecord.DIA_CENTERSLEEVE2 = outer;
      EXPECT_EQ(LoadCenterSleeveCoreData(), PRO_TK_NO_ERROR) << outer.str();
      ExpectSeries(CenterSleeveFile(outer, "CenterSleeveLengthSeries.txt"));
    }
    for (const std::string& d : rp) {
      // RPDATA_4, filled by this load, names the diameter of the screw checked next, so a failed
      // load must end the test.
      ASSERT_EQ(LoadReturnPinData(supplier, d.c_str()), PRO_TK_NO_ERROR) << s << " return pin " << d;
      ExpectScrew(ComponentCatalogueData.RPDATA_4.str());
    }
    for (const std::string& d : egp) {
      EXPECT_EQ(LoadEgpBushData(supplier, d.c_str()), PRO_TK_NO_ERROR) << s << " EGP " << d;
      ExpectSeries(SupplierCatalogueFile(supplier, kEgpFolder, d.c_str(), "EGPLengthSeries.txt"));
      // An EGP diameter needs a length series in the guide pin folder too, besides the one in its
      // own folder.
      ExpectSeries(SupplierCatalogueFile("HASCO", kGuidePinFolder, d.c_str(), "GPinS2LengthSeries.txt"));
    }
    for (const std::string& d : screws) ExpectScrew(d);
    for (const std::string& d : sp) {
      EXPECT_EQ(LoadSupportPinBushData(supplier, d.c_str()), PRO_TK_NO_ERROR) << s << " support pin " << d;
      ExpectSeries(SupplierCatalogueFile(supplier, kSupportPinFolder, d.c_str(), "SPLengthSeries.txt"));
      ExpectSeries(SupplierCatalogueFile(supplier, kSupportPinFolder, d.c_str(), "SPBushTLengthSeries.txt"));
    }
  }
}

// The default mold base of a new project: every value set, and every key one the catalogue
// holds, so that every loader and length of the definition dialog finds its file.
TEST_F(ShippedCatalogue, TheDefaultMoldBaseUsesOnlyWhatTheCatalogueHolds) {
  // Everything below works on the record this call fills, so nothing after a failed load would
  // mean anything.
  ASSERT_EQ(LoadMoldBaseDataFile(AddInRootFolder + kDefaultMoldBaseDataFile), PRO_TK_NO_ERROR);
  MoldBaseRecordType& r = MoldBaseRecord;
  for (int line = 1; line <= kMoldBaseFieldCount; ++line)
    EXPECT_FALSE(r.Field(line).IsEmpty()) << MoldBaseField(line).name;
  for (const CString* supplier : {&r.MBSUPPLIER, &r.GPSUPPLIER, &r.EGPSUPPLIER})
    EXPECT_TRUE(IsMoldBaseSupplier(*supplier)) << supplier->str();
  const std::vector<std::string> widths = SeriesEntries(WidthSeriesPath(r.MBSUPPLIER, r.MBTYPE));
  // The width key must be an entry of the supplier's series, and the length key an entry of the
  // series that belongs to that width.
  EXPECT_NE(std::find(widths.begin(), widths.end(), r.MBW.str()), widths.end());
  const std::vector<std::string> lengths = SeriesEntries(LengthSeriesPath(r.MBSUPPLIER, r.MBTYPE, r.MBW));
  EXPECT_NE(std::find(lengths.begin(), lengths.end(), r.MBL.str()), lengths.end());
  // The actual size and the key are compared as text, so "250.0" beside "250" would fail.
  EXPECT_EQ(r.MBWIDTH, r.MBW);
  EXPECT_EQ(r.MBLENGTH, r.MBL);
  // The component file is looked up under the guide supplier, while the width and length series
  // above belong to the plate supplier.
  EXPECT_FALSE(ReadFileAll(ComponentParamFilePath(r.GPSUPPLIER, r.MBTYPE, r.MBW, r.MBL)).IsEmpty());

  EXPECT_EQ(LoadComponentCatalogueData(r.GPSUPPLIER), PRO_TK_NO_ERROR);
  EXPECT_EQ(LoadGuidePinBushData(r.GPSUPPLIER, r.DIA_GPIN), PRO_TK_NO_ERROR);
  EXPECT_EQ(LoadHotRunnerGuidePinData(r.GPSUPPLIER, r.DIA_HRGPIN), PRO_TK_NO_ERROR);
  EXPECT_EQ(LoadReturnPinData(r.GPSUPPLIER, r.DIA_RP), PRO_TK_NO_ERROR);
  EXPECT_EQ(LoadAdditionalReturnPinData(r.GPSUPPLIER, r.DIA_RP2), PRO_TK_NO_ERROR);
  EXPECT_EQ(LoadEgpBushData(r.EGPSUPPLIER, r.DIA_EGP), PRO_TK_NO_ERROR);
  EXPECT_EQ(LoadCoreScrewData(r.DIA_CRSCREW), PRO_TK_NO_ERROR);
  EXPECT_EQ(LoadCavityScrewData(r.DIA_CVSCREW), PRO_TK_NO_ERROR);
  EXPECT_EQ(LoadSpaceBlockScrewData(r.DIA_SBSCREW), PRO_TK_NO_ERROR);
  EXPECT_EQ(LoadEjectorPlateScrewData(r.DIA_EPSCREW), PRO_TK_NO_ERROR);
  // The diameters of these screws come from the catalogue data, so both calls have to follow the
  // return pin loads above, which fill RPDATA_4 and RP2DATA_4.
  EXPECT_EQ(LoadReturnPinScrewData(ComponentCatalogueData.RPDATA_4), PRO_TK_NO_ERROR);
  EXPECT_EQ(LoadAdditionalReturnPinScrewData(ComponentCatalogueData.RP2DATA_4), PRO_TK_NO_ERROR);
  EXPECT_EQ(LoadSupportPinBushData(r.GPSUPPLIER, r.DIA_SUPPORTPIN), PRO_TK_NO_ERROR);
  const CString bolt = r.DIA_SHDBOLT;
  // This load also writes the bolt's diameter into the record, hence the copy taken before it and
  // the comparison after it.
  EXPECT_EQ(LoadShoulderBoltData(r.SHDBOLTSUPPLIER, r.DIA_SHDBOLT), PRO_TK_NO_ERROR);
  EXPECT_EQ(r.DIA_SHDBOLT, bolt);
  EXPECT_EQ(LoadCenterSleeveCoreData(), PRO_TK_NO_ERROR);
  EXPECT_EQ(LoadCenterSleeveCavityData(), PRO_TK_NO_ERROR);

  // The lengths the file holds are the catalogue's standard lengths for its plates.
  const MoldBaseRecordType saved = r;
  // These calls store their lengths in the record. The copy just taken holds the file's own
  // values, against which the results are compared.
  EXPECT_EQ(ComputeGuidePinLength(), PRO_TK_NO_ERROR);
  EXPECT_EQ(ComputeGuideBushLength(), PRO_TK_NO_ERROR);
  EXPECT_EQ(ComputeCoreScrewLength(), PRO_TK_NO_ERROR);
  EXPECT_EQ(ComputeCavityScrewLength(), PRO_TK_NO_ERROR);
  EXPECT_EQ(ComputeCoreCenterSleeveLength(), PRO_TK_NO_ERROR);
  EXPECT_EQ(ComputeCavityCenterSleeveLength(), PRO_TK_NO_ERROR);
  EXPECT_EQ(ComputeEgpLength(), PRO_TK_NO_ERROR);
  // All lines are compared, not just the lengths, so a calculation that changes some other field
  // is noticed as well.
  for (int line = 1; line <= kMoldBaseFieldCount; ++line)
    EXPECT_EQ(r.Field(line), saved.Field(line)) << MoldBaseField(line).name;
  EXPECT_TRUE(MessageAreaTexts().empty());

  InjectionMachineRecordType machine;
  EXPECT_EQ(ReadInjectorMachineFile(r.INJECTORMSUPPLIER, r.INJECTORMTYPE, machine), PRO_TK_NO_ERROR);
  EXPECT_FALSE(machine.ClampTonnage.IsEmpty());

  // The saved example beside it is a data file of the same mold base, with the pocket of its
  // own size (160 x 200, 30 deep in the B plate) where a new project opens with the pocket every
  // base of the catalogue leaves room for (50 x 50, 19 deep in the B plate).
  ASSERT_EQ(LoadMoldBaseDataFile(SavedMoldBaseRoot() + "\\示例\\LKM_CI2530.txt"), PRO_TK_NO_ERROR);
  const MoldBaseRecordType sample = MoldBaseRecord;
  // The first text of each pair belongs to the saved example, the second to the default mold base.
  // The X and Y values are half sizes: 80 + 80 makes the 160 of the example, 25 + 25 the 50 of the
  // default.
  const std::map<std::string, std::pair<std::string, std::string>> pocket = {
      {"POCKETX1", {"80", "25"}}, {"POCKETX2", {"80", "25"}}, {"POCKETY1", {"100", "25"}},
      {"POCKETY2", {"100", "25"}}, {"POCKETDPB", {"30", "19"}}};
  for (int line = 1; line <= kMoldBaseFieldCount; ++line) {
    const std::string name = MoldBaseField(line).name;
    const auto differs = pocket.find(name);
    // A field that is not in the map must be the same in both files, so a change to one file has
    // to be made in the other.
    if (differs == pocket.end()) {
      EXPECT_EQ(sample.Field(line), saved.Field(line)) << name;
    } else {
      EXPECT_EQ(sample.Field(line).str(), differs->second.first) << name;
      EXPECT_EQ(saved.Field(line).str(), differs->second.second) << name;
    }
  }
}

TEST_F(ShippedCatalogue, InjectionMachinesOfTwoSuppliers) {
  const CString folder = AddInRootFolder + kInjectionMachineFolder;
  int suppliers = 0;
  for (const win32::FolderEntry& s : win32::ListFolder(folder.str(), "*")) {
    // Only supplier folders may lie here; a loose file ends the test.
    ASSERT_TRUE(s.is_directory) << s.name;
    ++suppliers;
    const std::vector<win32::FolderEntry> machines = win32::ListFolder((folder + s.name.c_str()).str(), "*.txt");
    EXPECT_GE(machines.size(), 2u) << s.name;
    for (const win32::FolderEntry& m : machines) {
      EXPECT_EQ(m.size, 4000u) << m.name;
      InjectionMachineRecordType values;
      // Taking off the four characters of ".txt" gives the machine type, which is both the name to
      // read by and the text of slot 0.
      const CString type = CString(m.name.c_str()).Left(static_cast<int>(m.name.size()) - 4);
      ASSERT_EQ(ReadInjectorMachineFile(s.name.c_str(), type, values), PRO_TK_NO_ERROR);
      // Slots 1 to 12 are the single values every machine must state as numbers; the hole groups
      // from slot 13 on are not held to this.
      for (int k = 1; k <= 12; ++k) EXPECT_TRUE(IsNumber(values.Slot(k))) << m.name << " " << k;
      // The file is what this system's writer makes of the values it holds.
      std::string bytes;
      ASSERT_TRUE(win32::ReadFileBytes((folder + s.name.c_str() + "\\" + m.name.c_str()).str(), bytes));
      // The file is compared byte for byte with a fresh build from its own values, so a stray byte
      // in the padding or an altered label fails even where the reader would ignore it.
      EXPECT_EQ(bytes, InjectionMachineFileBytes(type, values)) << m.name;
    }
  }
  // The count guards against an empty listing, with which the loop above would check nothing and
  // still pass.
  EXPECT_GE(suppliers, 2);
}

TEST_F(ShippedCatalogue, ShoulderBoltsOfEverySupplier) {
  const CString folder = AddInRootFolder + kShoulderBoltFolder;
  int suppliers = 0;
  for (const win32::FolderEntry& s : win32::ListFolder(folder.str(), "*")) {
    ++suppliers;
    for (const win32::FolderEntry& f : win32::ListFolder((folder + s.name.c_str()).str(), "*.txt")) {
      const CString diameter = CString(f.name.c_str()).Left(static_cast<int>(f.name.size()) - 4);
      // The field is emptied each time, so the diameter found afterwards must come from the load
      // and not from the bolt before it.
      MoldBaseRecord.DIA_SHDBOLT.Empty();
      ASSERT_EQ(LoadShoulderBoltData(s.name.c_str(), diameter), PRO_TK_NO_ERROR) << f.name;
      // The file's name and its first line have to state the same diameter in the same text.
      EXPECT_EQ(MoldBaseRecord.DIA_SHDBOLT, diameter);  // line 1 is the bolt's own diameter
      EXPECT_TRUE(IsNumber(ComponentCatalogueData.SHDBOLTDATA_17)) << f.name;
    }
  }
  // As with the machines, a listing that finds no folders must not count as a pass.
  EXPECT_GE(suppliers, 2);
}

}  // namespace

}  // namespace shipped_catalogue_test
