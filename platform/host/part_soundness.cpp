#include "host/part_soundness.h"

#include <map>
#include <mutex>
#include <utility>

#include "host/solids.h"

namespace host {

bool SoundnessOfPart(Model* part, solid::Soundness* sound) {
  if (!part || part->type != ModelType::Part) return false;
  const solid::Shape shape = SolidOfPart(part).shape;
  if (shape.IsNull()) return false;
  // By the solid itself: the entries hold the shapes, so that no other takes their place.
  static std::mutex lock;
  static std::map<const void*, std::pair<solid::Shape, solid::Soundness>> judged;
  const void* key = shape.impl().get();
  {
    std::lock_guard<std::mutex> hold(lock);
    auto found = judged.find(key);
    if (found != judged.end()) {
      *sound = found->second.second;
      return true;
    }
  }
  *sound = solid::CheckSoundness(shape);
  std::lock_guard<std::mutex> hold(lock);
  if (judged.size() > 20000) judged.clear();  // a long session: start afresh
  judged.emplace(key, std::make_pair(shape, *sound));
  return true;
}

}  // namespace host
