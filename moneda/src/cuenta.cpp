// moneda/src/cuenta.cpp: the check digits of a Spanish bank account code (CCC).
#include "moneda/cuenta.h"

#include <utility>  // std::move

#include "detail/control_cuenta.h"  // CifraControlCuenta
#include "moneda/division.h"        // RellenarCeros

namespace moneda {

std::string DigitosControlCuenta(std::string entidad, std::string oficina, std::string cuenta) {
  std::string resultado(2, '0');
  resultado[0] = detail::CifraControlCuenta(RellenarCeros(std::move(entidad), 4) +
                                            RellenarCeros(std::move(oficina), 4));
  resultado[1] = detail::CifraControlCuenta(RellenarCeros(std::move(cuenta), 10));
  return resultado;
}

int32_t CuentaValida(std::string entidad, std::string oficina, std::string dc, std::string cuenta) {
  return DigitosControlCuenta(std::move(entidad), std::move(oficina), std::move(cuenta)) ==
                 RellenarCeros(std::move(dc), 2)
             ? 1
             : 0;
}

}  // namespace moneda
