/*
 * Makes a drawing named like the current model from a template sheet and opens it in a window of
 * its own. The dialog turns away a model that is neither part nor assembly, then lists the sheets
 * of the template folder. Choosing a sheet builds its full path in the global DrawingTemplatePath;
 * OK passes that path, with the model current at that moment, to CreateDrawingFromTemplate. An
 * empty path makes no drawing, so the path has to be set before OK.
 */
#include "bom/create_drawing_dialog.h"

#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/messages.h"
#include "common/project_settings.h"
#include "common/wide_text.h"

ProPath DrawingTemplatePath = L"";

namespace {
const char kTemplateFolder[] = "Template\\";
}  // namespace

ProError CreateDrawingFromTemplate(ProMdl model, const wchar_t* template_path) {
  ProMdlType type = PRO_MDL_UNUSED;
  if (ProMdlTypeGet(model, &type) != PRO_TK_NO_ERROR || (type != PRO_MDL_PART && type != PRO_MDL_ASSEMBLY))
    return PRO_TK_INVALID_TYPE;
  ProMdldata data;
  if (ProError status = ProMdlDataGet(model, &data); status != PRO_TK_NO_ERROR) return status;
  ProName name;
  if (ProError status = ProMdlNameGet(model, name); status != PRO_TK_NO_ERROR) return status;
  ProDrawing drawing = nullptr;
  ProDwgcreateErrs errors;
  // The drawing takes the model's own name, so a drawing of that name that already exists gives
  // PRO_TK_E_FOUND, which OnBnClickedOk reports with a message of its own.
  return ProDrawingFromTmpltCreate(name, template_path, &data, PRO_DWGCREATE_DISPLAY_DRAWING, &drawing, &errors);
}

std::vector<CString> DrawingSheetNames(const CString& folder) {
  std::vector<CString> names;
  CFileFind finder;
  // The trailing star takes in numbered versions too, such as a4.drw.3.
  BOOL more = finder.FindFile(folder + "*.drw*");
  while (more) {
    // FindNextFile has to run before a file's name can be read; it returns zero on the last file,
    // which this pass still handles.
    more = finder.FindNextFile();
    if (finder.IsDirectory()) continue;
    CString file = finder.GetFileName();
    CString lower = file;
    lower.MakeLower();
    // For A4.DRW.3 the lower-case copy gives position 2 and the sheet is A4, in its original case.
    // Position 0 would leave an empty sheet name, so that file is passed over.
    const int at = lower.Find(".drw");
    if (at <= 0) continue;
    const CString sheet = file.Left(at);
    bool listed = false;
    // Versions a4.drw.1 and a4.drw.2 both give a4 and are listed once; names that differ in letter
    // case count as different sheets.
    for (const CString& name : names) listed = listed || name == sheet;
    if (!listed) names.push_back(sheet);
  }
  return names;
}

BEGIN_MESSAGE_MAP(CDlgCreaceDrawing, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_SHARED_MESSAGE(WM_PAINT, PaintCaptionLogo)
  ON_BN_CLICKED(1, &CDlgCreaceDrawing::OnBnClickedOk)
  ON_LBN_SELCHANGE(3002, &CDlgCreaceDrawing::OnLbnSelchangeSheetList)
END_MESSAGE_MAP()

CDlgCreaceDrawing::CDlgCreaceDrawing(CWnd* parent) : CDialog(IDD, parent) {}

CDlgCreaceDrawing::~CDlgCreaceDrawing() = default;

void CDlgCreaceDrawing::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, 3002, m_listSheets);
  DDX_Text(pDX, 3003, m_strSheet);
}

BOOL CDlgCreaceDrawing::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  ProMdl model = nullptr;
  if (!GetCurrentModel(&model)) {
    EndDialog(IDOK);
    return FALSE;
  }
  const ProMdlType type = ModelTypeOf(model);
  if (type != PRO_MDL_PART && type != PRO_MDL_ASSEMBLY) {
    AfxMessageBox("当前模型不是零件或组件。", MB_OK);
    EndDialog(IDOK);
    return FALSE;
  }
  m_listSheets.ResetContent();
  m_strSheet.Empty();
  for (const CString& sheet : DrawingSheetNames(AddInRootFolder + kTemplateFolder)) m_listSheets.AddString(sheet);
  bitmaps_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgCreaceDrawing::OnLbnSelchangeSheetList() {
  UpdateData(TRUE);
  const int index = m_listSheets.GetCurSel();
  if (index >= 0) m_listSheets.GetText(index, m_strSheet);
  const CString path = AddInRootFolder + kTemplateFolder + m_strSheet + ".drw";
  if (!ToWideBuffer(path.str(), DrawingTemplatePath, PRO_PATH_SIZE)) {
    // An empty path makes OK report a failure instead of working with a path that did not fit.
    DrawingTemplatePath[0] = L'\0';
    ShowMessage("工程图模板的路径太长");
  }
  UpdateData(FALSE);
}

void CDlgCreaceDrawing::OnBnClickedOk() {
  UpdateData(TRUE);
  if (m_strSheet.IsEmpty()) return;
  ProMdl model = nullptr;
  if (ProMdlCurrentGet(&model) == PRO_TK_NO_ERROR) {
    const CString name = ModelNameOf(model);
    const ProError status = DrawingTemplatePath[0] ? CreateDrawingFromTemplate(model, DrawingTemplatePath)
                                                   : PRO_TK_E_NOT_FOUND;
    if (status == PRO_TK_NO_ERROR) {
      int window = -1;
      const std::wstring wide = ToWide(name.str());
      // Model and drawing share the name, so the type PRO_DRAWING is what selects the drawing
      // here.
      if (ProObjectwindowCreate(wide.c_str(), PRO_DRAWING, &window) == PRO_TK_NO_ERROR) {
        ProMdlDisplay(nullptr);
        ProWindowCurrentSet(window);
        ProWindowActivate(window);
      }
    } else {
      // The drawing that was asked for is not there: no window opens on another one.
      CString text;
      if (status == PRO_TK_E_FOUND) {
        text.Format("工程图 %s 已经存在，没有创建新的工程图。", name.GetString());
      } else {
        text.Format("工程图 %s 没有创建成功（错误 %d）。", name.GetString(), status);
      }
      AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    }
  }
  UpdateData(FALSE);
  // The dialog closes after a failure too; only an empty sheet name keeps it open.
  OnOK();
}
