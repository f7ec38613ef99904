// Speed of NumeroALetras: every value below a million, and random values up to 10^12.
#include <cstdint>
#include <random>
#include <vector>

#include "benchmark/benchmark.h"
#include "moneda/letras.h"

namespace {

void BM_NumeroALetrasBelowAMillion(benchmark::State& state) {
  int64_t valor = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(moneda::NumeroALetras(valor, 0, 2));
    valor = valor == 999999 ? 0 : valor + 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NumeroALetrasBelowAMillion);

void BM_NumeroALetrasUpToAMillionMillions(benchmark::State& state) {
  std::mt19937_64 azar(20240601);
  std::uniform_int_distribution<int64_t> reparto(0, 1000000000000);
  std::vector<int64_t> valores(4096);
  for (int64_t& v : valores) v = reparto(azar);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(moneda::NumeroALetras(valores[i], 1, 1));
    i = (i + 1) % valores.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NumeroALetrasUpToAMillionMillions);

}  // namespace
