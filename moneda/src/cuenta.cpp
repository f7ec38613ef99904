// moneda/src/cuenta.cpp: the check digits of a Spanish bank account code (CCC).
#include "moneda/cuenta.h"

#include <array>

#include "detail/ascii.h"           // EsDigito
#include "detail/control_cuenta.h"  // CifraControlCuenta, DigitosControlCCC
#include "detail/separadores.h"     // EsSeparador
#include "moneda/division.h"        // RellenarCeros

namespace moneda {

namespace clasico {

// The first digit is computed from the entity and office, each filled to four characters by
// RellenarCeros, eight in all. The second is computed from the account, filled to ten.
std::string DigitosControlCuenta(std::string_view entidad, std::string_view oficina,
                                 std::string_view cuenta) {
  std::string resultado(2, '0');
  resultado[0] = detail::CifraControlCuenta(RellenarCeros(entidad, 4) + RellenarCeros(oficina, 4));
  resultado[1] = detail::CifraControlCuenta(RellenarCeros(cuenta, 10));
  return resultado;
}

// Compares the computed digits with `dc` filled to two characters, and returns 1 or 0.
int32_t CuentaValida(std::string_view entidad, std::string_view oficina, std::string_view dc,
                     std::string_view cuenta) {
  return DigitosControlCuenta(entidad, oficina, cuenta) == RellenarCeros(dc, 2) ? 1 : 0;
}

}  // namespace clasico

// Separators are skipped, and any other non-digit fails at once with Motivo::caracter. Digits past
// the twentieth are counted but not stored, so a longer text is reported as Motivo::largo without
// writing past the array.
VeredictoCuenta ExaminarCuenta(std::string_view ccc) {
  constexpr std::size_t kLargo = 20;
  std::array<char, kLargo> cifras;
  std::size_t n = 0;
  for (const char c : ccc) {
    if (detail::EsSeparador(c)) continue;
    if (!detail::EsDigito(c)) return {Motivo::caracter, {}};
    if (n < kLargo) cifras[n] = c;
    ++n;
  }
  if (n != kLargo) return {Motivo::largo, {}};
  const std::array<char, 2> digitos = detail::DigitosControlCCC({cifras.data(), kLargo});
  // Places 8 and 9 of the twenty digits hold the check digits. On a mismatch the verdict carries
  // the expected pair.
  if (cifras[8] != digitos[0] || cifras[9] != digitos[1]) return {Motivo::control, digitos};
  return {Motivo::valido, {}};
}

}  // namespace moneda
