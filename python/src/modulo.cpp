// python/src/modulo.cpp: the extension moneda._moneda, the families' submodules over the library.
#include <pybind11/pybind11.h>

#include "familias.h"
#include "veredictos.h"

PYBIND11_MODULE(_moneda, modulo) {
  using namespace moneda::python;
  modulo.doc() =
      "moneda: conversiones del texto comercial español (números y euros en palabras,\n"
      "identificadores NIF, IBAN, CCC, ISBN, NIF-IVA, CUPS, referencia catastral; la huella\n"
      "VERI*FACTU) sobre la biblioteca moneda de C++. Comprobaciones y conversiones toman un\n"
      "valor o una columna (list, tuple, array de NumPy, Series de pandas).";
  // The shared Motivo and NoValido come first, because the families' verdicts return Motivo and
  // their validar raises NoValido through the no_valido pointer that this call sets.
  RegistrarVeredictos(modulo);
  // Each call below adds one submodule, declared in familias.h and defined in its own file.
  RegistrarNIF(modulo);
  RegistrarIBAN(modulo);
  RegistrarCuenta(modulo);
  RegistrarISBN(modulo);
  RegistrarIVA(modulo);
  RegistrarCUPS(modulo);
  RegistrarCatastro(modulo);
  RegistrarVerifactu(modulo);
  RegistrarPalabras(modulo);
  RegistrarClasico(modulo);
}
