// moneda/tests/stdnum/identificadores_lineas.cpp: the verdict and the forms of each line of
// standard input as an EU VAT number ("iva"), a CUPS ("cups") or a cadastral reference
// ("catastro"), as the first argument says, for the comparison with python-stdnum
// (identificadores_stdnum.py). One line out per line in, UTF-8: the reason's number
// (moneda::Motivo), the right control, the compact form and the printed one, tab-separated.
#include <array>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>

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

}  // namespace

int main(int argc, char** argv) {
  const std::string_view familia = argc > 1 ? argv[1] : "";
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
