// Fixed-width record files: text without line ends, cut into records of a fixed number of
// bytes (the data record file and the interlock size files of the catalogue take 50), a
// record k beginning at byte k times that number. A field is a run of bytes of one record
// at an offset and of a width the caller knows; its text ends at its first NUL byte, and
// trailing white space is not part of it (leading blanks are). A file that is not UTF-8
// text has its field read as GBK, as every other text file of an existing installation.
#pragma once

#include <string>

#include "mfc/cstring.h"

constexpr int kDataRecordBytes = 50;

class FixedWidthRecords {
 public:
  explicit FixedWidthRecords(int record_bytes = kDataRecordBytes) : record_bytes_(record_bytes) {}

  // Reads the whole file. False, holding nothing, when it cannot be opened.
  bool Read(const CString& path);
  // The bytes of a file already in hand (what Read keeps).
  void Take(std::string bytes) { bytes_ = std::move(bytes); }

  // Whether the file holds every byte of the field (so that its text is what was written).
  bool Holds(int record, int offset, int width) const;
  // The field's text: the bytes the file holds of it up to the first NUL, trailing blanks,
  // tabs and line ends removed; "" for a field that lies past the end of the file or a
  // record, offset or width below 0 (or an offset and width that leave the record).
  CString Field(int record, int offset, int width) const;

  size_t Size() const { return bytes_.size(); }
  int RecordBytes() const { return record_bytes_; }

 private:
  // The field's first byte and its width, or false when the field is not one of a record.
  bool Span(int record, int offset, int width, size_t* start, size_t* count) const;

  int record_bytes_;
  std::string bytes_;
};
