// The die springs: the designer chooses a spring of the spring catalogue
// (components/spring_catalogue.h) by supplier, load series, outer diameter and free length,
// enters its preload and expected life, and sees its compression ratio, rated ratio, largest
// and limit compression lengths and force, with warnings in the message area when the
// preload goes too far. Spring Define copies the spring template
// "component_model\spring\spring.prt": in an assembly OK places the spring's hole UDFs at
// picked faces and axes or points and names the new part (nothing saved); without an
// assembly it names, saves and shows it. Spring Redefine changes a spring part (the current
// one or one picked in the assembly) and renames it only when its catalogue size changed. The window is the
// module-wide object's; the command tells it the mode (CommandModes.SpringDefineMode).
#pragma once

#include "common/modeless_dialog.h"
#include "common/ok_cancel_bitmaps.h"
#include "components/spring_choice.h"

// The spring part the dialog works on: the template in define mode (under its name "spring"
// while the dialog is open), the chosen spring in redefine mode; after OK the new or changed
// spring under its name. A definition that ends without a new spring leaves it null.
extern ProMdl SpringModel;

class CDlgSpring : public CModelessDialog {
 public:
  enum { IDD = 2225 };
  explicit CDlgSpring(CWnd* parent = nullptr);

  // The shown fields.
  CString m_strSupplier, m_strLoadSeries, m_strDiameter, m_strLength, m_strPreload, m_strLife;
  CString m_strRatioText, m_strRatedRatioText, m_strMaxCompressionText, m_strLimitLengthText, m_strForceText;
  CString m_strHoleDiameter;
  // The values behind them: lines 2, 3, 4 and 6 of the spring data file, the two ratios.
  CString m_strInnerDiameter, m_strPitch, m_strFourthDim, m_strLoad, m_strRatedRatio, m_strLimitRatio;
  // LOADSERIES, DIAMETER and LENGTH as the opening read them.
  CString m_strOpenLoadSeries, m_strOpenDiameter, m_strOpenLength;
  BOOL m_bAxisAndFace = FALSE, m_bPointAndFace = FALSE, m_bInAssembly = FALSE;

  CTreeCtrl m_treeSupplier, m_treeLoadSeries, m_treeDiameter;
  CListBox m_listLength;
  CComboBox m_comboLife;
  CButton m_checkAxisFace, m_checkPointFace;

  // The spring data file of the supplier, load series and diameter shown; the compression
  // ratio file of the supplier and load series. Both 0; a missing file changes nothing.
  int ReadSpringData();
  int ReadCompressRatio();
  SpringNumbers Numbers() const { return choice_.Numbers(); }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;

  afx_msg void OnBnClickedOk();
  afx_msg void OnBnClickedCancel();
  afx_msg void OnClose();
  afx_msg void OnTvnSelchangedSupplierTree(NMHDR* header, LRESULT* result);
  afx_msg void OnTvnSelchangedLoadSeriesTree(NMHDR* header, LRESULT* result);
  afx_msg void OnTvnSelchangedDiameterTree(NMHDR* header, LRESULT* result);
  afx_msg void OnLbnSelchangeLengthList();
  afx_msg void OnEnChangePreload();
  afx_msg void OnCbnSelchangeLifeCombo();
  afx_msg void OnBnClickedAxisFace();
  afx_msg void OnBnClickedPointFace();
  DECLARE_MESSAGE_MAP()

 private:
  BOOL Refuse();
  // The spring to redefine, from the current part or a pick in the current assembly; false
  // (the dialog to close) when there is none.
  bool TakeSpringToRedefine(ProMdl current);
  // Whether OK may write the spring: spring data of the chosen diameter read, a free length,
  // and a name the host takes when the spring is to be named. False said why.
  bool MayWrite(bool renaming, const CString& base) const;
  // The placement of define mode in an assembly: one UDF a pass until a pick ends it.
  void PlaceSprings(ProMdl target);
  // In define mode, the template under its placement name leaves the session.
  void EraseUnnamedTemplate();

  SpringChoice choice_;
  OkCancelBitmaps ok_cancel_;
};
