// moneda/src/detail/centesimas.h: an amount split into whole units and rounded hundredths.
// Internal to the library: shared by the routines that write Currency amounts as text and words.
#ifndef MONEDA_DETAIL_CENTESIMAS_H_
#define MONEDA_DETAIL_CENTESIMAS_H_

#include <cstdint>

namespace moneda::detail {

// An amount split into its sign, whole units and rounded hundredths (0 to 99: a rounding to 100
// hundredths has been carried into the units).
struct Centesimas {
  bool negativo;
  uint64_t unidades;
  uint32_t centesimas;
};

// The parts of a count of ten-thousandths, the hundredths rounded on its last two digits, halves
// away from zero: PartirCentesimas(-19950) is {true, 2, 0}.
[[nodiscard]] Centesimas PartirCentesimas(int64_t cuenta);

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_CENTESIMAS_H_
