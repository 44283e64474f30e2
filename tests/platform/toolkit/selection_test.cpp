/*
 * Runs scripted picks against a small assembly and checks what the toolkit's selection calls hand
 * back to a command. A test queues picks as a designer's steps, a prompt takes them through
 * ProSelect, and the resulting selections are read for their item, component path and point. The
 * script, the session and its journal are shared state: a pick has to be queued before the prompt
 * that takes it, and an error stays on the script until it is cleared. Further tests parse pick
 * words without a session, and show dimensions on the window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/model/selection.h"
#include "support/session_fixture.h"
#include "toolkit/handles.h"
#include "toolkit/toolkit.h"

namespace selection_test {

namespace {

// A block with one item of every kind; placed directly (30), inside a sub-assembly (31/20),
// and once more suppressed (32).
const char* kBlock = R"({"format": "tarnis-model 1", "name": "blk", "type": "part", "features": [
  {"id": 1, "type": "datum_plane", "name": "DTM_TOP",
   "items": [{"id": 2, "type": "surface", "name": "DTM_TOP", "origin": [0, 0, 10], "direction": [0, 0, 1]}]},
  {"id": 3, "type": "protrusion", "name": "BODY",
   "items": [{"id": 4, "type": "surface", "name": "FACE_TOP", "surface": "plane", "origin": [0, 0, 10], "direction": [0, 0, 1]},
             {"id": 5, "type": "surface", "name": "FACE_ROUND", "surface": "cylinder", "origin": [5, 5, 0], "direction": [0, 0, 1], "diameter": 6},
             {"id": 6, "type": "edge", "name": "EDGE_A", "origin": [0, 0, 0], "direction": [10, 0, 0]}]},
  {"id": 7, "type": "datum_point", "name": "PNTS", "items": [{"id": 8, "type": "point", "name": "P1", "origin": [1, 2, 3]}]},
  {"id": 9, "type": "datum_axis", "name": "AX", "items": [{"id": 10, "type": "axis", "name": "AX", "origin": [5, 5, 0], "direction": [0, 0, 1]}]},
  {"id": 11, "type": "datum_quilt", "name": "QLT",
   "items": [{"id": 12, "type": "quilt", "name": "Q1"},
             {"id": 13, "type": "surface", "name": "QSURF", "surface": "plane", "origin": [0, 0, 5], "direction": [0, 0, 1]},
             {"id": 18, "type": "edge", "name": "QEDGE", "origin": [0, 0, 5], "direction": [10, 0, 5]}]},
  {"id": 14, "type": "csys", "name": "CS", "items": [{"id": 15, "type": "csys", "name": "CS"}]},
  {"id": 16, "type": "datum_point", "name": "HIDDEN", "status": "suppressed",
   "items": [{"id": 17, "type": "point", "name": "P_HIDDEN"}]},
  {"id": 21, "type": "datum_curve", "name": "CRV",
   "items": [{"id": 22, "type": "curve", "name": "C1", "origin": [0, 2, 0], "direction": [0, 10, 0]}]}],
  "dimensions": [{"id": 40, "symbol": "d3", "value": 12, "feature": 3},
                 {"id": 41, "symbol": "d4", "value": 1, "feature": 16}],
  "box": {"min": [0, 0, 0], "max": [10, 10, 10]}})";

// Component 20 makes a path into this block two steps long, written 31/20 by id or sub/blk by
// name. Its shift of 100 in x tells a point found here from the same point under component 30.
const char* kSub = R"({"format": "tarnis-model 1", "name": "sub", "type": "assembly", "features": [
  {"id": 20, "type": "component", "component": {"model": "blk.prt", "placement": {"origin": [100, 0, 0]}}}]})";

// The placements only shift, so expected points are sums. P1 lies at (1, 2, 3) in the block: under
// 30 it is at (1, 2, 53), and under 31/20 at (101, 202, 3), with 100 in x from sub.asm and 200 in
// y from here. Changing an origin here changes the expected points in the tests below.
const char* kTop = R"({"format": "tarnis-model 1", "name": "top", "type": "assembly", "features": [
  {"id": 1, "type": "datum_plane", "name": "ASM_TOP",
   "items": [{"id": 2, "type": "surface", "name": "ASM_TOP", "origin": [0, 0, 0], "direction": [0, 0, 1]}]},
  {"id": 30, "type": "component", "component": {"model": "blk.prt", "placement": {"origin": [0, 0, 50]}}},
  {"id": 31, "type": "component", "component": {"model": "sub.asm", "placement": {"origin": [0, 200, 0]}}},
  {"id": 32, "type": "component", "status": "suppressed",
   "component": {"model": "blk.prt", "placement": {"origin": [500, 0, 0]}}}]})";

// Holds the open assembly and the output of the latest prompt. A test calls Pick, then Select, and
// then reads the result through Item and PathIds.
class Selection : public testing_support::SessionTest {
 protected:
  // The three files are written before the assembly is opened, because top.asm names the other two
  // as its components. A failed ASSERT here keeps the test body from running with a null top_.
  void SetUp() override {
    SessionTest::SetUp();
    WriteModel("blk.prt", kBlock);
    WriteModel("sub.asm", kSub);
    WriteModel("top.asm", kTop);
    top_ = session().OpenModel("top.asm", host::ModelType::Assembly);
    ASSERT_NE(top_, nullptr);
  }
  // Queues one pick written as a script writes it.
  void Pick(const std::string& words) {
    // Splits at single blanks: "point P1 30" gives three words. Two blanks in a row or a trailing
    // one give an empty word, and a name containing a blank would come out as two words.
    std::vector<std::string> args;
    size_t start = 0;
    // The bound is <= so that text ending in a blank still yields its last, empty word; the loop
    // ends at the break once no further blank is found.
    while (start <= words.size()) {
      size_t blank = words.find(' ', start);
      args.push_back(words.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
      if (blank == std::string::npos) break;
      start = blank + 1;
    }
    Designer(host::StepKind::Pick, "pick", args);
  }
  // Clears the outputs first, so a result left from an earlier prompt cannot pass for a new one.
  // The -1 differs from the 0 that an aborted prompt reports, so a test for 0 proves that
  // ProSelect wrote the count.
  ProError Select(const char* filter, int max = 1) {
    sels_ = nullptr;
    count_ = -1;
    return ProSelect(filter, max, nullptr, nullptr, nullptr, nullptr, &sels_, &count_);
  }
  // Uses EXPECT because ASSERT cannot be used in a function that returns a value. The index is not
  // checked against count_, so the caller confirms the count first.
  ProModelitem Item(int i = 0) {
    ProModelitem item{};
    EXPECT_EQ(ProSelectionModelitemGet(sels_[i], &item), PRO_TK_NO_ERROR);
    return item;
  }
  // Returns the component ids from the window's model down to the item's owner, such as {31, 20};
  // an empty vector means the item belongs to the top assembly itself. It also checks that the
  // path starts at the top assembly.
  std::vector<int> PathIds(int i = 0) {
    ProAsmcomppath path;
    EXPECT_EQ(ProSelectionAsmcomppathGet(sels_[i], &path), PRO_TK_NO_ERROR);
    EXPECT_EQ(path.owner, toolkit::HandleOf(top_));
    return std::vector<int>(path.comp_id_table, path.comp_id_table + path.table_num);
  }
  host::Model* Block() { return session().FindModel("blk", host::ModelType::Part); }

  host::Model* top_ = nullptr;
  // The array belongs to the toolkit and its selections end with the next prompt; a test that
  // needs one for longer copies it.
  ProSelection* sels_ = nullptr;
  int count_ = -1;
};

TEST(PickWords, AreReadOrRefusedWithTheReason) {
  host::PickWords pick;
  std::string error;
  // A path step may be an id or a name, and both stay text at this stage. The coordinates are read
  // as floating-point numbers, so "3e1" becomes 30.
  ASSERT_TRUE(host::ParsePickWords({"point", "P1", "31/blk", "at", "1", "-2.5", "3e1"}, &pick, &error)) << error;
  EXPECT_EQ(pick.kind, host::PickKind::Point);
  EXPECT_EQ(pick.name, "P1");
  EXPECT_TRUE(pick.has_path);
  EXPECT_EQ(pick.path, (std::vector<std::string>{"31", "blk"}));
  EXPECT_TRUE(pick.has_point);
  EXPECT_EQ(pick.point, (host::Vec3{1, -2.5, 30}));
  // A lone "-" is a path that was given and is empty, meaning the window's own model, which
  // differs from giving no path. The same pick object is reused, so the empty path also shows that
  // the earlier 31/blk was cleared.
  ASSERT_TRUE(host::ParsePickWords({"part", "blk", "-"}, &pick, &error));
  EXPECT_TRUE(pick.has_path);
  EXPECT_TRUE(pick.path.empty());
  ASSERT_TRUE(host::ParsePickWords({"cancel"}, &pick, &error));
  EXPECT_EQ(pick.action, host::PickWords::Action::Cancel);

  const std::pair<std::vector<std::string>, const char*> bad[] = {
      {{"vertex", "E1"}, "unknown kind of pick \"vertex\""},
      {{"point"}, "a pick of a point names it"},
      {{"point", "at", "1", "2", "3"}, "a pick of a point names it"},
      {{"point", "P1", "30", "at", "1", "2"}, "a picked point is written \"at X Y Z\""},
      {{"point", "P1", "30", "near", "1", "2", "3"}, "a picked point is written \"at X Y Z\""},
      {{"point", "P1", "30", "at", "1", "two", "3"}, "\"two\" is not a coordinate"},
      {{"point", "P1", "31//20"}, "the path \"31//20\" has an empty step"},
      {{"cancel", "now"}, "\"pick cancel\" takes no further words"},
  };
  for (const auto& [words, expected] : bad) {
    EXPECT_FALSE(host::ParsePickWords(words, &pick, &error)) << expected;
    // rfind with position 0 tests for a prefix, so the message may go on after the expected words.
    EXPECT_EQ(error.rfind(expected, 0), 0u) << error;
  }
}

TEST_F(Selection, APickNamesItsItemPathAndPointInTheWindowModelsFrame) {
  struct Case {
    const char* words;
    const char* filter;
    ProType type;
    int id;
    // The expected component ids from the top assembly down, also where the pick gave names or no
    // path: "sub/blk" becomes {31, 20}, and "assembly SUB.ASM" is found at {31}.
    std::vector<int> path;
    host::Vec3 point;
  };
  // For edges and curves, "direction" holds the far end point, not an offset: C1 runs from (0, 2,
  // 0) to (0, 10, 0), so its end under 30 is (0, 10, 50), not (0, 12, 50). Coordinates after "at"
  // are taken as they stand, with no placement added. A picked part or assembly has the id -1, and
  // the path alone tells which occurrence it is.
  const Case cases[] = {
      {"point P1 30", "point", PRO_POINT, 8, {30}, {1, 2, 53}},
      {"point P1 sub/blk", "point", PRO_POINT, 8, {31, 20}, {101, 202, 3}},
      {"point #8 31/20 at 7 8 9", "point", PRO_POINT, 8, {31, 20}, {7, 8, 9}},
      {"edge_end EDGE_A 30", "edge_end", PRO_EDGE_END, 6, {30}, {10, 0, 50}},
      {"edge_start edge_a 30", "edge_end", PRO_EDGE_START, 6, {30}, {0, 0, 50}},
      {"curve_end C1 30", "curve_end", PRO_CRV_END, 22, {30}, {0, 10, 50}},
      {"curve_start C1 31/20", "axis,curve_end,edge_end", PRO_CRV_START, 22, {31, 20}, {100, 202, 0}},
      {"curve C1 30", "curve", PRO_CURVE, 22, {30}, {0, 2, 50}},
      {"surface ASM_TOP", "datum", PRO_SURFACE, 2, {}, {0, 0, 0}},
      {"part blk 30", "part", PRO_PART, -1, {30}, {0, 0, 50}},
      {"assembly SUB.ASM", "prt_or_asm", PRO_ASSEMBLY, -1, {31}, {0, 200, 0}},
      {"assembly top -", "prt_or_asm", PRO_ASSEMBLY, -1, {}, {0, 0, 0}},
      {"feature BODY 30", "feature", PRO_FEATURE, 3, {30}, {0, 0, 60}},  // its first item
      {"feature #31 -", "feature", PRO_FEATURE, 31, {}, {0, 200, 0}},
      {"quilt Q1 30", "dtmqlt", PRO_QUILT, 12, {30}, {0, 0, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    Pick(c.words);
    ASSERT_EQ(Select(c.filter), PRO_TK_NO_ERROR);
    // The count is asserted before sels_[0] is read. An ASSERT ends the whole test, so the cases
    // after a failing one do not run.
    ASSERT_EQ(count_, 1);
    ProModelitem item = Item();
    EXPECT_EQ(item.type, c.type);
    EXPECT_EQ(item.id, c.id);
    EXPECT_EQ(PathIds(), c.path);
    ProPoint3d point;
    ASSERT_EQ(ProSelectionPoint3dGet(sels_[0], point), PRO_TK_NO_ERROR);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((host::Vec3{point[0], point[1], point[2]}), c.point);
  }
  EXPECT_FALSE(session().script().Failed()) << session().script().Error();
}

TEST_F(Selection, TheFilterDecidesWhichItemsAPromptTakes) {
  struct Case {
    const char* words;
    const char* filter;
    bool taken;
    const char* what;  // how a refusal names the item
  };
  // FACE_TOP, DTM_TOP and QSURF are all items of type surface, held by a protrusion, a datum plane
  // and a quilt. "surface" takes the solid's face and the quilt's but not the datum plane, while
  // "sldface" takes just the first. Words joined by commas widen the filter: an item is taken if
  // one of them fits.
  const Case cases[] = {
      {"surface FACE_TOP 30", "sldface", true, ""},
      {"surface DTM_TOP 30", "sldface", false, "is a datum plane; the prompt takes sldface"},
      {"surface DTM_TOP 30", "datum", true, ""},
      {"surface QSURF 30", "sldface", false, "is a surface of a quilt"},
      {"surface QSURF 30", "surface", true, ""},
      {"surface QSURF 30", "sldface,surface", true, ""},
      {"surface QSURF 30", "sldface,qltface", true, ""},
      {"surface FACE_TOP 30", "qltface", false, "is a face of the solid; the prompt takes qltface"},
      {"edge QEDGE 30", "sldedge", false, "is an edge"},
      {"edge QEDGE 30", "sldedge,qltedge", true, ""},
      {"edge EDGE_A 30", "qltedge", false, "is an edge"},
      {"surface FACE_TOP 30", "surface", true, ""},
      {"surface DTM_TOP 30", "sldface,surface", false, "is a datum plane"},
      {"edge EDGE_A 30", "edge_end", false, "is an edge"},
      {"edge EDGE_A 30", "sldedge", true, ""},
      {"edge_end EDGE_A 30", "edge", false, "is a vertex of an edge"},
      {"point P1 30", "axis", false, "is a point; the prompt takes axis"},
      {"axis AX 30", "axis", true, ""},
      {"csys CS 30", "csys", true, ""},
      {"assembly sub", "part", false, "is an assembly"},
      {"part blk 30", "prt_or_asm", true, ""},
      {"quilt Q1 30", "surface", false, "is a quilt"},
      {"surface FACE_TOP 30", "sldface,datum", true, ""},
      {"surface DTM_TOP 30", "sldface,datum", true, ""},
      {"surface QSURF 30", "sldface,datum", false, "is a surface of a quilt"},
      {"axis AX 30", "axis,curve_end,edge_end", true, ""},
      {"edge_end EDGE_A 30", "axis,curve_end,edge_end", true, ""},
      {"curve_end C1 30", "axis,curve_end,edge_end", true, ""},
      {"point P1 30", "axis,curve_end,edge_end", false, "is a point; the prompt takes axis,curve_end,edge_end"},
      {"curve C1 30", "curve_end", false, "is a curve"},
      {"curve_end C1 30", "curve", false, "is an end of a curve"},
      {"curve_start C1 30", "edge_end", false, "is an end of a curve"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.words) + " / " + c.filter);
    // A refusal in an earlier case leaves its error on the script, which would fail the check of
    // the next case that is taken.
    session().script().ClearError();
    Pick(c.words);
    ProError status = Select(c.filter);
    if (c.taken) {
      EXPECT_EQ(status, PRO_TK_NO_ERROR);
      EXPECT_EQ(count_, 1);
      EXPECT_FALSE(session().script().Failed()) << session().script().Error();
    } else {
      // A refused pick gives the command the same status as a cancel. What tells them apart is the
      // script, which is marked as failed here and is not after a cancel.
      EXPECT_EQ(status, PRO_TK_USER_ABORT);
      EXPECT_EQ(count_, 0);
      ASSERT_TRUE(session().script().Failed());
      EXPECT_NE(session().script().Error().find(c.what), std::string::npos) << session().script().Error();
    }
  }
}

TEST_F(Selection, PicksThatNameNothingOrHiddenItemsFailTheScript) {
  // The two counts of 2 differ in what they cover. Places for P1 leave out the suppressed
  // component 32 and list 30 and 31/20, while components named "blk" directly under TOP.ASM are 30
  // and 32, the suppressed one included.
  const std::pair<const char*, const char*> cases[] = {
      {"point P1", "the point \"P1\" is in 2 places (30, 31/20): say which with its path"},
      {"point P9 30", "no point \"P9\" in BLK.PRT"},
      {"point P1 blk", "TOP.ASM has 2 components named \"blk\": give the component's id"},
      {"point P1 32", "component 32 of TOP.ASM is suppressed: nothing in it can be picked"},
      {"point P1 33", "TOP.ASM has no component \"33\""},
      {"point P_HIDDEN 30", "the point \"P_HIDDEN\" in BLK.PRT belongs to a suppressed feature"},
      {"axis P1 30", "no axis \"P1\" in BLK.PRT"},
      {"part blk 31", "the path leads to SUB.ASM, not to the part \"blk\""},
  };
  for (const auto& [words, reason] : cases) {
    SCOPED_TRACE(words);
    session().script().ClearError();
    Pick(words);
    // This second step is queued so that the Empty check below has something to prove: a failed
    // pick drops the steps behind it too.
    Designer(host::StepKind::Number, "number", {"5"});
    // The filter covers the kinds picked in these cases, so a failure comes from the name or the
    // path and not from the filter.
    EXPECT_EQ(Select("point,axis,part"), PRO_TK_USER_ABORT);
    ASSERT_TRUE(session().script().Failed());
    EXPECT_EQ(session().script().Error().rfind(std::string("cannot pick: ") + reason, 0), 0u)
        << session().script().Error();
    EXPECT_TRUE(session().script().Empty());  // what was left waits for nobody now
  }
}

TEST_F(Selection, CancelDoneAndTheEndOfTheScript) {
  // A cancel, or a step of another kind, cancels; the other step stays for its taker.
  Pick("cancel");
  EXPECT_EQ(Select("point"), PRO_TK_USER_ABORT);
  EXPECT_EQ(count_, 0);
  // A number is no answer to a selection prompt. The prompt aborts but leaves the step at the
  // front, so it has to be cleared before the next call can show that an empty script aborts as
  // well.
  Designer(host::StepKind::Number, "number", {"5"});
  EXPECT_EQ(Select("point"), PRO_TK_USER_ABORT);
  EXPECT_TRUE(session().script().FrontIs(host::StepKind::Number));
  session().script().Clear();
  EXPECT_EQ(Select("point"), PRO_TK_USER_ABORT);

  // Several items: up to the count, "done" ends early (with none, too), and so does the end
  // of the picks once some were made; a cancel drops the picks made so far.
  Pick("point P1 30");
  Pick("point P1 31/20");
  Pick("point P1 30");
  // Three picks are queued and the limit is 2, so the third stays on the script for the next
  // prompt.
  ASSERT_EQ(Select("point", 2), PRO_TK_NO_ERROR);
  EXPECT_EQ(count_, 2);
  // Selections come back in the order they were picked, so index 1 is the one made under 31/20.
  EXPECT_EQ(PathIds(1), (std::vector<int>{31, 20}));
  // A maximum of -1 sets no limit.
  ASSERT_EQ(Select("point", -1), PRO_TK_NO_ERROR);  // the third pick, then the script ends
  EXPECT_EQ(count_, 1);
  Pick("done");
  // "done" with nothing picked succeeds with a count of 0, unlike an empty script, which aborts.
  ASSERT_EQ(Select("point", -1), PRO_TK_NO_ERROR);
  EXPECT_EQ(count_, 0);
  Pick("point P1 30");
  Pick("cancel");
  EXPECT_EQ(Select("point", 3), PRO_TK_USER_ABORT);
  EXPECT_FALSE(session().script().Failed());
  auto texts = session().journal().TextsOf(host::JournalKind::Selection);
  EXPECT_EQ(texts.back(), "selection (point) cancelled");
}

TEST_F(Selection, ThePicksLiveUntilTheNextSelectionAndCopiesLiveOn) {
  Pick("point P1 30");
  ASSERT_EQ(Select("point"), PRO_TK_NO_ERROR);
  // Keeps the handle itself, since the next Select overwrites sels_.
  ProSelection first = sels_[0];
  ProSelection copy = nullptr;
  ASSERT_EQ(ProSelectionCopy(first, &copy), PRO_TK_NO_ERROR);
  Pick("axis AX 30");
  ASSERT_EQ(Select("axis"), PRO_TK_NO_ERROR);
  ProModelitem item;
  // The second prompt ended the first one's selections, so the old handle is refused, while the
  // copy still answers with P1, id 8.
  EXPECT_EQ(ProSelectionModelitemGet(first, &item), PRO_TK_BAD_INPUTS);
  ASSERT_EQ(ProSelectionModelitemGet(copy, &item), PRO_TK_NO_ERROR);
  EXPECT_EQ(item.id, 8);
  // A copy belongs to whoever made it, and no later prompt releases it.
  ProSelectionFree(&copy);
}

// A command's filter that counts its calls through the application data, which must point to an
// int. Returning PRO_TK_CONTINUE is what refuses the item.
ProError RefuseEverything(ProSelection, ProAppData data) {
  ++*static_cast<int*>(data);
  return PRO_TK_CONTINUE;
}

TEST_F(Selection, RefusesWhatItCannotDo) {
  // No pick is queued, so a well-formed call would abort; PRO_TK_BAD_INPUTS shows that the
  // arguments themselves were refused. The trailing comma in "point," leaves an empty filter word,
  // and -2 is refused although -1 is accepted.
  EXPECT_EQ(Select("vertex"), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(Select("point,"), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(Select("point", 0), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(Select("point", -2), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(ProSelect("point", 1, nullptr, nullptr, nullptr, nullptr, nullptr, &count_), PRO_TK_BAD_INPUTS);

  // A preselection is not offered; an empty one is no preselection.
  Pick("point P1 30");
  ProSelection* preselected = nullptr;
  // Allocating zero members still gives a real array, so this tests an empty preselection and not
  // a null one.
  ProArrayAlloc(0, sizeof(ProSelection), 1, reinterpret_cast<ProArray*>(&preselected));
  EXPECT_EQ(ProSelect("point", 1, preselected, nullptr, nullptr, nullptr, &sels_, &count_), PRO_TK_NO_ERROR);
  // The array is passed by its address because adding a member may move it. The selection added is
  // the one the call above has just returned, so that call has to succeed first.
  ProArrayObjectAdd(reinterpret_cast<ProArray*>(&preselected), PRO_VALUE_UNUSED, 1, &sels_[0]);
  EXPECT_EQ(ProSelect("point", 1, preselected, nullptr, nullptr, nullptr, &sels_, &count_), PRO_TK_NOT_IMPLEMENTED);
  ProArrayFree(reinterpret_cast<ProArray*>(&preselected));

  // The command's own filter is asked, and its refusal cannot be picked past.
  int asked = 0;
  // The first slot is the filter asked about an item, and the last is the data handed to it, here
  // the counter.
  ProSelFunctions functions{RefuseEverything, nullptr, nullptr, &asked};
  Pick("point P1 30");
  EXPECT_EQ(ProSelect("point", 1, nullptr, &functions, nullptr, nullptr, &sels_, &count_), PRO_TK_USER_ABORT);
  // One pick leads to one question: after the refusal the prompt ends and does not ask again.
  EXPECT_EQ(asked, 1);
  EXPECT_NE(session().script().Error().find("the command's filter refuses it"), std::string::npos);

  // Without a model in the window there is nothing to pick in.
  session().Reset();
  EXPECT_EQ(Select("point"), PRO_TK_BAD_CONTEXT);
}

}  // namespace

namespace {

TEST_F(Selection, DimensionsArePickedByTheirSymbolsAndShownOnTheWindow) {
  Pick("dimension d3 31/20");
  ASSERT_EQ(Select("dimension"), PRO_TK_NO_ERROR);
  ASSERT_EQ(count_, 1);
  ProModelitem item = Item();
  EXPECT_EQ(item.type, PRO_DIMENSION);
  EXPECT_EQ(item.id, 40);
  // The owner is the block, not the assembly in the window. Which of the block's placements was
  // meant is told by the path alone.
  EXPECT_EQ(item.owner, toolkit::HandleOf(Block()));
  EXPECT_EQ(PathIds(), (std::vector<int>{31, 20}));
  ProName symbol;
  ASSERT_EQ(ProDimensionSymbolGet(&item, symbol), PRO_TK_NO_ERROR);
  EXPECT_EQ(std::wstring(symbol), L"d3");

  // A dimension is no other kind of item, and another kind is no dimension; one of a
  // suppressed feature cannot be picked.
  for (const char* words : {"dimension d3 30", "point P1 30", "dimension d4 30"}) {
    host::TheScript().ClearError();
    Pick(words);
    // Gives each pick the filter of the other kind, so a dimension meets a point prompt and the
    // point meets a dimension prompt.
    EXPECT_EQ(Select(std::string(words).rfind("dimension", 0) == 0 ? "point" : "dimension"), PRO_TK_USER_ABORT);
    // Above, d4 was refused by a point prompt, which says nothing about suppression. It is picked
    // again with the matching filter, so the abort can only come from its feature 16 being
    // suppressed.
    if (std::string(words) == "dimension d4 30") {
      host::TheScript().ClearError();
      Pick(words);
      EXPECT_EQ(Select("dimension"), PRO_TK_USER_ABORT);
      EXPECT_NE(host::TheScript().Error().find("suppressed"), std::string::npos) << host::TheScript().Error();
    }
  }
  host::TheScript().ClearError();

  // The window labels dimensions by their symbols, and shows the ones asked for.
  ASSERT_EQ(ProDisplaymodeSet(PRO_DISP_SYMBOLIC), PRO_TK_NO_ERROR);
  EXPECT_TRUE(session().CurrentWindow()->symbolic_dimensions);
  ProAsmcomppath path;
  // The id table has a fixed size, so the number of steps in use is passed separately: 2 here, and
  // 1 for the path that stops at 31.
  ProIdTable ids{31, 20};
  ASSERT_EQ(ProAsmcomppathInit(toolkit::HandleOf(top_), ids, 2, &path), PRO_TK_NO_ERROR);
  EXPECT_EQ(ProDimensionShow(&item, nullptr, nullptr, &path), PRO_TK_NO_ERROR);
  // Without a path the dimension is shown for the part as such, which is recorded as a second
  // entry with no "in 31/20".
  EXPECT_EQ(ProDimensionShow(&item, nullptr, nullptr, nullptr), PRO_TK_NO_ERROR);
  ProIdTable other{31};
  ASSERT_EQ(ProAsmcomppathInit(toolkit::HandleOf(top_), other, 1, &path), PRO_TK_NO_ERROR);
  // The path has to end at the model that owns the dimension; this one stops a step short of
  // BLK.PRT.
  EXPECT_EQ(ProDimensionShow(&item, nullptr, nullptr, &path), PRO_TK_BAD_INPUTS);  // leads to SUB.ASM
  ProModelitem not_a_dimension{PRO_POINT, 8, toolkit::HandleOf(Block())};
  EXPECT_EQ(ProDimensionShow(&not_a_dimension, nullptr, nullptr, nullptr), PRO_TK_BAD_INPUTS);
  // Two entries for four calls: the refused ones added nothing, and the order is that of the
  // calls.
  EXPECT_EQ(session().CurrentWindow()->shown_dimensions,
            (std::vector<std::string>{"d3 of BLK.PRT in 31/20", "d3 of BLK.PRT"}));
  EXPECT_EQ(ProDisplaymodeSet(static_cast<ProDisplaymode>(7)), PRO_TK_BAD_INPUTS);
  const auto shown = session().journal().TextsOf(host::JournalKind::Window);
  EXPECT_EQ(shown.front(), "dimensions shown by their symbols");
  // The last record is from the call without a path, so the refused calls after it wrote nothing
  // to the window's journal.
  EXPECT_EQ(shown.back(), "dimension d3 of BLK.PRT shown");
}

}  // namespace

}  // namespace selection_test
