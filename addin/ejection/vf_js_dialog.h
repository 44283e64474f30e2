// The DME VectorForm JS lifter set: the VectorForm dialog on the JS set's table.
#pragma once

#include "ejection/vf_lifter.h"

class CDlgVF_JS : public CVectorFormDialog {
 public:
  enum { IDD = 2292 };
  explicit CDlgVF_JS(CWnd* parent = nullptr) : CVectorFormDialog(IDD, VectorFormJs(), parent) {}
};
