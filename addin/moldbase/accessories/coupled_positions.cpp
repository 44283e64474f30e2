/*
 * Keeps the four coordinates of a pin group consistent and copies pin positions between dialog
 * arrays and the global record. An edit's handler goes through CoupleChangedEdit, which reads the
 * controls, lets a rule rewrite the array and shows the result. The rules touch nothing but the
 * array they are given.
 */
#include "moldbase/accessories/coupled_positions.h"

#include "moldbase/record/position_rules.h"

void CopyToGroup(CString (&group)[4], int changed) {
  if (changed < 0 || changed > 3) return;
  for (CString& value : group) value = group[changed];
}

void CoupleCornerPinYs(CString (&ys)[4], int changed) {
  if (changed < 0 || changed > 3) return;
  if (changed == 3) {
    const CString first = FirstPinsY(ys[3]);
    for (int i = 0; i < 3; ++i) ys[i] = first;
    return;
  }
  for (int i = 0; i < 3; ++i) ys[i] = ys[changed];
  // The loop assigned ys[changed] to itself, so it still holds the typed text. With changed 1, Y1
  // and Y3 take Y2, and Y4 is derived from Y2.
  ys[3] = FourthPinY(ys[changed]);
}

void CoupleChangedEdit(CWnd* dialog, bool& busy, int coupleCheck, CString (&group)[4], int changed,
                       void (*rule)(CString (&)[4], int)) {
  // Must live until the last UpdateData has returned, because its destructor clears busy.
  CouplingGuard guard(busy);
  if (!guard.Entered()) return;
  dialog->UpdateData(TRUE);
  if (dialog->IsDlgButtonChecked(coupleCheck) == BST_CHECKED) rule(group, changed);
  dialog->UpdateData(FALSE);
}

void ReadPinPositions(const PinPositionFields& fields, CString (&x)[4], CString (&y)[4]) {
  for (int i = 0; i < 4; ++i) {
    x[i] = MoldBaseRecord.*fields.x[i];
    y[i] = MoldBaseRecord.*fields.y[i];
  }
}

void WritePinPositions(const PinPositionFields& fields, const CString (&x)[4], const CString (&y)[4]) {
  for (int i = 0; i < 4; ++i) {
    MoldBaseRecord.*fields.x[i] = x[i];
    MoldBaseRecord.*fields.y[i] = y[i];
  }
}

bool TakeSelection(const CListBox& list, CString& text) {
  const int index = list.GetCurSel();
  // GetCurSel returns LB_ERR, which is -1, when no entry is selected.
  if (index < 0) return false;
  list.GetText(index, text);
  return true;
}
