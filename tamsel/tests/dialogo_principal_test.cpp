// tamsel/tests/dialogo_principal_test.cpp: the main dialog as a person meets it, under Wine.
#include <gtest/gtest.h>

#include <string>

#include "app/Tamsel.h"
#include "app/TamselDlg.h"
#include "app/linea.h"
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

// The verdict in words, under the box and as the verdict button's name (its window text, which a
// screen reader reads), for every reason and form the library gives.
struct Linea {
  const char* numero;
  const char* linea;  // UTF-8
};
constexpr Linea kLineas[] = {
    // An empty box: the hint.
    {"", "Escriba un ISBN de 10 o 13 cifras"},
    // Valid: hyphenated, the other form, the group (in UTF-8 where its name is not ASCII).
    {"843760494X", "Válido: 84-376-0494-X\r\nISBN-13: 978-84-376-0494-7\r\nGrupo: Spain"},
    {"978-0-306-40615-7",
     "Válido: 978-0-306-40615-7\r\nISBN-10: 0-306-40615-2\r\nGrupo: English language"},
    {"9789990400007", "Válido: 978-99904-0-000-7\r\nISBN-10: 99904-0-000-8\r\nGrupo: Curaçao"},
    // A 979 number has no ten-digit form; a group without ranges gives no hyphens.
    {"979-10-90636-07-1", "Válido: 979-10-90636-07-1\r\nGrupo: France"},
    {"9786110000000", "Válido: 9786110000000\r\nISBN-10: 6110000000\r\nGrupo: Thailand"},
    // Letters beside the digits: the reason, though the tick keeps the classic sum over the digits.
    {"ISBN 0-306-40615-2",
     "Sobran caracteres: un ISBN lleva solo cifras (la última puede ser X) y separadores"},
    {"abc", "Sobran caracteres: un ISBN lleva solo cifras (la última puede ser X) y separadores"},
    // A wrong check digit, and the right one (an X for ten).
    {"0-306-40615-3", "Cifra de control errónea: la correcta es 2"},
    {"84-376-0494-6", "Cifra de control errónea: la correcta es X"},
    {"978-0-306-40615-8", "Cifra de control errónea: la correcta es 7"},
    // Thirteen digits that are no book number.
    {"4006381333931", "No es de un libro: 13 cifras que no empiezan por 978 ni 979"},
    // A digit missing, one too many: the count (the tick may still show, by the sum).
    {"0-306-40615", "Faltan o sobran cifras: un ISBN tiene 10 (la última puede ser X) o 13"},
    {"0-306-40615-27", "Faltan o sobran cifras: un ISBN tiene 10 (la última puede ser X) o 13"},
};

TEST(DialogoPrincipal, TheLineAndTheVerdictsNameSayTheLibrarysVerdictInWords) {
  CTamselDlg dlg;
  EnModal([&](HWND dialogo) {
    HWND linea = ::GetDlgItem(dialogo, IDC_LINEA);
    HWND boton = ::GetDlgItem(dialogo, IDC_VEREDICTO);
    ASSERT_NE(linea, nullptr);
    // At the start: the hint, with the cross.
    EXPECT_EQ(TextoUtf8(linea), kLineas[0].linea);
    EXPECT_EQ(TextoUtf8(boton), kLineas[0].linea);
    for (const Linea& caso : kLineas) {
      SCOPED_TRACE(caso.numero);
      ::SetDlgItemTextA(dialogo, IDC_NUMERO, "0");  // another verdict first
      ::SetDlgItemTextA(dialogo, IDC_NUMERO, caso.numero);
      EXPECT_EQ(TextoUtf8(linea), caso.linea);
      EXPECT_EQ(TextoUtf8(boton), caso.linea);
      EXPECT_EQ(LineaVeredicto(caso.numero), caso.linea);
      // The picture keeps its own rule.
      EXPECT_EQ(Imagen(dialogo, IDC_VEREDICTO),
                moneda::ValidarNumeroLibro(caso.numero) ? dlg.m_hbmpValido : dlg.m_hbmpNoValido);
    }
    // Read-only, and its words can be selected (for copying).
    const LONG estilo = ::GetWindowLongW(linea, GWL_STYLE);
    EXPECT_NE(estilo & ES_READONLY, 0);
    ::SendMessageW(linea, EM_SETSEL, 0, -1);
    DWORD desde = 1, hasta = 0;
    ::SendMessageW(linea, EM_GETSEL, reinterpret_cast<WPARAM>(&desde),
                   reinterpret_cast<LPARAM>(&hasta));
    EXPECT_EQ(desde, 0u);
    EXPECT_EQ(hasta, static_cast<DWORD>(::GetWindowTextLengthW(linea)));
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
