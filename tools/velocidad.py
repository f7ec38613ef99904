#!/usr/bin/env python3
"""The benchmarks' ratios as a chart of stacked panels (SVG) and a Markdown table.

Reads the JSON that moneda_bench writes (--benchmark_out=FILE --benchmark_out_format=json) and,
after it, any JSON of ratios the Python benchmarks write (python/bench/comparar.py --json FILE,
moneda/tests/stdnum/velocidad_stdnum.py --json FILE). For each benchmark that measured a reference
in the same run, it draws its speed divided by the reference's (in moneda_bench's output the
counter whose name is the reference's followed by "x": "memcpyx", "from_charsx", "ICUx", ...),
on a logarithmic scale, in the panel of what the reference is: other libraries and tools, the
machine's limit, or our own plain code. Each panel has its own title, scale and line of equal
speed. With repetitions it takes each benchmark's median; of the benchmarks run over several
lengths it takes the longest. The table it prints is grouped by the same panels.

    build/native/moneda/bench/moneda_bench --benchmark_repetitions=3 \\
        --benchmark_out=velocidad.json --benchmark_out_format=json
    PYTHONPATH=build/native/python python3 python/bench/comparar.py --json python.json
    tools/velocidad.py velocidad.json python.json docs/velocidad.svg   # also prints the table
"""
import argparse
import json
import math
import re
import sys
from xml.sax.saxutils import escape

# The panels, top to bottom: the name the references below give, the title, what it compares.
PANELES = [
    ("pares", "Beside other libraries and tools",
     "ICU, {fmt}, the standard library, coreutils; python-stdnum and num2words from Python"),
    ("limite", "Beside the machine's limit",
     "memcpy of the same text, or a loop that copies each short text and sums its bytes: the "
     "least a routine taking the text can cost"),
    ("propio", "Beside our own code",
     "the plain path of the same routine; the classic routines beside today's"),
]

# Each reference: its panel and its name in the chart. moneda_bench's counters are these names
# followed by "x"; the Python benchmarks name them in their JSON's "referencia".
REFERENCIAS = {
    "ICU": ("pares", "ICU"),
    "fmt": ("pares", "{fmt} es_ES"),
    "from_chars": ("pares", "std::from_chars"),
    "to_chars": ("pares", "std::to_chars"),
    "sha256sum_rec": ("pares", "sha256sum"),
    "stdnum": ("pares", "python-stdnum"),
    "num2words": ("pares", "num2words"),
    "memcpy": ("limite", "memcpy"),
    "copia": ("limite", "copy and byte sum"),
    "plain": ("propio", "plain code"),
    "plain_sha": ("propio", "plain SHA-256"),
    "clasico": ("propio", "classic routine"),
}


class Fila:
    """One bar: what was measured, its reference and the ratio."""

    def __init__(self, nombre, referencia, razon):
        self.nombre, self.referencia, self.razon = nombre, referencia, razon

    @property
    def panel(self):
        return REFERENCIAS[self.referencia][0]

    @property
    def etiqueta(self):
        return f"{self.nombre} / {REFERENCIAS[self.referencia][1]}"


def nombre_de_benchmark(familia, argumento, en_bytes):
    """The benchmark's name without "BM_", and its argument: a length in bytes, or a count."""
    nombre = re.sub(r"^BM_", "", familia)
    if argumento and en_bytes and argumento >= 1 << 20:
        return f"{nombre} ({argumento >> 20} MiB)"
    if argumento and en_bytes and argumento >= 1 << 10:
        return f"{nombre} ({argumento >> 10} KiB)"
    return f"{nombre} ({argumento:,})" if argumento else nombre


def filas_de_benchmarks(datos):
    """The bars of moneda_bench's output, in the run's order."""
    elegidas = {}
    for b in datos.get("benchmarks", []):
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        familia, _, argumento = b.get("run_name", b["name"]).partition("/")
        argumento = int(argumento) if argumento.isdigit() else 0
        # bytes where the benchmark counts bytes only; items (records, values) otherwise
        en_bytes = "bytes_per_second" in b and "items_per_second" not in b
        for clave, valor in b.items():
            referencia = clave[:-1]
            if not clave.endswith("x") or referencia not in REFERENCIAS or not isinstance(
                    valor, (int, float)):
                continue
            previa = elegidas.get((familia, referencia))
            # the median over single runs; the longest over shorter ones
            if previa is None or argumento > previa[0] or (
                    argumento == previa[0] and b.get("run_type") == "aggregate"):
                elegidas[(familia, referencia)] = (
                    argumento, Fila(nombre_de_benchmark(familia, argumento, en_bytes), referencia,
                                    valor))
    return [fila for _, fila in elegidas.values()]


def filas_de_python(datos):
    """The bars of a Python benchmark's JSON: {"razones": [{"tarea", "como", "referencia",
    "razon"}, ...]}."""
    return [Fila(f"{r['tarea']}, {r['como']}", r["referencia"], r["razon"])
            for r in datos.get("razones", []) if r.get("referencia") in REFERENCIAS]


def leer(ruta, primera):
    """The bars of one input (moneda_bench's output first, then the Python ones); refuses an
    input with no ratio."""
    with open(ruta, encoding="utf-8") as f:
        datos = json.load(f)
    # a ratio that is not positive measured nothing (and has no place on a logarithmic scale)
    filas = [f for f in (filas_de_benchmarks(datos) if primera else filas_de_python(datos))
             if f.razon > 0]
    if not filas:
        sys.exit(f"tools/velocidad.py: no benchmark with a reference ratio in {ruta}")
    return filas


def cifra(razon):
    """A ratio with three significant digits at most, two decimals at most: 0.18, 6.31, 224."""
    return f"{razon:.{max(0, min(2, 2 - math.floor(math.log10(razon))))}f}"


def por_panel(filas):
    """(panel, its title, what it compares, its bars) of each panel that has bars, in order."""
    return [(clave, titulo, subtitulo, [f for f in filas if f.panel == clave])
            for clave, titulo, subtitulo in PANELES if any(f.panel == clave for f in filas)]


# The chart's measures, in pixels: a bar's row, the bars' width, the room right of them for the
# ratio, above and below each panel's bars the space of its titles and of its scale, and a
# character of a label (12 px DejaVu Sans, about 7 px wide on average).
ALTO_FILA, ANCHO_BARRAS, DERECHA, CABEZA, PIE, LETRA = 24, 460, 80, 50, 46, 7


def panel(clave, titulo, subtitulo, filas, arriba, izquierda, ancho):
    """The SVG of one panel whose top is at `arriba` and whose bars begin at `izquierda`, and its
    height."""
    razones = [f.razon for f in filas]
    # each panel's own scale: whole decades around its ratios, down to 0.1 at least and up to the
    # line of equal speed at least (the machine's limit is seldom passed: its line is the edge)
    bajo = 10 ** math.floor(math.log10(min(razones + [0.5])))
    tope = 10 ** math.ceil(math.log10(max(razones + [1.0])))

    def x(razon):
        return izquierda + ANCHO_BARRAS * (math.log10(razon) - math.log10(bajo)) / (
            math.log10(tope) - math.log10(bajo))

    primera = arriba + CABEZA
    ultima = primera + ALTO_FILA * len(filas)
    s = [f'<g class="panel" id="{clave}">',
         f'<text class="titulo" x="{ancho / 2}" y="{arriba + 20}" text-anchor="middle" '
         f'font-size="15" font-weight="bold">{escape(titulo)}</text>',
         f'<text x="{ancho / 2}" y="{arriba + 38}" text-anchor="middle" fill="#555">'
         f'{escape(subtitulo)}</text>']
    decada = bajo
    while decada <= tope * 1.0001:
        xd = x(decada)
        s.append(f'<line x1="{xd:.1f}" y1="{primera - 4}" x2="{xd:.1f}" y2="{ultima + 4}" '
                 f'stroke="#ddd"/>')
        s.append(f'<text class="marca" x="{xd:.1f}" y="{ultima + 18}" text-anchor="middle" '
                 f'fill="#555">{decada:g}×</text>')
        decada *= 10
    for i, fila in enumerate(filas):
        y = primera + i * ALTO_FILA
        x0, x1 = x(bajo), x(fila.razon)
        color = "#2e7d32" if fila.razon >= 1 else "#e07b00"
        s.append(f'<text class="etiqueta" x="{izquierda - 8}" y="{y + 15}" text-anchor="end">'
                 f'{escape(fila.etiqueta)}</text>')
        s.append(f'<rect x="{x0:.1f}" y="{y + 4}" width="{max(x1 - x0, 1):.1f}" height="15" '
                 f'fill="{color}"/>')
        s.append(f'<text class="razon" x="{x1 + 5:.1f}" y="{y + 15}">{cifra(fila.razon)}×'
                 f'</text>')
    x_uno = x(1)
    s.append(f'<line class="igual" x1="{x_uno:.1f}" y1="{primera - 6}" x2="{x_uno:.1f}" '
             f'y2="{ultima + 4}" stroke="#333" stroke-width="1.5" stroke-dasharray="4,3"/>')
    s.append('</g>')
    return s, CABEZA + ALTO_FILA * len(filas) + PIE


def grafica(filas, titulo):
    """The whole chart: its title, then each panel below the one before."""
    # one column of labels for every panel, as wide as the longest
    izquierda = 16 + LETRA * max(len(f.etiqueta) for f in filas)
    ancho = izquierda + ANCHO_BARRAS + DERECHA
    cuerpo, alto = [], 56
    for clave, titulo_panel, subtitulo, suyas in por_panel(filas):
        partes, alto_panel = panel(clave, titulo_panel, subtitulo, suyas, alto, izquierda, ancho)
        cuerpo += partes
        alto += alto_panel
    s = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{ancho}" height="{alto}" '
         f'viewBox="0 0 {ancho} {alto}" font-family="DejaVu Sans, Arial, sans-serif" '
         f'font-size="12">',
         f'<rect width="{ancho}" height="{alto}" fill="white"/>',
         f'<text x="{ancho / 2}" y="24" text-anchor="middle" font-size="17" '
         f'font-weight="bold">{escape(titulo)}</text>',
         f'<text x="{ancho / 2}" y="44" text-anchor="middle" fill="#555">speed divided by the '
         f'reference measured in the same run (log scale; right of the dashed line is faster)'
         f'</text>']
    return "\n".join(s + cuerpo + ["</svg>"]) + "\n"


def tabla(filas):
    """The same bars as Markdown: a heading and a table per panel."""
    lineas = []
    for _, titulo, _, suyas in por_panel(filas):
        lineas += [f"**{titulo}**", "", "| benchmark | reference | ratio |", "|---|---|---|"]
        lineas += [f"| {f.nombre} | {REFERENCIAS[f.referencia][1]} | {cifra(f.razon)} |"
                   for f in suyas]
        lineas.append("")
    return "\n".join(lineas)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("json", help="moneda_bench's output, --benchmark_out_format=json")
    parser.add_argument("python", nargs="*",
                        help="the ratios of comparar.py or velocidad_stdnum.py (--json FILE)")
    parser.add_argument("svg", help="the chart to write")
    parser.add_argument("--titulo", default="moneda beside the references",
                        help="the chart's title")
    args = parser.parse_args()
    filas = leer(args.json, True)
    for ruta in args.python:
        filas += leer(ruta, False)
    with open(args.svg, "w", encoding="utf-8") as f:
        f.write(grafica(filas, args.titulo))
    sys.stdout.write(tabla(filas))


if __name__ == "__main__":
    main()
