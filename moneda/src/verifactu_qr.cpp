// moneda/src/verifactu_qr.cpp: the verification URL of a printed invoice and its QR code as SVG.
#include "moneda/verifactu_qr.h"

#include <cstdint>
#include <cstdio>   // std::snprintf
#include <utility>  // std::move

#include "detail/verifactu.h"

#ifdef MONEDA_CON_QRCODEGEN
#include <optional>
#include <vector>

#include <qrcodegen.hpp>
#endif

namespace moneda {
namespace {

// `valor` percent-encoded: every byte but A-Z, a-z, 0-9 and - _ . ~ as %XX.
void Codificado(std::string& url, std::string_view valor) {
  // Percent-encodes byte by byte, keeping only the unreserved characters, with uppercase hex
  // digits. A UTF-8 "ñ" becomes "%C3%B1" and a space becomes "%20".
  constexpr char kCifras[] = "0123456789ABCDEF";
  for (char c : valor) {
    const auto byte = static_cast<uint8_t>(c);
    const bool libre = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.' || c == '~';
    if (libre) {
      url += c;
    } else {
      url += '%';
      url += kCifras[byte >> 4];
      url += kCifras[byte & 0x0F];
    }
  }
}

}  // namespace

UrlQR UrlCotejo(const RegistroAlta& registro, SistemaQR sistema, EntornoQR entorno) {
  // The fields checked as the fingerprint checks them; those the URL does not carry stand in
  // with values that are always right.
  RegistroAlta leido = registro;
  // The copy goes through TextoHuella, so the URL is refused for the same reasons a fingerprint
  // would be. Only the fields the URL carries (issuer NIF, series and number, date, total amount)
  // can fail, because the others are set to fixed values that pass. The built text is discarded.
  leido.tipo_factura = "F1";
  leido.cuota_total = 0;
  leido.huella_anterior = {};
  leido.generado = MarcaHoraria{COleDateTime(2024, 1, 1), 0};
  const FalloRegistro fallo = TextoHuella(leido).fallo;
  if (fallo != FalloRegistro::ninguno) return UrlQR{fallo, {}};
  std::string url = entorno == EntornoQR::produccion ? "https://www2.agenciatributaria.gob.es"
                                                     : "https://prewww2.aeat.es";
  url += sistema == SistemaQR::verificable ? "/wlpl/TIKE-CONT/ValidarQR?nif="
                                           : "/wlpl/TIKE-CONT/ValidarQRNoVerifactu?nif=";
  // Uses the trimmed values, the same ones the check accepted.
  Codificado(url, detail::Recortado(registro.nif_emisor));
  url += "&numserie=";
  Codificado(url, detail::Recortado(registro.num_serie));
  url += "&fecha=";  // digits and '-', nothing to encode
  detail::EscribirFecha(url, registro.fecha_expedicion);
  url += "&importe=";
  // The amount holds only digits, '.' and possibly '-', all unreserved, so it is also written
  // unencoded.
  detail::EscribirImporte(url, registro.importe_total);
  return UrlQR{FalloRegistro::ninguno, std::move(url)};
}

#ifdef MONEDA_CON_QRCODEGEN

bool QRDisponible() {
  return true;
}

// Returns empty for a side outside 30 to 40 mm (NaN too, since the comparison fails) or for text
// too long at medium error correction. The text goes in one byte-mode segment, with versions 1 to
// 40 allowed, the mask chosen automatically (-1) and error correction not raised above medium
// (false).
std::string SvgQR(std::string_view texto, double lado_mm) {
  if (!(lado_mm >= 30.0 && lado_mm <= 40.0)) return {};
  const std::vector<uint8_t> bytes(texto.begin(), texto.end());
  std::vector<qrcodegen::QrSegment> segmentos;
  segmentos.push_back(qrcodegen::QrSegment::makeBytes(bytes));
  std::optional<qrcodegen::QrCode> qr;
  try {
    qr.emplace(qrcodegen::QrCode::encodeSegments(segmentos, qrcodegen::QrCode::Ecc::MEDIUM, 1, 40,
                                                 -1, false));
  } catch (const qrcodegen::data_too_long&) {
    return {};
  }
  constexpr int kMargen = 4;  // the quiet zone, in modules
  const int modulos = qr->getSize();
  const int total = modulos + 2 * kMargen;
  // lado_mm is the side of the symbol itself, and the quiet zone is added in proportion. For
  // example, 25 modules plus 4 on each side make 33, so 30 mm becomes "39.60mm".
  const double lado_total = lado_mm * total / modulos;
  char medida[32];
  std::snprintf(medida, sizeof medida, "%.2fmm", lado_total);
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"";
  svg += medida;
  svg += "\" height=\"";
  svg += medida;
  svg += "\" viewBox=\"0 0 " + std::to_string(total) + " " + std::to_string(total) +
         "\" shape-rendering=\"crispEdges\">\n<rect width=\"100%\" height=\"100%\" "
         "fill=\"#FFFFFF\"/>\n<path fill=\"#000000\" d=\"";
  // Each row's runs of dark modules, one rectangle each.
  for (int y = 0; y < modulos; ++y) {
    // Each run of dark modules in a row becomes one closed rectangle one module high, shifted by
    // the margin because viewBox units are modules. A run over x 3 to 5 in row 0 gives
    // "M7,4h3v1h-3z".
    for (int x = 0; x < modulos;) {
      if (!qr->getModule(x, y)) {
        ++x;
        continue;
      }
      int fin = x;
      while (fin < modulos && qr->getModule(fin, y)) ++fin;
      svg += "M" + std::to_string(x + kMargen) + "," + std::to_string(y + kMargen) + "h" +
             std::to_string(fin - x) + "v1h-" + std::to_string(fin - x) + "z";
      x = fin;
    }
  }
  svg += "\"/>\n</svg>\n";
  return svg;
}

#else

// Without qrcodegen no code can be drawn, and SvgQR always returns empty text.
bool QRDisponible() {
  return false;
}

std::string SvgQR(std::string_view, double) {
  return {};
}

#endif

}  // namespace moneda
