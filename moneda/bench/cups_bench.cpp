// moneda/bench/cups_bench.cpp: CUPS checked per second, beside their plain twin on the same texts.
//
// Valid CUPS of random supply points, a tenth of them border points with a suffix, half of them
// written in the printed form's groups.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "medida.h"
#include "moneda/cups.h"
#include "referencia/cups_plano.h"

namespace {

const std::vector<std::string>& CUPS() {
  static const std::vector<std::string> cups = [] {
    std::mt19937 azar(529);
    std::uniform_int_distribution<int> cifra(0, 9);
    std::vector<std::string> textos;
    while (textos.size() < 4096) {
      std::string numero = "ES";
      for (int k = 0; k < 16; ++k) numero += static_cast<char>('0' + cifra(azar));
      numero += "AA";
      const moneda::VeredictoCUPS veredicto = moneda::ExaminarCUPS(numero);
      if (veredicto.motivo == moneda::Motivo::control) {
        numero.replace(18, 2, veredicto.control.data(), 2);
      }
      if (textos.size() % 10 == 3) numero += "1F";
      textos.push_back(textos.size() % 2 == 0 ? numero : moneda::FormatearCUPS(numero));
    }
    return textos;
  }();
  return cups;
}

void BM_CUPSValido(benchmark::State& state) {
  medida::PorElemento(
      state, CUPS(), "plain",
      [](const std::string& t) {
        return moneda::referencia::ExaminarCUPSPlano(t).motivo == moneda::Motivo::valido;
      },
      [](const std::string& t) { return moneda::CUPSValido(t); });
}
BENCHMARK(BM_CUPSValido);

void BM_FormatearCUPS(benchmark::State& state) {
  medida::PorElemento(state, CUPS(), "copia", medida::CopiaYSuma,
                      [](const std::string& t) { return moneda::FormatearCUPS(t); });
}
BENCHMARK(BM_FormatearCUPS);

}  // namespace
