// moneda/bench/formato_isbn_bench.cpp: benchmarks of the hyphenated ISBN and its group's name.
//
// Speed of FormatearISBN and GrupoISBN on random valid numbers of both forms, typed without
// hyphens, beside the plain reading of the same table (every group in turn, every range at the
// registrant's length: tests/referencia/formato_isbn_plano.h).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <iterator>  // std::size
#include <random>
#include <string>
#include <vector>

#include "detail/rangos_isbn.h"
#include "medida.h"
#include "moneda/numero_libro.h"
#include "referencia/formato_isbn_plano.h"
#include "referencia/numero_libro_plano.h"

namespace {

// 4096 valid numbers of the table's groups, ISBN-13 and, for the 978 ones, also ISBN-10.
const std::vector<std::string>& Numeros() {
  static const std::vector<std::string> numeros = [] {
    std::mt19937_64 azar(9780306);
    std::uniform_int_distribution<std::size_t> cual(0,
                                                    std::size(moneda::detail::kGruposRegistro) - 1);
    std::uniform_int_distribution<int> cifra(0, 9);
    std::vector<std::string> v;
    while (v.size() < 4096) {
      std::string isbn(moneda::detail::kGruposRegistro[cual(azar)].digitos);
      while (isbn.size() < 12) isbn += static_cast<char>('0' + cifra(azar));
      isbn += moneda::referencia::ControlEanPlano(isbn);
      v.push_back(isbn);
      const std::string isbn10 = moneda::ISBN10DesdeISBN13(isbn);
      if (!isbn10.empty()) v.push_back(isbn10);
    }
    return v;
  }();
  return numeros;
}

std::string Plano(const std::string& isbn) {
  return moneda::referencia::PartirISBNPlano(isbn).formateado;
}

void BM_FormatearISBN(benchmark::State& state) {
  medida::PorElemento(state, Numeros(), "plain", Plano,
                      [](const std::string& isbn) { return moneda::FormatearISBN(isbn); });
}
BENCHMARK(BM_FormatearISBN);

void BM_GrupoISBN(benchmark::State& state) {
  medida::PorElemento(state, Numeros(), "plain", Plano,
                      [](const std::string& isbn) { return moneda::GrupoISBN(isbn); });
}
BENCHMARK(BM_GrupoISBN);

}  // namespace
