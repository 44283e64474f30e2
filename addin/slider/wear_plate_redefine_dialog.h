// Redefinition of a wear plate (or an adjustment plate) of the current slider assembly: the
// designer picks the plate when the dialog opens; the dialog shows its size, direction,
// corner reliefs and screw-hole offsets as its dimensions hold them (the catalogue's values
// where a spec file of its size exists), lets the designer take another catalogue size, and
// OK writes the values back into the plate's dimensions and regenerates it and the slider.
// Nothing is created, renamed or saved.
//
// The plate picked is held from the pick to OK and forgotten at every opening, so that an
// OK after a refused or cancelled pick changes no part. W and L, and R1 and R2 where a
// corner takes them, must be numbers: OK refuses an empty or non-numeric one.
#pragma once

#include "common/modeless_dialog.h"
#include "common/ok_cancel_bitmaps.h"
#include "toolkit/toolkit.h"

extern const char* const kPickWearPlateMessage;  // "请选择需要修改的耐磨板"
extern const char* const kNotANumberMessage;    // followed by the field's name

// The style a corner code stands for: up to 0.05 "尖角", up to 0.15 "R位", above "凸耳".
CString CornerStyleOfCode(double code);
// The direction d2 stands for: "纵向" above 1.0, else "横向".
CString DirectionOfAngle(double d2);
// Whether the text is a finite number as a whole (blanks around it aside).
bool IsNumberText(const CString& text);

class CDlgWearPltReDF : public CModelessDialog {
 public:
  enum { IDD = 2277 };
  explicit CDlgWearPltReDF(CWnd* parent = nullptr);

  CString m_Thickness;  // read from the plate and the spec file, never written
  CString m_ScaledD0;   // ten times the plate's d0
  CString m_Width, m_Length, m_Direction, m_R1, m_R2;
  CString m_Corner[4];
  CString m_A[4], m_B[4];
  CTreeCtrl m_SpecTree;
  CStatic m_Preview;
  CBitmap m_PreviewBitmap;
  // The plate of this opening's pick; null until a plate is accepted.
  ProMdl m_PickedPlate = nullptr;

  // The spec file's values (lines 1 to 6) into the fields; a missing or empty file changes
  // nothing.
  void ReadSpecFile(const CString& path);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnPaint();
  afx_msg void OnDestroy();
  afx_msg void OnBnClickedOk();
  afx_msg void OnBnClickedCancel();
  afx_msg void OnTvnSelchangedSpecTree(NMHDR* notify, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  void ReadPlate(ProMdl plate);
  // The fields OK writes as numbers: false with a message box naming the first that is not.
  bool FieldsAreNumbers();
  OkCancelBitmaps buttons_;
};
