/*
 * Builds two lists of dimensions, those that vary by instance and those editable at placement,
 * from picks in the current model. Showing dimensions sets m_strDimSymbol, the path text of the
 * member shown, and a later Add copies that text into its row beside the picked dimension's symbol
 * and the typed prompt. In an assembly the member therefore has to be shown before its dimensions
 * are added. The check box decides which list receives the row.
 */
#include "userlib/user_lib_dim_page.h"

#include "common/current_model.h"
#include "common/dimensions.h"
#include "common/messages.h"
#include "common/picks.h"
#include "common/wide_text.h"
#include "userlib/definer_lists.h"
#include "userlib/library_data_file.h"
#include "userlib/user_lib_ref_page.h"

const char* const kLibraryRelationDrivenMessage = "您所选择的尺寸为关系驱动，请重选";

namespace {
constexpr int kDimensionList = 3081;
constexpr int kAddButton = 3082;
constexpr int kRemoveButton = 3083;
constexpr int kShowButton = 3084;
constexpr int kPromptEdit = 3085;
constexpr int kEditableList = 3105;
constexpr int kEditableCheck = 3106;

// Rows are appended with three values for these four columns; the number column is not among the
// values passed.
const std::vector<DefinerColumn> kColumns = {{"序号", 50}, {"尺寸标识", 100}, {"尺寸名称", 100}, {"尺寸提示", 250}};

// Shows every dimension of the model that no relation drives, in the member the path leads
// to (null: the current model itself).
void ShowDimensions(ProSolid model, ProAsmcomppath* path) {
  // A null array means there is nothing to show or free. Otherwise this function releases it after
  // the loop, even if the size query fails and count stays 0.
  ProDimension* dimensions = nullptr;
  CollectDimensions(model, &dimensions);
  if (!dimensions) return;
  int count = 0;
  ProArraySizeGet(dimensions, &count);
  for (int i = 0; i < count; ++i) ProDimensionShow(&dimensions[i], nullptr, nullptr, path);
  ProArrayFree(reinterpret_cast<ProArray*>(&dimensions));
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgUserLibDim, CDialog)
  ON_BN_CLICKED(kAddButton, &CDlgUserLibDim::OnBnClickedAddDim)
  ON_BN_CLICKED(kRemoveButton, &CDlgUserLibDim::OnBnClickedRemoveDim)
  ON_BN_CLICKED(kShowButton, &CDlgUserLibDim::OnBnClickedShowDims)
END_MESSAGE_MAP()

CDlgUserLibDim::CDlgUserLibDim(CWnd* parent) : CDialog(IDD, parent) {}

void CDlgUserLibDim::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kDimensionList, m_lstDims);
  DDX_Control(pDX, kEditableList, m_lstEditDims);
  DDX_Text(pDX, kPromptEdit, m_strDimPrompt);
  DDX_Control(pDX, kEditableCheck, m_chkEditable);
}

// Without a current part or assembly the page still gets its lists (the designer may open a
// model later); it then counts as a part until a model is shown.
BOOL CDlgUserLibDim::OnInitDialog() {
  CDialog::OnInitDialog();
  ProMdl current = nullptr;
  m_bAssembly = ProMdlCurrentGet(&current) == PRO_TK_NO_ERROR && ModelTypeOf(current) == PRO_MDL_ASSEMBLY;
  m_strDimPrompt = "_";
  m_strDimSymbol = "0";
  m_chkEditable.SetCheck(BST_UNCHECKED);
  SetUpDefinerList(&m_lstDims, kColumns);
  SetUpDefinerList(&m_lstEditDims, kColumns);
  bitmaps_.Apply(this, kAddButton, kRemoveButton);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgUserLibDim::OnBnClickedShowDims() {
  RepaintCurrentWindow();
  ProMdl current = nullptr;
  if (ProMdlCurrentGet(&current) != PRO_TK_NO_ERROR) return;
  // Dimensions are drawn by symbol instead of value, so the designer sees on the model the same
  // text that Add writes into the row.
  ProDisplaymodeSet(PRO_DISP_SYMBOLIC);
  if (!m_bAssembly) {
    m_strDimSymbol = "0";
    ShowDimensions(current, nullptr);
    return;
  }
  ShowMessage("请选择零件或组件");
  ProSelection pick = PickOne("prt_or_asm");
  if (!pick) return;
  ProAsmcomppath path;
  ProMdl member = nullptr;
  // Both results are needed: the path becomes the text kept in the rows, and the member model
  // supplies the dimensions to show.
  if (ProSelectionAsmcomppathGet(pick, &path) != PRO_TK_NO_ERROR || ProAsmcomppathMdlGet(&path, &member) != PRO_TK_NO_ERROR)
    return;
  // Checked before m_strDimSymbol changes, so a refused pick leaves the path of the member shown
  // earlier in force.
  if (path.table_num > kMaxLibraryPathIds) {
    AfxMessageBox(kLibraryPathTooDeepMessage, MB_OK);
    return;
  }
  // Only the first table_num entries of the id table belong to the path: with table_num 2 and ids
  // 5 and 12 the vector is {5, 12}.
  m_strDimSymbol = FormatLibraryPath(std::vector<int>(path.comp_id_table, path.comp_id_table + path.table_num));
  ShowDimensions(member, &path);
}

void CDlgUserLibDim::OnBnClickedAddDim() {
  UpdateData(TRUE);
  // The prompt is checked before the pick, so the designer is not asked to select a dimension for
  // a row that would be refused.
  if (RefuseLibraryText(m_strDimPrompt)) return;
  ProSelection pick = PickOne("dimension");
  if (!pick) return;
  ProDimension dimension;
  if (ProSelectionModelitemGet(pick, &dimension) != PRO_TK_NO_ERROR) return;
  ProBoolean driven = PRO_B_FALSE;
  // A relation computes such a dimension's value, so a value set for an instance or typed by the
  // operator would not hold.
  if (ProDimensionIsReldriven(&dimension, &driven) == PRO_TK_NO_ERROR && driven) {
    AfxMessageBox(kLibraryRelationDrivenMessage, MB_OK);
    return;
  }
  // A dimension whose symbol cannot be read has no name to write.
  ProName symbol;
  if (ProDimensionSymbolGet(&dimension, symbol) != PRO_TK_NO_ERROR) return;
  CListCtrl* list = m_chkEditable.GetCheck() == BST_CHECKED ? &m_lstEditDims : &m_lstDims;
  AppendDefinerRow(list, {m_strDimSymbol, CString(FromWide(symbol)), m_strDimPrompt});
  UpdateData(FALSE);
}

void CDlgUserLibDim::OnBnClickedRemoveDim() {
  UpdateData(TRUE);
  if (!RemoveSelectedDefinerRow(&m_lstDims)) return;
  if (RemoveSelectedDefinerRow(&m_lstEditDims)) UpdateData(FALSE);
}
