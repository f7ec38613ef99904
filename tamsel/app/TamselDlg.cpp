// tamsel/app/TamselDlg.cpp: the dialogs of Tamsel.
#include "app/TamselDlg.h"

#include "app/Tamsel.h"           // theApp
#include "app/enlaces.h"          // AbrirEnlace and the stored targets
#include "app/linea.h"            // LineaVeredicto
#include "moneda/numero_libro.h"  // moneda::ValidarNumeroLibro
#include "ui/aplicacion.h"        // AfxLoadString
#include "ui/menu.h"

// CAboutDlg

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
}

// clang-format off
BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
  ON_BN_CLICKED(IDC_CORREO, OnCorreo)
  ON_BN_CLICKED(IDC_WEB, OnWeb)
END_MESSAGE_MAP()
// clang-format on

void CAboutDlg::OnCorreo() {
  AbrirEnlace(GetSafeHwnd(), kCorreoAcerca);
}

void CAboutDlg::OnWeb() {
  AbrirEnlace(GetSafeHwnd(), kWebAcerca);
}

// CTamselDlg

namespace {

// The size of a window's client area.
SIZE TamanoCliente(const CWnd& ventana) {
  RECT cliente;
  ventana.GetClientRect(&cliente);
  return SIZE{cliente.right - cliente.left, cliente.bottom - cliente.top};
}

}  // namespace

CTamselDlg::CTamselDlg(CWnd* pParent) : CDialog(IDD_TAMSEL_DIALOG, pParent) {
  m_hIcon = theApp.LoadIcon(IDR_MAINFRAME);
  // Each picture is loaded at three scales.
  m_bmpValido.LoadBitmaps(IDB_VALIDO, IDB_VALIDO_2X, IDB_VALIDO_3X);
  m_bmpNoValido.LoadBitmaps(IDB_NOVALIDO, IDB_NOVALIDO_2X, IDB_NOVALIDO_3X);
  m_bmpSalir.LoadBitmaps(IDB_SALIR, IDB_SALIR_2X, IDB_SALIR_3X);
  // The buttons have no size yet, so the 1x handles stand until ElegirImagenes measures the
  // buttons in OnInitDialog.
  m_hbmpValido = m_bmpValido.Escala(1);
  m_hbmpNoValido = m_bmpNoValido.Escala(1);
  m_hbmpSalir = m_bmpSalir.Escala(1);
}

void CTamselDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // These ties are what ElegirImagenes and Validar act on, so any use of the buttons comes after
  // the base OnInitDialog.
  DDX_Control(pDX, IDCANCEL, m_btnCancelar);
  DDX_Control(pDX, IDC_VEREDICTO, m_btnVeredicto);
  DDX_Control(pDX, IDC_LINEA, m_linea);
}

// clang-format off
BEGIN_MESSAGE_MAP(CTamselDlg, CDialog)
  ON_WM_SYSCOMMAND()
  ON_WM_PAINT()
  ON_WM_QUERYDRAGICON()
  ON_EN_CHANGE(IDC_NUMERO, OnChangeNumero)
  ON_BN_CLICKED(IDC_WEB, OnWeb)
  ON_MESSAGE(WM_DPICHANGED, OnDpiChanged)
  ON_MESSAGE(WM_ELEGIR_IMAGENES, OnElegirImagenes)
END_MESSAGE_MAP()
// clang-format on

BOOL CTamselDlg::OnInitDialog() {
  CDialog::OnInitDialog();

  // The system menu may be absent, and the About item is added only when its string loads.
  if (CMenu menu = GetSystemMenu(FALSE); menu.GetSafeHmenu() != nullptr) {
    const std::string acerca = AfxLoadString(IDS_ABOUTBOX);
    if (!acerca.empty()) {
      menu.AppendMenu(MF_SEPARATOR);
      menu.AppendMenu(MF_STRING, IDM_ABOUTBOX, acerca.c_str());
    }
  }

  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);

  // The pictures are chosen after the base call has tied the buttons to their controls; before any
  // bitmap is set the verdict button matches neither handle, so it gets the cross.
  ElegirImagenes();
  // The hint in words; the picture stays the cross until the first change.
  Decir(LineaVeredicto(""));
  return TRUE;  // the focus goes to the first tab stop, the Cancel button
}

void CTamselDlg::OnSysCommand(UINT nID, [[maybe_unused]] LPARAM lParam) {
  // The system uses the four low bits of nID, so they are masked off before comparing.
  if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
    CAboutDlg dlgAbout;
    dlgAbout.DoModal();
  } else {
    Default();  // the same nID and lParam, as the message came
  }
}

void CTamselDlg::OnPaint() {
  if (!IsIconic()) {
    Default();
    return;
  }
  CPaintDC dc(this);
  // The background is erased the way a minimised window expects before the icon is drawn over it.
  SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
  RECT cliente;
  GetClientRect(&cliente);
  const POINT punto =
      PosicionIcono(cliente, ::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON));
  dc.DrawIcon(punto.x, punto.y, m_hIcon);
}

HCURSOR CTamselDlg::OnQueryDragIcon() {
  // The same handle serves as the drag cursor.
  return static_cast<HCURSOR>(m_hIcon);
}

int CTamselDlg::OnChangeNumero() {
  return Validar();
}

void CTamselDlg::OnWeb() {
  AbrirEnlace(GetSafeHwnd(), kWebPrincipal);
}

LRESULT CTamselDlg::OnDpiChanged(WPARAM, LPARAM) {
  // Posting instead of calling lets Default() lay the controls out at the new DPI first, so
  // ElegirImagenes measures the new sizes.
  PostMessage(WM_ELEGIR_IMAGENES);
  return Default();
}

LRESULT CTamselDlg::OnElegirImagenes(WPARAM, LPARAM) {
  ElegirImagenes();
  return 0;
}

void CTamselDlg::ElegirImagenes() {
  // This must be read before the handles are replaced below, because it compares against the old
  // tick handle.
  const bool valido = m_btnVeredicto.GetBitmap() == m_hbmpValido;
  const SIZE veredicto = TamanoCliente(m_btnVeredicto);
  m_hbmpValido = m_bmpValido.QueCabe(veredicto);
  m_hbmpNoValido = m_bmpNoValido.QueCabe(veredicto);
  m_hbmpSalir = m_bmpSalir.QueCabe(TamanoCliente(m_btnCancelar));
  m_btnVeredicto.SetBitmap(valido ? m_hbmpValido : m_hbmpNoValido);
  m_btnCancelar.SetBitmap(m_hbmpSalir);
}

int CTamselDlg::Validar() {
  const std::string numero = GetDlgItem(IDC_NUMERO).GetWindowText();
  // Every edit is validated in full, including an empty box, which gives the cross.
  const bool valido = moneda::ValidarNumeroLibro(numero);
  m_btnVeredicto.SetBitmap(valido ? m_hbmpValido : m_hbmpNoValido);
  Decir(LineaVeredicto(numero));
  return valido ? 1 : 0;
}

void CTamselDlg::Decir(std::string_view linea) {
  m_linea.SetWindowText(linea);
  m_btnVeredicto.SetWindowText(linea);
}

POINT PosicionIcono(const RECT& cliente, int ancho, int alto) {
  // These are offsets from the rectangle's corner; they equal positions because GetClientRect's
  // rectangle starts at 0,0.
  return POINT{(cliente.right - cliente.left - ancho + 1) / 2,
               (cliente.bottom - cliente.top - alto + 1) / 2};
}
