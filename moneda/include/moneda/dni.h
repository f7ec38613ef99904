// moneda/include/moneda/dni.h: the control letter of a Spanish national identity number (DNI).
//
// The number followed by its letter is the person's tax number (NIF): 12345678Z. The letter is
// the published table's entry for the number's remainder by 23, from 'T' (0) to 'E' (22). A text of
// exactly eight digits is read in one step as a 64-bit word; any other text as NumeroANumero reads.
#ifndef MONEDA_DNI_H_
#define MONEDA_DNI_H_

#include <concepts>  // std::same_as
#include <cstdint>
#include <string_view>

#include "moneda/api.h"

namespace moneda::clasico {

// LetraDNI()
//
// The control letter of a number from 0 up to INT32_MAX.
//   LetraDNI(12345678) == 'Z'      LetraDNI(0) == 'T'      LetraDNI(22) == 'E'
//   LetraDNI(23) == 'T'            LetraDNI(99999999) == 'R'
// The text overload reads the number with NumeroANumero(): points, hyphens, blanks and letters are
// passed over (a leading foreigner's letter too) and a ',' ends the reading.
//   LetraDNI("12.345.678") == 'Z'  LetraDNI("12345678-Z") == 'Z'  LetraDNI("1234,5678") == 'S'
//   LetraDNI("") == 'T' (reads 0)
// A negative number has no letter and gives '\0'; so does a text that reads negative (a leading
// '-', or digits beyond the 32-bit range that wrap):
//   LetraDNI(-1) == '\0'           LetraDNI("-12345678") == '\0'  LetraDNI("3000000000") == '\0'
[[nodiscard]] MONEDA_API char LetraDNI(int32_t numero);
[[nodiscard]] MONEDA_API char LetraDNI(std::string_view texto);
// A character is not a number: LetraDNI('5') would read 53.
template <std::same_as<char> Caracter>
char LetraDNI(Caracter) = delete;

}  // namespace moneda::clasico

namespace moneda {

// For the callers of the routines' first names.
using clasico::LetraDNI;

}  // namespace moneda

#endif  // MONEDA_DNI_H_
