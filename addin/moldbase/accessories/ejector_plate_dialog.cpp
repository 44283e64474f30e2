/*
 * Adds the stop pin switch and stop pin thickness to the shared ejector plate dialog. The base
 * class does the common opening, OK and Cancel work; this class supplies the plate's model and
 * thickness field, and its own value through a callback. The switch reaches the record on a click,
 * the thickness only on OK.
 */
#include "moldbase/accessories/ejector_plate_dialog.h"

#include "common/modal_dialog.h"

namespace {
const PlateModelSource kEjectorPlate{"ep.prt", PlateKind::EjectorPlate, true};
const EjectorPlateFields kFields{&MoldBaseRecordType::THICKNESS_EP, 3};
}  // namespace

BEGIN_MESSAGE_MAP(CDlgEjectorPlate, CEjectorPlatesDialog)
  ON_BN_CLICKED(kWithStopPinsRadio, &CDlgEjectorPlate::OnBnClickedStopPinsYes)
  ON_BN_CLICKED(kWithoutStopPinsRadio, &CDlgEjectorPlate::OnBnClickedStopPinsNo)
END_MESSAGE_MAP()

CDlgEjectorPlate::CDlgEjectorPlate(CWnd* /*parent*/) : CEjectorPlatesDialog(IDD, kEjectorPlate, kFields) {}

void CDlgEjectorPlate::DoDataExchange(CDataExchange* pDX) {
  CEjectorPlatesDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kStopPinThicknessEdit, m_strStopPinThickness);
}

BOOL CDlgEjectorPlate::OnInitDialog() {
  CPlateDialog::OnInitDialog();
  UpdateData(TRUE);
  const MoldBaseRecordType& r = MoldBaseRecord;
  m_strStopPinThickness = r.THICKNESS_STOPPIN;
  // Kept for RestoreOwnSwitch, which the shared OnCancel calls.
  stopPinAtOpening_ = r.STOP_PIN;
  CheckRadioButton(kWithStopPinsRadio, kWithoutStopPinsRadio,
                   r.STOP_PIN == "YES" ? kWithStopPinsRadio : kWithoutStopPinsRadio);
  // On failure the dialog has already ended, so the bitmaps and the final display are skipped.
  if (!OpenEjectorPlate()) return FALSE;
  ApplyButtonBitmaps();
  UpdateData(FALSE);
  return TRUE;
}

void CDlgEjectorPlate::OnOK() {
  // FinishOK reads the controls before it calls this, so the member holds the typed text. The cast
  // holds because FinishOK passes its own object.
  FinishOK([](CEjectorPlatesDialog& d) {
    MoldBaseRecord.THICKNESS_STOPPIN = static_cast<CDlgEjectorPlate&>(d).m_strStopPinThickness;
  });
}

void CDlgEjectorPlate::OnBnClickedStopPinsYes() { MoldBaseRecord.STOP_PIN = "YES"; }
void CDlgEjectorPlate::OnBnClickedStopPinsNo() { MoldBaseRecord.STOP_PIN = "NO"; }

void ShowEjectorPlateDialog() { RunModalDialog<CDlgEjectorPlate>(); }
