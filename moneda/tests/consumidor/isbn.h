// moneda/tests/consumidor/isbn.h: the user's own shared library, built over moneda.
#ifndef CONSUMIDOR_ISBN_H_
#define CONSUMIDOR_ISBN_H_

#include <string>

namespace consumidor {

// Whether `texto` is a valid book number, as moneda checks it.
bool LibroValido(const std::string& texto);

}  // namespace consumidor

#endif  // CONSUMIDOR_ISBN_H_
