// The example session of the standard components, run in the command-line host with the
// built module on the shipped installation folder (which it only reads).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "apps/example_session.h"
#include "runner.h"
#include "support/temp_dir.h"
#include "win32/file_system.h"

namespace standard_components_a_session_test {

namespace {

TEST(StandardComponentsSession, TheExampleBuildsAMoldAndRunsEveryComponentOnIt) {
  std::string script;
  ASSERT_TRUE(win32::ReadFileBytes(std::string(TARNIS_SOURCE_DIR) + "/examples/standard_components_a.tarnis", script));
  testing_support::TempDir work;
  std::ostringstream out;
  tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work.path()};
  ASSERT_EQ(tarnis_host::SessionRunner(options, out).Run(script), 0) << out.str();
  const std::string output = out.str();
  auto printed = [&output](const std::string& text) { return output.find(text) != std::string::npos; };
  for (const char* line : {
           // Pillars placed, deleted and placed again with their parts.
           "[model] renamed SP_PILLAR.PRT to STC_SRB30.PRT", "[model] renamed SCREW.PRT to STC_SCREW_M10X30.PRT",
           "layer PILLAR_AXES (blank)", "[model] renamed SP_PILLAR.PRT to STC_SRB40.PRT",
           // The return spring, the limit pin and the ring with its screw.
           "  2586 = 压缩率: 35%", "  d1 = 6\n", "dimensions of STC_SCREW_LOC.PRT",
           // A new latch of size 3, saved and shown; a cylinder and a gear likewise.
           "[model] renamed Z171.ASM to STC_Z171_3.ASM", "[model] saved STC_Z171_3.ASM",
           "[window] window 3 opened on STC_Z171_3.ASM", "[model] renamed CYLINDER.PRT to STC_CYLINDER80_1.PRT",
           "[model] renamed CONIC_GEAR.PRT to STC_GEAR_1.PRT",
           // Parting locks in the pin-point mold.
           "[model] renamed PARTING_LOCK.PRT to STC_PARTINGLOCK16.PRT"})
    EXPECT_TRUE(printed(line)) << line << "\n" << output;
  // The deletion took the four placements of each of the four points whole.
  size_t deleted = 0;
  const size_t springs = output.find("[command] NewRTSpring");
  for (size_t at = output.find("[model] deleted feature"); at != std::string::npos && at < springs;
       at = output.find("[model] deleted feature", at + 1))
    ++deleted;
  EXPECT_EQ(deleted, 16u);
  // The pillars placed again stand in the bottom plate, named after their points.
  const std::string bottom = output.substr(output.find("model tree of STC_BOTTOM_PLATE.PRT"));
  EXPECT_NE(bottom.find("datum_axis P_SPP150"), std::string::npos) << bottom;
  // Three parting locks share their part in core_else.
  const size_t listing = output.rfind("components of STC_CORE_ELSE.ASM");
  const std::string locks = output.substr(listing, output.find("models in session", listing) - listing);
  size_t count = 0;
  for (size_t at = locks.find("STC_PARTINGLOCK16.PRT"); at != std::string::npos;
       at = locks.find("STC_PARTINGLOCK16.PRT", at + 1))
    ++count;
  EXPECT_EQ(count, 3u);
  EXPECT_FALSE(printed("refused")) << output;
  // The ejector side's components followed the rebuild to the pin-point base: the check names
  // none of them standing wrongly (what it finds on the mold base itself is the mold base's),
  // and only the designer's springs it leaves out there, for want of room.
  const size_t check = output.rfind("\ncheck-mold:\n");
  ASSERT_NE(check, std::string::npos) << output;
  for (const char* kind : {"(return spring): stands", "(return spring): its ", "(spring guide rod)", "(limit pin)",
                           "(limit pin screw)", "(stop pin)"})
    EXPECT_EQ(output.find(kind, check), std::string::npos) << kind << "\n" << output.substr(check);
  for (const char* spring : {"STC_SPRING_RT1", "STC_SPRING_RT2"})
    EXPECT_NE(output.find(std::string(spring) + " (return spring): LD32x60 left out of STC_CORE_ELSE: ", check),
              std::string::npos)
        << spring << "\n" << output.substr(check);
  // The support pillars were placed by their points on the sample base before the rebuild:
  // they follow the bottom clamp plate they stand on, and the check names none of them.
  EXPECT_EQ(output.find("(support pillar): ", check), std::string::npos) << output.substr(check);
  // The whole mold has no clash (the reference bodies aside): each pillar's screw stands in
  // the counterbore of the bottom clamp plate and the threaded hole of the pillar's foot, the
  // limit pin's screw in the retainer plate's counterbore and the pin's thread, the spring on
  // the guide rod and the rod on an axis of their own in the ejector space; the eyebolts in
  // their holes of the pin-point base's plates, the safety strap on the other side clear of
  // the guide bushes, its screws in threaded holes; the ring of 120 in its seat of the top
  // clamp plate, which the rebuild kept, its four M8 screws in their tapped holes. The template's
  // sprue bushing, 55 long as written from its head 10 under that ring, reaches past the runner
  // of the pin-point base of 250 x 300 into the A plate's bore as far, which the mold check names.
  EXPECT_EQ(testing_support::ClashPairs(output, "STC.ASM", {"INJECTOR_MACHINE", "WORKPIECE"}),
            std::vector<std::string>{})
      << output;
  EXPECT_TRUE(work.Exists("latch.svg"));
  EXPECT_TRUE(work.Exists("locating_ring.svg"));
  EXPECT_NE(work.ReadFile("latch.svg").find("<image"), std::string::npos);  // the picture
  EXPECT_TRUE(work.Exists("stc_z171_3.asm"));
  EXPECT_TRUE(work.Exists("stc_cylinder80_1.prt"));
  EXPECT_TRUE(work.Exists("stc_gear_1.prt"));
}

}  // namespace

}  // namespace standard_components_a_session_test
