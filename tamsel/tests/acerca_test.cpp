// tamsel/tests/acerca_test.cpp: the system menu, the About box, the contact links and the notices.
#include <gtest/gtest.h>

#include <iterator>  // std::size
#include <string>
#include <vector>

#include "app/Tamsel.h"
#include "app/TamselDlg.h"
#include "app/enlaces.h"
#include "guion.h"
#include "moneda/aviso.h"
#include "moneda/codificacion.h"
#include "res/resource.h"

namespace {

// The main dialog's entry box and verdict picture, to see that something left them alone.
struct Estado {
  // The text is kept as a std::string, so two snapshots compare by content and not by buffer.
  std::string texto;
  HBITMAP imagen;
  // The defaulted comparison checks texto and then imagen, so a change in either one makes two
  // snapshots unequal.
  bool operator==(const Estado&) const = default;
};
// Both values are read again on each call: a snapshot is taken before an action and compared with
// one taken after it.
Estado EstadoDe(HWND principal) {
  return {Texto(principal, IDC_NUMERO), Imagen(principal, IDC_VEREDICTO)};
}

// The About entry is the last item of the system menu, with a separator just before it. Positions
// n - 1 and n - 2 are therefore checked, and the ASSERT_GE stops the test first if there are fewer
// than two items.
TEST(MenuDeSistema, EndsWithASeparatorAndTheAboutEntry) {
  EnModal([](HWND dialogo) {
    HMENU menu = ::GetSystemMenu(dialogo, FALSE);
    ASSERT_NE(menu, nullptr);
    const int n = ::GetMenuItemCount(menu);
    ASSERT_GE(n, 2);
    MENUITEMINFOW separador = {};
    separador.cbSize = sizeof separador;
    separador.fMask = MIIM_FTYPE;
    // TRUE makes n - 2 a position, not a command identifier, and MIIM_FTYPE asks for fType only.
    ASSERT_TRUE(::GetMenuItemInfoW(menu, static_cast<UINT>(n - 2), TRUE, &separador));
    EXPECT_TRUE(separador.fType & MFT_SEPARATOR);
    // GetMenuItemID takes a position here, so this checks the command that the last item sends.
    EXPECT_EQ(::GetMenuItemID(menu, n - 1), static_cast<UINT>(IDM_ABOUTBOX));
    char texto[64] = {};
    ::GetMenuStringA(menu, static_cast<UINT>(n - 1), texto, sizeof texto, MF_BYPOSITION);
    EXPECT_STREQ(texto, "Acerca de Tamsel");
    ::PostMessageW(dialogo, WM_COMMAND, IDCANCEL, 0);
  });
  // InitInstance runs the main dialog modally and gives FALSE once it has ended, here through the
  // posted IDCANCEL.
  EXPECT_EQ(theApp.InitInstance(), FALSE);
}

TEST(MenuDeSistema, AboutCommandRunsTheAboutBoxModallyAndLeavesTheMainDialogAsItWas) {
  // The low four bits of a system command are the system's: 0x0013 is the About command too.
  for (const WPARAM orden : {WPARAM{IDM_ABOUTBOX}, WPARAM{IDM_ABOUTBOX | 0x3}}) {
    SCOPED_TRACE(orden);
    int acerca_vistos = 0;
    EnModal([&](HWND principal) {
      // m_pMainWnd is the running main dialog, so its bitmap handles can be compared with the
      // picture shown.
      auto* dlg = static_cast<CTamselDlg*>(theApp.m_pMainWnd);
      ::SetDlgItemTextA(principal, IDC_NUMERO, "0-306-40615-2");
      // A valid number first sets the tick, so the snapshot holds a state other than the starting
      // cross, and that tick must survive the About box.
      const Estado antes = EstadoDe(principal);
      EXPECT_EQ(antes.imagen, dlg->m_hbmpValido);
      // This callback is registered before the WM_SYSCOMMAND below, because SendMessageW does not
      // return until the About box is closed.
      EnModal([&](HWND acerca) {
        ++acerca_vistos;
        EXPECT_NE(acerca, principal);
        EXPECT_EQ(::GetWindow(acerca, GW_OWNER), principal);
        EXPECT_FALSE(::IsWindowEnabled(principal));  // modal: the main dialog waits
        char titulo[32] = {};
        ::GetWindowTextA(acerca, titulo, sizeof titulo);
        EXPECT_STREQ(titulo, "Acerca de Tamsel");
        ::SendDlgItemMessageW(acerca, IDOK, BM_CLICK, 0, 0);  // "Aceptar"
      });
      ::SendMessageW(principal, WM_SYSCOMMAND, orden, 0);  // returns when the About box is closed
      EXPECT_TRUE(::IsWindowEnabled(principal));
      EXPECT_EQ(EstadoDe(principal), antes);
      ::PostMessageW(principal, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(theApp.InitInstance(), FALSE);
    // One About box per command: a second one would raise the count, and none would leave it at
    // zero.
    EXPECT_EQ(acerca_vistos, 1);
  }
}

TEST(MenuDeSistema, AboutBoxClosesByEscAndByItsCloseBox) {
  struct Caso {
    const char* nombre;
    void (*cerrar)(HWND acerca);
    INT_PTR resultado;  // what DoModal() gives
  };
  // Aceptar ends the About box with IDOK, while Esc and the close box both end it with IDCANCEL.
  static constexpr Caso kCasos[] = {
      {"Aceptar", [](HWND a) { ::SendDlgItemMessageW(a, IDOK, BM_CLICK, 0, 0); }, IDOK},
      {"Esc key", [](HWND) { ::PostMessageW(::GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0); }, IDCANCEL},
      {"close box", [](HWND a) { ::PostMessageW(a, WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL},
  };
  for (const Caso& caso : kCasos) {
    SCOPED_TRACE(caso.nombre);
    // The About box is run here on its own, so DoModal's result can be read directly.
    CAboutDlg acerca;
    EnModal([&](HWND dialogo) { caso.cerrar(dialogo); });
    EXPECT_EQ(acerca.DoModal(), caso.resultado);
  }
}

// Minimise and restore must get the default handling. The list of visible windows, taken before
// them, must match afterwards, which shows that no About box opened.
TEST(MenuDeSistema, OtherSystemCommandsGetTheDefaultHandling) {
  CTamselDlg dlg;
  EnModal([](HWND dialogo) {
    const auto ventanas = VentanasVisibles();
    ::SendMessageW(dialogo, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(::IsIconic(dialogo));
    ::SendMessageW(dialogo, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(::IsIconic(dialogo));
    EXPECT_EQ(VentanasVisibles(), ventanas);              // no About box
    ::PostMessageW(dialogo, WM_SYSCOMMAND, SC_CLOSE, 0);  // the close box: Cancel
  });
  // SC_CLOSE ends the dialog as Cancel does, so DoModal gives IDCANCEL.
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST(Enlaces, StoredTargetsDecodeToTheirAddresses) {
  struct Caso {
    const char* nombre;
    const char* almacenado;
    const char* plano;
  };
  static constexpr Caso kCasos[] = {
      {"main dialog web", kWebPrincipal, "https://www.example.com/tamsel"},
      {"About e-mail", kCorreoAcerca, "mailto:tamsel@example.org"},
      {"About web", kWebAcerca, "https://www.example.org/tamsel"},
  };
  for (const Caso& caso : kCasos) {
    SCOPED_TRACE(caso.nombre);
    EXPECT_EQ(moneda::DecodificarTexto(caso.almacenado), caso.plano);
    // npos means the plain address appears nowhere in the stored string.
    EXPECT_EQ(std::string(caso.almacenado).find(caso.plano), std::string::npos);
  }
}

TEST(Enlaces, EachButtonOpensItsDecodedTargetOncePerClick) {
  // Its Llamadas() list is read after the run and matched, in order, against the six clicks below.
  GrabadorShell shell;
  // Both window handles are filled in inside the callbacks, so the window passed with each call
  // can be checked after both dialogs are gone.
  HWND principal = nullptr;
  HWND acerca = nullptr;
  EnModal([&](HWND dialogo) {
    principal = dialogo;
    ::SendDlgItemMessageW(dialogo, IDC_WEB, BM_CLICK, 0, 0);
    ::SendDlgItemMessageW(dialogo, IDC_WEB, BM_CLICK, 0, 0);
    EnModal([&](HWND dialogo_acerca) {
      acerca = dialogo_acerca;
      ::SendDlgItemMessageW(dialogo_acerca, IDC_CORREO, BM_CLICK, 0, 0);
      ::SendDlgItemMessageW(dialogo_acerca, IDC_CORREO, BM_CLICK, 0, 0);
      ::SendDlgItemMessageW(dialogo_acerca, IDC_WEB, BM_CLICK, 0, 0);
      ::SendDlgItemMessageW(dialogo_acerca, IDC_WEB, BM_CLICK, 0, 0);
      EXPECT_TRUE(::IsWindowVisible(dialogo_acerca));  // stays open after a link
      ::PostMessageW(dialogo_acerca, WM_COMMAND, IDOK, 0);
    });
    ::SendMessageW(dialogo, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    ::PostMessageW(dialogo, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(theApp.InitInstance(), FALSE);

  struct Esperada {
    HWND hwnd;
    const char* archivo;
  };
  const Esperada esperadas[] = {
      {principal, "https://www.example.com/tamsel"}, {principal, "https://www.example.com/tamsel"},
      {acerca, "mailto:tamsel@example.org"},         {acerca, "mailto:tamsel@example.org"},
      {acerca, "https://www.example.org/tamsel"},    {acerca, "https://www.example.org/tamsel"},
  };
  // Two clicks on each of three buttons give six calls, in click order. The ASSERT stops the loop
  // from indexing past the end of the list.
  ASSERT_EQ(shell.Llamadas().size(), std::size(esperadas));
  for (size_t i = 0; i < std::size(esperadas); ++i) {
    SCOPED_TRACE(testing::Message() << "call " << i << ", " << esperadas[i].archivo);
    const LlamadaShell& llamada = shell.Llamadas()[i];
    EXPECT_EQ(llamada.hwnd, esperadas[i].hwnd);
    EXPECT_EQ(llamada.verbo, "open");
    EXPECT_EQ(llamada.archivo, esperadas[i].archivo);
    EXPECT_TRUE(llamada.sin_parametros);
    EXPECT_TRUE(llamada.sin_carpeta);
    EXPECT_EQ(llamada.mostrar, 10);
  }
}

TEST(Enlaces, FailingOpenChangesNothing) {
  // The recorder answers SE_ERR_NOASSOC, so every open fails. The dialogs must still show no
  // window of their own and keep their state.
  GrabadorShell shell(SE_ERR_NOASSOC);
  EnModal([&](HWND principal) {
    ::SetDlgItemTextA(principal, IDC_NUMERO, "12");
    const Estado antes = EstadoDe(principal);
    const auto ventanas = VentanasVisibles();
    ::SendDlgItemMessageW(principal, IDC_WEB, BM_CLICK, 0, 0);
    EXPECT_EQ(EstadoDe(principal), antes);
    EXPECT_EQ(VentanasVisibles(), ventanas);  // no message of the program's own
    EnModal([&](HWND acerca) {
      const auto con_acerca = VentanasVisibles();
      ::SendDlgItemMessageW(acerca, IDC_CORREO, BM_CLICK, 0, 0);
      ::SendDlgItemMessageW(acerca, IDC_WEB, BM_CLICK, 0, 0);
      EXPECT_EQ(VentanasVisibles(), con_acerca);
      EXPECT_TRUE(::IsWindowVisible(acerca));
      ::PostMessageW(acerca, WM_COMMAND, IDOK, 0);
    });
    ::SendMessageW(principal, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    EXPECT_EQ(EstadoDe(principal), antes);
    ::PostMessageW(principal, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(theApp.InitInstance(), FALSE);
  // Each failing open is still attempted once: one from the main dialog and two from the About
  // box.
  EXPECT_EQ(shell.Llamadas().size(), 3u);
}

TEST(Avisos, ShowAMessageBoxOverTheMainWindow) {
  // Setting nullptr hands back the handler in place, and the next line puts it straight back. This
  // reads the handler without leaving it changed.
  const moneda::ManejadorAviso manejador = moneda::AsignarManejadorAviso(nullptr);
  moneda::AsignarManejadorAviso(manejador);
  EXPECT_EQ(manejador, &MostrarAviso);  // set by the application object
  bool visto = false;
  EnModal([&](HWND principal) {
    EnModal([&](HWND caja) {
      visto = true;
      EXPECT_EQ(::GetWindow(caja, GW_OWNER), principal);
      char titulo[64] = {};
      ::GetWindowTextA(caja, titulo, sizeof titulo);
      EXPECT_STREQ(titulo, theApp.m_pszAppName);
      // In the message box, the control with ID 0xFFFF holds the message text.
      EXPECT_EQ(Texto(caja, 0xFFFF), "Importe fuera de rango");
      EXPECT_NE(::GetDlgItem(caja, IDOK), nullptr);
      EXPECT_EQ(::GetDlgItem(caja, IDCANCEL), nullptr);  // OK alone
      ::PostMessageW(caja, WM_COMMAND, IDOK, 0);
    });
    moneda::EnviarAviso("Importe fuera de rango");
    ::PostMessageW(principal, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(theApp.InitInstance(), FALSE);
  // visto shows that the box appeared at all; without it, the expectations inside the callback
  // might never have run.
  EXPECT_TRUE(visto);
}

}  // namespace
