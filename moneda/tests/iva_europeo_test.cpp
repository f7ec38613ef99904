// moneda/tests/iva_europeo_test.cpp: tests of the EU VAT number: each country's rule, the reasons
// in their order, the separators, the country's name and the compact form.
#include "moneda/iva_europeo.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace moneda {
namespace {

struct CasoIVA {
  std::string_view texto;
  Motivo motivo;
  std::string_view control;
};

void Comprobar(const CasoIVA& caso) {
  SCOPED_TRACE(caso.texto);
  const VeredictoIVA veredicto = ExaminarIVA(caso.texto);
  EXPECT_EQ(veredicto.motivo, caso.motivo);
  EXPECT_EQ(veredicto.control, caso.control);
  EXPECT_EQ(IVAValido(caso.texto), caso.motivo == Motivo::valido);
}

// Each country: valid numbers (stdnum's examples), a wrong check character with the right one
// (which stdnum takes in its place), the country's lengths and forms.
TEST(IVAEuropeo, CadaPais) {
  const CasoIVA kCasos[] = {
      {"ATU13585627", Motivo::valido, ""},
      {"ATU13585626", Motivo::control, "7"},
      {"ATU1358562", Motivo::largo, ""},
      {"AT113585627", Motivo::forma, ""},
      {"BE0428759497", Motivo::valido, ""},
      {"BE 428759497", Motivo::valido, ""},
      {"BE0431150351", Motivo::control, "50"},
      {"BE0000000000", Motivo::forma, ""},
      {"BE04287594970", Motivo::largo, ""},
      {"BG175074752", Motivo::valido, ""},
      {"BG175074751", Motivo::control, "2"},
      {"BG7523169263", Motivo::valido, ""},
      {"BG7523169264", Motivo::control, "3"},
      {"BG17507475", Motivo::largo, ""},
      {"BG17507475A", Motivo::forma, ""},
      {"CY10259033P", Motivo::valido, ""},
      {"CY10259033Z", Motivo::control, "P"},
      {"CY12000000C", Motivo::forma, ""},
      {"CY102590331", Motivo::forma, ""},
      {"CZ25123891", Motivo::valido, ""},
      {"CZ25123890", Motivo::control, "1"},
      {"CZ7103192745", Motivo::valido, ""},
      {"CZ7103192746", Motivo::control, "5"},
      {"CZ640903926", Motivo::valido, ""},
      {"CZ640903927", Motivo::control, "6"},
      {"CZ91234567", Motivo::forma, ""},
      {"CZ7113192745", Motivo::forma, ""},
      {"CZ521231001", Motivo::valido, ""},
      {"CZ530101123", Motivo::valido, ""},  // nine digits: born in 1953 at the latest
      {"CZ540101123", Motivo::forma, ""},
      {"DE136695976", Motivo::valido, ""},
      {"DE136695978", Motivo::control, "6"},
      {"DE036695976", Motivo::forma, ""},
      {"DE13669597", Motivo::largo, ""},
      {"DK13585628", Motivo::valido, ""},
      {"DK13585627", Motivo::control, "8"},
      {"DK03585628", Motivo::forma, ""},
      {"EE100931558", Motivo::valido, ""},
      {"EE100594103", Motivo::control, "2"},
      {"EE10093155", Motivo::largo, ""},
      {"EL094259216", Motivo::valido, ""},
      {"EL94259216", Motivo::valido, ""},
      {"EL123456781", Motivo::control, "3"},
      {"GR094259216", Motivo::forma, ""},
      {"ESB58378431", Motivo::valido, ""},
      {"ES54362315K", Motivo::valido, ""},
      {"ESX5253868R", Motivo::valido, ""},
      {"ESM1234567L", Motivo::valido, ""},
      {"ES54362315A", Motivo::control, "K"},
      {"ES1234567L", Motivo::largo, ""},
      {"ESI58378431", Motivo::forma, ""},
      {"FI20774740", Motivo::valido, ""},
      {"FI20774741", Motivo::control, "0"},
      {"FI2077474", Motivo::largo, ""},
      {"FR61954506077", Motivo::valido, ""},
      {"FRK7399859412", Motivo::valido, ""},
      {"FR4Z123456782", Motivo::valido, ""},
      {"FR84323140391", Motivo::control, ""},
      {"FRIO334175221", Motivo::forma, ""},
      {"FR00000000190", Motivo::valido, ""},
      {"HR33392005961", Motivo::valido, ""},
      {"HR33392005962", Motivo::control, "1"},
      {"HU12892312", Motivo::valido, ""},
      {"HU12892313", Motivo::control, "2"},
      {"IE6433435F", Motivo::valido, ""},
      {"IE6433435OA", Motivo::valido, ""},
      {"IE8D79739I", Motivo::valido, ""},
      {"IE6433435E", Motivo::control, "F"},
      {"IE8D79739J", Motivo::control, "I"},
      {"IE6433435FX", Motivo::forma, ""},
      {"IEA433435F", Motivo::forma, ""},
      {"IT00743110157", Motivo::valido, ""},
      {"IT12345671007", Motivo::valido, ""},  // the last office below 120: 100
      {"IT00743110158", Motivo::control, "7"},
      {"IT00000000157", Motivo::forma, ""},
      {"IT00743112007", Motivo::forma, ""},
      {"LT119511515", Motivo::valido, ""},
      {"LT100001919017", Motivo::valido, ""},
      {"LT119511516", Motivo::control, "5"},
      {"LT119511525", Motivo::forma, ""},
      {"LT1195115150", Motivo::largo, ""},
      {"LU15027442", Motivo::valido, ""},
      {"LU15027443", Motivo::control, "42"},
      {"LV40003521600", Motivo::valido, ""},
      {"LV16117519997", Motivo::valido, ""},
      {"LV31017519995", Motivo::valido, ""},  // a person's: a first digit of 3 is a day
      {"LV40003521601", Motivo::control, "0"},
      {"LV16137519997", Motivo::forma, ""},
      {"LV16117519998", Motivo::control, "7"},
      {"MT11679112", Motivo::valido, ""},
      {"MT11679113", Motivo::control, "12"},
      {"MT01679112", Motivo::forma, ""},
      {"NL004495445B01", Motivo::valido, ""},
      {"NL4495445B01", Motivo::valido, ""},
      {"NL002455799B11", Motivo::valido, ""},
      {"NL123456789B90", Motivo::control, "2"},
      {"NL004495445C01", Motivo::forma, ""},
      {"NL004495445B00", Motivo::forma, ""},
      {"PL8567346215", Motivo::valido, ""},
      {"PL8567346216", Motivo::control, "5"},
      {"PT501964843", Motivo::valido, ""},
      {"PT501964842", Motivo::control, "3"},
      {"PT001964843", Motivo::forma, ""},
      {"RO18547290", Motivo::valido, ""},
      {"RO1630615123457", Motivo::valido, ""},
      {"RO5000229123453", Motivo::valido, ""},  // 5: born in the 2000s, 29 February 2000
      {"RO18547291", Motivo::control, "0"},
      {"RO1630615123458", Motivo::control, "7"},
      {"RO1631315123457", Motivo::forma, ""},
      {"RO01854729", Motivo::forma, ""},
      {"RO12345678901", Motivo::largo, ""},
      {"SE123456789701", Motivo::valido, ""},
      {"SE123456789101", Motivo::control, "7"},
      {"SE123456789702", Motivo::forma, ""},
      {"SI50223054", Motivo::valido, ""},
      {"SI50223055", Motivo::control, "4"},
      {"SI05022305", Motivo::forma, ""},
      {"SK2022749619", Motivo::valido, ""},
      {"SK2022749618", Motivo::control, "9"},
      {"SK2012749619", Motivo::forma, ""},
      {"XI980780684", Motivo::valido, ""},
      {"XI980780685", Motivo::control, "84"},
      {"XIGD123", Motivo::valido, ""},
      {"XIHA500", Motivo::valido, ""},
      {"XIGD500", Motivo::forma, ""},
      {"XIGD888812326", Motivo::valido, ""},
      {"XIGD888812327", Motivo::control, "26"},
      {"XI980780684001", Motivo::valido, ""},
      {"XI98078068", Motivo::largo, ""},
      // Spain's numbers follow the NIF's rule: a public body (Q) writes its control as a letter,
      // where stdnum takes the digit too.
      {"ESQ28260008", Motivo::control, "H"},
      {"ESQ2826000H", Motivo::valido, ""},
  };
  for (const CasoIVA& caso : kCasos) Comprobar(caso);
}

// The reasons of moneda/veredicto.h in their order, over any country.
TEST(IVAEuropeo, Motivos) {
  const CasoIVA kCasos[] = {
      // caracter before everything: a stray character anywhere, a letter outside ASCII.
      {"DE 136*695 976", Motivo::caracter, ""},
      {"ZZ*", Motivo::caracter, ""},
      {"DE13669597\xC3\xB1", Motivo::caracter, ""},
      {"DE136695976:", Motivo::caracter, ""},
      // largo: no country's count, then the country's own.
      {"", Motivo::largo, ""},
      {"X", Motivo::largo, ""},
      {"DE1", Motivo::largo, ""},
      {"ES12345678901234", Motivo::largo, ""},
      {"DE13669597", Motivo::largo, ""},
      // forma: a prefix that is no country's here.
      {"US123456789", Motivo::forma, ""},
      {"GB980780684", Motivo::forma, ""},
      {"12345678901", Motivo::forma, ""},
      {"DE036695976", Motivo::forma, ""},
      // control, with the right check characters, or none where none mends the number.
      {"DE136695978", Motivo::control, "6"},
      {"FR 62 954 506 077", Motivo::control, "61"},
      {"FR 61 954 506 078", Motivo::control, ""},
      {"SI10000070", Motivo::control, ""},  // 11 minus a sum of 0 mod 11 is no digit
      {"DK10000050", Motivo::control, ""},  // the check digit would be 10
  };
  for (const CasoIVA& caso : kCasos) Comprobar(caso);
}

// kSeparadores between any two characters, the prefix's too, and letters of either case.
TEST(IVAEuropeo, Separadores) {
  const CasoIVA kCasos[] = {
      {"FR 61 954 506 077", Motivo::valido, ""}, {"f-r/6_1,9.5 4506077", Motivo::valido, ""},
      {"de136695976", Motivo::valido, ""},       {"es b-58378431", Motivo::valido, ""},
      {"ES B-58378431", Motivo::valido, ""},     {"XI 980 7806 84", Motivo::valido, ""},
      {"EL 094259216", Motivo::valido, ""},      {" ATU13585627 ", Motivo::valido, ""},
      {"nl 004495445 b 01", Motivo::valido, ""}, {"DE\t136695976", Motivo::caracter, ""},
  };
  for (const CasoIVA& caso : kCasos) Comprobar(caso);
}

TEST(IVAEuropeo, Pais) {
  const std::pair<std::string_view, std::string_view> kCasos[] = {
      {"nl004495445B01", "Países Bajos"},
      {"EL 094259216", "Grecia"},
      {"XI980780684", "Irlanda del Norte"},
      {"es-b58378431", "España"},
      {"HU1", "Hungría"},
      {"ATU13585626", "Austria"},
      {"US123", ""},
      {"GR094259216", ""},
      {"E", ""},
      {"", ""},
  };
  for (const auto& [texto, pais] : kCasos) {
    SCOPED_TRACE(texto);
    EXPECT_EQ(PaisIVA(texto), pais);
  }
}

// The compact form: stdnum's compact() of the valid numbers, zeros included; nothing for the
// invalid ones.
TEST(IVAEuropeo, Compactar) {
  const std::pair<std::string_view, std::string_view> kCasos[] = {
      {"BE 428759497", "BE0428759497"},
      {"BE0428759497", "BE0428759497"},
      {"Fr 40 303 265 045", "FR40303265045"},
      {"NL4495445B01", "NL004495445B01"},
      {"EL 94259216", "EL094259216"},
      {"ES X-5253868-R", "ESX5253868R"},
      {"xi gd 123", "XIGD123"},
      {"RO 185 472 90", "RO18547290"},
      {"BE431150351", ""},
      {"GR094259216", ""},
      {"", ""},
  };
  for (const auto& [texto, compacto] : kCasos) {
    SCOPED_TRACE(texto);
    EXPECT_EQ(CompactarIVA(texto), compacto);
  }
}

}  // namespace
}  // namespace moneda
