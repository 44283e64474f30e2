// Visit filters, actions and collectors that gather features, component models and
// geometry items into toolkit arrays. The caller frees every array it gets (ProArrayFree).
#pragma once

#include <initializer_list>
#include <vector>

#include "toolkit/toolkit.h"

// Filters: visit only active components / only active features that are not components.
ProError FilterActiveCompFeat(ProFeature* feature, ProAppData data);
ProError FilterActiveNonCompFeat(ProFeature* feature, ProAppData data);

// Actions. The application data is the address of a toolkit array.
ProError AppendVisitedItem(ProModelitem* item, ProError filter_status, ProAppData data);
ProError AppendVisitedFeature(ProFeature* feature, ProError filter_status, ProAppData data);
// Collects the part models (or the sub-assembly models) of an assembly's active
// components, descending into active sub-assemblies; a part placed twice is collected twice.
ProError AddPartsRecursive(ProFeature* component, ProError filter_status, ProAppData data);
ProError AddSubassembliesRecursive(ProFeature* component, ProError filter_status, ProAppData data);
// What a visit of the assembly's active components with one of these actions collects, one
// entry per occurrence in depth-first order (AddPartsRecursive: every part occurrence).
std::vector<ProMdl> CollectVisitedModels(ProSolid assembly, ProFeatureVisitAction action);

// Collectors: the feature's points, quilts or coordinate systems into a new array.
ProError CollectFeaturePoints(ProFeature* feature, ProGeomitem** items);
ProError CollectFeatureQuilts(ProFeature* feature, ProGeomitem** items);
ProError CollectFeatureCsys(ProFeature* feature, ProGeomitem** items);
// The quilts of the active non-component feature of that exact name; 0 or -4.
ProError FindFeatureQuilts(ProSolid solid, const char* feature_name, ProGeomitem** items);

// A selection, in the path, of the first quilt that FindFeatureQuilts gives for the solid's
// feature of that name; null when there is none (or the selection cannot be made). The
// caller frees it.
ProSelection SelectFeatureQuilt(ProSolid solid, const char* feature_name, ProAsmcomppath* path);
ProError FreeSelectionArray(ProSelection** selections);
// The component path of a top assembly itself.
ProAsmcomppath InitEmptyCompPath(ProSolid assembly, ProAsmcomppath* path);
// The component path from the top model through the components of these ids (none: the top
// model itself); false when the host cannot make it.
bool InitComponentPath(ProMdl top, std::initializer_list<int> ids, ProAsmcomppath* path);
// The path of component ids below the top model and the model at its end; false when the
// path cannot be made or leads to no model.
bool ComponentPathTo(ProMdl top, std::initializer_list<int> ids, ProAsmcomppath* path, ProMdl* model);
