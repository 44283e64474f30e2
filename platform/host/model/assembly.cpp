/*
 * Finds where a component stands in an assembly from its constraints, and reads items through the
 * nesting of assemblies. SolvePlacement fixes the rotation first, from pairs of directions, then
 * turns the component's points by it and solves linear conditions for the translation. Paths of
 * component ids are followed down from a top model, their placements chained, so that an item can
 * be expressed in another model's frame. Textual references go the same way, with an optional name
 * index to spare repeated searches. The last functions add component features and store their
 * constraints, noting the outcome in the journal or answering from the script.
 */
#include "host/model/assembly.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "designer/designer.h"
#include "host/model/in_session.h"
#include "host/model/status.h"
#include "solid/part.h"
#include "win32/encoding.h"

namespace host {

namespace {

// Serves both as a length and as a difference between unit vectors or cosines. SolveTranslation
// allows ten times as much for its residuals.
constexpr double kTolerance = 1e-6;

using Matrix = std::array<std::array<double, 3>, 3>;  // [row][column]

Vec3 Sub(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec3 Scale(const Vec3& a, double s) { return {a[0] * s, a[1] * s, a[2] * s}; }
double Dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Length(const Vec3& a) { return std::sqrt(Dot(a, a)); }
// False leaves *a as it was: a vector shorter than 1e-12 has no usable direction. Callers that
// ignore the result have already made sure that the vector is not zero.
bool Normalize(Vec3* a) {
  double length = Length(*a);
  if (length < 1e-12) return false;
  *a = Scale(*a, 1.0 / length);
  return true;
}
bool Near(const Vec3& a, const Vec3& b, double tolerance = kTolerance) { return Length(Sub(a, b)) < tolerance; }

Matrix Identity() { return {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}; }
Vec3 Apply(const Matrix& m, const Vec3& v) {
  return {Dot(m[0], v), Dot(m[1], v), Dot(m[2], v)};
}
Vec3 Column(const Matrix& m, int c) { return {m[0][c], m[1][c], m[2][c]}; }
// The matrix whose columns are a, b and c.
Matrix FromColumns(const Vec3& a, const Vec3& b, const Vec3& c) {
  Matrix m{};
  for (int r = 0; r < 3; ++r) {
    m[r][0] = a[r];
    m[r][1] = b[r];
    m[r][2] = c[r];
  }
  return m;
}
Matrix Multiply(const Matrix& a, const Matrix& b) {
  Matrix m{};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      for (int k = 0; k < 3; ++k) m[r][c] += a[r][k] * b[k][c];
  return m;
}
Matrix Transposed(const Matrix& a) {
  Matrix m{};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) m[r][c] = a[c][r];
  return m;
}

// The smallest rotation that turns the unit vector from onto the unit vector to.
Matrix RotationBetween(const Vec3& from, const Vec3& to) {
  double cosine = Dot(from, to);
  // Nearly equal directions have a cross product close to zero, so dividing by the sine below
  // would give no usable axis.
  if (cosine > 1.0 - 1e-12) return Identity();
  if (cosine < -1.0 + 1e-12) {
    // Half a turn about an axis square to `from`.
    Vec3 other = std::fabs(from[0]) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    Vec3 k = Cross(from, other);
    Normalize(&k);
    Matrix m{};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) m[r][c] = 2 * k[r] * k[c] - (r == c ? 1.0 : 0.0);
    return m;
  }
  Vec3 k = Cross(from, to);
  double sine = Length(k);
  k = Scale(k, 1.0 / sine);
  Matrix m{};
  // Rodrigues' formula: cosine * I + sine * skew + (1 - cosine) * kk'. From (1,0,0) to (0,1,0) the
  // cosine is 0, the sine 1 and k = (0,0,1), giving the rows (0,-1,0), (1,0,0), (0,0,1).
  Matrix skew{{{0, -k[2], k[1]}, {k[2], 0, -k[0]}, {-k[1], k[0], 0}}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      m[r][c] = (r == c ? cosine : 0.0) + sine * skew[r][c] + (1 - cosine) * k[r] * k[c];
  return m;
}

// The rotation that turns the directions c1, c2 onto a1, a2 (equal angles between them).
Matrix RotationFromPairs(const Vec3& c1, const Vec3& c2, const Vec3& a1, const Vec3& a2) {
  // c1 and c2 must be unit vectors and not parallel, and so must a1 and a2, or the cross products
  // have no direction.
  Vec3 t2 = Cross(c1, c2), u2 = Cross(a1, a2);
  Normalize(&t2);
  Normalize(&u2);
  // Both frames are built alike, from the first direction, the common normal and their cross
  // product, so the result is a true rotation without mirroring. It carries c1 onto a1 exactly,
  // while c2 reaches a2 only if the angles agree, which SolveRotation checks beforehand.
  Matrix from = FromColumns(c1, t2, Cross(c1, t2));
  Matrix to = FromColumns(a1, u2, Cross(a1, u2));
  return Multiply(to, Transposed(from));
}

bool IsPlane(const GeomItem& item) {
  // A surface whose kind was never set counts as a plane.
  return item.type == ItemType::Surface &&
         (item.surface == SurfaceKind::Plane || item.surface == SurfaceKind::None);
}
bool IsLine(const GeomItem& item) { return item.type == ItemType::Axis || item.type == ItemType::Edge; }
// What an insert takes: an axis, or a round surface by its axis (origin and direction).
bool IsRound(const GeomItem& item) {
  return item.type == ItemType::Surface && (item.surface == SurfaceKind::Cylinder || item.surface == SurfaceKind::Cone);
}
bool IsInsertable(const GeomItem& item) { return item.type == ItemType::Axis || IsRound(item); }

// A plane's normal as its datum side presents it.
bool PlaneNormal(const GeomItem& item, int side, Vec3* normal) {
  *normal = item.direction;
  // Fails for a zero normal. Only a negative side flips it, so callers that need the plane but not
  // its side pass 0.
  if (!Normalize(normal)) return false;
  if (side < 0) *normal = Scale(*normal, -1.0);
  return true;
}

// An edge holds its end point in `direction`, so its direction is the end less the origin, and an
// edge of no length fails. Axes and round surfaces hold a true direction.
bool LineDirection(const GeomItem& item, Vec3* direction) {
  *direction = item.type == ItemType::Edge ? Sub(item.direction, item.origin) : item.direction;
  return Normalize(direction);
}

// Two unit vectors square to a direction.
void SquareTo(const Vec3& d, Vec3* u, Vec3* v) {
  // d must be a unit vector, or v will not be one. For d = (0,0,1) the helper is (1,0,0), u is
  // (0,1,0) and v is (-1,0,0).
  Vec3 other = std::fabs(d[0]) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
  *u = Cross(d, other);
  Normalize(u);
  *v = Cross(d, *u);
}

// A direction the rotation must turn c onto: a, -a (sign -1), or either (sign 0).
struct DirectionPair {
  // Unit direction in the component's own frame, before any turning; `a` is its counterpart in the
  // assembly's frame.
  Vec3 c;
  Vec3 a;
  int sign;
  bool symmetric;  // an aligned line: a rotation about it changes nothing
};

// A linear condition on the translation: normal . t = value.
struct Row {
  // A unit vector in the assembly's frame, so that the residual of a row is a distance.
  Vec3 normal;
  double value;
};

// Adds at most one pair for a constraint. True without a pair means that the constraint says
// nothing here about direction; false means geometry that cannot be solved, and the whole
// placement then fails.
bool CollectDirections(const ConstraintGeometry& k, std::vector<DirectionPair>* pairs) {
  const GeomItem& a = k.asm_item;
  const GeomItem& c = k.comp_item;
  switch (k.kind) {
    case ConstraintKind::Mate:
    case ConstraintKind::MateOffset:
    case ConstraintKind::Align:
    case ConstraintKind::AlignOffset:
    case ConstraintKind::Orient: {
      // Mated planes look at each other, so the component's normal must end up opposite the
      // assembly's (sign -1); aligned and oriented planes look the same way (sign 1).
      bool facing = k.kind == ConstraintKind::Mate || k.kind == ConstraintKind::MateOffset;
      if (IsPlane(a) && IsPlane(c)) {
        Vec3 na, nc;
        if (!PlaneNormal(a, k.asm_side, &na) || !PlaneNormal(c, k.comp_side, &nc)) return false;
        pairs->push_back({nc, na, facing ? -1 : 1, false});
        return true;
      }
      // A line may run either way, hence sign 0. Mates of lines are refused.
      if (IsLine(a) && IsLine(c) && !facing) {
        Vec3 da, dc;
        if (!LineDirection(a, &da) || !LineDirection(c, &dc)) return false;
        pairs->push_back({dc, da, 0, true});
        return true;
      }
      // Two points made to coincide constrain no direction, and orienting a point has no meaning.
      if (a.type == ItemType::Point && c.type == ItemType::Point && k.kind != ConstraintKind::Orient) return true;
      return false;  // surfaces that are not planes: beyond this host's geometry
    }
    case ConstraintKind::Insert: {
      Vec3 da, dc;
      if (!IsInsertable(a) || !IsInsertable(c) || !LineDirection(a, &da) || !LineDirection(c, &dc)) return false;
      pairs->push_back({dc, da, 0, true});
      return true;
    }
    case ConstraintKind::PointOnSurface:
    case ConstraintKind::EdgeOnSurface:
    case ConstraintKind::PointOnLine:
      return true;  // they fix positions only
    case ConstraintKind::Csys:
    case ConstraintKind::Default:
      // SolveRotation takes a coordinate system's rotation from CsysRotation instead, and
      // SolvePlacement answers a default constraint before it gets here.
      return true;
  }
  return false;
}

bool CsysRotation(const ConstraintGeometry& k, Matrix* rotation) {
  // Rebuilds a right-handed orthonormal frame from the item's x and y, so a y not quite square to
  // x is corrected: x = (1,0,0) and y = (1,1,0) give z = (0,0,1) and y = (0,1,0). Parallel or zero
  // axes fail.
  auto frame = [](const GeomItem& item, Matrix* m) {
    Vec3 x = item.x_axis, y = item.y_axis;
    if (!Normalize(&x)) return false;
    Vec3 z = Cross(x, y);
    if (!Normalize(&z)) return false;
    y = Cross(z, x);
    *m = FromColumns(x, y, z);
    return true;
  };
  Matrix a, c;
  // The product below undoes the component item's frame and then applies the assembly item's, so
  // each axis lands on its namesake.
  if (!frame(k.asm_item, &a) || !frame(k.comp_item, &c)) return false;
  *rotation = Multiply(a, Transposed(c));
  return true;
}

// With sign 0 either sense of the assembly's direction is accepted.
bool Satisfies(const Matrix& r, const DirectionPair& p) {
  Vec3 turned = Apply(r, p.c);
  if (p.sign != 0) return Near(turned, Scale(p.a, p.sign));
  return Near(turned, p.a) || Near(turned, Scale(p.a, -1.0));
}

// Builds candidate rotations from as few directions as settle one, then tests each against all
// pairs, so contradictory constraints are refused rather than averaged. *rotation may be written
// even on failure when a coordinate system is involved.
bool SolveRotation(const std::vector<const ConstraintGeometry*>& constraints, Matrix* rotation) {
  std::vector<DirectionPair> pairs;
  const ConstraintGeometry* csys = nullptr;
  for (const ConstraintGeometry* k : constraints) {
    // The first coordinate system decides the rotation; the directions of the other constraints
    // are still collected, to be checked against it.
    if (k->kind == ConstraintKind::Csys && !csys) csys = k;
    if (!CollectDirections(*k, &pairs)) return false;
  }
  auto all_hold = [&pairs](const Matrix& r) {
    for (const auto& p : pairs)
      if (!Satisfies(r, p)) return false;
    return true;
  };
  if (csys) {
    if (!CsysRotation(*csys, rotation)) return false;
    return all_hold(*rotation);
  }
  // Without a direction, as when only points are constrained, no rotation can be derived.
  if (pairs.empty()) return false;
  // Pairs with a settled sign lead, so that a plane decides which way a parallel axis runs.
  std::stable_sort(pairs.begin(), pairs.end(),
                   [](const DirectionPair& x, const DirectionPair& y) { return (x.sign != 0) > (y.sign != 0); });
  // `first` and `second` point into `pairs`, which must not grow or be reordered from here on.
  const DirectionPair& first = pairs.front();
  const DirectionPair* second = nullptr;
  // Looks for a direction that is not parallel to the first: the cross product of unit vectors has
  // the sine of their angle as its length. Two such directions settle the rotation completely.
  for (const auto& p : pairs)
    if (Length(Cross(first.c, p.c)) > 1e-6) {
      second = &p;
      break;
    }
  // A line of unsettled sense is tried as it stands first, and reversed only if that fails.
  auto signs = [](const DirectionPair& p) { return p.sign != 0 ? std::vector<int>{p.sign} : std::vector<int>{1, -1}; };
  if (second) {
    for (int s1 : signs(first))
      for (int s2 : signs(*second)) {
        Vec3 a1 = Scale(first.a, s1), a2 = Scale(second->a, s2);
        // A rotation keeps angles, so a choice of signs that changes the angle is skipped. With c1
        // . c2 = 0.5 and a1 . a2 = 0.5, signs 1 and -1 give -0.5 and are passed over. At right
        // angles both products are 0, so the first choice that satisfies the remaining pairs wins.
        if (std::fabs(Dot(first.c, second->c) - Dot(a1, a2)) > kTolerance) continue;
        Matrix r = RotationFromPairs(first.c, second->c, a1, a2);
        if (all_hold(r)) {
          *rotation = r;
          return true;
        }
      }
    return false;
  }
  // Every direction is parallel: the rotation about it is settled only by an aligned axis, or
  // by two points made to coincide (the component turns about the direction through them, as
  // a round fitting on its point does).
  bool symmetric = false;
  for (const auto& p : pairs) symmetric = symmetric || p.symmetric;
  for (const ConstraintGeometry* k : constraints)
    symmetric = symmetric || ((k->kind == ConstraintKind::Align || k->kind == ConstraintKind::AlignOffset) &&
                              k->asm_item.type == ItemType::Point && k->comp_item.type == ItemType::Point);
  // Planes that are all parallel leave the component free to spin about their normal, so one mate,
  // or two on parallel planes, is not enough.
  if (!symmetric) return false;
  // Takes the smallest turn, leaving the free spin about the direction alone. The sort put a
  // settled sign first; if there is none, either sense will do and 1 is taken.
  Matrix r = RotationBetween(first.c, Scale(first.a, first.sign != 0 ? first.sign : 1));
  if (!all_hold(r)) return false;
  *rotation = r;
  return true;
}

// Turns a constraint into conditions on the translation t, for a component already turned by r; r
// must therefore be final. Positions of the component are turned before they are compared, while
// those of the assembly are used as they are.
bool CollectRows(const ConstraintGeometry& k, const Matrix& r, std::vector<Row>* rows) {
  const GeomItem& a = k.asm_item;
  const GeomItem& c = k.comp_item;
  Vec3 pc = Apply(r, c.origin);  // the component item's origin, turned
  // With normal (0,0,1), a plane at z = 10, a turned point at z = 3 and an offset of 2, the value
  // is 2 + 7 = 9: moving by 9 puts the point at 12, which is 2 beyond the plane.
  auto on_plane = [&](const Vec3& normal, const Vec3& plane_point, const Vec3& turned_point, double offset) {
    // normal . (turned_point + t - plane_point) = offset
    rows->push_back({normal, offset + Dot(normal, Sub(plane_point, turned_point))});
  };
  // Two conditions square to the line put the point on it and leave it free to slide along;
  // another constraint has to stop that.
  auto on_line = [&](const Vec3& direction, const Vec3& line_point, const Vec3& turned_point) {
    Vec3 u, v;
    SquareTo(direction, &u, &v);
    for (const Vec3& w : {u, v}) rows->push_back({w, Dot(w, Sub(line_point, turned_point))});
  };
  switch (k.kind) {
    case ConstraintKind::Default:
      return true;
    case ConstraintKind::Csys:
      for (int i = 0; i < 3; ++i) {
        Vec3 e{0, 0, 0};
        e[i] = 1;
        // One condition along each axis of the assembly, together making the two origins coincide.
        rows->push_back({e, a.origin[i] - pc[i]});
      }
      return true;
    case ConstraintKind::Orient:
      return true;
    case ConstraintKind::Mate:
    case ConstraintKind::MateOffset:
    case ConstraintKind::Align:
    case ConstraintKind::AlignOffset: {
      bool offset = k.kind == ConstraintKind::MateOffset || k.kind == ConstraintKind::AlignOffset;
      if (IsPlane(a) && IsPlane(c)) {
        Vec3 na;
        if (!PlaneNormal(a, k.asm_side, &na)) return false;
        // The offset is measured along the assembly plane's normal as its side presents it, so
        // changing asm_side reverses where a positive offset leads. The component's side has
        // already had its effect through the rotation.
        on_plane(na, a.origin, pc, offset ? k.offset : 0.0);
        return true;
      }
      if (IsLine(a) && IsLine(c)) {
        Vec3 da;
        if (!LineDirection(a, &da)) return false;
        // The rotation has made the lines parallel, so bringing one point of the component's line
        // onto the other is enough.
        on_line(da, a.origin, pc);
        return true;
      }
      if (a.type == ItemType::Point && c.type == ItemType::Point) {
        for (int i = 0; i < 3; ++i) {
          Vec3 e{0, 0, 0};
          e[i] = 1;
          rows->push_back({e, a.origin[i] - pc[i]});
        }
        return true;
      }
      return false;
    }
    case ConstraintKind::Insert: {
      Vec3 da;
      if (!IsInsertable(a) || !IsInsertable(c) || !LineDirection(a, &da)) return false;
      on_line(da, a.origin, pc);
      return true;
    }
    case ConstraintKind::PointOnSurface:
    case ConstraintKind::EdgeOnSurface: {
      if (IsPlane(a)) {
        Vec3 na;
        // The side does not matter with no offset: reversing the normal reverses both sides of the
        // condition.
        if (!PlaneNormal(a, 0, &na)) return false;
        on_plane(na, a.origin, pc, 0.0);
        // An edge's `direction` is its end point, so it is turned like a position and gets a
        // condition of its own, putting both ends on the plane.
        if (c.type == ItemType::Edge) on_plane(na, a.origin, Apply(r, c.direction), 0.0);
        return true;
      }
      if (IsPlane(c)) {
        Vec3 nc;
        if (!PlaneNormal(c, 0, &nc)) return false;
        // Here the plane belongs to the component, so its normal has to be turned before it can be
        // used in the assembly's frame.
        Vec3 turned = Apply(r, nc);
        // The assembly item lies on the turned and moved plane: turned . (p - pc - t) = 0.
        rows->push_back({turned, Dot(turned, Sub(a.origin, pc))});
        if (a.type == ItemType::Edge) rows->push_back({turned, Dot(turned, Sub(a.direction, pc))});
        return true;
      }
      return false;
    }
    case ConstraintKind::PointOnLine: {
      if (IsLine(a) && c.type == ItemType::Point) {
        Vec3 da;
        if (!LineDirection(a, &da)) return false;
        on_line(da, a.origin, pc);
        return true;
      }
      if (a.type == ItemType::Point && IsLine(c)) {
        Vec3 dc;
        if (!LineDirection(c, &dc)) return false;
        // The component's line gives the directions here, so they are made square to the line as
        // turned. The condition is w . (a.origin - pc - t) = 0.
        Vec3 turned = Apply(r, dc), u, v;
        SquareTo(turned, &u, &v);
        for (const Vec3& w : {u, v}) rows->push_back({w, Dot(w, Sub(a.origin, pc))});
        return true;
      }
      return false;
    }
  }
  return false;
}

// Fails when the conditions leave a direction free or contradict each other; more than three that
// agree are welcome. *t may have been written even when the result is false.
bool SolveTranslation(const std::vector<Row>& rows, Vec3* t) {
  // The conditions must reach all three directions.
  std::vector<Vec3> basis;
  for (const auto& row : rows) {
    Vec3 v = row.normal;
    // Takes away what the earlier directions already cover; only a remainder longer than 1e-9
    // counts as a new one. Normals along z, z and x give two directions, so the component could
    // still slide along y and is refused.
    for (const auto& b : basis) v = Sub(v, Scale(b, Dot(v, b)));
    if (Length(v) > 1e-9 && Normalize(&v)) basis.push_back(v);
  }
  if (basis.size() < 3) return false;
  // Least squares through the normal equations, then every condition must hold.
  Matrix m{};
  Vec3 b{0, 0, 0};
  // Sums up m = nn' and b = n * value over the rows. Three rows along the axes make m the identity
  // and b the translation itself.
  for (const auto& row : rows)
    for (int i = 0; i < 3; ++i) {
      b[i] += row.normal[i] * row.value;
      for (int j = 0; j < 3; ++j) m[i][j] += row.normal[i] * row.normal[j];
    }
  // The determinant as a triple product of the columns; a value near zero would make the division
  // below meaningless.
  double det = Dot(Column(m, 0), Cross(Column(m, 1), Column(m, 2)));
  if (std::fabs(det) < 1e-12) return false;
  // Cramer's rule.
  for (int i = 0; i < 3; ++i) {
    // Replaces column i by b; the determinant of that matrix over det is the i-th coordinate.
    Matrix mi = m;
    for (int r = 0; r < 3; ++r) mi[r][i] = b[r];
    (*t)[i] = Dot(Column(mi, 0), Cross(Column(mi, 1), Column(mi, 2))) / det;
  }
  // Least squares settles conflicts by averaging, so a fit alone proves nothing. Rows asking x = 1
  // and x = 3 give x = 2, each missed by 1, far more than the 1e-5 allowed, and the placement is
  // refused.
  for (const auto& row : rows)
    if (std::fabs(Dot(row.normal, *t) - row.value) > kTolerance * 10) return false;
  return true;
}

// A model contains itself, and the search goes down through components at any depth. It relies on
// assemblies never nesting in a circle, which AssembleComponent refuses to create by this very
// test.
bool Contains(const Model* assembly, const Model* wanted) {
  if (assembly == wanted) return true;
  for (const auto& f : assembly->features())
    if (f->component && f->component->model && Contains(f->component->model, wanted)) return true;
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Frames and paths.

Transform Inverse(const Transform& p) {
  // The axes are orthonormal: the inverse rotation is the transposed one.
  Transform inverse;
  inverse.x = {p.x[0], p.y[0], p.z[0]};
  inverse.y = {p.x[1], p.y[1], p.z[1]};
  inverse.z = {p.x[2], p.y[2], p.z[2]};
  // Needs the inverse axes set above: the old origin is turned by them and negated. Without any
  // rotation, an origin of (5,0,0) becomes (-5,0,0).
  Vec3 moved = inverse.ApplyVector(p.origin);
  inverse.origin = {-moved[0], -moved[1], -moved[2]};
  return inverse;
}

namespace {

// An item moved into an outer frame, `placement` mapping its frame into it.
void SeeFrom(GeomItem* item, const Transform& placement) {
  // Positions are turned and moved, directions only turned; confusing the two would shift a
  // direction by the placement's origin.
  item->origin = placement.Apply(item->origin);
  // An edge or a curve keeps its end point in `direction`; everything else keeps a direction there.
  item->direction = HasEndPoint(*item) ? placement.Apply(item->direction) : placement.ApplyVector(item->direction);
  item->x_axis = placement.ApplyVector(item->x_axis);
  item->y_axis = placement.ApplyVector(item->y_axis);
}

}  // namespace

GeomItem ItemSeenFrom(const GeomItem& item, const Transform& placement) {
  GeomItem seen = item;
  SeeFrom(&seen, placement);
  return seen;
}

// An empty path ends at the top with the default placement. A missing top, an unknown id, a
// feature that is no component or a component without its model gives false, with the outputs
// untouched. Either output may be null.
bool FollowPath(const ModelPath& path, Model** end, Transform* placement) {
  Model* level = path.top;
  Transform total;
  if (!level) return false;
  for (int id : path.ids) {
    const Feature* f = level->FindFeature(id);
    if (!f || !f->component || !f->component->model) return false;
    // The component's placement in its assembly, then the assembly's in the top.
    total = f->component->placement.Then(total);
    level = f->component->model;
  }
  if (end) *end = level;
  if (placement) *placement = total;
  return true;
}

// Keeps both the display name and the identity of the top, so that RecordedModel can look it up by
// either; a path without a top is recorded as an empty name and identity 0.
RecordedPath RecordPath(const ModelPath& path) {
  RecordedPath recorded;
  recorded.owner = path.top ? path.top->DisplayName() : std::string();
  recorded.ids = path.ids;
  recorded.owner_identity = path.top ? path.top->identity() : 0;
  return recorded;
}

Model* ModelByDisplayName(const std::string& display) {
  // The last dot separates the type, so a name may contain dots itself: "a.b.ext" is looked up as
  // "a.b" with the type of ".ext". Null for a text without a dot or with an unknown extension.
  const size_t dot = display.rfind('.');
  ModelType type;
  if (dot == std::string::npos || !ModelTypeFromExtension(display.substr(dot), &type)) return nullptr;
  return InSession().FindModel(display.substr(0, dot), type);
}

Model* RecordedModel(const std::string& display, unsigned long long identity) {
  // Identity 0 means that none was recorded. The identity goes before the name, which serves only
  // when no model in session has that identity.
  if (identity != 0)
    if (Model* model = InSession().FindModelByIdentity(identity)) return model;
  return ModelByDisplayName(display);
}

// While the recorded identity still finds a model in session, it alone decides, even if the
// display name matches another model. Otherwise the names are compared.
bool RecordNames(const Model& model, const std::string& display, unsigned long long identity) {
  if (identity != 0 && InSession().FindModelByIdentity(identity)) return identity == model.identity();
  return model.DisplayName() == display;
}

// `keeper` stands in as the top when the recorded owner cannot be found, with the recorded ids
// kept as they are.
ModelPath PathOfRecord(const RecordedPath& recorded, Model* keeper) {
  Model* top = RecordedModel(recorded.owner, recorded.owner_identity);
  return ModelPath{top ? top : keeper, recorded.ids};
}

// The item belongs to where.owner, so a path that leads to any other model is refused, as is an
// edge's end on an item that has none. *item is set only on kOk and points at the owner's own
// item, not at a copy.
int FindLocatedItem(const ItemLocation& where, const GeomItem** item) {
  if (!where.owner) return kInvalidItem;
  if (where.has_path) {
    Model* end = nullptr;
    if (!FollowPath(where.path, &end) || end != where.owner) return kInvalidItem;
  }
  const GeomItem* found = where.owner->FindItem(where.item_id);
  if (!found || (where.edge_end != EdgeEnd::None && !HasEndPoint(*found))) return kInvalidItem;
  if (item) *item = found;
  return kOk;
}

bool HasEndPoint(const GeomItem& item) { return item.type == ItemType::Edge || item.type == ItemType::Curve; }

// For an edge from (0,0,0) to (10,0,0), Start gives a point at the origin and End one at (10,0,0).
// The direction is overwritten because it held the end point, which a point has no use for.
GeomItem AsLocated(const GeomItem& item, EdgeEnd end) {
  if (end == EdgeEnd::None) return item;
  GeomItem point = item;
  point.type = ItemType::Point;
  point.curve = CurveKind::None;
  if (end == EdgeEnd::End) point.origin = item.direction;  // an edge or curve keeps its end there
  point.direction = {0, 0, 1};
  return point;
}

// Expresses the item in frame_model's frame, either because its path passes through that model or
// because `via` leads there from the same top. kBadContext if neither holds.
int LocateItem(const ItemLocation& where, const Model* frame_model, const ModelPath* via, GeomItem* out) {
  const GeomItem* item = nullptr;
  if (int status = FindLocatedItem(where, &item); status != kOk) return status;
  // An item selected on its own stands in its owner's frame.
  ModelPath path = where.has_path ? where.path : ModelPath{where.owner, {}};
  // The top, or a model the path passes through: the item seen from there.
  for (size_t level = 0; level <= path.ids.size(); ++level) {
    // Splits the path at each level in turn: {3,7} is tried as {} + {3,7}, {3} + {7} and {3,7} +
    // {}. When the head ends at frame_model, the rest alone gives the item's placement in it.
    ModelPath head{path.top, std::vector<int>(path.ids.begin(), path.ids.begin() + level)};
    Model* at = nullptr;
    if (!FollowPath(head, &at) || at != frame_model) continue;
    ModelPath rest{at, std::vector<int>(path.ids.begin() + level, path.ids.end())};
    Transform placement;
    FollowPath(rest, nullptr, &placement);
    *out = AsLocated(ItemSeenFrom(*item, placement), where.edge_end);
    return kOk;
  }
  // A model below the top, where `via` leads.
  if (via && via->top == path.top) {
    // The two models lie on different branches, so the item is brought up to the shared top by its
    // own path and then down into the other frame by the inverse of that one's placement.
    Model* end = nullptr;
    Transform frame, placement;
    if (FollowPath(*via, &end, &frame) && end == frame_model) {
      FollowPath(path, nullptr, &placement);
      *out = AsLocated(ItemSeenFrom(ItemSeenFrom(*item, placement), Inverse(frame)), where.edge_end);
      return kOk;
    }
  }
  return kBadContext;
}

// Gives texts such as "3/7:#12@end": the path, the item's name or else its id, and the edge's end.
// An item that cannot be found is still described by its id.
std::string DescribeItem(const ItemLocation& where) {
  std::string text;
  if (where.has_path && !where.path.ids.empty()) {
    for (size_t i = 0; i < where.path.ids.size(); ++i) {
      if (i) text += "/";
      text += std::to_string(where.path.ids[i]);
    }
    text += ":";
  }
  const GeomItem* item = where.owner ? where.owner->FindItem(where.item_id) : nullptr;
  if (item && !item->name.empty()) text += item->name;
  else text += "#" + std::to_string(where.item_id);
  if (where.edge_end == EdgeEnd::Start) text += "@start";
  if (where.edge_end == EdgeEnd::End) text += "@end";
  return text;
}

bool FirstPathId(const std::string& text, int* id) {
  *id = -1;
  size_t name_from = 0;
  return ReadPathIds(text, [id, first = true](int each) mutable {
    // Later ids are passed over; *id stays -1 when no id is reported.
    if (first) *id = each;
    first = false;
  }, &name_from);
}

namespace {

// A reference's text read: the path it leads down from root (the model it ends at, and that
// model's placement in root's frame), the item's name or "#ID", and an edge's end it names.
// False when the text names nothing below root. Read in place: a regeneration reads several
// references for every component.
bool ReadReference(Model* root, const std::string& text, ItemLocation* where, std::string* name,
                   Transform* placement) {
  where->has_path = true;
  where->path.top = root;
  size_t name_from = 0;
  if (!ReadPathIds(text, [where](int id) { where->path.ids.push_back(id); }, &name_from)) return false;
  size_t name_to = text.size();
  for (const auto& [suffix, end] : {std::pair<std::string_view, EdgeEnd>{"@start", EdgeEnd::Start}, {"@end", EdgeEnd::End}}) {
    // After the path, "PIN@end" gives the name "PIN" and the edge's end. The strict comparison
    // keeps a text that is nothing but "@end" as a name instead of leaving it empty.
    if (name_to - name_from > suffix.size() && text.compare(name_to - suffix.size(), suffix.size(), suffix) == 0) {
      where->edge_end = end;
      name_to -= suffix.size();
    }
  }
  name->assign(text, name_from, name_to - name_from);
  return root && !name->empty() && FollowPath(where->path, &where->owner, placement);
}

}  // namespace

std::vector<GeomItem> ItemsOfReference(Model* root, const std::string& text, ItemNameIndex* index) {
  // ReferencedItems calls back here without an index when it has to, so the two do not call each
  // other endlessly.
  if (index) {
    const ReferencedItems items(root, text, index);
    std::vector<GeomItem> found;
    found.reserve(items.size());
    found.resize(items.size());
    for (size_t k = 0; k < items.size(); ++k) items.Locate(k, &found[k]);
    return found;
  }
  std::vector<GeomItem> found;
  ItemLocation where;
  std::string name;
  Transform placement;
  if (!ReadReference(root, text, &where, &name, &placement)) return found;
  std::vector<int> ids;
  if (name[0] == '#') {
    // Refuses "#" alone, anything but digits after it, and more than nine digits: nine at most fit
    // an int, so stoi cannot overflow.
    if (name.size() > 10 || name.find_first_not_of("0123456789", 1) != std::string::npos || name.size() == 1)
      return found;
    ids.push_back(std::stoi(name.substr(1)));
  } else {
    // Names are compared without regard to case and need not be unique in a model: each match is
    // kept, in the order of the features.
    for (const auto& f : where.owner->features())
      for (const auto& item : f->items)
        if (win32::EqualsNoCase(item.name, name)) ids.push_back(item.id);
  }
  for (int id : ids) {
    where.item_id = id;
    GeomItem located;
    // Items that cannot be located are left out silently, such as an unknown id or an edge's end
    // asked of a plane.
    if (LocateItem(where, root, nullptr, &located) == kOk) found.push_back(located);
  }
  return found;
}

// Keeps its items in one of two forms: pointers into the model, moved into root's frame only when
// asked for (indexed_), or finished copies in located_. The pointers hold only as long as the
// model's items stay in place.
ReferencedItems::ReferencedItems(Model* root, const std::string& text, ItemNameIndex* index) {
  ItemLocation where;
  std::string name;
  if (!ReadReference(root, text, &where, &name, &placement_)) {
    indexed_ = true;  // nothing found
    return;
  }
  // The index knows names only, so ids are looked up directly and kept as copies.
  if (!index || name[0] == '#') {
    located_ = ItemsOfReference(root, text, nullptr);
    return;
  }
  // The path leads from root: its items are seen from root's frame once located.
  indexed_ = true;
  end_ = where.edge_end;
  // The list returned by Find may be overwritten by its next call, so the pointers are taken over
  // at once.
  for (const GeomItem* item : index->Find(where.owner, name))
    if (end_ == EdgeEnd::None || HasEndPoint(*item)) Add(item);
}

// Fills the fixed few_ first and more_ after it, with count_ running across both, so the order of
// finding is kept.
void ReferencedItems::Add(const GeomItem* item) {
  if (count_ < few_.size()) few_[count_] = item;
  else more_.push_back(item);
  ++count_;
}

ItemType ReferencedItems::type(size_t k) const {
  if (!indexed_) return located_[k].type;
  return end_ == EdgeEnd::None ? Item(k).type : ItemType::Point;  // an edge's end stands as a point
}

void ReferencedItems::Locate(size_t k, GeomItem* out) const {
  if (!indexed_) {
    *out = located_[k];
    return;
  }
  *out = Item(k);
  SeenFromRoot(out);
}

// Copies just what a placement needs and sets no other field, so the name in *out, for one,
// remains the caller's. In the form held as copies the whole item is assigned.
void ReferencedItems::LocateShape(size_t k, GeomItem* out) const {
  if (!indexed_) {
    *out = located_[k];
    return;
  }
  const GeomItem& item = Item(k);
  out->id = item.id;
  out->type = item.type;
  out->surface = item.surface;
  out->curve = item.curve;
  out->diameter = item.diameter;
  out->origin = item.origin;
  out->direction = item.direction;
  // A coordinate system's axes alone take part in a placement (ConstraintFits).
  if (item.type == ItemType::Csys) {
    out->x_axis = item.x_axis;
    out->y_axis = item.y_axis;
  }
  SeenFromRoot(out);
}

// The order matters: first into root's frame, then cut down to an edge's end if one was named,
// then through the added frames in the order SeenFrom received them.
void ReferencedItems::SeenFromRoot(GeomItem* out) const {
  SeeFrom(out, placement_);
  if (end_ != EdgeEnd::None) *out = AsLocated(*out, end_);
  for (const Transform& back : backs_) SeeFrom(out, back);
}

// Pointed-to items belong to the model and must not be changed, so the frame is remembered for
// later; copies are moved at once.
void ReferencedItems::SeenFrom(const Transform& back) {
  if (indexed_) backs_.push_back(back);
  else
    for (GeomItem& item : located_) item = ItemSeenFrom(item, back);
}

bool ReferenceFound(Model* root, const std::string& text, ItemNameIndex* index) {
  ItemLocation where;
  std::string name;
  Transform placement;
  // Without an index, or for a text that cannot be read, the full search answers; it returns an
  // empty list in the latter case.
  if (!index || !ReadReference(root, text, &where, &name, &placement)) return !ItemsOfReference(root, text, index).empty();
  if (name[0] == '#') return !ItemsOfReference(root, text, index).empty();
  for (const GeomItem* item : index->Find(where.owner, name))
    if (where.edge_end == EdgeEnd::None || HasEndPoint(*item)) return true;
  return false;
}

// A small model's result lives in scratch_ and lasts only until the next such search, while a
// larger model's stays in the index. An index holds pointers to items, so it must not be used
// beyond a change to them.
const std::vector<const GeomItem*>& ItemNameIndex::Find(const Model* owner, const std::string& name) {
  // A model of a few features is searched as it is: cheaper than indexing it.
  if (owner->features().size() <= kSmallModel) {
    scratch_.clear();
    for (const auto& f : owner->features())
      for (auto& item : f->items)
        if (win32::EqualsNoCase(item.name, name)) scratch_.push_back(&item);
    return scratch_;
  }
  // A model is indexed at its first search and not again, by names in upper case so that case
  // makes no difference.
  auto [it, fresh] = names_.try_emplace(owner);
  if (fresh)
    for (const auto& f : owner->features())
      for (auto& item : f->items)
        if (!item.name.empty()) it->second[win32::AsciiUpper(item.name)].push_back(&item);
  static const std::vector<const GeomItem*> kNone;
  auto hit = it->second.find(win32::AsciiUpper(name));
  return hit == it->second.end() ? kNone : hit->second;
}

// ---------------------------------------------------------------------------------------
// Constraints.

namespace {
struct KindName {
  ConstraintKind kind;
  const char* name;
};
// The one table behind the three lookups below: a kind left out of it would have an empty name and
// be refused both as a code and as a name.
const KindName kKindNames[] = {
    {ConstraintKind::Mate, "mate"},
    {ConstraintKind::MateOffset, "mate_offset"},
    {ConstraintKind::Align, "align"},
    {ConstraintKind::AlignOffset, "align_offset"},
    {ConstraintKind::Insert, "insert"},
    {ConstraintKind::Orient, "orient"},
    {ConstraintKind::Csys, "csys"},
    {ConstraintKind::PointOnSurface, "point_on_surface"},
    {ConstraintKind::EdgeOnSurface, "edge_on_surface"},
    {ConstraintKind::Default, "default"},
    {ConstraintKind::PointOnLine, "point_on_line"},
};
}  // namespace

const char* ConstraintKindName(ConstraintKind kind) {
  for (const auto& entry : kKindNames)
    if (entry.kind == kind) return entry.name;
  return "";
}

// Checks a number from outside against the table instead of casting it blindly to the enum. *kind
// is left alone on false.
bool ConstraintKindFromCode(int code, ConstraintKind* kind) {
  for (const auto& entry : kKindNames)
    if (static_cast<int>(entry.kind) == code) {
      *kind = entry.kind;
      return true;
    }
  return false;
}

bool ConstraintKindFromName(const std::string& name, ConstraintKind* kind) {
  for (const auto& entry : kKindNames)
    if (name == entry.name) {
      *kind = entry.kind;
      return true;
    }
  return false;
}

bool ConstraintTakesReferences(ConstraintKind kind) { return kind != ConstraintKind::Default; }

// Looks at item types only, so two cylinders pass as a mate here although CollectDirections later
// refuses surfaces that are not planes. The order of the two items makes no difference.
bool ConstraintFits(ConstraintKind kind, ItemType a, ItemType c) {
  auto line = [](ItemType t) { return t == ItemType::Axis || t == ItemType::Edge; };
  switch (kind) {
    case ConstraintKind::Mate:
    case ConstraintKind::MateOffset:
      return a == ItemType::Surface && c == ItemType::Surface;
    case ConstraintKind::Align:
    case ConstraintKind::AlignOffset:
      return (a == ItemType::Surface && c == ItemType::Surface) || (line(a) && line(c)) ||
             (a == ItemType::Point && c == ItemType::Point);
    case ConstraintKind::Orient:
      return (a == ItemType::Surface && c == ItemType::Surface) || (line(a) && line(c));
    case ConstraintKind::Insert:
      return (a == ItemType::Axis || a == ItemType::Surface) && (c == ItemType::Axis || c == ItemType::Surface);
    case ConstraintKind::Csys:
      return a == ItemType::Csys && c == ItemType::Csys;
    case ConstraintKind::PointOnSurface:
      return (a == ItemType::Surface && c == ItemType::Point) || (a == ItemType::Point && c == ItemType::Surface);
    case ConstraintKind::EdgeOnSurface:
      return (a == ItemType::Surface && line(c)) || (line(a) && c == ItemType::Surface);
    case ConstraintKind::PointOnLine:
      return (line(a) && c == ItemType::Point) || (a == ItemType::Point && line(c));
    case ConstraintKind::Default:
      return false;
  }
  return false;
}

bool SolvePlacement(const std::vector<ConstraintGeometry>& all, Transform* placement) {
  // The constraints that place, read where they stand (each holds two items: no copies).
  std::vector<const ConstraintGeometry*> constraints;
  for (const auto& k : all) {
    if (k.ignored) continue;
    // A default constraint settles the placement at once and those after it are not looked at. One
    // before it that lacks a reference has already made the solve fail.
    if (k.kind == ConstraintKind::Default) {
      // The component's default frame on the assembly's: the assembly's origin.
      *placement = Transform();
      return true;
    }
    if (!k.has_asm || !k.has_comp) return false;
    constraints.push_back(&k);
  }
  if (constraints.empty()) return false;
  Matrix r;
  // The rotation comes first because the rows for the translation are built from component points
  // already turned by it.
  if (!SolveRotation(constraints, &r)) return false;
  std::vector<Row> rows;
  for (const ConstraintGeometry* k : constraints)
    if (!CollectRows(*k, r, &rows)) return false;
  Vec3 t;
  if (!SolveTranslation(rows, &t)) return false;
  // *placement is written only after both halves have succeeded, so a failed solve leaves the
  // caller's value alone.
  Transform result;
  result.origin = t;
  result.x = Column(r, 0);
  result.y = Column(r, 1);
  result.z = Column(r, 2);
  *placement = result;
  return true;
}

// ---------------------------------------------------------------------------------------
// Components.

unsigned long long ComponentComing() {
  // Counts from 1 for the life of the process, so 0 is free to mean a component that has no number
  // yet.
  static unsigned long long coming = 0;
  return ++coming;
}

int AssembleComponent(Model* assembly, Model* component_model, const Transform& position, const Feature** created) {
  // Contains also holds for a model and itself, so an assembly can be put neither into itself nor
  // into anything it contains. The negated comparison further down refuses NaN too, since any
  // comparison with NaN is false.
  if (!assembly || !component_model || assembly->type() != ModelType::Assembly ||
      (component_model->type() != ModelType::Part && component_model->type() != ModelType::Assembly) ||
      Contains(component_model, assembly))
    return kBadInputs;
  // A component set down beyond the solids' reach (or at no finite place) could not be
  // built or measured: refused as the model file refuses such a placement.
  for (double c : position.origin)
    if (!(std::fabs(c) <= solid::kMaxLength)) return kBadInputs;
  if (!assembly->IdsLeft()) {
    TheJournal().Add(JournalKind::Note, "component " + component_model->DisplayName() + " refused: " +
                                            assembly->NoIdsLeft());
    return kGeneralError;
  }
  const Feature* feature = assembly->AddFeature(feature_type::kComponent, component_model->name(), [&](Feature* f) {
    f->component = std::make_unique<Component>();
    f->component->model = component_model;
    f->component->model_name = component_model->FileName();
    f->component->placement = position;
    // The position given is only where the component starts; it counts as placed once its
    // constraints are solved or the designer confirms them.
    f->component->placed = false;
    f->component->came = ComponentComing();
  });
  TheJournal().Add(JournalKind::Model, "assembled " + component_model->DisplayName() + " into " +
                                           assembly->DisplayName() + " as component " + std::to_string(feature->id));
  if (created) *created = feature;
  return kOk;
}

void SetComponentConstraints(Model* assembly, const Feature* component, std::vector<Constraint> records,
                             const std::vector<ConstraintGeometry>& geometry) {
  Transform placement;
  // The records are stored whether or not the solve succeeds. On failure the component keeps its
  // previous placement and is marked as not placed. The feature must hold a component, since it is
  // dereferenced without a check.
  const bool solved = SolvePlacement(geometry, &placement);
  assembly->EditFeature(component->id, [&](Feature& f) {
    Component& c = *f.component;
    c.constraints = std::move(records);
    if (solved) c.placement = placement;
    c.placed = solved;
  });
}

int RedefineConstraints(Model* assembly, const Feature* component) {
  if (!assembly || !component || !component->component) return kBadInputs;
  std::string what = "constraint redefinition of component " + std::to_string(component->id) + " of " +
                     assembly->DisplayName();
  Script& script = TheScript();
  auto step = script.TakeIf(StepKind::Redefine);
  // A missing answer counts as "quit", and the component is left unchanged.
  if (!step || step->verb == "quit") {
    TheJournal().Add(JournalKind::Selection, what + ": quit");
    return kUserAbort;
  }
  if (step->verb != "done") {
    script.Fail(*step, "a constraint redefinition is answered \"done\" or \"quit\", not \"" + step->verb + "\"");
    return kUserAbort;
  }
  // The designer supplied what the constraints lacked; the component stands placed.
  assembly->EditFeature(component->id, [](Feature& f) {
    Component& c = *f.component;
    for (auto& k : c.constraints) {
      ConstraintKind kind;
      // A type that is not recognised is treated as taking references; `kind` is then unset, and
      // the short circuit keeps it from being read.
      bool takes = !ConstraintKindFromName(k.type, &kind) || ConstraintTakesReferences(kind);
      if (takes && (k.asm_ref.empty() || k.comp_ref.empty()))
        k.attributes = k.attributes.empty() ? "designer" : k.attributes + " designer";
    }
    // Nothing is solved here: the component is marked as placed at the placement it already has.
    c.placed = true;
  });
  TheJournal().Add(JournalKind::Selection, what + ": done");
  return kOk;
}

}  // namespace host
