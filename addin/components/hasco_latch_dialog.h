// The latch lock between two plates: the designer chooses a size of the latch spec
// catalogue and enters the stroke S and the lengths L1 and L2 of the two latch bars; the
// dialog shows the spec's stroke range, largest lengths and latching force beside a picture
// of the mechanism. The current model decides what OK builds (components/latch_build.h): a
// latch assembly (DESCRIPTION "Latch_Locking") is edited in place, anything else gets a new
// latch assembly from the template, saved and shown in a window of its own; it goes into no
// other assembly.
#pragma once

#include "common/ok_cancel_bitmaps.h"
#include "components/latch_build.h"
#include "mfc/mfc.h"

// The latch assembly OK works on: the template in new mode, the current assembly in edit
// mode. Set by the opening; kept after the dialog has closed.
extern ProMdl LatchAssembly;

class CDlgHASCOLatch : public CDialog {
 public:
  enum { IDD = 2299 };
  explicit CDlgHASCOLatch(CWnd* parent = nullptr);

  int m_isNew = 1;
  CString m_specName, m_stroke, m_l1, m_l2;
  CString m_strokeMinText, m_strokeMaxText, m_l1MaxText, m_l2MaxText, m_forceText;
  LatchSpec m_spec;         // the spec in force
  CString m_openedType;     // TYPE of the latch assembly at the opening
  LatchSpec m_openedSpec;   // the spec read at the opening: its size, dowel pin and screw name the parts
  CBitmap m_picture;
  CTreeCtrl m_specTree;
  CStatic m_pictureFrame;

  // Reads the spec named by m_specName; a spec that cannot be read leaves the one in force.
  int ReadLatchSpecData();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnBnClickedOk();
  afx_msg void OnBnClickedCancel();
  afx_msg void OnSelchangedSpecTree(NMHDR* header, LRESULT* result);
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  BOOL Stop();
  void FormInformationLines();

  OkCancelBitmaps ok_cancel_;
};
