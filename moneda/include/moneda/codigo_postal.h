// moneda/include/moneda/codigo_postal.h: the province of a Spanish postal code.
//
// A Spanish postal code has five digits, the first two the province's code in the statistics
// office's (INE) list: 01 (Araba/Álava) to 50 (Zaragoza), 51 Ceuta and 52 Melilla. Separators
// ("-/_,. ") are removed first, as the identifier checks remove them; the leading zero counts, so
// four digits are no postal code.
//
// The names are the official ones (each province's own, or both where two languages are official:
// "Alicante/Alacant"), in UTF-8, with the article before the noun ("A Coruña", "Las
// Palmas", "La Rioja", "Illes Balears") where the statistics office's list puts it after.
#ifndef MONEDA_CODIGO_POSTAL_H_
#define MONEDA_CODIGO_POSTAL_H_

#include <string>
#include <string_view>

#include "moneda/api.h"

namespace moneda {

// ProvinciaCodigoPostal()
//
// The province's name for a valid postal code (01000 to 52999), the empty text for anything else.
//   ProvinciaCodigoPostal("28001") == "Madrid"
//   ProvinciaCodigoPostal("08001") == "Barcelona"
//   ProvinciaCodigoPostal("01001") == "Araba/Álava"
//   ProvinciaCodigoPostal("15 001") == "A Coruña"
//   ProvinciaCodigoPostal("52001") == "Melilla"
//   ProvinciaCodigoPostal("53001") == ""    ProvinciaCodigoPostal("00001") == ""
//   ProvinciaCodigoPostal("8001") == ""     (four digits: the leading zero is missing)
//   ProvinciaCodigoPostal("E-28001") == ""
[[nodiscard]] MONEDA_API std::string ProvinciaCodigoPostal(std::string_view texto);

}  // namespace moneda

#endif  // MONEDA_CODIGO_POSTAL_H_
