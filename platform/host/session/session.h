// The simulated CAD host's session: the one object that owns every model, window and
// record of what happened. The toolkit functions (platform/toolkit) and the headless UI
// (platform/mfc) work on it; tests and the command-line host set it up and inspect it.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "designer/designer.h"
#include "designer/journal.h"
#include "designer/script.h"
#include "host/model/flat_set.h"
#include "host/session/menu_bar.h"
#include "host/session/message_area.h"
#include "host/model/model.h"
#include "host/files/model_file.h"
#include "win32/file_set.h"
#include "win32/file_system.h"

namespace host {

// A model's address as the number the set spreads over its slots; the low bits, which the
// allocator's alignment leaves empty, are dropped.
inline std::uint64_t SpreadModel(const Model* model) { return reinterpret_cast<std::uintptr_t>(model) >> 4; }
// The session's models by address, for Session::Holds (a search through an assembly asks it of
// every component's model at every point it places).
using ModelSet = FlatSet<const Model*, nullptr, SpreadModel>;

struct Window {
  int id = 0;
  Model* model = nullptr;  // the model shown in the window (null for an empty window)
  int activations = 0;
  int refreshes = 0;
  int repaints = 0;
  bool symbolic_dimensions = false;            // dimensions labelled by their symbols
  std::vector<std::string> shown_dimensions;  // "d3 of PIN.PRT in 40", as shown in turn
  // What the window shows highlighted now ("quilt QUILT1 of MOLD.ASM in colour 5"): a
  // highlight lasts until the window is repainted.
  std::vector<std::string> highlights;
  // Where the designer last picked in this window: for each model a pick named (a picked part
  // or assembly, the model that owns a picked item), the model the pick was made in (the
  // window's model, or the assembly a manufacturing model is made on) and the component ids
  // leading down to it; and the coordinate system picked last, by its owner and id. A part's
  // outline in a picked coordinate system is measured where the two stand in the window
  // (toolkit ProSolidOutlineCompute). A model leaving the session is forgotten here too.
  struct PickedPlace {
    Model* top = nullptr;
    std::vector<int> ids;
  };
  std::map<const Model*, PickedPlace> picked_places;
  const Model* picked_csys_owner = nullptr;
  int picked_csys = 0;
};

class Session {
 public:
  Session();
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Back to a fresh host: no models, no windows, empty journal, script, message area and
  // menu additions, nothing the layers above registered to forget (AddResetHook). The
  // application text path and the working folder are kept.
  void Reset();
  // What the host works out and keeps to answer again while the models it was worked out from
  // stand (the relations' plans, the clash reports, the measured pairs, the toolkit's notes of
  // a search): one store of each type T, made at its first use, owned by the session and
  // forgotten with its models at Reset. A store's answers say themselves what they stand on
  // (a model's revision, a solid's state); the session only bounds their life.
  // Each type's store has a place of its own in a list, given once a process: a search through
  // an assembly asks for its stores at every component it passes, found without hashing a name.
  // A store made is found again without the lock, by its place among the first kKeptFound.
  template <class T>
  T& Kept() {
    static const size_t place = NewKeptPlace();
    if (place < kKeptFound)
      if (void* found = kept_found_[place].load(std::memory_order_acquire)) return *static_cast<T*>(found);
    std::lock_guard<std::mutex> hold(kept_lock_);
    if (kept_answers_.size() <= place) kept_answers_.resize(place + 1);
    std::shared_ptr<void>& store = kept_answers_[place];
    if (!store) store = std::make_shared<T>();
    if (place < kKeptFound) kept_found_[place].store(store.get(), std::memory_order_release);
    return *static_cast<T*>(store.get());
  }
  // Forgets every kept answer, as a session that starts afresh has none; the models stay.
  void ForgetKeptAnswers();

  Script& script() { return TheScript(); }
  Journal& journal() { return TheJournal(); }
  MessageArea& messages() { return messages_; }
  MenuBar& menu_bar() { return menu_bar_; }

  // The add-in's application text path (the installation folder), as the host reports
  // it, and the working folder where models are saved and bare names are retrieved from.
  // Both are operating-system paths.
  const std::string& text_path() const { return text_path_; }
  void set_text_path(const std::string& path) { text_path_ = path; }
  const std::string& working_dir() const { return working_dir_; }
  // A session starts in its working folder, which it holds while it works there: one host at a
  // time (win32::FolderHold). A folder another host holds is refused: false, the session
  // writes nothing there, and working_dir_refused() says who holds it. A session that holds it
  // first settles what an earlier host left there when it was killed: a save that had decided
  // to put its files in place is finished, one that had not is rolled back (each noted: "the
  // save of EJD.ASM and EJD_MOLDBASE.ASM was interrupted: finished"), and the temporary files
  // of other writes are removed (each journalled). Below it no write follows a link
  // (win32::SetWorkingFolder).
  bool set_working_dir(const std::string& path);
  // Why the last working folder was refused ("" when it is held).
  const std::string& working_dir_refused() const { return refused_; }

  // The host's own note of something the designer must know (a model that cannot be
  // retrieved or saved, and why): shown in the message area, so journalled too.
  void Note(const std::string& text) { messages_.Show(text); }

  // Models in session.
  Model* FindModel(const std::string& name, ModelType type) const;
  Model* FindModelByName(const std::string& name) const;  // any type
  std::vector<Model*> Models() const;
  // Each model in session, in turn, without a list made of them (a walk that may not add or
  // erase models).
  template <class Each>
  void EachModel(const Each& each) const {
    for (const auto& m : models_) each(m.get());
  }
  // Whether the model is in session (a handle the toolkit was given may name one no longer
  // there): a look-up in the set of the session's models, as every toolkit call asks it.
  bool Holds(const Model* model) const { return live_.count(model) != 0; }
  // The model in session of that identity (Model::identity); null when there is none.
  Model* FindModelByIdentity(unsigned long long identity) const;
  // Adds a model (the session takes it); fails (null) when the name and type are taken.
  Model* AddModel(std::unique_ptr<Model> model);
  // Renames a model in session; false when the new name is taken or invalid. The records of
  // the models in session that name it (a group's references, a path's top, a part a group
  // cut, a feature's reference, a constraint's context) follow it: those that keep its
  // identity, and those read from a file that name it by its old name, which are bound to it
  // then. Each takes its new name, written through its model's writers (so that their files
  // name it anew).
  bool RenameModel(Model* model, const std::string& new_name);
  void EraseModel(Model* model);

  // Retrieval: a model of that name and type already in session is returned as it is;
  // otherwise a name with a folder loads from that folder (absolute, or relative to the
  // working folder), a bare name from the working folder. The extension may be given and
  // must then be the type's. An assembly brings its component models into session, a
  // drawing the models it shows (from its own folder, then the working folder); when one
  // is missing nothing is loaded. A part and an assembly (or a drawing) may share a name:
  // models are told apart by name and type.
  // Returns kOk, kBadInputs (not a valid name), kNotFound, or kGeneralError (a malformed
  // file).
  // A file that cannot be read, or an assembly whose component is missing, is also noted
  // in the message area (Note), where the designer sees it before the caller's own message;
  // a name without a file is not (callers look for models that may not be there).
  int RetrieveModel(const std::string& name_or_path, ModelType type, Model** out);
  // Why the last retrieval failed ("" after one that succeeded): the file and its fault, or
  // the file that is missing with the system's reason and every folder looked in.
  const std::string& retrieve_error() const { return retrieve_error_; }

  // Windows. The host's base window (id 0) always exists; it shows no model until one
  // is opened. The current model is the model of the current window.
  Window* CreateWindow(Model* model);
  Window* CurrentWindow();
  Window* FindWindow(int id);
  void SetCurrentWindow(Window* window);
  Model* CurrentModel();
  // Shows a model as the designer's current model: in the current window when it is
  // empty, else in a new window, which becomes current.
  Window* ShowModel(Model* model);
  // Opens a model as the designer does: retrieves it and shows it. Returns null (and
  // journals why: the file, and what is wrong with it) when it cannot be retrieved.
  Model* OpenModel(const std::string& path, ModelType type);

  // Saves a model (and, for an assembly, every model below it; for a drawing, the models it
  // shows) into the working folder, all or nothing (win32::FileSet): every file is written
  // under a temporary name first, and they are put in place together, each model after the
  // models below it. A save stopped anywhere (a full disk, a killed process, a power cut)
  // leaves the folder as it was before it or as it is after it. As a CAD host does, it writes
  // only the models that changed since this session last wrote them there or read them from
  // there: a model is written again when its content or name differs from what its file got
  // (a change of anything the file keeps, the name of a model it lists included), when it was
  // never written to the working folder, or when its file is gone. A file another program
  // wrote (replaced, rewrote or touched) since this host last read or wrote it, and a working
  // folder that is no longer the one the session holds (moved away, another put in its place),
  // end the save before anything is written, the file kept and named (after a folder replaced,
  // the next save writes into the folder there now). A file another program wrote stays refused
  // to every later save of the session (of an assembly above its model, the save on exit) until
  // the designer saves its model by itself (SaveModels' `named`), which writes this session's
  // version over it, or its model is read from it again. A file that cannot be written
  // ends the save with kCantWrite, noted with the system's reason and the models saved and not
  // saved (none are, unless putting them in place failed partway: the next save finishes it).
  int SaveModel(Model* model);
  // Saves several models (each with the models below it, as SaveModel does) in one save, each
  // model after the models below it. `named`, one of them, is the model the designer named in a
  // Save of their own: a file of it that another program wrote, which an earlier save refused
  // and said so, is written over, as that refusal told.
  int SaveModels(const std::vector<Model*>& tops, const Model* named = nullptr);
  // The project a model belongs to: the models in session that no assembly holds (the top
  // assemblies, the drawings ...) whose trees (what they hold and show) share a model with the
  // model's tree, and those sharing with theirs in turn, in session order. A mold's top assembly
  // and its mold-base assembly share the plates: either brings the other.
  std::vector<Model*> ProjectOf(Model* model) const;

  // The saves into the working folder made between BeginSaves and EndSaves are one save, as a
  // command's are: each writes its files at once, and EndSaves puts them all in place together,
  // in one journal, so that a command that saves several times leaves the project as it was
  // before it or as it is after it, a kill, a full disk or a file-size limit anywhere. The
  // models of the saved models' projects that changed meanwhile and are not saved go with them
  // (written as the saves end): the project on disk is whole as the command leaves it, not its
  // saved models' new state beside the old state of what it changed with them. One of them
  // that fails (a file that cannot be written, or another program's) fails them all: it says
  // why, the later ones fail at once, and EndSaves puts nothing of them in place. A model
  // retrieved from the working folder meanwhile is read as the saves wrote it. Calls nest.
  void BeginSaves();
  // kOk, or kCantWrite when the saves failed or could not be put in place: noted as a save that
  // fails, with every model they would have saved named not saved, each counting as changed
  // again.
  int EndSaves();
  // The saves (and backups) that failed in this session, each noted when it failed.
  int failed_saves() const { return failed_saves_; }
  // Templates are parsed once a process while their files stay the same (ReadModelFile);
  // this forgets them, as a host started anew has not read them yet.
  static void ForgetReadModels();

  // Writes the model's file (and those below an assembly) into a folder without
  // changing what the session holds, in the same way and with the same note. A backup
  // writes every model, changed or not.
  int BackupModel(Model* model, const std::string& folder);

  // The models changed since they were last saved or retrieved, and those made in session and
  // never saved, in session order: what a CAD host names before it closes. The same record as
  // SaveModel's of what each model's file got.
  std::vector<Model*> ChangedModels() const;
  // Saves every changed model (with the models below each, as SaveModel does) into the working
  // folder in one save, each model after the models below it. *written, when given, gets the
  // models whose files were written, in that order. kOk when there is nothing to save.
  int SaveChangedModels(std::vector<Model*>* written = nullptr);
  // The fingerprint the model's file got when this host last wrote or read it (FingerprintModel),
  // while the model stays as it was then (its revision, the names it lists); false, with nothing
  // worked out, when it did not.
  bool KeptFingerprint(const Model& model, ModelFingerprint* fingerprint) const;

 private:
  MessageArea messages_;
  MenuBar menu_bar_;
  std::mutex kept_lock_;  // kept_answers_ itself: a store is found from any thread
  std::vector<std::shared_ptr<void>> kept_answers_;  // by the place each type's store has
  // The stores of kept_answers_ made, for Kept to find without the lock (null: none made since
  // the session forgot its kept answers); set and cleared under kept_lock_ with kept_answers_.
  static constexpr size_t kKeptFound = 64;
  std::array<std::atomic<void*>, kKeptFound> kept_found_{};
  static size_t NewKeptPlace();
  win32::FolderHold hold_;
  std::string refused_;
  int failed_saves_ = 0;
  std::vector<std::function<void()>> reset_hooks_;
  std::string text_path_;
  std::string working_dir_;
  std::set<std::string> noted_files_;  // installation files noted missing or empty this session
  std::string retrieve_error_;
  std::vector<std::unique_ptr<Model>> models_;
  ModelSet live_;  // the models of models_, for Holds
  // The models of models_ by name (upper case, as they are kept), each name's in the order
  // they came into session (the order FindModel scanned them in), with the number of their
  // coming: a look-up costs the same beside ten models as beside thousands. Kept by Keep,
  // RenameModel, EraseModel and Reset, the only writers of a name in session.
  std::unordered_map<std::string, std::vector<std::pair<unsigned long long, Model*>>> by_name_;
  unsigned long long kept_ = 0;  // models that came into session, for by_name_'s order
  std::unordered_map<unsigned long long, Model*> by_identity_;  // the models of models_
  void Keep(std::unique_ptr<Model> model);
  // Takes a model off its name's entry of by_name_; returns its number of coming.
  unsigned long long Unname(Model* model);
  // Loads a model file and what it brings; `within` holds the models being loaded above it,
  // outermost first, so that a file that holds itself through its components (a cycle) or
  // assemblies nested deeper than kMaxAssemblyDepth is refused with the path that shows it,
  // models read before by a shorter way counted with all they hold (`levels`, by LevelsOf).
  int LoadWithComponents(const std::string& file_path, const std::string& folder,
                         std::vector<std::unique_ptr<Model>>* loaded, std::vector<const Model*>* within,
                         std::unordered_map<const Model*, int>* levels);
  // What identifies a file's version on disk: any write, rename onto it or touch gives
  // another.
  struct FileStamp {
    long long device = 0, inode = 0, size = 0, modified_ns = 0, changed_ns = 0;
    bool operator==(const FileStamp& other) const;
  };
  // The file a model in session was last written to (or read from): the path it was
  // written under ("" when the file read was not the model's own: an older version's), the
  // file the system put there, that file's stamp, and what the model was then.
  struct WrittenFile {
    std::string path;
    std::string os_path;
    FileStamp stamp;
    ModelFingerprint fingerprint;
    // The model's revision and the names of the models it lists when `fingerprint` was
    // taken: while both stay, the model's file would get the same text (FingerprintOf).
    unsigned long long revision = 0;
    std::uint64_t listed = 0;
    // Written by the saves going on (BeginSaves), not yet in place: its stamp comes once it is.
    bool pending = false;
  };
  std::unordered_map<const Model*, WrittenFile> written_;
  // What this host last saw of each model file it read or put in place (by its absolute,
  // normal operating-system path, whatever spelling reached it): a file that no longer has that
  // stamp was written by another program since.
  std::unordered_map<std::string, FileStamp> seen_;
  // The files (by their places, as seen_'s) that another program wrote and a save of this
  // session kept: every later save of their models fails, until the designer saves the model by
  // itself or it is read from its file again.
  std::unordered_set<std::string> refused_files_;
  // Records what a save put in place in a folder (Commit's result and the files it renamed) as
  // seen, and forgets what it kept (refused from then on) or left to finish.
  void SawSave(const win32::FileSet& files, const std::string& folder, bool committed, size_t renamed);
  // The files of `models` in a folder that another program wrote since this host last read or
  // wrote them (a file gone is none: its model is written anew), and those refused before but
  // the file of `named`, which is taken back: each refused from then on.
  std::vector<std::string> WrittenByOthers(const std::vector<Model*>& models, const std::string& folder,
                                           const Model* named);
  // What a save says of the files of `models` that it keeps as another program wrote them: how
  // the designer takes this session's version instead.
  static std::string TakeOwnWords(const std::vector<std::string>& kept, const std::vector<Model*>& models);
  // Whether the working folder the session holds was moved away (another put in its place): if
  // so, what it read and wrote there is forgotten, the folder there now is held anew (or
  // refused, when another host holds it) for the next save, and the reason is returned.
  std::string WorkingFolderReplaced();
  // The saves going on between BeginSaves and EndSaves: their files, the models each save
  // named and those written, and what the session knew of each model's file before.
  struct PendingSaves {
    int depth = 0;
    std::unique_ptr<win32::FileSet> files;
    std::vector<Model*> tops;
    std::vector<Model*> written;
    std::unordered_map<const Model*, std::unique_ptr<WrittenFile>> before;  // null: none known
    // What each save says once its files are in place ("saved T1.ASM"): nothing is said saved
    // before then.
    std::vector<std::string> said;
    // Model::LastRevision when they began: a model of their projects revised after it was
    // changed while they went on.
    unsigned long long since = 0;
    // Why one of them failed ("" while none did): nothing of them is put in place then. The
    // models the saves that failed were asked for, and those they did not save.
    std::string failed;
    std::vector<Model*> failed_tops;
    std::vector<Model*> not_saved;
  };
  PendingSaves pending_;
  // The file of a model in a folder: the one the saves going on write (its text then by
  // PendingText), else FindModelFile's.
  std::string ModelFileIn(const std::string& folder, const std::string& file_name) const;
  bool PendingText(const std::string& folder, const std::string& file_name, std::string* text) const;
  // Journals what a save says once its files are in place: at once, or when the saves going on
  // are (EndSaves).
  void Said(const std::string& text);
  // What a save that found files another program wrote (since the save began, or since this
  // host read or wrote them) says of them.
  static std::string KeptWords(const std::vector<std::string>& kept, const char* since = "the save began");
  // Names models "A.ASM", "A.ASM and B.ASM", "A.ASM, B.ASM, C.ASM and 4 more".
  static std::string Listed(const std::vector<Model*>& models);
  // What saves of these models are named by: the project's assemblies among them; where they
  // hold none (the drawing formats a new project's build backs up before its models have the
  // project's names), the models and the project whose part prefix the session's assemblies
  // carry ("BOM.FRM of the project DEMO").
  std::string SavesLabel(const std::vector<Model*>& saved) const;
  static bool StampOf(const std::string& os_path, FileStamp* stamp);
  // The model's fingerprint: the one its file got while the model has stayed as it was then
  // (its revision, and the names of its components and shown models, which its file lists),
  // else worked out again. A save of an assembly asks it of every model below, again at
  // every save of the build.
  ModelFingerprint FingerprintOf(const Model& model) const;
  // The fingerprint of a model just retrieved from the file `read` names: a template's models,
  // the same at every retrieval, are fingerprinted once a process while their files stay.
  ModelFingerprint ReadFingerprint(const Model& model, const WrittenFile& read);
  // Records in `file` the fingerprint taken of the model as it is now.
  static void Fingerprinted(const Model& model, const ModelFingerprint& fingerprint, WrittenFile* file);
  // Whether the model's file in the folder is the one last written with the model as it is.
  bool Unchanged(const Model& model, const std::string& path, const ModelFingerprint& fingerprint) const;
  // Writes the models below each of `tops` and the tops, each after the models below it, in
  // one win32::FileSet labelled with the first top's name; only those changed since their
  // files in the folder were written or read when `changed_only` (their files then recorded).
  int WriteModels(const std::vector<Model*>& tops, const std::string& folder, bool changed_only,
                  std::vector<Model*>* written = nullptr, const Model* named = nullptr);
  // The model a file (an operating-system path, of the stamp given) holds. A file outside the
  // working folder (a template) is parsed once while it stays the same (ReadModels), and a
  // retrieval copies the model read.
  bool ReadModelFile(const std::string& os_path, const FileStamp& stamp, const std::string& folder,
                     std::unique_ptr<Model>* model, std::string* error,
                     std::vector<std::string>* dropped);
  class ReadModels;
  static ReadModels& TheReadModels();
  std::vector<std::unique_ptr<Window>> windows_;
  Window* current_window_ = nullptr;
  int next_window_id_ = 1;
};

// The one session of this process.
Session& TheSession();

}  // namespace host
