// What the four slider accessory placers (adjustment plates, wear plates, center rails,
// balance plates) share as dialogs: the point list with its picking passes (at the opening,
// before the window shows, and from "Add"), "Remove", the spec tree of a catalogue folder,
// and the end of an opening that cannot go on. Each placer keeps its own opening checks,
// spec values, screws and build.
#pragma once

#include <vector>

#include "common/grid_list.h"
#include "common/modeless_dialog.h"
#include "common/ok_cancel_bitmaps.h"
#include "slider/accessory_points.h"
#include "slider/accessory_screw.h"

// The point lists' "Add" and "Remove" buttons.
constexpr int kAddPointsButton = 2963;
constexpr int kRemovePointButton = 2964;

// The message-area text of a current assembly that is no slider: "请打开行位装配".
extern const char* const kOpenSliderMessage;

// The current model when it is a slider assembly (DESCRIPTION "Slider_TypeA"); otherwise
// false after "没找到当前模型", "当前模型不是装配图" or kOpenSliderMessage in the message area.
bool GetCurrentSliderAssembly(ProMdl* model);

class CAccessoryPlacerDialog : public CModelessDialog {
 public:
  CGridList m_PointList;
  CTreeCtrl m_SpecTree;
  CString m_SpecName;
  CString m_ScrewDia;
  CString m_ScrewLength;  // shown nowhere: it shapes the screw and its name
  AccessoryScrewValues m_ScrewValues;
  // The component path of the first face picked in the latest picking pass that picked one.
  ProAsmcomppath m_PickedPath{};

 protected:
  CAccessoryPlacerDialog(UINT idd, CWnd* parent);

  // The texts of a picked point's row (accessory_points.h).
  virtual PointCells FormatPoint(const ProPoint3d point) const = 0;

  // Ends an opening that must not go on: the window is destroyed at once, so that the show
  // that follows the creation has no effect. FALSE, for OnInitDialog to return.
  BOOL CloseRefusedOpening();
  // The opening's picking pass, into the emptied list. False when nothing was picked: the
  // window is then destroyed and the host's window activated.
  bool PickFirstPoints();
  // The rest of an opening: the spec tree of the catalogue folder (below the root folder),
  // the point list's columns, the picking pass (PickFirstPoints: nothing picked, no window
  // and FALSE), the buttons' bitmaps (with "Add" and "Remove" where the dialog has them),
  // the window at the right of the screen (`at_right`), the members into the controls; TRUE.
  BOOL FinishOpening(const char* folder, const PointColumn& first, const PointColumn& second, bool add_remove,
                     bool at_right);
  // Where a catalogue's spec files are and where their screw stands: lines 1 to `lines`,
  // the screw's diameter on `diameter_line` and its length on the line after it; its kind
  // on `kind_line` ("NO" cap screws, any other text flat ones), or cap screws without one.
  struct SpecLayout {
    const char* folder;
    int lines;
    int kind_line;
    int diameter_line;
  };
  // The spec of the tree's selected item: m_SpecName its shown text, its values, and its
  // screw with the values of its diameter (m_ScrewDia, m_ScrewLength, m_ScrewValues). False
  // when no spec was taken: without a selected item, for a missing or empty file (only the
  // name changes), and for a diameter the screw data lack (said; nothing changes).
  bool TakeSelectedSpec(const SpecLayout& layout, std::vector<CString>* values);

  // OK's screw of the kind: refused (a message box) without a screw length or without the
  // values of the diameter, which are read now when they were read for another diameter or
  // kind.
  bool ScrewReady(AccessoryScrewKind kind);
  AccessoryScrew ScrewOf(AccessoryScrewKind kind) const;
  // The end of an OK: a placement that keeps the dialog open leaves it so; otherwise the
  // window goes and the host's window comes back.
  void FinishPlacement(bool keep_open);

  // Cancel: the window goes and the host's window comes back.
  afx_msg void OnBnClickedCancel();

  // "Add": a picking pass whose rows follow the list's; nothing picked: the host's window
  // comes back and nothing changes.
  afx_msg void OnBnClickedAdd();
  // "Remove": the first selected row goes, the rows after it renumbered.
  afx_msg void OnBnClickedRemove();

  OkCancelBitmaps m_ButtonBitmaps;
  PlusMinusBitmaps m_PointButtonBitmaps;

 private:
  // A pass; its rows appended. False when nothing was picked.
  bool PickPoints();
};
