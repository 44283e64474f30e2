// Fixed-width record files (addin/common/record_file.h) and the VectorForm lifters' data
// files read through them (CVectorFormDialog::ReadVectorFormData): any bytes, cut into
// records of any size, give fields that are UTF-8 text without a NUL and without trailing
// white space, no longer than the field's bytes allow and "" outside the file or the
// record; Holds tells whether the file has every byte of the field. Each lifter set reads
// a data file of any bytes into its slots as the records hold them, and says whether the
// file held every slot.
#include <climits>
#include <cstdint>
#include <filesystem>
#include <string>

#include "common/project_settings.h"
#include "common/record_file.h"
#include "ejection/vf_js_dialog.h"
#include "ejection/vf_ss_dialog.h"
#include "ejection/vf_us_dialog.h"
#include "fuzz_support.h"
#include "win32/encoding.h"

namespace {

constexpr int kSlotBytes = 20;  // a data file's slot k is the first 20 bytes of record k
const char* const kSize = "FUZZ1525";

// The folder of a lifter set's sizes below the work folder, as a system path.
std::string SizeFolder(const VectorFormSeries& series) {
  std::string folder = series.catalogue;
  for (char& c : folder)
    if (c == '\\') c = '/';
  return fuzz::WorkFolder() + "/" + folder + "/" + kSize;
}

void CheckField(const FixedWidthRecords& file, const std::string& bytes, int record, int offset, int width) {
  const CString field = file.Field(record, offset, width);
  const std::string& text = field.str();
  const std::string where = "record " + std::to_string(record) + " offset " + std::to_string(offset) + " width " +
                            std::to_string(width) + " of " + std::to_string(file.RecordBytes());
  FUZZ_CHECK(win32::IsValidUtf8(text), where + ": a field is UTF-8 text");
  FUZZ_CHECK(text.find('\0') == std::string::npos, where + ": a NUL ends a field");
  FUZZ_CHECK(text.empty() || (text.back() != ' ' && text.back() != '\t' && text.back() != '\r' && text.back() != '\n'),
             where + ": trailing white space is no part of a field");

  const int record_bytes = file.RecordBytes();
  const bool of_a_record = record >= 0 && offset >= 0 && width >= 0 && record_bytes > 0 && offset <= record_bytes &&
                           width <= record_bytes - offset;
  const unsigned long long start =
      of_a_record ? static_cast<unsigned long long>(record) * static_cast<unsigned long long>(record_bytes) +
                        static_cast<unsigned long long>(offset)
                  : 0;
  FUZZ_CHECK(file.Holds(record, offset, width) ==
                 (of_a_record && start + static_cast<unsigned long long>(width) <= bytes.size()),
             where + ": the file holds a field when it has every byte of it");
  if (!of_a_record || start >= bytes.size()) {
    FUZZ_CHECK(text.empty(), where + ": a field outside the file or its record is empty");
    return;
  }
  const std::string held = bytes.substr(static_cast<size_t>(start), static_cast<size_t>(width));
  // The file's encoding decides, not the field's: in a GBK file, bytes that happen to
  // make UTF-8 (0xCA 0xBE) are a GBK character all the same.
  if (file.Encoding() == RecordEncoding::Utf8 && win32::IsValidUtf8(held)) {
    // UTF-8 text is taken as it stands: the field is the start of the bytes held.
    FUZZ_CHECK(held.compare(0, text.size(), text) == 0, where + ": a UTF-8 field is the text the file holds");
  } else {
    // GBK: two bytes become at most three, a byte that is no character at most three.
    FUZZ_CHECK(text.size() <= 3 * held.size(), where + ": a GBK field is no longer than its bytes make it");
  }
}

template <class Dialog>
void CheckDataFile(const FixedWidthRecords& file) {
  Dialog dialog;
  const VectorFormSeries& series = dialog.Series();
  const std::string name = series.name;
  FUZZ_CHECK(dialog.ReadVectorFormData(kSize), name + ": a data file of any bytes is read");
  FUZZ_CHECK(dialog.SlotsOf() == kSize, name + ": the slots are those of the size read");
  FUZZ_CHECK(dialog.SlotsComplete() == file.Holds(series.last_slot, 0, kSlotBytes),
             name + ": the slots are complete when the file holds the last slot whole");
  for (int k = 1; k <= series.last_slot; ++k) {
    const CString& slot = k == series.phi_slot ? dialog.m_strPhiD : dialog.m_strVfSlot[static_cast<size_t>(k)];
    FUZZ_CHECK(slot == file.Field(k, 0, kSlotBytes), name + ": slot " + std::to_string(k) + " is record " +
                                                         std::to_string(k) + "'s first field");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  AddInRootFolder = fuzz::WorkFolder() + "\\";
  for (const VectorFormSeries* series : {&VectorFormJs(), &VectorFormSs(), &VectorFormUs()})
    std::filesystem::create_directories(SizeFolder(*series));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::Text(data, size);

  // The file cut into records of the data files' size and of a size the input chooses
  // (0 and negative sizes included).
  const int chosen = size > 0 ? static_cast<int>(static_cast<std::int8_t>(data[0])) : 0;
  for (int record_bytes : {kDataRecordBytes, chosen}) {
    FixedWidthRecords file(record_bytes);
    file.Take(bytes);
    FUZZ_CHECK(file.Size() == bytes.size(), "the file is taken whole");
    const int records = record_bytes > 0 ? static_cast<int>(size / static_cast<size_t>(record_bytes)) + 2 : 2;
    for (int record : {-1, 0, 1, records / 2, records - 1, records, INT_MAX})
      for (int offset : {-1, 0, 1, kSlotBytes, record_bytes - 1, record_bytes, INT_MAX}) {
        // The rest of the record after the offset (as an int, when it is one).
        const long long rest = static_cast<long long>(record_bytes) - offset;
        const int to_end = rest < INT_MIN || rest > INT_MAX ? -1 : static_cast<int>(rest);
        for (int width : {-1, 0, 1, kSlotBytes, to_end, to_end + 1, record_bytes, INT_MAX})
          CheckField(file, bytes, record, offset, width);
      }
  }

  // The same bytes as the data file of a size of each lifter set.
  FixedWidthRecords file;
  for (const VectorFormSeries* series : {&VectorFormJs(), &VectorFormSs(), &VectorFormUs()}) {
    std::string relative = SizeFolder(*series).substr(fuzz::WorkFolder().size() + 1) + "/VectorFormData.txt";
    FUZZ_CHECK(file.Read(fuzz::WriteInput(relative, bytes).c_str()), "the data file is there");
  }
  FUZZ_CHECK(file.Size() == bytes.size(), "a data file is read whole");
  CheckDataFile<CDlgVF_JS>(file);
  CheckDataFile<CDlgVF_SS>(file);
  CheckDataFile<CDlgVF_US>(file);
  return 0;
}
