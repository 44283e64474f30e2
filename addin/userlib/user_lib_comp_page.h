// The data pages of the user-library dialog (CDlgUserLib): the instance page, with the
// chosen component's instances, its assembly references and its preview, and the dimension
// page, with its editable dimensions and their values (the value column edited in place).
// Both are filled from the component's library data file "<path>.dat" and preview
// "<path>.bmp", where path is the browser page's chosen component (without extension).
#pragma once

#include <vector>

#include "common/grid_list.h"
#include "mfc/mfc.h"

// Shows "<path>.bmp" in the picture, scaled to fit with its proportions kept; without a
// readable bitmap (or a path) the picture is cleared, so that no earlier component's
// preview stays. The bitmap is kept in *bitmap.
void ShowComponentPreview(CWnd* picture, CBitmap* bitmap, const CString& component_path);

class CDlgUserLibComp : public CDialog {
 public:
  enum { IDD = 2337 };
  explicit CDlgUserLibComp(CWnd* parent = nullptr);

  // Fills both lists and the preview from the component. The rows of an earlier component
  // go in any case; the chosen instance is kept only while the component and its list of
  // instances are the ones it was chosen in (else none is chosen, -1).
  void Fill(const CString& component_path);

  CListCtrl m_lstInstances;
  CListCtrl m_lstRefs;
  CStatic m_picPreview;
  CBitmap m_bmpPreview;
  int m_nSelInstance = -1;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnClickInstanceList(NMHDR* header, LRESULT* result);
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  CString filled_path_;
  std::vector<CString> filled_instances_;
};

class CDlgUserLibEditDim : public CDialog {
 public:
  enum { IDD = 2357 };
  explicit CDlgUserLibEditDim(CWnd* parent = nullptr);

  // Fills the grid (name, value, prompt of each editable dimension) and the preview: the
  // values of the instance row (from 0) of the editable-defaults section, or of its single
  // row for a component without instances; none while a component with instances has no
  // instance chosen (-1).
  void Fill(const CString& component_path, int instance);
  // Whether the grid shows that component with that instance's values.
  bool FilledFor(const CString& component_path, int instance) const;
  // Column 1 of every row.
  std::vector<CString> Values() const;

  CGridList m_gridDims;
  CStatic m_picPreview;
  CBitmap m_bmpPreview;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()

 private:
  bool filled_ = false;
  CString filled_path_;
  int filled_instance_ = -1;
};
