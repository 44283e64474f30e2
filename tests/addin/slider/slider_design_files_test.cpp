// Saving and loading slider designs through the slider dialog's buttons and their load
// and save dialogs, on a copy of the installation folder: the path each dialog forms, the
// file the save writes (the list's cells as they stand), the refusals of names that are no
// file or folder name and of values that would not read back, the save dialog's Cancel after
// an earlier save, and a load that brings the fields, the list and the preview.
#include <gtest/gtest.h>

#include <string>

#include "addin/slider/slider_fixture.h"
#include "moldbase/record/moldbase_data_file.h"
#include "slider/slider_load_dialog.h"
#include "slider/slider_save_dialog.h"

namespace slider_design_files_test {

namespace {

using slider_testing::kCancel;
using slider_testing::kOk;
using slider_testing::SliderTest;

enum : int { kFolderTree = 2702, kDesignTree = 2704, kNewFolderButton = 2707, kNewFolderEdit = 2708,
             kDesignNameEdit = 2705 };

class SliderDesignFiles : public SliderTest {
 protected:
  void SetUp() override {
    SliderTest::SetUp();
    CopyInstallation();
    OpenTop();
  }
  std::string Design(const std::string& relative) {
    return own().ReadFile("component_info/slider/UserDFSlider/" + relative);
  }
  bool HasDesign(const std::string& relative) {
    return own().Exists("component_info/slider/UserDFSlider/" + relative);
  }
  std::string Root() { return (AddInRootFolder + kSliderDesignFolder).str(); }
};

// The save writes the fields and the list's cells as they stand: a cell edited after the
// opening is saved; the file is the slider parameter file of those values.
TEST_F(SliderDesignFiles, SavedIntoTheChosenFolderWithTheListAsItStands) {
  Cell(0, "105");
  Set(kSliderStrokeEdit, "22");
  Click(kSaveDesignButton);
  Step("select", {std::to_string(kFolderTree), "示例"});
  Set(kDesignNameEdit, "S1");
  Click(kOk);
  ASSERT_TRUE(Open());
  EXPECT_EQ(SliderDesign.SliderSavePath.str(), Root() + "\\示例\\S1.txt");
  const std::string file = Design("示例/S1.txt");
  EXPECT_EQ(file.substr(0, 26), "105  Length of the Slider\r");
  EXPECT_NE(file.find("\r\n22  Stroke of the Slider\r\n"), std::string::npos);
  EXPECT_EQ(dialog_->m_fields.SL_L, "105");
  EXPECT_NE(dialog_->GetSafeHwnd(), nullptr);  // the dialog stays open
}

// Without a folder chosen the design goes into the designs' folder itself; a second save
// under the same name replaces the file; a Cancel after that writes nothing, though a path
// had been chosen before.
TEST_F(SliderDesignFiles, TheBaseFolderAReplacedFileAndACancelAfterASave) {
  Click(kSaveDesignButton);
  Set(kDesignNameEdit, "S2");
  Click(kOk);
  Cell(1, "66");
  Click(kSaveDesignButton);
  Set(kDesignNameEdit, "S2");
  Click(kOk);
  Probe([this](HWND) { EXPECT_NE(Design("S2.txt").find("\r\n66  Width of the Slider\r\n"), std::string::npos); });
  Cell(1, "77");
  Click(kSaveDesignButton);
  Click(kCancel);
  ASSERT_TRUE(Open());
  EXPECT_EQ(ProbesRun(), 1);
  EXPECT_TRUE(SliderDesign.SliderSavePath.IsEmpty());
  EXPECT_NE(Design("S2.txt").find("\r\n66  Width of the Slider\r\n"), std::string::npos);
}

// The names typed are one file or folder name each; nothing lands outside the designs'
// folder. A value that would not read back refuses the file, naming its field.
TEST_F(SliderDesignFiles, NamesAndValuesThatCannotBeSavedAreRefused) {
  Click(kSaveDesignButton);
  Click(kOk);                                  // no name
  Set(kDesignNameEdit, "..\\..\\x");
  Click(kOk);                                  // not one file name
  Set(kNewFolderEdit, "a\\b");
  Click(kNewFolderButton);                     // not one folder name
  Set(kNewFolderEdit, "");
  Click(kNewFolderButton);                     // no folder name
  Click(kCancel);
  Cell(4, "");                                 // A left empty
  Click(kSaveDesignButton);
  Set(kDesignNameEdit, "S3");
  Click(kOk);
  ASSERT_TRUE(Open());
  const std::vector<std::string> boxes = MessageBoxes();  // whole: two of the texts hold quotes
  ASSERT_EQ(boxes.size(), 5u);
  EXPECT_TRUE(Contains(boxes[0], kEnterDesignNameMessage));
  EXPECT_TRUE(Contains(boxes[1], kBadDesignNameMessage));
  EXPECT_TRUE(Contains(boxes[2], kBadFolderNameMessage));
  EXPECT_TRUE(Contains(boxes[3], kNoFolderNameMessage));
  EXPECT_TRUE(Contains(boxes[4], "第 9 行 SL_TAPER_LOC")) << boxes[4];
  EXPECT_FALSE(HasDesign("S3.txt"));
  EXPECT_FALSE(own().Exists("component_info/x.txt"));
}

// A new folder is made in the chosen one, which stays the folder the design goes to.
TEST_F(SliderDesignFiles, ANewFolderIsMadeInTheChosenFolder) {
  Click(kSaveDesignButton);
  Step("select", {std::to_string(kFolderTree), "示例"});
  Set(kNewFolderEdit, "C");
  Click(kNewFolderButton);
  Probe([](HWND save) {
    auto* tree = static_cast<CTreeCtrl*>(CWnd::FromHandle(Control(save, kFolderTree)));
    HTREEITEM top = tree->GetRootItem();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(tree->GetItemText(tree->GetChildItem(top)), "C");
  });
  Set(kDesignNameEdit, "S4");
  Click(kOk);
  ASSERT_TRUE(Open());
  EXPECT_TRUE(own().Exists("component_info/slider/UserDFSlider/示例/C"));
  EXPECT_TRUE(HasDesign("示例/S4.txt"));
}

// The load reads the chosen design into the fields, the accessory record, the list and the
// preview; the saved first-pin location and the holder's diameter follow the file.
TEST_F(SliderDesignFiles, ALoadedDesignFillsTheDialog) {
  Click(kLoadDesignButton);
  Step("select", {std::to_string(kFolderTree), "示例"});
  Step("select", {std::to_string(kDesignTree), "SLA_10060"});
  Click(kOk);
  ASSERT_TRUE(Open());
  EXPECT_EQ(SliderDesign.SliderLoadPath.str(), Root() + "\\示例\\SLA_10060.txt");
  EXPECT_EQ(dialog_->m_fields.SL_L, "100");
  EXPECT_EQ(dialog_->m_fields.AGPIN_TYPE, "直身");  // the file's type
  EXPECT_EQ(SliderAccessoryRecord.AGPH_TYPE, "C");
  EXPECT_EQ(SliderDesign.AngularPinDiameter, "20");
  EXPECT_EQ(dialog_->m_strSavedFirstPinLoc, "0");
  auto* list = static_cast<CListCtrl*>(CWnd::FromHandle(Control(dialog_->GetSafeHwnd(), kSliderParamList)));
  EXPECT_EQ(list->GetItemText(0, 1), "100");
  EXPECT_EQ(Text(dialog_->GetSafeHwnd(), kPinCountCombo), "1");
  EXPECT_EQ(dialog_->m_nPreviewBitmap, 2238u);
}

// The design name belongs to the folder it was listed from; a load without a design stays
// open; a Cancel loads nothing and writes the held fields back into the list.
TEST_F(SliderDesignFiles, TheLoadDialogsChoiceAndCancel) {
  own().WriteFile("component_info/slider/UserDFSlider/B/x.txt", "1\r\n");
  Cell(0, "111");  // typed, not taken into the fields
  Click(kLoadDesignButton);
  Step("select", {std::to_string(kFolderTree), "示例"});
  Step("select", {std::to_string(kDesignTree), "SLA_10060"});
  Step("select", {std::to_string(kFolderTree), "B"});
  Probe([](HWND load) { EXPECT_EQ(Text(load, kDesignNameEdit), ""); });
  Click(kOk);
  Click(kCancel);
  ASSERT_TRUE(Open());
  EXPECT_EQ(Boxes(), (std::vector<std::string>{kChooseDesignMessage}));
  EXPECT_TRUE(SliderDesign.SliderLoadPath.IsEmpty());
  auto* list = static_cast<CListCtrl*>(CWnd::FromHandle(Control(dialog_->GetSafeHwnd(), kSliderParamList)));
  EXPECT_EQ(list->GetItemText(0, 1), "80");
}

}  // namespace

}  // namespace slider_design_files_test
