// moneda/tests/referencia/catastro_plano.h: the cadastral reference's rule written the slow, plain
// way: "Ñ" and "ñ" replaced by a letter of their own, the separators taken out, then the control
// letters reckoned from a table of every character's value. The tests and the fuzz target hold
// ExaminarReferenciaCatastral() equal to it.
#ifndef TESTS_REFERENCIA_CATASTRO_PLANO_H_
#define TESTS_REFERENCIA_CATASTRO_PLANO_H_

#include <cstdint>
#include <string>

#include "moneda/catastro.h"
#include "referencia/cups_plano.h"  // SinSeparadoresPlano

namespace moneda::referencia {

inline VeredictoCatastro ExaminarCatastroPlano(std::string texto) {
  if (texto.find('\x01') != std::string::npos)
    return {ClaseCatastro::ninguna, Motivo::caracter, {}};
  // Ñ as the byte 1 (which no reference writes: found above) while the separators go, as '#'
  // after.
  for (const std::string enie : {"Ñ", "ñ"}) {
    for (std::size_t i = texto.find(enie); i != std::string::npos; i = texto.find(enie)) {
      texto.replace(i, enie.size(), "\x01");
    }
  }
  std::string sin_enie;
  for (const char c : texto) sin_enie += c == '\x01' ? 'a' : c;
  bool caracter = false;
  const std::string letras = SinSeparadoresPlano(sin_enie, caracter);
  if (caracter) return {ClaseCatastro::ninguna, Motivo::caracter, {}};
  // The same characters with Ñ back in its places, as '#'.
  std::string t;
  std::size_t k = 0;
  const std::string separadores = kSeparadores;
  for (const char c : texto) {
    if (separadores.find(c) != std::string::npos) continue;
    t += c == '\x01' ? '#' : letras[k];
    ++k;
  }
  if (t.size() != 20) return {ClaseCatastro::ninguna, Motivo::largo, {}};
  const auto digitos = [&t](std::size_t desde, std::size_t hasta) {
    for (std::size_t i = desde; i < hasta; ++i) {
      if (t[i] < '0' || t[i] > '9') return false;
    }
    return true;
  };
  ClaseCatastro clase = ClaseCatastro::especial;
  if (digitos(0, 7)) {
    clase = ClaseCatastro::urbana;
  } else if (digitos(0, 5) && t[5] >= 'A' && t[5] <= 'Z' && digitos(6, 14)) {
    clase = ClaseCatastro::rustica;
  }
  const auto letra = [](char c) { return c >= 'A' && c <= 'Z'; };
  if (!letra(t[18]) || !letra(t[19])) return {clase, Motivo::forma, {}};
  const std::string valores = "ABCDEFGHIJKLMN#OPQRSTUVWXYZ";
  const auto valor = [&valores](char c) {
    return c >= '0' && c <= '9' ? c - '0' : static_cast<int32_t>(valores.find(c)) + 1;
  };
  const int32_t pesos[] = {13, 15, 12, 5, 4, 17, 9, 21, 3, 7, 1};
  const auto control = [&](std::size_t desde) {
    int32_t suma = 0;
    for (std::size_t i = 0; i < 7; ++i) suma += pesos[i] * valor(t[desde + i]);
    for (std::size_t i = 0; i < 4; ++i) suma += pesos[7 + i] * valor(t[14 + i]);
    return std::string("MQWERTYUIOPASDFGHJKLBZX")[static_cast<std::size_t>(suma % 23)];
  };
  const char primera = control(0);
  const char segunda = control(7);
  if (t[18] != primera || t[19] != segunda) return {clase, Motivo::control, {primera, segunda}};
  return {clase, Motivo::valido, {}};
}

}  // namespace moneda::referencia

#endif  // TESTS_REFERENCIA_CATASTRO_PLANO_H_
