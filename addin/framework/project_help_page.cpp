#include "framework/project_help_page.h"

#include <vector>

#include "common/catalogue_text.h"
#include "common/messages.h"
#include "common/parameter_file.h"
#include "common/project_settings.h"

const char* const kParameterSavedMessage = "数据已经保存在相应的文件中";
const char* const kParameterNotSavedMessage = "参数设置文件无法写入，数据没有保存";
const char* const kParameterNotSavableMessage =
    "数据没有保存：参数名称和设置值中不能有空白、“#”或“^”，参数名称不能为空。";

namespace {
constexpr int kParamList = 3115;
constexpr int kSetButton = 3116;
constexpr int kColumnWidth = 138;
}  // namespace

BEGIN_MESSAGE_MAP(CDlgProjectHelp, CDialog)
  ON_BN_CLICKED(kSetButton, &CDlgProjectHelp::OnBnClickedSet)
END_MESSAGE_MAP()

CDlgProjectHelp::CDlgProjectHelp(CWnd* parent) : CDialog(IDD, parent) {}

void CDlgProjectHelp::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kParamList, m_listParams);
}

BOOL CDlgProjectHelp::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  m_listParams.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  m_listParams.InsertColumn(0, "参数名称", LVCFMT_LEFT, kColumnWidth);
  m_listParams.InsertColumn(1, "设置值", LVCFMT_LEFT, kColumnWidth);
  m_listParams.DeleteAllItems();
  const std::vector<ParameterRecord> records =
      ParseParameterRecords(ReadFileAll(AddInRootFolder + kParameterFileName));
  for (size_t i = 0; i < records.size(); ++i) {
    const int row = static_cast<int>(i);
    m_listParams.InsertItem(row, records[i].name);
    m_listParams.SetItemText(row, 1, records[i].value == kNoParameterValue ? CString() : records[i].value);
  }
  UpdateData(FALSE);
  return TRUE;
}

// Writes the table as the whole file, an empty value as "-". A row the file could not give
// back as it stands (a blank, "#" or "^" in it, or no name) is refused with the row's
// problem, and nothing is written; so is a file that cannot be written, which the message
// area says instead of the saved message.
void CDlgProjectHelp::OnBnClickedSet() {
  UpdateData(TRUE);
  std::vector<ParameterRecord> records;
  for (int row = 0; row < m_listParams.GetItemCount(); ++row)
    records.push_back({m_listParams.GetItemText(row, 0), m_listParams.GetItemText(row, 1)});
  for (size_t i = 0; i < records.size(); ++i) {
    const CString problem = ParameterRecordProblem(records[i]);
    if (!problem.IsEmpty()) {
      CString text;
      text.Format("%s\n第 %d 行：%s。", kParameterNotSavableMessage, static_cast<int>(i) + 1, problem.GetString());
      AfxMessageBox(text, MB_OK | MB_ICONWARNING);
      return;
    }
  }
  if (WriteParameterFile(AddInRootFolder + kParameterFileName, records)) {
    ShowMessage(kParameterSavedMessage);
  } else {
    ShowMessage(kParameterNotSavedMessage);
  }
}
