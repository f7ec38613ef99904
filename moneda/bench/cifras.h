// moneda/bench/cifras.h: the numbers the readers and writers are timed on, a million of each kind,
// the same every run: their digit counts spread evenly, so no length is learnt by the branch
// predictor. Each text comes in the Spanish form the library reads ("1.234.567,89") and in the
// plain form the standard library's conversions read ("1234567.89").
#ifndef BENCH_CIFRAS_H_
#define BENCH_CIFRAS_H_

#include <charconv>  // std::from_chars
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace cifras {

constexpr std::size_t kCuantos = 1'000'000;

// `cuantos` whole numbers whose digit count is spread evenly over 1 to `maximo` digits.
inline std::vector<int64_t> Enteros(int maximo, uint32_t semilla) {
  std::mt19937_64 azar(semilla);
  std::uniform_int_distribution<int> cifras(1, maximo);
  std::vector<int64_t> valores(kCuantos);
  for (int64_t& v : valores) {
    int64_t menor = 1;
    for (int n = cifras(azar); n > 1; --n) menor *= 10;
    v = std::uniform_int_distribution<int64_t>(menor == 1 ? 0 : menor, menor * 10 - 1)(azar);
  }
  return valores;
}

// The digits of `valor` with a '.' between groups of three.
inline std::string Agrupado(int64_t valor) {
  const std::string plano = std::to_string(valor);
  std::string texto;
  for (std::size_t i = 0; i < plano.size(); ++i) {
    if (i > 0 && (plano.size() - i) % 3 == 0) texto += '.';
    texto += plano[i];
  }
  return texto;
}

// One number written both ways.
struct Texto {
  std::string espanol;
  std::string plano;
};

// Whole numbers of 1 to 9 digits: "1.234.567" and "1234567".
inline const std::vector<Texto>& EnterosEscritos() {
  static const std::vector<Texto> textos = [] {
    std::vector<Texto> t;
    for (const int64_t v : Enteros(9, 17)) t.push_back({Agrupado(v), std::to_string(v)});
    return t;
  }();
  return textos;
}

// Amounts of 1 to 9 whole digits and two decimals: "1.234.567,89" and "1234567.89".
inline const std::vector<Texto>& ImportesEscritos() {
  static const std::vector<Texto> textos = [] {
    std::mt19937 azar(1789);
    std::uniform_int_distribution<int> centimos(0, 99);
    std::vector<Texto> t;
    for (const int64_t v : Enteros(9, 89)) {
      const std::string dos = std::to_string(100 + centimos(azar)).substr(1);
      t.push_back({Agrupado(v) + "," + dos, std::to_string(v) + "." + dos});
    }
    return t;
  }();
  return textos;
}

// A long text of varied numbers: the Spanish forms of `textos` one after another, each followed by
// the next of `entre` in turn, up to `largo` bytes.
inline std::string Corrido(const std::vector<Texto>& textos,
                           const std::vector<std::string_view>& entre, std::size_t largo) {
  std::string texto;
  texto.reserve(largo + 32);
  for (std::size_t i = 0; texto.size() < largo; ++i) {
    texto += textos[i % textos.size()].espanol;
    texto += entre[i % entre.size()];
  }
  texto.resize(largo);
  return texto;
}

// The references: the standard library's readers on the plain form.
inline int32_t EnteroFromChars(const Texto& t) {
  int32_t valor = 0;
  std::from_chars(t.plano.data(), t.plano.data() + t.plano.size(), valor);
  return valor;
}
inline double DoubleFromChars(const Texto& t) {
  double valor = 0;
  std::from_chars(t.plano.data(), t.plano.data() + t.plano.size(), valor);
  return valor;
}

}  // namespace cifras

#endif  // BENCH_CIFRAS_H_
