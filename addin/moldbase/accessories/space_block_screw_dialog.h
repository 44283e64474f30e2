// The space-block screw dialog ("方铁螺丝"): the four screws of the space blocks, their
// diameter from the fixed list 6 to 16 and their positions. OK writes them and, with a new
// diameter, reloads the screws' catalogue values and chooses their standard length for the
// bottom clamp plate; Cancel changes nothing. The positions belong to no section of the
// definition dialog's snapshot, so what OK writes stays.
#pragma once

#include "common/ok_cancel_bitmaps.h"
#include "mfc/mfc.h"

constexpr int kSpaceBlockScrewDiameterList = 3380;
constexpr int kSpaceBlockScrewDiameterEdit = 3381;
constexpr int kSpaceBlockScrewXEdit = 3382;  // X1 to X4: 3382 to 3385
constexpr int kSpaceBlockScrewYEdit = 3386;  // Y1 to Y4: 3386 to 3389

class CDlgSBScrew : public CDialog {
 public:
  enum { IDD = 2143 };
  explicit CDlgSBScrew(CWnd* parent = nullptr);
  ~CDlgSBScrew() override;

  CString m_strDiameter;
  CString m_strX[4], m_strY[4];
  CListBox m_listDiameter;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnSelchangeDiameterList();
  DECLARE_MESSAGE_MAP()

 private:
  OkCancelBitmaps bitmaps_;
};
