// moneda/include/moneda/api.h: MONEDA_API, what the shared library shows its users.
//
// The library is compiled with every symbol hidden (-fvisibility=hidden,
// -fvisibility-inlines-hidden); MONEDA_API in front of a public header's routine or class
//   [[nodiscard]] MONEDA_API std::string SoloDigitos(std::string texto);
//   class MONEDA_API CMoneda { ... };
// exports it from libmoneda.so, so that the public API and only it is exported: the private
// helpers (moneda::detail) and each source's own (an unnamed namespace) stay inside the library.
// Every routine a public header declares, other than an inline or deleted one, carries it (the
// package check paquete_simbolos fails on one that does not). Elsewhere than ELF (Windows) the
// macro is empty: a DLL built with mingw-w64 exports its symbols as that linker does when none is
// marked.
#ifndef MONEDA_API_H_
#define MONEDA_API_H_

#if defined(__GNUC__) && !defined(_WIN32)
#define MONEDA_API [[gnu::visibility("default")]]
#else
#define MONEDA_API
#endif

#endif  // MONEDA_API_H_
