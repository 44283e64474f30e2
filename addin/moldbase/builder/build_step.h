// The command-line host's development step "moldbase-build FILE": the build of a saved mold
// base without the definition dialog. It opens the project's mold base as the dialog's
// opening does (the default mold base of a new project, else the parameter set of the
// project's mold-base assembly, whose values are the ones "changed" is measured against),
// loads FILE as the dialog's load button does (a data file below "moldbase\UserDFMoldBase",
// FILE relative to it, with "/" or "\"), fills the build's input with the one filler the
// dialog's OK uses, runs the build and prints its result.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "moldbase/builder/moldbase_build.h"

// The definition dialog's opening without the dialog: the location snapshot discarded, the
// dialog state started, the model-name and configuration files read, the project's mold base
// read into the record (the values "changed" is measured against), the parting template of
// a new project, the workpiece's pocket and the eyebolt counts. False with the reason when
// the dialog would refuse to open.
bool OpenMoldBaseAsTheDialogDoes(std::string* error);

// False with the reason when the step cannot run (no file named, no project, no model-name
// file, the project's mold base not found, a file the load refuses); otherwise the build ran
// and its result was printed, whatever its outcome.
bool RunMoldBaseBuildStep(const std::vector<std::string>& words, const std::function<void(const std::string&)>& print,
                          std::string* error);

// The lines that show a build's result: the outcome and the mode, how many models were
// retrieved and renamed, the models saved, what failed, the plate stack as built (each
// plate's thickness and its place along Z as the model holds it) and where it differs from
// the record, and what the build did to the optional plates (added, kept, removed, not found).
std::vector<std::string> DescribeBuildResult(const MoldBaseBuildResult& result);

// The development step "moldbase-stack FILE": the picture of the plate stack the session's
// last build left (stack_picture.h), written to FILE. False with the reason when no mold
// base was built in the session or the file cannot be written.
bool RunStackPictureStep(const std::vector<std::string>& words, const std::function<void(const std::string&)>& print,
                         std::string* error);
