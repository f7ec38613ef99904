// tamsel/tests/manifiesto_test.cpp: what the manifest makes of the program, seen from this test
// program, which carries the same resources and so the same manifest.
#include <windows.h>

#include <commctrl.h>  // BCM_GETIDEALSIZE
#include <gtest/gtest.h>

#include "app/TamselDlg.h"
#include "guion.h"
#include "res/resource.h"

namespace {

TEST(ConManifiesto, ButtonsAreThoseOfCommonControlsSix) {
  // BCM_GETIDEALSIZE is known to the buttons of Common Controls 6 only; the system's own buttons
  // answer it with 0.
  CTamselDlg dlg;
  EnModal([](HWND dialogo) {
    SIZE ideal = {};
    EXPECT_TRUE(::SendDlgItemMessageW(dialogo, IDC_WEB, BCM_GETIDEALSIZE, 0,
                                      reinterpret_cast<LPARAM>(&ideal)));
    EXPECT_GT(ideal.cx, 0);
    EXPECT_GT(ideal.cy, 0);
    ::PostMessageW(dialogo, WM_COMMAND, IDCANCEL, 0);
  });
  dlg.DoModal();
}

TEST(ConManifiesto, ProgramIsDpiAwarePerMonitor) {
  EXPECT_EQ(::GetAwarenessFromDpiAwarenessContext(::GetThreadDpiAwarenessContext()),
            DPI_AWARENESS_PER_MONITOR_AWARE);
}

}  // namespace
