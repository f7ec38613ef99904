// moneda/bench/ordinales_bench.cpp: benchmarks of the ordinals in words.
//
// Speed of OrdinalEnPalabras beside ICU's Spanish ordinal spell-out (RuleBasedNumberFormat,
// %spellout-ordinal-feminine, with the UTF-8 conversion a char caller pays) on the same values:
// every value up to a hundred thousand, and random values below 10^12.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "ayuda/icu.h"
#include "medida.h"
#include "moneda/ordinales.h"

namespace {

// ICU's Spanish feminine ordinal of a value, converted to UTF-8 for a char caller.
std::string OrdinalIcu(int64_t valor) {
  static const moneda::prueba::DeletreoIcu deletreo("%spellout-ordinal-feminine");
  return deletreo.Utf8(valor);
}

const std::vector<int64_t>& HastaCienMil() {
  static const std::vector<int64_t> valores = [] {
    std::vector<int64_t> v(100000);
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<int64_t>(i + 1);
    return v;
  }();
  return valores;
}

const std::vector<int64_t>& BajoUnBillon() {
  static const std::vector<int64_t> valores = [] {
    std::mt19937_64 azar(20260120);
    std::uniform_int_distribution<int64_t> reparto(1, 999999999999);
    std::vector<int64_t> v(4096);
    for (int64_t& x : v) x = reparto(azar);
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
