// The rules that lay pins and screws out from a few base values: the definition dialog's
// refresh applies them to the record, the pin and screw dialogs to what they show. Values are
// record texts read as record numbers; a computed position is written "%0.0f", and a mirrored
// one is the other negated (NegatePosition).
#pragma once

#include <vector>

#include "mfc/cstring.h"

// The offset of the fourth guide pin and support pin towards the centre: 2 mm, none for the
// guide supplier GPSUPPLIER "HASCO".
double FourthPinOffset();

// Four pins near the corners of a mold base, at edge distances dx and dy from its width and
// length: the X of all four, the Y of the first three, and the Y of the fourth, the offset
// nearer the centre.
struct CornerPinPositions {
  CString x, y, y4;
};
CornerPinPositions CornerPins(double width, double length, double dx, double dy);

// Coupled coordinates of corner pins: the Y that the fourth pin takes when the first three
// take y (y less the offset, "%0.0f"; for HASCO the same text), and the Y the first three take
// when the fourth takes y4 (y4 plus the offset).
CString FourthPinY(const CString& y);
CString FirstPinsY(const CString& y4);

// Four pins inside the space blocks (return pins, ejector guide pins): across the blocks
// from the block's inner face (half the size across, less the block's width and its
// clearance), less the ejector plate's offset on each side and the edge distance dx; along
// the blocks from half the size along, less the offset at each end and dy. Pins 1 and 4 take
// the offset OFFSETEP_X1 (x14), 2 and 3 OFFSETEP_X2 (x23); pins 1 and 2 OFFSETEP_Y1 (y12), 3
// and 4 OFFSETEP_Y2 (y34). `across` and `along` are the mold-base sizes across and along
// the space blocks.
struct EjectorSidePinPositions {
  CString x14, x23, y12, y34;
};
EjectorSidePinPositions EjectorSidePins(double across, double along, double dx, double dy);

// Screw rows spaced evenly from y down to -y: the rows k = 1 to 4 below the outer one at
// y - k * 2y / divisor, a row past the centre line at 0 ("%0.0f"). A divisor of 0 (one screw
// on a line) gives every row 0.
std::vector<CString> SpacedScrewRows(double y, double divisor);

// How many screws stand on each of the two lines of a screw family with an odd count: the
// ejector-plate screws drop the remainder (7 screws: 3 on a line), the cavity-side screws
// keep the half (3.5), which spaces the rows differently.
enum class ScrewsPerLine { DropRemainder, KeepHalf };

// The 20 X texts of a four-sided screw pattern of base X: entries 1 and 4 X, 2 and 3 -X,
// then X at odd and -X at even entries.
std::vector<CString> ScrewColumnXs(const CString& x);
// The 20 Y texts of the pattern of base Y and `quantity` screws: entries 1 and 2 Y, 3 and 4
// -Y; for k = 1 to 4 entries 4k + 1 and 4k + 2 the row k of SpacedScrewRows(Y, m - 1) and
// entries 4k + 3 and 4k + 4 its mirror, m being quantity / 2 by the family's rule.
std::vector<CString> ScrewColumnYs(const CString& y, int quantity, ScrewsPerLine perLine);
// The Y texts of core-side screws 3 to 10 of one side with n screws on it, outer rows Y and
// -Y being screws 1 and 2: entry 2k + 1 is row k of SpacedScrewRows(Y, n - 1), 2k + 2 its
// mirror (8 texts, screws 3 to 10 in order).
std::vector<CString> CoreScrewSideYs(const CString& y, double n);
