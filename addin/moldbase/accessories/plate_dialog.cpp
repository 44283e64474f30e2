/*
 * Fills the material and thickness lists of a plate dialog from catalogue files and carries a list
 * selection into the matching edit. While opening, a derived dialog calls OpenPlateModel, which
 * keeps the model's material; WriteMaterialIfChanged later compares the edit's member with it. The
 * selection handlers read the controls into the members first and write them back last, so typed
 * text in the other edit survives.
 */
#include "moldbase/accessories/plate_dialog.h"

#include "common/catalogue_text.h"
#include "common/dialog_handlers.h"
#include "common/folder_lists.h"
#include "common/messages.h"
#include "common/project_settings.h"
#include "common/series.h"
#include "moldbase/record/catalogue_paths.h"
#include "moldbase/record/moldbase_record.h"

const char* const kABPlateMaterialFile = "moldbase\\moldbase_info\\ABPlateMaterial.txt";
const char* const kPlateMaterialFile = "moldbase\\moldbase_info\\MoldPlateMaterial.txt";

const char* const kClearanceSplit = "间隙平分";
const char* const kClearanceAtBPlate = "间隙在B板";
const char* const kClearanceAtStripperPlate = "间隙在推板";

CString ClearanceTypeOfText(const CString& text) {
  return text == kClearanceAtBPlate || text == kClearanceAtStripperPlate ? "1" : "0";
}

CString ClearanceTypeText(const CString& value, const char* atPlate) {
  return value == "1" ? CString(atPlate) : CString(kClearanceSplit);
}

CString PlateParamFile(const char* name) {
  return SupplierCatalogueFile(MoldBaseRecord.MBSUPPLIER, kPlateParamFolder, MoldBaseRecord.MBW, name);
}

BEGIN_MESSAGE_MAP(CPlateDialog, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_WM_PAINT()
  ON_LBN_SELCHANGE(kPlateMaterialList, &CPlateDialog::OnSelchangeMaterialList)
  ON_LBN_SELCHANGE(kPlateThicknessList, &CPlateDialog::OnSelchangeThicknessList)
END_MESSAGE_MAP()

CPlateDialog::CPlateDialog(UINT idd, const PlateModelSource& plate, CWnd* parent)
    : CDialog(idd, parent), plate_(plate) {}

CPlateDialog::~CPlateDialog() = default;

void CPlateDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kPlateMaterialList, m_listMaterial);
  DDX_Control(pDX, kPlateThicknessList, m_listThickness);
  DDX_Text(pDX, kPlateMaterialEdit, m_strMaterial);
  DDX_Text(pDX, kPlateThicknessEdit, m_strThickness);
}

void CPlateDialog::FillMaterialList(bool abPlates) {
  FillListWithSeries(&m_listMaterial, AddInRootFolder + (abPlates ? kABPlateMaterialFile : kPlateMaterialFile));
}

void CPlateDialog::FillThicknessSeries(const char* seriesName) {
  FillListWithSeries(&m_listThickness, PlateParamFile(seriesName));
}

// An empty path is caught before the file is read. An entry is added even without a default, so
// the list has one row, and selecting an empty one clears the thickness edit.
void CPlateDialog::FillDefaultThickness(int line) {
  const CString path = PlateParamFile("PlateDefaultTSeries.txt");
  const CString text = path.IsEmpty() ? CString() : ReadFileAll(path);
  m_listThickness.ResetContent();
  m_listThickness.AddString(text.IsEmpty() ? CString() : GetItem(text, line, 1));
}

// On false the caller must stop its own setup, as the dialog is already ending, with the same IDOK
// result as a normal OK. The material goes only into the members and shows at the next
// UpdateData(FALSE).
bool CPlateDialog::OpenPlateModel() {
  ProMdl model = RetrievePlateModel(plate_);
  if (!model) {
    ShowMessage(kNoModelFileMessage);
    EndDialog(IDOK);
    return false;
  }
  m_strMaterial = m_strMaterialAtOpening = ReadPlateMaterial(model);
  return true;
}

// Compares members, not controls, so UpdateData(TRUE) must have run first. An unchanged material
// counts as success without touching the model.
bool CPlateDialog::WriteMaterialIfChanged() {
  if (!MaterialChanged()) return true;
  return WritePlateMaterial(plate_, m_strMaterial);
}

void CPlateDialog::LoadPreview(UINT bitmap, bool drawNow) {
  // The old bitmap has to go first, because LoadBitmap attaches a new handle to the same object.
  m_bmpPreview.DeleteObject();
  m_bmpPreview.LoadBitmap(bitmap);
  if (drawNow && m_picPreview.m_hWnd) DrawBitmapStretched(&m_picPreview, m_bmpPreview);
}

void CPlateDialog::OnPaint() {
  if (m_picPreview.m_hWnd) {
    PaintWithPreview(this, &m_picPreview, &m_bmpPreview);
  } else {
    PaintCaptionLogo(this);
  }
}

namespace {
// The text of the entry selected in a list ("" when none is).
CString SelectedText(const CListBox& list) {
  CString text;
  const int index = list.GetCurSel();
  if (index >= 0) list.GetText(index, text);
  return text;
}
}  // namespace

void CPlateDialog::OnSelchangeMaterialList() {
  UpdateData(TRUE);
  if (m_listMaterial.GetCurSel() >= 0) m_strMaterial = SelectedText(m_listMaterial);
  UpdateData(FALSE);
}

// OnThicknessChosen runs before the final UpdateData(FALSE), so members it changes reach the
// controls too.
void CPlateDialog::OnSelchangeThicknessList() {
  UpdateData(TRUE);
  if (m_listThickness.GetCurSel() >= 0) m_strThickness = SelectedText(m_listThickness);
  OnThicknessChosen();
  UpdateData(FALSE);
}
