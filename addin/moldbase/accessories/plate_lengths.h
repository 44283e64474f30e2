// The lengths the plate dialogs work out anew when OK changed a plate's thickness (or an
// added plate), one function per plate in the order the plate needs them, and the support pin
// length rule several dialogs share. Each reads the record as OK has just written it; the
// standard lengths come from moldbase/record/standard_lengths.h (a length whose series is
// missing keeps its value). Numbers are the record's texts read as record numbers (an empty
// or non-numeric text counts as 0), and a computed length is written "%0.0f".
#pragma once

// LENGTH_SPIN, the support pin's length: S = STROKE_A + THICKNESS_TP + THICKNESS_A, plus
// CAV_ADDPLT1_THICK and CAV_ADDPLT2_THICK where those plates are added, plus THICKNESS_RSP
// while the runner stripper plate stays closed (RSP_OPEN "NO"); then S - SPINBUSH_OFFSET +
// STROKE_RSP - 2 for the pin-point gate ("细水口"), else S + SP_L + STROKE_RSP.
void ComputeSupportPinLength();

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
