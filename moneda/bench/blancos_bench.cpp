// moneda/bench/blancos_bench.cpp: benchmarks of the blank filters.
//
// Bytes per second of the blank filters on a text of words, digits and runs of blanks, from 1 KiB
// to 16 MiB, beside memcpy of the same text.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "medida.h"
#include "moneda/blancos.h"

namespace {

std::string Mezclado(std::size_t largo) {
  return medida::Repetido("Calle  Mayor 12,   3B  28013 Madrid ", largo);
}

void BM_QuitarBlancos(benchmark::State& state) {
  medida::PorByte(state, Mezclado, [](const std::string& t) { return moneda::QuitarBlancos(t); });
}
BENCHMARK(BM_QuitarBlancos)->Apply(medida::Largos);

void BM_ReducirBlancos(benchmark::State& state) {
  medida::PorByte(state, Mezclado, [](const std::string& t) { return moneda::ReducirBlancos(t); });
}
BENCHMARK(BM_ReducirBlancos)->Apply(medida::Largos);

}  // namespace
