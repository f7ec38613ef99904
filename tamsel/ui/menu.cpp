// tamsel/ui/menu.cpp: a menu, by its handle.
#include "ui/menu.h"

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const char* lpszNewItem) {
  return m_hMenu != nullptr && ::AppendMenuA(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}
