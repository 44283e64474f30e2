// The about box: the product's name and version, its maker and where to find it, with a
// caption and a welcome line that it paints itself.
#pragma once

#include "mfc/mfc.h"

// What the box paints: the caption text and the welcome line of its client area.
extern const char* const kAboutCaptionText;
extern const char* const kAboutWelcomeText;

class CDlgAboutHalvik : public CDialog {
 public:
  enum { IDD = 2233 };
  explicit CDlgAboutHalvik(CWnd* parent = nullptr);

  CString m_strProduct;
  CString m_strMaker;
  CString m_strAddress;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()
};
