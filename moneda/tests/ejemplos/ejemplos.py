#!/usr/bin/env python3
"""moneda/tests/ejemplos/ejemplos.py: the public headers' examples as a GoogleTest source.

Usage: ejemplos.py SALIDA.cpp HEADER.h...

A header shows each routine's examples in its comments, as `Call(args) == result`, on lines whose
text after "//" starts with at least two blanks; a line indented further carries on the example
above it (a long text broken over lines is joined by one blank). Several examples may share a line,
each after the last, and an example may be followed by its reason in brackets. Every example
becomes a check in a test named after its header: the call's result against the result written,
read as a value of the call's type ({...} included). Bare enumerators read as those of the enums the
header or the headers it includes declare. An example written to be read, not run, ends its line
with "(illustrative)" and is left out.
"""
import re
import sys
from pathlib import Path

ENUM = re.compile(r"enum\s+class\s+([A-Za-z_][A-Za-z_0-9]*)\s*(?::\s*[A-Za-z_0-9:]+\s*)?\{([^}]*)\}",
                  re.S)
INCLUDE = re.compile(r'#include\s+"moneda/([a-z_0-9]+\.h)"')
# Where a call may begin: a name or a bracket, not inside a word or just after a quote.
INICIO = re.compile(r"(?<![\w\"'.])[A-Za-z_(]")
CIERRES = {"(": ")", "{": "}", "[": "]"}


def lineas_de_ejemplo(texto):
    """The example lines of a header, continuations joined: (line number, text) pairs."""
    ejemplos = []
    for numero, linea in enumerate(texto.splitlines(), start=1):
        m = re.match(r"\s*//(\s*)(.*)$", linea)
        if not m or len(m.group(1)) < 3 or not m.group(2):
            if ejemplos and ejemplos[-1][1] is not None:
                ejemplos.append((numero, None))  # the end of a run of example lines
            continue
        sangria, contenido = len(m.group(1)), m.group(2).rstrip()
        anterior = ejemplos[-1] if ejemplos else None
        if (anterior and anterior[1] is not None and sangria > anterior[2] + 1
                and (incompleto(anterior[1]) or contenido.startswith("("))):
            ejemplos[-1] = (anterior[0], anterior[1] + " " + contenido, anterior[2])
        else:
            ejemplos.append((numero, contenido, sangria))
    return [(e[0], e[1]) for e in ejemplos if e[1] is not None]


def incompleto(texto):
    """Does the example text wait for more: a call with no result yet, or a quote or bracket left
    open?"""
    if re.search(r"==\s*$", texto):
        return True
    try:
        expresion(texto, 0, lambda t, k: False)
    except ValueError:
        return True
    return False


def cerrar(texto, i):
    """The index after the bracket, quote or literal that starts at texto[i]."""
    c = texto[i]
    if c in "\"'":
        j = i + 1
        while j < len(texto) and texto[j] != c:
            j += 2 if texto[j] == "\\" else 1
        if j >= len(texto):
            raise ValueError("unclosed " + c)
        return j + 1
    pila = [CIERRES[c]]
    j = i + 1
    while j < len(texto) and pila:
        d = texto[j]
        if d in "\"'":
            j = cerrar(texto, j)
            continue
        if d in CIERRES:
            pila.append(CIERRES[d])
        elif d == pila[-1]:
            pila.pop()
        j += 1
    if pila:
        raise ValueError("unclosed " + c)
    return j


def expresion(texto, i, final):
    """The expression from texto[i], up to where `final(texto, j)` holds at the outer level."""
    j = i
    while j < len(texto) and not final(texto, j):
        if texto[j] in "\"'([{":
            j = cerrar(texto, j)
        else:
            j += 1
    return texto[i:j].strip(), j


def fin_del_resultado(texto, j):
    # The result ends at two blanks, at a blank before a bracketed reason, or at ", " before the
    # next clause; a literal's "." at the end of a sentence is no part of it.
    return (texto.startswith("  ", j) or texto.startswith(" (", j) or texto.startswith(", ", j)
            or (texto[j] == "." and j + 1 == len(texto)))


def ejemplos_de(texto, salidas):
    """The (call, result) pairs of one example line; a name of `salidas` (an out-parameter the
    call before it filled) may stand for a call."""
    pares = []
    i = 0
    while True:
        m = INICIO.search(texto, i)
        if not m:
            return pares
        inicio = m.start()
        try:
            llamada, j = expresion(texto, inicio, lambda t, k: t.startswith("==", k)
                                   or t.startswith("  ", k))
        except ValueError:
            return pares
        if not texto.startswith("==", j) or not ("(" in llamada or llamada in salidas):
            i = m.end()
            continue
        k = j + 2
        while k < len(texto) and texto[k] == " ":
            k += 1
        try:
            resultado, fin = expresion(texto, k, fin_del_resultado)
        except ValueError:
            return pares
        pares.append((llamada, resultado))
        i = fin
        if texto.startswith(" (", i):
            i = fin_del_motivo(texto, i + 1)


def fin_del_motivo(texto, i):
    """The index after the bracketed reason that starts at texto[i]: words, which may hold an
    apostrophe or a quoted character, so only brackets count."""
    profundidad = 0
    for j in range(i, len(texto)):
        profundidad += {"(": 1, ")": -1}.get(texto[j], 0)
        if profundidad == 0:
            return j + 1
    return len(texto)


def partir_escapes(texto):
    r"""Ends a literal after each \xNN that a hex digit follows ("car\xE1" "cter"): C++ would read
    the digit into the escape."""
    fuera = []
    i = 0
    while i < len(texto):
        if texto[i] == '"':
            j = cerrar(texto, i)
            literal = texto[i:j]
            literal = re.sub(r"(\\x[0-9A-Fa-f]{2})(?=[0-9A-Fa-f])", r'\1" "', literal)
            fuera.append(literal)
            i = j
        elif texto[i] == "'":
            j = cerrar(texto, i)
            fuera.append(texto[i:j])
            i = j
        else:
            fuera.append(texto[i])
            i += 1
    return "".join(fuera)


def enums(cabeceras, nombre, vistos=None):
    """The enums of the header `nombre` and of the moneda headers it includes, its own first."""
    vistos = set() if vistos is None else vistos
    if nombre in vistos or nombre not in cabeceras:
        return []
    vistos.add(nombre)
    texto = cabeceras[nombre]
    propios = [(m.group(1), set(re.findall(r"^\s*([a-z_][a-z_0-9]*)", m.group(2), re.M)))
               for m in ENUM.finditer(texto)]
    for incluida in INCLUDE.findall(texto):
        propios += enums(cabeceras, incluida, vistos)
    return propios


def usados(cabeceras, nombre):
    """The enums brought in by `using enum`: no two with a name in common, the first kept."""
    elegidos, nombres = [], set()
    for enum, enumeradores in enums(cabeceras, nombre):
        if enumeradores & nombres:
            continue
        elegidos.append(enum)
        nombres |= enumeradores
    return elegidos


def cadena_cpp(texto):
    return '"' + texto.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    salida, rutas = sys.argv[1], [Path(r) for r in sys.argv[2:]]
    cabeceras = {r.name: r.read_text(encoding="utf-8", errors="surrogateescape") for r in rutas}
    partes = [
        "// Made by moneda/tests/ejemplos/ejemplos.py from the public headers: each example of a",
        "// header, `Call(args) == result`, checked. Do not edit.",
    ]
    partes += [f'#include "moneda/{r.name}"' for r in sorted(rutas)]
    partes += ["", "#include <gtest/gtest.h>", "", "#include <cstdint>", "#include <string>",
               "#include <type_traits>", "", "namespace moneda {", "namespace {", "",
               "// A result as it is compared: a C string as a text, anything else as its value.",
               "template <typename T>",
               "using Valor = std::conditional_t<std::is_pointer_v<std::decay_t<T>>, std::string,",
               "                                 std::remove_cvref_t<T>>;", ""]
    total = 0
    for ruta in sorted(rutas):
        pruebas = []
        salidas = set(re.findall(r"std::string&\s+([a-z_][a-z_0-9]*)", cabeceras[ruta.name]))
        for numero, linea in lineas_de_ejemplo(cabeceras[ruta.name]):
            if linea.rstrip().endswith("(illustrative)"):
                continue
            pares = ejemplos_de(linea, salidas)
            # The out-parameters the line names, each a text of its own, set by the calls before
            # their checks.
            propias = [n for n in salidas if re.search(rf"\b{n}\b", linea)]
            if propias and pares:
                pruebas.append("  {\n" + "".join(f"    std::string {n};\n" for n in propias))
            for llamada, resultado in pares:
                donde = cadena_cpp(f"{ruta.name}:{numero}: {llamada} == {resultado}")
                llamada_cpp = partir_escapes(llamada)
                inicial = partir_escapes(resultado)
                if not inicial.startswith("{"):
                    inicial = "{" + inicial + "}"
                pruebas.append(
                    "  {\n"
                    f"    SCOPED_TRACE({donde});\n"
                    f"    const Valor<decltype({llamada_cpp})> obtenido = {llamada_cpp};\n"
                    f"    const Valor<decltype(obtenido)> esperado{inicial};\n"
                    "    EXPECT_EQ(obtenido, esperado);\n"
                    "  }")
            if propias and pares:
                pruebas.append("  }")
        if not pruebas:
            continue
        total += len(pruebas)
        nombre = re.sub(r"\W", "_", ruta.stem)
        partes.append(f"TEST(EjemplosDeLaCabecera, {nombre}) {{")
        partes += [f"  using enum {enum};" for enum in usados(cabeceras, ruta.name)]
        partes += pruebas
        partes += ["}", ""]
    partes += ["}  // namespace", "}  // namespace moneda", ""]
    if total == 0:
        sys.exit("ejemplos.py: no example found")
    Path(salida).write_text("\n".join(partes), encoding="utf-8", errors="surrogateescape")


if __name__ == "__main__":
    main()
