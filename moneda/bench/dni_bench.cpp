// moneda/bench/dni_bench.cpp: benchmarks of the DNI letter.
//
// Speed of the DNI letter of an eight-digit text, beside its plain twin on the same texts.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "medida.h"
#include "moneda/dni.h"
#include "referencia/dni_plano.h"

namespace {

const std::vector<std::string>& Numeros() {
  static const std::vector<std::string> numeros = [] {
    std::mt19937 azar(20261215);
    std::vector<std::string> v(4096);
    for (std::string& t : v) t = std::to_string(azar() % 90000000 + 10000000);
    return v;
  }();
  return numeros;
}

void BM_LetraDNI(benchmark::State& state) {
  medida::PorElemento(state, Numeros(), "plain", moneda::referencia::LetraDNIPlana,
                      [](const std::string& t) { return moneda::LetraDNI(t); });
}
BENCHMARK(BM_LetraDNI);

}  // namespace
