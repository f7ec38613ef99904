// moneda/bench/facturas.h: long invoice text for the benchmarks of the long-text routines, every
// line drawn at random (a fixed seed, so every run reads the same text): headers, customers with
// their tax numbers and addresses, item lines whose columns are aligned with runs of blanks,
// amounts, dates and bank accounts, as a batch of invoices pasted into one text reads. A text of
// one short piece repeated would let the branch predictor learn its period.
#ifndef BENCH_FACTURAS_H_
#define BENCH_FACTURAS_H_

#include <cstddef>
#include <cstdint>
#include <iterator>  // std::size
#include <random>
#include <string>
#include <string_view>

namespace medida {

namespace detalle_facturas {

// `numero` written with at least `cifras` digits.
inline std::string Cifras(uint32_t numero, std::size_t cifras) {
  std::string texto = std::to_string(numero);
  return std::string(texto.size() < cifras ? cifras - texto.size() : 0, '0') + texto;
}

// An amount of euros and cents as invoices write it: 1.234,56.
inline std::string Importe(uint32_t centimos) {
  std::string euros = std::to_string(centimos / 100);
  for (std::size_t i = euros.size(); i > 3; i -= 3) euros.insert(i - 3, ".");
  return euros + "," + Cifras(centimos % 100, 2);
}

// `texto` followed by blanks up to `ancho` bytes, at least one.
inline std::string Columna(std::string_view texto, std::size_t ancho) {
  return std::string(texto) + std::string(texto.size() < ancho ? ancho - texto.size() : 1, ' ');
}

}  // namespace detalle_facturas

// `largo` bytes of invoices in UTF-8.
inline std::string Facturas(std::size_t largo) {
  using detalle_facturas::Cifras;
  using detalle_facturas::Columna;
  using detalle_facturas::Importe;
  static constexpr std::string_view kClientes[] = {
      "Muñoz García, S.L.", "Peña Ibáñez, Begoña", "Distribuciones Martínez S.A.",
      "Café Ñandú",         "Construcciones Olmo", "Gestoría Álvarez y Asociados"};
  static constexpr std::string_view kConceptos[] = {
      "Tornillos M6 inox.", "Papel A4 80 g/m²",      "Mantenimiento mensual",
      "Transporte urgente", "Cartuchos de tóner",    "Horas de consultoría",
      "Licencia anual",     "Reparación de caldera", "Mesa de oficina 160x80",
      "Servicio “premium”", "Cuota de socio – 2026", "Portes urgentes…"};
  static constexpr std::string_view kCalles[] = {"Mayor", "de Alcalá", "Gran Vía", "del Ejército",
                                                 "Real"};
  static constexpr std::string_view kCiudades[] = {"Madrid", "Sevilla", "A Coruña", "Logroño",
                                                   "Málaga"};
  std::mt19937 azar(2026);
  const auto hasta = [&azar](uint32_t cota) { return static_cast<uint32_t>(azar() % cota); };
  const auto uno_de = [&hasta](const auto& lista) {
    return lista[hasta(static_cast<uint32_t>(std::size(lista)))];
  };
  std::string texto;
  texto.reserve(largo + 256);
  while (texto.size() < largo) {
    texto += "Factura nº " + std::to_string(2020 + hasta(7)) + "/" + Cifras(hasta(10000), 4) +
             "   Fecha: " + Cifras(1 + hasta(28), 2) + "/" + Cifras(1 + hasta(12), 2) +
             "/2026\nCliente: " + std::string(uno_de(kClientes)) + "   NIF: B-" +
             Cifras(hasta(100000000), 8) + "\nDirección: Calle " + std::string(uno_de(kCalles)) +
             " " + std::to_string(1 + hasta(150)) + ", " + std::to_string(1 + hasta(9)) + "º " +
             static_cast<char>('A' + hasta(4)) + "  " + Cifras(1000 + hasta(51000), 5) + " " +
             std::string(uno_de(kCiudades)) + "\n";
    uint32_t total = 0;
    for (uint32_t linea = 0, lineas = 1 + hasta(6); linea < lineas; ++linea) {
      const uint32_t cantidad = 1 + hasta(50);
      const uint32_t precio = 50 + hasta(200000);
      total += cantidad * precio;
      texto += Columna(std::to_string(cantidad), 5) + Columna(uno_de(kConceptos), 26) +
               Columna(Importe(precio) + " €", 14) + Importe(cantidad * precio) + " €\n";
    }
    texto += "IVA 21 %: " + Importe(total / 100 * 21) +
             " €    Total: " + Importe(total + total / 100 * 21) + " €\nIBAN ES" +
             Cifras(hasta(100), 2) + " " + Cifras(hasta(10000), 4) + " " + Cifras(hasta(10000), 4) +
             " " + Cifras(hasta(10000), 4) + " " + Cifras(hasta(10000), 4) + " " +
             Cifras(hasta(10000), 4) + "\n\n";
  }
  texto.resize(largo);
  return texto;
}

}  // namespace medida

#endif  // BENCH_FACTURAS_H_
