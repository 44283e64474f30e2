// A model keeps itself whole: a deletion leaves no record pointing at what went, a save never
// writes a file its reader refuses (nothing is replaced then), a file an earlier host wrote
// with a stale entry opens with that entry dropped and named, and the integrity check names
// what is not whole.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/regeneration/dependencies.h"
#include "host/session/integrity.h"
#include "host/files/model_file.h"
#include "host/model/status.h"
#include "support/session_fixture.h"

namespace model_integrity_test {

namespace {

// A plate with a counterbore placed as a UDF group: its point, and the hole built on it that
// cuts the plate (the group's cut).
const char* kPlate = R"({"format": "tarnis-model 1", "name": "plate", "type": "part",
  "features": [
    {"id": 1, "type": "datum_plane", "name": "TOP", "items": [{"id": 2, "type": "surface", "name": "TOP",
      "origin": [0, 0, 0], "direction": [0, 0, 1]}]},
    {"id": 3, "type": "protrusion", "name": "BODY"},
    {"id": 5, "type": "datum_point", "name": "PNT", "group": 4, "group_name": "SHD_HOLE",
     "items": [{"id": 6, "type": "point", "name": "PNT", "origin": [0, 0, 0]}], "parents": [1]},
    {"id": 7, "type": "hole", "name": "HOLE", "group": 4, "group_name": "SHD_HOLE", "parents": [1, 5]}],
  "groups": [{"id": 4, "name": "SHD_HOLE", "features": [5, 7], "cuts": [7]}]})";

// The same plate as a host that let a deletion leave its records wrote it: the group whose
// features went keeps its cut, a second group lists a cut that is none of its features, and a
// third kept nothing.
const char* kStalePlate = R"({"format": "tarnis-model 1", "name": "plate", "type": "part",
  "features": [
    {"id": 1, "type": "datum_plane", "name": "TOP", "items": [{"id": 2, "type": "surface", "name": "TOP",
      "origin": [0, 0, 0], "direction": [0, 0, 1]}]},
    {"id": 3, "type": "protrusion", "name": "BODY"},
    {"id": 9, "type": "datum_point", "name": "PNT2", "group": 8, "group_name": "SHD_HOLE",
     "items": [{"id": 10, "type": "point", "name": "PNT2", "origin": [10, 0, 0]}], "parents": [1]}],
  "groups": [{"id": 4, "name": "SHD_HOLE", "features": [], "cuts": [7]},
             {"id": 8, "name": "SHD_HOLE", "features": [9], "cuts": [11]},
             {"id": 12, "name": "SCREW", "features": []}]})";

// An assembly holding the plate, its TOP aligned with the assembly's.
const char* kTop = R"({"format": "tarnis-model 1", "name": "top", "type": "assembly",
  "features": [
    {"id": 1, "type": "datum_plane", "name": "ASM_TOP", "items": [{"id": 2, "type": "surface", "name": "ASM_TOP",
      "origin": [0, 0, 0], "direction": [0, 0, 1]}]},
    {"id": 10, "type": "component", "component": {"model": "plate.prt", "constraints": [
      {"type": "align", "asm_ref": "ASM_TOP", "comp_ref": "TOP", "asm_item": 2, "comp_item": 2}]}}]})";

std::string Written(const host::Model& model) {
  std::string text, why;
  EXPECT_TRUE(host::SerializeModel(model, &text, &why)) << why;
  return text;
}

// The plate's group takes a reference to the item of the plate seen through the top's
// component `component`.
void Refer(host::Model* plate, int item, int component) {
  plate->EditGroups([&](std::vector<host::UdfGroup>& groups) {
    host::UdfReference r;
    r.prompt = "surface";
    r.model = "PLATE.PRT";
    r.item_id = item;
    r.has_path = true;
    r.path = {"TOP.ASM", {component}};
    groups[0].references.push_back(r);
  });
}

class ModelIntegrity : public testing_support::SessionTest {
 protected:
  host::Model* Retrieve(const char* file, host::ModelType type) {
    host::Model* model = nullptr;
    EXPECT_EQ(session().RetrieveModel(file, type, &model), host::kOk) << session().messages().Last();
    return model;
  }
};

}  // namespace

// Whatever of the group goes, the records hold only what is there and the file reads back;
// the group whose features all went goes with them.
TEST_F(ModelIntegrity, ADeletionLeavesNoRecordPointingAtWhatWent) {
  const struct {
    const char* what;
    int deleted;
    std::vector<int> features, cuts;  // of the group after; none: the group is gone
  } cases[] = {
      {"the cut alone", 7, {5}, {}},
      {"the group's first feature, which takes the cut", 5, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    session().Reset();
    session().set_working_dir(work().path());
    WriteModel("plate.prt", kPlate);
    host::Model* plate = Retrieve("plate.prt", host::ModelType::Part);
    ASSERT_NE(plate, nullptr);
    ASSERT_EQ(host::DeleteFeatures(plate, {c.deleted}, host::DeleteMode::Clip), host::kOk);
    const host::UdfGroup* group = plate->FindGroup(4);
    if (c.features.empty()) {
      EXPECT_EQ(group, nullptr);
    } else {
      ASSERT_NE(group, nullptr);
      EXPECT_EQ(group->feature_ids, c.features);
      EXPECT_EQ(group->cuts, c.cuts);
    }
    EXPECT_EQ(host::IntegrityFaults(*plate), std::vector<std::string>{});
    std::string why;
    EXPECT_TRUE(host::FileRoundTrips(*plate, &why)) << why;
    host::Model read;
    EXPECT_TRUE(host::ParseModel(Written(*plate), &read, &why)) << why;
  }
}

// A file written with stale group entries is refused by the strict reader (what a save reads
// back with), and opens in a session with the entries dropped and named; the model then differs
// from its file, and the next save writes it whole.
TEST_F(ModelIntegrity, AFileWithStaleGroupEntriesOpensWithThemDroppedAndNamed) {
  host::Model strict;
  std::string why;
  EXPECT_FALSE(host::ParseModel(kStalePlate, &strict, &why));
  EXPECT_EQ(why, "groups[0]: \"cuts\" must be a list of the group's features");
  host::Model mended;
  std::vector<std::string> dropped;
  ASSERT_TRUE(host::ParseModel(kStalePlate, &mended, &why, &dropped)) << why;
  EXPECT_EQ(dropped, (std::vector<std::string>{
                         "groups[0] (SHD_HOLE): the cut 7 is none of the group's features",
                         "groups[0] (SHD_HOLE): the group 4 has no features left",
                         "groups[1] (SHD_HOLE): the cut 11 is none of the group's features",
                         "groups[2] (SCREW): the group 12 has no features left"}));
  ASSERT_EQ(mended.groups().size(), 1u);
  EXPECT_EQ(mended.groups()[0].id, 8);
  EXPECT_EQ(mended.groups()[0].feature_ids, std::vector<int>{9});
  EXPECT_TRUE(mended.groups()[0].cuts.empty());

  WriteModel("top.asm", kTop);
  WriteModel("plate.prt", kStalePlate);
  host::Model* top = Retrieve("top.asm", host::ModelType::Assembly);
  ASSERT_NE(top, nullptr);
  const std::vector<std::string>& texts = session().messages().Texts();
  size_t named = 0;
  for (const std::string& text : texts)
    if (text.rfind("PLATE.PRT: dropped a stale entry of ", 0) == 0) ++named;
  EXPECT_EQ(named, 4u);
  host::Model* plate = session().FindModel("plate", host::ModelType::Part);
  ASSERT_NE(plate, nullptr);
  const std::vector<host::Model*> changed = session().ChangedModels();
  EXPECT_NE(std::find(changed.begin(), changed.end(), plate), changed.end());
  ASSERT_EQ(session().SaveModel(top), host::kOk);
  std::string text;
  ASSERT_TRUE(win32::ReadFileBytes(work().path() + "/plate.prt", text));
  host::Model again;
  EXPECT_TRUE(host::ParseModel(text, &again, &why)) << why;
}

// A model whose records the reader would refuse is not saved: the save fails naming it, and
// its file stays as it was.
TEST_F(ModelIntegrity, ASaveNeverWritesWhatTheReaderRefuses) {
  WriteModel("plate.prt", kPlate);
  host::Model* plate = Retrieve("plate.prt", host::ModelType::Part);
  ASSERT_NE(plate, nullptr);
  std::string before;
  ASSERT_TRUE(win32::ReadFileBytes(work().path() + "/plate.prt", before));
  plate->EditGroups([](std::vector<host::UdfGroup>& groups) { groups[0].cuts = {3}; });
  EXPECT_NE(session().SaveModel(plate), host::kOk);
  EXPECT_NE(session().messages().Last().find("cannot save PLATE.PRT: PLATE.PRT would be written as a file the next "
                                             "session cannot open whole (it reads back only by dropping groups[0] "
                                             "(SHD_HOLE): the cut 3 is none of the group's features)"),
            std::string::npos)
      << session().messages().Last();
  std::string after;
  ASSERT_TRUE(win32::ReadFileBytes(work().path() + "/plate.prt", after));
  EXPECT_EQ(after, before);
  // The integrity check names the same fault.
  EXPECT_EQ(host::IntegrityFaults(*plate),
            std::vector<std::string>{"PLATE.PRT: group 4 (SHD_HOLE): its cut 3 is none of its features"});
}

// A model's file that round-trips is known so while the model stays as it was saved or read;
// a write after it (a stale group record, the record mended again) is judged anew, the verdict
// kept for the model as it was standing for nothing else.
TEST_F(ModelIntegrity, AFileRoundTripIsJudgedAgainOnceTheModelIsWritten) {
  WriteModel("plate.prt", kPlate);
  host::Model* plate = Retrieve("plate.prt", host::ModelType::Part);
  ASSERT_NE(plate, nullptr);
  const auto set_cuts = [&](std::vector<int> cuts) {
    plate->EditGroups([&](std::vector<host::UdfGroup>& groups) { groups[0].cuts = cuts; });
  };
  const struct {
    const char* what;
    std::function<void()> write;  // none: the model as it stands
    bool round_trips;
  } steps[] = {
      {"as read", nullptr, true},
      {"as read, again", nullptr, true},
      {"saved", [&] { ASSERT_EQ(session().SaveModel(plate), host::kOk) << session().messages().Last(); }, true},
      {"saved, again", nullptr, true},
      {"a stale cut written", [&] { set_cuts({3}); }, false},
      {"a stale cut, again", nullptr, false},
      {"the cut mended", [&] { set_cuts({7}); }, true},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.write) step.write();
    std::string why;
    EXPECT_EQ(host::FileRoundTrips(*plate, &why), step.round_trips) << why;
  }
}

// A save's read-back knows a text it read back by all but its model's name (the copies of one
// part saved under names of their own read back once), and never takes a text the reader
// refuses for one it knows: a name that is no model's, or a change anywhere else.
TEST_F(ModelIntegrity, AReadBackKnowsATextByAllButItsNameAndRefusesWhatTheReaderRefuses) {
  WriteModel("plate.prt", kPlate);
  host::Model* plate = Retrieve("plate.prt", host::ModelType::Part);
  ASSERT_NE(plate, nullptr);
  ASSERT_EQ(session().SaveModel(plate), host::kOk) << session().messages().Last();
  const std::string text = Written(*plate);
  const std::string head = "\"name\": \"plate\"";
  ASSERT_NE(text.find(head), std::string::npos) << text;
  const auto named = [&](const std::string& name) {
    std::string copy = text;
    return copy.replace(copy.find(head), head.size(), "\"name\": \"" + name + "\"");
  };
  std::string stale = text;
  const std::string cuts = "\"cuts\": [7]";
  ASSERT_NE(stale.find(cuts), std::string::npos) << stale;
  stale.replace(stale.find(cuts), cuts.size(), "\"cuts\": [3]");
  const struct {
    const char* what;
    std::string text;
    bool reads_back;
  } cases[] = {
      {"the text saved", text, true},
      {"a copy under its own name", named("plate_2"), true},
      {"a name the writer writes otherwise", named("PLATE_3"), true},
      {"a name that is no model's", named("plate 4"), false},
      {"a name too long", named(std::string(32, 'p')), false},
      {"a stale cut", stale, false},
  };
  for (int round = 0; round < 2; ++round)
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (round ? ", again" : ""));
      std::string why;
      EXPECT_EQ(host::TextReadsBack(c.text, &why), c.reads_back) << why;
      host::Model read;
      EXPECT_EQ(host::TextReadsBack(c.text, &why, &read), c.reads_back) << why;
    }
}

// A file the session opened whole is known to read back; one it opened only by dropping stale
// entries is not, and a save's read-back of that text still refuses it.
TEST_F(ModelIntegrity, AFileOpenedOnlyByDroppingEntriesIsNotKnownToReadBack) {
  WriteModel("plate.prt", kStalePlate);
  ASSERT_NE(Retrieve("plate.prt", host::ModelType::Part), nullptr);
  std::string why;
  EXPECT_FALSE(host::TextReadsBack(kStalePlate, &why));
  EXPECT_EQ(why.rfind("it reads back only by dropping groups[0] (SHD_HOLE)", 0), 0u) << why;
  std::string whole = kPlate;
  whole.replace(whole.find("\"plate\""), 7, "\"whole\"");
  WriteModel("whole.prt", whole);
  ASSERT_NE(Retrieve("whole.prt", host::ModelType::Part), nullptr);
  EXPECT_TRUE(host::TextReadsBack(whole, &why)) << why;
}

// A solid's description is taken unchecked by a save's read-back only where the reader took its
// text before: one the host's code set is checked, and a save that would write one the reader
// refuses fails naming it.
TEST_F(ModelIntegrity, AReadBackChecksEveryDescriptionTheReaderHasNotTaken) {
  WriteModel("plate.prt", kPlate);
  host::Model* plate = Retrieve("plate.prt", host::ModelType::Part);
  ASSERT_NE(plate, nullptr);
  const struct {
    const char* description;
    const char* refused;  // "": saved
  } cases[] = {
      {R"({"kind": "sphere"})", "unknown solid kind \"sphere\""},
      {R"({"kind": "block", "min": [0, 0, 0], "max": [10, 10, 5]})", ""},
      {R"({"kind": "block", "min": [0, 0, 0], "max": [10, 10, 5], "colour": 1})", "unknown key \"colour\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    ASSERT_TRUE(plate->EditFeature(3, [&](host::Feature& f) { f.solid = c.description; }));
    std::string why;
    EXPECT_EQ(host::TextReadsBack(Written(*plate), &why, nullptr, plate), !*c.refused) << why;
    if (*c.refused) {
      EXPECT_NE(why.find(c.refused), std::string::npos) << why;
      EXPECT_NE(session().SaveModel(plate), host::kOk);
    } else {
      EXPECT_EQ(session().SaveModel(plate), host::kOk) << session().messages().Last();
    }
  }
}

// What the check names, fault by fault, on records a writer of the model could leave.
TEST_F(ModelIntegrity, TheCheckNamesEveryKindOfFault) {
  const struct {
    const char* what;
    void (*make)(host::Model* plate, host::Model* top);
    const char* fault;
  } cases[] = {
      {"a group's feature gone", [](host::Model* p, host::Model*) {
         p->EditGroups([](std::vector<host::UdfGroup>& g) { g[0].feature_ids.push_back(99); });
       }, "PLATE.PRT: group 4 (SHD_HOLE): its feature 99 is not there"},
      {"a group without features", [](host::Model* p, host::Model*) {
         p->EditGroups([](std::vector<host::UdfGroup>& g) { g[0].feature_ids.clear(); g[0].cuts.clear(); });
       }, "PLATE.PRT: group 4 (SHD_HOLE): it has no features left"},
      {"a reference to an item gone", [](host::Model* p, host::Model*) { Refer(p, 77, 10); },
       "PLATE.PRT: group 4 (SHD_HOLE): its reference surface: PLATE.PRT has no item 77"},
      {"a reference through a component gone", [](host::Model* p, host::Model*) { Refer(p, 2, 11); },
       "PLATE.PRT: group 4 (SHD_HOLE): its reference surface: its path TOP.ASM 11 to PLATE.PRT leads to no model"},
      {"a constraint to an item gone", [](host::Model*, host::Model* t) {
         t->EditFeature(10, [](host::Feature& f) { f.component->constraints[0].asm_item = 99; });
       }, "TOP.ASM: component 10 is constrained (align) to ASM_TOP: TOP.ASM has no item 99"},
      {"a cut made in a part, gone from it", [](host::Model*, host::Model* t) {
         t->AddGroup([] {
           host::UdfGroup g;
           g.id = 50;
           g.name = "EJP";
           g.intersections.push_back({{"TOP.ASM", {10}}, "PLATE.PRT", 0, {7, 88}});
           return g;
         }());
         t->EditGroups([](std::vector<host::UdfGroup>& g) { g[0].feature_ids = {10}; });
       }, "TOP.ASM: group 50 (EJP): its cut 88 in PLATE.PRT is not there"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    session().Reset();
    session().set_working_dir(work().path());
    WriteModel("plate.prt", kPlate);
    WriteModel("top.asm", kTop);
    host::Model* top = Retrieve("top.asm", host::ModelType::Assembly);
    ASSERT_NE(top, nullptr);
    host::Model* plate = session().FindModel("plate", host::ModelType::Part);
    EXPECT_EQ(host::SessionIntegrityFaults(), std::vector<std::string>{});
    c.make(plate, top);
    EXPECT_EQ(host::SessionIntegrityFaults(), std::vector<std::string>{c.fault});
  }
}

}  // namespace model_integrity_test
