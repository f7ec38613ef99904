// moneda/include/moneda/utf8.h: the bridge between the classic routines' Windows-1252 texts and
// UTF-8.
//
// The classic routines (namespace moneda::clasico) read and write Windows-1252 bytes; every other
// routine reads and writes UTF-8. A program that lives in UTF-8 (a terminal, a web page, a JSON
// file) converts the classic texts at its edges: Windows1252DesdeUtf8() on the way in,
// Utf8DesdeWindows1252() on the way out. Windows-1252 maps as the WHATWG Encoding Standard's
// windows-1252 table does: 0x00-0x7F and 0xA0-0xFF are the code points of the same value,
// 0x80-0x9F are the typographic characters of the code page (0x80 is U+20AC, the euro sign), and
// the five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) are the C1 controls
// of the same value. So every text survives the round trip:
// Windows1252DesdeUtf8(Utf8DesdeWindows1252(t), ansi) is true with ansi == t. The examples below
// show bytes, as escapes.
//
// On x86 both directions take ASCII and the letters of 0xA0-0xFF 32 bytes at a time on processors
// with AVX2 and 16 on those with SSSE3 (asked once per process), every other character alone;
// elsewhere runs of ASCII go eight bytes at a time. Each allocates only its result, once
// (Utf8DesdeWindows1252() first counts the bytes above 127 to size it); nothing is allocated per
// character.
#ifndef MONEDA_UTF8_H_
#define MONEDA_UTF8_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "moneda/api.h"

namespace moneda {

// Utf8DesdeWindows1252()
//
// The UTF-8 form of a Windows-1252 text; all 256 bytes map, so it never fails.
//   Utf8DesdeWindows1252("Diecis\xE9is") == "Diecis\xC3\xA9is"
//   Utf8DesdeWindows1252("\x80") == "\xE2\x82\xAC" (U+20AC)
//   Utf8DesdeWindows1252("\x81") == "\xC2\x81" (U+0081)      Utf8DesdeWindows1252("") == ""
[[nodiscard]] MONEDA_API std::string Utf8DesdeWindows1252(std::string_view texto);

// Windows1252DesdeUtf8()
//
// The Windows-1252 form of a UTF-8 text in `ansi`, and true; false with `ansi` empty when the
// text is not well-formed UTF-8 (a stray continuation byte, an overlong form, a surrogate, a code
// point above U+10FFFF, a sequence cut short) or holds a character Windows-1252 has no byte for.
//   Windows1252DesdeUtf8("Diecis\xC3\xA9is", ansi) == true, ansi == "Diecis\xE9is"
//   Windows1252DesdeUtf8("\xE2\x82\xAC", ansi) == true, ansi == "\x80"
//   Windows1252DesdeUtf8("\xC3", ansi) == false         (cut short)
//   Windows1252DesdeUtf8("\xC0\xAF", ansi) == false     (overlong '/')
//   Windows1252DesdeUtf8("\xED\xA0\x80", ansi) == false (surrogate U+D800)
//   Windows1252DesdeUtf8("\xE2\x82\xBD", ansi) == false (U+20BD, the rouble sign: no Windows-1252
//   byte)
// To learn where the text goes wrong, call PrimerErrorUtf8() on it. `utf8` may be a view of `ansi`
// itself (Windows1252DesdeUtf8(ansi, ansi) converts in place): such a view is read from a copy.
[[nodiscard]] MONEDA_API bool Windows1252DesdeUtf8(std::string_view utf8, std::string& ansi);

// PrimerErrorUtf8()
//
// The offset of the first byte Windows1252DesdeUtf8() cannot take, or -1 when it takes the whole
// text. For a character Windows-1252 cannot hold and for a malformed or cut sequence it is the
// sequence's first byte; a continuation byte where a character should begin is itself the offending
// byte.
//   PrimerErrorUtf8("12,5 \xE2\x82\xAC") == -1
//   PrimerErrorUtf8("ab\xC3(") == 2          PrimerErrorUtf8("a\xBF") == 1
//   PrimerErrorUtf8("ok \xE2\x82\xBD!") == 3     PrimerErrorUtf8("\xF0\x9F\x98\x80") == 0 (U+1F600)
[[nodiscard]] MONEDA_API int64_t PrimerErrorUtf8(std::string_view utf8);

// The former names, kept for one release.
[[deprecated("use Utf8DesdeWindows1252()")]] [[nodiscard]] inline std::string AUtf8(
    std::string_view texto) {
  return Utf8DesdeWindows1252(texto);
}
[[deprecated("use Windows1252DesdeUtf8()")]] [[nodiscard]] inline bool DesdeUtf8(
    std::string_view utf8, std::string& ansi) {
  return Windows1252DesdeUtf8(utf8, ansi);
}

}  // namespace moneda

#endif  // MONEDA_UTF8_H_
