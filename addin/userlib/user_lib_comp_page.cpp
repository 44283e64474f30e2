/*
 * Turns a component's data file into the rows of two list pages and draws its bitmap beside them.
 * Each Fill empties its list, reads the file anew, rebuilds columns and rows, notes what it was
 * filled for and draws the preview last. The instance page compares that note with the next fill
 * to decide whether the chosen row still counts; the dimension page answers FilledFor from it, and
 * hands the edited column back through Values.
 */
#include "userlib/user_lib_comp_page.h"

#include "common/folder_lists.h"
#include "userlib/library_data_file.h"

namespace {

constexpr int kInstanceList = 3091;
constexpr int kReferenceList = 3092;
constexpr int kCompPreview = 3093;
constexpr int kDimensionGrid = 3105;
constexpr int kDimPreview = 3108;
constexpr DWORD kListStyles = LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT;
constexpr int kDimensionColumnWidth = 45;

// The remaining columns move down after each deletion, so index 0 is deleted until DeleteColumn
// fails on a list without columns.
void RemoveColumns(CListCtrl* list) {
  while (list->DeleteColumn(0)) {
  }
}

// The component's data file; an empty file when it is missing or empty.
LibraryDataFile ReadLibraryComponent(const CString& component_path) {
  LibraryDataFile file;
  if (!component_path.IsEmpty()) ReadLibraryDataFile(component_path + ".dat", &file);
  return file;
}

}  // namespace

void ShowComponentPreview(CWnd* picture, CBitmap* bitmap, const CString& component_path) {
  // The old bitmap must go first, since Attach expects an object that holds no handle. When the
  // load fails, the handle stays null and the drawing at the end is skipped.
  bitmap->DeleteObject();
  if (!component_path.IsEmpty())
    bitmap->Attach(::LoadImageA(nullptr, component_path + ".bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
  // The picture paints itself afresh, which takes away an earlier preview, then the new one
  // is drawn over it.
  picture->Invalidate();
  // Forces the pending paint to happen now; a WM_PAINT handled after DrawBitmapFit would wipe out
  // what it drew.
  picture->UpdateWindow();
  if (bitmap->GetSafeHandle()) DrawBitmapFit(picture, static_cast<HBITMAP>(bitmap->GetSafeHandle()));
}

// ---- the instance page ----

BEGIN_MESSAGE_MAP(CDlgUserLibComp, CDialog)
  ON_NOTIFY(NM_CLICK, kInstanceList, &CDlgUserLibComp::OnClickInstanceList)
  ON_WM_PAINT()
END_MESSAGE_MAP()

CDlgUserLibComp::CDlgUserLibComp(CWnd* parent) : CDialog(IDD, parent) {}

void CDlgUserLibComp::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kInstanceList, m_lstInstances);
  DDX_Control(pDX, kReferenceList, m_lstRefs);
  DDX_Control(pDX, kCompPreview, m_picPreview);
}

BOOL CDlgUserLibComp::OnInitDialog() {
  CDialog::OnInitDialog();
  m_nSelInstance = -1;
  return TRUE;
}

// The default window procedure validates the window; if nothing did, WM_PAINT would keep coming.
void CDlgUserLibComp::OnPaint() { Default(); }

void CDlgUserLibComp::OnClickInstanceList(NMHDR*, LRESULT* result) {
  POSITION position = m_lstInstances.GetFirstSelectedItemPosition();
  // A null position means that no row is selected, and the choice falls back to -1.
  m_nSelInstance = position ? m_lstInstances.GetNextSelectedItem(position) : -1;
  *result = 0;
}

void CDlgUserLibComp::Fill(const CString& component_path) {
  m_lstInstances.DeleteAllItems();
  m_lstRefs.DeleteAllItems();
  RemoveColumns(&m_lstInstances);
  RemoveColumns(&m_lstRefs);
  m_lstInstances.SetExtendedStyle(kListStyles);
  m_lstRefs.SetExtendedStyle(kListStyles);
  m_lstInstances.InsertColumn(0, "实例名称", LVCFMT_LEFT, 95);
  m_lstInstances.InsertColumn(1, "订单编号", LVCFMT_LEFT, 88);
  m_lstRefs.InsertColumn(0, "约束类型", LVCFMT_LEFT, 160);
  m_lstRefs.InsertColumn(1, "组件参考类型", LVCFMT_LEFT, 130);

  const LibraryDataFile file = ReadLibraryComponent(component_path);
  // Columns 0 and 1 are taken by the name and the order number, so dimension j stands in column j
  // + 2: the third dimension (j = 2) is column 4. The values below use the same shift.
  for (size_t j = 0; j < file.dimensions.size(); ++j)
    m_lstInstances.InsertColumn(static_cast<int>(j) + 2, file.dimensions[j].name, LVCFMT_LEFT, kDimensionColumnWidth);
  // The names are kept to notice a changed file: if the instances went from A, B to B alone, row 0
  // would mean another instance although the path is the same.
  std::vector<CString> names;
  for (size_t i = 0; i < file.instances.size(); ++i) {
    const LibraryInstance& instance = file.instances[i];
    const int row = m_lstInstances.InsertItem(static_cast<int>(i), instance.name);
    m_lstInstances.SetItemText(row, 1, instance.order_number);
    for (size_t j = 0; j < instance.values.size(); ++j)
      m_lstInstances.SetItemText(row, static_cast<int>(j) + 2, instance.values[j]);
    names.push_back(instance.name);
  }
  for (size_t i = 0; i < file.references.size(); ++i) {
    const int row = m_lstRefs.InsertItem(static_cast<int>(i), file.references[i].constraint_type);
    m_lstRefs.SetItemText(row, 1, file.references[i].asm_kind);
  }
  // A row chosen in another component, or in a list that has changed since, chooses nothing.
  if (component_path != filled_path_ || names != filled_instances_ ||
      m_nSelInstance >= static_cast<int>(names.size()))
    m_nSelInstance = -1;
  // Deleting the rows took the highlight away, so it is put back to match the choice that was
  // kept.
  if (m_nSelInstance >= 0) m_lstInstances.SetItemState(m_nSelInstance, LVIS_SELECTED, LVIS_SELECTED);
  // Recorded only after the comparison above, which needs the values of the previous fill.
  filled_path_ = component_path;
  filled_instances_ = names;
  ShowComponentPreview(&m_picPreview, &m_bmpPreview, component_path);
}

// ---- the dimension page ----

BEGIN_MESSAGE_MAP(CDlgUserLibEditDim, CDialog)
END_MESSAGE_MAP()

CDlgUserLibEditDim::CDlgUserLibEditDim(CWnd* parent) : CDialog(IDD, parent) {}

void CDlgUserLibEditDim::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kDimensionGrid, m_gridDims);
  DDX_Control(pDX, kDimPreview, m_picPreview);
}

// Deletes all rows, and with them whatever was typed into the value column; FilledFor tells
// beforehand whether a new fill is needed.
void CDlgUserLibEditDim::Fill(const CString& component_path, int instance) {
  m_gridDims.DeleteAllItems();
  RemoveColumns(&m_gridDims);
  m_gridDims.SetExtendedStyle(kListStyles);
  m_gridDims.InsertColumn(0, "尺寸名称", LVCFMT_LEFT, 88);
  m_gridDims.InsertColumn(1, "尺寸值", LVCFMT_LEFT, 88);
  m_gridDims.InsertColumn(2, "尺寸提示", LVCFMT_LEFT, 188);

  const LibraryDataFile file = ReadLibraryComponent(component_path);
  // Stays null when the file has instances but the index names none of them, such as 3 in a file
  // of three. Names and prompts are still listed then, with the values left blank.
  const std::vector<CString>* values = nullptr;
  if (file.instances.empty()) {
    values = &file.defaults;
  } else if (instance >= 0 && instance < static_cast<int>(file.instances.size())) {
    values = &file.instances[static_cast<size_t>(instance)].defaults;
  }
  for (size_t i = 0; i < file.editable_dimensions.size(); ++i) {
    const int row = m_gridDims.InsertItem(static_cast<int>(i), file.editable_dimensions[i].name);
    m_gridDims.SetItemText(row, 2, file.editable_dimensions[i].prompt);
    // A row of defaults may be shorter than the list of dimensions: with four dimensions and two
    // values, rows 2 and 3 stay blank.
    if (values && i < values->size()) m_gridDims.SetItemText(row, 1, (*values)[i]);
  }
  filled_ = true;
  filled_path_ = component_path;
  filled_instance_ = instance;
  ShowComponentPreview(&m_picPreview, &m_bmpPreview, component_path);
}

bool CDlgUserLibEditDim::FilledFor(const CString& component_path, int instance) const {
  // Without filled_, a page never filled would already match an empty path with instance -1, the
  // initial values of the other two fields.
  return filled_ && filled_path_ == component_path && filled_instance_ == instance;
}

// Fill adds one row per editable dimension in file order, so element k belongs to editable
// dimension k.
std::vector<CString> CDlgUserLibEditDim::Values() const {
  std::vector<CString> values;
  for (int row = 0; row < m_gridDims.GetItemCount(); ++row) values.push_back(m_gridDims.GetItemText(row, 1));
  return values;
}
