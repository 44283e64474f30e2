// A template model's dimensions named once: the symbol the template numbers a dimension by
// ("d4"), what the dimension is, and where the value a command writes into it comes from.
//
// The commands write a template's dimensions by symbol, and the symbols mean something only
// in the template. Each subsystem keeps the symbols of its templates in one header of such
// constants, grouped per template (ejection/ejector_symbols.h ...), and its code writes and
// reads through them; the mold check reads the same names. The meaning is the name the
// template generator (tools/) gives the dimension in install/template_symbols.json, which
// the tests compare with each table.
#pragma once

#include <array>
#include <cstddef>

struct TemplateSymbol {
  const char* symbol;   // the dimension's symbol in the template
  const char* meaning;  // what it is, as the template generator names it
  const char* source;   // where the value a command writes comes from
  // A symbol stands wherever the toolkit's calls take one.
  constexpr operator const char*() const { return symbol; }
};

// One template's table: its file below the installation folder, as the add-in writes the
// path, and its named dimensions.
struct TemplateSymbols {
  const char* file;
  const TemplateSymbol* first;
  size_t count;
  const TemplateSymbol* begin() const { return first; }
  const TemplateSymbol* end() const { return first + count; }
};

template <size_t N>
constexpr TemplateSymbols TemplateTable(const char* file, const TemplateSymbol (&symbols)[N]) {
  return {file, symbols, N};
}
template <size_t N>
constexpr TemplateSymbols TemplateTable(const char* file, const std::array<TemplateSymbol, N>& symbols) {
  return {file, symbols.data(), N};
}

// A run of symbols that one loop writes (the twenty cavity screws' X ...) is named as one
// array, each element a symbol as the template names it; AllSymbols lists a template's single
// symbols and runs as one table.
namespace template_symbol_parts {
template <class T>
struct Count;
template <>
struct Count<TemplateSymbol> {
  static constexpr size_t value = 1;
};
template <size_t N>
struct Count<TemplateSymbol[N]> {
  static constexpr size_t value = N;
};
constexpr void Put(TemplateSymbol* out, size_t& at, const TemplateSymbol& symbol) { out[at++] = symbol; }
template <size_t N>
constexpr void Put(TemplateSymbol* out, size_t& at, const TemplateSymbol (&run)[N]) {
  for (const TemplateSymbol& symbol : run) out[at++] = symbol;
}
}  // namespace template_symbol_parts

template <class... Parts>
constexpr auto AllSymbols(const Parts&... parts) {
  std::array<TemplateSymbol, (template_symbol_parts::Count<Parts>::value + ...)> all{};
  size_t at = 0;
  (template_symbol_parts::Put(all.data(), at, parts), ...);
  return all;
}
