// moneda/tests/ayuda/icu.h: ICU4C's Spanish spell-out, the reference the words' tests and
// benchmarks hold the library to.
#ifndef TESTS_AYUDA_ICU_H_
#define TESTS_AYUDA_ICU_H_

#include <unicode/fieldpos.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <memory>
#include <string>

namespace moneda::prueba {

// ICU's Spanish spell-out in one rule set ("%spellout-numbering", "%spellout-ordinal-feminine"...).
class DeletreoIcu {
 public:
  explicit DeletreoIcu(const char* regla) {
    UErrorCode estado = U_ZERO_ERROR;
    formato_ = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale("es"),
                                                            estado);
    formato_->setDefaultRuleSet(icu::UnicodeString(regla), estado);
    valido_ = U_SUCCESS(estado);
  }

  // Whether ICU has the locale's rules and the rule set.
  [[nodiscard]] bool Valido() const { return valido_; }

  // The words of `valor` as ICU writes them, in UTF-8 (soft hyphens and all); "" when invalid.
  [[nodiscard]] std::string Utf8(int64_t valor) const {
    std::string texto;
    if (!valido_) return texto;
    icu::UnicodeString palabras;
    icu::FieldPosition posicion;
    formato_->format(valor, palabras, posicion);
    palabras.toUTF8String(texto);
    return texto;
  }

 private:
  std::unique_ptr<icu::RuleBasedNumberFormat> formato_;
  bool valido_ = false;
};

}  // namespace moneda::prueba

#endif  // TESTS_AYUDA_ICU_H_
