// moneda/src/iva_europeo.cpp: the VAT number of an EU member state or Northern Ireland.
#include "moneda/iva_europeo.h"

#include <algorithm>  // std::copy_n, std::fill_n
#include <array>
#include <string>
#include <string_view>

#include "detail/compacto.h"    // LeerCompacto
#include "detail/reglas_iva.h"  // BuscarPaisIVA, DictamenIVA

namespace moneda {
namespace {

// The prefix and the most characters a rule reads, with one more to tell a longer text.
constexpr std::size_t kLargoLeido = 2 + detail::kLargoMaximoIVA + 1;

// A number read: its country (nullptr where the text did not get that far), its characters (the
// prefix, then the number filled with zeros as the country says) and the rule's verdict on them.
struct LecturaIVA {
  const detail::PaisIVA* pais;
  std::array<char, kLargoLeido> caracteres;
  std::size_t largo;
  detail::DictamenIVA dictamen;
};

// Reads the text: its characters (caracter), the count any country's number has (largo), a
// prefix that is a country's (forma), then the country's rule.
LecturaIVA Leer(std::string_view texto) {
  LecturaIVA lectura{nullptr, {}, 0, {Motivo::valido, {}, 0}};
  std::array<char, kLargoLeido> leido{};
  const detail::Compacto compacto = detail::LeerCompacto(texto, leido, false);
  if (compacto.caracter) {
    lectura.dictamen.motivo = Motivo::caracter;
    return lectura;
  }
  if (compacto.largo < 2 + detail::kLargoMinimoIVA ||
      compacto.largo > 2 + detail::kLargoMaximoIVA) {
    lectura.dictamen.motivo = Motivo::largo;
    return lectura;
  }
  lectura.pais = detail::BuscarPaisIVA(std::string_view(leido.data(), 2));
  if (lectura.pais == nullptr) {
    lectura.dictamen.motivo = Motivo::forma;
    return lectura;
  }
  // The number filled with zeros in front where its country writes it shortened.
  const std::size_t cifras = compacto.largo - 2;
  const std::size_t ceros =
      cifras >= lectura.pais->rellenar_desde && cifras < lectura.pais->rellenar_hasta
          ? lectura.pais->rellenar_hasta - cifras
          : 0;
  lectura.largo = compacto.largo + ceros;
  std::copy_n(leido.data(), 2, lectura.caracteres.data());
  std::fill_n(lectura.caracteres.data() + 2, ceros, '0');
  std::copy_n(leido.data() + 2, cifras, lectura.caracteres.data() + 2 + ceros);
  lectura.dictamen =
      lectura.pais->regla(std::string_view(lectura.caracteres.data() + 2, lectura.largo - 2));
  return lectura;
}

}  // namespace

bool IVAValido(std::string_view texto) {
  return Leer(texto).dictamen.motivo == Motivo::valido;
}

VeredictoIVA ExaminarIVA(std::string_view texto) {
  const detail::DictamenIVA dictamen = Leer(texto).dictamen;
  return {dictamen.motivo, std::string(dictamen.control.data(), dictamen.cifras_control)};
}

std::string PaisIVA(std::string_view texto) {
  std::array<char, 3> prefijo{};  // the two letters, and a place for the rest
  const detail::Compacto compacto = detail::LeerCompacto(texto, prefijo, false);
  if (compacto.largo < 2) return "";
  const detail::PaisIVA* pais = detail::BuscarPaisIVA(std::string_view(prefijo.data(), 2));
  return pais == nullptr ? "" : std::string(pais->nombre);
}

std::string CompactarIVA(std::string_view texto) {
  const LecturaIVA lectura = Leer(texto);
  if (lectura.dictamen.motivo != Motivo::valido) return "";
  return std::string(lectura.caracteres.data(), lectura.largo);
}

}  // namespace moneda
