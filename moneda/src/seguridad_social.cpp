// moneda/src/seguridad_social.cpp: the control of a Spanish Social Security number.
#include "moneda/seguridad_social.h"

#include "moneda/filtros.h"  // QuitarCaracteres, kSeparadores
#include "moneda/lectura.h"  // NumeroANumeroInt64, NumeroANumeroDouble

namespace moneda {

int32_t NumeroSeguridadSocialValido(std::string_view numero) {
  const std::string t = QuitarCaracteres(kSeparadores, numero);
  if (t.size() != 11 && t.size() != 12) return 0;
  // Province, then the number: from position 2, or from 3 past the leading zero of eight digits.
  const std::size_t inicio = t.size() == 12 && t[2] == '0' ? 3 : 2;
  const std::string base = t.substr(0, 2) + t.substr(inicio, t.size() - 2 - inicio);
  // No '-' is left in t, so the value is never negative; ten digits fit in 64 bits.
  const int64_t resto = NumeroANumeroInt64(base) % 97;
  return NumeroANumeroDouble(t.substr(t.size() - 2)) == static_cast<double>(resto) ? 1 : 0;
}

}  // namespace moneda
