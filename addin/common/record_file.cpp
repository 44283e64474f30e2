#include "common/record_file.h"

#include "win32/encoding.h"
#include "win32/file_system.h"

bool FixedWidthRecords::Read(const CString& path) {
  bytes_.clear();
  std::string bytes;
  if (!win32::ReadFileBytes(path.str(), bytes)) return false;
  bytes_ = std::move(bytes);
  return true;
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
  if (!win32::IsValidUtf8(text)) text = win32::GbkToUtf8(text);
  return CString(text);
}
