// The hydraulic cylinder: the designer chooses a cylinder of the catalogue (supplier, type,
// bore), the stroke, the rod extension, the rod's connection and the working pressure, and
// sees its push and pull forces (components/cylinder_spec.h). In define mode OK builds a new
// cylinder part from the supplier's HOB-FA template, named with the part prefix, the bore and
// a free number, saved and shown in its own window; in redefine mode it changes the picked or
// current cylinder part in the host. The window is the module-wide object's; the command
// tells it the mode (CommandModes.CylinderDefineMode).
#pragma once

#include "common/modeless_dialog.h"
#include "common/ok_cancel_bitmaps.h"
#include "components/cylinder_spec.h"

// The cylinder part OK works on: set by a redefinition's opening and by a definition's OK.
extern ProMdl CylinderRedefineModel;

class CDlgCylinder : public CModelessDialog {
 public:
  enum { IDD = 2296 };
  explicit CDlgCylinder(CWnd* parent = nullptr);

  CString m_strSupplier, m_strType, m_strDiameter, m_strStroke, m_strExtension, m_strConnection, m_strPressure;
  CString m_strPushText, m_strPullText, m_strRetractedText;
  CString m_strConnectionCode;  // "0", "1" or "2"
  CString m_strOpenDiameter;    // the bore a redefinition started with
  CylinderSpec m_spec;          // the spec file read last
  CString m_strSpecSupplier, m_strSpecDiameter;  // where that spec came from ("" before any)

  CTreeCtrl m_treeSupplier, m_treeType, m_treeDiameter;
  CEdit m_editExtension, m_editPressure;
  CComboBox m_comboConnection;

  int ReadCylinderSpec();
  void ComputeForces();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;

  afx_msg void OnBnClickedOk();
  afx_msg void OnBnClickedCancel();
  afx_msg void OnClose();
  afx_msg void OnSelchangedSupplierTree(NMHDR* header, LRESULT* result);
  afx_msg void OnSelchangedTypeTree(NMHDR* header, LRESULT* result);
  afx_msg void OnSelchangedDiameterTree(NMHDR* header, LRESULT* result);
  afx_msg void OnCbnSelchangeConnection();
  afx_msg void OnEnChangeRodExtension();
  afx_msg void OnEnChangePressure();
  DECLARE_MESSAGE_MAP()

 private:
  BOOL Refuse();
  // The cylinder chosen by the opening in redefine mode; false (the dialog to close) when
  // there is none.
  BOOL TakeCylinderToRedefine(ProMdl current);
  void FillTypes();
  void FillDiameters();
  // Whether OK may write the model: the template exists for the type, the spec in force is
  // the chosen bore's and the model has every dimension the rows set. False said why.
  bool MayWrite(ProMdl model) const;

  OkCancelBitmaps ok_cancel_;
};
