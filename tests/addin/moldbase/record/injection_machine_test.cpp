/*
 * Tests the injection machine files, from the mapping of record values to numbered slots through
 * the byte layout to writing, reading and refusing. Slot k takes the 100 bytes from offset 100 *
 * k, its label at the start and its value 50 bytes in; slot 0 holds the machine type, slots 1 to
 * 39 the record's values. The write and read functions answer with a status, while the save
 * function on top returns a bool and explains a refusal in a message box.
 */
#include <gtest/gtest.h>

#include <string>

#include "moldbase/record/injection_machine.h"
#include "moldbase_fixture.h"
#include "toolkit/types.h"
#include "win32/file_system.h"

namespace injection_machine_test {

namespace {

using moldbase_testing::RecordTest;

class Machines : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    // The .keep file only brings the supplier's folder into being, because saving for a supplier
    // without a folder is refused.
    File("moldbase/注塑机/海天/.keep", "");
    // Each slot gets a text of its own, "s1" to "s39", so a value that lands in the wrong slot
    // shows up.
    for (int k = 1; k <= 39; ++k) values_.Slot(k) = CString("s") + std::to_string(k).c_str();
  }
  // Fetches the raw bytes without the reader under test, so the layout checks do not depend on it.
  std::string Machine(const std::string& name) { return root().ReadFile("moldbase/注塑机/海天/" + name); }
  InjectionMachineRecordType values_;
};

TEST_F(Machines, SlotsAreTheRecordsFieldsInFileOrder) {
  InjectionMachineRecordType r;
  EXPECT_EQ(&r.Slot(1), &r.ClampTonnage);
  EXPECT_EQ(&r.Slot(9), &r.CenterEjectorHoleDia);
  EXPECT_EQ(&r.Slot(12), &r.LocationRingHoleDia);
  // From here each group takes three slots: diameter, horizontal, vertical. Group g starts at 13 +
  // 3 * (g - 2), so group 10 starts at 13 + 24 = 37.
  EXPECT_EQ(&r.Slot(13), &r.GroupHoleDia[2]);
  EXPECT_EQ(&r.Slot(14), &r.GroupHoleDistH[2]);
  EXPECT_EQ(&r.Slot(15), &r.GroupHoleDistV[2]);
  EXPECT_EQ(&r.Slot(17), &r.GroupHoleDistH[3]);
  EXPECT_EQ(&r.Slot(37), &r.GroupHoleDia[10]);
  EXPECT_EQ(&r.Slot(39), &r.GroupHoleDistV[10]);
  // Labels also cover slot 0, the machine type, which is passed as an argument and is no field of
  // the record.
  EXPECT_STREQ(InjectionMachineSlotLabel(0), "InjectorMachine type");
  EXPECT_STREQ(InjectionMachineSlotLabel(13), "Diameter of the No.2 Group Enjector Hole");
  EXPECT_STREQ(InjectionMachineSlotLabel(39), "Dist of No.10 Group Enjector Hole Vertical Dir");
  EXPECT_EQ(InjectionMachineSlotLabel(40), nullptr);
}

TEST_F(Machines, TheFileIsExactly4000BytesOfFixedSlots) {
  values_.GroupHoleDistH[3] = "200";
  values_.GroupHoleDia[9].Empty();  // an empty value leaves its area NUL
  ASSERT_EQ(WriteInjectorMachineFile("海天", "MA1600", values_), PRO_TK_NO_ERROR);
  const std::string bytes = Machine("MA1600.txt");
  ASSERT_EQ(bytes.size(), 4000u);
  EXPECT_EQ(bytes.compare(0, 20, "InjectorMachine type"), 0);
  EXPECT_EQ(bytes[20], '\0');
  // The explicit length of 7 takes the closing NUL into the comparison; without it the string
  // would end before that byte.
  EXPECT_EQ(bytes.compare(50, 7, std::string("MA1600\0", 7)), 0);
  EXPECT_EQ(bytes.compare(100, 18, "Clamp Tonnage (kN)"), 0);
  EXPECT_EQ(bytes.compare(150, 3, std::string("s1\0", 3)), 0);
  EXPECT_EQ(bytes.compare(1750, 4, std::string("200\0", 4)), 0);  // slot 17: group 3, horizontal
  EXPECT_EQ(bytes.substr(3450, 20), std::string(20, '\0'));          // slot 34: group 9's diameter
  // The very last byte is a blank instead of NUL, which is why the loop below stops one byte
  // short.
  EXPECT_EQ(bytes[3999], ' ');
  for (size_t i = 0; i < 3999; ++i) {
    const size_t in = i % 100;
    const std::string label = InjectionMachineSlotLabel(static_cast<int>(i / 100));
    // Within a slot only the label and bytes 50 to 69 may hold text. Byte 1775, for example, is
    // byte 75 of slot 17 and must be NUL.
    if ((in >= label.size() && in < 50) || in >= 70) {
      EXPECT_EQ(bytes[i], '\0') << i;
    }
  }
}

TEST_F(Machines, ReadsBackWhatWasWritten) {
  values_.PlateWidth = "12345678901234567890";  // 20 bytes: the most a reader takes
  values_.ClampTonnage = "1600 ";                 // trailing blanks are dropped
  ASSERT_EQ(WriteInjectorMachineFile("海天", "MA1600", values_), PRO_TK_NO_ERROR);
  InjectionMachineRecordType read;
  ASSERT_EQ(ReadInjectorMachineFile("海天", "MA1600", read), PRO_TK_NO_ERROR);
  // The expected value is trimmed here because the blank written above does not survive the round
  // trip.
  values_.ClampTonnage = "1600";
  for (int k = 1; k <= 39; ++k) EXPECT_EQ(read.Slot(k), values_.Slot(k)) << k;
}

TEST_F(Machines, TheReaderTakes20BytesAndToleratesShortFiles) {
  std::string bytes(4000, '\0');
  // Thirty digits run past the 20 bytes of slot 1's value, so the reader has to stop at byte 170.
  bytes.replace(150, 30, std::string(30, '7'));
  bytes.replace(250, 6, std::string("12\0 34", 6));  // up to the first NUL
  // The cut at 260 falls inside slot 2's value area, which starts at 250; the later slots have no
  // bytes at all.
  File("moldbase/注塑机/海天/odd.txt", bytes.substr(0, 260));
  InjectionMachineRecordType read;
  read.PlateWidth = "old";
  ASSERT_EQ(ReadInjectorMachineFile("海天", "odd", read), PRO_TK_NO_ERROR);
  EXPECT_EQ(read.ClampTonnage, std::string(20, '7').c_str());
  EXPECT_EQ(read.ToggleStroke, "12");
  EXPECT_EQ(read.PlateWidth, "");  // bytes missing at the end count as absent

  // A failed read must leave the record as it was, both for a file that is not there and for a
  // refused name.
  read.PlateWidth = "kept";
  EXPECT_EQ(ReadInjectorMachineFile("海天", "none", read), PRO_TK_E_NOT_FOUND);
  EXPECT_EQ(ReadInjectorMachineFile("..", "odd", read), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(read.PlateWidth, "kept");
}

// Names are one path component each ("/" is how the machine tree shows a "~"), the supplier's
// folder must be there, and a value a reader could not get back is refused.
TEST_F(Machines, SaveRefusesWhatItCannotWriteFaithfully) {
  EXPECT_TRUE(SaveInjectorMachineData("海天", "MA900/B", values_));
  EXPECT_TRUE(root().Exists("moldbase/注塑机/海天/MA900~B.txt"));
  InjectionMachineRecordType read;
  EXPECT_EQ(ReadInjectorMachineFile("海天", "MA900/B", read), PRO_TK_NO_ERROR);
  EXPECT_TRUE(MessageBoxes().empty());

  InjectionMachineRecordType tooLong = values_;
  // These 21 characters are one more than the reader takes back.
  tooLong.GroupHoleDistV[5] = "123456789012345678901";
  struct Case {
    const char* supplier;
    const char* type;
    const InjectionMachineRecordType* values;
    const char* message;
  } cases[] = {
      {"..", "MA900", &values_, kBadMachineNameMessage},
      {"海天\\..\\..", "MA900", &values_, kBadMachineNameMessage},
      {"海天", "..\\..\\..\\escape", &values_, kBadMachineNameMessage},
      {"海天", "", &values_, kBadMachineNameMessage},
      {"力劲", "MA900", &values_, kNoMachineSupplierMessage},
      {"海天", "MA900", &tooLong, kMachineValueTooLongMessage},
      {"海天", "A123456789012345678901234567890123456789012345678901", &values_, kMachineValueTooLongMessage},
  };
  for (const Case& c : cases) {
    // Clearing the journal makes the count of one below belong to this case alone.
    session().journal().Clear();
    EXPECT_FALSE(SaveInjectorMachineData(c.supplier, c.type, *c.values)) << c.supplier << " " << c.type;
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_NE(MessageBoxes()[0].find(c.message), std::string::npos) << MessageBoxes()[0];
  }
  // The one file left is the MA900~B.txt saved at the start, so no refused case wrote anything
  // into the folder.
  EXPECT_EQ(win32::ListFolder(root().Path("moldbase/注塑机/海天"), "*.txt").size(), 1u);
  EXPECT_FALSE(root().Exists("moldbase/注塑机/力劲"));
  EXPECT_FALSE(root().Exists("escape.txt"));

  // A write that fails says so: here the type names a folder.
  File("moldbase/注塑机/海天/MA2000.txt/.keep", "");
  session().journal().Clear();
  EXPECT_FALSE(SaveInjectorMachineData("海天", "MA2000", values_));
  ASSERT_EQ(MessageBoxes().size(), 1u);
  EXPECT_NE(MessageBoxes()[0].find(kMachineSaveFailedMessage), std::string::npos);
}

}  // namespace

}  // namespace injection_machine_test
