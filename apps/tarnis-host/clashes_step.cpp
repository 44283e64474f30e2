#include "clashes_step.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "host/clashes.h"
#include "host/session.h"
#include "solid/shape.h"

namespace tarnis_host {
namespace {

std::string Fixed(double v, const char* format = "%.3f") {
  if (std::fabs(v) < 5e-4) v = 0;  // no "-0.000"
  char text[64];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

std::string Where(const host::Box& box) {
  if (!box.valid) return "";
  return " at (" + Fixed(box.min[0], "%.1f") + " " + Fixed(box.min[1], "%.1f") + " " + Fixed(box.min[2], "%.1f") +
         ") .. (" + Fixed(box.max[0], "%.1f") + " " + Fixed(box.max[1], "%.1f") + " " + Fixed(box.max[2], "%.1f") + ")";
}

}  // namespace

bool PrintClashes(const std::vector<std::string>& args, std::ostream& out, std::string* error,
                  std::vector<std::string>* findings) {
  const std::string name = args.empty() ? std::string() : args[0];
  host::Session& session = host::TheSession();
  host::ModelType type = host::ModelType::Assembly;
  const auto dot = name.rfind('.');
  const bool typed = dot != std::string::npos && host::ModelTypeFromExtension(name.substr(dot), &type);
  host::Model* top = session.FindModel(typed ? name.substr(0, dot) : name, type);
  if (!top || top->type() != host::ModelType::Assembly) {
    *error = "there is no assembly " + name + " in session";
    return false;
  }
  double tolerance = solid::kClashVolume;
  // The last word "references" takes the reference bodies in.
  const bool references = args.size() > 1 && args.back() == "references";
  const size_t given = args.size() - (references ? 1 : 0);
  if (given > 1) {
    char* end = nullptr;
    tolerance = std::strtod(args[1].c_str(), &end);
    if (end == args[1].c_str() || *end != '\0' || !(tolerance > 0) || !std::isfinite(tolerance)) {
      *error = "clashes takes a tolerance in cubic millimetres above 0, not " + args[1];
      return false;
    }
  }
  const host::ClashReport report = host::FindClashes(top, tolerance, references);
  out << "clashes of " << top->DisplayName() << " (" << report.parts << " parts, " << report.pairs_measured
      << " pairs whose boxes meet):\n";
  size_t clashes = 0;
  for (const host::Clash& c : report.clashes) {
    if (c.fit) continue;
    ++clashes;
    const std::string line = c.first.name + " and " + c.second.name + ": " + Fixed(c.volume) + " mm3" + Where(c.where);
    out << "  " << line << "\n";
    if (findings) findings->push_back(line);
  }
  if (clashes == 0) out << "  no clashes\n";
  for (const host::Clash& c : report.clashes)
    if (c.fit)
      out << "  fit " << c.first.name << " and " << c.second.name << ": " << Fixed(c.volume) << " mm3" << Where(c.where)
          << "\n";
  for (const std::string& line : report.unmeasured) {
    out << "  not measured: " << line << "\n";
    if (findings) findings->push_back("not measured: " + line);
  }
  for (const std::string& part : report.references) out << "  reference body, left out: " << part << "\n";
  return true;
}

}  // namespace tarnis_host
