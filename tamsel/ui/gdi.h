// tamsel/ui/gdi.h: pictures and drawing.
//
// Classes in this file:
//   CBitmap   a bitmap the object owns and deletes
//   CDC       a device context, by its handle
//   CPaintDC  the device context of one WM_PAINT (BeginPaint ... EndPaint)
#ifndef UI_GDI_H_
#define UI_GDI_H_

#include <windows.h>

#include "ui/ventana.h"

class CBitmap {
 public:
  // Constructors
  CBitmap() = default;
  CBitmap(const CBitmap&) = delete;
  CBitmap& operator=(const CBitmap&) = delete;
  ~CBitmap();  // deletes the bitmap it holds

  // Attributes
  // operator HBITMAP: the handle, for calls that only borrow it; null when nothing is loaded.
  operator HBITMAP() const { return m_hBitmap; }

  // Operations
  // LoadBitmap(): loads bitmap resource `id` of the program in place of the one it holds; FALSE
  // when there is no such resource.
  BOOL LoadBitmap(UINT id);

 private:
  HBITMAP m_hBitmap = nullptr;
};

class CDC {
 public:
  // Attributes
  HDC GetSafeHdc() const { return m_hDC; }

  // Operations
  // DrawIcon(): draws `hIcon` at its own size with its top-left corner at x, y.
  BOOL DrawIcon(int x, int y, HICON hIcon);

  HDC m_hDC = nullptr;
};

class CPaintDC : public CDC {
 public:
  // Opens the painting of `pWnd`'s invalid area (BeginPaint); the destructor closes it (EndPaint).
  explicit CPaintDC(CWnd* pWnd);
  CPaintDC(const CPaintDC&) = delete;
  CPaintDC& operator=(const CPaintDC&) = delete;
  ~CPaintDC();

  PAINTSTRUCT m_ps = {};

 private:
  HWND m_hWnd;
};

#endif  // UI_GDI_H_
