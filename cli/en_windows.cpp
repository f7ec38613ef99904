// cli/en_windows.cpp: the arguments read as UTF-16, the standard streams in binary mode,
// consoles written through WriteConsoleW and read through ReadConsoleW, and why a read or write
// failed.
#include "en_windows.h"

#include <fcntl.h>  // _O_BINARY
#include <io.h>     // _get_osfhandle, _setmode
#include <windows.h>

#include <algorithm>  // std::min
#include <cerrno>
#include <cstdio>   // _fileno, stdin, stdout, stderr
#include <cstdlib>  // _doserrno
#include <iostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace moneda::cli {
namespace {

// The console's handle of `fd`, or nullptr when `fd` is no console.
HANDLE Consola(int fd) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  DWORD modo;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &modo) != 0 ? handle : nullptr;
}

// The UTF-8 form of a UTF-16 text.
std::string Utf8(std::wstring_view texto) {
  if (texto.empty()) return {};
  const auto unidades = static_cast<int>(texto.size());
  const int bytes =
      WideCharToMultiByte(CP_UTF8, 0, texto.data(), unidades, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, texto.data(), unidades, utf8.data(), bytes, nullptr, nullptr);
  return utf8;
}

// The UTF-16 form of a UTF-8 text.
std::wstring Utf16(std::string_view texto) {
  if (texto.empty()) return {};
  const auto bytes = static_cast<int>(texto.size());
  const int unidades = MultiByteToWideChar(CP_UTF8, 0, texto.data(), bytes, nullptr, 0);
  std::wstring utf16(static_cast<std::size_t>(unidades), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, texto.data(), bytes, utf16.data(), unidades);
  return utf16;
}

// The buffer of a standard stream that is a console: what the program writes (UTF-8) gathers
// until the stream is flushed, then goes to the console as characters. It gives the stream its
// former buffer back when the program ends, so that the last flush of the standard streams finds
// a living one.
class BufferDeConsola : public std::streambuf {
 public:
  BufferDeConsola(std::ostream& flujo, int fd) : flujo_(flujo), fd_(fd) {
    anterior_ = flujo_.rdbuf(this);
  }
  BufferDeConsola(const BufferDeConsola&) = delete;
  BufferDeConsola& operator=(const BufferDeConsola&) = delete;
  ~BufferDeConsola() override {
    sync();
    flujo_.rdbuf(anterior_);
  }

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) texto_ += traits_type::to_char_type(c);
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* datos, std::streamsize n) override {
    texto_.append(datos, static_cast<std::size_t>(n));
    return n;
  }
  int sync() override {
    const bool escrito = EscribirEnConsola(fd_, texto_);
    texto_.clear();
    return escrito ? 0 : -1;
  }

 private:
  std::ostream& flujo_;
  int fd_;
  std::streambuf* anterior_;
  std::string texto_;
};

}  // namespace

ArgumentosUtf8::ArgumentosUtf8(int argc, const wchar_t* const* argv) {
  for (int i = 0; i < argc; ++i) textos_.push_back(Utf8(argv[i]));
  for (const std::string& texto : textos_) punteros_.push_back(texto.c_str());
  punteros_.push_back(nullptr);
}

void PrepararEntradaSalida() {
  for (FILE* flujo : {stdin, stdout, stderr}) _setmode(_fileno(flujo), _O_BINARY);
  if (EsConsola(_fileno(stdout))) {
    static BufferDeConsola salida(std::cout, _fileno(stdout));
  }
  if (EsConsola(_fileno(stderr))) {
    static BufferDeConsola errores(std::cerr, _fileno(stderr));
  }
}

bool EsConsola(int fd) {
  return Consola(fd) != nullptr;
}

int ErrorDeEntradaSalida(int fd) {
  const int error = errno;
  if (error != EINVAL && error != EBADF) return error;
  switch (_doserrno) {
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED: return EPIPE;  // Wine's pipe whose reader has just gone
    case ERROR_INVALID_FUNCTION: return EBADF;    // Wine's standard input that the shell closed
    case ERROR_INVALID_HANDLE:  // Wine's pipe that its reader closed, or its closed descriptor
      return GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(fd))) == FILE_TYPE_PIPE ? EPIPE
                                                                                         : EBADF;
    default: return error;
  }
}

bool EscribirEnConsola(int fd, std::string_view utf8) {
  const HANDLE consola = Consola(fd);
  const std::wstring texto = Utf16(utf8);
  // In pieces the console surely takes at once, never between the two halves of a surrogate
  // pair.
  constexpr std::size_t kPieza = 8192;
  std::size_t escritas = 0;
  while (escritas < texto.size()) {
    std::size_t pieza = std::min(kPieza, texto.size() - escritas);
    if (pieza == kPieza && IS_HIGH_SURROGATE(texto[escritas + pieza - 1])) --pieza;
    DWORD hechas = 0;
    if (consola == nullptr ||
        WriteConsoleW(consola, texto.data() + escritas, static_cast<DWORD>(pieza), &hechas,
                      nullptr) == 0 ||
        hechas == 0) {
      return false;
    }
    escritas += hechas;
  }
  return true;
}

std::ptrdiff_t LeerDeConsola(int fd, char* destino, std::size_t bytes) {
  // The first half of a surrogate pair that ended the last read, which comes before this one's.
  static wchar_t pendiente = L'\0';
  const HANDLE consola = Consola(fd);
  // A UTF-16 unit takes at most three bytes in UTF-8 (a pair of them four).
  std::wstring texto(bytes / 3, L'\0');
  std::size_t desde = 0;
  if (pendiente != L'\0') texto[desde++] = pendiente;
  pendiente = L'\0';
  DWORD leidas = 0;
  if (consola == nullptr ||
      ReadConsoleW(consola, texto.data() + desde, static_cast<DWORD>(texto.size() - desde), &leidas,
                   nullptr) == 0) {
    errno = EIO;
    return -1;
  }
  texto.resize(desde + leidas);
  if (!texto.empty() && texto.front() == L'\x1A') return 0;  // Ctrl+Z
  if (texto.size() > 1 && IS_HIGH_SURROGATE(texto.back())) {
    pendiente = texto.back();
    texto.pop_back();
  }
  const std::string utf8 = Utf8(texto);
  std::copy(utf8.begin(), utf8.end(), destino);
  return static_cast<std::ptrdiff_t>(utf8.size());
}

}  // namespace moneda::cli
