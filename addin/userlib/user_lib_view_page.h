// The browser page of the user library (first tab of CDlgUserLib): the library's folders as
// a tree, the bitmaps of the chosen folder six at a time, and the component chosen by a
// click on its thumbnail.
//
// The library is AddInRootFolder + "component_model\Library" with its sub-folders; every
// "*.bmp" of a folder stands for a component of the same name (the file name up to its
// first "."). Folder paths are built from the folders' names on disk, never from the texts
// the tree shows.
#pragma once

#include "mfc/mfc.h"

class CDlgUserLibView : public CDialog {
 public:
  enum { IDD = 2336 };
  static constexpr int kThumbs = 6;
  explicit CDlgUserLibView(CWnd* parent = nullptr);

  // The folder selected in the tree ("" until one is), the name of the component clicked
  // last, and the path of the component the last click chose (folder + "\" + name; "" when
  // the last click hit no thumbnail).
  CString m_strFolder;
  CString m_strCompName;
  CString m_strCompPath;
  int m_nGroup = 0;

  // The files of the folder (names with their extension, sorted), and how many.
  CListBox m_lstBmpFiles;
  int FileCount() const;

  // The folder path of a tree item: root + "\" + the names on disk of the item and its
  // ancestors from the top down ("Library" for the top item).
  CString GetItemPath(const CString& root, HTREEITEM item);
  // Refills m_lstBmpFiles from m_strFolder (files whose names cannot stand in a path are
  // left out).
  void FillBmpList();
  // Where outline k stands on the page, and the frames' rectangles on the screen.
  CRect OutlineRect(int k) const;

  CTreeCtrl m_treeLib;
  CStatic m_picThumb[kThumbs];

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnSelchangedLibTree(NMHDR* header, LRESULT* result);
  afx_msg void OnBnClickedNextGroup();
  afx_msg void OnBnClickedPrevGroup();
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  void ShowGroup();
  void ClearFrames();

  CImageList m_imgTree;
  CBitmap m_bmpThumb[kThumbs];
};

// Draws the four sides of the rectangle with the pen selected in the DC. Returns 0.
int DrawRectOutline(CDC* dc, int left, int top, int right, int bottom);
