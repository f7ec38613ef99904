// moneda/bench/lectura_bench.cpp: benchmarks of the tolerant readers.
//
// Numbers per second on a million varied numbers in the Spanish form, beside std::from_chars on
// the same numbers in the plain form; and bytes per second on long texts of the same varied
// numbers, from 1 KiB to 16 MiB, beside memcpy of the same text.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "cifras.h"
#include "medida.h"
#include "moneda/lectura.h"

namespace {

void BM_NumeroANumeroVaried(benchmark::State& state) {
  // "1.234.567" beside from_chars on "1234567".
  medida::PorElemento(state, cifras::EnterosEscritos(), "from_chars", cifras::EnteroFromChars,
                      [](const cifras::Texto& t) { return moneda::NumeroANumero(t.espanol); });
}
BENCHMARK(BM_NumeroANumeroVaried);

void BM_NumeroANumeroDoubleVaried(benchmark::State& state) {
  // "1.234.567,89" beside from_chars on "1234567.89".
  medida::PorElemento(
      state, cifras::ImportesEscritos(), "from_chars", cifras::DoubleFromChars,
      [](const cifras::Texto& t) { return moneda::NumeroANumeroDouble(t.espanol); });
}
BENCHMARK(BM_NumeroANumeroDoubleVaried);

void BM_NumeroANumero(benchmark::State& state) {
  // Varied integers, each followed by " EUR ": no comma, the reader goes to the end.
  medida::PorByte(
      state,
      [](std::size_t largo) {
        return cifras::Corrido(cifras::EnterosEscritos(), {" EUR "}, largo);
      },
      [](const std::string& t) { return moneda::NumeroANumero(t); });
}
BENCHMARK(BM_NumeroANumero)->Apply(medida::Largos);

void BM_NumeroANumeroDoubleEx(benchmark::State& state) {
  // Varied amounts joined by the four operators in turn.
  medida::PorByte(
      state,
      [](std::size_t largo) {
        return cifras::Corrido(cifras::ImportesEscritos(), {"*", "+", "/", "-"}, largo);
      },
      [](const std::string& t) { return moneda::NumeroANumeroDoubleEx(t, 0.0, 0); });
}
BENCHMARK(BM_NumeroANumeroDoubleEx)->Apply(medida::Largos);

}  // namespace
