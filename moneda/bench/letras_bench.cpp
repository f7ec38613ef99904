// moneda/bench/letras_bench.cpp: benchmarks of numbers in words.
//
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

#include "medida.h"
#include "moneda/letras.h"

namespace {

// ICU's Spanish spell-out of a value, converted to UTF-8 for a char caller.
std::string EnLetrasIcu(int64_t valor) {
  static const icu::RuleBasedNumberFormat* const formato = [] {
    UErrorCode estado = U_ZERO_ERROR;
    auto* nuevo = new icu::RuleBasedNumberFormat(icu::URBNF_SPELLOUT, icu::Locale("es"), estado);
    return U_SUCCESS(estado) ? nuevo : nullptr;
  }();
  std::string texto;
  if (formato == nullptr) return texto;
  icu::UnicodeString palabras;
  icu::FieldPosition posicion;
  formato->format(valor, palabras, posicion);
  palabras.toUTF8String(texto);
  return texto;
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

}  // namespace
