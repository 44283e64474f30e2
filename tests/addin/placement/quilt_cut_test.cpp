/*
 * Checks how a quilt cuts the parts of an assembly, from the command down to the pieces it is
 * built on. The command tests pick a quilt in cavity.asm, let the code find the interfering
 * components, and then read the resulting cuts back from each part's features; the session's
 * window journal shows which pairs were found to interfere. Two later tests skip the command and
 * call the component visit and the legacy record filler directly, with data they set up and free
 * themselves.
 */
#include <cstring>
#include <string>
#include <vector>

#include "addin/placement/toolbox_fixture.h"
#include "common/visits.h"
#include "placement/quilt_cut.h"

namespace quilt_cut_test {

namespace {

using toolbox_test::Toolbox;

class QuiltCut : public Toolbox {
 protected:
  // The features made from a quilt in a model: "QUILT@MODEL path".
  static std::vector<std::string> QuiltCuts(const host::Model* model) {
    std::vector<std::string> cuts;
    for (const auto& f : model->features())
      for (const auto& r : f->references) {
        std::string path;
        for (int id : r.path.ids) path += (path.empty() ? "" : "/") + std::to_string(id);
        cuts.push_back(std::string(host::FeatureTypeName(f->type)) + " " + r.item_name + "@" + r.model + " " + path);
      }
    return cuts;
  }
  // Adds a quilt feature to a model, as if the designer had made one there.
  static void AddQuilt(host::Model* model, const std::string& name) {
    model->AddFeature(host::feature_type::kDatumQuilt, name, [&](host::Feature* f) {
      host::GeomItem quilt;
      // The item takes its own id from the model, apart from the feature's, and carries the same
      // name so that a scripted pick can find it.
      quilt.id = model->NewId();
      quilt.type = host::ItemType::Quilt;
      quilt.name = name;
      f->items.push_back(quilt);
    });
  }
  std::vector<std::string> Shown() { return session().journal().TextsOf(host::JournalKind::Window); }
  // Matches by substring, so one short text can rule out several models: "CV_CLAMP" covers both
  // the clamp assembly and the clamp plate.
  static bool Any(const std::vector<std::string>& texts, const std::string& part) {
    for (const auto& t : texts)
      if (t.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_F(QuiltCut, TheQuiltCutsOnlyThePartsItPassesThrough) {
  Open("cavity.asm");
  Pick("quilt CUT_QUILT");
  EXPECT_EQ(RunCutWithQuilt(0, nullptr, nullptr), 0);
  ExpectScriptFine();
  // The cutter is component 70 of the cavity, and each cut refers to the quilt through that path,
  // not through the path of the part being cut.
  const std::vector<std::string> cut = {"cut CUT_QUILT@CUTTER.PRT 70"};
  EXPECT_EQ(QuiltCuts(Find("cv_plate.prt")), cut);
  EXPECT_EQ(QuiltCuts(Find("cv_insert.prt")), cut);  // through component 12 only, once
  for (const char* untouched : {"cv_clamp_plate.prt", "screw_m8.prt", "screw_plain.prt", "cutter.prt"})
    EXPECT_TRUE(QuiltCuts(Find(untouched)).empty()) << untouched;
  // The interfering sub-assembly is listed (its volume shown) but only parts are cut.
  auto shown = Shown();
  EXPECT_TRUE(Any(shown, "interference of CV_INSERT_ASM.ASM and CUTTER.PRT"));
  EXPECT_FALSE(Any(shown, "CV_CLAMP"));
  EXPECT_EQ(Messages(), (std::vector<std::string>{"请选择切割面组"}));
  EXPECT_EQ(Activations(), 0);
}

// A reference body the quilt passes through (the workpiece, the machine's platen) is found
// among the interfering parts and left whole; the others are cut as before.
TEST_F(QuiltCut, AReferenceBodyTheQuiltPassesThroughIsLeftWhole) {
  Open("cavity.asm");
  // The mark is an ordinary model parameter, set on the plate alone so that the insert serves as
  // the control.
  host::Parameter marked;
  marked.name = "REFERENCE_BODY";
  marked.value.text = "YES";
  Find("cv_plate.prt")->AddParameter(marked);
  Pick("quilt CUT_QUILT");
  EXPECT_EQ(RunCutWithQuilt(0, nullptr, nullptr), 0);
  ExpectScriptFine();
  // The interference is still reported, which shows the plate is dropped after the test for
  // interference and not skipped before it.
  EXPECT_TRUE(Any(Shown(), "interference of CV_PLATE.PRT and CUTTER.PRT"));
  EXPECT_TRUE(QuiltCuts(Find("cv_plate.prt")).empty());
  EXPECT_EQ(QuiltCuts(Find("cv_insert.prt")), std::vector<std::string>{"cut CUT_QUILT@CUTTER.PRT 70"});
}

TEST_F(QuiltCut, CutWithQuiltCutsWithTheGivenQuiltWithoutAPick) {
  Open("cavity.asm");
  ProModelitem item;
  ProMdl cutter = toolkit::HandleOf(Find("cutter.prt"));
  ASSERT_EQ(ProModelitemByNameInit(cutter, PRO_QUILT, L"CUT_QUILT", &item), PRO_TK_NO_ERROR);
  ProAsmcomppath path;
  // A quilt given by a caller needs the full path from the top assembly, just as a pick would
  // supply it: here the single step 70 to the cutter.
  ProIdTable ids{70};
  ASSERT_EQ(ProAsmcomppathInit(toolkit::HandleOf(Find("cavity.asm")), ids, 1, &path), PRO_TK_NO_ERROR);
  ProSelection quilt = nullptr;
  ASSERT_EQ(ProSelectionAlloc(&path, &item, &quilt), PRO_TK_NO_ERROR);
  EXPECT_EQ(CutWithQuilt(quilt), 0);
  EXPECT_EQ(QuiltCuts(Find("cv_plate.prt")).size(), 1u);
  // The prompt belongs to the command that picks, so cutting with a given quilt shows no message.
  EXPECT_TRUE(Messages().empty());
  // The caller's selection is still its own.
  ProModelitem again;
  EXPECT_EQ(ProSelectionModelitemGet(quilt, &again), PRO_TK_NO_ERROR);
  ProSelectionFree(&quilt);
}

TEST_F(QuiltCut, AQuiltOfTheTopAssemblyCutsNothing) {
  host::Model* cavity = Open("cavity.asm");
  AddQuilt(cavity, "TOP_QUILT");
  Pick("quilt TOP_QUILT");
  EXPECT_EQ(RunCutWithQuilt(0, nullptr, nullptr), 0);
  ExpectScriptFine();
  EXPECT_FALSE(Shown().empty());  // everything interferes with the whole assembly ...
  for (const char* part : {"cv_plate.prt", "cv_insert.prt", "cv_clamp_plate.prt", "cutter.prt"})
    EXPECT_TRUE(QuiltCuts(Find(part)).empty()) << part;  // ... and lies inside it
}

// A quilt of a sub-assembly: that sub-assembly (in every place it stands) is neither tested
// nor entered; the parts that interfere with it are cut.
TEST_F(QuiltCut, AQuiltOfASubassemblyCutsThePartsAroundItButNoneOfItsOwn) {
  Open("cavity.asm");
  AddQuilt(Find("cv_insert_asm.asm"), "INSERT_QUILT");
  // The trailing 12 picks the quilt in one occurrence of the insert assembly; the same assembly
  // also stands at component 13.
  Pick("quilt INSERT_QUILT 12");
  EXPECT_EQ(RunCutWithQuilt(0, nullptr, nullptr), 0);
  ExpectScriptFine();
  const std::vector<std::string> cut = {"cut INSERT_QUILT@CV_INSERT_ASM.ASM 12"};
  EXPECT_EQ(QuiltCuts(Find("cv_plate.prt")), cut);
  // The cutter has no special role here: it is a part outside the quilt's owner, so it is cut like
  // the plate.
  EXPECT_EQ(QuiltCuts(Find("cutter.prt")), cut);
  EXPECT_TRUE(QuiltCuts(Find("cv_insert.prt")).empty());
  // The journal text reads "interference of X and Y", with the quilt's owner second. The "of"
  // limits the check to tested components; the bare name would also match the owner, which rightly
  // appears after "and".
  EXPECT_FALSE(Any(Shown(), "of CV_INSERT"));
}

TEST_F(QuiltCut, RefusalsAndACancelledPick) {
  Open("cv_plate.prt");
  EXPECT_EQ(RunCutWithQuilt(0, nullptr, nullptr), 0);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"当前模型不是装配图"}));
  EXPECT_EQ(Activations(), 1);

  // The reset also closes the model, so the next call runs without a current one.
  session().Reset();
  EXPECT_NE(RunCutWithQuilt(0, nullptr, nullptr), 0);  // no current model: the host's status
  EXPECT_TRUE(Messages().empty());

  Open("cavity.asm");
  Pick("cancel");
  // A cancelled pick is a normal end: it returns 0, as a finished cut does, and unlike the refusal
  // above it does not activate the window.
  EXPECT_EQ(RunCutWithQuilt(0, nullptr, nullptr), 0);
  EXPECT_TRUE(QuiltCuts(Find("cv_plate.prt")).empty());
  EXPECT_EQ(Activations(), 0);
}

// The visit as another caller uses it, with its own record: every interfering component is
// found as a selection of its model in the full path from the top.
TEST_F(QuiltCut, TheVisitFindsInterferingComponentsWithTheirFullPaths) {
  ProMdl cavity = toolkit::HandleOf(Open("cavity.asm"));
  ProMdl cutter = toolkit::HandleOf(Find("cutter.prt"));
  ProModelitem item;
  ASSERT_EQ(ProModelitemByNameInit(cutter, PRO_QUILT, L"CUT_QUILT", &item), PRO_TK_NO_ERROR);
  ProIdTable ids{70};
  ProAsmcomppath path;
  ProAsmcomppathInit(cavity, ids, 1, &path);
  InterferenceVisitData data;
  // The visit relies on its record being complete beforehand: an empty path owned by the top
  // assembly, the quilt with its owner, and an allocated array for the results.
  std::memset(&data, 0, sizeof data);
  InitEmptyCompPath(cavity, &data.path);
  ASSERT_EQ(ProSelectionAlloc(&path, &item, &data.quilt), PRO_TK_NO_ERROR);
  data.quiltOwner = cutter;
  // The array starts with no elements, since the visit appends what it finds.
  ASSERT_EQ(ProArrayAlloc(0, sizeof(ProSelection), 1, reinterpret_cast<ProArray*>(&data.found)), PRO_TK_NO_ERROR);
  ASSERT_EQ(ProSolidFeatVisit(cavity, CollectInterferingComponents, nullptr, &data), PRO_TK_NO_ERROR);
  EXPECT_EQ(data.path.table_num, 0);  // every id taken off again
  int count = 0;
  ProArraySizeGet(data.found, &count);
  std::vector<std::vector<int>> paths;
  for (int i = 0; i < count; ++i) {
    ProAsmcomppath p;
    ASSERT_EQ(ProSelectionAsmcomppathGet(data.found[i], &p), PRO_TK_NO_ERROR);
    EXPECT_EQ(p.owner, cavity);
    paths.emplace_back(p.comp_id_table, p.comp_id_table + p.table_num);
  }
  // Component 44 is the plate, 12 the insert assembly and {12, 5} the insert inside it. A
  // sub-assembly is recorded before its own parts, and the second insert assembly at 13 is missing
  // because the quilt does not reach it.
  EXPECT_EQ(paths, (std::vector<std::vector<int>>{{44}, {12}, {12, 5}}));
  // The results and the quilt selection belong to whoever set up the record, so both are released
  // here.
  FreeSelectionArray(&data.found);
  ProSelectionFree(&data.quilt);
}

TEST_F(QuiltCut, LegacyRecordsCarryTheSelectionsModelsPathKindAndHandles) {
  ProMdl cavity = toolkit::HandleOf(Open("cavity.asm"));
  ProMdl insert = toolkit::HandleOf(Find("cv_insert.prt"));
  // Legacy records hold model handles as plain words, so the expected handles are converted the
  // same way before comparing.
  auto word = [](ProMdl m) { return reinterpret_cast<ProLegacyWord>(m); };
  // An empty id list with a path still names the cavity as the top, whereas no path at all passes
  // null; the cases below tell these two apart.
  auto select = [&](ProType type, int id, ProMdl owner, std::vector<int> ids, bool with_path) {
    ProModelitem item{type, id, owner};
    ProIdTable table;
    for (size_t i = 0; i < ids.size(); ++i) table[i] = ids[i];
    ProAsmcomppath path;
    EXPECT_EQ(ProAsmcomppathInit(cavity, table, static_cast<int>(ids.size()), &path), PRO_TK_NO_ERROR);
    ProSelection s = nullptr;
    EXPECT_EQ(ProSelectionAlloc(with_path ? &path : nullptr, &item, &s), PRO_TK_NO_ERROR);
    return s;
  };
  host::Model* m = toolkit::ModelOf(insert);
  int face = m->FindItemByName("INSERT_TOP", host::ItemType::Surface)->id;
  int point = m->FindItemByName("PNT1", host::ItemType::Point)->id;
  // A datum point is recorded under two ids, its feature's and its own, so both are looked up.
  int point_feature = m->FindFeatureByName("SCREW_PNTS")->id;
  int quilt = m->FindItemByName("PARTING_QUILT", host::ItemType::Quilt)->id;

  struct Case {
    const char* what;
    ProSelection selection;
    // These are words 1, 35, 36, 37 and 30 of the record, in that order.
    ProLegacyWord top, count, code, id, w30;
    std::vector<ProLegacyWord> ids;  // words 2 ... with the -1 after them
    bool handle;
  };
  // A face under {12, 5} has the cavity as top, count 2 and words 12, 5, -1 from word 2 on.
  // Without a path the face's own model is the top, the count is -1 and the list is just the -1,
  // while a component of the top assembly has count 0. For a point, word 37 holds the feature id
  // and word 30 the point id.
  const Case cases[] = {
      {"a face", select(PRO_SURFACE, face, insert, {12, 5}, true), word(cavity), 2, PRO_LEGACY_SURFACE, face, -1,
       {12, 5, -1}, true},
      {"a datum point", select(PRO_POINT, point, insert, {12, 5}, true), word(cavity), 2, PRO_LEGACY_POINT,
       point_feature, point, {12, 5, -1}, true},
      {"a component", select(PRO_FEATURE, 44, cavity, {}, true), word(cavity), 0, PRO_LEGACY_FEATURE, 44, 0, {-1},
       false},
      {"a quilt", select(PRO_QUILT, quilt, insert, {13, 5}, true), word(cavity), 2, PRO_LEGACY_QUILT, quilt, 0,
       {13, 5, -1}, true},
      {"a face without a path", select(PRO_SURFACE, face, insert, {}, false), word(insert), -1, PRO_LEGACY_SURFACE,
       face, -1, {-1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LegacySelection record;
    // Filling the record with a non-zero pattern makes a word that was never written fail its
    // check, even where 0 is expected.
    std::memset(&record, 0x5a, sizeof record);
    EXPECT_EQ(FillLegacySelection(c.selection, &record), 1);
    ProModelitem item;
    ProSelectionModelitemGet(c.selection, &item);
    // Word 0 is the model that owns the item, word 1 the top of the path; the two agree only when
    // the item belongs to the top model or has no path.
    EXPECT_EQ(record.word[0], word(item.owner));
    EXPECT_EQ(record.word[1], c.top);
    for (size_t i = 0; i < c.ids.size(); ++i) EXPECT_EQ(record.word[2 + i], c.ids[i]) << i;
    EXPECT_EQ(record.word[35], c.count);
    EXPECT_EQ(record.word[36], c.code);
    EXPECT_EQ(record.word[37], c.id);
    EXPECT_EQ(record.word[30], c.w30);
    if (c.handle) {
      // The lookup wants the point's own id, not the feature id kept in word 37, so points are
      // treated apart from the other kinds.
      ProLegacyWord* info = pro_element_info(record.word[0], static_cast<int>(c.code),
                                             c.code == PRO_LEGACY_POINT ? point : static_cast<int>(c.id), 1, -1);
      ASSERT_NE(info, nullptr);
      EXPECT_EQ(record.word[38], info[2]);
    } else {
      // A component has no geometry handle, so its word must be cleared explicitly and not keep
      // the fill pattern.
      EXPECT_EQ(record.word[38], 0);
    }
    // The table is const and freeing needs the address of a modifiable handle, so a copy is
    // passed.
    ProSelection s = c.selection;
    ProSelectionFree(&s);
  }
}

}  // namespace

}  // namespace quilt_cut_test
