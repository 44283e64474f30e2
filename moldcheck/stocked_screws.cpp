// What a buyer cannot order: a cap screw of the bill of materials (a part named "螺丝" whose
// size reads "M<d>x<length>") of a diameter the screw catalogue (component_info\screw\) does not
// list, or of a length its diameter's series lacks. The catalogue lists the lengths screws are
// stocked in; a length a command works out and writes itself (the sprue bushing's screw) may
// fall between them, and stays as the command wrote it: the check names it.
#include <map>
#include <string>
#include <vector>

#include "common/parameters.h"
#include "common/project_settings.h"
#include "common/series.h"
#include "moldbase/record/catalogue_paths.h"
#include "moldbase/record/record_numbers.h"
#include "moldcheck/placed_parts.h"

namespace {

// "M6x13": 6 and 13; false for any other text.
bool CapScrewSize(const CString& size, std::string* diameter, std::string* length) {
  const std::string text = size.str();
  if (text.size() < 4 || text[0] != 'M') return false;
  const size_t x = text.find('x');
  if (x == std::string::npos || x < 2 || x + 1 >= text.size()) return false;
  *diameter = text.substr(1, x - 1), *length = text.substr(x + 1);
  for (const std::string* part : {diameter, length})
    for (char c : *part)
      if (!(c >= '0' && c <= '9') && c != '.') return false;
  return true;
}

std::string Listed(const std::vector<CString>& entries) {
  std::string text;
  for (const CString& e : entries) text += (text.empty() ? "" : ", ") + e.str();
  return text;
}

bool Holds(const std::vector<CString>& entries, const std::string& value) {
  for (const CString& e : entries)
    if (RecordNumber(e) == RecordNumber(CString(value.c_str()))) return true;
  return false;
}

// The finding for a part's model, "" when it is no cap screw or one the catalogue lists.
std::string Judged(ProMdl model, const CString& name) {
  ProModelitem owner;
  if (!model || ProMdlToModelitem(model, &owner) != PRO_TK_NO_ERROR) return "";
  if (GetParamValue("PART_NAME", &owner) != "螺丝") return "";
  std::string diameter, length;
  if (!CapScrewSize(GetParamValue("ORD_NUMBER", &owner), &diameter, &length)) return "";
  const std::vector<CString> sizes = ReadSeriesEntries(AddInRootFolder + kScrewFolder + "Screw_DiaSeries.txt");
  if (sizes.empty()) return "";
  const std::string screw = "M" + diameter + "x" + length;
  if (!Holds(sizes, diameter))
    return name.str() + ": a cap screw " + screw + ", a diameter the screw catalogue lacks (its diameters: " +
           Listed(sizes) + ")";
  const std::vector<CString> lengths = ReadSeriesEntries(ScrewLengthSeriesPath(CString(diameter.c_str())));
  if (lengths.empty() || Holds(lengths, length)) return "";
  return name.str() + ": a cap screw " + screw + ", a length the screw catalogue does not stock for M" + diameter +
         " (its lengths: " + Listed(lengths) + ")";
}

void CheckStockedScrews(const PlacedCheck& check) {
  std::map<std::string, bool> judged;  // each model once
  auto judge = [&](ProMdl model, const CString& name) {
    if (!judged.emplace(name.str(), true).second) return;
    const std::string finding = Judged(model, name);
    if (!finding.empty()) check.Add(finding);
  };
  for (const ReadSubassembly* sub : {&check.reading.cavityParts, &check.reading.coreParts})
    for (const ReadComponent& c : sub->components) judge(c.handle, c.model);
  for (const PlacedComponent& part : check.reading.placed) judge(part.handle, part.model);
}

REGISTER_PLACED_FAMILY("cap screws of stocked sizes", CheckStockedScrews);

}  // namespace
