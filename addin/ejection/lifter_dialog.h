// What the lifter dialogs of types A and B are alike in: the module-wide modeless object,
// its opening for a new lifter (the type's template assembly) or for the lifter assembly
// that is current (an edit), the mold-base values and the ejector stroke, the number check
// while the designer types, the check boxes "装配" and "切口", the copy of another lifter's
// design, and the OK that builds (checked before anything is renamed), saves a new lifter
// and places it in the core or opens it in its own window.
//
// The opening keeps the edited lifter assembly for the OK: a window switched in between
// does not make another assembly the edited one.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "common/custom_button.h"
#include "common/messages.h"
#include "common/modeless_dialog.h"
#include "common/ok_cancel_bitmaps.h"
#include "toolkit/toolkit.h"

extern const char* const kLifterAnglesMessage;     // the angles give no finite stroke
extern const char* const kLifterScrewSizeMessage;  // the screw size M has no screw data
extern const char* const kEditedLifterGoneMessage; // the edited lifter is not what the dialog opened

// What differs between the types, besides the fields.
struct LifterType {
  const char* description;   // "lifter_a" / "lifter_b"
  const char* folder;        // below the root folder, with "\" at its end
  const char* assembly;      // the template assembly's file
  int block_line;            // line of the model-name file naming the T-block / slide block
  const char* k_symbol;      // the assembly's K dimension
  int cut_check;             // control of "切口"
  UINT preview_bitmap;
  const char* side_datum;
  const char* front_datum;
  bool cuts_ejector_plate;
};

// One model of a build: the names it is looked up by, in order (with extension), the name it
// takes when the lifter is numbered anew (without; "" when it keeps its name), and what is
// set on it.
struct LifterPartJob {
  std::vector<CString> names;
  CString new_name;
  std::vector<std::pair<const char*, double>> dims;
  std::vector<std::pair<const char*, CString>> params;
};

class CLifterDialog : public CModelessDialog {
 public:
  CLifterDialog(UINT idd, const LifterType& type, CWnd* parent);
  ~CLifterDialog() override;

  // Mold-base values and what the opening read.
  CString m_strEjPlate;
  CString m_strHEP, m_strHSB, m_strThicknessERP, m_strThicknessEP, m_strPocketDepthB;
  CString m_strCurLifterIndex, m_strOldLifterNo, m_strEjectorStroke;
  CString m_strLifterModelName, m_strGuideModelName;
  CBitmap m_bmpPreview;
  int m_nErpId = 0, m_nEpId = 0, m_nSupportPltId = 0;
  bool m_bNewLifter = true;

  // The fields both types have.
  CString m_strT, m_strB, m_strAlpha, m_strK, m_strL, m_strH, m_strW, m_strE, m_strM;
  CString m_strL1, m_strW1, m_strH1, m_strC1, m_strC2, m_strC3, m_strC4;
  CString m_strLifterNo, m_strIntegralGuide, m_strEjectStrokeText, m_strLifterStrokeText;

  CEdit m_editAlpha, m_editLifterNo;
  CStatic m_staticPreview;
  CButton m_btnAssemble, m_btnCut;
  CCustomButton m_btnFromModel;

  // Whether the last opening ran to its end.
  bool Opened() const { return opened_; }

 protected:
  BOOL OnInitDialog() override;

  // The base name of the T-block or slide block (model-name line 28 or 29).
  virtual CString& BlockModelName() = 0;
  // Reads the design of a lifter: K of its assembly and the values of its parts, from the
  // template parts (index "") or from the parts a build numbered `index`. Writes the fields
  // only when every part was found (false otherwise, after "没找到相关的3D文件" in the
  // message area); a screw size without screw data stops it with its message box.
  virtual bool ReadDesign(ProMdl assembly, const CString& index) = 0;
  // The derived texts from the fields: the lifter stroke (type B: P and Q too).
  virtual void UpdateDerived() = 0;
  // Whether the entries give finite derived values, as the build needs.
  virtual bool DerivedFinite() const = 0;
  // The models of a build and their values, in the order they are handled; the screw row
  // and the standard screw length are read first (false, with a message box, when they
  // cannot be had). `renumber` tells whether the models take the number N anew.
  virtual bool PlanBuild(bool renumber, std::vector<LifterPartJob>* jobs,
                         std::vector<std::pair<const char*, double>>* assembly_dims,
                         std::vector<std::pair<const char*, CString>>* assembly_params) = 0;

  // The name a build gives a lifter's part: prefix + "_" + base + suffix + number.
  CString PartName(const CString& base, const CString& number) const;
  // The names a part is looked up by: its template name for a new lifter, else the name a
  // build gave it (with ".prt").
  std::vector<CString> LookupNames(const char* template_name, const CString& numbered) const;
  // A part a design is read from (ReadDesign): the template part for index "", else the part
  // a build numbered `index`, PartName(base, before_index + index) with ".prt". Null when it
  // is not to be had.
  ProMdl RetrieveDesignPart(const CString& index, const char* template_name, const CString& base,
                            const char* before_index) const;
  // INTEGER_GB and K (the type's k_symbol, two decimals) of a lifter assembly into the fields.
  void ReadAssemblyValues(ProMdl assembly);
  // A part's dimensions into fields: each value, less `minus`, in FormatNumber's two
  // decimals; a dimension the part lacks leaves its field as it was.
  struct DimensionField {
    const char* symbol;
    CString* field;
    double minus = 0.0;
  };
  static void ReadDimensions(ProMdl model, std::initializer_list<DimensionField> fields);
  // Guide block 1's values into the fields.
  void ReadGuideBlock(ProMdl guide);
  // The two guide blocks (guide block 1's d5 is `gb1_angle`) and the guide-block screw.
  void PlanGuideBlocks(double gb1_angle, std::vector<LifterPartJob>* jobs) const;
  LifterPartJob PlanGuideScrew() const;

  afx_msg void OnPaint();
  afx_msg void OnBnClickedOk();
  afx_msg void OnBnClickedCancel();
  afx_msg void OnEnChangeLifterNo();
  afx_msg void OnBnClickedAssemble();
  afx_msg void OnBnClickedCut();
  afx_msg void OnBnClickedFromModel();
  afx_msg void OnEnChangeAlpha();
  void OnCancel() override;
  afx_msg void OnClose();
  DECLARE_MESSAGE_MAP()

  const LifterType& type_;

 private:
  BOOL Refuse();
  bool EditedStillThere() const;
  void Build(ProMdl assembly, bool assemble, bool cut);

  ProMdl edited_ = nullptr;
  bool opened_ = false;
  OkCancelBitmaps buttons_;
};
