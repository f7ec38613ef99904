// tamsel/ui/mapa_mensajes.h: message maps, the tables that route a window's messages to its
// handlers.
//
// Classes in this file:
//   CCmdTarget       base of every object with a message map (windows, the application object)
//   MessageMapEntry  one row: a message and, for WM_COMMAND, a notification code and a control id
//   MessageMap       the rows of one class and the way to its base class's map
//
// A class with a map says DECLARE_MESSAGE_MAP() in its body and spells the map out in its source:
//   BEGIN_MESSAGE_MAP(CMiDialogo, CDialog)
//     ON_WM_PAINT()
//     ON_BN_CLICKED(IDC_WEB, OnWeb)
//   END_MESSAGE_MAP()
// Each entry macro names a member function; its comment gives the signature it expects, and the
// compiler checks the call. A message is looked up in the class's own rows first, then in its base
// class's map, and so on; the first row that matches handles it.
#ifndef UI_MAPA_MENSAJES_H_
#define UI_MAPA_MENSAJES_H_

#include <windows.h>

class CCmdTarget;

// One row of a map. `handler` unpacks wParam and lParam and calls the member function.
struct MessageMapEntry {
  UINT message;  // WM_...; 0 with a null handler ends the rows
  UINT code;     // WM_COMMAND only: notification code (HIWORD of wParam), else 0
  UINT id;       // WM_COMMAND only: command or control id (LOWORD of wParam), else 0
  LRESULT (*handler)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);
};

// The map of one class: its rows and the function that gives its base class's map (none at the
// root).
struct MessageMap {
  const MessageMap* (*base)();
  const MessageMapEntry* entries;
};

class CCmdTarget {
 public:
  CCmdTarget() = default;
  CCmdTarget(const CCmdTarget&) = default;
  CCmdTarget& operator=(const CCmdTarget&) = default;
  virtual ~CCmdTarget() = default;

  // GetMessageMap(): the map of the object's most derived class that has one.
  virtual const MessageMap* GetMessageMap() const;

  // OnCmdMsg(): runs the first row of the maps that matches; true, with *result set, if one did.
  bool OnCmdMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

 protected:
  // GetThisMessageMap(): the map of this very class; the root map has no rows.
  static const MessageMap* GetThisMessageMap();
};

// In a class body: declares the class's map. Leaves the access at `protected`.
#define DECLARE_MESSAGE_MAP()                   \
 protected:                                     \
  static const MessageMap* GetThisMessageMap(); \
  const MessageMap* GetMessageMap() const override;

// In a source file: opens the map of theClass, whose base class is baseClass.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)        \
  const MessageMap* theClass::GetMessageMap() const { \
    return GetThisMessageMap();                       \
  }                                                   \
  const MessageMap* theClass::GetThisMessageMap() {   \
    using ThisClass [[maybe_unused]] = theClass;      \
    using TheBaseClass = baseClass;                   \
    static constexpr MessageMapEntry kEntries[] = {
// Closes the map that BEGIN_MESSAGE_MAP opened.
#define END_MESSAGE_MAP()                                                          \
  { 0, 0, 0, nullptr }                                                             \
  }                                                                                \
  ;                                                                                \
  static constexpr MessageMap kMap = {&TheBaseClass::GetThisMessageMap, kEntries}; \
  return &kMap;                                                                    \
  }

// WM_SYSCOMMAND: void OnSysCommand(UINT nID, LPARAM lParam)
#define ON_WM_SYSCOMMAND()                                                      \
  {WM_SYSCOMMAND, 0, 0, [](CCmdTarget* target, WPARAM w, LPARAM l) -> LRESULT { \
     static_cast<ThisClass*>(target)->OnSysCommand(static_cast<UINT>(w), l);    \
     return 0;                                                                  \
   }},

// WM_PAINT: void OnPaint()
#define ON_WM_PAINT()                                                  \
  {WM_PAINT, 0, 0, [](CCmdTarget* target, WPARAM, LPARAM) -> LRESULT { \
     static_cast<ThisClass*>(target)->OnPaint();                       \
     return 0;                                                         \
   }},

// WM_QUERYDRAGICON: HCURSOR OnQueryDragIcon(), the picture shown while the minimised window is
// dragged
#define ON_WM_QUERYDRAGICON()                                                              \
  {WM_QUERYDRAGICON, 0, 0, [](CCmdTarget* target, WPARAM, LPARAM) -> LRESULT {             \
     return reinterpret_cast<LRESULT>(static_cast<ThisClass*>(target)->OnQueryDragIcon()); \
   }},

// Any message, wParam and lParam as they came: LRESULT memberFxn(WPARAM wParam, LPARAM lParam),
// whose result is the message's.
#define ON_MESSAGE(message, memberFxn)                                                       \
  {static_cast<UINT>(message), 0, 0, [](CCmdTarget* target, WPARAM w, LPARAM l) -> LRESULT { \
     return static_cast<ThisClass*>(target)->memberFxn(w, l);                                \
   }},

// WM_COMMAND with notification `code` from control `id`: void memberFxn(); a result is discarded.
// memberFxn is a member name, qualified or not (OnWeb, CWinApp::OnHelp).
#define ON_CONTROL(code, id, memberFxn)                        \
  {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), \
   [](CCmdTarget* target, WPARAM, LPARAM) -> LRESULT {         \
     static_cast<ThisClass*>(target)->memberFxn();             \
     return 0;                                                 \
   }},

// Command `id` from a menu, an accelerator or a button (notification 0): void memberFxn()
#define ON_COMMAND(id, memberFxn) ON_CONTROL(0, id, memberFxn)

// EN_CHANGE from edit box `id`, after its text changed: void memberFxn()
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)

// BN_CLICKED from button `id`: void memberFxn()
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)

#endif  // UI_MAPA_MENSAJES_H_
