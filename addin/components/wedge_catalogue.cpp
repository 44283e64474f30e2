/*
 * Turns a wedge's catalogue text into numbered dimension rows, and a wedge choice into model and
 * template names. ReadWedgeData splits the size file into numbered lines, while the screw and
 * washer readers pick a few values from their own data rows. WedgePartRows combines all three by
 * index, so the order in which the readers store values is a contract with it. MoldBaseView stands
 * apart: it holds text parameters of the injector model, looked up by name.
 */
#include "components/wedge_catalogue.h"

#include <cstdlib>

#include "common/catalogue_text.h"
#include "common/project_settings.h"
#include "common/screw_data.h"
#include "moldbase/record/injector_model_params.h"
#include "win32/file_system.h"

// Lines count from 1, as in the file. Any other number gives a shared empty string, static because
// the function returns a reference.
const CString& WedgeData::Line(int n) const {
  static const CString kEmpty;
  return n >= 1 && n <= kWedgeDataLines ? line[n] : kEmpty;
}

// Text that is not a number, a blank line included, reads as 0.
double WedgeData::Value(int n) const { return std::atof(Line(n)); }

CString WedgeDataFile(const CString& section, const CString& length_file) {
  return AddInRootFolder + "component_info\\wedge\\" + section + "\\" + length_file + ".txt";
}

bool ParseWedgeData(const CString& text, WedgeData* data) {
  // Empty text is refused before any line is written, so the caller's data stays as it was.
  if (text.IsEmpty()) return false;
  for (int n = 1; n <= kWedgeDataLines; ++n) data->line[n] = GetItem(text, n, 1);
  return true;
}

bool ReadWedgeData(const CString& section, const CString& length_file, WedgeData* data) {
  // Both names become parts of a path, so each is checked before the file name is built.
  if (!win32::IsSafePathComponent(section.str()) || !win32::IsSafePathComponent(length_file.str())) return false;
  return ParseWedgeData(ReadFileAll(WedgeDataFile(section, length_file)), data);
}

bool ReadWedgeScrewValues(const CString& size, CString values[5]) {
  CStringArray row;  // lines 2 to 9 at 0 to 7
  if (ReadScrewDataRow(size, row, 9) != PRO_TK_NO_ERROR || row.GetSize() < 8) return false;
  const int lines[] = {3, 4, 5, 6, 9};
  for (int i = 0; i < 5; ++i) values[i] = row[lines[i] - 2];
  return true;
}

bool ReadWedgeWasherValues(const CString& size, CString values[4]) {
  CStringArray row;  // lines 2 to 6 at 0 to 4
  if (ReadSpringWasherDataRow(size, row) != PRO_TK_NO_ERROR || row.GetSize() < 5) return false;
  for (int i = 0; i < 4; ++i) values[i] = row[i + 1];
  return true;
}

// A name's place here is also its index in values_, and Read takes the last two from a different
// source. New layout names therefore belong before EJPLATE.
const std::vector<const char*>& MoldBaseView::Names() {
  static const std::vector<const char*> kNames = {
      "MBTYPE",  "MBWIDTH", "MBLENGTH", "SBLAYOUT", "DIA_GPIN", "GPX1",     "GPY1",     "GPX2",   "GPY2",
      "GPX3",    "GPY3",    "GPX4",     "GPY4",     "DIA_RP",   "RPX1",     "RPY1",     "RPX2",   "RPY2",
      "RPX3",    "RPY3",    "RPX4",     "RPY4",     "QTY_RP",   "DIA_RP2",  "RPX5",     "RPY5",   "RPX6",
      "RPY6",    "DIA_SUPPORTPIN", "SPINX1", "SPINY1", "SPINX2", "SPINY2", "SPINX3", "SPINY3", "SPINX4",
      "SPINY4",  "POCKETX1", "POCKETX2", "POCKETY1", "POCKETY2", "EJPLATE", "SPACEBLOCK"};
  return kNames;
}

namespace {
// Compares the text of the names, not their pointers, and gives -1 for an unknown name.
int IndexOf(const char* name) {
  const auto& names = MoldBaseView::Names();
  for (size_t i = 0; i < names.size(); ++i)
    if (CString(names[i]) == name) return static_cast<int>(i);
  return -1;
}
}  // namespace

void MoldBaseView::Clear() {
  for (CString& v : values_) v.Empty();
}

bool MoldBaseView::Read() {
  // Clearing first means a failed retrieval leaves empty values, not those of an earlier model; it
  // also drops whatever Set stored.
  Clear();
  ProMdl injector = nullptr;
  if (RetrieveInjectorModel(&injector) != PRO_TK_NO_ERROR) return false;
  const auto& names = Names();
  const size_t stack_first = names.size() - 2;  // EJPLATE and SPACEBLOCK live on feature 7
  for (size_t i = 0; i < names.size(); ++i)
    values_[i] = i < stack_first ? ReadInjectorLayoutParam(injector, names[i]) : ReadInjectorStackParam(injector, names[i]);
  return true;
}

// An unknown name gives an empty string, the same answer as a parameter without a value.
CString MoldBaseView::Get(const char* name) const {
  const int i = IndexOf(name);
  return i >= 0 ? values_[static_cast<size_t>(i)] : CString();
}

void MoldBaseView::Set(const char* name, const CString& value) {
  const int i = IndexOf(name);
  if (i >= 0) values_[static_cast<size_t>(i)] = value;
}

// With prefix "A", word "wedge", section "20" and length "50" this gives "A_wedge20x50", or
// "A_wedge_w20x50" with washers.
CString WedgeModelName(const WedgeChoice& c) {
  return c.prefix + "_" + c.model_word + (c.washers ? "_w" : "") + c.section + "x" + c.length;
}

CString WedgeWasherName(const CString& prefix, const CString& size) { return prefix + "_spring_washer" + size; }

// Washers, cavity and horizontal together give "wedge_wcv_x"; none of them gives "wedge_cr_y".
CString WedgePocketTemplate(const WedgeChoice& c) {
  return CString("wedge_") + (c.washers ? "w" : "") + (c.cavity ? "cv" : "cr") + "_" + (c.horizontal ? "x" : "y");
}

const char* WedgeAssemblyName(bool washers) { return washers ? "wedge_w" : "wedge"; }

PositionRows WedgePartRows(const WedgeData& d, const CString& length, const CString screw[5], const CString washer[4],
                           bool washers) {
  const bool chamfered = d.Line(4) == "YES";
  // The washer adds to the head: 8 and 2 give 10. Without washers the washer array is not read, so
  // it may be blank.
  const double screw_head = std::atof(screw[4]) + (washers ? std::atof(washer[2]) : 0.0);
  return {{0, chamfered ? 0.0 : 0.1},
          {21, chamfered ? d.Value(5) : d.Value(5) - 1},
          {1, d.Value(14) / 10},
          {3, std::atof(length)},
          {4, d.Value(1)},
          {5, d.Value(2)},
          {8, d.Value(9)},
          {9, d.Value(10)},
          {10, d.Value(12)},
          {11, d.Value(11)},
          {12, screw_head},
          {14, d.Value(8)},
          {15, d.Value(5)},
          {16, d.Value(5)},
          {25, d.Value(15)},
          {26, d.Value(17)},
          {27, d.Value(19)},
          {28, d.Value(20)},
          {30, d.Value(18)},
          {31, d.Value(17)},
          {33, d.Value(16)},
          {34, d.Value(17)},
          {35, d.Value(19)},
          {36, d.Value(20)},
          {38, d.Value(18)},
          {39, d.Value(17)}};
}

PositionRows WedgeWasherRows(const CString& size, const CString washer[4]) {
  return {{1, std::atof(size)},
          {2, std::atof(washer[0])},
          {3, std::atof(washer[1])},
          {4, std::atof(washer[2])},
          {5, std::atof(washer[3])}};
}

std::pair<CString, CString> WedgeStoreAndDrawing(const WedgeData& d) {
  return d.Line(21) == "YES" ? std::make_pair(CString("v"), CString("no")) : std::make_pair(CString(" "), CString("2"));
}
