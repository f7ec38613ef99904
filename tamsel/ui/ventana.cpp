// tamsel/ui/ventana.cpp: a window, by its handle, and the routing of its messages.
#include "ui/ventana.h"

#include <cstdio>   // std::snprintf, std::fputs
#include <cstdlib>  // std::abort

#include "ui/aplicacion.h"  // AfxGetApp

#ifndef NDEBUG
void ExigirVentana(HWND hWnd, std::source_location donde) {
  if (::IsWindow(hWnd)) return;
  char texto[512];
  std::snprintf(texto, sizeof texto, "%s:%u: %s: no window attached\n", donde.file_name(),
                static_cast<unsigned>(donde.line()), donde.function_name());
  ::OutputDebugStringA(texto);
  std::fputs(texto, stderr);
  std::abort();
}
#endif

CWnd::~CWnd() {
  if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == this) {
    app->m_pMainWnd = nullptr;
  }
}

BOOL CWnd::IsIconic() const {
  return m_hWnd != nullptr && ::IsIconic(m_hWnd);
}

void CWnd::GetClientRect(RECT* rect) const {
  ExigirVentana(m_hWnd);
  if (!::GetClientRect(m_hWnd, rect)) *rect = RECT{0, 0, 0, 0};
}

std::string CWnd::GetWindowText() const {
  ExigirVentana(m_hWnd);
  if (m_hWnd == nullptr) return {};
  std::string texto(static_cast<size_t>(::GetWindowTextLengthA(m_hWnd)) + 1, '\0');
  texto.resize(
      static_cast<size_t>(::GetWindowTextA(m_hWnd, texto.data(), static_cast<int>(texto.size()))));
  return texto;
}

CMenu CWnd::GetSystemMenu(BOOL bRevert) const {
  ExigirVentana(m_hWnd);
  return CMenu(m_hWnd != nullptr ? ::GetSystemMenu(m_hWnd, bRevert) : nullptr);
}

CWnd CWnd::GetDlgItem(int nID) const {
  ExigirVentana(m_hWnd);
  return CWnd(m_hWnd != nullptr ? ::GetDlgItem(m_hWnd, nID) : nullptr);
}

BOOL CWnd::SetWindowText(std::string_view utf8) {
  ExigirVentana(m_hWnd);
  if (m_hWnd == nullptr) return FALSE;
  const int entrada = static_cast<int>(utf8.size());
  std::wstring ancho(
      static_cast<size_t>(::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), entrada, nullptr, 0)),
      L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), entrada, ancho.data(),
                        static_cast<int>(ancho.size()));
  return ::SetWindowTextW(m_hWnd, ancho.c_str());
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
  return reinterpret_cast<HICON>(
      SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon)));
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  ExigirVentana(m_hWnd);
  return m_hWnd != nullptr ? ::SendMessageW(m_hWnd, message, wParam, lParam) : 0;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  ExigirVentana(m_hWnd);
  return m_hWnd != nullptr && ::PostMessageW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
  m_bDefault = true;
  return 0;
}

bool CWnd::Dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const bool outer = m_bDefault;  // a handler may send messages that are handled meanwhile
  m_bDefault = false;
  bool handled = OnCmdMsg(message, wParam, lParam, result);
  if (!handled && message == WM_COMMAND) {
    if (CWinApp* app = AfxGetApp(); app != nullptr) {
      handled = app->OnCmdMsg(message, wParam, lParam, result);
    }
  }
  handled = handled && !m_bDefault;
  m_bDefault = outer;
  return handled;
}
