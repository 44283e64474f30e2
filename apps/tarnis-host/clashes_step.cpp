/*
 * Finds an assembly in session, has its parts measured against each other and prints the outcome
 * as a report. Arguments are read first: a wrong name or tolerance fills the error text and ends
 * the step before anything is printed. Clashes and unmeasured pairs also go to the caller's
 * findings, while designed fits and left-out reference bodies are just printed.
 */
#include "clashes_step.h"

#include <cmath>
#include <cstdlib>

#include "host/solids/clashes.h"
#include "host/session/session.h"
#include "solid/shape.h"

namespace tarnis_host {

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
  // Words left once the flag is taken off. "TOP.asm 0.5 references" leaves 2, so the second is the
  // tolerance; "TOP.asm references" leaves 1 and the default stands.
  const size_t given = args.size() - (references ? 1 : 0);
  if (given > 1) {
    char* end = nullptr;
    tolerance = std::strtod(args[1].c_str(), &end);
    // "5mm" stops at "m" and an empty word converts nothing, so both are refused. Writing the test
    // as !(tolerance > 0) refuses NaN too.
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
    const std::string line = host::DescribeClash(c);
    out << "  " << line << "\n";
    if (findings) findings->push_back(line);
  }
  if (clashes == 0) out << "  no clashes\n";
  for (const host::Clash& c : report.clashes)
    if (c.fit)
      out << "  fit " << host::DescribeClash(c) << "\n";
  for (const std::string& line : report.unmeasured) {
    out << "  not measured: " << line << "\n";
    if (findings) findings->push_back("not measured: " + line);
  }
  for (const std::string& part : report.references) out << "  reference body, left out: " << part << "\n";
  return true;
}

}  // namespace tarnis_host
