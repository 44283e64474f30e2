// The support plate dialog ("支撑板参数"): the plate under the B plate. The plate pattern
// (plate_dialog.h) with one default thickness (line 12); it opens for every gate type. OK
// writes the thickness and, for a new one, recomputes the core screws, the guide pin and the
// guide pin step in the support plate (plate_lengths.h); Cancel changes nothing.
#pragma once

#include "moldbase/accessories/plate_dialog.h"

class CDlgSupportPlate : public CPlateDialog {
 public:
  enum { IDD = 2096 };
  explicit CDlgSupportPlate(CWnd* parent = nullptr);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
};

void ShowSupportPlateDialog();
