/*
 * Locates and reads a bushing's catalogue file, and converts between model dimensions and dialog
 * texts. SprueBushingFieldText and SprueBushingModelValue undo each other's scaling, so a change
 * to one needs its counterpart in the other.
 */
#include "components/sprue_bushing_spec.h"

#include "common/catalogue_text.h"
#include "common/parameters.h"
#include "common/project_settings.h"
#include "components/sprue_symbols.h"
#include "moldbase/record/record_numbers.h"
#include "win32/file_system.h"

namespace {

namespace s = sprue_templates::sprue_bushing;

CString Formatted(const char* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

bool Safe(const CString& name) { return win32::IsSafePathComponent(name.str()); }

}  // namespace

CString SprueBushingSpecFile(const CString& supplier, const CString& type_text, const CString& diameter) {
  const CString file = diameter + ".txt";
  // The diameter is tested by itself because the added ".txt" would hide that it is empty.
  if (!Safe(supplier) || !Safe(type_text) || diameter.IsEmpty() || !Safe(file)) return CString();
  return AddInRootFolder + "component_info\\sprue_bushing\\" + supplier + "\\" + type_text + "\\" + file;
}

bool ReadSprueBushingSpec(const CString& path, SprueBushingSpec* spec) {
  const CString text = path.IsEmpty() ? CString() : ReadFileAll(path);
  if (text.IsEmpty()) return false;
  spec->type = GetItem(text, 1, 1);
  spec->tenth_d0 = GetItem(text, 2, 1);
  spec->pin = GetItem(text, 3, 1) == "0" ? "YES" : "NO";
  CString* lines[] = {&spec->d, &spec->big_d, &spec->h, &spec->big_d1, &spec->h1,
                      &spec->p, &spec->n,     &spec->m, &spec->r};
  for (int line = 4; line <= 12; ++line) *lines[line - 4] = GetItem(text, line, 1);
  return true;
}

const char* const kSprueBushingSymbols[19] = {s::kTypeCode, s::kNoPin, s::kBeta,  s::kD,     s::kBigD,
                                              s::kL,        s::kH,     s::kT,     s::kSR,    s::kE,
                                              s::kD1,       s::kHalfA, s::kBigD1, s::kH1,    s::kHalfP,
                                              s::kM,        s::kN,     s::kF,     s::kR};

CString SprueBushingFieldText(const CString& symbol, double value) {
  if (symbol == s::kTypeCode.symbol) return Formatted("%0.0f", value * 10);
  // The limit lies midway between the 0.0 and 0.1 that SprueBushingModelValue writes, so small
  // rounding does not flip the switch.
  if (symbol == s::kNoPin.symbol) return value <= 0.05 ? "YES" : "NO";
  // The model holds half the shown size: 15 shows as 30 and is written back as 15.
  if (symbol == s::kHalfA.symbol || symbol == s::kHalfP.symbol) return FormatNumber(value * 2, 2);
  if (symbol == s::kM.symbol || symbol == s::kN.symbol) return Formatted("%0.0f", value);
  return FormatNumber(value, 2);
}

double SprueBushingModelValue(const CString& symbol, const CString& field) {
  // Handled before the number conversion, since this field holds YES or NO.
  if (symbol == s::kNoPin.symbol) return field == "YES" ? 0.0 : 0.1;
  const double value = RecordNumber(field);
  if (symbol == s::kTypeCode.symbol) return value / 10;
  if (symbol == s::kHalfA.symbol || symbol == s::kHalfP.symbol) return value * 0.5;
  return value;
}

CString SprueBushingScrewLength(const CString& m, const CString& h) {
  // For M 6 and H 20 this is 3.9 + 20 - 1 = 22.9, giving "23".
  return Formatted("%0.0f", 0.65 * RecordNumber(m) + RecordNumber(h) - 1);
}
