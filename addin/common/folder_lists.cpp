#include "common/folder_lists.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "win32/file_api.h"
#include "win32/file_system.h"

namespace {

// ---- what a folder holds ----

struct Entry {
  std::string name;
  bool is_folder = false;
};

// The entries a search pattern finds, "." and ".." left out, in the order the file system
// lists them. The pattern is held as a string of its own length: a long folder path is
// simply a long pattern, never a fixed buffer to overrun.
std::vector<Entry> FindEntries(const CString& pattern) {
  std::vector<Entry> entries;
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA(pattern, &data);
  if (find == INVALID_HANDLE_VALUE) return entries;
  do {
    const std::string name = data.cFileName;
    if (name == "." || name == "..") continue;
    entries.push_back({name, (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
  } while (FindNextFileA(find, &data));
  FindClose(find);
  return entries;
}

// The folder part of a search pattern ("D:\lib\*.*" gives "D:\lib").
CString PatternFolder(const CString& pattern) {
  const std::string& p = pattern.str();
  const size_t separator = p.find_last_of("\\/");
  return separator == std::string::npos ? CString() : CString(p.substr(0, separator));
}

// A pattern that names no folder ("\*.*" from an empty folder) lists nothing: on this file
// system it would otherwise be the root of the disk.
bool NamesAFolder(const CString& pattern) { return !PatternFolder(pattern).IsEmpty(); }

// ---- display names ----

// A folder's title: its name without the part after its last ".".
CString FolderTitle(const std::string& name) {
  const size_t dot = name.rfind('.');
  return CString(dot == std::string::npos ? name : name.substr(0, dot));
}

// A catalogue file's name up to its first ".txt" (in any letter case, as the search
// matched it), with every "~" shown as "/".
CString CatalogueFileTitle(const std::string& name) {
  std::string lower = name;
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  const size_t txt = lower.find(".txt");
  CString shown(txt == std::string::npos ? std::string() : name.substr(0, txt));
  shown.Replace('~', '/');
  return shown;
}

// ---- the real names kept beside the items ----
//
// Each item a lister inserts carries a key as its item data; the key leads to the item's
// name on disk in the table of its control. Keys are unique for the life of the module, so
// data that another caller set never passes for a key of ours. A control's table goes
// when its window is gone, or when a list or combo box is emptied for a new listing.

class RealNameTable {
 public:
  DWORD_PTR_T Remember(HWND control, const std::string& name) {
    DropClosedControls();
    const DWORD_PTR_T key = next_key_++;
    names_[control][key] = CString(name);
    return key;
  }
  void Forget(HWND control) { names_.erase(control); }
  bool Find(HWND control, DWORD_PTR_T key, CString* name) const {
    auto table = names_.find(control);
    if (table == names_.end()) return false;
    auto it = table->second.find(key);
    if (it == table->second.end()) return false;
    *name = it->second;
    return true;
  }

 private:
  void DropClosedControls() {
    for (auto it = names_.begin(); it != names_.end();) it = ::IsWindow(it->first) ? std::next(it) : names_.erase(it);
  }
  std::map<HWND, std::map<DWORD_PTR_T, CString>> names_;
  DWORD_PTR_T next_key_ = 0x7A7E0001u;
};

// Lives as long as the module: the table goes when the module is unloaded.
RealNameTable& RealNames() {
  static RealNameTable table;
  return table;
}

// ---- inserting ----

constexpr int kListedItemImage = 2;

HTREEITEM InsertTreeItem(CTreeCtrl* tree, const CString& shown, const std::string& real, HTREEITEM parent) {
  const DWORD_PTR_T key = RealNames().Remember(tree->GetSafeHwnd(), real);
  return tree->InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, shown, kListedItemImage,
                          kListedItemImage, 0, 0, static_cast<LPARAM>(key), parent, TVI_LAST);
}

void AddListItem(CListBox* list, const CString& shown, const std::string& real) {
  const int index = list->AddString(shown);
  if (index >= 0) list->SetItemData(index, RealNames().Remember(list->GetSafeHwnd(), real));
}

void AddComboItem(CComboBox* combo, const CString& shown, const std::string& real) {
  const int index = combo->AddString(shown);
  if (index >= 0) combo->SetItemData(index, RealNames().Remember(combo->GetSafeHwnd(), real));
}

void EmptyList(CListBox* list) {
  list->ResetContent();
  RealNames().Forget(list->GetSafeHwnd());
}

void EmptyCombo(CComboBox* combo) {
  combo->ResetContent();
  RealNames().Forget(combo->GetSafeHwnd());
}

CString CataloguePattern(const CString& folder) { return folder.IsEmpty() ? CString() : folder + "\\*.txt*"; }

}  // namespace

void FillTreeWithFoldersRecursive(CTreeCtrl* tree, const CString& pattern, HTREEITEM parent) {
  if (!NamesAFolder(pattern)) return;
  const CString folder = PatternFolder(pattern);
  for (const Entry& entry : FindEntries(pattern)) {
    if (!entry.is_folder) continue;
    HTREEITEM item = InsertTreeItem(tree, FolderTitle(entry.name), entry.name, parent);
    CString below;
    below.Format("%s\\*.*", (folder + "\\" + entry.name).GetString());
    FillTreeWithFoldersRecursive(tree, below, item);
  }
}

void FillTreeWithFolders(CTreeCtrl* tree, const CString& pattern, HTREEITEM parent) {
  if (!NamesAFolder(pattern)) return;
  for (const Entry& entry : FindEntries(pattern)) {
    if (!entry.is_folder) continue;
    CString shown = FolderTitle(entry.name);
    shown.Replace('_', '.');
    InsertTreeItem(tree, shown, entry.name, parent);
  }
}

void FillComboWithFolders(CComboBox* combo, const CString& folder) {
  EmptyCombo(combo);
  if (folder.IsEmpty()) return;
  for (const Entry& entry : FindEntries(folder + "\\*.*"))
    if (entry.is_folder) AddComboItem(combo, FolderTitle(entry.name), entry.name);
}

void FillListWithFolders(CListBox* list, const CString& folder) {
  EmptyList(list);
  if (folder.IsEmpty()) return;
  for (const Entry& entry : FindEntries(folder + "\\*.*"))
    if (entry.is_folder) AddListItem(list, FolderTitle(entry.name), entry.name);
}

void FillTreeWithCatalogueFiles(CTreeCtrl* tree, const CString& folder, HTREEITEM parent) {
  const CString pattern = CataloguePattern(folder);
  if (pattern.IsEmpty()) return;
  for (const Entry& entry : FindEntries(pattern)) InsertTreeItem(tree, CatalogueFileTitle(entry.name), entry.name, parent);
}

std::vector<CatalogueFile> ListCatalogueFiles(const CString& folder) {
  std::vector<CatalogueFile> files;
  const CString pattern = CataloguePattern(folder);
  if (pattern.IsEmpty()) return files;
  for (const Entry& entry : FindEntries(pattern))
    if (!entry.is_folder) files.push_back({CatalogueFileTitle(entry.name), CString(entry.name)});
  return files;
}

void FillListWithCatalogueFiles(CListBox* list, const CString& folder) {
  EmptyList(list);
  const CString pattern = CataloguePattern(folder);
  if (pattern.IsEmpty()) return;
  for (const Entry& entry : FindEntries(pattern)) AddListItem(list, CatalogueFileTitle(entry.name), entry.name);
}

void EmptyTree(CTreeCtrl* tree) {
  if (!tree) return;
  tree->SelectItem(nullptr);
  tree->DeleteAllItems();
}

CString RealItemName(CTreeCtrl* tree, HTREEITEM item) {
  CString name;
  if (tree && item && RealNames().Find(tree->GetSafeHwnd(), tree->GetItemData(item), &name)) return name;
  return tree && item ? tree->GetItemText(item) : CString();
}

CString RealItemName(CListBox* list, int index) {
  if (!list || index < 0 || index >= list->GetCount()) return CString();
  CString name;
  if (RealNames().Find(list->GetSafeHwnd(), list->GetItemData(index), &name)) return name;
  list->GetText(index, name);
  return name;
}

CString RealItemName(CComboBox* combo, int index) {
  if (!combo || index < 0 || index >= combo->GetCount()) return CString();
  CString name;
  if (RealNames().Find(combo->GetSafeHwnd(), combo->GetItemData(index), &name)) return name;
  combo->GetLBText(index, name);
  return name;
}

CString GetTreeItemFolderPath(const CString& base, CTreeCtrl* tree, HTREEITEM item) {
  std::deque<CString> names;
  for (HTREEITEM it = item; tree && it; it = tree->GetParentItem(it)) names.push_front(RealItemName(tree, it));
  CString path = base;
  for (const CString& name : names) path += "\\" + name;
  return path;
}

// ---- bitmaps ----

int GetBitmapSize(HBITMAP bitmap, int* width, int* height) {
  BITMAP header;
  const bool known = bitmap && ::GetObject(bitmap, sizeof header, &header) != 0;
  if (width) *width = known ? header.bmWidth : 0;
  if (height) *height = known ? header.bmHeight : 0;
  return known ? 0 : -2;
}

namespace {

// Blits the whole bitmap onto the rectangle of the picture control's client area. The
// control is brought up to date first: a repaint that was still due would otherwise paint
// the control over the picture just drawn.
int BlitBitmap(CWnd* picture, HBITMAP bitmap, int width, int height, const CRect& target) {
  picture->UpdateWindow();
  CDC* dc = picture->GetDC();
  if (!dc) return -2;
  CDC memory;
  memory.CreateCompatibleDC(dc);
  HGDIOBJ previous = memory.SelectObject(static_cast<HGDIOBJ>(bitmap));
  dc->StretchBlt(target.left, target.top, target.Width(), target.Height(), &memory, 0, 0, width, height, SRCCOPY);
  memory.SelectObject(previous);
  memory.DeleteDC();
  picture->ReleaseDC(dc);
  return 0;
}

}  // namespace

int DrawBitmapStretched(CWnd* picture, HBITMAP bitmap) {
  int width = 0, height = 0;
  if (!picture || !picture->GetSafeHwnd() || GetBitmapSize(bitmap, &width, &height) != 0) return -2;
  CRect client;
  picture->GetClientRect(&client);
  return BlitBitmap(picture, bitmap, width, height, client);
}

int DrawBitmapFit(CWnd* picture, HBITMAP bitmap) {
  int width = 0, height = 0;
  if (!picture || !picture->GetSafeHwnd() || GetBitmapSize(bitmap, &width, &height) != 0) return -2;
  if (width <= 0 || height <= 0) return -2;
  CRect client;
  picture->GetClientRect(&client);
  const double W = client.Width(), H = client.Height();
  const double rw = W / width, rh = H / height;
  CRect target;
  if (rh <= rw) {
    const int x = static_cast<int>((W - width * rh) / 2);
    target.SetRect(x, 0, x + static_cast<int>(width * rh), static_cast<int>(height * rh));
  } else {
    const int y = static_cast<int>((H - height * rw) / 2);
    target.SetRect(0, y, static_cast<int>(width * rw), y + static_cast<int>(height * rw));
  }
  return BlitBitmap(picture, bitmap, width, height, target);
}

bool IsFolderBelow(const CString& folder, const CString& root) {
  if (folder == root) return true;
  const CString prefix = root + "\\";
  if (folder.GetLength() <= prefix.GetLength() || folder.Left(prefix.GetLength()) != prefix) return false;
  const CString rest = folder.Mid(prefix.GetLength());
  int start = 0;
  while (start <= rest.GetLength()) {
    const int mark = rest.Find('\\', start);
    const CString component = mark < 0 ? rest.Mid(start) : rest.Mid(start, mark - start);
    if (!win32::IsSafePathComponent(component.str())) return false;
    if (mark < 0) break;
    start = mark + 1;
  }
  return true;
}
