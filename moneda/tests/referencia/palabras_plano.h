// moneda/tests/referencia/palabras_plano.h: today's words of numbers and amounts written the
// plain way: word after word from the rules into a list, joined by blanks, the capitals put on at
// the end. The tests and the fuzz target hold NumeroEnPalabras(), EurosEnPalabras() and
// PesetasEnPalabras() equal to it.
#ifndef TESTS_REFERENCIA_PALABRAS_PLANO_H_
#define TESTS_REFERENCIA_PALABRAS_PLANO_H_

#include <cstdint>
#include <string>
#include <vector>

namespace moneda::referencia {

// Forms, in the order of moneda::Genero, and capitals, in the order of moneda::Mayusculas.
enum FormaPlana { kCompleto = 0, kApocope = 1, kFemenina = 2 };
enum MayusculasPlanas { kNinguna = 0, kPrimera = 1, kTodas = 2 };

using Lista = std::vector<std::string>;

// The text in capitals: the ASCII letters, and the accented letters the words hold, each
// replaced by its capital as the alphabet writes it.
inline std::string CapitalesPlanas(std::string texto) {
  for (char& c : texto) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  const char* const kAcentuadas[][2] = {{"á", "Á"}, {"é", "É"}, {"í", "Í"},
                                        {"ó", "Ó"}, {"ú", "Ú"}, {"ñ", "Ñ"}};
  for (const auto& [minuscula, mayuscula] : kAcentuadas) {
    for (std::size_t i = texto.find(minuscula); i != std::string::npos; i = texto.find(minuscula)) {
      texto.replace(i, std::string(minuscula).size(), mayuscula);
    }
  }
  return texto;
}

// 1 to 29.
inline std::string HastaVeintinuevePlano(uint64_t n, int forma) {
  // clang-format off
  static const char* const kUno[] = {"uno", "un", "una"};
  static const char* const kVeintiuno[] = {"veintiuno", "veintiún", "veintiuna"};
  static const char* const kPalabras[] = {
      "", "", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve", "diez", "once",
      "doce", "trece", "catorce", "quince", "dieciséis", "diecisiete", "dieciocho",
      "diecinueve", "veinte", "", "veintidós", "veintitrés", "veinticuatro",
      "veinticinco", "veintiséis", "veintisiete", "veintiocho", "veintinueve"};
  // clang-format on
  if (n == 1) return kUno[forma];
  if (n == 21) return kVeintiuno[forma];
  return kPalabras[n];
}

// 1 to 999.
inline void CientosPlano(uint64_t n, int forma, Lista& lista) {
  static const char* const kRaices[] = {
      "",         "",          "doscient",  "trescient", "cuatrocient",
      "quinient", "seiscient", "setecient", "ochocient", "novecient"};
  static const char* const kDecenas[] = {"",          "",        "",        "treinta", "cuarenta",
                                         "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
  const uint64_t cientos = n / 100;
  const uint64_t resto = n % 100;
  if (cientos == 1) lista.push_back(resto == 0 ? "cien" : "ciento");
  if (cientos > 1)
    lista.push_back(std::string(kRaices[cientos]) + (forma == kFemenina ? "as" : "os"));
  if (resto == 0) return;
  if (resto < 30) {
    lista.push_back(HastaVeintinuevePlano(resto, forma));
    return;
  }
  lista.push_back(kDecenas[resto / 10]);
  if (resto % 10 == 0) return;
  lista.push_back("y");
  lista.push_back(HastaVeintinuevePlano(resto % 10, forma));
}

// 1 to 999 999: the count of thousands feminine for a feminine form, apocopated otherwise.
inline void SeisCifrasPlano(uint64_t n, int forma, Lista& lista) {
  const uint64_t miles = n / 1000;
  if (miles > 1) CientosPlano(miles, forma == kFemenina ? kFemenina : kApocope, lista);
  if (miles > 0) lista.push_back("mil");
  if (n % 1000 > 0) CientosPlano(n % 1000, forma, lista);
}

// Any magnitude: trillions, billions, millions (each count before its noun), then the rest.
inline void NumeroPlano(uint64_t n, int forma, Lista& lista) {
  if (n == 0) {
    lista.push_back("cero");
    return;
  }
  struct Escala {
    uint64_t potencia;
    const char* singular;
    const char* plural;
  };
  // clang-format off
  static const Escala kEscalas[] = {
      {1000000000000000000, "trillón", "trillones"},
      {1000000000000, "billón", "billones"},
      {1000000, "millón", "millones"}};
  // clang-format on
  for (const Escala& escala : kEscalas) {
    const uint64_t cuenta = n / escala.potencia % 1000000;
    if (cuenta == 0) continue;
    SeisCifrasPlano(cuenta, kApocope, lista);
    lista.push_back(cuenta == 1 ? escala.singular : escala.plural);
  }
  if (n % 1000000 > 0) SeisCifrasPlano(n % 1000000, forma, lista);
}

inline uint64_t MagnitudPlana(int64_t v) {
  return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
}

// The list joined by blanks, with the capitals asked for.
inline std::string UnirPlano(const Lista& lista, int mayusculas) {
  std::string texto;
  for (const std::string& palabra : lista) texto += (texto.empty() ? "" : " ") + palabra;
  if (mayusculas == kTodas) texto = CapitalesPlanas(texto);
  if (mayusculas == kPrimera) texto = CapitalesPlanas(texto.substr(0, 1)) + texto.substr(1);
  return texto;
}

inline std::string NumeroPalabrasPlano(int64_t valor, int forma, int mayusculas) {
  Lista lista;
  if (valor < 0) lista.push_back("menos");
  NumeroPlano(MagnitudPlana(valor), forma, lista);
  return UnirPlano(lista, mayusculas);
}

// `n` of a noun: "de" after a round million, the singular for one.
inline void CantidadPlana(uint64_t n, int forma, const char* singular, const char* plural,
                          Lista& lista) {
  NumeroPlano(n, forma, lista);
  if (n >= 1000000 && n % 1000000 == 0) lista.push_back("de");
  lista.push_back(n == 1 ? singular : plural);
}

inline std::string EurosPalabrasPlano(int64_t centimos, int mayusculas) {
  Lista lista;
  if (centimos < 0) lista.push_back("menos");
  const uint64_t magnitud = MagnitudPlana(centimos);
  CantidadPlana(magnitud / 100, kApocope, "euro", "euros", lista);
  if (magnitud % 100 != 0) {
    lista.push_back("con");
    CantidadPlana(magnitud % 100, kApocope, "céntimo", "céntimos", lista);
  }
  return UnirPlano(lista, mayusculas);
}

inline std::string PesetasPalabrasPlano(int64_t pesetas, int mayusculas) {
  Lista lista;
  if (pesetas < 0) lista.push_back("menos");
  CantidadPlana(MagnitudPlana(pesetas), kFemenina, "peseta", "pesetas", lista);
  return UnirPlano(lista, mayusculas);
}

}  // namespace moneda::referencia

#endif  // TESTS_REFERENCIA_PALABRAS_PLANO_H_
