// Inside the modeller: items that meet, gathered into groups (a group: every item that meets
// another of it, directly or through others), found by a sweep along one axis so that each item
// is held only against those whose span along that axis it reaches, not against every other.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace solid {

// `low[i]` .. `high[i]`: item i's span along the axis of the sweep; `meet(a, b)`: whether two
// items whose spans overlap there meet. The groups in the order of their first items, each
// item's index in its group in increasing order.
template <class Meet>
std::vector<std::vector<size_t>> GroupsThatMeet(const std::vector<double>& low, const std::vector<double>& high,
                                                Meet meet) {
  const size_t n = low.size();
  std::vector<size_t> order(n), root(n);
  for (size_t i = 0; i < n; ++i) order[i] = root[i] = i;
  const auto find = [&](size_t i) {
    while (root[i] != i) i = root[i] = root[root[i]];
    return i;
  };
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return low[a] < low[b]; });
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n && low[order[j]] <= high[order[i]]; ++j)
      if (meet(order[i], order[j])) {
        const size_t ra = find(order[i]), rb = find(order[j]);
        if (ra != rb) root[std::max(ra, rb)] = std::min(ra, rb);
      }
  std::vector<std::vector<size_t>> groups;
  std::vector<size_t> group_of_root(n, static_cast<size_t>(-1));
  for (size_t i = 0; i < n; ++i) {
    size_t& g = group_of_root[find(i)];
    if (g == static_cast<size_t>(-1)) {
      g = groups.size();
      groups.emplace_back();
    }
    groups[g].push_back(i);
  }
  return groups;
}

}  // namespace solid
