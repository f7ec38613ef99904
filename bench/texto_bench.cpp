// Bytes per second of the routines that run on every keystroke of the book-number box, on texts
// from 1 KiB to 16 MiB: a pasted text of digits, separators and words.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "check/numero_libro.h"
#include "moneda/filtros.h"
#include "moneda/lectura.h"

namespace {

std::string Repetido(const std::string& trozo, std::size_t largo) {
  std::string texto;
  texto.reserve(largo + trozo.size());
  while (texto.size() < largo) texto += trozo;
  texto.resize(largo);
  return texto;
}

std::string Pegado(std::size_t largo) {
  return Repetido("ISBN 0-306-40615-2, 84/376_0494.X; tapa blanda 978-0-306-40615-7 ", largo);
}

template <typename Rutina>
void PorByte(benchmark::State& state, const std::string& texto, Rutina rutina) {
  for (auto _ : state) benchmark::DoNotOptimize(rutina(texto));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
  state.SetComplexityN(state.range(0));
}

// The baseline: copying the text, which every routine taking its text by value pays.
void BM_Copia(benchmark::State& state) {
  const std::string texto = Pegado(static_cast<std::size_t>(state.range(0)));
  PorByte(state, texto, [](const std::string& t) { return std::string(t); });
}

void BM_ValidarNumeroLibro(benchmark::State& state) {
  const std::string texto = Pegado(static_cast<std::size_t>(state.range(0)));
  PorByte(state, texto, [](const std::string& t) { return moneda::ValidarNumeroLibro(t); });
}

void BM_SoloDigitos(benchmark::State& state) {
  const std::string texto = Pegado(static_cast<std::size_t>(state.range(0)));
  PorByte(state, texto, [](const std::string& t) { return moneda::SoloDigitos(t); });
}

void BM_QuitarCaracteres(benchmark::State& state) {
  const std::string texto = Pegado(static_cast<std::size_t>(state.range(0)));
  PorByte(state, texto,
          [](const std::string& t) { return moneda::QuitarCaracteres(moneda::kSeparadores, t); });
}

void BM_NumeroANumero(benchmark::State& state) {
  // No comma: the reader goes to the end.
  const std::string texto = Repetido("1.234.567 EUR ", static_cast<std::size_t>(state.range(0)));
  PorByte(state, texto, [](const std::string& t) { return moneda::NumeroANumero(t); });
}

void BM_NumeroANumeroDoubleEx(benchmark::State& state) {
  const std::string texto =
      Repetido("1.234,56*3+12/4-0,5+", static_cast<std::size_t>(state.range(0)));
  PorByte(state, texto,
          [](const std::string& t) { return moneda::NumeroANumeroDoubleEx(t, 0.0, 0); });
}

#define POR_TAMANO(bm) \
  BENCHMARK(bm)->RangeMultiplier(16)->Range(1 << 10, 1 << 24)->Complexity(benchmark::oN)

POR_TAMANO(BM_Copia);
POR_TAMANO(BM_ValidarNumeroLibro);
POR_TAMANO(BM_SoloDigitos);
POR_TAMANO(BM_QuitarCaracteres);
POR_TAMANO(BM_NumeroANumero);
POR_TAMANO(BM_NumeroANumeroDoubleEx);

}  // namespace
