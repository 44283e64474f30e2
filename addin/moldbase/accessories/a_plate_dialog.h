// The A plate dialog ("A板参数"): the A plate's material, thickness, eyebolt holes and a plate
// added under it (ab_plate_dialog.h). OK writes them and, when the thickness or the added
// plate changed, recomputes the A plate's lengths (plate_lengths.h). Cancel changes nothing.
// The host's window is refreshed already while the dialog is dragged.
#pragma once

#include "moldbase/accessories/ab_plate_dialog.h"

class CDlgAPlate : public CABPlateDialog {
 public:
  enum { IDD = 2084 };
  explicit CDlgAPlate(CWnd* parent = nullptr);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  DECLARE_MESSAGE_MAP()
};

// Runs the A plate dialog (common/modal_dialog.h): from the plate list and the definition dialog's
// preview.
void ShowAPlateDialog();
