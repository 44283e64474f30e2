#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/files/json_checks.h"
#include "host/model/model.h"
#include "host/files/model_file.h"
#include "support/temp_dir.h"

namespace model_file_test {

namespace {

const char* kFullModel = R"({
  "format": "tarnis-model 1", "name": "moldbase", "type": "assembly",
  "parameters": [{"name": "DESCRIPTION", "type": "string", "value": "MoldBase"},
                 {"name": "WEIGHT", "type": "real", "value": 12.5},
                 {"name": "COUNT", "type": "integer", "value": 4},
                 {"name": "BUY", "type": "boolean", "value": true}],
  "features": [
    {"id": 1, "type": "datum_plane", "name": "ASM_RIGHT",
     "items": [{"id": 2, "type": "surface", "name": "ASM_RIGHT", "surface": "plane",
                "origin": [0, 0, 0], "direction": [1, 0, 0]}]},
    {"id": 7, "type": "csys", "name": "ASM_DEF_CSYS", "status": "suppressed", "group": 3, "group_name": "G",
     "parameters": [{"name": "PARTPREFIX", "type": "string", "value": "P1"}],
     "items": [{"id": 8, "type": "csys", "name": "CS0", "origin": [1, 2, 3], "x": [0, 1, 0], "y": [-1, 0, 0]}]},
    {"id": 9, "type": "datum_curve", "name": "COOLING",
     "items": [{"id": 10, "type": "curve", "name": "ARC", "curve": "arc"}, {"id": 11, "type": "curve", "name": "LINE"}]},
    {"id": 40, "type": "component", "name": "PLATE",
     "component": {"model": "plate_a.prt", "placed": false,
                   "placement": {"origin": [0, 0, 25], "x": [1, 0, 0], "y": [0, 1, 0], "z": [0, 0, 1]},
                   "constraints": [{"type": "csys", "asm_ref": "CS0", "comp_ref": "CS1", "offset": 2.5}]}}
  ],
  "dimensions": [{"id": 50, "symbol": "d0", "value": 10, "feature": 40},
                 {"id": 51, "symbol": "d1", "value": 30, "feature": 1, "kind": "angular", "reldriven": true}],
  "layers": [{"name": "SCREW", "items": [2, 8]}, {"id": 60, "name": "SCREW_AXES", "items": [7], "display": "blank"}],
  "box": {"min": [-75, -75, 0], "max": [75, 75, 25]}
})";

TEST(ModelFile, ParsesEveryPartOfAModel) {
  host::Model m;
  std::string error;
  ASSERT_TRUE(host::ParseModel(kFullModel, &m, &error)) << error;
  EXPECT_EQ(m.name(), "MOLDBASE");
  EXPECT_EQ(m.type(), host::ModelType::Assembly);
  ASSERT_EQ(m.parameters().size(), 4u);
  EXPECT_EQ(m.FindParameter("description")->value.text, "MoldBase");
  EXPECT_EQ(m.FindParameter("WEIGHT")->value.type, host::ParamType::Real);
  EXPECT_TRUE(m.FindParameter("BUY")->value.boolean);
  const host::Feature* csys = m.FindFeature(7);
  ASSERT_NE(csys, nullptr);
  EXPECT_EQ(csys->status, host::FeatureStatus::Suppressed);
  EXPECT_EQ(csys->FindParameter("PARTPREFIX")->value.text, "P1");
  EXPECT_EQ(m.FindItemByName("cs0", host::ItemType::Csys)->origin[2], 3);
  const host::Feature* comp = m.FindFeature(40);
  ASSERT_TRUE(comp->component);
  EXPECT_EQ(comp->component->model_name, "plate_a.prt");
  EXPECT_FALSE(comp->component->placed);
  EXPECT_EQ(comp->component->placement.origin[2], 25);
  EXPECT_DOUBLE_EQ(comp->component->constraints[0].offset, 2.5);
  ASSERT_EQ(m.dimensions().size(), 2u);
  EXPECT_TRUE(m.dimensions()[1].reldriven);
  EXPECT_EQ(m.dimensions()[1].kind, host::DimensionKind::Angular);
  EXPECT_TRUE(m.box().valid);
  EXPECT_EQ(m.FindItemByName("ARC", host::ItemType::Curve)->curve, host::CurveKind::Arc);
  EXPECT_EQ(m.FindItemByName("LINE", host::ItemType::Curve)->curve, host::CurveKind::None);
  // Layers: the one written without an id takes the first id above the file's.
  ASSERT_EQ(m.layers().size(), 2u);
  EXPECT_EQ(m.FindLayer("screw")->id, 61);
  EXPECT_EQ(m.FindLayer("SCREW_AXES")->id, 60);
  EXPECT_EQ(m.FindLayer("SCREW_AXES")->display, host::LayerDisplay::Blank);
  EXPECT_EQ(m.FindLayer("SCREW_AXES")->saved_display, host::LayerDisplay::Blank);
  EXPECT_EQ(m.FindLayer("SCREW")->display, host::LayerDisplay::Normal);
  EXPECT_EQ(m.next_id(), 62);  // new ids go above every id of the file
}

TEST(ModelFile, SerializedModelReadsBackTheSame) {
  host::Model first, second;
  std::string error;
  ASSERT_TRUE(host::ParseModel(kFullModel, &first, &error)) << error;
  std::string text = host::SerializeModel(first);
  ASSERT_TRUE(host::ParseModel(text, &second, &error)) << error;
  EXPECT_EQ(host::SerializeModel(second), text);
  EXPECT_EQ(second.layers()[0].item_ids, (std::vector<int>{2, 8}));
  EXPECT_EQ(second.layers()[0].id, first.layers()[0].id);
  EXPECT_EQ(second.layers()[1].display, host::LayerDisplay::Blank);
  EXPECT_EQ(second.FindItemByName("ARC", host::ItemType::Curve)->curve, host::CurveKind::Arc);
  // The file keeps the display saved with the layers, not the one set since.
  second.SetLayerDisplay(second.layers()[1].id, host::LayerDisplay::Normal);
  second.SetLayerDisplay(second.layers()[0].id, host::LayerDisplay::Hidden);
  EXPECT_EQ(host::SerializeModel(second), text);
  EXPECT_EQ(second.FindItemByName("CS0", host::ItemType::Csys)->y_axis[0], -1);
}

// Texts are written a word at a time where nothing in them needs an escape: a character that
// needs one (a quote, a backslash, a control character) or a non-ASCII one at any place of a
// text, on either side of a word's bounds, reads back as it was; a text that is not UTF-8 at any
// place is refused.
TEST(ModelFile, EveryCharacterOfATextReadsBackWhereverItStands) {
  const std::vector<std::string> specials = {"\"", "\\", "\n", std::string(1, '\x01'), "\x1f", "\xc3\xa9", "\xe4\xb8\xad", "~"};
  for (const std::string& special : specials) {
    for (size_t length = 0; length <= 20; ++length)
      for (size_t at = 0; at <= length; ++at) {
        host::Model first;
        first.SetName("P");
        first.SetType(host::ModelType::Part);
        std::string text(length, 'a');
        text.insert(at, special);
        host::ParamValue value;
        value.text = text;
        first.AddParameter({"TEXT", value});
        std::string written, error;
        ASSERT_TRUE(host::SerializeModel(first, &written, &error)) << error;
        host::Model second;
        ASSERT_TRUE(host::ParseModel(written, &second, &error)) << error << "\n" << written;
        ASSERT_EQ(second.FindParameter("TEXT")->value.text, text) << length << " " << at;
      }
  }
  for (size_t at = 0; at <= 17; ++at) {
    host::Model model;
    model.SetName("P");
    model.SetType(host::ModelType::Part);
    std::string text(17, 'a');
    text[at < 17 ? at : 16] = '\xff';
    host::ParamValue value;
    value.text = text;
    model.AddParameter({"TEXT", value});
    std::string written, error;
    EXPECT_FALSE(host::SerializeModel(model, &written, &error)) << at;
    EXPECT_EQ(error, "a text that is not UTF-8") << at;
  }
}

// A component placed by a group keeps its offsets under the prompts' own names: a name that
// needs an escape reads back, and the fingerprint that tells a save what changed follows the
// names' texts, whatever copy of the model holds them.
TEST(ModelFile, APromptOfAnOffsetIsWrittenAndFingerprintedByItsText) {
  const char* text = R"({"format": "tarnis-model 1", "name": "mold", "type": "assembly",
    "features": [{"id": 40, "type": "component", "name": "PIN",
                  "component": {"model": "pin.prt", "group_placing": {"group": 3, "offsets": {"PLANE \"A\"": 2.5}}}}],
    "groups": [{"id": 3, "name": "PIN_GROUP"}]})";
  host::Model read;
  std::string error;
  ASSERT_TRUE(host::ParseModel(text, &read, &error)) << error;
  const std::unique_ptr<host::Model> copy = host::CopyModel(read);
  EXPECT_TRUE(host::FingerprintModel(*copy) == host::FingerprintModel(read));
  host::Model again;
  ASSERT_TRUE(host::ParseModel(host::SerializeModel(read), &again, &error)) << error;
  ASSERT_EQ(again.features()[0]->component->by_group->offsets.size(), 1u);
  EXPECT_EQ(again.features()[0]->component->by_group->offsets[0].first, "PLANE \"A\"");
  // The same place in memory, another name.
  const host::ModelFingerprint before = host::FingerprintModel(*copy);
  copy->EditFeature(copy->features()[0]->id,
                    [](host::Feature& f) { f.component->by_group.Edit().offsets[0].first[7] = 'B'; });
  EXPECT_FALSE(host::FingerprintModel(*copy) == before);
  EXPECT_NE(host::SerializeModel(*copy), host::SerializeModel(read));
}

// A feature's solid is written as its text stands, once it is known to be one JSON value: a
// description read (and its copies) is known so, a text written since is looked at, and one that
// is not JSON (or is more than one value) stops the write whether or not another text stood there
// before.
TEST(ModelFile, ASolidIsWrittenOnlyWhenItsTextIsOneJsonValue) {
  const char* text = R"({"format": "tarnis-model 1", "name": "p", "type": "part",
    "features": [{"id": 1, "type": "protrusion", "name": "BODY",
                  "solid": {"kind": "block", "min": [0, 0, 0], "max": [10, 10, 10]}}]})";
  host::Model read;
  std::string error;
  ASSERT_TRUE(host::ParseModel(text, &read, &error)) << error;
  const std::unique_ptr<host::Model> copy = host::CopyModel(read);
  std::string written;
  ASSERT_TRUE(host::SerializeModel(*copy, &written, &error)) << error;
  EXPECT_EQ(written, host::SerializeModel(read));
  for (const char* solid : {R"({"kind": "block")", R"({"kind": "block"} {})", "block", R"(["x",])"}) {
    SCOPED_TRACE(solid);
    copy->EditFeature(copy->features()[0]->id, [solid](host::Feature& f) { f.solid = solid; });
    EXPECT_FALSE(host::SerializeModel(*copy, &written, &error));
    EXPECT_EQ(error, "\"solid\" holds no JSON value");
    error.clear();
  }
  copy->EditFeature(copy->features()[0]->id,
                    [](host::Feature& f) { f.solid = R"({"kind": "block", "min": [0, 0, 0], "max": [20, 10, 10]})"; });
  ASSERT_TRUE(host::SerializeModel(*copy, &written, &error)) << error;
  ASSERT_TRUE(host::SerializeModel(*copy, &written, &error)) << error;
  EXPECT_NE(written.find("[20, 10, 10]"), std::string::npos);
}

TEST(ModelFile, RefusesMalformedFilesWithTheReason) {
  struct Case {
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {"not json", "not a JSON document"},
      // A file edited by hand and left malformed is named by the line and column where it stops
      // being JSON.
      {"{\n  \"format\": \"tarnis-model 1\",\n  \"name\": \"a\"\n  \"type\": \"part\"\n}",
       "not a JSON document: line 4, column 8: syntax error while parsing object - unexpected string literal; expected '}'"},
      {R"({"name": "a", "type": "part"})", "missing \"format\""},
      {R"({"format": "tarnis-model 1", "name": "a", "type": "part", "colour": 1})", "unknown key \"colour\""},
      {R"({"format": "tarnis-model 1", "name": "a", "type": "widget"})", "unknown model type"},
      {R"({"format": "tarnis-model 1", "name": "a b", "type": "part"})", "invalid model name"},
      {R"({"format": "tarnis-model 1", "name": "a", "type": "part",
           "features": [{"id": 1, "type": "cut"}, {"id": 1, "type": "hole"}]})",
       "id 1 is used twice"},
      {R"({"format": "tarnis-model 1", "name": "a", "type": "part",
           "features": [{"id": 1, "type": "component", "component": {"model": "b.prt"}}]})",
       "only an assembly has components"},
      {R"({"format": "tarnis-model 1", "name": "a", "type": "assembly",
           "features": [{"id": 1, "type": "component", "component": {"model": "b.txt"}}]})",
       "a component model is a part or assembly name"},
      {R"({"format": "tarnis-model 1", "name": "a", "type": "assembly", "models": ["b.prt"]})",
       "only a drawing or a manufacturing model lists models"},
      {R"({"format": "tarnis-model 1", "name": "a", "type": "drawing", "models": ["b.drw"]})",
       "a drawing shows parts and assemblies"},
      {R"({"format": "tarnis-model 1", "name": "a", "type": "part",
           "parameters": [{"name": "X", "type": "integer", "value": 1.5}]})",
       "needs a whole number"},
      {R"({"format": "tarnis-model 1", "name": "a", "type": "part",
           "dimensions": [{"id": 3, "symbol": "d0", "value": 1, "feature": 9}]})",
       "no feature 9"},
      {R"({"format": "tarnis-model 1", "name": "a", "type": "part",
           "features": [{"id": 1, "type": "datum_axis", "items": [{"id": 2, "type": "axis", "curve": "line"}]}]})",
       "only a curve has a \"curve\" kind"},
      {R"({"format": "tarnis-model 1", "name": "a", "type": "part",
           "features": [{"id": 1, "type": "datum_curve", "items": [{"id": 2, "type": "curve", "curve": "helix"}]}]})",
       "unknown curve kind \"helix\""},
      {R"({"format": "tarnis-model 1", "name": "a", "type": "part",
           "layers": [{"name": "L1", "display": "dimmed"}]})",
       "unknown layer display \"dimmed\""},
      {R"({"format": "tarnis-model 1", "name": "a", "type": "part", "layers": [{"name": "L1"}, {"name": "l1"}]})",
       "layer \"l1\" twice"},
      {R"({"format": "tarnis-model 1", "name": "a", "type": "part",
           "features": [{"id": 1, "type": "cut"}], "layers": [{"id": 1, "name": "L1"}]})",
       "id 1 is used twice"},
      {R"({"format": "tarnis-model 1", "name": "a", "type": "part", "layers": [{"name": ""}]})",
       "a layer name has 1 to 31 characters"},
      // A drawing's views and table.
      {R"({"format": "tarnis-model 1", "name": "a", "type": "drawing", "sheet": {"size": "A3", "width": 420,
           "height": 297, "views": [{"projection": "side", "x": 0, "y": 0, "width": 10, "height": 10}]}})",
       "a view's projection is \"front\", \"top\", \"right\" or \"iso\", not \"side\""},
      {R"({"format": "tarnis-model 1", "name": "a", "type": "drawing", "sheet": {"size": "A3", "width": 420,
           "height": 297, "views": [{"projection": "top", "x": 0, "y": 0, "width": 0, "height": 10}]}})",
       "a view's area has a width and a height above 0"},
      {R"({"format": "tarnis-model 1", "name": "a", "type": "drawing", "sheet": {"size": "A3", "width": 420,
           "height": 297, "views": [{"projection": "top", "x": 0, "y": 0, "width": 9, "height": 9,
           "section": {"axis": "w"}}]}})",
       "a section's axis is \"x\", \"y\" or \"z\""},
      {R"({"format": "tarnis-model 1", "name": "a", "type": "drawing", "sheet": {"size": "A3", "width": 420,
           "height": 297, "table": {"x": 0, "y": 0, "columns": [{"title": "M", "kind": "weight"}]}}})",
       "a column's kind is"},
      {R"({"format": "tarnis-model 1", "name": "a", "type": "drawing", "sheet": {"size": "A3", "width": 420,
           "height": 297, "table": {"x": 0, "y": 0, "columns": [{"title": "M", "kind": "parameter"}]}}})",
       "a column of kind \"parameter\" names its parameter"},
      {R"({"format": "tarnis-model 1", "name": "a", "type": "drawing", "sheet": {"size": "A3", "width": 420,
           "height": 297, "table": {"x": 0, "y": 0, "columns": []}}})",
       "a table has a list of columns"},
  };
  for (const auto& c : cases) {
    host::Model m;
    std::string error;
    EXPECT_FALSE(host::ParseModel(c.text, &m, &error)) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << "got: " << error;
  }
}

// A model file's text is read by the JSON library, a byte order mark before it passed over, its
// whole numbers unsigned or signed as the readers' checks tell them apart; a nesting deeper
// than the limit is refused before the parse, and told apart from a text that is no JSON.
TEST(ModelFile, ItsTextIsReadByTheJsonLibraryWithinTheNestingLimit) {
  for (const std::string text : {"\xEF\xBB\xBF[1]", "[1]"}) {
    nlohmann::json doc;
    bool too_deep = true;
    EXPECT_TRUE(host::JsonReader::Parse(text, host::kMaxFileNesting, &doc, &too_deep)) << text;
    EXPECT_FALSE(too_deep) << text;
    EXPECT_EQ(doc, nlohmann::json::array({1})) << text;
  }
  for (const std::string text : {"\xEF\xBB[1]", "[1,]", ""}) {
    nlohmann::json doc;
    bool too_deep = true;
    EXPECT_FALSE(host::JsonReader::Parse(text, host::kMaxFileNesting, &doc, &too_deep)) << text;
    EXPECT_FALSE(too_deep) << text;
  }
  const nlohmann::json kinds = [] {
    nlohmann::json doc;
    bool too_deep = false;
    EXPECT_TRUE(host::JsonReader::Parse("[7, -7, 7.0]", 4, &doc, &too_deep));
    return doc;
  }();
  EXPECT_TRUE(kinds[0].is_number_unsigned());
  EXPECT_TRUE(kinds[1].is_number_integer() && !kinds[1].is_number_unsigned());
  EXPECT_TRUE(kinds[2].is_number_float());
  for (int depth : {4, 5}) {
    const std::string nested = "[{\"a\": " + std::string(static_cast<size_t>(depth - 2), '[') +
                               std::string(static_cast<size_t>(depth - 2), ']') + "}" + ", x";
    nlohmann::json doc;
    bool too_deep = false;
    EXPECT_FALSE(host::JsonReader::Parse(nested, 4, &doc, &too_deep)) << nested;
    EXPECT_EQ(too_deep, depth == 5) << nested;
    EXPECT_EQ(too_deep, host::JsonReader::NestsDeeperThan(nested, 4)) << nested;
  }
}

// The nesting is measured at the limit and one past it wherever the deepest list stands: in a
// feature (read as the text is parsed), in a dimension, after a feature refused, and where the
// text stops being a JSON document before or after it.
TEST(ModelFile, NestingPastTheLimitIsRefusedForItWhereverItStands) {
  const std::string head = R"({"format": "tarnis-model 1", "name": "a", "type": "part", )";
  const std::string too_deep = "model file: lists and objects nested deeper than 32 levels";
  // Lists that bring the value they stand in to `depth` levels, standing `at` levels deep.
  const auto lists = [](int at, int depth) {
    return std::string(static_cast<size_t>(depth - at), '[') + std::string(static_cast<size_t>(depth - at), ']');
  };
  const struct {
    std::function<std::string(int)> text;  // the text whose deepest list is `depth` levels deep
    bool json;                             // whether it is a JSON document
  } cases[] = {
      {[&](int depth) { return head + R"("features": [{"id": 1, "type": "datum_axis", "x": )" + lists(3, depth) + "}]}"; },
       true},
      {[&](int depth) {
         return head + R"("features": [{"id": 1, "type": "nothing"}, {"id": 2, "x": )" + lists(3, depth) + "}]}";
       },
       true},
      {[&](int depth) { return head + R"("dimensions": [{"id": 1, "drives": )" + lists(3, depth) + "}]}"; }, true},
      {[&](int depth) { return head + R"("features": [{"id": 1,, "x": )" + lists(3, depth) + "}]}"; }, false},
      {[&](int depth) { return head + R"("features": [{"id": 1, "x": )" + lists(3, depth) + "}],}"; }, false},
  };
  for (const auto& c : cases)
    for (const int depth : {host::kMaxFileNesting, host::kMaxFileNesting + 1}) {
      const std::string text = c.text(depth);
      ASSERT_EQ(host::JsonReader::NestsDeeperThan(text, host::kMaxFileNesting), depth > host::kMaxFileNesting);
      ASSERT_EQ(!nlohmann::json::parse(text, nullptr, false).is_discarded(), c.json) << text;
      host::Model m;
      std::string error;
      EXPECT_FALSE(host::ParseModel(text, &m, &error)) << text;
      EXPECT_EQ(error == too_deep, depth > host::kMaxFileNesting) << text << "\n" << error;
      if (!c.json && depth == host::kMaxFileNesting) EXPECT_NE(error.find("not a JSON document"), std::string::npos);
    }
}

// What a file may hold at most is measured before the work it would cost: lists nested
// 80,000 deep (which a recursive reader, writer or message would follow down to a stack
// overflow), more components than a model holds, a placement beyond the solids' reach. A
// refusal's message stays short whatever the value it names holds.
TEST(ModelFile, LimitsAreRefusedBeforeTheWorkAndMessagesStayShort) {
  const std::string head = R"({"format": "tarnis-model 1", "name": "a", "type": "assembly", )";
  const std::string deep = std::string(80000, '[') + std::string(80000, ']');
  std::string many;
  for (size_t i = 1; i <= host::kMaxComponents + 1; ++i)
    many += std::string(i > 1 ? "," : "") + R"({"id": )" + std::to_string(i) +
            R"(, "type": "component", "component": {"model": "p.prt"}})";
  const struct {
    std::string text;
    std::string reason;
  } cases[] = {
      {head + R"("dimensions": [{"id": 1, "symbol": "d0", "value": 1, "feature": 1, "drives": )" + deep + "}]}",
       "model file: lists and objects nested deeper than 32 levels"},
      {deep, "model file: lists and objects nested deeper than 32 levels"},
      // Brackets inside a text are no nesting.
      {head + R"("parameters": [{"name": "X", "type": "string", "value": ")" + std::string(40, '[') + R"("}], "oops": 1})",
       "model: unknown key \"oops\""},
      // A quote escaped in a text does not close it; one after an escaped backslash does.
      {head + R"("parameters": [{"name": "X", "type": "string", "value": "a\")" + std::string(40, '[') +
           R"(\\\""}], "oops": 1})",
       "model: unknown key \"oops\""},
      {head + R"("parameters": [{"name": "X", "type": "string", "value": "a\\"}], "oops": )" + deep + "}",
       "model file: lists and objects nested deeper than 32 levels"},
      {head + R"("features": [)" + many + "]}",
       "features[10000]: more than 10000 components in one model"},
      {head + R"("features": [{"id": 1, "type": "component", "component": {"model": "p.prt",
           "placement": {"origin": [0, 1e308, 0]}}}]})",
       "features[0].component.placement: \"origin\" lies beyond 100000 mm of the assembly's origin"},
      {head + R"("features": [{"id": 1, "type": "component", "component": {"model": "p.prt",
           "rest": {"origin": [-100000.5, 0, 0]}}}]})",
       "features[0].component.rest: \"origin\" lies beyond 100000 mm of the assembly's origin"},
      {std::string(R"({"format": "tarnis-model 1", "name": "a", "type": "part", "features": [
           {"id": 1, "type": "datum_axis", "items": [{"id": 2, "type": "axis", "name": "A"}]}],
           "dimensions": [{"id": 3, "symbol": "d0", "value": 9, "feature": 1, "kind": "angular",
                           "drives": {"turn": [")") + std::string(5000, 'x') + R"("], "about": "A"}}]})",
       "dimensions[0].drives: \"turn\" names a datum that is not there: \"" + std::string(40, 'x') + "\"..."},
      {std::string(R"({"format": "tarnis-model 1", "name": "a", "type": "part", "features": [
           {"id": 1, "type": "datum_axis", "items": [{"id": 2, "type": "axis", "name": "A"}]}],
           "dimensions": [{"id": 3, "symbol": "d0", "value": 9, "feature": 1, "kind": "angular",
                           "drives": {"turn": [[[[1]]]], "about": "A"}}]})"),
       "dimensions[0].drives: \"turn\" names a datum that is not there: a list"},
  };
  for (const auto& c : cases) {
    host::Model m;
    std::string error;
    EXPECT_FALSE(host::ParseModel(c.text, &m, &error)) << c.text.substr(0, 200);
    EXPECT_EQ(error, c.reason);
  }
  // 10,000 components and a placement 100 m out are still a model.
  host::Model m;
  std::string error;
  std::string most = many.substr(0, many.rfind(",{"));
  EXPECT_TRUE(host::ParseModel(head + R"("features": [)" + most + "]}", &m, &error)) << error;
  EXPECT_TRUE(host::ParseModel(head + R"("features": [{"id": 1, "type": "component", "component": {"model": "p.prt",
           "placement": {"origin": [0, -100000, 0]}}}]})",
                               &m, &error))
      << error;

  // A file larger than a model file may be is refused by its size, before it is read.
  testing_support::TempDir dir;
  const std::string big = dir.path() + "/a.prt";
  {
    std::FILE* f = std::fopen(big.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(R"({"format": "tarnis-model 1", "name": "a", "type": "part"})", f);
    ASSERT_EQ(::ftruncate(fileno(f), static_cast<off_t>(host::kMaxModelFileBytes) + 1), 0);
    std::fclose(f);
  }
  std::unique_ptr<host::Model> loaded;
  EXPECT_FALSE(host::LoadModelFile(big, &loaded, &error));
  EXPECT_EQ(error, big + ": model file: larger than 67108864 bytes (67108865)");
}

// A refusal names the place of the value it refuses, as deep as it lies: each list's element
// by its index, each object by its key, joined by dots.
TEST(ModelFile, ARefusalNamesThePlaceOfTheValueItRefuses) {
  const std::string part = R"({"format": "tarnis-model 1", "name": "a", "type": "part", )";
  const std::string assembly = R"({"format": "tarnis-model 1", "name": "a", "type": "assembly", )";
  const std::string drawing = R"({"format": "tarnis-model 1", "name": "a", "type": "drawing", "sheet": {"size": "A3",
      "width": 420, "height": 297, )";
  std::string parameters;
  for (int i = 0; i < 11; ++i)
    parameters += std::string(i ? ", " : "") + R"({"name": "P)" + std::to_string(i % 10) + R"(", "type": "real", "value": 1})";
  const struct {
    std::string text;
    std::string reason;
  } cases[] = {
      {part + R"("parameters": [)" + parameters + "]}", "model.parameters[10]: parameter \"P0\" twice"},
      {part + R"("features": [{"id": 1, "type": "cut"}, {"id": 2, "type": "cut", "parameters": [
           {"name": "X", "type": "real", "value": 1}, {"name": "x", "type": "real", "value": 2}]}]})",
       "features[1].parameters[1]: parameter \"x\" twice"},
      {part + R"("features": [{"id": 1, "type": "cut"}, {"id": 2, "type": "cut", "items": [
           {"id": 3, "type": "axis"}, {"id": 4, "type": "quilt", "box": {"min": [0, 0, 0], "max": [1]}}]}]})",
       "features[1].items[1].box: \"max\" must be [x, y, z]"},
      {part + R"("features": [{"id": 1, "type": "cut", "items": [{"id": 2, "type": "quilt",
           "outline": {"components": "all", "travel": {"along": [0, 0, 0], "dimension": "d1"}}}]}]})",
       "features[0].items[0].outline.travel: \"along\" is a direction, not [0, 0, 0]"},
      {part + R"("features": [{"id": 1, "type": "cut", "items": [{"id": 2, "type": "axis", "rest": {"x": 1}}]}]})",
       "features[0].items[0].rest: \"x\" must be [x, y, z]"},
      {part + R"("features": [{"id": 1, "type": "cut", "references": [{"role": "r", "model": "B.PRT",
           "item_type": "axis", "item_id": 1}, {"role": "r", "model": "B.PRT", "item_type": "axis", "item_id": 1,
           "path": {"owner": "A.ASM", "ids": [1.5]}}]}]})",
       "features[0].references[1].path: \"ids\" must be a list of ids"},
      {assembly + R"("features": [{"id": 1, "type": "hole", "intersect": {"parts": [1], "descriptions": ["x"]}}]})",
       "features[0].intersect: only a cut intersects parts"},
      {assembly + R"("features": [{"id": 1, "type": "component", "component": {"model": "b.prt", "constraints": [
           {"type": "mate"}, {"type": "mate", "context": {"owner": "A.ASM", "ids": [1.5]}}]}}]})",
       "features[0].component.constraints[1].context: \"ids\" must be a list of ids"},
      {assembly + R"("features": [{"id": 1, "type": "component", "component": {"model": "b.prt", "group_placing":
           {"group": 1, "stretch": {"dimension": "", "from": "a", "to": "b", "measured": 1}}}}]})",
       "features[0].component.group_placing.stretch: a length is named by its symbol"},
      {part + R"("groups": [{"id": 5, "name": "G", "references": [{"prompt": "p", "model": "A.PRT",
           "item_type": "axis", "item_id": 1, "path": {"owner": 3}}]}]})",
       "groups[0].references[0].path: \"owner\" must be a text"},
      {part + R"("groups": [{"id": 5, "name": "G", "values": [{"symbol": "d1", "value": 1}, {"value": 1}]}]})",
       "groups[0].values[1]: missing \"symbol\""},
      {part + R"("groups": [{"id": 5, "name": "G", "intersections": [{"path": {"owner": "A.ASM", "oops": 1}}]}]})",
       "groups[0].intersections[0].path: unknown key \"oops\""},
      {part + R"("relations": ["a = 1", "b = "]})", "relations[1]: position 5: the relation ends too early"},
      {drawing + R"("title_block": [{"label": "A"}, {"parameter": "P"}]}})", "sheet.title_block[1]: missing \"label\""},
      {drawing + R"("views": [{"projection": "top", "x": 0, "y": 0, "width": 9, "height": 9,
           "section": {"axis": "w"}}]}})",
       "sheet.views[0].section: a section's axis is \"x\", \"y\" or \"z\""},
      {drawing + R"("table": {"x": 0, "y": 0, "columns": [{"title": "M", "kind": "mass", "width": 0}]}}})",
       "sheet.table.columns[0]: a column is wider than 0"},
      // The host's layout and sizes are switched on by booleans, a section through holes too.
      {drawing + R"("arrange": "yes"}})", "sheet: \"arrange\" must be true or false"},
      {drawing + R"("dimensions": 1}})", "sheet: \"dimensions\" must be true or false"},
      {drawing + R"("views": [{"projection": "front", "x": 0, "y": 0, "width": 9, "height": 9,
           "section": {"axis": "y", "through_holes": "most"}}]}})",
       "sheet.views[0].section: \"through_holes\" must be true or false"},
      {drawing + R"("views": [{"projection": "front", "x": 0, "y": 0, "width": 9, "height": 9,
           "section": {"axis": "y", "through": true}}]}})",
       "sheet.views[0].section: unknown key \"through\""},
  };
  for (const auto& c : cases) {
    host::Model m;
    std::string error;
    EXPECT_FALSE(host::ParseModel(c.text, &m, &error)) << c.text;
    EXPECT_EQ(error, c.reason) << c.text;
  }
}

// A whole number beyond an int is refused rather than cut (4294967297 would be read as 1),
// and ids run up to the int's largest, what the toolkit's id holds: a layer without an id
// needs one up to it too.
TEST(ModelFile, NumbersBeyondAnIntAreRefusedAndIdsRunUpToTheIntsLargest) {
  const std::string head = R"({"format": "tarnis-model 1", "name": "a", "type": "part", )";
  const struct {
    const char* rest;
    const char* reason;  // "" when the file reads
  } cases[] = {
      {R"("features": [{"id": 4294967297, "type": "cut"}]})", "\"id\" lies outside -2147483648 to 2147483647"},
      {R"("features": [{"id": 2147483647, "type": "cut"}]})", ""},
      {R"("features": [{"id": 1, "type": "cut", "items": [{"id": 2147483648, "type": "point"}]}]})",
       "\"id\" lies outside -2147483648 to 2147483647"},
      {R"("features": [{"id": 1, "type": "cut", "parents": [4294967298]}]})", "\"parents\" must be a list"},
      {R"("layers": [{"name": "L", "items": [-4294967296]}]})", "\"items\" must be a list of ids"},
      {R"("parameters": [{"name": "N", "type": "integer", "value": 2147483648}]})", "needs a whole number an int holds"},
      {R"("features": [{"id": 2147483647, "type": "cut"}], "layers": [{"name": "L"}]})",
       "layers: A.PRT: no id up to 2147483647 is left"},
      {R"("features": [{"id": 2147483646, "type": "cut"}], "layers": [{"name": "L"}]})", ""},
      {R"("parameters": [{"name": "N", "type": "integer", "value": -2147483648}]})", ""},
  };
  for (const auto& c : cases) {
    const std::string text = head + c.rest;
    host::Model m;
    std::string error;
    const bool read = host::ParseModel(text, &m, &error);
    EXPECT_EQ(read, *c.reason == '\0') << text << "\n" << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << "got: " << error;
    if (!read) continue;
    // What was read is written and read back whole.
    host::Model again;
    ASSERT_TRUE(host::ParseModel(host::SerializeModel(m), &again, &error)) << error;
    EXPECT_EQ(host::SerializeModel(again), host::SerializeModel(m));
  }
  host::Model m;
  std::string error;
  ASSERT_TRUE(host::ParseModel(head + cases[7].rest, &m, &error));
  EXPECT_EQ(m.layers()[0].id, 2147483647);
  EXPECT_FALSE(m.IdsLeft());
}

// A model file's sizes beyond what the solids take are refused when it is read, naming the
// model and the dimension: an outline beyond the solids' reach, a length beyond it,
// a size a dimension drives (a centred width, a thickness from the opposite face) below the
// modeller's smallest length (0 and less among them), a diameter or radius below it. A negative
// offset, a face at 0 from a datum and the sizes of a plate read.
TEST(ModelFile, SizesBeyondWhatTheSolidsTakeAreRefusedNamingTheModelAndTheDimension) {
  const std::string head = R"({"format": "tarnis-model 1", "name": "plate", "type": "part",
    "features": [{"id": 1, "type": "protrusion", "name": "BODY"}], )";
  const auto dimension = [](const std::string& fields) {
    return R"("box": {"min": [-50, -50, 0], "max": [50, 50, 20]}, "dimensions": [{"id": 5, "symbol": "d3", "feature": 1, )" +
           fields + "}]}";
  };
  const struct {
    std::string rest;
    const char* reason;  // "" when the file reads
  } cases[] = {
      {R"("box": {"min": [-50, -50, 0], "max": [50, 50, 200000]}})",
       "box: PLATE.PRT: the outline's z 200000 lies beyond 100000 mm of the model's origin"},
      {R"("box": {"min": [-50, -50, 0], "max": [50, -100001, 20]}})",
       "box: PLATE.PRT: the outline's y -100001 lies beyond 100000 mm of the model's origin"},
      {R"("box": {"min": [50, -50, 0], "max": [40, 50, 20]}})", ""},  // a mirrored part's, faces crossed
      {dimension(R"("value": 200000, "drives": {"face": "+z", "along": "+z", "from": "-z"})"),
       "dimensions[0]: PLATE.PRT: dimension d3: the value 200000 is above the largest length, 100000 mm"},
      {dimension(R"("value": 0, "drives": {"face": "+z", "along": "+z", "from": "-z"})"),
       "dimensions[0]: PLATE.PRT: dimension d3: the size it drives must be at least the smallest length, 0.01 mm, not 0"},
      {dimension(R"("value": 20, "flipped": true, "drives": {"face": "+z", "along": "+z", "from": "-z"})"),
       "dimensions[0]: PLATE.PRT: dimension d3: the size it drives must be at least the smallest length, 0.01 mm, not -20"},
      {dimension(R"("value": 30, "drives": {"face": "-z", "along": "+z", "from": "+z"})"),
       "dimensions[0]: PLATE.PRT: dimension d3: the size it drives must be at least the smallest length, 0.01 mm, not -30"},
      {dimension(R"("value": -5, "drives": "xy")"),
       "dimensions[0]: PLATE.PRT: dimension d3: the size it drives must be at least the smallest length, 0.01 mm, not -5"},
      {dimension(R"("value": 0, "kind": "diameter")"),
       "dimensions[0]: PLATE.PRT: dimension d3: a diameter must be at least the smallest length, 0.01 mm, not 0"},
      // Thinner than the modeller's smallest length: no solid could be built of it.
      {dimension(R"("value": 0.005, "drives": "xy")"),
       "dimensions[0]: PLATE.PRT: dimension d3: the size it drives must be at least the smallest length, 0.01 mm, not 0.005"},
      {dimension(R"("value": 0.009, "drives": {"face": "+z", "along": "+z", "from": "-z"})"),
       "dimensions[0]: PLATE.PRT: dimension d3: the size it drives must be at least the smallest length, 0.01 mm, not 0.009"},
      {dimension(R"("value": 1e-300, "kind": "radius")"),
       "dimensions[0]: PLATE.PRT: dimension d3: a radius must be at least the smallest length, 0.01 mm, not 1e-300"},
      {dimension(R"("value": 0.01, "drives": "xy")"), ""},
      {dimension(R"("value": 0.01, "kind": "diameter")"), ""},
      {dimension(R"("value": 20, "drives": {"face": "+z", "along": "+z", "from": "-z"})"), ""},
      {dimension(R"("value": 30, "drives": {"face": "-z", "along": "-z", "from": "+z"})"), ""},
      {dimension(R"("value": 100, "drives": "xy")"), ""},
      {dimension(R"("value": -11)"), ""},
      {dimension(R"("value": 0, "drives": {"face": "-z", "along": "+z"})"), ""},
  };
  for (const auto& c : cases) {
    const std::string text = head + c.rest;
    host::Model m;
    std::string error;
    EXPECT_EQ(host::ParseModel(text, &m, &error), *c.reason == '\0') << text << "\n" << error;
    EXPECT_EQ(error, c.reason) << text;
  }
}

TEST(ModelFile, AStringParameterHoldsAtMostEightyCharacters) {
  auto parses = [](const std::string& value) {
    std::string text = R"({"format": "tarnis-model 1", "name": "a", "type": "part",
      "parameters": [{"name": "X", "type": "string", "value": ")" + value + R"("}]})";
    host::Model m;
    std::string error;
    return host::ParseModel(text, &m, &error);
  };
  EXPECT_FALSE(parses(std::string(81, 'x')));
  EXPECT_TRUE(parses(std::string(80, 'x')));
  // Characters, not bytes: 80 Chinese characters (240 bytes) are what the host holds.
  std::string chinese;
  for (int i = 0; i < 80; ++i) chinese += "型";
  EXPECT_TRUE(parses(chinese));
  EXPECT_FALSE(parses(chinese + "腔"));
}

// A save reads its text back with the model it was written from at hand: where the text holds
// that model's relations as JSON writes them, the rest of it is parsed and the relations are
// the model's. Whatever the text, that read gives the verdict, the reason and the relations of
// a read without the model: a member that only looks like the relations (within a text left
// open, first in the object, in a list, in a nested object, before a colon, named twice), a
// text the library refuses as UTF-8, one written with an escape of its own, relations whose
// blocks do not pair.
TEST(ModelFile, ARelationsMemberHeldByTheWrittenModelReadsAsTheLibraryReadsIt) {
  struct Case {
    std::vector<std::string> held;
    std::string text;
    bool reads;
  };
  const std::vector<std::string> kHeld = {"A = 1", "S = \"x\"", "DESCRIPTION = \"预硬 HRC28\"", "B = \"a\\b\""};
  const std::string kList = R"(["A = 1", "S = \"x\"", "DESCRIPTION = \"预硬 HRC28\"", "B = \"a\\b\""])";
  const std::string kMember = ",\n  \"relations\": " + kList;
  const std::string kHead = "{\n  \"format\": \"tarnis-model 1\",\n  \"name\": \"held\",\n  \"type\": \"part\"";
  const Case cases[] = {
      {kHeld, kHead + kMember + "\n}\n", true},
      {kHeld, "\xEF\xBB\xBF" + kHead + kMember + ",\n  \"box\": {\"min\": [0, 0, 0], \"max\": [1, 1, 1]}\n}\n", true},
      {kHeld, kHead + ",\n  \"relations\": [\"C = 3\"]" + kMember + "\n}\n", true},
      {kHeld, kHead + kMember + ",\n  \"relations\": [\"C = 3\"]\n}\n", true},
      {kHeld, "{\n  \"format\": \"tarnis-model 1\",\n  \"name\": \"held" + kMember + "\",\n  \"type\": \"part\"\n}\n", false},
      {kHeld, "{" + kMember + ",\n  \"format\": \"tarnis-model 1\", \"name\": \"held\", \"type\": \"part\"}", false},
      {kHeld, "[" + kHead + "}" + kMember + "]", false},
      {kHeld, kHead + ",\n  \"mass\": {\"density\": 1.0" + kMember + "}\n}\n", false},
      {kHeld, kHead + ",\n  \"box\"" + kMember + ": {\"min\": [0, 0, 0], \"max\": [1, 1, 1]}\n}\n", false},
      {kHeld, kHead + kMember + "\n", false},
      {{"A = \"\xC0\xAF\""}, kHead + ",\n  \"relations\": [\"A = \\\"\xC0\xAF\\\"\"]\n}\n", false},
      {{"A = \"\xED\xA0\x80\""}, kHead + ",\n  \"relations\": [\"A = \\\"\xED\xA0\x80\\\"\"]\n}\n", false},
      {{"A = \"\t\""}, kHead + ",\n  \"relations\": [\"A = \\\"\\t\\\"\"]\n}\n", true},
      {{"IF A > 1", "B = 2"}, kHead + ",\n  \"relations\": [\"IF A > 1\", \"B = 2\"]\n}\n", false},
  };
  for (const Case& c : cases) {
    host::Model holder;
    holder.SetRelations(c.held);
    host::ParseHints hints;
    hints.written = &holder;
    host::Model plain, held;
    std::string plain_why, held_why;
    const bool plain_reads = host::ParseModel(c.text, &plain, &plain_why);
    EXPECT_EQ(plain_reads, c.reads) << c.text << "\n" << plain_why;
    EXPECT_EQ(host::ParseModel(c.text, &held, &held_why, nullptr, hints), plain_reads) << c.text;
    EXPECT_EQ(held_why, plain_why) << c.text;
    EXPECT_EQ(held.relations(), plain.relations()) << c.text;
  }
  // The model's own text, as the host writes it, reads back with them.
  host::Model model;
  std::string why;
  ASSERT_TRUE(host::ParseModel(kHead + kMember + "\n}\n", &model, &why)) << why;
  host::ParseHints hints;
  hints.written = &model;
  host::Model again;
  ASSERT_TRUE(host::ParseModel(host::SerializeModel(model), &again, &why, nullptr, hints)) << why;
  EXPECT_EQ(again.relations(), kHeld);
  EXPECT_EQ(host::SerializeModel(again), host::SerializeModel(model));
}

// A model file's features are read as its document is parsed, each dropped once read: the file
// still reads as its document, the last of two "features" members standing, a refusal of the
// document's text coming before a refused feature, and a refused name before it too.
TEST(ModelFile, FeaturesReadAsTheDocumentIsParsedReadAsTheDocument) {
  struct Case {
    std::string text;
    const char* reason;  // "" for a file read
  };
  const std::string kHead = R"({"format": "tarnis-model 1", "name": "a", "type": "part", )";
  const Case cases[] = {
      {kHead + R"("features": [{"id": 1, "type": "cut"}], "features": [{"id": 2, "type": "hole"}]})", ""},
      {kHead + R"("features": [{"id": 1, "type": "widget"}], "features": [{"id": 2, "type": "hole"}]})", ""},
      {kHead + R"("features": [{"id": 1, "type": "cut"}], "features": 3})", "\"features\" must be a list"},
      {kHead + R"("features": 3, "features": [{"id": 2, "type": "widget"}]})", "features[0]: unknown feature type"},
      {kHead + R"("features": [1, "x", null, [2]]})", "features[0]: expected an object"},
      {kHead + R"("features": [{"id": 1, "type": "widget"}], "box": })", "not a JSON document"},
      {R"({"format": "tarnis-model 1", "name": "a b", "type": "part", "features": [{"id": 1, "type": "widget"}]})",
       "invalid model name"},
      {kHead + R"("features": [{"id": 1, "type": "cut", "items": [{"id": 1, "type": "axis"}]}]})", "id 1 is used twice"},
      {kHead + R"("parameters": [{"name": "features", "type": "string", "value": "x"}], "features": [{"id": 1, "type": "cut"}]})",
       ""},
      // Forms the two parsers take apart: a byte order mark, whole numbers past 64 bits (a
      // double to nlohmann's parser), "-0", a member twice, escapes of surrogates.
      {"\xEF\xBB\xBF" + kHead + R"("features": [{"id": 1, "type": "cut"}]})", ""},
      {kHead + R"("parameters": [{"name": "L", "type": "real", "value": 123456789012345678901234567890}]})", ""},
      {kHead + R"("parameters": [{"name": "L", "type": "real", "value": 18446744073709551615}]})", ""},
      {kHead + R"("parameters": [{"name": "L", "type": "integer", "value": -0}]})", ""},
      {kHead + R"("parameters": [{"name": "L", "type": "integer", "value": 18446744073709551616}]})",
       "an integer parameter needs a whole number an int holds"},
      {kHead + R"("parameters": [{"name": "L", "type": "real", "value": 1e400}]})", "not a JSON document"},
      {kHead + R"("type": "assembly", "features": [{"id": 1, "id": 2, "type": "cut"}]})", ""},
      {kHead + R"("parameters": [{"name": "L\ud83d\ude00", "type": "real", "value": 1}]})", ""},
      {kHead + R"("parameters": [{"name": "L\ud83d", "type": "real", "value": 1}]})", "not a JSON document"},
      {R"([{"format": "tarnis-model 1"}])", "model: expected an object"},
      // What the reader asks of an object and a list, wherever it stands: of two unknown keys
      // the first by its bytes is named, of a member twice the last one stands, a list's
      // elements are taken in order however many.
      {kHead + R"("features": [{"id": 1, "type": "cut", "zz": 1, "aa": 2}]})", "features[0]: unknown key \"aa\""},
      {kHead + R"("features": [{"id": 1, "type": "widget", "type": "cut"}]})", ""},
      {kHead + R"("features": [{"id": 1, "type": "cut", "type": "widget"}]})", "unknown feature type \"widget\""},
      {kHead + R"("features": [{"id": 1, "type": "cut", "items": [{"id": 2, "type": "axis"}, {"id": 3, "type": "axis"},
           {"id": 4, "type": "axis"}, {"id": 5, "type": "axis"}, {"id": 6, "type": "axis"}, {"id": 7, "type": "axis"},
           {"id": 3, "type": "axis"}]}]})",
       "id 3 is used twice"},
      {kHead + R"("features": [{"id": 1, "type": "cut", "items": [{"id": 2, "type": "axis", "origin": [1, 2, 3, 4]}]}]})",
       "\"origin\" must be [x, y, z]"},
      {kHead + R"("features": [{"id": 1, "type": "cut", "parents": [1, 2, 3, 4, 5, 6, 7, 8, 9, -1]}]})",
       "\"parents\" must be a list of feature ids"},
      {kHead + R"("features": [{"id": 1, "type": "cut"}]} x)", "not a JSON document"},
      // One document and nothing after it but white space: a NUL byte after the document (which
      // nlohmann's parser takes for the text's end), and a second document after it, are no
      // model file; nor is a NUL byte within a text.
      {kHead + R"("features": [{"id": 1, "type": "cut"}]})" + std::string(1, '\0'),
       "not a JSON document: line 1, column 98: a NUL byte, which no JSON text holds"},
      {kHead + R"("features": [{"id": 1, "type": "cut"}]})" + std::string(1, '\0') + kHead + R"("features": []})",
       "not a JSON document: line 1, column 98: a NUL byte"},
      {kHead + R"("features": [{"id": 1, "type": "cut"}]} )" + std::string(1, '\0') + " ", "not a JSON document"},
      {kHead + R"("features": [{"id": 1, "type": "cut", "name": "A)" + std::string(1, '\0') + R"(B"}]})",
       "not a JSON document"},
      {kHead + R"("features": [{"id": 1, "type": "cut"}]})" + " \n\t\r ", ""},
      // A name holds no character below U+0020, written escaped or not; a string parameter's
      // value holds any character.
      {kHead + R"("parameters": [{"name": "L\u0000", "type": "real", "value": 1}]})",
       "parameters[0]: \"name\" holds a control character (below U+0020), which no name holds"},
      {kHead + R"("features": [{"id": 1, "type": "cut", "name": "CUT\u001f"}]})", "features[0]: \"name\" holds a control"},
      {kHead + R"("features": [{"id": 1, "type": "cut", "group_name": "G\n"}]})", "features[0]: \"group_name\" holds a control"},
      {kHead + R"("features": [{"id": 1, "type": "cut", "items": [{"id": 2, "type": "axis", "name": "\tA"}]}]})",
       "features[0].items[0]: \"name\" holds a control"},
      {kHead + R"("features": [{"id": 1, "type": "cut", "parameters": [{"name": "P\r", "type": "real", "value": 1}]}]})",
       "features[0].parameters[0]: \"name\" holds a control"},
      {kHead + R"("layers": [{"name": "L\u0001"}]})", "layers[0]: \"name\" holds a control"},
      {kHead + R"("features": [{"id": 1, "type": "cut"}], "dimensions": [{"id": 2, "symbol": "d\u0000", "value": 1, "feature": 1}]})",
       "dimensions[0]: \"symbol\" holds a control"},
      {kHead + R"("features": [{"id": 1, "type": "cut"}], "groups": [{"id": 5, "name": "G\u0007", "features": [1]}]})",
       "groups[0]: \"name\" holds a control"},
      {kHead + R"("parameters": [{"name": "L", "type": "string", "value": "a\u0000b\n\u001f"}]})", ""},
      {kHead + R"("parameters": [{"name": "L\u007f\u00e9 ~", "type": "real", "value": 1}]})", ""},
      // Groups are read as they are parsed too, what they name checked once the features are
      // read: the last of two "groups" members stands, wherever the features stand; a group's
      // refusal is told in its turn, after a refused dimension; a stale cut and a group left
      // without features are dropped in their order.
      {kHead + R"("features": [{"id": 1, "type": "cut"}], "groups": [{"id": 5, "name": "G", "features": [1]}],
           "groups": [{"id": 6, "name": "H", "features": [9]}]})",
       "groups[0]: no feature 9"},
      {kHead + R"("groups": [{"id": 6, "name": "H", "features": [9]}], "groups": [{"id": 5, "name": "G", "features": [1]}],
           "features": [{"id": 1, "type": "cut"}]})",
       ""},
      {kHead + R"("features": [{"id": 1, "type": "cut"}], "groups": [{"id": 0, "name": "G"}], "dimensions": [1]})",
       "dimensions[0]: expected an object"},
      {kHead + R"("features": [{"id": 1, "type": "cut"}], "groups": [{"id": 5, "name": "G", "features": [1]}, {"id": 0, "name": "H"}]})",
       "groups[1]: group ids are positive"},
      {kHead + R"("features": [{"id": 1, "type": "cut"}], "groups": [{"id": 1, "name": "G", "features": [1]}]})",
       "id 1 is used twice"},
      {kHead + R"("features": [{"id": 1, "type": "cut"}, {"id": 2, "type": "cut"}], "groups": [{"id": 5, "name": "G",
           "features": [1], "cuts": [1, 7]}, {"id": 6, "name": "H"}, {"id": 8, "name": "K", "features": [2], "cuts": [3, 2]}]})",
       ""},
      {kHead + R"("groups": [5, {"id": 6, "name": "H"}]})", "groups[0]: expected an object"},
      {kHead + R"("groups": [{"id": 6, "name": "H"}], "groups": 3})", "\"groups\" must be a list"},
  };
  for (const Case& c : cases) {
    host::Model model;
    std::string why;
    std::vector<std::string> dropped;
    const bool reads = host::ParseModel(c.text, &model, &why, &dropped);
    EXPECT_EQ(reads, *c.reason == '\0') << c.text << "\n" << why;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.text << "\n" << why;
    // Parsed by nlohmann's parser alone (which words every refusal), the same reading.
    host::ParseHints plain_parse;
    plain_parse.quick_parse = false;
    host::Model plain;
    std::string plain_why;
    std::vector<std::string> plain_dropped;
    EXPECT_EQ(host::ParseModel(c.text, &plain, &plain_why, &plain_dropped, plain_parse), reads) << c.text;
    EXPECT_EQ(plain_why, why) << c.text;
    EXPECT_EQ(plain_dropped, dropped) << c.text;
    EXPECT_EQ(host::SerializeModel(plain), host::SerializeModel(model)) << c.text;
    // Where stale entries are refused, the same refusal of both.
    host::Model strict, plain_strict;
    std::string strict_why, plain_strict_why;
    EXPECT_EQ(host::ParseModel(c.text, &strict, &strict_why),
              host::ParseModel(c.text, &plain_strict, &plain_strict_why, nullptr, plain_parse))
        << c.text;
    EXPECT_EQ(plain_strict_why, strict_why) << c.text;
    // The same verdict and reason as the document written out whole, one member of each name.
    host::Model whole;
    std::string whole_why;
    const nlohmann::json doc = host::JsonReader::Document(c.text);
    if (doc.is_discarded()) continue;
    std::vector<std::string> whole_dropped;
    EXPECT_EQ(host::ParseModel(doc.dump(), &whole, &whole_why, &whole_dropped), reads) << c.text;
    EXPECT_EQ(whole_why, why) << c.text;
    EXPECT_EQ(whole_dropped, dropped) << c.text;
    EXPECT_EQ(host::SerializeModel(whole), host::SerializeModel(model)) << c.text;
  }
}

TEST(ModelFile, AFileMustHoldTheModelItIsNamedFor) {
  testing_support::TempDir dir;
  dir.WriteFile("other.prt", R"({"format": "tarnis-model 1", "name": "plate", "type": "part"})");
  std::unique_ptr<host::Model> m;
  std::string error;
  EXPECT_FALSE(host::LoadModelFile(dir.Path("other.prt"), &m, &error));
  EXPECT_NE(error.find("PLATE.PRT"), std::string::npos) << error;
}

}  // namespace

}  // namespace model_file_test
