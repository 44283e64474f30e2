// What is worked out from a text alone (a relation line's parse, a solid description as read),
// shared by the holders of the same text while one holds it: the many models that carry the same
// text (a catalogue part's, in every copy of it a mold places and reads back, and in the template
// the process keeps) keep one value of it, not one each.
#pragma once

#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace host {

template <class T>
class SharedByText {
 public:
  // The value a holder keeps for the text, or null (none holds one any more).
  std::shared_ptr<const T> Find(const std::string& text) {
    std::lock_guard<std::mutex> hold(mutex_);
    const auto found = by_text_.find(text);
    return found == by_text_.end() ? nullptr : found->second.lock();
  }
  // Shares `value`, worked out from the text, with the holders that come after.
  void Share(const std::string& text, const std::shared_ptr<const T>& value) {
    std::lock_guard<std::mutex> hold(mutex_);
    // Forgets the texts no holder keeps a value of once the table has doubled since it last did.
    if (by_text_.size() >= 2 * held_ + 64) {
      for (auto entry = by_text_.begin(); entry != by_text_.end();)
        entry = entry->second.expired() ? by_text_.erase(entry) : std::next(entry);
      held_ = by_text_.size();
    }
    by_text_[text] = value;
  }

 private:
  std::mutex mutex_;  // models are read on several threads
  std::unordered_map<std::string, std::weak_ptr<const T>> by_text_;
  size_t held_ = 0;  // entries after the last pass that forgot those no holder keeps
};

}  // namespace host
