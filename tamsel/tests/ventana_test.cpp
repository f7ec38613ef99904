// tamsel/tests/ventana_test.cpp: the ui layer's check that a window exists where a call needs one.
#include <gtest/gtest.h>

#include "ui/controles.h"
#include "ui/dialogo.h"
#include "ui/ventana.h"

namespace {

constexpr int kSinControl = 9999;  // no control of the desktop has this id

#ifdef NDEBUG

TEST(ExigirVentana, ReleaseBuildLetsCallsWithoutAWindowAnswerEmpty) {
  CButton boton;
  EXPECT_EQ(boton.SetBitmap(nullptr), nullptr);
  EXPECT_EQ(boton.GetBitmap(), nullptr);
  const CWnd ninguna;
  EXPECT_EQ(ninguna.GetWindowText(), "");
  EXPECT_EQ(ninguna.SendMessage(WM_NULL), 0);
  EXPECT_FALSE(ninguna.PostMessage(WM_NULL));
  EXPECT_EQ(ninguna.GetDlgItem(IDOK).GetSafeHwnd(), nullptr);
  CWnd escritorio(::GetDesktopWindow());
  CDataExchange dx(&escritorio, FALSE);
  DDX_Control(&dx, kSinControl, boton);
  EXPECT_EQ(boton.GetSafeHwnd(), nullptr);
}

#else

TEST(ExigirVentanaDeathTest, DebugBuildStopsAtTheCallThatHasNoWindow) {
  CButton boton;
  EXPECT_DEATH((void)boton.SetBitmap(nullptr), "SetBitmap.*no window attached");
  EXPECT_DEATH((void)boton.GetBitmap(), "GetBitmap.*no window attached");
  const CWnd ninguna;
  EXPECT_DEATH((void)ninguna.GetWindowText(), "GetWindowText.*no window attached");
  EXPECT_DEATH((void)ninguna.SendMessage(WM_NULL), "SendMessage.*no window attached");
  EXPECT_DEATH((void)ninguna.PostMessage(WM_NULL), "PostMessage.*no window attached");
  // A wrong control id stops the binding itself, before the button is ever used.
  CWnd escritorio(::GetDesktopWindow());
  CDataExchange dx(&escritorio, FALSE);
  EXPECT_DEATH(DDX_Control(&dx, kSinControl, boton), "DDX_Control.*no window attached");
}

#endif

TEST(ExigirVentana, AWindowPassesTheCheck) {
  const CWnd escritorio(::GetDesktopWindow());
  ExigirVentana(escritorio.GetSafeHwnd());
  EXPECT_EQ(escritorio.SendMessage(WM_NULL), 0);  // WM_NULL does nothing and answers 0
}

}  // namespace
