// moneda/tests/ayuda/avisos.h: a notice handler that keeps what it receives, for the tests.
#ifndef TESTS_AYUDA_AVISOS_H_
#define TESTS_AYUDA_AVISOS_H_

#include <string>
#include <utility>  // std::move
#include <vector>

#include "moneda/aviso.h"

namespace moneda::prueba {

// Keeps the notices sent while it lives, and puts the previous handler back. One thread.
class ContadorAvisos {
 public:
  ContadorAvisos() : anterior_(AsignarManejadorAviso(&Recibir)) { Recibidos().clear(); }
  ~ContadorAvisos() { AsignarManejadorAviso(anterior_); }
  ContadorAvisos(const ContadorAvisos&) = delete;
  ContadorAvisos& operator=(const ContadorAvisos&) = delete;

  static std::vector<std::string>& Recibidos() {
    static std::vector<std::string> recibidos;
    return recibidos;
  }

 private:
  static void Recibir(std::string texto) { Recibidos().push_back(std::move(texto)); }
  ManejadorAviso anterior_;
};

}  // namespace moneda::prueba

#endif  // TESTS_AYUDA_AVISOS_H_
