/*
 * Checks how the add-in reads, writes and creates model parameters as text, and how it formats
 * numbers. A fixture writes a small part, retrieves it through the host's Pro calls and keeps two
 * model items, one for the model and one for its feature 7, which the tests hand over as the owner
 * of a parameter. Results are looked at from two sides: the text GetParamValue gives back, and the
 * parameters and message boxes the session holds, so a changed type or an unwanted box shows even
 * when the text is right.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/parameters.h"
#include "host/session/session.h"
#include "support/session_fixture.h"
#include "win32/encoding.h"

namespace parameters_test {

namespace {

// A part with parameters of every type on the model itself and two on feature 7.
class Parameters : public testing_support::SessionTest {
 protected:
  // The base class goes first, because the session and WriteModel come with it. A failed ASSERT
  // here makes GoogleTest skip the test body, so no test runs on a null model.
  void SetUp() override {
    SessionTest::SetUp();
    // PARTPREFIX and EJPIN_ID exist on feature 7 alone, so a lookup that strayed from one owner to
    // the other would be noticed.
    WriteModel("plate.prt", R"({"format": "tarnis-model 1", "type": "part", "name": "plate",
      "parameters": [
        {"name": "LEN", "type": "real", "value": 12.5},
        {"name": "COUNT", "type": "integer", "value": 7},
        {"name": "FLAG", "type": "boolean", "value": true},
        {"name": "OFF", "type": "boolean", "value": false},
        {"name": "NOTE", "type": "string", "value": " "},
        {"name": "MATERIAL", "type": "string", "value": "P20"},
        {"name": "名称", "type": "string", "value": "模板"}],
      "features": [
        {"id": 1, "type": "first", "name": "BASE"},
        {"id": 7, "type": "csys", "name": "CS0",
         "parameters": [{"name": "PARTPREFIX", "type": "string", "value": "ABC"},
                        {"name": "EJPIN_ID", "type": "integer", "value": 40}]}]})");
    ASSERT_EQ(ProMdlRetrieve(L"plate.prt", PRO_MDL_PART, &model_), PRO_TK_NO_ERROR);
    ASSERT_EQ(ProMdlToModelitem(model_, &self_), PRO_TK_NO_ERROR);
    // 7 is the feature's id in the text above, not its position: CS0 comes second.
    ASSERT_EQ(ProModelitemInit(model_, 7, PRO_FEATURE, &feature7_), PRO_TK_NO_ERROR);
  }

  // Asks the session directly, which tells a missing parameter (null) from an empty one;
  // GetParamValue gives "" for both. Parameters of features are not found here, and the plate must
  // already be loaded.
  const host::Parameter* Stored(const std::string& name) {
    return session().FindModel("PLATE", host::ModelType::Part)->FindParameter(name);
  }
  // Matches by substring. The journal keeps its entries through a test, so the result is a running
  // total.
  int Boxes(const char* text) {
    int count = 0;
    for (const std::string& entry : session().journal().TextsOf(host::JournalKind::MessageBox))
      if (entry.find(text) != std::string::npos) ++count;
    return count;
  }

  ProMdl model_ = nullptr;
  ProModelitem self_{};
  ProModelitem feature7_{};
};

// A real is given two decimals, 12.5 as "12.50", where FormatNumber would give "12.5". A missing
// parameter, a name of 32 characters and a null item all read as empty text, not as an error.
TEST_F(Parameters, ReadsEveryTypeAsText) {
  struct Case {
    const char* name;
    const char* text;
  } cases[] = {
      {"LEN", "12.50"}, {"COUNT", "7"},    {"FLAG", "YES"}, {"OFF", "NO"},
      {"NOTE", ""},     // one blank reads as empty
      {"MATERIAL", "P20"}, {"名称", "模板"}, {"material", "P20"},  // names without regard to case
      {"MISSING", ""},
      {"A_NAME_OF_THIRTY_TWO_CHARACTERS_", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GetParamValue(c.name, &self_), c.text) << c.name;
  EXPECT_EQ(GetParamValue("PARTPREFIX", &feature7_), "ABC");
  EXPECT_EQ(GetParamValue("EJPIN_ID", &feature7_), "40");
  EXPECT_EQ(GetParamValue("PARTPREFIX", &self_), "");  // feature 7's, not the model's
  EXPECT_EQ(GetParamValue("LEN", nullptr), "");
}

// Numbers are taken from the start of the text: "-2.25mm" gives -2.25, "12.9" is cut to 12 for an
// integer, and text without a number gives 0, still with PRO_TK_NO_ERROR. For a boolean, "yes" in
// any of the letter cases tried is true, while "1" and "TRUE " are false.
TEST_F(Parameters, WritesTextConvertedToTheParametersType) {
  struct Case {
    const char* name;
    const char* value;
    const char* read_back;
  } cases[] = {
      {"LEN", "3.5", "3.50"},   {"LEN", "abc", "0.00"},  {"LEN", "-2.25mm", "-2.25"},
      {"COUNT", "42", "42"},    {"COUNT", "12.9", "12"}, {"COUNT", "x", "0"},
      {"FLAG", "NO", "NO"},     {"FLAG", "yes", "YES"},  {"FLAG", "1", "NO"},
      {"OFF", "YES", "YES"},    {"OFF", "TRUE ", "NO"},  {"OFF", "Yes", "YES"},
      {"MATERIAL", "A<B", "A<B"}, {"MATERIAL", "1.5-2/3", "1.5-2/3"}, {"MATERIAL", "718H 预硬", "718H 预硬"},
      {"MATERIAL", "", ""},     {"MATERIAL", "say \"x\"", "say \"x\""},
  };
  // The rows share one model, and each changes the value the row before it left (FLAG goes from
  // YES to NO, YES, NO), so a write that did nothing cannot pass.
  for (const Case& c : cases) {
    EXPECT_EQ(SetParamValue(c.name, c.value, &self_), PRO_TK_NO_ERROR) << c.name << " " << c.value;
    EXPECT_EQ(GetParamValue(c.name, &self_), c.read_back) << c.name << " " << c.value;
  }
  // Types never change.
  EXPECT_EQ(Stored("LEN")->value.type, host::ParamType::Real);
  EXPECT_EQ(Stored("COUNT")->value.type, host::ParamType::Integer);
  EXPECT_EQ(Stored("OFF")->value.type, host::ParamType::Boolean);
  EXPECT_EQ(Boxes(kForbiddenSymbolMessage), 0);
}

TEST_F(Parameters, RefusesAValueWithAForbiddenSymbolWithAMessageBox) {
  // The symbols stand at the start, in the middle and at the end, in ASCII and in full width.
  const char* refused[] = {"A>B", "50%", "（x", "x,y", "a'b", "c:d", "大小：1", "x……", "s—t"};
  int shown = 0;
  for (const char* value : refused) {
    EXPECT_EQ(SetParamValue("MATERIAL", value, &self_), PRO_TK_BAD_INPUTS) << value;
    EXPECT_EQ(Boxes(kForbiddenSymbolMessage), ++shown) << value;  // every refusal shows its own box
    EXPECT_EQ(GetParamValue("MATERIAL", &self_), "P20") << value;
  }
  // The check comes first: a missing parameter gets the box too, and is not created.
  EXPECT_EQ(SetParamValue("NEW_ONE", "x>y", &self_), PRO_TK_BAD_INPUTS);
  // The nine refusals above left nine boxes, so this one must be the tenth.
  EXPECT_EQ(Boxes(kForbiddenSymbolMessage), shown + 1);
  EXPECT_EQ(Stored("NEW_ONE"), nullptr);
}

TEST(ForbiddenSymbols, HoldsTwentyFiveAsciiAndTwentySevenFullWidthCharacters) {
  const std::string ascii = "*&^%$#@!~()=+\\|[]{}';:?>,";
  const std::string wide = "※￥＃◎！～…（）—§＋『』【】“‘：；？、÷，。《》";
  EXPECT_EQ(ascii.size(), 25u);
  // Counted after conversion, because in UTF-8 these characters take two or three bytes each. The
  // two size checks guard the lists themselves: a character lost from a literal would merely
  // shorten the loops below.
  EXPECT_EQ(win32::Utf8ToWide(wide).size(), 27u);
  for (char c : ascii) EXPECT_TRUE(HasForbiddenSymbol(CString(c))) << c;
  for (wchar_t c : win32::Utf8ToWide(wide)) {
    std::string one = win32::WideToUtf8(std::wstring(1, c));
    EXPECT_TRUE(HasForbiddenSymbol(one.c_str())) << one;
  }
  // Allowed: the blank, ".", "-", "_", "/", "<", the double quote, the right-hand curly
  // quotes, letters, digits and Chinese text.
  for (const char* allowed : {" ", ".", "-", "_", "/", "<", "\"", "”", "’", "Ab9", "模板 P20", "·", "－"})
    EXPECT_FALSE(HasForbiddenSymbol(allowed)) << allowed;
  // A multibyte character matches only as a whole: "！" (U+FF01) is not "!" and "！"'s bytes
  // do not make a forbidden ASCII character.
  EXPECT_FALSE(HasForbiddenSymbol("\xef\xbc"));
}

// "M-01" holds no forbidden symbol, so the write gets as far as the lookup. Not finding the
// parameter is reported by the status alone, without a message box.
TEST_F(Parameters, NeverCreatesAMissingParameter) {
  EXPECT_EQ(SetParamValue("MOLD_NO", "M-01", &self_), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(Stored("MOLD_NO"), nullptr);
  EXPECT_EQ(SetParamValue("PARTPREFIX", "XYZ", &self_), PRO_TK_E_NOT_FOUND);  // lives on feature 7
  EXPECT_EQ(GetParamValue("PARTPREFIX", &feature7_), "ABC");
  EXPECT_TRUE(session().journal().TextsOf(host::JournalKind::MessageBox).empty());
}

TEST_F(Parameters, RefusesTextsPastTheHostsBuffersInsteadOfCuttingThem) {
  const std::string eighty(80, 'x');
  EXPECT_EQ(SetParamValue("MATERIAL", eighty.c_str(), &self_), PRO_TK_NO_ERROR);
  EXPECT_EQ(GetParamValue("MATERIAL", &self_), eighty.c_str());
  // Checked before the refusal below, so that the single box counted afterwards can only come from
  // the 81st character.
  EXPECT_TRUE(session().journal().TextsOf(host::JournalKind::MessageBox).empty());
  EXPECT_EQ(SetParamValue("MATERIAL", (eighty + "y").c_str(), &self_), PRO_TK_LINE_TOO_LONG);
  EXPECT_EQ(GetParamValue("MATERIAL", &self_), eighty.c_str());
  // Refused with the refusal's message box, not dropped unsaid.
  EXPECT_EQ(session().journal().TextsOf(host::JournalKind::MessageBox).size(), 1u);
  // The host counts characters: eighty Chinese characters fit.
  std::string chinese;
  // These are 240 bytes of UTF-8, so a limit counted in bytes would refuse them.
  for (int i = 0; i < 80; ++i) chinese += "模";
  EXPECT_EQ(SetParamValue("MATERIAL", chinese.c_str(), &self_), PRO_TK_NO_ERROR);
  EXPECT_EQ(GetParamValue("MATERIAL", &self_), chinese.c_str());
  // A name past 31 characters is no parameter's name, not even cut to one.
  WriteModel("long.prt", R"({"format": "tarnis-model 1", "type": "part", "name": "long",
    "parameters": [{"name": "A_NAME_OF_THIRTY_ONE_CHARACTERS", "type": "string", "value": "kept"}]})");
  ProMdl other = nullptr;
  ASSERT_EQ(ProMdlRetrieve(L"long.prt", PRO_MDL_PART, &other), PRO_TK_NO_ERROR);
  ProModelitem item;
  ProMdlToModelitem(other, &item);
  EXPECT_EQ(GetParamValue("A_NAME_OF_THIRTY_ONE_CHARACTERS", &item), "kept");
  // The first 31 characters are the name of an existing parameter. Were the name cut to fit, this
  // would read "kept" and the write below would overwrite it.
  EXPECT_EQ(GetParamValue("A_NAME_OF_THIRTY_ONE_CHARACTERSX", &item), "");
  EXPECT_NE(SetParamValue("A_NAME_OF_THIRTY_ONE_CHARACTERSX", "new", &item), PRO_TK_NO_ERROR);
  EXPECT_EQ(GetParamValue("A_NAME_OF_THIRTY_ONE_CHARACTERS", &item), "kept");
}

// An existing parameter is a success and keeps both its type and its value, so the call can be
// repeated. "Li" is written before the second call on MODELED_BY, in lower case, so that a reset
// or a duplicate would show.
TEST_F(Parameters, EnsureStringParamCreatesOnlyWhatIsMissing) {
  EXPECT_EQ(EnsureStringParam("MODELED_BY", &self_), PRO_TK_NO_ERROR);
  ASSERT_NE(Stored("MODELED_BY"), nullptr);
  EXPECT_EQ(Stored("MODELED_BY")->value.type, host::ParamType::String);
  EXPECT_EQ(GetParamValue("MODELED_BY", &self_), "");
  EXPECT_EQ(SetParamValue("MODELED_BY", "Li", &self_), PRO_TK_NO_ERROR);

  EXPECT_EQ(EnsureStringParam("LEN", &self_), PRO_TK_NO_ERROR);  // an existing real stays real
  EXPECT_EQ(Stored("LEN")->value.type, host::ParamType::Real);
  EXPECT_EQ(GetParamValue("LEN", &self_), "12.50");
  EXPECT_EQ(EnsureStringParam("modeled_by", &self_), PRO_TK_NO_ERROR);
  EXPECT_EQ(GetParamValue("MODELED_BY", &self_), "Li");

  EXPECT_EQ(EnsureStringParam("MOLD_NO", &feature7_), PRO_TK_NO_ERROR);  // on a feature
  EXPECT_EQ(GetParamValue("MOLD_NO", &feature7_), "");
  // Creating the parameter on the feature must not put one on the model too.
  EXPECT_EQ(Stored("MOLD_NO"), nullptr);

  // A name of 32 characters and an empty one are refused; the test leaves open with which status.
  EXPECT_NE(EnsureStringParam("A_NAME_OF_THIRTY_TWO_CHARACTERS_", &self_), PRO_TK_NO_ERROR);
  EXPECT_NE(EnsureStringParam("", &self_), PRO_TK_NO_ERROR);
}

// The digits are the most decimals shown, and trailing zeros go. A value at or just above a whole
// number loses its point (3.000002 gives "3"), but one that merely rounds to it keeps the point:
// 12.999 gives "13.", 2.9999999 gives "3.". Zero is "0.". The small values 0.05 and 0.012 take an
// exponent of three digits. The last row has a whole part beyond 32 bits, which must come out in
// full.
TEST(FormatNumber, ShowsModelValuesAsTheDialogsDo) {
  struct Case {
    double value;
    int digits;
    const char* text;
  } cases[] = {
      {12.5, 2, "12.5"},      {12.25, 2, "12.25"},     {12, 2, "12"},         {3.0000001, 2, "3"},
      {-3.0000001, 2, "-3"},  {12.999, 2, "13."},      {2.9999999, 2, "3."},  {1234.5678, 2, "1234.57"},
      {1, 2, "1"},            {0.5, 2, "0.5"},         {0.25, 2, "0.25"},     {0.05, 2, "5.e-002"},
      {0.012, 2, "1.2e-002"}, {0, 2, "0."},            {-0.5, 2, "-0.5"},     {-12.5, 2, "-12.5"},
      {3.000002, 2, "3"},     {3.00001, 2, "3."},      {0.123456, 5, "0.12346"}, {25.4, 5, "25.4"},
      {0.00001234, 5, "1.234e-005"}, {100, 2, "100"},  {99.996, 2, "100."},   {0.999, 2, "1."},
      {1e10 + 0.5, 2, "10000000000.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value, c.digits), c.text) << c.value;
}

}  // namespace

}  // namespace parameters_test
