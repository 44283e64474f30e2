/*
 * Constructing the global theApp registers the module with MFC, which then calls InitInstance.
 */
#include "framework/app.h"

BEGIN_MESSAGE_MAP(CHalvikApp, CWinApp)
END_MESSAGE_MAP()

CHalvikApp::CHalvikApp() = default;
CHalvikApp::~CHalvikApp() = default;

BOOL CHalvikApp::InitInstance() {
  CWinApp::InitInstance();
  return TRUE;
}

CHalvikApp theApp;
