// The hydraulic cylinders of the catalogue "component_info\cylinder\<supplier>\<type>\":
// a spec file per bore ("63.txt") whose lines 2 to 28 give the rod diameter, the rod's
// extension when fully retracted and the cylinder model's dimensions; only the type HOB-FA
// has spec files the system reads and a template it builds from. What the cylinder dialog
// computes: the push and pull forces, the rod-extension check, the connection codes of the
// connection texts, and the template's dimensions by position.
#pragma once

#include "common/dimensions.h"
#include "mfc/mfc.h"

extern const char* const kCylinderSpecType;  // "HOB-FA"

struct CylinderSpec {
  CString lines[27];  // lines 2 to 28 of the file
  const CString& Line(int n) const;  // n from 2 to 28; "" outside
  double Value(int n) const;
};

// The spec file of a supplier's bore, always in the HOB-FA folder; false (the spec
// unchanged) when a text is no single path component, or the file is missing or empty.
bool ReadCylinderSpecFile(const CString& supplier, const CString& diameter, CylinderSpec* spec);

// The forces at the pressure P (MPa) of a bore D with a rod d (mm), in N:
// push 0.785398 (d² + D² (P - 1)), pull 0.785398 (D² (P - 1) - P d²).
double CylinderPushForce(double pressure, double bore, double rod);
double CylinderPullForce(double pressure, double bore, double rod);
CString CylinderPushText(double force);           // "油缸推力：" + "%0.0f" + " (N)"
CString CylinderPullText(double force);           // "油缸拉力: " + "%0.0f" + " (N)"
CString CylinderRetractedText(const CString& line7);  // "缸杆缩回的伸出长度:" + line 7 + "mm"

// The rod must stand out at least 5 mm more than when it is fully retracted.
bool RodExtensionTooShort(double extension, double retracted);

// The connection code of a connection text, and back: "外螺纹连接" "0", "内螺纹连接" "1",
// "凹槽连接" "2"; null (or "") for any other.
const char* CylinderConnectionCode(const CString& text);
CString CylinderConnectionText(const CString& code);

// The template's dimensions by position for the spec, the stroke and the rod extension
// (position 0, the connection, is set apart; positions 1, 7, 11, 16, 19, 30, 33, 34, 37
// keep the template's values).
PositionRows CylinderSpecRows(const CylinderSpec& spec, double stroke, double extension);
// The highest position the rows set (40): a model needs one more dimension than that.
constexpr int kCylinderPositions = 41;
