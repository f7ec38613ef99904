#!/usr/bin/env python3
"""moneda beside python-stdnum and num2words, on the same values in one run, with the ratios.

    PYTHONPATH=build/native/python python3 python/bench/comparar.py [--n 200000] [--json FILE]

Each task is timed five ways: the reference library called per value, moneda called per value,
and moneda over the whole column as a list, a NumPy array and a pandas Series; the rates are
values per second, the best of three runs, of wall time and of the process's processor time (the
figure a machine shared with other work reports more fairly), and the ratio is moneda's
processor-time rate over the reference's. With --json FILE it also writes the ratios there, as
tools/velocidad.py reads them beside moneda_bench's: {"razones": [{"tarea", "como", "referencia",
"ritmo", "ritmo_referencia", "razon"}, ...]}, the rates by processor time.
The values are varied as real data is: random DNIs, NIEs and CIFs (about 3 in 4 valid), ISBNs,
amounts.
"""
import argparse
import json
import random
import time

import numpy as np
import pandas as pd

import moneda
from num2words import num2words
from stdnum import isbn as stdnum_isbn
from stdnum.es import nif as stdnum_nif


def medir(funcion, valores, por_valor):
    """The best rate of three runs (values per second), by wall time and by processor time."""
    mejor_pared = mejor_cpu = float("inf")
    for _ in range(3):
        pared, cpu = time.perf_counter(), time.process_time()
        if por_valor:
            for valor in valores:
                funcion(valor)
        else:
            funcion(valores)
        mejor_pared = min(mejor_pared, time.perf_counter() - pared)
        mejor_cpu = min(mejor_cpu, time.process_time() - cpu)
    return len(valores) / mejor_pared, len(valores) / max(mejor_cpu, 1e-9)


def nifs(azar, n):
    letras = "TRWAGMYFPDXBNJZSQVHLCKE"
    textos = []
    for _ in range(n):
        numero = azar.randrange(10**7)
        forma = azar.randrange(3)
        if forma == 0:
            textos.append(f"{numero:08d}{letras[numero % 23]}")
        elif forma == 1:
            textos.append(f"{'XYZ'[numero % 3]}{numero:07d}{letras[(numero % 3 * 10**7 + numero) % 23]}")
        else:
            textos.append(f"B{numero:07d}{azar.randrange(10)}")
    return textos


def isbns(azar, n):
    textos = []
    for _ in range(n):
        cuerpo = "97884" + "".join(azar.choices("0123456789", k=7))
        textos.append(cuerpo + stdnum_isbn.ean.calc_check_digit(cuerpo))
    return textos


def main():
    argumentos = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    argumentos.add_argument("--n", type=int, default=200_000, help="values per task")
    argumentos.add_argument("--json", metavar="FILE", help="also write the ratios to FILE")
    leidos = argumentos.parse_args()
    n = leidos.n
    azar = random.Random(26)
    valores_nif, valores_isbn = nifs(azar, n), isbns(azar, n)
    numeros = [azar.randrange(10**9) for _ in range(n)]
    pocos = max(n // 20, 1000)  # the slow references run on a part of the values
    # each task: its name, the reference's library (as tools/velocidad.py names it) and call
    tareas = [
        ("NIF check", "stdnum", "stdnum.es.nif.is_valid", stdnum_nif.is_valid,
         moneda.nif.valido, valores_nif),
        ("ISBN hyphenated", "stdnum", "stdnum.isbn.format", stdnum_isbn.format,
         moneda.isbn.formatear, valores_isbn),
        ("number in words", "num2words", "num2words(lang='es')",
         lambda v: num2words(v, lang="es"), moneda.palabras.numero, numeros),
    ]
    razones = []
    print(f"{n:,} values per task (the references on {pocos:,}); values per second, best of 3")
    print(f"{'task':16} {'how':34} {'wall':>13} {'processor':>13} {'ratio':>7}")
    for tarea, libreria, nombre, referencia, nuestra, valores in tareas:
        ref = medir(referencia, valores[:pocos], True)
        formas = [(nombre + ", per value", ref),
                  ("moneda, per value", medir(nuestra, valores, True)),
                  ("moneda, column: list", medir(nuestra, valores, False)),
                  ("moneda, column: NumPy array", medir(nuestra, np.array(valores), False)),
                  ("moneda, column: pandas Series", medir(nuestra, pd.Series(valores), False))]
        for i, (como, (pared, cpu)) in enumerate(formas):
            print(f"{tarea if i == 0 else '':16} {como:34} {pared:13,.0f} {cpu:13,.0f} "
                  f"{cpu / ref[1]:6.0f}x")
        razones += [{"tarea": tarea, "como": como.removeprefix("moneda, "),
                     "referencia": libreria, "ritmo": cpu, "ritmo_referencia": ref[1],
                     "razon": cpu / ref[1]} for como, (_, cpu) in formas[1:]]
    if leidos.json:
        with open(leidos.json, "w", encoding="utf-8") as f:
            json.dump({"razones": razones}, f, indent=1)


if __name__ == "__main__":
    main()
