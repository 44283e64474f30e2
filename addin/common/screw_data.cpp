#include "common/screw_data.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/catalogue_text.h"
#include "common/project_settings.h"

const char* const kScrewDiameterSeries = "component_info\\screw\\Screw_DiaSeries.txt";
const char* const kFlatScrewDiameterSeries = "component_info\\screw\\flat_screw\\Screw_DiaSeries.txt";
const char* const kScrewDataFile = "component_info\\screw\\ScrewData.txt";
const char* const kFlatScrewDataFile = "component_info\\screw\\flat_screw\\flatscrew_Data.txt";
const char* const kSpringWasherDataFile = "component_info\\screw\\spring_washer\\springwasher_Data.txt";

namespace {

// The largest size a screw table may give: the host's parts reach no farther (100 m).
constexpr double kLargestScrewSize = 100000.0;

// Whether a value of a screw table written as a number is no size: 0 or less, or beyond reach
// ("-3", "1e308", "inf"). A value that is no number stays the caller's to read.
bool IsNoSize(const CString& value) {
  const std::string text = value.str();
  char* end = nullptr;
  const double size = std::strtod(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size() && !(size > 0 && size <= kLargestScrewSize);
}

}  // namespace

int ReadScrewColumn(const CString& series, const CString& data, int last_line, const CString& size,
                    CStringArray& values) {
  const int columns = series.IsEmpty() ? 0 : CountSubString(series, "#");
  if (data.IsEmpty() || columns == 0) return PRO_TK_E_NOT_FOUND;

  // Only the sizes line 1 really holds take part: past its last field GetItem would give
  // that field again and make a size seem to stand in columns it does not have.
  const int examined = std::min(columns, CountItems(data, 1));
  int column = 0;
  for (int k = 1; k <= examined; ++k)
    if (GetItem(data, 1, k) == size) column = k;
  if (column == 0) return PRO_TK_E_NOT_FOUND;

  // A line past the end of the file, or one shorter than the column, would give an empty
  // or another size's value, and a number that is no size of a screw (0 or less, beyond any
  // length a part can have) would size its holes so; such a column is refused whole.
  const int lines = CountSubString(data, "^");
  for (int line = 2; line <= last_line; ++line)
    if (line > lines || CountItems(data, line) < column || IsNoSize(GetItem(data, line, column)))
      return PRO_TK_INVALID_FILE;
  for (int line = 2; line <= last_line; ++line) values.Add(GetItem(data, line, column));
  return PRO_TK_NO_ERROR;
}

namespace {

int ReadColumn(const char* series_file, const char* data_file, int last_line, const CString& size,
               CStringArray& values) {
  return ReadScrewColumn(ReadFileAll(AddInRootFolder + series_file), ReadFileAll(AddInRootFolder + data_file),
                         last_line, size, values);
}

}  // namespace

int ReadScrewDataRow(const CString& size, CStringArray& values, int lastLine) {
  if (lastLine < 2 || lastLine > kScrewDataLastLine) return PRO_TK_BAD_INPUTS;
  return ReadColumn(kScrewDiameterSeries, kScrewDataFile, lastLine, size, values);
}

int ReadFlatScrewDataRow(const CString& size, CStringArray& values) {
  return ReadColumn(kFlatScrewDiameterSeries, kFlatScrewDataFile, kScrewDataLastLine, size, values);
}

int ReadSpringWasherDataRow(const CString& size, CStringArray& values) {
  return ReadColumn(kScrewDiameterSeries, kSpringWasherDataFile, 6, size, values);
}

CString ScrewLengthSeriesPath(bool flat_head, const CString& diameter) {
  return AddInRootFolder + (flat_head ? "component_info\\screw\\flat_screw\\" : "component_info\\screw\\") +
         diameter + "ScrewLSeries.txt";
}

CString NoScrewDataMessage(const CString& diameter, bool flat_head) {
  // Why the diameter's data cannot be read: a table that is missing, empty or damaged says
  // so with its file, rather than seeming to lack that one diameter.
  const CString series = AddInRootFolder + (flat_head ? kFlatScrewDiameterSeries : kScrewDiameterSeries);
  const CString data = AddInRootFolder + (flat_head ? kFlatScrewDataFile : kScrewDataFile);
  const CString series_text = ReadFileAll(series), data_text = ReadFileAll(data);
  if (data_text.IsEmpty()) return "螺丝数据文件不存在或为空：" + data;
  if (series_text.IsEmpty()) return "螺丝直径系列文件不存在或为空：" + series;
  // A table whose first line names none of the series' sizes is not the table the series is
  // for (a garbled or another file).
  bool sizes = false;
  for (int entry = 1, count = CountSubString(series_text, "#"); entry <= count && !sizes; ++entry)
    for (int k = 1, n = CountItems(data_text, 1); k <= n && !sizes; ++k)
      sizes = GetItem(data_text, 1, k) == GetItem(series_text, entry, 2);
  if (!sizes) return "螺丝数据文件已损坏（第 1 行没有直径系列中的任何直径）：" + data;
  CStringArray probe;
  if (ReadScrewColumn(series_text, data_text, kScrewDataLastLine, diameter, probe) == PRO_TK_INVALID_FILE)
    return "螺丝数据文件中直径 " + diameter + " 的一列不完整，或有不是尺寸的数值（0、负数或过大）：" + data;
  CString text;
  text.Format("螺丝数据中没有直径 %s 的数据", diameter.GetString());
  return text;
}
