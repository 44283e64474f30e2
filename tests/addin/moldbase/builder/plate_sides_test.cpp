// The sides of the plates' positions from build to build: every position written with its
// sign through the signed-dimension helper, so that a mold base whose positions all lie on
// the negative side is built on that side and an unchanged rebuild leaves every dimension of
// every model as it was; a position moved across zero and back lands on its side each time,
// whatever the side-change flags say.
#include <cmath>
#include <regex>
#include <tuple>

#include "build_fixture.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/record_numbers.h"

namespace moldbase_testing {

namespace plate_sides_test {
namespace {

// Every dimension of every model in session: model, symbol, value and side.
using Snapshot = std::vector<std::tuple<std::string, std::string, double, bool>>;

class PlateSides : public BuildTest {
 protected:
  Snapshot Dimensions() {
    Snapshot all;
    for (host::Model* m : session().Models())
      for (const host::Dimension& d : m->dimensions()) all.emplace_back(m->DisplayName(), d.symbol, d.value, d.flipped);
    std::sort(all.begin(), all.end());
    return all;
  }
  void ExpectSide(const char* plate, const char* symbol, double size, bool flipped) {
    const host::Model* m = Prt(plate);
    ASSERT_NE(m, nullptr) << plate;
    const host::Dimension* d = Dim(m, symbol);
    ASSERT_NE(d, nullptr) << plate << " " << symbol;
    EXPECT_EQ(d->value, size) << plate << " " << symbol;
    EXPECT_EQ(d->flipped, flipped) << plate << " " << symbol;
  }
};

// Every position field of the record: the pins', screws' and bolts' X and Y, and the offset
// on the machine.
bool IsPosition(const std::string& name) {
  static const std::regex positions(
      "(GP|RP|EGP|CRSCREWR|CRSCREWL|CVSCREW|SBSCREW|EPSCREW|SPIN|SHDBOLTA|SHDBOLTB|HRGP)[XY][0-9]+|MBOFFSET_[XY]");
  return std::regex_match(name, positions);
}

TEST_F(PlateSides, EveryPositionOnTheNegativeSideStaysThereOnAnUnchangedRebuild) {
  int positions = 0;
  const MoldBaseBuildResult built = Build([&](MoldBaseBuildInput& in) {
    MoldBaseRecordType& r = MoldBaseRecord;
    r.MBTYPE = "细水口";  // with a runner stripper plate and shoulder bolts
    r.RSP_OPEN = "NO";
    r.SUPPORT_PLT = r.STR_PLT = r.CAV_ADDITION_PLT1 = "YES";
    for (int line = 1; line <= kMoldBaseFieldCount; ++line) {
      if (!IsPosition(MoldBaseField(line).name)) continue;
      ++positions;
      // Away from zero, on the negative side.
      r.Field(line) = FormatWhole(-(std::fabs(RecordNumber(r.Field(line))) + 200));
    }
    TakeChoices(in);
  });
  ASSERT_EQ(built.Outcome, MoldBaseBuildOutcome::Built);
  ASSERT_GT(positions, 150);
  EXPECT_TRUE(built.Failures.empty()) << Texts(built.Failures).front();
  // Written with the sign of the record: a plain position, a mirrored screw's X negated
  // (positive), a Y measured from the half length.
  const double gpx1 = std::fabs(RecordNumber(MoldBaseRecord.GPX1));
  ExpectSide("T1_A_PLATE", "d25", gpx1, true);
  ExpectSide("T1_A_PLATE", "d46", std::fabs(RecordNumber(MoldBaseRecord.CVSCREWX2)), false);
  ExpectSide("T1_A_PLATE", "d41", std::fabs(RecordNumber(MoldBaseRecord.CVSCREWX1)), true);
  ExpectSide("T1_B_PLATE", "d54", std::fabs(RecordNumber(MoldBaseRecord.RPY5)), true);
  ExpectSide("T1_BOTTOM_PLATE", "d209", std::fabs(RecordNumber(MoldBaseRecord.MBOFFSET_X)), true);
  ExpectSide("T1_EP", "PullerHole_X1", std::fabs(RecordNumber(MoldBaseRecord.SHDBOLTAX1)), true);
  const Snapshot before = Dimensions();
  int negative = 0;
  for (const auto& d : before) negative += std::get<3>(d) ? 1 : 0;
  EXPECT_GT(negative, 300);

  session().journal().Clear();
  const MoldBaseBuildResult again = Build();
  ASSERT_EQ(again.Outcome, MoldBaseBuildOutcome::Built);
  EXPECT_TRUE(again.Failures.empty());
  EXPECT_EQ(Dimensions(), before);
}

// A return pin's Y, a mirrored cavity screw's X and the offset on the machine moved across
// zero and back: each lands on its side, the flags left as a Cancel or a second OK leaves
// them; an unchanged rebuild after each changes nothing.
TEST_F(PlateSides, APositionMovedAcrossZeroTwice) {
  BuildNewProject();
  MoldBaseRecordType& r = MoldBaseRecord;
  ExpectSide("T1_B_PLATE", "d54", 0, false);
  ExpectSide("T1_A_PLATE", "d46", 101, false);  // CVSCREWX2 -101, negated
  const struct {
    const char* rpy5;
    const char* cvscrewx2;
    const char* offset;
    const char* flag;  // what the sub-dialogs' flags say, right or not
    bool rpSide, screwSide, offsetSide;
  } steps[] = {
      {"-85", "101", "-30", "YES", true, true, true},
      {"85", "-101", "30", "NO", false, false, false},
      {"-85", "101", "-30", "NO", true, true, true},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.rpy5);
    Build([&](MoldBaseBuildInput& in) {
      r.RPY5 = s.rpy5;
      r.CVSCREWX2 = s.cvscrewx2;
      r.MBOFFSET_X = s.offset;
      in.State.ReturnPin5SideChanged = in.State.OffsetXSideChanged = s.flag;
    });
    ExpectSide("T1_B_PLATE", "d54", 85, s.rpSide);
    ExpectSide("T1_ERP", "d42", 85, s.rpSide);
    ExpectSide("T1_A_PLATE", "d46", 101, s.screwSide);
    ExpectSide("T1_TOP_PLATE", "d33", 101, s.screwSide);
    ExpectSide("T1_TOP_PLATE", "d167", 30, s.offsetSide);
    ExpectSide("T1_BOTTOM_PLATE", "d209", 30, s.offsetSide);
    const Snapshot after = Dimensions();
    Build();
    EXPECT_EQ(Dimensions(), after);
  }
}

}  // namespace
}  // namespace plate_sides_test

}  // namespace moldbase_testing
