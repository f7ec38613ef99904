// moneda/tests/sha256_test.cpp: tests of SHA-256 on each path the processor runs: the standard's
// own examples, and random texts of every length up to 4 KiB against sha256sum.
#include "detail/sha256.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>  // getpid
#endif

#include <cctype>   // std::toupper
#include <cstdio>   // popen
#include <cstdlib>  // std::system
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace moneda::detail {
namespace {

// The 64 hex digits of a digest, filled in place by EnHexadecimal; they are upper case, as the
// expected values below are.
std::string Hex(const Resumen& resumen) {
  std::string texto(64, '0');
  EnHexadecimal(resumen, texto.data());
  return texto;
}

// Only the paths this processor can run, so a machine without SHA instructions still tests the
// others.
std::vector<CaminoSha> Caminos() {
  std::vector<CaminoSha> caminos;
  for (CaminoSha camino : {CaminoSha::kPlano, CaminoSha::kSha256}) {
    if (Disponible(camino)) caminos.push_back(camino);
  }
  return caminos;
}

TEST(Sha256, GivesTheStandardsExamples) {
  struct Caso {
    std::string texto;
    std::string_view resumen;
  };
  // 55 bytes is the longest text whose padding fits one 64-byte block (55 + 1 + 8); 56 forces a
  // second block.
  const Caso casos[] = {
      // FIPS 180-4's examples (NIST's "SHA256.pdf" and "SHA2_Additional.pdf")
      {"abc", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248D6A61D20638B8E5C026930C3E6039A33CE45964FF2167F6ECEDD419DB06C1"},
      {"", "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
      {std::string(1'000'000, 'a'),
       "CDC76E5C9914FB9281A1C7E284D73E67F1809A48A497200E046D39CCC7112CD0"},
      {std::string(55, 'a'), "9F4390F8D30C2DD92EC9F095B65E2B9AE9B0A925A5258E241C9F1E910F734318"},
      {std::string(56, 'a'), "B35439A4AC6F0948B6D6F9E3C6AF0F5F590CE20F1BDE7090EF7970686EC6738A"},
  };
  for (CaminoSha camino : Caminos()) {
    for (const Caso& caso : casos) {
      // Only the first 60 characters are traced, so the million-'a' case does not flood the log.
      SCOPED_TRACE(std::to_string(static_cast<int>(camino)) + " " + caso.texto.substr(0, 60));
      EXPECT_EQ(Hex(ResumenSha256(caso.texto, camino)), caso.resumen);
    }
  }
}

TEST(Sha256, GivesTheSameDigestInPiecesAsWhole) {
  std::mt19937 azar(28);
  std::string texto(1000, '\0');
  for (char& c : texto) c = static_cast<char>(azar());
  for (CaminoSha camino : Caminos()) {
    const Resumen entero = ResumenSha256(texto, camino);
    // The cuts 0 and 1000 give an empty first or last piece, and 63, 64 and 65 straddle the end of
    // the first block.
    for (std::size_t corte : {0u, 1u, 63u, 64u, 65u, 127u, 500u, 999u, 1000u}) {
      SCOPED_TRACE(corte);
      Sha256 sha(camino);
      sha.Anadir(std::string_view(texto).substr(0, corte));
      sha.Anadir(std::string_view(texto).substr(corte));
      EXPECT_EQ(sha.Final(), entero);
    }
  }
}

#ifndef _WIN32
// Random bytes of every length from 0 to 4096, written to files and digested by sha256sum in one
// run: the outside reference.
TEST(Sha256, AgreesWithSha256sumOnEveryLengthUpTo4KiB) {
  if (std::system("sha256sum --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no sha256sum";
  const std::filesystem::path carpeta =
      std::filesystem::temp_directory_path() / ("moneda_sha256_" + std::to_string(::getpid()));
  std::filesystem::create_directories(carpeta);
  std::mt19937 azar(180);
  std::map<std::string, std::string> textos;  // file name -> its bytes
  std::string lista;
  for (std::size_t largo = 0; largo <= 4096; ++largo) {
    std::string texto(largo, '\0');
    for (char& c : texto) c = static_cast<char>(azar());
    const std::string nombre = std::to_string(largo);
    std::ofstream(carpeta / nombre, std::ios::binary) << texto;
    textos[nombre] = std::move(texto);
    lista += " " + nombre;
  }
  // A single sha256sum run for all 4097 files; the names are bare numbers, so only the folder
  // needs quotes.
  const std::string orden = "cd '" + carpeta.string() + "' && sha256sum" + lista;
  FILE* salida = popen(orden.c_str(), "r");
  ASSERT_NE(salida, nullptr);
  char linea[256];
  std::size_t comprobados = 0;
  while (std::fgets(linea, sizeof linea, salida) != nullptr) {
    // Each line is 64 lower-case hex digits, two separator characters and the file name, so the
    // name starts at offset 66.
    std::string resumen(linea, 64);
    for (char& c : resumen) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string nombre(linea + 66);
    // Drops the trailing newline so the name matches a key of `textos`.
    nombre.erase(nombre.find_last_not_of('\n') + 1);
    for (CaminoSha camino : Caminos()) {
      SCOPED_TRACE(nombre + " bytes, path " + std::to_string(static_cast<int>(camino)));
      EXPECT_EQ(Hex(ResumenSha256(textos.at(nombre), camino)), resumen);
    }
    ++comprobados;
  }
  EXPECT_EQ(pclose(salida), 0);
  // Each file must have produced one line, so an output cut short fails here.
  EXPECT_EQ(comprobados, textos.size());
  std::filesystem::remove_all(carpeta);
}
#endif

}  // namespace
}  // namespace moneda::detail
