// The lifter dialog of type A: a lifter body standing at α in its T-block at β, two guide
// blocks and the T-block's screw, built from "component_model\lifter\lifter_type_A\".
#pragma once

#include "ejection/lifter_dialog.h"

class CDlgLifterA : public CLifterDialog {
 public:
  enum { IDD = 2283 };
  explicit CDlgLifterA(CWnd* parent = nullptr);
  ~CDlgLifterA() override;

  CString m_strTBlockModelName;
  CString m_strBeta, m_strT1, m_strT2, m_strDelta, m_strA;
  CEdit m_editBeta;

  static const LifterType kType;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  CString& BlockModelName() override { return m_strTBlockModelName; }
  bool ReadDesign(ProMdl assembly, const CString& index) override;
  void UpdateDerived() override;
  bool DerivedFinite() const override;
  bool PlanBuild(bool renumber, std::vector<LifterPartJob>* jobs, std::vector<std::pair<const char*, double>>* assembly_dims,
                 std::vector<std::pair<const char*, CString>>* assembly_params) override;

  afx_msg void OnEnChangeBeta();
  DECLARE_MESSAGE_MAP()
};

// The thread factor of the T-block screw's required length: 1.0 up to M 6.5, 0.9 up to
// M 8.5, 0.7 above.
double LifterAThreadFactor(double m);
// The T-block's d6 for a T-block of length L under a lifter at β with its slot's t2.
double LifterATBlockD6(double t2, double beta, double length);
// The T-block screw of size M (its screw data's row) under an ejector plate that thick: its length, the first of the size's length series that holds the plate less 1 and
// the thread's engagement, and the depths the T-block's threaded hole takes from it (d21 with
// the screw data's columns 10 and 11, d24 with column 10), and the screw data's column 3 (c3).
// False when the size has no screw data or its series no length that fits.
struct LifterATBlockScrew {
  CString length_text;
  double d21 = 0, d24 = 0, c3 = 0;
};
bool LifterATBlockScrewFor(const CString& m_text, double plate, LifterATBlockScrew* screw);
