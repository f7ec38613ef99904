// moneda/src/seguridad_social.cpp: the control of a Spanish Social Security number.
#include "moneda/seguridad_social.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "detail/ascii.h"        // EsDigito
#include "detail/separadores.h"  // EsSeparador
#include "moneda/filtros.h"      // QuitarCaracteres, kSeparadores
#include "moneda/lectura.h"      // NumeroANumeroInt64, NumeroANumeroDouble

namespace moneda {
namespace {

// Where the number begins after the province, in a text of eleven or twelve characters: at 2, or
// at 3 past the leading zero of an eight-digit number.
std::size_t InicioNumero(std::string_view t) {
  return t.size() == 12 && t[2] == '0' ? 3 : 2;
}

}  // namespace

namespace clasico {

int32_t NumeroSeguridadSocialValido(std::string_view numero) {
  const std::string t = QuitarCaracteres(kSeparadores, numero);
  if (t.size() != 11 && t.size() != 12) return 0;
  // Province, then the number.
  const std::size_t inicio = InicioNumero(t);
  const std::string base = t.substr(0, 2) + t.substr(inicio, t.size() - 2 - inicio);
  // No '-' is left in t, so the value is never negative; ten digits fit in 64 bits.
  const int64_t resto = NumeroANumeroInt64(base) % 97;
  return NumeroANumeroDouble(t.substr(t.size() - 2)) == static_cast<double>(resto) ? 1 : 0;
}

}  // namespace clasico

VeredictoSeguridadSocial ExaminarNumeroSeguridadSocial(std::string_view numero) {
  std::array<char, 12> cifras;
  std::size_t n = 0;
  for (const char c : numero) {
    if (detail::EsSeparador(c)) continue;
    if (!detail::EsDigito(c)) return {Motivo::caracter, {}};
    if (n < cifras.size()) cifras[n] = c;
    ++n;
  }
  if (n != 11 && n != 12) return {Motivo::largo, {}};
  const std::string_view t(cifras.data(), n);
  // Province, then the number: at most ten digits.
  auto base = static_cast<uint64_t>((t[0] - '0') * 10 + (t[1] - '0'));
  for (std::size_t i = InicioNumero(t); i < n - 2; ++i) {
    base = base * 10 + static_cast<uint64_t>(t[i] - '0');
  }
  const uint64_t resto = base % 97;
  const std::array<char, 2> control = {static_cast<char>('0' + resto / 10),
                                       static_cast<char>('0' + resto % 10)};
  if (t[n - 2] != control[0] || t[n - 1] != control[1]) {
    return {Motivo::control, control};
  }
  return {Motivo::valido, {}};
}

}  // namespace moneda
