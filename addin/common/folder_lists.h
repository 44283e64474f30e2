// Catalogue choices listed from the installation folder into tree controls, list boxes
// and combo boxes, the tree paths rebuilt from a picked item, and bitmap previews.
//
// A listed item shows a display name: a folder's title (the name without the part after
// its last "."; in the one-level tree every "_" shown as "."), or a catalogue file's name
// up to its first ".txt" with every "~" shown as "/". The real name on disk is kept beside
// every item that the listers insert (RealItemName), so that a path is always rebuilt from
// real names and never from the text the designer sees: a file "M8~M10.txt" shown as
// "M8/M10" opens as that file. The listers keep it through the item data of the items they
// insert: a caller does not set item data on those items.
//
// Folders and files are listed in the order the file system gives them; "." and ".." never.
// The folder listers list folders only; the catalogue-file listers every name matching
// "*.txt*" (letter case aside), folders included. A missing or empty folder lists nothing
// (the list and combo fillers still empty their control); no folder path is too long.
#pragma once

#include <vector>

#include "mfc/mfc.h"

// Empties a tree without its selection wandering from item to item on the way: the
// selection is taken off first (one TVN_SELCHANGED to no item), so that a handler of the
// tree's selection never sees the items that are being deleted chosen one after the other.
void EmptyTree(CTreeCtrl* tree);

// Trees: items are appended under `parent` with image 2 as image and selected image; the
// tree is never emptied. `pattern` is a folder followed by "\*.*".
void FillTreeWithFoldersRecursive(CTreeCtrl* tree, const CString& pattern, HTREEITEM parent);
void FillTreeWithFolders(CTreeCtrl* tree, const CString& pattern, HTREEITEM parent);
void FillTreeWithCatalogueFiles(CTreeCtrl* tree, const CString& folder, HTREEITEM parent);

// List and combo boxes: emptied first, then one item per folder or file (a sorted box
// shows them sorted).
void FillComboWithFolders(CComboBox* combo, const CString& folder);
void FillListWithFolders(CListBox* list, const CString& folder);
void FillListWithCatalogueFiles(CListBox* list, const CString& folder);

// The catalogue files of a folder without a control: the shown title of each (as
// FillListWithCatalogueFiles shows it) and its name on disk, in the lister's order; folders
// whose names match are left out.
struct CatalogueFile {
  CString title;
  CString name;
};
std::vector<CatalogueFile> ListCatalogueFiles(const CString& folder);

// The name on disk of an item a lister inserted; its shown text for any other item.
CString RealItemName(CTreeCtrl* tree, HTREEITEM item);
CString RealItemName(CListBox* list, int index);
CString RealItemName(CComboBox* combo, int index);

// base + "\" + the real names from the top item down to `item`, joined by "\"; the base
// itself when no item is given. The tree-path builder of the load and save dialogs.
CString GetTreeItemFolderPath(const CString& base, CTreeCtrl* tree, HTREEITEM item);

// Whether `folder` is `root` itself or a folder below it named by components that each
// are one path component (no "\", "/", ":", ".", ".." of their own): a folder a tree of
// the root's folders can lead to, and nothing outside it.
bool IsFolderBelow(const CString& folder, const CString& root);

// Bitmaps: the size of a bitmap; the whole bitmap stretched over a picture control's
// client area; the bitmap scaled to fit with its proportions kept, centred (the margins are
// not painted). Each returns 0, or -2 and draws nothing (sizes 0) for a null or invalid
// bitmap or picture control.
int GetBitmapSize(HBITMAP bitmap, int* width, int* height);
int DrawBitmapStretched(CWnd* picture, HBITMAP bitmap);
int DrawBitmapFit(CWnd* picture, HBITMAP bitmap);
