// Spur and bevel gears: part models driven by the gear parameters module M, tooth count Z,
// pressure angle ALPHA, face width B, addendum coefficient HAX, bottom clearance
// coefficient CX, profile shift X, bore DIA and, for a bevel gear, the mating gear's tooth
// count Z_ASM. In define mode the dialog starts from the spur template (the type combo
// switches to the bevel one) and OK names the gear with the part prefix, "_gear" and a free
// number, saves it and opens it in its own window; in redefine mode it changes the picked or
// current gear and regenerates it. For spur gears the dialog shows the pitch and outside
// diameters, warns of undercut for few teeth and refuses an undercut gear at OK. The window
// is the module-wide object's; the command tells it the mode (CommandModes.GearDefineMode).
#pragma once

#include "common/modeless_dialog.h"
#include "common/ok_cancel_bitmaps.h"
#include "toolkit/toolkit.h"

// The gear the dialog works on: set by the opening and by a change of type; kept afterwards.
extern ProMdl GearModel;

// The gear type a DESCRIPTION names: 1 spur ("Cylinder_Gear"), 2 bevel ("Conic_Gear"), else 0.
int GearTypeOf(const CString& description);
// "分度圆直径: " + M Z "%0.1f" + " (mm)" and "外圆直径：" + M (Z + 2 HAX) "%0.1f" + " (mm)".
CString PitchDiameterText(double module, double teeth);
CString OutsideDiameterText(double module, double teeth, double addendum);
// Too few teeth: below 17 a warning when the count is left; below 14 without a positive
// profile shift the gear is refused.
bool TeethWarnUndercut(double teeth);
bool TeethRefuseUndercut(double teeth, double shift);

class CDlgCylinderGear : public CModelessDialog {
 public:
  enum { IDD = 2298 };
  explicit CDlgCylinderGear(CWnd* parent = nullptr);

  int m_nGearType = 0;  // 0 none yet, 1 spur, 2 bevel
  CString m_strPreviousType;
  CString m_strModule, m_strTeeth, m_strPressureAngle, m_strFaceWidth, m_strBore, m_strAddendum, m_strClearance,
      m_strShift;
  CString m_strPitchText, m_strOutsideText;
  CString m_strType, m_strMatingTeeth;
  CListBox m_listModule;
  CEdit m_editTeeth, m_editAddendum, m_editMatingTeeth;
  CComboBox m_comboType;
  CStatic m_staticMating, m_staticPitch, m_staticOutside;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;

  afx_msg void OnBnClickedOk();
  afx_msg void OnBnClickedCancel();
  afx_msg void OnClose();
  afx_msg void OnLbnSelchangeModuleList();
  afx_msg void OnEnChangeAddendumCoef();
  afx_msg void OnEnKillfocusToothCount();
  afx_msg void OnCbnSelchangeGearType();
  DECLARE_MESSAGE_MAP()

 private:
  BOOL Refuse();
  // The gear to redefine: picked in an assembly or the current part; false (closing) when
  // there is none or it is no gear (said).
  bool TakeGearToRedefine(ProMdl current);
  // Shows the controls of the gear type and reads the gear's parameters into the fields.
  void ShowGear(bool set_type_text);
  void ComputeDiameters();

  OkCancelBitmaps ok_cancel_;
};
