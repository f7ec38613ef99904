// moneda/fuzz/exigir.h: the one way a fuzz target states a property that must hold.
#ifndef FUZZ_EXIGIR_H_
#define FUZZ_EXIGIR_H_

namespace fuzz {

// Stops the run where the property fails, so libFuzzer keeps the input that broke it.
//   fuzz::Exigir(moneda::DecodificarTexto(moneda::CodificarTexto(t)) == t);
inline void Exigir(bool condicion) {
  if (!condicion) __builtin_trap();
}

}  // namespace fuzz

#endif  // FUZZ_EXIGIR_H_
