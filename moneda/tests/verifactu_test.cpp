// moneda/tests/verifactu_test.cpp: tests of the invoicing records' fingerprints, their fields and
// the chain check: the tax agency's published examples, refusals, amounts at their bounds, and
// files with a record altered, removed or swapped.
#include "moneda/verifactu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace moneda {
namespace {

// Both values are 64 upper-case hex characters. The second record carries the first as its link.
constexpr std::string_view kPrimera =
    "3C464DAF61ACB827C65FDA19F352A4E3BDC2C640E9E9FC4CC058073F38F12F60";
constexpr std::string_view kSegunda =
    "F7B94CFD8924EDFF273501B01EE5153E4CE8F259766F88CF6ACB8935802A2B97";

// A moment on 1 January 2024 with the zone in minutes east of UTC. The default 60 is written
// +01:00.
MarcaHoraria Marca(int32_t hora, int32_t minuto, int32_t segundo, int32_t huso = 60) {
  return MarcaHoraria{COleDateTime(2024, 1, 1, hora, minuto, segundo), huso};
}

// The agency's first example, a first registration record.
RegistroAlta Primera() {
  // The tax is 1235 cents (12.35) and the total 12345 (123.45). The link is empty, as the first
  // record of a chain has none.
  return RegistroAlta{"89890001K", "12345678/G33",   COleDateTime(2024, 1, 1), "F1", 1235, 12345,
                      "",          Marca(19, 20, 30)};
}

TEST(HuellaDesdeRegistro, GivesThePublishedExamples) {
  const RegistroAlta primera = Primera();
  // The hashed text is each field as name=value, in a fixed order and joined by '&'. An empty link
  // still appears as 'Huella='.
  EXPECT_EQ(TextoHuella(primera).huella,
            "IDEmisorFactura=89890001K&NumSerieFactura=12345678/G33&FechaExpedicionFactura=01-01-"
            "2024&TipoFactura=F1&CuotaTotal=12.35&ImporteTotal=123.45&Huella=&"
            "FechaHoraHusoGenRegistro=2024-01-01T19:20:30+01:00");
  EXPECT_EQ(HuellaDesdeRegistro(primera).huella, kPrimera);

  // Only the series, the link and the moment change, and that alone yields kSegunda.
  RegistroAlta segunda = primera;
  segunda.num_serie = "12345679/G34";
  segunda.huella_anterior = kPrimera;
  segunda.generado = Marca(19, 20, 35);
  EXPECT_EQ(HuellaDesdeRegistro(segunda).huella, kSegunda);

  // The cancellation of the second invoice, chained to it.
  const RegistroAnulacion anulacion{"89890001K", "12345679/G34", COleDateTime(2024, 1, 1), kSegunda,
                                    Marca(19, 20, 40)};
  // A cancellation uses the '...Anulada' names and carries no type, tax or total.
  EXPECT_EQ(TextoHuella(anulacion).huella,
            "IDEmisorFacturaAnulada=89890001K&NumSerieFacturaAnulada=12345679/G34&"
            "FechaExpedicionFacturaAnulada=01-01-2024&Huella=" +
                std::string(kSegunda) + "&FechaHoraHusoGenRegistro=2024-01-01T19:20:40+01:00");
  EXPECT_EQ(HuellaDesdeRegistro(anulacion).huella,
            "177547C0D57AC74748561D054A9CEC14B4C4EA23D1BEFD6F2E69E3A388F90C68");
}

// Each case checks only a substring of the text, so each case pins the form of one field.
TEST(TextoHuella, WritesEachFieldInItsForm) {
  struct Caso {
    std::string_view nombre;
    RegistroAlta registro;
    std::string_view texto;
  };
  const std::string_view cola = "&Huella=&FechaHoraHusoGenRegistro=2024-01-01T19:20:30+01:00";
  RegistroAlta base = Primera();
  // Each case gets a copy of base with one change, so no change leaks into a later case.
  const auto con = [&](auto cambio) {
    RegistroAlta r = base;
    cambio(r);
    return r;
  };
  const Caso casos[] = {
      // series in UTF-8, written as they are; blanks around values trimmed
      {"ñ y €", con([](RegistroAlta& r) { r.num_serie = "AÑO-2024/€1"; }),
       "IDEmisorFactura=89890001K&NumSerieFactura=AÑO-2024/€1&"},
      {"blanks", con([](RegistroAlta& r) {
         // Only the issuer and series appear in the expected substring. Both lose their outer
         // blanks, while the inner blank of 'A 1' stays.
         r.nif_emisor = " 89890001K ";
         r.num_serie = "\t A 1 ";
         r.tipo_factura = " R1";
       }),
       "IDEmisorFactura=89890001K&NumSerieFactura=A 1&"},
      // amounts: two decimals always, negative in rectifying invoices, up to twelve whole digits
      {"zero", con([](RegistroAlta& r) {
         r.cuota_total = 0;
         r.importe_total = 0;
       }),
       "CuotaTotal=0.00&ImporteTotal=0.00"},
      {"negative cents", con([](RegistroAlta& r) {
         r.cuota_total = -5;
         r.importe_total = -105;
       }),
       "CuotaTotal=-0.05&ImporteTotal=-1.05"},
      {"bounds", con([](RegistroAlta& r) {
         // 99'999'999'999'999 cents is 999999999999.99, which is twelve whole digits, the most
         // allowed.
         r.cuota_total = -99'999'999'999'999;
         r.importe_total = 99'999'999'999'999;
       }),
       "CuotaTotal=-999999999999.99&ImporteTotal=999999999999.99"},
      // dates and zones
      {"date", con([](RegistroAlta& r) { r.fecha_expedicion = COleDateTime(2024, 2, 29); }),
       "FechaExpedicionFactura=29-02-2024&"},
      {"zone behind UTC", con([](RegistroAlta& r) {
         // -210 minutes is written -03:30: the sign, then hours and minutes of the absolute value.
         r.generado = {COleDateTime(2024, 12, 31, 23, 59, 59), -210};
       }),
       "FechaHoraHusoGenRegistro=2024-12-31T23:59:59-03:30"},
      {"UTC", con([](RegistroAlta& r) { r.generado = Marca(0, 0, 0, 0); }),
       "FechaHoraHusoGenRegistro=2024-01-01T00:00:00+00:00"},
      {"zones at their bounds", con([](RegistroAlta& r) { r.generado = Marca(5, 6, 7, -14 * 60); }),
       "FechaHoraHusoGenRegistro=2024-01-01T05:06:07-14:00"},
      {"60 characters", con([](RegistroAlta& r) {
         // 60 euro signs take 180 bytes and are accepted, because the limit counts characters, not
         // bytes.
         r.num_serie = "€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€";
       }),
       "NumSerieFactura=€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€&"},
      {"four-byte character", con([](RegistroAlta& r) { r.num_serie = "A\xF0\x9F\x98\x80"; }),
       "NumSerieFactura=A\xF0\x9F\x98\x80&"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const Huella texto = TextoHuella(caso.registro);
    EXPECT_EQ(texto.fallo, FalloRegistro::ninguno);
    EXPECT_NE(texto.huella.find(caso.texto), std::string::npos) << texto.huella;
  }
  // With no link and the base moment, the text ends with an empty Huella= and +01:00.
  EXPECT_TRUE(TextoHuella(base).huella.ends_with(cola));
  // every invoice type the records know
  for (std::string_view tipo : {"F1", "F2", "F3", "R1", "R2", "R3", "R4", "R5"}) {
    SCOPED_TRACE(tipo);
    // base is changed in place here, which is safe only because every case above has already been
    // built from it.
    base.tipo_factura = tipo;
    EXPECT_NE(TextoHuella(base).huella.find("&TipoFactura=" + std::string(tipo) + "&"),
              std::string::npos);
  }
}

TEST(HuellaDesdeRegistro, RefusesAFieldThatCannotBeRight) {
  struct Caso {
    std::string_view nombre;
    RegistroAlta registro;
    FalloRegistro fallo;
  };
  const RegistroAlta base = Primera();
  const auto con = [&](auto cambio) {
    RegistroAlta r = base;
    cambio(r);
    return r;
  };
  // A date whose status is invalid must be refused even though it holds no impossible day.
  COleDateTime invalida;
  invalida.SetStatus(COleDateTime::invalid);
  const Caso casos[] = {
      {"wrong letter", con([](RegistroAlta& r) { r.nif_emisor = "89890001A"; }),
       FalloRegistro::nif_emisor},
      {"lower case", con([](RegistroAlta& r) { r.nif_emisor = "89890001k"; }),
       FalloRegistro::nif_emisor},
      {"separators", con([](RegistroAlta& r) { r.nif_emisor = "89890001-K"; }),
       FalloRegistro::nif_emisor},
      {"seven digits", con([](RegistroAlta& r) { r.nif_emisor = "1234567L"; }),
       FalloRegistro::nif_emisor},
      {"empty number", con([](RegistroAlta& r) { r.num_serie = "   "; }), FalloRegistro::num_serie},
      {"61 characters", con([](RegistroAlta& r) {
         // 61 Ñ (122 bytes) is refused because of its count of characters, one past 60.
         r.num_serie =
             std::string_view("ÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑ");
       }),
       FalloRegistro::num_serie},
      {"not UTF-8", con([](RegistroAlta& r) { r.num_serie = "A\xD1"; }), FalloRegistro::num_serie},
      {"overlong UTF-8 (U+0000 in three bytes)",
       con([](RegistroAlta& r) { r.num_serie = "A\xE0\x80\x80"; }), FalloRegistro::num_serie},
      {"a surrogate", con([](RegistroAlta& r) { r.num_serie = "A\xED\xA0\x80"; }),
       FalloRegistro::num_serie},
      {"past U+10FFFF", con([](RegistroAlta& r) { r.num_serie = "A\xF4\x90\x80\x80"; }),
       FalloRegistro::num_serie},
      {"no such day", con([](RegistroAlta& r) { r.fecha_expedicion = COleDateTime(2023, 2, 29); }),
       FalloRegistro::fecha_expedicion},
      {"invalid date", con([&](RegistroAlta& r) { r.fecha_expedicion = invalida; }),
       FalloRegistro::fecha_expedicion},
      {"type", con([](RegistroAlta& r) { r.tipo_factura = "F4"; }), FalloRegistro::tipo_factura},
      {"type lower case", con([](RegistroAlta& r) { r.tipo_factura = "f1"; }),
       FalloRegistro::tipo_factura},
      {"tax past bound", con([](RegistroAlta& r) { r.cuota_total = -100'000'000'000'000; }),
       FalloRegistro::cuota_total},
      {"total past bound", con([](RegistroAlta& r) { r.importe_total = 100'000'000'000'000; }),
       FalloRegistro::importe_total},
      {"short link", con([](RegistroAlta& r) { r.huella_anterior = kPrimera.substr(1); }),
       FalloRegistro::huella_anterior},
      {"lower-case link", con([](RegistroAlta& r) {
         // The link must be upper-case hex. The same value in lower case is refused.
         r.huella_anterior = "3c464daf61acb827c65fda19f352a4e3bdc2c640e9e9fc4cc058073f38f12f60";
       }),
       FalloRegistro::huella_anterior},
      {"zone", con([](RegistroAlta& r) { r.generado.huso_minutos = 14 * 60 + 1; }),
       FalloRegistro::generado},
      {"zone behind", con([](RegistroAlta& r) { r.generado.huso_minutos = -14 * 60 - 1; }),
       FalloRegistro::generado},
      {"link with a G", con([](RegistroAlta& r) {
         // 'G' is not a hex digit, so a link of the right length can still fail.
         r.huella_anterior = "3C464DAF61ACB827C65FDA19F352A4E3BDC2C640E9E9FC4CC058073F38F12F6G";
       }),
       FalloRegistro::huella_anterior},
      {"moment", con([&](RegistroAlta& r) { r.generado.fecha_hora = invalida; }),
       FalloRegistro::generado},
      // the first field at fault is named
      {"two at fault", con([](RegistroAlta& r) {
         // Both fields are at fault. The series is named because it is checked before the type.
         r.tipo_factura = "";
         r.num_serie = "";
       }),
       FalloRegistro::num_serie},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const Huella huella = HuellaDesdeRegistro(caso.registro);
    EXPECT_EQ(huella.fallo, caso.fallo);
    // Any refusal leaves the fingerprint empty, so no partial result can be chained.
    EXPECT_EQ(huella.huella, "");
  }
}

TEST(HuellaDesdeRegistro, WritesAnEventRecordsFields) {
  // The tax agency's example event: the producer's NIF and the taxpayer's both under NIF.
  RegistroEvento evento{"89890001K", "",   "77", "1.0.03",         "383",
                        "89890002E", "01", "",   Marca(19, 20, 30)};
  // The producer's and the taxpayer's NIF both appear under 'NIF=', in that order. The empty ID
  // stays in the text as 'ID='.
  EXPECT_EQ(TextoHuella(evento).huella,
            "NIF=89890001K&ID=&IdSistemaInformatico=77&Version=1.0.03&NumeroInstalacion=383&"
            "NIF=89890002E&TipoEvento=01&HuellaEvento=&FechaHoraHusoGenEvento=2024-01-01T19:20:"
            "30+01:00");
  EXPECT_EQ(HuellaDesdeRegistro(evento).huella.size(), 64u);
  struct Caso {
    std::string_view nombre;
    void (*cambio)(RegistroEvento&);
    FalloRegistro fallo;
  };
  // The producer is identified by exactly one of NIF and foreign id, so giving both or neither is
  // refused. The system id '77' passes but '777' does not.
  const Caso casos[] = {
      {"both producer ids", [](RegistroEvento& e) { e.id_productor = "X1"; },
       FalloRegistro::nif_productor},
      {"no producer", [](RegistroEvento& e) { e.nif_productor = ""; },
       FalloRegistro::nif_productor},
      {"system id of 3", [](RegistroEvento& e) { e.id_sistema = "777"; },
       FalloRegistro::id_sistema},
      {"no version", [](RegistroEvento& e) { e.version = ""; }, FalloRegistro::version},
      {"no installation", [](RegistroEvento& e) { e.numero_instalacion = " "; },
       FalloRegistro::numero_instalacion},
      {"taxpayer", [](RegistroEvento& e) { e.nif_obligado = "A00000001"; },
       FalloRegistro::nif_obligado},
      {"event type", [](RegistroEvento& e) { e.tipo_evento = "1"; }, FalloRegistro::tipo_evento},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    RegistroEvento e = evento;
    caso.cambio(e);
    EXPECT_EQ(HuellaDesdeRegistro(e).fallo, caso.fallo);
  }
  // A foreign id with no NIF is the other accepted form of producer.
  evento.nif_productor = "";
  evento.id_productor = "FR123";
  EXPECT_EQ(HuellaDesdeRegistro(evento).fallo, FalloRegistro::ninguno);
}

// Amounts are read into cents. Up to twelve whole digits are allowed, with an optional '-' and,
// after a point, one or two decimals. '-0.5' gives -50, '7' gives 700, and there is no '+', no
// blank and no comma.
TEST(ImporteDesdeTexto, ReadsTheRecordsAmountsOnly) {
  struct Caso {
    std::string_view texto;
    std::optional<int64_t> centesimas;
  };
  const Caso casos[] = {
      {"123.45", 12345},
      {"-0.5", -50},
      {"7", 700},
      {"0.00", 0},
      {"-999999999999.99", -99'999'999'999'999},
      {"999999999999", 99'999'999'999'900},
      {"1000000000000", std::nullopt},
      {"1,5", std::nullopt},
      {"1.", std::nullopt},
      {".5", std::nullopt},
      {"1.234", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {" 1", std::nullopt},
      {"+1", std::nullopt},
      {"1.a", std::nullopt},
      {"--1", std::nullopt},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(ImporteDesdeTexto(caso.texto), caso.centesimas);
  }
}

// Dates are dd-mm-yyyy with two-digit day and month. They must exist, so 29-02 is read in 2024 and
// refused in 2023.
TEST(FechaDesdeTexto, ReadsDatesThatExist) {
  const std::optional<COleDateTime> fecha = FechaDesdeTexto("29-02-2024");
  ASSERT_TRUE(fecha.has_value());
  EXPECT_EQ(fecha->GetDay(), 29);
  EXPECT_EQ(fecha->GetMonth(), 2);
  EXPECT_EQ(fecha->GetYear(), 2024);
  for (std::string_view mala : {"29-02-2023", "2024-01-01", "1-1-2024", "01/01/2024", "32-01-2024",
                                "01-13-2024", "01-01-0099", "0a-01-2024"}) {
    SCOPED_TRACE(mala);
    EXPECT_FALSE(FechaDesdeTexto(mala).has_value());
  }
  EXPECT_EQ(MarcaHorariaDesdeTexto("2024-01-01T19:20:30+01:00")->huso_minutos, 60);
  const std::optional<MarcaHoraria> marca = MarcaHorariaDesdeTexto("2024-01-01T19:20:30-02:30");
  ASSERT_TRUE(marca.has_value());
  EXPECT_EQ(marca->huso_minutos, -150);
  EXPECT_EQ(marca->fecha_hora.GetSecond(), 30);
  // A moment needs 'T', a numeric zone with a colon and no more than 14 hours, minutes below 60,
  // hours below 24 and a real day.
  for (std::string_view mala :
       {"2024-01-01 19:20:30+01:00", "2024-01-01T19:20:30Z", "2024-01-01T24:00:00+01:00",
        "2024-01-01T19:20:30+15:00", "2024-01-01T19:20:30+01:60", "2024-02-30T19:20:30+01:00",
        "2024-01-01T19:20:30+0100"}) {
    SCOPED_TRACE(mala);
    EXPECT_FALSE(MarcaHorariaDesdeTexto(mala).has_value());
  }
}

// A chain of `cuantos` records, each with its fields as the file writes them.
struct Fila {
  // Every field is kept as the text the file holds, so a test can spoil one value without touching
  // the others.
  std::string tipo, serie, fecha, factura, cuota, importe, generado, huella, anterior;
};

// Record 3 is a cancellation with no type, tax or total. Record 2's series holds a comma, quotes,
// Ñ and € to test CSV quoting and JSON escaping. Record 4 is an R1 with a total of -12100 cents,
// and the others have 12100 + i. Dates and seconds stay valid for up to nine records.
std::vector<Fila> Cadena(int cuantos) {
  std::vector<Fila> filas;
  std::string anterior;
  for (int i = 0; i < cuantos; ++i) {
    Fila f;
    f.tipo = i == 3 ? "anulacion" : "alta";
    f.serie = i == 2 ? "SERIE, \"Ñ\" €-" + std::to_string(i) : "A/" + std::to_string(i);
    f.fecha = "0" + std::to_string(1 + i % 9) + "-01-2024";
    f.factura = i == 3 ? "" : (i == 4 ? "R1" : "F1");
    const int64_t importe = i == 4 ? -12100 : 12100 + i;
    f.cuota = i == 3 ? "" : "21.00";
    // Writes cents with two decimals, the sign carried by the whole part: -12100 gives -121.00,
    // and 12103 gives 121.03.
    f.importe = i == 3 ? ""
                       : std::to_string(importe / 100) + "." +
                             std::to_string((importe < 0 ? -importe : importe) % 100 / 10) +
                             std::to_string((importe < 0 ? -importe : importe) % 10);
    f.generado = "2024-01-01T10:00:0" + std::to_string(i % 10) + "+01:00";
    // Each record links to the fingerprint of the one before, and the first has an empty link.
    f.anterior = anterior;
    const COleDateTime fecha = *FechaDesdeTexto(f.fecha);
    const MarcaHoraria marca = *MarcaHorariaDesdeTexto(f.generado);
    // The fingerprint is computed from the date and moment read back from the row's own text, so
    // the row and its fingerprint always agree.
    f.huella =
        i == 3
            ? HuellaDesdeRegistro(RegistroAnulacion{"89890001K", f.serie, fecha, anterior, marca})
                  .huella
            : HuellaDesdeRegistro(RegistroAlta{"89890001K", f.serie, fecha, f.factura, 2100,
                                               importe, anterior, marca})
                  .huella;
    // An empty fingerprint would mean the record was refused, so the chain would be broken from
    // the start.
    EXPECT_EQ(f.huella.size(), 64u) << i;
    anterior = f.huella;
    filas.push_back(f);
  }
  return filas;
}

// Values holding a comma or a quote are quoted, with inner quotes doubled. Every row ends with a
// quoted note holding a comma and with CRLF, so neither may shift the columns.
std::string Csv(const std::vector<Fila>& filas) {
  const auto citado = [](const std::string& v) {
    if (v.find_first_of(",\"") == std::string::npos) return v;
    std::string c = "\"";
    for (char ch : v) c += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return c + "\"";
  };
  std::string csv =
      "TipoRegistro,IDEmisorFactura,NumSerieFactura,FechaExpedicionFactura,TipoFactura,CuotaTotal,"
      "ImporteTotal,FechaHoraHusoGenRegistro,Huella,HuellaAnterior,Nota\r\n";
  for (const Fila& f : filas) {
    csv += f.tipo + ",89890001K," + citado(f.serie) + "," + f.fecha + "," + f.factura + "," +
           f.cuota + "," + f.importe + "," + f.generado + "," + f.huella + "," + f.anterior +
           ",\"otra, cosa\"\r\n";
  }
  return csv;
}

std::string Json(const std::vector<Fila>& filas) {
  std::string json;
  for (const Fila& f : filas) {
    std::string serie;
    for (char c : f.serie) serie += c == '"' ? std::string("\\\"") : std::string(1, c);
    json += "{\"TipoRegistro\": \"" + f.tipo + "\", \"IDEmisorFactura\":\"89890001K\"," +
            "\"NumSerieFactura\":\"" + serie + "\",\"FechaExpedicionFactura\":\"" + f.fecha +
            "\",\"TipoFactura\":\"" + f.factura +
            "\",\"CuotaTotal\":" + (f.cuota.empty() ? "null" : f.cuota) + ",\"ImporteTotal\":\"" +
            f.importe + "\",\"FechaHoraHusoGenRegistro\":\"" + f.generado + "\",\"Huella\":\"" +
            f.huella + "\",\"HuellaAnterior\":\"" + f.anterior +
            "\",\"Nota\":\"\\u00d1\\ud83d\\ude00\"}\n";
  }
  return json;
}

TEST(ComprobarCadena, NamesTheFirstBrokenRecordInEachForm) {
  const std::vector<Fila> buena = Cadena(8);
  std::vector<Fila> alterada = buena;
  // The stored fingerprint of record 5 no longer matches its total, which has moved from -121.00
  // to -121.01.
  alterada[4].importe = "-121.01";
  std::vector<Fila> quitada = buena;
  quitada.erase(quitada.begin() + 5);
  std::vector<Fila> cambiadas = buena;
  std::swap(cambiadas[2], cambiadas[3]);
  std::vector<Fila> sin_primera(buena.begin() + 1, buena.end());
  std::vector<Fila> mal_campo = buena;
  mal_campo[6].fecha = "30-02-2024";

  struct Caso {
    std::string_view nombre;
    const std::vector<Fila>& filas;
    FalloCadena fallo;
    uint64_t registro;
    std::string esperada;
  };
  const Caso casos[] = {
      {"right", buena, FalloCadena::ninguno, 8, ""},
      {"altered", alterada, FalloCadena::huella, 5,
       HuellaDesdeRegistro(RegistroAlta{"89890001K", "A/4", *FechaDesdeTexto("05-01-2024"), "R1",
                                        2100, -12101, buena[3].huella,
                                        *MarcaHorariaDesdeTexto(buena[4].generado)})
           .huella},
      {"removed", quitada, FalloCadena::encadenamiento, 6, buena[4].huella},
      {"swapped", cambiadas, FalloCadena::encadenamiento, 3, buena[1].huella},
      {"first removed", sin_primera, FalloCadena::encadenamiento, 1, ""},
      {"field", mal_campo, FalloCadena::campo, 7, ""},
  };
  for (const Caso& caso : casos) {
    for (bool json : {false, true}) {
      SCOPED_TRACE(std::string(caso.nombre) + (json ? " json" : " csv"));
      const VeredictoCadena v = ComprobarCadena(json ? Json(caso.filas) : Csv(caso.filas));
      EXPECT_EQ(v.fallo, caso.fallo);
      EXPECT_EQ(v.registro, caso.registro);
      EXPECT_EQ(v.esperada, caso.esperada);
      EXPECT_EQ(v.linea, caso.fallo == FalloCadena::ninguno ? 0 : caso.registro + (json ? 0 : 1));
      if (caso.fallo == FalloCadena::campo) {
        EXPECT_EQ(v.campo, FalloRegistro::fecha_expedicion);
      }
    }
  }
}

TEST(ComprobarCadena, SaysWhereTheFileDoesNotRead) {
  const std::string buena = Csv(Cadena(2));
  struct Caso {
    std::string_view nombre;
    std::string texto;
    FalloCadena fallo;
    uint64_t linea;
  };
  const Caso casos[] = {
      {"empty", "", FalloCadena::ninguno, 0},
      {"header only", buena.substr(0, buena.find('\n') + 1), FalloCadena::ninguno, 0},
      {"header without Huella", "IDEmisorFactura,NumSerieFactura\n", FalloCadena::lectura, 1},
      {"a value more", buena + "a,b,c,d,e,f,g,h,i,j,k,l\n", FalloCadena::lectura, 4},
      {"unclosed quote", buena + "\"a\n", FalloCadena::lectura, 4},
      {"quote inside", buena + "a\"b,,,,,,,,,,\n", FalloCadena::lectura, 4},
      {"blank lines", "\n \n" + buena + "\n\n", FalloCadena::ninguno, 0},
      {"byte-order mark", "\xEF\xBB\xBF" + buena, FalloCadena::ninguno, 0},
      {"byte-order mark, JSON", "\xEF\xBB\xBF{}\n", FalloCadena::campo, 1},
      {"json array", "{\"Huella\":[1]}\n", FalloCadena::lectura, 1},
      {"json cut", "{\"Huella\":\"\n", FalloCadena::lectura, 1},
      {"json bad escape", "{\"Huella\":\"\\x\"}\n", FalloCadena::lectura, 1},
      {"json lone surrogate", "{\"Huella\":\"\\udc00\"}\n", FalloCadena::lectura, 1},
      {"json trailing", "{\"Huella\":\"\"} x\n", FalloCadena::lectura, 1},
      {"json true", "{\"Huella\":true}\n", FalloCadena::lectura, 1},
      {"unknown kind", "{\"TipoRegistro\":\"baja\"}\n", FalloCadena::lectura, 1},
      {"json empty record", "{}\n", FalloCadena::campo, 1},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const VeredictoCadena v = ComprobarCadena(caso.texto);
    EXPECT_EQ(v.fallo, caso.fallo);
    EXPECT_EQ(v.linea, caso.linea);
  }
}

// ---- The fingerprint of one record read from a file ----

TEST(HuellaDesdeArchivo, GivesEachRecordsFingerprintInEachForm) {
  // Each record of a chain alone (an alta, a cancellation, non-ASCII series, a negative total):
  // the fingerprint the chain gives it.
  const std::vector<Fila> cadena = Cadena(6);
  // Each record is read alone. Its fingerprint is computed from its own link column, so the rest
  // of the chain is not needed.
  for (std::size_t i = 0; i < cadena.size(); ++i) {
    for (bool json : {false, true}) {
      SCOPED_TRACE(std::to_string(i) + (json ? " json" : " csv"));
      const std::vector<Fila> una = {cadena[i]};
      const VeredictoCadena v = HuellaDesdeArchivo(json ? Json(una) : Csv(una));
      EXPECT_EQ(v, (VeredictoCadena{FalloCadena::ninguno, FalloRegistro::ninguno, 1, 0,
                                    cadena[i].huella}));
    }
  }
}

TEST(HuellaDesdeArchivo, SaysWhatIsWrong) {
  // No HuellaAnterior column is given, so the link is taken as empty, as for a first record.
  const std::string cabecera =
      "IDEmisorFactura,NumSerieFactura,FechaExpedicionFactura,TipoFactura,CuotaTotal,"
      "ImporteTotal,FechaHoraHusoGenRegistro\n";
  const std::string primero =
      "89890001K,12345678/G33,01-01-2024,F1,12.35,123.45,"
      "2024-01-01T19:20:30+01:00\n";
  const std::string segundo =
      "{\"IDEmisorFactura\":\"89890001K\",\"NumSerieFactura\":\"12345679/G34\","
      "\"FechaExpedicionFactura\":\"01-01-2024\",\"TipoFactura\":\"F1\",\"CuotaTotal\":12.35,"
      "\"ImporteTotal\":123.45,\"FechaHoraHusoGenRegistro\":\"2024-01-01T19:20:35+01:00\","
      "\"HuellaAnterior\":\"3C464DAF61ACB827C65FDA19F352A4E3BDC2C640E9E9FC4CC058073F38F12F60\"}\n";
  struct Caso {
    std::string_view nombre;
    std::string texto;
    VeredictoCadena esperado;
  };
  const Caso casos[] = {
      // The published examples, the link absent in the first (no column) and given in the next.
      {"published first, csv",
       cabecera + primero,
       {FalloCadena::ninguno, FalloRegistro::ninguno, 1, 0,
        "3C464DAF61ACB827C65FDA19F352A4E3BDC2C640E9E9FC4CC058073F38F12F60"}},
      {"published next, json",
       segundo,
       {FalloCadena::ninguno, FalloRegistro::ninguno, 1, 0,
        "F7B94CFD8924EDFF273501B01EE5153E4CE8F259766F88CF6ACB8935802A2B97"}},
      {"empty", "", {FalloCadena::lectura, FalloRegistro::ninguno, 1, 0, ""}},
      {"header only", cabecera, {FalloCadena::lectura, FalloRegistro::ninguno, 1, 1, ""}},
      {"header without a field",
       "IDEmisorFactura,NumSerieFactura\n" + primero,
       {FalloCadena::lectura, FalloRegistro::ninguno, 1, 1, ""}},
      {"two records",
       cabecera + primero + primero,
       {FalloCadena::lectura, FalloRegistro::ninguno, 2, 3, ""}},
      {"a line after that does not read",
       segundo + "{\n",
       {FalloCadena::lectura, FalloRegistro::ninguno, 2, 2, ""}},
      {"a field that cannot be right",
       "{\"IDEmisorFactura\":\"89890001A\"}\n",
       {FalloCadena::campo, FalloRegistro::nif_emisor, 1, 1, ""}},
      {"unknown kind",
       "{\"TipoRegistro\":\"baja\"}\n",
       {FalloCadena::lectura, FalloRegistro::ninguno, 1, 1, ""}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    EXPECT_EQ(HuellaDesdeArchivo(caso.texto), caso.esperado);
  }
}

}  // namespace
}  // namespace moneda
