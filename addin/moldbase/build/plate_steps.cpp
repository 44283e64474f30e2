// The plate sub-assemblies and the plates, side by side in the order the build treats them.
// Each plate step gives the plate pattern its existence test and its content (plate number,
// dimension rows, further steps); a plate whose content is not written yet runs its pattern
// with none, so that it is still found or copied, named, assembled or removed.
#include "common/parameters.h"
#include "framework/project_params.h"
#include "framework/project_settings.h"
#include "moldbase/build/build_steps.h"
#include "moldbase/build/plate_pattern.h"
#include "moldbase/dialog/moldbase_types.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/record_numbers.h"

namespace {

// Only the exact text "YES" switches something on; "yes" or an empty field counts as no.
bool Yes(const CString& text) { return text == "YES"; }

// Takes the names from the descriptors, so they match the ones BuildOptionalPlate uses: four for
// the cavity plates, seven for the core plates. HotRunnerStripperPlate is left out because
// RunnerStripperPlate already brings its RSP_ID. A new optional plate must be added to this list,
// or its id is not read back and each build assembles it again.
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

// ---- the cavity side ----

PlateContent APlateContent(MoldBaseBuild&) { return {}; }
PlateContent TopClampPlateContent(MoldBaseBuild&) { return {}; }
PlateContent RunnerStripperPlateContent(MoldBaseBuild&) { return {}; }
PlateContent CushionPlateContent(MoldBaseBuild&) { return {}; }
PlateContent HotRunnerPlateContent(MoldBaseBuild&) { return {}; }

// ---- the core side ----

PlateContent BPlateContent(MoldBaseBuild&) { return {}; }
PlateContent EjectorRetainerPlateContent(MoldBaseBuild&) { return {}; }
PlateContent EjectorPlateContent(MoldBaseBuild&) { return {}; }
PlateContent BottomClampPlateContent(MoldBaseBuild&) { return {}; }
PlateContent SupportPlateContent(MoldBaseBuild&) { return {}; }
PlateContent StripperPlateContent(MoldBaseBuild&) { return {}; }
PlateContent SpaceBlockContent(MoldBaseBuild&, PlateKind) { return {}; }
PlateContent PalletPlateContent(MoldBaseBuild&) { return {}; }

}  // namespace

// Has to run before BuildCavitySidePlates, which assembles into and deletes from the assembly
// retrieved here. In a new project the template is asked for by its bare file name, without the
// customer's folder.
void PrepareCavityPlates(MoldBaseBuild& b) {
  StoredIdAssembly& plates = b.cavityPlates;
  plates.assembly = b.RetrieveProjectOrTemplate("cavity_plate", ".asm", PRO_MDL_ASSEMBLY, false);
  if (plates.assembly.ok()) {
    const MoldBaseRecordType& r = MoldBaseRecord;
    DimensionRows rows(b.log, plates.assembly.model);
    // The height is worked out from the record, the choices and b.stack, so the stack must be
    // filled before this step.
    rows.Set("d3", CavityStackHeight(r, b.in.Choices, b.stack));
    // The mold base's place on the machine: a position, on the side its sign gives.
    rows.Set("d5", RecordNumber(r.MBOFFSET_X));
    rows.Set("d6", RecordNumber(r.MBOFFSET_Y));
  }
  // Called even when the assembly is missing, because it then still sets each id to "0".
  ReadStoredIds(&plates, StoredIdsOf(PlateHolder::CavityPlates));
  if (!plates.assembly.ok()) return;
  WritePartPrefix(plates.assembly.model, b.prefixChanged);
  if (b.NewOrPrefixChange()) b.log.Rename(plates.assembly.model, b.TargetName("cavity_plate"));
}

// Each optional plate is called in every build, wanted or not, since the same call also removes a
// plate that is no longer wanted.
void BuildCavitySidePlates(MoldBaseBuild& b) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  const CString& gate = b.GateType();
  BuildAlwaysPlate(b, PlateKind::APlate, APlateContent(b));
  BuildOptionalPlate(b, PlateKind::TopClampPlate, b.in.Choices.HasTopClampPlate, TopClampPlateContent(b));
  // Wanted for gates other than the large gate, and only while RSP_OPEN is exactly "NO". The same
  // kind serves the hot runner gate too, as PlateNamesOf picks the name by gate.
  BuildOptionalPlate(b, PlateKind::RunnerStripperPlate, gate != kLargeGate && r.RSP_OPEN == "NO",
                     RunnerStripperPlateContent(b));
  BuildOptionalPlate(b, PlateKind::CushionPlate, Yes(r.CAV_ADDITION_PLT1), CushionPlateContent(b));
  // The switch alone is not enough: with CAV_ADDITION_PLT2 still at "YES", a change away from the
  // hot runner gate removes the plate.
  BuildOptionalPlate(b, PlateKind::HotRunnerPlate, Yes(r.CAV_ADDITION_PLT2) && gate == kHotRunnerGate,
                     HotRunnerPlateContent(b));
}

// The core side's counterpart of PrepareCavityPlates, to be run before BuildCoreSidePlates. Here a
// new project takes the template from the customer's folder.
void PrepareCorePlates(MoldBaseBuild& b) {
  StoredIdAssembly& plates = b.corePlates;
  plates.assembly = b.RetrieveProjectOrTemplate("core_plate", ".asm", PRO_MDL_ASSEMBLY, true);
  if (plates.assembly.ok()) {
    {
      // The inner block ends the rows object, and with it its hold on the dimension array, before
      // the prefix is written to the same model.
      DimensionRows rows(b.log, plates.assembly.model);
      rows.Set("d7", CoreLayoutAngle(MoldBaseRecord));
    }
    WritePartPrefix(plates.assembly.model, b.prefixChanged);
  }
  ReadStoredIds(&plates, StoredIdsOf(PlateHolder::CorePlates));
  if (plates.assembly.ok() && b.NewOrPrefixChange())
    b.log.Rename(plates.assembly.model, b.TargetName("core_plate"));
}

void BuildCoreSidePlates(MoldBaseBuild& b) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  // Both ejector plates need both switches: EJPLATE "YES" with SPACEBLOCK "NO" removes the pair.
  const bool ejectorPlates = Yes(r.EJPLATE) && Yes(r.SPACEBLOCK);
  BuildAlwaysPlate(b, PlateKind::BPlate, BPlateContent(b));
  BuildOptionalPlate(b, PlateKind::EjectorRetainerPlate, ejectorPlates, EjectorRetainerPlateContent(b));
  BuildOptionalPlate(b, PlateKind::EjectorPlate, ejectorPlates, EjectorPlateContent(b));
  BuildAlwaysPlate(b, PlateKind::BottomClampPlate, BottomClampPlateContent(b));
  // For one customer the support plate is wanted whatever SUPPORT_PLT says.
  BuildOptionalPlate(b, PlateKind::SupportPlate, Yes(r.SUPPORT_PLT) || ProjectSettings.Customer == "QMV",
                     SupportPlateContent(b));
  // The simplified pin-point gate overrules the switch, so choosing that gate removes an existing
  // stripper plate.
  BuildOptionalPlate(b, PlateKind::StripperPlate, Yes(r.STR_PLT) && b.GateType() != kSimplifiedPinPointGate,
                     StripperPlateContent(b));
  // One switch governs both blocks, but each has its own model and stored id, so they are found,
  // assembled and deleted separately.
  for (PlateKind block : {PlateKind::RightSpaceBlock, PlateKind::LeftSpaceBlock})
    BuildOptionalPlate(b, block, Yes(r.SPACEBLOCK), SpaceBlockContent(b, block));
  // CORE_ADDITION_PLT1 "YES" with SUPPORT_PLT "NO" gives no pallet plate.
  BuildOptionalPlate(b, PlateKind::PalletPlate, Yes(r.CORE_ADDITION_PLT1) && Yes(r.SUPPORT_PLT),
                     PalletPlateContent(b));
}
