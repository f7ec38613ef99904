// cli/verifactu.h: the subcommand `moneda verifactu`, the invoicing records' fingerprint
// (huella), the check of a file of chained records (comprobar) and the tax QR code (qr), each
// the library's routines of moneda/verifactu.h and moneda/verifactu_qr.h behind options. Its
// texts are UTF-8, as those routines' are; --cp1252 does not apply.
//   moneda verifactu huella --nif 89890001K --serie 12345678/G33 --fecha 01-01-2024 --cuota 12.35
//     --importe 123.45 --generado 2024-01-01T19:20:30+01:00
//     -> 3C464DAF61ACB827C65FDA19F352A4E3BDC2C640E9E9FC4CC058073F38F12F60
//   moneda verifactu huella - < registro.csv -> the same, the record read as comprobar reads them
//   moneda verifactu comprobar registros.csv -> "3 registros: la cadena es correcta", or the
//     first record at fault and what its link or fingerprint should be (exit status 1)
//   moneda verifactu qr --nif 89890001K --serie 12345678/G33 --fecha 01-01-2024 --importe 123.45
//     --svg qr.svg -> the URL, and the image in qr.svg
#ifndef CLI_VERIFACTU_H_
#define CLI_VERIFACTU_H_

#include <CLI/CLI.hpp>

#include "moneda/verifactu.h"  // VeredictoCadena

#include <string>
#include <vector>

namespace moneda::cli {

class OrdenVerifactu {
 public:
  // Adds the subcommand and its three to `app`.
  explicit OrdenVerifactu(CLI::App& app);

  // Whether the command line chose it, once parsed.
  [[nodiscard]] bool Elegida() const { return orden_->parsed(); }

  // What the chosen one needs and was not given ("falta --nif", "falta el archivo"), for the
  // usage error; empty when nothing is missing.
  [[nodiscard]] std::string Falta() const;

  // Runs the chosen one; the exit status (proceso.h's Estado).
  [[nodiscard]] int Ejecutar() const;

 private:
  [[nodiscard]] int Huella() const;
  [[nodiscard]] int HuellaLeida() const;
  [[nodiscard]] int Comprobar() const;
  // The record at fault and what is wrong with it, written; the exit status.
  [[nodiscard]] static int Fallido(const VeredictoCadena& v);
  [[nodiscard]] int Qr() const;

  CLI::App* orden_;
  CLI::App* huella_;
  CLI::App* comprobar_;
  CLI::App* qr_;
  std::vector<CLI::Option*> necesarias_huella_, necesarias_comprobar_, necesarias_qr_;
  // The record's fields, as given.
  std::string nif_, serie_, fecha_, tipo_ = "F1", cuota_ = "0", importe_, anterior_, generado_;
  bool anulacion_ = false;
  std::string entrada_;  // huella's record from this file instead, "-" for standard input
  std::string archivo_;  // comprobar's file, "-" for standard input
  bool no_verificable_ = false, pruebas_ = false;
  std::string svg_;     // qr's image file
  double lado_ = 30.0;  // its side in millimetres
};

}  // namespace moneda::cli

#endif  // CLI_VERIFACTU_H_
