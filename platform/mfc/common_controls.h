// The common controls as Win32 defines them: the list view (SysListView32), the tree view
// (SysTreeView32) and the tab control (SysTabControl32), with their messages, styles,
// notification codes and structures, the Win32 values throughout. Image lists are in
// image_list.h, the MFC classes in list_ctrl.h, tree_ctrl.h and tab_ctrl.h.
//
// The controls are headless, so where a position matters (hit tests, item rectangles,
// clicks of the designer) they follow one fixed layout, in pixels of the control's client
// area (a child window has no frame, so its client area is its whole rectangle):
//
//   Text is measured as 6 pixels per byte of the original code page (GBK): 6 for a Latin
//   letter or digit, 12 for a Chinese character.
//
//   List view, report view (LVS_REPORT):
//     header: 20 pixels high across the top (none with LVS_NOCOLUMNHEADER);
//     rows: 17 pixels high, or the small image list's height when that is more; row i of
//       the visible part starts at 20 + (i - top index) * row height;
//     columns: side by side from x = 0 in column order, each as wide as its width
//       (a column inserted without LVCF_WIDTH is 0 wide), minus the horizontal scroll;
//     item bounds (LVIR_BOUNDS): the whole row over all columns; a sub-item's bounds and
//       label (LVIR_LABEL, column 1 and on): its cell; column 0: the state image (state
//       image list width) and the icon (small image list width, LVIR_ICON) come first,
//       the label is the rest of the cell;
//     LVM_HITTEST finds an item on its icon or label in column 0, or anywhere in its row
//       over the columns with LVS_EX_FULLROWSELECT; LVM_SUBITEMHITTEST finds any cell.
//   List view, icon view (LVS_ICON): cells of (icon width + 43) x (icon height + 38)
//     pixels (icon: the normal image list's size, 32 x 32 without one), row by row from
//     the top left, as many per row as fit (at least one); the icon is centred 2 pixels
//     below the top of its cell, the label is the 14 pixels below the icon, 2 pixels in
//     from both sides of the cell.
//   List view, small-icon and list views: cells of the list column width (150, or what
//     LVM_SETCOLUMNWIDTH sets) by the row height; small icons row by row, the list view
//     column by column.
//   Tree view: rows of the item height (16 by default, or the normal image list's height
//     when that is more; TVM_SETITEMHEIGHT rounds an odd height down unless the tree has
//     TVS_NONEVENHEIGHT) for the items whose parents are all expanded, from the top
//     visible item; an item is indented by the indent (19) per level, plus one level with
//     TVS_LINESATROOT and lines or buttons; its button (TVS_HASBUTTONS, items with
//     children) is the indent-wide square before it; then its state image, its image
//     (image list width + 3) and its label (text width + 6).
//   Tab control: tabs in one row, 2 pixels from the top (the bottom with TCS_BOTTOM) and
//     from the left edge; each 20 pixels high (the image height + 6 when that is more, or
//     the height TCM_SETITEMSIZE gave) and text width + 12 wide, plus the image width + 6
//     for a tab with an image when an image list is attached (TCS_FIXEDWIDTH: the width
//     TCM_SETITEMSIZE gave, 96 by default). The display area (TCM_ADJUSTRECT) is the
//     window less 4 pixels at the sides and at the bottom, and less the tab row
//     (2 + tab height + 2) at the top (with TCS_BOTTOM: top and bottom change places).
#pragma once

#include <cstdint>

#include "mfc/handles.h"
#include "mfc/messages.h"
#include "mfc/window_api.h"
#include "win32/types.h"

#define WC_LISTVIEW "SysListView32"
#define WC_TREEVIEW "SysTreeView32"
#define WC_TABCONTROL "SysTabControl32"

DECLARE_HANDLE(HIMAGELIST);
DECLARE_HANDLE(HTREEITEM);
// Kept by CListCtrl's GetFirstSelectedItemPosition and its kin.
DECLARE_HANDLE(POSITION);

#define CLR_NONE 0xFFFFFFFFu
#define CLR_DEFAULT 0xFF000000u
#define I_IMAGECALLBACK (-1)
#define I_IMAGENONE (-2)
#define LPSTR_TEXTCALLBACK (reinterpret_cast<LPSTR>(static_cast<std::intptr_t>(-1)))

// ============================ list view ============================

#define LVS_ICON 0x0000u
#define LVS_REPORT 0x0001u
#define LVS_SMALLICON 0x0002u
#define LVS_LIST 0x0003u
#define LVS_TYPEMASK 0x0003u
#define LVS_SINGLESEL 0x0004u
#define LVS_SHOWSELALWAYS 0x0008u
#define LVS_SORTASCENDING 0x0010u
#define LVS_SORTDESCENDING 0x0020u
#define LVS_SHAREIMAGELISTS 0x0040u
#define LVS_NOLABELWRAP 0x0080u
#define LVS_AUTOARRANGE 0x0100u
#define LVS_EDITLABELS 0x0200u
#define LVS_OWNERDRAWFIXED 0x0400u
#define LVS_ALIGNTOP 0x0000u
#define LVS_ALIGNLEFT 0x0800u
#define LVS_ALIGNMASK 0x0C00u
#define LVS_OWNERDATA 0x1000u
#define LVS_NOSCROLL 0x2000u
#define LVS_NOCOLUMNHEADER 0x4000u
#define LVS_NOSORTHEADER 0x8000u
#define LVS_TYPESTYLEMASK 0xFC00u

#define LVS_EX_GRIDLINES 0x00000001u
#define LVS_EX_SUBITEMIMAGES 0x00000002u
#define LVS_EX_CHECKBOXES 0x00000004u
#define LVS_EX_TRACKSELECT 0x00000008u
#define LVS_EX_HEADERDRAGDROP 0x00000010u
#define LVS_EX_FULLROWSELECT 0x00000020u
#define LVS_EX_ONECLICKACTIVATE 0x00000040u
#define LVS_EX_TWOCLICKACTIVATE 0x00000080u
#define LVS_EX_FLATSB 0x00000100u
#define LVS_EX_REGIONAL 0x00000200u
#define LVS_EX_INFOTIP 0x00000400u
#define LVS_EX_UNDERLINEHOT 0x00000800u
#define LVS_EX_UNDERLINECOLD 0x00001000u
#define LVS_EX_MULTIWORKAREAS 0x00002000u
#define LVS_EX_LABELTIP 0x00004000u
#define LVS_EX_BORDERSELECT 0x00008000u
#define LVS_EX_DOUBLEBUFFER 0x00010000u
#define LVS_EX_HIDELABELS 0x00020000u
#define LVS_EX_SINGLEROW 0x00040000u
#define LVS_EX_SNAPTOGRID 0x00080000u
#define LVS_EX_SIMPLESELECT 0x00100000u

#define LV_VIEW_ICON 0x0000u
#define LV_VIEW_DETAILS 0x0001u
#define LV_VIEW_SMALLICON 0x0002u
#define LV_VIEW_LIST 0x0003u

#define LVM_FIRST 0x1000u
#define LVM_GETBKCOLOR (LVM_FIRST + 0u)
#define LVM_SETBKCOLOR (LVM_FIRST + 1u)
#define LVM_GETIMAGELIST (LVM_FIRST + 2u)
#define LVM_SETIMAGELIST (LVM_FIRST + 3u)
#define LVM_GETITEMCOUNT (LVM_FIRST + 4u)
#define LVM_GETITEM (LVM_FIRST + 5u)
#define LVM_SETITEM (LVM_FIRST + 6u)
#define LVM_INSERTITEM (LVM_FIRST + 7u)
#define LVM_DELETEITEM (LVM_FIRST + 8u)
#define LVM_DELETEALLITEMS (LVM_FIRST + 9u)
#define LVM_GETCALLBACKMASK (LVM_FIRST + 10u)
#define LVM_SETCALLBACKMASK (LVM_FIRST + 11u)
#define LVM_GETNEXTITEM (LVM_FIRST + 12u)
#define LVM_FINDITEM (LVM_FIRST + 13u)
#define LVM_GETITEMRECT (LVM_FIRST + 14u)
#define LVM_SETITEMPOSITION (LVM_FIRST + 15u)
#define LVM_GETITEMPOSITION (LVM_FIRST + 16u)
#define LVM_GETSTRINGWIDTH (LVM_FIRST + 17u)
#define LVM_HITTEST (LVM_FIRST + 18u)
#define LVM_ENSUREVISIBLE (LVM_FIRST + 19u)
#define LVM_SCROLL (LVM_FIRST + 20u)
#define LVM_REDRAWITEMS (LVM_FIRST + 21u)
#define LVM_ARRANGE (LVM_FIRST + 22u)
#define LVM_EDITLABEL (LVM_FIRST + 23u)
#define LVM_GETEDITCONTROL (LVM_FIRST + 24u)
#define LVM_GETCOLUMN (LVM_FIRST + 25u)
#define LVM_SETCOLUMN (LVM_FIRST + 26u)
#define LVM_INSERTCOLUMN (LVM_FIRST + 27u)
#define LVM_DELETECOLUMN (LVM_FIRST + 28u)
#define LVM_GETCOLUMNWIDTH (LVM_FIRST + 29u)
#define LVM_SETCOLUMNWIDTH (LVM_FIRST + 30u)
#define LVM_GETHEADER (LVM_FIRST + 31u)
#define LVM_GETVIEWRECT (LVM_FIRST + 34u)
#define LVM_GETTEXTCOLOR (LVM_FIRST + 35u)
#define LVM_SETTEXTCOLOR (LVM_FIRST + 36u)
#define LVM_GETTEXTBKCOLOR (LVM_FIRST + 37u)
#define LVM_SETTEXTBKCOLOR (LVM_FIRST + 38u)
#define LVM_GETTOPINDEX (LVM_FIRST + 39u)
#define LVM_GETCOUNTPERPAGE (LVM_FIRST + 40u)
#define LVM_GETORIGIN (LVM_FIRST + 41u)
#define LVM_UPDATE (LVM_FIRST + 42u)
#define LVM_SETITEMSTATE (LVM_FIRST + 43u)
#define LVM_GETITEMSTATE (LVM_FIRST + 44u)
#define LVM_GETITEMTEXT (LVM_FIRST + 45u)
#define LVM_SETITEMTEXT (LVM_FIRST + 46u)
#define LVM_SETITEMCOUNT (LVM_FIRST + 47u)
#define LVM_SORTITEMS (LVM_FIRST + 48u)
#define LVM_GETSELECTEDCOUNT (LVM_FIRST + 50u)
#define LVM_GETITEMSPACING (LVM_FIRST + 51u)
#define LVM_SETICONSPACING (LVM_FIRST + 53u)
#define LVM_SETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 54u)
#define LVM_GETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 55u)
#define LVM_GETSUBITEMRECT (LVM_FIRST + 56u)
#define LVM_SUBITEMHITTEST (LVM_FIRST + 57u)
#define LVM_GETSELECTIONMARK (LVM_FIRST + 66u)
#define LVM_SETSELECTIONMARK (LVM_FIRST + 67u)
#define LVM_SETVIEW (LVM_FIRST + 142u)
#define LVM_GETVIEW (LVM_FIRST + 143u)

#define LVSIL_NORMAL 0
#define LVSIL_SMALL 1
#define LVSIL_STATE 2

#define LVIF_TEXT 0x0001u
#define LVIF_IMAGE 0x0002u
#define LVIF_PARAM 0x0004u
#define LVIF_STATE 0x0008u
#define LVIF_INDENT 0x0010u
#define LVIF_NORECOMPUTE 0x0800u
#define LVIF_DI_SETITEM 0x1000u

#define LVIS_FOCUSED 0x0001u
#define LVIS_SELECTED 0x0002u
#define LVIS_CUT 0x0004u
#define LVIS_DROPHILITED 0x0008u
#define LVIS_GLOW 0x0010u
#define LVIS_ACTIVATING 0x0020u
#define LVIS_OVERLAYMASK 0x0F00u
#define LVIS_STATEIMAGEMASK 0xF000u
#define INDEXTOSTATEIMAGEMASK(i) (static_cast<UINT>(i) << 12)
#define INDEXTOOVERLAYMASK(i) (static_cast<UINT>(i) << 8)

#define LVNI_ALL 0x0000u
#define LVNI_FOCUSED 0x0001u
#define LVNI_SELECTED 0x0002u
#define LVNI_CUT 0x0004u
#define LVNI_DROPHILITED 0x0008u
#define LVNI_ABOVE 0x0100u
#define LVNI_BELOW 0x0200u
#define LVNI_TOLEFT 0x0400u
#define LVNI_TORIGHT 0x0800u

#define LVIR_BOUNDS 0
#define LVIR_ICON 1
#define LVIR_LABEL 2
#define LVIR_SELECTBOUNDS 3

#define LVHT_NOWHERE 0x0001u
#define LVHT_ONITEMICON 0x0002u
#define LVHT_ONITEMLABEL 0x0004u
#define LVHT_ONITEMSTATEICON 0x0008u
#define LVHT_ONITEM (LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON)
#define LVHT_ABOVE 0x0008u
#define LVHT_BELOW 0x0010u
#define LVHT_TORIGHT 0x0020u
#define LVHT_TOLEFT 0x0040u

#define LVCF_FMT 0x0001u
#define LVCF_WIDTH 0x0002u
#define LVCF_TEXT 0x0004u
#define LVCF_SUBITEM 0x0008u
#define LVCF_IMAGE 0x0010u
#define LVCF_ORDER 0x0020u

#define LVCFMT_LEFT 0x0000
#define LVCFMT_RIGHT 0x0001
#define LVCFMT_CENTER 0x0002
#define LVCFMT_JUSTIFYMASK 0x0003
#define LVCFMT_IMAGE 0x0800
#define LVCFMT_BITMAP_ON_RIGHT 0x1000
#define LVCFMT_COL_HAS_IMAGES 0x8000

#define LVSCW_AUTOSIZE (-1)
#define LVSCW_AUTOSIZE_USEHEADER (-2)

#define LVA_DEFAULT 0x0000
#define LVA_ALIGNLEFT 0x0001
#define LVA_ALIGNTOP 0x0002
#define LVA_SNAPTOGRID 0x0005

#define LVFI_PARAM 0x0001u
#define LVFI_STRING 0x0002u
#define LVFI_SUBSTRING 0x0004u
#define LVFI_PARTIAL 0x0008u
#define LVFI_WRAP 0x0020u
#define LVFI_NEARESTXY 0x0040u

#define LVN_FIRST (0u - 100u)
#define LVN_ITEMCHANGING (LVN_FIRST - 0u)
#define LVN_ITEMCHANGED (LVN_FIRST - 1u)
#define LVN_INSERTITEM (LVN_FIRST - 2u)
#define LVN_DELETEITEM (LVN_FIRST - 3u)
#define LVN_DELETEALLITEMS (LVN_FIRST - 4u)
#define LVN_BEGINLABELEDIT (LVN_FIRST - 5u)
#define LVN_ENDLABELEDIT (LVN_FIRST - 6u)
#define LVN_COLUMNCLICK (LVN_FIRST - 8u)
#define LVN_BEGINDRAG (LVN_FIRST - 9u)
#define LVN_BEGINRDRAG (LVN_FIRST - 11u)
#define LVN_ITEMACTIVATE (LVN_FIRST - 14u)
#define LVN_HOTTRACK (LVN_FIRST - 21u)
#define LVN_GETDISPINFO (LVN_FIRST - 50u)
#define LVN_SETDISPINFO (LVN_FIRST - 51u)
#define LVN_KEYDOWN (LVN_FIRST - 55u)

struct LVCOLUMN {
  UINT mask = 0;
  int fmt = 0;
  int cx = 0;
  LPSTR pszText = nullptr;
  int cchTextMax = 0;
  int iSubItem = 0;
  int iImage = 0;
  int iOrder = 0;
};
using LVCOLUMNA = LVCOLUMN;
using LV_COLUMN = LVCOLUMN;
using LPLVCOLUMN = LVCOLUMN*;

struct LVITEM {
  UINT mask = 0;
  int iItem = 0;
  int iSubItem = 0;
  UINT state = 0;
  UINT stateMask = 0;
  LPSTR pszText = nullptr;
  int cchTextMax = 0;
  int iImage = 0;
  LPARAM lParam = 0;
  int iIndent = 0;
};
using LVITEMA = LVITEM;
using LV_ITEM = LVITEM;
using LPLVITEM = LVITEM*;

struct LVHITTESTINFO {
  POINT pt;
  UINT flags = 0;
  int iItem = -1;
  int iSubItem = 0;
  int iGroup = 0;
};
using LV_HITTESTINFO = LVHITTESTINFO;
using LPLVHITTESTINFO = LVHITTESTINFO*;

struct LVFINDINFO {
  UINT flags = 0;
  LPCSTR psz = nullptr;
  LPARAM lParam = 0;
  POINT pt;
  UINT vkDirection = 0;
};
using LV_FINDINFO = LVFINDINFO;
using LPLVFINDINFO = LVFINDINFO*;

// LVN_ITEMCHANGING, LVN_ITEMCHANGED, LVN_INSERTITEM, LVN_DELETEITEM, LVN_DELETEALLITEMS,
// LVN_COLUMNCLICK, LVN_BEGINDRAG.
struct NMLISTVIEW {
  NMHDR hdr;
  int iItem = -1;
  int iSubItem = 0;
  UINT uNewState = 0;
  UINT uOldState = 0;
  UINT uChanged = 0;
  POINT ptAction;
  LPARAM lParam = 0;
};
using NM_LISTVIEW = NMLISTVIEW;
using LPNMLISTVIEW = NMLISTVIEW*;

// NM_CLICK, NM_DBLCLK, NM_RCLICK of a list view and LVN_ITEMACTIVATE.
struct NMITEMACTIVATE {
  NMHDR hdr;
  int iItem = -1;
  int iSubItem = 0;
  UINT uNewState = 0;
  UINT uOldState = 0;
  UINT uChanged = 0;
  POINT ptAction;
  LPARAM lParam = 0;
  UINT uKeyFlags = 0;
};
using LPNMITEMACTIVATE = NMITEMACTIVATE*;

#define LVKF_ALT 0x0001u
#define LVKF_CONTROL 0x0002u
#define LVKF_SHIFT 0x0004u

struct NMLVKEYDOWN {
  NMHDR hdr;
  WORD wVKey = 0;
  UINT flags = 0;
};
using LV_KEYDOWN = NMLVKEYDOWN;
using LPNMLVKEYDOWN = NMLVKEYDOWN*;

using PFNLVCOMPARE = int (*)(LPARAM, LPARAM, LPARAM);

// ============================ tree view ============================

#define TVS_HASBUTTONS 0x0001u
#define TVS_HASLINES 0x0002u
#define TVS_LINESATROOT 0x0004u
#define TVS_EDITLABELS 0x0008u
#define TVS_DISABLEDRAGDROP 0x0010u
#define TVS_SHOWSELALWAYS 0x0020u
#define TVS_RTLREADING 0x0040u
#define TVS_NOTOOLTIPS 0x0080u
#define TVS_CHECKBOXES 0x0100u
#define TVS_TRACKSELECT 0x0200u
#define TVS_SINGLEEXPAND 0x0400u
#define TVS_INFOTIP 0x0800u
#define TVS_FULLROWSELECT 0x1000u
#define TVS_NOSCROLL 0x2000u
#define TVS_NONEVENHEIGHT 0x4000u
#define TVS_NOHSCROLL 0x8000u

#define TVM_FIRST 0x1100u
#define TVM_INSERTITEM (TVM_FIRST + 0u)
#define TVM_DELETEITEM (TVM_FIRST + 1u)
#define TVM_EXPAND (TVM_FIRST + 2u)
#define TVM_GETITEMRECT (TVM_FIRST + 4u)
#define TVM_GETCOUNT (TVM_FIRST + 5u)
#define TVM_GETINDENT (TVM_FIRST + 6u)
#define TVM_SETINDENT (TVM_FIRST + 7u)
#define TVM_GETIMAGELIST (TVM_FIRST + 8u)
#define TVM_SETIMAGELIST (TVM_FIRST + 9u)
#define TVM_GETNEXTITEM (TVM_FIRST + 10u)
#define TVM_SELECTITEM (TVM_FIRST + 11u)
#define TVM_GETITEM (TVM_FIRST + 12u)
#define TVM_SETITEM (TVM_FIRST + 13u)
#define TVM_EDITLABEL (TVM_FIRST + 14u)
#define TVM_GETEDITCONTROL (TVM_FIRST + 15u)
#define TVM_GETVISIBLECOUNT (TVM_FIRST + 16u)
#define TVM_HITTEST (TVM_FIRST + 17u)
#define TVM_SORTCHILDREN (TVM_FIRST + 19u)
#define TVM_ENSUREVISIBLE (TVM_FIRST + 20u)
#define TVM_SORTCHILDRENCB (TVM_FIRST + 21u)
#define TVM_ENDEDITLABELNOW (TVM_FIRST + 22u)
#define TVM_SETITEMHEIGHT (TVM_FIRST + 27u)
#define TVM_GETITEMHEIGHT (TVM_FIRST + 28u)
#define TVM_SETBKCOLOR (TVM_FIRST + 29u)
#define TVM_SETTEXTCOLOR (TVM_FIRST + 30u)
#define TVM_GETBKCOLOR (TVM_FIRST + 31u)
#define TVM_GETTEXTCOLOR (TVM_FIRST + 32u)
#define TVM_SETLINECOLOR (TVM_FIRST + 40u)
#define TVM_GETLINECOLOR (TVM_FIRST + 41u)
#define TVM_GETITEMSTATE (TVM_FIRST + 39u)

#define TVSIL_NORMAL 0
#define TVSIL_STATE 2

#define TVIF_TEXT 0x0001u
#define TVIF_IMAGE 0x0002u
#define TVIF_PARAM 0x0004u
#define TVIF_STATE 0x0008u
#define TVIF_HANDLE 0x0010u
#define TVIF_SELECTEDIMAGE 0x0020u
#define TVIF_CHILDREN 0x0040u
#define TVIF_INTEGRAL 0x0080u

#define TVIS_SELECTED 0x0002u
#define TVIS_CUT 0x0004u
#define TVIS_DROPHILITED 0x0008u
#define TVIS_BOLD 0x0010u
#define TVIS_EXPANDED 0x0020u
#define TVIS_EXPANDEDONCE 0x0040u
#define TVIS_EXPANDPARTIAL 0x0080u
#define TVIS_OVERLAYMASK 0x0F00u
#define TVIS_STATEIMAGEMASK 0xF000u
#define TVIS_USERMASK 0xF000u

#define I_CHILDRENCALLBACK (-1)

#define TVI_ROOT (reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x10000)))
#define TVI_FIRST (reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFF)))
#define TVI_LAST (reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFE)))
#define TVI_SORT (reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFD)))

#define TVE_COLLAPSE 0x0001u
#define TVE_EXPAND 0x0002u
#define TVE_TOGGLE 0x0003u
#define TVE_EXPANDPARTIAL 0x4000u
#define TVE_COLLAPSERESET 0x8000u

#define TVGN_ROOT 0x0000u
#define TVGN_NEXT 0x0001u
#define TVGN_PREVIOUS 0x0002u
#define TVGN_PARENT 0x0003u
#define TVGN_CHILD 0x0004u
#define TVGN_FIRSTVISIBLE 0x0005u
#define TVGN_NEXTVISIBLE 0x0006u
#define TVGN_PREVIOUSVISIBLE 0x0007u
#define TVGN_DROPHILITE 0x0008u
#define TVGN_CARET 0x0009u
#define TVGN_LASTVISIBLE 0x000Au

#define TVC_UNKNOWN 0x0000u
#define TVC_BYMOUSE 0x0001u
#define TVC_BYKEYBOARD 0x0002u

#define TVHT_NOWHERE 0x0001u
#define TVHT_ONITEMICON 0x0002u
#define TVHT_ONITEMLABEL 0x0004u
#define TVHT_ONITEMINDENT 0x0008u
#define TVHT_ONITEMBUTTON 0x0010u
#define TVHT_ONITEMRIGHT 0x0020u
#define TVHT_ONITEMSTATEICON 0x0040u
#define TVHT_ONITEM (TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON)
#define TVHT_ABOVE 0x0100u
#define TVHT_BELOW 0x0200u
#define TVHT_TORIGHT 0x0400u
#define TVHT_TOLEFT 0x0800u

#define TVN_FIRST (0u - 400u)
#define TVN_SELCHANGING (TVN_FIRST - 1u)
#define TVN_SELCHANGED (TVN_FIRST - 2u)
#define TVN_GETDISPINFO (TVN_FIRST - 3u)
#define TVN_SETDISPINFO (TVN_FIRST - 4u)
#define TVN_ITEMEXPANDING (TVN_FIRST - 5u)
#define TVN_ITEMEXPANDED (TVN_FIRST - 6u)
#define TVN_BEGINDRAG (TVN_FIRST - 7u)
#define TVN_BEGINRDRAG (TVN_FIRST - 8u)
#define TVN_DELETEITEM (TVN_FIRST - 9u)
#define TVN_BEGINLABELEDIT (TVN_FIRST - 10u)
#define TVN_ENDLABELEDIT (TVN_FIRST - 11u)
#define TVN_KEYDOWN (TVN_FIRST - 12u)

struct TVITEM {
  UINT mask = 0;
  HTREEITEM hItem = nullptr;
  UINT state = 0;
  UINT stateMask = 0;
  LPSTR pszText = nullptr;
  int cchTextMax = 0;
  int iImage = 0;
  int iSelectedImage = 0;
  int cChildren = 0;
  LPARAM lParam = 0;
};
using TVITEMA = TVITEM;
using TV_ITEM = TVITEM;
using LPTVITEM = TVITEM*;

struct TVINSERTSTRUCT {
  HTREEITEM hParent = nullptr;
  HTREEITEM hInsertAfter = nullptr;
  TVITEM item;
};
using TVINSERTSTRUCTA = TVINSERTSTRUCT;
using TV_INSERTSTRUCT = TVINSERTSTRUCT;
using LPTVINSERTSTRUCT = TVINSERTSTRUCT*;

struct TVHITTESTINFO {
  POINT pt;
  UINT flags = 0;
  HTREEITEM hItem = nullptr;
};
using TV_HITTESTINFO = TVHITTESTINFO;
using LPTVHITTESTINFO = TVHITTESTINFO*;

using PFNTVCOMPARE = int (*)(LPARAM, LPARAM, LPARAM);
struct TVSORTCB {
  HTREEITEM hParent = nullptr;
  PFNTVCOMPARE lpfnCompare = nullptr;
  LPARAM lParam = 0;
};
using LPTVSORTCB = TVSORTCB*;

// TVN_SELCHANGING, TVN_SELCHANGED, TVN_ITEMEXPANDING, TVN_ITEMEXPANDED, TVN_DELETEITEM:
// itemOld and itemNew carry the handle, state and item data of the items concerned.
struct NMTREEVIEW {
  NMHDR hdr;
  UINT action = 0;
  TVITEM itemOld;
  TVITEM itemNew;
  POINT ptDrag;
};
using NM_TREEVIEW = NMTREEVIEW;
using LPNMTREEVIEW = NMTREEVIEW*;

struct NMTVKEYDOWN {
  NMHDR hdr;
  WORD wVKey = 0;
  UINT flags = 0;
};
using TV_KEYDOWN = NMTVKEYDOWN;
using LPNMTVKEYDOWN = NMTVKEYDOWN*;

// ============================ tab control ============================

#define TCS_SCROLLOPPOSITE 0x0001u
#define TCS_BOTTOM 0x0002u
#define TCS_RIGHT 0x0002u
#define TCS_MULTISELECT 0x0004u
#define TCS_FLATBUTTONS 0x0008u
#define TCS_FORCEICONLEFT 0x0010u
#define TCS_FORCELABELLEFT 0x0020u
#define TCS_HOTTRACK 0x0040u
#define TCS_VERTICAL 0x0080u
#define TCS_TABS 0x0000u
#define TCS_BUTTONS 0x0100u
#define TCS_SINGLELINE 0x0000u
#define TCS_MULTILINE 0x0200u
#define TCS_RIGHTJUSTIFY 0x0000u
#define TCS_FIXEDWIDTH 0x0400u
#define TCS_RAGGEDRIGHT 0x0800u
#define TCS_FOCUSONBUTTONDOWN 0x1000u
#define TCS_OWNERDRAWFIXED 0x2000u
#define TCS_TOOLTIPS 0x4000u
#define TCS_FOCUSNEVER 0x8000u

#define TCM_FIRST 0x1300u
#define TCM_GETIMAGELIST (TCM_FIRST + 2u)
#define TCM_SETIMAGELIST (TCM_FIRST + 3u)
#define TCM_GETITEMCOUNT (TCM_FIRST + 4u)
#define TCM_GETITEM (TCM_FIRST + 5u)
#define TCM_SETITEM (TCM_FIRST + 6u)
#define TCM_INSERTITEM (TCM_FIRST + 7u)
#define TCM_DELETEITEM (TCM_FIRST + 8u)
#define TCM_DELETEALLITEMS (TCM_FIRST + 9u)
#define TCM_GETITEMRECT (TCM_FIRST + 10u)
#define TCM_GETCURSEL (TCM_FIRST + 11u)
#define TCM_SETCURSEL (TCM_FIRST + 12u)
#define TCM_HITTEST (TCM_FIRST + 13u)
#define TCM_SETITEMEXTRA (TCM_FIRST + 14u)
#define TCM_ADJUSTRECT (TCM_FIRST + 40u)
#define TCM_SETITEMSIZE (TCM_FIRST + 41u)
#define TCM_REMOVEIMAGE (TCM_FIRST + 42u)
#define TCM_SETPADDING (TCM_FIRST + 43u)
#define TCM_GETROWCOUNT (TCM_FIRST + 44u)
#define TCM_GETCURFOCUS (TCM_FIRST + 47u)
#define TCM_SETCURFOCUS (TCM_FIRST + 48u)
#define TCM_SETMINTABWIDTH (TCM_FIRST + 49u)
#define TCM_DESELECTALL (TCM_FIRST + 50u)
#define TCM_HIGHLIGHTITEM (TCM_FIRST + 51u)

#define TCIF_TEXT 0x0001u
#define TCIF_IMAGE 0x0002u
#define TCIF_RTLREADING 0x0004u
#define TCIF_PARAM 0x0008u
#define TCIF_STATE 0x0010u

#define TCIS_BUTTONPRESSED 0x0001u
#define TCIS_HIGHLIGHTED 0x0002u

#define TCHT_NOWHERE 0x0001u
#define TCHT_ONITEMICON 0x0002u
#define TCHT_ONITEMLABEL 0x0004u
#define TCHT_ONITEM (TCHT_ONITEMICON | TCHT_ONITEMLABEL)

#define TCN_FIRST (0u - 550u)
#define TCN_KEYDOWN (TCN_FIRST - 0u)
#define TCN_SELCHANGE (TCN_FIRST - 1u)
#define TCN_SELCHANGING (TCN_FIRST - 2u)

struct TCITEM {
  UINT mask = 0;
  DWORD dwState = 0;
  DWORD dwStateMask = 0;
  LPSTR pszText = nullptr;
  int cchTextMax = 0;
  int iImage = -1;
  LPARAM lParam = 0;
};
using TCITEMA = TCITEM;
using TC_ITEM = TCITEM;
using LPTCITEM = TCITEM*;

struct TCHITTESTINFO {
  POINT pt;
  UINT flags = 0;
};
using TC_HITTESTINFO = TCHITTESTINFO;
using LPTCHITTESTINFO = TCHITTESTINFO*;

struct NMTCKEYDOWN {
  NMHDR hdr;
  WORD wVKey = 0;
  UINT flags = 0;
};
using TC_KEYDOWN = NMTCKEYDOWN;

// ============== the message macros of the Win32 headers, for code that uses them ==============

inline int ListView_GetItemCount(HWND hwnd) { return static_cast<int>(SendMessage(hwnd, LVM_GETITEMCOUNT, 0, 0)); }
inline DWORD ListView_GetExtendedListViewStyle(HWND hwnd) {
  return static_cast<DWORD>(SendMessage(hwnd, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
}
inline DWORD ListView_SetExtendedListViewStyleEx(HWND hwnd, DWORD mask, DWORD styles) {
  return static_cast<DWORD>(SendMessage(hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, mask, static_cast<LPARAM>(styles)));
}
inline HTREEITEM TreeView_GetNextItem(HWND hwnd, HTREEITEM item, UINT code) {
  return reinterpret_cast<HTREEITEM>(SendMessage(hwnd, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}
