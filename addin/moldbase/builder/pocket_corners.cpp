/*
 * Turns a corner choice into at most one relief feature on a plate. The choice's style picks a
 * list of item names, which are resolved into host selections held for the length of the call.
 * Placement then runs as a callback behind a guard parameter stored on the plate, so the plate
 * itself carries the state from build to build.
 */
#include "moldbase/builder/pocket_corners.h"

#include <vector>

#include "common/parameters.h"
#include "common/wide_text.h"
#include "moldbase/builder/build_context.h"
#include "moldbase/record/record_numbers.h"
#include "placement/udf_placers.h"

namespace {

// The order matters: the selections are passed to the placer by position, s[0] being the bottom.
const char* const kLugSurfaces[] = {"POCKET_BOTTOM_SUR", "POCKET_BELOW_SUR", "POCKET_RIGHT_SUR", "POCKET_UP_SUR",
                                    "POCKET_LEFT_SUR"};
const char* const kRadiusEdges[] = {"POCKET_EDGE1", "POCKET_EDGE2", "POCKET_EDGE3", "POCKET_EDGE4"};

// Selections of a plate's named items, all or none, freed with the object.
class NamedSelections {
 public:
  template <size_t Count>
  NamedSelections(ProMdl plate, ProType type, const char* const (&names)[Count]) {
    for (const char* name : names) {
      ProName wide;
      ProModelitem item;
      ProSelection selection = nullptr;
      if (!ToWideBuffer(name, wide, PRO_NAME_SIZE) || ProModelitemByNameInit(plate, type, wide, &item) != PRO_TK_NO_ERROR ||
          ProSelectionAlloc(nullptr, &item, &selection) != PRO_TK_NO_ERROR) {
        // Selections made before the failing name stay in the vector for the destructor to free;
        // callers must test complete() before indexing.
        complete_ = false;
        return;
      }
      selections_.push_back(selection);
    }
  }
  ~NamedSelections() {
    for (ProSelection& s : selections_) ProSelectionFree(&s);
  }
  // A copy would free the same selections twice.
  NamedSelections(const NamedSelections&) = delete;
  NamedSelections& operator=(const NamedSelections&) = delete;

  bool complete() const { return complete_; }
  ProSelection operator[](size_t i) const { return selections_[i]; }

 private:
  std::vector<ProSelection> selections_;
  bool complete_ = true;
};

// Places a relief once: while the plate's guard parameter reads "NO", then "YES" when the
// host created it. (The group's own relation gives the plate's pocket the corner value it was
// placed with.)
template <typename Place>
void PlaceOnce(BuildLog& log, ProMdl plate, const char* guard, const char* what, Place place) {
  ProModelitem item;
  // Any value but exactly "NO" ends here without a message.
  if (ProMdlToModelitem(plate, &item) != PRO_TK_NO_ERROR || GetParamValue(guard, &item) != "NO") return;
  if (place() != PRO_TK_NO_ERROR) {
    log.Fail(CString(what) + "未能放置：" + ModelDisplayName(plate));
    return;
  }
  SetParamValue(guard, "YES", &item);
}

}  // namespace

// Exactly 10 still gives 0.5; 12 gives 1.0.
double PocketLugWidth(double cornerValue) { return cornerValue > 10 ? 1.0 : 0.5; }

void TreatPocketCorners(BuildLog& log, ProMdl plate, const PocketCornerChoice& choice) {
  if (choice.pocket != "YES") return;
  const double size = RecordNumber(choice.size);
  if (choice.style == 1) {
    const NamedSelections s(plate, PRO_SURFACE, kLugSurfaces);
    // Leaves before the guard is read, so it stays unchanged and a later build can still place the
    // relief.
    if (!s.complete()) return;
    PlaceOnce(log, plate, "POCKET_LUG", "模框避空角", [&] {
      return PlaceUdfPocketDelCorner(plate, s[0], s[1], s[2], s[3], s[4], size, PocketLugWidth(size));
    });
  } else if (choice.style == 2) {
    const NamedSelections s(plate, PRO_EDGE, kRadiusEdges);
    if (!s.complete()) return;
    PlaceOnce(log, plate, "POCKET_R", "模框R角",
              [&] { return PlaceUdfPocketRadius(plate, s[0], s[1], s[2], s[3], size); });
  }
}
