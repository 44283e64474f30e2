/*
 * Works out which value goes to which dimension position and parameter of the interlock models,
 * without touching a model itself. InterlockModelTables picks one function by the type in the
 * input; it fills rows for the moving part, the fixed part and the assembly from the size record,
 * read as r(k), and for some types the screw record, read as s(n). The rest forms the screw's
 * rows, the taper pin's lengths and the model names, which CheckInterlockNames tests under the
 * same type they were made for.
 */
#include "components/interlock_models.h"

#include <algorithm>
#include <cstdlib>

#include "common/model_naming.h"

// Values are numbered from 1, so n = 1 reads index 0. A number out of range gives 0, as does text
// that is not numeric.
double InterlockScrewData::Value(int n) const { return n >= 1 && n <= 7 ? std::atof(values[n - 1]) : 0.0; }

int ModelRows::Positions() const {
  // Starting at -1 makes an empty table give 0. Rows may stand in any order: positions 1 and 7
  // give 8, since positions count from 0.
  int highest = -1;
  for (const auto& row : dims) highest = std::max(highest, row.first);
  return highest + 1;
}

namespace {

CString Formatted(const char* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

bool HascoOrLkm(const CString& supplier) { return supplier == "HASCO" || supplier == "LKM"; }

// Leaves the fixed table empty, in step with MakeInterlockNames, which forms no moving or fixed
// name for this type.
InterlockTables TaperedLock(const InterlockSize& z, const InterlockInput& in) {
  auto r = [&z](int k) { return z.Value(k); };
  auto s = [&in](int n) { return in.screws.Value(n); };
  InterlockTables t;
  t.moving.dims = {{0, r(1)}, {1, r(4)}, {2, r(3)}, {3, r(5)}, {4, r(2)}, {6, r(9)},
                   {7, s(5)}, {8, s(6)}, {9, s(7)}, {12, r(8)}};
  t.assembly.dims = {{1, r(10)}, {7, r(10)}};
  return t;
}

InterlockTables TaperBlock(const InterlockSize& z, const InterlockInput& in) {
  auto r = [&z](int k) { return z.Value(k); };
  InterlockTables t;
  // Positions 12 and 15 take half the difference of two widths, the margin left on each side when
  // the smaller is centred: r(1) = 40 and r(17) = 20 give 10.
  t.moving.dims = {{0, r(0)},   {1, r(2)},   {2, r(15)},  {3, r(16)}, {6, r(1)},
                   {11, r(11)}, {12, (r(1) - r(17)) * 0.5}, {14, r(6)}, {15, (r(1) - r(4)) * 0.5},
                   {16, r(12)}, {17, r(13)}, {18, r(14)},   {21, r(10)}};
  t.moving.params = {{"ORD_NUMBER", in.size}, {"SUPPLIER", in.supplier}};
  // The fixed part numbers its dimensions differently, so rows cannot be copied across by
  // position: r(11) is at 11 in the moving part and at 10 here. Position 3 takes 1 more than the
  // moving part's r(16), and position 19 takes 0.35 for r(0) below 28 and 0.5 from 28 on.
  t.fixed.dims = {{0, r(0)},   {1, r(3)},   {2, r(15)},  {3, r(16) + 1}, {5, r(1)},
                  {10, r(11)}, {11, (r(1) - r(17)) * 0.5}, {13, r(6)}, {14, (r(1) - r(4)) * 0.5},
                  {15, r(12)}, {16, r(13)}, {17, r(14)},  {18, r(10)},    {19, r(0) < 28 ? 0.35 : 0.5}};
  t.assembly.dims = {{0, r(10) / 10}};
  return t;
}

InterlockTables SideLock(const InterlockSize& z, const InterlockInput& in) {
  auto r = [&z](int k) { return z.Value(k); };
  // Exactly 55 already takes 1.0. The same value goes into two positions of each part, so both
  // parts change together.
  const double clearance = r(0) < 55 ? 0.5 : 1.0;
  InterlockTables t;
  // Position 2 is a running sum: r(3) = 20 and r(4) = 10 give 30.
  t.moving.dims = {{0, r(0)}, {1, r(3)},  {2, r(3) + r(4)}, {3, r(1)},   {5, r(5)},   {6, r(7)}, {7, r(11)},
                   {8, r(8)}, {9, r(12)}, {10, r(13)},      {11, r(6)},  {12, clearance}, {13, clearance}};
  t.moving.params = {{"ORD_NUMBER", in.size}, {"SUPPLIER", in.supplier}};
  t.fixed.dims = {{0, r(5)}, {1, r(2)},  {2, r(0)},   {3, r(4)},  {4, r(1)},  {5, r(6)},    {7, r(7)},
                  {8, r(11)}, {9, r(8)}, {10, r(12)}, {11, r(13)}, {6, clearance}, {12, clearance}};
  t.assembly.dims = {{0, r(6)}};
  return t;
}

InterlockTables TopLock(const InterlockSize& z, const InterlockInput& in) {
  auto r = [&z](int k) { return z.Value(k); };
  auto s = [&in](int n) { return in.screws.Value(n); };
  const double chamfer = z.chamfer ? 0.1 : 0.0;
  InterlockTables t;
  t.moving.dims = {{0, chamfer}, {1, r(1)},  {2, r(0)},  {3, r(3)},  {4, r(4)},      {5, r(5)},  {8, r(9)},
                   {9, r(8) * 0.5}, {10, s(5)}, {11, s(6)}, {12, s(7)}, {21, r(7) + 1}, {23, r(7)}};
  t.moving.params = {{"ORD_NUMBER", in.size}, {"SUPPLIER", in.supplier}};
  // Mirrors the moving part: r(4) and r(5) change places, and position 3 takes r(2) instead of
  // r(3). The other rows are the same in both and have to be kept alike.
  t.fixed.dims = {{0, chamfer}, {1, r(1)},  {2, r(0)},  {3, r(2)},  {4, r(5)},      {5, r(4)},  {8, r(9)},
                  {9, r(8) * 0.5}, {10, s(5)}, {11, s(6)}, {12, s(7)}, {21, r(7) + 1}, {23, r(7)}};
  t.assembly.dims = {{0, r(7)}};
  return t;
}

InterlockTables TaperPin(const InterlockSize& z, const InterlockInput& in) {
  auto r = [&z](int k) { return z.Value(k); };
  auto s = [&in](int n) { return in.screws.Value(n); };
  const double d = std::atof(in.diameter);
  InterlockTables t;
  t.moving.dims = {{1, r(0)},     {2, r(1)}, {3, r(2)}, {4, r(3)},  {5, s(1)},
                   {6, r(7) + 3}, {8, r(4)}, {11, d},   {12, r(7)}, {13, d}};
  // Only a HASCO size has its underscores turned into slashes; other suppliers' sizes are passed
  // on as they stand.
  t.moving.params = {{"ORD_NUMBER", in.supplier == "HASCO" ? SlashedOrderNumber(in.size) : in.size},
                     {"SUPPLIER", in.supplier}};
  t.fixed.dims = {{1, r(0)}, {2, r(1)}, {3, r(2)}, {4, s(1)}, {5, d}, {6, r(8)}, {8, r(4)}, {10, d}};
  // Each distance is used twice, whole and less its depth: a moving distance of 50 with a depth of
  // 20 puts 50 at position 7 and 30 at position 4.
  t.assembly.dims = {{4, in.moving_distance - in.moving_depth}, {5, in.fixed_distance - in.fixed_depth},
                     {7, in.moving_distance},                   {8, s(5)},
                     {9, s(6)},                                 {11, in.fixed_distance}};
  return t;
}

InterlockTables OillessSideLock(const InterlockSize& z, const InterlockInput& in) {
  auto r = [&z](int k) { return z.Value(k); };
  auto s = [&in](int n) { return in.screws.Value(n); };
  const bool catalogue = HascoOrLkm(in.supplier);
  InterlockTables t;
  t.moving.dims = {{0, r(0)},  {1, r(2)},  {2, r(1)},  {4, r(3)},  {5, r(4)},  {8, r(5)}, {9, r(7)},
                   {10, r(8)}, {11, r(9)}, {12, s(6)}, {13, s(7)}, {14, s(5)}};
  // This position is set only for HASCO and LKM; for other suppliers the row is left out, not set
  // to 0.
  if (catalogue) t.moving.dims.push_back({15, r(6) + 1});
  t.moving.params = {{"ORD_NUMBER", SlashedOrderNumber(in.size)}, {"SUPPLIER", in.supplier}};
  t.fixed.dims = {{0, r(0)}, {1, r(3)}, {2, r(1)}, {3, r(5) + 1}, {4, r(2)},  {5, r(7)},
                  {6, r(8)}, {7, r(9)}, {8, s(6)}, {9, s(7)},     {10, s(5)}};
  if (catalogue) t.fixed.dims.push_back({11, r(6) + 1});
  // The fixed part has an order number of its own, built from records 2 and 3: "20" and "50" give
  // "Z17/20/50". For other suppliers its parameter table stays empty.
  if (in.supplier == "HASCO")
    t.fixed.params = {{"ORD_NUMBER", "Z17/" + z.Record(2) + "/" + z.Record(3)}, {"BUY", "02"},
                      {"SUPPLIER", in.supplier}};
  // A small offset of 0.1 applies only while r(2) is less than r(4); equal values give 0.
  t.assembly.dims = {{0, r(2) < r(4) ? 0.1 : 0.0}};
  if (catalogue) t.assembly.dims.push_back({1, r(6)});
  // The limits belong to the upper step: 6 gives 2.0, 7 gives 2.5 and 9 gives 3.5.
  const double relief = r(6) < 7 ? 2.0 : r(6) < 9 ? 2.5 : 3.5;
  t.assembly.dims.insert(t.assembly.dims.end(), {{12, relief}, {13, r(6)}, {14, r(6) - 1}});
  if (!catalogue) t.assembly.params = {{"ROUND_CORNER", "NO"}};
  return t;
}

}  // namespace

// The size has to belong to in.type, because the same index means a different measure in each
// function. An unknown type gives empty tables.
InterlockTables InterlockModelTables(const InterlockSize& size, const InterlockInput& in) {
  switch (in.type) {
    case kTaperedLock: return TaperedLock(size, in);
    case kTaperBlock: return TaperBlock(size, in);
    case kSideLock: return SideLock(size, in);
    case kTopLock: return TopLock(size, in);
    case kTaperPin: return TaperPin(size, in);
    case kOillessSideLock: return OillessSideLock(size, in);
    default: return {};
  }
}

ModelRows InterlockScrewRows(const InterlockScrewData& screws, const CString& diameter, const CString& length) {
  auto s = [&screws](int n) { return screws.Value(n); };
  ModelRows rows;
  // Diameter and length arrive as text and are used twice, as numbers here and unchanged in the
  // order number: "6" and "20" give "M6x20".
  rows.dims = {{0, s(7)}, {2, std::atof(diameter)}, {3, std::atof(length)}, {4, s(3)},
               {5, s(2)}, {6, s(1)},                {11, s(4)}};
  rows.params = {{"ORD_NUMBER", "M" + diameter + "x" + length}};
  return rows;
}

TaperPinLengths ComputeTaperPinLengths(const InterlockSize& pin, const InterlockScrewData& screws,
                                       double fixed_distance, double moving_distance) {
  const double head = screws.Value(7), r1 = pin.Value(1), r8 = pin.Value(8);
  // Each length is what remains after the head, r1 and 1 mm are taken off: a distance of 50 with
  // head 6 and r1 20 gives "23.0". The third is r1 less r8 less 1, so r8 12 gives "7.0". Nothing
  // is clamped, so a short distance gives a negative text.
  return {Formatted("%0.1f", fixed_distance - head - r1 - 1.0), Formatted("%0.1f", moving_distance - head - r1 - 1.0),
          Formatted("%0.1f", r1 - r8 - 1.0)};
}

CString InterlockScrewName(const CString& prefix, const CString& diameter, const CString& length) {
  return prefix + "_Screw_M" + diameter + "x" + length;
}

CString InterlockBaseName(const CString& prefix, int type, const InterlockSize& size, const CString& size_text) {
  // Records "A", "20" and "30" under the prefix "P1" give "P1_A20x30"; the other types use the
  // size text as it is.
  if (type == kTaperedLock) return prefix + "_" + size.Record(0) + size.Record(1) + "x" + size.Record(2);
  return prefix + "_" + size_text;
}

CString SlashedOrderNumber(const CString& size) {
  // Replace changes the string in place, so it works on a copy.
  CString text = size;
  text.Replace('_', '/');
  return text;
}

InterlockNames MakeInterlockNames(const CString& prefix, int type, const InterlockSize& size, const CString& size_text,
                                  const CString& diameter, const CString& length, const CString& length2) {
  const InterlockType* t = InterlockTypeAt(type);
  InterlockNames names;
  names.screw = InterlockScrewName(prefix, diameter, length);
  if (t && t->second_screw) {
    names.screw2 = InterlockScrewName(prefix, diameter, length2);
    // Equal lengths would give both screws one name; the suffix keeps them two separate models.
    if (names.screw2 == names.screw) names.screw2 += "_2";
  }
  names.base = InterlockBaseName(prefix, type, size, size_text);
  if (type != kTaperedLock) {
    names.moving = names.base + "m";
    names.fixed = names.base + "f";
  }
  return names;
}

bool CheckInterlockNames(int type, const InterlockNames& names, CString* bad) {
  const InterlockType* t = InterlockTypeAt(type);
  std::vector<CString> used = {names.screw, names.base};
  // Names are collected under the same conditions as in MakeInterlockNames, so one left empty for
  // this type is not tested. The two functions have to change together.
  if (t && t->second_screw) used.push_back(names.screw2);
  if (type != kTaperedLock) used.insert(used.end(), {names.moving, names.fixed});
  for (const CString& name : used)
    if (!IsPlainModelName(name)) {
      *bad = name;
      return false;
    }
  return true;
}
