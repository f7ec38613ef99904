// moneda/bench/letras_bench.cpp: benchmarks of numbers and amounts in words, classic and today's.
//
// Speed of NumeroALetras and NumeroEnPalabras beside ICU's Spanish spell-out
// (RuleBasedNumberFormat, with the UTF-8 conversion a char caller pays) on the same values: every
// value below a million, and random values below 10^12. Today's words are also measured beside the
// classic ones in the same run ("clasico"), numbers and amounts of euros alike.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "ayuda/icu.h"
#include "medida.h"
#include "moneda/cmoneda.h"
#include "moneda/letras.h"
#include "moneda/palabras.h"

namespace {

// ICU's Spanish spell-out of a value, converted to UTF-8 for a char caller.
std::string EnLetrasIcu(int64_t valor) {
  static const moneda::prueba::DeletreoIcu deletreo("%spellout-numbering");
  return deletreo.Utf8(valor);
}

const std::vector<int64_t>& BajoUnMillon() {
  static const std::vector<int64_t> valores = [] {
    std::vector<int64_t> v(1000000);
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<int64_t>(i);
    return v;
  }();
  return valores;
}

const std::vector<int64_t>& BajoUnBillon() {
  static const std::vector<int64_t> valores = [] {
    std::mt19937_64 azar(20240601);
    std::uniform_int_distribution<int64_t> reparto(0, 999999999999);
    std::vector<int64_t> v(4096);
    for (int64_t& x : v) x = reparto(azar);
    return v;
  }();
  return valores;
}

void BM_NumeroALetrasBelowAMillion(benchmark::State& state) {
  medida::PorElemento(state, BajoUnMillon(), "ICU", EnLetrasIcu,
                      [](int64_t valor) { return moneda::NumeroALetras(valor, 0, 2); });
}
BENCHMARK(BM_NumeroALetrasBelowAMillion);

void BM_NumeroALetrasBelowAMillionMillions(benchmark::State& state) {
  medida::PorElemento(state, BajoUnBillon(), "ICU", EnLetrasIcu,
                      [](int64_t valor) { return moneda::NumeroALetras(valor, 1, 1); });
}
BENCHMARK(BM_NumeroALetrasBelowAMillionMillions);

const std::vector<int64_t>& CentimosAlAzar() {
  static const std::vector<int64_t> valores = [] {
    std::mt19937_64 azar(20240602);
    std::uniform_int_distribution<int32_t> reparto(INT32_MIN, INT32_MAX);
    std::vector<int64_t> v(4096);
    for (int64_t& x : v) x = reparto(azar);
    return v;
  }();
  return valores;
}

// The references' and the measured routine's calls; each benchmark wraps the measured one in a
// lambda of its own, so each measures its reference once (bench/medida.h).
std::string Clasicas(int64_t valor) {
  return moneda::NumeroALetras(valor, moneda::kGeneroMasculinoCompleto, moneda::kCasoMinusculas);
}
std::string Actuales(int64_t valor) {
  return moneda::NumeroEnPalabras(valor);
}

void BM_NumeroEnPalabrasBelowAMillion(benchmark::State& state) {
  medida::PorElemento(state, BajoUnMillon(), "ICU", EnLetrasIcu,
                      [](int64_t valor) { return Actuales(valor); });
}
BENCHMARK(BM_NumeroEnPalabrasBelowAMillion);

void BM_NumeroEnPalabrasBelowAMillionBesideClassic(benchmark::State& state) {
  medida::PorElemento(state, BajoUnMillon(), "clasico", Clasicas,
                      [](int64_t valor) { return Actuales(valor); });
}
BENCHMARK(BM_NumeroEnPalabrasBelowAMillionBesideClassic);

void BM_NumeroEnPalabrasBelowAMillionMillions(benchmark::State& state) {
  medida::PorElemento(state, BajoUnBillon(), "ICU", EnLetrasIcu,
                      [](int64_t valor) { return Actuales(valor); });
}
BENCHMARK(BM_NumeroEnPalabrasBelowAMillionMillions);

void BM_NumeroEnPalabrasBelowAMillionMillionsBesideClassic(benchmark::State& state) {
  medida::PorElemento(state, BajoUnBillon(), "clasico", Clasicas,
                      [](int64_t valor) { return Actuales(valor); });
}
BENCHMARK(BM_NumeroEnPalabrasBelowAMillionMillionsBesideClassic);

void BM_EurosEnPalabrasBesideClassic(benchmark::State& state) {
  medida::PorElemento(
      state, CentimosAlAzar(), "clasico",
      [](int64_t centimos) {
        return moneda::CMoneda(static_cast<int32_t>(centimos))
            .EurosEnLetras(moneda::kCasoMinusculas);
      },
      [](int64_t centimos) { return moneda::EurosEnPalabras(centimos); });
}
BENCHMARK(BM_EurosEnPalabrasBesideClassic);

}  // namespace
