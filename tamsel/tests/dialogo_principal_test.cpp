// tamsel/tests/dialogo_principal_test.cpp: the main dialog as a person meets it, under Wine.
#include <gtest/gtest.h>

#include <string>

#include "app/Tamsel.h"
#include "app/TamselDlg.h"
#include "guion.h"
#include "moneda/numero_libro.h"
#include "res/resource.h"

namespace {

TEST(DialogoPrincipal, StartsWithCrossExitPictureAndFocusOnCancel) {
  CTamselDlg dlg;
  ASSERT_NE(dlg.m_hbmpNoValido, nullptr);
  ASSERT_NE(dlg.m_hbmpValido, nullptr);
  ASSERT_NE(dlg.m_hbmpSalir, nullptr);
  EXPECT_EQ(dlg.m_hbmpNoValido, dlg.m_bmpNoValido.Escala(1));
  bool corrio = false;
  EnModal([&](HWND dialogo) {
    corrio = true;
    EXPECT_EQ(dialogo, dlg.GetSafeHwnd());
    EXPECT_EQ(Imagen(dialogo, IDC_VEREDICTO), dlg.m_hbmpNoValido);
    EXPECT_EQ(Imagen(dialogo, IDCANCEL), dlg.m_hbmpSalir);
    EXPECT_EQ(::GetFocus(), ::GetDlgItem(dialogo, IDCANCEL));
    EXPECT_EQ(dlg.m_btnCancelar.GetSafeHwnd(), ::GetDlgItem(dialogo, IDCANCEL));
    EXPECT_EQ(dlg.m_btnVeredicto.GetSafeHwnd(), ::GetDlgItem(dialogo, IDC_VEREDICTO));
    EXPECT_EQ(Texto(dialogo, IDC_NUMERO), "");
    EXPECT_EQ(reinterpret_cast<HICON>(::SendMessageW(dialogo, WM_GETICON, ICON_BIG, 0)),
              dlg.m_hIcon);
    EXPECT_EQ(reinterpret_cast<HICON>(::SendMessageW(dialogo, WM_GETICON, ICON_SMALL, 0)),
              dlg.m_hIcon);
    ::PostMessageW(dialogo, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(corrio);
  EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
}

TEST(DialogoPrincipal, EveryChangeOfTheBoxChecksTheWholeText) {
  struct Caso {
    const char* texto;
    int valido;
  };
  // The wiring only: the whole text goes to the library and its answer picks the picture. The
  // rules are numero_libro_test.cpp's: here a valid number, the same with its last digit wrong,
  // and the empty box.
  static constexpr Caso kCasos[] = {
      {"0-306-40615-2", 1},
      {"0-306-40615-3", 0},
      {"", 1},
  };
  CTamselDlg dlg;
  EnModal([&](HWND dialogo) {
    HWND caja = ::GetDlgItem(dialogo, IDC_NUMERO);
    for (const Caso& caso : kCasos) {
      SCOPED_TRACE(caso.texto);
      const HBITMAP esperada = caso.valido ? dlg.m_hbmpValido : dlg.m_hbmpNoValido;
      // Start from the other picture, so that the change itself must set it.
      ::SendDlgItemMessageW(
          dialogo, IDC_VEREDICTO, BM_SETIMAGE, IMAGE_BITMAP,
          reinterpret_cast<LPARAM>(caso.valido ? dlg.m_hbmpNoValido : dlg.m_hbmpValido));
      ::SetWindowTextA(caja, caso.texto);  // EN_CHANGE, as a paste would
      EXPECT_EQ(Imagen(dialogo, IDC_VEREDICTO), esperada);
      EXPECT_EQ(Texto(dialogo, IDC_NUMERO), caso.texto);  // the box keeps what was typed
      EXPECT_EQ(dlg.Validar(), caso.valido);
      EXPECT_EQ(Imagen(dialogo, IDC_VEREDICTO), esperada);
    }
    ::PostMessageW(dialogo, WM_COMMAND, IDCANCEL, 0);
  });
  dlg.DoModal();
}

TEST(DialogoPrincipal, TypingRechecksOnEveryKeyAndTheEmptiedBoxShowsTheTick) {
  CTamselDlg dlg;
  EnModal([&](HWND dialogo) {
    HWND caja = ::GetDlgItem(dialogo, IDC_NUMERO);
    ::SetFocus(caja);
    std::string tecleado;
    for (const char c : std::string("0-306-40615-2")) {
      tecleado += c;
      SCOPED_TRACE(tecleado);
      Teclear(caja, std::string(1, c));
      EXPECT_EQ(Texto(dialogo, IDC_NUMERO), tecleado);
      EXPECT_EQ(Imagen(dialogo, IDC_VEREDICTO),
                moneda::ValidarNumeroLibro(tecleado) ? dlg.m_hbmpValido : dlg.m_hbmpNoValido);
    }
    EXPECT_EQ(Imagen(dialogo, IDC_VEREDICTO), dlg.m_hbmpValido);
    Teclear(caja, "7");
    EXPECT_EQ(Imagen(dialogo, IDC_VEREDICTO), dlg.m_hbmpNoValido);
    for (size_t i = 0; i < std::string("0-306-40615-27").size(); ++i) Teclear(caja, "\b");
    EXPECT_EQ(Texto(dialogo, IDC_NUMERO), "");
    EXPECT_EQ(Imagen(dialogo, IDC_VEREDICTO), dlg.m_hbmpValido);
    ::PostMessageW(dialogo, WM_COMMAND, IDCANCEL, 0);
  });
  dlg.DoModal();
}

TEST(DialogoPrincipal, VerdictButtonDoesNothing) {
  CTamselDlg dlg;
  GrabadorShell shell;
  EnModal([&](HWND dialogo) {
    ::SetDlgItemTextA(dialogo, IDC_NUMERO, "19");
    const auto ventanas = VentanasVisibles();
    ::SendDlgItemMessageW(dialogo, IDC_VEREDICTO, BM_CLICK, 0, 0);
    ::SendMessageW(dialogo, WM_COMMAND, MAKEWPARAM(IDC_VEREDICTO, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialogo, IDC_VEREDICTO)));
    EXPECT_TRUE(::IsWindowVisible(dialogo));
    EXPECT_EQ(Texto(dialogo, IDC_NUMERO), "19");
    EXPECT_EQ(Imagen(dialogo, IDC_VEREDICTO), dlg.m_hbmpValido);
    EXPECT_EQ(VentanasVisibles(), ventanas);
    ::PostMessageW(dialogo, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(shell.Llamadas().empty());
}

TEST(DialogoPrincipal, IconIsCentredWithTheOddPixelRightAndBelow) {
  struct Caso {
    const char* nombre;
    RECT cliente;
    int ancho, alto;
    LONG x, y;
  };
  static constexpr Caso kCasos[] = {
      {"36 x 36 client, 32 x 32 icon", {0, 0, 36, 36}, 32, 32, 2, 2},
      {"odd spare pixels round up", {0, 0, 37, 39}, 32, 32, 3, 4},
      {"icon fills the client area", {0, 0, 32, 32}, 32, 32, 0, 0},
      {"client area smaller: truncated toward zero", {0, 0, 30, 27}, 32, 32, 0, -2},
      {"client rectangle not at the origin", {10, 20, 46, 56}, 32, 32, 2, 2},
  };
  for (const Caso& caso : kCasos) {
    SCOPED_TRACE(caso.nombre);
    const POINT punto = PosicionIcono(caso.cliente, caso.ancho, caso.alto);
    EXPECT_EQ(punto.x, caso.x);
    EXPECT_EQ(punto.y, caso.y);
  }
}

// Counts the WM_ICONERASEBKGND messages that carry a paint context: the minimised painting.
int borrados_de_icono = 0;
LRESULT CALLBACK VerBorrado(int codigo, WPARAM wParam, LPARAM lParam) {
  const auto* mensaje = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (codigo == HC_ACTION && mensaje->message == WM_ICONERASEBKGND && mensaje->wParam != 0) {
    ++borrados_de_icono;
  }
  return ::CallNextHookEx(nullptr, codigo, wParam, lParam);
}

TEST(DialogoPrincipal, MinimisedWindowPaintsItsIconAndOffersItForDragging) {
  CTamselDlg dlg;
  EnModal([&](HWND dialogo) {
    HHOOK gancho =
        ::SetWindowsHookExW(WH_CALLWNDPROC, &VerBorrado, nullptr, ::GetCurrentThreadId());
    ASSERT_NE(gancho, nullptr);
    borrados_de_icono = 0;
    ::SendMessageW(dialogo, WM_PAINT, 0, 0);  // not minimised: the default painting
    EXPECT_EQ(borrados_de_icono, 0);

    ::SendMessageW(dialogo, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(::IsIconic(dialogo));
    ::SendMessageW(dialogo, WM_PAINT, 0, 0);
    EXPECT_EQ(borrados_de_icono, 1);
    EXPECT_EQ(reinterpret_cast<HICON>(::SendMessageW(dialogo, WM_QUERYDRAGICON, 0, 0)),
              dlg.m_hIcon);
    ::UnhookWindowsHookEx(gancho);

    ::SendMessageW(dialogo, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(::IsIconic(dialogo));
    ::PostMessageW(dialogo, WM_COMMAND, IDCANCEL, 0);
  });
  dlg.DoModal();
}

// How a person closes the dialog, and the command it ends with.
struct Cierre {
  const char* nombre;
  void (*hacer)(HWND dialogo);
  INT_PTR resultado;
};
constexpr Cierre kCierres[] = {
    {"Cancel button", [](HWND d) { ::SendDlgItemMessageW(d, IDCANCEL, BM_CLICK, 0, 0); }, IDCANCEL},
    {"Esc key", [](HWND) { ::PostMessageW(::GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0); }, IDCANCEL},
    {"close box", [](HWND d) { ::PostMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL},
    {"Enter key in the box",
     [](HWND d) {
       HWND caja = ::GetDlgItem(d, IDC_NUMERO);
       ::SetFocus(caja);
       ::PostMessageW(caja, WM_KEYDOWN, VK_RETURN, 0);
     },
     IDOK},
};

TEST(DialogoPrincipal, EveryWayOfClosingEndsTheModalRun) {
  for (const Cierre& cierre : kCierres) {
    SCOPED_TRACE(cierre.nombre);
    CTamselDlg dlg;
    EnModal([&](HWND dialogo) { cierre.hacer(dialogo); });
    EXPECT_EQ(dlg.DoModal(), cierre.resultado);
  }
}

TEST(Aplicacion, InitInstanceRunsTheMainDialogAndReturnsFalseHoweverItCloses) {
  for (const Cierre& cierre : kCierres) {
    SCOPED_TRACE(cierre.nombre);
    HWND principal = nullptr;
    EnModal([&](HWND dialogo) {
      principal = dialogo;
      ASSERT_NE(theApp.m_pMainWnd, nullptr);
      EXPECT_EQ(theApp.m_pMainWnd->GetSafeHwnd(), dialogo);
      char titulo[32] = {};
      ::GetWindowTextA(dialogo, titulo, sizeof titulo);
      EXPECT_STREQ(titulo, "Tamsel");
      cierre.hacer(dialogo);
    });
    EXPECT_EQ(theApp.InitInstance(), FALSE);
    EXPECT_NE(principal, nullptr);
    EXPECT_FALSE(::IsWindow(principal));
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);  // the dialog object is gone with the call
  }
}

}  // namespace
