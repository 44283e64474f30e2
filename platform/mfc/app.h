// The application object and the module state.
//
// The add-in defines one global application object (class CXxxApp : public CWinApp); its
// constructor registers it. mfc::InitModule runs its InitInstance once, after the module
// is loaded; mfc::TermModule runs ExitInstance and destroys the windows still open, before
// the module is unloaded (the CWnd objects of those windows live in the module).
//
// AFX_MANAGE_STATE(AfxGetStaticModuleState()) at the top of a command enters the module's
// state for the scope; ModuleStateDepth and ModuleStateEntries let a test see that a
// command did.
#pragma once

#include "mfc/msgmap.h"

class CWnd;

class CWinThread : public CCmdTarget {
  DECLARE_DYNAMIC(CWinThread)
 public:
  CWinThread() = default;
  virtual BOOL InitInstance() { return TRUE; }
  virtual int ExitInstance() { return 0; }
  CWnd* m_pMainWnd = nullptr;
};

class CWinApp : public CWinThread {
  DECLARE_DYNAMIC(CWinApp)
 public:
  explicit CWinApp(LPCTSTR appName = nullptr);
  ~CWinApp() override;
  BOOL InitInstance() override;
  int ExitInstance() override;

  // An icon resource of the current resource module (::LoadIcon on AfxGetResourceHandle).
  HICON LoadIcon(UINT id) const;
  HICON LoadIcon(LPCTSTR name) const;

  LPCTSTR m_pszAppName = nullptr;
  LPCTSTR m_pszExeName = nullptr;
  HINSTANCE m_hInstance = nullptr;

  DECLARE_MESSAGE_MAP()
};

struct AFX_MODULE_STATE {
  CWinApp* m_pCurrentWinApp = nullptr;
  HINSTANCE m_hCurrentInstanceHandle = nullptr;
  HINSTANCE m_hCurrentResourceHandle = nullptr;
  LPCTSTR m_lpszCurrentAppName = nullptr;
};

AFX_MODULE_STATE* AfxGetStaticModuleState();
AFX_MODULE_STATE* AfxGetModuleState();
CWinApp* AfxGetApp();
LPCTSTR AfxGetAppName();
HINSTANCE AfxGetResourceHandle();

// Enters a module state for its lifetime.
class AFX_MAINTAIN_STATE2 {
 public:
  explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state);
  ~AFX_MAINTAIN_STATE2();
  AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2&) = delete;
  AFX_MAINTAIN_STATE2& operator=(const AFX_MAINTAIN_STATE2&) = delete;

 private:
  AFX_MODULE_STATE* previous_;
};

#define AFX_MANAGE_STATE(p) AFX_MAINTAIN_STATE2 _ctlState(p)

namespace mfc {

// How deep the module state is entered now, and how many times it was entered in all.
int ModuleStateDepth();
long ModuleStateEntries();

// Runs the application's InitInstance once (later calls return its first answer). TRUE
// when there is no application object.
BOOL InitModule();
// ExitInstance (when InitInstance ran), then every window destroyed quietly.
void TermModule();

}  // namespace mfc
