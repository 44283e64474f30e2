// The slider of type A: the module-wide modeless dialog in which the designer defines a new
// slider from the defaults file or redefines the slider assembly that is current when it
// opens. It holds the body and angular pin values of the design (the list "基本设计参数",
// whose cells are edited in place, and the controls beside it), runs the accessory
// dialogs that edit the accessory record (guide rails, locking block, angular pin
// holder), loads and saves designs, takes the design of another slider assembly, and on
// OK hands everything to the slider build (slider_build.h).
//
// The opening decides the mode afresh each time: a current assembly whose DESCRIPTION is
// "Slider_TypeA" and whose SL_INDEX is not "0" is redefined (and kept for the OK, so that a
// window switched in between does not make another assembly the redefined one); anything
// else defines a new slider. Whenever the fields are loaded (the defaults, a file, a model)
// the saved first-pin location and the angular pin diameter the holder dialog reads follow
// them; a diameter typed into its combo reaches AngularPinDiameter at the next exchange.
#pragma once

#include "common/custom_button.h"
#include "common/grid_list.h"
#include "common/modeless_dialog.h"
#include "common/ok_cancel_bitmaps.h"
#include "slider/slider_record.h"
#include "toolkit/toolkit.h"

extern const char* const kSliderNumberTakenMessage;  // "该编号的行位在当前目录中已存在，请选择另外的编号"
extern const char* const kSliderNumberFreeMessage;   // "目前的编号可以使用"
extern const char* const kSliderNumberedMessage;     // "组件的自动编号已完成"
extern const char* const kAssembleInTopMessage;      // "请在总装配图环境下装配"
extern const char* const kPickSliderMessage;         // "请选择现有的滑块组装"
extern const char* const kSliderNotSavedFileMessage; // the design file was not written (followed by why)
extern const char* const kSliderNotOpenedMessage;    // OK of a dialog whose opening did not finish

// The controls the handlers address.
enum SliderDialogControl : int {
  kSliderPreviewFrame = 2667,
  kSliderParamList = 3041,
  kSliderStrokeEdit = 2682,
  kSliderNumberEdit = 2683,
  kSliderAssembleCheck = 3008,
  kSliderCutCheck = 3009,
  kLeftRailCombo = 2685,
  kRightRailCombo = 2686,
  kLockBlockCombo = 2687,
  kHolderCombo = 2688,
  kLeftRailButton = 2689,
  kRightRailButton = 2690,
  kLockBlockButton = 2691,
  kHolderButton = 2692,
  kPinCountCombo = 2693,
  kPinTypeCombo = 2694,
  kPinDiameterCombo = 2673,
  kPinHeightEdit = 2695,
  kFromModelButton = 3201,
  kSaveDesignButton = 2700,
  kLoadDesignButton = 2701,
};

// The 14 rows of the list: label and field.
struct SliderListRow {
  const char* label;
  CString SliderDialogValues::*field;
};
extern const SliderListRow kSliderListRows[14];

// The preview of the switches (2238 holder and locking block, 2242 holder only, 2240
// locking block only, 2239 neither).
UINT SliderPreviewBitmap(const CString& holder, const CString& locking_block);

class CDlgSliderA : public CModelessDialog {
 public:
  enum { IDD = 2237 };
  explicit CDlgSliderA(CWnd* parent = nullptr);

  // The 23 values the dialog holds (empty at construction, kept between openings).
  SliderDialogValues m_fields;
  CString m_strSliderNumber;
  CString m_strSavedFirstPinLoc;  // what list row 9 takes back when two pins are chosen
  CString m_strPinCountAtOpen;
  CString m_strHolderAtOpen;
  CBitmap m_bmpPreview;
  UINT m_nPreviewBitmap = 0;

  // The design file: LoadSliderParamFile reads SliderLoadPath into the fields and the
  // accessory record (the saved first-pin location and the angular pin diameter with
  // them); a missing or empty file changes nothing. SaveSliderParamFile writes the file,
  // and says in a message box what stopped it (a value that would not read back, a file
  // that cannot be written). Both return 0.
  int LoadSliderParamFile();
  int SaveSliderParamFile(const CString& path);

  // The assembly the opening redefines (null for a new slider), and whether it ran to its end.
  ProMdl RedefinedAssembly() const { return redefined_; }
  bool Opened() const { return opened_; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;

  afx_msg void OnBnClickedOk();
  afx_msg void OnBnClickedCancel();
  afx_msg void OnClose();
  afx_msg void OnPaint();
  afx_msg void OnCbnSelchangePinDiameter();
  afx_msg void OnCbnSelchangePinCount();
  afx_msg void OnCbnSelchangeLeftRail();
  afx_msg void OnCbnSelchangeRightRail();
  afx_msg void OnCbnSelchangeLockingBlock();
  afx_msg void OnCbnSelchangeHolder();
  afx_msg void OnEnChangeSliderNumber();
  afx_msg void OnBnClickedLeftRailParams();
  afx_msg void OnBnClickedRightRailParams();
  afx_msg void OnBnClickedLockingBlockData();
  afx_msg void OnBnClickedHolderData();
  afx_msg void OnBnClickedSaveParams();
  afx_msg void OnBnClickedLoadParams();
  afx_msg void OnBnClickedAssemble();
  afx_msg void OnBnClickedCut();
  afx_msg void OnBnClickedGetDataFromModel();
  DECLARE_MESSAGE_MAP()

 private:
  BOOL Close();
  // The fields after a load: the saved first-pin location and the angular pin diameter follow.
  void FieldsLoaded();
  void WriteListRows();
  void ReadListRows();
  void EnableAccessoryButtons();
  void ChoosePreview();
  void DrawPreview();
  // A combo's chosen item into its field (the controls read first, shown again after).
  CString ChosenItem(int combo);
  template <class Dialog>
  void RunAccessoryDialog();

  CComboBox m_comboPinDiameter, m_comboLeftRail, m_comboRightRail, m_comboLockBlock, m_comboHolder, m_comboPinCount;
  CStatic m_stcPreview;
  CEdit m_editNumber;
  CButton m_btnAssemble, m_btnCut;
  CCustomButton m_btnLeftRail, m_btnRightRail, m_btnLockBlock, m_btnHolder, m_btnSave, m_btnLoad, m_btnFromModel;
  CGridList m_listParams;
  OkCancelBitmaps buttons_;
  ProMdl redefined_ = nullptr;
  bool opened_ = false;
};
