/*
 * Creates drawings from a template and finds the assembly of a manufacturing model. Creation
 * checks names and options, refuses a name already taken, loads the template apart from the
 * session, and resolves the model to be shown. Only then does it build the new drawing around a
 * copy of the template's sheet and hand it to the session, so a failure before that point adds no
 * drawing.
 */
#include "toolkit/drawing.h"

#include <memory>
#include <string>

#include "host/files/model_file.h"
#include "toolkit/handles.h"
#include "win32/encoding.h"
#include "win32/file_system.h"

using toolkit::HandleOf;
using toolkit::ModelOf;
using toolkit::Narrow;

namespace {

host::Session& S() { return host::TheSession(); }

// A wide text of at most `size` characters with its terminator, as text; false when it is
// not terminated within them.
bool ReadWide(const wchar_t* text, size_t size, std::string* out) {
  // Never looks past size characters. The terminator must lie within them, so the longest accepted
  // text has size - 1 characters.
  size_t length = 0;
  while (length < size && text[length]) ++length;
  if (length == size) return false;
  *out = Narrow(text);
  return true;
}

// The model a description names: in session, else retrieved by its name.
ProError DescribedModel(ProMdldata* data, host::Model** out) {
  std::string name, type;
  if (!ReadWide(data->name, PRO_NAME_SIZE, &name) || !ReadWide(data->type, PRO_NAME_SIZE, &type))
    return PRO_TK_BAD_INPUTS;
  host::ModelType kind;
  // The lookup takes an extension with its dot in lower case, so a type of "PRT" is asked for as
  // ".prt". An unknown type is bad input, while a known one that is neither part nor assembly
  // answers PRO_TK_INVALID_TYPE.
  if (!host::ModelTypeFromExtension("." + win32::AsciiLower(type), &kind)) return PRO_TK_BAD_INPUTS;
  if (kind != host::ModelType::Part && kind != host::ModelType::Assembly) return PRO_TK_INVALID_TYPE;
  if (!host::IsValidModelName(name)) return PRO_TK_BAD_INPUTS;
  *out = S().FindModel(name, kind);
  // A model already in session is used as it stands in memory, and no retrieval takes place.
  if (*out) return PRO_TK_NO_ERROR;
  return S().RetrieveModel(name, kind, out);
}

}  // namespace

ProError ProDrawingFromTmpltCreate(const wchar_t* new_name, const wchar_t* template_path, ProMdldata* model,
                                   ProDwgcreateOptions options, ProDrawing* drawing, ProDwgcreateErrs* errors) {
  // Any option bit other than PRO_DWGCREATE_DISPLAY_DRAWING is refused.
  if (!new_name || !template_path || !model || !drawing || (options & ~PRO_DWGCREATE_DISPLAY_DRAWING))
    return PRO_TK_BAD_INPUTS;
  std::string name, path;
  if (!ReadWide(new_name, PRO_NAME_SIZE, &name) || !ReadWide(template_path, PRO_PATH_SIZE, &path) ||
      !host::IsValidModelName(name))
    return PRO_TK_BAD_INPUTS;
  const std::string leaf = win32::AsciiLower(win32::PathLeaf(path));
  // The length test demands a name before the extension: "a.drw" passes, ".drw" alone does not.
  if (leaf.size() <= 4 || leaf.compare(leaf.size() - 4, 4, ".drw") != 0) return PRO_TK_BAD_INPUTS;
  // The name must be free both in session and among the files of the working folder, where it is
  // looked for in lower case.
  if (S().FindModel(name, host::ModelType::Drawing) ||
      !host::FindModelFile(S().working_dir(), win32::AsciiLower(name) + ".drw").empty())
    return PRO_TK_E_FOUND;

  // A template given as a bare file name is looked for in the working folder.
  std::string folder = win32::PathParent(path);
  if (folder.empty()) folder = S().working_dir();
  const std::string file = host::FindModelFile(folder, leaf);
  if (file.empty()) return PRO_TK_E_NOT_FOUND;
  // The template is owned here and never joins the session; it goes away on return, once its sheet
  // has been copied.
  std::unique_ptr<host::Model> sheet_source;
  std::string error;
  if (!host::LoadModelFile(file, &sheet_source, &error)) {
    host::TheJournal().Add(host::JournalKind::Model, "cannot use the drawing template: " + error);
    return PRO_TK_INVALID_FILE;
  }
  // The extension does not prove the content, so the loaded model must itself be a drawing with a
  // valid sheet.
  if (sheet_source->type() != host::ModelType::Drawing || !sheet_source->sheet().valid) {
    host::TheJournal().Add(host::JournalKind::Model, "cannot use the drawing template " + file + ": it has no sheet");
    return PRO_TK_INVALID_FILE;
  }
  // Resolved after the template has been accepted, since this may bring a model into the session.
  host::Model* shown = nullptr;
  if (ProError status = DescribedModel(model, &shown); status != PRO_TK_NO_ERROR) return status;

  auto created = std::make_unique<host::Model>();
  created->SetName(name);
  created->SetType(host::ModelType::Drawing);
  host::DrawingSheet sheet = sheet_source->sheet();
  // Records the name the template model carries, in lower case, rather than the path it was loaded
  // from.
  sheet.made_from = win32::AsciiLower(sheet_source->name());
  created->SetSheet(std::move(sheet));
  created->AddDrawingModel({shown, shown->FileName()});
  // Ownership passes to the session, so only the returned pointer may be used from here on. A null
  // answer is reported as a name already taken.
  host::Model* added = S().AddModel(std::move(created));
  if (!added) return PRO_TK_E_FOUND;
  host::TheJournal().Add(host::JournalKind::Model, "created drawing " + added->DisplayName() + " of " +
                                                       shown->DisplayName() + " from template " +
                                                       win32::PathLeaf(file));
  *drawing = HandleOf(added);
  if (errors) errors->count = 0;
  return PRO_TK_NO_ERROR;
}

ProError ProMfgAssemGet(ProMdl mfg, ProAssembly* assembly) {
  host::Model* model = ModelOf(mfg);
  if (!model || model->type() != host::ModelType::Manufacturing || !assembly) return PRO_TK_BAD_INPUTS;
  // The first assembly in the list wins; entries without a model and those of other types are
  // passed over.
  for (const auto& shown : model->drawing_models())
    if (shown.model && shown.model->type() == host::ModelType::Assembly) {
      *assembly = HandleOf(shown.model);
      return PRO_TK_NO_ERROR;
    }
  return PRO_TK_E_NOT_FOUND;
}
