// moneda/tests/veredicto_test.cpp: tests of the one vocabulary of reasons across every identifier
// family: the same malformed text gets the same reason from each family's verdict.
#include "moneda/veredicto.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "moneda/cuenta.h"
#include "moneda/iban.h"
#include "moneda/nif.h"
#include "moneda/numero_libro.h"
#include "moneda/seguridad_social.h"

namespace moneda {
namespace {

struct Familia {
  std::string_view nombre;
  Motivo (*motivo)(std::string_view);
};

constexpr Familia kFamilias[] = {
    {"NIF", [](std::string_view t) { return ExaminarNIF(t).motivo; }},
    {"CCC", [](std::string_view t) { return ExaminarCuenta(t).motivo; }},
    {"IBAN", [](std::string_view t) { return ExaminarIBAN(t).motivo; }},
    {"ISBN", [](std::string_view t) { return ExaminarNumeroLibro(t).motivo; }},
    {"NSS", [](std::string_view t) { return ExaminarNumeroSeguridadSocial(t).motivo; }},
};

struct Caso {
  std::string texto;
  Motivo motivo;
};

TEST(Motivo, OneMalformedTextGetsTheSameReasonInEveryFamily) {
  const Caso casos[] = {
      // a character no family takes, wherever it stands: before any other reason
      {"12*45", Motivo::caracter},
      {"*", Motivo::caracter},
      {"12\t34", Motivo::caracter},
      {"\xC3\xB1", Motivo::caracter},  // an 'ñ' in UTF-8
      {std::string("1234\0", 5) + "5678", Motivo::caracter},
      {std::string(40, '1') + "*", Motivo::caracter},
      {"*" + std::string(40, '1'), Motivo::caracter},
      // the right characters, in a count no family has
      {"", Motivo::largo},
      {"1", Motivo::largo},
      {"1234567", Motivo::largo},
      {std::string(40, '1'), Motivo::largo},
      // the one set of separators, passed over by every family
      {"-/_,. ", Motivo::largo},
      {"1-2/3_4,5.6 7", Motivo::largo},
  };
  for (const Familia& familia : kFamilias) {
    for (const Caso& caso : casos) {
      SCOPED_TRACE(std::string(familia.nombre) + ": " + caso.texto);
      EXPECT_EQ(familia.motivo(caso.texto), caso.motivo);
    }
  }
}

struct CasoFamilia {
  std::string_view familia;
  std::string texto;
  Motivo motivo;
};

// Texts with two faults each: the reason given is the first in the order.
TEST(Motivo, EachFamilyGivesTheFirstReasonInTheOneOrder) {
  const CasoFamilia casos[] = {
      // caracter before largo, forma and control
      {"NIF", "I2345678*9", Motivo::caracter},
      {"IBAN", "US91*2100", Motivo::caracter},
      {"ISBN", "400-6381333930*", Motivo::caracter},
      {"CCC", "2100 0418 46 0200051332 x", Motivo::caracter},
      {"NSS", "28123456784a", Motivo::caracter},
      // largo before forma and control
      {"NIF", "I58378431Z", Motivo::largo},
      {"IBAN", "ES91 2100 0418 4502 0005 133A 0", Motivo::largo},
      {"ISBN", "400638133393", Motivo::largo},
      {"CCC", "2100 0418 46 020005133", Motivo::largo},
      {"NSS", "2812345678411", Motivo::largo},
      // forma before control
      {"NIF", "X12345678", Motivo::forma},
      {"IBAN", "ES00 2100 0418 4602 0005 133A", Motivo::forma},
      {"ISBN", "4006381333930", Motivo::forma},
      // control last, the right one carried
      {"NIF", "12345678A", Motivo::control},
      {"IBAN", "ES92 2100 0418 4502 0005 1332", Motivo::control},
      {"ISBN", "0-306-40615-3", Motivo::control},
      {"CCC", "2100 0418 46 0200051332", Motivo::control},
      {"NSS", "281234567841", Motivo::control},
  };
  for (const CasoFamilia& caso : casos) {
    SCOPED_TRACE(std::string(caso.familia) + ": " + caso.texto);
    bool hallada = false;
    for (const Familia& familia : kFamilias) {
      if (familia.nombre != caso.familia) continue;
      hallada = true;
      EXPECT_EQ(familia.motivo(caso.texto), caso.motivo);
    }
    EXPECT_TRUE(hallada);
  }
}

}  // namespace
}  // namespace moneda
