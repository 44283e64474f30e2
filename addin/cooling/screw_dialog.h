// What the common screw dialog and the insert screw dialog show alike: the diameter and
// length lists with their edits, the depth, the texts of l1, l2 and the length ratio, the
// spring washer box; their opening values, and the choice of a diameter or a length and the
// proposal of a length once the faces are measured.
#pragma once

#include "common/modeless_dialog.h"
#include "cooling/screw_placement.h"

class CScrewDialog : public CModelessDialog {
 public:
  // The ids of the lists and edits of the dialog's template (the depth, the texts and the
  // washer box have the same ids in both).
  struct ListIds {
    int diameter_list, diameter_edit, length_list, length_edit;
  };

  CScrewDialog(UINT idd, CWnd* parent, ListIds ids);

  double m_dL1 = 0.0;  // the distance between the two faces, once measured
  CString m_strDiameter, m_strLength, m_strDepth;
  CString m_strL1Text, m_strL2Text, m_strRatioText;
  CListBox m_listDiameter, m_listLength;
  CEdit m_editDepth;
  CButton m_checkSpringWasher;

  // The screw as the dialog's members and boxes stand.
  virtual ScrewChoice Choice() const = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  // Whether the faces are measured, so that choices propose a length.
  virtual bool Measured() const = 0;

  // The opening: M10, depth 0, the texts empty, no washer, the lists of the head's
  // diameters and of M10's lengths, nothing selected.
  void OpenWithTenMillimetres(ScrewHead head);
  // The diameter chosen in the list: its values loaded (the message area says when the data
  // lacks it), the list of its lengths; a proposal when measured. The length text stays
  // when nothing is measured.
  void ChooseDiameter();
  // The length chosen in the list: l2 and the ratio when measured (no new proposal).
  void ChooseLength();
  // The proposed length with l2 and the ratio, for the measured l1.
  void ProposeLength();

 private:
  ListIds ids_;
};
