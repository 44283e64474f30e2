// What the common screws and the insert screws share: the length a screw is proposed from
// the distance between the two faces it joins, the texts of l1, l2 and the length ratio,
// and the placement at every point of a datum-point feature: the screw and spring washer
// parts prepared under their placement names, the hole, thread hole and screw groups at
// each point, named after the point and put on the blanked layer "SCREW_AXES" of each model
// that receives one, and the parts given their project names again.
//
// The insert screws are cap screws sunk by their depth (a counterbore), with or without a
// spring washer; the common screws add the cap screw on the face (no counterbore), the
// countersunk flat screw and thread holes only.
#pragma once

#include <string>

#include "common/screw_data.h"
#include "mfc/mfc.h"
#include "placement/point_placement.h"
#include "toolkit/toolkit.h"

enum class ScrewHead { Cap, Flat };

// The designer's choice of a screw, its texts as the dialog shows them.
struct ScrewChoice {
  ScrewHead head = ScrewHead::Cap;
  bool counterbore = true;   // a cap screw's head sunk by the depth (a flat screw's always is)
  bool washer = false;       // a spring washer under a cap screw's head
  bool thread_only = false;  // only the thread hole and the screw: no hole in the mounting part
  CString diameter;          // "10", as the diameter series writes it
  CString length;            // proposed, chosen or typed
  CString depth;             // how far the head sinks below the mounting face
};

// The catalogue values of a diameter: lines 3 to 11 of the screw (or flat screw) data file,
// and lines 3 to 6 of the spring washer data file; all empty when the file lacks the
// diameter.
struct ScrewValues {
  CString screw[9];
  CString washer[4];
  // Line n of the screw data (3 to 11) and of the washer data (3 to 6), as numbers.
  double Screw(int line) const;
  double Washer(int line) const;
};

// Loads the values of the choice's diameter (washer values for a cap screw with a washer).
// False, with the values emptied and the message area saying which data lacks the diameter,
// when a data file does not hold it.
bool LoadScrewValues(const ScrewChoice& choice, ScrewValues* values);
// The texts of the messages, for tests and the dialogs (NoScrewDataMessage: common/screw_data.h).
CString NoWasherDataMessage(const CString& diameter);

// The series files of a head: its diameters, and the standard lengths of a diameter
// ("component_info\screw\" or "...\flat_screw\", the diameter, "ScrewLSeries.txt").
CString ScrewDiameterSeriesFile(ScrewHead head);
CString ScrewLengthSeriesFile(ScrewHead head, const CString& diameter);

// The length the screw needs over the distance l1 between the faces:
//   cap, counterbore        d k + l1 - depth
//   cap, washer             d (k + 1) + l1 + 1 + w
//   cap                     d (k + 1) + l1 + 1
//   flat                    d (k + 1) + l1 - depth - 1
double RequiredScrewLength(const ScrewChoice& choice, const ScrewValues& values, double l1);
// The standard length of the diameter's series for a required length: the longest not above
// it (the shortest when all are above); above the last one, the required length rounded down
// to a multiple of 5, "%0.0f" (the series' last entry counts as 0 when there is none).
CString ProposeScrewLength(const CString& series_file, double required);
// The length of thread l2 that reaches into the threaded part, for the choice's length:
//   cap, counterbore        H + L + depth - l1      (H the head height, line 9)
//   cap, washer             L - l1 - w
//   cap                     L - l1
//   flat                    F + L + depth - l1      (F line 9 of the flat screw)
double EngagedScrewLength(const ScrewChoice& choice, const ScrewValues& values, double l1);

// "l1=" / "l2=" + "%0.0f" + " mm"; "长径比=" + l2 / d as "%0.2f", or "长径比" alone when d is 0
// (no ratio to show).
CString L1Text(double l1);
CString L2Text(double l2);
CString RatioText(double l2, double diameter);

// What the dialogs show of a proposal: the proposed length into the choice, then l2 and the
// ratio; or l2 and the ratio alone for the length the choice holds. The values are loaded
// for the choice's diameter first (a washer's too).
void ProposeScrewLengthTexts(ScrewChoice* choice, double l1, CString* l2_text, CString* ratio_text);
void EngagedScrewLengthTexts(const ScrewChoice& choice, double l1, CString* l2_text, CString* ratio_text);

// The models a screw passes through: the screw groups go into the target (with the target's
// path as their context), the hole into the mounting part at its mounting face, the thread
// hole into the threaded part at its bottom face. The faces are selections in the parts'
// paths; the caller keeps them.
struct ScrewSite {
  ProSolid target = nullptr;
  ProAsmcomppath target_path{};
  ProSolid mounting = nullptr;
  ProAsmcomppath mounting_path{};
  ProSelection mounting_face = nullptr;
  ProSolid threaded = nullptr;
  ProAsmcomppath threaded_path{};
  ProSelection bottom_face = nullptr;
};

struct ScrewOutcome {
  bool refused = false;  // nothing was changed (said why)
  bool ended = false;    // a template could not be had: the parts have their names back (said)
  int points = 0;        // the points of the picked point's feature
  int failed = 0;        // points at which the host refused a group (said how many)
};

// The layer the screw groups' features go on, blanked in each receiving model.
extern const char* const kScrewLayer;  // "SCREW_AXES"

// Places a screw at every point of the picked point's datum-point feature. Refuses, changing
// nothing, a diameter the data files lack, a project name the host cannot take, and a model
// in session that already carries a placement name ("screw", "flat_screw",
// "spring_washer"). The screw part is the project's prefix + "_Screw_M" (flat: "_F_M") + d +
// "x" + L, reused as it is when it can be retrieved, else prepared from its template; the
// washer prefix + "_spring_washer" + d alike. Whatever way it ends, no part keeps a placement
// name.
ScrewOutcome PlaceScrews(const ScrewChoice& choice, double l1, const ScrewSite& site, ProSelection point);

// The project name of the choice's screw part and spring washer part.
CString ScrewPartName(const ScrewChoice& choice);
CString WasherPartName(const ScrewChoice& choice);
