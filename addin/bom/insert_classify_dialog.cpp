/*
 * Collects parts of the mold in a list and assembles them into a chosen target assembly. The
 * target buttons set the target's file name, and four of them the search keyword as well; Add then
 * fills the list by keyword or by picking. With default placement an entry needs only its part
 * name. With coordinate system placement the hidden path list holds, at the same index, where the
 * part was picked, and both lists have to stay in step. OK retrieves the target and runs
 * AssembleEntry on the entries in order until one fails.
 */
#include "bom/insert_classify_dialog.h"

#include "common/catalogue_text.h"
#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/messages.h"
#include "common/picks.h"
#include "common/project_settings.h"
#include "common/visits.h"
#include "common/wide_text.h"
#include "placement/assembly.h"
#include "placement/udf_placers.h"

ProMdl InsertClassifyAssembly = nullptr;
const char* const kInsertKeywordFile = "text\\KeyWord.txt";

namespace {

constexpr int kKeywordCheck = 2986;

void Say(const CString& text) { AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION); }

// Retrieves a model by its file name ("x.asm", "x.prt").
bool Retrieve(const CString& file_name, ProMdlType type, ProMdl* model) {
  const std::wstring wide = ToWide(file_name.str());
  return ProMdlRetrieve(wide.c_str(), type, model) == PRO_TK_NO_ERROR;
}

// The first coordinate system of a feature, as a selection of the model itself.
bool FeatureCsysSelection(ProMdl model, int feature_id, ProSelection* selection) {
  ProFeature feature;
  ProGeomitem* items = nullptr;
  if (ProFeatureInit(model, feature_id, &feature) != PRO_TK_NO_ERROR ||
      CollectFeatureCsys(&feature, &items) != PRO_TK_NO_ERROR)
    return false;
  int count = 0;
  ProArraySizeGet(items, &count);
  bool made = false;
  if (count > 0) {
    ProAsmcomppath own;
    // The empty component path makes the selection refer to the model itself, not to an occurrence
    // of it in some assembly.
    InitEmptyCompPath(model, &own);
    // Only the first coordinate system is used. On success the caller owns the selection and has
    // to free it.
    made = ProSelectionAlloc(&own, &items[0], selection) == PRO_TK_NO_ERROR;
  }
  // The array is freed whether or not a selection was made.
  ProArrayFree(reinterpret_cast<ProArray*>(&items));
  return made;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgInsertClassify, CMoldToolDialog)
  ON_BN_CLICKED(1, &CDlgInsertClassify::OnBnClickedOk)
  ON_BN_CLICKED(2959, &CDlgInsertClassify::OnBnClickedCavityInsert)
  ON_BN_CLICKED(2960, &CDlgInsertClassify::OnBnClickedCoreInsert)
  ON_BN_CLICKED(2961, &CDlgInsertClassify::OnBnClickedSliderInsert)
  ON_BN_CLICKED(2962, &CDlgInsertClassify::OnBnClickedLifterInsert)
  ON_BN_CLICKED(3117, &CDlgInsertClassify::OnBnClickedReferencePart)
  ON_BN_CLICKED(3118, &CDlgInsertClassify::OnBnClickedDefaultAssembly)
  ON_BN_CLICKED(3119, &CDlgInsertClassify::OnBnClickedCsysAssembly)
  ON_BN_CLICKED(kKeywordCheck, &CDlgInsertClassify::OnBnClickedByKeyword)
  ON_LBN_SELCHANGE(2958, &CDlgInsertClassify::OnLbnSelchangePartList)
  ON_BN_CLICKED(2963, &CDlgInsertClassify::OnBnClickedAdd)
  ON_BN_CLICKED(2964, &CDlgInsertClassify::OnBnClickedRemove)
END_MESSAGE_MAP()

CDlgInsertClassify::CDlgInsertClassify(CWnd* parent) : CMoldToolDialog(IDD, parent) {}

CDlgInsertClassify::~CDlgInsertClassify() = default;

void CDlgInsertClassify::DoDataExchange(CDataExchange* pDX) {
  CMoldToolDialog::DoDataExchange(pDX);
  DDX_Control(pDX, 2958, m_listParts);
  DDX_Control(pDX, kKeywordCheck, m_chkKeyword);
  DDX_Control(pDX, 2963, m_btnAdd);
  DDX_Control(pDX, 2964, m_btnRemove);
  DDX_Control(pDX, 3120, m_listPaths);
  DDX_Text(pDX, 2987, m_strKeyword);
}

BOOL CDlgInsertClassify::OnInitDialog() {
  CMoldToolDialog::OnInitDialog();
  UpdateData(TRUE);
  ProMdl assembly = nullptr;
  bool manufacturing = false;
  if (!OpenOnMoldAssembly(&assembly, &manufacturing)) return FALSE;
  InsertClassifyAssembly = assembly;
  // The target file names and keywords all begin with this prefix, so without it no target could
  // be named.
  if (ProjectSettings.PartPrefix.IsEmpty()) {
    ShowMessage("没能找到零件或组件的前缀名");
    OnBnClickedCancel();
    return FALSE;
  }
  m_listParts.ResetContent();
  m_listPaths.ResetContent();
  m_listPaths.ShowWindow(SW_HIDE);
  m_chkKeyword.SetCheck(BST_CHECKED);
  m_bReferencePart = false;
  m_strCavityKey.Empty();
  m_strCoreKey.Empty();
  m_strSliderKey.Empty();
  m_strLifterKey.Empty();
  const CString keywords = ReadFileAll(AddInRootFolder + kInsertKeywordFile);
  // When the file reads empty the four keys stay empty, and the keyword becomes just the prefix
  // and an underscore.
  if (!keywords.IsEmpty()) {
    m_strCavityKey = GetItem(keywords, 1, 1);
    m_strCoreKey = GetItem(keywords, 2, 1);
    m_strSliderKey = GetItem(keywords, 3, 1);
    m_strLifterKey = GetItem(keywords, 4, 1);
  }
  // The target radios' ids are not one run (the keyword box lies between 2962 and 3117).
  for (int id : {2959, 2960, 2961, 2962, 3117}) CheckDlgButton(id, id == 2959 ? BST_CHECKED : BST_UNCHECKED);
  CheckRadioButton(3118, 3119, 3118);
  m_bDefaultPlacement = true;
  m_nSelected = -1;
  // Matches the radio button checked above, and has to follow the reading of the keys, because it
  // builds the keyword from one of them.
  ChooseTarget("_cavity_insert.asm", m_strCavityKey);
  bitmaps_.Apply(this);
  PlaceAtRightOfScreen(this);
  UpdateData(FALSE);
  return TRUE;
}

// With the prefix M1 and the keyword CAV, the cavity target is M1_cavity_insert.asm and the search
// text M1_CAV. The closing UpdateData(FALSE) replaces a keyword typed by hand.
void CDlgInsertClassify::ChooseTarget(const char* suffix, const CString& keyword) {
  m_strTargetName = ProjectSettings.PartPrefix + suffix;
  m_strKeyword = ProjectSettings.PartPrefix + "_" + keyword;
  m_bReferencePart = false;
  UpdateData(FALSE);
}

void CDlgInsertClassify::OnBnClickedCavityInsert() { ChooseTarget("_cavity_insert.asm", m_strCavityKey); }
void CDlgInsertClassify::OnBnClickedCoreInsert() { ChooseTarget("_core_insert.asm", m_strCoreKey); }
void CDlgInsertClassify::OnBnClickedSliderInsert() { ChooseTarget("_slider_insert.asm", m_strSliderKey); }
void CDlgInsertClassify::OnBnClickedLifterInsert() { ChooseTarget("_lifter_insert.asm", m_strLifterKey); }

void CDlgInsertClassify::OnBnClickedReferencePart() {
  // The keyword of the target chosen before stays.
  m_strTargetName = ProjectSettings.PartPrefix + "_reference_part.asm";
  // Makes TargetCsys look at feature 1 instead of 7; ChooseTarget resets it when another target is
  // chosen.
  m_bReferencePart = true;
}

void CDlgInsertClassify::OnBnClickedDefaultAssembly() { m_bDefaultPlacement = true; }

void CDlgInsertClassify::OnBnClickedCsysAssembly() {
  m_bDefaultPlacement = false;
  m_chkKeyword.SetCheck(BST_UNCHECKED);
  // Entries added under default placement have no component path, so both lists start empty here
  // and then grow together.
  m_listParts.ResetContent();
  m_listPaths.ResetContent();
  UpdateData(FALSE);
}

void CDlgInsertClassify::OnBnClickedByKeyword() {
  // Adding by keyword goes with the default placement only.
  if (!m_bDefaultPlacement) m_chkKeyword.SetCheck(BST_UNCHECKED);
  UpdateData(FALSE);
}

void CDlgInsertClassify::OnLbnSelchangePartList() { m_nSelected = m_listParts.GetCurSel(); }

void CDlgInsertClassify::OnBnClickedRemove() {
  if (m_nSelected < 0) return;
  m_listParts.DeleteString(static_cast<UINT>(m_nSelected));
  // The path goes with its part; otherwise the entries after it would be paired with the wrong
  // paths.
  if (!m_bDefaultPlacement) m_listPaths.DeleteString(static_cast<UINT>(m_nSelected));
  UpdateData(FALSE);
}

void CDlgInsertClassify::OnBnClickedAdd() {
  UpdateData(TRUE);
  if (m_chkKeyword.GetCheck() == BST_CHECKED) {
    if (m_strKeyword.IsEmpty()) return;
    CString keyword = m_strKeyword;
    // Only the keyword is raised to upper case, so a match needs those letters in upper case in
    // the model name.
    keyword.MakeUpper();
    for (ProMdl part : CollectVisitedModels(InsertClassifyAssembly, AddPartsRecursive)) {
      const CString name = ModelNameOf(part);
      // The keyword may stand anywhere in the name. No path is stored, which is enough because the
      // keyword box stays unchecked under coordinate system placement.
      if (name.Find(keyword) >= 0) m_listParts.AddString(name + ".prt");
    }
  } else {
    ShowMessage("请选择零件");
    ProSelection* picks = nullptr;
    int count = 0;
    // A cancelled or empty pick leaves the list as it was.
    if (ProSelect("part", -1, nullptr, nullptr, nullptr, nullptr, &picks, &count) != PRO_TK_NO_ERROR || count < 1)
      return;
    for (int k = 0; k < count; ++k) {
      ProAsmcomppath path;
      ProMdl part = nullptr;
      if (ProSelectionAsmcomppathGet(picks[k], &path) != PRO_TK_NO_ERROR ||
          ProAsmcomppathMdlGet(&path, &part) != PRO_TK_NO_ERROR)
        continue;
      // Picks go in at the head in the order picked: with A and B listed, picking C and D gives C,
      // D, A, B.
      m_listParts.InsertString(k, ModelNameOf(part) + ".prt");
      // Uses the same index as the part name, since AssembleEntry reads both lists with one index.
      if (!m_bDefaultPlacement) m_listPaths.InsertString(k, ComponentPathText(path));
    }
  }
  UpdateData(FALSE);
}

bool CDlgInsertClassify::TargetCsys(ProMdl target, ProSelection* csys) {
  // The numbers are feature ids, as ProFeatureInit takes them.
  return FeatureCsysSelection(target, m_bReferencePart ? 1 : 7, csys);
}

bool CDlgInsertClassify::AssembleEntry(int index, ProMdl target, ProSelection picked_csys,
                                       ProSelection target_csys) {
  CString entry;
  m_listParts.GetText(index, entry);
  ProMdl part = nullptr;
  // The entry is a file name such as X.prt, from which the part is retrieved; a failure here ends
  // the whole run.
  if (!Retrieve(entry, PRO_MDL_PART, &part)) {
    Say("没能找到零件 " + entry + "，后面的零件没有装配。");
    return false;
  }
  ProError status = PRO_TK_NO_ERROR;
  if (m_bDefaultPlacement) {
    int id = 0;
    status = AssembleDefault(target, part, &id);
  } else {
    CString text;
    ProAsmcomppath path;
    ProMdl placed = nullptr;
    // An entry without a stored path is passed over; returning true lets the loop go on to the
    // next one.
    if (index >= m_listPaths.GetCount()) return true;
    m_listPaths.GetText(index, text);
    // The path text is resolved from InsertClassifyAssembly, the same assembly the picks started
    // in.
    if (!ComponentPathFromText(text, InsertClassifyAssembly, &path) ||
        ProAsmcomppathMdlGet(&path, &placed) != PRO_TK_NO_ERROR)
      return true;  // the part is no longer where it was picked: the entry is passed over
    // Copies the picked coordinate system into the part, using the path to the occurrence that was
    // picked. The result is used as the id of the new feature, and zero or less counts as failure.
    const int copy = PlaceUdfCsysCopy(placed, path, picked_csys);
    ProSelection copied = nullptr;
    if (copy <= 0 || !FeatureCsysSelection(placed, copy, &copied)) {
      Say("没能把坐标系复制到零件 " + entry + " 中，后面的零件没有装配。");
      return false;
    }
    ProAsmcomp component;
    // Pairs the target's own coordinate system with the copy in the part.
    status = AssembleByCsys(target, part, target_csys, copied, &component);
    // The selection was made for this entry alone and is released before the status is examined,
    // so a failed assembly frees it too.
    ProSelectionFree(&copied);
  }
  if (status != PRO_TK_NO_ERROR) {
    CString text;
    text.Format("零件 %s 没能装配到 %s 中（错误 %d），后面的零件没有装配。", entry.GetString(),
                m_strTargetName.GetString(), status);
    Say(text);
    return false;
  }
  return true;
}

void CDlgInsertClassify::OnBnClickedOk() {
  UpdateData(TRUE);
  const int count = m_listParts.GetCount();
  if (count <= 0) return;
  ProMdl target = nullptr;
  // The target is retrieved once, before the user is asked for a coordinate system, so a missing
  // assembly costs no pick.
  if (!Retrieve(m_strTargetName, PRO_MDL_ASSEMBLY, &target)) {
    Say("没能找到组件 " + m_strTargetName);
    return;
  }
  ProSelection picked_csys = nullptr, target_csys = nullptr;
  if (!m_bDefaultPlacement) {
    ShowMessage("请选择坐标系");
    ProSelection pick = PickOne("csys");
    if (!pick) return;
    // Without the target's own coordinate system nothing would be assembled: stop before
    // any copy is made.
    if (!TargetCsys(target, &target_csys)) {
      CString text;
      text.Format("组件 %s 的第%d个特征不是坐标系，没有装配零件。", m_strTargetName.GetString(),
                  m_bReferencePart ? 1 : 7);
      Say(text);
      return;
    }
    // One copy of the pick serves all entries and is freed after the loop.
    ProSelectionCopy(pick, &picked_csys);
  }
  bool completed = true;
  // Stops at the first entry that returns false; parts assembled before it stay in the target.
  for (int i = 0; i < count && completed; ++i) completed = AssembleEntry(i, target, picked_csys, target_csys);
  if (picked_csys) ProSelectionFree(&picked_csys);
  if (target_csys) ProSelectionFree(&target_csys);
  // After a failure the dialog stays open with its list, and the target's window is not opened.
  if (!completed) return;
  OpenInOwnWindow(target, PRO_ASSEMBLY);
  DestroyWindow();
  ActivateCurrentWindow();
}


