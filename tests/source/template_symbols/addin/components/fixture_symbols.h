// Cases of the template symbol check: a table names symbols as the templates do, and is not
// read. Never compiled.
#pragma once

namespace fixture_templates {
inline constexpr TemplateSymbol kLength{"d4", "length", "L"};
inline constexpr TemplateSymbol kSwitch{"d012", "switch", "0.1"};
}  // namespace fixture_templates
