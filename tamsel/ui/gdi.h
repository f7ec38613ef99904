// tamsel/ui/gdi.h: pictures and drawing.
//
// Classes in this file:
//   CBitmap         a bitmap the object owns and deletes
//   CBitmapEscalas  one picture at one, two and three times its size, and the one that fits
//   CDC             a device context, by its handle
//   CPaintDC        the device context of one WM_PAINT (BeginPaint ... EndPaint)
// Functions: EscalaQueCabe
#ifndef UI_GDI_H_
#define UI_GDI_H_

#include <windows.h>

#include <array>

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

  // GetBitmap(): fills *pBitMap with the bitmap's width, height and format; 0 when nothing is
  // loaded.
  int GetBitmap(BITMAP* pBitMap) const;

  // Operations
  // LoadBitmap(): loads bitmap resource `id` of the program in place of the one it holds; FALSE
  // when there is no such resource.
  BOOL LoadBitmap(UINT id);
  // DeleteObject(): deletes the bitmap it holds, if any; it then holds none.
  void DeleteObject();

 private:
  HBITMAP m_hBitmap = nullptr;
};

// EscalaQueCabe(): the largest n from 1 to `escalas` (at least 1) for which `imagen` n times wider
// and taller still fits in `hueco` (no wider, no taller); 1 when none does.
//   EscalaQueCabe({54, 43}, {20, 20}, 3) == 2    EscalaQueCabe({26, 21}, {30, 30}, 3) == 1
int EscalaQueCabe(SIZE hueco, SIZE imagen, int escalas);

class CBitmapEscalas {
 public:
  // Attributes
  // Escala(): the bitmap at `escala` times the picture's size (1 to 3); null when it is not
  // loaded.
  HBITMAP Escala(int escala) const;
  // QueCabe(): the largest of the three that fits in `hueco` (EscalaQueCabe), as a control of that
  // client size takes it; null when nothing is loaded.
  HBITMAP QueCabe(SIZE hueco) const;

  // Operations
  // LoadBitmaps(): loads the picture's three bitmap resources: at its own size, and drawn from the
  // same pixels at two and three times it. FALSE, and nothing held, when one is missing or is not
  // exactly two or three times the first.
  BOOL LoadBitmaps(UINT idEscala1, UINT idEscala2, UINT idEscala3);

 private:
  std::array<CBitmap, 3> m_escalas;  // at 1, 2 and 3 times the picture's size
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
