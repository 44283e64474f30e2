// The component data refresh of the mold-base definition dialog: the steps that turn the
// component parameter file of the standard size in use into record values and positions,
// reload the catalogue data of the chosen diameters and recompute the standard lengths.
// The choice handlers of the dialog (gate type, width, length, guide supplier, typed
// sizes) each run their own selection of these steps, in their own order.
//
// The component parameter file ("<guide supplier>\<gate type>\模架配件参数\<W><L>
// ComponentParam.txt", W and L the standard-size keys of MoldBaseDialogState) holds one
// value per line, in field 1:
//   1 guide pin diameter       2, 3 guide pin X and Y edge distance (4: Y, pin-point gates)
//   5 return pin diameter      6, 7 its X and Y edge distance
//   8 ejector guide pins       9 their diameter, 10, 11 their X and Y edge distance
//   12 cavity-plate screws (the core plate has half of them on each side)
//   13 plate screw diameter    14, 15 their X and Y edge distance
//   16 space-block screw diameter, 17, 18 its edge distances
//   19 ejector-plate screws    20 their diameter, 21, 22 their edge distances (21 inside
//      the space block and its clearance)
//   23, 24 Y of cavity screw rows 5-8 and 9-12 (vertical layout: of core screw rows 3, 5)
//   25, 26 Y of ejector-plate screw rows 5-8 and 9-12 (vertical layout only)
//   27, 28, 29 eyebolt diameters: A and B plates, clamp plates, ejector plates
//   30, 31 pry slot width and depth
//   32 support pin diameter, 33, 34 its edge distances (pin-point gates only)
// An edge distance becomes a position as half a size less the distance (and further terms).
#pragma once

#include "mfc/cstring.h"

// The sizes a refresh works with: W and L from the dialog's width and length texts, and the
// axes of the parts that follow the space-block layout ("纵向": X along W, else along L).
struct RefreshSizes {
  double W = 0;
  double L = 0;
  bool vertical = false;
  double X() const { return vertical ? W : L; }
  double Y() const { return vertical ? L : W; }
};
// The sizes for the texts, with the record's SBLAYOUT.
RefreshSizes SizesOf(const CString& width, const CString& length);

// The component parameter file of the standard-size keys for a guide supplier and gate type,
// read whole; empty when it is missing, empty, or its name is refused (catalogue_paths.h).
class ComponentParams {
 public:
  static ComponentParams Read(const CString& guideSupplier, const CString& gateType);
  // The file's catalogue text as ReadFileAll gives it.
  static ComponentParams FromText(const CString& text);
  bool Empty() const { return text_.IsEmpty(); }
  CString Value(int line) const;
  double Number(int line) const;

 private:
  CString text_;
};

// The edge distances one run reads; 0 for a line not read.
struct EdgeDistances {
  double gx = 0, gy = 0;  // guide pins
  double rx = 0, ry = 0;  // return pins
  double ex = 0, ey = 0;  // ejector guide pins
  double sx = 0, sy = 0;  // support pins
};

// Which handler reads the file: the lines, and what lines 14 and 15 set.
enum class ParamLines {
  All,          // the size and guide-supplier choices: every line
  GateChange,   // lines 1-4, 14, 15, 23, 24, 17, 18, 32-34
  TypedWidth,   // lines 2, 6, 7, 10, 11, 14 (CRSCREWX, CVSCREWX), 15 (CRSCREWY), 17, 18, 21, 22, 33
  TypedLength,  // lines 3|4, 6, 7, 10, 11, 14 (CRSCREWX), 15 (CRSCREWY, CVSCREWY), 17, 18, 21, 22, 34
};
// Stores the values of the lines in the record and returns the edge distances. Line 3 or 4
// (the pin-point gates) gives gy; lines 25 and 26 only in the vertical layout; lines 32 to
// 34 only for the pin-point gates.
EdgeDistances StoreComponentParams(const ComponentParams& params, ParamLines lines, const CString& gateType,
                                   const RefreshSizes& sizes);

// Positions, "%0.0f" of the rules of moldbase/record/position_rules.h.
// Guide pins: GPX and GPX1-GPX4 := W/2 - gx (alongWidth); GPY1-GPY3 := L/2 - gy and
// GPY4 := L/2 - gy - offset (alongLength).
void PlaceGuidePins(const EdgeDistances& e, const RefreshSizes& s, bool alongWidth, bool alongLength);
// Support pins likewise: SPINX, SPINX1-SPINX4; SPINY1-SPINY4.
void PlaceSupportPins(const EdgeDistances& e, const RefreshSizes& s, bool alongWidth, bool alongLength);
// Return pins and ejector guide pins inside the space blocks: RPX1-RPX4 (from OFFSETEP_X1 for
// 1 and 4, OFFSETEP_X2 for 2 and 3) and RPY1-RPY4 (OFFSETEP_Y1 for 1 and 2, OFFSETEP_Y2 for 3
// and 4); with the fifth and sixth, RPX5 and RPX6 too. EGP... likewise.
void PlaceReturnPins(const EdgeDistances& e, const RefreshSizes& s, bool fifthAndSixth);
void PlaceEjectorGuidePins(const EdgeDistances& e, const RefreshSizes& s, bool fifthAndSixth);

// The screw patterns from CRSCREWX/Y, CVSCREWX/Y, SBSCREWX/Y, EPSCREWX/Y and the rows 3, 5, 9
// of the record; a mirrored row is NegatePosition of the other.
void SetCoreScrewColumns();      // CRSCREWLX1-10, CRSCREWRX1-10
void SetCoreScrewFirstRows();    // CRSCREWLY1/RY1, CRSCREWLY2/RY2
void MirrorCoreScrewRows();      // rows 4 and 6 from rows 3 and 5
void SetCavityScrewColumns();    // CVSCREWX1-20
void SetCavityScrewRows();       // CVSCREWY1-4, 6-8, 10-12
void SetSpaceBlockScrews();      // SBSCREWX1-4, SBSCREWY1-4
void SetEjectorPlateScrews();    // EPSCREWX1-20, EPSCREWY1-4
// All of them, in this order.
void SetAllScrewPatterns();
// The rows of the typed length: core rows 3 to 10 spaced evenly from CRSCREWY down to its
// negative by QTY_CRSCREW, cavity rows 1 to 20 from CVSCREWY by QTY_CVSCREW (each pair with
// its mirror; a row past the centre line is 0). A divisor of 0 (a count of 1 on the core side, 2 on the
// cavity side) gives every row 0 and its mirror -0.
void SpaceCoreScrewRows();
void SpaceCavityScrewRows();

// The catalogue data of the chosen components (the loaders of moldbase/record):
void LoadGuidePinData(const CString& guideSupplier);    // DIA_GPIN
void LoadSupportPinData(const CString& guideSupplier);  // DIA_SUPPORTPIN
void LoadReturnPinsData(const CString& guideSupplier);  // DIA_RP, then its screw
void LoadEgpData();                                     // EGPSUPPLIER, DIA_EGP; EGP_S2
void LoadScrewsData();                                  // the four plate screws, through LoadScrewDataOrSay
// Centre sleeves: DIA_CENTERSLEEVE1 and 2 from DIA_GPIN and the guide bush wall, then their
// catalogue data.
void SetCenterSleeveDiameters();
void LoadCenterSleevesData();

// The plate default thickness file of the plate supplier and standard width MBW, read whole
// ("" when missing or refused).
CString ReadPlateDefaults(const CString& plateSupplier);
// Lines 2 to 13 of that file in field k (the column of a standard length) into the plate
// thicknesses, as the gate type decides: line 5 or 6 for the top clamp plate, line 7 only for
// the hot runner, line 13 only when both clamp widths are above 0.
void ApplyPlateDefaults(const CString& text, int k, const CString& gateType);
