// The shape every plate step of the mold-base build shares, and the stored feature ids.
//
// A plate step finds or copies its plate model, writes the plate parameters, sets the
// plate's dimension rows, takes its own further steps, fetches its drawing template and
// gives the model its configured name; an optional plate is also added to its plate
// sub-assembly, or removed from it, by the feature id the build stored there:
//
//   A  always built (A, B and bottom clamp plates): the template in a new project, else the
//      project's model; never assembled or removed (the project templates hold them).
//   B  optional and wanted: the project's model, else (or in a new project) the template by
//      its full path; assembled at the default place when its stored id is absent, and the
//      new id stored.
//   C  optional and not wanted: the component of its stored id deleted with what depends on
//      it, and the id set to "0"; the model itself is left alone.
//
// Stored ids are string parameters of feature 7 of the sub-assembly that holds the component:
// a plate's own name ("TOP_PLT_ID" ...), the kind and copy number of a standard part
// ("GBUSH1_ID"), the kind and "_COUNT" for a number of copies. A text whose number is at least
// 1 is an id; "0", "" and anything else mean absent. The build trusts the text: a component
// deleted by hand between builds is not assembled again while its id is stored (the summary
// names it). It deletes by a stored id only a component of the plate's own model (its
// template's name, or its configured name under the part prefix or the target prefix); an id
// that names anything else is reset to "0", nothing deleted, and named in the summary. "0"
// is written only when the delete succeeded or the id names no feature any more. An id is
// stored only for a component the host assembled, and nothing is assembled into a
// sub-assembly whose carrier (feature 7) cannot be made: the id could not be kept, and every
// later build would add a further copy (the summary names it once).
#pragma once

#include <functional>
#include <vector>

#include "moldbase/builder/build_context.h"

enum class TemplateFolderKind { Customer, Spare };
enum class PlateHolder { None, CavityPlates, CorePlates };

struct PlateDescriptor {
  PlateKind kind;
  const char* templateModel;     // "a_plate.prt"
  TemplateFolderKind folder;     // the customer's template folder or moldbase\spare_model
  const char* drawingTemplate;   // "a_plate.drw", or null for a plate without a drawing
  PlateHolder holder;            // the sub-assembly of an optional plate
  const char* storedId;          // its stored id, or null for a plate always built
};
const PlateDescriptor& DescribePlate(PlateKind kind);

// What a plate's own step gives the pattern: the plate number, its dimension rows (in their
// order) and its further steps after the dimensions (the pocket corners of the A and B
// plates). An empty number writes no PLATE_NO; empty functions do nothing.
struct PlateContent {
  CString number;
  std::function<void(DimensionRows& rows)> dimensions;
  std::function<void(ProMdl plate)> ownSteps;
};

// The configured name a plate is found under in the project and the name it takes. They
// differ for the runner stripper plate when the gate type went to or from "热流道" since the
// dialog opened (the hot-runner mold base names it by its own line of the model-name file);
// it is then renamed in a plain rebuild too.
struct PlateNames {
  CString found;
  CString target;
  bool renameAnyway = false;
};
PlateNames PlateNamesOf(const MoldBaseBuild& b, PlateKind kind);

// Pattern A; the plate model, or null when it cannot be retrieved (its step is skipped).
ProMdl BuildAlwaysPlate(MoldBaseBuild& b, PlateKind kind, const PlateContent& content);
// Patterns B (wanted) and C (not wanted); the plate model of B, else null.
ProMdl BuildOptionalPlate(MoldBaseBuild& b, PlateKind kind, bool wanted, const PlateContent& content);

// Stored ids.
bool StoredIdPresent(const CString& text);
CString StoredCopyIdName(const char* kind, int copy);  // "GBUSH1_ID"
CString StoredCountName(const char* kind);             // "SCREW_COUNT"
// Makes the carrier of the retrieved sub-assembly and reads the named ids ("0" for each
// before; "" for a parameter the carrier lacks, which counts as absent).
void ReadStoredIds(StoredIdAssembly* holder, const std::vector<CString>& names);
// Writes an id when the carrier was made.
void WriteStoredId(StoredIdAssembly* holder, const CString& name, const CString& value);
// The names (without extension, letter case aside) the model of a stored component may have:
// its template's base name ("top_plate"), and each configured name under the part prefix and
// under the target prefix ("T1_top_plate").
std::vector<CString> StoredModelNames(const MoldBaseBuild& b, const CString& templateBase,
                                      const std::vector<CString>& configured);
// What a stored id names in its sub-assembly: no id (Absent), no feature of that id any more
// (Gone: deleted by hand), a feature that is no component of a model of those names (Other),
// or the component (There).
enum class StoredComponent { Absent, Gone, Other, There };
StoredComponent FindStoredComponent(const StoredIdAssembly& holder, const CString& text,
                                    const std::vector<CString>& models);
// Assembles the component into the holder at the default place (a plate stands in the mold's
// frame) and stores its id under `name` (true when assembled); deletes the component of the stored id (with what depends on
// it) when it is one of `models`, and stores "0". Each does nothing when the holder was not
// retrieved. Failures are lines of the summary.
bool AssembleAndStore(MoldBaseBuild& b, StoredIdAssembly* holder, ProMdl component, const CString& name);
void DeleteStored(MoldBaseBuild& b, StoredIdAssembly* holder, const CString& name, const std::vector<CString>& models);
// The changes of the optional plates, on the result's stack (and the plates removed).
void MarkPlateChanges(const MoldBaseBuild& b, MoldBaseBuildResult* result);
