// tamsel/tests/escala_test.cpp: the program at the screen's scale: the choice of a picture's
// size, the pictures loaded at their three sizes, the main dialog laid out from its dialog units
// and showing the largest pictures that fit, and the choice made again after a change of DPI.
//
// These tests run at whatever DPI the Wine prefix has: CTest runs them at 96 and at 192.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>  // std::getenv, std::atoi
#include <initializer_list>
#include <string>

#include "app/Tamsel.h"
#include "app/TamselDlg.h"
#include "guion.h"
#include "recursos.h"
#include "res/resource.h"
#include "ui/gdi.h"

namespace {

constexpr int kLado = 20;  // the pictures at their own size are 20 x 20

SIZE TamanoDe(HBITMAP imagen) {
  BITMAP b = {};
  if (::GetObjectW(imagen, sizeof b, &b) == 0) return SIZE{0, 0};
  return SIZE{b.bmWidth, b.bmHeight};
}

SIZE TamanoCliente(HWND ventana) {
  RECT r = {};
  ::GetClientRect(ventana, &r);
  return SIZE{r.right, r.bottom};
}

// The client sizes of the verdict button and of the Cancel button at several scales, as Wine lays
// the main dialog out, and the size of picture each takes.
struct Botones {
  const char* escala;
  SIZE veredicto, salir;
  int veces;
};
constexpr Botones kBotones[] = {
    {"96 DPI (100 %)", {27, 23}, {26, 21}, 1},
    {"120 DPI (125 %)", {36, 28}, {34, 26}, 1},
    {"144 DPI (150 %)", {41, 32}, {38, 30}, 1},
    {"168 DPI (175 %): 2 x 20 is one pixel too tall", {50, 39}, {47, 37}, 1},
    {"192 DPI (200 %): the Cancel button just takes 40", {54, 43}, {51, 40}, 2},
    {"240 DPI (250 %)", {72, 56}, {68, 53}, 2},
    {"288 DPI (300 %)", {86, 68}, {81, 63}, 3},
};

// CTest runs these tests at the DPI that TAMSEL_WINE_DPI names (tools/wine-run): the screen has it.
TEST(Pantalla, HasTheDpiTheRunAsksFor) {
  const char* pedido = std::getenv("TAMSEL_WINE_DPI");
  if (pedido == nullptr) GTEST_SKIP() << "TAMSEL_WINE_DPI is not set";
  HDC pantalla = ::GetDC(nullptr);
  EXPECT_EQ(::GetDeviceCaps(pantalla, LOGPIXELSX), std::atoi(pedido));
  EXPECT_EQ(::GetDeviceCaps(pantalla, LOGPIXELSY), std::atoi(pedido));
  ::ReleaseDC(nullptr, pantalla);
}

TEST(EscalaQueCabe, LargestMultipleNoWiderAndNoTallerThanTheRoom) {
  struct Caso {
    const char* nombre;
    SIZE hueco, imagen;
    int escalas, escala;
  };
  static constexpr Caso kCasos[] = {
      {"exact fit at 2", {40, 40}, {20, 20}, 3, 2},
      {"exact fit at 3", {60, 60}, {20, 20}, 3, 3},
      {"one pixel short in width", {59, 60}, {20, 20}, 3, 2},
      {"one pixel short in height", {60, 59}, {20, 20}, 3, 2},
      {"more room than the largest", {500, 500}, {20, 20}, 3, 3},
      {"not even the picture fits: its own size", {10, 10}, {20, 20}, 3, 1},
      {"empty room", {0, 0}, {20, 20}, 3, 1},
      {"wide picture limited by its width", {90, 90}, {40, 10}, 3, 2},
      {"only one size held", {100, 100}, {20, 20}, 1, 1},
  };
  for (const Caso& caso : kCasos) {
    SCOPED_TRACE(caso.nombre);
    EXPECT_EQ(EscalaQueCabe(caso.hueco, caso.imagen, caso.escalas), caso.escala);
  }
  for (const Botones& b : kBotones) {
    SCOPED_TRACE(b.escala);
    EXPECT_EQ(EscalaQueCabe(b.veredicto, {kLado, kLado}, 3), b.veces);
    EXPECT_EQ(EscalaQueCabe(b.salir, {kLado, kLado}, 3), b.veces);
  }
}

TEST(BitmapEscalas, HoldsEachPictureAtOneTwoAndThreeTimesItsSize) {
  struct Fila {
    const char* que;
    UINT ids[3];
  };
  static constexpr Fila kFilas[] = {
      {"cross", {IDB_NOVALIDO, IDB_NOVALIDO_2X, IDB_NOVALIDO_3X}},
      {"tick", {IDB_VALIDO, IDB_VALIDO_2X, IDB_VALIDO_3X}},
      {"exit sign", {IDB_SALIR, IDB_SALIR_2X, IDB_SALIR_3X}},
  };
  for (const Fila& f : kFilas) {
    SCOPED_TRACE(f.que);
    CBitmapEscalas imagen;
    ASSERT_TRUE(imagen.LoadBitmaps(f.ids[0], f.ids[1], f.ids[2]));
    for (int veces = 1; veces <= 3; ++veces) {
      const SIZE tamano = TamanoDe(imagen.Escala(veces));
      EXPECT_EQ(tamano.cx, kLado * veces);
      EXPECT_EQ(tamano.cy, kLado * veces);
    }
    EXPECT_EQ(imagen.Escala(0), nullptr);
    EXPECT_EQ(imagen.Escala(4), nullptr);
    for (const Botones& b : kBotones) {
      SCOPED_TRACE(b.escala);
      EXPECT_EQ(imagen.QueCabe(b.veredicto), imagen.Escala(b.veces));
    }
  }
}

TEST(BitmapEscalas, RefusesBitmapsThatAreNotTheSamePictureAtTwoAndThreeTimesItsSize) {
  struct Caso {
    const char* nombre;
    UINT ids[3];
  };
  static constexpr Caso kCasos[] = {
      {"three pictures at their own size", {IDB_NOVALIDO, IDB_VALIDO, IDB_SALIR}},
      {"sizes out of order", {IDB_VALIDO, IDB_VALIDO_3X, IDB_VALIDO_2X}},
      {"the picture at twice its size first", {IDB_VALIDO_2X, IDB_VALIDO_2X, IDB_VALIDO_3X}},
      {"no such bitmap", {IDB_VALIDO, IDB_VALIDO_2X, 999}},
  };
  for (const Caso& caso : kCasos) {
    SCOPED_TRACE(caso.nombre);
    CBitmapEscalas imagen;
    ASSERT_TRUE(imagen.LoadBitmaps(IDB_SALIR, IDB_SALIR_2X, IDB_SALIR_3X));
    EXPECT_FALSE(imagen.LoadBitmaps(caso.ids[0], caso.ids[1], caso.ids[2]));
    for (int veces = 1; veces <= 3; ++veces) EXPECT_EQ(imagen.Escala(veces), nullptr) << veces;
    EXPECT_EQ(imagen.QueCabe({100, 100}), nullptr);
  }
}

// The controls of the main dialog where its template puts them, in dialog units turned into
// pixels by the dialog's font at the screen's DPI (MapDialogRect): the layout is the template's
// at every scale.
TEST(DialogoAEscala, ControlsStandWhereTheTemplatePutsThemInDialogUnits) {
  const recursos::Plantilla plantilla = recursos::LeerPlantilla(
      recursos::Datos(::GetModuleHandleW(nullptr), recursos::kDialogo, IDD_TAMSEL_DIALOG));
  ASSERT_EQ(plantilla.controles.size(), 5u);
  CTamselDlg dlg;
  EnModal([&](HWND dialogo) {
    RECT area = {0, 0, plantilla.cx, plantilla.cy};
    ::MapDialogRect(dialogo, &area);
    const SIZE cliente = TamanoCliente(dialogo);
    EXPECT_EQ(cliente.cx, area.right);
    EXPECT_EQ(cliente.cy, area.bottom);
    for (const recursos::Control& c : plantilla.controles) {
      SCOPED_TRACE("control " + std::to_string(c.id));
      RECT esperado = {c.x, c.y, c.cx, c.cy};  // each field on its own, as the dialog manager does
      ::MapDialogRect(dialogo, &esperado);
      esperado.right += esperado.left;
      esperado.bottom += esperado.top;
      RECT real = {};
      HWND control = ::GetDlgItem(dialogo, c.id);
      ASSERT_NE(control, nullptr);
      ::GetWindowRect(control, &real);
      ::MapWindowPoints(HWND_DESKTOP, dialogo, reinterpret_cast<POINT*>(&real), 2);
      EXPECT_EQ(real.left, esperado.left);
      EXPECT_EQ(real.top, esperado.top);
      EXPECT_EQ(real.right, esperado.right);
      EXPECT_EQ(real.bottom, esperado.bottom);
    }
    ::PostMessageW(dialogo, WM_COMMAND, IDCANCEL, 0);
  });
  dlg.DoModal();
}

TEST(DialogoAEscala, EachPictureButtonShowsTheLargestSizeThatFitsAtTheScreensDpi) {
  CTamselDlg dlg;
  EnModal([&](HWND dialogo) {
    const UINT dpi = ::GetDpiForWindow(dialogo);
    SCOPED_TRACE(std::to_string(dpi) + " DPI");
    struct Boton {
      int id;
      HBITMAP mostrada;
      const CBitmapEscalas& imagen;
    };
    const Boton botones[] = {
        {IDC_VEREDICTO, dlg.m_hbmpNoValido, dlg.m_bmpNoValido},
        {IDCANCEL, dlg.m_hbmpSalir, dlg.m_bmpSalir},
    };
    for (const Boton& b : botones) {
      SCOPED_TRACE("button " + std::to_string(b.id));
      EXPECT_EQ(Imagen(dialogo, b.id), b.mostrada);
      const SIZE hueco = TamanoCliente(::GetDlgItem(dialogo, b.id));
      const int veces = TamanoDe(b.mostrada).cx / kLado;
      EXPECT_EQ(b.mostrada, b.imagen.Escala(veces));
      EXPECT_LE(kLado * veces, hueco.cx);  // it fits
      EXPECT_LE(kLado * veces, hueco.cy);
      if (veces < 3) {  // and the next size would not
        EXPECT_TRUE(kLado * (veces + 1) > hueco.cx || kLado * (veces + 1) > hueco.cy);
      }
      // The scales the end-to-end run looks for on the screen.
      if (dpi == 96 || dpi == 192) {
        EXPECT_EQ(veces, static_cast<int>(dpi / 96));
      }
    }
    // The tick waits at the same size as the cross.
    EXPECT_EQ(TamanoDe(dlg.m_hbmpValido).cx, TamanoDe(dlg.m_hbmpNoValido).cx);
    ::PostMessageW(dialogo, WM_COMMAND, IDCANCEL, 0);
  });
  dlg.DoModal();
}

// What Windows does when the dialog moves to a monitor of another scale, as far as Wine lets a
// test do it: the dialog manager lays the dialog out anew and then WM_DPICHANGED arrives. The
// pictures are chosen again only once the message the dialog posts itself is handled.
TEST(DialogoAEscala, AfterADpiChangeEachButtonTakesTheSizeThatFitsItsNewSize) {
  CTamselDlg dlg;
  EnModal([&](HWND dialogo) {
    HWND veredicto = ::GetDlgItem(dialogo, IDC_VEREDICTO);
    HWND salir = ::GetDlgItem(dialogo, IDCANCEL);
    const SIZE veredicto_antes = TamanoCliente(veredicto);
    const SIZE salir_antes = TamanoCliente(salir);
    ::SetDlgItemTextA(dialogo, IDC_NUMERO, "0-306-40615-2");  // the tick
    for (const Botones& b : {kBotones[4], kBotones[6], kBotones[3], kBotones[0]}) {
      SCOPED_TRACE(b.escala);
      const HBITMAP antes = Imagen(dialogo, IDC_VEREDICTO);
      ::SetWindowPos(veredicto, nullptr, 0, 0, b.veredicto.cx, b.veredicto.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      ::SetWindowPos(salir, nullptr, 0, 0, b.salir.cx, b.salir.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      RECT ventana = {};
      ::GetWindowRect(dialogo, &ventana);
      ::SendMessageW(dialogo, WM_DPICHANGED, MAKEWPARAM(96 * b.veces, 96 * b.veces),
                     reinterpret_cast<LPARAM>(&ventana));
      EXPECT_EQ(Imagen(dialogo, IDC_VEREDICTO), antes);  // not yet: the layout comes first
      MSG mensaje;
      ASSERT_TRUE(
          ::PeekMessageW(&mensaje, dialogo, WM_ELEGIR_IMAGENES, WM_ELEGIR_IMAGENES, PM_REMOVE));
      ::DispatchMessageW(&mensaje);
      EXPECT_EQ(Imagen(dialogo, IDC_VEREDICTO), dlg.m_bmpValido.Escala(b.veces));
      EXPECT_EQ(Imagen(dialogo, IDCANCEL), dlg.m_bmpSalir.Escala(b.veces));
      EXPECT_EQ(dlg.m_hbmpValido, dlg.m_bmpValido.Escala(b.veces));
      EXPECT_EQ(dlg.m_hbmpNoValido, dlg.m_bmpNoValido.Escala(b.veces));
    }
    // Back at the size the dialog opened with, the next keystroke shows the cross at its size.
    ::SetWindowPos(veredicto, nullptr, 0, 0, veredicto_antes.cx, veredicto_antes.cy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::SetWindowPos(salir, nullptr, 0, 0, salir_antes.cx, salir_antes.cy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::SendMessageW(dialogo, WM_ELEGIR_IMAGENES, 0, 0);
    ::SetDlgItemTextA(dialogo, IDC_NUMERO, "0-306-40615-3");
    EXPECT_EQ(TamanoDe(Imagen(dialogo, IDC_VEREDICTO)).cx,
              kLado * EscalaQueCabe(veredicto_antes, {kLado, kLado}, 3));
    EXPECT_EQ(Imagen(dialogo, IDC_VEREDICTO), dlg.m_hbmpNoValido);
    ::PostMessageW(dialogo, WM_COMMAND, IDCANCEL, 0);
  });
  dlg.DoModal();
}

}  // namespace

// Whether every text of a dialog fits its control at the screen's DPI, measured with the control's
// own font: a caption on one line within its control (a push button keeps a few pixels of its
// frame), and the verdict line, wrapped as the edit control wraps it, within its formatting
// rectangle; every control inside the dialog's client area.
void TextosCaben(HWND dialogo) {
  const SIZE cliente = TamanoCliente(dialogo);
  for (HWND c = ::GetWindow(dialogo, GW_CHILD); c != nullptr; c = ::GetWindow(c, GW_HWNDNEXT)) {
    const std::string texto = TextoUtf8(c);
    SCOPED_TRACE("control " + std::to_string(::GetDlgCtrlID(c)) + ": " + texto);
    RECT r = {};
    ::GetWindowRect(c, &r);
    ::MapWindowPoints(HWND_DESKTOP, dialogo, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_GE(r.left, 0);
    EXPECT_GE(r.top, 0);
    EXPECT_LE(r.right, cliente.cx);
    EXPECT_LE(r.bottom, cliente.cy);

    const LONG estilo = ::GetWindowLongW(c, GWL_STYLE);
    wchar_t clase[16] = {};
    ::GetClassNameW(c, clase, 16);
    const bool boton = ::lstrcmpiW(clase, L"Button") == 0;
    const bool edicion = ::lstrcmpiW(clase, L"Edit") == 0;
    if (texto.empty() || (boton && (estilo & BS_BITMAP) != 0)) continue;  // nothing drawn

    std::wstring ancho(static_cast<size_t>(::GetWindowTextLengthW(c)) + 1, L'\0');
    ancho.resize(
        static_cast<size_t>(::GetWindowTextW(c, ancho.data(), static_cast<int>(ancho.size()))));
    HDC dc = ::GetDC(c);
    HGDIOBJ antes =
        ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(c, WM_GETFONT, 0, 0)));
    RECT hueco = {};
    ::GetClientRect(c, &hueco);
    if (edicion) ::SendMessageW(c, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&hueco));
    if (boton) ::InflateRect(&hueco, -3 * ::GetSystemMetrics(SM_CXEDGE), 0);  // frame, focus
    RECT medido = {0, 0, hueco.right - hueco.left, 0};
    const UINT formato =
        DT_CALCRECT | DT_NOPREFIX |
        ((estilo & ES_MULTILINE) != 0 && edicion ? DT_WORDBREAK | DT_EDITCONTROL : DT_SINGLELINE);
    ::DrawTextW(dc, ancho.c_str(), static_cast<int>(ancho.size()), &medido, formato);
    ::SelectObject(dc, antes);
    ::ReleaseDC(c, dc);
    EXPECT_LE(medido.right, hueco.right - hueco.left);
    EXPECT_LE(medido.bottom, hueco.bottom - hueco.top);
  }
}

// At the DPI of the run (96 and 192 in the suite) nothing is clipped: the main dialog with each of
// the longest verdicts (a valid number's three lines with the longest group name, every reason) and
// the About box.
TEST(DialogoAEscala, EveryTextFitsItsControl) {
  static constexpr const char* kNumeros[] = {
      "",                   // the hint
      "9789290000006",      // the longest group name
      "9789932000005",      // the second longest
      "978-0-306-40615-7",  // three lines
      "978-0-306-40615-8",  // a wrong check digit
      "4006381333931",      // no book number
      "0-306-40615",        // a digit missing
  };
  EnModal([&](HWND dialogo) {
    SCOPED_TRACE(std::to_string(::GetDpiForWindow(dialogo)) + " DPI");
    for (const char* numero : kNumeros) {
      SCOPED_TRACE(numero);
      ::SetDlgItemTextA(dialogo, IDC_NUMERO, numero);
      TextosCaben(dialogo);
    }
    EnModal([](HWND acerca) {
      TextosCaben(acerca);
      ::PostMessageW(acerca, WM_COMMAND, IDOK, 0);
    });
    ::SendMessageW(dialogo, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    ::PostMessageW(dialogo, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(theApp.InitInstance(), FALSE);  // the About box owned by the main window, as in use
}
