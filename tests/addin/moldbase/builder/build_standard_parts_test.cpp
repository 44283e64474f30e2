// The standard parts of a built mold base: every copy on its datums where the record's
// positions put them once the mold base regenerates, kept by a plain rebuild, and added and
// deleted by their stored ids as quantities, gate types and switches change.
#include <filesystem>
#include <map>
#include <memory>

#include "build_fixture.h"
#include "common/project_settings.h"
#include "host/files/model_file.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/moldbase_types.h"
#include "moldbase/record/record_numbers.h"
#include "support/session_fixture.h"
#include "toolkit/handles.h"
#include "toolkit/toolkit.h"

namespace moldbase_testing {

namespace build_standard_parts_test {
namespace {

using host::ModelType;

double RecordValue(const std::string& name) {
  const int line = FindMoldBaseField(name.c_str());
  EXPECT_NE(line, 0) << name;
  return line ? RecordNumber(MoldBaseRecord.Field(line)) : 0.0;
}
double RecordValue(const char* prefix, int n) { return RecordValue(prefix + std::to_string(n)); }

class StandardParts : public BuildTest {
 protected:
  host::Model* Cavity() { return Asm(prefix_ + "_CAVITY_COMP"); }
  host::Model* Core() { return Asm(prefix_ + "_CORE_COMP"); }
  static std::string Stored(const host::Model* m, const std::string& name) { return Param(m, 7, name); }
  static std::string Stored(const host::Model* m, const char* kind, int n) {
    return Stored(m, kind + std::to_string(n) + "_ID");
  }
  // The copy of a stored id: a component feature of the assembly, or null.
  static const host::Feature* Copy(const host::Model* m, const char* kind, int n) {
    const int id = std::atoi(Stored(m, kind, n).c_str());
    const host::Feature* f = id > 0 ? m->FindFeature(id) : nullptr;
    return f && f->component ? f : nullptr;
  }
  static double PlaneZ(const host::Model* m, const char* plane) {
    return host::FindDrivenDatum(*m, plane)->origin[2];
  }
  static int ComponentCount(const host::Model* m) {
    int count = 0;
    for (const auto& f : m->features()) count += f->component ? 1 : 0;
    return count;
  }
  // Copy n of a kind stands on the corner its number gives (or the record's position `pin`
  // where it is given), at the record's distances: 1 to 4 in the quadrants +X+Y, -X+Y, -X-Y,
  // +X-Y, 5 on the side of 1, 6 on the side of 3.
  void ExpectCorner(const host::Model* m, const char* kind, int n, const char* x, const char* y, const char* plane,
                    int pin = 0) {
    static const int q[6][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {1, 1}, {-1, -1}};
    const int p = pin ? pin : n;
    ExpectAt(m, kind, n, q[p - 1][0] * RecordValue(x, p), q[p - 1][1] * RecordValue(y, p), plane);
  }
  void ExpectAt(const host::Model* m, const char* kind, int n, double x, double y, const char* plane) {
    const host::Feature* f = Copy(m, kind, n);
    ASSERT_NE(f, nullptr) << kind << n;
    EXPECT_TRUE(f->component->placed) << kind << n;
    const host::Vec3& at = f->component->placement.origin;
    EXPECT_NEAR(at[0], x, 1e-9) << kind << n;
    EXPECT_NEAR(at[1], y, 1e-9) << kind << n;
    EXPECT_NEAR(at[2], PlaneZ(m, plane), 1e-9) << kind << n << " on " << plane;
  }
  // Every component of both assemblies with its placement, and every stored id and count.
  std::map<std::string, std::string> Snapshot() {
    std::map<std::string, std::string> snapshot;
    for (host::Model* m : {Cavity(), Core()}) {
      for (const auto& f : m->features()) {
        if (f->component) {
          const host::Transform& t = f->component->placement;
          snapshot[m->name() + "/" + std::to_string(f->id)] =
              f->component->model->name() + " " + std::to_string(t.origin[0]) + " " + std::to_string(t.origin[1]) +
              " " + std::to_string(t.origin[2]) + " " + std::to_string(t.z[2]);
        }
        if (f->id == 7)
          for (const auto& p : f->parameters) snapshot[m->name() + ":" + p.name] = p.value.text;
      }
      for (const auto& d : m->dimensions())
        snapshot[m->name() + ":" + d.symbol] = std::to_string(d.value) + (d.flipped ? " flipped" : "");
    }
    return snapshot;
  }
  // The journal's lines that add or delete a feature of the component assemblies.
  std::vector<std::string> AddedOrDeleted() {
    std::vector<std::string> lines;
    for (const std::string& line : session().journal().TextsOf(host::JournalKind::Model))
      if ((line.rfind("assembled ", 0) == 0 || line.rfind("deleted feature", 0) == 0) &&
          (line.find("CAVITY_COMP.ASM") != std::string::npos || line.find("CORE_COMP.ASM") != std::string::npos))
        lines.push_back(line);
    return lines;
  }
  bool Says(const MoldBaseBuildResult& result, const std::string& part) {
    for (const CString& line : result.Failures)
      if (line.str().find(part) != std::string::npos) return true;
    return false;
  }
  // A rebuild with one change to the record.
  MoldBaseBuildResult Rebuild(const std::function<void(MoldBaseRecordType&)>& change) {
    session().journal().Clear();
    return Build([&](MoldBaseBuildInput& in) {
      change(MoldBaseRecord);
      TakeChoices(in);
    });
  }
  // The customer's template of a component assembly, changed by the test.
  void ChangeTemplate(const char* file, const std::function<void(host::Model*)>& change) {
    std::unique_ptr<host::Model> model;
    std::string error;
    ASSERT_TRUE(host::LoadModelFile(CustomerFile(file).u8string(), &model, &error)) << error;
    change(model.get());
    ASSERT_TRUE(host::SaveModelFile(*model, CustomerFile("").u8string(), &error)) << error;
  }

  std::string prefix_ = "T1";
};

// A new project with six return pins (pin 5 on the negative side), six ejector guide pins and
// a stripper plate: every copy stands on its datums where the record's positions put them,
// at the heights of the stack. A rebuild that changes nothing adds, deletes and moves nothing.
TEST_F(StandardParts, ACompleteMoldBaseStandsWhereTheRecordPutsItAndARebuildKeepsIt) {
  const MoldBaseBuildResult result = Build([](MoldBaseBuildInput&) {
    MoldBaseRecordType& r = MoldBaseRecord;
    r.QTY_RP = "6";
    r.RPX5 = "60";
    r.RPY5 = "-40";
    r.RPX6 = "60";
    r.RPY6 = "45";
    r.QTY_EGP = "6";
    r.EGPX5 = "30";
    r.EGPY5 = "20";
    r.EGPX6 = "30";
    r.EGPY6 = "-25";
    r.STR_PLT = "YES";
  });
  ASSERT_EQ(result.Outcome, MoldBaseBuildOutcome::Built);
  EXPECT_EQ(Texts(result.Failures), std::vector<std::string>{});
  const host::Model* cavity = Cavity();
  const host::Model* core = Core();
  ASSERT_TRUE(cavity && core);
  const MoldBaseRecordType& r = MoldBaseRecord;

  // The planes at the stack's heights: the top clamp plate's face, the ejector plate's.
  EXPECT_EQ(PlaneZ(cavity, "ADTM4"), RecordValue("THICKNESS_A") + RecordValue("THICKNESS_TP"));
  EXPECT_EQ(PlaneZ(core, "ADTM5"), -(RecordValue("THICKNESS_B") + RecordValue("THICKNESS_STR") +
                                     RecordValue("THICKNESS_SB") - RecordValue("THICKNESS_STOPPIN") -
                                     RecordValue("THICKNESS_EP")));

  for (int n = 1; n <= 4; ++n) {
    ExpectCorner(cavity, "GBUSH", n, "GPX", "GPY", "ADTM5");
    ExpectCorner(core, "GPIN", n, "GPX", "GPY", "ADTM10");
    ExpectCorner(core, "GPSTRBUSH", n, "GPX", "GPY", "ADTM1");
    ExpectAt(core, "SCREWSB", n, RecordValue("SBSCREWX", n), RecordValue("SBSCREWY", n), "ADTM7");
  }
  // The ejector guide pins' copies stand at the record's pins 1, 3, 2, 4, 5, 6: two pins take
  // opposite corners.
  const int egpPins[] = {1, 3, 2, 4, 5, 6};
  for (int n = 1; n <= 6; ++n) {
    ExpectCorner(core, "RPIN", n, "RPX", "RPY", "ADTM5");
    ExpectCorner(core, "RPSCREW", n, "RPX", "RPY", "ADTM9");
    ExpectCorner(core, "EGPIN", n, "EGPX", "EGPY", "ADTM7", egpPins[n - 1]);
    ExpectCorner(core, "EGBUSH", n, "EGPX", "EGPY", "ADTM5", egpPins[n - 1]);
  }
  // The return pin 5 below the centre line, pin 6 (on the side of pin 3) too.
  EXPECT_EQ(Copy(core, "RPIN", 5)->component->placement.origin[1], -40);
  EXPECT_EQ(Copy(core, "RPIN", 6)->component->placement.origin[1], -45);
  const int screws = RecordWholeNumber(r.QTY_CVSCREW);
  ASSERT_GT(screws, 4);
  for (int n = 1; n <= screws; ++n)
    ExpectAt(cavity, "SCREW", n, RecordValue("CVSCREWX", n), RecordValue("CVSCREWY", n), "ADTM4");
  EXPECT_EQ(Stored(cavity, "SCREW", screws + 1), "0");
  EXPECT_EQ(Stored(cavity, "SCREW_COUNT"), r.QTY_CVSCREW.str());
  for (int n = 1; n <= RecordWholeNumber(r.QTY_CRSCREWR); ++n)
    ExpectAt(core, "CRSCREWR", n, RecordValue("CRSCREWRX", n), RecordValue("CRSCREWRY", n), "ADTM7");
  for (int n = 1; n <= RecordWholeNumber(r.QTY_CRSCREWL); ++n)
    ExpectAt(core, "CRSCREWL", n, -RecordValue("CRSCREWLX", n), RecordValue("CRSCREWLY", n), "ADTM7");
  for (int n = 1; n <= RecordWholeNumber(r.QTY_EPSCREW); ++n)
    ExpectAt(core, "SCREWEP", n, RecordValue("EPSCREWX", n), RecordValue("EPSCREWY", n), "ADTM6");
  // The standard parts are the project's models, sized from the catalogue.
  const host::Model* pin = Prt("T1_GUIDE_PIN01");
  ASSERT_NE(pin, nullptr);
  EXPECT_EQ(Dim(pin, "d13")->value, RecordValue("DIA_GPIN"));
  EXPECT_EQ(Copy(core, "GPIN", 1)->component->model, pin);

  // A plain rebuild, as the designer confirms the dialog again without a change.
  const auto before = Snapshot();
  session().journal().Clear();
  const MoldBaseBuildResult again = Build();
  ASSERT_EQ(again.Outcome, MoldBaseBuildOutcome::Built);
  EXPECT_EQ(again.Mode, MoldBaseBuildMode::Rebuild);
  EXPECT_EQ(Texts(again.Failures), std::vector<std::string>{});
  EXPECT_EQ(AddedOrDeleted(), std::vector<std::string>{});
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(Dim(core, "d38")->flipped);  // the return pin 5's Y kept its side
}

// The quantity of a family: lowered, its copies above it are deleted and their ids cleared;
// raised, the missing ones are assembled; 0 deletes all; a quantity beyond the table's
// positions is held to it and said.
TEST_F(StandardParts, QuantitiesAddAndDeleteTheCopiesAboveThem) {
  Build([](MoldBaseBuildInput&) { MoldBaseRecord.QTY_CVSCREW = "8"; });
  const host::Model* cavity = Cavity();
  std::map<int, std::string> ids;
  for (int n = 1; n <= 8; ++n) ids[n] = Stored(cavity, "SCREW", n);

  MoldBaseBuildResult result = Rebuild([](MoldBaseRecordType& r) { r.QTY_CVSCREW = "4"; });
  EXPECT_EQ(Texts(result.Failures), std::vector<std::string>{});
  EXPECT_EQ(AddedOrDeleted().size(), 4u);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(Stored(cavity, "SCREW", n), ids[n]) << n;
  for (int n = 5; n <= 8; ++n) {
    EXPECT_EQ(Stored(cavity, "SCREW", n), "0") << n;
    EXPECT_EQ(cavity->FindFeature(std::atoi(ids[n].c_str())), nullptr) << n;
  }
  EXPECT_EQ(Stored(cavity, "SCREW_COUNT"), "4");

  result = Rebuild([](MoldBaseRecordType& r) { r.QTY_CVSCREW = "8"; });
  EXPECT_EQ(AddedOrDeleted().size(), 4u);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(Stored(cavity, "SCREW", n), ids[n]) << n;
  for (int n = 5; n <= 8; ++n) EXPECT_NE(Copy(cavity, "SCREW", n), nullptr) << n;
  EXPECT_EQ(Stored(cavity, "SCREW_COUNT"), "8");

  // The ejector-plate screws: 6, then 0.
  Rebuild([](MoldBaseRecordType& r) { r.QTY_EPSCREW = "6"; });
  const host::Model* core = Core();
  EXPECT_EQ(Stored(core, "SCREWEP_COUNT"), "6");
  const int before = ComponentCount(core);
  Rebuild([](MoldBaseRecordType& r) { r.QTY_EPSCREW = "0"; });
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(Stored(core, "SCREWEP", n), "0") << n;
  EXPECT_EQ(Stored(core, "SCREWEP_COUNT"), "0");
  EXPECT_EQ(ComponentCount(core), before - 6);

  // 25 cavity screws: the 20 positions, the count 20, and the summary says so.
  result = Rebuild([](MoldBaseRecordType& r) { r.QTY_CVSCREW = "25"; });
  EXPECT_EQ(Stored(cavity, "SCREW_COUNT"), "20");
  EXPECT_NE(Copy(cavity, "SCREW", 20), nullptr);
  EXPECT_TRUE(Says(result, "QTY_CVSCREW = 25")) << Texts(result.Failures).size();
  // A stored count beyond the table is said too.
  testing_support::SetFeatureParameterText(Cavity(), 7, "SCREW_COUNT", "30");
  result = Rebuild([](MoldBaseRecordType& r) { r.QTY_CVSCREW = "20"; });
  EXPECT_TRUE(Says(result, "SCREW_COUNT = 30"));
  EXPECT_EQ(Stored(cavity, "SCREW_COUNT"), "20");
  EXPECT_EQ(AddedOrDeleted(), std::vector<std::string>{});
}

// A family switched off deletes its copies; the ejector guide pins keep their count, and
// come back as new copies when switched on again. The core screws have no removal.
TEST_F(StandardParts, AFamilySwitchedOffIsDeleted) {
  BuildNewProject();
  const host::Model* core = Core();
  const std::string count = Stored(core, "EGP_COUNT");
  const int pins = RecordWholeNumber(MoldBaseRecord.QTY_EGP);
  ASSERT_GT(pins, 0);
  ASSERT_NE(Copy(core, "EGPIN", 1), nullptr);
  const std::string first = Stored(core, "EGPIN", 1);

  Rebuild([](MoldBaseRecordType& r) { r.EGP = "NO"; });
  for (int n = 1; n <= pins; ++n) {
    EXPECT_EQ(Stored(core, "EGPIN", n), "0") << n;
    EXPECT_EQ(Stored(core, "EGBUSH", n), "0") << n;
  }
  EXPECT_EQ(AddedOrDeleted().size(), 2u * pins);
  EXPECT_EQ(Stored(core, "EGP_COUNT"), count);

  Rebuild([](MoldBaseRecordType& r) { r.EGP = "YES"; });
  EXPECT_NE(Copy(core, "EGPIN", 1), nullptr);
  EXPECT_NE(Stored(core, "EGPIN", 1), first);
  EXPECT_NE(Copy(core, "EGBUSH", pins), nullptr);

  // Without space blocks: space-block, ejector-plate and return-pin screws go, the core
  // screws stay.
  const std::string coreScrew = Stored(core, "CRSCREWR", 1);
  const MoldBaseBuildResult result = Rebuild([](MoldBaseRecordType& r) { r.SPACEBLOCK = "NO"; });
  EXPECT_EQ(Texts(result.Failures), std::vector<std::string>{});
  EXPECT_EQ(Stored(core, "SCREWSB", 1), "0");
  EXPECT_EQ(Stored(core, "SCREWEP", 1), "0");
  EXPECT_EQ(Stored(core, "SCREWEP_COUNT"), "0");
  EXPECT_EQ(Stored(core, "RPIN", 1), "0");
  EXPECT_EQ(Stored(core, "CRSCREWR", 1), coreScrew);
}

// A mold base taken from the large gate to the pin-point gate gets its support pins,
// collars, bushings and puller bolts copied from their templates and named by the project;
// rebuilt unchanged, it finds them under their project names; back to the large gate, they
// are deleted while the guide bushes stay, and the cavity screws come.
TEST_F(StandardParts, APinPointMoldBaseAndBackToTheLargeGate) {
  BuildNewProject();
  const host::Model* cavity = Cavity();
  const std::string bush = Stored(cavity, "GBUSH", 1);
  const int screws = RecordWholeNumber(MoldBaseRecord.QTY_CVSCREW);

  // The puller bolts' extensions of the configuration file: bolt A's at the offset band's
  // edge (the offset kind of constraint, no offset handed over), bolt B's mated 5 away.
  session().journal().Clear();
  MoldBaseBuildResult result = Build([](MoldBaseBuildInput& in) {
    MoldBaseRecord.MBTYPE = kPinPointGate;
    TakeChoices(in);
    in.Config.PullerBoltAExtended = in.Config.PullerBoltBExtended = "YES";
    in.Config.PullerBoltAExtension = "0.01";
    in.Config.PullerBoltBExtension = "5";
  });
  EXPECT_EQ(Texts(result.Failures), std::vector<std::string>{});
  const host::Constraint& a = Copy(cavity, "PULLERA", 1)->component->constraints.at(1);
  EXPECT_EQ(a.type, "align_offset");
  EXPECT_EQ(a.asm_ref, "ADTM2");
  EXPECT_EQ(a.comp_ref, "END_SURFACE");
  EXPECT_FALSE(a.offset_set);
  const host::Constraint& b = Copy(cavity, "PULLERB", 1)->component->constraints.at(1);
  EXPECT_EQ(b.type, "mate_offset");
  EXPECT_EQ(b.offset, -5);
  EXPECT_EQ(Dim(Prt("T1_PULLERBOLT_B"), "d2")->value, RecordValue("LENGTH_SHDBOLTB") + 5);
  const char* pinPoint[] = {"SPIN", "SPCOLLAR", "SPBUSH", "SP_STRBUSH", "PULLERA", "PULLERB"};
  for (const char* kind : pinPoint)
    for (int n = 1; n <= 4; ++n) EXPECT_NE(Copy(cavity, kind, n), nullptr) << kind << n;
  for (int n = 1; n <= screws; ++n) EXPECT_EQ(Stored(cavity, "SCREW", n), "0") << n;
  EXPECT_TRUE(Has(result.Retrieved, "SUPPORT_PIN.PRT"));
  const auto renamed = std::find_if(result.Renamed.begin(), result.Renamed.end(),
                                    [](const RenamedModel& m) { return m.from == "SUPPORT_PIN.PRT"; });
  ASSERT_NE(renamed, result.Renamed.end());
  EXPECT_EQ(renamed->to, "T1_SUPPORT_PIN.PRT");
  for (int n = 1; n <= 4; ++n) ExpectCorner(cavity, "SPIN", n, "SPINX", "SPINY", "ADTM4");

  result = Rebuild([](MoldBaseRecordType&) {});
  EXPECT_TRUE(Has(result.Retrieved, "T1_SUPPORT_PIN.PRT"));
  EXPECT_FALSE(Has(result.Retrieved, "SUPPORT_PIN.PRT"));
  EXPECT_TRUE(result.Renamed.empty());
  EXPECT_EQ(AddedOrDeleted(), std::vector<std::string>{});

  result = Rebuild([](MoldBaseRecordType& r) { r.MBTYPE = kLargeGate; });
  EXPECT_EQ(Texts(result.Failures), std::vector<std::string>{});
  for (const char* kind : pinPoint)
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(Stored(cavity, kind, n), "0") << kind << n;
  EXPECT_EQ(Stored(cavity, "GBUSH", 1), bush);
  for (int n = 1; n <= screws; ++n) EXPECT_NE(Copy(cavity, "SCREW", n), nullptr) << n;
  EXPECT_EQ(AddedOrDeleted().size(), 24u + screws);
}

// The stored ids are trusted but checked: a copy deleted by hand is not made again (the
// summary names it); an id that names another family's component is cleared, not deleted.
TEST_F(StandardParts, StoredIdsThatNameNoCopyOfTheFamily) {
  Build([](MoldBaseBuildInput&) { MoldBaseRecord.QTY_CVSCREW = "8"; });
  host::Model* cavity = Cavity();
  const int bush2 = std::atoi(Stored(cavity, "GBUSH", 2).c_str());
  ProFeatureDeleteOptions clip[] = {PRO_FEAT_DELETE_CLIP};
  int id = bush2;
  ASSERT_EQ(ProFeatureDelete(toolkit::HandleOf(cavity), &id, 1, clip, 1), PRO_TK_NO_ERROR);
  const std::string bush1 = Stored(cavity, "GBUSH", 1);
  const std::string screw8 = Stored(cavity, "SCREW", 8);
  testing_support::SetFeatureParameterText(cavity, 7, "SCREW8_ID", bush1);

  const MoldBaseBuildResult result = Rebuild([](MoldBaseRecordType& r) { r.QTY_CVSCREW = "4"; });
  EXPECT_EQ(Stored(cavity, "GBUSH", 2), std::to_string(bush2));
  EXPECT_EQ(cavity->FindFeature(bush2), nullptr);
  EXPECT_TRUE(Says(result, "GBUSH2_ID")) << Texts(result.Failures).size();
  EXPECT_EQ(Stored(cavity, "SCREW", 8), "0");
  EXPECT_NE(cavity->FindFeature(std::atoi(bush1.c_str())), nullptr);  // the bush stays
  EXPECT_NE(cavity->FindFeature(std::atoi(screw8.c_str())), nullptr);  // its id was lost
  EXPECT_TRUE(Says(result, "SCREW8_ID"));
}

// A project built before the stripper plate's fourth bushing had a model of its own holds a
// copy of the first three's model there. Rebuilt with HASCO's guides (whose fourth bushing is
// bored wider), the old copy gives way to one of the fourth bushing's model on its axis, and
// the rebuild says nothing; rebuilt without the stripper plate, the old copy goes with the
// others.
TEST_F(StandardParts, AnOldProjectsFourthStripperBushingIsReplaced) {
  struct Case {
    const char* what;
    const char* stripperPlate;
  };
  for (const Case& c : {Case{"rebuilt with the stripper plate", "YES"}, Case{"rebuilt without it", "NO"}}) {
    SCOPED_TRACE(c.what);
    Build([](MoldBaseBuildInput&) {
      MoldBaseRecord.STR_PLT = "YES";
      MoldBaseRecord.GPSUPPLIER = "HASCO";
    });
    host::Model* core = Core();
    ASSERT_NE(core, nullptr);
    const host::Feature* fourth = Copy(core, "GPSTRBUSH", 4);
    host::Model* old = Prt("T1_GP_STR_BUSHING");
    ASSERT_TRUE(fourth && old);
    const std::string oldId = Stored(core, "GPSTRBUSH", 4);
    const std::string first = Stored(core, "GPSTRBUSH", 1);
    // As the earlier build assembled it.
    core->EditFeature(fourth->id, [old](host::Feature& f) { f.component->model = old; });

    const MoldBaseBuildResult result = Rebuild([&c](MoldBaseRecordType& r) { r.STR_PLT = c.stripperPlate; });
    EXPECT_EQ(Texts(result.Failures), std::vector<std::string>{});
    EXPECT_EQ(core->FindFeature(std::atoi(oldId.c_str())), nullptr);
    if (std::string(c.stripperPlate) == "YES") {
      const host::Feature* replaced = Copy(core, "GPSTRBUSH", 4);
      ASSERT_NE(replaced, nullptr);
      EXPECT_EQ(replaced->component->model, Prt("T1_GP_STR_BUSHING02"));
      EXPECT_EQ(Stored(core, "GPSTRBUSH", 1), first);
      ExpectCorner(core, "GPSTRBUSH", 4, "GPX", "GPY", "ADTM1");
      // Its bore is the fourth guide pin's, wider than the first three's.
      EXPECT_GT(Dim(Prt("T1_GP_STR_BUSHING02"), "d1")->value, Dim(old, "d1")->value);
      session().journal().Clear();
      EXPECT_EQ(Texts(Rebuild([](MoldBaseRecordType&) {}).Failures), std::vector<std::string>{});
      EXPECT_EQ(AddedOrDeleted(), std::vector<std::string>{});
    } else {
      for (int n = 1; n <= 4; ++n) EXPECT_EQ(Stored(core, "GPSTRBUSH", n), "0") << n;
    }
  }
}

// A datum the template lacks leaves that copy out (not recorded, said), the others are
// placed; a template without the carrier of the stored ids gets no copy at all (each build
// would add another set), said once, while the models are still sized and named.
TEST_F(StandardParts, AMissingDatumOrCarrier) {
  ChangeTemplate("cavity_comp.asm", [](host::Model* m) { m->RemoveFeature(m->FindFeatureByName("SCREW_3")->id); });
  ChangeTemplate("core_comp.asm", [](host::Model* m) { m->RemoveFeature(7); });
  const MoldBaseBuildResult result = Build();
  ASSERT_EQ(result.Outcome, MoldBaseBuildOutcome::Built);
  const host::Model* cavity = Cavity();
  EXPECT_EQ(Stored(cavity, "SCREW", 3), "0");
  EXPECT_NE(Copy(cavity, "SCREW", 2), nullptr);
  EXPECT_NE(Copy(cavity, "SCREW", 4), nullptr);
  EXPECT_TRUE(Says(result, "SCREW_3"));
  EXPECT_EQ(ComponentCount(Core()), 0);
  EXPECT_EQ(std::count_if(result.Failures.begin(), result.Failures.end(),
                          [](const CString& line) { return line.str().find("T1_CORE_COMP") != std::string::npos ||
                                                           line.str().find("CORE_COMP.ASM") != std::string::npos; }),
            1);
  EXPECT_NE(Prt("T1_GUIDE_PIN01"), nullptr);
  EXPECT_EQ(Dim(Prt("T1_GUIDE_PIN01"), "d13")->value, RecordValue("DIA_GPIN"));
}

// A new prefix renames the models and the assemblies; no copy is assembled or deleted.
TEST_F(StandardParts, APrefixChangeNeitherAssemblesNorDeletes) {
  BuildNewProject();
  prefix_ = "T1";
  const auto before = Snapshot();
  session().journal().Clear();
  const MoldBaseBuildResult result = Build([](MoldBaseBuildInput& in) {
    ProjectSettings.NewPartPrefix = "T2";
    in.PrefixChanged = true;
  });
  ASSERT_EQ(result.Mode, MoldBaseBuildMode::PrefixChange);
  EXPECT_EQ(Texts(result.Failures), std::vector<std::string>{});
  EXPECT_EQ(AddedOrDeleted(), std::vector<std::string>{});
  prefix_ = "T2";
  ASSERT_TRUE(Cavity() && Core());
  std::map<std::string, std::string> after;
  for (const auto& [renamed, text] : Snapshot()) {
    std::string key = renamed, value = text;
    key.replace(0, 2, "T1");
    const size_t model = value.find("T2_");
    if (model == 0) value.replace(0, 2, "T1");
    after[key] = value;
  }
  EXPECT_EQ(after, before);
  EXPECT_NE(Prt("T2_GUIDE_BUSH01"), nullptr);
  EXPECT_EQ(Prt("T1_GUIDE_BUSH01"), nullptr);
}

}  // namespace
}  // namespace build_standard_parts_test

}  // namespace moldbase_testing
