// moneda/bench/edicion_bench.cpp: benchmarks of the replacement.
//
// ReemplazarTexto() where a plain search is slowest: a long run of one letter, searched for a long
// text of that letter ending, or starting, with another.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "moneda/edicion.h"

namespace {

void Reemplazar(benchmark::State& state, const std::string& buscado) {
  const std::string texto(static_cast<std::size_t>(state.range(0)), 'a');
  for (auto _ : state) benchmark::DoNotOptimize(moneda::ReemplazarTexto(texto, buscado, "X"));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

// 64 KiB searched for: a^65535 b, then b a^65535.
void BM_ReemplazarTextoFinal(benchmark::State& state) {
  Reemplazar(state, std::string((64 << 10) - 1, 'a') + "b");
}
void BM_ReemplazarTextoInicial(benchmark::State& state) {
  Reemplazar(state, "b" + std::string((64 << 10) - 1, 'a'));
}

BENCHMARK(BM_ReemplazarTextoFinal)->Range(1 << 20, 64 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReemplazarTextoInicial)->Range(1 << 20, 64 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
