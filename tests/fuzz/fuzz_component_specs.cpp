// The spec files of the standard components read from the catalogue below the add-in's root:
// any file reads as a latch spec, a cylinder spec, a support pillar spec and a parting lock
// data file; a file with text is read, every value is one field, and the names, rows and
// forces made of the values never crash. The latch's size is 1 to 3 or refused.
#include <string>

#include "common/catalogue_text.h"
#include "common/project_settings.h"
#include "components/cylinder_spec.h"
#include "components/latch_build.h"
#include "components/parting_lock_dialog.h"
#include "components/pillar_placement.h"
#include "fuzz_support.h"
#include "win32/file_system.h"

namespace {

bool Field(const CString& value) { return value.Find(' ') < 0 && value.Find('^') < 0; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  AddInRootFolder = (fuzz::WorkFolder() + "/").c_str();
  ProjectSettings.PartPrefix = "FZ";
  for (const char* folder : {"latch_locking", "cylinder/S/HOB-FA", "support_pillar", "parting_lock"})
    win32::CreateFolders(fuzz::WorkFolder() + "/component_info/" + folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::Text(data, size);
  const bool has_text = !ReadFileAll(CString(fuzz::WriteInput("probe.txt", bytes))).IsEmpty();

  fuzz::WriteInput("component_info/latch_locking/Z171_9.txt", bytes);
  LatchSpec latch;
  FUZZ_CHECK(ReadLatchSpec("Z171_9", &latch) == has_text, "a latch spec with text is read");
  FUZZ_CHECK(latch.Size() >= 0 && latch.Size() <= 3, "the size is 1 to 3, or none");
  for (const CString& v : latch.values) FUZZ_CHECK(Field(v), "a latch value is one field");
  for (int part = 0; part < kLatchPartCount; ++part) {
    LatchPartName(static_cast<LatchPart>(part), latch);
    LatchSymbolRows(static_cast<LatchPart>(part), latch, 1, 2, 3);
    LatchPositionRows(static_cast<LatchPart>(part), latch);
  }

  fuzz::WriteInput("component_info/cylinder/S/HOB-FA/63.txt", bytes);
  CylinderSpec cylinder;
  FUZZ_CHECK(ReadCylinderSpecFile("S", "63", &cylinder) == has_text, "a cylinder spec with text is read");
  for (const CString& v : cylinder.lines) FUZZ_CHECK(Field(v), "a cylinder value is one field");
  CylinderSpecRows(cylinder, 60, 70);
  CylinderPushText(CylinderPushForce(6, 63, cylinder.Value(2)));

  fuzz::WriteInput("component_info/support_pillar/30.txt", bytes);
  PillarValues pillar;
  FUZZ_CHECK(ReadPillarSpec("30.txt", &pillar) == has_text, "a pillar spec with text is read");
  pillar.diameter = "30";
  PillarPartRows(pillar);

  fuzz::WriteInput("component_info/parting_lock/16PLData.txt", bytes);
  PartingLockSpec lock;
  FUZZ_CHECK(ReadPartingLockData("16", &lock) == has_text, "a parting lock data file with text is read");
  PartingLockPartRows(16, lock);
  PartingLockScrewHoleValues(16, lock);
  return 0;
}
