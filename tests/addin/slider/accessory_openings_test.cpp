// How the slider accessory dialogs open: the current model each refuses, with its text and
// without a window; a first picking pass without a pick showing no dialog; and the part
// prefix that some of them require.
#include <gtest/gtest.h>

#include <functional>

#include "addin/slider/accessory_fixture.h"
#include "common/project_settings.h"
#include "ejection/lifter_common.h"
#include "slider/accessory_placer_dialog.h"

namespace accessory_openings_test {

namespace {

using slider_testing::AccessoryTest;

class AccessoryOpenings : public AccessoryTest {
 protected:
  struct Dialog {
    const char* name;
    std::function<bool()> open;
  };
  std::vector<Dialog> Dialogs() {
    return {{"wear plates", [this] { return OpenWearPlates(); }},
            {"adjustment plates", [this] { return OpenAdjustmentPlates(); }},
            {"center rails", [this] { return OpenCenterRails(); }},
            {"balance plates", [this] { return OpenBalancePlates(); }},
            {"redefinition", [this] { return OpenRedefinition(); }}};
  }
  void Fresh() {
    CloseWindows();
    session().Reset();
    session().set_text_path(testing_support::InstallDir());
    session().set_working_dir(work().path());
    ProjectSettings.PartPrefix = "SLD";
  }
};

TEST_F(AccessoryOpenings, AModelOfTheWrongKindOrRoleIsRefusedWithoutAWindow) {
  struct Case {
    const char* current;  // a part, a core, a slider
    bool balance;         // the balance plate dialog (it wants the core)
    const char* message;
    bool box;
  };
  for (const Dialog& d : Dialogs()) {
    const bool balance = std::string(d.name) == "balance plates";
    const Case cases[] = {
        {"component_model/screw/screw.prt", balance, "当前模型不是装配图", false},
        {balance ? "component_model/slider_type_A/slider_typ_a.asm" : "mold_model/common/core.asm", balance,
         balance ? kOpenCoreMessage : kOpenSliderMessage, balance},
    };
    for (const Case& c : cases) {
      Fresh();
      ASSERT_NE(session().OpenModel(testing_support::InstallDir() + "/" + c.current,
                                    std::string(c.current).back() == 't' ? host::ModelType::Part
                                                                         : host::ModelType::Assembly),
                nullptr);
      EXPECT_FALSE(d.open()) << d.name << " on " << c.current;
      if (c.box) {
        ASSERT_FALSE(Boxes().empty()) << d.name;
        EXPECT_EQ(Boxes().back(), c.message) << d.name;
      } else {
        EXPECT_EQ(Messages().back(), c.message) << d.name << " on " << c.current;
      }
    }
  }
}

TEST_F(AccessoryOpenings, AFirstPickingPassWithoutAPickShowsNoDialog) {
  for (const Dialog& d : Dialogs()) {
    if (std::string(d.name) == "redefinition") continue;  // its pick is no picking pass
    Fresh();
    if (std::string(d.name) == "balance plates") OpenTemplateCore();
    else OpenSlider();
    const int before = session().FindWindow(session().CurrentWindow()->id)->activations;
    EndPicks();
    EXPECT_FALSE(d.open()) << d.name;
    EXPECT_EQ(Messages().back(), kPickInstallationPointMessage) << d.name;
    EXPECT_EQ(session().CurrentWindow()->activations, before + 1) << d.name;
  }
}

TEST_F(AccessoryOpenings, ThePlacersThatNeedAPrefixRefuseOneThatIsEmpty) {
  ProjectSettings.PartPrefix.Empty();  // the templates' PARTPREFIX is empty too
  OpenSlider();
  EXPECT_FALSE(OpenAdjustmentPlates());
  EXPECT_EQ(Messages().back(), kNoPrefixMessage);
  Fresh();
  ProjectSettings.PartPrefix.Empty();
  OpenTemplateCore();
  EXPECT_FALSE(OpenBalancePlates());
  EXPECT_EQ(Messages().back(), kNoPrefixMessage);
  // The center rails go on: their names begin with "_".
  Fresh();
  ProjectSettings.PartPrefix.Empty();
  OpenSlider();
  PickBottom(30, 12);
  EndPicks();
  ASSERT_TRUE(OpenCenterRails());
  Select(2837, "20x100");
  Click(slider_testing::kOk);
  Work();
  EXPECT_TRUE(InSession("_center_rail20x100C", host::ModelType::Assembly));
  EXPECT_TRUE(InSession("_Screw_M8x16", host::ModelType::Part));
}

}  // namespace

}  // namespace accessory_openings_test
