// The save dialog of an injection machine's data file, driven by the scripted designer on a
// temporary installation folder with one supplier folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addin/moldbase/record/moldbase_fixture.h"
#include "moldbase/accessories/save_injector_data_dialog.h"
#include "moldbase/record/injection_machine.h"
#include "moldbase/record/moldbase_record.h"
#include "toolkit/types.h"
#include "win32/file_system.h"

namespace injector_data_dialog_test {

namespace {

using moldbase_testing::RecordTest;

class InjectorDataDialog : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    File("moldbase/注塑机/海天/.keep", "");
    // What the injection machine dialog leaves before it opens this one.
    MoldBaseRecord.INJECTORMSUPPLIER = "海天";
    MoldBaseRecord.INJECTORMTYPE = "MA1600";
    for (int k = 1; k < kInjectionMachineSlots; ++k) InjectionMachineRecord.Slot(k).Format("s%d", k);
  }

  void Step(const std::string& verb, std::vector<std::string> args = {}) {
    Designer(host::StepKind::Dialog, verb, std::move(args));
  }
  void ExpectScriptDone() {
    EXPECT_FALSE(session().script().Failed()) << session().script().Error();
    EXPECT_TRUE(session().script().Empty());
  }
  static INT_PTR Run() {
    CDlgSaveInjetorMData dialog;
    return dialog.DoModal();
  }
  static void ExpectRecord(const InjectionMachineRecordType& expected) {
    for (int k = 1; k < kInjectionMachineSlots; ++k)
      EXPECT_EQ(InjectionMachineRecord.Slot(k), expected.Slot(k)) << InjectionMachineSlotLabel(k);
  }
  std::vector<win32::FolderEntry> Machines() const { return win32::ListFolder(root().Path("moldbase/注塑机"), "*"); }
};

// The whole file is written: 4000 bytes, the nine machine values from the record, the platen
// values as the edits held them (the record's, but for the two typed), the type in slot 0.
TEST_F(InjectorDataDialog, WritesTheWholeMachineFileAndKeepsTheValues) {
  Step("set", {"2356", "700"});   // slot 10, the platen width
  Step("set", {"2370", "125"});   // slot 17, group 3's horizontal distance (row 3, column H)
  Step("click", {"IDOK"});
  EXPECT_EQ(Run(), IDOK);
  ExpectScriptDone();
  EXPECT_TRUE(MessageBoxes().empty());

  InjectionMachineRecordType expected;
  for (int k = 1; k < kInjectionMachineSlots; ++k) expected.Slot(k).Format("s%d", k);
  expected.PlateWidth = "700";
  expected.GroupHoleDistH[3] = "125";
  const std::string bytes = root().ReadFile("moldbase/注塑机/海天/MA1600.txt");
  ASSERT_EQ(bytes.size(), 4000u);
  EXPECT_EQ(bytes, InjectionMachineFileBytes("MA1600", expected));
  EXPECT_EQ(bytes.substr(0, 20), "InjectorMachine type");
  EXPECT_EQ(bytes.substr(50, 7), std::string("MA1600\0", 7));
  EXPECT_EQ(bytes.substr(1700, 47), "Dist of No.3 Group Enjector Hole Horizontal Dir");
  EXPECT_EQ(bytes.substr(1750, 4), std::string("125\0", 4));
  EXPECT_EQ(bytes[3999], ' ');
  ExpectRecord(expected);
}

// Each edit of the grid lands in its own slot of the file: the columns of rows 3 to 10 are
// numbered apart from row 2's.
TEST_F(InjectorDataDialog, EveryEditFillsItsSlot) {
  const struct {
    int edit;
    int slot;
  } grid[] = {{2356, 10}, {2357, 11}, {2358, 12}, {2359, 13}, {2360, 14}, {2361, 15}, {2362, 16},
              {2370, 17}, {2378, 18}, {2365, 25}, {2373, 26}, {2381, 27}, {2369, 37}, {2377, 38}, {2385, 39}};
  for (const auto& g : grid) Step("set", {std::to_string(g.edit), "e" + std::to_string(g.edit)});
  Step("click", {"IDOK"});
  ASSERT_EQ(Run(), IDOK);
  ExpectScriptDone();
  InjectionMachineRecordType read;
  ASSERT_EQ(ReadInjectorMachineFile("海天", "MA1600", read), PRO_TK_NO_ERROR);
  for (const auto& g : grid) EXPECT_EQ(read.Slot(g.slot), ("e" + std::to_string(g.edit)).c_str()) << g.edit;
  for (int slot = kFirstPlatenSlot; slot <= kLastPlatenSlot; ++slot) EXPECT_NE(InjectorDataEditOfSlot(slot), 0);
  EXPECT_EQ(InjectorDataEditOfSlot(9), 0);
}

TEST_F(InjectorDataDialog, CancelWritesNothingAndKeepsTheRecord) {
  const InjectionMachineRecordType before = InjectionMachineRecord;
  Step("set", {"2356", "700"});
  Step("click", {"IDCANCEL"});
  EXPECT_EQ(Run(), IDCANCEL);
  ExpectScriptDone();
  EXPECT_FALSE(root().Exists("moldbase/注塑机/海天/MA1600.txt"));
  ExpectRecord(before);
}

// What cannot be saved is refused with a message: no file anywhere, the record as it was,
// and the dialog open with the typed values until the designer cancels it.
TEST_F(InjectorDataDialog, RefusesWhatItCannotSaveAndSaysWhy) {
  struct Case {
    const char* supplier;
    const char* type;
    const char* value;  // typed into edit 2361, group 2's vertical distance
    std::string message;
  } cases[] = {
      {"无此供货商", "MA1600", "1", kNoMachineSupplierMessage},
      {"..", "MA1600", "1", kBadMachineNameMessage},
      {"海天", "..\\..\\..\\escape", "1", kBadMachineNameMessage},
      {"海天", "a\\b", "1", kBadMachineNameMessage},
      {"海天", "MA1600", "123456789012345678901",
       std::string(kMachineValueTooLongMessage) + InjectionMachineSlotLabel(15)},
  };
  const InjectionMachineRecordType before = InjectionMachineRecord;
  const size_t suppliers = Machines().size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    session().journal().Clear();
    MoldBaseRecord.INJECTORMSUPPLIER = c.supplier;
    MoldBaseRecord.INJECTORMTYPE = c.type;
    Step("set", {"2361", c.value});
    Step("click", {"IDOK"});
    CDlgSaveInjetorMData dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ExpectScriptDone();
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_NE(MessageBoxes()[0].find(c.message), std::string::npos) << MessageBoxes()[0];
    EXPECT_EQ(dialog.m_Values.GroupHoleDistV[2], c.value);
    ExpectRecord(before);
  }
  EXPECT_EQ(Machines().size(), suppliers);
  EXPECT_TRUE(win32::ListFolder(root().Path("moldbase/注塑机/海天"), "*.txt").empty());
  EXPECT_FALSE(root().Exists("escape.txt"));
}

TEST_F(InjectorDataDialog, OpensWithTheButtonPictures) {
  struct Opened : CDlgSaveInjetorMData {
    LPARAM ok = 0, cancel = 0;
    BOOL OnInitDialog() override {
      const BOOL result = CDlgSaveInjetorMData::OnInitDialog();
      ok = SendDlgItemMessage(IDOK, BM_GETIMAGE, IMAGE_BITMAP);
      cancel = SendDlgItemMessage(IDCANCEL, BM_GETIMAGE, IMAGE_BITMAP);
      return result;
    }
  } dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_NE(dialog.ok, 0);
  EXPECT_NE(dialog.cancel, 0);
  EXPECT_EQ(dialog.m_Values.LocationRingHoleDia, "s12");  // the record's values shown
}

}  // namespace

}  // namespace injector_data_dialog_test
