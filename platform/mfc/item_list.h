// The items of a list box or of a combo box's list, with the Win32 rules of both: sorted
// insertion in the GBK order of CompareGbkNoCase (as a sorted list view's too), searches by prefix or whole text
// without regard to ASCII letter case, starting after an index and wrapping round.
// Internal to the headless UI.
#pragma once

#include <string>
#include <vector>

#include "win32/encoding.h"
#include "win32/types.h"

namespace mfc::detail {

struct ListItem {
  std::string text;
  LPARAM data = 0;
  bool selected = false;  // multiple-selection list boxes
};

class ListItems {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  bool Valid(WPARAM index) const { return static_cast<int>(index) >= 0 && static_cast<int>(index) < Count(); }
  ListItem& At(int index) { return items_[static_cast<size_t>(index)]; }
  const ListItem& At(int index) const { return items_[static_cast<size_t>(index)]; }

  // Where a sorted list puts the text: after the items that do not sort after it.
  int SortedPosition(const std::string& text) const;
  // Inserts at index (-1 or Count(): at the end); -1 when the index is out of range.
  int Insert(int index, ListItem item);
  void Erase(int index) { items_.erase(items_.begin() + index); }
  void Clear() { items_.clear(); }

  // First item after start (-1: from the first) whose text begins with / equals text,
  // letter case ignored, wrapping round; -1 when none. Lists without strings compare
  // their item data with data instead.
  int FindPrefix(int start, const std::string& text) const;
  int FindExact(int start, const std::string& text) const;
  int FindData(int start, LPARAM data) const;
  // The item a find message names by its key, after start: a list of strings by the text the
  // key points at (its whole text when exact, else its beginning), a list without by its data.
  int FindKey(int start, LPARAM key, bool strings, bool exact) const;

 private:
  template <typename Match>
  int FindFrom(int start, Match match) const;
  std::vector<ListItem> items_;
};

// Where a sorted list puts a text: after the items that do not sort after it in the GBK
// order of CompareGbkNoCase (descending: after those that do not sort before it), looked
// for from the end. text_at(i) is item i's text.
template <typename TextAt>
int SortedInsertPosition(int count, const std::string& text, TextAt text_at, bool descending = false) {
  int pos = count;
  while (pos > 0) {
    const int c = win32::CompareGbkNoCase(text_at(pos - 1), text);
    if (descending ? c >= 0 : c <= 0) break;
    --pos;
  }
  return pos;
}

// True when text begins with prefix, ASCII letter case ignored.
bool StartsWithNoCase(const std::string& text, const std::string& prefix);

}  // namespace mfc::detail
