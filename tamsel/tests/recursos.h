// tamsel/tests/recursos.h: the compiled resources of a module read back from their documented
// layouts.
//
// The resources come from a module loaded as a data file; the readers here take their bytes and
// give the dialog templates (standard and extended), the version resource's entries and the
// 16-colour pictures back as plain values, so a test compares them with tables. A truncated or
// malformed resource reads as overrun or broken, never beyond its bytes.
#ifndef TESTS_WIN_RECURSOS_H_
#define TESTS_WIN_RECURSOS_H_

#include <windows.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>  // std::memcpy
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace recursos {

inline constexpr WORD kEspanol = MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH_MODERN);  // 0x0C0A
inline constexpr WORD kNeutro = MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL);          // 0

// Resource types: the numbers behind RT_BITMAP, RT_ICON, RT_DIALOG, RT_STRING, RT_GROUP_ICON,
// RT_VERSION and RT_MANIFEST, which are narrow or wide pointers depending on UNICODE.
enum Tipo : WORD {
  kMapa = 2,
  kIcono = 3,
  kDialogo = 5,
  kCadenas = 6,
  kGrupoIconos = 14,
  kVersion = 16,
  kManifiesto = 24
};

// Atoms of the predefined control classes.
inline constexpr uint16_t kBoton = 0x0080;
inline constexpr uint16_t kEdicion = 0x0081;
inline constexpr uint16_t kEstatico = 0x0082;

// The standard 16-colour palette, in palette order.
enum Color : uint8_t {
  kNegro,
  kGranate,
  kVerdeOscuro,
  kOliva,
  kAzulMarino,
  kPurpura,
  kVerdeAzulado,
  kGrisClaro,
  kGris,
  kRojo,
  kVerde,
  kAmarillo,
  kAzul,
  kFucsia,
  kCian,
  kBlanco,
};
inline constexpr std::array<COLORREF, 16> kPaleta = {
    RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255),
};

// Datos(): the bytes of resource `nombre` of type `tipo` in `idioma`, or nothing when there is
// none.
std::span<const uint8_t> Datos(HMODULE modulo, Tipo tipo, WORD nombre, WORD idioma = kEspanol);

// Idiomas(): the languages in which `modulo` holds the resource.
std::vector<WORD> Idiomas(HMODULE modulo, Tipo tipo, WORD nombre);

// Ancho(): a Windows-1252 text as the UTF-16 the resources hold.
std::wstring Ancho(std::string_view texto);

// Lector: sequential little-endian reader over resource bytes. Reading past the end yields zeros
// and marks the reader as overrun.
class Lector {
 public:
  explicit Lector(std::span<const uint8_t> datos) : datos_(datos) {}

  size_t Posicion() const { return pos_; }
  bool Desbordado() const { return desbordado_; }
  bool AlFinal() const { return pos_ >= datos_.size(); }

  uint8_t Byte() { return Leer<uint8_t>(); }
  uint16_t Word() { return Leer<uint16_t>(); }
  uint32_t Dword() { return Leer<uint32_t>(); }
  int16_t Corto() { return static_cast<int16_t>(Word()); }

  // A zero-terminated UTF-16 text.
  std::wstring Cadena();

  // Skips to the next multiple of 4 bytes from the start of the resource.
  void Alinear() { pos_ = (pos_ + 3) & ~size_t{3}; }

  void Saltar(size_t bytes);

 private:
  template <typename T>
  T Leer() {
    T valor{};
    if (pos_ > datos_.size() || datos_.size() - pos_ < sizeof(T)) {
      desbordado_ = true;
      pos_ = datos_.size();
      return valor;
    }
    std::memcpy(&valor, datos_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    return valor;
  }

  std::span<const uint8_t> datos_;
  size_t pos_ = 0;
  bool desbordado_ = false;
};

// A name-or-ordinal field of a dialog template: absent, an ordinal (0xFFFF then the number) or a
// zero-terminated text.
struct Campo {
  uint16_t ordinal = 0;  // 0 when the field is a text (or absent: empty text)
  std::wstring texto;

  bool operator==(const Campo&) const = default;
  friend void PrintTo(const Campo& c, std::ostream* os);
};

// Ordinal(), Texto(): the two kinds of field, the text given in Windows-1252.
Campo Ordinal(uint16_t n);
Campo Texto(std::string_view cp1252);

// One control of a dialog template.
struct Control {
  uint32_t ayuda = 0;
  uint32_t estilo_ext = 0;
  uint32_t estilo = 0;
  int16_t x = 0, y = 0, cx = 0, cy = 0;
  int32_t id = 0;
  Campo clase, texto;
  uint16_t extra = 0;  // bytes of creation data
};

// A dialog template, standard (DLGTEMPLATE) or extended (DLGTEMPLATEEX). A standard template has
// no help identifier, font weight, italic flag or character set: those read as 0.
struct Plantilla {
  bool extendida = false;
  uint32_t ayuda = 0;
  uint32_t estilo_ext = 0;
  uint32_t estilo = 0;
  int16_t x = 0, y = 0, cx = 0, cy = 0;
  Campo menu, clase;
  std::wstring titulo;
  uint16_t puntos = 0, peso = 0;
  uint8_t cursiva = 0, juego = 0;
  std::wstring letra;
  std::vector<Control> controles;
  bool desbordada = false;  // the resource ended before the template did
  size_t sobrante = 0;      // bytes after the last control
};

// LeerPlantilla(): the dialog template held in `datos`.
Plantilla LeerPlantilla(std::span<const uint8_t> datos);

// One entry of the version resource (VS_VERSIONINFO, StringFileInfo, a string table, a string,
// VarFileInfo, Var): its key, its type (1 text, 0 binary), its value bytes and its children.
struct Bloque {
  std::wstring clave;
  uint16_t tipo = 0;
  std::vector<uint8_t> valor;
  std::vector<Bloque> hijos;

  // The first child named `nombre`, or nullptr.
  const Bloque* Hijo(std::wstring_view nombre) const;
  // The value of a text entry, up to its terminating zero.
  std::wstring Texto() const;
};

// LeerBloque(): the entry at the start of `datos`, with its children; `roto` is set when a length
// does not fit.
Bloque LeerBloque(std::span<const uint8_t> datos, bool& roto);

// Imagen: a 16-colour device-independent bitmap as a bitmap resource holds it (and an icon image,
// which adds the AND mask after the colour bits and counts it in the height).
class Imagen {
 public:
  Imagen(std::span<const uint8_t> datos, bool con_mascara);

  bool Valida() const { return valida_; }
  const BITMAPINFOHEADER& Cabecera() const { return cabecera_; }
  int Ancho() const { return ancho_; }
  int Alto() const { return alto_; }

  std::vector<COLORREF> Paleta() const;
  // Palette index of the pixel at column x, row y (row 0 at the top).
  uint8_t Indice(int x, int y) const;
  // Whether the icon pixel lets the background through (its AND mask bit is set).
  bool Transparente(int x, int y) const;

 private:
  size_t Fila(int y) const { return static_cast<size_t>(alto_ - 1 - y); }  // stored bottom-up

  std::span<const uint8_t> datos_;
  BITMAPINFOHEADER cabecera_{};
  int ancho_ = 0, alto_ = 0;
  size_t colores_ = 0, fila_color_ = 0, fila_mascara_ = 0, inicio_bits_ = 0;
  bool valida_ = false;
};

}  // namespace recursos

#endif  // TESTS_WIN_RECURSOS_H_
