// moneda/bench/nif_bench.cpp: tax numbers checked per second, beside a plain loop on the same
// texts.
//
// Nine-character NIFs of every kind and eight-character NIEs without their letter. The plain loop
// copies its argument, as every call did when the routines took their texts by value.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "medida.h"
#include "moneda/dni.h"
#include "moneda/nif.h"

namespace {

// 4096 texts of eight random digits, the same every run.
std::vector<std::string> OchoCifras() {
  std::mt19937 azar(8);
  std::uniform_int_distribution<int32_t> numero(0, 99'999'999);
  std::vector<std::string> textos;
  for (int i = 0; i < 4096; ++i) {
    const std::string t = std::to_string(numero(azar));
    textos.push_back(std::string(8 - t.size(), '0') + t);
  }
  return textos;
}

// Valid nine-character NIFs of every kind: DNIs, NIEs and CIFs in turn.
const std::vector<std::string>& NIFs() {
  static const std::vector<std::string> nifs = [] {
    const char* const kCIFs[] = {"B58378431", "A28015865", "Q2826000H", "P2807900B", "G1234567D"};
    std::vector<std::string> textos;
    int i = 0;
    for (const std::string& ocho : OchoCifras()) {
      switch (i++ % 3) {
        case 0: textos.push_back(ocho + moneda::LetraDNI(ocho)); break;
        case 1: {
          const std::string nie = "XYZ"[i % 3] + ocho.substr(1);
          textos.push_back(nie + moneda::LetraNIE(nie));
          break;
        }
        default: textos.push_back(kCIFs[i % 5]); break;
      }
    }
    return textos;
  }();
  return nifs;
}

const std::vector<std::string>& NIEs() {
  static const std::vector<std::string> nies = [] {
    std::vector<std::string> textos = OchoCifras();
    for (std::string& t : textos) t[0] = 'Y';
    return textos;
  }();
  return nies;
}

void BM_NIFValido(benchmark::State& state) {
  medida::PorElemento(state, NIFs(), "copia", medida::CopiaYSuma,
                      [](const std::string& t) { return moneda::NIFValido(t); });
}
BENCHMARK(BM_NIFValido);

void BM_ClasificarNIF(benchmark::State& state) {
  medida::PorElemento(state, NIFs(), "copia", medida::CopiaYSuma,
                      [](const std::string& t) { return moneda::ClasificarNIF(t); });
}
BENCHMARK(BM_ClasificarNIF);

void BM_LetraNIE(benchmark::State& state) {
  medida::PorElemento(state, NIEs(), "copia", medida::CopiaYSuma,
                      [](const std::string& t) { return moneda::LetraNIE(t); });
}
BENCHMARK(BM_LetraNIE);

}  // namespace
