// What the tables of the VectorForm sets (vf_js_dialog.cpp, vf_ss_dialog.cpp,
// vf_us_dialog.cpp) are made of: the dialog's controls their bindings name, and the
// dimension rows and models the sets share, written in the JS numbering of the data file's
// slots. Internal to the VectorForm dialog.
#pragma once

#include <vector>

#include "ejection/vf_lifter.h"

namespace vf_rows {

enum : int {
  kOkButton = 1, kCancelButton = 2, kTree = 2893, kSize = 2041, kT = 2399, kW = 2791, kAlpha = 2896, kBeta = 2897,
  kE = 2403, kF = 2432, kK = 2535, kG = 2872, kJ = 2873, kM = 2915, kPhiD = 2918, kL = 2419, kLifterNo = 2866,
  kTravel = 2902, kThickness = 2903, kRange = 2904,
};

using D = CVectorFormDialog;

// A slot of the JS numbering, as another series numbers it.
using SlotMap = int (*)(int);
int Same(int k);
int SsOfJs(int k);  // the SS layout lacks JS slot 11

// A value of slot k (in the JS numbering, mapped), of a field, of line `line` of the screw row.
VfValue S(SlotMap map, int k);
VfValue F(CString D::*field);
VfValue C(int line);
double Alpha(const VfContext& c);
double Mold(const VfContext& c, CString D::*field);

// The rows the sets share, in the JS numbering of the slots.
std::vector<VfDimension> GuideBush(SlotMap s);
std::vector<VfDimension> GuideRod(SlotMap s);
std::vector<VfDimension> HolderBushing(SlotMap s);
std::vector<VfDimension> GuidePlate(SlotMap s);
std::vector<VfDimension> Pin1(SlotMap s);
std::vector<VfDimension> Pin2(SlotMap s);
std::vector<VfDimension> Pin3(SlotMap s);
// A fixing screw of size slot `size` and length slot `length` (its own screw row).
std::vector<VfDimension> FixingScrew(int size, int length);
// ORD_NUMBER "M<size>x<length>" of two slots; the size chosen.
VfText OrderOfSlots(int size, int length);
VfText OrderOfSize();
VfModel Screw(const char* templ, const char* stem, int size, int length);
VfModel Plain(const char* templ, const char* stem, std::vector<VfDimension> dims);
VfModel GuideBushModel(SlotMap s);
// The assembly rows of JS and US (SS has F, G and J among them).
std::vector<VfDimension> AssemblyJsUs();
// JS and US share the slide base of the JS numbering.
std::vector<VfDimension> JointSlideBase();
// The height of the B plate's pocket above the spacer blocks' top, plus 1.
double PocketedHeight(const VfContext& c);

}  // namespace vf_rows
