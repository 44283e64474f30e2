// Placing a user-library component into the current assembly: the component's model is
// brought into session (a model of an earlier placement under its prefixed name, or the
// library's model), sized by the chosen instance and the values the designer typed, named
// with the project's part prefix, assembled by the references its library data file names
// (the designer picks the matching reference in the assembly for each), and, when asked,
// the assembly's parts are cut with the component's quilts. The models stay unsaved in
// session.
#pragma once

#include <vector>

#include "mfc/mfc.h"
#include "toolkit/toolkit.h"
#include "userlib/library_data_file.h"

// Messages of the placement.
extern const char* const kLibraryNothingChosenMessage;      // no component chosen in the browser
extern const char* const kLibraryNoModelFileMessage;        // "没找到相关的3D文件"
extern const char* const kLibraryBadModelNameMessage;       // a model name that cannot name a model
extern const char* const kLibraryUnknownReferenceMessage;   // a reference row that cannot be used
extern const char* const kLibraryNotPlanarMessage;          // "您选择的参照面不是平面，请重新选择"
extern const char* const kLibraryAssemblyRefusedMessage;    // the host did not take the assembly
extern const char* const kLibraryOffsetPrompt;              // "请输入偏移值 0.0"

enum class LibraryAssembly {
  kPlaced,   // assembled with every constraint
  kEnded,    // the step ended (a reference not found, a pick cancelled or refused, the offset quit)
  kRefused,  // the host refused the assembly or its constraints (reported)
};

// The assembly step: for each reference row in turn the component's reference item is found
// by its name and kind (in the member its RefSymbol names, for an assembly component), the
// row's prompt is shown and the designer picks the assembly's reference (and types the offset
// of an offset row); then the component is assembled at the identity position with all the
// constraints at once. *placed is the new component feature when the host assembled it.
LibraryAssembly AssembleByLibraryReferences(ProAssembly target, ProSolid component, bool assembly_component,
                                            const std::vector<LibraryReference>& references, ProAsmcomp* placed);

// The data file as the placement reads it: its reference marker searched with the "^" of its
// line (ReferenceMarker::kWithSeparator); false, with nothing read, for a file that cannot be
// read, is empty or has no reference section.
bool ReadLibraryDataForPlacement(const CString& path, LibraryDataFile* file);

// What the dialog hands over.
struct LibraryPlacementRequest {
  CString component_path;            // chosen folder + "\" + name, without extension ("": none)
  int instance = -1;                 // the instance row chosen, -1 for none
  std::vector<CString> typed_values;  // the value of editable dimension k, as typed ("-", "": unchanged)
  bool cut = false;                   // cut the assembly's parts with the component's quilts
};

// Places the component; true when it was placed (the dialog then closes), false when the
// placement ended before, with the dialog staying open (what was done to the model in
// session stays).
bool PlaceLibraryComponent(const LibraryPlacementRequest& request);
