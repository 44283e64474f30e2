// CStringArray: MFC's growable array of CString. An index out of range throws
// CInvalidArgException* rather than touching memory that is not there.
#pragma once

#include <vector>

#include "mfc/cstring.h"
#include "mfc/object.h"

class CStringArray : public CObject {
  DECLARE_DYNAMIC(CStringArray)
 public:
  CStringArray() = default;
  CStringArray(const CStringArray&) = default;
  CStringArray& operator=(const CStringArray&) = default;

  INT_PTR GetSize() const { return static_cast<INT_PTR>(items_.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  BOOL IsEmpty() const { return items_.empty(); }
  // New size; new elements are empty. growBy is accepted and ignored.
  void SetSize(INT_PTR newSize, INT_PTR growBy = -1);
  void RemoveAll() { items_.clear(); }

  const CString& GetAt(INT_PTR index) const;
  void SetAt(INT_PTR index, LPCTSTR element);
  CString& ElementAt(INT_PTR index);
  const CString& operator[](INT_PTR index) const { return GetAt(index); }
  CString& operator[](INT_PTR index) { return ElementAt(index); }

  // Sets the element, growing the array when the index is past its end.
  void SetAtGrow(INT_PTR index, LPCTSTR element);
  INT_PTR Add(LPCTSTR element);
  INT_PTR Add(const CString& element);
  // Appends the other array; returns the index of its first element here.
  INT_PTR Append(const CStringArray& other);
  void Copy(const CStringArray& other) { items_ = other.items_; }

  // Inserts count copies at the index (an index past the end grows the array).
  void InsertAt(INT_PTR index, LPCTSTR element, INT_PTR count = 1);
  void InsertAt(INT_PTR startIndex, const CStringArray* other);
  void RemoveAt(INT_PTR index, INT_PTR count = 1);

 private:
  void Check(INT_PTR index) const;
  std::vector<CString> items_;
};
