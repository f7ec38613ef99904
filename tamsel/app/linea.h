// tamsel/app/linea.h: the verdict in words, the line under the main dialog's number box.
#ifndef APP_LINEA_H_
#define APP_LINEA_H_

#include <string>
#include <string_view>

// LineaVeredicto(): what the line under the box says of the text typed in it, in UTF-8, its lines
// separated by "\r\n" as an edit control takes them. Every word comes from the library's verdict
// (moneda::ExaminarNumeroLibro) and forms: an empty box gives a hint; a valid number its
// hyphenated form, its other form (ten or thirteen digits) and its registration group, each line
// left out where the library gives it none; a text that is no ISBN the reason, and for a wrong
// check digit the right one.
//   LineaVeredicto("") == "Escriba un ISBN de 10 o 13 cifras"
//   LineaVeredicto("843760494X") ==
//       "Válido: 84-376-0494-X\r\nISBN-13: 978-84-376-0494-7\r\nGrupo: Spain"
//   LineaVeredicto("0-306-40615-3") == "Cifra de control errónea: la correcta es 2"
std::string LineaVeredicto(std::string_view numero);

#endif  // APP_LINEA_H_
