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
