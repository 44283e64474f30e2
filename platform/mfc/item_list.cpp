/*
 * Carries out the search and insertion rules shared by list boxes and combo lists. The prefix,
 * whole-text and data searches each hand a match test to one circular scan, and FindKey picks
 * among them from a message's raw key.
 */
#include "mfc/item_list.h"

#include "win32/encoding.h"

namespace mfc::detail {

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && win32::EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

int ListItems::SortedPosition(const std::string& text) const {
  return SortedInsertPosition(Count(), text, [this](int i) -> const std::string& { return At(i).text; });
}

int ListItems::Insert(int index, ListItem item) {
  if (index == -1) index = Count();
  if (index < 0 || index > Count()) return -1;
  items_.insert(items_.begin() + index, std::move(item));
  return index;
}

template <typename Match>
int ListItems::FindFrom(int start, Match match) const {
  const int n = Count();
  if (n == 0) return -1;
  // A start outside the items, -1 included, begins at item 0. With 5 items and start 3 the scan
  // visits 4, 0, 1, 2, 3, so the start item is tested last and can still be found.
  const int first = (start < 0 || start >= n) ? 0 : start + 1;
  for (int k = 0; k < n; ++k) {
    const int i = (first + k) % n;
    if (match(items_[static_cast<size_t>(i)])) return i;
  }
  return -1;
}

int ListItems::FindPrefix(int start, const std::string& text) const {
  return FindFrom(start, [&](const ListItem& item) { return StartsWithNoCase(item.text, text); });
}

int ListItems::FindExact(int start, const std::string& text) const {
  return FindFrom(start, [&](const ListItem& item) { return win32::EqualsNoCase(item.text, text); });
}

int ListItems::FindData(int start, LPARAM data) const {
  return FindFrom(start, [&](const ListItem& item) { return item.data == data; });
}

int ListItems::FindKey(int start, LPARAM key, bool strings, bool exact) const {
  if (!strings) return FindData(start, key);
  // A null key becomes the empty text, which as a prefix matches the first item visited.
  const std::string text = key ? reinterpret_cast<const char*>(key) : "";
  return exact ? FindExact(start, text) : FindPrefix(start, text);
}

}  // namespace mfc::detail
