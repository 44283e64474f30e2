// The build of ejectors at picked points (the definition dialog's "应用"): for each point
// the kind's template part is prepared (parameters, dimensions by symbol, regenerated), the
// kind's UDF places it at the point, standing on ADTM1 and turned by FRONT, the ejector's
// cutting quilt cuts every component it crosses, and the new part gets a numbered name under
// the part prefix. With "same model" one part serves every point and is named once at the
// end; otherwise each point gets a part of its own.
//
// Pins bring their cutting quilt in the part (the feature "CUT_QUILT"); a sleeve's UDF leaves
// its quilt in the assembly (the group's 4th feature), with the sleeve and its core pin as
// the group's components. The components 48, 49 and 50 of the core assembly are never cut,
// and neither are the ejector's own parts. Nothing is saved.
//
// Everything the build needs is checked before anything is written: the datum planes FRONT,
// ADTM1 (and ADTM2 for sleeves) and the templates. A point whose ejector cannot be placed is
// passed over with a message; a prepared part is never left in memory under its template's
// name, where the next build would find it again.
#pragma once

#include <string>
#include <vector>

#include "ejection/ejector_catalogue.h"
#include "ejection/ejector_points.h"

// The design values of a build, beside the catalogue values of the chosen size.
struct EjectorDesign {
  CString antiRotation;  // "NO", "Type1", "Type2"
  CString sizeName;      // the size chosen in the tree
  CString erpThickness, epClearance, epHeight, bpHeight;  // of the injector model
  CString l1, ll, t1, t2, angle;
  CString orderNo, pinOrderNo;
  bool sameModel = true;
  double pointHeight = 0.0;  // the first picked point's, for "same model"
};

struct EjectorBuildOutcome {
  bool refused = false;            // refused before anything was written (said why)
  bool ended_early = false;        // a template or an interference search failed on the way
  int placed = 0;                  // ejectors placed
  int skipped = 0;                 // points passed over
  std::vector<std::string> parts;  // the new parts' names (a sleeve's core pin after it)
};

// The messages of the build.
extern const char* const kNoPlacementPlanesMessage;
extern const char* const kNoTemplateMessage;
extern const char* const kPointSkippedMessage;

// The template part of a kind ("component_model\ejector_pins\ejpin.prt" ...) and of a
// sleeve's core pin.
CString EjectorTemplate(const CString& type);
extern const char* const kCorePinTemplate;

EjectorBuildOutcome BuildEjectors(ProMdl assembly, const EjectorCatalogueValues& catalogue,
                                  const EjectorDesign& design, const std::vector<EjectorPick>& picks);
