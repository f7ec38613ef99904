// Throughput of the blank and digit filters on a mixed text of letters, digits and blank runs.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "moneda/blancos.h"

namespace {

std::string TextoMezclado(std::size_t largo) {
  static constexpr char kPatron[] = "Calle  Mayor 12,   3B  28013 Madrid ";
  std::string texto(largo, ' ');
  for (std::size_t i = 0; i < largo; ++i) texto[i] = kPatron[i % (sizeof(kPatron) - 1)];
  return texto;
}

template <std::string (*Filtro)(std::string)>
void BM_Filtro(benchmark::State& state) {
  const std::string texto = TextoMezclado(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Filtro(texto));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

BENCHMARK_TEMPLATE(BM_Filtro, moneda::QuitarBlancos)->Range(1 << 10, 16 << 20);
BENCHMARK_TEMPLATE(BM_Filtro, moneda::ReducirBlancos)->Range(1 << 10, 16 << 20);
BENCHMARK_TEMPLATE(BM_Filtro, moneda::SinDigitos)->Range(1 << 10, 16 << 20);

}  // namespace
