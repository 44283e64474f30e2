// What the ejector-plate and cavity-side screw dialogs share: a diameter list above a
// read-only edit, the quantity Q, the base values X and Y, and the position table
// (screw_table.h) of screws 1 to Q. The positions follow from X, Y and Q by the pattern of
// position_rules.h: screws 1 to 4 at the corners, the others in pairs on the lines at X and
// -X, spaced from Y down to -Y. When the quantity, X or Y edit loses the focus, the working
// list it feeds is built anew and the table rebuilt, losing what was typed into its cells; a
// quantity outside 4 to 20 is refused ("螺丝的数量请在4-20之间选择。") and the edit shows the last
// quantity accepted again, so that the quantity and the table always agree. OK writes the
// table's rows into the screws' position fields (those past the rows keep their values) and
// sets the dialog's accepted flag; with a new diameter it reloads the screws' catalogue values
// (a diameter the screw table lacks is named in the message area, the values stay).
#pragma once

#include "common/ok_cancel_bitmaps.h"
#include "mfc/mfc.h"
#include "moldbase/accessories/screw_table.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/position_rules.h"

constexpr int kScrewDiameterList = 3340;
constexpr int kScrewDiameterEdit = 3341;
constexpr int kScrewQuantityEdit = 3342;
constexpr int kScrewLengthEdit = 3343;  // the cavity-side screws only
constexpr int kScrewXEdit = 3344;       // "横向坐标"
constexpr int kScrewYEdit = 3345;       // "纵向坐标"
constexpr int kScrewTable = 3346;
constexpr int kScrewXList = 3347;       // the hidden working lists
constexpr int kScrewYList = 3348;

extern const char* const kScrewQuantityRefusal;  // "螺丝的数量请在4-20之间选择。"

// The record fields of one screw family.
struct ScrewPatternFields {
  CString MoldBaseRecordType::*diameter;
  CString MoldBaseRecordType::*quantity;
  CString MoldBaseRecordType::*x;
  CString MoldBaseRecordType::*y;
  const char* xStem;  // the position fields: stem + 1 to 20 ("EPSCREWX1")
  const char* yStem;
  ScrewsPerLine perLine;
  bool MoldBaseDialogStateType::*accepted;
  int (*loader)(const CString& diameter);
};

class CScrewPatternDialog : public CDialog {
 public:
  CString m_strDiameter, m_strQuantity, m_strX, m_strY;
  CListBox m_listDiameter;
  ScrewPositionTable m_table;

 protected:
  CScrewPatternDialog(UINT idd, const ScrewPatternFields& fields);
  void DoDataExchange(CDataExchange* pDX) override;
  // Opening: the members from the record, the working lists from the position fields and
  // the table of Q rows; the OK and Cancel pictures.
  void OpenPattern();
  // OK: the members and the rows into the record, the catalogue of a new diameter, the
  // accepted flag; ends the dialog.
  void WritePattern();
  // Cancel: the accepted flag cleared.
  void ClearAccepted();
  // The diameter chosen into its member; false when no entry is selected.
  bool TakeDiameter();
  int Quantity() const;

  afx_msg void OnPaint();
  afx_msg void OnKillfocusQuantity();
  afx_msg void OnKillfocusX();
  afx_msg void OnKillfocusY();
  DECLARE_MESSAGE_MAP()

 private:
  ScrewPatternFields fields_;
  CString acceptedQuantity_;
  OkCancelBitmaps bitmaps_;
};
