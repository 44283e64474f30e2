// The papers a shop works from and the host's own steps, tried on the README's first mold as a
// newcomer tries them: every row of the bill of materials with its size, the size following a
// rebuild; the drawings with their cutting lines, item numbers that match the table and a
// filled title block; refusals that say what to do; a cooling line and a component deleted,
// suppressed and resumed, a datum point moved with its waterline; a regeneration of the saved
// project that changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "apps/bom_rows.h"
#include "apps/example_session.h"
#include "host/drawings/drawing_marks.h"
#include "host/session/session.h"

namespace first_mold_papers_session_test {

using testing_support::TempDir;

// The first mold, built once for the tests of this file: they work on copies of its folder.
class FirstMoldPapers : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    built_ = new TempDir;
    output_ = new std::string(testing_support::RunExampleSession("first_mold", *built_));
  }
  static void TearDownTestSuite() {
    delete built_;
    delete output_;
  }
  // A session in a copy of the first mold's folder; what it printed.
  std::string Session(const std::string& script, int* status = nullptr) {
    if (!copied_) {
      std::filesystem::copy(built_->path(), work_.path(), std::filesystem::copy_options::recursive |
                                                              std::filesystem::copy_options::overwrite_existing);
      copied_ = true;
    }
    int ran = 0;
    const std::string out = testing_support::RunSession(script, work_, &ran);
    if (status) *status = ran;
    else EXPECT_EQ(ran, 0) << out;
    return out;
  }
  static const std::string& Built() { return *output_; }

  TempDir work_;

 private:
  bool copied_ = false;
  static TempDir* built_;
  static std::string* output_;
};
TempDir* FirstMoldPapers::built_ = nullptr;
std::string* FirstMoldPapers::output_ = nullptr;

// The SVG group of a drawing's view by its title, up to the next view's.
std::string ViewGroup(const std::string& svg, const std::string& title) {
  const std::string start = "<g class=\"view\" id=\"view";
  for (size_t from = svg.find(start); from != std::string::npos; from = svg.find(start, from + 1)) {
    const size_t next = svg.find(start, from + 1);
    const std::string group = svg.substr(from, next == std::string::npos ? std::string::npos : next - from);
    if (group.compare(group.find('\n') + 1, title.size() + 15, "<title>" + title + "</title>") == 0) return group;
  }
  return "";
}

// The texts of the title block, cell after cell.
std::vector<std::string> TitleBlockTexts(const std::string& svg) {
  std::vector<std::string> texts;
  const size_t at = svg.find("<g class=\"title-block\">");
  if (at == std::string::npos) return texts;
  const std::string block = svg.substr(at, svg.find("</g>", at) - at);
  const std::regex text(">([^<>]*)</text>");
  for (std::sregex_iterator it(block.begin(), block.end(), text), end; it != end; ++it) texts.push_back((*it)[1]);
  return texts;
}

// The value the title block shows beside a label (the next text after it), or "".
std::string Cell(const std::vector<std::string>& texts, const std::string& label) {
  for (size_t i = 0; i + 1 < texts.size(); ++i)
    if (texts[i] == label) return texts[i + 1];
  return "";
}

// A balloon as the drawing's SVG gives it: its number, the number and the part its title
// names, its leader (from the balloon to the dot) when it has one, and the view it stands in.
struct Balloon {
  int number = 0, title_number = 0;
  std::string part;
  bool leader = false;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  size_t view = 0;
};
std::vector<Balloon> Balloons(const std::string& svg) {
  std::vector<Balloon> found;
  const std::regex balloon(
      "<g class=\"balloon\" id=\"item([0-9]+)\"><title>([0-9]+) ([A-Z0-9_]+)</title>\n"
      "(<path class=\"leader\" d=\"M([-0-9.]+) ([-0-9.]+) L([-0-9.]+) ([-0-9.]+)\")?");
  for (std::sregex_iterator it(svg.begin(), svg.end(), balloon), end; it != end; ++it) {
    Balloon b;
    b.number = std::stoi((*it)[1]);
    b.title_number = std::stoi((*it)[2]);
    b.part = (*it)[3];
    if ((*it)[4].matched) {
      b.leader = true;
      b.x1 = std::stod((*it)[5]), b.y1 = std::stod((*it)[6]), b.x2 = std::stod((*it)[7]), b.y2 = std::stod((*it)[8]);
    }
    const std::string start = "<g class=\"view\" id=\"view";
    const size_t view = svg.rfind(start, static_cast<size_t>(it->position()));
    b.view = view == std::string::npos ? 0 : std::stoul(svg.substr(view + start.size()));
    found.push_back(b);
  }
  return found;
}

// Whether two leaders lie on one line: nearly parallel, and one's end near the other.
bool OnOneLine(const Balloon& a, const Balloon& b) {
  const double ax = a.x2 - a.x1, ay = a.y2 - a.y1, bx = b.x2 - b.x1, by = b.y2 - b.y1;
  const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
  if (la < 1e-6 || lb < 1e-6 || std::fabs(ax * by - ay * bx) / (la * lb) > 0.035) return false;
  auto distance = [](double px, double py, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1, l2 = dx * dx + dy * dy;
    const double t = std::clamp(((px - x1) * dx + (py - y1) * dy) / l2, 0.0, 1.0);
    return std::hypot(px - x1 - t * dx, py - y1 - t * dy);
  };
  return distance(b.x1, b.y1, a.x1, a.y1, a.x2, a.y2) < 0.6 || distance(b.x2, b.y2, a.x1, a.y1, a.x2, a.y2) < 0.6 ||
         distance(a.x1, a.y1, b.x1, b.y1, b.x2, b.y2) < 0.6 || distance(a.x2, a.y2, b.x1, b.y1, b.x2, b.y2) < 0.6;
}

// Whether two leaders cross (each one's ends on either side of the other's line).
bool Cross(const Balloon& a, const Balloon& b) {
  auto side = [](double px, double py, double qx, double qy, double rx, double ry) {
    return (qx - px) * (ry - py) - (qy - py) * (rx - px);
  };
  const double d1 = side(b.x1, b.y1, b.x2, b.y2, a.x1, a.y1), d2 = side(b.x1, b.y1, b.x2, b.y2, a.x2, a.y2);
  const double d3 = side(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1), d4 = side(a.x1, a.y1, a.x2, a.y2, b.x2, b.y2);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Every row of the bill of materials has the size its family is ordered by, and a size a
// relation works out follows the rebuild that changes the part.
TEST_F(FirstMoldPapers, EveryBomRowHasItsSizeAndTheSizeFollowsARebuild) {
  const auto rows = testing_support::BomListRows(Built());
  ASSERT_GT(rows.size(), 40u) << Built();
  std::map<std::string, std::string> size;
  for (const auto& row : rows) {
    EXPECT_FALSE(row.size.empty()) << row.model << " has no size";
    size[row.model] = row.size;
  }
  // The families the shop orders by, as the templates' relations give them (the first mold has
  // no insulating plate: its plate list left "隔热板" off).
  for (const auto& [model, expected] : std::map<std::string, std::string>{
           {"FM_SLIDER_01", "80x100x40"}, {"FM_GUIDERAIL_R_01", "100x20x12"}, {"FM_DOWELPIN_GRR01", "6x20"},
           {"FM_AGP_PIN_01", "16x57"}, {"FM_LOCKBLOCK_01", "60x40x44"}, {"FM_AGP_HOLDER_01", "70x44x32"},
           {"FM_NIPPLE_Z81_9_G14", "G1/4"}, {"FM_SAFETY_STRAP", "100x80x10"}, {"FM_SCREW_LIMPIN", "M8x12"},
           {"FM_LIMITED_PIN", "16x20"}})
    EXPECT_EQ(size[model], expected) << model;
  EXPECT_EQ(size.count("FM_INSULATED_PLT"), 0u);

  // A shorter ejection stroke in the return springs' dialog, and the rebuild: the limit pin
  // stands longer in the same space, and its size says so.
  const std::string out = Session(
      "start\nopen fm.asm\nrun NewRTSpring\nset 2584 15\nclick 1\nregenerate\nrun BOMList\nlist 2623\nclick 1\n"
      "dimensions fm_limited_pin\n");
  const auto again = testing_support::BomListRows(out);
  std::string limit_pin;
  for (const auto& row : again)
    if (row.model == "FM_LIMITED_PIN") limit_pin = row.size;
  const std::smatch length = [&out] {
    std::smatch m;
    std::regex_search(out, m, std::regex("\n  d10 = ([0-9.]+)\n"));
    return m;
  }();
  ASSERT_FALSE(length.empty()) << out;
  EXPECT_EQ(limit_pin, "16x" + length[1].str()) << out;
  EXPECT_EQ(limit_pin, "16x25") << out;
}

// The drawings as a shop reads them: the assembly drawing's top view carries the cutting lines
// of both sections, its views and the BOM drawing's carry the item numbers of their tables, the
// title blocks are filled, and the BOM drawing ends with the weights.
TEST_F(FirstMoldPapers, TheDrawingsCarryCuttingLinesItemNumbersAndAFilledTitleBlock) {
  // (The project open, as a designer works: the mold's drawings number its parts alike.)
  const std::string out = Session(
      "start\nopen fm.asm\nopen fm_moldbase.drw\ndrawing fm_moldbase.drw mb.svg\nopen fm_bom1.drw\n"
      "drawing fm_bom1.drw bom.svg\n");
  const std::string mold = work_.ReadFile("mb.svg"), bom = work_.ReadFile("bom.svg");

  // Both cutting lines on the top view, each with its arrows and its letter at both ends.
  const std::string top = ViewGroup(mold, "TOP");
  for (const char* section : {"SECTION A-A", "SECTION B-B"}) {
    const size_t at = top.find(std::string("<g class=\"section-line\"><title>") + section + "</title>");
    ASSERT_NE(at, std::string::npos) << section << "\n" << out;
    const std::string line = top.substr(at, top.find("</g>", at) - at);
    EXPECT_NE(line.find("class=\"cutting-plane\""), std::string::npos);
    EXPECT_EQ(std::count(line.begin(), line.end(), 'Z'), 2) << "two arrow heads";
    const std::string letter = std::string(">") + section[8] + "</text>";
    size_t letters = 0;
    for (size_t k = line.find(letter); k != std::string::npos; k = line.find(letter, k + 1)) ++letters;
    EXPECT_EQ(letters, 2u) << line;
  }
  // The sections themselves, and the isometric view, carry no cutting line.
  for (const char* view : {"SECTION A-A", "SECTION B-B", "ISO"})
    EXPECT_EQ(ViewGroup(mold, view).find("section-line"), std::string::npos) << view;

  // Item numbers: a part's number is its row in the whole mold's bill of materials (the BOM
  // drawing's table) on both drawings, never two numbers for one part nor two parts for one
  // number; each drawing numbers the parts its views show.
  // Parts ordered alike (one size of screw of two models) share their row and its number.
  host::Model* bom_drawing = host::TheSession().FindModel("FM_BOM1", host::ModelType::Drawing);
  ASSERT_NE(bom_drawing, nullptr);
  std::vector<std::string> rows;  // each row's models
  for (const std::vector<std::string>& row : host::RenderDrawing(bom_drawing).table_rows) {
    EXPECT_EQ(row.front(), std::to_string(rows.size() + 1));
    rows.push_back(", " + row.back() + ", ");
  }
  for (const auto& [svg, name] : {std::pair<const std::string&, std::string>{mold, "FM_MOLDBASE.DRW"}, {bom, "FM_BOM1.DRW"}}) {
    std::set<int> numbers;
    for (const Balloon& b : Balloons(svg)) {
      EXPECT_EQ(b.number, b.title_number) << name;
      ASSERT_GE(b.number, 1) << name;
      ASSERT_LE(static_cast<size_t>(b.number), rows.size()) << name;
      EXPECT_NE(rows[static_cast<size_t>(b.number - 1)].find(", " + b.part + ", "), std::string::npos)
          << name << " item " << b.number;
      numbers.insert(b.number);
    }
    EXPECT_GE(numbers.size(), 8u) << name << "\n" << out;
  }
  EXPECT_NE(out.find("; cutting lines of SECTION B-B, SECTION A-A; item numbers"), std::string::npos) << out;

  // The title blocks: the project's name for the assembly, the part's size from its parts'
  // outline, the number, the scale, the designer of the project, the day and the sheet.
  const std::vector<std::string> title = TitleBlockTexts(mold);
  EXPECT_EQ(Cell(title, "零件名称"), "模架");
  EXPECT_EQ(Cell(title, "项目名称"), "我的第一副模具");
  EXPECT_TRUE(std::regex_match(Cell(title, "规格"), std::regex("300x300x[0-9]+"))) << Cell(title, "规格");
  EXPECT_EQ(Cell(title, "图号"), "FM_MOLDBASE");
  EXPECT_EQ(Cell(title, "模号"), "FM");
  EXPECT_EQ(Cell(title, "比例"), "1:2.5");
  EXPECT_EQ(Cell(title, "设计"), "李工");
  EXPECT_TRUE(std::regex_match(Cell(title, "日期"), std::regex("[0-9]{4}-[0-9]{2}-[0-9]{2}"))) << Cell(title, "日期");
  EXPECT_EQ(Cell(title, "张次"), "1/1");
  EXPECT_EQ(Cell(TitleBlockTexts(bom), "设计"), "李工");

  // The BOM drawing ends with the weight of what its rows hold, of the whole mold with the
  // parts bought with the base and of each half, which add up.
  const size_t last = out.rfind("表中零件总质量 (kg) ");
  double listed = 0, total = 0, cavity = 0, core = 0;
  ASSERT_EQ(std::sscanf(out.c_str() + last,
                        "表中零件总质量 (kg) %lf\n    模具总质量 (kg, 含随模架购入件) %lf\n"
                        "    定模质量 (kg, 含随模架购入件) %lf\n    动模质量 (kg, 含随模架购入件) %lf",
                        &listed, &total, &cavity, &core),
            4)
      << out;
  EXPECT_GT(cavity, 20);
  EXPECT_GT(core, 40);
  EXPECT_NEAR(cavity + core, total, 0.002);
  EXPECT_LE(listed, total + 0.002);
  EXPECT_NE(bom.find("<g class=\"weight\">"), std::string::npos);
}

// Each balloon's dot stands on what its view draws of its part (inside a cut face of it, or on
// one of its visible lines), so that a part hidden in a view has no balloon there; no two
// leaders of a view lie on one line or cross; and a part has one item number on every drawing of the
// mold (the mold base's, the whole mold's, the bill of materials').
TEST_F(FirstMoldPapers, BalloonsPointAtTheirPartsAndKeepTheirNumbers) {
  const std::string out = Session(
      "start\nopen fm.asm\nopen fm_moldbase.drw\ndrawing fm_moldbase.drw mb.svg\nopen fm_bom1.drw\n"
      "drawing fm_bom1.drw bom.svg\nopen fm.drw\ndrawing fm.drw mold.svg\n");
  std::map<int, std::string> part_of;
  std::map<std::string, int> number_of;
  for (const char* file : {"mb.svg", "bom.svg", "mold.svg"}) {
    const std::string svg = work_.ReadFile(file);
    const std::vector<Balloon> balloons = Balloons(svg);
    ASSERT_FALSE(balloons.empty()) << file << "\n" << out;
    std::map<size_t, std::map<std::string, host::DrawnPart>> drawn;
    for (const Balloon& b : balloons) {
      if (!drawn.count(b.view)) {
        const std::string start = "<g class=\"view\" id=\"view" + std::to_string(b.view) + "\">";
        const size_t from = svg.find(start);
        ASSERT_NE(from, std::string::npos);
        drawn[b.view] = host::DrawnParts(svg.substr(from, svg.find("<g class=\"view\"", from + 1) - from));
      }
      const auto part = drawn[b.view].find(b.part + ".PRT");
      ASSERT_NE(part, drawn[b.view].end()) << file << ": item " << b.number << " " << b.part << " is not drawn in view "
                                           << b.view;
      if (b.leader)
        EXPECT_TRUE(host::OnDrawnPart(part->second, b.x2, b.y2, 0.02))
            << file << ": the dot of item " << b.number << " (" << b.part << ") at " << b.x2 << " " << b.y2
            << " is off its part in view " << b.view;
      EXPECT_EQ(part_of.emplace(b.number, b.part).first->second, b.part) << file << ": item " << b.number;
      EXPECT_EQ(number_of.emplace(b.part, b.number).first->second, b.number) << file << ": " << b.part;
    }
    for (size_t i = 0; i < balloons.size(); ++i)
      for (size_t j = i + 1; j < balloons.size(); ++j)
        if (balloons[i].view == balloons[j].view && balloons[i].leader && balloons[j].leader) {
          EXPECT_FALSE(OnOneLine(balloons[i], balloons[j]))
              << file << ": the leaders of items " << balloons[i].number << " and " << balloons[j].number
              << " lie on one line";
          EXPECT_FALSE(Cross(balloons[i], balloons[j]))
              << file << ": the leaders of items " << balloons[i].number << " and " << balloons[j].number << " cross";
        }
  }
}

// Refusals that say what to do next.
TEST_F(FirstMoldPapers, RefusalsSayWhatToDo) {
  int status = 0;
  // A drawing without a sheet (one written by hand, of the whole mold) names those that have one.
  std::string out = Session("start\n");
  work_.WriteFile("bare.drw", "{\"format\": \"tarnis-model 1\", \"name\": \"bare\", \"type\": \"drawing\", "
                              "\"models\": [\"fm.asm\"]}\n");
  out = Session("start\nopen bare.drw\ndrawing bare.drw x.svg\n", &status);
  EXPECT_EQ(status, 1);
  EXPECT_NE(out.find("cannot render BARE.DRW: BARE.DRW has no sheet; these drawings have one: "), std::string::npos)
      << out;
  for (const char* drawing : {"FM.DRW", "FM_MOLDBASE.DRW", "FM_BOM1.DRW"})
    EXPECT_NE(out.find(drawing), std::string::npos) << drawing << "\n" << out;
  // A drawing of the folder not yet opened: open it first.
  out = Session("start\ndrawing fm_bom1.drw x.svg\n", &status);
  EXPECT_EQ(status, 1);
  EXPECT_NE(out.find("no model fm_bom1.drw in session: open it first (`open fm_bom1.drw`)"), std::string::npos) << out;
  // An OK the dialog refuses: the return springs compressed past their limit.
  out = Session("start\nopen fm.asm\nrun NewRTSpring\nset 2582 15\nclick 1\nmessages\n");
  EXPECT_NE(out.find("[note] OK was refused, the dialog is still open (the message said why)\n[dialog] closed 2223"),
            std::string::npos)
      << out;
  // The dialog's own values, which it accepts: OK closes it.
  out = Session("start\nopen fm.asm\nrun NewRTSpring\nclick 1\n");
  EXPECT_NE(out.find("[dialog] closed 2223 \"   复位弹簧参数\": IDOK"), std::string::npos) << out;
  EXPECT_EQ(out.find("OK was refused"), std::string::npos) << out;
}

// A cooling line and a component go with what depends on them, and the mold is whole after.
TEST_F(FirstMoldPapers, DeletingACoolingLineAndAComponentLeavesAWholeMold) {
  const std::string out = Session(
      "start\nopen fm.asm\ndelete fm_a_plate WL_THREAD_P\ndelete fm_core.asm #111\ncheck-mold\nexpect consistent\n"
      "clashes\nexpect no clashes\nsave\ntree fm_a_plate\n");
  for (const char* line :
       {"deleted WL_THREAD_P of FM_A_PLATE.PRT, with what depends on it:\n"
        "  FM_A_PLATE.PRT: 9969 (WL_AXIS), 9971 (WATERLINE), 9976 (WL_SEAT), 9984 (WL_FITTING_PNT)\n"
        "  FM_MOLD_COMP.ASM: 27 (FM_NIPPLE_Z81_9_G14.PRT)\n",
        "  the bill of materials of FM.ASM no longer lists FM_NIPPLE_Z81_9_G14.PRT\n",
        "deleted #111 of FM_CORE.ASM, with what depends on it:\n"
        "  FM_CORE.ASM: 111 (FM_EJP4_1.PRT), 113 (CUT_QUILT_COPY), 115 (ASM_QUILT_CUT)\n"
        "  FM_B_PLATE.PRT: 9962 (ASM_QUILT_CUT)\n  FM_ERP.PRT: 9904 (ASM_QUILT_CUT)\n"})
    EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
  const std::string plate = out.substr(out.find("model tree of FM_A_PLATE.PRT"));
  for (const char* feature : {" WATERLINE\n", " WL_SEAT\n", " WL_FITTING_PNT\n"})
    EXPECT_EQ(plate.find(feature), std::string::npos) << feature << plate;
  // The other ejector pin stands, and the saved project opens as it was left.
  const std::string again = Session("start\nopen fm.asm\nrun BOMList\nlist 2623\nclick 1\ncheck-mold\nexpect consistent\n");
  std::set<std::string> listed;
  for (const auto& row : testing_support::BomListRows(again)) listed.insert(row.model);
  EXPECT_TRUE(listed.count("FM_EJP4_1")) << again;
  EXPECT_FALSE(listed.count("FM_NIPPLE_Z81_9_G14")) << again;
}

// Suppressed, a cooling line leaves the mold and its bill of materials; resumed, it is back as
// it was; its datum point moved to the other side of the slider's seat, the line and its
// fitting follow it.
TEST_F(FirstMoldPapers, SuppressResumeAndMoveOfAPlacedGroup) {
  const std::string out = Session(
      "start\nopen fm.asm\nsuppress fm_a_plate WL_THREAD_P\ncheck-mold\nexpect consistent\nclashes\n"
      "expect no clashes\nsuppress fm_a_plate WL_THREAD_P\nresume fm_a_plate WL_THREAD_P\n"
      "move fm_a_plate WA1 0 -60 39.5 on SIDE_FACE_R\npoints fm_a_plate point\ncomponents fm_mold_comp.asm\n"
      "check-mold\nexpect consistent\nclashes\nexpect no clashes\n");
  for (const char* line : {"  the bill of materials of FM.ASM no longer lists FM_NIPPLE_Z81_9_G14.PRT\n",
                           "nothing suppressed: WL_THREAD_P of FM_A_PLATE.PRT is suppressed already\n",
                           "  the bill of materials of FM.ASM lists again FM_NIPPLE_Z81_9_G14.PRT\n",
                           "moved the datum point WA1 of FM_A_PLATE.PRT\n", "    point WL_FITTING_PNT at (125 -60 39.5)\n",
                           "  27 FM_NIPPLE_Z81_9_G14.PRT  placed  at (125 -60 39.5)"})
    EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
  // A point a group made is not the designer's to move.
  int status = 0;
  const std::string refused = Session("start\nopen fm.asm\nmove fm_a_plate WL_FITTING_PNT 0 0 0\n", &status);
  EXPECT_EQ(status, 1);
  EXPECT_NE(refused.find("the host did not move the datum point WL_FITTING_PNT"), std::string::npos) << refused;
}

// The saved project regenerated unchanged names no model as changed at the session's end.
TEST_F(FirstMoldPapers, ARegenerationOfTheSavedProjectChangesNothing) {
  const std::string out = Session("start\nopen fm.asm\nregenerate\nopen fm_moldbase.asm\nregenerate\n");
  EXPECT_NE(out.find("regenerated FM.ASM\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("not saved"), std::string::npos) << out;
}

}  // namespace first_mold_papers_session_test
