// Cases of the template symbol check (template_symbols_test.py --fixture): each line the check
// must find is marked so, and no other line names a symbol outside a table. Never compiled.

#include "moldbase/builder/plate_rows_builder.h"

namespace fixture {

void Rows(Rows& t, const Record& r, bool centred, int n) {
  namespace a = plate_templates::a_plate;
  t.Set(a::kThickness, N(r.THICKNESS_A));  // a named row
  t.Set(13, N(r.THICKNESS_A));  // expect named: a bare plate symbol number
  t.SetIf(centred, 199, N(r.THICKNESS_A) * 0.5);  // expect named
  t.SetIf(Yes(r.POCKETA), a::kPocketDepth, 1);  // named, its condition a call
  t.Run(25, Positions(r, "GPX", "GPY"));  // expect named
  t.Run(a::kGuidePinXY, Positions(r, "GPX", "GPY"));
  t.Set("d012", 0.1);  // expect named: "d012" and "d12" are two symbols, both named in the table
  const std::string made = "d" + std::to_string(n);  // expect named: a symbol made from a number
  t.Set(made.c_str(), 0);
  // "d13" in a comment names nothing.
  /* nor "d14" in a block comment, t.Set(14, 0); */
}

}  // namespace fixture
