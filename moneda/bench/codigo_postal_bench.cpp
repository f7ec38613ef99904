// moneda/bench/codigo_postal_bench.cpp: benchmarks of the province of a postal code.
//
// Speed of ProvinciaCodigoPostal on random five-digit codes, nine in ten valid, beside the
// per-text checks' reference (a copy of the text and a plain sum of its bytes, bench/medida.h).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "medida.h"
#include "moneda/codigo_postal.h"

namespace {

const std::vector<std::string>& Codigos() {
  static const std::vector<std::string> codigos = [] {
    std::mt19937 azar(28001);
    std::uniform_int_distribution<int> codigo(1000, 58999);
    std::vector<std::string> v(4096);
    for (std::string& t : v) t = std::to_string(100000 + codigo(azar)).substr(1);
    return v;
  }();
  return codigos;
}

void BM_ProvinciaCodigoPostal(benchmark::State& state) {
  medida::PorElemento(state, Codigos(), "copia", medida::CopiaYSuma,
                      [](const std::string& t) { return moneda::ProvinciaCodigoPostal(t); });
}
BENCHMARK(BM_ProvinciaCodigoPostal);

}  // namespace
