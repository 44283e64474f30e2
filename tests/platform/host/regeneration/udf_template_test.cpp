// A UDF template as the host reads it: every template of the system's library loads, and a
// template is checked when read (its references, dimensions, features, a component's offsets,
// an outline's component, a profile and a thread), a refusal naming its place. Placing one:
// udf_test.cpp.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <string>
#include "host/regeneration/udf_template.h"
#include "support/session_fixture.h"
#include "win32/file_system.h"

namespace udf_template_test {

namespace {

// Each case is spliced into an otherwise valid template as the component's "offsets" value, so it
// alone decides whether the parse succeeds. The rule the cases pin: a key is a prompt listed in
// the component's "at", and a value is the text of a declared dimension symbol with at most one
// leading minus.
TEST(UdfTemplateOffsets, NameAPlaneOfAtAndAVariableDimension) {
  // The head stops right after the "offsets" key, and the loop adds the value and then "}]}" to
  // close the component, the feature list and the template. The cut is there to own d0, because a
  // dimension no feature lists is refused. d0 may default to 0 here, which a dimension of kind
  // "diameter" may not.
  const std::string head = R"({"format": "tarnis-udf 1", "name": "t",
    "references": [{"prompt": "a", "kind": "surface"}, {"prompt": "b", "kind": "surface"}, {"prompt": "c", "kind": "surface"}],
    "dimensions": [{"symbol": "d0", "value": 0}],
    "features": [{"type": "cut", "name": "K", "dimensions": ["d0"]},
                 {"type": "component", "name": "C", "model": "x.prt", "at": ["a", "b", "c"], "offsets": )";
  // The offsets are raw JSON and not parsed pairs, so a case can also give a value or a container
  // of the wrong type.
  struct Case {
    const char* offsets;
    bool good;
  };
  // "D0" finds d0, so symbols are matched without regard to case. "q" is no prompt of "at", d9 is
  // not declared, and 3 is a number where a symbol is needed. One minus is taken off before the
  // lookup: "-d0" leaves d0, while "-" leaves nothing and "--d0" leaves "-d0", which is no symbol.
  const Case cases[] = {{R"({"a": "d0"})", true}, {R"({"a": "D0", "b": "d0"})", true}, {R"({"q": "d0"})", false},
                        {R"({"a": "d9"})", false}, {R"({"a": 3})", false}, {R"(["a", "d0"])", false},
                        {R"({"a": "-d0"})", true}, {R"({"a": "-"})", false}, {R"({"a": "--d0"})", false},
                        {R"({"a": ""})", false}};
  for (const Case& c : cases) {
    host::UdfTemplate udf;
    std::string error;
    // Only acceptance or refusal is compared, not the reason, so a refused case should be wrong in
    // one place only. The parser's message is printed to explain a case that was expected to pass.
    EXPECT_EQ(host::ParseUdfTemplate(head + c.offsets + "}]}", &udf, &error), c.good) << c.offsets << ": " << error;
  }
}

// Every template of the system's UDF library reads as a template of its own name.
TEST(UdfLibrary, EveryShippedTemplateLoads) {
  std::string folder = testing_support::InstallDir() + "/udf/udf_for_system";
  auto entries = win32::ListFolder(folder, "*.udf");
  // An empty listing must stop the test here, since the loop below would otherwise run zero times
  // and pass without having read a template.
  ASSERT_FALSE(entries.empty());
  for (const auto& entry : entries) {
    host::UdfTemplate udf;
    std::string error;
    // EXPECT lets the loop go on after a failure, so one run reports every template that doesn't
    // load.
    EXPECT_TRUE(host::LoadUdfTemplate(folder + "/" + entry.name, &udf, &error)) << error;
    // A template added to the library has to ask for at least one reference, or this fails even
    // though the template loads.
    EXPECT_FALSE(udf.references.empty()) << entry.name;
  }
}

TEST(UdfLibrary, TemplatesAreCheckedWhenRead) {
  // The "what" text only labels a failure in the output. It is never compared with the parser's
  // message.
  struct Case {
    const char* what;
    const char* text;
  };
  // The checks reach across sections of the template: a dimension has to be listed by exactly one
  // feature, so d0 is refused both with no owner and when the cut and the hole both list it. A
  // prompt used in a feature's name, as in "X_{p}", or in an item's "at" has to be declared under
  // "references".
  const Case cases[] = {
      {"unknown key", R"({"format": "tarnis-udf 1", "name": "t", "feature": []})"},
      {"no features", R"({"format": "tarnis-udf 1", "name": "t", "features": []})"},
      {"unknown kind", R"({"format": "tarnis-udf 1", "name": "t", "references": [{"prompt": "p", "kind": "plane"}],
        "features": [{"type": "cut"}]})"},
      {"prompt twice", R"({"format": "tarnis-udf 1", "name": "t", "references": [{"prompt": "p", "kind": "point"},
        {"prompt": "p", "kind": "point"}], "features": [{"type": "cut"}]})"},
      {"dimension without owner", R"({"format": "tarnis-udf 1", "name": "t", "dimensions": [{"symbol": "d0",
        "value": 1}], "features": [{"type": "cut"}]})"},
      {"dimension owned twice", R"({"format": "tarnis-udf 1", "name": "t", "dimensions": [{"symbol": "d0",
        "value": 1}], "features": [{"type": "cut", "dimensions": ["d0"]}, {"type": "hole", "dimensions": ["d0"]}]})"},
      {"default diameter of 0", R"({"format": "tarnis-udf 1", "name": "t", "dimensions": [{"symbol": "d0",
        "value": 0, "kind": "diameter"}], "features": [{"type": "cut", "dimensions": ["d0"]}]})"},
      {"placeholder of no prompt", R"({"format": "tarnis-udf 1", "name": "t", "features": [{"type": "cut",
        "name": "X_{p}"}]})"},
      {"component without a model", R"({"format": "tarnis-udf 1", "name": "t", "features": [{"type": "component"}]})"},
      {"rule of no prompt", R"({"format": "tarnis-udf 1", "name": "t", "features": [{"type": "datum_point",
        "items": [{"type": "point", "at": "p"}]}]})"},
  };
  for (const auto& c : cases) {
    host::UdfTemplate udf;
    std::string error;
    EXPECT_FALSE(host::ParseUdfTemplate(c.text, &udf, &error)) << c.what;
    // A refusal has to say something, but its wording is left open here, so messages can be
    // reworded without touching these cases.
    EXPECT_FALSE(error.empty()) << c.what;
  }
  // A template file that is no regular file (a FIFO no one writes into, a link to an endless
  // device) is refused at once by what it is.
  testing_support::TempDir folder;
  // Opening a FIFO for reading normally blocks until a writer opens it, and none does here. A
  // loader that opened the file before looking at its type would hang the test instead of failing
  // it. The ASSERT matters because a missing file would be refused for a different reason.
  ASSERT_EQ(mkfifo(folder.Path("fifo.udf").c_str(), 0600), 0);
  // /dev/zero never reaches an end, so reading the file whole would never finish. The entry itself
  // is a link, yet the message expected below speaks of a character device: the type that counts
  // is that of the link's target.
  ASSERT_EQ(symlink("/dev/zero", folder.Path("zero.udf").c_str()), 0);
  // The first pair spells out its type so that the list's element type can be deduced; the second
  // then converts to it.
  for (const auto& [name, kind] : {std::pair<const char*, const char*>{"fifo.udf", "a FIFO"}, {"zero.udf", "a character device"}}) {
    host::UdfTemplate udf;
    std::string error;
    EXPECT_FALSE(host::LoadUdfTemplate(folder.Path(name), &udf, &error)) << name;
    // The whole message is compared: the path exactly as it was passed in, then the kind of file
    // found. Rewording it in the loader means changing it here as well.
    EXPECT_EQ(error, folder.Path(name) + ": cannot be read (it is no regular file but " + kind +
                         ": only regular files are read)");
  }
}

// The test has three parts: template features that refer to an earlier component, two limits on
// model files, and a quilt's outline in a model file, which is written out and read again.
TEST(UdfTemplates, AnOutlineNamesAnEarlierComponentAndOnlyAQuiltHasOne) {
  const std::string head = R"({"format": "tarnis-udf 1", "name": "t",
    "references": [{"prompt": "point", "kind": "point"}], "features": [)";
  // PIN is the component the cases refer to. It is kept apart from the head so that a case can put
  // it before or after the feature that uses it, since features are read in order and only an
  // earlier one can be named.
  const std::string component = R"({"type": "component", "name": "PIN", "model": "pin.prt", "at": "point", "along": "point"})";
  struct Case {
    // This owns its text, because most cases are joined from the component and a literal at run
    // time, and a plain pointer into such a temporary would dangle.
    std::string features;
    bool good;
  };
  // After the slash comes a plain positive id: "PIN/20" passes, while an empty id, "x2", a leading
  // zero as in "020" and 9999999999, which is beyond a 32-bit int's 2147483647, do not. "outline"
  // and "solids" exclude each other. "reads" and "profile" depend on each other: PIN_d5, the
  // component's name joined to a symbol, is accepted only when "reads" names PIN, and "reads"
  // without a profile is refused.
  const Case cases[] = {
      {component + R"(, {"type": "datum_quilt", "name": "Q", "items": [{"type": "quilt", "outline": "PIN"}]})", true},
      {R"({"type": "datum_quilt", "name": "Q", "items": [{"type": "quilt", "outline": "PIN"}]}, )" + component, false},
      {component + R"(, {"type": "datum_quilt", "name": "Q", "items": [{"type": "surface", "outline": "PIN"}]})", false},
      {component + R"(, {"type": "datum_quilt", "name": "Q", "items": [{"type": "quilt", "outline": "AX"}]})", false},
      // One member of an assembly the component brings, by its feature id.
      {component + R"(, {"type": "datum_quilt", "name": "Q", "items": [{"type": "quilt", "outline": "PIN/20"}]})", true},
      {component + R"(, {"type": "datum_quilt", "name": "Q", "items": [{"type": "quilt", "outline": "AX/20"}]})", false},
      {component + R"(, {"type": "datum_quilt", "name": "Q", "items": [{"type": "quilt", "outline": "PIN/"}]})", false},
      {component + R"(, {"type": "datum_quilt", "name": "Q", "items": [{"type": "quilt", "outline": "PIN/x2"}]})", false},
      {component + R"(, {"type": "datum_quilt", "name": "Q", "items": [{"type": "quilt", "outline": "PIN/020"}]})", false},
      {component + R"(, {"type": "datum_quilt", "name": "Q", "items": [{"type": "quilt", "outline": "PIN/9999999999"}]})",
       false},
      // The solids of earlier components, each once, with a clearance of 0 to 100.
      {component + R"(, {"type": "datum_quilt", "name": "Q", "items": [{"type": "quilt", "solids": ["PIN"],
        "clearance": 0.5}]})", true},
      {component + R"(, {"type": "datum_quilt", "name": "Q", "items": [{"type": "quilt", "solids": ["PIN", "PIN"]}]})",
       false},
      {component + R"(, {"type": "datum_quilt", "name": "Q", "items": [{"type": "quilt", "solids": ["AX"]}]})", false},
      {component + R"(, {"type": "datum_quilt", "name": "Q", "items": [{"type": "quilt", "solids": []}]})", false},
      {component + R"(, {"type": "datum_quilt", "name": "Q", "items": [{"type": "quilt", "solids": "PIN"}]})", false},
      {component + R"(, {"type": "datum_quilt", "name": "Q", "items": [{"type": "surface", "solids": ["PIN"]}]})",
       false},
      {component + R"(, {"type": "datum_quilt", "name": "Q", "items": [{"type": "quilt", "solids": ["PIN"],
        "outline": "PIN"}]})", false},
      {component + R"(, {"type": "datum_quilt", "name": "Q", "items": [{"type": "quilt", "solids": ["PIN"],
        "clearance": -1}]})", false},
      {component + R"(, {"type": "datum_quilt", "name": "Q", "items": [{"type": "quilt", "clearance": 1}]})", false},
      // A profile may read the dimensions of an earlier component (worked out where placed).
      {component + R"(, {"type": "hole", "name": "H", "items": [{"type": "surface", "surface": "cylinder",
        "profile": [[0, 0], ["PIN_d5 / 2", 0], [0, "PIN_d6"]], "reads": "PIN"}]})", true},
      {R"({"type": "hole", "name": "H", "items": [{"type": "surface", "surface": "cylinder",
        "profile": [[0, 0], ["PIN_d5 / 2", 0], [0, 1]], "reads": "PIN"}]}, )" + component, false},
      {component + R"(, {"type": "hole", "name": "H", "items": [{"type": "surface", "surface": "cylinder",
        "profile": [[0, 0], ["PIN_d5 / 2", 0], [0, 1]]}]})", false},
      {component + R"(, {"type": "hole", "name": "H", "items": [{"type": "surface", "surface": "cylinder",
        "reads": "PIN"}]})", false},
  };
  for (const Case& c : cases) {
    host::UdfTemplate udf;
    std::string error;
    EXPECT_EQ(host::ParseUdfTemplate(head + c.features + "]}", &udf, &error), c.good) << c.features << ": " << error;
  }
  // A model file's dimension drives a face of a linear dimension only; only a quilt has a box.
  for (const char* bad : {R"("dimensions": [{"id": 2, "symbol": "d0", "value": 1, "feature": 1, "drives": "w"}])",
                          R"("dimensions": [{"id": 2, "symbol": "d0", "value": 1, "feature": 1, "kind": "angular", "drives": "-z"}])"}) {
    host::Model m;
    std::string error;
    // The first fragment names "w", which is no face; the second gives "-z" to an angular
    // dimension. The literal is wrapped in std::string because two character pointers cannot be
    // added.
    EXPECT_FALSE(host::ParseModel(std::string(R"({"format": "tarnis-model 1", "name": "p", "type": "part",
      "features": [{"id": 1, "type": "protrusion"}], )") + bad + "}", &m, &error)) << bad;
  }
  host::Model m;
  // This string also receives the messages of the outline cases below, which search it only where
  // a refusal is expected.
  std::string error;
  // The box itself is well formed, from 0 to 1 on each axis; it is refused because its item is a
  // point.
  EXPECT_FALSE(host::ParseModel(R"({"format": "tarnis-model 1", "name": "p", "type": "part", "features": [
    {"id": 1, "type": "datum_point", "items": [{"id": 2, "type": "point", "box": {"min": [0, 0, 0], "max": [1, 1, 1]}}]}]})",
                                &m, &error));
  // A quilt's outline of components: 1 to 16 ids, each once, a clearance of 0 to 100; only a
  // quilt has one. Read back as written.
  const std::string quilt_at = R"({"format": "tarnis-model 1", "name": "a", "type": "assembly", "features": [
    {"id": 1, "type": "datum_quilt", "items": [{"id": 2, "type": ")";
  // quilt_at ends inside the quoted value of "type", so each item starts with the rest of that
  // value and its closing quote: quilt" completes "type": "quilt". That lets a case choose the
  // item's type as well as its outline.
  const struct {
    const char* item;
    // Null marks a case that has to be accepted; otherwise this is a fragment the refusal's
    // message has to contain.
    const char* error;
  } outlines[] = {
      {R"(quilt", "outline": {"components": [5, 6], "clearance": 0.5}})", nullptr},
      {R"(point", "outline": {"components": [5]}})", "only a quilt closes off an outline"},
      {R"(quilt", "outline": {"components": []}})", "a list of 1 to 16 component feature ids"},
      {R"(quilt", "outline": {"components": [5, 5]}})", "component 5 twice"},
      {R"(quilt", "outline": {"components": [0]}})", "a positive whole number"},
      {R"(quilt", "outline": {"components": ["5"]}})", "a positive whole number"},
      {R"(quilt", "outline": {"components": [5], "clearance": 101}})", "between 0 and 100"},
      {R"(quilt", "outline": {"components": [5], "width": 1}})", "width"},
      // Of them, those taken at their own size, without the clearance.
      {R"(quilt", "outline": {"components": [5, 6], "clearance": 0.5, "tight": [6]}})", nullptr},
      {R"(quilt", "outline": {"components": [5], "tight": [6]}})", "component 6 is not one the quilt closes off"},
      {R"(quilt", "outline": {"components": [5], "tight": [5, 5]}})", "component 5 twice"},
      {R"(quilt", "outline": {"components": [5], "tight": []}})", "\"tight\" is a list of 1 to 16"},
      // Of them, those that travel: named among them, along a direction, by a dimension.
      {R"(quilt", "outline": {"components": [5, 6], "clearance": 0.5, "travel": {"components": [6],
        "along": [1, 0, 0], "dimension": "STROKE"}}})", nullptr},
      {R"(quilt", "outline": {"components": [5], "travel": {"components": [6], "along": [1, 0, 0],
        "dimension": "STROKE"}}})", "component 6 is not one the quilt closes off"},
      {R"(quilt", "outline": {"components": [5], "travel": {"components": [5], "along": [0, 0, 0],
        "dimension": "STROKE"}}})", "a direction"},
      {R"(quilt", "outline": {"components": [5], "travel": {"components": [5], "along": [1, 0, 0]}}})",
       "dimension"},
      {R"(quilt", "outline": {"components": [5], "travel": [5]}})", "travel"},
      // And the components UDF groups of the names listed brought, named without regard to case.
      {R"(quilt", "outline": {"components": [5, 6], "clearance": 0.5, "travel": {"components": [6],
        "groups": ["sap_v", "SAP_H"], "along": [1, 0, 0], "dimension": "STROKE"}}})", nullptr},
      {R"(quilt", "outline": {"components": [5], "travel": {"components": [5], "groups": [],
        "along": [1, 0, 0], "dimension": "STROKE"}}})", "1 to 16 UDF names"},
      {R"(quilt", "outline": {"components": [5], "travel": {"components": [5], "groups": ["SAP_V", "sap_v"],
        "along": [1, 0, 0], "dimension": "STROKE"}}})", "UDF SAP_V twice"},
      // And the components whose model's description is one of those listed, as written.
      {R"(quilt", "outline": {"components": [5, 6], "clearance": 0.5, "travel": {"components": [6],
        "descriptions": ["Wear Plate"], "along": [1, 0, 0], "dimension": "STROKE"}}})", nullptr},
      {R"(quilt", "outline": {"components": [5], "travel": {"components": [5], "descriptions": [""],
        "along": [1, 0, 0], "dimension": "STROKE"}}})", "a text of 1 to 79 characters"},
      {R"(quilt", "outline": {"components": [5], "travel": {"components": [5], "descriptions": "Wear Plate",
        "along": [1, 0, 0], "dimension": "STROKE"}}})", "1 to 16 model descriptions"},
      {R"(quilt", "outline": {"components": [5], "travel": {"components": [5],
        "descriptions": ["Wear Plate", "Wear Plate"], "along": [1, 0, 0], "dimension": "STROKE"}}})",
       "description Wear Plate twice"},
  };
  for (const auto& o : outlines) {
    host::Model read;
    // The tail "]}]}" closes the item list, the feature, the feature list and the model.
    const bool good = host::ParseModel(quilt_at + o.item + "]}]}", &read, &error);
    EXPECT_EQ(good, o.error == nullptr) << o.item;
    if (o.error) {
      EXPECT_NE(error.find(o.error), std::string::npos) << error;
      continue;
    }
    host::Model again;
    // A failure ends the test here, because the lines below dereference the item found in the
    // second reading.
    ASSERT_TRUE(host::ParseModel(host::SerializeModel(read), &again, &error)) << error;
    // Every accepted case lists components 5 and 6 with a clearance of 0.5, so the expected values
    // are written out once. A new accepted case has to keep those numbers, or these two checks
    // must change with it.
    EXPECT_EQ(again.FindItem(2)->outline, (std::vector<int>{5, 6}));
    EXPECT_EQ(again.FindItem(2)->clearance, 0.5);
    // What follows differs from case to case, so it is compared with the first reading instead of
    // fixed values. A field the serializer dropped would show up here as a difference.
    EXPECT_EQ(again.FindItem(2)->travel, read.FindItem(2)->travel);
    EXPECT_EQ(again.FindItem(2)->travel_dimension, read.FindItem(2)->travel_dimension);
    EXPECT_EQ(again.FindItem(2)->travel_groups, read.FindItem(2)->travel_groups);
    EXPECT_EQ(again.FindItem(2)->travel_descriptions, read.FindItem(2)->travel_descriptions);
    EXPECT_EQ(again.FindItem(2)->tight, read.FindItem(2)->tight);
  }
}

// Each item is placed in a hole feature whose only dimension is d0 with a default of 8.
// Expressions are worked out with such defaults while the template is read, so an unknown symbol
// or a broken expression is refused before any placing.
TEST(UdfTemplates, AProfileIsAQuiltsOrAHoleWallsAndWorksOutWithTheTemplatesValues) {
  const std::string head = R"({"format": "tarnis-udf 1", "name": "t",
    "references": [{"prompt": "point", "kind": "point"}], "dimensions": [{"symbol": "d0", "value": 8}],
    "features": [{"type": "hole", "name": "H", "dimensions": ["d0"], "items": [)";
  struct Case {
    std::string item;
    bool good;
  };
  // With d0 at 8 the first profile works out to (0, 0), (4, 0), (0, 8). REACH is accepted although
  // the template doesn't declare it, while d9 is not. A thread needs both "diameter" and
  // "drill_depth", a "spot_diameter" needs its "spot_depth", and a surface carries either a
  // profile or a thread, not both.
  const Case cases[] = {
      {R"({"type": "surface", "surface": "cylinder", "profile": [[0, 0], ["d0 / 2", 0], [0, "d0"]]})", true},
      {R"({"type": "quilt", "profile": [[0, 0], [4, 0], [0, "REACH + 1"]]})", true},
      {R"({"type": "surface", "surface": "plane", "profile": [[0, 0], [4, 0], [0, 4]]})", false},
      {R"({"type": "quilt", "profile": [[0, 0], [4, 0]]})", false},
      {R"({"type": "quilt", "profile": [[0, 0], [4, 0], [0, "d9"]]})", false},
      {R"({"type": "quilt", "profile": [[0, 0], [4, 0], [0, "d0 +"]]})", false},
      {R"({"type": "quilt", "profile": [[0, 0], [4, 0], [0, true]]})", false},
      // A thread: a cylindrical surface's, with its diameter and drill depth that work out.
      {R"({"type": "surface", "surface": "cylinder", "thread": {"diameter": "d0", "drill_depth": 20}})", true},
      {R"({"type": "surface", "surface": "cylinder", "thread": {"diameter": 13.157, "form": "pipe", "drill": 11.8,
           "drill_depth": 15, "spot_diameter": 20, "spot_depth": 2}})", true},
      {R"({"type": "quilt", "thread": {"diameter": "d0", "drill_depth": 20}})", false},
      {R"({"type": "surface", "surface": "cylinder", "thread": {"diameter": "d0"}})", false},
      {R"({"type": "surface", "surface": "cylinder", "thread": {"diameter": "d9", "drill_depth": 20}})", false},
      {R"({"type": "surface", "surface": "cylinder", "thread": {"diameter": "d0", "drill_depth": 20,
           "form": "whitworth"}})", false},
      {R"({"type": "surface", "surface": "cylinder", "thread": {"diameter": "d0", "drill_depth": 20,
           "spot_diameter": 20}})", false},
      {R"({"type": "surface", "surface": "cylinder", "profile": [[0, 0], [4, 0], [0, 4]],
           "thread": {"diameter": "d0", "drill_depth": 20}})", false},
  };
  for (const Case& c : cases) {
    host::UdfTemplate udf;
    std::string error;
    EXPECT_EQ(host::ParseUdfTemplate(head + c.item + "]}]}", &udf, &error), c.good) << c.item << ": " << error;
  }
  // A refusal names the item by its feature's place and its own.
  host::UdfTemplate udf;
  std::string error;
  // cases[0] is valid and cases[3] has only two points, so the parse gets past the first item and
  // fails on the second. Both are picked by position, so inserting or reordering cases above
  // changes what is tested here.
  EXPECT_FALSE(host::ParseUdfTemplate(head + cases[0].item + ", " + cases[3].item + "]}]}", &udf, &error));
  // Places count from 0, so the second item of the first feature is features[0].items[1]. The
  // message also fixes the limits of a profile, 3 to 200 points, and the order of a point's two
  // values.
  EXPECT_EQ(error, "features[0].items[1]: \"profile\" must be a list of 3 to 200 [radius, along] points");
}
}  // namespace

}  // namespace udf_template_test
