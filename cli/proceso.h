// cli/proceso.h: the loop every subcommand shares: values in, one line out for each.
//
// Every line goes to standard output, the failures too, so that line N of the output always
// answers value N; only usage errors go to standard error. --cp1252 switches both the values read
// and the lines written to Windows-1252.
#ifndef CLI_PROCESO_H_
#define CLI_PROCESO_H_

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "conversiones.h"

namespace moneda::cli {

// Runs `conversion` on each of `valores` or, when there is none, on each line of `entrada` (a
// final "\r" dropped), and writes one line for each to `salida`, in order: the result, the value
// and why it is not valid, or where an unreadable value was ("argumento 2", "l\xEDnea 7") and
// what was expected. Values come and lines go in UTF-8, or in Windows-1252 with `cp1252`.
// Returns the exit status: 0 when every value was correct, 1 otherwise.
[[nodiscard]] int Procesar(const std::vector<std::string>& valores, std::istream& entrada,
                           std::ostream& salida, bool cp1252, const Conversion& conversion);

}  // namespace moneda::cli

#endif  // CLI_PROCESO_H_
