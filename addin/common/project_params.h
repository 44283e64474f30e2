// The persistent copy of the project settings: the string parameters PROJECT, PARTPREFIX,
// DESIGNER and CUSTOMER of feature 7 of a model. The mold-base assembly carries all four;
// every other model the system creates carries PARTPREFIX alone. These functions never
// create a parameter: one that feature 7 lacks is skipped when writing and read as "".
// Values go through SetParamValue, so a value with a forbidden symbol is refused with its
// message box and the following parameters are still written.
#pragma once

#include "mfc/cstring.h"
#include "toolkit/toolkit.h"

// The feature whose parameters hold the project settings.
constexpr int kProjectParamsFeatureId = 7;

// Writes ProjectName, the part prefix (NewPartPrefix when useNewPrefix, else PartPrefix),
// Designer and Customer. Returns PRO_TK_E_NOT_FOUND and writes nothing when the model has
// no feature 7; otherwise 0 when all four were written, else the first refusal (a missing
// parameter, a forbidden symbol ...), the others being written all the same.
int WriteProjectParams(ProMdl model, bool useNewPrefix);
// Reads the four values into the project settings, each overwritten ("" for a missing
// parameter, so a missing CUSTOMER empties Customer). A part prefix other than the one held
// is a switch to another project's models: the new prefix typed for the project held
// (NewPartPrefix) is dropped. PRO_TK_E_NOT_FOUND and nothing changed when the model has no
// feature 7; 0 otherwise.
int ReadProjectParams(ProMdl model);
// As WriteProjectParams, PARTPREFIX alone.
int WritePartPrefix(ProMdl model, bool useNewPrefix);
// PartPrefix takes PARTPREFIX of the model ("" when it is missing or one blank); another
// project's prefix drops NewPartPrefix, as above.
// PRO_TK_E_NOT_FOUND and nothing changed when the model has no feature 7; 0 otherwise.
int ReadPartPrefix(ProMdl model);

// The part prefix a command works with: the one the project settings hold, else the
// PARTPREFIX of the model given when it is an assembly (commands pass the current model). False,
// with "没能找到零件或组件的前缀名" in the message area, when there is none.
bool KnowPartPrefix(ProMdl model);

// Retrieves the project's mold-base assembly, prefix + "_moldbase.asm": the model that
// carries all four values.
ProError RetrieveMoldBaseAssembly(const CString& prefix, ProMdl* model);
