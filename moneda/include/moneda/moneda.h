// moneda/include/moneda/moneda.h: the moneda library, conversions for Spanish business text.
//
// The routines are free functions in namespace moneda, beside three value classes (CMoneda,
// COleCurrency, COleDateTime); they read texts as views (std::string_view: any std::string, literal
// or char* converts; a text is copied only where a routine's work needs a copy, and no view is kept
// after the call) and return new texts (std::string of Windows-1252 bytes). Nothing throws of its
// own: only an allocation the machine cannot give surfaces, as the standard library's exception. A
// result is the whole answer: what cannot be worked out comes back as each header says (an empty
// text, 0, "ERROR", an invalid status), and COleCurrency::ParseCurrency() alone also reports, with
// its bool, whether the text was read. The library keeps one state of its own: the notice handler
// of aviso.h, which the application sets.
// Include this header for all of it, or the family header you need:
#ifndef MONEDA_MONEDA_H_
#define MONEDA_MONEDA_H_

#include "moneda/alineacion.h"        // AlinearIzquierda, AlinearDerecha, Centrar, Blancos, ...
#include "moneda/aviso.h"             // AsignarManejadorAviso, EnviarAviso
#include "moneda/blancos.h"           // QuitarBlancos, ReducirBlancos
#include "moneda/catastro.h"          // ReferenciaCatastralValida, ... (UTF-8)
#include "moneda/cif.h"               // TipoEntidadCIF, CIFValido
#include "moneda/cmoneda.h"           // CMoneda, amounts in euro cents
#include "moneda/codificacion.h"      // CodificarTexto, DecodificarTexto (stored link texts)
#include "moneda/codigo_postal.h"     // ProvinciaCodigoPostal
#include "moneda/cuenta.h"            // DigitosControlCuenta, CuentaValida
#include "moneda/cups.h"              // CUPSValido, ExaminarCUPS, FormatearCUPS (UTF-8)
#include "moneda/currency_letras.h"   // CurrencyEnLetras
#include "moneda/division.h"          // DivisionEntera, RestoDivision, DivisionRedondeada, ...
#include "moneda/dni.h"               // LetraDNI
#include "moneda/edicion.h"           // ReemplazarTexto, ReemplazarCaracter, PrimeraMayuscula
#include "moneda/escritura.h"         // FormatearEntero, FormatearImporte, EnteroATexto, ...
#include "moneda/fecha_letras.h"      // FechaEnLetras
#include "moneda/fechas.h"            // NombreMes, NumeroAMes, MesANumero, FechaATexto, SufijoAnio
#include "moneda/filtros.h"           // SoloDigitos, SinDigitos, QuitarCaracteres
#include "moneda/iban.h"              // IBANValido, IBANDesdeCuenta, CuentaDesdeIBAN, FormatearIBAN
#include "moneda/iva_europeo.h"       // IVAValido, ExaminarIVA, PaisIVA, CompactarIVA (UTF-8)
#include "moneda/lectura.h"           // NumeroANumero, NumeroANumeroDouble, NumeroANumeroInt64, ...
#include "moneda/letras.h"            // NumeroALetras
#include "moneda/nif.h"               // ClasificarNIF, NIFValido, NormalizarNIF, LetraNIE
#include "moneda/numero_libro.h"      // ValidarNumeroLibro, ISBN13DesdeISBN10, FormatearISBN, ...
#include "moneda/ole_currency.h"      // COleCurrency, the Currency value
#include "moneda/ole_date_time.h"     // COleDateTime, the Date value
#include "moneda/ordinales.h"         // OrdinalEnPalabras, OrdinalAbreviado
#include "moneda/palabras.h"          // NumeroEnPalabras, EurosEnPalabras, ... (today's words)
#include "moneda/pesetas.h"           // PesetasDesdeCentimos (today's pesetas of an amount)
#include "moneda/seguridad_social.h"  // NumeroSeguridadSocialValido
#include "moneda/textos_currency.h"   // CurrencyATexto, EurosAPesetasTexto, TextoACurrency, ...
#include "moneda/utf8.h"  // Utf8DesdeWindows1252, Windows1252DesdeUtf8, PrimerErrorUtf8 (the UTF-8 bridge)
#include "moneda/veredicto.h"  // Motivo, the reasons of every identifier's verdict

#endif  // MONEDA_MONEDA_H_
