// moneda/bench/ordinales_bench.cpp: benchmarks of the ordinals in words.
//
// Speed of OrdinalEnPalabras beside ICU's Spanish ordinal spell-out (RuleBasedNumberFormat,
// %spellout-ordinal-feminine, with the UTF-8 conversion a char caller pays) on the same values: a
// million values from 1 to a hundred thousand and a million below 10^12, their digit counts spread
// evenly (bench/cifras.h).
#include <benchmark/benchmark.h>

#include <algorithm>  // std::max
#include <cstdint>
#include <string>
#include <vector>

#include "ayuda/icu.h"
#include "cifras.h"
#include "medida.h"
#include "moneda/ordinales.h"

namespace {

// ICU's Spanish feminine ordinal of a value, converted to UTF-8 for a char caller.
std::string OrdinalIcu(int64_t valor) {
  static const moneda::prueba::DeletreoIcu deletreo("%spellout-ordinal-feminine");
  return deletreo.Utf8(valor);
}

// A million values from 1 to a hundred thousand, and a million from 1 to 10^12 - 1, their digit
// counts spread evenly.
const std::vector<int64_t>& HastaCienMil() {
  static const std::vector<int64_t> valores = [] {
    std::vector<int64_t> v = cifras::Enteros(5, 20260119);
    for (int64_t& x : v) ++x;
    return v;
  }();
  return valores;
}

const std::vector<int64_t>& BajoUnBillon() {
  static const std::vector<int64_t> valores = [] {
    std::vector<int64_t> v = cifras::Enteros(12, 20260120);
    for (int64_t& x : v) x = std::max<int64_t>(x, 1);
    return v;
  }();
  return valores;
}

std::string Femenino(int64_t valor) {
  return moneda::OrdinalEnPalabras(valor, moneda::Genero::femenino);
}

void BM_OrdinalEnPalabrasUpToAHundredThousand(benchmark::State& state) {
  medida::PorElemento(state, HastaCienMil(), "ICU", OrdinalIcu,
                      [](int64_t valor) { return Femenino(valor); });
}
BENCHMARK(BM_OrdinalEnPalabrasUpToAHundredThousand);

void BM_OrdinalEnPalabrasBelowAMillionMillions(benchmark::State& state) {
  medida::PorElemento(state, BajoUnBillon(), "ICU", OrdinalIcu,
                      [](int64_t valor) { return Femenino(valor); });
}
BENCHMARK(BM_OrdinalEnPalabrasBelowAMillionMillions);

}  // namespace
