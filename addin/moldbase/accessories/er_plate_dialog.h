// The ejector retainer plate dialog ("顶针面板参数", ejector_plates_dialog.h): its thickness
// (THICKNESS_ERP, default line 2) and the clearance between the two ejector plates
// (CLEARANCE_EP: "0", "4" or a typed value), written by OK.
#pragma once

#include "moldbase/accessories/ejector_plates_dialog.h"

constexpr int kEjectorClearanceCombo = 2060;

class CDlgERPlate : public CEjectorPlatesDialog {
 public:
  enum { IDD = 2091 };
  explicit CDlgERPlate(CWnd* parent = nullptr);

  CString m_strClearance;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
};

void ShowERPlateDialog();
