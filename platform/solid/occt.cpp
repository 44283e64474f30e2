#include "solid/occt.h"

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <BRep_CurveRepresentation.hxx>
#include <BRep_ListIteratorOfListOfCurveRepresentation.hxx>
#include <BRep_ListIteratorOfListOfPointRepresentation.hxx>
#include <BRep_PointOnCurve.hxx>
#include <BRep_PointOnCurveOnSurface.hxx>
#include <BRep_PointOnSurface.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_TFace.hxx>
#include <BRep_TVertex.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <OSD_Parallel.hxx>
#include <OSD_ThreadPool.hxx>
#include <TCollection_AsciiString.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Iterator.hxx>

#include <mutex>
#include <sstream>
#include <utility>

#include "solid/journal.h"
#include "solid/threads.h"

namespace solid {
namespace {

std::mutex journal_mutex;
Journal& TheJournal() {
  static Journal journal;
  return journal;
}

class JournalPrinter : public Message_Printer {
 protected:
  void send(const TCollection_AsciiString& text, const Message_Gravity gravity) const override {
    if (gravity < myTraceLevel) return;
    std::lock_guard<std::mutex> lock(journal_mutex);
    if (!TheJournal()) return;
    std::string line = text.ToCString();
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    TheJournal()(line);
  }
};

}  // namespace

void SetJournal(Journal journal) {
  occt::RouteMessages();
  std::lock_guard<std::mutex> lock(journal_mutex);
  TheJournal() = std::move(journal);
}

namespace occt {

void RouteMessages() {
  static std::once_flag once;
  std::call_once(once, [] {
    const Handle(Message_Messenger)& messenger = Message::DefaultMessenger();
    messenger->ChangePrinters().Clear();
    messenger->AddPrinter(new JournalPrinter());
    // The modeller's own parallel steps (a Boolean's intersections, the mesher's) run on a
    // pool of its own of as many threads as every parallel step of the process runs, not on
    // one a core, sized before any step makes it (the calling thread counts among its
    // threads): each thread that allocates keeps an arena of the allocator's, and a test run
    // side by side with others must not take every core.
    OSD_Parallel::SetUseOcctThreads(true);
    OSD_ThreadPool::DefaultPool(static_cast<int>(WorkerThreads()));
  });
}

Shape Wrap(const TopoDS_Shape& shape) {
  auto impl = std::make_shared<Shape::Impl>();
  impl->shape = shape;
  return Shape(std::move(impl));
}

Shape Wrap(const TopoDS_Shape& shape, double volume) {
  auto impl = std::make_shared<Shape::Impl>();
  impl->shape = shape;
  impl->volume = volume;
  return Shape(std::move(impl));
}

const TopoDS_Shape& Unwrap(const Shape& shape) {
  static const TopoDS_Shape null;
  return shape.IsNull() ? null : shape.impl()->shape;
}

gp_Trsf Transformation(const Frame& f) {
  gp_Trsf t;
  t.SetValues(f.x[0], f.y[0], f.z[0], f.origin[0], f.x[1], f.y[1], f.z[1], f.origin[1], f.x[2], f.y[2], f.z[2],
              f.origin[2]);
  return t;
}

gp_Ax2 Axes(const Frame& f) { return gp_Ax2(Point(f.origin), Direction(f.z), Direction(f.x)); }

TopoDS_Shape Located(const TopoDS_Shape& shape, const Frame& frame) {
  if (shape.IsNull()) return shape;
  return shape.Moved(TopLoc_Location(Transformation(frame)));
}

Box BoxOf(const TopoDS_Shape& shape, bool tight) {
  Box box;
  if (shape.IsNull()) return box;
  Bnd_Box b;
  if (tight)
    BRepBndLib::AddOptimal(shape, b, Standard_False, Standard_False);
  else
    BRepBndLib::Add(shape, b, Standard_False);
  if (b.IsVoid()) return box;
  double x0, y0, z0, x1, y1, z1;
  b.Get(x0, y0, z0, x1, y1, z1);
  box.min = {x0, y0, z0};
  box.max = {x1, y1, z1};
  box.empty = false;
  return box;
}

double VolumeOf(const TopoDS_Shape& shape) {
  if (shape.IsNull()) return 0;
  GProp_GProps props;
  BRepGProp::VolumeProperties(shape, props);
  return props.Mass();
}

int SolidsIn(const TopoDS_Shape& shape) {
  int count = 0;
  if (shape.IsNull()) return 0;
  for (TopExp_Explorer e(shape, TopAbs_SOLID); e.More(); e.Next()) ++count;
  return count;
}

TopologyCopy::TopologyCopy(const TopoDS_Shape& shape) : copy_(shape) {
  if (!shape.IsNull()) copy_.TShape(Copied(shape.TShape()));
}

TopoDS_Shape TopologyCopy::Of(const TopoDS_Shape& sub) const {
  TopoDS_Shape copy = sub;
  copy.TShape(copies_.at(sub.TShape().get()));
  return copy;
}

Handle(TopoDS_TShape) TopologyCopy::Copied(const Handle(TopoDS_TShape)& original) {
  if (const auto known = copies_.find(original.get()); known != copies_.end()) return known->second;
  Handle(TopoDS_TShape) made;
  if (const Handle(BRep_TVertex) vertex = Handle(BRep_TVertex)::DownCast(original)) {
    Handle(BRep_TVertex) copy = new BRep_TVertex();
    copy->Pnt(vertex->Pnt());
    copy->Tolerance(vertex->Tolerance());
    // Where the vertex stands on its edges' curves, on the same curves and surfaces.
    for (BRep_ListIteratorOfListOfPointRepresentation p(vertex->Points()); p.More(); p.Next()) {
      const Handle(BRep_PointRepresentation)& at = p.Value();
      if (at->IsPointOnCurve())
        copy->ChangePoints().Append(new BRep_PointOnCurve(at->Parameter(), at->Curve(), at->Location()));
      else if (at->IsPointOnCurveOnSurface())
        copy->ChangePoints().Append(
            new BRep_PointOnCurveOnSurface(at->Parameter(), at->PCurve(), at->Surface(), at->Location()));
      else if (at->IsPointOnSurface())
        copy->ChangePoints().Append(
            new BRep_PointOnSurface(at->Parameter(), at->Parameter2(), at->Surface(), at->Location()));
    }
    made = copy;
  } else if (const Handle(BRep_TEdge) edge = Handle(BRep_TEdge)::DownCast(original)) {
    Handle(BRep_TEdge) copy = new BRep_TEdge();
    copy->Tolerance(edge->Tolerance());
    copy->Degenerated(edge->Degenerated());
    copy->SameParameter(edge->SameParameter());
    copy->SameRange(edge->SameRange());
    // Its curves, curves on faces, continuities and polygons, each a representation of its own
    // on the same curve, surface, polygon and mesh.
    for (BRep_ListIteratorOfListOfCurveRepresentation c(edge->Curves()); c.More(); c.Next())
      copy->ChangeCurves().Append(c.Value()->Copy());
    made = copy;
  } else if (const Handle(BRep_TFace) face = Handle(BRep_TFace)::DownCast(original)) {
    Handle(BRep_TFace) copy = new BRep_TFace();
    copy->Surface(face->Surface());
    copy->Location(face->Location());
    copy->Tolerance(face->Tolerance());
    copy->NaturalRestriction(face->NaturalRestriction());
    // Its mesh (the copy made by the modifier keeps the active one alone, as here).
    if (!face->ActiveTriangulation().IsNull()) copy->Triangulation(face->ActiveTriangulation());
    made = copy;
  } else {
    made = original->EmptyCopy();
  }
  copies_.emplace(original.get(), made);
  TopoDS_Shape from, to;
  from.TShape(original);
  from.Orientation(TopAbs_FORWARD);
  to.TShape(made);
  to.Orientation(TopAbs_FORWARD);
  // The sub-shapes as the original holds them: each placed and turned relative to it.
  const TopoDS_Builder builder;
  for (TopoDS_Iterator i(from, Standard_False, Standard_False); i.More(); i.Next()) {
    TopoDS_Shape sub = i.Value();
    sub.TShape(Copied(i.Value().TShape()));
    builder.Add(to, sub);
  }
  made->Modified(original->Modified());
  made->Checked(original->Checked());
  made->Orientable(original->Orientable());
  made->Closed(original->Closed());
  made->Infinite(original->Infinite());
  made->Convex(original->Convex());
  return made;
}

std::string FailureText(const Standard_Failure& failure) {
  std::string text = failure.GetMessageString() ? failure.GetMessageString() : "";
  const std::string type = failure.DynamicType()->Name();
  return text.empty() ? type : type + ": " + text;
}

std::string BooleanReport(const BRepAlgoAPI_BuilderAlgo& algorithm) {
  std::ostringstream out;
  algorithm.DumpErrors(out);
  std::string text = out.str();
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text.empty() ? "the Boolean operation failed" : text;
}

}  // namespace occt
}  // namespace solid

// In leak-checking builds (the sanitizer and fuzz builds): Open CASCADE's exchange libraries
// keep one-time allocations to the end of the process (the STEP controllers and their
// settings, the document application, default placements of the STEP writer). Its
// allocator's frames carry no frame pointers, so the quick stacks the leak checker takes
// end in Open CASCADE's own libraries: those are named here, and leaks of our code still
// show. Its intersections of inclined or tangent cylinders (an angular pin in its inclined
// hole, a pin-point base's round parts in their bores) lose the knot and pole arrays of some
// B-spline curves they make, with nothing of ours on the stack: the geometry libraries are
// named too.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libTKernel.so\n"
         "leak:libTKXSBase.so\n"
         "leak:libTKSTEP.so\n"
         "leak:libTKSTEPBase.so\n"
         "leak:libTKXDESTEP.so\n"
         "leak:libTKXCAF.so\n"
         "leak:libTKVCAF.so\n"
         "leak:libTKLCAF.so\n"
         "leak:libTKG2d.so\n"
         "leak:libTKG3d.so\n";
}
