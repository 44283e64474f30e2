/*
 * Turns catalogue text into dialog fields, and dialog values back into text that the reader can
 * take apart again. Writing checks the lines first and touches the file last.
 */
#include "slider/spec_file.h"

#include <string>

#include "common/catalogue_text.h"
#include "common/messages.h"
#include "mfc/mfc.h"
#include "win32/file_system.h"

const char* const kSpecSavedMessage = "当前的规格已保存";
const char* const kSpecNotSavedMessage = "规格没有保存：";
const char* const kNotWholeNumberMessage = "不支持非整数的规格。";

bool ReadSpecText(const CString& text, std::initializer_list<SpecField> fields) {
  if (text.IsEmpty()) return false;
  for (const SpecField& f : fields) *f.field = GetItem(text, f.line, 1);
  return true;
}

bool WriteSpecFile(const CString& path, const std::vector<SpecLine>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!IsOneWordValue(lines[i].value)) {
      CString why;
      why.Format("%s第 %d 行（%s）的值为空、含有空白或以字节顺序标记开头。", kSpecNotSavedMessage,
                 static_cast<int>(i) + 1, lines[i].description);
      AfxMessageBox(why, MB_OK | MB_ICONWARNING);
      return false;
    }
    text += lines[i].value.str() + "  " + lines[i].description + "\r\n";
  }
  if (!win32::WriteFileBytes(path.str(), text)) {
    AfxMessageBox(CString(kSpecNotSavedMessage) + "文件不能写入：" + path, MB_OK | MB_ICONWARNING);
    return false;
  }
  ShowMessage(kSpecSavedMessage);
  return true;
}

bool IsWholeNumberName(const CString& text) {
  // Without this, an empty text would pass the loop and count as digits.
  if (text.IsEmpty()) return false;
  for (unsigned char c : text.str())
    if (c < '0' || c > '9') return false;
  return true;
}
