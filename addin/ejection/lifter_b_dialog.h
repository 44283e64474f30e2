// The lifter dialog of type B: a lifter body standing at α on a slide block with its screw
// along the body, two guide blocks, built from "component_model\lifter\lifter_type_B\".
// The dialog keeps the clearances P and Q and the width W (B + 2) in step with the entries.
#pragma once

#include "ejection/lifter_dialog.h"

class CDlgLifterB : public CLifterDialog {
 public:
  enum { IDD = 2290 };
  explicit CDlgLifterB(CWnd* parent = nullptr);
  ~CDlgLifterB() override;

  // Lines 3 to 11 of the screw data column of M.
  CString m_strScrewCol3, m_strScrewCol4, m_strScrewCol5, m_strScrewCol6, m_strScrewCol7, m_strScrewCol8,
      m_strScrewCol9, m_strScrewCol10, m_strScrewCol11;
  CString m_strSlideBlockModelName;
  CString m_strG, m_strJ, m_strF, m_strPText, m_strQText;
  CEdit m_editT, m_editB, m_editG, m_editJ, m_editL, m_editH;
  CComboBox m_comboM;

  static const LifterType kType;

  // Loads the screw values of a size; a size without screw data shows the framework's
  // message box for an improper argument and changes nothing (false).
  bool ReadScrewData(CString size);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  CString& BlockModelName() override { return m_strSlideBlockModelName; }
  bool ReadDesign(ProMdl assembly, const CString& index) override;
  void UpdateDerived() override;
  bool DerivedFinite() const override;
  bool PlanBuild(bool renumber, std::vector<LifterPartJob>* jobs, std::vector<std::pair<const char*, double>>* assembly_dims,
                 std::vector<std::pair<const char*, CString>>* assembly_params) override;

  afx_msg void OnEnChangeT();
  afx_msg void OnEnChangeG();
  afx_msg void OnEnChangeJ();
  afx_msg void OnEnChangeH();
  afx_msg void OnEnChangeL();
  afx_msg void OnEnChangeB();
  afx_msg void OnCbnSelchangeM();
  DECLARE_MESSAGE_MAP()

 private:
  void UpdateP();
  void UpdateQ();
};

// The lifter stroke of type B, S·tan α; false at α where tan α or cos α is not finite.
bool LifterBStroke(double stroke, double alpha, double* value);
// The clearances P and Q of type B (X: line 8 of the screw's data column); false where
// cos α is 0.
bool LifterBClearances(double alpha, double g, double j, double t, double h, double l, double x, double* p, double* q);
// The thread factor of the slide-block screw: 2.0 up to M 6.5, 1.9 up to M 8.5, 1.7 above.
double LifterBThreadFactor(double m);
