// The models a placement prepares, held under the names by which its templates know each
// other (placement names: "screw", "tapered_lock", "wedge", "rlp" ...) while its assembly
// templates are retrieved and its UDF groups placed, and named with their project names
// when it is done. A model comes either from the project (found by its project name, in
// session or in the working folder, and used as it is) or from a template below the add-in's
// root folder (a fresh copy the placement sizes).
//
// Whatever way a placement ends, no model stays under a placement name: Finish gives every
// model its project name; a placement that stops before it (a destroyed set unwinds) gives the
// project's models their names back and erases the template copies it made, the latest
// first, so that an assembly goes before its parts and nothing of the stopped run remains.
#pragma once

#include <vector>

#include "mfc/mfc.h"
#include "toolkit/toolkit.h"

class PlacementModels {
 public:
  PlacementModels() = default;
  PlacementModels(const PlacementModels&) = delete;
  PlacementModels& operator=(const PlacementModels&) = delete;
  ~PlacementModels() { Unwind(); }

  // Whether a model of that type carries the placement name in session already (left by
  // something else: a template would come in under it, and a rename to it fails).
  static bool PlacementNameTaken(const char* placement_name, ProMdlType type);

  // The project's model of that name (without extension), renamed to the placement name.
  // Null when the project has none; null with *refused set when it has one that cannot take
  // the placement name (it keeps its own).
  ProMdl TakeProject(const CString& project_name, ProMdlType type, const char* placement_name, bool* refused);
  // A fresh copy of the template (a path below the root folder), under the placement name;
  // its project name is given later by Finish. Null when it cannot be retrieved or renamed.
  ProMdl TakeTemplate(const CString& relative_path, ProMdlType type, const char* placement_name,
                      const CString& project_name);
  // The project's model when there is one, else the template copy; *from_template says which.
  // Null when neither can be had (*refused as for TakeProject).
  ProMdl Take(const CString& project_name, const CString& relative_path, ProMdlType type, const char* placement_name,
              bool* from_template, bool* refused);

  // Every model its project name, in the order taken. False when the host refused one (the
  // others are still named).
  bool Finish();
  // What Finish would not do: the template copies erased (named with their project names
  // when the host keeps one in use), the project's models named back; nothing afterwards.
  void Unwind();

 private:
  struct Entry {
    ProMdl model;
    CString project_name;
    bool from_template;
  };
  std::vector<Entry> entries_;
};
