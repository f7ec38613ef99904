// tamsel/ui/ventana.h: a window, by its handle, and the routing of its messages.
//
// Classes in this file:
//   CWnd  a window: its handle and the few calls the program makes on it
// Functions: ExigirVentana
//
// windows.h renames some members (SendMessage, GetWindowText) to their A or W form; every file sees
// the same renaming, so callers write the plain names.
#ifndef UI_VENTANA_H_
#define UI_VENTANA_H_

#include <windows.h>

#include <source_location>
#include <string>
#include <string_view>

#include "ui/mapa_mensajes.h"
#include "ui/menu.h"

// ExigirVentana(): in a debug build, ends the program with a message naming the caller when `hWnd`
// is not a window: a method that needs its window was called on an object with none (as a
// DDX_Control with a wrong control id leaves its control, which would otherwise be a silently dead
// button). A release build checks nothing, and the methods answer as their comments say.
#ifdef NDEBUG
inline void ExigirVentana(HWND, std::source_location = std::source_location::current()) {}
#else
void ExigirVentana(HWND hWnd, std::source_location donde = std::source_location::current());
#endif

class CWnd : public CCmdTarget {
 public:
  // Constructors
  CWnd() = default;
  explicit CWnd(HWND hWnd) : m_hWnd(hWnd) {}
  CWnd(const CWnd&) = default;
  CWnd& operator=(const CWnd&) = default;
  // A window object that is the application's main window stops being it when destroyed.
  ~CWnd() override;

  // Attributes
  // GetSafeHwnd(): the window handle; null when no window is attached.
  HWND GetSafeHwnd() const { return m_hWnd; }
  // IsIconic(): TRUE when the window is minimised.
  BOOL IsIconic() const;
  // GetClientRect() to PostMessage() need the window (ExigirVentana).
  // GetClientRect(): the client area, origin 0, 0.
  void GetClientRect(RECT* rect) const;
  // GetWindowText(): the window's text (of a control: its caption or contents) in the ANSI code
  // page.
  std::string GetWindowText() const;
  // GetSystemMenu(): the window menu; with bRevert TRUE it is reset and no menu is returned.
  CMenu GetSystemMenu(BOOL bRevert) const;
  // GetDlgItem(): the child window with this control id; no window attached when there is none.
  CWnd GetDlgItem(int nID) const;

  // Operations
  // SetWindowText(): sets the window's text (of a control: its caption or contents) from UTF-8,
  // which the window gets as UTF-16; FALSE when it could not be set.
  BOOL SetWindowText(std::string_view utf8);
  // SetIcon(): sets the big (title bar, task switch) or small icon; returns the previous one.
  HICON SetIcon(HICON hIcon, BOOL bBigIcon);
  // SendMessage(): sends a message to the window and returns its result.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  // PostMessage(): puts a message in the window's queue, handled once the messages before it are;
  // FALSE when it could not be posted.
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  // Default(): once the handler that calls it returns, the message it handles goes on to the
  // window's default handling, as if no map named it. Returns 0.
  LRESULT Default();

  HWND m_hWnd = nullptr;

 protected:
  // Dispatch(): the window's maps, then, for an unhandled WM_COMMAND, the application's;
  // false when nobody handled the message or its handler asked for Default().
  bool Dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

 private:
  bool m_bDefault = false;
};

#endif  // UI_VENTANA_H_
