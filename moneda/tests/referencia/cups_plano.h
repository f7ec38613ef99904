// moneda/tests/referencia/cups_plano.h: the CUPS rule written the slow, plain way: the separators
// taken out into a new string, the letters put in capitals, then each part read in its turn. The
// tests and the fuzz target hold ExaminarCUPS() equal to it.
#ifndef TESTS_REFERENCIA_CUPS_PLANO_H_
#define TESTS_REFERENCIA_CUPS_PLANO_H_

#include <cstdint>
#include <string>

#include "moneda/cups.h"
#include "moneda/filtros.h"  // kSeparadores

namespace moneda::referencia {

// The text without the separators and in capitals; `caracter` says whether a character other
// than a letter, a digit or a separator was found.
inline std::string SinSeparadoresPlano(const std::string& texto, bool& caracter) {
  const std::string separadores = kSeparadores;
  std::string t;
  caracter = false;
  for (const char c : texto) {
    if (separadores.find(c) != std::string::npos) continue;
    if (c >= 'a' && c <= 'z') {
      t += static_cast<char>(c - 'a' + 'A');
    } else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      t += c;
    } else {
      caracter = true;
    }
  }
  return t;
}

inline VeredictoCUPS ExaminarCUPSPlano(const std::string& texto) {
  bool caracter = false;
  const std::string t = SinSeparadoresPlano(texto, caracter);
  if (caracter) return {Motivo::caracter, {}};
  if (t.size() != 20 && t.size() != 22) return {Motivo::largo, {}};
  if (t.substr(0, 2) != "ES") return {Motivo::forma, {}};
  uint64_t numero = 0;
  for (std::size_t i = 2; i < 18; ++i) {
    if (t[i] < '0' || t[i] > '9') return {Motivo::forma, {}};
    numero = numero * 10 + static_cast<uint64_t>(t[i] - '0');
  }
  if (t[18] < 'A' || t[19] < 'A') return {Motivo::forma, {}};
  if (t.size() == 22 &&
      (t[20] < '0' || t[20] > '9' || std::string("FPRCXYZ").find(t[21]) == std::string::npos)) {
    return {Motivo::forma, {}};
  }
  const std::string letras = "TRWAGMYFPDXBNJZSQVHLCKE";
  const char primera = letras[numero % 529 / 23];
  const char segunda = letras[numero % 529 % 23];
  if (t[18] != primera || t[19] != segunda) return {Motivo::control, {primera, segunda}};
  return {Motivo::valido, {}};
}

}  // namespace moneda::referencia

#endif  // TESTS_REFERENCIA_CUPS_PLANO_H_
