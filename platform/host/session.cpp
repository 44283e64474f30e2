/*
 * Keeps the models and windows of one process-wide session, and retrieves and saves models
 * together with the models they refer to. A retrieval gathers the requested model and what it
 * needs in a separate list, and hands them to the session only when the whole tree has loaded. The
 * session owns models and windows; windows, components and drawings point to models by plain
 * pointers, so a model must outlive its use through them. Saving follows the same component and
 * drawing links that retrieval filled in.
 */
#include "host/session.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

#include "host/model_file.h"
#include "host/status.h"
#include "win32/encoding.h"
#include "win32/file_system.h"

namespace host {

namespace {

bool IsAbsolute(const std::string& path) { return !path.empty() && (path[0] == '/' || path[0] == '\\'); }

// Splits "folder\name.ext" into its folder and the model name, checking the extension
// against the type asked for.
int SplitModelReference(const std::string& reference, ModelType type, std::string* folder, std::string* name) {
  // A leaf as long as the reference means no folder was given; the empty folder then tells
  // RetrieveModel to use the working folder.
  std::string leaf = win32::PathLeaf(reference);
  *folder = leaf.size() == reference.size() ? std::string() : win32::PathParent(reference);
  // The extension is optional: "x" takes the type asked for, while an extension that names no
  // model type is bad input.
  auto dot = leaf.rfind('.');
  if (dot != std::string::npos) {
    ModelType given;
    if (!ModelTypeFromExtension(leaf.substr(dot), &given)) return kBadInputs;
    if (given != type) return kNotFound;  // there is no part called "x.asm"
    leaf = leaf.substr(0, dot);
  }
  if (!IsValidModelName(leaf)) return kBadInputs;
  *name = leaf;
  return kOk;
}

// Here the extension is required, since it alone gives the component's type; on failure the name
// is left unset.
bool SplitComponentName(const std::string& file_name, std::string* name, ModelType* type) {
  auto dot = file_name.rfind('.');
  if (dot == std::string::npos || !ModelTypeFromExtension(file_name.substr(dot), type)) return false;
  *name = file_name.substr(0, dot);
  return true;
}

}  // namespace

Session::Session() { Reset(); }
Session::~Session() = default;

// The hooks run first, while the session's models and windows still exist. Window 0 is then made
// again and set as current, because the old current window went with the cleared list.
void Session::Reset() {
  for (const auto& hook : reset_hooks_) hook();
  script().Clear();
  script().ClearError();
  journal().Clear();
  messages_.Clear();
  menu_bar_.Reset();
  windows_.clear();
  models_.clear();
  live_.clear();
  next_window_id_ = 1;
  auto base = std::make_unique<Window>();
  base->id = 0;
  windows_.push_back(std::move(base));
  current_window_ = windows_.front().get();
}

// Name and type together identify a model, so an assembly and a part may share a name. The name is
// normalised before comparing because stored names are.
Model* Session::FindModel(const std::string& name, ModelType type) const {
  std::string wanted = NormalizeName(name);
  for (const auto& m : models_)
    if (m->type == type && m->name == wanted) return m.get();
  return nullptr;
}

// Where models of different types share the name, the one added first is returned.
Model* Session::FindModelByName(const std::string& name) const {
  std::string wanted = NormalizeName(name);
  for (const auto& m : models_)
    if (m->name == wanted) return m.get();
  return nullptr;
}

std::vector<Model*> Session::Models() const {
  std::vector<Model*> list;
  for (const auto& m : models_) list.push_back(m.get());
  return list;
}

// Takes ownership even when it refuses: a null, badly named or duplicate model gives null, and the
// refused model is destroyed on return.
Model* Session::AddModel(std::unique_ptr<Model> model) {
  if (!model || !IsValidModelName(model->name) || FindModel(model->name, model->type)) return nullptr;
  model->name = NormalizeName(model->name);
  Keep(std::move(model));
  return models_.back().get();
}

void Session::Keep(std::unique_ptr<Model> model) {
  // The pointer must be recorded before the move below, which leaves the argument empty.
  live_.insert(model.get());
  models_.push_back(std::move(model));
}

bool Session::RenameModel(Model* model, const std::string& new_name) {
  if (!model || !IsValidModelName(new_name)) return false;
  // The model found may be this one, when the new name normalises to its present name; only
  // another model of the same type blocks the rename.
  Model* other = FindModel(new_name, model->type);
  if (other && other != model) return false;
  std::string old = model->DisplayName();
  model->name = NormalizeName(new_name);
  model->modified = true;
  journal().Add(JournalKind::Model, "renamed " + old + " to " + model->DisplayName());
  return true;
}

// Windows showing the model stay open but empty. Erasing from the list destroys the model, so the
// caller's pointer is dead afterwards.
void Session::EraseModel(Model* model) {
  for (auto& w : windows_)
    if (w->model == model) w->model = nullptr;
  live_.erase(model);
  models_.erase(std::remove_if(models_.begin(), models_.end(), [model](const auto& m) { return m.get() == model; }),
                models_.end());
}

void Session::NoteMiss(const std::string& model, const std::string& folder, const std::string& file_name,
                       const std::string& found_path, const std::string& error) {
  RetrievalMiss miss;
  miss.model = model;
  miss.path = found_path.empty() ? folder + "/" + file_name : found_path;
  // The working folder may be the assembly's own: it was looked in once.
  for (const RetrievalMiss& earlier : retrieval_misses_)
    if (earlier.path == miss.path) return;
  miss.reason = error;
  if (miss.reason.empty()) {
    // What the system says of the file looked for (the folder may be missing, or closed).
    std::string bytes;
    miss.reason = win32::ReadFileBytes(miss.path, bytes) ? "not found" : std::strerror(errno);
  }
  retrieval_misses_.push_back(std::move(miss));
}

// Loads one file, then recursively what it refers to, appending to the list. On failure the list
// may hold part of the tree, which the caller must discard.
int Session::LoadWithComponents(const std::string& file_path, const std::string& folder,
                                std::vector<std::unique_ptr<Model>>* loaded) {
  std::unique_ptr<Model> model;
  std::string error;
  if (file_path.empty() || !win32::FileExists(file_path)) return kNotFound;
  if (!LoadModelFile(file_path, &model, &error)) {
    journal().Add(JournalKind::Model, "cannot retrieve: " + error);
    NoteMiss(win32::AsciiUpper(win32::PathLeaf(file_path)), "", "", file_path, error);
    return kGeneralError;
  }
  model->source_folder = folder;
  Model* raw = model.get();
  // Listed before its components are looked for, so that a component referring back to this model
  // finds it here instead of loading it again without end. The raw pointer stays good, as moving
  // the owner does not move the model.
  loaded->push_back(std::move(model));
  // What the model brings with it: an assembly its components, a drawing the models it shows.
  std::vector<std::pair<Model**, std::string>> wanted;
  // Gathers the addresses of the links to fill; loading further models grows only the list, not
  // this model's features, so they stay valid.
  for (const auto& feature : raw->features)
    if (feature->component) wanted.emplace_back(&feature->component->model, feature->component->model_name);
  for (auto& shown : raw->drawing_models) wanted.emplace_back(&shown.model, shown.model_name);
  for (auto& [target, model_name] : wanted) {
    std::string name;
    ModelType type;
    if (!SplitComponentName(model_name, &name, &type)) return kGeneralError;
    // A model already in session wins over one loaded in this retrieval, and that over a file on
    // disk. The assignment also clears the link when nothing is found.
    if ((*target = FindModel(name, type))) continue;
    for (const auto& other : *loaded)
      if (other->type == type && other->name == NormalizeName(name)) *target = other.get();
    if (*target) continue;
    // A component comes from the assembly's own folder, else from the working folder.
    int status = kNotFound;
    // The first folder that has the file settles it: if that file fails to load, the working
    // folder is not tried.
    for (const std::string& from : {folder, working_dir_}) {
      const std::string file_name = win32::AsciiLower(name) + ModelTypeExtension(type);
      std::string path = FindModelFile(from, file_name);
      if (path.empty()) {
        NoteMiss(NormalizeName(model_name), from, file_name, "", "");
        continue;
      }
      // The folder where the component was found becomes its own: a subassembly of /a found in the
      // working folder /w has its components sought in /w, not /a.
      status = LoadWithComponents(path, from, loaded);
      break;
    }
    if (status != kOk) {
      if (status == kNotFound)
        journal().Add(JournalKind::Model, "cannot retrieve " + raw->DisplayName() + ": its " +
                                              (raw->type == ModelType::Drawing ? "model " : "component ") +
                                              NormalizeName(model_name) + " is missing");
      return status;
    }
    // The recursive call returns only a status, so the link is filled by searching the list for
    // the type and name.
    for (const auto& other : *loaded)
      if (other->type == type && other->name == NormalizeName(name)) *target = other.get();
  }
  return kOk;
}

int Session::RetrieveModel(const std::string& name_or_path, ModelType type, Model** out) {
  if (out) *out = nullptr;
  // The misses describe the latest retrieval only.
  retrieval_misses_.clear();
  std::string folder, name;
  if (int status = SplitModelReference(name_or_path, type, &folder, &name); status != kOk) return status;
  // A model in session is returned without touching the disk, whatever folder the reference names.
  if (Model* existing = FindModel(name, type)) {
    if (out) *out = existing;
    return kOk;
  }
  // A relative folder is taken below the working folder: with /w as working folder, "sub/x" is
  // looked for in /w/sub.
  if (folder.empty()) folder = working_dir_;
  else if (!IsAbsolute(folder)) folder = working_dir_ + "/" + folder;
  const std::string file_name = win32::AsciiLower(name) + ModelTypeExtension(type);
  std::string path = FindModelFile(folder, file_name);
  // The empty path still goes to LoadWithComponents, which answers kNotFound for it.
  if (path.empty())
    NoteMiss(NormalizeName(name) + win32::AsciiUpper(ModelTypeExtension(type)), folder, file_name, "", "");
  std::vector<std::unique_ptr<Model>> loaded;
  int status = LoadWithComponents(path, folder, &loaded);
  if (status != kOk) return status;
  // The requested model is first in the list because each model is added before its components.
  // Its pointer is taken before the moves below empty the entries.
  Model* first = loaded.front().get();
  for (auto& m : loaded) Keep(std::move(m));
  journal().Add(JournalKind::Model, "retrieved " + first->DisplayName());
  if (out) *out = first;
  return kOk;
}

// The new window does not become current; ShowModel or SetCurrentWindow does that. Ids count up
// and are not reused until Reset.
Window* Session::CreateWindow(Model* model) {
  auto window = std::make_unique<Window>();
  window->id = next_window_id_++;
  window->model = model;
  windows_.push_back(std::move(window));
  return windows_.back().get();
}

Window* Session::CurrentWindow() { return current_window_; }

Window* Session::FindWindow(int id) {
  for (auto& w : windows_)
    if (w->id == id) return w.get();
  return nullptr;
}

void Session::SetCurrentWindow(Window* window) {
  if (window) current_window_ = window;
}

Model* Session::CurrentModel() { return current_window_ ? current_window_->model : nullptr; }

Window* Session::ShowModel(Model* model) {
  // An empty current window is filled rather than left behind; otherwise the model gets a new one.
  Window* window = current_window_ && !current_window_->model ? current_window_ : CreateWindow(model);
  window->model = model;
  current_window_ = window;
  return window;
}

Model* Session::OpenModel(const std::string& path, ModelType type) {
  Model* model = nullptr;
  int status = RetrieveModel(path, type, &model);
  if (status != kOk) {
    journal().Add(JournalKind::Model, "cannot open " + path + " (status " + std::to_string(status) + ")");
    return nullptr;
  }
  ShowModel(model);
  return model;
}

// Writes the model and everything linked below it, stopping at the first failure; files written
// before it remain. The modified marks are left alone, since this may be a copy to another folder.
int Session::BackupModel(Model* model, const std::string& folder) {
  if (!model) return kBadInputs;
  if (!win32::DirectoryExists(folder)) return kInvalidDir;
  std::vector<Model*> done;
  std::function<int(Model*)> save = [&](Model* m) -> int {
    // A part placed many times is written once, and models that refer to each other do not recurse
    // forever.
    if (std::find(done.begin(), done.end(), m) != done.end()) return kOk;
    done.push_back(m);
    std::string error;
    if (!SaveModelFile(*m, folder, &error)) {
      journal().Add(JournalKind::Model, "cannot save: " + error);
      return kCantWrite;
    }
    for (const auto& f : m->features)
      if (f->component && f->component->model)
        if (int status = save(f->component->model); status != kOk) return status;
    for (const auto& shown : m->drawing_models)
      if (shown.model)
        if (int status = save(shown.model); status != kOk) return status;
    return kOk;
  };
  return save(model);
}

int Session::SaveModel(Model* model) {
  int status = BackupModel(model, working_dir_);
  if (status != kOk) return status;
  // Marks are cleared only after every file was written, so a failed save leaves the models marked
  // modified.
  std::function<void(Model*)> mark = [&](Model* m) {
    m->modified = false;
    for (const auto& f : m->features)
      if (f->component && f->component->model) mark(f->component->model);
    for (const auto& shown : m->drawing_models)
      if (shown.model) mark(shown.model);
  };
  mark(model);
  journal().Add(JournalKind::Model, "saved " + model->DisplayName());
  return kOk;
}

Session& TheSession() {
  // Built on the first call and shared by every later one.
  static Session session;
  return session;
}

}  // namespace host
