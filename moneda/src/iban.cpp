// moneda/src/iban.cpp: the IBAN, and the Spanish one built from a bank account code (CCC).
#include "moneda/iban.h"

#include <algorithm>  // std::all_of, std::copy_n
#include <array>
#include <cstdint>
#include <string_view>

#include "detail/ascii.h"           // EsDigito, SoloCifras
#include "detail/control_cuenta.h"  // CifraControlCuenta
#include "detail/ocho_cifras.h"     // Palabra, OchoCifras, ValorOchoCifras
#include "detail/paises_iban.h"     // kLargoIBAN
#include "moneda/cuenta.h"          // CuentaValida
#include "moneda/filtros.h"         // QuitarCaracteres

namespace moneda {
namespace {

constexpr std::size_t kLargoMaximo = 34;  // ISO 13616: no IBAN is longer
constexpr std::size_t kLargoCuenta = 20;  // the CCC inside a Spanish IBAN
constexpr std::string_view kCaracteres = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The value of each byte in the check: '0'-'9' 0 to 9, a letter of either case 10 to 35; a
// blank is passed over and every other byte ends the reading.
constexpr uint8_t kBlanco = 0xFE;
constexpr uint8_t kOtro = 0xFF;
constexpr std::array<uint8_t, 256> kValor = [] {
  std::array<uint8_t, 256> valor{};
  valor.fill(kOtro);
  valor[' '] = kBlanco;
  for (std::size_t v = 0; v < kCaracteres.size(); ++v) {
    const auto c = static_cast<unsigned char>(kCaracteres[v]);
    valor[c] = static_cast<uint8_t>(v);
    if (v >= 10) valor[static_cast<std::size_t>(c - 'A' + 'a')] = static_cast<uint8_t>(v);
  }
  return valor;
}();

// The remainder by 97 of a number written in IBAN characters, carried along as they come: a
// digit adds one decimal digit, a letter (10 to 35) two, a run of eight digits eight at once.
// Kept below 10^16, so that the next step (times 10^8 or 100) stays within 64 bits.
class Resto97 {
 public:
  void Caracter(uint64_t valor) {
    resto_ = resto_ * (valor < 10 ? 10 : 100) + valor;
    if (resto_ >= kLimite) resto_ %= 97;
  }
  void OchoCifras(uint64_t palabra) {
    resto_ = resto_ % 97 * 100'000'000 + static_cast<uint64_t>(detail::ValorOchoCifras(palabra));
  }
  [[nodiscard]] uint64_t Valor() const { return resto_ % 97; }

 private:
  static constexpr uint64_t kLimite = 10'000'000'000'000'000;
  uint64_t resto_ = 0;
};

// The value of a letter or digit in the check: 0 to 35.
uint64_t ValorDe(char c) {
  return kValor[static_cast<unsigned char>(c)];
}

constexpr bool EsEspanol(std::string_view iban) {
  return iban.size() >= 2 && iban[0] == 'E' && iban[1] == 'S';
}

// The check of a Spanish account: 20 digits whose CCC check digits (positions 8 and 9) are right.
bool CuentaEspanola(std::string_view ccc) {
  // Views of fixed size, so that each weighted sum unrolls.
  return detail::SoloCifras(ccc) && detail::CifraControlCuenta({ccc.data(), 8}) == ccc[8] &&
         detail::CifraControlCuenta({ccc.data() + 10, 10}) == ccc[9];
}

// Reads the IBAN in `texto` into `iban`: its characters in capitals without the blanks. Gives
// their count, or 0 when the text is not a valid IBAN. A fixed buffer: no allocation.
using CaracteresIBAN = std::array<char, kLargoMaximo>;
std::size_t LeerIBAN(std::string_view texto, CaracteresIBAN& iban) {
  std::size_t n = 0;
  std::size_t i = 0;
  Resto97 resto;  // of the characters after the first four, read as they come
  while (i < texto.size()) {
    // After the first four, runs of eight digits, the bulk of most account numbers, at once.
    if (n >= 4 && texto.size() - i >= 8 && kLargoMaximo - n >= 8) {
      const uint64_t palabra = detail::Palabra(texto.data() + i);
      if (detail::OchoCifras(palabra)) {
        resto.OchoCifras(palabra);
        std::copy_n(texto.data() + i, 8, iban.data() + n);
        i += 8;
        n += 8;
        continue;
      }
    }
    const uint8_t v = kValor[static_cast<unsigned char>(texto[i++])];
    if (v == kBlanco) continue;
    if (v == kOtro || n == kLargoMaximo) return 0;
    if (n >= 4) resto.Caracter(v);
    iban[n++] = kCaracteres[v];
  }
  const std::string_view t(iban.data(), n);
  // The country's two letters, its length, and two check digits.
  if (n < 4 || t[0] < 'A' || t[1] < 'A' || !detail::EsDigito(t[2]) || !detail::EsDigito(t[3]) ||
      detail::kLargoIBAN[static_cast<std::size_t>((t[0] - 'A') * 26 + (t[1] - 'A'))] != n) {
    return 0;
  }
  // Check digits are 98 minus a remainder: 00, 01 and 99 never occur, even where the sum
  // would pass.
  const int32_t control = (t[2] - '0') * 10 + (t[3] - '0');
  if (control < 2 || control > 98) return 0;
  // The first four characters count after the rest.
  for (const char c : t.substr(0, 4)) resto.Caracter(ValorDe(c));
  if (resto.Valor() != 1) return 0;
  if (EsEspanol(t) && !CuentaEspanola(t.substr(4))) return 0;
  return n;
}

}  // namespace

bool IBANValido(std::string_view texto) {
  CaracteresIBAN iban;
  return LeerIBAN(texto, iban) != 0;
}

std::string IBANDesdeCuenta(std::string_view ccc) {
  const std::string cuenta = QuitarCaracteres(" -", ccc);
  if (cuenta.size() != kLargoCuenta || !detail::SoloCifras(cuenta) ||
      CuentaValida(cuenta.substr(0, 4), cuenta.substr(4, 4), cuenta.substr(8, 2),
                   cuenta.substr(10)) != 1) {
    return "";
  }
  // The check digits make the remainder of account, "ES" and themselves 1: 98 minus the
  // remainder with "00" in their place.
  Resto97 resto;
  for (const char c : cuenta + "ES00") resto.Caracter(ValorDe(c));
  const uint64_t control = 98 - resto.Valor();
  std::string iban = "ES";
  iban += static_cast<char>('0' + control / 10);
  iban += static_cast<char>('0' + control % 10);
  return iban + cuenta;
}

std::string CuentaDesdeIBAN(std::string_view iban) {
  CaracteresIBAN leido;
  const std::string_view t(leido.data(), LeerIBAN(iban, leido));
  return EsEspanol(t) ? std::string(t.substr(4)) : std::string();
}

std::string FormatearIBAN(std::string_view iban) {
  CaracteresIBAN leido;
  const std::string_view t(leido.data(), LeerIBAN(iban, leido));
  std::string resultado;
  for (std::size_t i = 0; i < t.size(); i += 4) {
    if (i != 0) resultado += ' ';
    resultado += t.substr(i, 4);
  }
  return resultado;
}

}  // namespace moneda
