// cli/main.cpp: the moneda command: the library's conversions for shell scripts and other
// languages, one subcommand each, in Spanish. The arguments are parsed by CLI11.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <iostream>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "conversiones.h"
#include "moneda/letras.h"  // kGenero..., kCaso...
#include "moneda/utf8.h"
#include "proceso.h"

namespace {

using moneda::cli::Conversion;

// Exit status of a usage error (a wrong option, a missing subcommand); 1 means a value was not
// valid.
constexpr int kErrorDeUso = 2;

// The help texts are written in Windows-1252, like every text of the library, and shown in UTF-8.
std::string Texto(const char* ansi) {
  return moneda::AUtf8(ansi);
}

struct Programa {
  bool cp1252 = false;
  int estado = 0;
  std::list<std::vector<std::string>> valores;  // one list per subcommand, at a fixed address
};

// Adds a subcommand that runs `conversion` on each of its values (or each line of the standard
// input) and keeps the exit status.
CLI::App* Orden(CLI::App& app, Programa& programa, const char* nombre, const char* ayuda,
                const char* ejemplo, Conversion conversion) {
  CLI::App* orden = app.add_subcommand(nombre, Texto(ayuda));
  orden->group(Texto("\xD3rdenes"));
  orden->get_help_ptr()->group("Opciones");
  orden->footer(Texto(ejemplo));
  std::vector<std::string>& valores = programa.valores.emplace_back();
  orden
      ->add_option("valores", valores,
                   Texto("Los valores; sin ninguno, uno por l\xEDnea de la entrada est\xE1ndar"))
      ->type_name(Texto("VALOR"));
  orden->callback([&programa, &valores, conversion] {
    programa.estado =
        moneda::cli::Procesar(valores, std::cin, std::cout, programa.cp1252, conversion);
  });
  return orden;
}

void OpcionCaso(CLI::App& orden, int32_t& caso) {
  const std::map<std::string, int32_t> casos = {{"mayusculas", moneda::kCasoMayusculas},
                                                {"minusculas", moneda::kCasoMinusculas},
                                                {"tal-cual", moneda::kCasoTalCual}};
  orden.add_option("--caso", caso, Texto("May\xFAsculas, min\xFAsculas o tal cual (por defecto)"))
      ->transform(CLI::CheckedTransformer(casos).description(""))
      ->type_name("mayusculas|minusculas|tal-cual");
}

// The Spanish words CLI11 writes around the help texts, and the usage errors in Spanish.
void EnEspanol(CLI::App& app) {
  const auto formato = app.get_formatter();
  for (const auto& [ingles, espanol] : std::map<std::string, std::string>{
           {"Usage", "Uso"},
           {"OPTIONS", "OPCIONES"},
           {"SUBCOMMAND", "ORDEN"},
           {"SUBCOMMANDS", "ORDEN"},
           {"Positionals", "Argumentos"},
           {"REQUIRED", "OBLIGATORIO"},
       }) {
    formato->label(ingles, espanol);
  }
  app.option_defaults()->group("Opciones");
  app.set_help_flag("-h,--help", Texto("Muestra esta ayuda y sale"));
  app.failure_message([](const CLI::App*, const CLI::Error& e) {
    const std::map<CLI::ExitCodes, const char*> motivos = {
        {CLI::ExitCodes::RequiredError, "falta la orden o un valor obligatorio"},
        {CLI::ExitCodes::ValidationError, "valor no v\xE1lido para una opci\xF3n"},
        {CLI::ExitCodes::ConversionError, "valor no v\xE1lido para una opci\xF3n"},
        {CLI::ExitCodes::ExtrasError, "sobran argumentos"},
        {CLI::ExitCodes::OptionNotFound, "opci\xF3n desconocida"},
        {CLI::ExitCodes::ArgumentMismatch, "n\xFAmero de argumentos incorrecto"},
    };
    const auto motivo = motivos.find(static_cast<CLI::ExitCodes>(e.get_exit_code()));
    return Texto("moneda: error de uso: ") +
           (motivo == motivos.end() ? "" : Texto(motivo->second) + " (") + e.what() +
           (motivo == motivos.end() ? "" : ")") +
           Texto("\nAyuda: moneda --help, o moneda ORDEN --help\n");
  });
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  Programa programa;
  CLI::App app(Texto("moneda: n\xFAmeros, importes, fechas e identificadores espa\xF1oles, para "
                     "guiones y otros lenguajes. Cada orden toma sus valores como argumentos o, "
                     "sin ninguno, uno por l\xEDnea de la entrada est\xE1ndar, y escribe una "
                     "l\xEDnea por valor. Estado de salida: 0 si todos eran v\xE1lidos, 1 si "
                     "alguno no, 2 si la orden est\xE1 mal escrita."),
               "moneda");
  EnEspanol(app);
  app.require_subcommand(1);
  app.fallthrough();  // --cp1252 after the subcommand too
  app.add_flag("--cp1252", programa.cp1252, Texto("Lee y escribe Windows-1252 en lugar de UTF-8"));

  int32_t genero = moneda::kGeneroMasculinoCompleto;
  int32_t caso = moneda::kCasoTalCual;
  bool en_letras = false;
  CLI::App* letras = Orden(app, programa, "letras", "Un n\xFAmero entero en palabras",
                           "Ejemplo: moneda letras 1234 --genero f", [&](const std::string& v) {
                             return moneda::cli::Letras(v, genero, caso);
                           });
  letras
      ->add_option("--genero", genero,
                   Texto("Masculino ante un nombre (m: un, veintiun), femenino (f) o masculino "
                         "completo (completo: uno, veintiuno; por defecto)"))
      ->transform(CLI::CheckedTransformer(std::map<std::string, int32_t>{
                                              {"m", moneda::kGeneroMasculino},
                                              {"f", moneda::kGeneroFemenino},
                                              {"completo", moneda::kGeneroMasculinoCompleto}})
                      .description(""))
      ->type_name("m|f|completo");
  OpcionCaso(*letras, caso);
  OpcionCaso(*Orden(app, programa, "euros", "Un importe en palabras, en euros y c\xE9ntimos",
                    "Ejemplo: moneda euros 1234,56",
                    [&](const std::string& v) { return moneda::cli::Euros(v, caso); }),
             caso);
  OpcionCaso(*Orden(app, programa, "pesetas",
                    "Un importe en euros dicho en pesetas (166,386 por euro), en palabras",
                    "Ejemplo: moneda pesetas 1202,03",
                    [&](const std::string& v) { return moneda::cli::Pesetas(v, caso); }),
             caso);
  Orden(app, programa, "importe", "Un importe escrito con puntos de millar y dos decimales",
        "Ejemplo: moneda importe 1234,5", moneda::cli::Importe);
  Orden(app, programa, "fecha", "Una fecha AAAA-MM-DD como DD/MM/AAAA, o en palabras",
        "Ejemplo: moneda fecha 2024-02-05 --letras",
        [&](const std::string& v) { return moneda::cli::Fecha(v, en_letras); })
      ->add_flag("--letras", en_letras, Texto("La fecha en palabras"));
  Orden(app, programa, "dni", "El NIF de un DNI, o si la letra de un NIF es la suya",
        "Ejemplo: moneda dni 12345678", moneda::cli::Dni);
  Orden(app, programa, "cif",
        "Comprueba el car\xE1"
        "cter de control de un CIF",
        "Ejemplo: moneda cif B58378431", moneda::cli::Cif);
  Orden(app, programa, "ccc", "Comprueba los d\xEDgitos de control de una cuenta bancaria",
        "Ejemplo: moneda ccc 2100-0418-45-0200051332", moneda::cli::Ccc);
  Orden(app, programa, "nss", "Comprueba un n\xFAmero de la Seguridad Social",
        "Ejemplo: moneda nss 28/12345678/40", moneda::cli::Nss);
  Orden(app, programa, "isbn", "Comprueba un ISBN de diez o trece cifras",
        "Ejemplo: moneda isbn 0-306-40615-2", moneda::cli::Isbn);
  Orden(app, programa, "nif", "Comprueba un NIF: DNI, NIE, NIF de K, L o M, o CIF",
        "Ejemplo: moneda nif X1234567L", moneda::cli::Nif);
  Orden(app, programa, "iban",
        "Comprueba un IBAN y lo escribe en grupos de cuatro, o da el de una cuenta (CCC)",
        "Ejemplo: moneda iban 2100-0418-45-0200051332", moneda::cli::Iban);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : kErrorDeUso;
  }
  return programa.estado;
}
