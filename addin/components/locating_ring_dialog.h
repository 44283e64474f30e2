// The locating ring of the project's sprue system (<prefix>_locating_ring.prt with its screws
// <prefix>_screw_loc.prt, in <prefix>_sprue_sys.asm): the dialog shows the ring's values, takes
// a stored spec of the catalogue (components/locating_ring_spec.h), lets the designer
// edit the values and save them as a spec of their own, and OK writes them into the
// ring and its screws and regenerates the sprue and cavity assemblies. Nothing is saved.
#pragma once

#include "common/custom_button.h"
#include "common/ok_cancel_bitmaps.h"
#include "components/locating_ring_spec.h"
#include "mfc/mfc.h"

class CDlgLocatingRing : public CDialog {
 public:
  enum { IDD = 2167 };
  explicit CDlgLocatingRing(CWnd* parent = nullptr);

  RingSpec m_spec;     // the values (the switches and the type are none of the controls)
  CString m_series;    // edit 2392
  CString m_specName;  // edit 2394
  UINT m_drawingId = 0, m_sketchId = 0;
  CBitmap m_drawing, m_sketch;
  CStatic m_drawingFrame, m_sketchFrame;
  CComboBox m_comboHorn;
  CTreeCtrl m_treeSeries, m_treeSpec;
  CCustomButton m_btnSave;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnBnClickedOk();
  afx_msg void OnBnClickedCancel();
  afx_msg void OnTvnSelchangedSeriesTree(NMHDR* header, LRESULT* result);
  afx_msg void OnTvnSelchangedSpecTree(NMHDR* header, LRESULT* result);
  afx_msg void OnCbnSelchangeHornHole();
  afx_msg void OnBnClickedSaveData();
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  BOOL Stop();
  void LoadPictures(RingPictureEvent event, bool horn);
  void DrawPictures();
  void FillSpecTree(const CString& series);

  OkCancelBitmaps ok_cancel_;
};
