// moneda/src/codigo_postal.cpp: the province of a Spanish postal code.
#include "moneda/codigo_postal.h"

#include <array>
#include <cstddef>  // std::size_t
#include <string>
#include <string_view>

#include "detail/ascii.h"        // SoloCifras
#include "detail/separadores.h"  // EsSeparador

namespace moneda {
namespace {

// The provinces by their statistics office (INE) code, 01 to 52; none for 00.
constexpr std::array<std::string_view, 53> kProvincias = {
    "",                        // 00
    "Araba/Álava",             // 01
    "Albacete",                // 02
    "Alicante/Alacant",        // 03
    "Almería",                 // 04
    "Ávila",                   // 05
    "Badajoz",                 // 06
    "Illes Balears",           // 07
    "Barcelona",               // 08
    "Burgos",                  // 09
    "Cáceres",                 // 10
    "Cádiz",                   // 11
    "Castellón/Castelló",      // 12
    "Ciudad Real",             // 13
    "Córdoba",                 // 14
    "A Coruña",                // 15
    "Cuenca",                  // 16
    "Girona",                  // 17
    "Granada",                 // 18
    "Guadalajara",             // 19
    "Gipuzkoa",                // 20
    "Huelva",                  // 21
    "Huesca",                  // 22
    "Jaén",                    // 23
    "León",                    // 24
    "Lleida",                  // 25
    "La Rioja",                // 26
    "Lugo",                    // 27
    "Madrid",                  // 28
    "Málaga",                  // 29
    "Murcia",                  // 30
    "Navarra",                 // 31
    "Ourense",                 // 32
    "Asturias",                // 33
    "Palencia",                // 34
    "Las Palmas",              // 35
    "Pontevedra",              // 36
    "Salamanca",               // 37
    "Santa Cruz de Tenerife",  // 38
    "Cantabria",               // 39
    "Segovia",                 // 40
    "Sevilla",                 // 41
    "Soria",                   // 42
    "Tarragona",               // 43
    "Teruel",                  // 44
    "Toledo",                  // 45
    "Valencia/València",       // 46
    "Valladolid",              // 47
    "Bizkaia",                 // 48
    "Zamora",                  // 49
    "Zaragoza",                // 50
    "Ceuta",                   // 51
    "Melilla",                 // 52
};

}  // namespace

// Separators are skipped anywhere in the text, and what remains must be exactly five digits. The
// first two digits form the index into kProvincias; for example, "28 001" gives 28, which is
// "Madrid". Any other length or any non-digit gives the empty text.
std::string ProvinciaCodigoPostal(std::string_view texto) {
  // Holds at most the five characters kept; only the first `largo` of them are ever read.
  std::array<char, 5> cifras{};
  std::size_t largo = 0;
  for (const char c : texto) {
    if (detail::EsSeparador(c)) continue;
    // A sixth character that is not a separator returns at once, so the buffer is never written
    // past its end and the rest of a long text is not read.
    if (largo == cifras.size()) return "";
    cifras[largo++] = c;
  }
  // Characters are stored before they are checked, so a letter or symbol is rejected here by
  // SoloCifras rather than in the loop.
  if (largo != cifras.size() || !detail::SoloCifras({cifras.data(), largo})) return "";
  // Both characters are known to be digits here, so the value lies between 0 and 99.
  const auto provincia = static_cast<std::size_t>((cifras[0] - '0') * 10 + (cifras[1] - '0'));
  // Codes 53 to 99 fall outside the table. Entry 00 holds the empty text, so code 00 gives the
  // same result as those codes.
  return provincia < kProvincias.size() ? std::string(kProvincias[provincia]) : "";
}

}  // namespace moneda
