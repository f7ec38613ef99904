// tamsel/ui/gdi.cpp: pictures and drawing.
#include "ui/gdi.h"

#include "ui/aplicacion.h"  // AfxGetInstanceHandle

CBitmap::~CBitmap() {
  DeleteObject();
}

int CBitmap::GetBitmap(BITMAP* pBitMap) const {
  return m_hBitmap != nullptr ? ::GetObjectW(m_hBitmap, sizeof(BITMAP), pBitMap) : 0;
}

BOOL CBitmap::LoadBitmap(UINT id) {
  HBITMAP cargado = ::LoadBitmapW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(id));
  if (cargado == nullptr) return FALSE;
  DeleteObject();
  m_hBitmap = cargado;
  return TRUE;
}

void CBitmap::DeleteObject() {
  if (m_hBitmap != nullptr) ::DeleteObject(m_hBitmap);
  m_hBitmap = nullptr;
}

int EscalaQueCabe(SIZE hueco, SIZE imagen, int escalas) {
  int escala = escalas;
  while (escala > 1 && (imagen.cx * escala > hueco.cx || imagen.cy * escala > hueco.cy)) --escala;
  return escala;
}

HBITMAP CBitmapEscalas::Escala(int escala) const {
  return escala >= 1 && escala <= static_cast<int>(m_escalas.size())
             ? static_cast<HBITMAP>(m_escalas[static_cast<size_t>(escala - 1)])
             : nullptr;
}

HBITMAP CBitmapEscalas::QueCabe(SIZE hueco) const {
  BITMAP propia = {};
  if (m_escalas[0].GetBitmap(&propia) == 0) return nullptr;
  return Escala(EscalaQueCabe(hueco, SIZE{propia.bmWidth, propia.bmHeight},
                              static_cast<int>(m_escalas.size())));
}

BOOL CBitmapEscalas::LoadBitmaps(UINT idEscala1, UINT idEscala2, UINT idEscala3) {
  const UINT ids[] = {idEscala1, idEscala2, idEscala3};
  bool completa = true;
  BITMAP propia = {};  // the picture at its own size
  for (size_t i = 0; i < m_escalas.size() && completa; ++i) {
    BITMAP cargada = {};
    completa = m_escalas[i].LoadBitmap(ids[i]) && m_escalas[i].GetBitmap(&cargada) != 0;
    if (i == 0) propia = cargada;
    const LONG veces = static_cast<LONG>(i + 1);
    completa = completa && cargada.bmWidth == propia.bmWidth * veces &&
               cargada.bmHeight == propia.bmHeight * veces;
  }
  if (!completa) {
    for (CBitmap& escala : m_escalas) escala.DeleteObject();
  }
  return completa;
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
