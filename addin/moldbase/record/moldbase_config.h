// The two configuration files of the installation folder that the mold-base definition
// dialog reads when it opens, and never writes:
//
// - "text\model_name_config.txt": the names under which the models of the mold-base plates
//   (and of several mold components) are created and found again. Line N holds the name of
//   one kind of model in its first field (the rest of the line is a description); a
//   project's plate model is named by the part prefix, "_", that name and ".prt".
// - "text\Tarnis_config.txt": switches and lengths of the build, field 2 of lines 1 to 14
//   (field 1 is a label, line 11 is not read).
//
// Both are catalogue text files (common/catalogue_text.h).
#pragma once

#include "mfc/cstring.h"

// Relative paths below AddInRootFolder.
extern const char* const kModelNameConfigFile;  // "text\model_name_config.txt"
extern const char* const kAddinConfigFile;      // "text\Tarnis_config.txt"

// The plates of a mold base whose models the model-name file names. The line of the file
// that names each kind is known to this file pair only: every reader asks by kind.
enum class PlateKind {
  APlate,
  TopClampPlate,
  RunnerStripperPlate,     // a pin-point mold base's runner stripper plate
  HotRunnerStripperPlate,  // the plate in its place when the mold base opened as a hot runner
  BPlate,
  SupportPlate,
  StripperPlate,
  EjectorRetainerPlate,
  EjectorPlate,
  LeftSpaceBlock,
  RightSpaceBlock,
  BottomClampPlate,
  CushionPlate,
  HotRunnerPlate,
  PalletPlate,
};
constexpr int kPlateKindCount = 15;

// The configured model names of the fifteen plates (no part prefix, no extension). Only the
// definition dialog's opening fills them (ReadModelNameTable); the plate dialogs and the
// build read them. Empty at module load.
class ModelNameTableType {
 public:
  const CString& Name(PlateKind kind) const;
  // The runner stripper plate's name for a mold base whose gate type at the dialog's
  // opening was startGateType: the hot-runner line for "热流道", the ordinary line otherwise.
  const CString& RunnerStripperPlate(const CString& startGateType) const;
  // A project's plate model: prefix + "_" + the name + ".prt".
  CString PlateModel(const CString& prefix, PlateKind kind) const;

  void Set(PlateKind kind, const CString& name);

 private:
  CString names_[kPlateKindCount];
};

extern ModelNameTableType ModelNameTable;

// Reads the model-name file into ModelNameTable: each plate's name is field 1 of its line
// (a line the file lacks gives ""). Returns false, changing nothing, when the file is
// missing or empty: the definition dialog then refuses to open.
bool ReadModelNameTable();

// The options of the add-in configuration file, as the build and the plate dialogs use them.
struct ConfigOptionsType {
  // Lines 1 to 5, upper-cased: the plate parameters MOLD_NO_SIGN, PLATE_NO_SIGN,
  // DATUM_SIGN, PRY_SLOT and PLATE_CHAMFER of every plate model.
  CString MoldNoSign, PlateNoSign, DatumSign, PrySlot, PlateChamfer;
  // Line 6 as written: the number the build gives one dimension of each plate model.
  CString PlateConfigDim;
  // Lines 7 to 10: the puller bolts A and B are extended ("YES", upper-cased) by the length
  // of the next line (as written, a number).
  CString PullerBoltAExtended, PullerBoltAExtension, PullerBoltBExtended, PullerBoltBExtension;
  // Lines 13 and 14 are "YES" (upper-cased): the build also makes the mold-base drawing and
  // the assembly drawing. (Line 12, the plate drawings, goes to MoldBaseDialogState.)
  bool MoldBaseDrawing = false;
  bool AssemblyDrawing = false;
};

extern ConfigOptionsType ConfigOptions;

// Reads the add-in configuration file as the definition dialog's opening does. Options 1 to
// 6 start empty and the three drawing switches (MoldBaseDialogState.PlateDrawings and the
// two above) off at every reading; options 7 to 10 keep the values of an earlier reading
// when the file is missing or empty. Otherwise every option takes field 2 of its line
// (GetItem: a line of one word gives that word; a missing line gives ""). Returns false
// when the file was missing or empty.
bool ReadConfigOptions();
