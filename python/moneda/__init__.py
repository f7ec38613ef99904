"""moneda: conversiones del texto comercial español para Python, sobre la biblioteca moneda de C++.

Una familia por submódulo, los mismos verbos en cada una:

    moneda.nif       NIF, DNI, NIE y CIF        valido, examinar, validar, compactar, ...
    moneda.iban      IBAN                       valido, examinar, validar, formatear, ...
    moneda.cuenta    código de cuenta (CCC)     valido, examinar, validar
    moneda.isbn      ISBN                       valido, examinar, validar, formatear, ...
    moneda.iva       NIF-IVA de la UE           valido, examinar, validar, compactar, pais
    moneda.cups      CUPS (punto de suministro) valido, examinar, validar, compactar, formatear
    moneda.catastro  referencia catastral       valido, examinar, validar, compactar, formatear
    moneda.verifactu la huella VERI*FACTU de los registros de facturación, su cadena y el QR
    moneda.palabras  números, euros, pesetas y fechas en palabras
    moneda.clasico   los textos de las rutinas clásicas, byte a byte

Cada función de las familias y de palabras toma un valor o una columna (list, tuple, array de
NumPy, Series de pandas) y devuelve una respuesta o una columna de la misma longitud; con una
columna, la biblioteca trabaja sin el GIL. examinar() da un veredicto inmutable con su motivo
(moneda.Motivo); validar() da la forma compacta o lanza moneda.NoValido, un ValueError con el
motivo. El dinero nunca pasa por un float: los importes son int de céntimos, decimal.Decimal o
texto.

    >>> import moneda
    >>> moneda.nif.examinar("X1234567Z")
    Veredicto(clase=Clase.nie, motivo=Motivo.control, control='L')
    >>> moneda.palabras.euros(123456)
    'mil doscientos treinta y cuatro euros con cincuenta y seis céntimos'
"""
import sys

from moneda._moneda import (Motivo, NoValido, catastro, clasico, cuenta, cups, iban, isbn, iva, nif,
                            palabras, verifactu)

__all__ = ["Motivo", "NoValido", "catastro", "clasico", "cuenta", "cups", "iban", "isbn", "iva",
           "nif", "palabras", "verifactu"]

# `import moneda.nif` and `from moneda.nif import valido` find the extension's submodules.
for _nombre in ("catastro", "clasico", "cuenta", "cups", "iban", "isbn", "iva", "nif", "palabras",
                "verifactu"):
    sys.modules[f"{__name__}.{_nombre}"] = globals()[_nombre]
del _nombre
