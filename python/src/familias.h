// python/src/familias.h: each family's submodule of moneda, registered by its own file, the one
// place that names the family's C++ routines.
#ifndef MONEDA_PYTHON_FAMILIAS_H_
#define MONEDA_PYTHON_FAMILIAS_H_

#include <pybind11/pybind11.h>

namespace moneda::python {

void RegistrarNIF(pybind11::module_& moneda);        // moneda.nif (nif.cpp)
void RegistrarIBAN(pybind11::module_& moneda);       // moneda.iban (iban.cpp)
void RegistrarCuenta(pybind11::module_& moneda);     // moneda.cuenta (cuenta.cpp)
void RegistrarISBN(pybind11::module_& moneda);       // moneda.isbn (isbn.cpp)
void RegistrarIVA(pybind11::module_& moneda);        // moneda.iva (iva.cpp)
void RegistrarCUPS(pybind11::module_& moneda);       // moneda.cups (cups.cpp)
void RegistrarCatastro(pybind11::module_& moneda);   // moneda.catastro (catastro.cpp)
void RegistrarVerifactu(pybind11::module_& moneda);  // moneda.verifactu (verifactu.cpp)
void RegistrarPalabras(pybind11::module_& moneda);   // moneda.palabras (palabras.cpp)
void RegistrarClasico(pybind11::module_& moneda);    // moneda.clasico (clasico.cpp)

}  // namespace moneda::python

#endif  // MONEDA_PYTHON_FAMILIAS_H_
