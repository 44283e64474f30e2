// The bill-of-materials values of one part, named by BomSetupTarget: the BOM list runs it for
// a clicked row, the BOM completion for every part that lacks its values. Opening creates the
// missing BOM parameters; OK writes the values, Cancel nothing.
#pragma once

#include "bom/bom_values_dialog.h"
#include "common/ok_cancel_bitmaps.h"
#include "toolkit/toolkit.h"

// The model name (no extension) of the part the dialog edits; the caller sets it.
extern ProName BomSetupTarget;
// The part found when the dialog last opened (null when there was none of that name).
extern ProMdl BomSetupModel;

class CDlgBOMSetup : public CBomValuesDialog {
 public:
  enum { IDD = 2231 };
  explicit CDlgBOMSetup(CWnd* parent = nullptr);
  ~CDlgBOMSetup() override;

  // The outline size of the part in its default coordinate system into the size field
  // (unchanged when the host cannot compute it). Returns 0.
  int AutoSize();

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnBnClickedCancel();
  bool EditedOutline(OutlineExtents* extents) override;
  DECLARE_MESSAGE_MAP()

 private:
  OkCancelBitmaps bitmaps_;
  // Whether this run loaded a part: OK writes only onto the part it loaded.
  bool loaded_ = false;
};

// Runs the dialog on BomSetupTarget (common/modal_dialog.h); the focus is not given back to
// the host's window, so that the BOM list or the next part's dialog keeps it.
void ShowBomSetupDialog();
