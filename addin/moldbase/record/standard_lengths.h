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

// The step length S2 of an ejector guide pin of a diameter: the largest entry of the HASCO
// step series "HASCO\导柱导套\<diameter>GPinS2LengthSeries.txt" not above THICKNESS_BP
// (whatever the pin's supplier), or the text of THICKNESS_BP itself without a series. Reads
// the record, writes nothing.
CString GetEgpStepLength(const CString& diameter);
// The step length S2 that the HASCO step series of a pin diameter gives for a plate of the
// thickness (the largest entry not above it), or the thickness text itself without a series.
// GetEgpStepLength is this for THICKNESS_BP.
CString PickGuidePinStep(const CString& diameter, const CString& plateThickness);
// GPIN_S2, the step of the guide pins, from the same HASCO series of DIA_GPIN, for the plate
// the pin stands in: the A plate, or on the core side ("Core_Side") the support plate when it
// opens (SUPPORT_PLT and OPEN_SP "YES"), else the B plate. Without a series GPIN_S2 is that
// plate's thickness ("%0.0f").
void ComputeGuidePinStep();
// SPINBUSH_LENGTH and SPINBUSH_LENGTH1, the support-pin bushes of the cavity and the core side,
// from "<GPSUPPLIER>\大拉杆\<DIA_SUPPORTPIN>SPBushTLengthSeries.txt": for THICKNESS_A (less
// SPINBUSH_OFFSET when cavityBushOffset) and for THICKNESS_B.
int ComputeSupportPinBushLengths(bool cavityBushOffset);
// Each of the two alone: SPINBUSH_LENGTH (the A plate's bush), SPINBUSH_LENGTH1 (the B plate's).
int ComputeCavitySupportPinBushLength(bool cavityBushOffset);
int ComputeCoreSupportPinBushLength();
// LENGTH_SBSCREW from the DIA_SBSCREW screw series for THICKNESS_BP + 0.75 x the diameter.
int ComputeSpaceBlockScrewLength();
// LENGTH_EPSCREW from the DIA_EPSCREW screw series for THICKNESS_EP + half the diameter, or,
// when THICKNESS_ERP is below that less the diameter and 1 mm, for THICKNESS_ERP +
// THICKNESS_EP - the diameter.
int ComputeEjectorPlateScrewLength();
// LENGTH_RPSCREW and LENGTH_RPSCREW2 from the series of the return-pin screw diameter (the
// catalogue's RPDATA_4, RP2DATA_4) for THICKNESS_STR + 0.75 x the diameter.
int ComputeReturnPinScrewLength();
int ComputeAdditionalReturnPinScrewLength();
