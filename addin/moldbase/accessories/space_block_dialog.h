// The space block dialog ("方铁参数"): whether the mold base has space blocks, their material
// (of both block models), thickness and width, the offsets of the right and left blocks
// (f1, f2) and of the ejector plates beside them (f3, f4), and whether the blocks run
// lengthwise ("纵向") or crosswise ("横向"), with a picture of the layout chosen. While the
// designer types the thickness the dialog shows the largest ejection stroke it leaves.
//
// The two radio pairs write SPACEBLOCK and SBLAYOUT at once, and Cancel puts both back; OK
// writes the rest, recomputes the lengths the block thickness enters, and after a new width
// or layout places the return pins, ejector guide pins and the screws of the core plate, the
// space blocks and the ejector plates anew (PlaceForSpaceBlocks). OK ends by writing the
// component-location snapshot again, so that the definition dialog, which restores every
// position from it after a plate dialog, keeps the new positions.
#pragma once

#include "moldbase/accessories/plate_dialog.h"

constexpr int kSpaceBlockWidthEdit = 2073;   // W
constexpr int kSpaceBlockOffsetEdit = 2074;  // f1 to f4: 2074 to 2077
constexpr int kWithSpaceBlockRadio = 2100;
constexpr int kWithoutSpaceBlockRadio = 2101;
constexpr int kLengthwiseRadio = 2102;
constexpr int kCrosswiseRadio = 2103;
constexpr int kStrokeText = 2104;
constexpr UINT kSpaceBlocksLengthwisePreview = 2089;
constexpr UINT kSpaceBlocksCrosswisePreview = 2090;

// "最大顶出距离: " + the stroke "%0.0f" + " mm" for a block thickness: the thickness less the
// ejector retainer and ejector plates and, with stop pins, their thickness; "" unless the mold
// base has space blocks and ejector plates.
CString SpaceBlockStrokeText(const CString& thickness);

// The positions after a new space-block width (widthChanged) or layout, from the record as OK
// wrote it and the component parameter file of the standard size (its insets; without the
// file they count 0 and the positions that come from the file alone keep their values):
// EPSCREWX and EPSCREWY; the cavity screws' X in the lengthwise layout after a new width;
// return pins and ejector guide pins 1 to 4; the ejector-plate screws' rows 1 to 4 (rows 5 to
// 20 keep theirs); the core-plate and space-block screws' X and (with the file) Y; the middle
// core-plate screw rows (lines 23 and 24 of the file for the standard length itself, in
// either layout, else spaced evenly by QTY_CRSCREW).
void PlaceForSpaceBlocks(bool widthChanged);

class CDlgSpaceBlock : public CPlateDialog {
 public:
  enum { IDD = 2088 };
  explicit CDlgSpaceBlock(CWnd* parent = nullptr);

  CString m_strWidth, m_strOffset[4], m_strStroke;
  CEdit m_editThickness;
  bool m_bLengthwise = false;  // the picture shown is the lengthwise one

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnThicknessChosen() override;
  afx_msg void OnEnChangeThickness();
  afx_msg void OnBnClickedWithSpaceBlock();
  afx_msg void OnBnClickedWithoutSpaceBlock();
  afx_msg void OnBnClickedLengthwise();
  afx_msg void OnBnClickedCrosswise();

  DECLARE_MESSAGE_MAP()

 private:
  void ShowLayout(bool lengthwise, bool drawNow);
  CString layoutAtOpening_, spaceBlockAtOpening_;
};

void ShowSpaceBlockDialog();
