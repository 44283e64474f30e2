// What a session test checks of a project's bill of materials once the session has run: the
// rows of the BOM list (as the `list 2623` step printed them) and of a BOM drawing's table
// (rendered from the models in session), each row weighed against its part's solid.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/solids/clashes.h"
#include "host/session/session.h"
#include "host/solids/solids.h"
#include "host/drawings/views.h"
#include "solid/shape.h"

namespace testing_support {

// The model names of the last BOM list the session printed (`list 2623`), in its order.
inline std::vector<std::string> LastBomList(const std::string& output) {
  std::vector<std::string> names;
  const size_t at = output.rfind("list view 2623 of dialog 2230");
  EXPECT_NE(at, std::string::npos) << "no BOM list printed";
  if (at == std::string::npos) return names;
  std::istringstream lines(output.substr(output.find('\n', at) + 1));
  for (std::string line; std::getline(lines, line) && line.rfind("  ", 0) == 0;) {
    if (line.rfind("  #", 0) != 0) continue;  // the columns' line
    const size_t name = line.find(' ', 3) + 1;
    names.push_back(line.substr(name, line.find(" |", name) - name));
  }
  return names;
}

// The rows of the last BOM list the session printed (`list 2623`): each part's model name and
// size (the column 规格大小).
struct BomListRow {
  std::string model, size;
};
inline std::vector<BomListRow> BomListRows(const std::string& output) {
  std::vector<BomListRow> rows;
  const size_t at = output.rfind("list view 2623 of dialog 2230");
  EXPECT_NE(at, std::string::npos) << "no BOM list printed";
  if (at == std::string::npos) return rows;
  std::istringstream lines(output.substr(output.find('\n', at) + 1));
  auto trimmed = [](std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    while (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
  };
  for (std::string line; std::getline(lines, line) && line.rfind("  ", 0) == 0;) {
    if (line.rfind("  #", 0) != 0) continue;  // the columns' line
    std::vector<std::string> cells;
    std::istringstream split(line.substr(line.find(' ', 3) + 1));
    for (std::string cell; std::getline(split, cell, '|');) cells.push_back(trimmed(cell));
    if (cells.size() >= 3) rows.push_back({cells[0], cells[2]});
  }
  return rows;
}

// The stocked lengths of cap screws of the diameter, as the installation's screw catalogue lists
// them ("# 12\r\n# 16\r\n..."), "" for a diameter it does not list.
inline std::string StockedScrewLengths(int diameter) {
  std::ifstream in(std::string(TARNIS_INSTALL_DIR) + "/component_info/screw/" + std::to_string(diameter) +
                   "ScrewLSeries.txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The table of the BOM drawing `drawing` (in session) as it renders now, checked row by row:
// each part has a solid and is no reference body, and its weight is its solid's volume at
// its density in kilograms (a density of 1.0 weighed as steel, 7.85e-6 kg/mm3), and a cap screw
// is of a stocked size; the weights under it add up. The mass column is `mass_column`, the
// quantity the one before it, the models' names the last one. Returns the rows' model names.
inline std::vector<std::string> WeighedBomTable(const std::string& drawing, size_t mass_column) {
  std::vector<std::string> names;
  host::Model* d = host::TheSession().FindModel(drawing, host::ModelType::Drawing);
  EXPECT_NE(d, nullptr) << drawing;
  if (!d) return names;
  const host::RenderedDrawing rendered = host::RenderDrawing(d);
  EXPECT_EQ(rendered.failure, "");
  for (const std::vector<std::string>& row : rendered.table_rows) {
    // The models of a row (parts ordered alike share one, ", " between their names): the first
    // weighed, each named.
    const std::string models = row.back();
    for (size_t from = 0; from <= models.size();) {
      const size_t comma = std::min(models.find(", ", from), models.size());
      names.push_back(models.substr(from, comma - from));
      from = comma + 2;
    }
    const std::string name = models.substr(0, models.find(", "));
    host::Model* part = host::TheSession().FindModel(name, host::ModelType::Part);
    EXPECT_NE(part, nullptr) << name;
    if (!part) continue;
    EXPECT_FALSE(host::IsReferenceBody(*part)) << name;
    const solid::Shape& shape = host::SolidOfPart(part).shape;
    EXPECT_FALSE(shape.IsNull()) << name << " has no solid";
    const double density = part->mass().density == 1.0 ? 7.85e-06 : part->mass().density;
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.3f", solid::Volume(shape) * density);
    EXPECT_EQ(row.at(mass_column), expected) << name;
    // A cap screw is one the screw catalogue stocks: its diameter listed, its length in that
    // diameter's series.
    const host::Parameter* part_name = part->FindParameter("PART_NAME");
    const host::Parameter* size = part->FindParameter("ORD_NUMBER");
    int diameter = 0, length = 0;
    char rest = 0;
    if (part_name && part_name->value.text == "螺丝" && size &&
        std::sscanf(size->value.text.c_str(), "M%dx%d%c", &diameter, &length, &rest) == 2) {
      const std::string series = StockedScrewLengths(diameter);
      EXPECT_NE(series, "") << name << ": M" << diameter << " is no diameter the screw catalogue lists";
      EXPECT_NE(series.find("# " + std::to_string(length) + "\r\n"), std::string::npos)
          << name << ": " << size->value.text << " is no length the screw catalogue stocks:\n" << series;
    }
  }
  // The weights under the table add up with what they say they hold: what the rows hold (each
  // row's weight as many times as its quantity, the column before the mass), the whole mold
  // with the parts bought with the mold base (BUY "mb", weighed here from their solids), its
  // halves together the whole.
  EXPECT_EQ(rendered.totals.size(), 4u);
  if (rendered.totals.size() == 4 && mass_column > 0) {
    double rows = 0, with_base = 0;
    for (const std::vector<std::string>& row : rendered.table_rows)
      rows += std::stod(row.at(mass_column - 1)) * std::stod(row.at(mass_column));
    for (const host::PartOccurrence& o : host::PartsBelow(d->drawing_models().front().model)) {
      const host::Parameter* buy = o.part->FindParameter("BUY");
      if (!buy || buy->value.text != "mb") continue;
      const double density = o.part->mass().density == 1.0 ? 7.85e-06 : o.part->mass().density;
      with_base += solid::Volume(host::SolidOfPart(o.part).shape) * density;
    }
    const double listed = std::stod(rendered.totals[0].second), whole = std::stod(rendered.totals[1].second);
    const double cavity = std::stod(rendered.totals[2].second), core = std::stod(rendered.totals[3].second);
    EXPECT_NEAR(listed, rows, 0.0005 * static_cast<double>(rendered.table_rows.size()) + 0.001) << drawing;
    EXPECT_NEAR(whole, listed + with_base, 0.002) << drawing;
    EXPECT_NEAR(cavity + core, whole, 0.002) << drawing;
  }
  return names;
}

}  // namespace testing_support
