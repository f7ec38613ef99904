"""The same answers as python-stdnum (Debian's python3-stdnum): on the examples of its own
documentation, and on random values: 100 000 per check of the first families, 20 000 for the EU
VAT number, the CUPS and the cadastral reference.

Where the two differ on purpose, the test says so and checks moneda's side:
 - a CIF's control: stdnum takes a digit or a letter for every entity; moneda takes the form the
   entity's letter asks for (a digit for A, B, E, H; a letter for N, P, Q, R, S, W);
 - separators: moneda passes over every one of "-/_,. " in every family; stdnum cleans only
   ' ' and '-' (and, in a VAT number, a few more that differ by country);
 - an IBAN's check digits: moneda takes only 02 to 98, the ones the rule gives; stdnum also takes
   00, 01 and 99 when the sum passes (00 and 97, 01 and 98, 99 and 02 leave the same remainder);
 - a VAT number: Greece's prefix is EL only (stdnum also takes GR); a Spanish one follows the
   NIF's rule above; the old Irish numbers with '+' or '*' are not read.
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
from stdnum.es import cups as stdnum_cups  # noqa: E402
from stdnum.es import dni as stdnum_dni  # noqa: E402
from stdnum.es import referenciacatastral as stdnum_catastro  # noqa: E402
from stdnum.eu import vat as stdnum_vat  # noqa: E402

CHECKS = {  # family: (stdnum's is_valid, moneda's)
    "nif": (stdnum_nif.is_valid, moneda.nif.valido),
    "iban": (stdnum_iban.is_valid, moneda.iban.valido),
    "isbn": (stdnum_isbn.is_valid, moneda.isbn.valido),
    "cuenta": (stdnum_ccc.is_valid, moneda.cuenta.valido),
    "iva": (stdnum_vat.is_valid, moneda.iva.valido),
    "cups": (stdnum_cups.is_valid, moneda.cups.valido),
    "catastro": (stdnum_catastro.is_valid, moneda.catastro.valido),
}
# stdnum's modules whose documentation examples are each family's vectors.
MODULOS = {
    "nif": ["stdnum.es.nif", "stdnum.es.dni", "stdnum.es.nie", "stdnum.es.cif"],
    "iban": ["stdnum.iban", "stdnum.es.iban"],
    "isbn": ["stdnum.isbn"],
    "cuenta": ["stdnum.es.ccc"],
    "iva": ["stdnum.eu.vat"],
    "cups": ["stdnum.es.cups"],
    "catastro": ["stdnum.es.referenciacatastral"],
}
SOLO_DIGITO, SOLO_LETRA = "ABEH", "NPQRSW"
# The families whose separators are all of "-/_,. " in moneda and only some in stdnum.
TODOS_LOS_SEPARADORES = {"nif", "iban", "iva", "cups", "catastro"}


def diferencia_conocida(familia, texto):
    """True for a text on which moneda answers otherwise on purpose (the module's docstring)."""
    if familia in TODOS_LOS_SEPARADORES and any(separador in texto for separador in "/_,."):
        return True
    if familia == "iban":
        return texto[2:4] in ("00", "01", "99")
    if familia == "iva":
        prefijo = texto[:2].upper()
        return prefijo == "GR" or (prefijo == "IE" and any(c in texto for c in "+*")) or (
            prefijo == "ES" and diferencia_conocida("nif", texto[2:]))
    if familia != "nif":
        return False
    compacto = moneda.nif.compactar(texto)
    if len(compacto) == 9 and compacto[0] in SOLO_DIGITO + SOLO_LETRA:
        return compacto[-1].isdigit() != (compacto[0] in SOLO_DIGITO)
    return False


def vectores(modulos):
    """The string literals passed to the functions in the examples of these modules' docstrings."""
    textos = set()
    for nombre in modulos:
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
    textos = vectores(MODULOS[familia])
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
    assert stdnum_vat.is_valid("GR094259216") and not moneda.iva.valido("GR094259216")
    assert stdnum_vat.is_valid("ESB5837843A") and not moneda.iva.valido("ESB5837843A")
    assert moneda.cups.valido("ES/0021/0000/0000/0000/RC")
    assert not stdnum_cups.is_valid("ES/0021/0000/0000/0000/RC")
    assert moneda.catastro.valido("7837301/VG8173B 0001 TT")
    assert not stdnum_catastro.is_valid("7837301/VG8173B 0001 TT")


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


def validos_iva():
    """(prefix, number) of the valid VAT numbers in the examples of stdnum's country modules."""
    numeros = set()
    for pais in sorted(stdnum_vat.MEMBER_STATES):
        modulo = stdnum_vat._get_cc_module(pais)
        prefijo = "EL" if pais == "gr" else pais.upper()
        for texto in vectores([modulo.__name__]):
            if not modulo.is_valid(texto) or any(c in texto for c in "+*"):
                continue
            numero = modulo.compact(texto)
            # Northern Ireland's numbers are the United Kingdom's, whose examples say GB.
            numeros.add((prefijo, numero[2:] if numero[:2] in (prefijo, "GB") else numero))
    return sorted(numeros)


IVA_VALIDOS = validos_iva()
LETRAS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"


def iva_al_azar(azar):
    """A valid number of one country with a digit changed, mended most times by the last
    character that makes it valid again for stdnum (where one does)."""
    prefijo, numero = azar.choice(IVA_VALIDOS)
    cifras = list(numero)
    cifras[azar.choice([i for i, c in enumerate(cifras) if c.isdigit()])] = azar.choice(DIGITOS)
    if azar.random() < 0.6:
        cuerpo = prefijo + "".join(cifras[:-1])
        arreglos = [c for c in DIGITOS + LETRAS if stdnum_vat.is_valid(cuerpo + c)]
        if arreglos:
            cifras[-1] = azar.choice(arreglos)
    texto = prefijo + "".join(cifras)
    if azar.random() < 0.05:  # a length no country has, or another country's
        texto = texto[:azar.randrange(len(texto))]
    return texto.lower() if azar.random() < 0.2 else texto


def cups_al_azar(azar):
    numero = "ES" + digitos(azar, 16)
    control = stdnum_cups.calc_check_digits(numero)
    if azar.random() < 0.3:
        control = "".join(azar.choices(LETRAS, k=2))
    sufijo = ""
    if azar.random() < 0.3:  # a border point, its kind right or not
        sufijo = azar.choice(DIGITOS) + azar.choice("FPRCXYZ" * 3 + "AT0")
    texto = numero + control + sufijo
    if azar.random() < 0.3:
        texto = " ".join([texto[:2], texto[2:6], texto[6:18], texto[18:20], texto[20:]]).strip()
    return texto.lower() if azar.random() < 0.2 else texto


def catastro_al_azar(azar):
    if azar.random() < 0.5:  # urban: the parcel's seven digits and its sheet's
        parcela = digitos(azar, 7) + "".join(azar.choices(DIGITOS + LETRAS + "Ñ", k=7))
    else:  # rural: province, municipality, sector, polygon, parcel
        parcela = digitos(azar, 5) + azar.choice(LETRAS) + digitos(azar, 8)
    cuerpo = parcela + digitos(azar, 4)
    control = stdnum_catastro.calc_check_digits(cuerpo)
    if azar.random() < 0.3:
        control = "".join(azar.choices(LETRAS + "Ñ", k=2))
    texto = cuerpo + control
    if azar.random() < 0.05:
        texto = texto[:azar.randrange(len(texto))]
    if azar.random() < 0.3:
        texto = "-".join([texto[:7], texto[7:14], texto[14:]])
    return texto.lower() if azar.random() < 0.2 else texto


@pytest.mark.parametrize("familia,generador,cuantos", [
    ("nif", nif_al_azar, N), ("iban", iban_al_azar, N), ("isbn", isbn_al_azar, N),
    ("cuenta", ccc_al_azar, N), ("iva", iva_al_azar, 20_000), ("cups", cups_al_azar, 20_000),
    ("catastro", catastro_al_azar, 20_000)])
def test_valores_al_azar(familia, generador, cuantos):
    azar = random.Random(26)
    textos = [generador(azar) for _ in range(cuantos)]
    comparar(familia, textos)
    # Both answers occur often: the values test the checks, not only their rejections.
    validos = sum(CHECKS[familia][1](textos))
    assert cuantos // 10 < validos < cuantos - cuantos // 10
