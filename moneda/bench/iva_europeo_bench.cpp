// moneda/bench/iva_europeo_bench.cpp: EU VAT numbers checked per second, beside a plain loop on
// the same texts.
//
// Valid numbers of every country, as the invoices of a year would bring them: made from
// python-stdnum's examples with their digits drawn again and the check characters the verdict
// gives put at their end, half of them written in groups. The plain loop copies its argument and
// adds up its bytes.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "medida.h"
#include "moneda/iva_europeo.h"

namespace {

const std::vector<std::string>& Numeros() {
  static const std::vector<std::string> numeros = [] {
    const char* const kEjemplos[] = {
        "ATU13585627",    "BE0428759497", "BG175074752",   "CY10259033P",     "CZ25123891",
        "CZ7103192745",   "DE136695976",  "DK13585628",    "EE100931558",     "EL094259216",
        "ESB58378431",    "ES54362315K",  "ESX5253868R",   "FI20774740",      "FR61954506077",
        "HR33392005961",  "HU12892312",   "IE6433435F",    "IT00743110157",   "LT119511515",
        "LT100001919017", "LU15027442",   "LV40003521600", "MT11679112",      "NL004495445B01",
        "PL8567346215",   "PT501964843",  "RO18547290",    "RO1630615123457", "SE123456789701",
        "SI50223054",     "SK2022749619", "XI980780684"};
    std::mt19937 azar(27);
    std::uniform_int_distribution<int> cifra(0, 9);
    std::vector<std::string> textos;
    std::size_t i = 0;
    while (textos.size() < 4096) {
      std::string numero = kEjemplos[i++ % std::size(kEjemplos)];
      // New digits after the prefix's first digit, then the check characters at the end.
      for (std::size_t k = 4; k < numero.size(); ++k) {
        if (numero[k] >= '0' && numero[k] <= '9') numero[k] = static_cast<char>('0' + cifra(azar));
      }
      const moneda::VeredictoIVA veredicto = moneda::ExaminarIVA(numero);
      if (veredicto.motivo == moneda::Motivo::control && !veredicto.control.empty()) {
        numero.replace(numero.size() - veredicto.control.size(), veredicto.control.size(),
                       veredicto.control);
      }
      if (!moneda::IVAValido(numero)) continue;
      if (textos.size() % 2 == 1) numero.insert(2, " ");
      textos.push_back(numero);
    }
    return textos;
  }();
  return numeros;
}

void BM_IVAValido(benchmark::State& state) {
  medida::PorElemento(state, Numeros(), "copia", medida::CopiaYSuma,
                      [](const std::string& t) { return moneda::IVAValido(t); });
}
BENCHMARK(BM_IVAValido);

void BM_ExaminarIVA(benchmark::State& state) {
  medida::PorElemento(state, Numeros(), "copia", medida::CopiaYSuma,
                      [](const std::string& t) { return moneda::ExaminarIVA(t).motivo; });
}
BENCHMARK(BM_ExaminarIVA);

void BM_CompactarIVA(benchmark::State& state) {
  medida::PorElemento(state, Numeros(), "copia", medida::CopiaYSuma,
                      [](const std::string& t) { return moneda::CompactarIVA(t); });
}
BENCHMARK(BM_CompactarIVA);

}  // namespace
