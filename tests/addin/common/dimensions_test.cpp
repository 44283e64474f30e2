#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/dimensions.h"
#include "common/wide_text.h"
#include "host/session/session.h"
#include "support/session_fixture.h"

namespace dimensions_test {

namespace {

// A pin whose dimensions repeat a symbol, with one relation-driven dimension in the middle.
class Dimensions : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    WriteModel("pin.prt", R"({"format": "tarnis-model 1", "type": "part", "name": "pin",
      "features": [{"id": 1, "type": "protrusion", "name": "BODY"}],
      "dimensions": [
        {"id": 10, "symbol": "d0", "value": 100, "feature": 1},
        {"id": 11, "symbol": "d3", "value": 6, "feature": 1, "kind": "diameter"},
        {"id": 12, "symbol": "d4", "value": 20, "feature": 1, "reldriven": true},
        {"id": 13, "symbol": "d12", "value": 1.5, "feature": 1},
        {"id": 14, "symbol": "d3", "value": 8, "feature": 1, "kind": "diameter"},
        {"id": 15, "symbol": "d5", "value": 3, "feature": 1}]})");
    ASSERT_EQ(ProMdlRetrieve(L"pin.prt", PRO_MDL_PART, &pin_), PRO_TK_NO_ERROR);
    ASSERT_EQ(CollectDimensions(pin_, &dims_), PRO_TK_NO_ERROR);
  }
  void TearDown() override {
    if (dims_) ProArrayFree(reinterpret_cast<ProArray*>(&dims_));
    SessionTest::TearDown();
  }
  double Stored(int id) { return session().FindModel("PIN", host::ModelType::Part)->FindDimension(id)->value; }

  ProMdl pin_ = nullptr;
  ProDimension* dims_ = nullptr;
};

TEST_F(Dimensions, CollectsTheDimensionsNoRelationDrivesInFileOrder) {
  int count = 0;
  ASSERT_EQ(ProArraySizeGet(dims_, &count), PRO_TK_NO_ERROR);
  std::vector<std::string> symbols;
  for (int i = 0; i < count; ++i) {
    ProName symbol;
    ProDimensionSymbolGet(&dims_[i], symbol);
    symbols.push_back(FromWide(symbol));
  }
  EXPECT_EQ(symbols, (std::vector<std::string>{"d0", "d3", "d12", "d3", "d5"}));
  EXPECT_EQ(CollectDimensions(pin_, nullptr), PRO_TK_BAD_INPUTS);
}

TEST_F(Dimensions, FilterSkipsOnlyRelationDrivenDimensions) {
  ProDimension driven{PRO_DIMENSION, 12, pin_};
  ProDimension free{PRO_DIMENSION, 13, pin_};
  EXPECT_EQ(FilterNotReldrivenDim(&driven, nullptr), PRO_TK_CONTINUE);
  EXPECT_EQ(FilterNotReldrivenDim(&free, nullptr), PRO_TK_NO_ERROR);
}

TEST_F(Dimensions, ReadsAndSetsBySymbol) {
  struct Case {
    const char* symbol;
    ProError status;
    double read;  // the value read (the last of repeated symbols); -1 when nothing matches
  } cases[] = {
      {"d0", PRO_TK_NO_ERROR, 100}, {"d12", PRO_TK_NO_ERROR, 1.5}, {"d3", PRO_TK_NO_ERROR, 8},
      {"D3", PRO_TK_E_NOT_FOUND, -1},  // letter case counts
      {"d1", PRO_TK_E_NOT_FOUND, -1},  {"d4", PRO_TK_E_NOT_FOUND, -1},  // driven: not collected
      {"", PRO_TK_E_NOT_FOUND, -1},
  };
  for (const Case& c : cases) {
    double value = -1;
    EXPECT_EQ(GetDimValueBySymbol(dims_, c.symbol, &value), c.status) << c.symbol;
    EXPECT_EQ(value, c.read) << c.symbol;
  }
  // Every dimension carrying the symbol is set.
  EXPECT_EQ(SetDimValueBySymbol(dims_, "d3", 10), PRO_TK_NO_ERROR);
  EXPECT_EQ(Stored(11), 10);
  EXPECT_EQ(Stored(14), 10);
  EXPECT_EQ(SetDimValueBySymbol(dims_, "D3", 12), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(Stored(11), 10);
  EXPECT_EQ(SetDimValueBySymbol(dims_, "d0", 120.5), PRO_TK_NO_ERROR);
  EXPECT_EQ(Stored(10), 120.5);
  EXPECT_EQ(Stored(12), 20);
}

TEST_F(Dimensions, ARefusedSetIsReportedEvenWhenLaterDimensionsFollow) {
  // A diameter cannot be set to zero; the dimensions after it must not hide the refusal.
  EXPECT_EQ(SetDimValueBySymbol(dims_, "d3", 0), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(Stored(11), 6);
  // A relation-driven dimension in an array built by hand is refused by the host.
  ProDimension* all = nullptr;
  ASSERT_EQ(ProArrayAlloc(0, sizeof(ProDimension), 1, reinterpret_cast<ProArray*>(&all)), PRO_TK_NO_ERROR);
  for (int id : {12, 15}) {
    ProDimension d{PRO_DIMENSION, id, pin_};
    ProArrayObjectAdd(reinterpret_cast<ProArray*>(&all), PRO_VALUE_UNUSED, 1, &d);
  }
  EXPECT_NE(SetDimValueBySymbol(all, "d4", 25), PRO_TK_NO_ERROR);
  EXPECT_EQ(Stored(12), 20);
  ProArrayFree(reinterpret_cast<ProArray*>(&all));
}

// A signed position lands on the side its sign gives, from whichever side the dimension
// starts, and writing it again changes nothing: the sequence a project's builds write.
TEST_F(Dimensions, ASignedValueTurnsADimensionOnlyWhenItsSideDiffers) {
  host::Model* pin = session().FindModel("PIN", host::ModelType::Part);
  auto side = [&](int id) { return pin->FindDimension(id)->flipped; };
  struct Step {
    double value;
    double size;
    bool flipped;
  } steps[] = {
      {-85, 85, true},   // a start on the negative side
      {-85, 85, true},   // the same value again: no turn
      {-60, 60, true},   // a new size on the same side
      {40, 40, false},   // across zero
      {40, 40, false},   // a second write of the same side
      {0, 0, false},     // no side: stays
      {-0.0, 0, false},  // "-0" has no side either
      {-10, 10, true},
      {0, 0, true},      // 0 keeps the negative side
      {25, 25, false},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(SetSignedDimValueBySymbol(dims_, "d0", s.value), PRO_TK_NO_ERROR) << s.value;
    EXPECT_EQ(Stored(10), s.size) << s.value;
    EXPECT_EQ(side(10), s.flipped) << s.value;
  }
  // A dimension turned before (by a negative value written plainly) counts as turned.
  ASSERT_EQ(SetDimValueBySymbol(dims_, "d5", -3), PRO_TK_NO_ERROR);
  ASSERT_TRUE(side(15));
  EXPECT_EQ(SetSignedDimValueBySymbol(dims_, "d5", -3), PRO_TK_NO_ERROR);
  EXPECT_TRUE(side(15));
  EXPECT_EQ(SetSignedDimValueBySymbol(dims_, "d5", 3), PRO_TK_NO_ERROR);
  EXPECT_FALSE(side(15));

  // The statuses of the plain setter: a symbol not there, a diameter of no size, no array.
  EXPECT_EQ(SetSignedDimValueBySymbol(dims_, "d9", 1), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(SetSignedDimValueBySymbol(dims_, "d3", -4), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(Stored(11), 6);
  EXPECT_EQ(SetSignedDimValueBySymbol(nullptr, "d0", 1), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(SetSignedDimValue(&dims_[0], std::nan("")), PRO_TK_BAD_INPUTS);
}

TEST_F(Dimensions, RefusesAMissingArray) {
  double value = 0;
  EXPECT_EQ(GetDimValueBySymbol(nullptr, "d0", &value), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(GetDimValueBySymbol(dims_, "d0", nullptr), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(SetDimValueBySymbol(nullptr, "d0", 1), PRO_TK_BAD_INPUTS);
}

TEST_F(Dimensions, AModelWithoutDimensionsGivesAnEmptyArray) {
  WriteModel("bare.prt", R"({"format": "tarnis-model 1", "type": "part", "name": "bare"})");
  ProMdl bare = nullptr;
  ASSERT_EQ(ProMdlRetrieve(L"bare.prt", PRO_MDL_PART, &bare), PRO_TK_NO_ERROR);
  ProDimension* none = nullptr;
  EXPECT_EQ(CollectDimensions(bare, &none), PRO_TK_E_NOT_FOUND);  // the visit found nothing
  int count = -1;
  ASSERT_EQ(ProArraySizeGet(none, &count), PRO_TK_NO_ERROR);
  EXPECT_EQ(count, 0);
  double value = 7;
  EXPECT_EQ(GetDimValueBySymbol(none, "d0", &value), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(value, 7);
  ProArrayFree(reinterpret_cast<ProArray*>(&none));
}

}  // namespace

}  // namespace dimensions_test
