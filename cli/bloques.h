// cli/bloques.h: lines read from a file descriptor and lines written to one, in large blocks.
//
// Reading keeps one buffer of a block and the longest line met (at most twice that: it grows by
// doubling), whatever the input's length;
// writing gathers lines and hands the system a block at a time, never one call per line. Both
// remember the first error (errno) and then stop; on Windows, the errno the system's own code
// says where the C runtime's is vague, so that a closed pipe or input reads as on Linux
// (en_windows.h).
#ifndef CLI_BLOQUES_H_
#define CLI_BLOQUES_H_

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace moneda::cli {

// The size of a read and of a write.
inline constexpr std::size_t kBloque = std::size_t{1} << 16;

class Lector {
 public:
  // A Windows console is read as characters, in UTF-8 (en_windows.h).
  explicit Lector(int fd);

  // The next line, without its '\n' (the last one may have none), valid until the next call;
  // false at the end of the input or at an error.
  bool Linea(std::string_view& linea);

  // The errno of the read that failed, 0 if none did.
  [[nodiscard]] int Error() const { return error_; }

  // Whether the lines are UTF-8 whatever the options say: those typed into a Windows console.
  [[nodiscard]] bool Caracteres() const { return consola_; }

 private:
  // Moves the line begun to the front of the buffer and reads one more block after it.
  void Leer();

  int fd_;
  bool consola_;
  std::vector<char> datos_;
  std::size_t inicio_ = 0;   // of the line begun
  std::size_t buscado_ = 0;  // where to look for its '\n': the bytes before hold none
  std::size_t fin_ = 0;      // of the bytes read
  bool final_ = false;
  int error_ = 0;
};

class Escritor {
 public:
  // Lines given in UTF-8, written as they are or, without `utf8`, in Windows-1252: a whole block
  // is converted at once. A Windows console is written as characters, whatever `utf8` says
  // (en_windows.h).
  Escritor(int fd, bool utf8);

  // Adds a line of `partes`, one after the other, and a '\n'; writes the gathered lines once they
  // fill a block. Nothing more is written after an error.
  void Linea(std::initializer_list<std::string_view> partes);

  // Writes what is gathered; false when a write failed, now or before.
  bool Vaciar();

  // The errno of the write that failed, 0 if none did.
  [[nodiscard]] int Error() const { return error_; }

 private:
  int fd_;
  bool consola_;
  bool utf8_;
  std::string bloque_;  // of its size, the first usados_ bytes gathered
  std::size_t usados_ = 0;
  int error_ = 0;
};

}  // namespace moneda::cli

#endif  // CLI_BLOQUES_H_
