// The bottom clamp plate dialog ("底板参数", clamp_plate_dialog.h): the default thickness is
// line 4 of the default thickness file; without the project's model the dialog does not
// open. A new thickness recomputes the ejector guide pin's step and length, the space-block
// and core screws and the core centre sleeve, and checks the ejector guide pin
// (plate_lengths.h).
#pragma once

#include "moldbase/accessories/clamp_plate_dialog.h"

constexpr UINT kBottomPlatePreview = 2083;

class CDlgBottomPlate : public CClampPlateDialog {
 public:
  enum { IDD = 2082 };
  explicit CDlgBottomPlate(CWnd* parent = nullptr);

 protected:
  BOOL OnInitDialog() override { return OpenClampPlate(4); }
};

void ShowBottomPlateDialog();
