// cli/fuzz/orden_fuzz.cpp: the command's loop of lines on any bytes read from its standard input:
// one line out for each value in, whatever bytes it holds, with no control byte but the line
// ends, and in UTF-8 characters that Windows-1252 has (the same count of lines with --cp1252).
//
// The first byte picks the subcommand's conversion (its low four bits) and the options: --cp1252,
// --clasico, --letras. The rest is the input, given through a file in memory.
#include <sys/mman.h>  // memfd_create
#include <unistd.h>    // lseek, read, write, close

#include <algorithm>  // std::count, std::any_of
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "conversiones.h"
#include "exigir.h"
#include "moneda/utf8.h"
#include "proceso.h"

namespace {

namespace cli = moneda::cli;

constexpr cli::Conversion kConversiones[] = {
    cli::Letras, cli::Euros, cli::Pesetas,  cli::Importe, cli::Fecha, cli::Dni,
    cli::Cif,    cli::Ccc,   cli::Nss,      cli::Isbn,    cli::Nif,   cli::Iban,
    cli::Iva,    cli::Cups,  cli::Catastro, cli::Cp,
};
static_assert(std::size(kConversiones) == 16);

// A file in memory holding `texto`, read from its start.
int Archivo(std::string_view texto) {
  const int fd = memfd_create("orden_fuzz", 0);
  fuzz::Exigir(fd >= 0);
  fuzz::Exigir(write(fd, texto.data(), texto.size()) == static_cast<ssize_t>(texto.size()));
  lseek(fd, 0, SEEK_SET);
  return fd;
}

// Everything in the file `fd`, from its start.
std::string Contenido(int fd) {
  lseek(fd, 0, SEEK_SET);
  std::string texto;
  char bloque[4096];
  for (ssize_t n; (n = read(fd, bloque, sizeof bloque)) > 0;) {
    texto.append(bloque, static_cast<std::size_t>(n));
  }
  return texto;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
  if (largo == 0) return 0;
  const uint8_t eleccion = datos[0];
  const std::string_view entrada(reinterpret_cast<const char*>(datos + 1), largo - 1);
  const bool cp1252 = (eleccion & 0x10) != 0;
  cli::Opciones opciones;
  opciones.clasico = (eleccion & 0x20) != 0;
  opciones.en_letras = (eleccion & 0x40) != 0;

  const int leida = Archivo(entrada);
  const int escrita = Archivo("");
  const cli::Estado estado =
      cli::Procesar({}, leida, escrita, cp1252, kConversiones[eleccion & 0xF], opciones);
  const std::string salida = Contenido(escrita);
  close(leida);
  close(escrita);

  fuzz::Exigir(estado == cli::kTodosValidos || estado == cli::kAlgunoNoValido);
  // A value per line, the last one also without its '\n'.
  const auto valores = std::count(entrada.begin(), entrada.end(), '\n') +
                       (!entrada.empty() && !entrada.ends_with('\n') ? 1 : 0);
  fuzz::Exigir(std::count(salida.begin(), salida.end(), '\n') == valores);
  fuzz::Exigir(salida.empty() || salida.ends_with('\n'));
  fuzz::Exigir(std::none_of(salida.begin(), salida.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\n') || byte == 0x7F;
  }));
  std::string ansi;
  fuzz::Exigir(cp1252 || moneda::Windows1252DesdeUtf8(salida, ansi));
  return 0;
}
