// moneda/include/moneda/verifactu_qr.h: the tax QR code every invoice printed by a Spanish
// invoicing program carries (Orden HAC/1177/2024, VERI*FACTU), and the texts around it.
//
// The QR code holds a URL of the Agencia Tributaria's verification service (cotejo) with the
// issuer's NIF, the invoice's series and number, its date and its total, as the agency's document
// "Características del QR y especificaciones del servicio de cotejo" fixes: the service of
// verifiable systems (ValidarQR) or of the others (ValidarQRNoVerifactu), in production or in the
// test environment, each value percent-encoded (UTF-8 bytes, every byte but the letters, digits
// and - _ . ~ written %XX). It is printed 30 to 40 mm wide (ISO/IEC 18004, error correction M),
// with a quiet zone of four modules around it, after the text kEncabezadoQR and, for verifiable
// systems, beside kLeyendaVerificable or kLeyendaVerifactu.
//
// The URL and the texts are always there. The image (SvgQR()) comes from the QR Code generator
// library of Project Nayuki, built into moneda where it was found (Debian's libqrcodegencpp-dev);
// the Windows builds go without it, and there SvgQR() gives the empty text and QRDisponible()
// false. Nothing here goes to the network.
#ifndef MONEDA_VERIFACTU_QR_H_
#define MONEDA_VERIFACTU_QR_H_

#include <string>
#include <string_view>

#include "moneda/api.h"
#include "moneda/verifactu.h"  // RegistroAlta, FalloRegistro

namespace moneda {

// The texts printed with the QR code: before it, and for verifiable systems one of the two
// legends.
inline constexpr std::string_view kEncabezadoQR = "QR tributario:";
inline constexpr std::string_view kLeyendaVerificable =
    "Factura verificable en la sede electrónica de la AEAT";
inline constexpr std::string_view kLeyendaVerifactu = "VERI*FACTU";

// Whose service the URL names.
enum class SistemaQR : uint8_t {
  verificable,     // a system that sends its records (VERI*FACTU): ValidarQR
  no_verificable,  // a system that keeps them: ValidarQRNoVerifactu
};

// Which of the agency's servers.
enum class EntornoQR : uint8_t {
  produccion,  // https://www2.agenciatributaria.gob.es
  pruebas,     // https://prewww2.aeat.es
};

// The URL of a record, or why there is none (`url` empty).
struct UrlQR {
  FalloRegistro fallo;
  std::string url;
  [[nodiscard]] bool operator==(const UrlQR&) const = default;
};

// UrlCotejo()
//
// The URL of the invoice a registration record registers. Only the issuer's NIF, the series and
// number, the date and the total are read, and refused as HuellaDesdeRegistro() refuses them.
// The total is written as in the fingerprint, with a point and two decimals.
//   UrlCotejo(RegistroAlta{"89890001K", "12345678&G33", COleDateTime(2024, 1, 1), "F1", 0, 24140,
//       "", {}}, SistemaQR::verificable, EntornoQR::pruebas).url ==
//       ("https://prewww2.aeat.es/wlpl/TIKE-CONT/ValidarQR?nif=89890001K&numserie=12345678%26G33&"
//        "fecha=01-01-2024&importe=241.40")
//   UrlCotejo(RegistroAlta{"89890001K", "A 1", COleDateTime(2024, 1, 1), "F1", 0, -5, "", {}},
//       SistemaQR::no_verificable, EntornoQR::produccion).url ==
//       ("https://www2.agenciatributaria.gob.es/wlpl/TIKE-CONT/ValidarQRNoVerifactu?nif=89890001K&"
//        "numserie=A%201&fecha=01-01-2024&importe=-0.05")
//   UrlCotejo(RegistroAlta{"89890001K", "", COleDateTime(2024, 1, 1), "F1", 0, 1, "", {}},
//       SistemaQR::verificable, EntornoQR::pruebas) == {num_serie, ""}
[[nodiscard]] MONEDA_API UrlQR UrlCotejo(const RegistroAlta& registro, SistemaQR sistema,
                                         EntornoQR entorno);

// QRDisponible()
//
// Whether this build of the library draws QR codes (SvgQR()).
[[nodiscard]] MONEDA_API bool QRDisponible();

// SvgQR()
//
// The QR code of `texto` (error correction M, the smallest version that holds it, bytes as they
// are) as an SVG image ready to print: the symbol `lado_mm` millimetres wide, from 30 to 40, and
// its quiet zone of four modules, white, around it; the image's width and height are given in mm.
// The empty text when `lado_mm` is outside 30 to 40, when the text does not fit in a QR code, or
// when this build has no QR library (QRDisponible() is false).
[[nodiscard]] MONEDA_API std::string SvgQR(std::string_view texto, double lado_mm = 30.0);

}  // namespace moneda

#endif  // MONEDA_VERIFACTU_QR_H_
