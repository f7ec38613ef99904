// moneda/aviso.h: notices for the user, through a handler the application replaces.
//
// moneda has no window system of its own. A routine with something to tell the user sends a
// notice; the application sets the handler that shows it (a message box with the application's
// name as title, an exclamation icon and an OK button). With no handler set, the text goes to
// standard error, followed by a new line.
#ifndef MONEDA_AVISO_H_
#define MONEDA_AVISO_H_

#include <string>

namespace moneda {

// The handler: receives the text of one notice.
using ManejadorAviso = void (*)(std::string texto);

// AsignarManejadorAviso()
//
// Sets the handler for every later notice and returns the one it replaces; nullptr restores
// standard error. Safe to call from any thread.
//   auto anterior = AsignarManejadorAviso(&MostrarMensaje);
ManejadorAviso AsignarManejadorAviso(ManejadorAviso manejador);

// EnviarAviso()
//
// Hands `texto` to the current handler, or writes it to standard error when there is none.
//   EnviarAviso("OleException_IDlg_VC");
void EnviarAviso(std::string texto);

}  // namespace moneda

#endif  // MONEDA_AVISO_H_
