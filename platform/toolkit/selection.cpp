/*
 * Turns the scripted designer's picks into a toolkit array of selection handles, and records
 * highlights on the current window. ProSelect takes pick steps one at a time, resolves each in the
 * window's model, filters it, wraps it in a handle and collects it locally. When the loop ends
 * without an abort, the handles are put in an array and noted in Last(), which keeps them until a
 * later ProSelect gets past its checks. An abort inside the loop frees the picks made so far and
 * leaves the caller with a null array and a count of 0.
 */
#include "toolkit/selection.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "designer/designer.h"
#include "host/model/selection.h"
#include "host/session/session.h"
#include "toolkit/core.h"
#include "toolkit/handles.h"
#include "toolkit/item_location.h"

namespace {

// What the last ProSelect handed out; taken back at the next one.
struct LastResult {
  ProSelection* array = nullptr;
  // The same handles as in the array, kept apart so that they can be freed whatever the caller did
  // to the array's contents.
  std::vector<ProSelection> selections;
};

LastResult& Last() {
  static LastResult last;
  return last;
}

// Takes back the previous selection's picks when the new selection ends, once the new
// picks are made: they never come back under an address the caller still holds.
class TakeBackPrevious {
 public:
  // Moving a LastResult only copies the raw array pointer, so Last() has to be reset by hand.
  // Otherwise a selection that then ends cancelled would leave the freed array there for the next
  // call to free again.
  TakeBackPrevious() : previous_(std::move(Last())) { Last() = LastResult{}; }
  ~TakeBackPrevious() {
    for (ProSelection& s : previous_.selections) ProSelectionFree(&s);  // refused for any the caller freed
    if (previous_.array) ProArrayFree(reinterpret_cast<ProArray*>(&previous_.array));
  }
  // A copy would free the same array a second time.
  TakeBackPrevious(const TakeBackPrevious&) = delete;
  TakeBackPrevious& operator=(const TakeBackPrevious&) = delete;

 private:
  LastResult previous_;
};

// The switch has no default, so a compiler that warns of unhandled enumerators points here when a
// pick kind is added. A value outside the list gives PRO_TYPE_UNUSED.
ProType ModelitemTypeOf(host::PickKind kind) {
  switch (kind) {
    case host::PickKind::Point: return PRO_POINT;
    case host::PickKind::Axis: return PRO_AXIS;
    case host::PickKind::Csys: return PRO_CSYS;
    case host::PickKind::Edge: return PRO_EDGE;
    case host::PickKind::EdgeStart: return PRO_EDGE_START;
    case host::PickKind::EdgeEnd: return PRO_EDGE_END;
    case host::PickKind::Curve: return PRO_CURVE;
    case host::PickKind::CurveStart: return PRO_CRV_START;
    case host::PickKind::CurveEnd: return PRO_CRV_END;
    case host::PickKind::Surface: return PRO_SURFACE;
    case host::PickKind::Quilt: return PRO_QUILT;
    case host::PickKind::Part: return PRO_PART;
    case host::PickKind::Assembly: return PRO_ASSEMBLY;
    case host::PickKind::Feature: return PRO_FEATURE;
    case host::PickKind::Dimension: return PRO_DIMENSION;
  }
  return PRO_TYPE_UNUSED;
}

// A new selection of what was picked; null when its path is deeper than a path can hold.
ProSelection SelectionOf(const host::PickedItem& picked) {
  if (picked.path.ids.size() > PRO_MAX_ASSEM_LEVEL) return nullptr;
  ProAsmcomppath path;
  std::memset(&path, 0, sizeof path);
  path.owner = toolkit::HandleOf(picked.path.top);
  // Entries past the path's depth are set to -1: ids 5 and 12 give 5, 12, -1 and so on, with
  // table_num 2. An item picked in the top model itself gets table_num 0, which still counts as a
  // path; ProSelectionAlloc marks "no path" with -1.
  for (int i = 0; i < PRO_MAX_ASSEM_LEVEL; ++i)
    path.comp_id_table[i] = static_cast<size_t>(i) < picked.path.ids.size() ? picked.path.ids[static_cast<size_t>(i)] : -1;
  path.table_num = static_cast<int>(picked.path.ids.size());
  ProModelitem item{ModelitemTypeOf(picked.kind), picked.id, toolkit::HandleOf(picked.owner)};
  ProSelection selection = nullptr;
  if (ProSelectionAlloc(&path, &item, &selection) != PRO_TK_NO_ERROR) return nullptr;
  // Has to follow the allocation, which zeroes the point.
  toolkit::SetSelectionPoint(selection, picked.point);
  return selection;
}

void Discard(std::vector<ProSelection>* picks) {
  for (ProSelection& s : *picks) ProSelectionFree(&s);
  picks->clear();
}

}  // namespace

ProError ProSelect(const char* option, int max_count, ProSelection* p_in_sel, ProSelFunctions* p_sel_func,
                   ProSelectionEnv sel_env, ProSelAppAction appl_act_data, ProSelection** p_sel, int* p_n_sel) {
  if (!option || !p_sel || !p_n_sel || max_count == 0 || max_count < -1) return PRO_TK_BAD_INPUTS;
  host::SelectionFilter filter;
  std::string error;
  if (!host::SelectionFilter::Parse(option, &filter, &error)) return PRO_TK_BAD_INPUTS;
  // An array of preselections is accepted as long as it is empty.
  if (p_in_sel) {
    int preselected = 0;
    if (ProArraySizeGet(p_in_sel, &preselected) != PRO_TK_NO_ERROR) return PRO_TK_BAD_INPUTS;
    if (preselected > 0) return PRO_TK_NOT_IMPLEMENTED;
  }
  if (sel_env || appl_act_data) return PRO_TK_NOT_IMPLEMENTED;

  host::Session& session = host::TheSession();
  host::Model* top = session.CurrentModel();
  // A manufacturing model's window shows the assembly it is made on: picks are made there.
  if (top && top->type() == host::ModelType::Manufacturing)
    top = top->drawing_models().empty() ? nullptr : top->drawing_models().front().model;
  // Also refuses a manufacturing model that lists no model to pick in. This is the last check that
  // leaves the earlier selection's picks valid; past it, even a cancelled selection takes them
  // back.
  if (!top) return PRO_TK_BAD_CONTEXT;
  // The last selection's picks are the host's to take back now.
  TakeBackPrevious previous;
  *p_sel = nullptr;
  *p_n_sel = 0;

  host::Script& script = session.script();
  host::Journal& journal = session.journal();
  std::vector<ProSelection> picks;
  bool ended = false;  // "done", or no further pick after some were made
  // Reaching max_count leaves the loop with ended still false, so a single pick that fills a
  // max_count of 1 writes no "done with" line in the journal.
  while (max_count == -1 || static_cast<int>(picks.size()) < max_count) {
    auto step = script.TakeIf(host::StepKind::Pick);
    if (!step) {
      // With max_count 3 and two picks made, running out of pick steps returns those two; with
      // none made it counts as a cancel.
      if (max_count != 1 && !picks.empty()) {
        ended = true;
        break;
      }
      Discard(&picks);
      journal.Add(host::JournalKind::Selection, "selection (" + filter.text() + ") cancelled");
      return PRO_TK_USER_ABORT;
    }
    host::PickWords words;
    if (!host::ParsePickWords(step->args, &words, &error)) {
      // The reason goes to the script alone: the caller gets PRO_TK_USER_ABORT here just as for a
      // plain cancel.
      script.Fail(*step, error);
      Discard(&picks);
      return PRO_TK_USER_ABORT;
    }
    // An explicit cancel drops picks already accepted, unlike running out of steps.
    if (words.action == host::PickWords::Action::Cancel) {
      Discard(&picks);
      journal.Add(host::JournalKind::Selection, "selection (" + filter.text() + ") cancelled");
      return PRO_TK_USER_ABORT;
    }
    // Accepted with no picks too: the call then succeeds with an empty array and a count of 0.
    if (words.action == host::PickWords::Action::Done) {
      ended = true;
      break;
    }
    host::PickedItem picked;
    std::string why;
    if (!host::ResolvePick(top, words, &picked, &error)) {
      script.Fail(*step, "cannot pick: " + error);
      Discard(&picks);
      return PRO_TK_USER_ABORT;
    }
    if (!filter.Accepts(picked, &why)) {
      script.Fail(*step, "cannot pick: " + why);
      Discard(&picks);
      return PRO_TK_USER_ABORT;
    }
    // The handle is made before the caller's functions are asked because they take a ProSelection.
    // Until it is pushed onto picks, Discard does not reach it.
    ProSelection selection = SelectionOf(picked);
    if (!selection) {
      script.Fail(*step, "cannot pick: " + host::DescribePick(picked) + ": its path is too deep");
      Discard(&picks);
      return PRO_TK_USER_ABORT;
    }
    if (p_sel_func) {
      ProError refused = PRO_TK_NO_ERROR;
      if (p_sel_func->pre_filter) refused = p_sel_func->pre_filter(selection, p_sel_func->app_data);
      // The post filter is asked only when the pre filter is absent or has agreed.
      if (refused == PRO_TK_NO_ERROR && p_sel_func->post_filter)
        refused = p_sel_func->post_filter(selection, p_sel_func->app_data);
      if (refused != PRO_TK_NO_ERROR) {
        // Not in picks yet, so it is freed on its own before Discard frees the others.
        ProSelectionFree(&selection);
        script.Fail(*step, "cannot pick: " + host::DescribePick(picked) + ": the command's filter refuses it");
        Discard(&picks);
        return PRO_TK_USER_ABORT;
      }
    }
    journal.Add(host::JournalKind::Selection, "picked " + host::DescribePick(picked) + " (" + filter.text() + ")");
    if (host::Window* window = session.CurrentWindow()) {
      // Keyed by the item's owner: a later pick in the same model through another component
      // replaces the earlier place. The entry stays if the selection is cancelled afterwards.
      window->picked_places[picked.owner] = {top, picked.path.ids};
      if (picked.kind == host::PickKind::Csys) {
        window->picked_csys_owner = picked.owner;
        window->picked_csys = picked.id;
      }
    }
    picks.push_back(selection);
    // Told once the pick is in the list; its return value is ignored, so it cannot refuse the
    // pick.
    if (p_sel_func && p_sel_func->post_selact) p_sel_func->post_selact(selection, p_sel_func->app_data);
  }
  if (ended)
    journal.Add(host::JournalKind::Selection,
                "selection (" + filter.text() + ") done with " + std::to_string(picks.size()) + " picked");

  ProSelection* array = nullptr;
  if (ProArrayAlloc(0, sizeof(ProSelection), 1, reinterpret_cast<ProArray*>(&array)) != PRO_TK_NO_ERROR) {
    Discard(&picks);
    return PRO_TK_OUT_OF_MEMORY;
  }
  for (ProSelection& s : picks) ProArrayObjectAdd(reinterpret_cast<ProArray*>(&array), PRO_VALUE_UNUSED, 1, &s);
  // The new result is noted before previous goes out of scope at the return. Its destructor works
  // on its own copy of the old record, so it frees the older picks and not these.
  Last().array = array;
  Last().selections = picks;
  *p_sel = array;
  *p_n_sel = static_cast<int>(picks.size());
  return PRO_TK_NO_ERROR;
}

ProError ProSelectionHighlight(ProSelection selection, ProColortype color) {
  host::ItemLocation where;
  // The range check refuses both PRO_COLOR_ERROR (-1) and PRO_COLOR_MAX (18), which bound the list
  // and are not colours.
  if (!toolkit::LocationOf(selection, &where) || color < PRO_COLOR_LETTER || color >= PRO_COLOR_MAX)
    return PRO_TK_BAD_INPUTS;
  const host::GeomItem* item = nullptr;
  if (host::FindLocatedItem(where, &item) != host::kOk) return PRO_TK_BAD_INPUTS;
  // An item without a name is shown by its id, as in "#42".
  std::string text = std::string("highlighted ") + host::ItemTypeName(item->type) + " " +
                     (item->name.empty() ? "#" + std::to_string(item->id) : item->name) + " of " +
                     where.owner->DisplayName();
  if (where.has_path && !where.path.ids.empty()) {
    text += " in ";
    // Component ids are joined from the top down, so a path of 100 and 7 reads "in 100/7".
    for (size_t i = 0; i < where.path.ids.size(); ++i) text += (i ? "/" : "") + std::to_string(where.path.ids[i]);
  }
  // The window keeps the text without the leading word, for example "point PNT0 of CORE.ASM in 100
  // in colour 1"; the journal line puts the word back.
  text = text.substr(std::string("highlighted ").size()) + " in colour " + std::to_string(static_cast<int>(color));
  if (host::Window* window = host::TheSession().CurrentWindow()) window->highlights.push_back(text);
  host::TheJournal().Add(host::JournalKind::Window, "highlighted " + text);
  return PRO_TK_NO_ERROR;
}
