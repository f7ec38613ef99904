// moneda/tests/formato_isbn_test.cpp: tests of the hyphenated ISBN and of its group's name.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

#include "detail/rangos_isbn.h"
#include "moneda/numero_libro.h"
#include "moneda/utf8.h"  // Utf8DesdeWindows1252
#include "referencia/formato_isbn_plano.h"
#include "referencia/numero_libro_plano.h"

namespace moneda {
namespace {

struct Caso {
  std::string texto;
  std::string formateado;
  std::string grupo;
};

TEST(FormatearISBN, HyphenatesByTheAgencysRanges) {
  const Caso casos[] = {
      // both forms, every length of group: 1, 2, 3, 4 and 5 digits
      {"9788437604947", "978-84-376-0494-7", "Spain"},
      {"843760494X", "84-376-0494-X", "Spain"},
      {"9780471117094", "978-0-471-11709-4", "English language"},
      {"1857982185", "1-85798-218-5", "English language"},
      {"9784000000000", "978-4-00-000000-0", "Japan"},
      {"9789870000006", "978-987-00-0000-6", "Argentina"},
      {"9789899890008", "978-989-98900-0-8", "Portugal"},
      {"9789990400007", "978-99904-0-000-7", "Curaçao"},
      // 979: the groups of one and of two digits, a registrant of seven digits
      {"9791090636071", "979-10-90636-07-1", "France"},
      {"9798220000009", "979-8-220-00000-9", "United States"},
      {"9798985000009", "979-8-9850000-0-9", "United States"},
      // numbers the ranges of November 2022 split otherwise (the text after the row) or not at all
      // (""), as of November 2026: a range cut out of a shorter registrants' one
      {"9788410000124", "978-84-10000-12-4", "Spain"},             // 978-84-10-00012-4
      {"8410000121", "84-10000-12-1", "Spain"},                    // 84-10-00012-1
      {"9781040000014", "978-1-040-00001-4", "English language"},  // 978-1-04-000001-4
      {"1046000012", "1-0460-0001-2", "English language"},         // 1-04-600001-2
      {"9783313000011", "978-3-3130-0001-1", "German language"},   // 978-3-313-00001-1
      // a range of longer registrants made shorter
      {"9789948520054", "978-9948-52-005-4", "United Arab Emirates"},  // 978-9948-520-05-4
      {"994852005X", "9948-52-005-X", "United Arab Emirates"},         // 9948-520-05-X
      // ranges given out since where the group had none, and a group new since
      {"9798140000004", "979-8-1400-0000-4", "United States"},  // ""
      {"9791298500006", "979-12-985000-0-6", "Italy"},          // ""
      {"9791300000005", "979-13-00-00000-5", "Spain"},          // "", and no group's name
      // separators, a small x and any other character are read as the check reads them: the
      // digits and a final X
      {"978-84-376-0494-7", "978-84-376-0494-7", "Spain"},
      {"84 376 0494 x", "84-376-0494-X", "Spain"},
      {"978.84/376_0494,7", "978-84-376-0494-7", "Spain"},
      {" 84-376-0494-X- ", "84-376-0494-X", "Spain"},
      {"ISBN 84-376-0494-X", "84-376-0494-X", "Spain"},
      {"abc0306406152", "0-306-40615-2", "English language"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(FormatearISBN(caso.texto), caso.formateado);
    EXPECT_EQ(GrupoISBN(caso.texto), caso.grupo);
  }
}

TEST(FormatearISBN, GivesNothingForAnUnassignedRange) {
  const Caso casos[] = {
      // a group with no ranges yet, and one the agency keeps back: the group has a name
      {"9786110000000", "", "Thailand"},
      {"9789990200003", "", "Reserved Agency"},
      // 979-12 has ranges from 200 on; 979-8 from 030 on
      {"9791210000003", "", "Italy"},
      {"9798000000007", "", "United States"},
      // no such group: 979-0 is the music numbers' prefix, 979-2 is not given out
      {"9790306406156", "", ""},
      {"9792000000005", "", ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(FormatearISBN(caso.texto), caso.formateado);
    EXPECT_EQ(GrupoISBN(caso.texto), caso.grupo);
  }
}

TEST(FormatearISBN, GivesNothingForAnInvalidNumber) {
  for (const std::string texto :
       {"978-84-376-0494-8", "84-376-0494-5", "978843760494", "97884376049470", "84-376-0494-X0",
        "84-376-X-0494", "ISBN-13: 978-84-376-0494-7", "X437604940", "4006381333931", "", "---"}) {
    SCOPED_TRACE(texto);
    EXPECT_EQ(FormatearISBN(texto), "");
    EXPECT_EQ(GrupoISBN(texto), "");
  }
}

// The valid number of the twelve digits, with its thirteen-digit check digit.
std::string ConControl(std::string doce) {
  return doce + referencia::ControlEanPlano(doce);
}

// The table's own cases: for every range of every group, its first and its last number, and the
// numbers just outside it, agree with the plain reading; the first is split where the range says.
TEST(FormatearISBN, SplitsEveryRangeOfTheTableAtItsEnds) {
  for (const detail::GrupoRegistro& grupo : detail::kGruposRegistro) {
    const std::size_t libres = 12 - grupo.digitos.size();
    for (uint16_t i = grupo.primero; i < grupo.primero + grupo.cuantos; ++i) {
      const detail::RangoRegistrantes& rango = detail::kRangosRegistrantes[i];
      for (const uint32_t siete : {rango.desde - 1, rango.desde, rango.hasta, rango.hasta + 1}) {
        if (siete > 9999999) continue;
        std::string cifras = std::to_string(siete + 10000000).substr(1);
        cifras.resize(libres, '0');
        const std::string isbn = ConControl(std::string(grupo.digitos) + cifras.substr(0, libres));
        SCOPED_TRACE(isbn);
        ASSERT_EQ(FormatearISBN(isbn), referencia::PartirISBNPlano(isbn).formateado);
        if (siete == rango.desde) {
          // prefix, group, registrant of the range's length, publication, check digit
          const std::string esperado =
              isbn.substr(0, 3) + "-" + isbn.substr(3, grupo.digitos.size() - 3) + "-" +
              isbn.substr(grupo.digitos.size(), rango.largo) + "-" +
              isbn.substr(grupo.digitos.size() + rango.largo, libres - rango.largo) + "-" +
              isbn.back();
          ASSERT_EQ(FormatearISBN(isbn), esperado);
        }
      }
    }
  }
}

TEST(FormatearISBN, AgreesWithThePlainReadingOnRandomNumbers) {
  std::mt19937_64 azar(9788437);
  std::uniform_int_distribution<std::size_t> cual(0, std::size(detail::kGruposRegistro) - 1);
  std::uniform_int_distribution<int> cifra(0, 9);
  for (int i = 0; i < 30000; ++i) {
    // A number of a group of the table, or of any 978 or 979 group
    std::string doce = i % 4 == 0 ? std::string(i % 8 == 0 ? "978" : "979")
                                  : std::string(detail::kGruposRegistro[cual(azar)].digitos);
    while (doce.size() < 12) doce += static_cast<char>('0' + cifra(azar));
    const std::string isbn13 = ConControl(doce);
    const std::string isbn10 = ISBN10DesdeISBN13(isbn13);
    for (const std::string& isbn : {isbn13, isbn10}) {
      if (isbn.empty()) continue;
      SCOPED_TRACE(isbn);
      const referencia::IsbnPlano plano = referencia::PartirISBNPlano(isbn);
      ASSERT_EQ(FormatearISBN(isbn), plano.formateado);
      ASSERT_EQ(GrupoISBN(isbn), Utf8DesdeWindows1252(plano.grupo));  // the table's bytes
    }
  }
}

}  // namespace
}  // namespace moneda
