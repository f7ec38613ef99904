// tamsel/tests/recursos_test.cpp: the compiled resources of Tamsel.exe against res/tamsel.rc.
//
// The program (named by the TAMSEL_EXE environment variable) is loaded as a data file and its
// resources are read back (recursos.h) and checked against tables: the two dialog templates field
// by field (in the system's dialog font), string 101, the icon group, the three bitmaps at their
// three sizes, the version resource and the manifest, which Windows itself reads into an activation
// context.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>  // std::count_if, std::equal
#include <cstddef>    // offsetof
#include <cstdint>
#include <cstdio>    // std::snprintf
#include <cstdlib>   // std::getenv
#include <cstring>   // std::memcpy
#include <iterator>  // std::size
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>  // std::pair
#include <vector>

#include "recursos.h"

namespace recursos {
namespace {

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

  static std::span<const uint8_t> Datos(Tipo tipo, WORD nombre) {
    return recursos::Datos(modulo_, tipo, nombre);
  }
  static std::vector<WORD> Idiomas(Tipo tipo, WORD nombre) {
    return recursos::Idiomas(modulo_, tipo, nombre);
  }

  inline static HMODULE modulo_ = nullptr;
};

TEST_F(Recursos, EveryResourceIsSpanishOnly) {
  struct Fila {
    const char* que;
    Tipo tipo;
    WORD nombre;
  };
  const Fila filas[] = {
      {"About box template", kDialogo, 100},
      {"main dialog template", kDialogo, 102},
      {"string table block of 101", kCadenas, 101 / 16 + 1},
      {"icon group", kGrupoIconos, 128},
      {"cross", kMapa, 129},
      {"tick", kMapa, 130},
      {"exit sign", kMapa, 133},
      {"cross at 2x", kMapa, 229},
      {"tick at 2x", kMapa, 230},
      {"exit sign at 2x", kMapa, 233},
      {"cross at 3x", kMapa, 329},
      {"tick at 3x", kMapa, 330},
      {"exit sign at 3x", kMapa, 333},
      {"version", kVersion, 1},
  };
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.que);
    EXPECT_EQ(Idiomas(f.tipo, f.nombre), std::vector<WORD>{kEspanol});
  }
}

TEST_F(Recursos, DialogTemplatesReadBackAsWritten) {
  // Every control is expected without extended style, help identifier or creation data. Where
  // the controls stand is tamsel.rc's alone: each lies inside its dialog, and none that takes a
  // click or a key overlaps another such.
  struct ControlEsperado {
    int32_t id;
    Campo clase, texto;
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
  const Fila filas[] = {
      // The main dialog: visible, with a taskbar button of its own; under the box the read-only,
      // multi-line verdict line 1004.
      {102,
       {true, 0x90C800C8, WS_EX_APPWINDOW, 0, 0, 160, 88, "Tamsel", 1},
       {
           {IDCANCEL, Ordinal(kBoton), Texto("Cancelar"), 0x50010F80},
           {1000, Ordinal(kEdicion), Texto(""), 0x50810080},
           {1001, Ordinal(kBoton), Texto(""), 0x50000F80},
           {1004, Ordinal(kEdicion), Texto(""), 0x50010804},
           {1003, Ordinal(kBoton), Texto("www.example.com/tamsel"), 0x50010000},
       }},
      // The About box: hidden until run; its first static shows icon 128.
      {100,
       {true, 0x80C800C8, 0, 0, 0, 177, 66, "Acerca de Tamsel", 1},
       {
           {-1, Ordinal(kEstatico), Ordinal(128), 0x50000003},
           {-1, Ordinal(kEstatico), Texto("Tamsel Versi\xF3n 1.0"), 0x50020080},
           {-1, Ordinal(kEstatico), Texto("Copyright (C) 2026"), 0x50020000},
           {IDOK, Ordinal(kBoton), Texto("Aceptar"), 0x50030001},
           {1002, Ordinal(kBoton), Texto("tamsel@example.org"), 0x50010000},
           {1003, Ordinal(kBoton), Texto("www.example.org/tamsel"), 0x50010000},
           {-1, Ordinal(kEstatico), Texto("Autor:"), 0x50020000},
       }},
  };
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
    // DS_SHELLFONT (0x48 in both styles) and 8 point "MS Shell Dlg 2", the system's dialog font,
    // normal weight (0), not italic, the default character set (1).
    EXPECT_EQ(p.puntos, 8);
    EXPECT_EQ(p.peso, 0);
    EXPECT_EQ(p.cursiva, 0);
    EXPECT_EQ(p.juego, e.juego);
    EXPECT_EQ(p.estilo & DS_SHELLFONT, static_cast<uint32_t>(DS_SHELLFONT));
    EXPECT_EQ(p.letra, L"MS Shell Dlg 2");
    ASSERT_EQ(p.controles.size(), f.controles.size());
    for (size_t i = 0; i < f.controles.size(); ++i) {
      const ControlEsperado& ce = f.controles[i];
      SCOPED_TRACE("control " + std::to_string(i) + ", id " + std::to_string(ce.id));
      const Control& c = p.controles[i];
      EXPECT_EQ(c.id, ce.id);
      EXPECT_EQ(c.clase, ce.clase);
      EXPECT_EQ(c.texto, ce.texto);
      EXPECT_GE(c.x, 0);
      EXPECT_GE(c.y, 0);
      EXPECT_LE(c.x + c.cx, p.cx);
      EXPECT_LE(c.y + c.cy, p.cy);
      // A control that takes a click or a key overlaps no other such control.
      for (size_t j = 0; j < i && c.id != -1; ++j) {
        const Control& otro = p.controles[j];
        EXPECT_FALSE(otro.id != -1 && c.x < otro.x + otro.cx && otro.x < c.x + c.cx &&
                     c.y < otro.y + otro.cy && otro.y < c.y + c.cy)
            << "overlaps control " << j;
      }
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

// The icon at every size Windows asks for up to 300 %: 16 to 64 in 16 colours, drawn at 16 and 32
// and the others scaled nearest-neighbour from them (pixel x of a size is pixel x * drawn / size of
// the drawn image: no new colours, no blur), and 256 as a PNG image.
TEST_F(Recursos, IconHoldsEverySizeFromTheTwoDrawnImages) {
  struct Tamano {
    int lado;
    int dibujado;  // the drawn image it comes from
  };
  static constexpr Tamano kTamanos[] = {{256, 32}, {64, 32}, {48, 16}, {40, 32},
                                        {32, 32},  {24, 16}, {20, 16}, {16, 16}};
  Lector grupo(Datos(kGrupoIconos, 128));
  EXPECT_EQ(grupo.Word(), 0);  // reserved
  EXPECT_EQ(grupo.Word(), 1);  // 1: icons
  ASSERT_EQ(grupo.Word(), std::size(kTamanos));

  struct Leida {
    int lado;
    std::span<const uint8_t> datos;
  };
  std::vector<Leida> leidas;
  for (const Tamano& t : kTamanos) {
    SCOPED_TRACE(std::to_string(t.lado) + " x " + std::to_string(t.lado));
    const bool png = t.lado == 256;
    EXPECT_EQ(grupo.Byte(), t.lado % 256);  // 0 stands for 256
    EXPECT_EQ(grupo.Byte(), t.lado % 256);
    EXPECT_EQ(grupo.Byte(), png ? 0 : 16);  // colours
    EXPECT_EQ(grupo.Byte(), 0);
    EXPECT_EQ(grupo.Word(), 1);             // planes
    EXPECT_EQ(grupo.Word(), png ? 32 : 4);  // bits per pixel
    const uint32_t bytes = grupo.Dword();
    const uint16_t id = grupo.Word();
    ASSERT_FALSE(grupo.Desbordado());
    EXPECT_EQ(Idiomas(kIcono, id), std::vector<WORD>{kEspanol});
    leidas.push_back({t.lado, Datos(kIcono, id)});
    EXPECT_EQ(leidas.back().datos.size(), bytes);
  }

  // The PNG image: its signature, then a header of 256 x 256, 8 bits a channel, RGBA (6); and
  // Windows makes an icon of it.
  const std::span<const uint8_t> png = leidas[0].datos;
  static constexpr uint8_t kFirma[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0,
                                       0,    0,   13,  'I', 'H',  'D',  'R',  0,    0,
                                       1,    0,   0,   0,   1,    0,    8,    6};
  ASSERT_GE(png.size(), sizeof kFirma);
  EXPECT_TRUE(std::equal(std::begin(kFirma), std::end(kFirma), png.begin()));
  HICON grande =
      ::CreateIconFromResourceEx(const_cast<PBYTE>(png.data()), static_cast<DWORD>(png.size()),
                                 TRUE, 0x00030000, 256, 256, LR_DEFAULTCOLOR);
  ASSERT_NE(grande, nullptr);
  ICONINFO info = {};
  ASSERT_TRUE(::GetIconInfo(grande, &info));
  BITMAP mapa = {};
  ::GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof mapa, &mapa);
  EXPECT_EQ(mapa.bmWidth, 256);
  if (info.hbmColor != nullptr) ::DeleteObject(info.hbmColor);
  ::DeleteObject(info.hbmMask);
  ::DestroyIcon(grande);

  const Imagen de16(leidas[7].datos, /*con_mascara=*/true);
  const Imagen de32(leidas[4].datos, /*con_mascara=*/true);
  for (size_t i = 1; i < leidas.size(); ++i) {
    const int lado = leidas[i].lado;
    SCOPED_TRACE(std::to_string(lado) + " x " + std::to_string(lado));
    const Imagen icono(leidas[i].datos, /*con_mascara=*/true);
    ASSERT_TRUE(icono.Valida());
    EXPECT_EQ(icono.Ancho(), lado);
    EXPECT_EQ(icono.Alto(), lado);
    EXPECT_EQ(icono.Cabecera().biHeight, 2 * lado);
    EXPECT_EQ(icono.Cabecera().biPlanes, 1);
    EXPECT_EQ(icono.Cabecera().biCompression, static_cast<DWORD>(BI_RGB));
    EXPECT_EQ(icono.Paleta(), std::vector<COLORREF>(kPaleta.begin(), kPaleta.end()));

    // Transparent pixels are black in the colour bits (so they vanish over any background); the
    // corners are outside the disc, the middle column is inside it from top to bottom.
    const Imagen& fuente = kTamanos[i].dibujado == 16 ? de16 : de32;
    const int f = fuente.Ancho();
    std::set<uint8_t> opacos;
    int distintos = 0;
    for (int y = 0; y < lado; ++y) {
      for (int x = 0; x < lado; ++x) {
        if (icono.Transparente(x, y)) {
          EXPECT_EQ(icono.Indice(x, y), kNegro) << x << ", " << y;
        } else {
          opacos.insert(icono.Indice(x, y));
        }
        const int fx = x * f / lado, fy = y * f / lado;
        distintos += icono.Indice(x, y) != fuente.Indice(fx, fy) ||
                     icono.Transparente(x, y) != fuente.Transparente(fx, fy);
      }
    }
    EXPECT_EQ(distintos, 0);
    const int u = lado - 1;
    const std::pair<int, int> esquinas[] = {{0, 0}, {u, 0}, {0, u}, {u, u}};
    for (const auto& [x, y] : esquinas) {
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
  const Fila filas[] = {
      {"red cross shaded with dark red", 129, kGrisClaro, {kGrisClaro, kRojo, kGranate}},
      {"blue tick lit with cyan, shaded with dark blue",
       130,
       kGrisClaro,
       {kGrisClaro, kAzul, kAzulMarino, kCian}},
      {"white exit sign on green (0, 128, 0)", 133, kVerdeOscuro, {kVerdeOscuro, kBlanco}},
  };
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
    const std::pair<int, int> esquinas[] = {{0, 0}, {19, 0}, {0, 19}, {19, 19}};
    for (const auto& [x, y] : esquinas) {
      EXPECT_EQ(imagen.Indice(x, y), f.fondo) << x << ", " << y;
    }
  }
}

TEST_F(Recursos, LargerPicturesRepeatEveryPixelOfThePictureAtItsOwnSize) {
  struct Fila {
    const char* que;
    WORD propia, doble, triple;
  };
  const Fila filas[] = {
      {"cross", 129, 229, 329},
      {"tick", 130, 230, 330},
      {"exit sign", 133, 233, 333},
  };
  for (const Fila& f : filas) {
    const Imagen propia(Datos(kMapa, f.propia), /*con_mascara=*/false);
    ASSERT_TRUE(propia.Valida());
    const std::pair<WORD, int> mayores[] = {{f.doble, 2}, {f.triple, 3}};
    for (const auto& [id, veces] : mayores) {
      SCOPED_TRACE(std::string(f.que) + ", bitmap " + std::to_string(id));
      const Imagen mayor(Datos(kMapa, id), /*con_mascara=*/false);
      ASSERT_TRUE(mayor.Valida());
      ASSERT_EQ(mayor.Ancho(), propia.Ancho() * veces);
      ASSERT_EQ(mayor.Alto(), propia.Alto() * veces);
      EXPECT_EQ(mayor.Cabecera().biBitCount, 4);
      EXPECT_EQ(mayor.Paleta(), propia.Paleta());
      int distintos = 0;
      for (int y = 0; y < mayor.Alto(); ++y) {
        for (int x = 0; x < mayor.Ancho(); ++x) {
          distintos += mayor.Indice(x, y) != propia.Indice(x / veces, y / veces);
        }
      }
      EXPECT_EQ(distintos, 0);
    }
  }
}

TEST_F(Recursos, ManifestIsResourceOneOfNoLanguageInUtf8Xml) {
  EXPECT_EQ(Idiomas(kManifiesto, 1), std::vector<WORD>{kNeutro});
  const std::span<const uint8_t> datos = recursos::Datos(modulo_, kManifiesto, 1, kNeutro);
  const std::string texto(datos.begin(), datos.end());
  constexpr std::string_view kPrincipio =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<!-- tamsel/res/tamsel.manifest.in:";
  EXPECT_TRUE(texto.starts_with(kPrincipio)) << texto.substr(0, 80);
  EXPECT_TRUE(texto.ends_with("</assembly>\n"));
  EXPECT_EQ(std::count_if(texto.begin(), texto.end(), [](char c) { return c & 0x80; }), 0);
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
  const Fila filas[] = {
      {"CompanyName", ""},
      {"FileDescription", "Aplicaci\xF3n MFC Tamsel"},
      {"FileVersion", "1, 0, 0, 1"},
      {"InternalName", "Tamsel"},
      {"LegalCopyright", "Copyright (C) 2026. Licencia MIT"},
      {"LegalTrademarks", ""},
      {"OriginalFilename", "Tamsel.EXE"},
      {"ProductName", "Aplicaci\xF3n Tamsel"},
      {"ProductVersion", "1, 0, 0, 1"},
  };
  const Bloque* cadenas = raiz.Hijo(L"StringFileInfo");
  ASSERT_NE(cadenas, nullptr);
  ASSERT_EQ(cadenas->hijos.size(), 1u);
  const Bloque& tabla = cadenas->hijos[0];
  EXPECT_EQ(tabla.clave, L"0C0A04B0");
  ASSERT_EQ(tabla.hijos.size(), std::size(filas));
  for (size_t i = 0; i < std::size(filas); ++i) {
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

// moneda.exe (named by MONEDA_EXE) carries a version resource of the same version, read as
// Explorer's Details tab and software inventories read it (GetFileVersionInfo, VerQueryValue).
TEST(RecursosMoneda, VersionIsTheProjectsWithProductCompanyDescriptionAndCopyright) {
  const char* ruta = std::getenv("MONEDA_EXE");
  ASSERT_NE(ruta, nullptr) << "MONEDA_EXE must name moneda.exe";
  DWORD asa = 0;
  const DWORD largo = ::GetFileVersionInfoSizeA(ruta, &asa);
  ASSERT_GT(largo, 0u) << ruta;
  std::vector<uint8_t> datos(largo);
  ASSERT_TRUE(::GetFileVersionInfoA(ruta, 0, largo, datos.data()));

  void* valor = nullptr;
  UINT bytes = 0;
  ASSERT_TRUE(::VerQueryValueW(datos.data(), L"\\", &valor, &bytes));
  ASSERT_EQ(bytes, sizeof(VS_FIXEDFILEINFO));
  VS_FIXEDFILEINFO fija{};
  std::memcpy(&fija, valor, sizeof fija);
  EXPECT_EQ(fija.dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fija.dwFileVersionMS, 0x00010000u);  // 1.0.0.1, as Tamsel.exe and the packages
  EXPECT_EQ(fija.dwFileVersionLS, 0x00000001u);
  EXPECT_EQ(fija.dwProductVersionMS, 0x00010000u);
  EXPECT_EQ(fija.dwProductVersionLS, 0x00000001u);
  EXPECT_EQ(fija.dwFileType, static_cast<DWORD>(VFT_APP));
  EXPECT_EQ(fija.dwFileFlags & fija.dwFileFlagsMask, 0u);

  struct Fila {
    const wchar_t* clave;
    const wchar_t* valor;
  };
  static constexpr Fila kFilas[] = {
      {L"CompanyName", L"Tamsel"},
      {L"FileDescription", L"Orden moneda: conversiones de textos comerciales"},
      {L"FileVersion", L"1, 0, 0, 1"},
      {L"InternalName", L"moneda"},
      {L"LegalCopyright", L"Copyright (C) 2026. Licencia MIT"},
      {L"OriginalFilename", L"moneda.exe"},
      {L"ProductName", L"Tamsel"},
      {L"ProductVersion", L"1, 0, 0, 1"},
  };
  for (const Fila& f : kFilas) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(f.clave)));
    const std::wstring consulta = std::wstring(L"\\StringFileInfo\\0C0A04B0\\") + f.clave;
    ASSERT_TRUE(::VerQueryValueW(datos.data(), consulta.c_str(), &valor, &bytes));
    EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(valor)), f.valor);
  }
}

// The manifest as Windows reads it: an activation context made from resource 1 of the program. An
// XML fault, or an element where it does not belong, makes that fail.
class Manifiesto : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const char* ruta = std::getenv("TAMSEL_EXE");
    if (ruta == nullptr) return;
    const std::wstring ancha = Ancho(ruta);
    ACTCTXW peticion = {};
    peticion.cbSize = sizeof peticion;
    peticion.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    peticion.lpSource = ancha.c_str();
    peticion.lpResourceName = MAKEINTRESOURCEW(1);
    contexto_ = CreateActCtxW(&peticion);
    error_ = contexto_ == INVALID_HANDLE_VALUE ? GetLastError() : 0;
  }
  static void TearDownTestSuite() {
    if (contexto_ != INVALID_HANDLE_VALUE) ReleaseActCtx(contexto_);
    contexto_ = INVALID_HANDLE_VALUE;
  }
  void SetUp() override {
    ASSERT_NE(contexto_, INVALID_HANDLE_VALUE)
        << "Windows could not read the manifest of TAMSEL_EXE (error " << error_ << ")";
  }

  // The value of a windowsSettings element, or "(none)".
  static std::wstring Ajuste(const wchar_t* espacio, const wchar_t* nombre) {
    wchar_t valor[128] = {};
    SIZE_T largo = 0;
    if (!QueryActCtxSettingsW(0, contexto_, espacio, nombre, valor, std::size(valor), &largo)) {
      return L"(none)";
    }
    return valor;
  }

  // The one information block of kind `clase` (about assembly `indice`, counted from 1, where the
  // kind is about one), in `bloque`.
  static bool Consultar(ULONG clase, DWORD indice, std::vector<uint8_t>& bloque) {
    SIZE_T largo = 0;
    QueryActCtxW(0, contexto_, indice != 0 ? &indice : nullptr, clase, nullptr, 0, &largo);
    bloque.assign(largo, 0);
    return largo != 0 && QueryActCtxW(0, contexto_, indice != 0 ? &indice : nullptr, clase,
                                      bloque.data(), largo, &largo);
  }

  inline static HANDLE contexto_ = INVALID_HANDLE_VALUE;
  inline static DWORD error_ = 0;  // why the context could not be made
};

TEST_F(Manifiesto, AsksForPerMonitorV2DpiAwarenessAndSystemAwarenessBeforeWindowsTen) {
  EXPECT_EQ(Ajuste(L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness"),
            L"PerMonitorV2");
  EXPECT_EQ(Ajuste(L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware"), L"true");
}

TEST_F(Manifiesto, RunsWithTheRightsOfWhoeverStartsIt) {
  std::vector<uint8_t> bloque;
  ASSERT_TRUE(Consultar(RunlevelInformationInActivationContext, 0, bloque));
  ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION nivel = {};
  ASSERT_GE(bloque.size(), sizeof nivel);
  std::memcpy(&nivel, bloque.data(), sizeof nivel);
  EXPECT_EQ(nivel.RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
  EXPECT_EQ(nivel.UiAccess, 0u);
}

TEST_F(Manifiesto, SupportsWindowsSevenEightEightPointOneAndTenToEleven) {
  // The block holds the count, then one element per supportedOS: its GUID, its kind and the most
  // recent version tested, the elements aligned to 8 bytes.
  struct Elemento {
    GUID id;
    ACTCTX_COMPATIBILITY_ELEMENT_TYPE tipo;
    ULONGLONG version_probada;
  };
  struct Compatibilidad {
    DWORD cuantos;
    Elemento elementos[1];
  };
  std::vector<uint8_t> bloque;
  ASSERT_TRUE(Consultar(CompatibilityInformationInActivationContext, 0, bloque));
  DWORD cuantos = 0;
  std::memcpy(&cuantos, bloque.data(), sizeof cuantos);
  const size_t inicio = offsetof(Compatibilidad, elementos);
  ASSERT_GE(bloque.size(), inicio + cuantos * sizeof(Elemento));
  std::set<std::string> sistemas;
  for (DWORD i = 0; i < cuantos; ++i) {
    Elemento e;
    std::memcpy(&e, bloque.data() + inicio + i * sizeof e, sizeof e);
    EXPECT_EQ(e.tipo, ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS);
    char texto[40];
    std::snprintf(texto, sizeof texto, "{%08lx-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x}",
                  e.id.Data1, e.id.Data2, e.id.Data3, e.id.Data4[0], e.id.Data4[1], e.id.Data4[2],
                  e.id.Data4[3], e.id.Data4[4], e.id.Data4[5], e.id.Data4[6], e.id.Data4[7]);
    sistemas.insert(texto);
  }
  EXPECT_EQ(sistemas, (std::set<std::string>{
                          "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // Windows 7
                          "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // Windows 8
                          "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // Windows 8.1
                          "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // Windows 10 and 11
                      }));
}

TEST_F(Manifiesto, NamesTheProgramAndDependsOnCommonControlsSix) {
  // Each assembly of the context by its encoded identity: the name, then key="value" pairs.
  auto identidad = [](DWORD indice) -> std::wstring {
    std::vector<uint8_t> bloque;
    ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION info = {};
    if (!Consultar(AssemblyDetailedInformationInActivationContext, indice, bloque) ||
        bloque.size() < sizeof info) {
      return L"(none)";
    }
    std::memcpy(&info, bloque.data(), sizeof info);
    return info.lpAssemblyEncodedAssemblyIdentity;
  };
  auto atributo = [](const std::wstring& texto, const std::wstring& clave) -> std::wstring {
    const size_t inicio = texto.find(L"," + clave + L"=\"");
    if (inicio == std::wstring::npos) return L"(none)";
    const size_t valor = inicio + clave.size() + 3;
    return texto.substr(valor, texto.find(L'"', valor) - valor);
  };
  std::vector<uint8_t> bloque;
  ASSERT_TRUE(Consultar(ActivationContextDetailedInformation, 0, bloque));
  ACTIVATION_CONTEXT_DETAILED_INFORMATION detalle = {};
  ASSERT_GE(bloque.size(), sizeof detalle);
  std::memcpy(&detalle, bloque.data(), sizeof detalle);
  ASSERT_EQ(detalle.ulAssemblyCount, 2u);  // the program and the one assembly it depends on

  const std::wstring programa = identidad(1);
  EXPECT_TRUE(programa.starts_with(L"Tamsel,")) << programa;
  EXPECT_EQ(atributo(programa, L"type"), L"win32");
  EXPECT_EQ(atributo(programa, L"version"), L"1.0.0.1");

  const std::wstring controles = identidad(2);
  EXPECT_TRUE(controles.starts_with(L"Microsoft.Windows.Common-Controls,")) << controles;
  EXPECT_EQ(atributo(controles, L"publicKeyToken"), L"6595b64144ccf1df");
  EXPECT_TRUE(atributo(controles, L"version").starts_with(L"6.0.")) << controles;
}

}  // namespace
}  // namespace recursos
