// The check that a subsystem's table of a template's dimension symbols (TemplateSymbols,
// common/template_symbol.h) and the template generator agree: every symbol the table names is
// a dimension of the shipped template (of a UDF template, one of its variable dimensions), the
// generator gives it the table's meaning (install/template_symbols.json), the table names each
// symbol once, and it names every symbol the generator names for the template. Header only: each subsystem's symbol test
// includes it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "common/template_symbol.h"
#include "host/model/model.h"
#include "host/files/model_file.h"
#include "support/session_fixture.h"

namespace template_symbols_check {

// The generator's meanings of the templates' symbols, by the template's path ("/" between
// folders) below the installation folder.
inline const nlohmann::json& Meanings() {
  static const nlohmann::json meanings = [] {
    std::ifstream in(testing_support::InstallDir() + "/template_symbols.json");
    return nlohmann::json::parse(in, nullptr, false);
  }();
  return meanings;
}

inline std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// `file`, when given, is another template the table names (a plate of another customer's
// folder), as the add-in writes the path.
inline void ExpectGeneratorAgrees(const TemplateSymbols& table, const char* file = nullptr) {
  std::string wanted = file ? file : table.file;
  std::replace(wanted.begin(), wanted.end(), '\\', '/');
  SCOPED_TRACE(wanted);
  const nlohmann::json& all = Meanings();
  ASSERT_TRUE(all.is_object() && all.contains("templates")) << "install/template_symbols.json does not read";
  // The add-in's paths find their files without regard to letter case.
  std::string path;
  for (const auto& [key, value] : all["templates"].items())
    if (Lower(key) == Lower(wanted)) path = key;
  ASSERT_FALSE(path.empty()) << "the generator names no symbols of the template";
  const nlohmann::json& named = all["templates"][path];
  std::set<std::string> dimensions, listed;
  const std::string installed = testing_support::InstallDir() + "/" + path;
  if (Lower(path).size() > 4 && Lower(path).compare(path.size() - 4, 4, ".udf") == 0) {
    // A UDF template: its variable dimensions.
    std::ifstream in(installed);
    const nlohmann::json udf = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(udf.is_object() && udf.contains("dimensions")) << path << " does not read";
    for (const nlohmann::json& d : udf["dimensions"]) dimensions.insert(d.value("symbol", std::string()));
  } else {
    std::unique_ptr<host::Model> model;
    std::string error;
    ASSERT_TRUE(host::LoadModelFile(installed, &model, &error)) << error;
    for (const host::Dimension& d : model->dimensions()) dimensions.insert(d.symbol);
  }
  for (const TemplateSymbol& s : table) {
    EXPECT_TRUE(listed.insert(s.symbol).second) << s.symbol << " is named twice";
    EXPECT_TRUE(dimensions.count(s.symbol)) << s.symbol << " (" << s.meaning << ") is no dimension of the template";
    EXPECT_EQ(named.value(s.symbol, std::string("<not named by the generator>")), s.meaning) << s.symbol;
  }
  for (const auto& [symbol, meaning] : named.items())
    EXPECT_TRUE(listed.count(symbol)) << symbol << " (" << meaning.get<std::string>() << ") is not in the table";
}

// A table of a customer folder's template ("mold_model\common\...") names that template in every
// customer folder: it is held to each of them, but for the files `own` names, which have tables
// of their own.
inline void ExpectEveryCustomerAgrees(const TemplateSymbols& table, const std::vector<const char*>& own = {}) {
  ExpectGeneratorAgrees(table);
  const std::string common = "mold_model\\common\\";
  const std::string file = table.file;
  if (file.rfind(common, 0) != 0) return;
  for (const char* customer : {"QMV", "export"}) {
    const std::string other = "mold_model\\" + std::string(customer) + "\\" + file.substr(common.size());
    if (std::none_of(own.begin(), own.end(), [&](const char* f) { return other == f; }))
      ExpectGeneratorAgrees(table, other.c_str());
  }
}

}  // namespace template_symbols_check
