// cli/proceso.cpp: the values of a subcommand, from its arguments or its standard input.
#include "proceso.h"

#include <cstdint>
#include <string>

#include "moneda/utf8.h"

namespace moneda::cli {
namespace {

class Salida {
 public:
  Salida(std::ostream& salida, bool cp1252) : salida_(salida), cp1252_(cp1252) {}

  // Handles one value and writes its line; false when it was not correct.
  bool Valor(const std::string& donde, const std::string& valor, const Conversion& conversion) {
    std::string ansi = valor;
    if (!cp1252_ && !DesdeUtf8(valor, ansi)) {
      Linea(donde + ": no se puede leer: el byte " + std::to_string(PrimerErrorUtf8(valor) + 1) +
            " no es UTF-8 v\xE1lido o su car\xE1"
            "cter no existe en Windows-1252");
      return false;
    }
    const Respuesta respuesta = conversion(ansi);
    if (respuesta.veredicto == Veredicto::ilegible) {
      Linea(donde + ": \xAB" + ansi + "\xBB " + respuesta.texto);
    } else {
      Linea(respuesta.texto);
    }
    return respuesta.veredicto == Veredicto::correcto;
  }

 private:
  void Linea(const std::string& ansi) { salida_ << (cp1252_ ? ansi : AUtf8(ansi)) << '\n'; }

  std::ostream& salida_;
  bool cp1252_;
};

}  // namespace

int Procesar(const std::vector<std::string>& valores, std::istream& entrada, std::ostream& salida,
             bool cp1252, const Conversion& conversion) {
  Salida lineas(salida, cp1252);
  bool todos = true;
  if (!valores.empty()) {
    for (std::size_t i = 0; i < valores.size(); ++i) {
      todos = lineas.Valor("argumento " + std::to_string(i + 1), valores[i], conversion) && todos;
    }
  } else {
    std::string linea;
    for (int64_t numero = 1; std::getline(entrada, linea); ++numero) {
      if (!linea.empty() && linea.back() == '\r') linea.pop_back();
      todos = lineas.Valor("l\xEDnea " + std::to_string(numero), linea, conversion) && todos;
    }
  }
  return todos ? 0 : 1;
}

}  // namespace moneda::cli
