"""The same answers as python-stdnum (Debian's python3-stdnum): on the examples of its own
documentation, and on 100 000 random values per check.

Where the two differ on purpose, the test says so and checks moneda's side:
 - a CIF's control: stdnum takes a digit or a letter for every entity; moneda takes the form the
   entity's letter asks for (a digit for A, B, E, H; a letter for N, P, Q, R, S, W);
 - separators: moneda passes over every one of "-/_,. " in a NIF and an IBAN; stdnum cleans
   only ' ' and '-';
 - an IBAN's check digits: moneda takes only 02 to 98, the ones the rule gives; stdnum also takes
   00, 01 and 99 when the sum passes (00 and 97, 01 and 98, 99 and 02 leave the same remainder).
"""
import ast
import doctest
import importlib
import random

import pytest

import moneda

stdnum_nif = pytest.importorskip("stdnum.es.nif")
from stdnum import iban as stdnum_iban  # noqa: E402
from stdnum import isbn as stdnum_isbn  # noqa: E402
from stdnum.es import ccc as stdnum_ccc  # noqa: E402
from stdnum.es import cif as stdnum_cif  # noqa: E402
from stdnum.es import dni as stdnum_dni  # noqa: E402

CHECKS = {  # family: (stdnum's is_valid, moneda's)
    "nif": (stdnum_nif.is_valid, moneda.nif.valido),
    "iban": (stdnum_iban.is_valid, moneda.iban.valido),
    "isbn": (stdnum_isbn.is_valid, moneda.isbn.valido),
    "cuenta": (stdnum_ccc.is_valid, moneda.cuenta.valido),
}
# stdnum's modules whose documentation examples are each family's vectors.
MODULOS = {
    "nif": ["stdnum.es.nif", "stdnum.es.dni", "stdnum.es.nie", "stdnum.es.cif"],
    "iban": ["stdnum.iban", "stdnum.es.iban"],
    "isbn": ["stdnum.isbn"],
    "cuenta": ["stdnum.es.ccc"],
}
SOLO_DIGITO, SOLO_LETRA = "ABEH", "NPQRSW"


def diferencia_conocida(familia, texto):
    """True for a text on which moneda answers otherwise on purpose (the module's docstring)."""
    if familia == "iban":
        return texto[2:4] in ("00", "01", "99")
    if familia != "nif":
        return False
    compacto = moneda.nif.compactar(texto)
    if any(separador in texto for separador in "/_,."):
        return True
    if len(compacto) == 9 and compacto[0] in SOLO_DIGITO + SOLO_LETRA:
        return compacto[-1].isdigit() != (compacto[0] in SOLO_DIGITO)
    return False


def vectores(familia):
    """The string literals passed to the functions in the examples of stdnum's docstrings."""
    textos = set()
    for nombre in MODULOS[familia]:
        for prueba in doctest.DocTestFinder().find(importlib.import_module(nombre)):
            for ejemplo in prueba.examples:
                for nodo in ast.walk(ast.parse(ejemplo.source)):
                    if isinstance(nodo, ast.Call):
                        textos.update(a.value for a in nodo.args
                                      if isinstance(a, ast.Constant) and isinstance(a.value, str))
    return sorted(textos)


def comparar(familia, textos):
    referencia, nuestro = CHECKS[familia]
    columna = nuestro(textos)
    distintos = []
    for texto, respuesta in zip(textos, columna):
        if diferencia_conocida(familia, texto):
            continue
        assert nuestro(texto) == respuesta
        if respuesta != referencia(texto):
            distintos.append((texto, referencia(texto), respuesta))
    assert distintos == []


@pytest.mark.parametrize("familia", sorted(CHECKS))
def test_vectores_de_stdnum(familia):
    textos = vectores(familia)
    assert len(textos) >= 3
    comparar(familia, textos)


def test_diferencias_conocidas():
    # stdnum takes either control; moneda the one of the entity's letter.
    assert stdnum_cif.is_valid("B5837843A") and not moneda.nif.valido("B5837843A")
    assert stdnum_cif.is_valid("Q28260008") and not moneda.nif.valido("Q28260008")
    assert moneda.nif.valido("12.345.678-Z") and not stdnum_nif.is_valid("12.345.678-Z")
    assert stdnum_iban.is_valid("DE00459339168730639901")
    assert not moneda.iban.valido("DE00459339168730639901")
    assert moneda.iban.examinar("DE00459339168730639901").control == "97"


N = 100_000
DIGITOS = "0123456789"


def digitos(azar, n):
    return "".join(azar.choices(DIGITOS, k=n))


def nif_al_azar(azar):
    primero = azar.choice(DIGITOS * 3 + "XYZKLM" + "ABCDEFGHJNPQRSUVW" + "IOT")
    cuerpo = primero + digitos(azar, 7)
    if azar.random() < 0.5:  # the right control, by stdnum's rules
        if primero.isdigit():
            control = stdnum_dni.calc_check_digit(cuerpo)
        elif primero in "XYZ":
            control = stdnum_dni.calc_check_digit(str("XYZ".index(primero)) + cuerpo[1:])
        elif primero in "KLM":
            control = stdnum_dni.calc_check_digit(cuerpo[1:])
        elif primero in "IOT":
            control = azar.choice(DIGITOS)
        else:
            control = azar.choice(stdnum_cif.calc_check_digits(cuerpo))
    else:
        control = azar.choice(DIGITOS + "ABCDEFGHIJKLMNPQRSTVWXYZ")
    texto = cuerpo + control
    if azar.random() < 0.1:  # a length no form has
        texto = texto[:azar.randrange(9)]
    return texto if azar.random() < 0.8 else "ES-" + texto.lower()


def iban_al_azar(azar):
    pais, bban = azar.choice([
        ("ES", lambda: ccc_al_azar(azar)),
        ("DE", lambda: digitos(azar, 18)),
        ("NL", lambda: "".join(azar.choices("ABCDEFGHIJKLMNOPQRSTUVWXYZ", k=4)) + digitos(azar, 10)),
    ])
    cuenta = bban()
    control = stdnum_iban.calc_check_digits(pais + "00" + cuenta)
    if azar.random() < 0.3:
        control = digitos(azar, 2)
    texto = pais + control + cuenta
    return " ".join(texto[i:i + 4] for i in range(0, len(texto), 4)) if azar.random() < 0.5 else texto


def ccc_al_azar(azar):
    entidad, oficina, cuenta = digitos(azar, 4), digitos(azar, 4), digitos(azar, 10)
    control = stdnum_ccc.calc_check_digits(entidad + oficina + "00" + cuenta)
    if azar.random() < 0.3:
        control = digitos(azar, 2)
    return entidad + oficina + control + cuenta


def isbn_al_azar(azar):
    if azar.random() < 0.5:
        cuerpo = digitos(azar, 9)
        control = stdnum_isbn._calc_isbn10_check_digit(cuerpo)
    else:
        cuerpo = azar.choice(["978", "979", "978", "979", "400"]) + digitos(azar, 9)
        control = stdnum_isbn.ean.calc_check_digit(cuerpo)
    if azar.random() < 0.3:
        control = azar.choice(DIGITOS + "X")
    return cuerpo + control


@pytest.mark.parametrize("familia,generador", [
    ("nif", nif_al_azar), ("iban", iban_al_azar), ("isbn", isbn_al_azar), ("cuenta", ccc_al_azar)])
def test_valores_al_azar(familia, generador):
    azar = random.Random(26)
    textos = [generador(azar) for _ in range(N)]
    comparar(familia, textos)
    # Both answers occur often: the values test the checks, not only their rejections.
    validos = sum(CHECKS[familia][1](textos))
    assert N // 10 < validos < N - N // 10
