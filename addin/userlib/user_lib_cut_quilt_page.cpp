/*
 * Collects rows that pair a picked feature's name with the path of the component holding it.
 * Adding runs from the current model through the pick, the name and the path, and a step that
 * fails returns before the list is touched. The rows stay in the list control, from which the
 * definer dialog reads them when it builds the data file.
 */
#include "userlib/user_lib_cut_quilt_page.h"

#include "common/current_model.h"
#include "common/messages.h"
#include "common/picks.h"
#include "common/wide_text.h"
#include "userlib/definer_lists.h"
#include "userlib/library_data_file.h"
#include "userlib/user_lib_ref_page.h"

const char* const kLibraryUnnamedFeatureMessage = "您所选择的特征还没命名。";

namespace {
constexpr int kQuiltList = 3097;
constexpr int kAddButton = 3098;
constexpr int kRemoveButton = 3099;
}  // namespace

BEGIN_MESSAGE_MAP(CDlgUserLibCutQuilt, CDialog)
  ON_BN_CLICKED(kAddButton, &CDlgUserLibCutQuilt::OnBnClickedAddQuilt)
  ON_BN_CLICKED(kRemoveButton, &CDlgUserLibCutQuilt::OnBnClickedRemoveQuilt)
END_MESSAGE_MAP()

CDlgUserLibCutQuilt::CDlgUserLibCutQuilt(CWnd* parent) : CDialog(IDD, parent) {}

void CDlgUserLibCutQuilt::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kQuiltList, m_lstQuilts);
}

BOOL CDlgUserLibCutQuilt::OnInitDialog() {
  CDialog::OnInitDialog();
  SetUpDefinerList(&m_lstQuilts, {{"序号", 50}, {"面组标识", 100}, {"面组名称", 180}});
  bitmaps_.Apply(this, kAddButton, kRemoveButton);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgUserLibCutQuilt::OnBnClickedAddQuilt() {
  UpdateData(TRUE);
  ProMdl current = nullptr;
  if (ProMdlCurrentGet(&current) != PRO_TK_NO_ERROR) return;
  const ProMdlType type = ModelTypeOf(current);
  // Checked before the prompt, so that a pick starts only in a part or an assembly.
  if (type != PRO_MDL_PART && type != PRO_MDL_ASSEMBLY) return;
  ShowMessageStr("请选择剪切面组所在的特征");
  ProSelection pick = PickOne("feature");
  if (!pick) return;
  ProFeature feature;
  if (ProSelectionModelitemGet(pick, &feature) != PRO_TK_NO_ERROR) return;
  ProName name;
  // The row identifies the feature by its name alone within the member, so a feature without one
  // cannot be recorded.
  if (ProModelitemNameGet(&feature, name) != PRO_TK_NO_ERROR) {
    AfxMessageBox(kLibraryUnnamedFeatureMessage, MB_OK);
    return;
  }
  const CString feature_name(FromWide(name));
  if (RefuseLibraryText(feature_name)) return;
  ProAsmcomppath path;
  if (ProSelectionAsmcomppathGet(pick, &path) != PRO_TK_NO_ERROR) return;
  // Paths with more ids than the limit are turned away before the id table is copied.
  if (path.table_num > kMaxLibraryPathIds) {
    AfxMessageBox(kLibraryPathTooDeepMessage, MB_OK);
    return;
  }
  // Only the first table_num entries of the id table count: with table_num 2 and ids 5 and 12 the
  // vector is {5, 12}, and with table_num 0 it is empty.
  AppendDefinerRow(&m_lstQuilts, {FormatLibraryPath(std::vector<int>(path.comp_id_table, path.comp_id_table + path.table_num)),
                                  feature_name});
  UpdateData(FALSE);
}

void CDlgUserLibCutQuilt::OnBnClickedRemoveQuilt() {
  UpdateData(TRUE);
  if (RemoveSelectedDefinerRow(&m_lstQuilts)) UpdateData(FALSE);
}
