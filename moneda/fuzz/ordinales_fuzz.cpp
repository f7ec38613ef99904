// moneda/fuzz/ordinales_fuzz.cpp: the ordinal of any value, in any form and capitals, keeps the
// relations between its forms. Input: eight bytes of value, then one byte whose value modulo 9
// picks the form (by thirds) and the capitals.
//
// Words exactly for the values from 1; the capitals are the small letters' capitals; the form
// before a noun is the form alone less the final "o" of "primero" and "tercero"; the feminine has
// the masculine's length; the abbreviation is the digits, a full stop and the words' last letters.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "detail/mayusculas.h"  // MayusculasUtf8
#include "exigir.h"
#include "moneda/ordinales.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
  if (largo < 9) return 0;
  uint64_t bits = 0;
  std::memcpy(&bits, datos, sizeof bits);
  const auto valor = static_cast<int64_t>(bits);
  const auto genero = static_cast<moneda::Genero>(datos[8] % 9 / 3);
  const auto mayusculas = static_cast<moneda::Mayusculas>(datos[8] % 3);

  const std::string palabras = moneda::OrdinalEnPalabras(valor, genero);
  fuzz::Exigir(palabras.empty() == (valor <= 0));
  // The first letter is always one of ASCII.
  std::string capitales = palabras;
  if (mayusculas == moneda::Mayusculas::todas) {
    moneda::detail::MayusculasUtf8(capitales.data(), capitales.data() + capitales.size());
  } else if (mayusculas == moneda::Mayusculas::primera && !capitales.empty()) {
    moneda::detail::MayusculasUtf8(capitales.data(), capitales.data() + 1);
  }
  fuzz::Exigir(moneda::OrdinalEnPalabras(valor, genero, mayusculas) == capitales);

  const std::string completo = moneda::OrdinalEnPalabras(valor);
  const std::string antes_del_nombre = moneda::OrdinalEnPalabras(valor, moneda::Genero::masculino);
  fuzz::Exigir(antes_del_nombre == (completo.ends_with("primero") || completo.ends_with("tercero")
                                        ? completo.substr(0, completo.size() - 1)
                                        : completo));
  fuzz::Exigir(moneda::OrdinalEnPalabras(valor, moneda::Genero::femenino).size() ==
               completo.size());

  const std::string abreviado = moneda::OrdinalAbreviado(valor, genero);
  if (valor <= 0) {
    fuzz::Exigir(abreviado.empty());
  } else {
    const std::string cifras = std::to_string(valor) + ".";
    const std::string letras = genero == moneda::Genero::femenino ? "ª"
                               : palabras.ends_with("er")         ? "er"
                                                                  : "º";
    fuzz::Exigir(abreviado == cifras + letras);
  }
  return 0;
}
