// The style words a dialog template may use.
#include <map>

#include "mfc/common_controls.h"
#include "mfc/dialog_template.h"
#include "mfc/styles.h"
#include "win32/encoding.h"

namespace mfc {
namespace {

// Builds the table of style words on the first call and returns the same map on later ones. Each
// key is a word as a dialog template spells it, in upper case; each entry holds the word's bits,
// whether they belong to the extended style, and the mask of the field they fill. FindStyleName
// only searches the map, so its content stays as built. The reference is not const, though: code
// added in this file could change the table for every later lookup.
std::map<std::string, StyleName>& Names() {
  // The lambda is called on the spot, so the language runs it once, on the first call, and makes
  // other threads wait until the map is full. The map is made with new and never deleted here, so
  // entries stay readable even while static objects are destroyed at exit. FindStyleName relies on
  // this, as it hands out pointers into the map.
  static auto* names = [] {
    auto* m = new std::map<std::string, StyleName>;
    struct Row {
      const char* name;
      // Several words may share one number, as the number means something only together with the
      // kind of control. BS_DEFPUSHBUTTON, ES_CENTER and SS_CENTER are all 1, and the table
      // doesn't record which class a word is for, so the lookup can't refuse a word used on the
      // wrong control.
      DWORD value;
      // True for the WS_EX_ words, which go into the extended style, a separate word from the
      // ordinary one. The number alone can't tell them apart: WS_EX_TRANSPARENT and DS_LOCALEDIT
      // are both 0x20.
      bool extended;
      // The bits of the field the word chooses a value in, or 0 for a word that is just flags to
      // add. Button kinds are numbers and not single bits, so they can't be combined with a plain
      // or: BS_AUTOCHECKBOX (3) or BS_AUTORADIOBUTTON (9) gives 0xB, which is BS_OWNERDRAW. With
      // the mask, the old kind can be cleared first. It also gives meaning to a zero value:
      // BS_PUSHBUTTON is 0, and only its mask shows which bits it settles.
      DWORD type_mask;
    };
    // A new word needs a row with its name in upper case, because the lookup raises the name it is
    // given and compares exactly. Rows may repeat a value under another name: WS_GROUP equals
    // WS_MINIMIZEBOX, WS_TABSTOP equals WS_MAXIMIZEBOX and WS_SIZEBOX equals WS_THICKFRAME. That
    // does no harm here, as the table is searched by name and not by value. Some rows stand for
    // several bits at once, such as WS_CAPTION, which is WS_BORDER with WS_DLGFRAME. A word that
    // picks one of several exclusive values takes the mask of its group, as TCS_TABS and
    // TCS_BUTTONS share TCS_BUTTONS.
    static const Row kRows[] = {
        {"WS_OVERLAPPED", WS_OVERLAPPED, false, 0}, {"WS_POPUP", WS_POPUP, false, 0},
        {"WS_CHILD", WS_CHILD, false, 0}, {"WS_MINIMIZE", WS_MINIMIZE, false, 0},
        {"WS_VISIBLE", WS_VISIBLE, false, 0}, {"WS_DISABLED", WS_DISABLED, false, 0},
        {"WS_CLIPSIBLINGS", WS_CLIPSIBLINGS, false, 0}, {"WS_CLIPCHILDREN", WS_CLIPCHILDREN, false, 0},
        {"WS_MAXIMIZE", WS_MAXIMIZE, false, 0}, {"WS_CAPTION", WS_CAPTION, false, 0},
        {"WS_BORDER", WS_BORDER, false, 0}, {"WS_DLGFRAME", WS_DLGFRAME, false, 0},
        {"WS_VSCROLL", WS_VSCROLL, false, 0}, {"WS_HSCROLL", WS_HSCROLL, false, 0},
        {"WS_SYSMENU", WS_SYSMENU, false, 0}, {"WS_THICKFRAME", WS_THICKFRAME, false, 0},
        {"WS_SIZEBOX", WS_SIZEBOX, false, 0}, {"WS_GROUP", WS_GROUP, false, 0},
        {"WS_TABSTOP", WS_TABSTOP, false, 0}, {"WS_MINIMIZEBOX", WS_MINIMIZEBOX, false, 0},
        {"WS_MAXIMIZEBOX", WS_MAXIMIZEBOX, false, 0}, {"WS_OVERLAPPEDWINDOW", WS_OVERLAPPEDWINDOW, false, 0},
        {"WS_POPUPWINDOW", WS_POPUPWINDOW, false, 0},
        {"WS_EX_DLGMODALFRAME", WS_EX_DLGMODALFRAME, true, 0}, {"WS_EX_NOPARENTNOTIFY", WS_EX_NOPARENTNOTIFY, true, 0},
        {"WS_EX_TOPMOST", WS_EX_TOPMOST, true, 0}, {"WS_EX_TRANSPARENT", WS_EX_TRANSPARENT, true, 0},
        {"WS_EX_TOOLWINDOW", WS_EX_TOOLWINDOW, true, 0}, {"WS_EX_WINDOWEDGE", WS_EX_WINDOWEDGE, true, 0},
        {"WS_EX_CLIENTEDGE", WS_EX_CLIENTEDGE, true, 0}, {"WS_EX_CONTEXTHELP", WS_EX_CONTEXTHELP, true, 0},
        {"WS_EX_RIGHT", WS_EX_RIGHT, true, 0}, {"WS_EX_STATICEDGE", WS_EX_STATICEDGE, true, 0},
        {"WS_EX_APPWINDOW", WS_EX_APPWINDOW, true, 0}, {"WS_EX_CONTROLPARENT", WS_EX_CONTROLPARENT, true, 0},
        {"DS_ABSALIGN", DS_ABSALIGN, false, 0}, {"DS_SYSMODAL", DS_SYSMODAL, false, 0},
        {"DS_LOCALEDIT", DS_LOCALEDIT, false, 0}, {"DS_SETFONT", DS_SETFONT, false, 0},
        {"DS_MODALFRAME", DS_MODALFRAME, false, 0}, {"DS_NOIDLEMSG", DS_NOIDLEMSG, false, 0},
        {"DS_SETFOREGROUND", DS_SETFOREGROUND, false, 0}, {"DS_3DLOOK", DS_3DLOOK, false, 0},
        {"DS_FIXEDSYS", DS_FIXEDSYS, false, 0}, {"DS_NOFAILCREATE", DS_NOFAILCREATE, false, 0},
        {"DS_CONTROL", DS_CONTROL, false, 0}, {"DS_CENTER", DS_CENTER, false, 0},
        {"DS_CENTERMOUSE", DS_CENTERMOUSE, false, 0}, {"DS_CONTEXTHELP", DS_CONTEXTHELP, false, 0},
        {"DS_SHELLFONT", DS_SHELLFONT, false, 0},
        {"BS_PUSHBUTTON", BS_PUSHBUTTON, false, BS_TYPEMASK}, {"BS_DEFPUSHBUTTON", BS_DEFPUSHBUTTON, false, BS_TYPEMASK},
        {"BS_CHECKBOX", BS_CHECKBOX, false, BS_TYPEMASK}, {"BS_AUTOCHECKBOX", BS_AUTOCHECKBOX, false, BS_TYPEMASK},
        {"BS_RADIOBUTTON", BS_RADIOBUTTON, false, BS_TYPEMASK}, {"BS_3STATE", BS_3STATE, false, BS_TYPEMASK},
        {"BS_AUTO3STATE", BS_AUTO3STATE, false, BS_TYPEMASK}, {"BS_GROUPBOX", BS_GROUPBOX, false, BS_TYPEMASK},
        {"BS_USERBUTTON", BS_USERBUTTON, false, BS_TYPEMASK},
        {"BS_AUTORADIOBUTTON", BS_AUTORADIOBUTTON, false, BS_TYPEMASK},
        {"BS_PUSHBOX", BS_PUSHBOX, false, BS_TYPEMASK}, {"BS_OWNERDRAW", BS_OWNERDRAW, false, BS_TYPEMASK},
        {"BS_LEFTTEXT", BS_LEFTTEXT, false, 0}, {"BS_RIGHTBUTTON", BS_RIGHTBUTTON, false, 0},
        {"BS_TEXT", BS_TEXT, false, 0}, {"BS_ICON", BS_ICON, false, 0}, {"BS_BITMAP", BS_BITMAP, false, 0},
        {"BS_LEFT", BS_LEFT, false, 0}, {"BS_RIGHT", BS_RIGHT, false, 0}, {"BS_CENTER", BS_CENTER, false, 0},
        {"BS_TOP", BS_TOP, false, 0}, {"BS_BOTTOM", BS_BOTTOM, false, 0}, {"BS_VCENTER", BS_VCENTER, false, 0},
        {"BS_PUSHLIKE", BS_PUSHLIKE, false, 0}, {"BS_MULTILINE", BS_MULTILINE, false, 0},
        {"BS_NOTIFY", BS_NOTIFY, false, 0}, {"BS_FLAT", BS_FLAT, false, 0},
        {"ES_LEFT", ES_LEFT, false, 0x3u}, {"ES_CENTER", ES_CENTER, false, 0x3u}, {"ES_RIGHT", ES_RIGHT, false, 0x3u},
        {"ES_MULTILINE", ES_MULTILINE, false, 0}, {"ES_UPPERCASE", ES_UPPERCASE, false, 0},
        {"ES_LOWERCASE", ES_LOWERCASE, false, 0}, {"ES_PASSWORD", ES_PASSWORD, false, 0},
        {"ES_AUTOVSCROLL", ES_AUTOVSCROLL, false, 0}, {"ES_AUTOHSCROLL", ES_AUTOHSCROLL, false, 0},
        {"ES_NOHIDESEL", ES_NOHIDESEL, false, 0}, {"ES_OEMCONVERT", ES_OEMCONVERT, false, 0},
        {"ES_READONLY", ES_READONLY, false, 0}, {"ES_WANTRETURN", ES_WANTRETURN, false, 0},
        {"ES_NUMBER", ES_NUMBER, false, 0},
        {"SS_LEFT", SS_LEFT, false, SS_TYPEMASK}, {"SS_CENTER", SS_CENTER, false, SS_TYPEMASK},
        {"SS_RIGHT", SS_RIGHT, false, SS_TYPEMASK}, {"SS_ICON", SS_ICON, false, SS_TYPEMASK},
        {"SS_BLACKRECT", SS_BLACKRECT, false, SS_TYPEMASK}, {"SS_GRAYRECT", SS_GRAYRECT, false, SS_TYPEMASK},
        {"SS_WHITERECT", SS_WHITERECT, false, SS_TYPEMASK}, {"SS_BLACKFRAME", SS_BLACKFRAME, false, SS_TYPEMASK},
        {"SS_GRAYFRAME", SS_GRAYFRAME, false, SS_TYPEMASK}, {"SS_WHITEFRAME", SS_WHITEFRAME, false, SS_TYPEMASK},
        {"SS_SIMPLE", SS_SIMPLE, false, SS_TYPEMASK}, {"SS_LEFTNOWORDWRAP", SS_LEFTNOWORDWRAP, false, SS_TYPEMASK},
        {"SS_OWNERDRAW", SS_OWNERDRAW, false, SS_TYPEMASK}, {"SS_BITMAP", SS_BITMAP, false, SS_TYPEMASK},
        {"SS_ENHMETAFILE", SS_ENHMETAFILE, false, SS_TYPEMASK}, {"SS_ETCHEDHORZ", SS_ETCHEDHORZ, false, SS_TYPEMASK},
        {"SS_ETCHEDVERT", SS_ETCHEDVERT, false, SS_TYPEMASK}, {"SS_ETCHEDFRAME", SS_ETCHEDFRAME, false, SS_TYPEMASK},
        {"SS_NOPREFIX", SS_NOPREFIX, false, 0}, {"SS_NOTIFY", SS_NOTIFY, false, 0},
        {"SS_CENTERIMAGE", SS_CENTERIMAGE, false, 0}, {"SS_RIGHTJUST", SS_RIGHTJUST, false, 0},
        {"SS_REALSIZEIMAGE", SS_REALSIZEIMAGE, false, 0}, {"SS_SUNKEN", SS_SUNKEN, false, 0},
        {"LBS_NOTIFY", LBS_NOTIFY, false, 0}, {"LBS_SORT", LBS_SORT, false, 0},
        {"LBS_NOREDRAW", LBS_NOREDRAW, false, 0}, {"LBS_MULTIPLESEL", LBS_MULTIPLESEL, false, 0},
        {"LBS_OWNERDRAWFIXED", LBS_OWNERDRAWFIXED, false, 0}, {"LBS_OWNERDRAWVARIABLE", LBS_OWNERDRAWVARIABLE, false, 0},
        {"LBS_HASSTRINGS", LBS_HASSTRINGS, false, 0}, {"LBS_USETABSTOPS", LBS_USETABSTOPS, false, 0},
        {"LBS_NOINTEGRALHEIGHT", LBS_NOINTEGRALHEIGHT, false, 0}, {"LBS_MULTICOLUMN", LBS_MULTICOLUMN, false, 0},
        {"LBS_WANTKEYBOARDINPUT", LBS_WANTKEYBOARDINPUT, false, 0}, {"LBS_EXTENDEDSEL", LBS_EXTENDEDSEL, false, 0},
        {"LBS_DISABLENOSCROLL", LBS_DISABLENOSCROLL, false, 0}, {"LBS_NODATA", LBS_NODATA, false, 0},
        {"LBS_NOSEL", LBS_NOSEL, false, 0}, {"LBS_STANDARD", LBS_STANDARD, false, 0},
        {"CBS_SIMPLE", CBS_SIMPLE, false, CBS_TYPEMASK}, {"CBS_DROPDOWN", CBS_DROPDOWN, false, CBS_TYPEMASK},
        {"CBS_DROPDOWNLIST", CBS_DROPDOWNLIST, false, CBS_TYPEMASK},
        {"CBS_OWNERDRAWFIXED", CBS_OWNERDRAWFIXED, false, 0}, {"CBS_OWNERDRAWVARIABLE", CBS_OWNERDRAWVARIABLE, false, 0},
        {"CBS_AUTOHSCROLL", CBS_AUTOHSCROLL, false, 0}, {"CBS_OEMCONVERT", CBS_OEMCONVERT, false, 0},
        {"CBS_SORT", CBS_SORT, false, 0}, {"CBS_HASSTRINGS", CBS_HASSTRINGS, false, 0},
        {"CBS_NOINTEGRALHEIGHT", CBS_NOINTEGRALHEIGHT, false, 0}, {"CBS_DISABLENOSCROLL", CBS_DISABLENOSCROLL, false, 0},
        {"CBS_UPPERCASE", CBS_UPPERCASE, false, 0}, {"CBS_LOWERCASE", CBS_LOWERCASE, false, 0},
        // The common controls: list view, tree view, tab control.
        {"LVS_ICON", LVS_ICON, false, LVS_TYPEMASK}, {"LVS_REPORT", LVS_REPORT, false, LVS_TYPEMASK},
        {"LVS_SMALLICON", LVS_SMALLICON, false, LVS_TYPEMASK}, {"LVS_LIST", LVS_LIST, false, LVS_TYPEMASK},
        {"LVS_SINGLESEL", LVS_SINGLESEL, false, 0}, {"LVS_SHOWSELALWAYS", LVS_SHOWSELALWAYS, false, 0},
        {"LVS_SORTASCENDING", LVS_SORTASCENDING, false, 0}, {"LVS_SORTDESCENDING", LVS_SORTDESCENDING, false, 0},
        {"LVS_SHAREIMAGELISTS", LVS_SHAREIMAGELISTS, false, 0}, {"LVS_NOLABELWRAP", LVS_NOLABELWRAP, false, 0},
        {"LVS_AUTOARRANGE", LVS_AUTOARRANGE, false, 0}, {"LVS_EDITLABELS", LVS_EDITLABELS, false, 0},
        {"LVS_OWNERDRAWFIXED", LVS_OWNERDRAWFIXED, false, 0},
        {"LVS_ALIGNTOP", LVS_ALIGNTOP, false, LVS_ALIGNMASK}, {"LVS_ALIGNLEFT", LVS_ALIGNLEFT, false, LVS_ALIGNMASK},
        {"LVS_OWNERDATA", LVS_OWNERDATA, false, 0}, {"LVS_NOSCROLL", LVS_NOSCROLL, false, 0},
        {"LVS_NOCOLUMNHEADER", LVS_NOCOLUMNHEADER, false, 0}, {"LVS_NOSORTHEADER", LVS_NOSORTHEADER, false, 0},
        {"TVS_HASBUTTONS", TVS_HASBUTTONS, false, 0}, {"TVS_HASLINES", TVS_HASLINES, false, 0},
        {"TVS_LINESATROOT", TVS_LINESATROOT, false, 0}, {"TVS_EDITLABELS", TVS_EDITLABELS, false, 0},
        {"TVS_DISABLEDRAGDROP", TVS_DISABLEDRAGDROP, false, 0}, {"TVS_SHOWSELALWAYS", TVS_SHOWSELALWAYS, false, 0},
        {"TVS_RTLREADING", TVS_RTLREADING, false, 0}, {"TVS_NOTOOLTIPS", TVS_NOTOOLTIPS, false, 0},
        {"TVS_CHECKBOXES", TVS_CHECKBOXES, false, 0}, {"TVS_TRACKSELECT", TVS_TRACKSELECT, false, 0},
        {"TVS_SINGLEEXPAND", TVS_SINGLEEXPAND, false, 0}, {"TVS_INFOTIP", TVS_INFOTIP, false, 0},
        {"TVS_FULLROWSELECT", TVS_FULLROWSELECT, false, 0}, {"TVS_NOSCROLL", TVS_NOSCROLL, false, 0},
        {"TVS_NONEVENHEIGHT", TVS_NONEVENHEIGHT, false, 0}, {"TVS_NOHSCROLL", TVS_NOHSCROLL, false, 0},
        {"TCS_SCROLLOPPOSITE", TCS_SCROLLOPPOSITE, false, 0}, {"TCS_BOTTOM", TCS_BOTTOM, false, 0},
        {"TCS_RIGHT", TCS_RIGHT, false, 0}, {"TCS_MULTISELECT", TCS_MULTISELECT, false, 0},
        {"TCS_FLATBUTTONS", TCS_FLATBUTTONS, false, 0}, {"TCS_FORCEICONLEFT", TCS_FORCEICONLEFT, false, 0},
        {"TCS_FORCELABELLEFT", TCS_FORCELABELLEFT, false, 0}, {"TCS_HOTTRACK", TCS_HOTTRACK, false, 0},
        {"TCS_VERTICAL", TCS_VERTICAL, false, 0}, {"TCS_TABS", TCS_TABS, false, TCS_BUTTONS},
        {"TCS_BUTTONS", TCS_BUTTONS, false, TCS_BUTTONS}, {"TCS_SINGLELINE", TCS_SINGLELINE, false, TCS_MULTILINE},
        {"TCS_MULTILINE", TCS_MULTILINE, false, TCS_MULTILINE}, {"TCS_RIGHTJUSTIFY", TCS_RIGHTJUSTIFY, false, 0},
        {"TCS_FIXEDWIDTH", TCS_FIXEDWIDTH, false, 0}, {"TCS_RAGGEDRIGHT", TCS_RAGGEDRIGHT, false, 0},
        {"TCS_FOCUSONBUTTONDOWN", TCS_FOCUSONBUTTONDOWN, false, 0},
        {"TCS_OWNERDRAWFIXED", TCS_OWNERDRAWFIXED, false, 0}, {"TCS_TOOLTIPS", TCS_TOOLTIPS, false, 0},
        {"TCS_FOCUSNEVER", TCS_FOCUSNEVER, false, 0},
    };
    // The braces fill StyleName by position, so its members must keep the order value, extended,
    // type mask. If two rows had the same name, the later one would silently replace the earlier.
    for (const Row& row : kRows) (*m)[row.name] = StyleName{row.value, row.extended, row.type_mask};
    return m;
  }();
  return *names;
}

}  // namespace

// Finds a style word whatever the case of its ASCII letters: "ws_ex_topmost" is looked up as
// "WS_EX_TOPMOST" and gives an entry marked extended. The name must be one whole word; surrounding
// spaces or a joined "WS_CHILD|WS_VISIBLE" match no row. The result points into the shared table,
// so the caller must not delete it, and it remains valid after later calls.
const StyleName* FindStyleName(const std::string& name) {
  auto& names = Names();
  auto it = names.find(win32::AsciiUpper(name));
  // An unknown word is answered with null and not with an exception, so callers must test the
  // result before reading it. A null differs from a known word whose value is 0, such as
  // WS_OVERLAPPED, which gives a real entry.
  return it == names.end() ? nullptr : &it->second;
}

}  // namespace mfc
