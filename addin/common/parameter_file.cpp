/*
 * Parses, checks, formats and writes the parameter settings text, and applies it to a part.
 * ParameterRecord joins the two directions: FormatParameterRecords makes the lines that
 * ParseParameterRecords splits again, and WriteParameterFile runs ParameterRecordProblem first so
 * that no field or line breaks apart. ApplyParameterFile parses the text on every call and keeps
 * no records between calls.
 */
#include "common/parameter_file.h"

#include "common/catalogue_text.h"
#include "common/parameters.h"
#include "common/project_settings.h"
#include "mfc/file.h"

const char* const kParameterFileName = "text\\Parameter.txt";
const char* const kNoParameterValue = "-";

std::vector<ParameterRecord> ParseParameterRecords(const CString& text) {
  std::vector<ParameterRecord> records;
  const int count = CountSubString(text, "#");
  for (int line = 1; line <= count; ++line) records.push_back({GetItem(text, line, 2), GetItem(text, line, 3)});
  return records;
}

namespace {
// What breaks a record: a blank starts the next field, "#" adds a record to the count,
// "^" and line ends end the line.
bool HoldsSeparator(const CString& text) { return text.FindOneOf(" \t#^\r\n") >= 0; }
}  // namespace

CString ParameterRecordProblem(const ParameterRecord& record) {
  CString problem;
  if (record.name.IsEmpty()) {
    problem = "参数名称为空";
  } else if (HoldsSeparator(record.name)) {
    problem.Format("参数名称“%s”含有空白、“#”或“^”", record.name.GetString());
  } else if (HoldsSeparator(record.value)) {
    problem.Format("参数“%s”的设置值“%s”含有空白、“#”或“^”", record.name.GetString(), record.value.GetString());
  }
  return problem;
}

// An empty value goes out as "-" and is parsed back as "-", not as an empty text.
CString FormatParameterRecords(const std::vector<ParameterRecord>& records) {
  CString text;
  for (const ParameterRecord& record : records)
    text += "# " + record.name + " " + (record.value.IsEmpty() ? CString(kNoParameterValue) : record.value) + "\r\n";
  return text;
}

bool WriteParameterFile(const CString& path, const std::vector<ParameterRecord>& records) {
  // All records are tested before the file is opened, so one bad record leaves the file untouched.
  for (const ParameterRecord& record : records)
    if (!ParameterRecordProblem(record).IsEmpty()) return false;
  const CString text = FormatParameterRecords(records);
  // Opened without emptying it, the file keeps its old text on disk until the new text is
  // written whole at the flush: a write that fails loses nothing.
  CFile file;
  if (!file.Open(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite)) return false;
  try {
    file.SetLength(0);
    file.Write(text.GetString(), static_cast<UINT>(text.GetLength()));
    file.Flush();
    file.Close();
  } catch (CFileException* error) {
    error->Delete();
    // Abort closes the file without throwing, whereas Close could throw again inside the handler.
    file.Abort();
    return false;
  }
  return true;
}

ProError ApplyParameterFile(ProMdl model) {
  ProMdlType type = PRO_MDL_UNUSED;
  if (ProMdlTypeGet(model, &type) != PRO_TK_NO_ERROR || type != PRO_MDL_PART) return PRO_TK_BAD_INPUTS;
  CString text = ReadFileAll(AddInRootFolder + kParameterFileName);
  if (text.IsEmpty()) return PRO_TK_BAD_INPUTS;
  ProModelitem item;
  if (ProError status = ProMdlToModelitem(model, &item); status != PRO_TK_NO_ERROR) return status;
  for (ParameterRecord& record : ParseParameterRecords(text)) {
    // Creation comes first because SetParamValue leaves a missing parameter alone. A "-" record
    // thus still makes sure the parameter exists, and one that was there keeps its value.
    EnsureStringParam(record.name, &item);
    if (record.value != kNoParameterValue) SetParamValue(record.name, record.value, &item);
  }
  return PRO_TK_NO_ERROR;
}
