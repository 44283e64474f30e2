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
  ys[3] = FourthPinY(ys[changed]);
}
