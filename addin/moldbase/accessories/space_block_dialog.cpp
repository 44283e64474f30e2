/*
 * Edits the space blocks of the mold base record and moves the parts whose positions depend on
 * them. The dialog works on its own string members, filled from the record at opening and written
 * back by OnOK, while the radio pairs write the record at once and are put back from the values
 * saved at opening. OnOK compares old with new to decide which lengths and positions to recompute.
 * PlaceForSpaceBlocks takes its sizes from the record rather than from the dialog, so the record
 * has to be written before it is called.
 */
#include "moldbase/accessories/space_block_dialog.h"

#include "common/modal_dialog.h"
#include "moldbase/record/component_locations.h"
#include "moldbase/record/component_refresh.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/record_numbers.h"
#include "moldbase/record/standard_lengths.h"

namespace {

MoldBaseRecordType& R() { return MoldBaseRecord; }

// Both blocks share one material: the right model is the one the dialog opens and reads it from,
// and OnOK writes a change to both.
const PlateModelSource kRightBlock{"space_block_r.prt", PlateKind::RightSpaceBlock, true};
const PlateModelSource kLeftBlock{"space_block_l.prt", PlateKind::LeftSpaceBlock, false};
// These texts are stored in SBLAYOUT and compared with it, so changing one makes records that hold
// the old text read as the other layout.
const char* const kLengthwise = "纵向";
const char* const kCrosswise = "横向";

// The order is a contract: entry i belongs to m_strOffset[i] and to the edit kSpaceBlockOffsetEdit
// + i.
CString MoldBaseRecordType::* const kOffsets[4] = {&MoldBaseRecordType::OFFSETSB1, &MoldBaseRecordType::OFFSETSB2,
                                                   &MoldBaseRecordType::OFFSETEP_X1,
                                                   &MoldBaseRecordType::OFFSETEP_X2};

}  // namespace

// The plates and stop pins take up part of the block's height, and what remains is the stroke. For
// example, a thickness of 100 with plates of 20 and 15 leaves 65, and stop pins of 5 reduce that
// to 60.
CString SpaceBlockStrokeText(const CString& thickness) {
  const MoldBaseRecordType& r = R();
  if (r.SPACEBLOCK != "YES" || r.EJPLATE != "YES") return CString();
  double stroke = RecordNumber(thickness) - RecordNumber(r.THICKNESS_ERP) - RecordNumber(r.THICKNESS_EP);
  if (r.STOP_PIN == "YES") stroke -= RecordNumber(r.THICKNESS_STOPPIN);
  return "最大顶出距离: " + FormatWhole(stroke) + " mm";
}

// Works from the half sizes A/2 and B/2, measured from the centre of the mold base, and subtracts
// insets from the parameter file and the block width. X positions that need no file are set in
// either case; positions made of file values alone are left as they are when the file is empty.
void PlaceForSpaceBlocks(bool widthChanged) {
  MoldBaseRecordType& r = R();
  const RefreshSizes sizes = SizesOf(r.MBWIDTH, r.MBLENGTH);  // A = sizes.X(), B = sizes.Y()
  const ComponentParams params = ComponentParams::Read(r.GPSUPPLIER, r.MBTYPE);
  const bool file = !params.Empty();
  const double a = sizes.X(), b = sizes.Y(), w = RecordNumber(r.WIDTH_SB);
  if (file) {
    // The ejector plate lies between the blocks, so its screws move inwards by the block width and
    // the clearance as well as by their own inset.
    r.EPSCREWX = FormatWhole(a / 2 - params.Number(21) - w - RecordNumber(r.CLEARANCE_SB));
    r.EPSCREWY = FormatWhole(b / 2 - params.Number(22));
  }
  if (sizes.vertical && widthChanged) {
    // Half a block width in from the edge puts the screw on the middle of the block: A = 300 and W
    // = 50 give 150 - 25 = 125. The column helper takes no arguments, so the new value must be in
    // the record first.
    r.CVSCREWX = FormatWhole(a / 2 - w / 2);
    SetCavityScrewColumns();
  }
  EdgeDistances insets;
  insets.rx = params.Number(6);
  insets.ry = params.Number(7);
  insets.ex = params.Number(10);
  insets.ey = params.Number(11);
  PlaceReturnPins(insets, sizes, false);
  PlaceEjectorGuidePins(insets, sizes, false);
  SetEjectorPlateScrews();
  // Core-plate and space-block screws share this X because both sit on the middle of the block's
  // width.
  r.CRSCREWX = r.SBSCREWX = FormatWhole(a / 2 - w / 2);
  SetCoreScrewColumns();
  // Screws 1 and 4 lie on the positive X side, 2 and 3 mirror them on the negative side.
  r.SBSCREWX1 = r.SBSCREWX4 = r.SBSCREWX;
  r.SBSCREWX2 = r.SBSCREWX3 = NegatePosition(r.SBSCREWX);
  // Everything below needs file values; going on without them would put the Y positions right at
  // the plate edge, with an inset of 0.
  if (!file) return;
  r.CRSCREWY = FormatWhole(b / 2 - params.Number(15));
  r.SBSCREWY = FormatWhole(b / 2 - params.Number(18));
  SetSpaceBlockScrews();
  SetCoreScrewFirstRows();
  // The file's row values hold for the standard length itself; with another length the rows are
  // spaced by calculation instead.
  if (MoldBaseDialogState.StandardLength == r.MBLENGTH) {
    r.CRSCREWLY3 = r.CRSCREWRY3 = params.Value(23);
    r.CRSCREWLY5 = r.CRSCREWRY5 = params.Value(24);
    MirrorCoreScrewRows();
  } else {
    SpaceCoreScrewRows();
  }
}

BEGIN_MESSAGE_MAP(CDlgSpaceBlock, CPlateDialog)
  ON_EN_CHANGE(kPlateThicknessEdit, &CDlgSpaceBlock::OnEnChangeThickness)
  ON_BN_CLICKED(kWithSpaceBlockRadio, &CDlgSpaceBlock::OnBnClickedWithSpaceBlock)
  ON_BN_CLICKED(kWithoutSpaceBlockRadio, &CDlgSpaceBlock::OnBnClickedWithoutSpaceBlock)
  ON_BN_CLICKED(kLengthwiseRadio, &CDlgSpaceBlock::OnBnClickedLengthwise)
  ON_BN_CLICKED(kCrosswiseRadio, &CDlgSpaceBlock::OnBnClickedCrosswise)
END_MESSAGE_MAP()

CDlgSpaceBlock::CDlgSpaceBlock(CWnd* /*parent*/) : CPlateDialog(IDD, kRightBlock) {}

void CDlgSpaceBlock::DoDataExchange(CDataExchange* pDX) {
  CPlateDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kPlateThicknessEdit, m_editThickness);
  DDX_Text(pDX, kSpaceBlockWidthEdit, m_strWidth);
  for (int i = 0; i < 4; ++i) DDX_Text(pDX, kSpaceBlockOffsetEdit + i, m_strOffset[i]);
  DDX_Text(pDX, kStrokeText, m_strStroke);
  DDX_Control(pDX, kPlatePreviewFrame, m_picPreview);
}

BOOL CDlgSpaceBlock::OnInitDialog() {
  CPlateDialog::OnInitDialog();
  UpdateData(TRUE);
  FillThicknessSeries("SBTSeries.txt");
  FillMaterialList(false);
  // Opening can fail, and then initialisation stops before the fields are filled from the record.
  if (!OpenPlateModel()) return FALSE;  // the right block: it gives the material
  RetrievePlateModel(kLeftBlock);       // brought into session for OK
  const MoldBaseRecordType& r = R();
  m_strThickness = r.THICKNESS_SB;
  m_strWidth = r.WIDTH_SB;
  for (int i = 0; i < 4; ++i) m_strOffset[i] = r.*kOffsets[i];
  // Saved because the radios write the record immediately: OnCancel restores these two values and
  // OnOK compares against them to see a change.
  layoutAtOpening_ = r.SBLAYOUT;
  spaceBlockAtOpening_ = r.SPACEBLOCK;
  CheckRadioButton(kWithSpaceBlockRadio, kWithoutSpaceBlockRadio,
                   r.SPACEBLOCK == "YES" ? kWithSpaceBlockRadio : kWithoutSpaceBlockRadio);
  // A value other than the lengthwise text, an empty one included, is shown as crosswise.
  ShowLayout(r.SBLAYOUT == kLengthwise, false);
  m_strStroke = SpaceBlockStrokeText(m_strThickness);
  ApplyButtonBitmaps();
  UpdateData(FALSE);
  return TRUE;
}

// Keeps picture, radio pair and m_bLengthwise in step. It does not write SBLAYOUT; the click
// handlers do that themselves.
void CDlgSpaceBlock::ShowLayout(bool lengthwise, bool drawNow) {
  LoadPreview(lengthwise ? kSpaceBlocksLengthwisePreview : kSpaceBlocksCrosswisePreview, drawNow);
  CheckRadioButton(kLengthwiseRadio, kCrosswiseRadio, lengthwise ? kLengthwiseRadio : kCrosswiseRadio);
  m_bLengthwise = lengthwise;
}

// Sets the member only, so the new stroke appears with the next transfer to the controls.
void CDlgSpaceBlock::OnThicknessChosen() { m_strStroke = SpaceBlockStrokeText(m_strThickness); }

// Every keystroke in the thickness shows the stroke it leaves.
void CDlgSpaceBlock::OnEnChangeThickness() {
  // Fetches the other fields first, since the UpdateData(FALSE) below would otherwise overwrite a
  // width or offset typed but not yet taken.
  UpdateData(TRUE);
  m_editThickness.GetWindowText(m_strThickness);
  m_strStroke = SpaceBlockStrokeText(m_strThickness);
  UpdateData(FALSE);
}

void CDlgSpaceBlock::OnBnClickedWithSpaceBlock() { R().SPACEBLOCK = "YES"; }
void CDlgSpaceBlock::OnBnClickedWithoutSpaceBlock() { R().SPACEBLOCK = "NO"; }

// The layout radios take what the designer typed into the members first, so that showing the
// members afterwards keeps it.
void CDlgSpaceBlock::OnBnClickedLengthwise() {
  UpdateData(TRUE);
  // A click on the layout already shown neither reloads the picture nor rewrites the record.
  if (!m_bLengthwise) {
    ShowLayout(true, true);
    R().SBLAYOUT = kLengthwise;
  }
  UpdateData(FALSE);
}

void CDlgSpaceBlock::OnBnClickedCrosswise() {
  UpdateData(TRUE);
  if (m_bLengthwise) {
    ShowLayout(false, true);
    R().SBLAYOUT = kCrosswise;
  }
  UpdateData(FALSE);
}

void CDlgSpaceBlock::OnOK() {
  UpdateData(TRUE);
  MoldBaseRecordType& r = R();
  // The comparisons come before the writes below; afterwards members and record would be equal and
  // no change would be seen.
  const bool widthChanged = m_strWidth != r.WIDTH_SB;
  const bool thicknessChanged = m_strThickness != r.THICKNESS_SB;
  const bool layoutChanged = r.SBLAYOUT != layoutAtOpening_;
  const bool spaceBlockChanged = r.SPACEBLOCK != spaceBlockAtOpening_;
  r.THICKNESS_SB = m_strThickness;
  for (int i = 0; i < 4; ++i) r.*kOffsets[i] = m_strOffset[i];
  r.WIDTH_SB = m_strWidth;
  if (MaterialChanged()) {
    WritePlateMaterial(kRightBlock, m_strMaterial);
    WritePlateMaterial(kLeftBlock, m_strMaterial);
  }
  // A new thickness affects three lengths. Switching the blocks on or off affects the core screws
  // alone, and the first branch already covers them when both changed.
  if (thicknessChanged) {
    ComputeCoreCenterSleeveLength();
    ComputeEgpLength();
    ComputeCoreScrewLength();
  } else if (spaceBlockChanged) {
    ComputeCoreScrewLength();
  }
  // Runs after WIDTH_SB is stored, because the new positions are calculated from the record. A new
  // layout moves parts even at the same width.
  if (widthChanged || layoutChanged) PlaceForSpaceBlocks(widthChanged);
  // Must follow the placement, or the snapshot would hold the old positions.
  WriteComponentLocations();
  ReleasePreview();
  UpdateData(FALSE);
  EndDialog(IDOK);
}

void CDlgSpaceBlock::OnCancel() {
  // These two fields are the only ones the dialog's own handlers write before OK, so restoring
  // them undoes its edits.
  R().SBLAYOUT = layoutAtOpening_;
  R().SPACEBLOCK = spaceBlockAtOpening_;
  ReleasePreview();
  CDialog::OnCancel();
}

void ShowSpaceBlockDialog() { RunModalDialog<CDlgSpaceBlock>(); }
