// moneda/tests/verifactu_qr_test.cpp: tests of the tax QR code: the URL's forms and encoding,
// and every QR code drawn read back by an independent reader (zbarimg) to exactly its URL.
#include "moneda/verifactu_qr.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>  // getpid
#endif

#include <cstdio>   // popen
#include <cstdlib>  // std::system
#include <filesystem>
#include <fstream>
#include <string>

namespace moneda {
namespace {

// Builds an alta record that differs only in series and total. The issuer is 89890001K, the date 1
// January 2024, the type F1, the tax 0, the link empty and the generation mark default. The total
// is in cents, so 24140 is written 241.40.
RegistroAlta Factura(std::string_view num_serie, int64_t importe) {
  return RegistroAlta{"89890001K", num_serie, COleDateTime(2024, 1, 1), "F1", 0, importe, "", {}};
}

TEST(UrlCotejo, WritesEachServiceAndEncodesEachValue) {
  struct Caso {
    RegistroAlta registro;
    SistemaQR sistema;
    EntornoQR entorno;
    std::string_view url;
  };
  // Each case checks one encoding rule. '&' becomes %26, '/' becomes %2F, and each UTF-8 byte of Ñ
  // and € is escaped (%C3%91, %E2%82%AC). Outer blanks are trimmed, but an inner space becomes
  // %20. '-', '~', '_' and '.' pass as they are, and -5 cents is written -0.05.
  const Caso casos[] = {
      {Factura("12345678&G33", 24140), SistemaQR::verificable, EntornoQR::pruebas,
       "https://prewww2.aeat.es/wlpl/TIKE-CONT/ValidarQR?nif=89890001K&numserie=12345678%26G33&"
       "fecha=01-01-2024&importe=241.40"},
      {Factura("12345678&G33", 24140), SistemaQR::no_verificable, EntornoQR::produccion,
       "https://www2.agenciatributaria.gob.es/wlpl/TIKE-CONT/ValidarQRNoVerifactu?nif=89890001K&"
       "numserie=12345678%26G33&fecha=01-01-2024&importe=241.40"},
      {Factura("12345678/G33", 12345), SistemaQR::verificable, EntornoQR::produccion,
       "https://www2.agenciatributaria.gob.es/wlpl/TIKE-CONT/ValidarQR?nif=89890001K&"
       "numserie=12345678%2FG33&fecha=01-01-2024&importe=123.45"},
      {Factura("  AÑO 2024-€~_.1 ", -5), SistemaQR::no_verificable, EntornoQR::pruebas,
       "https://prewww2.aeat.es/wlpl/TIKE-CONT/ValidarQRNoVerifactu?nif=89890001K&"
       "numserie=A%C3%91O%202024-%E2%82%AC~_.1&fecha=01-01-2024&importe=-0.05"},
      {Factura("a+b=c?d#e", 0), SistemaQR::verificable, EntornoQR::pruebas,
       "https://prewww2.aeat.es/wlpl/TIKE-CONT/ValidarQR?nif=89890001K&numserie=a%2Bb%3Dc%3Fd%23e&"
       "fecha=01-01-2024&importe=0.00"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.url);
    // Either the URL is built and fallo is ninguno, or fallo names the field at fault.
    const UrlQR url = UrlCotejo(caso.registro, caso.sistema, caso.entorno);
    EXPECT_EQ(url.fallo, FalloRegistro::ninguno);
    EXPECT_EQ(url.url, caso.url);
  }
  // A blank series is refused under num_serie, as it is for the fingerprint.
  RegistroAlta mala = Factura("", 1);
  EXPECT_EQ(UrlCotejo(mala, SistemaQR::verificable, EntornoQR::pruebas).fallo,
            FalloRegistro::num_serie);
  // 100'000'000'000'000 cents is one past the largest total the records accept
  // (99'999'999'999'999), so no URL is given at all.
  mala = Factura("1", 100'000'000'000'000);
  EXPECT_EQ(UrlCotejo(mala, SistemaQR::verificable, EntornoQR::pruebas).url, "");
}

TEST(SvgQR, RefusesASizeOutsideThePrintedRange) {
  // 29.9 and 40.1 lie just outside the sides drawn below (30 to 40), and a negative side is
  // refused as well.
  for (double lado : {29.9, 40.1, -1.0}) {
    SCOPED_TRACE(lado);
    EXPECT_EQ(SvgQR("https://prewww2.aeat.es/", lado), "");
  }
  // This uses the default side, so only the text's length is at fault.
  EXPECT_EQ(SvgQR(std::string(3000, 'a')), "");  // past a QR code's bytes at correction M
}

#ifndef _WIN32
// The text zbarimg reads from an SVG image, turned into a PNG by rsvg-convert.
std::string Leido(const std::string& svg) {
  // The process id in the name keeps test processes running at once from writing over each other's
  // files.
  const std::filesystem::path base =
      std::filesystem::temp_directory_path() / ("moneda_qr_" + std::to_string(::getpid()));
  std::ofstream(base.string() + ".svg") << svg;
  // rsvg-convert renders the SVG at 300 dpi. '&&' runs zbarimg only if the PNG was written, and
  // --raw prints the decoded text alone. Errors go to /dev/null, so only that text reaches the
  // pipe.
  const std::string orden = "rsvg-convert -d 300 -p 300 -o '" + base.string() + ".png' '" +
                            base.string() + ".svg' 2>/dev/null && zbarimg --raw -q '" +
                            base.string() + ".png' 2>/dev/null";
  FILE* salida = popen(orden.c_str(), "r");
  std::string leido;
  char trozo[512];
  while (salida != nullptr && std::fgets(trozo, sizeof trozo, salida) != nullptr) leido += trozo;
  if (salida != nullptr) pclose(salida);
  std::filesystem::remove(base.string() + ".svg");
  std::filesystem::remove(base.string() + ".png");
  // zbarimg ends its output with a newline that the URL lacks, so one trailing newline is dropped.
  if (!leido.empty() && leido.back() == '\n') leido.pop_back();
  return leido;
}

TEST(SvgQR, DrawsCodesThatReadBackToTheirUrl) {
  if (!QRDisponible()) GTEST_SKIP() << "built without a QR library";
  // 'command -v' fails if either tool is missing, and the test is then skipped rather than failed.
  if (std::system("command -v zbarimg rsvg-convert > /dev/null 2>&1") != 0) {
    GTEST_SKIP() << "no zbarimg or rsvg-convert (tools/setup installs them)";
  }
  // 60 characters is the longest series a record accepts, since 61 is refused.
  const std::string sesenta(60, 'Z');  // the longest series and number, viewed by its record
  struct Caso {
    RegistroAlta registro;
    SistemaQR sistema;
    EntornoQR entorno;
    double lado;
  };
  // The cases reach both ends of the side (30 and 40), the lowest total, a non-ASCII series and
  // the longest series.
  const Caso casos[] = {
      {Factura("12345678&G33", 24140), SistemaQR::verificable, EntornoQR::pruebas, 30.0},
      {Factura("AÑO 2024-€ 000001", -99'999'999'999'999), SistemaQR::no_verificable,
       EntornoQR::produccion, 40.0},
      {Factura(sesenta, 1), SistemaQR::verificable, EntornoQR::produccion, 35.0},
  };
  for (const Caso& caso : casos) {
    const std::string url = UrlCotejo(caso.registro, caso.sistema, caso.entorno).url;
    SCOPED_TRACE(url);
    const std::string svg = SvgQR(url, caso.lado);
    ASSERT_FALSE(svg.empty());
    // The SVG gives its size in millimetres.
    EXPECT_NE(svg.find("mm\" height=\""), std::string::npos);
    EXPECT_EQ(Leido(svg), url);
  }
}
#endif

}  // namespace
}  // namespace moneda
