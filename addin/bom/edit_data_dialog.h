// An editor of data record files: the records of a file of 50-byte records (a data field of
// 21 bytes, a comment field of 28 and a blank) in a list; a record is written back by its
// index, past the end of the file as well.
#pragma once

#include "common/custom_button.h"
#include "mfc/mfc.h"

// The fields of a data record: the data (bytes 0 to 20), the comment (21 to 48, read up to
// byte 49) and the end blank (49).
constexpr int kRecordDataOffset = 0, kRecordDataBytes = 21;
constexpr int kRecordCommentOffset = 21, kRecordCommentBytes = 28, kRecordCommentReadBytes = 29;
constexpr int kRecordEndOffset = 49;

class CDlgEditData : public CDialog {
 public:
  enum { IDD = 2078 };
  explicit CDlgEditData(CWnd* parent = nullptr);
  ~CDlgEditData() override;

  CString m_strFilePath;  // 2042
  int m_nIndex = 0;       // 2045: the record written next
  CString m_strData;      // 2046
  CString m_strComment;   // 2047
  CListCtrl m_listRecords;  // 2049
  CCustomButton m_btnOpen, m_btnWrite, m_btnClose;  // 2043, 2048, 1

  // Reads the file and lists its whole records; a file that cannot be read is said and the
  // list keeps its rows. False then.
  bool LoadRecordFile(const CString& path);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnBnClickedOpen();
  afx_msg void OnBnClickedWriteRecord();
  afx_msg void OnLvnItemchangedRecordList(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()
};
