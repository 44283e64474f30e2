// What the session tests read of a drawing's SVG: the groups of one class and their attributes.
#pragma once

#include <regex>
#include <string>
#include <vector>

namespace testing_support {

// The value of attribute `name` in an element's text, or "".
inline std::string Attribute(const std::string& element, const std::string& name) {
  std::smatch m;
  if (!std::regex_search(element, m, std::regex(" " + name + "=\"([^\"]*)\""))) return "";
  return m[1];
}

// Every start tag of the groups of class `kind`, in order.
inline std::vector<std::string> Elements(const std::string& svg, const std::string& kind) {
  std::vector<std::string> found;
  const std::regex tag("<g class=\"" + kind + "\"[^>]*>");
  for (std::sregex_iterator it(svg.begin(), svg.end(), tag), end; it != end; ++it) found.push_back(it->str());
  return found;
}

}  // namespace testing_support
