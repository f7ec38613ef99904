// moneda/src/detail/registros.h: the reader of a file of invoicing records, CSV with a header row
// or JSON lines, for the chain check and the fingerprint of one record read from a file
// (verifactu_cadena.cpp), and their fuzz target.
#ifndef MONEDA_DETAIL_REGISTROS_H_
#define MONEDA_DETAIL_REGISTROS_H_

#include <array>
#include <cstddef>  // std::size_t
#include <cstdint>
#include <string>
#include <string_view>

namespace moneda::detail {

// The fields the chain check reads, by the names the file gives them (kNombresCampos).
enum Campo : uint8_t {
  kTipoRegistro,
  kIDEmisorFactura,
  kNumSerieFactura,
  kFechaExpedicionFactura,
  kTipoFactura,
  kCuotaTotal,
  kImporteTotal,
  kFechaHoraHusoGenRegistro,
  kHuella,
  kHuellaAnterior,
  kCampos,
};

inline constexpr std::array<std::string_view, kCampos> kNombresCampos = {
    "TipoRegistro", "IDEmisorFactura", "NumSerieFactura", "FechaExpedicionFactura",
    "TipoFactura",  "CuotaTotal",      "ImporteTotal",    "FechaHoraHusoGenRegistro",
    "Huella",       "HuellaAnterior",
};

// The fields a CSV header must name, as bits (1 << Campo): in a chain every field but
// TipoRegistro; in the one record whose fingerprint is asked, neither its own fingerprint nor its
// link either (absent, they read empty: the first record of a chain).
inline constexpr uint32_t kNecesariosCadena = ((1u << kCampos) - 1) & ~(1u << kTipoRegistro);
inline constexpr uint32_t kNecesariosRegistro =
    kNecesariosCadena & ~(1u << kHuella) & ~(1u << kHuellaAnterior);

// One record after another from the file's text, which must outlive the reader. A field the
// record does not give reads empty.
class LectorRegistros {
 public:
  // `necesarios`: the fields a CSV header must name (kNecesariosCadena, kNecesariosRegistro).
  LectorRegistros(std::string_view contenido, uint32_t necesarios);

  // The next record into Campos(): true; false at the end of the file or at a line that does
  // not read (then Error() is true and Linea() names it).
  [[nodiscard]] bool Siguiente();
  [[nodiscard]] const std::array<std::string, kCampos>& Campos() const { return campos_; }
  [[nodiscard]] bool Error() const { return error_; }
  [[nodiscard]] uint64_t Linea() const { return linea_; }

 private:
  [[nodiscard]] bool LeerCabecera();
  [[nodiscard]] bool LeerCsv(std::string_view linea);
  [[nodiscard]] bool LeerJson(std::string_view linea);

  std::string_view resto_;  // the text not yet read
  uint32_t necesarios_;
  bool json_;
  bool cabecera_leida_ = false;
  bool error_ = false;
  uint64_t linea_ = 0;
  std::array<std::string, kCampos> campos_;
  std::array<int32_t, 64> columnas_{};  // the field of each CSV column, or -1
  std::size_t num_columnas_ = 0;
  std::array<std::string, 64> cabecera_;  // the header's names
  std::string nombre_;                    // a JSON name being read
  std::string valor_;                     // a value being read
};

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_REGISTROS_H_
