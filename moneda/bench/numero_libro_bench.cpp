// moneda/bench/numero_libro_bench.cpp: benchmarks of the book-number check.
//
// Speed of the book-number check: a million numbers as the dialog sees them while they are typed,
// beside its plain twin on the same texts, and long pasted texts beside memcpy of the same text.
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

// A million texts such as "978-84-376-0494-7", "8437604", "0-306-4": ten or thirteen digits (978
// or 979 first), the last any check character ('X' in some ten-digit ones), half of them
// hyphenated after the prefix, the group, the publisher and the title, cut after any character,
// since the dialog checks the number at every keystroke.
const std::vector<std::string>& Tecleados() {
  static const std::vector<std::string> tecleados = [] {
    std::mt19937_64 azar(20261218);
    std::vector<std::string> v(1000000);
    for (std::string& t : v) {
      const bool trece = azar() % 2 == 0;
      std::string d = trece ? (azar() % 2 == 0 ? "978" : "979") : "";
      const std::size_t prefijo = d.size();
      while (d.size() < prefijo + 9) d += static_cast<char>('0' + azar() % 10);
      const uint64_t control = azar() % 11;
      d += control == 10 ? (trece ? '0' : 'X') : static_cast<char>('0' + control);
      if (azar() % 2 == 0) {
        const std::size_t grupo = prefijo + 1 + azar() % 3;
        const std::size_t editor = grupo + 2 + azar() % 3;
        for (const std::size_t guion : {d.size() - 1, editor, grupo, prefijo}) {
          if (guion != 0) d.insert(guion, 1, '-');
        }
      }
      t = d.substr(0, 1 + azar() % d.size());
    }
    return v;
  }();
  return tecleados;
}

void BM_ValidarNumeroLibroShort(benchmark::State& state) {
  medida::PorElemento(state, Tecleados(), "plain", moneda::referencia::NumeroLibroPlano,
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
