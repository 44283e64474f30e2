// The standard components of the core's ejector side (core_else): the return springs and the
// springs' guide rod, the limit pin with its screw, and the stop pins.
//
// A return spring stands on the ejector retainer plate's upper face and reaches up into its
// bore in the plate over the space blocks (on through it into the plate above at most as far
// as the B plate's upper face), coaxial with a return pin or with the guide rod it is put on,
// clear of the space blocks in plan: in one, a spring of its size has no room round that
// return pin (one out of the mold the mold's outline family names). As a toolmaker takes a
// die spring, it is modelled as it stands at rest, and the ejector plates' travel compresses
// it further: shorter than its catalogue's limit (its free length less its load series' limit
// ratio, MAXRATIO) or its solid length (its coils, free length over pitch, close together: as
// many wires) it takes a set or breaks. A spring on the return pins left out because its bore
// does not clear them (core_else's RP_SPRING) is named where it is another than the
// templates' own: a spring the return-spring command wrote, which the mold does not carry.
// The return-spring dialog's OK regenerates the springs and core_else alone: until the top
// assembly regenerates, the plates' bores and the springs' room stand as they were made for the
// springs before, and a spring stands in a bore (or by a room) older than it, which is named
// as such (core_else keeps what the bores were cut and the room judged for).
// The guide rod stands on an axis of its own, a spring round it, and hangs from the plate over
// the space blocks (from its spring's bore) no lower than the retainer plate, whose plates have
// no hole for it. The limit pin stands on the retainer plate, as long as it stands in the mold
// (its d10, the ejector space less the stroke), short of the plate over the space blocks; its
// screw's head is in the retainer plate and its tip in the limit pin. A stop pin stands on the
// bottom clamp plate, under the ejector plate.
//
// The ejection stroke: the ejector plates, pushed up from their stop pins, travel until the
// limit pins on the retainer plate meet the plate over the space blocks (the retainer plate
// itself where no limit pin stands). A travel shorter than the ejection stroke the mold is
// designed for (EJ_STROKE of core_else, which the return-spring command writes) ejects the
// molding short: the ejector space of a small base, less a limit pin no shorter than its
// screw's hold, may leave less than the stroke.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/parameters.h"
#include "common/wide_text.h"
#include "components/component_symbols.h"
#include "moldbase/record/record_numbers.h"
#include "moldcheck/part_ends.h"
#include "moldcheck/placed_parts.h"

namespace {

namespace return_spring = component_templates::return_spring;

using K = PlateKind;

// The clearance a spring's bore keeps round the return pin it stands on (on the diameter), as
// core_else's RP_SPRING takes it.
constexpr double kSpringPinClearance = 0.5;

bool Near(double a, double b) { return std::fabs(a - b) <= kMoldCheckTolerance; }
std::string Range(double from, double to) { return FormatLength(from) + " .. " + FormatLength(to); }

bool Coaxial(const MoldBox& a, const MoldBox& b) {
  return Near(a.Middle(0), b.Middle(0)) && Near(a.Middle(1), b.Middle(1));
}

// Whether the part's axis in plan is a return pin's.
bool OnAReturnPin(const PlacedCheck& check, const PlacedComponent& part) {
  for (const ReadComponent& pin : check.reading.coreParts.components)
    if (pin.hasBox && (ModelNamedAs(pin.model, "return_pin1") || ModelNamedAs(pin.model, "return_pin2")) &&
        Coaxial(pin.box, part.box))
      return true;
  return false;
}

// Whether a placed part of the description stands on the part's axis in plan.
bool OnAxisOf(const PlacedCheck& check, const PlacedComponent& part, const char* description) {
  for (const PlacedComponent& other : check.reading.placed)
    if (&other != &part && other.hasBox && PlacedCheck::Param(other, "DESCRIPTION") == description &&
        Coaxial(other.box, part.box))
      return true;
  return false;
}

// The plate over the space blocks: the lowest of the core side's plates above them.
const StackedPlate* PlateOverTheSpaceBlocks(const PlacedCheck& check) {
  const StackedPlate* over = nullptr;
  for (K kind : {K::BPlate, K::PalletPlate, K::SupportPlate})
    if (const StackedPlate* p = check.Plate(kind); p && (!over || p->bottom < over->bottom)) over = p;
  return over;
}

// The name of the assembly a part stands in, without its extension ("T1_CORE_ELSE").
CString ParentName(const PlacedComponent& part) {
  const int dot = part.parent.ReverseFind('.');
  return dot < 0 ? part.parent : part.parent.Left(dot);
}

// The ejector plates' travel, pushed up from where they stand: until the highest limit pin on
// the retainer plate (`stop`, null where none stands) meets the plate over the space blocks, or
// the retainer plate meets the foot of a guide rod that hangs over it (`rod`, null where none
// stops the plates first).
struct PlatesTravel {
  double travel = 0;
  double pin = 0;  // how high the limit pin stands over the retainer plate
  const PlacedComponent* stop = nullptr;
  const PlacedComponent* rod = nullptr;
};

PlatesTravel TravelOf(const PlacedCheck& check, const StackedPlate& retainer, const StackedPlate& over) {
  PlatesTravel t;
  for (const PlacedComponent& part : check.reading.placed)
    if (part.hasBox && PlacedCheck::Param(part, "DESCRIPTION") == "Limit_Pin" &&
        (!t.stop || part.box.max[2] > t.stop->box.max[2]))
      t.stop = &part;
  t.pin = t.stop ? t.stop->box.max[2] - retainer.top : 0;
  t.travel = over.bottom - retainer.top - (t.pin > 0 ? t.pin : 0);
  for (const PlacedComponent& part : check.reading.placed)
    if (part.hasBox && PlacedCheck::Param(part, "DESCRIPTION") == "Spring_Guide_Pin" &&
        part.box.min[2] >= retainer.top - kMoldCheckTolerance && part.box.min[2] - retainer.top < t.travel) {
      t.travel = part.box.min[2] - retainer.top;
      t.rod = &part;
    }
  return t;
}

// A return spring as it stands and compressed by the plates' travel, against its catalogue's
// limit and its solid length.
void JudgeSpringCompression(const PlacedCheck& check, const PlacedComponent& part, double travel) {
  double free = 0, wire = 0;
  if (!PlacedCheck::Dim(part, return_spring::kFreeLength, &free) || free <= 0) return;
  const double ratio = RecordNumber(PlacedCheck::Param(part, "MAXRATIO"));
  const double pitch = RecordNumber(PlacedCheck::Param(part, "PITCH"));
  const double length = part.box.Size(2);
  const double least = length - std::max(travel, 0.0);
  const double limit = ratio > 0 && ratio < 1 ? free * (1 - ratio) : 0;
  const double solid = PlacedCheck::Dim(part, return_spring::kWireHeight, &wire) && pitch > 0 ? free / pitch * wire : 0;
  const bool pastLimit = least < limit - kMoldCheckTolerance, pastSolid = least < solid - kMoldCheckTolerance;
  if (!pastLimit && !pastSolid) return;
  std::string found = PlacedCheck::At(part) + " (return spring): " + PlacedCheck::Param(part, "ORD_NUMBER").str() +
                      " stands " + FormatLength(length) + " long";
  if (travel > kMoldCheckTolerance)
    found += " and " + FormatLength(least) + " at the ejector plates' travel of " + FormatLength(travel);
  found += ", shorter than";
  if (pastLimit)
    found += " its limit length of " + FormatLength(limit) + " (" + FormatLength(free) + " free, less " +
             FormatLength(ratio * 100) + " %)";
  if (pastSolid) found += std::string(pastLimit ? " and" : "") + " its solid length of " + FormatLength(solid);
  check.Add(found);
}

// A return spring's bore (its hole diameter) in the plates over the space blocks, from
// their lower face up to the spring's upper end: the steel it leaves to the plates' sides and
// ends and over it to the B plate's upper face, against the least wall a toolmaker keeps.
void JudgeSpringBore(const PlacedCheck& check, const PlacedComponent& part, const StackedPlate& over,
                     const StackedPlate* b) {
  double hole = 0;
  if (!PlacedCheck::Dim(part, return_spring::kHoleDiameter, &hole) || hole <= 0 ||
      part.box.max[2] <= over.bottom + kMoldCheckTolerance)
    return;
  const double least = check.settings.wallSteel;
  const std::string at = PlacedCheck::At(part) + " (return spring)";
  const double r = hole / 2, x = part.box.Middle(0), y = part.box.Middle(1);
  const struct {
    double wall;
    const char* side;
  } sides[] = {{x - r - over.left, "-x"}, {over.right - x - r, "+x"}, {y - r - over.front, "-y"},
               {over.back - y - r, "+y"}};
  for (const auto& s : sides)
    if (s.wall < least - kMoldCheckTolerance)
      check.Add(at + ": its bore of " + FormatLength(hole) + " in " + over.model.str() + " leaves a wall of " +
                FormatLength(s.wall) + " to the plate's " + s.side + " side, less than " + FormatLength(least));
  if (b && b->top - part.box.max[2] < least - kMoldCheckTolerance)
    check.Add(at + ": its bore of " + FormatLength(hole) + " up to " + FormatLength(part.box.max[2]) +
              " leaves " + FormatLength(b->top - part.box.max[2]) + " of steel under " + b->model.str() +
              "'s upper face at " + FormatLength(b->top) + ", less than " + FormatLength(least));
}

// What core_else keeps of the springs' bores: the hole diameter and upper end each spring had
// when the top assembly's regeneration last cut the plates' bores for it (a hole of 0 where it
// was left out), and the hole diameter its room was judged for. The return-spring dialog's OK
// regenerates the springs and core_else alone: until the top assembly regenerates, a spring it
// changed stands in a bore, and by a room, made for the spring before.
struct SpringBores {
  bool known = false;  // a core_else of templates that keep them
  double hole = 0, top = 0, roomHole = 0;
};

SpringBores BoresOf(ProModelitem* holder, const char* spring) {
  SpringBores b;
  const std::string name = spring;
  const CString hole = GetParamValue((name + "_BORED_HOLE").c_str(), holder);
  const CString top = GetParamValue((name + "_BORED_TOP").c_str(), holder);
  const CString room = GetParamValue((name + "_ROOM_HOLE").c_str(), holder);
  if (hole.IsEmpty() || top.IsEmpty() || room.IsEmpty()) return b;
  b.known = true;
  b.hole = RecordNumber(hole);
  b.top = RecordNumber(top);
  b.roomHole = RecordNumber(room);
  return b;
}

bool HolderItem(const CString& holder, ProModelitem* item) {
  ProName wide;
  ProMdl assembly = nullptr;
  return ToWideBuffer(holder.str() + ".asm", wide, PRO_NAME_SIZE) &&
         ProMdlInit(wide, PRO_MDL_ASSEMBLY, &assembly) == PRO_TK_NO_ERROR &&
         ProMdlToModelitem(assembly, item) == PRO_TK_NO_ERROR;
}

const char* const kBoreFollows =
    "a bore older than its spring (the return-spring dialog regenerates only the models it changed; the plates' "
    "bores and the springs' room follow at the top assembly's regeneration)";

// A standing spring against the bore the plates were last cut with for it and the hole its room
// was judged for: named, and true, where they are older than the spring.
bool JudgeBoreOlderThanItsSpring(const PlacedCheck& check, const PlacedComponent& part, const SpringBores& bores) {
  double hole = 0;
  if (!bores.known || !PlacedCheck::Dim(part, return_spring::kHoleDiameter, &hole)) return false;
  const double top = part.box.max[2];
  if (Near(bores.hole, hole) && Near(bores.top, top) && Near(bores.roomHole, hole)) return false;
  std::string found = PlacedCheck::At(part) + " (return spring): " + PlacedCheck::Param(part, "ORD_NUMBER").str() +
                      " stands up to " + FormatLength(top) + ", its hole diameter " + FormatLength(hole) + ", ";
  if (bores.hole <= kMoldCheckTolerance)
    found += "in no bore of the plates (cut while it was left out)";
  else
    found += "in a bore of " + FormatLength(bores.hole) + " up to " + FormatLength(bores.top);
  if (bores.hole > kMoldCheckTolerance && top > bores.top + kMoldCheckTolerance)
    found += ", longer than its bore's floor";
  else if (bores.hole > kMoldCheckTolerance && top < bores.top - kMoldCheckTolerance)
    found += ", shorter than its bore's floor";
  if (!Near(bores.roomHole, hole)) found += ", its room judged for a hole of " + FormatLength(bores.roomHole);
  check.Add(found + ": " + kBoreFollows);
  return true;
}

// A return spring in plan: clear of the space blocks beside the retainer plate (the clearance
// between the two it may reach into); out of the mold, the mold's outline family names it.
void JudgeReturnSpring(const PlacedCheck& check, const PlacedComponent& part) {
  const std::string at = PlacedCheck::At(part) + " (return spring)";
  const MoldBox& box = part.box;
  for (K kind : {K::LeftSpaceBlock, K::RightSpaceBlock}) {
    const StackedPlate* block = check.Plate(kind);
    if (!block) continue;
    const double into = std::min({box.max[0] - block->left, block->right - box.min[0], box.max[1] - block->front,
                                  block->back - box.min[1]});
    if (into > kMoldCheckTolerance)
      check.Add(at + ": stands " + FormatLength(into) + " into " + block->model.str() + " (x " +
                FormatRange(block->left, block->right) + ", y " + FormatRange(block->front, block->back) +
                "): a spring " + FormatLength(box.Size(0)) + " across has no room there");
  }
}

// The springs core_else leaves out (RP_SPRING or ROD_SPRING "NO"): the spring on the return pins
// where its bore does not clear them or would meet the guide pins' seats, or where nothing
// stops the plates (`travel`) before they compress it past its limit; the spring on the guide
// rod where its bore would stand under the B plate's pocket or meet a puller bolt or an
// eyebolt's hole; either where its bore would
// come within the wall of the plate's side or end, or where, standing on the retainer plate, it
// does not reach the plate over the space blocks or its bore there would leave less steel under
// the B plate's upper face than the templates keep. Named where it is not the templates' own
// spring as shipped (TEMPLATE_SPRING, its order number and preload, which no command writes):
// the designer asked for it, and the mold does not carry it.
void JudgeLeftOutSprings(const PlacedCheck& check, const CString& holder, const StackedPlate& retainer,
                         const StackedPlate* over, const StackedPlate* b, double travel) {
  ProName wide;
  ProModelitem item;
  if (!HolderItem(holder, &item)) return;
  const struct {
    const char* flag;
    const char* bores;  // the prefix of core_else's parameters of its bores (SpringBores)
    const char* model;
    bool onPins;
    const char* room;  // core_else's parameter: whether the parts beside the bore leave it room
    const char* ceiling;  // core_else's parameter: how far under the parting plane its bore may reach
    const char* beside;
  } springs[] = {
      {"RP_SPRING", "RP", "_SPRING_RT1", true, "RP_ROOM", "RP_CEILING",
       "round the return pins would meet the guide pins' seats or come within the wall of the plate's end"},
      {"ROD_SPRING", "ROD", "_SPRING_RT2", false, "ROD_ROOM", "SPRING_CEILING",
       "on the guide rod would find no place in the return pins' rows clear of the B plate's pocket, the plates' "
       "sides, the return pins' bores, the puller bolts, the eyebolts' holes and the ejector space's parts"}};
  for (const auto& s : springs) {
    if (GetParamValue(s.flag, &item) != "NO") continue;
    PlacedComponent spring;
    spring.model = check.reading.prefix + s.model;
    if (!ToWideBuffer(spring.model.str(), wide, PRO_NAME_SIZE) ||
        ProMdlInit(wide, PRO_MDL_PART, &spring.handle) != PRO_TK_NO_ERROR)
      continue;
    double free = 0, preload = 0, outer = 0, section = 0;
    if (!PlacedCheck::Dim(spring, return_spring::kFreeLength, &free) ||
        !PlacedCheck::Dim(spring, return_spring::kPreload, &preload) ||
        !PlacedCheck::Dim(spring, return_spring::kOuterDiameter, &outer) ||
        !PlacedCheck::Dim(spring, return_spring::kWireWidth, &section))
      continue;
    const double length = free - preload;  // as it would stand
    const CString order = PlacedCheck::Param(spring, "ORD_NUMBER");
    // The bores and the room of a spring the return-spring dialog changed follow at the top
    // assembly's regeneration: until then a bore cut for it before stays in the plates, and it
    // is left out by a room judged for another spring.
    const SpringBores bores = BoresOf(&item, s.bores);
    double hole = 0;
    if (bores.known && PlacedCheck::Dim(spring, return_spring::kHoleDiameter, &hole) &&
        (bores.hole > kMoldCheckTolerance || !Near(bores.roomHole, hole))) {
      std::string found = spring.model.str() + " (return spring): " + order.str() + " left out of " + holder.str();
      if (bores.hole > kMoldCheckTolerance)
        found += ", its bore of " + FormatLength(bores.hole) + " up to " + FormatLength(bores.top) +
                 " still in the plates";
      if (!Near(bores.roomHole, hole))
        found += ", by its room judged for a hole of " + FormatLength(bores.roomHole) + ", its own " +
                 FormatLength(hole);
      check.Add(found + ": " + kBoreFollows);
      continue;
    }
    // A spring without the mark (of a project built before its template carried it) is not
    // told from the templates' own: nothing is said of it.
    const CString shipped = PlacedCheck::Param(spring, "TEMPLATE_SPRING");
    if (shipped.IsEmpty() || shipped == order + "/" + CString(FormatLength(preload).c_str())) continue;
    const double bore = outer - 2 * section, pins = RecordNumber(GetParamValue("RP_DIA", &item));
    const CString room = GetParamValue(s.room, &item);
    std::string why;
    if (s.onPins && bore < pins + kSpringPinClearance - kMoldCheckTolerance) {
      why = "its bore of " + FormatLength(bore) + " does not clear the return pins of " + FormatLength(pins);
    } else if (!room.IsEmpty() && RecordNumber(room) <= 0 &&
               PlacedCheck::Dim(spring, return_spring::kHoleDiameter, &hole)) {
      why = "its bore of " + FormatLength(hole) + " " + s.beside;
    } else if (const double ratio = RecordNumber(PlacedCheck::Param(spring, "MAXRATIO"));
               s.onPins && preload + travel > ratio * free + kMoldCheckTolerance) {
      why = "no limit pin nor guide rod stops the ejector plates, whose travel of " + FormatLength(travel) +
            " would compress it past its limit of " + FormatLength(ratio * free);
    } else {
      const double top = retainer.top + length;
      why = "standing " + FormatLength(length) + " long on " + retainer.model.str() + "'s upper face at " +
            FormatLength(retainer.top) + ", it reaches up to " + FormatLength(top);
      if (over && top < over->bottom - kMoldCheckTolerance)
        why += ", short of " + over->model.str() + "'s lower face at " + FormatLength(over->bottom);
      else if (const CString ceiling = GetParamValue(s.ceiling, &item); b && !ceiling.IsEmpty())
        why += ": its bore would reach above " + FormatLength(-RecordNumber(ceiling)) +
               ", the highest the plates leave it (steel under " + b->model.str() +
               "'s upper face, and a wall under its pocket's floor or the safety strap's screw where it stands "
               "beside them)";
      else if (b)
        why += ": its bore would leave " + FormatLength(b->top - top) + " of steel under " + b->model.str() +
               "'s upper face";
    }
    check.Add(spring.model.str() + " (return spring): " + order.str() + " left out of " + holder.str() + ": " + why);
  }
}

void CheckEjectorSide(const PlacedCheck& check) {
  const StackedPlate* retainer = check.Plate(K::EjectorRetainerPlate);
  const StackedPlate* ejector = check.Plate(K::EjectorPlate);
  const StackedPlate* bottom = check.Plate(K::BottomClampPlate);
  if (!retainer) return;  // a mold without ejector plates holds none of these
  const StackedPlate* over = PlateOverTheSpaceBlocks(check);
  // A spring reaches up into its bore, at most to the B plate's upper face.
  const StackedPlate* b = check.Plate(K::BPlate);
  const double reach = b ? b->top : over ? over->top : 0;
  const double travel = over ? TravelOf(check, *retainer, *over).travel : 0;
  const PlacedComponent* limitPin = nullptr;
  CString holder;
  for (const PlacedComponent& part : check.reading.placed)
    if (part.hasBox && ModelNamedAs(ParentName(part), "core_else")) {
      holder = ParentName(part);
      break;
    }
  ProModelitem item;
  const bool held = !holder.IsEmpty() && HolderItem(holder, &item);
  const SpringBores rpBores = held ? BoresOf(&item, "RP") : SpringBores{};
  const SpringBores rodBores = held ? BoresOf(&item, "ROD") : SpringBores{};
  std::vector<const PlacedComponent*> screws;
  for (const PlacedComponent& part : check.reading.placed) {
    if (!part.hasBox) continue;
    const CString description = PlacedCheck::Param(part, "DESCRIPTION");
    const MoldBox& box = part.box;
    if (description == "Return_Spring") {
      const std::string at = PlacedCheck::At(part) + " (return spring)";
      if (!Near(box.min[2], retainer->top))
        check.Add(at + ": stands at " + FormatLength(box.min[2]) + ", not on " + retainer->model.str() +
                  "'s upper face (" + FormatLength(retainer->top) + ")");
      if (over && (box.max[2] < over->bottom - kMoldCheckTolerance || box.max[2] > reach + kMoldCheckTolerance))
        check.Add(at + ": its upper end at " + FormatLength(box.max[2]) + ", not against " + over->model.str() +
                  "'s lower face at " + FormatLength(over->bottom) + " nor in its bore up to " + FormatLength(reach));
      if (!OnAReturnPin(check, part) && !OnAxisOf(check, part, "Spring_Guide_Pin"))
        check.Add(at + ": not on a return pin's axis nor on a guide rod");
      // A spring whose bore and room are older than it is named as such: its room is judged
      // when the top assembly's regeneration has judged it.
      const bool older = ParentName(part) == holder &&
                         JudgeBoreOlderThanItsSpring(check, part, ModelNamedAs(part.model, "spring_rt2") ? rodBores
                                                                                                       : rpBores);
      if (!older) JudgeReturnSpring(check, part);
      JudgeSpringCompression(check, part, travel);
      if (over && !older) JudgeSpringBore(check, part, *over, b);
    } else if (description == "Spring_Guide_Pin") {
      const std::string at = PlacedCheck::At(part) + " (spring guide rod)";
      if (OnAReturnPin(check, part)) check.Add(at + ": on a return pin's axis");
      if (!OnAxisOf(check, part, "Return_Spring")) check.Add(at + ": no spring round it");
      if (box.min[2] < retainer->top - kMoldCheckTolerance)
        check.Add(at + ": reaches down to " + FormatLength(box.min[2]) + ", past " + retainer->model.str() +
                  "'s upper face (" + FormatLength(retainer->top) + ")");
      // Its upper end under its threaded end, which is screwed into the plate over it.
      double thread = 0;
      const double upper =
          box.max[2] -
          (PlacedCheck::Dim(part, component_templates::spring_guide_pin::kThreadLength, &thread) ? thread : 0);
      if (over && (upper < over->bottom - kMoldCheckTolerance || upper > reach + kMoldCheckTolerance))
        check.Add(at + ": its upper end at " + FormatLength(upper) + ", not in " + over->model.str() +
                  " from its lower face at " + FormatLength(over->bottom) + " nor in its spring's bore up to " +
                  FormatLength(reach));
    } else if (description == "Limit_Pin") {
      limitPin = &part;
      const std::string at = PlacedCheck::At(part) + " (limit pin)";
      double length = 0;
      if (PlacedCheck::Dim(part, component_templates::limit_pin::kLength, &length) && !Near(box.Size(2), length))
        check.Add(at + ": " + FormatLength(box.Size(2)) + " long, written " + FormatLength(length));
      if (!Near(box.min[2], retainer->top))
        check.Add(at + ": stands at " + FormatLength(box.min[2]) + ", not on " + retainer->model.str() +
                  "'s upper face (" + FormatLength(retainer->top) + ")");
      if (over && box.max[2] > over->bottom + kMoldCheckTolerance)
        check.Add(at + ": reaches up to " + FormatLength(box.max[2]) + ", into " + over->model.str() + " (" +
                  Range(over->bottom, over->top) + ")");
    } else if (description == "Stop_Pin") {
      const std::string at = PlacedCheck::At(part) + " (stop pin)";
      if (bottom && !Near(box.min[2], bottom->top))
        check.Add(at + ": stands at " + FormatLength(box.min[2]) + ", not on " + bottom->model.str() +
                  "'s upper face (" + FormatLength(bottom->top) + ")");
      if (ejector && box.max[2] > ejector->bottom + kMoldCheckTolerance)
        check.Add(at + ": reaches up to " + FormatLength(box.max[2]) + ", into " + ejector->model.str() + " (" +
                  Range(ejector->bottom, ejector->top) + ")");
    } else if (ModelNamedAs(part.model, "screw_limpin")) {
      screws.push_back(&part);
    }
  }
  if (!holder.IsEmpty()) JudgeLeftOutSprings(check, holder, *retainer, over, b, travel);
  // The limit pin's screw: its head in the retainer plate, its tip in the limit pin.
  for (const PlacedComponent* screw : screws) {
    const MoldBox& box = screw->box;
    const std::string at = PlacedCheck::At(*screw) + " (limit pin screw)";
    if (box.min[2] < retainer->bottom - kMoldCheckTolerance || box.min[2] > retainer->top)
      check.Add(at + ": its head at " + FormatLength(box.min[2]) + ", not in " + retainer->model.str() + " (" +
                Range(retainer->bottom, retainer->top) + ")");
    if (limitPin && (box.max[2] <= limitPin->box.min[2] || box.max[2] > limitPin->box.max[2] + kMoldCheckTolerance))
      check.Add(at + ": its tip at " + FormatLength(box.max[2]) + ", not in the limit pin (" +
                Range(limitPin->box.min[2], limitPin->box.max[2]) + ")");
  }
}

// EJ_STROKE of an assembly in session, or 0 when it has no such number.
double StrokeOf(const CString& assembly) {
  ProName wide;
  ProMdl model = nullptr;
  ProModelitem item;
  if (!ToWideBuffer(assembly.str(), wide, PRO_NAME_SIZE) ||
      ProMdlInit(wide, PRO_MDL_ASSEMBLY, &model) != PRO_TK_NO_ERROR ||
      ProMdlToModelitem(model, &item) != PRO_TK_NO_ERROR)
    return 0;
  const std::string text = GetParamValue("EJ_STROKE", &item).str();
  char* end = nullptr;
  const double stroke = std::strtod(text.c_str(), &end);
  return end != text.c_str() && std::isfinite(stroke) ? stroke : 0;
}

void CheckEjectionStroke(const PlacedCheck& check) {
  const StackedPlate* retainer = check.Plate(K::EjectorRetainerPlate);
  if (!retainer) return;  // no ejector plates, no stroke
  const StackedPlate* over = PlateOverTheSpaceBlocks(check);
  if (!over) return;
  // The highest limit pin stops the plates; the stroke is its assembly's (core_else's), or that
  // of the assembly that holds the ejector side's other parts where no limit pin stands.
  const PlatesTravel t = TravelOf(check, *retainer, *over);
  const PlacedComponent* stop = t.stop;
  CString holder;
  for (const PlacedComponent& part : check.reading.placed)
    if (part.hasBox && holder.IsEmpty() && ModelNamedAs(ParentName(part), "core_else")) holder = ParentName(part);
  if (stop) holder = ParentName(*stop);
  if (holder.IsEmpty()) return;
  const double stroke = StrokeOf(holder);
  if (stroke <= 0) return;

  const double pin = t.pin, travel = t.travel;
  if (travel >= stroke - kMoldCheckTolerance) return;
  std::string space = "the ejector space of " + FormatLength(over->bottom - retainer->top) + " (" +
                      retainer->model.str() + "'s upper face at " + FormatLength(retainer->top) + " to " +
                      over->model.str() + "'s lower face at " + FormatLength(over->bottom) + ")";
  if (t.rod)
    space += " up to the foot of the guide rod " + PlacedCheck::At(*t.rod) + " at " + FormatLength(t.rod->box.min[2]) +
             ",";
  else if (pin > kMoldCheckTolerance)
    space += " less the limit pin " + PlacedCheck::At(*stop) + ", " + FormatLength(pin) + " high,";
  check.Add(holder.str() + ": " + space + " lets the ejector plates travel " + FormatLength(travel) +
            ", less than the ejection stroke of " + FormatLength(stroke) + " (EJ_STROKE)");
}

}  // namespace

REGISTER_PLACED_FAMILY("ejector side components", CheckEjectorSide);
REGISTER_PLACED_FAMILY("ejection stroke", CheckEjectionStroke);
