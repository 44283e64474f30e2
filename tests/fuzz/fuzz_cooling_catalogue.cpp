// The cooling catalogue (addin/cooling/cooling_catalogue.h): any file reads as a fitting's
// specification, whose eight values are field 1 of lines 1 to 8 (empty past the file's
// last line), and as the supplier list. The values and the suppliers name folders and
// models: a catalogue folder or fitting path made of them is "" or stays below its root,
// one path component per name.
#include <string>
#include <vector>

#include "common/catalogue_text.h"
#include "common/project_settings.h"
#include "common/series.h"
#include "cooling/cooling_catalogue.h"
#include "fuzz_support.h"
#include "win32/file_system.h"

namespace {

// Whether the path is `root` followed by the names, each one path component.
bool IsBelow(const CString& path, const std::string& root, size_t names) {
  const std::string& text = path.str();
  if (text.compare(0, root.size(), root) != 0) return false;
  size_t count = 0;
  for (size_t from = root.size();; ++count) {
    const size_t mark = text.find('\\', from);
    if (!win32::IsSafePathComponent(text.substr(from, mark == std::string::npos ? std::string::npos : mark - from)))
      return false;
    if (mark == std::string::npos) break;
    from = mark + 1;
  }
  return count + 1 == names;
}

void CheckFittingPath(CoolingKind kind, const CoolingSpec& spec, const CString& supplier) {
  const CString path = FittingLibraryPath(kind, supplier, spec.Line(2), spec.Line(3), "_", spec.Line(1));
  if (path.IsEmpty()) return;
  const std::string root = "component_model\\Cooling_comp\\";
  const size_t names = kind == CoolingKind::Nipple ? 5 : kind == CoolingKind::Plug ? 4 : 3;
  FUZZ_CHECK(kind != CoolingKind::BlindHole && IsBelow(path, root, names),
             "a fitting's path stays in the fitting library: " + path.str());
  FUZZ_CHECK(path.Right(4) == ".prt", "a fitting is a part: " + path.str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  AddInRootFolder = fuzz::WorkFolder() + "\\";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CString path(fuzz::WriteInput("cooling.txt", fuzz::Text(data, size)));
  const CString text = ReadFileAll(path);

  // The file as a fitting's specification.
  CoolingSpec spec;
  spec.lines[0] = "left over";
  const bool read = ReadCoolingSpec(path, &spec);
  FUZZ_CHECK(read == !text.IsEmpty(), "a specification with text is read");
  CoolingSpec parsed;
  FUZZ_CHECK(ParseCoolingSpec(text, &parsed) == read, "the file and its text read alike");
  const int lines = CountSubString(text, "^");
  for (int n = 1; n <= 8; ++n) {
    const CString& value = spec.Line(n);
    const std::string line = "line " + std::to_string(n);
    FUZZ_CHECK(value == parsed.Line(n), line + ": the file and its text read alike");
    FUZZ_CHECK(value.Find(' ') < 0 && value.Find('^') < 0, line + ": a value holds no blank and no line end");
    if (!read || n > lines) FUZZ_CHECK(value.IsEmpty(), line + ": a line the file lacks reads as empty");
  }
  for (CoolingKind kind : {CoolingKind::Nipple, CoolingKind::Plug, CoolingKind::ORing, CoolingKind::BlindHole})
    CheckFittingPath(kind, spec, "HASCO");

  // The file as the supplier list: the suppliers become folders of the catalogue.
  const std::string root = AddInRootFolder.str() + "component_info\\Cooling\\";
  const std::vector<CString> suppliers = ReadSeriesEntries(path);
  FUZZ_CHECK(static_cast<int>(suppliers.size()) == (text.IsEmpty() ? 0 : CountSubString(text, "#")),
             "a supplier for each \"#\"");
  for (const CString& supplier : suppliers) {
    FUZZ_CHECK(supplier.Find(' ') < 0 && supplier.Find('^') < 0, "a supplier holds no blank and no line end");
    const CString folder = CoolingCatalogueFolder("Nipple", supplier, {spec.Line(2), spec.Line(3)});
    if (!folder.IsEmpty())
      FUZZ_CHECK(IsBelow(folder, root, 4), "a supplier's catalogue folder stays in the catalogue: " + folder.str());
    CheckFittingPath(CoolingKind::Nipple, spec, supplier);
    CheckFittingPath(CoolingKind::ORing, spec, supplier);
  }
  return 0;
}
