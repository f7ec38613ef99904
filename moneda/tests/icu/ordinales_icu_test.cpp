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
#include "moneda/utf8.h"  // DesdeUtf8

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

  // ICU's words of a value in one rule set, as Windows-1252 bytes, soft hyphens and all.
  static std::string Icu(int64_t valor, std::size_t regla) {
    const std::string utf8 = formatos_[regla]->Utf8(valor);
    std::string texto;
    EXPECT_TRUE(DesdeUtf8(utf8, texto)) << utf8;
    return texto;
  }

  // ICU's words with the differences of ordinales.h put its way: no soft hyphen, "und\xE9" "cimo"
  // and "duod\xE9" "cimo", "octingent\xE9simo", and no "un" before a million or a billion that
  // stands alone (at the start, or after the ordinal word of a higher power).
  static std::string Esperado(int64_t valor, std::size_t regla) {
    std::string texto = Icu(valor, regla);
    std::erase(texto, '\xAD');
    texto = Reemplazar(texto, "decimoprimer",
                       "und\xE9"
                       "cim");
    texto = Reemplazar(texto, "decimosegund",
                       "duod\xE9"
                       "cim");
    texto = Reemplazar(texto, "octing\xE9sim", "octingent\xE9sim");
    std::istringstream palabras(texto);
    std::vector<std::string> lista;
    for (std::string palabra; palabras >> palabra;) lista.push_back(palabra);
    std::string esperado;
    for (std::size_t i = 0; i < lista.size(); ++i) {
      const bool solo = i + 1 < lista.size() && lista[i] == "un" &&
                        (lista[i + 1].starts_with("millon\xE9sim") ||
                         lista[i + 1].starts_with("billon\xE9sim")) &&
                        (i == 0 || lista[i - 1].find("\xE9sim") != std::string::npos);
      if (solo) continue;
      esperado += (esperado.empty() ? "" : " ") + lista[i];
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
      {11, Genero::masculino_completo, "decimoprimero",
       "und\xE9"
       "cimo"},
      {12, Genero::femenino, "decimosegunda",
       "duod\xE9"
       "cima"},
      {11, Genero::masculino,
       "und\xE9"
       "cimo",
       "und\xE9"
       "cimo"},
      {800, Genero::masculino_completo, "octing\xE9simo", "octingent\xE9simo"},
      {1000000, Genero::masculino_completo, "un millon\xE9simo", "millon\xE9simo"},
      {101000000, Genero::masculino_completo, "ciento un millon\xE9simo",
       "ciento un millon\xE9simo"},
      {1000000000000, Genero::femenino, "un billon\xE9sima", "billon\xE9sima"},
      {1000000000000000000, Genero::masculino_completo, "1.000.000.000.000.000.000\xBA",
       "trillon\xE9simo"},
      {900000, Genero::masculino_completo,
       "nove\xAD"
       "cientos mil\xE9simo",
       "novecientos mil\xE9simo"},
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
