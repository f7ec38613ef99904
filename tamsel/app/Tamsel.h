// tamsel/app/Tamsel.h: the application object of Tamsel.
//
// Classes in this file:
//   CTamselApp  the application: its start-up runs the main dialog modally and lets the program end
#ifndef APP_TAMSEL_H_
#define APP_TAMSEL_H_

#include <string>

#include "ui/aplicacion.h"

class CTamselApp : public CWinApp {
 public:
  // The one application object (theApp); it also sets moneda's notice handler to MostrarAviso.
  CTamselApp();

  // InitInstance(): runs the main dialog modally (its window is the main window) and, however it
  // was closed, returns FALSE so that the program ends.
  BOOL InitInstance() override;

  DECLARE_MESSAGE_MAP()
};

// MostrarAviso(): moneda's notices as a message box over the main window, the application's name
// as title, an exclamation icon and an OK button.
void MostrarAviso(std::string texto);

extern CTamselApp theApp;

#endif  // APP_TAMSEL_H_
