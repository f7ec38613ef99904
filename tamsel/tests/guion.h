// tamsel/tests/guion.h: driving the program's modal dialogs from inside their own modal loops.
//
// A test arms a script with EnModal() and then runs a dialog modally; once the modal loop is idle
// the script runs on the dialog's window, with the real messages a person's actions make, and ends
// by closing it. A script may arm another one before it opens a nested dialog.
#ifndef TESTS_WIN_GUION_H_
#define TESTS_WIN_GUION_H_

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// EnModal(): runs `pasos` with the dialog in front (the enabled, visible dialog of this thread that
// is highest in the Z order) as soon as the running modal loop has nothing else to do.
void EnModal(std::function<void(HWND dialogo)> pasos);

// Teclear(): types `texto` into control `hwnd` one character at a time (WM_CHAR, as the keyboard).
void Teclear(HWND hwnd, const std::string& texto);

// Imagen(): the bitmap that button `id` of `dialogo` shows (BM_GETIMAGE).
HBITMAP Imagen(HWND dialogo, int id);

// Texto(): the text of control `id` of `dialogo`.
std::string Texto(HWND dialogo, int id);

// TextoUtf8(): the text of window `hwnd`, read as UTF-16 and given as UTF-8.
std::string TextoUtf8(HWND hwnd);

// VentanasVisibles(): the visible top-level windows of this thread.
std::vector<HWND> VentanasVisibles();

// One call that reached the shell seam.
struct LlamadaShell {
  HWND hwnd;
  std::string verbo;
  std::string archivo;
  bool sin_parametros;
  bool sin_carpeta;
  INT mostrar;
};

// GrabadorShell: while it lives, calls through AfxShellExecuteA are recorded instead of made and
// answer `resultado` (above 32: success).
class GrabadorShell {
 public:
  explicit GrabadorShell(INT_PTR resultado = 42);
  GrabadorShell(const GrabadorShell&) = delete;
  GrabadorShell& operator=(const GrabadorShell&) = delete;
  ~GrabadorShell();

  const std::vector<LlamadaShell>& Llamadas() const;
};

#endif  // TESTS_WIN_GUION_H_
