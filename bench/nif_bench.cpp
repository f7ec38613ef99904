// bench/nif_bench.cpp: NIFs and DNI letters per second, against a plain loop over the texts.
//
// Nine-character NIFs of every kind and eight-digit DNIs; each call pays the copy of its
// argument, as the baseline does.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bench/por_texto.h"
#include "moneda/dni.h"
#include "moneda/nif.h"

namespace {

// 1024 texts of eight random digits, the same every run.
std::vector<std::string> OchoCifras() {
  std::mt19937 azar(8);
  std::uniform_int_distribution<int32_t> numero(0, 99'999'999);
  std::vector<std::string> textos;
  for (int i = 0; i < 1024; ++i) {
    std::string t = std::to_string(numero(azar));
    textos.push_back(std::string(8 - t.size(), '0') + t);
  }
  return textos;
}

// Valid nine-character NIFs of every kind: DNIs, NIEs and CIFs, in turn.
std::vector<std::string> NIFs() {
  std::vector<std::string> textos;
  const char* const kCIFs[] = {"B58378431", "A28015865", "Q2826000H", "P2807900B", "G1234567D"};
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
}

void BM_NIFBase(benchmark::State& state) {
  bench::PorTexto(state, NIFs(), [](const std::string& t) { return bench::SumaPlana(t); });
}

void BM_NIFValido(benchmark::State& state) {
  bench::PorTexto(state, NIFs(), [](const std::string& t) { return moneda::NIFValido(t); });
}

void BM_ClasificarNIF(benchmark::State& state) {
  bench::PorTexto(state, NIFs(), [](const std::string& t) { return moneda::ClasificarNIF(t); });
}

void BM_DNIBase(benchmark::State& state) {
  bench::PorTexto(state, OchoCifras(), [](const std::string& t) { return bench::SumaPlana(t); });
}

void BM_LetraDNI(benchmark::State& state) {
  bench::PorTexto(state, OchoCifras(), [](const std::string& t) { return moneda::LetraDNI(t); });
}

void BM_LetraNIE(benchmark::State& state) {
  std::vector<std::string> textos = OchoCifras();
  for (std::string& t : textos) t[0] = 'Y';
  bench::PorTexto(state, textos, [](const std::string& t) { return moneda::LetraNIE(t); });
}

BENCHMARK(BM_NIFBase);
BENCHMARK(BM_NIFValido);
BENCHMARK(BM_ClasificarNIF);
BENCHMARK(BM_DNIBase);
BENCHMARK(BM_LetraDNI);
BENCHMARK(BM_LetraNIE);

}  // namespace
