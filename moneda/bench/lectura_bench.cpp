// moneda/bench/lectura_bench.cpp: benchmarks of the tolerant readers.
//
// Bytes per second of the tolerant readers on long texts, from 1 KiB to 16 MiB, beside memcpy of
// the same text.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "medida.h"
#include "moneda/lectura.h"

namespace {

void BM_NumeroANumero(benchmark::State& state) {
  // No comma: the reader goes to the end.
  medida::PorByte(
      state, [](std::size_t largo) { return medida::Repetido("1.234.567 EUR ", largo); },
      [](const std::string& t) { return moneda::NumeroANumero(t); });
}
BENCHMARK(BM_NumeroANumero)->Apply(medida::Largos);

void BM_NumeroANumeroDoubleEx(benchmark::State& state) {
  medida::PorByte(
      state, [](std::size_t largo) { return medida::Repetido("1.234,56*3+12/4-0,5+", largo); },
      [](const std::string& t) { return moneda::NumeroANumeroDoubleEx(t, 0.0, 0); });
}
BENCHMARK(BM_NumeroANumeroDoubleEx)->Apply(medida::Largos);

}  // namespace
