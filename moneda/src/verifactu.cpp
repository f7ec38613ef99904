// moneda/src/verifactu.cpp: the invoicing records' fingerprints, their fields' checks and the
// writing the tax agency's document fixes for each.
#include "moneda/verifactu.h"

#include <array>
#include <cstddef>  // std::size_t
#include <initializer_list>
#include <utility>  // std::move

#include "detail/sha256.h"
#include "detail/verifactu.h"
#include "moneda/nif.h"

namespace moneda {
namespace detail {

// Strips only spaces and tabs from both ends and returns a view into the caller's text. Other
// whitespace stays, so " B12345678\t" becomes "B12345678" but "B12345678\n" is unchanged.
std::string_view Recortado(std::string_view texto) {
  const auto blanco = [](char c) { return c == ' ' || c == '\t'; };
  while (!texto.empty() && blanco(texto.front())) texto.remove_prefix(1);
  while (!texto.empty() && blanco(texto.back())) texto.remove_suffix(1);
  return texto;
}

// Counts code points by decoding each sequence from its lead byte and checking its continuation
// bytes and decoded value. Any ill-formed sequence makes the whole result -1. For example, "añ" is
// 61 C3 B1, a one-byte and a two-byte sequence, giving 2. Empty text gives 0.
int64_t CaracteresUtf8(std::string_view texto) {
  int64_t caracteres = 0;
  std::size_t i = 0;
  while (i < texto.size()) {
    const auto primero = static_cast<uint8_t>(texto[i]);
    std::size_t largo = 1;
    uint32_t punto = primero;
    uint32_t minimo = 0;
    // Each branch keeps the lead byte's payload bits and the smallest value that sequence length
    // may encode, so overlong forms can be refused once decoded.
    if (primero >= 0xF0 && primero <= 0xF4) {
      largo = 4, punto = primero & 0x07u, minimo = 0x10000;
    } else if (primero >= 0xE0) {
      largo = 3, punto = primero & 0x0Fu, minimo = 0x800;
    } else if (primero >= 0xC2 && primero <= 0xDF) {
      largo = 2, punto = primero & 0x1Fu, minimo = 0x80;
    } else if (primero >= 0x80) {
      return -1;  // a continuation byte, C0, C1 or F5 to FF where a character begins
    }
    // Refuses a sequence cut off by the end of the text instead of reading past it. The
    // subtraction cannot wrap because i is below the size.
    if (largo > texto.size() - i) return -1;
    for (std::size_t k = 1; k < largo; ++k) {
      const auto siguiente = static_cast<uint8_t>(texto[i + k]);
      // Each following byte must have the form 10xxxxxx, and its six low bits are shifted into the
      // value.
      if ((siguiente & 0xC0u) != 0x80u) return -1;
      punto = (punto << 6) | (siguiente & 0x3Fu);
    }
    // Refuses overlong encodings (below minimo), values beyond U+10FFFF and the UTF-16 surrogate
    // range. For example, E0 80 80 decodes to 0, which is below 0x800, so the result is -1.
    if (punto < minimo || punto > 0x10FFFF || (punto >= 0xD800 && punto <= 0xDFFF)) return -1;
    i += largo;
    ++caracteres;
  }
  return caracteres;
}

}  // namespace detail

namespace {

using detail::Recortado;

// The largest amount the records hold: twelve whole digits and two decimals, in hundredths.
constexpr int64_t kImporteMaximo = 99'999'999'999'999;

// A NIF passes only as nine characters already in the form NormalizarNIF gives and accepted by
// NIFValido. Text that NormalizarNIF would change is refused rather than rewritten.
bool NIFEscrito(std::string_view nif) {
  return nif.size() == 9 && NormalizarNIF(nif) == nif && NIFValido(nif);
}

// A text of 1 to `maximo` characters of well-formed UTF-8.
bool TextoDeLargo(std::string_view texto, int64_t maximo) {
  // Ill-formed UTF-8 yields -1 and fails the lower bound, as empty text does. The limit counts
  // characters, not bytes, so "ñ" counts once.
  const int64_t caracteres = detail::CaracteresUtf8(texto);
  return caracteres >= 1 && caracteres <= maximo;
}

// An empty fingerprint is accepted, which is what the first record of a chain carries, since
// ComprobarCadena starts with an empty previous one. Any other must be exactly 64 characters of
// digits and uppercase A-F; lowercase hex is refused.
bool HuellaEscrita(std::string_view huella) {
  if (huella.empty()) return true;
  if (huella.size() != 64) return false;
  for (char c : huella) {
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

// Refuses a date whose status is not valid, such as the invalid one HuellaLeida sets for a date
// that did not read, and any year not above zero.
bool FechaValida(const COleDateTime& fecha) {
  return fecha.GetStatus() == COleDateTime::valid && fecha.GetYear() > 0;
}

// The zone offset is in minutes, allowed from -840 to +840, fourteen hours either way.
bool MarcaValida(const MarcaHoraria& marca) {
  return FechaValida(marca.fecha_hora) && marca.huso_minutos >= -14 * 60 &&
         marca.huso_minutos <= 14 * 60;
}

// `valor` with at least `cifras` digits, filled with zeros on the left, appended at once.
void Cifras(std::string& texto, uint64_t valor, int cifras) {
  // Twenty characters hold any uint64_t in decimal, and callers ask for at most four digits.
  // Digits are written from the end backwards, and the loop runs at least once, so zero gives "0".
  // For example, 7 with cifras 2 gives "07", and 12345 with cifras 2 gives "12345", never cut.
  char buffer[20];
  char* fin = buffer + sizeof buffer;
  char* p = fin;
  do {
    *--p = static_cast<char>('0' + valor % 10);
    valor /= 10;
  } while (valor != 0 || fin - p < cifras);
  texto.append(p, static_cast<std::size_t>(fin - p));
}

}  // namespace

// Writes DD-MM-YYYY with zero padding, so a one-digit day gets its zero and a year under 1000 gets
// leading zeros.
void detail::EscribirFecha(std::string& texto, const COleDateTime& fecha) {
  Cifras(texto, static_cast<uint64_t>(fecha.GetDay()), 2);
  texto += '-';
  Cifras(texto, static_cast<uint64_t>(fecha.GetMonth()), 2);
  texto += '-';
  Cifras(texto, static_cast<uint64_t>(fecha.GetYear()), 4);
}

namespace {

// Writes YYYY-MM-DDThh:mm:ss followed by the signed zone as ±hh:mm, the exact 25-character form
// MarcaHorariaDesdeTexto reads back.
void Marca(std::string& texto, const MarcaHoraria& marca) {
  const COleDateTime& f = marca.fecha_hora;
  Cifras(texto, static_cast<uint64_t>(f.GetYear()), 4);
  texto += '-';
  Cifras(texto, static_cast<uint64_t>(f.GetMonth()), 2);
  texto += '-';
  Cifras(texto, static_cast<uint64_t>(f.GetDay()), 2);
  texto += 'T';
  Cifras(texto, static_cast<uint64_t>(f.GetHour()), 2);
  texto += ':';
  Cifras(texto, static_cast<uint64_t>(f.GetMinute()), 2);
  texto += ':';
  Cifras(texto, static_cast<uint64_t>(f.GetSecond()), 2);
  // A zero offset gets '+'. The magnitude is split into hours and minutes, so -90 minutes gives
  // "-01:30".
  texto += marca.huso_minutos < 0 ? '-' : '+';
  const auto huso =
      static_cast<uint64_t>(marca.huso_minutos < 0 ? -marca.huso_minutos : marca.huso_minutos);
  Cifras(texto, huso / 60, 2);
  texto += ':';
  Cifras(texto, huso % 60, 2);
}

}  // namespace

// Writes hundredths as a decimal with at least one whole digit and exactly two decimals. For
// example, 1205 gives "12.05", 5 gives "0.05" and -1205 gives "-12.05".
void detail::EscribirImporte(std::string& texto, int64_t centesimas) {
  uint64_t magnitud = static_cast<uint64_t>(centesimas);
  if (centesimas < 0) {
    texto += '-';
    // Negating in unsigned arithmetic gives the magnitude even for INT64_MIN, whose signed
    // negation would overflow.
    magnitud = 0 - magnitud;  // wraps to the magnitude
  }
  Cifras(texto, magnitud / 100, 1);
  texto += '.';
  Cifras(texto, magnitud % 100, 2);
}

namespace {

// `Name=value`, after a '&' but for the first pair; `sufijo` ends the name.
void Par(std::string& texto, std::string_view nombre, std::string_view valor,
         std::string_view sufijo = {}) {
  // A non-empty buffer means a pair was already written, so the separator goes only between pairs.
  // When valor is empty, the caller appends the value itself right after the '='.
  if (!texto.empty()) texto += '&';
  texto += nombre;
  texto += sufijo;
  texto += '=';
  texto += valor;
}

Huella Fallo(FalloRegistro fallo) {
  return Huella{fallo, {}};
}

Huella Hecha(std::string texto) {
  return Huella{FalloRegistro::ninguno, std::move(texto)};
}

// The fingerprint of the text TextoHuella() made, or its refusal as it came.
Huella Digerida(Huella texto) {
  // A refusal passes through untouched, so the field it names reaches the caller and no digest is
  // computed.
  if (texto.fallo != FalloRegistro::ninguno) return texto;
  const detail::Resumen resumen = detail::ResumenSha256(texto.huella);
  // Sizes the string to the 64 hex characters before EnHexadecimal writes into its buffer.
  texto.huella.assign(64, '0');
  detail::EnHexadecimal(resumen, texto.huella.data());
  return texto;
}

// Accepts only these eight codes, compared exactly, so "f1" or "F1 " is refused; callers trim
// blanks first.
bool TipoFacturaValido(std::string_view tipo) {
  constexpr std::array<std::string_view, 8> kTipos = {"F1", "F2", "F3", "R1",
                                                      "R2", "R3", "R4", "R5"};
  for (std::string_view conocido : kTipos) {
    if (tipo == conocido) return true;
  }
  return false;
}

// The fields an invoice's record names it by, checked in the record's order; ninguno when all
// are right.
FalloRegistro FalloFactura(std::string_view nif, std::string_view num_serie,
                           const COleDateTime& fecha) {
  // Checks stop at the first bad field, so the reported field is always the earliest one in this
  // order.
  if (!NIFEscrito(nif)) return FalloRegistro::nif_emisor;
  if (!TextoDeLargo(num_serie, 60)) return FalloRegistro::num_serie;
  if (!FechaValida(fecha)) return FalloRegistro::fecha_expedicion;
  return FalloRegistro::ninguno;
}

// The fields every record ends with, checked: the previous fingerprint and the moment of
// generation.
FalloRegistro FalloCola(std::string_view anterior, const MarcaHoraria& generado) {
  if (!HuellaEscrita(anterior)) return FalloRegistro::huella_anterior;
  if (!MarcaValida(generado)) return FalloRegistro::generado;
  return FalloRegistro::ninguno;
}

// The pairs that name an invoice, its issuer's NIF, series and number and date, under the names
// of a registration record or, with `sufijo` "Anulada", of a cancellation.
std::string Factura(std::string_view nif, std::string_view num_serie, const COleDateTime& fecha,
                    std::string_view sufijo) {
  std::string texto;
  texto.reserve(256);
  Par(texto, "IDEmisorFactura", nif, sufijo);
  Par(texto, "NumSerieFactura", num_serie, sufijo);
  // The date has no string value; EscribirFecha appends it right after the '=' this pair leaves.
  // With sufijo "Anulada" the names become IDEmisorFacturaAnulada and so on.
  Par(texto, "FechaExpedicionFactura", "", sufijo);
  detail::EscribirFecha(texto, fecha);
  return texto;
}

// The pairs every record ends with: the previous fingerprint and the moment of generation.
void Cola(std::string& texto, std::string_view huella, std::string_view anterior,
          std::string_view generado, const MarcaHoraria& marca) {
  Par(texto, huella, anterior);
  // Like the date, the timestamp is appended by Marca right after this pair's '='.
  Par(texto, generado, "");
  Marca(texto, marca);
}

}  // namespace

Huella TextoHuella(const RegistroAlta& r) {
  const std::string_view nif = Recortado(r.nif_emisor);
  const std::string_view num_serie = Recortado(r.num_serie);
  const std::string_view tipo = Recortado(r.tipo_factura);
  const std::string_view anterior = Recortado(r.huella_anterior);
  // Text fields are trimmed before checking and writing, so surrounding blanks neither make a
  // record fail nor change its fingerprint. HuellaLeida compares FalloRegistro values to report
  // unread amounts only when no earlier field failed, so reordering these checks changes which
  // field is reported.
  const FalloRegistro factura = FalloFactura(nif, num_serie, r.fecha_expedicion);
  if (factura != FalloRegistro::ninguno) return Fallo(factura);
  if (!TipoFacturaValido(tipo)) return Fallo(FalloRegistro::tipo_factura);
  // Both amounts are bounded by kImporteMaximo in either sign, which keeps them within the twelve
  // whole digits that ImporteDesdeTexto reads.
  if (r.cuota_total < -kImporteMaximo || r.cuota_total > kImporteMaximo) {
    return Fallo(FalloRegistro::cuota_total);
  }
  if (r.importe_total < -kImporteMaximo || r.importe_total > kImporteMaximo) {
    return Fallo(FalloRegistro::importe_total);
  }
  const FalloRegistro cola = FalloCola(anterior, r.generado);
  if (cola != FalloRegistro::ninguno) return Fallo(cola);

  // The pairs come in a fixed order: issuer, series and number, date, type, tax, total, previous
  // fingerprint, generation moment. Any change of name, order or byte changes the digest.
  std::string texto = Factura(nif, num_serie, r.fecha_expedicion, "");
  Par(texto, "TipoFactura", tipo);
  Par(texto, "CuotaTotal", "");
  detail::EscribirImporte(texto, r.cuota_total);
  Par(texto, "ImporteTotal", "");
  detail::EscribirImporte(texto, r.importe_total);
  Cola(texto, "Huella", anterior, "FechaHoraHusoGenRegistro", r.generado);
  return Hecha(std::move(texto));
}

Huella TextoHuella(const RegistroAnulacion& r) {
  const std::string_view nif = Recortado(r.nif_emisor);
  const std::string_view num_serie = Recortado(r.num_serie);
  const std::string_view anterior = Recortado(r.huella_anterior);
  const FalloRegistro factura = FalloFactura(nif, num_serie, r.fecha_expedicion);
  if (factura != FalloRegistro::ninguno) return Fallo(factura);
  const FalloRegistro cola = FalloCola(anterior, r.generado);
  if (cola != FalloRegistro::ninguno) return Fallo(cola);

  // A cancellation names the invoice with the "Anulada" names and carries no type or amounts.
  std::string texto = Factura(nif, num_serie, r.fecha_expedicion, "Anulada");
  Cola(texto, "Huella", anterior, "FechaHoraHusoGenRegistro", r.generado);
  return Hecha(std::move(texto));
}

Huella TextoHuella(const RegistroEvento& r) {
  const std::string_view nif_productor = Recortado(r.nif_productor);
  const std::string_view id_productor = Recortado(r.id_productor);
  const std::string_view id_sistema = Recortado(r.id_sistema);
  const std::string_view version = Recortado(r.version);
  const std::string_view instalacion = Recortado(r.numero_instalacion);
  const std::string_view nif_obligado = Recortado(r.nif_obligado);
  const std::string_view tipo = Recortado(r.tipo_evento);
  const std::string_view anterior = Recortado(r.huella_evento_anterior);
  // The producer is named either by a NIF with an empty ID or, when the NIF is empty, by an ID of
  // 1 to 20 characters. Giving both, or neither, fails as nif_productor.
  const bool productor = nif_productor.empty() ? TextoDeLargo(id_productor, 20)
                                               : NIFEscrito(nif_productor) && id_productor.empty();
  if (!productor) return Fallo(FalloRegistro::nif_productor);
  if (!TextoDeLargo(id_sistema, 2)) return Fallo(FalloRegistro::id_sistema);
  if (!TextoDeLargo(version, 50)) return Fallo(FalloRegistro::version);
  if (!TextoDeLargo(instalacion, 100)) return Fallo(FalloRegistro::numero_instalacion);
  if (!NIFEscrito(nif_obligado)) return Fallo(FalloRegistro::nif_obligado);
  // The event type must be exactly two ASCII digits.
  if (tipo.size() != 2 || tipo[0] < '0' || tipo[0] > '9' || tipo[1] < '0' || tipo[1] > '9') {
    return Fallo(FalloRegistro::tipo_evento);
  }
  const FalloRegistro cola = FalloCola(anterior, r.generado);
  if (cola != FalloRegistro::ninguno) return Fallo(cola);

  std::string texto;
  texto.reserve(256);
  // Both "NIF" pairs and the "ID" pair are always written, with an empty value for whichever of
  // the producer's NIF or ID is absent.
  Par(texto, "NIF", nif_productor);
  Par(texto, "ID", id_productor);
  Par(texto, "IdSistemaInformatico", id_sistema);
  Par(texto, "Version", version);
  Par(texto, "NumeroInstalacion", instalacion);
  Par(texto, "NIF", nif_obligado);
  Par(texto, "TipoEvento", tipo);
  Cola(texto, "HuellaEvento", anterior, "FechaHoraHusoGenEvento", r.generado);
  return Hecha(std::move(texto));
}

// Each overload builds the checked text and hashes it. A refusal comes back with an empty
// fingerprint.
Huella HuellaDesdeRegistro(const RegistroAlta& registro) {
  return Digerida(TextoHuella(registro));
}

Huella HuellaDesdeRegistro(const RegistroAnulacion& registro) {
  return Digerida(TextoHuella(registro));
}

Huella HuellaDesdeRegistro(const RegistroEvento& registro) {
  return Digerida(TextoHuella(registro));
}

namespace {

// The digits of texto[desde, desde + cuantos) as a number, or -1 when one is not a digit.
int32_t Numero(std::string_view texto, std::size_t desde, std::size_t cuantos) {
  // The caller must keep desde + cuantos within texto; FechaDesdeTexto and MarcaHorariaDesdeTexto
  // check the length first. At most four digits are read, so int32_t cannot overflow.
  int32_t numero = 0;
  for (std::size_t i = desde; i < desde + cuantos; ++i) {
    if (texto[i] < '0' || texto[i] > '9') return -1;
    numero = numero * 10 + (texto[i] - '0');
  }
  return numero;
}

// `texto` has `c` at each of the given places.
bool Separadores(std::string_view texto, std::initializer_list<std::size_t> lugares, char c) {
  for (std::size_t lugar : lugares) {
    if (texto[lugar] != c) return false;
  }
  return true;
}

}  // namespace

// Reads an optional '-', 1 to 12 whole digits and, after a '.', one or two decimals, giving
// hundredths. For example, "12.5" gives 1250, "-0.05" gives -5 and "7" gives 700. A '+', an empty
// whole part ("-", ".5"), a trailing '.' or three decimals give nullopt.
std::optional<int64_t> ImporteDesdeTexto(std::string_view texto) {
  const bool negativo = !texto.empty() && texto.front() == '-';
  if (negativo) texto.remove_prefix(1);
  const std::size_t punto = texto.find('.');
  const std::string_view entero = texto.substr(0, punto);
  const std::string_view decimales =
      punto == std::string_view::npos ? std::string_view() : texto.substr(punto + 1);
  if (entero.empty() || entero.size() > 12) return std::nullopt;
  if (punto != std::string_view::npos && (decimales.empty() || decimales.size() > 2)) {
    return std::nullopt;
  }
  // A single decimal digit means tenths, so it is scaled by ten when the total is formed.
  const int32_t d = decimales.empty() ? 0 : Numero(decimales, 0, decimales.size());
  if (d < 0) return std::nullopt;
  int64_t centesimas = 0;
  for (char c : entero) {
    if (c < '0' || c > '9') return std::nullopt;
    centesimas = centesimas * 10 + (c - '0');
  }
  // Twelve whole digits plus two decimals stay within kImporteMaximo, so the product cannot
  // overflow.
  centesimas = centesimas * 100 + (decimales.size() == 1 ? d * 10 : d);
  return negativo ? -centesimas : centesimas;
}

std::optional<COleDateTime> FechaDesdeTexto(std::string_view texto) {
  // Only the exact form EscribirFecha writes is read. A day or month written without its leading
  // zero fails the length or separator check.
  if (texto.size() != 10 || !Separadores(texto, {2, 5}, '-')) return std::nullopt;
  const int32_t dia = Numero(texto, 0, 2);
  const int32_t mes = Numero(texto, 3, 2);
  const int32_t anio = Numero(texto, 6, 4);
  if (dia < 0 || mes < 0 || anio < 0) return std::nullopt;
  // COleDateTime marks an impossible day, such as the 31st of a 30-day month, as invalid, and
  // FechaValida then refuses it.
  const COleDateTime fecha(anio, mes, dia);
  if (!FechaValida(fecha)) return std::nullopt;
  return fecha;
}

std::optional<MarcaHoraria> MarcaHorariaDesdeTexto(std::string_view texto) {
  // AAAA-MM-DDThh:mm:ss+hh:mm
  if (texto.size() != 25 || !Separadores(texto, {4, 7}, '-') || texto[10] != 'T' ||
      !Separadores(texto, {13, 16, 22}, ':') || (texto[19] != '+' && texto[19] != '-')) {
    return std::nullopt;
  }
  // kDesde holds where the year, month, day, hour, minute, second and zone hours start. The year
  // is four digits and the rest are two.
  int32_t partes[7];
  constexpr std::size_t kDesde[7] = {0, 5, 8, 11, 14, 17, 20};
  for (std::size_t i = 0; i < 7; ++i) {
    partes[i] = Numero(texto, kDesde[i], i == 0 ? 4 : 2);
    if (partes[i] < 0) return std::nullopt;
  }
  const int32_t minutos_huso = Numero(texto, 23, 2);
  if (minutos_huso < 0 || minutos_huso > 59) return std::nullopt;
  // The zone's hours and minutes become one signed count of minutes: "+01:30" gives 90 and
  // "-05:00" gives -300. MarcaValida then limits it to fourteen hours.
  const int32_t huso = partes[6] * 60 + minutos_huso;
  const MarcaHoraria marca{
      COleDateTime(partes[0], partes[1], partes[2], partes[3], partes[4], partes[5]),
      texto[19] == '-' ? -huso : huso};
  if (!MarcaValida(marca)) return std::nullopt;
  return marca;
}

}  // namespace moneda
