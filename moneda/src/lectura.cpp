// moneda/src/lectura.cpp: tolerant readers of numbers written the Spanish way.
#include "moneda/lectura.h"

#include <algorithm>  // std::min
#include <array>
#include <bit>  // std::bit_cast
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>

#include "detail/ascii.h"
#include "detail/como_double.h"

namespace moneda::clasico {
namespace {

// One digit more on a double: valor * 10 + the digit, each operation rounded as written.
double AnadirCifra(double valor, char c) {
  return detail::ComoDouble(detail::ComoDouble(valor * 10.0) + (c - '0'));
}

// What a byte is to the readers: a digit's value, 0 to 9, or one of these marks.
constexpr uint32_t kPunto = 0x10;  // '.'
constexpr uint32_t kComa = 0x20;   // ','
constexpr uint32_t kOtro = 0x40;   // any other byte
constexpr auto kClases = [] {
  std::array<uint8_t, 256> clases{};
  for (std::size_t c = 0; c < clases.size(); ++c) {
    clases[c] = c >= '0' && c <= '9' ? static_cast<uint8_t>(c - '0') : uint8_t{kOtro};
  }
  clases['.'] = kPunto;
  clases[','] = kComa;
  return clases;
}();

uint32_t Clase(char c) {
  return kClases[static_cast<unsigned char>(c)];
}

// valor * 10 + the digit when the class is a digit's, valor for a mark. Branch-free: 9 * valor +
// clase is added under a mask only a digit opens, so a text's mix of digits and points costs no
// mispredicted branch.
uint64_t Sumar(uint64_t valor, uint32_t clase) {
  return valor + ((valor * 9 + clase) & (uint64_t{0} - static_cast<uint64_t>(clase < 10)));
}

// Where a scan of the digits ended: their value, and the bytes read (up to the first ',').
struct Escaneo {
  uint64_t valor;
  std::size_t leidos;
};

// The bytes a scan takes branch-free: any number as people write it ends within them.
constexpr std::size_t kSinRamas = 24;

// Adds the digits of `texto` to `valor` (valor * 10 + digit, modulo 2^64) up to the first ',';
// every other byte is passed over. Over the first bytes the end of the reading is the only branch
// the text decides. Past them only the last 64 digits before the ',' can count: 10^64 is a multiple
// of 2^64, so every digit before them is multiplied away. The ',' is found at once, and at most 64
// digits are read back from it, whatever the text's length.
Escaneo Escanear(std::string_view texto, uint64_t valor) {
  std::size_t i = 0;
  const std::size_t sin_ramas = std::min(texto.size(), kSinRamas);
  for (; i < sin_ramas; ++i) {
    const uint32_t clase = Clase(texto[i]);
    if (clase == kComa) return {valor, i};
    valor = Sumar(valor, clase);
  }
  const std::size_t coma = std::min(texto.find(',', i), texto.size());
  // The digits between `i` and the ',', read back: `cola` is their value, `peso` 10^(their count)
  // modulo 2^64 (0 from 64 digits on), the weight `valor` takes in front of them.
  uint64_t cola = 0;
  uint64_t peso = 1;
  uint32_t cifras = 0;
  for (std::size_t j = coma; j > i && cifras < 64;) {
    const uint32_t clase = Clase(texto[--j]);
    const uint64_t es_cifra = uint64_t{0} - static_cast<uint64_t>(clase < 10);
    cola += (clase * peso) & es_cifra;
    peso += (peso * 9) & es_cifra;
    cifras += clase < 10 ? 1 : 0;
  }
  return {valor * peso + cola, coma};
}

// Below 2^53 every whole number is a double: a reading that ends below it took no rounded step,
// once no more than 19 bytes were read (19 digits never wrap the 64 bits).
constexpr uint64_t kExactos = uint64_t{1} << 53;
constexpr std::size_t kSinVuelta = 19;

// The digits of `texto` up to the first ',' read into a double, each step rounded as written.
double EscanearDouble(std::string_view texto) {
  double valor = 0.0;
  for (const char c : texto) {
    if (c == ',') break;
    if (detail::EsDigito(c)) valor = AnadirCifra(valor, c);
  }
  return valor;
}

// `valor` negated when the text begins with '-'.
template <typename T>
T ConSigno(std::string_view texto, T valor) {
  return !texto.empty() && texto.front() == '-' ? static_cast<T>(-valor) : valor;
}

// A number of the expression reader: its digits so far and its decimal counter (0 in the whole
// part; 1 once a ',' is read, plus one per digit after it). 64 bits, so no text can overflow it.
struct Numero {
  double digitos;
  int64_t decimales;
};

constexpr bool EsTerminador(char c) {
  return c == '+' || c == '-' || c == '*' || c == '/' || c == ',';
}

// Reads a stretch of text that holds no terminator into `numero`.
Numero LeerNumero(std::string_view texto, Numero numero) {
  for (const char c : texto) {
    if (detail::EsDigito(c)) {
      numero.digitos = AnadirCifra(numero.digitos, c);
      if (numero.decimales != 0) ++numero.decimales;
    } else if (c == '.') {
      numero.decimales = 0;
    }
  }
  return numero;
}

// The value a number has reached: its digits scaled by its decimals.
double Valor(Numero numero) {
  if (numero.decimales < 1) return numero.digitos;
  const int64_t exponente =
      std::min<int64_t>(numero.decimales - 1, std::numeric_limits<int32_t>::max());
  return detail::ComoDouble(numero.digitos / Potencia(10.0, static_cast<int32_t>(exponente)));
}

double Operar(double izquierda, char operador, double derecha) {
  switch (operador) {
    case '-': return detail::ComoDouble(izquierda - derecha);
    case '*': return detail::ComoDouble(izquierda * derecha);
    case '/': return detail::ComoDouble(izquierda / derecha);
    default: return detail::ComoDouble(izquierda + derecha);  // '+' and ','
  }
}

// 10^0 to 10^15, each exact: what Potencia(10.0, k) gives for them.
constexpr std::array<double, 16> kPotencias = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The value of an amount as it is usually written, "[-]W[,F]" (W digits and points, below 2^53;
// F at most 15 digits and nothing else), by the same operations the rules take on it:
// 0 - (W + F / 10^|F|), each rounded, the '-' and the ',' only when written. Any other text gives
// nothing, and is read by the rules step by step.
std::optional<double> LeerImporte(std::string_view texto) {
  const std::size_t inicio = !texto.empty() && texto.front() == '-' ? 1 : 0;
  uint64_t unidades = 0;
  uint32_t clases = 0;  // the classes or'ed: kOtro once a byte is neither a digit nor a '.'
  std::size_t i = inicio;
  // A whole part of more than kSinVuelta bytes is read by the rules: no need to look further.
  for (const std::size_t hasta = std::min(texto.size(), inicio + kSinVuelta + 1); i < hasta; ++i) {
    const uint32_t clase = Clase(texto[i]);
    if (clase == kComa) break;
    unidades = Sumar(unidades, clase);
    clases |= clase;
  }
  if ((clases & kOtro) != 0 || i - inicio > kSinVuelta || unidades >= kExactos) return std::nullopt;
  double valor = static_cast<double>(unidades);
  if (i < texto.size()) {
    const std::size_t decimales = texto.size() - i - 1;
    if (decimales >= kPotencias.size()) return std::nullopt;
    uint64_t fraccion = 0;
    uint32_t marcas = 0;  // the decimals' classes or'ed: only digits keep it below 16
    for (++i; i < texto.size(); ++i) {
      const uint32_t clase = Clase(texto[i]);
      fraccion = fraccion * 10 + clase;
      marcas |= clase;
    }
    if (marcas >= kPunto) return std::nullopt;
    valor = Operar(valor, ',',
                   detail::ComoDouble(static_cast<double>(fraccion) / kPotencias[decimales]));
  }
  return inicio == 0 ? valor : Operar(0.0, '-', valor);
}

}  // namespace

int32_t AcumularNumero(std::string_view texto, int32_t valor) {
  return static_cast<int32_t>(Escanear(texto, static_cast<uint32_t>(valor)).valor);
}

int32_t NumeroANumero(std::string_view texto) {
  return static_cast<int32_t>(ConSigno(texto, Escanear(texto, 0).valor));
}

double NumeroANumeroDouble(std::string_view texto) {
  const std::string_view s = texto;
  const Escaneo escaneo = Escanear(s, 0);
  const bool exacto = escaneo.leidos <= kSinVuelta && escaneo.valor < kExactos;
  return ConSigno(s, exacto ? static_cast<double>(escaneo.valor) : EscanearDouble(s));
}

int64_t NumeroANumeroInt64(std::string_view texto) {
  return static_cast<int64_t>(ConSigno(texto, Escanear(texto, 0).valor));
}

// The rules read a number, then combine it with the value of everything after the operator or
// comma that ends it: v0 op1 (v1 op2 (v2 ...)). So the text is taken from its right end, one number
// at a time, each read forward from the terminator before it: no recursion, no stack.
double NumeroANumeroDoubleEx(std::string_view s, double acumulado, int32_t decimales) {
  // From a fresh start (+0.0, no decimals), an amount as usually written takes a single pass.
  if (decimales == 0 && std::bit_cast<uint64_t>(acumulado) == 0) {
    if (const std::optional<double> importe = LeerImporte(s)) return *importe;
  }
  double resultado = 0.0;
  char derecha = '\0';  // the terminator after the current number; '\0' is the end of the text
  std::size_t fin = s.size();
  while (true) {
    std::size_t inicio = fin;
    while (inicio > 0 && !EsTerminador(s[inicio - 1])) --inicio;
    // The first number starts from the caller's values; one after a ',' is a fraction.
    Numero numero{acumulado, decimales};
    if (inicio > 0) numero = {0.0, s[inicio - 1] == ',' ? 1 : 0};
    numero = LeerNumero(s.substr(inicio, fin - inicio), numero);
    // Before a ',' the digits count unscaled; before an operator or the end, scaled.
    const double valor = derecha == ',' ? numero.digitos : Valor(numero);
    resultado = derecha == '\0' ? valor : Operar(valor, derecha, resultado);
    if (inicio == 0) return resultado;
    derecha = s[inicio - 1];
    fin = inicio - 1;
  }
}

double Potencia(double base, int32_t exponente) {
  double resultado = 1.0;
  for (int32_t hechas = 0; hechas < exponente; ++hechas) {
    const double siguiente = detail::ComoDouble(resultado * base);
    // When two more products come back to the same bits (an infinity, a zero, a base of 1 or -1)
    // the rest repeats with period two: finish at once instead of looping up to 2^31 times.
    if (std::bit_cast<uint64_t>(detail::ComoDouble(siguiente * base)) ==
        std::bit_cast<uint64_t>(resultado)) {
      return (exponente - hechas) % 2 == 1 ? siguiente : resultado;
    }
    resultado = siguiente;
  }
  return resultado;
}

}  // namespace moneda::clasico
