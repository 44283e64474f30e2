/*
 * Gathers the part models below an assembly into rows and shows them in a list control; one column
 * table drives the headers, the parameter reads and the cell texts. Opening stores the current
 * assembly in a global, and each refill walks that global again. A click passes the row's model
 * name to the setup dialog through that dialog's global target buffer, and once it closes the list
 * is rebuilt from the models.
 */
#include "bom/bom_list_dialog.h"

#include <unordered_set>

#include "bom/bom_parameters.h"
#include "bom/bom_setup_dialog.h"
#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/messages.h"
#include "common/parameters.h"
#include "common/visits.h"
#include "common/wide_text.h"

ProMdl BomListAssembly = nullptr;

namespace {

constexpr int kBomList = 2623;

struct Column {
  const char* header;
  const char* parameter;  // null: the model name
  int width;
};
// Column c from 1 to 7 lands in values[c - 1], so a new column means changing this size, the loops
// up to 8 and the seven-entry values array together.
const Column kColumns[8] = {
    {"模型名称", nullptr, 180}, {"零件名称", "PART_NAME", 160}, {"规格大小", "ORD_NUMBER", 180},
    {"材质", "MATERIAL", 100},  {"供应商", "SUPPLIER", 100},    {"备注", "COMMENT", 120},
    {"采购", "BUY", 60},        {"出图", "DRW", 60},
};

}  // namespace

std::vector<BomListRow> CollectBomRows(ProSolid assembly) {
  std::vector<BomListRow> rows;
  std::unordered_set<std::string> taken;
  for (ProMdl part : CollectVisitedModels(assembly, AddPartsRecursive)) {
    ProModelitem item;
    if (ProMdlToModelitem(part, &item) != PRO_TK_NO_ERROR) continue;
    if (IsLeftOutOfBom(GetParamValue("BUY", &item))) continue;
    BomListRow row;
    row.part = part;
    row.name = ModelNameOf(part);
    // insert gives false in second for a known name, so a part assembled five times still yields
    // one row.
    if (!taken.insert(row.name.str()).second) continue;  // listed at its first place already
    for (int c = 1; c < 8; ++c) row.values[c - 1] = GetParamValue(kColumns[c].parameter, &item);
    rows.push_back(std::move(row));
  }
  return rows;
}

BEGIN_MESSAGE_MAP(CDlgBOMList, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_SHARED_MESSAGE(WM_PAINT, PaintCaptionLogo)
  ON_SHARED_COMMAND(1, OnBnClickedClose)
  ON_NOTIFY(NM_CLICK, kBomList, &CDlgBOMList::OnClickBomList)
END_MESSAGE_MAP()

CDlgBOMList::CDlgBOMList(CWnd* parent) : CDialog(IDD, parent) {}

CDlgBOMList::~CDlgBOMList() = default;

void CDlgBOMList::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kBomList, m_listBom);
  DDX_Control(pDX, 1, m_btnClose);
}

BOOL CDlgBOMList::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  ProMdl current = nullptr;
  // Without an assembly the dialog ends before BomListAssembly is touched, which then keeps its
  // earlier value.
  if (!GetCurrentAssembly(&current)) {
    EndDialog(IDOK);
    return FALSE;
  }
  BomListAssembly = current;
  m_listBom.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  for (int c = 0; c < 8; ++c) m_listBom.InsertColumn(c, kColumns[c].header, LVCFMT_LEFT, kColumns[c].width);
  FillList();
  ShowMessage("双击列表中的行以对相关的模型进行编辑");
  UpdateData(FALSE);
  return TRUE;
}

void CDlgBOMList::FillList() {
  const std::vector<BomListRow> rows = CollectBomRows(BomListAssembly);
  m_listBom.DeleteAllItems();
  for (size_t r = 0; r < rows.size(); ++r) {
    const int index = m_listBom.InsertItem(static_cast<int>(r), rows[r].name);
    for (int c = 1; c < 8; ++c) m_listBom.SetItemText(index, c, rows[r].values[c - 1]);
  }
}

void CDlgBOMList::OnClickBomList(NMHDR* /*header*/, LRESULT* result) {
  UpdateData(TRUE);
  const int row = m_listBom.GetNextItem(-1, LVNI_SELECTED);
  // A click beside the rows can leave nothing selected; GetNextItem then gives -1.
  if (row < 0) return;
  const CString name = m_listBom.GetItemText(row, 0);
  if (name.IsEmpty()) return;
  // The name must be in the target before the dialog opens, since its OnInitDialog looks the part
  // up by it.
  ToWideBuffer(name.str(), BomSetupTarget, PRO_NAME_SIZE);
  ShowBomSetupDialog();
  // A full refill rather than an update of one row: a BUY changed to "no" takes the row out.
  FillList();
  UpdateData(FALSE);
  if (result) *result = 0;
}
