/*
 * Compares a mold base read from the model with the stack and standard parts computed from its
 * record, and gathers each deviation as one line of text. CheckMold computes the record's plates,
 * and CompareStack matches each to a component and returns the stack as it stands. The standard
 * parts and the placed parts are then judged against those measured plates, so the plates have to
 * come first. A set of claimed components is filled during matching and read afterwards, which is
 * how components that nothing in the record accounts for come to light. Findings are appended to
 * one shared list in the order the checks run.
 */
#include "moldcheck/mold_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "moldbase/builder/plate_pattern.h"
#include "moldbase/builder/standard_part_tables.h"
#include "moldbase/record/component_catalogue.h"
#include "moldcheck/part_families.h"
#include "moldcheck/placed_parts.h"

namespace {

// Lengths no further apart than this count as equal, a gap no wider counts as contact, and an
// overlap no deeper is ignored.
constexpr double kTol = kMoldCheckTolerance;

bool Differ(double a, double b) { return std::fabs(a - b) > kTol; }

// The template's model name cut at its last dot, since component model names are compared without
// an extension.
CString TemplateBase(PlateKind kind) {
  CString base = DescribePlate(kind).templateModel;
  return base.Left(base.ReverseFind('.'));
}

// The component of a plate of the record's stack in its plate assembly: by its stored id, or
// for a plate every mold base has by its model's name.
const ReadComponent* FindPlate(const ReadSubassembly& sub, const StackedPlate& plate, const ModelNameTableType& names) {
  const PlateDescriptor& d = DescribePlate(plate.kind);
  // A plate with a stored id is looked up by that id alone: when the id is absent or matches no
  // component, the plate counts as missing, even if a component carries a fitting name.
  if (d.storedId) {
    const CString text = sub.Stored(d.storedId);
    return StoredIdPresent(text) ? sub.Find(std::atoi(text)) : nullptr;
  }
  // Its project name or its template's, else its configured name after another prefix.
  for (const ReadComponent& c : sub.components)
    if (c.model.CompareNoCase(plate.model) == 0 || c.model.CompareNoCase(TemplateBase(plate.kind)) == 0) return &c;
  // A second pass over all components, so that an exact name anywhere in the assembly wins over an
  // earlier component that merely ends in the configured name.
  for (const ReadComponent& c : sub.components)
    if (ModelNamedAs(c.model, names.Name(plate.kind))) return &c;
  return nullptr;
}

std::string Footprint(const StackedPlate& p) {
  return FormatLength(p.right - p.left) + " x " + FormatLength(p.back - p.front) + " at x " + FormatRange(p.left, p.right) +
         ", y " + FormatRange(p.front, p.back);
}

// The findings on one plate against the record's.
void JudgePlate(const StackedPlate& built, const StackedPlate& record, std::vector<std::string>* findings) {
  const std::string name = built.model.str();
  if (Differ(built.thickness, record.thickness))
    findings->push_back(name + ": " + FormatLength(built.thickness) + " thick (the record: " +
                        FormatLength(record.thickness) + ")");
  // Independent of the thickness test: a plate 5 mm too thick on the right bottom height gives two
  // findings, because its top has moved as well.
  if (Differ(built.bottom, record.bottom) || Differ(built.top, record.top))
    findings->push_back(name + ": stands at " + FormatRange(built.bottom, built.top) + " (the record: " +
                        FormatRange(record.bottom, record.top) + ")");
  if (Differ(built.left, record.left) || Differ(built.right, record.right) || Differ(built.front, record.front) ||
      Differ(built.back, record.back))
    findings->push_back(name + ": footprint " + Footprint(built) + " (the record: " + Footprint(record) + ")");
}

// Two plates that are neighbours in the mold's order, the lower first: the order, and the
// gap between them against the record's.
void JudgeNeighbours(const StackedPlate& lower, const StackedPlate& upper, const StackedPlate& recordLower,
                     const StackedPlate& recordUpper, std::vector<std::string>* findings) {
  const std::string a = upper.model.str(), b = lower.model.str();
  // Bottom plus top is twice the middle height, so the order is judged by the plates' middles. A
  // lower plate at 0 to 30 and an upper one at 20 to 50 give 30 and 70: still in order, and
  // reported below as an overlap of 10.
  if (upper.top + upper.bottom < lower.top + lower.bottom - kTol) {
    findings->push_back(a + " stands below " + b + " (the record: above it)");
    // For plates in the wrong order the gap below would measure nothing useful.
    return;
  }
  // Only the distance between the two plates counts here, so a pair shifted together gives no
  // finding. With a recorded gap of 1, plates that touch are reported, although touching is right
  // for other pairs.
  const double gap = upper.bottom - lower.top, wanted = recordUpper.bottom - recordLower.top;
  if (!Differ(gap, wanted)) return;
  const std::string record = std::fabs(wanted) <= kTol ? "they touch" : "a gap of " + FormatLength(wanted);
  if (gap < -kTol)
    findings->push_back(a + " overlaps " + b + " by " + FormatLength(-gap) + " (the record: " + record + ")");
  else if (gap <= kTol)
    findings->push_back(a + " touches " + b + " (the record: " + record + ")");
  else
    findings->push_back(a + " does not touch " + b + ": a gap of " + FormatLength(gap) + " (the record: " + record +
                        ")");
}

// The box two plates share, as low and high corners. Both are completely filled only when the
// result is true; plates that merely touch, such as 0 to 30 and 30 to 50 in z, share no depth and
// give false.
bool Overlap(const StackedPlate& a, const StackedPlate& b, double low[3], double high[3]) {
  const double al[3] = {a.left, a.front, a.bottom}, ah[3] = {a.right, a.back, a.top};
  const double bl[3] = {b.left, b.front, b.bottom}, bh[3] = {b.right, b.back, b.top};
  for (int i = 0; i < 3; ++i) {
    low[i] = std::max(al[i], bl[i]);
    high[i] = std::min(ah[i], bh[i]);
    if (high[i] - low[i] <= kTol) return false;
  }
  return true;
}

// The neighbours of the record's stack, each pair (lower, upper) by their indices: the
// cavity side upwards, the A plate over the core side's first plate, the core side downwards
// to each space block and from the blocks to the bottom clamp plate, the ejector plates on the
// bottom clamp plate.
std::vector<std::pair<size_t, size_t>> Neighbours(const std::vector<StackedPlate>& record) {
  // Index of the first plate of a kind, or -1 when the stack has none; pair drops any pair with
  // such an end.
  auto at = [&](PlateKind kind) -> int {
    for (size_t i = 0; i < record.size(); ++i)
      if (record[i].kind == kind) return static_cast<int>(i);
    return -1;
  };
  std::vector<std::pair<size_t, size_t>> pairs;
  auto pair = [&](int lower, int upper) {
    if (lower >= 0 && upper >= 0) pairs.emplace_back(lower, upper);
  };
  int below = -1;
  for (PlateKind kind : {PlateKind::APlate, PlateKind::CushionPlate, PlateKind::RunnerStripperPlate,
                         PlateKind::HotRunnerStripperPlate, PlateKind::HotRunnerPlate, PlateKind::TopClampPlate}) {
    const int i = at(kind);
    // An absent plate leaves the last present one in place, so its neighbours on either side are
    // paired with each other. With only an A plate and a top clamp plate, those two form the pair.
    if (i < 0) continue;
    pair(below, i);
    below = i;
  }
  // The walk now goes downwards, so the plate found at each step is the lower of its pair.
  int above = at(PlateKind::APlate);
  for (PlateKind kind : {PlateKind::StripperPlate, PlateKind::BPlate, PlateKind::PalletPlate, PlateKind::SupportPlate}) {
    const int i = at(kind);
    if (i < 0) continue;
    pair(i, above);
    above = i;
  }
  const int bottom = at(PlateKind::BottomClampPlate);
  bool blocks = false;
  // The space blocks stand side by side: each is paired with the lowest core plate above and the
  // bottom clamp plate below, never with the other block.
  for (PlateKind kind : {PlateKind::RightSpaceBlock, PlateKind::LeftSpaceBlock}) {
    const int i = at(kind);
    if (i < 0) continue;
    blocks = true;
    pair(i, above);
    pair(bottom, i);
  }
  // Without space blocks the bottom clamp plate directly follows the lowest plate found above.
  if (!blocks) pair(bottom, above);
  const int ejector = at(PlateKind::EjectorPlate);
  pair(bottom, ejector);
  pair(ejector, at(PlateKind::EjectorRetainerPlate));
  return pairs;
}

void JudgePart(const PartCopy& part, const PartPlaces& places, const std::vector<StackedPlate>& plates,
               std::vector<std::string>* findings) {
  const std::string name = part.name.str();
  const ReadComponent& c = part.component;
  if (!c.hasBox) {
    findings->push_back(name + ": has no outline");
    return;
  }
  // The sign is ignored, so a part standing head down along -z passes. A tilted part is not judged
  // further, since its length and ends are read from its box along z.
  if (std::fabs(std::fabs(c.axis[2]) - 1) > 1e-6) {
    findings->push_back(name + ": stands along (" + FormatLength(c.axis[0]) + ", " + FormatLength(c.axis[1]) + ", " +
                        FormatLength(c.axis[2]) + ") (the record: along the mold's axis)");
    return;
  }
  const std::string at = name + " at (" + FormatLength(c.box.Middle(0)) + ", " + FormatLength(c.box.Middle(1)) + ")";
  if (Differ(c.box.Size(2), part.written))
    findings->push_back(at + ": " + FormatLength(c.box.Size(2)) + " long (the record: " + FormatLength(part.written) +
                        ")");
  for (const bool upper : {false, true}) {
    const std::string wrong = JudgePartEnd(plates, c.box, upper ? places.upper : places.lower, upper);
    if (!wrong.empty()) findings->push_back(at + ": " + wrong);
  }
}

}  // namespace

std::vector<StackedPlate> CompareStack(const MoldReading& reading, const std::vector<StackedPlate>& record,
                                       const ModelNameTableType& names, std::vector<std::string>* findings) {
  // Holds exactly one entry per record plate in the same order, missing ones included, because the
  // index pairs from Neighbours are used on both lists.
  std::vector<StackedPlate> built;
  // Component ids are unique only within their own assembly, so the key also holds which assembly
  // it is.
  std::set<std::pair<const ReadSubassembly*, int>> claimed;
  for (const StackedPlate& want : record) {
    const ReadSubassembly& sub = IsCavitySidePlate(want.kind) ? reading.cavityPlates : reading.corePlates;
    StackedPlate plate = want;
    const ReadComponent* c = sub.found() ? FindPlate(sub, want, names) : nullptr;
    // Claimed before the outline is tested; otherwise a plate without an outline would be reported
    // again as a component foreign to the stack.
    if (c) claimed.insert({&sub, c->id});
    if (!c || !c->hasBox) {
      plate.built = false;
      if (!sub.found()) {
        // The plate assembly itself is missing: said once, below.
      } else if (!c) {
        findings->push_back(want.model.str() + ": not in " + sub.name.str() + " (the record: " +
                            FormatLength(want.thickness) + " thick at " + FormatRange(want.bottom, want.top) + ")");
      } else {
        findings->push_back(c->model.str() + ": has no outline");
      }
      built.push_back(plate);
      continue;
    }
    plate.model = c->model;
    plate.thickness = c->box.Size(2);
    plate.bottom = c->box.min[2];
    plate.top = c->box.max[2];
    plate.left = c->box.min[0];
    plate.right = c->box.max[0];
    plate.front = c->box.min[1];
    plate.back = c->box.max[1];
    JudgePlate(plate, want, findings);
    built.push_back(plate);
  }
  for (const ReadSubassembly* sub : {&reading.cavityPlates, &reading.corePlates}) {
    if (!sub->found()) {
      findings->push_back(sub->name.str() + ": not in " + reading.assembly.str() + " (the record: its plates)");
      continue;
    }
    for (const ReadComponent& c : sub->components)
      if (!claimed.count({sub, c.id}))
        findings->push_back(c.model.str() + ": in " + sub->name.str() + " as component " + std::to_string(c.id) +
                            " (the record's stack has no such plate)");
  }
  // Neighbours, then any other two plates that overlap.
  std::set<std::pair<size_t, size_t>> neighbours;
  for (const auto& [lower, upper] : Neighbours(record)) {
    // Stored with the smaller index first, because the pairs follow the mold's order and not the
    // list's: a pair (5, 2) becomes (2, 5), which the loop below looks up with i less than j.
    neighbours.insert({std::min(lower, upper), std::max(lower, upper)});
    // A missing plate still carries the record's position, so judging a gap to it would compare a
    // measured plate with a wanted one.
    if (built[lower].built && built[upper].built)
      JudgeNeighbours(built[lower], built[upper], record[lower], record[upper], findings);
  }
  for (size_t i = 0; i < built.size(); ++i)
    for (size_t j = i + 1; j < built.size(); ++j) {
      double low[3], high[3];
      if (!built[i].built || !built[j].built || neighbours.count({i, j}) || !Overlap(built[i], built[j], low, high))
        continue;
      findings->push_back(built[i].model.str() + " overlaps " + built[j].model.str() + " in x " +
                          FormatRange(low[0], high[0]) + ", y " + FormatRange(low[1], high[1]) + ", z " + FormatRange(low[2], high[2]) +
                          " (the record: apart)");
    }
  // The total height.
  auto height = [](const std::vector<StackedPlate>& stack, bool builtOnly) {
    double low = 0, high = 0;
    bool any = false;
    for (const StackedPlate& p : stack) {
      if (builtOnly && !p.built) continue;
      // The first plate counted sets both limits, so a stack that does not reach z = 0 is not
      // stretched to it; with no plate counted the height is 0.
      low = any ? std::min(low, p.bottom) : p.bottom;
      high = any ? std::max(high, p.top) : p.top;
      any = true;
    }
    return high - low;
  };
  // Missing plates are left out of the built height, as their copied record values would hide the
  // loss: a 300 stack without its 30 top plate measures 270.
  const double total = height(built, true), wanted = height(record, false);
  if (!record.empty() && Differ(total, wanted))
    findings->push_back("total height " + FormatLength(total) + " (the record: " + FormatLength(wanted) + ")");
  return built;
}

std::vector<std::string> CheckMold(const MoldReading& reading, const MoldBaseRecordType& record,
                                   const MoldBaseBuildInput& input, const ComponentCatalogueDataType& catalogue,
                                   const MoldCheckSettings& settings) {
  std::vector<std::string> findings;
  if (!reading.hasRecord) {
    findings.push_back(reading.assembly.str() + ": no mold-base assembly with its record (" +
                       (reading.prefix.IsEmpty() ? std::string() : reading.prefix.str() + "_") + "moldbase.asm)");
    return findings;
  }
  StackValues values;
  ComputeStartValues(record, input.Choices, &values);
  ComputeCoreValues(record, input.Choices, &values);
  std::vector<StackedPlate> stack = PlateStack(record, input, values, reading.prefix);
  // Has to happen before CompareStack, which looks plates up by these names and prints them in its
  // findings.
  if (reading.prefix.IsEmpty())
    for (StackedPlate& p : stack) p.model = p.model.Mid(1);  // no prefix: the names alone
  const std::vector<StackedPlate> plates = CompareStack(reading, stack, input.ModelNames, &findings);

  const StandardPartInputs in{record, catalogue, input, values};
  const std::vector<StandardPartFamily> cavity = CavityFamilies(in), core = CoreFamilies(in);
  // Keyed by the sub-assembly's name and the component id, and handed to the family rules through
  // the context. It must not be read for leftovers until every rule has run.
  std::set<std::pair<std::string, int>> claimed;
  const MoldCheckContext context{reading, record, input, values, cavity, core, plates, &findings, &claimed};
  for (const ReadSubassembly* sub : {&reading.cavityParts, &reading.coreParts})
    if (!sub->found())
      findings.push_back(sub->name.str() + ": not in " + reading.assembly.str() + " (the record: its standard parts)");
  for (const PartFamilyRule& rule : PartFamilyRules()) {
    // The places are worked out once per family and serve all the copies the rule finds.
    const PartPlaces places = rule.places(context);
    for (const PartCopy& part : rule.find(context, rule)) JudgePart(part, places, plates, &findings);
  }
  // A sub-assembly that was not found has no components, so it adds nothing beyond the finding
  // above.
  for (const ReadSubassembly* sub : {&reading.cavityParts, &reading.coreParts})
    for (const ReadComponent& c : sub->components)
      if (!claimed.count({sub->name.str(), c.id}))
        findings.push_back(c.model.str() + ": in " + sub->name.str() + " as component " + std::to_string(c.id) +
                           " (the record: no part of its families there)");
  CheckPlacedParts(reading, plates, &findings, settings);
  return findings;
}
