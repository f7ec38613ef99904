// tamsel/ui/mapa_mensajes.cpp: lookup of a message in a chain of message maps.
#include "ui/mapa_mensajes.h"

const MessageMap* CCmdTarget::GetMessageMap() const {
  return GetThisMessageMap();
}

const MessageMap* CCmdTarget::GetThisMessageMap() {
  static constexpr MessageMapEntry kEntries[] = {{0, 0, 0, nullptr}};
  static constexpr MessageMap kMap = {nullptr, kEntries};
  return &kMap;
}

bool CCmdTarget::OnCmdMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const UINT code = message == WM_COMMAND ? HIWORD(wParam) : 0;
  const UINT id = message == WM_COMMAND ? LOWORD(wParam) : 0;
  for (const MessageMap* map = GetMessageMap(); map != nullptr;
       map = map->base != nullptr ? map->base() : nullptr) {
    for (const MessageMapEntry* entry = map->entries; entry->handler != nullptr; ++entry) {
      if (entry->message == message && entry->code == code && entry->id == id) {
        *result = entry->handler(this, wParam, lParam);
        return true;
      }
    }
  }
  return false;
}
