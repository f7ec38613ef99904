// moneda/include/moneda/cmoneda.h: CMoneda, an amount of money held as whole euro cents.
//
// Every value of the 32-bit count of cents is a valid amount (about +-21,47 million euros),
// negative ones included. Pesetas are reckoned at the fixed rate of 166,386 pesetas per euro, in
// double precision: cents * 166.386 / 100 one way, pesetas * 100 / 166.386 the other, rounded to
// the whole number by taking the integer part toward zero and adding 1 when the fraction is 0,5 or
// more (so negative values are truncated toward zero).
#ifndef MONEDA_CMONEDA_H_
#define MONEDA_CMONEDA_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "moneda/api.h"
#include "moneda/escritura.h"  // kConRelleno, kSinRelleno: the fill codes FormatearEuros() takes
#include "moneda/letras.h"     // kCasoMayusculas, ...: the case codes EurosEnLetras() takes

namespace moneda::clasico {

class MONEDA_API CMoneda {
 public:
  CMoneda() = default;
  explicit CMoneda(int32_t centimos) : m_centimos(centimos) {}
  CMoneda(const CMoneda& otra) = default;
  CMoneda& operator=(const CMoneda& otra) = default;
  virtual ~CMoneda() = default;

  [[nodiscard]] int32_t Centimos() const { return m_centimos; }
  void AsignarCentimos(int32_t centimos) { m_centimos = centimos; }

  // Euros()
  //
  //   CMoneda(123456).Euros() == 1234.56
  [[nodiscard]] double Euros() const;

  // Pesetas()
  //
  // The amount in whole pesetas.
  //   CMoneda(100).Pesetas() == 166     CMoneda(601).Pesetas() == 1000
  //   CMoneda(1).Pesetas() == 2         CMoneda(-1).Pesetas() == -1
  // Beyond the 32-bit range (more than 1 290 663 666 or fewer than -1 290 663 667 cents) the
  // result saturates at INT32_MAX or INT32_MIN.
  [[nodiscard]] int32_t Pesetas() const;

  // PesetasExactas()
  //
  // The amount in whole pesetas as Pesetas() reckons it, on 64 bits: never saturated.
  //   CMoneda(INT32_MAX).PesetasExactas() == 3573112141      CMoneda(601).PesetasExactas() == 1000
  [[nodiscard]] int64_t PesetasExactas() const;

  // AsignarPesetas()
  //
  // Sets the amount from whole pesetas, rounded to the cent.
  //   AsignarPesetas(166) gives 100 cents    AsignarPesetas(1000) gives 601
  //   AsignarPesetas(-1) gives 0
  void AsignarPesetas(int32_t pesetas);

  // AsignarTexto()
  //
  // Sets the amount from a text in euros. Blanks are passed over, a '-' anywhere it reads makes
  // the amount negative, and '.' and ',' both start the decimals: the reader stops two characters
  // after the latest separator (whatever they are) and rounds on the next character, taking it up
  // when its byte lies from '5' (0x35) to 0x7F. Any other character leaves the digits as cents,
  // unscaled, unless a separator follows it or the text goes on for more than 92 characters.
  //   "12" -> 1200      "12,345" -> 1235     "  -1.97600" -> -198     "" -> 0
  //   "1.234,56" -> 123     "12, 5" -> 125     "1,2,3" -> 1230
  //   "12 EUR" -> 12        "EUR 12,50" -> 1250
  // Amounts beyond the 32-bit range of cents saturate at INT32_MAX or INT32_MIN.
  void AsignarTexto(std::string_view texto);

  // EurosEnLetras()
  //
  // The amount in words in euros and cents, with the case code of NumeroALetras() (letras.h)
  // applied to the whole text; " Euros" and " Centimos" are always plural.
  //   CMoneda(123456).EurosEnLetras(kCasoTalCual) ==
  //       " Mil Doscientos Treinta y Cuatro Euros con Cincuenta y Seis Centimos"
  //   CMoneda(-29).EurosEnLetras(kCasoTalCual) == " Menos Cero Euros con Veintinueve Centimos"
  [[nodiscard]] std::string EurosEnLetras(int32_t caso) const;

  // PesetasEnLetras()
  //
  // The amount in pesetas in feminine words, with the case code applied to the whole text.
  //   CMoneda(120203).PesetasEnLetras(kCasoTalCual) == " doscientas Mil Una Pesetas"
  //   CMoneda(-1).PesetasEnLetras(kCasoMinusculas) == " menos una pesetas"
  // Beyond the 32-bit range of Pesetas() the exact amount is written, not the saturated one.
  [[nodiscard]] std::string PesetasEnLetras(int32_t caso) const;

  // FormatearEuros(), FormatearPesetas()
  //
  // FormatearImporte(Euros(), relleno, ancho) and FormatearEntero(Pesetas(), relleno, ancho)
  // (escritura.h).
  //   CMoneda(123450).FormatearEuros(kConRelleno, 8) == "***1.234,50"
  //   CMoneda(601).FormatearPesetas(kSinRelleno, 0) == "1.000"
  // Beyond the 32-bit range of Pesetas() the exact amount is written, not the saturated one.
  [[nodiscard]] std::string FormatearEuros(int32_t relleno, int32_t ancho) const;
  [[nodiscard]] std::string FormatearPesetas(int32_t relleno, int32_t ancho) const;

  // operator+()
  //
  //   (CMoneda(150) + CMoneda(-200)).Centimos() == -50
  // A sum beyond the 32-bit range saturates at INT32_MAX or INT32_MIN.
  [[nodiscard]] CMoneda operator+(const CMoneda& otra) const;

  // DieciseisPorCiento(), MenosQuincePorCiento()
  //
  // 16 per cent and minus 15 per cent of the amount, rounded to the cent, halves away from zero
  // (the figure is written with five decimals, the digits of "%10.5f", and read back by
  // AsignarTexto()). The locale plays no part: the point is always '.'.
  //   CMoneda(1234).DieciseisPorCiento().Centimos() == 197
  //   CMoneda(1234).MenosQuincePorCiento().Centimos() == -185
  [[nodiscard]] CMoneda DieciseisPorCiento() const;
  [[nodiscard]] CMoneda MenosQuincePorCiento() const;

 private:
  int32_t m_centimos = 0;
};

}  // namespace moneda::clasico

namespace moneda {

// For the callers of the routines' first names.
using clasico::CMoneda;

}  // namespace moneda

#endif  // MONEDA_CMONEDA_H_
