/*
 * Maps record field names put together at run time onto record members, and chooses the table
 * function for a plate kind. The plate tables call the helpers in the namespace for their numbered
 * positions and screws. The two functions outside it are the callers' way in: one works out a
 * plate's table, the other searches a finished one.
 */
#include "moldbase/builder/plate_rows.h"

#include <unordered_map>

#include "moldbase/builder/plate_rows_builder.h"

namespace plate_rows {

// The name map is built on the first call and kept. An unknown name reads as 0, just like an empty
// field, so a misspelled prefix gives no sign of itself.
double Field(const MoldBaseRecordType& r, const std::string& name) {
  static const std::unordered_map<std::string, CString MoldBaseRecordType::*> members = [] {
    std::unordered_map<std::string, CString MoldBaseRecordType::*> m;
    for (int line = 1; line <= kMoldBaseFieldCount; ++line) m[MoldBaseField(line).name] = MoldBaseField(line).member;
    return m;
  }();
  const auto it = members.find(name);
  return it == members.end() ? 0.0 : N(r.*(it->second));
}

std::vector<double> Positions(const MoldBaseRecordType& r, const char* xPrefix, const char* yPrefix, int count) {
  std::vector<double> values;
  for (int n = 1; n <= count; ++n) {
    values.push_back(Field(r, xPrefix + std::to_string(n)));
    values.push_back(Field(r, yPrefix + std::to_string(n)));
  }
  return values;
}

// Gives 20 entries. The second pair runs L2, R2, against R before L everywhere else, so an index
// into the symbol runs must come from this list.
std::vector<CoreScrew> CoreScrewOrder() {
  std::vector<CoreScrew> order = {{true, 1}, {false, 1}, {false, 2}, {true, 2}};
  for (int n = 3; n <= 10; ++n) {
    order.push_back({true, n});
    order.push_back({false, n});
  }
  return order;
}

double CoreScrewX(const MoldBaseRecordType& r, const CoreScrew& s) {
  return Field(r, (s.right ? "CRSCREWRX" : "CRSCREWLX") + std::to_string(s.number));
}

double CoreScrewY(const MoldBaseRecordType& r, const CoreScrew& s, double halfLayoutSpan) {
  return halfLayoutSpan - Field(r, (s.right ? "CRSCREWRY" : "CRSCREWLY") + std::to_string(s.number));
}

CString Number(int n) {
  CString text;
  text.Format("%d", n);
  return text;
}

}  // namespace plate_rows

// The search goes on after a match so that a later row overrides an earlier one; *value stays
// untouched when nothing matches.
bool RowValue(const DimensionTable& rows, const std::string& symbol, double* value) {
  bool found = false;
  for (const DimensionRow& row : rows)
    if (row.set && row.symbol == symbol) {
      *value = row.value;
      found = true;
    }
  return found;
}

PlateTable PlateTableOf(PlateKind kind, const PlateInputs& in) {
  using namespace plate_rows;
  switch (kind) {
    case PlateKind::APlate: return APlate(in);
    case PlateKind::TopClampPlate: return TopClampPlate(in);
    case PlateKind::RunnerStripperPlate:
    case PlateKind::HotRunnerStripperPlate: return RunnerStripperPlate(in);
    case PlateKind::CushionPlate: return CushionPlate(in);
    case PlateKind::HotRunnerPlate: return HotRunnerPlate(in);
    case PlateKind::BPlate: return BPlate(in);
    case PlateKind::EjectorRetainerPlate: return EjectorRetainerPlate(in);
    case PlateKind::EjectorPlate: return EjectorPlate(in);
    case PlateKind::BottomClampPlate: return BottomClampPlate(in);
    case PlateKind::SupportPlate: return SupportPlate(in);
    case PlateKind::StripperPlate: return StripperPlate(in);
    case PlateKind::RightSpaceBlock: return SpaceBlock(in, true);
    case PlateKind::LeftSpaceBlock: return SpaceBlock(in, false);
    case PlateKind::PalletPlate: return PalletPlate(in);
  }
  return {};
}
