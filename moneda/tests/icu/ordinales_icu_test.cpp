// moneda/tests/icu/ordinales_icu_test.cpp: OrdinalEnPalabras equal to ICU4C's Spanish ordinal
// spell-out, the differences ordinales.h names aside.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <sstream>
#include <string>  // std::erase
#include <string_view>
#include <vector>

#include "ayuda/icu.h"
#include "moneda/ordinales.h"

namespace moneda {
namespace {

// ICU's rule sets, in the order of Genero: the one each form is held to.
constexpr std::array<const char*, 3> kReglas = {"%spellout-ordinal-masculine",
                                                "%spellout-ordinal-masculine-adjective",
                                                "%spellout-ordinal-feminine"};

// Every occurrence of `antes` in `texto` replaced by `despues`.
std::string Reemplazar(std::string texto, std::string_view antes, std::string_view despues) {
  for (std::size_t i = texto.find(antes); i != std::string::npos;
       i = texto.find(antes, i + despues.size())) {
    texto.replace(i, antes.size(), despues);
  }
  return texto;
}

// U+00AD, which ICU puts inside some hundreds as a hyphenation hint.
constexpr std::string_view kGuionBlando = "\u00AD";

// Is the word an ordinal one: a unit's or ten's stem and its ending ("noven" and "noveno", but
// not "noventa"), a word of 13 to 19, or a word of the tens, hundreds and powers? The cardinal
// words of a count are none of these.
bool EsOrdinal(std::string_view palabra) {
  for (const std::string_view raiz : {"primer", "segund", "tercer", "cuart", "quint", "sext",
                                      "séptim", "octav", "noven", "décim", "undécim", "duodécim"}) {
    if (palabra.starts_with(raiz) && palabra.size() <= raiz.size() + 1) return true;
  }
  return palabra.starts_with("decimo") || palabra.find("ésim") != std::string_view::npos;
}

// The word without the accents of a cardinal count: á, é, í, ó, ú.
std::string SinTildes(std::string texto) {
  for (const auto& [con, sin] : {std::pair<std::string_view, std::string_view>{"á", "a"},
                                 {"é", "e"},
                                 {"í", "i"},
                                 {"ó", "o"},
                                 {"ú", "u"}}) {
    texto = Reemplazar(texto, con, sin);
  }
  return texto;
}

class OrdinalesIcu : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (std::size_t i = 0; i < kReglas.size(); ++i) {
      formatos_[i] = std::make_unique<prueba::DeletreoIcu>(kReglas[i]);
      ASSERT_TRUE(formatos_[i]->Valido()) << kReglas[i];
    }
  }
  static void TearDownTestSuite() {
    for (auto& formato : formatos_) formato.reset();
  }

  // ICU's words of a value in one rule set, soft hyphens and all.
  static std::string Icu(int64_t valor, std::size_t regla) { return formatos_[regla]->Utf8(valor); }

  // ICU's words with the differences of ordinales.h put its way: no soft hyphen, "undécimo"
  // and "duodécimo", "octingentésimo", and no "un" before a million or a billion that
  // stands alone (at the start, or after the ordinal word of a higher power).
  static std::string Esperado(int64_t valor, std::size_t regla) {
    std::string texto = Icu(valor, regla);
    texto = Reemplazar(texto, kGuionBlando, "");
    texto = Reemplazar(texto, "decimoprimer", "undécim");
    texto = Reemplazar(texto, "decimosegund", "duodécim");
    texto = Reemplazar(texto, "octingésim", "octingentésim");
    std::istringstream palabras(texto);
    std::vector<std::string> lista;
    for (std::string palabra; palabras >> palabra;) lista.push_back(palabra);
    std::vector<std::string> sin_un;
    for (std::size_t i = 0; i < lista.size(); ++i) {
      const bool solo =
          i + 1 < lista.size() && lista[i] == "un" &&
          (lista[i + 1].starts_with("millonésim") || lista[i + 1].starts_with("billonésim")) &&
          (i == 0 || lista[i - 1].find("ésim") != std::string::npos);
      if (!solo) sin_un.push_back(lista[i]);
    }
    // The count of a power of a thousand joined to it, without blanks or accents.
    std::string esperado;
    std::string cuenta;
    for (const std::string& palabra : sin_un) {
      const bool potencia = palabra.starts_with("milésim") || palabra.starts_with("millonésim") ||
                            palabra.starts_with("billonésim") || palabra.starts_with("trillonésim");
      if (!potencia && !EsOrdinal(palabra)) {
        cuenta += SinTildes(palabra);
        continue;
      }
      esperado += (esperado.empty() ? "" : " ") + cuenta + palabra;
      cuenta.clear();
    }
    return esperado;
  }

  static void Comparar(int64_t valor) {
    for (std::size_t forma = 0; forma < kReglas.size(); ++forma) {
      const std::string texto = OrdinalEnPalabras(valor, static_cast<Genero>(forma));
      const std::string esperado = Esperado(valor, forma);
      if (texto != esperado) {
        ADD_FAILURE() << "OrdinalEnPalabras(" << valor << ", " << forma << ") == \"" << texto
                      << "\", ICU: \"" << esperado << "\"";
      }
    }
  }

 private:
  static inline std::array<std::unique_ptr<prueba::DeletreoIcu>, 3> formatos_;
};

// Optimised builds without sanitizers check every value; the others every 101st, so the
// sanitizer runs stay within seconds.
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_UNDEFINED__)
constexpr int64_t kPaso = 1;
#else
constexpr int64_t kPaso = 101;
#endif

TEST_F(OrdinalesIcu, EqualIcuFromOneToAHundredThousand) {
  for (int64_t valor = 1; valor <= 100000; valor += kPaso) {
    Comparar(valor);
    if (HasFailure()) return;
  }
}

TEST_F(OrdinalesIcu, EqualIcuForRandomValuesBelowTenToTheEighteen) {
  std::mt19937_64 azar(20260119);
  for (int64_t i = 0; i < 100000; i += kPaso) {
    // a random count of digits, so every power of a thousand turns up, and its round values
    const auto valor = static_cast<int64_t>(azar() % 1000000000000000000);
    int64_t modulo = 10;
    for (auto cifras = azar() % 18; cifras > 0; --cifras) modulo *= 10;
    const int64_t paso = modulo / 10;
    const int64_t redondo = valor % modulo / paso * paso + paso;
    Comparar(valor % modulo + 1);
    if (redondo < 1000000000000000000) Comparar(redondo);
    if (HasFailure()) return;
  }
  Comparar(999999999999999999);
}

// The differences themselves: ICU still writes what ordinales.h says it writes.
TEST_F(OrdinalesIcu, DiffersOnlyWhereTheHeaderSays) {
  struct Diferencia {
    int64_t valor;
    Genero genero;
    std::string icu;
    std::string nuestro;
  };
  const Diferencia diferencias[] = {
      {11, Genero::masculino_completo, "decimoprimero", "undécimo"},
      {12, Genero::femenino, "decimosegunda", "duodécima"},
      {11, Genero::masculino, "undécimo", "undécimo"},
      {800, Genero::masculino_completo, "octingésimo", "octingentésimo"},
      {1000000, Genero::masculino_completo, "un millonésimo", "millonésimo"},
      {101000000, Genero::masculino_completo, "ciento un millonésimo", "cientounmillonésimo"},
      {2000, Genero::masculino_completo, "dos milésimo", "dosmilésimo"},
      {3000, Genero::femenino, "tres milésima", "tresmilésima"},
      {21000, Genero::masculino_completo, "veintiún milésimo", "veintiunmilésimo"},
      {2345, Genero::masculino_completo, "dos milésimo tricentésimo cuadragésimo quinto",
       "dosmilésimo tricentésimo cuadragésimo quinto"},
      {1000000000000, Genero::femenino, "un billonésima", "billonésima"},
      {1000000000000000000, Genero::masculino_completo, "1.000.000.000.000.000.000º",
       "trillonésimo"},
      {900000, Genero::masculino_completo, "nove\u00ADcientos milésimo", "novecientosmilésimo"},
      {0, Genero::masculino_completo, "cero", ""},
      {-3, Genero::femenino, "menos tercera", ""},
  };
  for (const auto& d : diferencias) {
    SCOPED_TRACE(d.valor);
    EXPECT_EQ(Icu(d.valor, static_cast<std::size_t>(d.genero)), d.icu);
    EXPECT_EQ(OrdinalEnPalabras(d.valor, d.genero), d.nuestro);
  }
}

}  // namespace
}  // namespace moneda
