// What the placements at picked points share (screws, support pillars, parting locks): a
// part prepared under the name by which a UDF template brings it, and given its project
// name back however the placement ends; the name of a placement at one datum point; the
// blanked layer of a family's features in each model that receives them; and the deletion
// of the placements named after the points of a picked point's feature.
//
// A placement at a point is named prefix + the point's name + the decimal ids of the
// point's component path, one after the other ("S_" + "PNT0" + "12" + "5" for the point
// PNT0 in the path 12/5). The feature that carries the name is the second feature of the
// placed group, and so is its axis; the deletion finds the axis by that name and takes the
// whole group (its first feature, with everything built on it).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/dimensions.h"
#include "mfc/mfc.h"
#include "toolkit/toolkit.h"

// prefix + point name + the path's ids ("P_" + "PNT3" + "46" + "71" = "P_PNT34671").
std::string PlacementName(const char* prefix, const std::string& point_name, const ProAsmcomppath& point_path);

// Calls `place` for every datum point of the feature, in the feature's order, with a
// selection of the point in the given component path (freed afterwards) and the point's
// name. How many points there were, and at how many `place` answered false or no selection
// could be made.
struct PointRun {
  int points = 0;
  int failed = 0;
};
PointRun ForEachFeaturePoint(ProFeature* feature, ProAsmcomppath* path,
                             const std::function<bool(ProSelection at, const std::string& name)>& place);

// The layer of that name in the model (an existing one is that layer), its display blanked
// and kept with the model. False when it can be neither made nor found.
bool PlacementLayer(ProMdl model, const char* layer_name, ProLayer* layer);

// Marks what one placer placed in the model: the feature with the id the placer reported
// (nothing for a result of 0 or below, the placer's refusal) is looked up, its group's
// second feature (the feature itself when it has no group) goes on the layer (when one is
// given) and takes the name, its axes too. False when nothing could be marked.
bool MarkPlacedFeature(ProMdl model, ProLayer* layer, int feature_id, const std::wstring& name);

// For every point of the feature of the picked datum point: the placement named
// prefix + point + the pick's path ids is deleted from each model that holds an axis of
// that name (null models are skipped), as a whole group when a group made it. How many
// placements were deleted.
int DeletePlacementsAtPoints(ProSelection point_pick, const std::vector<ProMdl>& models, const char* prefix);

// Whether a part of that name is in session (a placement name that is already taken).
bool PartInSession(const char* name);
// Whether a placement can prepare its part: the project name must be a name the host takes,
// and no part in session may carry the placement name already (the UDF would bring that
// one). False with the message area saying which.
bool CheckPlacementPart(const CString& project_name, const char* placement_name);

// A part a placement needs, found by its project name (the part prefix and its size) or
// prepared from its template; it carries its placement name while the groups are placed,
// and its project name again whatever way the placement ends. An assembly a placement
// prepares the same way (the type PRO_MDL_ASSEMBLY) is handled alike.
class PreparedPart {
 public:
  PreparedPart(CString project_name, const char* placement_name, ProMdlType type = PRO_MDL_PART)
      : project_name_(std::move(project_name)), placement_name_(placement_name), type_(type) {}
  PreparedPart(const PreparedPart&) = delete;
  PreparedPart& operator=(const PreparedPart&) = delete;
  ~PreparedPart() { Release(); }

  // Found by its project name (in session or in the working folder): reused as it is. Else
  // the template below the add-in's root folder (named as the placement name is), sized by `size` (given the copy and its
  // collected dimensions; false when the template cannot take the values) and regenerated.
  // False, with the message area saying why and nothing left under the placement name,
  // when neither can be had.
  template <class Size>
  bool Prepare(const char* template_path, Size size) {
    ProMdl found = FindProjectPart();
    if (found) return TakePlacementName(found);
    ProMdl copy = RetrieveTemplate(template_path);
    if (!copy) return false;
    ProDimension* dimensions = nullptr;
    const ProError collected = CollectDimensions(copy, &dimensions);  // none found: an empty list
    const bool sized = (collected == PRO_TK_NO_ERROR || (collected == PRO_TK_E_NOT_FOUND && dimensions)) &&
                       size(copy, dimensions);
    if (dimensions) ProArrayFree(reinterpret_cast<ProArray*>(&dimensions));
    if (!sized) {
      RefuseTemplate(copy, template_path);
      return false;
    }
    ProSolidRegenerate(copy, 0);
    model_ = copy;  // a template carries its placement name already
    return true;
  }
  // Gives the part its project name back now (the destructor does it otherwise).
  void Release();
  bool ready() const { return model_ != nullptr; }
  ProMdl model() const { return model_; }

 private:
  ProMdl FindProjectPart() const;
  ProMdl RetrieveTemplate(const char* template_path) const;
  void RefuseTemplate(ProMdl copy, const char* template_path) const;
  bool TakePlacementName(ProMdl part);

  CString project_name_;
  const char* placement_name_;
  ProMdlType type_;
  ProMdl model_ = nullptr;
};


// The socket head cap screw of the screw placements (the template
// "component_model\screw\screw.prt", "screw" while it is placed): the project's part
// prefix + "_Screw_M" + diameter + "x" + length.
extern const char* const kCapScrewTemplate;
CString CapScrewPartName(const CString& diameter, const CString& length);
// How much of a screw's diameter its thread reaches into the part it fastens: 1.0 up to
// 6.5, 0.8 up to 8.5, 0.6 above.
double EngagementFactor(double diameter);
// Its sizes from the screw data of its diameter (lines as common/screw_data.h names them).
struct CapScrewSize {
  CString diameter, length;
  double nominal;       // line 3: d6
  double socket;        // line 4: d5
  double head;          // line 5: d4, the head diameter
  double socket_depth;  // line 6: d17
  double head_height;   // line 9: d0
};
// Sizes a copy of the template (d0, d2 the diameter, d3 the length, d4-d6, d17) and sets
// its ORD_NUMBER to "M" + diameter + "x" + length; false when a symbol is missing.
bool SizeCapScrew(ProMdl screw, ProDimension* dimensions, const CapScrewSize& size);

// The countersunk flat screw (the template "component_model\screw\flat_screw.prt",
// "flat_screw" while it is placed), sized from the flat screw data of its diameter (lines as
// common/screw_data.h names them): d0 the diameter, d1 the length, d2 the head height
// (line 9), d3 the nominal diameter (line 3), d4 the head diameter (line 4), d5 the socket
// (line 5), d9 the socket depth (line 6); and its ORD_NUMBER as the cap screw's. False when
// a symbol is missing.
extern const char* const kFlatScrewTemplate;
struct FlatScrewSize {
  CString diameter, length;
  double head_height;   // line 9
  double nominal;       // line 3
  double head;          // line 4
  double socket;        // line 5
  double socket_depth;  // line 6
};
bool SizeFlatScrew(ProMdl screw, ProDimension* dimensions, const FlatScrewSize& size);
