// tamsel/app/enlaces.cpp: the one way the program opens a contact target.
#include "app/enlaces.h"

#include <string>

#include "moneda/codificacion.h"  // DecodificarTexto
#include "ui/shell.h"             // AfxShellExecuteA

void AbrirEnlace(HWND hwnd, const char* almacenado) {
  const std::string destino = moneda::DecodificarTexto(almacenado);
  AfxShellExecuteA(hwnd, "open", destino.c_str(), nullptr, nullptr, SW_SHOWDEFAULT);
}
