// check/numero_libro.h: is a typed text an acceptable book number (ISBN)?
//
// Only the digits of the text count; blanks, separators and letters anywhere are passed over.
//  - The digits, weighted by their place from the end (the last 1, the one before it 2, ...), must
//    add up to a multiple of 11: the ten-digit ISBN rule, applied to any count of digits.
//  - An 'X' or 'x' that is the last character once blanks and the separators "-/_,. " are set
//    aside is a final digit of value 10: 0-8044-2957-X is valid.
//  - Exactly thirteen digits (and no final 'X') are judged by the thirteen-digit rule: weights
//    1, 3, 1, 3, ... from the first digit, sum divisible by 10: 978-0-306-40615-7 is valid.
// One pass over the text, 16 bytes at a time on x86 (SSE2); any length is fine.
#ifndef CHECK_NUMERO_LIBRO_H_
#define CHECK_NUMERO_LIBRO_H_

#include <string>

namespace moneda {

// ValidarNumeroLibro()
//
//   ValidarNumeroLibro("0-306-40615-2") == true      ValidarNumeroLibro("0-306-40615-3") == false
//   ValidarNumeroLibro("") == true (no digits: sum 0)
[[nodiscard]] bool ValidarNumeroLibro(std::string texto);

}  // namespace moneda

#endif  // CHECK_NUMERO_LIBRO_H_
