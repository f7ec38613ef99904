// moneda/bench/catastro_bench.cpp: cadastral references checked per second, beside their plain
// twin on the same texts.
//
// Valid references of urban parcels (seven digits, two letters, four digits and a letter) and
// rural ones (province, municipality, sector, polygon and parcel), half of them written in the
// printed form's groups.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "medida.h"
#include "moneda/catastro.h"
#include "referencia/catastro_plano.h"

namespace {

const std::vector<std::string>& Referencias() {
  static const std::vector<std::string> referencias = [] {
    std::mt19937 azar(23);
    std::uniform_int_distribution<int> cifra(0, 9);
    std::uniform_int_distribution<int> letra(0, 25);
    std::vector<std::string> textos;
    while (textos.size() < 4096) {
      // 'd' a digit, 'L' a letter.
      const std::string forma =
          textos.size() % 3 == 0 ? "dddddLddddddddddddLL" : "dddddddLLddddLddddLL";
      std::string referencia;
      for (const char c : forma) {
        referencia +=
            c == 'd' ? static_cast<char>('0' + cifra(azar)) : static_cast<char>('A' + letra(azar));
      }
      const moneda::VeredictoCatastro veredicto = moneda::ExaminarReferenciaCatastral(referencia);
      if (veredicto.motivo == moneda::Motivo::control) {
        referencia.replace(18, 2, veredicto.control.data(), 2);
      }
      textos.push_back(textos.size() % 2 == 0 ? referencia
                                              : moneda::FormatearReferenciaCatastral(referencia));
    }
    return textos;
  }();
  return referencias;
}

void BM_ReferenciaCatastralValida(benchmark::State& state) {
  medida::PorElemento(
      state, Referencias(), "plain",
      [](const std::string& t) {
        return moneda::referencia::ExaminarCatastroPlano(t).motivo == moneda::Motivo::valido;
      },
      [](const std::string& t) { return moneda::ReferenciaCatastralValida(t); });
}
BENCHMARK(BM_ReferenciaCatastralValida);

void BM_FormatearReferenciaCatastral(benchmark::State& state) {
  medida::PorElemento(state, Referencias(), "copia", medida::CopiaYSuma,
                      [](const std::string& t) { return moneda::FormatearReferenciaCatastral(t); });
}
BENCHMARK(BM_FormatearReferenciaCatastral);

}  // namespace
