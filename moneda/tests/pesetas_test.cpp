// moneda/tests/pesetas_test.cpp: tests of PesetasDesdeCentimos, an amount of euros in pesetas.
#include "moneda/pesetas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "moneda/cmoneda.h"

namespace moneda {
namespace {

// The rounding of cents * 1.66386 worked out another way: the signed quotient and remainder of
// the exact product (at most 2^31 * 166386, far inside 64 bits), and one more peseta in the
// amount's direction when twice the remainder reaches the divisor.
int64_t PesetasRedondeadas(int32_t centimos) {
  const int64_t producto = int64_t{centimos} * 166386;
  const int64_t resto = producto % 100000;
  const int64_t vuelta = 2 * (resto < 0 ? -resto : resto) >= 100000 ? (producto < 0 ? -1 : 1) : 0;
  return producto / 100000 + vuelta;
}

// A character is not an amount: the call does not compile, while the integer types do.
template <typename Valor>
concept SeCalcula = requires(Valor v) {
  PesetasDesdeCentimos(v);
};
static_assert(!SeCalcula<char> && SeCalcula<int32_t> && SeCalcula<int16_t>);

TEST(PesetasDesdeCentimos, RoundsTheMagnitudeHalfAwayFromZero) {
  struct Caso {
    int32_t centimos;
    int64_t esperado;
  };
  constexpr Caso kCasos[] = {
      {0, 0},
      {1, 2},        // 1,66386
      {-1, -2},      // the classic PesetasExactas() gives -1
      {100, 166},    // 166,386
      {-400, -666},  // -665,544: the classic gives -665
      {-500, -832},  // -831,93: the classic gives -831
      {601, 1000},   // 999,98
      {-601, -1000},
      {3, 5},                    // 4,99158
      {-30050, -49999},          // -49998,993
      {INT32_MAX, 3573112141},   // 3573112140,897
      {INT32_MIN, -3573112143},  // -3573112142,561
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(testing::Message() << "PesetasDesdeCentimos(" << c.centimos << ")");
    EXPECT_EQ(PesetasDesdeCentimos(c.centimos), c.esperado);
  }
}

// A half peseta exactly rounds away from zero on both sides: 83193 * 25000 / 50000 leaves a half
// where cents * 166386 ends in 50000.
TEST(PesetasDesdeCentimos, RoundsAnExactHalfAwayFromZero) {
  for (int32_t centimos = 1; centimos < 100000; ++centimos) {
    if (int64_t{centimos} * 166386 % 100000 != 50000) continue;
    SCOPED_TRACE(testing::Message() << "centimos " << centimos);
    const int64_t pesetas = (int64_t{centimos} * 166386 + 50000) / 100000;
    EXPECT_EQ(PesetasDesdeCentimos(centimos), pesetas);
    EXPECT_EQ(PesetasDesdeCentimos(-centimos), -pesetas);
  }
}

// Every amount of a sweep, negative and positive, small and large, equals the rounding worked
// out apart; the negative one is always the opposite of the positive.
TEST(PesetasDesdeCentimos, EqualsTheExactRoundingOverASweep) {
  std::mt19937 azar(20261217);
  std::uniform_int_distribution<int32_t> todos(INT32_MIN, INT32_MAX);
  std::uniform_int_distribution<int32_t> pequenos(-100000, 100000);
  for (int32_t i = 0; i < 200000; ++i) {
    const int32_t centimos = i % 2 == 0 ? todos(azar) : pequenos(azar);
    SCOPED_TRACE(testing::Message() << "centimos " << centimos);
    ASSERT_EQ(PesetasDesdeCentimos(centimos), PesetasRedondeadas(centimos));
    if (centimos != INT32_MIN) {
      ASSERT_EQ(PesetasDesdeCentimos(-centimos), -PesetasDesdeCentimos(centimos));
    }
  }
  for (int32_t centimos = -20000; centimos <= 20000; ++centimos) {
    SCOPED_TRACE(testing::Message() << "centimos " << centimos);
    ASSERT_EQ(PesetasDesdeCentimos(centimos), PesetasRedondeadas(centimos));
  }
}

// The classic answer stays for its callers: toward zero for negatives.
TEST(PesetasDesdeCentimos, LeavesTheClassicRoundingAlone) {
  EXPECT_EQ(CMoneda(-400).PesetasExactas(), -665);
  EXPECT_EQ(CMoneda(-500).PesetasExactas(), -831);
  EXPECT_EQ(CMoneda(400).PesetasExactas(), PesetasDesdeCentimos(400));
}

}  // namespace
}  // namespace moneda
