// The host's queries of a cut's round tools, a round part's sections and a part's soundness
// (toolkit/feature.h).
#include <cmath>
#include <string>
#include <vector>

#include "host/solids/part_soundness.h"
#include "host/solids/solid_search.h"
#include "host/solids/solids.h"
#include "host/regeneration/udf.h"
#include "toolkit/core.h"
#include "toolkit/feature.h"
#include "toolkit/handles.h"

using toolkit::FeatureOf;
using toolkit::ModelOf;

namespace {

// A point or a direction of the part's frame carried through a placement laid out as the
// toolkit lays it out (rows 0 to 2 the axes, row 3 the origin).
void Carry(const ProMatrix m, const solid::Vec3& v, bool point, double out[3]) {
  // The vector is a row multiplied from the left, and only a point takes the origin. With axis
  // rows (0,1,0), (-1,0,0), (0,0,1) and origin (10,0,0), the point (2,3,0) becomes (7,2,0), while
  // the direction (2,3,0) becomes (-3,2,0).
  for (int j = 0; j < 3; ++j) out[j] = v[0] * m[0][j] + v[1] * m[1][j] + v[2] * m[2][j] + (point ? m[3][j] : 0.0);
}

}  // namespace

// Gives one entry for each round tool of the cut that has spans, with its axis carried through the
// transform. *axes is written only on success.
ProError ProFeatureCutAxesGet(ProFeature* feature, ProMatrix transform, ProCutAxis** axes) {
  const host::Feature* f = FeatureOf(feature);
  if (!f || !transform || !axes || !toolkit::FiniteMatrix(transform)) return PRO_TK_BAD_INPUTS;
  std::vector<solid::RoundTool> tools;
  if (!host::RoundToolsOfCut(ModelOf(feature->owner), feature->id, &tools)) return PRO_TK_E_NOT_FOUND;
  ProCutAxis* found = nullptr;
  if (ProArrayAlloc(0, sizeof(ProCutAxis), 1, reinterpret_cast<ProArray*>(&found)) != PRO_TK_NO_ERROR)
    return PRO_TK_OUT_OF_MEMORY;
  for (const solid::RoundTool& tool : tools) {
    // The code below reads the first span, which an empty list does not have.
    if (tool.spans.empty()) continue;
    ProCutAxis axis{};
    Carry(transform, tool.point, true, axis.point);
    Carry(transform, tool.direction, false, axis.direction);
    // The first span seeds the extremes and the loop widens them. Spans 0 to 10 of radius 4 and 10
    // to 25 of radius 6 give from 0, to 25, least diameter 8 and largest 12. A gap between spans
    // does not show in the result. Start and end are copied as they are; only the point and the
    // direction go through the transform.
    axis.from = tool.spans.front().start;
    axis.to = tool.spans.front().end;
    axis.least_diameter = axis.largest_diameter = 2 * tool.spans.front().radius;
    for (const solid::RoundSpan& span : tool.spans) {
      axis.from = std::min(axis.from, span.start);
      axis.to = std::max(axis.to, span.end);
      axis.least_diameter = std::min(axis.least_diameter, 2 * span.radius);
      axis.largest_diameter = std::max(axis.largest_diameter, 2 * span.radius);
    }
    ProArrayObjectAdd(reinterpret_cast<ProArray*>(&found), PRO_VALUE_UNUSED, 1, &axis);
  }
  *axes = found;
  return PRO_TK_NO_ERROR;
}

// Having nothing to report is a success here, with an empty array.
ProError ProSolidCutsBehindGet(ProSolid solid, ProCutBehind** cuts) {
  host::Model* model = ModelOf(solid);
  if (!model || !cuts) return PRO_TK_BAD_INPUTS;
  ProCutBehind* found = nullptr;
  if (ProArrayAlloc(0, sizeof(ProCutBehind), 1, reinterpret_cast<ProArray*>(&found)) != PRO_TK_NO_ERROR)
    return PRO_TK_OUT_OF_MEMORY;
  for (const host::CutBehind& cut : host::CutsBehindBelow(model)) {
    ProCutBehind behind{};
    behind.part = toolkit::HandleOf(cut.part);
    behind.feature_id = cut.feature_id;
    // A text too long for its field is cut short, at a whole character.
    const auto copy = [](std::string text, wchar_t* target, size_t size) {
      while (!toolkit::CopyWide(text, target, size) && !text.empty()) text.pop_back();
    };
    // The helper takes its text by value and drops characters from the end until CopyWide accepts
    // it, so the texts in cut stay whole.
    copy(cut.group, behind.group, PRO_NAME_SIZE);
    copy(cut.tool, behind.tool, PRO_LINE_SIZE);
    ProArrayObjectAdd(reinterpret_cast<ProArray*>(&found), PRO_VALUE_UNUSED, 1, &behind);
  }
  *cuts = found;
  return PRO_TK_NO_ERROR;
}

ProError ProSolidCutOpeningsGet(ProSolid part, ProMatrix transform, ProCutOpening** openings) {
  host::Model* model = ModelOf(part);
  if (!model || model->type() != host::ModelType::Part || !transform || !openings || !toolkit::FiniteMatrix(transform))
    return PRO_TK_BAD_INPUTS;
  std::vector<host::CutOpening> found;
  if (!host::CutsOpeningIntoBoxes(model, &found)) return PRO_TK_E_NOT_FOUND;
  ProCutOpening* out = nullptr;
  if (ProArrayAlloc(0, sizeof(ProCutOpening), 1, reinterpret_cast<ProArray*>(&out)) != PRO_TK_NO_ERROR)
    return PRO_TK_OUT_OF_MEMORY;
  for (const host::CutOpening& o : found) {
    ProCutOpening opening{};
    opening.round_feature = o.round_feature;
    opening.box_feature = o.box_feature;
    // Only the first span is read, so each opening must come with at least one.
    const solid::RoundSpan& span = o.span.spans.front();
    Carry(transform, o.span.point, true, opening.point);
    Carry(transform, o.span.direction, false, opening.direction);
    opening.from = span.start;
    opening.to = span.end;
    opening.diameter = 2 * span.radius;
    // The bits of corner choose min or max on x, y and z: corner 5 (binary 101) is max x, min y,
    // max z. All eight are carried because a turn can swap which corner is lowest. A quarter turn
    // taking x to y and y to -x sends a box from (0,0,0) to (2,1,1) onto x from -1 to 0 and y from
    // 0 to 2. Under a slanted turn the result is the upright box around the turned one.
    for (int corner = 0; corner < 8; ++corner) {
      const solid::Vec3 p = {(corner & 1) ? o.box.max[0] : o.box.min[0], (corner & 2) ? o.box.max[1] : o.box.min[1],
                             (corner & 4) ? o.box.max[2] : o.box.min[2]};
      double at[3];
      Carry(transform, p, true, at);
      for (int j = 0; j < 3; ++j) {
        // Corner 0 seeds both limits; without that, the zeros from initialisation would count as a
        // corner.
        if (corner == 0 || at[j] < opening.box[0][j]) opening.box[0][j] = at[j];
        if (corner == 0 || at[j] > opening.box[1][j]) opening.box[1][j] = at[j];
      }
    }
    for (int end = 0; end < 2; ++end) {
      solid::Vec3 p = o.span.point;
      // Here from and to are coordinates on the part's own axis, so they replace one before the
      // point is carried. A point (5,5,0) with axis 2, from 3 and to 8 gives the ends (5,5,3) and
      // (5,5,8) in the part's frame.
      p[o.axis] = end == 0 ? o.from : o.to;
      Carry(transform, p, true, opening.open[end]);
    }
    ProArrayObjectAdd(reinterpret_cast<ProArray*>(&out), PRO_VALUE_UNUSED, 1, &opening);
  }
  *openings = out;
  return PRO_TK_NO_ERROR;
}

ProError ProSolidSoundnessGet(ProSolid part, ProBoolean* valid, int* thin_edges, ProPoint3d where) {
  host::Model* model = ModelOf(part);
  if (!model || model->type() != host::ModelType::Part || !valid || !thin_edges || !where) return PRO_TK_BAD_INPUTS;
  solid::Soundness sound;
  // When no soundness can be told for the part, the three results are left as the caller had them.
  if (!host::SoundnessOfPart(model, &sound)) return PRO_TK_E_NOT_FOUND;
  *valid = sound.valid ? PRO_B_TRUE : PRO_B_FALSE;
  *thin_edges = sound.knife_edges;
  for (int i = 0; i < 3; ++i) where[i] = sound.where[i];
  return PRO_TK_NO_ERROR;
}

// Besides the sections, point and direction are results too: they are array parameters, so writing
// to them reaches the caller's arrays. No transform is taken, and the values are handed out as
// RoundBodiesOf gives them.
ProError ProSolidRoundSectionsGet(ProSolid part, ProPoint3d point, ProVector direction, ProRoundSection** sections) {
  host::Model* model = ModelOf(part);
  if (!model || model->type() != host::ModelType::Part || !point || !direction || !sections) return PRO_TK_BAD_INPUTS;
  host::Vec3 at, along;
  std::vector<host::RoundSection> found;
  bool whole = false;
  if (!host::RoundBodiesOf(model, &at, &along, &found, &whole)) return PRO_TK_E_NOT_FOUND;
  ProRoundSection* out = nullptr;
  if (ProArrayAlloc(0, sizeof(ProRoundSection), 1, reinterpret_cast<ProArray*>(&out)) != PRO_TK_NO_ERROR)
    return PRO_TK_OUT_OF_MEMORY;
  for (const host::RoundSection& s : found) {
    // Sections carry a diameter, so a radius of 3.5 is handed out as 7.
    ProRoundSection section{s.start, s.end, 2 * s.radius};
    ProArrayObjectAdd(reinterpret_cast<ProArray*>(&out), PRO_VALUE_UNUSED, 1, &section);
  }
  // Filled only after the array exists, so a refusal or a failed allocation leaves the caller's
  // point and direction untouched.
  for (int i = 0; i < 3; ++i) {
    point[i] = at[i];
    direction[i] = along[i];
  }
  *sections = out;
  return PRO_TK_NO_ERROR;
}
