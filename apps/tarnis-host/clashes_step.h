// The step "clashes ASSEMBLY [TOLERANCE]" of a session script (docs/SCRIPT_FORMAT.md).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tarnis_host {

// Prints the clashes and designed fits of the parts of an assembly in session; false with
// why when there is no such assembly or the tolerance is no number above 0. With `findings`,
// each line that names a fault (a clash, a pair that could not be measured) is kept there too,
// as printed without its indent.
bool PrintClashes(const std::vector<std::string>& args, std::ostream& out, std::string* error,
                  std::vector<std::string>* findings = nullptr);

}  // namespace tarnis_host
