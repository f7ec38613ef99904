// moneda/src/detail/magnitud.h: the magnitude of a signed integer, without overflow.
#ifndef MONEDA_DETAIL_MAGNITUD_H_
#define MONEDA_DETAIL_MAGNITUD_H_

#include <type_traits>  // std::make_unsigned_t

namespace moneda::detail {

// |valor| as the matching unsigned type, the most negative value included: Magnitud(INT64_MIN)
// is 2^63.
template <typename Entero>
constexpr std::make_unsigned_t<Entero> Magnitud(Entero valor) {
  using SinSigno = std::make_unsigned_t<Entero>;
  const auto magnitud = static_cast<SinSigno>(valor);
  return valor < 0 ? static_cast<SinSigno>(SinSigno{0} - magnitud) : magnitud;
}

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_MAGNITUD_H_
