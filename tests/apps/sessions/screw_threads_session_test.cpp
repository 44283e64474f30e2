// The holes the components' screws are cut by, as a designer meets them: on the sample base a
// top lock (an interlock with its two M8 screws) and a slider with its rails, angular-pin holder
// and locking block, two wear plates and a center rail under it; the A and B plates and the
// slider's body drawn. Each screw the components' quilts close off at its own size stands in a
// tapped hole of the part it holds to: the hole tables call out its thread, how deep the screw
// goes in, the tap drill and the drill's depth two pitches past the thread, and no plain bore of
// the screw's size; the mold check finds the mold consistent. Saved and opened again in a new
// host, the drawings give the same tables and the check the same verdict.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "apps/example_session.h"
#include "host/solids/part_holes.h"
#include "host/session/session.h"
#include "apps/svg_elements.h"

namespace screw_threads_session_test {
namespace {

using Table = std::map<std::string, int>;  // callout: holes

// The hole table of a drawing the session wrote: each kind's callout with its count.
Table HoleTable(const testing_support::TempDir& work, const std::string& svg) {
  Table table;
  for (const std::string& kind : testing_support::Elements(work.ReadFile(svg), "hole-kind"))
    table[testing_support::Attribute(kind, "data-callout")] = std::stoi(testing_support::Attribute(kind, "data-count"));
  return table;
}

std::string Drawn(const std::string& part, const std::string& svg) {
  return "open " + part + ".prt\nrun NewDrawing\nselect 3002 a3\nclick 1\ndrawing " + part + ".drw " + svg + "\n";
}

// The tapped holes of a part's features, by their thread's designation.
std::map<std::string, int> Threads(const char* part) {
  std::map<std::string, int> threads;
  host::Model* model = host::TheSession().FindModel(part, host::ModelType::Part);
  EXPECT_NE(model, nullptr) << part;
  if (!model) return threads;
  for (const host::PartHole& h : host::HolesOfPart(model)) {
    solid::HoleThread thread;
    if (solid::ThreadOfHole(h.hole, &thread)) threads[thread.designation] += static_cast<int>(h.hole.at.size());
  }
  return threads;
}

TEST(ScrewThreadsSession, TheComponentsScrewsStandInTappedHolesCalledOutByTheirThreadAndDrill) {
  testing_support::TempDir work;
  const std::string placed = testing_support::SampleBase() +
                             "run TaperedLock\nselect 2966 顶锁\nselect 2411 LKM\nselect 2563 TPL38\nset 2976 80\n"
                             "click 2968\nclick 1\n" +
                             testing_support::kSliderWithWearPlatesAndACenterRail + "open t1.asm\nregenerate t1\n" +
                             Drawn("t1_a_plate", "a.svg") + Drawn("t1_b_plate", "b.svg") +
                             Drawn("t1_slider_01", "slider.svg") +
                             "open t1.asm\nsave t1\ncheck-mold t1\nexpect consistent\n";
  int status = 0;
  std::string output = testing_support::RunSession(placed, work, &status);
  ASSERT_EQ(status, 0) << output;
  // Each component's screws by the thread they stand in, as deep as they go in, drilled two
  // pitches past, each from the face it is machined from: in the A plate the locking block's
  // four from its pocket's floor 32 up from the back and the top lock's fixed half's one from
  // its pocket's, the holder's two from its pocket, through; in the B plate the rails' four M6
  // from their grooves' floor 37 down and the lock's moving half's M8 from its pocket's; in the
  // slider's body the center rail's three M6 and the wear plates' four countersunk M5, up from
  // its bottom.
  const std::pair<const char*, Table> expected[] = {
      {"a.svg",
       {{"背面 槽底(深32) M8 深12 / 钻Ø6.8 深14.5", 4}, {"背面 槽底(深26) M8 深12 / 钻Ø6.8 深14.5", 1},
        {"背面 槽底(深32) M8 深16 / 钻Ø6.8 通", 2}}},
      {"b.svg", {{"槽底(深37) M6 深11 / 钻Ø5 深13", 4}, {"槽底(深26) M8 深7 / 钻Ø6.8 深9.5", 1}}},
      {"slider.svg", {{"背面 M6 深13 / 钻Ø5 深15", 3}, {"背面 M5 深9.1 / 钻Ø4.2 深10.7", 4}}},
  };
  std::map<std::string, Table> drawn;
  for (const auto& [svg, rows] : expected) {
    SCOPED_TRACE(svg);
    drawn[svg] = HoleTable(work, svg);
    for (const auto& [callout, count] : rows) EXPECT_EQ(drawn[svg][callout], count) << callout;
    // No screw's shank left as a plain bore of its size (the rails' screws were "Ø10 深32 / Ø6
    // 深48", the locking block's "Ø8 深41 / Ø13 深49").
    for (const auto& [callout, count] : drawn[svg])
      EXPECT_TRUE(callout.find("Ø8 深41") == std::string::npos && callout.find("Ø6 深48") == std::string::npos)
          << callout;
  }
  const std::map<std::string, int> b_plate = Threads("T1_B_PLATE");
  EXPECT_EQ(b_plate.at("M6"), 4);
  // Opened again in a new host: the same tables, the same tapped holes, the same verdict.
  const std::string reopened = "start\nopen t1.asm\n"
                               "open t1_a_plate.drw\ndrawing t1_a_plate.drw a.svg\n"
                               "open t1_b_plate.drw\ndrawing t1_b_plate.drw b.svg\n"
                               "open t1_slider_01.drw\ndrawing t1_slider_01.drw slider.svg\n"
                               "check-mold t1\nexpect consistent\n";
  output = testing_support::RunSession(reopened, work, &status);
  ASSERT_EQ(status, 0) << output;
  for (const auto& [svg, rows] : expected) EXPECT_EQ(HoleTable(work, svg), drawn[svg]) << svg;
  EXPECT_EQ(Threads("T1_B_PLATE"), b_plate);
}

}  // namespace
}  // namespace screw_threads_session_test
