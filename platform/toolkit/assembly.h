// Toolkit functions for assembling components and constraining them: a component is
// assembled at an initial position, then its constraints (kind, assembly reference,
// component reference, datum sides, offset, attributes) are set all at once, and the host
// places it where they determine; the designer can finish an incomplete placement in the
// host's interactive constraint redefinition.
#pragma once

#include "toolkit/feature.h"
#include "toolkit/types.h"

typedef enum : int {
  PRO_ASM_MATE = 0,
  PRO_ASM_MATE_OFF = 1,
  PRO_ASM_ALIGN = 2,
  PRO_ASM_ALIGN_OFF = 3,
  PRO_ASM_INSERT = 4,   // an axis or a round surface onto an axis
                        // (the host has no tangent placement: it refuses that one)
  PRO_ASM_ORIENT = 5,
  PRO_ASM_CSYS = 6,
  PRO_ASM_TANGENT = 7,
  PRO_ASM_PNT_ON_SRF = 8,
  PRO_ASM_EDGE_ON_SRF = 9,
  PRO_ASM_DEF_PLACEMENT = 10,
  PRO_ASM_PNT_ON_LINE = 12,
} ProAsmcompConstrType;

// Which side of a datum plane faces the other reference.
typedef enum : int {
  PRO_DATUM_SIDE_RED = -1,
  PRO_DATUM_SIDE_NONE = 0,
  PRO_DATUM_SIDE_YELLOW = 1,
} ProDatumside;

// Constraint attributes, or-ed together.
enum : int {
  PRO_ASM_CONSTR_ATTR_NONE = 0,
  PRO_ASM_CONSTR_ATTR_FORCE = 1,   // recorded; the host keeps such a constraint like any other
  PRO_ASM_CONSTR_ATTR_IGNORE = 2,  // recorded, and left out of the placement
};

typedef struct ProAsmcompconstraintHandle* ProAsmcompconstraint;

// Assembles a part or assembly into an assembly at an initial position (rows 0 to 2: the
// component's x, y and z axes, row 3: its origin, in the assembly's frame). The new
// component stands unplaced until constraints place it.
ProError ProAsmcompAssemble(ProAssembly owner, ProSolid component, ProMatrix init_pos, ProAsmcomp* feature);
// The component's placement in its assembly, laid out as the initial position is.
ProError ProAsmcompPositionGet(ProAsmcomp* component, ProMatrix position);

ProError ProAsmcompconstraintAlloc(ProAsmcompconstraint* constraint);
ProError ProAsmcompconstraintFree(ProAsmcompconstraint constraint);
ProError ProAsmcompconstraintTypeSet(ProAsmcompconstraint constraint, ProAsmcompConstrType type);
// The references are copied from the selections (a null selection takes the reference
// away): the caller keeps and frees its own.
ProError ProAsmcompconstraintAsmreferenceSet(ProAsmcompconstraint constraint, ProSelection reference,
                                             ProDatumside side);
ProError ProAsmcompconstraintCompreferenceSet(ProAsmcompconstraint constraint, ProSelection reference,
                                              ProDatumside side);
ProError ProAsmcompconstraintOffsetSet(ProAsmcompconstraint constraint, double offset);

// Replaces the component's constraints by those of a toolkit array of constraints and places
// the component where they determine (it stays unplaced otherwise). component_path: the
// path from the top assembly in which the references were selected to the component's
// assembly (or to the component itself); null when they were selected in that assembly.
// A constraint may lack a reference: it is recorded so, and the designer completes it in
// the interactive redefinition.
ProError ProAsmcompConstraintsSet(ProAsmcomppath* component_path, ProAsmcomp* component,
                                  ProAsmcompconstraint* constraints);

// The host's interactive redefinition of the component's constraints: PRO_TK_NO_ERROR when
// the designer completes it, PRO_TK_USER_ABORT when the designer quits.
ProError ProAsmcompConstrRedefUI(ProAsmcomp* component);
