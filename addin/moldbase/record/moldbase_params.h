// The mold-base parameter set: the copy of the mold-base record that lives in the design
// itself, as parameters of features of the mold-base assembly (the part prefix followed by
// "_moldbase.asm", role DESCRIPTION "MoldBase"). Parameter N carries field N under the
// field's name, in the data file's order, split into three runs:
//
//   run 1  lines   1-114  MBTYPE .. CRSCREWLY10        feature 1
//   run 2  lines 115-236  CRSCREWRX1 .. EPSCREWY20     feature 3
//   run 3  lines 237-335  DIA_EYEBOLT1 .. HRGPY4       feature 5
//
// (the project settings travel beside them on feature 7, common/project_params.h).
//
// The parameters and their types come with the assembly template; these functions never
// create, delete or retype one. The template's are string parameters, which keep every
// text exactly (a real parameter would read back as "%0.2f" and break the catalogue file
// names built from a diameter). Values go through SetParamValue and GetParamValue: a value
// with a forbidden symbol is refused with that function's message box and the others are
// still written; a parameter the feature lacks is skipped on writing and read as "".
#pragma once

#include "toolkit/toolkit.h"

// The features of the three runs.
constexpr int kMoldBaseParamsMainFeatureId = 1;
constexpr int kMoldBaseParamsScrewsFeatureId = 3;
constexpr int kMoldBaseParamsAccessoriesFeatureId = 5;

// The writers return PRO_TK_E_NOT_FOUND and write nothing when the assembly has no feature
// of that id; otherwise 0 when every parameter of the run was written, else the first
// refusal (a missing parameter, a forbidden symbol, a text too long for a string
// parameter), the other parameters being written all the same.
int WriteMoldBaseParamsMain(ProMdl assembly);
int WriteMoldBaseParamsScrews(ProMdl assembly);
int WriteMoldBaseParamsAccessories(ProMdl assembly);

// The readers return PRO_TK_E_NOT_FOUND and change nothing when the assembly has no
// feature of that id; otherwise every field of the run takes its parameter's text ("" for a
// missing parameter) and the result is 0.
int ReadMoldBaseParamsMain(ProMdl assembly);
int ReadMoldBaseParamsScrews(ProMdl assembly);
int ReadMoldBaseParamsAccessories(ProMdl assembly);
