// One run of the mold-base build: what it was given, the mode and the build-wide values it
// works out, the models that one step retrieves and a later step uses again, and the host
// work it does, recorded for its result (models retrieved, renamed and saved; what failed).
//
// The steps of the build are functions of this object (build_steps.h), each in the source of
// its group; they run strictly in the order of BuildMoldBase.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/model_naming.h"
#include "common/template_symbol.h"
#include "moldbase/builder/build_values.h"
#include "moldbase/builder/moldbase_build.h"
#include "toolkit/toolkit.h"

// A model a step retrieved, with the result of its retrieval: a later step touches it only
// when the retrieval succeeded.
struct RetrievedModel {
  ProMdl model = nullptr;
  ProError status = PRO_TK_E_NOT_FOUND;
  bool ok() const { return status == PRO_TK_NO_ERROR && model != nullptr; }
};

// The host work of a build, each call recorded: a retrieval that finds the model (each
// model once, under the name it had), a rename and a save that the host carried out, and
// every failed rename, save, regeneration, dimension and backup as a line of the summary.
// A retrieval that does not find its model is no failure: the build passes over what is not
// there; one that finds a file it cannot read is.
class BuildLog {
 public:
  explicit BuildLog(MoldBaseBuildResult* result) : result_(result) {}

  // ProMdlRetrieve of a name, a name with its extension or a full path.
  RetrievedModel Retrieve(const CString& name, ProMdlType type);
  ProError Rename(ProMdl model, const CString& newName);
  ProError Save(ProMdl model);
  ProError Regenerate(ProMdl model, int flags = 0);
  // The observer of the prefix renames of a whole tree (common/model_naming.h), recording
  // them as Rename does.
  RenameObserver Observer();
  // A line of the summary ("保存失败：T1_MOLDBASE.ASM").
  void Fail(const CString& what);
  // A failure noted once however often it happens (a missing template folder).
  void FailOnce(const CString& what);

 private:
  // A rename the host was asked for: recorded when it took place, else a line of the summary.
  void Record(ProMdl model, const CString& before, const CString& newName, ProError status);

  MoldBaseBuildResult* result_;
};

// A row of a dimension table: a symbol and its value (signed where a position's side
// matters). A table is the rows in the order they are set; a row whose condition fails is
// left out, or kept as a row that is not set, so that the template's value stays.
struct DimensionRow {
  DimensionRow() = default;
  DimensionRow(std::string symbol_, double value_, bool set_ = true)
      : symbol(std::move(symbol_)), value(value_), set(set_) {}
  // A row of a template's named symbol (common/template_symbol.h).
  DimensionRow(const TemplateSymbol& symbol_, double value_, bool set_ = true)
      : DimensionRow(std::string(symbol_.symbol), value_, set_) {}
  std::string symbol;
  double value = 0;
  bool set = true;  // false: the row's condition failed and the model keeps its value
};
using DimensionTable = std::vector<DimensionRow>;

// The dimensions of one model, collected once and freed with the object: every row of a
// dimension table goes through it. A row sets the dimensions of its symbol to a signed
// value (SetSignedDimValue: a position lands on its side, and writing the same value again
// turns nothing); a symbol the model lacks is passed over, so that one table serves the
// templates of every customer; a value the host refuses is a line of the summary.
class DimensionRows {
 public:
  DimensionRows(BuildLog& log, ProMdl model);
  ~DimensionRows();
  DimensionRows(const DimensionRows&) = delete;
  DimensionRows& operator=(const DimensionRows&) = delete;

  void Set(const char* symbol, double value);
  // Every row of the table that is set, in order.
  void Apply(const DimensionTable& table);
  // By position in the collected array (from 0), for the models whose dimensions are
  // addressed by their place; false, setting nothing, past the array's end.
  bool SetAt(int index, double value);
  int Count() const;

 private:
  BuildLog& log_;
  ProMdl model_;
  ProDimension* array_ = nullptr;
  // The positions of each symbol in the array, read once at the first row: a plate's table
  // sets a few hundred symbols of a few hundred dimensions.
  std::unordered_map<std::string, std::vector<int>> bySymbol_;
  bool indexed_ = false;
};

// A sub-assembly that the build adds components to and removes them from (the cavity and
// core plate assemblies, the cavity and core component assemblies), with the carrier of its
// stored ids, feature 7: each stored id is read at the step that retrieves the sub-assembly
// ("0" until then, so that a sub-assembly that cannot be read leaves every id absent).
struct StoredIdAssembly {
  RetrievedModel assembly;
  bool carrier = false;                  // feature 7 could be made
  std::map<std::string, CString> ids;    // stored-id name -> its text
};

// A plate drawing retrieved by its plate's step, renamed and saved at the end.
struct PlateDrawing {
  RetrievedModel drawing;
  CString name;  // the plate's project name (target prefix, "_", its configured name)
};

class MoldBaseBuild {
 public:
  MoldBaseBuild(const MoldBaseBuildInput& input, MoldBaseBuildResult* result);

  const MoldBaseBuildInput& in;
  BuildLog log;
  MoldBaseBuildMode mode;
  bool prefixChanged;    // after a prefix change: PARTPREFIX is the old prefix, targetPrefix the new
  CString prefix;        // PARTPREFIX during the whole build
  CString targetPrefix;  // every rename of the build uses it
  CString templateFolder;  // the customer's template folder in a new project (a folder name the
                           // build has checked), else empty
  StackValues stack;       // the presence values and thicknesses (cavity side at the start,
                           // core side at the derived heights)

  // Model handles a later step uses again.
  RetrievedModel moldBase, topAssembly, drawingAssembly, topDrawing, bom1, bom2, moldBaseDrawing;
  RetrievedModel moldComp, spareCoreElse, coreElse, partingMold;
  StoredIdAssembly cavityPlates, corePlates;
  StoredIdAssembly cavityComponents, coreComponents;  // the standard parts' assemblies
  std::vector<PlateDrawing> plateDrawings;
  std::map<PlateKind, PlateChange> plateChanges;  // what the plate steps did to the optional plates

  bool NewProject() const { return mode == MoldBaseBuildMode::NewProject; }
  bool Rebuild() const { return mode == MoldBaseBuildMode::Rebuild; }
  bool NewOrPrefixChange() const { return mode != MoldBaseBuildMode::Rebuild; }

  // The gate-type text of the dialog, its width and length as numbers.
  const CString& GateType() const { return in.Choices.GateType; }
  double Width() const;
  double Length() const;

  // A project model: PARTPREFIX + "_" + suffix + extension (".asm" ...).
  CString ProjectModel(const CString& suffix, const char* extension) const;
  // The name a model takes: targetPrefix + "_" + suffix.
  CString TargetName(const CString& suffix) const;
  // A file of the customer's template folder, by its full path; "" when the project names
  // no customer.
  CString CustomerTemplate(const char* file) const;
  // A file of "moldbase\spare_model\", by its full path.
  CString SpareTemplate(const char* file) const;
  // A template retrieved by path from the customer's folder in a rebuild: a folder that does
  // not exist is named once in the summary.
  RetrievedModel RetrieveCustomerTemplate(const char* file, ProMdlType type);

  // The project model of a suffix in a rebuild or after a prefix change, else the
  // template: from the template folder (withFolder) or by its bare name.
  RetrievedModel RetrieveProjectOrTemplate(const char* suffix, const char* extension, ProMdlType type,
                                           bool withFolder);
};
