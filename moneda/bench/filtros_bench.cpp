// moneda/bench/filtros_bench.cpp: benchmarks of the character filters.
//
// Bytes per second of the character filters on a pasted text of digits, separators and words,
// from 1 KiB to 16 MiB, beside memcpy of the same text.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "medida.h"
#include "moneda/filtros.h"

namespace {

std::string Pegado(std::size_t largo) {
  return medida::Repetido("ISBN 0-306-40615-2, 84/376_0494.X; tapa blanda 978-0-306-40615-7 ",
                          largo);
}

void BM_SoloDigitos(benchmark::State& state) {
  medida::PorByte(state, Pegado, [](const std::string& t) { return moneda::SoloDigitos(t); });
}
BENCHMARK(BM_SoloDigitos)->Apply(medida::Largos);

void BM_QuitarCaracteres(benchmark::State& state) {
  medida::PorByte(state, Pegado, [](const std::string& t) {
    return moneda::QuitarCaracteres(moneda::kSeparadores, t);
  });
}
BENCHMARK(BM_QuitarCaracteres)->Apply(medida::Largos);

void BM_SinDigitos(benchmark::State& state) {
  medida::PorByte(state, Pegado, [](const std::string& t) { return moneda::SinDigitos(t); });
}
BENCHMARK(BM_SinDigitos)->Apply(medida::Largos);

}  // namespace
