// moneda/tests/vistas_test.cpp: every text reader reads its view up to its end and no further.
//
// A view is not a C string: the bytes after it belong to the caller. Each routine is given the
// views of every beginning of a sample text, whose following bytes would change its answer if they
// were read, and must answer as it does for a std::string holding the same bytes.
#include <gtest/gtest.h>

#include <bit>  // std::bit_cast
#include <cstdint>
#include <string>
#include <string_view>

#include "ayuda/avisos.h"
#include "moneda/moneda.h"

namespace moneda {
namespace {

std::string Texto(double valor) {
  return std::to_string(std::bit_cast<uint64_t>(valor));
}

std::string Texto(COleCurrency importe) {
  return std::to_string(importe.m_cur) + "/" + std::to_string(importe.GetStatus());
}

// A routine and the text of its answer for one text.
struct Lector {
  const char* nombre;
  std::string (*leer)(std::string_view texto);
};

const Lector kLectores[] = {
    {"AlinearIzquierda", [](std::string_view t) { return AlinearIzquierda(t, 12); }},
    {"AlinearDerecha", [](std::string_view t) { return AlinearDerecha(t, 12); }},
    {"Centrar", [](std::string_view t) { return Centrar(t, 13); }},
    {"EnviarAviso",
     [](std::string_view t) {
       const prueba::ContadorAvisos avisos;
       EnviarAviso(t);
       return prueba::ContadorAvisos::Recibidos().at(0);
     }},
    {"QuitarBlancos", [](std::string_view t) { return QuitarBlancos(t); }},
    {"ReducirBlancos", [](std::string_view t) { return ReducirBlancos(t); }},
    {"CIFValido", [](std::string_view t) { return std::to_string(CIFValido(t)); }},
    {"CodificarTexto", [](std::string_view t) { return CodificarTexto(t); }},
    {"DecodificarTexto", [](std::string_view t) { return DecodificarTexto(t); }},
    {"DigitosControlCuenta", [](std::string_view t) { return DigitosControlCuenta(t, t, t); }},
    {"CuentaValida", [](std::string_view t) { return std::to_string(CuentaValida(t, t, t, t)); }},
    {"RellenarCeros", [](std::string_view t) { return RellenarCeros(t, 40); }},
    {"LetraDNI", [](std::string_view t) { return std::string(1, LetraDNI(t)); }},
    {"ReemplazarTexto texto", [](std::string_view t) { return ReemplazarTexto(t, "1", "ab"); }},
    {"ReemplazarTexto buscado",
     [](std::string_view t) { return ReemplazarTexto("a 1.2 12", t, "+"); }},
    {"ReemplazarTexto nuevo", [](std::string_view t) { return ReemplazarTexto("a-b", "-", t); }},
    {"ReemplazarCaracter", [](std::string_view t) { return ReemplazarCaracter(t, '1', 'x'); }},
    {"PrimeraMayuscula", [](std::string_view t) { return PrimeraMayuscula(t); }},
    {"MesANumero", [](std::string_view t) { return std::to_string(MesANumero(t)); }},
    {"SoloDigitos", [](std::string_view t) { return SoloDigitos(t); }},
    {"SinDigitos", [](std::string_view t) { return SinDigitos(t); }},
    {"QuitarCaracteres caracteres",
     [](std::string_view t) { return QuitarCaracteres(t, "a-b.c 1,Z"); }},
    {"QuitarCaracteres texto", [](std::string_view t) { return QuitarCaracteres(". -", t); }},
    {"IBANValido", [](std::string_view t) { return std::to_string(IBANValido(t)); }},
    {"IBANDesdeCuenta", [](std::string_view t) { return IBANDesdeCuenta(t); }},
    {"CuentaDesdeIBAN", [](std::string_view t) { return CuentaDesdeIBAN(t); }},
    {"FormatearIBAN", [](std::string_view t) { return FormatearIBAN(t); }},
    {"NumeroANumero", [](std::string_view t) { return std::to_string(NumeroANumero(t)); }},
    {"AcumularNumero", [](std::string_view t) { return std::to_string(AcumularNumero(t, 7)); }},
    {"NumeroANumeroDouble", [](std::string_view t) { return Texto(NumeroANumeroDouble(t)); }},
    {"NumeroANumeroInt64",
     [](std::string_view t) { return std::to_string(NumeroANumeroInt64(t)); }},
    {"NumeroANumeroDoubleEx",
     [](std::string_view t) { return Texto(NumeroANumeroDoubleEx(t, 0.0, 0)); }},
    {"NormalizarNIF", [](std::string_view t) { return NormalizarNIF(t); }},
    {"ClasificarNIF",
     [](std::string_view t) { return std::to_string(static_cast<int>(ClasificarNIF(t))); }},
    {"NIFValido", [](std::string_view t) { return std::to_string(NIFValido(t)); }},
    {"LetraNIE", [](std::string_view t) { return std::string(1, LetraNIE(t)); }},
    {"ParseCurrency",
     [](std::string_view t) {
       COleCurrency importe(1, 0);
       const bool leido = importe.ParseCurrency(t);
       return Texto(importe) + (leido ? "+" : "-");
     }},
    {"AsignarTexto",
     [](std::string_view t) {
       CMoneda importe;
       importe.AsignarTexto(t);
       return std::to_string(importe.Centimos());
     }},
    {"NumeroSeguridadSocialValido",
     [](std::string_view t) { return std::to_string(NumeroSeguridadSocialValido(t)); }},
    {"TextoACurrency", [](std::string_view t) { return Texto(TextoACurrency(t)); }},
    {"Utf8DesdeWindows1252", [](std::string_view t) { return Utf8DesdeWindows1252(t); }},
    {"Windows1252DesdeUtf8",
     [](std::string_view t) {
       std::string ansi;
       return ansi + (Windows1252DesdeUtf8(t, ansi) ? "+" : "-") + ansi;
     }},
    {"PrimerErrorUtf8", [](std::string_view t) { return std::to_string(PrimerErrorUtf8(t)); }},
    {"ValidarNumeroLibro",
     [](std::string_view t) { return std::to_string(ValidarNumeroLibro(t)); }},
    {"ISBN13DesdeISBN10", [](std::string_view t) { return ISBN13DesdeISBN10(t); }},
    {"ISBN10DesdeISBN13", [](std::string_view t) { return ISBN10DesdeISBN13(t); }},
};

// Texts each routine reads something of, longer than the words some of them read at once.
const char* const kMuestras[] = {
    "12345678Z 12.345.678-z 1234",
    "es-b 5837843.1 Y1234567X9",
    "ES91 2100 0418 4502 0005 1332 77 ES9121000418450200051332",
    "2100-0418-45-0200051332 9 1234 5678 06 1234567890",
    "978-0-306-40615-7 0-306-40615-2 84-376-0494-x",
    "1.234,56+7*8/9 -0,03125 EUR 12,345",
    "Diecis\xC3\xA9is \xE2\x82\xAC 12 \xE9\x80\xC3",
    "  a  b   c   1  ",
    "DICIEMBRE DICIEMBRE",
    "28/12345678/40 281234567840 1",
    ")IC9CM8MF3>R8IBYAQ)IC9C",
};

TEST(Vistas, EveryReaderStopsAtTheEndOfItsView) {
  for (const Lector& lector : kLectores) {
    SCOPED_TRACE(lector.nombre);
    for (const std::string muestra : kMuestras) {
      for (std::size_t largo = 0; largo <= muestra.size(); ++largo) {
        const std::string_view vista(muestra.data(), largo);
        const std::string copia(vista);
        SCOPED_TRACE(copia);
        ASSERT_EQ(lector.leer(vista), lector.leer(copia));
      }
    }
  }
}

}  // namespace
}  // namespace moneda
