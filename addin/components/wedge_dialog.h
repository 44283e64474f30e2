// Wedges that press an insert into its pocket, along one edge of the pocket of the cavity
// or the core plate: horizontal wedges (positions are X coordinates, the edge a Y
// coordinate) or vertical ones, as the command that opened the dialog says. The designer
// picks the mounting face and the positions in the host window when the dialog opens (and
// more with Add), chooses a section and a length of the wedge catalogue, may edit the
// positions, the edge coordinate and the installation height, and sees the wedges on a
// scaled plan of the mold base (components/wedge_preview.h). OK places them
// (components/wedge_placement.h) and closes the dialog.
#pragma once

#include <vector>

#include "common/grid_list.h"
#include "common/modeless_dialog.h"
#include "common/ok_cancel_bitmaps.h"
#include "components/wedge_catalogue.h"
#include "toolkit/toolkit.h"

class CDlgWedge : public CModelessDialog {
 public:
  enum { IDD = 2218 };
  explicit CDlgWedge(CWnd* parent = nullptr);
  ~CDlgWedge() override;

  // What the dialog holds; the texts keep their values from one opening to the next.
  int m_isCavitySide = 1;
  MoldBaseView m_view;
  CString m_wedgeModelName;  // line 24 of the model-name configuration
  WedgeData m_data;          // line 1 is "30" after each opening until a length is read
  CString m_sectionFolder;   // the chosen section's folder on disk
  CString m_lengthFileName;  // the chosen length file's name on disk, without ".txt"
  CString m_screwValues[5];  // screw data lines 3, 4, 5, 6, 9 of the size of line 6
  CString m_strSection, m_strLength, m_strFixedCoord, m_strHeight, m_strCoordLabel;
  double m_previewScale = 0;
  int m_previewLeft = 0, m_previewTop = 0, m_previewWidth = 0, m_previewHeight = 0;

  CTreeCtrl m_treeSection, m_treeLength;
  CGridList m_listPoints;
  CEdit m_editFixedCoord;
  CButton m_checkWasher;
  CStatic m_framePreview;

  // The coordinates of the point list, first row first.
  std::vector<CString> PointRows() const;
  // The kept mounting face (null when none is kept).
  ProSelection MountFace() const { return m_mountFace; }
  // Draws the preview now (the handlers redraw after every change).
  afx_msg void OnPaint();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;

  afx_msg void OnBnClickedOk();
  afx_msg void OnBnClickedCancel();
  afx_msg void OnClose();
  afx_msg void OnSelchangedSectionTree(NMHDR* notify, LRESULT* result);
  afx_msg void OnSelchangedLengthTree(NMHDR* notify, LRESULT* result);
  afx_msg void OnClickPointList(NMHDR* notify, LRESULT* result);
  afx_msg void OnBnClickedAdd();
  afx_msg void OnBnClickedReduce();
  DECLARE_MESSAGE_MAP()

 private:
  BOOL Refuse();
  // One pick sequence: the coordinates of the picked points; the first pick's face is kept.
  std::vector<CString> PickWedgePoints();
  void AppendRows(const std::vector<CString>& coordinates);
  void ReleaseMountFace();

  ProSelection m_mountFace = nullptr;
  OkCancelBitmaps m_okCancel;
  PlusMinusBitmaps m_plusMinus;
};
