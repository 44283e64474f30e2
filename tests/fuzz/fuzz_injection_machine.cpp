// Injection machine data files (addin/moldbase/record/injection_machine.h): any file reads
// into a machine's values; the values are saved as another machine and read back the same.
#include <filesystem>

#include "common/project_settings.h"
#include "fuzz_support.h"
#include "moldbase/record/injection_machine.h"
#include "toolkit/types.h"

namespace {
const char* const kSupplier = "供货商";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  AddInRootFolder = fuzz::WorkFolder() + "\\";
  // Made once, before the first input, since the save below expects the supplier's folder to be
  // there. u8path takes the Chinese names as UTF-8 whatever the system's code page.
  std::filesystem::create_directories(std::filesystem::u8path(fuzz::WorkFolder() + "/moldbase/注塑机/" + kSupplier));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::WriteInput(std::string("moldbase/注塑机/") + kSupplier + "/MA900.txt", fuzz::Text(data, size));
  InjectionMachineRecordType values;
  // Even an empty or cut-short input must read; an error status here is a failure, not a refusal.
  FUZZ_CHECK(ReadInjectorMachineFile(kSupplier, "MA900", values) == PRO_TK_NO_ERROR, "a machine file reads");
  for (int slot = 1; slot < kInjectionMachineSlots; ++slot)
    FUZZ_CHECK(values.Slot(slot).GetLength() <= kInjectionMachineValueBytes, "a value is at most 20 bytes");
  // A slash cannot stand in a file name, so "MA/900" is saved as MA~900.txt, beside the input
  // MA900.txt.
  FUZZ_CHECK(WriteInjectorMachineFile(kSupplier, "MA/900", values) == PRO_TK_NO_ERROR, "the values are saved");
  const auto saved = std::filesystem::u8path(fuzz::WorkFolder() + "/moldbase/注塑机/" + kSupplier + "/MA~900.txt");
  FUZZ_CHECK(std::filesystem::file_size(saved) == kInjectionMachineFileSize, "a saved file is 4000 bytes");
  InjectionMachineRecordType again;
  // Read by the name with the slash, so the reader must turn it into "~" just as the writer did.
  FUZZ_CHECK(ReadInjectorMachineFile(kSupplier, "MA/900", again) == PRO_TK_NO_ERROR, "the saved file reads");
  for (int slot = 1; slot < kInjectionMachineSlots; ++slot)
    FUZZ_CHECK(again.Slot(slot) == values.Slot(slot), "slot " + std::to_string(slot) + " reads back the same");
  return 0;
}
