// What the two BOM dialogs share: the value controls (same ids in both templates) and their
// members, the pick lists, the part-name and ERP choices, and the size buttons. A derived
// dialog says which part it edits and how its outline is taken; the rules themselves are
// bom_parameters.h.
#pragma once

#include "bom/bom_parameters.h"
#include "mfc/mfc.h"

// A BOM value in a combo box as MFC's exchange shows it (a value that begins a list entry
// shows that entry), except that an empty value shows empty, not the first entry.
void DDX_BomCombo(CDataExchange* pDX, int id, CString& value);

class CBomValuesDialog : public CDialog {
 public:
  CString m_strModelName;  // 2622: the part's model name with ".prt"
  CString m_strWeight;     // 2616
  CString m_strPartName;   // 2603
  CString m_strNameEn;     // 2604
  CString m_strSize;       // 2605: ORD_NUMBER
  CString m_strSupplier;   // 2287
  CString m_strMaterial;   // 2610
  CString m_strComment;    // 2609
  CString m_strBuy;        // 2611
  CString m_strStore;      // 2612
  CString m_strDrw;        // 2613
  CString m_strErpPick;    // 2614: the ERP entry chosen (not stored)
  CString m_strErpCode;    // 2615: ERP_NO
  CString m_strYl1;        // 2618
  CString m_strYl2;        // 2620
  CString m_strProject;    // written as MOLD_NO
  CString m_strDesigner;   // written as MODELED_BY
  CComboBox m_cmbPartName, m_cmbSupplier, m_cmbMaterial, m_cmbComment, m_cmbErpCode;

 protected:
  CBomValuesDialog(UINT idd, CWnd* parent);

  // The value controls; a value longer than a string parameter holds stops the exchange.
  void DoDataExchange(CDataExchange* pDX) override;

  BomValues Values() const;
  void TakeValues(const BomValues& values);
  // Empties the values and the weight (not the ERP entry shown).
  void EmptyValues();
  // The five pick lists from their files, in file order.
  void FillPickLists();

  // The outline of the part the dialog edits, as its size buttons take it; false when there
  // is none (no part, no coordinate system picked, the host cannot compute it).
  virtual bool EditedOutline(OutlineExtents* extents) = 0;

  afx_msg void OnCbnSelchangePartName();
  afx_msg void OnCbnSelchangeErpCode();
  afx_msg void OnBnClickedAutoSize();
  afx_msg void OnBnClickedRoughAllowance();
  afx_msg void OnBnClickedHeatTreatAllowance();
  DECLARE_MESSAGE_MAP()

 private:
  // The third field of the chosen entry of a pick list (its line i + 1); false when the
  // file reads empty or nothing is chosen.
  bool ChosenThirdField(CComboBox& combo, const char* list, CString* shown, CString* third);
  void AllowanceSize(const CString& allowance, bool (*rule)(const OutlineExtents&, const CString&, CString*));
};
