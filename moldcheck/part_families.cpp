#include "moldcheck/part_families.h"

#include <cstdlib>

#include "moldbase/builder/plate_pattern.h"
#include "moldbase/builder/standard_part_symbols.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/moldbase_types.h"

namespace {

using K = PlateKind;
namespace sp = standard_part_templates;
namespace guide = sp::guide;
namespace screw = screw_templates::cap_screw;

bool CoreSidePins(const MoldCheckContext& x) { return x.record.GPINLOCATION == "Core_Side"; }

// The core side's plates above the space blocks, and all of the core side.
const std::vector<K> kUnderParting = {K::StripperPlate, K::BPlate, K::PalletPlate, K::SupportPlate};
const std::vector<K> kCoreSide = {K::StripperPlate,   K::BPlate,         K::PalletPlate,     K::SupportPlate,
                                  K::RightSpaceBlock, K::LeftSpaceBlock, K::BottomClampPlate};
const std::vector<K> kSpaceBlocks = {K::RightSpaceBlock, K::LeftSpaceBlock};
const std::vector<K> kRunnerStripper = {K::RunnerStripperPlate, K::HotRunnerStripperPlate};

// The outer plate of the cavity side: the top clamp plate, else the plate under its place.
std::vector<K> CavityOuterPlate(const MoldCheckContext& x) {
  if (x.input.Choices.HasTopClampPlate) return {K::TopClampPlate};
  return {K::HotRunnerPlate, K::RunnerStripperPlate, K::HotRunnerStripperPlate, K::CushionPlate, K::APlate};
}

PartPlaces From(std::vector<K> lower, std::vector<K> upper, std::vector<const char*> length) {
  PartPlaces p;
  p.lower.plates = std::move(lower);
  p.upper.plates = std::move(upper);
  p.length = std::move(length);
  return p;
}
PartPlaces In(const std::vector<K>& plates, std::vector<const char*> length) {
  return From(plates, plates, std::move(length));
}

// Guide pins and bushes: the pins are fixed where GPINLOCATION says, their guiding end in
// the other half's bush; the same two models serve both sides, sized as a pin on the pins'
// side and as a bush on the other. A pin's length is its guiding length and its fixing
// length S2; a bush's is its own.
// A bush's face may stand at the parting plane where the A and B plates stand apart by the
// record's clearance.
PartPlaces CavityGuide(const MoldCheckContext& x) {
  if (!CoreSidePins(x)) return From({K::StripperPlate, K::BPlate}, {K::APlate}, {guide::kLength, guide::kMountLength});
  PartPlaces bush = In({K::APlate}, {guide::kMountLength});
  bush.lower.parting = true;
  return bush;
}
PartPlaces CoreGuide(const MoldCheckContext& x) {
  if (CoreSidePins(x))
    return From({K::BPlate, K::PalletPlate, K::SupportPlate}, {K::APlate}, {guide::kLength, guide::kMountLength});
  PartPlaces bush = In({K::BPlate}, {guide::kMountLength});
  bush.upper.parting = true;
  return bush;
}

// The cavity screws: the head in the top clamp plate, the thread in the plate under it (the A
// plate, or the hot runner's plates over it).
PartPlaces CavityScrew(const MoldCheckContext&) {
  return From({K::APlate, K::CushionPlate, K::RunnerStripperPlate, K::HotRunnerStripperPlate, K::HotRunnerPlate},
              {K::TopClampPlate}, {screw::kHeadHeight, screw::kLength});
}

// Support pins: from the cavity side's outer plate (their head) through the cavity plates
// into the core side, as deep as their length takes them.
PartPlaces SupportPin(const MoldCheckContext& x) {
  return From(kCoreSide, CavityOuterPlate(x), {sp::support_pin::kLength});
}
// The collar on a support pin's end, where the pin's end stands (the build cuts the pin's
// hole, with the collar's, as deep into the core side as the pin reaches), as thick as it is.
PartPlaces SupportPinCollar(const MoldCheckContext&) { return In(kCoreSide, {sp::support_pin_collar::kThickness}); }
// The support pins' bushes in the A plate and in the runner stripper plate.
PartPlaces SupportPinBush(const MoldCheckContext&) { return In({K::APlate}, {sp::support_pin_bushing::kLength}); }
PartPlaces RunnerStripperBush(const MoldCheckContext&) {
  return In(kRunnerStripper, {sp::support_pin_stripper_bushing::kLength});
}

// Puller bolt A: a shoulder bolt screwed into the plate over the A plate (the runner
// stripper plate, or the top clamp plate where there is none), its shoulder through the A
// plate, which slides on it, its head in the core side's plates that the build cuts its hole
// into, as deep as its length takes it; its length is its thread, its shoulder and
// its head. Puller bolt B: in the top clamp plate and the runner stripper plate it holds
// back, its length its thread in that plate (on the coaxial bolts, whose thread runs on past that
// plate onto bolt A's, as long as the head is high), its shoulder and its head in the top
// clamp plate's seat.
PartPlaces PullerBoltA(const MoldCheckContext&) {
  namespace a = sp::puller_bolt_a;
  return From(kCoreSide, {K::RunnerStripperPlate, K::TopClampPlate},
              {a::kThreadLength, a::kShoulderLength, a::kHeadHeight});
}
PartPlaces PullerBoltB(const MoldCheckContext& x) {
  const std::vector<K> plates = {K::TopClampPlate, K::RunnerStripperPlate};
  namespace b = sp::puller_bolt_b;
  if (x.record.SHDBOLTTYPE == "同轴式") return In(plates, {b::kHeadHeight, b::kShoulderLength, b::kHeadHeight});
  return In(plates, {b::kThreadLength, b::kShoulderLength, b::kHeadHeight});
}

// The hot runner's centring parts: the cavity centre sleeves from the top clamp plate into
// the plates of the hot runner; its guide pins fixed in the top clamp plate (or in the
// hot-runner plate) with their end in the plates below, their bushes in the spacer plate or
// the A plate.
PartPlaces CavityCentreSleeve(const MoldCheckContext&) {
  return From({K::TopClampPlate, K::HotRunnerPlate, K::HotRunnerStripperPlate, K::CushionPlate, K::APlate},
              {K::TopClampPlate}, {sp::cavity_centre_sleeve::kLength});
}
PartPlaces HotRunnerGuidePin(const MoldCheckContext& x) {
  const std::vector<K> fixed = x.record.HRGPINLOCATION == "Top_Plate"
                                   ? std::vector<K>{K::TopClampPlate}
                                   : std::vector<K>{K::HotRunnerPlate, K::HotRunnerStripperPlate};
  return From({K::HotRunnerPlate, K::HotRunnerStripperPlate, K::CushionPlate, K::APlate, K::StripperPlate, K::BPlate},
              fixed, {sp::hot_runner_guide_pin::kLength});
}
PartPlaces HotRunnerGuideBush(const MoldCheckContext&) {
  return In({K::HotRunnerStripperPlate, K::RunnerStripperPlate, K::CushionPlate, K::APlate},
            {sp::hot_runner_guide_bush::kLength});
}

// Return pins: the foot on the ejector plate under the retainer plate, the top in the B
// plate (or the stripper plate's screw seat), short of the A plate's parting face.
PartPlaces ReturnPin(const MoldCheckContext&) {
  PartPlaces p = From({K::EjectorRetainerPlate}, {K::StripperPlate, K::BPlate}, {sp::return_pin::kLength});
  p.lower.downTo = K::EjectorPlate;
  p.upper.upTo = K::APlate;
  return p;
}

// Ejector guide pins from the bottom clamp plate up through the ejector plates into the
// plate over the space blocks; their bushes from the ejector plate, where their heads sit,
// into the retainer plate. The pin's length is its guiding length and its fixing length S2
// S2; the bush's its lengths above and below its head's upper face.
PartPlaces EjectorGuidePin(const MoldCheckContext&) {
  namespace pin = sp::ejector_guide_pin;
  return From({K::BottomClampPlate}, {K::BPlate, K::PalletPlate, K::SupportPlate}, {pin::kLength, pin::kStep});
}
PartPlaces EjectorGuideBush(const MoldCheckContext&) {
  namespace bush = sp::ejector_guide_bush;
  return From({K::EjectorPlate}, {K::EjectorRetainerPlate}, {bush::kLengthAbove, bush::kLengthBelow});
}

// The core side's screws, each with its head in the plate it fastens and its thread in the
// plate it holds: the core screws from the bottom clamp plate into the plate over the space
// blocks, the space-block screws into the blocks, the ejector-plate screws from the ejector
// plate into the retainer plate, the return-pin screws from the stripper plate into the
// return pins in the B plate.
PartPlaces CoreScrew(const MoldCheckContext&) {
  return From({K::BottomClampPlate}, {K::BPlate, K::PalletPlate, K::SupportPlate},
              {screw::kHeadHeight, screw::kLength});
}
PartPlaces SpaceBlockScrew(const MoldCheckContext&) {
  return From({K::BottomClampPlate}, kSpaceBlocks, {screw::kHeadHeight, screw::kLength});
}
PartPlaces EjectorPlateScrew(const MoldCheckContext&) {
  return From({K::EjectorPlate}, {K::EjectorRetainerPlate}, {screw::kHeadHeight, screw::kLength});
}
PartPlaces ReturnPinScrew(const MoldCheckContext&) {
  return From({K::BPlate}, {K::StripperPlate}, {screw::kHeadHeight, screw::kLength});
}

// The support-plate bushings, in the B plate from its lower face: where the support plate
// opens, the bushes of the guide pins fixed in it, which the B plate slides on (their holes
// in the B plate are the bushes' holes, flanged at its lower face); in a simplified pin-point
// mold base, the support pins' bushes. The stripper plate's guide bushings; the core centre
// sleeves from the bottom clamp plate into the space blocks.
PartPlaces SupportPlateBushing(const MoldCheckContext&) {
  return In({K::BPlate}, {sp::support_plate_bushing::kLength});
}
PartPlaces StripperPlateBushing(const MoldCheckContext&) {
  return In({K::StripperPlate}, {sp::stripper_plate_bushing::kLength});
}
// A core centre sleeve reaches from the bottom clamp plate into the space blocks, or through
// them into a support plate that is not open.
PartPlaces CoreCentreSleeve(const MoldCheckContext& x) {
  if (x.record.SUPPORT_PLT == "YES" && x.record.OPEN_SP == "NO")
    return From({K::BottomClampPlate}, {K::SupportPlate}, {sp::centre_sleeve::kLength});
  return From({K::BottomClampPlate}, kSpaceBlocks, {sp::centre_sleeve::kLength});
}

// The standard parts of the build's tables: the copies the record wants, found by their
// stored ids in the component assembly of their side.
std::vector<PartCopy> StandardParts(const MoldCheckContext& x, const PartFamilyRule& rule) {
  const StandardPartFamily* family = nullptr;
  const ReadSubassembly* sub = nullptr;
  for (const auto& [families, side] : {std::make_pair(&x.cavityFamilies, &x.reading.cavityParts),
                                       std::make_pair(&x.coreFamilies, &x.reading.coreParts)})
    for (const StandardPartFamily& f : *families)
      if (!family && CString(f.base).CompareNoCase(rule.model) == 0) {
        family = &f;
        sub = side;
      }
  std::vector<PartCopy> copies;
  if (!family || !sub->found()) return copies;
  double written = 0;
  for (const char* symbol : rule.places(x).length)
    for (const DimensionRow& row : family->rows)
      if (row.symbol == symbol && row.set) written += row.value;
  CString model = x.reading.prefix.IsEmpty() ? CString(family->base) : x.reading.prefix + "_" + family->base;
  model.MakeUpper();  // as the host names it
  for (const StandardCopies& c : family->copies) {
    for (int n = c.QuantityDriven() ? 1 : c.first; n <= c.LastStored(); ++n) {
      const CString id = StoredCopyIdName(c.kind, n);
      const CString text = sub->Stored(id);
      CString axis;
      axis.Format("%s%d", c.axisPrefix, n);
      const bool wanted = family->wanted && n >= c.first && n <= c.last;
      const ReadComponent* component = StoredIdPresent(text) ? sub->Find(std::atoi(text)) : nullptr;
      if (component) x.claimed->insert({sub->name.str(), component->id});
      const CString name = (component ? component->model : model) + " on " + axis;
      if (component && !ModelNamedAs(component->model, family->base)) {
        x.findings->push_back((sub->name + " " + id + " = " + text + ": names " + component->model + ", not a " +
                               rule.what + " (" + model + ")")
                                  .str());
        continue;
      }
      if (wanted && !component)
        x.findings->push_back((name + ": not in " + sub->name + " (" + id + " = \"" + text + "\"; the record: a " +
                               rule.what + " there)")
                                  .str());
      else if (!wanted && component)
        x.findings->push_back((name + ": in " + sub->name + " (the record: no " + rule.what + " there)").str());
      else if (component)
        copies.push_back({name, *component, written});
    }
  }
  return copies;
}

const std::vector<PartFamilyRule> kRules = {
    // The cavity side, in the order of the build's table.
    {"guide_bush01", "guide bush", CavityGuide, StandardParts},
    {"guide_bush02", "guide bush", CavityGuide, StandardParts},
    {"screw_cv", "cavity screw", CavityScrew, StandardParts},
    {"support_pin", "support pin", SupportPin, StandardParts},
    {"sp_collar", "support pin collar", SupportPinCollar, StandardParts},
    {"sp_bushing", "support pin bush", SupportPinBush, StandardParts},
    {"sp_str_bushing", "runner stripper plate bush", RunnerStripperBush, StandardParts},
    {"pullerbolt_a", "puller bolt", PullerBoltA, StandardParts},
    {"pullerbolt_b", "puller bolt", PullerBoltB, StandardParts},
    {"center_sleeve2", "centre sleeve", CavityCentreSleeve, StandardParts},
    {"guide_pin_hr", "hot-runner guide pin", HotRunnerGuidePin, StandardParts},
    {"guide_bush_hr", "hot-runner guide bush", HotRunnerGuideBush, StandardParts},
    // The core side.
    {"guide_pin01", "guide pin", CoreGuide, StandardParts},
    {"guide_pin02", "guide pin", CoreGuide, StandardParts},
    {"return_pin1", "return pin", ReturnPin, StandardParts},
    {"return_pin2", "return pin", ReturnPin, StandardParts},
    {"egp", "ejector guide pin", EjectorGuidePin, StandardParts},
    {"egp_bush", "ejector guide bush", EjectorGuideBush, StandardParts},
    {"screw_cr", "core screw", CoreScrew, StandardParts},
    {"screw_sb", "space-block screw", SpaceBlockScrew, StandardParts},
    {"screw_ep", "ejector-plate screw", EjectorPlateScrew, StandardParts},
    {"sp_bushing1", "support-plate bushing", SupportPlateBushing, StandardParts},
    {"sp_bushing1_02", "support-plate bushing", SupportPlateBushing, StandardParts},
    {"gp_str_bushing", "stripper plate bushing", StripperPlateBushing, StandardParts},
    {"gp_str_bushing02", "stripper plate bushing", StripperPlateBushing, StandardParts},
    {"screw_rp", "return-pin screw", ReturnPinScrew, StandardParts},
    {"screw_rp1", "return-pin screw", ReturnPinScrew, StandardParts},
    {"center_sleeve1", "centre sleeve", CoreCentreSleeve, StandardParts},
};

}  // namespace

const std::vector<PartFamilyRule>& PartFamilyRules() { return kRules; }

const PartFamilyRule* FindPartFamilyRule(const CString& model) {
  for (const PartFamilyRule& rule : kRules)
    if (model.CompareNoCase(rule.model) == 0) return &rule;
  return nullptr;
}
