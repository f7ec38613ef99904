// moneda/tests/icu/palabras_icu_test.cpp: NumeroEnPalabras, EurosEnPalabras, PesetasEnPalabras and
// FechaEnPalabras equal to ICU4C's Spanish spell-out, the differences palabras.h names aside.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "ayuda/icu.h"
#include "moneda/fechas.h"  // NombreMes
#include "moneda/ole_date_time.h"
#include "moneda/palabras.h"

namespace moneda {
namespace {

// ICU's rule sets, in the order of Genero: the one each form is held to.
constexpr std::array<const char*, 3> kReglas = {
    "%spellout-numbering", "%spellout-cardinal-masculine", "%spellout-cardinal-feminine"};
constexpr std::size_t kNumeracion = 0;
constexpr std::size_t kMasculina = 1;
constexpr std::size_t kFemenina = 2;

// ICU's words of a value in one rule set, without the soft hyphens (U+00AD) ICU puts inside
// some hundreds.
class Icu : public testing::Test {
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

  static std::string Palabras(int64_t valor, std::size_t regla) {
    std::string texto = formatos_[regla]->Utf8(valor);
    constexpr std::string_view kGuionBlando = "\u00AD";
    for (auto i = texto.find(kGuionBlando); i != std::string::npos; i = texto.find(kGuionBlando)) {
      texto.erase(i, kGuionBlando.size());
    }
    return texto;
  }

  // The words palabras.h writes for 0 <= valor < 10^18 in a feminine form: ICU's, but the count
  // of thousands of the last six digits feminine too. Checks on the way that this is the only
  // difference: ICU's words are the same pieces with that count masculine.
  static std::string Femeninas(int64_t valor) {
    const int64_t altos = valor - valor % 1000000;
    const int64_t miles = valor % 1000000 / 1000;
    const int64_t unidades = valor % 1000;
    if (miles < 2) return Palabras(valor, kFemenina);
    std::string esperado = altos > 0 ? Palabras(altos, kFemenina) + " " : "";
    std::string icu = esperado;
    esperado += Palabras(miles, kFemenina) + " mil";
    icu += Palabras(miles, kMasculina) + " mil";
    if (unidades > 0) {
      esperado += " " + Palabras(unidades, kFemenina);
      icu += " " + Palabras(unidades, kFemenina);
    }
    EXPECT_EQ(Palabras(valor, kFemenina), icu) << valor;
    return esperado;
  }

  // The words of every form for 0 <= |valor| < 10^18.
  static void Comparar(int64_t valor) {
    const std::string signo = valor < 0 ? "menos " : "";
    const int64_t magnitud = valor < 0 ? -valor : valor;
    const std::array<std::string, 3> esperados = {
        Palabras(valor, kNumeracion), Palabras(valor, kMasculina), signo + Femeninas(magnitud)};
    for (std::size_t forma = 0; forma < esperados.size(); ++forma) {
      const std::string texto = NumeroEnPalabras(valor, static_cast<Genero>(forma));
      if (texto != esperados[forma]) {
        ADD_FAILURE() << "NumeroEnPalabras(" << valor << ", " << forma << ") == \"" << texto
                      << "\", ICU: \"" << esperados[forma] << "\"";
      }
    }
  }

  // "de" between the words of a round million and the currency, and the singular for one.
  static std::string Moneda(int64_t unidades, const std::string& palabras,
                            const std::string& singular) {
    const std::string de = unidades != 0 && unidades % 1000000 == 0 ? " de" : "";
    return palabras + de + " " + singular + (unidades == 1 ? "" : "s");
  }

  // ICU's words of the euros and the cents in the frame "euros con ... céntimos".
  static void CompararEuros(int64_t centimos) {
    const int64_t magnitud = centimos < 0 ? -centimos : centimos;
    std::string esperado = centimos < 0 ? "menos " : "";
    esperado += Moneda(magnitud / 100, Palabras(magnitud / 100, kMasculina), "euro");
    if (magnitud % 100 != 0) {
      esperado += " con " + Moneda(magnitud % 100, Palabras(magnitud % 100, kMasculina), "céntimo");
    }
    EXPECT_EQ(EurosEnPalabras(centimos), esperado);
  }

  static void CompararPesetas(int64_t pesetas) {
    const int64_t magnitud = pesetas < 0 ? -pesetas : pesetas;
    const std::string signo = pesetas < 0 ? "menos " : "";
    EXPECT_EQ(PesetasEnPalabras(pesetas), signo + Moneda(magnitud, Femeninas(magnitud), "peseta"));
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

// Random values below 10^18 with a random count of digits, so every group size turns up.
int64_t AlAzar(std::mt19937_64& azar) {
  constexpr int64_t kTope = 1000000000000000000;
  const auto valor = static_cast<int64_t>(azar() % kTope);
  int64_t modulo = 10;
  for (auto cifras = azar() % 18; cifras > 0; --cifras) modulo *= 10;
  return valor % modulo;
}

TEST_F(Icu, NumbersEqualIcuForEveryValueBelowTwoMillion) {
  for (int64_t valor = 0; valor <= 2000000; valor += kPaso) {
    Comparar(valor);
    if (HasFailure()) return;
  }
}

TEST_F(Icu, NumbersEqualIcuForRandomValuesBelowTenToTheEighteen) {
  std::mt19937_64 azar(20240621);
  for (int64_t i = 0; i < 200000; i += kPaso) {
    const int64_t valor = AlAzar(azar);
    Comparar(i % 2 == 0 ? valor : -valor);
    if (HasFailure()) return;
  }
  Comparar(999999999999999999);
  Comparar(-999999999999999999);
}

TEST_F(Icu, AmountsEqualIcuInTheirFrame) {
  for (int64_t cantidad = 0; cantidad <= 200000; cantidad += kPaso) {
    CompararEuros(cantidad);
    CompararPesetas(cantidad);
    if (HasFailure()) return;
  }
  std::mt19937_64 azar(20240622);
  for (int64_t i = 0; i < 100000; i += kPaso) {
    const int64_t cantidad = AlAzar(azar);
    CompararEuros(i % 2 == 0 ? cantidad : -cantidad);
    CompararPesetas(i % 2 == 0 ? cantidad : -cantidad);
    // Round millions, where "de" goes.
    CompararEuros(cantidad / 100000000 * 100000000 + (i % 3 == 0 ? i % 100 : 0));
    CompararPesetas(cantidad / 1000000 * 1000000);
    if (HasFailure()) return;
  }
}

TEST_F(Icu, DatesEqualIcuNumbersAroundTheMonth) {
  const int32_t kAnios[] = {100, 1000, 1999, 2000, 2001, 2021, 2024, 9999};
  for (const int32_t anio : kAnios) {
    for (int32_t mes = 1; mes <= 12; ++mes) {
      for (int32_t dia = 1; dia <= 31; ++dia) {
        const COleDateTime fecha(anio, mes, dia);
        if (fecha.GetStatus() != COleDateTime::valid) continue;
        EXPECT_EQ(FechaEnPalabras(fecha), Palabras(dia, kNumeracion) + " de " + NombreMes(fecha) +
                                              " de " + Palabras(anio, kNumeracion));
      }
    }
  }
}

}  // namespace
}  // namespace moneda
