// The Edit class. Text and selection count bytes of UTF-8; the text limit counts as the
// original code page did (CodePageLength). Setting the text with WM_SETTEXT sends
// EN_UPDATE and EN_CHANGE to the parent (not for a multiline edit, as in Win32);
// replacing the selection (typing, pasting, EM_REPLACESEL) sends them too.
#include <algorithm>

#include "mfc/window_api.h"
#include "mfc/window_classes.h"
#include "win32/encoding.h"

namespace mfc::detail {
namespace {

constexpr int kDefaultLimit = 30000;

// Both offsets are byte positions in the window's text, with sel_start not above sel_end. When
// they are equal there is no selection and they mark the caret.
struct EditState : WindowState {
  size_t sel_start = 0;
  size_t sel_end = 0;
  int limit = kDefaultLimit;
  bool modified = false;
};

std::unique_ptr<WindowState> MakeState() { return std::make_unique<EditState>(); }

// One text shared by all Edit controls of the process; WM_COPY and WM_PASTE here do not touch the
// system clipboard.
std::string& Clipboard() {
  static auto* text = new std::string;
  return *text;
}

// Start offsets of the lines of a multiline text ("\r\n" or "\n" ends a line).
std::vector<size_t> LineStarts(const std::string& text) {
  // There is always a first line at 0, even for an empty text. "a\r\nb" gives 0 and 3.
  std::vector<size_t> starts{0};
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') starts.push_back(i + 1);
  return starts;
}

size_t LineEnd(const std::string& text, size_t start) {
  size_t end = text.find('\n', start);
  if (end == std::string::npos) end = text.size();
  // Leaves the '\r' of a "\r\n" out of the line. The test against start keeps an empty line from
  // reaching back into the one before.
  if (end > start && text[end - 1] == '\r') --end;
  return end;
}

void Notify(HWND hwnd) {
  NotifyParent(hwnd, EN_UPDATE);
  NotifyParent(hwnd, EN_CHANGE);
}

// Replaces the selection with text, cut to the limit at a character boundary.
void ReplaceSelection(HWND hwnd, Window& w, EditState& s, std::string text) {
  // Clamped because the stored offsets could lie beyond the present text, and substr throws for a
  // start past the end.
  const size_t a = std::min(s.sel_start, w.text.size()), b = std::min(s.sel_end, w.text.size());
  const int kept = CodePageLength(w.text.substr(0, a)) + CodePageLength(w.text.substr(b));
  // With a limit of 10 and 8 characters outside the selection, 2 may come in: "abc" is cut to "ab"
  // and EN_MAXTEXT follows. If the text is already over the limit, room is negative and the new
  // text shrinks to nothing.
  const int room = s.limit - kept;
  bool cut = false;
  while (!text.empty() && CodePageLength(text) > room) {
    text.resize(Utf8Boundary(text, text.size() - 1));
    cut = true;
  }
  w.text = w.text.substr(0, a) + text + w.text.substr(b);
  s.sel_start = s.sel_end = a + text.size();
  s.modified = true;
  w.invalid = true;
  // Notifications come last, after text, selection and flags are set, so a parent that reads the
  // control in its handler sees the finished state.
  if (cut) NotifyParent(hwnd, EN_MAXTEXT);
  Notify(hwnd);
}

}  // namespace

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(hwnd);
  EditState* s = w ? w->StateAs<EditState>() : nullptr;
  if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
  const bool multiline = (w->style & ES_MULTILINE) != 0;
  const bool read_only = (w->style & ES_READONLY) != 0;
  switch (message) {
    case WM_GETDLGCODE: {
      LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
      // Makes IsDialogMessageA hand Enter to this control as WM_CHAR instead of pressing the
      // default button.
      if (multiline && (w->style & ES_WANTRETURN)) code |= DLGC_WANTALLKEYS;
      return code;
    }
    case WM_SETTEXT:
      // The limit is not applied here; it restricts only what goes through ReplaceSelection. A
      // null lParam empties the text.
      w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      s->sel_start = s->sel_end = 0;
      s->modified = false;
      w->invalid = true;
      if (!multiline) Notify(hwnd);
      return TRUE;
    case EM_GETSEL:
      // Either pointer may be null. The pointers receive the full offsets, while the packed return
      // value stops at 65535 for each half.
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(s->sel_start);
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(s->sel_end);
      return MAKELONG(static_cast<WORD>(std::min<size_t>(s->sel_start, 0xFFFF)),
                      static_cast<WORD>(std::min<size_t>(s->sel_end, 0xFFFF)));
    case EM_SETSEL: {
      // Narrowed to int first so that -1 stays negative. An end of -1 means the end of the text,
      // so 0 and -1 select everything; 4 and 1 are swapped to 1 and 4.
      const long long start = static_cast<int>(wParam), end = static_cast<int>(lParam);
      const size_t n = w->text.size();
      if (start < 0) {  // remove the selection, keep the caret
        s->sel_start = s->sel_end;
        return 0;
      }
      size_t a = std::min<size_t>(static_cast<size_t>(start), n);
      size_t b = end < 0 ? n : std::min<size_t>(static_cast<size_t>(end), n);
      if (a > b) std::swap(a, b);
      s->sel_start = Utf8Boundary(w->text, a);
      s->sel_end = Utf8Boundary(w->text, b);
      return 0;
    }
    case EM_REPLACESEL:
      ReplaceSelection(hwnd, *w, *s, lParam ? reinterpret_cast<const char*>(lParam) : "");
      return 0;
    case EM_LIMITTEXT:
      // Zero asks for the largest limit. Larger values are capped there too, so the int never
      // turns negative.
      s->limit = wParam == 0 ? 0x7FFFFFFE : static_cast<int>(std::min<WPARAM>(wParam, 0x7FFFFFFE));
      return 0;
    case EM_GETLIMITTEXT:
      return s->limit;
    case EM_SETREADONLY:
      if (wParam) {
        w->style |= ES_READONLY;
      } else {
        w->style &= ~ES_READONLY;
      }
      w->invalid = true;
      return TRUE;
    case EM_GETMODIFY:
      return s->modified;
    case EM_SETMODIFY:
      s->modified = wParam != 0;
      return 0;
    case EM_GETLINECOUNT:
      return multiline ? static_cast<LRESULT>(LineStarts(w->text).size()) : 1;
    case EM_LINEINDEX: {
      const auto starts = LineStarts(w->text);
      long long line = static_cast<int>(wParam);
      if (line < 0) {
        line = static_cast<long long>(std::upper_bound(starts.begin(), starts.end(), s->sel_start) - starts.begin()) - 1;
      }
      return line < static_cast<long long>(starts.size()) ? static_cast<LRESULT>(starts[static_cast<size_t>(line)]) : -1;
    }
    case EM_LINEFROMCHAR: {
      const auto starts = LineStarts(w->text);
      const long long at = static_cast<int>(wParam);
      // A negative position means the line where the selection starts.
      const size_t pos = at < 0 ? s->sel_start : static_cast<size_t>(at);
      return static_cast<LRESULT>(std::upper_bound(starts.begin(), starts.end(), pos) - starts.begin()) - 1;
    }
    case EM_LINELENGTH: {
      const auto starts = LineStarts(w->text);
      const long long at = static_cast<int>(wParam);
      const size_t pos = at < 0 ? s->sel_start : std::min(static_cast<size_t>(at), w->text.size());
      const size_t line = static_cast<size_t>(std::upper_bound(starts.begin(), starts.end(), pos) - starts.begin()) - 1;
      return static_cast<LRESULT>(LineEnd(w->text, starts[line]) - starts[line]);
    }
    case EM_GETLINE: {
      const auto starts = LineStarts(w->text);
      const size_t line = static_cast<size_t>(wParam);
      char* buffer = reinterpret_cast<char*>(lParam);
      if (!buffer || line >= starts.size()) return 0;
      WORD size = 0;
      // The caller passes the buffer's size in its first WORD. It is copied out byte by byte,
      // which needs no alignment, and before the text overwrites it.
      std::copy(buffer, buffer + sizeof(WORD), reinterpret_cast<char*>(&size));
      const std::string text = w->text.substr(starts[line], LineEnd(w->text, starts[line]) - starts[line]);
      const size_t n = std::min<size_t>(text.size(), size);
      std::copy(text.begin(), text.begin() + static_cast<long>(n), buffer);  // no NUL, as in Win32
      return static_cast<LRESULT>(n);
    }
    case EM_CANUNDO:
    case EM_UNDO:
    case WM_UNDO:
      return FALSE;
    case WM_COPY:
    case WM_CUT:
      // An empty selection leaves the clipboard as it was. On a read-only edit WM_CUT still copies
      // but removes nothing.
      if (s->sel_end > s->sel_start) Clipboard() = w->text.substr(s->sel_start, s->sel_end - s->sel_start);
      if (message == WM_CUT && !read_only && s->sel_end > s->sel_start) ReplaceSelection(hwnd, *w, *s, "");
      return 0;
    case WM_CLEAR:
      if (!read_only && s->sel_end > s->sel_start) ReplaceSelection(hwnd, *w, *s, "");
      return 0;
    case WM_PASTE:
      if (!read_only) ReplaceSelection(hwnd, *w, *s, Clipboard());
      return 0;
    case WM_CHAR: {
      if (read_only) return 0;
      const char c = static_cast<char>(wParam);
      if (c == '\b') {
        // With no selection, Backspace first selects the character before the caret. Utf8Boundary
        // moves to its first byte, so a character of several bytes is removed whole.
        if (s->sel_start == s->sel_end && s->sel_start > 0) s->sel_start = Utf8Boundary(w->text, s->sel_start - 1);
        ReplaceSelection(hwnd, *w, *s, "");
      } else if (c == '\r') {
        // A single-line edit drops the character.
        if (multiline) ReplaceSelection(hwnd, *w, *s, "\r\n");
      } else if (static_cast<unsigned char>(c) >= 0x20) {
        // ES_NUMBER and the two case styles act on typed characters only; WM_PASTE and
        // EM_REPLACESEL go to ReplaceSelection directly.
        if ((w->style & ES_NUMBER) && (c < '0' || c > '9')) {
          MessageBeep(0);
          return 0;
        }
        std::string typed(1, c);
        if (w->style & ES_UPPERCASE) typed = win32::AsciiUpper(typed);
        if (w->style & ES_LOWERCASE) typed = win32::AsciiLower(typed);
        ReplaceSelection(hwnd, *w, *s, typed);
      }
      return 0;
    }
    case WM_LBUTTONDOWN:
      // Skipped when the edit already has the focus, so a click does not ask for it again.
      if (GetFocus() != hwnd) SetFocus(hwnd);
      return 0;
    case WM_SETFOCUS:
      NotifyParent(hwnd, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      NotifyParent(hwnd, EN_KILLFOCUS);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

void RegisterEditClass() {
  WindowClass cls;
  cls.name = "Edit";
  cls.proc = &EditProc;
  cls.make_state = &MakeState;
  cls.make_wrapper = &NewEditWrapper;
  RegisterWindowClass(cls);
}

}  // namespace mfc::detail
