/*
 * Lets a picked plate's dimensions be edited as text fields and written back. OnInitDialog takes
 * the pick, fills the fields through ReadPlate, then lays the matching catalogue file's values
 * over them; choosing a tree entry repeats that last step with another file. OK works from the
 * fields: it checks the required numbers, sets the dimensions by symbol and regenerates.
 * m_PickedPlate links these steps, and while it is null OK changes nothing.
 */
#include "slider/wear_plate_redefine_dialog.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/catalogue_text.h"
#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/dimensions.h"
#include "common/folder_lists.h"
#include "common/messages.h"
#include "common/parameters.h"
#include "common/picks.h"
#include "common/project_settings.h"
#include "slider/accessory_placements.h"
#include "slider/accessory_placer_dialog.h"
#include "slider/accessory_spec.h"
#include "slider/slider_symbols.h"

const char* const kPickWearPlateMessage = "请选择需要修改的耐磨板";
const char* const kNotANumberMessage = "请输入数字：";

namespace {
enum : int {
  kSpecTree = 2812,
  kWidthEdit = 2791,
  kLengthEdit = 2419,
  kDirectionCombo = 2795,
  kR1Combo = 2793,
  kR2Combo = 2794,
  kCorner1Combo = 2796,
  kA1Edit = 2821,
  kB1Edit = 2825,
  kPreviewFrame = 2333,
};
constexpr UINT kPreviewBitmap = 2273;
// The plate's symbols: each corner's code and radius, each hole's offsets a and b ...
namespace ap = slider_templates::accessory_plate;
}  // namespace

// The limits lie midway between the codes 0.0, 0.1 and 0.2 that OnBnClickedOk writes, so a stored
// 0.1 that reads back slightly off still gives the radius style.
CString CornerStyleOfCode(double code) {
  if (code <= 0.05) return kSharpCorner;
  if (code <= 0.15) return kRadiusCorner;
  return kLugCorner;
}

// OnBnClickedOk writes 90 or 0, so 1.0 separates the two with room for rounding.
CString DirectionOfAngle(double d2) { return d2 > 1.0 ? kLengthwise : kCrosswise; }

bool IsNumberText(const CString& text) {
  CString trimmed = text;
  trimmed.Trim();
  if (trimmed.IsEmpty()) return false;
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(trimmed.GetString(), &end);
  // The whole text must be used up: "12x" stops at the x and is refused. ERANGE refuses "1e999",
  // and the finite test refuses "inf" and "nan", which strtod accepts.
  return *end == '\0' && errno != ERANGE && std::isfinite(value);
}

BEGIN_MESSAGE_MAP(CDlgWearPltReDF, CModelessDialog)
  ON_WM_PAINT()
  ON_WM_DESTROY()
  ON_BN_CLICKED(IDOK, &CDlgWearPltReDF::OnBnClickedOk)
  ON_BN_CLICKED(IDCANCEL, &CDlgWearPltReDF::OnBnClickedCancel)
  ON_NOTIFY(TVN_SELCHANGED, kSpecTree, &CDlgWearPltReDF::OnTvnSelchangedSpecTree)
END_MESSAGE_MAP()

CDlgWearPltReDF::CDlgWearPltReDF(CWnd* parent) : CModelessDialog(IDD, parent) {}

void CDlgWearPltReDF::DoDataExchange(CDataExchange* pDX) {
  CModelessDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kWidthEdit, m_Width);
  DDX_Text(pDX, kLengthEdit, m_Length);
  DDX_CBString(pDX, kDirectionCombo, m_Direction);
  DDX_CBString(pDX, kR1Combo, m_R1);
  DDX_CBString(pDX, kR2Combo, m_R2);
  // The ids of the four corners must stay consecutive: for i = 3 the controls are 2799, 2824 and
  // 2828.
  for (int i = 0; i < 4; ++i) {
    DDX_CBString(pDX, kCorner1Combo + i, m_Corner[i]);
    DDX_Text(pDX, kA1Edit + i, m_A[i]);
    DDX_Text(pDX, kB1Edit + i, m_B[i]);
  }
  DDX_Control(pDX, kSpecTree, m_SpecTree);
  DDX_Control(pDX, kPreviewFrame, m_Preview);
}

void CDlgWearPltReDF::ReadPlate(ProMdl plate) {
  ProDimension* dims = nullptr;
  if (CollectDimensions(static_cast<ProSolid>(plate), &dims) != PRO_TK_NO_ERROR && !dims) return;
  // A symbol the plate lacks leaves its field empty.
  auto read = [dims](const char* symbol, double* value) {
    return GetDimValueBySymbol(dims, symbol, value) == PRO_TK_NO_ERROR;
  };
  auto shown = [&read](const char* symbol, CString* field) {
    double value = 0.0;
    if (read(symbol, &value)) *field = FormatNumber(value, 2);
  };
  double value = 0.0;
  // Shown as ten times the dimension without decimals, so 0.4 appears as "4"; OnBnClickedOk
  // divides by 10 again.
  if (read(ap::kScrewCount, &value)) m_ScaledD0.Format("%0.0f", value * 10);
  shown(ap::kThickness, &m_Thickness);
  shown(ap::kWidth, &m_Width);
  shown(ap::kLength, &m_Length);
  shown(ap::kR1, &m_R1);
  shown(ap::kR2, &m_R2);
  for (int i = 0; i < 4; ++i)
    if (read(ap::kCornerCodes[i], &value)) m_Corner[i] = CornerStyleOfCode(value);
  if (read(ap::kDirection, &value)) m_Direction = DirectionOfAngle(value);
  for (int i = 0; i < 4; ++i) {
    shown(ap::kHoleA[i], &m_A[i]);
    shown(ap::kHoleB[i], &m_B[i]);
  }
  ProArrayFree(reinterpret_cast<ProArray*>(&dims));
}

void CDlgWearPltReDF::ReadSpecFile(const CString& path) {
  std::vector<CString> values;
  if (!ReadSpecValues(path, 6, &values)) return;
  m_Width = values[0];
  m_Length = values[1];
  m_Thickness = values[2];
  m_ScaledD0 = values[3];
  // The file holds one a and one b, so the four corners get the same pair, replacing the offsets
  // read from the plate.
  for (int i = 0; i < 4; ++i) {
    m_A[i] = values[4];
    m_B[i] = values[5];
  }
}

BOOL CDlgWearPltReDF::OnInitDialog() {
  // Every opening starts from empty fields and without a plate.
  for (CString* text : {&m_Thickness, &m_ScaledD0, &m_Width, &m_Length, &m_Direction, &m_R1, &m_R2}) text->Empty();
  for (int i = 0; i < 4; ++i) m_Corner[i].Empty(), m_A[i].Empty(), m_B[i].Empty();
  // OnBnClickedOk relies on this null: a cancelled or refused pick leaves the dialog open, and a
  // plate kept from an earlier opening would otherwise be changed.
  m_PickedPlate = nullptr;
  CModelessDialog::OnInitDialog();
  UpdateData(TRUE);
  ProMdl slider = nullptr;
  if (!GetCurrentSliderAssembly(&slider)) {
    DestroyWindow();
    return FALSE;
  }
  ShowMessage(kPickWearPlateMessage);
  ProAsmcomppath path;
  ProMdl plate = PickComponentModel("part", &path);
  if (!plate) return FALSE;  // the dialog stays open, empty
  const CString role = ModelRole(plate);
  if (role != "Wear Plate" && role != "SAP") {
    AfxMessageBox(kPickWearPlateMessage, MB_OK);
    return FALSE;
  }
  m_PickedPlate = plate;
  ReadPlate(plate);
  // ReadPlate must come first, because the file name is built from the width and length it read:
  // "30" and "100" give W30L100.txt. Where that file can be read, its values win over the plate's.
  ReadSpecFile(AddInRootFolder + kWearPlateFolder + "\\W" + m_Width + "L" + m_Length + ".txt");
  m_SpecTree.SetItemHeight(18);
  FillTreeWithCatalogueFiles(&m_SpecTree, AddInRootFolder + kWearPlateFolder, nullptr);
  m_PreviewBitmap.DeleteObject();
  m_PreviewBitmap.LoadBitmap(kPreviewBitmap);
  buttons_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgWearPltReDF::OnTvnSelchangedSpecTree(NMHDR* /*notify*/, LRESULT* result) {
  *result = 0;
  // Fetches what was typed first; the UpdateData(FALSE) at the end rewrites the controls from the
  // members and would otherwise undo edits to fields the file does not hold, such as R1.
  UpdateData(TRUE);
  const HTREEITEM item = m_SpecTree.GetSelectedItem();
  if (item) ReadSpecFile(AddInRootFolder + kWearPlateFolder + "\\" + RealItemName(&m_SpecTree, item));
  UpdateData(FALSE);
}

bool CDlgWearPltReDF::FieldsAreNumbers() {
  bool radius = false, lug = false;
  for (const CString& corner : m_Corner) {
    radius = radius || corner == kRadiusCorner;
    lug = lug || corner == kLugCorner;
  }
  // A null name marks a radius that no corner uses, which the loop skips: with four sharp corners
  // R1 and R2 may stay empty.
  const std::pair<const char*, const CString*> fields[] = {
      {"W", &m_Width}, {"L", &m_Length}, {radius ? "R1" : nullptr, &m_R1}, {lug ? "R2" : nullptr, &m_R2}};
  for (const auto& [name, text] : fields) {
    if (!name || IsNumberText(*text)) continue;
    AfxMessageBox(CString(kNotANumberMessage) + name, MB_OK);
    return false;
  }
  return true;
}

void CDlgWearPltReDF::OnBnClickedOk() {
  UpdateData(TRUE);
  if (!m_PickedPlate) {
    AfxMessageBox(kPickWearPlateMessage, MB_OK);  // no plate was accepted at this opening
    return;
  }
  // Needed before num below, since atof turns text such as "abc" into 0 without complaint.
  if (!FieldsAreNumbers()) return;
  ProDimension* dims = nullptr;
  if (CollectDimensions(static_cast<ProSolid>(m_PickedPlate), &dims) != PRO_TK_NO_ERROR && !dims) return;
  auto set = [dims](const char* symbol, double value) { SetDimValueBySymbol(dims, symbol, value); };
  auto num = [](const CString& text) { return std::atof(text); };
  set(ap::kWidth, num(m_Width));
  set(ap::kLength, num(m_Length));
  set(ap::kR1, num(m_R1));
  set(ap::kR2, num(m_R2));
  // A corner's code and radius are set together. Only the radius style stores R1 there; the other
  // two store 1.0. A text that matches none of the three styles leaves that corner's dimensions as
  // they were.
  for (int i = 0; i < 4; ++i) {
    if (m_Corner[i] == kSharpCorner) {
      set(ap::kCornerCodes[i], 0.0), set(ap::kCornerRadii[i], 1.0);
    } else if (m_Corner[i] == kRadiusCorner) {
      set(ap::kCornerCodes[i], 0.1), set(ap::kCornerRadii[i], num(m_R1));
    } else if (m_Corner[i] == kLugCorner) {
      set(ap::kCornerCodes[i], 0.2), set(ap::kCornerRadii[i], 1.0);
    }
  }
  set(ap::kDirection, m_Direction == kLengthwise ? 90.0 : 0.0);
  set(ap::kScrewCount, num(m_ScaledD0) / 10);
  for (int i = 0; i < 4; ++i) {
    set(ap::kHoleA[i], num(m_A[i]));
    set(ap::kHoleB[i], num(m_B[i]));
  }
  // The plate is regenerated first, so that the current model is rebuilt around its new size.
  ProSolidRegenerate(static_cast<ProSolid>(m_PickedPlate), 0);
  ProMdl current = nullptr;
  if (ProMdlCurrentGet(&current) == PRO_TK_NO_ERROR) ProSolidRegenerate(static_cast<ProSolid>(current), 1);
  ProArrayFree(reinterpret_cast<ProArray*>(&dims));
  UpdateData(FALSE);
  m_ScaledD0.Empty();
  DestroyWindow();
  ActivateCurrentWindow();
}

void CDlgWearPltReDF::OnBnClickedCancel() {
  DestroyWindow();
  ActivateCurrentWindow();
}

void CDlgWearPltReDF::OnPaint() { PaintWithPreview(this, &m_Preview, &m_PreviewBitmap); }

void CDlgWearPltReDF::OnDestroy() {
  m_PreviewBitmap.DeleteObject();
  CModelessDialog::OnDestroy();
}
