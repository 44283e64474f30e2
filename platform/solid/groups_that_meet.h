// Inside the modeller: items that meet, gathered into groups (a group: every item that meets
// another of it, directly or through others), found by a sweep along one axis so that each item
// is held only against those whose span along that axis it reaches, not against every other.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace solid {

// Items joined pair by pair into groups (a group: every item joined to another of it, directly
// or through others).
class JoinedItems {
 public:
  explicit JoinedItems(size_t n) : root_(n) {
    for (size_t i = 0; i < n; ++i) root_[i] = i;
  }
  void Join(size_t a, size_t b) {
    const size_t ra = Root(a), rb = Root(b);
    if (ra != rb) root_[std::max(ra, rb)] = std::min(ra, rb);
  }
  // The groups in the order of their first items, each item's index in its group in increasing
  // order.
  std::vector<std::vector<size_t>> Groups() {
    std::vector<std::vector<size_t>> groups;
    std::vector<size_t> group_of_root(root_.size(), static_cast<size_t>(-1));
    for (size_t i = 0; i < root_.size(); ++i) {
      size_t& g = group_of_root[Root(i)];
      if (g == static_cast<size_t>(-1)) {
        g = groups.size();
        groups.emplace_back();
      }
      groups[g].push_back(i);
    }
    return groups;
  }

 private:
  size_t Root(size_t i) {
    while (root_[i] != i) i = root_[i] = root_[root_[i]];
    return i;
  }
  std::vector<size_t> root_;
};

// `low[i]` .. `high[i]`: item i's span along the axis of the sweep; `meet(a, b)`: whether two
// items whose spans overlap there meet. Calls `visit(a, b)` for each pair that meets, in the
// order of the sweep.
template <class Meet, class Visit>
void ForEachPairThatMeets(const std::vector<double>& low, const std::vector<double>& high, Meet meet, Visit visit) {
  const size_t n = low.size();
  std::vector<size_t> order(n);
  for (size_t i = 0; i < n; ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return low[a] < low[b]; });
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n && low[order[j]] <= high[order[i]]; ++j)
      if (meet(order[i], order[j])) visit(order[i], order[j]);
}

// The groups of items that meet (as ForEachPairThatMeets finds them), as JoinedItems::Groups
// gives them.
template <class Meet>
std::vector<std::vector<size_t>> GroupsThatMeet(const std::vector<double>& low, const std::vector<double>& high,
                                                Meet meet) {
  JoinedItems joined(low.size());
  ForEachPairThatMeets(low, high, meet, [&](size_t a, size_t b) { joined.Join(a, b); });
  return joined.Groups();
}

}  // namespace solid
