// Templates are read once while their files stay as they were: a retrieval copies the model
// read. Each copy is a model of its own, holding everything the file holds, and a template whose
// file changed, through the file layer or behind its back, is read again.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "host/files/model_file.h"
#include "host/solids/solids.h"
#include "host/model/status.h"
#include "solid/shape.h"
#include "support/session_fixture.h"
#include "win32/file_system.h"

namespace template_reads_test {

std::string Pin(const char* length) {
  return std::string(R"({"format": "tarnis-model 1", "type": "part", "name": "pin",
    "features": [{"id": 1, "type": "protrusion", "name": "BODY"}],
    "dimensions": [{"id": 2, "symbol": "d0", "value": )") + length + R"(, "feature": 1}]})";
}

class TemplateReads : public testing_support::SessionTest {
 protected:
  // The template's length as a retrieval now gets it (the copy before renamed out of the way).
  double Retrieved() {
    host::Model* pin = nullptr;
    EXPECT_EQ(session().RetrieveModel("tpl\\pin.prt", host::ModelType::Part, &pin), host::kOk);
    if (!pin) return -1;
    const double length = pin->FindDimensionBySymbol("d0")->value;
    EXPECT_TRUE(session().RenameModel(pin, "PIN_" + std::to_string(++copies_)));
    return length;
  }
  // Long enough for a file to have settled (a file changed in the last moments is read again
  // at every retrieval).
  static void Settle() { std::this_thread::sleep_for(std::chrono::milliseconds(120)); }
  int copies_ = 0;
};

TEST_F(TemplateReads, EachRetrievalIsACopyOfItsOwnAndAChangedFileIsReadAgain) {
  WriteModel("tpl/pin.prt", Pin("40"));
  Settle();
  EXPECT_EQ(Retrieved(), 40);
  // The copy is the session's to change: the next is the template's.
  testing_support::SetDimensionValue(session().FindModel("PIN_1", host::ModelType::Part), "d0", 55);
  EXPECT_EQ(Retrieved(), 40);
  // Replaced through the file layer.
  ASSERT_TRUE(win32::WriteFileBytes(work().Path("tpl/pin.prt"), Pin("45")));
  EXPECT_EQ(Retrieved(), 45);
  Settle();
  EXPECT_EQ(Retrieved(), 45);
  // Rewritten in place by another program, as long as the old: the file's times tell.
  {
    std::ofstream out(work().Path("tpl/pin.prt"), std::ios::binary | std::ios::trunc);
    out << Pin("50");
  }
  EXPECT_EQ(Retrieved(), 50);
  // In a new session, the same.
  session().Reset();
  session().set_working_dir(work().path());
  copies_ = 10;
  EXPECT_EQ(Retrieved(), 50);
}

// Copies of one template read once share what was read of its solid until one of them is
// written: each copy's solid is then its own, and the others' and the next retrieval's stay
// the template's.
TEST_F(TemplateReads, CopiesOfATemplateKeepTheirOwnSolidOnceWritten) {
  WriteModel("tpl/plate.prt", R"({"format": "tarnis-model 1", "type": "part", "name": "plate",
    "features": [{"id": 1, "type": "protrusion", "name": "BODY",
                  "solid": {"kind": "block", "min": [0, 0, 0], "max": [100, 100, 20]}},
                 {"id": 2, "type": "hole", "name": "HOLE",
                  "solid": {"kind": "hole", "at": [[50, 50, 20]], "diameter": 10}}]})");
  Settle();
  const auto retrieve = [this](const std::string& name) {
    host::Model* plate = nullptr;
    EXPECT_EQ(session().RetrieveModel("tpl\\plate.prt", host::ModelType::Part, &plate), host::kOk);
    if (plate) {
      EXPECT_TRUE(session().RenameModel(plate, name));
    }
    return plate;
  };
  const double block = 100.0 * 100 * 20;
  const auto drilled = [block](double diameter) { return block - M_PI * diameter * diameter / 4 * 20; };
  host::Model* first = retrieve("PLATE_1");
  host::Model* second = retrieve("PLATE_2");
  ASSERT_TRUE(first && second);
  EXPECT_NEAR(solid::Volume(host::SolidOfPart(first).shape), drilled(10), 1e-3);
  first->EditFeature(2, [](host::Feature& f) { f.solid = R"({"kind": "hole", "at": [[50, 50, 20]], "diameter": 30})"; });
  EXPECT_NEAR(solid::Volume(host::SolidOfPart(first).shape), drilled(30), 1e-3);
  EXPECT_NEAR(solid::Volume(host::SolidOfPart(second).shape), drilled(10), 1e-3);
  host::Model* third = retrieve("PLATE_3");
  ASSERT_TRUE(third);
  EXPECT_NEAR(solid::Volume(host::SolidOfPart(third).shape), drilled(10), 1e-3);
}

// A copy holds everything its file holds: every model of the installation, read and copied,
// writes the text the model read writes.
TEST(ModelCopy, ACopyOfEveryShippedModelWritesTheSameFile) {
  size_t copied = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(testing_support::InstallDir())) {
    const std::string extension = entry.path().extension().string();
    host::ModelType type;
    if (!entry.is_regular_file() || !host::ModelTypeFromExtension(extension, &type)) continue;
    std::unique_ptr<host::Model> read;
    std::string error;
    if (!host::LoadModelFile(entry.path().string(), &read, &error)) continue;  // the reader's tests judge those
    const std::unique_ptr<host::Model> copy = host::CopyModel(*read);
    EXPECT_EQ(host::SerializeModel(*copy), host::SerializeModel(*read)) << entry.path();
    EXPECT_TRUE(host::FingerprintModel(*copy) == host::FingerprintModel(*read)) << entry.path();
    ++copied;
  }
  EXPECT_GT(copied, 400u);
}

}  // namespace template_reads_test
