#include "moldbase/accessories/save_injector_data_dialog.h"

#include "common/dialog_handlers.h"
#include "moldbase/record/moldbase_record.h"

int InjectorDataEditOfSlot(int slot) {
  if (slot < kFirstPlatenSlot || slot > kLastPlatenSlot) return 0;
  if (slot <= 12) return 2356 + (slot - kFirstPlatenSlot);
  const int group = (slot - 7) / 3;   // slots 3g+7, 3g+8, 3g+9
  const int column = (slot - 7) % 3;  // diameter, H, V
  if (group == 2) return 2359 + column;
  return 2359 + group + 8 * column;
}

BEGIN_MESSAGE_MAP(CDlgSaveInjetorMData, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_BN_CLICKED(IDOK, &CDlgSaveInjetorMData::OnOK)
END_MESSAGE_MAP()

CDlgSaveInjetorMData::CDlgSaveInjetorMData(CWnd* parent) : CDialog(IDD, parent) {}

CDlgSaveInjetorMData::~CDlgSaveInjetorMData() = default;

void CDlgSaveInjetorMData::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (int slot = kFirstPlatenSlot; slot <= kLastPlatenSlot; ++slot)
    DDX_Text(pDX, InjectorDataEditOfSlot(slot), m_Values.Slot(slot));
}

BOOL CDlgSaveInjetorMData::OnInitDialog() {
  CDialog::OnInitDialog();
  for (int slot = kFirstPlatenSlot; slot <= kLastPlatenSlot; ++slot)
    m_Values.Slot(slot) = InjectionMachineRecord.Slot(slot);
  bitmaps_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

// Writes the machine file from the record's nine machine values and the edited platen
// values; only a written file puts the edited values into the record and closes the
// dialog. A refusal or a failed write has said why and keeps the dialog open.
void CDlgSaveInjetorMData::OnOK() {
  UpdateData(TRUE);
  InjectionMachineRecordType machine = InjectionMachineRecord;
  for (int slot = kFirstPlatenSlot; slot <= kLastPlatenSlot; ++slot) machine.Slot(slot) = m_Values.Slot(slot);
  if (!SaveInjectorMachineData(MoldBaseRecord.INJECTORMSUPPLIER, MoldBaseRecord.INJECTORMTYPE, machine)) return;
  InjectionMachineRecord = machine;
  UpdateData(FALSE);
  EndDialog(IDOK);
}
