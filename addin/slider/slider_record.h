// The type A slider design: its 121 values, the module-wide state around them and the slider
// parameter file.
//
// A design is 121 texts, numbered 1 to 121 in the order of the slider parameter file. The
// slider dialog holds 23 of them (lines 1 to 22 and 119: the body, the angular pins, the
// four accessory switches and the rails' mounting height) in a SliderDialogValues of its
// own; the other 98 (the angular pin holder, the locking block and the two guide rails) are
// the module-wide SliderAccessoryRecord, which the accessory dialogs edit in place and the
// build and the parameter transfer read. Members carry the field names of the file, so the
// dialog, the build and the model parameters all speak of SL_L, AGP1_LOC, GRRBIKONGQ.
//
// The slider parameter file: exactly 121 lines, each the value, two blanks, an English
// description and CR LF; only the first blank-separated word of a line is read back. A
// value must therefore be non-empty and hold no blank (nor "^", a tab or a line end, which
// the catalogue text reader would take apart) nor begin with a byte-order mark (at the
// start of the file the reader takes it for the file's own and drops it): the writer
// refuses such a design, naming the field, instead of writing a file that would read back
// other values.
#pragma once

#include "mfc/cstring.h"

// The values the slider dialog holds.
struct SliderDialogValues {
  CString SL_L, SL_W, SL_H1, SL_H2, STROKE, QTY_AGP, DIA_AGP, AGP_ANGLE, SL_TAPER_LOC, AGP_LOC, SL_FLAT_H, SL_SAP_H,
      AGP1_LOC, AGP_DIST, SL_BOTTOM_ANG, SL_SIDE_ANG, GUIDERAIL_L, GUIDERAIL_R, LOCKING_BLOCK, AGP_HOLDER, AGPIN_TYPE,
      AGPIN_H, GR_H;
};

// The accessory values: angular pin holder (lines 23-46), locking block (47-64, 120, 121),
// left guide rail (65-91), right guide rail (92-118).
struct SliderAccessoryValues {
  CString AGPH_TYPE, AGPH_TYP, AGPH_L, AGPH_W, AGPH_H1, AGPH_H, AGPH_E, AGPH_F, AGPH_N, AGPH_M, AGPH_A1, AGPH_B1,
      AGPH_A2, AGPH_B2, AGPH_A3, AGPH_B3, AGPH_A4, AGPH_B4, AGPH_C1, AGPH_C2, AGPH_C3, AGPH_C4, AGPH_ANG1, AGPH_ANG2;
  CString LB_TYPE, LB_L, LB_W, LB_W1, LB_H, LB_H1, LB_H2, LB_ANGLE, LB_ANGLE1, LB_F, LB_M, LB_N, LB_B, LB_A, LB_C1,
      LB_C2, LB_C3, LB_C4, LB_J, LB_K;
  CString GRL_W, GRL_H, GRL_L, GRL_K, GRLBIKONGQ, GRLBIKONGH, GRL_DOWELPIN, GRL_D, GRL_E1, GRL_F1, GRL_E2, GRL_F2,
      GRL_L2, GRL_M, SCREWL_GRL, GRL_N, GRL_A1, GRL_B1, GRL_A2, GRL_B2, GRL_A3, GRL_B3, GRL_R1, GRL_R2, GRL_DRW,
      GRL_TYPE, GRL_H1;
  CString GRR_W, GRR_H, GRR_L, GRR_K, GRRBIKONGQ, GRRBIKONGH, GRRDOWELPIN, GRR_D, GRR_E1, GRR_F1, GRR_E2, GRR_F2,
      GRR_L2, GRR_M, SCREWL_GRR, GRR_N, GRR_A1, GRR_B1, GRR_A2, GRR_B2, GRR_A3, GRR_B3, GRR_R1, GRR_R2, GRR_DRW,
      GRR_TYPE, GRR_H1;
};

// The accessory values of the module: empty when it loads.
extern SliderAccessoryValues SliderAccessoryRecord;

// The configured model names of a slider's members (model-name file rows 16 to 20; one
// configured rail name serves both rails, with "_l" and "_r").
struct SliderModelNameSet {
  CString Body, LockBlock, Pin, Holder, LeftRail, RightRail;
};

// The module-wide state of the slider design beside the record.
struct SliderDesignState {
  CString SliderLoadPath;        // the file LoadSliderParamFile reads
  CString SliderSavePath;        // the file the save button writes ("" after a cancelled save dialog)
  int IsNewSlider = 0;           // 1 while the dialog defines a new slider, 0 while it redefines one
  CString RedefinedSliderIndex;  // SL_INDEX of the assembly current at the dialog's opening
  CString AngularPinDiameter;    // the holder dialog's catalogue folder
  unsigned char GuideRailSide = 0;  // 1 the left rail, 0 the right rail
  SliderModelNameSet SliderModelNames;
};
extern SliderDesignState SliderDesign;

// Empties the record and the state, as when the module loads.
void ResetSliderDesign();

// One line of the file: the field's name, its description, and where the value lives
// (a member of the dialog's values or of the accessory values; the other is null).
struct SliderFieldRow {
  const char* name;
  const char* description;
  CString SliderDialogValues::*dialog;
  CString SliderAccessoryValues::*accessory;
};
constexpr int kSliderFieldCount = 121;
// The rows of lines 1 to 121.
const SliderFieldRow& SliderFieldRowAt(int line);
// The value of a line, in the dialog's values or in the accessory values.
CString& SliderFieldAt(int line, SliderDialogValues& dialog, SliderAccessoryValues& accessory);
const CString& SliderFieldAt(int line, const SliderDialogValues& dialog, const SliderAccessoryValues& accessory);
// The line of a field name (0 when there is none).
int SliderFieldLine(const char* name);

// Whether a value reads back as it was written, on any line: one word, not empty, without
// a blank, a tab, "^" or a line end, and not beginning with a byte-order mark (U+FEFF).
bool IsOneWordValue(const CString& value);

// The file's text: for each line the value, two blanks, the description and CR LF.
CString FormatSliderParamFile(const SliderDialogValues& dialog, const SliderAccessoryValues& accessory);
// Why the values cannot be written so that they read back the same: the first line whose
// value is not one word (IsOneWordValue), said with its line and name.
// "" when every value can be written.
CString SliderParamFileProblem(const SliderDialogValues& dialog, const SliderAccessoryValues& accessory);

// Writes the file (created, or replaced whole). False, writing nothing, when a value has a
// problem (its text into *problem) or when the file cannot be written (*problem says so);
// an existing file then stays as it was.
bool WriteSliderParamFile(const CString& path, const SliderDialogValues& dialog,
                          const SliderAccessoryValues& accessory, CString* problem);
// Reads the file into all 121 values: line n's first word into field n, "" for the lines
// the file lacks; lines after line 121 are passed over. False, changing nothing, when the
// file is missing, unreadable or empty.
bool ReadSliderParamFile(const CString& path, SliderDialogValues* dialog, SliderAccessoryValues* accessory);

// The defaults of a new slider and the saved designs, below the add-in's root folder.
extern const char* const kSliderDefaultsFile;   // "component_info\slider\slider_a.txt"
extern const char* const kSliderDesignFolder;   // "component_info\slider\UserDFSlider"
extern const char* const kSliderCatalogueFolder;  // "component_info\slider\"
extern const char* const kSliderTemplateFolder;   // "component_model\slider_type_A\"
