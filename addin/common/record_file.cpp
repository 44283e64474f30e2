/*
 * Keeps a whole file in memory as one byte string and reads or replaces fields in it by position.
 * Take settles the encoding once from the bytes, and Field and Encode follow it from then on. Span
 * turns record, offset and width into a byte range for reading and writing alike. Edits stay in
 * memory until Write is called.
 */
#include "common/record_file.h"

#include <algorithm>
#include <cstdint>

#include "win32/encoding.h"
#include "win32/file_system.h"

bool FixedWidthRecords::Read(const CString& path) {
  // Emptying first means a failed read can't leave the previous file's bytes behind.
  Take(std::string());
  std::string bytes;
  if (!win32::ReadFileBytes(path.str(), bytes)) return false;
  Take(std::move(bytes));
  return true;
}

void FixedWidthRecords::Take(std::string bytes) {
  bytes_ = std::move(bytes);
  encoding_ = win32::IsValidUtf8(bytes_) ? RecordEncoding::Utf8 : RecordEncoding::Gbk;
}

bool FixedWidthRecords::Write(const CString& path) const { return win32::WriteFileBytes(path.str(), bytes_); }

std::uint64_t FixedWidthRecords::RecordCount() const {
  return record_bytes_ > 0 ? bytes_.size() / static_cast<size_t>(record_bytes_) : 0;
}

bool FixedWidthRecords::RecordFits(int record) const {
  // The sum and product are taken in 64 bits, so a large record number can't wrap. With 50-byte
  // records the last one that fits is 42949671.
  return record >= 0 && record_bytes_ > 0 &&
         (static_cast<std::uint64_t>(record) + 1) * static_cast<std::uint64_t>(record_bytes_) <= kMaxRecordFileBytes;
}

bool FixedWidthRecords::Encode(const CString& text, std::string* bytes) const {
  if (encoding_ == RecordEncoding::Utf8) {
    *bytes = text.str();
    return true;
  }
  // GBK writes "?" for a character it has no code for: such a text is refused, not altered.
  *bytes = win32::Utf8ToGbk(text.str());
  return win32::GbkToUtf8(*bytes) == text.str();
}

FieldWrite FixedWidthRecords::SetField(int record, int offset, int width, const CString& text, char fill) {
  return SetFields(record, {{offset, width, text, fill}});
}

FieldWrite FixedWidthRecords::SetFields(int record, const std::vector<FieldText>& fields, size_t* refused) {
  struct Placed {
    size_t start, count;
    std::string bytes;
  };
  // Every field is checked and encoded here before the loop at the end changes a byte, which is
  // what makes the call all or nothing.
  std::vector<Placed> placed;
  size_t low = SIZE_MAX, high = 0;
  for (size_t i = 0; i < fields.size(); ++i) {
    const FieldText& f = fields[i];
    Placed p;
    FieldWrite result = FieldWrite::Written;
    if (!Span(record, f.offset, f.width, &p.start, &p.count)) {
      result = FieldWrite::NotInRecord;
    } else if (static_cast<std::uint64_t>(p.start) + p.count > kMaxRecordFileBytes) {
      result = FieldWrite::FileTooLarge;
    } else if (!Encode(f.text, &p.bytes)) {
      result = FieldWrite::NotEncodable;
    } else if (p.bytes.size() > p.count) {
      result = FieldWrite::TooLong;
    }
    if (result != FieldWrite::Written) {
      if (refused) *refused = i;
      return result;
    }
    // Longer texts were refused above, so this only pads: "M6" in a field of 5 gets three fill
    // characters. Equal lengths keep the replace below from shifting later bytes.
    p.bytes.resize(p.count, f.fill);
    low = std::min(low, p.start);
    high = std::max(high, p.start + p.count);
    placed.push_back(std::move(p));
  }
  // A UTF-8 character whose first byte lies before the edge: writing over its other bytes
  // (or its first ones) would leave a piece of it, and the file would read as GBK.
  auto inside_character = [this](size_t at) {
    return at < bytes_.size() && (static_cast<unsigned char>(bytes_[at]) & 0xC0) == 0x80;
  };
  if (encoding_ == RecordEncoding::Utf8 && !placed.empty() && (inside_character(low) || inside_character(high))) {
    // The edges belong to the fields taken together, so index 0 is reported whichever field
    // touches the split character.
    if (refused) *refused = 0;
    return FieldWrite::SplitsCharacter;
  }
  for (const Placed& p : placed) {
    if (bytes_.size() < p.start + p.count) bytes_.resize(p.start + p.count, '\0');
    bytes_.replace(p.start, p.count, p.bytes);
  }
  return FieldWrite::Written;
}

bool FixedWidthRecords::Span(int record, int offset, int width, size_t* start, size_t* count) const {
  // Comparing width with what is left after offset avoids overflow in offset + width. With 50-byte
  // records, record 2, offset 10 and width 5 give start 110 and count 5.
  if (record < 0 || offset < 0 || width < 0 || record_bytes_ <= 0 || offset > record_bytes_ ||
      width > record_bytes_ - offset)
    return false;
  *start = static_cast<size_t>(record) * static_cast<size_t>(record_bytes_) + static_cast<size_t>(offset);
  *count = static_cast<size_t>(width);
  return true;
}

bool FixedWidthRecords::Holds(int record, int offset, int width) const {
  size_t start = 0, count = 0;
  return Span(record, offset, width, &start, &count) && start + count <= bytes_.size();
}

CString FixedWidthRecords::Field(int record, int offset, int width) const {
  size_t start = 0, count = 0;
  if (!Span(record, offset, width, &start, &count) || start >= bytes_.size()) return CString();
  // substr stops at the end of the bytes, so a field the file only partly holds yields the part
  // that is there.
  std::string text = bytes_.substr(start, count);
  text = text.substr(0, text.find('\0'));
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
    text.pop_back();
  // The check is repeated on the field alone, because a field edge can cut a character even in a
  // file that is valid UTF-8 as a whole.
  if (encoding_ == RecordEncoding::Gbk || !win32::IsValidUtf8(text)) text = win32::GbkToUtf8(text);
  return CString(text);
}
