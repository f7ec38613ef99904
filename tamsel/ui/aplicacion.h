// tamsel/ui/aplicacion.h: the application object, the program's start and its resources.
//
// Classes in this file:
//   CWinApp  base of the one application object, a global of the program
//
// The program defines one global object of a class derived from CWinApp. The entry point (WinMain,
// ui/entrada.cpp) calls its InitInstance and ends when it returns: there is no message loop.
#ifndef UI_APLICACION_H_
#define UI_APLICACION_H_

#include <windows.h>

#include <string>

#include "ui/mapa_mensajes.h"

class CWnd;

// The standard help command, routed to CWinApp::OnHelp by the application's map.
inline constexpr UINT ID_HELP = 0xE146;

class CWinApp : public CCmdTarget {
 public:
  // Constructors
  // The one application object; appName null takes the program file's name without extension.
  explicit CWinApp(const char* appName = nullptr);
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;
  ~CWinApp() override;

  // Overridables
  // InitInstance(): the program's start; the base does nothing and returns TRUE.
  virtual BOOL InitInstance();

  // Operations
  // LoadIcon(): icon resource `id` of the program at the system's icon size; the system owns it.
  HICON LoadIcon(UINT id) const;
  // Enable3dControlsStatic(): three-dimensional controls are the system's own look: nothing to do.
  void Enable3dControlsStatic() {}
  // OnHelp(): the help command; the program ships no help file, so nothing is shown.
  void OnHelp() {}

  CWnd* m_pMainWnd = nullptr;  // the main window, whose life the program manages
  const char* m_pszAppName;    // the application's name, the title of its message boxes

 private:
  std::string m_appName;

  DECLARE_MESSAGE_MAP()
};

// AfxGetApp(): the one application object; null before it is constructed and after it is destroyed.
CWinApp* AfxGetApp();

// AfxGetInstanceHandle(): the program's module, which holds its resources.
HINSTANCE AfxGetInstanceHandle();

// AfxEnableControlContainer(): dialogs here host only the system's controls: nothing to do.
inline void AfxEnableControlContainer() {}

// AfxLoadString(): string resource `id` in the ANSI code page; empty when there is none.
std::string AfxLoadString(UINT id);

#endif  // UI_APLICACION_H_
