// moneda/src/codificacion.cpp: the link text scrambler and its reverse.
#include "moneda/codificacion.h"

#include <cstddef>  // std::size_t
#include <cstdint>  // int64_t

#include "detail/clave_codificacion.h"

namespace moneda::clasico {

// Each input byte becomes three output bytes. The first is a byte of kClave, cycled every 100
// positions and mapped into 32 to 121. The other two are the byte's last decimal digit and its
// tens, each offset from 64 by a table digit whose sign alternates with the position.
std::string CodificarTexto(std::string_view texto) {
  std::string guardado;
  guardado.reserve(texto.size() * 3);
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const int a = static_cast<unsigned char>(detail::kClave[i % 100]) % 90 + 32;
    const int digito = detail::kTablaDigitos[(i % 10 + static_cast<std::size_t>(a)) % 10];
    const int p = i % 2 == 0 ? -digito : digito;
    // Bytes above 127 are negative here, and % and / truncate toward zero, so both of their output
    // characters fall below 64.
    const int c = static_cast<signed char>(texto[i]);
    guardado += static_cast<char>(a);
    guardado += static_cast<char>(64 - p + c % 10);
    guardado += static_cast<char>(64 + p + c / 10);
  }
  return guardado;
}

// Undoes CodificarTexto group by group, and bytes past the last full group of three are ignored.
// The table digit comes from the group's own first byte, which gives the same index mod 10 as the
// encoder's, so kClave is not read.
std::string DecodificarTexto(std::string_view texto) {
  const std::size_t grupos = texto.size() / 3;
  std::string plano(grupos, '\0');
  for (std::size_t k = 0; k < grupos; ++k) {
    const int c0 = static_cast<signed char>(texto[3 * k]);
    const int c1 = static_cast<signed char>(texto[3 * k + 1]);
    const int c2 = static_cast<signed char>(texto[3 * k + 2]);
    // The sum is negative only for a first character above 127 and a group number below 128.
    const int d = static_cast<int>((static_cast<int64_t>(k) + c0) % 10);
    const int digito = d >= 0 ? detail::kTablaDigitos[static_cast<std::size_t>(d)] : d;
    const int p = k % 2 == 0 ? -digito : digito;
    // c1 - 64 + p gives back c % 10, and c2 - 64 - p gives back c / 10; ten times the second plus
    // the first is c.
    plano[k] = static_cast<char>((c1 + p - 64) + 10 * (c2 - 64 - p));
  }
  return plano;
}

}  // namespace moneda::clasico
