// moneda/src/cuenta.cpp: the check digits of a Spanish bank account code (CCC).
#include "moneda/cuenta.h"

#include "detail/control_cuenta.h"  // CifraControlCuenta
#include "moneda/division.h"        // RellenarCeros

namespace moneda {

std::string DigitosControlCuenta(std::string_view entidad, std::string_view oficina,
                                 std::string_view cuenta) {
  std::string resultado(2, '0');
  resultado[0] = detail::CifraControlCuenta(RellenarCeros(entidad, 4) + RellenarCeros(oficina, 4));
  resultado[1] = detail::CifraControlCuenta(RellenarCeros(cuenta, 10));
  return resultado;
}

int32_t CuentaValida(std::string_view entidad, std::string_view oficina, std::string_view dc,
                     std::string_view cuenta) {
  return DigitosControlCuenta(entidad, oficina, cuenta) == RellenarCeros(dc, 2) ? 1 : 0;
}

}  // namespace moneda
