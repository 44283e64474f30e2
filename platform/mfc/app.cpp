/*
 * Keeps one process-wide module state that holds the registered application object, its name and
 * the resource handle, and drives that object's start and stop. Constructing a CWinApp registers
 * it, InitModule then runs its InitInstance, and TermModule runs ExitInstance and resets the UI.
 * The Afx getters read whichever state the innermost AFX_MAINTAIN_STATE2 guard made current.
 */
#include "mfc/app.h"

#include "mfc/designer.h"
#include "mfc/ui_faults.h"
#include "win32/gdi.h"
#include "win32/resources.h"

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
END_MESSAGE_MAP()

namespace {

struct ModuleState {
  AFX_MODULE_STATE state;
  AFX_MODULE_STATE* current = nullptr;
  int depth = 0;
  long entries = 0;
  bool initialised = false;
  BOOL init_result = TRUE;
};

// Built on first use and never deleted, so application objects with static lifetime can reach it
// while they are constructed or destroyed.
ModuleState& S() {
  static auto* state = [] {
    auto* s = new ModuleState;
    // The add-in's resources (bitmaps) are found through its module handle.
    s->state.m_hCurrentInstanceHandle = s->state.m_hCurrentResourceHandle = win32::ModuleInstance();
    return s;
  }();
  return *state;
}

}  // namespace

CWinApp::CWinApp(LPCTSTR appName) : m_pszAppName(appName) {
  AFX_MODULE_STATE& state = S().state;
  if (state.m_pCurrentWinApp) {
    mfc::RecordFault("a second application object was constructed");
    return;
  }
  state.m_pCurrentWinApp = this;
  state.m_lpszCurrentAppName = appName;
}

CWinApp::~CWinApp() {
  AFX_MODULE_STATE& state = S().state;
  // An object that was refused registration must not clear the entry of the registered one.
  if (state.m_pCurrentWinApp == this) {
    state.m_pCurrentWinApp = nullptr;
    state.m_lpszCurrentAppName = nullptr;
    S().initialised = false;
  }
}

BOOL CWinApp::InitInstance() { return TRUE; }

HICON CWinApp::LoadIcon(UINT id) const { return ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(id)); }
HICON CWinApp::LoadIcon(LPCTSTR name) const { return ::LoadIcon(AfxGetResourceHandle(), name); }
int CWinApp::ExitInstance() { return 0; }

AFX_MODULE_STATE* AfxGetStaticModuleState() { return &S().state; }
// With no guard active, current is null and the module's own state serves.
AFX_MODULE_STATE* AfxGetModuleState() { return S().current ? S().current : &S().state; }
CWinApp* AfxGetApp() { return AfxGetModuleState()->m_pCurrentWinApp; }
LPCTSTR AfxGetAppName() {
  const AFX_MODULE_STATE* state = AfxGetModuleState();
  return state->m_lpszCurrentAppName ? state->m_lpszCurrentAppName : "";
}
HINSTANCE AfxGetResourceHandle() { return AfxGetModuleState()->m_hCurrentResourceHandle; }

// Guards nest: each restores what it replaced, so they must end in reverse order. Two nested
// guards give depth 2, then 0 after both end, while entries stays 2.
AFX_MAINTAIN_STATE2::AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state) : previous_(S().current) {
  S().current = state;
  ++S().depth;
  ++S().entries;
}

AFX_MAINTAIN_STATE2::~AFX_MAINTAIN_STATE2() {
  S().current = previous_;
  --S().depth;
}

namespace mfc {

int ModuleStateDepth() { return S().depth; }
long ModuleStateEntries() { return S().entries; }

BOOL InitModule() {
  ModuleState& s = S();
  if (s.initialised) return s.init_result;
  // Set before InitInstance runs, so a nested call returns the stored result instead of starting
  // the application again.
  s.initialised = true;
  CWinApp* app = s.state.m_pCurrentWinApp;
  if (!app) return s.init_result = TRUE;
  AFX_MANAGE_STATE(&s.state);
  s.init_result = app->InitInstance();
  return s.init_result;
}

void TermModule() {
  ModuleState& s = S();
  if (s.initialised && s.state.m_pCurrentWinApp) {
    AFX_MANAGE_STATE(&s.state);
    s.state.m_pCurrentWinApp->ExitInstance();
  }
  s.initialised = false;
  ResetUi();
}

}  // namespace mfc
