// What the model file's reader (model_file.cpp) and writer (model_file_writer.cpp) share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>

#include "host/model/flat_set.h"

namespace host {

// The features' solid descriptions known to be one JSON value each, by their texts' stamps (one
// stamp stands for one text, and a copy of a model keeps it): a template's descriptions, read
// once, are written with every copy of it, and a save need not parse them again to know.
// The stamps stand in one flat table (no text written has stamp 0), not a node each: every
// model read adds its own, and nodes made while a session's models are read would stay
// scattered among them when they go, holding the pages they shared.
class KnownDescriptions {
 public:
  bool Known(unsigned long long stamp) {
    std::lock_guard<std::mutex> lock(mutex_);
    return stamps_.count(stamp) != 0;
  }
  void Add(unsigned long long stamp) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stamp == 0 || stamps_.count(stamp)) return;
    // Past the bound, texts long replaced: their stamps are worked out again when asked.
    if (stamps_.size() >= kMost) stamps_.clear();
    stamps_.insert(stamp);
  }

 private:
  static constexpr size_t kMost = 65536;
  static std::uint64_t Spread(unsigned long long stamp) { return stamp; }
  std::mutex mutex_;
  host::FlatSet<unsigned long long, 0, Spread> stamps_;
};

// The one table of the process.
KnownDescriptions& AcceptedDescriptions();
// The descriptions known to be solid descriptions the reader takes (each checked as a solid's
// description when read): a save's read-back of a file written from them need not check them
// again.
KnownDescriptions& CheckedDescriptions();

}  // namespace host
