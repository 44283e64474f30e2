// What no supplier makes: a plate of a thickness its supplier does not list, and a bought part
// of a size its supplier's catalogue lacks. A dialog keeps a value when the designer picks
// another supplier (the A and B plates' thickness, the sprue bushing's diameter), so a mold
// may stand on sizes that only the previous supplier makes.
//
// The plates: the A and B plates against the supplier's list of their thicknesses for the
// base's width, the space blocks against its list of their heights, and each other plate the
// thickness file gives (the clamping plates, the ejector plates, the stripper and support
// plates, the hot runner's spacer plate) against the thicknesses its line gives on any of the
// supplier's widths: the plate dialogs offer one of them, and a designer may take another
// the supplier makes.
// The cushion plates and the plates added under the A and B plates are the designer's and
// have no list. The bought parts: the mold base's pins and bolts against the data files of
// their diameters, the sprue bushing and the locating ring against their supplier's folder of
// their type, the springs against their supplier's load series, diameter and lengths.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/catalogue_text.h"
#include "common/project_settings.h"
#include "common/series.h"
#include "components/sprue_symbols.h"
#include "moldbase/record/catalogue_paths.h"
#include "moldbase/record/moldbase_config.h"
#include "moldbase/record/moldbase_types.h"
#include "moldbase/record/record_numbers.h"
#include "moldcheck/part_ends.h"
#include "moldcheck/placed_parts.h"
#include "moldcheck/placed_solids.h"

namespace {

std::string ListedSizes(const std::vector<double>& values) {
  std::string text;
  for (double v : values) text += (text.empty() ? "" : ", ") + FormatLength(v);
  return text;
}

bool ListHolds(const std::vector<double>& values, double value) {
  for (double v : values)
    if (std::fabs(v - value) <= kMoldCheckTolerance) return true;
  return false;
}

std::vector<double> SupplierSeries(const CString& path) {
  std::vector<double> values;
  if (path.IsEmpty()) return values;
  for (const CString& entry : ReadSeriesEntries(path)) values.push_back(RecordNumber(entry));
  return values;
}

// The thicknesses of a line of the supplier's plate thickness file for the width: one for each
// standard length.
void ThicknessLineValues(const CString& text, int line, std::vector<double>* values) {
  for (int field = 1, count = CountItems(text, line); field <= count; ++field) {
    const CString value = GetItem(text, line, field);
    const double number = RecordNumber(value);
    if (number <= 0) break;  // the line's words after its numbers
    if (!ListHolds(*values, number)) values->push_back(number);
  }
}

// The line of the plate thickness file that gives a plate's thickness, 0 for a plate with no
// line there (the A and B plates and the space blocks have series files of their own).
int ThicknessLine(PlateKind kind, const CString& gateType) {
  switch (kind) {
    case PlateKind::EjectorRetainerPlate: return 2;
    case PlateKind::EjectorPlate: return 3;
    case PlateKind::BottomClampPlate: return 4;
    case PlateKind::TopClampPlate:
      return gateType == kLargeGate || gateType == kHotRunnerGate ? 5 : 6;
    // The line serves the hot runner's spacer plate; a pin-point base's runner stripper plate
    // is the designer's.
    case PlateKind::HotRunnerStripperPlate:
    case PlateKind::RunnerStripperPlate: return gateType == kHotRunnerGate ? 7 : 0;
    case PlateKind::StripperPlate: return 11;
    case PlateKind::SupportPlate: return 12;
    default: return 0;
  }
}

void CheckPlatesOfTheirSupplier(const PlacedCheck& check) {
  const MoldBaseRecordType& r = check.reading.record;
  const CString supplier = r.MBSUPPLIER;
  const CString series = SupplierCatalogueFile(supplier, kPlateParamFolder, r.MBW, "ABPlateTSeries.txt");
  const CString blocks = SupplierCatalogueFile(supplier, kPlateParamFolder, r.MBW, "SBTSeries.txt");
  std::vector<CString> files;
  for (const CString& width : ReadSeriesEntries(WidthSeriesPath(supplier, r.MBTYPE))) {
    const CString path = SupplierCatalogueFile(supplier, kPlateParamFolder, width, "PlateDefaultTSeries.txt");
    if (!path.IsEmpty()) files.push_back(ReadFileAll(path));
  }
  for (const StackedPlate& plate : check.plates) {
    if (!plate.built) continue;
    std::vector<double> list;
    const char* what = "thicknesses";
    switch (plate.kind) {
      case PlateKind::APlate:
      case PlateKind::BPlate: list = SupplierSeries(series); break;
      case PlateKind::LeftSpaceBlock:
      case PlateKind::RightSpaceBlock:
        list = SupplierSeries(blocks);
        what = "space block heights";
        break;
      default: {
        const int line = ThicknessLine(plate.kind, r.MBTYPE);
        if (line > 0)
          for (const CString& text : files) ThicknessLineValues(text, line, &list);
        std::sort(list.begin(), list.end());
        what = "thicknesses of that plate";
      }
    }
    if (list.empty() || ListHolds(list, plate.thickness)) continue;
    const bool ofTheWidth = plate.kind == PlateKind::APlate || plate.kind == PlateKind::BPlate ||
                            plate.kind == PlateKind::LeftSpaceBlock || plate.kind == PlateKind::RightSpaceBlock;
    check.Add(plate.model.str() + ": " + FormatLength(plate.thickness) + " thick, which " + supplier.str() +
              " does not make" + (ofTheWidth ? " for the width " + r.MBW.str() : std::string()) + " (its " + what +
              ": " + ListedSizes(list) + ")");
  }
}

// A standard part of the mold base, the record's diameter of it and the catalogue file of that
// diameter, and the supplier's list of the diameters it offers (a supplier without the list has
// no catalogue of that part to judge by).
// A bought pin of the mold base: its supplier's catalogue folder with a data file for each
// diameter and the series file listing them (the puller bolts by their own paths: no folder).
struct BoughtPin {
  const char* model;
  const char* what;
  CString MoldBaseRecordType::*supplier;
  const char* const* folder;
  CString MoldBaseRecordType::*diameter;
  const char* data;
  const char* series;
};

using Record = MoldBaseRecordType;
const BoughtPin kBoughtPins[] = {
    {"guide_pin01", "guide pin", &Record::GPSUPPLIER, &kGuidePinFolder, &Record::DIA_GPIN, "GuidePinBushData.txt",
     "Dia_GuidePinSeries.txt"},
    {"guide_pin_hr", "hot-runner guide pin", &Record::GPSUPPLIER, &kGuidePinFolder, &Record::DIA_HRGPIN, "GuidePinBushData.txt",
     "Dia_GuidePinSeries.txt"},
    {"return_pin1", "return pin", &Record::GPSUPPLIER, &kReturnPinFolder, &Record::DIA_RP, "ReturnPin.txt", "Dia_RPSeries.txt"},
    {"egp", "ejector guide pin", &Record::EGPSUPPLIER, &kEgpFolder, &Record::DIA_EGP, "EGPBushData.txt", "Dia_EGPSeries.txt"},
    {"support_pin", "support pin", &Record::GPSUPPLIER, &kSupportPinFolder, &Record::DIA_SUPPORTPIN, "SPinBushData.txt",
     "Dia_SPinSeries.txt"},
    {"pullerbolt_a", "puller bolt", &Record::SHDBOLTSUPPLIER, nullptr, &Record::DIA_SHDBOLT, nullptr, nullptr},
};

// The pin's data file of its diameter, and the list its supplier offers (a series file, or the
// puller bolts' supplier folder).
CString DataFile(const BoughtPin& pin, const Record& r) {
  if (!pin.folder) return ShoulderBoltDataPath(r.*pin.supplier, r.*pin.diameter);
  return SupplierCatalogueFile(r.*pin.supplier, *pin.folder, r.*pin.diameter, pin.data);
}
CString SeriesFile(const BoughtPin& pin, const Record& r) {
  if (!pin.folder) return ShoulderBoltSupplierFolder(r.*pin.supplier);
  return SupplierCatalogueFile(r.*pin.supplier, *pin.folder, "", pin.series);
}

bool HasStandardPart(const ReadSubassembly& sub, const char* model) {
  for (const ReadComponent& c : sub.components)
    if (ModelNamedAs(c.model, model)) return true;
  return false;
}

bool CatalogueFileMissing(const CString& path) { return path.IsEmpty() || ReadFileAll(path).IsEmpty(); }

void CheckMoldBaseParts(const PlacedCheck& check) {
  const MoldBaseRecordType& r = check.reading.record;
  for (const BoughtPin& pin : kBoughtPins) {
    if (!HasStandardPart(check.reading.cavityParts, pin.model) && !HasStandardPart(check.reading.coreParts, pin.model)) continue;
    const CString list = SeriesFile(pin, r);
    if (list.IsEmpty() || (list.Right(4) == ".txt" && CatalogueFileMissing(list))) continue;
    if (!CatalogueFileMissing(DataFile(pin, r))) continue;
    check.Add(std::string("the ") + pin.what + "s: " + (r.*pin.diameter).str() +
              " across, a size their supplier's catalogue lacks");
  }
}

std::string TextOf(const CString& value) { return value.str(); }

void CheckBoughtParts(const PlacedCheck& check) {
  const CString root = AddInRootFolder + "component_info\\";
  for (const PlacedComponent& part : check.reading.placed) {
    if (!part.handle) continue;
    std::string lacks;
    if (DescribedAs(part, "Sprue_Bush")) {
      const CString supplier = PlacedCheck::Param(part, "STANDARD"), type = PlacedCheck::Param(part, "TYPE");
      double d = 0;
      if (supplier.IsEmpty() || !PlacedCheck::Dim(part, sprue_templates::sprue_bushing::kD, &d)) continue;
      const CString size = FormatLength(d).c_str();
      if (!IsSafeName(supplier) || !IsSafeName(type + "型") || !IsSafeName(size + ".txt") ||
          CatalogueFileMissing(root + "sprue_bushing\\" + supplier + "\\" + type + "型\\" + size + ".txt"))
        lacks = "a sprue bushing of type " + TextOf(type) + " and " + size.str() + " across, which " + TextOf(supplier) +
                "'s catalogue lacks";
    } else if (DescribedAs(part, "Locating_Ring")) {
      const CString supplier = PlacedCheck::Param(part, "STANDARD"), type = PlacedCheck::Param(part, "TYPE");
      double d = 0, t = 0;
      namespace ring = sprue_templates::locating_ring;
      if (supplier.IsEmpty() || !PlacedCheck::Dim(part, ring::kDiameter, &d) ||
          !PlacedCheck::Dim(part, ring::kThickness, &t))
        continue;
      const CString name = CString(FormatLength(d).c_str()) + "x" + FormatLength(t).c_str() + "(Type_" + type;
      const CString folder = root + "locating_ring\\" + supplier + "\\";
      if (!IsSafeName(supplier) || !IsSafeName(name + ").txt") ||
          (CatalogueFileMissing(folder + name + ").txt") && CatalogueFileMissing(folder + name + "Y).txt")))
        lacks = "a locating ring of type " + TextOf(type) + ", " + FormatLength(d) + " x " + FormatLength(t) +
                ", which " + TextOf(supplier) + "'s catalogue lacks";
    } else if (DescribedAs(part, "Return_Spring")) {
      const CString supplier = PlacedCheck::Param(part, "SUPPLIER"), load = PlacedCheck::Param(part, "LOADSERIES");
      CString diameter = PlacedCheck::Param(part, "DIAMETER");
      const CString length = PlacedCheck::Param(part, "LENGTH");
      if (supplier.IsEmpty() || diameter.IsEmpty()) continue;
      diameter.Replace(".", "_");
      std::vector<double> lengths;
      if (IsSafeName(supplier) && IsSafeName(load) && IsSafeName(diameter))
        lengths = SupplierSeries(root + "spring\\" + supplier + "\\" + load + "\\" + diameter + "\\LengthSeries.txt");
      if (lengths.empty())
        lacks = "a spring of the load series " + TextOf(load) + " and " + TextOf(PlacedCheck::Param(part, "DIAMETER")) +
                " across, which " + TextOf(supplier) + "'s catalogue lacks";
      else if (!ListHolds(lengths, RecordNumber(length)))
        lacks = "a spring " + TextOf(length) + " long, a length " + TextOf(supplier) + "'s catalogue lacks for " +
                TextOf(load) + " " + TextOf(PlacedCheck::Param(part, "DIAMETER")) + " (its lengths: " + ListedSizes(lengths) +
                ")";
    }
    if (!lacks.empty()) check.Add(PlacedCheck::At(part) + ": " + lacks);
  }
}

void CheckSupplierLists(const PlacedCheck& check) {
  if (!check.reading.hasRecord) return;
  CheckPlatesOfTheirSupplier(check);
  CheckMoldBaseParts(check);
  CheckBoughtParts(check);
}

REGISTER_PLACED_FAMILY("sizes of the suppliers' lists", CheckSupplierLists);

}  // namespace
