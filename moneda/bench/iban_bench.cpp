// moneda/bench/iban_bench.cpp: Spanish IBANs checked per second, beside a plain loop on the same
// texts.
//
// A 24-character copy leaves the short string buffer, so each call, the plain loop's too,
// allocates once.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "medida.h"
#include "moneda/cuenta.h"
#include "moneda/iban.h"

namespace {

// 4096 valid Spanish IBANs in the electronic form, the same every run.
const std::vector<std::string>& IBANs() {
  static const std::vector<std::string> ibans = [] {
    std::mt19937 azar(24);
    std::uniform_int_distribution<int> cifra(0, 9);
    std::vector<std::string> textos;
    while (textos.size() < 4096) {
      std::string ccc;
      for (int k = 0; k < 20; ++k) ccc += static_cast<char>('0' + cifra(azar));
      ccc.replace(8, 2,
                  moneda::DigitosControlCuenta(ccc.substr(0, 4), ccc.substr(4, 4), ccc.substr(10)));
      textos.push_back(moneda::IBANDesdeCuenta(ccc));
    }
    return textos;
  }();
  return ibans;
}

void BM_IBANValido(benchmark::State& state) {
  medida::PorElemento(state, IBANs(), "copia", medida::CopiaYSuma,
                      [](const std::string& t) { return moneda::IBANValido(t); });
}
BENCHMARK(BM_IBANValido);

void BM_FormatearIBAN(benchmark::State& state) {
  medida::PorElemento(state, IBANs(), "copia", medida::CopiaYSuma,
                      [](const std::string& t) { return moneda::FormatearIBAN(t); });
}
BENCHMARK(BM_FormatearIBAN);

}  // namespace
