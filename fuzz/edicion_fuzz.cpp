// ReemplazarTexto() held equal to the plain search and replace on arbitrary bytes. Input: one byte
// whose low bit folds every byte onto 'a' and 'b' (repetitive texts, the hard case of a search)
// and whose other bits give the length of the search text, the search text, then the text.
#include <algorithm>  // std::min
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/exigir.h"
#include "moneda/edicion.h"
#include "tests/referencia/reemplazo_plano.h"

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
  return 0;
}
