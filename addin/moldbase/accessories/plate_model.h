// The model of a plate that a plate dialog shows the material of: found when the dialog
// opens, and given the new material when its OK changed it.
//
// A new project has no plate models of its own yet: its dialogs work on the customer's
// template, retrieved by its path (AddInRootFolder + "mold_model\" + CUSTOMER + "\" + file) and
// known to the host by its bare file name afterwards. An existing project's plate is
// PARTPREFIX + "_" + the plate's configured name (ModelNameTable) + ".prt". Some plates look
// for the template once more when the project's own model cannot be retrieved, so that their
// dialog still opens; their OK then finds no project model and writes no material: a
// template is never changed for an existing project.
//
// The names come from files the designer can edit (the customer folder, the configured
// names, the prefix), so each must be one path component before anything is retrieved: a
// name with "\", "/" or ":", or one that is "." or "..", names no model.
#pragma once

#include "mfc/cstring.h"
#include "moldbase/record/moldbase_config.h"
#include "toolkit/toolkit.h"

struct PlateModelSource {
  const char* templateFile;  // "a_plate.prt", under the customer's folder
  PlateKind kind;            // the configured name of the project's model
  bool secondLookup;         // the template once more when the project's model is missing
};

// The runner stripper plate's kind for the gate type at the definition dialog's opening: the
// hot-runner plate's name when the mold base opened as "热流道".
PlateKind RunnerStripperPlateKind();

// What the model is retrieved by: the template path for a new project, the project's model
// name otherwise; "" when a piece cannot be part of the name.
CString PlateModelRetrievalName(const PlateModelSource& plate);
// The template's path, for the second lookup ("" when the customer is no folder name).
CString PlateTemplatePath(const PlateModelSource& plate);
// The bare name the model is known by in session: the template file for a new project, the
// project's model name otherwise ("" when a piece is refused).
CString PlateModelSessionName(const PlateModelSource& plate);

// Retrieves the plate's model as a part (and the template, when the source asks for a second
// lookup); null when neither is found. Shows nothing.
ProMdl RetrievePlateModel(const PlateModelSource& plate);
// The MATERIAL parameter of a model ("" when it has none).
CString ReadPlateMaterial(ProMdl model);

// The note the message area shows when the material of a changed plate could not be written
// because its model is not in session; the model's name follows it.
extern const char* const kMaterialNotWrittenMessage;
// Sets MATERIAL on the plate's model in session, found by its bare name. A refused value has
// shown SetParamValue's message box. A model that is not in session gets nothing: the message
// area names it (kMaterialNotWrittenMessage) and the result is false.
bool WritePlateMaterial(const PlateModelSource& plate, const CString& material);
