/*
 * Turns the text form of dialogs into DialogTemplate objects and keeps them in a process-wide
 * registry keyed by dialog id. ParseDialogTemplates goes through the text line by line: Tokenize
 * splits a line, and a three-state machine (outside a dialog, in its header, in its body) decides
 * what the tokens mean, with ApplyStyleWords reading the style words. An error is recorded and
 * parsing goes on, but the dialog it falls in is dropped at its END. RegisterDialogTemplates moves
 * the surviving templates into the registry, and TemplateRegistrar ties their stay there to its
 * own lifetime.
 */
#include "mfc/dialog_template.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "mfc/styles.h"
#include "win32/encoding.h"

namespace mfc {
namespace {

// The quoted flag keeps texts apart from syntax: Is and ParseInt both refuse a quoted token, so a
// caption "END" or "12" is never read as a keyword or a number.
struct Token {
  std::string text;
  bool quoted = false;
};

// Splits one line: blanks, commas and "|" separate; "..." is one token with C escapes
// (\" \\ \n \t) and "" for a quote inside; // starts a comment.
bool Tokenize(const std::string& line, std::vector<Token>* tokens, std::string* error) {
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == ',' || c == '|') {
      ++i;
    } else if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
      // Recognised only where a token could start. Inside a bare word the slashes are ordinary
      // characters, so 12//x is one token.
      break;
    } else if (c == '"') {
      Token t;
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char d = line[i];
        if (d == '"') {
          // A doubled quote has to be tested before the closing one: "a""b" gives a"b, where
          // otherwise the text would end after a.
          if (i + 1 < line.size() && line[i + 1] == '"') {
            t.text += '"';
            i += 2;
            continue;
          }
          closed = true;
          ++i;
          break;
        }
        if (d == '\\' && i + 1 < line.size()) {
          const char e = line[i + 1];
          t.text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
          i += 2;
          continue;
        }
        t.text += d;
        ++i;
      }
      if (!closed) {
        *error = "a text is not closed with \"";
        return false;
      }
      tokens->push_back(std::move(t));
    } else {
      Token t;
      // A quote ends a bare word too, so LTEXT"Name" gives two tokens even without a blank.
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != ',' &&
             line[i] != '|' && line[i] != '"')
        t.text += line[i++];
      tokens->push_back(std::move(t));
    }
  }
  return true;
}

// Base 0 accepts decimal, 0x hexadecimal and octal with a leading 0, so 010 is 8. The upper bound
// is that of an unsigned 32-bit value: with a 64-bit long, 0x80000000 is accepted, stored as a
// negative int, and gets its bits back when ApplyStyleWords casts it to DWORD. On failure *value
// is untouched.
bool ParseInt(const Token& token, int* value) {
  if (token.quoted || token.text.empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(token.text.c_str(), &end, 0);
  if (*end != '\0' || v < -2147483647L - 1 || v > 0xFFFFFFFFL) return false;
  *value = static_cast<int>(v);
  return true;
}

bool Is(const Token& token, const char* keyword) { return !token.quoted && win32::EqualsNoCase(token.text, keyword); }

struct Kind {
  const char* keyword;
  const char* class_name;
  DWORD style;
};

// The styles here come on top of WS_CHILD and WS_VISIBLE, which the body parser adds for every
// control. Radio buttons and group boxes get no WS_TABSTOP, so a template that wants one must name
// it.
const Kind kKinds[] = {
    {"LTEXT", "Static", SS_LEFT | WS_GROUP},
    {"RTEXT", "Static", SS_RIGHT | WS_GROUP},
    {"CTEXT", "Static", SS_CENTER | WS_GROUP},
    {"EDITTEXT", "Edit", ES_LEFT | WS_BORDER | WS_TABSTOP},
    {"PUSHBUTTON", "Button", BS_PUSHBUTTON | WS_TABSTOP},
    {"DEFPUSHBUTTON", "Button", BS_DEFPUSHBUTTON | WS_TABSTOP},
    {"CHECKBOX", "Button", BS_CHECKBOX | WS_TABSTOP},
    {"AUTOCHECKBOX", "Button", BS_AUTOCHECKBOX | WS_TABSTOP},
    {"STATE3", "Button", BS_3STATE | WS_TABSTOP},
    {"AUTO3STATE", "Button", BS_AUTO3STATE | WS_TABSTOP},
    {"RADIOBUTTON", "Button", BS_RADIOBUTTON},
    {"AUTORADIOBUTTON", "Button", BS_AUTORADIOBUTTON},
    {"GROUPBOX", "Button", BS_GROUPBOX},
    {"LISTBOX", "ListBox", LBS_NOTIFY | WS_BORDER | WS_TABSTOP},
    {"COMBOBOX", "ComboBox", CBS_SIMPLE | WS_TABSTOP},
    {"LISTVIEW", "SysListView32", WS_BORDER | WS_TABSTOP},
    {"TREEVIEW", "SysTreeView32", WS_BORDER | WS_TABSTOP},
    {"TABCONTROL", "SysTabControl32", WS_TABSTOP},
};

// Applies style words to a style; false (and the error) for an unknown word.
bool ApplyStyleWords(const std::vector<Token>& tokens, size_t from, DWORD* style, DWORD* ex_style,
                     std::string* error) {
  for (size_t i = from; i < tokens.size(); ++i) {
    bool remove = false;
    if (Is(tokens[i], "NOT")) {
      remove = true;
      // Steps on to the word that NOT applies to; the removal holds for that one word only.
      if (++i >= tokens.size()) {
        *error = "NOT must be followed by a style word";
        return false;
      }
    }
    const Token& t = tokens[i];
    DWORD value = 0;
    bool extended = false;
    DWORD mask = 0;
    int number = 0;
    // Numbers are tried before names. They carry no type mask, so their bits are simply added or
    // removed, and they go to the plain style, never to the extended one.
    if (ParseInt(t, &number)) {
      value = static_cast<DWORD>(number);
    } else if (const StyleName* name = t.quoted ? nullptr : FindStyleName(t.text)) {
      value = name->value;
      extended = name->extended;
      // Types are numbers, so adding their bits would mix them. For a CHECKBOX (type 2) with
      // BS_AUTORADIOBUTTON (9) and a mask of 0xF, clearing first gives 9, while 2 | 9 would give
      // 11, another type.
      mask = name->type_mask;
    } else {
      *error = "unknown style word \"" + t.text + "\"";
      return false;
    }
    DWORD* target = extended ? ex_style : style;
    if (remove) {
      *target &= ~value;
    } else if (mask != 0) {
      *target = (*target & ~mask) | value;
    } else {
      *target |= value;
    }
  }
  return true;
}

}  // namespace

// errors may be null; the faulty dialogs are then left out silently. The result keeps the order of
// the text.
std::vector<DialogTemplate> ParseDialogTemplates(const std::string& text, const std::string& source,
                                                 std::vector<std::string>* errors) {
  std::vector<DialogTemplate> result;
  enum class State { Outside, Header, Body } state = State::Outside;
  DialogTemplate current;
  bool current_bad = false;
  std::set<int> control_ids;
  int line_no = 0;

  // Marks the dialog being read as bad without stopping, so one pass reports all its errors. The
  // next DIALOG line clears the mark, so an error between dialogs harms neither neighbour.
  auto fail = [&](int line, const std::string& message) {
    if (errors) errors->push_back(source + ":" + std::to_string(line) + ": " + message);
    current_bad = true;
  };

  size_t start = 0;
  // The test is <= so that a last line without a line end is still read; end is then text.size()
  // and start moves one past it, which ends the loop.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    ++line_no;

    std::vector<Token> tokens;
    std::string error;
    if (!Tokenize(line, &tokens, &error)) {
      fail(line_no, error);
      continue;
    }
    if (tokens.empty()) continue;
    const Token& head = tokens[0];

    if (state == State::Outside) {
      if (Is(head, "DIALOG") || Is(head, "DIALOGEX")) {
        current = DialogTemplate();
        current_bad = false;
        control_ids.clear();
        current.source = source;
        current.line = line_no;
        // Holds only when there is no STYLE line, since STYLE starts again from 0.
        current.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
        size_t i = 1;
        if (i >= tokens.size() || !ParseInt(tokens[i], &current.id)) {
          fail(line_no, "DIALOG needs a number as its id");
        }
        ++i;
        if (i < tokens.size() && tokens[i].quoted) current.caption = tokens[i++].text;
        int v[4] = {0, 0, 0, 0};
        // The count is tested first, which keeps the four index accesses in range. It must match
        // exactly: 6 tokens without a caption, 7 with one.
        if (tokens.size() != i + 4 || !ParseInt(tokens[i], &v[0]) || !ParseInt(tokens[i + 1], &v[1]) ||
            !ParseInt(tokens[i + 2], &v[2]) || !ParseInt(tokens[i + 3], &v[3])) {
          fail(line_no, "DIALOG needs: id \"caption\" x y width height");
        }
        current.x = v[0];
        current.y = v[1];
        current.cx = v[2];
        current.cy = v[3];
        // Entered even after an error in the DIALOG line, so that the lines up to END are still
        // read as part of this dialog and not each reported as a missing DIALOG.
        state = State::Header;
      } else {
        // BITMAP and other resources have their own statements here when they come.
        fail(line_no, "expected DIALOG, found \"" + head.text + "\"");
      }
      continue;
    }

    if (state == State::Header) {
      if (Is(head, "STYLE")) {
        current.style = 0;
        if (!ApplyStyleWords(tokens, 1, &current.style, &current.ex_style, &error)) fail(line_no, error);
      } else if (Is(head, "EXSTYLE")) {
        current.ex_style = 0;
        // ApplyStyleWords puts bare numbers into the plain style. In EXSTYLE 0x200 the number
        // therefore lands in ignored, and the last line of this branch merges it into ex_style.
        DWORD ignored = 0;
        if (!ApplyStyleWords(tokens, 1, &ignored, &current.ex_style, &error)) fail(line_no, error);
        current.ex_style |= ignored;
      } else if (Is(head, "CAPTION")) {
        if (tokens.size() != 2 || !tokens[1].quoted) {
          fail(line_no, "CAPTION needs one \"text\"");
        } else {
          current.caption = tokens[1].text;
        }
      } else if (Is(head, "FONT")) {
        if (tokens.size() != 3 || !ParseInt(tokens[1], &current.font_size) || !tokens[2].quoted) {
          fail(line_no, "FONT needs: size \"face\"");
        } else {
          current.font_face = tokens[2].text;
        }
      } else if (Is(head, "BEGIN")) {
        if (tokens.size() != 1) fail(line_no, "BEGIN stands alone on its line");
        state = State::Body;
      } else {
        fail(line_no, "expected STYLE, EXSTYLE, CAPTION, FONT or BEGIN, found \"" + head.text + "\"");
      }
      continue;
    }

    // Body.
    if (Is(head, "END")) {
      if (tokens.size() != 1) fail(line_no, "END stands alone on its line");
      // Checked only at END, so an ITEM line may come before its control. The error carries the
      // line of the ITEM, not of END. Controls with id -1 are not in control_ids, so an ITEM
      // cannot name them.
      for (const auto& item : current.items)
        if (!control_ids.count(item.id)) fail(item.line, "ITEM names control " + std::to_string(item.id) + ", which the dialog does not have");
      if (!current_bad) result.push_back(std::move(current));
      current = DialogTemplate();
      state = State::Outside;
      continue;
    }
    if (Is(head, "ITEM")) {
      ControlItem item;
      item.line = line_no;
      if (tokens.size() != 3 || !ParseInt(tokens[1], &item.id) || !tokens[2].quoted) {
        fail(line_no, "ITEM needs: control-id \"text\"");
      } else {
        item.text = tokens[2].text;
        current.items.push_back(std::move(item));
      }
      continue;
    }
    ControlTemplate control;
    control.line = line_no;
    if (!ParseInt(head, &control.id)) {
      fail(line_no, "a control line starts with its id, found \"" + head.text + "\"");
      continue;
    }
    if (tokens.size() < 2 || tokens[1].quoted) {
      fail(line_no, "the control's kind is missing");
      continue;
    }
    control.kind = tokens[1].text;
    const Kind* kind = nullptr;
    // The match ignores case, and control.kind then takes the table's spelling, so ltext is stored
    // as LTEXT.
    for (const Kind& k : kKinds)
      if (Is(tokens[1], k.keyword)) kind = &k;
    if (kind) {
      control.kind = kind->keyword;
      control.class_name = kind->class_name;
      control.style = WS_CHILD | WS_VISIBLE | kind->style;
    } else {
      control.class_name = tokens[1].text;  // a window class; checked when the dialog is created
      control.style = WS_CHILD | WS_VISIBLE;
    }
    size_t i = 2;
    if (i < tokens.size() && tokens[i].quoted) control.text = tokens[i++].text;
    int v[4] = {0, 0, 0, 0};
    // At least four numbers are needed here, not exactly four as for DIALOG, because style words
    // may follow them.
    if (tokens.size() < i + 4 || !ParseInt(tokens[i], &v[0]) || !ParseInt(tokens[i + 1], &v[1]) ||
        !ParseInt(tokens[i + 2], &v[2]) || !ParseInt(tokens[i + 3], &v[3])) {
      fail(line_no, "a control needs: id kind \"text\" x y width height [styles]");
      continue;
    }
    control.x = v[0];
    control.y = v[1];
    control.cx = v[2];
    control.cy = v[3];
    if (!ApplyStyleWords(tokens, i + 4, &control.style, &control.ex_style, &error)) {
      fail(line_no, error);
      continue;
    }
    // -1 is the id for controls nobody looks up, such as labels, and may be repeated. insert both
    // tests and records any other id.
    if (control.id != -1 && !control_ids.insert(control.id).second) {
      fail(line_no, "control id " + std::to_string(control.id) + " is used twice in dialog " +
                        std::to_string(current.id));
      continue;
    }
    current.controls.push_back(std::move(control));
  }
  // A dialog without END never reaches the result, because templates are added only at END.
  if (state != State::Outside) fail(line_no, "the text ends inside DIALOG " + std::to_string(current.id) + ": END is missing");
  return result;
}

namespace {

struct Registry {
  std::map<int, DialogTemplate> templates;
  std::vector<std::string> errors;
};

// Created on first use and never destroyed, so static registrars in other source files can
// register before main and still unregister from their destructors at exit, whatever the order.
Registry& R() {
  static auto* registry = new Registry;
  return *registry;
}

}  // namespace

std::vector<int> RegisterDialogTemplates(const std::string& text, const std::string& source) {
  Registry& r = R();
  std::vector<int> ids;
  for (DialogTemplate& t : ParseDialogTemplates(text, source, &r.errors)) {
    const int id = t.id;
    auto it = r.templates.find(id);
    // The id of a rejected duplicate is not returned, so the registrar that tried to add it will
    // not remove the first template when it is destroyed.
    if (it != r.templates.end()) {
      r.errors.push_back(source + ":" + std::to_string(t.line) + ": dialog " + std::to_string(id) +
                         " is already defined at " + it->second.source + ":" + std::to_string(it->second.line));
      continue;
    }
    r.templates.emplace(id, std::move(t));
    ids.push_back(id);
  }
  return ids;
}

void UnregisterDialogTemplate(int id) { R().templates.erase(id); }

// The pointer leads into the map and survives other registrations, since map nodes do not move. It
// dies when this id is unregistered.
const DialogTemplate* FindDialogTemplate(int id) {
  auto& templates = R().templates;
  auto it = templates.find(id);
  return it == templates.end() ? nullptr : &it->second;
}

const std::vector<std::string>& TemplateErrors() { return R().errors; }
void ClearTemplateErrors() { R().errors.clear(); }

TemplateRegistrar::TemplateRegistrar(const char* text, const char* source)
    : ids_(RegisterDialogTemplates(text ? text : "", source ? source : "")) {}

// Removes just the ids that this registrar managed to register.
TemplateRegistrar::~TemplateRegistrar() {
  for (int id : ids_) UnregisterDialogTemplate(id);
}

}  // namespace mfc
