// moneda/bench/dni_bench.cpp: benchmarks of the DNI letter.
//
// Speed of the DNI letter of an eight-digit text, beside a plain loop on the same texts.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "medida.h"
#include "moneda/dni.h"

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

char LetraPlana(const std::string& texto) {
  uint32_t numero = 0;
  for (const char c : texto) numero = numero * 10 + static_cast<uint32_t>(c - '0');
  return "TRWAGMYFPDXBNJZSQVHLCKE"[numero % 23];
}

void BM_LetraDNI(benchmark::State& state) {
  medida::PorElemento(state, Numeros(), "plain", LetraPlana,
                      [](const std::string& t) { return moneda::LetraDNI(t); });
}
BENCHMARK(BM_LetraDNI);

}  // namespace
