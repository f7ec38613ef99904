// moneda/src/registros.cpp: the reader of a file of invoicing records: CSV with a header row
// (RFC 4180's quoting, one record a line) or JSON lines (one flat object a line).
#include "detail/registros.h"

namespace moneda::detail {
namespace {

// The field a name stands for, or -1.
int32_t CampoDeNombre(std::string_view nombre) {
  for (std::size_t i = 0; i < kNombresCampos.size(); ++i) {
    if (kNombresCampos[i] == nombre) return static_cast<int32_t>(i);
  }
  return -1;
}

void SaltarBlancos(std::string_view& texto) {
  while (!texto.empty() && (texto.front() == ' ' || texto.front() == '\t')) texto.remove_prefix(1);
}

// The value of a hexadecimal digit, or -1.
int32_t Hexadecimal(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Four hexadecimal digits at the front of `texto`, taken; -1 if they are not there.
int32_t CuatroHex(std::string_view& texto) {
  if (texto.size() < 4) return -1;
  int32_t valor = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const int32_t cifra = Hexadecimal(texto[i]);
    if (cifra < 0) return -1;
    valor = valor * 16 + cifra;
  }
  texto.remove_prefix(4);
  return valor;
}

void AnadirUtf8(std::string& destino, uint32_t punto) {
  if (punto < 0x80) {
    destino += static_cast<char>(punto);
  } else if (punto < 0x800) {
    destino += static_cast<char>(0xC0 | (punto >> 6));
    destino += static_cast<char>(0x80 | (punto & 0x3F));
  } else if (punto < 0x10000) {
    destino += static_cast<char>(0xE0 | (punto >> 12));
    destino += static_cast<char>(0x80 | ((punto >> 6) & 0x3F));
    destino += static_cast<char>(0x80 | (punto & 0x3F));
  } else {
    destino += static_cast<char>(0xF0 | (punto >> 18));
    destino += static_cast<char>(0x80 | ((punto >> 12) & 0x3F));
    destino += static_cast<char>(0x80 | ((punto >> 6) & 0x3F));
    destino += static_cast<char>(0x80 | (punto & 0x3F));
  }
}

// A JSON string at the front of `texto` (its opening quote already taken) into `destino`, its
// escapes undone; false when it is not one.
bool CadenaJson(std::string_view& texto, std::string& destino) {
  destino.clear();
  while (!texto.empty()) {
    const char c = texto.front();
    texto.remove_prefix(1);
    if (c == '"') return true;
    if (static_cast<uint8_t>(c) < 0x20) return false;
    if (c != '\\') {
      destino += c;
      continue;
    }
    if (texto.empty()) return false;
    const char escape = texto.front();
    texto.remove_prefix(1);
    switch (escape) {
      case '"': destino += '"'; break;
      case '\\': destino += '\\'; break;
      case '/': destino += '/'; break;
      case 'b': destino += '\b'; break;
      case 'f': destino += '\f'; break;
      case 'n': destino += '\n'; break;
      case 'r': destino += '\r'; break;
      case 't': destino += '\t'; break;
      case 'u': {
        int32_t punto = CuatroHex(texto);
        if (punto < 0 || (punto >= 0xDC00 && punto <= 0xDFFF)) return false;
        if (punto >= 0xD800 && punto <= 0xDBFF) {  // a high surrogate: its low one follows
          if (texto.size() < 2 || texto[0] != '\\' || texto[1] != 'u') return false;
          texto.remove_prefix(2);
          const int32_t bajo = CuatroHex(texto);
          if (bajo < 0xDC00 || bajo > 0xDFFF) return false;
          punto = 0x10000 + ((punto - 0xD800) << 10) + (bajo - 0xDC00);
        }
        AnadirUtf8(destino, static_cast<uint32_t>(punto));
        break;
      }
      default: return false;
    }
  }
  return false;
}

// A JSON number or literal at the front of `texto`, as written, into `destino` (null as the empty
// text); false when it is none.
bool OtroValorJson(std::string_view& texto, std::string& destino) {
  std::size_t largo = 0;
  while (largo < texto.size()) {
    const char c = texto[largo];
    const bool de_numero =
        (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    const bool de_literal = c >= 'a' && c <= 'z';
    if (!de_numero && !de_literal) break;
    ++largo;
  }
  const std::string_view valor = texto.substr(0, largo);
  texto.remove_prefix(largo);
  if (valor == "null") {
    destino.clear();
    return true;
  }
  if (valor.empty() || valor == "true" || valor == "false") return false;
  for (char c : valor) {
    if (c >= 'a' && c <= 'z' && c != 'e') return false;
  }
  destino.assign(valor);
  return true;
}

}  // namespace

LectorRegistros::LectorRegistros(std::string_view contenido, uint32_t necesarios)
    : resto_(contenido), necesarios_(necesarios) {
  if (resto_.starts_with("\xEF\xBB\xBF")) resto_.remove_prefix(3);  // UTF-8's byte-order mark
  std::string_view inicio = resto_;
  while (!inicio.empty() && (inicio.front() == ' ' || inicio.front() == '\t' ||
                             inicio.front() == '\n' || inicio.front() == '\r')) {
    inicio.remove_prefix(1);
  }
  json_ = !inicio.empty() && inicio.front() == '{';
}

bool LectorRegistros::Siguiente() {
  while (!error_ && !resto_.empty()) {
    const std::size_t fin = resto_.find('\n');
    std::string_view linea = resto_.substr(0, fin);
    resto_.remove_prefix(fin == std::string_view::npos ? resto_.size() : fin + 1);
    ++linea_;
    if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
    std::string_view blanca = linea;
    SaltarBlancos(blanca);
    if (blanca.empty()) continue;
    if (!json_ && !cabecera_leida_) {
      error_ = !LeerCsv(linea) || !LeerCabecera();
      cabecera_leida_ = true;
      continue;
    }
    for (std::string& campo : campos_) campo.clear();
    error_ = json_ ? !LeerJson(linea) : !LeerCsv(linea);
    return !error_;
  }
  return false;
}

// The header's names, read by LeerCsv() into valores of no field: each column's field. Every
// field of necesarios_ must be named.
bool LectorRegistros::LeerCabecera() {
  uint32_t nombrados = 0;
  for (std::size_t i = 0; i < num_columnas_; ++i) {
    const int32_t campo = CampoDeNombre(cabecera_[i]);
    columnas_[i] = campo;
    if (campo >= 0) nombrados |= 1u << campo;
  }
  return (nombrados & necesarios_) == necesarios_;
}

// A CSV line: before the header, its names into cabecera_; after, each column's value into
// its field.
bool LectorRegistros::LeerCsv(std::string_view linea) {
  std::size_t columna = 0;
  while (true) {
    if (columna >= columnas_.size()) return false;
    valor_.clear();
    if (!linea.empty() && linea.front() == '"') {
      linea.remove_prefix(1);
      while (true) {
        const std::size_t comilla = linea.find('"');
        if (comilla == std::string_view::npos) return false;
        valor_ += linea.substr(0, comilla);
        linea.remove_prefix(comilla + 1);
        if (linea.empty() || linea.front() != '"') break;
        valor_ += '"';  // a quote doubled inside
        linea.remove_prefix(1);
      }
      if (!linea.empty() && linea.front() != ',') return false;
    } else {
      const std::size_t coma = linea.find(',');
      valor_.assign(linea.substr(0, coma));
      if (valor_.find('"') != std::string::npos) return false;
      linea.remove_prefix(coma == std::string_view::npos ? linea.size() : coma);
    }
    if (!cabecera_leida_) {
      cabecera_[columna] = valor_;
    } else if (columna >= num_columnas_) {
      return false;  // more values than the header has names
    } else if (columnas_[columna] >= 0) {
      campos_[static_cast<std::size_t>(columnas_[columna])] = valor_;
    }
    ++columna;
    if (linea.empty()) break;
    linea.remove_prefix(1);  // the comma
  }
  if (!cabecera_leida_) {
    num_columnas_ = columna;
    return true;
  }
  return columna == num_columnas_;
}

// A JSON line: an object whose values are strings, numbers or null.
bool LectorRegistros::LeerJson(std::string_view linea) {
  SaltarBlancos(linea);
  if (linea.empty() || linea.front() != '{') return false;
  linea.remove_prefix(1);
  SaltarBlancos(linea);
  bool primero = true;
  while (true) {
    if (!linea.empty() && linea.front() == '}') {
      linea.remove_prefix(1);
      break;
    }
    if (!primero) {
      if (linea.empty() || linea.front() != ',') return false;
      linea.remove_prefix(1);
      SaltarBlancos(linea);
    }
    primero = false;
    if (linea.empty() || linea.front() != '"') return false;
    linea.remove_prefix(1);
    if (!CadenaJson(linea, nombre_)) return false;
    SaltarBlancos(linea);
    if (linea.empty() || linea.front() != ':') return false;
    linea.remove_prefix(1);
    SaltarBlancos(linea);
    const bool leido = !linea.empty() && linea.front() == '"'
                           ? (linea.remove_prefix(1), CadenaJson(linea, valor_))
                           : OtroValorJson(linea, valor_);
    if (!leido) return false;
    const int32_t campo = CampoDeNombre(nombre_);
    if (campo >= 0) campos_[static_cast<std::size_t>(campo)] = valor_;
    SaltarBlancos(linea);
  }
  SaltarBlancos(linea);
  return linea.empty();
}

}  // namespace moneda::detail
