/*
 * Shows a file of fixed-width records in a list and writes one record back at a time.
 * LoadRecordFile fills the list, and selecting a row copies its index, data and comment into the
 * edit fields. Writing reads the file again, replaces the record at the index in memory, saves the
 * file and reloads the list. The list is therefore only a view: what gets saved comes from the
 * file on disk and the edit fields.
 */
#include "bom/edit_data_dialog.h"

#include "common/dialog_handlers.h"
#include "common/record_file.h"

namespace {

constexpr int kRecordList = 2049;

void Refuse(const CString& text) { AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION); }

// Why a field was not written, for the designer.
CString WhyNotWritten(FieldWrite result, const char* field, int bytes, RecordEncoding encoding, int record) {
  CString text;
  // Written never arrives here, since the caller asks only after a refusal; the default case words
  // whatever other refusal is left as an index out of range.
  switch (result) {
    case FieldWrite::SplitsCharacter:
      text.Format("第%d条记录的首尾落在一个字符的中间（文件不是按记录写成的），没有写入。", record);
      break;
    case FieldWrite::TooLong:
      // The limit counts bytes, not characters: the 21 bytes of the data field hold 10 Chinese
      // characters of two bytes in GBK, but 7 of three bytes in UTF-8.
      text.Format("%s最多%d个字节（%s编码），没有写入。", field, bytes, encoding == RecordEncoding::Gbk ? "GBK" : "UTF-8");
      break;
    case FieldWrite::NotEncodable:
      text.Format("%s含有GBK编码中没有的字符，没有写入。", field);
      break;
    default:
      text = "序号超出数据文件能容纳的范围，没有写入。";
      break;
  }
  return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgEditData, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_SHARED_MESSAGE(WM_PAINT, PaintCaptionLogo)
  ON_SHARED_COMMAND(1, OnBnClickedClose)
  ON_BN_CLICKED(2043, &CDlgEditData::OnBnClickedOpen)
  ON_BN_CLICKED(2048, &CDlgEditData::OnBnClickedWriteRecord)
  ON_NOTIFY(LVN_ITEMCHANGED, kRecordList, &CDlgEditData::OnLvnItemchangedRecordList)
END_MESSAGE_MAP()

CDlgEditData::CDlgEditData(CWnd* parent) : CDialog(IDD, parent) {}

CDlgEditData::~CDlgEditData() = default;

void CDlgEditData::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, 2042, m_strFilePath);
  // Text that is no number makes this exchange fail, so UpdateData(TRUE) returns FALSE;
  // OnBnClickedWriteRecord relies on that to stop.
  DDX_Text(pDX, 2045, m_nIndex);
  DDX_Text(pDX, 2046, m_strData);
  DDX_Text(pDX, 2047, m_strComment);
  DDX_Control(pDX, kRecordList, m_listRecords);
  DDX_Control(pDX, 2043, m_btnOpen);
  DDX_Control(pDX, 2048, m_btnWrite);
  DDX_Control(pDX, 1, m_btnClose);
}

BOOL CDlgEditData::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  m_strFilePath.Empty();
  m_strData.Empty();
  m_strComment.Empty();
  m_nIndex = 0;
  m_listRecords.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  m_listRecords.InsertColumn(0, "序号", LVCFMT_LEFT, 40);
  m_listRecords.InsertColumn(1, "数据", LVCFMT_LEFT, 150);
  m_listRecords.InsertColumn(2, "注释", LVCFMT_LEFT, 280);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgEditData::OnBnClickedOpen() {
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, "All Files(*.TXT)|*.TXT||", this);
  if (dialog.DoModal() == IDOK) {
    m_strFilePath = dialog.GetPathName();
    LoadRecordFile(m_strFilePath);
  }
  UpdateData(FALSE);
}

bool CDlgEditData::LoadRecordFile(const CString& path) {
  FixedWidthRecords file;
  // The file is read before the list is cleared, so a failed read leaves the rows as they were.
  if (path.IsEmpty() || !file.Read(path)) {
    Refuse("无法打开数据文件：" + path);
    return false;
  }
  m_listRecords.DeleteAllItems();
  const std::uint64_t count = file.RecordCount();
  for (std::uint64_t k = 0; k < count; ++k) {
    const int record = static_cast<int>(k);
    CString index;
    index.Format("%d", record);
    // Records go in from 0 upward, so the row number equals the record index;
    // OnLvnItemchangedRecordList takes the row as the index and depends on this order.
    const int row = m_listRecords.InsertItem(record, index);
    m_listRecords.SetItemText(row, 1, file.Field(record, kRecordDataOffset, kRecordDataBytes));
    m_listRecords.SetItemText(row, 2, file.Field(record, kRecordCommentOffset, kRecordCommentReadBytes));
  }
  return true;
}

void CDlgEditData::OnLvnItemchangedRecordList(NMHDR* /*header*/, LRESULT* result) {
  UpdateData(TRUE);
  const int row = m_listRecords.GetNextItem(-1, LVNI_SELECTED);
  // The notification also comes when a row loses its selection; with no row selected the edit
  // fields keep their text.
  if (row < 0) return;
  m_nIndex = row;
  m_strData = m_listRecords.GetItemText(row, 1);
  m_strComment = m_listRecords.GetItemText(row, 2);
  UpdateData(FALSE);
  if (result) *result = 0;
}

void CDlgEditData::OnBnClickedWriteRecord() {
  // A value the exchange refused (an index that is no number) writes nothing.
  if (!UpdateData(TRUE)) return;
  if (m_nIndex < 0) {
    Refuse("序号不能小于0，没有写入。");
    return;
  }
  // The index is tested on an empty record object, before the file is opened, so an index that is
  // too large is refused whatever the file holds.
  if (!FixedWidthRecords().RecordFits(m_nIndex)) {
    Refuse("序号超出数据文件能容纳的范围，没有写入。");
    return;
  }
  FixedWidthRecords file;
  // The file is read afresh, so changes made to its other records since the list was filled are
  // kept.
  if (m_strFilePath.IsEmpty() || !file.Read(m_strFilePath)) {
    Refuse("无法打开数据文件：" + m_strFilePath);
    return;
  }
  // The whole record at once: the data, the comment and the end blank, or nothing.
  const char* names[] = {"数据", "注释", ""};
  // The three widths, 21 + 28 + 1, cover the 50 bytes of a record. The order has to match names,
  // because refused indexes both.
  const std::vector<FieldText> fields = {{kRecordDataOffset, kRecordDataBytes, m_strData},
                                         {kRecordCommentOffset, kRecordCommentBytes, m_strComment},
                                         {kRecordEndOffset, 1, CString()}};
  size_t refused = 0;
  const FieldWrite result = file.SetFields(m_nIndex, fields, &refused);
  if (result != FieldWrite::Written) {
    Refuse(WhyNotWritten(result, names[refused], fields[refused].width, file.Encoding(), m_nIndex));
    return;
  }
  // Nothing has reached the disk before this call; the refusals above leave the file untouched.
  if (!file.Write(m_strFilePath)) {
    Refuse("数据文件无法写入：" + m_strFilePath);
    return;
  }
  LoadRecordFile(m_strFilePath);
  // Moves on to the next record, so records can be entered in a row: after writing record 5 the
  // index shows 6, while the data and comment stay in their fields.
  ++m_nIndex;
  UpdateData(FALSE);
}
