"""The build backend of the moneda wheel (PEP 517), named by pyproject.toml.

It needs only what the system has: CMake, a C++20 compiler, pybind11 and this interpreter's
headers. The tree is configured for the Python module alone (no tests, no programs) in
build/rueda, built, installed into a staging folder with `cmake --install --component python`,
and packed as a wheel for this interpreter and platform (cpXY-cpXY-linux_x86_64, say): the
package, its metadata (dist-info) and the record of its files.
"""
import base64
import hashlib
import os
import pathlib
import re
import shutil
import subprocess
import sys
import sysconfig
import tempfile
import zipfile

RAIZ = pathlib.Path(__file__).resolve().parent.parent


def _proyecto():
    """The name, version, summary and licence of pyproject.toml's [project] (read by line: the
    interpreters before 3.11 have no TOML reader)."""
    campos = {}
    for linea in (RAIZ / "pyproject.toml").read_text(encoding="utf-8").splitlines():
        campo = re.match(r'^(name|version|description|requires-python) = "(.*)"$', linea)
        if campo:
            campos[campo.group(1)] = campo.group(2)
    return campos


def _etiqueta():
    """The wheel's tag for this interpreter: its version, its ABI and the platform."""
    version = f"cp{sys.version_info.major}{sys.version_info.minor}"
    plataforma = re.sub(r"[-.]", "_", sysconfig.get_platform())
    return f"{version}-{version}-{plataforma}"


def _metadatos(proyecto):
    return (f"Metadata-Version: 2.1\nName: {proyecto['name']}\nVersion: {proyecto['version']}\n"
            f"Summary: {proyecto['description']}\nLicense: MIT\n"
            f"Requires-Python: {proyecto['requires-python']}\n"
            f"Description-Content-Type: text/markdown\n\n"
            + (RAIZ / "docs" / "python.md").read_text(encoding="utf-8"))


def _compilar(destino):
    """The package as `cmake --install` leaves it, in destino/moneda."""
    arbol = RAIZ / "build" / "rueda"
    opciones = [f"-DPython3_EXECUTABLE={sys.executable}", "-DCMAKE_BUILD_TYPE=Release",
                "-DTAMSEL_PYTHON=ON", "-DTAMSEL_TESTS=OFF", "-DTAMSEL_PROGRAMAS=OFF",
                "-DTAMSEL_PYTHON_DIR=.", f"-DCMAKE_INSTALL_PREFIX={destino}"]
    if shutil.which("ninja"):
        opciones.append("-GNinja")
    subprocess.run(["cmake", "-S", str(RAIZ), "-B", str(arbol), *opciones], check=True)
    subprocess.run(["cmake", "--build", str(arbol), "--target", "moneda_python"], check=True)
    subprocess.run(["cmake", "--install", str(arbol), "--component", "python", "--strip"],
                   check=True)


def _registro(ruta, datos):
    resumen = base64.urlsafe_b64encode(hashlib.sha256(datos).digest()).rstrip(b"=").decode()
    return f"{ruta},sha256={resumen},{len(datos)}"


def build_wheel(wheel_directory, config_settings=None, metadata_directory=None):
    proyecto = _proyecto()
    nombre = f"{proyecto['name']}-{proyecto['version']}"
    archivo = f"{nombre}-{_etiqueta()}.whl"
    info = f"{nombre}.dist-info"
    with tempfile.TemporaryDirectory() as temporal:
        _compilar(temporal)
        registro = []
        with zipfile.ZipFile(os.path.join(wheel_directory, archivo), "w",
                             zipfile.ZIP_DEFLATED) as rueda:
            def poner(ruta, datos):
                rueda.writestr(ruta, datos)
                registro.append(_registro(ruta, datos))

            for fichero in sorted(pathlib.Path(temporal, "moneda").rglob("*")):
                if fichero.is_file() and "__pycache__" not in fichero.parts:
                    poner(fichero.relative_to(temporal).as_posix(), fichero.read_bytes())
            poner(f"{info}/METADATA", _metadatos(proyecto).encode())
            poner(f"{info}/WHEEL", (f"Wheel-Version: 1.0\nGenerator: moneda rueda\n"
                                    f"Root-Is-Purelib: false\nTag: {_etiqueta()}\n").encode())
            poner(f"{info}/LICENSE", (RAIZ / "LICENSE").read_bytes())
            registro.append(f"{info}/RECORD,,")
            rueda.writestr(f"{info}/RECORD", "\n".join(registro) + "\n")
    return archivo


def get_requires_for_build_wheel(config_settings=None):
    return []
