/*
 * Walks the component tree once, summing volume, weight and first moment in the root model's
 * frame, then derives the properties from those sums. A given mass replaces the summed one but
 * leaves volume and centre as measured.
 */
#include "host/solids/mass.h"

#include <functional>

#include "host/model/geometry.h"
#include "host/solids/solid_search.h"
#include "host/solids/solids.h"
#include "solid/shape.h"

namespace host {

bool MassOf(Model* model, MassProperties* out) {
  if (!model || (model->type() != ModelType::Part && model->type() != ModelType::Assembly)) return false;
  const MassData& mass = model->mass();
  double volume = 0, weight = 0;
  Vec3 moment{0, 0, 0};
  std::function<void(Model*, const Transform&, int)> add = [&](Model* m, const Transform& at, int depth) {
    // Bounds the recursion, so an assembly that contains itself still ends.
    if (depth > 64) return;
    if (m->type() == ModelType::Part) {
      const PartSolid& s = SolidOfPart(m);
      if (s.shape.IsNull()) return;
      const double v = solid::Volume(s.shape);
      // The centroid must be placed before weighting, since the moments add up only in one shared
      // frame.
      const Vec3 c = at.Apply(solid::Centroid(s.shape));
      volume += v;
      weight += v * m->mass().density;
      for (size_t j = 0; j < 3; ++j) moment[j] += v * m->mass().density * c[j];
      return;
    }
    for (const auto& f : m->features())
      if (f->component && f->component->model && f->status == FeatureStatus::Active)
        add(f->component->model, f->component->placement.Then(at), depth + 1);
  };
  add(model, Transform(), 0);
  if (!(volume > 0) && !mass.has_mass) return false;
  MassProperties p;
  p.density = mass.density;
  if (volume > 0) {
    p.volume = volume;
    const Box box = SolidBox(*model);
    if (box.valid) {
      const double a = box.max[0] - box.min[0], b = box.max[1] - box.min[1], c = box.max[2] - box.min[2];
      p.surface_area = 2 * (a * b + b * c + c * a);
    }
    // Weights 2000 at x = 0 and 1000 at x = 30 give 30000 / 3000 = 10; zero weight leaves the
    // origin.
    for (size_t j = 0; j < 3; ++j) p.centre[j] = weight > 0 ? moment[j] / weight : 0;
  } else {
    // No solid was found, so the given mass implies the volume and the centre stays at the origin.
    p.volume = mass.mass / mass.density;
  }
  // An assembly's mass is its parts' (each at its own density); a part's its density's.
  p.mass = mass.has_mass ? mass.mass : (model->type() == ModelType::Part ? mass.density * volume : weight);
  *out = p;
  return true;
}

}  // namespace host
