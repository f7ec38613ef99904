// tamsel/ui/entrada.cpp: the program's entry point.
#include <windows.h>

#include "ui/aplicacion.h"

// WinMain(): runs the application object's start-up, then the program ends, whatever it returned.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  if (CWinApp* app = AfxGetApp(); app != nullptr) app->InitInstance();
  return 0;
}
