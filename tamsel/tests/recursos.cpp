// tamsel/tests/recursos.cpp: the compiled resources of a module read back from their documented
// layouts.
#include "recursos.h"

#include <gtest/gtest.h>  // testing::PrintToString

#include <algorithm>  // std::min
#include <cstring>    // std::memcpy

namespace recursos {
namespace {

BOOL CALLBACK AnotarIdioma(HMODULE, LPCWSTR, LPCWSTR, WORD idioma, LONG_PTR lista) {
  reinterpret_cast<std::vector<WORD>*>(lista)->push_back(idioma);
  return TRUE;
}

// A first word of 0 means absent and 0xFFFF means an ordinal follows. Any other first word is
// already the text's first character, so it is prepended to the rest Cadena reads.
Campo LeerCampo(Lector& l) {
  const uint16_t primero = l.Word();
  if (primero == 0) return {};
  if (primero == 0xFFFF) return Ordinal(l.Word());
  std::wstring texto(1, static_cast<wchar_t>(primero));
  return {0, texto + l.Cadena()};
}

}  // namespace

std::span<const uint8_t> Datos(HMODULE modulo, Tipo tipo, WORD nombre, WORD idioma) {
  HRSRC recurso = FindResourceExW(modulo, MAKEINTRESOURCEW(tipo), MAKEINTRESOURCEW(nombre), idioma);
  if (recurso == nullptr) return {};
  // The span points into the module's own bytes, so it is usable only while the module stays
  // loaded.
  const void* datos = LockResource(LoadResource(modulo, recurso));
  if (datos == nullptr) return {};
  return {static_cast<const uint8_t*>(datos), SizeofResource(modulo, recurso)};
}

std::vector<WORD> Idiomas(HMODULE modulo, Tipo tipo, WORD nombre) {
  std::vector<WORD> idiomas;
  EnumResourceLanguagesW(modulo, MAKEINTRESOURCEW(tipo), MAKEINTRESOURCEW(nombre), AnotarIdioma,
                         reinterpret_cast<LONG_PTR>(&idiomas));
  return idiomas;
}

// Code page 1252 gives one UTF-16 unit per byte, so texto.size() units suffice: "Versi\xF3n" (7
// bytes) becomes 7 characters. Empty text returns early because a zero length makes the conversion
// fail.
std::wstring Ancho(std::string_view texto) {
  if (texto.empty()) return {};
  const int largo = static_cast<int>(texto.size());
  std::wstring ancho(texto.size(), L'\0');
  const int escritos = MultiByteToWideChar(1252, 0, texto.data(), largo, ancho.data(), largo);
  ancho.resize(static_cast<size_t>(escritos));
  return ancho;
}

std::wstring Lector::Cadena() {
  std::wstring texto;
  for (uint16_t c = Word(); c != 0 && !desbordado_; c = Word()) texto += static_cast<wchar_t>(c);
  return texto;
}

void Lector::Saltar(size_t bytes) {
  // std::min keeps the subtraction from wrapping once pos_ is past the end. pos_ still advances,
  // so AlFinal reports true afterwards.
  if (bytes > datos_.size() - std::min(pos_, datos_.size())) desbordado_ = true;
  pos_ += bytes;
}

void PrintTo(const Campo& c, std::ostream* os) {
  if (c.ordinal != 0) {
    *os << "#" << c.ordinal;
  } else {
    *os << ::testing::PrintToString(c.texto);
  }
}

Campo Ordinal(uint16_t n) {
  return {n, {}};
}

Campo Texto(std::string_view cp1252) {
  return {0, Ancho(cp1252)};
}

// An extended template begins with the bytes 01 00 FF FF (dlgVer 1, signature 0xFFFF), while a
// standard one begins with its style. The two kinds also store style and extended style in
// opposite order.
Plantilla LeerPlantilla(std::span<const uint8_t> datos) {
  Lector l(datos);
  Plantilla p;
  p.extendida =
      datos.size() >= 4 && datos[0] == 1 && datos[1] == 0 && datos[2] == 0xFF && datos[3] == 0xFF;
  if (p.extendida) {
    l.Saltar(4);  // dlgVer 1, signature 0xFFFF
    p.ayuda = l.Dword();
    p.estilo_ext = l.Dword();
    p.estilo = l.Dword();
  } else {
    p.estilo = l.Dword();
    p.estilo_ext = l.Dword();
  }
  const uint16_t n = l.Word();
  p.x = l.Corto();
  p.y = l.Corto();
  p.cx = l.Corto();
  p.cy = l.Corto();
  p.menu = LeerCampo(l);
  p.clase = LeerCampo(l);
  p.titulo = l.Cadena();
  // DS_SHELLFONT contains DS_SETFONT, so the font block is read whenever either flag is set.
  if (p.estilo & (DS_SETFONT | DS_SHELLFONT)) {
    p.puntos = l.Word();
    if (p.extendida) {
      p.peso = l.Word();
      p.cursiva = l.Byte();
      p.juego = l.Byte();
    }
    p.letra = l.Cadena();
  }
  // Stopping on overrun keeps a truncated resource from spinning through all n controls on zeros.
  for (uint16_t i = 0; i < n && !l.Desbordado(); ++i) {
    l.Alinear();
    Control c;
    if (p.extendida) {
      c.ayuda = l.Dword();
      c.estilo_ext = l.Dword();
      c.estilo = l.Dword();
    } else {
      c.estilo = l.Dword();
      c.estilo_ext = l.Dword();
    }
    c.x = l.Corto();
    c.y = l.Corto();
    c.cx = l.Corto();
    c.cy = l.Corto();
    // Reading the standard id through Corto makes 0xFFFF come out as -1, as the extended
    // 0xFFFFFFFF does through the cast.
    c.id = p.extendida ? static_cast<int32_t>(l.Dword()) : l.Corto();
    c.clase = LeerCampo(l);
    c.texto = LeerCampo(l);
    c.extra = l.Word();
    l.Saltar(c.extra);
    p.controles.push_back(c);
  }
  p.desbordada = l.Desbordado();
  l.Alinear();
  // Bytes beyond the last control's padded end count as sobrante; a template that ends exactly
  // there gives 0.
  p.sobrante = l.AlFinal() ? 0 : datos.size() - l.Posicion();
  return p;
}

const Bloque* Bloque::Hijo(std::wstring_view nombre) const {
  for (const Bloque& h : hijos) {
    if (h.clave == nombre) return &h;
  }
  return nullptr;
}

// The bytes are little-endian UTF-16, so 0x31 0x00 gives L'1'. An odd trailing byte is ignored.
std::wstring Bloque::Texto() const {
  std::wstring texto;
  for (size_t i = 0; i + 1 < valor.size(); i += 2) {
    const auto c = static_cast<wchar_t>(valor[i] | (valor[i + 1] << 8));
    if (c == 0) break;
    texto += c;
  }
  return texto;
}

// The version resource nests four levels deep at most.
Bloque LeerBloque(std::span<const uint8_t> datos, bool& roto) {
  Lector l(datos);
  const uint16_t largo = l.Word();
  const uint16_t largo_valor = l.Word();
  Bloque b;
  b.tipo = l.Word();
  b.clave = l.Cadena();
  l.Alinear();
  // The block is broken if its length claims more than the span, or less than its own header and
  // key.
  if (largo > datos.size() || largo < l.Posicion() || l.Desbordado()) {
    roto = true;
    return b;
  }
  // For text, wValueLength counts WCHARs: "1, 0, 0, 1" plus its terminator is 11, so 22 bytes.
  const size_t bytes_valor = b.tipo == 1 ? size_t{2} * largo_valor : largo_valor;  // text in WCHARs
  if (bytes_valor > largo - l.Posicion()) {
    roto = true;
    return b;
  }
  b.valor.assign(datos.begin() + static_cast<ptrdiff_t>(l.Posicion()),
                 datos.begin() + static_cast<ptrdiff_t>(l.Posicion() + bytes_valor));
  l.Saltar(bytes_valor);
  l.Alinear();
  while (l.Posicion() < largo && !roto) {
    auto resto = datos.subspan(l.Posicion(), largo - l.Posicion());
    const uint16_t largo_hijo =
        resto.size() >= 2 ? static_cast<uint16_t>(resto[0] | resto[1] << 8) : 0;
    // A zero length would never advance the loop, and a longer one would run past the parent, so
    // both mark the block broken.
    if (largo_hijo == 0 || largo_hijo > resto.size()) {
      roto = true;
      break;
    }
    // `resto` starts on a 4-byte boundary, so the child's alignment counted from its own start
    // matches the resource's. `roto` is shared, so a broken child stops the parent's loop.
    b.hijos.push_back(LeerBloque(resto, roto));
    l.Saltar(largo_hijo);
    l.Alinear();
  }
  return b;
}

Imagen::Imagen(std::span<const uint8_t> datos, bool con_mascara) : datos_(datos) {
  if (datos.size() < sizeof cabecera_) return;
  std::memcpy(&cabecera_, datos.data(), sizeof cabecera_);
  ancho_ = cabecera_.biWidth;
  // An icon's biHeight counts colour rows plus mask rows: 64 for a 32 x 32 icon.
  alto_ = con_mascara ? cabecera_.biHeight / 2 : cabecera_.biHeight;
  if (cabecera_.biSize != sizeof cabecera_ || cabecera_.biBitCount != 4 || ancho_ <= 0 ||
      alto_ <= 0 || ancho_ > 256 || alto_ > 256) {
    return;
  }
  // A biClrUsed of 0 means the full 16 colours.
  colores_ = cabecera_.biClrUsed == 0 ? 16 : cabecera_.biClrUsed;
  // Rows are padded to 32 bits. Width 20 gives 80 colour bits, so 12 bytes, and 20 mask bits, so 4
  // bytes.
  fila_color_ = ((static_cast<size_t>(ancho_) * 4 + 31) / 32) * 4;
  fila_mascara_ = ((static_cast<size_t>(ancho_) + 31) / 32) * 4;
  inicio_bits_ = sizeof cabecera_ + 4 * size_t{colores_};
  const size_t necesarios = inicio_bits_ + fila_color_ * static_cast<size_t>(alto_) +
                            (con_mascara ? fila_mascara_ * static_cast<size_t>(alto_) : 0);
  // The image is valid only if the palette, the colour rows and the mask (when present) all lie
  // within the bytes.
  valida_ = colores_ <= 16 && datos.size() >= necesarios;
}

std::vector<COLORREF> Imagen::Paleta() const {
  std::vector<COLORREF> paleta;
  for (size_t i = 0; i < colores_; ++i) {
    const uint8_t* q = datos_.data() + sizeof cabecera_ + 4 * i;  // blue, green, red, 0
    paleta.push_back(RGB(q[2], q[1], q[0]));
  }
  return paleta;
}

uint8_t Imagen::Indice(int x, int y) const {
  // Two pixels per byte, left pixel in the high nibble: x = 5 reads byte 2, low nibble, of the row
  // Fila flips from bottom-up storage.
  const uint8_t byte = datos_[inicio_bits_ + Fila(y) * fila_color_ + static_cast<size_t>(x) / 2];
  return x % 2 == 0 ? static_cast<uint8_t>(byte >> 4) : static_cast<uint8_t>(byte & 0x0F);
}

bool Imagen::Transparente(int x, int y) const {
  const size_t inicio = inicio_bits_ + fila_color_ * static_cast<size_t>(alto_);
  // The mask follows the colour rows, leftmost pixel in bit 7: x = 9 reads byte 1, shifted right
  // by 6.
  const uint8_t byte = datos_[inicio + Fila(y) * fila_mascara_ + static_cast<size_t>(x) / 8];
  return (byte >> (7 - x % 8)) & 1;
}

}  // namespace recursos
