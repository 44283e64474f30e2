// The UDF placers: one function per template of the system UDF library
// ("udf\udf_for_system\" under the add-in's root folder), or per family of templates whose
// name the caller completes. Every placer runs the one placement procedure with its own
// row of the placer table (template, references with their prompts and external flags,
// variable dimensions, context, what follows the creation); none shows a message or asks
// the designer anything, and none frees the caller's selections.
//
// Results. A status placer returns the host's status of the creation (0 on success). An id
// placer returns the id of the 2nd (ejector sleeve: 4th) feature of the created group, which
// is always above 0; when the host refused the creation it returns the host's (negative)
// status instead, and when the group has no feature at that position PRO_TK_GENERAL_ERROR,
// so a result of 0 or below is never a feature id.
//
// Values: `dims` is read from its start, as many values as the placer's dimensions use; a
// null `dims` is refused with PRO_TK_BAD_INPUTS before the host is asked anything.
#pragma once

#include <string>
#include <vector>

#include "mfc/cstring.h"
#include "toolkit/toolkit.h"

// The one placement procedure behind every placer. It hands the host the template below the
// system UDF library (as wide text, without extension; a path longer than the host's path
// size is not handed over, so that the creation fails), dimension display off, the same
// scale and no dependency, then the references and variable dimensions in the order given,
// one intersection per path given, and the context path as the assembly reference (none
// when null); it creates the group in the target and frees everything it allocated, never
// the caller's selections. With an id position above 0 it answers as the id placers do (the
// id of the group's feature at that position, counted from 1); else the host's status. With
// `ungroup` the created group is dissolved after its id was read.
// The mounting-position letter, "a" to "d", that the taper-lock placer appends to
// "taperlock_": "a" until the tapered-lock dialog's position boxes say otherwise. The placer
// reads it, so it is kept here, below the command that sets it.
struct InterlockPlacementRecord {
  CString Position = "a";
};
extern InterlockPlacementRecord InterlockPlacement;

struct UdfReferenceSpec {
  const wchar_t* prompt;
  ProSelection selection;
  bool external;
};
struct UdfDimensionSpec {
  const char* symbol;  // as the template names it (udf_symbols.h)
  double value;
};
struct UdfPlacement {
  ProSolid target = nullptr;
  std::string name;  // the template's name below "udf\udf_for_system\"
  std::vector<UdfReferenceSpec> references;
  std::vector<UdfDimensionSpec> dimensions;
  std::vector<ProAsmcomppath*> intersections;
  ProAsmcomppath* context = nullptr;
  int id_position = 0;
  bool ungroup = false;
};
int PlaceUdfGroup(const UdfPlacement& placement);

// Wedge pockets: name "wedge_cv_x", "wedge_cv_y", "wedge_cr_x", "wedge_cr_y", "wedge_wcv_x",
// "wedge_wcv_y", "wedge_wcr_x" or "wedge_wcr_y"; intersects the part of the path.
ProError PlaceUdfWedgePocket(ProSolid target, ProAsmcomppath path, ProSelection top, ProSelection front,
                             ProSelection side, const double dims[], const char* name);
ProError PlaceUdfPlStrHole(ProSolid target, ProAsmcomppath path, ProSelection bottom, ProSelection location,
                           const double dims[], bool external);
ProError PlaceUdfPlScrewHole(ProSolid target, ProAsmcomppath path, ProSelection bottom, ProSelection location,
                             const double dims[], bool external);
ProError PlaceUdfPartingLock(ProSolid target, ProAsmcomppath path, ProSelection top_plane, ProSelection front_plane,
                             ProSelection location);
// Name "balanceplt_h" or "balanceplt_v".
ProError PlaceUdfBalancePlatePocket(ProSolid target, ProAsmcomppath path, ProSelection top, ProSelection front,
                                    ProSelection side, const double dims[], const char* name);
int PlaceUdfPillar(ProSolid target, ProAsmcomppath path, ProSelection location, ProSelection top,
                   ProSelection bottom, double d0);
int PlaceUdfPillarHole(ProSolid target, ProAsmcomppath path, ProSelection surface, ProSelection location, double d2);
// Name "sap_h" or "sap_v".
ProError PlaceUdfAdjustPlatePocket(ProSolid target, ProAsmcomppath path, ProSelection bottom, ProSelection loc_plane,
                                   ProSelection loc_point, const double dims[], const char* name);
int PlaceUdfCenterRail(ProSolid target, ProAsmcomppath path, ProSelection front, ProSelection side,
                       ProSelection bottom, const double dims[]);
int PlaceUdfEjectorPin(ProSolid target, ProSelection bottom, ProSelection orient, ProSelection location, double d1);
// One intersection per component path of `paths` (a toolkit array; none when it is empty or
// not an array), however many there are.
int PlaceUdfAsmQuiltCut(ProSolid target, ProSelection quilt, ProAsmcomppath* paths);
int PlaceUdfEjectorPinShoulder(ProSolid target, ProSelection bottom, ProSelection orient, ProSelection location,
                               double d1);
int PlaceUdfEjectorPinFlat(ProSolid target, ProSelection bottom, ProSelection orient, ProSelection location,
                           double d1);
int PlaceUdfEjectorSleeve(ProSolid target, ProSelection bottom, ProSelection orient, ProSelection location,
                          ProSelection bottom1, double d2, double d3);
int PlaceUdfShdHole(ProSolid target, ProAsmcomppath path, ProSelection surface, ProSelection location,
                    const double dims[], bool external);
int PlaceUdfStrHole(ProSolid target, ProAsmcomppath path, ProSelection surface, ProSelection location, double d2,
                    bool external);
int PlaceUdfFlatScrewHole(ProSolid target, ProAsmcomppath path, ProSelection surface, ProSelection location,
                          ProSelection bottom, const double dims[], bool external);
int PlaceUdfThreadHole(ProSolid target, ProAsmcomppath path, ProSelection surface, ProSelection location,
                       const double dims[]);
// Name "screw", "screw_f", "screw_washer", "screw_f_washer" or "flat_screw".
int PlaceUdfScrewBody(ProSolid target, ProAsmcomppath path, ProSelection surface, ProSelection location, double d0,
                      const char* name);
ProError PlaceUdfScrewHole(ProSolid target, ProAsmcomppath path, ProSelection axis, ProSelection start,
                           ProSelection end, const double dims[]);
ProError PlaceUdfRlpHole(ProSolid target, ProAsmcomppath path, ProSelection bottom, ProSelection top,
                         ProSelection location, const double dims[]);
ProError PlaceUdfRlpScrewHole(ProSolid target, ProAsmcomppath path, ProSelection bottom, ProSelection top,
                              ProSelection location, const double dims[]);
ProError PlaceUdfRlpHoleRsp(ProSolid target, ProAsmcomppath path, ProSelection bottom, ProSelection top,
                            ProSelection location, const double dims[]);
ProError PlaceUdfRlpHole1Rsp(ProSolid target, ProAsmcomppath path, ProSelection bottom, ProSelection top,
                             ProSelection location, const double dims[]);
ProError PlaceUdfPointGate(ProSolid target, ProAsmcomppath path, ProSelection bottom, ProSelection location,
                           const double dims[], bool external);
ProError PlaceUdfSprueHole(ProSolid target, ProAsmcomppath path, ProSelection bottom, ProSelection location,
                           const double dims[]);
ProError PlaceUdfLockPin(ProSolid target, ProAsmcomppath path, ProSelection bottom, ProSelection front,
                         ProSelection location, double d0);
ProError PlaceUdfRlpSetScrew(ProSolid target, ProAsmcomppath path, ProSelection bottom, ProSelection front,
                             ProSelection location, double d0);
ProError PlaceUdfCutQuilt(ProSolid target, ProAsmcomppath path, ProSelection quilt);
// The template "taperlock_" followed by InterlockValues.InterlockPosition.
int PlaceUdfTaperLock(ProSolid target, ProAsmcomppath path, ProSelection top, ProSelection front, ProSelection side,
                      double d4, double d5);
ProError PlaceUdfQuiltCopy(ProSolid target, ProAsmcomppath path, ProSelection quilt);
// Name "datumsymbol_cv" or "datumsymbol_cr".
ProError PlaceUdfDatumSymbol(ProSolid target, ProAsmcomppath path, const char* name, ProSelection bottom,
                             ProSelection length, ProSelection other, bool external);
ProError PlaceUdfSurfaceCopyMerge(ProSolid target, ProSelection merge, ProSelection base);
int PlaceUdfSurfaceCopyMergeWithId(ProSolid target, ProSelection merge, ProSelection base);
// "surface" is external when other_model is true and part_mode false; in part mode the
// group is placed without an assembly reference.
ProError PlaceUdfReplace(ProSolid target, ProAsmcomppath path, ProSelection replaced, ProSelection surface,
                         bool other_model, bool part_mode);
ProError PlaceUdfSpringAxisSur(ProSolid target, ProAsmcomppath path, ProSelection surface, ProSelection axis,
                               double d0);
ProError PlaceUdfSpringPnt(ProSolid target, ProAsmcomppath path, ProSelection surface, ProSelection point, double d0);
int PlaceUdfCsysCopy(ProSolid target, ProAsmcomppath path, ProSelection csys);
ProError PlaceUdfPocketDelCorner(ProSolid target, ProSelection bottom, ProSelection below, ProSelection right,
                                 ProSelection up, ProSelection left, double d5, double d6);
ProError PlaceUdfPocketRadius(ProSolid target, ProSelection edge1, ProSelection edge2, ProSelection edge3,
                              ProSelection edge4, double d4);
ProError PlaceUdfEraseCorner(ProSolid target, ProSelection bottom, ProSelection horizontal, ProSelection right_up,
                             ProSelection left_down, double d2, double d3);
