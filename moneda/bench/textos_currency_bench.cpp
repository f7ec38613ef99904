// moneda/bench/textos_currency_bench.cpp: amounts read from text per second.
//
// TextoACurrency on a million varied amounts in the Spanish form ("1.234.567,89"), beside
// std::from_chars on the same amounts in the plain form ("1234567.89").
#include <benchmark/benchmark.h>

#include "cifras.h"
#include "medida.h"
#include "moneda/textos_currency.h"

namespace {

void BM_TextoACurrencyVaried(benchmark::State& state) {
  medida::PorElemento(
      state, cifras::ImportesEscritos(), "from_chars", cifras::DoubleFromChars,
      [](const cifras::Texto& t) { return moneda::TextoACurrency(t.espanol).m_cur; });
}
BENCHMARK(BM_TextoACurrencyVaried);

}  // namespace
