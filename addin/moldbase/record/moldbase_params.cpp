/*
 * Copies the record's fields to and from parameters on three features of the assembly. Each public
 * function passes one fixed run to WriteRun or ReadRun, which finds the feature and walks the
 * run's line numbers, using the same number for the parameter's name and for the record's value.
 * The runs do not depend on one another, so a whole transfer takes three calls, in any order.
 */
#include "moldbase/record/moldbase_params.h"

#include "common/parameters.h"
#include "moldbase/record/moldbase_record.h"

namespace {

// Both ends are included: the run 115 to 236 holds 236 - 115 + 1 = 122 fields.
struct Run {
  int feature;
  int first;
  int last;
};

// The runs have to meet without gap or overlap and end at the field list's last number: 114 + 122
// + 99 = 335 fields. A field outside them is neither written nor read.
constexpr Run kMain{kMoldBaseParamsMainFeatureId, 1, 114};
constexpr Run kScrews{kMoldBaseParamsScrewsFeatureId, 115, 236};
constexpr Run kAccessories{kMoldBaseParamsAccessoriesFeatureId, 237, 335};

int WriteRun(ProMdl assembly, const Run& run) {
  ProModelitem item;
  if (ProModelitemInit(assembly, run.feature, PRO_FEATURE, &item) != PRO_TK_NO_ERROR) return PRO_TK_E_NOT_FOUND;
  int first = PRO_TK_NO_ERROR;
  for (int line = run.first; line <= run.last; ++line) {
    ProError status = SetParamValue(MoldBaseField(line).name, MoldBaseRecord.Field(line), &item);
    if (first == PRO_TK_NO_ERROR) first = status;
  }
  return first;
}

int ReadRun(ProMdl assembly, const Run& run) {
  ProModelitem item;
  if (ProModelitemInit(assembly, run.feature, PRO_FEATURE, &item) != PRO_TK_NO_ERROR) return PRO_TK_E_NOT_FOUND;
  // Overwrites the record in place, so unsaved values in the run's fields are lost.
  for (int line = run.first; line <= run.last; ++line)
    MoldBaseRecord.Field(line) = GetParamValue(MoldBaseField(line).name, &item);
  return PRO_TK_NO_ERROR;
}

}  // namespace

int WriteMoldBaseParamsMain(ProMdl assembly) { return WriteRun(assembly, kMain); }
int WriteMoldBaseParamsScrews(ProMdl assembly) { return WriteRun(assembly, kScrews); }
int WriteMoldBaseParamsAccessories(ProMdl assembly) { return WriteRun(assembly, kAccessories); }
int ReadMoldBaseParamsMain(ProMdl assembly) { return ReadRun(assembly, kMain); }
int ReadMoldBaseParamsScrews(ProMdl assembly) { return ReadRun(assembly, kScrews); }
int ReadMoldBaseParamsAccessories(ProMdl assembly) { return ReadRun(assembly, kAccessories); }
