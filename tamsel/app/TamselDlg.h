// tamsel/app/TamselDlg.h: the dialogs of Tamsel.
//
// Classes in this file:
//   CAboutDlg   the About box (template 100): version, author and two contact buttons
//   CTamselDlg  the main dialog (template 102): the book-number box, its verdict picture and the
//               verdict in words under it
#ifndef APP_TAMSELDLG_H_
#define APP_TAMSELDLG_H_

#include <windows.h>

#include <string_view>

#include "res/resource.h"
#include "ui/controles.h"
#include "ui/dialogo.h"
#include "ui/gdi.h"

class CAboutDlg : public CDialog {
 public:
  CAboutDlg();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

  void OnCorreo();  // button 1002: opens the e-mail target
  void OnWeb();     // button 1003: opens the About box's web target

  DECLARE_MESSAGE_MAP()
};

// The main dialog's own message, which it posts to itself: choose the pictures again for the size
// its buttons have now. wParam and lParam are 0.
inline constexpr UINT WM_ELEGIR_IMAGENES = WM_APP;

class CTamselDlg : public CDialog {
 public:
  explicit CTamselDlg(CWnd* pParent = nullptr);

  // Validar(): checks the entry box's text (moneda::ValidarNumeroLibro) and shows the tick (130)
  // or the cross (129) on button 1001; 1 for valid, 0 for not. The verdict in words
  // (LineaVeredicto) goes to line 1004 and is the button's name, which a screen reader reads.
  int Validar();

  // Dialog data, in this order (members are destroyed in the reverse one). Each picture is held
  // at 1, 2 and 3 times its size (bitmaps 1xx, 2xx, 3xx); a button shows the largest that fits
  // in its client area, chosen when the dialog opens and again after a change of DPI.
  CBitmapEscalas m_bmpValido;    // bitmaps 130, 230, 330: the tick
  CBitmapEscalas m_bmpNoValido;  // bitmaps 129, 229, 329: the cross
  CBitmapEscalas m_bmpSalir;     // bitmaps 133, 233, 333: the exit sign
  // Borrowed handles of the three at the chosen sizes, what the buttons are given (before the
  // dialog opens: at their own size).
  HBITMAP m_hbmpSalir;
  HBITMAP m_hbmpValido;
  HBITMAP m_hbmpNoValido;
  CButton m_btnCancelar;   // control 2
  CButton m_btnVeredicto;  // control 1001, the verdict picture
  CWnd m_linea;            // control 1004, the verdict in words
  HICON m_hIcon;           // icon 128, owned by the system

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  void OnSysCommand(UINT nID, LPARAM lParam);  // IDM_ABOUTBOX runs the About box
  void OnPaint();                              // minimised: the icon, centred
  HCURSOR OnQueryDragIcon();                   // the icon
  int OnChangeNumero();                        // every change of box 1000: Validar()
  void OnWeb();                                // button 1003: opens the main web target
  // WM_DPICHANGED: the system lays the dialog out at the new DPI (Default()); the pictures are
  // chosen afterwards, when the WM_ELEGIR_IMAGENES it posts arrives.
  LRESULT OnDpiChanged(WPARAM wParam, LPARAM lParam);
  LRESULT OnElegirImagenes(WPARAM wParam, LPARAM lParam);  // ElegirImagenes()

  // ElegirImagenes(): gives buttons 1001 and 2 the largest size of their pictures that fits in
  // them; the verdict button keeps showing the tick or the cross it showed (at first: the cross).
  void ElegirImagenes();

  // Decir(): shows `linea` (UTF-8) on line 1004 and makes it the verdict button's name.
  void Decir(std::string_view linea);

  DECLARE_MESSAGE_MAP()
};

// PosicionIcono(): where the minimised window draws its icon, centred in `cliente` with the odd
// pixel on the right and bottom: x = (width - ancho + 1) / 2, truncated toward zero.
//   PosicionIcono({0, 0, 36, 36}, 32, 32) == POINT{2, 2}
POINT PosicionIcono(const RECT& cliente, int ancho, int alto);

#endif  // APP_TAMSELDLG_H_
