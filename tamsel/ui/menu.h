// tamsel/ui/menu.h: a menu, by its handle.
//
// Classes in this file:
//   CMenu  a menu the class does not own (such as a window's system menu)
#ifndef UI_MENU_H_
#define UI_MENU_H_

#include <windows.h>

class CMenu {
 public:
  // Constructors
  CMenu() = default;
  explicit CMenu(HMENU hMenu) : m_hMenu(hMenu) {}

  // Attributes
  // GetSafeHmenu(): the handle; null when there is no menu.
  HMENU GetSafeHmenu() const { return m_hMenu; }

  // Operations
  // AppendMenu(): adds an item at the end (MF_STRING with a text, MF_SEPARATOR without); FALSE on
  // failure or when there is no menu.
  BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, const char* lpszNewItem = nullptr);

  HMENU m_hMenu = nullptr;
};

#endif  // UI_MENU_H_
