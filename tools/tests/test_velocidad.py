"""tools/velocidad.py on a small run: moneda_bench's output (velocidad/benchmarks.json, with
repetitions, lengths and counters of every panel) and a Python benchmark's ratios
(velocidad/python.json)."""
import json
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

import pytest

AQUI = os.path.dirname(os.path.abspath(__file__))
PROGRAMA = os.path.join(AQUI, "..", "velocidad.py")
BENCHMARKS = os.path.join(AQUI, "velocidad", "benchmarks.json")
PYTHON = os.path.join(AQUI, "velocidad", "python.json")
SVG = "{http://www.w3.org/2000/svg}"


def correr(*entradas, svg):
    return subprocess.run([sys.executable, PROGRAMA, *entradas, str(svg)], capture_output=True,
                          encoding="utf-8")


def paneles(svg):
    """(id, title, the bars' labels, the ratios written beside them, the scale's marks, the line
    of equal speed's x, the x of the scale's marks) of each panel, top to bottom."""
    vistos = []
    for g in ET.parse(svg).getroot().iter(SVG + "g"):
        assert g.get("class") == "panel"
        textos = list(g.iter(SVG + "text"))
        etiquetas = [t.text for t in textos if t.get("class") == "etiqueta"]
        razones = [t.text for t in textos if t.get("class") == "razon"]
        marcas = [t for t in textos if t.get("class") == "marca"]
        igual = [linea for linea in g.iter(SVG + "line") if linea.get("class") == "igual"]
        assert len(igual) == 1, "one line of equal speed per panel"
        vistos.append((g.get("id"), next(t.text for t in textos if t.get("class") == "titulo"),
                       etiquetas, razones, [m.text for m in marcas],
                       float(igual[0].get("x1")), {m.text: float(m.get("x")) for m in marcas}))
    return vistos


@pytest.fixture(scope="module")
def dibujada(tmp_path_factory):
    svg = tmp_path_factory.mktemp("velocidad") / "velocidad.svg"
    salida = correr(BENCHMARKS, PYTHON, svg=svg)
    assert salida.returncode == 0, salida.stderr
    return paneles(svg), salida.stdout


# --- the panels and their bars ---

ESPERADOS = [
    ("pares", "Beside other libraries and tools",
     [("NumeroANumeroVaried / std::from_chars", "1.10×"),  # the median, not the mean
      ("FormatearImporte / {fmt} es_ES", "18.2×"),
      ("HuellaDesdeRegistro / sha256sum", "0.79×"),
      ("ComprobarCadena (1,048,576) / sha256sum", "0.85×"),  # a count of records, not bytes
      ("NIF check, per value / python-stdnum", "68.9×"),
      ("NIF check, column as a list / python-stdnum", "224×"),
      ("number in words, per value / num2words", "17.5×")],
     ["0.1×", "1×", "10×", "100×", "1000×"]),
    ("limite", "Beside the machine's limit",
     [("AUtf8 (16 MiB) / memcpy", "0.18×"),  # the longest text, not the first
      ("SoloDigitos (1 MiB) / memcpy", "0.21×"),
      ("SinDigitos (1 KiB) / memcpy", "0.09×")],
     ["0.01×", "0.1×", "1×"]),  # the line of equal speed at the edge
    ("propio", "Beside our own code",
     [("LetraDNI / plain code", "3.00×"),  # "otrox", no reference of the table, is left out
      ("HuellaDesdeRegistro / plain SHA-256", "1.10×")],  # its second counter, its own panel
     ["0.1×", "1×", "10×"]),
]


def test_the_panels_come_in_order_each_with_its_title(dibujada):
    assert [(p[0], p[1]) for p in dibujada[0]] == [(e[0], e[1]) for e in ESPERADOS]


@pytest.mark.parametrize("indice", range(len(ESPERADOS)))
def test_each_panel_holds_its_bars_in_the_runs_order(dibujada, indice):
    _, _, etiquetas, razones, _, _, _ = dibujada[0][indice]
    assert list(zip(etiquetas, razones)) == ESPERADOS[indice][2]


@pytest.mark.parametrize("indice", range(len(ESPERADOS)))
def test_each_panel_has_its_own_scale_and_its_line_of_equal_speed_at_1(dibujada, indice):
    _, _, _, _, marcas, x_igual, x_marcas = dibujada[0][indice]
    assert marcas == ESPERADOS[indice][3]
    assert x_igual == pytest.approx(x_marcas["1×"])


def test_the_table_is_grouped_as_the_panels(dibujada):
    secciones = {}  # each heading's rows, in order
    for linea in dibujada[1].splitlines():
        if linea.startswith("**"):
            filas = secciones.setdefault(linea.strip("*"), [])
        elif linea.startswith("| ") and not linea.startswith("| benchmark "):
            filas.append(linea)
    assert list(secciones) == [e[1] for e in ESPERADOS]
    for _, titulo, barras, _ in ESPERADOS:
        assert len(secciones[titulo]) == len(barras)
    assert secciones["Beside the machine's limit"][0] == "| AUtf8 (16 MiB) | memcpy | 0.18 |"
    assert secciones["Beside our own code"][1] == "| HuellaDesdeRegistro | plain SHA-256 | 1.10 |"


def test_a_panel_without_bars_is_left_out(tmp_path):
    datos = json.load(open(BENCHMARKS, encoding="utf-8"))
    datos["benchmarks"] = [b for b in datos["benchmarks"] if "memcpyx" in b]
    solo = tmp_path / "memcpy.json"
    solo.write_text(json.dumps(datos), encoding="utf-8")
    salida = correr(solo, svg=tmp_path / "v.svg")
    assert salida.returncode == 0, salida.stderr
    assert [p[0] for p in paneles(tmp_path / "v.svg")] == ["limite"]


# --- inputs refused ---

SIN_RAZON = [
    # (which input, its content)
    ("benchmarks", {"benchmarks": [{"name": "BM_X", "run_name": "BM_X", "run_type": "iteration",
                                    "items_per_second": 1.0e7}]}),
    ("benchmarks", {"benchmarks": [{"name": "BM_X", "run_name": "BM_X", "run_type": "iteration",
                                    "otrox": 2.0}]}),
    ("benchmarks", {"benchmarks": [{"name": "BM_X", "run_name": "BM_X", "run_type": "iteration",
                                    "memcpyx": 0.0}]}),
    ("benchmarks", {"context": {}}),
    ("python", {"razones": []}),
    ("python", {"razones": [{"tarea": "t", "como": "c", "referencia": "otra", "razon": 3.0}]}),
]


@pytest.mark.parametrize("cual,contenido", SIN_RAZON)
def test_an_input_with_no_ratio_is_refused_with_its_name(tmp_path, cual, contenido):
    vacia = tmp_path / "vacia.json"
    vacia.write_text(json.dumps(contenido), encoding="utf-8")
    entradas = [vacia] if cual == "benchmarks" else [BENCHMARKS, vacia]
    salida = correr(*entradas, svg=tmp_path / "v.svg")
    assert salida.returncode == 1
    assert salida.stderr == f"tools/velocidad.py: no benchmark with a reference ratio in {vacia}\n"
    assert not (tmp_path / "v.svg").exists()
