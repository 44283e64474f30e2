#include "moldbase/dialog/plate_picking.h"

#include "moldbase/accessories/a_plate_dialog.h"
#include "moldbase/accessories/b_plate_dialog.h"
#include "moldbase/accessories/bottom_plate_dialog.h"
#include "moldbase/accessories/ejector_plate_dialog.h"
#include "moldbase/accessories/er_plate_dialog.h"
#include "moldbase/accessories/rs_plate_dialog.h"
#include "moldbase/accessories/space_block_dialog.h"
#include "moldbase/accessories/stripper_plate_dialog.h"
#include "moldbase/accessories/support_plate_dialog.h"
#include "moldbase/accessories/top_plate_dialog.h"
#include "moldbase/dialog/moldbase_dialog.h"
#include "moldbase/record/component_locations.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/standard_lengths.h"

PlateDialogOpener PlateDialogOfRegion(int region) {
  static const PlateDialogOpener kOpeners[] = {
      ShowTopPlateDialog,    ShowRSPlateDialog,      ShowAPlateDialog,   ShowStripperPlateDialog, ShowBPlateDialog,
      ShowSupportPlateDialog, ShowSpaceBlockDialog,  ShowERPlateDialog,  ShowEjectorPlateDialog,  ShowBottomPlateDialog,
      ShowAPlateDialog,      ShowRSPlateDialog,      ShowBPlateDialog};
  constexpr int kCount = static_cast<int>(sizeof kOpeners / sizeof kOpeners[0]);
  return region >= 0 && region < kCount ? kOpeners[region] : nullptr;
}

// A plate under the click is selected and drawn again in red over the preview drawn anew; a
// click beside every plate clears the selection and does nothing else.
void CDlgMoldbase::OnLButtonDown(UINT /*flags*/, CPoint point) {
  m_nSelectedRegion = -1;
  const int region = RegionAt(*this, point);
  if (region < 0) return;
  m_nSelectedRegion = region;
  OnPaint();
  {
    CClientDC dc(this);
    CPen red(PS_SOLID, 2, RGB(255, 0, 0));
    CPen* previous = dc.SelectObject(&red);
    DrawPlateOutlineOfRegion(&dc, *this, region);
    dc.SelectObject(previous);
  }
  Default();
}

// The selected plate's dialog between a write and a full restore of the positions, then the
// derived heights, EGP_S2, the weights and the preview; the selection is used up. Without a
// selection nothing happens.
void CDlgMoldbase::OnRButtonDown(UINT /*flags*/, CPoint /*point*/) {
  if (m_nSelectedRegion < 0) return;
  UpdateData(TRUE);
  WriteComponentLocations();
  if (PlateDialogOpener open = PlateDialogOfRegion(m_nSelectedRegion)) open();
  ReadComponentLocations(0);
  ComputeDerivedHeights();
  MoldBaseRecord.EGP_S2 = GetEgpStepLength(MoldBaseRecord.DIA_EGP);
  ComputeWeightAndCentroid();
  OnPaint();
  m_nSelectedRegion = -1;
  UpdateData(FALSE);
  Default();
}
