#include "host/session/session.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <mutex>

#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <ctime>

#include "host/session/integrity.h"
#include "host/files/model_file.h"
#include "host/model/recorded_references.h"
#include "host/relations/relations.h"
#include "host/solids/solids.h"
#include "host/model/status.h"
#include "win32/encoding.h"
#include "win32/file_set.h"
#include "win32/file_system.h"

namespace host {

namespace {

bool IsAbsolute(const std::string& path) { return !path.empty() && (path[0] == '/' || path[0] == '\\'); }

// A file's place among what the host last saw, whichever spelling of its path reached it
// ("./p.prt", "w//p.prt", "w/x/../p.prt" are the file a save writes as w/p.prt).
std::string SeenKey(const std::string& os_path) {
  std::error_code failed;
  const std::filesystem::path whole = std::filesystem::absolute(os_path, failed);
  return failed ? os_path : whole.lexically_normal().string();
}

// What the places of the files within a folder begin with, among what the host last saw.
std::string SeenFolderPrefix(const std::string& folder) {
  std::string inside = SeenKey(win32::ToOsPath(folder));
  while (inside.size() > 1 && inside.back() == '/') inside.pop_back();
  return inside + "/";
}

// What the system says of a model file looked for and not found: the folder may be missing
// or closed to the host, or the file not there.
std::string MissingReason(const std::string& folder, const std::string& file_name) {
  struct stat info;
  if (::stat(win32::ToOsPath(folder + "/" + file_name).c_str(), &info) == 0)
    return S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : "not a model file";
  return std::strerror(errno);
}

// Where a file was looked for and why it was not got: "F and W: No such file or directory",
// naming a folder looked in twice once, and each folder's reason when they differ:
// "F (Permission denied) and W (No such file or directory)".
std::string LookedIn(const std::vector<std::string>& folders, const std::string& file_name) {
  std::vector<std::pair<std::string, std::string>> places;
  for (const std::string& folder : folders)
    if (std::none_of(places.begin(), places.end(), [&](const auto& place) { return place.first == folder; }))
      places.emplace_back(folder, MissingReason(folder, file_name));
  const bool one_reason = std::all_of(places.begin(), places.end(),
                                      [&](const auto& place) { return place.second == places.front().second; });
  std::string text;
  for (size_t i = 0; i < places.size(); ++i) {
    text += i == 0 ? "" : i + 1 == places.size() ? " and " : ", ";
    text += places[i].first + (one_reason ? "" : " (" + places[i].second + ")");
  }
  return one_reason ? text + ": " + places.front().second : text;
}

// Splits "folder\name.ext" into its folder and the model name, checking the extension
// against the type asked for; *why says what is wrong with a reference refused.
int SplitModelReference(const std::string& reference, ModelType type, std::string* folder, std::string* name,
                        std::string* why) {
  std::string leaf = win32::PathLeaf(reference);
  *folder = leaf.size() == reference.size() ? std::string() : win32::PathParent(reference);
  auto dot = leaf.rfind('.');
  if (dot != std::string::npos) {
    ModelType given;
    if (!ModelTypeFromExtension(leaf.substr(dot), &given)) {
      *why = leaf + " has no model file's extension (.prt, .asm, .drw, .mfg, .frm)";
      return kBadInputs;
    }
    if (given != type) {  // there is no part called "x.asm"
      *why = leaf + " is the file of " + (given == ModelType::Assembly ? "an " : "a ") + ModelTypeName(given) +
             ", not of " + (type == ModelType::Assembly ? "an " : "a ") + ModelTypeName(type) + " (" +
             ModelTypeName(type) + " files end in " + ModelTypeExtension(type) + ")";
      return kNotFound;
    }
    leaf = leaf.substr(0, dot);
  }
  if (!IsValidModelName(leaf)) {
    *why = "\"" + leaf + "\" is no model name (1 to 31 letters, digits, \"_\" or \"-\")";
    return kBadInputs;
  }
  *name = leaf;
  return kOk;
}

// A chain of models as "A.ASM -> B.ASM -> A.ASM"; a long one keeps its first and last
// few links, so that the message stays short.
std::string ChainText(const std::vector<const Model*>& chain) {
  std::string text;
  for (size_t i = 0; i < chain.size(); ++i) {
    if (chain.size() > 8 && i == 4) {
      text += " -> ... (" + std::to_string(chain.size() - 8) + " more)";
      i = chain.size() - 4;
    }
    text += (i == 0 ? "" : " -> ") + chain[i]->DisplayName();
  }
  return text;
}

// The levels of models a model stands on top of, itself included (1 for a model that holds
// none): its components' and, for a drawing, the models it shows. Each model's worked out once
// into `levels` (a model met again below itself, which the host never links, counts as none).
int LevelsOf(const Model* model, std::unordered_map<const Model*, int>* levels) {
  if (const auto known = levels->find(model); known != levels->end()) return known->second;
  (*levels)[model] = 0;
  int most = 0;
  for (const Feature* f : model->features())
    if (f->component && f->component->model) most = std::max(most, LevelsOf(f->component->model, levels));
  for (const DrawingModel& shown : model->drawing_models())
    if (shown.model) most = std::max(most, LevelsOf(shown.model, levels));
  return (*levels)[model] = most + 1;
}

// The models from `model` down to the deepest it stands on, by LevelsOf.
std::vector<const Model*> DeepestBelow(const Model* model, std::unordered_map<const Model*, int>* levels) {
  std::vector<const Model*> chain{model};
  for (int left = LevelsOf(model, levels); left > 1; --left) {
    const Model* next = nullptr;
    auto deeper = [&](const Model* below) {
      if (!next && below && LevelsOf(below, levels) == left - 1) next = below;
    };
    for (const Feature* f : chain.back()->features())
      if (f->component) deeper(f->component->model);
    for (const DrawingModel& shown : chain.back()->drawing_models()) deeper(shown.model);
    if (!next) break;
    chain.push_back(next);
  }
  return chain;
}

bool SplitComponentName(const std::string& file_name, std::string* name, ModelType* type) {
  auto dot = file_name.rfind('.');
  if (dot == std::string::npos || !ModelTypeFromExtension(file_name.substr(dot), type)) return false;
  *name = file_name.substr(0, dot);
  return true;
}

}  // namespace

Session::Session() {
  Reset();
  // A file of the installation folder that a reader asked for and did not get is named once
  // a session: the reader itself may only say that something is missing, or nothing.
  win32::SetReadObserver([this](const std::string& path, win32::ReadTrouble trouble, const std::string& reason) {
    if (text_path_.empty()) return;
    std::string os = win32::ToOsPath(path), root = win32::ToOsPath(text_path_);
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    if (os.size() <= root.size() + 1 || os.compare(0, root.size(), root) != 0 || os[root.size()] != '/') return;
    const std::string relative = os.substr(root.size() + 1);
    if (!noted_files_.insert(relative).second) return;
    Note("the installation file " + relative +
         (trouble == win32::ReadTrouble::kMissing ? std::string(" is missing")
          : trouble == win32::ReadTrouble::kEmpty ? std::string(" is empty")
                                                  : " cannot be read (" + reason + ")"));
  });
}

Session::~Session() { win32::SetReadObserver(nullptr); }

namespace {

// Who holds a working folder, as a host refused there is told: this process, its machine, and
// since when.
std::string HolderWords() {
  char machine[256] = {};
  if (gethostname(machine, sizeof machine - 1) != 0) machine[0] = '\0';
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  char since[32] = {};
  if (gmtime_r(&now, &utc)) std::strftime(since, sizeof since, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return "the host of process " + std::to_string(getpid()) + (machine[0] ? std::string(" on ") + machine : "") +
         ", there since " + since;
}

}  // namespace

bool Session::set_working_dir(const std::string& path) {
  working_dir_ = path;
  refused_.clear();
  std::string why;
  if (!hold_.Take(path, HolderWords(), &why)) {
    refused_ = "the working folder " + path + " is not this host's: " + why;
    win32::SetWorkingFolder(path);
    return false;
  }
  win32::SetWorkingFolder(path);
  for (const win32::InterruptedSave& save : win32::RecoverInterruptedSaves(path)) {
    std::string kept;
    for (const std::string& file : save.kept) kept += (kept.empty() ? "" : ", ") + file;
    Note("the save of " + save.label + " was interrupted: " +
         (!save.trouble.empty() ? "it cannot be finished: " + save.trouble
          : save.finished       ? std::string("finished")
                                : std::string("rolled back")) +
         (kept.empty() ? std::string() : "; written since by another, kept as they are: " + kept));
  }
  for (const std::string& name : win32::RemoveAbandonedWriteFiles(path))
    journal().Add(JournalKind::Model, "removed " + name + ", left in the working folder by an interrupted save");
  return true;
}

size_t Session::NewKeptPlace() {
  static std::atomic<size_t> places{0};
  return places++;
}

void Session::ForgetKeptAnswers() {
  std::lock_guard<std::mutex> hold(kept_lock_);
  for (std::atomic<void*>& found : kept_found_) found.store(nullptr, std::memory_order_release);
  kept_answers_.clear();
}

void Session::Reset() {
  RunResetHooks();
  ForgetKeptAnswers();
  script().Clear();
  script().ClearError();
  journal().Clear();
  messages_.Clear();
  noted_files_.clear();
  menu_bar_.Reset();
  windows_.clear();
  // A model leaving the session takes a revision first: what the toolkit noted as in session
  // stands only while Model::LastRevision stays.
  if (!models_.empty()) models_.front()->LeavesSession();
  models_.clear();
  live_.clear();
  by_name_.clear();
  by_identity_.clear();
  written_.clear();
  seen_.clear();
  refused_files_.clear();
  pending_ = PendingSaves();  // what saves going on wrote is dropped with the models
  next_window_id_ = 1;
  auto base = std::make_unique<Window>();
  base->id = 0;
  windows_.push_back(std::move(base));
  current_window_ = windows_.front().get();
}

Model* Session::FindModel(const std::string& name, ModelType type) const {
  auto named = by_name_.find(NormalizeName(name));
  if (named == by_name_.end()) return nullptr;
  for (const auto& [order, m] : named->second)
    if (m->type() == type) return m;
  return nullptr;
}

Model* Session::FindModelByName(const std::string& name) const {
  auto named = by_name_.find(NormalizeName(name));
  return named == by_name_.end() || named->second.empty() ? nullptr : named->second.front().second;
}

std::vector<Model*> Session::Models() const {
  std::vector<Model*> list;
  for (const auto& m : models_) list.push_back(m.get());
  return list;
}

Model* Session::AddModel(std::unique_ptr<Model> model) {
  if (!model || !IsValidModelName(model->name()) || FindModel(model->name(), model->type())) return nullptr;
  // A model made by hand may come named in lower case; one read from its file comes as it is.
  if (std::string upper = NormalizeName(model->name()); upper != model->name()) model->SetName(std::move(upper));
  Keep(std::move(model));
  return models_.back().get();
}

Model* Session::FindModelByIdentity(unsigned long long identity) const {
  auto found = by_identity_.find(identity);
  return found == by_identity_.end() ? nullptr : found->second;
}

void Session::Keep(std::unique_ptr<Model> model) {
  model->NoteNames();  // a rename takes in what its records name
  live_.insert(model.get());
  by_identity_[model->identity()] = model.get();
  by_name_[model->name()].emplace_back(++kept_, model.get());
  models_.push_back(std::move(model));
}

unsigned long long Session::Unname(Model* model) {
  auto named = by_name_.find(model->name());
  if (named == by_name_.end()) return 0;
  auto& list = named->second;
  auto it = std::find_if(list.begin(), list.end(), [model](const auto& entry) { return entry.second == model; });
  if (it == list.end()) return 0;
  const unsigned long long order = it->first;
  list.erase(it);
  if (list.empty()) by_name_.erase(named);
  return order;
}

bool Session::RenameModel(Model* model, const std::string& new_name) {
  if (!model || !IsValidModelName(new_name)) return false;
  Model* other = FindModel(new_name, model->type());
  if (other && other != model) return false;
  std::string old = model->DisplayName();
  const bool in_session = live_.count(model) != 0;
  const unsigned long long order = in_session ? Unname(model) : 0;
  model->SetName(NormalizeName(new_name));
  if (in_session) {
    // Among the models of its new name (another type's) it keeps its place in the session.
    auto& list = by_name_[model->name()];
    list.insert(std::find_if(list.begin(), list.end(), [order](const auto& entry) { return entry.first > order; }),
                {order, model});
    FollowRename(*model, old);
  }
  journal().Add(JournalKind::Model, "renamed " + old + " to " + model->DisplayName());
  return true;
}

void Session::EraseModel(Model* model) {
  if (live_.count(model)) model->LeavesSession();  // as in Reset
  for (auto& w : windows_) {
    if (w->model == model) w->model = nullptr;
    for (auto it = w->picked_places.begin(); it != w->picked_places.end();)
      it = it->first == model || it->second.top == model ? w->picked_places.erase(it) : std::next(it);
    if (w->picked_csys_owner == model) w->picked_csys_owner = nullptr;
  }
  if (live_.erase(model)) {
    Unname(model);
    by_identity_.erase(model->identity());
  }
  written_.erase(model);
  // The saves going on keep its file; the session forgets it.
  pending_.written.erase(std::remove(pending_.written.begin(), pending_.written.end(), model), pending_.written.end());
  pending_.tops.erase(std::remove(pending_.tops.begin(), pending_.tops.end(), model), pending_.tops.end());
  pending_.before.erase(model);
  models_.erase(std::remove_if(models_.begin(), models_.end(), [model](const auto& m) { return m.get() == model; }),
                models_.end());
}

int Session::LoadWithComponents(const std::string& file_path, const std::string& folder,
                                std::vector<std::unique_ptr<Model>>* loaded, std::vector<const Model*>* within,
                                std::unordered_map<const Model*, int>* levels) {
  std::unique_ptr<Model> model;
  std::string error;
  if (file_path.empty()) return kNotFound;
  // The file's stamp before it is read: a file changed while it is read is not the one read.
  WrittenFile read;
  read.os_path = win32::ToOsPath(file_path);
  // A file the saves going on wrote is read as they wrote it (it is put in place with them).
  std::string pending;
  read.pending = PendingText(folder, win32::PathLeaf(file_path), &pending);
  if (!read.pending && !StampOf(read.os_path, &read.stamp)) {
    // Gone, or no regular file (a folder, a device, a FIFO): the reader says which, refusing
    // anything but a regular file before it opens it.
    std::string none;
    std::uint64_t larger = 0;
    if (win32::ReadFileBytes(file_path, none, 0, &larger) || larger > 0 || errno == ENOENT || errno == ENOTDIR)
      return kNotFound;
    retrieve_error_ = file_path + ": cannot be read (" + win32::ReadFailureReason(errno) + ")";
    Note("cannot retrieve " + retrieve_error_);
    return kGeneralError;
  }
  std::vector<std::string> dropped;
  if (read.pending ? !LoadModelText(pending, file_path, &model, &error, &dropped)
                   : !ReadModelFile(read.os_path, read.stamp, folder, &model, &error, &dropped)) {
    retrieve_error_ = error;
    Note("cannot retrieve " + error);
    return kGeneralError;
  }
  // What a host before this one left stale in the file is dropped and said; the model is then
  // not its file's, and the next save writes it.
  for (const std::string& entry : dropped) Note(model->DisplayName() + ": dropped a stale entry of " + file_path + ": " + entry);
  model->source_folder = folder;
  Model* raw = model.get();
  // A model read is as its file has it: unchanged until it differs from what was read. Read
  // from the working folder, a save need not write it again while it stays so. Its
  // fingerprint is taken once its retrieval has found every model it lists. (A file under
  // another name, an older version's, is not the model's own: a save writes that. A model read
  // from elsewhere is written by the first save.)
  read.path = folder + "/" + raw->FileName();
  if (!win32::EqualsNoCase(win32::PathLeaf(read.os_path), raw->FileName())) read.path.clear();
  // Read again, a file another program wrote is the model's own from now on.
  if (!read.pending) {
    const std::string key = SeenKey(read.os_path);
    seen_[key] = read.stamp;
    refused_files_.erase(key);
  }
  if (dropped.empty()) written_[raw] = std::move(read);
  loaded->push_back(std::move(model));
  if (static_cast<int>(within->size()) > kMaxAssemblyDepth) {
    std::vector<const Model*> chain = *within;
    chain.push_back(raw);
    retrieve_error_ = chain.front()->DisplayName() + ": models nested deeper than " + std::to_string(kMaxAssemblyDepth) +
                      " levels (" + ChainText(chain) + ")";
    Note("cannot retrieve " + retrieve_error_);
    return kGeneralError;
  }
  within->push_back(raw);
  // What the model brings with it: an assembly its components, a drawing the models it shows.
  std::vector<std::pair<Model**, std::string>> wanted;
  std::vector<int> listed;  // the component features
  for (const Feature* feature : raw->features())
    if (feature->component) listed.push_back(feature->id);
  std::vector<Model*> components(listed.size(), nullptr);
  for (size_t i = 0; i < listed.size(); ++i)
    wanted.emplace_back(&components[i], raw->FindFeature(listed[i])->component->model_name);
  std::vector<Model*> shown(raw->drawing_models().size(), nullptr);
  for (size_t i = 0; i < shown.size(); ++i) wanted.emplace_back(&shown[i], raw->drawing_models()[i].model_name);
  for (auto& [target, model_name] : wanted) {
    std::string name;
    ModelType type;
    const char* const kind = raw->type() == ModelType::Drawing ? "model " : "component ";
    if (!SplitComponentName(model_name, &name, &type)) return kGeneralError;  // the reader refuses such a file
    *target = FindModel(name, type);
    if (!*target)
      for (const auto& other : *loaded)
        if (other->type() == type && other->name() == NormalizeName(name)) *target = other.get();
    // A model being loaded above this one (or this one itself) would hold itself: a host
    // refuses such an assembly, whose tree has no end.
    if (auto again = std::find(within->begin(), within->end(), *target); *target && again != within->end()) {
      std::vector<const Model*> chain(again, within->end());
      chain.push_back(*target);
      retrieve_error_ = raw->DisplayName() + ": its " + kind + (*target)->DisplayName() + " holds " +
                        raw->DisplayName() + " in its turn (" + ChainText(chain) + "): a model cannot hold itself";
      Note("cannot retrieve " + retrieve_error_);
      return kGeneralError;
    }
    if (*target) {
      // A model read before (by a shorter way, or in session) stands here with all it holds:
      // its deepest model lies as far below this one as below the model itself.
      const size_t deepest = within->size() + static_cast<size_t>(LevelsOf(*target, levels)) - 1;
      if (deepest > static_cast<size_t>(kMaxAssemblyDepth)) {
        const std::vector<const Model*> below = DeepestBelow(*target, levels);
        std::vector<const Model*> chain = *within;
        chain.insert(chain.end(), below.begin(), below.end());
        retrieve_error_ = chain.front()->DisplayName() + ": models nested deeper than " +
                          std::to_string(kMaxAssemblyDepth) + " levels (" + ChainText(chain) + ")";
        Note("cannot retrieve " + retrieve_error_);
        return kGeneralError;
      }
      continue;
    }
    // A component comes from the assembly's own folder, else from the working folder.
    std::string path;
    for (const std::string& from : {folder, working_dir_}) {
      path = ModelFileIn(from, win32::AsciiLower(name) + ModelTypeExtension(type));
      if (path.empty()) continue;
      // What is wrong below it was noted where it was found.
      if (int status = LoadWithComponents(path, from, loaded, within, levels); status != kOk) return status;
      break;
    }
    if (path.empty()) {
      retrieve_error_ = raw->DisplayName() + ": its " + kind + NormalizeName(model_name) + " is missing (looked for in " +
                        LookedIn({folder, working_dir_}, win32::AsciiLower(name) + ModelTypeExtension(type)) + ")";
      Note("cannot retrieve " + retrieve_error_);
      return kNotFound;
    }
    for (const auto& other : *loaded)
      if (other->type() == type && other->name() == NormalizeName(name)) *target = other.get();
  }
  for (size_t i = 0; i < listed.size(); ++i) raw->LinkComponent(listed[i], components[i]);
  for (size_t i = 0; i < shown.size(); ++i) raw->LinkDrawingModel(i, shown[i]);
  within->pop_back();
  return kOk;
}

int Session::RetrieveModel(const std::string& name_or_path, ModelType type, Model** out) {
  if (out) *out = nullptr;
  retrieve_error_.clear();
  std::string folder, name;
  if (int status = SplitModelReference(name_or_path, type, &folder, &name, &retrieve_error_); status != kOk)
    return status;
  if (Model* existing = FindModel(name, type)) {
    if (out) *out = existing;
    return kOk;
  }
  if (folder.empty()) folder = working_dir_;
  else if (!IsAbsolute(folder)) folder = working_dir_ + "/" + folder;
  const std::string file_name = win32::AsciiLower(name) + ModelTypeExtension(type);
  std::string path = ModelFileIn(folder, file_name);
  if (path.empty()) retrieve_error_ = "no file " + file_name + " in " + LookedIn({folder}, file_name);
  std::vector<std::unique_ptr<Model>> loaded;
  std::vector<const Model*> within;
  std::unordered_map<const Model*, int> levels;
  int status = LoadWithComponents(path, folder, &loaded, &within, &levels);
  if (status != kOk) {
    for (const auto& m : loaded) written_.erase(m.get());
    return status;
  }
  for (const auto& m : loaded)
    if (auto read = written_.find(m.get()); read != written_.end()) {
      Fingerprinted(*m, ReadFingerprint(*m, read->second), &read->second);
      // Put in place with the saves going on, when its stamp is taken.
      if (read->second.pending) pending_.written.push_back(m.get());
    }
  Model* first = loaded.front().get();
  for (auto& m : loaded) Keep(std::move(m));
  // The dimensions its relations drive refuse a direct write from now on.
  MarkRelationTargets(first);
  journal().Add(JournalKind::Model, "retrieved " + first->DisplayName());
  if (out) *out = first;
  return kOk;
}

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
  Window* window = current_window_ && !current_window_->model ? current_window_ : CreateWindow(model);
  window->model = model;
  current_window_ = window;
  return window;
}

Model* Session::OpenModel(const std::string& path, ModelType type) {
  Model* model = nullptr;
  int status = RetrieveModel(path, type, &model);
  if (status != kOk) {
    journal().Add(JournalKind::Model, "cannot open " + path + ": " +
                                          (retrieve_error_.empty() ? "status " + std::to_string(status) : retrieve_error_));
    return nullptr;
  }
  ShowModel(model);
  return model;
}

bool Session::FileStamp::operator==(const FileStamp& other) const {
  return device == other.device && inode == other.inode && size == other.size && modified_ns == other.modified_ns &&
         changed_ns == other.changed_ns;
}

bool Session::StampOf(const std::string& os_path, FileStamp* stamp) {
  struct stat info;
  if (::stat(os_path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  stamp->device = static_cast<long long>(info.st_dev);
  stamp->inode = static_cast<long long>(info.st_ino);
  stamp->size = static_cast<long long>(info.st_size);
  stamp->modified_ns = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
  stamp->changed_ns = static_cast<long long>(info.st_ctim.tv_sec) * 1000000000LL + info.st_ctim.tv_nsec;
  return true;
}

namespace {

// The names of the models a model lists (its components, the models a drawing shows), which
// its file writes as they are now: a component renamed changes the file of the assembly above
// it, whose own revision stays.
std::uint64_t ListedNames(const Model& model) {
  std::uint64_t digest = 0;
  auto add = [&digest](const Model* listed, const std::string& name) {
    const std::size_t h = listed ? std::hash<std::string>()(listed->name()) ^ static_cast<std::size_t>(listed->type())
                                 : std::hash<std::string>()(name);
    digest = (digest ^ h) * 0x100000001b3ULL + 1;
  };
  for (const auto& f : model.features())
    if (f->component) add(f->component->model, f->component->model_name);
  for (const auto& shown : model.drawing_models()) add(shown.model, shown.model_name);
  return digest;
}

}  // namespace

void Session::Fingerprinted(const Model& model, const ModelFingerprint& fingerprint, WrittenFile* file) {
  file->fingerprint = fingerprint;
  file->revision = model.revision();
  file->listed = ListedNames(model);
}

ModelFingerprint Session::FingerprintOf(const Model& model) const {
  ModelFingerprint kept;
  return KeptFingerprint(model, &kept) ? kept : FingerprintModel(model);
}

bool Session::KeptFingerprint(const Model& model, ModelFingerprint* fingerprint) const {
  auto last = written_.find(&model);
  if (last == written_.end() || last->second.revision != model.revision() || last->second.listed != ListedNames(model))
    return false;
#ifndef NDEBUG
  // A writer that forgot to revise the model would have a save skip its change: the debug
  // builds (every test) work the fingerprint out to name it.
  if (FingerprintModel(model) != last->second.fingerprint) {
    std::fprintf(stderr, "host: %s was written without a new revision: a save would not write it\n",
                 model.DisplayName().c_str());
    std::abort();
  }
#endif
  *fingerprint = last->second.fingerprint;
  return true;
}

bool Session::Unchanged(const Model& model, const std::string& path, const ModelFingerprint& fingerprint) const {
  auto last = written_.find(&model);
  if (last == written_.end() || last->second.path != path || last->second.fingerprint != fingerprint) return false;
  // The saves going on hold its file as written.
  if (last->second.pending) return true;
  // Every write puts a new file in the model's place, and the system gives any change to a
  // file a new change time: the same stamp is the same file.
  FileStamp now;
  return StampOf(last->second.os_path, &now) && now == last->second.stamp;
}

int Session::WriteModels(const std::vector<Model*>& tops, const std::string& folder, bool changed_only,
                         std::vector<Model*>* written_out, const Model* named) {
  if (written_out) written_out->clear();
  if (tops.empty() || std::find(tops.begin(), tops.end(), nullptr) != tops.end()) return kBadInputs;
  Model* const first = tops.front();
  // Into the working folder while saves go on, the files join theirs (put in place by
  // EndSaves); else the save is one of its own.
  const bool joined = pending_.depth > 0 && folder == working_dir_;
  // A save that fails among the saves going on fails them all: none of them is put in place,
  // and each model they would have saved is named not saved when they end.
  auto failed = [&](const std::string& why, const std::vector<Model*>& left) {
    ++failed_saves_;
    if (!joined) return kCantWrite;
    if (pending_.failed.empty()) pending_.failed = why;
    pending_.failed_tops.insert(pending_.failed_tops.end(), tops.begin(), tops.end());
    for (Model* m : left)
      if (std::find(pending_.not_saved.begin(), pending_.not_saved.end(), m) == pending_.not_saved.end())
        pending_.not_saved.push_back(m);
    return kCantWrite;
  };
  // The folder the session holds, moved away (and another put in its place): what this host
  // read and wrote there is elsewhere now, and what stands there is not what it saw. The save
  // fails, writing nothing; the next one writes into the folder there now, held anew.
  if (folder == working_dir_ && refused_.empty()) {
    if (const std::string replaced = WorkingFolderReplaced(); !replaced.empty()) {
      Note("cannot save " + first->DisplayName() + ": " + replaced + "; nothing is saved " +
           "(the next save writes into the folder there now)");
      return failed(replaced, tops);
    }
  }
  // The working folder is this host's still: its lock file removed or replaced takes nothing
  // away, and a folder put in its place before it held one is held, or refused when another
  // host holds it.
  if (std::string why; folder == working_dir_ && refused_.empty() && !hold_.Keep(working_dir_, &why))
    refused_ = "the working folder " + working_dir_ + " is not this host's: " + why;
  if (folder == working_dir_ && !refused_.empty()) {
    Note("cannot save " + first->DisplayName() + ": " + refused_);
    return failed(refused_, tops);
  }
  if (!win32::DirectoryExists(folder)) return kInvalidDir;
  // Each model after the models it holds (an assembly's components, a drawing's models): a
  // save that could not be finished at once is finished in that order.
  std::vector<Model*> order;
  std::unordered_set<const Model*> entered;
  std::function<void(Model*)> collect = [&](Model* m) {
    if (!entered.insert(m).second) return;
    for (const auto& f : m->features())
      if (f->component && f->component->model) collect(f->component->model);
    for (const auto& shown : m->drawing_models())
      if (shown.model) collect(shown.model);
    order.push_back(m);
  };
  for (Model* top : tops) collect(top);
  std::unique_ptr<win32::FileSet> own;
  if (joined && !pending_.files) pending_.files = std::make_unique<win32::FileSet>(folder, SavesLabel(tops));
  if (!joined) own = std::make_unique<win32::FileSet>(folder, SavesLabel(tops));
  win32::FileSet& files = joined ? *pending_.files : *own;
  const size_t mark = files.Mark();
  // The saves going on are named with this one before its files are written: a host killed
  // while it writes them leaves a journal that names what they were for.
  if (joined) {
    std::vector<Model*> named = pending_.tops;
    named.insert(named.end(), tops.begin(), tops.end());
    files.SetLabel(SavesLabel(named));
  }
  // The models whose files the save writes: those changed since their files were written or
  // read, when only those are written. A model revised without a change its file keeps is
  // known the same at this revision from now on.
  std::vector<ModelFingerprint> fingerprints;
  if (changed_only) {
    std::vector<Model*> changed;
    for (Model* m : order) {
      ModelFingerprint fingerprint = FingerprintOf(*m);
      if (Unchanged(*m, folder + "/" + m->FileName(), fingerprint)) {
        Fingerprinted(*m, fingerprint, &written_[m]);
        continue;
      }
      changed.push_back(m);
      fingerprints.push_back(fingerprint);
    }
    order = std::move(changed);
  } else {
    fingerprints.resize(order.size());
  }
  std::vector<Model*> written;
  auto fail = [&](size_t saved, size_t from, const std::string& error) {
    auto names = [](const std::vector<Model*>& models, size_t begin, size_t end) {
      std::string list;
      for (size_t k = begin; k < end; ++k) list += (list.empty() ? "" : ", ") + models[k]->DisplayName();
      return list.empty() ? std::string("none") : list;
    };
    // What this save wrote goes; the saves going on before it stay, named as they were, to be
    // dropped with it when they end.
    if (joined) {
      files.DropSince(mark);
      files.SetLabel(SavesLabel(pending_.tops));
    }
    // Not saved: the models written and not put in place, then those not yet come to.
    std::vector<Model*> left(written.begin() + static_cast<std::ptrdiff_t>(saved), written.end());
    left.insert(left.end(), order.begin() + static_cast<std::ptrdiff_t>(from), order.end());
    Note("cannot save " + first->DisplayName() + ": " + error + "; saved: " + names(written, 0, saved) +
         "; not saved: " + names(left, 0, left.size()));
    return failed(error, left);
  };
  // After one of the saves going on failed, nothing of them is put in place: this one neither.
  if (joined && !pending_.failed.empty())
    return fail(0, 0, "an earlier save of the same command failed (" + pending_.failed + "), and nothing of it is saved");
  // A file another program wrote since this host read or wrote it fails the save before its
  // journal begins, kept as it is. What stands under each file's name as the save begins: a
  // file another program writes there before the save is decided fails the save and is kept.
  if (const std::vector<std::string> others = WrittenByOthers(order, folder, named); !others.empty())
    return fail(0, 0, KeptWords(others, "this host read or wrote it") + TakeOwnWords(others, order));
  for (Model* m : order) files.Expect(m->FileName());
  std::string text;
  for (size_t i = 0; i < order.size(); ++i) {
    Model& m = *order[i];
    const std::string path = folder + "/" + m.FileName();
    std::string error;
    if (!SerializeModel(m, &text, &error)) return fail(0, i, path + ": cannot be written (" + error + ")");
    // The file is read back in memory by the reader that opens it, before anything is put in
    // place: a file the next session could not open (or would open only by dropping what it
    // holds) fails the save here, naming the model, and no file of it is replaced.
    if (!TextReadsBack(text, &error, nullptr, &m, changed_only ? &fingerprints[i] : nullptr))
      return fail(0, i, m.DisplayName() + " would be written as a file the next session cannot open whole (" + error + ")");
    if (!files.Write(m.FileName(), text))
      return fail(0, i, path + ": cannot be written (" + win32::WriteFailureReason(errno) + ")");
    written.push_back(&m);
  }
  if (joined) {
    pending_.tops.insert(pending_.tops.end(), tops.begin(), tops.end());
    for (size_t k = 0; k < written.size(); ++k) {
      Model* m = written[k];
      if (std::find(pending_.written.begin(), pending_.written.end(), m) == pending_.written.end())
        pending_.written.push_back(m);
      if (!changed_only) continue;
      if (!pending_.before.count(m)) {
        auto known = written_.find(m);
        pending_.before[m] = known == written_.end() ? nullptr : std::make_unique<WrittenFile>(known->second);
      }
      const std::string path = folder + "/" + m->FileName();
      WrittenFile file{path, win32::ToOsPath(path), {}, {}};
      Fingerprinted(*m, fingerprints[k], &file);
      file.pending = true;
      written_[m] = std::move(file);
    }
    if (written_out) *written_out = std::move(written);
    return kOk;
  }
  size_t renamed = 0;
  const bool committed = files.Commit(&renamed);
  if (!committed || !files.kept().empty()) {
    const std::string why = win32::WriteFailureReason(errno);
    // Those put in place are the files they were written as.
    for (size_t k = 0; changed_only && k < renamed; ++k) {
      const std::string path = folder + "/" + written[k]->FileName();
      WrittenFile file{path, win32::ToOsPath(path), {}, {}};
      Fingerprinted(*written[k], fingerprints[k], &file);
      if (StampOf(file.os_path, &file.stamp)) written_[written[k]] = std::move(file);
    }
    SawSave(files, folder, committed, renamed);
    if (!files.kept().empty()) {
      for (Model* m : written)
        if (std::find(files.kept().begin(), files.kept().end(), m->FileName()) != files.kept().end()) written_.erase(m);
      return fail(renamed, order.size(), KeptWords(files.kept()) + TakeOwnWords(files.kept(), order));
    }
    // A file whose content could not be made durable (a full disk shows then), else the
    // renames that could not all be made.
    return fail(renamed, order.size(),
                !files.failed().empty() ? folder + "/" + files.failed() + ": cannot be written (" + why + ")"
                : "the files cannot be put in place (" + why + ")" +
                      (renamed ? std::string(": the next save in the folder finishes it") : std::string()));
  }
  for (size_t k = 0; changed_only && k < written.size(); ++k) {
    const std::string path = folder + "/" + written[k]->FileName();
    WrittenFile file{path, win32::ToOsPath(path), {}, {}};
    Fingerprinted(*written[k], fingerprints[k], &file);
    if (StampOf(file.os_path, &file.stamp)) written_[written[k]] = std::move(file);
    else written_.erase(written[k]);
  }
  SawSave(files, folder, true, renamed);
  if (written_out) *written_out = std::move(written);
  return kOk;
}

std::string Session::SavesLabel(const std::vector<Model*>& saved) const {
  // The models the saves were asked for that no other of them holds as a component (a drawing
  // shows a model; it does not name the project).
  std::vector<Model*> tops;
  std::unordered_set<const Model*> below;
  std::function<void(const Model*)> mark = [&](const Model* m) {
    for (const auto& f : m->features())
      if (f->component && f->component->model && below.insert(f->component->model).second) mark(f->component->model);
  };
  for (Model* top : saved) mark(top);
  for (Model* top : saved)
    if (!below.count(top) && top->type() != ModelType::Drawing) tops.push_back(top);
  // A project is named by its assemblies: the drawing formats a build backs up beside them are
  // no part of its name.
  std::vector<Model*> assemblies;
  for (Model* top : tops)
    if (top->type() == ModelType::Assembly) assemblies.push_back(top);
  if (!assemblies.empty()) return Listed(assemblies);
  const std::string label = Listed(tops.empty() ? saved : tops);
  // No assembly of the project is saved yet: the project is named by the part prefix its
  // assemblies in session carry (the add-in writes it on each, as PARTPREFIX), where they carry
  // one alone; their own names may still be the templates'.
  std::string prefix;
  for (const auto& m : models_) {
    if (m->type() != ModelType::Assembly) continue;
    auto take = [&prefix](const std::vector<Parameter>& parameters) {
      for (const Parameter& p : parameters)
        if (win32::EqualsNoCase(p.name, "PARTPREFIX") && p.value.type == ParamType::String && !p.value.text.empty()) {
          if (prefix.empty()) prefix = NormalizeName(p.value.text);
          else if (prefix != NormalizeName(p.value.text)) return false;
        }
      return true;
    };
    if (!take(m->parameters())) return label;
    for (const auto& f : m->features())
      if (!take(f->parameters)) return label;
  }
  return prefix.empty() ? label : label + " of the project " + prefix;
}

std::string Session::Listed(const std::vector<Model*>& models) {
  std::vector<std::string> names;
  for (const Model* m : models)
    if (std::find(names.begin(), names.end(), m->DisplayName()) == names.end()) names.push_back(m->DisplayName());
  std::string text;
  const size_t shown = names.size() > 4 ? 3 : names.size();
  for (size_t i = 0; i < shown; ++i)
    text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  if (shown < names.size()) text += " and " + std::to_string(names.size() - shown) + " more";
  return text;
}

std::string Session::ModelFileIn(const std::string& folder, const std::string& file_name) const {
  std::string text;
  if (PendingText(folder, file_name, &text)) return folder + "/" + file_name;
  return FindModelFile(folder, file_name);
}

bool Session::PendingText(const std::string& folder, const std::string& file_name, std::string* text) const {
  return pending_.files && folder == working_dir_ && pending_.files->PendingBytes(file_name, text);
}

namespace {

// Marks a model and every model below it saved.
void MarkSaved(Model* model, std::unordered_set<const Model*>* marked) {
  if (!marked->insert(model).second) return;
  model->MarkSaved();
  for (const auto& f : model->features())
    if (f->component && f->component->model) MarkSaved(f->component->model, marked);
  for (const auto& shown : model->drawing_models())
    if (shown.model) MarkSaved(shown.model, marked);
}

}  // namespace

void Session::BeginSaves() {
  if (pending_.depth++ == 0) pending_.since = Model::LastRevision();
}

int Session::EndSaves() {
  if (pending_.depth == 0) return kOk;
  // The saves made the project on disk what they changed it to: the models of their projects
  // that changed since the saves began and are not saved go in the same commit, so that a kill
  // at any moment leaves the project as it was before them or as they left it (a rebuild that
  // saves the plates it widened and not the assemblies whose eyebolts it moved out with them
  // would otherwise leave the old eyebolts inside the new plates).
  if (pending_.depth == 1 && pending_.files && !pending_.tops.empty() && pending_.failed.empty()) {
    std::unordered_set<const Model*> project;
    std::function<void(const Model*)> take = [&](const Model* m) {
      if (!project.insert(m).second) return;
      for (const auto& f : m->features())
        if (f->component && f->component->model) take(f->component->model);
      for (const auto& shown : m->drawing_models())
        if (shown.model) take(shown.model);
    };
    for (Model* saved : std::vector<Model*>(pending_.tops))
      for (Model* top : ProjectOf(saved)) take(top);
    std::vector<Model*> rest;
    for (Model* m : ChangedModels())
      if (m->revision() > pending_.since && project.count(m) &&
          std::find(pending_.written.begin(), pending_.written.end(), m) == pending_.written.end())
        rest.push_back(m);
    if (!rest.empty() && WriteModels(rest, working_dir_, true) == kOk) {
      std::unordered_set<const Model*> marked;
      for (Model* m : rest) MarkSaved(m, &marked);
      Said("saved " + Listed(rest) + " too: changed in the project of the models saved");
    }
  }
  if (--pending_.depth > 0) return kOk;
  PendingSaves saves = std::move(pending_);
  pending_ = PendingSaves();
  // The session knows the file of each model they wrote as it was before these saves, and the
  // models count as changed until they are saved again.
  auto not_saved = [&](const std::vector<Model*>& models) {
    std::string names;
    for (Model* m : models) {
      names += (names.empty() ? "" : ", ") + m->DisplayName();
      if (std::find(saves.written.begin(), saves.written.end(), m) == saves.written.end()) continue;
      const auto known = saves.before.find(m);
      if (known != saves.before.end() && known->second) written_[m] = *known->second;
      else written_.erase(m);
      m->MarkUnsaved();
    }
    return names.empty() ? std::string("none") : names;
  };
  // One of them failed: nothing of them is put in place, each model they would have saved
  // named (the saves that failed said why, and are counted).
  if (!saves.failed.empty()) {
    if (saves.files) saves.files->Abandon();
    std::vector<Model*> tops = saves.tops, models = saves.written;
    tops.insert(tops.end(), saves.failed_tops.begin(), saves.failed_tops.end());
    for (Model* m : saves.not_saved)
      if (std::find(models.begin(), models.end(), m) == models.end()) models.push_back(m);
    Note("cannot save " + SavesLabel(tops) + ": " + saves.failed + "; nothing of the command is saved; not saved: " +
         not_saved(models));
    return kCantWrite;
  }
  if (!saves.files) {
    for (const std::string& text : saves.said) journal().Add(JournalKind::Model, text);
    return kOk;
  }
  const std::string label = SavesLabel(saves.tops);
  saves.files->SetLabel(label);
  size_t renamed = 0;
  // The folder moved away since these saves wrote their files beside their targets: put in
  // place, they would stand where the folder went, and the files at the targets' paths now are
  // another's.
  const std::string replaced = WorkingFolderReplaced();
  if (!replaced.empty()) saves.files->Abandon();
  const bool committed = replaced.empty() && saves.files->Commit(&renamed);
  const std::string why = win32::WriteFailureReason(errno);
  if (replaced.empty()) SawSave(*saves.files, working_dir_, committed, renamed);
  if (committed && saves.files->kept().empty()) {
    for (Model* m : saves.written) {
      auto file = written_.find(m);
      if (file == written_.end() || !file->second.pending) continue;
      file->second.pending = false;
      if (!StampOf(file->second.os_path, &file->second.stamp)) written_.erase(file);
    }
    for (const std::string& text : saves.said) journal().Add(JournalKind::Model, text);
    return kOk;
  }
  // Not saved, or not all.
  ++failed_saves_;
  Note("cannot save " + label + ": " +
       (!replaced.empty()                ? replaced
        : !saves.files->kept().empty() ? KeptWords(saves.files->kept()) + TakeOwnWords(saves.files->kept(), saves.written)
        : !saves.files->failed().empty()
            ? working_dir_ + "/" + saves.files->failed() + ": cannot be written (" + why + ")"
            : "the files cannot be put in place (" + why + ")" +
                  (renamed ? std::string(": the next save in the folder finishes it") : std::string())) +
       "; not saved: " + not_saved(saves.written));
  return kCantWrite;
}

std::string Session::KeptWords(const std::vector<std::string>& kept, const char* since) {
  std::string names;
  for (const std::string& name : kept) names += (names.empty() ? "" : ", ") + name;
  return "another program wrote " + names + " since " + since + ": kept as " + (kept.size() == 1 ? "it is" : "they are");
}

void Session::SawSave(const win32::FileSet& files, const std::string& folder, bool committed, size_t renamed) {
  // What a save put in place is what this host last saw there. What another program wrote
  // since the save began (kept) is refused to the later saves as the other's; what a save that
  // failed partway left to finish is forgotten, its files not known yet.
  for (const std::string& name : files.Names()) {
    const std::string os = win32::ToOsPath(folder + "/" + name);
    const std::string key = SeenKey(os);
    const bool kept = std::find(files.kept().begin(), files.kept().end(), name) != files.kept().end();
    FileStamp stamp;
    if (kept) refused_files_.insert(key);
    if (committed && !kept && StampOf(os, &stamp)) seen_[key] = stamp;
    else if (committed || kept || renamed > 0) seen_.erase(key);
  }
}

std::string Session::WorkingFolderReplaced() {
  if (!hold_.holding() || hold_.Holds(working_dir_)) return "";
  const std::string inside = SeenFolderPrefix(working_dir_);
  for (auto it = seen_.begin(); it != seen_.end();)
    it = it->first.compare(0, inside.size(), inside) == 0 ? seen_.erase(it) : std::next(it);
  for (auto it = refused_files_.begin(); it != refused_files_.end();)
    it = it->compare(0, inside.size(), inside) == 0 ? refused_files_.erase(it) : std::next(it);
  if (std::string why; !hold_.Keep(working_dir_, &why))
    refused_ = "the working folder " + working_dir_ + " is not this host's: " + why;
  return "the working folder " + working_dir_ +
         " is no longer the folder this host opened: it was moved away or replaced since";
}

std::vector<std::string> Session::WrittenByOthers(const std::vector<Model*>& models, const std::string& folder,
                                                  const Model* named) {
  std::vector<std::string> others;
  // Only a model whose file name is, letter case aside, one this host saw (or refused) in the
  // folder can stand for a file it saw: the others' paths are not resolved one by one (a new
  // project's save writes only new files).
  const std::string inside = SeenFolderPrefix(folder);
  std::unordered_set<std::string> names;
  for (const auto& seen : seen_)
    if (seen.first.compare(0, inside.size(), inside) == 0) names.insert(win32::AsciiLower(seen.first.substr(inside.size())));
  for (const std::string& refused : refused_files_)
    if (refused.compare(0, inside.size(), inside) == 0) names.insert(win32::AsciiLower(refused.substr(inside.size())));
  for (const Model* m : models) {
    if (!names.count(win32::AsciiLower(m->FileName()))) continue;
    const std::string os = win32::ToOsPath(folder + "/" + m->FileName());
    const std::string key = SeenKey(os);
    // Refused before, and said so: the designer's own save of the model takes it back.
    if (refused_files_.count(key)) {
      if (m == named) refused_files_.erase(key);
      else others.push_back(m->FileName());
      continue;
    }
    const auto seen = seen_.find(key);
    FileStamp now;
    if (seen == seen_.end() || !StampOf(os, &now) || now == seen->second) continue;
    others.push_back(m->FileName());
    seen_.erase(seen);
    refused_files_.insert(key);
  }
  return others;
}

std::string Session::TakeOwnWords(const std::vector<std::string>& kept, const std::vector<Model*>& models) {
  std::vector<Model*> owners;
  for (const std::string& file : kept)
    for (Model* m : models)
      if (win32::EqualsNoCase(m->FileName(), file)) {
        owners.push_back(m);
        break;
      }
  if (owners.empty()) return "";
  // The designer's way to their own version: a save of the model itself.
  return " (and at every later save, the save on exit too, until " + std::string(owners.size() == 1 ? "" : "each of ") +
         Listed(owners) + " is saved by itself: that writes this session's version over " +
         (owners.size() == 1 ? "it" : "them") + ")";
}

int Session::BackupModel(Model* model, const std::string& folder) { return WriteModels({model}, folder, false); }


int Session::SaveModel(Model* model) { return SaveModels({model}); }

int Session::SaveModels(const std::vector<Model*>& tops, const Model* named) {
  int status = WriteModels(tops, working_dir_, true, nullptr, named);
  if (status != kOk) return status;
  std::unordered_set<const Model*> marked;
  for (Model* top : tops) MarkSaved(top, &marked);
  const std::vector<Model*> rest(tops.begin() + 1, tops.end());
  Said("saved " + tops.front()->DisplayName() + (rest.empty() ? std::string() : ", with " + Listed(rest) + " of its project"));
  return kOk;
}

void Session::Said(const std::string& text) {
  // Within saves going on, said once they are all in place (EndSaves).
  if (pending_.depth > 0) pending_.said.push_back(text);
  else journal().Add(JournalKind::Model, text);
}

std::vector<Model*> Session::ProjectOf(Model* model) const {
  // Each model's tree: itself and every model below it.
  std::unordered_map<const Model*, std::unordered_set<const Model*>> trees;
  std::function<void(const Model*, std::unordered_set<const Model*>*)> fill = [&](const Model* m,
                                                                                std::unordered_set<const Model*>* tree) {
    if (!tree->insert(m).second) return;
    for (const auto& f : m->features())
      if (f->component && f->component->model) fill(f->component->model, tree);
    for (const auto& shown : m->drawing_models())
      if (shown.model) fill(shown.model, tree);
  };
  // The models no assembly holds as a component (a drawing shows a model, it does not hold it:
  // the mold-base assembly a drawing shows stands for itself).
  std::unordered_set<const Model*> held;
  for (const auto& m : models_)
    for (const auto& f : m->features())
      if (f->component && f->component->model && f->component->model != m.get()) held.insert(f->component->model);
  std::vector<Model*> tops;
  for (const auto& m : models_)
    if (!held.count(m.get())) {
      tops.push_back(m.get());
      fill(m.get(), &trees[m.get()]);
    }
  // The project grows from the tops holding the model by every top that shares a model with it.
  std::unordered_set<const Model*> project{model};
  std::vector<bool> in(tops.size(), false);
  for (bool grew = true; grew;) {
    grew = false;
    for (size_t i = 0; i < tops.size(); ++i) {
      if (in[i]) continue;
      const auto& tree = trees[tops[i]];
      if (std::none_of(tree.begin(), tree.end(), [&](const Model* m) { return project.count(m) != 0; })) continue;
      in[i] = grew = true;
      project.insert(tree.begin(), tree.end());
    }
  }
  std::vector<Model*> result;
  for (size_t i = 0; i < tops.size(); ++i)
    if (in[i]) result.push_back(tops[i]);
  if (result.empty()) result.push_back(model);  // in a cycle no model is a top: the model alone
  return result;
}

std::vector<Model*> Session::ChangedModels() const {
  std::vector<Model*> changed;
  for (const auto& m : models_) {
    auto last = written_.find(m.get());
    if (last == written_.end() || last->second.fingerprint != FingerprintOf(*m)) changed.push_back(m.get());
  }
  return changed;
}

int Session::SaveChangedModels(std::vector<Model*>* written) {
  if (written) written->clear();
  const std::vector<Model*> changed = ChangedModels();
  if (changed.empty()) return kOk;
  const int status = WriteModels(changed, working_dir_, true, written);
  if (status != kOk) return status;
  std::unordered_set<const Model*> marked;
  for (Model* m : changed) MarkSaved(m, &marked);
  std::string names;
  for (Model* m : changed) names += (names.empty() ? "" : ", ") + m->DisplayName();
  Said("saved " + names);
  return kOk;
}

// The models read from files outside a working folder (templates), kept by the process while
// their files stay as they were: a session retrieves a template again and again, and a new
// session the same templates. A file is known by its stamp, which every write through the file
// layer changes (it puts a new file in the old one's place); one written in place by another
// program changes its times, but within the system clock's tick they may stay as they were, so
// that a file changed in the last moments is read every time until it has settled.
class Session::ReadModels {
 public:
  std::shared_ptr<const Model> Find(const std::string& os_path, const FileStamp& stamp) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto kept = models_.find(os_path);
    return kept != models_.end() && kept->second.stamp == stamp ? kept->second.model : nullptr;
  }
  // The fingerprint of the model a kept file holds once retrieved with the models it lists named
  // as `listed` says: the same for every retrieval of it.
  bool FindFingerprint(const std::string& os_path, const FileStamp& stamp, std::uint64_t listed,
                       ModelFingerprint* fingerprint) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto kept = models_.find(os_path);
    if (kept == models_.end() || !(kept->second.stamp == stamp) || !kept->second.fingerprinted ||
        kept->second.listed != listed)
      return false;
    *fingerprint = kept->second.fingerprint;
    return true;
  }
  void KeepFingerprint(const std::string& os_path, const FileStamp& stamp, std::uint64_t listed,
                       const ModelFingerprint& fingerprint) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto kept = models_.find(os_path);
    if (kept == models_.end() || !(kept->second.stamp == stamp)) return;
    kept->second.fingerprinted = true;
    kept->second.listed = listed;
    kept->second.fingerprint = fingerprint;
  }
  void Keep(const std::string& os_path, const FileStamp& stamp, std::unique_ptr<Model> model) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    const long long settled = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec - kSettleNs;
    if (stamp.modified_ns >= settled || stamp.changed_ns >= settled) return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (models_.size() >= kMost) models_.clear();  // files of folders long gone
    Kept& kept = models_[os_path];
    kept = Kept();
    kept.stamp = stamp;
    kept.model = std::shared_ptr<const Model>(std::move(model));
  }
  void Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    models_.clear();
  }

 private:
  static constexpr long long kSettleNs = 50000000;  // far more than the clock's tick
  static constexpr size_t kMost = 2000;             // the installation holds some hundred
  std::mutex mutex_;
  struct Kept {
    FileStamp stamp;
    std::shared_ptr<const Model> model;
    bool fingerprinted = false;
    std::uint64_t listed = 0;
    ModelFingerprint fingerprint;
  };
  std::unordered_map<std::string, Kept> models_;
};

Session::ReadModels& Session::TheReadModels() {
  static ReadModels models;
  return models;
}

ModelFingerprint Session::ReadFingerprint(const Model& model, const WrittenFile& read) {
  const std::uint64_t listed = ListedNames(model);
  ModelFingerprint fingerprint;
  if (TheReadModels().FindFingerprint(read.os_path, read.stamp, listed, &fingerprint)) {
#ifndef NDEBUG
    if (FingerprintModel(model) != fingerprint) {
      std::fprintf(stderr, "host: %s is not the model its file held when read before\n", model.DisplayName().c_str());
      std::abort();
    }
#endif
    return fingerprint;
  }
  fingerprint = FingerprintModel(model);
  TheReadModels().KeepFingerprint(read.os_path, read.stamp, listed, fingerprint);
  return fingerprint;
}

void Session::ForgetReadModels() { TheReadModels().Clear(); }

bool Session::ReadModelFile(const std::string& os_path, const FileStamp& stamp, const std::string& folder,
                            std::unique_ptr<Model>* model, std::string* error, std::vector<std::string>* dropped) {
  // A text read whole, nothing dropped, reads back: a save that writes it again under another
  // name (a prefix change's copies) does not read it a second time.
  std::string text;
  auto load = [&] {
    if (!LoadModelFile(os_path, model, error, dropped, &text)) return false;
    if (!dropped || dropped->empty()) KnownToReadBack(text);
    return true;
  };
  // The working folder's files change under the session's own saves; a template's stay.
  if (folder == working_dir_) return load();
  ReadModels& kept = TheReadModels();
  if (std::shared_ptr<const Model> read = kept.Find(os_path, stamp)) {
    *model = CopyModel(*read);
    ShareReadDescriptions(*read, model->get());
    return true;
  }
  if (!load()) return false;
  std::unique_ptr<Model> copy = CopyModel(**model);
  ShareReadDescriptions(**model, copy.get());
  kept.Keep(os_path, stamp, std::move(copy));
  return true;
}

Session& TheSession() {
  static Session session;
  return session;
}

}  // namespace host
