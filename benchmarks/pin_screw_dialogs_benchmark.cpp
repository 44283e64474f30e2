// The pin and screw dialogs of the mold base on the shipped installation folder: each opened
// on the default mold base of a new project (the record, the catalogue values and the
// standard size as the definition dialog's opening leaves them) and confirmed with OK, the way
// the definition dialog's buttons run them (the support pins and shoulder bolts on the
// pin-point gate "细水口", the only gate they open for). A run reads the dialog's series and
// catalogue files, loads and paints its preview and writes the record. Targets per dialog:
// 2 ms for a dialog with a preview picture or a position table, 1 ms for the others (the
// hot-runner guide pins, the core-side and space-block screws).
#include <string>

#include "benchmark_support.h"
#include "designer/script.h"
#include "mfc/mfc.h"
#include "moldbase/accessories/cavity_screw_dialog.h"
#include "moldbase/accessories/core_screw_dialog.h"
#include "moldbase/accessories/egp_dialog.h"
#include "moldbase/accessories/ejector_plate_screw_dialog.h"
#include "moldbase/accessories/guide_pin_dialog.h"
#include "moldbase/accessories/hot_runner_guide_pin_dialog.h"
#include "moldbase/accessories/return_pin_dialog.h"
#include "moldbase/accessories/shoulder_bolt_dialog.h"
#include "moldbase/accessories/space_block_screw_dialog.h"
#include "moldbase/accessories/support_pin_dialog.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_config.h"
#include "moldbase/record/moldbase_data_file.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/record_numbers.h"

namespace {

// The default mold base of a new project "B1", with the gate type given.
void DefaultMoldBase(const char* gate) {
  benchmark_support::FreshSession("B1");
  ProjectSettings.IsNewProject = true;
  ReadModelNameTable();
  ReadConfigOptions();
  LoadMoldBaseDataFile(AddInRootFolder + "moldbase\\moldbase_info\\moldbase_info.txt");
  MoldBaseRecord.MBTYPE = gate;
  StartMoldBaseDialogState();
  CaptureMoldBaseStartValues();
  LoadComponentCatalogueData(MoldBaseRecord.GPSUPPLIER);
  ComputeStandardWidth(MoldBaseRecord.GPSUPPLIER, MoldBaseRecord.MBTYPE, RecordNumber(MoldBaseRecord.MBWIDTH));
  ComputeStandardLength(MoldBaseRecord.GPSUPPLIER, MoldBaseRecord.MBTYPE, RecordNumber(MoldBaseRecord.MBLENGTH));
}

template <class Dialog>
void BM_OpenAndOk(benchmark::State& state, const char* gate) {
  DefaultMoldBase(gate);
  for (auto _ : state) {
    host::TheScript().Push(host::StepKind::Dialog, "click", {"IDOK"});
    Dialog dialog;
    if (dialog.DoModal() != IDOK) state.SkipWithError("the dialog did not end with OK");
    state.PauseTiming();
    host::TheJournal().Clear();
    state.ResumeTiming();
  }
}


// Registers the run of one dialog under its name.
template <class Dialog>
void Register(const char* name, const char* gate) {
  benchmark::RegisterBenchmark(name, [gate](benchmark::State& state) { BM_OpenAndOk<Dialog>(state, gate); })
      ->Unit(benchmark::kMillisecond);
}

void RegisterAll() {
  Register<CDlgGuidePinBush>("GuidePinBush", "大水口");
  Register<CDlgHotRunnerGP>("HotRunnerGP", "热流道");
  Register<CDlgEGP>("EGP", "大水口");
  Register<CDlgEGP6>("EGP6", "大水口");
  Register<CDlgReturnPin>("ReturnPin", "大水口");
  Register<CDlgReturnPin5_6>("ReturnPin5_6", "大水口");
  Register<CDlgCavSideScrew>("CavSideScrew", "大水口");
  Register<CDlgCoreSideScrew>("CoreSideScrew", "大水口");
  Register<CDlgCrScrewL>("CrScrewL", "大水口");
  Register<CDlgCrScrewR>("CrScrewR", "大水口");
  Register<CDlgEjetorPltScrew>("EjetorPltScrew", "大水口");
  Register<CDlgSBScrew>("SBScrew", "大水口");
  Register<CDlgSupportPin>("SupportPin", "细水口");
  Register<CDlgShoulderBolt>("ShoulderBolt", "细水口");
  Register<CDlgShdBoltLoc1>("ShdBoltLoc1", "细水口");
  Register<CDlgShdBoltLoc2>("ShdBoltLoc2", "细水口");
}

// The target of a dialog, by its benchmark's name.
double TargetOf(const std::string& name) {
  for (const char* plain : {"HotRunnerGP", "CoreSideScrew", "SBScrew"})
    if (name.find(plain) != std::string::npos) return 1.0;
  return 2.0;
}

}  // namespace

int main(int argc, char** argv) {
  RegisterAll();
  benchmark_support::TargetReporter reporter("dialog", TargetOf);
  return benchmark_support::RunBenchmarks(argc, argv, &reporter);
}
