// moneda/cuenta.cpp: the check digits of a Spanish bank account code (CCC).
#include "moneda/cuenta.h"

#include <array>
#include <utility>  // std::move

#include "moneda/division.h"  // RellenarCeros

namespace moneda {
namespace {

// Weights from left to right; the first check digit uses the last eight (bank and office).
constexpr std::array<int32_t, 10> kPesos = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};

// The check character of `texto`, weighed from its end with the last weights of the table.
// Each term lies in [-48 * 10, 207 * 10], so ten of them fit easily in 32 bits.
char DigitoControl(const std::string& texto) {
  int32_t suma = 0;
  std::size_t peso = kPesos.size() - texto.size();
  for (const char c : texto) suma += (static_cast<unsigned char>(c) - '0') * kPesos[peso++];
  // suma % 11 keeps the sign of suma: a negative sum gives d from 12 to 21.
  int32_t d = 11 - suma % 11;
  if (d == 10) d = 1;
  if (d == 11) d = 0;
  return static_cast<char>('0' + d);
}

}  // namespace

std::string DigitosControlCuenta(std::string entidad, std::string oficina, std::string cuenta) {
  std::string resultado(2, '0');
  resultado[0] =
      DigitoControl(RellenarCeros(std::move(entidad), 4) + RellenarCeros(std::move(oficina), 4));
  resultado[1] = DigitoControl(RellenarCeros(std::move(cuenta), 10));
  return resultado;
}

int32_t CuentaValida(std::string entidad, std::string oficina, std::string dc, std::string cuenta) {
  return DigitosControlCuenta(std::move(entidad), std::move(oficina), std::move(cuenta)) ==
                 RellenarCeros(std::move(dc), 2)
             ? 1
             : 0;
}

}  // namespace moneda
