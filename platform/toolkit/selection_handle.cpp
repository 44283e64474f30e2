// The toolkit's selection handles: an item with the component path it was selected in and the
// point picked on it, allocated, copied, read and freed by the caller.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "toolkit/feature.h"
#include "toolkit/handles.h"
#include "toolkit/item_location.h"

using toolkit::ModelOf;

struct ProSelectionHandle {
  ProModelitem item;
  ProAsmcomppath path;
  ProPoint3d point;
};

namespace {

// Selection handles, kept in slots of blocks that stay for the process's life: a handle is
// asked whether it is live at every question about it (an interference search allocates,
// reads and frees two for every component it passes), and a block tells that from its own
// memory, whatever pointer it is given, with no search and no allocation. Freed slots are
// used again.
class SelectionSlots {
 public:
  ProSelection Take(const ProSelectionHandle& value) {
    if (free_.empty()) Grow();
    Slot* slot = free_.back();
    free_.pop_back();
    slot->handle = value;
    slot->live = true;
    return &slot->handle;
  }
  bool IsLive(ProSelection s) const {
    const Slot* slot = SlotOf(s);
    return slot && slot->live;
  }
  void Give(ProSelection s) {
    Slot* slot = const_cast<Slot*>(SlotOf(s));
    slot->live = false;
    free_.push_back(slot);
  }

 private:
  struct Slot {
    ProSelectionHandle handle;  // first: a handle's address is its slot's
    bool live;
  };
  static constexpr size_t kPerBlock = 1024;

  void Grow() {
    blocks_.push_back(std::make_unique<Slot[]>(kPerBlock));
    Slot* block = blocks_.back().get();
    for (size_t i = kPerBlock; i-- > 0;) {
      block[i].live = false;
      free_.push_back(&block[i]);
    }
  }
  // The slot a pointer is the handle of, or null: a pointer into no block, or not at a slot's start.
  const Slot* SlotOf(ProSelection s) const {
    const auto at = reinterpret_cast<std::uintptr_t>(s);
    for (size_t b = blocks_.size(); b-- > 0;) {  // the newest block holds the most handles
      const auto start = reinterpret_cast<std::uintptr_t>(blocks_[b].get());
      if (at < start || at >= start + kPerBlock * sizeof(Slot)) continue;
      if ((at - start) % sizeof(Slot) != 0) return nullptr;
      return &blocks_[b][(at - start) / sizeof(Slot)];
    }
    return nullptr;
  }

  std::vector<std::unique_ptr<Slot[]>> blocks_;
  std::vector<Slot*> free_;
};

SelectionSlots& Selections() {
  static SelectionSlots slots;
  return slots;
}
bool IsLive(ProSelection s) { return s && Selections().IsLive(s); }
}  // namespace

ProError ProSelectionAlloc(ProAsmcomppath* path, ProModelitem* item, ProSelection* selection) {
  if (!item || !selection || !ModelOf(item->owner)) return PRO_TK_BAD_INPUTS;
  ProSelectionHandle handle;
  handle.item = *item;
  if (path) {
    handle.path = *path;
  } else {
    std::memset(&handle.path, 0, sizeof handle.path);
    handle.path.table_num = -1;  // no path: the item stands on its own
  }
  std::memset(handle.point, 0, sizeof handle.point);
  *selection = Selections().Take(handle);
  return PRO_TK_NO_ERROR;
}

ProError ProSelectionCopy(ProSelection from, ProSelection* to) {
  if (!IsLive(from) || !to) return PRO_TK_BAD_INPUTS;
  *to = Selections().Take(*from);
  return PRO_TK_NO_ERROR;
}

ProError ProSelectionFree(ProSelection* selection) {
  if (!selection || !IsLive(*selection)) return PRO_TK_BAD_INPUTS;
  Selections().Give(*selection);
  *selection = nullptr;
  return PRO_TK_NO_ERROR;
}

ProError ProSelectionModelitemGet(ProSelection selection, ProModelitem* item) {
  if (!IsLive(selection) || !item) return PRO_TK_BAD_INPUTS;
  *item = selection->item;
  return PRO_TK_NO_ERROR;
}

ProError ProSelectionAsmcomppathGet(ProSelection selection, ProAsmcomppath* path) {
  if (!IsLive(selection) || !path) return PRO_TK_BAD_INPUTS;
  if (selection->path.table_num < 0) return PRO_TK_E_NOT_FOUND;
  *path = selection->path;
  return PRO_TK_NO_ERROR;
}

ProError ProSelectionPoint3dGet(ProSelection selection, ProPoint3d point) {
  if (!IsLive(selection) || !point) return PRO_TK_BAD_INPUTS;
  std::memcpy(point, selection->point, sizeof(ProPoint3d));
  return PRO_TK_NO_ERROR;
}

namespace toolkit {

bool SetSelectionPoint(ProSelection selection, const host::Vec3& point) {
  if (!IsLive(selection)) return false;
  for (int i = 0; i < 3; ++i) selection->point[i] = point[static_cast<size_t>(i)];
  return true;
}

}  // namespace toolkit
