/*
 * Expands the one field list into a table of member pointers, so that a record value can be
 * reached by line or by parameter name as well as by its C++ member. The same list is expanded
 * twice more at compile time to prove that row i holds line i + 1, and that proof is what lets a
 * lookup by line index the table instead of searching it.
 */
#include "moldbase/record/moldbase_record.h"

#include <cstring>

#include "mfc/exceptions.h"

MoldBaseRecordType MoldBaseRecord;

namespace {

const MoldBaseFieldInfo kFields[kMoldBaseFieldCount] = {
#define MOLDBASE_RECORD_ROW(line, name, description) {line, #name, description, &MoldBaseRecordType::name},
    MOLDBASE_RECORD_FIELDS(MOLDBASE_RECORD_ROW)
#undef MOLDBASE_RECORD_ROW
};

// The list must give every line once, in order: a row left out or moved would shift every
// later field in both transfers.
constexpr int CountRows() {
  int n = 0;
#define MOLDBASE_RECORD_COUNT(line, name, description) ++n;
  MOLDBASE_RECORD_FIELDS(MOLDBASE_RECORD_COUNT)
#undef MOLDBASE_RECORD_COUNT
  return n;
}
static_assert(CountRows() == kMoldBaseFieldCount, "the field list must hold 335 lines");

constexpr bool LinesInOrder() {
  int expected = 1;
  bool ok = true;
// expected advances only while ok holds, because && stops early; after the first mismatch the
// result stays false.
#define MOLDBASE_RECORD_CHECK(line, name, description) ok = ok && (line == expected++);
  MOLDBASE_RECORD_FIELDS(MOLDBASE_RECORD_CHECK)
#undef MOLDBASE_RECORD_CHECK
  return ok;
}
static_assert(LinesInOrder(), "the field list must run from line 1 to 335 without a gap");

}  // namespace

const MoldBaseFieldInfo& MoldBaseField(int line) {
  if (line < 1 || line > kMoldBaseFieldCount) AfxThrowInvalidArgException();
  return kFields[line - 1];
}

int FindMoldBaseField(const char* name) {
  // strcmp must not get a null pointer, so a null name counts as unknown.
  if (!name) return 0;
  for (const MoldBaseFieldInfo& field : kFields)
    if (std::strcmp(field.name, name) == 0) return field.line;
  return 0;
}

const char* MoldBaseFieldSeparator(int line) { return line == 167 || line == 312 ? " " : "  "; }

CString& MoldBaseRecordType::Field(int line) { return this->*MoldBaseField(line).member; }

const CString& MoldBaseRecordType::Field(int line) const { return this->*MoldBaseField(line).member; }

void MoldBaseRecordType::Clear() {
  for (const MoldBaseFieldInfo& field : kFields) (this->*field.member).Empty();
}
