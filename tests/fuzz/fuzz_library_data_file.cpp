// The user library's data file (addin/userlib/library_data_file.h): any file reads, and
// reads to the same rows whichever way the reference marker is searched when that marker
// stands on a line of its own; the rows written again (in GBK) read back to the same file,
// unless a field is one the file cannot hold, which the write refuses whole. The reading
// back decodes the written bytes as GBK: a file whose every GBK character also makes valid
// UTF-8 is read as UTF-8, by the decision that files are UTF-8 first.
#include "common/catalogue_text.h"
#include "fuzz_support.h"
#include "toolkit/types.h"
#include "userlib/library_data_file.h"
#include "win32/encoding.h"
#include "win32/file_system.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CString input(fuzz::WriteInput("component.dat", fuzz::Text(data, size)));
  LibraryDataFile file;
  if (!ReadLibraryDataFile(input, &file)) return 0;
  const CString text = ReadFileAll(input);
  const int alone = text.Find(kLibraryReferenceStart);
  if (alone >= 0 && alone == text.Find(CString(kLibraryReferenceStart) + "^")) {
    const LibraryDataFile placement = ParseLibraryDataFile(text, ReferenceMarker::kWithSeparator);
    FUZZ_CHECK(FormatLibraryDataFile(placement) == FormatLibraryDataFile(file),
               "the placement reads the rows the browser reads");
  }
  for (const LibraryReference& row : file.references) {
    LibraryRefSymbol symbol;
    if (ParseLibraryRefSymbol(row.symbol, &symbol))
      FUZZ_CHECK(symbol.path.size() <= static_cast<size_t>(PRO_MAX_ASSEM_LEVEL), "a path no deeper than the host's");
  }
  const CString saved(fuzz::WorkFolder() + "/saved.dat");
  CString problem;
  if (!WriteLibraryDataFile(saved, file, &problem)) {
    FUZZ_CHECK(!LibraryDataFileProblem(file).IsEmpty(), "a write is refused only for a field the file cannot hold");
    return 0;
  }
  std::string bytes;
  FUZZ_CHECK(win32::ReadFileBytes(saved.str(), bytes), "the file written is there");
  std::string lines;
  for (const std::string& line : win32::SplitLines(win32::GbkToUtf8(bytes))) lines += line + "^";
  const LibraryDataFile again = ParseLibraryDataFile(CString(lines));
  FUZZ_CHECK(FormatLibraryDataFile(again) == FormatLibraryDataFile(file),
             "written and read again, the file is the same");
  return 0;
}
