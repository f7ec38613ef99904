// moneda/src/reglas_iva.cpp: each EU member state's rule for its VAT number, and Northern
// Ireland's: the lengths, the places of letters and digits, the parts that must name something
// (a date of birth, a tax office) and the check characters, as each tax administration publishes
// them.
#include <array>
#include <cstdint>
#include <string_view>

#include "detail/ascii.h"     // EsDigito, SoloCifras
#include "detail/compacto.h"  // EsLetra
#include "detail/reglas_iva.h"
#include "moneda/nif.h"  // ExaminarNIF

namespace moneda::detail {
namespace {

using Numero = std::string_view;

constexpr DictamenIVA Motivado(Motivo motivo) {
  return {motivo, {}, 0};
}
constexpr DictamenIVA kValido = Motivado(Motivo::valido);
constexpr DictamenIVA kLargo = Motivado(Motivo::largo);
constexpr DictamenIVA kForma = Motivado(Motivo::forma);
constexpr DictamenIVA kSinControl = Motivado(Motivo::control);  // no check character mends it

// The verdict on a check character `escrito` whose right value is `esperado`: valid when they
// are one; a wrong control, with the right one when it is a character (0 to 9 as a digit;
// `letras`, where given, the characters it indexes instead).
constexpr DictamenIVA Comparar(char escrito, int32_t esperado, std::string_view letras = {}) {
  const std::size_t cuantas = letras.empty() ? 10 : letras.size();
  if (esperado < 0 || static_cast<std::size_t>(esperado) >= cuantas) return kSinControl;
  const char correcto = letras.empty() ? static_cast<char>('0' + esperado)
                                       : letras[static_cast<std::size_t>(esperado)];
  return escrito == correcto ? kValido : DictamenIVA{Motivo::control, {correcto, '\0'}, 1};
}

// The verdict on two check digits: valid when `escritas` are the number `esperado`, from 0 to 99.
constexpr DictamenIVA CompararDos(Numero escritas, int32_t esperado) {
  const std::array<char, 2> correcto = {static_cast<char>('0' + esperado / 10),
                                        static_cast<char>('0' + esperado % 10)};
  if (escritas[0] == correcto[0] && escritas[1] == correcto[1]) return kValido;
  return {Motivo::control, correcto, 2};
}

constexpr int32_t Cifra(char c) {
  return c - '0';
}

// a mod m, from 0 to m - 1 for a negative `a` too.
constexpr int32_t Modulo(int64_t a, int32_t m) {
  return static_cast<int32_t>((a % m + m) % m);
}

// The value of the digits (at most eighteen).
constexpr int64_t Valor(Numero cifras) {
  int64_t valor = 0;
  for (const char c : cifras) valor = valor * 10 + Cifra(c);
  return valor;
}

// The sum of the digits times their weights, the first digit by the first weight.
template <std::size_t N>
constexpr int32_t Ponderada(Numero cifras, const std::array<int32_t, N>& pesos) {
  int32_t suma = 0;
  for (std::size_t i = 0; i < N && i < cifras.size(); ++i) suma += pesos[i] * Cifra(cifras[i]);
  return suma;
}

// Luhn's sum (ISO/IEC 7812) mod 10 of the digits, as if `mas_uno` more digit followed: from the
// right, every second digit doubled and its digits added.
constexpr int32_t SumaLuhn(Numero cifras, bool mas_uno) {
  int32_t suma = 0;
  for (std::size_t i = 0; i < cifras.size(); ++i) {
    const int32_t d = Cifra(cifras[cifras.size() - 1 - i]);
    const bool doblada = (i % 2 == 0) == mas_uno;
    suma += doblada ? (2 * d > 9 ? 2 * d - 9 : 2 * d) : d;
  }
  return suma % 10;
}
// The Luhn check digit of the digits.
constexpr int32_t ControlLuhn(Numero cifras) {
  return (10 - SumaLuhn(cifras, true)) % 10;
}

// ISO 7064 MOD 11,10: the running product of the digits, and the check digit that ends it at 1.
constexpr int32_t Producto11_10(Numero cifras) {
  int32_t producto = 5;
  for (const char c : cifras) producto = ((producto == 0 ? 10 : producto) * 2 % 11 + Cifra(c)) % 10;
  return producto;
}
constexpr int32_t Control11_10(Numero cifras) {
  const int32_t producto = Producto11_10(cifras);
  return Modulo(1 - (producto == 0 ? 10 : producto) * 2 % 11, 10);
}

constexpr bool EsBisiesto(int32_t anio) {
  return anio % 4 == 0 && (anio % 100 != 0 || anio % 400 == 0);
}
// A day of the Gregorian calendar, years 1 to 9999.
constexpr bool FechaValida(int32_t anio, int32_t mes, int32_t dia) {
  constexpr std::array<int32_t, 12> kDias = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (anio < 1 || anio > 9999 || mes < 1 || mes > 12 || dia < 1) return false;
  return dia <= kDias[static_cast<std::size_t>(mes - 1)] + (mes == 2 && EsBisiesto(anio) ? 1 : 0);
}
constexpr int32_t Dos(Numero n, std::size_t desde) {
  return static_cast<int32_t>(Valor(n.substr(desde, 2)));
}

// The prefix of n's characters up to the last: the digits a check digit is reckoned from.
constexpr Numero SinUltima(Numero n) {
  return n.substr(0, n.size() - 1);
}

template <std::size_t N>
using Pesos = std::array<int32_t, N>;

// A number of kCifras digits (not beginning 0 where kSinCero) whose digits times kPesos and the
// last, the check digit, times 1 add up to a multiple of kModulo.
template <std::size_t kCifras, int32_t kModulo, Pesos<kCifras - 1> kPesos, bool kSinCero = false>
DictamenIVA MultiploPonderado(Numero n) {
  if (n.size() != kCifras) return kLargo;
  if (!SoloCifras(n) || (kSinCero && n[0] == '0')) return kForma;
  return Comparar(n[kCifras - 1], Modulo(-Ponderada(n, kPesos), kModulo));
}

// Denmark: eight digits, not beginning 0, to a multiple of 11.
constexpr ReglaIVA Dinamarca = MultiploPonderado<8, 11, Pesos<7>{2, 7, 6, 5, 4, 3, 2}, true>;
// Estonia: nine digits weighted 3, 7, 1 to a multiple of 10.
constexpr ReglaIVA Estonia = MultiploPonderado<9, 10, Pesos<8>{3, 7, 1, 3, 7, 1, 3, 7}>;
// Finland: eight digits to a multiple of 11.
constexpr ReglaIVA Finlandia = MultiploPonderado<8, 11, Pesos<7>{7, 9, 10, 5, 8, 4, 2}>;
// Hungary: eight digits weighted 9, 7, 3, 1 to a multiple of 10.
constexpr ReglaIVA Hungria = MultiploPonderado<8, 10, Pesos<7>{9, 7, 3, 1, 9, 7, 3}>;
// Poland: ten digits whose weights 6, 5, 7, 2, 3, 4, 5, 6, 7 add up to the check digit mod 11 (its
// own weight -1, here the others' taken negative).
constexpr ReglaIVA Polonia =
    MultiploPonderado<10, 11, Pesos<9>{-6, -5, -7, -2, -3, -4, -5, -6, -7}>;

// --- The countries, in the order of their prefixes.

// Austria: U and eight digits, the last Luhn's over the seven before it, offset by 4.
DictamenIVA Austria(Numero n) {
  if (n.size() != 9) return kLargo;
  if (n[0] != 'U' || !SoloCifras(n.substr(1))) return kForma;
  return Comparar(n[8], Modulo(6 - SumaLuhn(n.substr(1, 7), false), 10));
}

// Belgium: ten digits (nine written with a zero in front), not all zero, the last two 97 minus
// the first eight mod 97.
DictamenIVA Belgica(Numero n) {
  if (n.size() != 10) return kLargo;
  if (!SoloCifras(n) || Valor(n) == 0) return kForma;
  const int32_t resto = Modulo(Valor(n.substr(0, 8)), 97);
  if (Modulo(resto + Valor(n.substr(8)), 97) == 0) return kValido;
  return CompararDos(n.substr(8), 97 - resto);
}

// Bulgaria's personal numbers (EGN): a date of birth (a month over 40 is of the 2000s, over 20 of
// the 1800s) and a check digit.
bool FechaEGN(Numero n) {
  int32_t anio = 1900 + Dos(n, 0);
  int32_t mes = Dos(n, 2);
  if (mes > 40) {
    anio += 100;
    mes -= 40;
  } else if (mes > 20) {
    anio -= 100;
    mes -= 20;
  }
  return FechaValida(anio, mes, Dos(n, 4));
}
int32_t ControlEGN(Numero n) {
  return Ponderada(n, std::array<int32_t, 9>{2, 4, 8, 5, 10, 9, 7, 3, 6}) % 11 % 10;
}
// A foreigner's number (PNF), and any other person's.
int32_t ControlPNF(Numero n) {
  return Ponderada(n, std::array<int32_t, 9>{21, 19, 17, 13, 11, 9, 7, 3, 1}) % 10;
}
int32_t ControlOtro(Numero n) {
  return Modulo(11 - Ponderada(n, std::array<int32_t, 9>{4, 3, 2, 7, 6, 5, 4, 3, 2}), 11);
}
// Bulgaria: an entity's nine digits, or a person's ten, valid by any of the three rules of a
// person; the right control given is the EGN's where the date reads, else the PNF's.
DictamenIVA Bulgaria(Numero n) {
  if (n.size() != 9 && n.size() != 10) return kLargo;
  if (!SoloCifras(n)) return kForma;
  if (n.size() == 9) {
    int32_t control = Ponderada(n, std::array<int32_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}) % 11;
    if (control == 10) control = Ponderada(n, std::array<int32_t, 8>{3, 4, 5, 6, 7, 8, 9, 10}) % 11;
    return Comparar(n[8], control % 10);
  }
  const int32_t escrito = Cifra(n[9]);
  const bool egn = FechaEGN(n) && ControlEGN(n) == escrito;
  if (egn || ControlPNF(n) == escrito || ControlOtro(n) == escrito) return kValido;
  return Comparar(n[9], FechaEGN(n) ? ControlEGN(n) : ControlPNF(n));
}

// Cyprus: eight digits, not beginning 12, and a letter.
DictamenIVA Chipre(Numero n) {
  if (n.size() != 9) return kLargo;
  if (!SoloCifras(n.substr(0, 8)) || n.starts_with("12") || !EsLetra(n[8])) return kForma;
  constexpr std::array<int32_t, 10> kImpar = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
  int32_t suma = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    const int32_t d = Cifra(n[i]);
    suma += i % 2 == 0 ? kImpar[static_cast<std::size_t>(d)] : d;
  }
  return Comparar(n[8], suma % 26, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

// A Czech or Slovak birth number (rodné číslo): a date (the month plus 50 for women, plus 20 when
// a day's numbers ran out), nine digits to 1953, ten after with the whole mod 11. Whether it is
// one, and the right last digit of ten (-1 where none is).
struct NumeroNacimiento {
  bool forma;
  int32_t control;
};
NumeroNacimiento LeerNacimiento(Numero n) {
  int32_t anio = 1900 + Dos(n, 0);
  const int32_t mes = Dos(n, 2) % 50 % 20;
  if (n.size() == 9) {
    if (anio >= 1980) anio -= 100;
    if (anio > 1953) return {false, -1};
  } else if (anio < 1954) {
    anio += 100;
  }
  if (!FechaValida(anio, mes, Dos(n, 4))) return {false, -1};
  if (n.size() == 9) return {true, -1};
  int32_t control = static_cast<int32_t>(Valor(n.substr(0, 9)) % 11);
  if (anio < 1985) control %= 10;
  return {true, control};
}
bool NacimientoValido(Numero n) {
  const NumeroNacimiento leido = LeerNacimiento(n);
  return leido.forma && (n.size() == 9 || leido.control == Cifra(n[9]));
}

// Czechia: an entity's eight digits (not beginning 9), an individual's nine beginning 6, or a
// birth number of nine or ten.
DictamenIVA Chequia(Numero n) {
  if (n.size() < 8 || n.size() > 10) return kLargo;
  if (!SoloCifras(n)) return kForma;
  if (n.size() == 8) {
    if (n[0] == '9') return kForma;
    const int32_t control =
        Modulo(11 - Ponderada(n, std::array<int32_t, 7>{8, 7, 6, 5, 4, 3, 2}), 11);
    return Comparar(n[7], (control == 0 ? 1 : control) % 10);
  }
  if (n.size() == 9 && n[0] == '6') {
    const int32_t suma = Ponderada(n.substr(1), std::array<int32_t, 7>{8, 7, 6, 5, 4, 3, 2}) % 11;
    return Comparar(n[8], Modulo(8 - (10 - suma) % 11, 10));
  }
  const NumeroNacimiento leido = LeerNacimiento(n);
  if (!leido.forma) return kForma;
  return n.size() == 9 ? kValido : Comparar(n[9], leido.control);
}

// Germany: nine digits, not beginning 0, ISO 7064 MOD 11,10.
DictamenIVA Alemania(Numero n) {
  if (n.size() != 9) return kLargo;
  if (!SoloCifras(n) || n[0] == '0') return kForma;
  return Comparar(n[8], Control11_10(SinUltima(n)));
}

// Greece (EL): nine digits (eight with a zero in front), the first eight doubled in turn.
DictamenIVA Grecia(Numero n) {
  if (n.size() != 9) return kLargo;
  if (!SoloCifras(n)) return kForma;
  int32_t suma = 0;
  for (const char c : SinUltima(n)) suma = suma * 2 + Cifra(c);
  return Comparar(n[8], suma * 2 % 11 % 10);
}

// Spain: the NIF (moneda/nif.h) of nine characters, its rule written there once.
DictamenIVA Espana(Numero n) {
  if (n.size() != 9) return kLargo;
  const VeredictoNIF veredicto = ExaminarNIF(n);
  switch (veredicto.motivo) {
    case Motivo::valido: return kValido;
    case Motivo::control: return {Motivo::control, {veredicto.control, '\0'}, 1};
    default: return kForma;  // letters and digits, nine of them, out of a NIF's places
  }
}

// France: a key of two characters (digits, or letters but I and O) and the SIREN, nine digits
// whose last is Luhn's (the offices' 000 numbers aside). Digits for a key are the SIREN and 12
// mod 97; the letters' key has its own sum. The right key given is in digits.
DictamenIVA Francia(Numero n) {
  constexpr std::string_view kClave = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
  if (n.size() != 11) return kLargo;
  const Numero siren = n.substr(2);
  if (kClave.find(n[0]) == Numero::npos || kClave.find(n[1]) == Numero::npos ||
      !SoloCifras(siren)) {
    return kForma;
  }
  if (!siren.starts_with("000") && SumaLuhn(siren, false) != 0) return kSinControl;
  const int32_t clave_cifras = static_cast<int32_t>((Valor(siren) * 100 + 12) % 97);
  if (!EsDigito(n[0]) || !EsDigito(n[1])) {
    const auto primera = static_cast<int32_t>(kClave.find(n[0]));
    const auto segunda = static_cast<int32_t>(kClave.find(n[1]));
    const int32_t clave =
        EsDigito(n[0]) ? primera * 24 + segunda - 10 : primera * 34 + segunda - 100;
    if ((Valor(siren) + 1 + clave / 11) % 11 == clave % 11) return kValido;
  }
  return CompararDos(n.substr(0, 2), clave_cifras);
}

// Croatia: the OIB, eleven digits, ISO 7064 MOD 11,10.
DictamenIVA Croacia(Numero n) {
  if (n.size() != 11) return kLargo;
  if (!SoloCifras(n)) return kForma;
  return Comparar(n[10], Control11_10(SinUltima(n)));
}

// Ireland: seven digits and a check letter, and since 2013 a second letter (W or A to I, read
// into the check); or the old form, a digit, a letter, five digits and the check letter, read as
// the five, the first digit and a zero in front.
DictamenIVA Irlanda(Numero n) {
  constexpr std::string_view kLetras = "WABCDEFGHIJKLMNOPQRSTUV";
  if (n.size() != 8 && n.size() != 9) return kLargo;
  if (!EsDigito(n[0]) || !SoloCifras(n.substr(2, 5)) ||
      n.substr(7).find_first_not_of(kLetras) != Numero::npos) {
    return kForma;
  }
  std::array<char, 7> cifras{};
  int32_t segunda = 0;
  if (EsDigito(n[1])) {
    n.copy(cifras.data(), 7);
    if (n.size() == 9) segunda = static_cast<int32_t>(kLetras.find(n[8]));
  } else {
    cifras[0] = '0';
    n.substr(2, 5).copy(cifras.data() + 1, 5);
    cifras[6] = n[0];
  }
  const int32_t suma =
      Ponderada(Numero(cifras.data(), 7), std::array<int32_t, 7>{8, 7, 6, 5, 4, 3, 2}) +
      9 * segunda;
  return Comparar(n[7], suma % 23, kLetras);
}

// Italy: eleven digits, a number of seven not all zero, a tax office (001 to 100, 120, 121, 888,
// 999) and Luhn's check digit.
DictamenIVA Italia(Numero n) {
  if (n.size() != 11) return kLargo;
  if (!SoloCifras(n) || Valor(n.substr(0, 7)) == 0) return kForma;
  const int64_t oficina = Valor(n.substr(7, 3));
  if (!((oficina >= 1 && oficina <= 100) || oficina == 120 || oficina == 121 || oficina == 888 ||
        oficina == 999)) {
    return kForma;
  }
  return Comparar(n[10], ControlLuhn(SinUltima(n)));
}

// Lithuania: nine digits with a 1 in the eighth place, or twelve with it in the eleventh; the
// check by weights 1 to 9 in turn, or 3 to 9 and 1 to 2 when the first leaves 10.
DictamenIVA Lituania(Numero n) {
  if (n.size() != 9 && n.size() != 12) return kLargo;
  if (!SoloCifras(n) || n[n.size() - 2] != '1') return kForma;
  const Numero cifras = SinUltima(n);
  int32_t suma = 0;
  for (std::size_t i = 0; i < cifras.size(); ++i) {
    suma += static_cast<int32_t>(1 + i % 9) * Cifra(cifras[i]);
  }
  if (suma % 11 == 10) {
    suma = 0;
    for (std::size_t i = 0; i < cifras.size(); ++i) {
      suma += static_cast<int32_t>(1 + (i + 2) % 9) * Cifra(cifras[i]);
    }
  }
  return Comparar(n.back(), suma % 11 % 10);
}

// Luxembourg: eight digits, the last two the first six mod 89.
DictamenIVA Luxemburgo(Numero n) {
  if (n.size() != 8) return kLargo;
  if (!SoloCifras(n)) return kForma;
  return CompararDos(n.substr(6), static_cast<int32_t>(Valor(n.substr(0, 6)) % 89));
}

// Latvia: eleven digits; an entity's (first digit over 3) weighted to 3 mod 11, a person's a
// date of birth (the seventh digit the century) and a check digit.
DictamenIVA Letonia(Numero n) {
  if (n.size() != 11) return kLargo;
  if (!SoloCifras(n)) return kForma;
  if (n[0] > '3') {
    const int32_t suma = Ponderada(n, std::array<int32_t, 10>{9, 1, 4, 8, 3, 10, 2, 5, 7, 6});
    return Comparar(n[10], Modulo(3 - suma, 11));
  }
  if (!FechaValida(1800 + 100 * Cifra(n[6]) + Dos(n, 4), Dos(n, 2), Dos(n, 0))) return kForma;
  const int32_t suma = Ponderada(n, std::array<int32_t, 10>{10, 5, 8, 4, 2, 1, 6, 3, 7, 9});
  return Comparar(n[10], (1 + suma) % 11 % 10);
}

// Malta: eight digits, not beginning 0, the last two bringing the weighted sum to a multiple
// of 37.
DictamenIVA Malta(Numero n) {
  if (n.size() != 8) return kLargo;
  if (!SoloCifras(n) || n[0] == '0') return kForma;
  const int32_t suma = Ponderada(n, std::array<int32_t, 8>{3, 4, 6, 7, 8, 9, 10, 1});
  if (suma % 37 == 0) return kValido;
  return CompararDos(n.substr(6),
                     Modulo(-Ponderada(n, std::array<int32_t, 6>{3, 4, 6, 7, 8, 9}), 37));
}

// The Netherlands: nine digits (shorter ones with zeros in front), B and a number from 01 to 99;
// the nine a citizen's number (BSN, weighted to a multiple of 11) or, since 2020, the whole with
// "NL" passing ISO 7064 MOD 97-10 as an IBAN does. The right control given is the BSN's.
DictamenIVA PaisesBajos(Numero n) {
  if (n.size() != 12) return kLargo;
  const Numero nueve = n.substr(0, 9);
  const Numero sufijo = n.substr(10);
  if (!SoloCifras(nueve) || Valor(nueve) == 0 || n[9] != 'B' || !SoloCifras(sufijo) ||
      Valor(sufijo) == 0) {
    return kForma;
  }
  const int32_t bsn = Ponderada(nueve, std::array<int32_t, 8>{9, 8, 7, 6, 5, 4, 3, 2}) % 11;
  if (bsn == Cifra(nueve[8])) return kValido;
  // "NL" is 23 21; B is 11.
  int64_t resto = 2321;
  for (const char c : n)
    resto = EsDigito(c) ? (resto * 10 + Cifra(c)) % 97 : (resto * 100 + 11) % 97;
  if (resto == 1) return kValido;
  return Comparar(nueve[8], bsn);
}

// Portugal: nine digits, not beginning 0, weighted 9 to 2.
DictamenIVA Portugal(Numero n) {
  if (n.size() != 9) return kLargo;
  if (!SoloCifras(n) || n[0] == '0') return kForma;
  const int32_t suma = Ponderada(n, std::array<int32_t, 8>{9, 8, 7, 6, 5, 4, 3, 2});
  return Comparar(n[8], Modulo(11 - suma, 11) % 10);
}

// Romania: an entity's CUI, two to ten digits not beginning 0, the last weighted from the right;
// or a person's CNP, thirteen digits: sex and century, a date of birth, and a check digit.
DictamenIVA Rumania(Numero n) {
  if (n.size() > 10 && n.size() != 13) return kLargo;
  if (!SoloCifras(n) || n[0] == '0') return kForma;
  if (n.size() == 13) {
    constexpr std::array<int32_t, 10> kSiglo = {0,    1900, 1900, 1800, 1800,
                                                2000, 2000, 1900, 1900, 1900};
    if (!FechaValida(kSiglo[static_cast<std::size_t>(Cifra(n[0]))] + Dos(n, 1), Dos(n, 3),
                     Dos(n, 5))) {
      return kForma;
    }
    const int32_t resto =
        Ponderada(n, std::array<int32_t, 12>{2, 7, 9, 1, 4, 6, 3, 5, 8, 2, 7, 9}) % 11;
    return Comparar(n[12], resto == 10 ? 1 : resto);
  }
  constexpr std::array<int32_t, 9> kPesos = {7, 5, 3, 2, 1, 7, 5, 3, 2};
  const Numero cifras = SinUltima(n);
  int32_t suma = 0;
  for (std::size_t i = 0; i < cifras.size(); ++i) {
    suma += kPesos[9 - cifras.size() + i] * Cifra(cifras[i]);
  }
  return Comparar(n.back(), 10 * suma % 11 % 10);
}

// Sweden: the organisation number (ten digits, Luhn's) and 01.
DictamenIVA Suecia(Numero n) {
  if (n.size() != 12) return kLargo;
  if (!SoloCifras(n) || !n.ends_with("01")) return kForma;
  return Comparar(n[9], ControlLuhn(n.substr(0, 9)));
}

// Slovenia: eight digits, not beginning 0, weighted 8 to 2; 11 minus the sum mod 11, 10 written 0.
DictamenIVA Eslovenia(Numero n) {
  if (n.size() != 8) return kLargo;
  if (!SoloCifras(n) || n[0] == '0') return kForma;
  const int32_t control = 11 - Ponderada(n, std::array<int32_t, 7>{8, 7, 6, 5, 4, 3, 2}) % 11;
  return Comparar(n[7], control == 10 ? 0 : control);
}

// Slovakia: ten digits, a birth number, or an entity's number (not beginning 0, its third digit
// 2, 3, 4, 7, 8 or 9) that is a multiple of 11.
DictamenIVA Eslovaquia(Numero n) {
  if (n.size() != 10) return kLargo;
  if (!SoloCifras(n)) return kForma;
  if (NacimientoValido(n)) return kValido;
  if (n[0] == '0' || Numero("234789").find(n[2]) == Numero::npos) return kForma;
  return Comparar(n[9], Modulo(-10 * Valor(n.substr(0, 9)), 11));
}

// Northern Ireland (XI), by the United Kingdom's rules: nine digits (twelve with a branch) whose
// weighted sum is a multiple of 97, or since 2010 leaves 42 or 55 where the first three exceed
// 99; a government department (GD and three digits below 500) or health authority (HA and 500
// or more), also as GD8888 or HA8888 with the three and their remainder mod 97. The right control
// given for nine digits is the last two digits' by the first rule.
DictamenIVA IrlandaDelNorte(Numero n) {
  if (n.size() == 5 || (n.size() == 11 && (n.starts_with("GD8888") || n.starts_with("HA8888")))) {
    const Numero tres = n.substr(n.size() == 5 ? 2 : 6, 3);
    if (!SoloCifras(n.substr(n.size() == 5 ? 2 : 6))) return kForma;
    const bool departamento = n.starts_with("GD") && Valor(tres) < 500;
    const bool sanidad = n.starts_with("HA") && Valor(tres) >= 500;
    if (!departamento && !sanidad) return kForma;
    if (n.size() == 5) return kValido;
    return CompararDos(n.substr(9), static_cast<int32_t>(Valor(tres) % 97));
  }
  if (n.size() == 11) return kForma;  // eleven characters are a GD8888 or HA8888 number
  if (n.size() != 9 && n.size() != 12) return kLargo;
  if (!SoloCifras(n)) return kForma;
  constexpr std::array<int32_t, 7> kPesos = {8, 7, 6, 5, 4, 3, 2};
  const int32_t suma = Ponderada(n, kPesos) + 10 * Cifra(n[7]) + Cifra(n[8]);
  const bool nuevo = Valor(n.substr(0, 3)) >= 100 && (suma % 97 == 42 || suma % 97 == 55);
  if (suma % 97 == 0 || nuevo) return kValido;
  return CompararDos(n.substr(7, 2), Modulo(-Ponderada(n, kPesos), 97));
}

// The countries by prefix, in alphabetical order of the prefixes.
constexpr std::array<PaisIVA, 28> kPaises = {{
    {"AT", "Austria", Austria, 0, 0},
    {"BE", "Bélgica", Belgica, 9, 10},
    {"BG", "Bulgaria", Bulgaria, 0, 0},
    {"CY", "Chipre", Chipre, 0, 0},
    {"CZ", "Chequia", Chequia, 0, 0},
    {"DE", "Alemania", Alemania, 0, 0},
    {"DK", "Dinamarca", Dinamarca, 0, 0},
    {"EE", "Estonia", Estonia, 0, 0},
    {"EL", "Grecia", Grecia, 8, 9},
    {"ES", "España", Espana, 0, 0},
    {"FI", "Finlandia", Finlandia, 0, 0},
    {"FR", "Francia", Francia, 0, 0},
    {"HR", "Croacia", Croacia, 0, 0},
    {"HU", "Hungría", Hungria, 0, 0},
    {"IE", "Irlanda", Irlanda, 0, 0},
    {"IT", "Italia", Italia, 0, 0},
    {"LT", "Lituania", Lituania, 0, 0},
    {"LU", "Luxemburgo", Luxemburgo, 0, 0},
    {"LV", "Letonia", Letonia, 0, 0},
    {"MT", "Malta", Malta, 0, 0},
    {"NL", "Países Bajos", PaisesBajos, 4, 12},
    {"PL", "Polonia", Polonia, 0, 0},
    {"PT", "Portugal", Portugal, 0, 0},
    {"RO", "Rumanía", Rumania, 0, 0},
    {"SE", "Suecia", Suecia, 0, 0},
    {"SI", "Eslovenia", Eslovenia, 0, 0},
    {"SK", "Eslovaquia", Eslovaquia, 0, 0},
    {"XI", "Irlanda del Norte", IrlandaDelNorte, 0, 0},
}};

// Each pair of capitals' country, as its place in kPaises plus one (0 for none): the prefix looked
// up at once.
constexpr std::array<uint8_t, 26 * 26> kIndicePais = [] {
  std::array<uint8_t, 26 * 26> indice{};
  for (std::size_t i = 0; i < kPaises.size(); ++i) {
    const std::string_view prefijo = kPaises[i].prefijo;
    indice[static_cast<std::size_t>((prefijo[0] - 'A') * 26 + (prefijo[1] - 'A'))] =
        static_cast<uint8_t>(i + 1);
  }
  return indice;
}();

}  // namespace

const PaisIVA* BuscarPaisIVA(std::string_view prefijo) {
  if (!EsLetra(prefijo[0]) || !EsLetra(prefijo[1])) return nullptr;
  const std::size_t indice =
      kIndicePais[static_cast<std::size_t>((prefijo[0] - 'A') * 26 + (prefijo[1] - 'A'))];
  return indice == 0 ? nullptr : &kPaises[indice - 1];
}

}  // namespace moneda::detail
