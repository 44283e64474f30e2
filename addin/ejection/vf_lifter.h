// The VectorForm lifter dialogs: one core for the JS, SS and US sets of DME's VectorForm
// lifters, each set told by its table (VectorFormSeries): its template assembly, its
// catalogue folder and the slots of its data file, the fields its dialog has, what the
// opening reads of the set's models, and every model of the set with the name a build
// gives it and the dimensions it sets by position. Each set's table is in the file of its
// dialog (vf_js_dialog.cpp, vf_ss_dialog.cpp, vf_us_dialog.cpp), made of the rows the sets
// share (vf_rows.h).
//
// The dialog is modal. Its opening decides between a new set (the template assembly is
// retrieved) and a redefinition of the set that is current, reads the mold-base values of
// the injector model and the ejection stroke, and lists the catalogue's sizes; a size whose
// spacer-block range does not hold the mold base's spacer-block thickness is refused. OK
// checks the number, the angles (and for SS the offset F), the chosen size's data, the
// screw sizes and the models' dimension lists before the first rename, then renames the
// set's models by the part prefix and the number, sets their dimensions and parameters,
// regenerates and, for a new set, backs the assembly up and shows it in its own window.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "common/ok_cancel_bitmaps.h"
#include "mfc/mfc.h"
#include "toolkit/toolkit.h"

class CVectorFormDialog;

extern const char* const kVfAlphaMessage;        // "角度α不可大于30°"
extern const char* const kVfBetaMessage;         // "角度β的取值范围在60°~ 120°之间"
extern const char* const kVfSizeRangeMessage;    // the size's spacer-block range misses the mold base's
extern const char* const kVfFLimitMessage;       // "F的最大值不能超过", then the limit and "mm"
extern const char* const kVfChooseSizeMessage;   // OK without a size whose data was read
extern const char* const kVfShortDataMessage;    // the size's data file lacks slots; then its path
extern const char* const kVfScrewSizeMessage;    // a screw size without screw data; then the size
extern const char* const kVfDimensionsMessage;   // a model lacks a dimension position; then its name
extern const char* const kVfBackupFailedMessage;   // the new set's backup failed
extern const char* const kVfRedefinedGoneMessage;  // the redefined set is not what the dialog opened

// What a dimension's value is made of when a set is built.
struct VfContext {
  const CVectorFormDialog* dialog = nullptr;
  const std::vector<double>* row = nullptr;  // the screw row in use: values of lines 2 to 11
  double screw_length = 0.0;                 // SS: the lifter screw's standard length L
  double Slot(int k) const;
  double C(int line) const;  // line 3 to 11 of the screw row in use
  double Field(CString CVectorFormDialog::*member) const;
};
using VfValue = std::function<double(const VfContext&)>;
using VfText = std::function<CString(const VfContext&)>;

struct VfDimension {
  int position;
  VfValue value;
};

// Where a model's screw row comes from: none, the field M (SS), or a slot's screw size.
struct VfScrewRow {
  enum Kind { None, FieldM, Slot } kind = None;
  int slot = 0;
};

struct VfModel {
  const char* template_name;  // with extension; the set's key model is taken at the opening
  // The part of the built name between the prefix and the number ("_VF_JB_"); null for the
  // key model of JS and SS, named by the model-name file's line 26 ("_" + it + "_").
  const char* stem;
  bool key = false;           // the lifter body (JS, SS) or the lifter pin (US)
  VfScrewRow screw_row;
  std::vector<VfDimension> dimensions;
  VfText order_number;        // ORD_NUMBER, when the model carries one
  bool order_number_first = false;  // written before the dimensions (the guide bush)
};

struct VfRead {
  int position;
  CString CVectorFormDialog::*field;
  CString CVectorFormDialog::*old = nullptr;  // the value at opening, kept for a refusal
};

struct VfBinding {
  int control;
  CString CVectorFormDialog::*member;
  bool combo = false;
};

struct VectorFormSeries {
  const char* name;         // "JS", "SS", "US"
  const char* description;  // the lifter assembly's DESCRIPTION
  const char* template_assembly;
  const char* catalogue;    // the folder of the sizes, below the root folder
  int last_slot;            // the data file's slots 1 to last_slot
  int range_slot;           // the spacer-block range: this slot and the next
  int phi_slot;             // US: the slot that fills φd; 0 otherwise
  bool model_names;         // reads the model-name file (line 26 names the lifter body)
  bool pocket_depth;        // reads POCKETDPB of the injector model
  bool f_limit;             // SS: F has a limit
  int preview_frame;
  UINT preview_bitmap;
  std::vector<VfBinding> bindings;  // the data exchange, in order
  std::vector<VfRead> assembly_reads;
  std::vector<VfRead> key_reads;
  // SS: the lifter screw read at the opening for M (null otherwise), built name stem.
  const char* screw_template;
  const char* screw_stem;
  std::vector<VfModel> models;  // the build's order; the assembly comes after them
  std::vector<VfDimension> assembly_dimensions;
};

const VectorFormSeries& VectorFormJs();
const VectorFormSeries& VectorFormSs();
const VectorFormSeries& VectorFormUs();

// The limit of SS's F: slot 3 / cos θ + G·tan θ with θ = α + 90 − β.
double VfFLimit(double slot3, double g, double alpha, double beta);
// The thread factor of SS's lifter screw: 2.0 up to M 6.5, 1.75 up to M 8.5, 1.6 above.
double VfScrewFactor(double m);

class CVectorFormDialog : public CDialog {
 public:
  CVectorFormDialog(UINT idd, const VectorFormSeries& series, CWnd* parent);
  ~CVectorFormDialog() override;

  // The fields (a series binds those it has).
  CString m_strSize, m_strT, m_strW, m_strAlpha, m_strBeta, m_strE, m_strF, m_strK, m_strG, m_strJ, m_strM;
  CString m_strPhiD, m_strL, m_strLifterNo;
  CString m_strLifterStrokeText, m_strSbThicknessText, m_strSbRangeText;
  // What the opening read.
  int m_bNewLifter = 1;
  CString m_strCurLifterIndex, m_strOldLifterNo, m_strEjectorStroke;
  CString m_strThicknessSB, m_strThicknessBP, m_strHSB, m_strHEP, m_strHBP, m_strPocketDepthB;
  CString m_strAlphaOld, m_strBetaOld, m_strFOld;
  CString m_strLifterModelName;
  std::vector<CString> m_strVfSlot;  // index k is slot k (index 0 unused)
  CBitmap m_bmpPreview;
  CTreeCtrl m_treeSize;
  CEdit m_editAlpha, m_editBeta, m_editLifterNo;
  CStatic m_staticPreview;

  // The size whose data the slots hold, and whether its file held every slot.
  const CString& SlotsOf() const { return slots_of_; }
  bool SlotsComplete() const { return slots_complete_; }
  const VectorFormSeries& Series() const { return series_; }

  // Reads the slots of the size's data file; false, changing nothing, when it cannot be
  // read (a size that is no folder of the catalogue included).
  bool ReadVectorFormData(const CString& size);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnOK() override;
  afx_msg void OnBnClickedCancel();
  afx_msg void OnTvnSelchangedSizeTree(NMHDR* notify, LRESULT* result);
  afx_msg void OnEnChangeAlpha();
  afx_msg void OnEnChangeBeta();
  afx_msg void OnEnChangeLifterNumber();
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  BOOL Stop();
  void UpdateTravel();
  void UpdateRangeText();
  void ClearSlots();
  CString BuiltName(const VfModel& model, const CString& number) const;
  bool Refuse(const char* message, CString* field = nullptr, const CString* old = nullptr);
  bool CheckBeforeBuild(std::map<int, std::vector<double>>* rows, double* screw_length);
  bool RedefinedStillThere() const;
  void Build(const std::map<int, std::vector<double>>& rows, double screw_length);

  const VectorFormSeries& series_;
  ProMdl assembly_ = nullptr;
  ProMdl key_ = nullptr;
  CString slots_of_;
  bool slots_complete_ = false;
  bool opened_ = false;
  OkCancelBitmaps buttons_;
};
