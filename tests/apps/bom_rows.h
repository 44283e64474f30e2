// What a session test checks of a project's bill of materials once the session has run: the
// rows of the BOM list (as the `list 2623` step printed them) and of a BOM drawing's table
// (rendered from the models in session), each row weighed against its part's solid.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "host/clashes.h"
#include "host/session.h"
#include "host/solids.h"
#include "host/views.h"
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

// The table of the BOM drawing `drawing` (in session) as it renders now, checked row by row:
// each part has a solid and is no reference body, and its weight is its solid's volume at
// its density in kilograms (a density of 1.0 weighed as steel, 7.85e-6 kg/mm3). The mass
// column is `mass_column`, the model's name the last one. Returns the rows' model names.
inline std::vector<std::string> WeighedBomTable(const std::string& drawing, size_t mass_column) {
  std::vector<std::string> names;
  host::Model* d = host::TheSession().FindModel(drawing, host::ModelType::Drawing);
  EXPECT_NE(d, nullptr) << drawing;
  if (!d) return names;
  const host::RenderedDrawing rendered = host::RenderDrawing(d);
  EXPECT_EQ(rendered.failure, "");
  for (const std::vector<std::string>& row : rendered.table_rows) {
    const std::string& name = row.back();
    names.push_back(name);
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
  }
  return names;
}

}  // namespace testing_support
