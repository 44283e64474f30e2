// A set of small values (addresses, ids) by open addressing over a table kept at most half
// full: a look-up reads about one cache line, where a node set reads two or three and
// allocates a node for every value. The session's models and a model file's ids are kept so.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace host {

// `Key` is a scalar; `kEmpty` a value never kept (it marks a free slot, and the set holds it
// never); `Spread` turns a key into the number whose bits choose its slot.
template <class Key, Key kEmpty, std::uint64_t (*Spread)(Key)>
class FlatSet {
 public:
  size_t count(Key key) const { return key != kEmpty && !slots_.empty() && slots_[SlotOf(key)] == key ? 1 : 0; }
  // False, and nothing added, when the key is there already (or is kEmpty).
  bool insert(Key key) {
    if (key == kEmpty || count(key)) return false;
    if (2 * (count_ + 1) > slots_.size()) {
      std::vector<Key> old(std::max<size_t>(16, 2 * slots_.size()), kEmpty);
      old.swap(slots_);
      for (const Key k : old)
        if (k != kEmpty) slots_[SlotOf(k)] = k;
    }
    slots_[SlotOf(key)] = key;
    ++count_;
    return true;
  }
  // How many were erased: 0 or 1.
  size_t erase(Key key) {
    if (!count(key)) return 0;
    // The keys after it in its run move back as they can, so that no run has a gap.
    const size_t mask = slots_.size() - 1;
    const size_t hole = SlotOf(key);
    slots_[hole] = kEmpty;
    for (size_t at = (hole + 1) & mask; slots_[at] != kEmpty; at = (at + 1) & mask) {
      const Key k = slots_[at];
      slots_[at] = kEmpty;
      slots_[SlotOf(k)] = k;
    }
    --count_;
    return 1;
  }
  size_t size() const { return count_; }
  void clear() {
    slots_.clear();
    count_ = 0;
  }

 private:
  // Where the key is, or the free slot it would take.
  size_t SlotOf(Key key) const {
    const size_t mask = slots_.size() - 1;
    size_t at = static_cast<size_t>((Spread(key) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (slots_[at] != kEmpty && slots_[at] != key) at = (at + 1) & mask;
    return at;
  }

  std::vector<Key> slots_;  // kEmpty: free; a power of two of them, or none
  size_t count_ = 0;
};

}  // namespace host
