// The pattern the ten plate dialogs of the mold base share (A and B plates, top and bottom
// clamp plates, space blocks, ejector retainer and ejector plates, runner stripper plate,
// stripper and support plates): the plate's model, found when the dialog opens (plate_model.h),
// whose MATERIAL the dialog shows and, when OK changed it, writes; a list of materials and a
// list of thicknesses, each above an edit that a selection in the list fills and that takes a
// typed value too; the frame of every sub-dialog of the mold base (the caption logo over the
// indented caption, the host's window refreshed after a move, the pictures on OK and Cancel,
// a preview picture where the dialog has one).
//
// Each plate dialog derives from CPlateDialog and binds the four shared controls by the ids
// below in its template. The record is written only by the dialog's OK (and where a dialog
// says so, by a handler at once, which its Cancel puts back).
#pragma once

#include "common/ok_cancel_bitmaps.h"
#include "mfc/mfc.h"
#include "moldbase/accessories/plate_model.h"

// The controls every plate dialog has.
constexpr int kPlateMaterialList = 2050;
constexpr int kPlateMaterialEdit = 2051;
constexpr int kPlateThicknessList = 2052;
constexpr int kPlateThicknessEdit = 2053;
// The preview's frame, in the plate dialogs that show a picture.
constexpr int kPlatePreviewFrame = 2072;
// A plate added under the plate (A, B, runner stripper) and its thickness.
constexpr int kAddPlateCheck = 2058;
constexpr int kAddPlateThicknessEdit = 2059;
// The clearance to the A plate and where it lies (B plate, stripper plate).
constexpr int kClearanceCombo = 2060;      // "0.5", "1.0" or a typed clearance
constexpr int kClearanceTypeCombo = 2061;  // split, or at the plate (ClearanceTypeOfText)

// The material files of the installation folder: the A and B plates' steels, the others'.
extern const char* const kABPlateMaterialFile;  // "moldbase\moldbase_info\ABPlateMaterial.txt"
extern const char* const kPlateMaterialFile;    // "moldbase\moldbase_info\MoldPlateMaterial.txt"

// The path of a file of the plate supplier's plate folder for the standard width:
// "moldbase\moldbase_info\" + MBSUPPLIER + "\模板参数\" + MBW + name ("" when a piece is
// refused). The default thicknesses are "PlateDefaultTSeries.txt", field 1 of line n the
// default of one plate.
CString PlateParamFile(const char* name);

// CLEARANCE_TYPE, where the clearance between the A plate and the plate under it lies, as
// the B plate and stripper plate dialogs show it: "间隙平分" (split equally) is "0", "间隙在B板"
// and "间隙在推板" (all of it at that plate) are "1". The combos sort their two entries, the
// split one first, which is the order these values were stored in; the texts are mapped here
// by name, so that no other order of the entries changes a value.
extern const char* const kClearanceSplit;    // "间隙平分"
extern const char* const kClearanceAtBPlate;  // "间隙在B板"
extern const char* const kClearanceAtStripperPlate;  // "间隙在推板"
// "1" for a text that puts the clearance at one plate, "0" for any other.
CString ClearanceTypeOfText(const CString& text);
// The text a value shows: atPlate for "1", the split text for any other value.
CString ClearanceTypeText(const CString& value, const char* atPlate);

class CPlateDialog : public CDialog {
 public:
  CPlateDialog(UINT idd, const PlateModelSource& plate, CWnd* parent = nullptr);
  ~CPlateDialog() override;

  CString m_strMaterial;           // the material edit
  CString m_strThickness;          // the thickness edit
  CString m_strMaterialAtOpening;  // MATERIAL of the model when the dialog opened
  CListBox m_listMaterial;
  CListBox m_listThickness;
  CBitmap m_bmpPreview;            // loaded in the dialogs with a preview
  CStatic m_picPreview;

  const PlateModelSource& Plate() const { return plate_; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

  // The material list from the A/B plate file (true) or the plate file.
  void FillMaterialList(bool abPlates);
  // The thickness list from a series file of the plate folder (PlateParamFile).
  void FillThicknessSeries(const char* seriesName);
  // The thickness list of one entry: field 1 of the line of the default thickness file (an
  // empty entry when the file is missing or empty).
  void FillDefaultThickness(int line);
  // Finds the plate's model and shows its material; when there is none, says so in the
  // message area, ends the dialog before it shows, and answers false.
  bool OpenPlateModel();
  bool MaterialChanged() const { return m_strMaterial != m_strMaterialAtOpening; }
  // OK: the material into the plate's model when it changed (plate_model.h); false when it
  // changed and no model took it.
  bool WriteMaterialIfChanged();
  // The pictures of OK and Cancel.
  void ApplyButtonBitmaps() { bitmaps_.Apply(this); }
  // The preview picture (a module bitmap) loaded, drawn at once when asked, and released.
  void LoadPreview(UINT bitmap, bool drawNow = false);
  void ReleasePreview() { m_bmpPreview.DeleteObject(); }

  afx_msg void OnPaint();
  afx_msg void OnSelchangeMaterialList();
  afx_msg void OnSelchangeThicknessList();
  // What a dialog does after a thickness from the list went into the edit (members hold it).
  virtual void OnThicknessChosen() {}

  DECLARE_MESSAGE_MAP()

 private:
  PlateModelSource plate_;
  OkCancelBitmaps bitmaps_;
};
