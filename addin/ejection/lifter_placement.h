// A new lifter of type A or B assembled into the mold's CORE assembly at two picks of the
// designer on the lifter insert's forming quilt, and its clearance cut into the plates.
//
// The CORE assembly's template fixes the ids: component 54 is the lifter host (a
// sub-assembly with the plane ADTM2, where every lifter is assembled), component 46 the
// core plates (its feature 7 names the support plate, the ejector plate and the ejector
// retainer plate inside it in SUPPORT_PLT_ID, EP_ID and ERP_ID), plate 64 inside it the
// plate that CUT_QUILT1 always cuts.
#pragma once

#include <utility>
#include <vector>

#include "mfc/mfc.h"
#include "toolkit/toolkit.h"

constexpr int kLifterHostComponentId = 54;
constexpr int kPlateAssemblyComponentId = 46;
constexpr int kFixedCutPlateComponentId = 64;

extern const char* const kAssembleInCoreMessage;  // "请在Core.asm环境下装配"
extern const char* const kPickSideFacePrompt;     // "请选择斜顶成形面组的右侧面"
extern const char* const kPickFrontEdgePrompt;    // "请选择斜顶成形面组正面上的直边"
extern const char* const kNotPlacedMessage;       // the lifter was saved but not placed

// Whether the model is the CORE assembly (an assembly whose DESCRIPTION is "CORE").
bool IsCoreAssembly(ProMdl model);

// The three plate ids of the core plates (component 46 of the CORE assembly), read from its
// feature 7 (a missing one reads 0). False, changing nothing, when they cannot be reached.
bool ReadLifterPlateIds(ProMdl core, int* erp, int* ep, int* support);

struct LifterPlacement {
  const char* side_datum;   // ADTM3 (type A), ADTM5 (type B)
  const char* front_datum;  // ADTM4, ADTM6
  bool cut_ejector_plate;   // type A: CUT_QUILT2 cuts the ejector plate as well
  bool cut;                 // "切口" was ticked at the OK
  int erp_id, ep_id, support_id;
};

// What the placement came to.
struct LifterPlacementResult {
  bool assembled = false;
  int component_id = 0;  // the lifter's component in the lifter host
  int cuts = 0;          // cut features made
};

// Assembles the saved lifter assembly into the current model, the CORE assembly: the host's
// ADTM2 aligned with the lifter's TOP, the picked side face with its side datum, the
// picked front edge on its front datum. A model that is not the CORE assembly, a missing
// datum or a cancelled pick places nothing (the two prompts are asked all the same); a
// failed assembly cuts nothing. With `cut`, the lifter's CUT_QUILT1 cuts plate 64 and the
// support plate, its CUT_QUILT2 the ejector retainer plate (and for type A the ejector
// plate); a plate whose id is 1 or less is left alone.
LifterPlacementResult AssembleAndCutLifter(ProMdl lifter, const LifterPlacement& how);

// The heights of the stack a lifter assembly keeps, as the lifter command reads them from the
// injector model: the ejector plate's and the space blocks' heights, the B plate's pocket
// depth and the ejector plate's thickness.
struct LifterStack {
  double h_ep = 0, h_sb = 0, pocket_depth = 0, ep = 0;
};
// The lifter assembly's dimensions that stand it in that stack, from the ejector plate's upper
// face where it stands: d0 to the plate over the space blocks, d1 from there to the pocket's
// floor, and for type A d4, the T-block screw's bearing face under that face (the ejector
// plate's thickness less the screw's size M and 1). A placed lifter keeps them: a later rebuild of the
// mold base moves it with the references it was placed on, not these heights.
std::vector<std::pair<const char*, double>> LifterStackDims(bool type_a, const LifterStack& stack, double screw_m);
