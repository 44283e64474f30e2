// The DME VectorForm SS lifter set: the VectorForm dialog on the SS set's table.
#pragma once

#include "ejection/vf_lifter.h"

class CDlgVF_SS : public CVectorFormDialog {
 public:
  enum { IDD = 2293 };
  explicit CDlgVF_SS(CWnd* parent = nullptr) : CVectorFormDialog(IDD, VectorFormSs(), parent) {}
};
