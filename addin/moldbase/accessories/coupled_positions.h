// Coupled coordinates of the pin dialogs: while the dialog's box "坐标值同时改变" (or
// "相关坐标值同时改变") is ticked, a coordinate typed into one edit of a group of four is
// copied into the other three; the guide pins and support pins keep their fourth pin's Y off
// the others by the fourth-pin offset (position_rules.h).
//
// A handler works on the dialog's members: it takes the controls' texts (UpdateData), couples
// the members and shows them again (UpdateData), and the platform dispatches no control
// notification while UpdateData runs, so the edits written by a coupling never couple in
// turn. A CouplingGuard makes that explicit as well: a change that arrives while a coupling
// of the same dialog is being written is ignored, so that a coupling never loops (Y1 -> Y4 ->
// Y1 ...) whatever sends it.
#pragma once

#include "mfc/mfc.h"
#include "moldbase/record/moldbase_record.h"

class CouplingGuard {
 public:
  explicit CouplingGuard(bool& busy) : busy_(busy), entered_(!busy) { busy_ = true; }
  ~CouplingGuard() {
    if (entered_) busy_ = false;
  }
  CouplingGuard(const CouplingGuard&) = delete;
  CouplingGuard& operator=(const CouplingGuard&) = delete;
  // False when a coupling of the dialog was already running.
  bool Entered() const { return entered_; }

 private:
  bool& busy_;
  bool entered_;
};

// The other three of the group take the text of `changed` (0 to 3).
void CopyToGroup(CString (&group)[4], int changed);
// The Y of corner pins: Y1, Y2 or Y3 changed gives the other two its text and Y4 the fourth
// pin's Y (FourthPinY); Y4 changed gives Y1 to Y3 FirstPinsY of it.
void CoupleCornerPinYs(CString (&ys)[4], int changed);

// A coordinate edit's change handler: unless a coupling of the dialog runs already, the
// controls' texts into the members, the group coupled by the rule while the check box
// `coupleCheck` is ticked, the members back into the controls.
void CoupleChangedEdit(CWnd* dialog, bool& busy, int coupleCheck, CString (&group)[4], int changed,
                       void (*rule)(CString (&)[4], int) = CopyToGroup);

// The record fields of four pins' positions, pin 1 to 4.
struct PinPositionFields {
  CString MoldBaseRecordType::*x[4];
  CString MoldBaseRecordType::*y[4];
};
void ReadPinPositions(const PinPositionFields& fields, CString (&x)[4], CString (&y)[4]);
void WritePinPositions(const PinPositionFields& fields, const CString (&x)[4], const CString (&y)[4]);

// The text of the entry selected in a list box into `text`; false (text unchanged) when none
// is selected.
bool TakeSelection(const CListBox& list, CString& text);
