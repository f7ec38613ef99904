// moneda/bench/verifactu_bench.cpp: invoicing records fingerprinted per second, and records of a
// chained file checked per second, beside two references of the same run: the plain SHA-256
// rounds over the same texts, and the sha256sum program over the same bytes (timed as a
// subprocess, its rate given in records of the same average length).
//
// The records are varied as real ones are: NIFs of several issuers, series and numbers of every
// length with an 'Ñ' or a '€' now and then, dates over years, amounts of every size and sign,
// timestamps in two zones.
#include <benchmark/benchmark.h>

#include <algorithm>  // std::max, std::min
#include <chrono>
#include <cstdint>
#include <cstdio>  // popen
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "detail/sha256.h"
#include "medida.h"
#include "moneda/verifactu.h"

namespace {

// The fields of one record, kept as texts so the records' views stay valid.
struct Datos {
  std::string nif, serie, tipo, anterior;
  moneda::COleDateTime fecha;
  int64_t cuota, importe;
  moneda::MarcaHoraria generado;
};

// `cuantos` records in a chain, the same every run.
std::vector<Datos> Registros(std::size_t cuantos) {
  const char* const kNIFs[] = {"89890001K", "B58378431", "A28015865", "12345678Z", "X1234567L"};
  const char* const kSeries[] = {"A", "FAC-2024/", "Ñ", "€-", "SERIE LARGA DE FACTURAS "};
  std::mt19937 azar(28);
  std::vector<Datos> datos;
  datos.reserve(cuantos);
  std::string anterior;
  for (std::size_t i = 0; i < cuantos; ++i) {
    Datos d;
    d.nif = kNIFs[azar() % 5];
    d.serie = kSeries[azar() % 5] + std::to_string(azar() % 1'000'000);
    d.tipo = azar() % 10 == 0 ? "R1" : "F1";
    d.fecha = moneda::COleDateTime(2020 + static_cast<int32_t>(azar() % 7),
                                   1 + static_cast<int32_t>(azar() % 12),
                                   1 + static_cast<int32_t>(azar() % 28));
    d.importe = static_cast<int64_t>(azar() % 100'000'000) * (d.tipo == "R1" ? -1 : 1);
    d.cuota = d.importe / 5;
    d.generado = {moneda::COleDateTime(
                      2024, 1 + static_cast<int32_t>(azar() % 12),
                      1 + static_cast<int32_t>(azar() % 28), static_cast<int32_t>(azar() % 24),
                      static_cast<int32_t>(azar() % 60), static_cast<int32_t>(azar() % 60)),
                  azar() % 2 == 0 ? 60 : 120};
    d.anterior = anterior;
    anterior =
        moneda::HuellaDesdeRegistro(moneda::RegistroAlta{d.nif, d.serie, d.fecha, d.tipo, d.cuota,
                                                         d.importe, d.anterior, d.generado})
            .huella;
    datos.push_back(std::move(d));
  }
  return datos;
}

moneda::RegistroAlta Alta(const Datos& d) {
  return moneda::RegistroAlta{d.nif,   d.serie,   d.fecha,    d.tipo,
                              d.cuota, d.importe, d.anterior, d.generado};
}

// Bytes per second of sha256sum over `bytes`, written to a file and digested by one run of the
// program (wall time of the run, the file in the page cache after a first run).
double RitmoSha256sum(const std::string& bytes) {
  const std::filesystem::path archivo =
      std::filesystem::temp_directory_path() / "moneda_bench_sha256sum";
  std::ofstream(archivo, std::ios::binary) << bytes;
  const std::string orden = "sha256sum '" + archivo.string() + "' > /dev/null";
  double mejor = 0;
  for (int vez = 0; vez < 3; ++vez) {
    const auto inicio = std::chrono::steady_clock::now();
    if (std::system(orden.c_str()) != 0) return 0;
    const std::chrono::duration<double> segundos = std::chrono::steady_clock::now() - inicio;
    mejor = std::max(mejor, static_cast<double>(bytes.size()) / segundos.count());
  }
  std::filesystem::remove(archivo);
  return mejor;
}

// The texts the records' fingerprints are made of, joined: the bytes sha256sum is given.
std::string Textos(const std::vector<Datos>& datos, std::vector<std::string>* uno_a_uno) {
  std::string todos;
  for (const Datos& d : datos) {
    std::string t = moneda::TextoHuella(Alta(d)).huella;
    todos += t;
    if (uno_a_uno != nullptr) uno_a_uno->push_back(std::move(t));
  }
  return todos;
}

void BM_HuellaDesdeRegistro(benchmark::State& state) {
  static const std::vector<Datos> datos = Registros(4096);
  static std::vector<std::string> textos;
  static const std::string todos = Textos(datos, &textos);
  static const double sha256sum = RitmoSha256sum(medida::Repetido(todos, 64 << 20));
  // The plain rounds over the same texts, one digest each: the library's own work less its
  // fields' checks and writing, and less the SHA extensions.
  static const double plano = [] {
    std::size_t i = 0;
    return medida::Ritmo([&] {
      benchmark::DoNotOptimize(
          moneda::detail::ResumenSha256(textos[i], moneda::detail::CaminoSha::kPlano));
      i = i + 1 == textos.size() ? 0 : i + 1;
    });
  }();
  std::size_t i = 0;
  const medida::Reloj reloj;
  for (auto _ : state) {
    benchmark::DoNotOptimize(moneda::HuellaDesdeRegistro(Alta(datos[i])));
    i = i + 1 == datos.size() ? 0 : i + 1;
  }
  state.SetItemsProcessed(state.iterations());
  const double hechas = static_cast<double>(state.iterations());
  medida::Razon(state, "plain_sha", hechas, reloj, plano);
  medida::Razon(
      state, "sha256sum_rec", hechas, reloj,
      sha256sum / (static_cast<double>(todos.size()) / static_cast<double>(datos.size())));
}
BENCHMARK(BM_HuellaDesdeRegistro);

// A CSV file of `state.range(0)` chained records, checked whole: 2^20, and ten million (about
// 2.5 GB of file).
void BM_ComprobarCadena(benchmark::State& state) {
  const auto cuantos = static_cast<std::size_t>(state.range(0));
  const std::vector<Datos> datos = Registros(cuantos);
  std::string csv =
      "IDEmisorFactura,NumSerieFactura,FechaExpedicionFactura,TipoFactura,CuotaTotal,"
      "ImporteTotal,FechaHoraHusoGenRegistro,Huella,HuellaAnterior\n";
  std::string anterior;
  for (const Datos& d : datos) {
    const std::string texto = moneda::TextoHuella(Alta(d)).huella;
    const std::string huella = moneda::HuellaDesdeRegistro(Alta(d)).huella;
    // The fingerprint's text holds the fields already written: take their values from it.
    std::string fila;
    std::size_t desde = 0;
    for (int campo = 0; campo < 8; ++campo) {
      const std::size_t igual = texto.find('=', desde);
      const std::size_t fin = std::min(texto.find('&', igual), texto.size());
      if (campo != 6) fila += texto.substr(igual + 1, fin - igual - 1) + ",";  // not Huella=
      desde = fin + 1;
    }
    csv += fila + huella + "," + anterior + "\n";
    anterior = huella;
  }
  const double sha256sum = RitmoSha256sum(csv);
  const medida::Reloj reloj;
  for (auto _ : state) {
    const moneda::VeredictoCadena v = moneda::ComprobarCadena(csv);
    if (v.fallo != moneda::FalloCadena::ninguno) state.SkipWithError("the chain does not check");
    benchmark::DoNotOptimize(v);
  }
  const double hechas = static_cast<double>(state.iterations()) * static_cast<double>(cuantos);
  state.SetItemsProcessed(static_cast<int64_t>(hechas));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(csv.size()));
  medida::Razon(state, "sha256sum_rec", hechas, reloj,
                sha256sum / (static_cast<double>(csv.size()) / static_cast<double>(cuantos)));
}
BENCHMARK(BM_ComprobarCadena)->Arg(1 << 20)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
