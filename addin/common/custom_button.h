// CCustomButton: a push button that paints itself, with a normal, a hover and a pressed
// look. A dialog binds it to a push button of its template (DDX_Control); a click still
// reaches the dialog as BN_CLICKED of the button's id.
#pragma once

#include "mfc/mfc.h"

class CCustomButton : public CButton {
 public:
  enum State { kNormal = 0, kHover = 1, kPressed = 2 };

  CCustomButton() = default;

  // The look the button shows now.
  int ButtonState() const { return m_nState; }

  // Fill and text colours of each look (COLORREF).
  static COLORREF FillColour(int state);
  static COLORREF TextColour(int state);

 protected:
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnPaint();
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  int m_nState = kNormal;
};
