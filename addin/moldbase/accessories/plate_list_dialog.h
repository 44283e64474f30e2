// The plate list ("模板参数列表"): every plate of the mold base in a table with its thickness,
// material and state, the plate's own dialog opened by a double click on its row (and the
// table filled again when it closes), the width and depth of the pry slots, and, for a new
// project, whether the build makes the plate drawings and records an insulating plate.
// OK writes the pry slots and the two switches (a hidden box counts as off); Cancel leaves
// them, and never takes back what a plate dialog opened from the list confirmed.
#pragma once

#include <vector>

#include "common/ok_cancel_bitmaps.h"
#include "mfc/mfc.h"
#include "moldbase/accessories/plate_model.h"

constexpr int kPlateList = 3100;
constexpr int kPrySlotWidthEdit = 3101;
constexpr int kPrySlotDepthEdit = 3102;
constexpr int kPlateDrawingsCheck = 3103;
constexpr int kInsulatingPlateCheck = 3104;

extern const char* const kPlateListHint;  // "双击列表中的行以对相关的模型进行编辑"

// A plate the list shows, by its row kind (1 A plate ... 10 stripper plate; the item data of
// its row): its name, thickness and state ("正常", or "被压缩" for a plate the record switches
// off), the model its material is read from, and the dialog a double click opens.
struct PlateListRow {
  int kind;
  CString name;
  CString thickness;
  CString state;
  PlateModelSource model;
  void (*open)();
};
// The rows of the mold base in the record, in the list's order: A, B, top and bottom clamp
// plates, space blocks and both ejector plates always; the runner stripper plate ("热流道隔板"
// for the hot runner, else "水口推板") unless the gate is large or that plate is open to the A
// plate; the support plate while SUPPORT_PLT is "YES"; the stripper plate while STR_PLT is
// "YES" and the gate is not the simplified pin-point gate.
std::vector<PlateListRow> ListedPlates();

class CDlgPlateParam : public CDialog {
 public:
  enum { IDD = 2087 };
  explicit CDlgPlateParam(CWnd* parent = nullptr);
  ~CDlgPlateParam() override;

  CListCtrl m_listPlates;
  CString m_strPrySlotWidth, m_strPrySlotDepth;
  CButton m_chkPlateDrawings, m_chkInsulatingPlate;

  // Reads the plates' materials (one retrieval each; no template in place of a missing
  // model) and fills the table anew. A, B, top or bottom clamp plate missing: the message
  // area says so and the table keeps the rows it had. Another plate missing: its material
  // is left empty.
  void FillPlateList();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnPlateListDblClk(NMHDR* pNMHDR, LRESULT* pResult);

  DECLARE_MESSAGE_MAP()

 private:
  OkCancelBitmaps bitmaps_;
};
