// moneda/tests/iban_test.cpp: tests of the IBAN check, the IBAN of a CCC and back, the printed
// form.
#include "moneda/iban.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "detail/ascii.h"
#include "moneda/blancos.h"
#include "moneda/cuenta.h"
#include "moneda/filtros.h"
#include "referencia/iban_plano.h"

namespace moneda {
namespace {

// The example IBAN of every country in the IBAN registry, release 103, electronic form.
const std::string kEjemplosRegistro[] = {
    "AD1200012030200359100100",
    "AE070331234567890123456",
    "AL47212110090000000235698741",
    "AT611904300234573201",
    "AZ21NABZ00000000137010001944",
    "BA391290079401028494",
    "BE68539007547034",
    "BG80BNBG96611020345678",
    "BH67BMAG00001299123456",
    "BI4210000100010000332045181",
    "BR1800360305000010009795493C1",
    "BY13NBRB3600900000002Z00AB00",
    "CH9300762011623852957",
    "CR05015202001026284066",
    "CY17002001280000001200527600",
    "CZ6508000000192000145399",
    "DE89370400440532013000",
    "DJ2100010000000154000100186",
    "DK5000400440116243",
    "DO28BAGR00000001212453611324",
    "EE382200221020145685",
    "EG380019000500000000263180002",
    "ES9121000418450200051332",
    "FI2112345600000785",
    "FK88SC123456789012",
    "FO6264600001631634",
    "FR1420041010050500013M02606",
    "GB29NWBK60161331926819",
    "GE29NB0000000101904917",
    "GI75NWBK000000007099453",
    "GL8964710001000206",
    "GR1601101250000000012300695",
    "GT82TRAJ01020000001210029690",
    "HN88CABF00000000000250005469",
    "HR1210010051863000160",
    "HU42117730161111101800000000",
    "IE29AIBK93115212345678",
    "IL620108000000099999999",
    "IQ98NBIQ850123456789012",
    "IS140159260076545510730339",
    "IT60X0542811101000000123456",
    "JO94CBJO0010000000000131000302",
    "KW81CBKU0000000000001234560101",
    "KZ86125KZT5004100100",
    "LB62099900000001001901229114",
    "LC55HEMM000100010012001200023015",
    "LI21088100002324013AA",
    "LT121000011101001000",
    "LU280019400644750000",
    "LV80BANK0000435195001",
    "LY83002048000020100120361",
    "MC5811222000010123456789030",
    "MD24AG000225100013104168",
    "ME25505000012345678951",
    "MK07250120000058984",
    "MN121234123456789123",
    "MR1300020001010000123456753",
    "MT84MALT011000012345MTLCAST001S",
    "MU17BOMM0101101030300200000MUR",
    "NI45BAPR00000013000003558124",
    "NL91ABNA0417164300",
    "NO9386011117947",
    "OM810180000001299123456",
    "PK36SCBL0000001123456702",
    "PL61109010140000071219812874",
    "PS92PALS000000000400123456702",
    "PT50000201231234567890154",
    "QA58DOHB00001234567890ABCDEFG",
    "RO49AAAA1B31007593840000",
    "RS35260005601001611379",
    "RU0304452522540817810538091310419",
    "SA0380000000608010167519",
    "SC18SSCB11010000000000001497USD",
    "SD2129010501234001",
    "SE4550000000058398257466",
    "SI56263300012039086",
    "SK3112000000198742637541",
    "SM86U0322509800000000270100",
    "SO211000001001000100141",
    "ST23000100010051845310146",
    "SV62CENR00000000000000700025",
    "TL380080012345678910157",
    "TN5910006035183598478831",
    "TR330006100519786457841326",
    "UA213223130000026007233566001",
    "VA59001123000012345678",
    "VG96VPVG0000012345678901",
    "XK051212012345678906",
    "YE15CBYE0001018861234567891234",
};

struct Caso {
  std::string texto;
  bool valido;
};

template <typename Tabla>
void Comprobar(const Tabla& casos) {
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(IBANValido(caso.texto), caso.valido);
  }
}

TEST(IBANValido, AcceptsTheRegistryExampleOfEveryCountry) {
  for (const auto& ejemplo : kEjemplosRegistro) {
    SCOPED_TRACE(ejemplo);
    EXPECT_TRUE(IBANValido(ejemplo));
  }
}

TEST(IBANValido, AcceptsSeparatorsAnywhereAndLowerCase) {
  const Caso casos[] = {
      {"ES91 2100 0418 4502 0005 1332", true},
      {"es91 2100 0418 4502 0005 1332", true},
      {"  ES 9 1210004184502000513 3 2  ", true},
      {"es91210004184502 00051332", true},
      {"GB82 WEST 1234 5698 7654 32", true},  // the ISO 13616 example
      {"gb82 west 1234 5698 7654 32", true},
      {"DE89 3704 0044 0532 0130 00", true},
      // every separator of kSeparadores, and no other character
      {"ES91-2100-0418-4502-0005-1332", true},
      {"ES91.2100/0418_4502,0005 1332", true},
      {"ES91\t2100 0418 4502 0005 1332", false},
      {"ES91*2100 0418 4502 0005 1332", false},
      {"IBAN ES91 2100 0418 4502 0005 1332", false},
  };
  Comprobar(casos);
}

TEST(IBANValido, RejectsWrongCheckDigits) {
  const Caso casos[] = {
      {"ES92 2100 0418 4502 0005 1332", false},
      {"ES19 2100 0418 4502 0005 1332", false},  // two digits swapped
      {"GB28 WEST 1234 5698 7654 32", false},
      {"GB82 WEST 1234 5698 7654 23", false},
      {"DE89 3704 0044 0532 0130 01", false},
      // 00, 01 and 99 pass the sum where 97, 98 and 02 do, but the rule never gives them
      {"ES97 9348 0309 7488 5760 3941", true},
      {"ES00 9348 0309 7488 5760 3941", false},
      {"ES98 8644 3632 1975 7503 8095", true},
      {"ES01 8644 3632 1975 7503 8095", false},
      {"ES02 3853 9895 5820 9934 9203", true},
      {"ES99 3853 9895 5820 9934 9203", false},
      // the same in the electronic form, which is read apart
      {"ES9793480309748857603941", true},
      {"ES0093480309748857603941", false},
      {"ES9886443632197575038095", true},
      {"ES0186443632197575038095", false},
      {"ES0238539895582099349203", true},
      {"ES9938539895582099349203", false},
  };
  Comprobar(casos);
}

TEST(IBANValido, RejectsASpanishIbanWhoseAccountFailsItsOwnCheck) {
  const Caso casos[] = {
      // mod 97 right, the CCC check digits 46 where 45 belongs
      {"ES29 2100 0418 4602 0005 1332", false},
      // mod 97 right, a letter in the account
      {"ES54 2100 0418 4502 0005 133A", false},
  };
  Comprobar(casos);
}

TEST(IBANValido, RejectsAWrongLength) {
  const Caso casos[] = {
      {"", false},
      {"ES", false},
      {"ES91", false},
      {"ES91 2100 0418 4502 0005 133", false},
      {"ES91 2100 0418 4502 0005 1332 0", false},
      {"NO93 8601 1117 94", false},
      {"RU03 0445 2522 5408 1781 0538 0913 1041 90", false},
      // the length of another country
      {"DE89 3704 0044 0532 0130 0000", false},
  };
  Comprobar(casos);
}

TEST(IBANValido, RejectsAWrongForm) {
  using namespace std::string_literals;
  const Caso casos[] = {
      // countries outside the registry, and codes that are no country
      {"US91 2100 0418 4502 0005 1332", false},
      {"AA91 2100 0418 4502 0005 1332", false},
      {"1291 2100 0418 4502 0005 1332", false},
      // letters where the check digits go
      {"ESAB 2100 0418 4502 0005 1332", false},
      // bytes that are not letters or digits
      {"ES91 2100 0418 4502 0005 133\xB2", false},
      {"\xC9S91 2100 0418 4502 0005 1332", false},
      {"ES91 2100 0418 4502 0005 1332\0"s, false},
      {"ES91 2100 0418 4502 0005\0 1332"s, false},
  };
  Comprobar(casos);
}

// A byte as the check reads it: a digit, a letter of either case, or another byte.
enum ClaseByte { kCifra, kLetra, kOtro };
ClaseByte Clase(char c) {
  if (detail::EsDigito(c)) return kCifra;
  const char m = detail::Mayuscula(c);
  return m >= 'A' && m <= 'Z' ? kLetra : kOtro;
}

TEST(IBANValido, CatchesEveryChangeOfOneCharacter) {
  // A digit changed into another digit or a letter into another letter (either case) is what
  // mod-97-10 is made to catch; in the country and check digits any other byte breaks the
  // form. A letter and a digit swapped inside the account change its length in digits and are
  // caught only by the country's length and form, so they are left out there.
  const std::string validos[] = {"ES9121000418450200051332", "GB82WEST12345698765432",
                                 "DE89370400440532013000",   "MT84MALT011000012345MTLCAST001S",
                                 "NO9386011117947",          "RU0304452522540817810538091310419"};
  for (const auto& valido : validos) {
    for (std::size_t i = 0; i < valido.size(); ++i) {
      for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        if (c == valido[i] || c == ' ') continue;
        const bool otra_clase = Clase(c) != Clase(valido[i]) && Clase(c) != kOtro;
        if (i >= 4 && otra_clase) continue;
        std::string cambiado = valido;
        cambiado[i] = c;
        SCOPED_TRACE(cambiado);
        EXPECT_EQ(IBANValido(cambiado), detail::Mayuscula(c) == valido[i]);
      }
    }
  }
}

TEST(IBANValido, AgreesWithThePlainCheckOnRandomTexts) {
  std::mt19937 azar(13616);
  std::uniform_int_distribution<std::size_t> ejemplo(0, std::size(kEjemplosRegistro) - 1);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> cambios(0, 3);
  const std::string_view alfabeto = "0123456789ABEGSZes \xE9";
  std::uniform_int_distribution<std::size_t> letra(0, alfabeto.size() - 1);
  for (int i = 0; i < 100000; ++i) {
    // A registry example, or a random Spanish one, with a few characters changed.
    std::string texto = kEjemplosRegistro[ejemplo(azar)];
    if (i % 2 == 0) {
      texto = "ES";
      for (int k = 0; k < 22; ++k) texto += static_cast<char>('0' + byte(azar) % 10);
    }
    for (int k = cambios(azar); k > 0; --k) {
      const auto donde = static_cast<std::size_t>(byte(azar)) % texto.size();
      texto[donde] = i % 3 == 0 ? static_cast<char>(byte(azar)) : alfabeto[letra(azar)];
    }
    SCOPED_TRACE(texto);
    ASSERT_EQ(IBANValido(texto), referencia::IBANPlano(texto));
  }
}

struct CasoVeredicto {
  std::string texto;
  Motivo motivo;
  std::string_view control;  // the two right check digits, or empty
  uint8_t lugar = 0;         // where they go
};

// Each row through the verdict, and through IBANValido(), which stands on it.
template <typename Tabla>
void ComprobarVeredictos(const Tabla& casos) {
  for (const CasoVeredicto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    const VeredictoIBAN veredicto = ExaminarIBAN(caso.texto);
    EXPECT_EQ(veredicto.motivo, caso.motivo);
    const std::string control(veredicto.control.data(), veredicto.control[0] == '\0' ? 0 : 2);
    EXPECT_EQ(control, caso.control);
    EXPECT_EQ(veredicto.lugar, caso.lugar);
    EXPECT_EQ(IBANValido(caso.texto), caso.motivo == Motivo::valido);
  }
}

TEST(ExaminarIBAN, GivesTheReasonAnIbanFails) {
  using namespace std::string_literals;
  const CasoVeredicto casos[] = {
      // valid
      {"ES91 2100 0418 4502 0005 1332", Motivo::valido, ""},
      {"gb82 west 1234 5698 7654 32", Motivo::valido, ""},
      // separators anywhere
      {"ES91-2100-0418-4502-0005-1332", Motivo::valido, ""},
      {"E/S_9,1.2100 0418 4502 0005 1332", Motivo::valido, ""},
      // a byte that is no letter, digit or separator, even past the longest IBAN
      {"ES91*2100*0418*4502*0005*1332", Motivo::caracter, ""},
      {std::string(40, '1') + "*", Motivo::caracter, ""},
      {"ES91 2100 0418 4502 0005 1332\0"s, Motivo::caracter, ""},
      {"\xC9S91 2100 0418 4502 0005 1332", Motivo::caracter, ""},

      // a length that is not the country's, or no IBAN's
      {"", Motivo::largo, ""},
      {"E", Motivo::largo, ""},
      {"ES12", Motivo::largo, ""},
      {"ES91 2100 0418 4502 0005 133", Motivo::largo, ""},
      {"DE89 3704 0044 0532 0130 0000", Motivo::largo, ""},
      {std::string(35, '1'), Motivo::largo, ""},
      {"AA91", Motivo::largo, ""},
      // no country of the registry, a digit where the country goes, letters where the check
      // digits go or in a Spanish account
      {"US91 2100 0418 4502 0005 1332", Motivo::forma, ""},
      {"1291 2100 0418 4502 0005 1332", Motivo::forma, ""},
      {"ESAB 2100 0418 4502 0005 1332", Motivo::forma, ""},
      {"ES54 2100 0418 4502 0005 133A", Motivo::forma, ""},
      // a Spanish account whose own check digits are wrong, checked first
      {"ES29 2100 0418 4602 0005 1332", Motivo::control, "45", kLugarControlCuenta},
      {"ES91 2100 0418 4602 0005 1332", Motivo::control, "45", kLugarControlCuenta},
      // wrong check digits, those the rule never gives among them
      {"ES92 2100 0418 4502 0005 1332", Motivo::control, "91", kLugarControlIBAN},
      {"ES19 2100 0418 4502 0005 1332", Motivo::control, "91", kLugarControlIBAN},
      {"GB28 WEST 1234 5698 7654 32", Motivo::control, "82", kLugarControlIBAN},
      {"ES00 9348 0309 7488 5760 3941", Motivo::control, "97", kLugarControlIBAN},
      {"ES01 8644 3632 1975 7503 8095", Motivo::control, "98", kLugarControlIBAN},
      {"ES99 3853 9895 5820 9934 9203", Motivo::control, "02", kLugarControlIBAN},
      // the electronic form, which is read by words: each reason the same
      {"ES9121000418450200051332", Motivo::valido, ""},
      {"es9121000418450200051332", Motivo::valido, ""},
      {"ES9221000418450200051332", Motivo::control, "91", kLugarControlIBAN},
      {"ES0093480309748857603941", Motivo::control, "97", kLugarControlIBAN},
      {"ES9921000418450200051332", Motivo::control, "91", kLugarControlIBAN},
      {"ES9121000418460200051332", Motivo::control, "45", kLugarControlCuenta},
      {"ES912100041845020005133A", Motivo::forma, ""},
      {"ES91210004184502000513:2", Motivo::caracter, ""},
      {"ES9*21000418450200051332", Motivo::caracter, ""},
      {"ES¹"
       "121000418450200051332",
       Motivo::caracter, ""},
  };
  ComprobarVeredictos(casos);
}

// On the random texts of the plain check's test: valid exactly where the plain check says so,
// and the check digits the verdict gives make the IBAN valid.
TEST(ExaminarIBAN, AgreesWithThePlainCheckAndItsDigitsMendTheIban) {
  std::mt19937 azar(97);
  std::uniform_int_distribution<std::size_t> ejemplo(0, std::size(kEjemplosRegistro) - 1);
  std::uniform_int_distribution<int> byte(0, 255);
  const std::string_view alfabeto = "0123456789ABEGSZes \xE9";
  std::uniform_int_distribution<std::size_t> letra(0, alfabeto.size() - 1);
  int enmendados = 0;
  for (int i = 0; i < 50000; ++i) {
    std::string texto = kEjemplosRegistro[ejemplo(azar)];
    const auto donde = static_cast<std::size_t>(byte(azar)) % texto.size();
    texto[donde] = i % 3 == 0 ? static_cast<char>(byte(azar)) : alfabeto[letra(azar)];
    SCOPED_TRACE(texto);
    const VeredictoIBAN veredicto = ExaminarIBAN(texto);
    ASSERT_EQ(veredicto.motivo == Motivo::valido, referencia::IBANPlano(texto));
    if (veredicto.motivo == Motivo::control && veredicto.lugar == kLugarControlIBAN) {
      std::string enmendado = QuitarCaracteres(kSeparadores, texto);
      enmendado.replace(2, 2, veredicto.control.data(), 2);
      ASSERT_TRUE(IBANValido(enmendado)) << enmendado;
      ++enmendados;
    }
  }
  EXPECT_GT(enmendados, 1000);
}

TEST(IBANValido, ChecksTheSpanishAccountAsCuentaValidaDoes) {
  // Every Spanish IBAN whose sum passes: valid exactly when CuentaValida() accepts the account.
  std::mt19937 azar(24);
  std::uniform_int_distribution<int> cifra(0, 9);
  for (int i = 0; i < 20000; ++i) {
    std::string ccc;
    for (int k = 0; k < 20; ++k) ccc += static_cast<char>('0' + cifra(azar));
    if (i % 2 == 0) {
      ccc.replace(8, 2, DigitosControlCuenta(ccc.substr(0, 4), ccc.substr(4, 4), ccc.substr(10)));
    }
    const bool valida =
        CuentaValida(ccc.substr(0, 4), ccc.substr(4, 4), ccc.substr(8, 2), ccc.substr(10)) == 1;
    // The check digits that make the sum pass, searched for by the check itself.
    int aceptados = 0;
    for (int control = 2; control <= 98; ++control) {
      const std::string iban = "ES" + std::string(1, static_cast<char>('0' + control / 10)) +
                               static_cast<char>('0' + control % 10) + ccc;
      aceptados += IBANValido(iban) ? 1 : 0;
    }
    SCOPED_TRACE(ccc);
    ASSERT_EQ(aceptados, valida ? 1 : 0);
  }
}

struct CasoTexto {
  std::string texto;
  std::string esperado;
};

TEST(IBANDesdeCuenta, PrefixesESAndTheCheckDigits) {
  const CasoTexto casos[] = {
      {"21000418450200051332", "ES9121000418450200051332"},
      {"2100 0418 45 0200051332", "ES9121000418450200051332"},
      {"2100-0418-45-0200051332", "ES9121000418450200051332"},
      {" 2100 - 0418 - 45 - 0200051332 ", "ES9121000418450200051332"},
      {"1234-5678-06-1234567890", "ES6812345678061234567890"},
      {"2100.0418/45_0200,051332", "ES9121000418450200051332"},
      {"00000000000000000000", "ES8200000000000000000000"},
      // not a valid CCC
      {"2100 0418 46 0200051332", ""},
      {"2100 0418 45 020005133", ""},
      {"2100 0418 45 02000513321", ""},
      {"2100*0418*45*0200051332", ""},
      {"ES9121000418450200051332", ""},
      {"", ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(IBANDesdeCuenta(caso.texto), caso.esperado);
  }
}

TEST(IBANDesdeCuenta, RejectsNonDigitsThatCuentaValidaWouldWeigh) {
  // CuentaValida() weighs any byte by its code minus 48: ten blanks' worth of '0' - 16 each.
  const std::string ccc = "0000000000000000000:";
  ASSERT_EQ(CuentaValida("0000", "0000", DigitosControlCuenta("0000", "0000", ccc.substr(10)),
                         ccc.substr(10)),
            1);
  EXPECT_EQ(IBANDesdeCuenta("00000000" + DigitosControlCuenta("0000", "0000", ccc.substr(10)) +
                            ccc.substr(10)),
            "");
}

TEST(IBANDesdeCuenta, GivesForEveryValidCccAnIbanThatLeadsBackToIt) {
  std::mt19937 azar(2014);
  std::uniform_int_distribution<int> cifra(0, 9);
  for (int i = 0; i < 20000; ++i) {
    std::string ccc;
    for (int k = 0; k < 20; ++k) ccc += static_cast<char>('0' + cifra(azar));
    ccc.replace(8, 2, DigitosControlCuenta(ccc.substr(0, 4), ccc.substr(4, 4), ccc.substr(10)));
    SCOPED_TRACE(ccc);
    const std::string iban = IBANDesdeCuenta(ccc);
    ASSERT_EQ(iban.size(), 24u);
    ASSERT_TRUE(IBANValido(iban));
    ASSERT_TRUE(referencia::IBANPlano(iban));
    ASSERT_EQ(CuentaDesdeIBAN(iban), ccc);
  }
}

TEST(CuentaDesdeIBAN, GivesTheCccOfAValidSpanishIbanOnly) {
  const CasoTexto casos[] = {
      {"ES91 2100 0418 4502 0005 1332", "21000418450200051332"},
      {"es9121000418450200051332", "21000418450200051332"},
      {"ES68 1234 5678 0612 3456 7890", "12345678061234567890"},
      {"ES92 2100 0418 4502 0005 1332", ""},
      {"ES29 2100 0418 4602 0005 1332", ""},
      {"DE89 3704 0044 0532 0130 00", ""},
      {"GB82 WEST 1234 5698 7654 32", ""},
      {"21000418450200051332", ""},
      {"", ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(CuentaDesdeIBAN(caso.texto), caso.esperado);
  }
}

TEST(FormatearIBAN, GroupsByFour) {
  const CasoTexto casos[] = {
      {"ES9121000418450200051332", "ES91 2100 0418 4502 0005 1332"},
      {"es91 2100 0418 4502 0005 1332", "ES91 2100 0418 4502 0005 1332"},
      {"  ES9121 00 04184502000513 32", "ES91 2100 0418 4502 0005 1332"},
      {"GB82WEST12345698765432", "GB82 WEST 1234 5698 7654 32"},
      {"NO9386011117947", "NO93 8601 1117 947"},
      {"BE68539007547034", "BE68 5390 0754 7034"},
      {"RU0304452522540817810538091310419", "RU03 0445 2522 5408 1781 0538 0913 1041 9"},
      {"ES91-2100-0418-4502-0005-1332", "ES91 2100 0418 4502 0005 1332"},
      // not a valid IBAN
      {"ES92 2100 0418 4502 0005 1332", ""},
      {"ES91*2100*0418*4502*0005*1332", ""},
      {"", ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(FormatearIBAN(caso.texto), caso.esperado);
  }
}

TEST(FormatearIBAN, KeepsEveryRegistryExampleValid) {
  for (const auto& ejemplo : kEjemplosRegistro) {
    SCOPED_TRACE(ejemplo);
    const std::string impreso = FormatearIBAN(ejemplo);
    EXPECT_EQ(QuitarBlancos(impreso), ejemplo);
    EXPECT_TRUE(IBANValido(impreso));
    for (std::size_t i = 4; i < impreso.size(); i += 5) EXPECT_EQ(impreso[i], ' ');
  }
}

TEST(IBANValido, ReadsLongTextsWithoutTrouble) {
  EXPECT_FALSE(IBANValido(std::string(1 << 20, '1')));
  EXPECT_TRUE(IBANValido(std::string(1 << 20, ' ') + "ES9121000418450200051332"));
  EXPECT_EQ(FormatearIBAN(std::string(1 << 20, 'A')), "");
  EXPECT_EQ(IBANDesdeCuenta(std::string(1 << 20, '0')), "");
}

}  // namespace
}  // namespace moneda
