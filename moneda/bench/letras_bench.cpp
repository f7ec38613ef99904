// moneda/bench/letras_bench.cpp: benchmarks of numbers and amounts in words, classic and today's.
//
// Speed of NumeroALetras and NumeroEnPalabras beside ICU's Spanish spell-out
// (RuleBasedNumberFormat, with the UTF-8 conversion a char caller pays) on the same values: a
// million values below a million and a million below 10^12, their digit counts spread evenly
// (bench/cifras.h), so no length is learnt by the branch predictor. Today's words are also
// measured beside the classic ones in the same run ("clasico"), numbers and amounts of euros alike.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ayuda/icu.h"
#include "cifras.h"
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

// A million values below a million, and a million below 10^12, their digit counts spread evenly.
const std::vector<int64_t>& BajoUnMillon() {
  static const std::vector<int64_t> valores = cifras::Enteros(6, 20240601);
  return valores;
}

const std::vector<int64_t>& BajoUnBillon() {
  static const std::vector<int64_t> valores = cifras::Enteros(12, 20240602);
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

// A million amounts in cents of 1 to 9 digits, their digit counts spread evenly, one in two
// negative.
const std::vector<int64_t>& CentimosAlAzar() {
  static const std::vector<int64_t> valores = [] {
    std::vector<int64_t> v = cifras::Enteros(9, 20240603);
    for (std::size_t i = 1; i < v.size(); i += 2) v[i] = -v[i];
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
