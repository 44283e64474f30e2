/*
 * Gathers quilt names in a list and copies the quilts they name into a picked part. The list holds
 * only text: choosing a row or pressing OK looks the quilt up again by name in
 * QuiltClassifyAssembly, which OnInitDialog must have set. QuiltCopyTargetPath is filled by the
 * part pick and counts only while m_bPartPicked is true, since both globals outlast the window. A
 * refused copy stops the run and leaves the window open.
 */
#include "bom/quilt_classify_dialog.h"

#include "common/current_model.h"
#include "common/messages.h"
#include "common/picks.h"
#include "common/project_settings.h"
#include "common/visits.h"
#include "common/wide_text.h"
#include "placement/udf_placers.h"

ProMdl QuiltClassifyAssembly = nullptr;
ProAsmcomppath QuiltCopyTargetPath = {nullptr, {}, 0};

namespace {

const char kPickPart[] = "请选择零件";

void Say(const CString& text) { AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION); }

// The quilt of that name the assembly itself owns, as a selection in the assembly.
bool OwnQuilt(const CString& name, ProSelection* selection) {
  ProModelitem item;
  const std::wstring wide = ToWide(name.str());
  if (ProModelitemByNameInit(QuiltClassifyAssembly, PRO_QUILT, wide.c_str(), &item) != PRO_TK_NO_ERROR)
    return false;
  // The empty component path makes the assembly itself the quilt's place, so that no component is
  // named.
  ProAsmcomppath own;
  InitEmptyCompPath(QuiltClassifyAssembly, &own);
  // On success the caller owns the selection and has to release it with ProSelectionFree.
  return ProSelectionAlloc(&own, &item, selection) == PRO_TK_NO_ERROR;
}

// An item without a name gives "", which both callers take as the sign to leave it out.
CString ItemName(ProModelitem* item) {
  ProName name;
  if (ProModelitemNameGet(item, name) != PRO_TK_NO_ERROR) return CString();
  return CString(FromWide(name));
}

}  // namespace

std::vector<CString> QuiltNamesWithKeyword(ProSolid assembly, const CString& keyword) {
  std::vector<CString> names;
  ProFeature* features = nullptr;
  if (ProArrayAlloc(0, sizeof(ProFeature), 1, reinterpret_cast<ProArray*>(&features)) != PRO_TK_NO_ERROR)
    return names;
  // The address of the array pointer is handed over, because a toolkit array can move while it
  // grows.
  ProSolidFeatVisit(assembly, AppendVisitedFeature, FilterActiveNonCompFeat, &features);
  int count = 0;
  ProArraySizeGet(features, &count);
  for (int i = 0; i < count; ++i) {
    ProGeomitem* quilts = nullptr;
    if (CollectFeatureQuilts(&features[i], &quilts) != PRO_TK_NO_ERROR) continue;
    int quilt_count = 0;
    ProArraySizeGet(quilts, &quilt_count);
    // Only the reading depends on the count: an array that came back empty still has to be freed
    // below.
    if (quilt_count > 0) {
      const CString name = ItemName(&quilts[0]);
      // Find minds letter case and accepts a match at any place: "CAV" finds "CAV_1" and "MCAV"
      // but not "cav_1".
      if (!name.IsEmpty() && name.Find(keyword) >= 0) names.push_back(name);
    }
    ProArrayFree(reinterpret_cast<ProArray*>(&quilts));
  }
  ProArrayFree(reinterpret_cast<ProArray*>(&features));
  return names;
}

BEGIN_MESSAGE_MAP(CDlgQuiltClassify, CMoldToolDialog)
  ON_BN_CLICKED(1, &CDlgQuiltClassify::OnBnClickedOk)
  ON_BN_CLICKED(2992, &CDlgQuiltClassify::OnBnClickedAdd)
  ON_LBN_SELCHANGE(2990, &CDlgQuiltClassify::OnLbnSelchangeQuiltList)
  ON_BN_CLICKED(2964, &CDlgQuiltClassify::OnBnClickedRemove)
  ON_BN_CLICKED(2621, &CDlgQuiltClassify::OnBnClickedPickPart)
END_MESSAGE_MAP()

CDlgQuiltClassify::CDlgQuiltClassify(CWnd* parent) : CMoldToolDialog(IDD, parent) {}

CDlgQuiltClassify::~CDlgQuiltClassify() = default;

void CDlgQuiltClassify::DoDataExchange(CDataExchange* pDX) {
  CMoldToolDialog::DoDataExchange(pDX);
  DDX_Text(pDX, 2987, m_strKeyword);
  DDX_Control(pDX, 2991, m_chkKeyword);
  DDX_Control(pDX, 2990, m_listQuilts);
  DDX_Control(pDX, 2621, m_btnPickPart);
  DDX_Control(pDX, 2992, m_btnAdd);
  DDX_Control(pDX, 2964, m_btnRemove);
}

BOOL CDlgQuiltClassify::OnInitDialog() {
  CMoldToolDialog::OnInitDialog();
  UpdateData(TRUE);
  ProMdl assembly = nullptr;
  bool manufacturing = false;
  // The controls are gone once this fails, so the run's state is set up only after it.
  if (!OpenOnMoldAssembly(&assembly, &manufacturing)) return FALSE;
  QuiltClassifyAssembly = assembly;
  // The same dialog object may serve several runs. Without this reset, the path left in
  // QuiltCopyTargetPath by a former run would pass for a fresh pick.
  m_bPartPicked = false;
  m_listQuilts.ResetContent();
  m_chkKeyword.SetCheck(BST_CHECKED);
  m_strKeyword.Empty();
  m_nSelected = -1;
  bitmaps_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgQuiltClassify::OnBnClickedPickPart() {
  ShowMessage(kPickPart);
  ProSelection pick = PickOne("part");
  ProAsmcomppath path;
  // A pick that is broken off changes neither the path nor the flag, so a part chosen earlier
  // stays in force.
  if (!pick || ProSelectionAsmcomppathGet(pick, &path) != PRO_TK_NO_ERROR) return;
  QuiltCopyTargetPath = path;
  m_bPartPicked = true;
}

// The check box decides whether names come from a keyword search or from picks on the model.
// Neither way compares with the rows already there, so a quilt added twice is listed twice, and OK
// handles each row by itself.
void CDlgQuiltClassify::OnBnClickedAdd() {
  UpdateData(TRUE);
  if (m_chkKeyword.GetCheck() == BST_CHECKED) {
    if (m_strKeyword.IsEmpty()) return;
    CString keyword = m_strKeyword;
    // Only the local copy is raised to upper case; the exchange at the end puts the keyword back
    // as it was typed.
    keyword.MakeUpper();
    for (const CString& name : QuiltNamesWithKeyword(QuiltClassifyAssembly, keyword)) m_listQuilts.AddString(name);
  } else {
    ShowMessage("请选择面组");
    ProSelection* picks = nullptr;
    int count = 0;
    // The -1 sets no upper limit on the number of picks.
    if (ProSelect("dtmqlt", -1, nullptr, nullptr, nullptr, nullptr, &picks, &count) != PRO_TK_NO_ERROR || count < 1)
      return;
    int position = 0;
    for (int k = 0; k < count; ++k) {
      ProModelitem item;
      if (ProSelectionModelitemGet(picks[k], &item) != PRO_TK_NO_ERROR) continue;
      const CString name = ItemName(&item);
      if (name.IsEmpty()) continue;
      // Only the assembly's own quilts are copied: one of a component would be looked for
      // by its name among them, and another quilt that only shares the name be copied.
      if (item.owner != QuiltClassifyAssembly) {
        ShowMessage(name + " 不是装配本身的面组");
        continue;
      }
      // Picked names go to the top of the list in the order of picking. The position advances only
      // for a name really inserted: of three picks with the second refused, the others take rows 0
      // and 1.
      m_listQuilts.InsertString(position++, name);
    }
  }
  UpdateData(FALSE);
}

void CDlgQuiltClassify::OnLbnSelchangeQuiltList() {
  // Without a chosen row GetCurSel gives -1, the value m_nSelected also starts with.
  m_nSelected = m_listQuilts.GetCurSel();
  if (m_nSelected < 0) return;
  CString name;
  m_listQuilts.GetText(m_nSelected, name);
  // The window is drawn afresh first, so that only the chosen quilt stays highlighted.
  RepaintCurrentWindow();
  ProSelection quilt = nullptr;
  if (!OwnQuilt(name, &quilt)) return;
  ProSelectionHighlight(quilt, PRO_COLOR_EDGE_HIGHLIGHT);
  ProSelectionFree(&quilt);
}

void CDlgQuiltClassify::OnBnClickedRemove() {
  if (m_nSelected < 0) return;
  m_listQuilts.DeleteString(static_cast<UINT>(m_nSelected));
  UpdateData(FALSE);
}

void CDlgQuiltClassify::OnBnClickedOk() {
  UpdateData(TRUE);
  if (!m_bPartPicked) {
    ShowMessage(kPickPart);
    return;
  }
  ProMdl part = nullptr;
  // The window is modeless and the model can change after the pick, so the path is resolved to a
  // part again at each OK.
  if (ProAsmcomppathMdlGet(&QuiltCopyTargetPath, &part) != PRO_TK_NO_ERROR) {
    Say("没能找到要复制面组的零件，请重新选择零件。");
    return;
  }
  const int count = m_listQuilts.GetCount();
  if (count <= 0) return;
  for (int i = 0; i < count; ++i) {
    CString name;
    m_listQuilts.GetText(i, name);
    ProSelection quilt = nullptr;
    if (!OwnQuilt(name, &quilt)) continue;  // no quilt of the assembly bears the name any more
    const ProError status = PlaceUdfQuiltCopy(part, QuiltCopyTargetPath, quilt);
    ProSelectionFree(&quilt);
    // The rows before the refused one are already copied and nothing here takes them back. The
    // list stays as it is, and another OK begins at row 0 again.
    if (status != PRO_TK_NO_ERROR) {
      CString text;
      text.Format("面组 %s 没能复制到零件 %s 中（错误 %d），后面的面组没有复制。", name.GetString(),
                  ModelNameOf(part).GetString(), status);
      Say(text);
      return;
    }
  }
  OnBnClickedCancel();
}


