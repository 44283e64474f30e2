// The three accessory dialogs of the slider, each run modally from the slider dialog's
// button on a copy of the installation folder: the specification each reads, what its OK
// writes into the accessory record, what its Cancel leaves, and the specification it saves.
#include <gtest/gtest.h>

#include <string>

#include "addin/slider/slider_fixture.h"
#include "slider/agp_holder_dialog.h"
#include "slider/guide_rail_dialog.h"
#include "slider/locking_block_dialog.h"
#include "slider/spec_file.h"
#include "mfc/paint.h"

namespace slider_accessory_dialogs_test {

namespace {

using slider_testing::kCancel;
using slider_testing::kOk;
using slider_testing::SliderTest;

class SliderAccessoryDialogs : public SliderTest {
 protected:
  void SetUp() override {
    SliderTest::SetUp();
    CopyInstallation();
    OpenTop();
    ASSERT_TRUE(Open());  // the steps each test queues are worked by Work()
  }
  std::string Catalogue(const std::string& relative) { return own().ReadFile("component_info/slider/" + relative); }
  bool InCatalogue(const std::string& relative) { return own().Exists("component_info/slider/" + relative); }
  void SelectTree(int id, const std::string& path) { Step("select", {std::to_string(id), path}); }
};

// ---------------------------------------------------------------------------------------
// The angular pin holder.

enum : int { kHolderTree = 2766, kHolderName = 2041, kHolderL = 2767, kHolderA2 = 2776, kHolderB4 = 2782,
             kHolderC3 = 2787, kHolderAng1 = 2783, kHolderSave = 2355 };

TEST_F(SliderAccessoryDialogs, AHolderChosenFromTheDiametersCatalogueAndAccepted) {
  Click(kHolderButton);
  Probe([](HWND h) {
    EXPECT_EQ(TreeItems(h, kHolderTree), (std::vector<std::string>{"Type_A", "Type_B", "Type_C", "Type_D"}));
    EXPECT_EQ(Text(h, kHolderName), "Type_A");
  });
  Set(kHolderAng1, "12");
  SelectTree(kHolderTree, "Type_C");  // 16: four screws, a1 10 for all four, b3 for b3 and b4
  Probe([](HWND h) {
    EXPECT_EQ(Text(h, kHolderA2), "10");
    EXPECT_EQ(Text(h, kHolderB4), "16");
    EXPECT_EQ(Text(h, kHolderC3), "1");
    EXPECT_EQ(Text(h, kHolderAng1), "12");  // the angles are no catalogue values
    EXPECT_EQ(Text(h, kHolderName), "Type_C");
  });
  Click(kOk);
  Work();
  EXPECT_EQ(ProbesRun(), 2);
  const SliderAccessoryValues& a = SliderAccessoryRecord;
  EXPECT_EQ(a.AGPH_TYPE, "C");
  EXPECT_EQ(a.AGPH_N, "4");
  EXPECT_EQ(a.AGPH_A4, "10");
  EXPECT_EQ(a.AGPH_B3, "16");
  EXPECT_EQ(a.AGPH_ANG1, "12");
  EXPECT_EQ(a.AGPH_L, "70");
}

TEST_F(SliderAccessoryDialogs, AHolderCancelledKeepsEveryValueOfItsOpening) {
  const SliderAccessoryValues before = SliderAccessoryRecord;  // the defaults
  Click(kHolderButton);
  SelectTree(kHolderTree, "Type_B");
  Set(kHolderL, "99");
  Click(kCancel);
  Work();
  EXPECT_EQ(SliderAccessoryRecord.AGPH_TYPE, before.AGPH_TYPE);
  EXPECT_EQ(SliderAccessoryRecord.AGPH_TYP, before.AGPH_TYP);
  EXPECT_EQ(SliderAccessoryRecord.AGPH_L, before.AGPH_L);
}

// The save writes the values shown as the file of the type its line 1 names, in the
// diameter's folder; a type that is none of A to D is refused, and so is a value that would
// not read back.
TEST_F(SliderAccessoryDialogs, AHolderSpecificationSavedUnderItsType) {
  Click(kHolderButton);
  SelectTree(kHolderTree, "Type_B");
  Set(kHolderL, "61");
  Click(kHolderSave);
  Probe([this](HWND) {
    const std::string file = Catalogue("angular_pin_holder/16/Type_B.txt");
    EXPECT_EQ(file.substr(0, 27), "B  Angular pin holder type\r");
    EXPECT_NE(file.find("\r\n16  Diameter of the angular pin\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\n61  Length of the AGP holder\r\n"), std::string::npos);
  });
  Set(kHolderL, "6 1");
  Click(kHolderSave);
  Click(kCancel);
  Work();
  SliderAccessoryRecord.AGPH_TYPE = "Q";
  Click(kHolderButton);
  Click(kHolderSave);
  Click(kCancel);
  Work();
  EXPECT_EQ(ProbesRun(), 1);
  EXPECT_TRUE(HasMessage(kSpecSavedMessage));
  const auto boxes = MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_TRUE(Contains(boxes[0], "Length of the AGP holder")) << boxes[0];
  EXPECT_TRUE(Contains(boxes[1], kHolderTypeMessage));
  EXPECT_NE(Catalogue("angular_pin_holder/16/Type_B.txt").find("\r\n61  Length"), std::string::npos);
  EXPECT_FALSE(InCatalogue("angular_pin_holder/16/Type_Q.txt"));
}

// ---------------------------------------------------------------------------------------
// The guide rails.

enum : int { kSectionTree = 2553, kLengthTree = 2711, kSection = 2554, kLength = 2712, kRailW = 2713, kRailH = 2714,
             kRailL = 2715, kRailType = 2716, kRailA1 = 2725, kRailE2 = 2736, kRailB3 = 2731, kRailSave = 2741 };

TEST_F(SliderAccessoryDialogs, TheRightRailFromTheCatalogueLeavesTheLeftAlone) {
  const SliderAccessoryValues before = SliderAccessoryRecord;
  Click(kRightRailButton);
  Probe([](HWND r) {
    EXPECT_EQ(Text(r, kSection), "2012");
    EXPECT_EQ(Text(r, kLength), "100");
    EXPECT_EQ(TreeItems(r, kSectionTree), (std::vector<std::string>{"1510", "2012", "2515", "3020", "3025"}));
    EXPECT_EQ(TreeItems(r, kLengthTree), (std::vector<std::string>{"100", "125", "150", "80"}));
  });
  Set(kRailB3, "7");
  SelectTree(kSectionTree, "3025");
  SelectTree(kLengthTree, "200");  // a T-foot rail: three screws of 10, a1 20 for the screws and dowels
  Probe([](HWND r) {
    EXPECT_EQ(Text(r, kRailA1), "20");
    EXPECT_EQ(Text(r, kRailE2), "20");
    EXPECT_EQ(Text(r, kRailB3), "7");  // no catalogue value
    EXPECT_EQ(Text(r, kRailType), "T脚");
  });
  Click(kOk);
  Work();
  EXPECT_EQ(ProbesRun(), 2);
  const SliderAccessoryValues& a = SliderAccessoryRecord;
  EXPECT_EQ(a.GRR_W, "30");
  EXPECT_EQ(a.GRR_H, "25");
  EXPECT_EQ(a.GRR_L, "200");
  EXPECT_EQ(a.GRR_TYPE, "T");
  EXPECT_EQ(a.GRR_M, "10");
  EXPECT_EQ(a.GRR_B3, "7");
  EXPECT_EQ(a.GRL_W, before.GRL_W);
  EXPECT_EQ(a.GRL_TYPE, before.GRL_TYPE);
  EXPECT_EQ(a.GRL_L, before.GRL_L);
}

// The left rail's dialog shows its side's picture and caption; the type chosen in the list
// decides the picture and is stored as "H" or "T"; a Cancel changes nothing.
TEST_F(SliderAccessoryDialogs, TheLeftRailsTypeCaptionAndCancel) {
  std::string picture;
  Click(kLeftRailButton);
  Probe([&picture](HWND r) { picture = mfc::WindowSvg(r); });
  Select(kRailType, "T脚");
  Click(kOk);
  Click(kLeftRailButton);
  Select(kRailType, "直身");
  Set(kRailW, "99");
  Click(kCancel);
  Work();
  EXPECT_EQ(SliderAccessoryRecord.GRL_TYPE, "T");
  EXPECT_NE(SliderAccessoryRecord.GRL_W, "99");
  EXPECT_EQ(SliderDesign.GuideRailSide, 1);
  // The caption painted into the frame, white on the caption bar.
  const size_t caption = picture.find("左压条设计参数");
  ASSERT_NE(caption, std::string::npos);
  const size_t element = picture.rfind("<text", caption);
  EXPECT_NE(picture.substr(element, caption - element).find("fill=\"#FFFFFF\""), std::string::npos);
}

// The save: W, H and L name the folder and the file, so each must be a whole number in
// digits; the section folder is made when it is new.
TEST_F(SliderAccessoryDialogs, ARailSpecificationSavedUnderItsSectionAndLength) {
  Click(kRightRailButton);
  Set(kRailW, "20.5");
  Click(kRailSave);
  Set(kRailW, "12\\..\\x");
  Click(kRailSave);
  Set(kRailW, "22");
  Set(kRailH, "14");
  Set(kRailL, "110");
  Click(kRailSave);
  Probe([](HWND r) {
    EXPECT_EQ(Text(r, kSection), "2214");
    EXPECT_EQ(TreeItems(r, kLengthTree), (std::vector<std::string>{"110"}));
  });
  Click(kCancel);
  Work();
  EXPECT_EQ(ProbesRun(), 1);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{kNotWholeNumberMessage, kNotWholeNumberMessage}));
  const std::string file = Catalogue("guide_rail/2214/110.txt");
  EXPECT_EQ(file.substr(0, 27), "22  Width of the Guide Rail");
  EXPECT_NE(file.find("\r\nH  Type of the Guide Rail\r\n"), std::string::npos);
  EXPECT_FALSE(InCatalogue("guide_rail/12"));
}

// ---------------------------------------------------------------------------------------
// The locking block.

enum : int { kTypeList = 2742, kWidthTree = 2743, kWidth = 2744, kTypeName = 2041, kBlockW = 2747, kBlockL = 2746,
             kBlockSave = 2355 };

TEST_F(SliderAccessoryDialogs, ALockingBlockOpensOnItsType) {
  SliderAccessoryRecord.LB_TYPE = "4";
  Click(kLockBlockButton);
  Probe([](HWND b) {
    EXPECT_EQ(Text(b, kTypeName), "D型");
    EXPECT_EQ(TreeItems(b, kWidthTree), (std::vector<std::string>{"30", "40", "50"}));
    auto* list = static_cast<CListCtrl*>(CWnd::FromHandle(Control(b, kTypeList)));
    ASSERT_EQ(list->GetItemCount(), 10);
    EXPECT_EQ(list->GetItemText(3, 0), "D型");
    LVITEM item;
    item.mask = LVIF_IMAGE;
    item.iItem = 3;
    list->GetItem(&item);
    EXPECT_EQ(item.iImage, 3);  // icon 2030, the fourth of the image list
  });
  Click(kCancel);
  Work();
  EXPECT_EQ(ProbesRun(), 1);
}

// A type clicked asks for a width before the OK; the width's file fills W, W1, H1, H2, a,
// b, E, M, F, J and K only; the OK stores the type's code.
TEST_F(SliderAccessoryDialogs, ATypeClickedAsksForAWidthBeforeTheOk) {
  Click(kLockBlockButton);
  Set(kBlockL, "77");
  Select(kTypeList, "C型");
  Click(kOk);  // refused: no width yet
  SelectTree(kWidthTree, "50");
  Set(kBlockL, "88");
  Click(kOk);
  Work();
  EXPECT_EQ(Boxes(), (std::vector<std::string>{kChooseWidthMessage}));
  const SliderAccessoryValues& a = SliderAccessoryRecord;
  EXPECT_EQ(a.LB_TYPE, "3");
  EXPECT_EQ(a.LB_W, "50");
  EXPECT_EQ(a.LB_H1, "55");
  EXPECT_EQ(a.LB_M, "8");
  EXPECT_EQ(a.LB_L, "88");
  EXPECT_EQ(a.LB_N, "2");  // no catalogue value
}

// A Cancel after a type click leaves LB_TYPE as the dialog found it: the build makes the
// block of that type.
TEST_F(SliderAccessoryDialogs, ALockingBlockCancelledAfterATypeClickKeepsItsType) {
  Click(kLockBlockButton);
  Select(kTypeList, "J型");
  Click(kCancel);
  Work();
  EXPECT_EQ(SliderAccessoryRecord.LB_TYPE, "1");
  EXPECT_EQ(SliderAccessoryRecord.LB_W, "40");
}

TEST_F(SliderAccessoryDialogs, ALockingBlockSpecificationSavedUnderItsTypeAndWidth) {
  Click(kLockBlockButton);
  Select(kTypeList, "B型");
  SelectTree(kWidthTree, "40");
  Set(kBlockW, "30.5");
  Click(kBlockSave);
  Set(kBlockW, "35");
  Click(kBlockSave);
  Probe([](HWND b) { EXPECT_EQ(TreeItems(b, kWidthTree), (std::vector<std::string>{"30", "35", "40", "50", "60"})); });
  Click(kCancel);
  Work();
  EXPECT_EQ(Boxes(), (std::vector<std::string>{kNotWholeNumberMessage}));
  const std::string file = Catalogue("locking_block/Type_B/35.txt");
  EXPECT_EQ(file.substr(0, 33), "Type_B  Type of the LockingBlock\r");
  EXPECT_NE(file.find("\r\n35  Width of the Wear Plate\r\n"), std::string::npos);
  EXPECT_TRUE(HasMessage(kSpecSavedMessage));
}

}  // namespace

}  // namespace slider_accessory_dialogs_test
