// tamsel/ui/dialogo.cpp: modal dialogs run from their templates, and the binding of their controls.
#include "ui/dialogo.h"

#include "ui/aplicacion.h"  // AfxGetApp, AfxGetInstanceHandle

namespace {

// Messages whose result the dialog procedure returns itself instead of through DWLP_MSGRESULT.
bool DevuelveResultado(UINT message) {
  // The system reads these messages' results from the procedure's return value, so DialogProc
  // returns them directly; all others go through DWLP_MSGRESULT with a TRUE return.
  switch (message) {
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_INITDIALOG:
    case WM_QUERYDRAGICON:
    case WM_VKEYTOITEM: return true;
    default: return false;
  }
}

}  // namespace

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& control) {
  // An id with no control leaves the CWnd from GetDlgItem without a window, so the control is left
  // detached when the check follows.
  control.m_hWnd = pDX->m_pDlgWnd->GetDlgItem(nIDC).m_hWnd;
  ExigirVentana(control.m_hWnd);  // no control with this id in the dialog's template
}

// clang-format off
BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()
// clang-format on

INT_PTR CDialog::DoModal() {
  HWND owner = nullptr;
  // An explicit parent wins; otherwise the main window owns the dialog, unless this dialog is
  // itself the main window, which cannot own itself.
  if (m_pParentWnd != nullptr) {
    owner = m_pParentWnd->GetSafeHwnd();
  } else if (CWinApp* app = AfxGetApp();
             app != nullptr && app->m_pMainWnd != nullptr && app->m_pMainWnd != this) {
    owner = app->m_pMainWnd->GetSafeHwnd();
  }
  const INT_PTR result =
      ::DialogBoxParamW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(m_nIDTemplate), owner,
                        &CDialog::DialogProc, reinterpret_cast<LPARAM>(this));
  // The window no longer exists here; clearing also covers a failed creation, where WM_NCDESTROY
  // never cleared it.
  m_hWnd = nullptr;
  return result;
}

void CDialog::EndDialog(int nResult) {
  ExigirVentana(m_hWnd);
  if (m_hWnd != nullptr) ::EndDialog(m_hWnd, nResult);
}

BOOL CDialog::OnInitDialog() {
  CDataExchange dx(this, FALSE);
  DoDataExchange(&dx);
  return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
  EndDialog(IDOK);
}

void CDialog::OnCancel() {
  EndDialog(IDCANCEL);
}

INT_PTR CALLBACK CDialog::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* self = reinterpret_cast<CDialog*>(lParam);
    ::SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
    // The handle is set before OnInitDialog so DoDataExchange and GetDlgItem can reach the
    // controls.
    self->m_hWnd = hwnd;
    return self->OnInitDialog();
  }
  auto* self = reinterpret_cast<CDialog*>(::GetWindowLongPtrW(hwnd, DWLP_USER));
  if (self == nullptr) return FALSE;  // before WM_INITDIALOG (WM_SETFONT) or after WM_NCDESTROY
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrW(hwnd, DWLP_USER, 0);
    // With no handle, an EndDialog after destruction reaches ExigirVentana instead of a dead
    // window.
    self->m_hWnd = nullptr;
    return FALSE;
  }
  LRESULT result = 0;
  // Messages the map does not handle return FALSE, which gives them the system's default dialog
  // handling.
  if (!self->Dispatch(message, wParam, lParam, &result)) return FALSE;
  if (DevuelveResultado(message)) return static_cast<INT_PTR>(result);
  ::SetWindowLongPtrW(hwnd, DWLP_MSGRESULT, result);
  return TRUE;
}
