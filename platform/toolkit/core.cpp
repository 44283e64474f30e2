/*
 * Implements growable arrays, text conversion, message output, a number prompt and window calls
 * for toolkit callers. The array functions share a registry of live data pointers and look a
 * pointer up there before they touch the header in front of it, so one they did not hand out, or
 * have already freed, is refused. The other calls reach the host through its session, script and
 * journal. A message passes through three stages: its format is found, the places in it are
 * scanned for argument types, and only then are the variable arguments read and filled in.
 */
#include "toolkit/core.h"

#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

#include "designer/designer.h"
#include "toolkit/handles.h"
#include "win32/encoding.h"

using toolkit::ModelOf;

// ---------------------------------------------------------------------------------------
// Arrays. The block starts with a header; the caller's pointer is the data behind it.

namespace {

// Counts are in elements, not bytes. The size never exceeds the capacity, and growth is the step
// by which the capacity rises.
struct ArrayHeader {
  int size;
  int obj_size;
  int capacity;
  int growth;
};
constexpr size_t kHeaderSize = 32;  // keeps the data aligned for any element
static_assert(sizeof(ArrayHeader) <= kHeaderSize, "array header too large");

std::set<void*>& LiveArrays() {
  static std::set<void*> arrays;
  return arrays;
}

// Looks the pointer up by value before stepping back to the header. A pointer into the middle of
// an array is not registered, so it yields null just as a freed one does.
ArrayHeader* HeaderOf(ProArray array) {
  if (!array || !LiveArrays().count(array)) return nullptr;
  return reinterpret_cast<ArrayHeader*>(static_cast<char*>(array) - kHeaderSize);
}

// A capacity of 10 elements of 8 bytes takes 32 + 80 = 112 bytes. The block is zeroed, header
// included, so the caller must fill the header before the array is used.
ProArray NewBlock(int capacity, int obj_size) {
  size_t bytes = kHeaderSize + static_cast<size_t>(capacity > 0 ? capacity : 1) * static_cast<size_t>(obj_size);
  char* block = static_cast<char*>(std::calloc(1, bytes));
  if (!block) return nullptr;
  void* data = block + kHeaderSize;
  LiveArrays().insert(data);
  return data;
}

// Takes a registered data pointer only: the allocation starts kHeaderSize bytes before it, and
// that start is what free needs.
void FreeBlock(ProArray array) {
  LiveArrays().erase(array);
  std::free(static_cast<char*>(array) - kHeaderSize);
}

}  // namespace

// The n_objs elements count as used from the start and read as zero bytes. With n_objs 0 and a
// step of 10 the size is 0 and the capacity 10; with 25 and 10 both are 25, and the first growth
// goes to 35. Requiring a positive step is what lets the growth loop in ProArrayObjectAdd end.
ProError ProArrayAlloc(int n_objs, int obj_size, int reallocation_size, ProArray* p_array) {
  if (!p_array || n_objs < 0 || obj_size <= 0 || reallocation_size <= 0) return PRO_TK_BAD_INPUTS;
  int capacity = n_objs > reallocation_size ? n_objs : reallocation_size;
  ProArray array = NewBlock(capacity, obj_size);
  if (!array) return PRO_TK_OUT_OF_MEMORY;
  ArrayHeader* header = HeaderOf(array);
  *header = {n_objs, obj_size, capacity, reallocation_size};
  *p_array = array;
  return PRO_TK_NO_ERROR;
}

ProError ProArraySizeGet(ProArray array, int* p_size) {
  ArrayHeader* header = HeaderOf(array);
  if (!header || !p_size) return PRO_TK_BAD_INPUTS;
  *p_size = header->size;
  return PRO_TK_NO_ERROR;
}

// Inserts before index, moving the block when it is full. The new objects are copied in last,
// after an old block may have been freed and the tail shifted, so p_object must point outside this
// array.
ProError ProArrayObjectAdd(ProArray* p_array, int index, int n_objects, void* p_object) {
  if (!p_array || !p_object || n_objects <= 0) return PRO_TK_BAD_INPUTS;
  ArrayHeader* header = HeaderOf(*p_array);
  if (!header) return PRO_TK_BAD_INPUTS;
  // The unused value means append, the same as passing the current size as index.
  if (index == PRO_VALUE_UNUSED) index = header->size;
  if (index < 0 || index > header->size) return PRO_TK_BAD_INPUTS;
  // A copy, because the header itself goes away with the old block when the array grows.
  ArrayHeader old = *header;
  char* data = static_cast<char*>(*p_array);
  if (old.size + n_objects > old.capacity) {
    // Rises in whole steps: with capacity 10, growth 5 and size 9, adding 8 objects needs 17, so
    // the capacity goes to 15 and then 20.
    int capacity = old.capacity;
    while (capacity < old.size + n_objects) capacity += old.growth;
    // The old block is released only once the new one exists, so running out of memory leaves the
    // caller's array as it was.
    ProArray grown = NewBlock(capacity, old.obj_size);
    if (!grown) return PRO_TK_OUT_OF_MEMORY;
    std::memcpy(grown, data, static_cast<size_t>(old.size) * static_cast<size_t>(old.obj_size));
    // From here other copies of the old pointer are dead; the caller must go on with the value
    // written back through p_array.
    FreeBlock(*p_array);
    *p_array = grown;
    header = HeaderOf(grown);
    *header = old;
    header->capacity = capacity;
    data = static_cast<char*>(grown);
  }
  size_t width = static_cast<size_t>(old.obj_size);
  // Opens the gap with memmove because the ranges can overlap: inserting 3 objects at index 2 of 5
  // moves elements 2 to 4 to places 5 to 7. An append moves nothing.
  std::memmove(data + (static_cast<size_t>(index) + static_cast<size_t>(n_objects)) * width,
               data + static_cast<size_t>(index) * width, static_cast<size_t>(old.size - index) * width);
  std::memcpy(data + static_cast<size_t>(index) * width, p_object, static_cast<size_t>(n_objects) * width);
  header->size = old.size + n_objects;
  return PRO_TK_NO_ERROR;
}

// Closes the gap in place: removing 2 objects at index 1 of 5 moves elements 3 and 4 to places 1
// and 2. The capacity stays, so the array pointer remains valid.
ProError ProArrayObjectRemove(ProArray* p_array, int index, int n_objects) {
  if (!p_array) return PRO_TK_BAD_INPUTS;
  ArrayHeader* header = HeaderOf(*p_array);
  if (!header || index < 0 || n_objects <= 0 || index + n_objects > header->size) return PRO_TK_BAD_INPUTS;
  char* data = static_cast<char*>(*p_array);
  size_t width = static_cast<size_t>(header->obj_size);
  std::memmove(data + static_cast<size_t>(index) * width,
               data + (static_cast<size_t>(index) + static_cast<size_t>(n_objects)) * width,
               static_cast<size_t>(header->size - index - n_objects) * width);
  header->size -= n_objects;
  return PRO_TK_NO_ERROR;
}

// Clears the caller's pointer, so freeing through the same variable again answers
// PRO_TK_BAD_INPUTS.
ProError ProArrayFree(ProArray* p_array) {
  if (!p_array || !HeaderOf(*p_array)) return PRO_TK_BAD_INPUTS;
  FreeBlock(*p_array);
  *p_array = nullptr;
  return PRO_TK_NO_ERROR;
}

// ---------------------------------------------------------------------------------------
// Text.

wchar_t* ProStringToWstring(wchar_t* target, const char* source) {
  if (!target) return target;
  // A null source converts as empty text, which leaves just a terminator in the target.
  std::wstring wide = win32::Utf8ToWide(source ? source : "");
  std::memcpy(target, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
  return target;
}

char* ProWstringToString(char* target, const wchar_t* source) {
  if (!target) return target;
  std::string narrow = toolkit::Narrow(source);
  std::memcpy(target, narrow.c_str(), narrow.size() + 1);
  return target;
}

ProError ProToolkitApplTextPathGet(ProPath path) {
  if (!path) return PRO_TK_BAD_INPUTS;
  const std::string& text_path = host::TheSession().text_path();
  if (text_path.empty()) return PRO_TK_GENERAL_ERROR;
  return toolkit::CopyWide(text_path, path, PRO_PATH_SIZE) ? PRO_TK_NO_ERROR : PRO_TK_LINE_TOO_LONG;
}

ProError ProDirectoryCurrentGet(ProPath path) {
  if (!path) return PRO_TK_BAD_INPUTS;
  std::string folder = host::TheSession().working_dir();
  if (folder.empty()) return PRO_TK_GENERAL_ERROR;
  // Either slash counts as a separator, so one is added only where none stands. It is added before
  // the copy, so the length check covers it.
  if (folder.back() != '/' && folder.back() != '\\') folder += '/';
  return toolkit::CopyWide(folder, path, PRO_PATH_SIZE) ? PRO_TK_NO_ERROR : PRO_TK_LINE_TOO_LONG;
}

// ---------------------------------------------------------------------------------------
// Message area.

ProError ProMessageDisplay(const wchar_t* file_name, const char* key, ...) {
  if (!file_name || !key) return PRO_TK_BAD_INPUTS;
  host::Session& session = host::TheSession();
  std::string error;
  const host::MessageFile* file = session.messages().File(session.text_path(), toolkit::Narrow(file_name), &error);
  const host::MessageEntry* entry = file ? file->Find(key) : nullptr;
  // Without its entry (the message file is missing, or lacks the key) the message shows its
  // key, filled like a text, rather than nothing: the caller's words still reach the
  // designer, and the answer still says that the entry was not found.
  const std::string format = entry ? entry->Shown() : std::string(key);

  // The letters of the places decide how each pointer argument is read.
  std::vector<char> letters;
  for (size_t i = 0; i + 1 < format.size(); ++i) {
    if (format[i] != '%') continue;
    // A doubled percent sign stands for no argument; both characters are skipped so that the
    // second does not open a place.
    if (format[i + 1] == '%') {
      ++i;
      continue;
    }
    // Reads the digits as the argument number and leaves j on the letter: "%12w" gives index 12
    // and letter w.
    size_t j = i + 1, index = 0;
    while (j < format.size() && format[j] >= '0' && format[j] <= '9') index = index * 10 + (format[j++] - '0');
    // A place without digits or without a letter cannot be filled. A found entry is then reported
    // as a format error, while a bare key is shown just as it is.
    if (j >= format.size() || j == i + 1) {
      if (entry) return PRO_TK_MSG_FMT_ERROR;
      session.messages().Show(key);
      return PRO_TK_MSG_NOT_FOUND;
    }
    // Numbers that the text skips stay '\0': "%0w %2d" gives w, '\0', d. Such a gap ends in the
    // default case below and fails the message, since nothing tells how to read that argument.
    if (letters.size() <= index) letters.resize(index + 1, '\0');
    letters[index] = format[j];
  }
  std::vector<host::MessageArg> args(letters.size());
  va_list list;
  va_start(list, key);
  bool ok = true;
  for (size_t i = 0; i < letters.size() && ok; ++i) {
    // Arguments can only be read in order, so the caller must pass one pointer for each number
    // from 0 to the highest used. The values themselves must not be passed, only their addresses.
    void* pointer = va_arg(list, void*);
    if (!pointer) {
      ok = false;
      break;
    }
    switch (letters[i]) {
      case 's':
      case 'w':
        args[i].kind = host::MessageArg::Kind::Text;
        args[i].text = toolkit::Narrow(static_cast<const wchar_t*>(pointer));
        break;
      case 'd':
        args[i].kind = host::MessageArg::Kind::Integer;
        args[i].integer = *static_cast<const int*>(pointer);
        break;
      case 'f':
      case 'e':
      case 'g':
        args[i].kind = host::MessageArg::Kind::Real;
        args[i].real = *static_cast<const double*>(pointer);
        break;
      default:
        ok = false;
    }
  }
  va_end(list);
  std::string text;
  if (!ok || !host::FormatMessageText(format, args, &text)) {
    if (!entry) session.messages().Show(key);
    return entry ? PRO_TK_MSG_FMT_ERROR : PRO_TK_MSG_NOT_FOUND;
  }
  session.messages().Show(text);
  return entry ? PRO_TK_NO_ERROR : PRO_TK_MSG_NOT_FOUND;
}

ProError ProMessageDoubleRead(double range[2], double* value) {
  if (!value) return PRO_TK_BAD_INPUTS;
  host::Script& script = host::TheScript();
  while (auto step = script.TakeIf(host::StepKind::Number)) {
    if (step->verb == "quit") break;
    char* end = nullptr;
    std::string text = step->Arg(0);
    // Tested before parsing, because strtod gives 0 for empty text with end on the terminator,
    // which would pass the check below as a typed zero.
    if (text.empty()) {
      // The designer pressed Enter without typing: no number, but not a quit either.
      host::TheJournal().Add(host::JournalKind::Selection, "number prompt answered with nothing");
      return PRO_TK_GENERAL_ERROR;
    }
    // Parsing stops at the first character that is not part of the number, so "12mm" leaves end on
    // the m and is refused.
    double number = std::strtod(text.c_str(), &end);
    // "nan", "inf" and numbers past the range of a double are not numbers a designer types.
    if (*end != '\0' || !std::isfinite(number)) {
      script.Fail(*step, "\"" + text + "\" is not a number");
      return PRO_TK_MSG_USER_QUIT;
    }
    // Both bounds are allowed values. The refused step has been used up, so the loop goes on to
    // the next one.
    if (range && (number < range[0] || number > range[1])) {
      host::TheJournal().Add(host::JournalKind::Note, "number " + text + " is out of range; asked again");
      continue;
    }
    *value = number;
    host::TheJournal().Add(host::JournalKind::Selection, "typed " + text);
    return PRO_TK_NO_ERROR;
  }
  host::TheJournal().Add(host::JournalKind::Selection, "number prompt quit");
  return PRO_TK_MSG_USER_QUIT;
}

// ---------------------------------------------------------------------------------------
// Windows.

namespace {
host::Window* WindowOf(int id) { return host::TheSession().FindWindow(id); }
}  // namespace

ProError ProWindowCurrentGet(int* window_id) {
  if (!window_id) return PRO_TK_BAD_INPUTS;
  host::Window* window = host::TheSession().CurrentWindow();
  if (!window) return PRO_TK_E_NOT_FOUND;
  *window_id = window->id;
  return PRO_TK_NO_ERROR;
}

// Besides making the window current, this counts the activation and journals it;
// ProWindowCurrentSet does neither.
ProError ProWindowActivate(int window_id) {
  host::Window* window = WindowOf(window_id);
  if (!window) return PRO_TK_BAD_INPUTS;
  host::TheSession().SetCurrentWindow(window);
  ++window->activations;
  host::TheJournal().Add(host::JournalKind::Window, "window " + std::to_string(window_id) + " activated");
  return PRO_TK_NO_ERROR;
}

ProError ProWindowRefresh(int window_id) {
  host::Window* window = window_id == PRO_VALUE_UNUSED ? host::TheSession().CurrentWindow() : WindowOf(window_id);
  if (!window) return PRO_TK_BAD_INPUTS;
  ++window->refreshes;
  return PRO_TK_NO_ERROR;
}

ProError ProWindowRepaint(int window_id) {
  host::Window* window = window_id == PRO_VALUE_UNUSED ? host::TheSession().CurrentWindow() : WindowOf(window_id);
  if (!window) return PRO_TK_BAD_INPUTS;
  ++window->repaints;
  window->highlights.clear();
  return PRO_TK_NO_ERROR;
}

// Only parts, assemblies and drawings can be opened. The window is created after the model has
// been retrieved, so a failed retrieval opens no window and leaves window_id unwritten.
ProError ProObjectwindowCreate(const wchar_t* object_name, ProType object_type, int* window_id) {
  if (!object_name || !window_id) return PRO_TK_BAD_INPUTS;
  host::ModelType type;
  switch (object_type) {
    case PRO_PART: type = host::ModelType::Part; break;
    case PRO_ASSEMBLY: type = host::ModelType::Assembly; break;
    case PRO_DRAWING: type = host::ModelType::Drawing; break;
    default: return PRO_TK_BAD_INPUTS;
  }
  host::Session& session = host::TheSession();
  host::Model* model = nullptr;
  if (int status = session.RetrieveModel(toolkit::Narrow(object_name), type, &model); status != PRO_TK_NO_ERROR)
    return status;
  host::Window* window = session.CreateWindow(model);
  session.SetCurrentWindow(window);
  *window_id = window->id;
  host::TheJournal().Add(host::JournalKind::Window,
                         "window " + std::to_string(window->id) + " opened on " + model->DisplayName());
  return PRO_TK_NO_ERROR;
}

ProError ProWindowCurrentSet(int window_id) {
  host::Window* window = WindowOf(window_id);
  if (!window) return PRO_TK_BAD_INPUTS;
  host::TheSession().SetCurrentWindow(window);
  return PRO_TK_NO_ERROR;
}

// Only checks that the handle leads to a model; no host state changes.
ProError ProTreetoolRefresh(ProMdl model) { return ModelOf(model) ? PRO_TK_NO_ERROR : PRO_TK_BAD_INPUTS; }
