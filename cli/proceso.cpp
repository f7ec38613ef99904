// cli/proceso.cpp: the values of a subcommand, from its arguments or its standard input, and
// their lines.
#include "proceso.h"

#include <array>
#include <cerrno>
#include <charconv>  // std::to_chars
#include <cstdint>
#include <cstring>  // std::memcpy
#include <initializer_list>
#include <iostream>
#include <string>
#include <string_view>

#include "bloques.h"
#include "moneda/utf8.h"

namespace moneda::cli {
namespace {

constexpr std::string_view kMarcaUtf8 = "\uFEFF";  // the byte order mark, in UTF-8

// Windows hands the arguments over as characters, which main() gives in UTF-8 (en_windows.h);
// elsewhere they are bytes, in UTF-8 or Windows-1252 as --cp1252 says.
#ifdef _WIN32
constexpr bool kArgumentosEnUtf8 = true;
#else
constexpr bool kArgumentosEnUtf8 = false;
#endif

constexpr uint64_t kUnos = 0x0101'0101'0101'0101;
constexpr uint64_t kAltos = 0x80 * kUnos;

// Is any byte of `texto` one that `hallados` finds in a word of eight bytes (setting its top
// bit)? Eight bytes at a time: the last few in the word of the last eight bytes, or, in a text
// shorter than a word, in one filled up with blanks, which neither test below finds. The words are
// read whole, never through a copy of a few bytes, which the processor would wait on.
template <typename EnOcho>
bool Alguno(std::string_view texto, EnOcho hallados) {
  const std::size_t largo = texto.size();
  if (largo < 8) {
    uint64_t corto = ' ' * kUnos;
    for (std::size_t i = 0; i < largo; ++i) {
      const uint64_t byte = static_cast<unsigned char>(texto[i]);
      corto = (corto & ~(uint64_t{0xFF} << (8 * i))) | byte << (8 * i);
    }
    return (hallados(corto) & kAltos) != 0;
  }
  uint64_t ocho;
  for (std::size_t i = 0; i + 8 <= largo; i += 8) {
    std::memcpy(&ocho, texto.data() + i, 8);
    if ((hallados(ocho) & kAltos) != 0) return true;
  }
  std::memcpy(&ocho, texto.data() + largo - 8, 8);
  return (hallados(ocho) & kAltos) != 0;
}

// Is the text ASCII, the same bytes in UTF-8 and in Windows-1252?
bool EsAscii(std::string_view texto) {
  return !Alguno(texto, [](uint64_t ocho) { return ocho; });
}

// Does the text hold a byte that its line shows escaped: a control byte or the backslash?
bool ConEscapes(std::string_view texto) {
  // A byte below 0x20, and bytes equal to 0x7F or '\\' (zero after the xor): each test finds
  // whether there is one, whatever the other bytes.
  return Alguno(texto, [](uint64_t ocho) {
    const uint64_t borrado = ocho ^ (0x7F * kUnos);
    const uint64_t barras = ocho ^ ('\\' * kUnos);
    return ((ocho - 0x20 * kUnos) & ~ocho) | ((borrado - kUnos) & ~borrado) |
           ((barras - kUnos) & ~barras);
  });
}

// Appends `texto` to `escapado` with its control bytes and backslashes escaped.
void Escapar(std::string_view texto, std::string& escapado) {
  for (const char c : texto) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\n': escapado += "\\n"; break;
      case '\r': escapado += "\\r"; break;
      case '\t': escapado += "\\t"; break;
      case '\\': escapado += "\\\\"; break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          escapado += "\\x";
          escapado += "0123456789abcdef"[byte >> 4];
          escapado += "0123456789abcdef"[byte & 0xF];
        } else {
          escapado += c;
        }
    }
  }
}

// Why a read or write failed, in Spanish.
std::string Motivo(int error) {
  switch (error) {
    case EBADF: return "no está abierta";
    case ENOSPC: return "no queda sitio en el dispositivo";
    case EPIPE: return "nadie lee al otro lado";
    case EISDIR: return "es un directorio";
    case EIO: return "error de entrada o salida";
    default: return "error " + std::to_string(error) + " del sistema";
  }
}

// The values' lines, in order.
class Lineas {
 public:
  Lineas(Escritor& salida, Conversion conversion, const Opciones& opciones)
      : salida_(salida), conversion_(conversion), opciones_(opciones) {}

  // Handles one value, in UTF-8 or else in Windows-1252, and writes its line; false when it was
  // not correct. `donde` and `numero` say where the value came from ("argumento ", 2). The
  // conversions read UTF-8; a value in UTF-8 must also be one Windows-1252 can hold, as the
  // classic routines and --cp1252 need.
  bool Valor(std::string_view donde, int64_t numero, std::string_view valor, bool utf8) {
    std::string_view leido = valor;
    if (!EsAscii(valor)) {
      if (const int64_t error = utf8 ? PrimerErrorUtf8(valor) : -1; error >= 0) {
        salida_.Linea({donde, Cifras(numero, numero_), ": no se puede leer: el byte ",
                       Cifras(error + 1, byte_),
                       " no es UTF-8 válido o su carácter no existe en Windows-1252"});
        return false;
      }
      if (!utf8) {
        utf8_ = Utf8DesdeWindows1252(valor);
        leido = utf8_;
      }
    }
    // Of a line, only the value's bytes may need escaping: the rest are the command's and the
    // library's words, and what the library writes of a valid value (its forms, its names).
    const bool escapes = ConEscapes(leido);
    const Veredicto veredicto = conversion_(leido, opciones_, texto_);
    if (veredicto == Veredicto::ilegible) {
      const Citado citado = Citar(leido);
      Escribir({donde, Cifras(numero, numero_), ": «", citado.valor, citado.corte, "» ", texto_},
               escapes);
    } else {
      Escribir({texto_}, escapes);
    }
    return veredicto == Veredicto::correcto;
  }

 private:
  using Cifrado = std::array<char, 20>;  // room for the digits of any int64_t

  // The decimal digits of `numero`, written into `cifras`.
  static std::string_view Cifras(int64_t numero, Cifrado& cifras) {
    const std::to_chars_result fin =
        std::to_chars(cifras.data(), cifras.data() + cifras.size(), numero);
    return {cifras.data(), static_cast<std::size_t>(fin.ptr - cifras.data())};
  }

  // Writes a line of `partes`, escaped when `escapes` says it holds a byte to escape. The parts go
  // straight into the block written; a line to escape, rare, is first gathered escaped.
  void Escribir(std::initializer_list<std::string_view> partes, bool escapes) {
    if (!escapes) {
      salida_.Linea(partes);
      return;
    }
    escapado_.clear();
    for (const std::string_view parte : partes) Escapar(parte, escapado_);
    salida_.Linea({escapado_});
  }

  Escritor& salida_;
  Conversion conversion_;
  const Opciones& opciones_;
  // Kept from value to value, so that a value needs no allocation of its own.
  std::string utf8_;
  std::string texto_;
  std::string escapado_;
  Cifrado numero_{};
  Cifrado byte_{};
};

}  // namespace

Estado Procesar(const std::vector<std::string>& valores, int entrada, int salida, bool cp1252,
                Conversion conversion, const Opciones& opciones) {
  Escritor escritor(salida, !cp1252);
  Lineas lineas(escritor, conversion, opciones);
  bool todos = true;
  int error_lectura = 0;
  if (!valores.empty()) {
    const bool utf8 = kArgumentosEnUtf8 || !cp1252;
    for (std::size_t i = 0; i < valores.size() && escritor.Error() == 0; ++i) {
      todos = lineas.Valor("argumento ", static_cast<int64_t>(i + 1), valores[i], utf8) && todos;
    }
  } else {
    Lector lector(entrada);
    std::string_view linea;
    for (int64_t numero = 1; escritor.Error() == 0 && lector.Linea(linea); ++numero) {
      if (numero == 1 && linea.starts_with(kMarcaUtf8)) linea.remove_prefix(kMarcaUtf8.size());
      if (linea.ends_with('\r')) linea.remove_suffix(1);
      todos = lineas.Valor("línea ", numero, linea, !cp1252 || lector.Caracteres()) && todos;
    }
    error_lectura = lector.Error();
  }
  if (!escritor.Vaciar()) {
    std::cerr << "moneda: no se puede escribir en la salida estándar: " << Motivo(escritor.Error())
              << '\n';
    return kErrorDeEntradaSalida;
  }
  if (error_lectura != 0) {
    std::cerr << "moneda: no se puede leer la entrada estándar: " << Motivo(error_lectura) << '\n';
    return kErrorDeEntradaSalida;
  }
  return todos ? kTodosValidos : kAlgunoNoValido;
}

}  // namespace moneda::cli
