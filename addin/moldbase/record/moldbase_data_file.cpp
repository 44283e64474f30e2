/*
 * Turns the mold-base record into numbered text lines and back, and checks the folders and names
 * the dialogs pass in. Saving runs from SaveMoldBaseData through WriteMoldBaseDataFile to
 * MoldBaseDataFileText. Loading has two separate steps: ChooseMoldBaseToLoad only stores a path in
 * MoldBaseLoadPath, and LoadMoldBaseDataFile later parses a file into MoldBaseRecord. Both
 * directions share the field numbers 1 to kMoldBaseFieldCount and the same descriptions, so a
 * changed description affects the reading of files already saved.
 */
#include "moldbase/record/moldbase_data_file.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/catalogue_text.h"
#include "common/folder_lists.h"
#include "common/project_settings.h"
#include "mfc/mfc.h"
#include "moldbase/record/catalogue_paths.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/value_lines.h"
#include "toolkit/types.h"
#include "win32/file_system.h"

const char* const kDefaultMoldBaseDataFile = "moldbase\\moldbase_info\\moldbase_info.txt";
const char* const kSavedMoldBaseFolder = "moldbase\\UserDFMoldBase";

const char* const kNoModelNameMessage = "请填写模架型号。";
const char* const kNoFolderNameMessage = "请填写新目录名称。";
const char* const kNoModelChosenMessage = "请选择模架型号。";
const char* const kBadModelNameMessage =
    "模架型号只能是一个文件名：不能含有 \\ / : * ? \" < > | 等符号，也不能是 . 或 ..。";
const char* const kBadFolderNameMessage =
    "目录名称只能是一个目录名：不能含有 \\ / : * ? \" < > | 等符号，也不能是 . 或 ..。";
const char* const kFolderOutsideMessage = "所选目录不在模架库目录 moldbase\\UserDFMoldBase 之内。";
const char* const kValueNotSavableMessage = "模架参数含有换行、^ 符号或文件不能保存的字符，不能保存：";
const char* const kSaveFailedMessage = "模架参数文件保存失败：";
const char* const kFolderNotCreatedMessage = "目录创建失败（已存在或无法创建）：";
const char* const kModelFileMissingMessage = "所选模架文件不存在：";
const char* const kMoldBaseFileDamagedMessage = "模架数据文件不完整或含有无效的数值，没有读入：";

CString MoldBaseLoadPath;

namespace {

// The first field whose value the file cannot hold, or 0.
int FirstUnsavableLine(const MoldBaseRecordType& record) {
  // Fields are numbered from 1, which leaves 0 free to mean that every value can be saved.
  for (int line = 1; line <= kMoldBaseFieldCount; ++line)
    if (!IsLineValue(record.Field(line))) return line;
  return 0;
}

void Refuse(const CString& text) { AfxMessageBox(text, MB_OK | MB_ICONWARNING); }

// Whether a value is a number whole (as strtod reads it, blanks around it aside) that is not
// finite: such a text is no size a mold base can have. A name that only begins like one
// ("infrared") is a text, not a number.
bool IsNonFiniteNumber(const CString& value) {
  const std::string text = value.str();
  const char* start = text.c_str();
  char* end = nullptr;
  // strtod turns an overflowing "1e999" into infinity, and it accepts "inf" and "nan" as numbers,
  // so isfinite catches all three.
  const double number = std::strtod(start, &end);
  // No characters consumed means the value is plain text or empty, which is allowed.
  if (end == start) return false;
  while (*end == ' ' || *end == '\t') ++end;
  // The number must reach the end of the text. For "infrared" strtod takes "inf" and stops at "r",
  // so the value counts as text.
  return *end == '\0' && !std::isfinite(number);
}

}  // namespace

CString SavedMoldBaseRoot() { return AddInRootFolder + kSavedMoldBaseFolder; }

CString MoldBaseDataFileText(const MoldBaseRecordType& record) {
  std::string text;
  for (int line = 1; line <= kMoldBaseFieldCount; ++line) {
    text += record.Field(line).str();
    // The separator is asked for per line because its width is not the same for every field.
    text += MoldBaseFieldSeparator(line);
    text += MoldBaseField(line).description;
    text += "\r\n";
  }
  return CString(std::move(text));
}

int WriteMoldBaseDataFile(const CString& path) {
  // The check is repeated here for callers that do not come through SaveMoldBaseData. It runs
  // before the file is touched, so an existing file survives a refusal.
  if (FirstUnsavableLine(MoldBaseRecord) != 0) return PRO_TK_BAD_INPUTS;
  if (path.IsEmpty() || !win32::WriteFileBytes(path.str(), MoldBaseDataFileText(MoldBaseRecord).str()))
    return PRO_TK_CANT_WRITE;
  return PRO_TK_NO_ERROR;
}

int LoadMoldBaseDataFile(const CString& path, CString* fault) {
  CString text = ReadFileAll(path);
  if (text.IsEmpty()) return PRO_TK_E_NOT_FOUND;
  const std::vector<std::string> lines = CatalogueLines(text);
  MoldBaseRecordType read = MoldBaseRecord;
  for (int line = 1; line <= kMoldBaseFieldCount; ++line) {
    // Builds the fault text for the current line and returns the error code, so a check can fail
    // in one return statement. The fault pointer is optional.
    auto refuse = [&](const CString& what) {
      if (fault) *fault = "第 " + CString(std::to_string(line)) + " 行 " + MoldBaseField(line).name + "：" + what;
      return PRO_TK_BAD_INPUTS;
    };
    if (line > static_cast<int>(lines.size())) return refuse("文件中没有这一行");
    const CString value = ValueBeforeDescription(&lines[line - 1], MoldBaseField(line).description);
    if (IsNonFiniteNumber(value)) return refuse("“" + value + "”不是有限的数值");
    read.Field(line) = value;
  }
  MoldBaseRecord = read;
  return PRO_TK_NO_ERROR;
}

CString DamagedMoldBaseFileText(const CString& path, const CString& fault) {
  return CString(kMoldBaseFileDamagedMessage) + path + "\n" + fault;
}

bool IsSavedMoldBaseFolder(const CString& folder) { return IsFolderBelow(folder, SavedMoldBaseRoot()); }

bool SaveMoldBaseData(const CString& folder, const CString& modelName) {
  if (modelName.IsEmpty()) {
    AfxMessageBox(kNoModelNameMessage, MB_OK);
    return false;
  }
  // The bare name is tested as well, because the extension can hide a bad one: "." becomes
  // "..txt", which is no longer a dot name.
  if (!IsSafeName(modelName + ".txt") || !IsSafeName(modelName)) {
    Refuse(kBadModelNameMessage);
    return false;
  }
  if (!IsSavedMoldBaseFolder(folder)) {
    Refuse(kFolderOutsideMessage);
    return false;
  }
  // WriteMoldBaseDataFile makes the same test but returns only a code. Testing here first lets the
  // message name the field, and leaves a failed write as the remaining cause of an error below.
  if (int line = FirstUnsavableLine(MoldBaseRecord); line != 0) {
    Refuse(CString(kValueNotSavableMessage) + MoldBaseField(line).name);
    return false;
  }
  const CString path = folder + "\\" + modelName + ".txt";
  if (WriteMoldBaseDataFile(path) != PRO_TK_NO_ERROR) {
    Refuse(CString(kSaveFailedMessage) + path);
    return false;
  }
  return true;
}

bool CreateMoldBaseFolder(const CString& parent, const CString& name) {
  if (name.IsEmpty()) {
    AfxMessageBox(kNoFolderNameMessage, MB_OK);
    return false;
  }
  // The name is checked before it is joined to the parent, so a separator in it cannot lead to
  // another folder.
  if (!IsSafeName(name)) {
    Refuse(kBadFolderNameMessage);
    return false;
  }
  if (!IsSavedMoldBaseFolder(parent)) {
    Refuse(kFolderOutsideMessage);
    return false;
  }
  const CString path = parent + "\\" + name;
  if (!win32::CreateFolder(path.str())) {
    Refuse(CString(kFolderNotCreatedMessage) + path);
    return false;
  }
  return true;
}

// Unlike the model name in SaveMoldBaseData, fileName already carries its extension, and nothing
// is appended.
bool ChooseMoldBaseToLoad(const CString& folder, const CString& fileName) {
  if (fileName.IsEmpty()) {
    AfxMessageBox(kNoModelChosenMessage, MB_OK);
    return false;
  }
  if (!IsSafeName(fileName)) {
    Refuse(kBadModelNameMessage);
    return false;
  }
  if (!IsSavedMoldBaseFolder(folder)) {
    Refuse(kFolderOutsideMessage);
    return false;
  }
  const CString path = folder + "\\" + fileName;
  if (!win32::FileExists(path.str())) {
    Refuse(CString(kModelFileMissingMessage) + path);
    return false;
  }
  // Set only after every check has passed. The record is unchanged at this point, since the file
  // has not been read yet.
  MoldBaseLoadPath = path;
  return true;
}
