// Component assembly by named datums: each function assembles a component at the identity
// position and constrains it, one constraint per pair of datums (found by name) or per pair
// of references the caller picked. None shows a message.
//
// Results: 0 when the component was assembled and its constraints set; -4 (before anything
// is assembled) when a named datum, or the slider's component 48, is missing; otherwise the
// host's status when it refused to assemble the component or to take its constraints (the
// component, once assembled, then stands unplaced and its id is still reported).
#pragma once

#include <vector>

#include "toolkit/toolkit.h"

// The slider assembly's component (the slider body) whose datums the slider functions use.
constexpr int kSliderBodyComponentId = 48;

// A wear plate on a slider: BOTTOM / TOP mated, ADTM2 / SIDE aligned at off_x, SIDE / FRONT
// mated at off_y. A datum that is missing leaves its constraint without that reference and
// opens the host's constraint redefinition, in which the designer completes the placement;
// the result is then the redefinition's (PRO_TK_USER_ABORT when the designer quits, the
// plate staying unplaced in the assembly).
int AssembleWearPlateByDatums(ProAssembly assembly, ProSolid component, double off_x, double off_y, ProAsmcomp* out);

int AssembleByAlignOrient(ProAssembly assembly, ProSolid component, ProSelection asm_ref1, ProSelection comp_ref1,
                          ProSelection asm_ref2, ProSelection comp_ref2, ProAsmcomppath path);
int AssembleByCsys(ProAssembly assembly, ProSolid component, ProSelection asm_csys, ProSelection comp_csys,
                   ProAsmcomp* out);
int AssembleByCsysInPath(ProAssembly assembly, ProSolid component, ProSelection asm_csys, ProSelection comp_csys,
                         ProAsmcomp* out, ProAsmcomppath path);
int AssembleByAlignAlignEdge(ProAssembly assembly, ProSolid component, ProSelection asm_ref1, ProSelection comp_ref1,
                             ProSelection asm_ref2, ProSelection comp_ref2, ProSelection asm_ref3,
                             ProSelection comp_ref3, ProAsmcomp* out, ProAsmcomppath path);
// The default placement; *out_id is the new component's id (0 when the host refused it).
int AssembleDefault(ProAssembly assembly, ProSolid component, int* out_id);

// The slider members. *out_id is 0 until the component is assembled.
int AssembleSliderLockBlock(ProAssembly slider, ProSolid component, int* out_id);
int AssembleSliderGuideRailRight(ProAssembly slider, ProSolid component, double offset, int* out_id);
int AssembleSliderGuideRailLeft(ProAssembly slider, ProSolid component, double offset, int* out_id);
// side above 0: the point PNT4 (holder: the axis A_3), else PNT3 (A_2).
int AssembleSliderAngularPin(ProAssembly slider, ProSolid component, int side, int* out_id);
int AssembleSliderAngularPinHolder(ProAssembly slider, ProSolid component, int side, int* out_id);

// The two axes aligned and the two planes mated (align 0) or aligned (align not 0). The
// offset band: strictly between -0.01 and 0.01 the plain kind without an offset; otherwise
// the offset kind, and the offset is given only strictly outside the band (at exactly
// -0.01 or 0.01 the offset kind keeps the host's offset of 0). *out_id is written only
// when the component was assembled.
int AssembleByAxisAndPlane(ProAssembly assembly, ProSolid component, const char* asm_axis, const char* comp_axis,
                           const char* asm_plane, const char* comp_plane, double offset, int align, int* out_id);
