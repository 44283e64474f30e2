// The names the mold-base build gives the project's models. Every model it builds or renames
// is named by the part prefix, "_" and a suffix of its kind (the top assembly and its
// drawing by the prefix alone): the suffixes below, and the configured plate names of the
// model-name file. The lists are the build's own; the project dialog limits the part
// prefix so that the longest of them still makes a model name the host takes.
#pragma once

#include <cstddef>

// (Constants of namespace scope, not inline variables: an inline variable would be a unique
// symbol of the module, and a module with one cannot be unloaded.)
namespace moldbase_names {

// Sub-assemblies and parts of the project template that take the prefix, in the order the
// build renames them (a new project, or after a prefix change).
constexpr const char* kPrefixedAssemblies[] = {
    "slider", "sprue_sys", "cav_screw", "core_screw", "lifter", "cavity_insert", "core_insert", "lifter_insert",
    "slider_insert"};
constexpr const char* kReferencePartAssembly = "reference_part";  // with the parting template only
constexpr const char* kPrefixedParts[] = {
    "locating_ring", "screw_loc",  "sprue_bush",      "screw_sprue",       "cav_cool_curve", "insulated_plt",
    "limited_pin",   "screw_limpin", "spring_rt1",    "spring_rt2",        "spring_gp",      "core_cool_curve",
    "slider_cool_curve", "safety_strap", "screw_smp", "slider_quilt",      "lifter_quilt"};
// The parting set of the parting template.
constexpr const char* kPartingAssembly = "parting_surface";
constexpr const char* kPartingParts[] = {"parting_line",  "pl_cav_insert", "pl_core_insert", "pl_slider",
                                                "pl_lifter",     "0_mold_ref",    "0_mold_ref_1"};

// The models the build names itself (and their drawings).
constexpr const char* kOwnSuffixes[] = {
    "moldbase", "drw",       "bom1",       "bom2",         "mold_comp",  "safety_strap",     "eyeblot_cv",
    "eyeblot_cr", "workpiece", "cavity",   "core",         "core_else",  "cavity_plate",     "core_plate",
    "injector_machine", "0_mold"};

constexpr std::size_t Length(const char* text) {
  std::size_t n = 0;
  while (text[n]) ++n;
  return n;
}

template <std::size_t N>
constexpr std::size_t Longest(const char* const (&names)[N], std::size_t longest = 0) {
  for (const char* name : names)
    if (Length(name) > longest) longest = Length(name);
  return longest;
}

// The longest suffix of the lists above ("slider_cool_curve").
constexpr std::size_t kLongestSuffix = Longest(
    kOwnSuffixes,
    Longest(kPartingParts,
            Longest(kPrefixedParts, Longest(kPrefixedAssemblies, Length(kReferencePartAssembly) > Length(kPartingAssembly)
                                                                     ? Length(kReferencePartAssembly)
                                                                     : Length(kPartingAssembly)))));

}  // namespace moldbase_names

// The host's longest model name.
constexpr int kMaxModelNameLength = 31;
// The longest part prefix: prefix, "_" and the longest suffix the build forms fit a model
// name. A configured plate name longer than that suffix makes the build refuse the prefix.
constexpr int kMaxPartPrefixLength = kMaxModelNameLength - 1 - static_cast<int>(moldbase_names::kLongestSuffix);
