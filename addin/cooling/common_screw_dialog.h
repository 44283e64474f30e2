// The common screw dialog: cap or countersunk screws that fasten two parts of the current
// assembly. The designer chooses the head, a diameter of the series and the options, picks
// the mounting face (where the head bears) and the insert bottom face (of the part that takes
// the thread); the dialog measures the distance l1 between them and proposes a standard
// length with the engaged length l2 and the length ratio. OK asks for a datum point and
// places a screw at every point of its feature (cooling/screw_placement.h); the dialog stays
// open for the next screws, its references cleared. Cancel closes it.
#pragma once

#include "common/ok_cancel_bitmaps.h"
#include "cooling/screw_dialog.h"

// The two faces of the last reference pick, and the parts and paths they belong to.
struct CommonScrewReferencesRecord {
  ProAsmcomppath threaded_path{};
  ProMdl threaded_part = nullptr;
  ProAsmcomppath mounting_path{};
  ProMdl mounting_part = nullptr;
  ProSelection mounting_face = nullptr;  // in the mounting part's path
  ProSelection bottom_face = nullptr;    // the insert bottom face, in the threaded part's path
  // Frees the two selections.
  void Free();
};
extern CommonScrewReferencesRecord CommonScrewReferences;

class CDlgCommonScrewDF : public CScrewDialog {
 public:
  enum { IDD = 2217 };
  explicit CDlgCommonScrewDF(CWnd* parent = nullptr);

  bool m_bReferencesPicked = false;
  bool m_bIsCavity = false, m_bIsCore = false, m_bIsTopAssembly = false;
  bool m_bFlatHead = false;
  CBitmap m_bmpPreview;
  UINT m_nPreview = 0;  // the resource id of the preview shown

  CButton m_chkCounterbore, m_chkThreadOnly;
  CButton m_btnReferences;
  CStatic m_picPreview;

  ScrewChoice Choice() const override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  bool Measured() const override { return m_bReferencesPicked; }
  BOOL OnInitDialog() override;
  void OnCancel() override;

  afx_msg void OnPaint();
  afx_msg void OnClose();
  afx_msg void OnBnClickedOk();
  afx_msg void OnBnClickedCancel();
  afx_msg void OnBnClickedSelectReferences();
  afx_msg void OnLbnSelchangeDiameterList();
  afx_msg void OnLbnSelchangeLengthList();
  afx_msg void OnEnChangeDepth();
  afx_msg void OnBnClickedCapHead();
  afx_msg void OnBnClickedFlatHead();
  afx_msg void OnBnClickedCounterbore();
  DECLARE_MESSAGE_MAP()

 private:
  BOOL Refuse();
  void ShowPreview(UINT bitmap);
  // Picks one planar solid face into the record; false when cancelled or refused (said).
  bool PickFace(const char* prompt, const char* not_planar, bool mounting);

  OkCancelBitmaps ok_cancel_;
};
