"""Wrong types and None: TypeError with a Spanish message; money never through a float."""
import decimal

import numpy as np
import pytest

import moneda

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
