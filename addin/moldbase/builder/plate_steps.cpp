// The plate sub-assemblies and the plates, side by side in the order the build treats them.
// Each plate step gives the plate pattern its existence test and its content: the plate
// number and dimension rows of its table (plate_rows.h), and for the A and B plates the
// pocket corners.
#include "common/parameters.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "moldbase/builder/build_steps.h"
#include "moldbase/builder/plate_pattern.h"
#include "moldbase/builder/moldbase_symbols.h"
#include "moldbase/builder/plate_rows.h"
#include "moldbase/builder/pocket_corners.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/moldbase_types.h"
#include "moldbase/record/record_numbers.h"

namespace {

bool Yes(const CString& text) { return text == "YES"; }

std::vector<CString> StoredIdsOf(PlateHolder holder) {
  std::vector<CString> names;
  for (PlateKind kind : {PlateKind::TopClampPlate, PlateKind::RunnerStripperPlate, PlateKind::CushionPlate,
                         PlateKind::HotRunnerPlate, PlateKind::EjectorRetainerPlate, PlateKind::EjectorPlate,
                         PlateKind::RightSpaceBlock, PlateKind::LeftSpaceBlock, PlateKind::SupportPlate,
                         PlateKind::StripperPlate, PlateKind::PalletPlate}) {
    const PlateDescriptor& d = DescribePlate(kind);
    if (d.holder == holder) names.push_back(d.storedId);
  }
  return names;
}

// What a plate's table is worked out from, in this build (the core side adds its depths).
PlateInputs InputsOf(const MoldBaseBuild& b) {
  return {MoldBaseRecord, ComponentCatalogueData, b.stack, b.in, ProjectSettings.Customer, CoreDepths()};
}

// A plate's content: its number and its rows, written by the one applier; the A and B
// plates then relieve their pocket corners.
PlateContent ContentOf(MoldBaseBuild& b, PlateKind kind, const PlateInputs& in,
                       const PocketCornerChoice* corners = nullptr) {
  PlateTable table = PlateTableOf(kind, in);
  PlateContent content;
  content.number = table.number;
  content.dimensions = [rows = std::move(table.rows)](DimensionRows& dimensions) { dimensions.Apply(rows); };
  if (corners)
    content.ownSteps = [&b, choice = *corners](ProMdl plate) { TreatPocketCorners(b.log, plate, choice); };
  return content;
}

// A runner stripper plate is built for every gate but the large one while it does not open
// with the A plate.
bool BuildsRunnerStripper(const MoldBaseBuild& b) {
  return b.GateType() != kLargeGate && MoldBaseRecord.RSP_OPEN == "NO";
}

bool BuildsCushionPlate() { return Yes(MoldBaseRecord.CAV_ADDITION_PLT1); }

bool BuildsHotRunnerPlate(const MoldBaseBuild& b) {
  return Yes(MoldBaseRecord.CAV_ADDITION_PLT2) && b.GateType() == kHotRunnerGate;
}

}  // namespace

void PrepareCavityPlates(MoldBaseBuild& b) {
  StoredIdAssembly& plates = b.cavityPlates;
  plates.assembly = b.RetrieveProjectOrTemplate("cavity_plate", ".asm", PRO_MDL_ASSEMBLY, false);
  if (plates.assembly.ok()) {
    const MoldBaseRecordType& r = MoldBaseRecord;
    DimensionRows rows(b.log, plates.assembly.model);
    namespace p = moldbase_templates::cavity_plates;
    rows.Set(p::kStackHeight, CavityStackHeight(r, b.in.Choices, b.stack));
    // The mold base's place on the machine: a position, on the side its sign gives.
    rows.Set(p::kOffsetX, RecordNumber(r.MBOFFSET_X));
    rows.Set(p::kOffsetY, RecordNumber(r.MBOFFSET_Y));
  }
  ReadStoredIds(&plates, StoredIdsOf(PlateHolder::CavityPlates));
  if (!plates.assembly.ok()) return;
  WritePartPrefix(plates.assembly.model, b.prefixChanged);
  if (b.NewOrPrefixChange()) b.log.Rename(plates.assembly.model, b.TargetName("cavity_plate"));
}

void BuildCavitySidePlates(MoldBaseBuild& b) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  const PlateInputs in = InputsOf(b);
  const PocketCornerChoice corners{r.POCKETA, b.in.State.PocketCornerStyleA, b.in.State.PocketCornerRadiusA};
  BuildAlwaysPlate(b, PlateKind::APlate, ContentOf(b, PlateKind::APlate, in, &corners));
  BuildOptionalPlate(b, PlateKind::TopClampPlate, b.in.Choices.HasTopClampPlate,
                     ContentOf(b, PlateKind::TopClampPlate, in));
  BuildOptionalPlate(b, PlateKind::RunnerStripperPlate, BuildsRunnerStripper(b),
                     ContentOf(b, PlateKind::RunnerStripperPlate, in));
  BuildOptionalPlate(b, PlateKind::CushionPlate, BuildsCushionPlate(), ContentOf(b, PlateKind::CushionPlate, in));
  BuildOptionalPlate(b, PlateKind::HotRunnerPlate, BuildsHotRunnerPlate(b), ContentOf(b, PlateKind::HotRunnerPlate, in));
}

void PrepareCorePlates(MoldBaseBuild& b) {
  StoredIdAssembly& plates = b.corePlates;
  plates.assembly = b.RetrieveProjectOrTemplate("core_plate", ".asm", PRO_MDL_ASSEMBLY, true);
  if (plates.assembly.ok()) {
    {
      DimensionRows rows(b.log, plates.assembly.model);
      rows.Set(moldbase_templates::core_plates::kLayoutAngle, CoreLayoutAngle(MoldBaseRecord));
    }
    WritePartPrefix(plates.assembly.model, b.prefixChanged);
  }
  ReadStoredIds(&plates, StoredIdsOf(PlateHolder::CorePlates));
  if (plates.assembly.ok() && b.NewOrPrefixChange())
    b.log.Rename(plates.assembly.model, b.TargetName("core_plate"));
}

void BuildCoreSidePlates(MoldBaseBuild& b) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  const bool ejectorPlates = Yes(r.EJPLATE) && Yes(r.SPACEBLOCK);
  // The B plate's depths come first: every plate of the core side reads them, also when the
  // B plate's model is missing.
  PlateInputs in = InputsOf(b);
  in.depths = ComputeCoreDepths(in);
  const PocketCornerChoice corners{r.POCKETB, b.in.State.PocketCornerStyleB, b.in.State.PocketCornerRadiusB};
  BuildAlwaysPlate(b, PlateKind::BPlate, ContentOf(b, PlateKind::BPlate, in, &corners));
  BuildOptionalPlate(b, PlateKind::EjectorRetainerPlate, ejectorPlates,
                     ContentOf(b, PlateKind::EjectorRetainerPlate, in));
  BuildOptionalPlate(b, PlateKind::EjectorPlate, ejectorPlates, ContentOf(b, PlateKind::EjectorPlate, in));
  BuildAlwaysPlate(b, PlateKind::BottomClampPlate, ContentOf(b, PlateKind::BottomClampPlate, in));
  BuildOptionalPlate(b, PlateKind::SupportPlate, Yes(r.SUPPORT_PLT) || ProjectSettings.Customer == "QMV",
                     ContentOf(b, PlateKind::SupportPlate, in));
  BuildOptionalPlate(b, PlateKind::StripperPlate, Yes(r.STR_PLT) && b.GateType() != kSimplifiedPinPointGate,
                     ContentOf(b, PlateKind::StripperPlate, in));
  for (PlateKind block : {PlateKind::RightSpaceBlock, PlateKind::LeftSpaceBlock})
    BuildOptionalPlate(b, block, Yes(r.SPACEBLOCK), ContentOf(b, block, in));
  BuildOptionalPlate(b, PlateKind::PalletPlate, Yes(r.CORE_ADDITION_PLT1) && Yes(r.SUPPORT_PLT),
                     ContentOf(b, PlateKind::PalletPlate, in));
}
