// Inside the toolkit: turning handles into the host's objects and back, checking each
// one, and bounded wide-text copies.
#pragma once

#include <string>

#include "host/model.h"
#include "host/session.h"
#include "toolkit/types.h"

namespace toolkit {

// The model behind a handle, or null when the handle is not a model of the session.
host::Model* ModelOf(ProMdl handle);
inline ProMdl HandleOf(host::Model* model) { return reinterpret_cast<ProMdl>(model); }

// The feature an item names (type PRO_FEATURE), or null.
host::Feature* FeatureOf(const ProModelitem* item);

ProMdlType ToMdlType(host::ModelType type);
bool FromMdlType(ProMdlType type, host::ModelType* out);
ProType ToItemType(host::ItemType type);
bool FromItemType(ProType type, host::ItemType* out);
// The model item type that stands for a model of this type (PRO_PART, PRO_ASSEMBLY ...).
ProType ModelItemType(host::ModelType type);

// The placement a toolkit matrix stands for: a point p goes to p M, the rows of M being the
// images of the axes and, last, of the origin.
host::Transform TransformOfMatrix(const ProMatrix m);
// Whether every number of a toolkit matrix is finite (a caller's matrix the host refuses otherwise).
bool FiniteMatrix(const ProMatrix m);

std::string Narrow(const wchar_t* text);
// Copies text into a wide buffer of `size` characters; false (and nothing copied) when it
// does not fit.
bool CopyWide(const std::string& text, wchar_t* target, size_t size);

}  // namespace toolkit
