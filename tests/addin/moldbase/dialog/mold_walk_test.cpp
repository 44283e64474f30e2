// A walk through the shipped catalogue as a designer would build it: every plate supplier,
// gate type and guide supplier the definition dialog offers, with types and sizes from its
// lists, in both space-block layouts, each built by the dialog's OK with the dialog's defaults
// (the record a new project's dialog opens with; supplier, gate type, guides, size and type
// picked, nothing typed) as a rebuild of one project, and its top assembly regenerated; after
// each build the mold check must find nothing but the findings a value the commands keep
// forces (kKnownFindings) and the build nothing failed; on a sample of them (and in the whole
// walk on one base at least of every supplier's size) the clash check of the mold base must
// find no two parts sharing material. The bases of the named cases below are built as a
// designer types them (the A and B plates in the supplier's thicknesses, the cavity pocket and
// puller bolts where a designer would type them), so that the parts round them are judged.
// Then the rebuild transitions: types that remove and add plates, space blocks off and on,
// quantities down and up, a new part prefix.
//
// The walks build every type of every list at least once, on sizes spread over the lists;
// with TARNIS_MOLD_WALK=all in the environment every type on every size instead
// (scripts/run-mold-walk.sh runs the whole catalogue's walk; it takes several minutes).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "addin/moldbase/builder/build_fixture.h"
#include "common/catalogue_text.h"
#include "definition_fixture.h"
#include "host/session/session.h"
#include "host/solids/solid_search.h"
#include "host/solids/solids.h"
#include "moldbase/accessories/plate_dialog.h"
#include "moldbase/accessories/plate_lengths.h"
#include "moldbase/accessories/plate_list_dialog.h"
#include "moldbase/accessories/space_block_dialog.h"
#include "moldbase/builder/build_step.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/component_locations.h"
#include "moldbase/record/moldbase_data_file.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/moldbase_types.h"
#include "moldbase/record/record_numbers.h"
#include "moldbase/record/standard_lengths.h"
#include "moldcheck/check_step.h"
#include "moldcheck/part_ends.h"
#include "support/declared_findings.h"
#include "support/designer_pockets.h"
#include "support/sample.h"
#include "toolkit/handles.h"

namespace mold_walk_test {

namespace {

using moldbase_testing::UseShippedSupplierLists;

MoldBaseRecordType& R() { return MoldBaseRecord; }

// The kinds of finding the mold check makes on some bases, each once with why it stands: the
// command's own value that forces it (testing_support::DeclaredKind); every other finding fails
// the walk, and a mend of ours (the catalogue's places, the templates, the walk's designer) is
// made rather than declared to come. A kind's `base` keeps it to the bases whose description
// holds it.
using testing_support::DeclaredKind;
const char* const kSprueBushingOK = "Sprue Bushing (DFSprueBushing), its OK";
const char* const kBushingWritten = "a length written over the template's (55, as the dialog shows it)";
const std::vector<DeclaredKind>& KnownFindings() {
  static const std::vector<DeclaredKind> known = {
      {{{"T1_SPRUE_BUSH at (", ", not at the runner, "}},
       "a pin-point base's sprue bushing keeps a length the bushing command writes (the templates' follows the "
       "stack to the runner), whatever the depth of the runner under the top clamp plate and the runner stripper "
       "plate, or under the top clamp plate alone where the base has no runner stripper plate; the plates it "
       "reaches are bored for it",
       kSprueBushingOK, kBushingWritten},
      {{{"T1_SPRUE_BUSH at (", ", past the parting plane at Z 0"},
        {"clash: T1_SPRUE_BUSH.PRT (", " and T1_STRIPPER_PLATE.PRT ("}},
       "a large gate's base without a top clamp plate sinks the ring, and the bushing under it, into the A plate: "
       "a length the bushing command writes (the templates' stops at the parting plane) reaches past an A plate "
       "thinner than it, into the stripper plate on the types that have one",
       kSprueBushingOK, kBushingWritten},
      {{{"T1_SCREW_CR (component ", "stands in the steel of T1_B_PLATE"},
        {"clash: T1_B_PLATE.PRT (", " and T1_SCREW_CR.PRT ("}},
       "with a plate added under the B plate the core screws end in that plate, and keep the length the core "
       "screws' length formula gives them from the bottom clamp plate, the space blocks and the screw's diameter "
       "alone: past a 20 mm plate it leaves a screw of 115 for 117 (LKM's 250 x 270 with HASCO's guides) or of "
       "HASCO's 300 wide in the B plate, which has no holes of theirs",
       "MoldBase Define's build (the core screws' length)",
       "the core screws' length from the bottom clamp plate, the space blocks and the screw's diameter alone, "
       "whatever plate stands under the B plate"},
      {{{"T1_SCREW_CR: a cap screw M", "a length the screw catalogue does not stock for M"}},
       "on the large bases whose stack asks more than 200 of a core screw (LKM's large-gate 400 and 450 wide and "
       "hot-runner 400 wide, with HASCO's guides) the build takes the length the stack needs rounded down to 5 "
       "(M16 of 210 to 225, M20 of 205 and 215), as it does above the stocked series' longest, a length no "
       "supplier stocks: the buyer orders the next one",
       "MoldBase Define's build (the core screws' length)",
       "a length above the series' longest (200) rounded down to a multiple of 5"},
  };
  return known;
}

// The kinds only a base built with the dialog's defaults shows: values the definition dialog
// keeps from the new project's base through a change of supplier or size (a base built as a
// designer types it has the designer's).
const char* const kDefinitionDialogKeeps = "MoldBase Define (the new project's record, kept through a change of base)";
const std::vector<DeclaredKind>& KeptFindings() {
  static const std::vector<DeclaredKind> kept = {
      {{{"_PLATE: ", " thick, which HASCO does not make for the width "}},
       "the A and B plates of the new project's base (LKM's 50 and 60), which the definition dialog keeps when "
       "another supplier is picked: HASCO makes neither",
       kDefinitionDialogKeeps, "THICKNESS_A and THICKNESS_B, 50 and 60", "", "HASCO "},
      {{{"PULLER", ""}, {"T1_TOP_PLATE: its solid has a wall of no thickness along ", "(-90, 63, "}},
       "the puller bolts' places and bolt A's length of the new project's base (LKM's pin-point 250 x 300: A at "
       "(+-97, +-38), B at (+-80, +-63), A 90 long), which the definition dialog keeps when another size or "
       "supplier is picked: on another base the bolts stand there, outside its plates or in its other parts' holes "
       "and steel (on the bases 180 wide bolt B's seat touches the top clamp plate's sides); no one place stands "
       "clear on every base",
       kDefinitionDialogKeeps, "SHDBOLTAX1 .. SHDBOLTBY4 and LENGTH_SHDBOLTA", "", "细水口 "},
  };
  return kept;
}

bool IsKnownFinding(const std::string& finding, const std::string& base, bool defaults) {
  return testing_support::DeclaredKindOf(KnownFindings(), finding, base) != nullptr ||
         (defaults && testing_support::DeclaredKindOf(KeptFindings(), finding, base) != nullptr);
}

// A finding the walk knows on a base (its description; "" for the sample's) built as a designer
// types it, or with the dialog's defaults: one of KnownFindings(), or of KeptFindings() too.
bool KnownFindingOfTheWalk(const std::string& finding, const std::string& base = "", bool defaults = false) {
  return IsKnownFinding(finding, base, defaults);
}

// Each declaration says why it stands: the command's value that forces it, never a mend to come.
TEST(MoldWalkDeclarations, EachSaysWhyItStands) {
  EXPECT_EQ(testing_support::UnstatedDeclarations(KnownFindings()), std::vector<std::string>{});
  EXPECT_EQ(testing_support::UnstatedDeclarations(KeptFindings()), std::vector<std::string>{});
  for (const std::vector<DeclaredKind>* kinds : {&KnownFindings(), &KeptFindings()})
    for (const DeclaredKind& kind : *kinds) EXPECT_STREQ(kind.pending, "") << kind.why;
}

// TARNIS_MOLD_WALK_KNOWN=1 prints, in the whole walk, each known finding with its base on the
// standard error ("known: BASE: FINDING"), so that the bases a declaration covers can be found
// again when its cause is mended; the walk judges them as without it.
bool PrintKnownFindings() {
  const char* known = std::getenv("TARNIS_MOLD_WALK_KNOWN");
  return known && std::string(known) == "1";
}

// TARNIS_MOLD_WALK_DEFAULTS=1 builds the sessions' bases with the dialog's defaults alone
// (supplier, gate type, guides, size and type picked, nothing typed), as the walks build theirs,
// instead of with the plates, pocket and puller bolts the walk's designer types.
bool DefaultsAlone() {
  const char* defaults = std::getenv("TARNIS_MOLD_WALK_DEFAULTS");
  return defaults && std::string(defaults) == "1";
}

bool WholeWalk() {
  const char* walk = std::getenv("TARNIS_MOLD_WALK");
  return walk && std::string(walk) == "all";
}

// TARNIS_MOLD_WALK_SPRINGS=1 prints, in the whole walk, which of the templates' return springs
// each base carries on the standard error ("springs: BASE: return pins YES, guide rod NO"):
// where the mold finds them room.
bool PrintSprings() {
  const char* springs = std::getenv("TARNIS_MOLD_WALK_SPRINGS");
  return springs && std::string(springs) == "1";
}

// TARNIS_MOLD_WALK_ONLY=TEXT builds, in the whole walk, only the bases whose description
// starts with TEXT ("LKM 大水口 EI型 200 x 300, guides HASCO"), each with its clashes: a
// finding of the walk looked at again.
std::string OnlyBases() {
  const char* only = WholeWalk() ? std::getenv("TARNIS_MOLD_WALK_ONLY") : nullptr;
  return only ? only : "";
}

// The share of the walk this process builds: TARNIS_MOLD_WALK_SHARD=I/N builds the bases
// whose place in the walk is I modulo N (scripts/run-mold-walk.sh runs the shards side by
// side); the whole walk otherwise.
struct WalkShard {
  size_t index = 0, count = 1;
};
WalkShard WalkShardOf() {
  WalkShard shard;
  const char* text = std::getenv("TARNIS_MOLD_WALK_SHARD");
  unsigned index = 0, count = 0;
  if (text && std::sscanf(text, "%u/%u", &index, &count) == 2 && count > 0 && index < count) {
    shard.index = index;
    shard.count = count;
  }
  return shard;
}

// The findings grouped by what they say, the base and the numbers aside: how many of each,
// with the first as the example; the most frequent first.
std::string FindingKinds(const std::vector<std::string>& findings) {
  struct Kind {
    size_t count = 0;
    std::string example;
  };
  std::map<std::string, Kind> kinds;
  for (const std::string& f : findings) {
    const size_t colon = f.find(": ");
    std::string key;
    for (char c : colon == std::string::npos ? f : f.substr(colon + 2))
      if (!(c >= '0' && c <= '9') && c != '.' && c != '-') key += c;
    Kind& kind = kinds[key];
    if (kind.count++ == 0) kind.example = f;
  }
  std::vector<const Kind*> sorted;
  for (const auto& entry : kinds) sorted.push_back(&entry.second);
  std::stable_sort(sorted.begin(), sorted.end(), [](const Kind* a, const Kind* b) { return a->count > b->count; });
  std::string text;
  for (const Kind* kind : sorted) text += std::to_string(kind->count) + " x " + kind->example + "\n";
  return text;
}

std::vector<std::string> SeriesOf(const std::string& relative) {
  std::vector<std::string> entries;
  const CString text =
      ReadFileAll(CString(testing_support::InstallDir() + "/moldbase/moldbase_info/" + relative));
  for (int i = 1; i <= CountSubString(text, "#"); ++i) entries.push_back(GetItem(text, i, 2).str());
  return entries;
}

// The sizes a plate supplier offers for a gate type, width by width, each width's lengths in turn.
std::vector<std::pair<std::string, std::string>> SizesOf(const std::string& supplier, const std::string& gate) {
  std::vector<std::pair<std::string, std::string>> sizes;
  for (const std::string& w : SeriesOf(supplier + "/" + gate + "/WidthSeries.txt"))
    for (const std::string& l : SeriesOf(supplier + "/" + gate + "/" + w + "LSeries.txt")) sizes.emplace_back(w, l);
  return sizes;
}

// A round hole of the catalogue's parts in plan, in the quarter of the plates where x and y are
// positive (the catalogue's places are symmetric about the mold's axes); `blind` for a hole from
// the face away from the cavity pocket, which may stand under the pocket's floor.
struct Circle {
  double x, y, r;
  bool blind = false;
};

// The holes the catalogue's parts cut in the A and B plates and the plates beside them, as
// wide as the holes their parts take: the support pins' and guide pins' bushes, the cavity
// and core screws, and the return pins and ejector guide pins (turned with the ejector plates
// across the width).
std::vector<Circle> CatalogueHoles(bool pinPoint) {
  MoldBaseRecordType& r = R();
  const ComponentCatalogueDataType& c = ComponentCatalogueData;
  const auto num = [](const CString& text) { return RecordNumber(text); };
  const auto field = [&r](const std::string& name) -> CString& { return r.Field(FindMoldBaseField(name.c_str())); };
  const bool crosswise = r.SBLAYOUT != "纵向";
  std::vector<Circle> holes;
  const auto add = [&](const std::string& xs, const std::string& ys, int from, int to, double radius, bool turned,
                       bool blind) {
    for (int i = from; i <= to; ++i) {
      double x = std::fabs(num(field(xs + std::to_string(i)))), y = std::fabs(num(field(ys + std::to_string(i))));
      if (turned && crosswise) std::swap(x, y);
      holes.push_back({x, y, radius, blind});
    }
  };
  if (pinPoint) add("SPINX", "SPINY", 1, 4, num(c.SPINDATA_7) / 2, false, false);
  add("GPX", "GPY", 1, 4, num(c.GPDATA_9) / 2, false, false);
  add("CVSCREWX", "CVSCREWY", 1, RecordWholeNumber(r.QTY_CVSCREW), num(c.CVSCREWDATA_8) / 2, false, true);
  add("CRSCREWRX", "CRSCREWRY", 1, RecordWholeNumber(r.QTY_CRSCREWR), num(c.CRSCREWDATA_8) / 2, true, true);
  add("CRSCREWLX", "CRSCREWLY", 1, RecordWholeNumber(r.QTY_CRSCREWL), num(c.CRSCREWDATA_8) / 2, true, true);
  add("RPX", "RPY", 1, 4, num(r.DIA_RP) / 2 + 0.5, true, false);
  add("EGPX", "EGPY", 1, RecordWholeNumber(r.QTY_EGP), num(r.DIA_EGP) / 2 + 0.5, true, true);
  return holes;
}

// The thickness a designer picks in the A or B plate's dialog when the one the definition
// dialog kept through a change of supplier is not among the supplier's steps (its list): the
// next step up, so that the plate keeps at least the steel it had (the last step where none is
// thicker). A kept thickness that is a step stays.
std::string SupplierThickness(const std::vector<std::string>& steps, const std::string& kept) {
  const double want = std::atof(kept.c_str());
  std::vector<std::pair<double, std::string>> sorted;
  for (const std::string& step : steps) sorted.emplace_back(std::atof(step.c_str()), step);
  std::sort(sorted.begin(), sorted.end());
  for (const auto& [t, step] : sorted)
    if (t >= want - 1e-9) return std::fabs(t - want) < 1e-9 ? kept : step;
  return sorted.empty() ? kept : sorted.back().second;
}

// The steel a designer keeps between the cavity pocket and a hole beside it: the mold
// check's least wall.
constexpr double kPocketWall = 5;

// The cavity pocket's half width and half length (its sides from the mold's centre, with the
// clearance round the insert), the larger of each pair.
std::pair<double, double> PocketHalves() {
  const auto num = [](const CString& text) { return RecordNumber(text); };
  return {std::max(num(R().POCKETX1), num(R().POCKETX2)) + num(R().PKCLEARANCEX),
          std::max(num(R().POCKETY1), num(R().POCKETY2)) + num(R().PKCLEARANCEY)};
}

// How far a hole's circle stands from the pocket's outline: negative where it crosses it;
// a hole wholly inside the outline (through the pocket's floor) is meant to be there.
double WallToPocket(const Circle& hole, double px, double py, bool* inside) {
  const double dx = std::max(hole.x - px, 0.0), dy = std::max(hole.y - py, 0.0);
  *inside = hole.x + hole.r <= px && hole.y + hole.r <= py;
  return std::hypot(dx, dy) - hole.r;
}

// Where a hole would stand in the cavity pocket's side or nearer to it than the least wall,
// the designer moves the side the hole is nearer to in, to keep that wall (the one whose move
// keeps the larger pocket); a blind hole from the other face wholly inside the pocket's
// outline stays under its floor.
void KeepPocketClearOf(const std::vector<Circle>& holes) {
  MoldBaseRecordType& r = R();
  const auto num = [](const CString& text) { return RecordNumber(text); };
  auto fit = [](CString& side, double most) {
    if (RecordNumber(side) <= most) return false;
    side = FormatLength(most).c_str();
    return true;
  };
  for (bool moved = true; moved;) {
    moved = false;
    for (const Circle& hole : holes) {
      auto [px, py] = PocketHalves();
      bool inside = false;
      if (WallToPocket(hole, px, py, &inside) >= kPocketWall - 1e-6 || (inside && hole.blind)) continue;
      const double nx = hole.x - hole.r - kPocketWall, ny = hole.y - hole.r - kPocketWall;
      const bool alongX = nx > 0 && (ny <= 0 || nx * py >= px * ny);
      if (!alongX && ny <= 0) continue;  // no side can keep the wall: the check names it
      const double clearance = num(alongX ? r.PKCLEARANCEX : r.PKCLEARANCEY);
      const double side = std::floor((alongX ? nx : ny) - clearance);
      if (side <= 0) continue;
      const bool first = fit(alongX ? r.POCKETX1 : r.POCKETY1, side);
      const bool second = fit(alongX ? r.POCKETX2 : r.POCKETY2, side);
      moved = moved || first || second;
    }
  }
}

// The thread of an eyebolt size of the record ("M16" or "16"), 0 for none.
double EyeboltThread(const CString& size) {
  const std::string text = size.str();
  const size_t digit = text.find_first_of("0123456789");
  return digit == std::string::npos ? 0 : std::atof(text.c_str() + digit);
}

// The cavity pocket as the designer types it where the dialog's own (160 x 200) does not fit:
// its sides each no farther than 35 mm inside the plates of that width and length, and clear
// of the eyebolts' holes and the holes of the catalogue's parts by the least wall.
void FitPocket(const std::string& width, const std::string& length, bool pinPoint) {
  MoldBaseRecordType& r = R();
  auto fit = [](CString& side, double most) {
    if (RecordNumber(side) > most) side = FormatLength(most).c_str();
  };
  double w = std::atof(width.c_str()) / 2 - 35;
  const double l = std::atof(length.c_str()) / 2 - 35;
  // And the least wall to the tapped holes of the eyebolts in the A and B plates' sides, in the
  // middle of their length, as deep as the templates cut them (an eyebolt's thread and the
  // tap's run-out).
  for (const CString* size : {&r.DIA_EYEBOLTA, &r.DIA_EYEBOLTB}) {
    const double d = EyeboltThread(*size);
    if (d > 0)
      w = std::min(w, std::floor(std::atof(width.c_str()) / 2 - ((d <= 16 ? 1.7 : 1.5) * d + d / 2) - kPocketWall -
                                 RecordNumber(r.PKCLEARANCEX)));
  }
  fit(r.POCKETX1, w);
  fit(r.POCKETX2, w);
  fit(r.POCKETY1, l);
  fit(r.POCKETY2, l);
  KeepPocketClearOf(CatalogueHoles(pinPoint));
}

// Where a designer places the puller bolts of a pin-point base in the shoulder bolts' position
// dialog (the record keeps the bolts' places when another size is picked): bolt A near the
// support pins' column, as near the ends as its head's seat in the runner stripper plate stays
// clear of the catalogue's holes (the support pins' and guide pins' bushes, the cavity and
// core screws and, where its head reaches the core side's plates in a hole as wide as itself,
// the return pins' and ejector guide pins' holes), of the eyebolts' holes (tapped in from the
// plates' sides in the middle of the length, as deep as the templates cut the largest of the
// record's eyebolts) and, by the least wall, of the cavity pocket's sides, which the bolt's
// holes cross in the A and B plates; bolt B beside it, clear of A's seat. Both clear of the
// locating ring's recess in the top clamp plate's face (the template's ring, 100 across, its
// screws and the sprue bushing's seat inside it), where bolt B's head has its seat and the
// simplified gate's bolt A its thread, where the base leaves room for that; else clear of the
// bushing's seat and the ring's screws where it leaves room for that. Where bolt A stands clear
// of the ring's recess and no place beside it does for bolt B (the narrowest bases, 150 wide,
// whose corners the support pins and guide pins take), the designer picks the coaxial bolts in
// the shoulder bolts' dialog: B on A's axis, its head in A's clear place rather than in the ring;
// where A does not (those bases with the space blocks across the width, whose turned return pins
// and ejector guide pins A's shank keeps clear of), B takes a place clear among the holes of the
// plates it passes alone.
void PlacePullerBoltsAsADesigner() {
  MoldBaseRecordType& r = R();
  const auto num = [](const CString& text) { return RecordNumber(text); };
  const auto field = [&r](const std::string& name) -> CString& { return r.Field(FindMoldBaseField(name.c_str())); };
  const double w = num(r.MBWIDTH) / 2, l = num(r.MBLENGTH) / 2;
  constexpr double kSeat = 10, kGap = 2;  // the 12 mm bolt's head seat (the head 18 across)
  constexpr double kRingRecess = 100;
  std::vector<Circle> taken = CatalogueHoles(true);
  double eye = 0;
  for (const CString* size : {&r.DIA_EYEBOLT1, &r.DIA_EYEBOLT2, &r.DIA_EYEBOLTA, &r.DIA_EYEBOLTB})
    eye = std::max(eye, EyeboltThread(*size));
  const double reach = (eye <= 16 ? 1.7 : 1.5) * eye + eye / 2;
  // (Each as wide as keeps the eyebolt hole's wall of 3 round it to the bolt's holes, 2 mm
  // inside its seat.)
  std::vector<Circle> eyebolts;
  for (double x = w - reach; eye > 0 && x < w; x += eye / 4) eyebolts.push_back({x, 0, eye / 2 + 1});
  taken.insert(taken.end(), eyebolts.begin(), eyebolts.end());
  // The ring's recess; where the base leaves no place clear of it, the sprue bushing's head
  // seat (42 across) and the ring's screws (M6 on the pitch circle of 42.5, across x) in it.
  const Circle ring{0, 0, kRingRecess / 2};
  const Circle inTheRing[] = {{0, 0, 21}, {42.5, 0, 3.3}};
  const std::pair<double, double> pocket = PocketHalves();
  const double px = pocket.first, py = pocket.second;
  bool byThePocket = true;
  int byTheRing = 2;  // clear of the ring's recess, of what stands in it, of neither
  const auto clear = [&](double x, double y) {
    for (const Circle& t : taken)
      if (std::hypot(x - t.x, y - t.y) < t.r + kSeat + kGap) return false;
    if (byTheRing > 1 && std::hypot(x, y) < ring.r + kSeat + kGap) return false;
    for (const Circle& t : inTheRing)
      if (byTheRing > 0 && std::hypot(x - t.x, y - t.y) < t.r + kSeat + kGap) return false;
    bool inside = false;
    if (byThePocket && WallToPocket({x, y, kSeat}, px, py, &inside) < kPocketWall) return false;
    return x >= kSeat + kGap && y >= kSeat + kGap && x <= w - kSeat - 3 && y <= l - kSeat - 3;
  };
  const auto place = [&](double* x, double* y) {
    const double column = std::fabs(num(r.SPINX1));
    for (int step = 0; step < w; ++step)
      for (double ey = std::fabs(num(r.SPINY1)); ey > 0; --ey)
        for (double ex : {column - step, column + step})
          if (clear(ex, ey)) {
            *x = ex;
            *y = ey;
            return true;
          }
    return false;
  };
  // A place clear of the ring's recess where there is one, else of what stands in it, else the
  // first clear of the rest.
  const auto placeByTheRing = [&](double* x, double* y) {
    for (byTheRing = 2; byTheRing >= 0; --byTheRing)
      if (place(x, y)) return true;
    return false;
  };
  double ax = 0, ay = 0, bx = 0, by = 0;
  // Where no place beside the pocket is clear of the holes, bolt A takes the first place clear
  // of them and the designer makes the pocket smaller, to keep the wall to its seat.
  if (!placeByTheRing(&ax, &ay)) {
    byThePocket = false;
    if (!placeByTheRing(&ax, &ay)) return;
    KeepPocketClearOf({{ax, ay, kSeat}});
  }
  const bool aClearOfTheRing = byTheRing == 2;
  byThePocket = false;
  taken.push_back({ax, ay, kSeat});
  if (!placeByTheRing(&bx, &by)) return;
  if (aClearOfTheRing && byTheRing < 2) {
    r.SHDBOLTTYPE = "同轴式";
  } else if (byTheRing < 2) {
    // Bolt B passes the top clamp plate alone and is screwed into the runner stripper plate
    // under it: where neither it nor A stands clear of the ring's recess among every part's
    // holes, the designer looks again among the holes of those plates alone (the support pins',
    // the eyebolts' and bolt A's seat), as clear of the ring as they leave room for.
    taken.resize(4);  // the support pins' (CatalogueHoles)
    taken.insert(taken.end(), eyebolts.begin(), eyebolts.end());
    taken.push_back({ax, ay, kSeat});
    double x = 0, y = 0;
    if (placeByTheRing(&x, &y)) bx = x, by = y;
  }
  for (int i = 1; i <= 4; ++i) {
    field("SHDBOLTAX" + std::to_string(i)) = FormatWhole(ax);
    field("SHDBOLTAY" + std::to_string(i)) = FormatWhole(ay);
    field("SHDBOLTBX" + std::to_string(i)) = FormatWhole(r.SHDBOLTTYPE == "同轴式" ? ax : bx);
    field("SHDBOLTBY" + std::to_string(i)) = FormatWhole(r.SHDBOLTTYPE == "同轴式" ? ay : by);
  }
}

// The plates a designer may add to a base in the plate dialogs: none, a cushion plate on the A
// plate (20), a plate under the B plate (20), a hot runner's hot-runner plate under its spacer
// plate (30).
enum class AddedPlate { None, Cushion, UnderB, HotRunnerPlate };

// One base as the designer picks it in the dialog.
struct Base {
  std::string supplier, gate, guides, width, length, type;
  bool crosswise = false;
  AddedPlate added = AddedPlate::None;
  std::string Describe() const {
    static const char* const kAdded[] = {"", ", a cushion plate", ", a plate under the B plate",
                                         ", a hot-runner plate"};
    return supplier + " " + gate + " " + type + " " + width + " x " + length + ", guides " + guides +
           (crosswise ? ", crosswise" : "") + kAdded[static_cast<int>(added)];
  }
};

// What the A plate's, the B plate's and the hot-runner spacer plate's dialogs write when the
// designer adds the plate under it.
void AddThePlate(AddedPlate added) {
  MoldBaseRecordType& r = R();
  switch (added) {
    case AddedPlate::None: return;
    case AddedPlate::Cushion:
      r.CAV_ADDITION_PLT1 = "YES";
      r.CAV_ADDPLT1_THICK = "20";
      RecomputeAfterAPlate();
      return;
    case AddedPlate::UnderB:
      r.CORE_ADDITION_PLT1 = "YES";
      r.CORE_ADDPLT1_THICK = "20";
      RecomputeAfterBPlate();
      return;
    case AddedPlate::HotRunnerPlate:
      r.CAV_ADDITION_PLT2 = "YES";
      r.CAV_ADDPLT2_THICK = "30";
      RecomputeAfterRunnerStripperPlate();
      return;
  }
}

// One rebuild of the project a transition makes: a gate type and a type picked, a change to
// the record in the open dialog, OK.
struct Transition {
  const char* what;
  std::function<void()> change;  // on the record, in the open dialog before OK
  const char* type;              // the type picked, "" to keep it
  const char* gate = "";         // the gate type picked first, "" to keep it
};

class MoldWalk : public dialog_test::DialogTestOn<moldbase_testing::BuildTest> {
 protected:
  void SetUp() override {
    DialogTestOn::SetUp();
    UseShippedSupplierLists(root().path());
    // The saved sample base each base of the walk starts from.
    namespace fs = std::filesystem;
    const fs::path saved = fs::u8path(root().path()) / "moldbase" / "UserDFMoldBase";
    fs::remove_all(saved);
    fs::create_directory_symlink(fs::u8path(testing_support::InstallDir()) / "moldbase" / "UserDFMoldBase", saved);
    BuildNewProject();
  }

  size_t clashChecks_ = 0;
  // Every finding of the last base BuildAndCheck built, the known ones too.
  std::vector<std::string> lastFindings_;

  // The guide suppliers and the types the dialog offers for a plate supplier and gate type
  // (read with the first guide supplier's types when `guides` is empty); the dialog is
  // cancelled.
  void Offers(const std::string& supplier, const std::string& gate, const std::string& guides,
              std::vector<std::string>* guideList, std::vector<std::string>* types) {
    Step("select", {"2013", supplier});
    Step("select", {"2012", gate});
    if (!guides.empty()) Step("select", {"2014", guides});
    Probe([&](HWND d) {
      *guideList = ComboItems(d, 2014);
      *types = moldbase_testing::TypeListLabels(d);
    });
    Step("click", {"IDCANCEL"});
    CDlgMoldbase dialog;
    dialog.DoModal();
  }

  // Builds a base by the dialog's OK, as the designer picks it in the project of the sample
  // base (built again first, so that what an earlier base of the walk left in the record,
  // such as a pin length of another size, plays no part); the findings of the check and the
  // build's failures, each line led by the base.
  std::vector<std::string> BuildAndCheck(const Base& b, bool clashes, bool defaults = false) {
    std::string error;
    if (!RunMoldBaseBuildStep({"示例/LKM_CI2530.txt"}, [](const std::string&) {}, &error))
      return {b.Describe() + ": the sample base was not built again: " + error};
    session().journal().Clear();
    // With the dialog's defaults alone, the record a new project's dialog opens with (the
    // sample's, with the pocket every base leaves room for).
    if (defaults)
      Probe([this](HWND) { ASSERT_EQ(LoadMoldBaseDataFile(SystemPath("moldbase/moldbase_info/moldbase_info.txt")), 0); });
    Step("select", {"2013", b.supplier});
    Step("select", {"2012", b.gate});
    Step("select", {"2014", b.guides});
    Step("select", {"2015", b.width});
    Step("select", {"2016", b.length});
    Step("select", {"2017", b.type});
    if (b.crosswise != (R().SBLAYOUT != "纵向"))
      Probe([&b](HWND) {
        // What the space-block dialog's layout radio and OK do.
        R().SBLAYOUT = b.crosswise ? "横向" : "纵向";
        PlaceForSpaceBlocks(false);
      });
    // The A and B plates in the supplier's thicknesses, as the designer picks them in the plate
    // list: the sample's (LKM's 50 and 60) are not among every supplier's steps.
    if (!defaults) {
    Step("click", {"2024"});
    for (const char* plate : {"A板", "B板"}) {
      Step("dblclick", {std::to_string(kPlateList), plate});
      Probe([](HWND d) {
        const std::string kept = Text(d, kPlateThicknessEdit);
        const std::string picked = SupplierThickness(ListItems(d, kPlateThicknessList), kept);
        if (picked != kept) CWnd::FromHandle(Control(d, kPlateThicknessEdit))->SetWindowText(CString(picked.c_str()));
      });
      Step("click", {"IDOK"});
    }
    Step("click", {"IDOK"});
    if (b.added != AddedPlate::None) Probe([&b](HWND) { AddThePlate(b.added); });
    // The cavity pocket as the designer types it where the dialog's own (160 x 200) leaves the
    // plates no wall: as large as keeps 35 mm of steel to each side and the least wall to the
    // holes of the catalogue's parts.
    Probe([&b](HWND) { FitPocket(b.width, b.length, IsPinPointGate(b.gate.c_str())); });
    // And on a pin-point base the shoulder bolts as the designer confirms them in their dialog:
    // bolt A as long as the A plate of this size (which the record's length, kept from the
    // sample, is not) opens by the record's stroke.
    if (IsPinPointGate(b.gate.c_str()))
      Probe([](HWND) {
        PlacePullerBoltsAsADesigner();
        R().LENGTH_SHDBOLTA = ShoulderBoltALength(R().SPHOLEDP, R().STROKE_A);
      });
    } else if (b.added != AddedPlate::None) {
      Probe([&b](HWND) { AddThePlate(b.added); });
    }
    Step("click", {"IDOK"});
    CDlgMoldbase dialog;
    std::vector<std::string> lines;
    if (dialog.DoModal() != IDOK) {
      lines.push_back(b.Describe() + ": the dialog did not build (" + Texts(Boxes()) + ")");
      return lines;
    }
    const MoldBaseBuildResult* built = LastBuiltMoldBase();
    for (const CString& failure : built->Failures) lines.push_back(b.Describe() + ": failed " + failure.str());
    // The default mold as the designer finds it after a regeneration of the top assembly.
    if (defaults &&
        ProSolidRegenerate(static_cast<ProSolid>(moldbase_testing::AssemblyNamed(ProjectSettings.PartPrefix.str().c_str())),
                           0) != PRO_TK_NO_ERROR)
      lines.push_back(b.Describe() + ": the top assembly did not regenerate");
    // The parts are judged by their holes where the clashes are checked (with the clashes'
    // known overlaps aside): it costs about three and a half seconds a base in a Debug build.
    MoldCheckSettings settings;
    settings.partsInHoles = clashes;
    settings.clashes = clashes;
    if (clashes) ++clashChecks_;
    std::vector<std::string> findings;
    if (!CheckMoldAssembly(moldbase_testing::AssemblyNamed(ProjectSettings.PartPrefix.str().c_str()), &findings,
                           &error, settings))
      findings.push_back(error);
    lastFindings_ = findings;
    if (WholeWalk() && PrintSprings()) {
      const std::string coreElse = ProjectSettings.PartPrefix.str() + "_CORE_ELSE";
      host::Model* model = session().FindModel(coreElse, host::ModelType::Assembly);
      const auto flag = [model](const char* name) {
        const host::Parameter* p = model ? model->FindParameter(name) : nullptr;
        return p ? p->value.text : std::string("none");
      };
      std::fprintf(stderr, "springs: %s: return pins %s, guide rod %s\n", b.Describe().c_str(),
                   flag("RP_SPRING").c_str(), flag("ROD_SPRING").c_str());
    }
    for (const std::string& f : findings)
      if (!KnownFindingOfTheWalk(f, b.Describe(), defaults)) {
        lines.push_back(b.Describe() + ": " + f);
        // The whole walk also says each at once, so that a walk stopped early shows what it found.
        if (WholeWalk()) std::fprintf(stderr, "finding: %s: %s\n", b.Describe().c_str(), f.c_str());
      } else if (WholeWalk() && PrintKnownFindings()) {
        std::fprintf(stderr, "known: %s: %s\n", b.Describe().c_str(), f.c_str());
      }
    session().journal().Clear();
    session().messages().Clear();
    return lines;
  }

  std::vector<std::string> Transitions(const std::vector<Transition>& transitions);

  // A parameter of an assembly of the session ("" when there is none).
  std::string StoredIdOf(const std::string& assembly, const char* name) {
    host::Model* model = session().FindModel(assembly, host::ModelType::Assembly);
    if (!model) return "";
    for (const auto& f : model->features())
      if (const host::Parameter* p = f->FindParameter(name)) return p->value.text;
    return "";
  }

  // Whether a plate's feature of that name removed material.
  bool Cuts(const char* plate, const char* feature) {
    host::Model* part = session().FindModel(plate, host::ModelType::Part);
    const host::Feature* f = part ? part->FindFeatureByName(feature) : nullptr;
    std::vector<std::pair<int, double>> near;
    return f && host::CutClearances(part, f->id, 0, &near);
  }

  // The findings of bases built in turn, each with its clashes.
  template <size_t N>
  std::vector<std::string> BuildEachWithClashes(const Base (&bases)[N]) {
    std::vector<std::string> findings;
    for (const Base& b : bases) {
      const std::vector<std::string> lines = BuildAndCheck(b, true);
      findings.insert(findings.end(), lines.begin(), lines.end());
    }
    return findings;
  }

  static std::string Texts(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "; ") + line;
    return text;
  }
  static std::string Joined(const std::vector<std::string>& lines, size_t most = 60) {
    std::string text;
    for (size_t i = 0; i < lines.size() && i < most; ++i) text += lines[i] + "\n";
    if (lines.size() > most) text += "... and " + std::to_string(lines.size() - most) + " more\n";
    return text;
  }

  // Every plate supplier and guide supplier with the gate types given and every type of
  // their lists; the sizes of the lists spread over the types (every size with every type in
  // the whole walk); every third base crosswise; with `addedPlates`, each gate type of each
  // plate supplier with each plate a designer may add. The findings, and how many were built.
  std::vector<std::string> Walk(const std::vector<const char*>& gates, size_t* built, bool addedPlates = false) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::string> findings;
    *built = 0;
    size_t index = 0;
    const WalkShard shard = WholeWalk() ? WalkShardOf() : WalkShard{};
    // The sizes of each plate supplier whose clashes the whole walk has checked: besides its
    // sample, it checks one base of every supplier and size, whichever shard builds it.
    std::set<std::string> sizesChecked;
    for (const std::string supplier : {"LKM", "HASCO"})
      for (size_t g = 0; g < gates.size(); ++g) {
        const char* gate = gates[g];
        std::vector<std::string> guideList, types;
        Offers(supplier, gate, "", &guideList, &types);
        const std::vector<std::pair<std::string, std::string>> sizes = SizesOf(supplier, gate);
        EXPECT_FALSE(sizes.empty()) << supplier << " " << gate;
        if (sizes.empty()) continue;
        for (const std::string& guides : guideList) {
          std::vector<std::string> again;
          Offers(supplier, gate, guides, &again, &types);
          for (size_t t = 0; t < types.size(); ++t) {
            std::vector<size_t> picks;
            if (WholeWalk()) {
              for (size_t s = 0; s < sizes.size(); ++s) picks.push_back(s);
            } else {
              picks.push_back((t * 7 + guides.size()) % sizes.size());
            }
            for (size_t s : picks) {
              const size_t place = index++;
              // The clash check on every seventh base of the large gate's walk and of the whole
              // walk (both layouts among them): with the parts judged by their holes it costs
              // about five seconds a base in a Debug build, ten times a build. The bases are
              // picked by a scrambled place, so that any number of shards shares them out
              // evenly (a plain place % 7 gave them all to one shard of seven).
              const bool sampled = (WholeWalk() || (gates.size() == 1 && gates[0] == kLargeGate)) &&
                                   ((place * 2654435761ULL) >> 8) % 7 == 0;
              // And in the whole walk on the first base of a supplier's size that no check has
              // had yet, its gate type and type spread by the size, so that a part placed by
              // the size alone (an eyebolt on the largest bases) is checked on every size.
              const std::string size = supplier + " " + sizes[s].first + " x " + sizes[s].second;
              const bool unchecked = WholeWalk() && !sizesChecked.count(size) && g >= s % gates.size() &&
                                     t >= (s / gates.size()) % types.size();
              if (sampled || unchecked) sizesChecked.insert(size);
              if (place % shard.count != shard.index) continue;
              const Base b{supplier, gate, guides, sizes[s].first, sizes[s].second, types[t], (place % 3) == 1};
              const std::string only = OnlyBases();
              if (!only.empty() && b.Describe().rfind(only, 0) != 0) continue;
              const bool clashes = !only.empty() || sampled || unchecked;
              const std::vector<std::string> lines = BuildAndCheck(b, clashes, true);
              ++*built;
              findings.insert(findings.end(), lines.begin(), lines.end());
            }
          }
        }
      }
    // Each gate type of each plate supplier with each plate the designer may add to it, on the
    // first type the dialog offers and the middle of its sizes, with its clashes.
    for (const std::string supplier : {"LKM", "HASCO"})
      for (const char* gate : addedPlates ? gates : std::vector<const char*>{}) {
        std::vector<std::string> guideList, types;
        Offers(supplier, gate, "", &guideList, &types);
        const std::vector<std::pair<std::string, std::string>> sizes = SizesOf(supplier, gate);
        if (sizes.empty() || types.empty() || guideList.empty()) continue;
        const auto& [width, length] = sizes[sizes.size() / 2];
        for (AddedPlate added : {AddedPlate::Cushion, AddedPlate::UnderB, AddedPlate::HotRunnerPlate}) {
          if (added == AddedPlate::HotRunnerPlate && std::string(gate) != kHotRunnerGate) continue;
          const size_t place = index++;
          if (place % shard.count != shard.index) continue;
          const Base b{supplier, gate, guideList.front(), width, length, types.front(), false, added};
          const std::string only = OnlyBases();
          if (!only.empty() && b.Describe().rfind(only, 0) != 0) continue;
          const std::vector<std::string> lines = BuildAndCheck(b, true, true);
          ++*built;
          findings.insert(findings.end(), lines.begin(), lines.end());
        }
      }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("mold walk: %zu bases built in %.1f s, %.1f builds a second, %zu clash checks\n", *built, seconds,
                *built / seconds, clashChecks_);
    return findings;
  }
};

// The large gate's bases, of both plate suppliers and every guide supplier and type (with an
// opened support plate too).
TEST_F(MoldWalk, TheLargeGatesBasesAreMolds) {
  size_t built = 0;
  const std::vector<std::string> findings = Walk({kLargeGate}, &built);
  EXPECT_GT(built, 20u);
  EXPECT_EQ(Joined(findings), "");
}

// The pin-point gates' bases, of both plate suppliers and every guide supplier and type, on
// sizes spread over the lists: their support pins with their collars and bushings, the
// support-plate bushings and the puller bolts.
TEST_F(MoldWalk, ThePinPointGatesBasesAreMolds) {
  size_t built = 0;
  const std::vector<std::string> findings = Walk({kPinPointGate, kSimplifiedPinPointGate}, &built);
  EXPECT_GT(built, 20u);
  EXPECT_EQ(Joined(findings), "");
}

// Pin-point bases across the width, of both plate suppliers and both pin-point gates, with
// their clashes: the puller bolts in their seats and holes, the simplified gate's support-pin
// bushings in theirs, and the return pins, ejector guide pins and core screws clear of the
// guide pins, support pins and space-block screws.
TEST_F(MoldWalk, PinPointBasesStandInTheirHolesAcrossTheWidth) {
  struct Case {
    const char *supplier, *gate, *width, *length, *type;
    bool crosswise;
  };
  const Case cases[] = {
      {"LKM", kPinPointGate, "250", "300", "DAI型", true},
      {"LKM", kSimplifiedPinPointGate, "350", "400", "FAI型", true},
      {"HASCO", kPinPointGate, "200", "250", "EBI型", true},
      {"HASCO", kSimplifiedPinPointGate, "300", "350", "FAI型", false},
      {"HASCO", kSimplifiedPinPointGate, "250", "300", "FAI型", true},
  };
  std::vector<std::string> findings;
  for (const Case& c : cases) {
    std::vector<std::string> guides, types;
    Offers(c.supplier, c.gate, "", &guides, &types);
    ASSERT_FALSE(guides.empty()) << c.supplier << " " << c.gate;
    ASSERT_NE(std::find(types.begin(), types.end(), c.type), types.end()) << c.type;
    const Base b{c.supplier, c.gate, guides.front(), c.width, c.length, c.type, c.crosswise};
    const std::vector<std::string> lines = BuildAndCheck(b, true);
    findings.insert(findings.end(), lines.begin(), lines.end());
  }
  EXPECT_EQ(Joined(findings), "");
}

// On narrow pin-point bases the support pins (200 mm long, as the sample base has them) reach
// down to the foot of the space blocks, where the space-block screws are screwed in from the
// bottom clamp plate: the screws stand along the block past the pins' holes and collars, in
// both layouts, and the core screws past them.
TEST_F(MoldWalk, SupportPinsStandClearOfTheSpaceBlockScrews) {
  const Base bases[] = {
      {"LKM", kSimplifiedPinPointGate, "LKM", "150", "150", "GCI型", false},
      {"LKM", kPinPointGate, "LKM", "180", "180", "ECI型", false},
      {"HASCO", kPinPointGate, "LKM", "200", "300", "ECI型", true},
  };
  EXPECT_EQ(Joined(BuildEachWithClashes(bases)), "");
}

// Puller bolt A hangs on into the core side's plates. Across the width the return pins and
// ejector guide pins stand turned with the ejector plates, elsewhere than along it: on the
// narrowest simplified pin-point base the bolt's shank stood in an ejector guide pin there.
TEST_F(MoldWalk, PullerBoltAStandsClearOfTheCoreSidePinsAcrossTheWidth) {
  const Base bases[] = {{"HASCO", kSimplifiedPinPointGate, "LKM", "150", "150", "FCI型", true}};
  EXPECT_EQ(Joined(BuildEachWithClashes(bases)), "");
}

// Across the width the core screws' first row stands across the B plate's ends, its column in
// the space blocks near them (the bases built as the dialog's defaults leave them), where the safety strap's screw is tapped into the -y end a sixth
// of the width from the middle: on the narrow hot-runner bases, whose stronger core screws'
// threads reach up to the strap's screw, the row stood on the strap's line and the two tapped
// holes met.
TEST_F(MoldWalk, TheSafetyStrapsScrewStandsClearOfTheCoreScrewsAcrossTheWidth) {
  const Base bases[] = {
      {"HASCO", kHotRunnerGate, "HASCO", "200", "300", "HCI型", true},
      {"HASCO", kHotRunnerGate, "HASCO", "200", "250", "HDH型", true},
  };
  std::vector<std::string> findings;
  for (const Base& b : bases) {
    const std::vector<std::string> lines = BuildAndCheck(b, true, true);
    findings.insert(findings.end(), lines.begin(), lines.end());
  }
  EXPECT_EQ(Joined(findings), "");
}

// With HASCO's guides, the fourth guide pin is one step wider than the other three: on the
// types whose B plate holds bushings on the guide pins' axes, its bushing is bored for it.
TEST_F(MoldWalk, TheFourthGuidePinStandsInItsOwnBushing) {
  const Base bases[] = {
      {"LKM", kLargeGate, "HASCO", "200", "300", "EI型", false},
      {"HASCO", kHotRunnerGate, "HASCO", "350", "400", "HEI型", false},
  };
  EXPECT_EQ(Joined(BuildEachWithClashes(bases)), "");
}

// A plate has a hole only where a part stands in it. Where the support plate opens from the B
// plate (types E and F), the core screws end in the support plate's threads and the B plate
// has none of theirs, whoever supplies the guides; the simplified pin-point gate has no guide
// pins (its support pins guide the plates) and no plate has their holes. Under a cushion plate
// puller bolt A ends that plate's thickness higher than the depth of its holes says (LKM's
// 250 x 270 of type DAI: in the B plate, over the support plate). Each base's own findings are
// judged, the walk's known ones too.
TEST_F(MoldWalk, EveryHoleHoldsItsPart) {
  const Base bases[] = {
      {"LKM", kLargeGate, "LKM", "150", "250", "EI型", false},
      {"LKM", kLargeGate, "HASCO", "200", "300", "ET型", true},
      {"HASCO", kPinPointGate, "LKM", "350", "400", "EFH型", false},
      {"LKM", kSimplifiedPinPointGate, "LKM", "150", "230", "FAI型", true},
      {"HASCO", kSimplifiedPinPointGate, "LKM", "300", "300", "FCH型", false},
      {"LKM", kPinPointGate, "LKM", "250", "270", "DAI型", false, AddedPlate::Cushion},
  };
  for (const Base& b : bases) {
    SCOPED_TRACE(b.Describe());
    EXPECT_EQ(Joined(BuildAndCheck(b, false)), "");
    std::vector<std::string> empty;
    for (const std::string& f : lastFindings_)
      if (f.find(" no part, at ") != std::string::npos) empty.push_back(f);
    EXPECT_EQ(Joined(empty), "");
  }
}

// The sprue bushing ends at its plane on every gate type: its length follows the stack (the
// templates' default) to the runner on a pin-point base (the runner stripper plate's lower face,
// or the top clamp plate's on a type without a runner stripper plate) and no further than the
// parting plane on a large gate's. A length written over it (55, as the bushing command writes
// the template's) stays, and the mold check says where the bushing no longer ends at its plane:
// past the runner the plates it reaches are bored for it, past the parting plane the mold cannot
// open.
TEST_F(MoldWalk, TheSprueBushingIsJudgedAtItsPlaneOnEveryGateType) {
  struct Case {
    Base base;
    const char* written;  // what the check says of the bushing once 55 is written, "" for nothing
  };
  const Case cases[] = {
      {{"LKM", kPinPointGate, "LKM", "150", "200", "EAI型", false},
       "ends at Z 15.5, not at the runner, T1_TOP_PLATE's lower face at 50.5"},
      {{"LKM", kLargeGate, "LKM", "250", "350", "AH型", false},
       "ends at Z -9.5, past the parting plane at Z 0: it stands across it and the mold cannot open"},
      {{"LKM", kLargeGate, "LKM", "250", "300", "CI型", false}, ""},
  };
  const auto bushing_findings = [this] {
    std::vector<std::string> bushing;
    for (const std::string& f : lastFindings_)
      if (f.rfind("T1_SPRUE_BUSH at (", 0) == 0) bushing.push_back(f.substr(f.find("): ") + 3));
    return Joined(bushing);
  };
  // The walk rebuilds one project: every base first as the templates give it, then with the
  // length written, which stays written through the rebuilds after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base.Describe());
    BuildAndCheck(c.base, false);
    EXPECT_EQ(bushing_findings(), "");
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base.Describe() + ", the length written");
    BuildAndCheck(c.base, false);
    host::Model* bush = session().FindModel("T1_SPRUE_BUSH", host::ModelType::Part);
    ASSERT_NE(bush, nullptr);
    ProDimension length{PRO_DIMENSION, bush->FindDimensionBySymbol("d6")->id, toolkit::HandleOf(bush)};
    ASSERT_EQ(ProDimensionValueSet(&length, 55), PRO_TK_NO_ERROR);
    ASSERT_EQ(ProSolidRegenerate(static_cast<ProSolid>(moldbase_testing::AssemblyNamed("T1")), 0), PRO_TK_NO_ERROR);
    std::vector<std::string> findings;
    std::string error;
    ASSERT_TRUE(CheckMoldAssembly(moldbase_testing::AssemblyNamed("T1"), &findings, &error)) << error;
    lastFindings_ = findings;
    EXPECT_EQ(bushing_findings(), *c.written ? std::string(c.written) + "\n" : "");
    // The pin-point base's bushing, past the runner, stands in the A plate's bore, in no steel.
    if (c.base.gate == kPinPointGate)
      for (const std::string& f : lastFindings_)
        EXPECT_FALSE(f.rfind("clash: ", 0) == 0 && f.find("SPRUE_BUSH") != std::string::npos) << f;
  }
}

// The guide pins guide the A and B plates and stop in the A plate's bushes: the plates over
// the A plate of a pin-point or hot-runner base (the top clamp plate, the runner stripper or
// spacer plate, the hot-runner plate) have no holes of theirs; HASCO's centre sleeves of a hot
// runner stand in theirs. A hole whose pin stops short of it is named, though the pin stands
// on its axis.
TEST_F(MoldWalk, GuidePinHolesStandOnlyInThePlatesThePinsReach) {
  const Base bases[] = {
      {"LKM", kPinPointGate, "LKM", "250", "300", "DAI型", false},
      {"HASCO", kHotRunnerGate, "LKM", "250", "300", "HAI型", false, AddedPlate::HotRunnerPlate},
      {"HASCO", kHotRunnerGate, "HASCO", "300", "350", "HAI型", false},
  };
  for (const Base& b : bases) {
    SCOPED_TRACE(b.Describe());
    EXPECT_EQ(Joined(BuildAndCheck(b, true)), "");
    if (b.guides == "HASCO") continue;  // the centre sleeves' holes, judged by the check
    for (const char* plate : {"T1_TOP_PLATE", "T1_RUNNER_STR_PLATE", "T1_HR_SPACER_PLATE", "T1_HOT_RUNNER_PLT1"})
      if (session().FindModel(plate, host::ModelType::Part)) { EXPECT_FALSE(Cuts(plate, "GP_HOLES")) << plate; }
  }
  // The pin-point base's top clamp plate told it stands on a HASCO hot runner: it cuts the
  // centre sleeves' holes over the guide pins, which stop in the A plate's bushes under it.
  BuildAndCheck(bases[0], false);
  host::Model* top = session().FindModel("T1_TOP_PLATE", host::ModelType::Part);
  ASSERT_NE(top, nullptr);
  testing_support::SetDimensionValue(top, "d0", 0.4);
  testing_support::SetDimensionValue(top, "d2", 0);
  ASSERT_TRUE(Cuts("T1_TOP_PLATE", "GP_HOLES"));
  std::vector<std::string> findings;
  std::string error;
  ASSERT_TRUE(CheckMoldAssembly(moldbase_testing::AssemblyNamed("T1"), &findings, &error)) << error;
  std::string named;
  for (const std::string& f : findings)
    if (f.rfind("T1_TOP_PLATE: ", 0) == 0 && f.find("(GP_HOLES): 4 holes of ") != std::string::npos &&
        f.find(" hold no part, at ") != std::string::npos)
      named = f;
  EXPECT_NE(named, "") << Joined(findings);
}

// Two holes of a plate that meet leave no wall between them: on LKM's pin-point 300 x 300, with
// a third core screw a side typed in the middle of the length, the bottom clamp plate's eyebolt
// holes, tapped in from its sides there, break into the screws' counterbores. A hole drilled
// through the floor of another (the locating ring's screws in its recess) or on its axis (a
// seat over its bore) is meant.
TEST_F(MoldWalk, TwoHolesOfAPlateThatMeetAreNamed) {
  const Base b{"LKM", kPinPointGate, "LKM", "300", "300", "DBH型", false};
  EXPECT_EQ(Joined(BuildAndCheck(b, false)), "");
  const std::vector<std::string> found = Transitions({{"a third core screw a side in the middle", [] {
                                                         R().QTY_CRSCREWR = R().QTY_CRSCREWL = "3";
                                                         R().CRSCREWRX3 = R().CRSCREWRX1;
                                                         R().CRSCREWLX3 = R().CRSCREWLX1;
                                                         R().CRSCREWRY3 = R().CRSCREWLY3 = "0";
                                                       },
                                                       ""}});
  std::string meeting;
  for (const std::string& f : found)
    if (f.find(" with no wall between them") != std::string::npos) meeting += f.substr(f.find(": ") + 2) + "\n";
  EXPECT_NE(meeting.find("T1_BOTTOM_PLATE: feature 9002 (CR_SCREW_HOLES_R) opens into feature 9900 (EYEBOLT_HOLES) "
                         "with no wall between them at (121, 0, -230)\n"),
            std::string::npos)
      << meeting;
  EXPECT_EQ(meeting.find("(RING_SEAT) opens into"), std::string::npos) << meeting;
  EXPECT_EQ(meeting.find("(SP_SEATS) opens into"), std::string::npos) << meeting;
}

// A plate of a thickness its supplier does not make, and a bought part of a size its
// supplier's catalogue lacks, are named: the A plate of the LKM sample's 50 kept on a HASCO
// base, a HASCO sprue bushing of the 16 mm shank only LKM makes; a DME spring of a diameter
// DME lacks, which this base leaves out, is named as left out.
TEST_F(MoldWalk, SizesNoSupplierMakesAreNamed) {
  const Base hasco{"HASCO", kLargeGate, "HASCO", "250", "300", "CI型", false};
  EXPECT_EQ(Joined(BuildAndCheck(hasco, false)), "");
  std::vector<std::string> findings = Transitions({{"the A plate of the LKM sample's 50",
                                                    [] {
                                                      R().THICKNESS_A = "50";
                                                      RecomputeAfterAPlate();
                                                    },
                                                    ""}});
  EXPECT_EQ(Joined(findings),
            "the A plate of the LKM sample's 50: T1_A_PLATE: 50 thick, which HASCO does not make for the width 250 "
            "(its thicknesses: 17, 22, 27, 36, 46, 56, 66, 76, 96, 116)\n");
  host::Model* bushing = session().FindModel("T1_SPRUE_BUSH", host::ModelType::Part);
  ASSERT_NE(bushing, nullptr);
  testing_support::SetParameterText(bushing, "STANDARD", "HASCO");
  // The guide rod's spring, a DME HD 20 x 40: on this base the mold leaves it out (it would
  // stand under the B plate's pocket), and a spring the mold does not carry is not judged by
  // its supplier's sizes; the check names it as left out.
  host::Model* spring = session().FindModel("T1_SPRING_RT2", host::ModelType::Part);
  EXPECT_NE(spring, nullptr) << "the guide rod's spring of the template";
  if (spring) {
    testing_support::SetParameterText(spring, "SUPPLIER", "DME");
    testing_support::SetParameterText(spring, "LOADSERIES", "HD");
    testing_support::SetParameterText(spring, "DIAMETER", "20");
    spring->EditDimensions([](std::vector<host::Dimension>& dims) { dims[0].value = 40; });
    testing_support::SetParameterText(spring, "ORD_NUMBER", "HD20x40");
    ASSERT_EQ(ProSolidRegenerate(static_cast<ProSolid>(moldbase_testing::AssemblyNamed("T1")), 0), PRO_TK_NO_ERROR);
  }
  findings.clear();
  std::string error;
  ASSERT_TRUE(CheckMoldAssembly(moldbase_testing::AssemblyNamed("T1"), &findings, &error)) << error;
  std::string named;
  for (const std::string& f : findings)
    if (f.find("catalogue lacks") != std::string::npos) named += f.substr(f.find("): ") + 3) + "\n";
  EXPECT_NE(named.find("a sprue bushing of type C and 16 across, which HASCO's catalogue lacks\n"), std::string::npos)
      << named;
  if (spring) {
    EXPECT_EQ(named.find("a spring of the load series HD"), std::string::npos) << named;
    EXPECT_NE(Joined(findings).find("T1_SPRING_RT2 (return spring): HD20x40 left out of T1_CORE_ELSE: "),
              std::string::npos)
        << Joined(findings);
  }
}

// The catalogue's parts keep a wall to each other's holes, and the templates cut a hole only
// where a part reaches it: every plate's eyebolt holes keep a toolmaker's wall to its other
// holes; on the square bases the cavity and core screws' middle rows stand
// clear of the eyebolts' tapped holes in the plates' sides (the screws one row fewer where the
// rows would stand in them); on the narrow pin-point bases the core screws stand past the
// guide bushes' seats in the B plate, the 4th of them 2 mm nearer the middle; the puller bolts
// B stand, as the designer places them, clear of the locating ring's recess, its screws and
// the sprue bushing's seat in the top clamp plate; a plate the designer adds too thin for the
// eyebolt of its row has none; HASCO's centre sleeves of a hot runner, hung from the top clamp
// plate, stop short of the spacer plate under a hot-runner plate, and of a cushion plate, which
// have no holes of theirs.
TEST_F(MoldWalk, TheCataloguesPartsKeepAWallToEachOthersHoles) {
  const Base bases[] = {
      {"LKM", kLargeGate, "HASCO", "400", "400", "AT型", false},
      {"HASCO", kHotRunnerGate, "HASCO", "300", "300", "HAI型", false},
      {"LKM", kPinPointGate, "LKM", "180", "200", "DAI型", false},
      {"LKM", kPinPointGate, "LKM", "150", "150", "DAI型", false},
      {"LKM", kPinPointGate, "LKM", "150", "150", "DAH型", false},
      {"LKM", kSimplifiedPinPointGate, "LKM", "150", "150", "FAI型", false},
      {"HASCO", kLargeGate, "HASCO", "300", "300", "AI型", false, AddedPlate::Cushion},
      {"HASCO", kLargeGate, "HASCO", "300", "300", "AI型", false, AddedPlate::UnderB},
      {"HASCO", kHotRunnerGate, "HASCO", "300", "300", "HAI型", false, AddedPlate::Cushion},
      {"HASCO", kHotRunnerGate, "HASCO", "300", "300", "HAI型", false, AddedPlate::HotRunnerPlate},
  };
  // (The narrowest bases leave their core screws no place but the middle of the length: there
  // the support and bottom clamp plates take their eyebolts in their ends.)
  for (const Base& b : bases) {
    SCOPED_TRACE(b.Describe());
    EXPECT_EQ(Joined(BuildAndCheck(b, true)), "");
  }
  // The ejector plates' screws keep the wall to the eyebolts' holes in the plates' sides:
  // where their further rows would stand within it (LKM's pin-point bases 230 wide and 300 to
  // 400 long), the size takes four screws fewer; and on the bases 490 long and longer, with the
  // space blocks across the width, the core screws turned with them keep it to the B plate's
  // eyebolts in its ends.
  const Base walls[] = {
      {"LKM", kPinPointGate, "LKM", "230", "300", "DAI型", false},
      {"LKM", kLargeGate, "HASCO", "450", "500", "DT型", true},
  };
  for (const Base& b : walls) {
    SCOPED_TRACE(b.Describe());
    EXPECT_EQ(Joined(BuildAndCheck(b, false)), "");
  }
}

// With the space blocks across the width the ejector guide pins turn with the ejector plates,
// on the narrow square bases to near the middle of the length: there the support plate and the
// bottom clamp plate, whose holes of theirs stood within an eyebolt hole's wall of the sides'
// eyebolts or met them, take their eyebolts in the middle of their ends; along the length, and
// across it on a longer base, in their sides.
TEST_F(MoldWalk, TheEyeboltsStandInTheEndsWhereTheTurnedEjectorGuidePinsStand) {
  struct Case {
    Base base;
    const char* plate;
    bool ends;
  };
  const Case cases[] = {
      {{"LKM", kLargeGate, "LKM", "150", "150", "AI型", true}, "T1_SUPPORT_PLATE", true},
      {{"HASCO", kLargeGate, "LKM", "150", "150", "AH型", true}, "T1_BOTTOM_PLATE", true},
      {{"LKM", kLargeGate, "LKM", "180", "180", "AI型", true}, "T1_SUPPORT_PLATE", true},
      {{"LKM", kLargeGate, "LKM", "180", "180", "AI型", false}, "T1_SUPPORT_PLATE", false},
      {{"LKM", kLargeGate, "LKM", "200", "300", "AI型", true}, "T1_SUPPORT_PLATE", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base.Describe());
    EXPECT_EQ(Joined(BuildAndCheck(c.base, true)), "");
    EXPECT_EQ(Cuts(c.plate, "EYEBOLT_HOLES_YP"), c.ends);
    EXPECT_EQ(Cuts(c.plate, "EYEBOLT_HOLES"), !c.ends);
  }
}

// An eyebolt's tapped hole keeps 3 mm of steel to the other cuts of its plate, and the mold
// check names one that keeps less: on LKM's pin-point 300 x 300, a third core screw a side typed
// 20 from the middle of the length leaves less than 2 mm between its counterbore in the bottom
// clamp plate (20 across) and the clamp plate's eyebolt hole (M20, drilled 17.5) tapped in from
// the side there.
TEST_F(MoldWalk, AnEyeboltHoleShortOfItsWallIsNamed) {
  const Base b{"LKM", kPinPointGate, "LKM", "300", "300", "DBH型", false};
  EXPECT_EQ(Joined(BuildAndCheck(b, false)), "");
  const std::vector<std::string> found = Transitions({{"a third core screw a side near the middle",
                                                       [] {
                                                         R().QTY_CRSCREWR = R().QTY_CRSCREWL = "3";
                                                         R().CRSCREWRX3 = R().CRSCREWRX1;
                                                         R().CRSCREWLX3 = R().CRSCREWLX1;
                                                         R().CRSCREWRY3 = R().CRSCREWLY3 = "20";
                                                       },
                                                       ""}});
  std::string walls;
  for (const std::string& f : found)
    if (f.find(" less than an eyebolt hole's wall of 3") != std::string::npos) walls += f.substr(f.find(": ") + 2) + "\n";
  EXPECT_NE(walls.find("T1_BOTTOM_PLATE: feature 9900 (EYEBOLT_HOLES) keeps 1.69 of steel to feature 9002 "
                       "(CR_SCREW_HOLES_R), less than an eyebolt hole's wall of 3\n"),
            std::string::npos)
      << walls;
  EXPECT_EQ(walls.find("opens into"), std::string::npos) << walls;
}

// Puller bolt B is a shoulder bolt screwed into the runner stripper plate: the top clamp plate
// slides on its shoulder, and its head, wider than the shoulder's hole, stands in the plate's
// seat the runner stripper plate's stroke over the seat's floor, so that it stops that plate.
TEST_F(MoldWalk, PullerBoltBsHeadStopsTheRunnerStripperPlate) {
  const Base b{"LKM", kPinPointGate, "LKM", "250", "300", "DAI型", false};
  EXPECT_EQ(Joined(BuildAndCheck(b, true)), "");
  host::Model* bolt = session().FindModel("T1_PULLERBOLT_B", host::ModelType::Part);
  host::Model* top = session().FindModel("T1_TOP_PLATE", host::ModelType::Part);
  ASSERT_NE(bolt, nullptr);
  ASSERT_NE(top, nullptr);
  const auto dim = [](host::Model* m, const char* symbol) {
    const host::Dimension* d = m->FindDimensionBySymbol(symbol);
    return d ? d->value : -1.0;
  };
  // Its head (d7 across, d8 high) on its shoulder (d1), wider than the plate's hole (d140).
  EXPECT_GT(dim(bolt, "d7"), dim(top, "d140"));
  EXPECT_GT(dim(bolt, "d1"), dim(bolt, "d3"));
  EXPECT_TRUE(Cuts("T1_TOP_PLATE", "PULLER_B_SEATS"));
  // The head's underside, the shoulder's length (d2) over the plate's lower face, stands the
  // stroke over the seat's floor (d150 over that face), and its top under the plate's face.
  EXPECT_NEAR(dim(bolt, "d2") - dim(top, "d150"), RecordNumber(R().STROKE_RSP), 1e-6);
  EXPECT_LE(dim(bolt, "d2") + dim(bolt, "d8"), dim(top, "d13"));
}

// Every base of the catalogue: every gate type, and each gate type of each plate supplier with
// each plate a designer may add; scripts/run-mold-walk.sh runs it in shards side by side and
// lists what it finds by kind.
TEST_F(MoldWalk, DISABLED_EveryBaseOfTheCatalogueIsAMold) {
  size_t built = 0;
  const std::vector<std::string> findings =
      Walk({kLargeGate, kPinPointGate, kSimplifiedPinPointGate, kHotRunnerGate}, &built, true);
  EXPECT_GT(built, OnlyBases().empty() ? 60u / WalkShardOf().count : 0u);
  EXPECT_EQ(Joined(findings), "");
  if (!findings.empty()) std::printf("the findings by kind:\n%s", FindingKinds(findings).c_str());
}

// The bases the sessions and examples build on (support/designer_pockets.h), each built with the
// dialog's defaults alone (TARNIS_MOLD_WALK_DEFAULTS=1) or as the walk's designer types them:
// every finding and clash, the declared ones too, one a line on the standard output.
TEST_F(MoldWalk, DISABLED_TheSessionsBasesAsBuilt) {
  size_t bases = 0, with = 0, all = 0;
  for (const testing_support::DesignedBase& d : testing_support::DesignedBases()) {
    const std::string supplier = *d.supplier ? d.supplier : "LKM";
    const std::string gate = *d.gate ? d.gate : kLargeGate;
    std::vector<std::string> guides, types;
    Offers(supplier, gate, "", &guides, &types);
    std::string type = d.type;
    if (type.empty()) type = gate == kLargeGate ? "CI型" : types.front();
    const Base b{supplier, gate, "LKM", d.width, d.length, type, false};  // the sample's guides, kept
    BuildAndCheck(b, true, DefaultsAlone());
    const std::vector<std::string>& found = lastFindings_;  // the clashes among them
    ++bases;
    with += !found.empty();
    all += found.size();
    for (const std::string& f : found) std::printf("base: %s: %s\n", b.Describe().c_str(), f.c_str());
  }
  std::printf("bases: %zu built, %zu with findings, %zu findings\n", bases, with, all);
}

// A type without a top clamp plate deletes the plate; the sample base built again after it adds
// the plate again under an id of its own, and every base after that has that plate: the cavity
// plates' relations reach it through the id the build stores, so that a simplified pin-point
// base's bolts A find their tapped holes in it where the record puts the bolts.
TEST_F(MoldWalk, ATopClampPlateAddedAgainTakesTheBoltsPlaces) {
  const Base bases[] = {
      {"LKM", kLargeGate, "LKM", "200", "250", "AH型", false},
      {"LKM", kSimplifiedPinPointGate, "LKM", "400", "400", "GAI型", false},
  };
  EXPECT_EQ(Joined(BuildEachWithClashes(bases)), "");
  const std::string stored = StoredIdOf(ProjectSettings.PartPrefix.str() + "_CAVITY_PLATE", "TOP_PLT_ID");
  EXPECT_NE(stored, "51") << "the top clamp plate is the one the build added again";
  EXPECT_NE(stored, "0");
}

// The support plate's guide pins' holes stand only where a guide pin, or the centre sleeve on
// its axis, reaches the plate: the core's relations read the pins' side and reach and write
// them through the id the build stores for the plate, which it adds under an id of its own.
// LKM's pins fixed on the core side that end in the B plate leave the support plate without
// them; HASCO's centre sleeves stand in them.
TEST_F(MoldWalk, TheSupportPlatesGuidePinHolesFollowThePins) {
  struct Case {
    Base base;
    const char* reach;  // the support plate's GP_REACH
  };
  const Case cases[] = {
      {{"LKM", kLargeGate, "LKM", "200", "250", "BI型", true}, "NO"},
      {{"LKM", kLargeGate, "HASCO", "150", "270", "AI型", false}, "YES"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base.Describe());
    EXPECT_EQ(Joined(BuildAndCheck(c.base, true)), "");
    const host::Model* plate = session().FindModel("T1_SUPPORT_PLATE", host::ModelType::Part);
    ASSERT_NE(plate, nullptr);
    const host::Parameter* reach = plate->FindParameter("GP_REACH");
    ASSERT_NE(reach, nullptr);
    EXPECT_EQ(reach->value.text, c.reach);
  }
}

// Rebuilds of one project, in turn; the mold check's findings, the builds' failures and the
// clashes after each, led by the transition.
std::vector<std::string> MoldWalk::Transitions(const std::vector<Transition>& transitions) {
  std::vector<std::string> findings;
  for (const Transition& t : transitions) {
    SCOPED_TRACE(t.what);
    if (*t.gate) Step("select", {"2012", t.gate});
    if (*t.type) Step("select", {"2017", t.type});
    Probe([&t](HWND) { t.change(); });
    Step("click", {"IDOK"});
    CDlgMoldbase dialog;
    if (dialog.DoModal() != IDOK) {
      findings.push_back(std::string(t.what) + ": the dialog did not build (" + Texts(Boxes()) + ")");
      break;
    }
    std::vector<std::string> found;
    std::string error;
    if (!CheckMoldAssembly(moldbase_testing::AssemblyNamed("T1"), &found, &error))
      findings.push_back(std::string(t.what) + ": " + error);
    for (const std::string& f : found)
      if (!KnownFindingOfTheWalk(f)) findings.push_back(std::string(t.what) + ": " + f);
    for (const CString& failure : LastBuiltMoldBase()->Failures)
      findings.push_back(std::string(t.what) + ": failed " + failure.str());
  }
  return findings;
}

// Rebuilds of one project: a type without a top clamp plate and back, space blocks off and
// on, ejector guide pins and screws fewer and more, a support plate added, the layout across
// the width, and a new part prefix; the mold is a mold after each.
TEST_F(MoldWalk, RebuildTransitionsLeaveAMold) {
  std::vector<std::string> findings = Transitions(testing_support::Sampled(std::vector<Transition>{
      {"without a top clamp plate", [] {}, "AH型"},
      {"the top clamp plate again", [] {}, "AI型"},
      {"with a support plate", [] {}, "BI型"},
      // As the space-block dialog's radios and OK: the core screws' length follows the choice.
      {"space blocks off",
       [] {
         R().SPACEBLOCK = "NO";
         ComputeCoreScrewLength();
       },
       ""},
      {"space blocks on",
       [] {
         R().SPACEBLOCK = "YES";
         ComputeCoreScrewLength();
       },
       ""},
      {"two ejector guide pins, four screws",
       [] {
         R().QTY_EGP = "2";
         R().QTY_EPSCREW = "4";
         R().QTY_CVSCREW = "4";
       },
       ""},
      {"four ejector guide pins, eight screws",
       [] {
         R().QTY_EGP = "4";
         R().QTY_EPSCREW = "8";
         R().QTY_CVSCREW = "8";
       },
       ""},
      {"crosswise",
       [] {
         R().SBLAYOUT = "横向";
         PlaceForSpaceBlocks(false);
       },
       "AI型"},
  }, {0, 1, 2, 5, 6, 7}));
  // A new part prefix: the project's models are renamed and the mold stays a mold.
  ProjectSettings.NewPartPrefix = "T2";
  Step("click", {"IDOK"});
  CDlgMoldbase dialog;
  ASSERT_EQ(dialog.DoModal(), IDOK);
  std::vector<std::string> found;
  std::string error;
  ASSERT_TRUE(CheckMoldAssembly(moldbase_testing::AssemblyNamed("T2"), &found, &error)) << error;
  for (const std::string& f : found)
    if (!KnownFindingOfTheWalk(f)) findings.push_back("prefix T2: " + f);
  EXPECT_EQ(Joined(findings), "");
}

// Rebuilds of one project between gate types: the support plate removed and added by the hot
// runner's and the large gate's types, the runner stripper plate of a pin-point gate. The hot
// runner's spacer plate is the runner stripper plate renamed: removed by a build of another
// gate type, it is the project's own when the hot runner comes back, and a pin-point gate's
// runner stripper plate left in the project is not renamed onto it.
TEST_F(MoldWalk, GateTypeTransitionsLeaveAMold) {
  const std::vector<std::string> findings = Transitions(testing_support::Sampled(std::vector<Transition>{
      {"a hot runner", [] {}, "HAI型", kHotRunnerGate},
      {"the large gate again", [] {}, "AI型", kLargeGate},
      {"a hot runner again", [] {}, "HBI型", kHotRunnerGate},
      {"the large gate once more", [] {}, "AI型", kLargeGate},
      // (Lengthwise: across the width a pin-point base's return pins stand on its guide pins.)
      {"a pin-point gate", [] {}, "DAI型", kPinPointGate},
      {"the large gate after the pin-point gate", [] {}, "AI型", kLargeGate},
      {"a hot runner after both", [] {}, "HAI型", kHotRunnerGate},
  }, {0, 1, 4, 5}));
  EXPECT_EQ(Joined(findings), "");
}

// Puller bolts A under a cushion plate, and the coaxial bolts: on a pin-point base with a
// 20 mm cushion plate (its thickness given in the A plate's dialog, whose OK works out bolt
// A's length again, for an A plate stroke of 80) bolt A is screwed into the runner stripper
// plate, its shoulder passes the cushion plate and the A plate, and its head hangs in the
// core side's plates; the coaxial bolts B, on A's axes, stand in the runner stripper plate's
// holes; then the simplified gate on the cushion plate.
TEST_F(MoldWalk, PullerBoltsStandInTheirPlatesOnACushionPlateAndCoaxial) {
  const std::vector<std::string> findings = Transitions({
      {"a pin-point gate on a 20 mm cushion plate",
       [] {
         R().STROKE_A = "80";
         R().CAV_ADDITION_PLT1 = "YES";
         R().CAV_ADDPLT1_THICK = "20";
         RecomputeAfterAPlate();
       },
       "DAI型", kPinPointGate},
      // As the shoulder bolt dialog's type list does: bolts B on the axes of bolts A.
      {"coaxial puller bolts",
       [] {
         MoldBaseRecordType& r = R();
         r.SHDBOLTTYPE = "同轴式";
         for (auto [b, a] : {std::pair{&r.SHDBOLTBX1, &r.SHDBOLTAX1}, {&r.SHDBOLTBY1, &r.SHDBOLTAY1},
                             {&r.SHDBOLTBX2, &r.SHDBOLTAX2}, {&r.SHDBOLTBY2, &r.SHDBOLTAY2},
                             {&r.SHDBOLTBX3, &r.SHDBOLTAX3}, {&r.SHDBOLTBY3, &r.SHDBOLTAY3},
                             {&r.SHDBOLTBX4, &r.SHDBOLTAX4}, {&r.SHDBOLTBY4, &r.SHDBOLTAY4}})
           *b = *a;
       },
       ""},
      {"the simplified pin-point gate on the cushion plate", [] { RecomputeAfterAPlate(); }, "FAI型",
       kSimplifiedPinPointGate},
  });
  EXPECT_EQ(Joined(findings), "");
  // The cushion plate has the shoulders' clearance; the A plate under it the heads' seats in its
  // lower face.
  auto cuts = [this](const char* plate, const char* feature) {
    host::Model* part = session().FindModel(plate, host::ModelType::Part);
    const host::Feature* f = part ? part->FindFeatureByName(feature) : nullptr;
    std::vector<std::pair<int, double>> near;
    return f && host::CutClearances(part, f->id, 0, &near);
  };
  EXPECT_TRUE(cuts("T1_CUSHION_PLATE", "PULLER_HOLES"));
  EXPECT_TRUE(cuts("T1_A_PLATE", "PULLER_HOLES"));
}

// A hot-runner plate on a hot-runner base, then a 20 mm cushion plate added on the A plate
// under the spacer plate and taken away again: the hot-runner plate stands on the spacer
// plate wherever the plates under it put that, under the top clamp plate. (Its own height,
// which the build writes, leaves the cushion plate out: it stood 20 low, in the spacer plate.)
TEST_F(MoldWalk, TheHotRunnerPlateStandsOnTheCushionPlatesStack) {
  const auto cushion = [](const char* wanted, const char* thickness) {
    return [wanted, thickness] {
      R().CAV_ADDITION_PLT1 = wanted;
      R().CAV_ADDPLT1_THICK = thickness;
      RecomputeAfterAPlate();
    };
  };
  const std::vector<std::string> findings = Transitions({
      {"a hot runner with a 30 mm hot-runner plate",
       [] {
         R().CAV_ADDITION_PLT2 = "YES";
         R().CAV_ADDPLT2_THICK = "30";
         RecomputeAfterRunnerStripperPlate();
       },
       "HAI型", kHotRunnerGate},
      {"a 20 mm cushion plate under it", cushion("YES", "20"), ""},
      {"the cushion plate 25 mm", cushion("YES", "25"), ""},
      {"the cushion plate taken away", cushion("NO", "25"), ""},
  });
  EXPECT_EQ(Joined(findings), "");
}

}  // namespace

// The pockets, puller bolts and A and B plates the sessions and examples type on their bases
// (support/designer_pockets.h) are those the walk's designer types there: each base as the
// sessions pick it in the dialog of the sample's project, the dialog cancelled.
TEST_F(MoldWalk, TheSessionsTypeWhatTheWalksDesignerTypes) {
  for (const testing_support::DesignedBase& b : testing_support::DesignedBases()) {
    const std::string base = std::string(b.supplier) + " " + b.gate + " " + b.type + " " + b.width + " x " + b.length;
    std::string error;
    ASSERT_TRUE(RunMoldBaseBuildStep({"示例/LKM_CI2530.txt"}, [](const std::string&) {}, &error)) << error;
    if (*b.supplier) Step("select", {"2013", b.supplier});
    if (*b.gate) Step("select", {"2012", b.gate});
    if (*b.type) Step("select", {"2017", b.type});
    Step("select", {"2015", b.width});
    Step("select", {"2016", b.length});
    const bool pinPoint = IsPinPointGate(b.gate);
    std::vector<double> typed;
    std::string plates;
    Probe([&](HWND) {
      // The A and B plates as the walk's designer picks them in the plate list (its thicknesses
      // are the series the A and B plates' dialogs list).
      const std::vector<std::string> steps =
          SeriesOf(R().MBSUPPLIER.str() + "/模板参数/" + R().MBW.str() + "ABPlateTSeries.txt");
      for (const CString* kept : {&R().THICKNESS_A, &R().THICKNESS_B}) {
        const std::string picked = SupplierThickness(steps, kept->str());
        plates += (picked == kept->str() ? std::string() : picked) + ";";
      }
      FitPocket(b.width, b.length, pinPoint);
      if (pinPoint) PlacePullerBoltsAsADesigner();
      for (const CString* field : {&R().POCKETX1, &R().POCKETX2, &R().POCKETY1, &R().POCKETY2})
        typed.push_back(RecordNumber(*field));
      if (pinPoint)
        for (const CString* field : {&R().SHDBOLTAX1, &R().SHDBOLTAY1, &R().SHDBOLTBX1, &R().SHDBOLTBY1})
          typed.push_back(RecordNumber(*field));
    });
    Step("click", {"IDCANCEL"});
    CDlgMoldbase dialog;
    dialog.DoModal();
    std::vector<double> table = {b.pocketX, b.pocketX, b.pocketY, b.pocketY};
    if (pinPoint)
      for (int v : {b.boltAX, b.boltAY, b.boltBX, b.boltBY}) table.push_back(v);
    EXPECT_EQ(typed, table) << base;
    EXPECT_EQ(plates, std::string(b.plateA) + ";" + b.plateB + ";") << base;
  }
}

}  // namespace mold_walk_test
