// The ejector redefinition dialog: in the core assembly the designer picks an ejector part
// that the definition built (a round, shoulder or flat pin, or a sleeve with its core pin),
// sees its size and design values read back from its dimensions and parameters, may choose
// another size of the catalogue and edit the values, and "确定" rewrites the part in place
// (and a sleeve's core pin), renamed by its kind and new size when the size changed. Nothing
// is placed, cut or saved.
//
// Each opening starts afresh: the picked part, its core pin and every value come from this
// opening, never from the previous window of the module-wide object.
#pragma once

#include "common/modeless_dialog.h"
#include "common/ok_cancel_bitmaps.h"
#include "ejection/ejector_catalogue.h"
#include "toolkit/toolkit.h"

// The models of the last opening, which its OK rewrites.
struct EjRedefineModels {
  ProMdl EjRedefineAssembly = nullptr;  // the core assembly
  ProMdl EjRedefinePart = nullptr;      // the picked ejector part
  ProMdl EjRedefineSleevePin = nullptr; // a sleeve's core pin, when it is in memory
};
extern EjRedefineModels EjRedefine;

class CDlgEjPinRedefine : public CModelessDialog, public EjectorCatalogueValues {
 public:
  enum { IDD = 2200 };
  explicit CDlgEjPinRedefine(CWnd* parent = nullptr);
  ~CDlgEjPinRedefine() override;

  double m_dPinLength = 0.0;        // the picked part's length dimension
  double m_dSleevePinLength = 0.0;  // a sleeve's core pin's length
  double m_dShoulderDia = 0.0;      // a shoulder pin's shoulder diameter
  double m_dSleeveDia = 0.0;        // a sleeve's outer diameter (its BD is its shank hole less it)
  CBitmap m_bmpPreview;
  CBitmap m_bmpAntiRotation[3];
  CString m_strSleevePinSpec;       // the core pin's SPECIFICATION as opened
  CString m_strSleevePinExLength;   // the core pin's EX_LENGTH as opened
  CString m_strAntiRotation;
  CString m_strLengthMax, m_strPinLengthMax;
  int m_bSizePicked = 0;
  CString m_strL, m_strT;
  CString m_strLabelA, m_strLabelB, m_strLabelSmallL;
  CString m_strAngle;
  CTreeCtrl m_treeSize;
  CStatic m_picPreview;
  CEdit m_editA, m_editL, m_editSmallL;

  int UpdateLengthSeries();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  CString& FittedLength() override { return m_strL; }

  afx_msg void OnBnClickedOk();
  afx_msg void OnBnClickedCancel();
  afx_msg void OnTvnSelchangedSpecTree(NMHDR* notify, LRESULT* result);
  afx_msg void OnBnClickedRadioNo();
  afx_msg void OnBnClickedRadioType1();
  afx_msg void OnBnClickedRadioType2();
  afx_msg void OnEnChangeEditA();
  afx_msg void OnEnChangeEditSmallL();
  afx_msg void OnEnKillfocusEditL();
  afx_msg void OnPaint();
  void OnCancel() override;
  // The title bar's close box: as the button does.
  afx_msg void OnClose();
  DECLARE_MESSAGE_MAP()

 private:
  BOOL Refuse();
  void ResetValues();
  // Reads the picked part (and a sleeve's core pin) into the fields.
  void ReadPart();
  void ReadCorePin();
  void UpdateClearance();
  // The core pin's ordering length for the d1 and L1 fields.
  void UpdateCorePinLength();
  bool CorePinSizeChanged() const;
  bool CorePinChanged() const;
  // Why OK cannot rewrite the part as the fields say; "" when it can.
  CString WhyNotReady();
  void WritePart();
  void WriteCorePin();

  OkCancelBitmaps bitmaps_;
};
