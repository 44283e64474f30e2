// The unsaved state the mold-base definition dialog, its sub-dialogs and the build share
// beside the mold-base record: which position-owning sub-dialog was accepted, the
// plate-drawing and insulating-plate switches, the preview's scale and offsets, the values
// the dialog had when it opened (so that the build can tell what changed), the standard
// size keys of the component parameter file, the eyebolt options of the A and B plates,
// the side-change flags of some positions and the pocket corner options. None of it is
// saved. Texts are empty and numbers 0 at module load; StartMoldBaseDialogState gives the
// fixed starting values each time the dialog opens.
#pragma once

#include "mfc/cstring.h"

struct MoldBaseDialogStateType {
  // Accepted flags of the seven sub-dialogs that own a section of the component-location
  // exchange file (sections 1 to 7, in this order): 1 while accepted, 0 after Cancel.
  bool GuidePinAccepted = false;           // section 1, guide pins and bushes
  bool SupportPinAccepted = false;         // section 2, support pins
  bool ReturnPinAccepted = false;          // section 3, return pins
  bool EgpAccepted = false;                // section 4, ejector guide pins
  bool EjectorPlateScrewAccepted = false;  // section 5, ejector-plate screws
  bool CoreScrewAccepted = false;          // section 6, core-side screws
  bool CavityScrewAccepted = false;        // section 7, cavity-side screws

  bool PlateDrawings = false;    // make the plate drawings of a new project
  bool InsulatingPlate = false;  // add the insulating plate (hot runner)

  // Preview geometry, pixels: x' = (x - 10) * PreviewScaleX / 750 + PreviewOffsetX,
  // y' = (y - 158) * PreviewScaleY / 255 + PreviewOffsetY.
  int PreviewScaleX = 0;   // width of the preview frame
  int PreviewScaleY = 0;   // height of the preview frame
  int PreviewOffsetX = 0;  // dialog width x 0.01283
  int PreviewOffsetY = 0;  // dialog height x 0.262

  // Record values when the dialog opened: the build compares the record with them to tell
  // what changed, and the type list puts the clamp widths and the guide-pin side back.
  CString StartGateType, StartWidth, StartLength, StartSpaceBlockThickness;  // MBTYPE ... THICKNESS_SB
  CString StartSpaceBlock, StartStopPin, StartEjectorPlate;                 // SPACEBLOCK, STOP_PIN, EJPLATE
  CString StartStopPinThickness;                                            // THICKNESS_STOPPIN
  CString StartEyeboltDiameterA, StartEyeboltDiameterB;                     // DIA_EYEBOLTA, DIA_EYEBOLTB
  CString StartEgpDiameter, StartEgpSupplier;                               // DIA_EGP, EGPSUPPLIER
  CString StartClampWidthX1, StartClampWidthX2, StartClampWidthY1, StartClampWidthY2;  // CLAMPW_X1 ...
  CString StartGuidePinLocation;                                            // GPINLOCATION
  CString StartRunnerStripperThickness;                                     // THICKNESS_RSP
  CString DefaultDataFilePath;  // the default data file, set for a new project only

  // The standard width and length that name the component parameter file.
  CString StandardWidth, StandardLength;

  // Eyebolts of the A and B plates: centred in the thickness ("YES"/"NO") and how many
  // ("2" or "4").
  CString EyeboltCentredA, EyeboltCentredB, EyeboltCountA, EyeboltCountB;

  // "YES" when a sub-dialog moved the coordinate to the other side of 0.
  CString Egp5SideChanged, Egp6SideChanged;              // EGPY5, EGPY6
  CString ReturnPin5SideChanged, ReturnPin6SideChanged;  // RPY5, RPY6
  CString OffsetXSideChanged, OffsetYSideChanged;        // MBOFFSET_X, MBOFFSET_Y

  // Pocket corner relief of the A and B plates: 0 none, 1 lug relief, 2 radius relief;
  // and the relief radius ("5" to "25").
  int PocketCornerStyleA = 0, PocketCornerStyleB = 0;
  CString PocketCornerRadiusA, PocketCornerRadiusB;
};

extern MoldBaseDialogStateType MoldBaseDialogState;

// The section's accepted flag (sections 1 to 7), or null for any other number.
bool* AcceptedFlagOfSection(int section);

// The starting values that depend on nothing: the eyebolt-centred and side-change flags
// "NO", the seven accepted flags 1, pocket corner styles 0 and radii "10".
void StartMoldBaseDialogState();
// The values at opening, copied from the record (the Start... texts above), and
// InsulatingPlate from the gate type MBTYPE (on for "热流道").
void CaptureMoldBaseStartValues();
// "4" eyebolt holes for a mold base of at least 490 mm length, else "2".
CString EyeboltCountForLength(double length);
// "YES" when the new value lies on the other side of 0 from the old one (one below 0, the
// other at least 0), else "NO". Both are read with atof.
CString SideChangedFlag(const CString& oldValue, const CString& newValue);
// The preview geometry from the frame's and the dialog's window sizes.
void SetPreviewGeometry(int frameWidth, int frameHeight, int dialogWidth, int dialogHeight);

// StandardWidth: the largest entry of the guide supplier's width series of the gate type
// that is not above width + 6 (a size at most 6 mm below a standard size takes it).
// StandardLength: likewise from the length series of the standard width. Each returns 0,
// or PRO_TK_E_NOT_FOUND when the series cannot be read (the key then becomes "", which
// names no component parameter file).
int ComputeStandardWidth(const CString& guideSupplier, const CString& gateType, double width);
int ComputeStandardLength(const CString& guideSupplier, const CString& gateType, double length);
// The component parameter file of the standard size keys: "" when a piece is refused, or
// when the standard width's length series has entries and the standard length is none of
// them (a size the catalogue does not have, as after a width chosen before the length).
CString CurrentComponentParamFile(const CString& guideSupplier, const CString& gateType);
