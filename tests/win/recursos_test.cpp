// Reads the compiled resources back out of Tamsel.exe (named by the TAMSEL_EXE environment
// variable, loaded as a data file) and checks them against the tables of res/tamsel.rc: the two
// dialog templates byte by byte, string 101, the icon group, the three bitmaps and the version
// resource. The templates and the version resource are parsed here, from their documented layouts.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>  // std::min
#include <array>
#include <cstdint>
#include <cstdlib>  // std::getenv
#include <cstring>  // std::memcpy
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr WORD kEspanol = MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH_MODERN);  // 0x0C0A

// Resource types: the numbers behind RT_BITMAP, RT_ICON, RT_DIALOG, RT_STRING, RT_GROUP_ICON and
// RT_VERSION, which are narrow or wide pointers depending on UNICODE.
enum Tipo : WORD {
  kMapa = 2,
  kIcono = 3,
  kDialogo = 5,
  kCadenas = 6,
  kGrupoIconos = 14,
  kVersion = 16
};

// Atoms of the predefined control classes.
constexpr uint16_t kBoton = 0x0080;
constexpr uint16_t kEdicion = 0x0081;
constexpr uint16_t kEstatico = 0x0082;

// The standard 16-colour palette, in palette order; the pictures use no other colours.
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
constexpr std::array<COLORREF, 16> kPaleta = {
    RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255),
};

// A Windows-1252 text as the UTF-16 the resources hold.
std::wstring Ancho(std::string_view texto) {
  if (texto.empty()) return {};
  const int largo = static_cast<int>(texto.size());
  std::wstring ancho(texto.size(), L'\0');
  const int escritos = MultiByteToWideChar(1252, 0, texto.data(), largo, ancho.data(), largo);
  ancho.resize(static_cast<size_t>(escritos));
  return ancho;
}

// Sequential little-endian reader over resource bytes. Reading past the end yields zeros and marks
// the reader as overrun, so a truncated resource fails the test instead of reading out of bounds.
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
  std::wstring Cadena() {
    std::wstring texto;
    for (uint16_t c = Word(); c != 0 && !desbordado_; c = Word()) texto += static_cast<wchar_t>(c);
    return texto;
  }

  // Skips to the next multiple of 4 bytes from the start of the resource.
  void Alinear() { pos_ = (pos_ + 3) & ~size_t{3}; }

  void Saltar(size_t bytes) {
    if (bytes > datos_.size() - std::min(pos_, datos_.size())) desbordado_ = true;
    pos_ += bytes;
  }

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
  friend void PrintTo(const Campo& c, std::ostream* os) {
    if (c.ordinal != 0) {
      *os << "#" << c.ordinal;
    } else {
      *os << ::testing::PrintToString(c.texto);
    }
  }
};

Campo Ordinal(uint16_t n) {
  return {n, {}};
}
Campo Texto(std::string_view cp1252) {
  return {0, Ancho(cp1252)};
}

Campo LeerCampo(Lector& l) {
  const uint16_t primero = l.Word();
  if (primero == 0) return {};
  if (primero == 0xFFFF) return Ordinal(l.Word());
  std::wstring texto(1, static_cast<wchar_t>(primero));
  return {0, texto + l.Cadena()};
}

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
  if (p.estilo & (DS_SETFONT | DS_SHELLFONT)) {
    p.puntos = l.Word();
    if (p.extendida) {
      p.peso = l.Word();
      p.cursiva = l.Byte();
      p.juego = l.Byte();
    }
    p.letra = l.Cadena();
  }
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
    c.id = p.extendida ? static_cast<int32_t>(l.Dword()) : l.Corto();
    c.clase = LeerCampo(l);
    c.texto = LeerCampo(l);
    c.extra = l.Word();
    l.Saltar(c.extra);
    p.controles.push_back(c);
  }
  p.desbordada = l.Desbordado();
  l.Alinear();
  p.sobrante = l.AlFinal() ? 0 : datos.size() - l.Posicion();
  return p;
}

// One entry of the version resource (VS_VERSIONINFO, StringFileInfo, a string table, a string,
// VarFileInfo, Var): its key, its type (1 text, 0 binary), its value bytes and its children.
struct Bloque {
  std::wstring clave;
  uint16_t tipo = 0;
  std::vector<uint8_t> valor;
  std::vector<Bloque> hijos;

  const Bloque* Hijo(std::wstring_view nombre) const {
    for (const Bloque& h : hijos) {
      if (h.clave == nombre) return &h;
    }
    return nullptr;
  }
  // The value of a text entry, up to its terminating zero.
  std::wstring Texto() const {
    std::wstring texto;
    for (size_t i = 0; i + 1 < valor.size(); i += 2) {
      const auto c = static_cast<wchar_t>(valor[i] | (valor[i + 1] << 8));
      if (c == 0) break;
      texto += c;
    }
    return texto;
  }
};

// Reads the entry at the start of `datos` (the version resource nests four levels deep at most).
Bloque LeerBloque(std::span<const uint8_t> datos, bool& roto) {
  Lector l(datos);
  const uint16_t largo = l.Word();
  const uint16_t largo_valor = l.Word();
  Bloque b;
  b.tipo = l.Word();
  b.clave = l.Cadena();
  l.Alinear();
  if (largo > datos.size() || largo < l.Posicion() || l.Desbordado()) {
    roto = true;
    return b;
  }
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
    if (largo_hijo == 0 || largo_hijo > resto.size()) {
      roto = true;
      break;
    }
    b.hijos.push_back(LeerBloque(resto, roto));
    l.Saltar(largo_hijo);
    l.Alinear();
  }
  return b;
}

// A 16-colour device-independent bitmap as a bitmap resource holds it (and an icon image, which
// adds the AND mask after the colour bits and counts it in the height).
class Imagen {
 public:
  Imagen(std::span<const uint8_t> datos, bool con_mascara) : datos_(datos) {
    if (datos.size() < sizeof cabecera_) return;
    std::memcpy(&cabecera_, datos.data(), sizeof cabecera_);
    ancho_ = cabecera_.biWidth;
    alto_ = con_mascara ? cabecera_.biHeight / 2 : cabecera_.biHeight;
    if (cabecera_.biSize != sizeof cabecera_ || cabecera_.biBitCount != 4 || ancho_ <= 0 ||
        alto_ <= 0 || ancho_ > 256 || alto_ > 256) {
      return;
    }
    colores_ = cabecera_.biClrUsed == 0 ? 16 : cabecera_.biClrUsed;
    fila_color_ = ((static_cast<size_t>(ancho_) * 4 + 31) / 32) * 4;
    fila_mascara_ = ((static_cast<size_t>(ancho_) + 31) / 32) * 4;
    inicio_bits_ = sizeof cabecera_ + 4 * size_t{colores_};
    const size_t necesarios = inicio_bits_ + fila_color_ * static_cast<size_t>(alto_) +
                              (con_mascara ? fila_mascara_ * static_cast<size_t>(alto_) : 0);
    valida_ = colores_ <= 16 && datos.size() >= necesarios;
  }

  bool Valida() const { return valida_; }
  const BITMAPINFOHEADER& Cabecera() const { return cabecera_; }
  int Ancho() const { return ancho_; }
  int Alto() const { return alto_; }

  std::vector<COLORREF> Paleta() const {
    std::vector<COLORREF> paleta;
    for (size_t i = 0; i < colores_; ++i) {
      const uint8_t* q = datos_.data() + sizeof cabecera_ + 4 * i;  // blue, green, red, 0
      paleta.push_back(RGB(q[2], q[1], q[0]));
    }
    return paleta;
  }
  // Palette index of the pixel at column x, row y (row 0 at the top).
  uint8_t Indice(int x, int y) const {
    const uint8_t byte = datos_[inicio_bits_ + Fila(y) * fila_color_ + static_cast<size_t>(x) / 2];
    return x % 2 == 0 ? static_cast<uint8_t>(byte >> 4) : static_cast<uint8_t>(byte & 0x0F);
  }
  // Whether the icon pixel lets the background through (its AND mask bit is set).
  bool Transparente(int x, int y) const {
    const size_t inicio = inicio_bits_ + fila_color_ * static_cast<size_t>(alto_);
    const uint8_t byte = datos_[inicio + Fila(y) * fila_mascara_ + static_cast<size_t>(x) / 8];
    return (byte >> (7 - x % 8)) & 1;
  }

 private:
  size_t Fila(int y) const { return static_cast<size_t>(alto_ - 1 - y); }  // stored bottom-up

  std::span<const uint8_t> datos_;
  BITMAPINFOHEADER cabecera_{};
  int ancho_ = 0, alto_ = 0;
  size_t colores_ = 0, fila_color_ = 0, fila_mascara_ = 0, inicio_bits_ = 0;
  bool valida_ = false;
};

class Recursos : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const char* ruta = std::getenv("TAMSEL_EXE");
    if (ruta != nullptr) modulo_ = LoadLibraryExA(ruta, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  }
  static void TearDownTestSuite() {
    if (modulo_ != nullptr) FreeLibrary(modulo_);
    modulo_ = nullptr;
  }
  void SetUp() override {
    ASSERT_NE(modulo_, nullptr) << "TAMSEL_EXE must name Tamsel.exe (now: "
                                << (std::getenv("TAMSEL_EXE") ? std::getenv("TAMSEL_EXE") : "unset")
                                << ")";
  }

  // The bytes of the Spanish resource, or nothing when there is none.
  static std::span<const uint8_t> Datos(Tipo tipo, WORD nombre) {
    HRSRC recurso =
        FindResourceExW(modulo_, MAKEINTRESOURCEW(tipo), MAKEINTRESOURCEW(nombre), kEspanol);
    if (recurso == nullptr) return {};
    const void* datos = LockResource(LoadResource(modulo_, recurso));
    if (datos == nullptr) return {};
    return {static_cast<const uint8_t*>(datos), SizeofResource(modulo_, recurso)};
  }

  // The languages in which the module holds the resource.
  static std::vector<WORD> Idiomas(Tipo tipo, WORD nombre) {
    std::vector<WORD> idiomas;
    EnumResourceLanguagesW(modulo_, MAKEINTRESOURCEW(tipo), MAKEINTRESOURCEW(nombre), AnotarIdioma,
                           reinterpret_cast<LONG_PTR>(&idiomas));
    return idiomas;
  }

  inline static HMODULE modulo_ = nullptr;

 private:
  static BOOL CALLBACK AnotarIdioma(HMODULE, LPCWSTR, LPCWSTR, WORD idioma, LONG_PTR lista) {
    reinterpret_cast<std::vector<WORD>*>(lista)->push_back(idioma);
    return TRUE;
  }
};

TEST_F(Recursos, EveryResourceIsSpanishOnly) {
  struct Fila {
    const char* que;
    Tipo tipo;
    WORD nombre;
  };
  const std::array<Fila, 8> filas = {{
      {"About box template", kDialogo, 100},
      {"main dialog template", kDialogo, 102},
      {"string table block of 101", kCadenas, 101 / 16 + 1},
      {"icon group", kGrupoIconos, 128},
      {"cross", kMapa, 129},
      {"tick", kMapa, 130},
      {"exit sign", kMapa, 133},
      {"version", kVersion, 1},
  }};
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.que);
    EXPECT_EQ(Idiomas(f.tipo, f.nombre), std::vector<WORD>{kEspanol});
  }
}

TEST_F(Recursos, DialogTemplatesReadBackAsWritten) {
  // Every control is expected without extended style, help identifier or creation data.
  struct ControlEsperado {
    int32_t id;
    Campo clase, texto;
    int16_t x, y, cx, cy;
    uint32_t estilo;
  };
  struct Cabecera {
    bool extendida;
    uint32_t estilo, estilo_ext;
    int16_t x, y, cx, cy;
    const char* titulo;
    uint8_t juego;  // character set of the font; a standard template has none (0)
  };
  struct Fila {
    WORD id;
    Cabecera cabecera;
    std::vector<ControlEsperado> controles;  // in template order, which is the tab order
  };
  const std::array<Fila, 2> filas = {{
      // The main dialog: extended template, visible, with a taskbar button of its own.
      {102,
       {true, 0x90C800C0, WS_EX_APPWINDOW, 0, 0, 133, 50, "Tamsel", 1},
       {
           {IDCANCEL, Ordinal(kBoton), Texto("Cancelar"), 7, 29, 17, 14, 0x50010F80},
           {1000, Ordinal(kEdicion), Texto(""), 7, 7, 98, 16, 0x50810080},
           {1001, Ordinal(kBoton), Texto(""), 108, 7, 18, 15, 0x50000F80},
           {1003, Ordinal(kBoton), Texto("www.example.com/tamsel"), 33, 29, 93, 14, 0x50010000},
       }},
      // The About box: standard template, hidden until run; its first static shows icon 128.
      {100,
       {false, 0x80C800C0, 0, 0, 0, 177, 66, "Acerca de Tamsel", 0},
       {
           {-1, Ordinal(kEstatico), Ordinal(128), 11, 17, 20, 20, 0x50000003},
           {-1, Ordinal(kEstatico), Texto("Tamsel Versi\xF3n 1.0"), 40, 10, 72, 8, 0x50020080},
           {-1, Ordinal(kEstatico), Texto("Copyright (C) 2026"), 40, 20, 119, 8, 0x50020000},
           {IDOK, Ordinal(kBoton), Texto("Aceptar"), 138, 7, 32, 14, 0x50030001},
           {1002, Ordinal(kBoton), Texto("tamsel@example.org"), 83, 33, 87, 12, 0x50010000},
           {1003, Ordinal(kBoton), Texto("www.example.org/tamsel"), 83, 47, 87, 12, 0x50010000},
           {-1, Ordinal(kEstatico), Texto("Autor:"), 41, 33, 20, 8, 0x50020000},
       }},
  }};
  for (const Fila& f : filas) {
    SCOPED_TRACE("template " + std::to_string(f.id));
    const std::span<const uint8_t> datos = Datos(kDialogo, f.id);
    ASSERT_FALSE(datos.empty());
    const Plantilla p = LeerPlantilla(datos);
    ASSERT_FALSE(p.desbordada);
    EXPECT_EQ(p.sobrante, 0u);
    const Cabecera& e = f.cabecera;
    EXPECT_EQ(p.extendida, e.extendida);
    EXPECT_EQ(p.ayuda, 0u);
    EXPECT_EQ(p.estilo, e.estilo) << std::hex << p.estilo;
    EXPECT_EQ(p.estilo_ext, e.estilo_ext) << std::hex << p.estilo_ext;
    EXPECT_EQ(p.x, e.x);
    EXPECT_EQ(p.y, e.y);
    EXPECT_EQ(p.cx, e.cx);
    EXPECT_EQ(p.cy, e.cy);
    EXPECT_EQ(p.menu, Campo{});
    EXPECT_EQ(p.clase, Campo{});
    EXPECT_EQ(p.titulo, Ancho(e.titulo));
    // 8 point "MS Sans Serif", normal weight (0), not italic.
    EXPECT_EQ(p.puntos, 8);
    EXPECT_EQ(p.peso, 0);
    EXPECT_EQ(p.cursiva, 0);
    EXPECT_EQ(p.juego, e.juego);
    EXPECT_EQ(p.letra, L"MS Sans Serif");
    ASSERT_EQ(p.controles.size(), f.controles.size());
    for (size_t i = 0; i < f.controles.size(); ++i) {
      const ControlEsperado& ce = f.controles[i];
      SCOPED_TRACE("control " + std::to_string(i) + ", id " + std::to_string(ce.id));
      const Control& c = p.controles[i];
      EXPECT_EQ(c.id, ce.id);
      EXPECT_EQ(c.clase, ce.clase);
      EXPECT_EQ(c.texto, ce.texto);
      EXPECT_EQ(c.x, ce.x);
      EXPECT_EQ(c.y, ce.y);
      EXPECT_EQ(c.cx, ce.cx);
      EXPECT_EQ(c.cy, ce.cy);
      EXPECT_EQ(c.estilo, ce.estilo) << std::hex << c.estilo;
      EXPECT_EQ(c.estilo_ext, 0u);
      EXPECT_EQ(c.ayuda, 0u);
      EXPECT_EQ(c.extra, 0u);
    }
  }
}

TEST_F(Recursos, SystemMenuEntryIsString101) {
  const wchar_t* texto = nullptr;
  const int largo = LoadStringW(modulo_, 101, reinterpret_cast<LPWSTR>(&texto), 0);
  ASSERT_GT(largo, 0);
  EXPECT_EQ(std::wstring(texto, static_cast<size_t>(largo)), Ancho("Acerca de Tamsel"));
}

TEST_F(Recursos, IconHasTwoSixteenColourImagesTransparentAroundTheDisc) {
  Lector grupo(Datos(kGrupoIconos, 128));
  EXPECT_EQ(grupo.Word(), 0);  // reserved
  EXPECT_EQ(grupo.Word(), 1);  // 1: icons
  ASSERT_EQ(grupo.Word(), 2);

  for (const int lado : {32, 16}) {
    SCOPED_TRACE(std::to_string(lado) + " x " + std::to_string(lado));
    EXPECT_EQ(grupo.Byte(), lado);
    EXPECT_EQ(grupo.Byte(), lado);
    EXPECT_EQ(grupo.Byte(), 16);  // colours
    EXPECT_EQ(grupo.Byte(), 0);
    EXPECT_EQ(grupo.Word(), 1);  // planes
    EXPECT_EQ(grupo.Word(), 4);  // bits per pixel
    const uint32_t bytes = grupo.Dword();
    const uint16_t id = grupo.Word();
    ASSERT_FALSE(grupo.Desbordado());

    EXPECT_EQ(Idiomas(kIcono, id), std::vector<WORD>{kEspanol});
    const std::span<const uint8_t> datos = Datos(kIcono, id);
    EXPECT_EQ(datos.size(), bytes);
    const Imagen icono(datos, /*con_mascara=*/true);
    ASSERT_TRUE(icono.Valida());
    EXPECT_EQ(icono.Ancho(), lado);
    EXPECT_EQ(icono.Alto(), lado);
    EXPECT_EQ(icono.Cabecera().biHeight, 2 * lado);
    EXPECT_EQ(icono.Cabecera().biPlanes, 1);
    EXPECT_EQ(icono.Cabecera().biCompression, static_cast<DWORD>(BI_RGB));
    EXPECT_EQ(icono.Paleta(), std::vector<COLORREF>(kPaleta.begin(), kPaleta.end()));

    // Transparent pixels are black in the colour bits (so they vanish over any background); the
    // corners are outside the disc, the middle column is inside it from top to bottom.
    std::set<uint8_t> opacos;
    for (int y = 0; y < lado; ++y) {
      for (int x = 0; x < lado; ++x) {
        if (icono.Transparente(x, y)) {
          EXPECT_EQ(icono.Indice(x, y), kNegro) << x << ", " << y;
        } else {
          opacos.insert(icono.Indice(x, y));
        }
      }
    }
    const int u = lado - 1;
    for (const auto& [x, y] :
         std::array<std::pair<int, int>, 4>{{{0, 0}, {u, 0}, {0, u}, {u, u}}}) {
      EXPECT_TRUE(icono.Transparente(x, y)) << x << ", " << y;
    }
    for (int y = 0; y < lado; ++y) EXPECT_FALSE(icono.Transparente(lado / 2, y)) << y;
    // Black letters on an olive disc with a green rim.
    EXPECT_EQ(opacos, (std::set<uint8_t>{kNegro, kOliva, kVerde}));
    EXPECT_EQ(icono.Indice(lado / 2, 0), kVerde);
  }
}

TEST_F(Recursos, PicturesAreTwentyByTwentyInSixteenColours) {
  struct Fila {
    const char* que;
    WORD id;
    Color fondo;
    std::set<uint8_t> colores;  // every colour the picture uses, background included
  };
  const std::array<Fila, 3> filas = {{
      {"red cross shaded with dark red", 129, kGrisClaro, {kGrisClaro, kRojo, kGranate}},
      {"blue tick lit with cyan, shaded with dark blue",
       130,
       kGrisClaro,
       {kGrisClaro, kAzul, kAzulMarino, kCian}},
      {"white exit sign on green (0, 128, 0)", 133, kVerdeOscuro, {kVerdeOscuro, kBlanco}},
  }};
  for (const Fila& f : filas) {
    SCOPED_TRACE(std::to_string(f.id) + ": " + f.que);
    const std::span<const uint8_t> datos = Datos(kMapa, f.id);
    const Imagen imagen(datos, /*con_mascara=*/false);
    ASSERT_TRUE(imagen.Valida());
    EXPECT_EQ(imagen.Ancho(), 20);
    EXPECT_EQ(imagen.Alto(), 20);  // positive: stored bottom-up
    EXPECT_EQ(imagen.Cabecera().biPlanes, 1);
    EXPECT_EQ(imagen.Cabecera().biBitCount, 4);
    EXPECT_EQ(imagen.Cabecera().biCompression, static_cast<DWORD>(BI_RGB));
    EXPECT_EQ(imagen.Paleta(), std::vector<COLORREF>(kPaleta.begin(), kPaleta.end()));
    std::set<uint8_t> usados;
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 20; ++x) usados.insert(imagen.Indice(x, y));
    }
    EXPECT_EQ(usados, f.colores);
    for (const auto& [x, y] :
         std::array<std::pair<int, int>, 4>{{{0, 0}, {19, 0}, {0, 19}, {19, 19}}}) {
      EXPECT_EQ(imagen.Indice(x, y), f.fondo) << x << ", " << y;
    }
  }
}

TEST_F(Recursos, VersionIsOneZeroZeroOneWithTheSpanishStringTable) {
  bool roto = false;
  const Bloque raiz = LeerBloque(Datos(kVersion, 1), roto);
  ASSERT_FALSE(roto);
  EXPECT_EQ(raiz.clave, L"VS_VERSION_INFO");

  VS_FIXEDFILEINFO fija{};
  ASSERT_EQ(raiz.valor.size(), sizeof fija);
  std::memcpy(&fija, raiz.valor.data(), sizeof fija);
  EXPECT_EQ(fija.dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fija.dwFileVersionMS, 0x00010000u);
  EXPECT_EQ(fija.dwFileVersionLS, 0x00000001u);
  EXPECT_EQ(fija.dwProductVersionMS, 0x00010000u);
  EXPECT_EQ(fija.dwProductVersionLS, 0x00000001u);
  EXPECT_EQ(fija.dwFileType, static_cast<DWORD>(VFT_APP));
  EXPECT_EQ(fija.dwFileFlags & fija.dwFileFlagsMask, 0u);  // no debug, pre-release or patched

  // The string table, key by key in this order and nothing else.
  struct Fila {
    const char* clave;
    const char* valor;  // Windows-1252
  };
  const std::array<Fila, 9> filas = {{
      {"CompanyName", ""},
      {"FileDescription", "Aplicaci\xF3n MFC Tamsel"},
      {"FileVersion", "1, 0, 0, 1"},
      {"InternalName", "Tamsel"},
      {"LegalCopyright", "Copyright (C) 2026. Licencia MIT"},
      {"LegalTrademarks", ""},
      {"OriginalFilename", "Tamsel.EXE"},
      {"ProductName", "Aplicaci\xF3n Tamsel"},
      {"ProductVersion", "1, 0, 0, 1"},
  }};
  const Bloque* cadenas = raiz.Hijo(L"StringFileInfo");
  ASSERT_NE(cadenas, nullptr);
  ASSERT_EQ(cadenas->hijos.size(), 1u);
  const Bloque& tabla = cadenas->hijos[0];
  EXPECT_EQ(tabla.clave, L"0C0A04B0");
  ASSERT_EQ(tabla.hijos.size(), filas.size());
  for (size_t i = 0; i < filas.size(); ++i) {
    SCOPED_TRACE(filas[i].clave);
    EXPECT_EQ(tabla.hijos[i].clave, Ancho(filas[i].clave));
    EXPECT_EQ(tabla.hijos[i].tipo, 1);
    EXPECT_EQ(tabla.hijos[i].Texto(), Ancho(filas[i].valor));
  }

  // One translation: Spanish, Unicode.
  const Bloque* variables = raiz.Hijo(L"VarFileInfo");
  ASSERT_NE(variables, nullptr);
  const Bloque* traduccion = variables->Hijo(L"Translation");
  ASSERT_NE(traduccion, nullptr);
  EXPECT_EQ(traduccion->valor, (std::vector<uint8_t>{0x0A, 0x0C, 0xB0, 0x04}));
}

}  // namespace
