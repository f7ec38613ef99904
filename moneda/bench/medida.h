// moneda/bench/medida.h: what every benchmark is measured against in the same run, and the counter
// that prints the ratio beside the figure, so no figure is ever compared with one taken at another
// time.
#ifndef BENCH_MEDIDA_H_
#define BENCH_MEDIDA_H_

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <numeric>  // std::accumulate
#include <string>
#include <vector>

namespace medida {

// Calls per second of CPU time of `paso`, run for at least a fifth of a second. Callers keep the
// result in a static, so each reference is measured once per run, before the timed loop.
template <typename Paso>
double Ritmo(Paso paso) {
  const std::clock_t inicio = std::clock();
  double llamadas = 0;
  std::clock_t ahora = inicio;
  while (ahora - inicio < CLOCKS_PER_SEC / 5) {
    for (int i = 0; i < 256; ++i) paso();
    llamadas += 256;
    ahora = std::clock();
  }
  return llamadas * CLOCKS_PER_SEC / static_cast<double>(ahora - inicio);
}

// CPU time of the timed loop, started just before it.
class Reloj {
 public:
  double Segundos() const { return static_cast<double>(std::clock() - inicio_) / CLOCKS_PER_SEC; }

 private:
  std::clock_t inicio_ = std::clock();
};

// Prints beside the benchmark the reference's rate (`nombre`/s) and this benchmark's rate divided
// by it (`nombre`x): `hechas` is what the timed loop did (items or bytes), `ritmo` the reference's
// items or bytes per second.
inline void Razon(benchmark::State& state, const std::string& nombre, double hechas,
                  const Reloj& reloj, double ritmo) {
  state.counters[nombre + "x"] = hechas / reloj.Segundos() / ritmo;
  state.counters[nombre + "/s"] = ritmo;
}

// Bytes per second of memcpy of `texto` into a buffer of its own, the reference of the long-text
// routines; one measurement per length.
inline double RitmoMemcpy(const std::string& texto) {
  std::vector<char> destino(texto.size() + 1);
  return Ritmo([&] {
           std::memcpy(destino.data(), texto.data(), texto.size());
           benchmark::ClobberMemory();
         }) *
         static_cast<double>(texto.size());
}

// A text of `largo` bytes made of `trozo` over and over.
inline std::string Repetido(const std::string& trozo, std::size_t largo) {
  std::string texto;
  texto.reserve(largo + trozo.size());
  while (texto.size() < largo) texto += trozo;
  texto.resize(largo);
  return texto;
}

// Runs `rutina` on the text of the benchmark's length built by `texto`, reporting bytes per second
// and the ratio to memcpy of the same text.
template <typename Texto, typename Rutina>
void PorByte(benchmark::State& state, Texto texto, Rutina rutina) {
  const std::string entrada = texto(static_cast<std::size_t>(state.range(0)));
  const double memcpy = RitmoMemcpy(entrada);
  const Reloj reloj;
  for (auto _ : state) benchmark::DoNotOptimize(rutina(entrada));
  const double bytes =
      static_cast<double>(state.iterations()) * static_cast<double>(entrada.size());
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
  Razon(state, "memcpy", bytes, reloj, memcpy);
}

// Runs `rutina` on the items of `entradas` one after another, reporting items per second and the
// ratio to `referencia` run the same way on the same items (measured once per benchmark: each
// call site's lambdas make a function of their own).
template <typename Entrada, typename Referencia, typename Rutina>
void PorElemento(benchmark::State& state, const std::vector<Entrada>& entradas,
                 const std::string& nombre, Referencia referencia, Rutina rutina) {
  static const double ritmo = [&entradas, &referencia] {
    std::size_t i = 0;
    return Ritmo([&] {
      benchmark::DoNotOptimize(referencia(entradas[i]));
      i = i + 1 == entradas.size() ? 0 : i + 1;
    });
  }();
  std::size_t i = 0;
  const Reloj reloj;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rutina(entradas[i]));
    i = i + 1 == entradas.size() ? 0 : i + 1;
  }
  state.SetItemsProcessed(state.iterations());
  Razon(state, nombre, static_cast<double>(state.iterations()), reloj, ritmo);
}

// The reference of the per-text checks: the copy of its argument that every routine paid when
// texts were taken by value, and a plain loop that adds up the text's bytes.
inline uint32_t CopiaYSuma(std::string texto) {
  return std::accumulate(texto.begin(), texto.end(), 0u);
}

// The lengths of the long-text benchmarks: 1 KiB to 16 MiB.
inline void Largos(benchmark::internal::Benchmark* b) {
  b->RangeMultiplier(16)->Range(1 << 10, 1 << 24);
}

}  // namespace medida

#endif  // BENCH_MEDIDA_H_
