// The relations' language as the host reads it: a model's relations parsed once when its file
// is read and shared by its copies, a refusal that says where and why, numbers read as the C
// library reads them, a name kept once however often it is read, and every operator and
// function with its own result. The regeneration that applies them: regeneration_test.cpp.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "host/model/model.h"
#include "host/files/model_file.h"
#include "host/relations/relations.h"

namespace relations_test {

namespace {

// A model's relations are parsed when its file is read, and that parse is kept with the model
// and shared by its copies (a template retrieved again): the regenerations read it without
// parsing again. A relation written over is parsed again, alone, the others kept; one that does
// not parse is refused with its line and reason, whenever it is asked, and nothing half made is
// kept.
TEST(RelationFiles, AModelsRelationsAreParsedOnceAndSharedByItsCopies) {
  host::Model m;
  std::string error;
  ASSERT_TRUE(host::ParseModel(R"json({"format": "tarnis-model 1", "name": "p", "type": "part",
      "relations": ["d0 = T * 2 + (3 <> 4)", "IF T > 1", "d1 = T", "ENDIF"]})json",
                               &m, &error))
      << error;
  ASSERT_TRUE(m.parsed_relations);
  size_t at = 0;
  EXPECT_EQ(host::ParsedRelationsOf(&m, &at, &error), m.parsed_relations);
  EXPECT_EQ(m.parsed_relations->lines[0]->target.Text(), "d0");
  EXPECT_EQ(m.parsed_relations->lines[1]->line, host::RelationLine::If);

  std::unique_ptr<host::Model> copy = host::CopyModel(m);
  EXPECT_EQ(host::ParsedRelationsOf(copy.get(), &at, &error), m.parsed_relations);
  std::vector<std::string> edited = copy->relations();
  edited[2] = "d2 = T + 1";
  edited.push_back("d3 = 4");
  copy->SetRelations(edited);
  const auto again = host::ParsedRelationsOf(copy.get(), &at, &error);
  ASSERT_TRUE(again) << error;
  ASSERT_EQ(again->lines.size(), 5u);
  for (size_t line : {0, 1, 3}) EXPECT_EQ(again->lines[line], m.parsed_relations->lines[line]) << line;
  EXPECT_EQ(again->lines[2]->target.Text(), "d2");
  EXPECT_EQ(again->lines[4]->target.Text(), "d3");
  EXPECT_EQ(host::ParsedRelationsOf(&m, &at, &error)->lines[2]->target.Text(), "d1");  // the original's own

  for (int attempt = 0; attempt < 2; ++attempt) {
    edited[4] = "d3 = a < b < c";
    copy->SetRelations(edited);
    error.clear();
    EXPECT_FALSE(host::ParsedRelationsOf(copy.get(), &at, &error)) << attempt;
    EXPECT_EQ(at, 4u);
    EXPECT_EQ(error, "position 12: unexpected \"< c\"") << attempt;
    EXPECT_EQ(copy->parsed_relations, again) << attempt;
  }
}

// The same line in models read apart (the copies of a catalogue part a mold places, read back)
// is parsed once and shared; a line of its own text is parsed on its own, and a copy's line
// written over takes the parse the others hold of its new text.
TEST(RelationFiles, TheSameLineInModelsReadApartIsParsedOnce) {
  const auto read = [](const std::string& relations) {
    auto m = std::make_unique<host::Model>();
    std::string error;
    EXPECT_TRUE(host::ParseModel(
        R"({"format": "tarnis-model 1", "name": "p", "type": "part", "relations": )" + relations + "}", m.get(), &error))
        << error;
    return m;
  };
  const auto a = read(R"j(["d0 = if(T == \"A\", 2, 3)", "d1 = T * 2"])j");
  const auto b = read(R"j(["d1 = T * 2", "d0 = if(T == \"A\", 2, 3)"])j");
  const auto c = read(R"j(["d0 = if(T == \"B\", 2, 3)"])j");
  ASSERT_TRUE(a->parsed_relations && b->parsed_relations && c->parsed_relations);
  EXPECT_EQ(a->parsed_relations->lines[0], b->parsed_relations->lines[1]);
  EXPECT_EQ(a->parsed_relations->lines[1], b->parsed_relations->lines[0]);
  EXPECT_NE(a->parsed_relations->lines[0], c->parsed_relations->lines[0]);
  c->SetRelations({"d1 = T * 2"});
  size_t at = 0;
  std::string error;
  const auto again = host::ParsedRelationsOf(c.get(), &at, &error);
  ASSERT_TRUE(again) << error;
  EXPECT_EQ(again->lines[0], a->parsed_relations->lines[1]);
}

// Each refusal names its place and its reason.
TEST(RelationFiles, ARefusedRelationSaysWhereAndWhy) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"d0", "position 3: \"=\" must follow the name the relation sets"},
      {"= 5", "position 1: a relation starts with the name it sets"},
      {"d0 = 5 +", "position 9: the relation ends too early"},
      {"d0 = 5 * ,", "position 10: a value expected"},
      {"d0 = nosuch(1)", "position 6: unknown function \"nosuch\""},
      {"d0 = min()", "position 11: min takes 1 or more argument"},
      {"d0 = if(1, 2)", "position 14: if takes 3 arguments"},
      {"d0 = max(1, 2", "position 14: \")\" expected after the arguments of max"},
      {"d0 = sin:3(1)", "position 11: a function has no component path"},
      {"d0 = (5", "position 8: \")\" expected"},
      {"d0 = \"open", "position 6: a text is not closed by \"\\\"\""},
      {"d0:1x = 1", "position 5: \"=\" must follow the name the relation sets"},
      {"d0 = 1..2", "position 10: \"1..2\" is not a number"},
      {"d0 = d1:", "position 9: a component path is a feature id or a parameter's name after each \":\""},
      {"d0 = d1:1234567890", "position 19: a component path is a feature id or a parameter's name after each \":\""},
      {"d0 = a < b < c", "position 12: unexpected \"< c\""},
      {"d0 = 1 | a < b < c", "position 16: unexpected \"< c\""},
      {"d0 = (a + 1 < b < c)", "position 17: \")\" expected"},
      {"d0 = a * b < c == d", "position 16: unexpected \"== d\""},
      {"d0 = a = b", "position 8: unexpected \"= b\""},
      {"ENDIF d0", "position 7: nothing follows ENDIF"},
      {"else 1", "position 6: nothing follows ELSE"},
      {"IF", "position 3: IF wants a condition"},
      {"IF d0 >", "position 8: the relation ends too early"},
      {"d0 = " + std::string(40, '('), "position 39: the relation nests too deeply"},
  };
  for (const auto& [text, expected] : cases) {
    host::ParsedRelation parsed;
    std::string why;
    EXPECT_FALSE(host::ParseRelation(text, &parsed, &why)) << text;
    EXPECT_EQ(why, expected) << text;
  }
}

// A number written in a relation is the double the C library reads from its characters, the
// plain decimals read in place and the others (long, with an exponent) alike.
TEST(RelationFiles, ANumberIsTheDoubleItsCharactersRead) {
  host::Model m;
  for (const char* number : {"2", "007", "15.5", "0.1", "00012.50", "5.", ".5", "3.0000000000000004",
                             "123456789012345", "1234567890123456", "9007199254740993", "0.000000000000001",
                             "0.123456789012345", "1.7976931348623157", "1e-3", "2.5E3"}) {
    double value = -1;
    std::string why;
    ASSERT_TRUE(host::EvaluateExpression(&m, number, &value, &why)) << number << ": " << why;
    EXPECT_EQ(value, std::strtod(number, nullptr)) << number;
  }
}

// Relations that do not parse are refused when the file is read, with their place.
TEST(RelationFiles, ARelationThatDoesNotParseIsRefusedAtReading) {
  const std::vector<std::string> bad = {
      "d0", "= 5", "d0 = ", "d0 == 5", "d0 = 5 +", "d0 = (5", "d0 = nosuch(1)", "d0 = min()", "d0 = if(1, 2)",
      "d0 = \"open", "d0:1x = 1", "d0:-4 = 1", "d0: = 1", "d0 = 1 2", "d0 = 1..2", "d0 = a < b < c", "d0 = d1:",
      "IF", "IF d0 >", "ELSE 1", "ENDIF d0", "ENDIF", "ELSE",
  };
  for (const auto& text : bad) {
    host::Model m;
    std::string error;
    const std::string json = std::string(R"({"format": "tarnis-model 1", "name": "p", "type": "part", "relations": [)") +
                             nlohmann::json(text).dump() + "]}";
    EXPECT_FALSE(host::ParseModel(json, &m, &error)) << text;
    EXPECT_NE(error.find("relations[0]"), std::string::npos) << text << ": " << error;
  }
  // A block left open is refused at its end; a name that is set may still be called ELSE.
  host::Model open;
  std::string why;
  EXPECT_FALSE(host::ParseModel(
      R"({"format": "tarnis-model 1", "name": "p", "type": "part", "relations": ["IF d0 > 1", "d0 = 2"]})", &open,
      &why));
  EXPECT_NE(why.find("relations[2]"), std::string::npos) << why;
  EXPECT_NE(why.find("IF without its ENDIF"), std::string::npos) << why;
  // Every relation is parsed before the blocks are paired: a line that does not parse is named
  // before a block that does not pair, wherever each stands.
  host::Model unpaired;
  EXPECT_FALSE(host::ParseModel(
      R"({"format": "tarnis-model 1", "name": "p", "type": "part", "relations": ["ENDIF", "d0 = (5"]})", &unpaired,
      &why));
  EXPECT_EQ(why, "relations[1]: position 8: \")\" expected");
  host::ParsedRelation named;
  ASSERT_TRUE(host::ParseRelation("ELSE = IF + 1", &named, &why)) << why;
  EXPECT_EQ(named.line, host::RelationLine::Relation);
  EXPECT_EQ(named.target.Text(), "ELSE");
  host::ParsedRelation parsed;
  std::string error;
  ASSERT_TRUE(host::ParseRelation("d7:41:50 = max(THICK:41, -d2 * (3 + x)) / 2 & !(A <> \"B\") | 1e-3 >= .5", &parsed,
                                  &error))
      << error;
  EXPECT_EQ(parsed.target.Text(), "d7:41:50");
  ASSERT_EQ(parsed.reads.size(), 4u);
  EXPECT_EQ(parsed.reads[0].Text(), "THICK:41");
  // A step of a path may name the parameter that holds the component's id; the same name
  // through an id and through a parameter are two names, and exists() on such a constant
  // name is kept for the order of the relations.
  ASSERT_TRUE(host::ParseRelation("d7:41:TOP_ID = d2:TOP_ID + d2:51 + d2:TOP_ID + if(exists(\"H:41:TOP_ID\"), 1, 0)",
                                  &parsed, &error))
      << error;
  EXPECT_EQ(parsed.target.Text(), "d7:41:TOP_ID");
  EXPECT_EQ(parsed.target.path, (std::vector<int>{41, 0}));
  EXPECT_EQ(parsed.target.path_parameters, (std::vector<std::string>{"", "TOP_ID"}));
  ASSERT_EQ(parsed.reads.size(), 2u);
  EXPECT_EQ(parsed.reads[0].Text(), "d2:TOP_ID");
  EXPECT_EQ(parsed.reads[1].Text(), "d2:51");
  EXPECT_TRUE(parsed.reads[1].path_parameters.empty());
  ASSERT_EQ(parsed.exists_paths.size(), 1u);
  EXPECT_EQ(parsed.exists_paths[0].Text(), "H:41:TOP_ID");
}

// A long condition reads its few names again and again: each is kept once, in the order first
// read, and every place that reads it still takes its value; the same name below another
// component is another name. Texts, calls and nesting inside such a relation keep their values.
TEST(RelationFiles, ANameReadManyTimesIsKeptOnceAndReadEverywhere) {
  host::ParsedRelation parsed;
  std::string why;
  ASSERT_TRUE(host::ParseRelation("d0 = if(a > 1 & a < b, max(a, b, a:7) - a, a * b) + num(\"2\") + a:7", &parsed,
                                  &why))
      << why;
  ASSERT_EQ(parsed.reads.size(), 3u);
  EXPECT_EQ(parsed.reads[0].Text(), "a");
  EXPECT_EQ(parsed.reads[1].Text(), "b");
  EXPECT_EQ(parsed.reads[2].Text(), "a:7");

  host::Model m;
  ASSERT_TRUE(host::ParseModel(R"({"format": "tarnis-model 1", "name": "p", "type": "part",
      "parameters": [{"name": "a", "type": "real", "value": 3}, {"name": "b", "type": "real", "value": 5},
                     {"name": "t", "type": "string", "value": "x"}]})",
                               &m, &why))
      << why;
  host::ExpressionContext context(&m);
  // A sum of the same names, nested in parentheses: 3 * 20 + 5 * 20.
  std::string sum = "0";
  for (int k = 0; k < 20; ++k) sum = "(" + sum + " + a + b)";
  // A long one, as a file may hold: read and worked out term by term, not a level a term.
  std::string flat = "a";
  for (int k = 1; k < 100000; ++k) flat += k % 2 ? " + b" : " - a";
  const std::vector<std::pair<std::string, double>> cases = {
      {"if(a > 1 & a < b, max(a, b, a) - a, a * b) + num(\"2\")", 4},
      {"if(a > b, a, b) * if(a < b, a, b) + a", 18},
      {"num(t, a + b) + num(str(a + b))", 16},
      {sum, 160},
      {flat, 3 + 50000 * 5 - 49999 * 3},
  };
  for (const auto& [text, expected] : cases) {
    double value = -1;
    ASSERT_TRUE(context.Evaluate(text, &value, &why)) << text << ": " << why;
    EXPECT_DOUBLE_EQ(value, expected) << text;
  }
  double value = 0;
  EXPECT_FALSE(context.Evaluate("min(a, b, c) + a", &value, &why));
  EXPECT_NE(why.find("unknown name c"), std::string::npos) << why;
}

// Every operator and function of the language worked out in a model, each beside its neighbours
// in the table of its kind (a comparison taken for the next one is a wrong result), and the
// names found whatever their letters' case.
TEST(RelationFiles, EveryOperatorAndFunctionGivesItsOwnResult) {
  host::Model m;
  std::string error;
  ASSERT_TRUE(host::ParseModel(R"({"format": "tarnis-model 1", "name": "p", "type": "part",
      "parameters": [{"name": "Size", "type": "real", "value": 12.5}, {"name": "Name", "type": "string", "value": "A"}],
      "features": [{"id": 1, "type": "protrusion", "name": "BODY"}],
      "dimensions": [{"id": 50, "symbol": "d0", "value": 4, "feature": 1}]})",
                               &m, &error))
      << error;
  const std::vector<std::pair<const char*, double>> cases = {
      {"-D0", -4},         {"+d0", 4},            {"!0", 1},               {"!size", 0},
      {"1 | 0", 1},        {"0 | 0", 0},          {"1 & 0", 0},            {"1 & 2", 1},
      {"d0 == 4", 1},      {"d0 != 4", 0},        {"d0 <> 3", 1},          {"d0 < 4", 0},
      {"d0 > 3", 1},       {"d0 <= 4", 1},        {"d0 >= 5", 0},          {"name == \"A\"", 1},
      {"SIZE + d0", 16.5}, {"size - d0", 8.5},    {"size * d0", 50},       {"size / d0", 3.125},
      {"\"1\" + \"2\"", 3},  {"if(d0 > 3, 7, 8)", 7}, {"if(d0 > 5, 7, 8)", 8}, {"num(\"2.5\")", 2.5},
      {"num(name, 9)", 9}, {"exists(\"SIZE\")", 1}, {"exists(\"nosuch\")", 0}, {"num(str(size / 4))", 3.125},
      {"min(5, d0, 6)", 4}, {"max(5, d0, 6)", 6},  {"abs(-d0)", 4},         {"floor(size)", 12},
      {"ceil(size)", 13},  {"round(size)", 13},   {"sin(90)", 1},          {"cos(0)", 1},
      {"tan(45)", 1},      {"sqrt(d0)", 2},
      // Precedence, loosest first: or, and, comparisons, + -, * /, then the unary operators;
      // each level groups to the left.
      {"2 + 3 * 4 - 1", 13},  {"10 - 4 - 3", 3},        {"48 / 4 / 2", 6},         {"8 - 2 * 3 / 2 + 1", 6},
      {"2 * -d0 + 1", -7},    {"--d0", 4},              {"-2 * 3 - -1", -5},       {"(2 + 3) * 4", 20},
      {"2 * (3 + 4) / 7", 2}, {"1 + 2 < 4", 1},         {"d0 == 2 + 2", 1},        {"0 & 1 | 1", 1},
      {"1 | 0 & 0", 1},       {"d0 < 5 & d0 > 3 | 0", 1}, {"d0 - 1 > 2 & !(d0 == 3)", 1}, {"!d0 == 0", 1},
      {"max(1, 2 * 3, 4) - min(d0 + 1, 9) * 2", -4},
  };
  host::ExpressionContext context(&m);
  for (const auto& [text, expected] : cases) {
    double value = -1000;
    std::string why;
    ASSERT_TRUE(context.Evaluate(text, &value, &why)) << text << ": " << why;
    EXPECT_NEAR(value, expected, 1e-12) << text;
  }
  for (const char* refused : {"size / 0", "sqrt(-d0)", "tan(90)", "name * 2", "1 < \"A\"", "nosuch + 1"}) {
    double value = 0;
    std::string why;
    EXPECT_FALSE(context.Evaluate(refused, &value, &why)) << refused;
    EXPECT_FALSE(why.empty()) << refused;
  }
}

}  // namespace

}  // namespace relations_test
