// cli/main.cpp: the moneda command: the library's conversions for shell scripts and other
// languages, one subcommand each, in Spanish. The arguments are parsed by CLI11; the subcommands
// come from one table. On Windows the program starts at wmain(), to read its arguments as UTF-16
// (en_windows.h).
#include <CLI/CLI.hpp>

#include <unistd.h>  // STDIN_FILENO, STDOUT_FILENO

#include <cstdint>
#include <iostream>
#include <list>
#include <string>
#include <utility>  // std::pair
#include <vector>

#include "conversiones.h"
#include "moneda/letras.h"  // kGenero..., kCaso...
#include "proceso.h"

#ifdef _WIN32
#include "en_windows.h"
#endif

namespace {

using moneda::cli::Conversion;
using moneda::cli::Opciones;

// The options a subcommand takes besides its values.
enum OpcionesDeOrden : unsigned {
  kSinOpciones = 0,
  kGenero = 1,   // --genero m|f|completo
  kCaso = 2,     // --caso mayusculas|minusculas|tal-cual
  kLetras = 4,   // --letras
  kClasico = 8,  // --clasico
};

// A subcommand: its name, its help and example and its conversion.
struct Orden {
  const char* nombre;
  const char* ayuda;
  const char* ejemplo;
  Conversion conversion;
  unsigned opciones;
};

constexpr Orden kOrdenes[] = {
    {"letras", "Un número entero en palabras", "Ejemplo: moneda letras 1234 --genero f",
     moneda::cli::Letras, kGenero | kCaso | kClasico},
    {"euros", "Un importe en palabras, en euros y céntimos", "Ejemplo: moneda euros 1234,56",
     moneda::cli::Euros, kCaso | kClasico},
    {"pesetas", "Un importe en euros dicho en pesetas (166,386 por euro), en palabras",
     "Ejemplo: moneda pesetas 1202,03", moneda::cli::Pesetas, kCaso | kClasico},
    {"importe", "Un importe escrito con puntos de millar y dos decimales",
     "Ejemplo: moneda importe 1234,5", moneda::cli::Importe, kSinOpciones},
    {"fecha", "Una fecha AAAA-MM-DD como DD/MM/AAAA, o en palabras",
     "Ejemplo: moneda fecha 2024-02-05 --letras", moneda::cli::Fecha, kLetras | kClasico},
    {"dni", "El NIF de un DNI, o si la letra de un NIF es la suya", "Ejemplo: moneda dni 12345678",
     moneda::cli::Dni, kSinOpciones},
    {"cif", "Comprueba un CIF y dice su clase de entidad", "Ejemplo: moneda cif B58378431",
     moneda::cli::Cif, kSinOpciones},
    {"ccc", "Comprueba los dígitos de control de una cuenta bancaria",
     "Ejemplo: moneda ccc 2100-0418-45-0200051332", moneda::cli::Ccc, kSinOpciones},
    {"nss", "Comprueba un número de la Seguridad Social", "Ejemplo: moneda nss 28/12345678/40",
     moneda::cli::Nss, kSinOpciones},
    {"isbn", "Comprueba un ISBN de diez o trece cifras", "Ejemplo: moneda isbn 0-306-40615-2",
     moneda::cli::Isbn, kSinOpciones},
    {"nif", "Comprueba un NIF: DNI, NIE, NIF de K, L o M, o CIF", "Ejemplo: moneda nif X1234567L",
     moneda::cli::Nif, kSinOpciones},
    {"iban", "Comprueba un IBAN y lo escribe en grupos de cuatro, o da el de una cuenta (CCC)",
     "Ejemplo: moneda iban 2100-0418-45-0200051332", moneda::cli::Iban, kSinOpciones},
    {"iva", "Comprueba el número de IVA de un cliente de otro país de la UE",
     "Ejemplo: moneda iva FR61954506077", moneda::cli::Iva, kSinOpciones},
    {"cups", "Comprueba el CUPS de un punto de suministro de luz o gas",
     "Ejemplo: moneda cups ES1234123456789012JY", moneda::cli::Cups, kSinOpciones},
    {"catastro", "Comprueba una referencia catastral",
     "Ejemplo: moneda catastro 7837301VG8173B0001TT", moneda::cli::Catastro, kSinOpciones},
    {"cp", "La provincia de un código postal", "Ejemplo: moneda cp 28001", moneda::cli::Cp,
     kSinOpciones},
};

// A usage error, on standard error, and its exit status. `motivo` is UTF-8: it may quote the
// arguments as they came.
int ErrorDeUso(const std::string& motivo) {
  std::cerr << "moneda: error de uso: " << motivo
            << "\nAyuda: moneda --help, o moneda ORDEN --help\n";
  return moneda::cli::kErrorDeUso;
}

// An argument quoted in a usage error: «argumento».
std::string Citado(const std::string& argumento) {
  return "«" + argumento + "»";
}

// An option that takes one of a few words, each standing for a code. A word it does not know is
// a usage error that names it and the words there are.
void OpcionDePalabras(CLI::App& orden, const std::string& nombre, const char* ayuda,
                      std::vector<std::pair<std::string, int32_t>> palabras, int32_t& codigo) {
  std::string lista;
  for (const auto& palabra : palabras) lista += (lista.empty() ? "" : "|") + palabra.first;
  const auto leer = [palabras, lista](std::string& valor) -> std::string {
    for (const auto& [palabra, numero] : palabras) {
      if (valor == palabra) {
        valor = std::to_string(numero);
        return "";
      }
    }
    return "no toma " + Citado(valor) + "; toma " + lista;
  };
  orden.add_option(nombre, codigo, std::string(ayuda))
      ->transform(CLI::Validator(leer, ""))
      ->type_name(lista);
}

// The Spanish words CLI11 writes around the help texts.
void EnEspanol(CLI::App& app) {
  const auto formato = app.get_formatter();
  for (const auto& [ingles, espanol] : std::vector<std::pair<std::string, std::string>>{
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
  app.set_help_flag("-h,--help", "Muestra esta ayuda y sale");
}

// The option named `nombre` of the program or of the subcommand being read; null when there is
// none.
const CLI::Option* OpcionLlamada(const CLI::App& app, const std::string& nombre) {
  if (const CLI::Option* opcion = app.get_option_no_throw(nombre)) return opcion;
  for (const CLI::App* orden : app.get_subcommands()) {
    if (const CLI::Option* opcion = orden->get_option_no_throw(nombre)) return opcion;
  }
  return nullptr;
}

// The usage error of an exception of CLI11, in Spanish, with none of CLI11's own words: an option
// refused by its words (our validator's text), a value given to an option that takes none, an
// option given more than once or left without its value (CLI11 starts those texts with the
// option's name, and keeps the values an option was given); anything else as a miswritten command.
std::string Motivo(const CLI::App& app, const CLI::ParseError& e) {
  const std::string texto = e.what();
  switch (static_cast<CLI::ExitCodes>(e.get_exit_code())) {
    case CLI::ExitCodes::ValidationError: return texto;  // "--genero: no toma «x»; ..."
    case CLI::ExitCodes::ArgumentMismatch: {
      // A flag given a value is named without its dashes.
      std::string nombre = texto.substr(0, texto.find_first_of(": "));
      if (!nombre.starts_with('-')) nombre.insert(0, "--");
      const CLI::Option* opcion = OpcionLlamada(app, nombre);
      if (opcion != nullptr && opcion->get_expected_max() == 0) return nombre + " no toma valor";
      if (opcion != nullptr && opcion->count() > 1) {
        return nombre + " se dio más de una vez, y toma un solo valor";
      }
      return "a " + nombre + " le falta su valor";
    }
    default: return "la orden está mal escrita";
  }
}

// The usage error of what CLI11 left over, unknown to it: an option, a subcommand (when none was
// given) or an argument; "falta la orden" when nothing was left over and no subcommand given.
std::string Sobrante(const std::vector<std::string>& sobrantes, bool con_orden) {
  if (sobrantes.empty()) return "falta la orden";
  const std::string& sobrante = sobrantes.front();
  if (sobrante.starts_with('-')) return "opción desconocida: " + Citado(sobrante);
  return (con_orden ? "sobra " : "orden desconocida: ") + Citado(sobrante);
}

// A subcommand as added to CLI11, with the values it was given.
struct OrdenAnadida {
  const Orden& fila;
  CLI::App* orden;
  std::vector<std::string> valores;
};

// The command, given its arguments in UTF-8 (or, outside Windows, as they came).
int Moneda(int argc, const char* const* argv) {
  Opciones opciones;
  bool cp1252 = false;
  CLI::App app(
      std::string("moneda: números, importes, fechas e identificadores españoles, para "
                  "guiones y otros lenguajes. Cada orden toma sus valores como argumentos o, "
                  "sin ninguno, uno por línea de la entrada estándar, y escribe una "
                  "línea por valor. Estado de salida: 0 si todos eran válidos, 1 si "
                  "alguno no, 2 si la orden está mal escrita, 3 si no se pudo leer la "
                  "entrada o escribir la salida."),
      "moneda");
  EnEspanol(app);
  app.require_subcommand(1);
  app.allow_extras();  // named in Spanish below: an unknown subcommand, option or argument
  app.fallthrough();   // --cp1252 after the subcommand too
  // A flag takes no value: "--clasico=no" is refused, not read as CLI11's true or false.
  app.option_defaults()->disable_flag_override();
  app.add_flag("--cp1252", cp1252, "Lee y escribe Windows-1252 en lugar de UTF-8");

  std::list<OrdenAnadida> ordenes;  // at fixed addresses: CLI11 keeps the values' address
  for (const Orden& fila : kOrdenes) {
    CLI::App* orden = app.add_subcommand(fila.nombre, std::string(fila.ayuda));
    OrdenAnadida& anadida = ordenes.emplace_back(OrdenAnadida{fila, orden, {}});
    orden->group("Órdenes");
    orden->get_help_ptr()->group("Opciones");
    orden->footer(std::string(fila.ejemplo));
    orden
        ->add_option("valores", anadida.valores,
                     "Los valores; sin ninguno, uno por línea de la entrada estándar")
        ->type_name("VALOR");
    if ((fila.opciones & kGenero) != 0) {
      OpcionDePalabras(*orden, "--genero",
                       "Masculino ante un nombre (m: un, veintiún), femenino (f) o masculino "
                       "completo (completo: uno, veintiuno; por defecto)",
                       {{"m", moneda::kGeneroMasculino},
                        {"f", moneda::kGeneroFemenino},
                        {"completo", moneda::kGeneroMasculinoCompleto}},
                       opciones.genero);
    }
    if ((fila.opciones & kCaso) != 0) {
      OpcionDePalabras(*orden, "--caso",
                       "Mayúsculas, minúsculas o tal cual (por defecto: las de hoy en "
                       "minúsculas, las clásicas como las escribe la biblioteca)",
                       {{"mayusculas", moneda::kCasoMayusculas},
                        {"minusculas", moneda::kCasoMinusculas},
                        {"tal-cual", moneda::kCasoTalCual}},
                       opciones.caso);
    }
    if ((fila.opciones & kLetras) != 0) {
      orden->add_flag("--letras", opciones.en_letras, "La fecha en palabras");
    }
    if ((fila.opciones & kClasico) != 0) {
      orden->add_flag("--clasico", opciones.clasico,
                      std::string("Las palabras clásicas de la biblioteca, byte a byte (como "
                                  "NumeroALetras), en lugar de las de hoy"));
    }
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    app.exit(e);
    if (std::cout.flush()) return moneda::cli::kTodosValidos;
    std::cerr << "moneda: no se puede escribir la ayuda en la salida estándar\n";
    return moneda::cli::kErrorDeEntradaSalida;
  } catch (const CLI::ParseError& e) {
    // No subcommand: CLI11 says one is required before it names what it did not know.
    if (static_cast<CLI::ExitCodes>(e.get_exit_code()) == CLI::ExitCodes::RequiredError) {
      return ErrorDeUso(Sobrante(app.remaining(), false));
    }
    return ErrorDeUso(Motivo(app, e));
  }

  const OrdenAnadida* elegida = nullptr;
  for (const OrdenAnadida& anadida : ordenes) {
    if (anadida.orden->parsed()) elegida = &anadida;
  }
  if (!app.remaining().empty()) return ErrorDeUso(Sobrante(app.remaining(), true));
  return moneda::cli::Procesar(elegida->valores, STDIN_FILENO, STDOUT_FILENO, cp1252,
                               elegida->fila.conversion, opciones);
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
  moneda::cli::PrepararEntradaSalida();
  const moneda::cli::ArgumentosUtf8 argumentos(argc, argv);
  return Moneda(argumentos.argc(), argumentos.argv());
}
#else
int main(int argc, char** argv) {
  return Moneda(argc, argv);
}
#endif
