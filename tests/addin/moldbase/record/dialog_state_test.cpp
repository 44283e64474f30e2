/*
 * Checks the global MoldBaseDialogState: its values after a start, the copies it takes from the
 * global record, the rules of the sub-dialogs and the standard size keys found through series
 * files. Most calls return nothing or a status and leave their result in that state, so the checks
 * read it after each call. The size calls build on one another: the width key must be computed
 * before the length key, and both before the parameter file path.
 */
#include <gtest/gtest.h>

#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase_fixture.h"
#include "toolkit/types.h"

namespace dialog_state_test {

namespace {

using moldbase_testing::RecordTest;
using moldbase_testing::Series;

using DialogState = RecordTest;

TEST_F(DialogState, StartingValues) {
  MoldBaseDialogState = MoldBaseDialogStateType();
  // A value of 2 is planted first, so the 0 expected below shows that the start call itself resets
  // the field.
  MoldBaseDialogState.PocketCornerStyleB = 2;
  StartMoldBaseDialogState();
  for (int section = 1; section <= 7; ++section) EXPECT_TRUE(*AcceptedFlagOfSection(section)) << section;
  EXPECT_EQ(AcceptedFlagOfSection(0), nullptr);
  EXPECT_EQ(AcceptedFlagOfSection(8), nullptr);
  EXPECT_EQ(AcceptedFlagOfSection(4), &MoldBaseDialogState.EgpAccepted);
  EXPECT_EQ(MoldBaseDialogState.PocketCornerStyleB, 0);
  EXPECT_EQ(MoldBaseDialogState.PocketCornerRadiusA, "10");
  EXPECT_EQ(MoldBaseDialogState.Egp6SideChanged, "NO");
  EXPECT_EQ(MoldBaseDialogState.EyeboltCentredB, "NO");

  FillDistinct(MoldBaseRecord);
  // Set after the fill, which would overwrite it; the insulating plate flag checked below follows
  // from this gate type.
  MoldBaseRecord.MBTYPE = "热流道";
  CaptureMoldBaseStartValues();
  const MoldBaseDialogStateType& s = MoldBaseDialogState;
  const std::pair<const CString*, const char*> copies[] = {
      {&s.StartGateType, "MBTYPE"},           {&s.StartWidth, "MBWIDTH"},
      {&s.StartLength, "MBLENGTH"},           {&s.StartSpaceBlockThickness, "THICKNESS_SB"},
      {&s.StartSpaceBlock, "SPACEBLOCK"},     {&s.StartStopPin, "STOP_PIN"},
      {&s.StartEjectorPlate, "EJPLATE"},      {&s.StartStopPinThickness, "THICKNESS_STOPPIN"},
      {&s.StartClampWidthX1, "CLAMPW_X1"},    {&s.StartClampWidthX2, "CLAMPW_X2"},
      {&s.StartClampWidthY1, "CLAMPW_Y1"},    {&s.StartClampWidthY2, "CLAMPW_Y2"},
      {&s.StartGuidePinLocation, "GPINLOCATION"}, {&s.StartRunnerStripperThickness, "THICKNESS_RSP"},
      {&s.StartEyeboltDiameterA, "DIA_EYEBOLTA"}, {&s.StartEyeboltDiameterB, "DIA_EYEBOLTB"},
      {&s.StartEgpDiameter, "DIA_EGP"},       {&s.StartEgpSupplier, "EGPSUPPLIER"}};
  // Each source field holds "v" and its own line number, apart from MBTYPE, so a copy taken from
  // the wrong field cannot match.
  for (const auto& [copy, field] : copies) EXPECT_EQ(*copy, MoldBaseRecord.Field(FindMoldBaseField(field))) << field;
  EXPECT_TRUE(MoldBaseDialogState.InsulatingPlate);
  MoldBaseRecord.MBTYPE = "大水口";
  CaptureMoldBaseStartValues();
  EXPECT_FALSE(MoldBaseDialogState.InsulatingPlate);
}

TEST_F(DialogState, RulesOfTheSubDialogs) {
  EXPECT_EQ(EyeboltCountForLength(490), "4");
  EXPECT_EQ(EyeboltCountForLength(489), "2");
  // A side change is a change of sign, with zero and empty text on the positive side: "0" to "-60"
  // is YES, "0" to "60" is NO.
  struct Case {
    const char* from;
    const char* to;
    const char* flag;
  } cases[] = {{"-60", "60", "YES"}, {"0", "-60", "YES"}, {"0", "60", "NO"},
               {"-1", "-60", "NO"},  {"", "-0.5", "YES"}, {"-0.5", "0", "YES"}};
  for (const Case& c : cases) EXPECT_EQ(SideChangedFlag(c.from, c.to), c.flag) << c.from << " " << c.to;
  SetPreviewGeometry(640, 300, 1000, 700);
  EXPECT_EQ(MoldBaseDialogState.PreviewScaleX, 640);
  EXPECT_EQ(MoldBaseDialogState.PreviewScaleY, 300);
  EXPECT_EQ(MoldBaseDialogState.PreviewOffsetX, 12);
  EXPECT_EQ(MoldBaseDialogState.PreviewOffsetY, 183);
}

// The standard size is the largest series entry not above the size plus 6 mm.
TEST_F(DialogState, StandardSizeKeys) {
  File("moldbase/moldbase_info/LKM/大水口/WidthSeries.txt", Series({"250", "300", "350"}));
  File("moldbase/moldbase_info/LKM/大水口/300LSeries.txt", Series({"350", "400", "450"}));
  struct Case {
    double width;
    const char* key;
  } cases[] = {{294, "300"}, {293, "250"}, {100, "250"}, {1000, "350"}};
  // 294 + 6 reaches 300, while 293 + 6 = 299 falls back to 250. A size below the whole series
  // takes its smallest entry, and 1000 takes its largest.
  for (const Case& c : cases) {
    EXPECT_EQ(ComputeStandardWidth("LKM", "大水口", c.width), PRO_TK_NO_ERROR);
    EXPECT_EQ(MoldBaseDialogState.StandardWidth, c.key) << c.width;
  }
  // The key "300" left by this call selects 300LSeries.txt for the length, and the two keys joined
  // give the 300400 of the file name.
  ASSERT_EQ(ComputeStandardWidth("LKM", "大水口", 300), PRO_TK_NO_ERROR);
  ASSERT_EQ(ComputeStandardLength("LKM", "大水口", 400), PRO_TK_NO_ERROR);
  EXPECT_EQ(MoldBaseDialogState.StandardLength, "400");
  EXPECT_EQ(CurrentComponentParamFile("LKM", "大水口"),
            SystemPath("moldbase/moldbase_info/LKM/大水口/模架配件参数/300400ComponentParam.txt"));

  // No width series exists for this gate type; the key of the previous call is emptied, not kept.
  EXPECT_EQ(ComputeStandardWidth("LKM", "热流道", 300), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(MoldBaseDialogState.StandardWidth, "");
  EXPECT_EQ(ComputeStandardWidth("..\\..", "大水口", 300), PRO_TK_E_NOT_FOUND);
}

}  // namespace

}  // namespace dialog_state_test
