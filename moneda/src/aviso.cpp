// moneda/src/aviso.cpp: notices for the user, through a handler the application replaces.
#include "moneda/aviso.h"

#include <atomic>
#include <cstdio>  // std::fwrite, stderr
#include <string>
#include <utility>  // std::move

namespace moneda {
namespace {

std::atomic<ManejadorAviso> manejador_actual{nullptr};

}  // namespace

ManejadorAviso AsignarManejadorAviso(ManejadorAviso manejador) {
  return manejador_actual.exchange(manejador);
}

void EnviarAviso(std::string texto) {
  if (const ManejadorAviso manejador = manejador_actual.load()) {
    manejador(std::move(texto));
    return;
  }
  texto += '\n';  // with its line end in one write: lines from several threads do not merge
  std::fwrite(texto.data(), 1, texto.size(), stderr);
}

}  // namespace moneda
