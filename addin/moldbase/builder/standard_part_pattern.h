// The standard part pattern of the mold-base build: each family of standard parts (guide
// bushes, screws, support pins ...) is one model, sized from its dimension table, named by
// the part prefix and assembled as often as the mold base needs into a component assembly
// (cavity_comp or core_comp), each copy on a numbered datum axis and a datum plane of that
// assembly. The assembly's own dimensions move those datums to the record's positions, so a
// copy follows its position when the assembly regenerates.
//
// The feature id of every copy is stored on the carrier of the assembly, feature 7, as the
// kind code, the copy number and "_ID" ("GBUSH4_ID"); a family whose number of copies
// follows a quantity of the record also stores its count ("SCREW_COUNT"). A later build keeps
// the copies still wanted, adds the missing ones and deletes the others by their stored ids.
//
// One routine runs every family, driven by the family's row of its assembly's table (the
// tables are pure functions of the record: standard_part_tables.h). What it adds to the
// stored-id scheme of the plates (plate_pattern.h):
//   - a quantity is a loop bound over a fixed table (the 20 cavity screws ...): it is held
//     within the table, and one out of range is a line of the summary; the copies stored
//     above the quantity are deleted up to the table's end, whatever count was stored;
//   - a copy is deleted only when its stored id names a component of the family's model
//     (its base name, or the base name after PARTPREFIX or the new prefix and "_"; or the
//     model an earlier build placed for the family, whose copy is replaced); an id
//     that names anything else, or nothing, is reset to "0" and named in the summary, and
//     "0" is written only when the copy is gone;
//   - nothing is assembled into an assembly whose carrier cannot be made (each build would
//     add a further set of copies), and that is said once in the summary;
//   - a copy whose stored id names no component any more (deleted by hand) is not made
//     again while the id is stored: the summary names it;
//   - a copy whose datums are missing is not recorded, named in the summary, and the other
//     copies are still placed.
#pragma once

#include <vector>

#include "moldbase/builder/build_context.h"

// The copies of one kind code that a family places. Copy n stands on the assembly's axis
// axisPrefix + n.
struct StandardCopies {
  const char* kind = "";        // "GBUSH": the stored ids "GBUSH1_ID" ...
  const char* axisPrefix = "";  // "GP_"
  int first = 1;                // fixed copies: first to last
  int last = 0;                 // a quantity-driven range: 1 to the quantity, held within the table
  // A quantity-driven range: the count it reads (and writes, unless another range of the
  // same count writes it), the size of its table, the quantity's record field and text.
  const char* countName = nullptr;
  bool writesCount = false;
  int tableSize = 0;
  const char* quantityField = nullptr;  // "QTY_CVSCREW"
  CString recordText;                   // the quantity as the record holds it
  CString countText;                    // the count written: the record's text, or the held
                                        // number when the text lay outside the table
  bool quantityOutOfRange = false;      // the record's quantity lay outside 0 to the table's size
  // When the family is not wanted: a quantity-driven range removes every copy of its table;
  // this keeps its count as it was (the ejector guide pins) instead of writing "0".
  bool keepCountWhenRemoved = false;

  bool QuantityDriven() const { return countName != nullptr; }
  // The copy numbers the stored ids cover.
  int LastStored() const { return QuantityDriven() ? tableSize : last; }
};

// Where a family's model comes from: moldbase\spare_model\ (the project's model first,
// outside a new project), or only the customer's folder in a new project and the project's
// model otherwise (the core screws: no spare template, never removed).
enum class StandardPartSource { Spare, CustomerOnly };

// One family: one row of its component assembly's table.
struct StandardPartFamily {
  const char* base = "";  // "guide_bush01": the template, and the models' names
  StandardPartSource source = StandardPartSource::Spare;
  bool wanted = false;
  std::vector<StandardCopies> copies;
  const char* partAxis = "";   // "A_2"
  const char* asmPlane = "";   // "ADTM5"
  const char* partPlane = "";  // "TOP"
  double offset = 0;           // of the plane pair (AssembleByAxisAndPlane's band)
  int align = 0;               // 0 mate, 1 align
  // Before placing, delete the stored copies: their axis changed with the gate type.
  bool clearStoredFirst = false;
  // The model an earlier build placed these copies of ("gp_str_bushing" for the stripper
  // plate's fourth bushing, which has a model of its own since): such a stored copy is the
  // family's own to delete, and a wanted one is replaced by a copy of this model.
  const char* formerBase = nullptr;
  DimensionTable rows;         // the model's dimensions, in order
};

// A quantity text held within a table of `size` positions: its whole number (as atoi), 0
// to size; *outOfRange tells whether it had to be held.
int HeldQuantity(const CString& text, int size, bool* outOfRange);

// The copies of a quantity-driven range: 1 to the record's quantity held within the table,
// the count it reads and whether it writes it.
StandardCopies QuantityCopies(const char* kind, const char* axisPrefix, const char* quantityField,
                              const CString& quantityText, int tableSize, const char* countName, bool writesCount);
// Fixed copies first to last.
StandardCopies FixedCopies(const char* kind, const char* axisPrefix, int first, int last);

// The names of every stored id and count of the families, in their order, each once.
std::vector<CString> StoredIdNamesOf(const std::vector<StandardPartFamily>& families);

// The component assembly's step before its families: the assembly (the template of the
// customer's folder in a new project, else the project's model), its datum dimensions, its
// carrier and stored ids (a stored count out of its table's range is a line of the summary),
// and its name. `suffix` is "cavity_comp" or "core_comp".
void PrepareComponentAssembly(MoldBaseBuild& b, StoredIdAssembly* holder, const char* suffix,
                              const DimensionTable& rows, const std::vector<StandardPartFamily>& families);

// One family's section: removed when not wanted; otherwise its model retrieved, sized and
// named, and its copies placed, counted and the surplus deleted.
void RunStandardPartFamily(MoldBaseBuild& b, StoredIdAssembly* holder, const StandardPartFamily& family);
