// The definition dialog's buttons 2024 to 2036, each of which opens a sub-dialog of the mold
// base (or the save dialog of the mold-base data file), and what the dialog does around it.
//
// The handshake: before the sub-dialog runs, the positions of the record (the 160 position
// fields of the component-location snapshot, component_locations.h) are written to the
// snapshot; after it, they are restored from it, so that a sub-dialog the designer cancels
// leaves every position as it was. A sub-dialog that owns a section of the snapshot (guide
// pins, support pins, return pins, ejector guide pins and the three screw families) has an
// accepted flag in MoldBaseDialogState: the handler sets it before the dialog runs, the
// dialog's OK leaves it set and its Cancel clears it, and the restore skips the dialog's own
// section while the flag is set: an accepted dialog keeps its own positions and no others. A
// plate dialog that moves positions (space blocks, ejector plates) writes the snapshot again
// at the end of its OK, so that the full restore after it keeps them.
//
// One row a button: the dialog it runs and the sequence that follows (SubDialogSequence).
#pragma once

#include <vector>

enum class SubDialogSequence {
  // The plate list: every position restored, then the derived heights, the ejector guide
  // pin step EGP_S2 (it follows the bottom clamp plate), the host's window activated, the
  // weights and centres of gravity, the preview, the controls.
  PlateList,
  // A dialog that owns a section: the positions restored but the section of an accepted
  // dialog, the snapshot written again, the preview, the controls, the host's window.
  PositionedKind,
  // Any other dialog: every position restored, the preview, the controls, the host's window.
  Other,
  // The save dialog of the mold-base data file: every position restored, the controls, the
  // host's window; the preview is not redrawn.
  Save,
};

struct SubDialogButton {
  int id;                      // the button of the definition dialog
  void (*run)();               // constructs, runs and destroys the dialog (RunModalDialog)
  SubDialogSequence sequence;  // what follows the dialog
  int section;                 // PositionedKind: the dialog's section of the snapshot (1 to 7)
};

// The rows, one a button.
const std::vector<SubDialogButton>& SubDialogButtons();
// The row of a button, null for a button without one.
const SubDialogButton* FindSubDialogButton(int id);

// The first and last button of the row of sub-dialog buttons.
constexpr int kFirstSubDialogButton = 2024;
constexpr int kLastSubDialogButton = 2036;
