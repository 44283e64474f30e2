/*
 * Places components in two stages: the component is assembled at the identity position, then a
 * list of planned constraints is set on it in one call. The references are either selections from
 * the caller or datums looked up by name, for which selections are made here and freed when the
 * function ends. Each slider function describes its three constraints as a table and leaves
 * lookup, assembly and constraining to one shared routine. A failure in the second stage does not
 * take the component out again, so callers must expect a component that is present but unplaced.
 */
#include "placement/assembly.h"

#include <vector>

#include "common/wide_text.h"

namespace {

// The result of a missing datum or slider body.
constexpr int kMissing = PRO_TK_E_NOT_FOUND;

// One constraint as the functions plan it; a null selection is a reference that was not found.
struct Planned {
  ProAsmcompConstrType type;
  ProSelection asm_ref;
  ProDatumside asm_side;
  ProSelection comp_ref;
  ProDatumside comp_side;
  bool has_offset;
  double offset;
};

void Identity(ProMatrix m) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) m[r][c] = r == c ? 1.0 : 0.0;
}

// The component starts at the assembly's own origin and axes, and has no constraints until
// Constrain sets them.
ProError AssembleAtIdentity(ProAssembly assembly, ProSolid component, ProAsmcomp* out) {
  ProMatrix identity;
  Identity(identity);
  return ProAsmcompAssemble(assembly, component, identity, out);
}

// A datum of a model by name and item type, the name held to the host's name size.
bool FindDatum(ProMdl model, ProType type, const char* name, ProModelitem* item) {
  ProName wide;
  // A null name, or one that ToWideBuffer refuses, counts as not found, so callers have a single
  // failure to handle.
  if (!name || !ToWideBuffer(name, wide, PRO_NAME_SIZE)) return false;
  return ProModelitemByNameInit(model, type, wide, item) == PRO_TK_NO_ERROR;
}

// Selections the function makes, freed when it ends.
class Selections {
 public:
  Selections() = default;
  // A copy would hold the same handles and free them a second time, so copying is barred.
  Selections(const Selections&) = delete;
  Selections& operator=(const Selections&) = delete;
  ~Selections() {
    for (ProSelection& s : made_) ProSelectionFree(&s);
  }
  // A selection of the item (in the path, or on its own); null when the item was not found.
  ProSelection Make(bool found, ProModelitem* item, ProAsmcomppath* path) {
    if (!found) return nullptr;
    ProSelection selection = nullptr;
    // A failed allocation gives null just as a missing item does, and Constrain then leaves that
    // reference out.
    if (ProSelectionAlloc(path, item, &selection) != PRO_TK_NO_ERROR) return nullptr;
    made_.push_back(selection);
    return selection;
  }

 private:
  std::vector<ProSelection> made_;
};

// Builds the constraints into a toolkit array, sets them on the component and frees them.
ProError Constrain(ProAsmcomppath* path, ProAsmcomp* component, const std::vector<Planned>& plan) {
  ProAsmcompconstraint* array = nullptr;
  if (ProArrayAlloc(0, sizeof(ProAsmcompconstraint), 1, reinterpret_cast<ProArray*>(&array)) != PRO_TK_NO_ERROR)
    return PRO_TK_OUT_OF_MEMORY;
  // The handles are also kept here because freeing the toolkit array releases the array's storage,
  // not the constraints listed in it.
  std::vector<ProAsmcompconstraint> made;
  for (const Planned& p : plan) {
    ProAsmcompconstraint constraint = nullptr;
    if (ProAsmcompconstraintAlloc(&constraint) != PRO_TK_NO_ERROR) continue;
    made.push_back(constraint);
    ProAsmcompconstraintTypeSet(constraint, p.type);
    // A null reference is skipped, not treated as an error: the default placement has no
    // references at all, and a wear plate may lack some of its datums.
    if (p.asm_ref) ProAsmcompconstraintAsmreferenceSet(constraint, p.asm_ref, p.asm_side);
    if (p.comp_ref) ProAsmcompconstraintCompreferenceSet(constraint, p.comp_ref, p.comp_side);
    if (p.has_offset) ProAsmcompconstraintOffsetSet(constraint, p.offset);
    // PRO_VALUE_UNUSED as the index appends, so the constraints keep the order of the plan. The
    // array's address is passed because the array may move as it grows.
    ProArrayObjectAdd(reinterpret_cast<ProArray*>(&array), PRO_VALUE_UNUSED, 1, &constraint);
  }
  ProError status = ProAsmcompConstraintsSet(path, component, array);
  ProArrayFree(reinterpret_cast<ProArray*>(&array));
  // The constraints are freed only after the host has been given them, and also when it refused
  // them; the host's status is what the caller gets.
  for (ProAsmcompconstraint constraint : made) ProAsmcompconstraintFree(constraint);
  return status;
}

// A path of length 0 stands for the assembly itself, which is what a selection of the assembly's
// own datums needs.
bool RootPath(ProAssembly assembly, ProAsmcomppath* path) {
  ProIdTable ids;
  ids[0] = -1;
  return ProAsmcomppathInit(assembly, ids, 0, path) == PRO_TK_NO_ERROR;
}

// A datum to look up: in the slider body (member 48) or in the assembly, or in the component.
enum class Where { Body, Assembly, Component };
// The owner in `where` decides two things in AssembleSliderMember: the model searched for the
// name, and the path its selection is made in.
struct Datum {
  Where where;
  ProType type;
  const char* name;
};

// Looks up the six datums of a slider function, in constraint order, assembles the
// component and sets the three constraints.
struct SliderConstraint {
  ProAsmcompConstrType type;
  Datum asm_datum;
  Datum comp_datum;
  ProDatumside asm_side;
  ProDatumside comp_side;
  bool has_offset;
  double offset;
};

// Every lookup is done before the component is assembled, so a missing body or datum returns with
// the slider unchanged. The plan must have exactly three rows, which the array reference enforces
// at compile time.
int AssembleSliderMember(ProAssembly slider, ProSolid component, const SliderConstraint (&plan)[3], int* out_id) {
  // Cleared first, so that each early return below reports no component.
  if (out_id) *out_id = 0;
  ProAsmcomppath root, body_path;
  ProIdTable ids;
  // The path is one level deep: the body must be a direct component of the slider assembly.
  ids[0] = kSliderBodyComponentId;
  ids[1] = -1;
  ProMdl body = nullptr;
  if (!RootPath(slider, &root) || ProAsmcomppathInit(slider, ids, 1, &body_path) != PRO_TK_NO_ERROR ||
      ProAsmcomppathMdlGet(&body_path, &body) != PRO_TK_NO_ERROR)
    return kMissing;

  // The second index follows `datums` below: 0 is the reference on the slider's side, 1 the one on
  // the new component.
  ProModelitem items[3][2];
  for (int i = 0; i < 3; ++i) {
    const Datum* datums[2] = {&plan[i].asm_datum, &plan[i].comp_datum};
    for (int side = 0; side < 2; ++side) {
      const Datum& d = *datums[side];
      ProMdl owner = d.where == Where::Body ? body : d.where == Where::Assembly ? slider : component;
      if (!FindDatum(owner, d.type, d.name, &items[i][side])) return kMissing;
    }
  }

  ProAsmcomp member;
  if (ProError status = AssembleAtIdentity(slider, component, &member); status != PRO_TK_NO_ERROR) return status;
  // Reported before the constraints are set, so the caller can still find the component when the
  // host refuses them.
  if (out_id) *out_id = member.id;

  // The selections must live until Constrain has used them; they are freed after the return value
  // has been computed.
  Selections selections;
  std::vector<Planned> constraints;
  for (int i = 0; i < 3; ++i) {
    // This choice must match the owner used in the lookup: a datum found in the body needs the
    // path to the body, one found in the slider the root path.
    ProAsmcomppath* asm_path = plan[i].asm_datum.where == Where::Body ? &body_path : &root;
    ProSelection asm_ref = selections.Make(true, &items[i][0], asm_path);
    // The component's datums are selected without a path, as items of its own model.
    ProSelection comp_ref = selections.Make(true, &items[i][1], nullptr);
    constraints.push_back({plan[i].type, asm_ref, plan[i].asm_side, comp_ref, plan[i].comp_side, plan[i].has_offset,
                           plan[i].offset});
  }
  return Constrain(nullptr, &member, constraints);
}

// Short names for the constraint tables. Yellow and red are the two opposite sides of a datum
// plane; kNone is passed where a reference is given no side.
constexpr ProDatumside kNone = PRO_DATUM_SIDE_NONE;
constexpr ProDatumside kYellow = PRO_DATUM_SIDE_YELLOW;
constexpr ProDatumside kRed = PRO_DATUM_SIDE_RED;

}  // namespace

// Unlike the slider members, the plate is assembled before any datum is looked up, so a missing
// datum does not stop it: the constraints are set with what was found and the designer is asked
// for the rest.
int AssembleWearPlateByDatums(ProAssembly assembly, ProSolid component, double off_x, double off_y, ProAsmcomp* out) {
  // The names pair up by index with kCompNames, and both follow the order of the rows in `plan`; a
  // change to one needs the same change in the others.
  static const char* const kAsmNames[3] = {"BOTTOM", "ADTM2", "SIDE"};
  static const char* const kCompNames[3] = {"TOP", "SIDE", "FRONT"};
  if (!out) return PRO_TK_BAD_INPUTS;
  if (ProError status = AssembleAtIdentity(assembly, component, out); status != PRO_TK_NO_ERROR) return status;

  ProModelitem asm_items[3], comp_items[3];
  // Both start as false because comp_found[i] is not assigned when the assembly datum of its pair
  // is missing.
  bool asm_found[3] = {}, comp_found[3] = {};
  bool incomplete = false;
  for (int i = 0; i < 3; ++i) {
    asm_found[i] = FindDatum(assembly, PRO_SURFACE, kAsmNames[i], &asm_items[i]);
    // The component's datum of a pair whose assembly datum is missing is not looked up.
    if (asm_found[i]) comp_found[i] = FindDatum(component, PRO_SURFACE, kCompNames[i], &comp_items[i]);
    incomplete = incomplete || !asm_found[i] || !comp_found[i];
  }

  ProAsmcomppath root;
  bool rooted = RootPath(assembly, &root);
  Selections selections;
  ProSelection asm_refs[3], comp_refs[3];
  for (int i = 0; i < 3; ++i) {
    asm_refs[i] = selections.Make(asm_found[i] && rooted, &asm_items[i], &root);
    comp_refs[i] = selections.Make(comp_found[i], &comp_items[i], nullptr);
  }
  std::vector<Planned> plan = {
      {PRO_ASM_MATE, asm_refs[0], kYellow, comp_refs[0], kYellow, false, 0.0},
      {PRO_ASM_ALIGN_OFF, asm_refs[1], kYellow, comp_refs[1], kYellow, true, off_x},
      {PRO_ASM_MATE_OFF, asm_refs[2], kYellow, comp_refs[2], kYellow, true, off_y},
  };
  // A refusal by the host returns here, so the redefinition opens only once the constraints have
  // been accepted.
  if (ProError status = Constrain(nullptr, out, plan); status != PRO_TK_NO_ERROR) return status;
  // What the datums could not give, the designer gives.
  if (incomplete) return ProAsmcompConstrRedefUI(out);
  return PRO_TK_NO_ERROR;
}

// The component's handle stays local, so the caller gets a status but no id. The align pair
// positions the component; the orient pair only turns it, without fixing a distance.
int AssembleByAlignOrient(ProAssembly assembly, ProSolid component, ProSelection asm_ref1, ProSelection comp_ref1,
                          ProSelection asm_ref2, ProSelection comp_ref2, ProAsmcomppath path) {
  ProAsmcomp own;
  if (ProError status = AssembleAtIdentity(assembly, component, &own); status != PRO_TK_NO_ERROR) return status;
  return Constrain(&path, &own,
                   {{PRO_ASM_ALIGN, asm_ref1, kNone, comp_ref1, kNone, false, 0.0},
                    {PRO_ASM_ORIENT, asm_ref2, kNone, comp_ref2, kNone, false, 0.0}});
}

// One pair of coordinate systems fixes position and rotation completely, so no second constraint
// is needed.
int AssembleByCsys(ProAssembly assembly, ProSolid component, ProSelection asm_csys, ProSelection comp_csys,
                   ProAsmcomp* out) {
  if (!out) return PRO_TK_BAD_INPUTS;
  if (ProError status = AssembleAtIdentity(assembly, component, out); status != PRO_TK_NO_ERROR) return status;
  return Constrain(nullptr, out, {{PRO_ASM_CSYS, asm_csys, kNone, comp_csys, kNone, false, 0.0}});
}

// Differs from AssembleByCsys in handing the caller's path to the host along with the constraint,
// where that function passes none.
int AssembleByCsysInPath(ProAssembly assembly, ProSolid component, ProSelection asm_csys, ProSelection comp_csys,
                         ProAsmcomp* out, ProAsmcomppath path) {
  if (!out) return PRO_TK_BAD_INPUTS;
  if (ProError status = AssembleAtIdentity(assembly, component, out); status != PRO_TK_NO_ERROR) return status;
  return Constrain(&path, out, {{PRO_ASM_CSYS, asm_csys, kNone, comp_csys, kNone, false, 0.0}});
}

// The references are not checked here: a null one is left out of its constraint by Constrain, and
// the host's status tells whether the result was accepted.
int AssembleByAlignAlignEdge(ProAssembly assembly, ProSolid component, ProSelection asm_ref1, ProSelection comp_ref1,
                             ProSelection asm_ref2, ProSelection comp_ref2, ProSelection asm_ref3,
                             ProSelection comp_ref3, ProAsmcomp* out, ProAsmcomppath path) {
  if (!out) return PRO_TK_BAD_INPUTS;
  if (ProError status = AssembleAtIdentity(assembly, component, out); status != PRO_TK_NO_ERROR) return status;
  return Constrain(&path, out,
                   {{PRO_ASM_ALIGN, asm_ref1, kYellow, comp_ref1, kYellow, false, 0.0},
                    {PRO_ASM_ALIGN, asm_ref2, kYellow, comp_ref2, kNone, false, 0.0},
                    {PRO_ASM_EDGE_ON_SRF, asm_ref3, kNone, comp_ref3, kNone, false, 0.0}});
}

int AssembleDefault(ProAssembly assembly, ProSolid component, int* out_id) {
  ProAsmcomp own;
  ProError status = AssembleAtIdentity(assembly, component, &own);
  // The id is read only on success, since a refused component leaves `own` unset.
  if (out_id) *out_id = status == PRO_TK_NO_ERROR ? own.id : 0;
  if (status != PRO_TK_NO_ERROR) return status;
  // The default placement lines up the default coordinate systems of component and assembly, so
  // the constraint carries neither references nor an offset.
  return Constrain(nullptr, &own, {{PRO_ASM_DEF_PLACEMENT, nullptr, kNone, nullptr, kNone, false, 0.0}});
}

int AssembleSliderLockBlock(ProAssembly slider, ProSolid component, int* out_id) {
  // Nothing here depends on an argument, so the table is static; the rail and pin functions build
  // theirs on each call from `offset` or `side`. An offset of 0.0 with the flag true is still
  // handed to the host explicitly.
  static const SliderConstraint kPlan[3] = {
      {PRO_ASM_ALIGN_OFF, {Where::Body, PRO_SURFACE, "TOP_SURFACE"}, {Where::Component, PRO_SURFACE, "TOP"}, kYellow,
       kYellow, true, 0.0},
      {PRO_ASM_ALIGN_OFF, {Where::Assembly, PRO_SURFACE, "SIDE"}, {Where::Component, PRO_SURFACE, "SIDE"}, kYellow,
       kYellow, true, 0.0},
      {PRO_ASM_PNT_ON_SRF, {Where::Assembly, PRO_SURFACE, "ADTM3"}, {Where::Component, PRO_POINT, "APNT0"}, kNone,
       kNone, false, 0.0},
  };
  return AssembleSliderMember(slider, component, kPlan, out_id);
}

// The caller's offset goes into the second row, between the two TOP planes; the other rows hold
// the rail against the body's right side and level with the slider's FRONT.
int AssembleSliderGuideRailRight(ProAssembly slider, ProSolid component, double offset, int* out_id) {
  const SliderConstraint plan[3] = {
      {PRO_ASM_ALIGN, {Where::Body, PRO_SURFACE, "RIGHT_SIDE_SURFACE"}, {Where::Component, PRO_SURFACE, "FRONT"},
       kYellow, kYellow, false, 0.0},
      {PRO_ASM_ALIGN_OFF, {Where::Assembly, PRO_SURFACE, "TOP"}, {Where::Component, PRO_SURFACE, "TOP"}, kYellow,
       kYellow, true, offset},
      {PRO_ASM_ALIGN_OFF, {Where::Assembly, PRO_SURFACE, "FRONT"}, {Where::Component, PRO_SURFACE, "SIDE"}, kYellow,
       kYellow, true, 0.0},
  };
  return AssembleSliderMember(slider, component, plan, out_id);
}

// Not the right rail with just another body surface: the component's SIDE and FRONT also change
// places. Here SIDE lies on the body and FRONT lines up with the slider's FRONT.
int AssembleSliderGuideRailLeft(ProAssembly slider, ProSolid component, double offset, int* out_id) {
  const SliderConstraint plan[3] = {
      {PRO_ASM_ALIGN, {Where::Body, PRO_SURFACE, "LEFT_SIDE_SURFACE"}, {Where::Component, PRO_SURFACE, "SIDE"},
       kYellow, kYellow, false, 0.0},
      {PRO_ASM_ALIGN_OFF, {Where::Assembly, PRO_SURFACE, "TOP"}, {Where::Component, PRO_SURFACE, "TOP"}, kYellow,
       kYellow, true, offset},
      {PRO_ASM_ALIGN_OFF, {Where::Assembly, PRO_SURFACE, "FRONT"}, {Where::Component, PRO_SURFACE, "FRONT"}, kYellow,
       kYellow, true, 0.0},
  };
  return AssembleSliderMember(slider, component, plan, out_id);
}

// A side of 1 picks PNT4, while 0 and -1 both pick PNT3. The last row pairs yellow with red, so
// the component's FRONT faces the opposite way from the slider's SIDE.
int AssembleSliderAngularPin(ProAssembly slider, ProSolid component, int side, int* out_id) {
  const SliderConstraint plan[3] = {
      {PRO_ASM_ALIGN, {Where::Body, PRO_SURFACE, "DTM2"}, {Where::Component, PRO_SURFACE, "TOP"}, kYellow, kYellow,
       false, 0.0},
      {PRO_ASM_PNT_ON_LINE, {Where::Body, PRO_POINT, side > 0 ? "PNT4" : "PNT3"}, {Where::Component, PRO_AXIS, "A_1"},
       kNone, kNone, false, 0.0},
      {PRO_ASM_ORIENT, {Where::Assembly, PRO_SURFACE, "SIDE"}, {Where::Component, PRO_SURFACE, "FRONT"}, kYellow, kRed,
       true, 0.0},
  };
  return AssembleSliderMember(slider, component, plan, out_id);
}

// The point-on-line pair is reversed compared with the pin: here the body supplies the axis and
// the component the point, so the item types change sides along with the names.
int AssembleSliderAngularPinHolder(ProAssembly slider, ProSolid component, int side, int* out_id) {
  const SliderConstraint plan[3] = {
      {PRO_ASM_ALIGN, {Where::Body, PRO_SURFACE, "DTM2"}, {Where::Component, PRO_SURFACE, "TOP"}, kYellow, kYellow,
       false, 0.0},
      {PRO_ASM_PNT_ON_LINE, {Where::Body, PRO_AXIS, side > 0 ? "A_3" : "A_2"}, {Where::Component, PRO_POINT, "APNT0"},
       kNone, kNone, false, 0.0},
      {PRO_ASM_ORIENT, {Where::Assembly, PRO_SURFACE, "SIDE"}, {Where::Component, PRO_SURFACE, "FRONT"}, kYellow, kRed,
       true, 0.0},
  };
  return AssembleSliderMember(slider, component, plan, out_id);
}

int AssembleByAxisAndPlane(ProAssembly assembly, ProSolid component, const char* asm_axis, const char* comp_axis,
                           const char* asm_plane, const char* comp_plane, double offset, int align, int* out_id) {
  ProModelitem items[4];
  // All four datums must exist before anything is assembled. The even entries belong to the
  // assembly and the odd ones to the component, as the selections below expect.
  if (!FindDatum(assembly, PRO_AXIS, asm_axis, &items[0]) || !FindDatum(component, PRO_AXIS, comp_axis, &items[1]) ||
      !FindDatum(assembly, PRO_SURFACE, asm_plane, &items[2]) ||
      !FindDatum(component, PRO_SURFACE, comp_plane, &items[3]))
    return kMissing;

  ProAsmcomp own;
  if (ProError status = AssembleAtIdentity(assembly, component, &own); status != PRO_TK_NO_ERROR) return status;
  // Unlike in the slider members, the id is not cleared beforehand, so after an earlier return the
  // caller's variable keeps its old value.
  if (out_id) *out_id = own.id;

  ProAsmcomppath root;
  bool rooted = RootPath(assembly, &root);
  Selections selections;
  // Inside the band the planes simply touch or line up; at its edges and beyond they stand
  // off, and the offset is handed over only strictly beyond.
  bool off = !(offset > -0.01 && offset < 0.01);
  // At 0.5 both flags are true and at 0.005 both are false. At exactly 0.01 `off` is true but this
  // is false, so the offset kind is set without a number.
  bool give_offset = offset < -0.01 || offset > 0.01;
  ProAsmcompConstrType plane_kind = align ? (off ? PRO_ASM_ALIGN_OFF : PRO_ASM_ALIGN)
                                          : (off ? PRO_ASM_MATE_OFF : PRO_ASM_MATE);
  // The axis pair comes first and has no sides; the plane pair then fixes the position along the
  // axis, with yellow sides facing each other when mated and facing the same way when aligned.
  return Constrain(nullptr, &own,
                   {{PRO_ASM_ALIGN, selections.Make(rooted, &items[0], &root), kNone,
                     selections.Make(true, &items[1], nullptr), kNone, false, 0.0},
                    {plane_kind, selections.Make(rooted, &items[2], &root), kYellow,
                     selections.Make(true, &items[3], nullptr), kYellow, give_offset, offset}});
}

