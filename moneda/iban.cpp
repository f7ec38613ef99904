#include "moneda/iban.h"

#include <algorithm>  // std::all_of
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>  // std::move

#include "moneda/cuenta.h"                 // CuentaValida
#include "moneda/detail/ascii.h"           // EsDigito
#include "moneda/detail/control_cuenta.h"  // CifraControlCuenta
#include "moneda/detail/paises_iban.h"     // kLargoIBAN
#include "moneda/filtros.h"                // QuitarCaracteres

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
    if (v >= 10) valor[c - 'A' + 'a'] = static_cast<uint8_t>(v);
  }
  return valor;
}();

// Carries `resto` along the characters (capitals and digits) of a number whose remainder by 97
// it is: a digit adds one decimal digit, a letter two. Reduced only when the next step could
// leave 64 bits.
constexpr uint64_t Resto97(std::string_view caracteres, uint64_t resto) {
  constexpr uint64_t kLimite = 10'000'000'000'000'000;  // 10^16: times 100, plus 35, fits
  for (const char c : caracteres) {
    const uint64_t v = kValor[static_cast<unsigned char>(c)];
    resto = resto * (v < 10 ? 10 : 100) + v;
    if (resto >= kLimite) resto %= 97;
  }
  return resto % 97;
}

// The check of a Spanish account: 20 digits whose CCC check digits (positions 8 and 9) are right.
bool CuentaEspanola(std::string_view ccc) {
  return std::all_of(ccc.begin(), ccc.end(), detail::EsDigito) &&
         detail::CifraControlCuenta(ccc.substr(0, 8)) == ccc[8] &&
         detail::CifraControlCuenta(ccc.substr(10)) == ccc[9];
}

// An IBAN as read from a text: its characters in capitals without the blanks, and their count,
// 0 when the text is not a valid IBAN. Read into a fixed buffer: no allocation.
struct IBANLeido {
  std::array<char, kLargoMaximo> caracteres;
  std::size_t largo;

  [[nodiscard]] std::string_view Texto() const { return {caracteres.data(), largo}; }
  [[nodiscard]] bool Espanol() const { return largo != 0 && Texto().starts_with("ES"); }
};

IBANLeido LeerIBAN(std::string_view texto) {
  IBANLeido iban{};
  std::size_t n = 0;
  for (const char c : texto) {
    const uint8_t v = kValor[static_cast<unsigned char>(c)];
    if (v == kBlanco) continue;
    if (v == kOtro || n == kLargoMaximo) return {};
    iban.caracteres[n++] = kCaracteres[v];
  }
  const std::string_view t(iban.caracteres.data(), n);
  // The country's two letters, its length, and two check digits.
  if (n < 4 || t[0] < 'A' || t[1] < 'A' || !detail::EsDigito(t[2]) || !detail::EsDigito(t[3]) ||
      detail::kLargoIBAN[static_cast<std::size_t>((t[0] - 'A') * 26 + (t[1] - 'A'))] != n) {
    return {};
  }
  // Check digits are 98 minus a remainder: 00, 01 and 99 never occur, even where the sum
  // would pass.
  const int32_t control = (t[2] - '0') * 10 + (t[3] - '0');
  if (control < 2 || control > 98) return {};
  if (Resto97(t.substr(0, 4), Resto97(t.substr(4), 0)) != 1) return {};
  if (t.starts_with("ES") && !CuentaEspanola(t.substr(4))) return {};
  iban.largo = n;
  return iban;
}

}  // namespace

bool IBANValido(std::string texto) {
  return LeerIBAN(texto).largo != 0;
}

std::string IBANDesdeCuenta(std::string ccc) {
  const std::string cuenta = QuitarCaracteres(" -", std::move(ccc));
  if (cuenta.size() != kLargoCuenta ||
      !std::all_of(cuenta.begin(), cuenta.end(), detail::EsDigito) ||
      CuentaValida(cuenta.substr(0, 4), cuenta.substr(4, 4), cuenta.substr(8, 2),
                   cuenta.substr(10)) != 1) {
    return "";
  }
  // The check digits make the remainder of account, "ES" and themselves 1: 98 minus the
  // remainder with "00" in their place.
  const uint64_t control = 98 - Resto97("ES00", Resto97(cuenta, 0));
  std::string iban = "ES";
  iban += static_cast<char>('0' + control / 10);
  iban += static_cast<char>('0' + control % 10);
  return iban + cuenta;
}

std::string CuentaDesdeIBAN(std::string iban) {
  const IBANLeido leido = LeerIBAN(iban);
  return leido.Espanol() ? std::string(leido.Texto().substr(4)) : std::string();
}

std::string FormatearIBAN(std::string iban) {
  const IBANLeido leido = LeerIBAN(iban);
  std::string resultado;
  for (std::size_t i = 0; i < leido.largo; i += 4) {
    if (i != 0) resultado += ' ';
    resultado += leido.Texto().substr(i, 4);
  }
  return resultado;
}

}  // namespace moneda
