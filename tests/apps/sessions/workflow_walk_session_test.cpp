// A walk through designer workflows: sessions made from a seed on bases of every gate type
// (a hot runner with a cushion plate among them), supplier and size the sessions type a pocket
// for, each placing several of a kind (ejector pins and sleeves, a lifter, support pillars,
// return springs, die springs, a slider with its accessories, two waterlines in one plate, insert
// and common screws, the locating ring and the sprue bushing, interlocks, a library part),
// redefining some, rebuilding the mold base to another base, or to the same one with thicker A
// and B plates or higher space blocks, and back, regenerating, saving and reopening, as a
// designer works in loops; and between the add-in's commands the designer's own edits in the
// host's tree: a placed part suppressed and resumed, or deleted, one of the two waterlines of
// one UDF in one plate suppressed and resumed, or deleted, by its datum point (the other line
// and its nipple standing), the cavity insert suppressed under its sub-insert and the screws
// in it, and resumed, or, as the last edit, deleted, the waterlines' datum point moved and back, the project's prefix changed through the project dialog and the renaming
// build, and back. Each step is
// a piece of session script run in the command-line host; between steps the walk holds the
// session to what a designer expects of it:
// - a regeneration of a regenerated model moves nothing (no placement, dimension, feature or
//   solid's volume);
// - a saved project reopens as the session held it (a sample of the sessions saves and reopens
//   after every step);
// - a part suppressed and resumed, a point moved and back, a prefix changed and back leave the
//   project as it was; a part deleted takes its holes and cuts along (the checks find nothing of
//   it) and is gone, and a part others are screwed into takes them along, as the host takes the
//   parts constrained to one that goes (the checks find no screw left holding in nothing);
// - a rebuild to another base and back puts every placed part and every cut back where it was;
// - after every step the mold check of the top assembly, whose findings name its parts' clashes
//   too, finds nothing but the kinds DeclaredFindings names, each with why it stands (the
//   command's value that forces it, or the mend still to come): a new kind fails the walk (and a
//   difference of two states that DeclaredDifferences does not name).
// Every failure names the seed and the step; the session's script up to there reproduces it in
// tarnis-host. The suite runs a small fixed sample; scripts/run-workflow-walk.sh runs the whole
// walk in shards side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "apps/example_session.h"
#include "host/model/assembly.h"
#include "host/model/model.h"
#include "host/session/session.h"
#include "host/solids/solids.h"
#include "apps/placed_findings.h"
#include "runner.h"
#include "solid/shape.h"
#include "support/declared_findings.h"
#include "support/designer_pockets.h"
#include "support/temp_dir.h"

namespace workflow_walk_session_test {

using testing_support::DeclaredKind;

// The return-spring dialog's OK: the springs changed, the plates' bores and the springs' room
// as they were until the top assembly regenerates.
const char* const kBoresFollow =
    "the return-spring dialog regenerates only the models it changed; the plates' bores follow at the top's "
    "regeneration";
const char* const kBoreOlder = "a bore older than its spring (the return-spring dialog";
const char* const kReturnSpringsOK = "Return Springs (NewRTSpring), its OK";
const char* const kRegeneratesItsOwn =
    "regenerates the springs it wrote and core_else alone, not the top assembly whose plates hold their bores";
const std::string kLifterKeepsItsHeights =
    "a lifter keeps the heights its command wrote through a rebuild to another stack, until it is built again "
    "from its own window (the command's own values; check-mold names them): ";

const char* const kSupportPinRule =
    "a pin-point base's support pins take the length the plate dialogs work out by their rule once a plate's "
    "thickness is typed (173 on LKM's 250 x 250 against the size's 200, and 10 longer for an A plate 10 thicker): "
    "they stop short of the support plate's holes, and a rebuild back to the plates typed before keeps the rule's "
    "length";
const char* const kPlateDialogs = "MoldBase Define's plate dialogs (the A and B plates' thickness typed)";
const char* const kSupportPinLength =
    "the support pins' length by the dialogs' rule from the plates' thicknesses (173 on LKM's 250 x 250 where the "
    "size's pin is 200), kept through a rebuild back";

// The kinds the walk meets and knows (testing_support::DeclaredKind: each with why it stands,
// the command's value that forces it or the mend still to come). A line of the mold check is
// declared when it is of a kind.
const std::vector<DeclaredKind>& DeclaredFindings() {
  static const std::vector<DeclaredKind> declared = {
      // The return-spring dialog changes the springs and core_else; the plates' bores, cut for
      // the springs before, follow at the top's regeneration: the spring stands in steel, or
      // in a space block by the room judged for the spring before, until then.
      {{{"(return spring): ", kBoreOlder}}, kBoresFollow, kReturnSpringsOK, kRegeneratesItsOwn},
      {{{"clash: ", "_SPRING_RT"}, {"clash: ", "_SPRING_GP"}, {"(RP_SPRING_BORES", "hold no part"},
        {"(ROD_SPRING_BORE", "hold no part"}},
       kBoresFollow, kReturnSpringsOK, kRegeneratesItsOwn, "", "", kBoreOlder},
      // The walk's spring, DME LD 32 x 60, is the designer's value, which the add-in takes as
      // it stands: where the base leaves its bore no room, the mold leaves it out and the mold
      // check names it.
      {{{"(return spring): LD32x60 left out of T1_CORE_ELSE: "}},
       "the walk's return spring (DME LD 32 x 60) is the designer's value, which the add-in does not judge: where "
       "the base leaves its bore of 34 no room the mold leaves it out, and check-mold names why",
       kReturnSpringsOK, "the spring the designer chose, DME LD 32 x 60 (its bore 34), written as chosen"},
      // The sprue bushing command works its screws' length out itself, whatever lengths are
      // stocked: the check names one the screw catalogue lacks.
      {{{"_SCREW_SPRUE: a cap screw ", "a length the screw catalogue does not stock"}},
       "the sprue bushing command writes its screws' length itself (0.65 x M + H - 1), whatever lengths screws are "
       "stocked in: the screw keeps it and check-mold names it for the buyer",
       "Sprue Bushing (DFSprueBushing), its OK", "its screws' length, 0.65 x M + H - 1 of their size and the head"},
      // A type A lifter's T-block reaches up through the ejector retainer plate.
      {{{"_SCREW_EP (component ", "shares steel with T1_LIFTER_TB_"}},
       "a type A lifter's T-block stands up through the retainer plate where an ejector plate screw stands "
       "(the template's screw places do not move for a lifter placed later)",
       "", "", "the walk's designer placing the lifter clear of the ejector plates' screws"},
      // The smallest bases (LKM's 150 wide, HASCO's 150 x 250): the catalogue's space blocks
      // leave less room than the stroke the return springs' dialog writes (the template's
      // follows the space until then).
      {{{"_CORE_ELSE: the ejector space of ", " (EJ_STROKE)"}},
       "the space blocks of the catalogue's smallest bases leave the ejector plates less travel than the "
       "ejection stroke the return springs' dialog writes (20), which the stroke keeps through a rebuild",
       kReturnSpringsOK, "the ejection stroke of 20 the dialog writes"},
      // The walk's flat ejector pins stand at the core template's points (+-60, 0), where the
      // retainer plate's eyebolt holes reach on some bases: the check names the pins in the holes.
      {{{"(EYEBOLT_HOLES", "where T1_FLATEJP"}},
       "the walk's flat ejector pins at the core template's points (+-60, 0) stand in the ejector retainer "
       "plate's eyebolt holes where the base's holes reach that far in; check-mold names the pin in the hole",
       "", "", "the walk's designer keeping its ejectors' points clear of the retainer plate's eyebolt holes"},
      {{{"_ERP: its solid has a wall of no thickness"}},
       "the lifter's and the ejectors' cuts in the ejector retainer plate touch one another's rim", "", "",
       "the walk's designer keeping its ejectors' points clear of the lifter's cut"},
      // A type A lifter's cut in the ejector retainer plate passes the plate's tapped eyebolt
      // hole closer than an eyebolt hole's wall.
      {{{"_ERP: feature ", "(QUILT_CUT), less than an eyebolt hole's wall"}},
       "a type A lifter's cut in the ejector retainer plate passes the plate's eyebolt hole (tapped, drilled at its "
       "tap drill) closer than the wall an eyebolt hole asks", "", "",
       "the walk's designer placing the lifter clear of the retainer plate's eyebolt holes"},
      // A pin-point base's sprue bushing: a length the bushing command writes, counted from its
      // head (the templates' follows the stack to the runner until a command writes one).
      {{{"_SPRUE_BUSH at (", ", not at the runner, "}, {"_A_PLATE.PRT (", "_SPRUE_BUSH.PRT ("}},
       "a pin-point base's sprue bushing keeps the length the bushing command writes, whatever the depth of the "
       "runner under the top clamp plate and the runner stripper plate; as long as that, it reaches past the "
       "runner into the A plate",
       "Sprue Bushing (DFSprueBushing), its OK", "the bushing's length the dialog writes"},
      // A lifter keeps the heights its command wrote through a rebuild to another stack, until it
      // is built again from its own window.
      {{{"(lifter guide block): at ", ", not hanging from "},
        {"(lifter block screw): its head at ", ", not in "},
        {"(lifter body): upper end at ", ", not in "},
        {"(lifter body): its head at ", " the pocket floor at "},
        {"_LIMITED_PIN.PRT (", "_LIFTER_GB"},
        {"_BOTTOM_PLATE.PRT (", "_SCREW_TB01.PRT ("},
        {"_SCREW_GB", "holds in nothing"}},
       kLifterKeepsItsHeights +
           "its guide blocks no longer hang from the plate over the space blocks (and hang so low that they meet a "
           "stop pin of the ejector retainer plate, their screws' threads holding in nothing), its T-block screw no longer reaches from the ejector plate "
           "(and reaches into the bottom clamp plate), its body's head stands off the face it was placed on and "
           "off the pocket floor its command ended it at",
       "Lifter Define (type A)",
       "the heights of the lifter's body, T-block, guide blocks and screw that its command wrote, kept until it is "
       "built again from its own window"},
      // The core screws take the length the stack needs, rounded down to 5 above the stocked
      // series' longest (the walk's higher space blocks on the smaller bases).
      {{{"_SCREW_CR: a cap screw ", "a length the screw catalogue does not stock"}},
       "where the walk's higher space blocks ask more of a core screw than the longest its size is stocked in, the "
       "build takes the length the stack needs rounded down to 5 (M10x155 over the stocked 150): the buyer orders "
       "the next one",
       "MoldBase Define's build (the core screws' length)",
       "a length above the series' longest rounded down to a multiple of 5"},
      // A support pillar's screw keeps the standard length its command chose for the bottom
      // clamp plate the pillars were placed through.
      {{{"'s screw): reaches ", " into T1_SRB"}, {"clash: T1_SRB", " and T1_SCREW_M"}},
       "a support pillar's screw keeps the standard length its command chose for the bottom clamp plate it was "
       "placed through: a rebuild to a thinner plate leaves it reaching past the pillar's threaded hole (a thicker "
       "one, short of what its thread needs), which check-mold names for the designer to place the pillars again",
       "Support Pillar (NewPillar), its OK", "the cap screw of the standard length it chose for the bottom clamp plate"},
      // A pin-point base's support pins, once a plate's thickness is typed, take the length the
      // plate dialogs work out by their rule, not the size's standard length.
      {{{"(SP_HOLES_", "holds no part"}}, kSupportPinRule, kPlateDialogs, kSupportPinLength},
  };
  return declared;
}

// Differences between two states the walk meets and knows (a second regeneration, a reopened
// project, a rebuild and back), each with why, as above.
const std::vector<DeclaredKind>& DeclaredDifferences() {
  static const std::vector<DeclaredKind> declared = {
      // The support pins, and the support plate and the space blocks with the support pins'
      // holes as deep as the pins reach.
      {{{"volume T1_SUPPORT_PIN.PRT: "},
        {"place T1.ASM/T1_CAVITY.ASM/T1_CAVITY_COMP.ASM/T1_SP_COLLAR.PRT: "},
        {"volume T1_SUPPORT_PLATE.PRT: "},
        {"volume T1_SPACE_BLOCK_"}},
       kSupportPinRule, kPlateDialogs, kSupportPinLength},
  };
  return declared;
}

const DeclaredKind* DeclarationOf(const std::string& line, const std::vector<DeclaredKind>& declared,
                                  const std::vector<std::string>& others = {}) {
  return testing_support::DeclaredKindOf(declared, line, "", others);
}

const DeclaredKind* DeclarationOf(const std::string& line, const std::vector<std::string>& others = {}) {
  return DeclarationOf(line, DeclaredFindings(), others);
}

// A base the sessions start on: how the project is made and its mold base built, and the
// dialog steps of MoldBase Define that rebuild the project to it from another base.
struct Base {
  std::string name;
  std::string start;    // a session script from nothing to the project's top assembly open
  std::string rebuild;  // the definition dialog's steps to this base, without its OK
  int width = 0, length = 0;
  bool insert = false;   // the cavity insert of the screws example stands in the A plate's pocket
  bool pocket = false;   // the dialog's own cavity pocket, 160 x 200, which the insert fills
  // The definition dialog's steps, after `rebuild`, that change only the thicknesses of this
  // base: the A and B plates a step of the supplier's series thicker, the space blocks higher.
  std::string thicker{}, higher{};
  // A cushion plate on the A plate: a base the walk rebuilds to would keep it (the record
  // keeps the plate), so no session rebuilds to this base from another.
  bool cushion = false;
};

const char* const kNewProject = "start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\n";

// The pocket of a base typed in the definition dialog, the dialog's own 160 x 200 too: the
// record keeps the pocket typed for the base before.
std::string Pocket(const testing_support::DesignedBase& b) {
  const std::string typed = testing_support::PocketSteps(b);
  if (!typed.empty()) return typed;
  return "click 2034\nset 3120 80\nset 3121 80\nset 3122 100\nset 3123 100\nclick IDOK\n";
}

// The A and B plates' thicknesses typed in the plate list, the sample's 50 and 60 where the
// table keeps them: the record keeps the thicknesses typed for the base before (a HASCO base's
// 56 and 66 on the way back to an LKM base).
std::string Plates(const testing_support::DesignedBase& b) {
  return testing_support::PlateSteps(*b.plateA ? b.plateA : "50", *b.plateB ? b.plateB : "60");
}

// The definition dialog's steps to a base of designer_pockets.h's table, its type named (a
// change of gate type leaves the type list without a choice): unless it is given, CI on a large
// gate's base, DAI on a pin-point gate's.
std::string Rebuild(const std::string& supplier, const std::string& gate, const std::string& width,
                    const std::string& length, const std::string& type = "") {
  // The table's row of this type where it has one (a hot runner's), its row for the gate's bases.
  const testing_support::DesignedBase* designed = testing_support::DesignedBaseFor(supplier, gate, width, length, type);
  if (!designed) designed = testing_support::DesignedBaseFor(supplier, gate, width, length);
  EXPECT_NE(designed, nullptr) << supplier << " " << gate << " " << width << " x " << length;
  return "select 2013 " + (supplier.empty() ? std::string("LKM") : supplier) + "\nselect 2012 " +
         (gate.empty() ? std::string("大水口") : gate) + "\nselect 2017 " + (!type.empty() ? type : gate.empty() ? "CI型" : "DAI型") +
         "\nselect 2015 " + width + "\nselect 2016 " + length + "\n" +
         (designed ? Plates(*designed) + Pocket(*designed) : std::string()) +
         (designed && designed->boltAX ? testing_support::PullerBolts(designed->boltAX, designed->boltAY,
                                                                       designed->boltBX, designed->boltBY)
                                       : std::string());
}

// The plate list's steps that type one plate's thickness in its dialog.
std::string PlateThickness(const std::string& plate, const std::string& thickness) {
  return "click 2024\ndblclick 3100 " + plate + "\nset 2053 " + thickness + "\nclick IDOK\nclick IDOK\n";
}

// A cushion plate of 20 on the A plate, ticked in the A plate's dialog.
const char* const kCushionPlate = "click 2024\ndblclick 3100 A板\ncheck 2058 on\nset 2059 20\nclick IDOK\nclick IDOK\n";

std::vector<Base> Bases() {
  const std::string sample = std::string(kNewProject) + "moldbase-build 示例/LKM_CI2530.txt\nopen t1.asm\n";
  const auto designed = [&](const char* supplier, const char* gate, const char* width, const char* length,
                            const char* type = "") {
    return sample + "run MoldBaseDF\n" + Rebuild(supplier, gate, width, length, type) + "click IDOK\n";
  };
  std::vector<Base> bases = {
      {"LKM 大水口 AI 250 x 300", designed("", "", "250", "300", "AI型"), Rebuild("", "", "250", "300", "AI型"), 250,
       300, false, true},
      {"LKM 大水口 CI 250 x 300 (the sample)", sample, Rebuild("", "", "250", "300"), 250, 300, false, true},
      {"LKM 大水口 CI 250 x 300 with the cavity insert",
       std::string(kNewProject) +
           "open $install/examples/screws_and_cooling/cavity_insert.asm\nmoldbase-build 示例/LKM_CI2530.txt\n"
           "open t1.asm\n",
       Rebuild("", "", "250", "300"), 250, 300, true, true},
      {"LKM 大水口 CI 200 x 250", designed("", "", "200", "250"), Rebuild("", "", "200", "250"), 200, 250},
      {"LKM 大水口 CI 400 x 450", designed("", "", "400", "450"), Rebuild("", "", "400", "450"), 400, 450, false,
       true},
      {"HASCO 大水口 150 x 250", designed("HASCO", "", "150", "250"), Rebuild("HASCO", "", "150", "250"), 150, 250},
      {"LKM 细水口 DAI 300 x 300", designed("", "细水口", "300", "300"), Rebuild("", "细水口", "300", "300"), 300,
       300},
      {"LKM 细水口 DAI 250 x 250", designed("", "细水口", "250", "250"), Rebuild("", "细水口", "250", "250"), 250,
       250},
      {"LKM 热流道 HCI 250 x 300 (the hot-runner sample)",
       std::string(kNewProject) + "moldbase-build 示例/LKM_HCI2530.txt\nopen t1.asm\n", "", 250, 300},
      {"LKM 热流道 HCI 250 x 300 with a cushion plate",
       sample + "run MoldBaseDF\n" + Rebuild("", "热流道", "250", "300", "HCI型") + kCushionPlate + "click IDOK\n",
       Rebuild("", "热流道", "250", "300", "HCI型") + kCushionPlate, 250, 300},
      {"HASCO 细水口 DAI 250 x 300", designed("HASCO", "细水口", "250", "300"),
       Rebuild("HASCO", "细水口", "250", "300"), 250, 300},
  };
  for (Base& b : bases) {
    if (b.rebuild.empty()) continue;
    b.cushion = b.rebuild.find(kCushionPlate) != std::string::npos;
    // The sessions type LKM's A and B plates of 50 and 60 and HASCO's of 56 and 66.
    // HASCO makes its plates 150 wide no thicker than 66.
    const bool hasco = b.name.rfind("HASCO", 0) == 0;
    b.thicker = testing_support::PlateSteps(hasco ? "66" : "60", !hasco ? "70" : b.width > 150 ? "76" : "");
    b.higher = PlateThickness("方铁", hasco ? "76" : "120");
  }
  return bases;
}

// What a step does.
enum class Kind {
  Place,       // a command's script: places or redefines parts
  Regenerate,  // the top assembly regenerated, then again: the second moves nothing
  Rebuild,     // the mold base rebuilt to another base and back: every part back where it was
  Reopen,      // the project saved and opened in a new session: as the session held it
  // The designer's edits in the host's tree, the mold regenerated first:
  Suppress,    // a placed part suppressed (judged) and resumed: as it was
  Delete,      // a placed part deleted: gone, with what it cut (judged)
  Move,        // a datum point the designer placed moved (judged) and back: as it was
  Prefix,      // a new prefix through the project dialog and the renaming build (judged), and
               // back: as it was
};

struct Step {
  Kind kind = Kind::Place;
  std::string label;
  std::string script;       // Place: the script; Rebuild: the other base's dialog steps; an edit: its step
  std::string partner;      // Rebuild: the other base's name; an edit: the step that undoes it
  // Delete: the models that go (their display names, or a path's end under the model that holds
  // them: "T1_CAV_SCREW.ASM/T1_SCREW_", every screw of the cavity's screws): the item and what the
  // host takes along with it.
  std::vector<std::string> gone{};
  // Delete: a model of which one component goes and the others stand (the nipple of one of two
  // waterlines of one UDF in one plate), its display name; then `gone` is empty.
  std::string fewer{};
};

// What a session draws its placements from: what a designer types for each command, as the
// session tests and the examples type it. A recipe places its parts at fixed points of the
// templates, so that it fits only the bases where those points leave its parts room, and it
// takes rooms of the mold that no other recipe of the session may take (the core's points
// round the middle, the slider's side, the pillars' places, the A plate's side face).
enum Room : unsigned { kCoreMiddle = 1, kSliderSide = 2, kPillarPlaces = 4, kPlatesSide = 8 };

struct Recipe {
  const char* label;
  std::string script;
  unsigned rooms;
  bool (*fits)(const Base&);
  unsigned (*rooms_on)(const Base&) = nullptr;  // rooms it takes on some bases only
  // What the designer picks of it in the host's tree to suppress or delete: the model that holds
  // it and the item (a component by its model's name), or nothing.
  const char* model = nullptr;
  const char* item = nullptr;
  // A datum point the designer placed for it, to move and back: `move` steps there and back.
  const char* move = nullptr;
  const char* move_back = nullptr;
  // Where the item picked is one of several of its kind (the datum point of one of two
  // waterlines, the group placed on it and its nipple): the model one of whose components goes
  // with it while the others stand.
  const char* fewer = nullptr;
  // The item is a part others stand on and are screwed into (the cavity insert, under the
  // sub-insert and the screws), named here: suppressed and resumed between the recipes, since the
  // recipes after it stand on it too, and deleted only as the session's last edit, when nothing
  // more is placed on it.
  const char* deleted_last = nullptr;
  // What the host takes along with that part, as it takes the parts constrained to one that goes
  // (Step::gone's names): the parts that stand on it and the screws that hold it and them.
  std::vector<std::string> taken_along{};
};

bool Anywhere(const Base&) { return true; }
bool WithTheInsert(const Base& b) { return b.insert; }
// On the pin-point base 250 x 250 the ejector guide pins stand at the core's points round its
// middle, where the ejectors and the lifter stand.
bool EjectorGuidePinsAtTheCorePoints(const Base& b) {
  return b.name.find("细水口") != std::string::npos && b.width == 250 && b.length == 250;
}
// The core's points stand where they stand on every base: the flat pins' at x 60 need ejector
// plates wider than the bases 200 wide have.
bool RoomForTheEjectors(const Base& b) { return b.width >= 250 && !EjectorGuidePinsAtTheCorePoints(b); }
bool HascoPinPoint(const Base& b) { return b.name.rfind("HASCO 细水口", 0) == 0; }
// The slider of the defaults stands clear of the return pins and the guide pins on LKM's bases
// 250 x 300 and 400 x 450: on narrower or shorter ones its rails or its locking block reach them,
// as they reach the return pins of HASCO's pin-point base, which stand further in.
bool RoomForTheSlider(const Base& b) {
  return !b.insert && b.length >= 300 && (b.width == 250 || b.width >= 400) && !HascoPinPoint(b);
}
// The lifter insert's lifter stands in the space blocks of the bases 150 wide.
bool RoomForALifter(const Base& b) { return b.width > 150 && !EjectorGuidePinsAtTheCorePoints(b); }
// HASCO's pin-point base has its support pillars' points under the core's middle, where the
// ejectors' sleeves stand.
unsigned PillarRooms(const Base& b) { return HascoPinPoint(b) ? unsigned{kCoreMiddle} : 0u; }
// The interlocks stand at the places their dialog gives on LKM's bases 250 x 300 (HASCO's
// guide pins stand there).
bool RoomForTheInterlocks(const Base& b) { return b.width == 250 && b.length == 300 && !HascoPinPoint(b); }
// The die springs at the core's points 60 to the +y side of its middle need a pocket floor
// longer than the pin-point base 300 x 300's (128) and the hot-runner sample's (134): their
// holes would open into its side.
bool RoomForTheDieSprings(const Base& b) {
  return RoomForTheEjectors(b) && b.name.find("细水口 DAI 300 x 300") == std::string::npos &&
         b.name.find("the hot-runner sample") == std::string::npos;
}
// The library's guide set at y -120 stands inside the plates 300 long or longer.
bool RoomForTheGuideSet(const Base& b) { return b.length >= 300; }

// The ejectors of each kind at the core's points round its middle: round pins, sleeves, flat
// pins and stepped pins.
const char* const kEjectors =
    "open t1_core.asm\n"
    "run NewEjPin\npick point PNT1\npick cancel\nselect 2456 HASCO\ncheck 2460\nselect 2458 4\ncheck 3126 off\nclick 1\n"
    "click 2965\npick point PNT5\npick cancel\nselect 2456 LKM\ncheck 2461\nselect 2458 2.5x4\nclick 1\n"
    "click 2965\npick point PNT7\npick cancel\nselect 2456 HASCO\ncheck 2462\nselect 2458 6x1.5\nclick 1\n"
    "click 2965\npick point PNT9\npick cancel\ncheck 2463\nselect 2458 5x2.5\nclick 1\nclick 2\n";

// A type A lifter whose T-block and guide blocks (15 high) fit the ejector space of every base.
const char* const kLifterA =
    "open t1_core.asm\n"
    "run NewLifterA\ncheck 3008\ncheck 3009\nset 2846 8\nset 2847 95\nset 2852 15\nset 2859 15\nclick 1\n"
    "pick surface LIFTER_RIGHT_FACE\npick edge LIFTER_FRONT_EDGE\n";

const char* const kLifterB =
    "open t1_core.asm\n"
    "run NewLifterB\nset 2871 6\nselect 2407 10\ncheck 3008\ncheck 3200\nclick 1\n"
    "pick surface LIFTER_RIGHT_FACE\npick edge LIFTER_FRONT_EDGE\n";

const char* const kPillars = "open t1_core.asm\nrun NewPillar\nselect 2537 30\nclick 1\npick point SPP1 50\nclick 2\n";

// Two die springs (MISUMI SWM 16 x 30, 6 of preload) in the B plate's pocket floor at two of the
// core's points.
const char* const kDieSprings =
    "open t1_core.asm\n"
    "run NewSpring\nselect 2595 SWM\nselect 2597 16\nset 2582 6\nselect 2539 30\nselect 2583 30万次\n"
    "check 3043 on\nclick 1\npick surface POCKET_BOTTOM_SUR 46/64\npick point PNT1 -\n"
    "pick surface POCKET_BOTTOM_SUR 46/64\npick point PNT2 -\npick cancel\n";

const char* const kReturnSprings =
    "open t1_core.asm\nrun NewRTSpring\nselect 2572 DME\nselect 2574 LD\nselect 2458 32\nselect 2539 60\n"
    "set 2582 6\nset 2584 15\nselect 2580 20\ncheck 2591 on\ncheck 2592 on\nclick 1\n";

// The slider of the defaults with its accessories, placed in its own window; then the mold
// regenerated, as a designer does after working there, so that the seat takes them.
const std::string kSlider = std::string(testing_support::kSliderWithWearPlatesAndACenterRail) +
                            "run AddSAP\npick surface SLIDER_BACK_FACE at 80 0 -20\npick cancel\nclick 1\n"
                            "open t1.asm\nregenerate t1\n";

// The slider redefined in its own window without its right rail, the mold regenerated after.
const char* const kSliderWithoutItsRightRail =
    "open t1_slider_01.asm\nrun NewSlider\nselect 2686 NO\nclick 1\nopen t1.asm\nregenerate t1\n";

// Two waterlines drilled from the A plate's right side face into the steel over the insert, at
// datum points 60 to either side of its middle and 12 under its outer face, each with its
// nipple.
const char* const kTwoWaterlines =
    "open t1_cavity.asm\n"
    "datum-point t1_a_plate WA1 0 60 38 on SIDE_FACE_R\ndatum-point t1_a_plate WA2 0 -60 38 on SIDE_FACE_R\n"
    "run CoolingDF\nselect 2391 Z81\nselect 2512 G1.4\nselect 2513 9\ncheck 3138\nclick-cell 3016 #1 1\n"
    "set 1001 185\nclick 1\npick point WA1 41/50\npick surface SIDE_FACE_R 41/50\n"
    "click 1\npick point WA2 41/50\npick surface SIDE_FACE_R 41/50\nclick 2\n";

const char* const kInsertScrews =
    "open t1_cavity.asm\n"
    "run CavScrew\ncheck 3004 on\nclick 2546\npick surface INSERT_BOTTOM 100/100\nclick 1\npick point SP1 100/100\n"
    "click 2\n";

const char* const kCommonScrews =
    "open t1_cavity.asm\n"
    "run PtScrew\nselect 2547 10\nclick 2551\npick surface INSERT_BOTTOM 100/100\npick surface SUB_BOTTOM 100/101\n"
    "click 1\npick point SS2 100/101\nclick 2\n";

const char* const kRingAndBushing = "open t1.asm\nrun DFLocatingRing\nclick 1\nrun DFSprueBushing\nclick 1\n";

const char* const kInterlocks =
    "open t1.asm\n"
    "run TaperedLock\nselect 2966 顶锁\nselect 2411 LKM\nselect 2563 TPL38\nset 2976 80\nclick 2968\nclick 1\n"
    "click 2\n";

// A set of the user library (a guide set S20) on the A plate's parting face, at an axis made there
// 120 to the -y side of the middle.
const char* const kLibraryPart =
    "open t1.asm\ndatum-axis t1_a_plate GS_AXIS 0 -120 0 on TOP\n"
    "run UserLibComp\nselect 3064 Library/Sets\nmouse left 1749 254\nselect 3063 实例\nselect 3091 S20\n"
    "check 3009 on\nclick 1\npick surface TOP 46/41/50\npick axis GS_AXIS 46/41/50\n";

std::vector<Recipe> Recipes() {
  return {
      {"ejector pins and sleeves", kEjectors, kCoreMiddle | kSliderSide, RoomForTheEjectors, nullptr, "t1_core",
       "t1_ejp4_1"},
      {"a type A lifter", kLifterA, kCoreMiddle | kPillarPlaces, RoomForALifter, nullptr, "t1_lifter", "t1_lifter_01"},
      {"a type B lifter", kLifterB, kCoreMiddle | kPillarPlaces, RoomForALifter, nullptr, "t1_lifter", "t1_lifter_01"},
      {"support pillars", kPillars, kPillarPlaces, Anywhere, PillarRooms},
      {"return springs", kReturnSprings, 0, Anywhere},
      {"die springs", kDieSprings, kCoreMiddle | kSliderSide, RoomForTheDieSprings},
      {"a slider with its accessories", kSlider, kSliderSide, RoomForTheSlider, nullptr, "t1_slider", "t1_slider_01"},
      // The second line's datum point picked: its group (channel, seat and point) goes with it,
      // and its nipple; the first line's stands.
      {"two waterlines in the A plate", kTwoWaterlines, kPlatesSide, WithTheInsert, nullptr, "t1_a_plate", "WA2",
       "move t1_a_plate WA1 0 50 38 on SIDE_FACE_R\n", "move t1_a_plate WA1 0 60 38 on SIDE_FACE_R\n",
       "t1_nipple_z81_9_g14"},
      // The insert the screws hold, suppressed under its sub-insert and the screws in it: they go
      // with it, and the holes drilled for the screws in the A plate.
      // Deleted at the end, it takes them along too, the insert and the common screws with their
      // spring washers, and their holes, and the check finds nothing left standing in nothing.
      {"insert screws", kInsertScrews, 0, WithTheInsert, nullptr, "t1_cavity_insert", "t1_cv_insert", nullptr,
       nullptr, nullptr, "the cavity insert",
       {"T1_CV_SUB_INSERT.", "T1_CAV_SCREW.ASM/T1_SCREW_", "T1_CAV_SCREW.ASM/T1_SPRING_WASHER"}},
      {"common screws", kCommonScrews, 0, WithTheInsert},
      {"the locating ring and the sprue bushing", kRingAndBushing, 0, Anywhere},
      {"interlocks", kInterlocks, kPlatesSide, RoomForTheInterlocks, nullptr, "t1_mold_comp", "t1_tpl38"},
      {"a library part", kLibraryPart, 0, RoomForTheGuideSet, nullptr, "t1", "t1_guide_set_20"},
  };
}

// The project dialog's new prefix and the renaming build that takes it, from the current top
// assembly FROM to TO: every model is found under the old prefix and renamed.
std::string NewPrefix(const std::string& from, const std::string& to) {
  return "open " + from + ".asm\nrun EditProJect\nset 2001 " + to + "\nclick 1\nrun MoldBaseDF\nclick IDOK\n";
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The model's display name a tree step names by ("t1_lifter_01" in "t1_lifter": T1_LIFTER_01.ASM
// or .PRT, as the state names it), its extension left for the state's keys to match.
std::string DisplayStem(const std::string& item) { return Upper(item) + "."; }

// A session of the walk: its base and steps, all drawn from the seed; a sample of the sessions
// saves and reopens the project after every step.
struct Session {
  unsigned seed = 0;
  Base base;
  std::vector<Step> steps;
  bool reopen_each_step = false;
};

// One session in five saves and reopens after every step.
bool ReopensAfterEveryStep(unsigned seed) { return seed % 5 == 0; }

Session MakeSession(unsigned seed) {
  std::mt19937 random(seed);
  // The designer's edits are drawn from a stream of their own, so that the steps the seeds drew
  // before the edits came stay as they were.
  std::mt19937 editing(seed * 2654435761u + 17);
  const auto edit_draw = [&editing](size_t n) { return static_cast<size_t>(editing() % n); };
  // The edits of one of several items of a kind (one of two waterlines) came later still: a
  // stream of their own leaves the other edits as they were drawn.
  std::mt19937 picking(seed * 2246822519u + 29);
  const auto pick_draw = [&picking](size_t n) { return static_cast<size_t>(picking() % n); };
  const auto draw = [&random](size_t n) { return static_cast<size_t>(random() % n); };
  Session s;
  s.seed = seed;
  s.reopen_each_step = ReopensAfterEveryStep(seed);
  const std::vector<Base> bases = Bases();
  s.base = bases[draw(bases.size())];
  std::vector<Recipe> recipes;
  for (const Recipe& r : Recipes())
    if (r.fits(s.base)) recipes.push_back(r);
  std::shuffle(recipes.begin(), recipes.end(), random);
  unsigned taken = 0;  // the rooms the session's recipes took
  std::vector<const Recipe*> placed;
  // A rebuild goes to another base that has room for what the session placed: another size and
  // stack, supplier, type or gate type.
  const auto partner = [&]() -> const Base* {
    std::vector<const Base*> partners;
    for (const Base& b : bases) {
      if (b.rebuild.empty() || b.name == s.base.name || b.insert || b.cushion || (s.base.insert && !b.pocket))
        continue;
      bool fits = true;
      unsigned taken_there = 0;
      for (const Recipe* r : placed) {
        const unsigned rooms = r->rooms | (r->rooms_on ? r->rooms_on(b) : 0u);
        fits = fits && r->fits(b) && !(rooms & taken_there);
        taken_there |= rooms;
      }
      if (fits) partners.push_back(&b);
    }
    return partners.empty() ? nullptr : partners[draw(partners.size())];
  };
  const auto loop = [&]() {
    switch (draw(4)) {
      case 0:
        s.steps.push_back({Kind::Regenerate, "regenerate twice", "", ""});
        break;
      case 1:
        // Another base, or the same one with thicker A and B plates or higher space blocks.
        if (s.base.rebuild.empty()) {
          s.steps.push_back({Kind::Regenerate, "regenerate twice", "", ""});
        } else if (const size_t thickness = draw(3); thickness == 1) {
          s.steps.push_back({Kind::Rebuild, "rebuild with thicker A and B plates and back",
                             s.base.rebuild + s.base.thicker, "the A and B plates thicker"});
        } else if (thickness == 2) {
          s.steps.push_back({Kind::Rebuild, "rebuild with higher space blocks and back", s.base.rebuild + s.base.higher,
                             "the space blocks higher"});
        } else if (const Base* other = partner()) {
          s.steps.push_back({Kind::Rebuild, "rebuild to " + other->name + " and back", other->rebuild, other->name});
        } else {
          s.steps.push_back({Kind::Regenerate, "regenerate twice", "", ""});
        }
        break;
      case 2:
        s.steps.push_back({Kind::Reopen, "save and reopen", "", ""});
        break;
      default:
        break;
    }
  };
  for (const Recipe& r : recipes) {
    const unsigned rooms = r.rooms | (r.rooms_on ? r.rooms_on(s.base) : 0u);
    if (rooms & taken) continue;
    if (draw(4) == 0) continue;  // a session places most kinds, not all
    taken |= rooms;
    placed.push_back(&r);
    s.steps.push_back({Kind::Place, r.label, r.script, ""});
    if (r.script == kSlider && draw(2) == 0)
      s.steps.push_back({Kind::Place, "the slider redefined without its right rail", kSliderWithoutItsRightRail, ""});
    // The designer's own edits of what he placed, now and then.
    const auto edits = [&](size_t n) { return r.fewer || r.deleted_last ? pick_draw(n) : edit_draw(n); };
    if (r.item && edits(2) == 0) {
      const std::string item = std::string(r.model) + " " + r.item + "\n";
      if (r.deleted_last || edits(2) == 0)
        s.steps.push_back({Kind::Suppress, std::string("suppress and resume ") + r.label, "suppress " + item,
                           "resume " + item});
      else
        s.steps.push_back({Kind::Delete, std::string("delete ") + r.label, "delete " + item, "",
                           r.fewer ? std::vector<std::string>{} : std::vector<std::string>{DisplayStem(r.item)},
                           r.fewer ? DisplayStem(r.fewer) : ""});
    }
    if (r.move)
      s.steps.push_back({Kind::Move, std::string("move the point of ") + r.label + " and back", r.move, r.move_back});
    if (edit_draw(6) == 0)
      s.steps.push_back({Kind::Prefix, "a new prefix and back", NewPrefix("t1", "t2"), NewPrefix("t2", "t1")});
    loop();
  }
  // A part that others are screwed into, deleted as the last edit (now and then, by a stream of
  // its own): it goes with what the host takes along with it, and the project is regenerated,
  // saved and reopened without them.
  std::mt19937 ending(seed * 3266489917u + 41);
  for (const Recipe* r : placed)
    if (r->deleted_last && ending() % 2 == 0) {
      std::vector<std::string> gone = {DisplayStem(r->item)};
      gone.insert(gone.end(), r->taken_along.begin(), r->taken_along.end());
      s.steps.push_back({Kind::Delete, std::string("delete ") + r->deleted_last + ", last",
                         "delete " + std::string(r->model) + " " + r->item + "\n", "", gone});
    }
  // Every session ends as a designer closes a day's work: regenerated, saved and reopened.
  s.steps.push_back({Kind::Regenerate, "regenerate twice", "", ""});
  s.steps.push_back({Kind::Reopen, "save and reopen", "", ""});
  return s;
}

// What the session holds of the project, item by item: where the parts of each model stand in
// the top assembly's frame (under the models' path down to them), every dimension, the
// features of each name with their kind and status, and every part's solid volume. The items
// are named by the models' and features' names, not by ids: a rebuild that deletes a part and
// adds it again gives it an id of its own. Two states are compared key by key.
using State = std::map<std::string, std::string>;

std::string Number(double value, double step) {
  double rounded = std::round(value / step) * step;
  if (rounded == 0) rounded = 0;  // no "-0"
  char text[48];
  std::snprintf(text, sizeof text, "%.4f", rounded);
  return text;
}

using Items = std::map<std::string, std::vector<std::string>>;

void Describe(host::Model* model, const std::string& path, const host::Transform& placement, Items* items,
              std::set<host::Model*>* seen) {
  std::string at;
  for (const host::Vec3& v : {placement.origin, placement.x, placement.y, placement.z})
    for (double c : v) at += (at.empty() ? "(" : " ") + Number(c, 1e-3);
  (*items)["place " + path].push_back(at + ")");
  // A model's own items once, however many components show it.
  if (seen->insert(model).second) {
    const std::string name = model->DisplayName();
    // The dimensions of the features that stand: a suppressed feature's place or size moves
    // nothing.
    for (const host::Dimension& d : model->dimensions()) {
      const host::Feature* owner = model->FindFeature(d.feature_id);
      if (!owner || owner->status == host::FeatureStatus::Active)
        (*items)["dimension " + name + " " + d.symbol].push_back(Number(d.Signed(), 1e-4));
    }
    // The solid first: the host builds a part's solid when it is asked for, and its features'
    // statuses (a cut that failed, or builds again) with it.
    if (model->type() == host::ModelType::Part) {
      const host::PartSolid& solid = host::SolidOfPart(model);
      (*items)["volume " + name].push_back(solid.shape.IsNull() ? "none"
                                                                : Number(solid::Volume(solid.shape), 1e-2));
    }
    for (const auto& f : model->features())
      (*items)["feature " + name + " " + (f->name.empty() ? std::string("(no name)") : f->name)].push_back(
          std::string(host::FeatureTypeName(f->type)) + " " + host::FeatureStatusName(f->status));
  }
  for (const auto& f : model->features())
    if (f->component && f->component->model && f->status == host::FeatureStatus::Active)
      Describe(f->component->model, path + "/" + f->component->model->DisplayName(),
               f->component->placement.Then(placement), items, seen);
}

State StateOf(const std::string& top) {
  State state;
  host::Model* model = host::TheSession().FindModel(top, host::ModelType::Assembly);
  if (!model) {
    state["missing"] = top;
    return state;
  }
  Items items;
  std::set<host::Model*> seen;
  Describe(model, model->DisplayName(), host::Transform{}, &items, &seen);
  for (auto& [key, values] : items) {
    std::sort(values.begin(), values.end());
    std::string text;
    for (const std::string& v : values) text += (text.empty() ? "" : ", ") + v;
    state[key] = text;
  }
  return state;
}

// How many components of a model (its display name, as DisplayStem gives it) stand in a state.
size_t Placements(const State& state, const std::string& model) {
  size_t n = 0;
  if (model.empty()) return n;
  for (const auto& [key, value] : state)
    if (key.rfind("place ", 0) == 0 && key.find("/" + model) != std::string::npos)
      n += 1 + static_cast<size_t>(std::count(value.begin(), value.end(), ','));
  return n;
}

State WithoutDimensions(State state) {
  for (auto it = state.begin(); it != state.end();)
    it = it->first.rfind("dimension ", 0) == 0 ? state.erase(it) : std::next(it);
  return state;
}

// The items two states differ in, a line each.
std::vector<std::string> Differences(const State& before, const State& after) {
  std::vector<std::string> lines;
  const auto add = [&](const std::string& line) {
    lines.push_back(line.size() > 400 ? line.substr(0, 400) + " ..." : line);
  };
  for (const auto& [key, value] : before) {
    const auto it = after.find(key);
    if (it == after.end())
      add(key + ": " + value + " -> gone");
    else if (it->second != value)
      add(key + ": " + value + " -> " + it->second);
  }
  for (const auto& [key, value] : after)
    if (!before.count(key)) add(key + ": new, " + value);
  return lines;
}

// The findings of the mold check printed in `output` (the last), its parts' clashes among them.
std::vector<std::string> Findings(const std::string& printed) {
  const std::string output = "\n" + printed;  // the steps are found by the line before them
  std::vector<std::string> found;
  const std::vector<std::vector<std::string>> checks = testing_support::CheckMoldSteps(output);
  if (checks.empty()) found.push_back("no check-mold step ran");
  else
    for (const std::string& line : checks.back())
      if (line != "consistent") found.push_back(line);
  // A finding the check prints twice (a part judged against two plates of one name) once.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

// The walk of one session, in a working folder of its own; what it found, a line each, led by
// the seed and the step.
class Walker {
 public:
  explicit Walker(const Session& session) : session_(session) {}

  std::vector<std::string> Walk() {
    NewRunner();
    if (!Run(session_.base.start, "the start")) return failures_;
    Judge("the start");
    for (size_t i = 0; i < session_.steps.size() && failures_.empty(); ++i) {
      const Step& step = session_.steps[i];
      const std::string where = "step " + std::to_string(i + 1) + " (" + step.label + ")";
      switch (step.kind) {
        case Kind::Place:
          if (!Run(step.script, where)) return failures_;
          break;
        case Kind::Regenerate: {
          if (!Run("regenerate t1\n", where)) return failures_;
          const State first = StateOf("T1");
          if (!Run("regenerate t1\n", where)) return failures_;
          Differ(where + ": the second regeneration moved ", first, StateOf("T1"));
          break;
        }
        case Kind::Rebuild: {
          // First to the base the session stands on, through the dialog as the way back goes:
          // what a base built from a data file holds that the dialog would not is not judged.
          if (!Run("open t1.asm\nrun MoldBaseDF\n" + session_.base.rebuild + "click IDOK\n", where + ", the same base"))
            return failures_;
          Judge(where + ", rebuilt to the same base");
          const State before = StateOf("T1");
          if (!Run("open t1.asm\nrun MoldBaseDF\n" + step.script + "click IDOK\n", where + ", to the other base"))
            return failures_;
          Judge(where + ", on " + step.partner);
          if (!Run("open t1.asm\nrun MoldBaseDF\n" + session_.base.rebuild + "click IDOK\n", where + ", back"))
            return failures_;
          // Parts, features and solids: a value the record keeps from the other base (the puller
          // bolts' places, an ejector guide pin's size) stands in a dimension that moves nothing
          // here.
          Differ(where + ": back on the first base, ", WithoutDimensions(before), WithoutDimensions(StateOf("T1")));
          break;
        }
        case Kind::Reopen:
          if (!Reopen(where)) return failures_;
          break;
        case Kind::Suppress:
        case Kind::Move: {
          // Regenerated first, so that what the edit and its undoing change is all there is.
          if (!Run("open t1.asm\nregenerate t1\n", where)) return failures_;
          const State before = StateOf("T1");
          if (!Run("open t1.asm\n" + step.script, where)) return failures_;
          Judge(where + (step.kind == Kind::Suppress ? ", suppressed" : ", moved"));
          if (!Run("open t1.asm\n" + step.partner, where + (step.kind == Kind::Suppress ? ", resumed" : ", back")))
            return failures_;
          Differ(where + (step.kind == Kind::Suppress ? ": resumed, " : ": moved back, "), before, StateOf("T1"));
          break;
        }
        case Kind::Delete: {
          if (!Run("open t1.asm\nregenerate t1\n", where)) return failures_;
          const State before = StateOf("T1");
          const size_t standing = Placements(before, step.fewer);
          // An item of a state that is of the model GONE names (or under the path it ends).
          const auto of = [](const State& state, const std::string& gone) {
            for (const auto& [key, value] : state)
              if (key.find("/" + gone) != std::string::npos || key.find(" " + gone) != std::string::npos) return key;
            return std::string();
          };
          // What the step says goes stands before it, so that its going is seen.
          for (const std::string& gone : step.gone)
            if (of(before, gone).empty()) Fail(where + ": before the deletion, nothing of " + gone + " stands");
          if (!Run("open t1.asm\n" + step.script, where)) return failures_;
          const State after = StateOf("T1");
          for (const std::string& gone : step.gone)
            if (const std::string key = of(after, gone); !key.empty()) Fail(where + ": deleted, yet " + key + " stands");
          if (!step.fewer.empty() && (standing < 2 || Placements(after, step.fewer) != standing - 1))
            Fail(where + ": of the " + std::to_string(standing) + " components of " + step.fewer + ", " +
                 std::to_string(Placements(after, step.fewer)) + " stand after the deletion of one");
          break;
        }
        case Kind::Prefix: {
          // First a build of the same base through the dialog, as the renaming builds are.
          if (!Run("open t1.asm\nrun MoldBaseDF\n" + session_.base.rebuild + "click IDOK\n", where + ", the same base"))
            return failures_;
          Judge(where + ", rebuilt to the same base");
          const State before = StateOf("T1");
          if (!Run(step.script, where + ", to the new prefix")) return failures_;
          prefix_ = "t2";
          Judge(where + ", under the new prefix");
          if (!Run(step.partner, where + ", back to the first prefix")) return failures_;
          prefix_ = "t1";
          Differ(where + ": back under the first prefix, ", before, StateOf("T1"));
          break;
        }
      }
      Judge(where);
      if (session_.reopen_each_step && step.kind != Kind::Reopen && failures_.empty() &&
          !Reopen(where + ", saved and reopened after it"))
        return failures_;
    }
    return failures_;
  }

  // The session's script as run so far, for tarnis-host.
  const std::string& Script() const { return script_; }
  // Every finding the checks made that a declaration names, once each.
  const std::set<std::string>& Declared() const { return declared_; }

 private:
  void NewRunner() {
    runner_.reset();
    out_.str("");
    out_.clear();
    tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work_.path()};
    runner_ = std::make_unique<tarnis_host::SessionRunner>(options, out_);
  }

  bool Run(const std::string& script, const std::string& where) {
    script_ += "# " + where + "\n" + script;
    out_.str("");
    out_.clear();
    if (runner_->Run(script) == 0) return true;
    const std::string output = out_.str();
    const size_t error = output.rfind("script error:");
    Fail(where + ": " + (error == std::string::npos ? output.substr(output.size() > 2000 ? output.size() - 2000 : 0)
                                                     : output.substr(error, output.find('\n', error) - error)));
    return false;
  }

  // The project saved and opened in a new session: as the session held it.
  bool Reopen(const std::string& where) {
    if (!Run("save t1\nsave t1_moldbase\n", where)) return false;
    const State saved = StateOf("T1");
    NewRunner();
    if (!Run("start\nopen t1_moldbase.asm\nopen t1.asm\n", where + ", reopened")) return false;
    Differ(where + ": reopened, ", saved, StateOf("T1"));
    return true;
  }

  // The checks of the top assembly after a step: a finding no declaration names fails it. Under
  // another prefix the findings are read as under the first one, the declarations' names.
  void Judge(const std::string& where) {
    if (!Run("check-mold " + prefix_ + "\n", where + ", its check")) return;
    std::vector<std::string> found = Findings(out_.str());
    if (prefix_ != "t1")
      for (std::string& line : found)
        for (const std::string& from : {Upper(prefix_) + "_", Upper(prefix_) + "."})
          for (size_t at = line.find(from); at != std::string::npos; at = line.find(from, at + 1))
            line.replace(at, prefix_.size(), "T1");
    for (const std::string& line : found) {
      if (DeclarationOf(line, found))
        declared_.insert(line);
      else
        Fail(where + ": " + line);
    }
  }

  // The differences of two states that no declaration names fail the step.
  void Differ(const std::string& what, const State& before, const State& after) {
    std::vector<std::string> lines = Differences(before, after);
    // What moved a part or changed a solid first, the dimensions behind it.
    std::stable_partition(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.rfind("dimension ", 0) != 0; });
    size_t shown = 0, more = 0;
    for (const std::string& line : lines) {
      if (DeclarationOf(line, DeclaredDifferences())) {
        declared_.insert(line);
      } else if (shown++ < 12) {
        Fail(what + line);
      } else {
        ++more;
      }
    }
    if (more) Fail(what + "and " + std::to_string(more) + " more");
  }

  void Fail(const std::string& what) { failures_.push_back("seed " + std::to_string(session_.seed) + ", " + what); }

  const Session& session_;
  testing_support::TempDir work_;
  std::ostringstream out_;
  std::unique_ptr<tarnis_host::SessionRunner> runner_;
  std::string script_;
  std::vector<std::string> failures_;
  std::set<std::string> declared_;
  std::string prefix_ = "t1";  // the project's prefix now
};

// Walks the sessions of these seeds; the failures, each with its session's script written to
// TARNIS_WORKFLOW_WALK_SCRIPTS (a folder) when it is set.
std::vector<std::string> WalkSeeds(const std::vector<unsigned>& seeds, std::set<std::string>* declared) {
  std::vector<std::string> failures;
  const char* folder = std::getenv("TARNIS_WORKFLOW_WALK_SCRIPTS");
  // TARNIS_WORKFLOW_WALK_LIST=1: the sessions are listed, not walked.
  const char* list = std::getenv("TARNIS_WORKFLOW_WALK_LIST");
  for (unsigned seed : seeds) {
    const Session session = MakeSession(seed);
    if (list && std::string(list) == "1") {
      std::printf("seed %u, %s:", seed, session.base.name.c_str());
      for (const Step& step : session.steps) std::printf(" %s;", step.label.c_str());
      std::printf("\n");
      continue;
    }
    const auto start = std::chrono::steady_clock::now();
    Walker walker(session);
    const std::vector<std::string> found = walker.Walk();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::string steps;
    for (const Step& step : session.steps) steps += (steps.empty() ? "" : "; ") + step.label;
    std::printf("workflow walk: seed %u, %s, %zu steps, %.1f s, %zu failures\n  steps: %s\n", seed,
                session.base.name.c_str(), session.steps.size(), seconds, found.size(), steps.c_str());
    std::fflush(stdout);
    for (const std::string& line : found) std::printf("%s\n", line.c_str());
    // The declared findings this session met, so that a declaration can be traced to its seeds.
    for (const std::string& line : walker.Declared()) std::printf("  met: %s\n", line.c_str());
    failures.insert(failures.end(), found.begin(), found.end());
    declared->insert(walker.Declared().begin(), walker.Declared().end());
    if (folder && *folder) std::ofstream(std::string(folder) + "/seed" + std::to_string(seed) + ".tarnis") << walker.Script();
  }
  return failures;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The sessions are the same for a seed on every machine, and draw on every base and recipe.
// Each declaration says why it stands: the command's value that forces it, or the mend to come.
TEST(WorkflowWalk, EveryDeclarationSaysWhyItStands) {
  EXPECT_EQ(testing_support::UnstatedDeclarations(DeclaredFindings()), std::vector<std::string>{});
  EXPECT_EQ(testing_support::UnstatedDeclarations(DeclaredDifferences()), std::vector<std::string>{});
}

TEST(WorkflowWalk, ASeedMakesTheSameSessionAndTheSeedsReachEveryBaseAndRecipe) {
  std::set<std::string> bases, labels;
  for (unsigned seed = 1; seed <= 200; ++seed) {
    const Session a = MakeSession(seed), b = MakeSession(seed);
    ASSERT_EQ(a.base.name, b.base.name);
    ASSERT_EQ(a.steps.size(), b.steps.size());
    for (size_t i = 0; i < a.steps.size(); ++i) EXPECT_EQ(a.steps[i].label, b.steps[i].label) << seed;
    bases.insert(a.base.name);
    for (const Step& step : a.steps) labels.insert(step.label);
  }
  EXPECT_EQ(bases.size(), Bases().size());
  for (const Recipe& r : Recipes()) {
    EXPECT_TRUE(labels.count(r.label)) << r.label;
    if (r.item) {
      EXPECT_TRUE(labels.count(std::string("suppress and resume ") + r.label)) << r.label;
      EXPECT_NE(labels.count(std::string("delete ") + r.label), r.deleted_last ? 1u : 0u) << r.label;
      if (r.deleted_last) EXPECT_TRUE(labels.count(std::string("delete ") + r.deleted_last + ", last")) << r.label;
    }
  }
  for (const char* label : {"the slider redefined without its right rail", "rebuild with thicker A and B plates and back",
                            "rebuild with higher space blocks and back",
                            "rebuild to LKM 大水口 CI 250 x 300 (the sample) and back", "a new prefix and back",
                            "move the point of two waterlines in the A plate and back"})
    EXPECT_TRUE(labels.count(label)) << label;
}

// The walk's sample, two sessions: on the hot runner with a cushion plate a type A lifter,
// suppressed and resumed, a library part, suppressed and resumed, the slider and its accessories
// and the slider redefined without its right rail, a new prefix and back; on the cavity insert's
// base, saving and reopening after every step, two waterlines in the A plate, the second one
// suppressed and resumed by its datum point, their datum point moved and back, support pillars, a rebuild to thicker A and B plates and back, common
// screws, a new prefix and back, a library part, deleted, and die springs; each with
// regenerations, and reopened.
TEST(WorkflowWalk, ASampleOfDesignerSessionsKeepsTheModelsAsTheDesignerLeftThem) {
  std::set<std::string> declared;
  const std::vector<std::string> failures = WalkSeeds({21, 700}, &declared);
  EXPECT_EQ(Joined(failures), "");
}

// The seeds of TARNIS_WORKFLOW_WALK_SEEDS, ranges and single seeds apart by commas ("1-200",
// "15,27,40-44"), or 1 to 80; with TARNIS_WORKFLOW_WALK_SHARD=I/N, those whose place is I
// modulo N.
std::vector<unsigned> WholeWalkSeeds() {
  std::vector<unsigned> all;
  const char* text = std::getenv("TARNIS_WORKFLOW_WALK_SEEDS");
  std::stringstream list(text && *text ? text : "1-80");
  for (std::string range; std::getline(list, range, ',');) {
    unsigned first = 0, last = 0;
    const int read = std::sscanf(range.c_str(), "%u-%u", &first, &last);
    if (read < 1) continue;
    for (unsigned seed = first; seed <= (read == 2 ? last : first); ++seed) all.push_back(seed);
  }
  unsigned index = 0, count = 1;
  if (const char* shard = std::getenv("TARNIS_WORKFLOW_WALK_SHARD"))
    if (std::sscanf(shard, "%u/%u", &index, &count) != 2 || count == 0 || index >= count) index = 0, count = 1;
  std::vector<unsigned> seeds;
  for (size_t i = index; i < all.size(); i += count) seeds.push_back(all[i]);
  return seeds;
}

// The whole walk (scripts/run-workflow-walk.sh); the findings the declarations took are listed
// too, by kind, so that a declaration whose cause is mended can be seen to find nothing.
TEST(WorkflowWalk, DISABLED_EverySessionOfTheWalk) {
  std::set<std::string> declared;
  const std::vector<std::string> failures = WalkSeeds(WholeWalkSeeds(), &declared);
  std::map<std::string, size_t> kinds;
  for (const std::string& line : declared) {
    const DeclaredKind* d = DeclarationOf(line);
    if (!d) d = DeclarationOf(line, DeclaredDifferences());
    if (d) ++kinds[d->why];
  }
  for (const auto& [why, count] : kinds) std::printf("declared: %zu x %s\n", count, why.c_str());
  EXPECT_EQ(Joined(failures), "");
}

}  // namespace workflow_walk_session_test
