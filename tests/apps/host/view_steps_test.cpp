// The steps that show a model and take it elsewhere: "picture", "drawing" and "export-step",
// on a mold base built in the session, checked by what they show and what the STEP reader
// finds in the file; and what they refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>

#include "apps/example_session.h"
#include "host/solids/mass.h"
#include "host/session/session.h"
#include "host/solids/solids.h"
#include "host/drawings/views.h"
#include "runner.h"
#include "solid/step.h"
#include "support/temp_dir.h"

namespace view_steps_test {

namespace {

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

// The group of one solid in a picture: from its opening to its end.
std::string GroupOf(const std::string& svg, const std::string& title) {
  const size_t t = svg.find("<title>" + title + "</title>");
  if (t == std::string::npos) return "";
  const size_t open = svg.rfind("<g id=", t);
  return svg.substr(open, svg.find("</g>", t) - open);
}

using ViewSteps = testing_support::HostRun;

const char* const kPlates[] = {"DEMO_A_PLATE", "DEMO_TOP_PLATE", "DEMO_B_PLATE",       "DEMO_ERP",
                               "DEMO_EP",      "DEMO_BOTTOM_PLATE", "DEMO_SPACE_BLOCK_R", "DEMO_SPACE_BLOCK_L"};

TEST_F(ViewSteps, ABuiltMoldBaseIsPicturedDrawnAndExported) {
  ASSERT_EQ(Run("start\nrun NewProJect\nset 2000 x\nset 2001 demo\nclick 1\n"
                "moldbase-build 示例/LKM_CI2530.txt\n"
                "picture demo_moldbase.asm section.svg front section y 0\n"
                "picture demo_moldbase.asm iso.svg iso\n"
                "drawing demo_moldbase.drw moldbase.svg\n"
                "drawing demo_bom1.drw bom.svg\n"
                "export-step demo_moldbase.asm moldbase.step\n"),
            0)
      << out_.str();
  host::Model* base = host::TheSession().FindModel("DEMO_MOLDBASE", host::ModelType::Assembly);
  ASSERT_NE(base, nullptr);
  std::vector<host::PlacedPart> parts;
  for (const host::PlacedPart& p : host::PartsOf(base))
    if (!host::SolidOfPart(p.part).shape.IsNull()) parts.push_back(p);
  ASSERT_GT(parts.size(), 20u);

  // Isometric: every part with a solid is drawn, in its group, with the scale written.
  const std::string iso = work_.ReadFile("iso.svg");
  EXPECT_EQ(Count(iso, "<g id=\"solid"), parts.size());
  EXPECT_TRUE(Printed("picture of DEMO_MOLDBASE.ASM saved: iso.svg (view iso, " + std::to_string(parts.size()) +
                      " solids drawn, 0 hatched faces, scale 1:2.5)"))
      << out_.str();
  EXPECT_NE(iso.find("VIEW iso   SCALE 1:2.5"), std::string::npos);

  // The section through the middle cuts every plate of the stack: each plate's group holds its
  // hatched cut face; the parts wholly in front of the plane are gone.
  const std::string section = work_.ReadFile("section.svg");
  for (const char* plate : kPlates) EXPECT_GE(Count(GroupOf(section, std::string(plate) + ".PRT"), "class=\"section\""), 1u) << plate;
  EXPECT_LT(Count(section, "<g id=\"solid"), parts.size());
  EXPECT_NE(section.find("SECTION y = 0.00   SCALE 1:1.5"), std::string::npos);

  // The assembly drawing: its three projections (two of them sections) at one scale, the
  // largest of the drafting standard's at which they fit the sheet beside the title block and
  // parts list, the isometric view at the largest at which it fits over them (here the
  // same); the title block with the mold's name, number and scale.
  const std::string drawing = work_.ReadFile("moldbase.svg");
  EXPECT_EQ(Count(drawing, "<g class=\"view\""), 4u);
  EXPECT_TRUE(Printed("drawing DEMO_MOLDBASE.DRW rendered: moldbase.svg (sheet A2, scale 1:2.5)")) << out_.str();
  EXPECT_TRUE(Printed("  view ISO: 56 solids drawn, 0 hatched faces, scale 1:2.5\n")) << out_.str();
  EXPECT_TRUE(Printed("view SECTION A-A: ")) << out_.str();
  EXPECT_GT(Count(drawing, "class=\"section\""), 0u);
  EXPECT_NE(drawing.find(">比例</text>"), std::string::npos);
  EXPECT_NE(drawing.find(">1:2.5</text>"), std::string::npos);
  for (const char* value : {">x</text>", ">DEMO</text>", ">DEMO_MOLDBASE</text>", ">ISO</text>"})
    EXPECT_NE(drawing.find(value), std::string::npos) << value;

  // The BOM drawing's table: one row per part model, with each plate's material, its heat
  // treatment (its material's, none for the plain carbon steel), its supplier (the record's plate supplier) and its mass from
  // the host's mass properties.
  const std::string bom = work_.ReadFile("bom.svg");
  for (const char* plate : kPlates) {
    host::Model* part = host::TheSession().FindModel(plate, host::ModelType::Part);
    ASSERT_NE(part, nullptr) << plate;
    host::MassProperties mass;
    ASSERT_TRUE(host::MassOf(part, &mass));
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", mass.mass);
    const std::string material = part->FindParameter("MATERIAL")->value.text;
    const std::string heat = part->FindParameter("HEAT_TREATMENT")->value.text;
    // (The space blocks, ordered alike, one row of two.)
    const bool block = std::string(plate).find("SPACE_BLOCK") != std::string::npos;
    EXPECT_TRUE(block ? Printed(" | " + material + " | " + heat + " | LKM | 2 | " + text + " | ")
                      : Printed(" | " + material + " | " + heat + " | LKM | 1 | " + text + " | " + plate + "\n"))
        << plate << "\n" << out_.str();
    // Its row's models (the plates ordered alike, the space blocks, share one).
    EXPECT_TRUE(std::regex_search(bom, std::regex(std::string("[>,] ?") + plate + "[<,]"))) << plate;
  }

  // The STEP file read back: the same solids, each volume within 1e-6 of the part's.
  const solid::StepContents read = solid::ReadStep(work_.Path("moldbase.step"));
  ASSERT_TRUE(read.ok) << read.failure;
  ASSERT_EQ(read.solids.size(), parts.size());
  std::vector<double> written, back;
  for (const host::PlacedPart& p : parts) written.push_back(solid::Volume(host::SolidOfPart(p.part).shape));
  for (const solid::StepSolid& s : read.solids) back.push_back(solid::Volume(s.shape));
  std::sort(written.begin(), written.end());
  std::sort(back.begin(), back.end());
  for (size_t i = 0; i < written.size(); ++i) EXPECT_NEAR(back[i], written[i], 1e-6 * written[i]) << i;
  bool named = false;
  for (const solid::StepSolid& s : read.solids) named |= s.name == "DEMO_B_PLATE" && s.colour.has_value();
  EXPECT_TRUE(named);
}

TEST_F(ViewSteps, BadInputIsRefusedWithItsReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"picture a_plate.prt p.svg side", "unknown view \"side\": front, top, right or iso"},
      {"picture nosuch.prt p.svg", "no model nosuch.prt in session"},
      {"picture a_plate.prt ../p.svg", "a picture goes into the working folder: \"../p.svg\" leads out of it"},
      {"picture a_plate.prt p.png", "picture writes an SVG file: its name ends in .svg, not \"p.png\""},
      {"picture a_plate.prt p.svg front section w 0", "unknown section axis \"w\": x, y or z"},
      {"picture a_plate.prt p.svg front section y nan", "the section's offset must be a number, not \"nan\""},
      {"picture a_plate.prt p.svg front cut y 0", "picture takes a view, then \"section AXIS OFFSET\", then \"references\""},
      {"picture a_plate.prt p.svg references front", "unknown view \"references\": front, top, right or iso"},
      {"drawing a_plate.prt d.svg", "drawing renders a drawing; A_PLATE.PRT is none"},
      {"drawing nosuch.drw d.svg", "no model nosuch.drw in session"},
      {"export-step a_plate.prt ..\\x.step", "a STEP file goes into the working folder: \"..\\x.step\" leads out of it"},
      {"export-step a_plate.prt x.svg", "export-step writes a STEP file: its name ends in .step or .stp, not \"x.svg\""},
  };
  for (const auto& [step, error] : cases) {
    out_.str("");
    EXPECT_EQ(Run(std::string("start\nopen $install/mold_model/common/a_plate.prt\n") + step + "\n"), 1) << step;
    EXPECT_TRUE(Printed("script error: line 3: " + std::string(error))) << out_.str();
  }
  EXPECT_FALSE(work_.Exists("p.svg"));
  EXPECT_FALSE(work_.Exists("d.svg"));

  // The plate alone: drawn from the top, and written as one part.
  out_.str("");
  ASSERT_EQ(Run("start\nopen $install/mold_model/common/a_plate.prt\npicture a_plate.prt plate.svg top\n"
                "export-step a_plate plate.stp\n"),
            0)
      << out_.str();
  EXPECT_TRUE(Printed("picture of A_PLATE.PRT saved: plate.svg (view top, 1 solids drawn")) << out_.str();
  EXPECT_TRUE(Printed("STEP file of A_PLATE.PRT written: plate.stp (1 parts, 1 placed)")) << out_.str();
}

// A cut the modeller refuses leaves the part without it: the file holds the solid the
// modeller made, and the step names the part and the cut it lacks, as the host's other checks,
// measuring the part piece by piece near what they judge, may have taken the cut as made.
TEST_F(ViewSteps, AnExportNamesThePartsWrittenWithoutACutTheModellerRefused) {
  work_.WriteFile("holed.prt", R"({"format": "tarnis-model 1", "name": "holed", "type": "part",
      "box": {"min": [-100, -150, 0], "max": [100, 150, 50]},
      "features": [{"id": 1, "type": "protrusion", "name": "BLOCK", "solid": {"kind": "block"}},
                   {"id": 2, "type": "hole", "name": "OFF_THE_SIDE",
                    "solid": {"kind": "hole", "at": [[0, 0, 50], [160, 0, 50]], "diameter": 10}}]})");
  ASSERT_EQ(Run("start\nopen holed.prt\nexport-step holed.prt holed.step\n"), 0) << out_.str();
  EXPECT_TRUE(Printed("STEP file of HOLED.PRT written: holed.step (1 parts, 1 placed)")) << out_.str();
  EXPECT_TRUE(Printed("  written without what the modeller refused to make (1):\n    HOLED.PRT: feature 2 (OFF_THE_SIDE): "))
      << out_.str();
  // The plate alone, all of whose cuts are made, is written with nothing to say.
  out_.str("");
  ASSERT_EQ(Run("start\nopen $install/mold_model/common/a_plate.prt\nexport-step a_plate plate.step\n"), 0)
      << out_.str();
  EXPECT_EQ(out_.str().find("written without"), std::string::npos) << out_.str();
}

// The STEP file of a mold holds its steel: a reference body beside it (the injection
// machine's platen) is left out and named, as pictures and drawings leave it out, unless the
// step asks for it with its last word; written alone, the reference body is the model itself.
TEST_F(ViewSteps, AnExportLeavesTheReferenceBodiesOutUnlessAskedFor) {
  const char* const block = R"({"format": "tarnis-model 1", "name": "%s", "type": "part", %s
      "box": {"min": [-100, -150, %d], "max": [100, 150, %d]},
      "features": [{"id": 1, "type": "protrusion", "name": "BLOCK", "solid": {"kind": "block"}}]})";
  char text[512];
  std::snprintf(text, sizeof text, block, "plate", "", 0, 50);
  work_.WriteFile("plate.prt", text);
  std::snprintf(text, sizeof text, block, "platen",
                R"("parameters": [{"name": "REFERENCE_BODY", "type": "string", "value": "YES"}],)", 50, 110);
  work_.WriteFile("platen.prt", text);
  work_.WriteFile("mold.asm", R"({"format": "tarnis-model 1", "name": "mold", "type": "assembly",
      "features": [{"id": 10, "type": "component", "component": {"model": "plate.prt"}},
                   {"id": 11, "type": "component", "component": {"model": "platen.prt"}}]})");
  const struct {
    const char* step;
    const char* printed;
    size_t solids;
  } cases[] = {
      {"export-step mold.asm mold.step",
       "STEP file of MOLD.ASM written: mold.step (1 parts, 1 placed)\n  reference bodies left out: PLATEN.PRT\n", 1},
      {"export-step mold.asm mold.step references", "STEP file of MOLD.ASM written: mold.step (2 parts, 2 placed)\n", 2},
      {"export-step platen.prt mold.step", "STEP file of PLATEN.PRT written: mold.step (1 parts, 1 placed)\n", 1},
  };
  for (const auto& c : cases) {
    out_.str("");
    ASSERT_EQ(Run(std::string("start\nopen mold.asm\n") + c.step + "\n"), 0) << out_.str();
    EXPECT_TRUE(Printed(c.printed)) << c.step << "\n" << out_.str();
    if (std::string(c.printed).find("left out") == std::string::npos)
      EXPECT_FALSE(Printed("reference bodies left out")) << c.step << "\n" << out_.str();
    const solid::StepContents read = solid::ReadStep(work_.Path("mold.step"));
    ASSERT_TRUE(read.ok) << read.failure;
    EXPECT_EQ(read.solids.size(), c.solids) << c.step;
  }
  out_.str("");
  EXPECT_EQ(Run("start\nopen mold.asm\nexport-step mold.asm mold.step platen\n"), 1);
  EXPECT_TRUE(Printed("script error: line 3: export-step takes \"references\" after its file, not \"platen\""))
      << out_.str();
}

// An export that fails leaves an earlier good export as it was (the file is written beside
// its place and put there only when whole), and says why: what the model lacks, or the
// system's reason the file cannot be put in place. No temporary file stays behind.
TEST_F(ViewSteps, AFailedExportKeepsTheEarlierFileAndSaysWhy) {
  ASSERT_EQ(Run("start\nopen $install/mold_model/common/a_plate.prt\nexport-step a_plate plate.step\n"), 0)
      << out_.str();
  const std::string good = work_.ReadFile("plate.step");
  ASSERT_FALSE(good.empty());
  work_.WriteFile("empty.asm", R"({"format": "tarnis-model 1", "name": "empty", "type": "assembly"})");
  work_.WriteFile("folder.step/keep", "");
  const std::pair<const char*, const char*> cases[] = {
      {"export-step empty.asm plate.step", "cannot export EMPTY.ASM: EMPTY.ASM has no solid to write"},
      {"export-step a_plate folder.step", "cannot export A_PLATE.PRT: folder.step cannot be written (Is a directory)"},
  };
  for (const auto& [step, error] : cases) {
    out_.str("");
    EXPECT_EQ(Run(std::string("start\nopen $install/mold_model/common/a_plate.prt\nopen empty.asm\n") + step + "\n"), 1);
    EXPECT_TRUE(Printed("script error: line 4: " + std::string(error))) << out_.str();
  }
  EXPECT_EQ(work_.ReadFile("plate.step"), good);
  for (const auto& entry : std::filesystem::directory_iterator(work_.path()))
    EXPECT_EQ(entry.path().filename().string().rfind(".tarnis-write-", 0), std::string::npos) << entry.path();
}

}  // namespace

}  // namespace view_steps_test
