// The DME VectorForm US lifter set: the VectorForm dialog on the US set's table.
#pragma once

#include "ejection/vf_lifter.h"

class CDlgVF_US : public CVectorFormDialog {
 public:
  enum { IDD = 2295 };
  explicit CDlgVF_US(CWnd* parent = nullptr) : CVectorFormDialog(IDD, VectorFormUs(), parent) {}
};
