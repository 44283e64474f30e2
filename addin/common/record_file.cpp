#include "common/record_file.h"

#include "win32/encoding.h"
#include "win32/file_system.h"

bool FixedWidthRecords::Read(const CString& path) {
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
  size_t start = 0, count = 0;
  if (!Span(record, offset, width, &start, &count)) return FieldWrite::NotInRecord;
  if (static_cast<std::uint64_t>(start) + count > kMaxRecordFileBytes) return FieldWrite::FileTooLarge;
  std::string encoded;
  if (!Encode(text, &encoded)) return FieldWrite::NotEncodable;
  if (encoded.size() > count) return FieldWrite::TooLong;
  encoded.resize(count, fill);
  if (bytes_.size() < start + count) bytes_.resize(start + count, '\0');
  bytes_.replace(start, count, encoded);
  return FieldWrite::Written;
}

bool FixedWidthRecords::Span(int record, int offset, int width, size_t* start, size_t* count) const {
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
  std::string text = bytes_.substr(start, count);
  text = text.substr(0, text.find('\0'));
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
    text.pop_back();
  if (encoding_ == RecordEncoding::Gbk || !win32::IsValidUtf8(text)) text = win32::GbkToUtf8(text);
  return CString(text);
}
