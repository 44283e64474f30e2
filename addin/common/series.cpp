/*
 * Reads the standard values from a series file, then picks one for a required size or fills a
 * control with them. The picks compare entries as numbers but return the file's own text, except
 * when PickSeriesValueOrRequired formats a value beyond the last entry. Both scan all but the last
 * entry and judge the last one separately, relying on ascending order.
 */
#include "common/series.h"

#include <cstdlib>
#include <vector>

#include "common/catalogue_text.h"
#include "mfc/mfc.h"

std::vector<CString> ReadSeriesEntries(const CString& path) {
  std::vector<CString> entries;
  CString text = ReadFileAll(path);
  if (text.IsEmpty()) return entries;
  int count = CountSubString(text, "#");
  for (int i = 1; i <= count; ++i) entries.push_back(GetItem(text, i, 2));
  return entries;
}

namespace {

double ValueOf(const CString& entry) { return std::atof(entry); }

}  // namespace

CString PickSeriesValue(const CString& path, double required) {
  std::vector<CString> entries = ReadSeriesEntries(path);
  if (entries.empty()) return CString();
  const size_t n = entries.size();
  // The entry before the first of entries 1 to n-1 that lies above the required value.
  size_t candidate = n >= 2 ? n - 2 : 0;
  // With 4, 6, 8, 10 and 7 required, 8 is the first above, so the candidate is 6. For 9 nothing
  // here is above, and the preset candidate 8 stands.
  for (size_t i = 0; i + 1 < n; ++i)
    if (ValueOf(entries[i]) > required) {
      candidate = i == 0 ? 0 : i - 1;
      break;
    }
  return ValueOf(entries[n - 1]) > required ? entries[candidate] : entries[n - 1];
}

CString PickSeriesValueOrRequired(const CString& path, double required) {
  std::vector<CString> entries = ReadSeriesEntries(path);
  if (entries.empty()) return CString();
  const size_t n = entries.size();
  CString result = entries[n - 1];
  // With 4, 6, 8, a required 5 gives "6", while 6 passes over its equal and gives "8".
  for (size_t i = 0; i + 1 < n; ++i)
    if (ValueOf(entries[i]) > required) {
      result = entries[i];
      break;
    }
  // The format rounds to a whole number: past a last entry of 10, 12.7 becomes "13" and 12.3
  // becomes "12".
  if (required > ValueOf(entries[n - 1])) result.Format("%0.0f", required);
  return result;
}

CString GetSeriesMax(const CString& path) {
  CString text = ReadFileAll(path);
  if (text.IsEmpty()) return CString();
  // A text without "#" has no entries; line 0 then selects line 1, as GetItem does.
  return GetItem(text, CountSubString(text, "#"), 2);
}

void FillListWithSeries(CListBox* list, const CString& path) {
  if (!list) return;
  list->ResetContent();
  std::vector<CString> entries = ReadSeriesEntries(path);
  for (size_t i = 0; i < entries.size(); ++i) list->InsertString(static_cast<int>(i), entries[i]);
}

void FillComboWithSeries(CComboBox* combo, const CString& path) {
  if (!combo) return;
  combo->ResetContent();
  std::vector<CString> entries = ReadSeriesEntries(path);
  for (size_t i = 0; i < entries.size(); ++i) combo->InsertString(static_cast<int>(i), entries[i]);
}
