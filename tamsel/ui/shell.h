// tamsel/ui/shell.h: the program's one way into the Windows shell.
//
// Every call to ShellExecuteA goes through AfxShellExecuteA, which starts as the system's function;
// a test points it at a recorder and back.
#ifndef UI_SHELL_H_
#define UI_SHELL_H_

#include <windows.h>

using ShellExecuteAFn = HINSTANCE(WINAPI*)(HWND hwnd, LPCSTR lpOperation, LPCSTR lpFile,
                                           LPCSTR lpParameters, LPCSTR lpDirectory, INT nShowCmd);

// AfxShellExecuteA: performs `lpOperation` ("open") on `lpFile`; a result above 32 is success.
extern ShellExecuteAFn AfxShellExecuteA;

#endif  // UI_SHELL_H_
