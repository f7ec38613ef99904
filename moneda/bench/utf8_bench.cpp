// moneda/bench/utf8_bench.cpp: benchmarks of the UTF-8 bridge.
//
// Bytes per second of the UTF-8 bridge on invoice text (an accented letter or a euro sign every
// nineteen bytes or so, as a real invoice has), 1 KiB to 16 MiB, beside memcpy of the same text.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "medida.h"
#include "moneda/utf8.h"

namespace {

// Invoice text in Windows-1252: 172 bytes, nine of them above 127 (three euro signs).
std::string Factura(std::size_t largo) {
  return medida::Repetido(
      "Factura n\xFAm. 2026/0147 Se\xF1or Mu\xF1oz Importe: 1.234,56 \x80 Direcci\xF3n: Calle "
      "Mayor 12, 3\xBA"
      " B IVA 21 %: 259,26 \x80 Total a pagar: 1.493,82 \x80\nForma de pago: transferencia a 30 "
      "d\xED"
      "as.\n",
      largo);
}

void BM_AUtf8(benchmark::State& state) {
  medida::PorByte(state, Factura,
                  [](const std::string& t) { return moneda::Utf8DesdeWindows1252(t); });
}
BENCHMARK(BM_AUtf8)->Apply(medida::Largos);

void BM_DesdeUtf8(benchmark::State& state) {
  // The same invoice in UTF-8, cut where a character ends.
  std::string ansi;
  medida::PorByte(
      state,
      [](std::size_t largo) { return moneda::Utf8DesdeWindows1252(Factura(largo * 95 / 100)); },
      [&ansi](const std::string& t) {
        const bool bien = moneda::Windows1252DesdeUtf8(t, ansi);
        benchmark::DoNotOptimize(ansi.data());
        return bien;
      });
}
BENCHMARK(BM_DesdeUtf8)->Apply(medida::Largos);

}  // namespace
