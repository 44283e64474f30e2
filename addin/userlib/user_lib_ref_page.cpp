/*
 * Builds the list of placement references, one row for each constraint. Choosing a constraint sets
 * its type name and the assembly kinds on offer; choosing a kind derives the component's matching
 * kind and a default prompt. Add then verifies these choices, lets the designer pick the
 * component's reference, and stores its encoded symbol, name, kinds and prompt as a row. The order
 * is thus constraint, kind, Add, with m_nConstraint as the state that links the steps. A surface
 * without a name can be given one on this page before it is added.
 */
#include "userlib/user_lib_ref_page.h"

#include <vector>

#include "common/current_model.h"
#include "common/messages.h"
#include "common/picks.h"
#include "common/wide_text.h"
#include "userlib/definer_lists.h"
#include "userlib/library_data_file.h"
#include "userlib/library_placement.h"

const char* const kLibraryUnnamedReferenceMessage = "您所选择的参照面还没命名。";
const char* const kLibraryChooseConstraintMessage = "请先选择约束类型和组件参照类型。";
const char* const kLibraryPathTooDeepMessage = "所选参照所在的组件层次超过9层。";

namespace {

constexpr int kConstraintCombo = 3073;
constexpr int kAsmKindCombo = 3074;
constexpr int kReferenceList = 3075;
constexpr int kAddButton = 3076;
constexpr int kRemoveButton = 3077;
constexpr int kSetNameButton = 3078;
constexpr int kNameEdit = 3079;
constexpr int kPromptEdit = 3080;

// The kinds the operator may pick in the assembly for each constraint the page offers.
const std::vector<const char*>& AsmKinds(int constraint) {
  // The position here is the index in kLibraryConstraints, and CompKind and the planarity test in
  // Add use the same numbers. Reordering one table means changing all of these together.
  static const std::vector<const char*> kinds[8] = {
      {kLibrarySurfaceWord},
      {kLibraryPointWord, kLibraryAxisWord, kLibrarySurfaceWord},
      {kLibrarySurfaceWord},
      {kLibraryPointWord, kLibrarySurfaceWord},
      {kLibrarySurfaceWord},
      {kLibrarySurfaceWord},
      {kLibraryPointWord, kLibraryAxisWord},
      {kLibraryCsysWord},
  };
  // An index outside 0 to 7, such as -1 for no constraint, gives an empty list, so Offered then
  // returns false. Both lists are static, which keeps the returned reference valid.
  static const std::vector<const char*> none;
  return constraint >= 0 && constraint < 8 ? kinds[constraint] : none;
}

// The component's kind for the assembly's: the same, except for the two point constraints,
// where a point meets a surface or a line.
CString CompKind(int constraint, const CString& asm_kind) {
  // With constraint 3, a point to be picked in the assembly asks for a surface on the component,
  // and a surface asks for a point. Constraint 1 with an axis falls through to the last line and
  // stays an axis.
  if (constraint == 3) return asm_kind == kLibraryPointWord ? kLibrarySurfaceWord : kLibraryPointWord;
  if (constraint == 6) return asm_kind == kLibraryPointWord ? kLibraryAxisWord : kLibraryPointWord;
  return asm_kind;
}

bool Offered(int constraint, const CString& asm_kind) {
  for (const char* kind : AsmKinds(constraint))
    if (asm_kind == kind) return true;
  return false;
}

// The text is matched, not the position in the combo box, so the order of the entries there does
// not matter. Text that matches no constraint gives -1.
int ConstraintOfItem(const CString& item) {
  for (int i = 0; i < 8; ++i)
    if (item == kLibraryConstraints[i].item) return i;
  return -1;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgUserLibDfAsmRef, CDialog)
  ON_CBN_SELCHANGE(kConstraintCombo, &CDlgUserLibDfAsmRef::OnSelchangeConstraint)
  ON_CBN_SELCHANGE(kAsmKindCombo, &CDlgUserLibDfAsmRef::OnSelchangeAsmRefType)
  ON_BN_CLICKED(kAddButton, &CDlgUserLibDfAsmRef::OnBnClickedAddRef)
  ON_BN_CLICKED(kRemoveButton, &CDlgUserLibDfAsmRef::OnBnClickedReduceRef)
  ON_BN_CLICKED(kSetNameButton, &CDlgUserLibDfAsmRef::OnBnClickedSetRefName)
END_MESSAGE_MAP()

CDlgUserLibDfAsmRef::CDlgUserLibDfAsmRef(CWnd* parent) : CDialog(IDD, parent) {}

void CDlgUserLibDfAsmRef::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_CBString(pDX, kConstraintCombo, m_strConstraintItem);
  DDX_Control(pDX, kConstraintCombo, m_cboConstraint);
  DDX_CBString(pDX, kAsmKindCombo, m_strAsmRefType);
  DDX_Control(pDX, kAsmKindCombo, m_cboAsmRefType);
  DDX_Control(pDX, kReferenceList, m_lstAsmRefs);
  DDX_Text(pDX, kNameEdit, m_strRefName);
  DDX_Text(pDX, kPromptEdit, m_strPrompt);
}

BOOL CDlgUserLibDfAsmRef::OnInitDialog() {
  CDialog::OnInitDialog();
  m_strConstraintType.Empty();
  m_strCompRefType.Empty();
  m_strRefKind = "0";
  m_nConstraint = -1;
  m_nAsmRefType = 0;
  m_strConstraintItem.Empty();
  m_strAsmRefType.Empty();
  m_strRefName.Empty();
  m_strPrompt = "请选择";
  SetUpDefinerList(&m_lstAsmRefs, {{"序号", 42},
                                   {"参照标识", 80},
                                   {"参照名称", 80},
                                   {"约束类型", 120},
                                   {"元件参照类型", 80},
                                   {"组件参照类型", 80},
                                   {"选择提示", 100}});
  bitmaps_.Apply(this, kAddButton, kRemoveButton);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgUserLibDfAsmRef::OnSelchangeConstraint() {
  const int selected = m_cboConstraint.GetCurSel();
  if (selected < 0) return;
  m_cboConstraint.GetLBText(selected, m_strConstraintItem);
  m_nConstraint = ConstraintOfItem(m_strConstraintItem);
  // Everything derived from the former constraint is cleared first; otherwise Add could combine
  // the new constraint with a kind chosen for the old one. When several kinds are offered, both
  // kind fields stay empty until the designer chooses.
  m_cboAsmRefType.ResetContent();
  m_strAsmRefType.Empty();
  m_strCompRefType.Empty();
  m_strConstraintType.Empty();
  if (m_nConstraint >= 0) {
    m_strConstraintType = kLibraryConstraints[m_nConstraint].type_name;
    const auto& kinds = AsmKinds(m_nConstraint);
    for (const char* kind : kinds) m_cboAsmRefType.AddString(kind);
    // One kind only: the choice is made for the designer.
    if (kinds.size() == 1) {
      m_strAsmRefType = kinds[0];
      m_strCompRefType = CompKind(m_nConstraint, m_strAsmRefType);
      m_strPrompt = CString("请选择") + kinds[0];
    }
  }
  UpdateData(FALSE);
}

void CDlgUserLibDfAsmRef::OnSelchangeAsmRefType() {
  m_nAsmRefType = m_cboAsmRefType.GetCurSel();
  if (m_nAsmRefType < 0) return;
  m_cboAsmRefType.GetLBText(m_nAsmRefType, m_strAsmRefType);
  // With a single kind, OnSelchangeConstraint has already set the component's kind and the prompt,
  // so choosing it again does not overwrite a prompt the designer has edited.
  if (AsmKinds(m_nConstraint).size() > 1) {
    m_strCompRefType = CompKind(m_nConstraint, m_strAsmRefType);
    m_strPrompt = "请选择" + m_strAsmRefType;
  }
  UpdateData(FALSE);
}

void CDlgUserLibDfAsmRef::OnBnClickedAddRef() {
  // This copies the combo texts, which may have been typed, while m_nConstraint follows only a
  // selection from the list. The comparison further down relies on that difference.
  UpdateData(TRUE);
  ProMdl current = nullptr;
  if (ProMdlCurrentGet(&current) != PRO_TK_NO_ERROR) return;
  const ProMdlType type = ModelTypeOf(current);
  if (type != PRO_MDL_PART && type != PRO_MDL_ASSEMBLY) return;
  // With five rows in the list the click ends here without a message.
  if (m_lstAsmRefs.GetItemCount() >= kMaxReferences) return;
  // The constraint chosen from the list, and a kind it offers; a typed text chooses nothing.
  if (m_nConstraint < 0 || m_strConstraintItem != kLibraryConstraints[m_nConstraint].item ||
      !Offered(m_nConstraint, m_strAsmRefType) || m_strCompRefType.IsEmpty()) {
    AfxMessageBox(kLibraryChooseConstraintMessage, MB_OK);
    return;
  }
  if (RefuseLibraryText(m_strPrompt)) return;

  ShowMessageStr("请选择" + m_strCompRefType);
  // The pick is made in the component, so the filter follows the component's kind and not the
  // assembly's. For constraint 3 with an assembly point, the designer selects a surface here.
  ProSelection pick = PickOne(LibraryFilterOfWord(m_strCompRefType));
  if (!pick) return;
  ProModelitem item;
  if (ProSelectionModelitemGet(pick, &item) != PRO_TK_NO_ERROR) return;
  ProName name;
  if (ProModelitemNameGet(&item, name) != PRO_TK_NO_ERROR) {
    AfxMessageBox(kLibraryUnnamedReferenceMessage, MB_OK);
    return;
  }
  const CString ref_name(FromWide(name));
  // The name comes from the model but goes into the same row as the typed prompt, so it has to
  // pass the same check.
  if (RefuseLibraryText(ref_name)) return;
  int kind = 0;
  switch (item.type) {
    case PRO_SURFACE: {
      kind = 1;
      ProSurface surface;
      ProSrftype surface_type = PRO_SRF_OTHER;
      // A surface counts as planar only if both queries succeed and report a plane; a failed query
      // is treated as not planar.
      const bool plane = ProSurfaceInit(item.owner, item.id, &surface) == PRO_TK_NO_ERROR &&
                         ProSurfaceTypeGet(surface, &surface_type) == PRO_TK_NO_ERROR &&
                         surface_type == PRO_SRF_PLANE;
      // Constraint 3 pairs a surface with a point and accepts a surface of another shape. Under
      // constraint 0, for example, a picked cylinder is refused.
      if (m_nConstraint != 3 && !plane) {
        AfxMessageBox(kLibraryNotPlanarMessage, MB_OK);
        return;
      }
      break;
    }
    case PRO_AXIS: kind = 2; break;
    case PRO_POINT: kind = 3; break;
    case PRO_CSYS: kind = 4; break;
    // Other item types add no row, so from here on kind is between 1 and 4.
    default: return;
  }
  m_strRefKind.Format("%d", kind);
  ProAsmcomppath path;
  if (ProSelectionAsmcomppathGet(pick, &path) != PRO_TK_NO_ERROR) return;
  // A path of exactly kMaxLibraryPathIds ids still passes; a longer one is refused before it is
  // encoded.
  if (path.table_num > kMaxLibraryPathIds) {
    AfxMessageBox(kLibraryPathTooDeepMessage, MB_OK);
    return;
  }
  // For a surface picked under constraint 3 in the member with ids 5 and 12 of an assembly, the
  // fields are assembly true, kind 1, constraint 3 and path {5, 12}.
  LibraryRefSymbol symbol;
  symbol.assembly = type == PRO_MDL_ASSEMBLY;
  symbol.kind = kind;
  symbol.constraint = m_nConstraint;
  symbol.path.assign(path.comp_id_table, path.comp_id_table + path.table_num);
  // The values follow the column order after the number column: the component's kind stands before
  // the assembly's, the reverse of the order in which they are chosen.
  AppendDefinerRow(&m_lstAsmRefs, {FormatLibraryRefSymbol(symbol), ref_name, m_strConstraintType, m_strCompRefType,
                                   m_strAsmRefType, m_strPrompt});
  UpdateData(FALSE);
}

void CDlgUserLibDfAsmRef::OnBnClickedReduceRef() {
  UpdateData(TRUE);
  if (RemoveSelectedDefinerRow(&m_lstAsmRefs)) UpdateData(FALSE);
}

void CDlgUserLibDfAsmRef::OnBnClickedSetRefName() {
  UpdateData(TRUE);
  if (m_strRefName.IsEmpty() || RefuseLibraryText(m_strRefName)) return;
  ShowMessage("请选择面");
  ProSelection pick = PickOne("surface,sldface");
  if (!pick) return;
  ProModelitem item;
  // The name is set on the model item itself, which is where Add reads it when the same surface is
  // picked as a reference.
  if (ProSelectionModelitemGet(pick, &item) == PRO_TK_NO_ERROR)
    ProModelitemNameSet(&item, ToWide(m_strRefName.str()).c_str());
  UpdateData(FALSE);
}
