// moneda/include/moneda/verifactu.h: the fingerprint (huella) of the invoicing records every
// Spanish invoicing program keeps under Real Decreto 1007/2023 and Orden HAC/1177/2024
// (VERI*FACTU), and the check of their chain.
//
// Each record is fingerprinted from a few of its fields, written as the tax agency's document on
// the fingerprint fixes ("Detalle de las especificaciones técnicas para la generación de la huella
// o hash de los registros de facturación"): `Name=value` pairs joined by '&' in a fixed order,
// values trimmed of blanks, dates DD-MM-AAAA, amounts with a point and two decimals, the moment of
// generation as AAAA-MM-DDThh:mm:ss and its zone (+hh:mm), all in UTF-8; the SHA-256 of that text
// in upper-case hexadecimal is the fingerprint. Every record carries the previous record's
// fingerprint (empty in the first), so the records make a chain. Texts are UTF-8 (today's
// generation of the library).
//
// The fields come typed: amounts in whole hundredths (int64_t), dates as COleDateTime. A field
// that cannot be right (a tax number that is no NIF, a date that does not exist, an empty invoice
// number, an amount past the twelve whole digits the records hold) is refused with its reason and
// never hashed. Sending the records to the Agencia Tributaria (signed XML over the network) is not
// this library's part. The tax QR code of the printed invoice: moneda/verifactu_qr.h.
#ifndef MONEDA_VERIFACTU_H_
#define MONEDA_VERIFACTU_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "moneda/api.h"
#include "moneda/ole_date_time.h"  // COleDateTime

namespace moneda {

// The moment a record is generated: date and time (to the second) and the zone's offset from UTC
// in minutes (+60 for 19:20:30+01:00).
struct MarcaHoraria {
  COleDateTime fecha_hora;
  int32_t huso_minutos;
};

// A registration record (registro de alta): the invoice it registers. The texts are views, read
// during the call only. `huella_anterior` is the previous record's fingerprint, empty in the
// first record of a chain.
struct RegistroAlta {
  std::string_view nif_emisor;    // the issuer's NIF, nine characters
  std::string_view num_serie;     // series and number of the invoice, 1 to 60 characters
  COleDateTime fecha_expedicion;  // the invoice's date
  std::string_view tipo_factura;  // F1, F2, F3, R1, R2, R3, R4 or R5
  int64_t cuota_total;            // the tax, in hundredths (negative in a rectifying invoice)
  int64_t importe_total;          // the total, in hundredths
  std::string_view huella_anterior;
  MarcaHoraria generado;
};

// A cancellation record (registro de anulación): the invoice it cancels.
struct RegistroAnulacion {
  std::string_view nif_emisor;
  std::string_view num_serie;
  COleDateTime fecha_expedicion;
  std::string_view huella_anterior;
  MarcaHoraria generado;
};

// An event record (registro de evento) of a non-verifiable system; events make a chain of their
// own.
struct RegistroEvento {
  std::string_view nif_productor;       // the NIF of the system's producer (or empty with
  std::string_view id_productor;        // a foreign identifier here)
  std::string_view id_sistema;          // the system's identifier, 1 or 2 characters
  std::string_view version;             // the system's version, 1 to 50 characters
  std::string_view numero_instalacion;  // the installation's number, 1 to 100 characters
  std::string_view nif_obligado;        // the NIF of the taxpayer who issues the invoices
  std::string_view tipo_evento;         // two digits, "01" to "90"
  std::string_view huella_evento_anterior;
  MarcaHoraria generado;
};

// Why a record is refused: the first field, in the record's order, that cannot be right.
enum class FalloRegistro : uint8_t {
  ninguno,             // every field is right: the fingerprint is made
  nif_emisor,          // not a valid NIF written in its nine characters (capitals, no separator)
  num_serie,           // empty, longer than 60 characters, or not UTF-8
  fecha_expedicion,    // a date that does not exist
  tipo_factura,        // none of F1, F2, F3, R1 to R5
  cuota_total,         // beyond ±999999999999.99
  importe_total,       // beyond ±999999999999.99
  huella_anterior,     // neither empty nor 64 upper-case hexadecimal digits
  generado,            // a moment that does not exist, or a zone beyond ±14:00
  nif_productor,       // not a valid NIF, or empty with no foreign identifier
  id_sistema,          // the system's identifier, version or installation: empty, too long or
  version,             // not UTF-8
  numero_instalacion,  //
  nif_obligado,        // not a valid NIF
  tipo_evento,         // not two digits
};

// A fingerprint, or why there is none (`huella` empty).
struct Huella {
  FalloRegistro fallo;
  std::string huella;
  [[nodiscard]] bool operator==(const Huella&) const = default;
};

// TextoHuella()
//
// The text a record's fingerprint is made of, or why there is none. The published example:
//   TextoHuella(RegistroAlta{"89890001K", "12345678/G33", COleDateTime(2024, 1, 1), "F1", 1235,
//       12345, "", {COleDateTime(2024, 1, 1, 19, 20, 30), 60}}).huella ==
//       ("IDEmisorFactura=89890001K&NumSerieFactura=12345678/G33&FechaExpedicionFactura=01-01-2024"
//        "&TipoFactura=F1&CuotaTotal=12.35&ImporteTotal=123.45&Huella=&"
//        "FechaHoraHusoGenRegistro=2024-01-01T19:20:30+01:00")
// A cancellation writes IDEmisorFacturaAnulada, NumSerieFacturaAnulada,
// FechaExpedicionFacturaAnulada, Huella and FechaHoraHusoGenRegistro; an event NIF, ID,
// IdSistemaInformatico, Version, NumeroInstalacion, NIF, TipoEvento, HuellaEvento and
// FechaHoraHusoGenEvento. Amounts are written ImporteTotal=-0.05 for -5, ImporteTotal=0.00 for 0.
[[nodiscard]] MONEDA_API Huella TextoHuella(const RegistroAlta& registro);
[[nodiscard]] MONEDA_API Huella TextoHuella(const RegistroAnulacion& registro);
[[nodiscard]] MONEDA_API Huella TextoHuella(const RegistroEvento& registro);

// HuellaDesdeRegistro()
//
// The fingerprint: SHA-256 of TextoHuella(), 64 upper-case hexadecimal digits. The published
// examples, the first record above and the next one chained to it:
//   HuellaDesdeRegistro(RegistroAlta{"89890001K", "12345678/G33", COleDateTime(2024, 1, 1), "F1",
//       1235, 12345, "", {COleDateTime(2024, 1, 1, 19, 20, 30), 60}}).huella ==
//       "3C464DAF61ACB827C65FDA19F352A4E3BDC2C640E9E9FC4CC058073F38F12F60"
//   HuellaDesdeRegistro(RegistroAlta{"89890001K", "12345679/G34", COleDateTime(2024, 1, 1), "F1",
//       1235, 12345, "3C464DAF61ACB827C65FDA19F352A4E3BDC2C640E9E9FC4CC058073F38F12F60",
//       {COleDateTime(2024, 1, 1, 19, 20, 35), 60}}).huella ==
//       "F7B94CFD8924EDFF273501B01EE5153E4CE8F259766F88CF6ACB8935802A2B97"
// A field that cannot be right, the first in the record's order:
//   HuellaDesdeRegistro(RegistroAlta{"89890001A", "1", COleDateTime(2024, 1, 1), "F1", 0, 100,
//       "", {COleDateTime(2024, 1, 1), 60}}) == {nif_emisor, ""}  (the letter of 89890001 is K)
//   HuellaDesdeRegistro(RegistroAlta{"89890001K", "", COleDateTime(2023, 2, 29), "F1", 0, 100,
//       "", {COleDateTime(2024, 1, 1), 60}}) == {num_serie, ""}  (found before the date)
[[nodiscard]] MONEDA_API Huella HuellaDesdeRegistro(const RegistroAlta& registro);
[[nodiscard]] MONEDA_API Huella HuellaDesdeRegistro(const RegistroAnulacion& registro);
[[nodiscard]] MONEDA_API Huella HuellaDesdeRegistro(const RegistroEvento& registro);

// ImporteDesdeTexto(), FechaDesdeTexto(), MarcaHorariaDesdeTexto()
//
// The typed fields from the texts the records write: an amount with an optional '-' and at most
// two decimals after a point, up to twelve whole digits; a date DD-MM-AAAA; a moment
// AAAA-MM-DDThh:mm:ss with its zone +hh:mm or -hh:mm. Nothing else, no blank included.
//   ImporteDesdeTexto("123.45") == 12345    ImporteDesdeTexto("-0.5") == -50
//   ImporteDesdeTexto("7") == 700           ImporteDesdeTexto("1,5") == std::nullopt
//   FechaDesdeTexto("29-02-2024")->GetDay() == 29
//   FechaDesdeTexto("29-02-2023").has_value() == false
//   MarcaHorariaDesdeTexto("2024-01-01T19:20:30+01:00")->huso_minutos == 60
//   MarcaHorariaDesdeTexto("2024-01-01 19:20:30+01:00").has_value() == false
[[nodiscard]] MONEDA_API std::optional<int64_t> ImporteDesdeTexto(std::string_view texto);
[[nodiscard]] MONEDA_API std::optional<COleDateTime> FechaDesdeTexto(std::string_view texto);
[[nodiscard]] MONEDA_API std::optional<MarcaHoraria> MarcaHorariaDesdeTexto(std::string_view texto);

// The check of a chain of records: what is wrong with the first record that is wrong.
enum class FalloCadena : uint8_t {
  ninguno,         // every record is right and linked to the one before
  lectura,         // the file does not read: a header without a field the records need, a line
                   // that is not CSV or not a JSON object, a field of the wrong form
  campo,           // a field cannot be right (`campo` says which)
  encadenamiento,  // its link is not the previous record's fingerprint (`esperada`)
  huella,          // its fingerprint is not the one its fields make (`esperada`)
};

struct VeredictoCadena {
  FalloCadena fallo;
  FalloRegistro campo;   // with FalloCadena::campo
  uint64_t registro;     // the number of the record at fault, from 1; the records read if none
  uint64_t linea;        // its line in the file, from 1 (0 if none)
  std::string esperada;  // what the link or the fingerprint should be
  [[nodiscard]] bool operator==(const VeredictoCadena&) const = default;
};

// ComprobarCadena()
//
// Reads a file of records in order and recomputes every fingerprint and link. The file is CSV
// with a header row naming the fields (comma-separated, fields in double quotes where they hold
// a comma or a quote, a quote doubled inside) or JSON lines (one object a line, its values
// strings), known by its first character: '{' for JSON lines. The fields, by name:
// IDEmisorFactura, NumSerieFactura, FechaExpedicionFactura (DD-MM-AAAA), TipoFactura,
// CuotaTotal, ImporteTotal (as ImporteDesdeTexto() reads them), FechaHoraHusoGenRegistro, Huella
// (the record's own fingerprint) and HuellaAnterior (the link, empty in the first); and, optional,
// TipoRegistro: "alta" (when absent or empty) or "anulacion", whose type and amounts may be
// empty. Other fields are passed over; empty lines too, and a UTF-8 byte-order mark before the
// first.
//   a chain of two right records: {ninguno, ninguno, 2, 0, ""}
//   the second with ImporteTotal 123.46: {huella, ninguno, 2, 3, the fingerprint it should have}
//   the first removed: {encadenamiento, ninguno, 1, 2, ""}  (the first record links to nothing)
[[nodiscard]] MONEDA_API VeredictoCadena ComprobarCadena(std::string_view contenido);

// HuellaDesdeArchivo()
//
// The fingerprint of the one record a file holds, read as ComprobarCadena() reads its records
// (CSV with a header row, or a JSON line), in `esperada`; its link HuellaAnterior may be absent
// (the first record of a chain) and its own Huella is passed over. What is wrong, as
// ComprobarCadena() says it: a field that cannot be right (campo), a file that does not read or
// holds a second record (lectura).
//   HuellaDesdeArchivo("{\"IDEmisorFactura\": \"89890001K\", \"NumSerieFactura\": "
//       "\"12345678/G33\", \"FechaExpedicionFactura\": \"01-01-2024\", \"TipoFactura\": \"F1\", "
//       "\"CuotaTotal\": \"12.35\", \"ImporteTotal\": \"123.45\", "
//       "\"FechaHoraHusoGenRegistro\": \"2024-01-01T19:20:30+01:00\"}").esperada ==
//       "3C464DAF61ACB827C65FDA19F352A4E3BDC2C640E9E9FC4CC058073F38F12F60"
//   the same record with FechaExpedicionFactura 29-02-2023: {campo, fecha_expedicion, 1, 1, ""}
[[nodiscard]] MONEDA_API VeredictoCadena HuellaDesdeArchivo(std::string_view contenido);

}  // namespace moneda

#endif  // MONEDA_VERIFACTU_H_
