// The clashes of the mold's parts: every two parts of the assembly checked whose solids share
// steel, as the clash check (`clashes`, host/solids/clashes.h) finds them, a designed press fit apart
// and the reference bodies left out. Each is a finding in the clash check's own words after
// "clash: ", and a pair the modeller could not measure one after "clash: not measured: ", so
// that a designer who reads "consistent" reads "no clash" too. Judged after every other family:
// a pair one of them named in its own words (placed_holes.cpp) is not named again.
#include <string>

#include "host/solids/clashes.h"
#include "moldcheck/placed_parts.h"
#include "solid/shape.h"
#include "toolkit/handles.h"

namespace {

void CheckClashesOfTheParts(const PlacedCheck& check) {
  if (!check.settings.clashes) return;
  host::Model* top = toolkit::ModelOf(check.reading.handle);
  if (!top) return;
  // The clashes alone are named: the parts' outlines pair them, no solid is built for its box.
  const host::ClashReport report = host::FindClashesByOutlines(top, solid::kClashVolume);
  for (const host::Clash& c : report.clashes)
    if (!c.fit && !check.SharedSteelNamed(c.first.path.ids, c.second.path.ids))
      check.Add("clash: " + host::DescribeClash(c));
  for (const std::string& line : report.unmeasured) check.Add("clash: not measured: " + line);
}

}  // namespace

REGISTER_LAST_PLACED_FAMILY("clashes of the mold's parts", CheckClashesOfTheParts);
