// moneda/include/moneda/aviso.h: notices for the user, through a handler the application replaces.
//
// moneda has no window system of its own, and no routine of the library sends a notice today:
// EnviarAviso() is for the code built on it (the platform's Currency parser that TextoACurrency()
// replaces could fail in ways that were shown to the user this way). The application sets the
// handler that shows a notice (a message box with the application's name as title, an exclamation
// icon and an OK button). With no handler set, the text and a new line go to standard error in
// one write, so notices sent from several threads never share a line.
#ifndef MONEDA_AVISO_H_
#define MONEDA_AVISO_H_

#include <string>
#include <string_view>

#include "moneda/api.h"

namespace moneda {

// The handler: receives the text of one notice, a std::string of its own that it may keep.
using ManejadorAviso = void (*)(std::string texto);

// AsignarManejadorAviso()
//
// Sets the handler for every later notice and returns the one it replaces; nullptr restores
// standard error. Safe to call from any thread.
//   auto anterior = AsignarManejadorAviso(&MostrarMensaje);
MONEDA_API ManejadorAviso AsignarManejadorAviso(ManejadorAviso manejador);

// EnviarAviso()
//
// Hands a copy of `texto` to the current handler, or writes it and a new line to standard error in
// one write when there is none. Safe to call from any thread.
//   EnviarAviso("OleException_IDlg_VC");
MONEDA_API void EnviarAviso(std::string_view texto);

}  // namespace moneda

#endif  // MONEDA_AVISO_H_
