#include "host/part_soundness.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "host/solids.h"

namespace host {

bool SoundnessOfPart(Model* part, solid::Soundness* sound) {
  if (!part || part->type != ModelType::Part) return false;
  // A block whose cuts touch nothing without crossing it is sound: no Boolean, no check.
  if (CutsJudgedClean(part)) {
    *sound = solid::Soundness();
    return true;
  }
  // By what the solid is made of: the copies of a model, and a model built again at values it
  // had before, share one judgement.
  static std::mutex lock;
  static std::map<std::string, std::pair<bool, solid::Soundness>> judged;
  const std::string key = SolidKey(part);
  {
    std::lock_guard<std::mutex> hold(lock);
    auto found = judged.find(key);
    if (found != judged.end()) {
      if (found->second.first) *sound = found->second.second;
      return found->second.first;
    }
  }
  const solid::Shape shape = SolidOfPart(part).shape;
  const bool has = !shape.IsNull();
  if (has) *sound = solid::CheckSoundness(shape);
  std::lock_guard<std::mutex> hold(lock);
  if (judged.size() > 20000) judged.clear();  // a long session: start afresh
  judged.emplace(key, std::make_pair(has, has ? *sound : solid::Soundness()));
  return has;
}

}  // namespace host
