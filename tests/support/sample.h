// A sample of a long test's cases. The sanitizer build's run sets TARNIS_TEST_SAMPLE
// (tests/CMakeLists.txt), unless it runs everything: there each case costs three to four
// times its Debug time, and what the sanitizers find lies in the code a case runs, which a
// few well-chosen cases run; the Debug run takes every case.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <vector>

namespace testing_support {

inline bool SampleRun() {
  const char* sample = std::getenv("TARNIS_TEST_SAMPLE");
  return sample && *sample && !(sample[0] == '0' && sample[1] == '\0');
}

// `cases` whole, or in a sample run the cases at the places `picks` (in their order; a place
// past the end is no case).
template <class Cases>
auto Sampled(const Cases& cases, std::initializer_list<size_t> picks) {
  using Case = std::decay_t<decltype(*std::begin(cases))>;
  const std::vector<Case> all(std::begin(cases), std::end(cases));
  if (!SampleRun()) return all;
  std::vector<Case> sample;
  for (size_t at : picks)
    if (at < all.size()) sample.push_back(all[at]);
  return sample;
}

}  // namespace testing_support
