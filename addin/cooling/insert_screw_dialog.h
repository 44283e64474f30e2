// The insert screw dialog: in the cavity ("CAVITY") or core ("CORE") assembly, cap screws
// sunk by their depth that pass through the plate carrying an insert into the insert. The
// mounting face is the datum "BOTTOM" of that plate (the cavity's A plate, 41/50; the core's
// B plate, 46/64); the designer picks the insert's bottom face, the dialog measures l1 and
// proposes a length. Apply asks for a datum point and places a screw at every point of its
// feature (cooling/screw_placement.h), the screws in component 44 of the cavity or 49 of the
// core. The dialog paints its title into its caption, which names the mold half.
#pragma once

#include "common/custom_button.h"
#include "cooling/screw_dialog.h"

// The screw mounting face of the opening's assembly, and the insert bottom face of the last
// accepted pick (each a selection in its part's path; none when the dialog is closed).
extern ProSelection MountingFaceSelection;
extern ProSelection InsertBottomFaceSelection;

// The titles the dialog paints into its caption.
extern const char* const kCavityInsertScrewTitle;  // "收定模镶件螺钉定义"
extern const char* const kCoreInsertScrewTitle;    // "收动模镶件螺钉定义"

class CDlgCvCrScrewDF : public CScrewDialog {
 public:
  enum { IDD = 2215 };
  explicit CDlgCvCrScrewDF(CWnd* parent = nullptr);

  bool m_bBottomFacePicked = false;
  bool m_bIsCavity = false;
  CBitmap m_bmpPreview;
  CCustomButton m_btnApply, m_btnClose, m_btnBottomFace;
  CStatic m_picture;

  // A cap screw sunk by the depth, with the washer as the box stands.
  ScrewChoice Choice() const override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  bool Measured() const override { return m_bBottomFacePicked; }
  BOOL OnInitDialog() override;
  void OnCancel() override;

  afx_msg void OnMove(int x, int y);
  afx_msg void OnPaint();
  afx_msg void OnClose();
  afx_msg void OnBnClickedApply();
  afx_msg void OnBnClickedClose();
  afx_msg void OnBnClickedSelectBottomFace();
  afx_msg void OnLbnSelchangeDiameter();
  afx_msg void OnLbnSelchangeLength();
  afx_msg void OnEnChangeDepth();
  DECLARE_MESSAGE_MAP()

 private:
  BOOL Refuse();
  void PaintTitle();
  // The mounting model's path and its face "BOTTOM" in that path; false when the current
  // assembly lacks them.
  bool MountingFace(ProMdl assembly, ProAsmcomppath* path, ProMdl* model, ProSelection* face) const;
};
