// cli/bloques.cpp: lines read and written in large blocks over POSIX read() and write() (and, on
// Windows, ReadConsoleW and WriteConsoleW for a console).
#include "bloques.h"

#include <unistd.h>  // read, write

#include <algorithm>  // std::copy, std::max, std::min
#include <cerrno>
#include <cstring>  // std::memchr, std::memmove
#include <limits>
#include <string>

#include "moneda/utf8.h"  // Windows1252DesdeUtf8

#ifdef _WIN32
#include "en_windows.h"  // EsConsola, EscribirEnConsola, LeerDeConsola, ErrorDeEntradaSalida
#endif

namespace moneda::cli {
namespace {

// The byte count read() and write() take: an unsigned int on Windows.
#ifdef _WIN32
using Cuenta = unsigned int;
#else
using Cuenta = std::size_t;
#endif
constexpr std::size_t kMaximaCuenta = std::numeric_limits<Cuenta>::max();

// The errno of the read() or write() that failed.
int UltimoError([[maybe_unused]] int fd) {
#ifdef _WIN32
  return ErrorDeEntradaSalida(fd);
#else
  return errno;
#endif
}

}  // namespace

#ifdef _WIN32
Lector::Lector(int fd) : fd_(fd), consola_(EsConsola(fd)) {}
#else
Lector::Lector(int fd) : fd_(fd), consola_(false) {}
#endif

bool Lector::Linea(std::string_view& linea) {
  while (error_ == 0) {
    const char* datos = datos_.data();
    const void* salto =
        buscado_ < fin_ ? std::memchr(datos + buscado_, '\n', fin_ - buscado_) : nullptr;
    if (salto != nullptr) {
      const auto donde = static_cast<std::size_t>(static_cast<const char*>(salto) - datos);
      linea = {datos + inicio_, donde - inicio_};
      inicio_ = buscado_ = donde + 1;
      return true;
    }
    buscado_ = fin_;
    if (final_) {
      if (inicio_ == fin_) return false;
      linea = {datos + inicio_, fin_ - inicio_};
      inicio_ = fin_;
      return true;
    }
    Leer();
  }
  return false;
}

void Lector::Leer() {
  const std::size_t empezada = fin_ - inicio_;
  if (inicio_ != 0) {
    std::memmove(datos_.data(), datos_.data() + inicio_, empezada);
    buscado_ -= inicio_;
    inicio_ = 0;
    fin_ = empezada;
  }
  // The buffer grows only for a line longer than what it holds, doubling, so that a long line is
  // moved a few times and not once per block.
  if (datos_.size() < fin_ + kBloque) datos_.resize(std::max(fin_ + kBloque, 2 * datos_.size()));
  ssize_t leidos;
  do {
#ifdef _WIN32
    leidos = consola_ ? LeerDeConsola(fd_, datos_.data() + fin_, kBloque)
                      : read(fd_, datos_.data() + fin_, static_cast<Cuenta>(kBloque));
#else
    leidos = read(fd_, datos_.data() + fin_, static_cast<Cuenta>(kBloque));
#endif
  } while (leidos < 0 && errno == EINTR);
  if (leidos < 0) {
    error_ = UltimoError(fd_);
  } else if (leidos == 0) {
    final_ = true;
  } else {
    fin_ += static_cast<std::size_t>(leidos);
  }
}

#ifdef _WIN32
Escritor::Escritor(int fd, bool utf8) : fd_(fd), consola_(EsConsola(fd)), utf8_(utf8 || consola_) {
#else
Escritor::Escritor(int fd, bool utf8) : fd_(fd), consola_(false), utf8_(utf8) {
#endif
  bloque_.resize(2 * kBloque);
}

void Escritor::Linea(std::initializer_list<std::string_view> partes) {
  if (error_ != 0) return;
  std::size_t largo = 1;  // the '\n'
  for (const std::string_view parte : partes) largo += parte.size();
  // The block is sized only to grow, for a line longer than its room: a line is copied in
  // without the checks and the filling of std::string's append.
  if (bloque_.size() < usados_ + largo) {
    bloque_.resize(std::max(usados_ + largo, 2 * bloque_.size()));
  }
  char* destino = bloque_.data() + usados_;
  // std::copy, not memcpy: an empty part may be a view of nothing (a null pointer).
  for (const std::string_view parte : partes) {
    destino = std::copy(parte.begin(), parte.end(), destino);
  }
  *destino = '\n';
  usados_ += largo;
  if (usados_ >= kBloque) Vaciar();
}

bool Escritor::Vaciar() {
  // Every line holds only characters of Windows-1252: the values were read as such.
  const std::string_view lineas(bloque_.data(), usados_);
  std::string ansi;
  if (!utf8_) static_cast<void>(Windows1252DesdeUtf8(lineas, ansi));
  const std::string_view bytes = utf8_ ? lineas : ansi;
#ifdef _WIN32
  if (consola_ && error_ == 0 && !EscribirEnConsola(fd_, bytes)) error_ = EIO;
#endif
  std::size_t escritos = consola_ ? bytes.size() : 0;
  while (error_ == 0 && escritos < bytes.size()) {
    const std::size_t pieza = std::min(bytes.size() - escritos, kMaximaCuenta);
    const ssize_t n = write(fd_, bytes.data() + escritos, static_cast<Cuenta>(pieza));
    if (n > 0) {
      escritos += static_cast<std::size_t>(n);
    } else if (n == 0 || errno != EINTR) {
      error_ = n == 0 ? EIO : UltimoError(fd_);  // no progress is an error too
    }
  }
  usados_ = 0;
  return error_ == 0;
}

}  // namespace moneda::cli
