/*
 * Checks how models get their names: which names are accepted, when a rename is refused, how the
 * next free number is found, and how a prefix is put on the parts and subassemblies of an
 * assembly. Model files are written to disk and loaded through the toolkit, and the resulting
 * names are read back from the session. The root folder and the new prefix are globals that the
 * tested code reads, so the fixture saves them, sets its own and puts them back. Files are written
 * with lower-case names while the session answers in upper case, hence the capitals in the
 * expectations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "common/model_naming.h"
#include "common/project_settings.h"
#include "common/wide_text.h"
#include "host/session/session.h"
#include "support/session_fixture.h"

namespace model_naming_test {

namespace {

// The raw string ends before the closing quote of the name, so the last piece adds that quote and
// the brace.
std::string Part(const std::string& name) {
  return R"({"format": "tarnis-model 1", "type": "part", "name": ")" + name + "\"}";
}

class ModelNaming : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    saved_root_ = AddInRootFolder;
    saved_new_prefix_ = ProjectSettings.NewPartPrefix;
    // The root must end in a backslash, because paths below it are appended without a separator of
    // their own.
    AddInRootFolder = CString(install_.path() + "\\");
  }
  void TearDown() override {
    AddInRootFolder = saved_root_;
    ProjectSettings.NewPartPrefix = saved_new_prefix_;
    SessionTest::TearDown();
  }
  // A failed retrieve is reported with the file's name but does not stop the test, so the returned
  // handle can still be null.
  ProMdl Load(const std::string& file, ProMdlType type = PRO_MDL_PART) {
    ProMdl model = nullptr;
    EXPECT_EQ(ProMdlRetrieve(ToWide(file).c_str(), type, &model), PRO_TK_NO_ERROR) << file;
    return model;
  }
  // Reads the name through the handle, so it shows a rename at once, whatever the file on disk is
  // called.
  std::string Name(ProMdl model) {
    ProName name;
    ProMdlNameGet(model, name);
    return FromWide(name);
  }
  // Asks the session and not the disk, which lets a test tell a file that was probed, and so
  // loaded, from one that merely exists.
  bool InSession(const std::string& name) { return session().FindModel(name, host::ModelType::Part) != nullptr; }

  testing_support::TempDir install_;
  CString saved_root_;
  CString saved_new_prefix_;
};

TEST(PlainModelNames, HoldOnlyAsciiLettersDigitsUnderscoresAndDashes) {
  EXPECT_TRUE(IsPlainModelName("PIL_Spring_SWL20x50_1"));
  EXPECT_TRUE(IsPlainModelName("a-b_C9"));
  // 31 characters is the longest name that passes; the same string with one more is refused below.
  EXPECT_TRUE(IsPlainModelName(CString(std::string(31, 'a').c_str())));
  // A dash is refused only at the front: "a-b_C9" passes above while "-a" fails here.
  for (const char* bad : {"", "-a", "a b", "a.b", "弹簧", "a/b", "a\\b"}) EXPECT_FALSE(IsPlainModelName(bad)) << bad;
  EXPECT_FALSE(IsPlainModelName(CString(std::string(32, 'a').c_str())));
}

TEST_F(ModelNaming, RenameModelKeepsTheHostsRefusals) {
  WriteModel("a.prt", Part("a"));
  WriteModel("b.prt", Part("b"));
  ProMdl a = Load("a.prt");
  Load("b.prt");
  EXPECT_EQ(RenameModel("ABC_PLATE", a), PRO_TK_NO_ERROR);
  EXPECT_EQ(Name(a), "ABC_PLATE");
  // The name belongs to the other loaded part, so the host's own status comes back instead of a
  // success.
  EXPECT_EQ(RenameModel("b", a), PRO_TK_E_FOUND);
  EXPECT_EQ(RenameModel(std::string(31, 'N').c_str(), a), PRO_TK_NO_ERROR);
  // One character more is refused whole, never cut to a name that may belong to another model.
  EXPECT_EQ(RenameModel(std::string(32, 'M').c_str(), a), PRO_TK_LINE_TOO_LONG);
  EXPECT_EQ(Name(a), std::string(31, 'N'));
}

TEST_F(ModelNaming, RenamesToTheFirstNumberNoPartAnswersTo) {
  WriteModel("ejpin.prt", Part("ejpin"));
  WriteModel("abc_ejp_1.prt", Part("abc_ejp_1"));
  WriteModel("abc_ejp_2.prt", Part("abc_ejp_2"));
  ProMdl pin = Load("ejpin.prt");
  // Numbers 1 and 2 are answered by files not yet loaded, so 3 is the first that finds nothing.
  EXPECT_EQ(RenameToFreeNumber("ABC_EJP", pin), PRO_TK_NO_ERROR);
  EXPECT_EQ(Name(pin), "ABC_EJP_3");
  // The probes stay loaded.
  EXPECT_TRUE(InSession("ABC_EJP_1"));
  EXPECT_TRUE(InSession("ABC_EJP_2"));

  // The renamed pin itself now answers to _3.
  WriteModel("spring.prt", Part("spring"));
  ProMdl spring = Load("spring.prt");
  ProName name;
  // No file is called abc_ejp_3, yet the number is taken by the pin renamed in session: 1, 2 and 3
  // are skipped and 4 is handed back in the name argument as well.
  EXPECT_EQ(RenameToFreeNumberName("ABC_EJP", spring, name), PRO_TK_NO_ERROR);
  EXPECT_EQ(FromWide(name), "ABC_EJP_4");
  EXPECT_EQ(Name(spring), "ABC_EJP_4");
}

TEST_F(ModelNaming, NumbersFromOneWhenNothingIsThere) {
  WriteModel("ejpin.prt", Part("ejpin"));
  ProMdl pin = Load("ejpin.prt");
  EXPECT_EQ(RenameToFreeNumber("ABC_EJP", pin), PRO_TK_NO_ERROR);
  EXPECT_EQ(Name(pin), "ABC_EJP_1");
}

TEST_F(ModelNaming, NumbersPastNineWithoutALeadingZero) {
  // The nine files carry plain single digits. Had the search asked for "P_S_01", it would have
  // found nothing and stopped there instead of going on to 10.
  for (int n = 1; n <= 9; ++n) WriteModel("p_s_" + std::to_string(n) + ".prt", Part("p_s_" + std::to_string(n)));
  WriteModel("spring.prt", Part("spring"));
  ProMdl spring = Load("spring.prt");
  EXPECT_EQ(RenameToFreeNumber("P_S", spring), PRO_TK_NO_ERROR);
  EXPECT_EQ(Name(spring), "P_S_10");
}

TEST_F(ModelNaming, RefusesANumberedNameThatWouldNotFit) {
  WriteModel("ejpin.prt", Part("ejpin"));
  ProMdl pin = Load("ejpin.prt");
  // The limit of 31 counts the suffix: 29 + "_1" is 31 and fits, 30 + "_1" is 32 and is refused.
  const std::string base29(29, 'B');
  EXPECT_EQ(RenameToFreeNumber(std::string(30, 'B').c_str(), pin), PRO_TK_LINE_TOO_LONG);
  EXPECT_EQ(Name(pin), "EJPIN");
  ProName name;
  EXPECT_EQ(RenameToFreeNumberName(std::string(30, 'B').c_str(), pin, name), PRO_TK_LINE_TOO_LONG);
  // On refusal the name argument comes back empty, so a caller finds no half-built name in it.
  EXPECT_EQ(FromWide(name), "");
  EXPECT_EQ(RenameToFreeNumber(base29.c_str(), pin), PRO_TK_NO_ERROR);
  EXPECT_EQ(Name(pin), base29 + "_1");
  EXPECT_EQ(GetFreeNumberText(std::string(29, 'C').c_str(), PRO_MDL_PART), "");  // "_01" makes 32
}

TEST_F(ModelNaming, ADamagedFileIsNotTakenForAFreeNumber) {
  WriteModel("ejpin.prt", Part("ejpin"));
  // The file exists but cannot be read as a model. That must end the search with an error, since
  // taking 1 as free would give the pin the name of a file already there.
  WriteModel("abc_ejp_1.prt", "this is no model");
  ProMdl pin = Load("ejpin.prt");
  EXPECT_EQ(RenameToFreeNumber("ABC_EJP", pin), PRO_TK_GENERAL_ERROR);
  EXPECT_EQ(Name(pin), "EJPIN");
}

// The names one command gives its many parts, the folder listed once: the numbers a file
// (a saved version too) or a model in session holds are skipped, as each single probe skips
// them, and a damaged file still ends the search.
TEST_F(ModelNaming, ACommandsPartsTakeTheNumbersNoFileOrModelHolds) {
  WriteModel("abc_ejp_1.prt", Part("abc_ejp_1"));
  // The version suffix after the extension is not part of the name: this file still holds number
  // 3.
  WriteModel("abc_ejp_3.prt.2", Part("abc_ejp_3"));
  WriteModel("spring.prt", Part("spring"));
  // No file named abc_ejp_4 exists, so a folder listing alone would miss this number.
  ASSERT_EQ(RenameModel("ABC_EJP_4", Load("spring.prt")), PRO_TK_NO_ERROR);  // in session only
  WriteModel("xyz_1.prt", "this is no model");
  std::vector<ProMdl> pins;
  for (const char* pin : {"pin_a", "pin_b", "pin_c", "pin_d"}) {
    WriteModel(std::string(pin) + ".prt", Part(pin));
    pins.push_back(Load(std::string(pin) + ".prt"));
  }
  // One object serves all four renames, so it must also take account of the names it has given out
  // itself.
  FreeNumberNames names;
  // Numbers 1 (file), 3 (saved version) and 4 (session) are taken. The first pin gets 2; the
  // second finds 2 used by the first and goes on to 5. The damaged xyz_1 leaves the third pin's
  // name alone, and the fourth shows that the object still works after that error.
  const struct {
    const char* base;
    ProError status;
    const char* named;
  } cases[] = {{"ABC_EJP", PRO_TK_NO_ERROR, "ABC_EJP_2"},
               {"ABC_EJP", PRO_TK_NO_ERROR, "ABC_EJP_5"},
               {"XYZ", PRO_TK_GENERAL_ERROR, "PIN_C"},
               {"OTHER", PRO_TK_NO_ERROR, "OTHER_1"}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    ProName name;
    EXPECT_EQ(names.Rename(cases[i].base, pins[i], name), cases[i].status) << cases[i].base;
    EXPECT_EQ(Name(pins[i]), cases[i].named);
  }
  // The files it probed stay loaded, as a single probe leaves them.
  EXPECT_TRUE(InSession("ABC_EJP_1"));
  EXPECT_TRUE(InSession("ABC_EJP_3"));
}

TEST_F(ModelNaming, FreeNumberTextHasTwoDigitsBelowTen) {
  for (int n = 1; n <= 9; ++n) {
    std::string name = "abc_lifter_0" + std::to_string(n);
    WriteModel(name + ".prt", Part(name));
  }
  // The files run from 01 to 09, so the first number without an answer is 10, which needs no
  // padding.
  EXPECT_EQ(GetFreeNumberText("ABC_LIFTER", PRO_MDL_PART), "10");
  EXPECT_TRUE(InSession("ABC_LIFTER_09"));
  // Only the text of the number is returned; no model of that name is loaded or made by asking.
  EXPECT_FALSE(InSession("ABC_LIFTER_10"));
  EXPECT_EQ(GetFreeNumberText("ABC_SLIDER", PRO_MDL_PART), "01");
  // Another type probes assemblies: the parts above do not count.
  WriteModel("abc_lifter_01.asm", R"({"format": "tarnis-model 1", "type": "assembly", "name": "abc_lifter_01"})");
  // The one assembly holds 01, so the answer is 02, although parts with that base reach 09.
  EXPECT_EQ(GetFreeNumberText("ABC_LIFTER", PRO_MDL_ASSEMBLY), "02");
  EXPECT_EQ(GetFreeNumberText("ABC_LIFTER", 3), "02");
}

TEST_F(ModelNaming, MakeRootPathPutsTheRootFolderInFront) {
  ProPath path;
  EXPECT_EQ(MakeRootPath(path, "component_info\\screw\\ScrewData.txt"), 0);
  EXPECT_EQ(FromWide(path), install_.path() + "\\component_info\\screw\\ScrewData.txt");
  std::string long_path(PRO_PATH_SIZE, 'x');
  // The relative part alone already has PRO_PATH_SIZE characters, leaving no room for the root or
  // the terminator. The buffer still holds the path from the call above, so the empty result below
  // proves it was cleared.
  EXPECT_EQ(MakeRootPath(path, long_path.c_str()), PRO_TK_LINE_TOO_LONG);
  EXPECT_EQ(FromWide(path), "");
}

// top.asm: ABC_PIN, PLATE (placed twice), XABC and a sub-assembly SUB with its own part CORE;
// a suppressed component's part is left alone.
class PrefixRenaming : public ModelNaming {
 protected:
  void SetUp() override {
    ModelNaming::SetUp();
    // Writing a file does not load it. Only the parts that an assembly refers to show up in the
    // session, so each test sees just the ones it places.
    for (const char* name : {"abc_pin", "plate", "xabc", "core", "hidden", "abc_plate_abc", "pin"})
      WriteModel(std::string(name) + ".prt", Part(name));
    WriteModel("sub.asm", R"({"format": "tarnis-model 1", "type": "assembly", "name": "sub", "features": [
      {"id": 1, "type": "component", "component": {"model": "core.prt"}}]})");
    // The two records serve as a stamp: a part that was given this file has both parameters, with
    // "Li" in MODELED_BY.
    install_.WriteFile("text/Parameter.txt", "# MATERIAL -\r\n# MODELED_BY Li\r\n");
  }
  // Builds top.asm from a list of file names and loads it; a leading "-" marks a component as
  // suppressed and is cut off the name. An empty list gives an assembly with no features.
  ProMdl Top(const std::vector<std::string>& components) {
    std::string json = R"({"format": "tarnis-model 1", "type": "assembly", "name": "top", "features": [)";
    int id = 10;
    for (const std::string& c : components) {
      bool suppressed = c[0] == '-';
      std::string model = suppressed ? c.substr(1) : c;
      // The id starts at 10 and is advanced while an entry is written, so a comma goes in front of
      // every entry but the first.
      if (id > 10) json += ",";
      json += R"({"id": )" + std::to_string(id++) + R"(, "type": "component", )" +
              (suppressed ? R"("status": "suppressed", )" : "") + R"("component": {"model": ")" + model + "\"}}";
    }
    WriteModel("top.asm", json + "]}");
    return Load("top.asm", PRO_MDL_ASSEMBLY);
  }
  // Sorted, so that the expected lists do not depend on the order in which the session holds its
  // models.
  std::vector<std::string> Parts() {
    std::vector<std::string> names;
    for (host::Model* m : session().Models())
      if (m->type() == host::ModelType::Part) names.push_back(m->name());
    std::sort(names.begin(), names.end());
    return names;
  }
  bool HasParameterFile(const std::string& part) {
    host::Model* m = session().FindModel(part, host::ModelType::Part);
    return m && m->FindParameter("MATERIAL") && m->FindParameter("MODELED_BY") &&
           m->FindParameter("MODELED_BY")->value.text == "Li";
  }
};

TEST_F(PrefixRenaming, PutsThePrefixInFrontOfPartsThatLackIt) {
  ProMdl top = Top({"abc_pin.prt", "plate.prt", "xabc.prt", "sub.asm", "plate.prt", "-hidden.prt"});
  // The prefix is given in lower case and still matches ABC_PIN, which keeps its name. XABC has
  // the letters, but not at the front, so it becomes ABC_XABC. CORE is reached through the
  // subassembly.
  EXPECT_EQ(RenamePartsWithPrefix(top, "abc", false), 0);
  EXPECT_EQ(Parts(), (std::vector<std::string>{"ABC_CORE", "ABC_PIN", "ABC_PLATE", "ABC_XABC", "HIDDEN"}));
  for (const char* part : {"ABC_CORE", "ABC_PIN", "ABC_PLATE", "ABC_XABC"}) EXPECT_TRUE(HasParameterFile(part)) << part;
  EXPECT_FALSE(HasParameterFile("HIDDEN"));
  EXPECT_TRUE(session().FindModel("SUB", host::ModelType::Assembly));  // assemblies keep their names
}

TEST_F(PrefixRenaming, ReplacesTheOldPrefixByTheNewOne) {
  ProjectSettings.NewPartPrefix = "XYZ";
  ProMdl top = Top({"abc_plate_abc.prt", "pin.prt", "abc_pin.prt"});
  // With true, the old prefix is replaced wherever it stands and not only in front: ABC_PLATE_ABC
  // becomes XYZ_PLATE_XYZ. PIN does not contain it and gets no prefix.
  EXPECT_EQ(RenamePartsWithPrefix(top, "ABC", true), 0);
  EXPECT_EQ(Parts(), (std::vector<std::string>{"PIN", "XYZ_PIN", "XYZ_PLATE_XYZ"}));
  EXPECT_TRUE(HasParameterFile("PIN"));  // renamed to its own name, and given the file all the same
}

TEST_F(PrefixRenaming, RenamesAPartPlacedTwiceOnce) {
  // A new prefix that contains the old one would otherwise be put in twice.
  ProjectSettings.NewPartPrefix = "ABC2";
  ProMdl top = Top({"abc_pin.prt", "abc_pin.prt"});
  // Handling the second placement again would turn ABC2_PIN into ABC22_PIN.
  RenamePartsWithPrefix(top, "ABC", true);
  EXPECT_EQ(Parts(), (std::vector<std::string>{"ABC2_PIN"}));
}

TEST_F(PrefixRenaming, APartNamedByTheNewPrefixAlreadyKeepsItsName) {
  // The new prefix holds the old one, and the build renamed the plate before the tree.
  ProjectSettings.NewPartPrefix = "ABC2";
  WriteModel("abc2_plate.prt", Part("abc2_plate"));
  ProMdl top = Top({"abc2_plate.prt", "abc_pin.prt"});
  // A plain replacement would find ABC inside ABC2_PLATE and make it ABC22_PLATE, so names that
  // already carry the new prefix have to be left out.
  RenamePartsWithPrefix(top, "ABC", true);
  EXPECT_EQ(Parts(), (std::vector<std::string>{"ABC2_PIN", "ABC2_PLATE"}));
  EXPECT_TRUE(HasParameterFile("ABC2_PLATE"));
}

TEST_F(PrefixRenaming, RenamesSubassembliesWithoutTheParameterFile) {
  ProMdl top = Top({"plate.prt", "sub.asm"});
  EXPECT_EQ(RenameSubassembliesWithPrefix(top, "abc", false), 0);
  EXPECT_TRUE(session().FindModel("ABC_SUB", host::ModelType::Assembly));
  // The assembly handed in keeps its own name; only those below it are renamed.
  EXPECT_TRUE(session().FindModel("TOP", host::ModelType::Assembly));
  EXPECT_EQ(Parts(), (std::vector<std::string>{"CORE", "PLATE"}));
  EXPECT_FALSE(HasParameterFile("PLATE"));
  ProjectSettings.NewPartPrefix = "XYZ";
  // Works on the result of the first call: ABC_SUB becomes XYZ_SUB.
  RenameSubassembliesWithPrefix(top, "ABC", true);
  EXPECT_TRUE(session().FindModel("XYZ_SUB", host::ModelType::Assembly));
}

TEST_F(PrefixRenaming, AnAssemblyWithoutPartsIsLeftAlone) {
  ProMdl top = Top({});
  EXPECT_EQ(RenamePartsWithPrefix(top, "abc", false), 0);
  EXPECT_EQ(RenameSubassembliesWithPrefix(top, "abc", false), 0);
  EXPECT_TRUE(session().FindModel("TOP", host::ModelType::Assembly));
}

}  // namespace

}  // namespace model_naming_test
