// The core-side screw dialogs. CDlgCoreSideScrew ("动模螺丝参数"): the screws of the core
// side, their diameter (ABPltScrew_DiaSeries.txt), length, the number n on each side (left
// and right of the mold base) and the base values X and Y. Each keystroke in the quantity,
// X or Y is written into the record at once: the quantities QTY_CRSCREW, QTY_CRSCREWL and
// QTY_CRSCREWR (1 to 10; anything else is refused with "螺丝的数量请在2-10之间选择。" and the
// edit shows QTY_CRSCREW again), every X field of both sides, and the Y fields by the side
// rule (screws 1 and 2 at Y and -Y, screws 3 to 10 in pairs spaced down to the centre line,
// position_rules.h), so that the detail dialogs, which read the record, show the state as it
// stands. "左侧详图" and "右侧详图" (owner-drawn buttons) open CDlgCrScrewL and CDlgCrScrewR
// ("动模螺丝_左侧", "动模螺丝_右侧"): one side's quantity and position table, written on their
// own OK. OK of CDlgCoreSideScrew writes the diameter, X, Y, length and quantity, with a new
// diameter reloading the screws' catalogue; its Cancel puts the three quantities back and
// leaves the positions to the definition dialog's snapshot.
#pragma once

#include "common/custom_button.h"
#include "common/ok_cancel_bitmaps.h"
#include "mfc/mfc.h"
#include "moldbase/accessories/screw_table.h"

constexpr int kCoreScrewDiameterList = 3360;
constexpr int kCoreScrewDiameterEdit = 3361;
constexpr int kCoreScrewQuantityEdit = 3362;  // "单边数量"
constexpr int kCoreScrewXEdit = 3363;         // "横向坐标"
constexpr int kCoreScrewYEdit = 3364;         // "纵向坐标"
constexpr int kCoreScrewLengthEdit = 3365;    // "螺丝长度"
constexpr int kLeftDetailButton = 3366;       // "左侧详图"
constexpr int kRightDetailButton = 3367;      // "右侧详图"
constexpr int kSideQuantityEdit = 3370;       // the detail dialogs' "数量"
constexpr int kSideTable = 3371;
constexpr int kSideXList = 3372;
constexpr int kSideYList = 3373;

extern const char* const kCoreScrewQuantityRefusal;  // "螺丝的数量请在2-10之间选择。"

class CDlgCoreSideScrew : public CDialog {
 public:
  enum { IDD = 2139 };
  explicit CDlgCoreSideScrew(CWnd* parent = nullptr);
  ~CDlgCoreSideScrew() override;

  CString m_strDiameter, m_strQuantity, m_strX, m_strY, m_strLength;
  CListBox m_listDiameter;
  CEdit m_editQuantity, m_editX, m_editY;
  CCustomButton m_btnLeft, m_btnRight;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnSelchangeDiameterList();
  afx_msg void OnChangeQuantity();
  afx_msg void OnChangeX();
  afx_msg void OnChangeY();
  afx_msg void OnBnClickedLeftDetail();
  afx_msg void OnBnClickedRightDetail();
  DECLARE_MESSAGE_MAP()

 private:
  CString quantityAtOpening_, leftQuantityAtOpening_, rightQuantityAtOpening_;
  OkCancelBitmaps bitmaps_;
};

// The detail dialog of the left side; the right side's is the same with its own fields.
class CDlgCrScrewL : public CDialog {
 public:
  enum { IDD = 2140 };
  explicit CDlgCrScrewL(CWnd* parent = nullptr);
  ~CDlgCrScrewL() override;

  CString m_strQuantity;
  CEdit m_editQuantity;
  ScrewPositionTable m_table;

 protected:
  // The side: 'L' or 'R', with the dialog's template.
  CDlgCrScrewL(UINT idd, char side);
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnChangeQuantity();
  DECLARE_MESSAGE_MAP()

 private:
  CString& QuantityField() const;
  char side_;
  CString shownQuantity_;
  OkCancelBitmaps bitmaps_;
};

class CDlgCrScrewR : public CDlgCrScrewL {
 public:
  enum { IDD = 2141 };
  explicit CDlgCrScrewR(CWnd* parent = nullptr);
};
