/*
 * Copies mold-base record fields and project settings, as text, into parameters of two features of
 * one part, and reads such parameters back. Two tables pair each parameter name with its source;
 * WriteRows walks a table in order, and the count and name functions expose the same tables to
 * callers. The writers take whatever the globals MoldBaseRecord and ProjectSettings hold at the
 * call, so both must be filled first. The readers start from the part and a feature id;
 * ReadMoldBaseGateType and ReadInjectorValues also retrieve the part themselves.
 */
#include "moldbase/record/injector_model_params.h"

#include "common/parameters.h"
#include "common/project_settings.h"
#include "common/wide_text.h"
#include "moldbase/record/catalogue_paths.h"
#include "moldbase/record/moldbase_record.h"

namespace {

// A parameter and where its text comes from: a record field or a project setting.
struct Row {
  const char* name;
  // Exactly one of the two member pointers is set in a row. SourceOf tests this one first and
  // follows the other without a check, so a row with both null would be undefined behaviour.
  CString MoldBaseRecordType::*field;
  CString ProjectSettingsRecord::*setting;
};

using M = MoldBaseRecordType;
using P = ProjectSettingsRecord;

// Takes the parameter name from the member itself: FIELD(H_SB) becomes {"H_SB", &M::H_SB,
// nullptr}, so the two cannot drift apart. A row whose parameter is named differently, such as
// RP_DIA, has to be written out.
#define FIELD(name) {#name, &M::name, nullptr}

const Row kStack[] = {
    FIELD(EJPLATE),      FIELD(SPACEBLOCK),   FIELD(SUPPORT_PLT),  FIELD(THICKNESS_SB),
    FIELD(THICKNESS_ERP), FIELD(H_SB),        FIELD(H_EP),         FIELD(H_BP),
    FIELD(THICKNESS_EP), FIELD(THICKNESS_BP), FIELD(POCKETDPB),    {"RP_DIA", &M::DIA_RP, nullptr},
    FIELD(CLEARANCE_EP), {"CUSTOMER", nullptr, &P::Customer},
};

const Row kLayout[] = {
    FIELD(MBTYPE),   FIELD(MBWIDTH), FIELD(MBLENGTH), FIELD(SBLAYOUT),
    {"PROJECT", nullptr, &P::ProjectName}, {"DESIGNER", nullptr, &P::Designer},
    FIELD(DIA_GPIN), FIELD(GPX1),    FIELD(GPY1),     FIELD(GPX2),     FIELD(GPY2),   FIELD(GPX3), FIELD(GPY3),
    FIELD(GPX4),     FIELD(GPY4),    FIELD(DIA_RP),   FIELD(RPX1),     FIELD(RPY1),   FIELD(RPX2), FIELD(RPY2),
    FIELD(RPX3),     FIELD(RPY3),    FIELD(RPX4),     FIELD(RPY4),     FIELD(QTY_RP), FIELD(DIA_RP2),
    FIELD(RPX5),     FIELD(RPY5),    FIELD(RPX6),     FIELD(RPY6),     FIELD(DIA_SUPPORTPIN),
    FIELD(SPINX1),   FIELD(SPINY1),  FIELD(SPINX2),   FIELD(SPINY2),   FIELD(SPINX3), FIELD(SPINY3),
    FIELD(SPINX4),   FIELD(SPINY4),  FIELD(POCKETX1), FIELD(POCKETX2), FIELD(POCKETY1), FIELD(POCKETY2),
};

#undef FIELD

static_assert(sizeof kStack / sizeof kStack[0] == 14, "14 stack parameters");
static_assert(sizeof kLayout / sizeof kLayout[0] == 43, "43 layout parameters");

// Returns a reference into the global record or settings, so a row yields the value current at the
// moment of writing.
const CString& SourceOf(const Row& row) {
  return row.field ? MoldBaseRecord.*row.field : ProjectSettings.*row.setting;
}

template <size_t N>
int WriteRows(ProMdl part, int feature, const Row (&rows)[N]) {
  ProModelitem item;
  if (ProModelitemInit(part, feature, PRO_FEATURE, &item) != PRO_TK_NO_ERROR) return PRO_TK_E_NOT_FOUND;
  int first = PRO_TK_NO_ERROR;
  for (const Row& row : rows) {
    // A refused row does not stop the loop. With statuses 0, -4, 0, -9 all four rows are tried and
    // -4 is returned, because later failures no longer replace the first.
    ProError status = SetParamValue(row.name, SourceOf(row), &item);
    if (first == PRO_TK_NO_ERROR) first = status;
  }
  return first;
}

template <size_t N>
const char* NameAt(const Row (&rows)[N], int index) {
  // For kStack, index 13 gives "CUSTOMER", while 14 and -1 give nullptr.
  return index >= 0 && static_cast<size_t>(index) < N ? rows[index].name : nullptr;
}

}  // namespace

int InjectorStackParamCount() { return static_cast<int>(sizeof kStack / sizeof kStack[0]); }
const char* InjectorStackParamName(int index) { return NameAt(kStack, index); }
int InjectorLayoutParamCount() { return static_cast<int>(sizeof kLayout / sizeof kLayout[0]); }
const char* InjectorLayoutParamName(int index) { return NameAt(kLayout, index); }

int WriteInjectorModelStackParams(ProMdl part) { return WriteRows(part, kInjectorStackFeatureId, kStack); }

int WriteInjectorModelLayoutParams(ProMdl part) { return WriteRows(part, kInjectorLayoutFeatureId, kLayout); }

ProError RetrieveInjectorModel(ProMdl* part) {
  // The prefix comes from the project settings; it must not make the name a path.
  const CString file = ProjectSettings.PartPrefix + "_injector_machine.prt";
  if (!IsSafeName(file)) return PRO_TK_E_NOT_FOUND;
  // The wide string needs a name of its own: the pointer from c_str() must stay valid until the
  // retrieval returns.
  const std::wstring name = ToWide(file.str());
  return ProMdlRetrieve(name.c_str(), PRO_MDL_PART, part);
}

namespace {
CString ReadInjectorParam(ProMdl part, int feature, const char* name) {
  ProModelitem item;
  // A missing feature gives the same empty text as a missing parameter, so callers cannot tell the
  // two apart.
  if (ProModelitemInit(part, feature, PRO_FEATURE, &item) != PRO_TK_NO_ERROR) return CString();
  return GetParamValue(name, &item);
}
}  // namespace

CString ReadInjectorStackParam(ProMdl part, const char* name) {
  return ReadInjectorParam(part, kInjectorStackFeatureId, name);
}

CString ReadInjectorLayoutParam(ProMdl part, const char* name) {
  return ReadInjectorParam(part, kInjectorLayoutFeatureId, name);
}

CString ReadMoldBaseGateType() {
  ProMdl part = nullptr;
  if (RetrieveInjectorModel(&part) != PRO_TK_NO_ERROR) return CString();
  return ReadInjectorLayoutParam(part, "MBTYPE");
}

bool ReadInjectorValues(const std::vector<std::pair<const char*, CString*>>& rows) {
  ProMdl injector = nullptr;
  ProModelitem feature;
  // The order matters: the feature lookup needs the part that the retrieval delivers, and || skips
  // it when the retrieval fails.
  if (RetrieveInjectorModel(&injector) != PRO_TK_NO_ERROR ||
      ProModelitemInit(injector, kInjectorStackFeatureId, PRO_FEATURE, &feature) != PRO_TK_NO_ERROR)
    return false;
  // From here the caller's defaults are gone: each target is overwritten, with "" for a missing
  // parameter. The target pointers must not be null.
  for (const auto& row : rows) *row.second = GetParamValue(row.first, &feature);
  return true;
}
