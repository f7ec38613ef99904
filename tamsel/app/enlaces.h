// tamsel/app/enlaces.h: the contact targets and the one way the program opens them.
//
// The targets are kept only in the stored form of moneda/codificacion.h and unscrambled at the
// moment of the click; every click unscrambles again and nothing is kept.
#ifndef APP_ENLACES_H_
#define APP_ENLACES_H_

#include <windows.h>

// The main dialog's web target: "https://www.example.com/tamsel".
inline constexpr char kWebPrincipal[] =
    ")IE9BO8JG3;R8MCYALRK@:DG4QC-BRRIK;>L3JAX;Q9LD*HK)CJ>FL1BIXEE(QA19S'NE*DGPMD:>R,QB7EKQCH3@R";

// The About box's e-mail target: "mailto:tamsel@example.org".
inline constexpr char kCorreoAcerca[] =
    ")NE9CM8IF3AQ8NCY:RRLA:CN4OA-BQREK;9R3QAX?K9FE*?M)HH>GL1CJXGK(IB1>L'FF*ANPJC";

// The About box's web target: "https://www.example.org/tamsel".
inline constexpr char kWebAcerca[] =
    ")IE9BO8JG3;R8MCYALRK@:DG4QC-BRRIK;>L3JAX;Q9LD*HK)CJ>FL1BIXEE(IC1<S'HE*DGPMD:>R,QB7EKQCH3@R";

// AbrirEnlace(): unscrambles `almacenado` and hands it to the shell's "open" verb for window
// `hwnd`, no parameters, no folder, SW_SHOWDEFAULT; the result is not looked at.
void AbrirEnlace(HWND hwnd, const char* almacenado);

#endif  // APP_ENLACES_H_
