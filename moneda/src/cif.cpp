// moneda/src/cif.cpp: the tax code of Spanish companies and other entities (CIF).
#include "moneda/cif.h"

#include <string>
#include <string_view>

#include "detail/ascii.h"           // Mayuscula, SoloCifras
#include "detail/en_windows1252.h"  // En1252
#include "moneda/filtros.h"         // QuitarCaracteres, kSeparadores

namespace moneda::clasico {

// Gives the kind of entity that the first letter of a CIF names, in either case. The accented
// names go through En1252, while the others are plain literals. K, L and M give the empty text,
// and any letter not listed gives the error text.
std::string TipoEntidadCIF(char letra) {
  switch (detail::Mayuscula(letra)) {
    case 'A': return std::string(detail::En1252<"Sociedad Anónima">());
    case 'B': return "Sociedad de Responsabiliad Limitada";
    case 'C': return "Sociedad Colectiva";
    case 'D': return "Sociedad Comanditaria";
    case 'E': return "Comunidad de Bienes";
    case 'F': return "Sociedad Cooperativa";
    case 'G': return std::string(detail::En1252<"Asociación u otro tipo no definido">());
    case 'H': return "Comunidades de Propietarios";
    case 'K':
    case 'L':
    case 'M': return "";
    case 'P': return std::string(detail::En1252<"Corporación Local">());
    case 'Q': return std::string(detail::En1252<"Organismo Autónomo">());
    case 'S': return std::string(detail::En1252<"Organo de la Administración">());
    case 'X': return "Extrangero Ver NIE";
    default: return "Error en primera letra";
  }
}

// After the characters in kSeparadores are removed, the text must have nine characters with digits
// in places 1 to 7. The first and last characters are checked only against the computed control.
// The result is 1 or 0.
int32_t CIFValido(std::string_view cif) {
  const std::string t = QuitarCaracteres(kSeparadores, cif);
  if (t.size() != 9 || !detail::SoloCifras(std::string_view(t).substr(1, 7))) return 0;
  int32_t suma = 0;
  for (std::size_t i = 1; i <= 7; ++i) {
    const int32_t cifra = t[i] - '0';
    // Odd positions add the digits of the doubled digit (at most 18: 1 + 8).
    suma += i % 2 == 0 ? cifra : 2 * cifra / 10 + 2 * cifra % 10;
  }
  // Example with digits 1234567: the odd places 1, 3, 5 and 7 double to 2, 6, 10 and 14, whose
  // digits sum to 2 + 6 + 1 + 5 = 14. The even places add 2 + 4 + 6 = 12, so suma is 26 and
  // control is 4.
  const int32_t control = 10 - suma % 10;  // 1 to 10
  const char primera = detail::Mayuscula(t[0]);
  // Only a first letter P or X expects a letter, with 1 to 10 giving A to J (4 gives D). Any other
  // first letter expects a digit, and a control of 10 becomes '0'.
  const int32_t esperado =
      primera == 'P' || primera == 'X' ? 'A' - 1 + control : '0' + control % 10;
  return t[8] == esperado ? 1 : 0;
}

}  // namespace moneda::clasico
