// tamsel/app/linea.cpp: the verdict in words, the line under the main dialog's number box.
#include "app/linea.h"

#include "moneda/numero_libro.h"

namespace {

// The number hyphenated by the agency's ranges, or as it came where they give it no hyphens.
std::string ConGuiones(std::string_view numero) {
  std::string formado = moneda::FormatearISBN(numero);
  return formado.empty() ? std::string(numero) : formado;
}

// A valid number's lines: the number, its other form and its group.
std::string Formas(std::string_view numero, moneda::ClaseLibro clase) {
  const bool diez = clase == moneda::ClaseLibro::isbn10;
  std::string linea = "Válido: " + ConGuiones(numero);
  const std::string otra =
      diez ? moneda::ISBN13DesdeISBN10(numero) : moneda::ISBN10DesdeISBN13(numero);
  if (!otra.empty()) linea += (diez ? "\r\nISBN-13: " : "\r\nISBN-10: ") + ConGuiones(otra);
  const std::string grupo = moneda::GrupoISBN(numero);
  if (!grupo.empty()) linea += "\r\nGrupo: " + grupo;
  return linea;
}

}  // namespace

std::string LineaVeredicto(std::string_view numero) {
  if (numero.empty()) return "Escriba un ISBN de 10 o 13 cifras";
  const moneda::VeredictoLibro veredicto = moneda::ExaminarNumeroLibro(numero);
  switch (veredicto.motivo) {
    case moneda::Motivo::valido: return Formas(numero, veredicto.clase);
    case moneda::Motivo::caracter:
      return "Sobran caracteres: un ISBN lleva solo cifras (la última puede ser X) y separadores";
    case moneda::Motivo::largo:
      return "Faltan o sobran cifras: un ISBN tiene 10 (la última puede ser X) o 13";
    case moneda::Motivo::forma:
      return "No es de un libro: 13 cifras que no empiezan por 978 ni 979";
    case moneda::Motivo::control:
      return std::string("Cifra de control errónea: la correcta es ") + veredicto.control;
  }
  return {};
}
