// tamsel/ui/shell.cpp: the program's one way into the Windows shell.
#include "ui/shell.h"

#include <shellapi.h>  // ShellExecuteA

ShellExecuteAFn AfxShellExecuteA = &::ShellExecuteA;
