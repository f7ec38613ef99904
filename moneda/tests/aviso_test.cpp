// moneda/tests/aviso_test.cpp: tests of the notice handler, the application's or else standard
// error.
#include "moneda/aviso.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ayuda/avisos.h"

namespace moneda {
namespace {

using prueba::ContadorAvisos;

// Takes the handler away for the life of the object, so notices go to standard error.
class SinManejador {
 public:
  SinManejador() : anterior_(AsignarManejadorAviso(nullptr)) {}
  ~SinManejador() { AsignarManejadorAviso(anterior_); }
  SinManejador(const SinManejador&) = delete;
  SinManejador& operator=(const SinManejador&) = delete;

 private:
  ManejadorAviso anterior_;
};

TEST(EnviarAviso, GoesToTheHandlerOrElseToStandardError) {
  {
    const ContadorAvisos avisos;
    EnviarAviso("OleException_IDlg_VC");
    EXPECT_EQ(ContadorAvisos::Recibidos(), std::vector<std::string>{"OleException_IDlg_VC"});
  }
  const SinManejador sin_manejador;
  testing::internal::CaptureStderr();
  EnviarAviso("OleException_IDlg_VC");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "OleException_IDlg_VC\n");
}

TEST(AsignarManejadorAviso, GivesBackTheHandlerItReplaces) {
  const SinManejador sin_manejador;
  const ContadorAvisos avisos;
  const ManejadorAviso del_contador = AsignarManejadorAviso(nullptr);
  EXPECT_NE(del_contador, nullptr);
  EXPECT_EQ(AsignarManejadorAviso(del_contador), nullptr);
}

TEST(EnviarAviso, WritesEachNoticeOnItsOwnLineFromManyThreads) {
  // Text and line end written apart let another thread's notice in between: "ab\n\n".
  constexpr int kHilos = 8;
  constexpr int kAvisos = 2000;
  const SinManejador sin_manejador;
  testing::internal::CaptureStderr();
  {
    std::vector<std::jthread> hilos;
    for (int h = 0; h < kHilos; ++h) {
      hilos.emplace_back([h] {
        for (int i = 0; i < kAvisos; ++i) EnviarAviso("aviso " + std::to_string(h));
      });
    }
  }
  std::istringstream salida(testing::internal::GetCapturedStderr());
  std::vector<int> por_hilo(kHilos, 0);
  std::string linea;
  while (std::getline(salida, linea)) {
    ASSERT_EQ(linea.size(), 7u) << "\"" << linea << "\"";
    ASSERT_EQ(linea.substr(0, 6), "aviso ") << "\"" << linea << "\"";
    ++por_hilo[static_cast<std::size_t>(linea[6] - '0')];
  }
  EXPECT_EQ(por_hilo, std::vector<int>(kHilos, kAvisos));
}

}  // namespace
}  // namespace moneda
