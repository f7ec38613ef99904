// moneda/tests/referencia/iban_plano.h: the IBAN check written the slow, plain way: remove the
// separators, look the country up in the registry table, spell the rearranged IBAN out in digits
// and divide it by 97 one digit at a time, and hand a Spanish account to CuentaValida(). The tests
// and the fuzz target hold IBANValido() equal to it.
#ifndef TESTS_REFERENCIA_IBAN_PLANO_H_
#define TESTS_REFERENCIA_IBAN_PLANO_H_

#include <string>

#include "detail/paises_iban.h"
#include "moneda/cuenta.h"
#include "moneda/filtros.h"

namespace moneda::referencia {

inline bool IBANPlano(const std::string& texto) {
  std::string iban = QuitarCaracteres(kSeparadores, texto);
  for (char& c : iban) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if ((c < '0' || c > '9') && (c < 'A' || c > 'Z')) return false;
  }
  bool pais = false;
  for (const auto& p : detail::kPaisesIBAN) {
    pais = pais || (iban.size() == p.largo && iban.compare(0, 2, p.codigo) == 0);
  }
  if (!pais || iban[2] > '9' || iban[3] > '9') return false;
  const std::string control = iban.substr(2, 2);
  if (control == "00" || control == "01" || control == "99") return false;
  std::string cifras;
  for (const char c : iban.substr(4) + iban.substr(0, 4)) {
    cifras += c <= '9' ? std::string(1, c) : std::to_string(c - 'A' + 10);
  }
  int resto = 0;
  for (const char c : cifras) resto = (resto * 10 + (c - '0')) % 97;
  if (resto != 1) return false;
  if (iban.compare(0, 2, "ES") != 0) return true;
  for (std::size_t i = 4; i < iban.size(); ++i) {
    if (iban[i] > '9') return false;
  }
  return CuentaValida(iban.substr(4, 4), iban.substr(8, 4), iban.substr(12, 2), iban.substr(14)) ==
         1;
}

}  // namespace moneda::referencia

#endif  // TESTS_REFERENCIA_IBAN_PLANO_H_
