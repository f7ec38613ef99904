// tamsel/ui/dialogo.h: modal dialogs run from their templates, and the binding of their controls.
//
// Classes in this file:
//   CDataExchange  the context handed to DoDataExchange
//   CDialog        a modal dialog: template, owner, message map, initialisation
// Functions: DDX_Control
//
// A dialog's messages reach its map through a static dialog procedure that receives the object as
// the creation parameter. What the map does not name (or a handler passes on with Default()) gets
// the system's default dialog handling. The base map closes the dialog on the OK command (1) and
// the Cancel command (2), which the system also sends for Enter, Esc and the close box.
#ifndef UI_DIALOGO_H_
#define UI_DIALOGO_H_

#include <windows.h>

#include "ui/mapa_mensajes.h"
#include "ui/ventana.h"

class CDataExchange {
 public:
  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
      : m_pDlgWnd(pDlgWnd), m_bSaveAndValidate(bSaveAndValidate) {}

  CWnd* m_pDlgWnd;          // the dialog whose controls are exchanged
  BOOL m_bSaveAndValidate;  // TRUE: controls to members; FALSE: members to controls
};

// DDX_Control(): attaches control `nIDC` of the dialog to `control` (no window when there is none;
// a debug build stops there, ExigirVentana).
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& control);

class CDialog : public CWnd {
 public:
  // Constructors
  // The dialog of template `nIDTemplate`, owned by pParentWnd; with none, by the application's
  // main window while that window is open.
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr)
      : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}
  CDialog(const CDialog&) = delete;
  CDialog& operator=(const CDialog&) = delete;

  // Operations
  // DoModal(): creates the window, runs it until it is ended and returns the EndDialog result;
  // -1 when the window could not be created.
  virtual INT_PTR DoModal();
  // EndDialog(): ends the modal run with `nResult`; needs the window (ExigirVentana).
  void EndDialog(int nResult);

  // Overridables
  // OnInitDialog(): the window exists, not yet shown: binds the controls (DoDataExchange) and
  // returns TRUE, so the system gives the focus to the first tab stop.
  virtual BOOL OnInitDialog();

 protected:
  // DoDataExchange(): binds controls to members; the base binds nothing.
  virtual void DoDataExchange(CDataExchange* pDX);

  void OnOK();      // ends the dialog with IDOK
  void OnCancel();  // ends the dialog with IDCANCEL

  DECLARE_MESSAGE_MAP()

 private:
  static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  UINT m_nIDTemplate;
  CWnd* m_pParentWnd;
};

#endif  // UI_DIALOGO_H_
