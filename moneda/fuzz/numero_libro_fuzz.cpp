// moneda/fuzz/numero_libro_fuzz.cpp: the book-number check on any text equals the plain check on
// every path, and stands on the verdict, whose check character mends the number.
//
// The two ISBN conversions give valid numbers that convert back to the digits they came from.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ayuda/caminos.h"
#include "detail/numero_libro.h"
#include "exigir.h"
#include "moneda/filtros.h"
#include "moneda/numero_libro.h"
#include "referencia/numero_libro_plano.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
  const std::string texto(reinterpret_cast<const char*>(datos), largo);
  const bool valido = moneda::ValidarNumeroLibro(texto);
  fuzz::Exigir(valido == moneda::referencia::NumeroLibroPlano(texto));
  // The verdict: the dialog's check where it names an ISBN form, the ten-digit sum elsewhere.
  const moneda::VeredictoLibro veredicto = moneda::ExaminarNumeroLibro(texto);
  // Every path this processor runs gives the same answer and verdict.
  for (const moneda::prueba::Camino& camino : moneda::prueba::kCaminos) {
    if (!moneda::detail::Disponible(camino.camino)) continue;
    fuzz::Exigir(moneda::detail::ValidarNumeroLibro(texto, camino.camino) == valido);
    const moneda::VeredictoLibro por_camino =
        moneda::detail::ExaminarNumeroLibro(texto, camino.camino);
    fuzz::Exigir(por_camino.clase == veredicto.clase && por_camino.motivo == veredicto.motivo &&
                 por_camino.control == veredicto.control &&
                 por_camino.suma_once == veredicto.suma_once);
  }
  // The dialog passes over the characters the verdict names.
  fuzz::Exigir(veredicto.motivo == moneda::Motivo::caracter ||
               valido == (veredicto.motivo == moneda::Motivo::largo
                              ? veredicto.suma_once
                              : veredicto.motivo == moneda::Motivo::valido));
  fuzz::Exigir((veredicto.clase == moneda::ClaseLibro::ninguna) ==
               (veredicto.motivo == moneda::Motivo::caracter ||
                veredicto.motivo == moneda::Motivo::largo ||
                veredicto.motivo == moneda::Motivo::forma));
  fuzz::Exigir((veredicto.control != '\0') == (veredicto.motivo == moneda::Motivo::control));

  std::string limpio = moneda::QuitarCaracteres(moneda::kSeparadores, texto);
  if (!limpio.empty() && limpio.back() == 'x') limpio.back() = 'X';
  // A valid ISBN has its other form, wherever there is one (not for 979), read as the check reads
  // it: the digits and a final X, which the conversions give back.
  const std::string caracteres = moneda::detail::CaracteresLibro(texto);
  if (veredicto.motivo == moneda::Motivo::valido) {
    fuzz::Exigir(moneda::ISBN13DesdeISBN10(texto).empty() ==
                 (veredicto.clase != moneda::ClaseLibro::isbn10));
    fuzz::Exigir(moneda::ISBN10DesdeISBN13(texto).empty() ==
                 (veredicto.clase != moneda::ClaseLibro::isbn13 || caracteres.starts_with("979")));
  }
  // Its check character mends a number of digits and separators only.
  if (veredicto.motivo == moneda::Motivo::control &&
      limpio.find_first_not_of("0123456789X") == std::string::npos) {
    std::string enmendado = limpio;
    enmendado.back() = veredicto.control;
    fuzz::Exigir(moneda::ExaminarNumeroLibro(enmendado).motivo == moneda::Motivo::valido);
  }
  const std::string isbn13 = moneda::ISBN13DesdeISBN10(texto);
  if (!isbn13.empty()) {
    fuzz::Exigir(isbn13.size() == 13 && moneda::ValidarNumeroLibro(texto));
    fuzz::Exigir(moneda::ValidarNumeroLibro(isbn13));
    fuzz::Exigir(moneda::ISBN10DesdeISBN13(isbn13) == caracteres);
  }
  const std::string isbn10 = moneda::ISBN10DesdeISBN13(texto);
  if (!isbn10.empty()) {
    fuzz::Exigir(isbn10.size() == 10 && moneda::ValidarNumeroLibro(texto));
    fuzz::Exigir(moneda::ValidarNumeroLibro(isbn10));
    fuzz::Exigir(moneda::ISBN13DesdeISBN10(isbn10) == caracteres);
  }
  return 0;
}
