// cli/bench/orden_bench.cpp: the command's checks, lines per second through the loop the program
// runs (Procesar(): a file read in blocks, one line written for each value, into /dev/null),
// beside the library's check alone on the same values.
//
// Each check reads 2^20 values made here, the same every run, in one of two inputs: valid values
// (some written with separators), or values that each get a message: a wrong check character or
// digit, a character too few, one the family never takes, an 'ñ' or a tab among the characters, a
// long line that the message quotes cut, a byte that is not UTF-8. The ratio "examinarx" is the
// command's lines per second over the check's calls per second: what a line costs besides its
// check.
#include <benchmark/benchmark.h>
#include <fcntl.h>   // open
#include <unistd.h>  // close, lseek

#include <array>
#include <cstdint>
#include <cstdio>  // std::tmpfile
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "conversiones.h"
#include "medida.h"
#include "moneda/catastro.h"
#include "moneda/codigo_postal.h"
#include "moneda/cuenta.h"
#include "moneda/cups.h"
#include "moneda/dni.h"
#include "moneda/iban.h"
#include "moneda/iva_europeo.h"
#include "moneda/nif.h"
#include "moneda/numero_libro.h"
#include "moneda/seguridad_social.h"
#include "proceso.h"

namespace {

using Azar = std::mt19937;

constexpr std::size_t kValores = std::size_t{1} << 20;

// `n` random digits, or capital letters.
std::string Cifras(Azar& azar, int n) {
  std::string texto;
  for (int i = 0; i < n; ++i) texto += static_cast<char>('0' + azar() % 10);
  return texto;
}

std::string Letras(Azar& azar, int n) {
  std::string texto;
  for (int i = 0; i < n; ++i) texto += static_cast<char>('A' + azar() % 26);
  return texto;
}

// The check characters a verdict names, as a text.
std::string_view Control(const char& control) {
  return {&control, 1};
}
std::string_view Control(const std::array<char, 2>& control) {
  return {control.data(), control.size()};
}
std::string_view Control(const std::string& control) {
  return control;
}

// `texto` with the check characters that `examinar`'s verdict names put at `donde` (at the end
// with kAlFinal); empty when the verdict names none.
constexpr std::size_t kAlFinal = std::string::npos;
template <typename Examinar>
std::string Corregido(std::string texto, std::size_t donde, Examinar examinar) {
  const auto veredicto = examinar(texto);
  if (veredicto.motivo == moneda::Motivo::valido) return texto;
  if (veredicto.motivo != moneda::Motivo::control) return {};
  const std::string_view control = Control(veredicto.control);
  if (control.empty() || control.size() > texto.size()) return {};
  texto.replace(donde == kAlFinal ? texto.size() - control.size() : donde, control.size(), control);
  return examinar(texto).motivo == moneda::Motivo::valido ? texto : std::string();
}

// The first value `molde` makes that is not empty.
template <typename Molde>
std::string Hasta(Azar& azar, Molde molde) {
  for (;;) {
    std::string texto = molde(azar);
    if (!texto.empty()) return texto;
  }
}

std::string Dni(Azar& azar) {
  const std::string numero = Cifras(azar, 8);
  switch (azar() % 3) {
    case 0: return numero;
    case 1: return numero + moneda::LetraDNI(numero);
    default: return numero + '-' + moneda::LetraDNI(numero);
  }
}

std::string Cif(Azar& azar) {
  return Hasta(azar, [](Azar& a) {
    std::string cif = "ABCDEFGHJNPQRSUVW"[a() % 17] + Cifras(a, 7) + "0A"[a() % 2];
    return Corregido(cif, kAlFinal, moneda::ExaminarNIF);
  });
}

std::string Nif(Azar& azar) {
  switch (azar() % 3) {
    case 0: {
      const std::string numero = Cifras(azar, 8);
      return numero + moneda::LetraDNI(numero);
    }
    case 1: {
      const std::string nie = "XYZ"[azar() % 3] + Cifras(azar, 7);
      return nie + moneda::LetraNIE(nie);
    }
    default: return Cif(azar);
  }
}

// Twenty digits, their check digits in the middle; or with '-' between the parts.
std::string Ccc(Azar& azar) {
  const std::string entidad = Cifras(azar, 4);
  const std::string oficina = Cifras(azar, 4);
  const std::string cuenta = Cifras(azar, 10);
  const std::string control = moneda::DigitosControlCuenta(entidad, oficina, cuenta);
  if (azar() % 2 == 0) return entidad + oficina + control + cuenta;
  return entidad + '-' + oficina + '-' + control + '-' + cuenta;
}

std::string Nss(Azar& azar) {
  return Hasta(azar, [](Azar& a) {
    const std::string provincia = std::to_string(1 + a() % 52);
    return Corregido(std::string(2 - provincia.size(), '0') + provincia + Cifras(a, 8) + "00",
                     kAlFinal, moneda::ExaminarNumeroSeguridadSocial);
  });
}

// Three thirteen-digit ISBNs to one of ten.
std::string Isbn(Azar& azar) {
  return Hasta(azar, [](Azar& a) {
    const std::string cifras =
        a() % 4 == 0 ? Cifras(a, 9) : (a() % 2 ? "978" : "979") + Cifras(a, 9);
    return Corregido(cifras + '0', kAlFinal, moneda::ExaminarNumeroLibro);
  });
}

// Spanish IBANs as they come and in groups of four, German and British ones, and CCCs.
std::string Iban(Azar& azar) {
  const auto extranjero = [&azar](std::string prefijo) {
    return Hasta(azar, [&prefijo](Azar& a) {
      return Corregido(
          prefijo + (prefijo == "GB" ? "00" + Letras(a, 4) + Cifras(a, 14) : "00" + Cifras(a, 18)),
          2, moneda::ExaminarIBAN);
    });
  };
  switch (azar() % 5) {
    case 0: return moneda::IBANDesdeCuenta(Ccc(azar));
    case 1: return moneda::FormatearIBAN(moneda::IBANDesdeCuenta(Ccc(azar)));
    case 2: return extranjero("DE");
    case 3: return extranjero("GB");
    default: return Ccc(azar);
  }
}

// German, Austrian, Belgian and Spanish VAT numbers.
std::string Iva(Azar& azar) {
  return Hasta(azar, [](Azar& a) {
    switch (a() % 4) {
      case 0:
        return Corregido("DE" + Cifras(a, 1).replace(0, 1, 1, '1') + Cifras(a, 7) + '0', kAlFinal,
                         moneda::ExaminarIVA);
      case 1: return Corregido("ATU" + Cifras(a, 7) + '0', kAlFinal, moneda::ExaminarIVA);
      case 2: return Corregido("BE0" + Cifras(a, 7) + "00", kAlFinal, moneda::ExaminarIVA);
      default: {
        const std::string numero = Cifras(a, 8);
        return "ES" + numero + moneda::LetraDNI(numero);
      }
    }
  });
}

std::string Cups(Azar& azar) {
  const std::string cups = Hasta(azar, [](Azar& a) {
    return Corregido("ES" + Cifras(a, 16) + "AA", kAlFinal, moneda::ExaminarCUPS);
  });
  return azar() % 2 == 0 ? cups : moneda::FormatearCUPS(cups);
}

// Urban and rural references.
std::string Catastro(Azar& azar) {
  return Hasta(azar, [](Azar& a) {
    const std::string parcela = a() % 2 == 0
                                    ? Cifras(a, 7) + Letras(a, 2) + Cifras(a, 4) + Letras(a, 1)
                                    : Cifras(a, 5) + Letras(a, 1) + Cifras(a, 8);
    return Corregido(parcela + Cifras(a, 4) + "AA", kAlFinal, moneda::ExaminarReferenciaCatastral);
  });
}

std::string Cp(Azar& azar) {
  const std::string provincia = std::to_string(1 + azar() % 52);
  return std::string(2 - provincia.size(), '0') + provincia + Cifras(azar, 3);
}

// A check of the command: its conversion, how its valid values are made, and the library's check
// alone, the reference.
struct Familia {
  const char* nombre;
  moneda::cli::Conversion conversion;
  std::string (*valido)(Azar&);
  uint32_t (*examinar)(std::string_view);
};

template <typename Veredicto>
uint32_t Numero(const Veredicto& veredicto) {
  return static_cast<uint32_t>(veredicto.motivo);
}

const Familia kFamilias[] = {
    {"dni", moneda::cli::Dni, Dni,
     [](std::string_view t) { return Numero(moneda::ExaminarNIF(t)); }},
    {"nif", moneda::cli::Nif, Nif,
     [](std::string_view t) { return Numero(moneda::ExaminarNIF(t)); }},
    {"cif", moneda::cli::Cif, Cif,
     [](std::string_view t) { return Numero(moneda::ExaminarNIF(t)); }},
    {"ccc", moneda::cli::Ccc, Ccc,
     [](std::string_view t) { return Numero(moneda::ExaminarCuenta(t)); }},
    {"nss", moneda::cli::Nss, Nss,
     [](std::string_view t) { return Numero(moneda::ExaminarNumeroSeguridadSocial(t)); }},
    {"isbn", moneda::cli::Isbn, Isbn,
     [](std::string_view t) { return Numero(moneda::ExaminarNumeroLibro(t)); }},
    {"iban", moneda::cli::Iban, Iban,
     [](std::string_view t) { return Numero(moneda::ExaminarIBAN(t)); }},
    {"iva", moneda::cli::Iva, Iva,
     [](std::string_view t) { return Numero(moneda::ExaminarIVA(t)); }},
    {"cups", moneda::cli::Cups, Cups,
     [](std::string_view t) { return Numero(moneda::ExaminarCUPS(t)); }},
    {"catastro", moneda::cli::Catastro, Catastro,
     [](std::string_view t) { return Numero(moneda::ExaminarReferenciaCatastral(t)); }},
    {"cp", moneda::cli::Cp, Cp,
     [](std::string_view t) {
       return static_cast<uint32_t>(moneda::ProvinciaCodigoPostal(t).size());
     }},
};

// A valid value turned into one a line refuses, with one of the mistakes of a hand or a program.
std::string Erroneo(Azar& azar, const std::string& valido) {
  std::string texto = valido;
  const std::size_t medio = texto.size() / 2;
  switch (azar() % 9) {
    case 0:  // the last character, or one in the middle, another: mostly a wrong check
    case 1: {
      char& c = azar() % 2 == 0 ? texto.back() : texto[medio];
      c = c >= '0' && c <= '9' ? static_cast<char>('0' + (c - '0' + 1) % 10)
          : c == 'Z'           ? 'A'
                               : static_cast<char>(c + 1);
      break;
    }
    case 2: texto.erase(medio, 1); break;
    case 3: texto[medio] = '*'; break;
    case 4: texto.insert(medio, "ñ"); break;
    case 5: texto.insert(medio, "\t"); break;
    case 6: texto.insert(0, "U"); break;
    case 7:
      while (texto.size() <= moneda::cli::kLargoCitado) texto += ' ' + valido;
      break;
    default: texto.insert(medio, "\xFF"); break;
  }
  return texto;
}

// The input of a check: its values, one per line, and each as a view into that text.
struct Entrada {
  std::string texto;
  std::vector<std::string_view> valores;
};

// The input of `familia` with messages or without, made once for the runs of one benchmark.
const Entrada& EntradaDe(const Familia& familia, bool mensajes) {
  static const Familia* hecha = nullptr;
  static bool con_mensajes = false;
  static Entrada entrada;
  if (hecha == &familia && con_mensajes == mensajes) return entrada;
  Azar azar(20261218);
  const moneda::cli::Opciones opciones;
  std::string respuesta;
  std::vector<std::string> valores;
  while (valores.size() < kValores) {
    std::string valor = familia.valido(azar);
    // A mistake may make another valid value (a DNI's number, a postal code): it is made again.
    if (mensajes) valor = Erroneo(azar, valor);
    if (mensajes ==
        (familia.conversion(valor, opciones, respuesta) == moneda::cli::Veredicto::correcto)) {
      continue;
    }
    valores.push_back(std::move(valor));
  }
  entrada.texto.clear();
  for (const std::string& valor : valores) entrada.texto.append(valor).append(1, '\n');
  entrada.valores.clear();
  for (std::size_t inicio = 0; inicio < entrada.texto.size();) {
    const std::size_t fin = entrada.texto.find('\n', inicio);
    entrada.valores.emplace_back(entrada.texto.data() + inicio, fin - inicio);
    inicio = fin + 1;
  }
  hecha = &familia;
  con_mensajes = mensajes;
  return entrada;
}

void Orden(benchmark::State& state, const Familia& familia, bool mensajes) {
  const Entrada& entrada = EntradaDe(familia, mensajes);
  std::FILE* archivo = std::tmpfile();
  std::fwrite(entrada.texto.data(), 1, entrada.texto.size(), archivo);
  std::fflush(archivo);
  const int leida = fileno(archivo);
  const int nulo = open("/dev/null", O_WRONLY);
  std::size_t i = 0;
  const double ritmo = medida::Ritmo([&] {
    benchmark::DoNotOptimize(familia.examinar(entrada.valores[i]));
    i = i + 1 == entrada.valores.size() ? 0 : i + 1;
  });
  const std::vector<std::string> sin_argumentos;
  const moneda::cli::Opciones opciones;
  const medida::Reloj reloj;
  for (auto _ : state) {
    lseek(leida, 0, SEEK_SET);
    benchmark::DoNotOptimize(
        moneda::cli::Procesar(sin_argumentos, leida, nulo, false, familia.conversion, opciones));
  }
  const double lineas =
      static_cast<double>(state.iterations()) * static_cast<double>(entrada.valores.size());
  state.SetItemsProcessed(static_cast<int64_t>(lineas));
  medida::Razon(state, "examinar", lineas, reloj, ritmo);
  close(nulo);
  std::fclose(archivo);
}

// One benchmark per check and input: BM_Orden/nif/mensajes and the rest.
const bool kRegistradas = [] {
  for (const Familia& familia : kFamilias) {
    for (const bool mensajes : {false, true}) {
      const std::string nombre =
          std::string("BM_Orden/") + familia.nombre + (mensajes ? "/mensajes" : "/validos");
      benchmark::RegisterBenchmark(nombre.c_str(), [&familia, mensajes](benchmark::State& state) {
        Orden(state, familia, mensajes);
      })->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
