// moneda/bench/utf8_bench.cpp: benchmarks of the UTF-8 bridge.
//
// Bytes per second of the UTF-8 bridge on invoice text, 1 KiB to 16 MiB, beside memcpy of the
// same text: the invoices of facturas.h, so accented letters, ordinals, euro signs, quotes and
// dashes fall at no fixed distance, as in a real run of invoices.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "facturas.h"
#include "medida.h"
#include "moneda/utf8.h"

namespace {

// The same invoices in Windows-1252, cut at `largo` bytes: made from more UTF-8 than that, its
// last character, which the cut may have split, dropped.
std::string Facturas(std::size_t largo) {
  std::string utf8 = medida::Facturas(largo + largo / 8 + 8);
  while ((static_cast<unsigned char>(utf8.back()) & 0xC0) == 0x80) utf8.pop_back();
  utf8.pop_back();
  std::string ansi;
  static_cast<void>(moneda::Windows1252DesdeUtf8(utf8, ansi));
  ansi.resize(largo);
  return ansi;
}

void BM_AUtf8(benchmark::State& state) {
  medida::PorByte(state, Facturas,
                  [](const std::string& t) { return moneda::Utf8DesdeWindows1252(t); });
}
BENCHMARK(BM_AUtf8)->Apply(medida::Largos);

void BM_DesdeUtf8(benchmark::State& state) {
  // The same invoices in UTF-8, cut where a character ends.
  std::string ansi;
  medida::PorByte(
      state,
      [](std::size_t largo) { return moneda::Utf8DesdeWindows1252(Facturas(largo * 95 / 100)); },
      [&ansi](const std::string& t) {
        const bool bien = moneda::Windows1252DesdeUtf8(t, ansi);
        benchmark::DoNotOptimize(ansi.data());
        return bien;
      });
}
BENCHMARK(BM_DesdeUtf8)->Apply(medida::Largos);

}  // namespace
