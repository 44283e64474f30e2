// The renames of one build, checked all before the first is made, so that a build never
// leaves some of its models renamed and others under their template names because one new
// name could not be had; and the retrieval of a model by its bare name or by a path below
// the add-in's root folder.
#pragma once

#include <vector>

#include "mfc/mfc.h"
#include "toolkit/toolkit.h"

// A model by its name with extension (in session, else from the working folder), or a
// path below the add-in's root folder (`from_root`). A bare name that is not one path
// component is never looked up. Null when it cannot be retrieved.
ProMdl RetrieveModel(const CString& name, ProMdlType type, bool from_root = false);

// The message boxes of a command's renames, each followed by the name concerned.
struct RenameMessages {
  const char* too_long;  // the name does not fit the host or holds a character no name may
  const char* taken;     // another model holds the name
  const char* failed;    // the host refused the rename after the check
};

class ModelRenames {
 public:
  explicit ModelRenames(const RenameMessages& messages) : messages_(messages) {}

  void Add(ProMdl model, ProMdlType type, const CString& new_name);
  // Every new name must fit the host and be free: no other model of its type in session or
  // in the working folder holds it, nor another rename of the same build. False with the
  // message box of the first name that cannot be had.
  bool Check() const;
  // Renames in order. False with the message box `failed` when the host refused one (the
  // ones before it are made).
  bool Apply() const;
  bool Empty() const { return renames_.empty(); }

 private:
  struct Rename {
    ProMdl model;
    ProMdlType type;
    CString name;
  };
  RenameMessages messages_;
  std::vector<Rename> renames_;
};
