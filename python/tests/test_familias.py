"""Each family of the module: its tables, its verdicts, validar() and the forms of a column."""
import datetime
import decimal

import numpy as np
import pandas as pd
import pytest

import moneda
from moneda import Motivo
from moneda.catastro import Clase as ClaseCatastro
from moneda.isbn import Clase as ClaseLibro
from moneda.nif import Clase as ClaseNIF

# {texto, veredicto esperado} of moneda.nif.examinar(), by reason.
NIF = [
    # valid, in the forms people write
    ("12345678Z", (ClaseNIF.dni, Motivo.valido, None)),
    ("es 12.345.678-z", (ClaseNIF.dni, Motivo.valido, None)),
    ("X1234567L", (ClaseNIF.nie, Motivo.valido, None)),
    ("K1234567L", (ClaseNIF.klm, Motivo.valido, None)),
    ("B58378431", (ClaseNIF.cif, Motivo.valido, None)),
    ("Q2826000H", (ClaseNIF.cif, Motivo.valido, None)),
    # wrong control: the right one
    ("X1234567Z", (ClaseNIF.nie, Motivo.control, "L")),
    ("12345678A", (ClaseNIF.dni, Motivo.control, "Z")),
    ("Q28260008", (ClaseNIF.cif, Motivo.control, "H")),
    ("G12345675", (ClaseNIF.cif, Motivo.control, "4")),
    # wrong length
    ("X123456T", (ClaseNIF.ninguna, Motivo.largo, None)),
    ("", (ClaseNIF.ninguna, Motivo.largo, None)),
    # no kind of number
    ("I58378431", (ClaseNIF.ninguna, Motivo.forma, None)),
    ("123456789", (ClaseNIF.dni, Motivo.forma, None)),
    # a character where none belongs
    ("*1234567L", (ClaseNIF.ninguna, Motivo.caracter, None)),
]


@pytest.mark.parametrize("texto,esperado", NIF)
def test_nif_examinar(texto, esperado):
    veredicto = moneda.nif.examinar(texto)
    assert (veredicto.clase, veredicto.motivo, veredicto.control) == esperado
    assert moneda.nif.valido(texto) == (esperado[1] == Motivo.valido)


def test_nif_conversiones():
    assert moneda.nif.compactar("es-b 5837843.1") == "B58378431"
    assert moneda.nif.clase("Y1234567X") == ClaseNIF.nie
    assert moneda.nif.desde_dni("12.345.678") == "12345678Z"
    assert moneda.nif.desde_dni("123456789") == ""
    assert moneda.nif.entidad("q-2826000-h") == "Organismo público"
    assert moneda.nif.letra_nie("X1234567") == "L"
    assert moneda.nif.letra_nie("A1234567") is None


IBAN = [
    ("ES91 2100 0418 4502 0005 1332", (Motivo.valido, None)),
    ("es91210004184502 00051332", (Motivo.valido, None)),
    ("GB82 WEST 1234 5698 7654 32", (Motivo.valido, None)),
    ("ES92 2100 0418 4502 0005 1332", (Motivo.control, "91")),
    ("ES00 9348 0309 7488 5760 3941", (Motivo.control, "97")),
    ("ES91 2100 0418 4602 0005 1332", (Motivo.control, "45")),  # the account's own digits
    ("ES12", (Motivo.largo, None)),
    ("US91 2100 0418 4502 0005 1332", (Motivo.forma, None)),
    ("ES54 2100 0418 4502 0005 133A", (Motivo.forma, None)),
    ("ES91*2100*0418*4502*0005*1332", (Motivo.caracter, None)),
]


@pytest.mark.parametrize("texto,esperado", IBAN)
def test_iban_examinar(texto, esperado):
    veredicto = moneda.iban.examinar(texto)
    assert (veredicto.motivo, veredicto.control) == esperado
    assert moneda.iban.valido(texto) == (esperado[0] == Motivo.valido)


def test_iban_conversiones():
    assert moneda.iban.formatear("es9121000418450200051332") == "ES91 2100 0418 4502 0005 1332"
    assert moneda.iban.desde_cuenta("2100 0418 45 0200051332") == "ES9121000418450200051332"
    assert moneda.iban.cuenta("ES91 2100 0418 4502 0005 1332") == "21000418450200051332"
    assert moneda.iban.validar("es91 2100 0418 4502 0005 1332") == "ES9121000418450200051332"


def test_cuenta():
    assert moneda.cuenta.valido("2100 0418 45 0200051332")
    assert moneda.cuenta.validar("2100-0418-45-0200051332") == "21000418450200051332"
    veredicto = moneda.cuenta.examinar("2100 0418 46 0200051332")
    assert (veredicto.motivo, veredicto.control) == (Motivo.control, "45")
    assert moneda.cuenta.examinar("2100 0418 45 020005133").motivo == Motivo.largo


ISBN = [
    ("0-306-40615-2", (ClaseLibro.isbn10, Motivo.valido, None)),
    ("978-0-306-40615-7", (ClaseLibro.isbn13, Motivo.valido, None)),
    ("84-376-0494-6", (ClaseLibro.isbn10, Motivo.control, "X")),
    ("978-0-306-40615-8", (ClaseLibro.isbn13, Motivo.control, "7")),
    ("4006381333931", (ClaseLibro.ninguna, Motivo.forma, None)),
    ("00000", (ClaseLibro.ninguna, Motivo.largo, None)),
    ("ISBN 0-306-40615-2", (ClaseLibro.ninguna, Motivo.caracter, None)),
]


@pytest.mark.parametrize("texto,esperado", ISBN)
def test_isbn_examinar(texto, esperado):
    veredicto = moneda.isbn.examinar(texto)
    assert (veredicto.clase, veredicto.motivo, veredicto.control) == esperado
    assert moneda.isbn.valido(texto) == (esperado[1] == Motivo.valido)


def test_isbn_conversiones():
    assert moneda.isbn.isbn13("84-376-0494-x") == "9788437604947"
    assert moneda.isbn.isbn10("9788437604947") == "843760494X"
    assert moneda.isbn.formatear("9788437604947") == "978-84-376-0494-7"
    assert moneda.isbn.grupo("978-84-376-0494-7") == "Spain"
    assert moneda.isbn.validar("84 376 0494 x") == "843760494X"
    assert moneda.iban.examinar("ES91 2100 0418 4602 0005 1332").lugar == 12  # in the account
    assert moneda.iban.examinar("ES92 2100 0418 4502 0005 1332").lugar == 2
    assert moneda.isbn.valido_dialogo("") is True  # the dialog's check: no digits, sum 0


# {texto, veredicto esperado} of moneda.iva.examinar(), by reason.
IVA = [
    ("FR 61 954 506 077", (Motivo.valido, None)),
    ("de136695976", (Motivo.valido, None)),
    ("ES B-58378431", (Motivo.valido, None)),
    ("EL 094259216", (Motivo.valido, None)),
    ("XI 980 7806 84", (Motivo.valido, None)),
    ("NL4495445B01", (Motivo.valido, None)),  # the Dutch number's zeros in front left out
    ("DE136695978", (Motivo.control, "6")),
    ("FR 62 954 506 077", (Motivo.control, "61")),  # the key is the first two digits
    ("FR 61 954 506 078", (Motivo.control, None)),  # no key mends a wrong SIREN
    ("ES54362315A", (Motivo.control, "K")),
    ("DE13669597", (Motivo.largo, None)),
    ("DE", (Motivo.largo, None)),
    ("GR094259216", (Motivo.forma, None)),  # Greece's prefix is EL
    ("US123456789", (Motivo.forma, None)),
    ("DE036695976", (Motivo.forma, None)),
    ("DE 136*695 976", (Motivo.caracter, None)),
]


@pytest.mark.parametrize("texto,esperado", IVA)
def test_iva_examinar(texto, esperado):
    veredicto = moneda.iva.examinar(texto)
    assert (veredicto.motivo, veredicto.control) == esperado
    assert moneda.iva.valido(texto) == (esperado[0] == Motivo.valido)


def test_iva_conversiones():
    assert moneda.iva.compactar("BE 428759497") == "BE0428759497"
    assert moneda.iva.compactar("Fr 40 303 265 045") == "FR40303265045"
    assert moneda.iva.compactar("BE431150351") == ""
    assert moneda.iva.validar("nl 4495445 b01") == "NL004495445B01"
    assert moneda.iva.pais("nl004495445B01") == "Países Bajos"
    assert moneda.iva.pais("EL 094259216") == "Grecia"
    assert moneda.iva.pais("XI980780684") == "Irlanda del Norte"
    assert moneda.iva.pais("US123") == ""


CUPS = [
    ("ES 1234-123456789012-JY", (Motivo.valido, None)),
    ("es0021000000000000rc", (Motivo.valido, None)),
    ("ES 1234-123456789012-JY 1F", (Motivo.valido, None)),  # a border point
    ("ES 1234-123456789012-XY", (Motivo.control, "JY")),
    ("ES0021000000000000RB", (Motivo.control, "RC")),
    ("ES 1234-123456789012-JY 1T", (Motivo.forma, None)),  # T is no kind of point
    ("FR 1234-123456789012-JY", (Motivo.forma, None)),
    ("ES 1234-12345678901A-JY", (Motivo.forma, None)),
    ("ES 1234-123456789012-J", (Motivo.largo, None)),
    ("ES 1234-123456789012-JY 1", (Motivo.largo, None)),
    ("ES 1234:123456789012-JY", (Motivo.caracter, None)),
]


@pytest.mark.parametrize("texto,esperado", CUPS)
def test_cups_examinar(texto, esperado):
    veredicto = moneda.cups.examinar(texto)
    assert (veredicto.motivo, veredicto.control) == esperado
    assert moneda.cups.valido(texto) == (esperado[0] == Motivo.valido)


def test_cups_conversiones():
    assert moneda.cups.compactar("es 1234-123456789012-jy 1f") == "ES1234123456789012JY1F"
    assert moneda.cups.compactar("ES 1234-123456789012-XY") == ""
    assert moneda.cups.formatear("ES1234123456789012JY1F") == "ES 1234 1234 5678 9012 JY 1F"
    assert moneda.cups.formatear("es0021000000000000rc") == "ES 0021 0000 0000 0000 RC"
    assert moneda.cups.formatear("ES0021000000000000RB") == ""
    assert moneda.cups.validar("es 0021 0000 0000 0000 rc") == "ES0021000000000000RC"


CATASTRO = [
    ("7837301-VG8173B-0001 TT", (ClaseCatastro.urbana, Motivo.valido, None)),
    ("7837301-vg8173b-0001 tt", (ClaseCatastro.urbana, Motivo.valido, None)),
    ("13077A018000390000MS", (ClaseCatastro.rustica, Motivo.valido, None)),
    ("4A08169P03PRAT0001LR", (ClaseCatastro.especial, Motivo.valido, None)),
    ("7837301 VG8173B 0001 NN", (ClaseCatastro.urbana, Motivo.control, "TT")),
    ("9872023 VH5797S 0001 WY", (ClaseCatastro.urbana, Motivo.control, "WX")),
    ("7837301 VG8173B 0001 T1", (ClaseCatastro.urbana, Motivo.forma, None)),
    ("783301 VG8173B 0001 TT", (ClaseCatastro.ninguna, Motivo.largo, None)),
    ("7837301/VG8173B*0001 TT", (ClaseCatastro.ninguna, Motivo.caracter, None)),
]


@pytest.mark.parametrize("texto,esperado", CATASTRO)
def test_catastro_examinar(texto, esperado):
    veredicto = moneda.catastro.examinar(texto)
    assert (veredicto.clase, veredicto.motivo, veredicto.control) == esperado
    assert moneda.catastro.valido(texto) == (esperado[1] == Motivo.valido)


def test_catastro_conversiones():
    assert moneda.catastro.compactar("7837301-vg8173b-0001 tt") == "7837301VG8173B0001TT"
    assert moneda.catastro.compactar("7837301-VG8173B-0001 NN") == ""
    assert moneda.catastro.formatear("7837301VG8173B0001TT") == "7837301 VG8173B 0001 TT"
    assert moneda.catastro.formatear("13077A018000390000MS") == "13077A0 1800039 0000 MS"
    assert moneda.catastro.validar("9872023 vh5797s 0001 wx") == "9872023VH5797S0001WX"


PALABRAS = [
    (moneda.palabras.numero, (2345,), {}, "dos mil trescientos cuarenta y cinco"),
    (moneda.palabras.numero, (21,), {"genero": "masculino"}, "veintiún"),
    (moneda.palabras.numero, (201000,), {"genero": moneda.palabras.Genero.femenino},
     "doscientas una mil"),
    (moneda.palabras.numero, (-16,), {"genero": "masculino", "mayusculas": "todas"},
     "MENOS DIECISÉIS"),
    (moneda.palabras.euros, (123456,), {},
     "mil doscientos treinta y cuatro euros con cincuenta y seis céntimos"),
    (moneda.palabras.euros, (decimal.Decimal("1234.56"),), {},
     "mil doscientos treinta y cuatro euros con cincuenta y seis céntimos"),
    (moneda.palabras.euros, (" 1234.56 ",), {},
     "mil doscientos treinta y cuatro euros con cincuenta y seis céntimos"),
    (moneda.palabras.euros, ("21",), {"mayusculas": "primera"}, "Veintiún euros"),
    (moneda.palabras.euros, (decimal.Decimal("1E6"),), {}, "un millón de euros"),
    (moneda.palabras.pesetas, (200000,), {}, "doscientas mil pesetas"),
    (moneda.palabras.fecha, (datetime.date(2024, 2, 5),), {},
     "cinco de febrero de dos mil veinticuatro"),
    (moneda.clasico.numero_a_letras, (1000000,), {}, " Un Milllón"),
    (moneda.clasico.entidad_cif, ("A",), {}, "Sociedad Anónima"),
]


@pytest.mark.parametrize("rutina,args,opciones,esperado", PALABRAS)
def test_palabras(rutina, args, opciones, esperado):
    assert rutina(*args, **opciones) == esperado


@pytest.mark.parametrize("importe", [decimal.Decimal("0.001"), "1.005", decimal.Decimal("NaN"),
                                     "1,5", "uno", 2**63])
def test_importes_que_no_son_exactos(importe):
    with pytest.raises(ValueError):
        moneda.palabras.euros(importe)


@pytest.mark.parametrize("rutina,texto,motivo,sujeto", [
    (moneda.nif.validar, "X1234567Z", Motivo.control, "NIF no válido"),
    (moneda.iban.validar, "ES12", Motivo.largo, "IBAN no válido"),
    (moneda.cuenta.validar, "2100 0418 46 0200051332", Motivo.control, "CCC no válido"),
    (moneda.isbn.validar, "4006381333931", Motivo.forma, "ISBN no válido"),
    (moneda.iva.validar, "DE136695978", Motivo.control, "NIF-IVA no válido"),
    (moneda.cups.validar, "ES 1234-123456789012-J", Motivo.largo, "CUPS no válido"),
    (moneda.catastro.validar, "7837301/VG8173B*0001 TT", Motivo.caracter,
     "Referencia catastral no válida"),
])
def test_validar_lanza_el_motivo(rutina, texto, motivo, sujeto):
    with pytest.raises(moneda.NoValido) as error:
        rutina(texto)
    assert isinstance(error.value, ValueError)
    assert error.value.motivo == motivo
    assert error.value.veredicto.motivo == motivo
    assert str(error.value).startswith(sujeto + ", ")
    assert repr(texto) in str(error.value)


def test_veredictos_inmutables_y_comparables():
    veredicto = moneda.nif.examinar("X1234567Z")
    assert repr(veredicto) == "Veredicto(clase=Clase.nie, motivo=Motivo.control, control='L')"
    assert veredicto == moneda.nif.examinar("x-1234567-z")
    assert hash(veredicto) == hash(moneda.nif.examinar("x-1234567-z"))
    assert veredicto != moneda.nif.examinar("X1234567L")
    with pytest.raises(AttributeError):
        veredicto.motivo = Motivo.valido


VALORES = ["X1234567L", "X1234567Z", "ES91 2100 0418 4502 0005 1332", "", "ñ"]


@pytest.mark.parametrize("forma", [list, tuple, np.array, lambda v: np.array(v, dtype=object),
                                   lambda v: np.array([t.encode() for t in v])])
def test_columnas(forma):
    esperado = [moneda.nif.valido(v) for v in VALORES]
    respuestas = moneda.nif.valido(forma(VALORES))
    assert list(respuestas) == esperado
    assert len(moneda.nif.examinar(forma(VALORES))) == len(VALORES)
    assert list(moneda.nif.compactar(forma(VALORES))) == [moneda.nif.compactar(v) for v in VALORES]


def test_columnas_de_numpy_y_pandas_conservan_su_forma():
    arreglo = np.array([["X1234567L", "X"], ["12345678Z", "1"]])
    respuestas = moneda.nif.valido(arreglo)
    assert respuestas.dtype == bool and respuestas.shape == (2, 2)
    assert respuestas.tolist() == [[True, False], [True, False]]
    serie = pd.Series(VALORES, index=range(10, 15), name="nif")
    resultado = moneda.nif.valido(serie)
    assert isinstance(resultado, pd.Series)
    assert resultado.index.tolist() == list(range(10, 15)) and resultado.name == "nif"
    assert moneda.palabras.euros(np.array([100, 2100])).tolist() == ["un euro", "veintiún euros"]
    assert moneda.palabras.numero(pd.Series([1, 2])).tolist() == ["uno", "dos"]


@pytest.mark.parametrize("familia,valores", [
    (moneda.iva, ["FR 61 954 506 077", "DE136695978", ""]),
    (moneda.cups, ["ES 1234-123456789012-JY", "ES 1234-123456789012-XY", ""]),
    (moneda.catastro, ["7837301-VG8173B-0001 TT", "7837301 VG8173B 0001 NN", ""]),
])
def test_columnas_de_las_familias_nuevas(familia, valores):
    serie = pd.Series(valores, index=[7, 8, 9], name="codigo")
    validos = familia.valido(serie)
    assert validos.tolist() == [True, False, False] and validos.index.tolist() == [7, 8, 9]
    assert familia.examinar(np.array(valores)).tolist() == [familia.examinar(v) for v in valores]
    assert familia.compactar(valores) == [familia.compactar(v) for v in valores]


def test_columna_larga_por_bloques():
    # Beyond one block of values: every answer in its place.
    valores = ["X1234567L", "X1234567Z", "12345678Z"] * 5000
    assert moneda.nif.valido(valores) == [True, False, True] * 5000
    assert moneda.nif.valido(np.array(valores)).tolist() == [True, False, True] * 5000


def test_documentacion_de_las_cabeceras():
    assert "A NIF has nine characters" in moneda.nif.__doc__
    assert "ExaminarNIF(\"X1234567Z\") == {nie, control, 'L'}" in moneda.nif.examinar.__doc__
    assert "mod-97-10" in moneda.iban.__doc__
    assert "caracter" in moneda.Motivo.__doc__
