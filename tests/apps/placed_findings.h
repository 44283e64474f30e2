// What the mold check says of screws, waterlines and their fittings, interlocks, parting locks
// and the sprue system when it finds something wrong with them, so that a session test can tell the
// findings on those parts from the mold base's findings on its own plates and standard parts.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

// The findings of the last check-mold step in the output that concern those parts, one a
// line.
inline std::vector<std::string> PlacedFindings(const std::string& output, size_t from = 0) {
  static const char* const kPhrases[] = {"not across the parting plane", "crosses the parting plane",
                                         "bears on no plate or part",    "is in no plate or part",
                                         "holds nothing to it",          "its body reaches into",
                                         "not through",                  "'s face at",
                                         "does not stand along the mold's axes", "runs out of its part",
                                         ": waterline feature"};
  std::vector<std::string> found;
  const size_t check = output.find("\ncheck-mold:\n", from);
  if (check == std::string::npos) return {"no check-mold step"};
  for (size_t line = output.find('\n', check + 1) + 1;
       line < output.size() && (output.compare(line, 2, "  ") == 0 || output[line] == '[');) {
    const size_t end = output.find('\n', line);
    if (output[line] != '[') {
      const std::string text = output.substr(line + 2, end - line - 2);
      bool placed = false;
      for (const char* phrase : kPhrases) placed = placed || text.find(phrase) != std::string::npos;
      if (placed) found.push_back(text);
    }
    line = end + 1;
  }
  return found;
}

// The lines each check-mold step of the output printed, one list a step, in order.
inline std::vector<std::vector<std::string>> CheckMoldSteps(const std::string& output) {
  std::vector<std::vector<std::string>> checks;
  for (size_t at = output.find("\ncheck-mold:\n"); at != std::string::npos;
       at = output.find("\ncheck-mold:\n", at + 1)) {
    checks.emplace_back();
    for (size_t line = output.find('\n', at + 1) + 1;
         line < output.size() && (output.compare(line, 2, "  ") == 0 || output[line] == '[');) {
      const size_t end = output.find('\n', line);
      if (output[line] != '[') checks.back().push_back(output.substr(line + 2, end - line - 2));
      line = end + 1;
    }
  }
  return checks;
}

// A clash the mold check names ("clash: A.PRT (46/41/50) and B.PRT (46/44/38): 36.907 mm3 at
// ..."), as the pair of its parts' models ("A.PRT and B.PRT"); "" for any other line.
inline std::string ClashedModels(const std::string& line) {
  if (line.rfind("clash: ", 0) != 0) return "";
  const size_t and_at = line.find(" and ");
  const size_t end = line.find(": ", 7);
  if (and_at == std::string::npos || end == std::string::npos) return "";
  auto model = [](const std::string& part) { return part.substr(0, part.find(' ')); };
  return model(line.substr(7, and_at - 7)) + " and " + model(line.substr(and_at + 5, end - and_at - 5));
}

// Whether a finding is the one the mold check makes on the smallest bases of the catalogue
// (LKM's 150 wide, HASCO's 150 x 250), whose ejector space is less than the template's
// ejection stroke of 20, the designer's to set in the return springs' dialog.
inline bool ShortEjectionStroke(const std::string& line) {
  return line.rfind("T1_CORE_ELSE: the ejector space of ", 0) == 0 &&
         line.find(", less than the ejection stroke of 20 (EJ_STROKE)") != std::string::npos;
}

// The lines of a check without that finding ("consistent" where nothing else is left): what a
// session that judges other parts of such a base reads of the check.
inline std::vector<std::string> BesidesShortEjectionStroke(const std::vector<std::string>& lines) {
  std::vector<std::string> kept;
  for (const std::string& line : lines)
    if (!ShortEjectionStroke(line)) kept.push_back(line);
  if (kept.empty()) kept.push_back("consistent");
  return kept;
}

}  // namespace testing_support
