// tamsel/tests/guion.cpp: driving the program's modal dialogs from inside their own modal loops.
#include "guion.h"

#include <gtest/gtest.h>
#include <shellapi.h>  // ShellExecuteA, put back after a test

#include <map>
#include <utility>  // std::move

#include "ui/shell.h"

namespace {

// One script per armed timer, keyed by the timer's id. EnModal adds entries and Disparar takes
// them out. The map is a function-local static, so it is built on first use.
std::map<UINT_PTR, std::function<void(HWND)>>& Pendientes() {
  static std::map<UINT_PTR, std::function<void(HWND)>> pendientes;
  return pendientes;
}

// EnumThreadWindows hands back, as `lista`, the vector that VentanasVisibles passed in. Returning
// TRUE keeps the enumeration going, so every visible window is collected.
BOOL CALLBACK AnotarVisible(HWND hwnd, LPARAM lista) {
  if (::IsWindowVisible(hwnd)) reinterpret_cast<std::vector<HWND>*>(lista)->push_back(hwnd);
  return TRUE;
}

// Takes the first listed window of the dialog class "#32770" that is enabled. A dialog left
// disabled under a nested modal dialog is skipped in favour of the nested one.
HWND DialogoDelante() {
  for (HWND hwnd : VentanasVisibles()) {
    char clase[16] = {};
    ::GetClassNameA(hwnd, clase, sizeof clase);
    if (std::string(clase) == "#32770" && ::IsWindowEnabled(hwnd)) return hwnd;
  }
  return nullptr;
}

// Runs when the modal loop dispatches the thread timer's WM_TIMER. `intentos` is shared by all
// timers and goes back to 0 once one of them fires for good.
void CALLBACK Disparar(HWND, UINT, UINT_PTR id, DWORD) {
  // A nested dialog may not be shown yet when its loop first idles: look again, a bounded number
  // of times, before giving up.
  static int intentos = 0;
  HWND dialogo = DialogoDelante();
  // With no dialog found, up to 999 ticks return early. The 1000th tick goes on, resets the count
  // and reports the failure below.
  if (dialogo == nullptr && ++intentos < 1000) return;
  intentos = 0;
  ::KillTimer(nullptr, id);
  // The timer is killed and its entry extracted before the script runs. The script therefore fires
  // once and may arm another EnModal while its own function lives on in `nodo`.
  auto nodo = Pendientes().extract(id);
  if (nodo.empty()) return;
  if (dialogo == nullptr) {
    ADD_FAILURE() << "no dialog in front when the script ran";
    return;
  }
  nodo.mapped()(dialogo);
}

std::vector<LlamadaShell> llamadas;
INT_PTR respuesta = 42;

// Same signature as ShellExecuteA, so it can stand in through AfxShellExecuteA. A null verb or
// file is recorded as "(null)", and parameters and folder only as whether they were null.
HINSTANCE WINAPI Grabar(HWND hwnd, LPCSTR verbo, LPCSTR archivo, LPCSTR parametros, LPCSTR carpeta,
                        INT mostrar) {
  llamadas.push_back({hwnd, verbo != nullptr ? verbo : "(null)",
                      archivo != nullptr ? archivo : "(null)", parametros == nullptr,
                      carpeta == nullptr, mostrar});
  return reinterpret_cast<HINSTANCE>(respuesta);
}

}  // namespace

void EnModal(std::function<void(HWND)> pasos) {
  // A null window gives a fresh timer id on each call, and 0 on failure. On failure the ASSERT
  // returns before any script is stored.
  const UINT_PTR id = ::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &Disparar);
  ASSERT_NE(id, 0u);
  Pendientes()[id] = std::move(pasos);
}

void Teclear(HWND hwnd, const std::string& texto) {
  for (const char c : texto) {
    ::SendMessageA(hwnd, WM_CHAR, static_cast<unsigned char>(c), 1);
  }
}

HBITMAP Imagen(HWND dialogo, int id) {
  return reinterpret_cast<HBITMAP>(
      ::SendDlgItemMessageW(dialogo, id, BM_GETIMAGE, IMAGE_BITMAP, 0));
}

std::string Texto(HWND dialogo, int id) {
  char texto[512] = {};
  // The count excludes the terminator, so text beyond 511 characters is cut off.
  const UINT largo = ::GetDlgItemTextA(dialogo, id, texto, sizeof texto);
  return std::string(texto, largo);
}

std::string TextoUtf8(HWND hwnd) {
  // The +1 leaves room for the terminator, and the resize then drops it by keeping only the
  // characters GetWindowTextW reports.
  std::wstring ancho(static_cast<size_t>(::GetWindowTextLengthW(hwnd)) + 1, L'\0');
  ancho.resize(
      static_cast<size_t>(::GetWindowTextW(hwnd, ancho.data(), static_cast<int>(ancho.size()))));
  const int largo = static_cast<int>(ancho.size());
  // The first call sizes the output and the second fills it. Passing `largo` without the
  // terminator keeps any trailing zero out of the UTF-8 text.
  std::string utf8(static_cast<size_t>(::WideCharToMultiByte(CP_UTF8, 0, ancho.data(), largo,
                                                             nullptr, 0, nullptr, nullptr)),
                   '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, ancho.data(), largo, utf8.data(), static_cast<int>(utf8.size()),
                        nullptr, nullptr);
  return utf8;
}

std::vector<HWND> VentanasVisibles() {
  std::vector<HWND> lista;
  ::EnumThreadWindows(::GetCurrentThreadId(), &AnotarVisible, reinterpret_cast<LPARAM>(&lista));
  return lista;
}

GrabadorShell::GrabadorShell(INT_PTR resultado) {
  // Clears the calls of any earlier recorder, so Llamadas shows only this one's.
  llamadas.clear();
  respuesta = resultado;
  AfxShellExecuteA = &Grabar;
}

GrabadorShell::~GrabadorShell() {
  // Puts the real shell call back once the test's recorder goes out of scope.
  AfxShellExecuteA = &::ShellExecuteA;
}

const std::vector<LlamadaShell>& GrabadorShell::Llamadas() const {
  return llamadas;
}
