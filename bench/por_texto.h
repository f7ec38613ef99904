// bench/por_texto.h: the loop of the per-text benchmarks, and their baseline.
#ifndef BENCH_POR_TEXTO_H_
#define BENCH_POR_TEXTO_H_

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// Calls `rutina` on each text in turn, and reports texts per second.
template <typename Rutina>
void PorTexto(benchmark::State& state, const std::vector<std::string>& textos, Rutina rutina) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rutina(textos[i]));
    i = (i + 1) % textos.size();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

// The baseline: the copy of its argument that every routine pays, and a plain loop that adds up
// the text's bytes.
inline uint32_t SumaPlana(std::string texto) {
  uint32_t suma = 0;
  for (const char c : texto) suma += static_cast<unsigned char>(c);
  return suma;
}

}  // namespace bench

#endif  // BENCH_POR_TEXTO_H_
