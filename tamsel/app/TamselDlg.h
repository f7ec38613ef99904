// tamsel/app/TamselDlg.h: the dialogs of Tamsel.
//
// Classes in this file:
//   CAboutDlg   the About box (template 100): version, author and two contact buttons
//   CTamselDlg  the main dialog (template 102): the book-number box and its verdict picture
#ifndef APP_TAMSELDLG_H_
#define APP_TAMSELDLG_H_

#include <windows.h>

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

class CTamselDlg : public CDialog {
 public:
  explicit CTamselDlg(CWnd* pParent = nullptr);

  // Validar(): checks the entry box's text (moneda::ValidarNumeroLibro) and shows the tick (130)
  // or the cross (129) on button 1001; 1 for valid, 0 for not.
  int Validar();

  // Dialog data, in this order (members are destroyed in the reverse one).
  CBitmap m_bmpValido;    // bitmap 130, the tick
  CBitmap m_bmpNoValido;  // bitmap 129, the cross
  CBitmap m_bmpSalir;     // bitmap 133, the exit sign
  HBITMAP m_hbmpSalir;    // borrowed handles of the three, what the buttons are given
  HBITMAP m_hbmpValido;
  HBITMAP m_hbmpNoValido;
  CButton m_btnCancelar;   // control 2
  CButton m_btnVeredicto;  // control 1001, the verdict picture
  HICON m_hIcon;           // icon 128, owned by the system

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  void OnSysCommand(UINT nID, LPARAM lParam);  // IDM_ABOUTBOX runs the About box
  void OnPaint();                              // minimised: the icon, centred
  HCURSOR OnQueryDragIcon();                   // the icon
  int OnChangeNumero();                        // every change of box 1000: Validar()
  void OnWeb();                                // button 1003: opens the main web target

  DECLARE_MESSAGE_MAP()
};

// PosicionIcono(): where the minimised window draws its icon, centred in `cliente` with the odd
// pixel on the right and bottom: x = (width - ancho + 1) / 2, truncated toward zero.
//   PosicionIcono({0, 0, 36, 36}, 32, 32) == POINT{2, 2}
POINT PosicionIcono(const RECT& cliente, int ancho, int alto);

#endif  // APP_TAMSELDLG_H_
