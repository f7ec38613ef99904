// cli/conversiones.cpp: the subcommands' conversions over the library, and the strict readers of
// the values they take.
#include "conversiones.h"

#include <algorithm>  // std::all_of
#include <charconv>   // std::from_chars
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "moneda/blancos.h"
#include "moneda/cif.h"
#include "moneda/cmoneda.h"
#include "moneda/cuenta.h"
#include "moneda/dni.h"
#include "moneda/escritura.h"
#include "moneda/fecha_letras.h"
#include "moneda/fechas.h"
#include "moneda/filtros.h"
#include "moneda/iban.h"
#include "moneda/letras.h"
#include "moneda/nif.h"
#include "moneda/numero_libro.h"
#include "moneda/ole_date_time.h"
#include "moneda/seguridad_social.h"

namespace moneda::cli {
namespace {

Respuesta Correcto(std::string texto) {
  return {Veredicto::correcto, std::move(texto)};
}
Respuesta NoValido(const std::string& valor, const std::string& motivo) {
  return {Veredicto::no_valido, valor + ": " + motivo};
}
Respuesta Ilegible(const std::string& esperado) {
  return {Veredicto::ilegible, esperado};
}

// At least one digit, and nothing else.
bool SoloCifras(std::string_view texto) {
  return !texto.empty() &&
         std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The words as the library writes them, each with one blank in front and some with two, as a
// line: blanks at either end dropped, runs of blanks made one.
std::string Palabras(const std::string& texto) {
  std::string linea = ReducirBlancos(texto);
  return linea.empty() || linea.front() != ' ' ? linea : linea.substr(1);
}

// A number as the command line takes it: an optional '-', whole digits (grouped by '.' in
// threes or not at all) and, where `con_decimales`, a ',' and one or two decimals; at most 16
// whole digits. The value comes back in hundredths.
std::optional<int64_t> LeerCentesimas(std::string_view texto, bool con_decimales) {
  const bool negativo = !texto.empty() && texto.front() == '-';
  if (negativo) texto.remove_prefix(1);
  const std::size_t coma = texto.find(',');
  std::string_view decimales;
  if (coma != std::string_view::npos) {
    decimales = texto.substr(coma + 1);
    texto = texto.substr(0, coma);
    if (!con_decimales || decimales.size() > 2 || !SoloCifras(decimales)) return std::nullopt;
  }
  std::string cifras(texto);
  const std::size_t punto = texto.find('.');
  if (punto != std::string_view::npos) {
    if (punto == 0 || punto > 3 || (texto.size() - punto) % 4 != 0) return std::nullopt;
    for (std::size_t k = punto; k < texto.size(); k += 4) {
      if (texto[k] != '.') return std::nullopt;
    }
    cifras = QuitarCaracteres(".", cifras);
  }
  if (!SoloCifras(cifras) || cifras.size() > 16) return std::nullopt;
  int64_t entero = 0;
  std::from_chars(cifras.data(), cifras.data() + cifras.size(), entero);
  int64_t centesimas = entero * 100;
  if (!decimales.empty()) {
    centesimas += (decimales[0] - '0') * 10 + (decimales.size() == 2 ? decimales[1] - '0' : 0);
  }
  return negativo ? -centesimas : centesimas;
}

// An amount of euros as the whole cents of CMoneda, which holds 32 bits of them.
std::optional<CMoneda> LeerMoneda(const std::string& valor) {
  const std::optional<int64_t> centimos = LeerCentesimas(valor, true);
  if (!centimos || *centimos < std::numeric_limits<int32_t>::min() ||
      *centimos > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return CMoneda(static_cast<int32_t>(*centimos));
}

const char kEsperadoImporte[] =
    "no es un importe: cifras, una coma y hasta dos decimales, como 1234,56 o 1.234,56";
const char kEsperadoMoneda[] =
    "no es un importe de hasta 21.474.836,47: cifras, una coma y hasta dos decimales";

// The text without the separators people write in identifiers: blanks, '-', '.', '/'.
std::string SinSeparadores(const std::string& valor) {
  return QuitarCaracteres(" -./", valor);
}

Respuesta Veredicto01(const std::string& valor, bool valido, const std::string& motivo) {
  return valido ? Correcto(valor + ": v\xE1lido") : NoValido(valor, motivo);
}

}  // namespace

Respuesta Letras(const std::string& valor, int32_t genero, int32_t caso) {
  const std::optional<int64_t> centesimas = LeerCentesimas(valor, false);
  if (!centesimas) return Ilegible("no es un n\xFAmero entero, como 1234 o 1.234");
  const int64_t numero = *centesimas / 100;
  const std::string palabras = Palabras(NumeroALetras(numero, genero, caso));
  if (numero >= 0) return Correcto(palabras);
  const char* menos = caso == kCasoMayusculas   ? "MENOS "
                      : caso == kCasoMinusculas ? "menos "
                                                : "Menos ";
  return Correcto(menos + palabras);
}

Respuesta Euros(const std::string& valor, int32_t caso) {
  const std::optional<CMoneda> importe = LeerMoneda(valor);
  if (!importe) return Ilegible(kEsperadoMoneda);
  return Correcto(Palabras(importe->EurosEnLetras(caso)));
}

Respuesta Pesetas(const std::string& valor, int32_t caso) {
  const std::optional<CMoneda> importe = LeerMoneda(valor);
  if (!importe) return Ilegible(kEsperadoMoneda);
  return Correcto(Palabras(importe->PesetasEnLetras(caso)));
}

Respuesta Importe(const std::string& valor) {
  const std::optional<int64_t> centesimas = LeerCentesimas(valor, true);
  if (!centesimas) return Ilegible(kEsperadoImporte);
  return Correcto(FormatearImporte(static_cast<double>(*centesimas) / 100.0, kSinRelleno, 0));
}

Respuesta Fecha(const std::string& valor, bool en_letras) {
  const std::string_view v = valor;
  if (v.size() != 10 || v[4] != '-' || v[7] != '-' || !SoloCifras(v.substr(0, 4)) ||
      !SoloCifras(v.substr(5, 2)) || !SoloCifras(v.substr(8, 2))) {
    return Ilegible("no es una fecha AAAA-MM-DD, como 2024-02-05");
  }
  const auto numero = [&](std::size_t desde, std::size_t largo) {
    int32_t n = 0;
    std::from_chars(v.data() + desde, v.data() + desde + largo, n);
    return n;
  };
  const COleDateTime fecha(numero(0, 4), numero(5, 2), numero(8, 2));
  if (fecha.GetStatus() != COleDateTime::valid) {
    return NoValido(valor,
                    "ese d\xED"
                    "a no existe (o el a\xF1o no va de 100 a 9999)");
  }
  return Correcto(en_letras ? Palabras(FechaEnLetras(fecha)) : FechaATexto(fecha));
}

Respuesta Dni(const std::string& valor) {
  const std::string nif = SinSeparadores(valor);
  const bool con_letra = !nif.empty() && !SoloCifras(nif.substr(nif.size() - 1));
  const std::string numero = con_letra ? nif.substr(0, nif.size() - 1) : nif;
  if (!SoloCifras(numero) || numero.size() > 8) {
    return Ilegible("no es un DNI: hasta ocho cifras y, si acaso, su letra");
  }
  const char letra = LetraDNI(numero);
  const std::string correcto = std::string(8 - numero.size(), '0') + numero + letra;
  const char dada = nif.back() >= 'a' && nif.back() <= 'z'
                        ? static_cast<char>(nif.back() - 'a' + 'A')
                        : nif.back();
  if (!con_letra || dada == letra) return Correcto(correcto);
  return NoValido(valor, std::string("la letra no corresponde, deber\xED"
                                     "a ser ") +
                             letra);
}

Respuesta Cif(const std::string& valor) {
  const std::string cif = SinSeparadores(valor);
  const std::string tipo = cif.empty() ? std::string() : TipoEntidadCIF(cif[0]);
  if (cif.size() != 9 || !SoloCifras(cif.substr(1, 7)) || tipo == "Error en primera letra") {
    return Ilegible(
        "no es un CIF: una letra, siete cifras y el car\xE1"
        "cter de control");
  }
  if (CIFValido(cif) == 0)
    return NoValido(valor,
                    "el car\xE1"
                    "cter de control no corresponde");
  return Correcto(valor + ": v\xE1lido" + (tipo.empty() ? "" : " (" + tipo + ")"));
}

Respuesta Ccc(const std::string& valor) {
  const std::string c = SinSeparadores(valor);
  if (c.size() != 20 || !SoloCifras(c)) return Ilegible("no es una cuenta (CCC): veinte cifras");
  const std::string entidad = c.substr(0, 4);
  const std::string oficina = c.substr(4, 4);
  const std::string cuenta = c.substr(10);
  if (CuentaValida(entidad, oficina, c.substr(8, 2), cuenta) != 0) {
    return Correcto(valor + ": v\xE1lida");
  }
  return NoValido(valor,
                  "los d\xEDgitos de control no corresponden, deber\xED"
                  "an ser " +
                      DigitosControlCuenta(entidad, oficina, cuenta));
}

Respuesta Nss(const std::string& valor) {
  const std::string n = SinSeparadores(valor);
  if ((n.size() != 11 && n.size() != 12) || !SoloCifras(n)) {
    return Ilegible("no es un n\xFAmero de la Seguridad Social: once o doce cifras");
  }
  return Veredicto01(valor, NumeroSeguridadSocialValido(n) != 0,
                     "los d\xEDgitos de control no corresponden");
}

Respuesta Isbn(const std::string& valor) {
  std::string n = SinSeparadores(valor);
  const bool x = !n.empty() && (n.back() == 'X' || n.back() == 'x');
  if (x) n.pop_back();
  const bool forma = x ? n.size() == 9 : n.size() == 10 || n.size() == 13;
  if (!SoloCifras(n) || !forma) {
    return Ilegible("no es un ISBN: diez cifras (la \xFAltima puede ser X) o trece");
  }
  return Veredicto01(valor, ValidarNumeroLibro(valor), "el d\xEDgito de control no corresponde");
}

Respuesta Nif(const std::string& valor) {
  const std::string nif = NormalizarNIF(valor);
  switch (ClasificarNIF(nif)) {
    case ClaseNIF::dni: return Correcto(nif + ": v\xE1lido (DNI)");
    case ClaseNIF::nie: return Correcto(nif + ": v\xE1lido (NIE)");
    case ClaseNIF::klm: return Correcto(nif + ": v\xE1lido (NIF de K, L o M)");
    case ClaseNIF::cif: return Correcto(nif + ": v\xE1lido (CIF)");
    case ClaseNIF::ninguna: break;
  }
  // Read, with a wrong control: seven digits between a first character and the control.
  const bool legible = (nif.size() == 9 && SoloCifras(nif.substr(1, 7))) ||
                       (nif.size() == 8 && SoloCifras(nif.substr(0, 7)));
  if (legible) {
    return NoValido(valor,
                    "el car\xE1"
                    "cter de control no corresponde");
  }
  return Ilegible("no es un NIF: como 12345678Z, X1234567L o B58378431");
}

Respuesta Iban(const std::string& valor) {
  const std::string c = SinSeparadores(valor);
  if (c.size() == 20 && SoloCifras(c)) {
    const std::string iban = IBANDesdeCuenta(c);
    if (iban.empty()) {
      return NoValido(valor, "los d\xEDgitos de control de la cuenta (CCC) no corresponden");
    }
    return Correcto(FormatearIBAN(iban));
  }
  if (IBANValido(valor)) return Correcto(FormatearIBAN(valor) + ": v\xE1lido");
  // Read, with wrong check digits: two letters, two digits and letters and digits after them.
  const std::string iban = QuitarCaracteres(" ", valor);
  const bool legible = iban.size() > 4 &&
                       std::all_of(iban.begin(), iban.end(),
                                   [](char x) {
                                     return (x >= '0' && x <= '9') || (x >= 'A' && x <= 'Z') ||
                                            (x >= 'a' && x <= 'z');
                                   }) &&
                       SoloCifras(iban.substr(2, 2)) && !SoloCifras(iban.substr(0, 1));
  if (legible) {
    return NoValido(valor,
                    "los d\xEDgitos de control no corresponden, o el pa\xEDs no usa esa "
                    "longitud");
  }
  return Ilegible(
      "no es un IBAN (dos letras, dos cifras y la cuenta) ni una cuenta de veinte cifras");
}

}  // namespace moneda::cli
