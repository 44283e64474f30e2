// The slider build: what the OK of the slider dialog hands over, and the build of a new
// slider from the templates of "component_model\slider_type_A\" or the redefinition of the
// slider assembly the dialog opened on.
//
// The dialog hands the build one SliderBuildInput: its 23 values (the list's cells read
// back first), the slider number, the two check boxes, the pin count and holder switch of
// its opening, the mode and index of its opening, the configured member names and the
// accessory values. The build never reads a dialog control.
//
// A build runs in four phases:
// 1. checks that change nothing (the window stays open after a refusal): the number, the
//    pin count (two pin slots: above 2 is refused), the screw data of every screw size the
//    wanted members use, the slider assembly (the template, or the redefined slider that
//    must still be the one the dialog opened on);
// 2. every member model is found (a redefinition by its stored name, else and for a new
//    slider from its template) and every new name checked before the first rename: a name
//    that does not fit or is taken ends the build before anything changed;
// 3. the members are renamed, sized and given their parameters, members switched off are
//    deleted from the slider assembly with their id parameters set to "0", the slider
//    assembly gets its name, parameters and dimensions, the members it lacks are assembled
//    and their ids stored on its feature 7, the members' cut quilts merged into the
//    slider's;
// 4. a new slider is saved (never while a model below it still has a template name) and
//    opened in its own window, or placed on a coordinate system the designer picks in the
//    top assembly and the two mold plates cut; a redefined slider stays unsaved in its
//    window.
//
// Stored member ids: integer parameters of the slider assembly's feature 7 (LOCKBLOCK_ID,
// GRR_ID, GRL_ID, AGPIN1_ID ...): the feature id of the member's component (or of a pin's
// copied quilt) in the slider assembly, below 1 when the member is not there. A new slider
// gets its rails and pins only from the template, which carries them with their ids; the
// build assembles rails in a redefinition only.
#pragma once

#include <vector>

#include "mfc/cstring.h"
#include "slider/slider_record.h"
#include "toolkit/toolkit.h"

extern const char* const kEnterSliderNumberMessage;   // "请输入行位装配的编号"
extern const char* const kSliderNumberDigitsMessage;  // a slider number holds digits only
extern const char* const kPinQuantityMessage;         // a pin count above 2
extern const char* const kSliderScrewDataMessage;     // followed by the screw size without data
extern const char* const kNoSliderModelMessage;       // "没找到相关的3D文件"
extern const char* const kRedefinedSliderGoneMessage; // the redefined slider is not the one opened
extern const char* const kSliderNameTooLongMessage;   // followed by the name
extern const char* const kSliderNameTakenMessage;     // followed by the name
extern const char* const kSliderRenameFailedMessage;  // followed by the name
extern const char* const kSliderTemplateNameMessage;  // followed by the model still named as a template
extern const char* const kSliderNotSavedMessage;      // the host did not save the slider
extern const char* const kPickCsysMessage;            // "请选择坐标系"
extern const char* const kSliderNotPlacedMessage;     // the host refused the placement

// The stored member ids on the slider assembly's feature 7.
constexpr int kSliderIdCarrierFeatureId = 7;
// In the top assembly: the slider host, and the plates the slider's cut quilt cuts.
constexpr int kTopSliderHostId = 48;

struct SliderBuildInput {
  SliderDialogValues values;
  CString slider_number;
  bool assemble = false;  // "装配"
  bool cut = false;       // "切口"
  CString pin_quantity_at_open;
  CString pin_holder_at_open;
  int is_new_slider = 1;
  CString redefined_index;
  ProMdl redefined = nullptr;  // the slider assembly the dialog opened on (redefinition)
  SliderModelNameSet names;
  SliderAccessoryValues accessory;
};

// The input as the dialog's module-wide state gives it (mode, index, names, accessory
// record); the caller fills the values, number, check boxes and opening copies.
SliderBuildInput MakeSliderBuildInput();

struct SliderBuildResult {
  // False when the build was refused before anything changed (the dialog stays open).
  bool built = false;
  ProMdl slider = nullptr;
  bool saved = false;
  bool placed = false;
  int component_id = 0;  // the placed slider's component in the top assembly's slider host
  int cuts = 0;          // plates cut by the slider's quilt
};

SliderBuildResult BuildSlider(const SliderBuildInput& input);

// The names the build forms. P is the part prefix, n the number.
CString SliderAssemblyName(const CString& number);  // P_slider_n
// The configured and fixed names of the members, and their templates.
struct SliderMemberName {
  const char* template_file;  // below the template folder
  ProMdlType type;
  CString stem;               // the name before the number
};
// P_<body>_, P_lockblock, P_<lockblock>_, P_screw_lb, P_guiderail_r, P_<rail>_r_ ..., P_<pin>_,
// P_AGP_Holder, P_<holder>_, P_screw_agph_, P_screw_agph1_, P_screw_grr, P_screw_grl.
std::vector<SliderMemberName> SliderMemberNames(const SliderModelNameSet& names);

// Whether a model below the assembly (or the assembly) is named as one of the slider
// templates; its name in *name.
bool HasSliderTemplateName(ProMdl assembly, CString* name);

// Screw factors and lengths of the tables.
double LockBlockScrewFactor(double size);                // 2.2, 2.0, 1.75
double LockBlockEngagedHeight(const SliderAccessoryValues& a, bool* typ);  // and TYP
double HolderScrewLength(double m, double h);            // the first holder screw's required length
double SecondHolderScrewLength(double m, double h, double h1, bool locking_surface);
// The clearance style code of a rail end ("尖角" 0, "R位" 0.1, "凸耳" 0.2); false for another text.
bool RailClearanceCode(const CString& style, double* code);
