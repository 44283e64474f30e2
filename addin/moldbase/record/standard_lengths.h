// Standard lengths: the lengths of the guide pins, guide bushes, core-plate and
// cavity-plate screws, centre sleeves and ejector guide pins, brought to catalogue values.
// Each function computes the length the current plate stack requires from record fields
// (atof; an empty field counts as 0; a switch is on when it is exactly "YES"), picks the
// standard value from the series file of the component's supplier and diameter
// (PickSeriesValue: the largest entry not above the requirement, the first entry when all
// are above it) and writes the result into one record field.
//
// They return 0 when the field was given its length. A series that cannot be read, because
// the supplier or diameter names no catalogue file or the file is missing or empty, gives
// no standard length at all: the field keeps its value and the result is
// PRO_TK_E_NOT_FOUND (a pin or a screw of length 0 would be built otherwise).
#pragma once

#include "mfc/cstring.h"

// The message the ejector guide pin shows when even its longest standard length is too
// short for the plates it must pass.
extern const char* const kEgpTooLongMessage;

// GPINLENGTH from "<GPSUPPLIER>\导柱导套\<DIA_GPIN>GPLengthSeries.txt": on the core side the
// A and B plates, the stripper plate when STR_PLT, the support plate and the plate added
// after the B plate when SUPPORT_PLT and OPEN_SP; on the cavity side the A and B plates
// alone; less GPIN_S2 for a HASCO pin, less 5.
int ComputeGuidePinLength();
// LENGTH_CRSCREW from "component_info\screw\<DIA_CRSCREW>ScrewLSeries.txt": the bottom clamp
// plate, the space block when SPACEBLOCK, the support plate when it is closed (SUPPORT_PLT
// and OPEN_SP not "YES"), and the thread engagement (the diameter up to M14, 0.75 x the
// diameter above). A requirement above the series' largest entry is rounded down to a
// multiple of 5 instead: a screw of non-standard length.
int ComputeCoreScrewLength();
// LENGTH_CVSCREW likewise: the top clamp plate, the runner stripper plate of a hot runner
// ("热流道"), the added cavity plates that are switched on, and the thread engagement.
int ComputeCavityScrewLength();
// GBUSHLENGTH: a shouldered bush ("Shoulder") from the "T" series for the plate that holds
// it (the A plate for a core-side pin, else the B plate); any other bush from the "H"
// series for twice the pin diameter.
int ComputeGuideBushLength();
// LENGTH_CENTERSLEEVE1 and LENGTH_CENTERSLEEVE2 from "HASCO\定位套\<key>
// CenterSleeveLengthSeries.txt" (key: the diameter, or 54 above 54): a share of the
// diameter (1.5 up to 20, 1.2 up to 26, 1.0 up to 30, 0.75 above) plus the bottom clamp
// plate and, when the support plate is closed (SUPPORT_PLT "YES" and OPEN_SP "NO"), the
// space block (core side); plus the top clamp plate (cavity side).
int ComputeCoreCenterSleeveLength();
int ComputeCavityCenterSleeveLength();
// EGPLENGTH from "<EGPSUPPLIER>\中托边中托司\<DIA_EGP>EGPLengthSeries.txt" for the bottom clamp
// plate, the space block and the diameter, less EGP_S2 for HASCO. The pick is taken only
// when it is at least the requirement less half the diameter; otherwise EGPLENGTH stays
// and the result is PRO_TK_E_NOT_FOUND, as without a series. When the resulting length leaves 3 mm or less beyond the two plates, kEgpTooLongMessage
// is shown in the message area.
int ComputeEgpLength();
