// tamsel/ui/controles.cpp: the system's controls, one wrapper class each.
#include "ui/controles.h"

HBITMAP CButton::GetBitmap() const {
  ExigirVentana(m_hWnd);
  // A release build passes ExigirVentana with no window, so this answers null instead of sending
  // to a missing handle.
  if (!::IsWindow(m_hWnd)) return nullptr;
  return reinterpret_cast<HBITMAP>(::SendMessageW(m_hWnd, BM_GETIMAGE, IMAGE_BITMAP, 0));
}

HBITMAP CButton::SetBitmap(HBITMAP hBitmap) {
  ExigirVentana(m_hWnd);
  if (!::IsWindow(m_hWnd)) return nullptr;
  // BM_SETIMAGE answers the bitmap the button showed before.
  return reinterpret_cast<HBITMAP>(
      ::SendMessageW(m_hWnd, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)));
}
