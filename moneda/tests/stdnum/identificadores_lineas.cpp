// moneda/tests/stdnum/identificadores_lineas.cpp: the verdict and the forms of each line of
// standard input as an EU VAT number ("iva"), a CUPS ("cups") or a cadastral reference
// ("catastro"), as the first argument says, for the comparison with python-stdnum
// (identificadores_stdnum.py). One line out per line in, UTF-8: the reason's number
// (moneda::Motivo), the right control, the compact form and the printed one, tab-separated.
// With "--tiempo" after the family, it reads every line first and writes instead how many
// nanoseconds the family's yes/no check takes per line, over passes of at least half a second of
// processor time
// (velocidad_stdnum.py sets it beside stdnum's time on the same lines).
#include <array>
#include <cstdint>
#include <ctime>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "moneda/catastro.h"
#include "moneda/cups.h"
#include "moneda/iva_europeo.h"

namespace {

void Escribir(moneda::Motivo motivo, std::string_view control, const std::string& compacto,
              const std::string& impreso) {
  std::cout << static_cast<int32_t>(motivo) << '\t' << control << '\t' << compacto << '\t'
            << impreso << '\n';
}

// The two control characters of a verdict, none where it is not `control`.
std::string_view Control(moneda::Motivo motivo, const std::array<char, 2>& control) {
  return motivo == moneda::Motivo::control ? std::string_view(control.data(), 2)
                                           : std::string_view();
}

// Nanoseconds of processor time per line of the yes/no check `valido` (processor time, as the
// machine may be shared).
template <typename Valido>
double Nanosegundos(const std::vector<std::string>& lineas, Valido valido) {
  const std::clock_t inicio = std::clock();
  std::size_t hechas = 0;
  std::size_t validas = 0;
  while (std::clock() - inicio < CLOCKS_PER_SEC / 2) {
    for (const std::string& linea : lineas) validas += valido(linea) ? 1u : 0u;
    hechas += lineas.size();
  }
  const double segundos = static_cast<double>(std::clock() - inicio) / CLOCKS_PER_SEC;
  // The count of valid lines is used, so that no check is left out as unused.
  return validas == 0 ? 0 : segundos * 1e9 / static_cast<double>(hechas);
}

int Tiempo(std::string_view familia) {
  std::vector<std::string> lineas;
  std::string linea;
  while (std::getline(std::cin, linea)) lineas.push_back(linea);
  if (lineas.empty()) return 2;
  if (familia == "iva") {
    std::cout << Nanosegundos(lineas, [](const std::string& t) { return moneda::IVAValido(t); });
  } else if (familia == "cups") {
    std::cout << Nanosegundos(lineas, [](const std::string& t) { return moneda::CUPSValido(t); });
  } else {
    std::cout << Nanosegundos(
        lineas, [](const std::string& t) { return moneda::ReferenciaCatastralValida(t); });
  }
  std::cout << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view familia = argc > 1 ? argv[1] : "";
  if (argc > 2 && std::string_view(argv[2]) == "--tiempo") return Tiempo(familia);
  std::string linea;
  while (std::getline(std::cin, linea)) {
    if (familia == "iva") {
      const moneda::VeredictoIVA v = moneda::ExaminarIVA(linea);
      const std::string compacto = moneda::CompactarIVA(linea);
      Escribir(v.motivo, v.control, compacto, compacto);
    } else if (familia == "cups") {
      const moneda::VeredictoCUPS v = moneda::ExaminarCUPS(linea);
      Escribir(v.motivo, Control(v.motivo, v.control), moneda::CompactarCUPS(linea),
               moneda::FormatearCUPS(linea));
    } else if (familia == "catastro") {
      const moneda::VeredictoCatastro v = moneda::ExaminarReferenciaCatastral(linea);
      Escribir(v.motivo, Control(v.motivo, v.control), moneda::CompactarReferenciaCatastral(linea),
               moneda::FormatearReferenciaCatastral(linea));
    } else {
      std::cerr << "uso: identificadores_lineas iva|cups|catastro\n";
      return 2;
    }
  }
  return std::cout.good() ? 0 : 1;
}
