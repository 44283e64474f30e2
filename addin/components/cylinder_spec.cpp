/*
 * Reads a catalogue text file into a CylinderSpec and derives label texts, forces and dimension
 * rows for a cylinder. ReadCylinderSpecFile has to fill the spec before CylinderSpecRows looks up
 * its lines by file line number; the force functions take plain numbers and do not use the spec.
 */
#include "components/cylinder_spec.h"

#include <cstdlib>

#include "common/catalogue_text.h"
#include "common/project_settings.h"
#include "win32/file_system.h"

const char* const kCylinderSpecType = "HOB-FA";

namespace {

CString Whole(double value) {
  CString text;
  text.Format("%0.0f", value);
  return text;
}

// The spec line each position takes.
const std::pair<int, int> kPositionLines[] = {
    {2, 8},   {3, 15},  {4, 14},  {5, 9},   {6, 3},   {8, 18},  {10, 5},  {12, 2},  {13, 7},
    {15, 10}, {17, 19}, {18, 6},  {20, 11}, {21, 12}, {22, 13}, {23, 16}, {24, 4},  {26, 16},
    {27, 17}, {28, 20}, {29, 21}, {31, 23}, {32, 25}, {35, 24}, {36, 22}, {38, 26}, {39, 27}, {40, 28}};

}  // namespace

const CString& CylinderSpec::Line(int n) const {
  static const CString kNone;
  return n >= 2 && n <= 28 ? lines[n - 2] : kNone;
}

double CylinderSpec::Value(int n) const { return std::atof(Line(n)); }

bool ReadCylinderSpecFile(const CString& supplier, const CString& diameter, CylinderSpec* spec) {
  const CString file = diameter + ".txt";
  // Both texts become parts of the path, so they are checked before it is put together.
  if (!win32::IsSafePathComponent(supplier.str()) || !win32::IsSafePathComponent(file.str())) return false;
  const CString text = ReadFileAll(AddInRootFolder + "component_info\\cylinder\\" + supplier + "\\" +
                                   kCylinderSpecType + "\\" + file);
  if (text.IsEmpty()) return false;
  for (int n = 2; n <= 28; ++n) spec->lines[n - 2] = GetItem(text, n, 1);
  return true;
}

// 0.785398 is a quarter of pi. The bracket equals P D² - (D² - d²), full pressure on the bore less
// 1 MPa on the ring around the rod: P 11, D 100 and d 50 give 80503 N.
double CylinderPushForce(double p, double bore, double rod) { return 0.785398 * (rod * rod + bore * bore * (p - 1)); }
// Here the bracket equals P (D² - d²) - D², with the pressure on the ring side; the same values
// give 56941 N.
double CylinderPullForce(double p, double bore, double rod) { return 0.785398 * (bore * bore * (p - 1) - p * rod * rod); }
CString CylinderPushText(double force) { return "油缸推力：" + Whole(force) + " (N)"; }
CString CylinderPullText(double force) { return "油缸拉力: " + Whole(force) + " (N)"; }
CString CylinderRetractedText(const CString& line7) { return "缸杆缩回的伸出长度:" + line7 + "mm"; }

// With 30 retracted, 34.9 is too short and 35 passes.
bool RodExtensionTooShort(double extension, double retracted) { return extension - retracted < 5.0; }

const char* CylinderConnectionCode(const CString& text) {
  if (text == "外螺纹连接") return "0";
  if (text == "内螺纹连接") return "1";
  if (text == "凹槽连接") return "2";
  return nullptr;
}

CString CylinderConnectionText(const CString& code) {
  if (code == "0") return "外螺纹连接";
  if (code == "1") return "内螺纹连接";
  if (code == "2") return "凹槽连接";
  return CString();
}

PositionRows CylinderSpecRows(const CylinderSpec& spec, double stroke, double extension) {
  PositionRows rows;
  for (const auto& [position, line] : kPositionLines) rows.push_back({position, spec.Value(line)});
  rows.push_back({9, stroke});
  rows.push_back({14, extension - spec.Value(7)});
  rows.push_back({25, spec.Value(16) + 6.0});
  return rows;
}
