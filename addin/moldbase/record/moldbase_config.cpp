/*
 * Loads two text files from below AddInRootFolder into the globals ModelNameTable and
 * ConfigOptions, plus one switch in MoldBaseDialogState. The name getters only look into the
 * table, so they give empty names until ReadModelNameTable has succeeded.
 */
#include "moldbase/record/moldbase_config.h"

#include "common/catalogue_text.h"
#include "common/project_settings.h"
#include "moldbase/record/moldbase_dialog_state.h"

const char* const kModelNameConfigFile = "text\\model_name_config.txt";
const char* const kAddinConfigFile = "text\\Tarnis_config.txt";

ModelNameTableType ModelNameTable;
ConfigOptionsType ConfigOptions;

namespace {

// The line of the model-name file that names each plate kind, in the enum's order.
constexpr int kModelNameLines[kPlateKindCount] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

int Index(PlateKind kind) { return static_cast<int>(kind); }

// Upper-casing lets "yes" or "Yes" in the file pass the exact comparisons with "YES".
CString UpperField(const CString& text, int line) {
  CString value = GetItem(text, line, 2);
  value.MakeUpper();
  return value;
}

}  // namespace

// The index is not range-checked, so kind must be one of the enumerators. The reference points
// into the table and shows later Set calls.
const CString& ModelNameTableType::Name(PlateKind kind) const { return names_[Index(kind)]; }

const CString& ModelNameTableType::RunnerStripperPlate(const CString& startGateType) const {
  return Name(startGateType == "热流道" ? PlateKind::HotRunnerStripperPlate : PlateKind::RunnerStripperPlate);
}

CString ModelNameTableType::PlateModel(const CString& prefix, PlateKind kind) const {
  return prefix + "_" + Name(kind) + ".prt";
}

void ModelNameTableType::Set(PlateKind kind, const CString& name) { names_[Index(kind)] = name; }

bool ReadModelNameTable() {
  // The whole text is read before the first Set, so a failed read cannot leave the table half
  // replaced.
  CString text = ReadFileAll(AddInRootFolder + kModelNameConfigFile);
  if (text.IsEmpty()) return false;
  for (int kind = 0; kind < kPlateKindCount; ++kind)
    ModelNameTable.Set(static_cast<PlateKind>(kind), GetItem(text, kModelNameLines[kind], 1));
  return true;
}

bool ReadConfigOptions() {
  ConfigOptionsType& o = ConfigOptions;
  o.MoldNoSign = o.PlateNoSign = o.DatumSign = o.PrySlot = o.PlateChamfer = o.PlateConfigDim = CString();
  o.MoldBaseDrawing = o.AssemblyDrawing = false;
  MoldBaseDialogState.PlateDrawings = false;
  CString text = ReadFileAll(AddInRootFolder + kAddinConfigFile);
  if (text.IsEmpty()) return false;
  o.MoldNoSign = UpperField(text, 1);
  o.PlateNoSign = UpperField(text, 2);
  o.DatumSign = UpperField(text, 3);
  o.PrySlot = UpperField(text, 4);
  o.PlateChamfer = UpperField(text, 5);
  o.PlateConfigDim = GetItem(text, 6, 2);
  o.PullerBoltAExtended = UpperField(text, 7);
  o.PullerBoltAExtension = GetItem(text, 8, 2);
  o.PullerBoltBExtended = UpperField(text, 9);
  o.PullerBoltBExtension = GetItem(text, 10, 2);
  // Anything but "YES" after upper-casing, a missing line included, leaves the switch off.
  MoldBaseDialogState.PlateDrawings = UpperField(text, 12) == "YES";
  o.MoldBaseDrawing = UpperField(text, 13) == "YES";
  o.AssemblyDrawing = UpperField(text, 14) == "YES";
  return true;
}
