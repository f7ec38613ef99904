// tamsel/ui/gdi.cpp: pictures and drawing.
#include "ui/gdi.h"

#include "ui/aplicacion.h"  // AfxGetInstanceHandle

CBitmap::~CBitmap() {
  if (m_hBitmap != nullptr) ::DeleteObject(m_hBitmap);
}

BOOL CBitmap::LoadBitmap(UINT id) {
  HBITMAP cargado = ::LoadBitmapW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(id));
  if (cargado == nullptr) return FALSE;
  if (m_hBitmap != nullptr) ::DeleteObject(m_hBitmap);
  m_hBitmap = cargado;
  return TRUE;
}

BOOL CDC::DrawIcon(int x, int y, HICON hIcon) {
  return m_hDC != nullptr && ::DrawIcon(m_hDC, x, y, hIcon);
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd()) {
  m_hDC = ::BeginPaint(m_hWnd, &m_ps);
}

CPaintDC::~CPaintDC() {
  if (m_hDC != nullptr) ::EndPaint(m_hWnd, &m_ps);
}
