// STEP files (ISO 10303-21, AP214) of an assembly tree: written through the modeller's
// document of named, coloured parts and assemblies, and read back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "solid/frame.h"
#include "solid/picture.h"
#include "solid/shape.h"

namespace solid {

// A node of the tree: a part when it holds a solid (and no children), else an assembly of
// its children. `frame` places the node in its parent (the root's places it in the file).
// Parts whose node has the same name, colour and solid (the same handle) are written once
// and placed as many times.
struct AssemblyNode {
  std::string name;
  std::optional<Colour> colour;
  Frame frame;
  Shape shape;
  std::vector<AssemblyNode> children;
};

struct StepWritten {
  bool ok = false;
  std::string failure;
  int parts = 0;      // distinct parts written
  int instances = 0;  // placed parts
};
// Writes the tree to `path` (units: millimetres).
StepWritten WriteStep(const AssemblyNode& root, const std::string& path);

// A solid of a STEP file as read: placed in the file's frame, with the name and colour of
// the part it belongs to when the file gives them.
struct StepSolid {
  std::string name;
  std::optional<Colour> colour;
  Shape shape;
};
struct StepContents {
  bool ok = false;
  std::string failure;
  std::vector<StepSolid> solids;
};
// Reads back a STEP file this library wrote, to check it. It is no reader of outside files:
// Open CASCADE's STEP reader dereferences what a damaged file leaves out (one changed byte
// can crash the process), so a file from elsewhere must be read in a process of its own.
StepContents ReadStep(const std::string& path);

}  // namespace solid
