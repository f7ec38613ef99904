// bench/iban_bench.cpp: Spanish IBANs checked per second, against a plain loop over the texts.
//
// A 24-character copy leaves the short string buffer, so each call, the baseline's too,
// allocates once.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "bench/por_texto.h"
#include "moneda/cuenta.h"
#include "moneda/iban.h"

namespace {

// 1024 valid Spanish IBANs in the electronic form, the same every run.
std::vector<std::string> IBANs() {
  std::mt19937 azar(24);
  std::uniform_int_distribution<int> cifra(0, 9);
  std::vector<std::string> textos;
  while (textos.size() < 1024) {
    std::string ccc;
    for (int k = 0; k < 20; ++k) ccc += static_cast<char>('0' + cifra(azar));
    ccc.replace(8, 2,
                moneda::DigitosControlCuenta(ccc.substr(0, 4), ccc.substr(4, 4), ccc.substr(10)));
    textos.push_back(moneda::IBANDesdeCuenta(ccc));
  }
  return textos;
}

void BM_IBANBase(benchmark::State& state) {
  bench::PorTexto(state, IBANs(), [](const std::string& t) { return bench::SumaPlana(t); });
}

void BM_IBANValido(benchmark::State& state) {
  bench::PorTexto(state, IBANs(), [](const std::string& t) { return moneda::IBANValido(t); });
}

void BM_FormatearIBAN(benchmark::State& state) {
  bench::PorTexto(state, IBANs(), [](const std::string& t) { return moneda::FormatearIBAN(t); });
}

BENCHMARK(BM_IBANBase);
BENCHMARK(BM_IBANValido);
BENCHMARK(BM_FormatearIBAN);

}  // namespace
