// The bill of materials of a part: 15 string parameters of the part model, their pick lists,
// and the rules by which both BOM dialogs derive, read and write them. Everything here is
// shared by the BOM setup dialog (one named part, modal) and the part BOM parameter dialog
// (the current or a picked part, modeless); neither holds a rule of its own.
//
// The parameters, in writing order:
//   MOLD_NO MODELED_BY PART_NAME NAME_EN ORD_NUMBER MATERIAL COMMENT BUY STORE SUPPLIER DRW
//   ERP_NO YL1 YL2 ROUGH_MAT
// MOLD_NO and MODELED_BY copy PROJECT and DESIGNER of the injector model (never the part's
// own values); ROUGH_MAT marks a rough-stock allowance (YL1) of 0.05 mm or more. BUY "no" or
// "mb" (exactly so) takes a part out of the BOM list and the BOM completion.
#pragma once

#include <string>
#include <vector>

#include "mfc/mfc.h"
#include "toolkit/toolkit.h"

// The pick list files below the installation folder (each line "# <shown> <third field>").
extern const char* const kBomPartNameList;   // PART_NAME, and NAME_EN with "_" for blanks
extern const char* const kBomErpCodeList;    // the ERP entry shown, and its code (ERP_NO)
extern const char* const kBomSupplierList;
extern const char* const kBomMaterialList;
extern const char* const kBomCommentList;

// The values a BOM dialog shows and writes (the twelve it reads back from the part).
struct BomValues {
  CString partName, nameEn, size, material, comment, buy, store, supplier, drw, erpCode, yl1, yl2;
};

// When the missing parameters are created: the setup dialog opening, the part dialog opening,
// and a part picked in the part dialog (no MOLD_NO or MODELED_BY then). Each moment has its
// own order.
enum class BomCreation { SetupOpening, PartOpening, PartPicked };

// The names of each moment in creation order (15, 15 and 13).
std::vector<const char*> BomCreationOrder(BomCreation moment);
// The 15 names in writing order.
const std::vector<const char*>& BomWriteOrder();
// The 12 names read back, in reading order: BUY MATERIAL PART_NAME NAME_EN COMMENT DRW STORE
// SUPPLIER ORD_NUMBER ERP_NO YL1 YL2.
const std::vector<const char*>& BomReadOrder();

// Creates the missing BOM parameters of the part as empty strings, in the moment's order.
void EnsureBomParameters(ProMdl part, BomCreation moment);
// The twelve values as GetParamValue reads them ("" for a missing one or a single blank).
BomValues ReadBomValues(ProMdl part);
// BUY says the part is left out of the BOM list and the completion: "no" or "mb", exactly.
bool IsLeftOutOfBom(const CString& buy);

// Writes the values: first the parameter settings file (ApplyParameterFile), then the 15
// parameters in writing order, MOLD_NO and MODELED_BY from `project` and `designer`, ROUGH_MAT
// the mark of YL1 with `mark_letter`. A refused value (a forbidden symbol: its message box)
// keeps its old value and the rest are still written. Returns the names not written (empty
// when every value was).
std::vector<std::string> WriteBomParameters(ProMdl part, const BomValues& values, const CString& project,
                                            const CString& designer, const char* mark_letter);

// ROUGH_MAT for a YL1 text: the letter when atof of it is at least 0.05, else one blank.
CString RoughMaterialMark(const CString& yl1, const char* letter);

// The project and designer to write as MOLD_NO and MODELED_BY: PROJECT and DESIGNER of
// feature 1 of the project's injector model (the part prefix + "_injector_machine.prt",
// retrieved as a part); both empty without a prefix or without that model.
void ReadBomProjectAndDesigner(CString* project, CString* designer);

// The part's outline extents along x, y and z under a transform (the identity: its default
// coordinate system), the host's outline leaving out datums, axes, facets, curves and what is
// not displayed. False when the host cannot compute it.
struct OutlineExtents {
  double x = 0, y = 0, z = 0;
};
bool ComputeOutlineExtents(ProSolid part, const ProMatrix transform, OutlineExtents* extents);
// A coordinate system as a transform: rows 0, 1 and 2 take the x, y and z axes and row 3 the
// origin (an absent one leaves its row as it was), column 3 becomes 0, 0, 0, 1. Returns 0.
int MatrixFromAxes(const double* x_axis, const double* y_axis, const double* z_axis, const double* origin,
                   ProMatrix matrix);
// The inverse of a transform whose axis rows are orthogonal and of one length (a coordinate
// system's): the transform that takes a point of the model into the system's coordinates.
// An absent transform inverts to the identity. 0, with the result untouched, when row 0 has
// (almost) no length or a value is not finite; 1 otherwise.
int InvertTransform(const ProMatrix* transform, ProMatrix inverse);

// The size texts a BOM dialog puts into ORD_NUMBER ("120x80.5x35.25"): the extents as
// FormatNumber gives them with 2 digits; with a rough-stock allowance (each extent plus twice
// it, to whole millimetres: 102x53x23); with a heat-treatment allowance (each extent plus
// twice it, rounded up to tenths: 102.3x52.5x22.8). The allowance texts read as atof; an
// allowance of 0 or less gives false and no text.
CString OutlineSizeText(const OutlineExtents& extents);
bool RoughStockSizeText(const OutlineExtents& extents, const CString& allowance, CString* text);
bool HeatTreatSizeText(const OutlineExtents& extents, const CString& allowance, CString* text);

// The weight shown beside the values (never stored): one blank, the host's mass in kilograms
// "%0.3f" (a reported density of exactly 1.0 means the host's default material: the mass is
// then taken as a volume in cubic millimetres of steel, 7.85 g/cm3), and the unit as given
// (" kg" or "kg"). "-" when the host cannot work out the mass properties.
CString BomWeightText(ProSolid part, const char* unit);

// The longest text a string parameter takes (the host's), in characters.
constexpr int kMaxBomValueChars = 80;
// DDX validation of a BOM value: a text longer than a string parameter holds is refused with
// MFC's message for a text that is too long, and the exchange stops at its control.
void DDV_BomValue(CDataExchange* pDX, const CString& value);
