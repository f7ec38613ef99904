// moneda/src/iban.cpp: the IBAN, and the Spanish one built from a bank account code (CCC).
#include "moneda/iban.h"

#include <algorithm>  // std::copy_n
#include <array>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "detail/ascii.h"           // EsDigito, SoloCifras
#include "detail/control_cuenta.h"  // DigitosControlCCC
#include "detail/ocho_cifras.h"     // Palabra, OchoCifras, ValorOchoCifras
#include "detail/paises_iban.h"     // kPaisesIBAN, kLargoIBAN
#include "detail/separadores.h"     // kEsSeparador
#include "moneda/cuenta.h"          // ExaminarCuenta
#include "moneda/filtros.h"         // QuitarCaracteres, kSeparadores

namespace moneda {
namespace {

constexpr std::size_t kLargoMaximo = 34;  // ISO 13616: no IBAN is longer
constexpr std::string_view kCaracteres = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The value of each byte in the check: '0'-'9' 0 to 9, a letter of either case 10 to 35; a
// separator is passed over and every other byte ends the reading.
constexpr uint8_t kSeparador = 0xFE;
constexpr uint8_t kOtro = 0xFF;
constexpr std::array<uint8_t, 256> kValor = [] {
  std::array<uint8_t, 256> valor{};
  valor.fill(kOtro);
  for (std::size_t b = 0; b < 256; ++b) {
    if (detail::kEsSeparador[b]) valor[b] = kSeparador;
  }
  for (std::size_t v = 0; v < kCaracteres.size(); ++v) {
    const auto c = static_cast<unsigned char>(kCaracteres[v]);
    valor[c] = static_cast<uint8_t>(v);
    if (v >= 10) valor[static_cast<std::size_t>(c - 'A' + 'a')] = static_cast<uint8_t>(v);
  }
  return valor;
}();

// The remainder by 97 of a number written in IBAN characters, carried along as they come: a
// digit adds one decimal digit, a letter (10 to 35) two, a run of eight digits eight at once.
// Kept below 10^16, so that the next step (times 10^8 or 100) stays within 64 bits.
class Resto97 {
 public:
  void Caracter(uint64_t valor) {
    resto_ = resto_ * (valor < 10 ? 10 : 100) + valor;
    if (resto_ >= kLimite) resto_ %= 97;
  }
  void OchoCifras(uint64_t palabra) {
    resto_ = resto_ % 97 * 100'000'000 + static_cast<uint64_t>(detail::ValorOchoCifras(palabra));
  }
  [[nodiscard]] uint64_t Valor() const { return resto_ % 97; }

 private:
  static constexpr uint64_t kLimite = 10'000'000'000'000'000;
  uint64_t resto_ = 0;
};

// The value of a letter or digit in the check: 0 to 35.
uint64_t ValorDe(char c) {
  return kValor[static_cast<unsigned char>(c)];
}

constexpr bool EsEspanol(std::string_view iban) {
  return iban.size() >= 2 && iban[0] == 'E' && iban[1] == 'S';
}

// The check digits that make the remainder 1, given the remainder with "00" in their place: 98
// minus it, from 02 to 98 (00, 01 and 99 never occur, even where the sum would pass).
constexpr std::array<char, 2> DigitosControl(uint64_t resto_con_ceros) {
  const uint64_t control = 98 - resto_con_ceros % 97;
  return {static_cast<char>('0' + control / 10), static_cast<char>('0' + control % 10)};
}

// The remainder with "00" in the check digits' place of an IBAN of country `primera` `segunda`
// whose characters after the first four left `resto`: the country's letters count after the
// account, then the check digits.
uint64_t RestoConCeros(Resto97 resto, char primera, char segunda) {
  resto.Caracter(ValorDe(primera));
  resto.Caracter(ValorDe(segunda));
  return resto.Valor() * 100;
}

// The verdict on an IBAN of the country's length, its check digits digits, and for Spain an
// account of digits, given its remainder with "00" in the check digits' place: the Spanish
// account's own check digits, then the IBAN's.
constexpr std::array<char, 2> kNinguno{};
[[gnu::always_inline]] inline VeredictoIBAN Controles(std::string_view t,
                                                      uint64_t resto_con_ceros) {
  if (EsEspanol(t)) {
    const std::array<char, 2> digitos = detail::DigitosControlCCC(t.substr(4));
    if (t[kLugarControlCuenta] != digitos[0] || t[kLugarControlCuenta + 1] != digitos[1]) {
      return {Motivo::control, digitos, kLugarControlCuenta};
    }
  }
  const std::array<char, 2> esperado = DigitosControl(resto_con_ceros);
  if (t[kLugarControlIBAN] != esperado[0] || t[kLugarControlIBAN + 1] != esperado[1]) {
    return {Motivo::control, esperado, kLugarControlIBAN};
  }
  return {Motivo::valido, kNinguno, 0};
}

// Whether some country of the registry has IBANs of `largo` characters.
constexpr std::array<bool, kLargoMaximo + 1> kLargoDeAlguno = [] {
  std::array<bool, kLargoMaximo + 1> hay{};
  for (const detail::PaisIBAN& pais : detail::kPaisesIBAN) hay[pais.largo] = true;
  return hay;
}();

// 10^n modulo 97.
constexpr uint64_t DiezALa(int n) {
  uint64_t potencia = 1;
  for (int i = 0; i < n; ++i) potencia = potencia * 10 % 97;
  return potencia;
}

// The electronic form of a Spanish IBAN, "ES" in capitals and 22 digits, the form most are stored
// in, read as words with no copy: whether the text has that form, and then its verdict. Its
// account is three numbers, A (eight digits), B (eight) and C (four), and with "ES00" after it
// the whole is A 10^18 + B 10^10 + C 10^6 + "ES00", each term taken modulo 97 apart.
struct Electronico {
  bool leido;
  VeredictoIBAN veredicto;
};
[[gnu::always_inline]] inline Electronico LeerElectronico(std::string_view texto) {
  constexpr std::size_t kLargoEspanol = 24;
  constexpr uint64_t kEspanaConCeros = (kValor['E'] * 100 + kValor['S']) * 100;
  constexpr Electronico kNoLeido = {false, {Motivo::largo, kNinguno, 0}};
  if (texto.size() != kLargoEspanol) return kNoLeido;
  const char* const t = texto.data();
  const uint64_t primera = detail::Palabra(t);
  const uint64_t ultima = detail::Palabra(t + 16);
  // "ES" in capitals, with the two letters' bytes then taken for zeros.
  if ((primera & 0xFFFF) != ('E' | 'S' << 8) ||
      !detail::OchoCifras((primera & ~uint64_t{0xFFFF}) | 0x3030) ||
      !detail::OchoCifras(detail::Palabra(t + 8)) || !detail::OchoCifras(ultima)) {
    return kNoLeido;
  }
  // C is the high half of the last word, behind four zeros.
  const auto a = static_cast<uint64_t>(detail::ValorOchoCifras(detail::Palabra(t + 4)));
  const auto b = static_cast<uint64_t>(detail::ValorOchoCifras(detail::Palabra(t + 12)));
  const auto c = static_cast<uint64_t>(
      detail::ValorOchoCifras((ultima & 0xFFFF'FFFF'0000'0000) | 0x3030'3030));
  const uint64_t resto =
      (a * DiezALa(18) + b * DiezALa(10) + c * DiezALa(6) + kEspanaConCeros) % 97;
  return {true, Controles(texto, resto)};
}

#if defined(__SSE2__)
// The yes/no answer on a text, or that the text is not in the electronic form.
enum class Respuesta : uint8_t { no, si, otra_forma };

// The weights of the 24 bytes, in 16-bit lanes. The IBAN's: with the account first, then "ES"
// (14 28) and the check digits, the digit at place i (from 4) is worth 10^(29 - i) and the check
// digits 10 and 1, all modulo 97. The account's: bank and office (places 4 to 11) with the last
// eight weights of its rule, the account number (14 to 23) with all ten, times 2^10, so that
// both sums (at most 9 times the sum of the weights, 495) share one lane.
struct PesosElectronico {
  alignas(16) std::array<int16_t, 24> iban{};
  alignas(16) std::array<int16_t, 24> cuenta{};
};
constexpr int kBitsSumaCuenta = 10;
constexpr PesosElectronico kPesosElectronico = [] {
  PesosElectronico pesos;
  pesos.iban[kLugarControlIBAN] = 10;
  pesos.iban[kLugarControlIBAN + 1] = 1;
  for (int i = 4; i < 24; ++i) {
    pesos.iban[static_cast<std::size_t>(i)] = static_cast<int16_t>(DiezALa(29 - i));
  }
  for (std::size_t i = 0; i < 8; ++i) {
    pesos.cuenta[4 + i] = static_cast<int16_t>(detail::kPesosCuenta[2 + i]);
  }
  for (std::size_t i = 0; i < 10; ++i) {
    pesos.cuenta[14 + i] = static_cast<int16_t>(detail::kPesosCuenta[i] << kBitsSumaCuenta);
  }
  return pesos;
}();

// The dot product of three vectors of eight values with the weights from `pesos` on, in four
// 32-bit lanes.
[[gnu::always_inline]] inline __m128i Producto(__m128i a, __m128i b, __m128i c,
                                               const int16_t* pesos) {
  const auto peso = [pesos](int k) {
    return _mm_load_si128(reinterpret_cast<const __m128i*>(pesos + 8 * k));
  };
  return _mm_add_epi32(_mm_add_epi32(_mm_madd_epi16(a, peso(0)), _mm_madd_epi16(b, peso(1))),
                       _mm_madd_epi16(c, peso(2)));
}

// The yes/no answer on the electronic form with SSE2, with no branch on the digits: its 24 bytes
// in two overlapping loads, every byte after "ES" checked a digit at once, and the three sums the
// answer stands on taken together as dot products of the digits' values with the weights: the
// IBAN's, whose remainder by 97 is 1 in a valid one, and the account's two.
[[gnu::always_inline]] inline Respuesta ValidoElectronico(std::string_view texto) {
  constexpr uint32_t kEspana = (kValor['E'] * 100 + kValor['S']) * 100 % 97;
  if (texto.size() != 24) return Respuesta::otra_forma;
  const char* const t = texto.data();
  const __m128i cifra = _mm_set1_epi8('0');
  const __m128i nueve = _mm_set1_epi8(9);
  const __m128i primeros =
      _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t)), cifra);
  const __m128i ultimos =
      _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t + 8)), cifra);
  const auto cifras = static_cast<uint32_t>(
      _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(primeros, nueve), primeros)) |
      _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(ultimos, nueve), ultimos)) << 16);
  if ((detail::Palabra(t) & 0xFFFF) != ('E' | 'S' << 8) || (cifras | 3) != 0xFFFF'FFFF) {
    return Respuesta::otra_forma;
  }
  // The values of bytes 0-7, 8-15 and 16-23 in 16-bit lanes ("ES" weighs nothing).
  const __m128i cero = _mm_setzero_si128();
  const __m128i a = _mm_unpacklo_epi8(primeros, cero);
  const __m128i b = _mm_unpackhi_epi8(primeros, cero);
  const __m128i c = _mm_unpackhi_epi8(ultimos, cero);
  const __m128i iban = Producto(a, b, c, kPesosElectronico.iban.data());
  const __m128i cuenta = Producto(a, b, c, kPesosElectronico.cuenta.data());
  // Each one's four lanes added up: the IBAN's sum in lane 0, the account's in lane 1.
  __m128i sumas = _mm_add_epi32(_mm_unpacklo_epi32(iban, cuenta), _mm_unpackhi_epi32(iban, cuenta));
  sumas = _mm_add_epi32(sumas, _mm_unpackhi_epi64(sumas, sumas));
  const auto suma_iban = static_cast<uint32_t>(_mm_cvtsi128_si32(sumas));
  const auto suma_cuenta = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(sumas, 4)));
  constexpr uint32_t kMascara = (uint32_t{1} << kBitsSumaCuenta) - 1;
  // Check digits 00, 01 and 99 never occur, even where the sum would pass.
  const auto control =
      static_cast<uint32_t>((t[kLugarControlIBAN] - '0') * 10 + (t[kLugarControlIBAN + 1] - '0'));
  const bool valido =
      (suma_iban + kEspana) % 97 == 1 && control - 2 <= 96 &&
      detail::CifraDeSuma(suma_cuenta & kMascara) == t[kLugarControlCuenta] &&
      detail::CifraDeSuma(suma_cuenta >> kBitsSumaCuenta) == t[kLugarControlCuenta + 1];
  return valido ? Respuesta::si : Respuesta::no;
}
#endif

// Reads the IBAN in `texto` into `iban`: its characters in capitals without the separators, `n`
// of them. Gives the verdict, by the reasons' order; the characters read are the IBAN only where
// it is valido. A fixed buffer: no allocation.
using CaracteresIBAN = std::array<char, kLargoMaximo>;
VeredictoIBAN LeerIBAN(std::string_view texto, CaracteresIBAN& iban, std::size_t& n) {
  constexpr VeredictoIBAN kCaracter = {Motivo::caracter, kNinguno, 0};
  constexpr VeredictoIBAN kLargo = {Motivo::largo, kNinguno, 0};
  constexpr VeredictoIBAN kForma = {Motivo::forma, kNinguno, 0};
  n = 0;
  std::size_t i = 0;
  Resto97 resto;  // of the characters after the first four, read as they come
  while (i < texto.size()) {
    // After the first four, runs of eight digits, the bulk of most account numbers, at once.
    if (n >= 4 && texto.size() - i >= 8 && n + 8 <= kLargoMaximo) {
      const uint64_t palabra = detail::Palabra(texto.data() + i);
      if (detail::OchoCifras(palabra)) {
        resto.OchoCifras(palabra);
        std::copy_n(texto.data() + i, 8, iban.data() + n);
        i += 8;
        n += 8;
        continue;
      }
    }
    const uint8_t v = kValor[static_cast<unsigned char>(texto[i++])];
    if (v == kSeparador) continue;
    if (v == kOtro) return kCaracter;
    // Past the longest IBAN the characters are only counted, to look at every one.
    if (n < kLargoMaximo) {
      if (n >= 4) resto.Caracter(v);
      iban[n] = kCaracteres[v];
    }
    ++n;
  }
  if (n > kLargoMaximo) return kLargo;
  const std::string_view t(iban.data(), n);
  // The length of the country its two letters name, or of any country for two that name none.
  const bool letras = n >= 2 && t[0] >= 'A' && t[1] >= 'A';
  const uint8_t largo_pais =
      letras ? detail::kLargoIBAN[static_cast<std::size_t>((t[0] - 'A') * 26 + (t[1] - 'A'))] : 0;
  if (largo_pais != 0 ? largo_pais != n : !kLargoDeAlguno[n]) return kLargo;
  // The country, two check digits, and for Spain an account of digits.
  if (largo_pais == 0 || !detail::EsDigito(t[2]) || !detail::EsDigito(t[3])) return kForma;
  if (EsEspanol(t) && !detail::SoloCifras(t.substr(4))) return kForma;
  return Controles(t, RestoConCeros(resto, t[0], t[1]));
}

// The IBAN's characters read from `texto` where it is valid; the empty view otherwise.
std::string_view IBANLeido(std::string_view texto, CaracteresIBAN& iban) {
  std::size_t largo;
  const bool valido = LeerIBAN(texto, iban, largo).motivo == Motivo::valido;
  return {iban.data(), valido ? largo : 0};
}

// The verdict on any other text, through a buffer of its own.
[[gnu::noinline]] VeredictoIBAN ExaminarCopiando(std::string_view texto) {
  CaracteresIBAN iban;
  std::size_t largo;
  return LeerIBAN(texto, iban, largo);
}

// The verdict: inlined in the public routines, so that the yes/no one, where it has no vector
// path, keeps only what its answer needs.
[[gnu::always_inline]] inline VeredictoIBAN Examinar(std::string_view texto) {
  const Electronico electronico = LeerElectronico(texto);
  return electronico.leido ? electronico.veredicto : ExaminarCopiando(texto);
}

}  // namespace

VeredictoIBAN ExaminarIBAN(std::string_view texto) {
  return Examinar(texto);
}

bool IBANValido(std::string_view texto) {
#if defined(__SSE2__)
  const Respuesta respuesta = ValidoElectronico(texto);
  if (respuesta != Respuesta::otra_forma) return respuesta == Respuesta::si;
  return ExaminarCopiando(texto).motivo == Motivo::valido;
#else
  return Examinar(texto).motivo == Motivo::valido;
#endif
}

std::string IBANDesdeCuenta(std::string_view ccc) {
  if (ExaminarCuenta(ccc).motivo != Motivo::valido) return "";
  // "ES00" and the account: the verdict gives the right check digits ("00" never is).
  std::string iban = "ES00";
  iban += QuitarCaracteres(kSeparadores, ccc);
  const VeredictoIBAN veredicto = ExaminarIBAN(iban);
  iban[2] = veredicto.control[0];
  iban[3] = veredicto.control[1];
  return iban;
}

std::string CuentaDesdeIBAN(std::string_view iban) {
  CaracteresIBAN leido;
  const std::string_view t = IBANLeido(iban, leido);
  return EsEspanol(t) ? std::string(t.substr(4)) : std::string();
}

std::string FormatearIBAN(std::string_view iban) {
  CaracteresIBAN leido;
  const std::string_view t = IBANLeido(iban, leido);
  std::string resultado;
  for (std::size_t i = 0; i < t.size(); i += 4) {
    if (i != 0) resultado += ' ';
    resultado += t.substr(i, 4);
  }
  return resultado;
}

}  // namespace moneda
