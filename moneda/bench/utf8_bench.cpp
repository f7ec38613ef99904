// moneda/bench/utf8_bench.cpp: benchmarks of the UTF-8 bridge.
//
// Bytes per second of the UTF-8 bridge on invoice text, 1 KiB to 16 MiB, beside memcpy of the
// same text. The text is made of invoice lines drawn at random, the same every run: headers,
// customers, addresses, items with their amounts, taxes and totals, so accented letters, ordinals,
// euro signs and quotes fall at no fixed distance, as in a real run of invoices.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "cifras.h"
#include "medida.h"
#include "moneda/utf8.h"

namespace {

// One of `piezas`, at random.
const std::string& Una(const std::vector<std::string>& piezas, std::mt19937& azar) {
  return piezas[std::uniform_int_distribution<std::size_t>(0, piezas.size() - 1)(azar)];
}

// An amount in euros, from cents to tens of thousands: "1.234,56 €".
std::string Importe(std::mt19937& azar) {
  const int64_t centimos = std::uniform_int_distribution<int64_t>(1, 5'000'000)(azar);
  const std::string centimos_texto = std::to_string(100 + centimos % 100).substr(1);
  return cifras::Agrupado(centimos / 100) + "," + centimos_texto + " €";
}

// Invoice text in UTF-8, some lines longer than `largo`.
std::string FacturasUtf8(std::size_t largo) {
  const std::vector<std::string> clientes = {
      "José Muñoz Peña",          "María Ángeles Gómez Ruiz", "Distribuciones Núñez, S.L.",
      "Óscar Ibáñez Castaño",     "Frutería La Andaluza",     "Ferretería Martínez e Hijos",
      "Construcciones Peñalver",  "Librería Cervantes",       "Panadería San Adrián, S.A.",
      "Begoña Echevarría Zubiri", "Talleres Hermanos López",  "Clínica Dental Sonrisa",
  };
  const std::vector<std::string> direcciones = {
      "C/ Mayor, 12, 3º B, 28013 Madrid",
      "Avda. de la Constitución, 45, 41004 Sevilla",
      "Pº de Gracia, 101, 08008 Barcelona",
      "Plaza de España, 3, 1ª planta, 50001 Zaragoza",
      "C/ Alcalá, 250, 1º izda., 28028 Madrid",
      "Camino Viejo de Simancas, s/n, 47008 Valladolid",
      "Rúa do Franco, 7, 15705 Santiago de Compostela",
  };
  const std::vector<std::string> conceptos = {
      "Revisión anual de caldera", "Portes a Cádiz",        "Diseño gráfico del catálogo",
      "Tornillería surtida",       "Café en grano (1 kg)",  "Alquiler de maquinaria",
      "Reparación del tejado",     "Consultoría técnica",   "Papelería de oficina",
      "Mantenimiento de jardín",   "Servicio “premium”",    "Formación en prevención",
      "Limpieza de oficinas",      "Cuota de socio – 2026", "Transporte urgente…",
  };
  const std::vector<std::string> pagos = {
      "Forma de pago: transferencia a 30 días.",
      "Forma de pago: recibo domiciliado, vencimiento a 60 días.",
      "Pagado al contado. Gracias por su confianza.",
      "Forma de pago: pagaré a 90 días.",
  };
  std::mt19937 azar(20261218);
  std::uniform_int_distribution<int> numero(1, 9999);
  std::uniform_int_distribution<int> lineas(1, 6);
  std::uniform_int_distribution<int> cantidad(1, 250);
  std::string texto;
  while (texto.size() < largo) {
    texto += "Factura nº 2026/" + std::to_string(numero(azar)) +
             "  Fecha: " + std::to_string(numero(azar) % 28 + 1) + "/" +
             std::to_string(numero(azar) % 12 + 1) + "/2026\n";
    texto += "Cliente: " + Una(clientes, azar) + "\nDirección: " + Una(direcciones, azar) + "\n";
    for (int i = lineas(azar); i > 0; --i) {
      texto += Una(conceptos, azar) + "  " + std::to_string(cantidad(azar)) + " × " +
               Importe(azar) + " = " + Importe(azar) + "\n";
    }
    texto += "Base imponible: " + Importe(azar) + "  IVA 21 %: " + Importe(azar) +
             "  Total: " + Importe(azar) + "\n" + Una(pagos, azar) + "\n\n";
  }
  return texto;
}

// The same invoices in Windows-1252, cut at `largo` bytes.
std::string Facturas(std::size_t largo) {
  std::string ansi;
  static_cast<void>(moneda::Windows1252DesdeUtf8(FacturasUtf8(largo), ansi));
  ansi.resize(largo);
  return ansi;
}

void BM_AUtf8(benchmark::State& state) {
  medida::PorByte(state, Facturas,
                  [](const std::string& t) { return moneda::Utf8DesdeWindows1252(t); });
}
BENCHMARK(BM_AUtf8)->Apply(medida::Largos);

void BM_DesdeUtf8(benchmark::State& state) {
  // The same invoices in UTF-8, cut where a character ends.
  std::string ansi;
  medida::PorByte(
      state,
      [](std::size_t largo) { return moneda::Utf8DesdeWindows1252(Facturas(largo * 95 / 100)); },
      [&ansi](const std::string& t) {
        const bool bien = moneda::Windows1252DesdeUtf8(t, ansi);
        benchmark::DoNotOptimize(ansi.data());
        return bien;
      });
}
BENCHMARK(BM_DesdeUtf8)->Apply(medida::Largos);

}  // namespace
