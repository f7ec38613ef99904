// tamsel/ui/controles.h: the system's controls, one wrapper class each.
//
// Classes in this file:
//   CButton  a push button
#ifndef UI_CONTROLES_H_
#define UI_CONTROLES_H_

#include <windows.h>

#include "ui/ventana.h"

class CButton : public CWnd {
 public:
  // Attributes
  // GetBitmap(): the picture the button shows (BM_GETIMAGE, IMAGE_BITMAP); null when it shows none.
  // Needs the button's window (ExigirVentana).
  HBITMAP GetBitmap() const;

  // Operations
  // SetBitmap(): shows `hBitmap` on a BS_BITMAP button (BM_SETIMAGE, IMAGE_BITMAP) and returns the
  // picture it showed before; the button does not take ownership. Needs the button's window
  // (ExigirVentana); a release build answers null when no button is attached.
  HBITMAP SetBitmap(HBITMAP hBitmap);
};

#endif  // UI_CONTROLES_H_
