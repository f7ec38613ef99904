// moneda/src/pesetas.cpp: an amount of euros in whole pesetas, reckoned in integers.
#include "moneda/pesetas.h"

#include <cstdint>

namespace moneda {
namespace {

// Pesetas per euro, in thousandths; a cent is a hundredth of a euro, so cents * this / 100000.
constexpr int64_t kMilesimasDePesetaPorEuro = 166386;
constexpr int64_t kDivisor = 100000;

}  // namespace

// At most 2^31 * 166386 in magnitude: far inside 64 bits.
int64_t PesetasDesdeCentimos(int32_t centimos) {
  const int64_t magnitud = centimos < 0 ? -int64_t{centimos} : int64_t{centimos};
  const int64_t pesetas = (magnitud * kMilesimasDePesetaPorEuro + kDivisor / 2) / kDivisor;
  return centimos < 0 ? -pesetas : pesetas;
}

}  // namespace moneda
