// The bill-of-materials values of the current part, or of a part picked in the current
// assembly, beside the host's window: Apply writes them and the dialog stays open; the size
// buttons measure the part in its default or in a picked coordinate system.
#pragma once

#include "bom/bom_values_dialog.h"
#include "toolkit/toolkit.h"

// The component path of the part picked last (from the assembly it was picked in).
extern ProAsmcomppath BomPickedPartPath;

class CDlgBOMParameterSet : public CBomValuesDialog {
 public:
  enum { IDD = 2227 };
  explicit CDlgBOMParameterSet(CWnd* parent = nullptr);
  ~CDlgBOMParameterSet() override;

  CString m_strCsysChoice;  // 2607: "默认坐标系" or "自选坐标系"
  int m_bCurrentPart = 1;   // 1: the part current at the opening; 0: a part picked in this run

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;
  afx_msg void OnClose();
  afx_msg void OnBnClickedApply();
  afx_msg void OnBnClickedClose();
  afx_msg void OnBnClickedSelectPart();
  bool EditedOutline(OutlineExtents* extents) override;
  DECLARE_MESSAGE_MAP()

 private:
  // Loads a part's values (its missing parameters created in the moment's order), weight
  // and name; the pick lists and the coordinate-system choice the first time in this run.
  void LoadPart(ProMdl part, BomCreation moment);
  // The part loaded at the opening or by the last pick, still in session; false (and said
  // in the message area) when there is none in this run or it is gone.
  bool EditedPart(ProMdl* part);
  // The part picked in the current window; false when the designer cancels.
  bool PickPart(ProMdl* part);

  ProMdl part_ = nullptr;
  CString partName_;   // the loaded part's model name, to know it again
  bool listsFilled_ = false;
};

// The outline of a solid in a coordinate system the designer picks now: false when nothing
// is picked, the pick is no coordinate system, its axes cannot be inverted, or the host
// cannot compute the outline.
bool OutlineInSelectedCsys(ProSolid solid, OutlineExtents* extents);
