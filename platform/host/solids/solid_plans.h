// Within the host: what a part's solid is worked out from (its plan) and what is kept of it
// between two of its changes, shared by the build of the solids (solids.cpp) and the search
// of the solids near a box (solid_search.cpp).
#pragma once

#include <nlohmann/json.hpp>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/model/model.h"
#include "host/relations/relations.h"
#include "host/solids/part_solid.h"
#include "solid/part.h"

namespace host {

// The most base solids a quilt cut takes together (a slider with its members).
inline constexpr size_t kMostBodies = 64;

struct PlanMemo;
struct RoundSection;  // host/solids/solids.h
struct SpaceRounds;   // host/solids/solid_search.h

// What a part's solid was built from (its key) and what came of it; and what the search of
// the solids near a box keeps of the part between two of its changes: the solid before its
// last cuts (its features up to the last that is no cut, "settled"), each of those cuts' tools
// by what the cut is made of, and the pieces asked for since the part last changed.
struct SolidCache {
  std::string key;
  PartSolid solid;
  solid::Box box;  // the tight box of `solid`, once asked
  bool boxed = false;

  std::string settled_key;
  bool settled_built = false;
  // A settled solid that is one block or one round body is known by its box (exactly the
  // body's) until its shape is asked for: `settled` stays null while this is true.
  bool settled_pending = false;
  solid::Shape settled;
  solid::Box settled_box;  // tight
  std::map<std::string, solid::CutTool> tools;
  // Which of the solids above are boxes (-1 not yet asked, 0 no, 1 yes), and each tool's
  // shapes' tight boxes once asked (by the tool's key, as `tools`).
  signed char whole_is_box = -1, settled_is_box = -1;
  std::map<std::string, std::vector<std::pair<signed char, solid::Box>>> tool_boxes;
  // Each tool's shapes as round tools (solid::RoundCutTools), once asked; none when they are not.
  std::map<std::string, std::vector<solid::RoundTool>> tool_rounds;
  std::string pieces_key;
  std::map<std::vector<double>, solid::Shape> pieces;
  // Each feature's solid description as read, by feature id, kept while its text stays (by the
  // text's stamp: one stamp stands for one text). Shared with the copies of a template read
  // once: a copy reads its template's until it writes its own text.
  std::map<int, std::pair<unsigned long long, std::shared_ptr<const nlohmann::json>>> parsed;
  // Each feature worked out into the modeller's (or why not), by feature id, and what it adds to
  // the plan's key; kept while its text and label stay, and, unless it reads nothing of the
  // model (`fixed`: all numbers, as the cuts a placement writes), while what expressions read
  // stays (`worked_reads`): a part that gains one more of hundreds of cuts works out only that.
  struct Worked {
    unsigned long long text = 0;  // the description's stamp
    std::string name, key, why;
    bool fixed = false, workable = true, skipped = false;
    solid::Feature feature;
    std::vector<solid::Feature> tapped;  // a quilt cut's screws' tapped holes (FeatureOf)
  };
  std::map<int, Worked> worked;
  std::string worked_reads;
  // What the part is made of, worked out from its features, dimensions and parameters, kept
  // while they stay the same (`plan_inputs` and `worked_reads`: all that working it out reads).
  std::string plan_inputs, plan_held;
  std::shared_ptr<const PlanMemo> plan_memo;
  // The part's revision when those were last found the same: while it stays, nothing was
  // written that the plan reads, and the plan answers without comparing them.
  unsigned long long plan_revision = 0;
  // Where the features' part of `worked_reads` ends (what follows reads the part itself): the
  // features that only appends followed since are skipped up to here, uncompared.
  size_t reads_features_end = 0;
  // Measures of the part's solid (KeepMeasure), forgotten with the plan they were made on.
  std::map<std::vector<double>, double> measures;
  // The steel its cuts leave (CutClearances), by the cut's id and the reach asked, whether the
  // cut removed anything with what came within reach; kept for the part's revision they were
  // measured at (which cuts go together in a group is no part of the plan).
  unsigned long long clearances_revision = 0;
  std::map<std::pair<int, double>, std::pair<bool, std::vector<std::pair<int, double>>>> clearances;
  // The spaces its quilts describe (QuiltSpaceSolid), by the quilt's id, worked out again only
  // when what the part is made of changed (`memo`, the plan they were worked out beside: it
  // changes with every feature, dimension and parameter a space could read).
  struct Space {
    std::shared_ptr<const PlanMemo> memo;
    bool described = false;
    solid::Shape shape;
    Box box;
    std::shared_ptr<const SpaceRounds> rounds;
  };
  std::map<int, Space> spaces;
};

// The modeller's features of the part, with the text of what they were built from; the
// features whose description cannot be worked out are listed apart with why.
struct Plan {
  std::vector<solid::Feature> features;
  std::vector<const Feature*> owners;                      // the host feature of each
  std::vector<std::string> feature_keys;             // what each was made from
  std::vector<std::pair<const Feature*, std::string>> unworkable;
  std::string key;
};

// What the search near a box reads of a part. A part whose features end in cuts is read as
// the solid its features make up to the last that is no cut (settled: built once while those
// features stay the same) less the tools of the cuts after it that come near the box: the
// modeller makes those last cuts in one operation, so that the part's solid is exactly the
// settled solid less all their tools. A part that ends in no cut is read whole.
struct SearchPlan {
  Plan plan;
  size_t tail = 0;  // the first of the last cuts
  std::string settled_key;
  bool Local() const { return tail > 0 && tail < plan.features.size(); }
  // Worked out from the plan when a search first asks (on the thread that keeps the plan):
  // each cut's reach (solid::CutToolReach; false when none).
  mutable std::vector<std::pair<bool, solid::Box>> reach;
  // Whether the last cuts in the block were judged clean from their tools alone (CleanCuts),
  // once asked of a part this plan is kept for: -1 not yet. What is judged (the settled block,
  // the tools) is worked out from the plan alone, so a check that asks it at each of a plate's
  // thousand cuts reads it here instead of comparing the plan's key, which grows with the cuts.
  mutable signed char judged_clean = -1;
};

struct PlanMemo {
  SearchPlan search;
  // The outline of the plan's base solids (SolidOutline), once asked: -1 not yet, 0 none, 1 `outline`.
  mutable signed char outlined = -1;
  mutable Box outline;
};

// Works a description out in a model: each number it is made of noted in `key`.
class Evaluation {
 public:
  Evaluation(ExpressionContext* context, std::string* key) : context_(context), key_(key) {}

  bool Quantity(const nlohmann::json& j, double* out) {
    if (j.is_number()) {
      *out = j.get<double>();
    } else if (j.is_boolean()) {
      *out = j.get<bool>() ? 1 : 0;
    } else {
      reads_model_ = true;
      if (!context_->Evaluate(j.get<std::string>(), out, &why_)) return false;
    }
    Note(*out);
    return true;
  }
  // Whether what was worked out read the model (its dimensions and parameters, its outline).
  void ReadsModel() { reads_model_ = true; }
  bool reads_model() const { return reads_model_; }
  // A number the solid is built from, noted in the key that tells whether it changed: a mark
  // and its 8 bytes as they are (the key is only compared, never read back; a part with
  // hundreds of cuts notes thousands of numbers, and writing each as text cost more than
  // all the rest of working the part out).
  void Note(double value) {
    char bytes[1 + sizeof value];
    bytes[0] = ',';
    std::memcpy(bytes + 1, &value, sizeof value);
    key_->append(bytes, sizeof bytes);
  }
  // A value of an object looked up once (a reopened mold's plates hold hundreds of cuts).
  bool Quantity(const nlohmann::json& object, const char* name, double fallback, double* out) {
    const auto found = object.find(name);
    if (found == object.end()) {
      *out = fallback;
      return true;
    }
    return Quantity(*found, out);
  }
  bool Vector(const nlohmann::json& j, solid::Vec3* out) {
    for (size_t i = 0; i < 3; ++i)
      if (!Quantity(j[i], &(*out)[i])) return false;
    return true;
  }
  bool Vector(const nlohmann::json& object, const char* name, const solid::Vec3& fallback, solid::Vec3* out) {
    const auto found = object.find(name);
    if (found == object.end()) {
      *out = fallback;
      return true;
    }
    return Vector(*found, out);
  }
  bool Switch(const nlohmann::json& object, const char* name, bool fallback, bool* out) {
    double v = fallback ? 1 : 0;
    const auto found = object.find(name);
    if (found != object.end() && !Quantity(*found, &v)) return false;
    *out = v != 0;
    return true;
  }
  const std::string& why() const { return why_; }

 private:
  ExpressionContext* context_;
  std::string* key_;
  std::string why_;
  bool reads_model_ = false;
};

// The part's cache, made empty when it has none yet.
SolidCache& CacheOf(Model* part);

// A feature's solid description, read once while its text stays the same.
const nlohmann::json& Described(Model* part, const Feature& f);

// One description worked out into a feature of the modeller; false with the reason. A
// description whose "when" works out to 0 gives no feature (*skipped).
// With `tapped`, a quilt cut of a screw's outline (a stepped body with its thread) gives the
// screw's tapped hole there too (ThreadedBodiesAsHoles), after the cut.
bool FeatureOf(Evaluation& e, const Model& model, const nlohmann::json& d, solid::Feature* f, bool* skipped,
               std::vector<solid::Feature>* tapped = nullptr);

// The screws among a quilt cut's bodies (stepped cylinders carrying their thread, solid/part.h)
// as the tapped holes they stand in, in the part's frame: each screw's thread from its tip to
// where its shank enters the cut's other bodies (the part it holds, the pocket that part stands
// in), one blind tapped hole to the tip, drilled two pitches past it. The cut keeps the rest of
// each screw's outline (marked screw_rest); a screw whose thread stands in
// no part of `part_box`, or whose tip stands out of it (it passes through the part: a clearance
// hole), stays as it is.
std::vector<solid::Hole> ThreadedBodiesAsHoles(solid::QuiltCut* cut, const solid::Box& part_box);

// Whether the stepped body `i` of a quilt cut's bodies lies wholly in its other bodies (sampled
// along its axis and round its rims): it cuts no hole of its own (a screw's head and shank in
// the part the screw holds down). False for any other kind of body.
bool WithinOtherBodies(const solid::Bodies& bodies, size_t i);

// Whether a feature of the modeller cuts the solid (a hole, pocket, slot, clamp edge or quilt cut).
bool IsCutFeature(const solid::Feature& f);

// What a part is made of: kept while the part's revision stays; compared in full when it
// changed, and worked out again only when something it is worked out from changed, and then
// each feature again only when it or what its description reads changed.
std::shared_ptr<const PlanMemo> MemoOf(Model* part);

// The plan of a part (held by `holder`): worked out once while a search scope lives.
const SearchPlan& SearchPlanFor(Model* part, std::shared_ptr<const PlanMemo>* holder);

// Whether the part's solid was built from this plan.
bool Current(const Model* part, const Plan& plan);

// `count` features read as round bodies (RoundBodyAsTool). False when one is not.
bool RoundBodiesOfFeatures(const solid::Feature* features, size_t count, bool extrusions,
                           std::vector<solid::RoundTool>* bodies);

// The sections of round bodies on one axis (each touching or reaching into those before it
// along the axis, so that they join into one): a point of the axis (the first body's), its unit
// direction (the first body's), and along it the union's sections. False for bodies on other
// axes or apart.
bool SectionsOfRoundBodies(const std::vector<solid::RoundTool>& bodies, Vec3* point, Vec3* direction,
                           std::vector<RoundSection>* sections);

// The settled solid of a part searched locally, worked out when it is not current; its shape
// is built too unless only its box is asked for (`shape` false).
const SolidCache& SettledOf(Model* part, const SearchPlan& search, bool shape = true);

// Whether the part has a settled solid (built, or known as its body).
bool HasSettled(const SolidCache& cache);

}  // namespace host
