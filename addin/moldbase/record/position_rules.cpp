/*
 * Derives pin and screw coordinates from sizes, edge distances and screw counts, and returns them
 * as texts. Nothing is stored here: the callers put the results where they need them. The supplier
 * and the space-block fields are read from the global record at each call, so these must be
 * current before a layout is computed.
 */
#include "moldbase/record/position_rules.h"

#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/record_numbers.h"

namespace {

bool Hasco() { return MoldBaseRecord.GPSUPPLIER == "HASCO"; }

}  // namespace

double FourthPinOffset() { return Hasco() ? 0.0 : 2.0; }

// A 300 by 400 base with dx 30 and dy 40 gives x 120, y 160 and y4 158, or 160 for HASCO.
CornerPinPositions CornerPins(double width, double length, double dx, double dy) {
  return {FormatWhole(width / 2 - dx), FormatWhole(length / 2 - dy),
          FormatWhole(length / 2 - dy - FourthPinOffset())};
}

CString FourthPinY(const CString& y) { return Hasco() ? y : FormatWhole(RecordNumber(y) - FourthPinOffset()); }

CString FirstPinsY(const CString& y4) { return Hasco() ? y4 : FormatWhole(RecordNumber(y4) + FourthPinOffset()); }

EjectorSidePinPositions EjectorSidePins(double across, double along, double dx, double dy) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  const double inner = across / 2 - RecordNumber(r.WIDTH_SB) - RecordNumber(r.CLEARANCE_SB);
  return {FormatWhole(inner - RecordNumber(r.OFFSETEP_X1) - dx), FormatWhole(inner - RecordNumber(r.OFFSETEP_X2) - dx),
          FormatWhole(along / 2 - RecordNumber(r.OFFSETEP_Y1) - dy),
          FormatWhole(along / 2 - RecordNumber(r.OFFSETEP_Y2) - dy)};
}

std::vector<CString> SpacedScrewRows(double y, double divisor) {
  std::vector<CString> rows;
  const double gap = divisor == 0.0 ? 0.0 : 2.0 * y / divisor;
  for (int k = 1; k <= 4; ++k) {
    double row = divisor == 0.0 ? 0.0 : y - k * gap;
    // The negated test also catches nan, for which the comparison is false.
    if (!(row > 0.0)) row = 0.0;  // past the centre line, and -0 or nan from a huge base
    rows.push_back(FormatWhole(row));
  }
  return rows;
}

std::vector<CString> ScrewColumnXs(const CString& x) {
  std::vector<CString> xs;
  const CString minus = NegatePosition(x);
  for (int i = 1; i <= 20; ++i) xs.push_back(i == 1 || i == 4 || (i >= 5 && i % 2 == 1) ? x : minus);
  return xs;
}

// Seven screws at y 100 show the two rules: DropRemainder has 3 per side, divisor 2 and gap 100,
// so the inner rows are all 0; KeepHalf has 3.5, divisor 2.5 and gap 80, so they are 20, 0, 0 and
// 0.
std::vector<CString> ScrewColumnYs(const CString& y, int quantity, ScrewsPerLine perLine) {
  const double perSide = perLine == ScrewsPerLine::DropRemainder ? static_cast<double>(quantity / 2) : quantity / 2.0;
  const std::vector<CString> rows = SpacedScrewRows(RecordNumber(y), perSide - 1.0);
  std::vector<CString> ys = {y, y, NegatePosition(y), NegatePosition(y)};
  for (const CString& row : rows) {
    ys.push_back(row);
    ys.push_back(row);
    ys.push_back(NegatePosition(row));
    ys.push_back(NegatePosition(row));
  }
  return ys;
}

std::vector<CString> CoreScrewSideYs(const CString& y, double n) {
  std::vector<CString> ys;
  for (const CString& row : SpacedScrewRows(RecordNumber(y), n - 1.0)) {
    ys.push_back(row);
    ys.push_back(NegatePosition(row));
  }
  return ys;
}
