// The text utilities on arbitrary bytes: alignment, blank filters, replacement and
// capitalisation. Input: two bytes of signed width, one byte giving the length of a search text,
// the search text, then the text itself.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/exigir.h"
#include "moneda/alineacion.h"
#include "moneda/blancos.h"
#include "moneda/detail/ascii.h"
#include "moneda/edicion.h"

namespace {

void ComprobarAlineacion(const std::string& texto, int32_t ancho) {
  const std::size_t posiciones = ancho > 0 ? static_cast<std::size_t>(ancho) : 0;
  const std::size_t comun = std::min(posiciones, texto.size());
  const std::string izquierda = moneda::AlinearIzquierda(texto, ancho);
  const std::string derecha = moneda::AlinearDerecha(texto, ancho);
  const std::string centrado = moneda::Centrar(texto, ancho);
  fuzz::Exigir(izquierda.size() == posiciones && derecha.size() == posiciones &&
               centrado.size() == posiciones);
  fuzz::Exigir(izquierda.compare(0, comun, texto, 0, comun) == 0);
  fuzz::Exigir(derecha.compare(posiciones - comun, comun, texto, texto.size() - comun, comun) == 0);
  fuzz::Exigir(moneda::Blancos(ancho) == std::string(posiciones, ' '));
  fuzz::Exigir(moneda::Espacios(ancho) == moneda::Blancos(ancho));
}

void ComprobarFiltros(const std::string& texto) {
  const std::string sin_blancos = moneda::QuitarBlancos(texto);
  fuzz::Exigir(sin_blancos.find(' ') == std::string::npos);
  fuzz::Exigir(sin_blancos.size() == texto.size() - static_cast<std::size_t>(std::count(
                                                        texto.begin(), texto.end(), ' ')));

  const std::string reducido = moneda::ReducirBlancos(texto);
  fuzz::Exigir(reducido.find("  ") == std::string::npos);
  fuzz::Exigir(reducido.empty() || reducido.back() != ' ');
  fuzz::Exigir(moneda::QuitarBlancos(reducido) == sin_blancos);
}

void ComprobarEdicion(const std::string& texto, const std::string& buscado) {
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
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const auto ancho = static_cast<int16_t>(static_cast<uint16_t>(data[0] | data[1] << 8));
  const std::size_t largo = std::min<std::size_t>(data[2], size - 3);
  const std::string buscado(reinterpret_cast<const char*>(data + 3), largo);
  const std::string texto(reinterpret_cast<const char*>(data + 3 + largo), size - 3 - largo);

  ComprobarAlineacion(texto, ancho);
  ComprobarFiltros(texto);
  ComprobarEdicion(texto, buscado);
  return 0;
}
