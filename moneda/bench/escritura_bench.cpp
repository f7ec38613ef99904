// moneda/bench/escritura_bench.cpp: numbers written per second.
//
// FormatearEntero on a million whole numbers below 10^13 beside std::to_chars (no grouping) of
// the same values into a buffer, and FormatearImporte on a million amounts beside {fmt}'s
// "{:.2Lf}" with the es_ES locale, which writes the same text ("1.234.567,89").
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <charconv>  // std::to_chars
#include <cstddef>
#include <cstdint>
#include <locale>
#include <stdexcept>  // std::runtime_error
#include <string>
#include <vector>

#include "cifras.h"
#include "medida.h"
#include "moneda/escritura.h"

namespace {

std::size_t ToChars(int64_t valor) {
  char buffer[24];
  return static_cast<std::size_t>(std::to_chars(buffer, buffer + sizeof buffer, valor).ptr -
                                  buffer);
}

// {fmt} with the Spanish locale; the C locale's text when the system lacks es_ES
// (tools/setup generates it).
std::string ConFmt(double importe) {
  static const std::locale espanol = [] {
    try {
      return std::locale("es_ES.UTF-8");
    } catch (const std::runtime_error&) {
      return std::locale::classic();
    }
  }();
  return fmt::format(espanol, "{:.2Lf}", importe);
}

const std::vector<int64_t>& Enteros() {
  static const std::vector<int64_t> valores = cifras::Enteros(13, 1313);
  return valores;
}

// Amounts of 1 to 9 whole digits, in hundredths.
const std::vector<double>& Importes() {
  static const std::vector<double> valores = [] {
    std::vector<double> v;
    for (const int64_t centesimas : cifras::Enteros(11, 1111)) {
      v.push_back(static_cast<double>(centesimas) / 100.0);
    }
    return v;
  }();
  return valores;
}

void BM_FormatearEnteroVaried(benchmark::State& state) {
  medida::PorElemento(state, Enteros(), "to_chars", ToChars,
                      [](int64_t v) { return moneda::FormatearEntero(v, moneda::kSinRelleno, 0); });
}
BENCHMARK(BM_FormatearEnteroVaried);

void BM_FormatearImporteVaried(benchmark::State& state) {
  medida::PorElemento(state, Importes(), "fmt", ConFmt,
                      [](double x) { return moneda::FormatearImporte(x, moneda::kSinRelleno, 0); });
}
BENCHMARK(BM_FormatearImporteVaried);

}  // namespace
