/*
 * Edits one part in a modal dialog. The caller puts the model name into a global; opening turns it
 * into a model handle, creates and reads the parameters, and records in loaded_ that this run has
 * a part. Measuring and writing both depend on that flag, so a dialog that found no part can be
 * confirmed without effect on a model.
 */
#include "bom/bom_setup_dialog.h"

#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/messages.h"
#include "common/modal_dialog.h"
#include "common/wide_text.h"

ProName BomSetupTarget = L"";
ProMdl BomSetupModel = nullptr;

namespace {
const ProMatrix kIdentity = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
}  // namespace

BEGIN_MESSAGE_MAP(CDlgBOMSetup, CBomValuesDialog)
  ON_BN_CLICKED(1, &CDlgBOMSetup::OnOK)
  ON_BN_CLICKED(2, &CDlgBOMSetup::OnBnClickedCancel)
END_MESSAGE_MAP()

CDlgBOMSetup::CDlgBOMSetup(CWnd* parent) : CBomValuesDialog(IDD, parent) {}

CDlgBOMSetup::~CDlgBOMSetup() = default;

BOOL CDlgBOMSetup::OnInitDialog() {
  CBomValuesDialog::OnInitDialog();
  UpdateData(TRUE);
  m_strModelName.Empty();
  loaded_ = false;
  BomSetupModel = nullptr;
  // Only a part already in session is edited; without one the dialog shows its template.
  ProMdl part = nullptr;
  if (ProMdlInit(BomSetupTarget, PRO_MDL_PART, &part) != PRO_TK_NO_ERROR) return FALSE;
  BomSetupModel = part;
  loaded_ = true;
  m_strModelName = CString(FromWide(BomSetupTarget)) + ".prt";
  // Empties the weight as well, which TakeValues does not touch.
  EmptyValues();
  EnsureBomParameters(part, BomCreation::SetupOpening);
  TakeValues(ReadBomValues(part));
  ReadBomProjectAndDesigner(&m_strProject, &m_strDesigner);
  m_strWeight = BomWeightText(part, " kg");
  // Follows TakeValues, which would overwrite the measured size. A stored size is kept, and a
  // measured one reaches the part only through OK.
  if (m_strSize.IsEmpty()) AutoSize();
  // The lists are filled before UpdateData(FALSE), so that the combo boxes can select the entry
  // matching each value.
  FillPickLists();
  bitmaps_.Apply(this);
  PlaceAtRightOfScreen(this);
  UpdateData(FALSE);
  return TRUE;
}

int CDlgBOMSetup::AutoSize() {
  OutlineExtents extents;
  if (EditedOutline(&extents)) m_strSize = OutlineSizeText(extents);
  return 0;
}

bool CDlgBOMSetup::EditedOutline(OutlineExtents* extents) {
  // loaded_ comes first because BomSetupModel is null when no part was found. The size buttons of
  // the base class end up here as well.
  return loaded_ && ComputeOutlineExtents(BomSetupModel, kIdentity, extents);
}

void CDlgBOMSetup::OnOK() {
  // A refused text keeps the dialog open: neither the write nor the closing below is reached.
  if (!UpdateData(TRUE)) return;
  // The part loaded at the opening, still in session (a modal dialog keeps it there).
  if (loaded_ && ModelTypeOf(BomSetupModel) == PRO_MDL_PART) {
    const auto refused = WriteBomParameters(BomSetupModel, Values(), m_strProject, m_strDesigner, "v");
    // The dialog closes even after a partial write; the message is the only sign of it.
    if (!refused.empty()) ShowMessage("BOM参数没有全部保存");
  }
  UpdateData(FALSE);
  CBomValuesDialog::OnOK();
}

void CDlgBOMSetup::OnBnClickedCancel() { OnCancel(); }

void ShowBomSetupDialog() { RunModalDialog<CDlgBOMSetup>(); }
