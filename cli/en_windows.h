// cli/en_windows.h: what the moneda command does otherwise on Windows, where its texts meet
// UTF-16 and consoles.
//
// Windows hands a program its arguments as UTF-16: the command takes them as characters and reads
// them in UTF-8, whatever the code pages (and whatever --cp1252 says, which is about bytes), so
// `moneda nif` of a text with "ñ" or "€" reads what it reads on Linux. The standard streams are
// binary: lines end in "\n" as on Linux (a "\r" before it is dropped on reading), and no byte ends
// the input early. A console is written as characters, through WriteConsoleW, so the
// accents show whatever its code page, with --cp1252 too; a pipe or a file gets the bytes, UTF-8
// or Windows-1252 as --cp1252 says. What is typed into a console is read as characters too, through
// ReadConsoleW, and taken in UTF-8 whatever --cp1252 says, as the arguments are: an "ñ" typed
// there is an "ñ" whatever the console's code page.
#ifndef CLI_EN_WINDOWS_H_
#define CLI_EN_WINDOWS_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace moneda::cli {

// The arguments wmain() receives, in UTF-8, as main() takes them. A lone surrogate becomes
// U+FFFD, which the values' reading then reports as a character Windows-1252 cannot hold.
class ArgumentosUtf8 {
 public:
  ArgumentosUtf8(int argc, const wchar_t* const* argv);

  [[nodiscard]] int argc() const { return static_cast<int>(textos_.size()); }
  [[nodiscard]] const char* const* argv() const { return punteros_.data(); }

 private:
  std::vector<std::string> textos_;
  std::vector<const char*> punteros_;  // into textos_, with the final null pointer
};

// The standard streams in binary mode; std::cout and std::cerr, where they are consoles,
// written through EscribirEnConsola() (the help and the messages). Called once, first.
void PrepararEntradaSalida();

// Is the file descriptor a console?
[[nodiscard]] bool EsConsola(int fd);

// The errno that says why the last read() or write() of `fd` failed. The C runtime says EINVAL or
// EBADF for several causes; the system's code (_doserrno) and the handle's type tell them apart:
// a pipe its reader closed is EPIPE, and a standard input or output the shell closed EBADF, as on
// Linux (under Wine they fail with ERROR_INVALID_HANDLE and ERROR_INVALID_FUNCTION, and a pipe
// whose reader has just gone with ERROR_PIPE_NOT_CONNECTED).
[[nodiscard]] int ErrorDeEntradaSalida(int fd);

// Writes UTF-8 text to the console `fd` as characters; false when the console took less. Each
// text comes whole: a character cut between two calls would show as U+FFFD.
[[nodiscard]] bool EscribirEnConsola(int fd, std::string_view utf8);

// Reads what is typed into the console `fd` as characters (ReadConsoleW) and puts it into
// `destino` in UTF-8, at most `bytes` bytes (at least 4): the count of bytes, 0 at the end of the
// input (a Ctrl+Z at the start of a line, as the C runtime takes it), -1 at an error (errno set).
// A character made of two UTF-16 units never comes cut between two reads.
[[nodiscard]] std::ptrdiff_t LeerDeConsola(int fd, char* destino, std::size_t bytes);

}  // namespace moneda::cli

#endif  // CLI_EN_WINDOWS_H_
