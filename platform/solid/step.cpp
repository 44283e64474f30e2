// STEP files through the modeller's document of shapes (XCAF): parts with names and
// colours, assemblies placing them, written by the STEP writer and read by the STEP reader.
// The STEP module's one source (step_module.h).
#include "solid/step.h"

#include <BRep_Builder.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Controller.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <STEPControl_StepModelType.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TDF_Label.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

#include "solid/occt.h"
#include "solid/step_module.h"

namespace solid {
namespace {

// The document application and the exchange settings are the process's own: one file at a time.
std::mutex step_mutex;

// Both entry points call this under step_mutex before they make a reader or a writer, so the
// settings are in place by the time either looks at them. If the set-up throws, call_once leaves
// its flag unset and the next call tries again.
void InitExchange() {
  static std::once_flag once;
  std::call_once(once, [] {
    STEPCAFControl_Controller::Init();
    Interface_Static::SetCVal("write.step.unit", "MM");
    Interface_Static::SetCVal("write.step.schema", "AP214IS");
  });
}

// A document that closes itself.
class Document {
 public:
  Document() {
    app_ = XCAFApp_Application::GetApplication();
    app_->NewDocument("MDTV-XCAF", doc_);
  }
  // Runs on every way out of the two functions below, early returns and exceptions included. They
  // take step_mutex before they make the Document, so it is closed before the lock is let go.
  ~Document() {
    if (!doc_.IsNull() && app_->CanClose(doc_) == CDM_CCS_OK) app_->Close(doc_);
  }
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;
  const Handle(TDocStd_Document)& doc() const { return doc_; }
  Handle(XCAFDoc_ShapeTool) shapes() const { return XCAFDoc_DocumentTool::ShapeTool(doc_->Main()); }
  Handle(XCAFDoc_ColorTool) colours() const { return XCAFDoc_DocumentTool::ColorTool(doc_->Main()); }

 private:
  Handle(XCAFApp_Application) app_;
  Handle(TDocStd_Document) doc_;
};

// The sRGB tag matters because Open CASCADE keeps colours as linear values: 128 becomes 0.502 in
// sRGB, about 0.216 linear. FromColour asks for the same kind, so a colour written and read back
// keeps its bytes.
Quantity_Color ToColour(const Colour& c) { return Quantity_Color(c.r / 255.0, c.g / 255.0, c.b / 255.0, Quantity_TOC_sRGB); }

Colour FromColour(const Quantity_Color& q) {
  double r, g, b;
  q.Values(r, g, b, Quantity_TOC_sRGB);
  // Clamped before it is scaled, as a value a little above 1 would otherwise wrap: 1.002 * 255
  // rounds to 256, which is 0 in a byte.
  auto byte = [](double v) { return static_cast<std::uint8_t>(std::lround(std::fmin(1.0, std::fmax(0.0, v)) * 255)); };
  return {byte(r), byte(g), byte(b)};
}

std::string NameOf(const TDF_Label& label) {
  Handle(TDataStd_Name) name;
  if (!label.FindAttribute(TDataStd_Name::GetID(), name)) return "";
  const TCollection_ExtendedString& text = name->Get();
  // The extra byte is for the terminating null that ToUTF8CString writes; the resize below cuts it
  // off again.
  std::string utf8(static_cast<size_t>(text.LengthOfCString()) + 1, '\0');
  char* buffer = utf8.data();
  const int length = text.ToUTF8CString(buffer);
  utf8.resize(static_cast<size_t>(std::max(0, length)));
  return utf8;
}

// The shape with each shell's faces in the order of their edges, fewest first. The STEP writer
// sets each edge out in the first face it meets it in, and there measures the bounds of that
// face's whole outline again for every edge: a plate's face pierced by n holes, met first,
// costs n times its n edges. Met first in the holes' own faces (a few edges each), its edges
// are set out already when the plate's face comes. The faces are the same; only their order
// in their shells changes.
TopoDS_Shape FewestEdgesFirst(const TopoDS_Shape& shape) {
  // Compounds are gone through recursively and solids rebuilt; a bare shell, face or edge is
  // returned as it is.
  BRep_Builder builder;
  if (shape.ShapeType() == TopAbs_COMPOUND) {
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (TopoDS_Iterator i(shape); i.More(); i.Next()) builder.Add(compound, FewestEdgesFirst(i.Value()));
    return compound;
  }
  if (shape.ShapeType() != TopAbs_SOLID) return shape;
  TopoDS_Solid solid;
  builder.MakeSolid(solid);
  // The iterator hands out each part with the location and orientation of the shape above it
  // already applied, so the new solid, which has neither of its own, lies where the old one did.
  for (TopoDS_Iterator i(shape); i.More(); i.Next()) {
    const TopoDS_Shape& part = i.Value();
    if (part.ShapeType() != TopAbs_SHELL) {
      builder.Add(solid, part);
      continue;
    }
    std::vector<std::pair<int, TopoDS_Shape>> faces;
    for (TopoDS_Iterator f(part); f.More(); f.Next()) {
      int edges = 0;
      // Counts occurrences, not distinct edges: a hole's cylinder with two circles and a seam met
      // twice counts 4, while a rectangular face pierced by 100 holes counts 104 and so comes
      // after it.
      for (TopExp_Explorer e(f.Value(), TopAbs_EDGE); e.More(); e.Next()) ++edges;
      faces.emplace_back(edges, f.Value());
    }
    // Stable, so that faces with equal counts keep their order and the same solid is set out the
    // same way each time.
    std::stable_sort(faces.begin(), faces.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    TopoDS_Shell shell;
    builder.MakeShell(shell);
    for (const auto& face : faces) builder.Add(shell, face.second);
    // A new shell does not start out marked closed, so the mark is carried over from the old one.
    shell.Closed(part.Closed());
    builder.Add(solid, shell);
  }
  return solid;
}

// Why a tree cannot be written, or "".
std::string Unwritable(const AssemblyNode& node, int depth) {
  // The root is depth 0, so 64 levels below it pass. Reader::Walk stops at the same depth, so a
  // tree accepted here is not cut short when it is read back.
  if (depth > 64) return "the assembly is nested more than 64 deep";
  if (!node.frame.IsRigid(1e-6)) return "the placement of " + node.name + " is not rigid";
  if (!node.shape.IsNull() && !node.children.empty()) return node.name + " holds both a solid and components";
  if (node.shape.IsNull() && node.children.empty()) return node.name + " holds neither a solid nor components";
  for (const AssemblyNode& child : node.children) {
    const std::string why = Unwritable(child, depth + 1);
    if (!why.empty()) return why;
  }
  return "";
}

class Writer {
 public:
  explicit Writer(const Document& document) : shapes_(document.shapes()), colours_(document.colours()) {}

  // The label that defines the node (a part or an assembly); `moved` places a root part.
  TDF_Label Add(const AssemblyNode& node, StepWritten* written) {
    if (!node.shape.IsNull()) {
      // The shape is told by the address of its implementation, which stays its own while the tree
      // holds the shape. The colour is packed into 24 bits (1, 2, 3 gives 66051), so -1 for no
      // colour cannot meet a real one.
      const Key key{node.shape.impl().get(), node.name,
                    node.colour ? (node.colour->r << 16 | node.colour->g << 8 | node.colour->b) : -1};
      const auto found = parts_.find(key);
      if (found != parts_.end()) return found->second;
      // False keeps a compound as one part instead of having it split into an assembly. A solid is
      // rebuilt on each call, so a repeated part is recognised by parts_ alone and must be looked
      // up there first.
      const TDF_Label label = shapes_->AddShape(FewestEdgesFirst(occt::Unwrap(node.shape)), Standard_False);
      Describe(label, node);
      ++written->parts;
      parts_.emplace(key, label);
      return label;
    }
    // Each assembly node gets a label of its own, even when two are alike; only the parts under
    // them are shared.
    const TDF_Label label = shapes_->NewShape();
    Describe(label, node);
    for (const AssemblyNode& child : node.children) {
      const TDF_Label definition = Add(child, written);
      const TDF_Label instance =
          shapes_->AddComponent(label, definition, TopLoc_Location(occt::Transformation(child.frame)));
      TDataStd_Name::Set(instance, TCollection_ExtendedString(child.name.c_str(), Standard_True));
      // Only parts are counted here; a child assembly has counted its own parts inside its Add.
      if (!child.shape.IsNull()) ++written->instances;
    }
    return label;
  }

 private:
  using Key = std::tuple<const void*, std::string, int>;
  void Describe(const TDF_Label& label, const AssemblyNode& node) {
    TDataStd_Name::Set(label, TCollection_ExtendedString(node.name.c_str(), Standard_True));
    // The colour goes on the definition, so every placement of a part shows it; that is why it
    // belongs in the key.
    if (node.colour) colours_->SetColor(label, ToColour(*node.colour), XCAFDoc_ColorSurf);
  }

  Handle(XCAFDoc_ShapeTool) shapes_;
  Handle(XCAFDoc_ColorTool) colours_;
  std::map<Key, TDF_Label> parts_;
};

struct Reader {
  Handle(XCAFDoc_ShapeTool) shapes;
  Handle(XCAFDoc_ColorTool) colours;
  StepContents* contents;

  std::optional<Colour> ColourOf(const TDF_Label& label) {
    Quantity_Color c;
    // The surface colour, which Writer sets, comes first; the general colour is the fallback for a
    // part that has no other.
    if (colours->GetColor(label, XCAFDoc_ColorSurf, c) || colours->GetColor(label, XCAFDoc_ColorGen, c))
      return FromColour(c);
    return std::nullopt;
  }

  void Walk(const TDF_Label& label, const TopLoc_Location& placed, int depth) {
    if (depth > 64) return;
    if (XCAFDoc_ShapeTool::IsAssembly(label)) {
      TDF_LabelSequence components;
      XCAFDoc_ShapeTool::GetComponents(label, components);
      // Open CASCADE's sequences count from 1.
      for (int i = 1; i <= components.Length(); ++i) {
        TDF_Label definition;
        if (!XCAFDoc_ShapeTool::GetReferredShape(components.Value(i), definition)) continue;
        const TopoDS_Shape instance = XCAFDoc_ShapeTool::GetShape(components.Value(i));
        // The parent's placement stands on the left, so the component's own is applied first: a
        // component at x = 10 in a subassembly turned 90 degrees about Z ends at y = 10.
        Walk(definition, placed * instance.Location(), depth + 1);
      }
      return;
    }
    const TopoDS_Shape shape = XCAFDoc_ShapeTool::GetShape(label);
    if (shape.IsNull()) return;
    const std::string name = NameOf(label);
    const std::optional<Colour> colour = ColourOf(label);
    // A part of several solids gives one entry for each, all with its name and colour; a part
    // without solids gives none.
    for (TopExp_Explorer e(shape, TopAbs_SOLID); e.More(); e.Next())
      contents->solids.push_back({name, colour, occt::Wrap(e.Current().Moved(placed))});
  }
};

StepWritten WriteStepNow(const AssemblyNode& root, const std::string& path) {
  occt::RouteMessages();
  StepWritten written;
  // Judged before the lock is taken, so a tree that cannot be written does not wait for another
  // file.
  written.failure = Unwritable(root, 0);
  if (!written.failure.empty()) return written;
  std::lock_guard<std::mutex> lock(step_mutex);
  try {
    InitExchange();
    Document document;
    Writer writer(document);
    // The root's own frame places it in the file: a part is written moved; an assembly's
    // components are placed by it as well.
    if (!root.shape.IsNull()) {
      // Add reads the frames of children only, never that of the node it is given, so a root
      // part's frame has to be worked into its shape.
      AssemblyNode moved = root;
      moved.shape = Moved(root.shape, root.frame);
      writer.Add(moved, &written);
      // Add counts placements as it goes through children, and a lone part is nobody's child.
      written.instances = 1;
    } else {
      AssemblyNode placed = root;
      // Only the first level takes the root's frame, as deeper nodes are placed relative to their
      // parents. The change is made on a copy, so the caller's tree stays as it was.
      for (AssemblyNode& child : placed.children) child.frame = Compose(root.frame, child.frame);
      writer.Add(placed, &written);
    }
    // Adding components does not rebuild the assemblies' own shapes; this does, and it must come
    // before the transfer.
    document.shapes()->UpdateAssemblies();
    STEPCAFControl_Writer step;
    step.SetColorMode(Standard_True);
    step.SetNameMode(Standard_True);
    if (!step.Transfer(document.doc(), STEPControl_AsIs)) {
      written.failure = "the assembly cannot be put into STEP";
      return written;
    }
    if (step.Write(path.c_str()) != IFSelect_RetDone) {
      written.failure = "the STEP file " + path + " cannot be written";
      return written;
    }
    // Set only once the file is written. The counts are filled before that, so they may be above
    // zero in a failed result.
    written.ok = true;
  } catch (const Standard_Failure& e) {
    written.failure = "the STEP file cannot be made: " + occt::FailureText(e);
  }
  return written;
}

StepContents ReadStepNow(const std::string& path) {
  occt::RouteMessages();
  StepContents contents;
  std::lock_guard<std::mutex> lock(step_mutex);
  try {
    InitExchange();
    STEPCAFControl_Reader step;
    step.SetColorMode(Standard_True);
    step.SetNameMode(Standard_True);
    if (step.ReadFile(path.c_str()) != IFSelect_RetDone) {
      contents.failure = path + " is not a STEP file that can be read";
      return contents;
    }
    Document document;
    // A second handle to the same document, so what the transfer puts in is what the reader's
    // tools find.
    Handle(TDocStd_Document) doc = document.doc();
    if (!step.Transfer(doc)) {
      contents.failure = "the shapes of " + path + " cannot be read";
      return contents;
    }
    Reader reader{document.shapes(), document.colours(), &contents};
    TDF_LabelSequence roots;
    // Free shapes are those no assembly uses, so a part inside an assembly is met through its
    // placements and not a second time by itself.
    reader.shapes->GetFreeShapes(roots);
    for (int i = 1; i <= roots.Length(); ++i) reader.Walk(roots.Value(i), TopLoc_Location(), 0);
    contents.ok = true;
  } catch (const Standard_Failure& e) {
    // Drops the solids gathered before the exception, so a failed result holds none.
    contents = StepContents();
    contents.failure = "the STEP file " + path + " cannot be read: " + occt::FailureText(e);
  }
  return contents;
}

}  // namespace
}  // namespace solid

// C linkage keeps the name plain, so that step_module.cpp finds it with dlsym. The structures
// behind the pointers are still C++ types, so both libraries must be built with the same
// definitions of them.
extern "C" void TarnisWriteStep(const solid::AssemblyNode* root, const char* path, solid::StepWritten* written) {
  *written = solid::WriteStepNow(*root, path);
}
extern "C" void TarnisReadStep(const char* path, solid::StepContents* contents) {
  *contents = solid::ReadStepNow(path);
}
