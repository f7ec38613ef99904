// moneda/bench/utf8_bench.cpp: benchmarks of the UTF-8 bridge.
//
// Bytes per second of the UTF-8 bridge on mostly-ASCII Spanish text (one accented letter or euro
// sign in about forty bytes), 1 KiB to 16 MiB, beside a plain copy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "moneda/utf8.h"

namespace {

// About 1 KiB of invoice text in Windows-1252.
std::string Factura(std::size_t largo) {
  const std::string trozo =
      "Factura 2024/0117, 1.234,56 \x80: mil doscientos treinta y cuatro euros con cincuenta y "
      "seis c\xE9ntimos. Direcci\xF3n: Calle Mayor 12, 3\xBA B, Espa\xF1"
      "a.\n";
  std::string texto;
  while (texto.size() < largo) texto += trozo;
  texto.resize(largo);
  return texto;
}

template <typename Rutina>
void PorByte(benchmark::State& state, const std::string& texto, Rutina rutina) {
  for (auto _ : state) benchmark::DoNotOptimize(rutina(texto));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

// The baseline: copying the text (a memcpy), the least a routine that writes a new text pays.
void BM_CopiaUtf8(benchmark::State& state) {
  const std::string texto = Factura(static_cast<std::size_t>(state.range(0)));
  PorByte(state, texto, [](const std::string& t) { return std::string(t); });
}

void BM_AUtf8(benchmark::State& state) {
  const std::string texto = Factura(static_cast<std::size_t>(state.range(0)));
  PorByte(state, texto, [](const std::string& t) { return moneda::AUtf8(t); });
}

void BM_DesdeUtf8(benchmark::State& state) {
  // The same invoice in UTF-8, cut where a character ends.
  const std::string texto =
      moneda::AUtf8(Factura(static_cast<std::size_t>(state.range(0)) * 95 / 100));
  state.counters["bytes_utf8"] = static_cast<double>(texto.size());
  std::string ansi;
  for (auto _ : state) {
    benchmark::DoNotOptimize(moneda::DesdeUtf8(texto, ansi));
    benchmark::DoNotOptimize(ansi.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(texto.size()));
}

BENCHMARK(BM_CopiaUtf8)->RangeMultiplier(16)->Range(1 << 10, 1 << 24);
BENCHMARK(BM_AUtf8)->RangeMultiplier(16)->Range(1 << 10, 1 << 24);
BENCHMARK(BM_DesdeUtf8)->RangeMultiplier(16)->Range(1 << 10, 1 << 24);

}  // namespace
