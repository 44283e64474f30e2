// The waterline dialog: one cooling channel drilled into a mold part and the fitting at its
// open end. The designer chooses the kind (nipple, plug, O-ring seat, plain blind hole), the
// placement mode (which references the channel is placed on), the counterbore (for the
// O-ring: the groove only), the step hole and "hole only", and one specification of the
// cooling catalogue through the supplier and up to three trees (standard, diameter,
// specification). The preview shows the variant, the list its dimensions, which the designer
// edits in place. Apply places the channel and its fitting (waterline_placement.h); the
// dialog stays open for the next one.
#pragma once

#include <vector>

#include "common/custom_button.h"
#include "common/grid_list.h"
#include "common/modeless_dialog.h"
#include "cooling/waterline_placement.h"

// The model item of the model that was current when the waterline dialog last opened; its
// string parameter SUPPLIER_COOLING keeps the supplier between openings.
extern ProModelitem CoolingModelItem;

// The preview bitmap of a kind, its options and a mode: one of 2359 to 2423. For the O-ring
// the groove only decides alone while it is on; for the blind hole only the step counts.
UINT CoolingPreviewBitmap(CoolingKind kind, bool counterbore, bool step, WaterlineMode mode);

class CDlgCoolingDF : public CModelessDialog {
 public:
  enum { IDD = 2201 };
  explicit CDlgCoolingDF(CWnd* parent = nullptr);
  ~CDlgCoolingDF() override;

  bool m_bHoleOnly = false;
  bool m_bIsAssembly = true;
  bool m_bCounterbore = true;
  bool m_bStepHole = false;
  bool m_bExternalRef1 = false, m_bExternalRef2 = false;
  bool m_bIsCavity = false, m_bIsCore = false, m_bIsTopAssembly = false;
  int m_nKind = 0;  // CoolingKind
  int m_nMode = 0;  // WaterlineMode
  int m_nStepRows = 0;
  int m_nCounterboreRows = 2;
  UINT m_nPreview = 0;  // the preview bitmap shown

  CString m_strFittingModel, m_strNameInfix, m_strKindFolder;
  CString m_strHoleDia, m_strExtendLen, m_strStepDia, m_strStepDepth, m_strEndAngle;
  CString m_strBottomDia, m_strBottomDepth, m_strCounterboreDepth, m_strCounterboreDia;
  CString m_strSpecLine6, m_strSpecLine3;
  CString m_strGrooveOuterDia, m_strGrooveInnerDia, m_strGrooveDepth;
  CString m_strWaterLen, m_strEdgeDist, m_strOffset;
  CString m_strStandard, m_strDiameter, m_strSpec, m_strSupplier;
  // The names on disk of the chosen standard, diameter and specification (the trees show
  // "." for "_" and "/" for "~").
  CString m_strStandardFolder, m_strDiameterFolder, m_strSpecFile;

  CBitmap m_bmpPreview;
  CStatic m_picPreview;
  CTreeCtrl m_treeStandard, m_treeDiameter, m_treeSpec;
  CComboBox m_cmbSupplier;
  CButton m_chkCounterbore, m_chkStep, m_chkHoleOnly;
  CCustomButton m_btnApply, m_btnClose;
  CGridList m_listParams;
  CStatic m_lblStandard, m_lblDiameter, m_lblSpec;
  CEdit m_editStandard, m_editDiameter;

  // Deletes the list's rows and inserts those of the kind, mode and options with their
  // values.
  void FillParamList();

  // One row of the list: its label and the member its value is.
  struct ParamRow {
    const char* label;
    CString CDlgCoolingDF::*value;
  };
  // The rows of the current kind, mode and options, in order.
  std::vector<ParamRow> ParamRows() const;

  // What Apply places: the kind, mode, boxes, choices and values as they stand.
  WaterlineRequest Request() const;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;

  afx_msg void OnPaint();
  afx_msg void OnClose();
  afx_msg void OnBnClickedApply();
  afx_msg void OnBnClickedClose();
  afx_msg void OnBnClickedNipple();
  afx_msg void OnBnClickedPlug();
  afx_msg void OnBnClickedORing();
  afx_msg void OnBnClickedBlindHole();
  afx_msg void OnTvnSelchangedStandardTree(NMHDR* notify, LRESULT* result);
  afx_msg void OnTvnSelchangedDiameterTree(NMHDR* notify, LRESULT* result);
  afx_msg void OnTvnSelchangedSpecTree(NMHDR* notify, LRESULT* result);
  afx_msg void OnCbnSelchangeSupplier();
  afx_msg void OnBnClickedCounterbore();
  afx_msg void OnBnClickedStepHole();
  afx_msg void OnBnClickedModeCurve();
  afx_msg void OnBnClickedModeEndPoint();
  afx_msg void OnBnClickedModePoint();
  afx_msg void OnBnClickedModeAxis();
  afx_msg void OnBnClickedModeRefFace();
  DECLARE_MESSAGE_MAP()

 private:
  BOOL Refuse();
  void ChooseKind(CoolingKind kind);
  void ChooseMode(WaterlineMode mode);
  void RefreshPreview();
  // Empties a tree without taking its passing selections for the designer's; refills it with
  // the sub-folders or the catalogue files of a folder (none for an empty folder).
  void EmptyTree(CTreeCtrl* tree);
  void Refill(CTreeCtrl* tree, const CString& folder, bool folders);
  // The chosen standard, diameter and specification, shown and on disk, emptied.
  void ClearChoices();
  // The selected item of a tree: its text and its name on disk.
  void TakeChoice(CTreeCtrl* tree, CString* shown, CString* real);
  // The standard tree of the kind's supplier folder (empty for an unusable supplier).
  void FillStandardTree();
  void ReadSpecification();
  CoolingKind Kind() const { return static_cast<CoolingKind>(m_nKind); }
  WaterlineMode Mode() const { return static_cast<WaterlineMode>(m_nMode); }

  bool refilling_ = false;
};
