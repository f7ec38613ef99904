// moneda/bench/blancos_bench.cpp: benchmarks of the blank filters.
//
// Bytes per second of the blank filters on invoices drawn at random (facturas.h), whose columns
// are aligned with runs of blanks, from 1 KiB to 16 MiB, beside memcpy of the same text.
#include <benchmark/benchmark.h>

#include <string>

#include "facturas.h"
#include "medida.h"
#include "moneda/blancos.h"

namespace {

void BM_QuitarBlancos(benchmark::State& state) {
  medida::PorByte(state, medida::Facturas,
                  [](const std::string& t) { return moneda::QuitarBlancos(t); });
}
BENCHMARK(BM_QuitarBlancos)->Apply(medida::Largos);

void BM_ReducirBlancos(benchmark::State& state) {
  medida::PorByte(state, medida::Facturas,
                  [](const std::string& t) { return moneda::ReducirBlancos(t); });
}
BENCHMARK(BM_ReducirBlancos)->Apply(medida::Largos);

}  // namespace
