// moneda/tests/referencia/reemplazo_plano.h: the replacement written the plain way, with the
// standard string's own search. The tests and the fuzz target hold ReemplazarTexto() equal to it.
#ifndef TESTS_REFERENCIA_REEMPLAZO_PLANO_H_
#define TESTS_REFERENCIA_REEMPLAZO_PLANO_H_

#include <string>

namespace moneda::referencia {

inline std::string ReemplazoPlano(std::string texto, const std::string& buscado,
                                  const std::string& nuevo) {
  const std::size_t posicion = texto.find(buscado);
  if (posicion != std::string::npos) texto.replace(posicion, buscado.size(), nuevo);
  return texto;
}

}  // namespace moneda::referencia

#endif  // TESTS_REFERENCIA_REEMPLAZO_PLANO_H_
