#!/usr/bin/env python3
# tools/velocidad.py: the benchmarks' ratios as a bar chart (SVG) and a Markdown table.
#
# Reads the JSON that moneda_bench writes (--benchmark_out=FILE --benchmark_out_format=json) and
# draws, for each benchmark that measured a reference in the same run, its speed divided by the
# reference's (the counter whose name ends in "x": "memcpyx", "from_charsx", "ICUx", ...), on a
# logarithmic scale with the line of equal speed marked. With repetitions it takes each
# benchmark's median; of the benchmarks run over several lengths it takes the longest text.
#
#   build/native/moneda/bench/moneda_bench --benchmark_repetitions=3 \
#       --benchmark_out=velocidad.json --benchmark_out_format=json
#   tools/velocidad.py velocidad.json docs/velocidad.svg      # also prints the table
import argparse
import json
import math
import re
import sys
from xml.sax.saxutils import escape

# What each reference counter stands for, in the chart's words.
REFERENCIAS = {
    "memcpy": "memcpy",
    "from_chars": "std::from_chars",
    "to_chars": "std::to_chars",
    "fmt": "{fmt} es_ES",
    "ICU": "ICU",
    "plain": "plain loop",
}


def filas(datos):
    """(benchmark, reference, ratio) for each benchmark with a ratio, in the run's order."""
    elegidas = {}
    orden = []
    for b in datos["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        nombre = b.get("run_name", b["name"])
        familia, _, largo = nombre.partition("/")
        largo = int(largo) if largo.isdigit() else 0
        for clave, valor in b.items():
            if not clave.endswith("x") or not isinstance(valor, (int, float)):
                continue
            referencia = clave[:-1]
            if referencia not in REFERENCIAS:
                continue
            previa = elegidas.get(familia)
            # the median over single runs; the longest text over shorter ones
            if previa is None:
                orden.append(familia)
            if previa is None or largo > previa[2] or (
                    largo == previa[2] and b.get("run_type") == "aggregate"):
                elegidas[familia] = (referencia, valor, largo)
    return [(f, *elegidas[f]) for f in orden]


def etiqueta(familia, largo):
    nombre = re.sub(r"^BM_", "", familia)
    if largo >= 1 << 20:
        nombre += f" ({largo >> 20} MiB)"
    elif largo >= 1 << 10:
        nombre += f" ({largo >> 10} KiB)"
    return nombre


def grafica(datos_filas, titulo):
    alto_fila, izquierda, ancho_barras, arriba = 24, 360, 480, 56
    ancho = izquierda + ancho_barras + 90
    alto = arriba + alto_fila * len(datos_filas) + 40
    razones = [r for _, _, r, _ in datos_filas]
    bajo = 10 ** math.floor(math.log10(min(razones + [0.5])))
    tope = 10 ** math.ceil(math.log10(max(razones + [2.0])))

    def x(razon):
        return izquierda + ancho_barras * (math.log10(razon) - math.log10(bajo)) / (
            math.log10(tope) - math.log10(bajo))

    s = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{ancho}" height="{alto}" '
         f'viewBox="0 0 {ancho} {alto}" font-family="DejaVu Sans, Arial, sans-serif" '
         f'font-size="12">',
         f'<rect width="{ancho}" height="{alto}" fill="white"/>',
         f'<text x="{ancho / 2}" y="22" text-anchor="middle" font-size="15" '
         f'font-weight="bold">{escape(titulo)}</text>',
         f'<text x="{ancho / 2}" y="40" text-anchor="middle" fill="#555">speed divided by the '
         f'reference measured in the same run (log scale; right of the line is faster)</text>']
    decada = bajo
    while decada <= tope * 1.0001:
        xd = x(decada)
        s.append(f'<line x1="{xd:.1f}" y1="{arriba - 4}" x2="{xd:.1f}" '
                 f'y2="{alto - 34}" stroke="#ddd"/>')
        s.append(f'<text x="{xd:.1f}" y="{alto - 20}" text-anchor="middle" fill="#555">'
                 f'{decada:g}×</text>')
        decada *= 10
    for i, (familia, referencia, razon, largo) in enumerate(datos_filas):
        y = arriba + i * alto_fila
        color = "#2e7d32" if razon >= 1 else "#e07b00"
        x0, x1 = x(bajo), x(razon)
        s.append(f'<text x="{izquierda - 8}" y="{y + 15}" text-anchor="end">'
                 f'{escape(etiqueta(familia, largo))} / '
                 f'{escape(REFERENCIAS[referencia])}</text>')
        s.append(f'<rect x="{x0:.1f}" y="{y + 4}" width="{max(x1 - x0, 1):.1f}" height="15" '
                 f'fill="{color}"/>')
        s.append(f'<text x="{x1 + 5:.1f}" y="{y + 15}">{razon:.2f}×</text>')
    x_uno = x(1)
    s.append(f'<line x1="{x_uno:.1f}" y1="{arriba - 6}" x2="{x_uno:.1f}" y2="{alto - 34}" '
             f'stroke="#333" stroke-width="1.5" stroke-dasharray="4,3"/>')
    s.append('</svg>')
    return "\n".join(s) + "\n"


def tabla(datos_filas):
    lineas = ["| benchmark | reference | ratio |", "|---|---|---|"]
    for familia, referencia, razon, largo in datos_filas:
        lineas.append(f"| {etiqueta(familia, largo)} | {REFERENCIAS[referencia]} | "
                      f"{razon:.2f} |")
    return "\n".join(lineas) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("json", help="moneda_bench's output, --benchmark_out_format=json")
    parser.add_argument("svg", help="the chart to write")
    parser.add_argument("--titulo", default="moneda beside the references",
                        help="the chart's title")
    args = parser.parse_args()
    with open(args.json, encoding="utf-8") as f:
        datos_filas = filas(json.load(f))
    if not datos_filas:
        sys.exit("tools/velocidad.py: no benchmark with a reference ratio in " + args.json)
    with open(args.svg, "w", encoding="utf-8") as f:
        f.write(grafica(datos_filas, args.titulo))
    sys.stdout.write(tabla(datos_filas))


if __name__ == "__main__":
    main()
