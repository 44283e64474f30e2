// What the return-spring and die-spring dialogs share of the spring catalogue
// (components/spring_catalogue.h): the choice of supplier, load series, outer diameter and
// free length in their trees and list, the spring data and ratios read for it, the numbers
// the texts and checks are made of, and the work of the handlers of those controls. The
// dialogs keep the texts as their own members; the choice works on them through the
// pointers it is given.
#pragma once

#include "components/spring_catalogue.h"
#include "mfc/mfc.h"

class SpringChoice {
 public:
  struct Fields {
    CWnd* dialog;                                                      // whose data exchange moves the texts
    CString *supplier, *series, *diameter, *length, *preload, *life;  // shown
    CString *inner, *pitch, *dim4, *hole, *load, *rated, *limit;      // read from the catalogue
    CTreeCtrl *supplier_tree, *series_tree, *diameter_tree;
    CListBox* lengths;
    CComboBox* life_combo;
    // The texts formed of them, the force text's own form, and the stroke added to the
    // preload (null: none).
    CString *force_text, *max_text, *limit_text, *ratio_text, *rated_text;
    CString (*force_form)(const SpringNumbers&);
    const CString* stroke;
  };
  explicit SpringChoice(const Fields& fields) : f_(fields) {}

  // The opening's lists: the suppliers, the load series of the supplier, the outer diameters
  // of the load series and the free lengths of the diameter, none chosen.
  void FillLists();
  // Reads the spring data file of the supplier, load series and diameter: the diameter becomes
  // the file's line 1. False, the values unchanged, when there is none.
  bool ReadData();
  // Reads the limit ratio and the rated ratio of the life chosen (ReadSpringRatios).
  void ReadRatios();
  // Forgets the spring data read so far (the values only a data file gives, and where it came
  // from).
  void ForgetData();
  // Whether the spring data in force was read for the supplier, load series and diameter shown.
  bool HasDataOfChoice() const;

  SpringNumbers Numbers() const;
  // Forms again the texts asked for: force, largest rated compression, limit compression,
  // compression ratio (one decimal), rated ratio.
  struct Texts {
    bool force, max_comp, limit_comp, ratio, rated;
  };
  void FormTexts(const Texts& which) const;

  // The handlers' work: the dialog's controls taken into the texts, the designer's choice and
  // what follows from it read, the texts formed again, the compression checked where the
  // choice changes it (CheckSpringCompression), the texts put back into the controls. A tree
  // without a chosen entry (one emptied while it is listed again) changes nothing.
  void OnSupplier();              // the load series listed again
  void OnSeries();                // the diameters listed again, data and ratios read, every text
  void OnDiameter();              // the lengths listed again, the data read, the force
  void OnLength();                // force, compression lengths, ratio
  void OnPreload();               // force, ratio
  void OnLife(const Texts& texts);  // the ratios read, the texts given

 private:
  static void FillFolders(CTreeCtrl* tree, const CString& folder);
  // Forms the texts, checks the compression and puts the texts into the controls.
  void Show(const Texts& texts, bool check);

  Fields f_;
  CString data_supplier_, data_series_, data_diameter_;
};
