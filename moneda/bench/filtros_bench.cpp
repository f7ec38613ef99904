// moneda/bench/filtros_bench.cpp: benchmarks of the character filters.
//
// Bytes per second of the character filters on invoices drawn at random (facturas.h), from 1 KiB
// to 16 MiB, beside memcpy of the same text. QuitarCaracteres is fed the separators, the set it is
// called with, and once a set past those classified in vector registers, which goes a byte at a
// time.
#include <benchmark/benchmark.h>

#include <string>

#include "facturas.h"
#include "medida.h"
#include "moneda/filtros.h"

namespace {

void BM_SoloDigitos(benchmark::State& state) {
  medida::PorByte(state, medida::Facturas,
                  [](const std::string& t) { return moneda::SoloDigitos(t); });
}
BENCHMARK(BM_SoloDigitos)->Apply(medida::Largos);

void BM_QuitarCaracteres(benchmark::State& state) {
  medida::PorByte(state, medida::Facturas, [](const std::string& t) {
    return moneda::QuitarCaracteres(moneda::kSeparadores, t);
  });
}
BENCHMARK(BM_QuitarCaracteres)->Apply(medida::Largos);

// The separators, the colon, the signs and the parentheses: eleven bytes.
void BM_QuitarCaracteresMuchos(benchmark::State& state) {
  medida::PorByte(state, medida::Facturas,
                  [](const std::string& t) { return moneda::QuitarCaracteres("-/_,. :+%()", t); });
}
BENCHMARK(BM_QuitarCaracteresMuchos)->Arg(1 << 24);

void BM_SinDigitos(benchmark::State& state) {
  medida::PorByte(state, medida::Facturas,
                  [](const std::string& t) { return moneda::SinDigitos(t); });
}
BENCHMARK(BM_SinDigitos)->Apply(medida::Largos);

}  // namespace
