// The steps of the mold-base build, in the order BuildMoldBase runs them, each with the mode
// or condition that decides whether it acts. Each step is one function of its group's
// source; the plate and standard-part steps take their contents from the plate and
// standard-part sources.
#pragma once

#include "moldbase/builder/build_context.h"

// Step 6: the mold-base assembly (the template in a new project, else the project's); false
// when it cannot be retrieved: the build stops there.
bool RetrieveMoldBaseAssembly(MoldBaseBuild& b);

// Project set-up models and prefix renames (project_setup.cpp).
void LoadSpareSetupModels(MoldBaseBuild& b);        // 7: new project only
void LoadTopAssemblyAndDrawings(MoldBaseBuild& b);  // 8: new project or prefix change
void NameCavityAndCore(MoldBaseBuild& b);           // 10: new project or prefix change
void UpdateCoreElse(MoldBaseBuild& b);              // 11: when its values call for it
void ApplyPrefixRenames(MoldBaseBuild& b);          // 12: new project or prefix change
void NamePartingSet(MoldBaseBuild& b);              // 16: with the parting template, new or prefix change

// Size-dependent accessory models (accessories.cpp).
void RedoMoldComponentAssembly(MoldBaseBuild& b);  // 9: new, prefix change, width or length changed
void RedoSafetyStrap(MoldBaseBuild& b);            // 13: new, prefix change, width changed
void UpdateEyebolts(MoldBaseBuild& b);             // 14: not for the customer "QMV"
void RedoWorkpiece(MoldBaseBuild& b);              // 15: always

// Plate sub-assemblies and plates (plate_steps.cpp).
void PrepareCavityPlates(MoldBaseBuild& b);  // 17
void BuildCavitySidePlates(MoldBaseBuild& b);  // 18: A, top clamp, runner stripper, cushion, hot-runner
void PrepareCorePlates(MoldBaseBuild& b);    // 21
void BuildCoreSidePlates(MoldBaseBuild& b);  // 22: B, ejector retainer, ejector, bottom clamp, support,
                                             //     stripper, right and left space blocks, pallet

// Derived heights and the injector model (injector_model.cpp).
void ComputeDerivedHeightsOfBuild(MoldBaseBuild& b);  // 19
void UpdateInjectorModel(MoldBaseBuild& b);          // 20

// Standard parts (standard_parts.cpp).
void BuildCavityStandardParts(MoldBaseBuild& b);  // 23
void BuildCoreStandardParts(MoldBaseBuild& b);    // 24

// Finish, renames, saves, drawings, display (finish.cpp).
void UpdatePillars(MoldBaseBuild& b);                // 25: rebuild or prefix change, THICKNESS_SB changed
void FinishMoldBaseAssembly(MoldBaseBuild& b);       // 26
void NameCoreElse(MoldBaseBuild& b);                 // 27
void SaveMoldComponentAssembly(MoldBaseBuild& b);    // 28: rebuild or prefix change
void NameAndSaveTopAssembly(MoldBaseBuild& b);       // 29: new project or prefix change
void NameAndSaveMoldBase(MoldBaseBuild& b);          // 30
void NameAndSaveMoldBaseDrawing(MoldBaseBuild& b);   // 31
void NameAndSavePlateDrawings(MoldBaseBuild& b);     // 32: new project with plate drawings
void NameAndSaveProjectDrawings(MoldBaseBuild& b);   // 33: new project or prefix change
void DisplayResult(MoldBaseBuild& b);                // 34
void EndBuild(MoldBaseBuild& b);                     // 35
