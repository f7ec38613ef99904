// tamsel/app/Tamsel.cpp: the application object of Tamsel.
#include "app/Tamsel.h"

#include "app/TamselDlg.h"
#include "moneda/aviso.h"  // AsignarManejadorAviso
#include "ui/ventana.h"

// This is the application object; the constructor below runs when it is built.
CTamselApp theApp;

// clang-format off
BEGIN_MESSAGE_MAP(CTamselApp, CWinApp)
  ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()
// clang-format on

CTamselApp::CTamselApp() : CWinApp(nullptr) {
  // The handler is set in the constructor, so notices raised during InitInstance already appear as
  // message boxes.
  moneda::AsignarManejadorAviso(&MostrarAviso);
}

BOOL CTamselApp::InitInstance() {
  AfxEnableControlContainer();
  Enable3dControlsStatic();

  CTamselDlg dlg;
  m_pMainWnd = &dlg;
  // Returning FALSE after the modal dialog ends the program without entering a message loop.
  [[maybe_unused]] const INT_PTR nResponse = dlg.DoModal();  // every way of closing ends alike
  return FALSE;
}

void MostrarAviso(std::string texto) {
  // With no application or no main window yet, the box has no owner, and without an application it
  // has no title of its own.
  const CWinApp* app = AfxGetApp();
  ::MessageBoxA(
      app != nullptr && app->m_pMainWnd != nullptr ? app->m_pMainWnd->GetSafeHwnd() : nullptr,
      texto.c_str(), app != nullptr ? app->m_pszAppName : nullptr, MB_OK | MB_ICONEXCLAMATION);
}
