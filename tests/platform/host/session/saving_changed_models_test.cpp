// A save writes the models that changed since the session last wrote them (or read them)
// there, and leaves every other file as it was: whatever the change (anything the file keeps,
// the name of a model it lists included), through a regeneration too; a file gone is written
// again, one another program changed is kept and named. A backup writes all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/regeneration/datum_point.h"
#include "host/files/model_file.h"
#include "host/regeneration/regeneration.h"
#include "host/model/status.h"
#include "support/session_fixture.h"
#include "win32/file_system.h"

namespace saving_changed_models_test {

namespace {

// A plate with a datum, a body, a driven width, a layer and an outline; a pin; a sub-assembly
// holding the plate; the top holding the sub-assembly and the pin, whose relation sets the
// plate's width from the top's own dimension; a drawing of the top.
const char* kPlate = R"({"format": "tarnis-model 1", "name": "plate", "type": "part",
  "parameters": [{"name": "MATERIAL", "type": "string", "value": "P20"}],
  "features": [
    {"id": 1, "type": "datum_plane", "name": "TOP", "items": [{"id": 2, "type": "surface", "name": "TOP",
      "origin": [0, 0, 0], "direction": [0, 0, 1], "on": "+z"}]},
    {"id": 3, "type": "protrusion", "name": "BODY"}],
  "dimensions": [{"id": 20, "symbol": "d0", "value": 100, "feature": 3, "drives": "x"}],
  "layers": [{"id": 30, "name": "DATUMS", "items": [1]}],
  "box": {"min": [-50, -40, -20], "max": [50, 40, 0]}})";
const char* kPin = R"({"format": "tarnis-model 1", "name": "pin", "type": "part",
  "parameters": [{"name": "LENGTH", "type": "real", "value": 40}]})";
const char* kSub = R"({"format": "tarnis-model 1", "name": "sub", "type": "assembly",
  "features": [{"id": 20, "type": "component", "component": {"model": "plate.prt"}}]})";
const char* kTop = R"({"format": "tarnis-model 1", "name": "top", "type": "assembly",
  "features": [
    {"id": 1, "type": "datum_plane", "name": "RECORD", "items": [{"id": 2, "type": "surface", "name": "RECORD",
      "origin": [0, 0, 0], "direction": [0, 0, 1]}]},
    {"id": 10, "type": "component", "component": {"model": "sub.asm"}},
    {"id": 11, "type": "component", "component": {"model": "pin.prt"}}],
  "dimensions": [{"id": 5, "symbol": "d0", "value": 50, "feature": 1}],
  "relations": ["d0:10:20 = d0 * 2"]})";
const char* kDrawing = R"({"format": "tarnis-model 1", "name": "topd", "type": "drawing",
  "models": ["top.asm"], "sheet": {"size": "A3", "width": 420, "height": 297}})";

class SavingChangedModels : public testing_support::SessionTest {
 public:
  void SetUp() override {
    SessionTest::SetUp();
    for (const auto& [file, text] : std::map<std::string, std::string>{
             {"plate.prt", kPlate}, {"pin.prt", kPin}, {"sub.asm", kSub}, {"top.asm", kTop}, {"topd.drw", kDrawing}})
      WriteModel("tpl/" + file, text);
  }

  // A fresh session with the drawing (and everything it shows) retrieved from the templates'
  // folder and saved into the working folder once.
  host::Model* SavedProject() {
    session().Reset();
    session().set_working_dir(work().path());
    host::Model* drawing = nullptr;
    EXPECT_EQ(session().RetrieveModel("tpl\\topd.drw", host::ModelType::Drawing, &drawing), host::kOk);
    EXPECT_EQ(session().SaveModel(drawing), host::kOk);
    return drawing;
  }
  host::Model* Find(const char* name, host::ModelType type) { return session().FindModel(name, type); }
  host::Model* Plate() { return Find("plate", host::ModelType::Part); }
  host::Model* Pin() { return Find("pin", host::ModelType::Part); }
  host::Model* Sub() { return Find("sub", host::ModelType::Assembly); }
  host::Model* Top() { return Find("top", host::ModelType::Assembly); }

  // What tells one version of a file from another: a write puts a new file in its place.
  static std::string Stamp(const std::string& path) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) return "missing";
    return std::to_string(info.st_ino) + ":" + std::to_string(info.st_size) + ":" +
           std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec) + ":" +
           std::to_string(info.st_ctim.tv_sec) + "." + std::to_string(info.st_ctim.tv_nsec);
  }
  std::map<std::string, std::string> Stamps(const std::string& folder) const {
    std::map<std::string, std::string> stamps;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.is_regular_file() && entry.path().filename() != win32::kFolderLockName)
        stamps[entry.path().filename().string()] = Stamp(entry.path().string());
    return stamps;
  }
  // The model files of the working folder that an action wrote (new or rewritten).
  std::vector<std::string> Written(const std::function<void()>& action) {
    const auto before = Stamps(work().path());
    action();
    std::vector<std::string> written;
    for (const auto& [name, stamp] : Stamps(work().path())) {
      auto was = before.find(name);
      if (was == before.end() || was->second != stamp) written.push_back(name);
    }
    return written;
  }
  std::vector<std::string> WrittenBySave(host::Model* model) {
    return Written([&] { EXPECT_EQ(session().SaveModel(model), host::kOk); });
  }
};

using Files = std::vector<std::string>;

TEST_F(SavingChangedModels, EveryKindOfChangeWritesTheModelsItChangedAndNoOther) {
  struct Case {
    const char* change;
    std::function<void(SavingChangedModels&)> make;
    Files written;
    // The writer revises the models it writes, as the host's writers do; a rename revises the
    // model renamed, not the models that list it.
    bool renames = false;
  };
  using T = SavingChangedModels;
  const Case cases[] = {
      {"nothing", [](T&) {}, {}},
      {"a dimension's value", [](T& t) { testing_support::SetDimensionValue(t.Plate(), "d0", 90); }, {"plate.prt"}},
      {"a dimension flipped",
       [](T& t) {
         const host::Dimension* d = t.Plate()->FindDimensionBySymbol("d0");
         t.Plate()->SetDimensionValue(*d, d->value, true);
       },
       {"plate.prt"}},
      {"what a dimension drives",
       [](T& t) {
         t.Plate()->EditDimensions([](std::vector<host::Dimension>& dimensions) {
           for (host::Dimension& d : dimensions)
             if (d.symbol == "d0") d.drive.size_axes = {true, true, false};
         });
       },
       {"plate.prt"}},
      {"a model parameter", [](T& t) { testing_support::SetParameterReal(t.Pin(), "LENGTH", 45); }, {"pin.prt"}},
      {"a parameter added to a feature",
       [](T& t) {
         t.Top()->EditFeature(1, [](host::Feature& f) {
           f.parameters.push_back({"NOTE", {host::ParamType::String, 0, 0, false, "x"}});
         });
       },
       {"top.asm"}},
      {"a feature added", [](T& t) { t.Plate()->AddFeature(host::feature_type::kHole, "HOLE"); }, {"plate.prt"}},
      {"a feature removed", [](T& t) { t.Plate()->RemoveFeature(1); }, {"plate.prt"}},
      {"a feature suppressed",
       [](T& t) { t.Plate()->SetFeatureStatus(3, host::FeatureStatus::Suppressed); }, {"plate.prt"}},
      {"a feature renamed", [](T& t) { t.Plate()->EditFeature(3, [](host::Feature& f) { f.name = "BLOCK"; }); },
       {"plate.prt"}},
      {"a feature's solid",
       [](T& t) {
         t.Plate()->EditFeature(3, [](host::Feature& f) {
           f.solid = R"({"kind": "block", "min": [-50, -40, -20], "max": [50, 40, 0]})";
         });
       },
       {"plate.prt"}},
      {"a datum moved",
       [](T& t) { t.Plate()->EditFeature(1, [](host::Feature& f) { f.items[0].origin[2] = -1; }); },
       {"plate.prt"}},
      {"a relation", [](T& t) { t.Pin()->AddRelation("LENGTH = 50"); }, {"pin.prt"}},
      {"the outline",
       [](T& t) {
         host::Box outline = t.Plate()->box();
         outline.max[2] = 5;
         t.Plate()->SetBox(outline);
       },
       {"plate.prt"}},
      {"the mass", [](T& t) { t.Pin()->SetMass({7.85, false, 0.0}); }, {"pin.prt"}},
      {"a layer's items", [](T& t) { t.Plate()->AddLayerItem(t.Plate()->layers()[0].id, 3); }, {"plate.prt"}},
      {"a layer's display saved",
       [](T& t) {
         t.Plate()->SetLayerDisplay(t.Plate()->layers()[0].id, host::LayerDisplay::Blank);
         t.Plate()->SaveLayerDisplays();
       },
       {"plate.prt"}},
      // Shown in the session only until the layers are saved: not the file's.
      {"a layer's display, not saved", [](T& t) { t.Plate()->SetLayerDisplay(t.Plate()->layers()[0].id, host::LayerDisplay::Blank); }, {}},
      {"a feature group placed",
       [](T& t) {
         host::UdfGroup group;
         group.id = 40;
         group.name = "HOLES";
         group.feature_ids = {3};
         t.Plate()->AddGroup(group);
       },
       {"plate.prt"}},
      {"a component moved",
       [](T& t) { t.Sub()->EditFeature(20, [](host::Feature& f) { f.component->placement.origin[2] = 10; }); },
       {"sub.asm"}},
      {"a component's constraint",
       [](T& t) {
         host::Constraint mate;
         mate.type = "mate";
         mate.asm_ref = "A";
         mate.comp_ref = "B";
         t.Sub()->EditFeature(20, [&mate](host::Feature& f) { f.component->constraints.push_back(mate); });
       },
       {"sub.asm"}},
      {"a component replaced",
       [](T& t) {
         t.Sub()->EditFeature(20, [&t](host::Feature& f) {
           f.component->model = t.Pin();
           f.component->model_name = "pin.prt";
         });
       },
       {"sub.asm"}},
      {"a component removed", [](T& t) { t.Top()->RemoveFeature(11); }, {"top.asm"}},
      {"a component added",
       [](T& t) {
         t.Top()->AddFeature(host::feature_type::kComponent, "", [&t](host::Feature* f) {
           f->component = std::make_unique<host::Component>();
           f->component->model = t.Pin();
           f->component->model_name = "pin.prt";
         });
       },
       {"top.asm"}},
      // The file of the renamed model, and those of the models that list it.
      {"a part renamed", [](T& t) { ASSERT_TRUE(host::TheSession().RenameModel(t.Pin(), "pin2")); }, {"pin2.prt", "top.asm"}, true},
      {"the top renamed", [](T& t) { ASSERT_TRUE(host::TheSession().RenameModel(t.Top(), "top2")); },
       {"top2.asm", "topd.drw"}, true},
      {"a drawing's view",
       [](T& t) {
         host::DrawingView view;
         view.projection = "front";
         view.width = view.height = 100;
         host::Model* drawing = t.Find("topd", host::ModelType::Drawing);
         host::DrawingSheet sheet = drawing->sheet();
         sheet.views.push_back(view);
         drawing->SetSheet(std::move(sheet));
       },
       {"topd.drw"}},
      {"a drawing's title block",
       [](T& t) {
         host::Model* drawing = t.Find("topd", host::ModelType::Drawing);
         host::DrawingSheet sheet = drawing->sheet();
         sheet.title_block.push_back({"名称", "NAME"});
         drawing->SetSheet(std::move(sheet));
       },
       {"topd.drw"}},
      // What the session keeps beside the file changes no file.
      {"the session's own marks",
       [](T& t) {
         t.Plate()->MarkUnsaved();  // marked changed, its file's content as it was
         for (int i = 0; i < 3; ++i) t.Plate()->CountRegeneration();
         t.Plate()->MarkRelationTarget(*t.Plate()->FindDimensionBySymbol("d0"));
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    host::Model* drawing = SavedProject();
    ASSERT_NE(drawing, nullptr);
    c.make(*this);
    for (const std::string& file : c.written)
      if (!c.renames) session().FindModelByName(file.substr(0, file.find('.')))->MarkUnsaved();
    EXPECT_EQ(WrittenBySave(drawing), c.written);
    // What was written is the model as it is now.
    for (const std::string& file : c.written) {
      host::Model* m = session().FindModelByName(file.substr(0, file.find('.')));
      ASSERT_NE(m, nullptr);
      EXPECT_EQ(work().ReadFile(file), host::SerializeModel(*m));
    }
    // And a second save has nothing left to write.
    EXPECT_EQ(WrittenBySave(drawing), Files{});
  }
}

// A save knows a model unchanged by its revision while the names of the models it lists stay:
// a model revised without a change its file keeps is not written, and the debug builds name a
// writer that changed a model without revising it (a save would miss the change).
TEST_F(SavingChangedModels, AModelIsKnownUnchangedByItsRevision) {
  host::Model* drawing = SavedProject();
  ASSERT_NE(drawing, nullptr);
  // Revised twice by the host's own writes, its status worked out and back, and marked changed.
  const host::Feature* first = Plate()->features().front();
  const host::FeatureStatus status = first->status;
  Plate()->SetBuiltStatus(first->id, host::FeatureStatus::Failed);
  Plate()->SetBuiltStatus(first->id, status);
  Top()->MarkUnsaved();
  EXPECT_EQ(WrittenBySave(drawing), Files{});
  EXPECT_EQ(WrittenBySave(drawing), Files{});
  // A component's model renamed and named back: the assembly's file lists it as it was.
  ASSERT_TRUE(session().RenameModel(Plate(), "plate2"));
  ASSERT_TRUE(session().RenameModel(Find("plate2", host::ModelType::Part), "plate"));
  EXPECT_EQ(WrittenBySave(drawing), Files{});
#ifndef NDEBUG
  // A write past the model's writers, which all take a revision.
  const_cast<host::Feature*>(Plate()->FindFeature(3))->name = "BLOCK";
  EXPECT_DEATH(session().SaveModel(drawing), "PLATE.PRT was written without a new revision");
#endif
}

// Templates read once a process are retrieved as copies, each known unchanged as its file
// has it (its fingerprint taken once for them all): a fresh session names no changed model
// until one changes, and its save writes them all into its own working folder.
TEST_F(SavingChangedModels, TemplatesRetrievedAgainAreAsTheirFilesHaveThem) {
  // Settled files, as an installation's are: the process keeps what it read of them.
  for (const char* file : {"plate.prt", "pin.prt", "sub.asm", "top.asm", "topd.drw"}) {
    const std::string path = work().Path(std::string("tpl/") + file);
    const utimbuf hour_ago{time(nullptr) - 3600, time(nullptr) - 3600};
    ASSERT_EQ(::utime(path.c_str(), &hour_ago), 0);
  }
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    session().Reset();
    session().set_working_dir(work().path());
    host::Model* drawing = nullptr;
    ASSERT_EQ(session().RetrieveModel("tpl\\topd.drw", host::ModelType::Drawing, &drawing), host::kOk);
    EXPECT_TRUE(session().ChangedModels().empty());
    testing_support::SetParameterReal(Pin(), "LENGTH", 41 + round);
    ASSERT_EQ(session().ChangedModels(), std::vector<host::Model*>{Pin()});
    EXPECT_EQ(WrittenBySave(drawing).size(), 5u);
  }
}

// A regeneration whose relations change a model below writes that model too; one that
// changes nothing writes nothing.
TEST_F(SavingChangedModels, ARegenerationThatChangesValuesWritesWhatItChanged) {
  host::Model* drawing = SavedProject();
  ASSERT_NE(drawing, nullptr);
  ASSERT_EQ(host::RegenerateSolid(Top()), host::kOk);
  EXPECT_EQ(WrittenBySave(drawing), Files{});
  testing_support::SetDimensionValue(Top(), "d0", 60);
  ASSERT_EQ(host::RegenerateSolid(Top()), host::kOk);
  EXPECT_EQ(Plate()->FindDimensionBySymbol("d0")->value, 120);
  EXPECT_EQ(WrittenBySave(drawing), (Files{"plate.prt", "top.asm"}));
  EXPECT_NE(work().ReadFile("plate.prt").find("120"), std::string::npos);
}

// A model's file another program changed since this session wrote it (rewrote it in place,
// touched it, put another file in its place) is kept: the save fails before it writes a file,
// naming it, and so does every later save that would write it, until the designer saves the
// model by itself, which writes over it. A file removed is written again; a model saved into
// another working folder is written there.
TEST_F(SavingChangedModels, AFileAnotherProgramChangedIsKeptAndOneRemovedIsWrittenAgain) {
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> happen;
    bool kept;
  };
  const Case cases[] = {
      {"removed", [](const std::string& path) { std::filesystem::remove(path); }, false},
      {"rewritten in place",
       [](const std::string& path) {
         std::ifstream in(path);
         const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
         std::FILE* f = std::fopen(path.c_str(), "w");
         ASSERT_NE(f, nullptr);
         std::fputs(text.c_str(), f);
         std::fclose(f);
       },
       true},
      {"touched", [](const std::string& path) { ASSERT_EQ(::utime(path.c_str(), nullptr), 0); }, true},
      {"replaced by a copy",
       [](const std::string& path) {
         std::filesystem::copy_file(path, path + ".copy");
         std::filesystem::rename(path + ".copy", path);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::Model* drawing = SavedProject();
    ASSERT_NE(drawing, nullptr);
    testing_support::SetParameterReal(Pin(), "LENGTH", 30);
    c.happen(work().Path("pin.prt"));
    if (c.kept) {
      const std::string theirs = work().ReadFile("pin.prt");
      const int failed = session().failed_saves();
      EXPECT_EQ(Written([&] { EXPECT_EQ(session().SaveModel(drawing), host::kCantWrite); }), Files{});
      EXPECT_EQ(session().failed_saves(), failed + 1);
      EXPECT_NE(session().messages().Last().find("cannot save TOPD.DRW: another program wrote pin.prt since this "
                                                 "host read or wrote it: kept as it is (and at every later save, the "
                                                 "save on exit too, until PIN.PRT is saved by itself: that writes this "
                                                 "session's version over it)"),
                std::string::npos)
          << session().messages().Last();
      EXPECT_EQ(work().ReadFile("pin.prt"), theirs);
      // Kept at the later saves too: the drawing's, the pin's of a command; the designer's save
      // of the pin itself writes this session's version over it.
      EXPECT_EQ(Written([&] { EXPECT_EQ(session().SaveModel(drawing), host::kCantWrite); }), Files{});
      EXPECT_EQ(Written([&] { EXPECT_EQ(session().SaveModel(Pin()), host::kCantWrite); }), Files{});
      EXPECT_EQ(work().ReadFile("pin.prt"), theirs);
      EXPECT_EQ(Written([&] { EXPECT_EQ(session().SaveModels({Pin()}, Pin()), host::kOk); }), Files{"pin.prt"});
    } else {
      EXPECT_EQ(WrittenBySave(drawing), Files{"pin.prt"});
    }
    EXPECT_EQ(work().ReadFile("pin.prt"), host::SerializeModel(*Pin()));
    EXPECT_EQ(WrittenBySave(drawing), Files{});
  }

  host::Model* drawing = SavedProject();
  std::filesystem::create_directory(work().Path("other"));
  session().set_working_dir(work().Path("other"));
  ASSERT_EQ(session().SaveModel(drawing), host::kOk);
  EXPECT_EQ(Stamps(work().Path("other")).size(), 5u);
}

// Models read from the working folder are as their files have them: saved unchanged, nothing
// is written; read from elsewhere, or under an older version's name, they are.
TEST_F(SavingChangedModels, ModelsReadFromTheWorkingFolderAreWrittenOnlyOnceChanged) {
  SavedProject();
  session().Reset();
  session().set_working_dir(work().path());
  host::Model* drawing = session().OpenModel("topd.drw", host::ModelType::Drawing);
  ASSERT_NE(drawing, nullptr);
  EXPECT_EQ(WrittenBySave(drawing), Files{});
  testing_support::SetParameterReal(Pin(), "LENGTH", 30);
  EXPECT_EQ(WrittenBySave(drawing), Files{"pin.prt"});

  // A version of a model's file is read as the model: the save writes the model's own file.
  session().Reset();
  session().set_working_dir(work().path());
  std::filesystem::rename(work().Path("pin.prt"), work().Path("pin.prt.3"));
  host::Model* pin = nullptr;
  ASSERT_EQ(session().RetrieveModel("pin", host::ModelType::Part, &pin), host::kOk);
  EXPECT_EQ(WrittenBySave(pin), Files{"pin.prt"});
}

// A backup writes every model, changed or not, and leaves what the session knows of its own
// files as it was; a save that failed writes nothing, and everything it had to write next time.
TEST_F(SavingChangedModels, ABackupWritesEverythingAndAFailedSaveIsFinishedNextTime) {
  host::Model* drawing = SavedProject();
  ASSERT_NE(drawing, nullptr);
  testing_support::TempDir backup;
  ASSERT_EQ(session().BackupModel(drawing, backup.path()), host::kOk);
  EXPECT_EQ(Stamps(backup.path()).size(), 5u);
  const auto before = Stamps(backup.path());
  ASSERT_EQ(session().BackupModel(drawing, backup.path()), host::kOk);
  for (const auto& [name, stamp] : Stamps(backup.path())) EXPECT_NE(before.at(name), stamp) << name;
  EXPECT_EQ(WrittenBySave(drawing), Files{});
  // A backup into the working folder puts new files there: the next save writes them again.
  EXPECT_EQ(Written([&] { ASSERT_EQ(session().BackupModel(drawing, work().path()), host::kOk); }).size(), 5u);
  EXPECT_EQ(WrittenBySave(drawing).size(), 5u);

  testing_support::SetDimensionValue(Plate(), "d0", 80);
  testing_support::SetParameterReal(Pin(), "LENGTH", 30);
  std::filesystem::remove(work().Path("pin.prt"));
  ASSERT_TRUE(std::filesystem::create_directory(work().Path("pin.prt")));
  EXPECT_EQ(Written([&] { EXPECT_EQ(session().SaveModel(drawing), host::kCantWrite); }), Files{});
  std::filesystem::remove(work().Path("pin.prt"));
  EXPECT_EQ(WrittenBySave(drawing), (Files{"pin.prt", "plate.prt"}));
}

// A model whose ids reach the int's largest, what the toolkit's id holds: its last ids are
// given, then a step that would add a feature is refused naming the model, and the model still
// saves and reads back. An id freed by a deletion is not given again.
TEST_F(SavingChangedModels, AModelAtTheLastIdRefusesNewFeaturesAndStillSaves) {
  WriteModel("tpl/last.prt", R"({"format": "tarnis-model 1", "name": "last", "type": "part",
    "features": [{"id": 2147483645, "type": "protrusion", "name": "BODY"}],
    "box": {"min": [0, 0, 0], "max": [10, 10, 10]}})");
  session().Reset();
  session().set_working_dir(work().path());
  host::Model* part = nullptr;
  ASSERT_EQ(session().RetrieveModel("tpl\\last.prt", host::ModelType::Part, &part), host::kOk)
      << session().retrieve_error();
  const host::Feature* made = nullptr;
  ASSERT_EQ(host::CreateDatumPoint(part, {"P1", {1, 2, 3}, ""}, &made), host::kOk);
  EXPECT_EQ(made->id, 2147483646);
  EXPECT_EQ(made->items[0].id, 2147483647);
  std::string why;
  EXPECT_EQ(host::CreateDatumPoint(part, {"P2", {1, 2, 3}, ""}, nullptr, &why), host::kGeneralError);
  EXPECT_NE(why.find("LAST.PRT has no id left: its ids run up to 2147483647"), std::string::npos) << why;
  EXPECT_EQ(part->features().size(), 2u);
  EXPECT_EQ(session().SaveModel(part), host::kOk);
  std::unique_ptr<host::Model> read;
  ASSERT_TRUE(host::LoadModelFile(work().path() + "/last.prt", &read, &why)) << why;
  EXPECT_NE(read->FindItemByName("P1", host::ItemType::Point), nullptr);
  // The ids a deletion frees stay given.
  ASSERT_TRUE(part->RemoveFeature(2147483646));
  EXPECT_EQ(host::CreateDatumPoint(part, {"P3", {1, 2, 3}, ""}, nullptr, &why), host::kGeneralError);
  EXPECT_EQ(session().SaveModel(part), host::kOk);
}

}  // namespace

}  // namespace saving_changed_models_test
