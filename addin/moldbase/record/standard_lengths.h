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
// no standard length at all: the field keeps its value, the message area names the series
// (PickStandardLength) and the result is PRO_TK_E_NOT_FOUND (a pin or a screw of length 0
// would be built otherwise).
#pragma once

#include "mfc/cstring.h"

// The message the ejector guide pin shows when even its longest standard length is too
// short for the plates it must pass.
extern const char* const kEgpTooLongMessage;
// The message-area text for a length series that gives nothing, followed by the series'
// file name ("20EGPLengthSeries.txt"); nothing follows when no path could be built.
extern const char* const kMissingSeriesMessage;  // "缺少长度系列："

// The standard length a series offers for a requirement, into `length`: the largest entry
// not above it, the first entry when all are above. Without a series (no path, a missing or
// empty file) the length keeps its text, kMissingSeriesMessage names the series in the
// message area and the result is PRO_TK_E_NOT_FOUND; otherwise 0. The one pick of every
// computed length, the dialogs' proposals included.
int PickStandardLength(const CString& series, double required, CString& length);

// The thread engagement a screw of the diameter needs in its tapped hole: the diameter up to
// M14, three quarters of it above.
double ScrewEngagement(double diameter);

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
// plate, the space block and the diameter, less EGP_S2 for HASCO (PickEgpLength). When the
// length it leaves (the new one, or the one kept) reaches 3 mm or less beyond the two
// plates, kEgpTooLongMessage is shown in the message area.
int ComputeEgpLength();
// The standard length of an ejector guide pin of a supplier and diameter with the step s2
// (counted for HASCO only), into `length`: the series' pick for BP + SB + the diameter - s2,
// taken only when it is at least that requirement less half the diameter. A pick too short
// leaves the length and gives PRO_TK_E_NOT_FOUND, as a missing series does (which the
// message area names).
int PickEgpLength(const CString& supplier, const CString& diameter, double s2, CString& length);

// The step length S2 of an ejector guide pin of a diameter: the largest entry of the HASCO
// step series "HASCO\导柱导套\<diameter>GPinS2LengthSeries.txt" not above THICKNESS_BP
// (whatever the pin's supplier), or the text of THICKNESS_BP itself without a series. Reads
// the record, writes nothing.
CString GetEgpStepLength(const CString& diameter);
// The step length S2 that the HASCO step series of a pin diameter gives for a plate of the
// thickness (the largest entry not above it), or the thickness text itself without a series.
// GetEgpStepLength is this for THICKNESS_BP.
CString PickGuidePinStep(const CString& diameter, const CString& plateThickness);
// The HASCO step series of a guide pin or ejector guide pin diameter,
// "HASCO\导柱导套\<diameter>GPinS2LengthSeries.txt" (whatever the pin's supplier).
CString GuidePinStepSeries(const CString& diameter);
// The step of a guide pin of the diameter in a plate of the thickness: the HASCO series'
// pick, or the thickness "%0.0f" without a series.
CString GuidePinStepForPlate(const CString& diameter, double plateThickness);
// GPIN_S2, the step of the guide pins, from the same HASCO series of DIA_GPIN, for the plate
// the pin stands in: the A plate, or on the core side ("Core_Side") the support plate when it
// opens (SUPPORT_PLT and OPEN_SP "YES"), else the B plate (GuidePinStepForPlate).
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
// The same for a screw of the diameter (the ejector-plate screw dialog's choice), into
// LENGTH_EPSCREW.
int ComputeEjectorPlateScrewLengthFor(const CString& diameter);
// LENGTH_RPSCREW and LENGTH_RPSCREW2 from the series of the return-pin screw diameter (the
// catalogue's RPDATA_4, RP2DATA_4) for THICKNESS_STR + 0.75 x the diameter.
int ComputeReturnPinScrewLength();
int ComputeAdditionalReturnPinScrewLength();
