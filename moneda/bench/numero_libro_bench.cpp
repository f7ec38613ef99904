// moneda/bench/numero_libro_bench.cpp: benchmarks of the book-number check.
//
// Speed of the book-number check: a million hyphenated ten-digit numbers beside its plain twin on
// the same texts, and long pasted texts beside memcpy of the same text.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "medida.h"
#include "moneda/numero_libro.h"
#include "referencia/numero_libro_plano.h"

namespace {

// A million numbers such as "0-306-40615-2", valid and not, some ending in 'X'.
const std::vector<std::string>& Numeros() {
  static const std::vector<std::string> numeros = [] {
    std::mt19937_64 azar(20261215);
    std::vector<std::string> v(1000000);
    for (std::string& t : v) {
      const uint64_t n = azar();
      std::string d = std::to_string(n % 1000000000 + 1000000000).substr(1);
      const uint64_t control = (n >> 40) % 11;
      d += control == 10 ? 'X' : static_cast<char>('0' + control);
      t = d.substr(0, 1) + "-" + d.substr(1, 3) + "-" + d.substr(4, 5) + "-" + d.substr(9);
    }
    return v;
  }();
  return numeros;
}

void BM_ValidarNumeroLibroShort(benchmark::State& state) {
  medida::PorElemento(state, Numeros(), "plain", moneda::referencia::NumeroLibroPlano,
                      [](const std::string& t) { return moneda::ValidarNumeroLibro(t); });
}
BENCHMARK(BM_ValidarNumeroLibroShort);

std::string Pegado(std::size_t largo) {
  return medida::Repetido("ISBN 0-306-40615-2, 84/376_0494.X; tapa blanda 978-0-306-40615-7 ",
                          largo);
}

void BM_ValidarNumeroLibro(benchmark::State& state) {
  medida::PorByte(state, Pegado,
                  [](const std::string& t) { return moneda::ValidarNumeroLibro(t); });
}
BENCHMARK(BM_ValidarNumeroLibro)->Apply(medida::Largos);

}  // namespace
