// The lengths the plate dialogs work out anew when OK changed a plate's thickness (or an
// added plate), one function per plate in the order the plate needs them, and the support pin
// length rule several dialogs share. Each reads the record as OK has just written it; the
// standard lengths come from moldbase/record/standard_lengths.h (a length whose series is
// missing keeps its value). Numbers are the record's texts read as record numbers (an empty
// or non-numeric text counts as 0), and a computed length is written "%0.0f".
#pragma once


#include "mfc/cstring.h"

// LENGTH_SPIN, the support pin's length: S = STROKE_A + THICKNESS_TP + THICKNESS_A, plus
// CAV_ADDPLT1_THICK and CAV_ADDPLT2_THICK where those plates are added, plus THICKNESS_RSP
// while the runner stripper plate stays closed (RSP_OPEN "NO"); then S - SPINBUSH_OFFSET +
// STROKE_RSP - 2 for the pin-point gate ("细水口"), else S + SP_L + STROKE_RSP.
void ComputeSupportPinLength();
// The same rule for the strokes S1 (STROKE_A) and S2 (STROKE_RSP), the bush offset E
// (SPINBUSH_OFFSET) and the protecting length l (SP_L) a dialog shows, the plates from the
// record: the support pin dialog's length rule.
CString SupportPinLengthFor(const CString& strokeA, const CString& strokeRsp, const CString& bushOffset,
                            const CString& protectLength);
// Its inverse for the pin-point gate: the stroke S1 a support pin length gives ("%0.0f").
CString StrokeAForSupportPinLength(const CString& length, const CString& strokeRsp, const CString& bushOffset);
// LENGTH_SHDBOLTA, the puller bolt A, for the puller-bolt hole depth F (SPHOLEDP) and the
// stroke S1: THICKNESS_A + the plate added under it (CAV_ADDITION_PLT1) - F + S1, extended
// by the configured length when configured (ConfigOptions), "%0.0f".
CString ShoulderBoltALength(const CString& holeDepth, const CString& strokeA);
// The sag of the support pins' front ends under the A plate (with the plate added under it):
// the plate's mass M = MBLENGTH x MBWIDTH x thickness x 7.85e-6 kg carried on a lever a
// (the pin's length less the top clamp plate, less the protecting length l for the
// simplified pin-point gate, less half the plate, in cm) by pins of diameter d (cm):
// 8 M a^3 / (3 x 3.1415926 x 210000 x d^4), shown "%0.2f" followed by "mm". A diameter of 0,
// which would divide by 0, shows nothing.
CString SupportPinDeflectionText(const CString& length, const CString& diameter, const CString& protectLength);

// The A plate: cavity screws, the guide bush (pins on the core side), the guide pin,
// LENGTH_SPIN, the puller bolt A (LENGTH_SHDBOLTA = THICKNESS_A + the added plate under it -
// SPHOLEDP + STROKE_A, extended by the configured length when configured), the guide pin
// step GPIN_S2 in the A plate (pins not on the core side) and the A plate's support pin bush
// (less SPINBUSH_OFFSET for the pin-point gate).
void RecomputeAfterAPlate();
// The B plate: the guide bush (pins not on the core side), the guide pin, the step GPIN_S2
// in the B plate (pins on the core side with the support plate closed, OPEN_SP "NO"), and
// the B plate's support pin bush.
void RecomputeAfterBPlate();
// The top clamp plate: the cavity centre sleeve, the puller bolt B (LENGTH_SHDBOLTB =
// THICKNESS_TP - the shoulder bolt's catalogue value of line 11 - 1), cavity screws and
// LENGTH_SPIN.
void RecomputeAfterTopPlate();
// The bottom clamp plate: EGP_S2, the space-block screw, the core centre sleeve, the ejector
// guide pin, the core screws; then the ejector guide pin check, whose failure a message box
// shows (kEgpTooLongMessage): what the pin (with EGP_S2 for HASCO) reaches beyond the space
// block and the bottom clamp plate, plus 5, is 8 or less.
void RecomputeAfterBottomPlate();
// The runner stripper (or hot-runner) plate and the plate added under it: cavity screws and
// LENGTH_SPIN.
void RecomputeAfterRunnerStripperPlate();
// The stripper plate: the screws of return pins 1-4 and 5-6, the guide pin.
void RecomputeAfterStripperPlate();
// The support plate: core screws, the guide pin, and the step GPIN_S2 in the support plate
// (pins on the core side with the support plate opening, OPEN_SP "YES").
void RecomputeAfterSupportPlate();
