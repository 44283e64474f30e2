/*
 * Saves the record's component positions to a text file in the temporary folder and reads them
 * back, leaving out one section on request. A table built once by Sections() drives the writer,
 * the reader and the lookup functions, so they agree on order, labels and record fields. The path
 * held in the snapshot object is the shared state: a successful write sets it, a discard clears
 * it, and the reader refuses to work while it is empty.
 */
#include "moldbase/record/component_locations.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "common/catalogue_text.h"
#include "common/project_settings.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/value_lines.h"
#include "toolkit/types.h"
#include "win32/file_system.h"

namespace {

// Joins the label written in the file to the number of the record field that holds the value.
struct Position {
  std::string label;
  int line;  // of the record
};

struct Section {
  const char* header;
  std::vector<Position> positions;
};

// A family of positions: label stem, record name stem, count; X and Y per component.
void AddFamily(Section& section, const char* labelStem, const char* fieldStem, int count) {
  for (int i = 1; i <= count; ++i)
    for (const char* axis : {"X", "Y"}) {
      // Label and record name have separate stems because they can differ in letter case. For the
      // stems "SPin" and "SPIN", i = 1 gives SPinX1 with SPINX1, then SPinY1 with SPINY1.
      std::string number = std::to_string(i);
      section.positions.push_back({labelStem + std::string(axis) + number,
                                   FindMoldBaseField((fieldStem + std::string(axis) + number).c_str())});
    }
}

// Built on the first call and reused afterwards. Its order and counts are the file layout: a
// changed count moves the lines of all later sections, because the reader finds values by counting
// lines.
const std::vector<Section>& Sections() {
  static const std::vector<Section> sections = [] {
    std::vector<Section> s(kComponentLocationSections);
    s[0].header = "GuidePinLocation";
    AddFamily(s[0], "GP", "GP", 4);
    s[1].header = "SupportPinLocation";
    AddFamily(s[1], "SPin", "SPIN", 4);
    s[2].header = "ReturnPinLocation";
    AddFamily(s[2], "RP", "RP", 6);
    s[3].header = "EjectorGuidePinLocation";
    AddFamily(s[3], "EGP", "EGP", 6);
    s[4].header = "EPScrewLocation";
    AddFamily(s[4], "EPScrew", "EPSCREW", 20);
    s[5].header = "CoreSideScrewLocation";
    AddFamily(s[5], "CrScrewL", "CRSCREWL", 10);
    AddFamily(s[5], "CrScrewR", "CRSCREWR", 10);
    s[6].header = "CavSideScrewLocation";
    AddFamily(s[6], "CvScrew", "CVSCREW", 20);
    return s;
  }();
  return sections;
}

// A token drawn once per module load, so that no other session names the same file.
const std::string& SessionToken() {
  static const std::string token = [] {
    // Two random draws are combined with the clock, so the token still varies where random_device
    // gives a repeatable sequence, which the C++ standard permits.
    std::random_device device;
    std::mt19937_64 mix((static_cast<unsigned long long>(device()) << 32) ^ device() ^
                        static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Sixteen hexadecimal digits and the terminating zero.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(mix()));
    return std::string(text);
  }();
  return token;
}

std::string TemporaryFolder() {
  std::error_code error;
  // The overload with an error code reports a failure instead of throwing, which lets the fallback
  // below take over.
  std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  if (error || folder.empty()) return "/tmp";
  return folder.string();
}

// The snapshot this module wrote and has not discarded. A snapshot still there when the
// module unloads (a dialog that ended neither by Cancel nor by a build) is removed then.
struct Snapshot {
  std::string path;  // an operating-system path, empty while there is none
  // Uses its own copy of the path, because the static inside ComponentLocationFilePath may already
  // be destroyed at unload. The error code keeps a failed removal from throwing out of the
  // destructor.
  ~Snapshot() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove(path, ignored);
  }
} snapshot;

}  // namespace

CString ComponentLocationFilePath() {
  static const CString path(TemporaryFolder() + "/CompLocData_" + SessionToken() + ".txt");
  return path;
}

int WriteComponentLocations() {
  std::string text = "Component Location\r\n";
  // The whole text is built before the file is touched, so one unacceptable value means that
  // nothing is written.
  bool writable = true;
  for (const Section& section : Sections()) {
    text += section.header;
    text += "\r\n";
    for (const Position& position : section.positions) {
      const CString& value = MoldBaseRecord.Field(position.line);
      writable = writable && IsLineValue(value);
      text += value.str() + "  " + position.label + "\r\n";
    }
  }
  int status = PRO_TK_NO_ERROR;
  if (!writable)
    status = PRO_TK_BAD_INPUTS;
  else if (!win32::WriteFileBytes(ComponentLocationFilePath().str(), text))
    status = PRO_TK_CANT_WRITE;
  if (status != PRO_TK_NO_ERROR) {
    DiscardComponentLocations();
    return status;
  }
  // Set only after the write succeeded; this is what permits ReadComponentLocations to read.
  snapshot.path = ComponentLocationFilePath().str();
  return PRO_TK_NO_ERROR;
}

int ReadComponentLocations(int skipSection) {
  if (snapshot.path.empty()) return PRO_TK_E_NOT_FOUND;
  CString text = ReadFileAll(ComponentLocationFilePath());
  if (text.IsEmpty()) return PRO_TK_E_NOT_FOUND;
  const std::vector<std::string> lines = CatalogueLines(text);
  size_t line = 1;  // line 1 is the title
  for (int number = 1; number <= kComponentLocationSections; ++number) {
    const Section& section = Sections()[number - 1];
    ++line;  // the header
    for (const Position& position : section.positions) {
      // Counted before the skip test, so a skipped section still uses up its lines and the
      // sections after it stay aligned.
      ++line;
      if (number == skipSection) continue;
      const std::string* content = line <= lines.size() ? &lines[line - 1] : nullptr;
      MoldBaseRecord.Field(position.line) = ValueBeforeDescription(content, position.label.c_str());
    }
  }
  return PRO_TK_NO_ERROR;
}

// Also called when a write fails. The path is cleared even if the file has already gone, so a
// later read stops at once.
void DiscardComponentLocations() {
  const std::string path = ComponentLocationFilePath().str();
  if (win32::FileExists(path)) win32::DeleteFilePath(path);
  snapshot.path.clear();
}

int ComponentLocationField(int section, int index) {
  if (section < 1 || section > kComponentLocationSections) return 0;
  const std::vector<Position>& positions = Sections()[section - 1].positions;
  // The sign is tested before the cast, which would turn -1 into a very large number. Section 1
  // with index 1 gives the field of GPY1.
  return index >= 0 && static_cast<size_t>(index) < positions.size() ? positions[index].line : 0;
}

// The pointer belongs to the static table: it stays valid while the module is loaded, and the
// caller must not free it.
const char* ComponentLocationLabel(int section, int index) {
  if (ComponentLocationField(section, index) == 0) return nullptr;
  return Sections()[section - 1].positions[index].label.c_str();
}

int ComponentLocationCount(int section) {
  if (section < 1 || section > kComponentLocationSections) return 0;
  return static_cast<int>(Sections()[section - 1].positions.size());
}
