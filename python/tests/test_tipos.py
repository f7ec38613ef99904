"""Wrong types and None: TypeError with a Spanish message; money never through a float."""
import datetime
import decimal

import numpy as np
import pytest

import moneda
from moneda import verifactu


def alta(**campo):
    """A registration record with one field given as the test gives it."""
    campos = dict(nif_emisor="89890001K", num_serie="1", fecha_expedicion=datetime.date(2024, 1, 1),
                  tipo_factura="F1", cuota_total=0, importe_total=100,
                  generado="2024-01-01T19:20:30+01:00")
    return verifactu.RegistroAlta(**{**campos, **campo})


CASOS = [
    (moneda.nif.valido, None, "se esperaba un texto (str) o una columna de ellos"),
    (moneda.nif.valido, 12345678, "no un int"),
    (moneda.nif.valido, b"12345678Z", "no un bytes"),
    (moneda.nif.valido, ["12345678Z", None], "se esperaba un texto (str), no None"),
    (moneda.nif.valido, np.array([1, 2]), "no un array de tipo int64"),
    (moneda.iban.examinar, 3.5, "no un float"),
    (moneda.isbn.valido, {"a": 1}, "no un dict"),
    (moneda.nif.validar, None, "se esperaba un texto (str), no None"),
    (moneda.palabras.euros, 1.5, "un importe no se da como float"),
    (moneda.palabras.euros, [100, 2.5], "un importe no se da como float"),
    (moneda.palabras.euros, np.array([1.5]), "un float no es exacto"),
    (moneda.palabras.euros, None, "se esperaba un importe"),
    (moneda.palabras.euros, True, "se esperaba un importe"),
    (moneda.palabras.numero, 2.0, "un float no es exacto"),
    (moneda.palabras.numero, "12", "se esperaba un número entero (int)"),
    (moneda.palabras.numero, False, "no un bool"),
    (moneda.palabras.fecha, "2024-02-05", "se esperaba una fecha (datetime.date)"),
    (moneda.iva.valido, None, "se esperaba un texto (str) o una columna de ellos"),
    (moneda.iva.pais, 49, "no un int"),
    (moneda.cups.examinar, 3.5, "no un float"),
    (moneda.cups.validar, ["ES0021000000000000RC"], "se esperaba un texto (str), no un list"),
    (moneda.catastro.valido, b"7837301VG8173B0001TT", "no un bytes"),
    (moneda.catastro.formatear, np.array([1.5]), "no un array de tipo float64"),
    (verifactu.texto_huella, "89890001K", "se esperaba un RegistroAlta, RegistroAnulacion o "
     "RegistroEvento, no un str"),
    (verifactu.huella_desde_registro, None, "no None"),
    (verifactu.comprobar_cadena, None, "se esperaba un texto (str o bytes), no None"),
    (verifactu.huella_desde_archivo, ["{}"], "no un list"),
    (lambda v: verifactu.url_cotejo(v, "verificable", "pruebas"),
     verifactu.RegistroAnulacion(nif_emisor="89890001K", num_serie="1",
                                 fecha_expedicion="01-01-2024",
                                 generado="2024-01-01T19:20:30+01:00"),
     "se esperaba un RegistroAlta, no un RegistroAnulacion"),
    (lambda v: alta(nif_emisor=v), 89890001, "se esperaba un texto (str), no un int"),
    (lambda v: alta(importe_total=v), 1.5, "un importe no se da como float"),
    (lambda v: alta(fecha_expedicion=v), 20240101, "se esperaba una fecha (datetime.date)"),
    (lambda v: alta(generado=v), datetime.date(2024, 1, 1), "se esperaba un momento"),
    (lambda v: alta(generado=v), 1704133230, "se esperaba un momento"),
]


@pytest.mark.parametrize("rutina,valor,mensaje", CASOS)
def test_tipo_incorrecto(rutina, valor, mensaje):
    with pytest.raises(TypeError) as error:
        rutina(valor)
    assert mensaje in str(error.value)


def test_opciones():
    with pytest.raises(TypeError, match="se esperaba un Genero o su nombre, no un int"):
        moneda.palabras.numero(1, genero=1)
    with pytest.raises(ValueError, match="'neutro' no es un valor de Genero"):
        moneda.palabras.numero(1, genero="neutro")


def test_el_dinero_exacto_se_acepta():
    assert moneda.palabras.euros(decimal.Decimal("0.10")) == "cero euros con diez céntimos"
    assert moneda.palabras.euros(np.array([10], dtype=np.int32)).tolist() == [
        "cero euros con diez céntimos"]
