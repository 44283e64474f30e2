/*
 * Runs the placement of nylon parting locks from a modeless window. Opening it checks the
 * assembly, the part prefix and the gate type, then asks for a datum point and keeps a copy of it.
 * OK reads the data file of the chosen diameter into m_spec, and PlaceLocks turns that into one
 * sized part and three features at each point of the picked point's feature. The copied point is
 * the state that links opening to OK, and FreePoint releases it however the window ends.
 */
#include "components/parting_lock_dialog.h"

#include <cstdlib>

#include "common/catalogue_text.h"
#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/messages.h"
#include "common/picks.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "common/series.h"
#include "common/visits.h"
#include "common/wide_text.h"
#include "moldbase/record/injector_model_params.h"
#include "placement/point_placement.h"
#include "placement/udf_placers.h"
#include "win32/file_system.h"

namespace {

constexpr int kDiameterCombo = 2560;
constexpr const char* kFolder = "component_info\\parting_lock\\";
constexpr const char* kTemplate = "component_model\\parting_lock\\parting_lock.prt";
constexpr const char* kNotTopAssembly = "请打开模具总装图来进行加尼龙锁模器的操作。";
constexpr const char* kNoPinPointGate = "当前的模具类型不需进行加尼龙锁模器的操作。";
constexpr const char* kChooseDiameter = "请选择尼龙锁模器的规格";
constexpr const char* kNotPlaced = "尼龙锁模器未能放置";

// The three models of the top assembly the locks reach, with their paths and planes.
struct LockModels {
  ProAsmcomppath host_path{}, cavity_path{}, core_path{};
  ProMdl host = nullptr, cavity = nullptr, core = nullptr;
};

// Says which component is missing, so the caller only has to stop. Joined with || in PlaceLocks,
// the first miss ends the search and a single message appears.
bool Reach(ProMdl top, std::initializer_list<int> ids, ProAsmcomppath* path, ProMdl* model, const char* what) {
  if (ComponentPathTo(top, ids, path, model)) return true;
  ShowMessageStr(CString("找不到") + what + "，" + kNotPlaced);
  return false;
}

}  // namespace

// Text that is no number counts as 0, as does a line number outside 1 to 10.
double PartingLockSpec::Value(int n) const { return n >= 1 && n <= 10 ? std::atof(values[n - 1]) : 0.0; }

// Diameter "16" reads "16PLData.txt". The spec is written only after the file has proved to hold
// text, so a refusal leaves the former values in place.
bool ReadPartingLockData(const CString& diameter, PartingLockSpec* spec) {
  const CString file = diameter + "PLData.txt";
  if (!win32::IsSafePathComponent(file.str())) return false;  // a typed text leads nowhere else
  const CString text = ReadFileAll(AddInRootFolder + kFolder + file);
  if (text.IsEmpty()) return false;
  for (int n = 1; n <= 10; ++n) spec->values[n - 1] = GetItem(text, n, 1);
  return true;
}

PositionRows PartingLockPartRows(double diameter, const PartingLockSpec& s) {
  return {{0, s.Value(1)},  {2, s.Value(2)},  {3, s.Value(3)},  {5, s.Value(4)}, {6, s.Value(5)},
          {10, s.Value(6)}, {11, s.Value(7)}, {12, s.Value(8)}, {20, diameter},  {21, s.Value(9)}};
}

// PlaceLocks passes this list as a bare pointer without a count, so the number and order of the
// values must stay as the placer expects them. The same holds for the screw hole's seven.
std::vector<double> PartingLockStraightHoleValues(double diameter, const PartingLockSpec& s) {
  return {diameter, s.Value(3), s.Value(10)};
}

std::vector<double> PartingLockScrewHoleValues(double diameter, const PartingLockSpec& s) {
  return {diameter, 3.5, s.Value(6), 19.0, (s.Value(1) - s.Value(6)) * 0.5, 17.0, s.Value(1)};
}

BEGIN_MESSAGE_MAP(CDlgPartingLock, CModelessDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_SHARED_MESSAGE(WM_PAINT, PaintCaptionLogo)
  ON_WM_CLOSE()
  ON_BN_CLICKED(1, &CDlgPartingLock::OnBnClickedOk)
  ON_BN_CLICKED(2, &CDlgPartingLock::OnBnClickedCancel)
END_MESSAGE_MAP()

CDlgPartingLock::CDlgPartingLock(CWnd* parent) : CModelessDialog(IDD, parent) {}

CDlgPartingLock::~CDlgPartingLock() { FreePoint(); }

void CDlgPartingLock::DoDataExchange(CDataExchange* pDX) {
  CModelessDialog::DoDataExchange(pDX);
  DDX_CBString(pDX, kDiameterCombo, m_strDiameter);
  DDX_Control(pDX, kDiameterCombo, m_comboDiameter);
}

// May be called repeatedly: the pointer is cleared after the free, so the destructor finds nothing
// left after OK, Cancel or a refusal.
void CDlgPartingLock::FreePoint() {
  if (m_pickedPoint) ProSelectionFree(&m_pickedPoint);
  m_pickedPoint = nullptr;
}

// Returns FALSE so that OnInitDialog can leave with it in one statement.
BOOL CDlgPartingLock::Refuse() {
  FreePoint();
  DestroyWindow();
  return FALSE;
}

BOOL CDlgPartingLock::OnInitDialog() {
  CModelessDialog::OnInitDialog();
  UpdateData(TRUE);
  FreePoint();  // a point of an earlier window is never taken over
  ProMdl top = nullptr;
  if (!GetCurrentAssembly(&top)) return Refuse();
  if (ModelRole(top) != "Top_Assembly") {
    AfxMessageBox(kNotTopAssembly, MB_OK);
    return Refuse();
  }
  if (!KnowPartPrefix(top)) return Refuse();
  const CString gate = ReadMoldBaseGateType();
  if (gate != "细水口" && gate != "简化型细水口") {
    AfxMessageBox(kNoPinPointGate, MB_OK);
    return Refuse();
  }
  FillComboWithSeries(&m_comboDiameter, AddInRootFolder + kFolder + "PL_DiaSeries.txt");
  // Set in the member only; the combo shows it at the UpdateData(FALSE) below, once a point has
  // been picked.
  m_strDiameter = "16";
  ShowMessage("请选择尼龙锁模器的放置点");
  ProSelection picked = PickOne("point");
  if (!picked || ProSelectionCopy(picked, &m_pickedPoint) != PRO_TK_NO_ERROR) {
    // A failed copy must leave no pointer behind that FreePoint would pass to ProSelectionFree.
    m_pickedPoint = nullptr;
    ShowMessage("未选择尼龙锁模器的放置点");
    DestroyWindow();
    ActivateCurrentWindow();
    return FALSE;
  }
  ok_cancel_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

// Each early return keeps the window and the picked point, so the designer can choose another
// diameter and press OK again. The point is freed only after PlaceLocks has succeeded, because the
// placement reads it.
void CDlgPartingLock::OnBnClickedOk() {
  UpdateData(TRUE);
  if (m_strDiameter.IsEmpty()) {
    AfxMessageBox(kChooseDiameter, MB_OK);
    return;
  }
  if (!ReadPartingLockData(m_strDiameter, &m_spec)) {
    // A typed diameter without its data would size a new part with another one's values.
    AfxMessageBox("没有直径为 " + m_strDiameter + " 的尼龙锁模器数据，请选择系列中的直径", MB_OK);
    return;
  }
  if (!PlaceLocks()) return;
  FreePoint();
  UpdateData(FALSE);
  DestroyWindow();
}

bool CDlgPartingLock::PlaceLocks() {
  const CString part_name = ProjectSettings.PartPrefix + "_PartingLock" + m_strDiameter;
  if (!CheckPlacementPart(part_name, "parting_lock")) return false;
  ProMdl top = nullptr;
  if (ProMdlCurrentGet(&top) != PRO_TK_NO_ERROR) return false;

  // Every reference is found before anything changes.
  LockModels m;
  if (!Reach(top, {47, 50}, &m.host_path, &m.host, "锁模器所在的组件") ||
      !Reach(top, {46, 41, 50}, &m.cavity_path, &m.cavity, "A板") ||
      !Reach(top, {47, 46, 64}, &m.core_path, &m.core, "B板"))
    return false;
  // held lives until the function returns, so the four reference selections outlast the last
  // placement that uses them.
  OwnedSelections held;
  ProSelection host_top = held.Keep(NamedSurfaceSelection(m.host, "top", &m.host_path));
  ProSelection host_front = held.Keep(NamedSurfaceSelection(m.host, "front", &m.host_path));
  ProSelection cavity_plane = held.Keep(NamedSurfaceSelection(m.cavity, "top_plane", &m.cavity_path));
  ProSelection core_plane = held.Keep(NamedSurfaceSelection(m.core, "top", &m.core_path));
  ProModelitem point;
  ProAsmcomppath point_path;
  ProFeature point_feature;
  // The point's owner, its component path and its feature are all needed below: the feature
  // supplies the other points, the path locates them in the assembly, and the owner decides the
  // external flags.
  if (!host_top || !host_front || !cavity_plane || !core_plane ||
      ProSelectionModelitemGet(m_pickedPoint, &point) != PRO_TK_NO_ERROR ||
      ProSelectionAsmcomppathGet(m_pickedPoint, &point_path) != PRO_TK_NO_ERROR ||
      ProGeomitemFeatureGet(&point, &point_feature) != PRO_TK_NO_ERROR) {
    ShowMessageStr(CString("找不到放置的参考，") + kNotPlaced);
    return false;
  }

  const double diameter = std::atof(m_strDiameter);
  PreparedPart lock(part_name, "parting_lock");
  // The callback's result tells Prepare whether the dimensions could be set; if Prepare fails, no
  // feature has been placed yet.
  if (!lock.Prepare(kTemplate, [&](ProMdl, ProDimension* dims) {
        return SetDimValuesAtPositions(dims, PartingLockPartRows(diameter, m_spec)) == PRO_TK_NO_ERROR;
      }))
    return false;
  const std::vector<double> straight = PartingLockStraightHoleValues(diameter, m_spec);
  const std::vector<double> screw = PartingLockScrewHoleValues(diameter, m_spec);
  // A reference is external when the point belongs to another model than the one receiving the
  // hole. For a point in the A plate, the straight hole's flag is false and the screw hole's is
  // true.
  const bool straight_external = point.owner != m.cavity, screw_external = point.owner != m.core;

  const int failed = ForEachFeaturePoint(&point_feature, &point_path, [&](ProSelection at, const std::string&) {
                       // All three placements run in this order even if an earlier one fails, and
                       // a point counts as failed once, however many of its three went wrong.
                       const ProError placed[] = {
                           PlaceUdfPartingLock(m.host, m.host_path, host_top, host_front, at),
                           PlaceUdfPlStrHole(m.cavity, m.cavity_path, cavity_plane, at, straight.data(),
                                             straight_external),
                           PlaceUdfPlScrewHole(m.core, m.core_path, core_plane, at, screw.data(), screw_external)};
                       return placed[0] == PRO_TK_NO_ERROR && placed[1] == PRO_TK_NO_ERROR &&
                              placed[2] == PRO_TK_NO_ERROR;
                     }).failed;
  // Failed points are reported but do not make the function return false, so OK still closes the
  // window.
  if (failed > 0) {
    CString text;
    text.Format("%d 个放置点的尼龙锁模器未能全部放置", failed);
    ShowMessageStr(text);
  }
  lock.Release();
  RepaintCurrentWindow();
  ProTreetoolRefresh(m.host);
  ActivateCurrentWindow();
  return true;
}

void CDlgPartingLock::OnBnClickedCancel() {
  FreePoint();
  DestroyWindow();
}

// Both other ways of closing take Cancel's path, so the point is freed and the window destroyed
// there too.
void CDlgPartingLock::OnCancel() { OnBnClickedCancel(); }
void CDlgPartingLock::OnClose() { OnBnClickedCancel(); }
