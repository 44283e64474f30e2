/*
 * Keeps a growable list of CString in one vector, items_. Access by index is tested before the
 * vector is touched. SetAtGrow and InsertAt take an index past the end as a request to grow and
 * fill the gap with empty strings. Errors are thrown as pointers made with new, the MFC way, so a
 * handler catches a pointer.
 */
#include "mfc/string_array.h"

#include "mfc/exceptions.h"

IMPLEMENT_DYNAMIC(CStringArray, CObject)

void CStringArray::Check(INT_PTR index) const {
  if (index < 0 || index >= GetSize()) throw new CInvalidArgException("CStringArray 下标越界。");
}

void CStringArray::SetSize(INT_PTR newSize, INT_PTR) {
  if (newSize < 0) throw new CInvalidArgException("CStringArray 的大小不能为负。");
  items_.resize(static_cast<size_t>(newSize));
}

const CString& CStringArray::GetAt(INT_PTR index) const {
  Check(index);
  return items_[static_cast<size_t>(index)];
}

void CStringArray::SetAt(INT_PTR index, LPCTSTR element) {
  Check(index);
  items_[static_cast<size_t>(index)] = element;
}

CString& CStringArray::ElementAt(INT_PTR index) {
  Check(index);
  return items_[static_cast<size_t>(index)];
}

void CStringArray::SetAtGrow(INT_PTR index, LPCTSTR element) {
  if (index < 0) throw new CInvalidArgException("CStringArray 下标越界。");
  // With 2 elements, index 5 resizes to 6 and leaves 2 to 4 empty.
  if (index >= GetSize()) items_.resize(static_cast<size_t>(index) + 1);
  items_[static_cast<size_t>(index)] = element;
}

INT_PTR CStringArray::Add(LPCTSTR element) {
  items_.emplace_back(element);
  return GetSize() - 1;
}

INT_PTR CStringArray::Add(const CString& element) {
  items_.push_back(element);
  return GetSize() - 1;
}

INT_PTR CStringArray::Append(const CStringArray& other) {
  const INT_PTR first = GetSize();
  if (&other == this) {
    // A vector may not insert a range of its own elements, so appending the array to itself needs
    // a copy.
    const std::vector<CString> copy = other.items_;
    items_.insert(items_.end(), copy.begin(), copy.end());
  } else {
    items_.insert(items_.end(), other.items_.begin(), other.items_.end());
  }
  return first;
}

void CStringArray::InsertAt(INT_PTR index, LPCTSTR element, INT_PTR count) {
  if (index < 0 || count < 0) throw new CInvalidArgException("CStringArray 下标越界。");
  if (index > GetSize()) items_.resize(static_cast<size_t>(index));
  items_.insert(items_.begin() + index, static_cast<size_t>(count), CString(element));
}

void CStringArray::InsertAt(INT_PTR startIndex, const CStringArray* other) {
  if (!other) return;
  if (startIndex < 0) throw new CInvalidArgException("CStringArray 下标越界。");
  // Copied before the resize, so an array inserted into itself contributes only its old elements.
  const std::vector<CString> copy = other->items_;
  if (startIndex > GetSize()) items_.resize(static_cast<size_t>(startIndex));
  items_.insert(items_.begin() + startIndex, copy.begin(), copy.end());
}

void CStringArray::RemoveAt(INT_PTR index, INT_PTR count) {
  // A range may end exactly at the size: of 5 elements, index 3 with count 2 passes and count 3
  // throws.
  if (count < 0 || index < 0 || index + count > GetSize())
    throw new CInvalidArgException("CStringArray 下标越界。");
  items_.erase(items_.begin() + index, items_.begin() + index + count);
}
