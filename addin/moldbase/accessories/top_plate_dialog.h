// The top clamp plate dialog ("面板参数", clamp_plate_dialog.h): the default thickness is line
// 5 of the default thickness file for the large gate and the hot runner, line 6 for the
// pin-point gates; the project's model missing, the customer's template is shown instead.
// A new thickness recomputes the cavity centre sleeve, the puller bolt B, the cavity screws
// and the support pin (plate_lengths.h).
#pragma once

#include "moldbase/accessories/clamp_plate_dialog.h"

constexpr UINT kTopPlatePreview = 2081;

class CDlgTopPlate : public CClampPlateDialog {
 public:
  enum { IDD = 2080 };
  explicit CDlgTopPlate(CWnd* parent = nullptr);

 protected:
  BOOL OnInitDialog() override;
};

void ShowTopPlateDialog();
