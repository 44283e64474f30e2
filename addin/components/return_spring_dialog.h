// The return springs of the ejection system: the designer chooses supplier, load series,
// outer diameter and free length from the spring catalogue (components/spring_catalogue.h),
// the preload, the life, the ejection stroke and the limit pin's size; the dialog shows the
// force of one spring, the compression ratio with the rated and the limit compression, the
// largest ejection stroke the mold base allows and the return pin's diameter, and warns in
// the message area when the compression is too large. OK writes the ticked spring models,
// the limit pin, the springs' guide rod and EJ_STROKE of the mold base's models
// (<prefix>_spring_rt1.prt, _spring_rt2.prt, _limited_pin.prt, _spring_gp.prt,
// _core_else.asm); nothing is saved or created.
#pragma once

#include "common/ok_cancel_bitmaps.h"
#include "components/spring_choice.h"
#include "mfc/mfc.h"

class CDlgReturnSpring : public CDialog {
 public:
  enum { IDD = 2223 };
  explicit CDlgReturnSpring(CWnd* parent = nullptr);

  // The shown fields.
  CString m_strSupplier, m_strLoadSeries, m_strDiameter, m_strLength, m_strPreload, m_strLife, m_strEjectStroke;
  CString m_strMaxStrokeText, m_strReturnPinText, m_strLimitPinDia, m_strRatioText, m_strRatedRatioText;
  CString m_strMaxCompText, m_strLimitCompText, m_strForceText, m_strHoleDia;
  // The values behind them.
  CString m_strInnerDia, m_strPitch, m_strSpringDim4, m_strLoad, m_strRatedRatio, m_strLimitRatio;
  CString m_strOpenLimitPinDia;
  CString m_strLimitPinValue2, m_strLimitPinValue3, m_strLimitPinValue4, m_strLimitPinValue5;
  CString m_strReturnPinDia, m_strHEp, m_strThicknessErp, m_strHSb, m_strClearanceEp;
  double m_dEjectorSpace = 0.0;

  CTreeCtrl m_treeSupplier, m_treeLoadSeries, m_treeDiameter, m_treeLimitPin;
  CListBox m_listLength;
  CButton m_chkReturnPinSprings, m_chkGuideRodSprings;
  CComboBox m_comboLife;
  CEdit m_editEjectStroke, m_editPreload;

  int ReadSpringData();
  int ReadCompressRatio();
  int ReadLimitedPinData();
  // The numbers the texts and the checks are made of, from the fields.
  SpringNumbers Numbers() const;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnBnClickedOk();
  afx_msg void OnTvnSelchangedSupplierTree(NMHDR* header, LRESULT* result);
  afx_msg void OnTvnSelchangedLoadSeriesTree(NMHDR* header, LRESULT* result);
  afx_msg void OnTvnSelchangedDiameterTree(NMHDR* header, LRESULT* result);
  afx_msg void OnTvnSelchangedLimitPinTree(NMHDR* header, LRESULT* result);
  afx_msg void OnLbnSelchangeLengthList();
  afx_msg void OnEnChangePreload();
  afx_msg void OnEnChangeEjectStroke();
  afx_msg void OnCbnSelchangeLife();
  DECLARE_MESSAGE_MAP()

 private:
  BOOL Stop();
  void FormStackTexts();
  // The names of the project's models.
  static CString ProjectModel(const char* ending);

  SpringChoice choice_;
  OkCancelBitmaps ok_cancel_;
};
