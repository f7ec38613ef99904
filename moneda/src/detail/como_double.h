// moneda/src/detail/como_double.h: a result of double arithmetic rounded to double, as written.
#ifndef MONEDA_DETAIL_COMO_DOUBLE_H_
#define MONEDA_DETAIL_COMO_DOUBLE_H_

#include <cfloat>  // FLT_EVAL_METHOD

namespace moneda::detail {

// `valor` rounded to a double. Where doubles are computed in a wider format (the x87 unit:
// FLT_EVAL_METHOD is not 0), GCC keeps results unrounded in registers and rounds them only when
// they happen to be stored, so one source gives different digits from one build to another. Every
// step of a routine that walks a double goes through here: the value passes through memory as a
// 64-bit double. Elsewhere the value is already a double and comes back as it is.
// One difference stays: the x87 unit rounds to 64 bits of mantissa before this rounds to 53, and a
// sum, product or quotient of two arbitrary doubles can, rarely, land one unit apart from the
// result rounded once. Products by 10 and sums of a digit are exact in 64 bits, so DoubleATexto()
// and the readers' digits never differ; a calculation in NumeroANumeroDoubleEx() can, in its last
// bit.
inline double ComoDouble(double valor) {
#if defined(__GNUC__) && FLT_EVAL_METHOD != 0
  __asm__("" : "+m"(valor));
#endif
  return valor;
}

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_COMO_DOUBLE_H_
