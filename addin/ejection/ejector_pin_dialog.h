// The ejector definition dialog: the designer defines round, shoulder and flat ejector pins
// and ejector sleeves for the core assembly (the current model, DESCRIPTION "CORE"): the
// supplier and size from the ejector catalogue, the design values, an anti-rotation variant,
// and the locating points, picked once when the dialog opens and again from the button
// "选顶针定位点". "应用" builds an ejector at every point (ejector_placement.h); the dialog
// stays open until "关闭".
//
// The module-wide object outlives its windows: an opening starts from the values of the
// previous window and sets only what it names (the catalogue values and design clearances
// stay). The picked points live with the window.
#pragma once

#include <vector>

#include "common/custom_button.h"
#include "common/modeless_dialog.h"
#include "ejection/ejector_catalogue.h"
#include "ejection/ejector_points.h"

// The refusals of Apply this dialog adds to the catalogue's own (their texts are the
// dialog's; tests look for them).
extern const char* const kChooseSizeMessage;        // "请选择顶出件的规格"
extern const char* const kChoosePointsMessage;      // "请选择定位点"
extern const char* const kNoCatalogueDataMessage;   // the size's data file could not be read
extern const char* const kNoOrderCodeMessage;       // the order-code template could not be read
extern const char* const kNoLengthSeriesMessage;    // no ordering length (no length series)
extern const char* const kNoSupportLengthMessage;   // a shoulder size without a support-length factor

class CDlgEjectorPin : public CModelessDialog, public EjectorCatalogueValues {
 public:
  enum { IDD = 2188 };
  explicit CDlgEjectorPin(CWnd* parent = nullptr);
  ~CDlgEjectorPin() override;

  CBitmap m_bmpPreview;
  CBitmap m_bmpAntiRotation[3];  // the pictures beside the anti-rotation radios
  CString m_strAntiRotation;     // "NO", "Type1" or "Type2"
  CString m_strSizeName;         // the size chosen in the tree; "" while none is
  CString m_strErpThickness;     // THICKNESS_ERP of the injector model
  CString m_strEpClearance;      // CLEARANCE_EP
  CString m_strEpHeight;         // H_EP
  CString m_strBpHeight;         // H_BP
  bool m_bPointsPicked = false;
  bool m_bSameModel = false;
  double m_dPointHeight = 0.0;   // the height of the point clicked in the first pick
  CString m_strL1, m_strLL, m_strT1, m_strT2;
  CString m_strAngle;
  CString m_strLabelSmallL, m_strLabelA, m_strLabelB;
  CString m_strOrderNo, m_strPinOrderNo;
  // The picked points, as Apply builds from them; the hidden lists show them as rows.
  std::vector<EjectorPick> m_picks;

  CComboBox m_cboSupplier;
  CStatic m_picPreview;
  CTreeCtrl m_treeSize;
  CButton m_radRoundEJP;
  CEdit m_editL1, m_editLL, m_editT1, m_editSpec;
  CEdit m_editSmallL, m_editA, m_editB, m_editAngle;
  CStatic m_stcAngle;
  CStatic m_stcPinOrderNo;
  CEdit m_editPinOrderNo;
  CCustomButton m_btnApply, m_btnClose, m_btnPickPoints;
  CButton m_chkSameModel;
  CListBox m_listHeights, m_listPaths, m_listNames;

  // The ordering length (and a sleeve's core pin length), the support length and the
  // clearance text for the chosen size and the first point's height.
  int UpdateLengthSeries();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  CString& FittedLength() override { return m_strLL; }

  afx_msg void OnPaint();
  afx_msg void OnBnClickedApply();
  afx_msg void OnBnClickedClose();
  afx_msg void OnTvnSelchangedSpecTree(NMHDR* notify, LRESULT* result);
  afx_msg void OnCbnSelchangeSupplier();
  afx_msg void OnBnClickedRadioRoundEJP();
  afx_msg void OnBnClickedRadioShoulderEJP();
  afx_msg void OnBnClickedRadioFlatEJP();
  afx_msg void OnBnClickedRadioSleeve();
  afx_msg void OnBnClickedRadioNo();
  afx_msg void OnBnClickedRadioType1();
  afx_msg void OnBnClickedRadioType2();
  afx_msg void OnBnClickedSelectPoints();
  afx_msg void OnEnKillfocusEditSpec();
  afx_msg void OnEnKillfocusEditL1();
  afx_msg void OnEnKillfocusEditLL();
  afx_msg void OnEnKillfocusEditT1();
  afx_msg void OnEnKillfocusEditSmallL();
  afx_msg void OnEnKillfocusEditA();
  afx_msg void OnEnKillfocusEditB();
  afx_msg void OnBnClickedSameModel();
  void OnCancel() override;
  // The title bar's close box: as the button does.
  afx_msg void OnClose();
  DECLARE_MESSAGE_MAP()

 private:
  // Closes a refused opening: its message was shown, no window stays.
  BOOL Refuse();
  // The type's radio, preview, labels, edits shown and the size edit's read-only state;
  // at the opening also the values the opening gives a sleeve's or shoulder pin's extra
  // edits.
  void PresentType(bool opening);
  // A type radio: the type, its presentation, the size tree of the supplier and the type,
  // and the size-dependent values emptied.
  void ChooseType(const char* type);
  void FillSizeTree();
  void ShowAntiRotation(const char* choice);
  // The picking (at the opening and from the button) into the store and the hidden lists;
  // false when the assembly lacks the heights' reference.
  bool PickPoints();
  // The clearance length S of shoulder and flat pins into the clearance text.
  void UpdateClearance();
  // The order number of the chosen kind (and a sleeve's core pin number).
  void ComposeOrderNumbers(bool corePin);
  void UpdateCorePinLength();
  void ComposeCorePinOrderNumber();
  // Why the catalogue values do not make an ejector; "" when they do.
  CString WhyNotReady() const;

  // Whether the order numbers shown were composed from templates that could be read.
  bool order_template_read_ = false;
  bool pin_order_template_read_ = false;
  bool refilling_tree_ = false;
};
