// moneda/src/aviso.cpp: notices for the user, through a handler the application replaces.
#include "moneda/aviso.h"

#include <atomic>
#include <cstdio>  // std::fwrite, stderr
#include <string>

namespace moneda {
namespace {

std::atomic<ManejadorAviso> manejador_actual{nullptr};

}  // namespace

ManejadorAviso AsignarManejadorAviso(ManejadorAviso manejador) {
  return manejador_actual.exchange(manejador);
}

void EnviarAviso(std::string_view texto) {
  if (const ManejadorAviso manejador = manejador_actual.load()) {
    manejador(std::string(texto));
    return;
  }
  // With its line end in one write: lines from several threads do not merge.
  std::string linea;
  linea.reserve(texto.size() + 1);
  linea += texto;
  linea += '\n';
  std::fwrite(linea.data(), 1, linea.size(), stderr);
}

}  // namespace moneda
