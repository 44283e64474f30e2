#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "host/model/assembly.h"
#include "host/model/status.h"
#include "support/session_fixture.h"
#include "win32/file_system.h"

namespace session_test {

namespace {

std::string Part(const std::string& name, const std::string& extra = "") {
  return R"({"format": "tarnis-model 1", "type": "part", "name": ")" + name + "\"" + extra + "}";
}

std::string Assembly(const std::string& name, const std::vector<std::string>& components) {
  std::string features;
  int id = 10;
  for (const auto& c : components) {
    if (!features.empty()) features += ",";
    features += R"({"id": )" + std::to_string(id++) + R"(, "type": "component", "component": {"model": ")" + c + "\"}}";
  }
  return R"({"format": "tarnis-model 1", "type": "assembly", "name": ")" + name + R"(", "features": [)" + features +
         "]}";
}

class SessionRetrieval : public testing_support::SessionTest {};

TEST_F(SessionRetrieval, FindsModelsByTheRulesOfTheHost) {
  WriteModel("plate.prt", Part("plate"));
  WriteModel("lib/pin.prt", Part("pin"));
  WriteModel("lib/Mixed/bush.prt", Part("bush"));
  host::Model* m = nullptr;
  // A bare name comes from the working folder; names are reported in upper case.
  ASSERT_EQ(session().RetrieveModel("plate", host::ModelType::Part, &m), host::kOk);
  EXPECT_EQ(m->DisplayName(), "PLATE.PRT");
  // A folder relative to the working folder, with the extension given.
  ASSERT_EQ(session().RetrieveModel("lib\\pin.prt", host::ModelType::Part, &m), host::kOk);
  // Folders resolve without regard to letter case, as on Windows.
  ASSERT_EQ(session().RetrieveModel(work().path() + "\\lib\\mixed\\BUSH.prt", host::ModelType::Part, &m), host::kOk);
  EXPECT_EQ(m->name(), "BUSH");

  struct Refusal {
    const char* reference;
    host::ModelType type;
    int status;
  };
  const Refusal refusals[] = {
      {"missing", host::ModelType::Part, host::kNotFound},
      {"plate.asm", host::ModelType::Part, host::kNotFound},  // no part named "plate.asm"
      {"plate.asm", host::ModelType::Assembly, host::kNotFound},
      {"bad name", host::ModelType::Part, host::kBadInputs},
      {"plate.xyz", host::ModelType::Part, host::kBadInputs},
      {"a_name_that_is_much_longer_than_31", host::ModelType::Part, host::kBadInputs},
  };
  for (const auto& r : refusals)
    EXPECT_EQ(session().RetrieveModel(r.reference, r.type, &m), r.status) << r.reference;
}

TEST_F(SessionRetrieval, AModelInSessionIsReturnedAsItIs) {
  WriteModel("plate.prt", Part("plate"));
  WriteModel("other/plate.prt", Part("plate", R"(, "parameters": [{"name": "X", "type": "integer", "value": 1}])"));
  host::Model *first = nullptr, *second = nullptr;
  ASSERT_EQ(session().RetrieveModel("plate.prt", host::ModelType::Part, &first), host::kOk);
  first->AddParameter({"CHANGED", {}});
  // Another folder does not matter while the name is in session.
  ASSERT_EQ(session().RetrieveModel("other\\plate.prt", host::ModelType::Part, &second), host::kOk);
  EXPECT_EQ(first, second);
  EXPECT_NE(second->FindParameter("CHANGED"), nullptr);
}

TEST_F(SessionRetrieval, AnAssemblyBringsItsComponentsOrNothing) {
  WriteModel("tpl/top.asm", Assembly("top", {"sub.asm", "pin.prt", "pin.prt"}));
  WriteModel("tpl/sub.asm", Assembly("sub", {"plate.prt"}));
  WriteModel("tpl/pin.prt", Part("pin"));
  WriteModel("plate.prt", Part("plate"));  // found in the working folder
  host::Model* top = nullptr;
  ASSERT_EQ(session().RetrieveModel("tpl\\top.asm", host::ModelType::Assembly, &top), host::kOk);
  EXPECT_EQ(session().Models().size(), 4u);
  host::Model* pin = session().FindModel("PIN", host::ModelType::Part);
  EXPECT_EQ(top->FindFeature(11)->component->model, pin);
  EXPECT_EQ(top->FindFeature(12)->component->model, pin);  // placed twice, one model

  session().Reset();
  session().set_working_dir(work().path());
  WriteModel("broken/top.asm", Assembly("top", {"pin.prt", "gone.prt"}));
  WriteModel("broken/pin.prt", Part("pin"));
  EXPECT_EQ(session().RetrieveModel("broken\\top", host::ModelType::Assembly, &top), host::kNotFound);
  EXPECT_TRUE(session().Models().empty());  // nothing half-loaded
}

// A variant loaded first stands in for the component of that name wherever an assembly
// retrieved later lists it, at any depth; the assembly's own folder is not read for it.
TEST_F(SessionRetrieval, AComponentIsTheModelOfThatNameAlreadyInSession) {
  WriteModel("spare/core_else.asm", Assembly("core_else", {}));
  WriteModel("tpl/top.asm", Assembly("top", {"core.asm"}));
  WriteModel("tpl/core.asm", Assembly("core", {"core_else.asm", "plate.prt"}));
  WriteModel("tpl/core_else.asm", Assembly("core_else", {"spring.prt"}));
  WriteModel("tpl/plate.prt", Part("plate"));
  host::Model *spare = nullptr, *top = nullptr, *again = nullptr;
  ASSERT_EQ(session().RetrieveModel("spare\\core_else.asm", host::ModelType::Assembly, &spare), host::kOk);
  ASSERT_EQ(session().RetrieveModel("tpl\\top.asm", host::ModelType::Assembly, &top), host::kOk);
  host::Model* core = top->FindFeature(10)->component->model;
  EXPECT_EQ(core->FindFeature(10)->component->model, spare);
  EXPECT_EQ(session().FindModel("spring", host::ModelType::Part), nullptr);  // the template's variant was not read
  EXPECT_EQ(session().Models().size(), 4u);  // core_else, top, core, plate
  // Retrieved by the template's path afterwards, the name still gives the spare variant.
  ASSERT_EQ(session().RetrieveModel("tpl\\core_else.asm", host::ModelType::Assembly, &again), host::kOk);
  EXPECT_EQ(again, spare);
}

// A model that cannot be retrieved for a fault of its files is noted in the message area
// (the file and the fault), where the designer reads it before the caller's own message; a
// name that has no file is not, since callers look for models that may not be there. The
// designer's own open says why in every case.
TEST_F(SessionRetrieval, AFileThatCannotBeRetrievedIsNotedWithItsFault) {
  WriteModel("bad.prt", R"({"format": "tarnis-model 1", "type": "part", "name": "bad", "oops": 1})");
  WriteModel("garbage.prt", "\x01\x02 not json");
  WriteModel("top.asm", Assembly("top", {"sub.asm"}));
  WriteModel("sub.asm", Assembly("sub", {"gone.prt"}));
  WriteModel("odd.asm", Assembly("odd", {"gone"}));
  WriteModel("pin.prt", Part("pin"));
  // Model files that are no regular files: a FIFO no one writes into, a link to an endless device.
  ASSERT_EQ(mkfifo(work().Path("fifo.prt").c_str(), 0600), 0);
  ASSERT_EQ(symlink("/dev/zero", work().Path("zero.prt").c_str()), 0);
  WriteModel("held.asm", Assembly("held", {"fifo.prt"}));
  struct Case {
    const char* reference;
    host::ModelType type;
    int status;
    std::string reason;  // "" when nothing is noted
  };
  const std::string folder = work().path();
  const Case cases[] = {
      {"bad", host::ModelType::Part, host::kGeneralError, folder + "/bad.prt: model: unknown key \"oops\""},
      {"garbage", host::ModelType::Part, host::kGeneralError,
       folder + "/garbage.prt: model file: not a JSON document: line 1, column 1: syntax error while parsing value - "
                "invalid literal"},
      // The component missing deep down is named where it is missing, once.
      {"top", host::ModelType::Assembly, host::kNotFound,
       "SUB.ASM: its component GONE.PRT is missing (looked for in " + folder + ": No such file or directory)"},
      {"odd", host::ModelType::Assembly, host::kGeneralError,
       folder + "/odd.asm: features[0].component: a component model is a part or assembly name with its extension, "
                "not \"gone\""},
      {"missing", host::ModelType::Part, host::kNotFound, ""},
      {"fifo", host::ModelType::Part, host::kGeneralError,
       folder + "/fifo.prt: cannot be read (it is no regular file but a FIFO: only regular files are read)"},
      {"zero", host::ModelType::Part, host::kGeneralError,
       folder + "/zero.prt: cannot be read (it is no regular file but a character device: only regular files are read)"},
      {"held", host::ModelType::Assembly, host::kGeneralError,
       folder + "/fifo.prt: cannot be read (it is no regular file but a FIFO: only regular files are read)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reference);
    session().messages().Clear();
    host::Model* m = nullptr;
    EXPECT_EQ(session().RetrieveModel(c.reference, c.type, &m), c.status);
    EXPECT_EQ(session().messages().Texts(),
              c.reason.empty() ? std::vector<std::string>{} : std::vector<std::string>{"cannot retrieve " + c.reason});
  }
  EXPECT_TRUE(session().Models().empty());

  // The designer's open: what is wrong, never a bare status.
  const std::pair<const char*, std::string> opens[] = {
      {"pin.prt", "pin.prt is the file of a part, not of an assembly (assembly files end in .asm)"},
      {"missing.asm", "no file missing.asm in " + folder + ": No such file or directory"},
      {"a b.asm", "\"a b\" is no model name (1 to 31 letters, digits, \"_\" or \"-\")"},
      {"pin.txt", "pin.txt has no model file's extension (.prt, .asm, .drw, .mfg, .frm)"},
      {"top.asm", "SUB.ASM: its component GONE.PRT is missing (looked for in " + folder + ": No such file or directory)"},
  };
  for (const auto& [path, why] : opens) {
    EXPECT_EQ(session().OpenModel(path, host::ModelType::Assembly), nullptr);
    EXPECT_EQ(session().journal().TextsOf(host::JournalKind::Model).back(), std::string("cannot open ") + path + ": " + why);
  }
}

// An assembly that holds itself, directly or through other assemblies, has a tree without
// end: the host refuses it when it is read, naming the model, the path that closes the
// cycle and the reason, and keeps nothing of it. Assemblies nested deeper than a
// regeneration goes are refused likewise, however long the chain (10,000 files are not read
// down to their end). A model reached twice without a cycle (a diamond) is no cycle.
TEST_F(SessionRetrieval, AnAssemblyThatHoldsItselfOrNestsTooDeepIsRefusedWithItsPath) {
  WriteModel("self.asm", Assembly("self", {"pin.prt", "self.asm"}));
  WriteModel("a.asm", Assembly("a", {"b.asm"}));
  WriteModel("b.asm", Assembly("b", {"pin.prt", "c.asm"}));
  WriteModel("c.asm", Assembly("c", {"a.asm"}));
  WriteModel("pin.prt", Part("pin"));
  const int chain = 10000;
  for (int i = 0; i < chain; ++i)
    WriteModel("n" + std::to_string(i) + ".asm",
               Assembly("n" + std::to_string(i), i + 1 < chain ? std::vector<std::string>{"n" + std::to_string(i + 1) + ".asm"}
                                                               : std::vector<std::string>{"pin.prt"}));
  const struct {
    const char* reference;
    std::string reason;
  } cases[] = {
      {"self", "SELF.ASM: its component SELF.ASM holds SELF.ASM in its turn (SELF.ASM -> SELF.ASM): a model cannot "
               "hold itself"},
      {"a", "C.ASM: its component A.ASM holds C.ASM in its turn (A.ASM -> B.ASM -> C.ASM -> A.ASM): a model cannot "
            "hold itself"},
      {"b", "A.ASM: its component B.ASM holds A.ASM in its turn (B.ASM -> C.ASM -> A.ASM -> B.ASM): a model cannot "
            "hold itself"},
      {"n0", "N0.ASM: models nested deeper than 64 levels (N0.ASM -> N1.ASM -> N2.ASM -> N3.ASM -> ... (58 more) -> "
             "N62.ASM -> N63.ASM -> N64.ASM -> N65.ASM)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reference);
    session().messages().Clear();
    host::Model* m = nullptr;
    EXPECT_EQ(session().RetrieveModel(c.reference, host::ModelType::Assembly, &m), host::kGeneralError);
    EXPECT_EQ(session().retrieve_error(), c.reason);
    EXPECT_EQ(session().messages().Texts(), std::vector<std::string>{"cannot retrieve " + c.reason});
    EXPECT_TRUE(session().Models().empty());
  }
  // Models 64 levels below the one retrieved still load (the last assembly's part among
  // them), and a part reached by two ways is one model.
  host::Model* m = nullptr;
  ASSERT_EQ(session().RetrieveModel("n" + std::to_string(chain - 64), host::ModelType::Assembly, &m), host::kOk);
  EXPECT_EQ(session().Models().size(), 65u);
  session().Reset();
  session().set_working_dir(work().path());
  WriteModel("top.asm", Assembly("top", {"left.asm", "right.asm", "pin.prt"}));
  WriteModel("left.asm", Assembly("left", {"pin.prt"}));
  WriteModel("right.asm", Assembly("right", {"left.asm", "pin.prt"}));
  ASSERT_EQ(session().RetrieveModel("top", host::ModelType::Assembly, &m), host::kOk);
  EXPECT_EQ(session().Models().size(), 4u);
}

// A model read first by a short way and met again further down stands there with all it
// holds: the tree is as deep as that, and a tree deeper than a regeneration goes is refused
// with the path to its deepest model, whether the model was read by the same retrieval or is
// in session already.
TEST_F(SessionRetrieval, AModelMetAgainDeeperDownCountsWithAllItHolds) {
  // m0 -> ... -> m40 -> pin: 42 levels; e0 -> ... -> e21 lists m0 (64 levels below "ok"), e0 ->
  // ... -> e22 lists m0 (65 below "deep"); each top lists m0 first, so that it is read by the
  // short way first.
  WriteModel("pin.prt", Part("pin"));
  for (int i = 0; i <= 40; ++i)
    WriteModel("m" + std::to_string(i) + ".asm",
               Assembly("m" + std::to_string(i), {i < 40 ? "m" + std::to_string(i + 1) + ".asm" : "pin.prt"}));
  for (int i = 0; i <= 22; ++i)
    WriteModel("e" + std::to_string(i) + ".asm",
               Assembly("e" + std::to_string(i), {i < 22 ? "e" + std::to_string(i + 1) + ".asm" : "m0.asm"}));
  WriteModel("f21.asm", Assembly("f21", {"m0.asm"}));
  for (int i = 0; i < 21; ++i)
    WriteModel("f" + std::to_string(i) + ".asm", Assembly("f" + std::to_string(i), {"f" + std::to_string(i + 1) + ".asm"}));
  WriteModel("deep.asm", Assembly("deep", {"m0.asm", "e0.asm"}));
  WriteModel("ok.asm", Assembly("ok", {"m0.asm", "f0.asm"}));
  const std::string reason =
      "DEEP.ASM: models nested deeper than 64 levels (DEEP.ASM -> E0.ASM -> E1.ASM -> E2.ASM -> ... (58 more) -> "
      "M38.ASM -> M39.ASM -> M40.ASM -> PIN.PRT)";
  host::Model* m = nullptr;
  EXPECT_EQ(session().RetrieveModel("deep", host::ModelType::Assembly, &m), host::kGeneralError);
  EXPECT_EQ(session().retrieve_error(), reason);
  EXPECT_TRUE(session().Models().empty());
  ASSERT_EQ(session().RetrieveModel("ok", host::ModelType::Assembly, &m), host::kOk);
  EXPECT_EQ(session().Models().size(), 65u);  // ok, f0 to f21, m0 to m40, the pin
  // m0 in session already: met below e22 it still holds its 42 levels.
  EXPECT_EQ(session().RetrieveModel("deep", host::ModelType::Assembly, &m), host::kGeneralError);
  EXPECT_EQ(session().retrieve_error(), reason);
  EXPECT_EQ(session().Models().size(), 65u);
}

TEST_F(SessionRetrieval, RenamingFreesTheOldNameAndSavingWritesLowerCaseFiles) {
  WriteModel("tpl/top.asm", Assembly("top", {"pin.prt"}));
  WriteModel("tpl/pin.prt", Part("pin"));
  host::Model* top = nullptr;
  ASSERT_EQ(session().RetrieveModel("tpl\\top.asm", host::ModelType::Assembly, &top), host::kOk);
  host::Model* pin = session().FindModel("pin", host::ModelType::Part);
  ASSERT_TRUE(session().RenameModel(pin, "P1_Pin"));
  EXPECT_EQ(pin->DisplayName(), "P1_PIN.PRT");
  // The template's name is free again: retrieving it loads a fresh copy.
  host::Model* fresh = nullptr;
  ASSERT_EQ(session().RetrieveModel("tpl\\pin.prt", host::ModelType::Part, &fresh), host::kOk);
  EXPECT_NE(fresh, pin);
  // Renaming onto a name in use fails and changes nothing.
  EXPECT_FALSE(session().RenameModel(fresh, "p1_pin"));
  EXPECT_EQ(fresh->name(), "PIN");
  EXPECT_FALSE(session().RenameModel(fresh, "has space"));

  ASSERT_EQ(session().SaveModel(top), host::kOk);
  EXPECT_TRUE(work().Exists("top.asm"));
  EXPECT_TRUE(work().Exists("p1_pin.prt"));  // the component, under its new name
  EXPECT_NE(work().ReadFile("top.asm").find("\"p1_pin.prt\""), std::string::npos);
}

// The records that name a model follow its rename: those read from a file, which name it by
// its name, are bound to it when it is renamed, and from then on find it by its identity, even
// once another model takes its old name; the files a save writes name it anew.
TEST_F(SessionRetrieval, TheRecordsThatNameAModelFollowItsRename) {
  const std::string pin = Part("pin", R"(, "features": [{"id": 1, "type": "datum_point", "name": "PNT",
      "items": [{"id": 2, "type": "point", "name": "PNT", "origin": [0, 0, 0]}]}])");
  const std::string group = R"("groups": [{"id": 50, "name": "G", "references": [{"prompt": "p", "model": "PIN.PRT",
      "item_type": "point", "item_id": 2, "item_name": "PNT", "path": {"owner": "TOP.ASM", "ids": [10]}}],
      "values": [], "intersections": [{"path": {"owner": "TOP.ASM", "ids": [10]}, "part": "PIN.PRT",
      "visibility": 1}], "features": []}])";
  std::string top = Assembly("top", {"pin.prt"});
  top.insert(top.size() - 1, ", " + group);
  WriteModel("tpl/top.asm", top);
  WriteModel("tpl/pin.prt", pin);
  host::Model* assembly = nullptr;
  ASSERT_EQ(session().RetrieveModel("tpl\\top.asm", host::ModelType::Assembly, &assembly), host::kOk);
  host::Model* part = session().FindModel("pin", host::ModelType::Part);
  ASSERT_NE(part, nullptr);
  const auto expect_names = [&](const std::string& part_name, const std::string& top_name) {
    const host::UdfGroup& g = assembly->groups().front();
    EXPECT_EQ(g.references[0].model, part_name);
    EXPECT_EQ(g.references[0].path.owner, top_name);
    EXPECT_EQ(g.intersections[0].part, part_name);
    EXPECT_EQ(g.intersections[0].path.owner, top_name);
    EXPECT_EQ(host::RecordedModel(g.references[0].model, g.references[0].model_identity), part);
    EXPECT_EQ(host::PathOfRecord(g.references[0].path, nullptr).top, assembly);
  };
  ASSERT_TRUE(session().RenameModel(part, "p1_pin"));
  ASSERT_TRUE(session().RenameModel(assembly, "p1_top"));
  expect_names("P1_PIN.PRT", "P1_TOP.ASM");
  // A fresh copy of the template takes the old name: the records keep the renamed part.
  host::Model* fresh = nullptr;
  ASSERT_EQ(session().RetrieveModel("tpl\\pin.prt", host::ModelType::Part, &fresh), host::kOk);
  ASSERT_NE(fresh, part);
  ASSERT_TRUE(session().RenameModel(part, "p2_pin"));
  expect_names("P2_PIN.PRT", "P1_TOP.ASM");
  ASSERT_EQ(session().SaveModel(assembly), host::kOk);
  const std::string saved = work().ReadFile("p1_top.asm");
  EXPECT_NE(saved.find("\"model\": \"P2_PIN.PRT\""), std::string::npos) << saved;
  EXPECT_EQ(saved.find("\"PIN.PRT\""), std::string::npos) << saved;

  // Records written after a rename (a group appended, the groups rewritten, a feature added)
  // are found by the next one, and a record rewritten to name another model is left alone.
  assembly->AddGroup([&] {
    host::UdfGroup g = assembly->groups().front();
    g.id = 51;
    return g;
  }());
  assembly->EditGroups([](std::vector<host::UdfGroup>& groups) {
    groups.front().references.front().model = "OTHER.PRT";
    groups.front().references.front().model_identity = 0;
    groups.front().intersections.front().part = "OTHER.PRT";
    groups.front().intersections.front().part_identity = 0;
  });
  const int added = assembly->AddFeature(host::feature_type::kProtrusion, "REF", [&](host::Feature* f) {
    host::FeatureReference r;
    r.model = part->DisplayName();
    r.model_identity = part->identity();
    f->references.push_back(r);
  })->id;
  ASSERT_TRUE(session().RenameModel(part, "p3_pin"));
  EXPECT_EQ(assembly->groups().front().references[0].model, "OTHER.PRT");
  EXPECT_EQ(assembly->groups().front().intersections[0].part, "OTHER.PRT");
  EXPECT_EQ(assembly->groups().back().references[0].model, "P3_PIN.PRT");
  EXPECT_EQ(assembly->groups().back().intersections[0].part, "P3_PIN.PRT");
  EXPECT_EQ(assembly->FindFeature(added)->references[0].model, "P3_PIN.PRT");
  // A group rewritten alone comes to name the part again.
  assembly->EditGroup(assembly->groups().front(), [&](host::UdfGroup& g) {
    g.intersections.front().part = part->DisplayName();
    g.intersections.front().part_identity = part->identity();
  });
  ASSERT_TRUE(session().RenameModel(part, "p4_pin"));
  EXPECT_EQ(assembly->groups().front().intersections[0].part, "P4_PIN.PRT");
  EXPECT_EQ(assembly->groups().front().references[0].model, "OTHER.PRT");
}

// A rename finds the records that name the model among the models written since the last one:
// a model that comes into the session, one that comes to name it by a designer's edit, one whose
// record is rewritten to name another, one erased, one whose value alone changed, and after the
// session forgot what it kept; each time the records are what a walk of every model gives.
TEST_F(SessionRetrieval, ARenameFindsTheRecordsOfTheModelsWrittenSinceTheLast) {
  WriteModel("pin.prt", Part("pin"));
  WriteModel("plate.prt", Part("plate", R"(, "parameters": [{"name": "X", "type": "integer", "value": 1}])"));
  host::Model *pin = nullptr, *plate = nullptr;
  ASSERT_EQ(session().RetrieveModel("pin.prt", host::ModelType::Part, &pin), host::kOk);
  ASSERT_EQ(session().RetrieveModel("plate.prt", host::ModelType::Part, &plate), host::kOk);
  // A feature naming the pin by its identity, as a command records it.
  const auto name_the_pin = [&](host::Model* m) {
    return m->AddFeature(host::feature_type::kProtrusion, "REF", [&](host::Feature* f) {
      host::FeatureReference r;
      r.model = pin->DisplayName();
      r.model_identity = pin->identity();
      f->references.push_back(r);
    })->id;
  };
  // An assembly made by hand naming the pin, come into the session.
  const auto namer_in_session = [&](const char* name, int* ref) {
    auto made = std::make_unique<host::Model>();
    made->SetName(name);
    made->SetType(host::ModelType::Assembly);
    *ref = name_the_pin(made.get());
    return session().AddModel(std::move(made));
  };
  int made_ref = 0, later_ref = 0;
  host::Model* namer = namer_in_session("NAMER", &made_ref);
  ASSERT_NE(namer, nullptr);
  ASSERT_TRUE(session().RenameModel(pin, "p1_pin"));
  EXPECT_EQ(namer->FindFeature(made_ref)->references[0].model, "P1_PIN.PRT");

  // Named by hand after the last rename, then by a model that came into the session since.
  const int plate_ref = name_the_pin(plate);
  host::Model* came = namer_in_session("LATER", &later_ref);
  ASSERT_NE(came, nullptr);
  ASSERT_TRUE(session().RenameModel(pin, "p2_pin"));
  for (const auto& [m, id] : {std::pair{namer, made_ref}, {plate, plate_ref}, {came, later_ref}})
    EXPECT_EQ(m->FindFeature(id)->references[0].model, "P2_PIN.PRT") << m->DisplayName();

  // The plate's record rewritten to name another model, its value written, the later model erased.
  plate->EditFeature(plate_ref, [](host::Feature& f) {
    f.references[0].model = "OTHER.PRT";
    f.references[0].model_identity = 0;
  });
  host::ParamValue two;
  two.type = host::ParamType::Integer;
  two.integer = 2;
  ASSERT_TRUE(plate->SetParameterValue("X", two));
  session().EraseModel(came);
  ASSERT_TRUE(session().RenameModel(pin, "p3_pin"));
  EXPECT_EQ(namer->FindFeature(made_ref)->references[0].model, "P3_PIN.PRT");
  EXPECT_EQ(plate->FindFeature(plate_ref)->references[0].model, "OTHER.PRT");

  // A record naming the pin by its name alone (as one read from a file does) is bound by the
  // next rename, the session's kept answers forgotten before it.
  plate->EditFeature(plate_ref, [](host::Feature& f) { f.references[0].model = "P3_PIN.PRT"; });
  session().ForgetKeptAnswers();
  ASSERT_TRUE(session().RenameModel(pin, "p4_pin"));
  EXPECT_EQ(namer->FindFeature(made_ref)->references[0].model, "P4_PIN.PRT");
  EXPECT_EQ(plate->FindFeature(plate_ref)->references[0].model, "P4_PIN.PRT");
  EXPECT_EQ(plate->FindFeature(plate_ref)->references[0].model_identity, pin->identity());
  ASSERT_TRUE(session().RenameModel(pin, "p5_pin"));
  EXPECT_EQ(plate->FindFeature(plate_ref)->references[0].model, "P5_PIN.PRT");
}

// A model file is UTF-8 throughout: the host takes no model name that is not and counts a name's
// length in its bytes; a save that cannot write a text answers with the toolkit's error instead
// of an exception.
TEST_F(SessionRetrieval, ModelNamesAreUtf8AndASaveThatCannotWriteReturnsAnError) {
  WriteModel("pin.prt", Part("pin"));
  host::Model* pin = nullptr;
  ASSERT_EQ(session().RetrieveModel("pin", host::ModelType::Part, &pin), host::kOk);
  for (const char* name : {"\xFF", "pin\xE5\xA4", "\xC0\xAF", "\xED\xA0\x80"}) {
    host::Model* m = nullptr;
    EXPECT_EQ(session().RetrieveModel(name, host::ModelType::Part, &m), host::kBadInputs);
    EXPECT_FALSE(session().RenameModel(pin, name));
    auto model = std::make_unique<host::Model>();
    model->SetName(name);
    EXPECT_EQ(session().AddModel(std::move(model)), nullptr);
  }
  // Ten characters of three bytes and one of one fill the 31 bytes; eleven of three, eleven
  // characters too, are past them.
  std::string ten;
  for (int k = 0; k < 10; ++k) ten += "销";
  EXPECT_FALSE(session().RenameModel(pin, ten + "钉"));
  EXPECT_TRUE(session().RenameModel(pin, ten + "a"));
  EXPECT_TRUE(session().RenameModel(pin, "销钉"));

  pin->AddFeature(host::feature_type::kProtrusion, "BAD\xFF");
  EXPECT_EQ(session().SaveModel(pin), host::kCantWrite);
  EXPECT_FALSE(work().Exists("销钉.prt"));
  EXPECT_TRUE(pin->modified());
  EXPECT_EQ(session().BackupModel(pin, work().path()), host::kCantWrite);
  EXPECT_EQ(session().messages().Last().rfind("cannot save 销钉.PRT: " + work().path() + "/销钉.prt: cannot be written (", 0),
            0u)
      << session().messages().Last();
}

// A save is all or nothing: one that stops at a file it cannot write (here a folder stands in
// a part's place) leaves the folder as it was, and nothing of its own behind; the note gives
// the system's reason and the models not saved. Once the file can be written, everything is.
TEST_F(SessionRetrieval, ASaveThatCannotWriteAFileSavesNothing) {
  WriteModel("tpl/top.asm", Assembly("top", {"sub.asm", "pin.prt"}));
  WriteModel("tpl/sub.asm", Assembly("sub", {"plate.prt", "bush.prt"}));
  for (const char* part : {"plate", "bush", "pin"}) WriteModel(std::string("tpl/") + part + ".prt", Part(part));
  host::Model* top = nullptr;
  ASSERT_EQ(session().RetrieveModel("tpl\\top.asm", host::ModelType::Assembly, &top), host::kOk);
  ASSERT_TRUE(std::filesystem::create_directory(work().Path("bush.prt")));
  EXPECT_EQ(session().SaveModel(top), host::kCantWrite);
  EXPECT_EQ(session().messages().Last(), "cannot save TOP.ASM: " + work().path() +
                                             "/bush.prt: cannot be written (Is a directory); saved: none; "
                                             "not saved: PLATE.PRT, BUSH.PRT, SUB.ASM, PIN.PRT, TOP.ASM");
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(work().path()))
    if (entry.path().filename() != "tpl" && entry.path().filename() != "bush.prt" &&
        entry.path().filename() != win32::kFolderLockName)
      left.push_back(entry.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{});

  // Once the part can be written, everything is, and the assembly opens from the working folder.
  std::filesystem::remove(work().Path("bush.prt"));
  ASSERT_EQ(session().SaveModel(top), host::kOk);
  session().Reset();
  session().set_working_dir(work().path());
  EXPECT_NE(session().OpenModel("top.asm", host::ModelType::Assembly), nullptr);
  EXPECT_EQ(session().Models().size(), 5u);
}

// A session starts by removing the temporary files that stopped writes left in the working
// folder, known by the lock their writer no longer holds, whatever process id their name carries
// (a host started anew may run under the id of the one killed, as in a container); those of a
// write going on, and other files, stay.
TEST_F(SessionRetrieval, TheWorkingFolderLosesTheLeftoversOfKilledWritesWhenASessionStarts) {
  const std::string dead = ".tarnis-write-" + std::to_string(getpid()) + "-7.tmp";
  const std::string alive = ".tarnis-write-00c0ffee12345678-1.tmp";
  const std::vector<std::string> kept = {alive, ".tarnis-write-x-1.tmp", ".tarnis-write-1234.tmp",
                                         "tarnis-write-1234-7.tmp", "pin.prt"};
  work().WriteFile(dead, "half a model");
  for (const std::string& name : kept) work().WriteFile(name, "x");
  // The write going on: its writer holds the file's lock (a descriptor of its own, here this
  // process's, as another process's would be).
  const int writer = open(work().Path(alive).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(flock(writer, LOCK_EX), 0);
  session().Reset();
  session().set_working_dir(work().path());
  close(writer);
  EXPECT_FALSE(work().Exists(dead));
  for (const std::string& name : kept) EXPECT_TRUE(work().Exists(name)) << name;
  EXPECT_EQ(session().journal().TextsOf(host::JournalKind::Model),
            std::vector<std::string>{"removed " + dead + ", left in the working folder by an interrupted save"});
}

// A file of the installation folder that a reader asked for and did not get (missing, empty, a
// folder, a FIFO, a device) is noted once a session, by its path in the installation folder;
// files elsewhere are the caller's matter.
TEST_F(SessionRetrieval, AMissingOrEmptyInstallationFileIsNotedOnce) {
  testing_support::TempDir install;
  install.WriteFile("text/empty.txt", "");
  install.WriteFile("text/full.txt", "x");
  ASSERT_TRUE(std::filesystem::create_directory(install.Path("text/folder.txt")));
  ASSERT_EQ(mkfifo(install.Path("text/fifo.txt").c_str(), 0600), 0);
  ASSERT_EQ(symlink("/dev/zero", install.Path("text/zero.txt").c_str()), 0);
  session().set_text_path(install.path());
  std::string bytes;
  for (int round = 0; round < 2; ++round)
    for (const char* file : {"\\text\\Tarnis_config.txt", "\\text\\empty.txt", "\\text\\full.txt", "\\text\\folder.txt",
                             "\\text\\fifo.txt", "\\text\\zero.txt", "\\gone\\ScrewData.txt"})
      win32::ReadFileBytes(install.path() + file, bytes);
  win32::ReadFileBytes(work().Path("missing.txt"), bytes);
  EXPECT_EQ(session().messages().Texts(),
            (std::vector<std::string>{"the installation file text/Tarnis_config.txt is missing",
                                      "the installation file text/empty.txt is empty",
                                      "the installation file text/folder.txt cannot be read (Is a directory)",
                                      "the installation file text/fifo.txt cannot be read (it is no regular file but a "
                                      "FIFO: only regular files are read)",
                                      "the installation file text/zero.txt cannot be read (it is no regular file but a "
                                      "character device: only regular files are read)",
                                      "the installation file gone/ScrewData.txt is missing"}));
  session().set_text_path(testing_support::InstallDir());
}

// The session finds its models by name through an index of its own: after each write that
// names, unnames or renames a model in session, a look-up answers what a walk through every
// model in the order they came would (letter case aside; a part and an assembly may share a
// name, and then the one that came first answers for the name alone).
TEST_F(SessionRetrieval, ModelsAreFoundByTheirNamesAfterEveryWrite) {
  using host::ModelType;
  std::map<std::string, host::Model*> made;  // by a label of the test's own
  auto add = [&](const char* label, const char* name, ModelType type) {
    auto model = std::make_unique<host::Model>();
    model->SetName(name);
    model->SetType(type);
    made[label] = session().AddModel(std::move(model));
  };
  struct Found {
    const char* name;
    int type;  // a ModelType, or -1: FindModelByName
    const char* label;  // nullptr: none
  };
  struct Step {
    const char* write;
    std::function<void()> act;
    std::vector<Found> found;
  };
  const int kPart = static_cast<int>(ModelType::Part), kAsm = static_cast<int>(ModelType::Assembly), kAny = -1;
  const Step steps[] = {
      {"a part and an assembly of one name", [&] { add("part", "Pin", ModelType::Part); add("asm", "pin", ModelType::Assembly); },
       {{"PIN", kPart, "part"}, {"pin", kAsm, "asm"}, {"pIn", kAny, "part"}, {"pin", static_cast<int>(ModelType::Drawing), nullptr}}},
      {"a second part of that name refused", [&] { add("again", "PIN", ModelType::Part); },
       {{"pin", kPart, "part"}}},
      {"the part renamed", [&] { ASSERT_TRUE(session().RenameModel(made["part"], "p1_pin")); },
       {{"pin", kPart, nullptr}, {"P1_PIN", kPart, "part"}, {"pin", kAny, "asm"}, {"pin", kAsm, "asm"}}},
      {"the assembly renamed onto the part's name", [&] { ASSERT_TRUE(session().RenameModel(made["asm"], "P1_pin")); },
       {{"pin", kAny, nullptr}, {"p1_pin", kAsm, "asm"}, {"p1_pin", kPart, "part"}, {"p1_pin", kAny, "part"}}},
      {"a rename onto a name in use refused", [&] { add("other", "other", ModelType::Part);
                                                    EXPECT_FALSE(session().RenameModel(made["other"], "p1_pin")); },
       {{"other", kPart, "other"}, {"p1_pin", kPart, "part"}}},
      {"the part renamed to its own name", [&] { ASSERT_TRUE(session().RenameModel(made["part"], "P1_PIN")); },
       {{"p1_pin", kAny, "part"}, {"p1_pin", kPart, "part"}}},
      {"the part erased", [&] { session().EraseModel(made["part"]); },
       {{"p1_pin", kPart, nullptr}, {"p1_pin", kAny, "asm"}, {"other", kPart, "other"}}},
      {"the name free again", [&] { add("new", "p1_pin", ModelType::Part); },
       {{"p1_pin", kPart, "new"}, {"p1_pin", kAny, "asm"}}},
      {"a model not in session renamed", [&] { host::Model loose; loose.SetName("LOOSE");
                                                EXPECT_TRUE(session().RenameModel(&loose, "LOOSE_2")); },
       {{"loose", kPart, nullptr}, {"loose_2", kPart, nullptr}, {"other", kPart, "other"}}},
      {"the session reset", [&] { session().Reset(); },
       {{"p1_pin", kAny, nullptr}, {"other", kPart, nullptr}}},
      {"a model retrieved after the reset", [&] { WriteModel("other.prt", Part("other"));
                                                  ASSERT_EQ(session().RetrieveModel("other", ModelType::Part, &made["read"]), host::kOk); },
       {{"OTHER", kPart, "read"}, {"other", kAny, "read"}}},
  };
  for (const Step& step : steps) {
    step.act();
    for (const Found& f : step.found) {
      host::Model* expected = f.label ? made.at(f.label) : nullptr;
      host::Model* got = f.type == kAny ? session().FindModelByName(f.name)
                                        : session().FindModel(f.name, static_cast<ModelType>(f.type));
      EXPECT_EQ(got, expected) << "after " << step.write << ": " << f.name << " of type " << f.type;
    }
    // Held are the models in session, and no other (addresses compared, never read).
    const std::vector<host::Model*> in_session = session().Models();
    for (const auto& [label, m] : made)
      EXPECT_EQ(session().Holds(m), std::find(in_session.begin(), in_session.end(), m) != in_session.end())
          << "after " << step.write << ": " << label;
  }
}

// The session's set of models against a plain set, through runs of inserts and erases that
// crowd the table (addresses that fall into the same slots, erased from the middle of a run).
TEST(SessionModelSet, AnswersAsAPlainSetThroughInsertsAndErases) {
  host::ModelSet set;
  std::set<const host::Model*> plain;
  auto at = [](size_t k) { return reinterpret_cast<const host::Model*>(static_cast<std::uintptr_t>(64 * (k + 1))); };
  unsigned state = 12345;
  auto next = [&state] { return state = state * 1103515245u + 12345u, (state >> 16) % 300; };
  for (int round = 0; round < 3; ++round) {
    for (int step = 0; step < 4000; ++step) {
      const host::Model* m = at(next());
      if (next() % 3 == 0) {
        ASSERT_EQ(set.erase(m), plain.erase(m)) << "round " << round << ", step " << step;
      } else {
        set.insert(m);
        plain.insert(m);
      }
      if (step % 50 == 0) {
        for (size_t k = 0; k < 300; ++k) ASSERT_EQ(set.count(at(k)), plain.count(at(k))) << "step " << step << ", " << k;
      }
    }
    EXPECT_EQ(set.count(nullptr), 0u);
    set.clear();
    plain.clear();
    for (size_t k = 0; k < 300; ++k) ASSERT_EQ(set.count(at(k)), 0u);
  }
}

TEST_F(SessionRetrieval, TheCurrentModelIsTheModelOfTheCurrentWindow) {
  EXPECT_EQ(session().CurrentModel(), nullptr);
  ASSERT_NE(session().CurrentWindow(), nullptr);
  EXPECT_EQ(session().CurrentWindow()->id, 0);  // the base window always exists
  WriteModel("a.prt", Part("a"));
  WriteModel("b.prt", Part("b"));
  host::Model* a = session().OpenModel("a.prt", host::ModelType::Part);
  EXPECT_EQ(session().CurrentModel(), a);
  EXPECT_EQ(session().CurrentWindow()->id, 0);  // the empty base window took it
  host::Model* b = session().OpenModel("b.prt", host::ModelType::Part);
  EXPECT_EQ(session().CurrentModel(), b);
  EXPECT_EQ(session().CurrentWindow()->id, 1);
  EXPECT_EQ(session().OpenModel("c.prt", host::ModelType::Part), nullptr);
  EXPECT_EQ(session().CurrentModel(), b);
}

}  // namespace

namespace {

// The saves of one step are one save: the files wait beside their targets until EndSaves puts
// them all in place; meanwhile a model saved, taken out of session and retrieved again is read
// as it was saved. Saves that cannot be put in place leave the folder as it was and are noted
// with the models not saved.
TEST_F(SessionRetrieval, TheSavesOfAStepArePutInPlaceTogetherAndReadAsSavedMeanwhile) {
  WriteModel("tpl/top.asm", Assembly("top", {"plate.prt"}));
  WriteModel("tpl/plate.prt", Part("plate"));
  WriteModel("tpl/pin.prt", Part("pin"));
  for (const bool fits : {true, false}) {
    SCOPED_TRACE(fits ? "put in place" : "cannot be put in place");
    session().Reset();
    session().set_working_dir(work().path());
    host::Model *top = nullptr, *pin = nullptr;
    ASSERT_EQ(session().RetrieveModel("tpl\\top.asm", host::ModelType::Assembly, &top), host::kOk);
    ASSERT_EQ(session().RetrieveModel("tpl\\pin.prt", host::ModelType::Part, &pin), host::kOk);
    session().BeginSaves();
    ASSERT_EQ(session().SaveModel(top), host::kOk);
    ASSERT_EQ(session().SaveModel(pin), host::kOk);
    EXPECT_FALSE(work().Exists("top.asm")) << "nothing is in place before the step ends";
    EXPECT_FALSE(work().Exists("pin.prt"));
    // Taken out of session and retrieved from the working folder: as the saves wrote it.
    session().EraseModel(pin);
    ASSERT_EQ(session().RetrieveModel("pin", host::ModelType::Part, &pin), host::kOk) << session().retrieve_error();
    EXPECT_EQ(pin->DisplayName(), "PIN.PRT");
    if (!fits) std::filesystem::create_directory(work().Path("plate.prt"));
    EXPECT_EQ(session().EndSaves(), fits ? host::kOk : host::kCantWrite);
    if (fits) {
      for (const char* file : {"top.asm", "plate.prt", "pin.prt"}) {
        EXPECT_TRUE(work().Exists(file)) << file;
        std::filesystem::remove(work().Path(file));
      }
      EXPECT_TRUE(session().ChangedModels().empty());
    } else {
      EXPECT_FALSE(work().Exists("top.asm"));
      EXPECT_FALSE(work().Exists("pin.prt"));
      // A folder made in plate.prt's place since the saves began: another program's, kept.
      EXPECT_EQ(session().messages().Last(),
                "cannot save TOP.ASM: another program wrote plate.prt since the save began: kept as it is (and at every "
                "later save, the save on exit too, until PLATE.PRT is saved by itself: that writes this session's version "
                "over it); not saved: PLATE.PRT, TOP.ASM, PIN.PRT");
      // The pin, read back from the save that failed, is on no disk: changed, as one never saved.
      EXPECT_EQ(session().ChangedModels(), std::vector<host::Model*>{pin});
      std::filesystem::remove(work().Path("plate.prt"));
      for (const char* file : {"top.asm", "pin.prt"}) std::filesystem::remove(work().Path(file));
    }
  }
}

// A step's saves are one commit in every way they can end: when one of them cannot write a file
// (here a model holding a text that is not UTF-8), or the write of what the step changed of their
// project fails as the step ends, nothing of the step is put in place, the saves after the failed
// one fail at once, and every model the step would have saved is named not saved and counts as
// changed. A save of its own afterwards writes what it is asked.
TEST_F(SessionRetrieval, TheSavesOfAStepPutNothingInPlaceWhenAnyOfThemFails) {
  WriteModel("tpl/top.asm", Assembly("top", {"plate.prt"}));
  WriteModel("tpl/other.asm", Assembly("other", {"plate.prt"}));
  WriteModel("tpl/plate.prt", Part("plate"));
  WriteModel("tpl/pin.prt", Part("pin"));
  WriteModel("tpl/bad.prt", Part("bad"));
  host::ParamValue not_utf8;
  not_utf8.text = "\xff";
  for (const bool at_the_end : {false, true}) {
    SCOPED_TRACE(at_the_end ? "what the step changed of the project" : "a save of the step");
    session().Reset();
    session().set_working_dir(work().path());
    host::Model *top = nullptr, *other = nullptr, *pin = nullptr, *bad = nullptr;
    ASSERT_EQ(session().RetrieveModel("tpl\\top.asm", host::ModelType::Assembly, &top), host::kOk);
    ASSERT_EQ(session().RetrieveModel("tpl\\other.asm", host::ModelType::Assembly, &other), host::kOk);
    ASSERT_EQ(session().RetrieveModel("tpl\\pin.prt", host::ModelType::Part, &pin), host::kOk);
    ASSERT_EQ(session().RetrieveModel("tpl\\bad.prt", host::ModelType::Part, &bad), host::kOk);
    const int failed_before = session().failed_saves();
    session().BeginSaves();
    ASSERT_EQ(session().SaveModel(top), host::kOk);
    if (at_the_end) {
      // The other assembly shares the plate: the step's saves take it as they end, and cannot.
      other->AddParameter({"TEXT", not_utf8});
      EXPECT_EQ(session().SaveModel(pin), host::kOk);
    } else {
      bad->AddParameter({"TEXT", not_utf8});
      EXPECT_EQ(session().SaveModel(bad), host::kCantWrite);
      EXPECT_EQ(session().SaveModel(pin), host::kCantWrite);
      EXPECT_EQ(session().messages().Last(),
                "cannot save PIN.PRT: an earlier save of the same command failed (" + work().path() +
                    "/bad.prt: cannot be written (a text that is not UTF-8)), and nothing of it is saved; saved: none; "
                    "not saved: PIN.PRT");
    }
    EXPECT_EQ(session().EndSaves(), host::kCantWrite);
    for (const char* file : {"top.asm", "plate.prt", "pin.prt", "other.asm", "bad.prt"})
      EXPECT_FALSE(work().Exists(file)) << file;
    EXPECT_EQ(session().messages().Last(),
              at_the_end ? "cannot save TOP.ASM and OTHER.ASM: " + work().path() +
                               "/other.asm: cannot be written (a text that is not UTF-8); nothing of the command is "
                               "saved; not saved: PLATE.PRT, TOP.ASM, PIN.PRT, OTHER.ASM"
                         : "cannot save TOP.ASM: " + work().path() +
                               "/bad.prt: cannot be written (a text that is not UTF-8); nothing of the command is "
                               "saved; not saved: PLATE.PRT, TOP.ASM, BAD.PRT, PIN.PRT");
    // The saves that failed are counted, the step's end not again.
    EXPECT_EQ(session().failed_saves() - failed_before, at_the_end ? 1 : 2);
    // The session knows no file of them in the working folder: the next saves write them.
    for (host::Model* m : {top, pin}) {
      EXPECT_EQ(session().SaveModel(m), host::kOk) << m->DisplayName();
      EXPECT_TRUE(work().Exists(m->FileName())) << m->DisplayName();
    }
    for (const char* file : {"top.asm", "plate.prt", "pin.prt"}) std::filesystem::remove(work().Path(file));
  }
}

// The working folder moved away after a step's saves wrote their files beside their targets and
// before the step ends: put in place, the files would stand where the folder went, and what
// stands at the targets' paths now is another's. The step's saves fail whole, nothing put in
// place in either folder; the next save writes into the folder there now.
TEST_F(SessionRetrieval, TheSavesOfAStepFailWholeWhenTheFolderMovedBeforeTheStepEnds) {
  WriteModel("tpl/top.asm", Assembly("top", {"plate.prt"}));
  WriteModel("tpl/plate.prt", Part("plate"));
  testing_support::TempDir place;
  const std::string folder = place.Path("w"), moved = place.Path("moved");
  std::filesystem::create_directory(folder);
  session().Reset();
  session().set_text_path(work().path());
  ASSERT_TRUE(session().set_working_dir(folder));
  host::Model* top = nullptr;
  ASSERT_EQ(session().RetrieveModel(work().Path("tpl/top.asm"), host::ModelType::Assembly, &top), host::kOk)
      << session().retrieve_error();
  session().BeginSaves();
  ASSERT_EQ(session().SaveModel(top), host::kOk);
  std::filesystem::rename(folder, moved);
  std::filesystem::create_directory(folder);
  EXPECT_EQ(session().EndSaves(), host::kCantWrite);
  EXPECT_EQ(session().messages().Last(),
            "cannot save TOP.ASM: the working folder " + folder +
                " is no longer the folder this host opened: it was moved away or replaced since; not saved: "
                "PLATE.PRT, TOP.ASM");
  for (const std::string& in : {folder, moved})
    for (const char* file : {"top.asm", "plate.prt"}) EXPECT_FALSE(std::filesystem::exists(in + "/" + file)) << in << file;
  // The next save writes into the folder there now, held anew.
  EXPECT_EQ(session().SaveModel(top), host::kOk);
  EXPECT_TRUE(std::filesystem::exists(folder + "/top.asm"));
  EXPECT_FALSE(std::filesystem::exists(moved + "/top.asm"));
}

}  // namespace

}  // namespace session_test
