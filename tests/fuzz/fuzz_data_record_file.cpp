// The data record file (addin/common/record_file.h, as the data record editor reads and
// writes it): any file lists its whole records, each a data text of at most 21 bytes and a
// comment of at most 29, without NUL bytes or trailing blanks; each record written back with
// the texts it read, as the editor writes a record, reads back the same, in the file's own
// encoding (a UTF-8 file stays UTF-8), unless a field or the encoding cannot hold a text (a
// field cut inside a character reads as GBK) or a character runs across the record's edge,
// which the write refuses without changing a byte; writing inside the file never changes its
// length, and the file written is the bytes held.
#include <algorithm>

#include "common/record_file.h"
#include "fuzz_support.h"
#include "win32/encoding.h"
#include "win32/file_system.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

namespace {

bool Refusal(FieldWrite result) {
  return result == FieldWrite::TooLong || result == FieldWrite::NotEncodable || result == FieldWrite::SplitsCharacter;
}

// A record written back as the editor writes it: data, comment and the end blank at once.
void Rewrite(FixedWidthRecords* file, int record, const CString& data, const CString& comment) {
  const std::string before = file->Bytes();
  const FieldWrite result = file->SetFields(record, {{0, 21, data}, {21, 28, comment}, {49, 1, CString()}});
  if (result == FieldWrite::Written) {
    FUZZ_CHECK(file->Field(record, 0, 21) == data, "the data written reads back the same");
    FUZZ_CHECK(file->Field(record, 21, 29) == comment, "the comment written reads back the same");
  } else {
    FUZZ_CHECK(Refusal(result), "a whole record is refused only for its texts or a character across its edge");
    FUZZ_CHECK(file->Bytes() == before, "a refused record changes nothing");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::Text(data, size);
  const CString input(fuzz::WriteInput("records.txt", bytes));
  FixedWidthRecords file;
  FUZZ_CHECK(file.Read(input), "a file that is there reads");
  FUZZ_CHECK(file.RecordCount() == size / kDataRecordBytes, "the whole records");
  FixedWidthRecords copy;
  copy.Take(bytes);
  const int records = static_cast<int>(std::min<std::uint64_t>(file.RecordCount(), 64));
  for (int k = 0; k < records; ++k) {
    const CString text = file.Field(k, 0, 21), comment = file.Field(k, 21, 29);
    for (const CString* t : {&text, &comment})
      FUZZ_CHECK(t->str().find('\0') == std::string::npos && (t->IsEmpty() || t->str().back() != ' '),
                 "a field ends at its first NUL, without trailing blanks");
    Rewrite(&copy, k, text, comment);
  }
  FUZZ_CHECK(copy.Bytes().size() == size, "writing inside the file keeps its length");
  if (file.Encoding() == RecordEncoding::Utf8)
    FUZZ_CHECK(win32::IsValidUtf8(copy.Bytes()), "a UTF-8 file stays UTF-8");
  const CString saved(fuzz::WorkFolder() + "/saved.txt");
  FUZZ_CHECK(copy.Write(saved), "the file is written");
  std::string again;
  FUZZ_CHECK(win32::ReadFileBytes(saved.str(), again) && again == copy.Bytes(), "the file written is the bytes held");
  return 0;
}
