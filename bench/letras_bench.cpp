// Speed of NumeroALetras beside ICU's Spanish spell-out (RuleBasedNumberFormat, with the UTF-8
// conversion a char caller pays) on the same values: every value below a million, and random
// values below 10^12.
#include <benchmark/benchmark.h>
#include <unicode/fieldpos.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bench/medida.h"
#include "moneda/letras.h"

namespace {

// The spell-out of ICU on the values of `valores`, one after another: calls per second.
double RitmoIcu(const std::vector<int64_t>& valores) {
  UErrorCode estado = U_ZERO_ERROR;
  const icu::RuleBasedNumberFormat formato(icu::URBNF_SPELLOUT, icu::Locale("es"), estado);
  if (U_FAILURE(estado)) return 0.0;
  std::size_t i = 0;
  return medida::Ritmo([&] {
    icu::UnicodeString palabras;
    icu::FieldPosition posicion;
    formato.format(valores[i], palabras, posicion);
    std::string texto;
    palabras.toUTF8String(texto);
    benchmark::DoNotOptimize(texto);
    i = i + 1 == valores.size() ? 0 : i + 1;
  });
}

void Medir(benchmark::State& state, const std::vector<int64_t>& valores, double icu, int32_t genero,
           int32_t caso) {
  std::size_t i = 0;
  const medida::Reloj reloj;
  for (auto _ : state) {
    benchmark::DoNotOptimize(moneda::NumeroALetras(valores[i], genero, caso));
    i = i + 1 == valores.size() ? 0 : i + 1;
  }
  state.SetItemsProcessed(state.iterations());
  medida::Razon(state, "ICU", static_cast<double>(state.iterations()), reloj, icu);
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
  static const double icu = RitmoIcu(BajoUnMillon());
  Medir(state, BajoUnMillon(), icu, 0, 2);
}
BENCHMARK(BM_NumeroALetrasBelowAMillion);

void BM_NumeroALetrasBelowAMillionMillions(benchmark::State& state) {
  static const double icu = RitmoIcu(BajoUnBillon());
  Medir(state, BajoUnBillon(), icu, 1, 1);
}
BENCHMARK(BM_NumeroALetrasBelowAMillionMillions);

}  // namespace
