// The cooling catalogue of the installation folder ("component_info\Cooling\") and the
// fitting library ("component_model\Cooling_comp\"), as the waterline dialog reads them:
//
//   Cooling_supplier.txt                                   the suppliers, a series file
//   <kind>\<supplier>\<standard>\[<diameter>\]<spec>.txt   a fitting's specification: 8
//                                                          lines, field 1 of each read
//   WaterLine\<diameter>.txt                               the blind hole diameters (names only)
//
// The kind folders are "Nipple", "Plug" (no diameter level) and "O_Ring". Catalogue paths are
// built from the names on disk (the trees keep them beside what they show); the fitting
// library is addressed by the texts the trees show ("G1.4" for the folder "G1_4").
#pragma once

#include <initializer_list>

#include "mfc/mfc.h"

extern const char* const kCoolingSupplierFile;  // "component_info\Cooling\Cooling_supplier.txt"
extern const char* const kWaterLineFolder;      // "component_info\Cooling\WaterLine"

// The kinds of the waterline dialog, in the order of its kind buttons.
enum class CoolingKind { Nipple = 0, Plug = 1, ORing = 2, BlindHole = 3 };

// The catalogue folder of a kind's supplier (root + "component_info\Cooling\" + kind folder +
// "\" + supplier), followed by the given names on disk; "" when the kind folder is empty or
// the supplier or a name is not one path component (a typed "..\x" reads nothing).
CString CoolingCatalogueFolder(const CString& kind_folder, const CString& supplier,
                               std::initializer_list<CString> names = {});

// The values of a specification file: field 1 of its lines 1 to 8 (a missing line reads as
// empty).
struct CoolingSpec {
  CString lines[8];
  const CString& Line(int n) const { return lines[n - 1]; }
};
// The specification in a catalogue text (as ReadFileAll gives it). False, with every value
// empty, for an empty text.
bool ParseCoolingSpec(const CString& text, CoolingSpec* spec);
// The specification file at the path; false with every value empty when it cannot be read or
// is empty.
bool ReadCoolingSpec(const CString& path, CoolingSpec* spec);

// The relative path of a fitting in the fitting library, "component_model\Cooling_comp\" +
// kind folder + "\" + supplier + "\" + standard + "\" [+ diameter + "\"] + infix + model +
// ".prt" for nipples (with the diameter) and plugs, "...\O_Ring\" + supplier +
// "\_o_ring.prt" for O-rings; "" for the blind hole, or when a component of the path (the
// shown standard and diameter, the supplier, the file name) is not one path component.
CString FittingLibraryPath(CoolingKind kind, const CString& supplier, const CString& standard,
                           const CString& diameter, const CString& infix, const CString& model);
