// Speed of the DNI letter of an eight-digit text, beside a plain loop on the same texts.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bench/medida.h"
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
  const std::vector<std::string>& numeros = Numeros();
  static const double plano = [&numeros] {
    std::size_t i = 0;
    return medida::Ritmo([&] {
      benchmark::DoNotOptimize(LetraPlana(numeros[i]));
      i = (i + 1) % numeros.size();
    });
  }();
  std::size_t i = 0;
  const medida::Reloj reloj;
  for (auto _ : state) {
    benchmark::DoNotOptimize(moneda::LetraDNI(numeros[i]));
    i = (i + 1) % numeros.size();
  }
  state.SetItemsProcessed(state.iterations());
  medida::Razon(state, "plain", static_cast<double>(state.iterations()), reloj, plano);
}
BENCHMARK(BM_LetraDNI);

}  // namespace
