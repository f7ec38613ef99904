// moneda/include/moneda/catastro.h: the cadastral reference (referencia catastral) of
// a Spanish property, on its property tax receipt, rent contract and deed (UTF-8).
//
// A reference has 20 characters: 14 of the parcel, 4 of the property within it and 2 control
// letters. The parcel of an urban property is its seven digits and the seven of its map sheet
// (7837301 VG8173B); a rural one's is the province (two digits), the municipality (three), the
// sector (a letter), the polygon (three) and the parcel (five) (13077 A 018 00039); the large
// properties of special kind (airports, dams, motorways) have parcels of their own shape
// (4A08169 P03PRAT). Letters include Ñ.
//
// Each control letter is a weighted sum mod 23 of eleven characters (the first is of the parcel's
// first seven and the property's four, the second of the parcel's last seven and the same four),
// a digit counting its value and a letter its place in A to Z with Ñ after N (A = 1, Ñ = 15,
// Z = 27), in the letters "MQWERTYUIOPASDFGHJKLBZX". Every routine here passes over the separators
// of kSeparadores (moneda/filtros.h: "-/_,. ") between any two characters and reads letters of
// either case, "ñ" included.
//
// The reasons of a verdict (moneda/veredicto.h), in their order:
//   caracter: a character other than a letter (Ñ included), a digit or a separator;
//   largo:    not 20 characters;
//   forma:    a digit or Ñ where a control letter belongs;
//   control:  wrong control letters; the verdict carries the right ones.
// python-stdnum's es.referenciacatastral (Debian's python3-stdnum) takes the same references,
// written with the separators it takes (blank and hyphen).
#ifndef MONEDA_CATASTRO_H_
#define MONEDA_CATASTRO_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "moneda/api.h"
#include "moneda/veredicto.h"

namespace moneda {

// The kind of property the parcel's shape says: urbana (its first seven characters digits),
// rustica (five digits, the sector's letter and eight digits), especial (any other shape);
// ninguna where the text is not 20 characters of a reference.
enum class ClaseCatastro : uint8_t { ninguna, urbana, rustica, especial };

// The kind, the reason, and the two right control letters where the reason is `control`
// ({'\0', '\0'} otherwise).
struct VeredictoCatastro {
  ClaseCatastro clase;
  Motivo motivo;
  std::array<char, 2> control;

  [[nodiscard]] bool operator==(const VeredictoCatastro&) const = default;
};

// ExaminarReferenciaCatastral()
//
// The verdict on a cadastral reference, its reasons looked for in the order of
// moneda/veredicto.h.
//   ExaminarReferenciaCatastral("7837301-VG8173B-0001 TT") == {urbana, valido, {'\0', '\0'}}
//   ExaminarReferenciaCatastral("13077A018000390000MS") == {rustica, valido, {'\0', '\0'}}
//   ExaminarReferenciaCatastral("4A08169P03PRAT0001LR") == {especial, valido, {'\0', '\0'}}
//   ExaminarReferenciaCatastral("7837301 VG8173B 0001 NN") == {urbana, control, {'T', 'T'}}
//   ExaminarReferenciaCatastral("7837301 VG8173B 0001 T1") == {urbana, forma, {'\0', '\0'}}
//   ExaminarReferenciaCatastral("783301 VG8173B 0001 TT") == {ninguna, largo, {'\0', '\0'}}
//   ExaminarReferenciaCatastral("7837301/VG8173B*0001 TT") == {ninguna, caracter, {'\0', '\0'}}
[[nodiscard]] MONEDA_API VeredictoCatastro ExaminarReferenciaCatastral(std::string_view texto);

// ReferenciaCatastralValida()
//
// true where ExaminarReferenciaCatastral() says valido.
//   ReferenciaCatastralValida("9872023 VH5797S 0001 WX") == true
//   ReferenciaCatastralValida("9872023 VH5797S 0001 WY") == false   (the letters are WX)
[[nodiscard]] MONEDA_API bool ReferenciaCatastralValida(std::string_view texto);

// CompactarReferenciaCatastral()
//
// A valid reference in capitals with no separator ("Ñ" in UTF-8); the empty text for a text that
// is not one.
//   CompactarReferenciaCatastral("7837301-vg8173b-0001 tt") == "7837301VG8173B0001TT"
//   CompactarReferenciaCatastral("7837301-VG8173B-0001 NN") == ""
[[nodiscard]] MONEDA_API std::string CompactarReferenciaCatastral(std::string_view texto);

// FormatearReferenciaCatastral()
//
// A valid reference in its printed form: the parcel's two halves of seven, the property's four
// and the control letters, separated by one blank; the empty text for a text that is not one.
//   FormatearReferenciaCatastral("7837301VG8173B0001TT") == "7837301 VG8173B 0001 TT"
//   FormatearReferenciaCatastral("13077A018000390000MS") == "13077A0 1800039 0000 MS"
//   FormatearReferenciaCatastral("7837301VG8173B0001NN") == ""
[[nodiscard]] MONEDA_API std::string FormatearReferenciaCatastral(std::string_view texto);

}  // namespace moneda

#endif  // MONEDA_CATASTRO_H_
