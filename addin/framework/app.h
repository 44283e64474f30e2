// The add-in's application object. It holds nothing of its own: the module-wide state
// lives in the named records of each subsystem.
#pragma once

#include "mfc/mfc.h"

class CHalvikApp : public CWinApp {
 public:
  CHalvikApp();
  ~CHalvikApp() override;
  BOOL InitInstance() override;

 protected:
  DECLARE_MESSAGE_MAP()
};

extern CHalvikApp theApp;
