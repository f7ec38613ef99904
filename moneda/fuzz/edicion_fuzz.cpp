// moneda/fuzz/edicion_fuzz.cpp: replacement and capitalisation on any bytes.
//
// ReemplazarTexto() is held equal to the plain search and replace. Input: one byte whose low bit
// folds every byte onto 'a' and 'b' (repetitive texts, the hard case of a search) and whose other
// bits give the length of the search text, the search text, then the text itself.
#include <algorithm>  // std::min
#include <cstddef>
#include <cstdint>
#include <string>

#include "detail/ascii.h"
#include "exigir.h"
#include "moneda/edicion.h"
#include "referencia/reemplazo_plano.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  std::string resto(reinterpret_cast<const char*>(data) + 1, size - 1);
  if ((data[0] & 1) != 0) {
    for (char& c : resto) c = (c & 1) != 0 ? 'b' : 'a';
  }
  const std::size_t largo = std::min<std::size_t>(data[0] >> 1, resto.size());
  const std::string buscado = resto.substr(0, largo);
  const std::string texto = resto.substr(largo);

  fuzz::Exigir(moneda::ReemplazarTexto(texto, buscado, "<>") ==
               moneda::referencia::ReemplazoPlano(texto, buscado, "<>"));
  const std::string nuevo = "<" + buscado + ">";
  const std::string reemplazado = moneda::ReemplazarTexto(texto, buscado, nuevo);
  const std::size_t posicion = texto.find(buscado);
  if (posicion == std::string::npos) {
    fuzz::Exigir(reemplazado == texto);
  } else {
    fuzz::Exigir(reemplazado.size() == texto.size() + 2);
    fuzz::Exigir(reemplazado.compare(posicion, nuevo.size(), nuevo) == 0);
  }
  fuzz::Exigir(moneda::ReemplazarTexto(texto, buscado, buscado) == texto);

  const char viejo = buscado.empty() ? '\0' : buscado[0];
  const std::string cambiado = moneda::ReemplazarCaracter(texto, viejo, '#');
  fuzz::Exigir(cambiado.size() == texto.size() + (viejo == '\0' ? 1 : 0));

  const std::string mayuscula = moneda::PrimeraMayuscula(texto);
  fuzz::Exigir(mayuscula.size() == texto.size());
  fuzz::Exigir(texto.empty() || (mayuscula[0] == moneda::detail::Mayuscula(texto[0]) &&
                                 mayuscula.compare(1, std::string::npos, texto, 1) == 0));
  return 0;
}
