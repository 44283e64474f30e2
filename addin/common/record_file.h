// Fixed-width record files: text without line ends, cut into records of a fixed number of
// bytes (the data record file and the interlock size files of the catalogue take 50), a
// record k beginning at byte k times that number. A field is a run of bytes of one record
// at an offset and of a width the caller knows; its text ends at its first NUL byte, and
// trailing white space is not part of it (leading blanks are).
//
// Encoding: a file whose bytes are all UTF-8 is UTF-8 text (every file this system ships or
// writes); any other file is GBK text (a file of an existing installation), and its fields
// are read as GBK and converted. A field written into a file is written in the file's own
// encoding, so that one file never mixes the two.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mfc/cstring.h"

constexpr int kDataRecordBytes = 50;

// The largest record file the system writes: what a file offset of the host's 32-bit
// file functions reaches (2 GiB less one byte).
constexpr std::uint64_t kMaxRecordFileBytes = 0x7FFFFFFFu;

enum class RecordEncoding { Utf8, Gbk };

// Why a field could not be written (SetField).
enum class FieldWrite {
  Written,
  TooLong,        // the text takes more bytes in the file's encoding than the field holds
  NotEncodable,   // a GBK file, and a character GBK has no code for
  NotInRecord,    // a record, offset or width below 0, or a field that leaves its record
  FileTooLarge,   // the field would end past kMaxRecordFileBytes
  SplitsCharacter,  // a UTF-8 file with a character across an edge of what is written (a file
                    // this system did not write): a piece of it would be left behind
};

// One field of a record and the text to put there.
struct FieldText {
  int offset = 0;
  int width = 0;
  CString text;
  char fill = ' ';
};

class FixedWidthRecords {
 public:
  explicit FixedWidthRecords(int record_bytes = kDataRecordBytes) : record_bytes_(record_bytes) {}

  // Reads the whole file. False, holding nothing, when it cannot be opened.
  bool Read(const CString& path);
  // The bytes of a file already in hand (what Read keeps).
  void Take(std::string bytes);
  // Writes the bytes held as the whole file (through the file layer's atomic save: the old
  // file stays whole when it fails). False when it cannot be written.
  bool Write(const CString& path) const;

  RecordEncoding Encoding() const { return encoding_; }
  // Whole records the file holds (a shorter tail is not one).
  std::uint64_t RecordCount() const;
  const std::string& Bytes() const { return bytes_; }

  // Whether a whole record k fits below kMaxRecordFileBytes.
  bool RecordFits(int record) const;
  // Puts the text into a field: its bytes in the file's encoding, then `fill` up to the
  // field's width. A file that ends before the field is first lengthened with NUL bytes;
  // bytes outside the field (a partial last record included) stay as they were. Nothing
  // changes unless the result is Written.
  FieldWrite SetField(int record, int offset, int width, const CString& text, char fill = ' ');
  // Several fields of one record at once (the data record editor writes a whole record so):
  // all of them, or none when one is refused (*refused then tells which). A character of a
  // UTF-8 file is looked for only across the outer edges of what the fields cover.
  FieldWrite SetFields(int record, const std::vector<FieldText>& fields, size_t* refused = nullptr);
  // The bytes a text takes in the file's encoding; false when the encoding cannot hold it.
  bool Encode(const CString& text, std::string* bytes) const;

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
  RecordEncoding encoding_ = RecordEncoding::Utf8;
};
