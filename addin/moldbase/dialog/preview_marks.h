// The marks of the preview's plan view: every positioned component of the mold base as
// circles with a red centre cross at its record position. A mark at the offsets (h, v) in
// millimetres from the mold base's centre is centred at (PlanCentreX() + t(h * s2),
// c + t(v * s2)) (preview_model.h); positions given as record texts are read as atof reads
// them, so "" or a text that is no number puts the mark on the centre.
//
// The circles are drawn with the device context's brush, which covers what lies under
// them. Each function takes the device context and the plan's scale s2 first, makes its own
// pens, leaves the device context's pen as it found it and returns 0.
#pragma once

#include "mfc/mfc.h"

int DrawPlanCavityScrew(CDC* dc, double s2, const CString& h, const CString& v);
int DrawPlanCoreScrew(CDC* dc, double s2, const CString& h, const CString& v);
int DrawPlanSupportPin(CDC* dc, double s2, const CString& h, const CString& v);
int DrawPlanGuidePin(CDC* dc, double s2, const CString& h, const CString& v);
// A return pin: one circle of the diameter d (a record text).
int DrawPlanPinCircle(CDC* dc, double s2, const CString& h, const CString& v, const CString& d);
int DrawPlanEjectorGuidePin(CDC* dc, double s2, const CString& h, const CString& v);
// The ejector-plate screws take their position as numbers.
int DrawPlanEjectorPlateScrew(CDC* dc, double s2, double h, double v);
