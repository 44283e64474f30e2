// The mold-base definition: the modal dialog in which the designer chooses the gate type,
// the plate and guide-component suppliers, the size and the type of the mold base. Every
// choice goes into the module-wide mold-base record at once (moldbase/record), with the
// catalogue data of the new size or supplier; OK hands everything to the mold-base build,
// Cancel throws the unsaved work away. The preview shows the mold base in section and in
// plan (the drawing functions of preview_*.h; the dialog holds the layout of its last paint).
// The plate and accessory dialogs of buttons 2024 to 2036 come with their own code
// (moldbase/accessories), opened through the handshake of subdialog_buttons.h; a right click
// on a plate of the preview opens its plate dialog (plate_picking.h).
#pragma once

#include "common/custom_button.h"
#include "common/ok_cancel_bitmaps.h"
#include "mfc/mfc.h"
#include "moldbase/dialog/preview_layout.h"
#include "moldbase/dialog/subdialog_buttons.h"

// The layout members of the preview (presence factors, scales, plate faces and the plate
// rectangles m_rcRegion) come from PreviewLayout; the paint fills them anew each time.
class CDlgMoldbase : public CDialog, public PreviewLayout {
 public:
  enum { IDD = 2003 };
  explicit CDlgMoldbase(CWnd* parent = nullptr);
  ~CDlgMoldbase() override;

  // The mold-base type pictures the type list shows (60 icons, MoldBaseTypeTable's order).
  CImageList m_imageList;

  // The region of the preview the last left click hit (PlateRegions), -1 for none.
  int m_nSelectedRegion = -1;

  bool m_bPrefixChanged = false;  // the project's new part prefix is not applied yet
  bool m_bHasTopPlate = true;     // the chosen type has a top clamp plate (not AH to DH)

  // The choices, bound to the combos 2012 to 2016, and the combos.
  CString m_strGateType;
  CComboBox m_cmbGateType;
  CString m_strPlateSupplier;
  CComboBox m_cmbPlateSupplier;
  CString m_strGuideSupplier;
  CComboBox m_cmbGuideSupplier;
  CString m_strWidth;
  CComboBox m_cmbWidth;
  CString m_strLength;
  CComboBox m_cmbLength;
  CListCtrl m_listType;  // 2017: the mold-base types of the gate type, as pictures

  // Statics 2018 to 2023: the weights and centres of gravity.
  CString m_strTotalWeight, m_strCavityWeight, m_strCoreWeight;
  CString m_strTotalCentroid, m_strCavityCentroid, m_strCoreCentroid;

  // Buttons 2024 to 2037.
  CCustomButton m_btnPlateList, m_btnGuidePinBush, m_btnEgp, m_btnReturnPin, m_btnCavitySideScrew,
      m_btnCoreSideScrew, m_btnEjectorPlateScrew, m_btnSpaceBlockScrew, m_btnSupportPin, m_btnShoulderBolt,
      m_btnCavityPocket, m_btnInjectionMachine, m_btnSaveMoldBase, m_btnLoadMoldBase;
  CStatic m_stcPreviewFrame;  // 3062: the preview's area, hidden

  // The derived heights H_SB, H_EP and H_BP of the record, and the six weight and centre
  // texts, for the dialog's gate type, size and top clamp plate. Both return 0.
  int ComputeDerivedHeights();
  int ComputeWeightAndCentroid();
  // The type list for the gate type and the guide supplier GPSUPPLIER; the size lists of
  // the plate supplier and gate type (the lengths of m_strWidth). Each returns 0.
  int FillMoldBaseTypeList();
  // A sub-dialog button's dialog inside the handshake and the sequence of its row
  // (subdialog_buttons.h); the buttons' handler runs it with the row of the button clicked.
  void RunSubDialogButton(const SubDialogButton& button);
  int FillWidthCombo();
  int FillLengthCombo();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnOK() override;
  afx_msg void OnCancel() override;
  // The caption logo and the whole preview. Also called directly by the handlers that change
  // the mold base, outside a paint cycle: it takes its own device contexts.
  afx_msg void OnPaint();
  afx_msg void OnSelchangeGateType();
  afx_msg void OnSelchangePlateSupplier();
  afx_msg void OnSelchangeGuideSupplier();
  afx_msg void OnSelchangeWidth();
  afx_msg void OnSelchangeLength();
  afx_msg void OnKillfocusWidth();
  afx_msg void OnKillfocusLength();
  afx_msg void OnClickTypeList(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnBnClickedLoadMoldBase();
  // Buttons 2024 to 2036: the sub-dialog of the button's row and the handshake around it
  // (subdialog_buttons.h).
  afx_msg void OnBnClickedSubDialog(UINT id);
  // Plate picking in the preview (plate_picking.h).
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnRButtonDown(UINT flags, CPoint point);

  DECLARE_MESSAGE_MAP()

 private:
  // The start-up's refusal: the dialog ends with IDCANCEL (nothing was built).
  BOOL Refuse();
  // Buttons 2025, 2028, 2032 and 2033 for the gate type (2028 from m_bHasTopPlate).
  void EnableButtonsForGate();
  // The preview's scale and origin from the frame 3062.
  void SetPreviewScale();
  // The type list's pictures.
  void LoadTypeImages();
  // Redraws the preview at once and writes the values into the controls.
  void Redraw();
  // The component data refresh of a width (true) or a length chosen from its list.
  void RefreshComponents(bool width);
  // The typed width (true) or length.
  void TakeTypedSize(bool width);
  // A saved mold base into the record, and what the dialog derives from it.
  void LoadMoldBase(const CString& path);

  OkCancelBitmaps bitmaps_;
};
