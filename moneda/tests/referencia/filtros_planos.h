// moneda/tests/referencia/filtros_planos.h: the character and blank filters written the plain way,
// one byte at a time into a new text. The tests and the fuzz targets hold the filters equal to
// them.
#ifndef TESTS_REFERENCIA_FILTROS_PLANOS_H_
#define TESTS_REFERENCIA_FILTROS_PLANOS_H_

#include <string>

namespace moneda::referencia {

inline bool DigitoOBlanco(char c) {
  return (c >= '0' && c <= '9') || c == ' ';
}

inline std::string SoloDigitosPlano(const std::string& texto) {
  std::string salida;
  for (const char c : texto) {
    if (DigitoOBlanco(c)) salida += c;
  }
  return salida;
}

inline std::string SinDigitosPlano(const std::string& texto) {
  std::string salida;
  for (const char c : texto) {
    if (!DigitoOBlanco(c)) salida += c;
  }
  return salida;
}

inline std::string QuitarCaracteresPlano(const std::string& caracteres, const std::string& texto) {
  std::string salida;
  for (const char c : texto) {
    if (caracteres.find(c) == std::string::npos) salida += c;
  }
  return salida;
}

inline std::string QuitarBlancosPlano(const std::string& texto) {
  return QuitarCaracteresPlano(" ", texto);
}

// A run of blanks is written as one blank when something follows it.
inline std::string ReducirBlancosPlano(const std::string& texto) {
  std::string salida;
  bool en_blancos = false;
  for (const char c : texto) {
    if (c == ' ') {
      en_blancos = true;
      continue;
    }
    if (en_blancos) salida += ' ';
    en_blancos = false;
    salida += c;
  }
  return salida;
}

}  // namespace moneda::referencia

#endif  // TESTS_REFERENCIA_FILTROS_PLANOS_H_
