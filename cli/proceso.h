// cli/proceso.h: the loop every subcommand shares: values in, one line out for each.
//
// Every line goes to standard output, the failures too, so that line N of the output always
// answers value N; only usage errors and failed reads and writes go to standard error. A value's
// line is one line whatever bytes it holds: control bytes (line ends among them) and the
// backslash are written escaped as in C ("\n", "\t", "\x01", "\\"). --cp1252 switches both the
// values read and the lines written to Windows-1252. A UTF-8 byte-order mark before the first
// line of the input is skipped, as text tools do.
#ifndef CLI_PROCESO_H_
#define CLI_PROCESO_H_

#include <string>
#include <vector>

#include "conversiones.h"

namespace moneda::cli {

// The exit statuses of the program.
enum Estado : int {
  kTodosValidos = 0,
  kAlgunoNoValido = 1,
  kErrorDeUso = 2,
  kErrorDeEntradaSalida = 3,  // the input could not be read, or the output written
};

// Runs `conversion` on each of `valores` or, when there is none, on each line of the file
// descriptor `entrada` (a final "\r" dropped), and writes one line for each to `salida`, in
// order: the result, the value and why it is not valid, or where an unreadable value was
// ("argumento 2", "línea 7") and what was expected. Values come and lines go in UTF-8, or in
// Windows-1252 with `cp1252`; on Windows the arguments are always UTF-8, and a console is written
// as characters (en_windows.h). Reads and writes go in large blocks (bloques.h). A failed read or
// write ends the run with a message on standard error.
[[nodiscard]] Estado Procesar(const std::vector<std::string>& valores, int entrada, int salida,
                              bool cp1252, Conversion conversion, const Opciones& opciones);

}  // namespace moneda::cli

#endif  // CLI_PROCESO_H_
