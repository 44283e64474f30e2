// Interlocks between the mold plates of the top assembly: the modeless dialog in which the
// designer clicks one of six types in an icon list, then a supplier and a size of the
// type's catalogue (which reads the size file), checks one of four mounting positions round
// the plate and types the edge distance and the distance from the mold centre; Apply
// places the interlock (components/interlock_placement.h) and clears the position, the
// dialog staying open for the next one.
//
// A size that cannot be read keeps the size shown and its values together; a change of
// type or supplier clears the size, so that an Apply never mixes one type's or supplier's
// values with another's.
#pragma once

#include "common/custom_button.h"
#include "common/modeless_dialog.h"
#include "components/interlock_size.h"

extern const char* const kEnterInterlockDistanceMessage;  // "请输入定位锁的安装尺寸"
extern const char* const kChooseInterlockSizeMessage;     // "请选择定位锁的规格"
extern const char* const kChooseInterlockPositionMessage;  // "请选择定位锁的安装位置"
extern const char* const kInterlockNotTopAssemblyMessage;  // "请打开模具总装图来进行加定位锁的操作。"

class CDlgTaperedLock : public CModelessDialog {
 public:
  enum { IDD = 2303 };
  explicit CDlgTaperedLock(CWnd* parent = nullptr);

  int m_nType = -1;      // 0 to 5, -1 none
  int m_nPosition = -1;  // 0 to 3 for "a" to "d", -1 none
  CString m_strTypeFolder;
  CString m_strSupplier;  // as the supplier tree shows it
  CString m_strTypeName, m_strSize, m_strEdgeDistance, m_strCenterDistance;
  InterlockSize m_size;  // the values of the size shown

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnBnClickedApply();
  afx_msg void OnBnClickedClose();
  afx_msg void OnClickTypeList(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnSelchangedSupplierTree(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnSelchangedSizeTree(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnBnClickedPositionA();
  afx_msg void OnBnClickedPositionB();
  afx_msg void OnBnClickedPositionC();
  afx_msg void OnBnClickedPositionD();
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  BOOL Refuse();
  void ChoosePosition(int position);
  void ClearSize();
  // Reads the chosen size's file into the values; a file that cannot be read changes
  // nothing (a short one says so).
  void ReadSize(const CString& size_text, const CString& size_file);

  CListCtrl m_listTypes;
  CImageList m_imageList;
  CTreeCtrl m_treeSuppliers, m_treeSizes;
  CButton m_checkPosition[4];
  CCustomButton m_btnApply, m_btnClose;
  CStatic m_stcPreview;
  CBitmap m_bmpPreview;
  CString supplier_folder_;  // the chosen supplier's folder name on disk
  bool filling_ = false;     // a tree being filled: its selection changes are not the designer's
};
