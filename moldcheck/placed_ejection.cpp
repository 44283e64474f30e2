// The placed ejectors: round, shoulder and flat pins, sleeves and the sleeves' core pins.
//
// An ejector stands along the mold's axis with its frame at its top (the locating point it
// was placed at) and runs down from there by its written length (H_EP + h - T1 + L1) to its
// head, which sits in the ejector retainer plate on the ejector plate (across the clearance
// the record may leave between them); on its way up it passes the core side's plates over the
// space blocks, its top in the B plate or its pocket's insert (a stripper plate's mold: there). A sleeve's core pin runs from the bottom clamp plate, where
// its head is held, up through the sleeve.
//
// The placed lifters: the T-block (type A) or the slide block (type B) stands on the ejector
// plate's upper face, up through the retainer plate, under the plate over the space blocks; the
// body rises from its block through the plates over the space blocks, its top in the B
// plate (or the stripper plate), never past the parting plane; the guide blocks hang from the
// plate over the space blocks (sunk into it at most) into the ejector space, each in a place of
// its own; the T-block's screw holds it from the ejector plate, its head in that plate, the
// slide block's screw stays out of the ejector plate.
//
// A lifter's body is as long as its command made it for the stack it was built on: from the
// ejector plate's upper face up to the B plate's pocket floor, the record's POCKETDPB under the
// parting plane, where the lifter insert it was placed on stands in the pocket. A rebuild of the
// mold base to another stack moves the lifter with the ejector plate and leaves its length:
// its head then stops short of that floor, sunk in the B plate, or reaches past it.
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "ejection/ejector_symbols.h"
#include "ejection/lifter_symbols.h"
#include "moldbase/record/record_numbers.h"
#include "moldcheck/part_ends.h"
#include "moldcheck/placed_parts.h"

namespace {

using K = PlateKind;

struct EjectorKind {
  const char* description;  // the template's DESCRIPTION
  const char* what;         // in words
  const char* length;       // the written length's symbol
  const char* head;         // the head's height
  bool corePin;             // held in the bottom clamp plate
};

namespace ej = ejector_templates;
const EjectorKind kKinds[] = {
    {"ejpin", "round ejector pin", ej::round_pin::kLength, ej::round_pin::kHeadHeight, false},
    {"ShoulderEJP", "shoulder ejector pin", ej::shoulder_pin::kLength, ej::shoulder_pin::kHeadHeight, false},
    {"FlatEJP", "flat ejector pin", ej::flat_pin::kLength, ej::flat_pin::kHeadHeight, false},
    {"Sleeve", "ejector sleeve", ej::sleeve::kLength, ej::sleeve::kHeadHeight, false},
    {"Sleeve_Core_Pin", "sleeve core pin", ej::core_pin::kLength, ej::core_pin::kHeadHeight, true},
};

const EjectorKind* KindOf(const PlacedComponent& part) {
  const CString description = PlacedCheck::Param(part, "DESCRIPTION");
  for (const EjectorKind& kind : kKinds)
    if (description == kind.description) return &kind;
  return nullptr;
}

bool Near(double a, double b) { return std::fabs(a - b) <= kMoldCheckTolerance; }

void CheckEjector(const PlacedCheck& check, const PlacedComponent& part, const EjectorKind& kind) {
  const std::string at = PlacedCheck::At(part) + " (" + kind.what + ")";
  if (!part.hasBox) {
    check.Add(at + ": has no outline");
    return;
  }
  // Along the mold's axis, its frame at its top, the pin running down.
  if (!Near(part.z[2], 1.0)) {
    check.Add(at + ": does not stand along the mold's axis, its top up");
    return;
  }
  if (!Near(part.box.max[2], part.origin[2]))
    check.Add(at + ": its top at " + FormatLength(part.box.max[2]) + ", not at its locating point (" +
              FormatLength(part.origin[2]) + ")");
  double length = 0;
  if (PlacedCheck::Dim(part, kind.length, &length) && !Near(part.box.Size(2), length))
    check.Add(at + ": " + FormatLength(part.box.Size(2)) + " long, written " + FormatLength(length));

  // The head in its plate, on the plate under it.
  PartEnd foot;
  foot.plates = {kind.corePin ? K::BottomClampPlate : K::EjectorRetainerPlate};
  if (!kind.corePin) foot.downTo = K::EjectorPlate;  // across the clearance over the ejector plate
  const std::string lower = check.JudgeEnd(part, foot, false);
  if (!lower.empty()) check.Add(at + ": " + lower);
  const StackedPlate* holder = check.Plate(foot.plates.front());
  double head = 0;
  if (holder && lower.empty() && PlacedCheck::Dim(part, kind.head, &head) &&
      part.box.min[2] + head > holder->top + kMoldCheckTolerance)
    check.Add(at + ": its head (" + FormatLength(head) + " high, from " + FormatLength(part.box.min[2]) +
              ") reaches out of " + holder->model.str() + " (" + FormatLength(holder->bottom) + " .. " +
              FormatLength(holder->top) + ")");

  // The top in the plate that carries the molding face, or in its pocket's insert.
  PartEnd top;
  top.plates = {K::StripperPlate, K::BPlate};
  top.upTo = K::APlate;
  const std::string upper = check.JudgeEnd(part, top, true);
  if (!upper.empty()) check.Add(at + ": " + upper);
}

void CheckEjectors(const PlacedCheck& check) {
  for (const PlacedComponent& part : check.reading.placed)
    if (const EjectorKind* kind = KindOf(part)) CheckEjector(check, part, *kind);
}

std::string Range(double from, double to) { return FormatLength(from) + " .. " + FormatLength(to); }

// The lifter's parts are known by their template's DESCRIPTION (the screws by their model's
// name, as their description is a screw's).
bool NameHolds(const PlacedComponent& part, const char* word) {
  CString name = part.model;
  name.MakeUpper();
  return name.Find(word) >= 0;
}

void CheckLifters(const PlacedCheck& check) {
  const StackedPlate* retainer = check.Plate(K::EjectorRetainerPlate);
  const StackedPlate* ejector = check.Plate(K::EjectorPlate);
  if (!retainer) return;  // a mold without ejector plates has no lifters of these kinds
  // The plate over the space blocks: the lowest of the core side's plates above them.
  const StackedPlate* over = nullptr;
  for (K kind : {K::BPlate, K::PalletPlate, K::SupportPlate})
    if (const StackedPlate* p = check.Plate(kind); p && (!over || p->bottom < over->bottom)) over = p;
  std::vector<const PlacedComponent*> guides;
  for (const PlacedComponent& part : check.reading.placed) {
    if (!part.hasBox) continue;
    const CString description = PlacedCheck::Param(part, "DESCRIPTION");
    const std::string at = PlacedCheck::At(part);
    if (description == "Lifter_T_Block" || description == "Lifter_Slide_Block") {
      const StackedPlate* under = ejector ? ejector : retainer;
      if (!Near(part.box.min[2], under->top))
        check.Add(at + " (lifter block): stands at " + FormatLength(part.box.min[2]) + ", not on " +
                  under->model.str() + "'s upper face (" + FormatLength(under->top) + ")");
      else if (over && part.box.max[2] > over->bottom + kMoldCheckTolerance)
        check.Add(at + " (lifter block): reaches up to " + FormatLength(part.box.max[2]) + ", into " +
                  over->model.str() + " (" + Range(over->bottom, over->top) + ")");
    } else if (description == "Lifter_Body") {
      PartEnd foot;
      foot.plates = {K::BPlate, K::PalletPlate, K::SupportPlate};
      foot.downTo = ejector ? K::EjectorPlate : K::EjectorRetainerPlate;  // its foot in the block
      PartEnd top;
      top.plates = {K::StripperPlate, K::BPlate};
      for (const auto& [end, upper] : {std::pair<const PartEnd*, bool>{&foot, false}, {&top, true}}) {
        const std::string found = check.JudgeEnd(part, *end, upper);
        if (!found.empty()) check.Add(at + " (lifter body): " + found);
      }
    } else if (description == "Lifter_Guide_Block") {
      guides.push_back(&part);
      if (over && (part.box.max[2] > over->top + kMoldCheckTolerance ||
                   part.box.max[2] < over->bottom - kMoldCheckTolerance ||
                   part.box.min[2] >= over->bottom - kMoldCheckTolerance ||
                   part.box.min[2] < retainer->top - kMoldCheckTolerance))
        check.Add(at + " (lifter guide block): at " + Range(part.box.min[2], part.box.max[2]) +
                  ", not hanging from " + over->model.str() + " (" + Range(over->bottom, over->top) +
                  ") into the ejector space over " + retainer->model.str() + " (" + FormatLength(retainer->top) + ")");
    } else if (NameHolds(part, "SCREW_TB")) {
      if (ejector && (part.box.min[2] < ejector->bottom - kMoldCheckTolerance || part.box.min[2] > ejector->top))
        check.Add(at + " (lifter block screw): its head at " + FormatLength(part.box.min[2]) + ", not in " +
                  ejector->model.str() + " (" + Range(ejector->bottom, ejector->top) + ")");
    } else if (NameHolds(part, "SCREW_SLB")) {
      if (ejector && part.box.min[2] < ejector->top - kMoldCheckTolerance)
        check.Add(at + " (lifter block screw): reaches down to " + FormatLength(part.box.min[2]) + ", into " +
                  ejector->model.str() + " (" + Range(ejector->bottom, ejector->top) + ")");
    }
  }
  // Two guide blocks of one lifter never share their place.
  for (size_t i = 0; i < guides.size(); ++i)
    for (size_t j = i + 1; j < guides.size(); ++j) {
      const MoldBox &a = guides[i]->box, &b = guides[j]->box;
      bool overlap = true;
      for (int axis = 0; axis < 3; ++axis)
        overlap = overlap && a.min[axis] < b.max[axis] - kMoldCheckTolerance &&
                  b.min[axis] < a.max[axis] - kMoldCheckTolerance;
      if (overlap)
        check.Add(PlacedCheck::At(*guides[i]) + " (lifter guide block): shares its place with " +
                  PlacedCheck::At(*guides[j]));
    }
}

// A dimension of a model by its symbol, a relation-driven one too (the lifter assembly's
// relations set its body's length); false when the model has none.
bool AnyDimension(ProMdl model, const char* symbol, double* value) {
  struct Wanted {
    std::wstring symbol;
    double value = 0;
    bool found = false;
  } wanted{std::wstring(symbol, symbol + std::strlen(symbol))};
  const auto visit = [](ProDimension* dimension, ProError, ProAppData data) -> ProError {
    auto* w = static_cast<Wanted*>(data);
    ProName name;
    if (ProDimensionSymbolGet(dimension, name) != PRO_TK_NO_ERROR || w->symbol != name) return PRO_TK_NO_ERROR;
    w->found = ProDimensionValueGet(dimension, &w->value) == PRO_TK_NO_ERROR;
    return w->found ? PRO_TK_USER_ABORT : PRO_TK_NO_ERROR;
  };
  ProSolidDimensionVisit(static_cast<ProSolid>(model), PRO_B_FALSE, visit, nullptr, &wanted);
  if (wanted.found) *value = wanted.value;
  return wanted.found;
}

// The head of each lifter's body (its length, up its axis from its foot) at the pocket floor
// its command ended it at.
void CheckLifterHeads(const PlacedCheck& check) {
  if (!check.reading.hasRecord || !check.Plate(K::EjectorRetainerPlate)) return;
  const double floor = -RecordNumber(check.reading.record.POCKETDPB);
  for (const PlacedComponent& part : check.reading.placed) {
    double length = 0;
    if (!part.hasBox || PlacedCheck::Param(part, "DESCRIPTION") != "Lifter_Body" ||
        !AnyDimension(part.handle, lifter_templates::body::kLength, &length))
      continue;
    // The head's middle, on the body's axis its length up from the middle of its foot.
    const double head = part.origin[2] + part.z[2] * length;
    if (Near(head, floor)) continue;
    check.Add(PlacedCheck::At(part) + " (lifter body): its head at " + FormatLength(head) + ", " +
              FormatLength(std::fabs(head - floor)) + (head < floor ? " short of" : " past") +
              " the pocket floor at " + FormatLength(floor) + " (POCKETDPB) where its lifter insert stands");
  }
}

}  // namespace

REGISTER_PLACED_FAMILY("ejectors", CheckEjectors);
REGISTER_PLACED_FAMILY("lifters", CheckLifters);
REGISTER_PLACED_FAMILY("lifters' heads", CheckLifterHeads);
