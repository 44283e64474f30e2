/*
 * Makes the dimension lists and models that the VectorForm tables have in common. The functions
 * run while a set's table is being made, but the values they return are callables that read slots,
 * dialog fields and the screw row only when a build hands them its VfContext. A SlotMap turns the
 * JS slot numbers into the set's own at table time, so one recipe serves layouts that number their
 * slots differently.
 */
#include "ejection/vf_rows.h"

#include <cmath>

#include "ejection/lifter_common.h"

namespace vf_rows {

int Same(int k) { return k; }
// Slots up to 10 keep their number and later ones move down by one, so JS 12 becomes 11 and JS 49
// becomes 48. JS 11 would come out as 10, which is another slot, so rows that use it must not go
// through this map.
int SsOfJs(int k) { return k <= 10 ? k : k - 1; }

VfValue S(SlotMap map, int k) {
  const int slot = map(k);
  return [slot](const VfContext& c) { return c.Slot(slot); };
}
VfValue F(CString D::*field) {
  return [field](const VfContext& c) { return c.Field(field); };
}
VfValue C(int line) {
  return [line](const VfContext& c) { return c.C(line); };
}
double Alpha(const VfContext& c) { return c.Field(&D::m_strAlpha); }
double Mold(const VfContext& c, CString D::*field) { return c.Field(field); }

std::vector<VfDimension> GuideBush(SlotMap s) {
  return {{0, S(s, 1)}, {1, S(s, 47)}, {2, S(s, 48)}, {3, S(s, 49)}, {5, S(s, 12)}, {7, S(s, 7)}};
}
std::vector<VfDimension> GuideRod(SlotMap s) {
  const int s16 = s(16), s21 = s(21), s35 = s(35), s36 = s(36);
  return {{0, S(s, 1)},
          {1,
           [=](const VfContext& c) {
             // Dividing by cos α turns the height in the brackets into a length along the tilted
             // rod; twice slot 16 is added unscaled. With a height of 100, α = 20 and slot 16 = 10
             // the result is 20 + 100 / 0.9397, about 126.4.
             return 2 * c.Slot(s16) + (Mold(c, &D::m_strHBP) - Mold(c, &D::m_strHSB) - c.Slot(s35) - c.Slot(s36) +
                                       c.Slot(s21)) /
                                          std::cos(Alpha(c) * kDegree);
           }},
          {2, [=](const VfContext& c) { return 2 * c.Slot(s16); }},
          {3, Alpha},
          {4, S(s, 16)}};
}
std::vector<VfDimension> HolderBushing(SlotMap s) {
  const int s33 = s(33), s35 = s(35), s36 = s(36), s38 = s(38), s39 = s(39), s41 = s(41);
  // Position 6 steps with slot 39: for slot 41 = 8, a slot 39 of 4 gives 10 and one of 5 gives 11.
  return {{0, S(s, 34)},
          {1, S(s, 33)},
          {2, S(s, 35)},
          {3, S(s, 32)},
          {4, S(s, 39)},
          {5, S(s, 40)},
          {6, [=](const VfContext& c) { return c.Slot(s41) + (c.Slot(s39) < 5 ? 2 : 3); }},
          {9, S(s, 41)},
          {10, S(s, 39)},
          {12, [=](const VfContext& c) { return 2 * (c.Slot(s33) - c.Slot(s36) - c.Slot(s35)); }},
          {13, S(s, 1)},
          {15, S(s, 37)},
          {17, [=](const VfContext& c) { return c.Slot(s38) * 0.5; }},
          {18, S(s, 42)},
          {19, S(s, 43)},
          {20, S(s, 44)}};
}
std::vector<VfDimension> GuidePlate(SlotMap s) {
  const int s19 = s(19), s22 = s(22);
  return {{0, S(s, 18)}, {1, S(s, 19)}, {2, [=](const VfContext& c) { return c.Slot(s19) * 0.5 - c.Slot(s22); }},
          {3, S(s, 24)}, {4, S(s, 20)}, {5, S(s, 25)}, {6, S(s, 17)}, {7, S(s, 26)}, {8, S(s, 27)}, {9, S(s, 31)},
          {10, S(s, 30)}, {14, S(s, 23)}};
}
std::vector<VfDimension> Pin1(SlotMap s) { return {{0, S(s, 23)}, {1, S(s, 18)}}; }
std::vector<VfDimension> Pin2(SlotMap s) {
  const int s32 = s(32);
  return {{0, S(s, 37)}, {1, [=](const VfContext& c) { return c.Slot(s32) - 0.5; }}};
}
std::vector<VfDimension> Pin3(SlotMap s) {
  const int s5 = s(5), s7 = s(7);
  return {{0, S(s, 12)}, {1, [=](const VfContext& c) { return (c.Slot(s5) - c.Slot(s7)) * 0.5; }}};
}
// Both arguments are the set's own slot numbers, with no SlotMap applied. The C lines fit only
// when the model's screw row comes from the same size slot, which Screw ensures by using one
// number for both.
std::vector<VfDimension> FixingScrew(int size, int length) {
  return {{0, C(9)},  {2, [=](const VfContext& c) { return c.Slot(size); }},
          {3, [=](const VfContext& c) { return c.Slot(length); }},
          {4, C(5)},  {5, C(4)}, {6, C(3)}, {11, C(6)}, {14, C(10)}, {15, C(11)}};
}
VfText OrderOfSlots(int size, int length) {
  return [=](const VfContext& c) {
    // Joins the slots' text as it was read, without number formatting: 6 and 20 give M6x20.
    return "M" + c.dialog->m_strVfSlot[static_cast<size_t>(size)] + "x" + c.dialog->m_strVfSlot[static_cast<size_t>(length)];
  };
}
VfText OrderOfSize() {
  return [](const VfContext& c) { return c.dialog->m_strSize; };
}
VfModel Screw(const char* templ, const char* stem, int size, int length) {
  VfModel m{templ, stem, false, {VfScrewRow::Slot, size}, FixingScrew(size, length), OrderOfSlots(size, length)};
  return m;
}
VfModel Plain(const char* templ, const char* stem, std::vector<VfDimension> dims) {
  return VfModel{templ, stem, false, {}, std::move(dims), nullptr};
}
VfModel GuideBushModel(SlotMap s) {
  VfModel m{"vf_guide_bush.prt", "_VF_GBush_", false, {}, GuideBush(s), OrderOfSize()};
  m.order_number_first = true;
  return m;
}
// Positions 3 and 4 split HBP − HSB at HEP, and position 5 is the sum that GuideRod takes off that
// same height, so a change here has to be matched there.
std::vector<VfDimension> AssemblyJsUs() {
  return {{0, [](const VfContext& c) { return std::fabs(c.Field(&D::m_strE)); }},
          {1, Alpha},
          {2, F(&D::m_strBeta)},
          {3, [](const VfContext& c) { return Mold(c, &D::m_strHBP) - Mold(c, &D::m_strHEP); }},
          {4, [](const VfContext& c) { return Mold(c, &D::m_strHEP) - Mold(c, &D::m_strHSB); }},
          {5, [](const VfContext& c) { return c.Slot(35) + c.Slot(36); }},
          {6, F(&D::m_strK)},
          {9, S(Same, 30)},
          {11, F(&D::m_strThicknessBP)}};
}
std::vector<VfDimension> JointSlideBase() {
  return {{0, S(Same, 5)}, {1, S(Same, 6)}, {2, S(Same, 7)}, {3, S(Same, 8)}, {4, S(Same, 4)}, {5, S(Same, 10)},
          {6, S(Same, 11)}, {7, S(Same, 13)}, {8, S(Same, 3)}, {9, S(Same, 2)}, {12, S(Same, 8)},
          {13, [](const VfContext& c) { return c.Slot(6) - 2 * c.Slot(10); }}, {14, S(Same, 12)}};
}
double PocketedHeight(const VfContext& c) { return Mold(c, &D::m_strHSB) - Mold(c, &D::m_strPocketDepthB) + 1; }

}  // namespace vf_rows
