// moneda/tests/referencia/letras_plano.h: whole numbers in Spanish words written the plain way: the
// words put down one after another from the rules, group by group, each count put in lower case
// once written, then the case code applied to the whole text. The tests hold NumeroALetras() equal
// to it.
#ifndef TESTS_REFERENCIA_LETRAS_PLANO_H_
#define TESTS_REFERENCIA_LETRAS_PLANO_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace moneda::referencia {

// The text under construction: each word goes in with one blank in front.
struct Palabras {
  std::string texto;
  void push_back(std::string_view palabra) {
    texto += ' ';
    texto += palabra;
  }
};

inline std::string EnCaso(std::string texto, bool mayusculas) {
  // Upper case moves 'a'-'z' down by 32, lower case 'A'-'Z' up by 32; no other byte changes.
  for (char& c : texto) {
    if (mayusculas && c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    if (!mayusculas && c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return texto;
}

// The word of one by gender code: "Un", "Una", "Uno", and none for any other code.
inline std::string PalabraUno(int32_t genero) {
  if (genero == 0) return "Un";
  if (genero == 1) return "Una";
  if (genero == 2) return "Uno";
  return "";
}

// The words of 1 to 999.
inline void MenorDeMil(uint64_t n, int32_t genero, Palabras& palabras) {
  // clang-format off
  static const char* const kCientos[] = {
      "", "", "Doscient", "Trescient", "Cuatrocient", "Quinient", "Seiscient", "Setecient",
      "Ochocient", "Novecient"};
  static const char* const kDiecinueve[] = {
      "", "", "Dos", "Tres", "Cuatro", "Cinco", "Seis", "Siete", "Ocho", "Nueve", "Diez", "Once",
      "Doce", "Trece", "Catorce", "Quince", ("Diecis\xE9" "is"), "Diecisiete", "Dieciocho",
      "Diecinueve"};
  static const char* const kVeinti[] = {
      "", "", ("d\xF3" "s"), ("tr\xE9" "s"), "cuatro", "cinco", ("s\xE9" "is"), "siete", "ocho",
      "nueve"};
  static const char* const kDieces[] = {
      "", "", "", "Treinta", "Cuarenta", "Cincuenta", "Sesenta", "Setenta", "Ochenta", "Noventa"};
  // clang-format on
  const uint64_t cientos = n / 100;
  const uint64_t resto = n % 100;
  if (cientos == 1) palabras.push_back(resto == 0 ? "Cien" : "Ciento");
  if (cientos > 1) {
    const bool masculino = genero == 0 || genero == 2;
    palabras.push_back(std::string(kCientos[cientos]) + (masculino ? "os" : "as"));
  }
  const uint64_t decena = resto / 10;
  const uint64_t unidad = resto % 10;
  if (resto == 0) return;
  if (resto == 1) {
    if (!PalabraUno(genero).empty()) palabras.push_back(PalabraUno(genero));
  } else if (resto < 20) {
    palabras.push_back(kDiecinueve[resto]);
  } else if (resto == 20) {
    palabras.push_back("Veinte");
  } else if (decena == 2) {
    if (unidad == 1) {
      if (!PalabraUno(genero).empty())
        palabras.push_back("Veinti" + EnCaso(PalabraUno(genero), false));
    } else {
      palabras.push_back(std::string("Veinti") + kVeinti[unidad]);
    }
  } else {
    palabras.push_back(kDieces[decena]);
    if (unidad == 0) return;
    palabras.push_back("y");
    if (unidad == 1) {
      if (!PalabraUno(genero).empty()) palabras.push_back(PalabraUno(genero));
    } else {
      palabras.push_back(kDiecinueve[unidad]);
    }
  }
}

// The words of a count, in lower case.
inline void Cuenta(uint64_t n, int32_t genero, Palabras& palabras);

// The words of n > 0 as spelt: millions, thousands, then the rest.
inline void Numero(uint64_t n, int32_t genero, Palabras& palabras) {
  const uint64_t millones = n / 1000000;
  const uint64_t miles = n / 1000 % 1000;
  if (millones == 1) {
    palabras.push_back("Un");
    palabras.push_back(
        "Milll\xF3"
        "n");
  } else if (millones > 1) {
    Cuenta(millones, 0, palabras);
    palabras.push_back("Millones");
  }
  if (miles > 1) Cuenta(miles, genero, palabras);
  if (miles > 0) palabras.push_back("Mil");
  MenorDeMil(n % 1000, genero, palabras);
}

inline void Cuenta(uint64_t n, int32_t genero, Palabras& palabras) {
  Palabras suyas;
  Numero(n, genero, suyas);
  palabras.texto += EnCaso(suyas.texto, false);
}

inline std::string LetrasPlano(int64_t valor, int32_t genero, int32_t caso) {
  if (valor == INT64_MIN) return "";
  const uint64_t n = valor < 0 ? static_cast<uint64_t>(-valor) : static_cast<uint64_t>(valor);
  Palabras palabras;
  if (n == 0) palabras.push_back("Cero");
  if (n > 0) Numero(n, genero, palabras);
  if (caso == 0) return EnCaso(palabras.texto, true);
  if (caso == 1) return EnCaso(palabras.texto, false);
  return palabras.texto;
}

}  // namespace moneda::referencia

#endif  // TESTS_REFERENCIA_LETRAS_PLANO_H_
